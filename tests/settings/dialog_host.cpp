// The setup dialog and the Cabrillo export under Wine, driven as an operator
// drives them: a window stands in for the host logger's main window, the
// plug-in is loaded from a working folder's Plugins folder and called by
// plain names, and each case opens the dialog with a reset, reads and types
// into its boxes, closes it one way or another, and checks the files and
// message boxes that follow byte for byte.
//
// usage: dialog_host STATS_DLL OUT_DIR [cancel-run]
//   cancel-run: only the Cancel run, whose files are compared with the
//   native plug-in's.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "checks.h"
#include "dialog_driver.h"
#include "dialog_layout.h"
#include "plugin.h"
#include "scoring_run.h"
#include "screenshot.h"
#include "common/settings_dialog_ids.h"

using namespace settings_test;

namespace {

// The id of the text field inside a drop-down list.
const int kListTextId = 1001;

std::string outFolder;  // Windows form
HWND mainWindow = nullptr;
Plugin plugin;

std::string WindowsPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  std::string converted = "Z:" + path;
  for (char& c : converted) {
    if (c == '/') c = '\\';
  }
  return converted;
}

HWND Box(HWND dialog, int id) { return GetDlgItem(dialog, id); }
HWND ListText(HWND dialog, int id) {
  return GetDlgItem(GetDlgItem(dialog, id), kListTextId);
}
std::string BoxText(HWND dialog, int id) { return WindowText(Box(dialog, id)); }
long Selected(HWND dialog, int id) {
  return static_cast<long>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}
void Click(HWND dialog, int id) {
  SendMessageA(Box(dialog, id), BM_CLICK, 0, 0);
}

bool Exists(const char* path) {
  return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// A fresh working folder for a case, made the current directory.
void EnterCaseFolder(const std::string& name) {
  const std::string folder = outFolder + "\\" + name;
  CreateDirectoryA(folder.c_str(), nullptr);
  SetCurrentDirectoryA(folder.c_str());
  BeginCase(name);
  ClearMessages();
}

// The score from the results text's score line.
std::string ScoreOf(const std::string& text) {
  const std::size_t at = text.find(") = ");
  if (at == std::string::npos) return "<none>";
  return text.substr(at + 4, text.find("\r\n", at) - at - 4);
}

std::string Pad13(const std::string& call) {
  return call.size() >= 13 ? call : call + std::string(13 - call.size(), ' ');
}

// The QSO lines of the run's five kept contacts in log order: kHz from the
// frequency in Hz, cut; PH for SSB, PM for both PSK modes; the time rounded
// to the second (09:07:59.5 is 09:08:00); the RTTY contact is not in the log.
std::string QsoLines(const std::string& ownCall) {
  const std::string own = Pad13(ownCall);
  return "QSO: 14025 CW 2026-12-06 0905 " + own +
         " 599 001    QQ2DEF        599 017\r\n"
         "QSO:  3650 PH 2026-12-06 0908 " +
         own +
         " 59  002    QQ3GHI        57  1234\r\n"
         "QSO:  7035 PM 2026-12-06 0910 " +
         own +
         " 599 003    QQ5M          599 0777\r\n"
         "QSO: 28120 PM 2026-12-06 0912 " +
         own +
         " 599 004    QQ4JKL        589 345\r\n"
         "QSO:  1830 CW 2026-12-06 0915 " +
         own + " 579 005    QQ6MNO        599 0012\r\n";
}

// The opened dialog sits centred over the host's window, which is disabled
// while the dialog is open.
void CheckOwnerAndPlace(HWND dialog) {
  Check(GetWindow(dialog, GW_OWNER) == mainWindow,
        "owned by the host's active window");
  Check(!IsWindowEnabled(mainWindow), "host window disabled while open");
  RECT owner, frame;
  GetWindowRect(mainWindow, &owner);
  GetWindowRect(dialog, &frame);
  const long dx = (owner.left + owner.right) - (frame.left + frame.right);
  const long dy = (owner.top + owner.bottom) - (frame.top + frame.bottom);
  Check(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1,
        "centred over the host's window (off by " + std::to_string(dx / 2) +
            ", " + std::to_string(dy / 2) + " pixels)");
}

void CheckPresetsSelected(HWND dialog) {
  CheckEqual(0, Selected(dialog, IDC_CATEGORY_OPERATOR), "A1 SOAB HP picked");
  CheckEqual("A1 SOAB HP", BoxText(dialog, IDC_CATEGORY_OPERATOR), "operator");
  CheckEqual(0, Selected(dialog, IDC_CATEGORY_BAND), "ALL picked");
  CheckEqual("ALL", BoxText(dialog, IDC_CATEGORY_BAND), "band");
  CheckEqual(0, Selected(dialog, IDC_CATEGORY_MODE), "SSB picked");
  CheckEqual("SSB", BoxText(dialog, IDC_CATEGORY_MODE), "mode");
  CheckEqual(0, Selected(dialog, IDC_CATEGORY_POWER), "HIGH picked");
  CheckEqual("HIGH", BoxText(dialog, IDC_CATEGORY_POWER), "power");
  // Sorted: NON-ASSISTED comes second.
  CheckEqual(1, Selected(dialog, IDC_CATEGORY_ASSISTED), "NON-ASSISTED picked");
  CheckEqual("NON-ASSISTED", BoxText(dialog, IDC_CATEGORY_ASSISTED),
             "assisted");
  CheckEqual("ONE", BoxText(dialog, IDC_CATEGORY_TRANSMITTER), "transmitter");
  CheckEqual("ZMT CUP", BoxText(dialog, IDC_CONTEST), "contest");
}

// A step that takes a picture of the dialog as the screen shows it. Wine
// hands a window's drawing to the X server from its message loop, so the
// step first lets the loop run for a few ticks.
OperatorStep Picture(const char* name) {
  auto ticks = std::make_shared<int>(0);
  return [ticks, name](HWND dialog) {
    if (++*ticks < 10) {
      RedrawWindow(dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      return false;
    }
    const std::string path = outFolder + "\\" + name;
    Check(SaveWindowPicture(dialog, path), std::string("picture ") + name);
    return true;
  };
}

// A Cabrillo reset; returns after the dialog closed.
void ResetWithDialog(std::vector<OperatorStep> steps) {
  ExpectDialog(std::move(steps));
  Reset(plugin, 1);
  CheckEqual(1, DialogsOpened(), "dialogs opened by the reset");
  Check(IsWindowEnabled(mainWindow), "host window enabled again");
}

// The result call of a Cabrillo run: returns the score it computed.
std::string ResultWithExport(const std::string& logName, bool produced) {
  ClearMessages();
  int score = 0;
  const std::string text = Result(plugin, &score);
  CheckEqual(-1, score, "score argument after the export");
  Check(!Messages().empty(), "the Output message box");
  if (!Messages().empty()) {
    CheckEqual("Output", Messages().back().caption, "Output caption");
    CheckEqual((produced ? "File produced: " : "File not produced: ") + logName,
               Messages().back().text, "Output text");
    Check(Messages().back().owner == mainWindow,
          "Output owned by the active window");
    Check(Messages().back().icon ==
              LoadIconA(nullptr, produced ? IDI_INFORMATION : IDI_ERROR),
          produced ? "information icon" : "error icon");
  }
  Check(!Exists((logName + ".tmp").c_str()), "no temporary file left");
  return ScoreOf(text);
}

// No settings file: the dialog shows the call sign, the operators default,
// the presets picked in their lists and empty boxes. The operator edits the
// call sign, types a two-line address, a category outside its list, a band
// picked with the arrow keys, a claimed score (dropped) and an e-mail, and
// presses OK.
void OkOnFreshFolder() {
  EnterCaseFolder("ok");
  LayOutFolder(true);
  ResetWithDialog({
      [](HWND d) {
        CheckOwnerAndPlace(d);
        CheckDialogLayout(d);
        CheckListEntries(d);
        CheckEqual("QQ1ABC/P", BoxText(d, IDC_CALLSIGN), "call sign");
        CheckEqual("QQ1ABC/P", BoxText(d, IDC_OPERATORS), "operators default");
        CheckPresetsSelected(d);
        for (int id : {IDC_CLAIMED, IDC_LOCATION, IDC_NAME, IDC_ADDRESS,
                       IDC_CLUB, IDC_SOAPBOX, IDC_EMAIL}) {
          CheckEqual("", BoxText(d, id), "empty box " + std::to_string(id));
        }
        return true;
      },
      Picture("dialog-opened.bmp"),
      [](HWND d) {
        SelectAll(Box(d, IDC_CALLSIGN));
        TypeText(Box(d, IDC_CALLSIGN), "QQ1ABC/QRP");
        TypeText(Box(d, IDC_ADDRESS), "12 Main St");
        PressKey(Box(d, IDC_ADDRESS), VK_RETURN);
        return true;
      },
      [](HWND d) {
        TypeText(Box(d, IDC_ADDRESS), "Springfield");
        SelectAll(ListText(d, IDC_CATEGORY_OPERATOR));
        TypeText(ListText(d, IDC_CATEGORY_OPERATOR), "SOLO X");
        PressKey(ListText(d, IDC_CATEGORY_BAND), VK_DOWN);
        PressKey(ListText(d, IDC_CATEGORY_BAND), VK_DOWN);
        TypeText(Box(d, IDC_CLAIMED), "999999");
        TypeText(Box(d, IDC_EMAIL), "ivan@example.org");
        return true;
      },
      [](HWND d) {
        CheckEqual("12 Main St\r\nSpringfield", BoxText(d, IDC_ADDRESS),
                   "Enter in ADDRESS adds a line");
        CheckEqual("20M-15M-10M", BoxText(d, IDC_CATEGORY_BAND), "band picked");
        CheckEqual("999999", BoxText(d, IDC_CLAIMED), "typed claimed shown");
        return true;
      },
      Picture("dialog-typed.bmp"),
      [](HWND d) {
        Click(d, IDOK);
        return true;
      },
  });

  const std::string written =
      "[Settings]\r\n"
      "Operators=QQ1ABC/P\r\n"
      "Name=\r\n"
      "Address=12 Main St<CR><LF>Springfield\r\n"
      "Location=\r\n"
      "Contest=ZMT CUP\r\n"
      "Email=ivan@example.org\r\n"
      "Club=\r\n"
      "SoapBox=\r\n"
      "Category Transmitter=ONE\r\n"
      "Category Assisted=NON-ASSISTED\r\n";
  CheckEqual(written, ReadFile("Plugins/KESTA.ini"), "settings file on OK");

  AddContacts(plugin);
  const std::string score = ResultWithExport("QQ1ABC_P.cbr", true);
  CheckEqual(written + "Claimed=" + score + "\r\n",
             ReadFile("Plugins/KESTA.ini"), "Claimed added after the keys");
  CheckEqual(
      "START-OF-LOG: 3.0\r\n"
      "CONTEST: ZMT CUP\r\n"
      "CREATED-BY: Dorv \r\n"
      "CALLSIGN: QQ1ABC/QRP\r\n"
      "CATEGORY-OPERATOR: SOLO X\r\n"
      "CATEGORY-BAND: 20M-15M-10M\r\n"
      "CATEGORY-MODE: SSB\r\n"
      "CATEGORY-POWER: HIGH\r\n"
      "CATEGORY-OVERLAY:\r\n"
      "CATEGORY-ASSISTED: NON-ASSISTED\r\n"
      "CATEGORY-TRANSMITTER: ONE\r\n"
      "EMAIL: ivan@example.org\r\n"
      "OPERATORS: QQ1ABC/P\r\n"
      "CLAIMED-SCORE: \r\n"
      "CLUB: \r\n"
      "NAME: \r\n"
      "ADDRESS: 12 Main St\r\n"
      "ADDRESS: Springfield\r\n"
      "SOAPBOX: \r\n" +
          QsoLines("QQ1ABC/QRP") + "END-OF-LOG:\r\n",
      ReadFile("QQ1ABC_P.cbr"), "Cabrillo log");
  CheckEqual("", ReadFile("cabrillo.ini"), "insert file created empty");
}

// A settings file from an earlier run: its values reach the boxes (the
// multi-line ones with real line breaks) while the presets win. The
// operator types a name and cancels: nothing is saved, and the log carries
// the file's values.
void CancelWithSettingsFile() {
  EnterCaseFolder("cancel");
  LayOutFolder(true);
  WriteFile("Plugins/KESTA.ini", kStartingSettings);
  WriteFile("cabrillo.ini", kInsertFile);
  ResetWithDialog({
      [](HWND d) {
        CheckEqual("QQ1ABC/P", BoxText(d, IDC_CALLSIGN), "call sign");
        CheckEqual("QQ1ABC QQ7OP", BoxText(d, IDC_OPERATORS), "operators");
        CheckEqual("Ivan Petrov", BoxText(d, IDC_NAME), "name");
        CheckEqual("12 Main St\r\nSpringfield", BoxText(d, IDC_ADDRESS),
                   "address in two lines");
        CheckEqual("4321", BoxText(d, IDC_CLAIMED), "claimed");
        CheckEqual("", BoxText(d, IDC_LOCATION), "location");
        CheckEqual("ivan@example.org", BoxText(d, IDC_EMAIL), "e-mail");
        CheckEqual("ZMT", BoxText(d, IDC_CLUB), "club");
        CheckEqual("Good luck\r\n", BoxText(d, IDC_SOAPBOX), "soapbox");
        CheckPresetsSelected(d);
        SelectAll(Box(d, IDC_NAME));
        TypeText(Box(d, IDC_NAME), "Changed");
        return true;
      },
      [](HWND d) {
        CheckEqual("Changed", BoxText(d, IDC_NAME), "typed name");
        Click(d, IDCANCEL);
        return true;
      },
  });
  CheckEqual(kStartingSettings, ReadFile("Plugins/KESTA.ini"),
             "settings file unchanged by Cancel");

  AddContacts(plugin);
  const std::string score = ResultWithExport("QQ1ABC_P.cbr", true);
  std::string claimed = kStartingSettings;
  claimed.replace(claimed.find("Claimed=4321"), 12, "Claimed=" + score);
  CheckEqual(claimed, ReadFile("Plugins/KESTA.ini"),
             "Claimed replaced in place");
  CheckEqual(
      "START-OF-LOG: 3.0\r\n"
      "CONTEST: ZMT CUP\r\n"
      "CREATED-BY: Dorv \r\n"
      "CALLSIGN: QQ1ABC/P\r\n"
      "CATEGORY-OPERATOR: A1 SOAB HP\r\n"
      "CATEGORY-BAND: ALL\r\n"
      "CATEGORY-MODE: SSB\r\n"
      "CATEGORY-POWER: HIGH\r\n"
      "CATEGORY-OVERLAY:\r\n"
      "CATEGORY-ASSISTED: NON-ASSISTED\r\n"
      "CATEGORY-TRANSMITTER: ONE\r\n"
      "EMAIL: ivan@example.org\r\n"
      "OPERATORS: QQ1ABC QQ7OP\r\n"
      "CLAIMED-SCORE: 4321\r\n"
      "CLUB: ZMT\r\n"
      "NAME: Ivan Petrov\r\n"
      "ADDRESS: 12 Main St\r\n"
      "ADDRESS: Springfield\r\n"
      "SOAPBOX: Good luck\r\n"
      "SOAPBOX: \r\n" +
          std::string(kInsertFile) + QsoLines("QQ1ABC/P") + "END-OF-LOG:\r\n",
      ReadFile("QQ1ABC_P.cbr"), "Cabrillo log");
  CheckEqual(kInsertFile, ReadFile("cabrillo.ini"), "insert file untouched");
}

// OK over a settings file from an earlier run: existing keys keep their
// place and spelling, keys new to the file go to the end of our section,
// the other sections stay as they were.
void OkWithSettingsFile() {
  EnterCaseFolder("ok-existing");
  LayOutFolder(true);
  WriteFile("Plugins/KESTA.ini", kStartingSettings);
  ResetWithDialog({[](HWND d) {
    PressKey(Box(d, IDC_CONTEST), VK_RETURN);
    return true;
  }});
  CheckEqual(
      "[Other]\r\n"
      "Name=not ours\r\n"
      "[settings]\r\n"
      "operators=QQ1ABC QQ7OP\r\n"
      "NAME=Ivan Petrov\r\n"
      "Address=12 Main St<CR><LF>Springfield\r\n"
      "Claimed=4321\r\n"
      "Contest=ZMT CUP\r\n"
      "Email=ivan@example.org\r\n"
      "Club=ZMT\r\n"
      "SoapBox=Good luck<CR><LF>\r\n"
      "Category Assisted=NON-ASSISTED\r\n"
      "Location=\r\n"
      "Category Transmitter=ONE\r\n"
      "[Tail]\r\n"
      "Club=not ours either\r\n",
      ReadFile("Plugins/KESTA.ini"), "settings file rewritten on OK");
}

// Ways to leave without saving: Escape in a box, and the close box.
void EscapeAndCloseBox() {
  EnterCaseFolder("escape");
  LayOutFolder(true);
  ResetWithDialog({[](HWND d) {
    TypeText(Box(d, IDC_CALLSIGN), "X");
    PressKey(Box(d, IDC_CALLSIGN), VK_ESCAPE);
    return true;
  }});
  Check(!Exists("Plugins\\KESTA.ini"), "Escape saves nothing");

  EnterCaseFolder("close-box");
  LayOutFolder(true);
  ResetWithDialog({[](HWND d) {
    TypeText(Box(d, IDC_NAME), "Ivan");
    PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  }});
  Check(!Exists("Plugins\\KESTA.ini"), "the close box saves nothing");
}

// Enter in SOAPBOX adds a line; Enter in a single-line box is OK.
void EnterKeys() {
  EnterCaseFolder("enter");
  LayOutFolder(true);
  ResetWithDialog({
      [](HWND d) {
        TypeText(Box(d, IDC_SOAPBOX), "Hi");
        PressKey(Box(d, IDC_SOAPBOX), VK_RETURN);
        return true;
      },
      [](HWND d) {
        TypeText(Box(d, IDC_SOAPBOX), "73");
        TypeText(Box(d, IDC_NAME), "Ivan");
        return true;
      },
      [](HWND d) {
        CheckEqual("Hi\r\n73", BoxText(d, IDC_SOAPBOX),
                   "Enter in SOAPBOX adds a line");
        PressKey(Box(d, IDC_NAME), VK_RETURN);
        return true;
      },
  });
  CheckEqual(
      "[Settings]\r\n"
      "Operators=QQ1ABC/P\r\n"
      "Name=Ivan\r\n"
      "Address=\r\n"
      "Location=\r\n"
      "Contest=ZMT CUP\r\n"
      "Email=\r\n"
      "Club=\r\n"
      "SoapBox=Hi<CR><LF>73\r\n"
      "Category Transmitter=ONE\r\n"
      "Category Assisted=NON-ASSISTED\r\n",
      ReadFile("Plugins/KESTA.ini"), "settings file after Enter in NAME");
}

// OK with no Plugins folder: the settings cannot be saved, one message box
// says so, and the edits still reach this run's log.
void OkWithoutPluginsFolder() {
  EnterCaseFolder("no-plugins");
  LayOutFolder(false);
  ResetWithDialog({[](HWND d) {
                     TypeText(Box(d, IDC_NAME), "Ivan");
                     return true;
                   },
                   [](HWND d) {
                     Click(d, IDOK);
                     return true;
                   }});
  CheckEqual(1, static_cast<long>(Messages().size()), "one message on OK");
  if (!Messages().empty()) {
    Check(Messages()[0].icon == LoadIconA(nullptr, IDI_ERROR), "error icon");
    Check(Messages()[0].text.find("Plugins\\KESTA.ini") != std::string::npos,
          "the message names the file: " + Messages()[0].text);
  }
  AddContacts(plugin);
  ResultWithExport("QQ1ABC_P.cbr", true);
  Check(
      ReadFile("QQ1ABC_P.cbr").find("\r\nNAME: Ivan\r\n") != std::string::npos,
      "the edits serve this run");
}

// A log that cannot be written (a folder holds its name) is reported as not
// produced; the score argument is -1 all the same.
void LogCannotBeWritten() {
  EnterCaseFolder("log-fails");
  LayOutFolder(true);
  CreateDirectoryA("QQ1ABC_P.cbr", nullptr);
  ResetWithDialog({[](HWND d) {
    Click(d, IDCANCEL);
    return true;
  }});
  AddContacts(plugin);
  ResultWithExport("QQ1ABC_P.cbr", false);
  Check((GetFileAttributesA("QQ1ABC_P.cbr") & FILE_ATTRIBUTE_DIRECTORY) != 0,
        "what stood under the name is left alone");
}

HWND CreateHostWindow() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "SettingsTestHost";
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&windowClass);
  HWND window = CreateWindowA("SettingsTestHost", "Logger", WS_OVERLAPPEDWINDOW,
                              40, 30, 800, 640, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s STATS_DLL OUT_DIR [cancel-run]\n", argv[0]);
    return 2;
  }
  const bool cancelRunOnly = argc > 3 && std::string(argv[3]) == "cancel-run";
  outFolder = WindowsPath(argv[2]);
  CreateDirectoryA(outFolder.c_str(), nullptr);

  // The library is loaded from a logger-like folder, as the host does.
  const std::string home = outFolder + "\\host";
  CreateDirectoryA(home.c_str(), nullptr);
  CreateDirectoryA((home + "\\Plugins").c_str(), nullptr);
  CopyFileA(WindowsPath(argv[1]).c_str(),
            (home + "\\Plugins\\Stats.dll").c_str(), FALSE);
  SetCurrentDirectoryA(home.c_str());
  if (!plugin.Load(".\\Plugins\\Stats.dll")) return 1;

  mainWindow = CreateHostWindow();
  Check(GetActiveWindow() == mainWindow, "host window is the active one");
  InstallDriver();

  CancelWithSettingsFile();
  if (!cancelRunOnly) {
    OkOnFreshFolder();
    OkWithSettingsFile();
    EscapeAndCloseBox();
    EnterKeys();
    OkWithoutPluginsFolder();
    LogCannotBeWritten();
  }
  CheckEqual(0, DialogsLeftOpen(), "dialogs the operator could not close");
  DestroyWindow(mainWindow);
  return Finish();
}
