// Tearing a popup off into a floating toolbar, without the drag: the
// gripper's place and hover, the toolbar made or shown again, and the
// rebar that takes toolbars as bands.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPReBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"

namespace {

// The site records a tear-off under this code, with the new toolbar in wParam and the popup in
// lParam.
constexpr UINT kTornOff = 0x2867;
constexpr UINT kToolsId = 700;

class PopupTearOffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(site.CreateSite(CRect(100, 100, 600, 400)));
    pCommandBars = new CXTPCommandBars;
    pCommandBars->SetSite(&site);
    // Set before any popup opens, so the popups are laid out with the same painter that the tests
    // ask for the gripper's height.
    pPaintManager = new CXTPTestPaintManager;
    pPaintManager->RefreshMetrics();
    pCommandBars->m_pPaintManager = pPaintManager;
    pPopup = CXTPPopupBar::CreatePopupBar(pCommandBars);
    for (int nId = 501; nId <= 503; ++nId) pPopup->GetControls()->Add(xtpControlButton, nId);
    // The caption, the id of the toolbar to make or find, and its width. The tests look for these
    // three values on the toolbar and on a copy.
    pPopup->SetTearOffPopup(L"Tools", kToolsId, 150);
  }
  void TearDown() override {
    // Closes the popup if a test left it open. The popup is then released before the command bars
    // it was created on.
    pPopup->SetTrackingMode(FALSE, TRUE, FALSE);
    pPopup->InternalRelease();
    pCommandBars->InternalRelease();
  }

  CCommandBarsTestSite site;
  CXTPCommandBars* pCommandBars = nullptr;
  CXTPTestPaintManager* pPaintManager = nullptr;
  CXTPPopupBar* pPopup = nullptr;
};

TEST_F(PopupTearOffTest, TheGripperTakesTheTopOfThePopup) {
  ASSERT_TRUE(pPopup->PopupAt(200, 200));
  // Without a device context and with an empty rectangle the call serves to measure: the cy of its
  // result is the gripper's height.
  const int nGripper = pPaintManager->DrawTearOffHandle(nullptr, CRect(), FALSE, FALSE).cy;
  // A height of 0 would let the comparisons below pass without any gripper.
  ASSERT_GT(nGripper, 0);
  const CRect rcBorders = pPopup->GetBorders();
  CRect rcClient;
  pPopup->GetClientRect(&rcClient);
  // The gripper lies inside the borders and spans the width between them. With borders of 3, a
  // client width of 100 and a gripper height of 10 it is (3, 3, 97, 13).
  EXPECT_EQ(pPopup->m_rcTearOffGripper,
            CRect(rcBorders.left, rcBorders.top, rcClient.right - rcBorders.right,
                  rcBorders.top + nGripper));
  EXPECT_GE(pPopup->GetControl(0)->GetRect().top, pPopup->m_rcTearOffGripper.bottom);

  // The same first button in a popup that cannot be torn off. Its top is the reference, so the
  // difference between the two tops is the room the gripper takes and nothing else.
  CXTPPopupBar* pPlain = CXTPPopupBar::CreatePopupBar(pCommandBars);
  pPlain->GetControls()->Add(xtpControlButton, 501);
  ASSERT_TRUE(pPlain->PopupAt(200, 200));
  EXPECT_EQ(pPopup->GetControl(0)->GetRect().top - pPlain->GetControl(0)->GetRect().top, nGripper);
  pPlain->SetTrackingMode(FALSE, TRUE, FALSE);
  pPlain->InternalRelease();
}

TEST_F(PopupTearOffTest, HoveringTheGripperDeselectsAndKeepsItHotUntilThePointerLeaves) {
  ASSERT_TRUE(pPopup->PopupAt(200, 200));
  HWND hWnd = pPopup->GetSafeHwnd();
  // Something has to be selected first, or the -1 below would prove nothing.
  pPopup->SetSelected(1, xtpSelectByKeyboard);
  CPoint pt = pPopup->m_rcTearOffGripper.CenterPoint();
  ::SendMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  // The move was sent and not posted, so it has been handled by now and the state can be read
  // without pumping messages.
  EXPECT_TRUE(pPopup->m_bTearOffSelected);
  EXPECT_EQ(pPopup->GetSelected(), -1);
  EXPECT_NE(pPopup->m_nTearOffTimer, 0u);
  ::SetCursorPos(0, 0);
  ::SendMessageW(hWnd, WM_TIMER, XTP_TID_TEAROFF_HOVER, 0);
  // WM_TIMER carries no position, so the real pointer was moved off the popup first. Sending the
  // message by hand saves waiting for the timer.
  EXPECT_FALSE(pPopup->m_bTearOffSelected);
  EXPECT_EQ(pPopup->m_nTearOffTimer, 0u);
}

TEST_F(PopupTearOffTest, AGripperHotWhenThePopupClosedIsNotHotWhenItOpensAgain) {
  ASSERT_TRUE(pPopup->PopupAt(200, 200));
  CPoint pt = pPopup->m_rcTearOffGripper.CenterPoint();
  ::SendMessageW(pPopup->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  ASSERT_TRUE(pPopup->m_bTearOffSelected);
  // Neither a timer tick nor a move away comes before the close, so the hot state has to end with
  // the closing or the next opening.
  pPopup->SetTrackingMode(FALSE, TRUE, FALSE);
  ASSERT_TRUE(pPopup->PopupAt(200, 200));
  EXPECT_FALSE(pPopup->m_bTearOffSelected);
}

// Closed while its hover timer ran, the popup's next hover starts the
// timer again, and the gripper cools once the pointer has left.
TEST_F(PopupTearOffTest, AfterClosingWhileHotTheNextHoverStillCoolsDown) {
  ASSERT_TRUE(pPopup->PopupAt(200, 200));
  CPoint pt = pPopup->m_rcTearOffGripper.CenterPoint();
  ::SendMessageW(pPopup->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  ASSERT_TRUE(pPopup->m_bTearOffSelected);
  pPopup->SetTrackingMode(FALSE, TRUE, FALSE);

  ASSERT_TRUE(pPopup->PopupAt(200, 200));
  ::SendMessageW(pPopup->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  ASSERT_TRUE(pPopup->m_bTearOffSelected);
  ::SetCursorPos(0, 0);
  // Here the real timer has to fire, so messages are pumped until the gripper cools, 50 rounds at
  // most. Had the popup kept the id of the timer that went with its old window, no new one would
  // start and the loop would run out.
  for (int n = 0; n < 50 && pPopup->m_bTearOffSelected; ++n) PumpTestMessages(20);
  EXPECT_FALSE(pPopup->m_bTearOffSelected);
}

TEST_F(PopupTearOffTest, MovesAreIgnoredWhileTheMouseIsLocked) {
  ASSERT_TRUE(pPopup->PopupAt(200, 200));
  pPopup->SetSelected(1, xtpSelectByKeyboard);
  CPoint pt = pPopup->m_rcTearOffGripper.CenterPoint();
  // The lock belongs to the mouse manager and not to this popup, so it is undone right after the
  // one message, before any check.
  XTPMouseManager()->LockMouseMove();
  ::SendMessageW(pPopup->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  XTPMouseManager()->UnlockMouseMove();
  EXPECT_FALSE(pPopup->m_bTearOffSelected);
  EXPECT_EQ(pPopup->GetSelected(), 1);
  // Unlocked, the same move reaches the gripper.
  ::SendMessageW(pPopup->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  EXPECT_TRUE(pPopup->m_bTearOffSelected);
}

TEST_F(PopupTearOffTest, TearingOffMakesAFloatingToolBarWithThePopupsControls) {
  // Control 1 is button 502. Neither these hide flags nor the expand button added next may carry
  // over: the toolbar shows all three buttons and has no expand button.
  pPopup->GetControl(1)->SetHideFlags(xtpHideExpand | xtpHidePopup);
  pPopup->GetControls()->AddControl(new CXTPPopupBar::CControlExpandButton,
                                    XTP_ID_POPUPBAR_EXPAND, L"", -1, TRUE);
  // The popup has not been opened, so tearing off must work without a popup window.
  CXTPToolBar* pToolBar = pPopup->SwitchTearOff();
  ASSERT_NE(pToolBar, nullptr);
  EXPECT_EQ(pCommandBars->GetCount(), 1);
  EXPECT_EQ(pToolBar->GetBarID(), kToolsId);
  EXPECT_EQ(pToolBar->GetTitle(), CString(L"Tools"));
  EXPECT_TRUE(pToolBar->IsFloating());
  EXPECT_TRUE(pToolBar->m_bTearOff);
  EXPECT_FALSE(pToolBar->m_bBuiltIn);
  EXPECT_EQ(pToolBar->m_nMRUWidth, 150);
  ASSERT_EQ(pToolBar->GetControls()->FindControl(XTP_ID_POPUPBAR_EXPAND), nullptr);
  for (int nId = 501; nId <= 503; ++nId) {
    CXTPControl* pControl = pToolBar->GetControls()->FindControl(nId);
    ASSERT_NE(pControl, nullptr) << nId;
    EXPECT_TRUE(pControl->IsVisible()) << nId;
  }
  auto messages = site.Messages(kTornOff);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].wParam, reinterpret_cast<WPARAM>(pToolBar));
  EXPECT_EQ(messages[0].lParam, reinterpret_cast<LPARAM>(pPopup));
  CRect rc;
  ::GetWindowRect(pToolBar->GetSafeHwnd(), &rc);
  // The popup keeps the size of the bar it tore off, and the toolbar's real window must have just
  // that size.
  EXPECT_EQ(rc.Size(), pPopup->m_szTearOffBar);
}

TEST_F(PopupTearOffTest, AnExistingToolBarWithTheIdIsShownInsteadOfASecond) {
  CXTPToolBar* pFirst = pPopup->SwitchTearOff();
  ASSERT_NE(pFirst, nullptr);
  // Hidden but still in the command bars' list, so the second tear-off can find it by its id, show
  // it and leave the count at 1.
  pFirst->SetVisible(FALSE);
  CXTPToolBar* pAgain = pPopup->SwitchTearOff();
  EXPECT_EQ(pAgain, pFirst);
  EXPECT_EQ(pCommandBars->GetCount(), 1);
  EXPECT_TRUE(pFirst->IsVisible());
  EXPECT_TRUE(::IsWindowVisible(pFirst->GetSafeHwnd()));
}

TEST_F(PopupTearOffTest, CopyKeepsTheTearOff) {
  CXTPCommandBar* pClone = pPopup->Clone(FALSE);
  auto* pCopy = dynamic_cast<CXTPPopupBar*>(pClone);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_TRUE(pCopy->IsTearOffPopup());
  EXPECT_EQ(pCopy->m_strTearOffCaption, CString(L"Tools"));
  EXPECT_EQ(pCopy->m_nTearOffID, kToolsId);
  EXPECT_EQ(pCopy->m_nTearOffWidth, 150);
  pClone->InternalRelease();
}

TEST_F(PopupTearOffTest, TheReBarTakesAToolBarAsABandWithItsId) {
  // A local, so the rebar is destroyed at the end of the test body, before TearDown releases the
  // command bars.
  CXTPReBar rebar;
  ASSERT_TRUE(rebar.Create(&site));
  EXPECT_EQ(::GetDlgCtrlID(rebar.GetSafeHwnd()), 0xE804);
  auto* pToolBar = new CXTPToolBar;
  pToolBar->SetCommandBars(pCommandBars);
  // The toolbar is made directly and not by the command bars, so it is entered in their list by
  // hand.
  pCommandBars->m_arrBars.Add(pToolBar);
  ASSERT_TRUE(pToolBar->CreateToolBarWindow(&site, FALSE));
  pToolBar->m_barPosition = xtpBarTop;
  pToolBar->m_nBarID = 321;
  // Given to the bar so that its removal can be seen: once the bar is a band, this style must be
  // gone.
  pToolBar->m_dwStyle |= CBRS_GRIPPER;
  for (int nId = 501; nId <= 503; ++nId) pToolBar->GetControls()->Add(xtpControlButton, nId);
  // Never gets a window. It stands for a bar that FindBand does not know and that AddToolBar has
  // to refuse.
  auto* pOther = new CXTPToolBar;
  pOther->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pOther);

  ASSERT_TRUE(rebar.AddToolBar(pToolBar));
  ASSERT_EQ(rebar.GetBandCount(), 1);
  EXPECT_EQ(rebar.FindBand(pToolBar), 0);
  EXPECT_EQ(rebar.FindBand(pOther), -1);
  // The rebar reads cbSize to know the structure's layout and fills just the fields named in
  // fMask.
  REBARBANDINFOW rbbi = {};
  rbbi.cbSize = sizeof(rbbi);
  rbbi.fMask = RBBIM_ID | RBBIM_STYLE | RBBIM_CHILD;
  ASSERT_TRUE(::SendMessageW(rebar.GetSafeHwnd(), RB_GETBANDINFOW, 0,
                             reinterpret_cast<LPARAM>(&rbbi)));
  EXPECT_EQ(rbbi.wID, 321u);
  // Both bits must be set; the comparison leaves the other style bits open.
  EXPECT_EQ(rbbi.fStyle & 0x81u, 0x81u);
  EXPECT_EQ(rbbi.hwndChild, pToolBar->GetSafeHwnd());
  EXPECT_EQ(pToolBar->m_dwFlags & 0x1F, 0u);
  EXPECT_FALSE(pToolBar->m_dwStyle & CBRS_GRIPPER);
  EXPECT_FALSE(rebar.AddToolBar(pOther)) << "a bar without a window";
  EXPECT_EQ(rebar.GetBandCount(), 1);
}

}  // namespace
