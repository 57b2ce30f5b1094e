// The view's time block and selected events: what GetSelection answers,
// how presses change both selections, and how the scope turns the changes
// of one action into one notification of each kind; the edit queries.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {


// Puts two one-hour events and one all-day event of three days into a calendar, shows them in a
// days view and checks how its two selections behave. Tests change the time block or the selected
// events, directly or through simulated presses, and then read back the getters and the recorded
// notifications, where 1 stands for the time block and 2 for the events. The recorder shares the
// calendar's connection, so a test clears it before the action it wants to measure. The last part
// answers the edit queries over that same connection and checks which are asked and what a refusal
// does.
COleDateTime March(int nDay, int nHour = 0) { return COleDateTime(2026, 3, nDay, nHour, 0, 0); }

// The base's report of the selection, which the day view replaces by its
// cells.
class BaseSelectionView : public BaseFormsView {
 public:
  using BaseFormsView::BaseFormsView;
  BOOL GetSelection(COleDateTime* pBegin, COleDateTime* pEnd, BOOL* pbAllDay, int* pnGroupIndex,
                    COleDateTimeSpan* pspResolution) const override {
    // The qualified name makes this a direct call to the base; an unqualified one would come back
    // here without end.
    return CXTPCalendarView::GetSelection(pBegin, pEnd, pbAllDay, pnGroupIndex, pspResolution);
  }
};

// Builds data, view and layout in that order: the events must be stored before the view is
// populated, and the boxes must exist before they are laid out.
struct Fixture {
  Fixture() : log(f.calendar().GetConnection(), {XTP_NC_CALENDAR_SELECTION_CHANGED}) {
    CXTPCalendarData* pData = f.calendar().GetDataProvider();
    StoreEvent(pData, March(16, 9), March(16, 10), L"monday");
    StoreEvent(pData, March(17, 9), March(17, 10), L"tuesday");
    StoreEvent(pData, March(16), March(19), L"three days", TRUE);
    view = new BaseSelectionView(&f.calendar(), 3);
    view->Populate();
    // Boxes are visible once laid out.
    CClientDC dc(&f.calendar());
    view->AdjustLayout(&dc, CRect(0, 0, 600, 400));
    // Drops whatever the setup sent, so the tests count from zero.
    log.Clear();
  }
  // The view is reference counted, so it is released, not deleted. This runs before the members
  // go, while the calendar it points to still exists.
  ~Fixture() { view->InternalRelease(); }
  // Must stay ahead of the recorder, which is constructed from this calendar's connection.
  CalendarFixture f;
  ConnectionRecorder log;
  DaysView* view;
};

TEST(CalendarSelection, OneNotificationOfEachKindPerAction) {
  Fixture x;
  // Outside a handler each change is announced by itself.
  x.view->SetSelection(March(16), March(16), FALSE, 0);
  x.view->SetSelection(March(17), March(17), FALSE, 0);
  EXPECT_EQ(x.log.WParams(), (std::vector<WPARAM>{1, 1}));
  x.log.Clear();
  {
    // The braces end the action: the scope's destructor sends what was collected, so the log is
    // empty inside them and filled after them.
    CXTPCalendarView::CSelectionChangedContext action(x.view);
    x.view->SetSelection(March(16), March(16), FALSE, 0);
    x.view->SetSelection(March(17), March(17), FALSE, 0);
    EXPECT_TRUE(x.log.Codes().empty()) << "deferred to the end of the action";
  }
  EXPECT_EQ(x.log.WParams(), (std::vector<WPARAM>{1}));
  x.log.Clear();
  // A press on an event changes both; the time block is announced first,
  // whichever changed first.
  {
    CXTPCalendarView::CSelectionChangedContext action(x.view);
    // The event is selected first and the day second, yet the log below reads 1, 2.
    x.view->SelectEvent(x.view->Boxes(L"monday")[0]->GetEvent(), TRUE);
    x.view->SelectDay(March(17), 0);
  }
  EXPECT_EQ(x.log.WParams(), (std::vector<WPARAM>{1, 2}));
  x.log.Clear();
  x.view->UnselectAllEvents();
  // The first call drops the selected event and sends 2; this one finds nothing selected and stays
  // silent.
  x.view->UnselectAllEvents();
  EXPECT_EQ(x.log.WParams(), (std::vector<WPARAM>{2})) << "nothing selected, nothing sent";
}

TEST(CalendarSelection, TheBaseReportsWholeDaysInEitherDirection) {
  Fixture x;
  struct Case {
    const char* name;
    COleDateTime dtBegin, dtEnd;
    int nGroup;
    bool bExists;
    COleDateTime dtFrom, dtTo;
  };
  // The reported end is the day after the last one, and the earlier day comes first. Sweeping from
  // 20 back to 17 March gives 17 to 21, the same as sweeping forward. Group -1 means no selection.
  const Case cases[] = {
      {"one day", March(15), March(15), 0, true, March(15), March(16)},
      {"swept backward", March(20), March(17), 0, true, March(17), March(21)},
      {"swept forward", March(17), March(20), 1, true, March(17), March(21)},
      {"no group", March(15), March(15), -1, false, {}, {}},
  };
  for (const Case& k : cases) {
    // Sets the starting day and then moves the end, as a sweep does; the end may come before the
    // start.
    x.view->SetSelection(k.dtBegin, k.dtBegin, FALSE, k.nGroup);
    x.view->SetSelectionEnd(k.dtEnd);
    // The old date and the group -7 are values no case expects, so an output left unwritten shows.
    COleDateTime dtFrom(1999, 1, 1, 0, 0, 0), dtTo = dtFrom;
    BOOL bAllDay = FALSE;
    int nGroup = -7;
    COleDateTimeSpan spResolution;
    ASSERT_EQ(x.view->GetSelection(&dtFrom, &dtTo, &bAllDay, &nGroup, &spResolution) != FALSE,
              k.bExists)
        << k.name;
    if (!k.bExists) {
      EXPECT_EQ(dtFrom, COleDateTime(1999, 1, 1, 0, 0, 0)) << k.name << ": nothing written";
      EXPECT_FALSE(x.view->IsInSelection(k.dtBegin)) << k.name;
      continue;
    }
    EXPECT_EQ(dtFrom, k.dtFrom) << k.name;
    EXPECT_EQ(dtTo, k.dtTo) << k.name;
    EXPECT_TRUE(bAllDay) << k.name << ": the base knows only whole days";
    EXPECT_EQ(nGroup, k.nGroup) << k.name;
    EXPECT_DOUBLE_EQ(spResolution.GetTotalDays(), 1.0) << k.name;
    EXPECT_TRUE(x.view->IsInSelection(k.dtFrom, k.nGroup)) << k.name;
    // The end is exclusive. For the sweeps, 20 March 23:59:59 is inside and 21 March 0:00 is
    // outside.
    EXPECT_TRUE(x.view->IsInSelection(k.dtTo - COleDateTimeSpan(0, 0, 0, 1))) << k.name;
    EXPECT_FALSE(x.view->IsInSelection(k.dtTo)) << k.name;
    EXPECT_FALSE(x.view->IsInSelection(k.dtFrom, k.nGroup + 1)) << k.name;
  }
}

TEST(CalendarSelection, SelectDayKeepsTheAllDayFlagAndMovesTheFocus) {
  Fixture x;
  x.view->SetSelection(March(10, 9), March(10, 10), TRUE, 2);
  x.view->SelectDay(March(15), 0);
  COleDateTime dtFrom, dtTo;
  ASSERT_TRUE(x.view->GetSelection(&dtFrom, &dtTo));
  // The earlier block, one hour on the 10th in group 2, is replaced by the whole 15th.
  EXPECT_EQ(dtFrom, March(15));
  EXPECT_EQ(dtTo, March(16));
  EXPECT_EQ(x.view->GetFocusDay(), March(15));
  x.log.Clear();
  // Days are compared without their time: 18:00 on the 15th is still the focused day.
  x.view->SetFocusDay(March(15, 18), FALSE, FALSE);
  EXPECT_TRUE(x.log.Codes().empty()) << "the same day: nothing changes";
  x.view->SetFocusDay(March(18, 18), FALSE, FALSE);
  // The hour is dropped, so the focus is midnight of the 18th. The log shows that the time block
  // was announced along with the move.
  EXPECT_EQ(x.view->GetFocusDay(), March(18));
  EXPECT_EQ(x.log.WParams(), (std::vector<WPARAM>{1}));
}

// A day selected without a group (a resized box that has none) is
// selected in the first group, so that its cells show selected.
TEST(CalendarSelection, ADaySelectedWithoutAGroupIsTheFirstGroups) {
  Fixture x;
  struct Case {
    int nGiven, nSelected;
  } cases[] = {{-1, 0}, {0, 0}, {2, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nGiven);
    // Without this a case could pass on the selection of the one before it.
    x.view->ResetSelection();
    x.view->SelectViewDay(x.view->GetViewDay_(1), k.nGiven);
    int nGroup = -7;
    // Outputs that are not wanted are passed as null.
    ASSERT_TRUE(x.view->GetSelection(nullptr, nullptr, nullptr, &nGroup));
    EXPECT_EQ(nGroup, k.nSelected);
    const COleDateTime dtNoon = x.view->GetViewDayDate(1) + COleDateTimeSpan(0, 12, 0, 0);
    EXPECT_TRUE(x.view->IsInSelection(dtNoon, k.nSelected));
    // Group 0 is selected for the given -1 and 0, but not for 2, where the selection must stay in
    // its own group.
    EXPECT_EQ(x.view->IsInSelection(dtNoon, 0) != FALSE, k.nSelected == 0);
  }
}

TEST(CalendarSelection, AnEventShownOnThreeDaysHasOneEntry) {
  Fixture x;
  const std::vector<CXTPCalendarViewEvent*> boxes = x.view->Boxes(L"three days");
  // The event runs from 16 March to the start of the 19th, so it has a box on the 16th, 17th and
  // 18th.
  ASSERT_EQ(boxes.size(), 3u);
  // Selected through its first box, but the entry is the event, which the three boxes share.
  x.view->SelectEvent(boxes[0]->GetEvent(), TRUE);
  ASSERT_EQ(x.view->m_pSelectedEvents->GetCount(), 1);
  EXPECT_EQ(x.view->GetLastSelectedViewEvent(), boxes[2]) << "the last box in display order";
  for (CXTPCalendarViewEvent* pBox : boxes)
    EXPECT_GE(x.view->m_pSelectedEvents->Find(pBox->GetEvent()), 0);
  EXPECT_TRUE(x.view->IsSingleEventSelected());
  // The time picks the box: noon on the 17th lies in the second.
  EXPECT_EQ(x.view->FindViewEvent(boxes[0]->GetEvent(), March(17, 12)), boxes[1]);
  EXPECT_EQ(x.view->FindViewEvent(boxes[0]->GetEvent(), March(20)), nullptr) << "not shown then";
  EXPECT_EQ(x.view->FindViewEvent(boxes[0]->GetEvent(), March(18), 5), nullptr) << "no group 5";
}

TEST(CalendarSelection, PressesOnEvents) {
  Fixture x;
  CXTPCalendarViewEvent* pMonday = x.view->Boxes(L"monday")[0];
  CXTPCalendarViewEvent* pTuesday = x.view->Boxes(L"tuesday")[0];
  // The steps act on one view in turn, so each starts from the selection the previous one left and
  // their order matters.
  struct Step {
    CXTPCalendarViewEvent* pBox;
    UINT nFlags;
    std::vector<std::wstring> selected;
    COleDateTime dtDay;
  };
  // Subjects are listed in the order they were selected. After Ctrl has removed monday, Shift
  // appends it behind tuesday; a plain press then leaves the pressed event alone. The day follows
  // the press even when the event was toggled off.
  const Step steps[] = {
      {pMonday, 0, {L"monday"}, March(16)},
      {pTuesday, MK_CONTROL, {L"monday", L"tuesday"}, March(17)},
      {pMonday, MK_CONTROL, {L"tuesday"}, March(16)},  // Ctrl toggles the pressed one off
      {pMonday, MK_SHIFT, {L"tuesday", L"monday"}, March(16)},
      {pTuesday, 0, {L"tuesday"}, March(17)},
  };
  for (const Step& s : steps) {
    XTP_CALENDAR_HITTESTINFO hit = x.view->HitOn(s.pBox);
    x.view->ProcessEventSelection(&hit, s.nFlags);
    EXPECT_EQ(x.view->SelectedSubjects(), s.selected);
    COleDateTime dtFrom;
    ASSERT_TRUE(x.view->GetSelection(&dtFrom));
    EXPECT_EQ(dtFrom, s.dtDay) << "the pressed event's day is selected too";
  }
  // A press on a day empties the event selection; with Shift it sweeps.
  XTP_CALENDAR_HITTESTINFO day = x.view->HitOn(pMonday);
  // Without its event the hit is a press on the day itself.
  day.pViewEvent = nullptr;
  x.view->ProcessDaySelection(&day, 0);
  EXPECT_TRUE(x.view->SelectedSubjects().empty());
  // Index 2 is the third day shown, the 18th. The plain press set the start at the 16th, so the
  // sweep ends at the 19th, exclusive.
  day.nDay = 2;
  x.view->ProcessDaySelection(&day, MK_SHIFT);
  COleDateTime dtFrom, dtTo;
  ASSERT_TRUE(x.view->GetSelection(&dtFrom, &dtTo));
  EXPECT_EQ(dtFrom, March(16));
  EXPECT_EQ(dtTo, March(19));
}

TEST(CalendarSelection, PickedDaysAreKeptOnce) {
  Fixture x;
  std::vector<BOOL> answers;
  // Days are passed as whole day numbers. These dates are at midnight, so the cast cuts nothing
  // off; the second 3 is already there and answers FALSE.
  for (int nDay : {3, 5, 3}) answers.push_back(x.view->AddPickedDay(static_cast<UINT>(March(nDay).m_dt)));
  EXPECT_EQ(answers, (std::vector<BOOL>{TRUE, TRUE, FALSE}));
  EXPECT_EQ(x.view->GetPickedDays().GetSize(), 2);
  EXPECT_TRUE(x.log.Codes().empty()) << "picking leaves the time block alone";
}

// Answers the edit queries as told and records what it was asked.
class EditListener : public CXTPNotifySinkBase {
 public:
  explicit EditListener(CXTPNotifyConnection* pConnection) {
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION);
    Advise(pConnection, XTP_NC_CALENDAR_EVENT_EDIT_OPERATION);
  }
  // The listener is declared after the fixture and goes first, so it leaves the connection while
  // that still exists.
  ~EditListener() override { UnadviseAll(); }
  void OnNotify(DWORD dwCode, WPARAM wParam, LPARAM lParam, DWORD) override {
    auto* pParams = reinterpret_cast<XTP_EVENT_EDIT_OPERATION_PARAMS*>(wParam);
    m_asked.push_back({dwCode, pParams->eOperation});
    // -1 marks a query without a list, which 0 would confuse with an empty one.
    m_nViews.push_back(pParams->pEventViews ? pParams->pEventViews->GetCount() : -1);
    // The larger structure with the event comes with a paste, so the cast is made after the
    // operation is known.
    if (pParams->eOperation == xtpCalendarEO_Paste)
      m_strPasted = static_cast<XTP_EVENT_PASTE_OPERATION_PARAMS*>(pParams)->pEvent->GetSubject();
    // Written on refusal and otherwise left alone. The default of 0 matches neither code, so
    // nothing is refused.
    if (dwCode == m_dwRefuse) *reinterpret_cast<BOOL*>(lParam) = TRUE;
  }
  DWORD m_dwRefuse = 0;
  std::vector<std::pair<DWORD, int>> m_asked;
  std::vector<int> m_nViews;
  CString m_strPasted;
};

TEST(CalendarEditQueries, ARefusedFirstQueryHidesTheSecond) {
  Fixture x;
  EditListener listener(x.f.calendar().GetConnection());
  CXTPCalendarViewEvent* pMonday = x.view->Boxes(L"monday")[0];
  struct Case {
    DWORD dwRefuse;
    std::vector<std::pair<DWORD, int>> asked;
    BOOL bRefused;
  };
  // 10642 is asked first and 10643 second, with 13 as the delete operation. Refusing the first
  // ends the matter after one entry; refusing the second leaves both in the log and still answers
  // TRUE.
  const Case cases[] = {
      {0, {{10642, 13}, {10643, 13}}, FALSE},
      {10642, {{10642, 13}}, TRUE},
      {10643, {{10642, 13}, {10643, 13}}, TRUE},
  };
  for (const Case& k : cases) {
    listener.m_asked.clear();
    listener.m_nViews.clear();
    listener.m_dwRefuse = k.dwRefuse;
    EXPECT_EQ(x.view->NotifyEditOperation(xtpCalendarEO_DeleteEvent, pMonday), k.bRefused);
    EXPECT_EQ(listener.m_asked, k.asked);
    EXPECT_EQ(listener.m_nViews[0], 1) << "the one view event";
  }
  listener.m_asked.clear();
  listener.m_nViews.clear();
  listener.m_dwRefuse = 0;
  // A paste passes the event itself, and both queries are still asked: two entries of -1.
  EXPECT_FALSE(x.view->NotifyPasteOperation(pMonday->GetEvent(), FALSE));
  EXPECT_EQ(listener.m_strPasted, CString(L"monday"));
  EXPECT_EQ(listener.m_nViews, (std::vector<int>{-1, -1})) << "a paste names no view events";
  listener.m_asked.clear();
  // Sends the one given code, without the second query that follows in the calls above.
  EXPECT_FALSE(x.view->SendEditOperationNotification(10642, xtpCalendarEO_DragMove, pMonday));
  EXPECT_EQ(listener.m_asked, (std::vector<std::pair<DWORD, int>>{{10642, 2}})) << "one alone";

  // A view without a window asks nobody and is never refused.
  listener.m_asked.clear();
  listener.m_dwRefuse = 10642;
  // The listener would refuse the first query, so a FALSE answer and an empty log together show
  // that nobody was asked.
  x.view->SetCalendarControl(nullptr);
  EXPECT_FALSE(x.view->NotifyInPlaceCreate(L"typed"));
  // Put back before the fixture releases the view.
  x.view->SetCalendarControl(&x.f.calendar());
  EXPECT_TRUE(listener.m_asked.empty());
}

}  // namespace
