#ifndef FILES_SYSTEM_ERROR_WIN32_H_
#define FILES_SYSTEM_ERROR_WIN32_H_

#include <string>

// Windows' side of the reasons that files.h gives, for the other Win32 file
// code of zmtcup, so that every message reads alike.
namespace files {

// The C runtime's words for the errors it has words for (so that messages
// read as the native build's do); otherwise the system's text, in English
// where the system has it, in UTF-8.
std::string SystemErrorText(unsigned long code);

// Names Windows keeps for devices whatever extension follows: CON.X is the
// console.
bool IsReservedDeviceName(const std::string& path);

// Writes all of `bytes` to an open file handle (a HANDLE), in pieces the
// system takes; false when a write fails or writes nothing.
bool WriteAllToHandle(void* handle, const std::string& bytes);

}  // namespace files

#endif  // FILES_SYSTEM_ERROR_WIN32_H_
