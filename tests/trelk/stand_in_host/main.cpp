// A stand-in for the host logger, for Trelk's tests only. It publishes the
// running automation object "Dorv2.Application" and shows a main window of
// the given class; it quits when that window is closed.
//
//   stand_in_host --log FILE [--seen FILE] [--class NAME]
#include <objbase.h>
#include <oleauto.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dorv2_application.h"
#include "prog_id_registration.h"

namespace {

constexpr char kDefaultClassName[] = "Afx:400000:b:10011:6:0";
constexpr char kWindowTitle[] = "Stand-in host logger";

struct Options {
  std::string logPath;
  std::string seenPath;
  std::string className = kDefaultClassName;
};

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--log") == 0) {
      options->logPath = argv[i + 1];
    } else if (std::strcmp(argv[i], "--seen") == 0) {
      options->seenPath = argv[i + 1];
    } else if (std::strcmp(argv[i], "--class") == 0) {
      options->className = argv[i + 1];
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !options->logPath.empty();
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam,
                                LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateHostWindow(const std::string& className) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = HostWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = className.c_str();
  if (RegisterClassA(&windowClass) == 0) return nullptr;
  return CreateWindowExA(0, className.c_str(), kWindowTitle,
                         WS_OVERLAPPEDWINDOW, 300, 200, 400, 300, nullptr,
                         nullptr, windowClass.hInstance, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: stand_in_host --log FILE [--seen FILE] "
                 "[--class NAME]\n");
    return 2;
  }
  if (FAILED(CoInitialize(nullptr))) return 3;
  if (!stand_in_host::RegisterDorv2ProgId()) return 4;

  stand_in_host::Dorv2Application application(options.logPath,
                                              options.seenPath);
  HWND window = CreateHostWindow(options.className);
  if (window == nullptr) return 5;
  application.set_host_window(window);
  DWORD registration = 0;
  if (FAILED(RegisterActiveObject(&application,
                                  stand_in_host::kDorv2ApplicationClsid,
                                  ACTIVEOBJECT_STRONG, &registration))) {
    return 6;
  }
  // Shown only once the object is published: a test that sees the window
  // can start Trelk.
  ShowWindow(window, SW_SHOWNORMAL);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  RevokeActiveObject(registration, nullptr);
  CoDisconnectObject(&application, 0);
  CoUninitialize();
  return 0;
}
