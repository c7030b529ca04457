/*
 * Carries out the platform's file calls on Windows. StatRegularFile prefers ntdll's
 * NtQueryFullAttributesFile, bound once on first use and given an NT-form path from a single
 * static cache that is rebuilt only when the path or the current directory changes; without those
 * entry points it uses GetFileAttributesExA. OpenForWriting refuses folders and devices by
 * attribute before CreateFileA and refuses non-disk handles after it, then wraps the handle in a
 * Win32OpenFile that owns and closes it. CreateEmptyFile makes a file only when none has the name.
 */
#include "platform/win32_files.h"

#include <windows.h>

#include <string>

#include "files/system_error_win32.h"

namespace stats {
namespace win32 {
namespace {

// Either attribute marks an entry as not a regular file; any bit that is set fails the test.
constexpr DWORD kNotRegular = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;

int64_t FileTimeValue(const FILETIME& t) {
  // The high and low halves are joined into one 100-nanosecond count; high 1 and low 2 give
  // 4294967298.
  return static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) |
                              t.dwLowDateTime);
}

// NtQueryFullAttributesFile gives a file's change time without opening it;
// opening a handle costs a thousand times more under Wine.
struct NetworkOpenInformation {
  // The query call fills this struct in place, so the members' order and sizes must stay as they
  // are.
  LARGE_INTEGER creationTime;
  LARGE_INTEGER lastAccessTime;
  LARGE_INTEGER lastWriteTime;
  LARGE_INTEGER changeTime;
  LARGE_INTEGER allocationSize;
  LARGE_INTEGER endOfFile;
  ULONG fileAttributes;
};

struct NtUnicodeString {
  USHORT length;
  USHORT maximumLength;
  PWSTR buffer;
};

struct NtObjectAttributes {
  ULONG length;
  HANDLE rootDirectory;
  NtUnicodeString* objectName;
  ULONG attributes;
  PVOID securityDescriptor;
  PVOID securityQualityOfService;
};

using QueryFullAttributes = LONG(WINAPI*)(NtObjectAttributes*,
                                          NetworkOpenInformation*);
using DosPathToNtPath = BOOLEAN(WINAPI*)(PCWSTR, NtUnicodeString*, PWSTR*,
                                         PVOID);
using FreeUnicodeString = VOID(WINAPI*)(NtUnicodeString*);

constexpr ULONG kObjCaseInsensitive = 0x40;

struct NtFileQueries {
  QueryFullAttributes query = nullptr;
  DosPathToNtPath toNtPath = nullptr;
  FreeUnicodeString free = nullptr;

  NtFileQueries() {
    // ntdll is only looked up here, not loaded, so no reference is taken or released.
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (ntdll == nullptr) return;
    Bind(ntdll, "NtQueryFullAttributesFile", &query);
    Bind(ntdll, "RtlDosPathNameToNtPathName_U", &toNtPath);
    Bind(ntdll, "RtlFreeUnicodeString", &free);
  }
  template <typename Function>
  static void Bind(HMODULE module, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(module, name)));
  }
  // If any one of the three entry points is missing, every stat uses the Win32 branch instead.
  bool usable() const { return query && toNtPath && free; }
};

std::wstring Widened(const std::string& path) {
  const int length =
      MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
  // A path that cannot be converted comes back empty, which For treats as failure.
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0], length);
  // The count includes the terminator because -1 was passed as the length, so one character is
  // dropped; "a.ini" gives 6, resized to 5.
  wide.resize(static_cast<std::size_t>(length - 1));
  return wide;
}

bool IsDiskFile(HANDLE file) { return GetFileType(file) == FILE_TYPE_DISK; }

}  // namespace

namespace {

// The system's name of the last path stamped, kept while the path and the
// current directory stay the same: the module stamps one file once per
// entry-point call, and making the name costs a third of the stamp. The
// entry points run on one thread.
class NtNameOfPath {
 public:
  explicit NtNameOfPath(const NtFileQueries& nt) : nt_(nt) {}
  ~NtNameOfPath() { Forget(); }

  NtUnicodeString* For(const std::string& path) {
    std::wstring cwd(MAX_PATH, L'\0');
    // When the buffer is too small, the call returns the size needed including the terminator, so
    // the buffer is grown and the directory is asked for again.
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(cwd.size()), &cwd[0]);
    if (length >= cwd.size()) {
      cwd.resize(length);
      length = GetCurrentDirectoryW(static_cast<DWORD>(cwd.size()), &cwd[0]);
    }
    // A result that still does not fit, or 0 for failure, leaves an empty string for the
    // comparison below.
    cwd.resize(length < cwd.size() ? length : 0);
    // A relative path names a different file once the directory changes, so the path and the
    // directory must both match before the name is reused.
    if (valid_ && path == path_ && cwd == cwd_) return &name_;
    // The old name is freed before the conversion writes over name_.
    Forget();
    const std::wstring wide = Widened(path);
    // On failure valid_ stays false, so name_ is neither reused nor freed later.
    if (wide.empty() || !nt_.toNtPath(wide.c_str(), &name_, nullptr, nullptr)) {
      return nullptr;
    }
    valid_ = true;
    path_ = path;
    cwd_ = cwd;
    return &name_;
  }

 private:
  void Forget() {
    if (valid_) nt_.free(&name_);
    valid_ = false;
  }

  const NtFileQueries& nt_;
  bool valid_ = false;
  std::string path_;
  std::wstring cwd_;
  NtUnicodeString name_ = {};
};

}  // namespace

bool StatRegularFile(const std::string& path, System::FileStamp* stamp) {
  // The entry points are bound once, on the first call, because a function-local static is
  // initialised only once.
  static const NtFileQueries nt;
  if (nt.usable()) {
    // One cache serves every path, so switching back and forth between two paths rebuilds the name
    // on each call.
    static NtNameOfPath names(nt);
    NtUnicodeString* name = names.For(path);
    if (name == nullptr) return false;
    NtObjectAttributes attributes = {sizeof attributes,   nullptr, name,
                                     kObjCaseInsensitive, nullptr, nullptr};
    NetworkOpenInformation info = {};
    const LONG status = nt.query(&attributes, &info);
    // A negative status means failure. A missing file and a folder both return false here.
    if (status < 0 || (info.fileAttributes & kNotRegular) != 0) return false;
    *stamp = System::FileStamp();
    stamp->size = static_cast<uint64_t>(info.endOfFile.QuadPart);
    stamp->modified = info.lastWriteTime.QuadPart;
    stamp->changed = info.changeTime.QuadPart;
    // Neither branch asks for a file id; the creation time fills index in both.
    stamp->index = static_cast<uint64_t>(info.creationTime.QuadPart);
    return true;
  }
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & kNotRegular) != 0) {
    return false;
  }
  *stamp = System::FileStamp();
  stamp->size =
      (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  stamp->modified = FileTimeValue(data.ftLastWriteTime);
  // In this branch changed always equals modified.
  stamp->changed = stamp->modified;
  stamp->index = static_cast<uint64_t>(FileTimeValue(data.ftCreationTime));
  return true;
}

namespace {

// The regular file opened for writing at its end; INVALID_HANDLE_VALUE for
// anything else.
HANDLE OpenRegularForWriting(const std::string& path, System::WriteMode mode) {
  const DWORD old = GetFileAttributesA(path.c_str());
  // A missing path (INVALID_FILE_ATTRIBUTES) passes so that the file can be created.
  if (old != INVALID_FILE_ATTRIBUTES && (old & kNotRegular) != 0) {
    return INVALID_HANDLE_VALUE;
  }
  // kAppend asks only for FILE_APPEND_DATA with OPEN_ALWAYS, so every write lands at the end and
  // an existing file keeps its bytes. kTruncate adds GENERIC_WRITE with CREATE_ALWAYS, which
  // empties an existing file.
  const bool append = mode == System::WriteMode::kAppend;
  // Shared as the C runtime's fopen shares a file, so a viewer that holds
  // the report open does not stop the next line.
  HANDLE file = CreateFileA(
      path.c_str(), FILE_APPEND_DATA | (append ? 0 : GENERIC_WRITE),
      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return file;
  // A device or pipe name can pass the attribute test but fails this one, and its handle is closed
  // before returning.
  if (!IsDiskFile(file)) {
    CloseHandle(file);
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

class Win32OpenFile : public System::OpenFile {
 public:
  explicit Win32OpenFile(HANDLE file) : file_(file) {}
  ~Win32OpenFile() override { CloseHandle(file_); }
  bool Append(const std::string& bytes) override {
    return files::WriteAllToHandle(file_, bytes);
  }

 private:
  HANDLE file_;
};

}  // namespace

std::unique_ptr<System::OpenFile> OpenForWriting(const std::string& path,
                                                 System::WriteMode mode) {
  HANDLE file = OpenRegularForWriting(path, mode);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::unique_ptr<System::OpenFile>(new Win32OpenFile(file));
}

bool CreateEmptyFile(const std::string& path) {
  // CREATE_NEW fails when the name already exists; share mode 0 keeps others out while the handle
  // is open.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The type is taken before the close. A non-disk handle counts as failure even when the close
  // succeeds, and so does a failed close.
  const bool created = IsDiskFile(file);
  return CloseHandle(file) && created;
}

}  // namespace win32
}  // namespace stats
