// The bar's window: selection, tracking and open popups as a table of start
// state, call and outcome; life with the thread managers; window regions;
// mouse routing; accessibility and WM_GETOBJECT.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

// A popup control whose popup opens (or refuses to) and that records it.
class CTestPopupControl : public CXTPControlButton {
 public:
  CTestPopupControl() { m_controlType = xtpControlPopup; }
  BOOL OnSetPopup(BOOL bPopup) override {
    m_calls.push_back(bPopup);
    return bPopup ? m_bOpens : TRUE;
  }
  std::vector<BOOL> m_calls;
  BOOL m_bOpens = TRUE;
};

class CommandBarWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
    bed.Add(101, CRect(0, 0, 30, 30));
    popup = new CTestPopupControl;
    bed.Add(102, CRect(30, 0, 60, 30), popup);
    disabled = bed.Add(103, CRect(60, 0, 90, 30));
    disabled->SetEnabled(FALSE);
    disabledPopup = new CTestPopupControl;
    bed.Add(104, CRect(90, 0, 120, 30), disabledPopup);
    disabledPopup->SetEnabled(FALSE);
  }
  CXTPToolBar* bar() { return bed.pBar; }

  CCommandBarsTestBed bed;
  CTestPopupControl* popup = nullptr;
  CXTPControl* disabled = nullptr;
  CTestPopupControl* disabledPopup = nullptr;
};

TEST_F(CommandBarWindowTest, SelectionTrackingAndPopupsFollowTheTable) {
  enum Call { Select, Track, OpenPopup };
  struct Case {
    const char* name;
    int startTracking;  // set through SetTrackingMode first
    int startSelected;  // set through SetSelected(.., 1) first
    BOOL startKeyboard;  // the keyboard flag before the call
    Call call;
    int arg;
    int method;  // SetSelected's method, SetTrackingMode's keyboard flag
    BOOL expected;
    int tracking;
    int selected;
    int popuped;
    BOOL keyboard;
  } cases[] = {
      {"select by mouse", 0, -1, FALSE, Select, 0, 0, TRUE, 0, 0, -1, FALSE},
      {"select by keyboard", 0, -1, FALSE, Select, 0, 2, TRUE, 0, 0, -1, TRUE},
      {"select keyboard backward", 0, -1, FALSE, Select, 2, 3, TRUE, 0, 2, -1, TRUE},
      {"disabled control by mouse", 0, -1, FALSE, Select, 2, 0, TRUE, 0, 2, -1, FALSE},
      {"same index keeps the keyboard flag", 0, 0, TRUE, Select, 0, 0, FALSE, 0, 0, -1, TRUE},
      {"outside the controls", 0, -1, FALSE, Select, 9, 0, FALSE, 0, 9, -1, FALSE},
      {"deselect", 0, 1, FALSE, Select, -1, 0, TRUE, 0, -1, -1, FALSE},
      {"enter keyboard tracking", 0, -1, FALSE, Track, 1, TRUE, TRUE, 1, 0, -1, TRUE},
      {"mode 1 over mode 2", 2, -1, FALSE, Track, 1, FALSE, FALSE, 1, -1, -1, FALSE},
      {"same mode", 1, -1, FALSE, Track, 1, FALSE, FALSE, 1, -1, -1, FALSE},
      {"leave tracking", 1, -1, FALSE, Track, 0, FALSE, TRUE, 0, -1, -1, FALSE},
      {"open a popup", 0, -1, FALSE, OpenPopup, 1, FALSE, TRUE, 2, 1, 1, FALSE},
      {"disabled popup", 0, -1, FALSE, OpenPopup, 3, FALSE, FALSE, 0, -1, -1, FALSE},
      {"close with none open", 0, -1, FALSE, OpenPopup, -1, FALSE, FALSE, 0, -1, -1, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar()->SetTrackingMode(0, TRUE, FALSE);
    bar()->SetSelected(-1, 0);
    if (c.startTracking) bar()->SetTrackingMode(c.startTracking, FALSE, FALSE);
    if (c.startSelected != -1) bar()->SetSelected(c.startSelected, 1);
    bar()->m_bKeyboardSelect = c.startKeyboard;

    BOOL result = FALSE;
    if (c.call == Select) result = bar()->SetSelected(c.arg, c.method);
    if (c.call == Track) result = bar()->SetTrackingMode(c.arg, TRUE, c.method);
    if (c.call == OpenPopup) result = bar()->SetOpenPopup(c.arg, FALSE);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(bar()->GetTrackingMode(), c.tracking);
    EXPECT_EQ(bar()->GetSelected(), c.selected);
    EXPECT_EQ(bar()->GetOpenPopup(), c.popuped);
    EXPECT_EQ(bar()->m_bKeyboardSelect != 0, c.keyboard != 0);
  }
  bar()->SetTrackingMode(0, TRUE, FALSE);
}

TEST_F(CommandBarWindowTest, TrackingHooksTheThreadManagersAndRestoresTheFocusWindow) {
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 40, 100, 20,
                                 bed.site.GetSafeHwnd(), nullptr, nullptr, nullptr);
  ::SetFocus(hEdit);
  // Without a focus window the site's caret is the one hidden.
  HWND hCaretWindow = ::GetFocus() ? ::GetFocus() : bed.site.GetSafeHwnd();
  CXTPMouseManager* pMouse = XTPMouseManager();
  CXTPKeyboardManager* pKeyboard = XTPKeyboardManager();
  const int nClients = pKeyboard->GetClientCount();

  ASSERT_TRUE(bar()->SetTrackingMode(1, FALSE, TRUE));
  EXPECT_TRUE(pMouse->IsTrackedBar(bar()));
  EXPECT_EQ(pKeyboard->GetClientCount(), nClients + 1);
  EXPECT_TRUE(pKeyboard->IsKeyboardHooked());
  EXPECT_EQ(bar()->m_hwndFocus, hCaretWindow);
  EXPECT_FALSE(bar()->m_bTrackOnHover);

  // A popup opened while tracking keeps the bar tracked once.
  ASSERT_TRUE(bar()->SetOpenPopup(1, TRUE));
  EXPECT_EQ(bar()->GetTrackingMode(), 2);
  EXPECT_EQ(pMouse->GetTrackedCount(), 1);

  ASSERT_TRUE(bar()->SetTrackingMode(0, TRUE, FALSE));
  EXPECT_FALSE(pMouse->IsTrackedBar(bar()));
  EXPECT_EQ(pKeyboard->GetClientCount(), nClients);
  EXPECT_EQ(bar()->m_hwndFocus, nullptr);
  EXPECT_EQ(bar()->GetOpenPopup(), -1);
  ASSERT_EQ(popup->m_calls.size(), 2u);
  EXPECT_FALSE(popup->m_calls[1]);
  ::DestroyWindow(hEdit);
}

TEST_F(CommandBarWindowTest, AMenuBarTellsTheSiteWhenItEntersTracking) {
  bar()->m_barType = xtpBarTypeMenuBar;
  bar()->SetTrackingMode(1, FALSE, FALSE);
  auto sent = bed.site.Messages(0x2858);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wParam, reinterpret_cast<WPARAM>(bar()));
  EXPECT_TRUE(bar()->m_bTrackOnHover);
  bar()->SetTrackingMode(0, TRUE, FALSE);
}

TEST_F(CommandBarWindowTest, APopupThatDoesNotOpenLeavesNoOpenIndex) {
  popup->m_bOpens = FALSE;
  EXPECT_FALSE(bar()->SetOpenPopup(1, FALSE));
  EXPECT_EQ(bar()->GetOpenPopup(), -1);
  bar()->SetTrackingMode(0, TRUE, FALSE);
}

TEST_F(CommandBarWindowTest, SelectingByMouseStartsTheHoverTimerOnlyWithSelectOnHover) {
  for (BOOL bSelectOnHover : {TRUE, FALSE}) {
    bar()->SetSelected(-1, 0);
    bar()->m_bSelectOnHover = bSelectOnHover;
    bar()->SetSelected(0, 0);
    // Killing a timer that runs answers TRUE.
    EXPECT_EQ(::KillTimer(bar()->GetSafeHwnd(), XTP_TID_HOVER) != 0, bSelectOnHover != 0);
    EXPECT_EQ(XTPMouseManager()->GetSelected(), bar());
  }
}

TEST(CommandBarLifeTest, RemovingABarDestroysItsWindowAndForgetsItInTheManagers) {
  CCommandBarsTestSite site;
  ASSERT_TRUE(site.CreateSite());
  CXTPCommandBars commandBars;
  commandBars.SetSite(&site);
  auto* pBar = new CXTPToolBar;
  pBar->SetCommandBars(&commandBars);
  const DWORD nTipRefs = commandBars.GetToolTipContext()->InternalAddRef() - 1;
  commandBars.GetToolTipContext()->InternalRelease();
  ASSERT_TRUE(CreateTestBarWindow(pBar, &site, CRect(0, 0, 100, 20)));
  // The bar took the manager's tooltip context.
  EXPECT_EQ(pBar->m_pToolTipContext, commandBars.GetToolTipContext());
  EXPECT_EQ(commandBars.GetToolTipContext()->InternalAddRef() - 1, nTipRefs + 1);
  commandBars.GetToolTipContext()->InternalRelease();

  pBar->GetControls()->Add(xtpControlButton, 1);
  pBar->GetControl(0)->SetRect(CRect(0, 0, 20, 20));
  pBar->SetSelected(0, 0);
  pBar->SetTrackingMode(1, FALSE, FALSE);
  HWND hWnd = pBar->GetSafeHwnd();
  pBar->OnRemoved();
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(pBar->GetControlCount(), 0);
  EXPECT_FALSE(XTPMouseManager()->IsTrackedBar(pBar));
  EXPECT_NE(XTPMouseManager()->GetSelected(), pBar);
  pBar->InternalRelease();
}

TEST(CommandBarLifeTest, TheFinalReleaseDestroysTheWindowAndGivesTheMouseLockBack) {
  CCommandBarsTestSite site;
  ASSERT_TRUE(site.CreateSite());
  auto* pBar = new CXTPToolBar;
  ASSERT_TRUE(CreateTestBarWindow(pBar, &site, CRect(0, 0, 100, 20)));
  CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, 1);
  const int nLock = XTPMouseManager()->m_nLock;
  pBar->LockMouse(pControl);
  pBar->LockMouse(pControl);  // a second holder gives the first lock back
  EXPECT_EQ(XTPMouseManager()->m_nLock, nLock + 1);
  EXPECT_TRUE(pBar->IsMouseLocked());
  pBar->m_bIgnoreUpdateHandler = TRUE;
  EXPECT_FALSE(pBar->IsMouseLocked());
  HWND hWnd = pBar->GetSafeHwnd();
  pBar->InternalRelease();
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(XTPMouseManager()->m_nLock, nLock);
}

// A bar with a manager takes the manager's tooltips; one without uses the
// framework's, unless it is a popup bar.
TEST(CommandBarLifeTest, ABarWithoutManagerUsesTheFrameworksTooltips) {
  CCommandBarsTestSite site;
  ASSERT_TRUE(site.CreateSite());
  const struct {
    XTPBarType type;
    BOOL bFrameworkTips;
  } cases[] = {{xtpBarTypeNormal, TRUE}, {xtpBarTypeMenuBar, TRUE}, {xtpBarTypePopup, FALSE}};
  for (const auto& c : cases) {
    CXTPCommandBar bar;
    bar.m_barType = c.type;
    ASSERT_TRUE(CreateTestBarWindow(&bar, &site, CRect(0, 0, 100, 20)));
    EXPECT_EQ((bar.m_nFlags & WF_TOOLTIPS) != 0, c.bFrameworkTips != 0) << c.type;
    bar.DestroyWindow();
  }
  CCommandBarsTestBed bed;
  ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
  EXPECT_EQ(bed.pBar->m_nFlags & WF_TOOLTIPS, 0u);
  EXPECT_EQ(bed.pBar->m_pToolTipContext, bed.pCommandBars->GetToolTipContext());
}

TEST(CommandBarRegionTest, APopupAnswersForItsWindowRegionOnly) {
  CCommandBarsTestSite site;
  ASSERT_TRUE(site.CreateSite());
  CXTPCommandBar bar;
  LPCTSTR lpszClass = AfxRegisterWndClass(0);
  ASSERT_TRUE(bar.CreateEx(WS_EX_TOOLWINDOW, lpszClass, L"", WS_POPUP | WS_VISIBLE,
                           CRect(200, 200, 300, 260), &site, 0));
  // Corners cut off by an elliptic region.
  ::SetWindowRgn(bar.GetSafeHwnd(), ::CreateEllipticRgn(0, 0, 100, 60), FALSE);
  struct Case {
    XTPBarPosition position;
    CPoint pt;
    BOOL expected;
  } cases[] = {
      {xtpBarPopup, CPoint(250, 230), TRUE},  {xtpBarPopup, CPoint(201, 201), FALSE},
      {xtpBarPopup, CPoint(299, 259), FALSE}, {xtpBarTop, CPoint(201, 201), TRUE},
      {xtpBarPopup, CPoint(199, 230), FALSE}, {xtpBarTop, CPoint(300, 230), FALSE},
  };
  for (const Case& c : cases) {
    bar.m_barPosition = c.position;
    EXPECT_EQ(bar.PtInWindow(c.pt), c.expected) << c.pt.x << "," << c.pt.y;
  }
  bar.DestroyWindow();
}

TEST_F(CommandBarWindowTest, MouseMovesSelectTheControlUnderThePointer) {
  ::SetForegroundWindow(bed.site.GetSafeHwnd());
  HWND hWnd = bar()->GetSafeHwnd();
  const BOOL bForeground = ::GetForegroundWindow() == bed.site.GetSafeHwnd();
  ::SendMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(40, 10));
  if (bForeground) {
    EXPECT_EQ(bar()->GetSelected(), 1);
  }
  ::SendMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(200, 10));
  EXPECT_EQ(bar()->GetSelected(), -1);

  // Another application in front: a docked bar ignores the pointer, a popup
  // does not.
  CCommandBarsTestSite other;
  ASSERT_TRUE(other.CreateSite(CRect(600, 100, 700, 200), TRUE));
  if (::GetForegroundWindow() != other.GetSafeHwnd()) GTEST_SKIP() << "no foreground window here";
  ::SendMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(bar()->GetSelected(), -1);
  bar()->m_barPosition = xtpBarPopup;
  ::SendMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(bar()->GetSelected(), 0);
  ::SendMessageW(hWnd, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(bar()->GetSelected(), -1);
  XTPMouseManager()->TrackMouseLeave(nullptr);
}

TEST_F(CommandBarWindowTest, APressBesideTheOpenPopupOfAPopupToolBarClosesIt) {
  // Points on the empty area and on the disabled button: neither starts a
  // press loop (an enabled button would track the press until release).
  const struct {
    const char* name;
    XTPBarType type;
    XTPBarPosition position;
    int x;
    int popuped;
    int selected;
  } cases[] = {
      {"popup toolbar, empty area", xtpBarTypeNormal, xtpBarPopup, 200, -1, -1},
      {"popup toolbar, disabled button", xtpBarTypeNormal, xtpBarPopup, 70, -1, -1},
      {"popup bar", xtpBarTypePopup, xtpBarPopup, 200, 1, 1},
      {"toolbar elsewhere", xtpBarTypeNormal, xtpBarNone, 200, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bar()->m_barType = c.type;
    bar()->m_barPosition = c.position;
    ASSERT_TRUE(bar()->SetOpenPopup(1, FALSE));
    popup->m_calls.clear();
    ::SendMessageW(bar()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, 10));
    EXPECT_EQ(bar()->GetOpenPopup(), c.popuped);
    EXPECT_EQ(bar()->GetSelected(), c.selected);
    EXPECT_EQ(popup->m_calls, std::vector<BOOL>(c.popuped == -1 ? 1 : 0, FALSE));
    bar()->SetTrackingMode(0, TRUE, FALSE);
    bar()->SetSelected(-1, 0);
  }
}

TEST_F(CommandBarWindowTest, ARightButtonReleaseActsAsAClickOnlyForRightButtonTracking) {
  bar()->m_barType = xtpBarTypePopup;
  bed.site.answers[0x2859] = 0;
  ::SendMessageW(bar()->GetSafeHwnd(), WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(bed.site.Count(0x2859), 1);
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 0);

  bar()->m_bRightButtonTracking = TRUE;
  ::SendMessageW(bar()->GetSafeHwnd(), WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
  auto commands = bed.site.Messages(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 101u);

  // A site that answers 1 takes the release itself.
  bed.site.answers[0x2859] = 1;
  ::SendMessageW(bar()->GetSafeHwnd(), WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 1);
}

TEST_F(CommandBarWindowTest, AccessibilityAnswersNamesRolesAndStates) {
  CXTPControl* pSave = bar()->GetControl(0);
  pSave->SetCaption(L"Save &As");
  pSave->SetShortcutText(L"F12");
  bar()->m_strTitle = L"Standard";
  IAccessible* pBarAcc = &bar()->m_xAccessible;

  struct Case {
    long child;
    std::wstring name;
  } names[] = {{0, L"Standard"}, {1, L"Save As\tF12"}};
  for (const Case& c : names) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = c.child;
    BSTR bstr = nullptr;
    ASSERT_EQ(pBarAcc->get_accName(v, &bstr), S_OK);
    EXPECT_EQ(std::wstring(bstr), c.name);
    ::SysFreeString(bstr);
  }
  VARIANT beyond;
  beyond.vt = VT_I4;
  beyond.lVal = 9;
  BSTR bstr = nullptr;
  EXPECT_EQ(pBarAcc->get_accName(beyond, &bstr), E_INVALIDARG);

  struct RoleCase {
    XTPBarType type;
    long child;
    long role;
  } roles[] = {{xtpBarTypeNormal, 0, ROLE_SYSTEM_TOOLBAR}, {xtpBarTypeMenuBar, 0, ROLE_SYSTEM_MENUBAR},
               {xtpBarTypePopup, 0, ROLE_SYSTEM_MENUPOPUP}, {xtpBarTypeNormal, 1, ROLE_SYSTEM_MENUITEM}};
  for (const RoleCase& c : roles) {
    bar()->m_barType = c.type;
    VARIANT v, role;
    v.vt = VT_I4;
    v.lVal = c.child;
    ASSERT_EQ(pBarAcc->get_accRole(v, &role), S_OK);
    EXPECT_EQ(role.lVal, c.role);
  }
  bar()->m_barType = xtpBarTypeNormal;

  // The controls' own answers: a push button, a button menu, a menu item.
  struct ControlRole {
    XTPBarType type;
    CXTPControl* control;
    long role;
  } controlRoles[] = {{xtpBarTypeNormal, pSave, ROLE_SYSTEM_PUSHBUTTON},
                      {xtpBarTypePopup, pSave, ROLE_SYSTEM_MENUITEM}};
  for (const ControlRole& c : controlRoles) {
    bar()->m_barType = c.type;
    VARIANT self, role;
    self.vt = VT_I4;
    self.lVal = 0;
    ASSERT_EQ(c.control->m_xAccessible.get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.lVal, c.role);
  }
  bar()->m_barType = xtpBarTypeNormal;

  // States: selected and checked, disabled, hidden.
  bar()->SetSelected(0, 0);
  pSave->SetChecked(TRUE);
  struct StateCase {
    CXTPControl* control;
    long expected;
  } states[] = {
      {pSave, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED |
                  STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_CHECKED},
      {disabled, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE},
  };
  for (const StateCase& c : states) {
    VARIANT self, state;
    self.vt = VT_I4;
    self.lVal = 0;
    ASSERT_EQ(c.control->m_xAccessible.get_accState(self, &state), S_OK);
    EXPECT_EQ(state.lVal, c.expected);
  }
  VARIANT first, state;
  first.vt = VT_I4;
  first.lVal = 1;
  ASSERT_EQ(pBarAcc->get_accState(first, &state), S_OK);
  EXPECT_EQ(state.lVal, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED |
                            STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED);
  bar()->m_bVisible = FALSE;
  ASSERT_EQ(pBarAcc->get_accState(first, &state), S_OK);
  EXPECT_TRUE(state.lVal & STATE_SYSTEM_INVISIBLE);
  bar()->m_bVisible = TRUE;

  VARIANT self;
  self.vt = VT_I4;
  self.lVal = 0;
  BSTR key = nullptr;
  ASSERT_EQ(pSave->m_xAccessible.get_accKeyboardShortcut(self, &key), S_OK);
  EXPECT_EQ(std::wstring(key), L"A");
  ::SysFreeString(key);
}

// A popup control that counts its expansions.
class CExpandingPopupControl : public CTestPopupControl {
 public:
  void ExpandCommandBar() override { ++m_nExpanded; }
  int m_nExpanded = 0;
};

TEST_F(CommandBarWindowTest, TheHoverTimerClosesTheOpenPopupAndEndsPopupTracking) {
  ASSERT_TRUE(bar()->SetOpenPopup(1, FALSE));
  bar()->SetSelected(0, 0);
  ::SendMessageW(bar()->GetSafeHwnd(), WM_TIMER, XTP_TID_HOVER, 0);
  EXPECT_EQ(bar()->GetOpenPopup(), -1);
  EXPECT_EQ(bar()->GetTrackingMode(), 0);
  ASSERT_GE(popup->m_calls.size(), 2u);
  EXPECT_FALSE(popup->m_calls.back());

  // While recursive menus lock the bar's input the timer is ignored.
  ASSERT_TRUE(bar()->SetOpenPopup(1, FALSE));
  bar()->SetSelected(0, 0);
  bar()->m_nLockRecurse = 1;
  ::SendMessageW(bar()->GetSafeHwnd(), WM_TIMER, XTP_TID_HOVER, 0);
  EXPECT_EQ(bar()->GetOpenPopup(), 1);
  bar()->m_nLockRecurse = 0;
  bar()->SetTrackingMode(0, TRUE, FALSE);
}

TEST_F(CommandBarWindowTest, TheExpandTimerExpandsAnOpenPopupUnderTheCursor) {
  auto* pExpanding = new CExpandingPopupControl;
  bed.Add(105, CRect(150, 0, 180, 30), pExpanding);
  ASSERT_TRUE(bar()->SetOpenPopup(4, FALSE));
  // "ShowFullAfterDelay" started the timer.
  EXPECT_TRUE(::KillTimer(bar()->GetSafeHwnd(), XTP_TID_EXPANDED_POPUP));
  POINT pt = bed.ScreenPoint(160, 10);
  ::SetCursorPos(pt.x, pt.y);
  POINT now;
  ::GetCursorPos(&now);
  if (now.x != pt.x || now.y != pt.y) GTEST_SKIP() << "the cursor cannot be placed here";
  ::SendMessageW(bar()->GetSafeHwnd(), WM_TIMER, XTP_TID_EXPANDED_POPUP, 0);
  EXPECT_EQ(pExpanding->m_nExpanded, 1);
  ::SetCursorPos(5, 5);
  ::SendMessageW(bar()->GetSafeHwnd(), WM_TIMER, XTP_TID_EXPANDED_POPUP, 0);
  EXPECT_EQ(pExpanding->m_nExpanded, 1);
  bar()->SetTrackingMode(0, TRUE, FALSE);
}

// A bar whose keyboard navigation lets every key through.
class CPassingBar : public CXTPToolBar {
 public:
  int OnHookKeyDown(UINT nChar, LPARAM) override {
    m_keys.push_back(nChar);
    return 2;
  }
  std::vector<UINT> m_keys;
};

TEST(CommandBarKeysTest, ATrackingBarIsOfferedTheThreadsKeys) {
  CCommandBarsTestSite site;
  ASSERT_TRUE(site.CreateSite());
  auto* pBar = new CPassingBar;
  ASSERT_TRUE(CreateTestBarWindow(pBar, &site, CRect(0, 0, 100, 20)));
  pBar->SetTrackingMode(1, FALSE, TRUE);
  EXPECT_EQ(CXTPKeyboardManager::KeyboardProc(HC_ACTION, 'Q', 1), 0);
  EXPECT_EQ(pBar->m_keys, std::vector<UINT>{'Q'});
  pBar->SetTrackingMode(0, TRUE, FALSE);
  EXPECT_EQ(CXTPKeyboardManager::KeyboardProc(HC_ACTION, 'R', 1), 0);
  EXPECT_EQ(pBar->m_keys.size(), 1u);
  pBar->InternalRelease();
}

TEST_F(CommandBarWindowTest, AccessibleLocationsHitTestsAndSelection) {
  CXTPControl* pFirst = bar()->GetControl(0);
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = 0;
  long x = 0, y = 0, cx = 0, cy = 0;
  ASSERT_EQ(pFirst->m_xAccessible.accLocation(&x, &y, &cx, &cy, self), S_OK);
  POINT origin = bed.ScreenPoint(0, 0);
  EXPECT_EQ(x, origin.x);
  EXPECT_EQ(y, origin.y);
  EXPECT_EQ(cx, 30);
  EXPECT_EQ(cy, 30);

  VARIANT child;
  EXPECT_EQ(pFirst->m_xAccessible.accHitTest(origin.x + 5, origin.y + 5, &child), S_OK);
  EXPECT_EQ(pFirst->m_xAccessible.accHitTest(origin.x + 45, origin.y + 5, &child), S_FALSE);
  // The bar answers the control under the point, or itself.
  ASSERT_EQ(bar()->m_xAccessible.accHitTest(origin.x + 45, origin.y + 5, &child), S_OK);
  ASSERT_EQ(child.vt, VT_DISPATCH);
  EXPECT_EQ(child.pdispVal, static_cast<IDispatch*>(&popup->m_xAccessible));
  child.pdispVal->Release();
  ASSERT_EQ(bar()->m_xAccessible.accHitTest(origin.x + 250, origin.y + 5, &child), S_OK);
  EXPECT_EQ(child.vt, VT_I4);
  EXPECT_EQ(bar()->m_xAccessible.accHitTest(5, 5, &child), S_FALSE);

  // Selecting through accessibility enters keyboard tracking.
  ASSERT_EQ(pFirst->m_xAccessible.accSelect(SELFLAG_TAKEFOCUS, self), S_OK);
  EXPECT_EQ(bar()->GetTrackingMode(), 1);
  EXPECT_EQ(bar()->GetSelected(), 0);
  EXPECT_TRUE(bar()->m_bKeyboardSelect);
  bar()->SetTrackingMode(0, TRUE, FALSE);

  VARIANT other;
  other.vt = VT_I4;
  other.lVal = 3;
  BSTR bstr = nullptr;
  EXPECT_EQ(pFirst->m_xAccessible.get_accName(other, &bstr), E_INVALIDARG);
  ASSERT_EQ(pFirst->m_xAccessible.get_accDefaultAction(self, &bstr), S_OK);
  EXPECT_EQ(std::wstring(bstr), L"Click");
  ::SysFreeString(bstr);
}

TEST_F(CommandBarWindowTest, GetObjectServesTheBarAndItsControlsByCommandId) {
  HWND hWnd = bar()->GetSafeHwnd();
  struct Case {
    LONG objectId;
    BOOL answered;
  } cases[] = {{OBJID_CLIENT, TRUE}, {OBJID_MENU, TRUE}, {102, TRUE}, {555, FALSE}};
  for (const Case& c : cases) {
    LRESULT lResult = ::SendMessageW(hWnd, WM_GETOBJECT, 0, static_cast<LPARAM>(c.objectId));
    if (!c.answered) {
      EXPECT_EQ(lResult, static_cast<LRESULT>(E_FAIL)) << c.objectId;
      continue;
    }
    EXPECT_GT(lResult, 0) << c.objectId;
    // Take the object back so its reference goes.
    IAccessible* pAcc = nullptr;
    using PFNOBJECTFROMLRESULT = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);
    HMODULE hOleacc = ::LoadLibraryW(L"oleacc.dll");
    auto pfnObjectFromLresult = reinterpret_cast<PFNOBJECTFROMLRESULT>(
        hOleacc ? ::GetProcAddress(hOleacc, "ObjectFromLresult") : nullptr);
    if (lResult > 0 && pfnObjectFromLresult &&
        SUCCEEDED(pfnObjectFromLresult(lResult, IID_IAccessible, 0, reinterpret_cast<void**>(&pAcc)))) {
      long nCount = -1;
      pAcc->get_accChildCount(&nCount);
      EXPECT_EQ(nCount, c.objectId < 0 ? 4 : 0) << c.objectId;
      pAcc->Release();
    }
  }
}

}  // namespace
