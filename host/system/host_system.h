#ifndef HOST_SYSTEM_HOST_SYSTEM_H_
#define HOST_SYSTEM_HOST_SYSTEM_H_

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

// `path` made absolute against the current directory.
std::string AbsolutePath(const std::string& path);

// Makes `dir` the current directory (the logger's working folder).
bool ChangeDirectory(const std::string& dir, std::string* error);

// Opens a regular file for reading bytes. Null with a reason when the path
// does not exist or cannot be opened, or names a folder, a FIFO or a device
// (none of which is ever opened for reading).
std::FILE* OpenRegularFile(const std::string& path, std::string* error);

// True when `path` names a regular file (links followed).
bool IsRegularFile(const std::string& path);

// Creates a folder; true when it exists afterwards.
bool MakeFolder(const std::string& path, std::string* error);

// Creates an empty file of a name no other process uses, in the system's
// folder for temporary files, and gives its path.
bool MakeTemporaryFile(std::string* path, std::string* error);

// Writes `bytes` as the file `path`, whole or not at all, by the shared
// file layer's files::ReplaceWhole: a temporary file beside it, flushed to
// the disk, renamed over `path`, the folder flushed (an existing file keeps
// its permissions; a link is followed). On failure the temporary file is
// removed and what was at `path` stays as it was. A folder, a FIFO, a
// device or a read-only file at `path` is left alone and refused. False
// with a reason.
bool WriteWholeFile(const std::string& path, const std::string& bytes,
                    std::string* error);

// What tells one state of a file from the next: its size and times (and
// identity where the system gives it); "" when the path names no file.
std::string FileState(const std::string& path);

// Why a file that should have been written is missing or short: "it is a
// folder", "Permission denied", "No space left on device", ...
std::string WhyNotWritten(const std::string& path);

// Writes UTF-8 text to standard output or error. A Windows console gets it
// through its wide-character output, so every character shows; anything
// else gets the bytes. False with a reason when they could not be written.
bool WriteText(std::FILE* stream, const std::string& utf8, std::string* error);

// Writes bytes unchanged. False with a reason when they could not be
// written (a full disk, a closed pipe).
bool WriteBytes(std::FILE* stream, const std::string& bytes,
                std::string* error);

// Puts the null device in place of each of standard input, output and
// error that is closed, opened the wrong way round (input for writing,
// output for reading): no file the run opens takes its place, and reading
// or writing it fails as it would have.
void OccupyClosedStandardStreams();

// Standard input, output and error then carry bytes unchanged (the Windows
// C runtime would otherwise turn each LF into CR LF and back).
void UseBinaryOutput();

}  // namespace zmtcup

#endif  // HOST_SYSTEM_HOST_SYSTEM_H_
