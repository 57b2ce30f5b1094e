// The single-day horizontal view's move with the real pointer under a
// display: the layered drag window shows the appointment's shape while it
// moves and goes at the drop, which takes the appointment to the other row
// an hour later.
#include <gtest/gtest.h>

#include "HorzTesting.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "zel/testing/MessagePump.h"

using namespace zel::horz_testing;
using zel::schedule_testing::Text;

TEST(ScheduleHorzDragDisplay, TheDragWindowFollowsAMoveAndGoesAtTheDrop) {
  MouseDayHorz h;
  // Real input: the system's message times and the real drag window.
  CZELSchedule::s_pfnGetMessageTime = &::GetMessageTime;
  CZELSchedule::s_pfnGetMessagePos = &::GetMessagePos;
  CZELSchedule::s_pfnHasLayeredWindows = h.savedLayered;
  if (!CZELSchedule::s_pfnHasLayeredWindows()) GTEST_SKIP() << "no layered windows here";
  CZELScheduleAppt* appt = h.AddAppt(h.a, At(8, 0), At(9, 0), L"X");
  h.Layout();
  ::SetForegroundWindow(h.parent.hwnd());
  zel::testing::PumpFor(100);

  CPoint from(MouseDayHorz::X(8, 30), 100), to(MouseDayHorz::X(9, 30), 200);
  h.view.ClientToScreen(&from);
  h.view.ClientToScreen(&to);
  if (::WindowFromPoint(from) != h.view.GetSafeHwnd())
    GTEST_SKIP() << "the view is not under the pointer on this desktop";

  const auto drag = zel::view_testing::DragWithRealPointer(from, to, [&]() -> HWND {
    return h.view.m_pApptWnd ? h.view.m_pApptWnd->GetSafeHwnd() : nullptr;
  });
  ASSERT_TRUE(drag.finished);

  EXPECT_TRUE(drag.shown);
  EXPECT_TRUE(drag.layered);
  // Last seen over the second row, where the pointer went.
  CRect rcRow;
  h.view.GetEntityRect(&rcRow, h.b);
  h.view.ClientToScreen(&rcRow);
  EXPECT_EQ(drag.rcLast.top, rcRow.top);
  EXPECT_EQ(h.view.m_pApptWnd, nullptr);
  EXPECT_NE(h.Last(SCHN_AFTERAPPTDROP), nullptr);
  EXPECT_EQ(appt->GetEntity(), h.b);
  EXPECT_EQ(Text(appt->m_dtStart), L"09:00");
  EXPECT_EQ(::GetCapture(), nullptr);
  zel::testing::ParkPointer();
}
