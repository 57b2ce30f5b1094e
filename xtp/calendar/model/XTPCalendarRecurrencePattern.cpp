/*
 * Turns a recurrence rule into dated occurrences and keeps the exceptions that replace or delete
 * single ones. A query goes from GetOccurrences to GetOccurrenceDates, where a CandidateWalk steps
 * through day numbers; each date then becomes a clone of the master event unless an exception
 * stands in its place, and the exceptions in range are added last. Exceptions are recognised by
 * the original start and end of the occurrence they replace, so changing the start time or
 * duration breaks that match. The setters keep options and dates in range, but DoPropExchange
 * writes the fields directly, so the walk guards its own input.
 */
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarDayNumbers.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPPropExchange.h"

IMPLEMENT_DYNAMIC(CXTPCalendarRecurrencePattern, CCmdTarget)

CXTPCalendarRecurrencePattern::CXTPCalendarRecurrencePattern(CXTPCalendarData* pDataProvider)
    : m_dwPatternID(0),
      m_dwMasterEventID(0),
      m_pExceptions(nullptr),
      m_pDataProvider(pDataProvider),
      m_dtStartTime(0.0),
      m_nDurationMinutes(0),
      m_dtPatternStartDate(0.0),
      m_pCustomProperties(nullptr) {
  // This counted reference is held until the destructor or LetGoOfProvider gives it back.
  if (m_pDataProvider) m_pDataProvider->InternalAddRef();
  m_pCustomProperties = new CXTPCalendarCustomProperties();
  m_pExceptions = new CXTPCalendarEvents();
}

CXTPCalendarRecurrencePattern::~CXTPCalendarRecurrencePattern() {
  // A link means that LetGoOfProvider has already given back the reference on the data, so only
  // the link is released. Releasing the data as well would be one release too many.
  if (m_pProviderLink)
    m_pProviderLink->Release();
  else if (m_pDataProvider)
    m_pDataProvider->InternalRelease();
  if (m_pCustomProperties) m_pCustomProperties->InternalRelease();
  if (m_pExceptions) m_pExceptions->InternalRelease();
  m_arOccReminders.RemoveAll();
}

// Trades the counted reference on the provider for one on its link, so this pattern no longer
// keeps the provider alive. A second call skips the trade but still reaches the exceptions,
// including those added since.
void CXTPCalendarRecurrencePattern::LetGoOfProvider() {
  if (!m_pProviderLink && m_pDataProvider) {
    // The link is fetched and counted before the provider is released, because that release may be
    // the last one.
    m_pProviderLink = m_pDataProvider->GetLink();
    m_pProviderLink->AddRef();
    m_pDataProvider->InternalRelease();
  }
  const int nCount = m_pExceptions->GetCount();
  for (int i = 0; i < nCount; ++i)
    if (CXTPCalendarEvent* pException = m_pExceptions->GetAt(i)) pException->LetGoOfProvider();
}

// --- Times and the rule ---

COleDateTimeSpan CXTPCalendarRecurrencePattern::GetDuration() const {
  return CXTPCalendarUtils::MinutesToSpan(m_nDurationMinutes);
}

// Takes the day from dtDate and the time of day from m_dtStartTime.
COleDateTime CXTPCalendarRecurrencePattern::GetOccurrenceStart(COleDateTime dtDate) const {
  return CXTPCalendarUtils::MakeDateTime(dtDate, m_dtStartTime);
}

COleDateTime CXTPCalendarRecurrencePattern::GetOccurrenceEnd(COleDateTime dtDate) const {
  // The end may fall on a later day: a start at 23:00 with 120 minutes ends at 1:00 the next day.
  return GetOccurrenceStart(dtDate) + GetDuration();
}

void CXTPCalendarRecurrencePattern::GetOccurrenceStartEnd(COleDateTime dtDate,
                                                          COleDateTime& rdtStart,
                                                          COleDateTime& rdtEnd) const {
  rdtStart = GetOccurrenceStart(dtDate);
  rdtEnd = rdtStart + GetDuration();
}

namespace {

int Clamp(int n, int nMin, int nMax) { return n < nMin ? nMin : (n > nMax ? nMax : n); }

}  // namespace

// Copies the options and then forces the numbers into range by rule. The month of a yearly rule
// and the fields of the Nth-day rules are kept as given; the walk checks those when it forms a
// candidate.
void CXTPCalendarRecurrencePattern::SetRecurrenceOptions(
    const XTP_CALENDAR_RECURRENCE_OPTIONS& options) {
  m_Options = options;
  switch (m_Options.m_nRecurrenceType) {
    case xtpCalendarRecurrenceDaily:
      // A nonzero m_nData1 selects weekdays only, which goes day by day, so the interval is set to
      // 1.
      if (m_Options.m_nData1) m_Options.m_nData2 = 1;
      m_Options.m_nData2 = Clamp(m_Options.m_nData2, 1, 999);
      break;
    case xtpCalendarRecurrenceWeekly:
      m_Options.m_nData1 = Clamp(m_Options.m_nData1, 1, 999);
      break;
    case xtpCalendarRecurrenceMonthly:
      m_Options.m_nData1 = Clamp(m_Options.m_nData1, 1, 999);
      m_Options.m_nData2 = Clamp(m_Options.m_nData2, 1, 31);
      break;
    case xtpCalendarRecurrenceYearly:
      m_Options.m_nData2 = Clamp(m_Options.m_nData2, 1, 31);
      break;
    default:
      break;
  }
}

// Keeps the start no later than the end by moving a valid end date forward, even when the series
// does not currently end by date.
void CXTPCalendarRecurrencePattern::SetPatternStartDate(COleDateTime dtStart) {
  m_dtPatternStartDate = CXTPCalendarUtils::ResetTime(dtStart);
  COleDateTime& dtEnd = m_PatternEnd.m_dtPatternEndDate;
  if (dtEnd.GetStatus() == COleDateTime::valid && dtEnd < m_dtPatternStartDate)
    dtEnd = m_dtPatternStartDate;
}

// The counterpart of SetPatternStartDate: here the start gives way and moves back to the end. It
// also switches the series to ending by date.
void CXTPCalendarRecurrencePattern::SetPatternEndDate(COleDateTime dtEnd) {
  m_PatternEnd.m_dtPatternEndDate = CXTPCalendarUtils::ResetTime(dtEnd);
  m_PatternEnd.m_nUseEnd = xtpCalendarPatternEndDate;
  if (m_dtPatternStartDate.GetStatus() == COleDateTime::valid &&
      m_dtPatternStartDate > m_PatternEnd.m_dtPatternEndDate)
    m_dtPatternStartDate = m_PatternEnd.m_dtPatternEndDate;
}

void CXTPCalendarRecurrencePattern::SetEndAfterOccurrences(int nOccurrences) {
  m_PatternEnd.m_nEndAfterOccurrences = nOccurrences;
  m_PatternEnd.m_nUseEnd = xtpCalendarPatternEndAfterOccurrences;
}

// Takes over the whole end setting. An end date that is not valid passes on only its status, and
// the date value held before stays underneath.
void CXTPCalendarRecurrencePattern::SetPatternEnd(const XTP_CALENDAR_PATTERN_END& patternEnd) {
  m_PatternEnd.m_nUseEnd = patternEnd.m_nUseEnd;
  if (patternEnd.m_dtPatternEndDate.GetStatus() == COleDateTime::valid)
    m_PatternEnd.m_dtPatternEndDate = patternEnd.m_dtPatternEndDate;
  m_PatternEnd.m_dtPatternEndDate.SetStatus(patternEnd.m_dtPatternEndDate.GetStatus());
  m_PatternEnd.m_nEndAfterOccurrences = patternEnd.m_nEndAfterOccurrences;
  if (m_PatternEnd.m_nUseEnd == xtpCalendarPatternEndDate) {
    COleDateTime& dtEnd = m_PatternEnd.m_dtPatternEndDate;
    // The status is saved and put back around ResetTime, so a null or invalid end date is still
    // marked as such afterwards.
    const COleDateTime::DateTimeStatus status = dtEnd.GetStatus();
    dtEnd = CXTPCalendarUtils::ResetTime(dtEnd);
    dtEnd.SetStatus(status);
    if (m_dtPatternStartDate > dtEnd) m_dtPatternStartDate = dtEnd;
  }
}

// --- Occurrence dates ---
//
// One walk per rule serves every query: it positions itself at the first
// candidate not before the begin day (jumping whole periods from the
// pattern start) and yields the candidates in order. A series limited to a
// number of occurrences first counts those before the begin day by
// arithmetic on whole periods, so that a range yields what the whole series
// yields within it. A rule that may find no day in some month (a sixth or
// later day of a kind) ends the series at the first such month of its
// grid, for a range after that month too: a bounded walk of whole periods
// looks for one before the begin day.

namespace calendar_pattern_walk {

using namespace xtp_calendar_days;

// Monday-based week offsets: 0 Monday .. 6 Sunday.
int WeekOffset(long nDay) { return (DayOfWeek(nDay) + 5) % 7; }
// The Monday on or before nDay. A Wednesday has offset 2, so two days are taken off.
long WeekStart(long nDay) { return nDay - WeekOffset(nDay); }
// Bit 0 stands for Sunday and bit 6 for Saturday, as DayOfWeek counts from 1 for Sunday. A mask of
// 62 is therefore Monday to Friday.
bool InMask(int nMask, long nDay) { return (nMask >> (DayOfWeek(nDay) - 1)) & 1; }
int MaskDays(int nMask) {
  int n = 0;
  for (int i = 0; i < 7; ++i) n += (nMask >> i) & 1;
  return n;
}
// Longer intervals reach no second period within the valid dates; held
// there so that period arithmetic cannot overflow.
constexpr long kMaxInterval = 4000000;
// Month lengths and days of the week repeat every 400 years.
constexpr long kCycleYears = 400;

bool IsWeekend(long nDay) {
  const int nDow = DayOfWeek(nDay);
  return nDow == 1 || nDow == 7;
}

// Months as one running number, so a difference counts month boundaries and not elapsed days: the
// 31st of one month and the 1st of the next are 1 apart.
long MonthIndexOfDay(long nDay) {
  int y = 0, m = 0, d = 0;
  CivilFromDay(nDay, y, m, d);
  return MonthIndex(y, m);
}

int YearOfDay(long nDay) {
  int y = 0, m = 0, d = 0;
  CivilFromDay(nDay, y, m, d);
  return y;
}

// Weekdays (Monday to Friday) in [nFrom, nTo).
long WeekdaysBetween(long nFrom, long nTo) {
  if (nTo <= nFrom) return 0;
  const long n = nTo - nFrom;
  // Any seven days in a row hold five weekdays, so only the rest of at most six days is looked at.
  // Ten days from a Friday give 5 for the week and 1 for the remaining Friday, Saturday and
  // Sunday, 6 in all.
  long nCount = (n / 7) * 5;
  for (long d = nFrom + (n / 7) * 7; d < nTo; ++d) nCount += IsWeekend(d) ? 0 : 1;
  return nCount;
}

// The rule's walk over candidate days from nBegin (the later of the range's
// first day and the pattern start nStart).
class CandidateWalk {
 public:
  // Only a reference to the options is kept, so they must outlive the walk and stay unchanged
  // while it runs.
  CandidateWalk(const XTP_CALENDAR_RECURRENCE_OPTIONS& options, long nStart)
      : m_options(options), m_nStart(nStart) {}

  // Positions at the first candidate not before nBegin; false when none can
  // be formed.
  bool Begin(long nBegin) {
    // Call this before Current or Next: it sets the step, interval and active week that they rely
    // on. Current has a meaning only after a call that returned true.
    m_nBegin = nBegin;
    switch (m_options.m_nRecurrenceType) {
      case xtpCalendarRecurrenceDaily: return BeginDaily();
      case xtpCalendarRecurrenceWeekly: return BeginWeekly();
      case xtpCalendarRecurrenceMonthly:
      case xtpCalendarRecurrenceMonthNth: return BeginMonthly();
      case xtpCalendarRecurrenceYearly:
      case xtpCalendarRecurrenceYearNth: return BeginYearly();
      default: return false;
    }
  }
  long Current() const { return m_nCurrent; }
  // The next candidate; false when none can be formed.
  bool Next() {
    // The day rules go on from the last candidate, while the month and year rules go on from the
    // last period, since their day can differ from one period to the next.
    switch (m_options.m_nRecurrenceType) {
      case xtpCalendarRecurrenceDaily: return NextDaily(m_nCurrent + m_nStep);
      case xtpCalendarRecurrenceWeekly: return NextWeekly(m_nCurrent + 1);
      case xtpCalendarRecurrenceMonthly:
      case xtpCalendarRecurrenceMonthNth: return MonthCandidate(m_nPeriod + m_nInterval);
      default: return YearCandidate(m_nPeriod + 1);
    }
  }

  // The candidates the rule yields from the pattern start before nBefore;
  // -1 when the series ends (a candidate cannot be formed) before it.
  long CountBefore(long nBefore) const {
    if (nBefore <= m_nStart) return 0;
    switch (m_options.m_nRecurrenceType) {
      case xtpCalendarRecurrenceDaily: {
        if (m_options.m_nData1) return WeekdaysBetween(m_nStart, nBefore);
        const long nStep = DailyStep();
        // Division rounded up, as the start itself counts. From day 10 with step 3, the candidates
        // before day 17 are 10, 13 and 16: (7 + 2) / 3 = 3.
        return (nBefore - m_nStart + nStep - 1) / nStep;
      }
      case xtpCalendarRecurrenceWeekly:
        // WeeklyBefore counts from the Monday of the first week, so the days of that week before
        // the pattern start are taken off again.
        return WeeklyBefore(nBefore) - WeeklyBefore(m_nStart);
      default:
        // PeriodicBefore looks only at the first and last period, so a gap between them has to be
        // ruled out first.
        return EndsBefore(nBefore) ? -1 : PeriodicBefore(nBefore);
    }
  }

  // Whether a period of the grid from the pattern start's up to the one the
  // walk for nBegin starts in finds no day: the series ended there. Only
  // the Nth-day rules asking for a sixth or later day can; the walk stops
  // after one 400-year cycle, past which the grid's months repeat.
  bool EndsBefore(long nBegin) const {
    const int nType = m_options.m_nRecurrenceType;
    if (nType != xtpCalendarRecurrenceMonthNth && nType != xtpCalendarRecurrenceYearNth)
      return false;
    const bool bMonthly = nType == xtpCalendarRecurrenceMonthNth;
    const int nWhich = bMonthly ? m_options.m_nData2 : m_options.m_nData1;
    const int nMask = (bMonthly ? m_options.m_nData3 : m_options.m_nData2) & 0x7F;
    if (nWhich <= 5 || !nMask || nBegin <= m_nStart) return false;
    long nFirst = 0, nInterval = 1, nPeriods = 0;
    if (bMonthly) {
      nFirst = MonthIndexOfDay(m_nStart);
      nInterval = Interval(m_options.m_nData1);
      // Rounded down to whole intervals, as in BeginMonthly. With an interval of 3 and a begin 7
      // months on, months 0 and 3 are checked here; month 6 is left to the walk, which starts
      // there.
      nPeriods = (MonthIndexOfDay(nBegin) - nFirst) / nInterval;
    } else {
      const int nMonth = m_options.m_nData3;
      if (nMonth < 1 || nMonth > 12) return false;  // no candidate anywhere
      nFirst = MonthIndex(YearOfDay(m_nStart), nMonth);
      nInterval = 12;
      nPeriods = YearOfDay(nBegin) - YearOfDay(m_nStart);
    }
    // After 4800 monthly steps, whatever the interval, the month is a multiple of 400 years from
    // the first, so going further would only repeat months already checked.
    nPeriods = (std::min)(nPeriods, bMonthly ? kCycleYears * 12 : kCycleYears);
    for (long j = 0; j < nPeriods; ++j)
      if (MaskDaysInMonth(nFirst + j * nInterval, nMask) < nWhich) return true;
    return false;
  }

 private:
  // Loaded options have not passed through SetRecurrenceOptions. A zero here would divide by zero
  // and a negative value would walk backwards.
  static long Interval(int n) { return n < 1 ? 1 : (std::min)(static_cast<long>(n), kMaxInterval); }

  // Days of the month whose bit is in nMask.
  static int MaskDaysInMonth(long nMonthIndex, int nMask) {
    long nFirst = 0;
    // A month outside the calendar counts as having no days, which EndsBefore takes as the end of
    // the series.
    if (!DayOfMonthIndex(nMonthIndex, 1, nFirst)) return 0;
    int nYear = 0, nMonth = 0, nDay = 0;
    CivilFromDay(nFirst, nYear, nMonth, nDay);
    // The first 28 days hold each day of the week four times, so only days 29 to 31 need a look.
    // For Monday to Friday, a 31-day month that begins on a Monday has 20 + 3 = 23.
    int nCount = 4 * MaskDays(nMask);
    for (long d = nFirst + 28; d < nFirst + DaysInMonth(nYear, nMonth); ++d)
      nCount += InMask(nMask, d) ? 1 : 0;
    return nCount;
  }
  long DailyStep() const { return m_options.m_nData1 ? 1 : Interval(m_options.m_nData2); }

  bool BeginDaily() {
    m_nStep = DailyStep();
    long nFirst = m_nStart;
    if (m_nStart < m_nBegin) {
      // Jumps whole steps from the pattern start to stay on its grid. From day 10 with step 3 and
      // a begin at day 15 this gives 13, which is too early, so one more step leads to 16.
      nFirst = m_nStart + ((m_nBegin - m_nStart) / m_nStep) * m_nStep;
      if (nFirst < m_nBegin) nFirst += m_nStep;
    }
    return NextDaily(nFirst);
  }
  bool NextDaily(long nDay) {
    // A candidate on a weekend slides to Monday. This fits only a step of 1, which DailyStep
    // ensures for this kind of rule.
    if (m_options.m_nData1)
      while (IsWeekend(nDay)) ++nDay;
    m_nCurrent = nDay;
    return IsValidDay(nDay);
  }

  bool BeginWeekly() {
    m_nInterval = Interval(m_options.m_nData1);
    const long nW0 = WeekStart(m_nStart);
    long nFrom = m_nStart;
    m_nActiveWeek = nW0;
    if (m_nStart < m_nBegin) {
      const long nWeeks = (WeekStart(m_nBegin) - nW0) / 7;
      // The last active week not after the begin day's week. With an interval of 3 and a begin in
      // week 4 this is week 3, and NextWeekly moves on to week 6.
      m_nActiveWeek = nW0 + (nWeeks / m_nInterval) * m_nInterval * 7;
      nFrom = m_nBegin;
    }
    return NextWeekly(nFrom);
  }
  bool NextWeekly(long nDay) {
    const int nMask = m_options.m_nData2 & 0x7F;
    // With no day chosen, the loop would otherwise search day by day to the end of the calendar.
    if (!nMask) return false;
    for (;;) {
      // One move is enough: both callers pass a day that lies before the end of the next active
      // week. A day in a skipped week is raised to the Monday of the new active week.
      if (nDay >= m_nActiveWeek + 7) {
        m_nActiveWeek += static_cast<long>(m_nInterval) * 7;
        if (nDay < m_nActiveWeek) nDay = m_nActiveWeek;
      }
      if (!IsValidDay(nDay)) return false;
      if (InMask(nMask, nDay)) {
        m_nCurrent = nDay;
        return true;
      }
      ++nDay;
    }
  }
  // Mask days of the active weeks (from the pattern start's week) before
  // nBefore, the first week counted whole.
  long WeeklyBefore(long nBefore) const {
    const int nMask = m_options.m_nData2 & 0x7F;
    const long nInterval = Interval(m_options.m_nData1);
    const long nW0 = WeekStart(m_nStart);
    const long nDays = nBefore - nW0;
    const long nFullWeeks = nDays / 7;
    // Active weeks among the full weeks, rounded up because week 0 is active. Take an interval of
    // 2, Monday and Wednesday, a start on the Wednesday of week 0 and nBefore on the Thursday of
    // week 2: this gives 2, the part week below adds 2, and CountBefore takes off the 1 before the
    // start, leaving 3.
    long nCount = ((nFullWeeks + nInterval - 1) / nInterval) * MaskDays(nMask);
    // The last, partial week adds days only when it is itself an active one.
    if (nFullWeeks % nInterval == 0) {
      const long nWeek = nW0 + nFullWeeks * 7;
      for (long d = nWeek; d < nBefore; ++d) nCount += InMask(nMask, d) ? 1 : 0;
    }
    return nCount;
  }

  bool BeginMonthly() {
    m_nInterval = Interval(m_options.m_nData1);
    long nMonth = MonthIndexOfDay(m_nStart);
    if (m_nStart < m_nBegin) {
      const long nMonths = MonthIndexOfDay(m_nBegin) - nMonth;
      nMonth += (nMonths / m_nInterval) * m_nInterval;
    }
    if (!MonthCandidate(nMonth)) return false;
    // The candidate of the begin day's own month may already be past. For a rule on the 15th and a
    // begin on the 20th the next period is used, which also skips a first candidate before the
    // pattern start.
    if (m_nCurrent < m_nBegin) return MonthCandidate(nMonth + m_nInterval);
    return true;
  }
  // Monthly rules read m_nData2 as the day of the month; for the Nth-day rule m_nData2 is which
  // one and m_nData3 the mask of days. The period is stored for Next to continue from.
  bool MonthCandidate(long nMonth) {
    m_nPeriod = nMonth;
    if (m_options.m_nRecurrenceType == xtpCalendarRecurrenceMonthly)
      return DayOfMonthIndex(nMonth, m_options.m_nData2, m_nCurrent);
    return NthWeekdayOfMonth(nMonth, m_options.m_nData2, m_options.m_nData3, m_nCurrent);
  }

  bool BeginYearly() {
    // Yearly rules have no interval, so the walk can start in the begin day's year without regard
    // to the pattern's grid.
    const long nYear = YearOfDay(m_nBegin);
    if (!YearCandidate(nYear)) return false;
    if (m_nCurrent < m_nBegin) return YearCandidate(nYear + 1);
    return true;
  }
  // The month sits in m_nData1 for a plain yearly rule but in m_nData3 for the Nth-day rule, where
  // m_nData1 is which one and m_nData2 the mask. A month outside 1 to 12 forms no candidate.
  bool YearCandidate(long nYear) {
    m_nPeriod = nYear;
    if (m_options.m_nRecurrenceType == xtpCalendarRecurrenceYearly) {
      const int nMonth = m_options.m_nData1;
      if (nMonth < 1 || nMonth > 12) return false;
      return DayOfMonthIndex(nYear * 12 + nMonth - 1, m_options.m_nData2, m_nCurrent);
    }
    const int nMonth = m_options.m_nData3;
    if (nMonth < 1 || nMonth > 12) return false;
    return NthWeekdayOfMonth(nYear * 12 + nMonth - 1, m_options.m_nData1, m_options.m_nData2,
                             m_nCurrent);
  }

  // Rules with one candidate per period (every interval months, or every
  // year), formed in every period before nBefore: by arithmetic on the
  // periods.
  long PeriodicBefore(long nBefore) const {
    // Forming a candidate overwrites the walk's position, so a second walk is used and this one
    // stays where it is.
    CandidateWalk walk(m_options, m_nStart);
    const bool bMonthly = m_options.m_nRecurrenceType == xtpCalendarRecurrenceMonthly ||
                          m_options.m_nRecurrenceType == xtpCalendarRecurrenceMonthNth;
    const long nInterval = bMonthly ? Interval(m_options.m_nData1) : 1;
    const long nFirstPeriod = bMonthly ? MonthIndexOfDay(m_nStart) : YearOfDay(m_nStart);
    const long nBeforePeriod = bMonthly ? MonthIndexOfDay(nBefore) : YearOfDay(nBefore);
    auto candidate = [&](long nPeriod, long& rnDay) {
      return bMonthly ? walk.MonthCandidate(nPeriod) && (rnDay = walk.m_nCurrent, true)
                      : walk.YearCandidate(nPeriod) && (rnDay = walk.m_nCurrent, true);
    };
    long nDay = 0;
    if (!candidate(nFirstPeriod, nDay)) return -1;
    // The first period's day can lie before the pattern start and is then no part of the series.
    const long nSkippedFirst = nDay < m_nStart ? 1 : 0;
    const long nLast = (nBeforePeriod - nFirstPeriod) / nInterval;
    long nBelow = nLast;  // candidates 0 .. nLast - 1 lie in earlier periods
    if (!candidate(nFirstPeriod + nLast * nInterval, nDay)) return -1;
    // A monthly rule on the 15th that starts on the 20th of month 0, asked for the days before the
    // 20th of month 3, gives nLast 3, plus 1 here, minus 1 for month 0: the 15th of months 1, 2
    // and 3.
    if (nDay < nBefore) ++nBelow;
    return nBelow - nSkippedFirst;
  }

  const XTP_CALENDAR_RECURRENCE_OPTIONS& m_options;
  long m_nStart;
  long m_nBegin = 0;
  long m_nCurrent = 0;
  long m_nStep = 1;
  long m_nInterval = 1;
  long m_nActiveWeek = 0;
  long m_nPeriod = 0;
};

}  // namespace calendar_pattern_walk

// Appends to rArDates without emptying it first. The range includes both end days, and their times
// of day play no part.
void CXTPCalendarRecurrencePattern::GetOccurrenceDates(CXTPCalendarDatesArray& rArDates,
                                                       COleDateTime dtStart,
                                                       COleDateTime dtEnd) const {
  using calendar_pattern_walk::CandidateWalk;
  using xtp_calendar_days::CalendarDayOf;
  using xtp_calendar_days::DateOfDay;
  long nRangeFirst = 0, nLast = 0, nPatternStart = 0;
  if (!CalendarDayOf(dtStart, nRangeFirst) || !CalendarDayOf(dtEnd, nLast) ||
      !CalendarDayOf(m_dtPatternStartDate, nPatternStart))
    return;
  // A series starting on no date of the calendar forms no first candidate.
  if (!xtp_calendar_days::IsValidDay(nPatternStart)) return;
  nLast = (std::min)(nLast, xtp_calendar_days::kLastDay);
  const long nBegin = (std::max)(nRangeFirst, nPatternStart);

  // This value stands for no limit. The test further down relies on it to skip counting the
  // earlier occurrences.
  long nLimit = 2147483647;
  switch (m_PatternEnd.m_nUseEnd) {
    case xtpCalendarPatternEndDate: {
      // Without a valid end date the series has no known last day.
      long nEndDay = 0;
      if (!CalendarDayOf(m_PatternEnd.m_dtPatternEndDate, nEndDay)) return;
      nLast = (std::min)(nLast, nEndDay);
      break;
    }
    case xtpCalendarPatternEndAfterOccurrences:
      nLimit = m_PatternEnd.m_nEndAfterOccurrences;
      break;
    case xtpCalendarPatternEndNoDate:
      break;
    default:
      return;
  }
  // Covers a limit of zero or less, a range wholly before the pattern start and one wholly after
  // the series' end.
  if (nLimit <= 0 || nLast < nBegin) return;

  CandidateWalk walk(m_Options, nPatternStart);
  long nCount = 0;
  // Occurrences before the range use up the limit too: with a limit of 10 and 7 before nBegin, at
  // most 3 are added. The other branch still has to find a series that ended earlier, which
  // CountBefore checks itself.
  if (nLimit != 2147483647 && nBegin > nPatternStart) {
    nCount = walk.CountBefore(nBegin);
    if (nCount < 0 || nCount >= nLimit) return;
  } else if (walk.EndsBefore(nBegin)) {
    return;
  }
  if (!walk.Begin(nBegin)) return;
  while (walk.Current() <= nLast && nCount < nLimit) {
    rArDates.Add(DateOfDay(walk.Current()));
    ++nCount;
    if (!walk.Next()) break;
  }
}

// --- Occurrences and exceptions ---

namespace {

// Both set and within half a second.
BOOL SameInstant(const COleDateTime& dt1, const COleDateTime& dt2) {
  return CXTPCalendarUtils::IsEqual(dt1, dt2);
}

// An exception may have been moved, so it is identified by the times the rule first gave it. For
// other events the current times serve.
COleDateTime OccurrenceStartOf(const CXTPCalendarEvent* pEvent) {
  return pEvent->GetRecurrenceState() == xtpCalendarRecurrenceException
             ? pEvent->GetRException_StartTimeOrig()
             : pEvent->GetStartTime();
}

COleDateTime OccurrenceEndOf(const CXTPCalendarEvent* pEvent) {
  return pEvent->GetRecurrenceState() == xtpCalendarRecurrenceException
             ? pEvent->GetRException_EndTimeOrig()
             : pEvent->GetEndTime();
}

// Day a lies within [b, c] by dates, equality within half a second.
BOOL DayWithin(const COleDateTime& a, const COleDateTime& b, const COleDateTime& c) {
  return (b < a || SameInstant(a, b)) && (a < c || SameInstant(a, c));
}

}  // namespace

// Adds the occurrences the rule yields, then the exceptions. The result is TRUE even when nothing
// was added; FALSE only reports a missing argument.
BOOL CXTPCalendarRecurrencePattern::GetOccurrences(CXTPCalendarEvents* pEventsArray,
                                                   COleDateTime dtStart, COleDateTime dtEnd,
                                                   CXTPCalendarEvent* pMasterEvent) {
  if (!pEventsArray || !pMasterEvent) return FALSE;

  COleDateTime dtOccStart, dtOccEnd;
  // Only the length in days matters here; the two variables are filled again for each date below.
  GetOccurrenceStartEnd(dtStart, dtOccStart, dtOccEnd);
  const int nOccDays = (std::max)(1, CXTPCalendarUtils::GetPeriodDays(dtOccStart, dtOccEnd));

  // A single instant also finds an occurrence that began days before it.
  COleDateTime dtQueryStart = dtStart;
  const BOOL bInstant = SameInstant(dtStart, dtEnd) ||
                        (dtStart.GetStatus() == COleDateTime::null &&
                         dtEnd.GetStatus() == COleDateTime::null);
  // The rule is searched by start days, so the query goes back one day less than the occurrence
  // lasts: two days for an occurrence of three.
  if (bInstant && nOccDays > 1) dtQueryStart -= COleDateTimeSpan(static_cast<double>(nOccDays - 1));

  CXTPCalendarDatesArray arDates;
  GetOccurrenceDates(arDates, dtQueryStart, dtEnd);
  const COleDateTime dtMasterModified = pMasterEvent->GetLastModificationTime();
  for (INT_PTR i = 0; i < arDates.GetSize(); ++i) {
    GetOccurrenceStartEnd(arDates[i], dtOccStart, dtOccEnd);
    // Deleted exceptions match here as well, while GetExceptionsInRange passes them over. That is
    // how a deleted occurrence disappears from both parts of the result.
    if (FindException(dtOccStart, dtOccEnd)) continue;
    CXTPCalendarEventPtr ptrOccurrence = pMasterEvent->CloneForOccurrence(dtOccStart, dtOccEnd, 0);
    if (!ptrOccurrence) continue;
    // An occurrence that starts before the master's last change gets no reminder from the master.
    // The stored reminders are applied afterwards, so this call cannot undo them.
    if (dtOccStart < dtMasterModified) ptrOccurrence->SetReminder(FALSE);
    m_arOccReminders.ApplyToOccurrence(ptrOccurrence, this);
    pEventsArray->Add(ptrOccurrence);
  }
  // Takes the caller's own start, not the one moved back: exceptions are tested by their whole
  // period, so a long one is found without it.
  GetExceptionsInRange(pEventsArray, dtStart, dtEnd);
  return TRUE;
}

// Compares the exceptions' present times, not the original ones, so a moved exception shows up
// where it now lies. The stored events themselves are handed on, not clones.
BOOL CXTPCalendarRecurrencePattern::GetExceptionsInRange(CXTPCalendarEvents* pEventsArray,
                                                         COleDateTime dtStart,
                                                         COleDateTime dtEnd) {
  if (!pEventsArray) return TRUE;
  const COleDateTime sD = CXTPCalendarUtils::ResetTime(dtStart);
  const COleDateTime eD = CXTPCalendarUtils::ResetTime(dtEnd);
  const int nCount = m_pExceptions->GetCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarEvent* pException = m_pExceptions->GetAt(i);
    if (!pException || pException->IsRExceptionDeleted()) continue;
    const COleDateTime xs = CXTPCalendarUtils::ResetTime(pException->GetStartTime());
    const COleDateTime xe = CXTPCalendarUtils::ResetTime(pException->GetEndTime());
    // The first two tests find an exception that begins or ends within the range, the other two
    // one that surrounds it. Days 3 to 8 against a range of 5 to 6 pass only through the latter.
    if (DayWithin(xs, sD, eD) || DayWithin(xe, sD, eD) || DayWithin(sD, xs, xe) ||
        DayWithin(eD, xs, xe))
      pEventsArray->Add(pException);
  }
  return TRUE;
}

int CXTPCalendarRecurrencePattern::FindExceptionIndex(COleDateTime dtStartOrig,
                                                      COleDateTime dtEndOrig) const {
  const int nCount = m_pExceptions->GetCount();
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarEvent* pException = m_pExceptions->GetAt(i);
    // Both ends must match, so an exception made under another duration is not found even if it
    // starts at the same moment.
    if (pException && SameInstant(pException->GetRException_StartTimeOrig(), dtStartOrig) &&
        SameInstant(pException->GetRException_EndTimeOrig(), dtEndOrig))
      return i;
  }
  return -1;
}

CXTPCalendarEvent* CXTPCalendarRecurrencePattern::FindException(COleDateTime dtStartOrig,
                                                                COleDateTime dtEndOrig) const {
  const int nIndex = FindExceptionIndex(dtStartOrig, dtEndOrig);
  return nIndex >= 0 ? m_pExceptions->GetAt(nIndex) : nullptr;
}

// Stores a copy of pException, or updates the stored one that matches it, so the caller's event is
// never put in the list itself.
BOOL CXTPCalendarRecurrencePattern::SetException(CXTPCalendarEvent* pException,
                                                 CXTPCalendarEvent* pMasterEvent) {
  if (!pException) return FALSE;
  CXTPCalendarEvent* pStored = nullptr;
  // The ID is tried first because it still matches when the times do not; the original times serve
  // for an event not stored under that ID.
  const int nByID = m_pExceptions->FindByEventID(pException->GetEventID());
  if (nByID >= 0)
    pStored = m_pExceptions->GetAt(nByID);
  else
    pStored = FindException(OccurrenceStartOf(pException), OccurrenceEndOf(pException));

  BOOL bResult = TRUE;
  if (pStored) {
    pStored->SetEventID(pException->GetEventID());
    bResult = pStored->Update(pException);
  } else {
    CXTPCalendarEventPtr ptrClone = pException->CloneEvent();
    if (!ptrClone) return FALSE;
    // A store's pattern keeps store copies.
    if (m_pProviderLink) ptrClone->LetGoOfProvider();
    m_pExceptions->Add(ptrClone);
    // The plain pointer stays good after ptrClone is gone, since the list holds the event by then.
    pStored = ptrClone;
  }
  pStored->SetRecurrencePatternID(m_dwPatternID);
  // Exceptions can reach outside the period the rule gives, so the master's period is worked out
  // again after a change to the list.
  if (pMasterEvent) pMasterEvent->UpdateMasterPeriodByExceptions();
  return bResult;
}

// Looks only at the original times, not at the ID. Once the exception is gone, GetOccurrences
// yields the rule's own occurrence again, also where the exception had marked it deleted.
BOOL CXTPCalendarRecurrencePattern::RemoveException(CXTPCalendarEvent* pException,
                                                    CXTPCalendarEvent* pMasterEvent) {
  if (!pException) return FALSE;
  const int nState = pException->GetRecurrenceState();
  if (nState != xtpCalendarRecurrenceOccurrence && nState != xtpCalendarRecurrenceException)
    return FALSE;
  const int nIndex = FindExceptionIndex(OccurrenceStartOf(pException), OccurrenceEndOf(pException));
  if (nIndex < 0) return FALSE;
  m_pExceptions->RemoveAt(nIndex);
  if (pMasterEvent) pMasterEvent->UpdateMasterPeriodByExceptions();
  return TRUE;
}

void CXTPCalendarRecurrencePattern::RemoveAllExceptions() {
  m_pExceptions->RemoveAll();
  m_arOccReminders.RemoveAll();
}

CXTPCalendarEventsPtr CXTPCalendarRecurrencePattern::GetExceptions() {
  CXTPCalendarEventsPtr ptrCopies(new CXTPCalendarEvents());
  // The new list first shares the stored events and then has them cloned, so m_pExceptions keeps
  // its own.
  ptrCopies->Append(m_pExceptions);
  ptrCopies->CloneEvents();
  return ptrCopies;
}

// The exceptions carry the pattern's ID too and have to change along with it.
void CXTPCalendarRecurrencePattern::SetPatternID(DWORD dwPatternID) {
  m_dwPatternID = dwPatternID;
  const int nCount = m_pExceptions->GetCount();
  for (int i = 0; i < nCount; ++i)
    if (CXTPCalendarEvent* pException = m_pExceptions->GetAt(i))
      pException->SetRecurrencePatternID(dwPatternID);
}

// The pattern knows its master only by ID and asks the provider at each call; without a provider
// the result is empty.
CXTPCalendarEventPtr CXTPCalendarRecurrencePattern::GetMasterEvent() const {
  CXTPCalendarData* pDataProvider = GetDataProvider();
  if (!pDataProvider) return CXTPCalendarEventPtr();
  return pDataProvider->GetEvent(m_dwMasterEventID);
}

// --- Copies ---

CXTPCalendarRecurrencePatternPtr CXTPCalendarRecurrencePattern::ClonePattern() {
  // The provider creates the new pattern, so without one there is no clone.
  CXTPCalendarData* pDataProvider = GetDataProvider();
  if (!pDataProvider) return CXTPCalendarRecurrencePatternPtr();
  CXTPCalendarRecurrencePatternPtr ptrClone = pDataProvider->CreateNewRecurrencePattern(0);
  if (!ptrClone) return CXTPCalendarRecurrencePatternPtr();
  // Update does not copy the two IDs. Setting them first lets SetException stamp the right pattern
  // ID on each copied exception.
  ptrClone->SetPatternID(m_dwPatternID);
  ptrClone->SetMasterEventID(m_dwMasterEventID);
  if (!ptrClone->Update(this)) return CXTPCalendarRecurrencePatternPtr();
  return ptrClone;
}

BOOL CXTPCalendarRecurrencePattern::Update(CXTPCalendarRecurrencePattern* pNewData) {
  // Without the test for itself, RemoveAllExceptions below would empty the very list that is about
  // to be copied.
  if (!pNewData || pNewData == this) return TRUE;
  SetStartTime(pNewData->GetStartTime());
  SetDurationMinutes(pNewData->GetDurationMinutes());
  SetRecurrenceOptions(pNewData->GetRecurrenceOptions());
  SetPatternStartDate(pNewData->GetPatternStartDate());
  SetPatternEnd(pNewData->GetPatternEnd());
  // Must come before the exceptions and reminders are copied, as it clears both.
  RemoveAllExceptions();
  // SetException stores copies and only reads what it is given: the
  // source's own list needs no copy of its own first.
  const CXTPCalendarEvents* pSourceExceptions = pNewData->m_pExceptions;
  for (int i = 0; i < pSourceExceptions->GetCount(); ++i) SetException(pSourceExceptions->GetAt(i));
  pNewData->m_pCustomProperties->CopyTo(m_pCustomProperties);
  m_arOccReminders.Copy(pNewData->m_arOccReminders);
  return TRUE;
}

// --- Persistence ---

void CXTPCalendarRecurrencePattern::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  long nVersion = 1;
  const long nVersionDefault = 1, nZero = 0, nUseEndDefault = xtpCalendarPatternEndNoDate,
             nOneDefault = 1;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  pPX->ExchangeProp(L"PatternID", VT_I4, &m_dwPatternID, &nZero);
  pPX->ExchangeProp(L"StartTime", VT_DATE, &m_dtStartTime);
  pPX->ExchangeProp(L"DurationMinutes", VT_I4, &m_nDurationMinutes, &nZero);
  pPX->ExchangeProp(L"RecurrenceType", VT_I4, &m_Options.m_nRecurrenceType, &nZero);
  pPX->ExchangeProp(L"RecurrenceOpt_Data1", VT_I4, &m_Options.m_nData1, &nZero);
  pPX->ExchangeProp(L"RecurrenceOpt_Data2", VT_I4, &m_Options.m_nData2, &nZero);
  pPX->ExchangeProp(L"RecurrenceOpt_Data3", VT_I4, &m_Options.m_nData3, &nZero);
  pPX->ExchangeProp(L"PatternStartDate", VT_DATE, &m_dtPatternStartDate);
  pPX->ExchangeProp(L"UseEndMethod", VT_I4, &m_PatternEnd.m_nUseEnd, &nUseEndDefault);
  // The end method has to be exchanged first, as it decides which further entry belongs to the
  // section. On loading, the field that is not used keeps its old value.
  if (m_PatternEnd.m_nUseEnd == xtpCalendarPatternEndDate)
    pPX->ExchangeProp(L"PatternEndDate", VT_DATE, &m_PatternEnd.m_dtPatternEndDate);
  else if (m_PatternEnd.m_nUseEnd == xtpCalendarPatternEndAfterOccurrences)
    pPX->ExchangeProp(L"EndAfterOccurrences", VT_I4, &m_PatternEnd.m_nEndAfterOccurrences,
                      &nOneDefault);
  pPX->ExchangeProp(L"MasterEventID", VT_I4, &m_dwMasterEventID, &nZero);

  // The occurrence reminders travel among the custom properties only for
  // the exchange.
  if (pPX->IsStoring()) m_arOccReminders.SaveToProperties(m_pCustomProperties, this);
  m_pCustomProperties->DoPropExchange(pPX);
  // Only now do the custom properties hold what was loaded, so the reminders cannot be taken out
  // any earlier.
  if (pPX->IsLoading()) m_arOccReminders.LoadFromProperties(m_pCustomProperties);
  // Done after storing as well as loading, so the reminder entries do not stay behind among the
  // custom properties.
  CXTPCalendarReminderForOccurrenceArray::RemoveFromProperties(m_pCustomProperties);
}
