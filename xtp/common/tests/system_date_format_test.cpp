// The system's date formatting reads no further than the picture: each
// picture here is placed right before a no-access page, and its month name's
// look-ahead for a day steps over its end.
#include <gtest/gtest.h>

#include <string>

#include "xtp/common/XTPSystemDateFormat.h"
#include "zel/testing/Fuzz.h"

namespace {

const LCID kUS = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

SYSTEMTIME Day(WORD wYear, WORD wMonth, WORD wDay) {
  SYSTEMTIME st = {};
  st.wYear = wYear;
  st.wMonth = wMonth;
  st.wDay = wDay;
  return st;
}

TEST(SystemDateFormat, ReadsNothingPastThePicture) {
  struct Case {
    const wchar_t* picture;
    const wchar_t* expected;
  } cases[] = {
      {L"MMMM dd, yyyy", L"March 05, 2024"}, {L"dd MMM yyyy", L"05 Mar 2024"},
      {L"yyyy MMMM d", L"2024 March 5"},     {L"MMMM yy", L"March 24"},
      {L"'de' MMMM", L"de March"},
  };
  const SYSTEMTIME st = Day(2024, 3, 5);
  zel::testing::GuardedBuffer guarded;
  for (const Case& c : cases) {
    wchar_t szBuffer[64] = {};
    const int n = XTPSystemDateFormat(kUS, 0, &st, guarded.PlaceText(c.picture), szBuffer, 64);
    EXPECT_STREQ(szBuffer, c.expected) << c.picture;
    // The count includes the terminating NUL, as the system's does.
    EXPECT_EQ(n, static_cast<int>(wcslen(c.expected)) + 1) << c.picture;
  }
}

TEST(SystemDateFormat, KeepsTheSystemsAnswersWithoutAPicture) {
  const SYSTEMTIME st = Day(2024, 3, 5);
  wchar_t szOurs[64] = {};
  wchar_t szSystems[64] = {};
  EXPECT_EQ(XTPSystemDateFormat(kUS, DATE_LONGDATE, &st, nullptr, szOurs, 64),
            ::GetDateFormatW(kUS, DATE_LONGDATE, &st, nullptr, szSystems, 64));
  EXPECT_STREQ(szOurs, szSystems);
  EXPECT_NE(szOurs[0], L'\0');
  // Too small a buffer fails as the system's call does; a zero size asks
  // for the length alone.
  EXPECT_EQ(XTPSystemDateFormat(kUS, 0, &st, L"MMMM d", szOurs, 3), 0);
  EXPECT_EQ(XTPSystemDateFormat(kUS, 0, &st, L"MMMM d", nullptr, 0), 8);
}

}  // namespace
