// The mode window's frame: class, size, buttons and painting.
#include "command_button.h"
#include "mode_window.h"
#include "mode_window_layout.h"
#include "resource.h"

namespace trelk {
namespace {

constexpr DWORD kModeWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

bool RegisterModeWindowClass(HINSTANCE instance, HBRUSH background,
                        WNDPROC windowProc) {
  WNDCLASSEXA windowClass = {};
  if (GetClassInfoExA(instance, kModeWindowClassName, &windowClass)) return true;
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_TRELK));
  windowClass.hIconSm = static_cast<HICON>(
      LoadImageA(instance, MAKEINTRESOURCEA(IDI_TRELK), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                 LR_DEFAULTCOLOR));
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = kModeWindowClassName;
  return RegisterClassExA(&windowClass) != 0;
}

}  // namespace

ModeWindow::~ModeWindow() {
  if (window_ != nullptr && IsWindow(window_)) DestroyWindow(window_);
  if (buttonFont_ != nullptr) DeleteObject(buttonFont_);
  if (buttonBrush_ != nullptr) DeleteObject(buttonBrush_);
  // The class may outlive this window (tests create several), so the class
  // keeps its background brush.
}

bool ModeWindow::Create(HINSTANCE instance) {
  static const HBRUSH formBackground = CreateSolidBrush(kBackColor);
  backBrush_ = formBackground;
  if (!RegisterModeWindowClass(instance, backBrush_, WindowProc)) return false;

  RECT frame = {0, 0, TwipsToPixels(kClientWidthTwips),
                TwipsToPixels(kClientHeightTwips)};
  AdjustWindowRectEx(&frame, kModeWindowStyle, FALSE, 0);
  window_ = CreateWindowExA(0, kModeWindowClassName, kModeWindowCaption, kModeWindowStyle,
                            CW_USEDEFAULT, CW_USEDEFAULT,
                            frame.right - frame.left, frame.bottom - frame.top,
                            nullptr, nullptr, instance, this);
  if (window_ == nullptr) return false;

  buttonFont_ = CreateButtonFont();
  buttonBrush_ = CreateSolidBrush(kButtonBackColor);
  // Creation order is the tab order.
  cwButton_ = CreateCommandButton(window_, IDC_CW_BUTTON, kCwButtonCaption,
                                  kCwButtonTwips.left, kCwButtonTwips.top,
                                  kCwButtonTwips.width, kCwButtonTwips.height,
                                  buttonFont_);
  ssbButton_ = CreateCommandButton(window_, IDC_SSB_BUTTON, kSsbButtonCaption,
                                  kSsbButtonTwips.left, kSsbButtonTwips.top,
                                  kSsbButtonTwips.width, kSsbButtonTwips.height,
                                  buttonFont_);
  return cwButton_ != nullptr && ssbButton_ != nullptr;
}

void ModeWindow::Show(int showCommand) {
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  SetTimer(window_, IDT_HOST_WATCH, kHostWatchIntervalMs, nullptr);
}

void ModeWindow::RememberOrRestoreFocus(WPARAM activation) {
  if (LOWORD(activation) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
    return;
  }
  SetFocus(lastFocus_ != nullptr ? lastFocus_ : cwButton_);
}

LRESULT CALLBACK ModeWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form =
      reinterpret_cast<ModeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form == nullptr || form->window_ != window) {
    return DefWindowProcA(window, message, wParam, lParam);
  }
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT ModeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CW_BUTTON) {
        CwButtonClicked();
        return 0;
      }
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_SSB_BUTTON) {
        SsbButtonClicked();
        return 0;
      }
      break;
    case WM_TIMER:
      if (wParam == IDT_HOST_WATCH) {
        WatchHost();
        return 0;
      }
      break;
    case WM_DRAWITEM:
      DrawCommandButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                        buttonBrush_);
      return TRUE;
    case WM_ACTIVATE:
      RememberOrRestoreFocus(wParam);
      return 0;
    case WM_CLOSE:
      hostApp_.Release();
      EndProgram();
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

}  // namespace trelk
