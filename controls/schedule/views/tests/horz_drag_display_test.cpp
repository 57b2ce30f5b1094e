// The single-day horizontal view's move with the real pointer under a
// display: the layered drag window shows the appointment's shape while it
// moves and goes at the drop, which takes the appointment to the other row
// an hour later.
#include <gtest/gtest.h>

#include "HorzTesting.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"

using namespace zel::horz_testing;
using zel::schedule_testing::Text;
using zel::testing::InputScript;
using zel::testing::InputStep;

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

  std::vector<InputStep> steps = {{InputStep::MoveTo, from}, {InputStep::Press, {}}};
  for (const InputStep& step : InputScript::MovesTo(from, to, 12)) steps.push_back(step);
  steps.push_back({InputStep::MoveTo, {to.x, to.y + 1}});
  steps.push_back({InputStep::Release, {}});
  InputScript script(steps, 40);
  bool layered = false, shown = false;
  CRect rcLast;
  script.Start();
  ASSERT_TRUE(zel::testing::PumpUntil(
      [&] {
        if (CZELScheduleApptWnd* wnd = h.view.m_pApptWnd) {
          const HWND hWnd = wnd->GetSafeHwnd();
          shown = shown || ::IsWindowVisible(hWnd);
          layered = layered || (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
          ::GetWindowRect(hWnd, &rcLast);
        }
        return script.Finished();
      },
      15000));
  zel::testing::PumpFor(100);

  EXPECT_TRUE(shown);
  EXPECT_TRUE(layered);
  // Last seen over the second row, where the pointer went.
  CRect rcRow;
  h.view.GetEntityRect(&rcRow, h.b);
  h.view.ClientToScreen(&rcRow);
  EXPECT_EQ(rcLast.top, rcRow.top);
  EXPECT_EQ(h.view.m_pApptWnd, nullptr);
  EXPECT_NE(h.Last(SCHN_AFTERAPPTDROP), nullptr);
  EXPECT_EQ(appt->GetEntity(), h.b);
  EXPECT_EQ(Text(appt->m_dtStart), L"09:00");
  EXPECT_EQ(::GetCapture(), nullptr);
  zel::testing::ParkPointer();
}
