// A printed calendar page: the grey date band with its outline, texts and
// small month calendars (today framed), the frame around the calendar, and
// the grey page of black-and-white printing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/tests/PrintViewTesting.h"
#include "xtp/common/XTPCalendarUtils.h"

using namespace print_testing;

namespace {

const COLORREF kBand = RGB(229, 229, 229);
// The tests find the frame around today by this colour, counting its dots inside a month's
// rectangle.
const COLORREF kToday = RGB(82, 82, 82);

// Black and white count as grey too, since their three channels are equal.
bool IsGrey(COLORREF clr) {
  return GetRValue(clr) == GetGValue(clr) && GetGValue(clr) == GetBValue(clr);
}

// The months the band drew, left to right, as yyyymm.
std::vector<int> MonthsLeftToRight(std::vector<RecordingPrintView::Month> months) {
  // The drawing order need not be the order on paper, so the months are sorted by their left edge.
  // The vector is taken by value, which leaves the view's own list unsorted.
  std::sort(months.begin(), months.end(),
            [](const auto& a, const auto& b) { return a.rc.left < b.rc.left; });
  std::vector<int> result;
  // March 2026 becomes 2026 * 100 + 3 = 202603.
  for (const auto& m : months) result.push_back(m.nYear * 100 + m.nMonth);
  return result;
}

struct HeaderInfo {
  int nCount;
  std::wstring strText1, strText2, strText3;
};

// The count says how many dates the band names: 0, 1 or 2. The third text is the day name, filled
// for a single shown day. The two dates themselves are dropped, as the tests compare the texts.
HeaderInfo DateHeaderInfo(CXTPCalendarControlView& view) {
  COleDateTime dtFirst, dtSecond;
  CString s1, s2, s3;
  const int n = view.GetDateHeaderInfo(dtFirst, dtSecond, s1, s2, s3);
  return {n, s1.GetString(), s2.GetString(), s3.GetString()};
}

// Pixels of a colour inside a logical rectangle of the page.
int CountOnPage(const PrinterPage& page, const CRect& rcLogical, COLORREF clr) {
  // The view's rectangles are in logical units while the bitmap is counted in dots, so the
  // rectangle is converted first.
  return page.m_dib.CountColor(page.ToDots(rcLogical), clr);
}

TEST(PrintPage, AOneDayPageHasTheBandItsTextsThreeMonthsAndTheFramedCalendar) {
  calendar_testing::LocaleScope locale(1033);
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  // The checks come between Begin and End, because End resets print state of the view, such as its
  // decorations flag.
  job.Begin();
  job.PrintPage(1);
  CXTPCalendarControlView& v = f.view();

  const HeaderInfo info = DateHeaderInfo(v);
  EXPECT_EQ(info.nCount, 1);
  EXPECT_EQ(info.strText1, L"14 March");
  EXPECT_EQ(info.strText2, L"");
  EXPECT_EQ(info.strText3, L"Saturday");

  // The band: grey inside, a black outline.
  const CRect rcBand = v.m_rcDateHeader;
  ASSERT_FALSE(rcBand.IsRectEmpty());
  // The point lies inside the outline and below the texts, so it shows the plain fill of the band.
  EXPECT_EQ(page.At(CPoint(rcBand.left + 4, rcBand.bottom - 3)), kBand);
  EXPECT_EQ(page.At(CPoint(rcBand.left, rcBand.CenterPoint().y)), RGB(0, 0, 0));
  EXPECT_EQ(page.At(CPoint(rcBand.CenterPoint().x, rcBand.top)), RGB(0, 0, 0));
  EXPECT_EQ(page.At(CPoint(rcBand.left - 2, rcBand.CenterPoint().y)), RGB(255, 255, 255));
  // The texts are written in the band's left part.
  const CRect rcTexts(rcBand.left + 10, rcBand.top + 5, rcBand.left + 200, rcBand.bottom - 5);
  EXPECT_GT(CountOnPage(page, rcTexts, RGB(0, 0, 0)), 100);

  // February, March and April at the band's right, inked; today (18 March)
  // framed in March only.
  const auto& months = f.view().m_months;
  // A single day shows its own month between the two neighbouring ones; a range across two months
  // shows just those two.
  EXPECT_EQ(MonthsLeftToRight(months), (std::vector<int>{202602, 202603, 202604}));
  for (const auto& m : months) {
    SCOPED_TRACE(m.nMonth);
    EXPECT_TRUE(m.rc.left > rcBand.left && m.rc.right < rcBand.right && m.rc.top > rcBand.top &&
                m.rc.bottom < rcBand.bottom);
    EXPECT_GT(CountOnPage(page, m.rc, RGB(0, 0, 0)), 50);
    // Both directions are checked: March must contain the frame colour, and February and April
    // must not.
    EXPECT_EQ(CountOnPage(page, m.rc, kToday) > 0, m.nMonth == 3);
  }

  // The calendar below the band, framed 2 units wide, drawn in colour.
  const CRect rcCal = v.m_rcCalendar;
  EXPECT_GE(rcCal.top, rcBand.bottom + 4);
  const int y = rcCal.CenterPoint().y;
  // The frame lies outside the calendar's rectangle, at left - 1 and left - 2, and left - 4 is
  // paper again. On the right and at the bottom a rectangle's edge is exclusive, so there + 1 is
  // the outer of the two frame units.
  EXPECT_EQ(page.At(CPoint(rcCal.left - 1, y)), RGB(0, 0, 0));
  EXPECT_EQ(page.At(CPoint(rcCal.left - 2, y)), RGB(0, 0, 0));
  EXPECT_EQ(page.At(CPoint(rcCal.left - 4, y)), RGB(255, 255, 255));
  EXPECT_EQ(page.At(CPoint(rcCal.right + 1, y)), RGB(0, 0, 0));
  EXPECT_EQ(page.At(CPoint(rcCal.CenterPoint().x, rcCal.bottom + 1)), RGB(0, 0, 0));
  int nColoured = 0;
  const CRect rcDots = page.ToDots(rcCal);
  // Looking at each third dot in both directions, one in nine, is enough to find colour in an area
  // this large.
  for (int yy = rcDots.top; yy < rcDots.bottom; yy += 3)
    for (int xx = rcDots.left; xx < rcDots.right; xx += 3)
      nColoured += !IsGrey(page.m_dib.Pixel(xx, yy));
  EXPECT_GT(nColoured, 100);
  job.End();
}

// A day view showing no day gives today as its first date (the calendar's
// clock, 18 March): the band names it and shows its month with the two
// beside it, never December 1899.
TEST(PrintPage, ADayViewWithoutDaysNamesTodayAndItsMonths) {
  calendar_testing::LocaleScope locale(1033);
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  // The days are cleared after ShowDays has set up the day view, which leaves that view active
  // with nothing in it.
  f.dayView()->ClearDays();
  f.Refresh();
  ASSERT_EQ(f.dayView()->GetViewDayCount(), 0);
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  job.PrintPage(1);
  const HeaderInfo info = DateHeaderInfo(f.view());
  EXPECT_EQ(info.nCount, 1);
  EXPECT_EQ(info.strText1, L"18 March");
  EXPECT_EQ(info.strText2, L"");
  EXPECT_EQ(info.strText3, L"") << "no day, no day name";
  EXPECT_EQ(MonthsLeftToRight(f.view().m_months), (std::vector<int>{202602, 202603, 202604}));
  job.End();
}

TEST(PrintPage, BlackAndWhiteDrawsTheWholeAreaGreyWithoutFillingTheBand) {
  calendar_testing::LocaleScope locale(1033);
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  // The option must be set before the job begins, as the page is drawn during PrintPage.
  f.options().m_bBlackWhitePrinting = TRUE;
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  job.PrintPage(1);

  for (int y = 0; y < page.m_dots.cy; y += 2)
    for (int x = 0; x < page.m_dots.cx; x += 2)
      if (!IsGrey(page.m_dib.Pixel(x, y))) FAIL() << "colour at " << x << "," << y;
  // The page was drawn at the area's corner: its rectangles are the
  // bitmap's, offset by the margins.
  const CRect rcMargins = f.options().GetMarginsLogical(&page.m_dc);
  // The band is copied, so moving it to its place on the paper leaves the view's rectangle
  // unchanged.
  CRect rcBand = f.view().m_rcDateHeader;
  ASSERT_FALSE(rcBand.IsRectEmpty());
  // The rectangle starts at 0 because it is relative to the bitmap. The page offset is added
  // below, before any dot is looked up.
  EXPECT_EQ(rcBand.left, 0);
  rcBand.OffsetRect(job.m_info.m_rectDraw.left + rcMargins.left,
                    job.m_info.m_rectDraw.top + rcMargins.top);
  // The inside of the band is paper white instead of the band's grey, while the outline and the
  // texts stay black.
  EXPECT_EQ(page.At(CPoint(rcBand.left + 4, rcBand.bottom - 3)), RGB(255, 255, 255));
  EXPECT_EQ(CountOnPage(page, rcBand, kBand), 0);
  EXPECT_EQ(page.At(CPoint(rcBand.CenterPoint().x, rcBand.top)), RGB(0, 0, 0));
  EXPECT_GT(page.m_dib.CountColor(page.ToDots(rcBand), RGB(0, 0, 0)), 200);
  job.End();
}

TEST(PrintPage, AWorkWeekAcrossTwoMonthsNamesBothEndsAndShowsBothMonths) {
  calendar_testing::LocaleScope locale(1033);
  PrintViewFixture f;
  // Five days from 28 March are the 28th to the 31st and 1 April, so the range ends in another
  // month. With two dates there is no single day to name, and the third text stays empty.
  f.ShowDays(COleDateTime(2026, 3, 28, 0, 0, 0), 5);
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  job.PrintPage(1);
  const HeaderInfo info = DateHeaderInfo(f.view());
  EXPECT_EQ(info.nCount, 2);
  EXPECT_EQ(info.strText1, L"28 March");
  EXPECT_EQ(info.strText2, L"1 April");
  EXPECT_EQ(info.strText3, L"");
  EXPECT_EQ(MonthsLeftToRight(f.view().m_months), (std::vector<int>{202603, 202604}));
  job.End();
}

struct MonthPageCase {
  int nWeeks;
  int nCount;
  const wchar_t* pcszText1;
  const wchar_t* pcszText2;
  std::vector<int> months;
};

class MonthPageHeader : public ::testing::TestWithParam<MonthPageCase> {};

TEST_P(MonthPageHeader, TextsFromTheFirstRowsEndAndTheLastRowsStart) {
  const MonthPageCase& c = GetParam();
  calendar_testing::LocaleScope locale(1033);
  PrintViewFixture f;
  CXTPCalendarMonthView* pMonthView = f.monthView();
  f.calendar().GetCalendarOptions()->nFirstDayOfTheWeek = 1;
  f.calendar().SetActiveView(pMonthView);
  pMonthView->ShowDay(COleDateTime(2026, 6, 10, 0, 0, 0), FALSE);
  // The grid is changed after ShowDay, so that the explicit week count and first date are the ones
  // that remain, and Refresh follows so that the page is printed from the new layout.
  pMonthView->GetGrid()->SetWeeksCount(c.nWeeks);
  pMonthView->GetGrid()->SetBeginDate(COleDateTime(2026, 5, 31, 0, 0, 0));
  f.Refresh();
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  job.PrintPage(1);
  // Printing must not have altered the grid; otherwise the header texts would describe other weeks
  // than those of the case.
  ASSERT_EQ(pMonthView->GetGrid()->GetWeeksCount(), c.nWeeks);
  ASSERT_EQ(pMonthView->GetViewDayDate(0), COleDateTime(2026, 5, 31, 0, 0, 0));
  const HeaderInfo info = DateHeaderInfo(f.view());
  EXPECT_EQ(info.nCount, c.nCount);
  EXPECT_EQ(info.strText1, c.pcszText1);
  EXPECT_EQ(info.strText2, c.pcszText2);
  EXPECT_EQ(MonthsLeftToRight(f.view().m_months), c.months);
  job.End();
}

// Rows start on Sunday 31 May, and the first one ends on 6 June, which gives June. With six weeks
// the last row starts 35 days later, on 5 July, so two months are named and shown. With five it
// starts on 28 June, so June stands alone and its calendar gets May and July beside it.
INSTANTIATE_TEST_SUITE_P(
    PrintPage, MonthPageHeader,
    ::testing::Values(MonthPageCase{6, 2, L"June 2026", L"July 2026", {202606, 202607}},
                      MonthPageCase{5, 1, L"June 2026", L"", {202605, 202606, 202607}}));

TEST(PrintPage, ATimelinePageDrawsTheBandWithoutAMonthCalendar) {
  PrintViewFixture f;
  f.calendar().SetActiveView(f.calendar().GetTimeLineView());
  f.Refresh();
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  job.PrintPage(1);
  EXPECT_EQ(DateHeaderInfo(f.view()).nCount, 0);
  const CRect rcBand = f.view().m_rcDateHeader;
  ASSERT_FALSE(rcBand.IsRectEmpty());
  // With no dates to name, the band is still drawn and filled, and its middle shows the plain
  // grey.
  EXPECT_EQ(page.At(CPoint(rcBand.CenterPoint().x, rcBand.bottom - 3)), kBand);
  EXPECT_TRUE(f.view().m_months.empty());
  EXPECT_EQ(CountOnPage(page, rcBand, kToday), 0);
  job.End();
}

struct HeaderTextsCase {
  const char* pcszName;
  int nFirstDay;  // of March 2026
  int nDays;
  BOOL bRTL;
  std::vector<std::wstring> dateTexts;
  std::wstring strWeekDay;
  std::vector<int> months;
};

class DateHeaderTexts : public ::testing::TestWithParam<HeaderTextsCase> {};

TEST_P(DateHeaderTexts, DatesInTheHeaderFontTheWeekDayBelowAndTheMonthsInOrder) {
  const HeaderTextsCase& c = GetParam();
  calendar_testing::LocaleScope locale(1033);
  PrintViewFixture f;
  // The right-to-left style is set before the days are shown and the band is drawn, so that both
  // use the mirrored layout.
  if (c.bRTL) f.calendar().ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  f.ShowDays(COleDateTime(2026, 3, c.nFirstDay, 0, 0, 0), c.nDays);
  const LONG nDateHeight = std::labs(f.options().m_lfDateHeaderFont.lfHeight);
  const LONG nWeekDayHeight = std::labs(f.options().m_lfDateHeaderWeekDayFont.lfHeight);
  // The recorded texts are told apart by font height alone. If the weekday and month calendar
  // fonts had the same height, the texts of the small months would be taken for the day name.
  ASSERT_NE(nWeekDayHeight, std::labs(f.options().m_lfDateHeaderCalendarFont.lfHeight));
  zel::testing::DibTarget dib(800, 300);
  TextRecordingDC dc(dib);
  CRect rcBand(0, 0, 800, 0);
  f.view().DrawDateHeader(FALSE, &dc, &rcBand);
  std::vector<std::wstring> dateTexts;
  std::wstring strWeekDay;
  for (const auto& t : dc.m_texts) {
    // Dates are collected as separate strings in drawing order, since a range is written in two
    // pieces. Day name pieces are joined into one string.
    if (t.nFontHeight == nDateHeight) dateTexts.push_back(t.strText);
    if (t.nFontHeight == nWeekDayHeight) strWeekDay += t.strText;
  }
  EXPECT_EQ(dateTexts, c.dateTexts);
  EXPECT_EQ(strWeekDay, c.strWeekDay);
  EXPECT_EQ(MonthsLeftToRight(f.view().m_months), c.months);
  // The weekday line sits below the date.
  for (const auto& t : dc.m_texts)
    if (t.nFontHeight == nWeekDayHeight) {
      // With the default date font of 24 the limit is 5 + 24 / 2 = 17, so the day name has to
      // start below the middle of the date line.
      EXPECT_GT(t.rc.top, 5 + nDateHeight / 2);
    }
}

// Right to left reverses the places of the months, so sorting by left edge gives April, March,
// February. The date texts are the same in both directions. In the range case the dash belongs to
// the first date's string.
INSTANTIATE_TEST_SUITE_P(
    PrintPage, DateHeaderTexts,
    ::testing::Values(
        HeaderTextsCase{
            "OneDay", 14, 1, FALSE, {L"14 March"}, L"Saturday", {202602, 202603, 202604}},
        HeaderTextsCase{
            "OneDayRightToLeft", 14, 1, TRUE, {L"14 March"}, L"Saturday", {202604, 202603, 202602}},
        HeaderTextsCase{
            "WorkWeek", 28, 5, FALSE, {L"28 March -", L"1 April"}, L"", {202603, 202604}}),
    [](const ::testing::TestParamInfo<HeaderTextsCase>& info) { return info.param.pcszName; });

struct MonthCalendarCase {
  const char* pcszName;
  int nYear;
  int nMonth;
  int nFirstWeekOfYear;
  BOOL bRTL;
  const wchar_t* pcszTitle;
  std::vector<std::wstring> dayNames;
  std::vector<std::wstring> weeks;
};

class MonthCalendarTexts : public ::testing::TestWithParam<MonthCalendarCase> {};

TEST_P(MonthCalendarTexts, TitleDayNamesWeekNumbersAndDays) {
  const MonthCalendarCase& c = GetParam();
  calendar_testing::LocaleScope locale(1033);
  PrintViewFixture f;
  f.calendar().GetCalendarOptions()->nFirstDayOfTheWeek = 1;
  f.calendar().m_nFirstWeekOfYear = c.nFirstWeekOfYear;
  if (c.bRTL) f.calendar().ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  zel::testing::DibTarget dib(400, 300);
  TextRecordingDC dc(dib);
  // The rectangle is empty and gives just the corner. Its left edge later identifies the week
  // numbers, which are drawn in the first column.
  CRect rc(10, 10, 10, 10);
  f.view().DrawMonthCalendar(FALSE, &dc, COleDateTime(c.nYear, c.nMonth, 20, 0, 0, 0), &rc);
  // The title and seven day names are drawn first, at indexes 0 to 7. The loops below index the
  // list on that basis, so a shorter one must stop the test here.
  ASSERT_GE(dc.m_texts.size(), 8u);
  EXPECT_EQ(dc.m_texts[0].strText, c.pcszTitle);
  std::vector<std::wstring> dayNames, weeks;
  for (size_t i = 1; i < 8; ++i) dayNames.push_back(dc.m_texts[i].strText);
  int nDays = 0;
  LONG nWeekFont = 0, nDayFont = 0;
  for (size_t i = 8; i < dc.m_texts.size(); ++i) {
    // The week numbers stand in the first column.
    if (dc.m_texts[i].rc.left == rc.left) {
      weeks.push_back(dc.m_texts[i].strText);
      nWeekFont = dc.m_texts[i].nFontHeight;
    } else {
      // The days must come in order from 1, without days of the neighbouring months: any extra or
      // skipped day breaks the running count.
      EXPECT_EQ(dc.m_texts[i].strText, std::to_wstring(++nDays));
      nDayFont = dc.m_texts[i].nFontHeight;
    }
  }
  EXPECT_EQ(dayNames, c.dayNames);
  EXPECT_EQ(weeks, c.weeks);
  // The loop proves the order of the days but not that the month is complete; this compares the
  // last one with the month's length.
  EXPECT_EQ(nDays, CXTPCalendarUtils::GetDaysInMonth(COleDateTime(c.nYear, c.nMonth, 1, 0, 0, 0)));
  EXPECT_LT(nWeekFont, nDayFont);
}

// The names start on Sunday, matching the first day of the week that the test sets to 1.
const std::vector<std::wstring> kDayNames = {L"Sun", L"Mon", L"Tue", L"Wed",
                                             L"Thu", L"Fri", L"Sat"};

// 1 January is a Friday in both 2021 and 2027, so the first row holds two January days. With 1
// that row is week 1; with 4 it still belongs to the old year. The row starts on 27 December,
// which is week 52 of 2026 but week 53 of 2020. March 2026 begins on a Sunday and fills five rows,
// weeks 10 to 14.
INSTANTIATE_TEST_SUITE_P(
    PrintPage, MonthCalendarTexts,
    ::testing::Values(MonthCalendarCase{"March",
                                        2026,
                                        3,
                                        1,
                                        FALSE,
                                        L"March  2026",
                                        kDayNames,
                                        {L"10", L"11", L"12", L"13", L"14"}},
                      MonthCalendarCase{"JanuaryFromItsFirstDay",
                                        2027,
                                        1,
                                        1,
                                        FALSE,
                                        L"January  2027",
                                        kDayNames,
                                        {L"1", L"2", L"3", L"4", L"5", L"6"}},
                      // The first row is the old year's 52nd or 53rd week.
                      MonthCalendarCase{"JanuaryAfterWeek52",
                                        2027,
                                        1,
                                        4,
                                        FALSE,
                                        L"January  2027",
                                        kDayNames,
                                        {L"52", L"1", L"2", L"3", L"4", L"5"}},
                      MonthCalendarCase{"JanuaryAfterWeek53",
                                        2021,
                                        1,
                                        4,
                                        FALSE,
                                        L"January  2021",
                                        kDayNames,
                                        {L"53", L"1", L"2", L"3", L"4", L"5"}},
                      MonthCalendarCase{"RightToLeftNames",
                                        2026,
                                        3,
                                        1,
                                        TRUE,
                                        L"March  2026",
                                        {L"S", L"M", L"T", L"W", L"T", L"F", L"S"},
                                        {L"10", L"11", L"12", L"13", L"14"}}),
    [](const ::testing::TestParamInfo<MonthCalendarCase>& info) { return info.param.pcszName; });

TEST(PrintPage, TheHeaderTopsAndTheFooterEndsTheDecoratedPage) {
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  f.options().GetPageHeader()->m_strFormatString = L"&w";
  f.options().GetPageFooter()->m_strFormatString = L"&p";
  f.view().SetWindowText(L"Title");
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  job.PrintPage(1);
  const CXTPCalendarControlView& v = f.view();
  EXPECT_GT(v.m_rcHeader.Height(), 5);
  EXPECT_GT(v.m_rcFooter.Height(), 5);
  // The parts are stacked without overlap: the band starts where the header ends, the body 4 units
  // below the band, and the body ends 2 units above the footer.
  EXPECT_EQ(v.m_rcDateHeader.top, v.m_rcHeader.bottom);
  EXPECT_EQ(v.m_rcBody.top, v.m_rcDateHeader.bottom + 4);
  EXPECT_EQ(v.m_rcBody.bottom, v.m_rcFooter.top - 2);
  // Both texts are written.
  EXPECT_GT(CountOnPage(page, v.m_rcHeader, RGB(0, 0, 0)), 10);
  EXPECT_GT(CountOnPage(page, v.m_rcFooter, RGB(0, 0, 0)), 5);
  job.End();
}

TEST(PrintPage, AnUndecoratedDayPageIsGreyWithoutHeaderFooterOrBand) {
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  f.options().GetPageHeader()->m_strFormatString = L"&w";
  f.options().GetPageFooter()->m_strFormatString = L"&p";
  // The flag belongs to the day view, not to the options, and it overrides the header and footer
  // texts set above.
  f.dayView()->m_bPrintWithoutDecorations = TRUE;
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  job.PrintPage(1);
  const CXTPCalendarControlView& v = f.view();
  // The view's own flag is cleared while the job prints and must be set again after End, or later
  // output would lose its decorations too.
  EXPECT_FALSE(v.m_bDrawPageDecorations);
  EXPECT_TRUE(v.m_rcDateHeader.IsRectEmpty());
  // The area drawn in the bitmap from its corner: the body fills it.
  EXPECT_EQ(v.m_rcBody.TopLeft(), CPoint(2, 2));
  int nColoured = 0;
  for (int y = 0; y < page.m_dots.cy; y += 2)
    for (int x = 0; x < page.m_dots.cx; x += 2) nColoured += !IsGrey(page.m_dib.Pixel(x, y));
  EXPECT_EQ(nColoured, 0);
  EXPECT_EQ(page.m_dib.CountColor({0, 0, page.m_dots.cx, page.m_dots.cy}, kBand), 0);
  job.End();
  EXPECT_TRUE(v.m_bDrawPageDecorations);
}

class DateHeaderPages : public ::testing::TestWithParam<BOOL> {};

TEST_P(DateHeaderPages, TheBandIsOnPageOneUnlessTheDayViewAsksForEveryPage) {
  const BOOL bEveryPage = GetParam();
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  // A day in steps of 15 minutes has 96 rows, and without the print range it is not limited to
  // certain hours, so it needs more than one page.
  f.dayView()->SetScaleInterval(COleDateTimeSpan(0, 0, 15, 0));
  f.options().m_bDayViewPrintRange = FALSE;
  f.dayView()->m_bPrintDateHeaderOnEveryPage = bEveryPage;
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  const std::vector<PageRecord> pages = job.Run();
  ASSERT_GE(pages.size(), 2u);
  // The height is read after all pages are done. It must still be known then, even when the later
  // pages were printed without the band.
  const int nBandHeight = f.view().m_rcDateHeader.Height();
  ASSERT_GT(nBandHeight, 20);
  if (bEveryPage)
    EXPECT_EQ(pages[1].rcBody.top, pages[0].rcBody.top);
  else
    EXPECT_EQ(pages[1].rcBody.top, pages[0].rcBody.top - nBandHeight - 2);
  job.End();
}

INSTANTIATE_TEST_SUITE_P(PrintPage, DateHeaderPages, ::testing::Values(FALSE, TRUE));

}  // namespace
