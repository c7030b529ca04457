/*
 * Windows versions of the loader, path, folder and standard-stream services, each a thin call into
 * the Win32 API or the C runtime. Failures are turned into readable text by LastErrorText, which
 * formats GetLastError's code with the system's message table. The plug-in is looked for as
 * Stats.dll in the folder of the running program. Closed standard descriptors are filled with the
 * NUL device, opened in the wrong direction.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "system/host_system.h"

namespace zmtcup {
namespace {

std::string LastErrorText() {
  const DWORD code = GetLastError();
  char* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text, which is why LocalFree
  // releases it below.
  FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
  // A code with no system message falls back to "error " followed by its number.
  std::string message =
      text != nullptr ? text : "error " + std::to_string(code);
  LocalFree(text);
  // System messages end with CR LF, which would break a one-line reason.
  while (!message.empty() &&
         (message.back() == '\n' || message.back() == '\r')) {
    message.pop_back();
  }
  return message;
}

}  // namespace

void* OpenLibrary(const std::string& path, std::string* error) {
  HMODULE library = LoadLibraryA(path.c_str());
  if (library == nullptr) *error = LastErrorText();
  return reinterpret_cast<void*>(library);
}

void* FindSymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(
      GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

std::string PluginBesideProgram() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  // A length equal to the buffer size means the path was cut short, so the bare name is used.
  if (length == 0 || length >= sizeof path) return "Stats.dll";
  const std::string program(path, length);
  // With no separator, find_last_of gives npos, and npos plus one is zero, leaving only the
  // plug-in's name.
  return program.substr(0, program.find_last_of("\\/") + 1) + "Stats.dll";
}

std::string AbsolutePath(const std::string& path) {
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return path;
  return std::string(full, length);
}

bool ChangeDirectory(const std::string& dir, std::string* error) {
  if (SetCurrentDirectoryA(dir.c_str())) return true;
  *error = LastErrorText();
  return false;
}

void OccupyClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    // _get_osfhandle gives -1 only for a descriptor with no handle behind it.
    if (_get_osfhandle(fd) != -1) continue;
    // Input is opened write-only and output read-only, so any use of the filled descriptor fails.
    const int null = _open("NUL", fd == 0 ? _O_WRONLY : _O_RDONLY);
    // If _open did not land on this descriptor, it is copied there and the extra one closed.
    if (null >= 0 && null != fd) {
      _dup2(null, fd);
      _close(null);
    }
  }
}

void UseBinaryOutput() {
  // _O_BINARY stops the runtime from turning LF into CR LF on output and back on input.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace zmtcup
