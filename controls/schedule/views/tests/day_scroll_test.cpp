// The day view's scrolling: page steps of one hour of rows, horizontal
// page steps, the correction when the window grows at the range end,
// bringing an appointment on another day into view and the time-bar grab.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DayTesting.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;

namespace {

// These tests host a day view in a real window, feed it scroll and mouse messages or call its
// ensure-visible methods, and read back the result. Vertical scrolling is checked through two
// values that have to agree, the scroll bar position in rows and m_nTopMinute in minutes.
// Horizontal scrolling is checked through the scroll bar position in pixels and the columns'
// m_nPosition. Several tests paint after changing settings or entities and before measuring. Drag
// tests press first, then send moves, because the scrolling hangs on the mouse mode the press
// began.
void Scroll(CWnd& wnd, UINT msg, UINT code, UINT pos = 0) {
  wnd.SendMessage(msg, MAKEWPARAM(code, pos), 0);
}

}  // namespace

TEST(ScheduleDayScroll, PageStepsMoveOneHourOfRows) {
  struct Case {
    // A page is one hour whatever the slot length, so rows is 60 / interval: 15-minute slots give
    // 4 rows.
    int interval, rows;
  } cases[] = {{15, 4}, {30, 2}, {60, 1}};
  for (const Case& c : cases) {
    MouseDay day(300);
    day.view.m_nInterval = c.interval;
    day.Paint();
    ASSERT_TRUE(day.view.GetStyle() & WS_VSCROLL);
    Scroll(day.view, WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(day.view.GetScrollPos(SB_VERT), c.rows) << c.interval;
    EXPECT_EQ(day.view.m_nTopMinute, 60) << c.interval;
    Scroll(day.view, WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(day.view.m_nTopMinute, 60 + c.interval) << c.interval;
    Scroll(day.view, WM_VSCROLL, SB_PAGEUP);
    // With 15-minute slots the top goes 75, 15, 0, so the second page is cut short at the range
    // start. With 60-minute slots it goes 120, 60, 0 and lands there exactly.
    Scroll(day.view, WM_VSCROLL, SB_PAGEUP);
    EXPECT_EQ(day.view.m_nTopMinute, 0) << c.interval;
  }
}

TEST(ScheduleDayScroll, HorizontalPagesWithoutAPositionMoveByTheMinimumSize) {
  HostedDay day(300, 600);
  for (LPCWSTR id : {L"A", L"B", L"C", L"D"}) day.AddEntity(id);
  day.view.m_nEntityMinSize = 100;
  day.Paint();
  ASSERT_TRUE(day.view.GetStyle() & WS_HSCROLL);
  // No position is passed, so the step falls back to m_nEntityMinSize, 100 pixels. The page left
  // below passes 30, which is taken as the distance: 100 - 30 = 70.
  Scroll(day.view, WM_HSCROLL, SB_PAGERIGHT);
  EXPECT_EQ(day.view.GetScrollPos(SB_HORZ), 100);
  Scroll(day.view, WM_HSCROLL, SB_PAGELEFT, 30);
  EXPECT_EQ(day.view.GetScrollPos(SB_HORZ), 70);
  Scroll(day.view, WM_HSCROLL, SB_LEFT);
  EXPECT_EQ(day.view.GetScrollPos(SB_HORZ), 0);
}

// Bringing a column into view scrolls only when some of it lies outside
// the scrollable workspace, and then just far enough; both time bars
// shown, the columns narrower than the workspace.
TEST(ScheduleDayScroll, EnsureEntityVisibleMovesOnlyAColumnNotWhollyShown) {
  for (int start : {0, 20, 80, 150}) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(::testing::Message() << "start " << start << ", column " << i);
      HostedDay day(300, 600);
      for (LPCWSTR id : {L"A", L"B", L"C", L"D"}) day.AddEntity(id);
      day.view.m_nEntityMinSize = 100;
      day.view.m_bLeftTimeBar = 1;
      day.view.m_bRightTimeBar = 1;
      day.Paint();
      ASSERT_TRUE(day.view.GetStyle() & WS_HSCROLL);
      // A start of 0 must skip the message, since a position of 0 would page by the minimum size
      // and scroll to 100.
      if (start) Scroll(day.view, WM_HSCROLL, SB_PAGERIGHT, start);
      day.Paint();
      ASSERT_EQ(day.view.GetScrollPos(SB_HORZ), start);
      CZELScheduleEntity* e = day.entities[i].get();
      CRect Wr;
      day.view.GetScrollableWorkspaceRect(&Wr);
      // A column wider than the workspace could not pass inside(), whatever the scroll position.
      ASSERT_GT(Wr.Width(), e->m_nSize);
      // The lambda reads m_nPosition afresh on each call, so after the second paint it judges the
      // moved column against the workspace measured before.
      auto inside = [&] { return e->m_nPosition >= Wr.left && e->m_nPosition + e->m_nSize <= Wr.right; };
      const bool bWasInside = inside();
      day.view.EnsureEntityVisible(e);
      day.Paint();
      if (bWasInside) {
        EXPECT_EQ(day.view.GetScrollPos(SB_HORZ), start);
      } else {
        EXPECT_TRUE(inside()) << e->m_nPosition << ".." << e->m_nPosition + e->m_nSize << " in "
                              << Wr.left << ".." << Wr.right;
        // Just far enough: one edge meets the workspace's.
        EXPECT_TRUE(e->m_nPosition == Wr.left || e->m_nPosition + e->m_nSize == Wr.right);
      }
    }
  }
}

TEST(ScheduleDayScroll, GrowingAtTheRangeEndShowsNoEmptyRows) {
  MouseDay day(300);
  // Starting from the last possible origin leaves no spare rows below, so a taller window has to
  // pull the origin back.
  Scroll(day.view, WM_VSCROLL, SB_BOTTOM);
  const int bottomTop = day.view.m_nTopMinute;
  ASSERT_GT(bottomTop, 0);
  CRect rc;
  day.view.GetWindowRect(&rc);
  day.view.SetWindowPos(nullptr, 0, 0, rc.Width(), 600, SWP_NOMOVE | SWP_NOZORDER);
  // Counts the whole 16-pixel rows that fit under the top 50 pixels. A client height of 600 would
  // give 550 / 16 = 34 rows, and 34 half hours before 1440 put the top minute at 420 or earlier.
  const int rows = (day.Client().Height() - 50) / 16;
  EXPECT_LT(day.view.m_nTopMinute, bottomTop);
  EXPECT_GE((1440 - day.view.m_nTopMinute) / 30, rows);
  EXPECT_GE(day.view.m_nTopMinute, 0);
}

// Every size change lays the view out again, also when the origin stays:
// autosized columns follow the new width.
TEST(ScheduleDayScroll, AnyResizeSpreadsAutosizedColumnsAnew) {
  MouseDay day(300);
  day.view.m_nAutosize = 1;
  day.Paint();
  // With the origin already at the range start, growing needs no scroll correction, so the new
  // column sizes must come from the resize itself.
  ASSERT_EQ(day.view.m_nTopMinute, day.view.m_nStartMinute);
  const int before = day.a->m_nSize + day.b->m_nSize;
  CRect rc;
  day.view.GetWindowRect(&rc);
  day.view.SetWindowPos(nullptr, 0, 0, rc.Width() + 200, rc.Height(), SWP_NOMOVE | SWP_NOZORDER);
  // No paint comes between the resize and this check, so the layout has to be redone while
  // SetWindowPos runs.
  EXPECT_EQ(day.a->m_nSize + day.b->m_nSize, before + 200) << "the columns share the new pixels";
  // An odd total cannot be halved, so one column may be a pixel larger: 501 splits into 251 and
  // 250.
  EXPECT_LE(std::abs(day.a->m_nSize - day.b->m_nSize), 1);
}

TEST(ScheduleDayScroll, EnsureApptVisibleSwitchesTheDayFirst) {
  MouseDay day(300);
  CZELScheduleAppt* later = day.AddAppt(day.b, At(20, 0, 1), At(21, 0, 1), L"X");
  day.Paint();
  day.view.EnsureApptVisible(later);
  const CZELDataDate next = At(0, 0, 1).GetDate();
  EXPECT_EQ(day.view.GetDate().Compare(&next), 0);
  CRect work, appt;
  day.view.GetScrollableWorkspaceRect(&work);
  day.view.GetApptRect(&appt, later, nullptr, FALSE);
  EXPECT_GE(appt.top, work.top);
  EXPECT_LE(appt.bottom, work.bottom);
  // At 30 minutes a row, the origin and the scroll bar must still match after a scroll that no
  // scroll message caused.
  EXPECT_EQ(day.view.m_nTopMinute, 30 * day.view.GetScrollPos(SB_VERT));

  // Back up to one above the top.
  CZELScheduleAppt* early = day.AddAppt(day.a, At(1, 0, 1), At(2, 0, 1), L"E");
  // The view already shows the right day here, so this call scrolls without a date change. The
  // workspace rectangle measured earlier is used again.
  day.view.EnsureApptVisible(early);
  day.view.GetApptRect(&appt, early, nullptr, FALSE);
  EXPECT_GE(appt.top, work.top);
}

TEST(ScheduleDayScroll, GrabbingTheTimeBarMovesByWholeIntervals) {
  MouseDay day(300);
  Scroll(day.view, WM_VSCROLL, SB_PAGEDOWN);
  Scroll(day.view, WM_VSCROLL, SB_PAGEDOWN);
  ASSERT_EQ(day.view.m_nTopMinute, 120);
  day.Press(20, 150);
  EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseTimeBarScroll);
  day.Move(20, 150 + 2 * 16);  // down shows earlier times
  // Two rows down from the press take two half hours off the top: 120 - 60 = 60.
  EXPECT_EQ(day.view.m_nTopMinute, 60);
  EXPECT_EQ(day.view.GetScrollPos(SB_VERT), 2);
  day.Move(20, 150 + 10 * 16);  // before the range start: unchanged
  // Ten rows down would ask for 120 - 300 = -180. Such a move is ignored, not cut to 0, so the
  // last valid origin stays.
  EXPECT_EQ(day.view.m_nTopMinute, 60);
  day.Move(20, 150 - 16);
  // The distance counts from the press at y 150, not from the ignored move: one row up gives 120 +
  // 30 = 150.
  EXPECT_EQ(day.view.m_nTopMinute, 150);
  day.Release(20, 134);
  EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseIdle);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(ScheduleDayScroll, DraggingAtTheBottomEdgeScrollsOneRow) {
  MouseDay day(300);
  day.AddAppt(day.a, At(2, 0), At(3, 0), L"X");
  day.Paint();
  const int y = MouseDay::Y(2, 0) + 16;
  day.Press(100, y);
  day.Move(100, y + 10);
  day.Move(100, day.Client().bottom - 10);
  EXPECT_EQ(day.view.m_nTopMinute, 30);
  // The same point is sent twice on purpose: each move message near the edge scrolls a row, even
  // if the pointer has not changed place.
  day.Move(100, day.Client().bottom - 10);
  EXPECT_EQ(day.view.m_nTopMinute, 60);
}

// Drawing a new appointment within 32 pixels of a side of the columns
// scrolls ten pixels that way on each move, never past either end.
TEST(ScheduleDayScroll, DraggingAtASideEdgeScrollsTenPixels) {
  MouseDay day(600);
  // The view starts with the columns a and b. Two more make the content wider than the workspace,
  // which the scroll bar check confirms.
  day.AddEntity(L"C");
  day.AddEntity(L"D");
  day.Paint();
  ASSERT_TRUE(day.view.GetStyle() & WS_HSCROLL);
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  ASSERT_TRUE(day.view.GetScrollInfo(SB_HORZ, &si));
  // The highest position a Win32 scroll bar reaches is nMax - nPage + 1; a maximum of 399 with a
  // page of 300 would give 100.
  const int limit = si.nMax - static_cast<int>(si.nPage) + 1;
  // The steps below reach 20, so a smaller limit would stop them early and hide the ten-pixel
  // step.
  ASSERT_GT(limit, 20);
  const int y = MouseDay::Y(8, 0);
  // Both edge points lie 20 pixels inside the time bars, well within the 32-pixel zone.
  const int right = day.Client().right - day.view.RightBarWidth() - 20;
  const int left = day.view.LeftBarWidth() + 20;
  const int middle = day.Client().CenterPoint().x;
  day.Press(100, y);
  day.Move(100, y + 20);
  ASSERT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseNewApptDrag);
  const struct {
    int x;
    int pos;
  } steps[] = {{right, 10}, {right, 20}, {middle, 20}, {left, 10}, {left, 0}, {left, 0}};
  for (const auto& s : steps) {
    day.Move(s.x, y + 20);
    EXPECT_EQ(day.view.GetScrollPos(SB_HORZ), s.pos) << s.x;
  }
  // Starting from 0, three moves more than limit / 10 are sure to overrun the end. With a limit of
  // 25, five moves ask for 50 and must stop at 25.
  for (int i = 0; i < limit / 10 + 3; ++i) day.Move(right, y + 20);
  EXPECT_EQ(day.view.GetScrollPos(SB_HORZ), limit);
  day.Release(right, y + 20);
}
