// The horizontal views' layout and range: row heights and scroll ranges,
// repainting after a refresh, the range of days, selection, bringing rows
// and appointments into view, the host's time mapping, the invalidation
// helpers and forgetting removed items.
#include <gtest/gtest.h>

#include "HorzTesting.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleNotify.h"

#include <climits>
#include <limits>

using namespace zel::horz_testing;

namespace {

// The box of the window's update region; empty when nothing waits.
CRect UpdateBox(CWnd& wnd) {
  CRect rc(0, 0, 0, 0);
  ::GetUpdateRect(wnd.GetSafeHwnd(), &rc, FALSE);
  return rc;
}

void Validate(CWnd& wnd) {
  wnd.UpdateWindow();
  ::ValidateRect(wnd.GetSafeHwnd(), nullptr);
}

}  // namespace

TEST(ScheduleHorzLayout, AutosizeSharesTheHeightAndGivesTheSparePixelsFirst) {
  // Three rows share 400 pixels only where the smallest row height allows
  // it; ten rows of the default smallest height need a scroll bar.
  struct Case {
    int rows, minSize;
    std::vector<int> heights;
    bool vertBar;
    int vmax;
  } cases[] = {
      {3, 100, {134, 133, 133}, false, 0},
      {3, 175, {175, 175, 175}, true, 524},
      {10, 175, {175, 175, 175, 175, 175, 175, 175, 175, 175, 175}, true, 1749},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows * 1000 + c.minSize);
    HostedDayHorz day(1000, 400);
    day.view.m_bLeftTimeBar = 0;
    day.view.m_nEntityMinSize = c.minSize;
    auto rows = day.AddEntities(c.rows, 16);
    CZELScheduleEntity* hidden = day.AddEntity(L"hidden", 16);
    hidden->m_bChecked = false;
    day.view.Refresh();
    std::vector<int> heights;
    for (auto* row : rows) heights.push_back(row->m_nSize);
    EXPECT_EQ(heights, c.heights);
    EXPECT_EQ(hidden->m_nSize, 16);
    EXPECT_EQ(day.view.m_nRowHeight, c.heights.back());
    EXPECT_EQ(day.view.m_nRowsHeight, c.heights.front() + (c.rows - 1) * c.heights.back());
    EXPECT_EQ((day.view.GetStyle() & WS_VSCROLL) != 0, c.vertBar);
    if (c.vertBar) {
      const SCROLLINFO si = day.Scroll(SB_VERT);
      EXPECT_EQ(si.nMin, 0);
      EXPECT_EQ(si.nMax, c.vmax);
      EXPECT_EQ(static_cast<int>(si.nPage), day.Client().Height());
    }
  }
}

TEST(ScheduleHorzLayout, RowsKeepTheirHeightsWithoutAutosize) {
  HostedDayHorz day(1000, 300);
  day.view.m_nAutosize = 0;
  auto rows = day.AddEntities(3, 100);
  day.view.Refresh();
  for (auto* row : rows) EXPECT_EQ(row->m_nSize, 100);
  // 50 of the bar and 300 of rows: the bar's range reaches the last row.
  ASSERT_TRUE(day.view.GetStyle() & WS_VSCROLL);
  EXPECT_EQ(day.Scroll(SB_VERT).nMax, 349);
  day.view.m_bLeftTimeBar = 0;
  day.view.Refresh();
  EXPECT_FALSE(day.view.GetStyle() & WS_VSCROLL);
}

TEST(ScheduleHorzLayout, TheTimeAxisNeedsItsRangeAndOneHour) {
  // Single-day: 8..18 at 30 minutes is 20 slots and 2 more, 352 + 100
  // pixels; the range counts slots from midnight.
  HostedDayHorz day(451, 400);
  day.AddEntity(L"A");
  day.view.SetTimeRange(8, 18, 1);
  ASSERT_TRUE(day.view.GetStyle() & WS_HSCROLL);
  SCROLLINFO si = day.Scroll(SB_HORZ);
  EXPECT_EQ(si.nMin, 16);
  EXPECT_EQ(si.nMax, 37);
  EXPECT_EQ(static_cast<int>(si.nPage), (451 - 100) / 16);
  HostedDayHorz wide(452, 400);
  wide.AddEntity(L"A");
  wide.view.SetTimeRange(8, 18, 1);
  EXPECT_FALSE(wide.view.GetStyle() & WS_HSCROLL);

  // Multi-day: 11 days of 48 slots.
  HostedMultiHorz multi(800, 400);
  multi.AddEntity(L"A");
  multi.view.Refresh();
  si = multi.Scroll(SB_HORZ);
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, 528);
  EXPECT_EQ(static_cast<int>(si.nPage), (multi.Client().Width() - 100) / 16);
}

TEST(ScheduleHorzLayout, TheSingleDayViewRepaintsAtOnceTheMultiDayViewLater) {
  HostedDayHorz day(600, 300);
  day.AddEntity(L"A");
  Validate(day.view);
  day.view.Refresh();
  EXPECT_TRUE(UpdateBox(day.view).IsRectEmpty());

  HostedMultiHorz multi(600, 300);
  multi.AddEntity(L"A");
  Validate(multi.view);
  multi.view.Refresh();
  EXPECT_EQ(UpdateBox(multi.view), multi.Client());

  // Nothing at all while Redraw is off.
  Validate(multi.view);
  multi.view.m_bRedraw = 0;
  multi.view.Refresh();
  EXPECT_TRUE(UpdateBox(multi.view).IsRectEmpty());
}

TEST(ScheduleHorzLayout, SetDateGivesTheSameElevenDaysEveryTime) {
  HostedMultiHorz multi(800, 300);
  CZELScheduleMultiHorz& v = multi.view;
  multi.AddEntity(L"A");
  const CZELDataDate date = At(0, 0).GetDate();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    v.SetDate(date, TRUE);
    EXPECT_EQ(v.GetDate().GetDays(), date.GetDays());
    EXPECT_EQ(Label(v.GetRangeStart()), L"-5 00:00");
    EXPECT_EQ(Label(v.GetRangeEnd()), L"5 23:59");
    EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 240);
  }
  // A new TimeRange keeps the days and takes the new hours.
  v.SetTimeRange(8, 18, 1);
  EXPECT_EQ(Label(v.GetRangeStart()), L"-5 08:00");
  EXPECT_EQ(Label(v.GetRangeEnd()), L"5 18:00");
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 100);  // 20 slots a day, 5 days
  // The interval changed: back to the view date's day, whatever a scroll
  // keeps.
  v.SetScrollPos(SB_HORZ, 7);
  v.m_bKeepScrollPos = 1;
  v.ScrollToCurrentDay();
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 100);
  v.m_bKeepScrollPos = 0;
}

TEST(ScheduleHorzLayout, SelectionSkipsAppointmentsNotShown) {
  HostedDayHorz day(1000, 400);
  HostedMultiHorz multi(1000, 400);
  CZELScheduleEntity* a = day.AddEntity(L"A");
  CZELScheduleEntity* b = multi.AddEntity(L"B");
  CZELScheduleAppt* today = day.AddAppt(a, At(9, 0), At(10, 0), L"T");
  CZELScheduleAppt* later = day.AddAppt(a, At(9, 0, 3), At(10, 0, 3), L"L");
  CZELScheduleAppt* farAway = multi.AddAppt(b, At(9, 0, 8), At(10, 0, 8), L"F");
  CZELScheduleAppt* inRange = multi.AddAppt(b, At(9, 0, 3), At(10, 0, 3), L"R");
  day.view.SetDate(At(0, 0).GetDate(), TRUE);
  multi.view.SetDate(At(0, 0).GetDate(), TRUE);

  day.view.SelectAppt(today, TRUE);
  EXPECT_EQ(day.view.GetSelectedAppt(), today);
  day.view.SelectAppt(later, TRUE);  // another day: nothing changes
  EXPECT_EQ(day.view.GetSelectedAppt(), today);
  multi.view.SelectAppt(inRange, FALSE);
  EXPECT_EQ(multi.view.GetSelectedAppt(), inRange);
  multi.view.SelectAppt(farAway, FALSE);
  EXPECT_EQ(multi.view.GetSelectedAppt(), inRange);
  // Only the first selection told the control.
  ASSERT_EQ(day.parent.received.size(), 1u);
  EXPECT_EQ(day.parent.received[0].code, UINT(SCHN_APPTSELECTED));
  EXPECT_TRUE(multi.parent.received.empty());

  // A selection forgets the dragged appointment unless it is moving.
  multi.view.m_pDragAppt = inRange;
  multi.view.m_nDragState = CZELScheduleHorz::DragApptMove;
  multi.view.SelectAppt(nullptr, FALSE);
  EXPECT_EQ(multi.view.m_pDragAppt, inRange);
  EXPECT_EQ(multi.view.GetSelectedAppt(), nullptr);
  multi.view.m_nDragState = 0;
  multi.view.SelectAppt(nullptr, FALSE);
  EXPECT_EQ(multi.view.m_pDragAppt, nullptr);
}

TEST(ScheduleHorzLayout, EnsureEntityVisibleKeepsAMarginForAShownBar) {
  struct Case {
    int bottomAboveArea;
    int newPos;
  } cases[] = {{30, 70}, {60, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottomAboveArea);
    HostedDayHorz day(1000, 300);
    CZELScheduleDayHorz& v = day.view;
    v.m_bLeftTimeBar = 0;
    v.m_bRightTimeBar = 1;
    v.m_nAutosize = 0;
    auto rows = day.AddEntities(6, 100);
    v.Refresh();
    v.SetScrollPos(SB_VERT, 100);
    CRect area;
    v.GetScrollAreaRect(&area);
    ASSERT_EQ(area.bottom, 250);
    // The row as the last paint left it.
    rows[2]->m_nPosition = area.bottom - c.bottomAboveArea - 100;
    v.EnsureEntityVisible(rows[2]);
    EXPECT_EQ(v.GetScrollPos(SB_VERT), c.newPos);
  }
  // A row under the area's top moves until its top meets it.
  HostedDayHorz day(1000, 300);
  day.view.m_nAutosize = 0;
  auto rows = day.AddEntities(6, 100);
  day.view.Refresh();
  day.view.SetScrollPos(SB_VERT, 200);
  rows[1]->m_nPosition = 70;  // inside the top bar's margin (50 .. 100)
  day.view.EnsureEntityVisible(rows[1]);
  EXPECT_EQ(day.view.GetScrollPos(SB_VERT), 220);
}

TEST(ScheduleHorzLayout, EnsureApptVisibleGoesToItsDayAndScrollsToIt) {
  HostedDayHorz day(500, 400);
  CZELScheduleEntity* a = day.AddEntity(L"A");
  CZELScheduleAppt* pAppt = day.AddAppt(a, At(20, 0, 2), At(21, 0, 2));
  day.view.Refresh();
  day.view.EnsureApptVisible(pAppt);
  EXPECT_EQ(day.view.GetDate().GetDays(), At(0, 0, 2).GetDate().GetDays());
  CRect area;
  day.view.GetScrollAreaRect(&area);
  // 21:00 lies at 99 + 672 = 771 at the start of the day.
  const int slots = (771 - area.right) / 16;
  EXPECT_EQ(day.Scroll(SB_HORZ).nPos, slots);
  EXPECT_EQ(day.view.m_nFirstVisibleMinute, slots * 30);

  HostedMultiHorz multi(800, 400);
  CZELScheduleEntity* b = multi.AddEntity(L"B");
  CZELScheduleAppt* soon = multi.AddAppt(b, At(9, 0, 3), At(10, 0, 3));
  CZELScheduleAppt* farAway = multi.AddAppt(b, At(9, 0, 20), At(10, 0, 20));
  multi.view.SetDate(At(0, 0).GetDate(), TRUE);
  multi.view.EnsureApptVisible(soon);
  multi.view.GetScrollAreaRect(&area);
  // Its day begins 8 days after the range at 8 x 768 - 240 x 16 + 100.
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 240 + (2404 + 768 - area.right) / 16);
  EXPECT_EQ(multi.view.GetDate().GetDays(), At(0, 0).GetDate().GetDays());
  multi.view.EnsureApptVisible(farAway);  // outside the range: the range moves
  EXPECT_EQ(multi.view.GetDate().GetDays(), At(0, 0, 20).GetDate().GetDays());
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 240);
}

TEST(ScheduleHorzLayout, HostTimeMappingInBothViews) {
  HostedDayHorz day(800, 300, 30, 10);
  EXPECT_EQ(day.ParentX(387), 30 + 2 + 387);  // the border's 2 pixels
  EXPECT_EQ(day.view.MapClientToTime(day.ParentX(387), FALSE), 32340.0);
  EXPECT_EQ(day.view.MapClientToTime(day.ParentX(387), TRUE), 32400.0);
  EXPECT_EQ(day.view.MapTimeToClient(32400.0, FALSE), day.ParentX(387));
  EXPECT_EQ(day.view.MapTimeToClient(32340.0, TRUE), day.ParentX(387));
  EXPECT_EQ(day.view.MapTimeToClient(32340.0, FALSE), day.ParentX(99 + 287));

  HostedMultiHorz multi(800, 300, 30, 10);
  multi.AddEntity(L"A");
  multi.view.SetDate(CZELDataDate(2025, 1, 1), TRUE);
  const int x = multi.ParentX(100 + 288);  // 09:00 of the view date
  EXPECT_DOUBLE_EQ(multi.view.MapClientToTime(x, FALSE), 20821.375);
  EXPECT_DOUBLE_EQ(multi.view.MapClientToTime(x + 7, TRUE), 20821.375);
  EXPECT_EQ(multi.view.MapTimeToClient(20821.375, FALSE), x);
  EXPECT_EQ(multi.view.MapTimeToClient(20821.375 + 20.0 / 1440, TRUE),
            multi.ParentX(100 + 288 + 16));
}

TEST(ScheduleHorzLayout, InvalidationHelpersRepaintTheirItems) {
  HostedDayHorz day(1000, 400);
  CZELScheduleDayHorz& v = day.view;
  v.m_bRightTimeBar = 1;
  auto rows = day.AddEntities(2);
  CZELScheduleAppt* pAppt = day.AddAppt(rows[1], At(9, 0), At(10, 0));
  v.Refresh();
  v.PlaceRows();
  CRect row, work, rc;
  v.GetEntityRect(&row, rows[1]);
  v.GetWorkSpaceRect(&work);
  EXPECT_EQ(work, CRect(100, 50, day.Client().right, 350));

  Validate(v);
  v.InvalidateEntity(rows[1]);
  EXPECT_EQ(UpdateBox(v), row);
  Validate(v);
  v.m_nGuides = 1;  // guides reach across rows
  v.InvalidateEntity(rows[1]);
  EXPECT_EQ(UpdateBox(v), work);
  v.m_nGuides = 0;
  Validate(v);
  v.InvalidateAppt(pAppt);
  v.GetApptRect(&rc, pAppt, nullptr, FALSE);
  rc.right += 1;
  EXPECT_EQ(UpdateBox(v), rc);
  Validate(v);
  v.InvalidateTimeBars();
  EXPECT_EQ(UpdateBox(v), day.Client());  // both bars: the box spans them
  Validate(v);
  v.m_bRightTimeBar = 0;
  v.InvalidateTimeBars();
  EXPECT_EQ(UpdateBox(v), CRect(0, 0, day.Client().right, 50));
  Validate(v);
  rows[0]->m_bChecked = false;  // nothing for an unchecked row
  v.InvalidateEntity(rows[0]);
  EXPECT_TRUE(UpdateBox(v).IsRectEmpty());
}

TEST(ScheduleHorzLayout, ForgettingAnAppointmentEndsTheDragWindow) {
  HostedMultiHorz multi(800, 300);
  CZELScheduleMultiHorz& v = multi.view;
  CZELScheduleEntity* a = multi.AddEntity(L"A");
  CZELScheduleAppt* hit = multi.AddAppt(a, At(9, 0), At(10, 0));
  CZELScheduleAppt* other = multi.AddAppt(a, At(11, 0), At(12, 0));
  v.m_pHitAppt = v.m_pSelAppt = v.m_pDragAppt = hit;
  CRgn rgn;
  rgn.CreateRectRgn(10, 10, 60, 40);
  v.m_pApptWnd = new CZELScheduleApptWnd(&rgn, nullptr, &v);
  const HWND hDrag = v.m_pApptWnd->GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(hDrag));
  EXPECT_EQ(v.ForgetAppt(other), other);
  EXPECT_EQ(v.m_pApptWnd, nullptr);
  EXPECT_FALSE(::IsWindow(hDrag));
  EXPECT_EQ(v.m_pSelAppt, hit);  // only the pointers to it are dropped
  v.ForgetAppt(hit);
  EXPECT_EQ(v.m_pHitAppt, nullptr);
  EXPECT_EQ(v.m_pSelAppt, nullptr);
  EXPECT_EQ(v.m_pDragAppt, nullptr);

  CZELScheduleNewTimeBlock block, unrelated;
  v.m_pHitTimeBlock = &block;
  v.ForgetTimeBlock(&unrelated);
  EXPECT_EQ(v.m_pHitTimeBlock, &block);
  v.ForgetTimeBlock(&block);
  EXPECT_EQ(v.m_pHitTimeBlock, nullptr);
}

TEST(ScheduleHorzLayout, ANewMultiDayWindowShowsTheViewDateFirst) {
  // The control builds the view from the one it replaces, rows included,
  // then makes its window and lays it out.
  zel::view_testing::TestView source;
  source.SetDate(At(0, 0).GetDate(), FALSE);
  CZELScheduleEntity entity;
  source.AddEntity(&entity);
  HostedMultiHorz multi(800, 300, 0, 0, &source);
  multi.view.Refresh();
  EXPECT_EQ(multi.Scroll(SB_HORZ).nMax, 528);
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 240);

  // Rows that come after the window: the position set at creation met no
  // range yet; the view date's day is still the first shown once the bar
  // is there, and stays where a scroll puts it.
  HostedMultiHorz later(800, 300);
  later.AddEntity(L"A");
  later.view.Refresh();
  EXPECT_EQ(later.Scroll(SB_HORZ).nPos, 240);
  later.view.SetScrollPos(SB_HORZ, 250);
  later.view.Refresh();
  EXPECT_EQ(later.Scroll(SB_HORZ).nPos, 250);
}

TEST(ScheduleHorzLayout, TheDatePickerShowsTheMultiDayRange) {
  HostedMultiHorz multi(800, 300);
  CZELBorder<CZELScheduleDatePickerControlEx> pane;
  pane.SetAutoSize(FALSE);
  ASSERT_TRUE(pane.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 180, 190),
                          CWnd::FromHandle(multi.parent.hwnd()), ZEL_SCHEDULE_DATEPICKER_ID));
  multi.view.m_pDatePicker = &pane;
  multi.AddEntity(L"A");
  auto selected = [&pane] {
    COleDateTime from, to;
    if (!pane.GetSelRange(from, to)) return std::wstring(L"none");
    return std::wstring(CZELDataDate(from).GetISO().GetString()) + L" " +
           CZELDataDate(to).GetISO().GetString();
  };
  multi.view.SetDate(CZELDataDate(2025, 3, 10), TRUE);
  EXPECT_EQ(selected(), L"2025-03-05 2025-03-15");
  // The month of the view date is in sight.
  const COleDateTime first = pane.GetFirstMonth();
  EXPECT_EQ(first.GetYear() * 12 + first.GetMonth(), 2025 * 12 + 3);
  // A scroll that moves the range selects the new days.
  multi.view.SetScrollPos(SB_HORZ, 1);
  multi.view.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINELEFT, 0), 0);
  EXPECT_EQ(selected(), L"2025-03-02 2025-03-12");
  pane.SetSelRange(COleDateTime(2025, 1, 1, 0, 0, 0), COleDateTime(2025, 1, 1, 0, 0, 0));
  multi.view.UpdateDatePicker();
  EXPECT_EQ(selected(), L"2025-03-02 2025-03-12");
  multi.view.m_pDatePicker = nullptr;
  pane.DestroyWindow();
}

TEST(ScheduleHorzLayout, AResizedMultiDayWindowLaysOutAgain) {
  HostedMultiHorz multi(800, 300);
  multi.AddEntities(2);
  multi.view.Refresh();
  multi.view.SetWindowPos(nullptr, 0, 0, 404, 604, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(static_cast<int>(multi.Scroll(SB_HORZ).nPage), (multi.Client().Width() - 100) / 16);
  EXPECT_EQ(multi.entities[0]->m_nSize + multi.entities[1]->m_nSize,
            multi.Client().Height() - 50);  // the rows share the new height
}

TEST(ScheduleHorzLayout, HostTimesOutsideEveryRangeStayOnTheAxis) {
  HostedDayHorz day(800, 300);
  HostedMultiHorz multi(800, 300);
  multi.AddEntity(L"A");
  multi.view.SetDate(At(0, 0).GetDate(), TRUE);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {nan, inf, -inf, 1e300, -1e300, -1.0, 86400.0 * 3}) {
    SCOPED_TRACE(v);
    // Seconds of the day are held to the day.
    const int x = day.view.MapTimeToClient(v, TRUE);
    EXPECT_GE(x, day.ParentX(99));
    EXPECT_LE(x, day.ParentX(99 + 768));
    multi.view.MapTimeToClient(v, TRUE);
    multi.view.MapTimeToClient(v, FALSE);
  }
  for (int x : {INT_MIN, -100000, 0, 100000, INT_MAX}) {
    SCOPED_TRACE(x);
    const double seconds = day.view.MapClientToTime(x, TRUE);
    EXPECT_GE(seconds, 0.0);
    EXPECT_LT(seconds, 86400.0);
    // Never before the range's first day.
    EXPECT_GE(multi.view.MapClientToTime(x, FALSE),
              multi.view.MapClientToTime(multi.ParentX(100 - 240 * 16), FALSE));
  }
}
