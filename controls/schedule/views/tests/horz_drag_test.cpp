// The horizontal views' drags under mouse messages: the threshold, a new
// appointment drawn out and given up, a move kept inside the range, the
// lead and trail changed with Shift, a row resized, Escape that leaves a
// pending press, a pan and a row resize alone, the no-drop feedback over a
// colliding row and the automatic scrolling near the time axis' start.
#include <gtest/gtest.h>

#include "HorzTesting.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleNotify.h"

using namespace zel::horz_testing;
using zel::schedule_testing::MinutesOf;
using zel::schedule_testing::Text;

namespace {

// The fixture is empty on purpose: each test builds its own MouseHorz, and the tests with a table
// build one per case, so no drag state or recorded event carries over. Each TYPED_TEST below runs
// once for the single-day and once for the multi-day view; where the two differ, the test branches
// on TypeParam or on the view type.
template <typename View>
class HorzDrag : public ::testing::Test {};
using Views = ::testing::Types<CZELScheduleDayHorz, CZELScheduleMultiHorz>;
TYPED_TEST_SUITE(HorzDrag, Views);

}  // namespace

TYPED_TEST(HorzDrag, ThePressWaitsForMoreThanTheDragDistance) {
  // The threshold is read from the system, so the table holds on any setting. With 4 by 4, a move
  // of (4,4) or (-4,-4) leaves the press pending, while (5,0), (0,5) or (-5,0) starts the drag:
  // one axis is enough, the sign doesn't matter, and the distance itself is still too little.
  const int cx = ::GetSystemMetrics(SM_CXDRAG), cy = ::GetSystemMetrics(SM_CYDRAG);
  struct Case {
    int dx, dy;
    bool starts;
  } cases[] = {
      {cx, cy, false}, {cx + 1, 0, true}, {0, cy + 1, true}, {-cx, -cy, false}, {-cx - 1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    MouseHorz<TypeParam> h;
    h.AddAppt(h.a, At(8, 0), At(9, 0), L"X");
    h.Layout();
    const int x = MouseHorz<TypeParam>::X(8, 30);
    h.Press(x, 100);
    // Drops what the press reported, so that Codes() below holds only what the move sent.
    h.Clear();
    h.Move(x + c.dx, 100 + c.dy);
    EXPECT_EQ(h.view.m_nDragState,
              c.starts ? CZELScheduleHorz::DragApptMove : CZELScheduleHorz::DragApptPending);
    EXPECT_EQ(h.Codes(), c.starts ? std::vector<UINT>{SCHN_BEGINAPPTDRAG} : std::vector<UINT>{});
    h.Release(x + c.dx, 100 + c.dy);
    // The capture taken at the press must go at the release even in the cases where the press
    // never became a drag.
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}

// The pointer's end is snapped to half hours while 11:00 stays put. At 12:10 the end becomes
// 12:00; at 10:00 the fixed 11:00 turns into the end; at 10:50 no whole interval is reached to the
// left, so the smallest appointment, 11:00 to 11:30, remains.
TYPED_TEST(HorzDrag, ANewAppointmentKeepsThePressAsItsFixedEnd) {
  struct Case {
    const char* what;
    int toMinute;  // minute of the day the pointer goes to (press at 11:00)
    int toY;
    const char* start;
    const char* end;
  } cases[] = {
      {"straight down", 660, 100 + 10, "11:00", "11:30"},
      {"to the right", 12 * 60 + 10, 100, "11:00", "12:00"},
      {"to the left by two intervals", 600, 100, "10:00", "11:00"},
      {"to the left by less than one", 650, 100, "11:00", "11:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseHorz<TypeParam> h;
    // One pixel past the 11:00 position, so that the press falls inside the interval that begins
    // there and not on its border.
    const int x = MouseHorz<TypeParam>::X(11, 0) + 1;
    h.Press(x, 100);
    EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragNewPending);
    // A purely vertical move passes the threshold without changing the time under the pointer, so
    // the appointment begins with its smallest length, one interval.
    h.Move(x, 100 + ::GetSystemMetrics(SM_CYDRAG) + 1);
    ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragNewAppt);
    ASSERT_NE(h.view.m_pNewAppt, nullptr);
    EXPECT_EQ(Label(h.view.m_pNewAppt->m_dtStart), L"11:00");
    EXPECT_EQ(Label(h.view.m_pNewAppt->m_dtEnd), L"11:30");
    // The hour is 0 and the whole minute of the day goes in as minutes: 12 * 60 + 10 = 730 stands
    // for 12:10.
    const int tx = MouseHorz<TypeParam>::X(0, c.toMinute) + 1;
    h.Move(tx, c.toY);
    h.Release(tx, c.toY);
    EXPECT_EQ(h.ClickCodes(), (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_BEGINNEWAPPTDRAG,
                                                 SCHN_BEFORENEWAPPTDROP, SCHN_AFTERNEWAPPTDROP}));
    // m_pNewAppt is null after the release, so the final row and times can only be read from the
    // last event.
    const auto* drop = h.Last(SCHN_AFTERNEWAPPTDROP);
    EXPECT_EQ(drop->id2, L"A");
    EXPECT_EQ(Label(FromInternal(drop->start)), Wide(c.start));
    EXPECT_EQ(Label(FromInternal(drop->end)), Wide(c.end));
    EXPECT_EQ(h.view.m_pNewAppt, nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}

TYPED_TEST(HorzDrag, LeavingEveryRowWhileDrawingEndsTheNewAppointmentSilently) {
  MouseHorz<TypeParam> h;
  const int x = MouseHorz<TypeParam>::X(11, 0);
  h.Press(x, 100);
  h.Move(x + 20, 100);
  ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragNewAppt);
  h.Move(x + 20, 300);  // below the last row
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(h.view.m_pNewAppt, nullptr);
  // The capture stays with the view until the button comes up.
  EXPECT_EQ(::GetCapture(), h.view.GetSafeHwnd());
  // The release sends nothing more: the host saw the drawing begin and gets neither a drop nor a
  // cancel event for it.
  h.Release(x + 20, 300);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(h.ClickCodes(), (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_BEGINNEWAPPTDRAG}));

  // A refused start draws nothing.
  MouseHorz<TypeParam> vetoed;
  // The host refuses the begin event. Unlike leaving the rows, this gives the capture back at
  // once, before the button comes up.
  vetoed.parent.cancelOn = {SCHN_BEGINNEWAPPTDRAG};
  vetoed.Press(x, 100);
  vetoed.Move(x + 20, 100);
  EXPECT_EQ(vetoed.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(vetoed.view.m_pNewAppt, nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);
}

// A refused move: no drag, no drop, the appointment where it was; it
// stays the pressed one (drawn hot) until the button comes up.
TYPED_TEST(HorzDrag, ARefusedMoveStartsNothingAndHoldsThePressUntilTheRelease) {
  MouseHorz<TypeParam> h;
  h.parent.cancelOn = {SCHN_BEGINAPPTDRAG};
  CZELScheduleAppt* appt = h.AddAppt(h.a, At(8, 0), At(9, 0), L"X");
  h.Layout();
  const int x = MouseHorz<TypeParam>::X(8, 30);
  h.Press(x, 100);
  h.Clear();
  h.Move(x + 20, 100);
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(::GetCapture(), nullptr);
  // Far past the threshold and over the other row, yet the refused drag must not begin again,
  // although m_pDragAppt is still set. That pointer alone therefore doesn't mean that a drag is
  // running; m_nDragState does.
  h.Move(x + 90, 212);
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(h.view.m_pDragAppt, appt);
  EXPECT_EQ(h.view.m_pApptWnd, nullptr);
  h.Release(x + 90, 212);
  EXPECT_EQ(h.view.m_pDragAppt, nullptr);
  EXPECT_EQ(h.ClickCodes(), (std::vector<UINT>{SCHN_BEGINAPPTDRAG}));
  EXPECT_EQ(appt->GetEntity(), h.a);
  EXPECT_EQ(Text(appt->m_dtStart), L"08:00");
  EXPECT_EQ(Text(appt->m_dtEnd), L"09:00");
}

TYPED_TEST(HorzDrag, AMoveStopsAtTheRangeEndWithItsLength) {
  MouseHorz<TypeParam> h;
  // Only the morning: the range ends at 12:00 (of the view date alone in
  // the multi-day view).
  if constexpr (std::is_same_v<TypeParam, CZELScheduleMultiHorz>) h.view.m_nDaysAround = 0;
  // The range goes in before the date is set, the view is told of the change and laid out, and
  // only then is the appointment added and a position computed from it.
  h.view.SetTimeRange(0, 12, 1);
  h.view.SetDate(At(0, 0).GetDate(), TRUE);
  h.view.OnRangeChanged();
  h.Layout();
  CZELScheduleAppt* appt = h.AddAppt(h.a, At(10, 0), At(11, 0), L"X");
  h.Layout();
  // XOf is asked of this view after its range was changed; the static X used elsewhere takes no
  // view and so can't be given the shorter range.
  const int x = h.XOf(At(10, 30));
  h.Press(x, 100);
  h.Move(x + 8, 100);
  ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragApptMove);
  // Grabbed at 10:30, the appointment hangs 30 minutes before the pointer. A start of 11:20 would
  // put the end at 12:20, past the range, so the whole hour is held at 11:00 to 12:00 instead of
  // being cut.
  h.Move(h.XOf(At(11, 50)), 100);  // the start would be 11:20
  EXPECT_EQ(Text(appt->m_dtStart), L"11:00");
  EXPECT_EQ(Text(appt->m_dtEnd), L"12:00");
  // Being held at the end doesn't use up the grab offset: 09:30 less the same 30 minutes gives
  // 09:00.
  h.Move(h.XOf(At(9, 30)), 100);
  EXPECT_EQ(Text(appt->m_dtStart), L"09:00");
  EXPECT_EQ(Text(appt->m_dtEnd), L"10:00");
}

TYPED_TEST(HorzDrag, ShiftChangesTheLeadNeverToNothingAndTheTrailDownToNothing) {
  MouseHorz<TypeParam> h;
  h.view.m_bLeadTrailDisplay = 1;
  CZELScheduleAppt* appt = h.AddAppt(h.a, At(8, 0), At(11, 0), L"X");
  appt->m_spanLead = Minutes(30);
  appt->m_spanTrail = Minutes(30);
  h.Layout();
  // The divider after the lead.
  h.Move(h.XOf(At(8, 30)) + 3, 100, 0);
  // The hover move just before sets the hit part. Asserting it here makes a missed divider fail as
  // such and not later as a wrong lead.
  ASSERT_EQ(h.view.m_nHitPart, CZELScheduleHorz::HitApptStartDiv);
  h.Press(h.XOf(At(8, 30)) + 3, 100);
  ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragStartDivider);
  // Shift goes down only after the press, so the view has to look at it during the moves. It stays
  // down for the trail part below.
  zel::testing::SetModifierKeys(true, false);
  h.Move(h.XOf(At(9, 0)) + 1, 100);
  EXPECT_EQ(MinutesOf(appt->GetLeadTime()), 60);
  h.Move(h.XOf(At(8, 0)) + 1, 100);  // at the start: no lead is no choice
  EXPECT_EQ(MinutesOf(appt->GetLeadTime()), 60);
  // Before the start the lead isn't clamped to a smallest value; it keeps the last one that was
  // valid, 60 minutes.
  h.Move(h.XOf(At(7, 0)), 100);
  EXPECT_EQ(MinutesOf(appt->GetLeadTime()), 60);
  EXPECT_EQ(Text(appt->m_dtStart), L"08:00");
  h.Release(h.XOf(At(7, 0)), 100);

  // The divider before the trail.
  h.Move(h.XOf(At(10, 30)) - 3, 100, 0);
  ASSERT_EQ(h.view.m_nHitPart, CZELScheduleHorz::HitApptEndDiv);
  h.Press(h.XOf(At(10, 30)) - 3, 100);
  ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragEndDivider);
  h.Move(h.XOf(At(10, 0)) + 1, 100);
  EXPECT_EQ(MinutesOf(appt->GetTrailTime()), 60);
  // At the appointment's end the trail becomes 0, where the lead refused the same and kept its
  // value.
  h.Move(h.XOf(At(11, 0)) + 1, 100);
  EXPECT_EQ(MinutesOf(appt->GetTrailTime()), 0);
  EXPECT_EQ(Text(appt->m_dtEnd), L"11:00");
  h.Release(h.XOf(At(11, 0)) + 1, 100);

  // Without Shift the start moves and the lead keeps its length.
  zel::testing::SetModifierKeys(false, false);
  h.Move(h.XOf(At(9, 0)) + 3, 100, 0);
  ASSERT_EQ(h.view.m_nHitPart, CZELScheduleHorz::HitApptStartDiv);
  h.Press(h.XOf(At(9, 0)) + 3, 100);
  h.Move(h.XOf(At(9, 30)) + 3, 100);
  // The lead is 60 minutes by now, which is why the divider was grabbed at 09:00. Dragged to
  // 09:30, one view keeps the divider under the pointer, so the start is 09:30 less 60 minutes,
  // 08:30; the other gives the start the pointer's time itself, 09:30.
  EXPECT_EQ(Text(appt->m_dtStart), h.view.GetViewType() == 1 ? L"08:30" : L"09:30");
  EXPECT_EQ(MinutesOf(appt->GetLeadTime()), 60);
}

// The single-day view counts a Shift-dragged lead or trail in whole
// minutes, the multi-day view to the millisecond: an appointment starting
// and ending half a minute off the grid shows the difference.
TYPED_TEST(HorzDrag, AShiftDraggedLeadOrTrailIsCountedAsTheViewCountsTime) {
  const bool bSingle = std::is_same_v<TypeParam, CZELScheduleDayHorz>;
  // From 08:00:30 to the divider at 09:00 are 59 minutes and 30 seconds, 3570000 ms; whole minutes
  // leave 3540000. The trail gives the same numbers, from 10:00 to 10:59:30.
  const __int64 nExpected = bSingle ? 59 * 60000 : 59 * 60000 + 30000;
  const CZELDataDateTimeSpan half(CZELDataDateSpan(0), CZELDataTimeSpan(30000));
  MouseHorz<TypeParam> h;
  h.view.m_bLeadTrailDisplay = 1;
  CZELScheduleAppt* appt = h.AddAppt(h.a, At(8, 0) + half, At(11, 0) - half, L"X");
  appt->m_spanLead = Minutes(30);
  appt->m_spanTrail = Minutes(30);
  h.Layout();
  zel::testing::SetModifierKeys(true, false);
  h.Move(h.XOf(At(8, 30)) + 4, 100, 0);
  ASSERT_EQ(h.view.m_nHitPart, CZELScheduleHorz::HitApptStartDiv);
  h.Press(h.XOf(At(8, 30)) + 4, 100);
  h.Move(h.XOf(At(9, 0)) + 1, 100);
  EXPECT_EQ(zel::schedule_day::SpanMs(appt->GetLeadTime()), nExpected);
  h.Release(h.XOf(At(9, 0)) + 1, 100);

  h.Move(h.XOf(At(10, 30)) - 4, 100, 0);
  ASSERT_EQ(h.view.m_nHitPart, CZELScheduleHorz::HitApptEndDiv);
  h.Press(h.XOf(At(10, 30)) - 4, 100);
  h.Move(h.XOf(At(10, 0)) + 1, 100);
  EXPECT_EQ(zel::schedule_day::SpanMs(appt->GetTrailTime()), nExpected);
  h.Release(h.XOf(At(10, 0)) + 1, 100);
}

// Dragging an edge: the edge takes the snapped time, the core never gets
// shorter than an interval, and with PreventConflict a collision in the
// row holds the edge at the other appointment.
TYPED_TEST(HorzDrag, AnEdgeKeepsAnIntervalOfCoreAndStopsAtACollision) {
  struct Case {
    bool bStart;
    CZELDataDateTime to;
    const wchar_t* start;
    const wchar_t* end;
  } cases[] = {
      {true, At(9, 0), L"09:00", L"11:00"},   {true, At(11, 0), L"10:30", L"11:00"},
      {true, At(6, 30), L"07:00", L"11:00"},  // held at Y's end
      {false, At(10, 0), L"08:00", L"10:00"}, {false, At(8, 0), L"08:00", L"08:30"},
      {false, At(12, 30), L"08:00", L"12:00"},  // held at Z's start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bStart << " " << Text(c.to));
    MouseHorz<TypeParam> h;
    h.view.m_bLeadTrailDisplay = 1;
    h.view.m_bPreventConflict = 1;
    CZELScheduleAppt* appt = h.AddAppt(h.a, At(8, 0), At(11, 0), L"X");
    h.AddAppt(h.a, At(6, 0), At(7, 0), L"Y");
    h.AddAppt(h.a, At(12, 0), At(13, 0), L"Z");
    h.Layout();
    // Three pixels inside the edge, where the divider is hit. The target below uses the same
    // offset, so the edge lands on the time in the table.
    const int x = c.bStart ? h.XOf(appt->m_dtStart) + 3 : h.XOf(appt->m_dtEnd) - 3;
    h.Move(x, 100, 0);
    ASSERT_EQ(h.view.m_nHitPart,
              c.bStart ? CZELScheduleHorz::HitApptStartDiv : CZELScheduleHorz::HitApptEndDiv);
    h.Press(x, 100);
    ASSERT_EQ(h.view.m_nDragState,
              c.bStart ? CZELScheduleHorz::DragStartDivider : CZELScheduleHorz::DragEndDivider);
    const int to = h.XOf(c.to) + (c.bStart ? 3 : -3);
    // The start dragged to 11:00 would leave no core, so it stops at 10:30; the end dragged to
    // 08:00 stops at 08:30 for the same reason.
    h.Move(to, 100);
    EXPECT_EQ(Text(appt->m_dtStart), c.start);
    EXPECT_EQ(Text(appt->m_dtEnd), c.end);
    h.Release(to, 100);
  }
}

TYPED_TEST(HorzDrag, ARowIsNeverSizedBelowSixteenPixels) {
  MouseHorz<TypeParam> h;
  const int y = h.b->m_nPosition - 2;  // A's bottom
  h.Press(50, y);
  ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragEntitySize);
  h.Move(50, y + 30);
  // A was 100 pixels high, and the pointer went down by 30.
  EXPECT_EQ(h.a->m_nSize, 130);
  // The press was more than 100 pixels down, so following the pointer to 0 would give A a negative
  // height; it stops at 16.
  h.Move(50, 0);
  EXPECT_EQ(h.a->m_nSize, 16);
  h.Release(50, 0);
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_TRUE(h.Codes().empty());
}

TYPED_TEST(HorzDrag, EscapeLeavesAPendingPressAPanAndARowResizeAlone) {
  CZELScheduleHorz::s_pfnHasLayeredWindows = [] { return TRUE; };
  struct Case {
    const char* what;
    int x, y;
    int state;
  } cases[] = {
      {"pending move", MouseHorz<TypeParam>::X(8, 30), 100, CZELScheduleHorz::DragApptPending},
      {"pending new", MouseHorz<TypeParam>::X(11, 0), 100, CZELScheduleHorz::DragNewPending},
      {"pan", 400, 20, CZELScheduleHorz::DragTimeBar},
      {"row resize", 50, 148, CZELScheduleHorz::DragEntitySize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseHorz<TypeParam> h;
    // The function pointer is static and shared by the views, so it is set once the harness exists
    // and before the press.
    CZELScheduleHorz::s_pfnHasLayeredWindows = [] { return TRUE; };
    CZELScheduleAppt* appt = h.AddAppt(h.a, At(8, 0), At(9, 0), L"X");
    h.Layout();
    h.Press(c.x, c.y);
    ASSERT_EQ(h.view.m_nDragState, c.state);
    h.Clear();
    // Escape reaches the view both ways, as a held key it can query and as a key message, so
    // neither may end these states.
    zel::testing::SetKeyDown(VK_ESCAPE, true);
    zel::testing::SendKeyDown(h.view.GetSafeHwnd(), VK_ESCAPE);
    // One pixel stays within the drag distance, so a pending press has no other reason to change
    // its state.
    h.Move(c.x + 1, c.y);
    EXPECT_EQ(h.view.m_nDragState, c.state);
    EXPECT_EQ(::GetCapture(), h.view.GetSafeHwnd());
    EXPECT_TRUE(h.Codes().empty());
    EXPECT_EQ(Text(appt->m_dtStart), L"08:00");
    // Escape goes up before the release, so that the next case doesn't start with the key held.
    zel::testing::SetKeyDown(VK_ESCAPE, false);
    h.Release(c.x + 1, c.y);
  }
}

TYPED_TEST(HorzDrag, EscapeHeldDuringAMoveWithADragWindowCancelsAtTheNextMove) {
  MouseHorz<TypeParam> h;
  CZELScheduleHorz::s_pfnHasLayeredWindows = [] { return TRUE; };
  CZELScheduleAppt* appt = h.AddAppt(h.a, At(8, 0), At(9, 0), L"X");
  h.Layout();
  const int x = MouseHorz<TypeParam>::X(8, 30);
  h.Press(x, 100);
  h.Move(x + 8, 100);
  // The first move only passes the threshold; this one carries the appointment on to 09:00, so
  // that the return to 08:00 after the cancel can be seen.
  h.Move(x + 60, 100);
  ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragApptMove);
  ASSERT_NE(h.view.m_pApptWnd, nullptr);
  EXPECT_EQ(Text(appt->m_dtStart), L"09:00");
  // The key itself leaves a move with a drag window alone.
  zel::testing::SetKeyDown(VK_ESCAPE, true);
  zel::testing::SendKeyDown(h.view.GetSafeHwnd(), VK_ESCAPE);
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragApptMove);
  h.Clear();
  // The held key is noticed in this move: the drag ends, its window goes and the start is back at
  // 08:00 without waiting for the button.
  h.Move(x + 90, 100);
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(h.view.m_pApptWnd, nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(Text(appt->m_dtStart), L"08:00");
  EXPECT_EQ(h.Codes().front(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
  // It stays the pressed appointment until the button comes up.
  EXPECT_EQ(h.view.m_pDragAppt, appt);
  zel::testing::SetKeyDown(VK_ESCAPE, false);
  h.Clear();
  h.Release(x + 90, 100);
  EXPECT_EQ(h.view.m_pDragAppt, nullptr);
  EXPECT_TRUE(h.Codes().empty());
  EXPECT_EQ(Text(appt->m_dtStart), L"08:00");
}

TYPED_TEST(HorzDrag, OverARowWithACollisionTheFeedbackFollowsThePointer) {
  for (bool collides : {true, false}) {
    SCOPED_TRACE(collides);
    MouseHorz<TypeParam> h;
    h.view.m_bPreventConflict = 1;
    h.AddAppt(h.a, At(8, 0), At(9, 0), L"X");
    if (collides) h.AddAppt(h.b, At(8, 0), At(9, 0), L"Y");
    h.Layout();
    const int x = MouseHorz<TypeParam>::X(8, 30);
    h.Press(x, 100);
    h.Move(x, 110);
    ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragApptMove);
    ::SetCursor(nullptr);
    // One pixel sideways keeps the time at 08:00, so in row B the appointment would lie exactly on
    // Y. The cursor was cleared just before, so the one found below was set by this move.
    h.Move(x + 1, 212);
    const CPoint grab = h.view.m_ptGrab;
    if (collides) {
      EXPECT_EQ(::GetCursor(), h.view.m_hCurNo);
      // Over a collision the shape isn't fitted into the row: its corner is the pointer less the
      // grab offset. Without a collision its top snaps to the row's position.
      EXPECT_EQ(h.view.m_rcDrag.TopLeft(), CPoint(x + 1 - grab.x, 212 - grab.y));
    } else {
      EXPECT_EQ(::GetCursor(), h.view.m_hCurArrow);
      EXPECT_EQ(h.view.m_rcDrag.top, h.b->m_nPosition);
    }
    h.Release(x + 1, 212);
  }
}

TYPED_TEST(HorzDrag, TheTimeAxisScrollsOneStepAMoveWithin32PixelsOfItsStart) {
  MouseHorz<TypeParam> h;
  if constexpr (std::is_same_v<TypeParam, CZELScheduleDayHorz>) {
    // Gives the single-day view room to scroll back: 300 minutes are position 10 in steps of 30.
    h.view.m_nFirstVisibleMinute = 300;
    h.view.SetScrollPos(SB_HORZ, 10, TRUE);
  }
  const int x = 400;
  h.Press(x, 100);
  h.Move(x - 20, 100);
  ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragNewAppt);
  const int before = h.view.GetScrollPos(SB_HORZ);
  // The axis starts at x = 100. At 33 pixels from it nothing scrolls, at 32 the first step comes.
  h.Move(100 + 33, 100);
  EXPECT_EQ(h.view.GetScrollPos(SB_HORZ), before);
  h.Move(100 + 32, 100);
  EXPECT_EQ(h.view.GetScrollPos(SB_HORZ), before - 1);
  h.Move(100 + 32, 101);  // a step per move, none by itself
  EXPECT_EQ(h.view.GetScrollPos(SB_HORZ), before - 2);
  if constexpr (std::is_same_v<TypeParam, CZELScheduleDayHorz>) {
    // The scroll position and the first visible minute must move together: two steps take 10 to 8
    // and 300 minutes to 240.
    EXPECT_EQ(h.view.m_nFirstVisibleMinute, (before - 2) * 30);
  }
  h.Release(100 + 32, 101);
}

TEST(ScheduleHorzDrag, TheSingleDayStepStopsAtTheTimeRangesStart) {
  MouseDayHorz h;
  h.view.SetTimeRange(8, 18, 1);
  h.view.SetDate(At(0, 0).GetDate(), TRUE);
  h.view.OnRangeChanged();
  h.Layout();
  ASSERT_EQ(h.view.m_nFirstVisibleMinute, 480);
  // Position 16 is 480 minutes, 08:00, the start of the range. The scroll bar could go lower, but
  // a step to 15 would show 07:30, outside the range.
  h.view.SetScrollPos(SB_HORZ, 16, TRUE);
  const int before = h.view.GetScrollPos(SB_HORZ);
  ASSERT_EQ(before, 16);
  h.Press(400, 100);
  h.Move(380, 100);
  ASSERT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragNewAppt);
  // Only 10 pixels from the axis' start, well inside the scrolling zone, so it is the range that
  // stops the step and not the distance.
  h.Move(110, 100);
  EXPECT_EQ(h.view.GetScrollPos(SB_HORZ), before);
  EXPECT_EQ(h.view.m_nFirstVisibleMinute, 480);
  h.Release(110, 100);
}
