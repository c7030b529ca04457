// The Windows side of the files and output of host_system.h.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "files/system_error_win32.h"
#include "system/host_system.h"

namespace zmtcup {

using files::SystemErrorText;
std::FILE* OpenRegularFile(const std::string& path, std::string* error) {
  // A reserved device name is refused before anything is opened.
  if (files::IsReservedDeviceName(path)) {
    *error = "it is not a regular file (a device or a pipe)";
    return nullptr;
  }
  // Attributes are read first so that a folder gets its own message rather than the access error
  // CreateFile gives for it.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    *error = SystemErrorText(GetLastError());
    return nullptr;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    *error = "it is a folder, not a file";
    return nullptr;
  }
  // Shared for reading and writing, so a file another process holds open for writing can still be
  // read.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    *error = SystemErrorText(GetLastError());
    return nullptr;
  }
  // Only disk files pass; pipes and character devices are closed and refused.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    *error = "it is not a regular file (a device or a pipe)";
    return nullptr;
  }
  // On success the C runtime owns the handle, so closing the descriptor also closes the handle.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
  std::FILE* stream = fd >= 0 ? _fdopen(fd, "rb") : nullptr;
  if (stream == nullptr) {
    *error = "it cannot be opened";
    // When _open_osfhandle failed the handle is still ours and is closed directly; once it
    // succeeded, _close releases both.
    if (fd >= 0) {
      _close(fd);
    } else {
      CloseHandle(file);
    }
  }
  return stream;
}

bool MakeFolder(const std::string& path, std::string* error) {
  if (CreateDirectoryA(path.c_str(), nullptr)) return true;
  const DWORD code = GetLastError();
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // An existing folder counts as success, matching the POSIX side.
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
  // A result of zero is a failure; a result not below the buffer size is the size it would need,
  // so the path did not fit.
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

std::string FileState(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
    return std::string();
  }
  // Joins the two 32-bit halves: high 1 and low 5 give 4294967301.
  const auto value = [](DWORD high, DWORD low) {
    return std::to_string((static_cast<unsigned long long>(high) << 32) | low);
  };
  // Size, last write time and creation time; no file identity is included.
  return value(data.nFileSizeHigh, data.nFileSizeLow) + " " +
         value(data.ftLastWriteTime.dwHighDateTime,
               data.ftLastWriteTime.dwLowDateTime) +
         " " +
         value(data.ftCreationTime.dwHighDateTime,
               data.ftCreationTime.dwLowDateTime);
}

std::string WhyNotWritten(const std::string& path) {
  if (files::IsReservedDeviceName(path)) {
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
  // CREATE_NEW fails if the file appeared meanwhile, and FILE_FLAG_DELETE_ON_CLOSE removes the
  // test file once the handle is closed.
  HANDLE file = CreateFileA(
      path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      exists ? OPEN_EXISTING : CREATE_NEW,
      FILE_ATTRIBUTE_NORMAL | (exists ? 0 : FILE_FLAG_DELETE_ON_CLOSE),
      nullptr);
  if (file == INVALID_HANDLE_VALUE) return SystemErrorText(GetLastError());
  // Read before the handle is closed.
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

// For a file or pipe GetConsoleMode fails, so only a real console takes the wide path.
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
  // A first call with no output buffer gives the number of UTF-16 units needed; zero for empty
  // input.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                         static_cast<int>(utf8.size()),
                                         nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (length > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                        &wide[0], length);
  }
  DWORD written = 0;
  // Nothing is written for empty text, and written is not checked against the length.
  if (!wide.empty() &&
      !WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()),
                     &written, nullptr)) {
    *error = SystemErrorText(GetLastError());
    return false;
  }
  return true;
}

}  // namespace zmtcup
