// The Office 2007 month view reads the cursor once per paint, not once per
// day header and expand button: under Wine each reading is a server round
// trip. The hot states still follow where the cursor is at each paint.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/tests/Office2007MonthViewTesting.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCursor.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

// The cursor as the drawing is told it, in screen coordinates, and the
// readings made.
POINT g_ptCursor = {0, 0};
int g_nReadings = 0;
BOOL WINAPI FakeCursorPos(LPPOINT lpPoint) {
  ++g_nReadings;
  *lpPoint = g_ptCursor;
  return TRUE;
}

class CursorReadings : public Office2007MonthViewWindow {
 protected:
  CursorReadings() { CXTPCalendarThemeCursor::SetGetCursorPosFunction(FakeCursorPos); }
  ~CursorReadings() override { CXTPCalendarThemeCursor::SetGetCursorPosFunction(nullptr); }
  void PlaceCursor(CPoint ptClient) {
    ::ClientToScreen(hwnd(), &ptClient);
    g_ptCursor = ptClient;
  }
  bool HeaderHot(int nDay) {
    return (Cell(MarchDay(nDay))->GetThemeLayout().m_nHotState & 0x2) != 0;
  }
};

TEST_F(CursorReadings, AMonthPaintReadsOnceAndHotHeadersFollowTheCursor) {
  // Day 9 overflows, so its expand button asks for the cursor too.
  for (int i = 0; i < 12; ++i) StoreEvent(data(), MarchDay(9, 8 + i), MarchDay(9, 9 + i), L"E");
  Refresh();
  ASSERT_TRUE(Cell(MarchDay(9))->HasHiddenEvents());
  for (int nDay : {9, 10}) {
    SCOPED_TRACE(nDay);
    PlaceCursor(Cell(MarchDay(nDay))->GetThemeLayout().m_rcDayHeader.CenterPoint());
    g_nReadings = 0;
    Draw();
    EXPECT_EQ(g_nReadings, 1);
    EXPECT_EQ(HeaderHot(9), nDay == 9);
    EXPECT_EQ(HeaderHot(10), nDay == 10);
  }
}

TEST_F(CursorReadings, AScopeAnswersItsWindowsFirstReading) {
  const CPoint ptAt(30, 40);
  PlaceCursor(ptAt);
  g_nReadings = 0;
  POINT pt = {0, 0};
  {
    const CXTPCalendarThemeCursor::CPaintScope scope(hwnd());
    EXPECT_EQ(g_nReadings, 1);
    g_ptCursor.x += 100;
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(CXTPCalendarThemeCursor::GetClientPoint(hwnd(), &pt));
      EXPECT_EQ(CPoint(pt), ptAt);
    }
    const CXTPCalendarThemeCursor::CPaintScope same(hwnd());
    const CXTPCalendarThemeCursor::CPaintScope none(nullptr);
    EXPECT_EQ(g_nReadings, 1) << "nested scopes of the same or no window read nothing";
    ASSERT_TRUE(CXTPCalendarThemeCursor::GetClientPoint(::GetDesktopWindow(), &pt));
    EXPECT_EQ(g_nReadings, 2) << "another window is read";
  }
  ASSERT_TRUE(CXTPCalendarThemeCursor::GetClientPoint(hwnd(), &pt));
  EXPECT_EQ(CPoint(pt), ptAt + CPoint(100, 0)) << "after the scope the cursor is read again";
  EXPECT_EQ(g_nReadings, 3);
  EXPECT_FALSE(CXTPCalendarThemeCursor::GetClientPoint(nullptr, &pt));
}

}  // namespace
