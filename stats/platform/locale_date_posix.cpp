#include "platform/locale_date_posix.h"

#include <langinfo.h>
#include <locale.h>
#include <time.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace stats {
namespace {

// Windows' short date and long time forms for the locales whose own form
// differs from what Windows shows; "C" and "POSIX" stand for en-US, as
// they do under Wine.
struct WindowsForms {
  const char* locale;  // language and territory
  const char* date;
  const char* time;
};

const WindowsForms kWindowsForms[] = {
    {"C", "M/d/yyyy", "h:mm:ss tt"},        {"POSIX", "M/d/yyyy", "h:mm:ss tt"},
    {"en", "M/d/yyyy", "h:mm:ss tt"},       {"en_US", "M/d/yyyy", "h:mm:ss tt"},
    {"en_GB", "dd/MM/yyyy", "HH:mm:ss"},    {"de_DE", "d.M.yyyy", "HH:mm:ss"},
    {"fr_FR", "dd/MM/yyyy", "HH:mm:ss"},    {"pl_PL", "d.MM.yyyy", "HH:mm:ss"},
    {"ru_RU", "dd.MM.yyyy", "HH:mm:ss"},    {"uk_UA", "dd.MM.yyyy", "HH:mm:ss"},
};

// "en_US.UTF-8@euro" -> "en_US"; "C.UTF-8" -> "C".
std::string LanguageAndTerritory(const std::string& name) {
  return name.substr(0, name.find_first_of(".@"));
}

std::string UserLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

std::string Digits(int value, std::size_t width) {
  std::string text = std::to_string(value);
  return std::string(text.size() < width ? width - text.size() : 0, '0') +
         text;
}

// A Windows date or time picture: d, dd, M, MM, yyyy, h, hh, H, HH, mm,
// ss, tt; anything else stands for itself.
std::string Picture(const char* picture, const CivilTime& t) {
  std::string out;
  for (const char* p = picture; *p != '\0';) {
    std::size_t run = 1;
    while (p[run] == *p) ++run;
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    switch (*p) {
      case 'd': out += Digits(t.day, run); break;
      case 'M': out += Digits(t.month, run); break;
      case 'y': out += Digits(t.year, run); break;
      case 'H': out += Digits(t.hour, run); break;
      case 'h': out += Digits(hour12, run); break;
      case 'm': out += Digits(t.minute, run); break;
      case 's': out += Digits(t.second, run); break;
      case 't': out += t.hour < 12 ? "AM" : "PM"; break;
      default: out.append(p, run); break;
    }
    p += run;
  }
  return out;
}

// The locale's own forms, with a two-digit year made four digits.
std::string WithLocaleForms(const struct tm& parts, bool hasDate, bool hasTime,
                            const std::string& name) {
  locale_t locale =
      newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) {
    locale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  }
  std::string date = nl_langinfo_l(D_FMT, locale);
  for (std::size_t at = date.find("%y"); at != std::string::npos;
       at = date.find("%y", at)) {
    date[at + 1] = 'Y';
  }
  const std::string format = hasDate && hasTime ? date + " %X"
                             : hasDate          ? date
                                                : std::string("%X");
  char buffer[128];
  const size_t length =
      strftime_l(buffer, sizeof buffer, format.c_str(), &parts, locale);
  freelocale(locale);
  return std::string(buffer, length);
}

}  // namespace

std::string RenderInLocaleNamed(const OleDateTime& value,
                                const std::string& localeName) {
  CivilTime t;
  if (!ToCivilTime(value, &t)) return std::string();
  // Whether the value has a date and a time is told after the rounding:
  // 23:59:59.7 on day 0 is the next day's midnight, a date alone.
  const bool hasDate = !IsOnDayZero(t);
  const bool hasTime = t.hour != 0 || t.minute != 0 || t.second != 0;
  const std::string wanted = LanguageAndTerritory(localeName);
  for (const WindowsForms& forms : kWindowsForms) {
    if (wanted != forms.locale) continue;
    if (!hasTime) return Picture(forms.date, t);
    if (!hasDate) return Picture(forms.time, t);
    return Picture(forms.date, t) + " " + Picture(forms.time, t);
  }
  struct tm parts = {};
  parts.tm_year = t.year - 1900;
  parts.tm_mon = t.month - 1;
  parts.tm_mday = t.day;
  parts.tm_hour = t.hour;
  parts.tm_min = t.minute;
  parts.tm_sec = t.second;
  return WithLocaleForms(parts, hasDate, hasTime, localeName);
}

std::string RenderInUserLocale(const OleDateTime& value) {
  return RenderInLocaleNamed(value, UserLocaleName());
}

}  // namespace stats
