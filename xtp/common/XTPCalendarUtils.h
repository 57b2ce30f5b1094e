// Date arithmetic, locale texts and time zones shared by the date picker
// and the calendar. Dates are COleDateTime values; comparisons tolerate
// half a second, as dates built from fields round to the second.
#pragma once

#include <windows.h>

#include <cstddef>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/OleDateTime.h"
#include "xtp/common/XTPCalendarTimeProvider.h"

#ifdef GetCurrentTime
#undef GetCurrentTime
#endif
#ifdef GetDateFormat
#undef GetDateFormat
#endif
#ifdef LoadString
#undef LoadString
#endif

// The registered "XTP_WM_TIMEZONECHANGED" message, registered at load.
extern const UINT XTP_WM_TIMEZONECHANGED;

class CXTPCalendarUtils {
 public:
  // --- Date arithmetic ---
  // The 1st of the month `nMonths` away, 0:00; FALSE for an invalid date.
  static BOOL ShiftDate_Month(COleDateTime& dt, int nMonths);
  static int GetDaysInMonth(const COleDateTime& dt);
  // Days above the month's length are cut to it; 0:00.
  static BOOL SetMonthDay(COleDateTime& dt, int nDay);
  // nWhich 1-4 counts from the 1st, 5 takes the last match; nWeekDayMask
  // bit 0 Sunday to bit 6 Saturday.
  static BOOL FindDayOfWeekInMonth(COleDateTime& dt, int nWhich, int nWeekDayMask);
  static int GetWeekOfYear(const COleDateTime& dt);
  static BOOL IsZeroTime(const COleDateTime& dt);
  static BOOL IsEqual(const COleDateTime& dt1, const COleDateTime& dt2, BOOL bOneSecond = FALSE);
  static COleDateTime ResetTime(const COleDateTime& dt);
  // The day of dtDate at the time of day of dtTime (each to the nearest half
  // second); valid.
  static COleDateTime MakeDateTime(const COleDateTime& dtDate, const COleDateTime& dtTime);
  // Invalid beyond +-3,615,897 days.
  static COleDateTimeSpan MinutesToSpan(int nMinutes);
  // The distance from the midnight that starts dt's own date, to the
  // nearest second.
  static COleDateTimeSpan GetTimeOfDay(const COleDateTime& dt);
  // Half a second away from zero, then whole minutes; saturated to 32 bits.
  static int GetTotalMinutes(const COleDateTimeSpan& spPeriod);
  // 23:59:59 of dt's date, the date taken to the half second.
  static COleDateTime GetEndOfDay(const COleDateTime& dt);
  // The days of the week (bits 0 to 6) a mask holds.
  static int GetDayOfWeekCount(int nDayOfWeekMask);
  // Half a second away from zero, then truncated; saturated to 32 bits.
  static int GetTotalSeconds(const COleDateTimeSpan& spPeriod);
  // An all-day period runs from its start day to one second before the day
  // after its end day (midnight D to midnight D+1: 2879 minutes). Rounded
  // and saturated as GetTotalSeconds.
  static int GetDurationMinutes(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                                BOOL bAllDayEvent);
  // The last calendar day a period covers, as GetEventLastDay.
  static COleDateTime GetPeriodLastDay(const COleDateTime& dtStart, const COleDateTime& dtEnd) {
    return GetEventLastDay(dtStart, dtEnd);
  }
  // The calendar days a period covers (at least 1 for an ordered period).
  static int GetPeriodDays(const COleDateTime& dtStart, const COleDateTime& dtEnd);
  // The first day (1 = Sunday to 7) of the week holding dt's day, 0:00.
  static COleDateTime GetWeekStartDate(int nFirstDayOfWeek, const COleDateTime& dt);
  // nFirstDayOfWeek 1 = Sunday to 7 = Saturday.
  static COleDateTime MoveToWeekStart(const COleDateTime& dt, int nFirstDayOfWeek);

  // The last day an event covers: an end at midnight after the start day
  // belongs to the day before. The zero date without an event. Works on any
  // event class with GetStartTime and GetEndTime.
  template <class TEvent>
  static COleDateTime GetEventLastDay(const TEvent* pEvent) {
    if (!pEvent) return COleDateTime(0.0);
    return GetEventLastDay(pEvent->GetStartTime(), pEvent->GetEndTime());
  }
  static COleDateTime GetEventLastDay(std::nullptr_t) { return COleDateTime(0.0); }
  static COleDateTime GetEventLastDay(const COleDateTime& dtStart, const COleDateTime& dtEnd);

  // --- Locale ---
  // The resource language when the resource-locale flag is set, else
  // LOCALE_USER_DEFAULT.
  static LCID GetActiveLCID();
  static BOOL IsUseResourceFileLocale() { return s_bUseResourceFileLocale; }
  static int GetLocaleLong(LCTYPE lcType);
  static CString GetLocaleString(LCTYPE lcType, int nMaxLength);
  static CString GetDateFormat(const SYSTEMTIME& st, LPCTSTR pcszFormat);
  // Years Windows rejects are formatted as the year + 2000 and put back.
  static CString FormatTime(const SYSTEMTIME& st, LPCTSTR pcszFormat);
  static CString FormatTime(const COleDateTime& dt, LPCTSTR pcszFormat);
  static CString FormatTime(int nHour, int nMinutes, LPCTSTR pcszFormat);
  static CString FormatDate(const COleDateTime& dt, LPCTSTR pcszFormat);
  static CString GetTimeFormatPicture();
  // The calendar's name for the same picture.
  static CString GetShortTimeFormat() { return GetTimeFormatPicture(); }
  // Minutes since midnight, -1 when the text holds no time.
  static int ParseTimeString(LPCTSTR pcszTime);
  static CString RemoveFormatPart(CString strFormat, TCHAR chFormat);
  static CString RemoveFormatToken(CString strFormat, LPCTSTR pcszToken);
  static void RemoveFormatRange(CString& rstrFormat, int nStart, int nCount);

  // --- Time and time zones ---
  // The installed provider's time, else the machine's.
  static COleDateTime GetCurrentTime();
  // Null: none (the machine's clock).
  static void SetTimeProvider(ITimeProvider* pProvider) { s_pTimeProvider = pProvider; }
  static ITimeProvider* GetTimeProvider() { return s_pTimeProvider; }
  static BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* pTZI,
                                              const SYSTEMTIME* pUTC, SYSTEMTIME* pLocal);
  static BOOL IsDaylightTime(const TIME_ZONE_INFORMATION& tzi, const COleDateTime& dt);
  static BOOL IsWin9x();

  // --- Other ---
  // The font with the greatest height (measured in pDC when given); ties
  // keep the earlier one.
  static CFont* GetMaxHeightFont(CArray<CFont*, CFont*>& arFonts, CDC* pDC = nullptr,
                                 int* pnHeight = nullptr);
  static CString LoadString(UINT nID);

  static const double kHalfSecond;
  static const double kOneSecond;

 protected:
  static BOOL s_bUseResourceFileLocale;
  static ITimeProvider* s_pTimeProvider;
};
