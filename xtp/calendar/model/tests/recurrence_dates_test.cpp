// A pattern's setters and its occurrence dates: one table of rules and end
// rules, and a property check of ranges against the whole series, compared
// with a slow day-by-day reading of the rule written here.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

COleDateTime Day(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

std::string Text(const COleDateTime& dt) {
  CString s;
  s.Format(L"%04d-%02d-%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay());
  if (dt.GetHour() || dt.GetMinute()) s.AppendFormat(L" %02d:%02d", dt.GetHour(), dt.GetMinute());
  return std::string(CStringA(s).GetString());
}

std::vector<std::string> Texts(const CXTPCalendarDatesArray& ar) {
  std::vector<std::string> v;
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) v.push_back(Text(ar[i]));
  return v;
}

struct PatternShape {
  int nType, nData1, nData2, nData3;
  COleDateTime dtStart;
  int nUseEnd;       // 0 date, 1 count, 2 none, other
  int nCount;        // for 1
  COleDateTime dtEnd;  // for 0
};

CXTPCalendarRecurrencePatternPtr MakePattern(const PatternShape& shape) {
  CXTPCalendarRecurrencePatternPtr p(new CXTPCalendarRecurrencePattern(nullptr));
  XTP_CALENDAR_RECURRENCE_OPTIONS options;
  options.m_nRecurrenceType = shape.nType;
  options.m_nData1 = shape.nData1;
  options.m_nData2 = shape.nData2;
  options.m_nData3 = shape.nData3;
  p->SetRecurrenceOptions(options);
  p->SetPatternStartDate(shape.dtStart);
  if (shape.nUseEnd == 0) {
    p->SetPatternEndDate(shape.dtEnd);
  } else if (shape.nUseEnd == 1) {
    p->SetEndAfterOccurrences(shape.nCount);
  } else if (shape.nUseEnd != 2) {
    XTP_CALENDAR_PATTERN_END end;
    end.m_nUseEnd = shape.nUseEnd;
    p->SetPatternEnd(end);
  }
  return p;
}

struct DatesCase {
  const char* name;
  PatternShape shape;
  COleDateTime dtFrom, dtTo;
  std::vector<std::string> dates;
};

const int kMon = 2, kFri = 32;

// 2024: 1 March is a Friday; 5 March a Tuesday; 6 March a Wednesday.
const DatesCase kDates[] = {
    {"DailyEveryThirdStaysOnTheGrid", {1, 0, 3, 0, Day(2024, 3, 1), 2},
     Day(2024, 3, 5), Day(2024, 3, 10), {"2024-03-07", "2024-03-10"}},
    {"EveryWeekdayFridayToTuesday", {1, 1, 0, 0, Day(2024, 3, 1), 2},
     Day(2024, 3, 1), Day(2024, 3, 5), {"2024-03-01", "2024-03-04", "2024-03-05"}},
    {"EveryWeekdayLimitTwo", {1, 1, 0, 0, Day(2024, 3, 1), 1, 2},
     Day(2024, 3, 1), Day(2024, 3, 5), {"2024-03-01", "2024-03-04"}},
    {"WeeklyEverySecondMondayFridayFromWednesday", {2, 2, kMon | kFri, 0, Day(2024, 3, 6), 2},
     Day(2024, 3, 1), Day(2024, 3, 31), {"2024-03-08", "2024-03-18", "2024-03-22"}},
    // 10 March is a Sunday: its week began on Monday 4 March.
    {"WeeklyFromASundayBelongsToTheWeekBefore", {2, 2, kMon, 0, Day(2024, 3, 10), 2},
     Day(2024, 3, 1), Day(2024, 3, 31), {"2024-03-18"}},
    {"MonthlyOnThe31st", {3, 1, 31, 0, Day(2023, 1, 31), 2},
     Day(2023, 1, 1), Day(2023, 5, 31),
     {"2023-01-31", "2023-02-28", "2023-03-31", "2023-04-30", "2023-05-31"}},
    {"MonthlyOnThe31stLeapYear", {3, 1, 31, 0, Day(2024, 1, 31), 2},
     Day(2024, 2, 1), Day(2024, 3, 31), {"2024-02-29", "2024-03-31"}},
    {"MonthlyEveryThirdMonthFromAfterTheDay", {3, 3, 10, 0, Day(2024, 1, 15), 2},
     Day(2024, 1, 1), Day(2024, 12, 31), {"2024-04-10", "2024-07-10", "2024-10-10"}},
    {"LastFriday", {4, 1, 5, kFri, Day(2024, 1, 1), 2},
     Day(2024, 1, 1), Day(2024, 4, 30),
     {"2024-01-26", "2024-02-23", "2024-03-29", "2024-04-26"}},
    {"SecondWeekendDay", {4, 1, 2, 65, Day(2024, 6, 1), 2},
     Day(2024, 6, 1), Day(2024, 7, 31), {"2024-06-02", "2024-07-07"}},
    {"NoSuchNthDayEndsTheWalk", {4, 1, 0, kFri, Day(2024, 1, 1), 2},
     Day(2024, 1, 1), Day(2024, 6, 30), {}},
    {"YearlyOn29February", {5, 2, 29, 0, Day(2024, 2, 29), 2},
     Day(2024, 1, 1), Day(2028, 12, 31),
     {"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"}},
    {"YearlyFirstMondayOfSeptember", {6, 1, kMon, 9, Day(2024, 9, 3), 2},
     Day(2024, 1, 1), Day(2026, 12, 31), {"2025-09-01", "2026-09-07"}},
    {"EndAfterFiveFromTheFourth", {1, 0, 1, 0, Day(2024, 3, 1), 1, 5},
     Day(2024, 3, 4), Day(2024, 3, 31), {"2024-03-04", "2024-03-05"}},
    {"EndAfterFiveWeeklyFromTheFourth", {2, 1, kMon | kFri, 0, Day(2024, 3, 1), 1, 5},
     Day(2024, 3, 11), Day(2024, 4, 30), {"2024-03-11", "2024-03-15"}},
    {"EndAfterFiveMonthlyFromTheFourth", {3, 1, 5, 0, Day(2024, 1, 5), 1, 5},
     Day(2024, 4, 1), Day(2024, 12, 31), {"2024-04-05", "2024-05-05"}},
    {"EndAfterFiveYearlyFromTheFourth", {5, 7, 4, 0, Day(2024, 7, 4), 1, 5},
     Day(2027, 1, 1), Day(2040, 12, 31), {"2027-07-04", "2028-07-04"}},
    {"EndAfterFiveNthFromTheFourth", {4, 1, 1, kMon, Day(2024, 1, 1), 1, 5},
     Day(2024, 4, 1), Day(2024, 12, 31), {"2024-04-01", "2024-05-06"}},
    {"EndDateWithAnOccurrenceOnIt", {1, 0, 2, 0, Day(2024, 3, 1), 0, 0, Day(2024, 3, 5)},
     Day(2024, 3, 1), Day(2024, 3, 31), {"2024-03-01", "2024-03-03", "2024-03-05"}},
    {"RangeEndTimeCountsItsWholeDay", {1, 0, 1, 0, Day(2024, 3, 1), 2},
     COleDateTime(2024, 3, 2, 13, 0, 0), COleDateTime(2024, 3, 3, 0, 30, 0),
     {"2024-03-02", "2024-03-03"}},
    {"NewPatternHasNone", {0, 0, 0, 0, Day(2024, 3, 1), 2}, Day(2024, 3, 1), Day(2024, 3, 31), {}},
    {"UnknownEndMethodHasNone", {1, 0, 1, 0, Day(2024, 3, 1), 3},
     Day(2024, 3, 1), Day(2024, 3, 31), {}},
    {"LimitZeroHasNone", {1, 0, 1, 0, Day(2024, 3, 1), 1, 0}, Day(2024, 3, 1), Day(2024, 3, 31), {}},
    {"RangeBeforeTheStart", {1, 0, 1, 0, Day(2024, 3, 1), 2}, Day(2024, 2, 1), Day(2024, 2, 29), {}},
    {"Before1899", {1, 0, 1, 0, Day(1899, 12, 28), 1, 3},
     Day(1899, 12, 1), Day(1900, 1, 31), {"1899-12-28", "1899-12-29", "1899-12-30"}},
};

class OccurrenceDates : public ::testing::TestWithParam<DatesCase> {};

TEST_P(OccurrenceDates, RuleYieldsTheDates) {
  const DatesCase& dc = GetParam();
  CXTPCalendarRecurrencePatternPtr p = MakePattern(dc.shape);
  CXTPCalendarDatesArray arDates;
  p->GetOccurrenceDates(arDates, dc.dtFrom, dc.dtTo);
  EXPECT_EQ(Texts(arDates), dc.dates);
}

INSTANTIATE_TEST_SUITE_P(Rules, OccurrenceDates, ::testing::ValuesIn(kDates),
                         [](const ::testing::TestParamInfo<DatesCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(RecurrencePattern, SettersNormalise) {
  CXTPCalendarRecurrencePattern p(nullptr);
  struct Row {
    XTP_CALENDAR_RECURRENCE_OPTIONS in, out;
  };
  const Row kRows[] = {
      {{1, 1, 5, 0}, {1, 1, 1, 0}},     {{1, 0, 0, 0}, {1, 0, 1, 0}},
      {{1, 0, 1500, 0}, {1, 0, 999, 0}}, {{2, 0, 3, 9}, {2, 1, 3, 9}},
      {{3, 0, 40, 0}, {3, 1, 31, 0}},    {{3, 1200, 0, 0}, {3, 999, 1, 0}},
      {{5, 13, 0, 0}, {5, 13, 1, 0}},    {{4, 0, 9, 0}, {4, 0, 9, 0}},
      {{6, 7, 0, 13}, {6, 7, 0, 13}},
  };
  for (const Row& r : kRows) {
    p.SetRecurrenceOptions(r.in);
    const XTP_CALENDAR_RECURRENCE_OPTIONS& o = p.GetRecurrenceOptions();
    EXPECT_EQ(o.m_nRecurrenceType, r.out.m_nRecurrenceType);
    EXPECT_EQ(o.m_nData1, r.out.m_nData1) << r.in.m_nRecurrenceType;
    EXPECT_EQ(o.m_nData2, r.out.m_nData2) << r.in.m_nRecurrenceType;
    EXPECT_EQ(o.m_nData3, r.out.m_nData3) << r.in.m_nRecurrenceType;
  }

  p.SetPatternStartDate(COleDateTime(2024, 3, 10, 15, 0, 0));
  EXPECT_EQ(p.GetPatternStartDate(), Day(2024, 3, 10)) << "the date part";
  p.SetPatternEndDate(Day(2024, 3, 5));
  EXPECT_EQ(p.GetUseEndMethod(), 0);
  EXPECT_EQ(p.GetPatternStartDate(), Day(2024, 3, 5)) << "the start moves back";
  p.SetPatternStartDate(Day(2024, 4, 1));
  EXPECT_EQ(p.GetPatternEndDate(), Day(2024, 4, 1)) << "the end moves forward";
  p.SetEndAfterOccurrences(7);
  EXPECT_EQ(p.GetUseEndMethod(), 1);
  p.SetNoEndDate();
  EXPECT_TRUE(p.IsNoEndDate());
  EXPECT_EQ(p.GetEndAfterOccurrences(), 7) << "kept";

  XTP_CALENDAR_PATTERN_END end;
  end.m_nUseEnd = 0;
  end.m_dtPatternEndDate = COleDateTime(2024, 2, 1, 18, 0, 0);
  p.SetPatternEnd(end);
  EXPECT_EQ(p.GetPatternEndDate(), Day(2024, 2, 1));
  EXPECT_EQ(p.GetPatternStartDate(), Day(2024, 2, 1));

  p.SetStartTime(COleDateTime(1899, 12, 30, 9, 30, 0));
  p.SetDurationMinutes(150);
  COleDateTime dtStart, dtEnd;
  p.GetOccurrenceStartEnd(COleDateTime(2024, 5, 6, 23, 0, 0), dtStart, dtEnd);
  EXPECT_EQ(Text(dtStart), "2024-05-06 09:30");
  EXPECT_EQ(Text(dtEnd), "2024-05-06 12:00");
  p.GetOccurrenceStartEnd(Day(1899, 12, 28), dtStart, dtEnd);
  EXPECT_EQ(Text(dtStart), "1899-12-28 09:30") << "before 1899 the time still counts forward";
  EXPECT_EQ(Text(dtEnd), "1899-12-28 12:00");
}

TEST(RecurrencePattern, WeekStartDate) {
  // 6 March 2024 is a Wednesday.
  EXPECT_EQ(CXTPCalendarUtils::GetWeekStartDate(2, COleDateTime(2024, 3, 6, 13, 0, 0)),
            Day(2024, 3, 4));
  EXPECT_EQ(CXTPCalendarUtils::GetWeekStartDate(1, Day(2024, 3, 6)), Day(2024, 3, 3));
  EXPECT_EQ(CXTPCalendarUtils::GetWeekStartDate(4, Day(2024, 3, 6)), Day(2024, 3, 6));
  EXPECT_EQ(CXTPCalendarUtils::GetWeekStartDate(2, Day(2024, 3, 10)), Day(2024, 3, 4));
  EXPECT_EQ(CXTPCalendarUtils::GetWeekStartDate(2, Day(1899, 12, 28)), Day(1899, 12, 25));
}

// --- Property check ---

// The rule read day by day from the pattern start, as written in the
// rule's table, with no jumps.
std::vector<long> SlowDates(const PatternShape& shape, long nFrom, long nTo) {
  std::vector<long> out;
  auto dayOf = [](const COleDateTime& dt) { return static_cast<long>(dt.m_dt); };
  const long nStart = dayOf(shape.dtStart);
  long nLast = nTo;
  long nLimit = LONG_MAX;
  if (shape.nUseEnd == 0) nLast = std::min(nLast, dayOf(shape.dtEnd));
  if (shape.nUseEnd == 1) nLimit = shape.nCount;
  long nCount = 0;
  auto ymd = [](long n, int& y, int& m, int& d) {
    COleDateTime dt(static_cast<double>(n));
    y = dt.GetYear();
    m = dt.GetMonth();
    d = dt.GetDay();
  };
  auto dow = [](long n) { return COleDateTime(static_cast<double>(n)).GetDayOfWeek(); };
  auto daysIn = [](int y, int m) {
    COleDateTime dt(y, m, 1, 0, 0, 0);
    return CXTPCalendarUtils::GetDaysInMonth(dt);
  };
  auto nth = [&](int y, int m, int which, int mask) -> int {  // day of month, 0 none
    std::vector<int> days;
    for (int d = 1; d <= daysIn(y, m); ++d)
      if (mask & (1 << (dow(static_cast<long>(COleDateTime(y, m, d, 0, 0, 0).m_dt)) - 1)))
        days.push_back(d);
    if (which == 5) return days.empty() ? 0 : days.back();
    return which >= 1 && which <= static_cast<int>(days.size()) ? days[which - 1] : 0;
  };
  int y0, m0, d0;
  ymd(nStart, y0, m0, d0);
  // The Nth day of the current month, found once per month.
  int nNthYear = 0, nNthMonth = 0, nNthDay = 0;
  auto nthCached = [&](int y, int m, int which, int mask) {
    if (y != nNthYear || m != nNthMonth) {
      nNthYear = y;
      nNthMonth = m;
      nNthDay = nth(y, m, which, mask);
    }
    return nNthDay;
  };
  const long nWeek0 = nStart - (dow(nStart) + 5) % 7;
  for (long n = nStart; n <= nLast && nCount < nLimit; ++n) {
    int y, m, d;
    ymd(n, y, m, d);
    const int wd = dow(n);
    bool bHit = false;
    switch (shape.nType) {
      case 1:
        bHit = shape.nData1 ? (wd != 1 && wd != 7) : (n - nStart) % std::max(1, shape.nData2) == 0;
        break;
      case 2: {
        const long nWeeks = (n - nWeek0) / 7;
        bHit = nWeeks % std::max(1, shape.nData1) == 0 && (shape.nData2 & (1 << (wd - 1)));
        break;
      }
      case 3: {
        const int nMonths = (y - y0) * 12 + (m - m0);
        bHit = nMonths % std::max(1, shape.nData1) == 0 && d == std::min(shape.nData2, daysIn(y, m));
        break;
      }
      case 4: {
        const int nMonths = (y - y0) * 12 + (m - m0);
        bHit = nMonths % std::max(1, shape.nData1) == 0 && d == nthCached(y, m, shape.nData2, shape.nData3);
        break;
      }
      case 5:
        bHit = m == shape.nData1 && d == std::min(shape.nData2, daysIn(y, m));
        break;
      case 6:
        bHit = m == shape.nData3 && d == nthCached(y, m, shape.nData1, shape.nData2);
        break;
    }
    if (!bHit) continue;
    ++nCount;
    if (n >= nFrom) out.push_back(n);
  }
  return out;
}

std::vector<long> Days(const CXTPCalendarDatesArray& ar) {
  std::vector<long> v;
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) v.push_back(static_cast<long>(ar[i].m_dt));
  return v;
}

TEST(RecurrencePattern, RangesAgreeWithTheWholeSeriesAndTheSlowReading) {
  std::mt19937 rng(20240306);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const long nBase = static_cast<long>(Day(2023, 1, 1).m_dt);
  for (int round = 0; round < 200; ++round) {
    PatternShape shape = {};
    shape.nType = pick(1, 6);
    switch (shape.nType) {
      case 1: shape.nData1 = pick(0, 3) == 0; shape.nData2 = pick(1, 9); break;
      case 2: shape.nData1 = pick(1, 4); shape.nData2 = pick(1, 127); break;
      case 3: shape.nData1 = pick(1, 5); shape.nData2 = pick(1, 31); break;
      case 4: shape.nData1 = pick(1, 4); shape.nData2 = pick(1, 5); shape.nData3 = pick(1, 127); break;
      case 5: shape.nData1 = pick(1, 12); shape.nData2 = pick(1, 31); break;
      case 6: shape.nData1 = pick(1, 5); shape.nData2 = pick(1, 127); shape.nData3 = pick(1, 12); break;
    }
    const long nStart = nBase + pick(0, 400);
    shape.dtStart = COleDateTime(static_cast<double>(nStart));
    shape.nUseEnd = pick(0, 2);
    shape.nCount = pick(1, 40);
    shape.dtEnd = COleDateTime(static_cast<double>(nStart + pick(0, 2000)));
    CXTPCalendarRecurrencePatternPtr p = MakePattern(shape);

    const long nAllFrom = nBase - 30, nAllTo = nBase + 3000;
    CXTPCalendarDatesArray arAll;
    p->GetOccurrenceDates(arAll, COleDateTime(static_cast<double>(nAllFrom)),
                          COleDateTime(static_cast<double>(nAllTo)));
    const std::vector<long> all = Days(arAll);
    ASSERT_EQ(all, SlowDates(shape, nAllFrom, nAllTo)) << "round " << round << " type " << shape.nType;
    if (shape.nUseEnd == 1) ASSERT_LE(static_cast<int>(all.size()), shape.nCount);

    for (int q = 0; q < 4; ++q) {
      const long nFrom = nBase + pick(-30, 2900);
      const long nTo = std::min(nFrom + pick(0, 400), nAllTo);
      CXTPCalendarDatesArray arRange;
      p->GetOccurrenceDates(arRange, COleDateTime(static_cast<double>(nFrom) + 0.4),
                            COleDateTime(static_cast<double>(nTo) + 0.9));
      std::vector<long> expected;
      for (long n : all)
        if (n >= nFrom && n <= nTo) expected.push_back(n);
      ASSERT_EQ(Days(arRange), expected)
          << "round " << round << " type " << shape.nType << " range " << nFrom - nBase << ".."
          << nTo - nBase;
    }
  }
}

}  // namespace
