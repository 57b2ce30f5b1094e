// The notification senders under a parent playing the control: code, ids,
// texts, where points are measured, Shift and Ctrl, the veto protocol of
// the before-queries and the hit-part names.
#include <gtest/gtest.h>

#include <functional>

#include "ViewTesting.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "controls/schedule/model/tests/ScheduleTesting.h"
#include "zel/testing/KeyInput.h"

using namespace zel::schedule_testing;
using zel::view_testing::FakeMessage;
using zel::view_testing::Notification;
using zel::view_testing::RecordingParent;
using zel::view_testing::TestView;

// Runs the view's notification senders against a recording parent window and compares each record
// received with what the call should have put into it. The fixture creates the view as a child of
// that parent, gives it one appointment in one entity and a separate time block, and pins the
// message position so that expected points are constants. A test calls a sender and reads the
// result back from the parent's list, usually through Only(), which expects exactly one record;
// tests that send repeatedly clear the list in between. The before-queries also depend on a Cancel
// flag that view and parent share through a pointer. The last test needs no window and checks the
// hit-part names.
class ScheduleNotify : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view.CreateIn(parent.hwnd(), RECT{20, 30, 420, 330}));
    // The view reads the same integer that the parent writes during an event, which is how a veto
    // travels back to the query.
    view.m_pCancel = &parent.cancel;
    appt = Appt(At(9, 0), At(10, 30), L"A7");
    // Lead and trail differ from each other and from the old spans passed in the drop test, so a
    // swapped field shows up as a mismatch.
    appt->m_spanLead = Minutes(15);
    appt->m_spanTrail = Minutes(30);
    entity.SetID(L"Room1");
    entity.AddAppt(appt.get());
    block.SetID(L"TB3");
    // The parent's client area starts at (100, 80) on the screen.
    FakeMessage::pos = {150, 95};
  }
  // The modifier keys are released here so that a test which pressed them can't affect the next
  // one. The appointment is declared after the entity and so is destroyed before it; removing it
  // first keeps the entity from holding a dangling pointer.
  void TearDown() override {
    zel::testing::SetModifierKeys(false, false);
    entity.RemoveAppt(appt.get());
    view.DestroyWindow();
  }
  // The count check is not fatal, so an empty list yields a blank static record and the caller's
  // comparisons fail without reading past the vector. The reference points into the parent's list
  // and dies with the next clear() or send, so call this again after either.
  const Notification& Only() {
    EXPECT_EQ(parent.received.size(), 1u);
    static Notification none;
    return parent.received.empty() ? none : parent.received.back();
  }
  FakeMessage fake;
  RecordingParent parent{100, 80, 600, 400};
  TestView view;
  CZELScheduleEntity entity;
  std::unique_ptr<CZELScheduleAppt> appt;
  CZELScheduleNewTimeBlock block;
};

TEST_F(ScheduleNotify, RecordsCarryTheViewAndItsId) {
  zel::testing::MessageRecorder recorder;
  recorder.Watch(parent.hwnd(), "control");
  view.NotifyApptClick(appt.get(), L"Left");
  const Notification& n = Only();
  EXPECT_EQ(n.from, view.GetSafeHwnd());
  EXPECT_EQ(n.id, ZEL_SCHEDULE_VIEW_ID);
  // Sent, not posted: the record lives only for the call.
  EXPECT_EQ(recorder.Table({WM_NOTIFY}), std::vector<std::string>{"control WM_NOTIFY"});
  // Fatal on purpose, because the lines below index the first message.
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_FALSE(recorder.messages()[0].bPosted);
  EXPECT_EQ(recorder.messages()[0].wParam, ZEL_SCHEDULE_VIEW_ID);
}

TEST_F(ScheduleNotify, SendersFillTheirRecords) {
  // The same position in two systems: screen (150, 95) less the parent's client origin (100, 80)
  // gives (50, 15). In the table clicks report the client form and hovers the screen form.
  const std::wstring client = L"50,15", screen = L"150,95";
  const struct {
    const char* name;
    // Each sender is handed all four objects and uses what it needs, so one loop can drive senders
    // with different signatures.
    std::function<void(TestView&, CZELScheduleAppt*, CZELScheduleEntity*,
                       CZELScheduleNewTimeBlock*)>
        send;
    UINT code;
    // An empty string means the field must stay blank. For a selection change id1 is the newly
    // selected appointment and id2 the previous one, so clearing the selection leaves only id2
    // filled.
    std::wstring id1, id2, id3, button, point, location;
  } cases[] = {
      {"appt click", [](auto& v, auto a, auto, auto) { v.NotifyApptClick(a, L"Left"); },
       SCHN_APPTCLICK, L"A7", L"", L"", L"Left", client, L""},
      {"appt double-click", [](auto& v, auto a, auto, auto) { v.NotifyApptDblClick(a, L"Right"); },
       SCHN_APPTDBLCLICK, L"A7", L"", L"", L"Right", L"", L""},
      {"schedule click",
       [](auto& v, auto, auto e, auto) { v.NotifyScheduleClick(e, L"Middle", L"WorkSpace"); },
       SCHN_SCHEDULECLICK, L"Room1", L"", L"", L"Middle", client, L"WorkSpace"},
      {"schedule click, no entity",
       [](auto& v, auto, auto, auto) { v.NotifyScheduleClick(nullptr, L"Left", L"None"); },
       SCHN_SCHEDULECLICK, L"", L"", L"", L"Left", client, L"None"},
      {"schedule double-click, empty point",
       [](auto& v, auto, auto, auto) { v.NotifyScheduleDblClick(nullptr, L"Left", L"Header"); },
       SCHN_SCHEDULEDBLCLICK, L"", L"", L"", L"Left", client, L"Header"},
      {"selection", [](auto& v, auto a, auto, auto) { v.NotifySelectionChanged(nullptr, a); },
       SCHN_APPTSELECTED, L"A7", L"", L"", L"", L"", L""},
      {"selection cleared",
       [](auto& v, auto a, auto, auto) { v.NotifySelectionChanged(a, nullptr); }, SCHN_APPTSELECTED,
       L"", L"A7", L"", L"", L"", L""},
      {"appt hover", [](auto& v, auto a, auto, auto) { v.NotifyApptHover(a); }, SCHN_APPTHOVER,
       L"A7", L"", L"", L"", screen, L""},
      {"hover off", [](auto& v, auto, auto, auto) { v.NotifyApptHover(nullptr); }, SCHN_APPTHOVER,
       L"", L"", L"", L"", screen, L""},
      {"block click", [](auto& v, auto, auto, auto b) { v.NotifyTimeBlockClick(b, L"Left"); },
       SCHN_TIMEBLOCKCLICK, L"TB3", L"", L"", L"Left", client, L""},
      {"block double-click",
       [](auto& v, auto, auto, auto b) { v.NotifyTimeBlockDblClick(b, L"Left"); },
       SCHN_TIMEBLOCKDBLCLICK, L"TB3", L"", L"", L"Left", L"", L""},
      {"block hover", [](auto& v, auto, auto, auto b) { v.NotifyTimeBlockHover(b); },
       SCHN_TIMEBLOCKHOVER, L"TB3", L"", L"", L"", screen, L""},
      {"cancel drag", [](auto& v, auto a, auto, auto) { v.NotifyCancelApptDrag(a); },
       SCHN_CANCELAPPTDRAG, L"A7", L"", L"", L"", L"", L""},
      {"cancel new drag", [](auto& v, auto, auto, auto) { v.NotifyCancelNewApptDrag(L"Room2"); },
       SCHN_CANCELNEWAPPTDRAG, L"", L"Room2", L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this Only() would count the records of earlier cases too.
    parent.received.clear();
    c.send(view, appt.get(), &entity, &block);
    const Notification& n = Only();
    EXPECT_EQ(n.code, c.code);
    EXPECT_EQ(n.id1, c.id1);
    EXPECT_EQ(n.id2, c.id2);
    EXPECT_EQ(n.id3, c.id3);
    EXPECT_EQ(n.button, c.button);
    EXPECT_EQ(n.point, c.point);
    EXPECT_EQ(n.location, c.location);
  }
}

TEST_F(ScheduleNotify, NullItemsSendNothingWhereTheSenderSaysSo) {
  view.NotifyApptClick(nullptr, L"Left");
  view.NotifyApptDblClick(nullptr, L"Left");
  view.NotifyCancelApptDrag(nullptr);
  view.NotifyAfterApptDrop(nullptr, L"", Null(), Null(), Minutes(0), Minutes(0));
  view.NotifyTimeBlockClick(nullptr, L"Left");
  view.NotifyTimeBlockDblClick(nullptr, L"Left");
  // A query without an appointment answers FALSE, the same answer as a veto, so the caller does
  // not go on with the drag.
  EXPECT_FALSE(view.QueryBeforeApptDrag(nullptr));
  EXPECT_FALSE(view.QueryBeforeApptDrop(nullptr, L"", L"", Null(), Null(), Minutes(0), Minutes(0)));
  EXPECT_TRUE(parent.received.empty());
}

TEST_F(ScheduleNotify, MouseMoveOnlyWhileEnabled) {
  view.NotifyMouseMove(&entity, appt.get(), &block, L"Appt");
  EXPECT_TRUE(parent.received.empty());
  view.m_bMouseMoveEvents = 1;
  // The first argument is Shift, the second Ctrl.
  zel::testing::SetModifierKeys(true, false);
  view.NotifyMouseMove(&entity, appt.get(), &block, L"Appt");
  const Notification& n = Only();
  EXPECT_EQ(n.code, SCHN_SCHEDULEMOUSEMOVE);
  EXPECT_EQ(n.id1, L"Room1");
  EXPECT_EQ(n.id2, L"A7");
  EXPECT_EQ(n.id3, L"TB3");
  EXPECT_EQ(n.point, L"50,15");
  EXPECT_EQ(n.location, L"Appt");
  EXPECT_TRUE(n.shift);
  EXPECT_FALSE(n.ctrl);
}

TEST_F(ScheduleNotify, ShiftAndCtrlAsTheKeysAre) {
  const struct {
    bool shift, ctrl;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    zel::testing::SetModifierKeys(c.shift, c.ctrl);
    parent.received.clear();
    view.NotifyApptClick(appt.get(), L"Left");
    view.NotifyScheduleClick(&entity, L"Left", L"Entity");
    view.NotifyTimeBlockDblClick(&block, L"Left");
    // Fatal, since with missing records the loop below would pass without checking every sender.
    ASSERT_EQ(parent.received.size(), 3u);
    for (const auto& n : parent.received) {
      // The recorded values are compared with FALSE first, because a BOOL may hold any non-zero
      // number for true.
      EXPECT_EQ(n.shift != FALSE, c.shift) << n.code;
      EXPECT_EQ(n.ctrl != FALSE, c.ctrl) << n.code;
    }
  }
}

TEST_F(ScheduleNotify, DragRecordsCarryNewAndOldTimes) {
  auto other = Appt(At(8, 0), At(9, 0));
  // The arguments supply only the target, the source and the old times: 08:00 to 09:00 with spans
  // of 5 and 10 minutes. The new times, 09:00 to 10:30 with 15 and 30, must come from the
  // appointment itself.
  EXPECT_TRUE(view.QueryBeforeApptDrop(appt.get(), L"Room2", L"Room1", At(8, 0), At(9, 0),
                                       Minutes(5), Minutes(10)));
  const Notification& n = Only();
  EXPECT_EQ(n.code, SCHN_BEFOREAPPTDROP);
  EXPECT_EQ(n.id1, L"A7");
  EXPECT_EQ(n.id2, L"Room2");
  EXPECT_EQ(n.id3, L"Room1");
  EXPECT_EQ(n.start, appt->m_dtStart.GetInternal().GetString());
  EXPECT_EQ(n.end, appt->m_dtEnd.GetInternal().GetString());
  EXPECT_EQ(n.lead, Minutes(15).GetInternal().GetString());
  EXPECT_EQ(n.trail, Minutes(30).GetInternal().GetString());
  EXPECT_EQ(n.oldStart, At(8, 0).GetInternal().GetString());
  EXPECT_EQ(n.oldEnd, At(9, 0).GetInternal().GetString());
  EXPECT_EQ(n.oldLead, Minutes(5).GetInternal().GetString());
  EXPECT_EQ(n.oldTrail, Minutes(10).GetInternal().GetString());

  parent.received.clear();
  // The target is not passed here, only the old entity, so id2 has to be looked up through the
  // appointment.
  view.NotifyAfterApptDrop(appt.get(), L"Room0", At(7, 0), At(8, 0), Minutes(0), Minutes(0));
  EXPECT_EQ(Only().id2, L"Room1");  // the appointment's own entity
  EXPECT_EQ(Only().id3, L"Room0");
  parent.received.clear();
  view.NotifyAfterApptDrop(other.get(), L"", At(7, 0), At(8, 0), Minutes(0), Minutes(0));
  EXPECT_EQ(Only().id2, L"");  // no entity

  parent.received.clear();
  // A new appointment has no object yet, so the record carries just the entity and a start; the
  // end stays null.
  EXPECT_TRUE(view.QueryBeforeNewApptDrag(L"Room3", At(11, 0)));
  EXPECT_EQ(Only().id2, L"Room3");
  EXPECT_EQ(Only().start, At(11, 0).GetInternal().GetString());
  EXPECT_EQ(Only().end, L"null");
  EXPECT_EQ(Only().lead, Minutes(0).GetInternal().GetString());  // spans start at zero, not null
  parent.received.clear();
  view.NotifyAfterNewApptDrop(L"Room3", L"A7", At(11, 0), At(12, 0));
  EXPECT_EQ(Only().code, SCHN_AFTERNEWAPPTDROP);
  EXPECT_EQ(Only().copy, L"A7");
  EXPECT_EQ(Only().end, At(12, 0).GetInternal().GetString());
}

TEST_F(ScheduleNotify, BeforeQueriesAnswerTheHostsCancel) {
  // Kept in the same order as the codes below, as the loop pairs the two arrays by index.
  const std::function<BOOL(TestView&, CZELScheduleAppt*)> queries[] = {
      [](auto& v, auto a) { return v.QueryBeforeApptDrag(a); },
      [](auto& v, auto a) {
        return v.QueryBeforeApptDrop(a, L"R", L"R", At(1, 0), At(2, 0), Minutes(0), Minutes(0));
      },
      [](auto& v, auto) { return v.QueryBeforeNewApptDrag(L"R", At(1, 0)); },
      [](auto& v, auto) { return v.QueryBeforeNewApptDrop(L"R", L"", At(1, 0), At(2, 0)); },
  };
  const UINT codes[] = {SCHN_BEGINAPPTDRAG, SCHN_BEFOREAPPTDROP, SCHN_BEGINNEWAPPTDRAG,
                        SCHN_BEFORENEWAPPTDROP};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(codes[i]);
    // The host leaves Cancel alone, though it was set before the query.
    parent.cancelOn.clear();
    // A stale veto from an earlier event: if the query did not reset the flag, it would read this
    // 1 and refuse.
    parent.cancel = 1;
    parent.received.clear();
    EXPECT_TRUE(queries[i](view, appt.get()));
    EXPECT_EQ(Only().code, codes[i]);
    EXPECT_EQ(Only().cancelSeen, 0);  // cleared before the send
    // The host sets Cancel during the event.
    parent.cancelOn = {codes[i]};
    // The parent now sets the flag while handling this code, after the reset, so the query must
    // read it once the send returns. Only() is not used here as the list already holds the first
    // record.
    EXPECT_FALSE(queries[i](view, appt.get()));
  }
  // Without a Cancel flag every query goes on.
  view.m_pCancel = nullptr;
  // The parent still vetoes, but the view has no flag to read, so the answer stays TRUE.
  parent.cancelOn = {SCHN_BEGINAPPTDRAG};
  EXPECT_TRUE(view.QueryBeforeApptDrag(appt.get()));
}

TEST_F(ScheduleNotify, DateNotification) {
  // A one-digit month and day show the zero padding in the recorded text.
  view.NotifyDateChanged(CZELDataDate(2015, 1, 9));
  EXPECT_EQ(Only().code, SCHN_DATECHANGED);
  EXPECT_EQ(Only().date, L"2015-01-09");
}

TEST(ScheduleHitParts, Names) {
  // The position in the array is the part number, from 0 for None through 2 for Appt to 15 for
  // EntityDiv, so inserting a name shifts all later ones.
  const wchar_t* names[] = {L"None",          L"ApptLead",
                            L"Appt",          L"ApptTrail",
                            L"ApptTop",       L"ApptLeadDiv",
                            L"ApptTrailDiv",  L"ApptBottom",
                            L"Entity",        L"Header",
                            L"TimeBar",       L"SecondTimeBar",
                            L"TimeBarHeader", L"SecondTimeBarHeader",
                            L"WorkSpace",     L"EntityDiv"};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(CZELSchedule::GetHitPartName(i), names[i]) << i;
  // Numbers on both sides of the named range, starting with 16 just past the last name, give an
  // empty string.
  for (int part : {16, 17, 18, -1, 1000})
    EXPECT_TRUE(CZELSchedule::GetHitPartName(part).IsEmpty()) << part;
}
