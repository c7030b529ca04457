#ifndef TESTS_SETTINGS_SCREENSHOT_H_
#define TESTS_SETTINGS_SCREENSHOT_H_

#include <windows.h>

#include <string>

namespace settings_test {

// Saves what the screen shows of `window` (frame included) as a 24-bit
// BMP file. False when the picture could not be taken or written.
bool SaveWindowPicture(HWND window, const std::string& path);

}  // namespace settings_test

#endif  // TESTS_SETTINGS_SCREENSHOT_H_
