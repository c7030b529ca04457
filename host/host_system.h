#ifndef HOST_HOST_SYSTEM_H_
#define HOST_HOST_SYSTEM_H_

#include <cstdio>
#include <string>

namespace zmtcup {

// The few services of the operating system that the program needs; one
// implementation per platform (host_system_posix.cpp, host_system_win32.cpp).

// Loads a shared library by path; null with a reason when it cannot.
void* OpenLibrary(const std::string& path, std::string* error);
// The address of an exported function; null when it is not exported.
void* FindSymbol(void* library, const char* name);
void CloseLibrary(void* library);

// The plug-in beside the program: libStats.so or Stats.dll in the folder
// that holds the program file.
std::string PluginBesideProgram();

// Makes `dir` the current directory (the logger's working folder).
bool ChangeDirectory(const std::string& dir, std::string* error);

bool IsTerminal(std::FILE* stream);

// Standard output and error then carry bytes unchanged (the Windows C
// runtime would otherwise write each LF as CR LF).
void UseBinaryOutput();

}  // namespace zmtcup

#endif  // HOST_HOST_SYSTEM_H_
