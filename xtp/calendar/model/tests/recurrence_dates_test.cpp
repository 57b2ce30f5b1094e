// A pattern's occurrence dates: one table of rules and end rules, the end
// after five queried from the fourth for every rule, and a property check
// of seeded random patterns and ranges against the whole series and a slow
// day-by-day reading of the rule built only from the framework's date
// fields.
#include <gtest/gtest.h>

#include <windows.h>

#include <math.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

// Checks GetOccurrenceDates in two ways. The fixed cases describe a rule as a PatternShape, let
// MakePattern push it through the pattern's setters, and compare the result as text made by Texts.
// The random test works in whole day numbers instead: Days turns the answer into numbers,
// ReferenceDates works out the same series by walking the calendar, and Cut trims a longer series
// to the range asked. The reference reads its rule back from the pattern after the setters have
// run, so both sides see the same stored values. Tests share no state, and a query appends to its
// array, so a fresh array goes with each result that is compared.
COleDateTime Day(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

std::string Text(const COleDateTime& dt) {
  CString s;
  s.Format(L"%04d-%02d-%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay());
  // A time of day appears in the text only when hour or minute is not zero, so a date that should
  // be midnight but is not fails the string comparison. Seconds alone do not show here.
  if (dt.GetHour() || dt.GetMinute()) s.AppendFormat(L" %02d:%02d", dt.GetHour(), dt.GetMinute());
  return std::string(CStringA(s).GetString());
}

std::vector<std::string> Texts(const CXTPCalendarDatesArray& ar) {
  std::vector<std::string> v;
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) v.push_back(Text(ar[i]));
  return v;
}

// Rows fill this as an aggregate, in field order, and may stop after nUseEnd; the count is then 0
// and the end date a default COleDateTime. A new field in the middle would shift the values of
// every row.
struct PatternShape {
  // What the data words mean depends on the type. Type 1 takes a weekday flag and a day interval,
  // type 2 a week interval and a day mask, type 3 a month interval and a day of the month, type 4
  // a month interval, a which value and a mask, type 5 a month and a day, type 6 a which value, a
  // mask and a month.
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
  // The setter clamps some words by type, for instance a weekly interval of 5000 becomes 999, so a
  // pattern holds what the setter stored and not always what the row says.
  p->SetRecurrenceOptions(options);
  p->SetPatternStartDate(shape.dtStart);
  if (shape.nUseEnd == 0) {
    // The time of day of an end date does not matter.
    p->SetPatternEndDate(shape.dtEnd + COleDateTimeSpan(0, 17, 45, 0));
  } else if (shape.nUseEnd == 1) {
    p->SetEndAfterOccurrences(shape.nCount);
  } else if (shape.nUseEnd != 2) {
    // SetPatternEnd takes the method number as it is given, which lets a row use a value such as 3
    // that the other end setters do not produce. Method 2 needs no call at all, since a new
    // pattern has no end.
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
  // The expected days as Text writes them, in ascending order; an empty list means that the query
  // must add nothing.
  std::vector<std::string> dates;
};

// Masks hold one bit for each day of the week, 1 shifted by the day number with Sunday as 0:
// Monday is 1 << 1 = 2 and Friday 1 << 5 = 32. So 65 is Saturday and Sunday (64 + 1), 62 is Monday
// to Friday and 127 is any day.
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
     Day(2024, 3, 2), Day(2024, 3, 3), {"2024-03-02", "2024-03-03"}},
    {"NewPatternHasNone", {0, 0, 0, 0, Day(2024, 3, 1), 2}, Day(2024, 3, 1), Day(2024, 3, 31), {}},
    {"UnknownEndMethodHasNone", {1, 0, 1, 0, Day(2024, 3, 1), 3},
     Day(2024, 3, 1), Day(2024, 3, 31), {}},
    {"LimitZeroHasNone", {1, 0, 1, 0, Day(2024, 3, 1), 1, 0}, Day(2024, 3, 1), Day(2024, 3, 31), {}},
    {"RangeBeforeTheStart", {1, 0, 1, 0, Day(2024, 3, 1), 2}, Day(2024, 2, 1), Day(2024, 2, 29), {}},
    {"Before1899", {1, 0, 1, 0, Day(1899, 12, 28), 1, 3},
     Day(1899, 12, 1), Day(1900, 1, 31), {"1899-12-28", "1899-12-29", "1899-12-30"}},
    // 7 March 2021 is a Sunday: its week began on Monday 1 March, and it
    // is that week's last day.
    {"WeeklySundayStartEndsItsWeek", {2, 2, 1 | kMon | kFri, 0, Day(2021, 3, 7), 2},
     Day(2021, 3, 1), Day(2021, 3, 31),
     {"2021-03-07", "2021-03-15", "2021-03-19", "2021-03-21", "2021-03-29"}},
    {"SecondWeekdayOfEveryThirdMonth", {4, 3, 2, 62, Day(2021, 1, 1), 2},
     Day(2021, 1, 1), Day(2021, 12, 31),
     {"2021-01-04", "2021-04-02", "2021-07-02", "2021-10-04"}},
    {"YearlyOn29FebruaryAcross1900", {5, 2, 29, 0, Day(1896, 2, 29), 2},
     Day(1899, 1, 1), Day(1904, 12, 31),
     {"1899-02-28", "1900-02-28", "1901-02-28", "1902-02-28", "1903-02-28", "1904-02-29"}},
    {"YearlyLastWeekendDayOfAnEarlierMonth", {6, 5, 65, 5, Day(2021, 6, 1), 2},
     Day(2021, 1, 1), Day(2022, 12, 31), {"2022-05-29"}},
    {"WeeklyEndsOnItsEndDate", {2, 1, kMon, 0, Day(2021, 3, 1), 0, 0, Day(2021, 3, 14)},
     Day(2021, 3, 1), Day(2021, 3, 31), {"2021-03-01", "2021-03-08"}},
    {"RangeAfterTheEndDate", {1, 0, 1, 0, Day(2021, 3, 1), 0, 0, Day(2021, 3, 4)},
     Day(2021, 3, 5), Day(2021, 3, 31), {}},
    {"CountReachedBeforeTheRange", {1, 0, 2, 0, Day(2021, 3, 1), 1, 3},
     Day(2021, 3, 6), Day(2021, 3, 31), {}},
    {"UnknownTypeHasNone", {7, 1, 1, 1, Day(2021, 3, 1), 2}, Day(2021, 3, 1), Day(2021, 3, 31), {}},
    {"RangeEndingBeforeItBegins", {1, 0, 1, 0, Day(2021, 3, 1), 2},
     Day(2021, 3, 10), Day(2021, 3, 9), {}},
    {"WeeklyWithoutADay", {2, 1, 0, 0, Day(2021, 3, 1), 2}, Day(2021, 3, 1), Day(2021, 3, 31), {}},
    {"EveryOtherMonthBefore1899", {3, 2, 15, 0, Day(1850, 11, 15), 2},
     Day(1850, 10, 1), Day(1851, 4, 30), {"1850-11-15", "1851-01-15", "1851-03-15"}},
    {"WeeklyAcross30December1899", {2, 1, kMon | 64, 0, Day(1899, 12, 25), 2},
     Day(1899, 12, 20), Day(1900, 1, 8),
     {"1899-12-25", "1899-12-30", "1900-01-01", "1900-01-06", "1900-01-08"}},
    {"DailyCountsFromAStartBefore1899", {1, 0, 10, 0, Day(1899, 12, 1), 1, 5},
     Day(1899, 12, 25), Day(1900, 2, 28), {"1899-12-31", "1900-01-10"}},
    // A rule that finds no day in some month ends the series there, for a
    // range after that month too, so that every range sees one series: the
    // 30th day of any kind, in February.
    {"SeriesEndsAtTheFirstMonthWithoutTheDay", {4, 1, 30, 127, Day(2021, 1, 1), 2},
     Day(2021, 1, 1), Day(2021, 12, 31), {"2021-01-30"}},
    {"RangeAfterTheMonthWithoutTheDay", {4, 1, 30, 127, Day(2021, 1, 1), 2},
     Day(2021, 3, 1), Day(2021, 12, 31), {}},
    {"RangeAfterTheMonthWithoutTheDayLimited", {4, 1, 30, 127, Day(2021, 1, 1), 1, 10},
     Day(2021, 3, 1), Day(2021, 12, 31), {}},
    // Every 12th month from January: each one has a 30th day.
    {"EveryJanuaryHasA30thDay", {4, 12, 30, 127, Day(2021, 1, 1), 2},
     Day(2400, 1, 1), Day(2401, 12, 31), {"2400-01-30", "2401-01-30"}},
    {"EveryJanuaryHasA30thDayCounted", {4, 12, 30, 127, Day(2021, 1, 1), 1, 380},
     Day(2400, 1, 1), Day(2401, 12, 31), {"2400-01-30"}},
    {"YearlySeriesEndsAtTheFirstYearWithoutTheDay", {6, 29, 127, 2, Day(2020, 1, 1), 2},
     Day(2021, 1, 1), Day(2030, 12, 31), {}},
    {"YearlyNoSuchDayInTheStartYearBeforeTheStart", {6, 29, 127, 2, Day(2021, 3, 1), 2},
     Day(2021, 1, 1), Day(2030, 12, 31), {}},
    // The setter keeps the interval of this rule as given.
    {"IntervalPastTheCalendarsMonthsLeavesTheFirst", {4, 2147483647, 1, kMon, Day(2021, 1, 1), 2},
     Day(2020, 1, 1), Day(2030, 12, 31), {"2021-01-04"}},
    {"IntervalPastTheCalendarsMonthsCounted", {4, 2147483647, 1, kMon, Day(2021, 1, 1), 1, 5},
     Day(2021, 1, 5), Day(9999, 12, 31), {}},
    {"LastYearsOfTheCalendar", {5, 12, 31, 0, Day(9997, 1, 1), 2},
     Day(9990, 1, 1), Day(9999, 12, 31), {"9997-12-31", "9998-12-31", "9999-12-31"}},
};

// googletest finds this overload through the namespace of DatesCase and prints the row's name;
// without it a failure would show the parameter as raw bytes.
void PrintTo(const DatesCase& dc, std::ostream* os) { *os << dc.name; }

class OccurrenceDates : public ::testing::TestWithParam<DatesCase> {};

TEST_P(OccurrenceDates, RuleYieldsTheDates) {
  const DatesCase& dc = GetParam();
  CXTPCalendarRecurrencePatternPtr p = MakePattern(dc.shape);
  CXTPCalendarDatesArray arDates;
  // Times of day on the range do not matter: its days count whole.
  p->GetOccurrenceDates(arDates, dc.dtFrom + COleDateTimeSpan(0, 13, 0, 0),
                        dc.dtTo + COleDateTimeSpan(0, 0, 0, 30));
  EXPECT_EQ(Texts(arDates), dc.dates);
  // Text leaves out seconds, so a date 30 seconds after midnight would still match its string.
  // Comparing with trunc catches that, also before 30 December 1899, where midnights are whole
  // negative numbers.
  for (INT_PTR i = 0; i < arDates.GetSize(); ++i)
    EXPECT_EQ(arDates[i].m_dt, trunc(arDates[i].m_dt)) << "not a midnight: " << Text(arDates[i]);
}

// The row name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, OccurrenceDates, ::testing::ValuesIn(kDates),
                         [](const ::testing::TestParamInfo<DatesCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(RecurrenceDates, AppendsToWhatTheArrayHolds) {
  CXTPCalendarRecurrencePatternPtr p = MakePattern({1, 0, 1, 0, Day(2021, 3, 1), 2});
  CXTPCalendarDatesArray ar;
  ar.Add(Day(2000, 1, 1));
  p->GetOccurrenceDates(ar, Day(2021, 3, 1), Day(2021, 3, 2));
  EXPECT_EQ((std::vector<std::string>{"2000-01-01", "2021-03-01", "2021-03-02"}), Texts(ar));
}

TEST(RecurrenceDates, NothingForDatesThatAreNotValid) {
  CXTPCalendarRecurrencePatternPtr p = MakePattern({1, 0, 1, 0, Day(2021, 3, 1), 2});
  // The value stays 5 March 2021, a day on which the pattern has an occurrence, and only the
  // status changes. An empty result can then come only from the status.
  COleDateTime bad = Day(2021, 3, 5);
  bad.SetStatus(COleDateTime::invalid);
  COleDateTime null = Day(2021, 3, 5);
  null.SetStatus(COleDateTime::null);
  for (const COleDateTime& dt : {bad, null}) {
    CXTPCalendarDatesArray ar;
    // Both queries fill the same array, one with the bad date as range start and one as range end,
    // so a size of 0 proves that neither added anything.
    p->GetOccurrenceDates(ar, dt, Day(2021, 3, 9));
    p->GetOccurrenceDates(ar, Day(2021, 3, 1), dt);
    EXPECT_EQ(0, ar.GetSize());
  }
}

// The fourth and fifth of five, whatever the rule: the earlier three are
// counted from the pattern start although the range does not hold them.
TEST(RecurrenceDates, EndAfterFiveQueriedFromTheFourth) {
  // The rules include ones whose day moves. The third, day 31 of every second month from 4 March
  // 2021, is not that but weeks; the fourth gives 31 March, 31 May, 31 July, 30 September and 30
  // November, so its last two dates are clamped to a shorter month.
  const PatternShape kPatterns[] = {
      {1, 0, 3, 0, Day(2021, 3, 1), 1, 5},      {1, 1, 0, 0, Day(2021, 3, 4), 1, 5},
      {2, 3, 2 | 16, 0, Day(2021, 3, 4), 1, 5}, {3, 2, 31, 0, Day(2021, 3, 4), 1, 5},
      {4, 1, 5, 32, Day(2021, 3, 4), 1, 5},     {4, 2, 7, 127, Day(2021, 3, 4), 1, 5},
      {5, 2, 29, 0, Day(2021, 3, 4), 1, 5},     {6, 1, 62, 6, Day(2021, 3, 4), 1, 5},
  };
  for (const PatternShape& shape : kPatterns) {
    SCOPED_TRACE(testing::Message() << "type " << shape.nType << " data " << shape.nData1);
    CXTPCalendarRecurrencePatternPtr p = MakePattern(shape);
    CXTPCalendarDatesArray all;
    // The range opens before each pattern start and runs on long after the fifth occurrence, so
    // only the count can stop the series at five.
    p->GetOccurrenceDates(all, Day(2021, 1, 1), Day(2099, 12, 31));
    // The lines below index up to all[4], so a wrong size has to end the test here.
    ASSERT_EQ(5, all.GetSize());
    CXTPCalendarDatesArray later;
    p->GetOccurrenceDates(later, all[3], Day(2099, 12, 31));
    EXPECT_EQ((std::vector<std::string>{Text(all[3]), Text(all[4])}), Texts(later));
    CXTPCalendarDatesArray between;
    // Starting one day after the second occurrence leaves out the first two, and ending on the
    // fourth leaves out the fifth. This checks that the count and both range ends, which are
    // inclusive, work together.
    p->GetOccurrenceDates(between, all[1] + COleDateTimeSpan(1.0), all[3]);
    EXPECT_EQ((std::vector<std::string>{Text(all[2]), Text(all[3])}), Texts(between));
  }
}

// --- Property check ---

// Everything the reference knows of a day, from the framework's own date
// fields.
struct DayFields {
  int y, m, d, dow;  // dow 0 Sunday to 6 Saturday
};

// The argument is a DATE without its fraction: days since 30 December 1899, negative before it.
// Day -1 is 29 December 1899.
DayFields FieldsOf(long day) {
  SYSTEMTIME st = {};
  COleDateTime(static_cast<DATE>(day)).GetAsSystemTime(st);
  return {st.wYear, st.wMonth, st.wDay, st.wDayOfWeek};
}

int MonthLength(int y, int m) {
  // The constructor gives a status other than valid for a day the month does not have, so the
  // first valid try from 31 down is the length. For February 2021 the tries 31, 30 and 29 fail and
  // 28 is left; leap years need no rule of their own here.
  for (int d = 31; d > 28; --d)
    if (COleDateTime(y, m, d, 0, 0, 0).GetStatus() == COleDateTime::valid) return d;
  return 28;
}

// The cast cuts nothing off, because a midnight is a whole number on both sides of day 0.
long DayNumber(int y, int m, int d) { return static_cast<long>(COleDateTime(y, m, d, 0, 0, 0).m_dt); }

// The day of the month of the which-th day whose bit is in the mask (5 the
// last), 0 when the month has none.
int NthInMonth(int y, int m, int which, int mask) {
  const int length = MonthLength(y, m);
  int found = 0, count = 0;
  for (int d = 1; d <= length; ++d) {
    if (!(mask & (1 << FieldsOf(DayNumber(y, m, d)).dow))) continue;
    // With 5 each match overwrites the one before, so the last one stays even when the month has
    // only four. Other values are counted: for mask 65 and which 2 in June 2024, Saturday 1 June
    // is the first match and Sunday 2 June is returned. A which of 0 or less never equals the
    // count, which is 1 at the first match, so the result is 0.
    if (which == 5) {
      found = d;
    } else if (++count == which) {
      return d;
    }
  }
  return which == 5 ? found : 0;
}

// Every day from the pattern start to the last day asked, in turn: is it
// one of the rule's, has the series ended?
std::vector<long> ReferenceDates(const CXTPCalendarRecurrencePattern& p, long from, long to) {
  std::vector<long> out;
  const XTP_CALENDAR_RECURRENCE_OPTIONS& o = p.GetRecurrenceOptions();
  const long start = static_cast<long>(p.GetPatternStartDate().m_dt);
  long last = to;
  // In effect no limit, since the whole calendar has fewer than four million days. A count of 0 or
  // below set further down makes the loop condition false at once and gives an empty series.
  long long limit = 2147483647;
  if (p.GetUseEndMethod() == 0) last = std::min(last, static_cast<long>(p.GetPatternEndDate().m_dt));
  if (p.GetUseEndMethod() == 1) limit = p.GetEndAfterOccurrences();
  if (p.GetUseEndMethod() > 2) return out;
  const DayFields s = FieldsOf(start);
  // Weeks begin on Monday: (dow + 6) % 7 is 0 for Monday and 6 for Sunday. For Sunday 7 March 2021
  // this steps back six days to Monday 1 March, so that Sunday closes its week instead of opening
  // the next.
  const long startWeek = start - (s.dow + 6) % 7;
  // The setter does not raise a type 4 interval of 0, so without this minimum the remainder by
  // interval would divide by zero.
  const int interval = std::max(o.m_nData1, 1);
  // The rule's day in a month, found once per month.
  int cachedMonth = -1, cachedNth = 0;
  auto nthOf = [&](int y, int m, int which, int mask) {
    // The key holds only year and month, because which and mask stay the same for the whole of one
    // ReferenceDates call. It is unique as months run from 1 to 12, and -1 matches no month of the
    // calendar.
    if (y * 12 + m != cachedMonth) {
      cachedMonth = y * 12 + m;
      cachedNth = NthInMonth(y, m, which, mask);
    }
    return cachedNth;
  };
  long long count = 0;
  // The walk begins at the pattern start even when the range opens years later, since both the
  // count and the point where a series ends depend on the earlier days.
  for (long day = start; day <= last && count < limit; ++day) {
    const DayFields f = FieldsOf(day);
    const int months = (f.y * 12 + f.m) - (s.y * 12 + s.m);
    // True once for each month walked, on its first day or on the start itself when the series
    // begins in mid-month, so the start's own month is tested for a missing day too.
    const bool newMonth = day == start || f.d == 1;
    bool hit = false;
    switch (o.m_nRecurrenceType) {
      case 1:
        // A nonzero first word means Monday to Friday and ignores the interval. Otherwise days
        // count from the start: every third day from 1 March gives 4, 7 and 10 March. The setter
        // keeps this interval at 1 or more, so the remainder is defined.
        hit = o.m_nData1 ? f.dow >= 1 && f.dow <= 5 : (day - start) % o.m_nData2 == 0;
        break;
      case 2: {
        // Both terms are Mondays, so the division is exact. With a start on Wednesday 6 March 2024
        // and an interval of 2, Friday 8 March is in week 0 and counts, Monday 11 March is in week
        // 1 and is skipped, and Monday 18 March is in week 2.
        const long weeks = (day - (f.dow + 6) % 7 - startWeek) / 7;
        hit = weeks % interval == 0 && (o.m_nData2 & (1 << f.dow));
        break;
      }
      case 3:
        hit = months % interval == 0 && f.d == std::min(o.m_nData2, MonthLength(f.y, f.m));
        break;
      case 4:
        if (months % interval == 0) {
          const int nth = nthOf(f.y, f.m, o.m_nData2, o.m_nData3 & 127);
          // Only months on the interval get this far. The 30th day of any kind, every month from
          // January 2021, gives 30 January and ends on 1 February; with an interval of 12 February
          // is never asked and the series goes on.
          if (newMonth && !nth) return out;  // the series has ended
          hit = f.d == nth;
        }
        break;
      case 5:
        hit = f.m == o.m_nData1 && f.d == std::min(o.m_nData2, MonthLength(f.y, f.m));
        break;
      case 6: {
        // The start's own year is asked for its month even after it.
        const bool ruleMonth = f.m == o.m_nData3;
        if (ruleMonth || day == start) {
          const int nth = nthOf(f.y, o.m_nData3, o.m_nData1, o.m_nData2 & 127);
          // A start on 1 March 2021 with the 29th day of February returns here on the first day
          // walked, because February 2021 has only 28 days, although that month lies before the
          // start.
          if ((day == start || (ruleMonth && f.d == 1)) && !nth) return out;
          // On the start day nth belongs to the rule's month, which may not be the month of that
          // day, so without ruleMonth a start on the 4th could match the 4th of another month.
          hit = ruleMonth && f.d == nth;
        }
        break;
      }
      default:
        return out;
    }
    if (!hit) continue;
    // Counting comes before the test against from, so occurrences ahead of the range still use up
    // the limit.
    ++count;
    if (day >= from) out.push_back(day);
  }
  return out;
}

std::vector<long> Days(const CXTPCalendarDatesArray& ar) {
  std::vector<long> v;
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) {
    // The cast below would hide a time of day, so the whole value is checked first.
    EXPECT_EQ(ar[i].m_dt, static_cast<double>(static_cast<long>(ar[i].m_dt))) << "not a midnight";
    v.push_back(static_cast<long>(ar[i].m_dt));
  }
  return v;
}

std::vector<long> Cut(const std::vector<long>& days, long from, long to) {
  std::vector<long> v;
  // Both ends are inclusive, and a range that ends before it begins gives nothing, which is also
  // what the pattern must answer.
  for (long day : days)
    if (day >= from && day <= to) v.push_back(day);
  return v;
}

std::string Describe(const CXTPCalendarRecurrencePattern& p, long from, long to) {
  const XTP_CALENDAR_RECURRENCE_OPTIONS& o = p.GetRecurrenceOptions();
  // These are the stored values, in the order type, three data words, end method and count, so a
  // failing pattern can be rebuilt by hand from the message.
  return testing::PrintToString(std::vector<int>{o.m_nRecurrenceType, o.m_nData1, o.m_nData2,
                                                 o.m_nData3, p.GetUseEndMethod(),
                                                 p.GetEndAfterOccurrences()}) +
         " from " + Text(p.GetPatternStartDate()) + " to " + Text(p.GetPatternEndDate()) +
         ", range " + Text(COleDateTime(static_cast<DATE>(from))) + " .. " +
         Text(COleDateTime(static_cast<DATE>(to)));
}

// Each pattern is asked over a few ranges; every range must give the
// reference's days and the whole series' days cut to it.
TEST(RecurrenceDates, RandomPatternsAgreeWithTheDayByDayReference) {
  // The fixed seed repeats the same patterns on each run with the same standard library; the
  // distribution's results may differ between libraries. An added or removed draw changes the
  // patterns that follow it.
  std::mt19937 rng(20261228);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Starts fall on both sides of 30 December 1899, so negative day numbers are covered as well.
  const long first = DayNumber(1850, 1, 1), lastStart = DayNumber(2060, 12, 31);
  for (int n = 0; n < 400; ++n) {
    XTP_CALENDAR_RECURRENCE_OPTIONS o;
    o.m_nRecurrenceType = pick(1, 6);
    // Mostly short intervals, so that ranges hold several occurrences.
    const int interval = pick(0, 9) == 0 ? pick(0, 999) : pick(1, 4);
    const int mask = pick(0, 127);
    // One draw in five runs from 0 to 31, which brings in 0 and numbers that a month may not
    // reach, so that series which end early are tested too.
    const int which = pick(0, 4) == 0 ? pick(0, 31) : pick(1, 5);
    switch (o.m_nRecurrenceType) {
      case 1:
        o = {1, pick(0, 2) == 0, pick(0, 5) == 0 ? pick(1, 999) : pick(1, 9), 0};
        break;
      case 2:
        o = {2, interval, mask, 0};
        break;
      case 3:
        o = {3, interval, pick(1, 31), 0};
        break;
      case 4:
        // One mask in four is made 127. A single weekday occurs at most five times in a month, so
        // large which values find a day only with wide masks.
        o = {4, interval, which, pick(0, 3) == 0 ? 127 : mask};
        break;
      case 5:
        o = {5, pick(1, 12), pick(1, 31), 0};
        break;
      case 6:
        o = {6, which, pick(0, 3) == 0 ? 127 : mask, pick(1, 12)};
        break;
    }
    CXTPCalendarRecurrencePatternPtr p(new CXTPCalendarRecurrencePattern(nullptr));
    p->SetRecurrenceOptions(o);
    const long start = first + pick(0, lastStart - first);
    p->SetPatternStartDate(COleDateTime(static_cast<DATE>(start)));
    switch (pick(0, 2)) {
      case 0:
        p->SetPatternEndDate(COleDateTime(static_cast<DATE>(start + pick(0, 4000))));
        break;
      case 1:
        // One draw in thirteen takes -1, 0 or 1, the counts around the point where a series
        // becomes empty.
        p->SetEndAfterOccurrences(pick(0, 12) == 0 ? pick(-1, 1) : pick(1, 60));
        break;
      default:
        break;
    }
    long from[3], to[3];
    for (int r = 0; r < 3; ++r) {
      // A range may open before the pattern start, and it may end up to two days before it begins,
      // in which case no dates are expected.
      from[r] = start + pick(-400, 4000);
      to[r] = from[r] + pick(-2, 1500);
    }
    // From the earliest range start to the latest range end, one reference walk serves all three
    // ranges.
    const long lo = *std::min_element(from, from + 3), hi = *std::max_element(to, to + 3);
    const std::vector<long> reference = ReferenceDates(*p, lo, hi);
    // The whole series up to the last range end.
    CXTPCalendarDatesArray whole;
    p->GetOccurrenceDates(whole, p->GetPatternStartDate(), COleDateTime(static_cast<DATE>(hi)));
    const std::vector<long> wholeDays = Days(whole);
    if (p->GetUseEndMethod() == 1) {
      EXPECT_LE(whole.GetSize(), std::max(p->GetEndAfterOccurrences(), 0));
    }
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(Describe(*p, from[r], to[r]));
      // A range with times of day: its days count whole.
      CXTPCalendarDatesArray ranged;
      p->GetOccurrenceDates(ranged,
                            COleDateTime(static_cast<DATE>(from[r])) + COleDateTimeSpan(0.75),
                            COleDateTime(static_cast<DATE>(to[r])) + COleDateTimeSpan(0.5));
      const std::vector<long> got = Days(ranged);
      // The first comparison tests the days themselves. The second tests that a range gives the
      // same days as a query from the pattern start, which shows that the dates do not depend on
      // where the range opens. A mismatch ends the test, so the output holds one pattern and not
      // hundreds.
      ASSERT_EQ(Cut(reference, from[r], to[r]), got);
      ASSERT_EQ(Cut(wholeDays, from[r], to[r]), got);
    }
  }
}

}  // namespace
