// Date navigation while dragging, against a real date picker pane: a pause
// over a day switches once, a pause over an arrow scrolls a month per
// pause, a pass without pause changes nothing; drops need no pause.
#include <gtest/gtest.h>

#include "PaneTesting.h"
#include "ViewTesting.h"

using zel::view_testing::CreatePane;
using zel::view_testing::FakeMessage;
using zel::view_testing::PaneDayPoint;
using zel::view_testing::PaneToView;
using zel::view_testing::RecordingParent;
using zel::view_testing::TestPane;
using zel::view_testing::TestView;

class ScheduleDateNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreatePane(pane, parent.hwnd(), COleDateTime(2015, 6, 1, 0, 0, 0), TRUE));
    ASSERT_TRUE(view.CreateIn(parent.hwnd(), RECT{240, 0, 640, 300}));
    view.m_pDatePicker = &pane;
    view.SetDate(CZELDataDate(2015, 6, 10), FALSE);
    view.calls.clear();
    dbl = static_cast<LONG>(::GetDoubleClickTime());
    FakeMessage::time = 5000;
  }
  void TearDown() override {
    view.DestroyWindow();
    pane.DestroyWindow();
  }
  // A pane point (client coordinates) in the view's client coordinates.
  CPoint InView(CPoint ptPane) { return PaneToView(pane, ptPane, view.GetSafeHwnd()); }
  // A day of the month the pane shows first.
  CPoint DayPoint(int day) { return PaneDayPoint(pane, FirstMonth(), day, view.GetSafeHwnd()); }
  std::wstring Shown() { return view.GetDate().GetISO().GetString(); }
  int FirstMonth() { return pane.GetMonthItem(0)->GetMonth().GetMonth(); }
  std::wstring Selected() {
    COleDateTime from, to;
    if (!pane.GetSelRange(from, to)) return L"none";
    return CZELDataDate(from).GetISO().GetString();
  }
  BOOL Over(CPoint pt, LONG at) {
    FakeMessage::time = at;
    return view.DragOverDatePicker(0, &view.m_date, pt);
  }
  FakeMessage fake;
  RecordingParent parent{100, 80, 700, 400};
  TestPane pane;
  TestView view;
  LONG dbl = 500;
};

TEST_F(ScheduleDateNavigation, PauseOverADaySwitchesOnce) {
  const CPoint pt = DayPoint(20);
  const LONG t0 = 5000;
  EXPECT_FALSE(Over(pt, t0));            // the pause starts here
  EXPECT_FALSE(Over(pt, t0 + dbl - 1));  // not long enough yet
  EXPECT_EQ(Shown(), L"2015-06-10");
  EXPECT_TRUE(Over(pt, t0 + dbl));
  EXPECT_EQ(Shown(), L"2015-06-20");
  EXPECT_EQ(Selected(), L"2015-06-20");
  EXPECT_EQ(view.calls, (std::vector<std::string>{"OnRangeChanged", "Refresh", "OnDateChanged"}));
  ASSERT_EQ(parent.Codes(), std::vector<UINT>{SCHN_DATECHANGED});
  EXPECT_EQ(parent.received[0].date, L"2015-06-20");
  // Still resting there: the day is shown already.
  EXPECT_FALSE(Over(pt, t0 + 3 * dbl));
  EXPECT_EQ(parent.received.size(), 1u);
}

TEST_F(ScheduleDateNavigation, PauseOverTheForwardArrowScrollsAMonthPerPause) {
  ASSERT_TRUE(pane.GetMonthItem(0)->GetShowRightScroll());
  const CPoint pt = InView(pane.GetMonthItem(0)->m_rcRightScroll.CenterPoint());
  const LONG t0 = 5000;
  EXPECT_FALSE(Over(pt, t0));
  EXPECT_FALSE(Over(pt, t0 + dbl));
  EXPECT_EQ(FirstMonth(), 7);
  EXPECT_FALSE(Over(pt, t0 + dbl + dbl / 2));
  EXPECT_EQ(FirstMonth(), 7);
  EXPECT_FALSE(Over(pt, t0 + 2 * dbl));
  EXPECT_EQ(FirstMonth(), 8);
  // And back.
  const CPoint back = InView(pane.GetMonthItem(0)->m_rcLeftScroll.CenterPoint());
  EXPECT_FALSE(Over(back, t0 + 3 * dbl));
  EXPECT_FALSE(Over(back, t0 + 4 * dbl));
  EXPECT_EQ(FirstMonth(), 7);
  EXPECT_EQ(Shown(), L"2015-06-10");
  EXPECT_TRUE(parent.received.empty());
}

TEST_F(ScheduleDateNavigation, APassWithoutPauseChangesNothing) {
  const int step = ::GetSystemMetrics(SM_CXDOUBLECLK);
  LONG t = 5000;
  const CPoint from = InView(CPoint(1, 40)), to = InView(CPoint(219, 200));
  for (CPoint pt = from; pt.x < to.x; pt.Offset(step, 1)) {
    EXPECT_FALSE(Over(pt, t));
    t += dbl + 1;  // each move is far enough to start the pause again
  }
  EXPECT_EQ(Shown(), L"2015-06-10");
  EXPECT_EQ(FirstMonth(), 6);
  EXPECT_TRUE(parent.received.empty());
  // Leaving the pane forgets the resting point.
  EXPECT_FALSE(Over(CPoint(200, 150), t));
  EXPECT_EQ(view.m_ptDwell, CPoint(0, 0));
  EXPECT_EQ(view.m_dwDwellTime, static_cast<DWORD>(t));
}

TEST_F(ScheduleDateNavigation, DropsNeedNoPause) {
  // On the day shown: taken, but nothing changes.
  EXPECT_TRUE(view.DropOnDatePicker(0, &view.m_date, DayPoint(10)));
  EXPECT_TRUE(parent.received.empty());
  EXPECT_TRUE(view.calls.empty());
  // On another day.
  EXPECT_TRUE(view.DropOnDatePicker(0, &view.m_date, DayPoint(25)));
  EXPECT_EQ(Shown(), L"2015-06-25");
  EXPECT_EQ(parent.Codes(), std::vector<UINT>{SCHN_DATECHANGED});
  // Outside the pane, and without a date.
  EXPECT_FALSE(view.DropOnDatePicker(0, &view.m_date, CPoint(200, 150)));
  EXPECT_FALSE(view.DropOnDatePicker(0, nullptr, DayPoint(12)));
  // Today: always a change of date, even to the date shown.
  ASSERT_GT(pane.GetButtons().GetSize(), 0);
  const CPoint today = InView(pane.GetButtons()[0]->m_rcButton.CenterPoint());
  for (int i = 0; i < 2; ++i) {
    parent.received.clear();
    EXPECT_TRUE(view.DropOnDatePicker(0, &view.m_date, today)) << i;
    EXPECT_EQ(parent.Codes(), std::vector<UINT>{SCHN_DATECHANGED}) << i;
    const CZELDataDate now = CZELDataDate::Today();
    EXPECT_EQ(view.GetDate().Compare(&now), 0);
  }
}

TEST_F(ScheduleDateNavigation, NothingWithoutAPane) {
  view.m_pDatePicker = nullptr;
  const CPoint pt(10, 10);
  EXPECT_FALSE(view.IsOverDatePicker(pt));
  EXPECT_FALSE(Over(pt, 5000));
  EXPECT_FALSE(Over(pt, 5000 + 10 * dbl));
  EXPECT_FALSE(view.DropOnDatePicker(0, &view.m_date, pt));
  view.ShowDateInDatePicker(CZELDataDate(2015, 1, 1));
  EXPECT_TRUE(parent.received.empty());
}
