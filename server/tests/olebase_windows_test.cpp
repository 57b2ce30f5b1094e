// CZELOleBase and the host's windows: host and form discovery, the maps, the
// shared hooks across controls and threads, accelerators, the private
// messages, the deferred report of the keyboard hook, borders and the
// background painted under the control.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "server/tests/OleBaseTesting.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/formsite/ZELParentWnd.h"
#include "core/graphics/ZELTheme.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/ScreenRead.h"

using namespace zel::testing;
using zel::OleBaseHook;

namespace {

CString ClassOf(HWND h) {
  WCHAR sz[64] = {};
  ::GetClassNameW(h, sz, 64);
  return sz;
}

std::vector<UINT> g_seen;
LRESULT CALLBACK WatchClipboardMessages(int n, WPARAM w, LPARAM l) {
  const auto* cwp = reinterpret_cast<const CWPSTRUCT*>(l);
  CZELOleBase* pc = nullptr;
  if (n == HC_ACTION && cwp->message >= WM_CUT && cwp->message <= WM_UNDO &&
      g_mapWindowToControl.Lookup(cwp->hwnd, pc))
    g_seen.push_back(cwp->message);
  return ::CallNextHookEx(nullptr, n, w, l);
}

// A form hook whose own erasing differs from the form's.
class CRedErasingParentWnd : public CZELParentWnd {
 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    pDC->FillSolidRect(0, 0, 1000, 1000, RGB(255, 0, 0));
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRedErasingParentWnd, CZELParentWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

bool g_bRefuse = false;
LRESULT CALLBACK RefusingEditorProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == 0x4C9) return g_bRefuse ? 1 : 0;
  return ::DefWindowProcW(h, m, w, l);
}

std::vector<UINT> g_seenButtons;
LRESULT CALLBACK WatchButtonMessages(int n, WPARAM w, LPARAM l) {
  const auto* cwp = reinterpret_cast<const CWPSTRUCT*>(l);
  CZELOleBase* pc = nullptr;
  if (n == HC_ACTION && cwp->message >= WM_LBUTTONDOWN && cwp->message <= WM_MBUTTONDBLCLK &&
      g_mapWindowToControl.Lookup(cwp->hwnd, pc))
    g_seenButtons.push_back(cwp->message);
  return ::CallNextHookEx(nullptr, n, w, l);
}

// Left of x = 100 green, right of it blue (form coordinates).
LRESULT CALLBACK SplitFormProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_ERASEBKGND) {
    HDC dc = reinterpret_cast<HDC>(w);
    RECT left = {0, 0, 100, 400}, right = {100, 0, 600, 400};
    HBRUSH g = ::CreateSolidBrush(RGB(0, 200, 0)), b = ::CreateSolidBrush(RGB(0, 0, 200));
    ::FillRect(dc, &left, g);
    ::FillRect(dc, &right, b);
    ::DeleteObject(g);
    ::DeleteObject(b);
    return 1;
  }
  return ::DefWindowProcW(h, m, w, l);
}

CWnd* s_pAsking = nullptr;
int s_nPaints = 0;
WNDPROC s_pfnOld = nullptr;
LRESULT CALLBACK TabStandInProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == 0x467) {
    s_pAsking = reinterpret_cast<CWnd*>(w);
    *reinterpret_cast<RECT*>(l) = {0, 10, 60, 40};
    return 0;
  }
  if (m == 0x46E) {
    ++s_nPaints;
    auto* pDC = reinterpret_cast<CDC*>(w);
    pDC->FillSolidRect(reinterpret_cast<RECT*>(l), RGB(255, 0, 255));
    return 0;
  }
  return ::CallWindowProcW(s_pfnOld, h, m, w, l);
}

LRESULT CALLBACK IdentityFormProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == ZEL_WM_PARENTWND_IDENTITY) return ZEL_PARENTWND_IDENTITY;
  return PlainProc(h, m, w, l);
}

class OleBaseWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::SetReportSink(&RecordReport);
    Reports().clear();
    g_nEngineMajor = 9;
    g_nEngineMinor = 0;
  }
  void TearDown() override {
    for (auto* p : m_controls) DropControl(p);
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
      if (::IsWindow(*it)) ::DestroyWindow(*it);
    zel::SetReportSink(nullptr);
  }
  HWND Window(const wchar_t* cls, HWND hParent, int x = 0, int y = 0, int cx = 300, int cy = 200,
              COLORREF clr = RGB(255, 255, 255), DWORD dwExtra = 0) {
    HWND h = MakeWindow(cls, hParent, x, y, cx, cy, clr, dwExtra);
    m_windows.push_back(h);
    return h;
  }
  COleBaseTestCtrl* Control(HWND hParent, RECT rc = {10, 10, 110, 60}, int nId = 0,
                            int nBorder = 0) {
    COleBaseTestCtrl* p = MakeControl(hParent, rc, nId, nBorder);
    if (p != nullptr) m_controls.push_back(p);
    return p;
  }
  void Drop(COleBaseTestCtrl* p) {
    std::erase(m_controls, p);
    DropControl(p);
  }
  // A control with the XP border on a form room for sizes up to 1080 x 780,
  // its frame painted once and the fade, if any, over.
  COleBaseTestCtrl* XPFramedControl() {
    HWND hForm = Window(L"RTI_PrCl", nullptr, 0, 0, 1100, 800, RGB(255, 255, 255));
    COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm, 10, 10, 1080, 780), {0, 0, 100, 60});
    if (p == nullptr) return nullptr;
    p->SetBorderType(kBorderXP);
    ::RedrawWindow(p->GetSafeHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    zel::testing::PumpUntil([&] { return !p->m_animBuffer.IsRunning(); }, 2000);
    return p->m_animBuffer.IsRunning() ? nullptr : p;
  }
  std::vector<HWND> m_windows;
  std::vector<COleBaseTestCtrl*> m_controls;
};

// --- Host and form discovery ---

TEST_F(OleBaseWindows, HostAndFormAreFoundForEachWindowClass) {
  struct Case {
    const wchar_t* chain[4];  // from the top-level window down; the control goes in the last
    int nHost;                // index in the chain
    int nForm;
    bool bDesign;
  } cases[] = {
      {{L"RTI_PrCl", L"RTIOLECONTROL"}, 1, 0, false},
      {{L"WINDOW", L"AtlAxWin"}, 1, 0, true},
      {{L"RTI_PrCl", L"AtlAxWin100"}, 1, 0, false},
      {{L"TestFrame", L"RTI_PrCl", L"Panel", L"RTIOLECONTROL"}, 3, 1, false},
      {{L"TestFrame", L"WINDOW", L"AtlAxWinX"}, 2, 1, true},
      // Nothing of the host's: the top-level ancestor is host and form.
      {{L"TestFrame", L"Panel", L"Panel2"}, 0, 0, false},
      // The container sits right in a plain top-level window.
      {{L"TestFrame", L"RTIOLECONTROL"}, 1, 0, false},
      // The container's name must begin the class name.
      {{L"TestFrame", L"XAtlAxWin"}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<LPCWSTR>(CString(c.chain[0])) << "/"
                                      << static_cast<LPCWSTR>(CString(c.chain[1])));
    std::vector<HWND> chain;
    HWND hParent = nullptr;
    for (const wchar_t* cls : c.chain) {
      if (cls == nullptr) break;
      hParent = Window(cls, hParent, 0, 0, 400, 300);
      chain.push_back(hParent);
    }
    COleBaseTestCtrl* p = Control(chain.back());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_hWndHost, chain[c.nHost]) << static_cast<LPCWSTR>(ClassOf(p->m_hWndHost));
    EXPECT_EQ(p->m_hWndForm, chain[c.nForm]) << static_cast<LPCWSTR>(ClassOf(p->m_hWndForm));
    EXPECT_EQ(p->m_bDesignForm != 0, c.bDesign);
    // The private messages answer the same windows.
    EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(p->GetSafeHwnd(), 0x468, 0, 0)), p->m_hWndHost);
    EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(p->GetSafeHwnd(), 0x469, 0, 0)), p->m_hWndForm);
    // The maps know the control from its host and its own window.
    CZELOleBase* pFound = nullptr;
    EXPECT_TRUE(g_mapHostToControl.Lookup(p->m_hWndHost, pFound));
    EXPECT_EQ(pFound, p);
    EXPECT_TRUE(g_mapWindowToControl.Lookup(p->GetSafeHwnd(), pFound));
    EXPECT_EQ(pFound, p);
    EXPECT_TRUE(::GetWindowLongW(p->m_hWndForm, GWL_STYLE) & WS_CLIPCHILDREN);
    const HWND hWnd = p->GetSafeHwnd();
    const HWND hHost = p->m_hWndHost;
    Drop(p);
    EXPECT_FALSE(g_mapHostToControl.Lookup(hHost, pFound));
    EXPECT_FALSE(g_mapWindowToControl.Lookup(hWnd, pFound));
  }
}

// The balloon's tooltip window comes with the control's window, hidden and
// owned through the control, and goes with it.
TEST_F(OleBaseWindows, TheBalloonWindowIsMadeWithTheControl) {
  HWND hForm = Window(L"RTI_PrCl", nullptr, 0, 0, 400, 300);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm, 0, 0, 400, 300));
  ASSERT_NE(p, nullptr);
  const HWND hBalloon = p->GetCallOutCtrl().GetSafeHwnd();
  ASSERT_NE(hBalloon, nullptr);
  EXPECT_EQ(ClassOf(hBalloon), CString(TOOLTIPS_CLASSW));
  EXPECT_FALSE(::IsWindowVisible(hBalloon));
  Drop(p);
  EXPECT_FALSE(::IsWindow(hBalloon));
}

TEST_F(OleBaseWindows, FindFormWindowStopsAtTheRunFormOnly) {
  HWND hFrame = Window(L"TestFrame", nullptr);
  HWND hDesign = Window(L"WINDOW", hFrame);
  HWND hPanel = Window(L"Panel", hDesign);
  EXPECT_EQ(FindFormWindow(hPanel), hFrame);  // "WINDOW" is not a stop here
  EXPECT_EQ(FindFormWindow(hFrame), hFrame);
  HWND hForm = Window(L"RTI_PrCl", hFrame);
  HWND hInner = Window(L"Panel", hForm);
  EXPECT_EQ(FindFormWindow(hInner), hForm);
  // The window itself is not tested for the class.
  EXPECT_EQ(FindFormWindow(hForm), hFrame);
}

TEST_F(OleBaseWindows, TheHostGetsClipChildrenFromEngineSevenOne) {
  struct Case {
    int nMajor, nMinor;
    bool bClip;
  } cases[] = {{7, 0, false}, {7, 1, true}, {8, 0, true}, {10, 0, true}, {6, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nMajor * 10 + c.nMinor);
    g_nEngineMajor = c.nMajor;
    g_nEngineMinor = c.nMinor;
    HWND hForm = Window(L"RTI_PrCl", nullptr);
    HWND hHost = Window(L"RTIOLECONTROL", hForm);
    ::SetWindowLongW(hHost, GWL_STYLE, ::GetWindowLongW(hHost, GWL_STYLE) & ~WS_CLIPCHILDREN);
    COleBaseTestCtrl* p = Control(hHost);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((::GetWindowLongW(hHost, GWL_STYLE) & WS_CLIPCHILDREN) != 0, c.bClip);
    Drop(p);
  }
}

// --- The shared hooks ---

TEST_F(OleBaseWindows, HooksAreCountedAcrossControlsAndThreads) {
  const OleBaseHook kinds[] = {OleBaseHook::Keyboard, OleBaseHook::CallWndProc, OleBaseHook::Mouse};
  for (OleBaseHook k : kinds) ASSERT_EQ(zel::GetOleBaseHookCount(k), 0);
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  HWND hHost1 = Window(L"RTIOLECONTROL", hForm, 0, 0, 100, 100);
  HWND hHost2 = Window(L"RTIOLECONTROL", hForm, 100, 0, 100, 100);
  COleBaseTestCtrl* p1 = Control(hHost1);
  for (OleBaseHook k : kinds) {
    EXPECT_EQ(zel::GetOleBaseHookCount(k), 1);
    EXPECT_NE(zel::GetOleBaseHookHandle(k), nullptr);
  }
  HHOOK hKeyboard = zel::GetOleBaseHookHandle(OleBaseHook::Keyboard);
  COleBaseTestCtrl* p2 = Control(hHost2);
  for (OleBaseHook k : kinds) EXPECT_EQ(zel::GetOleBaseHookCount(k), 2);
  EXPECT_EQ(zel::GetOleBaseHookHandle(OleBaseHook::Keyboard), hKeyboard);  // one hook only

  // A control of another thread only counts.
  HANDLE hMade = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE hDrop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread other([&] {
    HWND hOtherForm = MakeWindow(L"RTI_PrCl", nullptr, 0, 0, 100, 100);
    HWND hOtherHost = MakeWindow(L"RTIOLECONTROL", hOtherForm, 0, 0, 100, 100);
    COleBaseTestCtrl* p = MakeControl(hOtherHost, {0, 0, 50, 50});
    ::SetEvent(hMade);
    ::WaitForSingleObject(hDrop, 10000);
    DropControl(p);
    ::DestroyWindow(hOtherForm);
  });
  ::WaitForSingleObject(hMade, 10000);
  for (OleBaseHook k : kinds) EXPECT_EQ(zel::GetOleBaseHookCount(k), 3);
  EXPECT_EQ(zel::GetOleBaseHookHandle(OleBaseHook::Keyboard), hKeyboard);

  // The call-window hook is live: WM_ENABLE sent to a host reaches its control.
  ::SendMessageW(hHost2, WM_ENABLE, TRUE, 0);
  EXPECT_EQ(p2->m_nEnabledChanges, 1);
  EXPECT_EQ(p1->m_nEnabledChanges, 0);

  Drop(p1);
  for (OleBaseHook k : kinds) EXPECT_EQ(zel::GetOleBaseHookCount(k), 2);
  EXPECT_EQ(zel::GetOleBaseHookHandle(OleBaseHook::Keyboard), hKeyboard);
  ::SetEvent(hDrop);
  other.join();
  for (OleBaseHook k : kinds) EXPECT_EQ(zel::GetOleBaseHookCount(k), 1);
  Drop(p2);
  for (OleBaseHook k : kinds) {
    EXPECT_EQ(zel::GetOleBaseHookCount(k), 0);
    EXPECT_EQ(zel::GetOleBaseHookHandle(k), nullptr);
  }
  // Removed: the host's WM_ENABLE reaches nobody now (and nothing crashes).
  ::SendMessageW(hHost2, WM_ENABLE, TRUE, 0);
  ::CloseHandle(hMade);
  ::CloseHandle(hDrop);
}

TEST_F(OleBaseWindows, CutCopyPasteAtTheHostGoToTheControl) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  HWND hHost = Window(L"RTIOLECONTROL", hForm);
  COleBaseTestCtrl* p = Control(hHost);
  ASSERT_NE(p, nullptr);
  // The control's window is a plain control window: watch what reaches it.
  g_seen.clear();
  HHOOK hWatch =
      ::SetWindowsHookExW(WH_CALLWNDPROC, &WatchClipboardMessages, nullptr, ::GetCurrentThreadId());
  ::SendMessageW(hHost, WM_COPY, 0, 0);
  ::SendMessageW(hHost, WM_PASTE, 0, 0);
  ::SendMessageW(hForm, WM_CUT, 0, 0);  // not a host: nothing
  ::UnhookWindowsHookEx(hWatch);
  EXPECT_EQ(g_seen, (std::vector<UINT>{WM_COPY, WM_PASTE}));
}

// --- Accelerators ---

TEST_F(OleBaseWindows, AnAcceleratorTakenOverIsNotRemovedByItsFormerOwner) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p1 = Control(Window(L"RTIOLECONTROL", hForm, 0, 0, 100, 100));
  COleBaseTestCtrl* p2 = Control(Window(L"RTIOLECONTROL", hForm, 100, 0, 100, 100));
  POSITION pos1 = CZELOleBase::AddAccelerator('O', FALSE, FALSE, TRUE, 0, 2001, p1);
  POSITION pos2 = CZELOleBase::AddAccelerator('O', FALSE, FALSE, TRUE, 7, 2002, p2);
  ASSERT_EQ(g_listAccelerators.size(), 1u);
  EXPECT_EQ(g_listAccelerators.front()->pOwner, p2);
  EXPECT_EQ(g_listAccelerators.front()->nCommand, 2002u);
  EXPECT_EQ(g_listAccelerators.front()->bExtra, 7);
  // The same owner again keeps its position.
  EXPECT_EQ(CZELOleBase::AddAccelerator('O', FALSE, FALSE, TRUE, 7, 2003, p2), pos2);

  CZELOleBase::RemoveAccelerator(pos1);
  EXPECT_EQ(pos1, nullptr);
  ASSERT_EQ(g_listAccelerators.size(), 1u);  // p2's entry stays
  EXPECT_EQ(g_listAccelerators.front()->pOwner, p2);

  POSITION stale = pos2;
  CZELOleBase::RemoveAccelerator(pos2);
  EXPECT_TRUE(g_listAccelerators.empty());
  // A new entry (possibly at the freed address) is not hit by the stale position.
  POSITION pos3 = CZELOleBase::AddAccelerator('P', TRUE, FALSE, FALSE, 0, 5, p1);
  CZELOleBase::RemoveAccelerator(stale);
  ASSERT_EQ(g_listAccelerators.size(), 1u);
  CZELOleBase::RemoveAccelerator(pos3);
  EXPECT_TRUE(g_listAccelerators.empty());
}

TEST_F(OleBaseWindows, DestroyingAControlRemovesOnlyItsAccelerators) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p1 = Control(Window(L"RTIOLECONTROL", hForm, 0, 0, 100, 100));
  COleBaseTestCtrl* p2 = Control(Window(L"RTIOLECONTROL", hForm, 100, 0, 100, 100));
  CZELOleBase::AddAccelerator(VK_TAB, FALSE, TRUE, FALSE, 0, 18000, p1);
  CZELOleBase::AddAccelerator(VK_TAB, TRUE, TRUE, FALSE, 0, 18001, p1);
  POSITION pos = CZELOleBase::AddAccelerator('B', FALSE, FALSE, TRUE, 0, 2001, p2);
  EXPECT_EQ(g_listAccelerators.size(), 3u);
  Drop(p1);
  ASSERT_EQ(g_listAccelerators.size(), 1u);
  EXPECT_EQ(g_listAccelerators.front()->nCommand, 2001u);
  CZELOleBase::RemoveAccelerator(pos);
}

// --- Keys through the hook's handling and the private messages ---

TEST_F(OleBaseWindows, HookKeysReachTheFocusedControlAndItsAccelerators) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  HWND hHost = Window(L"RTIOLECONTROL", hForm);
  COleBaseTestCtrl* p = Control(hHost);
  ASSERT_NE(p, nullptr);
  ::SetForegroundWindow(hForm);
  ::SetFocus(p->GetSafeHwnd());
  if (::GetFocus() != p->GetSafeHwnd())
    GTEST_SKIP() << "the control window cannot take the focus here";

  const LPARAM kAltDown = (1 << 29) | 0x00380001;
  EXPECT_FALSE(COleBaseTestCtrl::HandleHookKey('Q', kAltDown));
  ASSERT_EQ(p->m_keys.size(), 1u);
  EXPECT_TRUE(p->m_keys[0].bDown);
  EXPECT_TRUE(p->m_keys[0].bAlt);
  EXPECT_FALSE(p->m_keys[0].bRepeat);

  // Not handled by the control: the accelerator's owner decides while its form is in front.
  HWND hOtherForm = Window(L"RTI_PrCl", nullptr, 400, 0);
  COleBaseTestCtrl* pOwner = Control(Window(L"RTIOLECONTROL", hOtherForm));
  ASSERT_NE(pOwner, nullptr);
  POSITION pos = CZELOleBase::AddAccelerator('Q', FALSE, FALSE, TRUE, 0, 42, pOwner);
  ::SetForegroundWindow(hForm);
  ::SetFocus(p->GetSafeHwnd());
  ASSERT_EQ(::GetForegroundWindow(), hForm);
  EXPECT_FALSE(COleBaseTestCtrl::HandleHookKey('Q', kAltDown));  // the owner's form is not in front
  EXPECT_TRUE(pOwner->m_commands.empty());
  ::SetForegroundWindow(hOtherForm);
  if (::GetForegroundWindow() != hOtherForm) GTEST_SKIP() << "the foreground cannot change here";
  ::SetFocus(pOwner->GetSafeHwnd());
  EXPECT_TRUE(COleBaseTestCtrl::HandleHookKey('Q', kAltDown));
  EXPECT_EQ(pOwner->m_commands, (std::vector<UINT>{42u}));
  EXPECT_FALSE(COleBaseTestCtrl::HandleHookKey('Q', 0x00380001));  // without Alt: no entry
  // Handled by the control: never reaches the accelerators.
  pOwner->m_bHandleKeys = TRUE;
  EXPECT_TRUE(COleBaseTestCtrl::HandleHookKey('Q', kAltDown));
  EXPECT_EQ(pOwner->m_commands.size(), 1u);
  EXPECT_TRUE(COleBaseTestCtrl::HandleHookKey(
      'Q', static_cast<LPARAM>(kAltDown | (1 << 30) | (1u << 31))));  // up
  EXPECT_FALSE(pOwner->m_keys.back().bDown);
  CZELOleBase::RemoveAccelerator(pos);
}

TEST_F(OleBaseWindows, AnExceptionInTheKeyboardHookIsReportedAfterTheHookReturns) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm));
  ASSERT_NE(p, nullptr);
  ::SetForegroundWindow(hForm);
  ::SetFocus(p->GetSafeHwnd());
  if (::GetFocus() != p->GetSafeHwnd())
    GTEST_SKIP() << "the control window cannot take the focus here";
  p->m_bThrowOnKey = true;
  EXPECT_FALSE(COleBaseTestCtrl::HandleHookKey('A', 0x001E0001));
  EXPECT_TRUE(Reports().empty()) << "reported inside the hook";
  zel::testing::PumpUntil([] { return !Reports().empty(); }, 2000);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].Find(L"Exception in ZELOleBase::KeyboardHook:\r\n\r\n"), 0)
      << static_cast<LPCWSTR>(Reports()[0]);
  EXPECT_GT(Reports()[0].GetLength(), 40);  // the exception's own message follows
}

TEST_F(OleBaseWindows, PrivateMessagesReachTheControlsOperations) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm), {0, 0, 50, 50}, 17);
  ASSERT_NE(p, nullptr);
  HWND h = p->GetSafeHwnd();
  EXPECT_EQ(::SendMessageW(h, 0x470, 0, 0), 17);
  EXPECT_EQ(::SendMessageW(h, 0x471, 5, 0), 0);
  EXPECT_EQ(::SendMessageW(h, 0x471, 0, 0), 0);
  EXPECT_EQ(p->m_activations, (std::vector<BOOL>{TRUE, FALSE}));
  EXPECT_EQ(::SendMessageW(h, 0x472, 0, 0), 0);
  EXPECT_EQ(p->m_nRefreshes, 1);

  struct KeyCase {
    UINT msg;
    LPARAM data;
    BOOL bHandle;
    bool bDown, bAlt, bRepeat;
  } keys[] = {
      {0x473, 0x00200001, FALSE, true, false, false},
      {0x473, 0x00200001 | (1 << 29), TRUE, true, true, false},
      {0x473, 0x00200001 | (1 << 30), FALSE, true, false, true},
      {0x473, static_cast<LPARAM>(0x00200001 | (1 << 30) | (1u << 31)), FALSE, true, false, false},
      {0x474, static_cast<LPARAM>(0x00200001 | (1 << 29) | (1u << 31)), TRUE, false, true, false},
  };
  for (const KeyCase& k : keys) {
    SCOPED_TRACE(k.data);
    p->m_bHandleKeys = k.bHandle;
    p->m_keys.clear();
    EXPECT_EQ(::SendMessageW(h, k.msg, 'D', k.data), k.bHandle ? 1 : 0);
    ASSERT_EQ(p->m_keys.size(), 1u);
    EXPECT_EQ(p->m_keys[0].bDown, k.bDown);
    EXPECT_EQ(p->m_keys[0].nKey, static_cast<UINT>('D'));
    EXPECT_EQ(p->m_keys[0].bAlt != 0, k.bAlt);
    EXPECT_EQ(p->m_keys[0].bRepeat != 0, k.bRepeat);
    EXPECT_EQ(p->m_keys[0].lParam, k.data);
  }
  // The focus query is answered 0 by every control.
  EXPECT_EQ(::SendMessageW(h, 0x4C9, 0, 0), 0);
}

TEST_F(OleBaseWindows, TheMouseHookMovesTheHotControlWithExitBeforeEnter) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p1 = Control(Window(L"RTIOLECONTROL", hForm, 0, 0, 100, 100), {0, 0, 100, 100});
  COleBaseTestCtrl* p2 =
      Control(Window(L"RTIOLECONTROL", hForm, 100, 0, 100, 100), {0, 0, 100, 100});
  ASSERT_TRUE(p1 && p2);
  p1->m_nBorderType = p2->m_nBorderType = kBorderXP;
  // A window the control registered counts as the control; its own child too.
  HWND hChild = Window(L"Panel", p2->GetSafeHwnd(), 0, 0, 10, 10);
  HWND hGrandChild = Window(L"Panel", hChild, 0, 0, 5, 5);
  COleBaseTestCtrl::Log().clear();
  auto move = [](HWND h, WPARAM msg = WM_MOUSEMOVE) {
    MOUSEHOOKSTRUCT mhs = {};
    mhs.hwnd = h;
    COleBaseTestCtrl::MouseHookProc(HC_ACTION, msg, reinterpret_cast<LPARAM>(&mhs));
  };
  move(p1->GetSafeHwnd());
  EXPECT_EQ(g_pHotControl, p1);
  EXPECT_EQ(p1->m_animState.m_nState, kBorderStateHot);
  move(p1->GetSafeHwnd());       // still the same: nothing
  move(hChild, WM_NCMOUSEMOVE);  // the parent is p2's window
  EXPECT_EQ(g_pHotControl, p2);
  EXPECT_EQ(p1->m_animState.m_nState, kBorderStateNormal);
  EXPECT_EQ(p2->m_animState.m_nState, kBorderStateHot);
  move(hGrandChild);  // two levels down: not the control
  EXPECT_EQ(g_pHotControl, nullptr);
  move(p2->GetSafeHwnd(), WM_LBUTTONDOWN);  // not a move: not examined
  EXPECT_EQ(g_pHotControl, nullptr);
  const auto& log = COleBaseTestCtrl::Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_TRUE(log[0].p == p1 && std::wstring(log[0].what) == L"enter" && log[0].bHot);
  EXPECT_TRUE(log[1].p == p1 && std::wstring(log[1].what) == L"exit" && !log[1].bHot);
  EXPECT_TRUE(log[2].p == p2 && std::wstring(log[2].what) == L"enter" && log[2].bHot);
  EXPECT_TRUE(log[3].p == p2 && std::wstring(log[3].what) == L"exit");
  EXPECT_EQ(p2->m_animState.m_nState, kBorderStateNormal);
  // Destroying the hot control clears it.
  move(p1->GetSafeHwnd());
  Drop(p1);
  EXPECT_EQ(g_pHotControl, nullptr);
}

TEST_F(OleBaseWindows, ARegisteredChildWindowsFocusIsTheControls) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  HWND hHost = Window(L"RTIOLECONTROL", hForm);
  COleBaseTestCtrl* p = Control(hHost);
  ASSERT_NE(p, nullptr);
  HWND hEdit = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                 p->GetSafeHwnd(), nullptr, nullptr, nullptr);
  p->RegisterChildWindow(CWnd::FromHandle(hEdit));
  CZELOleBase* pFound = nullptr;
  EXPECT_TRUE(g_mapChildToControl.Lookup(hEdit, pFound));
  EXPECT_TRUE(g_mapWindowToControl.Lookup(hEdit, pFound));
  ::SetForegroundWindow(hForm);
  ::SetFocus(hEdit);
  if (::GetFocus() != hEdit) GTEST_SKIP() << "the edit window cannot take the focus here";
  EXPECT_EQ(p->m_bHasFocus, 1);
  ::SetFocus(hForm);
  EXPECT_EQ(p->m_bHasFocus, 0);
  p->UnregisterChildWindow(hEdit);
  EXPECT_FALSE(g_mapChildToControl.Lookup(hEdit, pFound));
  ::SetFocus(hEdit);
  EXPECT_EQ(p->m_bHasFocus, 0);
}

TEST_F(OleBaseWindows, ActivateAndFocusTakesTheFocusUnlessTheFocusedEditorRefuses) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p1 = Control(Window(L"RTIOLECONTROL", hForm, 0, 0, 100, 100));
  COleBaseTestCtrl* p2 = Control(Window(L"RTIOLECONTROL", hForm, 100, 0, 100, 100));
  ASSERT_TRUE(p1 && p2);
  // A cell editor of the first control that refuses to give the focus up.
  RegisterClassOnce(L"RefusingEditor", &RefusingEditorProc);
  HWND hEditor = Window(L"RefusingEditor", p1->GetSafeHwnd(), 0, 0, 50, 20);
  p1->RegisterChildWindow(CWnd::FromHandle(hEditor));
  ::SetForegroundWindow(hForm);
  ::SetFocus(hEditor);
  if (::GetFocus() != hEditor) GTEST_SKIP() << "the editor cannot take the focus here";
  g_bRefuse = true;
  EXPECT_EQ(p2->ActivateAndFocus(), nullptr);
  EXPECT_EQ(::GetFocus(), hEditor);
  EXPECT_EQ(p2->m_bHasFocus, 0);
  g_bRefuse = false;
  CWnd* pOld = p2->ActivateAndFocus();
  ASSERT_NE(pOld, nullptr);
  EXPECT_EQ(pOld->GetSafeHwnd(), hEditor);
  EXPECT_EQ(::GetFocus(), p2->GetSafeHwnd());
  EXPECT_EQ(p2->m_bHasFocus, 1);
  EXPECT_EQ(p2->ActivateAndFocus(), nullptr);  // already focused
}

TEST_F(OleBaseWindows, TheFocusedControlHearsItsFormOrAnAncestorBeingActivated) {
  HWND hFrame = Window(L"Frame", nullptr, 0, 0, 400, 300);
  HWND hForm = Window(L"RTI_PrCl", hFrame, 0, 0, 300, 200);
  HWND hHost = Window(L"RTIOLECONTROL", hForm);
  COleBaseTestCtrl* p = Control(hHost);
  HWND hOther = Window(L"Frame", nullptr, 500, 0, 100, 100);
  ASSERT_NE(p, nullptr);
  ::SetForegroundWindow(hFrame);
  ::SetFocus(hHost);
  if (::GetFocus() != hHost) GTEST_SKIP() << "the host cannot take the focus here";
  struct Case {
    HWND hWnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    std::vector<BOOL> heard;
  } const cases[] = {
      {hForm, WM_ACTIVATE, WA_ACTIVE, 0, {TRUE}},
      {hForm, WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0, {TRUE}},
      {hForm, WM_ACTIVATE, WA_INACTIVE, 0, {FALSE}},
      {hFrame, WM_ACTIVATE, WA_ACTIVE, 0, {TRUE}},
      {hForm, WM_MDIACTIVATE, 0, reinterpret_cast<LPARAM>(hForm), {TRUE}},
      {hForm, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hForm), reinterpret_cast<LPARAM>(hOther), {FALSE}},
      // Neither the form nor above it: not the control's business.
      {hOther, WM_ACTIVATE, WA_INACTIVE, 0, {}},
      {hHost, WM_ACTIVATE, WA_ACTIVE, 0, {}},
  };
  for (const Case& c : cases) {
    // The default handling of an activation takes the focus: give it back.
    ::SetFocus(hHost);
    p->m_activations.clear();
    ::SendMessageW(c.hWnd, c.msg, c.wParam, c.lParam);
    EXPECT_EQ(p->m_activations, c.heard) << std::hex << c.msg << " " << c.wParam;
  }
  // Without the focus on its host the control hears nothing.
  ::SetFocus(hOther);
  p->m_activations.clear();
  ::SendMessageW(hForm, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_TRUE(p->m_activations.empty());
}

TEST_F(OleBaseWindows, AVisibleBalloonFollowsItsFormWhenTheFormMovesOrScrolls) {
  HWND hForm = Window(L"RTI_PrCl", nullptr, 0, 0, 300, 200);
  HWND hHost = Window(L"RTIOLECONTROL", hForm, 10, 10, 200, 100);
  COleBaseTestCtrl* p = Control(hHost, {0, 0, 100, 50});
  ASSERT_NE(p, nullptr);
  POINT pt = {30, 20};
  ::ClientToScreen(p->GetSafeHwnd(), &pt);
  p->ShowCallOut(L"anchored", pt.x, pt.y);
  CZELCallOut& callOut = p->GetCallOutCtrl();
  if (!callOut.IsShown()) GTEST_SKIP() << "no balloon window here";
  ASSERT_EQ(callOut.m_x, pt.x);
  // The form moves: its position change moves the balloon along.
  ::SetWindowPos(hForm, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(callOut.m_x, pt.x + 40);
  EXPECT_EQ(callOut.m_y, pt.y + 30);
  // The form's content scrolls (the host moved inside it): the scroll
  // message, not the child's own move, moves the balloon.
  ::SetWindowPos(hHost, nullptr, 10, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(callOut.m_y, pt.y + 30);
  ::SendMessageW(hForm, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(callOut.m_x, pt.x + 40);
  EXPECT_EQ(callOut.m_y, pt.y + 50);
  p->HideCallOut();
}

TEST_F(OleBaseWindows, AClickOnAControlOfTheActiveFormDoesNotActivateIt) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm));
  HWND hOther = Window(L"Frame", nullptr, 500, 0, 100, 100);
  ASSERT_NE(p, nullptr);
  const LPARAM lClick = MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN);
  ::SetForegroundWindow(hForm);
  ::SetActiveWindow(hForm);
  if (::GetActiveWindow() != hForm) GTEST_SKIP() << "the form cannot be activated here";
  EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(hForm), lClick),
            MA_NOACTIVATE);
  ::SetForegroundWindow(hOther);
  ::SetActiveWindow(hOther);
  if (::GetActiveWindow() != hOther) GTEST_SKIP() << "another window cannot be activated here";
  EXPECT_NE(::SendMessageW(p->GetSafeHwnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(hForm), lClick),
            MA_NOACTIVATE);
}

TEST_F(OleBaseWindows, HoverIsRequestedOnceOnlyWhenAControlAsks) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm));
  ASSERT_NE(p, nullptr);
  ::SendMessageW(p->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(p->m_bHoverRequested, 0);
  p->m_bAskHover = 1;
  ::SendMessageW(p->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(p->m_bHoverRequested, 1);
  EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), WM_MOUSEHOVER, 0, MAKELPARAM(5, 5)), 0);
  EXPECT_EQ(p->m_bHoverRequested, 0);
  ::SendMessageW(p->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
  EXPECT_EQ(p->m_bHoverRequested, 1);
  EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), WM_MOUSELEAVE, 0, 0), 0);
  EXPECT_EQ(p->m_bHoverRequested, 0);
}

TEST_F(OleBaseWindows, DoubleClicksBecomeButtonDownsWhenAsked) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm));
  ASSERT_NE(p, nullptr);
  g_seenButtons.clear();
  HHOOK hWatch =
      ::SetWindowsHookExW(WH_CALLWNDPROC, &WatchButtonMessages, nullptr, ::GetCurrentThreadId());
  ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 4));
  p->m_bDblClkAsClick = 1;
  ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 4));
  ::SendMessageW(p->GetSafeHwnd(), WM_RBUTTONDBLCLK, 0, MAKELPARAM(3, 4));
  ::UnhookWindowsHookEx(hWatch);
  EXPECT_EQ(g_seenButtons, (std::vector<UINT>{WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN,
                                              WM_RBUTTONDBLCLK, WM_RBUTTONDOWN}));
}

// Before engine 5 the form saw no keyboard or mouse message of a control:
// each one is echoed to the form, never as a thread message when the
// control has no form.
TEST_F(OleBaseWindows, BeforeEngineFiveKeysAndMouseAreEchoedToTheForm) {
  auto drain = [](HWND h) {
    std::vector<MSG> got;
    MSG msg;
    // Posted messages only: a window with an invalid region yields WM_PAINT
    // for ever.
    while (::PeekMessageW(&msg, h, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) got.push_back(msg);
    return got;
  };
  auto send = [](HWND h) {
    ::SendMessageW(h, WM_KEYDOWN, 'A', 0x1E0001);
    ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    ::SendMessageW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x"));  // neither: not echoed
  };
  struct Case {
    int nMajor;
    size_t nEchoed;
  } cases[] = {{4, 2}, {5, 0}, {9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nMajor);
    g_nEngineMajor = c.nMajor;
    HWND hForm = Window(L"RTI_PrCl", nullptr);
    COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetFormWindow(), hForm);
    drain(hForm);
    send(p->GetSafeHwnd());
    std::vector<MSG> echoed;
    for (const MSG& m : drain(hForm))
      if (m.message == WM_KEYDOWN || m.message == WM_LBUTTONDOWN) echoed.push_back(m);
    ASSERT_EQ(echoed.size(), c.nEchoed);
    if (c.nEchoed == 2) {
      EXPECT_EQ(echoed[0].message, static_cast<UINT>(WM_KEYDOWN));
      EXPECT_EQ(echoed[0].wParam, static_cast<WPARAM>('A'));
      EXPECT_EQ(echoed[0].lParam, 0x1E0001);
      EXPECT_EQ(echoed[1].message, static_cast<UINT>(WM_LBUTTONDOWN));
      EXPECT_EQ(echoed[1].lParam, MAKELPARAM(3, 4));
    }
    Drop(p);
  }

  // A control that found no form (a top-level host counts as its own form).
  g_nEngineMajor = 4;
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", nullptr));
  ASSERT_NE(p, nullptr);
  p->m_hWndForm = nullptr;
  MSG msg;
  while (::PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) {
  }
  send(p->GetSafeHwnd());
  EXPECT_FALSE(::PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE))
      << "message " << msg.message << " was posted to the thread";
}

// --- Borders ---

TEST_F(OleBaseWindows, EachBorderTypeSetsItsWindowStyle) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  HWND hHost = Window(L"RTIOLECONTROL", hForm);
  struct Case {
    int nType;
    bool bThin, bEdge;              // after SetBorderType
    bool bCreateThin, bCreateEdge;  // window creation with the type set
  } cases[] = {
      {0, false, false, false, false}, {1, false, true, false, true},
      {2, false, true, false, true},   {3, true, false, true, false},
      {4, true, false, true, false},   {5, false, true, false, true},
      {6, false, true, false, true},   {7, true, false, true, false},
      {8, false, true, false, true},   {9, true, false, true, false},
      {10, false, true, false, true},  {11, true, false, false, true},
  };
  COleBaseTestCtrl* p = Control(hHost);
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nType);
    p->SetBorderType(c.nType);
    EXPECT_EQ(p->GetBorderType(), c.nType);
    EXPECT_EQ((::GetWindowLongW(p->GetSafeHwnd(), GWL_STYLE) & WS_BORDER) != 0, c.bThin);
    EXPECT_EQ((::GetWindowLongW(p->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, c.bEdge);
    COleBaseTestCtrl* q = Control(hHost, {0, 0, 40, 40}, 0, c.nType);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ((::GetWindowLongW(q->GetSafeHwnd(), GWL_STYLE) & WS_BORDER) != 0, c.bCreateThin);
    EXPECT_EQ((::GetWindowLongW(q->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0,
              c.bCreateEdge);
    Drop(q);
  }
}

TEST_F(OleBaseWindows, BorderNamesAndCodesIgnoreCase) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm));
  ASSERT_NE(p, nullptr);
  struct Case {
    const wchar_t* text;
    int nType;
    const wchar_t* name;
  } cases[] = {
      {L"bevel sunken", 1, L"Bevel Sunken"},
      {L"BS", 1, L"Bevel Sunken"},
      {L"Sunken", 1, L"Bevel Sunken"},  // unknown: unchanged
      {L"bs", 1, L"Bevel Sunken"},
      {L"ctk", 10, L"Custom Thick"},
      {L"Custom Thin", 11, L"Custom Thin"},
      {L"x", 8, L"XP"},
      {L"XF", 9, L"XP Flat"},
      {L"", 9, L"XP Flat"},
      {L"b", 6, L"Bump"},
      {L"eT", 5, L"Etched"},
      {L"thin RAISED", 3, L"Thin Raised"},
      {L"ts", 4, L"Thin Sunken"},
      {L"F", 7, L"Flat"},
      {L"Bevel Raised", 2, L"Bevel Raised"},
      {L"n", 0, L"None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<LPCWSTR>(CString(c.text)));
    p->ApplyBorder(c.text);
    EXPECT_EQ(p->GetBorderType(), c.nType);
    EXPECT_EQ(p->GetBorderName(), CString(c.name));
  }
  // A control that turns borders off keeps its type, but its frame is
  // recalculated: a style given behind its back takes effect.
  p->SetBorderType(0);
  p->m_bBordersEnabled = 0;
  HWND hWnd = p->GetSafeHwnd();
  ::SetWindowLongW(hWnd, GWL_STYLE, ::GetWindowLongW(hWnd, GWL_STYLE) | WS_BORDER);
  RECT before{}, after{};
  ::GetClientRect(hWnd, &before);
  p->ApplyBorder(L"BS");
  ::GetClientRect(hWnd, &after);
  EXPECT_EQ(p->GetBorderType(), 0);
  EXPECT_EQ(after.right, before.right - 2);
}

TEST_F(OleBaseWindows, EachBorderTypePaintsItsRing) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm));
  ASSERT_NE(p, nullptr);
  const COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF sh = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF kPaper = RGB(10, 200, 30);
  struct Case {
    int nType;
    int nRing;
    COLORREF left, right;  // outermost pixel at the left edge and the right edge (-1: any)
  } cases[] = {
      {0, 0, kPaper, kPaper}, {3, 1, hi, sh},
      {4, 1, sh, hi},         {7, 1, sh, sh},
      {9, 1, sh, sh},  // without a theme as Flat
      {1, 2, sh, hi},  // sunken bevel: shadow outside top-left, highlight bottom-right
      {8, 2, sh, hi},         {2, 2, ::GetSysColor(COLOR_3DLIGHT), ::GetSysColor(COLOR_3DDKSHADOW)},
      {10, 2, sh, hi},        {11, 2, sh, hi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nType);
    EXPECT_EQ(CZELOleBase::GetBorderRingWidth(c.nType), c.nRing);
    p->SetBorderType(c.nType);
    zel::testing::DibTarget dib(20, 20);
    zel::testing::DibDC dc(dib);
    dc.FillSolidRect(0, 0, 20, 20, kPaper);
    p->DrawBorder(&dc, nullptr, CRect(0, 0, 20, 20), 0, 0);
    EXPECT_EQ(dib.Pixel(0, 10), c.left);
    EXPECT_EQ(dib.Pixel(19, 10), c.right);
    EXPECT_EQ(dib.Pixel(10, 10), kPaper);  // inside the ring: untouched
    if (c.nRing == 1) {
      EXPECT_EQ(dib.Pixel(1, 10), kPaper);
    }
  }
}

TEST_F(OleBaseWindows, TheFramePaintDrawsTheRingInTheWindow) {
  HWND hForm = Window(L"RTI_PrCl", nullptr, 0, 0, 300, 200, RGB(255, 255, 255));
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm, 10, 10, 100, 60), {0, 0, 100, 60});
  ASSERT_NE(p, nullptr);
  const COLORREF sh = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  struct Case {
    int nType;
    COLORREF left, right;
  } cases[] = {{7, sh, sh}, {3, hi, sh}, {4, sh, hi}, {1, sh, hi}};
  const zel::testing::ScreenRead screen(hForm, p->GetSafeHwnd());
  ASSERT_TRUE(screen.visible()) << "another window stays over the control";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nType);
    p->SetBorderType(c.nType);
    ::RedrawWindow(p->GetSafeHwnd(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    HDC dc = ::GetWindowDC(p->GetSafeHwnd());
    const COLORREF left = ::GetPixel(dc, 0, 30);
    const COLORREF right = ::GetPixel(dc, 99, 30);
    ::ReleaseDC(p->GetSafeHwnd(), dc);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
}

TEST_F(OleBaseWindows, TheThemedFrameFadesOnlyFromAnotherState) {
  // As the module object does at load.
  CZELTheme::Initialize();
  struct Terminate {
    ~Terminate() { CZELTheme::Terminate(); }
  } terminate;
  ASSERT_TRUE(CZELTheme::IsThemed() && CZELTheme::IsVistaOrGreater())
      << "the test prefix has visual styles and reports Windows 6.1";
  HWND hForm = Window(L"RTI_PrCl", nullptr, 0, 0, 300, 200, RGB(255, 255, 255));
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm, 10, 10, 100, 60), {0, 0, 100, 60});
  ASSERT_NE(p, nullptr);
  auto framePaint = [&] {
    ::RedrawWindow(p->GetSafeHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  };
  p->SetBorderType(8);
  framePaint();
  zel::testing::PumpUntil([&] { return !p->m_animBuffer.IsRunning(); }, 2000);
  ASSERT_FALSE(p->m_animBuffer.IsRunning());

  // A resize stops the fade; the frame painted after it in the same state
  // is drawn at once, with no fade from that state to itself.
  ::SetWindowPos(p->GetSafeHwnd(), nullptr, 0, 0, 101, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  framePaint();
  EXPECT_FALSE(p->m_animBuffer.IsRunning()) << "same state";
  framePaint();
  EXPECT_FALSE(p->m_animBuffer.IsRunning()) << "same state again";

  // Another state fades.
  p->m_animState.m_nState = p->m_animState.m_nPrevState == 2 ? 3 : 2;
  framePaint();
  EXPECT_TRUE(p->m_animBuffer.IsRunning()) << "a change of state";
}

// The ring of the window's frame as the frame paint left it, and the ring
// of the control's DrawBorder drawn whole over a picture of the same size.
struct Rings {
  std::vector<COLORREF> painted, whole;
};
Rings FrameRings(COleBaseTestCtrl* p, int cx, int cy, int nState) {
  constexpr int w = 2;
  ::SetWindowPos(p->GetSafeHwnd(), nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::RedrawWindow(p->GetSafeHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  zel::testing::DibTarget dib(cx, cy);
  {
    zel::testing::DibDC dc(dib);
    CZELTheme theme(p, L"EDIT");
    p->DrawBorder(&dc, &theme, CRect(0, 0, cx, cy), 6, nState);
  }
  Rings rings;
  HDC hdc = ::GetWindowDC(p->GetSafeHwnd());
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) {
      if (x >= w && y >= w && x < cx - w && y < cy - w) continue;
      rings.painted.push_back(::GetPixel(hdc, x, y));
      rings.whole.push_back(dib.Pixel(x, y));
    }
  ::ReleaseDC(p->GetSafeHwnd(), hdc);
  return rings;
}

TEST_F(OleBaseWindows, TheThemedRingIsTheWholeDrawingsAtEverySize) {
  CZELTheme::Initialize();
  struct Terminate {
    ~Terminate() { CZELTheme::Terminate(); }
  } terminate;
  ASSERT_TRUE(CZELTheme::IsThemed()) << "the test prefix has visual styles";
  COleBaseTestCtrl* p = XPFramedControl();
  ASSERT_NE(p, nullptr);
  // Below, at and above the smallest size made from pieces; wide and tall.
  const SIZE sizes[] = {{60, 52}, {61, 53}, {100, 60}, {356, 150}, {709, 404}, {1000, 70}, {70, 700}};
  for (const SIZE& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
    const Rings rings = FrameRings(p, size.cx, size.cy, p->m_animState.m_nState);
    ASSERT_EQ(rings.painted.size(), rings.whole.size());
    EXPECT_TRUE(rings.painted == rings.whole);
  }
}

TEST_F(OleBaseWindows, TheThemedRingIsDrawnOnceForEverySizeAndAgainForANewTheme) {
  // Corners of four colours, sides of a fifth and the inside of a sixth:
  // what the theme draws for every size shows as its own ring.
  COLORREF clrSide = RGB(0, 0, 200);
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"EDIT"};
  options.paint = [&](HDC hdc, int, int, const RECT& rc) {
    auto fill = [&](int l, int t, int r, int b, COLORREF clr) {
      const RECT part = {l, t, r, b};
      HBRUSH hBrush = ::CreateSolidBrush(clr);
      ::FillRect(hdc, &part, hBrush);
      ::DeleteObject(hBrush);
    };
    fill(rc.left, rc.top, rc.right, rc.bottom, RGB(250, 250, 250));
    fill(rc.left, rc.top, rc.right, rc.top + 2, clrSide);
    fill(rc.left, rc.bottom - 2, rc.right, rc.bottom, clrSide);
    fill(rc.left, rc.top, rc.left + 2, rc.bottom, clrSide);
    fill(rc.right - 2, rc.top, rc.right, rc.bottom, clrSide);
    fill(rc.left, rc.top, rc.left + 5, rc.top + 7, RGB(200, 0, 0));
    fill(rc.right - 6, rc.top, rc.right, rc.top + 4, RGB(0, 200, 0));
    fill(rc.left, rc.bottom - 3, rc.left + 8, rc.bottom, RGB(200, 200, 0));
    fill(rc.right - 9, rc.bottom - 9, rc.right, rc.bottom, RGB(0, 200, 200));
  };
  zel::testing::RecordingTheme theme(options);
  COleBaseTestCtrl* p = XPFramedControl();
  ASSERT_NE(p, nullptr);
  const int nState = p->m_animState.m_nState;

  Rings rings = FrameRings(p, 300, 100, nState);
  EXPECT_TRUE(rings.painted == rings.whole);
  theme.Clear();
  for (const SIZE& size : {SIZE{301, 100}, SIZE{640, 61}, SIZE{62, 500}}) {
    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
    rings = FrameRings(p, size.cx, size.cy, nState);
    EXPECT_TRUE(rings.painted == rings.whole);
  }
  // Only the three whole drawings the test made itself.
  EXPECT_EQ(theme.Calls().size(), 3u);

  // Another theme with the same handles: its own ring, not the old one.
  clrSide = RGB(120, 0, 120);
  theme.SetThemed(true);
  rings = FrameRings(p, 301, 100, nState);
  EXPECT_TRUE(rings.painted == rings.whole);
  EXPECT_NE(std::count(rings.painted.begin(), rings.painted.end(), RGB(120, 0, 120)), 0);
}

TEST_F(OleBaseWindows, AThemedRingThatChangesAlongItsSidesIsDrawnWhole) {
  // A side whose colour runs with the window's size cannot be made from
  // a sample: every frame paint draws it, and it is right at every size.
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"EDIT"};
  options.paint = [](HDC hdc, int, int, const RECT& rc) {
    for (int x = rc.left; x < rc.right; ++x) {
      const int v = 255 * (x - rc.left) / (std::max)(1L, rc.right - rc.left - 1);
      const RECT column = {x, rc.top, x + 1, rc.bottom};
      HBRUSH hBrush = ::CreateSolidBrush(RGB(v, 0, 255 - v));
      ::FillRect(hdc, &column, hBrush);
      ::DeleteObject(hBrush);
    }
  };
  zel::testing::RecordingTheme theme(options);
  COleBaseTestCtrl* p = XPFramedControl();
  ASSERT_NE(p, nullptr);
  for (const SIZE& size : {SIZE{300, 100}, SIZE{640, 61}, SIZE{62, 500}, SIZE{900, 600}}) {
    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
    const Rings rings = FrameRings(p, size.cx, size.cy, p->m_animState.m_nState);
    EXPECT_TRUE(rings.painted == rings.whole);
  }
}

TEST_F(OleBaseWindows, CustomBordersPaintTheStatesColourSet) {
  HWND hForm = Window(L"RTI_PrCl", nullptr);
  COleBaseTestCtrl* p = Control(Window(L"RTIOLECONTROL", hForm));
  ASSERT_NE(p, nullptr);
  p->SetBorderColors(L"Red" + CString(g_chVM) + L"Blue" + CString(g_chFM) + L"None" +
                     CString(g_chFM) + L"RGB{0, 255, 0}" + CString(g_chVM) + L"RGB{255, 255, 0}");
  struct Case {
    int nType, nState;
    COLORREF outer, inner;
  } cases[] = {
      {10, 1, RGB(255, 0, 0), RGB(0, 0, 255)},
      {10, 3, RGB(255, 0, 0), RGB(0, 0, 255)},  // focus set None: the normal set
      {10, 2, RGB(0, 255, 0), RGB(255, 255, 0)},
      {10, 0, RGB(255, 0, 0), RGB(0, 0, 255)},
      {11, 2, RGB(0, 255, 0), RGB(0, 255, 0)},  // thin: the outer fill only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nType * 10 + c.nState);
    p->SetBorderType(c.nType);
    zel::testing::DibTarget dib(20, 20);
    zel::testing::DibDC dc(dib);
    p->DrawBorder(&dc, nullptr, CRect(0, 0, 20, 20), 0, c.nState);
    EXPECT_EQ(dib.Pixel(0, 10), c.outer);
    EXPECT_EQ(dib.Pixel(1, 10), c.inner);
  }
}

// --- Background under the control ---

TEST_F(OleBaseWindows, TheBackgroundComesFromTheControlsOwnForm) {
  // A first form of another class with another procedure, then the control's form.
  HWND hFirst = Window(L"RTI_PrCl", nullptr, 0, 0, 300, 200, RGB(200, 0, 0));
  COleBaseTestCtrl* pFirst = Control(Window(L"RTIOLECONTROL", hFirst, 0, 0, 100, 100));
  ASSERT_NE(pFirst, nullptr);
  RegisterClassOnce(L"OtherForm", &SplitFormProc);
  HWND hForm = Window(L"OtherForm", nullptr, 0, 0, 400, 300);
  HWND hHost = Window(L"RTIOLECONTROL", hForm, 90, 20, 60, 40);
  COleBaseTestCtrl* p = Control(hHost, {0, 0, 60, 40});
  ASSERT_NE(p, nullptr);
  EXPECT_NE(g_pfnFirstFormProc, nullptr);

  zel::testing::DibTarget dib(60, 40);
  ::SendMessageW(p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  EXPECT_EQ(dib.Pixel(2, 2), kMarkColor);        // the control's own drawing on top
  EXPECT_EQ(dib.Pixel(5, 20), RGB(0, 200, 0));   // form x 95
  EXPECT_EQ(dib.Pixel(15, 20), RGB(0, 0, 200));  // form x 105
  EXPECT_EQ(dib.Pixel(55, 35), RGB(0, 0, 200));

  // A form in design shows the 3-D face colour.
  HWND hDesign = Window(L"WINDOW", nullptr, 0, 0, 200, 200, RGB(0, 200, 0));
  COleBaseTestCtrl* pd = Control(Window(L"RTIOLECONTROL", hDesign, 0, 0, 60, 40), {0, 0, 60, 40});
  ASSERT_NE(pd, nullptr);
  zel::testing::DibTarget dib2(60, 40);
  ::SendMessageW(pd->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib2.dc()),
                 PRF_CLIENT);
  EXPECT_EQ(dib2.Pixel(30, 30), ::GetSysColor(COLOR_3DFACE));
}

TEST_F(OleBaseWindows, AFormWithItsHookPaintsThroughTheHooksReplacedProcedure) {
  RegisterClassOnce(L"OtherForm", &SplitFormProc);
  HWND hForm = Window(L"OtherForm", nullptr, 0, 0, 400, 300);
  HWND hHost = Window(L"RTIOLECONTROL", hForm, 90, 20, 60, 40);
  COleBaseTestCtrl* p = Control(hHost, {0, 0, 60, 40});
  ASSERT_NE(p, nullptr);
  auto* pHook = new CRedErasingParentWnd;
  ASSERT_TRUE(pHook->SubclassWindow(hForm));
  CZELParentWnd::s_mapForms[hForm] = pHook;
  EXPECT_TRUE(p->HasParentWnd());
  // Erasing through the form now paints red; the hook's own painting does not.
  zel::testing::DibTarget erased(4, 4);
  ::SendMessageW(hForm, WM_ERASEBKGND, reinterpret_cast<WPARAM>(erased.dc()), 0);
  ASSERT_EQ(erased.Pixel(1, 1), RGB(255, 0, 0));
  zel::testing::DibTarget dib(60, 40);
  ::SendMessageW(p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  EXPECT_EQ(dib.Pixel(5, 20), RGB(0, 200, 0));
  EXPECT_EQ(dib.Pixel(15, 20), RGB(0, 0, 200));
  CZELParentWnd::s_mapForms.RemoveKey(hForm);
  pHook->UnsubclassWindow();
  delete pHook;
  EXPECT_FALSE(p->HasParentWnd());
}

TEST_F(OleBaseWindows, ATabPageShowsThroughTheControlUnlessTheFormHasAParentWnd) {
  HWND hForm = Window(L"RTI_PrCl", nullptr, 0, 0, 400, 300, RGB(250, 250, 250));
  // The Tab stand-in: a control with id 6 answering the page messages.
  RegisterClassOnce(L"TabHost");
  HWND hTabHost = Window(L"RTIOLECONTROL", hForm, 0, 0, 400, 300);
  COleBaseTestCtrl* pTab = Control(hTabHost, {0, 0, 400, 300}, 6);
  ASSERT_NE(pTab, nullptr);
  ASSERT_EQ(g_listTabControls.size(), 1u);
  s_pAsking = nullptr;
  s_nPaints = 0;
  WNDPROC pfnOld =
      reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(pTab->GetSafeHwnd(), GWLP_WNDPROC));
  s_pfnOld = pfnOld;
  ::SetWindowLongPtrW(pTab->GetSafeHwnd(), GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(&TabStandInProc));
  HWND hHost = Window(L"RTIOLECONTROL", hForm, 20, 20, 60, 40);
  COleBaseTestCtrl* p = Control(hHost, {0, 0, 60, 40});
  ASSERT_NE(p, nullptr);
  zel::testing::DibTarget dib(60, 40);
  ::SendMessageW(p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  EXPECT_EQ(s_pAsking, static_cast<CWnd*>(p));
  EXPECT_EQ(s_nPaints, 1);
  EXPECT_EQ(dib.Pixel(30, 5), RGB(250, 250, 250));  // above the page: the form
  EXPECT_EQ(dib.Pixel(30, 30), RGB(255, 0, 255));   // the page

  // A hidden Tab control paints nothing.
  ::ShowWindow(pTab->GetSafeHwnd(), SW_HIDE);
  ::SendMessageW(p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  EXPECT_EQ(s_nPaints, 1);
  ::ShowWindow(pTab->GetSafeHwnd(), SW_SHOWNA);

  // A form that answers the form-hook identity paints its own pages.
  ::SetWindowLongPtrW(hForm, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&IdentityFormProc));
  EXPECT_TRUE(p->HasParentWnd());
  ::SendMessageW(p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  EXPECT_EQ(s_nPaints, 1);
  EXPECT_EQ(dib.Pixel(30, 30), RGB(250, 250, 250));
  ::SetWindowLongPtrW(pTab->GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
  Drop(pTab);
  EXPECT_TRUE(g_listTabControls.empty());
}

TEST_F(OleBaseWindows, TheSitePaintsTheTabPagesClippedOutThenTheFormsOwnBackground) {
  HWND hForm = Window(L"RTI_PrCl", nullptr, 0, 0, 400, 300, RGB(250, 250, 250));
  HWND hTabHost = Window(L"RTIOLECONTROL", hForm, 0, 0, 400, 300);
  COleBaseTestCtrl* pTab = Control(hTabHost, {0, 0, 400, 300}, 6);
  ASSERT_NE(pTab, nullptr);
  CZELParentWnd* pSite = CZELParentWnd::Attach(hForm);
  ASSERT_NE(pSite, nullptr);
  s_pAsking = nullptr;
  s_nPaints = 0;
  WNDPROC pfnOld =
      reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(pTab->GetSafeHwnd(), GWLP_WNDPROC));
  s_pfnOld = pfnOld;
  ::SetWindowLongPtrW(pTab->GetSafeHwnd(), GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(&TabStandInProc));

  // The page (0, 10, 60, 40) in magenta, the form's colour around it; the
  // site asks with itself as wParam.
  zel::testing::DibTarget dib(80, 60);
  CDC* pDC = CDC::FromHandle(dib.dc());
  pSite->PaintBackground(pDC);
  EXPECT_EQ(s_pAsking, static_cast<CWnd*>(pSite));
  EXPECT_EQ(s_nPaints, 1);
  EXPECT_EQ(dib.Pixel(30, 20), RGB(255, 0, 255));
  EXPECT_EQ(dib.Pixel(30, 5), RGB(250, 250, 250));
  EXPECT_EQ(dib.Pixel(70, 20), RGB(250, 250, 250));
  // The DC's clipping is as it was.
  HRGN hClip = ::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(::GetClipRgn(dib.dc(), hClip), 0);
  ::DeleteObject(hClip);

  // A Tab control that leaves the rectangle empty gets no paint request and
  // nothing is clipped out; a hidden one is not asked.
  ::SetWindowLongPtrW(pTab->GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
  pSite->PaintBackground(pDC);
  EXPECT_EQ(s_nPaints, 1);
  EXPECT_EQ(dib.Pixel(30, 20), RGB(250, 250, 250));
  ::SetWindowLongPtrW(pTab->GetSafeHwnd(), GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(&TabStandInProc));
  ::ShowWindow(pTab->GetSafeHwnd(), SW_HIDE);
  pSite->PaintBackground(pDC);
  EXPECT_EQ(s_nPaints, 1);
  ::SetWindowLongPtrW(pTab->GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
  Drop(pTab);
  CZELParentWnd::DeleteAll();
}

}  // namespace
