/*
 * Checks how day texts become dates and back, and how a day's style text is split into colours and
 * a font. Day texts hold day numbers in which 1 is 1968-01-01, and DaysOfText turns one number or
 * a range into a list of dates. A style keeps its state between Apply calls, so the style test
 * builds up one object and depends on the order of its steps. The last test sends altered texts
 * through both paths and checks limits rather than exact results.
 */
#include <gtest/gtest.h>

#include "controls/datepicker/ZELDatePickerDayFont.h"
#include "controls/datepicker/ZELDatePickerDayText.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

using namespace zel::datepicker;

namespace {

// Pads with zeros so that the lowest year, 100, compares as 0100-01-01.
std::string Ymd(const COleDateTime& dt) {
  char buf[32];
  sprintf(buf, "%04d-%02d-%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay());
  return buf;
}

TEST(DatePickerDayText, InternalDates) {
  struct Case {
    const wchar_t* text;
    const char* date;
  } cases[] = {
      {L"1", "1968-01-01"},       {L"0", "1967-12-31"},     {L"", "1967-12-31"},
      {L"abc", "1967-12-31"},     {L"-1", "1967-12-30"},    {L"19485", "2021-05-06"},
      {L"19485xyz", "2021-05-06"}, {L"+366", "1968-12-31"}, {L"-99999999", "0100-01-01"},
      {L"99999999999", "9999-12-31"},
  };
  // Numbers beyond the date range stop at its ends, in year 100 and year 9999; text that doesn't
  // start with a number counts as day 0.
  for (const Case& c : cases) EXPECT_EQ(Ymd(DateFromInternal(c.text)), c.date) << c.text;
  EXPECT_EQ(InternalFromDate(DateFromInternal(L"19485")), CString(L"19485"));
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  // An invalid date gives an empty text rather than 0, which would mean 1967-12-31.
  EXPECT_EQ(InternalFromDate(bad), CString());
  EXPECT_EQ(MonthText(COleDateTime(2021, 5, 6, 0, 0, 0)), CString(L"5/2021"));
}

TEST(DatePickerDayText, DayTextsNameDaysAndRanges) {
  struct Case {
    const wchar_t* text;
    size_t count;
    const char* first;
  } cases[] = {
      {L"19485", 1, "2021-05-06"},
      {L" 19485 - 19487 ", 3, "2021-05-06"},
      {L"19487-19485", 0, ""},          // reversed: no days
      {L"-3", 4, "1967-12-31"},         // an empty first part is day 0
      {L"1-20000", 0, ""},              // too long a range
      {L"1-2-3", 2, "1968-01-01"},      // a third part is not read
  };
  for (const Case& c : cases) {
    const std::vector<COleDateTime> days = DaysOfText(c.text);
    EXPECT_EQ(days.size(), c.count) << c.text;
    // front() must not be called on an empty list; rows that expect no days are settled by the
    // count alone.
    if (!days.empty()) {
      EXPECT_EQ(Ymd(days.front()), c.first) << c.text;
    }
    for (size_t i = 1; i < days.size(); ++i) EXPECT_EQ(double(days[i] - days[i - 1]), 1.0);
  }
}

TEST(DatePickerDayText, StylesApplyTheirNonEmptyFields) {
  CFont dayFont;
  LOGFONT lf = {};
  lf.lfHeight = -11;
  wcscpy(lf.lfFaceName, L"Tahoma");
  dayFont.CreateFontIndirect(&lf);
  CZELDatePickerDayFont style;
  EXPECT_TRUE(style.m_background.IsNone());
  EXPECT_TRUE(style.m_textColor.IsNone());
  EXPECT_FALSE(style.HasFont());
  // The fields are text colour, background and font, with g_chFM between them; a text of one field
  // sets the text colour alone.
  CString text = L"Red";
  style.Apply(text, &dayFont);
  EXPECT_FALSE(style.m_textColor.IsNone());
  EXPECT_EQ(style.m_textColor.GetColor(), RGB(255, 0, 0));
  EXPECT_TRUE(style.m_background.IsNone());
  // A first field left empty keeps the text colour.
  text = CString(g_chFM) + L"Blue";
  style.Apply(text, &dayFont);
  EXPECT_EQ(style.m_textColor.GetColor(), RGB(255, 0, 0));
  EXPECT_FALSE(style.m_background.IsNone());
  EXPECT_EQ(style.m_background.GetFirstColor(), RGB(0, 0, 255));
  text = CString(g_chFM) + g_chFM + L"Arial";
  style.Apply(text, &dayFont);
  ASSERT_TRUE(style.HasFont());
  LOGFONT got = {};
  style.m_font.GetLogFont(&got);
  EXPECT_STREQ(got.lfFaceName, L"Arial");
  const CString back = style.GetText(&dayFont);
  EXPECT_EQ(back.Left(3), CString(L"Red"));
  EXPECT_NE(back.Find(L"Arial"), -1);
}

TEST(DatePickerDayText, MutatedTextsAreReadSafely) {
  CFont dayFont;
  LOGFONT lf = {};
  lf.lfHeight = -11;
  dayFont.CreateFontIndirect(&lf);
  // Strings of one character, since adding a bare character to a literal would move the pointer
  // instead of joining text.
  const std::wstring fm(1, g_chFM), svm(1, g_chSVM);
  zel::testing::FuzzOptions options;
  options.count = 4000;
  zel::testing::FuzzText(
      {L"19485", L"19485-19500", L"-3", L"Red" + fm + L"Blue" + fm + L"Arial" + svm + L"12",
       fm + L"RGB(1,2,3)"},
      [&](const std::wstring& text) {
        const std::vector<COleDateTime> days = DaysOfText(text.c_str());
        if (days.size() > size_t(kMaxRangeDays)) return std::string("too many days");
        for (const COleDateTime& dt : days)
          if (dt.GetStatus() != COleDateTime::valid) return std::string("a day is not valid");
        // A new style for each text, so that nothing left from an earlier one affects the result.
        CZELDatePickerDayFont style;
        style.Apply(text.c_str(), &dayFont);
        style.GetText(&dayFont);
        return std::string();
      },
      options);
}

}  // namespace
