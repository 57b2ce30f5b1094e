// In-place subject editing and the event box's interaction: the click
// start and its cancel, what commit and cancel write, events created by
// typing, the editor's one-line text, a slave piece editing its master,
// the cursor over the resize areas and the box's own tooltip.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/calendar/views/XTPCalendarViewEventSubjectEditor.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;

namespace {

// The tests take their dates from March 2026. With the defaults the result is midnight, so
// March(18) can name a day for SelectAllDay and DayEvents, while March(17, 9) is nine o'clock on
// the 17th.
COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

std::wstring TextOf(HWND hWnd) {
  // The zeroed buffer yields an empty string when the window has no text or the call fails; a text
  // longer than 255 characters is cut, which is ample for the subjects used here.
  wchar_t szText[256] = {};
  ::GetWindowTextW(hWnd, szText, 256);
  return szText;
}

// Starts with one stored event that already has a box: Refresh has to follow StoreEvent, because
// the tests look the box up by its subject straight away.
struct EditFixture : InteractionFixture {
  EditFixture() {
    meeting = StoreEvent(data(), March(17, 9), March(17, 10), L"meeting");
    Refresh();
  }
  // Asks the provider by id instead of reading the meeting member, so a check after a commit or an
  // undo looks at what the provider hands out.
  CXTPCalendarEventPtr Stored() { return data()->GetEvent(meeting->GetEventID()); }
  // F2 on the meeting.
  void OpenEditor() {
    // The selection comes first because F2 edits the selected event. Box must find the meeting, as
    // its result is dereferenced here, so the view has to be showing March 17.
    view->SelectEvent(Box(L"meeting")->GetEvent());
    Key(VK_F2);
  }
  CXTPCalendarEventPtr meeting;
};

TEST(CalendarEditing, AClickOpensTheEditorAfterTheDelayUnlessAPressComesFirst) {
  struct Case {
    const char* name;
    UINT nCancel;  // 0: none, else the message sent before the tick
    bool bOpens;
  };
  const Case cases[] = {
      {"the delay passes", 0, true},
      {"a second press", WM_LBUTTONDOWN, false},
      {"a double click", WM_LBUTTONDBLCLK, false},
  };
  for (const Case& k : cases) {
    EditFixture x;
    const CPoint pt = x.Centre(x.Box(L"meeting"));
    x.Click(pt);
    // The id is copied before the cancelling message, so that the same tick can be delivered in
    // all three cases. After a cancel this plays the late tick of a stopped timer, which must not
    // open the editor.
    const UINT_PTR uTimer = x.view->m_nTimerID_StartEditSubject;
    ASSERT_NE(uTimer, 0u) << k.name;
    EXPECT_TRUE(x.view->IsEditingSubject()) << k.name << ": waiting counts as editing";
    EXPECT_EQ(x.Editor(), nullptr) << k.name << ": no editor before the delay";
    // The cancelling message goes to the same point as the click, so it is the press itself that
    // stops the wait, not a move to another event.
    if (k.nCancel) x.Send(k.nCancel, MK_LBUTTON, pt);
    x.Tick(uTimer);
    EXPECT_EQ(x.Editor() != nullptr, k.bOpens) << k.name;
    // The view reports dragging mode 5 while the editor is open, and must not report it when the
    // edit was cancelled. IsEditingSubject cannot make that distinction, since it is already true
    // during the wait.
    EXPECT_EQ(x.view->GetDraggingMode() == 5, k.bOpens) << k.name;
    if (k.bOpens) {
      EXPECT_EQ(TextOf(x.Editor()), L"meeting") << k.name;
    }
  }
}

// A change to another shown event while a click's edit waits for its
// timer: the refresh that follows keeps the edit, and it opens on time.
TEST(CalendarEditing, AWaitingEditOutlivesTheRefreshAfterAChange) {
  EditFixture x;
  const CPoint pt = x.Centre(x.Box(L"meeting"));
  x.Click(pt);
  const UINT_PTR uEdit = x.view->m_nTimerID_StartEditSubject;
  ASSERT_NE(uEdit, 0u);
  // The new event goes straight to the provider with no Refresh, so the view learns of it from the
  // change notification and shows it when the populate timer ticks.
  StoreEvent(x.data(), March(17, 14), March(17, 15), L"call");
  const UINT uPopulate = x.f.calendar().m_nPopulateTimerID;
  ASSERT_NE(uPopulate, 0u) << "the change is shown after the refresh timer";
  EXPECT_TRUE(x.view->IsEditingSubject()) << "still waiting";
  // The refresh tick is delivered before the edit tick. This is the order that could lose the
  // edit, since the boxes are brought up to date while the click is still waiting; the unchanged
  // timer id shows the wait was not restarted either.
  x.Tick(uPopulate);
  ASSERT_NE(x.Box(L"call"), nullptr) << "refreshed";
  EXPECT_EQ(x.view->m_nTimerID_StartEditSubject, uEdit);
  x.Tick(uEdit);
  ASSERT_NE(x.Editor(), nullptr);
  EXPECT_EQ(TextOf(x.Editor()), L"meeting");
}

TEST(CalendarEditing, AClickOnOneOfTwoSelectedEventsOpensNoEditor) {
  EditFixture x;
  StoreEvent(x.data(), March(17, 11), March(17, 12), L"call");
  x.Refresh();
  // This first click alone would start the edit timer, as in the tests above. The Ctrl click then
  // adds the second event to the selection, and the timer id has to be back at 0.
  x.Click(x.Centre(x.Box(L"meeting")));
  x.Click(x.Centre(x.Box(L"call")), MK_CONTROL);
  EXPECT_EQ(x.view->SelectedSubjects().size(), 2u);
  EXPECT_EQ(x.view->m_nTimerID_StartEditSubject, 0u);
  EXPECT_FALSE(x.view->IsEditingSubject());
}

TEST(CalendarEditing, EnterCommitsATypedSubjectAndAnEmptyOneChangesNothing) {
  struct Case {
    const char* name;
    const wchar_t* pszTyped;
    WPARAM vkEnd;
    const wchar_t* pszStored;
  };
  // Enter on an empty text counts as no change, so the old subject stays. A line break in the
  // typed text becomes one space: "first\r\nsecond" is stored as "first second", and a soft break
  // (\r\r\n) together with the blanks around it also ends as a single space, "one two".
  const Case cases[] = {
      {"typed and committed", L"review", VK_RETURN, L"review"},
      {"typed and cancelled", L"review", VK_ESCAPE, L"meeting"},
      {"emptied and committed", L"", VK_RETURN, L"meeting"},
      {"two lines", L"first\r\nsecond", VK_RETURN, L"first second"},
      {"soft breaks", L"one \r\r\n two", VK_RETURN, L"one two"},
  };
  for (const Case& k : cases) {
    EditFixture x;
    // Connected before the editor opens, so the count covers the whole edit and would also catch a
    // write made by opening it.
    ConnectionRecorder changes(x.data()->GetConnection(), {10627});
    x.OpenEditor();
    ASSERT_NE(x.Editor(), nullptr) << k.name;
    ::SetWindowTextW(x.Editor(), k.pszTyped);
    x.EditorKey(k.vkEnd);
    EXPECT_EQ(x.Editor(), nullptr) << k.name << ": the key ends the edit";
    EXPECT_EQ(x.view->GetDraggingMode(), 0) << k.name;
    EXPECT_EQ(std::wstring(x.Stored()->GetSubject()), k.pszStored) << k.name;
    // Derived from the table: a stored subject other than "meeting" means one write. The Escape
    // row and the emptied row expect "meeting" and therefore no notification at all, so storing
    // the old subject again would fail the test.
    const bool bWritten = std::wstring(k.pszStored) != L"meeting";
    EXPECT_EQ(changes.Count(10627), bWritten ? 1 : 0) << k.name;
    // The event stays selected when the edit ends, and the selection reports it under the subject
    // now stored, for example "first second" after the two-line commit.
    EXPECT_EQ(x.view->SelectedSubjects(), std::vector<std::wstring>{k.pszStored}) << k.name;
  }
}

TEST(CalendarEditing, TypingCreatesAnEventThatEnterStoresAndEscapeDrops) {
  struct Case {
    const char* name;
    COleDateTimeSpan spCell;  // 0: the whole-day block
    WPARAM vkEnd;
    size_t nStored;
    BOOL bAllDay;
    int nBusy;
  };
  // A cell span of 0 gives an all-day event with busy status 0, running from the 18th to the 19th
  // at midnight. A span of 30 minutes gives a timed one with status 2. In the Escape row nothing
  // is stored, so its last two values are not looked at.
  const Case cases[] = {
      {"all-day block, Enter", COleDateTimeSpan(0.0), VK_RETURN, 1, TRUE, 0},
      {"timed block, Enter", COleDateTimeSpan(0, 0, 30, 0), VK_RETURN, 1, FALSE, 2},
      {"all-day block, Escape", COleDateTimeSpan(0.0), VK_ESCAPE, 0, TRUE, 0},
  };
  for (const Case& k : cases) {
    InteractionFixture x;
    // Span and time of day are set before the selection and the typing that use them. For the
    // timed row the event starts at 18 + 14:00 and ends one cell later, at 14:30; for the all-day
    // rows the 14:00 has no effect and the start is 00:00.
    x.view->m_spCell = k.spCell;
    x.view->m_spTimeOfDay = COleDateTimeSpan(0, 14, 0, 0);
    x.view->SelectAllDay(March(18));
    // The typed character both creates the event and becomes the first text of its editor, which
    // is why Enter alone is enough to store the subject "a".
    x.Char('a');
    ASSERT_NE(x.Editor(), nullptr) << k.name;
    EXPECT_EQ(x.DayEvents(March(18)).size(), 0u) << k.name << ": not stored while edited";
    x.EditorKey(k.vkEnd);
    std::vector<CXTPCalendarEventPtr> stored = x.DayEvents(March(18));
    // An assertion that stops the test, because the checks below index stored[0] and need the
    // count to be right.
    ASSERT_EQ(stored.size(), k.nStored) << k.name;
    if (!k.nStored) {
      EXPECT_TRUE(x.view->Boxes(L"a").empty()) << k.name << ": nothing left in the view";
      continue;
    }
    EXPECT_EQ(stored[0]->GetSubject(), CString(L"a")) << k.name;
    EXPECT_EQ(stored[0]->IsAllDayEvent(), k.bAllDay) << k.name;
    EXPECT_EQ(stored[0]->GetBusyStatus(), k.nBusy) << k.name;
    EXPECT_EQ(stored[0]->GetStartTime().Format(L"%d %H:%M"), k.bAllDay ? L"18 00:00" : L"18 14:00")
        << k.name;
    EXPECT_EQ(stored[0]->GetEndTime().Format(L"%d %H:%M"), k.bAllDay ? L"19 00:00" : L"18 14:30")
        << k.name;
    EXPECT_TRUE(x.view->CanUndo()) << k.name << ": the new event can be undone";
  }
}

// The Undo command deletes an event created by typing and its next use
// (the redo) stores it again, each through the provider.
TEST(CalendarEditing, AnEventCreatedInPlaceIsUndoneAndRedone) {
  InteractionFixture x;
  x.view->m_spCell = COleDateTimeSpan(0, 0, 30, 0);
  x.view->m_spTimeOfDay = COleDateTimeSpan(0, 14, 0, 0);
  x.view->SelectAllDay(March(18));
  x.Char('a');
  ASSERT_NE(x.Editor(), nullptr);
  x.EditorKey(VK_RETURN);
  ASSERT_EQ(x.DayEvents(March(18)).size(), 1u);
  // Connected after the event has been stored, so the creation itself is not counted and the steps
  // below start from zero.
  ConnectionRecorder changes(x.data()->GetConnection(), {10625, 10626});
  struct Step {
    size_t nStored;
    DWORD dwNotified;
    BOOL bCanUndo, bCanRedo;
  };
  // The same ID_EDIT_UNDO command is sent three times and alternates between undo and redo.
  // Deleting the event notifies 10626 and storing it again notifies 10625. The third step shows
  // that the redone event can be undone once more, so the redo must leave a working undo record
  // behind.
  for (const Step& s : {Step{0, 10626, FALSE, TRUE}, Step{1, 10625, TRUE, FALSE},
                        Step{0, 10626, FALSE, TRUE}}) {
    // The recorder adds up over all steps, so each step compares with the count before it: 10626
    // goes from 0 to 1 in the first step and from 1 to 2 in the third.
    const int nBefore = changes.Count(s.dwNotified);
    ::SendMessageW(x.hWnd, WM_COMMAND, ID_EDIT_UNDO, 0);
    std::vector<CXTPCalendarEventPtr> stored = x.DayEvents(March(18));
    ASSERT_EQ(stored.size(), s.nStored);
    EXPECT_EQ(changes.Count(s.dwNotified), nBefore + 1) << s.dwNotified;
    if (s.nStored) {
      EXPECT_EQ(stored[0]->GetSubject(), CString(L"a"));
      EXPECT_EQ(stored[0]->GetStartTime().Format(L"%d %H:%M"), L"18 14:00");
      EXPECT_EQ(stored[0]->GetEndTime().Format(L"%d %H:%M"), L"18 14:30");
    }
    EXPECT_EQ(x.view->CanUndo(), s.bCanUndo);
    EXPECT_EQ(x.view->CanRedo(), s.bCanRedo);
  }
}

TEST(CalendarEditing, ANewEventThatCannotBeEditedIsDropped) {
  InteractionFixture x;
  // A theme that this view lays no box out for, and that makes no editor.
  x.calendar().SetTheme(new CountingPainter());
  // A day is selected before the call, so what makes the creation fail is the theme and not a
  // missing place for the new event.
  x.view->SelectDay(March(18), 0);
  EXPECT_FALSE(x.view->CreateEventInPlace(L"a"));
  EXPECT_EQ(x.Editor(), nullptr);
  EXPECT_EQ(x.view->GetDraggingEventNew(), nullptr) << "no unsaved event left in the view";
  EXPECT_TRUE(x.view->Boxes(L"").empty());
  // The second attempt runs in the same view, with the theme taken away and the view shown again
  // so that a box can be laid out. An unsaved event left over from the first attempt would make
  // CreateEventInPlace refuse, as it does while another edit is open.
  x.calendar().SetTheme(nullptr);
  x.ShowMidnight();
  EXPECT_TRUE(x.view->CreateEventInPlace(L"b")) << "the next one is not refused";
  EXPECT_NE(x.Editor(), nullptr);
}

TEST(CalendarEditing, TypingWhileAnotherEditIsOpenCreatesNothing) {
  EditFixture x;
  x.OpenEditor();
  ASSERT_NE(x.Editor(), nullptr);
  // The handle is kept so that the later comparison proves the same window is still there; an
  // editor that was closed and opened again would have to be noticed.
  const HWND hEditor = x.Editor();
  EXPECT_FALSE(x.view->CreateEventInPlace(L"b"));
  EXPECT_EQ(x.Editor(), hEditor) << "the open edit goes on";
  x.EditorKey(VK_RETURN);
  // The one event on the 17th is the meeting. The refused event must not turn up when Enter closes
  // the first edit.
  EXPECT_EQ(x.DayEvents(March(17)).size(), 1u);
}

TEST(CalendarEditing, ThePressOutsideTheEditorCommitsWithoutANewUndoRecord) {
  EditFixture x;
  x.OpenEditor();
  ::SetWindowTextW(x.Editor(), L"review");
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, x.EmptyPoint(3));
  EXPECT_EQ(x.Editor(), nullptr);
  EXPECT_EQ(x.Stored()->GetSubject(), CString(L"review"));
  // The release finishes the click before the undo command is sent. The whole click has then
  // passed without putting a record of its own on top of the commit, and the next undo reaches the
  // subject change.
  x.Send(WM_LBUTTONUP, 0, x.EmptyPoint(3));
  ::SendMessageW(x.hWnd, WM_COMMAND, ID_EDIT_UNDO, 0);
  EXPECT_EQ(x.Stored()->GetSubject(), CString(L"meeting")) << "the commit is what is undone";
}

TEST(CalendarEditing, TheEditorsOwnCommandsNeedTheFocusAndASelection) {
  EditFixture x;
  x.OpenEditor();
  ASSERT_NE(x.Editor(), nullptr);
  ::SetFocus(x.Editor());
  // Keyboard focus depends on the session the tests run in, and the commands checked below depend
  // on focus, so without it the results would say nothing about the view.
  if (::GetFocus() != x.Editor()) GTEST_SKIP() << "the hidden window takes no focus here";
  EXPECT_FALSE(x.view->IsEditorCommandEnabled(ID_EDIT_COPY)) << "nothing selected";
  EXPECT_FALSE(x.view->CanCopy());
  ::SendMessageW(x.Editor(), EM_SETSEL, 0, 4);
  // Characters 0 to 4 are selected now, "meet" of "meeting". Copy and cut become available through
  // the selection alone, as the focus has not changed since the two checks above.
  EXPECT_TRUE(x.view->IsEditorCommandEnabled(ID_EDIT_COPY));
  EXPECT_TRUE(x.view->IsEditorCommandEnabled(ID_EDIT_CUT));
  EXPECT_TRUE(x.view->CanCut());
  // Select All is not among the commands the view answers for the editor, even with the focus and
  // a selection in place.
  EXPECT_FALSE(x.view->IsEditorCommandEnabled(ID_EDIT_SELECT_ALL));
  ::SetFocus(x.hWnd);
  // The selection was not touched; moving the focus to the view's window is enough to take the
  // editor's commands away.
  EXPECT_FALSE(x.view->IsEditorCommandEnabled(ID_EDIT_COPY)) << "the focus left the editor";
}

// --- The event box ---

TEST(CalendarEventBox, ASlavePieceEditsOnItsMaster) {
  InteractionFixture x;
  // From the 16th at 10:00 to the 18th at 11:00 the event touches three days and therefore has
  // three boxes, in day order.
  StoreEvent(x.data(), March(16, 10), March(18, 11), L"trip");
  x.Refresh();
  std::vector<CXTPCalendarViewEvent*> pieces = x.view->Boxes(L"trip");
  ASSERT_EQ(pieces.size(), 3u);
  // The pieces are joined by hand. The master is marked first, with no master of its own, and the
  // last piece then gets a pointer to it. The middle piece stays unjoined and takes no part.
  pieces[0]->SetMultiDayMasterSlave(TRUE, nullptr);
  pieces[2]->SetMultiDayMasterSlave(FALSE, pieces[0]);
  EXPECT_EQ(pieces[2]->StartEditSubject(), pieces[0]);
  EXPECT_TRUE(pieces[0]->IsEditingSubject());
  EXPECT_FALSE(pieces[2]->IsEditingSubject());
  EXPECT_EQ(pieces[2]->StartEditSubject(), pieces[0]) << "an editing master is kept";
  // Ending the edit returns the editor's text, which is still the subject because nothing was
  // typed.
  EXPECT_EQ(pieces[0]->EndEditSubject(), CString(L"trip"));
  EXPECT_FALSE(pieces[0]->IsEditingSubject());
}

TEST(CalendarEventBox, TheEditorFollowsItsBoxThroughALayout) {
  EditFixture x;
  x.OpenEditor();
  ASSERT_NE(x.Editor(), nullptr);
  // GetWindowRect gives screen coordinates, while GetSubjectEditorRect is in the calendar's client
  // area, so the rectangle is converted before the two are compared. The editor's handle is asked
  // for on each call, not captured once.
  auto editorRect = [&] {
    CRect rc;
    ::GetWindowRect(x.Editor(), &rc);
    x.calendar().ScreenToClient(&rc);
    return rc;
  };
  CXTPCalendarViewEvent* pBox = x.Box(L"meeting");
  EXPECT_EQ(editorRect(), pBox->GetSubjectEditorRect());
  // A copy taken before the resize. Without the check that the rectangle changed, an editor that
  // stayed put over an unmoved box would pass as well.
  const CRect rcBefore = pBox->GetSubjectEditorRect();
  // SWP_NOMOVE makes the zero position irrelevant, so this changes the size alone. pBox is used
  // again after AdjustLayout, which relies on a layout moving the existing boxes instead of making
  // new ones.
  x.calendar().SetWindowPos(nullptr, 0, 0, 800, 300, SWP_NOMOVE | SWP_NOZORDER);
  x.calendar().AdjustLayout();
  ASSERT_NE(x.Editor(), nullptr) << "a layout keeps the edit open";
  EXPECT_NE(pBox->GetSubjectEditorRect(), rcBefore) << "the box moved";
  EXPECT_EQ(editorRect(), pBox->GetSubjectEditorRect());
}

TEST(CalendarEventBox, ThePaintStyleOfLabelsGivesAColouredEditor) {
  // Lets a test choose the value GetPaintTheme returns. It is set before the painter is handed to
  // the calendar and so is in force when the boxes are laid out and the editor is made.
  struct StyledPainter : CountingPainter {
    int GetPaintTheme() const override { return m_nStyle; }
    int m_nStyle = 3;
  };
  for (int nStyle : {3, 1}) {
    InteractionFixture x;
    auto* pPainter = new StyledPainter();
    pPainter->m_nStyle = nStyle;
    x.calendar().SetPaintManager(pPainter);
    StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
    x.Refresh();
    CXTPCalendarViewEvent* pBox = x.Box(L"meeting");
    ASSERT_EQ(pBox->StartEditSubject(), pBox);
    CWnd* pEditor = pBox->GetSubjectEditor();
    ASSERT_NE(pEditor, nullptr);
    // The MFC runtime class is checked before the cast, so pColored is null for the plain editor.
    // Style 3 must give the coloured class and style 1 must not.
    auto* pColored = pEditor->IsKindOf(RUNTIME_CLASS(CXTPCalendarViewEventSubjectEditorColored))
                         ? static_cast<CXTPCalendarViewEventSubjectEditorColored*>(pEditor)
                         : nullptr;
    EXPECT_EQ(pColored != nullptr, nStyle == 3) << nStyle;
    if (pColored) {
      EXPECT_EQ(pColored->GetBackground().clrLight_.GetStandardColor(), RGB(255, 255, 255))
          << "an event without a label is edited on white";
    }
    pBox->EndEditSubject();
  }
}

// A view whose boxes have a horizontal resize area at their right end.
class ResizeAreaView : public InteractionView {
 public:
  using InteractionView::InteractionView;
  // The base class finds the box; this override then replaces the hit code in the last five pixels
  // of the event rectangle. With a right edge at 200, that starts at x = 195. A miss stays a miss.
  BOOL HitTest(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHit) override {
    if (!InteractionView::HitTest(pt, pHit)) return FALSE;
    if (pHit->pViewEvent && pt.x >= pHit->pViewEvent->GetEventRect().right - 5)
      pHit->uHitCode = xtpCalendarHitTestEventResizeHArea | xtpCalendarHitTestEventResizeEnd;
    return TRUE;
  }
};

TEST(CalendarEventBox, TheResizeCursorUnlessRefusedAndABarAnswersAsItsLeftEnd) {
  struct Case {
    const char* name;
    LPCWSTR pszSubject;
    bool bRightEnd;
    bool bRefuse;
    int nMouseMode;
  };
  // Mode 2 is expected in one row, where the right end is hit and nothing refuses. In the last row
  // the pointer also lies in the area that ResizeAreaView reports, yet the all-day bar must leave
  // the mode at 0.
  const Case cases[] = {
      {"the body", L"meeting", false, false, 0},
      {"the right end", L"meeting", true, false, 2},
      {"the right end, resizing refused", L"meeting", true, true, 0},
      {"a bar's right end is its left end", L"trip", true, false, 0},
  };
  for (const Case& k : cases) {
    InteractionFixture x;
    // The calendar has to take the view before the test gives up its own reference, because pView
    // is used afterwards and lives on the calendar's hold. Setting x.view makes the fixture's
    // helpers work on the new view.
    auto* pView = new ResizeAreaView(&x.calendar(), 4);
    x.calendar().SetActiveView(pView);
    pView->InternalRelease();
    x.view = pView;
    StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
    StoreEvent(x.data(), March(16), March(18), L"trip", TRUE);
    x.ShowWorkingHours();
    const CRect rc = x.Box(k.pszSubject)->GetEventRect();
    // Two pixels inside the right edge falls within the five-pixel area of ResizeAreaView; the
    // centre is used for the body case and lies well outside it.
    const CPoint pt(k.bRightEnd ? rc.right - 2 : rc.CenterPoint().x, rc.CenterPoint().y);
    // The refuser is connected in all cases and gets -1 where nothing is to be refused, so the
    // rows differ in the refused operation and not in the setup.
    EditRefuser refuse(x.calendar().GetConnection(), XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION,
                       {k.bRefuse ? xtpCalendarEO_DragResizeEnd : -1});
    x.Send(WM_MOUSEMOVE, 0, pt);
    EXPECT_EQ(x.calendar().m_nMouseMode, k.nMouseMode) << k.name;
  }
}

// Reads a box's tooltip timer.
struct BoxTimer : CXTPCalendarViewEvent {
  static UINT_PTR Of(CXTPCalendarViewEvent* pBox) {
    return pBox->*(&BoxTimer::m_nTimerID_ShowToolTip);
  }
};

TEST(CalendarEventBox, OnlyOverflowingTextArmsTheBoxTooltip) {
  struct Case {
    const char* name;
    LPCWSTR pszSubject;
    BOOL bOverflow;
    bool bArmed;
  };
  const Case cases[] = {
      {"overflowing text", L"meeting", TRUE, true},
      {"text that fits", L"meeting", FALSE, false},
      {"a bar with one resource", L"trip", TRUE, false},
  };
  for (const Case& k : cases) {
    InteractionFixture x;
    StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
    StoreEvent(x.data(), March(16), March(18), L"trip", TRUE);
    x.Refresh();
    CXTPCalendarViewEvent* pBox = x.Box(k.pszSubject);
    // The flag is set by hand after Refresh, so the result does not depend on how wide the text
    // comes out, and before the mouse move that reads it. The bar row shows that overflow alone is
    // not enough.
    pBox->SetTextOverflow(k.bOverflow);
    x.Send(WM_MOUSEMOVE, 0, x.Centre(pBox));
    EXPECT_EQ(BoxTimer::Of(pBox) != 0, k.bArmed) << k.name;
    if (!k.bArmed) continue;
    x.Send(WM_MOUSEMOVE, 0, x.EmptyPoint(3));
    EXPECT_EQ(BoxTimer::Of(pBox), 0u) << k.name << ": leaving the box stops it";
  }
}

TEST(CalendarEventBox, TheBoxTooltipShowsOnItsTickWithTheFocusAndAPressHidesIt) {
  for (bool bFocused : {true, false}) {
    InteractionFixture x;
    StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
    x.Refresh();
    CXTPCalendarViewEvent* pBox = x.Box(L"meeting");
    // The overflow flag is not set here: the box as Refresh lays it out already arms the timer,
    // which the assertion below confirms.
    x.Send(WM_MOUSEMOVE, 0, x.Centre(pBox));
    const UINT_PTR uTimer = BoxTimer::Of(pBox);
    ASSERT_NE(uTimer, 0u);
    ::SetFocus(bFocused ? x.hWnd : nullptr);
    if (bFocused && ::GetFocus() != x.hWnd) GTEST_SKIP() << "the hidden window takes no focus here";
    x.Tick(uTimer);
    // The tick uses up the timer in both passes, including the one without focus, where no tooltip
    // appears.
    EXPECT_EQ(BoxTimer::Of(pBox), 0u);
    EXPECT_EQ(pBox->IsShowingToolTip(), bFocused) << "only while the window has the focus";
    EXPECT_EQ(x.calendar().IsToolTipVisible(), bFocused);
    if (!bFocused) continue;
    EXPECT_EQ(x.calendar().GetTip()->GetTooltipText().Find(L"meeting") >= 0, true);
    x.Send(WM_LBUTTONDOWN, MK_LBUTTON, x.Centre(pBox));
    EXPECT_FALSE(pBox->IsShowingToolTip()) << "a press hides it";
    EXPECT_FALSE(x.calendar().IsToolTipVisible());
    x.Send(WM_LBUTTONUP, 0, x.Centre(pBox));
  }
}

// --- The subject editors ---

// Records the mouse moves the view receives.
class MoveRecordingView : public InteractionView {
 public:
  using InteractionView::InteractionView;
  // The point is noted before the base class handles the move, so it is recorded exactly as it
  // arrived.
  void OnMouseMove(UINT nFlags, CPoint point) override {
    m_moves.push_back(point);
    InteractionView::OnMouseMove(nFlags, point);
  }
  std::vector<CPoint> m_moves;
};

TEST(CalendarSubjectEditor, MouseMovesReachTheViewInTheWindowsCoordinates) {
  InteractionFixture x;
  auto* pView = new MoveRecordingView(&x.calendar(), 4);
  x.calendar().SetActiveView(pView);
  pView->InternalRelease();
  x.view = pView;
  StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
  x.Refresh();
  x.view->SelectEvent(x.Box(L"meeting")->GetEvent());
  x.Key(VK_F2);
  ASSERT_NE(x.Editor(), nullptr);
  const CRect rcEditor = x.Box(L"meeting")->GetSubjectEditorRect();
  // Drops moves received while the view was set up and the editor opened, so the count of one
  // belongs to the message sent next.
  pView->m_moves.clear();
  ::SendMessageW(x.Editor(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
  ASSERT_EQ(pView->m_moves.size(), 1u);
  // The message carries the editor's own client coordinates, and the view must get them shifted by
  // the editor's corner: with the editor at (50, 60), the point (3, 4) arrives as (53, 64).
  EXPECT_EQ(pView->m_moves[0], CPoint(rcEditor.left + 3, rcEditor.top + 4));
  // The value is the sum of DLGC_WANTARROWS (1), DLGC_WANTTAB (2) and DLGC_WANTALLKEYS (4). The
  // comparison is exact, so a further flag would fail it too.
  EXPECT_EQ(::SendMessageW(x.Editor(), WM_GETDLGCODE, 0, 0), 7)
      << "arrows, Tab, Enter and Esc stay with the editor";
}

struct ColoredFixture : InteractionFixture {
  ColoredFixture() {
    StoreEvent(data(), March(17, 9), March(17, 10), L"meeting");
    Refresh();
    box = Box(L"meeting");
  }
  // An editor over the box's right half, in the window.
  std::unique_ptr<CXTPCalendarViewEventSubjectEditorColored> Make(CXTPCalendarViewEvent* pBox) {
    auto pEditor = std::make_unique<CXTPCalendarViewEventSubjectEditorColored>(
        &calendar(), pBox, RGB(200, 30, 30));
    CRect rc = box->GetEventRect();
    rc.left = rc.CenterPoint().x;
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(pEditor->Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, rc, &calendar(), 0));
    return pEditor;
  }
  CXTPCalendarViewEvent* box;
};

TEST(CalendarSubjectEditor, TheColouredEditorPaintsTheBoxColourBehindItsText) {
  for (bool bWithBox : {true, false}) {
    ColoredFixture x;
    auto pEditor = x.Make(bWithBox ? x.box : nullptr);
    zel::testing::DibTarget target(200, 40);
    // A green that differs from the label colour makes an unpainted pixel recognisable: it still
    // reads RGB(0, 255, 0) when the editor has no box, and the message then returns 0 to say
    // nothing was erased.
    target.Fill(0xFF00FF00);
    zel::testing::DibDC dc(target);
    const LRESULT lErased = ::SendMessageW(pEditor->GetSafeHwnd(), WM_ERASEBKGND,
                                           reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    EXPECT_EQ(lErased != 0, bWithBox);
    EXPECT_EQ(target.Pixel(2, 2), bWithBox ? RGB(200, 30, 30) : RGB(0, 255, 0))
        << (bWithBox ? "the label colour" : "nothing without a box");
    pEditor->DestroyWindow();
  }
}

TEST(CalendarSubjectEditor, TheColouredEditorsTextIsTransparentAndRepaintsWhenChanged) {
  ColoredFixture x;
  auto pEditor = x.Make(x.box);
  const HWND hEditor = pEditor->GetSafeHwnd();
  HDC hdc = ::GetDC(hEditor);
  ::SetBkMode(hdc, OPAQUE);
  // An edit control sends this message to its parent, so the test sends it there as well. The mode
  // was set to OPAQUE just before, which means TRANSPARENT can only come from the handling of this
  // message.
  const LRESULT lBrush = ::SendMessageW(x.hWnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc),
                                        reinterpret_cast<LPARAM>(hEditor));
  // A hollow brush and transparent text leave the erased label colour visible. They also cover
  // nothing already on screen, so old characters go away only when the background is erased again,
  // which is why a change has to repaint the whole editor.
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(lBrush), ::GetStockObject(HOLLOW_BRUSH));
  EXPECT_EQ(::GetBkMode(hdc), TRANSPARENT);
  ::ReleaseDC(hEditor, hdc);

  // A hidden window keeps no update region.
  ::ShowWindow(x.f.m_parent.GetSafeHwnd(), SW_SHOWNA);
  ::UpdateWindow(x.f.m_parent.GetSafeHwnd());
  ::ValidateRect(hEditor, nullptr);
  // The starting point has to be an empty update region; otherwise the region found after the
  // typed character could be left over from showing the window.
  ASSERT_FALSE(::GetUpdateRect(hEditor, nullptr, FALSE));
  ::SendMessageW(hEditor, WM_CHAR, 'x', 1);
  RECT rcUpdate = {};
  // FALSE asks for the rectangle without erasing the background, and the query leaves the region
  // as it is.
  EXPECT_TRUE(::GetUpdateRect(hEditor, &rcUpdate, FALSE)) << "a change repaints the editor";
  RECT rcClient = {};
  ::GetClientRect(hEditor, &rcClient);
  EXPECT_TRUE(::EqualRect(&rcUpdate, &rcClient)) << "the whole editor";
  pEditor->DestroyWindow();
  ::ShowWindow(x.f.m_parent.GetSafeHwnd(), SW_HIDE);
}

}  // namespace
