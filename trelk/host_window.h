// Finding the host logger's main window by the class name its framework
// gives it.
#ifndef TRELK_HOST_WINDOW_H
#define TRELK_HOST_WINDOW_H

#include <windows.h>

namespace trelk {

constexpr char kHostClassPrefix[] = "Afx:400000:b:10011";
constexpr int kHostClassPrefixLength = sizeof(kHostClassPrefix) - 1;
// Class names are read into a buffer of this many characters, NUL included.
constexpr int kClassNameBufferSize = 256;

// True when the first 18 characters of `className` are the host's prefix,
// compared case-sensitively; a shorter name never matches.
bool IsHostWindowClass(const char* className);

// The first top-level window, in the system's enumeration order, whose class
// is the host's; nullptr when there is none.
HWND FindHostWindow();

}  // namespace trelk

#endif  // TRELK_HOST_WINDOW_H
