// The locale's long date picture is outside input: any picture splits
// into tokens that give it back, and gives four header pictures.
#include <gtest/gtest.h>

#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "zel/testing/Fuzz.h"

namespace {

TEST(MonthViewFormatsRobustness, AnyLongDatePictureSplitsBackAndGivesFourPictures) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = L" ,.-/'";
  options.grammar.brackets = L"''";
  options.grammar.words = {L"dddd", L"dd",   L"d",  L"MMMM", L"MMM",  L"MM",
                           L"M",    L"yyyy", L"yy", L"gg",   L"'de'", L"''"};
  zel::testing::FuzzText(
      {L"dddd, MMMM dd, yyyy", L"dddd, d. MMMM yyyy", L"d 'de' MMMM 'de' yyyy",
       L"yyyy'\u5e74'M'\u6708'd'\u65e5'", L"MMMM yyyy", L""},
      [](const std::wstring& input) -> std::string {
        // The picture arrives as a C string: it ends at a NUL.
        const std::wstring text(input.c_str());
        CStringArray arTokens;
        CXTPCalendarMonthView::SplitDatePicture(text.c_str(), arTokens);
        CString strJoined;
        for (INT_PTR i = 0; i < arTokens.GetSize(); ++i) {
          if (arTokens[i].IsEmpty()) return "an empty token";
          strJoined += arTokens[i];
        }
        if (std::wstring(strJoined.GetString()) != text)
          return "the tokens do not give the picture";
        CString arFormats[4];
        CXTPCalendarMonthView::BuildDayHeaderFormats(text.c_str(), arFormats);
        if (arFormats[0].IsEmpty() || arFormats[3].IsEmpty()) return "an empty header picture";
        return "";
      },
      options);
}

}  // namespace
