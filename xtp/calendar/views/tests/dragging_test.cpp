// Dragging events with the mouse: the start threshold, moves by whole
// days or by time, resizes and the all-day rule, Ctrl switching between
// move and copy, occurrences, and undo of what was committed.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// Holds Ctrl (and Alt) down for GetKeyState, as a user would.
void SetKeys(bool bCtrl, bool bAlt = false) {
  // The whole table is read first, because setting it writes all 256 keys. The high bit 0x80 means
  // held down. The table belongs to the calling thread, so the window has to live on the thread
  // that runs the test.
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[VK_CONTROL] = bCtrl ? 0x80 : 0;
  keys[VK_MENU] = bAlt ? 0x80 : 0;
  ::SetKeyboardState(keys);
}

// A view whose hit test is a plain grid: 100 pixels a day from 16 March,
// one pixel a minute from midnight, every point on the grabbed box with
// the hit code the test sets.
class DragView : public BaseFormsView {
 public:
  using BaseFormsView::BaseFormsView;
  BOOL HitTest(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHit) override {
    *pHit = XTP_CALENDAR_HITTESTINFO();
    // The point (150, 750) gives day 1 and minute 750, which is 17 March 12:30. Without a time
    // part y is ignored and the date stays at midnight, as in a month cell.
    pHit->nDay = pt.x / 100;
    pHit->pViewDay = GetViewDay_(pHit->nDay);
    pHit->nGroup = 0;
    pHit->dt = March(16 + pt.x / 100);
    if (m_bTimePart) pHit->dt += COleDateTimeSpan(0, 0, pt.y, 0);
    pHit->bTimePartValid = m_bTimePart;
    pHit->pViewEvent = Live(m_pGrabbed);
    // A grabbed box that has vanished turns the hit into one on the day area; with no box set, the
    // test's own code is passed through.
    pHit->uHitCode = m_pGrabbed && !pHit->pViewEvent ? xtpCalendarHitTestDayArea : m_uHitCode;
    return TRUE;
  }
  // A population makes the boxes anew: a grabbed box that is gone is hit
  // no more.
  CXTPCalendarViewEvent* Live(CXTPCalendarViewEvent* pBox) const {
    // pBox is compared but not followed, so it may point to a box that a population has already
    // destroyed.
    for (int d = 0; pBox && d < GetViewDayCount(); ++d)
      for (int i = 0; i < GetViewDay_(d)->GetViewEventsCount(); ++i)
        if (GetViewDay_(d)->GetViewEvent(i) == pBox) return pBox;
    return nullptr;
  }
  // Records where a paste would go, the start of the selection, and leaves the clipboard out of
  // it.
  BOOL Paste() override {
    COleDateTime dtBegin;
    GetSelection(&dtBegin);
    m_pastes.push_back(dtBegin);
    return TRUE;
  }
  std::vector<COleDateTime> m_pastes;
  // In the tests below 0 is no drag, 1 a copy and 2 a move.
  int Mode() const { return m_eDraggingMode; }
  UINT_PTR CopyMoveTimer() const { return m_nKeyStateTimerID; }
  BOOL m_bTimePart = TRUE;
  UINT m_uHitCode = xtpCalendarHitTestEventTextArea;
  CXTPCalendarViewEvent* m_pGrabbed = nullptr;
};

// The inverse of the hit test: 17 March 12:30 becomes (150, 750). The 50 puts the point in the
// middle of the day's column, away from its borders.
CPoint At(int nDay, int nHour, int nMinute = 0) {
  return CPoint((nDay - 16) * 100 + 50, nHour * 60 + nMinute);
}

struct DragFixture {
  // The recorder needs the provider's connection, which works because f is declared before it and
  // so is built first.
  DragFixture() : changes(f.calendar().GetDataProvider()->GetConnection(),
                          {10625, 10627}) {
    lunch = StoreEvent(data(), March(17, 12), March(17, 13), L"lunch");
    view = new DragView(&f.calendar(), 4);
    f.calendar().SetActiveView(view);
    // Gives up the reference held since new; from here on the calendar keeps the view alive, and
    // the member is a plain pointer.
    view->InternalRelease();
    hWnd = f.calendar().GetSafeHwnd();
    Refresh();
    SetKeys(false);
    // Storing the lunch has already sent notifications; the tests count from zero.
    changes.Clear();
  }
  // The key state outlives the fixture, so a test that stops early with Ctrl down would otherwise
  // turn the next test's moves into copies.
  ~DragFixture() { SetKeys(false); }
  CXTPCalendarData* data() { return f.calendar().GetDataProvider(); }
  // Has to follow every change of the stored event, since the population replaces the box that
  // m_pGrabbed points to.
  void Refresh() {
    view->Populate();
    std::vector<CXTPCalendarViewEvent*> boxes = view->Boxes(L"lunch");
    view->m_pGrabbed = boxes.empty() ? nullptr : boxes[0];
  }
  // The message goes straight to the window procedure and is handled before the call returns, so
  // the real mouse plays no part.
  void Send(UINT nMsg, WPARAM wKeys, CPoint pt) {
    ::SendMessageW(hWnd, nMsg, wKeys, MAKELPARAM(pt.x, pt.y));
  }
  void Press(CPoint pt) { Send(WM_LBUTTONDOWN, MK_LBUTTON, pt); }
  void Move(CPoint pt) { Send(WM_MOUSEMOVE, MK_LBUTTON, pt); }
  void Release(CPoint pt) { Send(WM_LBUTTONUP, 0, pt); }
  // Press at a, then a start move and the move to b, and release there.
  void Drag(CPoint a, CPoint b) {
    Press(a);
    // Two pixels are just enough to start the drag; the jump to b is then a move within a running
    // drag.
    Move(CPoint(a.x, a.y + 2));
    Move(b);
    Release(b);
  }
  CXTPCalendarEventPtr Stored() { return data()->GetEvent(lunch->GetEventID()); }
  CalendarFixture f;
  ConnectionRecorder changes;
  DragView* view;
  HWND hWnd;
  CXTPCalendarEventPtr lunch;
};

TEST(CalendarDragging, ADragNeedsTwoPixels) {
  struct Case {
    CPoint offset;
    bool bStarts;
  };
  // Two pixels along one axis start a drag, in either direction. One pixel on each axis does not,
  // so the distances are not added up.
  for (const Case& k : {Case{{1, 1}, false}, Case{{-1, 0}, false}, Case{{2, 0}, true},
                        Case{{0, -2}, true}}) {
    DragFixture x;
    const CPoint ptPress = At(17, 12, 30);
    x.Press(ptPress);
    x.Move(ptPress + k.offset);
    // The new event exists from the start of the drag to the release, so its presence shows
    // whether a drag is running.
    EXPECT_EQ(x.view->GetDraggingEventNew() != nullptr, k.bStarts) << k.offset.x << "," << k.offset.y;
    EXPECT_EQ(x.view->Mode(), k.bStarts ? 2 : 0);
    x.Release(ptPress + k.offset);
    EXPECT_EQ(x.view->GetDraggingEventNew(), nullptr) << "released";
  }
}

TEST(CalendarDragging, MovesKeepTheGrabbedDistance) {
  struct Case {
    const char* name;
    BOOL bTimePart;
    CPoint from, to;
    COleDateTime dtStart;
  };
  // The event keeps its distance from the mouse. Grabbed at 12:30, it is held 30 minutes after its
  // start, so a drop at 15:10 puts the start at 14:40. In month cells just the days count: from
  // the 17th to the 19th is two days, and noon stays noon.
  const Case cases[] = {
      // Each lands where sums of dates in doubles end a bit off the date
      // the system makes for that time, on one target or the other.
      {"time slots: the exact distance", TRUE, At(17, 12, 30), At(18, 15, 10), March(18, 14, 40)},
      {"time slots: a minute in, to just after midnight", TRUE, At(17, 12, 1), At(18, 0, 21),
       March(18, 0, 20)},
      {"month cells: whole days, same time", FALSE, At(17, 0), At(19, 5), March(19, 12)},
  };
  for (const Case& k : cases) {
    DragFixture x;
    x.view->m_bTimePart = k.bTimePart;
    x.Drag(k.from, k.to);
    CXTPCalendarEventPtr ptrStored = x.Stored();
    ASSERT_NE(ptrStored, nullptr) << k.name;
    EXPECT_EQ(ptrStored->GetStartTime(), k.dtStart) << k.name;
    EXPECT_EQ(ptrStored->GetDurationMinutes(), 60) << k.name;
    // The moves on the way change the dragged event alone; the provider sees one change.
    EXPECT_EQ(x.changes.Count(10627), 1) << k.name << ": written once, at the release";
    EXPECT_FALSE(x.view->CanUndo()) << k.name << ": a move leaves nothing to undo";
  }
}

TEST(CalendarDragging, ResizesStopAtTheOtherEndAndMidnightMakesAllDay) {
  struct Case {
    const char* name;
    UINT uHitCode;
    BOOL bTimePart;
    COleDateTime dtStart, dtEnd;  // the event before
    CPoint to;
    COleDateTime dtNewStart, dtNewEnd;
    BOOL bAllDay;
  };
  const UINT kBegin = xtpCalendarHitTestEventResizeVArea | xtpCalendarHitTestEventResizeBegin;
  const UINT kEnd = xtpCalendarHitTestEventResizeVArea | xtpCalendarHitTestEventResizeEnd;
  // A dragged end stops at the other end, which leaves zero length instead of a reversed event. In
  // day cells an end dropped on the 18th means the end of that day, midnight of the 19th. Two ends
  // at midnight make an all-day event, but not when they are the same midnight.
  const Case cases[] = {
      {"end later", kEnd, TRUE, March(17, 12), March(17, 13), At(17, 15), March(17, 12),
       March(17, 15), FALSE},
      {"end before the start", kEnd, TRUE, March(17, 12), March(17, 13), At(17, 9), March(17, 12),
       March(17, 12), FALSE},
      {"start past the end", kBegin, TRUE, March(17, 12), March(17, 13), At(18, 9), March(17, 13),
       March(17, 13), FALSE},
      {"both ends at midnight", kEnd, FALSE, March(17), March(17, 6), At(18, 0), March(17),
       March(19), TRUE},
      {"zero length at midnight", kBegin, FALSE, March(17, 6), March(18), At(18, 0), March(18),
       March(18), FALSE},
  };
  for (const Case& k : cases) {
    DragFixture x;
    // The stored lunch is reshaped for each case, written, and its new box grabbed before the drag
    // begins.
    x.lunch->SetStartTime(k.dtStart);
    x.lunch->SetEndTime(k.dtEnd);
    x.data()->ChangeEvent(x.lunch);
    x.Refresh();
    x.view->m_uHitCode = k.uHitCode;
    x.view->m_bTimePart = k.bTimePart;
    // The height of the press does not matter: the hit test reports the grabbed box everywhere,
    // and the hit code says which edge is held.
    x.Drag(CPoint(At(17, 0).x, 700), k.to);
    CXTPCalendarEventPtr ptrStored = x.Stored();
    ASSERT_NE(ptrStored, nullptr) << k.name;
    EXPECT_EQ(ptrStored->GetStartTime(), k.dtNewStart) << k.name;
    EXPECT_EQ(ptrStored->GetEndTime(), k.dtNewEnd) << k.name;
    EXPECT_EQ(ptrStored->IsAllDayEvent(), k.bAllDay) << k.name;
  }
}

TEST(CalendarDragging, DroppedInPlaceWritesNothing) {
  DragFixture x;
  const CPoint pt = At(17, 12, 30);
  x.Press(pt);
  // Five pixels start a real drag; the way back then brings the event to its old time, so there is
  // a running drag with no change to commit.
  x.Move(CPoint(pt.x, pt.y + 5));
  x.Move(pt);
  // Committing without a change returns FALSE, sends neither of the two recorded notifications and
  // still ends the drag.
  EXPECT_FALSE(x.view->CommitDraggingEvent());
  EXPECT_EQ(x.changes.Count(10627) + x.changes.Count(10625), 0);
  EXPECT_EQ(x.view->GetDraggingEventNew(), nullptr);
}

TEST(CalendarDragging, CtrlSwitchesToACopyAndItsCursor) {
  DragFixture x;
  CXTPCalendarControl& c = x.f.calendar();
  x.Press(At(17, 12, 30));
  x.Move(At(18, 12, 30));
  ASSERT_EQ(x.view->Mode(), 2);
  ASSERT_NE(x.view->CopyMoveTimer(), 0u) << "Ctrl is watched while moving";
  EXPECT_EQ(c.m_nMouseMode, 7) << "the move cursor";
  SetKeys(true);
  // The timer is fired by hand. It reads the key state, so the mode changes without any mouse
  // movement, and later moves keep it.
  x.view->OnTimer(x.view->CopyMoveTimer());
  EXPECT_EQ(x.view->Mode(), 1);
  EXPECT_EQ(c.m_nMouseMode, 6) << "the copy cursor";
  x.Move(At(18, 14, 30));
  EXPECT_EQ(c.m_nMouseMode, 6);
  x.Release(At(18, 14, 30));
  EXPECT_EQ(x.Stored()->GetStartTime(), March(17, 12)) << "the original stays";
  // The 18th was empty before, so the one event there is the copy. It starts at 14:00 because the
  // mouse, at 14:30, holds it 30 minutes in.
  EXPECT_EQ(x.data()->RetrieveDayEvents(March(18))->GetCount(), 1) << "a copy was added";
  EXPECT_EQ(x.data()->RetrieveDayEvents(March(18))->GetAt(0)->GetStartTime().Format(L"%H:%M"),
            CString(L"14:00"));
  EXPECT_FALSE(x.view->CanUndo()) << "a copy leaves nothing to undo";
}

TEST(CalendarDragging, ARefusedCopyStaysAMove) {
  DragFixture x;
  ConnectionRecorder before(x.f.calendar().GetConnection(),
                            {XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION});
  struct Refuse : CXTPNotifySinkBase {
    void OnNotify(DWORD, WPARAM, LPARAM lParam, DWORD) override { *reinterpret_cast<BOOL*>(lParam) = TRUE; }
  } refuse;
  x.Press(At(17, 12, 30));
  x.Move(At(18, 12, 30));
  // Attached once the move is under way, so that the refusal meets the switch to a copy and not
  // the start of the drag.
  refuse.Advise(x.f.calendar().GetConnection(), XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION);
  SetKeys(true);
  x.view->OnTimer(x.view->CopyMoveTimer());
  EXPECT_EQ(x.view->Mode(), 2);
  // Detached before the release, so it cannot answer a query sent while the move is committed.
  refuse.UnadviseAll();
  x.Release(At(18, 12, 30));
}

TEST(CalendarDragging, AnOccurrenceMovedBecomesAnExceptionAndCopiedAPlainEvent) {
  for (bool bCopy : {false, true}) {
    DragFixture x;
    CXTPCalendarEventPtr ptrMaster = x.data()->NewEvent();
    ptrMaster->SetSubject(L"standup");
    CXTPCalendarRecurrencePatternPtr ptrPattern = x.data()->CreateNewRecurrencePattern(0);
    ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 9, 0, 0));
    ptrPattern->SetDurationMinutes(15);
    XTP_CALENDAR_RECURRENCE_OPTIONS options;
    options.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
    options.m_nData2 = 1;
    ptrPattern->SetRecurrenceOptions(options);
    ptrPattern->SetPatternStartDate(March(16));
    ptrMaster->SetRecurrencePattern(ptrPattern);
    x.data()->AddEvent(ptrMaster);
    x.view->Populate();
    // The new population has replaced the boxes, and the second standup box is the one to drag.
    x.view->m_pGrabbed = x.view->Boxes(L"standup")[1];  // 17 March
    x.Press(At(17, 9, 5));
    x.Move(At(17, 9, 8));
    // Set after the drag has started as a move; for a copy the timer then makes the switch.
    SetKeys(bCopy);
    if (bCopy) x.view->OnTimer(x.view->CopyMoveTimer());
    // Grabbed at 9:05, five minutes in, and dropped at 11:05, the event starts at 11:00.
    x.Move(At(17, 11, 5));
    x.Release(At(17, 11, 5));
    SetKeys(false);
    CXTPCalendarEventsPtr ptrDay = x.data()->RetrieveDayEvents(March(17));
    std::vector<std::pair<int, int>> shown;  // (hour, recurrence state)
    // The lunch is on the same day and is filtered out by subject. Sorting afterwards frees the
    // comparison from the order in which the provider returns events.
    for (int i = 0; i < ptrDay->GetCount(); ++i)
      if (ptrDay->GetAt(i)->GetSubject() == L"standup")
        shown.push_back({ptrDay->GetAt(i)->GetStartTime().GetHour(),
                         ptrDay->GetAt(i)->GetRecurrenceState()});
    std::sort(shown.begin(), shown.end());
    // A copy leaves the occurrence (state 2) at 9 and adds a plain event (state 0) at 11. A move
    // leaves one event, an exception (state 3) at 11, and nothing at 9.
    if (bCopy)
      EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{9, 2}, {11, 0}}));
    else
      EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{11, 3}}));
  }
}

TEST(CalendarPicking, AltClicksPickDaysOnceForAPasteIntoEach) {
  DragFixture x;
  x.view->m_pGrabbed = nullptr;
  x.view->m_uHitCode = xtpCalendarHitTestDayArea;
  // Starts on a day that is not picked, so the selection checked later must come from the presses.
  x.view->SetSelection(March(17, 8), March(17, 8), FALSE, 0);
  SetKeys(false, true);
  // The 16th comes twice: the second click neither adds the day again nor takes it off the list.
  for (int nDay : {16, 18, 16}) {
    x.Press(At(nDay, 10));
    x.Release(At(nDay, 10));
  }
  SetKeys(false);
  EXPECT_EQ(x.view->GetPickedDays().GetSize(), 2);
  COleDateTime dtBegin;
  ASSERT_TRUE(x.view->GetSelection(&dtBegin));
  EXPECT_EQ(dtBegin, March(16)) << "each press selects its day as a plain click does; the "
                                  "release only picks it";
  ::SendMessageW(x.hWnd, WM_COMMAND, ID_EDIT_PASTE, 0);
  // One command calls Paste once for each picked day, with that day selected during the call.
  EXPECT_EQ(x.view->m_pastes, (std::vector<COleDateTime>{March(16), March(18)}));
  x.Press(At(17, 10));
  x.Release(At(17, 10));
  EXPECT_EQ(x.view->GetPickedDays().GetSize(), 0) << "a plain click empties the list";
}

TEST(CalendarUndo, AResizeIsUndoneAndRedoneByOneCommand) {
  DragFixture x;
  CXTPCalendarControl& c = x.f.calendar();
  x.view->m_uHitCode = xtpCalendarHitTestEventResizeVArea | xtpCalendarHitTestEventResizeEnd;
  // The end is grabbed at 13:00 and dropped at 15:00. Unlike a move or a copy, a resize leaves
  // something to undo.
  x.Drag(At(17, 13), At(17, 15));
  ASSERT_EQ(x.Stored()->GetEndTime(), March(17, 15));
  ASSERT_TRUE(x.view->CanUndo());
  EXPECT_FALSE(x.view->CanRedo());
  struct Step {
    COleDateTime dtEnd;
    BOOL bCanUndo, bCanRedo;
  };
  // The same command is sent three times and goes back and forth between 13:00 and 15:00. After
  // each step exactly one of undo and redo is on offer.
  for (const Step& s : {Step{March(17, 13), FALSE, TRUE}, Step{March(17, 15), TRUE, FALSE},
                        Step{March(17, 13), FALSE, TRUE}}) {
    ::SendMessageW(x.hWnd, WM_COMMAND, ID_EDIT_UNDO, 0);
    EXPECT_EQ(x.Stored()->GetEndTime(), s.dtEnd);
    EXPECT_EQ(x.view->CanUndo(), s.bCanUndo);
    EXPECT_EQ(x.view->CanRedo(), s.bCanRedo);
  }
  EXPECT_EQ(x.Stored()->GetEventID(), x.lunch->GetEventID()) << "the same event throughout";
  (void)c;
}

TEST(CalendarUndo, TheBufferKeepsTheFirstStateBeforeAndTheLastAfter) {
  ClockScope clock;
  CXTPCalendarData data;
  CXTPCalendarEventPtr a = data.NewEvent(5), b = data.NewEvent(6);
  // Each state is a clone with its own hours, so later states do not alter earlier ones or the
  // base event.
  auto state = [&](CXTPCalendarEventPtr base, int nHour) {
    CXTPCalendarEventPtr ptr = base->CloneEvent();
    ptr->SetStartTime(March(17, nHour));
    ptr->SetEndTime(March(17, nHour + 1));
    return ptr;
  };
  CXTPCalendarView::CUndoBuffer buffer;
  // Three actions on two events. For a the states run 8, 9, 10: the state before is the first one,
  // 8, and the state after is the last one, 10. A null state before marks an event that the action
  // created.
  buffer.AddUndoAction(state(a, 8), state(a, 9));
  buffer.AddUndoAction(state(a, 9), state(a, 10));
  buffer.AddUndoAction(nullptr, state(b, 1));
  EXPECT_EQ(buffer.GetStateBefore(a)->GetStartTime(), March(17, 8));
  EXPECT_EQ(buffer.GetStateAfter(a)->GetStartTime(), March(17, 10));
  EXPECT_EQ(buffer.GetStateBefore(b), nullptr) << "b was created";
  EXPECT_TRUE(buffer.IsInUndoBuffer(b));
  EXPECT_FALSE(buffer.IsInUndoBuffer(data.NewEvent(7)));
  CXTPCalendarView::CUndoBuffer copy;
  copy.Set(buffer);
  buffer.RemoveAll();
  // The count is of actions, not events: the two for a are not merged. Emptying the source does
  // not touch what Set has taken over.
  EXPECT_EQ(copy.GetCount(), 3);
  EXPECT_EQ(copy.GetFirstUndoEvent()->GetStartTime(), March(17, 8));
}

}  // namespace
