// Whole days as integers, for the recurrence walks: day 0 is 30 December
// 1899, and a midnight's OLE date is exactly its day number (also before
// 1899), so adding days to midnights is integer arithmetic.
#pragma once

#include <windows.h>

#include <math.h>

#include "mfc/core/OleDateTime.h"
#include "mfc/core/Rounding.h"

namespace xtp_calendar_days {

// The OLE range of valid dates: 1 January 100 to 31 December 9999.
constexpr long kFirstDay = -657434;
constexpr long kLastDay = 2958465;
constexpr double kHalfSecond = 0.5 / 86400.0;

inline bool IsValidDay(long nDay) { return nDay >= kFirstDay && nDay <= kLastDay; }

// The day of a date-time: half a second away from zero, truncated.
inline long DayOf(const COleDateTime& dt) {
  const double d = dt.m_dt >= 0 ? dt.m_dt + kHalfSecond : dt.m_dt - kHalfSecond;
  return zel::mfc::TruncToLong(d);
}

// The day of a valid date-time, held to one day beyond either end of the
// valid dates so that callers can cut or refuse it; false for a value that
// is not valid or not a number.
inline bool CalendarDayOf(const COleDateTime& dt, long& rnDay) {
  if (dt.GetStatus() != COleDateTime::valid || dt.m_dt != dt.m_dt) return false;
  if (dt.m_dt < kFirstDay - 1.0) {
    rnDay = kFirstDay - 1;
  } else if (dt.m_dt > kLastDay + 1.0) {
    rnDay = kLastDay + 1;
  } else {
    rnDay = DayOf(dt);
  }
  return true;
}

inline COleDateTime DateOfDay(long nDay) { return COleDateTime(static_cast<double>(nDay)); }

// 1 Sunday to 7 Saturday; day 0 was a Saturday.
inline int DayOfWeek(long nDay) { return static_cast<int>(((nDay + 6) % 7 + 7) % 7) + 1; }

inline bool IsLeapYear(int nYear) {
  return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
}

inline int DaysInMonth(int nYear, int nMonth) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return nMonth == 2 && IsLeapYear(nYear) ? 29 : kDays[nMonth - 1];
}

// Proleptic Gregorian calendar, as OLE dates count.
inline long DayFromCivil(int nYear, int nMonth, int nDay) {
  const int y = nYear - (nMonth <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (nMonth + (nMonth > 2 ? -3 : 9)) + 2) / 5 + nDay - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 days from 0000-03-01 to 1970-01-01, 25569 from 1899-12-30 to it.
  return static_cast<long>(era) * 146097 + doe - 719468 + 25569;
}

inline void CivilFromDay(long nDay, int& rnYear, int& rnMonth, int& rnDay) {
  const long z = nDay - 25569 + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  rnDay = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  rnMonth = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  rnYear = static_cast<int>(yoe + era * 400 + (rnMonth <= 2 ? 1 : 0));
}

// Months as year * 12 + month - 1.
inline long MonthIndex(int nYear, int nMonth) { return static_cast<long>(nYear) * 12 + nMonth - 1; }

// Day nDay (cut to the month's length) of a month index; false for a day
// below 1 (as setting such a day of the month fails) and outside the valid
// years.
inline bool DayOfMonthIndex(long nMonthIndex, int nDay, long& rnResult) {
  const int nYear = static_cast<int>(nMonthIndex / 12);
  const int nMonth = static_cast<int>(nMonthIndex % 12) + 1;
  if (nDay < 1 || nMonthIndex < 0 || nYear < 100 || nYear > 9999) return false;
  const int nLength = DaysInMonth(nYear, nMonth);
  rnResult = DayFromCivil(nYear, nMonth, nDay > nLength ? nLength : nDay);
  return true;
}

// The n-th day of the month whose day-of-week bit (bit 0 Sunday) is in the
// mask, n = 5 the last such day; false when the month has none.
inline bool NthWeekdayOfMonth(long nMonthIndex, int nWhich, int nMask, long& rnResult) {
  long nFirst = 0;
  if (!DayOfMonthIndex(nMonthIndex, 1, nFirst)) return false;
  int nYear = 0, nMonth = 0, nDummy = 0;
  CivilFromDay(nFirst, nYear, nMonth, nDummy);
  const int nLength = DaysInMonth(nYear, nMonth);
  if (nWhich == 5) {
    for (long d = nFirst + nLength - 1; d >= nFirst; --d) {
      if (nMask & (1 << (DayOfWeek(d) - 1))) {
        rnResult = d;
        return true;
      }
    }
    return false;
  }
  int nCount = 0;
  for (long d = nFirst; d < nFirst + nLength; ++d) {
    if ((nMask & (1 << (DayOfWeek(d) - 1))) && ++nCount == nWhich) {
      rnResult = d;
      return true;
    }
  }
  return false;
}

}  // namespace xtp_calendar_days
