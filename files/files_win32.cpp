// The Win32 side of files.h. Whatever is opened is checked to be a disk
// file (GetFileType) before a byte moves, so a device such as CON or NUL, or
// a pipe, is never read or written.
#include <windows.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>

#include "files/files.h"
#include "files/system_error_win32.h"

namespace files {
namespace {

const char kFolderRead[] = "it is a folder, not a file";
const char kOtherRead[] = "it is not a regular file (a device or a pipe)";
const char kReservedName[] =
    "the name is reserved for a device (such as CON) on Windows";

constexpr DWORD kNotRegular = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;

// Asks the system for US English text first and, failing that, for text in a language of the
// system's own choice (language 0). When neither call gives text, the message stays "error N".
// Trailing line breaks, spaces and full stops are then trimmed, so "Some text.\r\n" ends as "Some
// text".
std::string ErrorText(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER |
                      FORMAT_MESSAGE_FROM_SYSTEM |
                      FORMAT_MESSAGE_IGNORE_INSERTS;
  // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its address
  // through the pointer passed. That is why `&text` is cast and why LocalFree must release it.
  if (FormatMessageW(flags, nullptr, code,
                     MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                     reinterpret_cast<LPWSTR>(&text), 0, nullptr) == 0) {
    FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0,
                   nullptr);
  }
  std::string message = "error " + std::to_string(code);
  if (text != nullptr) {
    // With a length of -1 and no buffer, the call returns the bytes needed including the
    // terminating NUL. A result above 1 therefore means at least one character of text.
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length > 1) {
      message.assign(static_cast<std::size_t>(length), '\0');
      WideCharToMultiByte(CP_UTF8, 0, text, -1, &message[0], length, nullptr,
                          nullptr);
      // Drops the NUL that the second conversion wrote into the string's last byte.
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

// Only files on a disk report FILE_TYPE_DISK; character devices such as CON and NUL, and pipes,
// report other types.
bool IsDiskFile(HANDLE file) { return GetFileType(file) == FILE_TYPE_DISK; }

// A new, empty temporary file beside `target` under the first free name of
// this process's own; INVALID_HANDLE_VALUE when none can be created.
HANDLE CreateTemporary(const std::string& target, std::string* name) {
  // CREATE_NEW never opens an existing file, so a name that is taken fails and the loop moves to
  // the next attempt. After every attempt clashes, the last error is ERROR_FILE_EXISTS.
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    *name = TemporaryName(target, GetCurrentProcessId(), attempt);
    HANDLE file = CreateFileA(name->c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    // Something of that name is there (a file, a folder): try the next.
    const DWORD code = GetLastError();
    // When nothing stands at the name, the failure was not a clash, so more attempts cannot help.
    // The loop stops with the original error restored for the caller.
    if (GetFileAttributesA(name->c_str()) == INVALID_FILE_ATTRIBUTES) {
      SetLastError(code);
      break;
    }
    SetLastError(ERROR_FILE_EXISTS);
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

// ERROR_FILE_NOT_FOUND and ERROR_PATH_NOT_FOUND both give ENOENT's words, so a missing file reads
// the same on both platforms. Other codes fall to the system's own text.
std::string SystemErrorText(unsigned long code) {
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

// When no separator is found, npos + 1 wraps to 0 and the whole path is the base. Example:
// "logs\\com3 .adi" becomes "com3 .adi", then "com3 " at the dot, then "com3" without the space,
// then "COM3", which is reserved. "COM0" and "COM10" are not, since the fourth character must be 1
// to 9 and the size exactly 4.
bool IsReservedDeviceName(const std::string& path) {
  std::string base = path.substr(path.find_last_of("\\/") + 1);
  base = base.substr(0, base.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") {
    return true;
  }
  return base.size() == 4 &&
         (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

Kind KindOf(const std::string& path) {
  // A reserved name counts as kOther whatever the attribute call would report.
  if (IsReservedDeviceName(path)) return Kind::kOther;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Kind::kNothing;
  // The folder bit is tested before the device bit, so attributes carrying both give kFolder.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Kind::kFolder;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return Kind::kOther;
  return Kind::kRegular;
}

// KindOf screens out folders and devices before anything is opened. kNothing falls through, so
// CreateFileA reports the real error. The share flags let other processes read, write or delete
// the file while it is open.
Read ReadWhole(const std::string& path, std::string* bytes, Stamp* stamp,
               std::string* reason) {
  bytes->clear();
  switch (KindOf(path)) {
    case Kind::kFolder:
      *reason = kFolderRead;
      return Read::kMissing;
    case Kind::kOther:
      *reason = kOtherRead;
      return Read::kMissing;
    default:
      break;
  }
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    *reason = SystemErrorText(GetLastError());
    return Read::kMissing;
  }
  FILE_BASIC_INFO basic = {};
  LARGE_INTEGER size = {};
  // The handle itself is checked again after the path check, in case the path changed in between.
  // Any failure here, including a failed information call, is reported as kOtherRead.
  if (!IsDiskFile(file) ||
      !GetFileInformationByHandleEx(file, FileBasicInfo, &basic,
                                    sizeof basic) ||
      (basic.FileAttributes & kNotRegular) != 0 ||
      !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    *reason = kOtherRead;
    return Read::kMissing;
  }
  *stamp = Stamp();
  stamp->size = static_cast<uint64_t>(size.QuadPart);
  stamp->modified = basic.LastWriteTime.QuadPart;
  stamp->changed = basic.ChangeTime.QuadPart;
  stamp->index = static_cast<uint64_t>(basic.CreationTime.QuadPart);
  // A file too big for memory is a read that fails, not an exception that
  // would leave the caller's work half done.
  try {
    // For a huge size, reserve throws, and the catch below turns that into a failed read.
    bytes->reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
      DWORD got = 0;
      // On a synchronous handle, success with zero bytes is the end of the file. A failing
      // ReadFile leaves the loop for the error path.
      if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) break;
      if (got == 0) {
        CloseHandle(file);
        return Read::kOk;
      }
      bytes->append(buffer, got);
    }
  } catch (const std::exception&) {
  }
  CloseHandle(file);
  // The partial bytes are dropped and their memory given back, so a failed read never hands over a
  // part of the file.
  bytes->clear();
  bytes->shrink_to_fit();
  *reason = "it cannot be read";
  return Read::kError;
}

// MOVEFILE_WRITE_THROUGH returns only once the rename is on the disk: the
// folder needs no flush of its own here.
bool ReplaceWhole(const std::string& path, const std::string& bytes,
                  std::string* reason) {
  if (IsReservedDeviceName(path)) {
    *reason = kReservedName;
    return false;
  }
  // A missing file skips these checks, and the rename below creates it.
  const DWORD old = GetFileAttributesA(path.c_str());
  if (old != INVALID_FILE_ATTRIBUTES) {
    if (old & FILE_ATTRIBUTE_DIRECTORY) {
      *reason = "a folder has its name";
      return false;
    }
    if (old & FILE_ATTRIBUTE_DEVICE) {
      *reason = "it names a device or a FIFO, not a file";
      return false;
    }
    if (old & FILE_ATTRIBUTE_READONLY) {
      *reason = "the file is read-only";
      return false;
    }
  }
  std::string temporary;
  // The temporary name keeps the folder of `path`, so the move stays in one folder.
  HANDLE file = CreateTemporary(path, &temporary);
  if (file == INVALID_HANDLE_VALUE) {
    *reason = SystemErrorText(GetLastError());
    return false;
  }
  // A reserved name opens a device, not a new file: nothing was created, so
  // nothing is removed.
  if (!IsDiskFile(file)) {
    CloseHandle(file);
    *reason = kReservedName;
    return false;
  }
  DWORD code = ERROR_SUCCESS;
  // The first failure's code is kept. The handle is still closed before the move, and a close
  // error counts only when nothing failed earlier.
  if (!WriteAllToHandle(file, bytes) || !FlushFileBuffers(file))
    code = GetLastError();
  if (!CloseHandle(file) && code == ERROR_SUCCESS) code = GetLastError();
  if (code == ERROR_SUCCESS &&
      !MoveFileExA(temporary.c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    code = GetLastError();
  }
  if (code == ERROR_SUCCESS) return true;
  *reason = SystemErrorText(code);
  // On any failure the temporary file is removed; `path` changes only if the move succeeded.
  DeleteFileA(temporary.c_str());
  return false;
}

// The destructor closes the handle, and closing it ends the LockFileEx lock taken through it.
struct Lock::Held {
  explicit Held(HANDLE handle) : file(handle) {}
  ~Held() { CloseHandle(file); }
  HANDLE file;
};

Lock::Lock() = default;
Lock::~Lock() = default;
Lock::Lock(Lock&& other) noexcept = default;
Lock& Lock::operator=(Lock&& other) noexcept = default;
void Lock::Release() { held_.reset(); }

bool TakeLock(const std::string& path, bool wait, Lock* lock, bool* busy,
              std::string* reason) {
  *busy = false;
  // Any earlier lock is released first, so a failed call leaves `lock` empty.
  lock->Release();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // When the file cannot be opened for writing, an existing file is opened for reading alone,
    // which is still enough to lock it.
    file = CreateFileA(path.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (file == INVALID_HANDLE_VALUE) {
    *reason = SystemErrorText(GetLastError());
    return false;
  }
  // A zeroed OVERLAPPED puts the lock at offset 0. The call below locks a single byte there
  // (length 1, high part 0).
  OVERLAPPED at = {};
  const DWORD flags =
      LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
  if (!LockFileEx(file, flags, 0, 1, 0, &at)) {
    const DWORD code = GetLastError();
    *busy = code == ERROR_LOCK_VIOLATION;
    *reason = SystemErrorText(code);
    CloseHandle(file);
    return false;
  }
  lock->held_.reset(new Lock::Held(file));
  return true;
}

bool WriteAllToHandle(void* file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Each call asks for at most 0x10000000 bytes, so the count always fits a DWORD. A string of
    // 0x25000000 bytes goes in three calls: 0x10000000, 0x10000000, 0x5000000.
    const DWORD chunk = static_cast<DWORD>(
        bytes.size() - done > 0x10000000 ? 0x10000000 : bytes.size() - done);
    DWORD wrote = 0;
    // A write may take fewer bytes than asked, and the loop resumes at `done`. A write of zero
    // bytes ends the loop as a failure, since it would otherwise repeat forever.
    if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) ||
        wrote == 0) {
      return false;
    }
    done += wrote;
  }
  return true;
}

}  // namespace files
