// The value texts of the Calendar control's lists and properties.
#include "controls/calendar/lists/ZELCalendarTextForms.h"

#include <wchar.h>
#include <wctype.h>

#include "core/graphics/ColorString.h"
#include "core/values/ZELDataDateTime.h"

namespace zel::calendar {

namespace {

constexpr __int64 kMsPerDay = 86400000;
constexpr __int64 kSecondsPerDay = 86400;
// 31 December 1967 as a COleDateTime day number, and the last day the
// COleDateTime range holds (31 December 9999) as a host day number.
constexpr double kOleDayOfHostDay0 = 24837;
constexpr __int64 kLastHostDay = 2958465 - 24837;

// The milliseconds of a day number written as the host writes one
// (blanks, digits, a point and up to 11 decimals, then no more of a
// number), truncated to the millisecond; FALSE for any other text. The
// exact decimal is used: the run time's reading costs as much as all the
// rest of a record.
BOOL PlainDayNumberMs(LPCWSTR p, __int64& nMs) {
  while (iswspace(*p)) ++p;
  __int64 nDays = 0;
  int nDigits = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p, ++nDigits) {
    if (nDigits == 9) return FALSE;
    nDays = nDays * 10 + (*p - L'0');
  }
  __int64 nFraction = 0, nScale = 1;
  if (*p == L'.') {
    for (++p; *p >= L'0' && *p <= L'9'; ++p) {
      if (nScale == 100000000000) return FALSE;
      nFraction = nFraction * 10 + (*p - L'0');
      nScale *= 10;
      ++nDigits;
    }
  }
  if (nDigits == 0) return FALSE;
  // What would make it another number: an exponent, a hexadecimal form.
  if (wcschr(L"eEdDxXpP", *p) && *p) return FALSE;
  nMs = nDays * kMsPerDay + nFraction * kMsPerDay / nScale;
  return TRUE;
}

// The upper-cased first letter after leading white space; 0 when none.
WCHAR FirstLetter(LPCWSTR lpszText) {
  if (!lpszText) return 0;
  while (*lpszText && iswspace(*lpszText)) ++lpszText;
  return static_cast<WCHAR>(towupper(*lpszText));
}

}  // namespace

COleDateTime DateTimeFromText(LPCWSTR lpszText) {
  COleDateTime dt;
  dt.SetStatus(COleDateTime::invalid);
  if (!lpszText || !*lpszText) return dt;
  __int64 nMs = 0;
  if (!PlainDayNumberMs(lpszText, nMs)) {
    // Signs, exponents and the rest: the run time reads the number and the
    // host's date-time value rounds it.
    CZELDataDateTime value;
    value.SetInternalNumber(wcstod(lpszText, nullptr));
    return value.GetOleDateTime();
  }
  const __int64 nSeconds = (nMs + 500) / 1000;
  const __int64 nDays = nSeconds / kSecondsPerDay;
  if (nDays > kLastHostDay) return dt;
  return COleDateTime(kOleDayOfHostDay0 + static_cast<double>(nDays) +
                      static_cast<double>(nSeconds - nDays * kSecondsPerDay) / kSecondsPerDay);
}

CString DateTimeToText(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return CString();
  return CZELDataDateTime(dt).GetInternal();
}

int BusyStatusFromText(LPCWSTR lpszText) {
  switch (FirstLetter(lpszText)) {
    case L'F': return 0;
    case L'T': return 1;
    case L'B': return 2;
    case L'O': return 3;
    default: return -1;
  }
}

CString BusyStatusToText(int nStatus) {
  switch (nStatus) {
    case 0: return L"Free";
    case 1: return L"Tentative";
    case 2: return L"Busy";
    case 3: return L"Out of Office";
    default: return L"Unknown";
  }
}

int ImportanceFromText(LPCWSTR lpszText) {
  switch (FirstLetter(lpszText)) {
    case L'L': return 0;
    case L'N': return 1;
    case L'H': return 2;
    default: return -1;
  }
}

CString ImportanceToText(int nImportance) {
  switch (nImportance) {
    case 0: return L"Low";
    case 1: return L"Normal";
    case 2: return L"High";
    default: return L"Unknown";
  }
}

BOOL FlagFromText(LPCWSTR lpszText) { return lpszText && _wtoi(lpszText) != 0; }

COLORREF ColorFromText(LPCWSTR lpszText) {
  CColorString color(lpszText ? lpszText : L"");
  return color.GetColor();
}

}  // namespace zel::calendar
