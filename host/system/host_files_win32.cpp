// The Windows side of the files, locks and output of host_system.h.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "system/host_system.h"
#include "system/temporary_name.h"

namespace zmtcup {
namespace {

// The system's text for an error, in English where the system has it (as
// the C runtime's texts are), in UTF-8.
std::string ErrorText(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER |
                      FORMAT_MESSAGE_FROM_SYSTEM |
                      FORMAT_MESSAGE_IGNORE_INSERTS;
  if (FormatMessageW(flags, nullptr, code,
                     MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                     reinterpret_cast<LPWSTR>(&text), 0, nullptr) == 0) {
    FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0,
                   nullptr);
  }
  std::string message = "error " + std::to_string(code);
  if (text != nullptr) {
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length > 1) {
      message.assign(static_cast<std::size_t>(length), '\0');
      WideCharToMultiByte(CP_UTF8, 0, text, -1, &message[0], length, nullptr,
                          nullptr);
      message.resize(static_cast<std::size_t>(length - 1));
    }
    LocalFree(text);
  }
  while (!message.empty() &&
         (message.back() == '\n' || message.back() == '\r' ||
          message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  return message;
}

// Names Windows keeps for devices whatever extension follows: CON.X is the
// console.
bool IsDeviceName(const std::string& path) {
  std::string base = path.substr(path.find_last_of("\\/") + 1);
  base = base.substr(0, base.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") {
    return true;
  }
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 ||
                              base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

// The C runtime's words where there are such, so that messages read as the
// native build's do.
std::string SystemErrorText(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return std::strerror(ENOENT);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return std::strerror(EACCES);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::strerror(ENOSPC);
    default:
      return ErrorText(code);
  }
}

}  // namespace

std::FILE* OpenRegularFile(const std::string& path, std::string* error) {
  if (IsDeviceName(path)) {
    *error = "it is not a regular file (a device or a pipe)";
    return nullptr;
  }
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    *error = SystemErrorText(GetLastError());
    return nullptr;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    *error = "it is a folder, not a file";
    return nullptr;
  }
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    *error = SystemErrorText(GetLastError());
    return nullptr;
  }
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    *error = "it is not a regular file (a device or a pipe)";
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
  std::FILE* stream = fd >= 0 ? _fdopen(fd, "rb") : nullptr;
  if (stream == nullptr) {
    *error = "it cannot be opened";
    if (fd >= 0) {
      _close(fd);
    } else {
      CloseHandle(file);
    }
  }
  return stream;
}

bool IsRegularFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) ==
             0;
}

bool MakeFolder(const std::string& path, std::string* error) {
  if (CreateDirectoryA(path.c_str(), nullptr)) return true;
  const DWORD code = GetLastError();
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (code == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return true;
  }
  *error = code == ERROR_ALREADY_EXISTS ? "it exists and is no folder"
                                        : SystemErrorText(code);
  return false;
}

bool MakeTemporaryFile(std::string* path, std::string* error) {
  char folder[MAX_PATH];
  char name[MAX_PATH];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  // GetTempFileName makes the name from a unique number and creates it.
  if (length == 0 || length >= sizeof folder ||
      GetTempFileNameA(folder, "zmt", 0, name) == 0) {
    *error = SystemErrorText(GetLastError());
    return false;
  }
  *path = name;
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes,
                    std::string* error) {
  if (IsDeviceName(path)) {
    *error = "the name is reserved for a device (such as CON) on Windows";
    return false;
  }
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      *error = "a folder has its name";
      return false;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      *error = "the file is read-only";
      return false;
    }
  }
  const std::string temporary =
      TemporaryNameBeside(path, GetCurrentProcessId());
  HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    *error = SystemErrorText(GetLastError());
    return false;
  }
  bool ok = GetFileType(file) == FILE_TYPE_DISK;
  DWORD code = ok ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(
        std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD wrote = 0;
    ok = WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) &&
         wrote > 0;
    done += wrote;
  }
  ok = ok && FlushFileBuffers(file);
  if (!ok && code == ERROR_SUCCESS) code = GetLastError();
  CloseHandle(file);
  if (ok && MoveFileExA(temporary.c_str(), path.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  if (ok) code = GetLastError();
  *error = SystemErrorText(code);
  DeleteFileA(temporary.c_str());
  return false;
}

void* LockFile(const std::string& path, bool wait, bool* busy,
               std::string* error) {
  *busy = false;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A lock file left by an earlier run serves on a read-only disk too.
  if (file == INVALID_HANDLE_VALUE) {
    file = CreateFileA(path.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (file == INVALID_HANDLE_VALUE) {
    *error = SystemErrorText(GetLastError());
    return nullptr;
  }
  OVERLAPPED at = {};
  const DWORD flags =
      LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
  if (!LockFileEx(file, flags, 0, 1, 0, &at)) {
    const DWORD code = GetLastError();
    *busy = code == ERROR_LOCK_VIOLATION;
    *error = SystemErrorText(code);
    CloseHandle(file);
    return nullptr;
  }
  return file;
}

void UnlockFile(void* lock) {
  if (lock != nullptr) CloseHandle(static_cast<HANDLE>(lock));
}

std::string FileState(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
    return std::string();
  }
  const auto value = [](DWORD high, DWORD low) {
    return std::to_string((static_cast<unsigned long long>(high) << 32) | low);
  };
  return value(data.nFileSizeHigh, data.nFileSizeLow) + " " +
         value(data.ftLastWriteTime.dwHighDateTime,
               data.ftLastWriteTime.dwLowDateTime) +
         " " +
         value(data.ftCreationTime.dwHighDateTime,
               data.ftCreationTime.dwLowDateTime);
}

std::string WhyNotWritten(const std::string& path) {
  if (IsDeviceName(path)) {
    return "the name is reserved for a device (such as CON) on Windows";
  }
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return "a folder has its name";
  }
  // A missing file is created and taken away again to learn why the writer
  // could not create it.
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  HANDLE file = CreateFileA(
      path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      exists ? OPEN_EXISTING : CREATE_NEW,
      FILE_ATTRIBUTE_NORMAL | (exists ? 0 : FILE_FLAG_DELETE_ON_CLOSE),
      nullptr);
  if (file == INVALID_HANDLE_VALUE) return SystemErrorText(GetLastError());
  const bool disk = GetFileType(file) == FILE_TYPE_DISK;
  CloseHandle(file);
  if (!disk) return "the name is reserved for a device (such as CON)";
  ULARGE_INTEGER available = {};
  if (GetDiskFreeSpaceExA(nullptr, &available, nullptr, nullptr) &&
      available.QuadPart == 0) {
    return SystemErrorText(ERROR_DISK_FULL);
  }
  return "it was cut short";
}

bool WriteBytes(std::FILE* stream, const std::string& bytes,
                std::string* error) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
      std::fflush(stream) != 0) {
    *error = errno != 0 ? std::strerror(errno) : "a write failed";
    return false;
  }
  return true;
}

bool WriteText(std::FILE* stream, const std::string& utf8,
               std::string* error) {
  HANDLE handle =
      reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
    return WriteBytes(stream, utf8, error);
  }
  // A console shows characters, not bytes: hand it UTF-16.
  std::fflush(stream);
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                         static_cast<int>(utf8.size()),
                                         nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (length > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                        &wide[0], length);
  }
  DWORD written = 0;
  if (!wide.empty() &&
      !WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()),
                     &written, nullptr)) {
    *error = SystemErrorText(GetLastError());
    return false;
  }
  return true;
}

}  // namespace zmtcup
