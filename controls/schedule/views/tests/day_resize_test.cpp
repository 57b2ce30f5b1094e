// The day view's appointment resizing, driven by mouse messages: one
// interval of core kept at either edge, the lead edge adding and giving
// back lead time, Shift setting the lead or trail time from the pointer,
// a conflict above stopping the top edge, and the drop's records.
#include <gtest/gtest.h>

#include "DayTesting.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;
using zel::schedule_testing::Minutes;
using zel::schedule_testing::MinutesOf;

namespace {

// Presses at y0, moves by a few pixels and then to y1, and leaves the
// button down.
void Pull(MouseDay& day, int y0, int y1) {
  // The first move goes one pixel towards the target, and the second jumps the rest of the way.
  // With the button still down, the caller can check the mouse mode and the times in mid-drag, and
  // releases it itself if the test needs a drop.
  day.Press(100, y0);
  day.Move(100, y0 + (y1 > y0 ? 1 : -1));
  day.Move(100, y1);
}

}  // namespace

TEST(ScheduleDayResize, EdgesKeepOneIntervalOfCore) {
  // The core is what remains between lead and trail time, and at least 30 minutes of it must stay.
  // In the third case it starts at 10:15, so the end stops at 10:15 + 30 + the trail of 15 =
  // 11:00, although the pointer is at 9:00.
  struct Case {
    const char* what;
    int lead, trail;
    int startHour, endHour;
    bool top;
    int toHour;
    const wchar_t *start, *end;
  } cases[] = {
      {"top edge below the end", 0, 0, 10, 11, true, 12, L"10:30", L"11:00"},
      {"bottom edge above the start", 0, 0, 10, 11, false, 8, L"10:00", L"10:30"},
      {"bottom edge with lead and trail 15", 15, 15, 10, 12, false, 9, L"10:00", L"11:00"},
      {"top edge up", 0, 0, 10, 11, true, 8, L"08:00", L"11:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDay day;
    CZELScheduleAppt* appt = day.AddAppt(day.a, At(c.startHour, 0), At(c.endHour, 0), L"X");
    if (c.lead) appt->m_spanLead = Minutes(c.lead);
    if (c.trail) appt->m_spanTrail = Minutes(c.trail);
    day.Paint();
    // The press lands just inside the appointment, 2 pixels below its top or 3 above its bottom,
    // where the edge is gripped.
    const int y = c.top ? MouseDay::Y(c.startHour, 0) + 2 : MouseDay::Y(c.endHour, 0) - 3;
    Pull(day, y, MouseDay::Y(c.toHour, 0) + (c.top ? 2 : 0));
    // These checks come before the release: the mode is that of a running drag, and the
    // appointment's own times already follow the pointer.
    EXPECT_EQ(day.view.m_nMouseMode,
              c.top ? CZELScheduleDay::MouseResizeTop : CZELScheduleDay::MouseResizeBottom);
    EXPECT_EQ(Hm(appt->m_dtStart), c.start);
    EXPECT_EQ(Hm(appt->m_dtEnd), c.end);
    day.Release(100, MouseDay::Y(c.toHour, 0));
    EXPECT_EQ(day.Codes(),
              (std::vector<UINT>{SCHN_BEGINAPPTDRAG, SCHN_BEFOREAPPTDROP, SCHN_AFTERAPPTDROP}));
    // The last notification still carries the start from before the drag, so a parent can compare
    // old and new after the drop.
    EXPECT_EQ(day.parent.received.back().oldStart, std::wstring(At(c.startHour, 0).GetInternal()));
  }
}

TEST(ScheduleDayResize, TheLeadEdgeAddsAndGivesBackLeadTime) {
  // 10:00 - 12:00 with lead 30: the core starts at 10:30.
  struct Case {
    const char* what;
    int toY;
    const wchar_t* start;
    long lead;
  } cases[] = {
      {"up by one interval", MouseDay::Y(9, 30) + 2, L"09:30", 60},
      {"down past the core start", MouseDay::Y(11, 0) + 2, L"10:30", 0},
  };
  // The core's start at 10:30 does not move. Pulling up to 9:30 makes the lead 60 minutes; pulling
  // down to 11:00 stops at 10:30 with no lead left. Because the appointment has lead time, its top
  // edge starts MouseResizeLeadDiv and not MouseResizeTop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDay day;
    CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(12, 0), L"X");
    appt->m_spanLead = Minutes(30);
    day.Paint();
    Pull(day, MouseDay::Y(10, 0) + 2, c.toY);
    EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseResizeLeadDiv);
    EXPECT_EQ(Hm(appt->m_dtStart), c.start);
    EXPECT_EQ(MinutesOf(appt->GetLeadTime()), c.lead);
    EXPECT_EQ(Hm(appt->m_dtEnd), L"12:00");
  }
}

TEST(ScheduleDayResize, ShiftSetsLeadOrTrailFromThePointer) {
  struct Case {
    const char* what;
    bool top;
    int toY;
    long lead, trail;
  } cases[] = {
      {"top edge down an hour", true, MouseDay::Y(11, 0) + 2, 60, 0},
      {"top edge down past the limit", true, MouseDay::Y(12, 0) + 2, 90, 0},
      {"top edge above the start", true, MouseDay::Y(9, 0), 0, 0},
      {"bottom edge an hour up", false, MouseDay::Y(11, 0) + 2, 0, 60},
      {"bottom edge onto the end", false, MouseDay::Y(12, 0), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDay day;
    CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(12, 0), L"X");
    day.Paint();
    const int y = c.top ? MouseDay::Y(10, 0) + 2 : MouseDay::Y(12, 0) - 3;
    day.Press(100, y);
    // Shift goes down only after the press, so it is the move that has to look at it. It is let go
    // again before the checks so that it does not stay set for later cases.
    zel::testing::SetModifierKeys(true, false);
    day.Move(100, c.toY);
    zel::testing::SetModifierKeys(false, false);
    EXPECT_EQ(MinutesOf(appt->GetLeadTime()), c.lead);
    EXPECT_EQ(MinutesOf(appt->GetTrailTime()), c.trail);
    EXPECT_EQ(Hm(appt->m_dtStart), L"10:00");
    EXPECT_EQ(Hm(appt->m_dtEnd), L"12:00");
  }
}

TEST(ScheduleDayResize, AConflictAboveStopsTheTopEdge) {
  MouseDay day;
  day.view.m_bPreventConflict = 1;
  day.AddAppt(day.a, At(8, 0), At(9, 30), L"P");
  CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.Paint();
  // The pointer goes to 9:00, but the appointment above ends at 9:30 in the same column, so the
  // start stops there.
  Pull(day, MouseDay::Y(10, 0) + 2, MouseDay::Y(9, 0) + 2);
  EXPECT_EQ(Hm(appt->m_dtStart), L"09:30");
  // The flag is changed in mid-drag. The next move to the same point reaches 9:00, so the conflict
  // rule is looked up on each move and not fixed when the drag begins.
  day.view.m_bPreventConflict = 0;
  day.Move(100, MouseDay::Y(9, 0) + 2);
  EXPECT_EQ(Hm(appt->m_dtStart), L"09:00");
}

TEST(ScheduleDayResize, ALockedOrVetoedAppointmentDoesNotResize) {
  MouseDay day;
  CZELScheduleAppt* locked = day.AddAppt(day.a, At(10, 0), At(11, 0), L"K");
  locked->m_bLocked = TRUE;
  CZELScheduleAppt* vetoed = day.AddAppt(day.b, At(10, 0), At(11, 0), L"V");
  // The parent refuses any drag. The locked appointment is at x = 100 and the vetoed one at 300,
  // and neither may leave the idle mode.
  day.parent.cancelOn = {SCHN_BEGINAPPTDRAG};
  day.Paint();
  for (int x : {100, 300}) {
    day.Press(x, MouseDay::Y(10, 0) + 2);
    day.Move(x, MouseDay::Y(8, 0));
    EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseIdle) << x;
    day.Release(x, MouseDay::Y(8, 0));
  }
  EXPECT_EQ(Hm(locked->m_dtStart), L"10:00");
  EXPECT_EQ(Hm(vetoed->m_dtStart), L"10:00");
  // Two attempts leave one notification: the locked appointment is turned down without asking the
  // parent, and after a refusal no drop is reported.
  EXPECT_EQ(day.Codes(), (std::vector<UINT>{SCHN_BEGINAPPTDRAG}));
}
