// The manager's side of its site: the frame hook, re-layout, redraw and
// update of all bars, setting changes and the site's message filter.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "mfc/win/Frame.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"

namespace {

// Counts the WM_SIZE a non-frame site gets.
class CSizeCountingSite : public CCommandBarsTestSite {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counts a WM_SIZE with wParam 0 and remembers its size, then hands every message on, so the
    // site behaves as it would without the count.
    if (message == WM_SIZE && wParam == 0) {
      ++m_nSizes;
      m_lLastSize = lParam;
    }
    return CCommandBarsTestSite::WindowProc(message, wParam, lParam);
  }

 public:
  int m_nSizes = 0;
  LPARAM m_lLastSize = 0;
};

class CCountingToolBar : public CXTPToolBar {
 public:
  // Counts the request without passing it to the base class, so the bar's own layout does not run
  // and the tests see just how often it was asked for.
  void OnRecalcLayout() override { ++m_nLayouts; }
  int m_nLayouts = 0;
};

class CRefreshControl : public CXTPControlButton {
 public:
  // Replaces the base behaviour with a count, like the tool bar above.
  void OnRefresh() override { ++m_nRefreshes; }
  int m_nRefreshes = 0;
};

class CMetricsPaintManager : public CXTPTestPaintManager {
 public:
  // Counts and then calls the base class, because the bars still need the metrics it sets.
  void RefreshMetrics() override {
    ++m_nRefreshes;
    CXTPTestPaintManager::RefreshMetrics();
  }
  int m_nRefreshes = 0;
};

// The replacement for the desktop query is a plain function and cannot carry state, so its answer
// lives here. The test that changes it sets it back to FALSE at its end.
BOOL g_bOtherDesktop = FALSE;
BOOL OtherDesktopForTest() { return g_bOtherDesktop; }

class CommandBarsSiteTest : public ::testing::Test {
 protected:
  // The order matters: the site window exists before the manager gets it, the manager before the
  // bar, and the bar has its window before the control is added.
  void SetUp() override {
    ASSERT_TRUE(site.CreateSite());
    commandBars = new CXTPCommandBars;
    commandBars->SetSite(&site);
    paint = new CMetricsPaintManager;
    commandBars->m_pPaintManager = paint;
    bar = new CCountingToolBar;
    bar->SetCommandBars(commandBars);
    // Hands the bar's reference to the manager's list, which is why TearDown releases the manager
    // and does not touch the bar.
    commandBars->m_arrBars.Add(bar);
    ASSERT_TRUE(CreateTestBarWindow(bar, &site, CRect(0, 0, 300, 30)));
    control = new CRefreshControl;
    bar->GetControls()->AddControl(control, 5);
    control->SetRect(CRect(0, 0, 20, 20));
    CXTPCommandBars::SetInputDesktopTest(OtherDesktopForTest);
    // Lets the messages caused by creating the windows run out, so that they are not counted in a
    // test.
    PumpTestMessages();
    site.m_nSizes = 0;  // the system's own, at showing
  }
  void TearDown() override {
    CXTPCommandBars::SetInputDesktopTest(nullptr);
    // Ends the manager while the site, a member of the fixture, still exists.
    commandBars->InternalRelease();
  }

  CSizeCountingSite site;
  CXTPCommandBars* commandBars = nullptr;
  CMetricsPaintManager* paint = nullptr;  // held by the manager
  CCountingToolBar* bar = nullptr;        // held by the manager
  CRefreshControl* control = nullptr;
};

TEST_F(CommandBarsSiteTest, TheFrameHookIsMadeAttachedAndDeletedWithARelayoutEachTime) {
  commandBars->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = commandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  EXPECT_EQ(pHook->GetCommandBars(), commandBars);
  commandBars->EnableFrameTheme(TRUE);
  EXPECT_EQ(commandBars->GetFrameHook(), pHook);
  commandBars->EnableFrameTheme(FALSE);
  EXPECT_EQ(commandBars->GetFrameHook(), nullptr);
  // One WM_SIZE for each of the three calls: making the hook, enabling it again with the same hook
  // kept, and deleting it.
  EXPECT_EQ(site.m_nSizes, 3);
  // The message carries the site's size, width in the low word and height in the high word.
  EXPECT_EQ(site.m_lLastSize, MAKELPARAM(400, 200));
}

TEST_F(CommandBarsSiteTest, OnlyATopBarOfAComposedFrameUsesTheDesktopComposition) {
  commandBars->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = commandBars->GetFrameHook();
  // The conditions are added one at a time. Neither the top position alone nor the enabled flag
  // with it is enough; the composited caption completes the set, and moving the bar to the bottom
  // breaks it again.
  bar->m_barPosition = xtpBarTop;
  EXPECT_FALSE(bar->IsDwmEnabled());
  pHook->m_bDwmEnabled = TRUE;
  EXPECT_FALSE(bar->IsDwmEnabled());
  pHook->m_bCaptionComposited = TRUE;
  EXPECT_TRUE(bar->IsDwmEnabled());
  bar->m_barPosition = xtpBarBottom;
  EXPECT_FALSE(bar->IsDwmEnabled());
}

TEST_F(CommandBarsSiteTest, RecalcFrameLayoutHonoursTheLockAndFrameSites) {
  // While the flag is set a layout counts as already running, and a further request is dropped,
  // not queued: no WM_SIZE arrives now.
  commandBars->m_bRecalcLayout = TRUE;
  commandBars->RecalcFrameLayout(FALSE);
  EXPECT_EQ(site.m_nSizes, 0);
  commandBars->m_bRecalcLayout = FALSE;
  commandBars->RecalcFrameLayout(TRUE);  // not a frame: WM_SIZE either way
  EXPECT_EQ(site.m_nSizes, 1);

  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  CXTPCommandBars frameBars;
  frameBars.SetSite(pFrame);
  // Cleared first, so the layout bit checked below can have been set by the next call alone.
  pFrame->m_nIdleFlags = 0;
  // For a frame, TRUE leaves the layout to the next idle time by setting the flag. FALSE does the
  // layout at once, after which the flag is gone.
  frameBars.RecalcFrameLayout(TRUE);
  EXPECT_TRUE(pFrame->m_nIdleFlags & CFrameWnd::idleLayout);
  frameBars.RecalcFrameLayout(FALSE);
  EXPECT_FALSE(pFrame->m_nIdleFlags & CFrameWnd::idleLayout);
  // No delete follows: a frame window made with new frees itself when its window is destroyed.
  pFrame->DestroyWindow();

  CXTPCommandBars noSite;
  noSite.RecalcFrameLayout(FALSE);  // nothing to lay out
}

TEST_F(CommandBarsSiteTest, SettingChangesRefreshControlsAndLayOutVisibleBars) {
  commandBars->OnSettingsChanged();
  EXPECT_EQ(control->m_nRefreshes, 1);
  EXPECT_EQ(bar->m_nLayouts, 1);
  EXPECT_EQ(site.m_nSizes, 1);
  // The lock used during the layout has to be released again, or later requests would be dropped.
  EXPECT_FALSE(commandBars->m_bRecalcLayout);
  bar->m_bVisible = FALSE;
  commandBars->OnSettingsChanged();
  // Controls are refreshed on a hidden bar as well, so this count goes on to 2, while the layout
  // count stays at 1.
  EXPECT_EQ(control->m_nRefreshes, 2);
  EXPECT_EQ(bar->m_nLayouts, 1);
}

TEST_F(CommandBarsSiteTest, ASettingChangeOnAnotherDesktopRefreshesMetricsOnly) {
  // The desktop matters for WM_SETTINGCHANGE alone: there the bars are not laid out while another
  // desktop has the input. A colour change lays them out in both situations, and the metrics are
  // refreshed in each case.
  struct Case {
    UINT message;
    BOOL otherDesktop;
    int metrics;
    int layouts;
  } cases[] = {{WM_SETTINGCHANGE, TRUE, 1, 0}, {WM_SETTINGCHANGE, FALSE, 1, 1},
               {WM_SYSCOLORCHANGE, TRUE, 1, 1}};
  for (const Case& c : cases) {
    // The cases share one fixture, so both counters start again from 0.
    paint->m_nRefreshes = 0;
    bar->m_nLayouts = 0;
    g_bOtherDesktop = c.otherDesktop;
    LRESULT lResult = 0;
    // FALSE means the manager has not consumed the message, although it has acted on it.
    EXPECT_FALSE(commandBars->OnFrameWndMsg(c.message, 0, 0, &lResult));
    EXPECT_EQ(paint->m_nRefreshes, c.metrics) << c.message << " " << c.otherDesktop;
    EXPECT_EQ(bar->m_nLayouts, c.layouts) << c.message << " " << c.otherDesktop;
  }
  g_bOtherDesktop = FALSE;
}

// A colour change drops the derived pictures of the process-wide image
// manager (a generated disabled icon follows the new colours), unless the
// bars have an image manager of their own.
TEST_F(CommandBarsSiteTest, AColourChangeDropsTheSharedImagesDerivedPictures) {
  // At one bit per pixel a row of 16 pixels takes two bytes, so 16 rows need 32 bytes for each
  // mask. The vectors are temporaries that live until the call has returned.
  HICON hIcon = ::CreateIcon(nullptr, 16, 16, 1, 1, std::vector<BYTE>(32, 0x00).data(),
                             std::vector<BYTE>(32, 0xFF).data());
  ASSERT_NE(hIcon, nullptr);
  const UINT kCommand = 4712;
  ASSERT_TRUE(XTPImageManager()->SetIcon(CXTPImageManagerImageHandle(hIcon, FALSE), kCommand));
  ::DestroyIcon(hIcon);
  CXTPImageManagerIcon* pIcon = XTPImageManager()->GetImage(kCommand, 16);
  ASSERT_NE(pIcon, nullptr);
  const struct {
    BOOL bOwnImages;
    BOOL bDropped;
  } cases[] = {{FALSE, TRUE}, {TRUE, FALSE}};
  for (const auto& c : cases) {
    // Stays set for the rest of the test, so the case with the shared manager has to come first.
    if (c.bOwnImages) commandBars->m_pImageManager = new CXTPImageManager;
    // Called for its side effect: it generates the disabled picture. The second case needs this
    // again because the first has dropped it.
    pIcon->GetDisabledIcon();
    ASSERT_TRUE(pIcon->HasDisabledIcon());
    LRESULT lResult = 0;
    EXPECT_FALSE(commandBars->OnFrameWndMsg(WM_SYSCOLORCHANGE, 0, 0, &lResult));
    EXPECT_EQ(pIcon->HasDisabledIcon(), !c.bDropped) << c.bOwnImages;
  }
}

// With cues shown on keyboard use, entering and leaving customize mode
// shows and hides the cues and redraws the bars that show them.
TEST_F(CommandBarsSiteTest, CustomizeModeRedrawsTheBarsWhenTheCuesChange) {
  commandBars->m_bUseKeyboardCues = TRUE;
  commandBars->m_bKeyboardCuesVisible = FALSE;
  const HWND hBar = bar->GetSafeHwnd();
  for (BOOL bMode : {TRUE, FALSE}) {
    // Pending paints are worked off and the rest of the window is validated, so an update region
    // found below stems from the mode change.
    PumpTestMessages();
    ::ValidateRect(hBar, nullptr);
    commandBars->SetCustomizeMode(bMode);
    EXPECT_EQ(commandBars->IsKeyboardCuesVisible(), bMode);
    // Without a rectangle the call just answers whether anything needs painting, and FALSE keeps
    // it from erasing the background.
    EXPECT_TRUE(::GetUpdateRect(hBar, nullptr, FALSE)) << bMode;
  }
  // No change of the cues, no redraw.
  PumpTestMessages();
  ::ValidateRect(hBar, nullptr);
  // The mode is already off after the loop, so this call changes neither the mode nor the cues.
  commandBars->SetCustomizeMode(FALSE);
  EXPECT_FALSE(::GetUpdateRect(hBar, nullptr, FALSE));
}

TEST_F(CommandBarsSiteTest, TheHelpCommandAsksForTheTrackedControlsHelp) {
  LRESULT lResult = 0;
  commandBars->m_nIDHelpTracking = 42;
  // The tracked control alone is not enough. Unless the site handles the command, the message is
  // left to go its usual way.
  EXPECT_FALSE(commandBars->OnFrameWndMsg(WM_COMMAND, 0xE146, 0, &lResult));  // no handler
  site.AddCommandHandler(0xE146);
  EXPECT_TRUE(commandBars->OnFrameWndMsg(WM_COMMAND, 0xE146, 0, &lResult));
  auto helps = site.Messages(WM_COMMANDHELP);
  ASSERT_EQ(helps.size(), 1u);
  // The help id is the tracked id raised by 0x10000, here 65536 + 42 = 65578.
  EXPECT_EQ(helps[0].lParam, 0x10000 + 42);
  // With no tracked control the same command is not consumed, even though the site now has a
  // handler for it.
  commandBars->m_nIDHelpTracking = 0;
  EXPECT_FALSE(commandBars->OnFrameWndMsg(WM_COMMAND, 0xE146, 0, &lResult));
  EXPECT_FALSE(commandBars->OnFrameWndMsg(WM_COMMAND, 100, 0, &lResult));
}

TEST_F(CommandBarsSiteTest, AFocusedBarEditBoxTakesItsClipboardCommandsFirst) {
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20,
                                 site.GetSafeHwnd(), nullptr, nullptr, nullptr);
  ASSERT_NE(hEdit, nullptr);
  CXTPCommandBarEditCtrl edit;
  // Subclassing sends the plain edit window's messages through this object, which is what lets it
  // answer the clipboard command.
  ASSERT_TRUE(edit.SubclassWindow(hEdit));
  ASSERT_TRUE(::OpenClipboard(site.GetSafeHwnd()));
  ::EmptyClipboard();
  // The clipboard requires movable memory. The size covers the terminator: 7 characters of two
  // bytes make 14. Once SetClipboardData succeeds the system owns the block, so the test does not
  // free it.
  HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(L"pasted"));
  ASSERT_NE(hText, nullptr);
  memcpy(::GlobalLock(hText), L"pasted", sizeof(L"pasted"));
  ::GlobalUnlock(hText);
  ASSERT_NE(::SetClipboardData(CF_UNICODETEXT, hText), nullptr);
  ::CloseClipboard();

  LRESULT lResult = 0;
  // Without the focus the edit box is not asked.
  ::SetFocus(site.GetSafeHwnd());
  EXPECT_FALSE(commandBars->OnFrameWndMsg(WM_COMMAND, XTP_ID_EDIT_PASTE, 0, &lResult));
  EXPECT_EQ(::GetWindowTextLengthW(hEdit), 0);
  ::SetFocus(hEdit);
  // Setting the focus can fail when the window is not in the foreground; stopping here keeps that
  // from looking like a failed paste.
  ASSERT_EQ(::GetFocus(), hEdit);
  EXPECT_TRUE(commandBars->OnFrameWndMsg(WM_COMMAND, XTP_ID_EDIT_PASTE, 0, &lResult));
  EXPECT_EQ(lResult, 1);
  wchar_t szText[16] = {};
  ::GetWindowTextW(hEdit, szText, 16);
  EXPECT_STREQ(szText, L"pasted");
  // A command it does not take goes on as before.
  EXPECT_FALSE(commandBars->OnFrameWndMsg(WM_COMMAND, 100, 0, &lResult));
  // The object is a local variable and the window outlives this call, so the two are separated
  // before the window is destroyed.
  edit.UnsubclassWindow();
  ::DestroyWindow(hEdit);
}

TEST_F(CommandBarsSiteTest, MessagesThatClosePopups) {
  // A cancelled mode, a deactivated application and a system command such as SC_CLOSE close the
  // popups. SC_KEYMENU, which opens a menu from the keyboard, and the value 0x10000 do not, and in
  // customize mode even SC_CLOSE leaves them open.
  struct Case {
    UINT message;
    WPARAM wParam;
    BOOL customize;
    BOOL closes;
  } cases[] = {
      {WM_CANCELMODE, 0, FALSE, TRUE},       {WM_ACTIVATEAPP, 0, FALSE, TRUE},
      {WM_ACTIVATEAPP, 1, FALSE, FALSE},     {WM_SYSCOMMAND, SC_CLOSE, FALSE, TRUE},
      {WM_SYSCOMMAND, SC_KEYMENU, FALSE, FALSE}, {WM_SYSCOMMAND, 0x10000, FALSE, FALSE},
      {WM_SYSCOMMAND, SC_CLOSE, TRUE, FALSE}, {WM_SIZE, 0, FALSE, FALSE},
  };
  for (const Case& c : cases) {
    // Puts the bar into tracking for each case; a tracking mode of 0 afterwards is how the test
    // sees that the popups were closed.
    bar->SetTrackingMode(1, FALSE, FALSE);
    commandBars->m_bCustomizeMode = c.customize;
    LRESULT lResult = 0;
    EXPECT_FALSE(commandBars->OnFrameWndMsg(c.message, c.wParam, 0, &lResult));
    EXPECT_EQ(bar->GetTrackingMode() == 0, c.closes != 0) << c.message << " " << c.wParam;
    // Ends the tracking for the cases that left it running, so that none carries over into the
    // next.
    bar->SetTrackingMode(0, TRUE, FALSE);
  }
  commandBars->m_bCustomizeMode = FALSE;
}

TEST_F(CommandBarsSiteTest, UpdatesReachEveryBarAndIdleMessagesOnlyFloatingOnes) {
  int nCalls = 0;
  // 5 is the id of the fixture's one control, so a single pass over the bar makes one call.
  site.m_updateHandlers[5] = [&](CCmdUI*) { ++nCalls; };
  commandBars->UpdateCommandBars();
  EXPECT_EQ(nCalls, 1);
  LRESULT lResult = 0;
  commandBars->OnFrameWndMsg(WM_IDLEUPDATECMDUI, 0, 0, &lResult);
  EXPECT_EQ(nCalls, 1);
  // While the bar was docked the idle message left the count at 1. Floating, the same message
  // updates it.
  bar->m_barPosition = xtpBarFloating;
  commandBars->OnFrameWndMsg(WM_IDLEUPDATECMDUI, 0, 0, &lResult);
  EXPECT_EQ(nCalls, 2);
}

TEST_F(CommandBarsSiteTest, RedrawCommandBarsRepaintsVisibleBarsWhole) {
  PumpTestMessages();
  commandBars->RedrawCommandBars();
  RECT rc;
  ASSERT_TRUE(::GetUpdateRect(bar->GetSafeHwnd(), &rc, FALSE));
  // The update region equals the bar's full 300 by 30, so the bar is invalidated as a whole and
  // not control by control.
  EXPECT_EQ(CRect(rc), CRect(0, 0, 300, 30));
  PumpTestMessages();
  // Just the flag changes and the window itself is not hidden, so the missing redraw shows that
  // the manager goes by the flag.
  bar->m_bVisible = FALSE;
  commandBars->RedrawCommandBars();
  EXPECT_FALSE(::GetUpdateRect(bar->GetSafeHwnd(), &rc, FALSE));
}

TEST_F(CommandBarsSiteTest, SetSiteAsksForTheCustomizeHandlerAndTheMouseManagerIsTheThreads) {
  EXPECT_FALSE(commandBars->IsCustomizeAvail());
  site.m_bCustomizeHandler = TRUE;
  // The site is asked inside SetSite, so a changed answer is noticed when the site is set again,
  // even if it is the same one.
  commandBars->SetSite(&site);
  EXPECT_TRUE(commandBars->IsCustomizeAvail());
  commandBars->SetSite(nullptr);
  EXPECT_TRUE(commandBars->IsCustomizeAvail());  // unchanged without a window
  // Gives the manager its window back after the null site.
  commandBars->SetSite(&site);
  EXPECT_EQ(commandBars->GetMouseManager(), XTPMouseManager());
}

TEST(CommandBarsInputDesktopTest, TheSystemsAnswerIsUsedWithoutATestSeam) {
  CXTPCommandBars::SetInputDesktopTest(nullptr);
  // The test runs on the interactive desktop.
  EXPECT_FALSE(CXTPCommandBars::IsOtherInputDesktop());
}

}  // namespace
