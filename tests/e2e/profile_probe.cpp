// Puts the settings-file functions of the platform through a series of
// cases and prints what they read and what they leave on disk. Built
// natively (our own reader and writer) and for Windows (the system's
// profile functions), the two outputs must be identical.
//
// usage: profile_probe   (in an empty working folder)

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

const char kPath[] = "Plugins\\KESTA.ini";

struct Operation {
  enum Kind { kRead, kWrite } kind;
  const char* section;
  const char* key;
  std::string value;  // the value to write, or the fallback to read with
};

struct Case {
  const char* name;
  const char* initial;  // null: no file
  std::vector<Operation> operations;
};

std::string Escaped(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<no file>";
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

std::vector<Case> Cases() {
  using Op = Operation;
  const std::string longValue(10050, 'x');
  return {
      {"new file", nullptr, {{Op::kWrite, "Settings", "Claimed", "0"}}},
      {"replace in place",
       "[Settings]\r\nName=Ivan\r\nClaimed=5\r\nClub=ZMT\r\n",
       {{Op::kWrite, "Settings", "Claimed", "50"}}},
      {"new key at the end of its section",
       "[Settings]\r\nName=Ivan\r\n[Other]\r\nX=1\r\n",
       {{Op::kWrite, "Settings", "Claimed", "7"}}},
      {"new section at the end", "[Other]\r\nX=1\r\n",
       {{Op::kWrite, "Settings", "Claimed", "7"}}},
      {"names without regard to case", "[SETTINGS]\r\nclaimed=1\r\n",
       {{Op::kWrite, "Settings", "Claimed", "2"},
        {Op::kRead, "settings", "CLAIMED", "d"}}},
      {"blank lines, comments and blanks around the equals sign",
       "; kept\r\n\r\n[Settings]\r\n  Name  =  Ivan Petrov  \r\n\r\nbare\r\n",
       {{Op::kRead, "Settings", "Name", "d"},
        {Op::kWrite, "Settings", "Claimed", "3"}}},
      {"same value leaves the file alone",
       "[Settings]\r\n\r\nClaimed=3\r\n",
       {{Op::kWrite, "Settings", "Claimed", "3"}}},
      {"LF line ends and no final line end", "[Settings]\nName=A\nClub=B",
       {{Op::kRead, "Settings", "Club", "d"},
        {Op::kWrite, "Settings", "Claimed", "-12"}}},
      {"leading blanks of a written value", nullptr,
       {{Op::kWrite, "Settings", "Name", "  two words  "},
        {Op::kRead, "Settings", "Name", "d"}}},
      {"quotes", "[Settings]\r\nA=\"q\"\r\nB='s'\r\nC=\"open\r\nD=\"\r\n",
       {{Op::kRead, "Settings", "A", "d"},
        {Op::kRead, "Settings", "B", "d"},
        {Op::kRead, "Settings", "C", "d"},
        {Op::kRead, "Settings", "D", "d"}}},
      {"fallbacks", "[Settings]\r\nbare\r\nEmpty=\r\n",
       {{Op::kRead, "Settings", "bare", "QQ1ABC  "},
        {Op::kRead, "Settings", "Empty", "QQ1ABC"},
        {Op::kRead, "Settings", "Missing", "QQ1ABC"},
        {Op::kRead, "Nowhere", "Empty", ""}}},
      {"first of two keys", "[Settings]\r\nK=1\r\nK=2\r\n",
       {{Op::kRead, "Settings", "K", "d"},
        {Op::kWrite, "Settings", "K", "3"}}},
      {"code page 1251 text",
       "[Settings]\r\nName=\xc8\xe2\xe0\xed <CR><LF>\xcf\xe5\xf2\xf0\xee\xe2\r\n",
       {{Op::kRead, "Settings", "Name", "d"},
        {Op::kWrite, "Settings", "Club", "\xca\xeb\xf3\xe1"}}},
      {"blanks around a section name",
       "[ Settings ]\r\nName=Ivan\r\n[\tOther ]\r\nX=1\r\n",
       {{Op::kRead, "Settings", "Name", "d"},
        {Op::kWrite, "Settings", "Claimed", "4"}}},
      {"long value is cut at 9999 characters",
       nullptr,
       {{Op::kWrite, "Settings", "Soapbox", longValue},
        {Op::kRead, "Settings", "Soapbox", "d"}}},
  };
}

}  // namespace

int main() {
  stats::System& system = stats::CurrentSystem();
  const std::string file = system.NativePath(kPath);
  for (const Case& c : Cases()) {
    std::remove(file.c_str());
    if (c.initial != nullptr) {
      std::ofstream(file, std::ios::binary) << c.initial;
    }
    std::printf("== %s\n", c.name);
    for (const Operation& op : c.operations) {
      if (op.kind == Operation::kRead) {
        std::string value =
            system.ReadProfileString(kPath, op.section, op.key, op.value);
        std::printf("read %s/%s -> %zu [%s]\n", op.section, op.key,
                    value.size(),
                    Escaped(value.substr(0, 40)).c_str());
      } else {
        bool ok = system.WriteProfileString(kPath, op.section, op.key,
                                            op.value);
        std::printf("write %s/%s -> %s\n", op.section, op.key,
                    ok ? "ok" : "failed");
      }
    }
    const std::string bytes = FileBytes(file);
    std::printf("file %zu [%s]\n", bytes.size(),
                Escaped(bytes.substr(0, 200)).c_str());
  }
  std::remove(file.c_str());
  std::printf("== write into a missing folder\n");
  std::printf("write -> %s\n",
              system.WriteProfileString("NoFolder\\KESTA.ini", "Settings",
                                        "Claimed", "1")
                  ? "ok"
                  : "failed");
  return 0;
}
