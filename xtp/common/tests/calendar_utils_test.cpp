/*
 * Checks calendar arithmetic, date and time formatting, parsing and time zone rules, mostly with
 * tables of inputs and expected results. Day builds the dates and Text turns results into strings,
 * so a failure shows a readable date. One rule runs through many of the tests: a time is rounded
 * to the nearest second before its day is taken, so a moment just under midnight belongs to the
 * next day. Tests that depend on locale texts skip themselves when the user's language is not
 * English, and the parser and the picture editing also get fuzzed input.
 */
#include <gtest/gtest.h>

#include <string>

#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/tests/FixedClock.h"
#include "zel/testing/Fuzz.h"

namespace {

// The time defaults to midnight, so a plain date has no fraction of a day.
COleDateTime Day(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return COleDateTime(y, m, d, h, mi, s);
}

// Whatever is not valid, a null date included, prints as "invalid", so the tables can expect a
// failure as text too. Fractions of a second do not show.
std::string Text(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return "invalid";
  char buf[64];
  sprintf(buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay(),
          dt.GetHour(), dt.GetMinute(), dt.GetSecond());
  return buf;
}

// The tests read texts of the English (United States) locale.
bool IsEnglishUS() { return PRIMARYLANGID(LANGIDFROMLCID(::GetUserDefaultLCID())) == LANG_ENGLISH; }

// The result is the first day of the target month at midnight; day and time are dropped. So 31
// January plus one month is 1 February and cannot spill into March, and a shift of 0 still moves 2
// May to 1 May. Going back 13 months from January 2021 crosses two year ends and lands in December
// 2019. The last row would need the year 99, below the range of COleDateTime.
TEST(CalendarUtils, ShiftDateMonth) {
  struct Case {
    COleDateTime from;
    int months;
    const char* expected;
  } cases[] = {
      {Day(2021, 1, 31), 1, "2021-02-01 00:00:00"},
      {Day(2021, 1, 31), -13, "2019-12-01 00:00:00"},
      {Day(2021, 12, 15, 13, 30), 1, "2022-01-01 00:00:00"},
      {Day(2021, 5, 2), 25, "2023-06-01 00:00:00"},
      {Day(2021, 5, 2), 0, "2021-05-01 00:00:00"},
      {Day(100, 1, 5), -1, "invalid"},
  };
  for (const Case& c : cases) {
    // The shift works in place, so the row's date is copied first.
    COleDateTime dt = c.from;
    const BOOL ok = CXTPCalendarUtils::ShiftDate_Month(dt, c.months);
    EXPECT_EQ(Text(dt), c.expected) << c.months;
    EXPECT_EQ(ok, std::string(c.expected) != "invalid");
  }
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  EXPECT_FALSE(CXTPCalendarUtils::ShiftDate_Month(bad, 1));
}

TEST(CalendarUtils, DaysInMonthAndSetMonthDay) {
  // 1900 divides by 100 but not by 400 and is no leap year; 2000 divides by 400 and is one.
  EXPECT_EQ(CXTPCalendarUtils::GetDaysInMonth(Day(1900, 2, 1)), 28);
  EXPECT_EQ(CXTPCalendarUtils::GetDaysInMonth(Day(2000, 2, 1)), 29);
  EXPECT_EQ(CXTPCalendarUtils::GetDaysInMonth(Day(2021, 2, 1)), 28);
  EXPECT_EQ(CXTPCalendarUtils::GetDaysInMonth(Day(2024, 2, 1)), 29);
  EXPECT_EQ(CXTPCalendarUtils::GetDaysInMonth(Day(2021, 4, 1)), 30);
  EXPECT_EQ(CXTPCalendarUtils::GetDaysInMonth(Day(2021, 12, 1)), 31);
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  // No month has 0 days, so callers can tell an invalid date by the answer.
  EXPECT_EQ(CXTPCalendarUtils::GetDaysInMonth(bad), 0);

  COleDateTime dt = Day(2021, 4, 7, 15, 0);
  // A day past the end of the month is cut to the last one, 31 to 30 in April, and the time of day
  // is dropped.
  EXPECT_TRUE(CXTPCalendarUtils::SetMonthDay(dt, 31));
  EXPECT_EQ(Text(dt), "2021-04-30 00:00:00");
  dt = Day(2021, 4, 7);
  // Only the upper end is cut to fit: day 0 is refused, not raised to 1.
  EXPECT_FALSE(CXTPCalendarUtils::SetMonthDay(dt, 0));
  EXPECT_FALSE(CXTPCalendarUtils::SetMonthDay(bad, 31));
}

TEST(CalendarUtils, FindDayOfWeekInMonth) {
  // The mask has one bit for each weekday, with Sunday as bit 0, and which counts the matching
  // days from the first of the month. The number 5 asks for the last match: March 2021 has four
  // Sundays, and 5 gives the fourth, the 28th. With two bits set, a day that matches either one
  // counts.
  struct Case {
    int which;
    int mask;
    const char* expected;
  } cases[] = {
      {5, 1 << 0, "2021-03-28 00:00:00"},              // the last Sunday of March 2021
      {1, 1 << 0, "2021-03-07 00:00:00"},              // the first Sunday
      {2, 1 << 0, "2021-03-14 00:00:00"},
      {1, (1 << 1) | (1 << 2), "2021-03-01 00:00:00"},  // Monday or Tuesday
      {4, 1 << 1, "2021-03-22 00:00:00"},
      {5, 1 << 3, "2021-03-31 00:00:00"},              // the last Wednesday is the 31st
  };
  for (const Case& c : cases) {
    // Starts in the middle of the month and of a day. The count begins at the first of the month
    // all the same, and the result is at midnight.
    COleDateTime dt = Day(2021, 3, 17, 10, 0);
    EXPECT_TRUE(CXTPCalendarUtils::FindDayOfWeekInMonth(dt, c.which, c.mask));
    EXPECT_EQ(Text(dt), c.expected) << c.which << " " << c.mask;
  }
  COleDateTime dt = Day(2021, 3, 17);
  // An empty mask matches no day. The call fails and leaves the date as it was.
  EXPECT_FALSE(CXTPCalendarUtils::FindDayOfWeekInMonth(dt, 1, 0));
  EXPECT_EQ(Text(dt), "2021-03-17 00:00:00");
  // Counts the month cannot hold find nothing: no day of the next month.
  const struct {
    int month, which, mask;
  } beyond[] = {
      {2, 29, 0x7F},  // the 29th day of February 2023
      {3, 6, 1 << 0},  // a sixth Sunday
      {4, 21, 0x3E},  // the 21st weekday of April 2023 (it has 20)
  };
  for (const auto& c : beyond) {
    COleDateTime d = Day(2023, c.month, 10);
    EXPECT_FALSE(CXTPCalendarUtils::FindDayOfWeekInMonth(d, c.which, c.mask)) << c.month << " " << c.which;
    // A failed search must leave the caller's date alone, not parked on the last day it tried.
    EXPECT_EQ(d.GetMonth(), c.month);
    EXPECT_EQ(d.GetDay(), 10);
  }
}

TEST(CalendarUtils, WeekOfYearAndWeekStart) {
  // 1 January 2021 is a Friday: its week began on Sunday 27 December 2020.
  EXPECT_EQ(CXTPCalendarUtils::GetWeekOfYear(Day(2021, 1, 1)), 1);
  // The last second of a Saturday still belongs to its week; the number changes on Sunday the 3rd.
  EXPECT_EQ(CXTPCalendarUtils::GetWeekOfYear(Day(2021, 1, 2, 23, 59, 59)), 1);
  EXPECT_EQ(CXTPCalendarUtils::GetWeekOfYear(Day(2021, 1, 3)), 2);
  // Weeks begin on Sunday and week 1 is the one holding 1 January. That day was a Friday, 5 days
  // into its week, and 31 December is 364 days later: (364 + 5) / 7 = 52, plus 1 makes 53.
  EXPECT_EQ(CXTPCalendarUtils::GetWeekOfYear(Day(2021, 12, 31)), 53);

  // First weekdays run from 1 for Sunday to 7 for Saturday. The step back is (weekday - first + 7)
  // % 7 days: from Sunday (1) to Monday (2) that is 6 days, 2 May to 26 April. The time of day is
  // kept, as the first row shows.
  struct Case {
    COleDateTime dt;
    int first;
    const char* expected;
  } cases[] = {
      {Day(2021, 5, 6, 10, 30), 1, "2021-05-02 10:30:00"},  // Thursday back to Sunday
      {Day(2021, 5, 6), 2, "2021-05-03 00:00:00"},          // to Monday
      {Day(2021, 5, 3), 2, "2021-05-03 00:00:00"},          // already there
      {Day(2021, 5, 2), 2, "2021-04-26 00:00:00"},          // Sunday to the Monday before
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(CXTPCalendarUtils::MoveToWeekStart(c.dt, c.first)), c.expected);
}

TEST(CalendarUtils, MakeDateTimeReadsBothToTheSecond) {
  // The day comes from one value and the time from the other, each rounded to the second by
  // itself. In the second row 0.4 seconds rounds away. The last row has negative values, where the
  // fraction still counts forward from the day, so plain addition of day and time would give a
  // wrong moment.
  struct Row {
    COleDateTime date, time;
    const char* expected;
  } rows[] = {
      {Day(2021, 3, 5, 17), Day(1999, 1, 1, 8, 15, 30), "2021-03-05 08:15:30"},
      {Day(2021, 3, 5), Day(1999, 1, 1) + COleDateTimeSpan(0.4 / 86400), "2021-03-05 00:00:00"},
      // Half a second before midnight: the next day, at midnight.
      {Day(2021, 3, 6) - COleDateTimeSpan(0.3 / 86400),
       Day(1999, 1, 2) - COleDateTimeSpan(0.3 / 86400), "2021-03-06 00:00:00"},
      {Day(1800, 5, 5, 23), Day(1850, 2, 2, 23, 59, 59), "1800-05-05 23:59:59"},
  };
  for (const Row& row : rows) {
    const COleDateTime dt = CXTPCalendarUtils::MakeDateTime(row.date, row.time);
    EXPECT_EQ(row.expected, Text(dt));
    EXPECT_EQ(COleDateTime::valid, dt.GetStatus());
  }
}

TEST(CalendarUtils, GetWeekStartDate) {
  // Wednesday 3 March 2021, late in the day.
  const COleDateTime dt = Day(2021, 3, 3, 23, 30);
  // Entry 0 is a filler, so the weekday number is the index. For Wednesday (4) and a week from
  // Thursday (5) the step back is (4 - 5 + 7) % 7 = 6 days, to 25 February. Unlike
  // MoveToWeekStart, the time of day is dropped.
  const char* expected[8] = {nullptr,
                             "2021-02-28 00:00:00",
                             "2021-03-01 00:00:00",
                             "2021-03-02 00:00:00",
                             "2021-03-03 00:00:00",
                             "2021-02-25 00:00:00",
                             "2021-02-26 00:00:00",
                             "2021-02-27 00:00:00"};
  for (int first = 1; first <= 7; ++first)
    EXPECT_EQ(expected[first], Text(CXTPCalendarUtils::GetWeekStartDate(first, dt))) << first;
  // Half a second before midnight belongs to the next day; before 1899 the
  // days keep their order.
  EXPECT_EQ("2021-03-08 00:00:00", Text(CXTPCalendarUtils::GetWeekStartDate(
                                       2, Day(2021, 3, 8) - COleDateTimeSpan(0.2 / 86400))));
  // 31 December 1899 is a Sunday, so the Monday before it is 6 days back. The result lies before
  // the zero day of OLE dates, 30 December 1899, and is a negative value.
  EXPECT_EQ("1899-12-25 00:00:00",
            Text(CXTPCalendarUtils::GetWeekStartDate(2, Day(1899, 12, 31, 6))));
  // A date that cannot be read counts as day -1.
  COleDateTime dtFar(3000000.0);
  // The value lies past the year 9999, so no weekday can be read from it. With -1 in its place the
  // step is (-1 - 2 + 7) % 7 = 4 days.
  EXPECT_EQ(3000000.0 - 4, CXTPCalendarUtils::GetWeekStartDate(2, dtFar).m_dt);
  EXPECT_EQ(COleDateTime::valid, CXTPCalendarUtils::GetWeekStartDate(2, dtFar).GetStatus());
}

TEST(CalendarUtils, ResetTimeAndMinutes) {
  EXPECT_EQ(Text(CXTPCalendarUtils::ResetTime(Day(2021, 5, 6, 23, 59, 59))),
            "2021-05-06 00:00:00");
  // A value a hair under midnight counts as the next day.
  COleDateTime nearly(Day(2021, 5, 7).m_dt - 0.1 / 86400.0);
  EXPECT_EQ(Text(CXTPCalendarUtils::ResetTime(nearly)), "2021-05-07 00:00:00");
  // Before 1899 the time of day still counts forward from the day.
  EXPECT_EQ(Text(CXTPCalendarUtils::ResetTime(Day(1899, 12, 29, 6, 0))), "1899-12-29 00:00:00");
  // A span counts in days, and a day has 1440 minutes; a negative number of minutes keeps its
  // sign.
  EXPECT_DOUBLE_EQ(double(CXTPCalendarUtils::MinutesToSpan(90)), 90.0 / 1440.0);
  EXPECT_DOUBLE_EQ(double(CXTPCalendarUtils::MinutesToSpan(-30)), -30.0 / 1440.0);
}

TEST(CalendarUtils, TimeOfDayEndOfDayAndDayCounts) {
  // One second as a fraction of a day, the unit of an OLE date.
  const double kSecond = 1.0 / 86400.0;
  // The second row adds 0.3 seconds to 23:59:59, which rounds back to second 86399. The last row
  // is stored as -1.25: the day is -1 and the fraction 0.25 counts forward, 0.25 * 86400 = 21600.
  struct Case {
    COleDateTime dt;
    double dSecondsOfDay;
  } cases[] = {
      {Day(2026, 5, 10, 12, 0), 43200},
      {COleDateTime(Day(2026, 5, 10, 23, 59, 59).m_dt + 0.3 * kSecond), 86399},
      // Before 1899 the fraction is read forward from the day.
      {Day(1899, 12, 29, 6, 0), 21600},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(double(CXTPCalendarUtils::GetTimeOfDay(c.dt)) * 86400.0, c.dSecondsOfDay, 1e-6)
        << Text(c.dt);

  // The end of a day is its last whole second, not the midnight that follows.
  EXPECT_EQ(Text(CXTPCalendarUtils::GetEndOfDay(Day(2026, 5, 10, 12, 0))), "2026-05-10 23:59:59");
  // Rounded first: 23:59:59.8 is the next day already.
  const COleDateTime nearly(Day(2026, 5, 10, 23, 59, 59).m_dt + 0.8 * kSecond);
  EXPECT_EQ(Text(CXTPCalendarUtils::GetEndOfDay(nearly)), "2026-05-11 23:59:59");

  // The span is rounded to seconds before it is divided: 5399.6 seconds become 5400, which is 90
  // minutes. Without the rounding the answer would be 89.
  EXPECT_EQ(CXTPCalendarUtils::GetTotalMinutes(COleDateTimeSpan(0, 1, 29, 59) +
                                               COleDateTimeSpan(0.6 * kSecond)),
            90);
  EXPECT_EQ(CXTPCalendarUtils::GetTotalMinutes(COleDateTimeSpan(20 * kSecond)), 0);
  // A billion days hold 1.44e12 minutes, more than an int can carry, so the result stops at the
  // largest int.
  EXPECT_EQ(CXTPCalendarUtils::GetTotalMinutes(COleDateTimeSpan(1e9)), 2147483647);

  EXPECT_EQ(CXTPCalendarUtils::GetDayOfWeekCount(127), 7);
  // 62 is binary 0111110, the five days from Monday to Friday.
  EXPECT_EQ(CXTPCalendarUtils::GetDayOfWeekCount(62), 5);
  // Just the low seven bits are weekdays. 255 has eight bits set and still gives 7.
  EXPECT_EQ(CXTPCalendarUtils::GetDayOfWeekCount(255), 7);
  EXPECT_EQ(CXTPCalendarUtils::GetDayOfWeekCount(0), 0);
}

// Offers the two getters that GetEventLastDay reads, so the test needs no real calendar event.
struct TestEvent {
  COleDateTime start, end;
  COleDateTime GetStartTime() const { return start; }
  COleDateTime GetEndTime() const { return end; }
};

TEST(CalendarUtils, EqualityZeroTimeAndEventLastDay) {
  const COleDateTime a = Day(2021, 6, 1, 9, 0);
  const COleDateTime b(a.m_dt + 0.8 / 86400.0);
  // The last argument sets how strict the comparison is: 0.8 seconds apart is different with FALSE
  // and equal with TRUE. When it is left out, 0.4 seconds still counts as equal.
  EXPECT_FALSE(CXTPCalendarUtils::IsEqual(a, b, FALSE));
  EXPECT_TRUE(CXTPCalendarUtils::IsEqual(a, b, TRUE));
  EXPECT_TRUE(CXTPCalendarUtils::IsEqual(a, COleDateTime(a.m_dt + 0.4 / 86400.0)));
  COleDateTime nul;
  nul.SetStatus(COleDateTime::null);
  // A null date does not equal a valid one, even in the looser comparison.
  EXPECT_FALSE(CXTPCalendarUtils::IsEqual(a, nul, TRUE));

  EXPECT_TRUE(CXTPCalendarUtils::IsZeroTime(Day(2021, 6, 2)));
  // 0.3 seconds before midnight rounds to midnight and so has no time of day.
  EXPECT_TRUE(CXTPCalendarUtils::IsZeroTime(COleDateTime(Day(2021, 6, 2).m_dt - 0.3 / 86400.0)));
  EXPECT_FALSE(CXTPCalendarUtils::IsZeroTime(Day(2021, 6, 2, 0, 0, 1)));

  // The end of an event is exclusive: one that ends at midnight on 2 June has 1 June as its last
  // day, while an end at 00:30 reaches into the 2nd.
  TestEvent overnight{Day(2021, 6, 1, 9, 0), Day(2021, 6, 2)};
  // Start and end are the same midnight. Stepping back from the end as for the overnight event
  // would give 31 May, a day before the event starts.
  TestEvent instant{Day(2021, 6, 1), Day(2021, 6, 1)};
  TestEvent twoDays{Day(2021, 6, 1, 9, 0), Day(2021, 6, 2, 0, 30)};
  EXPECT_EQ(Text(CXTPCalendarUtils::GetEventLastDay(&overnight)), "2021-06-01 00:00:00");
  EXPECT_EQ(Text(CXTPCalendarUtils::GetEventLastDay(&instant)), "2021-06-01 00:00:00");
  EXPECT_EQ(Text(CXTPCalendarUtils::GetEventLastDay(&twoDays)), "2021-06-02 00:00:00");
  // No event gives the zero date of OLE, not an error.
  EXPECT_EQ(Text(CXTPCalendarUtils::GetEventLastDay(nullptr)), "1899-12-30 00:00:00");
}

TEST(CalendarUtils, FormatDateAndTime) {
  if (!IsEnglishUS()) GTEST_SKIP() << "the prefix's locale is not English";
  // The system's date formatting begins with the year 1601. For earlier years the real year must
  // still appear in the text.
  EXPECT_STREQ(CXTPCalendarUtils::FormatDate(Day(1500, 3, 1), L"yyyy").GetString(), L"1500");
  EXPECT_STREQ(CXTPCalendarUtils::FormatDate(Day(1500, 3, 1), L"d/M/yyyy").GetString(),
               L"1/3/1500");
  EXPECT_STREQ(CXTPCalendarUtils::FormatDate(Day(1601, 12, 31), L"yyyy-MM-dd").GetString(),
               L"1601-12-31");
  EXPECT_STREQ(CXTPCalendarUtils::FormatDate(Day(2021, 5, 6), L"MMMM yyyy").GetString(),
               L"May 2021");
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  EXPECT_TRUE(CXTPCalendarUtils::FormatDate(bad, L"yyyy").IsEmpty());

  EXPECT_STREQ(CXTPCalendarUtils::GetTimeFormatPicture().GetString(), L"h:mm tt");
  EXPECT_STREQ(CXTPCalendarUtils::GetShortTimeFormat().GetString(), L"h:mm tt");
  EXPECT_STREQ(CXTPCalendarUtils::FormatTime(9, 5, L"hh:mm tt").GetString(), L"09:05 AM");
  // Formatting a time must not depend on its date, even a date too early for the system's own
  // functions.
  EXPECT_STREQ(CXTPCalendarUtils::FormatTime(Day(1500, 3, 1, 21, 30), L"H:mm").GetString(),
               L"21:30");
  // 0 is the locale's setting for a 12-hour clock, in line with the "h:mm tt" pictures above.
  EXPECT_EQ(CXTPCalendarUtils::GetLocaleLong(LOCALE_ITIME), 0);
  // The second argument limits the length of the text. A name that does not fit comes back empty
  // and is not cut short.
  EXPECT_STREQ(CXTPCalendarUtils::GetLocaleString(LOCALE_SMONTHNAME1, 255).GetString(),
               L"January");
  // A buffer too small for the text gives nothing.
  EXPECT_TRUE(CXTPCalendarUtils::GetLocaleString(LOCALE_SMONTHNAME1, 4).IsEmpty());
}

// The system's formatting looks ahead from a month name for a day in steps
// of the name piece's length; in each picture here those steps miss every
// day and step over the end, which lies right before a no-access page.
TEST(CalendarUtils, FormatDateReadsNothingPastThePicture) {
  if (!IsEnglishUS()) GTEST_SKIP() << "the prefix's locale is not English";
  struct Case {
    const wchar_t* picture;
    const wchar_t* expected;
  } cases[] = {
      {L"MMMM d yyyy", L"March 13 2026"}, {L"MMM d yyyy", L"Mar 13 2026"},
      {L"d MMMM yyyy", L"13 March 2026"}, {L"yyyy MMMM d", L"2026 March 13"},
      {L"MMMM d", L"March 13"},           {L"MMMM yy", L"March 26"},
      {L"MMM yyyy", L"Mar 2026"},         {L"MMMM, yyyy", L"March, 2026"},
  };
  // One buffer serves all rows, so the pointer from PlaceText is used within its own turn of the
  // loop.
  zel::testing::GuardedBuffer guarded;
  for (const Case& c : cases) {
    // Places the picture so that its terminator is the last readable character. A read beyond it
    // faults at once instead of passing unnoticed.
    const wchar_t* pcszPicture = guarded.PlaceText(c.picture);
    EXPECT_STREQ(CXTPCalendarUtils::FormatDate(Day(2026, 3, 13), pcszPicture).GetString(),
                 c.expected)
        << CStringA(c.picture).GetString();
    // Years before 1601 are formatted through a substitute year.
    EXPECT_FALSE(CXTPCalendarUtils::FormatDate(Day(1500, 3, 13), pcszPicture).IsEmpty())
        << CStringA(c.picture).GetString();
  }
}

TEST(CalendarUtils, ParseTimeString) {
  if (!IsEnglishUS()) GTEST_SKIP() << "the prefix's locale is not English";
  // Results are minutes since midnight, and -1 means the text holds no time. A colon is required,
  // so "9" and "9.30" fail, while "9:" counts as 9 * 60 = 540. Text before the number is skipped.
  // PM adds 12 hours: (9 + 12) * 60 + 30 = 1290.
  struct Case {
    const wchar_t* text;
    int minutes;
  } cases[] = {
      {L"9:30 PM", 1290}, {L"12:00 PM", 720}, {L"12:30 AM", 750}, {L"9", -1},
      {L"9.30", -1},      {L"  at 7:05 ", 425}, {L"9:", 540},      {L"", -1},
      {L"23:59", 1439},   {L"30:00", 360},    {L"24:00", 1440},   {L"9:30 pm", 1290},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CXTPCalendarUtils::ParseTimeString(c.text), c.minutes) << std::wstring(c.text).size();
  EXPECT_EQ(CXTPCalendarUtils::ParseTimeString(nullptr), -1);
}

TEST(CalendarUtils, ParseTimeStringRobustness) {
  zel::testing::FuzzOptions options;
  // The three texts are starting points for this many variations. A run passes when the callback
  // returns an empty string; other text is the reason for a failure.
  options.count = 20000;
  zel::testing::FuzzText({L"9:30 PM", L"12:00", L"07:05 AM"}, [](const std::wstring& text) {
    const int n = CXTPCalendarUtils::ParseTimeString(text.c_str());
    // Both ends are legal answers: -1 for no time, and 1440 because "24:00" is accepted as the end
    // of the day.
    if (n < -1 || n > 1440) return std::string("minutes out of range");
    return std::string();
  }, options);
}

TEST(CalendarUtils, RemoveFormatParts) {
  // A separator goes with the removed part, so none is left dangling: removing the year from
  // "dd/MM/yyyy" leaves "dd/MM". Letters inside quotes are plain text, so the d in 'den' stays and
  // the later d goes along with its dot. A letter the picture lacks changes nothing.
  struct Case {
    const wchar_t* picture;
    const wchar_t* token;  // a single letter removes its first run
    const wchar_t* expected;
  } cases[] = {
      {L"dd/MM/yyyy", L"M", L"dd/yyyy"},
      {L"dd/MM/yyyy", L"d", L"MM/yyyy"},
      {L"dd/MM/yyyy", L"y", L"dd/MM"},
      {L"dddd, MMMM d, yyyy", L"y", L"dddd, MMMM d"},
      {L"'den' d. MMMM yyyy", L"d", L"'den' MMMM yyyy"},
      {L"dd/MM/yyyy", L"g", L"dd/MM/yyyy"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(CXTPCalendarUtils::RemoveFormatPart(c.picture, c.token[0]).GetString(),
                 c.expected)
        << std::wstring(c.picture).size();

  // A token inside a longer run of letters is not the token.
  EXPECT_STREQ(CXTPCalendarUtils::RemoveFormatToken(L"MMMM d, yyyy MM", L"MM").GetString(),
               L"MMMM d, yyyy");
  // Just a run of exactly the token's length matches: the "MM" inside "MMMM" is part of a month
  // name, and cutting it out would change the kind of month shown.
  EXPECT_STREQ(CXTPCalendarUtils::RemoveFormatToken(L"d MMMM", L"MM").GetString(), L"d MMMM");
  EXPECT_STREQ(CXTPCalendarUtils::RemoveFormatToken(L"dd/MM/yyyy", L"dd").GetString(), L"MM/yyyy");
}

TEST(CalendarUtils, RemoveFormatRobustness) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzText({L"dd/MM/yyyy", L"'de' d 'de' MMMM", L"gg yyyy-M-d"},
                         [](const std::wstring& text) {
                           const CString picture(text.c_str());
                           // The same list drives both functions: the whole token for one and its
                           // first letter for the other.
                           for (const wchar_t* token : {L"M", L"d", L"y", L"MM", L"yyyy"}) {
                             CString r = CXTPCalendarUtils::RemoveFormatToken(picture, token);
                             // Removal can shorten a picture or leave it alone. A longer result
                             // means that text was repeated or invented.
                             if (r.GetLength() > picture.GetLength()) return std::string("grew");
                             r = CXTPCalendarUtils::RemoveFormatPart(picture, token[0]);
                             if (r.GetLength() > picture.GetLength()) return std::string("grew");
                           }
                           return std::string();
                         },
                         options);
}

// The bias is in minutes and is added to local time to get UTC: 300 in winter, and 300 - 60 = 240
// in summer. A year of 0 makes the dates yearly rules: the third number is the weekday, with 0 for
// Sunday, and the fourth tells which one of the month.
TIME_ZONE_INFORMATION UsEastern() {
  TIME_ZONE_INFORMATION tzi = {};
  tzi.Bias = 300;
  tzi.StandardDate = {0, 11, 0, 1, 2, 0, 0, 0};  // first Sunday of November, 2:00
  tzi.StandardBias = 0;
  tzi.DaylightDate = {0, 3, 0, 2, 2, 0, 0, 0};  // second Sunday of March, 2:00
  tzi.DaylightBias = -60;
  return tzi;
}

TEST(CalendarUtils, DaylightTime) {
  const TIME_ZONE_INFORMATION north = UsEastern();
  // Times are local. In 2021 the rules fall on 14 March and 7 November: the change at 2:00 is
  // already in daylight time in March and already out of it in November, with the second before
  // each still on the other side.
  struct Case {
    COleDateTime dt;
    BOOL daylight;
  } cases[] = {
      {Day(2021, 1, 15), FALSE},
      {Day(2021, 3, 14, 1, 59, 59), FALSE},
      {Day(2021, 3, 14, 2, 0), TRUE},
      {Day(2021, 7, 4), TRUE},
      {Day(2021, 11, 7, 1, 59, 59), TRUE},
      {Day(2021, 11, 7, 2, 0), FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(CXTPCalendarUtils::IsDaylightTime(north, c.dt), c.daylight) << Text(c.dt);

  // In the south the standard change comes first in the year.
  TIME_ZONE_INFORMATION south = north;
  // With the dates swapped, daylight time runs from November to March, across the end of the year.
  // A plain test for a date between start and end would fail for January.
  std::swap(south.StandardDate, south.DaylightDate);
  EXPECT_TRUE(CXTPCalendarUtils::IsDaylightTime(south, Day(2021, 1, 15)));
  EXPECT_FALSE(CXTPCalendarUtils::IsDaylightTime(south, Day(2021, 7, 4)));

  TIME_ZONE_INFORMATION none = north;
  // A daylight bias of 0 means that the clock does not change, so the transition dates are
  // ignored.
  none.DaylightBias = 0;
  EXPECT_FALSE(CXTPCalendarUtils::IsDaylightTime(none, Day(2021, 7, 4)));
  EXPECT_FALSE(CXTPCalendarUtils::IsWin9x());

  // The third field is the weekday and stays 0; the date is the fourth field, so this is 4 July at
  // 16:00 UTC. Daylight time applies and takes off 240 minutes, which gives 12:00.
  SYSTEMTIME utc = {2021, 7, 0, 4, 16, 0, 0, 0}, local = {};
  ASSERT_TRUE(CXTPCalendarUtils::SystemTimeToTzSpecificLocalTime(&north, &utc, &local));
  EXPECT_EQ(local.wHour, 12);
  // A null zone is refused here, while the Windows function of the same name takes it to mean the
  // current zone.
  EXPECT_FALSE(CXTPCalendarUtils::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local));
}

TEST(CalendarUtils, CurrentTimeComesFromTheInstalledProvider) {
  {
    // Holds the time while it is in scope, so the check is exact and does not depend on the
    // machine's clock.
    zel::testing::FixedClock clock(Day(2021, 5, 6, 12, 0));
    EXPECT_EQ(Text(CXTPCalendarUtils::GetCurrentTime()), "2021-05-06 12:00:00");
  }
  // The fixed clock is gone here and the real time varies, so the checks ask only for a plausible
  // date.
  const COleDateTime now = CXTPCalendarUtils::GetCurrentTime();
  EXPECT_EQ(now.GetStatus(), COleDateTime::valid);
  EXPECT_GE(now.GetYear(), 2020);
}

TEST(CalendarUtils, MaxHeightFontAndRegisteredMessage) {
  CFont small, big, bold;
  LOGFONT lf = {};
  // A negative height asks for a character height without the internal leading, so -20 is the
  // taller font and not the shorter.
  lf.lfHeight = -12;
  wcscpy(lf.lfFaceName, L"Tahoma");
  small.CreateFontIndirect(&lf);
  lf.lfHeight = -20;
  big.CreateFontIndirect(&lf);
  // Same height as big, but heavier. It is also added after big, so the test does not show whether
  // weight or order decides between equals.
  lf.lfWeight = 700;
  bold.CreateFontIndirect(&lf);
  // Holds no GDI font. The search has to pass over it and not measure it.
  CFont empty;
  CArray<CFont*, CFont*> fonts;
  fonts.Add(&empty);
  fonts.Add(&small);
  fonts.Add(&big);
  fonts.Add(&bold);
  int nHeight = 0;
  EXPECT_EQ(CXTPCalendarUtils::GetMaxHeightFont(fonts, nullptr, &nHeight), &bold);
  EXPECT_EQ(nHeight, 21);
  CArray<CFont*, CFont*> none;
  // An empty list gives null, so the caller must check the result before drawing with it.
  EXPECT_EQ(CXTPCalendarUtils::GetMaxHeightFont(none, nullptr, &nHeight), nullptr);

  // Registering the same name again in a session returns the same number, so separate modules
  // agree on the message without sharing a constant. Registered messages start at 0xC000, above
  // the private ranges.
  EXPECT_EQ(XTP_WM_TIMEZONECHANGED, ::RegisterWindowMessageW(L"XTP_WM_TIMEZONECHANGED"));
  EXPECT_GE(XTP_WM_TIMEZONECHANGED, 0xC000u);
}

}  // namespace
