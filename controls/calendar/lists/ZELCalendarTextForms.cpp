// The value texts of the Calendar control's lists and properties.
#include "controls/calendar/lists/ZELCalendarTextForms.h"

#include <wchar.h>
#include <wctype.h>

#include "core/graphics/ColorString.h"
#include "core/values/ZELDataDateTime.h"

namespace zel::calendar {

namespace {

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
  CZELDataDateTime value;
  // The value clamps what lies past its own range; COleDateTime's narrower
  // range then makes the result invalid.
  value.SetInternalNumber(wcstod(lpszText, nullptr));
  return value.GetOleDateTime();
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
