// The horizontal views' hit parts and presses, driven by mouse messages:
// the parts of the entity column, an appointment's lead and edges with and
// without the lead and trail display, the double presses counted across
// the three buttons, the appointment a double click on free space
// proposes, the selection without a tree pane and the hover events.
#include <gtest/gtest.h>

#include "HorzTesting.h"
#include "controls/schedule/views/ZELScheduleNotify.h"

using namespace zel::horz_testing;

namespace {

// The typed tests run the same mouse input against the single-day and the multi-day horizontal
// view, and two plain tests cover the double click on free space, where the views find the time
// differently. A MouseHorz hosts the view, sends it mouse messages and keeps the notifications its
// parent receives. Hit tests move the pointer with no button down and read m_nHitPart; press tests
// compare the notification codes in order and check m_nDragState. Appointments and settings are
// followed by Layout before the mouse is used, because hits are judged against laid-out positions.
template <typename View>
class HorzClick : public ::testing::Test {};
using Views = ::testing::Types<CZELScheduleDayHorz, CZELScheduleMultiHorz>;
TYPED_TEST_SUITE(HorzClick, Views);

// The left edge of an appointment starting at 10:00 at 16 pixels an interval.
template <typename View>
int LeftAt10() {
  // 10:00 is 20 half-hour intervals after midnight, and 20 * 16 = 320 pixels. The two views start
  // their time axis one pixel apart.
  return std::is_same_v<View, CZELScheduleDayHorz> ? 99 + 320 : 100 + 320;
}

}  // namespace

TYPED_TEST(HorzClick, TheEntityColumnHasDividersWithinFivePixels) {
  struct Case {
    const char* what;
    int autosize;
    int dy;  // from the top of row B (negative: above it, in row A)
    int part;
    // The row the divider would resize is the one above it, so both sides of B's top name A. A
    // null means no divider is hit and m_pSizeEntity must be null too.
    const wchar_t* sizeEntity;
  } cases[] = {
      {"5 below B's top", 0, 5, 15, L"A"},
      {"6 below B's top", 0, 6, 9, nullptr},
      {"5 above B's top: A's bottom", 0, -5, 15, L"A"},
      {"6 above B's top", 0, -6, 9, nullptr},
      {"Autosize 1 keeps dividers", 1, 5, 15, L"A"},
      {"Autosize 2 has none", 2, 5, 9, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseHorz<TypeParam> h;
    h.view.m_nAutosize = c.autosize;
    // Layout must follow the autosize change and come before B's position is read, or the offsets
    // would be taken from old rows.
    h.Layout();
    const int top = h.b->m_nPosition;
    h.Move(50, top + c.dy, 0);
    EXPECT_EQ(h.view.m_nHitPart, c.part);
    if (c.sizeEntity) {
      ASSERT_NE(h.view.m_pSizeEntity, nullptr);
      EXPECT_EQ(std::wstring(h.view.m_pSizeEntity->GetID()), c.sizeEntity);
    } else {
      EXPECT_EQ(h.view.m_pSizeEntity, nullptr);
    }
  }
  // The first row's top under the time bar is no divider.
  MouseHorz<TypeParam> h;
  // Two pixels would be within divider reach, but there is no row above A to resize.
  h.Move(50, h.a->m_nPosition + 2, 0);
  EXPECT_EQ(h.view.m_nHitPart, 9);
}

TYPED_TEST(HorzClick, LeadZonesAndEdgesFollowTheDisplay) {
  struct Case {
    const char* what;
    BOOL display;
    int lead;      // minutes
    bool early;    // starts the day before
    int from, to;  // x - left
    // The expected hit codes, as the rows use them: 5 is the outer edge of a shown lead, 1 the
    // lead, 16 the start edge of the body and 2 the body itself. A lead of 60 minutes covers two
    // intervals, 32 pixels, so with the display on the body's edge moves from 0..8 to 32..40.
    int part;
  } cases[] = {
      {"display off, lead edge", FALSE, 60, false, 0, 8, 16},
      {"display off, rest of the lead", FALSE, 60, false, 9, 31, 2},
      {"display on, outer lead edge", TRUE, 60, false, 0, 8, 5},
      {"display on, lead", TRUE, 60, false, 9, 31, 1},
      {"display on, divider after the lead", TRUE, 60, false, 32, 40, 16},
      {"display on, body", TRUE, 60, false, 41, 50, 2},
      {"no lead, display on", TRUE, 0, false, 0, 8, 16},
      {"no lead, display off: no start edge", FALSE, 0, false, 0, 8, 2},
      {"starts before the range: no lead at the visible left end", TRUE, 60, true, 0, 40, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseHorz<TypeParam> h;
    h.view.m_nIntervalSize = 16;
    h.view.m_bLeadTrailDisplay = static_cast<BYTE>(c.display);
    // Six days back lies before the single day and also before the first day of the multi-day
    // view, so one start time is out of range for both.
    const CZELDataDateTime start = c.early ? At(10, 0, -6) : At(10, 0);
    h.AddAppt(h.a, start, At(12, 0), L"X")->m_spanLead = Minutes(c.lead);
    h.Layout();
    CRect rc;
    h.view.GetApptRect(&rc, h.appts.back().get(), nullptr, FALSE);
    if (!c.early) {
      EXPECT_EQ(rc.left, LeftAt10<TypeParam>());
    }
    // An early appointment is measured from the time axis' left edge.
    const int left = c.early ? 101 : rc.left;
    // Both ends of the span are included, so neighbouring cases such as 0..8 and 9..31 pin the
    // pixel where one part gives way to the next.
    for (int dx = c.from; dx <= c.to; ++dx) {
      h.Move(left + dx, 100, 0);
      EXPECT_EQ(h.view.m_nHitPart, c.part) << "x - left " << dx;
    }
  }
}

TYPED_TEST(HorzClick, DoublePressesAreCountedPerButtonTimeAndPlace) {
  struct Case {
    const char* what;
    int y;  // 100: the appointment, 20: the time bar
    std::vector<UINT> presses;
    // On an appointment the double click ends the count, so a third press is a click again. On the
    // time bar the count is not reset, and the third press is another double click. A change of
    // button starts anew.
    std::vector<UINT> codes;
  } cases[] = {
      {"three on an appointment",
       100,
       {WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN},
       {SCHN_APPTCLICK, SCHN_APPTDBLCLICK, SCHN_APPTCLICK}},
      {"three on the time bar",
       20,
       {WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN},
       {SCHN_SCHEDULECLICK, SCHN_SCHEDULEDBLCLICK, SCHN_SCHEDULEDBLCLICK}},
      {"left after right",
       20,
       {WM_RBUTTONDOWN, WM_LBUTTONDOWN},
       {SCHN_SCHEDULECLICK, SCHN_SCHEDULECLICK}},
      {"middle twice on an appointment",
       100,
       {WM_MBUTTONDOWN, WM_MBUTTONDOWN, WM_MBUTTONDOWN},
       {SCHN_APPTCLICK, SCHN_APPTDBLCLICK, SCHN_APPTCLICK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseHorz<TypeParam> h;
    h.AddAppt(h.a, At(11, 0), At(12, 0), L"X");
    h.Layout();
    const int x = MouseHorz<TypeParam>::X(11, 30);
    bool first = true;
    for (UINT msg : c.presses) {
      // The last argument is true for each press after the first, also in the right-then-left case
      // that must give two single clicks, so the view has to compare the button itself.
      h.Press(x, c.y, msg, !first);
      // A left press can capture the mouse and arm a drag, so it needs its release before the next
      // press. The other buttons do neither.
      if (msg == WM_LBUTTONDOWN) h.Release(x, c.y);
      first = false;
    }
    // The lists hold clicks alone. A left press on an appointment also sends SCHN_APPTSELECTED,
    // which the next test checks through Codes().
    EXPECT_EQ(h.ClickCodes(), c.codes);
    EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  }

  // The double-click size is strict on either side of the last press.
  const int w = ::GetSystemMetrics(SM_CXDOUBLECLK);
  // If the system width were 4, offsets of 4 and -4 would give two single clicks, and 3 and -3 a
  // double click.
  for (int dx : {w, -w, w - 1, -(w - 1)}) {
    SCOPED_TRACE(dx);
    MouseHorz<TypeParam> h;
    h.Press(400, 20);
    h.Release(400, 20);
    h.Press(400 + dx, 20, WM_LBUTTONDOWN, true);
    h.Release(400 + dx, 20);
    const UINT second = abs(dx) < w ? SCHN_SCHEDULEDBLCLICK : SCHN_SCHEDULECLICK;
    EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_SCHEDULECLICK, second}));
  }
  // Too late: single.
  MouseHorz<TypeParam> h;
  h.Press(400, 20);
  h.Release(400, 20);
  // The message clock is a fake, so the test moves it forward instead of waiting.
  zel::view_testing::FakeMessage::time += ::GetDoubleClickTime() - 50;
  h.Press(400, 20, WM_LBUTTONDOWN, true);
  EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_SCHEDULECLICK}));
}

TYPED_TEST(HorzClick, TwoPressesOnAnAppointmentArmAMoveThenOnlyADoubleClick) {
  MouseHorz<TypeParam> h;
  h.AddAppt(h.a, At(11, 0), At(12, 0), L"X");
  h.Layout();
  const int x = MouseHorz<TypeParam>::X(11, 30);
  h.Press(x, 100);
  // The first press merely arms the move: the state is pending and the mouse captured, so that
  // later moves reach the view.
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragApptPending);
  EXPECT_EQ(::GetCapture(), h.view.GetSafeHwnd());
  h.Release(x, 100);
  h.Press(x, 100, WM_LBUTTONDOWN, true);
  // The second press must drop the armed move, or the pointer shifting during a double click would
  // drag the appointment. The selection is kept and reported again.
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(h.view.m_pDragAppt, nullptr);
  EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_APPTCLICK, SCHN_APPTSELECTED, SCHN_APPTDBLCLICK,
                                          SCHN_APPTSELECTED}));
  EXPECT_EQ(h.view.m_pSelAppt, h.appts.back().get());
}

TEST(ScheduleHorzClick, ADoubleClickOnFreeSpaceProposesOneIntervalFromTheRoundedPress) {
  struct Case {
    int minute;  // the minute under the press, 10:14 .. 10:16
    const char* start;
    // Exactly half a 30-minute interval rounds down: 10:15 gives 10:00, and 10:16 is the first
    // minute to give 10:30. The end is one interval after the start.
    const char* end;
  } cases[] = {{14, "10:00", "10:30"}, {15, "10:00", "10:30"}, {16, "10:30", "11:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minute);
    MouseDayHorz h;
    // XToTime gives the minute after the one the x stands for.
    const int x = MouseDayHorz::X(10, c.minute) - 1;
    // Guards the pixel arithmetic, since being one minute off would move the 10:15 case over the
    // rounding limit. For minute 14 the expected value is 614 minutes after midnight.
    ASSERT_EQ((h.view.XToTime(x) - CZELDataTime(0, 0)).GetMinutes(), 600 + c.minute);
    h.Press(x, 100);
    h.Release(x, 100);
    h.Press(x, 100, WM_LBUTTONDOWN, true);
    h.Release(x, 100);
    EXPECT_EQ(h.Codes(),
              (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_SCHEDULEDBLCLICK, SCHN_BEGINNEWAPPTDRAG,
                                 SCHN_BEFORENEWAPPTDROP, SCHN_AFTERNEWAPPTDROP}));
    // Index 1 is the double click, the second notification in the list above.
    EXPECT_EQ(h.parent.received[1].location, L"Entity");
    const auto* begin = h.Last(SCHN_BEGINNEWAPPTDRAG);
    EXPECT_EQ(begin->id2, L"A");
    EXPECT_EQ(Label(FromInternal(begin->start)), Wide(c.start));
    for (UINT code : {SCHN_BEFORENEWAPPTDROP, SCHN_AFTERNEWAPPTDROP}) {
      const auto* n = h.Last(code);
      EXPECT_EQ(Label(FromInternal(n->start)), Wide(c.start));
      EXPECT_EQ(Label(FromInternal(n->end)), Wide(c.end));
      // An empty copy text is expected here because the appointment is newly made, not dropped as
      // a copy.
      EXPECT_EQ(n->copy, L"");
    }
    // A third quick press starts a new count.
    h.Clear();
    h.Press(x, 100, WM_LBUTTONDOWN, true);
    // Free space resets the count after a double click, unlike the time bar, so no second proposal
    // follows a triple press.
    EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_SCHEDULECLICK}));
  }
}

// The multi-day view proposes the date-time at the press moved to the
// nearest slot edge (a remainder above half a slot rounds up).
TEST(ScheduleHorzClick, AMultiDayDoubleClickProposesOneIntervalFromTheNearestSlotEdge) {
  struct Case {
    int minute;
    const char* start;
    const char* end;
  } cases[] = {{14, "10:00", "10:30"}, {15, "10:00", "10:30"}, {16, "10:30", "11:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minute);
    MouseMultiHorz h;
    // The x is used as it is, without the one-pixel shift of the single-day test.
    const int x = MouseMultiHorz::X(10, c.minute);
    h.Press(x, 100);
    h.Release(x, 100);
    h.Press(x, 100, WM_LBUTTONDOWN, true);
    h.Release(x, 100);
    EXPECT_EQ(h.Codes(),
              (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_SCHEDULEDBLCLICK, SCHN_BEGINNEWAPPTDRAG,
                                 SCHN_BEFORENEWAPPTDROP, SCHN_AFTERNEWAPPTDROP}));
    const auto* after = h.Last(SCHN_AFTERNEWAPPTDROP);
    ASSERT_NE(after, nullptr);
    // The view spans several days, so the date is checked as well as the time; a right hour on a
    // neighbouring day would otherwise pass.
    EXPECT_EQ(FromInternal(after->start).GetDate().Compare(&h.view.m_date), 0);
    EXPECT_EQ(Label(FromInternal(after->start)), Wide(c.start));
    EXPECT_EQ(Label(FromInternal(after->end)), Wide(c.end));
  }
}

TYPED_TEST(HorzClick, ALockedAppointmentIsClickedButNotDragged) {
  MouseHorz<TypeParam> h;
  h.AddAppt(h.a, At(11, 0), At(12, 0), L"K")->m_bLocked = TRUE;
  h.Layout();
  h.Press(MouseHorz<TypeParam>::X(11, 30), 100);
  // A lock stops the pending move that an unlocked appointment would get from the same press, but
  // not the click or the selection.
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_APPTCLICK, SCHN_APPTSELECTED}));
  // Its edge starts no resize and asks nothing.
  h.Clear();
  h.Press(MouseHorz<TypeParam>::X(11, 2), 100);
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  // A press on the edge selects without sending SCHN_APPTCLICK, so the list is one code shorter
  // than for the body.
  EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_APPTSELECTED}));
}

TYPED_TEST(HorzClick, HoverTellsOfTheItemUnderARestingPointerWithNoButtonDown) {
  MouseHorz<TypeParam> h;
  h.AddAppt(h.a, At(11, 0), At(12, 0), L"X");
  h.Layout();
  const int x = MouseHorz<TypeParam>::X(11, 30);
  // A hover that arrives with a button held down must be dropped, as it could fall in the middle
  // of a drag.
  h.Send(WM_MOUSEHOVER, x, 100, MK_LBUTTON);
  EXPECT_TRUE(h.Codes().empty());
  h.Send(WM_MOUSEHOVER, x, 100, 0);
  EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_APPTHOVER}));
  EXPECT_EQ(h.parent.received.back().id1, L"X");
  // Windows delivers one hover for each tracking request, so the flag has to be cleared here for
  // the next move to ask again.
  EXPECT_EQ(h.view.m_bTrackingMouse, 0);
  // Nothing over free space.
  h.Send(WM_MOUSEHOVER, MouseHorz<TypeParam>::X(14, 0), 100, 0);
  // The list was not cleared, so a size of 1 means the hover over free space added nothing.
  EXPECT_EQ(h.Codes().size(), 1u);
  // Only a move arms the next hover.
  h.Move(x, 100, 0);
  EXPECT_EQ(h.view.m_bTrackingMouse, 1);
}

TYPED_TEST(HorzClick, MovesAreReportedWithTheHitOnlyWhenAskedFor) {
  MouseHorz<TypeParam> h;
  h.AddAppt(h.a, At(11, 0), At(12, 0), L"X");
  h.Layout();
  h.Move(MouseHorz<TypeParam>::X(11, 30), 100, 0);
  EXPECT_TRUE(h.Codes().empty());
  h.view.m_bMouseMoveEvents = 1;
  struct Case {
    int x, y;
    // The id order differs by notification: a mouse move puts the entity in id1 and the
    // appointment in id2, while a hover puts the appointment in id1.
    const wchar_t *entity, *appt, *location;
  } cases[] = {
      {MouseHorz<TypeParam>::X(11, 30), 100, L"A", L"X", L"Appt"},
      {MouseHorz<TypeParam>::X(11, 2), 100, L"A", L"X", L""},  // the start edge has no word
      {MouseHorz<TypeParam>::X(11, 30), 200, L"B", L"", L"Entity"},
      {50, 200, L"B", L"", L"Header"},
      {400, 20, L"", L"", L"TimeBar"},
  };
  for (const Case& c : cases) {
    h.Clear();
    h.Move(c.x, c.y, 0);
    // Exactly one notification is allowed for each move, so nothing else may be sent along with
    // it.
    ASSERT_EQ(h.Codes(), std::vector<UINT>{SCHN_SCHEDULEMOUSEMOVE}) << c.x << "," << c.y;
    const auto& n = h.parent.received.back();
    EXPECT_EQ(n.id1, c.entity);
    EXPECT_EQ(n.id2, c.appt);
    EXPECT_EQ(n.location, c.location);
  }
}

TYPED_TEST(HorzClick, MiddleAndRightPressesOnlyReport) {
  MouseHorz<TypeParam> h;
  h.AddAppt(h.a, At(11, 0), At(12, 0), L"X");
  h.Layout();
  // Both presses hit the same spot of one view. The right press still counts as a single click
  // because the button changed.
  for (UINT msg : {WM_MBUTTONDOWN, WM_RBUTTONDOWN}) {
    h.Clear();
    h.Press(MouseHorz<TypeParam>::X(11, 30), 100, msg);
    EXPECT_EQ(h.Codes(), std::vector<UINT>{SCHN_APPTCLICK});
    EXPECT_EQ(h.parent.received.back().button, msg == WM_MBUTTONDOWN ? L"Middle" : L"Right");
    // Unlike a left press, these leave the selection alone, start no drag and take no capture, so
    // no release is needed.
    EXPECT_EQ(h.view.m_pSelAppt, nullptr);
    EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}
