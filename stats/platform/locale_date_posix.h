#ifndef STATS_PLATFORM_LOCALE_DATE_POSIX_H_
#define STATS_PLATFORM_LOCALE_DATE_POSIX_H_

#include <string>

#include "common/ole_date.h"

namespace stats {

// Renders a date-time value as Windows' VarBstrFromDate does with no flags
// in the user's locale (LC_ALL, else LC_TIME, else LANG): the short date,
// then the time; a value without a time of day gives the date alone, one
// on day 0 the time alone. The empty text when it cannot be rendered.
//
// The C and POSIX locales, and those whose date form has no four-digit
// year, render as the Windows short date of that locale would (C and
// English: 12/6/2026 9:05:00 AM), so the plug-in's heading reads the same
// natively as under Windows.
std::string RenderInUserLocale(const OleDateTime& value);

// The same for a locale named like "en_US.UTF-8".
std::string RenderInLocaleNamed(const OleDateTime& value,
                                const std::string& localeName);

}  // namespace stats

#endif  // STATS_PLATFORM_LOCALE_DATE_POSIX_H_
