// The texts in which the Calendar control exchanges an appointment's values
// with the host: date-times as host day numbers, busy status and importance
// as words, flags as "1" or "0", label colours as colour specifications.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/core/OleDateTime.h"

namespace zel::calendar {

// Days since 31 December 1967 with the time as the fraction, read from the
// start of the text (no number reads as 0, a negative one as 0), rounded to
// the second as the host's date-time value rounds it. An empty or null
// text, or a number past the range of COleDateTime, gives an invalid
// date-time.
COleDateTime DateTimeFromText(LPCWSTR lpszText);
// "%f" of the same day number; empty for an invalid date-time.
CString DateTimeToText(const COleDateTime& dt);

// First letter after white space, in any case: F 0, T 1, B 2, O 3; else -1.
int BusyStatusFromText(LPCWSTR lpszText);
// "Free", "Tentative", "Busy", "Out of Office"; "Unknown" for other values.
CString BusyStatusToText(int nStatus);
// L 0, N 1, H 2; else -1.
int ImportanceFromText(LPCWSTR lpszText);
// "Low", "Normal", "High"; "Unknown" for other values.
CString ImportanceToText(int nImportance);

// A decimal integer from the start of the text, nonzero being TRUE.
BOOL FlagFromText(LPCWSTR lpszText);

// A colour specification resolved to its colour.
COLORREF ColorFromText(LPCWSTR lpszText);

}  // namespace zel::calendar
