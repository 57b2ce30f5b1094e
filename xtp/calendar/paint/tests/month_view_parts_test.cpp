// The classic month view parts on a real month view from 23 February 2026
// with "now" on 18 March: month colours of the grid, compressed weekends,
// column headers, date captions and event lines.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibDC;
using zel::testing::DibTarget;

namespace {

// The same colour as the 0xFFC8C8C8 used to fill the bitmap, since 0xC8 is 200. A pixel that
// differs from it counts as ink.
constexpr COLORREF kPaper = RGB(200, 200, 200);

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

class MonthParts : public ::testing::Test {
 protected:
  // Compression is switched off so that weekend days have cells of their own; the test that needs
  // it turns it on again before its layout.
  void SetUp() override {
    options()->bMonthView_CompressWeekendDays = FALSE;
    c().SetActiveView(view());
  }
  CXTPCalendarControl& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarMonthView* view() { return c().GetMonthView(); }
  CXTPCalendarPaintManager* pm() {
    return static_cast<CXTPCalendarPaintManager*>(c().GetPaintManager());
  }
  // Does not lay the view out again; tests that need positions for the theme call Layout
  // afterwards.
  void Theme(int nTheme) {
    c().SetPaintTheme(nTheme);
    pm()->RefreshMetrics();
  }
  void Layout() {
    // Events are loaded before the layout places them. The fill comes last and wipes the bitmap,
    // so Layout has to precede the drawing that a test wants to examine.
    view()->Populate();
    CClientDC dc(&c());
    view()->AdjustLayout(&dc, CRect(0, 0, 700, 500), TRUE);
    dib.Fill(0xFFC8C8C8);
  }
  CXTPCalendarMonthViewDay* Cell(const COleDateTime& dt) {
    // The span in days is a floating-point number, and the cast cuts off decimals. Adding 0.5
    // rounds instead: 4 March is 9 days after 23 February, and 8.9999 would still give 9.
    const int nIndex = static_cast<int>((dt - view()->GetViewDayDate(0)).GetTotalDays() + 0.5);
    return view()->GetViewDay(nIndex);
  }
  CXTPCalendarMonthViewEvent* Box(const COleDateTime& dt, int nIndex = 0) {
    CXTPCalendarMonthViewDay* pDay = Cell(dt);
    // A missing day, group or event gives null, so callers can assert on the box before using it.
    if (!pDay || pDay->GetViewGroupsCount() == 0) return nullptr;
    CXTPCalendarMonthViewGroup* pGroup = pDay->GetViewGroup(0);
    return nIndex < pGroup->GetViewEventsCount() ? pGroup->GetViewEvent(nIndex) : nullptr;
  }
  // The grid's cell of a date as (week, day index).
  CRect CellRect(const COleDateTime& dt) {
    CXTPCalendarMonthView::CMonthViewGrid* pGrid = view()->GetGrid();
    for (int w = 0; w < pGrid->GetWeeksCount(); ++w)
      for (int d = 0; d < 7; ++d)
        if (CXTPCalendarUtils::IsEqual(pGrid->GetDayDate(w, d), dt))
          return pGrid->GetDayRect(w, d, FALSE);
    // A date outside the grid gives an empty rectangle.
    return CRect(0, 0, 0, 0);
  }
  // Leftmost and rightmost columns in rc whose pixels are not clr.
  std::pair<int, int> InkSpan(const CRect& rc, COLORREF clr) const {
    // The start values are crossed over, so an area without ink returns its right edge and the
    // column before its left edge. With ink both ends are inclusive, and the width is second -
    // first + 1.
    int nLeft = rc.right, nRight = rc.left - 1;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int xx = rc.left; xx < rc.right; ++xx)
        if (dib.Pixel(xx, y) != clr) {
          nLeft = std::min(nLeft, xx);
          nRight = std::max(nRight, xx);
        }
    return {nLeft, nRight};
  }
  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(700, 500)};
  // Must stay ahead of dc, which is constructed from it; members are initialised in order of
  // declaration.
  DibTarget dib{700, 500};
  DibDC dc{dib};
};

TEST_F(MonthParts, CellsTakeTheColourOfTheirMonthsParityAndSelectionSwapsIt) {
  struct Case {
    int nTheme;
    COLORREF clrOwn, clrAlternate;
  };
  for (const Case& k : {Case{0, RGB(255, 255, 255), RGB(215, 211, 203)},
                        Case{2, RGB(255, 255, 213), RGB(255, 244, 188)}}) {
    Theme(k.nTheme);
    // The selection covers 5 March, its end on the 6th being exclusive.
    view()->SetSelection(March(5), March(6), TRUE, 0);
    Layout();
    pm()->GetMonthViewGridPart()->DrawGrid(&dc, view());
    struct Day {
      COleDateTime dt;
      COLORREF clr;
    };
    // Now is in March: February is of the other parity.
    const Day days[] = {{COleDateTime(2026, 2, 24, 0, 0, 0), k.clrAlternate},
                        {March(4), k.clrOwn},
                        {March(5), k.clrAlternate},
                        {March(25), k.clrOwn}};
    for (const Day& d : days) {
      const CRect rc = CellRect(d.dt);
      ASSERT_FALSE(rc.IsRectEmpty());
      EXPECT_EQ(dib.Pixel(rc.CenterPoint().x, rc.CenterPoint().y), d.clr)
          << k.nTheme << " " << d.dt.GetMonth() << "/" << d.dt.GetDay();
    }
    const CRect rc = CellRect(March(11));
    // The line lies one pixel outside the cell's rectangle.
    EXPECT_EQ(dib.Pixel(rc.left - 1, rc.CenterPoint().y), RGB(0, 0, 0)) << "the left line";
  }
}

TEST_F(MonthParts, ACompressedWeekendSplitsItsCellWithALine) {
  Theme(2);
  options()->bMonthView_CompressWeekendDays = TRUE;
  // The option takes effect on the cell rectangles through this layout, so it has to be set first.
  Layout();
  pm()->GetMonthViewGridPart()->DrawGrid(&dc, view());
  const CRect rcSat = CellRect(March(7));
  const CRect rcSun = CellRect(March(8));
  ASSERT_EQ(rcSat.left, rcSun.left) << "one column";
  ASSERT_LT(rcSat.bottom, rcSun.top + 2);
  const int x = rcSun.CenterPoint().x;
  EXPECT_EQ(dib.Pixel(x, rcSat.CenterPoint().y), RGB(255, 255, 213));
  EXPECT_EQ(dib.Pixel(x, rcSun.CenterPoint().y), RGB(255, 255, 213));
  int nLines = 0;
  // The search runs from Saturday's exclusive bottom to Sunday's top row, so it does not depend on
  // which of these rows holds the line.
  for (int y = rcSat.bottom; y < rcSun.top + 1; ++y) nLines += dib.Pixel(x, y) == RGB(0, 0, 0);
  EXPECT_GE(nLines, 1) << "between Saturday and Sunday";
}

TEST_F(MonthParts, HeadersHaveLinesOutsideTheme3AndKeepTheme3sBackground) {
  Theme(2);
  Layout();
  auto* pPart = pm()->GetMonthViewHeaderPart();
  const CRect rc(100, 10, 200, 30);
  pPart->DrawHeader(&dc, view(), rc, 1, L"Tue");
  EXPECT_EQ(dib.Pixel(150, 10), RGB(255, 255, 255)) << "top line";
  EXPECT_EQ(dib.Pixel(100, 20), RGB(255, 255, 255)) << "left line";
  EXPECT_EQ(dib.Pixel(199, 20), pm()->m_clr3DShadow.GetColor()) << "right line";
  // The rectangle's last row is 29, so this line is drawn just below it.
  EXPECT_EQ(dib.Pixel(150, 30), pm()->m_clr3DShadow.GetColor()) << "the row below";
  EXPECT_EQ(dib.Pixel(102, 12), pPart->GetBackgroundColor());
  // Going to theme 3 and back checks what remains in the part: the header pointer is still used,
  // and the background left by theme 3 now shows in theme 2.
  Theme(3);
  Theme(2);
  // Clears the first header, so that the next check sees the second drawing.
  dib.Fill(0xFFC8C8C8);
  pPart->DrawHeader(&dc, view(), rc, 1, L"Tue");
  EXPECT_EQ(dib.Pixel(102, 12), RGB(225, 242, 250)) << "theme 3's custom background stays";
}

TEST_F(MonthParts, TodaysCaptionIsHighlightedOnlyInTheme2) {
  for (const int nTheme : {0, 2}) {
    Theme(nTheme);
    Layout();
    const CRect rc(50, 50, 150, 68);
    pm()->GetMonthViewEventPart()->DrawDateCaption(&dc, rc, TRUE, FALSE, FALSE, L"18");
    // The expected line colour depends on whether a system theme is active; without one it is a
    // fixed dark blue.
    const COLORREF clrLine =
        pm()->GetCurrentSystemTheme() ? pm()->GetTodayLineColor() : RGB(10, 36, 106);
    if (nTheme == 2) {
      EXPECT_EQ(dib.Pixel(60, 66), clrLine) << "the today line";
      EXPECT_NE(dib.Pixel(60, 55), kPaper);
    } else {
      EXPECT_EQ(dib.Pixel(60, 66), kPaper) << "no background";
    }
    // InkSpan returns the column before the area when it finds nothing, here 100 - 1 = 99. Another
    // value means that something was drawn in the right half.
    EXPECT_NE(InkSpan(CRect(100, 51, 149, 67), kPaper).second, 99) << "the date at the right";
  }
}

TEST_F(MonthParts, ABoldCaptionInTheme3IsWiderThanThePartFont) {
  Theme(3);
  Layout();
  auto* pPart = pm()->GetMonthViewEventPart();
  // Indexed by the BOOL itself: 0 for the regular caption, 1 for the bold one.
  int nWidths[2];
  for (const BOOL bBold : {FALSE, TRUE}) {
    dib.Fill(0xFFC8C8C8);
    pPart->DrawDateCaption(&dc, CRect(50, 50, 350, 70), FALSE, FALSE, bBold, L"March 1");
    // One pixel is left out on each side, so that the caption's edge does not count as text.
    const auto span = InkSpan(CRect(51, 51, 349, 69), kPaper);
    nWidths[bBold] = span.second - span.first;
    EXPECT_LT(span.first, 62) << "left aligned in theme 3";
  }
  EXPECT_GT(nWidths[1], nWidths[0]);
}

TEST_F(MonthParts, AnEventLineJoinsSubjectAndLocationWithASemicolon) {
  Theme(2);
  options()->nAdditionalOptions = 0;
  CXTPCalendarEventPtr ptr = StoreEvent(c().GetDataProvider(), March(4, 9), March(4, 10), L"Lunch");
  ptr->SetLocation(L"Room");
  // The location must reach the data provider before Layout populates the view from it.
  c().GetDataProvider()->ChangeEvent(ptr.GetInterfacePtr());
  Layout();
  CXTPCalendarMonthViewEvent* pBox = Box(March(4));
  ASSERT_NE(pBox, nullptr);
  pm()->GetMonthViewEventPart()->DrawEvent(&dc, pBox);
  CRect rcText = pBox->GetTextRect();
  const auto span = InkSpan(rcText, kPaper);
  const int nExpected = pm()->GetMonthViewEventPart()->GetTextExtent(&dc, L"Lunch;Room").cx;
  // The full text has to fit, or clipping would shorten the ink and the comparison below would say
  // nothing about the separator.
  ASSERT_LT(nExpected, rcText.Width());
  // Two pixels of tolerance, as the measured extent includes blank space beside the first and last
  // letters.
  EXPECT_NEAR(span.second - span.first + 1, nExpected, 2);
}

TEST_F(MonthParts, TheStartTimeIsTextOrAClockByTheOption) {
  Theme(2);
  StoreEvent(c().GetDataProvider(), March(4, 9), March(4, 10), L"Lunch");
  for (const BOOL bClocks : {FALSE, TRUE}) {
    options()->bMonthView_ShowTimeAsClocks = bClocks;
    options()->bMonthView_ShowEndDate = FALSE;
    options()->nAdditionalOptions = 0x1EF;
    // Run in each pass, it applies the changed option and wipes the previous drawing.
    Layout();
    CXTPCalendarMonthViewEvent* pBox = Box(March(4));
    ASSERT_NE(pBox, nullptr);
    pm()->GetMonthViewEventPart()->DrawEvent(&dc, pBox);
    const CRect rcStart = pBox->GetFirstClockRect();
    ASSERT_GT(rcStart.Width(), 0);
    ASSERT_TRUE(pBox->GetLastClockRect().IsRectEmpty()) << "no end time without the end date";
    // Counted for both forms, as the clock and the text each have to contain black.
    const int nBlack = dib.CountColor(rcStart, RGB(0, 0, 0));
    const auto span = InkSpan(rcStart, kPaper);
    if (bClocks) {
      EXPECT_EQ(span.second - span.first + 1, 15) << "a clock's width";
    } else {
      const int nTime = pm()->GetMonthViewEventPart()->GetTextExtent(
          &dc, pBox->GetItemTextStartTime()).cx;
      EXPECT_NEAR(span.second - span.first + 1, nTime, 2);
      // The last column of the rectangle is right - 1, so the text must end there, give or take
      // one pixel.
      EXPECT_NEAR(span.second, rcStart.right - 1, 1) << "right aligned";
    }
    EXPECT_GT(nBlack, 0);
  }
}

TEST_F(MonthParts, TheApplicationsCustomTextColourSurvivesASelectedEvent) {
  Theme(2);
  options()->nAdditionalOptions = 0;
  StoreEvent(c().GetDataProvider(), March(4, 9), March(4, 10), L"Lunch");
  StoreEvent(c().GetDataProvider(), March(5, 9), March(5, 10), L"Tea");
  Layout();
  auto* pPart = pm()->GetMonthViewEventPart();
  pPart->m_clrTextColor.SetCustomValue(RGB(0, 128, 0));
  Box(March(4))->SetSelected(TRUE);
  // The selected event is drawn first on purpose: if its white text overwrote the part's custom
  // colour, the checks after it would notice.
  pPart->DrawEvent(&dc, Box(March(4)));
  pPart->DrawDateCaption(&dc, CRect(10, 10, 100, 30), FALSE, TRUE, FALSE, L"4");
  EXPECT_EQ(pPart->m_clrTextColor.GetCustomColor(), RGB(0, 128, 0));
  // An unselected event drawn afterwards with the same part must show the application's green
  // again.
  pPart->DrawEvent(&dc, Box(March(5)));
  EXPECT_GT(dib.CountColor(Box(March(5))->GetTextRect(), RGB(0, 128, 0)), 0);
  EXPECT_GT(dib.CountColor(Box(March(4))->GetEventRect(), RGB(255, 255, 255)), 0)
      << "the selected line's text in white";
}

}  // namespace
