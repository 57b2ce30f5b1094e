// The classic day-view parts in a real calendar window: time cells per
// paint theme, headers, the all-day area and its scroll icons, the time
// scale's current-time mark, hidden-events arrows and hour font.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// Stands for "not painted": no colour expected in the tables below equals it, so a pixel still
// holding it was left alone by the part under test.
constexpr COLORREF kGrey = RGB(9, 9, 9);

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// Parts are drawn over grey unless a test says otherwise.
struct Picture : zel::testing::DibPicture {
  Picture(int cx, int cy, COLORREF clr = kGrey) : DibPicture(cx, cy, clr) {}
};

// Four days from 16 March in a 400 x 300 window, in locale 1033.
class DayParts : public ::testing::Test {
 protected:
  // The cast is unchecked, so the calendar's manager must really be of this class; tests use the
  // result to reach parts and colours directly.
  CXTPCalendarPaintManager* pm() {
    return static_cast<CXTPCalendarPaintManager*>(x.calendar().GetPaintManager());
  }
  // Days count from 0 at 16 March, so Group(1) belongs to 17 March. Tests that draw a cell pair
  // the group with a begin time of the same day.
  CXTPCalendarDayViewGroup* Group(int nDay, int nGroup = 0) {
    return x.view->GetViewDay(nDay)->GetViewGroup(nGroup);
  }
  // The theme, refreshed also when it is the current one.
  void Theme(int nTheme) {
    // The order matters: the theme is chosen first, the metrics are then computed for it, and the
    // refresh lets the view follow. Colours that a test customises are set after the first call
    // and are expected to outlast later ones.
    x.calendar().SetPaintTheme(nTheme);
    pm()->RefreshMetrics();
    x.Refresh();
  }
  // Declared before the fixture, so the locale is in force while the window is built and is
  // restored after the window is gone.
  LocaleScope locale{1033};
  InteractionFixture x;
};

// One theme with a working or non-working cell. Where clrPattern equals clrBack the expected fill
// is flat; a visible checkerboard needs two different colours, as in the theme 1 rows.
struct CellCase {
  int nTheme;
  BOOL bWork;
  COLORREF clrBack, clrPattern, clrInterval;
};

TEST_F(DayParts, CellsFillPerThemeWithTheCheckerboardInThemes0And1) {
  const CellCase cases[] = {
      {0, TRUE, RGB(255, 255, 255), RGB(255, 255, 255), RGB(128, 128, 128)},
      {0, FALSE, RGB(212, 208, 200), RGB(212, 208, 200), RGB(128, 128, 128)},
      {1, TRUE, RGB(255, 255, 0), RGB(255, 255, 255), RGB(128, 128, 128)},
      {1, FALSE, RGB(255, 255, 0), RGB(128, 128, 128), RGB(128, 128, 128)},
      {2, TRUE, RGB(255, 255, 213), RGB(255, 255, 213), RGB(243, 228, 177)},
      {2, FALSE, RGB(255, 244, 188), RGB(255, 244, 188), RGB(243, 228, 177)},
      {3, TRUE, RGB(255, 255, 255), RGB(255, 255, 255), RGB(225, 225, 225)},
      {3, FALSE, RGB(240, 240, 240), RGB(240, 240, 240), RGB(225, 225, 225)},
  };
  // Each case sets its theme before fetching the part and asking for a colour, since the expected
  // colours belong to that theme.
  for (const CellCase& k : cases) {
    Theme(k.nTheme);
    // The two getters return different pointer types, so one branch is cast to the common base to
    // give the conditional expression a single type.
    CXTPCalendarPaintManager::CDayViewCellPart* pPart =
        k.bWork ? static_cast<CXTPCalendarPaintManager::CDayViewCellPart*>(
                      pm()->GetDayViewWorkCellPart())
                : pm()->GetDayViewNonworkCellPart();
    XTP_CALENDAR_DAY_CELL_INFO info;
    // Half past nine is deliberately not a full hour, which lets the last check of the loop expect
    // no hour line.
    info.dtBeginTime = March(17, 9, 30);
    Picture t(60, 20);
    // Runs before DrawCell because it writes the background colour into info, and the same info is
    // then handed to the drawing.
    pPart->GetCellBackgroundColor(&t.dc, &info);
    EXPECT_EQ(info.clrBackgroundColor, k.clrBack);
    // The cell starts at row 4 of the picture so that something drawn just above it, in row 3, can
    // be seen. Its last row is 15, as the rectangle's bottom is exclusive.
    pPart->DrawCell(&t.dc, Group(1), CRect(0, 4, 60, 16), &info);
    // First column to the right of the cell's left edge: outside theme 3 a divider fills columns 0
    // to 6, so the fill is sampled from 7; in theme 3 sampling starts at 1.
    const int l = k.nTheme == 3 ? 1 : 7;
    // Rows 0xAA then 0x55: the pattern colour where x + y is even.
    for (int y = 4; y < 15; ++y)
      for (int x = l; x < l + 8; ++x) {
        // In the non-working case of theme 1, pixel (7, 5) has the even sum 12 and is grey, while
        // (8, 5) has 13 and is yellow.
        const COLORREF clr = k.nTheme <= 1 && (x + y) % 2 == 0 ? k.clrPattern : k.clrBack;
        // An ASSERT ends the whole test at the first wrong pixel, instead of reporting up to 88 of
        // them for one cell.
        ASSERT_EQ(t.dib.Pixel(x, y), clr) << k.nTheme << k.bWork << " " << x << "," << y;
      }
    // The dotted line alternates between line and background colour, so one of two neighbouring
    // pixels must carry the line colour whichever way the dots fall.
    if (k.nTheme == 3)
      EXPECT_TRUE(t.dib.Pixel(l, 15) == k.clrInterval || t.dib.Pixel(l + 1, 15) == k.clrInterval)
          << "a dotted bottom line";
    else
      EXPECT_TRUE(t.dib.IsUniform(CRect(l, 15, 60, 16), k.clrInterval)) << k.nTheme;
    // An hour line would lie in row 3, one pixel above the cell's rectangle.
    EXPECT_EQ(t.dib.Pixel(30, 3), kGrey) << "9:30 has no hour line";
  }
}

TEST_F(DayParts, TheDividerTheHourLineAndASelectedCell) {
  Theme(2);
  auto* pPart = pm()->GetDayViewWorkCellPart();
  // Each of the three colours uses a channel of its own, so a pixel tells which setting it was
  // drawn from. They are set after Theme(2), whose metrics refresh has then already run.
  pm()->m_clrWindowText.SetCustomValue(RGB(0, 0, 90));
  pm()->m_clrWindow.SetCustomValue(RGB(0, 90, 0));
  pm()->m_clrHighlight.SetCustomValue(RGB(90, 0, 0));
  struct Case {
    int nDay;
    int nHour;
    BOOL bSelected;
    BOOL bLeftLine, bHourLine;
  };
  // The cases separate the rules: the first day has no left line, a selected cell takes the
  // highlight colour, and midnight gets no hour line although it is a full hour.
  for (const Case& k : {Case{0, 9, FALSE, FALSE, TRUE}, Case{1, 9, TRUE, TRUE, TRUE},
                        Case{1, 0, FALSE, TRUE, FALSE}}) {
    XTP_CALENDAR_DAY_CELL_INFO info;
    // The date follows the group's day: day 1 gives 17 March for Group(1).
    info.dtBeginTime = March(16 + k.nDay, k.nHour);
    info.bSelected = k.bSelected;
    Picture t(60, 20);
    pPart->GetCellBackgroundColor(&t.dc, &info);
    pPart->DrawCell(&t.dc, Group(k.nDay), CRect(0, 4, 60, 16), &info);
    // Column 0 is the divider's left line. On the first day it is missing and the window colour
    // shows there instead.
    EXPECT_EQ(t.dib.Pixel(0, 8), k.bLeftLine ? RGB(0, 0, 90) : RGB(0, 90, 0)) << k.nDay;
    EXPECT_EQ(t.dib.Pixel(3, 8), RGB(0, 90, 0)) << "the window colour between";
    EXPECT_EQ(t.dib.Pixel(6, 8), RGB(0, 0, 90)) << "the divider's right line";
    // Column 20 lies well past the divider, in the cell's own fill.
    EXPECT_EQ(t.dib.Pixel(20, 8), k.bSelected ? RGB(90, 0, 0) : RGB(255, 255, 213));
    // The hour line is drawn at the rectangle's top minus one, here row 3, outside the cell
    // itself. Without it the grey ground remains.
    EXPECT_EQ(t.dib.Pixel(20, 3), k.bHourLine ? RGB(234, 208, 152) : kGrey) << k.nHour;
  }
}

TEST_F(DayParts, Theme3LeavesTheBottomLineOfTheSelectionsLastCell) {
  Theme(3);
  // The selection ends at 10:00 exclusively, so the cell that begins at 10:00 is not part of it.
  x.view->SetSelection(March(17, 9), March(17, 10), FALSE, 0);
  // Taken from the view so that the last selected cell follows the scale: with rows of 30 minutes,
  // 10:00 less one cell is 9:30.
  const COleDateTimeSpan spCell = x.view->GetCellDuration();
  auto* pPart = pm()->GetDayViewWorkCellPart();
  struct Case {
    COleDateTime dt;
    BOOL bSelected;
    BOOL bLine;
  };
  // Both cells that touch the selection's end lack the bottom line: the last selected one and the
  // unselected one at 10:00. A selected cell further up and an unselected one further down keep
  // theirs.
  for (const Case& k : {Case{March(17, 9), TRUE, TRUE}, Case{March(17, 10) - spCell, TRUE, FALSE},
                        Case{March(17, 10), FALSE, FALSE}, Case{March(17, 11), FALSE, TRUE}}) {
    XTP_CALENDAR_DAY_CELL_INFO info;
    info.dtBeginTime = k.dt;
    info.bSelected = k.bSelected;
    Picture t(60, 20);
    pPart->GetCellBackgroundColor(&t.dc, &info);
    pPart->DrawCell(&t.dc, Group(1), CRect(0, 4, 60, 16), &info);
    const COLORREF clrBack = k.bSelected ? RGB(153, 200, 233) : kWhite;
    // Row 15 in a single colour means no line, since even a dotted line breaks the uniformity.
    EXPECT_EQ(t.dib.IsUniform(CRect(1, 15, 60, 16), clrBack), !k.bLine)
        << k.dt.Format().GetString();
  }
  // The painted view hands each cell its own begin time.
  x.view->SetTopRow(x.view->GetRowOfTime(March(17, 8)));
  x.calendar().AdjustLayout();
  DibTarget dib(400, 300);
  // The redraw brings the control's own picture up to date before WM_PRINTCLIENT asks the window
  // to paint into the test's bitmap.
  x.calendar().RedrawControl(TRUE);
  x.calendar().UpdateWindow();
  ::SendMessageW(x.calendar().GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                 PRF_CLIENT);
  // Both cells are unselected and white, so the line alone tells them apart: absent at 10:00,
  // present at 11:00.
  for (const auto& k : {std::pair{March(17, 10), FALSE}, std::pair{March(17, 11), TRUE}}) {
    const CRect rc = Group(1)->GetCellRect(x.view->GetRowOfTime(k.first));
    // The cell's last pixel row, drawn in by two pixels at each side to keep clear of neighbouring
    // lines.
    const CRect rcBottom(rc.left + 2, rc.bottom - 1, rc.right - 2, rc.bottom);
    EXPECT_EQ(dib.IsUniform(rcBottom, kWhite), !k.second) << k.first.GetHour();
  }
}

TEST_F(DayParts, HeadersOfTheFirstDayReachTheEdges) {
  Theme(2);
  auto* pPart = pm()->GetDayViewHeaderPart();
  pm()->m_clr3DShadow.SetCustomValue(RGB(0, 0, 90));
  // First, middle and last of the four days.
  for (int nDay : {0, 1, 3}) {
    Picture t(60, 20);
    pPart->DrawHeader(&t.dc, x.view->GetViewDay(nDay), CRect(0, 0, 60, 20), L"Mon");
    const BOOL bFirst = nDay == 0, bLast = nDay == 3;
    // The light left line runs over the full height on the first day. On the others it stops
    // short, so rows 1 and 19 show the face colour while rows 2 and 17 are still white.
    EXPECT_EQ(t.dib.Pixel(0, 1), bFirst ? kWhite : pm()->m_clr3DFace.GetColor()) << nDay;
    EXPECT_EQ(t.dib.Pixel(0, 2), kWhite);
    EXPECT_EQ(t.dib.Pixel(0, 17), kWhite);
    EXPECT_EQ(t.dib.Pixel(0, 19), bFirst ? kWhite : pm()->m_clr3DFace.GetColor()) << nDay;
    // The dark right line behaves the same way at the other end: it reaches row 1 on the last day,
    // while the others have it at mid-height.
    EXPECT_EQ(t.dib.Pixel(59, 1), bLast ? RGB(0, 0, 90) : pm()->m_clr3DFace.GetColor()) << nDay;
    EXPECT_EQ(t.dib.Pixel(59, 10), RGB(0, 0, 90));
    EXPECT_TRUE(t.dib.IsUniform(CRect(0, 0, 59, 1), kWhite)) << "the top line";
  }
}

TEST_F(DayParts, Theme3ShowsTodayInBoldWhite) {
  Theme(3);
  auto* pPart = pm()->GetDayViewHeaderPart();
  // A known black for the ordinary header; today's header must come out white in spite of it.
  pPart->m_clrTextColor.SetCustomValue(RGB(0, 0, 0));
  Picture today(100, 20), other(100, 20);
  // The fixed now is 18 March.
  pPart->DrawHeader(&today.dc, x.view->GetViewDay(2), CRect(0, 0, 100, 20), L"wed");
  // Both headers draw the same text in pictures of the same size, so their ink counts can be
  // compared.
  other.dc.SetTextColor(RGB(0, 0, 0));
  pPart->DrawHeader(&other.dc, x.view->GetViewDay(1), CRect(0, 0, 100, 20), L"wed");
  const CRect rc(0, 0, 100, 20);
  // The picture has 100 x 20 = 2000 pixels, so today's fill must cover more than half of it.
  EXPECT_GT(today.dib.CountColor(rc, RGB(153, 200, 233)), 1000);
  const int nWhite = today.dib.CountColor(rc, kWhite, 60);
  EXPECT_GT(nWhite, 0) << "white text";
  EXPECT_EQ(other.dib.CountColor(rc, RGB(153, 200, 233)), 0);
  const int nInk = other.dib.CountColor(rc, RGB(0, 0, 0), 120);
  EXPECT_GT(nInk, 0);
  EXPECT_GT(nWhite, nInk) << "bold";
  EXPECT_TRUE(today.dib.IsUniform(CRect(0, 0, 10, 20), RGB(153, 200, 233))) << "10 pixels in";
}

TEST_F(DayParts, GroupHeadersAndAllDayAreas) {
  Theme(2);
  // These custom colours must outlast the Theme calls in the loop below, because the theme 2 rows
  // expect them again.
  pm()->m_clr3DShadow.SetCustomValue(RGB(0, 0, 90));
  pm()->m_clrWindow.SetCustomValue(RGB(0, 90, 0));
  Picture g(60, 20);
  pm()->GetDayViewGroupHeaderPart()->DrawHeader(&g.dc, Group(0), CRect(0, 0, 60, 20), L"Ann");
  EXPECT_EQ(g.dib.Pixel(0, 1), kWhite) << "first day, first group";
  // Group(0) is on the first of four days, so its right line does not reach row 1.
  EXPECT_EQ(g.dib.Pixel(59, 1), pm()->m_clr3DFace.GetColor()) << "not the last";

  auto* pAllDay = pm()->GetDayViewAllDayEventsPart();
  struct Case {
    int nTheme, nDay;
    BOOL bSelected;
    COLORREF clrMiddle, clrTop, clrLeft;
  };
  // In theme 2 selecting the area turns its middle from the shadow to the window colour, while the
  // top row keeps the shadow colour. Theme 3 fills top and middle alike and has a light line at
  // the left.
  const Case cases[] = {
      {2, 0, FALSE, RGB(0, 0, 90), RGB(0, 0, 90), RGB(0, 0, 90)},
      {2, 1, TRUE, RGB(0, 90, 0), RGB(0, 0, 90), RGB(0, 0, 0)},
      {3, 1, TRUE, RGB(153, 200, 233), RGB(153, 200, 233), RGB(225, 225, 225)},
      {3, 1, FALSE, kWhite, kWhite, RGB(225, 225, 225)},
  };
  for (const Case& k : cases) {
    Theme(k.nTheme);
    Picture t(60, 20);
    pAllDay->DrawAllDayArea(&t.dc, Group(k.nDay), CRect(0, 0, 60, 20), k.bSelected);
    EXPECT_EQ(t.dib.Pixel(30, 10), k.clrMiddle) << k.nTheme << k.bSelected;
    EXPECT_EQ(t.dib.Pixel(30, 0), k.clrTop) << k.nTheme << k.bSelected;
    EXPECT_EQ(t.dib.Pixel(0, 10), k.clrLeft) << k.nTheme << k.bSelected;
  }
}

TEST_F(DayParts, ScrollIconsPointUpAndDown) {
  auto* pPart = pm()->GetDayViewAllDayEventScrollIconsPart();
  // Both rectangles are 11 x 6 pixels, the second shifted right by 20, so each point of one arrow
  // has a counterpart in the other.
  const CRect rcUp(0, 0, 11, 6), rcDown(20, 0, 31, 6);
  // The flag goes to the up arrow; the down arrow's flag stays FALSE, so its colour must not
  // change between the passes.
  for (BOOL bHighlight : {FALSE, TRUE}) {
    Picture t(40, 10, kWhite);
    pPart->DrawScrollIcons(&t.dc, Group(0), TRUE, TRUE, &rcUp, &rcDown, bHighlight, FALSE);
    const COLORREF clrUp = bHighlight ? RGB(0, 0, 0) : RGB(130, 130, 130);
    EXPECT_EQ(t.dib.Pixel(5, 1), clrUp) << "the tip at l + 11 / 2";
    EXPECT_EQ(t.dib.Pixel(1, 1), kWhite);
    EXPECT_EQ(t.dib.Pixel(2, 5), clrUp) << "the wide base below";
    // The tip is at 20 + 11 / 2 = 25, now near the lower edge, and the wide base is in row 0.
    EXPECT_EQ(t.dib.Pixel(25, 4), RGB(130, 130, 130)) << "the down arrow";
    EXPECT_EQ(t.dib.Pixel(22, 0), RGB(130, 130, 130));
    EXPECT_EQ(t.dib.Pixel(21, 5), kWhite);
  }
  Picture t(40, 10, kWhite);
  // A valid rectangle is passed along with the "not shown" flag, so the flag alone has to suppress
  // the up arrow.
  pPart->DrawScrollIcons(&t.dc, Group(0), FALSE, TRUE, &rcUp, &rcDown, FALSE, FALSE);
  EXPECT_TRUE(t.dib.IsUniform(rcUp, kWhite)) << "not shown";
  // No DC: nothing, and no crash.
  pPart->DrawScrollIcons(nullptr, Group(0), TRUE, TRUE, &rcUp, &rcDown, FALSE, FALSE);
}

TEST_F(DayParts, TheCurrentTimeMarkPerTheme) {
  auto* pPart = pm()->GetDayViewTimeScaleHeaderPart();
  const CRect rc(0, 0, 60, 100);
  Theme(2);
  {
    Picture t(60, 100);
    pPart->DrawCurrentTimeMark(&t.dc, x.view, rc, 50, FALSE);
    // For a rectangle 60 wide the line covers columns 5 to 58, which is 54 pixels.
    EXPECT_TRUE(t.dib.IsUniform(CRect(5, 50, 59, 51), pm()->GetTodayLineColor()));
    EXPECT_EQ(t.dib.Pixel(4, 50), kGrey);
    EXPECT_EQ(t.dib.Pixel(59, 50), kGrey);
    // All 6000 pixels less those 54 must still be grey, so the mark is one row high and nothing
    // else is drawn.
    EXPECT_EQ(t.dib.CountColor(CRect(0, 0, 60, 100), kGrey), 60 * 100 - 54);
  }
  Theme(3);
  {
    // The window is 400 wide: theme 3's mark runs to its edge, from 10
    // pixels above y (a scale of 30 minutes).
    Picture t(400, 100);
    pPart->DrawCurrentTimeMark(&t.dc, x.view, rc, 50, FALSE);
    // Column 200 is far to the right of rc, which ends at 60. The mark is three rows high, a dark
    // one between two light ones, and row 43 is untouched again.
    EXPECT_EQ(t.dib.Pixel(200, 40), RGB(177, 214, 240));
    EXPECT_EQ(t.dib.Pixel(200, 41), RGB(42, 141, 212));
    EXPECT_EQ(t.dib.Pixel(200, 42), RGB(177, 214, 240));
    EXPECT_EQ(t.dib.Pixel(200, 43), kGrey);
    EXPECT_EQ(t.dib.Pixel(4, 41), kGrey);
  }
}

TEST_F(DayParts, ThePaintedTimeScaleMarksTheFixedNow) {
  Theme(2);
  CXTPCalendarDayViewTimeScale* pScale = x.view->GetTimeScale(1);
  // 13:00 on the top row (rows of 30 minutes).
  x.view->SetTopRow(26);
  x.Refresh();
  const CRect rcL = pScale->GetLabelsRect();
  // The view's own position of the mark. The two assertions that follow make sure it lies within
  // the labels, or the pixel check would look at the wrong place.
  const int y = pScale->GetCurrentTimeY();
  ASSERT_GT(y, rcL.top);
  ASSERT_LT(y, rcL.bottom) << "14:25 is visible";
  DibTarget dib(400, 300);
  x.calendar().UpdateWindow();
  ::SendMessageW(x.calendar().GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                 PRF_CLIENT);
  // The same insets as when the mark is drawn directly: 5 pixels at the left and 1 at the right.
  EXPECT_TRUE(
      dib.IsUniform(CRect(rcL.left + 5, y, rcL.right - 1, y + 1), pm()->GetTodayLineColor()));
}

TEST_F(DayParts, HiddenEventsShowOneArrow) {
  Theme(2);
  struct Case {
    std::vector<int> hours;  // timed events of 17 March
    int nArrow;              // -1 none, 0 up, 1 down
  };
  // The view starts at 8:00, so 1:00 is hidden above, 22:00 hidden below and 10:00 visible. With
  // events hidden on both sides the up arrow wins.
  for (const Case& k :
       {Case{{}, -1}, Case{{22}, 1}, Case{{1}, 0}, Case{{1, 22}, 0}, Case{{10}, -1}}) {
    // Events would otherwise add up from case to case and change which side has hidden ones.
    x.data()->RemoveAllEvents();
    for (int nHour : k.hours) StoreEvent(x.data(), March(17, nHour), March(17, nHour, 30));
    x.Refresh();
    x.view->SetTopRow(x.view->GetRowOfTime(March(17, 8)));
    x.calendar().AdjustLayout();
    const CRect rc(0, 0, 60, 100);
    // A green ground differs from the black of the arrow sign, so a changed corner means that an
    // arrow was drawn.
    Picture t(60, 100, RGB(0, 200, 0));
    pm()->GetDayViewTimeScaleHeaderPart()->DrawHiddenEventsArrow(&t.dc, x.view, &rc);
    // The arrows sit in the right 20 columns, the up one in the top 8 rows and the down one in the
    // bottom 8.
    const BOOL bUp = !t.dib.IsUniform(CRect(40, 0, 60, 8), RGB(0, 200, 0));
    const BOOL bDown = !t.dib.IsUniform(CRect(40, 92, 60, 100), RGB(0, 200, 0));
    EXPECT_EQ(bUp, k.nArrow == 0) << k.hours.size();
    EXPECT_EQ(bDown, k.nArrow == 1) << k.hours.size();
    EXPECT_TRUE(t.dib.IsUniform(CRect(0, 0, 40, 100), RGB(0, 200, 0)));
    if (k.nArrow == 0) {
      EXPECT_EQ(t.dib.Pixel(46, 5), RGB(0, 0, 0)) << "the up sign's wide row";
    }
    if (k.nArrow == 1) {
      // Mirrors the up sign: row 94 is five rows above the last row, 99, as row 5 is five below
      // the first.
      EXPECT_EQ(t.dib.Pixel(46, 94), RGB(0, 0, 0)) << "the down sign's wide row";
    }
  }
}

TEST(CalendarDayViewCells, TheDividerShowsTheBusyStateOfTheAllDayEvents) {
  LocaleScope locale(1033);
  // Five days from Monday 16 March, in a window wide enough for their columns.
  InteractionFixture x(5, CSize(560, 300));
  auto* pm = static_cast<CXTPCalendarPaintManager*>(x.calendar().GetPaintManager());
  // Green marks a divider without an event; a free event paints it white, so the two cases stay
  // distinct.
  pm->m_clrWindow.SetCustomValue(RGB(0, 90, 0));
  // One all-day event a day, of busy state 0 to 3; Friday has none.
  for (int nDay = 0; nDay < 4; ++nDay) {
    CXTPCalendarEventPtr ptr =
        StoreEvent(x.data(), March(16 + nDay), March(17 + nDay), L"all day", TRUE);
    // The state is set on the stored event and passed back through ChangeEvent before the refresh
    // reads the events again.
    ptr->SetBusyStatus(nDay);
    x.data()->ChangeEvent(ptr);
  }
  x.Refresh();
  DibTarget dib(560, 300);
  x.calendar().RedrawControl(TRUE);
  x.calendar().UpdateWindow();
  ::SendMessageW(x.calendar().GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                 PRF_CLIENT);
  // One 8 x 8 tile of the tentative pattern. The pair of white pixels moves one column left with
  // each row and wraps around, giving diagonal stripes.
  const char* const kTentative[8] = {"BWWBBBBB", "WWBBBBBB", "WBBBBBBW", "BBBBBBWW",
                                     "BBBBBWWB", "BBBBWWBB", "BBBWWBBB", "BBWWBBBB"};
  for (int nDay = 0; nDay < 5; ++nDay) {
    CXTPCalendarDayViewGroup* pGroup = x.view->GetViewDay(nDay)->GetViewGroup(0);
    // Two rows below the top one, so the cell is within the visible part; the next line makes sure
    // of it.
    const CRect rcCell = pGroup->GetCellRect(x.view->GetTopRow() + 2);
    ASSERT_FALSE(rcCell.IsRectEmpty());
    for (int y = rcCell.top; y < rcCell.bottom - 1; ++y)
      for (int xx = rcCell.left + 1; xx < rcCell.left + 6; ++xx) {
        // Stays in force for Friday, which has no case in the switch.
        COLORREF clr = RGB(0, 90, 0);
        switch (nDay) {
          case 0:
            clr = RGB(255, 255, 255);
            break;
          case 1:
            // The tile is anchored at the picture's origin, not at the cell: at x = 56, y = 9 the
            // lookup is row 1, column 0, which is white, and at x = 58 it is column 2, blue.
            clr = kTentative[y % 8][xx % 8] == 'W' ? RGB(255, 255, 255) : RGB(0, 0, 255);
            break;
          case 2:
            clr = RGB(0, 0, 255);
            break;
          case 3:
            clr = RGB(132, 0, 132);
            break;
        }
        ASSERT_EQ(dib.Pixel(xx, y), clr) << nDay << " " << xx << "," << y;
      }
  }
}

TEST(CalendarTimeScaleCellPart, TheHourFontBoxes) {
  using Part = CXTPCalendarPaintManager::CDayViewTimeScaleCellPart;
  struct Case {
    int nTheme;
    int nHeight;
    CRect box;
  };
  // In theme 3 the box of the two taller blocks starts 3 pixels above the middle and is 26 high:
  // 60 / 2 - 3 = 27 and 100 / 2 - 3 = 47. In themes 0 and 2 it runs from 6 to 7 pixels above the
  // bottom, so 60 gives 53 and 20 gives 13.
  const Case cases[] = {
      {3, 60, CRect(5, 27, 99, 53)}, {3, 100, CRect(5, 47, 99, 73)}, {3, 20, CRect(5, 6, 99, 21)},
      {2, 60, CRect(5, 6, 99, 53)},  {0, 20, CRect(5, 6, 99, 13)},
  };
  for (const Case& k : cases)
    EXPECT_EQ(Part::GetHourFontBox(CRect(0, 0, 100, k.nHeight), k.nTheme), k.box)
        << k.nTheme << " " << k.nHeight;
}

TEST(CalendarTimeScaleCellPart, TheFittedHourFontHolds88AndTheWidthHasAFloor) {
  CXTPCalendarPaintManager pm;
  auto* pPart = pm.GetDayViewTimeScaleCellPart();
  // The screen's DC, used here to measure text and not to draw.
  CWindowDC dc(nullptr);
  for (int nHeight : {20, 40, 80}) {
    pPart->FitHourFont(&dc, CRect(0, 0, 100, nHeight));
    const CRect box = CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::GetHourFontBox(
        CRect(0, 0, 100, nHeight), 2);
    CFont* pOld = dc.SelectObject(pPart->GetHourFont());
    SIZE sz = {0, 0};
    ::GetTextExtentPoint32W(dc.GetSafeHdc(), L"88", 2, &sz);
    // The font is deselected before the next pass fits another one, because GDI does not delete a
    // font that is still selected into a DC.
    dc.SelectObject(pOld);
    // Font heights come in steps, so the text may exceed the box by 2 pixels or fall short by 4.
    EXPECT_LE(sz.cy, box.Height() + 2) << nHeight;
    EXPECT_GE(sz.cy, box.Height() - 4) << "the height limits a wide box";
  }
  int nWidth = 0;
  // A short hour without minutes at a small font needs less than the floor, so the floor is the
  // result.
  pPart->CalcWidth(&dc, L"1", L"", 10, &nWidth);
  EXPECT_EQ(nWidth, 42) << "at least 42";
  pPart->CalcWidth(&dc, L"12", L"00", 80, &nWidth);
  // The larger font must give the plain sum of both text widths and 17 pixels. Exceeding 42 then
  // shows that this width does not come from the floor.
  EXPECT_EQ(nWidth, pPart->m_nMinutesWidth + 17 + pPart->m_nHourWidth);
  EXPECT_GT(nWidth, 42);
}

TEST_F(DayParts, HourBlocksDrawTheirQuarterLinesAndMinutes) {
  Theme(2);
  auto* pPart = pm()->GetDayViewTimeScaleCellPart();
  // Red does not otherwise occur in the picture, so uniformly red rows can be counted as lines.
  pPart->m_clrCellLine = RGB(200, 0, 0);
  for (int nRows : {2, 4}) {
    for (BOOL bMinutes : {FALSE, TRUE}) {
      x.options()->bDayView_TimeScaleShowMinutes = bMinutes;
      Picture t(80, 80, kWhite);
      pPart->DrawHourBlock(&t.dc, CRect(0, 0, 80, 80), L"9", L"00", nRows, FALSE, FALSE);
      int nLines = 0;
      // Stops before row 79, which holds the bottom line and is checked separately.
      for (int y = 0; y < 79; ++y)
        nLines += t.dib.IsUniform(CRect(60, y, 78, y + 1), RGB(200, 0, 0));
      // Four rows of 20 pixels have lines at 19, 39 and 59, which makes three. Two rows have none,
      // with or without minutes.
      EXPECT_EQ(nLines, nRows > 2 ? nRows - 1 : 0) << nRows;
      if (nRows == 4) {
        EXPECT_TRUE(t.dib.IsUniform(CRect(60, 19, 78, 20), RGB(200, 0, 0)));
        EXPECT_TRUE(t.dib.IsUniform(CRect(60, 59, 78, 60), RGB(200, 0, 0)));
        // The area right of the hour number in the second quarter, between the lines at 19 and 39.
        // It must stay white when the option is off.
        const BOOL bLabel = !t.dib.IsUniform(CRect(pPart->m_nHourWidth + 10, 21, 79, 34), kWhite);
        EXPECT_EQ(bLabel, bMinutes) << "the 15 label";
      }
      EXPECT_TRUE(t.dib.IsUniform(CRect(5, 79, 76, 80), RGB(200, 0, 0))) << "the bottom line";
      EXPECT_TRUE(t.dib.IsUniform(CRect(79, 0, 80, 80), RGB(200, 0, 0))) << "the right line";
    }
  }
}

}  // namespace
