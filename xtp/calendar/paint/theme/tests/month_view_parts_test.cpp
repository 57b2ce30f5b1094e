// The theme's base month view parts on the real calendar window with a
// theme of fixed-size parts: the day cells from the grid under the
// week-day names row, each cell's header strip and events area, the event
// rows of the two event parts, the drawing order, the expand button's hit
// over opaque pixels only, the mouse reaching the parts first, and the
// views' layout without the parts.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/paint/theme/tests/FixedPartsTheme.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using namespace theme_testing;

namespace {

// Lays out, draws and clicks the month view of a real calendar window under a theme whose parts
// have fixed sizes, and compares the resulting rectangles, pixels and part logs with worked-out
// numbers. A test stores its events first, because Install populates the view after handing the
// theme over. Layout then gives the cells, headers and event boxes their rectangles, which drawing
// and hit testing rely on. The parts log what reaches them, so a test can check order and counts
// as well as positions.
COleDateTime March(int nDay, int nHour = 0) { return COleDateTime(2026, 3, nDay, nHour, 0, 0); }

class MonthViewParts : public ::testing::Test {
 protected:
  // Without compression the week has seven equal columns, which the 100-pixel arithmetic in the
  // tests depends on. Only the first test switches it on, for one case.
  void SetUp() override { options()->bMonthView_CompressWeekendDays = FALSE; }
  // The theme is the window's from here on.
  CFixedPartsTheme* Install(ViewParts eParts = ViewParts::kAll) {
    // The pointer is borrowed, since the window holds the reference. Each Install replaces the
    // theme, so part pointers fetched before it belong to the old tree and have to be fetched
    // again.
    m_pTheme = new CFixedPartsTheme(eParts);
    c().SetTheme(m_pTheme);
    c().SetActiveView(view());
    view()->Populate();
    return m_pTheme;
  }
  void Layout(const CRect& rc) {
    CClientDC dc(&c());
    view()->AdjustLayout2(&dc, rc, TRUE);
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarMonthView* view() { return c().GetMonthView(); }
  CXTPCalendarMonthViewDay* Day(int nWeek, int nDay) {
    // Both indexes count from zero and the view runs week by week, so Day(2, 3) is index 17.
    return view()->GetViewDay(nWeek * 7 + nDay);
  }
  // The index of a date in the view (the view starts on Monday 23 February).
  CXTPCalendarMonthViewDay* DayOf(int nMarch) {
    // The difference is a double, and the cast cuts off its fraction; adding 0.5 first keeps a
    // value just under a whole day from losing one. 18 March is 23 days after 23 February, so
    // index 23: week 3, column 2.
    const int n =
        static_cast<int>((March(nMarch) - view()->GetViewDayDate(0)).GetTotalDays() + 0.5);
    return view()->GetViewDay(n);
  }
  CRect GroupRect(CXTPCalendarViewDay* pDay) { return pDay->GetViewGroup_(0)->m_rcGroup; }

  // Members are built in declaration order, so the locale is in force before the calendar window
  // below is created and outlives it.
  LocaleScope m_locale{1033};
  // This size divides evenly: 700 / 7 columns is 100, and 524 less the 24-pixel names row leaves
  // five rows of 100.
  CalendarFixture f{CSize(700, 524)};
  CFixedPartsTheme* m_pTheme = nullptr;
};

// Checks the cells' rectangles and what is derived from them. In the uneven case 703 pixels leave
// three over, so columns 4 to 6 are 101 wide (410, 511, 612, 713), and 501 pixels of rows make the
// last row 101 high. In the compressed case six columns share 600 pixels and the weekend cell
// splits at 24 + 50 = 74.
TEST_F(MonthViewParts, DayCellsComeFromTheGridBelowTheWeekDayRow) {
  struct Cell {
    int w, d;
    CRect rcDay;
  };
  const struct {
    CRect rcView;
    BOOL bCompressed;
    std::vector<Cell> cells;
  } cases[] = {
      // 100-pixel columns, rows of (524 - 24) / 5.
      {CRect(0, 0, 700, 524),
       FALSE,
       {{0, 0, CRect(0, 24, 100, 124)},
        {2, 3, CRect(300, 224, 400, 324)},
        {4, 6, CRect(600, 424, 700, 524)}}},
      // 703 x 525 from (10, 5): the last columns and row take the extra pixels.
      {CRect(10, 5, 713, 530),
       FALSE,
       {{0, 0, CRect(10, 29, 110, 129)},
        {2, 4, CRect(410, 229, 511, 329)},
        {4, 6, CRect(612, 429, 713, 530)}}},
      // Saturday (upper half) and Sunday (lower half) share the last column.
      {CRect(0, 0, 600, 524),
       TRUE,
       {{0, 4, CRect(400, 24, 500, 124)},
        {0, 5, CRect(500, 24, 600, 74)},
        {0, 6, CRect(500, 74, 600, 124)}}},
  };
  for (const auto& k : cases) {
    options()->bMonthView_CompressWeekendDays = k.bCompressed;
    // A fresh theme for each case starts with empty logs, so the 35 widths counted below come from
    // this case alone.
    Install();
    Layout(k.rcView);
    CFixedMonthViewDay* pDayPart = m_pTheme->MonthDay();
    // The names row part is handed the whole view rectangle, not just the 24-pixel strip it
    // occupies.
    EXPECT_EQ(m_pTheme->MonthView()->WeekDayHeader()->m_rcLayout, k.rcView);
    EXPECT_EQ(view()->GetGrid()->GetRowHeight(), 24);
    EXPECT_EQ(view()->GetRowHeight(), 21) << "the taller of the two event rows";
    for (const Cell& cell : k.cells) {
      CXTPCalendarMonthViewDay* pDay = Day(cell.w, cell.d);
      ASSERT_NE(pDay, nullptr);
      const CRect rcHeader(cell.rcDay.left, cell.rcDay.top, cell.rcDay.right, cell.rcDay.top + 20);
      EXPECT_EQ(pDay->GetDayRect(), cell.rcDay) << cell.w << "," << cell.d;
      EXPECT_EQ(pDay->m_rcHeader, rcHeader);
      EXPECT_EQ(pDay->GetThemeLayout().m_rcDay, cell.rcDay);
      EXPECT_EQ(pDay->GetThemeLayout().m_rcDayHeader, rcHeader);
      // The events area starts where the header ends and stops two pixels above the cell's bottom:
      // for the cell (0, 24, 100, 124) it is (0, 44, 100, 122).
      EXPECT_EQ(GroupRect(pDay),
                CRect(rcHeader.left, rcHeader.bottom, cell.rcDay.right, cell.rcDay.bottom - 2));
    }
    // Every cell asked the header for its height at its own width.
    const std::vector<int>& widths = pDayPart->Header()->m_widths;
    ASSERT_EQ(widths.size(), 35u);
    // In the compressed case cells[0] is the Friday cell rather than the first one, but its column
    // is also 100 wide, so the comparison still holds.
    EXPECT_EQ(widths[0], k.cells[0].rcDay.Width());
  }
}

// The row height is taken from whichever event parts exist. With one missing the other decides
// alone, and with both missing the height the view already had is kept.
TEST_F(MonthViewParts, TheEventRowHeightIsTheTallerOfTheTwoEventParts) {
  // 0: the part is left out.
  const struct {
    int nSingle, nMulti, nRow;
  } rows[] = {{17, 21, 21}, {25, 21, 25}, {0, 21, 21}, {30, 0, 30}, {0, 0, 33}};
  for (const auto& row : rows) {
    Install();
    CFixedMonthViewDay* pDayPart = m_pTheme->MonthDay();
    // The heights go in while both parts still sit in their slots; the lines below may empty those
    // slots.
    pDayPart->SingleDay()->m_nHeight = row.nSingle;
    pDayPart->MultiDay()->m_nHeight = row.nMulti;
    // Slot 2 of the day part holds the single-day events' part and slot 1 the multi-day one.
    if (!row.nSingle) pDayPart->SetChildAt(2, nullptr);
    if (!row.nMulti) pDayPart->SetChildAt(1, nullptr);
    // 33 matches none of the part heights in the table, so it shows whether the layout replaced
    // the height or left it alone.
    view()->SetRowHeight(33);
    Layout(CRect(0, 0, 700, 524));
    EXPECT_EQ(view()->GetRowHeight(), row.nRow) << row.nSingle << " " << row.nMulti;
  }
}

// The header is cut to the 100-pixel cell although it asks for 150. The area's top is then 224
// while its bottom is still 224 - 2 = 222, a height of -2, so code that uses the group rectangle
// must cope with a bottom above its top.
TEST_F(MonthViewParts, AHeaderTallerThanTheCellTakesItAllAndLeavesANegativeArea) {
  Install();
  m_pTheme->MonthDay()->Header()->m_nHeight = 150;
  Layout(CRect(0, 0, 700, 524));
  CXTPCalendarMonthViewDay* pDay = Day(1, 1);
  EXPECT_EQ(pDay->GetDayRect(), CRect(100, 124, 200, 224));
  EXPECT_EQ(pDay->m_rcHeader, pDay->GetDayRect());
  EXPECT_EQ(GroupRect(pDay), CRect(100, 224, 200, 222));
}

// Both kinds of event share one stack of rows, 21 pixels apart whichever part lays out a box, so a
// shorter box does not pull up the ones below it.
TEST_F(MonthViewParts, TheEventPartsLayTheBoxesOutInRowsOfTheTallerPart) {
  CXTPCalendarData* pData = c().GetDataProvider();
  for (int i = 0; i < 4; ++i) StoreEvent(pData, March(18, 8 + i), March(18, 9 + i), L"meeting");
  // The trip runs from the 17th to the 19th, so it covers the 18th as a multi-day event and brings
  // that day's count to five.
  StoreEvent(pData, March(17, 9), March(19, 9), L"trip");
  Install();
  Layout(CRect(0, 0, 700, 524));
  CFixedMonthViewDay* pDayPart = m_pTheme->MonthDay();
  CXTPCalendarMonthViewDay* pDay = DayOf(18);
  CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(0);
  ASSERT_EQ(pGroup->GetViewEventsCount(), 5);
  // Wednesday 18 March is week 3, column 2: area 344 to 422.
  EXPECT_EQ(pDay->GetDayRect(), CRect(200, 324, 300, 424));
  EXPECT_EQ(pDayPart->SingleDay()->m_rcLastMax, CRect(200, 344, 300, 422));
  int nSingle = 0, nVisible = 0;
  for (int i = 0; i < 5; ++i) {
    CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(i);
    // The event's own kind picks the log to search, which proves that each box went to the
    // matching part and not merely to one of the two.
    const auto& laidOut = pViewEvent->IsMultiDay() ? pDayPart->MultiDay()->m_laidOut
                                                   : pDayPart->SingleDay()->m_laidOut;
    EXPECT_NE(std::find(laidOut.begin(), laidOut.end(), pViewEvent), laidOut.end()) << i;
    nSingle += !pViewEvent->IsMultiDay();
    EXPECT_EQ(pViewEvent->GetEventRect().top, 344 + 21 * i);
    // The 18th is the trip's middle day and bit 0x1 is expected clear there, while the four
    // meetings, which begin and end on the day, have it set.
    EXPECT_EQ(pViewEvent->GetMultiDayFlags() & 0x1, pViewEvent->IsMultiDay() ? 0u : 1u);
    nVisible += pViewEvent->IsVisible();
  }
  EXPECT_EQ(nSingle, 4);
  EXPECT_EQ(nVisible, 3) << "rows end at 365, 386, 407; 428 is below 422";
  EXPECT_TRUE(pDay->HasHiddenEvents());
  // The 17th holds only the trip, whose single row ends at 365, well inside the area.
  EXPECT_FALSE(DayOf(17)->HasHiddenEvents());
}

// The area is 422 - 344 = 78 pixels high and three rows take 63, so all three events show and the
// remaining 15 pixels are too few for another row.
TEST_F(MonthViewParts, TheEventsAreaEndsTwoPixelsShortOfTheCell) {
  CXTPCalendarData* pData = c().GetDataProvider();
  for (int i = 0; i < 3; ++i) StoreEvent(pData, March(18, 8 + i), March(18, 9 + i));
  // Rows end at 365, 386 and 407 in a cell ending at 424.
  Install();
  Layout(CRect(0, 0, 700, 524));
  CXTPCalendarMonthViewDay* pDay = DayOf(18);
  EXPECT_EQ(pDay->GetEventsRect().bottom, 422);
  CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(0);
  int nVisible = 0;
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
    nVisible += pGroup->GetViewEvent_(i)->IsVisible();
  EXPECT_EQ(nVisible, 3);
}

// The day log must be the exact reverse of the view's order, index 34 down to 0. The pixels then
// show which part painted where.
TEST_F(MonthViewParts, TheNamesRowIsDrawnFirstThenTheDaysFromTheLastToTheFirst) {
  StoreEvent(c().GetDataProvider(), March(18, 8), March(18, 9));
  Install();
  Layout(CRect(0, 0, 700, 524));
  zel::testing::DibTarget target(700, 524);
  // Black is the starting colour, so a pixel that no part painted cannot pass for one of the
  // fills.
  target.Fill(0xFF000000);
  zel::testing::DibDC dc(target);
  view()->OnDraw(&dc);

  const auto& drawn = m_pTheme->MonthDay()->m_log.drawn;
  ASSERT_EQ(drawn.size(), 35u);
  for (int i = 0; i < 35; ++i) EXPECT_EQ(drawn[i], view()->GetViewDay_(34 - i)) << i;
  EXPECT_EQ(m_pTheme->MonthView()->WeekDayHeader()->m_nDraws, 1);
  EXPECT_EQ(target.Pixel(350, 10), kWeekDayRowFill);
  // These three points lie in the cell of 18 March: 330 is in its header (324 to 344), 350 in the
  // first event row (344 to 365), and 400 below that row, where the cell's own fill remains.
  EXPECT_EQ(target.Pixel(250, 330), kCellHeaderFill);
  EXPECT_EQ(target.Pixel(250, 350), kRowBoxFill);
  EXPECT_EQ(target.Pixel(250, 400), kCellFill);
}

// A hit needs hidden events on the day, an arrow picture, and a point on one of its opaque pixels;
// the code is then 4, otherwise 0.
TEST_F(MonthViewParts, TheExpandButtonIsHitOnItsOpaquePixelsOnlyAndOnlyWithHiddenEvents) {
  CXTPCalendarData* pData = c().GetDataProvider();
  // The fourth row would end at 344 + 84 = 428, past 422, so the 18th hides one event. The 11th
  // gets three and hides none.
  for (int i = 0; i < 4; ++i) StoreEvent(pData, March(18, 8 + i), March(18, 9 + i));
  for (int i = 0; i < 3; ++i) StoreEvent(pData, March(11, 8 + i), March(11, 9 + i));
  Install();
  CFixedMonthViewDay* pDayPart = m_pTheme->MonthDay();
  EXPECT_EQ(pDayPart->GetExpandButtonWidth(), 0) << "no arrow picture yet";
  BindExpandArrow(*m_pTheme);
  EXPECT_EQ(pDayPart->GetExpandButtonWidth(), 10);
  Layout(CRect(0, 0, 700, 524));
  CXTPCalendarMonthViewDay* pFull = DayOf(18);  // (200, 324) - (300, 424), one box hidden
  CXTPCalendarMonthViewDay* pFits = DayOf(11);  // (200, 224) - (300, 324), all shown
  ASSERT_TRUE(pFull->HasHiddenEvents());
  ASSERT_FALSE(pFits->HasHiddenEvents());
  // The down arrow sits at (290, 414) - (300, 424); its top-left pixel is
  // transparent.
  const struct {
    CXTPCalendarViewDay* pDay;
    CPoint pt;
    int nHit;
  } rows[] = {
      {pFull, CPoint(295, 419), 4},   {pFull, CPoint(299, 423), 4}, {pFull, CPoint(290, 414), 0},
      {pFull, CPoint(289, 419), 0},   {pFull, CPoint(295, 424), 0}, {pFits, CPoint(295, 319), 0},
      {nullptr, CPoint(295, 419), 0},
  };
  // The right and bottom edges are exclusive: (299, 423) is the arrow's last pixel and hits, while
  // (295, 424) is already outside the cell.
  for (const auto& row : rows) {
    EXPECT_EQ(pDayPart->HitTestExpandButton(row.pDay, &row.pt), row.nHit)
        << row.pt.x << "," << row.pt.y;
    // The view day's own hit test is asked only about points inside that day; the null row and the
    // point at 424 stop here.
    if (!row.pDay || !row.pDay->GetDayRect().PtInRect(row.pt)) continue;
    XTP_CALENDAR_HITTESTINFO hit;
    ASSERT_TRUE(row.pDay->HitTestEx(row.pt, &hit));
    EXPECT_EQ(hit.uHitCode == xtpCalendarHitTestDayExpandButton, row.nHit == 4) << hit.uHitCode;
    if (row.nHit == 4) {
      EXPECT_EQ(hit.pViewDay, row.pDay);
      // The day number is the index in the view, 23 for 18 March, not the day of the month.
      EXPECT_EQ(hit.nDay, 23);
      EXPECT_EQ(hit.dt, March(18));
    }
  }
  // Against a rectangle of the caller's.
  const CPoint pt(55, 55);
  // The arrow goes to the bottom right corner of the given rectangle, (50, 50) to (60, 60), so
  // (55, 55) is in its middle. Whether events are hidden still comes from the day, hence 0 for the
  // one that fits.
  EXPECT_EQ(pDayPart->HitTestExpandButton(pFull, CRect(0, 0, 60, 60), &pt), 4);
  EXPECT_EQ(pDayPart->HitTestExpandButton(pFits, CRect(0, 0, 60, 60), &pt), 0);
  // A day part outside a theme has no arrow.
  CXTPCalendarTheme::CTODay loose;
  EXPECT_EQ(loose.GetExpandButtonWidth(), 0);
  EXPECT_EQ(loose.HitTestExpandButton(pFull, &pt), 0);
}

// A mouse move goes to the view part and to all days, whereas a press stops at the first part that
// takes it.
TEST_F(MonthViewParts, TheMouseReachesTheThemesPartsFirst) {
  for (int i = 0; i < 4; ++i) StoreEvent(c().GetDataProvider(), March(18, 8 + i), March(18, 9 + i));
  Install();
  BindExpandArrow(*m_pTheme);
  Layout(CRect(0, 0, 700, 524));
  CFixedMonthView* pViewPart = m_pTheme->MonthView();
  CFixedMonthViewDay* pDayPart = m_pTheme->MonthDay();

  view()->OnMouseMove(0, CPoint(250, 350));
  EXPECT_EQ(pViewPart->m_moved, std::vector<CCmdTarget*>{view()});
  EXPECT_EQ(pDayPart->m_log.moved.size(), 35u) << "every day is told";

  // The view part takes the press: no day hears of it.
  pViewPart->m_bTakePresses = TRUE;
  EXPECT_TRUE(view()->OnLButtonDown(MK_LBUTTON, CPoint(295, 419)));
  EXPECT_EQ(pViewPart->m_pressed.size(), 1u);
  EXPECT_TRUE(pDayPart->m_log.pressed.empty());

  // Otherwise the days hear it in order until the one whose arrow is hit.
  pViewPart->m_bTakePresses = FALSE;
  view()->OnLButtonDown(MK_LBUTTON, CPoint(295, 419));
  // front() and back() are undefined on an empty vector, so the test has to stop here if no day
  // was told.
  ASSERT_FALSE(pDayPart->m_log.pressed.empty());
  EXPECT_EQ(pDayPart->m_log.pressed.front(), view()->GetViewDay_(0));
  EXPECT_EQ(pDayPart->m_log.pressed.back(), DayOf(18));
  // Indexes 0 to 23 make 24 calls; the 11 days after the arrow's day are not asked.
  EXPECT_EQ(pDayPart->m_log.pressed.size(), 24u);
}

// The decision for the base parts: a missing sub-part leaves its step out.
TEST_F(MonthViewParts, WithoutSubPartsTheLayoutAndDrawingDoWhatTheyCan) {
  const CRect rcView(0, 0, 700, 524);
  // The first kind has no day part at all; the second has one, but without a header or event
  // parts.
  for (ViewParts eParts : {ViewParts::kBare, ViewParts::kNoSubParts}) {
    Install(eParts);
    view()->SetRowHeight(33);
    // With no names row part to set it, the row keeps the grid's own height, so the test reads
    // that instead of expecting 24.
    const int nNamesRow = view()->GetGrid()->GetRowHeight();
    Layout(rcView);
    EXPECT_EQ(view()->GetRowHeight(), 33) << "no event part to take it from";
    CXTPCalendarMonthViewDay* pDay = Day(2, 3);
    const CRect rcDay = pDay->GetDayRect();
    EXPECT_EQ(rcDay, view()->GetGrid()->GetDayRect(2, 3, TRUE));
    EXPECT_EQ(Day(0, 0)->GetDayRect().top, nNamesRow);
    EXPECT_EQ(Day(4, 6)->GetDayRect().BottomRight(), rcView.BottomRight());
    EXPECT_TRUE(pDay->m_rcHeader.IsRectEmpty());
    if (eParts == ViewParts::kBare) {
      // No day part: the group takes the whole cell.
      EXPECT_EQ(GroupRect(pDay), rcDay);
    } else {
      // The two-pixel gap belongs to the day part itself, so it stays even without a header or
      // event parts.
      EXPECT_EQ(GroupRect(pDay), CRect(rcDay.left, rcDay.top, rcDay.right, rcDay.bottom - 2));
    }
    zel::testing::DibTarget target(700, 524);
    target.Fill(0xFF000000);
    zel::testing::DibDC dc(target);
    view()->OnDraw(&dc);
    EXPECT_TRUE(target.IsUniform(CRect(0, 0, 700, nNamesRow), RGB(0, 0, 0))) << "no names row part";
    const BOOL bDaysDrawn = eParts == ViewParts::kNoSubParts;
    // The centre of the cell has the cell fill exactly when there is a day part to paint it.
    EXPECT_EQ(target.Pixel(rcDay.CenterPoint().x, rcDay.CenterPoint().y) == kCellFill, bDaysDrawn);
  }
}

// The headers are copied before any theme is installed, then compared after installing one that
// lacks the month part.
TEST_F(MonthViewParts, AThemeWithoutTheMonthPartKeepsTheClassicLayout) {
  const CRect rcView(0, 0, 700, 524);
  Layout(rcView);
  std::vector<CRect> classic;
  for (int i = 0; i < 35; ++i) classic.push_back(view()->GetViewDay_(i)->m_rcHeader);
  Install(ViewParts::kNone);
  Layout(rcView);
  for (int i = 0; i < 35; ++i) EXPECT_EQ(view()->GetViewDay_(i)->m_rcHeader, classic[i]) << i;
  // The parts would put this header at 0, so a left edge of 1 shows that the two layouts differ
  // and the comparison above can tell them apart.
  EXPECT_EQ(classic[0].left, 1) << "the classic header starts inside the cell";
}

}  // namespace
