// The DatePicker control's readings of the host's texts: internal dates
// (days counted from 31 December 1967), "M/YYYY" months and the day texts of
// the day styles (a day, or a range "first-last").
#pragma once

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "mfc/core/OleDateTime.h"

namespace zel::datepicker {

// The longest range one day text may name: about 30 years. A longer one
// names no days, so that one text cannot make millions of styles.
inline constexpr long kMaxRangeDays = 11000;

// Leading digits with an optional sign, 0 without any; clamped to the
// range of dates.
COleDateTime DateFromInternal(LPCWSTR lpszText);
COleDateTime DateFromInternalNumber(long nDays);
// Empty for a date that is not valid.
CString InternalFromDate(const COleDateTime& dt);
// The whole-day part of the date's value: the day styles' key.
long DayKey(const COleDateTime& dt);
// "M/YYYY".
CString MonthText(const COleDateTime& dt);
// The days a day text names, ascending; none for a reversed or too long range.
std::vector<COleDateTime> DaysOfText(const CString& strDays);
// Fields of a text split at a delimiter, optionally trimmed.
std::vector<CString> SplitText(const CString& strText, WCHAR chDelimiter, bool bTrim);
// Leading digits with an optional sign, 0 without any; clamped to +-1e9.
long ReadNumber(LPCWSTR lpszText);

}  // namespace zel::datepicker
