/*
 * Converts between the host's day numbers and OLE dates, and expands day texts into lists of
 * dates. Texts pass through ReadNumber, then the shift and clamp in DateFromInternalNumber.
 */
#include "controls/datepicker/ZELDatePickerDayText.h"

#include "core/values/ZELDataDate.h"

namespace zel::datepicker {

namespace {
// The day number of 31 December 1967 in the dates' own count (day 0 is
// 30 December 1899).
constexpr long kDay1967 = 24837;
// The first and last days a COleDateTime holds in the same count: dates
// read before 1 January 100 become that day.
constexpr long kFirstDay = -657434;
constexpr long kLastDay = 2958465;
}  // namespace

long ReadNumber(LPCWSTR lpszText) {
  if (!lpszText) return 0;
  const wchar_t* p = lpszText;
  bool bNegative = false;
  if (*p == L'-' || *p == L'+') bNegative = *p++ == L'-';
  long long n = 0;
  while (*p >= L'0' && *p <= L'9') {
    // Once n reaches 1e9, further digits are skipped, not added. The largest step, 999999999 to
    // 9999999999, still fits a long long and is cut to 1e9 below.
    if (n < 1000000000) n = n * 10 + (*p - L'0');
    ++p;
  }
  if (n > 1000000000) n = 1000000000;
  return static_cast<long>(bNegative ? -n : n);
}

COleDateTime DateFromInternalNumber(long nDays) {
  // 1 gives 24838, which is 1 January 1968. ReadNumber's limit keeps this sum within a 32-bit
  // long.
  long n = kDay1967 + nDays;
  if (n < kFirstDay) n = kFirstDay;
  if (n > kLastDay) n = kLastDay;
  return COleDateTime(static_cast<DATE>(n));
}

COleDateTime DateFromInternal(LPCWSTR lpszText) { return DateFromInternalNumber(ReadNumber(lpszText)); }

CString InternalFromDate(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return CString();
  return CZELDataDate(dt).GetInternal();
}

// The cast drops the time: 24838.75 gives 24838. It also suits dates before day 0, where -1.25 is
// 06:00 on day -1.
long DayKey(const COleDateTime& dt) { return static_cast<long>(static_cast<DATE>(dt)); }

CString MonthText(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return CString();
  return CZELDataDate(dt).Format(L"M/YYYY");
}

std::vector<CString> SplitText(const CString& strText, WCHAR chDelimiter, bool bTrim) {
  std::vector<CString> fields;
  int nStart = 0;
  for (;;) {
    const int nEnd = strText.Find(chDelimiter, nStart);
    CString field = strText.Mid(nStart, (nEnd < 0 ? strText.GetLength() : nEnd) - nStart);
    if (bTrim) field.Trim();
    // Runs at least once, so even an empty text yields one field and parts[0] exists in
    // DaysOfText.
    fields.push_back(field);
    if (nEnd < 0) break;
    nStart = nEnd + 1;
  }
  return fields;
}

std::vector<COleDateTime> DaysOfText(const CString& strDays) {
  std::vector<COleDateTime> days;
  const std::vector<CString> parts = SplitText(strDays, L'-', true);
  if (parts.size() == 1) {
    days.push_back(DateFromInternal(parts[0]));
    return days;
  }
  const long nFirst = DayKey(DateFromInternal(parts[0]));
  const long nLast = DayKey(DateFromInternal(parts[1]));
  // Both ends count: 0-10999 names 11000 days and passes, 0-11000 names none.
  if (nFirst > nLast || nLast - nFirst >= kMaxRangeDays) return days;
  for (long n = nFirst; n <= nLast; ++n) days.push_back(COleDateTime(static_cast<DATE>(n)));
  return days;
}

}  // namespace zel::datepicker
