// The day view's drags, driven by mouse messages: new appointments drawn
// both ways from their anchor, moves kept within the range, drops on
// other columns, Ctrl copies, conflicts with the no-drop cursor, Escape
// with a drag window, the column border, and hosts that remove what is
// dragged from inside their events.
#include <gtest/gtest.h>

#include <algorithm>

#include "DayTesting.h"
#include "PaneTesting.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;
using zel::schedule_testing::Minutes;
using zel::schedule_testing::Text;

namespace {

std::wstring Internal(const CZELDataDateTime& value) { return value.GetInternal().GetString(); }

}  // namespace

TEST(ScheduleDayDrag, NewAppointmentAnchorsAndSwapsAroundThePress) {
  MouseDay day;
  const int y = MouseDay::Y(10, 10);  // the anchor rounds to 10:00
  day.Press(100, y);
  day.Move(100, y - 10);
  ASSERT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseNewApptDrag);
  struct Step {
    int y;
    const wchar_t *start, *end;
  } steps[] = {
      {MouseDay::Y(9, 0), L"09:00", L"10:00"},   // upwards: the anchor is the end
      {MouseDay::Y(11, 0), L"10:00", L"11:00"},  // below the press: the anchor is the start
      {y + 6, L"10:00", L"10:30"},               // never shorter than one interval
  };
  for (const Step& s : steps) {
    day.Move(100, s.y);
    ASSERT_NE(day.view.m_pNewAppt, nullptr);
    EXPECT_EQ(Hm(day.view.m_pNewAppt->m_dtStart), s.start) << s.y;
    EXPECT_EQ(Hm(day.view.m_pNewAppt->m_dtEnd), s.end) << s.y;
  }
  day.Move(300, MouseDay::Y(11, 0));  // it follows the pointer into B
  day.Release(300, MouseDay::Y(11, 0));
  EXPECT_EQ(day.Codes(), (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_BEGINNEWAPPTDRAG,
                                            SCHN_BEFORENEWAPPTDROP, SCHN_AFTERNEWAPPTDROP}));
  const auto& after = day.parent.received.back();
  EXPECT_EQ(after.id2, L"B");
  EXPECT_EQ(after.start, Internal(At(10, 0)));
  EXPECT_EQ(after.end, Internal(At(11, 0)));
  EXPECT_EQ(day.view.m_pNewAppt, nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(ScheduleDayDrag, MovesKeepTheLengthWithinTheRangeAndChangeColumns) {
  // 12:00 - 13:30 pressed 17 pixels below its top and dragged far down.
  MouseDay day;
  CZELScheduleAppt* appt = day.AddAppt(day.a, At(12, 0), At(13, 30), L"X");
  day.Paint();
  day.Drag(100, MouseDay::Y(12, 0) + 17, 100, 880);
  const CZELDataDateTime rangeEnd = day.view.GetRangeEnd();
  EXPECT_EQ(Text(appt->m_dtEnd), Text(rangeEnd));
  EXPECT_EQ(Text(appt->m_dtStart), Text(rangeEnd - Minutes(90)));
  EXPECT_EQ(day.Codes(), (std::vector<UINT>{SCHN_APPTCLICK, SCHN_BEGINAPPTDRAG, SCHN_BEFOREAPPTDROP,
                                            SCHN_AFTERAPPTDROP}));
  const auto& before = day.parent.received[2];
  EXPECT_EQ(before.id1, L"X");
  EXPECT_EQ(before.id2, L"A");
  EXPECT_EQ(before.oldStart, Internal(At(12, 0)));
  EXPECT_EQ(before.oldEnd, Internal(At(13, 30)));

  // One that starts before the range keeps its times but changes column.
  MouseDay early;
  CZELScheduleAppt* night = early.AddAppt(early.a, At(23, 0, -1), At(1, 0), L"N");
  early.Paint();
  early.Drag(100, MouseDay::Y(0, 30), 300, MouseDay::Y(5, 0));
  EXPECT_EQ(Text(night->m_dtStart), Text(At(23, 0, -1)));
  EXPECT_EQ(Text(night->m_dtEnd), Text(At(1, 0)));
  EXPECT_EQ(night->GetEntity(), early.b);
  EXPECT_EQ(early.a->m_arrAppts.GetSize(), 0);
  EXPECT_EQ(early.Codes().back(), static_cast<UINT>(SCHN_AFTERAPPTDROP));
  EXPECT_EQ(early.parent.received.back().id3, L"A");
}

// Unlike the horizontal views, the day view repaints whole after a drop:
// the other column, which the drag never touched, waits for a repaint too.
TEST(ScheduleDayDrag, ADropInItsOwnColumnRepaintsTheWholeView) {
  MouseDay day;
  CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.Paint();
  const int y = MouseDay::Y(10, 0) + 16;
  day.Drag(100, y, 100, y + 64);
  const HWND hwnd = day.view.GetSafeHwnd();
  ASSERT_EQ(day.Codes().back(), static_cast<UINT>(SCHN_AFTERAPPTDROP));
  ASSERT_EQ(appt->GetEntity(), day.a);
  CRect rcClient;
  day.view.GetClientRect(&rcClient);
  CRgn client, update;
  client.CreateRectRgnIndirect(&rcClient);
  update.CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetUpdateRgn(hwnd, update, FALSE), ERROR);
  EXPECT_TRUE(update.EqualRgn(&client));
}

TEST(ScheduleDayDrag, CtrlAtTheDropProposesACopyAndLeavesTheOriginal) {
  MouseDay day;
  CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.Paint();
  day.Press(100, MouseDay::Y(10, 0) + 16);
  day.Move(100, MouseDay::Y(10, 0) + 30);
  day.Move(300, MouseDay::Y(12, 0) + 16);
  zel::testing::SetModifierKeys(false, true);
  day.Release(300, MouseDay::Y(12, 0) + 16);
  zel::testing::SetModifierKeys(false, false);
  EXPECT_EQ(day.Codes(), (std::vector<UINT>{SCHN_APPTCLICK, SCHN_BEGINAPPTDRAG,
                                            SCHN_BEFORENEWAPPTDROP, SCHN_AFTERNEWAPPTDROP}));
  const auto& after = day.parent.received.back();
  EXPECT_EQ(after.id2, L"B");
  EXPECT_EQ(after.copy, L"X");
  EXPECT_EQ(after.start, Internal(At(12, 0)));
  EXPECT_EQ(after.end, Internal(At(13, 0)));
  EXPECT_EQ(Text(appt->m_dtStart), Text(At(10, 0)));
  EXPECT_EQ(Text(appt->m_dtEnd), Text(At(11, 0)));
  EXPECT_EQ(appt->GetEntity(), day.a);
}

TEST(ScheduleDayDrag, AConflictingColumnRefusesTheDropAndRestores) {
  MouseDay day;
  day.view.m_bPreventConflict = 1;
  CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.AddAppt(day.b, At(10, 0), At(11, 0), L"Y");
  day.Paint();
  const int y = MouseDay::Y(10, 0) + 16;
  day.Press(100, y);
  day.Move(100, y + 10);
  day.Move(300, y);
  EXPECT_EQ(::GetCursor(), day.view.m_hcurNo);
  day.Move(120, y);  // the own column again: no conflict with itself
  EXPECT_NE(::GetCursor(), day.view.m_hcurNo);
  day.Move(300, y);
  day.Release(300, y);
  EXPECT_EQ(day.Codes(),
            (std::vector<UINT>{SCHN_APPTCLICK, SCHN_BEGINAPPTDRAG, SCHN_CANCELAPPTDRAG}));
  EXPECT_EQ(appt->GetEntity(), day.a);
  EXPECT_EQ(Text(appt->m_dtStart), Text(At(10, 0)));
  EXPECT_EQ(Text(appt->m_dtEnd), Text(At(11, 0)));
  EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseIdle);
}

TEST(ScheduleDayDrag, EscapeWithADragWindowCancelsAtTheNextMove) {
  MouseDay day;
  CZELScheduleDay::s_pfnHasLayeredWindows = [] { return TRUE; };
  CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.Paint();
  const int y = MouseDay::Y(10, 0) + 16;
  day.Press(100, y);
  day.Move(100, y + 10);
  day.Move(100, y + 64);
  ASSERT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseMoveAppt);
  ASSERT_NE(day.view.m_pDragWnd, nullptr);
  EXPECT_EQ(Hm(appt->m_dtStart), L"12:00");

  zel::testing::SetKeyDown(VK_ESCAPE, true);
  zel::testing::SendKeyDown(day.view.GetSafeHwnd(), VK_ESCAPE);
  EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseMoveAppt);  // not at the key
  day.Move(100, y + 80);
  zel::testing::SetKeyDown(VK_ESCAPE, false);
  EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseIdle);
  EXPECT_EQ(day.view.m_pDragWnd, nullptr);
  EXPECT_EQ(Text(appt->m_dtStart), Text(At(10, 0)));
  EXPECT_EQ(day.Codes().back(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
  EXPECT_EQ(::GetCapture(), nullptr);

  // Without layered windows the key itself cancels.
  MouseDay plain;
  plain.AddAppt(plain.a, At(10, 0), At(11, 0), L"X");
  plain.Paint();
  plain.Press(100, y);
  plain.Move(100, y + 10);
  plain.Move(100, y + 64);
  zel::testing::SendKeyDown(plain.view.GetSafeHwnd(), VK_ESCAPE);
  EXPECT_EQ(plain.view.m_nMouseMode, CZELScheduleDay::MouseIdle);
  EXPECT_EQ(plain.Codes().back(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
}

TEST(ScheduleDayDrag, AMoveOffEveryColumnAndOffThePaneCancels) {
  MouseDay day;
  CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.Paint();
  const int y = MouseDay::Y(10, 0) + 16;
  day.Press(100, y);
  day.Move(100, y + 10);
  day.Move(100, y + 64);
  day.Move(20, y + 64);  // over the time bar: no column, no pane
  EXPECT_EQ(::GetCursor(), day.view.m_hcurNo);
  day.Release(20, y + 64);
  EXPECT_EQ(day.Codes().back(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
  EXPECT_EQ(Text(appt->m_dtStart), Text(At(10, 0)));
  EXPECT_EQ(appt->GetEntity(), day.a);
}

TEST(ScheduleDayDrag, TheColumnBorderNeverGoesBelow16) {
  MouseDay day;
  day.Press(247, 20);
  ASSERT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseEntityResize);
  EXPECT_EQ(day.view.m_nAutosize, 0);
  day.Move(297, 20);
  EXPECT_EQ(day.a->m_nSize, 250);
  day.Move(0, 20);
  EXPECT_EQ(day.a->m_nSize, 16);
  day.Release(0, 20);
  EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseIdle);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(ScheduleDayDrag, AHostThatRemovesWhatIsDraggedEndsTheDrag) {
  struct Case {
    const char* what;
    UINT during;
    bool newList;  // the whole entity list is replaced, else the appointment removed
  } cases[] = {
      {"appointment removed at the begin", SCHN_BEGINAPPTDRAG, false},
      {"appointment removed before the drop", SCHN_BEFOREAPPTDROP, false},
      {"new entity list before the drop", SCHN_BEFOREAPPTDROP, true},
      {"new entity list at the begin", SCHN_BEGINAPPTDRAG, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDay day;
    CZELScheduleAppt* appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
    day.Paint();
    // What the control does: forget the appointment, then delete it
    // (and with a new list, every entity).
    day.parent.onNotify = [&](UINT code) {
      if (code != c.during) return;
      day.view.ForgetAppt(appt);
      day.a->RemoveAppt(appt);
      for (auto& owned : day.appts)
        if (owned.get() == appt) owned.reset();
      if (c.newList) {
        day.view.m_entities.RemoveAll();
        day.entities.clear();
        day.AddEntity(L"C");
      }
    };
    const int y = MouseDay::Y(10, 0) + 16;
    day.Drag(100, y, 300, y + 64);
    day.Move(100, y);
    const auto codes = day.Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), static_cast<UINT>(SCHN_AFTERAPPTDROP)), 0);
    EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseIdle);
    EXPECT_EQ(day.view.m_pDragAppt, nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}

// Drops over the control's date picker pane, left of the view: on a day
// the appointment moves there with its times, elsewhere on the pane the
// drag is cancelled and it stays.
class ScheduleDayPaneDrop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        zel::view_testing::CreatePane(pane, day.parent.hwnd(), COleDateTime(2026, 3, 1, 0, 0, 0)));
    day.view.m_pDatePicker = &pane;
    appt = day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
    day.Paint();
  }
  void TearDown() override { pane.DestroyWindow(); }
  // The centre of a day of March 2026 in view coordinates.
  CPoint DayPoint(int nDay) {
    return zel::view_testing::PaneDayPoint(pane, 3, nDay, day.view.GetSafeHwnd());
  }
  void DragTo(CPoint pt) {
    const int y = MouseDay::Y(10, 0) + 16;
    day.Press(100, y);
    day.Move(100, y + 10);
    day.Move(pt.x, pt.y);
    day.Release(pt.x, pt.y);
  }

  MouseDay day{900, 240};
  zel::view_testing::TestPane pane;
  CZELScheduleAppt* appt = nullptr;
};

TEST_F(ScheduleDayPaneDrop, OnADayTheAppointmentMovesThereWithItsTimes) {
  DragTo(DayPoint(5));
  EXPECT_EQ(Text(appt->m_dtStart), Text(At(10, 0, 3)));
  EXPECT_EQ(Text(appt->m_dtEnd), Text(At(11, 0, 3)));
  const CZELDataDate shown = At(0, 0, 3).GetDate();
  EXPECT_EQ(day.view.GetDate().Compare(&shown), 0);
  const auto codes = day.Codes();
  EXPECT_EQ(codes.back(), static_cast<UINT>(SCHN_AFTERAPPTDROP));
  EXPECT_NE(std::find(codes.begin(), codes.end(), static_cast<UINT>(SCHN_DATECHANGED)),
            codes.end());
}

TEST_F(ScheduleDayPaneDrop, OffTheDaysTheDragIsCancelled) {
  // The month's title row.
  const CPoint title =
      zel::view_testing::PaneToView(pane, CPoint(110, 8), day.view.GetSafeHwnd());
  DragTo(title);
  EXPECT_EQ(day.Codes().back(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
  EXPECT_EQ(Text(appt->m_dtStart), Text(At(10, 0)));
  const CZELDataDate shown = At(0, 0).GetDate();
  EXPECT_EQ(day.view.GetDate().Compare(&shown), 0);
}

// A move released over a day of the pane with Ctrl held proposes a copy
// on that day with the appointment's times, which itself stays; a host
// that refuses the copy cancels the drag.
TEST_F(ScheduleDayPaneDrop, ACtrlCopyOnADayProposesTheAppointmentThere) {
  for (bool veto : {false, true}) {
    SCOPED_TRACE(veto ? "refused" : "allowed");
    day.Clear();
    day.parent.cancelOn.clear();
    if (veto) day.parent.cancelOn = {SCHN_BEFORENEWAPPTDROP};
    day.view.SetDate(At(0, 0).GetDate(), TRUE);
    const CPoint target = DayPoint(5);
    const int y = MouseDay::Y(10, 0) + 16;
    day.Press(100, y);
    day.Move(100, y + 10);
    day.Move(target.x, target.y);
    zel::testing::SetModifierKeys(false, true);
    day.Release(target.x, target.y);
    zel::testing::SetModifierKeys(false, false);
    // The dragged appointment is where it was.
    EXPECT_EQ(Text(appt->m_dtStart), Text(At(10, 0)));
    EXPECT_EQ(Text(appt->m_dtEnd), Text(At(11, 0)));
    EXPECT_EQ(appt->GetEntity(), day.a);
    std::vector<const zel::view_testing::Notification*> proposals;
    for (const auto& n : day.parent.received)
      if (n.code == SCHN_BEFORENEWAPPTDROP || n.code == SCHN_AFTERNEWAPPTDROP) proposals.push_back(&n);
    ASSERT_EQ(proposals.size(), veto ? 1u : 2u);
    EXPECT_EQ(proposals[0]->code, static_cast<UINT>(SCHN_BEFORENEWAPPTDROP));
    if (veto) {
      EXPECT_EQ(day.Codes().back(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
      const CZELDataDate back = At(0, 0).GetDate();
      EXPECT_EQ(day.view.GetDate().Compare(&back), 0);
    } else {
      const auto& after = *proposals[1];
      EXPECT_EQ(day.Codes().back(), static_cast<UINT>(SCHN_AFTERNEWAPPTDROP));
      EXPECT_EQ(after.start, std::wstring(At(10, 0, 3).GetInternal()));
      EXPECT_EQ(after.end, std::wstring(At(11, 0, 3).GetInternal()));
      EXPECT_EQ(after.copy, L"X");
    }
    EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseIdle);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}
