// The thread's keyboard and mouse managers through their hook procedures
// (the same code the system calls for real input), hover-leave polling,
// the press loop of a toolbar button and the shared window-event hook.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/XTPWinEventHook.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

namespace {

// A keyboard client that answers a fixed value and counts what it is offered.
class CTestKeyClient : public CXTPHookManagerHookAble {
 public:
  explicit CTestKeyClient(int nAnswer) : m_nAnswer(nAnswer) {}
  int OnHookMessage(HWND, UINT nMessage, WPARAM& wParam, LPARAM&, LRESULT&) override {
    // Key-downs are stored by their key code and other messages as 0, so a list such as {'F',
    // VK_MENU} also tells that both came as WM_KEYDOWN.
    m_keys.push_back(nMessage == WM_KEYDOWN ? static_cast<UINT>(wParam) : 0);
    return m_nAnswer;
  }
  int m_nAnswer;
  std::vector<UINT> m_keys;
};

// Flags as the system packs them into the lParam of a keyboard hook: bit 29 is set while Alt is
// down, bit 30 if the key was down before, bit 31 on release.
constexpr LPARAM kAlt = 0x20000000;
constexpr LPARAM kRepeat = 0x40000000;
// The unsigned literal keeps a 64-bit LPARAM from being filled with sign bits above bit 31.
constexpr LPARAM kUp = static_cast<LPARAM>(0x80000000u);

// Calls the hook procedure directly with a repeat count of 1 in the low word, so a first Alt press
// has lParam 0x20000001. A result of 1 means the key is swallowed, 0 that it goes on.
LRESULT Key(WPARAM vk, LPARAM flags) {
  return CXTPKeyboardManager::KeyboardProc(HC_ACTION, vk, 1 | flags);
}

TEST(KeyboardManagerTest, ClientsNewestFirstDecideWhetherAKeyIsSwallowed) {
  CXTPKeyboardManager* pManager = XTPKeyboardManager();
  CTestKeyClient older(0), silent(0), through(2);
  pManager->HookKeyboard(&older);
  pManager->HookKeyboard(&silent);
  pManager->HookKeyboard(&silent);  // listed once
  EXPECT_EQ(pManager->GetClientCount(), 2);
  EXPECT_TRUE(pManager->IsKeyboardHooked());

  // Nobody answers: swallowed, and the older client was asked after.
  EXPECT_EQ(Key('A', 0), 1);
  EXPECT_EQ(silent.m_keys, std::vector<UINT>{'A'});
  EXPECT_EQ(older.m_keys, std::vector<UINT>{'A'});
  // Key-ups are not offered.
  Key('A', kUp);
  // An offered key-up would have added a 0 to the list and made its size 2.
  EXPECT_EQ(silent.m_keys.size(), 1u);

  // The newest client answers 2: the key goes through, the older one is
  // not asked.
  pManager->HookKeyboard(&through);
  EXPECT_EQ(Key('B', 0), 0);
  EXPECT_EQ(through.m_keys, std::vector<UINT>{'B'});
  EXPECT_EQ(silent.m_keys.size(), 1u);

  // The clients live on this test's stack while the manager belongs to the thread and outlives
  // them, so each one is unhooked before the test returns.
  pManager->UnhookKeyboard(&through);
  pManager->UnhookKeyboard(&silent);
  pManager->UnhookKeyboard(&older);
  EXPECT_FALSE(pManager->IsKeyboardHooked());
  // Without clients nothing is swallowed.
  EXPECT_EQ(Key('C', 0), 0);
}

TEST(KeyboardManagerTest, AltFirstPressClosesTrackedBarsAndRepeatsPass) {
  CCommandBarsTestBed bed;
  CTestKeyClient client(0);
  XTPKeyboardManager()->HookKeyboard(&client);
  bed.pBar->SetTrackingMode(1, FALSE, FALSE);
  ASSERT_EQ(XTPMouseManager()->GetTrackedCount(), 1);

  EXPECT_EQ(Key(VK_MENU, kAlt | kRepeat), 0);  // a repeat goes on
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 1);
  EXPECT_EQ(Key(VK_MENU, kAlt), 1);  // the first press is eaten
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 0);
  // The client was asked about neither Alt press, so the 1 above came from the manager closing the
  // bars, not from the client's silence.
  EXPECT_TRUE(client.m_keys.empty());

  // Alt with another key, or Alt while the mouse is locked, is offered.
  EXPECT_EQ(Key('F', kAlt), 1);
  // While the mouse is locked, Alt loses its closing role and is offered like other keys. The lock
  // is released again at once because later tests share this thread's manager.
  XTPMouseManager()->LockMouseMove();
  EXPECT_EQ(Key(VK_MENU, kAlt), 1);
  XTPMouseManager()->UnlockMouseMove();
  // Both results of 1 above came by way of the client, whose 0 swallows the key.
  EXPECT_EQ(client.m_keys, (std::vector<UINT>{'F', VK_MENU}));
  XTPKeyboardManager()->UnhookKeyboard(&client);
}

// A window-procedure hook gets a pointer to a CWPSTRUCT in its lParam, so the test fills one in
// itself. For WM_ACTIVATEAPP a wParam of TRUE means the application is being activated, FALSE that
// it is losing activation.
TEST(KeyboardManagerTest, DeactivatingTheApplicationClosesTrackedBars) {
  CCommandBarsTestBed bed;
  bed.pBar->SetTrackingMode(1, FALSE, FALSE);
  // CWPSTRUCT: lParam, wParam, message, hwnd.
  CWPSTRUCT activate = {0, TRUE, WM_ACTIVATEAPP, bed.site.GetSafeHwnd()};
  CXTPKeyboardManager::CallWndProc(HC_ACTION, 0, reinterpret_cast<LPARAM>(&activate));
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 1);  // activation leaves them
  CWPSTRUCT deactivate = {0, FALSE, WM_ACTIVATEAPP, bed.site.GetSafeHwnd()};
  CXTPKeyboardManager::CallWndProc(HC_ACTION, 0, reinterpret_cast<LPARAM>(&deactivate));
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 0);
}

// A mouse hook gets the message in wParam and the screen position in the structure behind lParam.
// The other fields stay zero, so the manager has only the point to go by. As with Key, 1 means
// swallowed and 0 passed on.
LRESULT Mouse(UINT nMessage, POINT pt) {
  MOUSEHOOKSTRUCT mhs = {};
  mhs.pt = pt;
  return CXTPMouseManager::MouseProc(HC_ACTION, nMessage, reinterpret_cast<LPARAM>(&mhs));
}

class MouseManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.Add(1, CRect(0, 0, 30, 30));
    bed.pBar->SetTrackingMode(1, FALSE, FALSE);
    ASSERT_EQ(XTPMouseManager()->GetTrackedCount(), 1);
  }
  // The manager keeps its list beyond the life of the bed, so tracking ends before the bar is
  // destroyed. This also runs after tests whose click has already closed the bar.
  void TearDown() override { bed.pBar->SetTrackingMode(0, TRUE, FALSE); }
  CCommandBarsTestBed bed;
};

TEST_F(MouseManagerTest, AClickOutsideTheTrackedBarsClosesThem) {
  // Over the bar: kept.
  Mouse(WM_LBUTTONDOWN, bed.ScreenPoint(10, 10));
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 1);
  // Over the desktop: closed.
  Mouse(WM_LBUTTONDOWN, POINT{5, 5});
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 0);
  EXPECT_EQ(XTPMouseManager()->GetTrackedCount(), 0);
}

TEST_F(MouseManagerTest, AClickInATrustedWindowKeepsTheBarsOpen) {
  CCommandBarsTestSite trusted;
  // The window spans 600 to 700 and 100 to 200, so 650, 150 is its middle. Both clicks hit this
  // same point, and the bar closes only once the window is no longer trusted.
  ASSERT_TRUE(trusted.CreateSite(CRect(600, 100, 700, 200)));
  XTPMouseManager()->AddTrustedWindow(trusted.GetSafeHwnd());
  Mouse(WM_LBUTTONDOWN, POINT{650, 150});
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 1);
  XTPMouseManager()->RemoveTrustedWindow(trusted.GetSafeHwnd());
  Mouse(WM_RBUTTONDOWN, POINT{650, 150});
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 0);
}

// The same release at the same point is sent twice, so the lock alone makes the difference.
TEST_F(MouseManagerTest, AButtonReleaseClosesOnlyWhileTheLockIsFree) {
  XTPMouseManager()->LockMouseMove();
  Mouse(WM_LBUTTONUP, POINT{5, 5});
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 1);
  XTPMouseManager()->UnlockMouseMove();
  Mouse(WM_LBUTTONUP, POINT{5, 5});
  EXPECT_EQ(bed.pBar->GetTrackingMode(), 0);
}

TEST_F(MouseManagerTest, ADuplicateMoveIsSwallowedWhileBarsTrack) {
  // Each move is compared with the last position: 7, 9 is new and passes, 7, 9 again is swallowed,
  // and 8, 9 passes because one coordinate differs.
  const POINT pt = {7, 9};
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, pt), 0);
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, pt), 1);
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, POINT{8, 9}), 0);
  bed.pBar->SetTrackingMode(0, TRUE, FALSE);
  // This move only sets the remembered position, so its result is not looked at. The next one is a
  // true duplicate and still passes, since no bar is tracking.
  Mouse(WM_MOUSEMOVE, pt);
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, pt), 0);
}

TEST_F(MouseManagerTest, TheSwallowFlagEatsOneButtonRelease) {
  // The flag is used up by the first release: the second, identical one passes. Both lie over the
  // bar, so closing it plays no part in the results.
  XTPMouseManager()->m_bSwallowNextButtonUp = TRUE;
  EXPECT_EQ(Mouse(WM_LBUTTONUP, bed.ScreenPoint(10, 10)), 1);
  EXPECT_EQ(Mouse(WM_LBUTTONUP, bed.ScreenPoint(10, 10)), 0);
}

// A toolbar whose own tracking hit test gives a fixed answer.
class CAnsweringBar : public CXTPToolBar {
 public:
  explicit CAnsweringBar(int nAnswer) : m_nAnswer(nAnswer) {}
  // The point is ignored on purpose; the tests vary the point and the answer independently.
  int HitTestTracking(CPoint) const override { return m_nAnswer; }
  int m_nAnswer;
};

TEST(MouseManagerHitTest, TheBarsOwnAnswerTakesOrSkipsItBeforeItsWindow) {
  // 1 takes the bar wherever the point lies, -2 skips it even over its
  // window, 0 leaves it to the window under the point.
  const struct {
    int nAnswer;
    bool bOverBar;
    int nTrackingAfterClick;
  } cases[] = {{1, false, 1}, {1, true, 1}, {-2, true, 0}, {0, true, 1}, {0, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nAnswer << " " << c.bOverBar);
    // Each case starts with a fresh bed and bar, because the click may have closed the bar of the
    // case before.
    CCommandBarsTestBed bed(FALSE, new CAnsweringBar(c.nAnswer));
    bed.Add(1, CRect(0, 0, 30, 30));
    bed.pBar->SetTrackingMode(1, FALSE, FALSE);
    ASSERT_EQ(XTPMouseManager()->GetTrackedCount(), 1);
    const POINT pt = c.bOverBar ? bed.ScreenPoint(10, 10) : POINT{5, 5};
    // The hit test is asked before the click, as a click that misses closes the bar and takes it
    // off the list. A hit and a bar still open afterwards go together, so one expected value
    // serves both checks.
    EXPECT_EQ(XTPMouseManager()->HitTestTrackedBar(pt) != nullptr, c.nTrackingAfterClick == 1);
    Mouse(WM_LBUTTONDOWN, pt);
    EXPECT_EQ(bed.pBar->GetTrackingMode(), c.nTrackingAfterClick);
    bed.pBar->SetTrackingMode(0, TRUE, FALSE);
  }
}


TEST(MouseManagerLockTest, AClickOnALockedBarClosesOnlyTheUnlockedOnes) {
  // The outer bar is locked by a nested tracking loop; the inner one is not.
  const struct {
    UINT nMessage;
    BOOL bInnerClosed;
  } cases[] = {{WM_LBUTTONDOWN, TRUE}, {WM_RBUTTONDOWN, TRUE}, {WM_MOUSEMOVE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nMessage);
    // The inner site is moved to 600, 100 so that it does not cover the point clicked on the outer
    // one.
    CCommandBarsTestBed outer, inner;
    ::SetWindowPos(inner.site.GetSafeHwnd(), nullptr, 600, 100, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    outer.pBar->SetTrackingMode(1, FALSE, FALSE);
    inner.pBar->SetTrackingMode(1, FALSE, FALSE);
    ASSERT_EQ(XTPMouseManager()->GetTrackedCount(), 2);
    outer.pBar->m_nLockRecurse = 1;
    const POINT pt = outer.ScreenPoint(10, 10);
    // The point lies on the locked outer bar. Either button-down closes the inner bar and leaves
    // the outer one tracking, while a plain move closes neither.
    Mouse(c.nMessage, pt);
    EXPECT_EQ(outer.pBar->GetTrackingMode(), 1);
    EXPECT_EQ(inner.pBar->GetTrackingMode(), c.bInnerClosed ? 0 : 1);
    // The outer bar still tracks at this point, which is what lets a duplicate move be swallowed
    // and so makes the remembered position visible.
    if (c.bInnerClosed) {
      // The remembered position became 0, 0: a move there is a duplicate.
      EXPECT_EQ(Mouse(WM_MOUSEMOVE, POINT{0, 0}), 1);
    }
    outer.pBar->m_nLockRecurse = 0;
    inner.pBar->SetTrackingMode(0, TRUE, FALSE);
    outer.pBar->SetTrackingMode(0, TRUE, FALSE);
  }
}
TEST(MouseManagerClickTest, OnlyTheMenuButtonDownsCountAsAClickOutside) {
  // Nothing tracked: every menu button-down is outside, nothing else is.
  ASSERT_EQ(XTPMouseManager()->GetTrackedCount(), 0);
  // The middle button is the uneven one: it counts in the client area but not in the non-client
  // area.
  const struct {
    UINT nMessage;
    BOOL bOutside;
  } cases[] = {{WM_LBUTTONDOWN, TRUE},    {WM_RBUTTONDOWN, TRUE},   {WM_MBUTTONDOWN, TRUE},
               {WM_NCLBUTTONDOWN, TRUE},  {WM_NCRBUTTONDOWN, TRUE}, {WM_NCMBUTTONDOWN, FALSE},
               {WM_LBUTTONUP, FALSE},     {WM_MOUSEMOVE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nMessage);
    EXPECT_EQ(XTPMouseManager()->IsClickOutside(nullptr, c.nMessage), c.bOutside);
  }
}

// WM_MOUSELEAVE arrivals at a window.
class CLeaveWindow : public CCommandBarsTestSite {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The time is kept along with the arrival so that the test can measure how long a leave took.
    if (message == WM_MOUSELEAVE) m_leaves.push_back(::GetTickCount());
    return CCommandBarsTestSite::WindowProc(message, wParam, lParam);
  }

 public:
  std::vector<DWORD> m_leaves;
};

TEST(MouseLeaveTest, OneLeaveAfterTheCursorLeftAndAtOnceWhenTrackingMoves) {
  CLeaveWindow first, second;
  ASSERT_TRUE(first.CreateSite(CRect(100, 100, 200, 200)));
  // The cursor rests at 150, 150, inside the first window and outside this one, so tracking this
  // window must end with a leave at the next poll.
  ASSERT_TRUE(second.CreateSite(CRect(300, 100, 400, 200)));
  CXTPMouseManager* pMouse = XTPMouseManager();
  ::SetCursorPos(150, 150);
  POINT pt;
  ::GetCursorPos(&pt);
  // A session without an interactive desktop may not let the cursor be moved, and the timings
  // below would then mean nothing.
  if (pt.x != 150 || pt.y != 150) GTEST_SKIP() << "the cursor cannot be placed here";

  pMouse->TrackMouseLeave(first.GetSafeHwnd());
  PumpTestMessages(120);
  EXPECT_TRUE(first.m_leaves.empty());  // the cursor is inside
  pMouse->TrackMouseLeave(second.GetSafeHwnd());
  // No messages were pumped since the switch, so the leave can only have been delivered directly
  // and not by the polling.
  EXPECT_EQ(first.m_leaves.size(), 1u);  // sent at once
  EXPECT_EQ(pMouse->GetHoverWindow(), second.GetSafeHwnd());

  const DWORD dwLeft = ::GetTickCount();
  PumpTestMessages(200);
  ASSERT_EQ(second.m_leaves.size(), 1u);
  EXPECT_LE(second.m_leaves[0] - dwLeft, 150u);  // one polling tick, with slack
  EXPECT_EQ(pMouse->GetHoverWindow(), nullptr);
  // Once tracking has moved on, later polls send the first window no second leave.
  EXPECT_EQ(first.m_leaves.size(), 1u);
}

// The press loop, driven by messages posted from a thread timer.
struct PressScript {
  // Sending WM_LBUTTONDOWN does not return until the press loop ends, so the test cannot post the
  // following input itself. A timer callback, run by the messages the loop dispatches, plays these
  // times instead.
  HWND hWnd;
  POINT ptOff;
  DWORD dwOffAt;  // ms after start; 0: never
  DWORD dwUpAt;
  DWORD dwStart;
  BOOL bOffSent = FALSE;
};
// A timer callback takes no argument of the test's own, so the running script is reached through
// this pointer. It is null between scripts, and a tick then does nothing.
PressScript* g_pressScript = nullptr;

void CALLBACK PressTick(HWND, UINT, UINT_PTR, DWORD) {
  PressScript* s = g_pressScript;
  if (!s) return;
  // Unsigned subtraction keeps the elapsed time right even if the tick count wraps around to 0 in
  // between.
  const DWORD dwNow = ::GetTickCount() - s->dwStart;
  // The flag lets the move be posted once only, at the first tick at or after dwOffAt.
  if (s->dwOffAt && !s->bOffSent && dwNow >= s->dwOffAt) {
    s->bOffSent = TRUE;
    ::PostMessageW(s->hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(s->ptOff.x, s->ptOff.y));
  }
  // The release uses ptOff as well, so that point decides whether the button goes up over the
  // control or beside it.
  if (dwNow >= s->dwUpAt) ::PostMessageW(s->hWnd, WM_LBUTTONUP, 0, MAKELPARAM(s->ptOff.x, s->ptOff.y));
}

TEST(PressTrackingTest, ARepeatingButtonExecutesWhileHeldOverItOnly) {
  CCommandBarsTestBed bed;
  CXTPControl* pButton = bed.Add(1001, CRect(0, 0, 30, 30));
  pButton->m_nExecuteOnPressInterval = 250;
  std::vector<DWORD> executions;
  // The pointer moves to x 200, well off the 30 pixel wide button, after 700 ms and the button
  // goes up after 1000 ms. That leaves 300 ms, more than one interval, in which a wrong repeat
  // would show.
  PressScript script = {bed.pBar->GetSafeHwnd(), POINT{200, 10}, 700, 1000, ::GetTickCount()};
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message == WM_COMMAND) executions.push_back(::GetTickCount() - script.dwStart);
  };
  g_pressScript = &script;
  // With a null window the system picks the timer's id, and KillTimer needs the returned value.
  UINT_PTR nTimer = ::SetTimer(nullptr, 0, 20, PressTick);
  ::SendMessageW(bed.pBar->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  ::KillTimer(nullptr, nTimer);
  g_pressScript = nullptr;

  ASSERT_GE(executions.size(), 2u);
  EXPECT_LT(executions[0], 100u);  // at once on the press
  // The move is posted at the first 20 ms tick after 700 ms, so 760 leaves room for about two late
  // ticks.
  for (DWORD t : executions) EXPECT_LT(t, 760u) << "executed after the pointer left";
  EXPECT_EQ(pButton->GetPressed(), 0);
  EXPECT_EQ(::GetCapture(), nullptr);
  const size_t nCount = executions.size();
  // Pumping for longer than the 250 ms interval shows that no repeat timer outlived the press.
  PumpTestMessages(300);
  EXPECT_EQ(executions.size(), nCount);
}

TEST(PressTrackingTest, APlainButtonExecutesOnReleaseOverIt) {
  CCommandBarsTestBed bed;
  bed.Add(1002, CRect(0, 0, 30, 30));
  struct Case {
    POINT release;
    int commands;
  } cases[] = {{POINT{10, 10}, 1}, {POINT{200, 10}, 0}};
  for (const Case& c : cases) {
    bed.site.Clear();
    // The pointer goes to the release point after 50 ms and the button goes up there after 100 ms.
    // At 10, 10 it is still over the button and one command is sent; at 200, 10 it is off it and
    // none is.
    PressScript script = {bed.pBar->GetSafeHwnd(), c.release, 50, 100, ::GetTickCount()};
    g_pressScript = &script;
    UINT_PTR nTimer = ::SetTimer(nullptr, 0, 20, PressTick);
    ::SendMessageW(bed.pBar->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ::KillTimer(nullptr, nTimer);
    g_pressScript = nullptr;
    EXPECT_EQ(bed.site.Count(WM_COMMAND), c.commands);
    EXPECT_EQ(bed.pBar->m_nClickedControl, 0);
  }
}

TEST(PressTrackingTest, APopupBarButtonExecutesOnReleaseOnly) {
  CCommandBarsTestBed bed;
  // On a popup type bar the press returns at once without capturing the mouse, so no timer script
  // is needed and the release is sent as a message of its own.
  bed.pBar->m_barType = xtpBarTypePopup;
  bed.Add(1003, CRect(0, 0, 30, 30));
  ::SendMessageW(bed.pBar->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 0);
  EXPECT_EQ(::GetCapture(), nullptr);
  ::SendMessageW(bed.pBar->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 1);
}

// A system's event-hook functions, recorded.
int g_nSetCalls = 0;
// Both counters are shared by the tests below, which set them to 0 before use.
int g_nUnhookCalls = 0;
// Checks what the hook asks the system for: reorder events only, from this process only, delivered
// out of context. The returned value is never used as a real handle; it only has to be non-null
// and come back unchanged in FakeUnhookWinEvent.
HWINEVENTHOOK WINAPI FakeSetWinEventHook(DWORD eventMin, DWORD eventMax, HMODULE, WINEVENTPROC,
                                         DWORD idProcess, DWORD, DWORD dwFlags) {
  ++g_nSetCalls;
  EXPECT_EQ(eventMin, static_cast<DWORD>(EVENT_OBJECT_REORDER));
  EXPECT_EQ(eventMax, static_cast<DWORD>(EVENT_OBJECT_REORDER));
  EXPECT_EQ(idProcess, ::GetCurrentProcessId());
  EXPECT_EQ(dwFlags, static_cast<DWORD>(WINEVENT_OUTOFCONTEXT));
  return reinterpret_cast<HWINEVENTHOOK>(0x1234);
}
BOOL WINAPI FakeUnhookWinEvent(HWINEVENTHOOK hHook) {
  ++g_nUnhookCalls;
  EXPECT_EQ(hHook, reinterpret_cast<HWINEVENTHOOK>(0x1234));
  return TRUE;
}
void CALLBACK IgnoreWinEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

TEST(WinEventHookTest, OneHookServesAllReferences) {
  CXTPWinEventHook hook;
  // The functions are replaced before the first AddRef, because that call already installs the
  // hook.
  hook.SetFunctions(FakeSetWinEventHook, FakeUnhookWinEvent);
  g_nSetCalls = g_nUnhookCalls = 0;
  hook.AddRef(IgnoreWinEvent);
  hook.AddRef(IgnoreWinEvent);
  EXPECT_EQ(g_nSetCalls, 1);
  EXPECT_EQ(hook.GetRefCount(), 2);
  hook.Release();
  EXPECT_EQ(g_nUnhookCalls, 0);
  // The hook is removed with the last reference only: the count goes from 2 to 1 without a call
  // and from 1 to 0 with one.
  hook.Release();
  EXPECT_EQ(g_nUnhookCalls, 1);
  EXPECT_EQ(hook.GetHook(), nullptr);
  hook.Release();  // one release too many changes nothing
  EXPECT_EQ(hook.GetRefCount(), 0);
}

TEST(WinEventHookTest, MissingFunctionsOnlyCount) {
  struct Case {
    CXTPWinEventHook::PFNSETWINEVENTHOOK pfnSet;
    CXTPWinEventHook::PFNUNHOOKWINEVENT pfnUnhook;
  } cases[] = {{nullptr, nullptr}, {nullptr, FakeUnhookWinEvent}, {FakeSetWinEventHook, nullptr}};
  for (const Case& c : cases) {
    CXTPWinEventHook hook;
    hook.SetFunctions(c.pfnSet, c.pfnUnhook);
    g_nSetCalls = g_nUnhookCalls = 0;
    hook.AddRef(IgnoreWinEvent);
    EXPECT_EQ(hook.GetRefCount(), 1);
    // References are counted whether or not a hook could be set. Only the third case, which has a
    // set function, ends up with a handle.
    EXPECT_EQ(hook.GetHook() != nullptr, c.pfnSet != nullptr);
    hook.Release();
    EXPECT_EQ(hook.GetRefCount(), 0);
    // The second case has an unhook function but no hook to pass to it; the third has a hook but
    // no function to remove it with.
    EXPECT_EQ(g_nUnhookCalls, 0);
  }
  // The process-wide one found the system's functions.
  CXTPWinEventHook system;
  system.AddRef(IgnoreWinEvent);
  EXPECT_NE(system.GetHook(), nullptr);
  system.Release();
}

// Carries the answers out of the second thread. The test only compares the two pointers and never
// follows them, as that thread has ended by then.
struct ThreadManagersResult {
  CXTPMouseManager* pMouse;
  CXTPKeyboardManager* pKeys;
  BOOL bHooked;
};

DWORD WINAPI AskManagersOnThread(LPVOID p) {
  auto* r = static_cast<ThreadManagersResult*>(p);
  r->pMouse = XTPMouseManager();
  r->pKeys = XTPKeyboardManager();
  // The hook is asked for here, on the thread that owns the manager, and only the yes or no is
  // handed back.
  r->bHooked = r->pMouse->GetMouseHook() != nullptr;
  return 0;
}

TEST(ThreadManagersTest, EachThreadHasItsOwnManagers) {
  CXTPMouseManager* pMine = XTPMouseManager();
  CXTPKeyboardManager* pMineKeys = XTPKeyboardManager();
  EXPECT_EQ(XTPMouseManager(), pMine);
  EXPECT_NE(pMine->GetMouseHook(), nullptr);
  // The result lives on this stack and is written by the other thread, so the test waits for that
  // thread before reading it.
  ThreadManagersResult result = {};
  HANDLE hThread = ::CreateThread(nullptr, 0, AskManagersOnThread, &result, 0, nullptr);
  ::WaitForSingleObject(hThread, 5000);
  ::CloseHandle(hThread);
  EXPECT_NE(result.pMouse, pMine);
  EXPECT_NE(result.pKeys, pMineKeys);
  EXPECT_TRUE(result.bHooked);
}

TEST(ThreadManagersTest, FreeingTheSlotsAtUnloadDestroysTheManagersAndTheirHooks) {
  // This client is not unhooked by the test: freeing the keyboard slot drops the client list with
  // its manager, which the final count of 0 confirms.
  CTestKeyClient client(0);
  XTPKeyboardManager()->HookKeyboard(&client);
  HHOOK hMouseHook = XTPMouseManager()->GetMouseHook();
  ASSERT_NE(hMouseHook, nullptr);
  XTPFreeMouseManagerSlot();
  // The IfAny form is needed for this check, since XTPMouseManager() would create a new manager
  // and never return null.
  EXPECT_EQ(XTPMouseManagerIfAny(), nullptr);
  // The system refuses to remove a hook that no longer exists, so a failure here shows that
  // freeing the slot removed it.
  EXPECT_FALSE(::UnhookWindowsHookEx(hMouseHook));  // already removed
  XTPFreeKeyboardManagerSlot();
  EXPECT_EQ(XTPKeyboardManagerIfAny(), nullptr);
  EXPECT_EQ(Key('A', 0), 0);  // no manager, nothing swallowed
  // A later use starts afresh.
  EXPECT_NE(XTPMouseManager()->GetMouseHook(), nullptr);
  EXPECT_EQ(XTPKeyboardManager()->GetClientCount(), 0);
}

}  // namespace
