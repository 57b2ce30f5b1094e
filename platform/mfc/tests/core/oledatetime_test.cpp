/*
 * Checks COleDateTime and COleDateTimeSpan against literal values and against the OLE conversion
 * functions of Windows. A date is a count of days from 30 December 1899 with the time of day as
 * its fraction; below zero the fraction still counts forward, so -1.25 is 29 December 06:00, and
 * many tables here turn on that. Ymdhms carries calendar fields between the classes under test,
 * read by FieldsOf, and the reference, read by OleFields. A status of valid, invalid or null
 * travels beside each value, so the tests look at both. Stored, Loaded and Le serve the archive
 * tests at the end.
 */
#include <gtest/gtest.h>

#include <math.h>
#include <oledb.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "StringTesting.h"
#include "mfc/core/Archive.h"
#include "zel/testing/ArchiveBytes.h"
#include "mfc/core/File.h"
#include "mfc/core/OleDateTime.h"
#include "mfc/core/OleVariant.h"

namespace {

using Bytes = std::vector<BYTE>;

constexpr LCID kEnglishUS = 0x0409;
// One second as a fraction of a day. Multiples such as 0.4 and 0.6 place a value just below or
// above the half second where rounding turns.
constexpr double kSecond = 1.0 / 86400.0;

// Plain ints, so that bad input such as hour -1 and the getters' error value fit as well as real
// fields.
struct Ymdhms {
  int y, mo, d, h, mi, s;
};

// Lets the test framework print the fields in traces and failed comparisons.
std::ostream& operator<<(std::ostream& os, const Ymdhms& t) {
  return os << t.y << '-' << t.mo << '-' << t.d << ' ' << t.h << ':' << t.mi << ':' << t.s;
}

SYSTEMTIME ToSystemTime(const Ymdhms& t) {
  // Milliseconds and day of the week stay zero. The casts to WORD would wrap a negative field, so
  // only real dates belong here.
  SYSTEMTIME st = {};
  st.wYear = static_cast<WORD>(t.y);
  st.wMonth = static_cast<WORD>(t.mo);
  st.wDay = static_cast<WORD>(t.d);
  st.wHour = static_cast<WORD>(t.h);
  st.wMinute = static_cast<WORD>(t.mi);
  st.wSecond = static_cast<WORD>(t.s);
  return st;
}

// The fields as the getters give them.
Ymdhms FieldsOf(const COleDateTime& dt) {
  // For a date without fields each getter answers AFX_OLE_DATETIME_ERROR, which is -1, so such a
  // date compares equal to six times -1.
  return {dt.GetYear(), dt.GetMonth(), dt.GetDay(), dt.GetHour(), dt.GetMinute(), dt.GetSecond()};
}

bool operator==(const Ymdhms& a, const Ymdhms& b) {
  return a.y == b.y && a.mo == b.mo && a.d == b.d && a.h == b.h && a.mi == b.mi && a.s == b.s;
}

// Fields as the OLE conversion gives them (the reference for rounding).
Ymdhms OleFields(double dt) {
  SYSTEMTIME st = {};
  // A failed conversion is reported here, but the function still returns whatever st holds.
  EXPECT_TRUE(::VariantTimeToSystemTime(dt, &st)) << dt;
  return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

Bytes Stored(const std::function<void(CArchive&)>& write) { return zel::testing::ArchiveBytes(write); }

void Loaded(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
  zel::testing::LoadArchive(bytes, read);
}

Bytes Le(LONG status, double value) {
  // Four bytes of status and eight of value, with no padding between them. The bytes are copied as
  // they lie in memory, which on Windows means lowest first.
  Bytes b(12);
  memcpy(b.data(), &status, 4);
  memcpy(b.data() + 4, &value, 8);
  return b;
}

// ---------------------------------------------------------------------------
// Fields to dates and back

TEST(OleDateTime, FieldsRoundTripAndMatchTheOleConversions) {
  struct Case {
    Ymdhms t;
    double expected;  // NAN: only checked against SystemTimeToVariantTime
  };
  // The literal values are ones a double holds exactly, so they can be compared with EXPECT_EQ.
  // For example 28 December 1899 18:00 is day -2 with fraction 0.75, written -2.75.
  const Case cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{1899, 12, 30, 12, 0, 0}, 0.5},
      {{1899, 12, 29, 6, 0, 0}, -1.25},
      {{1899, 12, 29, 0, 0, 0}, -1.0},
      {{1899, 12, 28, 18, 0, 0}, -2.75},
      {{1899, 12, 31, 23, 59, 59}, NAN},
      {{1900, 1, 1, 0, 0, 0}, 2.0},
      {{1900, 2, 28, 0, 0, 0}, 60.0},
      {{1900, 3, 1, 0, 0, 0}, 61.0},  // 1900 has no 29 February
      {{1904, 2, 29, 0, 0, 0}, NAN},
      {{2000, 1, 1, 0, 0, 0}, 36526.0},
      {{2000, 2, 29, 23, 0, 0}, NAN},
      {{2100, 2, 28, 0, 0, 0}, NAN},
      {{2100, 3, 1, 0, 0, 0}, NAN},
      {{2023, 3, 15, 12, 0, 0}, 45000.5},
      {{2023, 4, 30, 0, 0, 1}, NAN},
      {{2024, 12, 31, 18, 30, 15}, NAN},
      {{1600, 2, 29, 12, 0, 0}, NAN},
      {{1800, 1, 31, 7, 45, 30}, NAN},
      {{100, 1, 1, 0, 0, 0}, -657434.0},
      {{9999, 12, 31, 23, 59, 59}, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t);
    COleDateTime dt(c.t.y, c.t.mo, c.t.d, c.t.h, c.t.mi, c.t.s);
    ASSERT_EQ(dt.GetStatus(), COleDateTime::valid);
    // NAN is not equal even to itself, so the marker has to be tested with isnan.
    if (!isnan(c.expected)) {
      EXPECT_EQ(dt.m_dt, c.expected);
    }
    SYSTEMTIME st = ToSystemTime(c.t);
    double ole = 0;
    ASSERT_TRUE(::SystemTimeToVariantTime(&st, &ole));
    // 1e-9 of a day is under 0.0001 seconds, which allows for floating-point noise but not for a
    // wrong second.
    EXPECT_NEAR(dt.m_dt, ole, 1e-9);
    EXPECT_EQ(FieldsOf(dt), c.t);
    EXPECT_EQ(OleFields(dt.m_dt), c.t);

    UDATE ud = {};
    ASSERT_EQ(::VarUdateFromDate(ole, 0, &ud), S_OK);
    // SYSTEMTIME counts Sunday as 0, the getter counts it as 1, hence the added one.
    EXPECT_EQ(dt.GetDayOfWeek(), ud.st.wDayOfWeek + 1);
    EXPECT_EQ(dt.GetDayOfYear(), ud.wDayOfYear);
    UDATE mine = {};
    ASSERT_TRUE(dt.GetAsUDATE(mine));
    EXPECT_EQ(mine.st.wDayOfWeek, ud.st.wDayOfWeek);
    EXPECT_EQ(mine.wDayOfYear, ud.wDayOfYear);
  }
}

TEST(OleDateTime, DayOfWeekAndDayOfYearOfKnownDates) {
  EXPECT_EQ(COleDateTime(1899, 12, 30, 0, 0, 0).GetDayOfWeek(), 7);  // Saturday
  // The value is about -1.96. Its whole part cut toward zero is day -1, a Friday; rounding down
  // would give day -2 and a Thursday.
  EXPECT_EQ(COleDateTime(1899, 12, 29, 23, 0, 0).GetDayOfWeek(), 6);
  EXPECT_EQ(COleDateTime(2024, 3, 5, 0, 0, 0).GetDayOfWeek(), 3);  // Tuesday
  EXPECT_EQ(COleDateTime(2023, 12, 31, 0, 0, 0).GetDayOfYear(), 365);
  EXPECT_EQ(COleDateTime(2024, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
  // 31 + 28 + 1 = 60, as 1900 was not a leap year.
  EXPECT_EQ(COleDateTime(1900, 3, 1, 0, 0, 0).GetDayOfYear(), 60);
}

TEST(OleDateTime, InvalidFieldsGiveAnInvalidDate) {
  // Each row has one thing wrong: a day its month does not have, a month outside 1 to 12, a year
  // outside 100 to 9999, or a time part past its limit or negative.
  const Ymdhms cases[] = {
      {1900, 2, 29, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0},
      {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
      {2024, 1, 0, 0, 0, 0},  {2024, 1, 32, 0, 0, 0}, {99, 12, 31, 0, 0, 0},
      {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
      {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0},
  };
  for (const Ymdhms& t : cases) {
    SCOPED_TRACE(testing::Message() << t);
    // Starts out valid, so the checks show that a refused SetDateTime replaces the earlier state.
    COleDateTime dt(2020, 1, 1, 0, 0, 0);
    // The result is 1 for failure and 0 for success, the reverse of a BOOL.
    EXPECT_EQ(dt.SetDateTime(t.y, t.mo, t.d, t.h, t.mi, t.s), 1);
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(t.y, t.mo, t.d, t.h, t.mi, t.s).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(FieldsOf(dt), (Ymdhms{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(dt.GetDayOfWeek(), AFX_OLE_DATETIME_ERROR);
    EXPECT_EQ(dt.GetDayOfYear(), AFX_OLE_DATETIME_ERROR);
    SYSTEMTIME st = {};
    // A marker: a refused conversion must leave the caller's record as it was.
    st.wYear = 1234;
    EXPECT_FALSE(dt.GetAsSystemTime(st));
    EXPECT_EQ(st.wYear, 1234);  // untouched
  }
}

TEST(OleDateTime, SetDateAndSetTime) {
  COleDateTime dt;
  EXPECT_EQ(dt.SetDate(2024, 3, 5), 0);
  EXPECT_EQ(FieldsOf(dt), (Ymdhms{2024, 3, 5, 0, 0, 0}));
  // SetTime replaces the whole value and does not keep the date set before: 18 of 24 hours is 0.75
  // on day 0.
  EXPECT_EQ(dt.SetTime(18, 0, 0), 0);  // the time of day on day 0
  EXPECT_EQ(dt.m_dt, 0.75);
  EXPECT_EQ(dt.SetTime(25, 0, 0), 1);
  EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
  // A successful set also clears the invalid status left by hour 25.
  EXPECT_EQ(dt.SetDate(2024, 2, 29), 0);
  EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
}

// Values beside half seconds, against VariantTimeToSystemTime.
TEST(OleDateTime, FieldsRoundToTheNearestSecondAsTheOleConversions) {
  struct Case {
    double value;
    Ymdhms expected;
  };
  // Rounding may carry through several fields. 59.5 seconds becomes 60 and so 00:01:00. In -(1.0 +
  // 86399.7 * kSecond) the time rounds to 86400 seconds, a full day, and day -1 turns into day 0
  // at midnight. The last second of 9999 has only 0.4 added, since rounding up there would leave
  // the range.
  const Case cases[] = {
      {0.5 + 0.4 * kSecond, {1899, 12, 30, 12, 0, 0}},
      {0.5 + 0.6 * kSecond, {1899, 12, 30, 12, 0, 1}},
      {2.0 + 59.5 * kSecond, {1900, 1, 1, 0, 1, 0}},
      {-1.25, {1899, 12, 29, 6, 0, 0}},
      {-(1.25 + 0.6 * kSecond), {1899, 12, 29, 6, 0, 1}},
      {0.99999537, {1899, 12, 31, 0, 0, 0}},
      {45000.999999, {2023, 3, 16, 0, 0, 0}},
      {-(1.0 + 86399.7 * kSecond), {1899, 12, 30, 0, 0, 0}},  // carries into day 0
      {-(2.0 + 86399.7 * kSecond), {1899, 12, 29, 0, 0, 0}},
      {36526.0 - 0.7 * kSecond, {1999, 12, 31, 23, 59, 59}},
      {36526.0 - 0.3 * kSecond, {2000, 1, 1, 0, 0, 0}},
      {2958465.0 + 86399.4 * kSecond, {9999, 12, 31, 23, 59, 59}},
      {36525.0 + 86399.5 * kSecond, {2000, 1, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value);
    COleDateTime dt(c.value);
    EXPECT_EQ(FieldsOf(dt), c.expected);
    EXPECT_EQ(OleFields(c.value), c.expected);
  }
}

// Our fields-to-date arithmetic against the OLE breakdown, second by second
// (in steps) over days around the epoch, leap days and the range ends.
TEST(OleDateTime, EverySecondRoundTripsThroughTheOleBreakdown) {
  // The rows give only the date; the remaining fields are zero and are replaced in the loop.
  const Ymdhms days[] = {{100, 1, 1}, {1600, 2, 29}, {1899, 12, 28}, {1899, 12, 29},
                         {1899, 12, 30}, {1899, 12, 31}, {1900, 2, 28}, {2000, 2, 29},
                         {9999, 12, 31}};
  int failures = 0;
  for (const Ymdhms& d : days) {
    // 7 shares no factor with 60, so the steps still meet each value of seconds and minutes. The
    // failure count is shared by the days: after five failures the inner loop no longer runs,
    // which keeps the output short.
    for (int s = 0; s < 86400 && failures < 5; s += 7) {
      // Splits the second of the day: 45297 gives 45297 / 3600 = 12, 754 % 60 = 34 and 45297 % 60
      // = 57, so 12:34:57.
      const Ymdhms t{d.y, d.mo, d.d, s / 3600, s / 60 % 60, s % 60};
      const COleDateTime dt(t.y, t.mo, t.d, t.h, t.mi, t.s);
      if (!(FieldsOf(dt) == t)) {
        ADD_FAILURE() << t << " came back as " << FieldsOf(dt) << " from " << dt.m_dt;
        ++failures;
      }
    }
  }
}

TEST(OleDateTime, ValuesOutsideTheRangeHaveNoFields) {
  // The first two are the days just outside 1 January 100 and 31 December 9999. The third lies on
  // the last day but rounds up into the year 10000. The rest are far too large, infinite or no
  // number.
  const double cases[] = {-657435.0, 2958466.0, 2958465.0 + 86399.6 * kSecond, 1e300,
                          -HUGE_VAL, NAN};
  for (double value : cases) {
    SCOPED_TRACE(value);
    COleDateTime dt(value);
    // Building from a double does not check the range, so the status says valid and it is left to
    // the getters, conversions and Format to refuse the value.
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(dt.GetYear(), AFX_OLE_DATETIME_ERROR);
    SYSTEMTIME st;
    EXPECT_FALSE(dt.GetAsSystemTime(st));
    EXPECT_EQ(dt.Format(L"%Y"), L"Invalid DateTime");
  }
  // As a number this is below -657434.0, yet it is 23:59:59 on that same first day. A lower limit
  // applied to the raw value would wrongly reject it.
  EXPECT_EQ(COleDateTime(-657434.0 - 86399 * kSecond).GetYear(), 100);
}

// ---------------------------------------------------------------------------
// Other sources

TEST(OleDateTime, FromSystemTimeIgnoresMillisecondsAndDayOfWeek) {
  SYSTEMTIME st = ToSystemTime({2024, 3, 5, 14, 7, 9});
  // Would turn 9 seconds into 10 if it were rounded in.
  st.wMilliseconds = 999;
  // Wrong on purpose: the day of the week must be computed from the date, which is a Tuesday and
  // so gives 3.
  st.wDayOfWeek = 6;
  COleDateTime dt(st);
  EXPECT_EQ(FieldsOf(dt), (Ymdhms{2024, 3, 5, 14, 7, 9}));
  EXPECT_EQ(dt.GetDayOfWeek(), 3);
  st.wMonth = 2;
  st.wDay = 30;
  EXPECT_EQ(COleDateTime(st).GetStatus(), COleDateTime::invalid);
}

TEST(OleDateTime, TimeAndFileTimeGiveTheSameLocalMoment) {
  // 5 March 2024 12:00:00 UTC as a C time and as a file time.
  const __time64_t t = 1709640000;
  // File times count steps of 100 nanoseconds from 1601. 11644473600 is the number of seconds from
  // there to 1970, where C times start, and 9990000 steps add the 0.999 seconds.
  const ULONGLONG ticks = (static_cast<ULONGLONG>(t) + 11644473600ULL) * 10000000ULL + 9990000;
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(ticks);
  ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);

  const COleDateTime fromTime(t);
  const COleDateTime fromFile(ft);  // 0.999 s later: dropped
  ASSERT_EQ(fromTime.GetStatus(), COleDateTime::valid);
  ASSERT_EQ(fromFile.GetStatus(), COleDateTime::valid);
  // Exact equality holds only because the fraction of a second is dropped, not rounded, on the way
  // in.
  EXPECT_EQ(fromTime, fromFile);
  EXPECT_EQ(FieldsOf(fromTime), FieldsOf(fromFile));
  // The 32-bit overload must lead to the same date as the 64-bit one.
  EXPECT_EQ(COleDateTime(static_cast<__time32_t>(t)), fromTime);
  // A local time: at most 14 hours from the UTC moment.
  EXPECT_LE(fabs(fromTime.m_dt - COleDateTime(2024, 3, 5, 12, 0, 0).m_dt), 14.0 / 24.0);
  // 61 seconds are one minute and one second. Both sides are local times, so the time zone of the
  // machine does not matter.
  EXPECT_EQ(FieldsOf(COleDateTime(t + 61)), FieldsOf(fromTime + COleDateTimeSpan(0, 0, 1, 1)));

  // -1 is what the C time functions answer on failure, so it must not become a date just before
  // 1970.
  EXPECT_EQ(COleDateTime(static_cast<__time64_t>(-1)).GetStatus(), COleDateTime::invalid);
}

TEST(OleDateTime, FromVariantConvertsOrBecomesInvalid) {
  VARIANT v;
  ::VariantInit(&v);
  V_VT(&v) = VT_R8;
  // A plain number is accepted as a day count, not only a variant of type VT_DATE.
  V_R8(&v) = 45000.25;
  COleDateTime dt(v);
  EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(dt.m_dt, 45000.25);

  V_VT(&v) = VT_DATE;
  V_DATE(&v) = -1.25;
  dt = v;
  EXPECT_EQ(dt.m_dt, -1.25);

  COleVariant text(L"not a date at all");
  // The cast selects the VARIANT overload. A failed conversion sets the value to 0.0 along with
  // the status, so the -1.25 from before does not linger.
  dt = static_cast<const VARIANT&>(text);
  EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(dt.m_dt, 0.0);
}

TEST(OleDateTime, FromDosDateAndTime) {
  // 5 March 2024 14:07:08 (DOS times count two-second steps).
  const WORD date = static_cast<WORD>(((2024 - 1980) << 9) | (3 << 5) | 5);
  // Hours start at bit 11 and minutes at bit 5. The low five bits hold 4, which stands for 8
  // seconds.
  const WORD time = static_cast<WORD>((14 << 11) | (7 << 5) | 4);
  EXPECT_EQ(FieldsOf(COleDateTime(date, time)), (Ymdhms{2024, 3, 5, 14, 7, 8}));
}

TEST(OleDateTime, GetCurrentTimeIsTheLocalTimeToTheSecond) {
  SYSTEMTIME before, after;
  ::GetLocalTime(&before);
  const COleDateTime now = COleDateTime::GetCurrentTime();
  ::GetLocalTime(&after);
  before.wMilliseconds = 0;
  ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
  // Both bounds are inclusive because the three readings may fall within the same second.
  EXPECT_GE(now, COleDateTime(before));
  EXPECT_LE(now, COleDateTime(after));
  // Whole seconds: the value is that of its own fields.
  EXPECT_EQ(now.m_dt, COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(),
                                   now.GetMinute(), now.GetSecond())
                          .m_dt);
}

TEST(OleDateTime, ConversionsToOtherRecords) {
  // Subtracting from a negative value makes its fraction larger, so the moment is 0.7 seconds
  // later, not earlier, and rounds to 06:00:01.
  COleDateTime dt(-1.25 - 0.7 * kSecond);  // 1899-12-29 06:00:00.7
  SYSTEMTIME st;
  ASSERT_TRUE(dt.GetAsSystemTime(st));
  EXPECT_EQ(st.wYear, 1899);
  EXPECT_EQ(st.wDay, 29);
  EXPECT_EQ(st.wSecond, 1);
  EXPECT_EQ(st.wMilliseconds, 0);
  EXPECT_EQ(st.wDayOfWeek, 5);  // Friday

  COleDateTime back;
  UDATE ud = {};
  ASSERT_TRUE(dt.GetAsUDATE(ud));
  // 29 December is two days before the end of a 365-day year: 365 - 2 = 363.
  EXPECT_EQ(ud.wDayOfYear, 363);
  back = ud;
  EXPECT_EQ(back, COleDateTime(1899, 12, 29, 6, 0, 1));

  DBTIMESTAMP ts = {};
  // Filled beforehand to show that the conversion overwrites it with zero.
  ts.fraction = 5;
  ASSERT_TRUE(COleDateTime(2024, 3, 5, 14, 7, 9).GetAsDBTIMESTAMP(ts));
  EXPECT_EQ(ts.year, 2024);
  EXPECT_EQ(ts.month, 3);
  EXPECT_EQ(ts.day, 5);
  EXPECT_EQ(ts.hour, 14);
  EXPECT_EQ(ts.minute, 7);
  EXPECT_EQ(ts.second, 9);
  EXPECT_EQ(ts.fraction, 0u);

  // A date that is not valid gives no fields, so both conversions answer FALSE.
  dt.SetStatus(COleDateTime::null);
  EXPECT_FALSE(dt.GetAsSystemTime(st));
  EXPECT_FALSE(dt.GetAsUDATE(ud));
}

// ---------------------------------------------------------------------------
// Order and arithmetic

TEST(OleDateTime, OrderIsCalendarOrderAcrossZero) {
  struct Case {
    double earlier, later;
  };
  // Below zero a larger fraction is a later time on the same day, so -1.25 comes before -1.75
  // although it is the greater number. Between days the usual order holds, so -2.75 still comes
  // before -1.75. Comparing the raw doubles would get rows such as the first one wrong.
  const Case cases[] = {
      {-1.25, -1.75},  // 29 Dec 06:00 before 29 Dec 18:00
      {-1.75, 0.0},    {-2.0, -1.25}, {-2.0, -2.75}, {-1.0, -0.25},
      {0.25, 0.5},     {-657434.0, 2958465.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.earlier << " before " << c.later);
    const COleDateTime a(c.earlier), b(c.later);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b >= a);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
  }
  // -0.5 is day 0 at noon, as 0.5 is.
  EXPECT_TRUE(COleDateTime(-0.5) == COleDateTime(0.5));
  EXPECT_TRUE(COleDateTime(-0.5) <= COleDateTime(0.5));
  EXPECT_FALSE(COleDateTime(-0.5) < COleDateTime(0.5));
}

TEST(OleDateTime, StatusInComparisons) {
  // The three share one value, so the results below depend on status alone. Null equals null,
  // invalid does not even equal invalid, and dates of different status are neither equal nor
  // ordered.
  COleDateTime valid(1.0), invalid(1.0), null(1.0);
  invalid.SetStatus(COleDateTime::invalid);
  null.SetStatus(COleDateTime::null);
  EXPECT_TRUE(null == COleDateTime(null));
  EXPECT_FALSE(invalid == COleDateTime(invalid));
  EXPECT_FALSE(valid == invalid);
  EXPECT_FALSE(valid == null);
  EXPECT_FALSE(valid < null);
  EXPECT_FALSE(null < valid);
  EXPECT_FALSE(invalid <= valid);
}

TEST(OleDateTime, ArithmeticKeepsTheTimeOfDayPositiveBefore1899) {
  struct Case {
    double start, span, expected;
  };
  // Sums have to be worked out on an even time line. -1.25 lies 0.75 days before zero; adding 0.5
  // leaves 0.25 before zero, which is day -1 at 18:00 and is written -1.75. Plain addition would
  // give -0.75, which stands for 18:00 on day 0.
  const Case cases[] = {
      {-1.25, 0.5, -1.75},   // 29 Dec 06:00 + 12 h = 29 Dec 18:00
      {-1.75, 0.25, 0.0},    // + 6 h = 30 Dec 00:00
      {0.25, -0.5, -1.75},   // 30 Dec 06:00 - 12 h = 29 Dec 18:00
      {-1.25, -1.0, -2.25},
      {1.5, -2.0, -1.5},
      {-2.5, 3.0, 1.5},
      {-1.25, 0.0, -1.25},
      {36526.25, 1.5, 36527.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.span);
    const COleDateTime start(c.start);
    const COleDateTimeSpan span(c.span);
    EXPECT_EQ((start + span).m_dt, c.expected);
    // Subtracting the negated span must agree with adding the span.
    EXPECT_EQ((start - (-span)).m_dt, c.expected);
    COleDateTime moved = start;
    moved += span;
    EXPECT_EQ(moved.m_dt, c.expected);
    moved -= span;
    // Going back restores the start exactly, as these values are sums of powers of two and lose
    // nothing in the arithmetic.
    EXPECT_EQ(moved.m_dt, c.start);
    EXPECT_EQ((COleDateTime(c.expected) - start).m_span, c.span);
  }
}

TEST(OleDateTime, DifferenceOfDatesAcrossZero) {
  // From 29 December 06:00 to 30 December 06:00 is one day, although the two numbers are 1.5
  // apart.
  EXPECT_EQ((COleDateTime(0.25) - COleDateTime(-1.25)).m_span, 1.0);
  EXPECT_EQ((COleDateTime(-1.75) - COleDateTime(-1.25)).m_span, 0.5);
  EXPECT_EQ((COleDateTime(-1.25) - COleDateTime(-1.75)).m_span, -0.5);
  const COleDateTimeSpan span = COleDateTime(2000, 1, 1, 0, 0, 0) - COleDateTime(1899, 12, 29, 6, 0, 0);
  // Day 0 to 1 January 2000 is 36526 days, and 29 December 06:00 to midnight adds 18 hours.
  EXPECT_EQ(span.GetDays(), 36526);
  EXPECT_EQ(span.GetHours(), 18);
}

TEST(OleDateTime, ArithmeticPropagatesStatusAndChecksTheRange) {
  using S = COleDateTime::DateTimeStatus;
  using P = COleDateTimeSpan::DateTimeSpanStatus;
  struct Case {
    S date;
    P span;
    S expected;
  };
  // Null outranks invalid, and invalid outranks valid, whichever operand carries it.
  const Case cases[] = {
      {COleDateTime::valid, COleDateTimeSpan::valid, COleDateTime::valid},
      {COleDateTime::null, COleDateTimeSpan::valid, COleDateTime::null},
      {COleDateTime::valid, COleDateTimeSpan::null, COleDateTime::null},
      {COleDateTime::invalid, COleDateTimeSpan::null, COleDateTime::null},
      {COleDateTime::invalid, COleDateTimeSpan::valid, COleDateTime::invalid},
      {COleDateTime::valid, COleDateTimeSpan::invalid, COleDateTime::invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date << " " << c.span);
    COleDateTime date(10.0);
    date.SetStatus(c.date);
    COleDateTimeSpan span(1.0);
    span.SetStatus(c.span);
    EXPECT_EQ((date + span).GetStatus(), c.expected);
    EXPECT_EQ((date - span).GetStatus(), c.expected);
    COleDateTime other(5.0);
    // The cast relies on both enumerations numbering their states alike.
    other.SetStatus(static_cast<S>(c.span));
    // The difference of two dates is a span with its own status type, so the two are compared as
    // numbers.
    EXPECT_EQ(static_cast<int>((date - other).GetStatus()), static_cast<int>(c.expected));
  }
  const COleDateTime last(9999, 12, 31, 12, 0, 0);
  // Noon plus half a day is midnight on 1 January 10000, just past the range. With 0.49 the result
  // is still on 31 December 9999.
  EXPECT_EQ((last + COleDateTimeSpan(0.5)).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ((last + COleDateTimeSpan(0.49)).GetStatus(), COleDateTime::valid);
  // One second before the first date that can be represented.
  EXPECT_EQ((COleDateTime(100, 1, 1, 0, 0, 0) - COleDateTimeSpan(0, 0, 0, 1)).GetStatus(),
            COleDateTime::invalid);
}

// ---------------------------------------------------------------------------
// Spans

TEST(OleDateTimeSpan, PartsAndTotals) {
  struct Case {
    double span;
    LONG days, hours, minutes, seconds;
    double totalHours, totalMinutes, totalSeconds;
  };
  // The span is rounded to whole seconds before it is split, so 59.6 seconds give one minute and
  // no seconds. Totals are cut, not rounded: 3 days and 1:05:12 are 73 hours, 73 * 60 + 5 = 4385
  // minutes and 4385 * 60 + 12 = 263112 seconds. In a negative span each part carries the sign.
  const Case cases[] = {
      {COleDateTimeSpan(3, 1, 5, 12).m_span, 3, 1, 5, 12, 73, 4385, 263112},
      {COleDateTimeSpan(-1, -2, -3, -4).m_span, -1, -2, -3, -4, -26, -1563, -93784},
      {59.6 * kSecond, 0, 0, 1, 0, 0, 1, 60},
      {-59.6 * kSecond, 0, 0, -1, 0, 0, -1, -60},
      {1.0 - 0.4 * kSecond, 1, 0, 0, 0, 24, 1440, 86400},
      {0.5 * kSecond, 0, 0, 0, 1, 0, 0, 1},
      {0.0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    const COleDateTimeSpan s(c.span);
    EXPECT_EQ(s.GetDays(), c.days);
    EXPECT_EQ(s.GetHours(), c.hours);
    EXPECT_EQ(s.GetMinutes(), c.minutes);
    EXPECT_EQ(s.GetSeconds(), c.seconds);
    EXPECT_EQ(s.GetTotalDays(), c.days);
    EXPECT_EQ(s.GetTotalHours(), c.totalHours);
    EXPECT_EQ(s.GetTotalMinutes(), c.totalMinutes);
    EXPECT_EQ(s.GetTotalSeconds(), c.totalSeconds);
  }
}

TEST(OleDateTimeSpan, BuiltFromPartsEqualsTheSameDuration) {
  EXPECT_EQ(COleDateTimeSpan(0, 0, 30, 0), COleDateTimeSpan(30.0 / 1440.0));
  // Parts need not stay within their usual limits: 36 hours are a day and a half, and one day with
  // -12 hours is half a day.
  EXPECT_EQ(COleDateTimeSpan(0, 36, 0, 0), COleDateTimeSpan(1.5));
  EXPECT_EQ(COleDateTimeSpan(1, -12, 0, 0), COleDateTimeSpan(0.5));
  COleDateTimeSpan s;
  s.SetStatus(COleDateTimeSpan::invalid);
  // Setting new parts also makes an invalid span valid again.
  s.SetDateTimeSpan(0, 6, 0, 0);
  EXPECT_EQ(s.GetStatus(), COleDateTimeSpan::valid);
  EXPECT_EQ(s.m_span, 0.25);
}

TEST(OleDateTimeSpan, StatusPropagation) {
  using P = COleDateTimeSpan::DateTimeSpanStatus;
  struct Case {
    P a, b, expected;
  };
  // Spans follow the same ranking as dates: null before invalid before valid.
  const Case cases[] = {
      {COleDateTimeSpan::valid, COleDateTimeSpan::valid, COleDateTimeSpan::valid},
      {COleDateTimeSpan::valid, COleDateTimeSpan::null, COleDateTimeSpan::null},
      {COleDateTimeSpan::null, COleDateTimeSpan::invalid, COleDateTimeSpan::null},
      {COleDateTimeSpan::invalid, COleDateTimeSpan::null, COleDateTimeSpan::null},
      {COleDateTimeSpan::invalid, COleDateTimeSpan::valid, COleDateTimeSpan::invalid},
      {COleDateTimeSpan::valid, COleDateTimeSpan::invalid, COleDateTimeSpan::invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    COleDateTimeSpan a(1.0), b(0.25);
    a.SetStatus(c.a);
    b.SetStatus(c.b);
    EXPECT_EQ((a + b).GetStatus(), c.expected);
    EXPECT_EQ((a - b).GetStatus(), c.expected);
    COleDateTimeSpan sum = a;
    sum += b;
    EXPECT_EQ(sum.GetStatus(), c.expected);
    // The value is checked only where both operands are valid; otherwise the status is the whole
    // result.
    if (c.expected == COleDateTimeSpan::valid) {
      EXPECT_EQ((a - b).m_span, 0.75);
    }
  }
}

TEST(OleDateTimeSpan, RangeAndComparison) {
  // The limit itself is still valid in both directions; half a day more is not.
  EXPECT_EQ(COleDateTimeSpan(3615897.0).GetStatus(), COleDateTimeSpan::valid);
  EXPECT_EQ(COleDateTimeSpan(-3615897.0).GetStatus(), COleDateTimeSpan::valid);
  EXPECT_EQ(COleDateTimeSpan(3615897.5).GetStatus(), COleDateTimeSpan::invalid);
  // NAN fails every comparison, so a check that only asks whether the value lies beyond a limit
  // would let it pass.
  EXPECT_EQ(COleDateTimeSpan(NAN).GetStatus(), COleDateTimeSpan::invalid);
  // The result of an addition goes through the same range check as a span built directly.
  EXPECT_EQ((COleDateTimeSpan(3615897.0) + COleDateTimeSpan(1.0)).GetStatus(),
            COleDateTimeSpan::invalid);
  EXPECT_TRUE(COleDateTimeSpan(-1.0) < COleDateTimeSpan(0.5));
  EXPECT_TRUE(COleDateTimeSpan(0.5) >= COleDateTimeSpan(0.5));
  COleDateTimeSpan null1, null2;
  null1.SetStatus(COleDateTimeSpan::null);
  null2.SetStatus(COleDateTimeSpan::null);
  // Two null spans are equal but not ordered, and null does not equal a valid span of zero.
  EXPECT_TRUE(null1 == null2);
  EXPECT_FALSE(null1 < null2);
  EXPECT_FALSE(null1 == COleDateTimeSpan());
}

TEST(OleDateTimeSpan, Format) {
  EXPECT_EQ(COleDateTimeSpan(2, 3, 4, 5).Format(L"%D days %H:%M:%S, 100%%"),
            L"2 days 03:04:05, 100%");
  // 25 hours show as one day and hour 01, since %H leaves out whole days. A code that spans do not
  // know, here %X, is copied unchanged.
  EXPECT_EQ(COleDateTimeSpan(0, 25, 0, 0).Format(L"%D/%H %X"), L"1/01 %X");
  COleDateTimeSpan s(1.0);
  s.SetStatus(COleDateTimeSpan::invalid);
  // Invalid spans give a fixed text, null spans an empty one, whatever the picture says.
  EXPECT_EQ(s.Format(L"%D"), L"Invalid DateTimeSpan");
  s.SetStatus(COleDateTimeSpan::null);
  EXPECT_EQ(s.Format(L"%D"), L"");
}

// ---------------------------------------------------------------------------
// Text

TEST(OleDateTimeFormat, PictureCodes) {
  const COleDateTime dt(2024, 3, 5, 14, 7, 9);
  struct Case {
    const wchar_t* picture;
    const wchar_t* expected;
  };
  // The # flag drops leading zeros. 5 March 2024 is day 31 + 29 + 5 = 65 of the year, printed 065,
  // and %w counts from Sunday as 0, so Tuesday is 2.
  const Case cases[] = {
      {L"%Y-%m-%d %H:%M:%S", L"2024-03-05 14:07:09"},
      {L"%d.%m.%Y", L"05.03.2024"},
      {L"%#d.%#m.%#y", L"5.3.24"},
      {L"%I %p", L"02 PM"},
      {L"%#I:%M", L"2:07"},
      {L"%j %#j %w", L"065 65 2"},
      {L"%A, %#d %B", L"Tuesday, 5 March"},
      {L"%a %b", L"Tue Mar"},
      {L"100%% %Y", L"100% 2024"},
      {L"no codes", L"no codes"},
      {L"", L""},
  };
  for (const Case& c : cases) {
    // A wide string is turned into printable text first, because a narrow stream would not show
    // its characters.
    SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.picture)));
    EXPECT_EQ(dt.Format(c.picture), c.expected);
  }
}

TEST(OleDateTimeFormat, PictureOfRoundedAndEarlyDates) {
  EXPECT_EQ(COleDateTime(-1.25).Format(L"%Y-%m-%d %H:%M"), L"1899-12-29 06:00");
  EXPECT_EQ(COleDateTime(0.5 + 0.6 * kSecond).Format(L"%H:%M:%S"), L"12:00:01");
  // The value lies on day 0 but rounds to midnight, so the day must move to 31 as well; taking
  // only the time from the rounded value would print 30.
  EXPECT_EQ(COleDateTime(0.99999537).Format(L"%d %H:%M:%S"), L"31 00:00:00");
  // 31 + 29 = 60, as 1600 was a leap year.
  EXPECT_EQ(COleDateTime(1600, 2, 29, 0, 0, 0).Format(L"%d.%m.%Y %j"), L"29.02.1600 060");
  // Long results are not cut.
  std::wstring picture, expected;
  // The result has 100 * 11 = 1100 characters, enough to overrun a small fixed buffer.
  for (int i = 0; i < 100; ++i) {
    picture += L"%Y-%m-%d ";
    expected += L"2024-03-05 ";
  }
  EXPECT_EQ(COleDateTime(2024, 3, 5, 0, 0, 0).Format(picture.c_str()), expected.c_str());
}

TEST(OleDateTimeFormat, InvalidAndNullDates) {
  COleDateTime dt(2024, 2, 30, 0, 0, 0);
  EXPECT_EQ(dt.Format(L"%Y"), L"Invalid DateTime");
  EXPECT_EQ(dt.Format(0, kEnglishUS), L"Invalid DateTime");
  dt.SetStatus(COleDateTime::null);
  EXPECT_EQ(dt.Format(L"%Y"), L"");
  EXPECT_EQ(dt.Format(0, kEnglishUS), L"");
}

// The OLE conversion decides date-only and time-only before rounding; these
// are its outputs under Wine.
TEST(OleDateTimeFormat, OleText) {
  struct Case {
    double value;
    DWORD flags;
    const wchar_t* expected;
  };
  // Day 0 prints as a time alone and midnight as a date alone. 0.99999537 counts as day 0 before
  // it is rounded, so only 12:00:00 AM appears, with no sign of the next day. 45000.999999 has
  // both parts before rounding and shows both.
  const Case cases[] = {
      {0.5, 0, L"12:00:00 PM"},
      {-1.25, 0, L"12/29/1899 6:00:00 AM"},
      {45000.5, 0, L"3/15/2023 12:00:00 PM"},
      {45000.0, 0, L"3/15/2023"},
      {45000.5, VAR_DATEVALUEONLY, L"3/15/2023"},
      {45000.75, VAR_TIMEVALUEONLY, L"6:00:00 PM"},
      {0.99999537, 0, L"12:00:00 AM"},
      {45000.999999, 0, L"3/16/2023 12:00:00 AM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " flags " << c.flags);
    EXPECT_EQ(COleDateTime(c.value).Format(c.flags, kEnglishUS), c.expected);
  }
}

TEST(OleDateTimeFormat, DefaultTextIsTheUserLocale) {
  const COleDateTime dt(2024, 3, 5, 14, 7, 9);
  BSTR expected = nullptr;
  // The text depends on the settings of the user running the test, so the expected value is
  // produced at run time. The test owns this string and frees it at the end.
  ASSERT_EQ(::VarBstrFromDate(dt.m_dt, LOCALE_USER_DEFAULT, 0, &expected), S_OK);
  EXPECT_EQ(dt.Format(), zel::mfc::FromBSTR(expected));
  ::SysFreeString(expected);
}

TEST(OleDateTimeFormat, ParseDateTime) {
  struct Case {
    const wchar_t* text;
    DWORD flags;
    double expected;
  };
  // Text without a date lands on day 0, so 6:00 PM is 0.75. The two flags keep one half of the
  // value each: 45000.0 without its time, 0.75 without its date.
  const Case cases[] = {
      {L"3/15/2023 12:00:00 PM", 0, 45000.5},
      {L"3/15/2023", 0, 45000.0},
      {L"6:00 PM", 0, 0.75},
      {L"12/29/1899 6:00:00 AM", 0, -1.25},
      {L"3/15/2023 6:00 PM", VAR_DATEVALUEONLY, 45000.0},
      {L"3/15/2023 6:00 PM", VAR_TIMEVALUEONLY, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.text)));
    COleDateTime dt;
    // Starts as null, so a successful parse has to set the status and not merely leave it.
    dt.SetStatus(COleDateTime::null);
    EXPECT_TRUE(dt.ParseDateTime(c.text, c.flags, kEnglishUS));
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_NEAR(dt.m_dt, c.expected, 1e-9);
  }
  for (const wchar_t* bad : {L"not a date", L"", L"13/45/2023"}) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(bad)));
    // Starts with a value other than zero to show that a failed parse resets it to 0.0.
    COleDateTime dt(5.0);
    EXPECT_FALSE(dt.ParseDateTime(bad, 0, kEnglishUS));
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(dt.m_dt, 0.0);
  }
  COleDateTime dt(5.0);
  // A null text is an ordinary failure, reported through the result and the status.
  EXPECT_FALSE(dt.ParseDateTime(nullptr));
  EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
}

TEST(OleDateTimeFormat, TextRoundTrip) {
  // The values fall on whole seconds, since the text carries nothing finer. Fields are compared
  // and not doubles, because parsing may differ in the last bits.
  for (double value : {45000.25, -1.25, -36522.5, 2.0 + 59 * kSecond}) {
    SCOPED_TRACE(value);
    const COleDateTime dt(value);
    COleDateTime back;
    ASSERT_TRUE(back.ParseDateTime(dt.Format(0, kEnglishUS), 0, kEnglishUS));
    EXPECT_EQ(FieldsOf(back), FieldsOf(dt));
  }
}

// ---------------------------------------------------------------------------
// Archives

TEST(OleDateTimeArchive, BytesAreStatusThenDouble) {
  // The date keeps 7.5 although it is invalid, and the archive is expected to write that value
  // along with the status.
  COleDateTime invalid(7.5);
  invalid.SetStatus(COleDateTime::invalid);
  COleDateTimeSpan nullSpan(0.25);
  nullSpan.SetStatus(COleDateTimeSpan::null);
  struct Case {
    const char* name;
    std::function<void(CArchive&)> write;
    Bytes expected;
  };
  // A valid status is 0, invalid 1 and null 2. The double follows with its lowest byte first, so
  // -1.25 ends in F4 BF.
  const Case cases[] = {
      {"date -1.25", [](CArchive& ar) { ar << COleDateTime(-1.25); },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF4, 0xBF}},
      {"invalid date", [&](CArchive& ar) { ar << invalid; }, Le(1, 7.5)},
      {"span 0.5", [](CArchive& ar) { ar << COleDateTimeSpan(0.5); },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F}},
      {"null span", [&](CArchive& ar) { ar << nullSpan; }, Le(2, 0.25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Stored(c.write), c.expected);
  }
}

TEST(OleDateTimeArchive, ReadsHandMadeBytes) {
  COleDateTime dt;
  COleDateTimeSpan span;
  // An invalid date followed by a valid span, 24 bytes together. The archive has no type marks
  // between them, so they must be read in this order.
  Bytes bytes = Le(1, 2.0);
  const Bytes more = Le(0, -0.75);
  bytes.insert(bytes.end(), more.begin(), more.end());
  Loaded(bytes, [&](CArchive& ar) { ar >> dt >> span; });
  // Loading takes the status as stored: an invalid date is not an error and keeps its value.
  EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(dt.m_dt, 2.0);
  EXPECT_EQ(span.GetStatus(), COleDateTimeSpan::valid);
  EXPECT_EQ(span.m_span, -0.75);

  // 8 bytes hold the status but only half of the double, so reading runs out in the middle of the
  // value.
  const Bytes cut(bytes.begin(), bytes.begin() + 8);
  EXPECT_EQ(zel::testing::ArchiveCause([&] { Loaded(cut, [&](CArchive& ar) { ar >> dt; }); }),
            CArchiveException::endOfFile);
}

}  // namespace
