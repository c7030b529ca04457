// Form1's window: class, size, buttons and painting.
#include "command_button.h"
#include "form1.h"
#include "form1_layout.h"
#include "resource.h"

namespace trelk {
namespace {

constexpr DWORD kForm1Style =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

bool RegisterForm1Class(HINSTANCE instance, HBRUSH background,
                        WNDPROC windowProc) {
  WNDCLASSEXA windowClass = {};
  if (GetClassInfoExA(instance, kForm1ClassName, &windowClass)) return true;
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
  windowClass.lpszClassName = kForm1ClassName;
  return RegisterClassExA(&windowClass) != 0;
}

}  // namespace

Form1::~Form1() {
  if (window_ != nullptr && IsWindow(window_)) DestroyWindow(window_);
  if (buttonFont_ != nullptr) DeleteObject(buttonFont_);
  if (buttonBrush_ != nullptr) DeleteObject(buttonBrush_);
  // The class may outlive this window (tests create several), so the class
  // keeps its background brush.
}

bool Form1::Create(HINSTANCE instance) {
  static const HBRUSH formBackground = CreateSolidBrush(kForm1BackColor);
  backBrush_ = formBackground;
  if (!RegisterForm1Class(instance, backBrush_, WindowProc)) return false;

  RECT frame = {0, 0, TwipsToPixels(kForm1ClientWidthTwips),
                TwipsToPixels(kForm1ClientHeightTwips)};
  AdjustWindowRectEx(&frame, kForm1Style, FALSE, 0);
  window_ = CreateWindowExA(0, kForm1ClassName, kForm1Caption, kForm1Style,
                            CW_USEDEFAULT, CW_USEDEFAULT,
                            frame.right - frame.left, frame.bottom - frame.top,
                            nullptr, nullptr, instance, this);
  if (window_ == nullptr) return false;

  buttonFont_ = CreateButtonFont();
  buttonBrush_ = CreateSolidBrush(kButtonBackColor);
  // Creation order is the tab order.
  command1_ = CreateCommandButton(window_, IDC_COMMAND1, kCommand1Caption,
                                  kCommand1Twips.left, kCommand1Twips.top,
                                  kCommand1Twips.width, kCommand1Twips.height,
                                  buttonFont_);
  command3_ = CreateCommandButton(window_, IDC_COMMAND3, kCommand3Caption,
                                  kCommand3Twips.left, kCommand3Twips.top,
                                  kCommand3Twips.width, kCommand3Twips.height,
                                  buttonFont_);
  return command1_ != nullptr && command3_ != nullptr;
}

void Form1::Show(int showCommand) {
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  SetTimer(window_, IDT_TIMER1, kTimer1IntervalMs, nullptr);
}

void Form1::RememberOrRestoreFocus(WPARAM activation) {
  if (LOWORD(activation) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
    return;
  }
  SetFocus(lastFocus_ != nullptr ? lastFocus_ : command1_);
}

LRESULT CALLBACK Form1::WindowProc(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form =
      reinterpret_cast<Form1*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form == nullptr || form->window_ != window) {
    return DefWindowProcA(window, message, wParam, lParam);
  }
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT Form1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_COMMAND1) {
        Command1Click();
        return 0;
      }
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_COMMAND3) {
        Command3Click();
        return 0;
      }
      break;
    case WM_TIMER:
      if (wParam == IDT_TIMER1) {
        Timer1Timer();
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
