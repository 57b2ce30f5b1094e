// The value texts of the Calendar control's lists: host day numbers, busy
// status and importance words, flags and label colours.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "controls/calendar/lists/ZELCalendarTextForms.h"
#include "core/values/ZELDataDateTime.h"

namespace {

using namespace zel::calendar;

// Feeds texts to the conversion functions and compares the values, or the texts made from them
// again, with expected results. Most expectations stand in small tables, whose rows name the text
// in a failure message. The last test has no table of results: it generates numbers near the half
// second and takes the host date-time value as the reference.
struct DateCase {
  const wchar_t* text;
  const wchar_t* back;  // what the parsed value reads back as
};

TEST(CalendarTextForms, DateTimesReadBackAsDayNumbersToTheSecond) {
  // Rounding is to whole seconds of a day of 86400: 0.00000579 of a day is 0.5003 s and becomes 1
  // s, which is 0.000012 of a day, while 0.0000057 is 0.4925 s and becomes 0.
  const DateCase cases[] = {
      {L"18000.5", L"18000.500000"},
      {L"0", L"0.000000"},
      {L"abc", L"0.000000"},              // no number: day 0
      {L"-3.25", L"0.000000"},            // negative: day 0
      {L"  42.25xyz", L"42.250000"},      // a number from the start
      {L"1.00000579", L"1.000012"},       // 0.5 s rounds up to the second
      {L"1.0000057", L"1.000000"},        // 0.49 s rounds down
      {L"", L""},                         // no value: invalid
      {L"1e300", L""},                    // past the date-time range
      {L"inf", L""},
      {L"nan", L"0.000000"},
  };
  for (const DateCase& c : cases) {
    const COleDateTime dt = DateTimeFromText(c.text);
    // One second is about 0.0000116 of a day, so six decimals are enough to tell neighbouring
    // seconds apart.
    EXPECT_EQ(std::wstring(DateTimeToText(dt).GetString()), c.back) << ::testing::PrintToString(std::wstring(c.text));
  }
  // Null gives an invalid value as the empty text does, unlike a text without a number, which
  // gives a valid day 0.
  EXPECT_EQ(DateTimeFromText(nullptr).GetStatus(), COleDateTime::invalid);
}

TEST(CalendarTextForms, DayZeroIsTheLastDayOf1967) {
  // Day 1 is 1 January 1968, and 0.75 of a day is 18 hours.
  const COleDateTime dt = DateTimeFromText(L"1.75");
  EXPECT_EQ(dt.GetYear(), 1968);
  EXPECT_EQ(dt.GetMonth(), 1);
  EXPECT_EQ(dt.GetDay(), 1);
  EXPECT_EQ(dt.GetHour(), 18);
}

struct WordCase {
  const wchar_t* text;
  int busy;
  int importance;
};

TEST(CalendarTextForms, BusyStatusAndImportanceGoByTheFirstLetter) {
  // Each text goes through both functions, so a word of one list must also give -1 in the other.
  // Leading blanks and tabs are skipped and case does not count.
  const WordCase cases[] = {
      {L"Free", 0, -1},     {L" tentative", 1, -1}, {L"\tBUSY", 2, -1},
      {L"out of office", 3, -1}, {L"Low", -1, 0},   {L"normal", -1, 1},
      {L"  high", -1, 2},   {L"", -1, -1},          {L"   ", -1, -1},
      {L"x", -1, -1},       {L"9", -1, -1},
  };
  for (const WordCase& c : cases) {
    const std::string name = ::testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(BusyStatusFromText(c.text), c.busy) << name;
    EXPECT_EQ(ImportanceFromText(c.text), c.importance) << name;
  }
  EXPECT_EQ(BusyStatusFromText(nullptr), -1);
  EXPECT_EQ(ImportanceFromText(nullptr), -1);
}

TEST(CalendarTextForms, WordsOfTheValues) {
  const wchar_t* busy[] = {L"Free", L"Tentative", L"Busy", L"Out of Office"};
  const wchar_t* importance[] = {L"Low", L"Normal", L"High"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(BusyStatusToText(i).GetString(), busy[i]);
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(ImportanceToText(i).GetString(), importance[i]);
  // The -1 that the readers give for an unknown word also has a text here, as has the first number
  // past the last word.
  for (int n : {-1, 4, 1000}) EXPECT_STREQ(BusyStatusToText(n).GetString(), L"Unknown") << n;
  for (int n : {-1, 3, 1000}) EXPECT_STREQ(ImportanceToText(n).GetString(), L"Unknown") << n;
}

TEST(CalendarTextForms, FlagsAreNonzeroNumbers) {
  struct {
    const wchar_t* text;
    BOOL flag;
  } cases[] = {{L"1", TRUE}, {L"0", FALSE}, {L"", FALSE}, {L"-2", TRUE},
               {L"7abc", TRUE}, {L"abc", FALSE}, {L" 3", TRUE}, {L"00", FALSE}};
  // Only the number at the start counts: 7abc reads as 7 and is set, abc has no number and reads
  // as 0.
  for (const auto& c : cases)
    EXPECT_EQ(FlagFromText(c.text), c.flag) << ::testing::PrintToString(std::wstring(c.text));
  EXPECT_EQ(FlagFromText(nullptr), FALSE);
}

TEST(CalendarTextForms, LabelColoursAreColourSpecifications) {
  // A COLORREF keeps red in its low byte, so the number 255 and the name Red are the same colour.
  EXPECT_EQ(ColorFromText(L"255"), RGB(255, 0, 0));
  EXPECT_EQ(ColorFromText(L"Red"), RGB(255, 0, 0));
}

}  // namespace

namespace {

// The host date-time value's own reading of a number, to the second.
CString ByTheValue(double d) {
  CZELDataDateTime value;
  value.SetInternalNumber(d);
  return zel::calendar::DateTimeToText(value.GetOleDateTime());
}

// The host's own texts take a shorter way than the run time's reading of a
// number: both must give the same second.
TEST(CalendarTextForms, DateTimesReadAsTheHostsDateTimeValueReadsThem) {
  // Counted from 31 December 1967, day 2933628 is 31 December 9999, the last day COleDateTime can
  // hold. Its fraction .999994 is 86399.48 s and rounds to the last second; .999999 is 86399.91 s
  // and rounds into the next day.
  std::vector<std::wstring> texts = {L"0", L"0.5", L"18000.5", L"2933628.999994", L"2933628.999999",
                                     L"2933629", L"2933629.5", L"10000000", L" 7.25", L"7.",
                                     L".25", L"12.5abc", L"0.00000578", L"0.00000579"};
  // The fixed seed gives the same texts in every run, so a failure can be repeated. The unsigned
  // product wraps by design of the language.
  unsigned seed = 7;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double day = static_cast<double>(seed % 3000000u);
    const double second = static_cast<double>((seed >> 3) % 86400u);
    // From -0.010 to +0.010 s in steps of a millisecond, added to a half second below, where two
    // ways of rounding would first part.
    const double nearHalf = (static_cast<double>((seed >> 5) % 21u) - 10.0) / 1000.0;
    wchar_t text[64];
    // One to six decimals. Even six step by 0.0864 s, so the printed text decides the value, and
    // the reference is read from that text and not from the sum.
    swprintf(text, 64, L"%.*f", 1 + static_cast<int>((seed >> 9) % 6u),
             day + (second + 0.5 + nearHalf) / 86400.0);
    texts.push_back(text);
  }
  for (const std::wstring& text : texts) {
    const CString got = zel::calendar::DateTimeToText(zel::calendar::DateTimeFromText(text.c_str()));
    ASSERT_STREQ(got, ByTheValue(wcstod(text.c_str(), nullptr))) << ::testing::PrintToString(text);
  }
}

}  // namespace
