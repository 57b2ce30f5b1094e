// The toolbar on a site: its window, visibility, borders, its part in the
// framework's bar layout, buttons from ids and resources, the expand button
// and its popup, the add-or-remove list, reset, tooltips and the floating
// window's messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "mfc/win/BarLayout.h"
#include "mfc/win/FrameworkMessages.h"
#include "mfc/win/MessageBox.h"
#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/ModalDialogDriver.h"

namespace {

using zel::testing::ModalDialogDriver;

// Reaches the site with the bar in wParam and its new state in lParam, 0 after hiding and 1 after
// showing.
constexpr UINT kVisibilityChanged = 0x2855;
// Carries the bar in lParam, unlike the visibility message, which has it in wParam.
constexpr UINT kBarReset = 0x2864;
// The base mode for the docked layouts below. As it stands it asks for a measurement; LM_COMMIT is
// added where the test goes on to look at control rectangles or hide flags.
constexpr DWORD kHorzDocked = LM_HORZ | LM_HORZDOCK;
// Works together with xtpFlagHideWrap on the bar: the tests set both before they expect a control
// that does not fit to get xtpHideWrap.
constexpr DWORD kHideOverflow = 0x80;

// Gives each test a real site window, a command bars manager with a paint manager of known
// metrics, and one docked bar. Ownership runs through the manager: a bar put in m_arrBars is not
// released by the test, while a bar kept out of it, a clone or a popup from NewPopup has to be
// released or handed over by the test that made it.
class ToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(site.CreateSite(CRect(100, 100, 600, 400)));
    pCommandBars = new CXTPCommandBars;
    // The site's window exists by now, and the bars created further down become its children or,
    // when floating, its owned popups.
    pCommandBars->SetSite(&site);
    pPaintManager = new CXTPTestPaintManager;
    // The metrics are filled in before the first bar is created, since borders and layouts are
    // computed from them.
    pPaintManager->RefreshMetrics();
    pCommandBars->m_pPaintManager = pPaintManager;  // the manager's reference
    pBar = AddBar(L"Standard");
  }
  void TearDown() override {
    // The manager goes first, while the site window that parents the bar windows still exists.
    pCommandBars->InternalRelease();
    // A test may already have lost the site window, so the handle is checked first.
    if (site.GetSafeHwnd()) site.DestroyWindow();
  }

  // A toolbar of the manager, its window docked on the site at the top.
  CXTPToolBar* AddBar(LPCTSTR lpszTitle) {
    auto* pToolBar = new CXTPToolBar;
    pToolBar->SetCommandBars(pCommandBars);
    pToolBar->SetTitle(lpszTitle);
    // The manager takes over the reference from new here, so callers keep the returned pointer
    // without releasing it.
    pCommandBars->m_arrBars.Add(pToolBar);
    // The window is created directly because CreateBarWindow(xtpBarTop) fails on this site, which
    // has no dock bar. That is also why the position is written by hand on the next line.
    EXPECT_TRUE(pToolBar->CreateToolBarWindow(&site, FALSE));
    pToolBar->m_barPosition = xtpBarTop;
    return pToolBar;
  }
  void AddButtons(CXTPToolBar* pToolBar, std::initializer_list<int> ids) {
    for (int nId : ids) pToolBar->GetControls()->Add(xtpControlButton, nId);
  }
  // The caller owns the reference and ends with InternalRelease, unless the popup is handed to the
  // bar through a create-bar record.
  CXTPPopupBar* NewPopup() { return CXTPPopupBar::CreatePopupBar(pCommandBars); }

  CCommandBarsTestSite site;
  CXTPCommandBars* pCommandBars = nullptr;
  CXTPTestPaintManager* pPaintManager = nullptr;
  CXTPToolBar* pBar = nullptr;
};

// --- The window --------------------------------------------------------------------

TEST_F(ToolBarTest, ANewToolBarDocksAndFloatsEverywhereAndIsVisible) {
  // Neither manager nor window is attached, so the values checked are those the constructor
  // leaves. The bar is in no manager's list and is therefore released by hand.
  auto* pNew = new CXTPToolBar;
  EXPECT_EQ(pNew->m_dwFlags, 0x3Fu);
  EXPECT_TRUE(pNew->IsVisible());
  EXPECT_TRUE(pNew->m_bBuiltIn);
  EXPECT_FALSE(pNew->m_bTemporary);
  EXPECT_TRUE(pNew->m_bCloseable);
  EXPECT_TRUE(pNew->m_bShowExpandButton);
  EXPECT_FALSE(pNew->IsSuspended());
  pNew->InternalRelease();
}

TEST_F(ToolBarTest, TheDockedWindowIsAChildOfItsClassWithIdZero) {
  HWND hWnd = pBar->GetSafeHwnd();
  ASSERT_NE(hWnd, nullptr);
  wchar_t szClass[32] = {};
  ::GetClassNameW(hWnd, szClass, 32);
  EXPECT_STREQ(szClass, L"XTPToolBar");
  WNDCLASSW wc = {};
  // The lookup uses the program's own module handle, so the class has to be registered under that
  // module. CS_DBLCLKS matters because Windows sends double-click messages only to windows whose
  // class has it.
  ASSERT_TRUE(::GetClassInfoW(::GetModuleHandleW(nullptr), L"XTPToolBar", &wc));
  EXPECT_TRUE(wc.style & CS_DBLCLKS);
  const DWORD dwStyle = ::GetWindowLongW(hWnd, GWL_STYLE);
  // The comparison is exact: one style bit more or less fails it. WS_VISIBLE is masked out and
  // checked on the next line, and a failure prints the style in hex.
  EXPECT_EQ(dwStyle & ~WS_VISIBLE, 0x46000100u) << std::hex << dwStyle;
  EXPECT_TRUE(dwStyle & WS_VISIBLE);
  EXPECT_EQ(::GetParent(hWnd), site.GetSafeHwnd());
  // RepositionBars is called further down with the id range 0 to 0xFFFF, so a child with id 0
  // takes part in that layout.
  EXPECT_EQ(::GetDlgCtrlID(hWnd), 0);
  wchar_t szText[32] = {};
  ::GetWindowTextW(hWnd, szText, 32);
  EXPECT_STREQ(szText, L"Standard");
}

TEST_F(ToolBarTest, TheWindowIsMirroredWhenTheSiteOrTheCommandBarsAre) {
  // Either source is enough to mirror the bar: the site's own WS_EX_LAYOUTRTL style or the
  // manager's m_bRightToLeft flag.
  const struct {
    const char* name;
    BOOL bSiteRTL;
    BOOL bCommandBarsRTL;
  } cases[] = {{"neither", FALSE, FALSE}, {"site", TRUE, FALSE}, {"command bars", FALSE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The style is saved on each pass and put back at the end of it, so one case does not leak
    // into the next.
    const LONG lSiteEx = ::GetWindowLongW(site.GetSafeHwnd(), GWL_EXSTYLE);
    ::SetWindowLongW(site.GetSafeHwnd(), GWL_EXSTYLE,
                     c.bSiteRTL ? lSiteEx | WS_EX_LAYOUTRTL : lSiteEx & ~WS_EX_LAYOUTRTL);
    pCommandBars->m_bRightToLeft = c.bCommandBarsRTL;
    // A fresh bar is needed for each case, because the mirroring is looked at on a window created
    // after the flags were set.
    CXTPToolBar* pToolBar = AddBar(L"Other");
    const BOOL bMirrored =
        (::GetWindowLongW(pToolBar->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    EXPECT_EQ(bMirrored, c.bSiteRTL || c.bCommandBarsRTL);
    ::SetWindowLongW(site.GetSafeHwnd(), GWL_EXSTYLE, lSiteEx);
  }
  pCommandBars->m_bRightToLeft = FALSE;
}

TEST_F(ToolBarTest, CreateFloatingMakesAnOwnedPopupAtTheFloatingPosition) {
  // AddBar is not used here since it would give the bar a docked child window; CreateBarWindow has
  // to make the window itself.
  auto* pFloating = new CXTPToolBar;
  pFloating->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pFloating);
  ASSERT_TRUE(pFloating->CreateBarWindow(xtpBarFloating));
  HWND hWnd = pFloating->GetSafeHwnd();
  const DWORD dwStyle = ::GetWindowLongW(hWnd, GWL_STYLE);
  EXPECT_TRUE(dwStyle & WS_POPUP);
  EXPECT_FALSE(dwStyle & WS_CHILD);
  EXPECT_TRUE(dwStyle & MFS_SYNCACTIVE);
  // A popup has an owner instead of a parent. Windows keeps an owned window above its owner and
  // destroys it along with the owner.
  EXPECT_EQ(::GetWindow(hWnd, GW_OWNER), site.GetSafeHwnd());
  EXPECT_EQ(pFloating->GetPosition(), xtpBarFloating);
  EXPECT_FALSE(::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(ToolBarTest, AFloatingBarOfATopmostSiteIsTopmost) {
  ::SetWindowPos(site.GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The bar is created after the site became topmost, so it has to pick up the site's state at
  // creation. The test before this one covers the opposite case with an ordinary site.
  auto* pFloating = new CXTPToolBar;
  pFloating->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pFloating);
  ASSERT_TRUE(pFloating->CreateBarWindow(xtpBarFloating));
  EXPECT_TRUE(::GetWindowLongW(pFloating->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(ToolBarTest, CreateRefusesOtherPositionsAndABarWithoutManager) {
  // One bar goes through all four refusals. A refused call must leave no window behind, which the
  // null handle at the end confirms, and the bar was never added to the manager, so it is released
  // here.
  auto* pNew = new CXTPToolBar;
  EXPECT_FALSE(pNew->CreateBarWindow(xtpBarTop)) << "no manager";
  pNew->SetCommandBars(pCommandBars);
  EXPECT_FALSE(pNew->CreateBarWindow(xtpBarPopup));
  EXPECT_FALSE(pNew->CreateBarWindow(static_cast<DWORD>(-1)));
  EXPECT_FALSE(pNew->CreateBarWindow(xtpBarTop)) << "no dock bar to dock in";
  EXPECT_EQ(pNew->GetSafeHwnd(), nullptr);
  pNew->InternalRelease();
}

// --- Visibility -----------------------------------------------------------------------

TEST_F(ToolBarTest, HidingTellsTheSiteAndMarksTheOptionsChanged) {
  // Cleared so that the flag can only come from the SetVisible calls that follow.
  pCommandBars->GetOptions()->bDirtyState = FALSE;
  // The bar is visible already. Setting the same state again must send nothing, or the site would
  // be told of changes that did not happen.
  pBar->SetVisible(TRUE);
  EXPECT_EQ(site.Count(kVisibilityChanged), 0) << "unchanged";
  pBar->SetVisible(FALSE);
  EXPECT_FALSE(pBar->IsVisible());
  EXPECT_FALSE(::IsWindowVisible(pBar->GetSafeHwnd()));
  auto messages = site.Messages(kVisibilityChanged);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].wParam, reinterpret_cast<WPARAM>(pBar));
  EXPECT_EQ(messages[0].lParam, 0);
  EXPECT_TRUE(pCommandBars->GetOptions()->bDirtyState);
  pBar->SetVisible(TRUE);
  EXPECT_TRUE(::IsWindowVisible(pBar->GetSafeHwnd()));
  // The site's log still holds the hide message, so the newest entry is the one to look at.
  EXPECT_EQ(site.Messages(kVisibilityChanged).back().lParam, 1);
}

TEST_F(ToolBarTest, AHiddenTemporaryBarLeavesTheManager) {
  CXTPToolBar* pTemporary = AddBar(L"Torn off");
  pTemporary->m_bTemporary = TRUE;
  ASSERT_EQ(pCommandBars->GetCount(), 2);
  // Hiding takes a temporary bar out of the manager's list, so its pointer is not used after this
  // call. A bar that is not temporary stays in the list when hidden.
  pTemporary->SetVisible(FALSE);
  EXPECT_EQ(pCommandBars->GetCount(), 1);
  EXPECT_EQ(pCommandBars->GetAt(0), pBar);
}

TEST_F(ToolBarTest, SuspendingHidesWithoutForgettingTheState) {
  // Two states decide what is on screen: the window shows only while the bar is visible and not
  // suspended. Suspending changes the window but not what IsVisible answers.
  pBar->SetSuspended(TRUE);
  EXPECT_FALSE(::IsWindowVisible(pBar->GetSafeHwnd()));
  EXPECT_TRUE(pBar->IsVisible());
  pBar->SetSuspended(FALSE);
  EXPECT_TRUE(::IsWindowVisible(pBar->GetSafeHwnd()));

  pBar->SetVisible(FALSE);
  // With visibility off beforehand, ending the suspension must not show the window: it goes back
  // to the bar's own state instead of simply showing.
  pBar->SetSuspended(TRUE);
  pBar->SetSuspended(FALSE);
  EXPECT_FALSE(::IsWindowVisible(pBar->GetSafeHwnd())) << "it was hidden before";
  EXPECT_FALSE(pBar->IsVisible());
}

// --- Borders and layout -------------------------------------------------------------------

TEST_F(ToolBarTest, BordersAddTheGripperOnTheLeadingEdge) {
  // The paint manager's borders are the base; the expected rectangles below add the gripper to
  // them.
  const CRect rcBar = pPaintManager->GetBarBorders(pBar);
  pBar->m_dwStyle = 0;
  EXPECT_EQ(pBar->GetBorders(), rcBar);
  pBar->m_dwStyle = CBRS_GRIPPER;
  CRect rcExpected = rcBar;
  // On a horizontal bar the gripper takes 6 pixels at the left. On a bar docked at the left it
  // moves to the top and takes the text height plus 4.
  rcExpected.left += 6;
  EXPECT_EQ(pBar->GetBorders(), rcExpected);
  pBar->m_barPosition = xtpBarLeft;
  rcExpected = rcBar;
  rcExpected.top += CXTPTestPaintManager::kTextHeight + 4;
  EXPECT_EQ(pBar->GetBorders(), rcExpected);
  // CBRS_GRIPPER is still set at this point, yet a floating bar gets a plain border of 3 on each
  // side: neither the gripper nor the paint manager's docked borders count.
  pBar->m_barPosition = xtpBarFloating;
  EXPECT_EQ(pBar->GetBorders(), CRect(3, 3, 3, 3));
}

TEST_F(ToolBarTest, AHiddenToolBarTakesNoRoomInTheBarLayout) {
  pBar->m_dwStyle = 0;
  AddButtons(pBar, {100, 101});
  CXTPToolBar* pSecond = AddBar(L"Format");
  pSecond->m_dwStyle = 0;
  AddButtons(pSecond, {102});
  // Measured without LM_COMMIT. The height of one row then serves as the unit: two visible bars
  // take 2 * nHeight from the top of the client area, and one takes nHeight.
  const int nHeight = pBar->CalcDockingLayout(500, kHorzDocked).cy;
  ASSERT_GT(nHeight, 0);

  CRect rcClient;
  site.GetClientRect(&rcClient);
  CRect rcLeft;
  // reposQuery only works out the rectangle that is left over and moves no window. The later call
  // without it does the actual moving.
  site.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rcLeft);
  EXPECT_EQ(rcLeft.top, 2 * nHeight);

  pSecond->SetVisible(FALSE);
  site.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rcLeft);
  EXPECT_EQ(rcLeft.top, nHeight);
  EXPECT_EQ(rcLeft.bottom, rcClient.bottom);

  site.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
  CRect rcWindow;
  ::GetWindowRect(pBar->GetSafeHwnd(), &rcWindow);
  site.ScreenToClient(&rcWindow);
  EXPECT_EQ(rcWindow.top, 0);
  EXPECT_EQ(rcWindow.Height(), nHeight);
}

TEST_F(ToolBarTest, OnePixelShortShowsTheExpandButtonAndItsPopupListsTheRest) {
  // Without a style the bar has no gripper, so the width depends on the controls, the paint
  // manager's borders and the expand button.
  pBar->m_dwStyle = 0;
  pBar->m_dwFlags |= xtpFlagHideWrap;
  AddButtons(pBar, {100, 101, 102, 103});
  const DWORD dwMode = kHorzDocked | kHideOverflow | LM_COMMIT;
  // 32000 is far more than four buttons need, so the result is the bar's natural width with
  // nothing wrapped out. The tests around it use this width and one pixel less as the two sides of
  // the limit.
  const int nFull = pBar->CalcDockingLayout(32000, dwMode).cx;

  // At exactly the natural width all four buttons fit. The expand button is there all the same,
  // but m_bHiddenControls is off since it has nothing to list.
  pBar->CalcDockingLayout(nFull, dwMode);
  auto* pExpand = static_cast<CXTPToolBar::CControlButtonExpand*>(pBar->GetExpandButton());
  ASSERT_NE(pExpand, nullptr);
  EXPECT_TRUE(pExpand->IsVisible());
  EXPECT_FALSE(pExpand->m_bHiddenControls);
  EXPECT_TRUE(pExpand->GetTemporary());
  EXPECT_EQ(pExpand->GetFlags(), 28u);
  for (int nId : {100, 101, 102, 103})
    EXPECT_TRUE(pBar->GetControls()->FindControl(nId)->IsVisible()) << nId;

  // One pixel less is enough to push out the last control, 103, with xtpHideWrap as its only hide
  // flag. The others stay, and the expand button sits to the right of 102.
  pBar->CalcDockingLayout(nFull - 1, dwMode);
  EXPECT_TRUE(pExpand->IsVisible());
  EXPECT_TRUE(pExpand->m_bHiddenControls);
  EXPECT_EQ(pBar->GetControls()->FindControl(103)->GetHideFlags(), DWORD(xtpHideWrap));
  EXPECT_GE(pExpand->GetRect().left, pBar->GetControls()->FindControl(102)->GetRect().right);

  CXTPPopupBar* pPopup = NewPopup();
  pBar->FillExpandPopup(pPopup);
  // Two entries: the one control that was wrapped out, then the add-or-remove popup.
  ASSERT_EQ(pPopup->GetControlCount(), 2);
  EXPECT_EQ(pPopup->GetControl(0)->GetID(), 103);
  // On the bar 103 is hidden by xtpHideWrap, so its entry in the popup must not carry that flag
  // over, or the user could not reach the control at all.
  EXPECT_TRUE(pPopup->GetControl(0)->IsVisible());
  CXTPControl* pAddRemove = pPopup->GetControl(1);
  EXPECT_EQ(pAddRemove->GetID(), XTP_ID_TOOLBAR_ADDORREMOVE);
  EXPECT_EQ(pAddRemove->GetType(), xtpControlPopup);
  EXPECT_EQ(pAddRemove->GetCaption(), CString(L"&Add or Remove Buttons"));
  EXPECT_FALSE(pAddRemove->GetBeginGroup()) << "one control before it";
  pPopup->InternalRelease();
}

TEST_F(ToolBarTest, TheExpandPopupIsTheSitesWhenItGivesOne) {
  pBar->m_dwStyle = 0;
  pBar->m_dwFlags |= xtpFlagHideWrap;
  AddButtons(pBar, {100, 101, 102});
  const DWORD dwMode = kHorzDocked | kHideOverflow | LM_COMMIT;
  const int nFull = pBar->CalcDockingLayout(32000, dwMode).cx;
  pBar->CalcDockingLayout(nFull - 1, dwMode);
  auto* pExpand = static_cast<CXTPToolBar::CControlButtonExpand*>(pBar->GetExpandButton());
  ASSERT_NE(pExpand, nullptr);

  CXTPPopupBar* pSitePopup = NewPopup();
  BOOL bExpandAsked = FALSE;
  // The site fills in the record that lParam points to. The same message may come for bars of
  // other kinds, so only requests with bExpandBar set are answered with a popup.
  site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_COMMANDBARS_CREATEBAR) return;
    auto* pcs = reinterpret_cast<XTP_COMMANDBARS_CREATEBAR*>(m.lParam);
    if (!pcs->bExpandBar) return;
    bExpandAsked = TRUE;
    pcs->pCommandBar = pSitePopup;  // the site's reference goes with it
  };
  // The handler changes the record, and the nonzero answer reports that the site has dealt with
  // the request.
  site.answers[XTPWM_COMMANDBARS_CREATEBAR] = 1;
  pBar->SetOpenPopup(pExpand->GetIndex(), FALSE);
  // Handler and answer are removed before tracking ends, so later requests for a bar are no longer
  // handled by a lambda that refers to this test's locals.
  site.onMessage = nullptr;
  site.answers.clear();
  EXPECT_TRUE(bExpandAsked);
  EXPECT_EQ(pExpand->GetCommandBar(), pSitePopup);
  // The popup came in empty. The bar has filled it just as it fills its own: the wrapped-out 102
  // first, then the add-or-remove entry.
  ASSERT_GE(pSitePopup->GetControlCount(), 2);
  EXPECT_EQ(pSitePopup->GetControl(0)->GetID(), 102);
  EXPECT_EQ(pSitePopup->GetControl(1)->GetID(), XTP_ID_TOOLBAR_ADDORREMOVE);
  // Ends tracking and closes the popup that is still open, before TearDown releases the manager.
  pBar->SetTrackingMode(FALSE, TRUE, FALSE);
}

TEST_F(ToolBarTest, WithoutTheAlwaysOptionRoomIsReservedOnlyWhenSomethingIsWrappedOut) {
  pBar->m_dwStyle = 0;
  pBar->m_dwFlags |= xtpFlagHideWrap;
  pCommandBars->GetOptions()->bShowExpandButtonAlways = FALSE;
  AddButtons(pBar, {100, 101, 102});
  const DWORD dwMode = kHorzDocked | kHideOverflow | LM_COMMIT;
  const int nFull = pBar->CalcDockingLayout(32000, dwMode).cx;
  // The button object exists even when nothing is wrapped out; with the option off it is merely
  // hidden. One pixel less wraps out a control, and the button appears.
  EXPECT_FALSE(pBar->GetExpandButton()->IsVisible());
  pBar->CalcDockingLayout(nFull - 1, dwMode);
  EXPECT_TRUE(pBar->GetExpandButton()->IsVisible());
  // Measuring without commit keeps room for one control and the button.
  const int nShortest = pBar->CalcDockingLayout(1, kHorzDocked | kHideOverflow).cx;
  // Asked to fit into 1 pixel, the bar still answers with at least its borders plus 23 for a
  // control and 11 for the expand button.
  EXPECT_GE(nShortest, pBar->GetBorders().Width() + 23 + 11);
}

TEST_F(ToolBarTest, TheFloatingLayoutPutsCloseAndExpandInTheCaptionLine) {
  // Only the position field is changed; the window stays the docked one. That is enough here,
  // because the test looks at computed rectangles and not at the window.
  pBar->m_barPosition = xtpBarFloating;
  AddButtons(pBar, {100, 101, 102});
  const CSize sz = pBar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
  const int h = CXTPTestPaintManager::kTextHeight;
  // From top to bottom: border 3, caption line h, 1 pixel between, a row of buttons 22 high,
  // border 3.
  EXPECT_EQ(sz.cy, 3 + h + 1 + 22 + 3);
  CXTPControl* pHide = pBar->GetHideButton();
  ASSERT_NE(pHide, nullptr);
  // Close is a square of side h against the right border. Expand is a square of the same size
  // directly to its left, so its right edge is the left edge of close.
  EXPECT_EQ(pHide->GetRect(), CRect(sz.cx - 3 - h, 3, sz.cx - 3, h + 3));
  EXPECT_TRUE(pHide->IsVisible());
  CXTPControl* pExpand = pBar->GetExpandButton();
  ASSERT_NE(pExpand, nullptr);
  EXPECT_EQ(pExpand->GetRect(), CRect(sz.cx - 3 - 2 * h, 3, sz.cx - 3 - h, h + 3));
  EXPECT_TRUE(static_cast<CXTPToolBar::CControlButtonExpand*>(pExpand)->m_bCaptionButton);

  // Clearing the flag and hiding the button by hand together stand for a bar that cannot be
  // closed. The next layout must then move the expand button into the free place at the right
  // border.
  pBar->m_bCloseable = FALSE;
  pBar->GetHideButton()->SetHideFlags(xtpHideGeneric);
  const CSize sz2 = pBar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
  EXPECT_EQ(pExpand->GetRect(), CRect(sz2.cx - 3 - h, 3, sz2.cx - 3, h + 3));
  EXPECT_FALSE(pBar->GetHideButton()->IsVisible());
}

TEST_F(ToolBarTest, AFloatingBarsDelayedLayoutSizesItsWindow) {
  auto* pFloating = new CXTPToolBar;
  pFloating->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pFloating);
  ASSERT_TRUE(pFloating->CreateBarWindow(xtpBarFloating));
  AddButtons(pFloating, {100, 101});
  pFloating->DelayLayout();
  // No messages are pumped between DelayLayout and the size check, so the new window size may not
  // depend on a posted message.
  const CSize sz = pFloating->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
  CRect rc;
  ::GetWindowRect(pFloating->GetSafeHwnd(), &rc);
  EXPECT_EQ(rc.Size(), sz);
}

TEST_F(ToolBarTest, TheCloseButtonHidesTheFloatingBar) {
  pBar->m_barPosition = xtpBarFloating;
  pBar->CalcDynamicLayout(-1, LM_HORZ | LM_COMMIT);
  CXTPControl* pHide = pBar->GetHideButton();
  ASSERT_NE(pHide, nullptr);
  EXPECT_EQ(pHide->GetFlags(), 26u);
  // Runs the button's command directly, without mouse input. It must end in the same hidden state
  // that SetVisible(FALSE) gives.
  pHide->OnExecute();
  EXPECT_FALSE(pBar->IsVisible());
}

// --- Buttons ---------------------------------------------------------------------------------

TEST_F(ToolBarTest, SetButtonsTurnsZerosIntoGroups) {
  // A zero makes no control; it marks the next control as the start of a group. For 0, 100, 101, 0
  // the leading zero gives 100 a group, and the last one is dropped since no control follows.
  // Zeros in a row count once, and zeros alone leave an empty bar while the call still succeeds.
  const struct {
    std::vector<UINT> ids;
    std::vector<int> expectedIds;
    std::vector<BOOL> expectedGroups;
  } cases[] = {
      {{100, 101, 102}, {100, 101, 102}, {FALSE, FALSE, FALSE}},
      {{100, 0, 101}, {100, 101}, {FALSE, TRUE}},
      {{100, 0, 0, 101}, {100, 101}, {FALSE, TRUE}},
      {{0, 100, 101, 0}, {100, 101}, {TRUE, FALSE}},
      {{0, 0}, {}, {}},
  };
  for (const auto& c : cases) {
    // The same bar is used for all cases, so each call has to replace the controls of the previous
    // one; the count would grow if it added to them.
    ASSERT_TRUE(pBar->SetButtons(c.ids.data(), static_cast<int>(c.ids.size())));
    ASSERT_EQ(pBar->GetControlCount(), static_cast<int>(c.expectedIds.size()));
    for (size_t i = 0; i < c.expectedIds.size(); ++i) {
      EXPECT_EQ(pBar->GetControl(static_cast<int>(i))->GetID(), c.expectedIds[i]);
      EXPECT_EQ(pBar->GetControl(static_cast<int>(i))->GetBeginGroup(), c.expectedGroups[i]);
    }
  }
}

TEST_F(ToolBarTest, TheSiteSeesEachRecordAndMaySupplyTheControl) {
  auto* pOwn = new CXTPControlButton;
  pOwn->SetID(101);
  pOwn->SetCaption(L"Mine");
  std::vector<XTP_COMMANDBARS_CREATECONTROL> before;
  std::vector<CXTPControl*> after;
  site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    auto* pcs = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(m.lParam);
    if (m.message == XTPWM_COMMANDBARS_CREATECONTROL) {
      // The record is copied before the handler changes it, so this list keeps what the bar
      // proposed, not what the site made of it.
      before.push_back(*pcs);
      // The site replaces the whole control for 101, changes just the button style for 102 and
      // leaves the record for 100 as it came.
      if (pcs->nID == 101) pcs->pControl = pOwn;
      if (pcs->nID == 102) pcs->buttonStyle = xtpButtonCaption;
    }
    if (m.message == XTPWM_COMMANDBARS_CONTROLCREATED) after.push_back(pcs->pControl);
  };
  // The answer is 1 for all three records. For 100, where the site supplied no control, the bar
  // still has to create its own.
  site.answers[XTPWM_COMMANDBARS_CREATECONTROL] = 1;
  const UINT ids[] = {100, 0, 101, 102};
  ASSERT_TRUE(pBar->SetButtons(ids, 4));
  site.onMessage = nullptr;

  // Four ids give three records: the zero is not offered to the site. It still counts in nIndex,
  // so 101 is reported at 2, its place in the id array, although it ends up as control 1 of the
  // bar.
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before[0].nID, 100);
  EXPECT_EQ(before[0].controlType, xtpControlButton);
  EXPECT_EQ(before[0].nIndex, 0);
  EXPECT_EQ(before[0].pCommandBar, pBar);
  EXPECT_EQ(before[0].strCaption, CString(L"&Save"));
  EXPECT_EQ(before[0].strDescription, CString(L"Save the document"));
  EXPECT_FALSE(before[0].bBeginGroup);
  EXPECT_EQ(before[1].nIndex, 2);
  EXPECT_TRUE(before[1].bBeginGroup);
  ASSERT_EQ(pBar->GetControlCount(), 3);
  EXPECT_EQ(pBar->GetControl(1), pOwn);
  // A control from the site keeps its own caption instead of the one from the resources, but the
  // pending group mark is still applied to it.
  EXPECT_EQ(pOwn->GetCaption(), CString(L"Mine"));
  EXPECT_TRUE(pOwn->GetBeginGroup());
  EXPECT_EQ(pBar->GetControl(2)->m_buttonStyle, xtpButtonCaption);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[1], pOwn);
  EXPECT_EQ(after[0], pBar->GetControl(0));
}

TEST_F(ToolBarTest, LoadToolBarReadsTheResourceAndKeepsTheDefaultSet) {
  // Each case has the resource id, the icon size the bar should end with and the number of
  // controls. A size of (0, 0) means that the bar keeps the standard icon size.
  const struct {
    UINT nId;
    CSize szIcons;
    int nControls;
  } cases[] = {{201, CSize(0, 0), 3}, {202, CSize(24, 22), 2}};
  for (const auto& c : cases) {
    auto* pLoaded = AddBar(L"Loaded");
    ASSERT_TRUE(pLoaded->LoadToolBar(c.nId, FALSE)) << c.nId;
    EXPECT_EQ(pLoaded->GetBarID(), c.nId);
    EXPECT_EQ(pLoaded->m_szIcons, c.szIcons) << c.nId;
    EXPECT_EQ(pLoaded->GetControlCount(), c.nControls);
    ASSERT_NE(pLoaded->GetDefaultControls(), nullptr);
    EXPECT_EQ(pLoaded->GetDefaultControls()->GetCount(), c.nControls);
    // The controls and the default set are equal right after loading, so there is nothing to reset
    // yet.
    EXPECT_FALSE(pLoaded->IsResettable());
  }
  // Index 0 is the bar from SetUp, so index 1 is the bar loaded from resource 201 in the first
  // pass.
  auto* pFirst = pCommandBars->GetAt(1);
  EXPECT_TRUE(pFirst->GetControl(1)->GetBeginGroup());
  EXPECT_TRUE(pFirst->GetControl(2)->GetBeginGroup()) << "two zeros act as one";
}

TEST_F(ToolBarTest, LoadToolBarWithIconsFillsTheBarsImageManager) {
  pBar->m_pImageManager = new CXTPImageManager;  // the bar's reference
  // Nothing is stored for id 100 yet, so the icon found later must come from LoadToolBar.
  ASSERT_EQ(pBar->GetImageManager()->GetImage(100, 16), nullptr);
  // The icons come from the resource module, here the test program.
  const HMODULE hPrevious = XTPGetResourceModule();
  XTPSetResourceModule(::GetModuleHandleW(nullptr));
  const BOOL bLoaded = pBar->LoadToolBar(204, TRUE);
  // Resource 202 loads when no icons are asked for, as the test above shows. With icons its
  // missing bitmap makes the call fail, and m_szIcons keeps (0, 0) instead of taking that
  // resource's 24 by 22.
  const BOOL bNoBitmap = pBar->LoadToolBar(202, TRUE);
  // The module is put back before the first fatal check, so a failure here cannot leave the other
  // tests with the wrong resource module.
  XTPSetResourceModule(hPrevious);
  ASSERT_TRUE(bLoaded);
  CXTPImageManagerIcon* pIcon = pBar->GetImageManager()->GetImage(100, 16);
  ASSERT_NE(pIcon, nullptr);
  EXPECT_EQ(pBar->m_szIcons, CSize(0, 0)) << "16 wide is the standard size";
  EXPECT_FALSE(bNoBitmap) << "no bitmap of that id";
}

TEST_F(ToolBarTest, LoadToolBarFailsForAMissingOrShortResource) {
  AddButtons(pBar, {100});
  // Both failures must leave the bar without a default set, since a partly read one would later be
  // offered by reset.
  EXPECT_FALSE(pBar->LoadToolBar(299, FALSE));
  EXPECT_FALSE(pBar->LoadToolBar(203, FALSE));
  EXPECT_EQ(pBar->GetDefaultControls(), nullptr);
}

// --- The add-or-remove list and reset -----------------------------------------------------

TEST_F(ToolBarTest, UncheckingAnEntryHidesTheControlAndKeepsItListed) {
  ASSERT_TRUE(pBar->LoadToolBar(201, FALSE));
  CXTPPopupBar* pList = NewPopup();
  pBar->BuildCustomizeList(pList);
  // Three controls from the resource, in the bar's order, and the reset entry at the end.
  ASSERT_EQ(pList->GetControlCount(), 4);
  for (int i = 0; i < 3; ++i) {
    CXTPControl* pEntry = pList->GetControl(i);
    EXPECT_EQ(pEntry->GetID(), pBar->GetControl(i)->GetID());
    EXPECT_TRUE(pEntry->GetChecked());
    EXPECT_TRUE(pEntry->GetEnabled());
  }
  CXTPControl* pReset = pList->GetControl(3);
  EXPECT_EQ(pReset->GetID(), XTP_ID_TOOLBAR_RESET);
  EXPECT_TRUE(pReset->GetBeginGroup());
  EXPECT_EQ(pReset->GetCaption(), CString(L"&Reset Toolbar"));

  pCommandBars->GetOptions()->bDirtyState = FALSE;
  // Running an entry does not act on the document; it switches the matching control on the bar.
  // That control is not removed but gets xtpHideCustomize, so the list can still offer it.
  pList->GetControl(1)->OnExecute();
  EXPECT_EQ(pBar->GetControls()->FindControl(101)->GetHideFlags() & xtpHideCustomize,
            DWORD(xtpHideCustomize));
  EXPECT_FALSE(pList->GetControl(1)->GetChecked());
  EXPECT_TRUE(pCommandBars->GetOptions()->bDirtyState);
  EXPECT_TRUE(pBar->IsResettable());

  // The same popup is filled again. The count stays at 4, so building clears the old entries
  // before it adds the new ones.
  pBar->BuildCustomizeList(pList);
  ASSERT_EQ(pList->GetControlCount(), 4);
  EXPECT_EQ(pList->GetControl(1)->GetID(), 101);
  EXPECT_FALSE(pList->GetControl(1)->GetChecked());
  EXPECT_EQ(pBar->GetControls()->FindControl(101)->GetIndex(), 1) << "at its default place";

  // Running the entry a second time takes the hide flag away again.
  pList->GetControl(1)->OnExecute();
  EXPECT_TRUE(pBar->GetControls()->FindControl(101)->IsVisible());
  pList->InternalRelease();
}

TEST_F(ToolBarTest, TogglingAnEntryReopensTheExpandPopupOnceItsOwnPopupHasReturned) {
  ASSERT_TRUE(pBar->LoadToolBar(201, FALSE));
  pBar->m_dwStyle = 0;
  pBar->m_dwFlags |= xtpFlagHideWrap;
  const DWORD dwMode = kHorzDocked | kHideOverflow | LM_COMMIT;
  const int nFull = pBar->CalcDockingLayout(32000, dwMode).cx;
  // One pixel short of the natural width, so the third control is wrapped out and the expand popup
  // has something to list.
  pBar->CalcDockingLayout(nFull - 1, dwMode);
  const int nLast = pBar->GetControl(2)->GetID();
  ASSERT_EQ(pBar->GetControl(2)->GetHideFlags(), DWORD(xtpHideWrap));
  CXTPControl* pExpand = pBar->GetExpandButton();
  ASSERT_NE(pExpand, nullptr);

  pBar->SetTrackingMode(TRUE, FALSE, FALSE);
  // Opens the chain a user would open: the expand popup first, then the add-or-remove list inside
  // it. Both have to be open for a toggle to bring them back.
  ASSERT_TRUE(pBar->SetOpenPopup(pExpand->GetIndex(), FALSE));
  CXTPCommandBar* pExpandPopup = pExpand->GetCommandBar();
  ASSERT_NE(pExpandPopup, nullptr);
  ASSERT_EQ(pExpandPopup->GetControl(0)->GetID(), nLast);
  CXTPControl* pAddRemove = pExpandPopup->GetControls()->FindControl(XTP_ID_TOOLBAR_ADDORREMOVE);
  ASSERT_NE(pAddRemove, nullptr);
  ASSERT_TRUE(pExpandPopup->SetOpenPopup(pAddRemove->GetIndex(), FALSE));
  CXTPCommandBar* pList = pAddRemove->GetCommandBar();
  ASSERT_NE(pList, nullptr);
  const int nListed = pList->GetControlCount();

  // Hides the first control of the bar. This entry lives in the list that a rebuild would clear,
  // so rebuilding during the call would destroy the entry while it is still running.
  pList->GetControl(0)->OnExecute();
  // Nothing is rebuilt under the running entry.
  EXPECT_EQ(pList->GetControlCount(), nListed);
  EXPECT_EQ(pExpandPopup->GetControl(0)->GetID(), nLast);
  // The site's layout runs before the posted re-open: with the first
  // control hidden the last one fits.
  pBar->CalcDockingLayout(nFull - 1, dwMode);
  // The layout must not close the popup or hide its button, although no control is wrapped out any
  // more: the posted re-open still needs that button.
  EXPECT_EQ(pBar->GetOpenPopup(), pExpand->GetIndex());
  EXPECT_TRUE(pExpand->IsVisible());
  // Lets the posted re-open run. Before this the popups show the old state, afterwards the new
  // one.
  PumpTestMessages(30);

  EXPECT_EQ(pBar->GetOpenPopup(), pExpand->GetIndex());
  // The popups and the add-or-remove entry are fetched anew, because the re-open may have replaced
  // the objects the earlier pointers refer to.
  pExpandPopup = pExpand->GetCommandBar();
  ASSERT_NE(pExpandPopup, nullptr);
  // With the first control hidden the last one fits on the bar, so the expand popup no longer
  // lists it.
  EXPECT_EQ(pExpandPopup->GetControls()->FindControl(nLast), nullptr);
  pAddRemove = pExpandPopup->GetControls()->FindControl(XTP_ID_TOOLBAR_ADDORREMOVE);
  ASSERT_NE(pAddRemove, nullptr);
  EXPECT_EQ(pExpandPopup->GetOpenPopup(), pAddRemove->GetIndex());
  ASSERT_NE(pAddRemove->GetCommandBar(), nullptr);
  EXPECT_FALSE(pAddRemove->GetCommandBar()->GetControl(0)->GetChecked());

  // Without the expand popup open, a toggle opens nothing.
  pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  CXTPPopupBar* pLoose = NewPopup();
  pBar->BuildCustomizeList(pLoose);
  // This list belongs to no open popup. The toggle must not bring the bar into tracking mode or
  // open anything, even after the messages have been pumped.
  pLoose->GetControl(0)->OnExecute();
  PumpTestMessages(30);
  EXPECT_EQ(pBar->GetOpenPopup(), -1);
  EXPECT_FALSE(pBar->IsTrackingMode());
  pLoose->InternalRelease();
}

TEST_F(ToolBarTest, AControlOutsideTheDefaultSetIsListedDisabled) {
  ASSERT_TRUE(pBar->LoadToolBar(201, FALSE));
  // Resource 201 supplies 100, 101 and 102, so 103 is not part of the default set. Its entry is
  // there but disabled.
  pBar->GetControls()->Add(xtpControlButton, 103);
  pBar->m_bBuiltIn = FALSE;
  CXTPPopupBar* pList = NewPopup();
  pBar->BuildCustomizeList(pList);
  // Three default controls and the added one make 4; with a reset entry it would be 5.
  ASSERT_EQ(pList->GetControlCount(), 4) << "no reset entry for a bar that is not built in";
  EXPECT_EQ(pList->GetControl(3)->GetID(), 103);
  EXPECT_FALSE(pList->GetControl(3)->GetEnabled());
  pList->InternalRelease();
}

TEST_F(ToolBarTest, AControlWhoseActionIsHiddenIsNotListed) {
  ASSERT_TRUE(pBar->LoadToolBar(201, FALSE));
  CXTPControlActions actions(nullptr);
  CXTPControlAction* pAction = actions.Add(101, new CXTPControlAction(&actions));
  CXTPControl* pControl = pBar->GetControls()->FindControl(101);
  pControl->SetAction(pAction);
  // The control itself has no hide flag. The action's visibility alone keeps it out of the list.
  pAction->m_bVisible = FALSE;
  CXTPPopupBar* pList = NewPopup();
  pBar->BuildCustomizeList(pList);
  EXPECT_EQ(pList->GetControls()->FindControl(101), nullptr);
  EXPECT_EQ(pList->GetControlCount(), 3) << "the other two and the reset entry";
  // The actions collection is a local and dies before the bar does, so the control lets go of the
  // action first.
  pControl->SetAction(nullptr);
  pList->InternalRelease();
}

TEST_F(ToolBarTest, TheListShowsWhichControlsByHideFlagTypeAndShortcut) {
  // One row for each type or hide flag. Flags for lack of room or set by the user keep a control
  // listed; flags that make it unavailable drop it. In rows that are not listed bIcon is never
  // checked.
  const struct {
    const char* name;
    XTPControlType type;
    DWORD dwHide;
    BOOL bListed;
    BOOL bIcon;  // the entry takes the control's icon
  } cases[] = {
      {"button", xtpControlButton, 0, TRUE, TRUE},
      {"popup", xtpControlPopup, 0, TRUE, TRUE},
      {"button popup", xtpControlButtonPopup, 0, TRUE, TRUE},
      {"split popup", xtpControlSplitButtonPopup, 0, TRUE, TRUE},
      {"combo box", xtpControlComboBox, 0, TRUE, FALSE},
      {"label", xtpControlLabel, 0, TRUE, FALSE},
      {"hidden", xtpControlButton, xtpHideGeneric, FALSE, TRUE},
      {"other template", xtpControlButton, xtpHideDocTemplate, FALSE, TRUE},
      {"other ribbon tab", xtpControlButton, xtpHideRibbonTab, FALSE, TRUE},
      {"wrapped out", xtpControlButton, xtpHideWrap, TRUE, TRUE},
      {"with the tab row", xtpControlButton, xtpHideDockingPosition, TRUE, TRUE},
      {"scrolled out", xtpControlButton, xtpHidePopup, TRUE, TRUE},
      {"rarely used", xtpControlButton, xtpHideExpand, TRUE, TRUE},
      {"removed by the user", xtpControlButton, xtpHideCustomize, TRUE, TRUE},
  };
  const int nCases = static_cast<int>(sizeof(cases) / sizeof(cases[0]));
  for (int i = 0; i < nCases; ++i) {
    CXTPControl* pControl = pBar->GetControls()->Add(cases[i].type, 300 + i);
    // Icon ids start at 900 and control ids at 300, so the entry shows which one it took: the
    // combo box in row 4 must give 304 and not 904.
    pControl->SetIconId(900 + i);
    pControl->SetHideFlags(cases[i].dwHide);
  }
  // There are two sources for the shortcut text: 300 has it set on the control, while 301 gets it
  // from the accelerator table through its command id. 302 has neither and must stay empty.
  pBar->GetControl(0)->SetShortcutText(L"Ctrl+B");
  XTP_SHORTCUTMANAGER_ACCEL accel;
  accel.cmd = 301;
  accel.key[0].fVirt = FVIRTKEY | FCONTROL;
  accel.key[0].key = 'P';
  pCommandBars->GetShortcutManager()->SetAccelRecords(&accel, 1);
  // The bar's own expand and close buttons are among its controls too, but the user must not be
  // offered them for removal.
  for (int nId : {XTP_ID_TOOLBAR_EXPAND, XTP_ID_TOOLBAR_HIDE})
    pBar->GetControls()->AddControl(new CXTPControlButton, nId, L"", -1, TRUE);

  CXTPPopupBar* pList = NewPopup();
  pBar->BuildCustomizeList(pList);
  for (int i = 0; i < nCases; ++i) {
    SCOPED_TRACE(cases[i].name);
    CXTPControl* pEntry = pList->GetControls()->FindControl(300 + i);
    EXPECT_EQ(pEntry != nullptr, cases[i].bListed != FALSE);
    if (!pEntry) continue;
    EXPECT_EQ(pEntry->GetIconId(), cases[i].bIcon ? 900 + i : 300 + i);
    // Only the control removed by the user is unchecked. One that was wrapped out or scrolled out
    // still belongs to the bar and keeps its check mark.
    EXPECT_EQ(pEntry->GetChecked() != 0, cases[i].dwHide != xtpHideCustomize);
    EXPECT_FALSE(pEntry->GetEnabled()) << "no default set";
  }
  EXPECT_EQ(pList->GetControls()->FindControl(XTP_ID_TOOLBAR_EXPAND), nullptr);
  EXPECT_EQ(pList->GetControls()->FindControl(XTP_ID_TOOLBAR_HIDE), nullptr);
  // The bar was not loaded from a resource, so it has no default set and the list ends without a
  // reset entry.
  EXPECT_EQ(pList->GetControls()->FindControl(XTP_ID_TOOLBAR_RESET), nullptr);
  EXPECT_EQ(pList->GetControls()->FindControl(300)->GetShortcutText(), CString(L"Ctrl+B"));
  EXPECT_EQ(pList->GetControls()->FindControl(301)->GetShortcutText(), CString(L"Ctrl+P"));
  EXPECT_EQ(pList->GetControls()->FindControl(302)->GetShortcutText(), CString(L""));
  // The user's choice is kept even without a default set to return to.
  EXPECT_NE(pBar->GetControls()->FindControl(300 + nCases - 1), nullptr);
  pList->InternalRelease();
}

TEST_F(ToolBarTest, ResetAsksTheSiteOwnedQuestionAndCancelKeepsTheChanges) {
  ASSERT_TRUE(pBar->LoadToolBar(201, FALSE));
  pBar->GetControls()->Remove(pBar->GetControl(0));
  ASSERT_TRUE(pBar->IsResettable());
  // Takes the place of the message box, records each request and answers it with cancel, so that
  // Reset does not stop in a modal loop.
  zel::mfc::MessageBoxCapture capture(IDCANCEL);
  pBar->Reset(TRUE);
  ASSERT_EQ(capture.Requests().size(), 1u);
  const auto& request = capture.Requests()[0];
  EXPECT_EQ(request.hWndOwner, site.GetSafeHwnd());
  EXPECT_EQ(request.nType, UINT(MB_OKCANCEL | MB_ICONWARNING));
  EXPECT_EQ(request.strText,
            CString(L"Are you sure you want to reset the changes made to the 'Standard' toolbar?"));
  // Cancel leaves the bar with the two controls that remained and sends no reset message to the
  // site.
  EXPECT_EQ(pBar->GetControlCount(), 2);
  EXPECT_EQ(site.Count(kBarReset), 0);
}

TEST_F(ToolBarTest, ResetAnsweredOkInTheRealBoxRestoresTheDefaultSet) {
  ASSERT_TRUE(pBar->LoadToolBar(201, FALSE));
  // One default control is taken away and a foreign one added, so the reset has to undo both kinds
  // of change.
  pBar->GetControls()->Remove(pBar->GetControl(0));
  pBar->GetControls()->Add(xtpControlButton, 103);
  std::wstring text;
  // Set up before Reset is called, because Reset does not return until the box is closed; the step
  // runs while the box is open.
  ModalDialogDriver drive(AfxGetAppName(), {[&](HWND hDlg) {
                            text = ModalDialogDriver::MessageBoxText(hDlg);
                            EXPECT_EQ(::GetWindow(hDlg, GW_OWNER), site.GetSafeHwnd());
                            ModalDialogDriver::Answer(hDlg, IDOK);
                          }});
  pBar->Reset(TRUE);
  EXPECT_EQ(drive.StepsRun(), 1u);
  EXPECT_FALSE(drive.TimedOut());
  EXPECT_NE(text.find(L"'Standard' toolbar"), std::wstring::npos);
  // 100 is back in first place and 103 is gone: the reset replaces the controls by the default set
  // rather than adding what is missing.
  ASSERT_EQ(pBar->GetControlCount(), 3);
  EXPECT_EQ(pBar->GetControl(0)->GetID(), 100);
  EXPECT_EQ(pBar->GetControl(2)->GetID(), 102);
  EXPECT_FALSE(pBar->IsResettable());
  auto messages = site.Messages(kBarReset);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].lParam, reinterpret_cast<LPARAM>(pBar));
}

TEST_F(ToolBarTest, ResetNeedsABuiltInCustomizableBarWithAnId) {
  ASSERT_TRUE(pBar->LoadToolBar(201, FALSE));
  // An empty bar makes the effect plain: it stays at 0 controls while a reset is refused and goes
  // to the default set's 3 when one is done.
  pBar->GetControls()->RemoveAll();
  zel::mfc::MessageBoxCapture capture(IDOK);
  pBar->m_bCustomizable = FALSE;
  pBar->Reset(TRUE);
  EXPECT_FALSE(pBar->IsResettable());
  pBar->m_bCustomizable = TRUE;
  pBar->m_bBuiltIn = FALSE;
  pBar->Reset(TRUE);
  // Both refusals come before the question, so the user is not asked about a reset that cannot
  // take place.
  EXPECT_TRUE(capture.Requests().empty());
  EXPECT_EQ(pBar->GetControlCount(), 0);
  pBar->m_bBuiltIn = TRUE;
  pBar->Reset(FALSE);
  EXPECT_EQ(pBar->GetControlCount(), 3);
}

TEST_F(ToolBarTest, TabInADialogMovesTheFocusToTheNextTabItem) {
  AddButtons(pBar, {100, 101});
  // Placed in a dialog: no dock context.
  delete pBar->m_pDockContext;
  // Cleared after the delete, or the bar's destructor would delete the same object again.
  pBar->m_pDockContext = nullptr;
  const DWORD dwButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
  HWND hFirst = ::CreateWindowExW(0, L"BUTTON", L"First", dwButton, 0, 60, 60, 20,
                                  site.GetSafeHwnd(), nullptr, nullptr, nullptr);
  HWND hLast = ::CreateWindowExW(0, L"BUTTON", L"Last", dwButton, 70, 60, 60, 20,
                                 site.GetSafeHwnd(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(hFirst && hLast);
  // Tab order follows the order of creation: the bar, First, Last. Going forward from the bar
  // gives First; going backward wraps around to Last.
  const struct {
    bool shift;
    HWND hExpected;
  } cases[] = {{false, hFirst}, {true, hLast}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shift);
    ::SetFocus(pBar->GetSafeHwnd());
    // Focus, tracking and selection are set again for each case, because the Tab of the previous
    // one ended them.
    pBar->SetTrackingMode(TRUE, FALSE, TRUE);
    pBar->SetSelected(0, xtpSelectByKeyboard);
    // The handler is called directly, with no real key press behind it, so the key and shift
    // states it may read are set by hand. They are released again before the checks.
    zel::testing::SetKeyDown(VK_TAB, true);
    zel::testing::SetModifierKeys(c.shift, false);
    pBar->OnHookKeyDown(VK_TAB, 0);
    zel::testing::SetModifierKeys(false, false);
    zel::testing::SetKeyDown(VK_TAB, false);
    EXPECT_EQ(::GetFocus(), c.hExpected);
    EXPECT_FALSE(pBar->IsTrackingMode());
  }
  ::DestroyWindow(hFirst);
  ::DestroyWindow(hLast);
}

TEST_F(ToolBarTest, CopyTakesTheToolBarFlags) {
  // All three flags get the opposite of what the constructor gives, so a clone that was only
  // constructed and not copied would fail.
  pBar->m_bBuiltIn = FALSE;
  pBar->m_bTemporary = TRUE;
  pBar->m_bCloseable = FALSE;
  CXTPCommandBar* pClone = pBar->Clone(FALSE);
  // Clone returns the base type; the cast proves that the clone is a toolbar and not just a
  // command bar.
  auto* pCopy = dynamic_cast<CXTPToolBar*>(pClone);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_FALSE(pCopy->m_bBuiltIn);
  EXPECT_TRUE(pCopy->m_bTemporary);
  EXPECT_FALSE(pCopy->m_bCloseable);
  EXPECT_EQ(pCopy->GetTitle(), CString(L"Standard"));
  pClone->InternalRelease();
}

TEST_F(ToolBarTest, APressOffTheControlsDragsTheBarAlsoInCustomizeMode) {
  CXTPControl* pSave = pBar->GetControls()->Add(xtpControlButton, 100);
  // The rectangle is set by hand because no layout has run. It ends at x 23, so the press at x 80
  // hits no control.
  pSave->SetRect(CRect(0, 0, 23, 22));
  for (BOOL bCustomize : {FALSE, TRUE}) {
    SCOPED_TRACE(bCustomize);
    pCommandBars->SetCustomizeMode(bCustomize);
    pCommandBars->GetOptions()->bDirtyState = FALSE;
    // The release ends the drag loop at once; a finished drag marks the
    // options changed.
    ::PostMessageW(pBar->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(80, 10));
    ::SendMessageW(pBar->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 10));
    EXPECT_TRUE(pCommandBars->GetOptions()->bDirtyState);
    MSG msg;
    // If the drag loop did not take the posted button-up, it is removed here, so that it cannot
    // end the next pass's drag or reach a later test.
    while (::PeekMessageW(&msg, pBar->GetSafeHwnd(), WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) {
    }
    pCommandBars->SetCustomizeMode(FALSE);
  }
}

TEST_F(ToolBarTest, TheGripperOfADockedBarShowsTheSizeAllCursor) {
  pBar->m_dwStyle = CBRS_GRIPPER;
  ::SetWindowPos(pBar->GetSafeHwnd(), nullptr, 0, 0, 200, 30, SWP_NOZORDER | SWP_NOACTIVATE);
  HWND hWnd = pBar->GetSafeHwnd();
  // WM_SETCURSOR has no coordinates, so the real pointer is moved to the point first. The arrow is
  // set before each message, so a cursor left from an earlier call cannot pass for an answer.
  auto cursorAt = [&](int x, int y) {
    POINT pt = {x, y};
    ::ClientToScreen(hWnd, &pt);
    ::SetCursorPos(pt.x, pt.y);
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    ::SendMessageW(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return ::GetCursor();
  };
  POINT ptCheck;
  ::SetCursorPos(5, 5);
  ::GetCursorPos(&ptCheck);
  if (ptCheck.x != 5) GTEST_SKIP() << "the pointer cannot be placed here";
  const HCURSOR hSizeAll = ::LoadCursorW(nullptr, IDC_SIZEALL);
  // The gripper is 6 wide on a horizontal bar, so x 3 is on it and x 60 is well past it.
  EXPECT_EQ(cursorAt(3, 10), hSizeAll);
  EXPECT_NE(cursorAt(60, 10), hSizeAll);
  pBar->m_dwFlags &= ~0x1Fu;  // not dockable
  EXPECT_NE(cursorAt(3, 10), hSizeAll);
}

TEST_F(ToolBarTest, ARightClickOffTheControlsEndsTrackingAndClearsTheSelection) {
  CXTPControl* pSave = pBar->GetControls()->Add(xtpControlButton, 100);
  pSave->SetRect(CRect(0, 0, 23, 22));
  // The bar starts as it would be in keyboard use, with tracking on and the first control
  // selected, so the click has something to end.
  pBar->SetTrackingMode(TRUE, FALSE, TRUE);
  pBar->SetSelected(0, xtpSelectByKeyboard);
  ASSERT_TRUE(pBar->IsTrackingMode());
  // The toolbars context menu it asks for is emptied: it does not open.
  int nMenus = 0;
  site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != 0x285C) return;
    ++nMenus;
    reinterpret_cast<CXTPPopupBar*>(m.lParam)->GetControls()->RemoveAll();
  };
  ::SendMessageW(pBar->GetSafeHwnd(), WM_RBUTTONDOWN, 0, MAKELPARAM(80, 10));
  site.onMessage = nullptr;
  // The menu has to be asked for exactly once, and tracking and selection are cleared even though
  // it ends up empty.
  EXPECT_EQ(nMenus, 1);
  EXPECT_FALSE(pBar->IsTrackingMode());
  EXPECT_EQ(pBar->GetSelected(), -1);
}

// A button that takes the right button itself and counts how often.
class CRightButtonControl : public CXTPControlButton {
 public:
  BOOL OnRButtonDown(CPoint) override {
    ++m_nCalls;
    // TRUE marks the click as handled, which keeps the bar from going on to its context menu.
    return TRUE;
  }
  int m_nCalls = 0;
};

TEST_F(ToolBarTest, AControlThatTakesTheRightButtonGetsItOnceAndNoMenuOpens) {
  auto* pControl = new CRightButtonControl;
  pBar->GetControls()->AddControl(pControl, 100);
  pControl->SetRect(CRect(0, 0, 23, 22));
  int nMenus = 0;
  site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != 0x285C) return;
    ++nMenus;
    // No menu is expected, but if one were asked for, emptying it would let the test fail on the
    // count instead of waiting in an open menu.
    reinterpret_cast<CXTPPopupBar*>(m.lParam)->GetControls()->RemoveAll();
  };
  ::SendMessageW(pBar->GetSafeHwnd(), WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
  site.onMessage = nullptr;
  EXPECT_EQ(pControl->m_nCalls, 1);
  EXPECT_EQ(nMenus, 0);
}

// --- Tooltips ---------------------------------------------------------------------------------

TEST_F(ToolBarTest, TooltipsGetTheShortcutOnlyWithAccelTipsAndNeverForMarkup) {
  CXTPControl* pSave = pBar->GetControls()->Add(xtpControlButton, 100);
  pSave->SetRect(CRect(0, 0, 23, 22));
  pSave->SetShortcutText(L"Ctrl+S");
  CXTPControl* pMarkup = pBar->GetControls()->Add(xtpControlButton, 101);
  pMarkup->SetRect(CRect(23, 0, 46, 22));
  pMarkup->SetTooltip(L"<b>Print</b>");
  pMarkup->SetShortcutText(L"Ctrl+P");
  // The points pick the target: x 5 is on Save, x 30 is on Print, whose rectangle runs from 23 to
  // 46, and x 80 is on neither. Turning screen tips off gives -1 even over a control, and markup
  // text stays as it is although accelerator tips are on.
  const struct {
    CPoint pt;
    BOOL bAccelTips;
    BOOL bScreenTips;
    INT_PTR nExpected;
    const wchar_t* pszText;
  } cases[] = {
      {CPoint(5, 5), FALSE, TRUE, 100, L"Save"},
      {CPoint(5, 5), TRUE, TRUE, 100, L"Save (Ctrl+S)"},
      {CPoint(30, 5), TRUE, TRUE, 101, L"<b>Print</b>"},
      {CPoint(5, 5), TRUE, FALSE, -1, nullptr},
      {CPoint(80, 5), TRUE, TRUE, -1, nullptr},
  };
  for (const auto& c : cases) {
    pCommandBars->GetOptions()->bToolBarAccelTips = c.bAccelTips;
    pCommandBars->GetOptions()->bToolBarScreenTips = c.bScreenTips;
    TOOLINFO ti = {};
    ti.cbSize = XTP_TOOLINFO_SIZE;
    EXPECT_EQ(pBar->OnToolHitTest(c.pt, &ti), c.nExpected) << c.pt.x << " " << c.bAccelTips;
    // Without a hit there is no text to check or free.
    if (!c.pszText) continue;
    EXPECT_EQ(ti.hwnd, pBar->GetSafeHwnd());
    EXPECT_EQ(CRect(ti.rect), pBar->GetControls()->HitTest(c.pt)->GetRect());
    ASSERT_NE(ti.lpszText, nullptr);
    EXPECT_STREQ(ti.lpszText, c.pszText);
    // The text was allocated for the caller, so each hit has to be freed with the matching
    // function.
    CXTPToolTipContext::FreeToolText(ti.lpszText);
  }
}

// --- The floating window's messages ----------------------------------------------------------

BOOL ToolBarTopLevelIsForeground(HWND hWnd) {
  // Climbs from the floating bar through its owner to the top window. The foreground is then
  // compared with the popup last active there, so a popup of the site in front also counts as the
  // site being active.
  HWND hTop = ::GetAncestor(hWnd, GA_ROOTOWNER);
  return hTop && ::GetLastActivePopup(hTop) == ::GetForegroundWindow();
}

// Adds a floating bar at a fixed place on the screen, beside the docked bar of the base fixture,
// so messages can be sent to both kinds. The manager owns both, so the base TearDown is enough.
class FloatingToolBarTest : public ToolBarTest {
 protected:
  void SetUp() override {
    ToolBarTest::SetUp();
    pFloating = new CXTPToolBar;
    pFloating->SetCommandBars(pCommandBars);
    pCommandBars->m_arrBars.Add(pFloating);
    ASSERT_TRUE(pFloating->CreateBarWindow(xtpBarFloating));
    ::SetWindowPos(pFloating->GetSafeHwnd(), nullptr, 50, 60, 120, 80,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    hWnd = pFloating->GetSafeHwnd();
  }
  CXTPToolBar* pFloating = nullptr;
  HWND hWnd = nullptr;
};

TEST_F(FloatingToolBarTest, TheEdgesAreSizingBorders) {
  // The window covers x 50 to 169 and y 60 to 139 on the screen, which is the system WM_NCHITTEST
  // uses. Each point lies on or next to one edge, for example y 139 = 60 + 80 - 1 on the bottom
  // row; (100, 100) is well inside.
  const struct {
    POINT pt;
    LRESULT nHit;
  } cases[] = {{{100, 61}, HTTOP},   {{100, 139}, HTBOTTOM}, {{51, 100}, HTLEFT},
               {{169, 100}, HTRIGHT}, {{100, 100}, HTCLIENT}};
  for (const auto& c : cases)
    EXPECT_EQ(::SendMessageW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(c.pt.x, c.pt.y)), c.nHit)
        << c.pt.x << "," << c.pt.y;
}

TEST_F(FloatingToolBarTest, FloatStatusShowsHidesAndAnswersSyncActive) {
  EXPECT_EQ(::SendMessageW(hWnd, WM_FLOATSTATUS, FS_HIDE, 0), 0);
  EXPECT_FALSE(::IsWindowVisible(hWnd));
  ::SendMessageW(hWnd, WM_FLOATSTATUS, FS_SHOW, 0);
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  ::SendMessageW(hWnd, WM_FLOATSTATUS, FS_DISABLE, 0);
  EXPECT_FALSE(::IsWindowEnabled(hWnd));
  ::SendMessageW(hWnd, WM_FLOATSTATUS, FS_ENABLE, 0);
  EXPECT_TRUE(::IsWindowEnabled(hWnd));
  // The answer 1 fits the MFS_SYNCACTIVE style of the floating window: the bar wants to look
  // active together with its frame.
  EXPECT_EQ(::SendMessageW(hWnd, WM_FLOATSTATUS, FS_SYNCACTIVE, 0), 1);
  // A docked bar takes no part.
  EXPECT_EQ(::SendMessageW(pBar->GetSafeHwnd(), WM_FLOATSTATUS, FS_SYNCACTIVE | FS_HIDE, 0), 0);
  // The hide request was sent in the same message as the query, so both the answer 0 and the
  // visible window show that a docked bar ignores it.
  EXPECT_TRUE(::IsWindowVisible(pBar->GetSafeHwnd()));
}

TEST_F(FloatingToolBarTest, FrameActivationHidesAndShowsTheBarWhenFloatingBarsFollowIt) {
  // Another top-level window takes the activation from the site.
  HWND hOther = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                  nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(hOther);
  ::SetForegroundWindow(hOther);
  ::SetActiveWindow(hOther);
  // Windows may refuse a change of the foreground window. The deactivation part makes sense only
  // when the site has really lost it, so the test is skipped otherwise.
  if (ToolBarTopLevelIsForeground(hWnd)) {
    ::DestroyWindow(hOther);
    GTEST_SKIP() << "the site stays the active window here";
  }
  // With the option off the frame's deactivation must leave the bar on screen; the same message is
  // then sent with the option on.
  pCommandBars->GetOptions()->bSyncFloatingBars = FALSE;
  ::SendMessageW(hWnd, WM_FLOATSTATUS, FS_DEACTIVATE, 0);
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  pCommandBars->GetOptions()->bSyncFloatingBars = TRUE;
  ::SendMessageW(hWnd, WM_FLOATSTATUS, FS_DEACTIVATE, 0);
  EXPECT_FALSE(::IsWindowVisible(hWnd));
  // Only the window is hidden. If the bar's own state changed as well, the activation later on
  // could not tell this bar from one the user has closed.
  EXPECT_TRUE(pFloating->IsVisible()) << "the bar's own state is kept";
  ::DestroyWindow(hOther);
  ::SetForegroundWindow(site.GetSafeHwnd());
  ::SetActiveWindow(site.GetSafeHwnd());
  if (!ToolBarTopLevelIsForeground(hWnd)) GTEST_SKIP() << "the site cannot take the activation back";
  ::SendMessageW(hWnd, WM_FLOATSTATUS, FS_ACTIVATE, 0);
  EXPECT_TRUE(::IsWindowVisible(hWnd)) << "the frame's activation shows the bar again";
}

TEST_F(FloatingToolBarTest, InCustomizeModeAClickDoesNotActivate) {
  pCommandBars->SetCustomizeMode(TRUE);
  // MA_NOACTIVATE lets the click through but leaves the activation where it is, so clicking a
  // floating bar does not take it from another window during customizing.
  EXPECT_EQ(::SendMessageW(hWnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(site.GetSafeHwnd()),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  pCommandBars->SetCustomizeMode(FALSE);
}

}  // namespace
