// The view's mouse and keys through the real window: sweeps over cells,
// read-only presses, the add-new tooltip's timer, Tab through the events,
// Escape during a drag, typing to create an event and a refused F2.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// Sets Shift for this thread, with 0x80 as the held-down bit, and releases Ctrl and Alt. The state
// lasts beyond a test, so whoever sets Shift must release it.
void SetShift(bool bShift) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = bShift ? 0x80 : 0;
  keys[VK_CONTROL] = keys[VK_MENU] = 0;
  ::SetKeyboardState(keys);
}

COleDateTime SelectionBegin(CXTPCalendarView* pView) {
  COleDateTime dt;
  // Null status keeps an unfilled result from passing as a date, since a default COleDateTime is
  // valid.
  dt.SetStatus(COleDateTime::null);
  pView->GetSelection(&dt);
  return dt;
}

TEST(CalendarMouse, ASweepExtendsTheBlockOnlyWhenItEntersAnotherCell) {
  InteractionFixture x;
  ConnectionRecorder sel(x.calendar().GetConnection(), {XTP_NC_CALENDAR_SELECTION_CHANGED});
  // The mouse comes to the cell, then presses there.
  const CPoint ptPress = x.CellPoint(0, 2);
  x.Send(WM_MOUSEMOVE, 0, ptPress);
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, ptPress);
  // Drops what the press itself reported, so the counts below belong to the moves.
  sel.Clear();
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, ptPress + CPoint(3, 3));
  EXPECT_EQ(sel.Codes().size(), 0u) << "a move within the pressed cell does nothing";
  const CPoint ptLast = x.CellPoint(2, 4);
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, ptLast);
  // The mouse jumps over the cells between, and the whole jump is one change.
  EXPECT_EQ(sel.Count(XTP_NC_CALENDAR_SELECTION_CHANGED), 1);
  x.Send(WM_LBUTTONUP, 0, ptLast);
  // The base's selection of a pressed point takes its whole day, so the
  // sweep leaves a block of days, which the base reads; the day view
  // reads its blocks as cells.
  COleDateTime dtBegin, dtEnd;
  // The qualified name calls the base's version even though the view is a day view.
  ASSERT_TRUE(x.view->CXTPCalendarView::GetSelection(&dtBegin, &dtEnd));
  EXPECT_EQ(dtBegin, March(16));
  // The press was on 16 March and the mouse ended on the 18th; the end is exclusive.
  EXPECT_EQ(dtEnd, March(19)) << "the block runs from the press to the cell under the mouse";
}

TEST(CalendarMouse, AReadOnlyPressOnAnEventSelectsNothingAndPreparesNoDrag) {
  InteractionFixture x;
  StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
  x.Refresh();
  x.calendar().SetReadOnlyMode(TRUE);
  const CPoint pt = x.Centre(x.Box(L"meeting"));
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
  EXPECT_FALSE(x.view->HasSelectedViewEvent());
  // Moving away with the button down is what would start a drag of the event, so the missing
  // dragging event shows that the press prepared none.
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, x.EmptyPoint(2));
  EXPECT_EQ(x.view->GetDraggingEventNew(), nullptr);
  x.Send(WM_LBUTTONUP, 0, x.EmptyPoint(2));
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, x.EmptyPoint(3));
  x.Send(WM_LBUTTONUP, 0, x.EmptyPoint(3));
  // Day index 3 counts from 16 March. Read-only mode blocks work on events but not the choice of a
  // day.
  EXPECT_EQ(SelectionBegin(x.view), March(19)) << "a press on a day still selects it";
}

TEST(CalendarMouse, TheAddNewTooltipWaitsForTheRestingMouseOnce) {
  InteractionFixture x;
  const CPoint pt = x.EmptyPoint(1);
  x.Send(WM_MOUSEMOVE, 0, pt);
  const UINT_PTR uTimer = x.view->m_nTimerID_ShowToolTip;
  ASSERT_NE(uTimer, 0u);
  // A second point in the same day. If each move restarted the timer, a mouse that keeps moving
  // slightly would put the tooltip off for ever.
  x.Send(WM_MOUSEMOVE, 0, x.EmptyPoint(1, 30));
  EXPECT_EQ(x.view->m_nTimerID_ShowToolTip, uTimer) << "not restarted within the cell";
  EXPECT_FALSE(x.calendar().IsToolTipVisible()) << "nothing before the rest time";

  // The real cursor is placed at the same point as the mouse message, in screen coordinates. A
  // display that refuses to move it can't carry out the rest of the test, which is then skipped
  // instead of failing.
  CPoint ptScreen = pt;
  x.calendar().ClientToScreen(&ptScreen);
  ::SetCursorPos(ptScreen.x, ptScreen.y);
  CPoint ptNow;
  ::GetCursorPos(&ptNow);
  if (ptNow != ptScreen) GTEST_SKIP() << "this display does not move the cursor";
  x.Tick(uTimer);
  // The timer works once: its stored id is zero again after it fires, and a new cell has to start
  // another.
  EXPECT_EQ(x.view->m_nTimerID_ShowToolTip, 0u);
  ASSERT_TRUE(x.calendar().IsToolTipVisible());
  EXPECT_EQ(x.calendar().GetTip()->GetTooltipText(), x.options()->strTooltipAddNewText);
  EXPECT_EQ(x.options()->strTooltipAddNewText, CString(L"Click to add appointment"));
  // In the classic painter's control font, whatever look the tip takes.
  CXTPCalendarPainter* pPainter = x.calendar().GetPaintManager();
  ASSERT_TRUE(pPainter && pPainter->GetControlPart());
  EXPECT_EQ(x.calendar().GetTip()->GetFont(), pPainter->GetControlPart()->GetTextFont());
  // Rules out that the comparison above held because both fonts were null.
  EXPECT_NE(x.calendar().GetTip()->GetFont(), nullptr);

  x.Send(WM_MOUSEMOVE, 0, x.EmptyPoint(2));
  EXPECT_FALSE(x.calendar().IsToolTipVisible()) << "another cell hides it";
  EXPECT_NE(x.view->m_nTimerID_ShowToolTip, 0u) << "and waits again";
}

// A week: "a" on Monday, "bar" from Tuesday to Thursday, "c" on Wednesday,
// "d" on Friday.
struct WeekFixture : InteractionFixture {
  WeekFixture() : InteractionFixture(7, CSize(700, 300)) {
    StoreEvent(data(), March(16, 9), March(16, 10), L"a");
    StoreEvent(data(), March(17, 10), March(19, 11), L"bar");
    StoreEvent(data(), March(18, 8), March(18, 9), L"c");
    StoreEvent(data(), March(20, 9), March(20, 10), L"d");
    // With this option on, Tab would open an editor on the event it reaches, and the next Tab
    // would go there instead of to the view.
    options()->bEnableInPlaceEditEventSubject_ByTab = FALSE;
    Refresh();
    // Clears a Shift left by an earlier test; the destructor does the same for the next one.
    SetShift(false);
  }
  ~WeekFixture() { SetShift(false); }
  // Gives the last selected subject, or "-" when no event is selected, so that a stop without an
  // event can stand in a list of visits.
  std::wstring Selected() const {
    std::vector<std::wstring> subjects = view->SelectedSubjects();
    return subjects.empty() ? L"-" : subjects.back();
  }
};

TEST(CalendarKeys, TabVisitsEachEventOnceInDisplayOrder) {
  struct Case {
    const char* name;
    bool bShift;
    std::vector<std::wstring> visits;
  };
  const Case cases[] = {
      {"Tab", false, {L"a", L"bar", L"c", L"d", L"-", L"a"}},
      {"Shift+Tab from the end", true, {L"d", L"c", L"bar", L"a", L"-"}},
  };
  // "bar" covers three days and has a box on more than one of them, yet it is visited once, at its
  // first day. After "d" there is one stop with no event selected before Tab starts over at "a".
  for (const Case& k : cases) {
    WeekFixture x;
    // Shift+Tab goes backwards, so the walk starts from Sunday 22 March, the last shown day and
    // later than all the events.
    if (k.bShift) x.view->SelectDay(March(22), 0);
    SetShift(k.bShift);
    std::vector<std::wstring> visits;
    for (size_t i = 0; i < k.visits.size(); ++i) {
      x.Key(VK_TAB);
      visits.push_back(x.Selected());
    }
    EXPECT_EQ(visits, k.visits) << k.name;
  }
}

// The last event is on 20 March, so from the 21st there is none left to reach. Tab then falls back
// to the first shown day and does not go on to "a" at once.
TEST(CalendarKeys, TabWithNoLaterEventSelectsTheFirstDay) {
  WeekFixture x;
  x.view->SelectDay(March(21), 0);
  x.Key(VK_TAB);
  EXPECT_FALSE(x.view->HasSelectedViewEvent());
  EXPECT_EQ(SelectionBegin(x.view), March(16));
}

TEST(CalendarKeys, TabOpensTheEditorWhenTheOptionAsks) {
  WeekFixture x;
  x.options()->bEnableInPlaceEditEventSubject_ByTab = TRUE;
  x.Key(VK_TAB);
  ASSERT_NE(x.Editor(), nullptr);
  EXPECT_EQ(x.view->GetDraggingMode(), 5);
  // This key goes to the editor's window and not to the view, so the editor itself must pass the
  // move on.
  x.EditorKey(VK_TAB);
  EXPECT_EQ(x.Selected(), L"bar") << "Tab in the editor ends it and moves on";
  // Leaving the editor without typing keeps the stored subject.
  EXPECT_EQ(x.data()->RetrieveDayEvents(March(16))->GetAt(0)->GetSubject(), CString(L"a"));
}

TEST(CalendarKeys, EscapeRestoresADragNotYetCommitted) {
  InteractionFixture x;
  CXTPCalendarEventPtr ptrLunch = StoreEvent(x.data(), March(17, 12), March(17, 13), L"lunch");
  x.Refresh();
  // Listens to the data provider and not to the calendar, so the empty list at the end means that
  // the stored events were never touched.
  ConnectionRecorder changes(x.data()->GetConnection(), {10625, 10626, 10627});
  const CPoint pt = x.Centre(x.Box(L"lunch"));
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
  // The drag goes in two moves, a small one within the event's own day and then one across to
  // another day.
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(pt.x, pt.y + 3));
  // Onto the middle of 19 March, whatever the time scale's width.
  const CPoint ptDrop(x.view->GetViewDay_(3)->GetDayRect().CenterPoint().x, pt.y + 3);
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, ptDrop);
  ASSERT_NE(x.view->GetDraggingEventNew(), nullptr);
  // During the drag the box already sits on the new day, while the stored event still has its old
  // time. Escape therefore has to restore the view alone.
  ASSERT_EQ(x.view->Boxes(L"lunch")[0]->GetViewGroup_()->GetViewDay()->GetDayDate(), March(19));
  x.Key(VK_ESCAPE);
  EXPECT_EQ(x.view->GetDraggingEventNew(), nullptr);
  EXPECT_EQ(x.view->GetDraggingMode(), 0);
  // The button is still down when Escape comes, so its release follows and must not commit the
  // drag that was dropped.
  x.Send(WM_LBUTTONUP, 0, ptDrop);
  EXPECT_EQ(changes.Codes().size(), 0u) << "nothing written";
  EXPECT_EQ(x.data()->GetEvent(ptrLunch->GetEventID())->GetStartTime(), March(17, 12));
  // Exactly one box: the dragged one is gone and the event is not shown twice.
  ASSERT_EQ(x.view->Boxes(L"lunch").size(), 1u);
  EXPECT_EQ(x.view->Boxes(L"lunch")[0]->GetViewGroup_()->GetViewDay()->GetDayDate(), March(17))
      << "the view shows it where it was";
}

TEST(CalendarKeys, TypingCreatesAnEventOnlyWithTheOptionAndAPrintableCharacter) {
  struct Case {
    const char* name;
    BOOL bOption;
    WPARAM ch;
    bool bEditor;
  };
  const Case cases[] = {
      {"option off", FALSE, 'a', false},
      {"option on", TRUE, 'a', true},
      {"a control character", TRUE, 0x08, false},
      {"Escape's character", TRUE, 0x1B, false},
  };
  // The character that opens the editor must also become its first text. The two control
  // characters are tried with the option on, so it is their kind that stops them and not the
  // option.
  for (const Case& k : cases) {
    InteractionFixture x;
    x.ShowMidnight();
    x.options()->bEnableInPlaceCreateEvent = k.bOption;
    x.view->SelectDay(March(17), 0);
    x.Char(k.ch);
    EXPECT_EQ(x.Editor() != nullptr, k.bEditor) << k.name;
    if (k.bEditor) {
      wchar_t szText[8] = {};
      ::GetWindowTextW(x.Editor(), szText, 8);
      EXPECT_STREQ(szText, L"a") << k.name;
      // Starts at 9 so that a call that fills nothing can't pass for a caret position.
      DWORD dwStart = 9, dwEnd = 9;
      ::SendMessageW(x.Editor(), EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                     reinterpret_cast<LPARAM>(&dwEnd));
      EXPECT_EQ(dwStart, 1u) << k.name << ": the caret after the character";
      // Start and end are equal, so nothing is selected and the next character typed is added
      // after the first instead of replacing it.
      EXPECT_EQ(dwEnd, 1u) << k.name;
    }
    // The new event exists in the editor alone until the edit is finished, so the day is empty in
    // all four cases.
    EXPECT_EQ(x.DayEvents(March(17)).size(), 0u) << k.name << ": nothing stored yet";
  }
}

TEST(CalendarKeys, ARefusedF2LeavesTheSelectionAndTheUndoBuffer) {
  InteractionFixture x;
  StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
  x.Refresh();
  // An edit to undo: the subject typed over F2's editor.
  x.view->SelectEvent(x.Box(L"meeting")->GetEvent());
  x.Key(VK_F2);
  ASSERT_NE(x.Editor(), nullptr);
  ::SetWindowTextW(x.Editor(), L"review");
  // Return stores the subject, which makes the step that CanUndo then reports.
  x.EditorKey(VK_RETURN);
  ASSERT_TRUE(x.view->CanUndo());
  ASSERT_EQ(x.view->SelectedSubjects(), std::vector<std::wstring>{L"review"});

  // Installed after the first edit, because it would have refused that F2 too.
  EditRefuser refuse(x.calendar().GetConnection(), XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION,
                     {xtpCalendarEO_EditSubject_ByF2});
  x.Key(VK_F2);
  // One question for one key, and it names F2 as the cause.
  EXPECT_EQ(refuse.m_asked, std::vector<int>{xtpCalendarEO_EditSubject_ByF2});
  EXPECT_EQ(x.Editor(), nullptr);
  EXPECT_TRUE(x.view->CanUndo()) << "the buffer is kept";
  EXPECT_EQ(x.view->SelectedSubjects(), std::vector<std::wstring>{L"review"});
}

TEST(CalendarKeys, AltBackspaceUndoesThenRedoes) {
  InteractionFixture x;
  CXTPCalendarEventPtr ptrEvent = StoreEvent(x.data(), March(17, 9), March(17, 10), L"old");
  x.Refresh();
  x.view->SelectEvent(x.Box(L"old")->GetEvent());
  x.Key(VK_F2);
  ASSERT_NE(x.Editor(), nullptr);
  ::SetWindowTextW(x.Editor(), L"new");
  x.EditorKey(VK_RETURN);
  // Fetches the event by its id on each call, so it reads what is stored and not a copy held by
  // the test.
  auto subject = [&] { return std::wstring(x.data()->GetEvent(ptrEvent->GetEventID())->GetSubject()); };
  ASSERT_EQ(subject(), L"new");
  // The same key undoes and then redoes, so the second press brings the new subject back. Alt
  // makes it a system key message; 0x20000001 is a repeat count of 1 with bit 29, which says that
  // Alt is down.
  for (const wchar_t* pszExpected : {L"old", L"new"}) {
    ::SendMessageW(x.hWnd, WM_SYSKEYDOWN, VK_BACK, 0x20000001);
    EXPECT_EQ(subject(), pszExpected);
  }
}

// Ctrl+Z undoes and redoes as the undo command does; Ctrl+Y is no key of
// the view, nor is Z alone.
TEST(CalendarKeys, CtrlZUndoesThenRedoesAndCtrlYDoesNothing) {
  InteractionFixture x;
  CXTPCalendarEventPtr ptrEvent = StoreEvent(x.data(), March(17, 9), March(17, 10), L"old");
  x.Refresh();
  x.view->SelectEvent(x.Box(L"old")->GetEvent());
  x.Key(VK_F2);
  ASSERT_NE(x.Editor(), nullptr);
  ::SetWindowTextW(x.Editor(), L"new");
  x.EditorKey(VK_RETURN);
  auto subject = [&] { return std::wstring(x.data()->GetEvent(ptrEvent->GetEventID())->GetSubject()); };
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  // Ctrl is set after the edit is finished, so the F2 and Return above arrive as plain keys.
  keys[VK_CONTROL] = 0x80;
  ::SetKeyboardState(keys);
  x.Key('Y');
  EXPECT_EQ(subject(), L"new") << "Ctrl+Y is no command";
  x.Key('Z');
  EXPECT_EQ(subject(), L"old");
  // Now there is an undone step that could be redone, so this press tests more than the first
  // Ctrl+Y, which had nothing to redo.
  x.Key('Y');
  EXPECT_EQ(subject(), L"old") << "Ctrl+Y is no command";
  x.Key('Z');
  EXPECT_EQ(subject(), L"new") << "the second Ctrl+Z redoes";
  // Releases Ctrl for the last check and for later tests, as the keyboard state belongs to the
  // thread.
  keys[VK_CONTROL] = 0;
  ::SetKeyboardState(keys);
  x.Key('Z');
  EXPECT_EQ(subject(), L"new") << "Z alone is no command";
}

TEST(CalendarKeys, DeleteRemovesTheSelectedEventUnlessAnEditWaits) {
  // When clicks may open the editor, the click on the event already counts as editing its subject,
  // and Delete must then leave the event alone. Without the option the click just selects, and
  // Delete removes the event from the data.
  for (bool bWaiting : {false, true}) {
    InteractionFixture x;
    StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
    x.Refresh();
    x.options()->bEnableInPlaceEditEventSubject_ByMouseClick = bWaiting;
    x.Click(x.Centre(x.Box(L"meeting")));
    ASSERT_EQ(x.view->IsEditingSubject(), bWaiting);
    x.Key(VK_DELETE);
    EXPECT_EQ(x.DayEvents(March(17)).size(), bWaiting ? 1u : 0u) << (bWaiting ? "waiting" : "idle");
  }
}

}  // namespace
