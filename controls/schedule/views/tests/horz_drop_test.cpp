// The horizontal views' drops under mouse messages, with the control's
// date picker pane left of the view: a copy with Ctrl, a move to another
// row, the refusals over a row and over the pane, a drop and a pause on a
// day of the pane, and hosts that take the dragged items away inside the
// events.
#include <gtest/gtest.h>

#include <algorithm>

#include "HorzTesting.h"
#include "PaneTesting.h"
#include "controls/schedule/views/ZELScheduleNotify.h"

using namespace zel::horz_testing;
using zel::schedule_testing::Text;

namespace {

template <typename View>
class HorzDrop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        zel::view_testing::CreatePane(pane, h.parent.hwnd(), COleDateTime(2026, 3, 1, 0, 0, 0)));
    h.view.m_pDatePicker = &pane;
    appt = h.AddAppt(h.a, At(8, 0), At(9, 0), L"X");
    h.Layout();
  }
  void TearDown() override {
    h.view.m_pDatePicker = nullptr;
    pane.DestroyWindow();
  }
  // The centre of a day of March 2026 in view coordinates.
  CPoint DayPoint(int nDay) {
    return zel::view_testing::PaneDayPoint(pane, 3, nDay, h.view.GetSafeHwnd());
  }
  // Press on the appointment, past the threshold, then to pt.
  void DragTo(CPoint pt) {
    const int x = MouseHorz<View>::X(8, 30);
    h.Press(x, 100);
    h.Move(x, 110);
    h.Move(pt.x, pt.y);
  }
  bool Has(UINT code) {
    const auto codes = h.Codes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }
  std::wstring Shown() { return h.view.GetDate().GetISO().GetString(); }

  MouseHorz<View> h{900, 400, 240};
  zel::view_testing::TestPane pane;
  CZELScheduleAppt* appt = nullptr;
};
using Views = ::testing::Types<CZELScheduleDayHorz, CZELScheduleMultiHorz>;
TYPED_TEST_SUITE(HorzDrop, Views);

}  // namespace

TYPED_TEST(HorzDrop, CtrlOntoAnotherRowProposesACopyAndLeavesTheOriginal) {
  auto& h = this->h;
  const int x = MouseHorz<TypeParam>::X(9, 30);
  this->DragTo(CPoint(x, 200));
  h.Clear();
  zel::testing::SetModifierKeys(false, true);
  h.Release(x, 200);
  EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_BEFORENEWAPPTDROP, SCHN_AFTERNEWAPPTDROP}));
  const auto* copy = h.Last(SCHN_AFTERNEWAPPTDROP);
  EXPECT_EQ(copy->id2, L"B");
  EXPECT_EQ(copy->copy, L"X");
  EXPECT_EQ(Label(FromInternal(copy->start)), L"09:00");
  EXPECT_EQ(Label(FromInternal(copy->end)), L"10:00");
  EXPECT_EQ(this->appt->GetEntity(), h.a);
  EXPECT_EQ(Text(this->appt->m_dtStart), L"08:00");
  EXPECT_EQ(::GetCapture(), nullptr);
}

TYPED_TEST(HorzDrop, AMoveToAnotherRowChangesTheEntityAfterTheHostAgreed) {
  auto& h = this->h;
  const int x = MouseHorz<TypeParam>::X(9, 30);
  this->DragTo(CPoint(x, 200));
  h.Clear();
  h.Release(x, 200);
  EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_BEFOREAPPTDROP, SCHN_AFTERAPPTDROP}));
  const auto* before = h.Last(SCHN_BEFOREAPPTDROP);
  EXPECT_EQ(before->id2, L"B");
  EXPECT_EQ(before->id3, L"A");
  EXPECT_EQ(Label(FromInternal(before->oldStart)), L"08:00");
  const auto* after = h.Last(SCHN_AFTERAPPTDROP);
  EXPECT_EQ(after->id1, L"X");
  EXPECT_EQ(after->id2, L"B");
  EXPECT_EQ(after->id3, L"A");
  EXPECT_EQ(this->appt->GetEntity(), h.b);
  EXPECT_EQ(h.a->m_arrAppts.GetSize(), 0);
  EXPECT_EQ(Text(this->appt->m_dtStart), L"09:00");
  EXPECT_EQ(h.view.m_pDroppedAppt, nullptr);
}

TYPED_TEST(HorzDrop, ARefusalOverARowRestoresWithoutACancelEvent) {
  auto& h = this->h;
  h.parent.cancelOn = {SCHN_BEFOREAPPTDROP};
  const int x = MouseHorz<TypeParam>::X(9, 30);
  this->DragTo(CPoint(x, 200));
  h.Clear();
  h.Release(x, 200);
  EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_BEFOREAPPTDROP}));
  EXPECT_EQ(this->appt->GetEntity(), h.a);
  EXPECT_EQ(Text(this->appt->m_dtStart), L"08:00");
  EXPECT_EQ(Text(this->appt->m_dtEnd), L"09:00");
}

TYPED_TEST(HorzDrop, OnADayOfThePaneTheAppointmentKeepsItsTimesOfDay) {
  auto& h = this->h;
  const CPoint day = this->DayPoint(5);
  this->DragTo(day);
  h.Clear();
  h.Release(day.x, day.y);
  EXPECT_TRUE(this->Has(SCHN_DATECHANGED));
  EXPECT_EQ(h.Codes().back(), static_cast<UINT>(SCHN_AFTERAPPTDROP));
  const auto* before = h.Last(SCHN_BEFOREAPPTDROP);
  EXPECT_EQ(before->id2, L"A");
  EXPECT_EQ(before->id3, L"A");
  EXPECT_EQ(Text(this->appt->m_dtStart), Text(At(8, 0, 3)));
  EXPECT_EQ(Text(this->appt->m_dtEnd), Text(At(9, 0, 3)));
  EXPECT_EQ(this->Shown(), L"2026-03-05");
}

TYPED_TEST(HorzDrop, ARefusalOverThePaneCancelsTheDragAndTheDate) {
  auto& h = this->h;
  h.parent.cancelOn = {SCHN_BEFOREAPPTDROP};
  const CPoint day = this->DayPoint(5);
  this->DragTo(day);
  h.Release(day.x, day.y);
  EXPECT_EQ(h.Codes().back(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
  EXPECT_EQ(Text(this->appt->m_dtStart), L"08:00");
  EXPECT_EQ(this->Shown(), L"2026-03-02");
  // Off the days too.
  const CPoint title =
      zel::view_testing::PaneToView(this->pane, CPoint(110, 8), h.view.GetSafeHwnd());
  h.parent.cancelOn.clear();
  h.Clear();
  this->DragTo(title);
  h.Release(title.x, title.y);
  EXPECT_EQ(h.Codes().back(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
}

TYPED_TEST(HorzDrop, APauseOnADaySwitchesTheViewThereDuringTheMove) {
  auto& h = this->h;
  const CPoint day = this->DayPoint(4);
  this->DragTo(day);
  zel::view_testing::FakeMessage::time += ::GetDoubleClickTime() + 10;
  h.Move(day.x, day.y);
  EXPECT_EQ(this->Shown(), L"2026-03-04");
  EXPECT_EQ(Text(this->appt->m_dtStart), Text(At(8, 0, 2)));
  EXPECT_EQ(Text(this->appt->m_dtEnd), Text(At(9, 0, 2)));
  EXPECT_EQ(h.view.m_dateDrop.GetISO(), CString(L"2026-03-04"));
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragApptMove);
  // Away from the pane and released over no row: back where it was.
  h.Move(300, 350);
  EXPECT_EQ(::GetCursor(), h.view.m_hCurNo);
  h.Release(300, 350);
  EXPECT_EQ(this->Shown(), L"2026-03-02");
  EXPECT_EQ(Text(this->appt->m_dtStart), L"08:00");
}

// --- Hosts that take the dragged items away ---

TYPED_TEST(HorzDrop, AnAppointmentRemovedInBeforeApptDragEndsTheDrag) {
  auto& h = this->h;
  h.parent.onNotify = [&](UINT code) {
    if (code != SCHN_BEGINAPPTDRAG) return;
    h.a->RemoveAppt(this->appt);
    h.view.ForgetAppt(this->appt);
  };
  const int x = MouseHorz<TypeParam>::X(8, 30);
  h.Press(x, 100);
  h.Move(x + 20, 100);
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(h.view.m_pDragAppt, nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);
  h.Move(x + 40, 200);
  h.Release(x + 40, 200);
  EXPECT_EQ(h.ClickCodes(), (std::vector<UINT>{SCHN_APPTCLICK, SCHN_BEGINAPPTDRAG}));
}

TYPED_TEST(HorzDrop, ANewEntityListInBeforeApptDropEndsTheDropUntouched) {
  auto& h = this->h;
  h.parent.onNotify = [&](UINT code) {
    if (code != SCHN_BEFOREAPPTDROP) return;
    // As the control's EntityList does: every item goes, new ones come.
    for (auto& p : h.appts) h.view.ForgetAppt(p.get());
    h.view.m_entities.RemoveAll();
    h.a = h.b = nullptr;
    h.entities.clear();
    h.appts.clear();
    h.AddEntity(L"C");
  };
  const int x = MouseHorz<TypeParam>::X(9, 30);
  this->DragTo(CPoint(x, 200));
  h.Release(x, 200);
  EXPECT_EQ(h.Codes().back(), static_cast<UINT>(SCHN_BEFOREAPPTDROP));
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(h.view.m_pDroppedAppt, nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);
  // The view goes on with the new row.
  h.Layout();
  h.Move(300, 100, 0);
  EXPECT_EQ(h.view.m_nHitPart, CZELScheduleHorz::HitEntity);
}

TYPED_TEST(HorzDrop, AnAppointmentRemovedWhenThePaneSwitchesTheDateEndsTheMove) {
  auto& h = this->h;
  h.parent.onNotify = [&](UINT code) {
    if (code != SCHN_DATECHANGED || !this->appt) return;
    h.a->RemoveAppt(this->appt);
    h.view.ForgetAppt(this->appt);
    this->appt = nullptr;
  };
  const CPoint day = this->DayPoint(4);
  this->DragTo(day);
  zel::view_testing::FakeMessage::time += ::GetDoubleClickTime() + 10;
  h.Move(day.x, day.y);
  EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
  EXPECT_EQ(h.view.m_pDragAppt, nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);
  h.Release(day.x, day.y);
  EXPECT_EQ(h.Codes().back(), static_cast<UINT>(SCHN_DATECHANGED));
}

TYPED_TEST(HorzDrop, ACollisionAtTheDropCancelsTheDragBeforeAnyDropEvent) {
  for (bool ctrl : {false, true}) {
    SCOPED_TRACE(ctrl);
    auto& h = this->h;
    h.view.m_bPreventConflict = 1;
    CZELScheduleAppt* other = h.AddAppt(h.b, At(9, 0), At(10, 0), L"Y");
    h.Layout();
    const int x = MouseHorz<TypeParam>::X(9, 30);
    this->DragTo(CPoint(x, 200));
    ASSERT_EQ(h.view.EntityFromPoint(x, 200), h.b);  // a target: the drop meets the collision
    h.Clear();
    zel::testing::SetModifierKeys(false, ctrl);
    h.Release(x, 200);
    zel::testing::SetModifierKeys(false, false);
    EXPECT_EQ(h.Codes(), (std::vector<UINT>{SCHN_CANCELAPPTDRAG}));
    EXPECT_EQ(this->appt->GetEntity(), h.a);
    EXPECT_EQ(Text(this->appt->m_dtStart), L"08:00");
    EXPECT_EQ(Text(this->appt->m_dtEnd), L"09:00");
    EXPECT_EQ(h.view.m_nDragState, CZELScheduleHorz::DragIdle);
    EXPECT_EQ(::GetCapture(), nullptr);
    h.b->RemoveAppt(other);
    h.view.m_bPreventConflict = 0;
    h.Layout();
  }
}

// A copy dropped on a day of the pane: the view goes to that day, the
// host is asked with the dragged times and told the saved times of day
// on the new date; the original stays where it was. Refused, the drag is
// cancelled and the view returns to its date.
TYPED_TEST(HorzDrop, ACopyOntoADayOfThePaneTakesTheSavedTimesToThatDay) {
  for (bool refuse : {false, true}) {
    SCOPED_TRACE(refuse);
    auto& h = this->h;
    h.parent.cancelOn.clear();
    if (refuse) h.parent.cancelOn = {SCHN_BEFORENEWAPPTDROP};
    const CPoint day = this->DayPoint(5);
    const int x = MouseHorz<TypeParam>::X(8, 30);
    h.Press(x, 100);
    h.Move(x, 110);
    h.Move(x, 350);  // off the pane first: it forgets where the pointer rested
    h.Move(day.x, day.y);
    ASSERT_EQ(this->Shown(), L"2026-03-02");
    h.Clear();
    zel::testing::SetModifierKeys(false, true);
    h.Release(day.x, day.y);
    zel::testing::SetModifierKeys(false, false);
    const auto* before = h.Last(SCHN_BEFORENEWAPPTDROP);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->id2, L"A");
    EXPECT_EQ(before->copy, L"X");
    EXPECT_EQ(Text(FromInternal(before->start)), Text(At(8, 0)));  // where the drag left it
    EXPECT_EQ(this->appt->GetEntity(), h.a);
    if (refuse) {
      EXPECT_EQ(h.Last(SCHN_AFTERNEWAPPTDROP), nullptr);
      EXPECT_EQ(h.Codes().back(), static_cast<UINT>(SCHN_CANCELAPPTDRAG));
      EXPECT_EQ(this->Shown(), L"2026-03-02");
    } else {
      const auto* after = h.Last(SCHN_AFTERNEWAPPTDROP);
      ASSERT_NE(after, nullptr);
      EXPECT_EQ(after->id2, L"A");
      EXPECT_EQ(after->copy, L"X");
      EXPECT_EQ(Text(FromInternal(after->start)), Text(At(8, 0, 3)));
      EXPECT_EQ(Text(FromInternal(after->end)), Text(At(9, 0, 3)));
      EXPECT_EQ(h.Codes().back(), static_cast<UINT>(SCHN_AFTERNEWAPPTDROP));
      EXPECT_EQ(this->Shown(), L"2026-03-05");
      // Back to the first day for the next case.
      h.view.SetDate(CZELDataDate(At(0, 0).GetDate()), TRUE);
      h.Layout();
    }
    EXPECT_EQ(Text(this->appt->m_dtStart), L"08:00");
    EXPECT_EQ(Text(this->appt->m_dtEnd), L"09:00");
  }
}
