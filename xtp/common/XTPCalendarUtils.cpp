/*
 * Works on COleDateTime values as raw day counts for date arithmetic, then builds locale texts,
 * format pictures and time-zone checks on top. Most day calculations go through ResetTime, which
 * rounds to midnight with half a second of tolerance, and differences use a linear form of the
 * date because OLE dates before 1899 do not run in order within a day. Formatting takes its locale
 * from GetActiveLCID and works around years that Windows refuses. The installed time provider and
 * the resource-locale flag are process-wide statics read without locking.
 */
#include "xtp/common/XTPCalendarUtils.h"

#include <math.h>

#include <algorithm>
#include <vector>

#include "mfc/core/Rounding.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPSystemDateFormat.h"

// Windows hands the same number to every process that registers this string. The value exists only
// at run time, so it cannot be a case label.
const UINT XTP_WM_TIMEZONECHANGED = ::RegisterWindowMessageW(L"XTP_WM_TIMEZONECHANGED");

// Fractions of a day, the unit of COleDateTime::m_dt.
const double CXTPCalendarUtils::kHalfSecond = 0.5 / 86400.0;
const double CXTPCalendarUtils::kOneSecond = 1.0 / 86400.0;
BOOL CXTPCalendarUtils::s_bUseResourceFileLocale = FALSE;
// Borrowed, not owned: nothing here deletes it, so a provider has to stay alive until it is
// replaced or set to null.
ITimeProvider* CXTPCalendarUtils::s_pTimeProvider = nullptr;

namespace {

// OLE dates before 1899 keep a positive time of day after a negative day:
// the linear value makes differences of such dates right.
double CalendarLinearTime(double dt) {
  // From 0 on the OLE value is already linear. Below it, -1.25 means 6:00 on day -1: ceil gives
  // -1, the fraction 0.25 is added, and the result is -0.75.
  if (dt >= 0) return dt;
  const double day = ceil(dt);
  return day + (day - dt);
}

// Used before truncation, so that a value a rounding error short of a whole number still reaches
// it, whichever its sign.
double CalendarAwayFromZero(double value, double amount) {
  return value >= 0 ? value + amount : value - amount;
}

}  // namespace

BOOL CXTPCalendarUtils::ShiftDate_Month(COleDateTime& dt, int nMonths) {
  if (dt.GetStatus() != COleDateTime::valid) return FALSE;
  // Division and remainder both keep the sign of nMonths, so nMonth lands between -10 and 23 and a
  // single correction below is enough. March 2024 with -5 gives month -2 of 2024, which becomes
  // October 2023.
  int nYear = dt.GetYear() + nMonths / 12;
  int nMonth = dt.GetMonth() + nMonths % 12;
  if (nMonth > 12) {
    ++nYear;
    nMonth -= 12;
  } else if (nMonth < 1) {
    --nYear;
    nMonth += 12;
  }
  // Day 1 exists in every month, so the shift cannot fail over a 31st. dt is overwritten even when
  // the year falls out of range and FALSE is returned.
  dt.SetDate(nYear, nMonth, 1);
  return dt.GetStatus() == COleDateTime::valid;
}

int CXTPCalendarUtils::GetDaysInMonth(const COleDateTime& dt) {
  // 0 stands for "no length", so callers can tell it from a real month.
  if (dt.GetStatus() != COleDateTime::valid) return 0;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int nMonth = dt.GetMonth();
  if (nMonth < 1 || nMonth > 12) return 0;
  if (nMonth == 2) {
    const int y = dt.GetYear();
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    const bool bLeap = (y % 4 == 0) && !(y % 100 == 0 && y % 400 != 0);
    return bLeap ? 29 : 28;
  }
  return kDays[nMonth - 1];
}

BOOL CXTPCalendarUtils::SetMonthDay(COleDateTime& dt, int nDay) {
  // Every month has 28 days, so only larger values need the month's length: 31 becomes 30 in April
  // and 28 in February 2023.
  if (nDay > 28) {
    if (dt.GetStatus() != COleDateTime::valid) return FALSE;
    nDay = (std::min)(nDay, GetDaysInMonth(dt));
  }
  dt.SetDate(dt.GetYear(), dt.GetMonth(), nDay);
  return dt.GetStatus() == COleDateTime::valid;
}

BOOL CXTPCalendarUtils::FindDayOfWeekInMonth(COleDateTime& dt, int nWhich, int nWeekDayMask) {
  // The last match is found by walking back from the month's end. The count then starts at 4, so
  // the first hit makes it 5 and equals nWhich.
  const bool bLast = nWhich == 5;
  COleDateTime d = dt;
  if (!SetMonthDay(d, bLast ? 31 : 1)) return FALSE;
  int nCount = bLast ? 4 : 0;
  const COleDateTimeSpan spStep(bLast ? -1.0 : 1.0);
  // Within the month: a count past its days (a "which" above 5, or many
  // days of a mask) finds nothing rather than a day of the next month.
  const int nMonth = d.GetMonth();
  for (int i = 0; i < 31 && d.GetStatus() == COleDateTime::valid && d.GetMonth() == nMonth; ++i) {
    const int nWeekDay = d.GetDayOfWeek();
    // GetDayOfWeek runs from 1 for Sunday, hence the shift by one: Saturday, 7, tests bit 6.
    if (nWeekDay >= 1 && (nWeekDayMask & (1 << (nWeekDay - 1)))) {
      if (++nCount == nWhich) {
        // dt changes only on a match; after FALSE the caller still has its old date.
        dt = d;
        return TRUE;
      }
    }
    d += spStep;
  }
  return FALSE;
}

COleDateTime CXTPCalendarUtils::ResetTime(const COleDateTime& dt) {
  // 45000.999999 is less than a tenth of a second before midnight and becomes 45001, not 45000.
  COleDateTime r(zel::mfc::TruncDouble(CalendarAwayFromZero(dt.m_dt, kHalfSecond)));
  return r;
}

COleDateTime CXTPCalendarUtils::MakeDateTime(const COleDateTime& dtDate,
                                             const COleDateTime& dtTime) {
  const double dDay = ResetTime(dtDate).m_dt;
  // The time of day counts forward from its day, also before 1899.
  double dTimeOfDay = CalendarLinearTime(dtTime.m_dt) - CalendarLinearTime(ResetTime(dtTime).m_dt);
  // A time within half a second before midnight is rounded by ResetTime to the next day, which
  // makes the difference negative. It then counts as 0:00 of dtDate.
  if (dTimeOfDay < 0) dTimeOfDay = 0;
  // Before 1899 the OLE form puts the time of day after a negative day.
  COleDateTime dtResult(dDay >= 0 ? dDay + dTimeOfDay : dDay - dTimeOfDay);
  dtResult.SetStatus(COleDateTime::valid);
  return dtResult;
}

COleDateTimeSpan CXTPCalendarUtils::MinutesToSpan(int nMinutes) {
  // The span's own range check makes a result beyond +-3,615,897 days
  // invalid.
  return COleDateTimeSpan(static_cast<double>(nMinutes) / 1440.0);
}

namespace {

// Days times dUnitsPerDay, half a second away from zero, truncated and
// saturated to the 32-bit range. Date differences carry a few ulps of
// error: a value meant as n.5 s still counts as such.
int SaturatedUnits(double dDays, double dUnitsPerDay) {
  // The half second is added in days, before scaling, so it means the same for either unit: 59.5 s
  // make one minute, 59 s make none.
  double dUnits = CalendarAwayFromZero(dDays, CXTPCalendarUtils::kHalfSecond) * dUnitsPerDay;
  dUnits = CalendarAwayFromZero(dUnits, 1e-9);
  // Written as negated comparisons so that NaN, which fails every comparison, enters the branch
  // and yields 0 instead of reaching the integer conversion.
  if (!(dUnits < 2147483647.0)) return dUnits != dUnits ? 0 : 2147483647;
  if (!(dUnits > -2147483648.0)) return static_cast<int>(-2147483647 - 1);
  return static_cast<int>(zel::mfc::TruncToLong(dUnits));
}

}  // namespace

int CXTPCalendarUtils::GetTotalSeconds(const COleDateTimeSpan& spPeriod) {
  return SaturatedUnits(static_cast<double>(spPeriod), 86400.0);
}

int CXTPCalendarUtils::GetTotalMinutes(const COleDateTimeSpan& spPeriod) {
  return SaturatedUnits(static_cast<double>(spPeriod), 1440.0);
}

COleDateTimeSpan CXTPCalendarUtils::GetTimeOfDay(const COleDateTime& dt) {
  // Plain truncation, not ResetTime: 23:59:59.9 stays on its own day and rounds to 86400 seconds,
  // a span of one full day rather than zero.
  const double dDay = zel::mfc::TruncDouble(dt.m_dt);
  // Before 1899 the fraction counts forward from its day all the same.
  const double dDays = CalendarLinearTime(dt.m_dt) - CalendarLinearTime(dDay);
  const double dSeconds = floor(dDays * 86400.0 + 0.5);
  return COleDateTimeSpan(dSeconds / 86400.0);
}

COleDateTime CXTPCalendarUtils::GetEndOfDay(const COleDateTime& dt) {
  COleDateTime dtEnd = ResetTime(dt) + COleDateTimeSpan(1, 0, 0, 0) - COleDateTimeSpan(0, 0, 0, 1);
  dtEnd.SetStatus(COleDateTime::valid);
  return dtEnd;
}

int CXTPCalendarUtils::GetDayOfWeekCount(int nDayOfWeekMask) {
  int nCount = 0;
  // Bits above 6 are ignored.
  for (int i = 0; i < 7; ++i) nCount += (nDayOfWeekMask >> i) & 1;
  return nCount;
}

int CXTPCalendarUtils::GetDurationMinutes(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                                          BOOL bAllDayEvent) {
  COleDateTimeSpan spDuration;
  if (!bAllDayEvent) {
    spDuration = dtEnd - dtStart;
  } else {
    const COleDateTime dtDayStart = ResetTime(dtStart);
    // One second short of the next midnight, so an all-day event on a single day lasts 1439
    // minutes, not 1440.
    const COleDateTime dtDayEnd = ResetTime(dtEnd) + COleDateTimeSpan(1.0 - kOneSecond);
    spDuration = dtDayEnd - dtDayStart;
  }
  return SaturatedUnits(static_cast<double>(spDuration), 24.0 * 60.0);
}

int CXTPCalendarUtils::GetPeriodDays(const COleDateTime& dtStart, const COleDateTime& dtEnd) {
  const COleDateTime dtStartDay = ResetTime(dtStart);
  const COleDateTime dtLastDay = GetPeriodLastDay(dtStart, dtEnd);
  const double dDays = static_cast<double>(dtLastDay - dtStartDay);
  // Both ends are midnights, and the half second keeps a difference of 1.9999999 from being cut to
  // 1. From 1 May 10:00 to 3 May 0:00 the last day is 2 May, so the result is 2.
  return static_cast<int>(zel::mfc::TruncToLong(CalendarAwayFromZero(dDays, kHalfSecond))) + 1;
}

COleDateTime CXTPCalendarUtils::GetWeekStartDate(int nFirstDayOfWeek, const COleDateTime& dt) {
  const COleDateTime dtDay = ResetTime(dt);
  const int nDayOfWeek = dtDay.GetDayOfWeek();  // -1 for a date out of range
  // Adding 7 keeps the difference from going negative for weekdays 1 to 7: a Sunday (1) in a week
  // starting on Monday (2) goes back 6 days.
  const int nShift = (nDayOfWeek - nFirstDayOfWeek + 7) % 7;
  COleDateTime dtStart = dtDay - COleDateTimeSpan(static_cast<double>(nShift));
  dtStart.SetStatus(COleDateTime::valid);
  return dtStart;
}

COleDateTime CXTPCalendarUtils::MoveToWeekStart(const COleDateTime& dt, int nFirstDayOfWeek) {
  // The weekday is read half a second on, so that a value a hair before
  // midnight counts as the next day; the time itself is kept.
  const COleDateTime d(CalendarAwayFromZero(dt.m_dt, kHalfSecond));
  // The second modulo brings a negative remainder into 0 to 6, so the move is never forward.
  const int nShift = ((d.GetDayOfWeek() - nFirstDayOfWeek) % 7 + 7) % 7;
  return dt - COleDateTimeSpan(static_cast<double>(nShift));
}

int CXTPCalendarUtils::GetWeekOfYear(const COleDateTime& dt) {
  const COleDateTime dtJan1(dt.GetYear(), 1, 1, 0, 0, 0);
  // Weeks start on Sunday and week 1 is the one holding 1 January, even if it begins in the old
  // year. For 2024 counting starts at 31 December 2023, so 7 January is in week 2 and 31 December
  // in week 53.
  const COleDateTime dtStart = MoveToWeekStart(dtJan1, 1);
  const double dDays = CalendarLinearTime(dt.m_dt) - CalendarLinearTime(dtStart.m_dt);
  const long nDays = zel::mfc::TruncToLong(CalendarAwayFromZero(dDays, kHalfSecond));
  return 1 + static_cast<int>(nDays / 7);
}

COleDateTime CXTPCalendarUtils::GetEventLastDay(const COleDateTime& dtStart,
                                                const COleDateTime& dtEnd) {
  COleDateTime dtLast = ResetTime(dtEnd);
  // The comparison with the start day keeps an event that starts and ends at the same midnight on
  // its own day, instead of ending before it began.
  if (IsZeroTime(dtEnd) && dtLast > ResetTime(dtStart)) dtLast -= COleDateTimeSpan(1.0);
  return dtLast;
}

BOOL CXTPCalendarUtils::IsZeroTime(const COleDateTime& dt) {
  const double dFraction = fabs(dt.m_dt - zel::mfc::TruncDouble(dt.m_dt));
  // The second test catches values just short of midnight, whose fraction is close to 1.
  return dFraction <= kHalfSecond || dFraction >= 1.0 - kHalfSecond;
}

BOOL CXTPCalendarUtils::IsEqual(const COleDateTime& dt1, const COleDateTime& dt2,
                                BOOL bOneSecond) {
  // A null date equals nothing, not even another null. An invalid one is still compared by its
  // value.
  if (dt1.GetStatus() == COleDateTime::null || dt2.GetStatus() == COleDateTime::null)
    return FALSE;
  const double dDiff = fabs(CalendarLinearTime(dt1.m_dt) - CalendarLinearTime(dt2.m_dt));
  return dDiff <= (bOneSecond ? kOneSecond : kHalfSecond);
}

// --- Locale ---

LCID CXTPCalendarUtils::GetActiveLCID() {
  if (s_bUseResourceFileLocale) return MAKELCID(XTPResourceManager()->GetLanguageId(), SORT_DEFAULT);
  return LOCALE_USER_DEFAULT;
}

int CXTPCalendarUtils::GetLocaleLong(LCTYPE lcType) {
  // Room for three digits and the terminator. A longer value makes the call fail and gives 0,
  // which callers cannot tell from a setting of 0.
  wchar_t szBuf[4] = {};
  if (!::GetLocaleInfoW(GetActiveLCID(), lcType, szBuf, 4)) return 0;
  szBuf[3] = 0;
  return _wtoi(szBuf);
}

CString CXTPCalendarUtils::GetLocaleString(LCTYPE lcType, int nMaxLength) {
  if (nMaxLength <= 0) return CString();
  std::vector<wchar_t> buf(static_cast<size_t>(nMaxLength) + 1, 0);
  // nMaxLength includes the terminator: with 16, a text of 15 characters fits and a longer one
  // comes back empty.
  if (!::GetLocaleInfoW(GetActiveLCID(), lcType, buf.data(), nMaxLength)) return CString();
  return CString(buf.data());
}

CString CXTPCalendarUtils::GetDateFormat(const SYSTEMTIME& st, LPCTSTR pcszFormat) {
  wchar_t szBuf[256] = {};
  if (!XTPSystemDateFormat(GetActiveLCID(), 0, &st, pcszFormat, szBuf, 255)) return CString();
  return CString(szBuf);
}

namespace {

CString CalendarTimeFormatRaw(const SYSTEMTIME& st, LPCTSTR pcszFormat) {
  wchar_t szBuf[256] = {};
  if (!::GetTimeFormatW(CXTPCalendarUtils::GetActiveLCID(), 0, &st, pcszFormat, szBuf, 255))
    return CString();
  return CString(szBuf);
}

CString CalendarYearText(int nYear) {
  CString str;
  str.Format(L"%d", nYear);
  return str;
}

}  // namespace

CString CXTPCalendarUtils::FormatTime(const SYSTEMTIME& st, LPCTSTR pcszFormat) {
  CString str = CalendarTimeFormatRaw(st, pcszFormat);
  // An empty text is taken as a refusal by Windows, and the retry uses a later year.
  if (!str.IsEmpty()) return str;
  SYSTEMTIME st2 = st;
  st2.wYear = static_cast<WORD>(st.wYear + 2000);
  str = CalendarTimeFormatRaw(st2, pcszFormat);
  // Puts the real year back wherever the substitute's digits appear in the text.
  str.Replace(CalendarYearText(st2.wYear), CalendarYearText(st.wYear));
  return str;
}

CString CXTPCalendarUtils::FormatTime(const COleDateTime& dt, LPCTSTR pcszFormat) {
  SYSTEMTIME st = {};
  if (!dt.GetAsSystemTime(st)) return CString();
  return FormatTime(st, pcszFormat);
}

CString CXTPCalendarUtils::FormatTime(int nHour, int nMinutes, LPCTSTR pcszFormat) {
  SYSTEMTIME st = {};
  // Seconds and the date stay zero, so a picture with seconds shows 0.
  st.wHour = static_cast<WORD>(nHour);
  st.wMinute = static_cast<WORD>(nMinutes);
  return FormatTime(st, pcszFormat);
}

CString CXTPCalendarUtils::FormatDate(const COleDateTime& dt, LPCTSTR pcszFormat) {
  SYSTEMTIME st = {};
  if (dt.GetStatus() != COleDateTime::valid || !dt.GetAsSystemTime(st)) return CString();
  // Windows calendar dates begin in 1601; that year itself also takes the substitute path.
  if (st.wYear > 1601) return GetDateFormat(st, pcszFormat);

  SYSTEMTIME st2 = {};
  // 2000 years are five full 400-year cycles, so leap days match too and 29 February stays a real
  // date. Two-digit years come out the same and need no replacement.
  st2.wYear = static_cast<WORD>(st.wYear + 2000);
  st2.wMonth = st.wMonth;
  st2.wDay = st.wDay;
  // The weekday of the substitute is the same: 2000 years are whole weeks.
  st2.wDayOfWeek = st.wDayOfWeek;
  CString str = GetDateFormat(st2, pcszFormat);

  LCID lcid = GetActiveLCID();
  // LOCALE_USER_DEFAULT is a placeholder without a language of its own, so the real locale is
  // fetched before testing for Thai.
  if (lcid == LOCALE_USER_DEFAULT) lcid = ::GetUserDefaultLCID();
  // Thai dates count 543 years ahead: for 1500 the substitute 3500 is printed as 4043 and must be
  // turned into 2043.
  const int nEra = PRIMARYLANGID(LANGIDFROMLCID(lcid)) == LANG_THAI ? 543 : 0;
  str.Replace(CalendarYearText(st2.wYear + nEra), CalendarYearText(st.wYear + nEra));
  return str;
}

CString CXTPCalendarUtils::GetTimeFormatPicture() {
  const CString strSeparator = GetLocaleString(LOCALE_STIME, 16);
  const BOOL b24 = GetLocaleLong(LOCALE_ITIME) == 1;
  const BOOL bLeadingZero = GetLocaleLong(LOCALE_ITLZERO) == 1;
  const BOOL bMarkFirst = GetLocaleLong(LOCALE_ITIMEMARKPOSN) == 1;
  // Yields pictures such as "HH:mm", "h:mm tt" or "tt h:mm". A failed locale query reads as 0 and
  // so leads to the 12-hour form without a leading zero.
  CString str = b24 ? (bLeadingZero ? L"HH" : L"H") : (bLeadingZero ? L"hh" : L"h");
  str += strSeparator;
  str += L"mm";
  if (!b24) str = bMarkFirst ? CString(L"tt ") + str : str + L" tt";
  return str;
}

int CXTPCalendarUtils::ParseTimeString(LPCTSTR pcszTime) {
  CString str(pcszTime ? pcszTime : L"");
  str.Trim();
  str.MakeUpper();
  CString strPM = GetLocaleString(LOCALE_S2359, 20);
  strPM.MakeUpper();
  // The marker may stand anywhere, before or after the digits; locales without one never match.
  const bool bPM = !strPM.IsEmpty() && str.Find(strPM) >= 0;
  const CString strSeparator = GetLocaleString(LOCALE_STIME, 16);
  const wchar_t chSeparator = strSeparator.IsEmpty() ? L':' : strSeparator[0];

  const int nLength = str.GetLength();
  int i = 0;
  while (i < nLength && !iswdigit(str[i])) ++i;
  // Text without a digit, including null or empty input, ends here.
  if (i >= nLength) return -1;
  long nHours = 0;
  // Long digit runs saturate: the value is taken modulo a day later anyway.
  while (i < nLength && iswdigit(str[i])) {
    // The cap leaves at most 999999, so the multiplication by 60 below fits in 32 bits.
    if (nHours < 100000) nHours = nHours * 10 + (str[i] - L'0');
    ++i;
  }
  // The separator must follow the hours directly: "14" alone is refused, while "14:" passes as
  // 14:00. A colon is accepted whatever the locale uses.
  if (i >= nLength || (str[i] != chSeparator && str[i] != L':')) return -1;
  ++i;
  long nMinutes = 0;
  while (i < nLength && iswdigit(str[i])) {
    if (nMinutes < 100000) nMinutes = nMinutes * 10 + (str[i] - L'0');
    ++i;
  }
  long nValue = nHours * 60 + nMinutes;
  // "2:30 PM" is 150 and becomes 870; "12:15 PM" is already 735 and stays.
  if (bPM && nValue < 720) nValue += 720;
  // 1440 itself is kept, so "24:00" means the end of the day, while "25:00" wraps to 60.
  if (nValue > 1440) nValue %= 1440;
  return static_cast<int>(nValue);
}

namespace {

bool CalendarIsFormatLetter(wchar_t ch) {
  return ch == L'm' || ch == L'M' || ch == L'y' || ch == L'Y' || ch == L'd' || ch == L'D' ||
         ch == L'g';
}

// Marks the characters inside single quotes (the quotes included).
std::vector<bool> CalendarQuotedMap(const CString& str) {
  // One flag per character, valid only until the string changes. A doubled quote toggles twice and
  // leaves the state as it was; an unclosed one runs to the end.
  std::vector<bool> quoted(static_cast<size_t>(str.GetLength()), false);
  bool bIn = false;
  for (int i = 0; i < str.GetLength(); ++i) {
    if (str[i] == L'\'') {
      quoted[i] = true;
      bIn = !bIn;
      continue;
    }
    quoted[i] = bIn;
  }
  return quoted;
}

}  // namespace

// Cuts a piece out of a date picture together with the separators it leaves orphaned, quoted
// literals included. From "dd/MM/yyyy", dropping "MM" gives "dd/yyyy", dropping "dd" gives
// "MM/yyyy" and dropping "yyyy" gives "dd/MM".
void CXTPCalendarUtils::RemoveFormatRange(CString& rstrFormat, int nStart, int nCount) {
  const int nLength = rstrFormat.GetLength();
  if (nStart < 0 || nCount <= 0 || nStart >= nLength) return;
  if (nStart + nCount > nLength) nCount = nLength - nStart;
  rstrFormat.Delete(nStart, nCount);

  // Built after the deletion, since the indexes have moved.
  const std::vector<bool> quoted = CalendarQuotedMap(rstrFormat);
  int nPrev = -1;
  for (int i = nStart - 1; i >= 0; --i) {
    if (!quoted[i] && CalendarIsFormatLetter(rstrFormat[i])) {
      nPrev = i;
      break;
    }
  }
  // Removes the text between the previous field and the gap. The separator after the gap remains
  // to join the two neighbours.
  if (nPrev >= 0 && nPrev + 1 < nStart) {
    rstrFormat.Delete(nPrev + 1, nStart - nPrev - 1);
    nStart = nPrev + 1;
  }
  // With no field in front, the separators that follow would lead the picture, so they go up to
  // the next field.
  if (nPrev < 0 || nStart >= rstrFormat.GetLength()) {
    const std::vector<bool> quoted2 = CalendarQuotedMap(rstrFormat);
    int nEnd = nStart;
    while (nEnd < rstrFormat.GetLength() &&
           (quoted2[nEnd] || !CalendarIsFormatLetter(rstrFormat[nEnd])))
      ++nEnd;
    if (nEnd > nStart) rstrFormat.Delete(nStart, nEnd - nStart);
  }
}

CString CXTPCalendarUtils::RemoveFormatPart(CString strFormat, TCHAR chFormat) {
  // Quoted text is literal: its letters are no part of the picture.
  const std::vector<bool> quoted = CalendarQuotedMap(strFormat);
  int nStart = -1;
  for (int i = 0; i < strFormat.GetLength() && nStart < 0; ++i)
    if (!quoted[i] && strFormat[i] == chFormat) nStart = i;
  if (nStart < 0) return strFormat;
  // Only the first run goes: 'd' on "dddd, d MMMM" leaves "d MMMM".
  int nEnd = nStart;
  while (nEnd < strFormat.GetLength() && strFormat[nEnd] == chFormat) ++nEnd;
  RemoveFormatRange(strFormat, nStart, nEnd - nStart);
  return strFormat;
}

CString CXTPCalendarUtils::RemoveFormatToken(CString strFormat, LPCTSTR pcszToken) {
  const CString strToken(pcszToken ? pcszToken : L"");
  const int nTokenLength = strToken.GetLength();
  if (nTokenLength == 0) return strFormat;
  int nFrom = 0;
  for (;;) {
    const int nPos = strFormat.Find(strToken, nFrom);
    if (nPos < 0) return strFormat;
    int nAfter = nPos + nTokenLength;
    // Asked for "MM" in "MMMM/MM", the search passes over the first four letters and removes the
    // last two, leaving "MMMM".
    if (nAfter < strFormat.GetLength() && CalendarIsFormatLetter(strFormat[nAfter])) {
      // A longer picture of the same kind ("MMMM" when "MM" is asked): skip it whole.
      while (nAfter < strFormat.GetLength() && CalendarIsFormatLetter(strFormat[nAfter]))
        ++nAfter;
      nFrom = nAfter;
      continue;
    }
    RemoveFormatRange(strFormat, nPos, nTokenLength);
    return strFormat;
  }
}

// --- Time and time zones ---

COleDateTime CXTPCalendarUtils::GetCurrentTime() {
  // The provider is asked on every call, so a newly installed one takes effect at once.
  if (s_pTimeProvider) return s_pTimeProvider->GetCurrentTime();
  static DefaultTimeProvider s_provider;
  return s_provider.GetCurrentTime();
}

BOOL CXTPCalendarUtils::SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* pTZI,
                                                        const SYSTEMTIME* pUTC,
                                                        SYSTEMTIME* pLocal) {
  if (!pTZI || !pUTC || !pLocal) return FALSE;
  if (!IsWin9x()) {
    TIME_ZONE_INFORMATION tzi = *pTZI;
    return ::SystemTimeToTzSpecificLocalTime(&tzi, pUTC, pLocal);
  }
  // The Windows 95 family has no such function.
  LONG nBias = pTZI->Bias;
  if (pTZI->StandardDate.wMonth != 0) nBias += pTZI->StandardBias;
  COleDateTime dtLocal(*pUTC);
  // The bias is UTC minus local time in minutes, so it is subtracted: with -60, 12:00 UTC becomes
  // 13:00.
  dtLocal -= MinutesToSpan(nBias);
  // Daylight time is judged from the standard local time just computed. StandardBias is already
  // included, so only its difference from DaylightBias is applied.
  if (pTZI->DaylightDate.wMonth != 0 && pTZI->DaylightBias != 0 &&
      IsDaylightTime(*pTZI, dtLocal))
    dtLocal -= MinutesToSpan(pTZI->DaylightBias - pTZI->StandardBias);
  return dtLocal.GetAsSystemTime(*pLocal) ? TRUE : FALSE;
}

namespace {

BOOL CalendarZoneChange(const SYSTEMTIME& rec, int nYear, COleDateTime& dt) {
  dt.SetDate(nYear, rec.wMonth, 1);
  // Zone records name a weekday rather than a date: wDay 1 to 4 counts matches, 5 is the last, and
  // wDayOfWeek 0 is Sunday. Month 3, day 5, Sunday, 2:00 gives 31 March 2:00 in 2024.
  if (!CXTPCalendarUtils::FindDayOfWeekInMonth(dt, rec.wDay, 1 << (rec.wDayOfWeek % 7)))
    return FALSE;
  dt += COleDateTimeSpan(0, rec.wHour, rec.wMinute, rec.wSecond);
  return dt.GetStatus() == COleDateTime::valid;
}

}  // namespace

BOOL CXTPCalendarUtils::IsDaylightTime(const TIME_ZONE_INFORMATION& tzi, const COleDateTime& dt) {
  // A zone without both change dates, or with no daylight shift, has no daylight time.
  if (tzi.StandardDate.wMonth == 0 || tzi.DaylightDate.wMonth == 0 || tzi.DaylightBias == 0)
    return FALSE;
  COleDateTime dtStandard, dtDaylight;
  const int nYear = dt.GetYear();
  if (!CalendarZoneChange(tzi.StandardDate, nYear, dtStandard) ||
      !CalendarZoneChange(tzi.DaylightDate, nYear, dtDaylight))
    return FALSE;
  const double t = CalendarLinearTime(dt.m_dt);
  const double tStd = CalendarLinearTime(dtStandard.m_dt);
  // Starts half a second early, so a time meant as the change itself but stored a hair lower
  // already counts as daylight.
  const double tDl = CalendarLinearTime(dtDaylight.m_dt) - kHalfSecond;
  // Daylight time here spans the new year, as in southern zones: with standard time from April and
  // daylight time from October, January and December are inside and July is not.
  if (tStd < tDl) return t >= tDl || t < tStd;
  return tDl <= t && t < tStd;
}

BOOL CXTPCalendarUtils::IsWin9x() {
  static const DWORD s_dwPlatform = [] {
    // The size must be set before the call, and the rest starts at zero: if the query fails, the
    // platform is 0 and the answer is FALSE. The lambda runs once and its result is kept.
    OSVERSIONINFOW vi = {sizeof(vi)};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExW(&vi);
#pragma GCC diagnostic pop
    return vi.dwPlatformId;
  }();
  return s_dwPlatform == VER_PLATFORM_WIN32_WINDOWS;
}

// --- Other ---

CFont* CXTPCalendarUtils::GetMaxHeightFont(CArray<CFont*, CFont*>& arFonts, CDC* pDC,
                                           int* pnHeight) {
  CFont* pMax = nullptr;
  int nMax = 0;
  for (INT_PTR i = 0; i < arFonts.GetSize(); ++i) {
    CFont* pFont = arFonts[i];
    // Null entries and fonts without a handle are passed over.
    if (!pFont || !pFont->GetSafeHandle()) continue;
    int nHeight = 0;
    if (pDC && pDC->GetSafeHdc()) {
      CFont* pOld = pDC->SelectObject(pFont);
      nHeight = pDC->GetTextExtent(L"Aq", 2).cy;
      // The old font goes back in before the next pass, so the caller's DC is left as it came.
      pDC->SelectObject(pOld);
    } else {
      LOGFONT lf = {};
      pFont->GetLogFont(&lf);
      // lfHeight may be negative, hence abs. Weights from 700 add one, so a bold font of -12
      // counts as 13 and beats a regular one of the same size.
      nHeight = abs(lf.lfHeight) + (lf.lfWeight > 699 ? 1 : 0);
    }
    // The null test lets the first usable font win even at height 0.
    if (!pMax || nHeight > nMax) {
      pMax = pFont;
      nMax = nHeight;
    }
  }
  // Without a usable font the height is 0 and the result null.
  if (pnHeight) *pnHeight = nMax;
  return pMax;
}

// Through the manager's inline, which names the member as its header declared
// it: this file's header undefines the LoadString macro, and in a batch of
// the area's sources the manager's header may come before it.
CString CXTPCalendarUtils::LoadString(UINT nID) { return XTPLoadResourceString(nID); }
