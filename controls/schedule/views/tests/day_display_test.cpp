// The day view under a display with the real pointer: an appointment
// moved with real input carries the layered drag window, which goes at
// the drop; a pointer that comes to rest on an appointment brings its
// hover notice, one that rests on an empty cell none.
#include <gtest/gtest.h>

#include "DayTesting.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;
using zel::schedule_testing::Text;

namespace {

// The view takes the system's message times and positions.
void UseRealInput() {
  CZELSchedule::s_pfnGetMessageTime = &::GetMessageTime;
  CZELSchedule::s_pfnGetMessagePos = &::GetMessagePos;
}

size_t Count(const MouseDay& day, UINT code) {
  size_t n = 0;
  for (const auto& r : day.parent.received) n += r.code == code;
  return n;
}

}  // namespace

TEST(ScheduleDayDisplay, TheDragWindowFollowsAMoveAndGoesAtTheDrop) {
  MouseDay day;
  UseRealInput();
  CZELScheduleDay::s_pfnHasLayeredWindows = day.savedLayered;
  if (!CZELScheduleDay::s_pfnHasLayeredWindows()) GTEST_SKIP() << "no layered windows here";
  CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.Paint();
  ::SetForegroundWindow(day.parent.hwnd());
  zel::testing::PumpFor(100);

  // From the middle of X in column A to column B, an hour later.
  CPoint from(150, MouseDay::Y(10, 0) + 16), to(350, MouseDay::Y(11, 0) + 16);
  day.view.ClientToScreen(&from);
  day.view.ClientToScreen(&to);
  if (::WindowFromPoint(from) != day.view.GetSafeHwnd())
    GTEST_SKIP() << "the view is not under the pointer on this desktop";
  const auto drag = zel::view_testing::DragWithRealPointer(from, to, [&]() -> HWND {
    return day.view.m_pDragWnd ? day.view.m_pDragWnd->GetSafeHwnd() : nullptr;
  });
  ASSERT_TRUE(drag.finished);

  EXPECT_TRUE(drag.shown);
  EXPECT_TRUE(drag.layered);
  // Last seen over column B, where the pointer went.
  CRect rcColumn;
  day.view.GetEntityRect(&rcColumn, day.b);
  day.view.ClientToScreen(&rcColumn);
  EXPECT_GE(drag.rcLast.left, rcColumn.left);
  EXPECT_LE(drag.rcLast.right, rcColumn.right);
  EXPECT_EQ(day.view.m_pDragWnd, nullptr);
  EXPECT_EQ(Count(day, SCHN_AFTERAPPTDROP), 1u);
  EXPECT_EQ(appt->GetEntity(), day.b);
  EXPECT_EQ(Text(appt->m_dtStart), Text(At(11, 0)));
  EXPECT_EQ(::GetCapture(), nullptr);
  zel::testing::ParkPointer();
}

TEST(ScheduleDayDisplay, APointerAtRestOnAnAppointmentBringsItsHover) {
  MouseDay day;
  UseRealInput();
  day.view.m_nHoverTime = 150;
  day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.Paint();
  ::SetForegroundWindow(day.parent.hwnd());
  zel::testing::PumpFor(100);
  CPoint onAppt(150, MouseDay::Y(10, 0) + 16), onCell(350, MouseDay::Y(14, 0));
  day.view.ClientToScreen(&onAppt);
  day.view.ClientToScreen(&onCell);
  if (::WindowFromPoint(onAppt) != day.view.GetSafeHwnd())
    GTEST_SKIP() << "the view is not under the pointer on this desktop";

  struct Rest {
    CPoint at;
    size_t hovers;  // appointment hovers after resting there
  } rests[] = {{onCell, 0}, {onAppt, 1}, {onCell, 1}, {onAppt, 2}};
  for (const Rest& r : rests) {
    SCOPED_TRACE(::testing::Message() << r.at.x << "," << r.at.y);
    // Two steps, so that the view sees the pointer move onto the spot.
    ::SetCursorPos(r.at.x - 3, r.at.y);
    zel::testing::PumpFor(30);
    ::SetCursorPos(r.at.x, r.at.y);
    // The system's hover check runs at the hover time's period, so the
    // notice comes between one and two periods after the pointer stopped.
    zel::testing::PumpUntil([&] { return Count(day, SCHN_APPTHOVER) >= r.hovers; }, 1500);
    zel::testing::PumpFor(300);
    EXPECT_EQ(Count(day, SCHN_APPTHOVER), r.hovers);
  }
  const auto* last = &day.parent.received.back();
  for (const auto& n : day.parent.received)
    if (n.code == SCHN_APPTHOVER) last = &n;
  EXPECT_EQ(last->id1, L"X");
  zel::testing::ParkPointer();
}
