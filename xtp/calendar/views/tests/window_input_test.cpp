// The window's input: the wheel's posted scroll messages, the scroll bars'
// positions, the cursor of each mouse mode, the notifications of the
// mouse and keys, the edit commands and paste into every picked day.
#include <gtest/gtest.h>

#include <windows.h>

#include <utility>
#include <vector>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// A view with both scroll bars as the test sets them, that records its
// scrolls, undo, redo and pastes.
class ScrollingView : public RecordingView {
 public:
  ScrollingView(CXTPCalendarControl* pControl, int nType) : RecordingView(pControl), m_nType(nType) {
    m_bVertical = TRUE;
  }
  int GetViewType() const override { return m_nType; }
  BOOL GetScrollBarInfoH(SCROLLINFO* pSI, int* pnStep) override {
    if (!m_bHorizontal) return FALSE;
    *pSI = m_siHorizontal;
    if (pnStep) *pnStep = m_nStep;
    return TRUE;
  }
  void ScrollH(int nPos, int nTargetPos) override { m_hscrolls.push_back({nPos, nTargetPos}); }
  BOOL OnLButtonDblClk(UINT, CPoint) override { return m_bTakeDblClk; }
  BOOL m_bTakeDblClk = FALSE;
  BOOL CanUndo() const override { return m_bCanUndo; }
  BOOL CanRedo() const override { return m_bCanRedo; }
  void Undo() override { m_done.push_back("undo"); }
  void Redo() override { m_done.push_back("redo"); }
  // Notes where the selection begins at the moment of the call. The window is expected to select a
  // day before it pastes into it, so the list shows which days were reached, and in which order.
  BOOL Paste() override {
    COleDateTime dtBegin;
    GetSelection(&dtBegin);
    m_pastes.push_back(dtBegin);
    return TRUE;
  }
  int m_nType;
  BOOL m_bHorizontal = FALSE;
  // With nMin 0, nMax 99 and nPage 10, the last position that still shows a full page is 99 - 10 +
  // 1 = 90.
  SCROLLINFO m_siHorizontal = {sizeof(SCROLLINFO), SIF_ALL, 0, 99, 10, 0, 0};
  int m_nStep = 1;
  std::vector<std::pair<int, int>> m_hscrolls;
  BOOL m_bCanUndo = FALSE, m_bCanRedo = FALSE;
  std::vector<std::string> m_done;
  std::vector<COleDateTime> m_pastes;
};

// A calendar whose active view is a ScrollingView. The window takes its own reference in
// SetActiveView, so the fixture gives back the one from creation, and view is a plain pointer that
// relies on the view staying active. The last Drain drops scroll messages posted during setup, so
// a test sees what its own input causes.
struct InputFixture {
  explicit InputFixture(int nType = xtpCalendarMonthView) {
    view = new ScrollingView(&f.calendar(), nType);
    f.calendar().SetActiveView(view);
    view->InternalRelease();
    hWnd = f.calendar().GetSafeHwnd();
    Drain();
  }
  // The scroll messages posted to the window, taken off its queue.
  std::vector<std::pair<UINT, WORD>> Drain() {
    // WM_HSCROLL and WM_VSCROLL are neighbouring numbers, so the filter range holds just these
    // two. PM_REMOVE takes them off the queue without dispatching them, so the view does not
    // scroll. Only the scroll code, the low word of wParam, is kept.
    std::vector<std::pair<UINT, WORD>> posted;
    MSG msg;
    while (::PeekMessageW(&msg, hWnd, WM_HSCROLL, WM_VSCROLL, PM_REMOVE))
      posted.push_back({msg.message, LOWORD(msg.wParam)});
    return posted;
  }
  CalendarFixture f;
  ScrollingView* view;
  HWND hWnd;
};

using Posted = std::vector<std::pair<UINT, WORD>>;

// The wheel message is sent, so its handler is done when SendMessageW returns, while the scroll
// messages it posts still wait for Drain. Outside the timeline the count is the whole notches of
// 120 times the lines: -120 at 3 lines gives three SB_LINEDOWN, 240 at -1 gives two SB_PAGEUP, and
// 60 gives none.
TEST(CalendarInput, TheWheelPostsScrollMessages) {
  struct Case {
    const char* name;
    int nLines;
    short zDelta;
    // In the timeline one notch yields two messages. The second is horizontal, or vertical again
    // while the middle button is held. The flag also gives the view its horizontal bar.
    BOOL bTimeline;
    WPARAM wKeys;
    Posted posted;
  };
  const Case cases[] = {
      {"one notch away", 1, 120, FALSE, 0, {{WM_VSCROLL, SB_LINEUP}}},
      {"one notch back", 1, -120, FALSE, 0, {{WM_VSCROLL, SB_LINEDOWN}}},
      {"half a notch", 1, 60, FALSE, 0, {}},
      {"three lines a notch", 3, -120, FALSE, 0, Posted(3, {WM_VSCROLL, SB_LINEDOWN})},
      {"a page a notch", -1, 240, FALSE, 0, Posted(2, {WM_VSCROLL, SB_PAGEUP})},
      {"timeline", 1, 120, TRUE, 0, {{WM_VSCROLL, SB_LINEUP}, {WM_HSCROLL, SB_LINEUP}}},
      {"timeline, middle button", 1, -120, TRUE, MK_MBUTTON,
       {{WM_VSCROLL, SB_LINEDOWN}, {WM_VSCROLL, SB_LINEDOWN}}},
  };
  for (const Case& k : cases) {
    InputFixture x;
    x.f.calendar().m_nWheelScrollLines = k.nLines;
    x.f.calendar().m_bTimelineMode = k.bTimeline;
    x.view->m_bHorizontal = k.bTimeline;
    const LRESULT lr = ::SendMessageW(x.hWnd, WM_MOUSEWHEEL, MAKEWPARAM(k.wKeys, k.zDelta), 0);
    EXPECT_EQ(x.Drain(), k.posted) << k.name;
    EXPECT_EQ(lr, TRUE) << k.name;
  }
}

// At 0 a turn up has nowhere to go, and neither has a turn down at the limit of 90, so both are
// left to default processing. DefWindowProc passes a wheel message on to the parent window, which
// can then scroll instead.
TEST(CalendarInput, TheDayViewWheelsOnOnlyWhereItCanScroll) {
  struct Case {
    int nPos;
    short zDelta;
    LRESULT expected;  // TRUE: taken; 0: default processing
  };
  for (const Case& k : {Case{0, 120, 0}, Case{0, -120, TRUE}, Case{90, -120, 0}, Case{90, 120, TRUE}}) {
    InputFixture x(xtpCalendarDayView);
    x.view->m_siVertical = {sizeof(SCROLLINFO), SIF_ALL, 0, 99, 10, k.nPos, 0};
    EXPECT_EQ(::SendMessageW(x.hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, k.zDelta), 0), k.expected)
        << k.nPos << " " << k.zDelta;
  }
}

TEST(CalendarInput, ScrollCodesMoveWithinTheLimit) {
  // Range 0..99 with a page of 10: the limit is 90.
  struct Case {
    const char* name;
    UINT nMsg;
    WORD wCode;
    int nPos;
    BOOL bTimeline;
    std::pair<int, int> expected;  // position, requested position
  };
  // A vertical case records the clamped position and the raw one: page down from 85 asks for 95
  // and lands on 90. In the horizontal cases outside the timeline the second number is the
  // starting position, so line right from 10 gives 15 and 10. In the timeline it is the request in
  // plain units: 10 - 1 = 9, or 85 + 10 = 95.
  const Case cases[] = {
      {"line up", WM_VSCROLL, SB_LINEUP, 5, FALSE, {4, 4}},
      {"line up at the top", WM_VSCROLL, SB_LINEUP, 0, FALSE, {0, -1}},
      {"page down near the end", WM_VSCROLL, SB_PAGEDOWN, 85, FALSE, {90, 95}},
      {"page up", WM_VSCROLL, SB_PAGEUP, 5, FALSE, {0, -5}},
      {"bottom", WM_VSCROLL, SB_BOTTOM, 5, FALSE, {90, 90}},
      {"page left at 0", WM_HSCROLL, SB_PAGELEFT, 0, FALSE, {0, 0}},
      {"line right by 5", WM_HSCROLL, SB_LINERIGHT, 10, FALSE, {15, 10}},
      {"timeline line left", WM_HSCROLL, SB_LINELEFT, 10, TRUE, {7, 9}},
      {"timeline page right", WM_HSCROLL, SB_PAGERIGHT, 85, TRUE, {90, 95}},
  };
  for (const Case& k : cases) {
    InputFixture x;
    x.view->m_siVertical = {sizeof(SCROLLINFO), SIF_ALL, 0, 99, 10, k.nPos, 0};
    x.view->m_siHorizontal = {sizeof(SCROLLINFO), SIF_ALL, 0, 99, 10, k.nPos, 0};
    x.view->m_bHorizontal = TRUE;
    // The step shows in the timeline, where line left goes from 10 to 10 - 3 = 7. Outside it, line
    // right moves by 5 although the view still offers 3.
    x.view->m_nStep = 3;
    x.f.calendar().m_bTimelineMode = k.bTimeline;
    ::SendMessageW(x.hWnd, k.nMsg, MAKEWPARAM(k.wCode, 0), 0);
    const auto& scrolls = k.nMsg == WM_VSCROLL ? x.view->m_scrolls : x.view->m_hscrolls;
    ASSERT_EQ(scrolls.size(), 1u) << k.name;
    EXPECT_EQ(scrolls[0], k.expected) << k.name;
  }
}

// Cursors are compared by handle. This works for the system cursors because LoadCursorW with a
// null instance returns a shared one, with the same handle at each load. The two library cursors
// are loaded once here and must match what the window sets.
TEST(CalendarInput, EachMouseModeShowsItsCursor) {
  InputFixture x;
  CXTPCalendarControl& c = x.f.calendar();
  HCURSOR hMove = XTPResourceManager()->LoadCursor(XTP_IDC_CALENDAR_DRAGMOVE);
  HCURSOR hCopy = XTPResourceManager()->LoadCursor(XTP_IDC_CALENDAR_DRAGCOPY);
  ASSERT_NE(hMove, nullptr) << "the library holds its drag cursors";
  ASSERT_NE(hCopy, nullptr);
  EXPECT_NE(hMove, hCopy);
  struct Case {
    int nMode;
    HCURSOR hExpected;  // null: none set
  };
  const Case cases[] = {
      {1, ::LoadCursorW(nullptr, IDC_SIZENS)}, {4, ::LoadCursorW(nullptr, IDC_SIZENS)},
      {2, ::LoadCursorW(nullptr, IDC_SIZEWE)}, {5, ::LoadCursorW(nullptr, IDC_SIZEWE)},
      {3, ::LoadCursorW(nullptr, IDC_SIZEALL)}, {6, hCopy}, {7, hMove},
      {8, ::LoadCursorW(nullptr, IDC_NO)},    {0, nullptr}, {9, nullptr},
  };
  // The arrow is put back before each mode, so a mode that sets nothing is recognised by the arrow
  // still being there, not by a leftover of the case before.
  for (const Case& k : cases) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    c.m_nMouseMode = k.nMode;
    EXPECT_EQ(c.UpdateMouseCursor(), k.hExpected != nullptr) << k.nMode;
    EXPECT_EQ(::GetCursor(), k.hExpected ? k.hExpected : ::LoadCursorW(nullptr, IDC_ARROW))
        << k.nMode;
  }
  c.m_nMouseMode = 3;
  c.m_bMouseSuspended = TRUE;
  EXPECT_FALSE(c.UpdateMouseCursor()) << "suspended";
}

// Sends one message of each kind and expects the notifications in the order of sending. The
// literal codes pin the numbers listeners receive. A mouse notification carries the client point
// in its WPARAM, x low and y high: 30 and 40 give 40 * 65536 + 30 = 2621470. The key notification
// carries the key code instead.
TEST(CalendarInput, MouseAndKeysBecomeNotifications) {
  InputFixture x;
  CXTPCalendarControl& c = x.f.calendar();
  ConnectionRecorder log(
      c.GetConnection(),
      {XTP_NC_CALENDARLBUTTONDOWN, XTP_NC_CALENDARLBUTTONUP, XTP_NC_CALENDARMOUSEMOVE,
       XTP_NC_CALENDARKEYDOWN, XTP_NC_CALENDARRBUTTONDOWN, XTP_NC_CALENDAR_RBUTTONUP});
  const LPARAM lPoint = MAKELPARAM(30, 40);
  const WPARAM wPoint = MAKEWPARAM(30, 40);
  c.m_nMouseMode = 7;
  ::SendMessageW(x.hWnd, WM_MOUSEMOVE, 0, lPoint);
  EXPECT_EQ(c.m_nMouseMode, 0) << "every move clears the mode";
  ::SendMessageW(x.hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
  // While the window holds the capture it also gets the button's release outside its area. The
  // release has to give the capture back, or other windows would miss mouse input.
  EXPECT_EQ(::GetCapture(), x.hWnd);
  ::SendMessageW(x.hWnd, WM_LBUTTONUP, 0, lPoint);
  EXPECT_EQ(::GetCapture(), nullptr);
  ::SendMessageW(x.hWnd, WM_RBUTTONDOWN, 0, lPoint);
  ::SendMessageW(x.hWnd, WM_RBUTTONUP, 0, lPoint);
  ::SendMessageW(x.hWnd, WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(log.Codes(), (std::vector<DWORD>{10636, 10633, 10635, 10638, 10645, 10637}));
  EXPECT_EQ(log.WParams(), (std::vector<WPARAM>{wPoint, wPoint, wPoint, wPoint, wPoint, VK_DOWN}));
  EXPECT_EQ(::SendMessageW(x.hWnd, WM_GETDLGCODE, 0, 0), 7);
}

TEST(CalendarInput, ADoubleClickTheViewTakesIsNotAnnounced) {
  struct Case {
    BOOL bTaken, bSuspended;
    int nAnnounced;
  };
  // A view that returns TRUE has dealt with the click itself. In the last case the view would not
  // take it, so the silence comes from the suspended mouse.
  for (const Case& k : {Case{FALSE, FALSE, 1}, Case{TRUE, FALSE, 0}, Case{FALSE, TRUE, 0}}) {
    InputFixture x;
    ConnectionRecorder log(x.f.calendar().GetConnection(), {XTP_NC_CALENDARLBUTTONDBLCLICK});
    x.view->m_bTakeDblClk = k.bTaken;
    x.f.calendar().m_bMouseSuspended = k.bSuspended;
    ::SendMessageW(x.hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 6));
    EXPECT_EQ(log.Count(XTP_NC_CALENDARLBUTTONDBLCLICK), k.nAnnounced) << k.bTaken << k.bSuspended;
  }
}

// WM_CONTEXTMENU carries a screen point, so the client point 50, 60 is converted for sending and
// must come back unchanged in the notification. The same message is sent twice, so the mouse mode
// alone makes the difference.
TEST(CalendarInput, TheContextMenuIsTheListenersToShow) {
  InputFixture x;
  CXTPCalendarControl& c = x.f.calendar();
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDARCONTEXTMENU});
  CPoint ptScreen(50, 60);
  ::ClientToScreen(x.hWnd, &ptScreen);
  x.view->SetSelection(COleDateTime(2026, 3, 18, 0, 0, 0), COleDateTime(2026, 3, 18, 0, 0, 0),
                       FALSE, 0);
  c.m_nMouseMode = 2;
  ::SendMessageW(x.hWnd, WM_CONTEXTMENU, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
  EXPECT_TRUE(log.Codes().empty()) << "not while the mouse drags";
  c.m_nMouseMode = 0;
  ::SendMessageW(x.hWnd, WM_CONTEXTMENU, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
  EXPECT_EQ(log.WParams(), (std::vector<WPARAM>{MAKEWPARAM(50, 60)})) << "in client points";
  // #32768 is the window class the system uses for menus.
  EXPECT_EQ(::FindWindowW(L"#32768", nullptr), nullptr) << "no menu of its own";
}

// Records what the command handlers set.
class RecordingCmdUI : public CCmdUI {
 public:
  explicit RecordingCmdUI(UINT nID) { m_nID = nID; }
  void Enable(BOOL bOn) override { m_bEnabled = bOn; }
  void SetText(LPCTSTR pcsz) override { m_strText = pcsz; }
  // Starts as neither TRUE nor FALSE, so a handler that does not call Enable fails both
  // comparisons.
  BOOL m_bEnabled = -1;
  CString m_strText;
};

// ID_EDIT_UNDO serves both directions. Undo comes first, and redo gets its turn when there is
// nothing to undo. With neither possible the command is disabled, shows the undo text, and does
// nothing when it is sent anyway.
TEST(CalendarInput, OneCommandUndoesAndRedoes) {
  struct Case {
    BOOL bCanUndo, bCanRedo;
    BOOL bEnabled;
    bool bUndoText;
    std::vector<std::string> done;
  };
  const Case cases[] = {
      {TRUE, FALSE, TRUE, true, {"undo"}},
      {TRUE, TRUE, TRUE, true, {"undo"}},
      {FALSE, TRUE, TRUE, false, {"redo"}},
      {FALSE, FALSE, FALSE, true, {}},
  };
  for (const Case& k : cases) {
    InputFixture x;
    CXTPCalendarControl& c = x.f.calendar();
    c.m_strUndoUIText = L"Undo it";
    c.m_strRedoUIText = L"Redo it";
    x.view->m_bCanUndo = k.bCanUndo;
    x.view->m_bCanRedo = k.bCanRedo;
    RecordingCmdUI ui(ID_EDIT_UNDO);
    c.UpdateCommandUI(&ui);
    EXPECT_EQ(ui.m_bEnabled, k.bEnabled);
    EXPECT_EQ(ui.m_strText, CString(k.bUndoText ? L"Undo it" : L"Redo it"));
    ::SendMessageW(x.hWnd, WM_COMMAND, ID_EDIT_UNDO, 0);
    EXPECT_EQ(x.view->m_done, k.done);
  }
  InputFixture x;
  RecordingCmdUI selectAll(ID_EDIT_SELECT_ALL);
  x.f.calendar().UpdateCommandUI(&selectAll);
  EXPECT_EQ(selectAll.m_bEnabled, TRUE);
}

TEST(CalendarInput, PasteRunsOncePerPickedDay) {
  InputFixture x;
  const COleDateTime dtNow(2026, 3, 18, 9, 0, 0);
  x.view->SetSelection(dtNow, dtNow, FALSE, 0);
  ::SendMessageW(x.hWnd, WM_COMMAND, ID_EDIT_PASTE, 0);
  EXPECT_EQ(x.view->m_pastes, (std::vector<COleDateTime>{dtNow})) << "no picked days: once";

  // Connected after the first paste, so the selection made for that one is not counted.
  ConnectionRecorder log(x.f.calendar().GetConnection(), {XTP_NC_CALENDAR_SELECTION_CHANGED});
  x.view->m_pastes.clear();
  // A picked day is a whole number of days since 30 December 1899. Midnight has no fraction, so
  // the cast loses nothing: 3 March 2026 is 46084. The second 3 is a duplicate, so four calls
  // leave three days and three pastes.
  for (int nDay : {3, 5, 3, 9})
    x.view->AddPickedDay(static_cast<UINT>(COleDateTime(2026, 3, nDay, 0, 0, 0).m_dt));
  ::SendMessageW(x.hWnd, WM_COMMAND, ID_EDIT_PASTE, 0);
  EXPECT_EQ(x.view->m_pastes,
            (std::vector<COleDateTime>{COleDateTime(2026, 3, 3, 0, 0, 0),
                                       COleDateTime(2026, 3, 5, 0, 0, 0),
                                       COleDateTime(2026, 3, 9, 0, 0, 0)}));
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_SELECTION_CHANGED), 3) << "each day announced";
}

TEST(CalendarInput, TheTipSitsAtTheCursorWithinTheWorkArea) {
  InputFixture x;
  CXTPCalendarControl& c = x.f.calendar();
  RECT rcWork;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  struct Case {
    const char* name;
    POINT ptCursor;
    BOOL bBelow;
  };
  const Case cases[] = {
      {"above and right of the cursor", {100, 200}, FALSE},
      {"below the cursor", {100, 200}, TRUE},
      {"kept inside the right edge", {rcWork.right - 3, 200}, FALSE},
  };
  for (const Case& k : cases) {
    if (!::SetCursorPos(k.ptCursor.x, k.ptCursor.y)) GTEST_SKIP() << "no pointer to place";
    POINT ptRead;
    ::GetCursorPos(&ptRead);
    // SetCursorPos can succeed and still leave the pointer elsewhere, for instance when the point
    // is off the screen, so the position is read back before anything is measured against it.
    if (ptRead.x != k.ptCursor.x || ptRead.y != k.ptCursor.y)
      GTEST_SKIP() << "the pointer cannot be placed here";
    c.m_bTipBelowCursor = k.bBelow;
    c.ShowToolTip(L"A tip", CRect(0, 0, 10, 10), nullptr, FALSE);
    ASSERT_TRUE(c.IsToolTipVisible()) << k.name;
    const CRect rcTip = c.GetTip()->GetHoverRect();
    EXPECT_FALSE(rcTip.IsRectEmpty()) << k.name;
    EXPECT_LE(rcTip.right, rcWork.right) << k.name;
    // Below the cursor the tip starts one cursor height under the pointer position, which leaves
    // room for the cursor's picture. Otherwise its bottom edge rests on the pointer position.
    if (k.bBelow)
      EXPECT_EQ(rcTip.top, k.ptCursor.y + ::GetSystemMetrics(SM_CYCURSOR)) << k.name;
    else
      EXPECT_EQ(rcTip.bottom, k.ptCursor.y) << k.name;
    // In the third case 3 pixels are left beside the pointer. A tip 100 wide would stick out by
    // 97, so it moves left by 97 and ends on the work area's edge.
    if (k.ptCursor.x < rcWork.right - rcTip.Width())
      EXPECT_EQ(rcTip.left, k.ptCursor.x) << k.name;
    else
      EXPECT_EQ(rcTip.right, rcWork.right) << k.name << ": moved left by the excess";
    c.HideToolTip();
    EXPECT_FALSE(c.IsToolTipVisible()) << k.name;
  }
}

}  // namespace
