// The calendar values: the calendar functions, the text forms of the six
// types, their arithmetic across month ends and leap years, and the
// conversions from and to COleDateTime.
#include <gtest/gtest.h>

#include <string.h>
#include <time.h>

#include <string>
#include <vector>

#include "core/helpers/ZELBinaryBuffer.h"
#include "mfc/core/OleDateTime.h"
#include "core/values/ZELData.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "core/values/ZELDataTime.h"

namespace {

std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

// The exact millisecond count, from the binary form.
__int64 Ms(const CZELData& value) {
  CZELBinaryBuffer buffer;
  value.Write(buffer);
  BYTE bytes[9] = {};
  buffer.CopyTo(bytes, 9);
  __int64 ms;
  memcpy(&ms, bytes + 1, 8);
  return ms;
}

// A span of exactly ms milliseconds (ms >= 0, or a whole number of minutes).
CZELDataDateTimeSpan Span(__int64 ms) {
  if (ms < 0) return CZELDataDateTimeSpan::FromMinutes(static_cast<double>(ms / 60000));
  return CZELDataDateTimeSpan(CZELDataDateSpan(static_cast<int>(ms / 86400000)),
                              CZELDataTimeSpan(static_cast<int>(ms % 86400000)));
}

template <typename T>
T Iso(LPCWSTR text) {
  T value;
  value.SetISO(text);
  return value;
}
template <typename T>
T Internal(LPCWSTR text) {
  T value;
  value.SetInternal(text);
  return value;
}

TEST(CalendarFunctions, DateToDays) {
  const struct {
    int y, m, d, days;
  } cases[] = {
      {1967, 12, 31, 718430}, {1, 1, 1, 0},      {1, 12, 31, 364},    {2, 1, 1, 365},
      {2000, 2, 30, 0},       {2000, 2, 29, -1}, {1900, 2, 29, 0},    {2100, 2, 29, 0},
      {2024, 2, 29, -1},      {2023, 2, 29, 0},  {0, 1, 1, 0},        {-5, 1, 1, 0},
      {2021, 13, 1, 0},       {2021, 0, 1, 0},   {2021, 4, 31, 0},    {2021, 4, 0, 0},
      {5879611, 7, 12, 0x7FFFFFFF}, {5879611, 7, 13, 0}, {100000000, 1, 1, 0},
  };
  for (const auto& c : cases) {
    const int days = CZELData::DateToDays(c.y, c.m, c.d);
    if (c.days >= 0) {
      EXPECT_EQ(days, c.days) << c.y << "-" << c.m << "-" << c.d;
    } else {
      EXPECT_GT(days, 0) << c.y << "-" << c.m << "-" << c.d;  // valid
    }
  }
  // Leap days: 29 February exists, and the next day is 1 March.
  EXPECT_EQ(CZELData::DateToDays(2000, 3, 1) - CZELData::DateToDays(2000, 2, 28), 2);
  EXPECT_EQ(CZELData::DateToDays(1900, 3, 1) - CZELData::DateToDays(1900, 2, 28), 1);
}

TEST(CalendarFunctions, DaysToDateInvertsDateToDaysOverTenThousandYears) {
  int n = 0;
  for (int y = 1; y <= 9999; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const int length = CZELData::DaysInMonth(m, y);
      for (int d = 1; d <= length; ++d, ++n) {
        if (CZELData::DateToDays(y, m, d) != n) {
          FAIL() << "DateToDays " << y << "-" << m << "-" << d << " is not " << n;
        }
        int yy, mm, dd;
        CZELData::DaysToDate(n, yy, mm, dd);
        if (yy != y || mm != m || dd != d) {
          FAIL() << "DaysToDate " << n << " gives " << yy << "-" << mm << "-" << dd;
        }
      }
    }
  }
  EXPECT_EQ(n, CZELData::DateToDays(9999, 12, 31) + 1);
  int y, m, d;
  CZELData::DaysToDate(CZELData::DateToDays(2000, 12, 31), y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20001231);
  // The largest day number and numbers below 0 still give a date.
  CZELData::DaysToDate(0x7FFFFFFF, y, m, d);
  EXPECT_EQ(y * 10000LL + m * 100 + d, 5879611 * 10000LL + 712);
  CZELData::DaysToDate(-1, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
}

TEST(CalendarFunctions, AgreeWithTheOleCalendar) {
  // COleDateTime counts days from 30 December 1899 and knows week days.
  const int base = CZELData::DateToDays(1899, 12, 30);
  for (int y = 100; y <= 9999; y += 7) {
    for (int m = 1; m <= 12; m += 1) {
      const int d = (y + m) % CZELData::DaysInMonth(m, y) + 1;
      COleDateTime ole(y, m, d, 0, 0, 0);
      ASSERT_EQ(ole.GetStatus(), COleDateTime::valid);
      EXPECT_EQ(CZELData::DateToDays(y, m, d) - base, static_cast<int>(ole.m_dt)) << y << m << d;
      EXPECT_EQ(CZELData::DayOfWeek(y, m, d), ole.GetDayOfWeek()) << y << "-" << m << "-" << d;
    }
  }
  EXPECT_EQ(CZELData::DateToDays(1967, 12, 31) - base, 24837);
}

TEST(CalendarFunctions, MonthsLeapYearsAndWeekDays) {
  const struct {
    int month, year, length;
  } lengths[] = {{2, 2000, 29}, {2, 1900, 28}, {2, 2024, 29}, {2, 2023, 28}, {1, 2023, 31},
                 {4, 2021, 30}, {12, 1, 31},   {13, 2021, 0}, {0, 2021, 0}};
  for (const auto& c : lengths) {
    EXPECT_EQ(CZELData::DaysInMonth(c.month, c.year), c.length) << c.month << "/" << c.year;
  }
  EXPECT_TRUE(CZELData::IsLeapYear(2000));
  EXPECT_TRUE(CZELData::IsLeapYear(4));
  EXPECT_FALSE(CZELData::IsLeapYear(1900));
  EXPECT_FALSE(CZELData::IsLeapYear(0));
  EXPECT_FALSE(CZELData::IsLeapYear(-4));

  EXPECT_EQ(CZELData::DayOfWeek(1967, 12, 31), 1);  // Sunday
  EXPECT_EQ(CZELData::DayOfWeek(2021, 3, 5), 6);    // Friday
  EXPECT_EQ(CZELData::DayOfWeek(1899, 12, 30), 7);  // Saturday
  EXPECT_EQ(CZELData::DayOfWeek(1, 1, 1), 2);       // Monday
  EXPECT_EQ(CZELDataDate(1967, 12, 31).DayOfWeek(), 1);

  const struct {
    int y, m, d, week;
  } weeks[] = {{2021, 1, 1, 1}, {2021, 1, 7, 1}, {2021, 1, 8, 2}, {2021, 12, 31, 53},
               {2024, 12, 30, 53}, {2024, 12, 31, 53}, {2023, 12, 31, 53}, {2024, 3, 1, 9}};
  for (const auto& c : weeks) {
    EXPECT_EQ(CZELDataDate(c.y, c.m, c.d).WeekOfYear(), c.week) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(CalendarFunctions, TimesAndSpans) {
  EXPECT_EQ(CZELData::TimeToMs(23, 59, 59, 999), 86399999);
  EXPECT_EQ(CZELData::TimeToMs(1, 2, 3, 4), 3723004);
  const int invalid[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000},
                            {-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, -1}};
  for (const auto& t : invalid) EXPECT_EQ(CZELData::TimeToMs(t[0], t[1], t[2], t[3]), 0);

  const struct {
    int value, h, m, s, ms;
  } splits[] = {{3723004, 1, 2, 3, 4},
                {86400000 + 1, 0, 0, 0, 1},   // reduced modulo a day
                {-1, 0, 0, 0, -1},            // keeping the sign
                {-3723004, -1, -2, -3, -4}};
  for (const auto& c : splits) {
    int h, m, s, ms;
    CZELData::MsToTime(c.value, h, m, s, ms);
    EXPECT_EQ((std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s) + "." +
               std::to_string(ms)),
              (std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s) + "." +
               std::to_string(c.ms)))
        << c.value;
  }

  EXPECT_EQ(CZELData::DateTimeToMs(1967, 12, 31, 0, 0, 0, 0), 62072352000000LL);
  EXPECT_EQ(CZELData::DateTimeToMs(1, 1, 1, 0, 0, 0, 1), 1);
  EXPECT_EQ(CZELData::DateTimeToMs(2021, 2, 29, 0, 0, 0, 0), 0);
  EXPECT_EQ(CZELData::DateTimeToMs(2021, 2, 28, 24, 0, 0, 0), 0);
  EXPECT_EQ(CZELData::SpanToMs(1, 1, 1, 1, 1), 90061001);
  EXPECT_EQ(CZELData::SpanToMs(0, 48, 0, 0, 0), 2LL * 86400000);
  EXPECT_EQ(CZELData::SpanToMs(-1, 0, 0, 0, 0), -86400000LL);

  const struct {
    int days, y, m, d;
  } days[] = {{400, 1, 1, 4}, {365, 0, 11, 30}, {366, 1, 0, 0}, {0, 0, 0, 0}, {-5, 0, 0, 0},
              {30, 0, 0, 30}, {31, 0, 1, 0}};
  for (const auto& c : days) {
    int y, m, d;
    CZELData::SplitDays(c.days, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.days;
  }
  int h, m, s, ms;
  CZELData::SplitTimeSpan(90000000, h, m, s, ms);
  EXPECT_EQ(h * 10000000 + m * 100000 + s * 1000 + ms, 235959999);
  CZELData::SplitTimeSpan(-5, h, m, s, ms);
  EXPECT_EQ(h + m + s + ms, 0);
}

TEST(CalendarDate, TextForms) {
  const struct {
    bool internal;
    LPCWSTR text;
    const wchar_t* iso;  // empty: null
  } cases[] = {
      {true, L"0", L"1967-12-31"},
      {true, L"-718430", L"0001-01-01"},
      {true, L"-718431", L"0001-01-01"},  // held at day 0
      {true, L"1", L"1968-01-01"},
      {true, L"11748", L"2000-02-29"},
      {true, L" 31abc", L"1968-01-31"},
      {true, L"abc", L"1967-12-31"},
      {true, L"", L""},
      {true, nullptr, L""},
      {false, L"2021-02-30", L"0001-01-01"},  // invalid: day 0, not null
      {false, L"2021-03-0", L""},             // 9 characters
      {false, L"2024-02-29", L"2024-02-29"},
      {false, L"2024/02/29", L"2024-02-29"},
      {false, L"1899-12-30T12:00", L"1899-12-30"},
      {false, L"", L""},
      {false, nullptr, L""},
  };
  for (const auto& c : cases) {
    CZELDataDate date(2000, 1, 1);
    if (c.internal) {
      date.SetInternal(c.text);
    } else {
      date.SetISO(c.text);
    }
    EXPECT_EQ(date.IsNull(), !*c.iso) << c.internal << " " << (c.text ? W(c.text).size() : 99);
    EXPECT_EQ(W(date.GetISO()), c.iso);
  }
  EXPECT_EQ(W(CZELDataDate(2000, 1, 1).GetInternal()), L"11689");
  EXPECT_EQ(W(CZELDataDate(1, 1, 1).GetInternal()), L"-718430");
  EXPECT_EQ(W(Iso<CZELDataDate>(L"").GetInternal()), L"");
  // Far past the calendar's end: held at the largest day number.
  CZELDataDate beyond = Internal<CZELDataDate>(L"2147483647");
  EXPECT_FALSE(beyond.IsNull());
  EXPECT_EQ(W(beyond.GetISO()), L"5879611-07-12");
}

// The internal text of every kind of date is the one the C run time's "%d"
// writes for its day number: each digit count and sign, both ends of the
// calendar, and a sweep across it.
TEST(CalendarDate, InternalTextIsTheFormattersOverATableOfDates) {
  std::vector<int> days = {0,       -1,      1,        9,        10,       -9,      -10,
                           99,      100,     -99,      -100,     999999,   1000000, -718430,
                           -718429, -100000, 11689,    2147483647 - 718430,     1000000000,
                           999999999, 2147483647 - 718431};
  for (int n = -718430; n < 2147483647 - 718430 - 104729 * 997; n += 104729 * 997 / 64)
    days.push_back(n);
  for (int n = -718430; n < 200000; n += 997) days.push_back(n);
  for (int n : days) {
    wchar_t expected[16];
    swprintf(expected, 16, L"%d", n);
    const CZELDataDate date = Internal<CZELDataDate>(expected);
    ASSERT_FALSE(date.IsNull()) << n;
    EXPECT_EQ(W(date.GetInternal()), expected) << n;
    // A day span and a time of day give the same text for what they hold.
    if (n >= 0) {
      EXPECT_EQ(W(Internal<CZELDataDateSpan>(expected).GetInternal()), expected) << n;
    }
    if (n >= 0 && n < 86400) {
      EXPECT_EQ(W(Internal<CZELDataTime>(expected).GetInternal()), expected) << n;
    }
  }
}

TEST(CalendarDate, ConstructionAndOleDates) {
  EXPECT_TRUE(CZELDataDate(2021, 2, 29).IsNull());
  EXPECT_FALSE(CZELDataDate(1, 1, 1).IsNull());
  EXPECT_FALSE(CZELDataDate().IsNull());

  const struct {
    COleDateTime ole;
    const wchar_t* iso;
  } cases[] = {
      {COleDateTime(1899, 12, 30, 0, 0, 0), L"1899-12-30"},
      {COleDateTime(0.0), L"1899-12-30"},
      {COleDateTime(-1.25), L"1899-12-29"},
      {COleDateTime(2024, 2, 29, 23, 59, 59), L"2024-02-29"},
      {COleDateTime(2024, 2, 29, 24, 0, 0), L""},  // invalid
      {COleDateTime(1e9), L""},                     // out of range
  };
  for (const auto& c : cases) {
    CZELDataDate date(c.ole);
    EXPECT_EQ(date.IsNull(), !*c.iso);
    EXPECT_EQ(W(date.GetISO()), c.iso);
    CZELDataDate set(2000, 1, 1);
    set.SetOleDateTime(c.ole);
    EXPECT_EQ(W(set.GetISO()), c.iso);
  }
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  EXPECT_TRUE(CZELDataDate(invalid).IsNull());
}

TEST(CalendarDate, FirstOfMonth) {
  CZELDataDate date(2024, 2, 29);
  date.FirstOfMonth();
  EXPECT_EQ(W(date.GetISO()), L"2024-02-01");
  CZELDataDate null = Iso<CZELDataDate>(L"");
  null.FirstOfMonth();
  EXPECT_FALSE(null.IsNull());
  EXPECT_EQ(W(null.GetISO()), L"0001-01-01");
}

TEST(CalendarDate, Arithmetic) {
  const struct {
    LPCWSTR date;
    int days;
    const wchar_t* plus;
    const wchar_t* minus;
  } cases[] = {
      {L"2021-01-31", 1, L"2021-02-01", L"2021-01-30"},
      {L"2020-12-31", 1, L"2021-01-01", L"2020-12-30"},
      {L"2024-02-28", 1, L"2024-02-29", L"2024-02-27"},
      {L"2023-02-28", 1, L"2023-03-01", L"2023-02-27"},
      {L"2024-03-01", 366, L"2025-03-02", L"2023-03-01"},
      {L"1900-02-28", 1, L"1900-03-01", L"1900-02-27"},
      {L"0001-01-02", 5, L"0001-01-07", L"0001-01-01"},  // not below day 0
  };
  for (const auto& c : cases) {
    const CZELDataDate date = Iso<CZELDataDate>(c.date);
    const CZELDataDateSpan span(c.days);
    EXPECT_EQ(W((date + span).GetISO()), c.plus);
    EXPECT_EQ(W((date - span).GetISO()), c.minus);
    CZELDataDate moved(date);
    moved += span;
    EXPECT_EQ(W(moved.GetISO()), c.plus);
    // The difference is the same number of days either way round.
    const CZELDataDate later = date + span;
    if (W((date - span).GetISO()) != L"0001-01-01") {
      EXPECT_EQ(W((later - date).GetISO()), std::to_wstring(c.days));
      EXPECT_EQ(W((date - later).GetISO()), std::to_wstring(c.days));
    }
  }
  // Null operands.
  const CZELDataDate null = Iso<CZELDataDate>(L"");
  const CZELDataDate date(2021, 3, 5);
  const CZELDataDateSpan nullSpan = Iso<CZELDataDateSpan>(L"");
  EXPECT_TRUE((null + CZELDataDateSpan(1)).IsNull());
  EXPECT_TRUE((date + nullSpan).IsNull());
  EXPECT_TRUE((date - nullSpan).IsNull());
  CZELDataDate unchanged(date);
  unchanged += nullSpan;
  EXPECT_EQ(W(unchanged.GetISO()), L"2021-03-05");
  const CZELDataDateSpan none = date - null;
  EXPECT_FALSE(none.IsNull());
  EXPECT_EQ(W(none.GetISO()), L"0");
  // += is held at the largest day number.
  CZELDataDate last = Internal<CZELDataDate>(L"2147483000");
  last += CZELDataDateSpan(0x7FFFFFFF);
  EXPECT_EQ(W(last.GetInternal()), std::to_wstring(0x7FFFFFFF - 718430));
}

TEST(CalendarDate, TodayIsTheLocalDate) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const time_t before = time(nullptr);
    const CZELDataDate today = CZELDataDate::Today();
    const time_t after = time(nullptr);
    const tm b = *localtime(&before);
    const tm a = *localtime(&after);
    if (a.tm_mday != b.tm_mday) continue;  // midnight passed in between
    const CZELDataDate expected(a.tm_year + 1900, a.tm_mon + 1, a.tm_mday);
    EXPECT_EQ(today.Compare(&expected), 0);
    EXPECT_FALSE(today.IsNull());
    return;
  }
}

TEST(CalendarDateSpan, TextForms) {
  const struct {
    LPCWSTR text;
    const wchar_t* iso;
  } cases[] = {{L"5", L"5"},   {L"-3", L"0"}, {L"", L""}, {nullptr, L""}, {L"x", L"0"},
               {L"99999999999", L"2147483647"}};
  for (const auto& c : cases) {
    EXPECT_EQ(W(Iso<CZELDataDateSpan>(c.text).GetISO()), c.iso);
    EXPECT_EQ(W(Internal<CZELDataDateSpan>(c.text).GetInternal()), c.iso);
    EXPECT_EQ(Iso<CZELDataDateSpan>(c.text).IsNull(), !*c.iso);
  }
  EXPECT_EQ(W(CZELDataDateSpan(-1).GetISO()), L"0");
}

TEST(CalendarTime, TextForms) {
  const struct {
    bool internal;
    LPCWSTR text;
    const wchar_t* iso;
  } cases[] = {
      {true, L"3600", L"01:00:00.000"},
      {true, L"0", L"00:00:00.000"},
      {true, L"86399", L"23:59:59.000"},
      {true, L"-5", L"12:34:56.789"},  // keeps the previous value, not null
      {true, L"", L""},
      {false, L"01:00:00.999", L"01:00:00.999"},
      {false, L"1:2:3.4567890", L"00:00:00.000"},  // the parts are read where they stand
      {false, L"23:59:59.99", L""},                // 11 characters
      {false, L"25:00:00.000", L"00:00:00.000"},
      {false, L"-1:00:00.000", L"00:00:00.000"},
      {false, L"12:30:00.000 PM", L"12:30:00.000"},
      {false, L"", L""},
  };
  for (const auto& c : cases) {
    CZELDataTime time = Iso<CZELDataTime>(L"12:34:56.789");
    if (c.internal) {
      time.SetInternal(c.text);
    } else {
      time.SetISO(c.text);
    }
    EXPECT_EQ(time.IsNull(), !*c.iso) << W(c.text).size();
    EXPECT_EQ(W(time.GetISO()), c.iso);
  }
  EXPECT_EQ(W(Iso<CZELDataTime>(L"01:00:00.999").GetInternal()), L"3600");
  // A new time is null and keeps midnight for a negative count.
  CZELDataTime fresh;
  fresh.SetInternal(L"-1");
  EXPECT_FALSE(fresh.IsNull());
  EXPECT_EQ(W(fresh.GetISO()), L"00:00:00.000");
  // Counts past a day are kept (the ISO form shows the time of day).
  CZELDataTime late = Internal<CZELDataTime>(L"90000");
  EXPECT_EQ(W(late.GetInternal()), L"90000");
  EXPECT_EQ(W(late.GetISO()), L"01:00:00.000");
  EXPECT_EQ(W(Internal<CZELDataTime>(L"99999999999").GetInternal()), L"2147483");
}

TEST(CalendarTime, HourMinuteConstructor) {
  EXPECT_EQ(W(CZELDataTime(13, 45).GetISO()), L"13:45:00.000");
  EXPECT_EQ(W(CZELDataTime(0, 0).GetISO()), L"00:00:00.000");
  EXPECT_TRUE(CZELDataTime(24, 0).IsNull());
  EXPECT_TRUE(CZELDataTime(12, 60).IsNull());
  EXPECT_TRUE(CZELDataTime(-1, 0).IsNull());
  EXPECT_TRUE(CZELDataTime().IsNull());
}

TEST(CalendarTime, ArithmeticIsClampedWithinTheDay) {
  const CZELDataTime ten = Iso<CZELDataTime>(L"22:00:00.000");
  const CZELDataTimeSpan eleven = Iso<CZELDataTimeSpan>(L"23:00:00.000");
  EXPECT_EQ(W((ten + eleven).GetISO()), L"23:59:59.999");
  EXPECT_EQ(W((ten - eleven).GetISO()), L"00:00:00.000");
  EXPECT_EQ(W((ten - CZELDataTimeSpan::FromMinutes(90)).GetISO()), L"20:30:00.000");
  const CZELDataTime one = Iso<CZELDataTime>(L"01:00:00.000");
  const CZELDataTime three = Iso<CZELDataTime>(L"03:00:00.500");
  EXPECT_EQ(W((one - three).GetISO()), L"02:00:00.500");
  EXPECT_EQ(W((three - one).GetISO()), L"02:00:00.500");
  const CZELDataTime null;
  EXPECT_TRUE((one - null).IsNull());
  EXPECT_TRUE((null - one).IsNull());
  EXPECT_TRUE((one + CZELDataTimeSpan()).IsNull());
  EXPECT_TRUE((null + eleven).IsNull());
}

TEST(CalendarTimeSpan, TextFormsAndParts) {
  EXPECT_EQ(W(Internal<CZELDataTimeSpan>(L"90000").GetInternal()), L"90000");
  EXPECT_EQ(W(Internal<CZELDataTimeSpan>(L"90000").GetISO()), L"00:01:30.000");
  EXPECT_EQ(W(Internal<CZELDataTimeSpan>(L"90000000").GetInternal()), L"86399999");
  EXPECT_EQ(W(Internal<CZELDataTimeSpan>(L"-1").GetInternal()), L"0");
  EXPECT_TRUE(Internal<CZELDataTimeSpan>(L"").IsNull());
  EXPECT_EQ(W(Iso<CZELDataTimeSpan>(L"01:30:00.000").GetInternal()), L"5400000");
  EXPECT_TRUE(Iso<CZELDataTimeSpan>(L"01:30").IsNull());

  EXPECT_EQ(W(CZELDataTimeSpan::FromMinutes(90).GetInternal()), L"5400000");
  EXPECT_EQ(W(CZELDataTimeSpan::FromMinutes(-1).GetInternal()), L"0");
  EXPECT_EQ(W(CZELDataTimeSpan::FromMinutes(2000).GetInternal()), L"86399999");
  EXPECT_EQ(W(CZELDataTimeSpan::FromMinutes(0x7FFFFFFF).GetInternal()), L"86399999");
  EXPECT_EQ(W(CZELDataTimeSpan(-5).GetInternal()), L"0");
  const CZELDataTimeSpan span(5459999);
  EXPECT_EQ(span.GetMinutes(), 90);
  EXPECT_EQ(span.GetSeconds(), 5459);
  EXPECT_EQ(CZELDataTimeSpan().GetMinutes(), 0);
  EXPECT_EQ(CZELDataTimeSpan().GetSeconds(), 0);

  EXPECT_EQ(W((CZELDataTimeSpan(5000) - CZELDataTimeSpan(2000)).GetInternal()), L"3000");
  EXPECT_EQ(W((CZELDataTimeSpan(2000) - CZELDataTimeSpan(5000)).GetInternal()), L"0");
  EXPECT_TRUE((CZELDataTimeSpan(2000) - CZELDataTimeSpan()).IsNull());
}

TEST(CalendarDateTime, InternalForm) {
  const struct {
    LPCWSTR text;
    const wchar_t* iso;
  } cases[] = {
      {L"0.5", L"1967-12-31 12:00:00.000"},
      {L"0.0000001", L"1967-12-31 00:00:00.000"},  // 8.64 ms: to the second
      {L"0.00000579", L"1967-12-31 00:00:01.000"},  // 500.256 ms rounds up
      {L"0.00000578", L"1967-12-31 00:00:00.000"},  // 499.392 ms rounds down
      {L"1", L"1968-01-01 00:00:00.000"},
      {L"-1", L"1967-12-30 00:00:00.000"},
      {L"-24837", L"1899-12-30 00:00:00.000"},
      {L"-1e9", L"0001-01-01 00:00:00.000"},  // held at the calendar's start
      {L"11748.75abc", L"2000-02-29 18:00:00.000"},
      {L"1.2e1", L"1968-01-12 00:00:00.000"},
      {L"abc", L"1967-12-31 00:00:00.000"},
  };
  for (const auto& c : cases) {
    CZELDataDateTime value;
    value.SetInternal(c.text);
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ(W(value.GetISO()), c.iso) << W(c.text).size();
  }
  // Empty or no text changes nothing, the null flag included.
  CZELDataDateTime null;
  null.SetInternal(L"");
  EXPECT_TRUE(null.IsNull());
  CZELDataDateTime set = Iso<CZELDataDateTime>(L"2021-03-05 14:07:09.456");
  set.SetInternal(nullptr);
  EXPECT_EQ(W(set.GetISO()), L"2021-03-05 14:07:09.456");
  // Far too large, or not a number at all: held, never a crash.
  for (LPCWSTR text : {L"1e300", L"-1e300", L"inf", L"nan"}) {
    CZELDataDateTime value;
    value.SetInternal(text);
    EXPECT_FALSE(value.IsNull());
    EXPECT_FALSE(value.GetISO().IsEmpty());
  }

  EXPECT_EQ(W(Iso<CZELDataDateTime>(L"1967-12-31 12:00:00.000").GetInternal()), L"0.500000");
  EXPECT_EQ(W(Iso<CZELDataDateTime>(L"1967-12-30 18:00:00.000").GetInternal()), L"-0.250000");
  EXPECT_EQ(W(CZELDataDateTime().GetInternal()), L"");
}

TEST(CalendarDateTime, InternalNumber) {
  const struct {
    double d;
    const wchar_t* iso;
  } cases[] = {{1.5, L"1968-01-01 12:00:00.000"},
               {-3, L"1967-12-31 00:00:00.000"},  // a negative number counts as 0
               {0.00000579, L"1967-12-31 00:00:01.000"},
               {1e300, L"5879611-07-12 23:59:59.000"}};
  for (const auto& c : cases) {
    CZELDataDateTime value;
    value.SetInternalNumber(c.d);
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ(W(value.GetISO()), c.iso);
  }
}

TEST(CalendarDateTime, IsoFormAndSet) {
  const struct {
    LPCWSTR text;
    const wchar_t* iso;  // empty: unchanged
  } cases[] = {
      {L"2021-03-05 14:07:09.456", L"2021-03-05 14:07:09.456"},
      {L"2024-02-29T23:59:59.999", L"2024-02-29 23:59:59.999"},
      {L"0001-01-01 00:00:00.000", L"0001-01-01 00:00:00.000"},
      {L"2021-02-29 00:00:00.000", L""},
      {L"2021-03-05 24:00:00.000", L""},
      {L"2021-03-05 14:07:09.45", L""},  // 22 characters
      {L"", L""},
      {nullptr, L""},
  };
  for (const auto& c : cases) {
    CZELDataDateTime null;
    null.SetISO(c.text);
    EXPECT_EQ(null.IsNull(), !*c.iso);
    EXPECT_EQ(W(null.GetISO()), c.iso);
    CZELDataDateTime set = Iso<CZELDataDateTime>(L"1999-09-09 09:09:09.009");
    set.SetISO(c.text);
    EXPECT_EQ(W(set.GetISO()), *c.iso ? c.iso : L"1999-09-09 09:09:09.009");
  }
  CZELDataDateTime value;
  EXPECT_FALSE(value.Set(2021, 2, 29, 0, 0, 0, 0));
  EXPECT_TRUE(value.IsNull());
  EXPECT_TRUE(value.Set(2021, 3, 5, 14, 7, 9, 456));
  int y, mo, d, h, mi, s, ms;
  value.GetParts(y, mo, d, h, mi, s, ms);
  EXPECT_EQ((std::to_string(y) + "-" + std::to_string(mo) + "-" + std::to_string(d) + " " +
             std::to_string(h) + ":" + std::to_string(mi) + ":" + std::to_string(s) + "." +
             std::to_string(ms)),
            "2021-3-5 14:7:9.456");
  EXPECT_FALSE(value.Set(2021, 3, 5, 14, 7, 9, 1000));
  EXPECT_EQ(W(value.GetISO()), L"2021-03-05 14:07:09.456");
}

TEST(CalendarDateTime, PartsAndOneOfThemReplaced) {
  const CZELDataDateTime value = Iso<CZELDataDateTime>(L"2024-02-29 23:59:59.999");
  EXPECT_EQ(W(value.GetDate().GetISO()), L"2024-02-29");
  EXPECT_EQ(W(value.GetTime().GetISO()), L"23:59:59.999");
  CZELDataDate date;
  CZELDataTime time;
  value.Split(date, time);
  EXPECT_EQ(W(date.GetISO()), L"2024-02-29");
  EXPECT_EQ(W(time.GetISO()), L"23:59:59.999");
  // A null value has null parts and splits into nothing.
  const CZELDataDateTime null;
  EXPECT_TRUE(null.GetDate().IsNull());
  EXPECT_TRUE(null.GetTime().IsNull());
  CZELDataDate keep(2000, 1, 1);
  null.Split(keep, time);
  EXPECT_EQ(W(keep.GetISO()), L"2000-01-01");

  // The two parts make the value; their null flags do not count.
  const CZELDataDateTime joined(CZELDataDate(1899, 12, 30), Iso<CZELDataTime>(L"06:00:00.000"));
  EXPECT_EQ(W(joined.GetISO()), L"1899-12-30 06:00:00.000");
  const CZELDataDateTime fromNulls(Iso<CZELDataDate>(L""), CZELDataTime());
  EXPECT_FALSE(fromNulls.IsNull());
  EXPECT_EQ(W(fromNulls.GetISO()), L"0001-01-01 00:00:00.000");

  CZELDataDateTime moved(value);
  moved.SetDate(CZELDataDate(2023, 3, 1));
  EXPECT_EQ(W(moved.GetISO()), L"2023-03-01 23:59:59.999");
  moved.SetTime(Iso<CZELDataTime>(L"00:00:00.001"));
  EXPECT_EQ(W(moved.GetISO()), L"2023-03-01 00:00:00.001");
  CZELDataDateTime fromNull;
  fromNull.SetTime(Iso<CZELDataTime>(L"12:00:00.000"));
  EXPECT_FALSE(fromNull.IsNull());
  EXPECT_EQ(W(fromNull.GetISO()), L"0001-01-01 12:00:00.000");
}

TEST(CalendarDateTime, OleDateTimes) {
  const struct {
    COleDateTime ole;
    const wchar_t* iso;
  } cases[] = {
      {COleDateTime(2021, 3, 5, 14, 7, 9), L"2021-03-05 14:07:09.000"},
      {COleDateTime(0.0), L"1899-12-30 00:00:00.000"},
      {COleDateTime(-1.25), L"1899-12-29 06:00:00.000"},
      {COleDateTime(1.0 + 0.4 / 86400), L"1899-12-31 00:00:00.000"},  // to the second
      {COleDateTime(1.0 + 0.6 / 86400), L"1899-12-31 00:00:01.000"},
      {COleDateTime(2000, 2, 30, 0, 0, 0), L""},
      {COleDateTime(-1e9), L""},
  };
  for (const auto& c : cases) {
    const CZELDataDateTime value(c.ole);
    EXPECT_EQ(value.IsNull(), !*c.iso);
    EXPECT_EQ(W(value.GetISO()), c.iso);
  }

  // Back to the second, milliseconds dropped (not rounded).
  COleDateTime ole;
  Iso<CZELDataDateTime>(L"2021-03-05 14:07:09.999").GetOleDateTime(ole);
  EXPECT_EQ(ole.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(W(ole.Format(L"%Y-%m-%d %H:%M:%S")), L"2021-03-05 14:07:09");
  EXPECT_EQ(Iso<CZELDataDateTime>(L"1899-12-30 00:00:00.000").GetOleDateTime().m_dt, 0.0);
  EXPECT_EQ(Iso<CZELDataDateTime>(L"1899-12-29 06:00:00.000").GetOleDateTime().m_dt, -1.25);
  // A null value, or one before the year 100, gives an invalid date.
  EXPECT_EQ(CZELDataDateTime().GetOleDateTime().GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(Iso<CZELDataDateTime>(L"0099-12-31 00:00:00.000").GetOleDateTime().GetStatus(),
            COleDateTime::invalid);
  // A round trip through the OLE date keeps every second.
  for (LPCWSTR iso : {L"0100-01-01 00:00:00.000", L"1899-12-30 23:59:59.000",
                      L"2024-02-29 12:34:56.000", L"9999-12-31 23:59:59.000"}) {
    const CZELDataDateTime back(Iso<CZELDataDateTime>(iso).GetOleDateTime());
    EXPECT_EQ(W(back.GetISO()), iso);
  }
}

TEST(CalendarDateTime, Arithmetic) {
  const struct {
    LPCWSTR from;
    LPCWSTR span;
    const wchar_t* plus;
    const wchar_t* minus;
  } cases[] = {
      {L"2024-02-28 23:00:00.000", L"0 2:00:00.000", L"2024-02-29 01:00:00.000",
       L"2024-02-28 21:00:00.000"},
      {L"2023-02-28 23:00:00.000", L"0 2:00:00.000", L"2023-03-01 01:00:00.000",
       L"2023-02-28 21:00:00.000"},
      {L"2021-12-31 23:59:59.999", L"0 0:00:00.001", L"2022-01-01 00:00:00.000",
       L"2021-12-31 23:59:59.998"},
      {L"2000-03-01 00:00:00.000", L"1 0:00:00.000", L"2000-03-02 00:00:00.000",
       L"2000-02-29 00:00:00.000"},
      {L"1900-03-01 00:00:00.000", L"1 0:00:00.000", L"1900-03-02 00:00:00.000",
       L"1900-02-28 00:00:00.000"},
  };
  for (const auto& c : cases) {
    const CZELDataDateTime from = Iso<CZELDataDateTime>(c.from);
    const CZELDataDateTimeSpan span = Iso<CZELDataDateTimeSpan>(c.span);
    EXPECT_EQ(W((from + span).GetISO()), c.plus);
    EXPECT_EQ(W((from - span).GetISO()), c.minus);
    CZELDataDateTime moved(from);
    moved += span;
    EXPECT_EQ(W(moved.GetISO()), c.plus);
    EXPECT_EQ(W((moved - from).GetISO()), W(span.GetISO()));
    EXPECT_EQ(W((from - moved).GetISO()), W(span.GetISO()));
  }
  const CZELDataDateTime value = Iso<CZELDataDateTime>(L"2021-03-05 14:07:09.456");
  const CZELDataDateTime null;
  const CZELDataDateTimeSpan span = CZELDataDateTimeSpan::FromMinutes(1.0);
  CZELDataDateTimeSpan nullSpan;
  nullSpan.SetISO(L"");
  EXPECT_TRUE((null + span).IsNull());
  EXPECT_TRUE((value + nullSpan).IsNull());
  EXPECT_TRUE((value - nullSpan).IsNull());
  CZELDataDateTime unchanged(value);
  unchanged += nullSpan;
  EXPECT_EQ(W(unchanged.GetISO()), L"2021-03-05 14:07:09.456");
  CZELDataDateTime stillNull;
  stillNull += span;
  EXPECT_TRUE(stillNull.IsNull());
  const CZELDataDateTimeSpan none = value - null;
  EXPECT_FALSE(none.IsNull());
  EXPECT_EQ(W(none.GetInternal()), L"0.000000");
}

TEST(CalendarDateTime, NowIsTheLocalTimeToTheSecond) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const time_t before = time(nullptr);
    const CZELDataDateTime now = CZELDataDateTime::Now();
    if (time(nullptr) != before) continue;  // a second passed in between
    const tm t = *localtime(&before);
    CZELDataDateTime expected;
    ASSERT_TRUE(expected.Set(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                             t.tm_sec, 0));
    EXPECT_EQ(W(now.GetISO()), W(expected.GetISO()));
    return;
  }
}

TEST(CalendarDateTimeSpan, IsoForm) {
  const struct {
    LPCWSTR text;
    __int64 ms;  // -1: null
  } cases[] = {
      {L"1 1:01:01.001", 90061001},
      {L"0 0:00:01.5", 1500},  // the digits are a fraction of a second
      {L"0 0:00:01.05", 1050},
      {L"0 0:00:01.1239", 1123},  // beyond milliseconds: dropped
      {L"5", 5LL * 86400000},     // no blank: days only
      {L"2 3", 2LL * 86400000 + 3 * 3600000},
      {L"0 1:30", 5400000},
      {L"0 25:00:00.000", 90000000},  // no range checks
      {L"-1 0:00:00.000", -86400000},
      {L" 1:00:00", 3600000},  // blank first: no days
      {L"x", 0},
      {L"", -1},
      {nullptr, -1},
  };
  for (const auto& c : cases) {
    CZELDataDateTimeSpan value = CZELDataDateTimeSpan::FromMinutes(7);
    value.SetISO(c.text);
    EXPECT_EQ(value.IsNull(), c.ms == -1);
    if (c.ms != -1) {
      EXPECT_EQ(Ms(value), c.ms) << W(c.text);
    }
  }
  const struct {
    __int64 ms;
    const wchar_t* iso;
  } out[] = {{90061001, L"1 1:01:01.001"},
             {0, L"0 0:00:00.000"},
             {400LL * 86400000 + 30000, L"400 0:00:30.000"},
             {-120000, L"0 0:00:00.000"}};  // below 0: no days, no time
  for (const auto& c : out) EXPECT_EQ(W(Span(c.ms).GetISO()), c.iso);
  // The ISO form of a span reads back to the same span.
  for (__int64 ms : {0LL, 1LL, 999LL, 86399999LL, 86400000LL, 90061001LL, 1234567890123LL}) {
    CZELDataDateTimeSpan back;
    back.SetISO(Span(ms).GetISO());
    EXPECT_EQ(Ms(back), ms);
  }
}

TEST(CalendarDateTimeSpan, InternalForm) {
  const struct {
    LPCWSTR text;
    const wchar_t* internal;
  } cases[] = {
      {L"1.5", L"1.500000"},
      {L"0.00000579", L"0.000012"},  // 500.256 ms: one second
      {L"-0.00000579", L"0.000000"},  // negative: cut toward zero
      {L"-0.0001", L"-0.000093"},  // -8640 ms: -8 s
      {L"abc", L"0.000000"},
  };
  for (const auto& c : cases) {
    CZELDataDateTimeSpan value;
    value.SetInternal(c.text);
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ(W(value.GetInternal()), c.internal) << W(c.text).size();
  }
  CZELDataDateTimeSpan huge;
  huge.SetInternal(L"1e300");
  EXPECT_EQ(Ms(huge), CZELData::kMaxMs - 999);
  CZELDataDateTimeSpan value;
  value.SetInternal(L"");
  EXPECT_TRUE(value.IsNull());
  EXPECT_EQ(W(value.GetInternal()), L"");
}

TEST(CalendarDateTimeSpan, PartsAndArithmetic) {
  const CZELDataDateTimeSpan span = Iso<CZELDataDateTimeSpan>(L"3 4:05:06.007");
  EXPECT_EQ(W(span.GetDateSpan().GetISO()), L"3");
  EXPECT_EQ(W(span.GetTimeSpan().GetISO()), L"04:05:06.007");
  const CZELDataDateTimeSpan negative = CZELDataDateTimeSpan::FromMinutes(-1500);
  EXPECT_EQ(W(negative.GetDateSpan().GetISO()), L"0");
  EXPECT_EQ(W(negative.GetTimeSpan().GetISO()), L"00:00:00.000");
  EXPECT_EQ(Ms(CZELDataDateTimeSpan::FromMinutes(-1.5)), -90000);
  EXPECT_EQ(Ms(CZELDataDateTimeSpan::FromMinutes(0.0000001)), 0);  // 0.006 ms cut
  EXPECT_EQ(Ms(CZELDataDateTimeSpan::FromMinutes(1e300)), CZELData::kMaxMs);

  const CZELDataDateTimeSpan joined(CZELDataDateSpan(2), CZELDataTimeSpan(1000));
  EXPECT_EQ(W(joined.GetISO()), L"2 0:00:01.000");
  const CZELDataDateTimeSpan daysOnly(CZELDataDateSpan(2), CZELDataTimeSpan());
  EXPECT_EQ(W(daysOnly.GetISO()), L"2 0:00:00.000");
  const CZELDataDateTimeSpan fromTime(CZELDataTimeSpan(1500));
  EXPECT_EQ(W(fromTime.GetISO()), L"0 0:00:01.500");
  const CZELDataDateTimeSpan fromNull{CZELDataTimeSpan()};
  EXPECT_FALSE(fromNull.IsNull());
  EXPECT_EQ(W(fromNull.GetISO()), L"0 0:00:00.000");

  EXPECT_EQ(W((span + joined).GetISO()), L"5 4:05:07.007");
  EXPECT_EQ(W((span - joined).GetISO()), L"1 4:05:05.007");
  CZELDataDateTimeSpan null;
  null.SetISO(L"");
  const CZELDataDateTimeSpan sum = span + null;
  EXPECT_FALSE(sum.IsNull());
  EXPECT_EQ(W(sum.GetISO()), L"0 0:00:00.000");
  EXPECT_FALSE((null - span).IsNull());
  EXPECT_TRUE(null.GetDateSpan().IsNull());
  EXPECT_TRUE(null.GetTimeSpan().IsNull());
}

}  // namespace
