// The owner-drawn tooltip window: its tool list, the hover timing on an
// injected tick source, the suppressed clicked tool, the automatic hide,
// placement near the cursor inside the work area, the cursor's height,
// title and icon layout, callbacks and notifications, and the mouse hook.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPToolTipContextToolTip.h"
#include "xtp/common/tests/ToolTipTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::Bgra;
using zel::testing::DibTarget;
using zel::testing::SolidTipIcon;

// Milliseconds, read by the tip through TestTick. Only the tests move it, so a difference of 199
// or 200 is exact, however slowly the test runs.
DWORD g_dwTick = 100000;
// Screen coordinates. SetUp leaves this one alone, so a test has to relay a message or set the
// point itself before it fires a timer that looks at the cursor.
POINT g_ptCursor = {0, 0};
int g_nCursorHeight = 21;
CRect g_rcWork(0, 0, 1024, 768);

// These four functions stand in for the system in m_env, so the state of the real desktop does not
// enter into the timing or the placement.
DWORD TestTick() { return g_dwTick; }
BOOL TestCursorPos(LPPOINT lpPoint) {
  *lpPoint = g_ptCursor;
  return TRUE;
}
int TestCursorHeight() { return g_nCursorHeight; }
// The point is ignored: a second monitor is imitated by changing g_rcWork.
CRect TestWorkArea(POINT) { return g_rcWork; }

// What the tools' window was told.
std::vector<UINT> g_notifications;
// Either a string or a resource id made into a pointer; ToolWndProc tells the two apart.
const wchar_t* g_dispText = L"asked";

// Records the notification codes in the order of arrival and answers the two questions a tip asks
// of a tool's window: its text, and whether the parent stands for it.
LRESULT CALLBACK ToolWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
    g_notifications.push_back(pHdr->code);
    if (pHdr->code == TTN_GETDISPINFOW) {
      auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(lParam);
      // A resource id goes back in lpszText, with hinst naming the module that holds it.
      if (IS_INTRESOURCE(g_dispText)) {
        pInfo->lpszText = const_cast<LPWSTR>(g_dispText);
        pInfo->hinst = ::GetModuleHandleW(nullptr);
      } else {
        // szText holds 80 characters, so a longer text is cut to 79 and its terminating null.
        lstrcpynW(pInfo->szText, g_dispText, 80);
      }
    }
    return 0;
  }
  // The user data of a new window is 0, so a window answers no until a test stores 1 there.
  if (message == WM_XTP_TOOLTIPCHILD) return ::GetWindowLongPtrW(hWnd, GWLP_USERDATA);
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

// Without a parent rc is in screen coordinates and the window is a popup. With one it is a child,
// and rc is in the parent's client coordinates.
HWND MakeToolWindow(HWND hParent, const RECT& rc, DWORD dwExStyle = 0) {
  // The initializer of a static runs once in the process. A second registration of the same class
  // name would fail.
  static ATOM atom = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ToolWndProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelTipToolWindow";
    return ::RegisterClassW(&wc);
  }();
  (void)atom;
  return ::CreateWindowExW(dwExStyle, L"ZelTipToolWindow", L"",
                           (hParent ? WS_CHILD : WS_POPUP) | WS_VISIBLE, rc.left, rc.top,
                           rc.right - rc.left, rc.bottom - rc.top, hParent, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

// Each test gets a fresh host window, context and tip window. Time passes only through g_dwTick
// and FireTimer, and the mouse moves only through Relay or g_ptCursor, so every step of a hover is
// spelled out in the test.
class ToolTipWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals outlive a test, so what an earlier one changed is put back here.
    g_dwTick = 100000;
    g_nCursorHeight = 21;
    g_rcWork = CRect(0, 0, 1024, 768);
    g_notifications.clear();
    g_dispText = L"asked";
    // A popup without a border, so client and window rectangles agree: client (10, 10) is (110,
    // 110) on the screen, and the client area measures 400 x 200.
    m_hHost = MakeToolWindow(nullptr, {100, 100, 500, 300});
    ASSERT_NE(m_hHost, nullptr);
    m_context.SetStyle(CXTPToolTipContext::xtpToolTipFlat);
    m_pTip = new CXTPToolTipContextToolTip(&m_context);
    // Filled by position: tick, cursor position, cursor height, work area. It comes before Create,
    // so the window does not handle a message with other sources.
    m_pTip->m_env = {TestTick, TestCursorPos, TestCursorHeight, TestWorkArea};
    ASSERT_TRUE(m_pTip->Create(CWnd::FromHandle(m_hHost), m_context.GetToolTipStyle()));
    // The tip window starts no wait for a tool while it is inactive.
    Send(TTM_ACTIVATE, TRUE, 0);
  }
  void TearDown() override {
    // The tip goes before the host it was created on. The context is a member of the fixture and
    // outlives both.
    delete m_pTip;
    ::DestroyWindow(m_hHost);
  }
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
    // SendMessage returns after the message has been handled, so the effects can be checked on the
    // next line.
    return m_pTip->SendMessage(message, wParam, lParam);
  }
  // A tool over the host's client rectangle rc, id nId.
  void AddTool(UINT_PTR nId, const CRect& rc, LPCWSTR lpszText, HWND hWnd = nullptr) {
    // uFlags stays 0, which makes this a tool with a rectangle; a tool that is a whole window sets
    // TTF_IDISHWND instead.
    TOOLINFOW ti{};
    ti.cbSize = XTP_TOOLINFO_SIZE;
    ti.hwnd = hWnd ? hWnd : m_hHost;
    ti.uId = nId;
    ti.rect = rc;
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    EXPECT_EQ(Send(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)), TRUE);
  }
  void DelTool(UINT_PTR nId) {
    // The window and the id together name the tool; the other fields are not needed to remove it.
    TOOLINFOW ti{};
    ti.cbSize = XTP_TOOLINFO_SIZE;
    ti.hwnd = m_hHost;
    ti.uId = nId;
    Send(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  }
  // A relayed message at the host's client point.
  void Relay(UINT message, int x, int y) {
    // The position travels in pt, in screen coordinates; lParam stays 0.
    MSG msg{};
    msg.hwnd = m_hHost;
    msg.message = message;
    msg.pt = {x, y};
    ::ClientToScreen(m_hHost, &msg.pt);
    // The cursor moves along with the message, because the wait timer looks at the cursor again
    // and would otherwise find no tool there.
    g_ptCursor = msg.pt;
    Send(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
  }
  // Relies on GetCurrentTool giving an item even when no tip is shown; the id of that item is then
  // kNone.
  UINT_PTR Shown() { return m_pTip->GetCurrentTool()->uId; }
  bool Visible() { return ::IsWindowVisible(m_pTip->GetSafeHwnd()) != FALSE; }
  // Handles the timer at once. The tests run no message loop, so a real WM_TIMER is not dispatched
  // between two steps.
  void FireTimer(UINT_PTR nId) { Send(WM_TIMER, nId, 0); }

  HWND m_hHost = nullptr;
  CXTPToolTipContext m_context;
  CXTPToolTipContextToolTip* m_pTip = nullptr;
};

// The id of the current tool while nothing is shown.
constexpr UINT_PTR kNone = static_cast<UINT_PTR>(-1);

// The first tip comes at tick 100000 and the second at 100199, at once. At 100399 exactly 200 ms
// have passed since the second, which already counts as past the reshow delay.
TEST_F(ToolTipWindowTest, ATipWaitsForTheInitialDelayThenComesAtOnceWithinTheReshowDelay) {
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  AddTool(2, CRect(60, 0, 110, 20), L"Second");
  Relay(WM_MOUSEMOVE, 10, 10);
  EXPECT_TRUE(m_pTip->IsWaiting());
  EXPECT_EQ(Shown(), kNone);
  EXPECT_FALSE(Visible());
  // The move only started the wait; the tip is shown by the timer.
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  EXPECT_EQ(Shown(), 1u);
  EXPECT_TRUE(Visible());
  EXPECT_FALSE(m_pTip->IsWaiting());

  g_dwTick += 199;  // within the reshow delay: the next tip at once
  Relay(WM_MOUSEMOVE, 70, 10);
  EXPECT_EQ(Shown(), 2u);
  EXPECT_FALSE(m_pTip->IsWaiting());

  g_dwTick += 200;  // past it: the next tip waits, the shown one stays
  Relay(WM_MOUSEMOVE, 10, 10);
  EXPECT_TRUE(m_pTip->IsWaiting());
  EXPECT_EQ(Shown(), 2u);
  // The cursor left before the delay ran out: nothing comes.
  g_ptCursor = {0, 0};
  // (0, 0) lies outside the host, which starts at (100, 100), so the timer finds no tool under the
  // cursor. The tip of tool 2 stays, as no move over the host has hidden it.
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  EXPECT_EQ(Shown(), 2u);

  // Inside the host but outside both tools. The hide needs no timer.
  Relay(WM_MOUSEMOVE, 200, 150);  // no tool: hidden
  EXPECT_EQ(Shown(), kNone);
  EXPECT_FALSE(Visible());
  // A hide opens the reshow window too.
  g_dwTick += 50;
  Relay(WM_MOUSEMOVE, 10, 10);
  EXPECT_EQ(Shown(), 1u);
}

TEST_F(ToolTipWindowTest, TheDelaysFollowTheDelayMessage) {
  // With a reshow delay of 0 no elapsed time is short enough, not even 0 ms.
  Send(TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(0, 0));
  // MAKELPARAM puts 10 in the low word and 99 in the high one.
  Send(TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(10, 99));
  // The TTDT_ values run from 0 to 3, so 7 names no delay.
  Send(TTM_SETDELAYTIME, 7, 1234);  // ignored
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  AddTool(2, CRect(60, 0, 110, 20), L"Second");
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  // The clock has not moved since the first tip. With the reshow delay still at its default, tool
  // 2 would come at once here.
  Relay(WM_MOUSEMOVE, 70, 10);  // no reshow window now
  EXPECT_TRUE(m_pTip->IsWaiting());
  EXPECT_EQ(Shown(), 1u);
}

TEST_F(ToolTipWindowTest, AClickedToolStaysSilentUntilAnotherTipOrItsReregistration) {
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  AddTool(2, CRect(60, 0, 110, 20), L"Second");
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  // The press hides the tip and marks tool 1 as the clicked one.
  Relay(WM_LBUTTONDOWN, 10, 10);
  EXPECT_EQ(Shown(), kNone);
  // Past the reshow delay, so a tool that was allowed a tip would now show as waiting.
  g_dwTick += 1000;
  Relay(WM_MOUSEMOVE, 12, 10);
  // Letting the button go does not lift the mark.
  Relay(WM_LBUTTONUP, 12, 10);
  EXPECT_FALSE(m_pTip->IsWaiting());
  EXPECT_EQ(Shown(), kNone);

  // Removed and registered again: it may come back.
  DelTool(1);
  // The same window and id as before, yet the mark is gone with the old registration.
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  Relay(WM_MOUSEMOVE, 10, 10);
  EXPECT_TRUE(m_pTip->IsWaiting());
  // A press during the wait cancels the wait and marks the tool again, which the next step needs.
  Relay(WM_LBUTTONDOWN, 10, 10);
  EXPECT_FALSE(m_pTip->IsWaiting());

  // Another tip shown clears the clicked tool.
  Relay(WM_MOUSEMOVE, 70, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 2u);
  // Leaves the reshow delay behind. Within it the tip of tool 1 would come at once and IsWaiting
  // would be false.
  g_dwTick += 1000;
  Relay(WM_MOUSEMOVE, 10, 10);
  EXPECT_TRUE(m_pTip->IsWaiting());
}

TEST_F(ToolTipWindowTest, AfterTheAutomaticHideNothingComesUntilActivated) {
  // The 3000 ms do not have to pass, as the timer is fired by hand below.
  Send(TTM_SETDELAYTIME, TTDT_AUTOPOP, 3000);
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  FireTimer(CXTPToolTipContextToolTip::kTimerAutoPop);
  EXPECT_EQ(Shown(), kNone);
  // The automatic hide also switches the tip window off. Moves over the tool then start no wait
  // until TTM_ACTIVATE switches it on again.
  EXPECT_FALSE(m_pTip->IsTipActive());
  g_dwTick += 1000;
  Relay(WM_MOUSEMOVE, 11, 10);
  EXPECT_FALSE(m_pTip->IsWaiting());
  Send(TTM_ACTIVATE, TRUE, 0);
  Relay(WM_MOUSEMOVE, 12, 10);
  EXPECT_TRUE(m_pTip->IsWaiting());
  // Deactivation stops the wait as well.
  Send(TTM_ACTIVATE, FALSE, 0);
  EXPECT_FALSE(m_pTip->IsWaiting());
}

TEST_F(ToolTipWindowTest, TheMouseOnTheTipOrAnEmptyTextHidesIt) {
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  AddTool(2, CRect(60, 0, 110, 20), L"");
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  // Sent to the tip window itself and not relayed: the mouse is on the tip, at a point in the
  // tip's own client area.
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(Shown(), kNone);
  EXPECT_FALSE(Visible());
  // Within the reshow delay a tool with a text would show at once, so an unchanged kNone is the
  // work of the empty text and not of a wait.
  g_dwTick += 50;
  Relay(WM_MOUSEMOVE, 70, 10);  // size (0, 0): no tip
  EXPECT_EQ(Shown(), kNone);
  EXPECT_FALSE(Visible());
}

TEST_F(ToolTipWindowTest, ToolsAreFoundByTheirWindowOrTheirRectangle) {
  HWND hChild = MakeToolWindow(m_hHost, {200, 100, 260, 140});
  TOOLINFOW ti{};
  ti.cbSize = XTP_TOOLINFO_SIZE;
  ti.hwnd = m_hHost;
  // With TTF_IDISHWND the id is the handle of the tool's window, and no rectangle is given.
  ti.uId = reinterpret_cast<UINT_PTR>(hChild);
  ti.uFlags = TTF_IDISHWND;
  ti.lpszText = const_cast<LPWSTR>(L"Child");
  Send(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  AddTool(1, CRect(200, 100, 260, 140), L"Covered");  // under the child: not the host's point
  // The point lies in both tools, but the window under it is the child, so the host's rectangle is
  // not considered.
  Relay(WM_MOUSEMOVE, 210, 110);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  EXPECT_EQ(Shown(), reinterpret_cast<UINT_PTR>(hChild));

  // The text changes; the tool becomes a callback one.
  ti.lpszText = LPSTR_TEXTCALLBACKW;
  // The tool is found by its window and id, as in TTM_DELTOOLW. LPSTR_TEXTCALLBACKW in place of a
  // text turns it into one whose window is asked.
  Send(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
  EXPECT_TRUE(m_pTip->GetTool(0)->bCallback);
  // Asks the host with TTN_GETDISPINFOW and keeps the answer. That clears bCallback, so the next
  // call needs no notification.
  EXPECT_EQ(m_pTip->GetToolText(m_pTip->GetTool(0)), CString(L"asked"));
  EXPECT_FALSE(m_pTip->GetTool(0)->bCallback);
  ::DestroyWindow(hChild);
}

TEST_F(ToolTipWindowTest, WindowFromPointStandsAChildThatAsksForItsParent) {
  HWND hChild = MakeToolWindow(m_hHost, {10, 10, 60, 40});
  POINT pt{20, 20};
  ::ClientToScreen(m_hHost, &pt);
  EXPECT_EQ(Send(TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&pt)),
            reinterpret_cast<LRESULT>(hChild));
  ::SetWindowLongPtrW(hChild, GWLP_USERDATA, 1);  // answers WM_XTP_TOOLTIPCHILD with 1
  // The child now answers 1, and its parent is returned in its place for the same point.
  EXPECT_EQ(Send(TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&pt)),
            reinterpret_cast<LRESULT>(m_hHost));
  // A null lParam is answered with 0. The three messages after the next line have no result to
  // check; they only have to come back.
  EXPECT_EQ(Send(TTM_WINDOWFROMPOINT, 0, 0), 0);
  EXPECT_EQ(Send(TTM_ADDTOOLW, 0, 0), 0);
  Send(TTM_DELTOOLW, 0, 0);
  Send(TTM_RELAYEVENT, 0, 0);
  Send(TTM_UPDATETIPTEXTW, 0, 0);
  ::DestroyWindow(hChild);
}

TEST_F(ToolTipWindowTest, CallbackTextsAreAskedOnceAndShowingIsNotified) {
  AddTool(1, CRect(0, 0, 50, 20), LPSTR_TEXTCALLBACKW);
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  // The text is asked for before the tip is shown, since its size depends on it.
  EXPECT_EQ(g_notifications, (std::vector<UINT>{static_cast<UINT>(TTN_GETDISPINFOW),
                                                static_cast<UINT>(TTN_SHOW)}));
  EXPECT_EQ(m_pTip->GetCurrentTool()->strText, CString(L"asked"));
  g_notifications.clear();
  // This hides the tip after the list was cleared. The expectation below therefore also says that
  // the hide sends nothing, besides that the text is not asked for again.
  Relay(WM_MOUSEMOVE, 200, 150);
  g_dwTick += 50;
  // 50 ms after the hide, so the tip comes without the timer.
  Relay(WM_MOUSEMOVE, 10, 10);
  EXPECT_EQ(g_notifications, std::vector<UINT>{static_cast<UINT>(TTN_SHOW)});

  // Without TTS_NOPREFIX the ampersands of an asked text go.
  m_context.SetToolTipStyle(m_context.GetToolTipStyle() & ~TTS_NOPREFIX);
  g_dispText = L"&Go && stop";
  AddTool(2, CRect(60, 0, 110, 20), LPSTR_TEXTCALLBACKW);
  // A single ampersand is dropped and a double one becomes one, as in a menu text.
  EXPECT_EQ(m_pTip->GetToolText(m_pTip->GetTool(1)), CString(L"Go & stop"));
}

TEST_F(ToolTipWindowTest, TheTipGoesBelowTheCursorOrTheAnchorInsideTheWorkArea) {
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  // Measured before the tip is shown, to compare with the window's real size below.
  const CSize sz = m_pTip->CalcToolSize(m_pTip->GetTool(0));
  ASSERT_GT(sz.cx, 0);
  Relay(WM_MOUSEMOVE, 10, 10);
  // Client (200, 100): still over the host, but outside the tool's rectangle.
  g_ptCursor = {300, 200};
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);  // the cursor is no longer over the tool
  EXPECT_EQ(Shown(), kNone);
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  CRect rc;
  m_pTip->GetWindowRect(&rc);
  // The cursor is at (110, 110), so the tip's corner is at (110, 131): the same x, and y lowered
  // by the cursor's height of 21.
  EXPECT_EQ(rc.TopLeft(), CPoint(g_ptCursor.x, g_ptCursor.y + 21));
  EXPECT_EQ(rc.Size(), sz);

  // Anchored below a rectangle of the tool's window.
  TOOLINFO_EXTRA extra{};
  extra.rcAnchor = CRect(0, 0, 80, 30);
  TOOLINFOW ti{};
  // The extended size goes with an lParam that points to the TOOLINFO_EXTRA.
  ti.cbSize = XTP_TOOLINFO_EXTENDED_SIZE;
  ti.hwnd = m_hHost;
  ti.uId = 2;
  ti.rect = CRect(60, 0, 110, 20);
  ti.lpszText = const_cast<LPWSTR>(L"Anchored");
  ti.lParam = reinterpret_cast<LPARAM>(&extra);
  Send(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  g_dwTick += 50;
  Relay(WM_MOUSEMOVE, 70, 10);
  ASSERT_EQ(Shown(), 2u);
  m_pTip->GetWindowRect(&rc);
  // The left edge comes from the tool's rectangle (60) and not from the anchor's (0); the top is
  // the anchor's bottom (30). On the screen that is (160, 130), while the cursor would have given
  // (170, 131).
  CPoint ptAnchor(60, 30);
  ::ClientToScreen(m_hHost, &ptAnchor);
  EXPECT_EQ(rc.TopLeft(), ptAnchor);
}

TEST_F(ToolTipWindowTest, ARightToLeftToolEndsItsTipAtTheCursor) {
  HWND hRtl = MakeToolWindow(nullptr, {100, 400, 300, 450}, WS_EX_LAYOUTRTL);
  // Client x runs from right to left in this window, so the tool's 0 to 100 cover the right half,
  // 200 to 300 on the screen, and 250 is inside.
  AddTool(1, CRect(0, 0, 100, 50), L"Mirrored", hRtl);
  MSG msg{};
  // Filled by hand, because Relay names the host as the message's window.
  msg.hwnd = hRtl;
  msg.message = WM_MOUSEMOVE;
  msg.pt = {250, 420};
  g_ptCursor = msg.pt;
  Send(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  CRect rc;
  m_pTip->GetWindowRect(&rc);
  // The right edge takes the place of the left one at the cursor; the top is found as for any
  // other tool.
  EXPECT_EQ(rc.right, 250);
  EXPECT_EQ(rc.top, 420 + 21);
  ::DestroyWindow(hRtl);
}

TEST_F(ToolTipWindowTest, FitToWorkAreaKeepsTheTipInside) {
  g_rcWork = CRect(0, 0, 800, 600);
  g_ptCursor = {500, 580};
  // A tip too far right moves until its right edge is at 800 - 4 = 796; one too far left starts at
  // 0. One too low ends at the cursor's y less 3, 580 - 3 = 577, keeping its height; a bottom of
  // 597 is already too low, though the area ends at 600. When the tip is wider than the area the
  // left edge wins, and the right one sticks out at 910.
  struct {
    CRect rc;
    CRect expected;
  } cases[] = {
      {CRect(100, 100, 200, 150), CRect(100, 100, 200, 150)},  // inside
      {CRect(750, 100, 850, 150), CRect(696, 100, 796, 150)},  // 4 px inside on the right
      {CRect(700, 100, 796, 150), CRect(700, 100, 796, 150)},  // just fits
      {CRect(-30, 100, 70, 150), CRect(0, 100, 100, 150)},     // the left edge
      {CRect(500, 560, 600, 610), CRect(500, 527, 600, 577)},  // above the cursor, 3 px
      {CRect(-10, 550, 900, 597), CRect(0, 530, 910, 577)},    // wider than the area
  };
  for (const auto& c : cases) {
    CRect rc = c.rc;
    m_pTip->FitToWorkArea(rc);
    EXPECT_EQ(rc, c.expected) << c.rc.left << "," << c.rc.top;
  }
  // Another monitor's work area, from the cursor's point.
  g_rcWork = CRect(1024, 0, 2048, 768);
  // Lies wholly left of the new area, so its left edge moves to 1024.
  CRect rc(900, 10, 1000, 40);
  m_pTip->FitToWorkArea(rc);
  EXPECT_EQ(rc.left, 1024);
}

// Needs no fixture: GetCursorHeight is static and works on the handle alone.
TEST(XTPToolTipCursorHeight, FromTheCursorsMaskOr21) {
  EXPECT_EQ(CXTPToolTipContextToolTip::GetCursorHeight(nullptr), 21);
  // Not a cursor handle, so nothing can be read from it and the default is returned.
  EXPECT_EQ(CXTPToolTipContextToolTip::GetCursorHeight(reinterpret_cast<HCURSOR>(0x1234)), 21);
  // A monochrome 32 x 32 cursor whose visible pixels end at row 9, hot spot row 2.
  BYTE andMask[128], xorMask[128];
  // An AND bit of 1 with an XOR bit of 0 leaves the screen as it is, so the cursor starts out
  // wholly transparent.
  memset(andMask, 0xFF, sizeof(andMask));
  memset(xorMask, 0, sizeof(xorMask));
  // A row of 32 pixels takes 4 bytes. Clearing the first 2 makes the left 16 pixels black in rows
  // 0 to 9.
  for (int row = 0; row < 10; ++row) memset(andMask + row * 4, 0, 2);
  HCURSOR hCursor = ::CreateCursor(::GetModuleHandleW(nullptr), 1, 2, 32, 32, andMask, xorMask);
  ASSERT_NE(hCursor, nullptr);
  // Ten rows down to the last visible one, less the two above the hot spot: the tip is placed from
  // the hot spot, so only the part below it counts.
  EXPECT_EQ(CXTPToolTipContextToolTip::GetCursorHeight(hCursor), 10 - 2);
  ::DestroyCursor(hCursor);
  // Visible through the XOR half only (inverted pixels) down to row 15.
  memset(andMask, 0xFF, sizeof(andMask));
  // The leftmost pixel of row 15: AND 1 with XOR 1 inverts the screen. The height is then 15 + 1 -
  // 0 = 16.
  xorMask[15 * 4] = 0x80;
  hCursor = ::CreateCursor(::GetModuleHandleW(nullptr), 0, 0, 32, 32, andMask, xorMask);
  ASSERT_NE(hCursor, nullptr);
  EXPECT_EQ(CXTPToolTipContextToolTip::GetCursorHeight(hCursor), 16);
  ::DestroyCursor(hCursor);
  // The arrow's size depends on the system's settings, so only its sign is checked. A shared
  // system cursor is not destroyed.
  EXPECT_GT(CXTPToolTipContextToolTip::GetCursorHeight(::LoadCursorW(nullptr, IDC_ARROW)), 0);
}

TEST_F(ToolTipWindowTest, TitleAndIconsTakeTheirPlacesInTheTip) {
  // Black on white leaves pure red to the icon, which the pixel counts below depend on.
  m_context.m_clrBack = RGB(255, 255, 255);
  m_context.m_clrText = RGB(0, 0, 0);
  AddTool(1, CRect(0, 0, 50, 20), L"Some text\nsecond line");
  CXTPToolTipContextToolTip::TOOLITEM* pTool = m_pTip->GetTool(0);
  const CSize szPlain = m_pTip->CalcToolSize(pTool);
  Send(TTM_SETTITLEW, TTI_INFO, reinterpret_cast<LPARAM>(L"Title"));
  EXPECT_EQ(m_pTip->GetTitle(), CString(L"Title"));
  const CSize szTitle = m_pTip->CalcToolSize(pTool);
  // Lower bounds and not exact sizes, as the extents of the text depend on the font.
  EXPECT_GT(szTitle.cy, szPlain.cy + 20);
  EXPECT_GE(szTitle.cx, szPlain.cx + 25);

  struct {
    int nIcon;
    bool bTitle;
  } cases[] = {{16, true}, {32, true}, {16, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nIcon << (c.bTitle ? " with title" : " alone"));
    // The 0 in wParam also takes away the information icon set above, so the icon drawn is the
    // test's own.
    Send(TTM_SETTITLEW, 0, c.bTitle ? reinterpret_cast<LPARAM>(L"Title") : 0);
    SolidTipIcon icon(c.nIcon, Bgra{0, 0, 255, 255});  // red
    Send(WM_XTP_SETTOOLIMAGE, 0, reinterpret_cast<LPARAM>(&icon.icon));
    const CSize sz = m_pTip->CalcToolSize(pTool);
    DibTarget target(sz.cx, sz.cy);
    CDC* pDC = CDC::FromHandle(target.dc());
    const CRect rc(0, 0, sz.cx, sz.cy);
    m_pTip->DrawBackground(pDC, pTool, rc);
    pDC->SetBkMode(TRANSPARENT);
    // The context's font is selected by the caller around DrawEntry and put back before the target
    // goes.
    CFont* pOld = pDC->SelectObject(m_context.GetFont());
    m_pTip->DrawEntry(pDC, pTool, rc);
    pDC->SelectObject(pOld);
    const int nRed = target.CountColor({0, 0, sz.cx, sz.cy}, RGB(255, 0, 0));
    // Each pixel of the icon is there once, 256 or 1024 in all: it is neither scaled, clipped nor
    // covered by text.
    EXPECT_EQ(nRed, c.nIcon * c.nIcon);
    if (c.nIcon == 16) {
      // At the top left of the content, in the title line or before the text.
      EXPECT_EQ(target.Pixel(3, 3), RGB(255, 0, 0));
      // The icon covers 3 to 18 both ways, so 19 is the first column beside it.
      EXPECT_EQ(target.Pixel(18, 18), RGB(255, 0, 0));
      EXPECT_NE(target.Pixel(19, 3), RGB(255, 0, 0));
    } else {
      // Left of the text below the title: 10 px in from the content's edge.
      EXPECT_NE(target.Pixel(3, 3), RGB(255, 0, 0));
      // The top depends on the height of the title line, so it is searched for in column 13, the
      // icon's first. If no red is found, -1 fails the next assertion.
      int yTop = -1;
      for (int y = 0; y < sz.cy && yTop < 0; ++y)
        if (target.Pixel(13, y) == RGB(255, 0, 0)) yTop = y;
      ASSERT_GT(yTop, 3 + 12);  // below the title line
      EXPECT_NE(target.Pixel(12, yTop), RGB(255, 0, 0));
      // The last column is 13 + 32 - 1 = 44 and the last row yTop + 31.
      EXPECT_EQ(target.Pixel(44, yTop + 31), RGB(255, 0, 0));
      EXPECT_NE(target.Pixel(45, yTop), RGB(255, 0, 0));
      EXPECT_LE(yTop + 32, sz.cy - 3);
      EXPECT_GE(sz.cy, szTitle.cy - szPlain.cy + 32);
      EXPECT_GE(sz.cx, 3 + 10 + 32 + 5 + 15 + 3);
    }
    // No text under the icon's column beside it, text right of it.
    const int nTextLeft = c.nIcon == 32 ? 13 + 32 + 5 : (c.bTitle ? 3 : 3 + 16 + 3);
    // The text starts at 50 beside the large icon, at 3 below a title and at 22 beside a small
    // icon without a title.
    EXPECT_GT(target.CountColor({nTextLeft, 0, sz.cx, sz.cy}, RGB(0, 0, 0), 60), 0);
  }
  Send(WM_XTP_SETTOOLIMAGE, 0, 0);
  EXPECT_EQ(m_pTip->GetIcon(), nullptr);
}

TEST_F(ToolTipWindowTest, TheRoundedStyleCutsTheCornersOff) {
  // The window of SetUp was built for the flat style, so it is replaced after the context changes.
  // Environment, creation and activation are repeated as there, and TearDown deletes the new one.
  delete m_pTip;
  m_context.SetStyle(CXTPToolTipContext::xtpToolTipOffice);
  m_pTip = new CXTPToolTipContextToolTip(&m_context);
  m_pTip->m_env = {TestTick, TestCursorPos, TestCursorHeight, TestWorkArea};
  ASSERT_TRUE(m_pTip->Create(CWnd::FromHandle(m_hHost), m_context.GetToolTipStyle()));
  Send(TTM_ACTIVATE, TRUE, 0);
  AddTool(1, CRect(0, 0, 50, 20), L"Rounded");
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  // GetWindowRgn copies into a region that must already exist. It returns ERROR for a window
  // without one.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetWindowRgn(m_pTip->GetSafeHwnd(), hRgn), ERROR);
  CRect rc;
  m_pTip->GetWindowRect(&rc);
  const int w = rc.Width(), h = rc.Height();
  // Region points count from the window's own top left corner. One pixel is missing at each
  // corner; its neighbours (1, 0) and (0, 1) are still inside.
  EXPECT_FALSE(::PtInRegion(hRgn, 0, 0));
  EXPECT_FALSE(::PtInRegion(hRgn, w - 1, 0));
  EXPECT_FALSE(::PtInRegion(hRgn, 0, h - 1));
  EXPECT_FALSE(::PtInRegion(hRgn, w - 1, h - 1));
  EXPECT_TRUE(::PtInRegion(hRgn, 1, 0));
  EXPECT_TRUE(::PtInRegion(hRgn, 0, 1));
  EXPECT_TRUE(::PtInRegion(hRgn, w - 2, h - 1));
  ::DeleteObject(hRgn);
  Relay(WM_MOUSEMOVE, 200, 150);  // hidden: the region goes
  hRgn = ::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(::GetWindowRgn(m_pTip->GetSafeHwnd(), hRgn), ERROR);
  ::DeleteObject(hRgn);
}

TEST_F(ToolTipWindowTest, TheFirstShownWindowOwnsTheMouseHookUntilItHides) {
  // The hook and its owner are shared by all tip windows of the process, so the test starts by
  // making sure that no earlier one still holds them.
  ASSERT_EQ(CXTPToolTipContextToolTip::GetHookOwner(), nullptr);
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  EXPECT_EQ(CXTPToolTipContextToolTip::GetHookOwner(), m_pTip);
  EXPECT_NE(CXTPToolTipContextToolTip::GetHook(), nullptr);

  // A second window shows without a hook of its own.
  CXTPToolTipContext other;
  other.SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  // Declared after its context, so it is destroyed before it.
  CXTPToolTipContextToolTip second(&other);
  second.m_env = m_pTip->m_env;
  ASSERT_TRUE(second.Create(CWnd::FromHandle(m_hHost), other.GetToolTipStyle()));
  second.SendMessage(TTM_ACTIVATE, TRUE, 0);
  TOOLINFOW ti{};
  ti.cbSize = XTP_TOOLINFO_SIZE;
  ti.hwnd = m_hHost;
  ti.uId = 5;
  ti.rect = CRect(0, 0, 50, 20);
  ti.lpszText = const_cast<LPWSTR>(L"Other");
  second.SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  MSG msg{};
  msg.message = WM_MOUSEMOVE;
  // The first tip's point is used again. No window is named in the message, so the tool is found
  // from the point alone.
  msg.pt = g_ptCursor;
  second.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
  second.SendMessage(WM_TIMER, CXTPToolTipContextToolTip::kTimerWait, 0);
  EXPECT_EQ(second.GetCurrentTool()->uId, 5u);
  // The second tip is shown, but the hook stays with the first. Destroying a window that does not
  // own the hook changes nothing either.
  EXPECT_EQ(CXTPToolTipContextToolTip::GetHookOwner(), m_pTip);
  second.DestroyWindow();
  EXPECT_EQ(CXTPToolTipContextToolTip::GetHookOwner(), m_pTip);

  // The owner's hide gives up both the hook and the ownership.
  Relay(WM_MOUSEMOVE, 200, 150);
  EXPECT_EQ(CXTPToolTipContextToolTip::GetHookOwner(), nullptr);
  EXPECT_EQ(CXTPToolTipContextToolTip::GetHook(), nullptr);
}

TEST_F(ToolTipWindowTest, DestroyingTheWindowForgetsEverything) {
  AddTool(1, CRect(0, 0, 50, 20), L"First");
  Send(TTM_SETTITLEW, 1, reinterpret_cast<LPARAM>(L"Title"));
  Relay(WM_MOUSEMOVE, 10, 10);
  FireTimer(CXTPToolTipContextToolTip::kTimerWait);
  ASSERT_EQ(Shown(), 1u);
  // Destroyed while its tip is shown and it owns the hook. The C++ object lives on and can still
  // be asked; TearDown deletes it.
  m_pTip->DestroyWindow();
  EXPECT_EQ(m_pTip->GetToolCount(), 0);
  EXPECT_EQ(Shown(), kNone);
  EXPECT_TRUE(m_pTip->GetTitle().IsEmpty());
  EXPECT_FALSE(m_pTip->IsTipActive());
  EXPECT_EQ(CXTPToolTipContextToolTip::GetHookOwner(), nullptr);
}

}  // namespace
