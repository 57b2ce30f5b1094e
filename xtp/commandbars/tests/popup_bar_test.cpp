// The popup bar's window: its class and styles, opening below its control
// with the messages to the site, never activating, and closing.
#include <gtest/gtest.h>

#include <windows.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "mfc/Core.h"
#include "mfc/win/BarLayout.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPMenuSoundPlayer.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

// A toolbar with one popup control whose menu holds the buttons 501 to 503 at indices 0 to 2.
// Tests open the menu with OnClick at (20, 10), a point inside the control's rectangle, and may
// leave it open, since TearDown closes it.
class PopupBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
    popup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
    // The rectangle is set by hand instead of by a layout, so that the place where the popup has
    // to open, from the bottom left corner (10, 22), is known.
    popup->SetRect(CRect(10, 0, 60, 22));
    popupBar = static_cast<CXTPPopupBar*>(popup->GetCommandBar());
    for (int nId = 501; nId <= 503; ++nId) popupBar->GetControls()->Add(xtpControlButton, nId);
  }
  // Runs after a failed ASSERT too, so an open popup is closed before the test bed it belongs to
  // is destroyed.
  void TearDown() override { bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE); }

  CCommandBarsTestBed bed;
  CXTPControlPopup* popup = nullptr;
  CXTPPopupBar* popupBar = nullptr;
};

TEST_F(PopupBarTest, OpensBelowItsControlWithoutActivatingAndClosesAgain) {
  // Drops the messages caused by setting up, so that the counts below start at the click.
  bed.site.Clear();
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  HWND hPopup = popupBar->GetSafeHwnd();
  ASSERT_NE(hPopup, nullptr);
  EXPECT_TRUE(::IsWindowVisible(hPopup));
  wchar_t szClass[32] = {};
  ::GetClassNameW(hPopup, szClass, 32);
  EXPECT_STREQ(szClass, L"XTPPopupBar");
  EXPECT_TRUE(::GetClassLongW(hPopup, GCL_STYLE) & CS_SAVEBITS);
  EXPECT_TRUE(::GetWindowLongW(hPopup, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(::GetWindowLongW(hPopup, GWL_STYLE) & WS_POPUP);
  // MA_NOACTIVATE lets the click through to the popup while the frame keeps the activation.
  EXPECT_EQ(::SendMessageW(hPopup, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(bed.site.GetSafeHwnd()),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  // The site hears this message once for the opening; the matching 0x285D is counted once after
  // the closing click.
  EXPECT_EQ(bed.site.Count(0x285B), 1);

  // Below the control (a horizontal bar flips), left edges aligned but for
  // the pixel the default theme widens the exclude rectangle by.
  CRect rcPopup;
  ::GetWindowRect(hPopup, &rcPopup);
  // The control's bottom left corner in screen coordinates, the same ones GetWindowRect answers
  // in.
  POINT ptBottomLeft = bed.ScreenPoint(10, 22);
  EXPECT_EQ(rcPopup.left, ptBottomLeft.x - 1);
  EXPECT_EQ(rcPopup.top, ptBottomLeft.y);
  EXPECT_GT(rcPopup.Height(), 3 * 10);
  EXPECT_EQ(popupBar->GetParentCommandBar(), bed.pBar);

  // A second click on the control of an open popup closes it. The window is destroyed, but the bar
  // object lives on with a null handle and no parent bar, which is what allows the third click to
  // open it again.
  popup->OnClick(FALSE, CPoint(20, 10));
  EXPECT_FALSE(popup->IsPopupOpen());
  EXPECT_FALSE(::IsWindow(hPopup));
  EXPECT_EQ(popupBar->GetSafeHwnd(), nullptr);
  EXPECT_EQ(bed.site.Count(0x285D), 1);
  EXPECT_EQ(popupBar->GetParentCommandBar(), nullptr);

  // The same bar opens again.
  popup->OnClick(FALSE, CPoint(20, 10));
  EXPECT_TRUE(popup->IsPopupOpen());
  EXPECT_NE(popupBar->GetSafeHwnd(), nullptr);
}

TEST_F(PopupBarTest, ItsEndDeselectsTheOpeningControlInAnyBar) {
  // The opener must sit in a bar that is not itself a popup, or the test would not cover the case
  // its name speaks of.
  ASSERT_NE(bed.pBar->GetPosition(), xtpBarPopup);
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  bed.pBar->SetSelected(popup->GetIndex(), xtpSelectByMouse);
  // Tracking is ended on the popup itself, not through the toolbar as elsewhere, so the toolbar's
  // selection can only be cleared by the popup reaching back to its opener.
  popupBar->SetTrackingMode(FALSE, FALSE, FALSE);
  EXPECT_FALSE(popup->IsPopupOpen());
  EXPECT_EQ(bed.pBar->GetSelected(), -1);
}

// The sounds the player's worker asked for.
std::mutex g_soundLock;
// Written on the player's worker thread and read by the test, so access goes through g_soundLock
// while the worker runs.
std::vector<std::wstring> g_sounds;

// Stands in for the system's PlaySound, so nothing is heard. A null name, which asks PlaySound to
// stop, is not recorded.
BOOL WINAPI RecordSound(LPCWSTR pszSound, HMODULE, DWORD) {
  std::lock_guard<std::mutex> guard(g_soundLock);
  if (pszSound != nullptr) g_sounds.push_back(pszSound);
  return TRUE;
}

// Waits until at least n sounds are recorded and returns a copy made under the lock. After 5
// seconds it returns whatever has come, so a missing sound shows up as a failed comparison instead
// of a hang. The lock is released before the sleep so the worker can record.
std::vector<std::wstring> SoundsAfter(size_t n) {
  const ULONGLONG deadline = ::GetTickCount64() + 5000;
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(g_soundLock);
      if (g_sounds.size() >= n || ::GetTickCount64() >= deadline) return g_sounds;
    }
    ::Sleep(5);
  }
}

TEST_F(PopupBarTest, OpeningPlaysTheMenuPopupSoundAndExecutingTheMenuCommandOne) {
  CXTPMenuSoundPlayer* pPlayer = XTPMenuSoundPlayer();
  // The worker is stopped first because the list is then cleared without the lock and the play
  // function exchanged.
  pPlayer->StopThread();
  g_sounds.clear();
  pPlayer->SetPlayFunction(&RecordSound);
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  EXPECT_EQ(SoundsAfter(1), (std::vector<std::wstring>{L"MenuPopup"}));
  // A request that comes while the worker still holds the last one is
  // dropped with it.
  for (const ULONGLONG deadline = ::GetTickCount64() + 5000;
       pPlayer->GetPendingSound() != 0 && ::GetTickCount64() < deadline;)
    ::Sleep(1);
  popupBar->GetControls()->GetAt(0)->OnExecute();
  EXPECT_EQ(SoundsAfter(2), (std::vector<std::wstring>{L"MenuPopup", L"MenuCommand"}));
  // The player is shared by the whole process: its worker has to end before the recording function
  // is taken away again.
  pPlayer->StopThread();
  pPlayer->SetPlayFunction(nullptr);
}

// The flag is set beforehand, so its state afterwards tells the two behaviours apart: the popup
// draws at once and clears it, the toolbar leaves it for the idle update.
TEST_F(PopupBarTest, ARedrawRequestRedrawsAPopupAtOnceAndMarksABar) {
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  CXTPCommandBar* const bars[] = {popupBar, bed.pBar};
  for (CXTPCommandBar* pBar : bars) {
    const bool bPopup = pBar == popupBar;
    SCOPED_TRACE(bPopup ? "popup bar" : "toolbar");
    pBar->m_nIdleFlags |= xtpIdleRedraw;
    pBar->DelayRedraw();
    EXPECT_EQ((pBar->m_nIdleFlags & xtpIdleRedraw) != 0, !bPopup);
    // While locked both only mark it.
    pBar->m_nIdleFlags &= ~xtpIdleRedraw;
    // A locked popup may not draw, so DelayRedraw has to set the flag that was just cleared. The
    // lock is taken off again before the next bar and the teardown.
    pBar->m_nLockRedraw = 1;
    pBar->DelayRedraw();
    EXPECT_TRUE(pBar->m_nIdleFlags & xtpIdleRedraw);
    pBar->m_nLockRedraw = 0;
  }
}

TEST_F(PopupBarTest, WithoutSavedBitsTheClassDropsTheStyle) {
  // Has to precede the click, as the window class is chosen when the popup's window is created.
  bed.pCommandBars->GetOptions()->bUseSystemSaveBitsStyle = FALSE;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_NE(popupBar->GetSafeHwnd(), nullptr);
  EXPECT_FALSE(::GetClassLongW(popupBar->GetSafeHwnd(), GCL_STYLE) & CS_SAVEBITS);
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  bed.pCommandBars->GetOptions()->bUseSystemSaveBitsStyle = TRUE;
}

TEST_F(PopupBarTest, AContextMenuOpensAtItsPointAndFindsItsDefaultItem) {
  // This menu belongs to no control, so the test holds its reference and releases it at the end,
  // after the window is closed.
  CXTPPopupBar* pMenu = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  pMenu->GetControls()->Add(xtpControlButton, 601);
  pMenu->GetControls()->Add(xtpControlButton, 602)->SetDefaultItem(TRUE);
  // The answer is an index, not a command id: 602 was added second.
  EXPECT_EQ(pMenu->GetDefaultItem(), 1);
  ASSERT_TRUE(pMenu->PopupAt(150, 150));
  CRect rc;
  ::GetWindowRect(pMenu->GetSafeHwnd(), &rc);
  // With no opening control there is no rectangle to keep clear of, so the top left corner lands
  // on the point itself.
  EXPECT_EQ(rc.TopLeft(), CPoint(150, 150));
  EXPECT_EQ(pMenu->GetParentCommandBar(), nullptr);
  pMenu->SetTrackingMode(FALSE, TRUE, FALSE);
  EXPECT_EQ(pMenu->GetSafeHwnd(), nullptr);
  pMenu->InternalRelease();
}

TEST_F(PopupBarTest, TheAnimationKindFollowsTheOptions) {
  CXTPCommandBarsOptions* pOptions = bed.pCommandBars->GetOptions();
  // A fixed kind is answered unchanged; the two kinds below, random and the Windows default, are
  // resolved to one of these.
  for (XTPAnimationType type : {xtpAnimateUnfold, xtpAnimateSlide, xtpAnimateFade, xtpAnimateNone}) {
    pOptions->animationType = type;
    EXPECT_EQ(popupBar->GetAnimationType(), type);
  }
  // Random must resolve to one of the three real animations, never to none or to the random value
  // itself. Twenty draws make a stray value likely to show, though the test does not demand that
  // all three turn up.
  pOptions->animationType = xtpAnimateRandom;
  for (int i = 0; i < 20; ++i) {
    int nType = popupBar->GetAnimationType();
    EXPECT_TRUE(nType == xtpAnimateUnfold || nType == xtpAnimateSlide || nType == xtpAnimateFade)
        << nType;
  }
  // The expected kind is worked out from the user's own settings, so the test holds on any
  // machine: menu animation off gives none, on with fading gives fade, on without it gives slide.
  pOptions->animationType = xtpAnimateWindowsDefault;
  BOOL bAnimation = FALSE, bFade = FALSE;
  ::SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &bAnimation, 0);
  ::SystemParametersInfoW(SPI_GETMENUFADE, 0, &bFade, 0);
  EXPECT_EQ(popupBar->GetAnimationType(),
            !bAnimation ? xtpAnimateNone : bFade ? xtpAnimateFade : xtpAnimateSlide);
}

TEST_F(PopupBarTest, OnlyAPopupItsParentAskedForAnimates) {
  bed.pCommandBars->GetOptions()->animationType = xtpAnimateUnfold;
  CXTPPaintManager* pPaint = bed.pBar->GetPaintManager();
  // A zero duration keeps the test quick, and the cleared frame counter shows whether the next
  // opening drew any animation.
  pPaint->m_nAnimationTime = 0;
  pPaint->m_nAnimationFrames = 0;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  EXPECT_EQ(pPaint->m_nAnimationFrames, 0);
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  // The request holds for one opening: the popup takes it and the flag is FALSE again afterwards.
  // Without it the unfold option alone draws no frames, as the first half shows.
  bed.pBar->m_bAnimatePopup = TRUE;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  EXPECT_GT(pPaint->m_nAnimationFrames, 0);
  EXPECT_FALSE(bed.pBar->m_bAnimatePopup);
}

TEST_F(PopupBarTest, CloneKeepsTheClassShadowAndReservedValues) {
  popupBar->m_bShowShadow = FALSE;
  popupBar->m_nReserved1 = 7;
  // The static type of the result is the base bar, so the cast below checks that the clone is a
  // real popup bar. It carries copies of the three buttons and has a reference of its own to
  // release.
  CXTPCommandBar* pClone = popupBar->Clone(TRUE);
  auto* pPopupClone = dynamic_cast<CXTPPopupBar*>(pClone);
  ASSERT_NE(pPopupClone, nullptr);
  EXPECT_FALSE(pPopupClone->m_bShowShadow);
  EXPECT_EQ(pPopupClone->m_nReserved1, 7);
  EXPECT_EQ(pPopupClone->GetControlCount(), 3);
  pClone->InternalRelease();
}

// Adds menus that hide rarely used commands. Collapse has to run before the popup opens, because
// the hidden items are settled on opening.
class CollapsedPopupTest : public PopupBarTest {
 protected:
  // A command listed in the map counts as rare, but this matters only once the option to show full
  // menus is off, so both are needed.
  void Collapse(std::initializer_list<UINT> rare) {
    bed.pCommandBars->GetOptions()->bAlwaysShowFullMenus = FALSE;
    for (UINT nId : rare) bed.pCommandBars->GetOptions()->m_mapHiddenCommands[nId] = TRUE;
  }
  // The popup is closed first. Then the flag that keeps later popups expanded is cleared, since
  // the mouse manager is shared and a set flag would reach the tests that follow.
  void TearDown() override {
    PopupBarTest::TearDown();
    XTPMouseManager()->m_bForceExpanded = FALSE;
  }
};

// Of the indices 0 to 2 only 0 stays shown. The expand button is a temporary control the popup
// adds for itself.
TEST_F(CollapsedPopupTest, RareItemsHideBehindTheExpandButton) {
  Collapse({502, 503});
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  EXPECT_TRUE(popupBar->HasHiddenItems());
  EXPECT_FALSE(popupBar->GetControl(0)->GetHideFlags() & xtpHideExpand);
  EXPECT_TRUE(popupBar->GetControl(1)->GetHideFlags() & xtpHideExpand);
  CXTPControl* pExpand = popupBar->GetExpandButton();
  ASSERT_NE(pExpand, nullptr);
  EXPECT_EQ(pExpand->GetID(), XTP_ID_POPUPBAR_EXPAND);
  EXPECT_TRUE(pExpand->GetTemporary());
  EXPECT_TRUE(pExpand->IsVisible());
  CRect rcClient;
  ::GetClientRect(popupBar->GetSafeHwnd(), &rcClient);
  // Top greater than bottom minus one means the button starts at the item's bottom edge or lower,
  // so touching is allowed and overlap is not.
  EXPECT_GT(pExpand->GetRect().top, popupBar->GetControl(0)->GetRect().bottom - 1);
  EXPECT_LE(pExpand->GetRect().bottom, rcClient.bottom);

  // The expand button shows them, and later popups stay expanded.
  pExpand->OnExecute();
  EXPECT_TRUE(popupBar->IsExpanded());
  EXPECT_TRUE(XTPMouseManager()->m_bForceExpanded);
  EXPECT_TRUE(XTPMouseManager()->m_bSwallowNextButtonUp);
  EXPECT_FALSE(popupBar->GetControl(1)->GetHideFlags() & xtpHideExpand);
}

TEST_F(CollapsedPopupTest, DoubleClickOrTheDelayExpandsAnOpenMenu) {
  Collapse({503});
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popupBar->HasHiddenItems());
  EXPECT_TRUE(popup->OnLButtonDblClk(CPoint(20, 10)));
  EXPECT_TRUE(popupBar->IsExpanded());
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  // The double click set this flag. Left on, it would make the next popup open expanded and the
  // second half would have nothing to test.
  XTPMouseManager()->m_bForceExpanded = FALSE;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_FALSE(popupBar->IsExpanded());
  popup->ExpandCommandBar();
  EXPECT_TRUE(popupBar->IsExpanded());
}

// Hiding everything would leave a menu with nothing but its expand button, so in this case no item
// is hidden and no button is added.
TEST_F(CollapsedPopupTest, APopupOfRareItemsOnlyShowsThemAll) {
  Collapse({501, 502, 503});
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  EXPECT_FALSE(popupBar->HasHiddenItems());
  EXPECT_EQ(popupBar->GetExpandButton(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(popupBar->GetControl(i)->GetHideFlags() & xtpHideExpand);
}

TEST_F(CollapsedPopupTest, CtrlDownExpandsAnywhereAndDownOnlyAtTheWrap) {
  Collapse({503});
  // With 503 hidden, indices 0 and 1 are shown. Down from 0 has 1 to go to; Down from 1 would wrap
  // to the top and expands instead. Ctrl+Down expands from wherever the selection is.
  const struct {
    const char* name;
    BOOL bCtrl;
    int nSelected;
    BOOL bExpands;
  } cases[] = {{"Ctrl+Down on the first", TRUE, 0, TRUE},
               {"Down on the first", FALSE, 0, FALSE},
               {"Down on the last shown", FALSE, 1, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XTPMouseManager()->m_bForceExpanded = FALSE;
    popup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(popup->IsPopupOpen());
    ASSERT_TRUE(popupBar->HasHiddenItems());
    popupBar->SetSelected(c.nSelected, xtpSelectByKeyboard);
    // The key handler learns about Ctrl from the thread's keyboard state, where the high bit,
    // 0x80, means held down. The bit is cleared right after the call so that later steps do not
    // see Ctrl as held.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = c.bCtrl ? 0x80 : 0;
    ::SetKeyboardState(keys);
    int nAnswer = popupBar->OnHookKeyDown(VK_DOWN, 0);
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(popupBar->IsExpanded(), c.bExpands);
    // An answer of 1 says the key was used up. For the plain Down the answer is left unchecked.
    if (c.bExpands) {
      EXPECT_EQ(nAnswer, 1);
    }
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  }
}

TEST_F(CollapsedPopupTest, RestingOnTheExpandButtonExpandsAfterTheDelay) {
  Collapse({503});
  for (BOOL bOption : {TRUE, FALSE}) {
    SCOPED_TRACE(bOption ? "delay on" : "delay off");
    bed.pCommandBars->GetOptions()->bShowFullAfterDelay = bOption;
    XTPMouseManager()->m_bForceExpanded = FALSE;
    popup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(popupBar->HasHiddenItems());
    HWND hWnd = popupBar->GetSafeHwnd();
    int nExpand = popupBar->GetExpandButton()->GetIndex();
    // Another selection stops the delay.
    popupBar->SetSelected(nExpand, xtpSelectByMouse);
    popupBar->SetSelected(0, xtpSelectByMouse);
    // KillTimer succeeds only if the timer exists, so its result serves as the probe: selecting
    // index 0 must already have removed the timer.
    EXPECT_FALSE(::KillTimer(hWnd, XTP_TID_EXPAND_DELAY));
    popupBar->SetSelected(nExpand, xtpSelectByMouse);
    // Here the same probe shows that the delay starts only with the option on. It also removes the
    // timer, so the timer message is then sent by hand, and the popup expands on it in both
    // rounds.
    EXPECT_EQ(::KillTimer(hWnd, XTP_TID_EXPAND_DELAY), bOption);
    ::SendMessageW(hWnd, WM_TIMER, XTP_TID_EXPAND_DELAY, 0);
    EXPECT_TRUE(popupBar->IsExpanded());
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  }
  bed.pCommandBars->GetOptions()->bShowFullAfterDelay = TRUE;
}

// Every mouse move selects the control under the pointer again: moving
// about on the expand button must not put the delay off.
TEST_F(CollapsedPopupTest, MovingOnTheExpandButtonExpandsAfterTheDelayFromTheFirstMove) {
  Collapse({503});
  bed.pCommandBars->GetOptions()->bShowFullAfterDelay = TRUE;
  XTPMouseManager()->m_bForceExpanded = FALSE;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popupBar->HasHiddenItems());
  const int nExpand = popupBar->GetExpandButton()->GetIndex();
  // Selects the button again every 100 ms for up to 1.6 seconds. If each selection restarted the
  // delay, a delay longer than 100 ms would never run out and the loop would end with the menu
  // still collapsed.
  for (int n = 0; n < 16 && !popupBar->IsExpanded(); ++n) {
    popupBar->SetSelected(nExpand, xtpSelectByMouse);
    PumpTestMessages(100);
  }
  EXPECT_TRUE(popupBar->IsExpanded());
}

// Counts what it measures and draws of the popup expand-button kind (1),
// which it gives a height of its own.
class CExpandButtonRecordingTheme : public CXTPCommandBarsOffice2000Theme {
 public:
  // The base theme does the real work. Kind 1 is then counted as drawn or measured by bDraw and
  // answered with the base width and a height of 15, which the test can recognise in the layout.
  CSize DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl, CXTPCommandBar* pBar,
                          BOOL bDraw, void* pParam) override {
    CSize sz = CXTPCommandBarsOffice2000Theme::DrawSpecialButton(pDC, nKind, pControl, pBar,
                                                                 bDraw, pParam);
    if (nKind != 1) return sz;
    ++(bDraw ? m_nDrawn : m_nMeasured);
    return CSize(sz.cx, 15);
  }
  int m_nMeasured = 0;
  int m_nDrawn = 0;
};

TEST_F(CollapsedPopupTest, TheExpandButtonIsMeasuredAndDrawnAsTheLooksPopupExpandButton) {
  Collapse({503});
  auto* pTheme = new CExpandButtonRecordingTheme;
  // Set before the click, because the button is measured while the popup is laid out on opening.
  bed.pCommandBars->m_pPaintManager = pTheme;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popupBar->HasHiddenItems());
  CXTPControl* pExpand = popupBar->GetExpandButton();
  ASSERT_NE(pExpand, nullptr);
  EXPECT_GT(pTheme->m_nMeasured, 0);
  EXPECT_EQ(pExpand->GetRect().Height(), 15);
  CRect rcClient;
  ::GetClientRect(popupBar->GetSafeHwnd(), &rcClient);
  CClientDC dc(popupBar);
  // Painting on opening may already have counted, so the counter restarts and the explicit draw
  // below must add exactly one.
  pTheme->m_nDrawn = 0;
  popupBar->DrawCommandBar(&dc, rcClient);
  EXPECT_EQ(pTheme->m_nDrawn, 1);
}

// Counts the expansions it animates.
class CExpansionCountingTheme : public CXTPCommandBarsOffice2000Theme {
 public:
  // Counts first and then lets the base class animate, so the popup still goes through the normal
  // expansion.
  void AnimateExpandingRows(CXTPCommandBar* pBar, CDC* pDestDC, CDC* pSrcDC, BOOL bDown) override {
    ++m_nExpansions;
    CXTPCommandBarsOffice2000Theme::AnimateExpandingRows(pBar, pDestDC, pSrcDC, bDown);
  }
  int m_nExpansions = 0;
};

TEST_F(CollapsedPopupTest, AnExpansionGrowsThePopupAnimatedByTheOptions) {
  Collapse({502, 503});
  auto* pTheme = new CExpansionCountingTheme;
  // No waiting and only two steps keep the animated cases short without skipping the animation
  // call that is counted.
  pTheme->m_nAnimationTime = 0;
  pTheme->m_nAnimationSteps = 2;
  bed.pCommandBars->m_pPaintManager = pTheme;
  // Unfold and fade both animate the expansion once; with no animation the popup must still grow,
  // but the theme is not called.
  const struct {
    XTPAnimationType type;
    int nExpansions;
  } cases[] = {{xtpAnimateUnfold, 1}, {xtpAnimateFade, 1}, {xtpAnimateNone, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    bed.pCommandBars->GetOptions()->animationType = c.type;
    pTheme->m_nExpansions = 0;
    XTPMouseManager()->m_bForceExpanded = FALSE;
    popup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(popupBar->HasHiddenItems());
    CRect rcBefore, rcAfter;
    ::GetWindowRect(popupBar->GetSafeHwnd(), &rcBefore);
    popupBar->ExpandBar();
    ::GetWindowRect(popupBar->GetSafeHwnd(), &rcAfter);
    // The popup grows downwards from a fixed top left corner; a shift here would move the items
    // away under the pointer.
    EXPECT_EQ(rcAfter.TopLeft(), rcBefore.TopLeft());
    EXPECT_GT(rcAfter.Height(), rcBefore.Height());
    EXPECT_EQ(pTheme->m_nExpansions, c.nExpansions);
    // A re-layout that changes nothing neither moves nor animates.
    popupBar->OnRecalcLayout();
    CRect rcAgain;
    ::GetWindowRect(popupBar->GetSafeHwnd(), &rcAgain);
    EXPECT_EQ(rcAgain, rcAfter);
    EXPECT_EQ(pTheme->m_nExpansions, c.nExpansions);
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  }
}

TEST_F(PopupBarTest, MenuItemsShowTheShortcutManagersText) {
  // One record binds Ctrl+P to command 502, the item at index 1. Item 0 has no record and shows an
  // empty text.
  XTP_SHORTCUTMANAGER_ACCEL accel;
  accel.cmd = 502;
  accel.key[0].fVirt = FVIRTKEY | FCONTROL;
  accel.key[0].key = 'P';
  bed.pCommandBars->GetShortcutManager()->SetAccelRecords(&accel, 1);
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  EXPECT_STREQ(popupBar->GetControl(1)->GetShortcutText(), L"Ctrl+P");
  EXPECT_STREQ(popupBar->GetControl(0)->GetShortcutText(), L"");
  // A context menu clears them unless the options keep them.
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  // The same bar is opened at a point, with no control behind it, and so counts as a context menu.
  // The text that was filled in before has to be cleared, not just left unset.
  ASSERT_TRUE(popupBar->PopupAt(200, 200));
  EXPECT_STREQ(popupBar->GetControl(1)->GetShortcutText(), L"");
  popupBar->SetTrackingMode(FALSE, TRUE, FALSE);
  bed.pCommandBars->GetOptions()->bShowContextMenuAccelerators = TRUE;
  ASSERT_TRUE(popupBar->PopupAt(200, 200));
  EXPECT_STREQ(popupBar->GetControl(1)->GetShortcutText(), L"Ctrl+P");
  popupBar->SetTrackingMode(FALSE, TRUE, FALSE);
}

}  // namespace

namespace {

// Adds 17 buttons to the three of the base fixture, making 20, more than fit into the maximum
// heights the tests set.
class ScrollingPopupTest : public PopupBarTest {
 protected:
  void SetUp() override {
    PopupBarTest::SetUp();
    for (int nId = 504; nId <= 520; ++nId) popupBar->GetControls()->Add(xtpControlButton, nId);
  }
  // The first and the one-past-last index shown.
  std::pair<int, int> Shown() const {
    // Returns a half-open range: controls 0 to 4 shown gives {0, 5}. With nothing visible both
    // stay -1. Gaps are not noticed, as only the ends are kept.
    int nFirst = -1, nLast = -1;
    for (int i = 0; i < popupBar->GetControlCount(); ++i) {
      if (!popupBar->GetControl(i)->IsVisible()) continue;
      if (nFirst < 0) nFirst = i;
      nLast = i + 1;
    }
    return {nFirst, nLast};
  }
};

TEST_F(ScrollingPopupTest, AMaximumHeightShowsScrollButtonsThatStopAtTheEnds) {
  // Set before opening, since the popup's size and its need to scroll are worked out then.
  popupBar->m_nMaxHeight = 120;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  ASSERT_TRUE(popupBar->m_bScrolling);
  CRect rcClient;
  ::GetClientRect(popupBar->GetSafeHwnd(), &rcClient);
  EXPECT_EQ(rcClient.Height(), 120);
  // An empty rectangle means the button is absent. At the top there is nothing to scroll up to, so
  // only the down button takes its 16 pixels.
  EXPECT_TRUE(popupBar->m_rcScrollUp.IsRectEmpty());
  EXPECT_EQ(popupBar->m_rcScrollDown.Height(), 16);
  auto shown = Shown();
  EXPECT_EQ(shown.first, 0);
  // m_nScrollLast is the index after the last shown control, the same convention as Shown.
  EXPECT_EQ(shown.second, popupBar->m_nScrollLast);
  EXPECT_LT(shown.second, popupBar->GetControlCount());
  // Shown controls stay above the down button.
  EXPECT_LE(popupBar->GetControl(shown.second - 1)->GetRect().bottom,
            popupBar->m_rcScrollDown.top);

  // With 20 controls and, say, 5 shown at first, 14 steps reach the end instead of 15: once the
  // last control is all that remains, the down button goes away and its room is used to show it.
  int nSteps = 0;
  while (popupBar->ScrollDown()) ++nSteps;
  // One control a step, except that the step to the last but one shows the last.
  EXPECT_EQ(popupBar->GetControlCount() - shown.second - 1, nSteps);
  EXPECT_EQ(Shown().second, popupBar->GetControlCount());
  EXPECT_TRUE(popupBar->m_rcScrollDown.IsRectEmpty());
  EXPECT_EQ(popupBar->m_rcScrollUp.Height(), 16);
  EXPECT_FALSE(popupBar->ScrollDown());

  // ScrollUp answers FALSE at the top, which ends the loop. A version that kept answering TRUE
  // would hang here.
  while (popupBar->ScrollUp()) {
  }
  EXPECT_EQ(popupBar->m_nScrollFirst, 0);
  EXPECT_EQ(Shown().first, 0);
  EXPECT_TRUE(popupBar->m_rcScrollUp.IsRectEmpty());
}

TEST_F(ScrollingPopupTest, TheKeyboardScrollsItsSelectionIntoView) {
  popupBar->m_nMaxHeight = 120;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popupBar->m_bScrolling);
  int nLast = popupBar->GetControlCount() - 1;
  // Controls scrolled out of view carry this hide flag. The selection below has to work on such a
  // control and bring it into view.
  ASSERT_TRUE(popupBar->GetControl(nLast)->GetHideFlags() & xtpHidePopup);
  // Jumps from the top straight to the last control, as Up does when it wraps. The selection of
  // index 0 below is the opposite wrap and must scroll all the way back.
  popupBar->SetSelected(nLast, xtpSelectKeyboardPrevious);
  EXPECT_EQ(Shown().second, nLast + 1);
  EXPECT_EQ(popupBar->GetSelected(), nLast);
  popupBar->SetSelected(0, xtpSelectKeyboardNext);
  EXPECT_EQ(Shown().first, 0);
}

TEST_F(ScrollingPopupTest, AFirstIndexOfOneCountsAsZero) {
  popupBar->m_nMaxHeight = 120;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popupBar->m_bScrolling);
  // Written directly, past ScrollDown, to check that UpdateScrollLayout corrects the value itself:
  // 1 becomes 0 and the up button stays away, while 3 further down is kept and brings the button.
  popupBar->m_nScrollFirst = 1;
  CRect rcClient;
  ::GetClientRect(popupBar->GetSafeHwnd(), &rcClient);
  popupBar->UpdateScrollLayout(rcClient.Size());
  EXPECT_EQ(popupBar->m_nScrollFirst, 0);
  EXPECT_EQ(Shown().first, 0);
  EXPECT_TRUE(popupBar->m_rcScrollUp.IsRectEmpty());
  popupBar->m_nScrollFirst = 3;
  popupBar->UpdateScrollLayout(rcClient.Size());
  EXPECT_EQ(Shown().first, 3);
  EXPECT_FALSE(popupBar->m_rcScrollUp.IsRectEmpty());
}

// The pointer on the down button scrolls, moving about or not: the
// button's timer runs from the first move, every 200 ms. Leaving the
// window straight from the button stops it, though no move inside tells.
TEST_F(ScrollingPopupTest, TheDownButtonScrollsWhileThePointerIsOnIt) {
  popupBar->m_nMaxHeight = 120;
  for (BOOL bLeave : {FALSE, TRUE}) {
    SCOPED_TRACE(bLeave ? "leaving the window" : "moving on the button");
    popup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(popupBar->m_bScrolling);
    const HWND hPopup = popupBar->GetSafeHwnd();
    const CRect rcDown = popupBar->m_rcScrollDown;
    ASSERT_FALSE(rcDown.IsRectEmpty());
    CRect rcWindow;
    ::GetWindowRect(hPopup, &rcWindow);
    // The end of the shown range before the pointer arrives. A rise means the popup has scrolled.
    const int nLastBefore = popupBar->m_nScrollLast;
    // Fifteen rounds of 60 ms make about 900 ms, long enough for several ticks of the 200 ms
    // timer. Were the timer restarted by each move, it would never fire in the staying case.
    for (int n = 0; n < 15; ++n) {
      // When staying, each round moves the pointer by a pixel or so on the button. When leaving,
      // only the first round sends a move, which starts the timer.
      if (!bLeave || n == 0) {
        CPoint pt(rcDown.left + 2 + n % 5, rcDown.CenterPoint().y);
        CPoint ptScreen = pt;
        ::ClientToScreen(hPopup, &ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        ::SendMessageW(hPopup, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        // Puts the pointer 30 pixels below the window right after the move and sends no further
        // message to the popup, so the popup has to find out for itself that the pointer is gone.
        if (bLeave) ::SetCursorPos(rcWindow.left + 5, rcWindow.bottom + 30);
      }
      PumpTestMessages(60);
    }
    if (bLeave) {
      EXPECT_EQ(popupBar->m_nScrollLast, nLastBefore);
    } else {
      EXPECT_GT(popupBar->m_nScrollLast, nLastBefore);
    }
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  }
}

// Whatever the height, every shown control stays between the scroll
// buttons (or the borders where a button is absent), one step at a time
// down to the end and back up: the first and last controls included.
TEST_F(ScrollingPopupTest, ShownControlsStayBetweenTheScrollButtonsAtEveryHeight) {
  popupBar->m_nMaxHeight = 120;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popupBar->m_bScrolling);
  const HWND hPopup = popupBar->GetSafeHwnd();
  CRect rcWindow;
  ::GetWindowRect(hPopup, &rcWindow);
  const CRect rcBorders = popupBar->GetBorders();
  // The limits are worked out afresh on each call, since the buttons come and go while scrolling.
  // With the down button's top at 100, a control ending at 100 passes and one ending at 101 fails.
  auto expectInside = [&](const char* where) {
    CRect rcClient;
    ::GetClientRect(hPopup, &rcClient);
    const int nTop = popupBar->m_rcScrollUp.IsRectEmpty() ? rcBorders.top
                                                          : popupBar->m_rcScrollUp.bottom;
    const int nBottom = popupBar->m_rcScrollDown.IsRectEmpty()
                            ? rcClient.bottom - rcBorders.bottom
                            : popupBar->m_rcScrollDown.top;
    for (int i = 0; i < popupBar->GetControlCount(); ++i) {
      CXTPControl* pControl = popupBar->GetControl(i);
      if (!pControl->IsVisible()) continue;
      EXPECT_GE(pControl->GetRect().top, nTop) << where << ", control " << i;
      EXPECT_LE(pControl->GetRect().bottom, nBottom) << where << ", control " << i;
    }
  };
  // Goes pixel by pixel so that the last control fits exactly at some heights and misses by a
  // pixel at others, where errors in the scroll limits show.
  for (int nHeight = 80; nHeight <= 180; ++nHeight) {
    SCOPED_TRACE(nHeight);
    ::SetWindowPos(hPopup, nullptr, 0, 0, rcWindow.Width(), nHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcClient;
    ::GetClientRect(hPopup, &rcClient);
    // The offset left by the previous height would otherwise carry over, and the layout would not
    // start at the top.
    popupBar->m_nScrollFirst = 0;
    popupBar->UpdateScrollLayout(rcClient.Size());
    expectInside("at the top");
    // Twenty controls need fewer than 20 steps; the cap of 100 turns scrolling that never ends
    // into a failed check instead of a hang.
    for (int n = 0; n < 100 && popupBar->ScrollDown(); ++n) expectInside("scrolling down");
    EXPECT_TRUE(popupBar->GetControl(popupBar->GetControlCount() - 1)->IsVisible());
    for (int n = 0; n < 100 && popupBar->ScrollUp(); ++n) expectInside("scrolling up");
    EXPECT_TRUE(popupBar->GetControl(0)->IsVisible());
    // One wrong height is enough to go on; further ones would flood the log with the same failure.
    if (HasFailure()) break;
  }
}

// The expand button keeps the bottom of a scrolling popup and never
// scrolls away; scrolling ends at the last control above it.
TEST_F(ScrollingPopupTest, ACollapsedPopupScrollsAboveItsExpandButton) {
  bed.pCommandBars->GetOptions()->bAlwaysShowFullMenus = FALSE;
  bed.pCommandBars->GetOptions()->m_mapHiddenCommands[502] = TRUE;
  XTPMouseManager()->m_bForceExpanded = FALSE;
  popupBar->m_nMaxHeight = 150;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popupBar->m_bScrolling);
  ASSERT_TRUE(popupBar->HasHiddenItems());
  CXTPControl* pExpand = popupBar->GetExpandButton();
  ASSERT_NE(pExpand, nullptr);
  CRect rcClient;
  ::GetClientRect(popupBar->GetSafeHwnd(), &rcClient);
  // The expand button is the last control in the list, so the last real item is one before it.
  const int nLast = popupBar->GetControlCount() - 2;  // the last control before the button
  // The first round checks the layout at the top and then scrolls to the end; the second repeats
  // the checks there, where ScrollDown stops at once.
  for (int nStep = 0; nStep < 2; ++nStep) {
    SCOPED_TRACE(nStep == 0 ? "at the top" : "scrolled to the end");
    EXPECT_TRUE(pExpand->IsVisible());
    EXPECT_LE(pExpand->GetRect().bottom, rcClient.bottom);
    EXPECT_GT(pExpand->GetRect().Height(), 0);
    // The down button is there only at the top. It has to sit above the expand button, which keeps
    // the very bottom.
    if (nStep == 0) {
      ASSERT_FALSE(popupBar->m_rcScrollDown.IsRectEmpty());
      EXPECT_LE(popupBar->m_rcScrollDown.bottom, pExpand->GetRect().top);
    }
    for (int i = 0; i <= nLast; ++i) {
      CXTPControl* pControl = popupBar->GetControl(i);
      if (pControl->IsVisible()) {
        EXPECT_LE(pControl->GetRect().bottom, pExpand->GetRect().top) << i;
      }
    }
    int nScrolls = 0;
    while (popupBar->ScrollDown() && nScrolls < 100) ++nScrolls;
    EXPECT_LT(nScrolls, 100) << "scrolling stops";
  }
  EXPECT_TRUE(popupBar->GetControl(nLast)->IsVisible());
  EXPECT_TRUE(popupBar->m_rcScrollDown.IsRectEmpty());
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  // The base teardown of this fixture does not clear the shared flag, unlike that of
  // CollapsedPopupTest, so the test does it here.
  XTPMouseManager()->m_bForceExpanded = FALSE;
}

// A tooltip context whose window a test can create and watch.
class CWatchedTipContext : public CXTPToolTipContext {
 public:
  // Creates the tooltip's window early and puts Watch in front of its window procedure. The
  // counter and the old procedure are static because a window procedure has no object, so just one
  // window can be watched at a time.
  BOOL CreateWindowFor(CWnd* pOwner) {
    if (!EnsureToolTipWindow(pOwner)) return FALSE;
    s_nDeactivations = 0;
    s_pfnOld = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        m_pToolTip->GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Watch)));
    return TRUE;
  }
  static inline int s_nDeactivations = 0;

 private:
  static LRESULT CALLBACK Watch(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // TTM_ACTIVATE with a zero wParam switches the tooltip off; activations are not counted. Every
    // message goes on to the old procedure, so the tooltip behaves as usual.
    if (message == TTM_ACTIVATE && !wParam) ++s_nDeactivations;
    return ::CallWindowProcW(s_pfnOld, hWnd, message, wParam, lParam);
  }
  static inline WNDPROC s_pfnOld = nullptr;
};

TEST_F(CollapsedPopupTest, OpeningAndExpandingDeactivateTheTooltip) {
  auto* pContext = new CWatchedTipContext;
  // The manager's reference to its old context is released before the pointer is replaced. The new
  // context is not released by the test, as the manager now holds it.
  bed.pCommandBars->m_pToolTipContext->InternalRelease();
  bed.pCommandBars->m_pToolTipContext = pContext;
  ASSERT_TRUE(pContext->CreateWindowFor(&bed.site));
  Collapse({503});
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popupBar->HasHiddenItems());
  // Opening already deactivates at least once, so expansion is measured against this count and not
  // against zero.
  const int nAfterOpening = CWatchedTipContext::s_nDeactivations;
  EXPECT_GE(nAfterOpening, 1);
  popupBar->ExpandBar();
  EXPECT_GT(CWatchedTipContext::s_nDeactivations, nAfterOpening);
}

TEST_F(PopupBarTest, TheManagersOwnRightToLeftMirrorsThePopup) {
  // The field holds the extended style bit itself and not just TRUE.
  bed.pCommandBars->m_bRightToLeft = WS_EX_LAYOUTRTL;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_NE(popupBar->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(::GetWindowLongW(popupBar->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  // The style is given to the window on creation, so the popup had to be closed first; the new
  // window must come without the mirroring.
  bed.pCommandBars->m_bRightToLeft = FALSE;
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_NE(popupBar->GetSafeHwnd(), nullptr);
  EXPECT_FALSE(::GetWindowLongW(popupBar->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
}

// Records the float-status requests the window sends itself.
class CFloatStatusPopupBar : public CXTPPopupBar {
 public:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    // Recorded before the base class handles the message, so the list keeps the order in which the
    // requests arrived.
    if (message == WM_FLOATSTATUS) m_requests.push_back(wParam);
    return CXTPPopupBar::OnWndMsg(message, wParam, lParam, pResult);
  }
  std::vector<WPARAM> m_requests;
};

// An open popup has its own two strips; only with both shadow options the
// control that opened it gets two more, beside its own rectangle.
TEST_F(PopupBarTest, APopupsShadowsAndItsOpenersByTheShadowOptions) {
  CXTPShadowManager* pShadows = popup->GetPaintManager()->GetShadowManager();
  ASSERT_NE(pShadows, nullptr);
  // The options belong to the theme's shadow manager, so they are kept here and put back at the
  // end.
  const int nOptions = pShadows->GetShadowOptions();
  const struct {
    int nOptions;
    int nOwn, nOpener;
  } cases[] = {{CXTPShadowManager::xtpShadowAlways, 2, 0},
               {CXTPShadowManager::xtpShadowOpenerToo, 2, 2}};
  for (const auto& c : cases) {
    pShadows->SetShadowOptions(c.nOptions);
    popup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(popup->IsPopupOpen()) << c.nOptions;
    int nOwn = 0, nOpener = 0;
    for (POSITION pos = pShadows->GetShadows()->GetHeadPosition(); pos;) {
      CXTPShadowManager::CShadowWnd* pShadow = pShadows->GetShadows()->GetNext(pos);
      // The list holds the shadows of all windows; only those owned by this popup count.
      // m_bControlPopup then tells the strips beside the opener from the popup's own.
      if (pShadow->m_pShadowOwner != popupBar) continue;
      ++(pShadow->m_bControlPopup ? nOpener : nOwn);
    }
    EXPECT_EQ(nOwn, c.nOwn) << c.nOptions;
    EXPECT_EQ(nOpener, c.nOpener) << c.nOptions;
    // Closes the popup so that the next options apply to a fresh opening and no strips from this
    // round are counted again.
    popup->OnClick(FALSE, CPoint(20, 10));
    EXPECT_FALSE(popup->IsPopupOpen());
  }
  pShadows->SetShadowOptions(nOptions);
}

// Executing a menu item records its command as used, and the command of
// the control that opened the menu too.
TEST_F(PopupBarTest, AnExecutedItemMarksItsMenusOpenerUsed) {
  auto* pMenu = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 700));
  pMenu->SetRect(CRect(70, 0, 120, 22));
  auto* pMenuBar = static_cast<CXTPPopupBar*>(pMenu->GetCommandBar());
  CXTPControl* pItem = pMenuBar->GetControls()->Add(xtpControlButton, 701);
  CXTPCommandBarsOptions* pOptions = bed.pCommandBars->GetOptions();
  // Both commands start as hidden. After the item runs, neither may be: 701 because it was
  // executed and 700 because its control opened the menu.
  pOptions->m_mapHiddenCommands.SetAt(700, TRUE);
  pOptions->m_mapHiddenCommands.SetAt(701, TRUE);
  pMenu->OnClick(FALSE, CPoint(80, 10));
  ASSERT_TRUE(pMenu->IsPopupOpen());
  pItem->OnExecute();
  EXPECT_FALSE(bed.pCommandBars->IsCommandHidden(701));
  EXPECT_FALSE(bed.pCommandBars->IsCommandHidden(700));
  pOptions->m_mapHiddenCommands.RemoveAll();
  pOptions->m_mapUsedCommands.RemoveAll();
}

// An executed menu item closes the menus before the site is told (first the
// notification, then the command), unless the item keeps its menu open; in
// a menu the item is not left pressed either way.
TEST_F(PopupBarTest, AnExecutedItemClosesTheMenusBeforeTheSiteHearsOfIt) {
  CXTPControl* pItem = popupBar->GetControl(0);
  for (BOOL bCloseOnClick : {TRUE, FALSE}) {
    pItem->m_bCloseSubMenuOnClick = bCloseOnClick;
    popup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(popup->IsPopupOpen());
    // Takes down, for each of the two messages, whether the menu was open at the moment the site
    // received it; checking after OnExecute alone could not show the order.
    std::vector<std::pair<UINT, BOOL>> seen;  // message, menu open then
    bed.site.Clear();
    bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
      if (m.message == 0x2862 || m.message == WM_COMMAND)
        seen.emplace_back(m.message, popup->IsPopupOpen());
    };
    pItem->OnExecute();
    // The handler refers to locals of this round, so it is removed before they go out of scope and
    // before later messages arrive.
    bed.site.onMessage = nullptr;
    ASSERT_EQ(seen.size(), 2u) << bCloseOnClick;
    EXPECT_EQ(seen[0].first, 0x2862u);
    EXPECT_EQ(seen[1].first, UINT(WM_COMMAND));
    // With closing on, the menu is gone before the first message; with it off, it is still open at
    // both and afterwards.
    EXPECT_EQ(seen[0].second, !bCloseOnClick);
    EXPECT_EQ(seen[1].second, !bCloseOnClick);
    EXPECT_EQ(popup->IsPopupOpen(), !bCloseOnClick);
    EXPECT_EQ(pItem->GetPressed(), 0);
    if (popup->IsPopupOpen()) popup->OnClick(FALSE, CPoint(20, 10));
  }
  pItem->m_bCloseSubMenuOnClick = TRUE;
}

// To accessibility clients an open popup's parent is the control that
// opened it; a bar without such a control answers its window's object.
TEST_F(PopupBarTest, AnOpenPopupsAccessibleParentIsItsControl) {
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  IDispatch* pParent = nullptr;
  // The interface comes back with a reference added, as COM requires for an out parameter, so the
  // test releases it after comparing.
  ASSERT_EQ(popupBar->m_xAccessible.get_accParent(&pParent), S_OK);
  EXPECT_EQ(pParent, static_cast<IDispatch*>(&popup->m_xAccessible));
  if (pParent) pParent->Release();
  pParent = nullptr;
  EXPECT_EQ(bed.pBar->m_xAccessible.get_accParent(&pParent), S_OK);
  EXPECT_NE(pParent, nullptr);
  if (pParent) pParent->Release();
}

TEST_F(PopupBarTest, ItsWindowKeepsFloatingWindowsActiveWithItsFrame) {
  auto* pBar = new CFloatStatusPopupBar;
  pBar->SetCommandBars(bed.pCommandBars);
  // Read before the popup's window exists, so creating it cannot affect the expected answer. It
  // may be either, depending on whether the test's frame has the foreground.
  BOOL bFrameActive = ::GetForegroundWindow() == bed.site.GetSafeHwnd();
  ASSERT_TRUE(pBar->Create());
  HWND hWnd = pBar->GetSafeHwnd();
  EXPECT_TRUE(::GetWindowLongW(hWnd, GWL_STYLE) & MFS_SYNCACTIVE);
  ASSERT_FALSE(pBar->m_requests.empty());
  // The first request the new window sends itself takes over the frame's state, so the popup's
  // look agrees with it from the start.
  EXPECT_EQ(pBar->m_requests.front(), WPARAM(bFrameActive ? FS_ACTIVATE : FS_DEACTIVATE));
  // FS_SYNCACTIVE asks whether the window wants to stay active along with its frame, and the
  // answer follows the MFS_SYNCACTIVE style: nonzero now, 0 once the bit is cleared below.
  // FS_ACTIVATE is carried out and answers 0.
  EXPECT_NE(::SendMessageW(hWnd, WM_FLOATSTATUS, FS_SYNCACTIVE, 0), 0);
  EXPECT_EQ(::SendMessageW(hWnd, WM_FLOATSTATUS, FS_ACTIVATE, 0), 0);
  ::SetWindowLongW(hWnd, GWL_STYLE, ::GetWindowLongW(hWnd, GWL_STYLE) & ~MFS_SYNCACTIVE);
  EXPECT_EQ(::SendMessageW(hWnd, WM_FLOATSTATUS, FS_SYNCACTIVE, 0), 0);
  pBar->DestroyWindow();
  pBar->InternalRelease();
}

TEST_F(PopupBarTest, ThePointerInASubMenuKeepsItsItemSelectedInTheMenu) {
  auto* pSubItem = static_cast<CXTPControlPopup*>(popupBar->GetControls()->Add(xtpControlPopup, 0));
  CXTPPopupBar* pSubMenu = static_cast<CXTPPopupBar*>(pSubItem->GetCommandBar());
  pSubMenu->GetControls()->Add(xtpControlButton, 801);
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(popup->IsPopupOpen());
  ASSERT_TRUE(popupBar->SetOpenPopup(pSubItem->GetIndex()));
  ASSERT_NE(pSubMenu->GetSafeHwnd(), nullptr);
  // Clears the selection while the sub-menu stays open, the state left when the pointer crosses
  // other ground on its way into the sub-menu.
  popupBar->SetSelected(-1, xtpSelectByMouse);
  ASSERT_EQ(popupBar->GetSelected(), -1);
  ::SendMessageW(pSubMenu->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  // The move went to the sub-menu's window, yet the selection changes in the parent menu: the
  // sub-menu selects the item that opened it, and stays open itself.
  EXPECT_EQ(popupBar->GetSelected(), pSubItem->GetIndex());
  EXPECT_TRUE(pSubItem->IsPopupOpen());
}

TEST_F(PopupBarTest, HostedWindowsGoToTheSiteWhenThePopupCloses) {
  popup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_NE(popupBar->GetSafeHwnd(), nullptr);
  // A child of the popup's window, which Windows would destroy together with its parent. To
  // survive, it has to be moved to another parent before the popup's window goes.
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"kept", WS_CHILD | WS_VISIBLE, 2, 2, 40, 16,
                                 popupBar->GetSafeHwnd(), nullptr, nullptr, nullptr);
  ASSERT_NE(hEdit, nullptr);
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  EXPECT_EQ(popupBar->GetSafeHwnd(), nullptr);
  ASSERT_TRUE(::IsWindow(hEdit));
  EXPECT_EQ(::GetParent(hEdit), bed.site.GetSafeHwnd());
  // Hidden as well as moved, or the edit would appear on the site's own surface.
  EXPECT_FALSE(::IsWindowVisible(hEdit));
  ::DestroyWindow(hEdit);
}

// A popup taller than the work area: columns with dynamic placement,
// scrolling without.
TEST_F(PopupBarTest, ATallPopupFlowsIntoColumnsOrScrolls) {
  CRect rcWork;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  // For a work area 1040 pixels high this adds 114 buttons, which need more than 1140 pixels, so
  // the popup cannot fit in one column whatever the screen.
  const int nCount = rcWork.Height() / 10 + 10;  // buttons are taller than 10 pixels
  for (int i = 0; i < nCount; ++i) popupBar->GetControls()->Add(xtpControlButton, 700 + i);
  for (BOOL bDynamic : {TRUE, FALSE}) {
    SCOPED_TRACE(bDynamic ? "dynamic" : "static");
    bed.pCommandBars->GetOptions()->bFlipPopupDirection = bDynamic;
    popup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(popup->IsPopupOpen());
    CRect rc;
    ::GetWindowRect(popupBar->GetSafeHwnd(), &rc);
    EXPECT_GE(rc.top, rcWork.top);
    // A popup kept inside the work area ends at least 5 pixels above its bottom edge.
    EXPECT_LE(rc.bottom, rcWork.bottom - 5);
    EXPECT_EQ(popupBar->m_bScrolling, !bDynamic);
    EXPECT_EQ(popupBar->m_bColumns, bDynamic);
    CXTPControl* pFirst = popupBar->GetControl(0);
    CXTPControl* pLast = popupBar->GetControl(popupBar->GetControlCount() - 1);
    if (bDynamic) {
      // The last button starts at or beyond the right edge of the first, so it stands in a later
      // column. With scrolling there is one column, and the last button is out of view at first.
      EXPECT_GT(pLast->GetRect().left, pFirst->GetRect().right - 1);
      EXPECT_TRUE(pLast->IsVisible());
      EXPECT_LE(pLast->GetRect().bottom, rc.Height());
    } else {
      EXPECT_FALSE(pLast->IsVisible());
    }
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  }
  bed.pCommandBars->GetOptions()->bFlipPopupDirection = FALSE;
}

}  // namespace
