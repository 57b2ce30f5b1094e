// Output conversions (Format) of the typed values: the pattern language of
// each type, quotes, choices and the common null and empty rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/values/ZELData.h"
#include "core/values/ZELDataBool.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"
#include "core/values/ZELDataTime.h"

namespace {

// Also accepts a plain LPCWSTR through a temporary CString, which is how the conversions get into
// the failure messages.
std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

struct Case {
  LPCWSTR conversion;
  const wchar_t* expected;
};

// Builds a value from its ISO text. The outcome of SetISO is not checked here, so a text that was
// not accepted shows up as a wrong Format result. In the calls below an empty text gives a null
// value.
template <typename T>
T Iso(LPCWSTR text) {
  T value;
  value.SetISO(text);
  return value;
}

// Takes the base class, so one helper serves every type and Format is reached through CZELData. A
// failing row names its conversion and the rest still run.
void Check(const CZELData& value, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(W(value.Format(c.conversion)), c.expected) << "conversion " << W(c.conversion);
  }
}

TEST(DataFormat, BoolChoices) {
  const CZELDataBool yes = Iso<CZELDataBool>(L"1");
  const CZELDataBool no = Iso<CZELDataBool>(L"0");
  // Inside the brackets a doubled mark stands for one ordinary character. In "[a||b|c]]d]" the
  // "||" puts a '|' into the first part, the single '|' starts the second, and "]]" puts a ']'
  // there: a|b for true, c]d for false.
  const struct {
    LPCWSTR conversion;
    const wchar_t* whenTrue;
    const wchar_t* whenFalse;
  } cases[] = {
      {L"[Yes|No]", L"Yes", L"No"},
      {L"[[x]", L"[x]", L"[x]"},  // "[[" is one '[' before anything else
      {L"[a||b|c]]d]", L"a|b", L"c]d"},
      {L"[|a|b]", L"|a", L"b"},  // the character after '[' is content
      {L"[]|x]", L"]", L"x"},
      {L"[x]y|z]w", L"x]yw", L"zw"},  // ']' is ordinary in the first part
      {L"[a|b|c]", L"a", L"b|c"},    // '|' is ordinary in the second part
      {L"[a[b|c[d]", L"a[b", L"c[d"},
      {L"On: [Y|N]!", L"On: Y!", L"On: N!"},
      {L"['a'|\"b\"]", L"'a'", L"\"b\""},  // quotes are ordinary inside
      {L"'[x|y]' [1|0]", L"[x|y] 1", L"[x|y] 0"},
      {L"''", L"'", L"'"},
      {L"[yes|no", L"yes", L"no"},  // an unclosed choice runs to the end
      {L"[yes", L"yes", L""},
      {L"x[", L"x", L"x"},
      {L"[|", L"|", L""},
      {L"x]|y", L"x]|y", L"x]|y"},
      {L"", L"1", L"0"},
  };
  // Each conversion runs on both values, so a choice that reads its first part correctly but ends
  // the second in the wrong place is caught.
  for (const auto& c : cases) {
    EXPECT_EQ(W(yes.Format(c.conversion)), c.whenTrue) << W(c.conversion);
    EXPECT_EQ(W(no.Format(c.conversion)), c.whenFalse) << W(c.conversion);
  }
  // A null conversion gives nothing, while the empty one in the table gives the plain value, "1"
  // or "0".
  EXPECT_EQ(W(yes.Format(nullptr)), L"");
  EXPECT_EQ(W(Iso<CZELDataBool>(L"").Format(L"[Yes|No]")), L"");
}

// The length of a run picks the form: D is the day, DD pads it, DDD and DDDD are the short and
// full weekday, and a longer run falls back to the plain number. For months five letters give the
// initial and six the number. A year shows two digits up to YY and four from YYY on. Letters that
// are no pattern, such as Q, are copied.
TEST(DataFormat, Date) {
  const CZELDataDate date(2021, 3, 5);
  Check(date, {
                  {L"DD.MM.YYYY", L"05.03.2021"},
                  {L"DDDD, MMMM D, YY", L"Friday, March 5, 21"},
                  {L"'Y'YYYY", L"Y2021"},
                  {L"Y", L"21"},
                  {L"YYY", L"2021"},
                  {L"YYYYYY", L"2021"},
                  {L"M", L"3"},
                  {L"MMM", L"Mar"},
                  {L"MMMMM", L"M"},
                  {L"MMMMMM", L"3"},
                  {L"DDD", L"Fri"},
                  {L"DDDDD", L"5"},
                  {L"dd/mm/yyyy", L"05/03/2021"},
                  {L"dD mM", L"05 03"},  // either case continues a run
                  {L"MMMM DD, YYYY", L"March 05, 2021"},
                  {L"'It''s' D", L"It's 5"},
                  {L"\"D\"D", L"D5"},
                  {L"'D\"'D", L"D\"5"},  // the other quote is literal inside
                  {L"''D", L"'5"},
                  {L"'abc", L"abc"},  // an unclosed quote runs to the end
                  {L"Q-D", L"Q-5"},
                  {L"", L"2021-03-05"},
              });
  // A year below 100 checks the padding: 5 gives 05 and 0005. The weekday must also hold this far
  // back.
  Check(CZELDataDate(5, 12, 31), {{L"YY", L"05"}, {L"YYYY", L"0005"}, {L"DDDD", L"Saturday"}});
  // This is day zero of OLE dates, where weekday arithmetic changes sign.
  Check(CZELDataDate(1899, 12, 30), {{L"DDD D MMMM YYYY", L"Sat 30 December 1899"}});
  Check(CZELDataDate(2024, 2, 29), {{L"DDDD MMM", L"Thursday Feb"}});
  EXPECT_EQ(W(Iso<CZELDataDate>(L"").Format(L"DD.MM.YYYY")), L"");
  EXPECT_EQ(W(date.Format(nullptr)), L"");
}

TEST(DataFormat, Time) {
  // An A marker switches the hour to the 12-hour clock, so half past midnight is 12:30 with it and
  // 0:30 without. The number of letters picks A, AM or A.M., and their case is kept.
  const CZELDataTime halfPast = Iso<CZELDataTime>(L"00:30:00.000");
  Check(halfPast, {{L"hh:mm A", L"12:30 A"}, {L"h:mm", L"0:30"}, {L"H:MM AA", L"12:30 AM"}});
  // Noon must stay 12 on both clocks and counts as p.m.
  const CZELDataTime noon = Iso<CZELDataTime>(L"12:00:00.000");
  Check(noon, {{L"h a", L"12 p"}, {L"h aa", L"12 pm"}, {L"h", L"12"}});
  // The last millisecond of the day tests rounding: 999 ms is 9.99 tenths, shown as 10, and 99.9
  // hundredths, shown as 100. Nothing is carried into the seconds, which stay 59.
  const CZELDataTime late = Iso<CZELDataTime>(L"23:59:59.999");
  Check(late, {
                  {L"h:mm:ss", L"23:59:59"},
                  {L"h:mm:ss AAA", L"11:59:59 P.M."},
                  {L"h:mm aaa", L"11:59 p.m."},
                  {L"0", L"10"},  // rounded tenths may reach 10
                  {L"00", L"100"},
                  {L"000", L"999"},
                  {L"00000", L"999"},
                  {L"S.000", L"59.999"},
                  {L"Mm", L"59"},  // M and m are one run here
                  {L"hhh", L"23"},
                  {L"'h'h", L"h23"},
                  {L"h 'a'", L"23 a"},  // a quoted marker keeps the 24-hour clock
                  {L"", L"23:59:59.999"},
              });
  // 45 ms is 0.45 tenths, which rounds to 0, and 4.5 hundredths, which rounds up to 5.
  const CZELDataTime morning = Iso<CZELDataTime>(L"09:05:03.045");
  Check(morning, {{L"H:M:S", L"9:5:3"}, {L"HH:MM:SS", L"09:05:03"}, {L"0", L"0"},
                  {L"00", L"05"}, {L"h A", L"9 A"}});
  EXPECT_EQ(W(CZELDataTime().Format(L"hh:mm")), L"");
}

// With a date and a time in one value, the case of M matters: M is the month and m the minute,
// whereas a plain time reads both as minutes.
TEST(DataFormat, DateTime) {
  const CZELDataDateTime value = Iso<CZELDataDateTime>(L"2021-03-05 14:07:09.456");
  Check(value, {
                   {L"YYYY-MM-DD hh:mm:ss.000", L"2021-03-05 14:07:09.456"},
                   {L"h:mm AA", L"2:07 PM"},
                   {L"H:mm a", L"2:07 p"},
                   {L"0", L"5"},  // 456 ms rounds to 5 tenths
                   {L"00", L"46"},
                   {L"M/D/YY", L"3/5/21"},
                   {L"MM/DD/YY", L"03/05/21"},
                   {L"h:mm aa", L"2:07 pm"},
                   {L"mM", L"73"},  // m minute, M month: two runs
                   {L"MMMM mm", L"March 07"},
                   {L"DDDD", L"Friday"},
                   {L"hh 'a'", L"14 a"},
                   {L"", L"2021-03-05 14:07:09.456"},
               });
  // Midnight on day zero: hour 0 must show as 12 with a marker, and the value must not be mistaken
  // for a null one.
  const CZELDataDateTime midnight = Iso<CZELDataDateTime>(L"1899-12-30 00:00:00.000");
  Check(midnight, {{L"h A", L"12 A"}, {L"DDD YYYY", L"Sat 1899"}});
  EXPECT_EQ(W(CZELDataDateTime().Format(L"YYYY")), L"");
}

TEST(DataFormat, DateSpan) {
  // Short runs split the span into years, months and days, giving 1, 1 and 4. MMM and DDDD give
  // the whole span instead: 13 months, 400 days. DDD is still the day part, padded to three
  // digits.
  const CZELDataDateSpan span(400);
  Check(span, {
                  {L"Y M D", L"1 1 4"},
                  {L"DDDD", L"400"},
                  {L"MMM", L"13"},
                  {L"YY-MM-DD", L"01-01-04"},
                  {L"YYY DDD", L"001 004"},
                  {L"YYYYY", L"0001"},
                  {L"y m d", L"1 1 4"},
                  {L"'Y'Y", L"Y1"},
                  {L"", L"400"},
              });
  // A span of zero days is a value and prints zeros; the null span below prints nothing.
  Check(CZELDataDateSpan(0), {{L"Y M D DDDD", L"0 0 0 0"}});
  EXPECT_EQ(W(Iso<CZELDataDateSpan>(L"").Format(L"D")), L"");
}

TEST(DataFormat, TimeSpan) {
  // Three letters give the whole span in one unit: 90 minutes, 90 * 60 = 5400 seconds, and with
  // four zeros 5400000 milliseconds.
  const CZELDataTimeSpan span = Iso<CZELDataTimeSpan>(L"01:30:00.000");
  Check(span, {
                  {L"MMM", L"90"},
                  {L"H:MM", L"1:30"},
                  {L"HH:MM:SS.000", L"01:30:00.000"},
                  {L"SSS", L"5400"},
                  {L"0000", L"5400000"},
                  {L"h A", L"1 A"},  // no markers, no 12-hour clock
                  {L"", L"01:30:00.000"},
              });
  // The fraction is rounded on its own: 956 ms is 9.56 tenths, shown as 10, and 95.6 hundredths,
  // shown as 96.
  const CZELDataTimeSpan odd = Iso<CZELDataTimeSpan>(L"13:02:03.956");
  Check(odd, {{L"H", L"13"}, {L"M:S", L"2:3"}, {L"0", L"10"}, {L"00", L"96"}, {L"000", L"956"}});
  EXPECT_EQ(W(CZELDataTimeSpan().Format(L"H")), L"");
}

TEST(DataFormat, DateTimeSpan) {
  CZELDataDateTimeSpan span;
  // One letter more brings the days into a total: mmm is 61 minutes without the day and mmmm is
  // 1440 + 61 = 1501; SSS is 3661 and SSSS is 86400 + 3661 = 90061. HHH already includes the day,
  // 24 + 1 = 25.
  span.SetISO(L"1 1:01:01.001");
  Check(span, {
                  {L"D H:mm:SS.000", L"1 1:01:01.001"},
                  {L"DDDD", L"1"},
                  {L"HHH", L"25"},
                  {L"mmm", L"61"},
                  {L"mmmm", L"1501"},
                  {L"SSS", L"3661"},
                  {L"SSSS", L"90061"},
                  {L"0000", L"3661001"},
                  {L"00000", L"90061001"},
                  {L"MMM", L"0"},
                  {L"Y M", L"0 0"},
                  {L"m M", L"1 0"},
                  {L"hh", L"01"},
                  {L"", L"1 1:01:01.001"},
              });
  CZELDataDateTimeSpan long_;
  long_.SetISO(L"400 0:00:00.000");
  Check(long_, {{L"Y M D", L"1 1 4"}, {L"MMM", L"13"}, {L"DDDD", L"400"}, {L"HHH", L"9600"}});
  CZELDataDateTimeSpan huge;
  // A span far out of range must end at a finite limit. The two totals agree: 51539607551 full
  // hours plus 3599 seconds are 185542587187199 seconds, shown in milliseconds by the five zeros.
  huge.SetInternal(L"1e300");
  Check(huge, {{L"00000", L"185542587187199000"}, {L"HHH", L"51539607551"}});
  CZELDataDateTimeSpan null;
  null.SetISO(L"");
  EXPECT_EQ(W(null.Format(L"D")), L"");
}

TEST(DataFormat, NumberAndText) {
  // The half rounds up, 1234.5 to 1235, and the empty conversion gives the number without its
  // trailing zero.
  const CZELDataNumber number = Iso<CZELDataNumber>(L"1234.50");
  Check(number, {{L"#,##0.00", L"1,234.50"}, {L"0", L"1235"}, {L"", L"1234.5"}});
  EXPECT_EQ(W(number.Format(nullptr)), L"");
  EXPECT_EQ(W(Iso<CZELDataNumber>(L"").Format(L"0")), L"");

  // For a text only the marker %S% is replaced. Brackets are ordinary characters here, not a
  // choice as they are for a flag.
  const CZELDataText text = Iso<CZELDataText>(L"abc");
  Check(text, {
                  {L"[%S%]", L"[abc]"},
                  {L"", L"abc"},
                  {L"%S%%S%", L"abcabc"},
                  {L"%s%", L"%s%"},  // case-sensitive
                  {L"no marker", L"no marker"},
              });
  // Unlike the other types tested here, a text given a null conversion returns itself.
  EXPECT_EQ(W(text.Format(nullptr)), L"abc");
  // The text is put in once, not searched again.
  Check(Iso<CZELDataText>(L"%S%"), {{L"<%S%>", L"<%S%>"}});
  Check(Iso<CZELDataTextNoCase>(L"x"), {{L"%S%!", L"x!"}});
}

TEST(DataFormat, NullValuesGiveNothing) {
  // Walks the type codes up to kTypeCount, so a type added to that range is tested without a
  // change here.
  for (int type = 0; type < CZELData::kTypeCount; ++type) {
    // CreateByType hands over a new object as a plain pointer; the unique_ptr deletes it on each
    // way out of the loop body, the continue statements included.
    std::unique_ptr<CZELData> value(CZELData::CreateByType(type));
    // Texts do not look at their null flag.
    if (type == CZELData::typeText || type == CZELData::typeTextNoCase) continue;
    value->SetISO(L"");
    ASSERT_TRUE(value->IsNull() || type == CZELData::typeDateTime) << type;
    // A date-time may hold a value after an empty ISO text, and then the rule for null values does
    // not apply to it.
    if (!value->IsNull()) continue;
    // One conversion from each of several pattern languages, so a null value must also give
    // nothing for a pattern meant for another type.
    for (LPCWSTR conversion : {L"YYYY", L"[a|b]", L"0.00", L"hh"}) {
      EXPECT_EQ(W(value->Format(conversion)), L"") << type;
    }
  }
}

}  // namespace
