// The day view's mouse in a real window: presses and sweeps over cells,
// the all-day band and the time scale, the automatic scrolling near the
// edges stepped by its timer, and the redirect of joined bars in a work
// week.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/KeyInput.h"

using namespace calendar_testing;

namespace {

// Dates in March 2026, where the 16th is a Monday. Without an hour the result is midnight, which
// also serves as the exclusive end of an all-day block: March(19) ends a block whose last day is
// the 18th.
COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// Overrides nothing, so the mouse handling under test is the day view's own. The using lines only
// make inherited members public; m_LayoutX is needed so that a test can set the number of visible
// all-day rows by hand.
class MouseView : public CXTPCalendarDayView {
 public:
  using CXTPCalendarDayView::CXTPCalendarDayView;
  using CXTPCalendarDayView::m_LayoutX;
  using CXTPCalendarView::m_bSelectionAllDay;
  using CXTPCalendarView::m_dtSelectionBegin;
  using CXTPCalendarView::m_dtSelectionEnd;
};

// Three days from 16 March in a 600 x 400 window, 30-minute cells.
struct MouseFixture {
  // SetActiveView has to come before InternalRelease, which gives up the reference from new. After
  // that, view is a plain pointer, good only while the calendar keeps the view.
  MouseFixture() : f(CSize(600, 400)) {
    view = new MouseView(&f.calendar());
    f.calendar().SetActiveView(view);
    view->InternalRelease();
    hWnd = f.calendar().GetSafeHwnd();
    view->ShowDays(March(16), March(18));
    Refresh();
  }
  // Tests that store events call this before they read view events or rectangles. The days are
  // filled first, then laid out, and the scroll bar is adjusted last, to the finished layout.
  void Refresh() {
    f.calendar().Populate();
    f.calendar().AdjustLayout();
    f.calendar().AdjustScrollBar(-1);
  }
  // SendMessage returns only after the window procedure has handled the message, so a test can
  // check the view on the very next line. The point is in client coordinates.
  void Send(UINT nMsg, WPARAM wParam, CPoint pt) {
    ::SendMessageW(hWnd, nMsg, wParam, MAKELPARAM(pt.x, pt.y));
  }
  // The middle of the main time scale's row that starts at the time.
  CPoint OnScale(int nHour, int nMinute = 0) const {
    // The row is counted from the current top row and is not clamped, so a test scrolls the time
    // into view first. With top row 14 (07:00) and rows of 18 pixels, 10:00 is row 20 and lies 6 *
    // 18 + 9 = 117 pixels below the top of the labels.
    CXTPCalendarDayViewTimeScale* pScale = view->GetTimeScale(1);
    const CRect rc = pScale->GetLabelsRect();
    const int nRow = view->GetRowOfTime(COleDateTime(1899, 12, 30, nHour, nMinute, 0));
    const int h = view->GetRowHeight();
    return CPoint(rc.CenterPoint().x, rc.top + (nRow - view->GetTopRow()) * h + h / 2);
  }
  COleDateTime Begin() const {
    COleDateTime dt;
    view->GetSelection(&dt);
    return dt;
  }
  // Asks for the end alone; GetSelection takes a null pointer for the begin.
  COleDateTime End() const {
    COleDateTime dt;
    view->GetSelection(nullptr, &dt);
    return dt;
  }
  CalendarFixture f;
  MouseView* view;
  HWND hWnd;
};

TEST(DayViewMouse, APressOnTheScaleSelectsThatCellOfTheSelectedDay) {
  MouseFixture x;
  x.view->SetTopRow(14);
  x.f.calendar().AdjustLayout();
  // The time scale belongs to no day, so the press has to take its day from the selection.
  // Selecting on the 17th, the middle day, tells that apart from falling back to the first day
  // shown.
  x.view->SetSelection(March(17, 13), March(17, 13, 30), FALSE, 0);
  // Attached after SetSelection, so the count below covers the press and the release alone.
  ConnectionRecorder sel(x.f.calendar().GetConnection(), {XTP_NC_CALENDAR_SELECTION_CHANGED});
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, x.OnScale(10));
  x.Send(WM_LBUTTONUP, 0, x.OnScale(10));
  EXPECT_EQ(x.Begin(), March(17, 10));
  EXPECT_EQ(x.End(), March(17, 10, 30));
  EXPECT_EQ(sel.Count(XTP_NC_CALENDAR_SELECTION_CHANGED), 1);
  // Shift extends from the fixed edge.
  zel::testing::SetModifierKeys(true, false);
  // Shift is given both as key state and as a flag in the message. The fixed edge is 10:00, and
  // the pressed 11:00 cell is included whole, hence the end at 11:30.
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, x.OnScale(11));
  zel::testing::SetModifierKeys(false, false);
  x.Send(WM_LBUTTONUP, 0, x.OnScale(11));
  EXPECT_EQ(x.Begin(), March(17, 10));
  EXPECT_EQ(x.End(), March(17, 11, 30));
}

TEST(DayViewMouse, APressOnTheScalesLastRowEndsAtTheNextMidnight) {
  MouseFixture x;
  // Row 47 is the last of the 48 half hours, 23:30 to 24:00. Its end carries into the next date,
  // which a bare time of day cannot express.
  x.view->SetTopRow(47);
  x.f.calendar().AdjustLayout();
  x.view->SetSelection(March(17, 13), March(17, 13, 30), FALSE, 0);
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, x.OnScale(23, 30));
  x.Send(WM_LBUTTONUP, 0, x.OnScale(23, 30));
  // Times built by adding cells are compared with a tolerance: 1e-7 of a day is about 9
  // milliseconds.
  EXPECT_NEAR(x.Begin().m_dt, March(17, 23, 30).m_dt, 1e-7);
  EXPECT_NEAR(x.End().m_dt, March(18).m_dt, 1e-7) << "not back at the same day's midnight";
}

TEST(DayViewMouse, TheRowTimerStopsWhenTheButtonGoesUpInTheZone) {
  MouseFixture x;
  // Ten rows are left above the top one, so the timer cannot have stopped merely because the first
  // row was reached.
  x.view->SetTopRow(10);
  x.f.calendar().AdjustLayout();
  x.f.calendar().AdjustScrollBar(-1);
  const int nBand = x.view->GetAllDayEventsRectangle().bottom;
  const int cx = x.view->GetViewDay_(1)->GetDayRect().CenterPoint().x;
  // The press lies well below the band and the move ends 10 pixels under it: an upward drag into
  // the scrolling zone, which starts the timer.
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(cx, nBand + 100));
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(cx, nBand + 10));
  ASSERT_NE(x.view->GetVertAutoScrollTimerID(), 0u);
  x.Send(WM_LBUTTONUP, 0, CPoint(cx, nBand + 10));
  EXPECT_EQ(x.view->GetVertAutoScrollTimerID(), 0u) << "its ticks would follow nothing";
}

TEST(DayViewMouse, ASweepUpwardsKeepsTheCellWhereItBegan) {
  MouseFixture x;
  x.view->SetTopRow(14);
  x.f.calendar().AdjustLayout();
  x.view->SetSelection(March(16, 13), March(16, 13, 30), FALSE, 0);
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, x.OnScale(10));
  // Attached after the press, because the press itself selects the 10:00 cell and would be counted
  // too.
  ConnectionRecorder sel(x.f.calendar().GetConnection(), {XTP_NC_CALENDAR_SELECTION_CHANGED});
  // One pixel lower is still the same row, and a move within the cell already selected must not
  // announce a change.
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, x.OnScale(10) + CPoint(0, 1));
  EXPECT_EQ(sel.Count(XTP_NC_CALENDAR_SELECTION_CHANGED), 0) << "still the pressed cell";
  // Sweeping above the pressed cell moves the begin to 09:00, while the end stays at 10:30, the
  // lower edge of the pressed cell. The anchor remains 10:00, the start of that cell.
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, x.OnScale(9));
  EXPECT_EQ(sel.Count(XTP_NC_CALENDAR_SELECTION_CHANGED), 1);
  x.Send(WM_LBUTTONUP, 0, x.OnScale(9));
  EXPECT_EQ(x.Begin(), March(16, 9));
  EXPECT_EQ(x.End(), March(16, 10, 30));
  EXPECT_EQ(x.view->GetSelectionAnchor(), March(16, 10)) << "the press set the anchor";
  // Down again past the anchor: the block runs from it to the cell under
  // the mouse.
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, x.OnScale(10));
  // The new press drops the block from 09:00 and starts again at 10:00. The 11:30 cell counts
  // whole, so the end is 12:00.
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, x.OnScale(11, 30));
  x.Send(WM_LBUTTONUP, 0, x.OnScale(11, 30));
  EXPECT_EQ(x.Begin(), March(16, 10));
  EXPECT_EQ(x.End(), March(16, 12));
}

TEST(DayViewMouse, PressesAndSweepsOverCellsAndTheAllDayBand) {
  struct Spot {
    int nDay;  // 16 to 18
    int nHour, nMinute;
    bool bBand;
  };
  // One mouse path and the selection it must leave. Ends are exclusive: a click on the band of the
  // 18th gives the 18th to the 19th, and a sweep down to the 11:00 cell ends at 11:30.
  struct Case {
    const char* name;
    std::vector<Spot> path;  // pressed on the first, released on the last
    COleDateTime dtBegin, dtEnd;
    BOOL bAllDay;
  } cases[] = {
      {"a click on a cell", {{17, 11, 0, false}}, March(17, 11), March(17, 11, 30), FALSE},
      {"a click on the all-day band", {{18, 0, 0, true}}, March(18), March(19), TRUE},
      {"up from 10:00 to the 09:00 cell",
       {{16, 10, 0, false}, {16, 9, 0, false}},
       March(16, 9),
       March(16, 10, 30),
       FALSE},
      {"down from 10:00 to the 11:00 cell",
       {{16, 10, 0, false}, {16, 11, 0, false}},
       March(16, 10),
       March(16, 11, 30),
       FALSE},
      {"across the band's days", {{16, 0, 0, true}, {18, 0, 0, true}}, March(16), March(19), TRUE},
      {"from the band into the cells the begin goes back to the anchor",
       {{16, 10, 0, false}, {16, 0, 0, true}, {16, 11, 0, false}},
       March(16, 10),
       March(16, 11, 30),
       FALSE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A new fixture for each case, so that no selection, anchor or scroll position carries over
    // from the path before.
    MouseFixture x;
    x.view->SetTopRow(14);
    x.f.calendar().AdjustLayout();
    // Turns a spot into a client point. The day gives the x, with the 16th as index 0; the y is
    // the middle of the band, or the middle of the row counted from the top row, as on the time
    // scale.
    auto at = [&](const Spot& s) {
      const CRect rcDay = x.view->GetViewDay_(s.nDay - 16)->GetDayRect();
      const CRect rcBand = x.view->GetAllDayEventsRectangle();
      if (s.bBand) return CPoint(rcDay.CenterPoint().x, rcBand.CenterPoint().y);
      const int nRow = x.view->GetRowOfTime(COleDateTime(1899, 12, 30, s.nHour, s.nMinute, 0));
      const int h = x.view->GetRowHeight();
      return CPoint(rcDay.CenterPoint().x,
                    rcBand.bottom + (nRow - x.view->GetTopRow()) * h + h / 2);
    };
    x.Send(WM_LBUTTONDOWN, MK_LBUTTON, at(k.path.front()));
    // The first spot is sent as a move as well, so even a plain click includes a move at the
    // pressed point, which must change nothing.
    for (const Spot& s : k.path) x.Send(WM_MOUSEMOVE, MK_LBUTTON, at(s));
    x.Send(WM_LBUTTONUP, 0, at(k.path.back()));
    COleDateTime dtBegin, dtEnd;
    BOOL bAllDay = FALSE;
    ASSERT_TRUE(x.view->GetSelection(&dtBegin, &dtEnd, &bAllDay));
    // A cell's end is a sum of cells: equal to well under a second.
    EXPECT_NEAR(dtBegin.m_dt, k.dtBegin.m_dt, 1e-7);
    EXPECT_NEAR(dtEnd.m_dt, k.dtEnd.m_dt, 1e-7);
    EXPECT_EQ(bAllDay, k.bAllDay);
  }
}

TEST(DayViewMouse, HeldBelowTheAllDayBandTheRowsScrollUpUntilTheFirstThenTheTimerStops) {
  MouseFixture x;
  x.view->SetTopRow(3);
  x.f.calendar().AdjustLayout();
  x.f.calendar().AdjustScrollBar(-1);
  ASSERT_EQ(x.view->GetTopRow(), 3);
  const int nBand = x.view->GetAllDayEventsRectangle().bottom;
  const CRect rcDay = x.view->GetViewDay_(1)->GetDayRect();
  const CPoint ptPress(rcDay.CenterPoint().x, nBand + 100);
  const CPoint ptHeld(rcDay.CenterPoint().x, nBand + 10);
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, ptPress);
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, ptHeld);
  EXPECT_EQ(x.view->GetTopRow(), 2) << "the first step comes with the move";
  const UINT_PTR uTimer = x.view->GetVertAutoScrollTimerID();
  ASSERT_NE(uTimer, 0u);
  int nTicks = 0;
  // The ticks are sent by hand with the view's own timer ID, so the test does not wait for real
  // time. The limit of 10 makes a timer that never stops fail the count below instead of hanging
  // the test.
  while (x.view->GetVertAutoScrollTimerID() != 0 && nTicks < 10) {
    ::SendMessageW(x.hWnd, WM_TIMER, uTimer, 0);
    ++nTicks;
  }
  EXPECT_EQ(x.view->GetTopRow(), 0);
  EXPECT_EQ(nTicks, 3) << "two more rows, then a tick that finds the first row";
  // The scroll bar has to follow the rows that the timer moved.
  EXPECT_EQ(::GetScrollPos(x.hWnd, SB_VERT), 0);
  x.Send(WM_LBUTTONUP, 0, ptHeld);
}

TEST(DayViewMouse, TheZonesNeedAMoveOfMoreThanTwoPixelsTowardsThem) {
  MouseFixture x;
  x.view->SetTopRow(3);
  x.f.calendar().AdjustLayout();
  x.f.calendar().AdjustScrollBar(-1);
  const int nBand = x.view->GetAllDayEventsRectangle().bottom;
  CRect rcWindow;
  ::GetWindowRect(x.hWnd, &rcWindow);
  const int H = rcWindow.Height();
  const int cx = x.view->GetViewDay_(1)->GetDayRect().CenterPoint().x;
  struct Case {
    const char* name;
    CPoint ptPress, pt;
    // 0 is the zone below the all-day band, 1 the one near the bottom, and 2 means no zone. The
    // first two rows end on the same point and differ only in the press: 13 to 10 is three pixels
    // and counts, 12 to 10 is two and does not.
    int nZone;
  } cases[] = {
      {"up into the band", {cx, nBand + 13}, {cx, nBand + 10}, 0},
      {"only two pixels up", {cx, nBand + 12}, {cx, nBand + 10}, 2},
      {"above the band's edge", {cx, nBand + 100}, {cx, nBand - 1}, 2},
      {"more than 20 pixels below it", {cx, nBand + 100}, {cx, nBand + 21}, 2},
      {"down near the bottom", {cx, H - 60}, {cx, H - 10}, 1},
      {"over the time scale", {cx, nBand + 100}, {5, nBand + 10}, 2},
      {"one resource: no sideways zone",
       {cx, nBand + 100},
       {x.view->GetTimeScaleWidth() + 5, nBand + 100},
       2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The zone depends on where the button went down, so each case makes a real press. The second
    // point is only asked about and never sent as a move, so the cases do not scroll the rows for
    // one another.
    x.Send(WM_LBUTTONDOWN, MK_LBUTTON, k.ptPress);
    EXPECT_EQ(x.view->GetAutoScrollZone(k.pt), k.nZone);
    x.Send(WM_LBUTTONUP, 0, k.ptPress);
  }
}

// A theme with the all-day area buttons and a previous/next-event button
// in the window's top-left corner.
class ButtonsTheme : public CountingPainter {
 public:
  BOOL HasDayViewAllDayButtons() const override { return TRUE; }
  // Every pixel of an arrow's rectangle counts.
  BOOL HitTestExpandArrow(const CPoint& pt, const CRect& rc, BOOL) override {
    return rc.PtInRect(pt);
  }
  int HitTestPrevNextEventButtons(CPoint pt) override {
    // Zero means no button was hit. Any other value must come out of the view's HitTest unchanged
    // as the hit code.
    return pt.x < 10 && pt.y < 10 ? 0x40010000 : 0;
  }
};

TEST(DayViewMouse, TheThemesButtonsAnswerBeforeTheDays) {
  MouseFixture x;
  for (LPCWSTR pcsz : {L"a", L"b", L"c"})
    StoreEvent(x.f.calendar().GetDataProvider(), March(16), March(17), pcsz, TRUE);
  x.Refresh();
  auto* pTheme = new ButtonsTheme();
  x.f.calendar().SetTheme(pTheme);
  x.f.calendar().AdjustLayout();
  // Set after the layout, with no further layout before the hit tests. With fewer rows shown than
  // bars, the area has something to scroll and its buttons count.
  x.view->m_LayoutX.m_nVisibleAllDayCount = 2;  // three bars, two rows shown
  const CRect r = x.view->GetViewDay(0)->GetViewGroup(0)->GetAllDayEventsRect();
  struct Case {
    const char* name;
    CPoint pt;
    UINT uCode;
  } cases[] = {
      {"the lower button", {r.right - 20, r.bottom - 6}, 0x40000},
      {"the upper button", {r.right - 20, r.top + 5}, 0x30000},
      {"a previous/next-event button", {5, 5}, 0x40010000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    XTP_CALENDAR_HITTESTINFO hit;
    ASSERT_TRUE(x.view->HitTest(k.pt, &hit));
    EXPECT_EQ(hit.uHitCode, k.uCode);
    EXPECT_EQ(hit.nDay, -1) << "nothing but the code";
    EXPECT_EQ(hit.ptHit, k.pt) << "and the point";
  }
  XTP_CALENDAR_HITTESTINFO hit;
  // The same height as the lower button but at the left end of the area, so only the button's own
  // rectangle is taken from the day.
  ASSERT_TRUE(x.view->HitTest(CPoint(r.left + 20, r.bottom - 6), &hit));
  EXPECT_EQ(hit.nDay, 0) << "elsewhere the day answers";
  // Three bars in three rows: the theme still offers buttons, but the point that hit the lower one
  // must no longer do so.
  x.view->m_LayoutX.m_nVisibleAllDayCount = 3;
  ASSERT_TRUE(x.view->HitTest(CPoint(r.right - 20, r.bottom - 6), &hit));
  EXPECT_NE(hit.uHitCode, 0x40000u) << "all rows shown: no buttons";
  x.f.calendar().SetTheme(nullptr);
}

TEST(DayViewMouse, AJoinedBarIsHitOnItsFirstDayInAWorkWeekOnly) {
  for (BOOL bWorkWeek : {TRUE, FALSE}) {
    SCOPED_TRACE(bWorkWeek ? "work week" : "day view of three days");
    MouseFixture x;
    // Otherwise the fixture's three days stay, which gives the same dates under the other view
    // type.
    if (bWorkWeek) x.view->ShowWorkingDays(March(16));
    StoreEvent(x.f.calendar().GetDataProvider(), March(16), March(19), L"trip", TRUE);
    x.Refresh();
    ASSERT_EQ(x.view->GetViewType(), bWorkWeek ? xtpCalendarWorkWeekView : xtpCalendarDayView);
    CXTPCalendarViewGroup* pSecond = x.view->GetViewDay(1)->GetViewGroup_(0);
    ASSERT_EQ(pSecond->GetViewEventsCount(), 1);
    // The middle of the second day's column at the height of its bar. The event covers the 16th to
    // the 18th, so this point is on the bar but not on its first day.
    const CPoint pt(pSecond->GetRect().CenterPoint().x,
                    pSecond->GetViewEvent_(0)->GetEventRect().CenterPoint().y);
    XTP_CALENDAR_HITTESTINFO hit;
    ASSERT_TRUE(x.view->HitTest(pt, &hit));
    // In a work week the hit is moved to day 0, where the joined bar begins; in the plain day view
    // it stays on day 1. The mask check then shows that both still report the event.
    EXPECT_EQ(hit.nDay, bWorkWeek ? 0 : 1);
    EXPECT_NE(hit.uHitCode & xtpCalendarHitTestEventAreaMask, 0u);
  }
}

// A theme whose previous/next-event button lies where it is put.
class PlacedButtonTheme : public ButtonsTheme {
 public:
  int HitTestPrevNextEventButtons(CPoint pt) override {
    return m_rcButton.PtInRect(pt) ? 0x40020000 : 0;
  }
  CRect m_rcButton;
};

TEST(DayViewMouse, ThePrevNextButtonsAnswerBeforeAJoinedBarIsRedirected) {
  MouseFixture x;
  x.view->ShowWorkingDays(March(16));
  StoreEvent(x.f.calendar().GetDataProvider(), March(16), March(19), L"trip", TRUE);
  x.Refresh();
  auto* pTheme = new PlacedButtonTheme();
  x.f.calendar().SetTheme(pTheme);
  x.f.calendar().AdjustLayout();
  ASSERT_EQ(x.view->GetViewType(), xtpCalendarWorkWeekView);
  CXTPCalendarViewGroup* pSecond = x.view->GetViewDay(1)->GetViewGroup_(0);
  ASSERT_EQ(pSecond->GetViewEventsCount(), 1);
  const CPoint pt(pSecond->GetRect().CenterPoint().x,
                  pSecond->GetViewEvent_(0)->GetEventRect().CenterPoint().y);
  // The button can be placed only now, since its position comes from the laid-out bar. Without it
  // this same point would be redirected to day 0, as the test of the joined bar shows.
  pTheme->m_rcButton = CRect(pt.x - 4, pt.y - 4, pt.x + 4, pt.y + 4);
  XTP_CALENDAR_HITTESTINFO hit;
  ASSERT_TRUE(x.view->HitTest(pt, &hit));
  EXPECT_EQ(hit.uHitCode, 0x40020000u) << "the button over the bar, not the bar's first day";
  EXPECT_EQ(hit.nDay, -1);
  EXPECT_EQ(hit.ptHit, pt);
  x.f.calendar().SetTheme(nullptr);
}

}  // namespace
