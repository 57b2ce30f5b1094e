#include <gtest/gtest.h>

#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

CString Joined(const CStringArray& ar) {
  CString str;
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) str += L"[" + ar[i] + L"]";
  return str;
}

TEST(MonthViewFormats, SplitDatePictureKeepsRunsAndJoinsLiteralsToTheTokenBefore) {
  struct Case {
    LPCWSTR pszPicture, pszTokens;
  } cases[] = {
      {L"dddd, MMMM dd, yyyy", L"[dddd][,][ ][MMMM][ ][dd][,][ ][yyyy]"},
      {L"d'th' MMMM", L"[d'th'][ ][MMMM]"},
      {L"d 'de' MMMM", L"[d][ 'de'][ ][MMMM]"},
      {L"d,.MM", L"[d][,.][MM]"},
      {L"'it''s' d", L"['it''s'][ ][d]"},
      {L"yyyy'", L"[yyyy']"},  // an open literal ends with the picture
      {L"", L""},
  };
  for (const Case& k : cases) {
    CStringArray ar;
    CXTPCalendarMonthView::SplitDatePicture(k.pszPicture, ar);
    EXPECT_STREQ(Joined(ar).GetString(), k.pszTokens) << k.pszPicture;
  }
}

TEST(MonthViewFormats, HeaderPicturesFromTheLongDatePicture) {
  struct Case {
    LPCWSTR pszLongDate, psz0, psz1, psz2, psz3;
  } cases[] = {
      {L"dddd, MMMM dd, yyyy", L"MMMM d", L"MMM d", L"MM d", L"d"},
      {L"dddd, d. MMMM yyyy", L"d.MMMM", L"d.MMM", L"d.MM", L"d"},
      {L"MMMM yyyy", L"MMMM-d", L"MMM-d", L"MM-d", L"d"},
      {L"dddd d yyyy", L"d-M", L"d-M", L"d-M", L"d"},
      {L"yyyy", L"M-d", L"M-d", L"M-d", L"d"},
      {L"dddd", L"M-d", L"M-d", L"M-d", L"d"},
      {L"", L"M-d", L"M-d", L"M-d", L"d"},
      {L"d 'de' MMMM 'de' yyyy", L"d 'de'MMMM 'de'", L"d 'de'MMM 'de'", L"d 'de'MM 'de'",
       L"d 'de'"},
  };
  for (const Case& k : cases) {
    CString ar[4];
    CXTPCalendarMonthView::BuildDayHeaderFormats(k.pszLongDate, ar);
    EXPECT_STREQ(ar[0].GetString(), k.psz0) << k.pszLongDate;
    EXPECT_STREQ(ar[1].GetString(), k.psz1) << k.pszLongDate;
    EXPECT_STREQ(ar[2].GetString(), k.psz2) << k.pszLongDate;
    EXPECT_STREQ(ar[3].GetString(), k.psz3) << k.pszLongDate;
  }
}

class MonthViewDayHeaders : public ::testing::Test {
 protected:
  CXTPCalendarMonthView* view() { return f.calendar().GetMonthView(); }
  CalendarFixture f;
};

TEST_F(MonthViewDayHeaders, FormatDayDateTakesTheLongPictureOnAMonthsFirstDay) {
  LocaleScope locale(1033);
  // The pictures a new view holds.
  EXPECT_STREQ(view()->FormatDayDate(COleDateTime(2026, 3, 1, 0, 0, 0), FALSE).GetString(),
               L"1 March");
  EXPECT_STREQ(view()->FormatDayDate(COleDateTime(2026, 3, 2, 0, 0, 0), FALSE).GetString(), L"2");
  EXPECT_STREQ(view()->FormatDayDate(COleDateTime(2026, 3, 2, 0, 0, 0), TRUE).GetString(),
               L"2 March");
  // A date the locale cannot write falls back to month-day numbers.
  EXPECT_STREQ(view()->FormatDayDate(COleDateTime(1500, 3, 2, 0, 0, 0), FALSE).GetString(), L"3-2");
}

TEST_F(MonthViewDayHeaders, DefaultPicturesFollowTheLocaleAndUserPicturesWin) {
  struct Case {
    WORD wLanguage;
    LPCWSTR psz0;
  } cases[] = {{1033, L"MMMM d"}, {1031, L"d.MMMM"}};
  for (const Case& k : cases) {
    LocaleScope locale(k.wLanguage);
    if (locale.Language() != k.wLanguage) continue;
    view()->BuildDefaultDayHeaderFormats();
    EXPECT_STREQ(view()->GetHeaderFormat(0).GetString(), k.psz0) << k.wLanguage;
    EXPECT_STREQ(view()->GetHeaderFormat(3).GetString(), L"d") << k.wLanguage;
  }
  view()->SetHeaderFormat0(L"d MMMM yyyy");
  EXPECT_STREQ(view()->GetHeaderFormat(0).GetString(), L"d MMMM yyyy");
}

}  // namespace
