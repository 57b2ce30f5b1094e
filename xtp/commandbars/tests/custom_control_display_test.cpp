// The custom control on a shown toolbar: the hosted window's room with the
// margins, the window re-parented and moved onto the control, the vertical
// options, removal that hides but keeps the window, creation for a window
// and by type, and the drop refusal on toolbars.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "mfc/win/BarLayout.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlCustom.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

namespace {

constexpr int kWindowId = 77;

// Stores the control through the archive exchange and loads the bytes into
// the other control.
void ExchangeThroughArchive(CXTPControl* pFrom, CXTPControl* pTo) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CXTPPropExchangeArchive px(ar);
    pFrom->DoPropExchange(&px);
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CXTPPropExchangeArchive px(ar);
  pTo->DoPropExchange(&px);
}


// A real edit window of 120 x 20 in the site, hosted by a custom control
// with margins 2, 1, 2, 1 at (10, 2) in the bar.
class CustomControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hWnd = ::CreateWindowExW(0, L"EDIT", L"hosted", WS_CHILD | WS_VISIBLE, 0, 0, 120, 20,
                               bed.site.GetSafeHwnd(), reinterpret_cast<HMENU>(kWindowId), nullptr, nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    custom = CXTPControlCustom::CreateForWindow(m_hWnd);
    custom->SetBorders(2, 1, 2, 1);
    custom->SetCaption(L"Hosted");
    bed.pBar->GetControls()->AddControl(custom, custom->GetID());
  }
  void TearDown() override {
    if (m_hWnd) ::DestroyWindow(m_hWnd);
  }
  CSize Measure() {
    CClientDC dc(bed.pBar);
    return custom->GetSize(&dc);
  }
  CRect WindowInBar() const {
    CRect rc;
    ::GetWindowRect(m_hWnd, &rc);
    ::MapWindowPoints(nullptr, bed.pBar->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }

  CCommandBarsTestBed bed;
  HWND m_hWnd = nullptr;
  CXTPControlCustom* custom = nullptr;  // held by the bar
};

TEST_F(CustomControlTest, TheWindowGetsItsRoomWithTheMarginsAndSitsOnTheControl) {
  EXPECT_EQ(custom->GetID(), kWindowId);
  EXPECT_EQ(custom->GetType(), xtpControlButton);
  EXPECT_EQ(custom->GetFlags() & xtpFlagNoMovable, static_cast<DWORD>(xtpFlagNoMovable));
  EXPECT_EQ(Measure(), CSize(124, 22));
  custom->SetRect(CRect(10, 2, 134, 24));
  EXPECT_EQ(::GetParent(m_hWnd), bed.pBar->GetSafeHwnd());
  EXPECT_EQ(WindowInBar(), CRect(12, 3, 132, 23));
  EXPECT_TRUE(::IsWindowVisible(m_hWnd));
}

TEST_F(CustomControlTest, VerticalOptionsDecideWhatHidesInVerticalBars) {
  const struct {
    int nOption;
    BOOL bControlVisible, bWindowVisible;
  } cases[] = {{xtpVerticalHide, FALSE, TRUE}, {xtpVerticalShow, TRUE, TRUE}, {xtpVerticalButton, TRUE, FALSE}};
  custom->SetRect(CRect(10, 2, 134, 24));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nOption);
    custom->SetVerticalPositionOption(c.nOption);
    custom->OnBeforeLayout(LM_VERTDOCK);
    EXPECT_EQ(custom->IsVisible() != 0, c.bControlVisible != 0);
    if (c.bControlVisible) {
      EXPECT_EQ(::IsWindowVisible(m_hWnd) != 0, c.bWindowVisible != 0);
    }
    if (c.nOption == xtpVerticalButton) {
      EXPECT_NE(Measure(), CSize(124, 22));  // a button's size
    }
    // Back in a horizontal bar everything shows again.
    custom->OnBeforeLayout(LM_HORZDOCK);
    EXPECT_TRUE(custom->IsVisible());
    EXPECT_TRUE(::IsWindowVisible(m_hWnd));
    EXPECT_EQ(Measure(), CSize(124, 22));
  }
}

TEST_F(CustomControlTest, RemovalHidesTheWindowButKeepsIt) {
  custom->SetRect(CRect(10, 2, 134, 24));
  ASSERT_TRUE(::IsWindowVisible(m_hWnd));
  bed.pBar->GetControls()->Remove(custom);
  EXPECT_TRUE(::IsWindow(m_hWnd));
  EXPECT_FALSE(::IsWindowVisible(m_hWnd));
  EXPECT_EQ(::GetParent(m_hWnd), bed.pBar->GetSafeHwnd());
}

TEST_F(CustomControlTest, ALoadedControlFindsItsWindowByTheDialogId) {
  custom->SetVerticalPositionOption(xtpVerticalButton);
  auto* pLoaded = new CXTPControlCustom;
  bed.pBar->GetControls()->AddControl(pLoaded, 91);
  ExchangeThroughArchive(custom, pLoaded);
  EXPECT_EQ(pLoaded->GetBorders(), CRect(2, 1, 2, 1));
  EXPECT_EQ(pLoaded->GetControlSize(), CSize(120, 20));
  EXPECT_EQ(pLoaded->GetVerticalPositionOption(), xtpVerticalButton);
  EXPECT_EQ(pLoaded->GetControl(), m_hWnd);
  // An id that matches no window leaves the control a button.
  custom->m_nControlID = 4321;
  auto* pOrphan = new CXTPControlCustom;
  bed.pBar->GetControls()->AddControl(pOrphan, 92);
  ExchangeThroughArchive(custom, pOrphan);
  EXPECT_EQ(pOrphan->GetControl(), nullptr);
}

TEST_F(CustomControlTest, CopiesShareTheWindowWithItsMarginsSizeAndId) {
  custom->SetVerticalPositionOption(xtpVerticalButton);
  CXTPControl* pClone = custom->Clone();
  auto* pCopy = dynamic_cast<CXTPControlCustom*>(pClone);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_EQ(pCopy->GetControl(), m_hWnd);
  EXPECT_EQ(pCopy->GetBorders(), CRect(2, 1, 2, 1));
  EXPECT_EQ(pCopy->GetControlSize(), CSize(120, 20));
  EXPECT_EQ(pCopy->GetVerticalPositionOption(), xtpVerticalButton);
  EXPECT_EQ(pCopy->m_nControlID, kWindowId);
  // The base copy follows: the command and the texts.
  EXPECT_EQ(pCopy->GetID(), kWindowId);
  EXPECT_EQ(pCopy->GetCaption(), L"Hosted");
  EXPECT_EQ(pCopy->GetFlags() & xtpFlagNoMovable, static_cast<DWORD>(xtpFlagNoMovable));
  // Releasing the copy never destroys the shared window.
  pClone->InternalRelease();
  EXPECT_TRUE(::IsWindow(m_hWnd));
  custom->SetRect(CRect(10, 2, 134, 24));
  EXPECT_EQ(WindowInBar(), CRect(12, 3, 132, 23));

  // A source that is no custom control gives only the base fields.
  auto* pTarget = new CXTPControlCustom;
  pTarget->SetBorders(4, 4, 4, 4);
  CXTPControlButton button;
  button.SetCaption(L"Plain");
  pTarget->Copy(&button);
  EXPECT_EQ(pTarget->GetCaption(), L"Plain");
  EXPECT_EQ(pTarget->GetBorders(), CRect(4, 4, 4, 4));
  EXPECT_EQ(pTarget->GetControl(), nullptr);
  pTarget->InternalRelease();
}

TEST_F(CustomControlTest, DropsOnlyOntoPopupBars) {
  int nEffect = DROPEFFECT_MOVE;
  EXPECT_FALSE(custom->CanDropOnBar(bed.pBar, CPoint(0, 0), nEffect));
  EXPECT_EQ(nEffect, DROPEFFECT_NONE);
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  nEffect = DROPEFFECT_MOVE;
  EXPECT_TRUE(custom->CanDropOnBar(pPopup, CPoint(0, 0), nEffect));
  EXPECT_EQ(nEffect, DROPEFFECT_MOVE);
  pPopup->InternalRelease();
}

TEST_F(CustomControlTest, IsMadeByTypeWithoutAWindowAndThenActsAsAButton) {
  CXTPControl* pControl = bed.pBar->GetControls()->Add(xtpControlCustom, 90);
  auto* pCustom = dynamic_cast<CXTPControlCustom*>(pControl);
  ASSERT_NE(pCustom, nullptr);
  EXPECT_EQ(pCustom->GetType(), xtpControlButton);
  EXPECT_EQ(pCustom->GetControl(), nullptr);
  CClientDC dc(bed.pBar);
  EXPECT_EQ(pCustom->GetSize(&dc), bed.pCommandBars->GetPaintManager()->DrawControl(&dc, pCustom, FALSE));
  // A handle that is no longer a window measures nothing.
  HWND hGone = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 50, 50, bed.site.GetSafeHwnd(), nullptr,
                                 nullptr, nullptr);
  ::DestroyWindow(hGone);
  pCustom->SetControl(hGone);
  EXPECT_EQ(pCustom->GetControlSize(), CSize(0, 0));
  pCustom->SetRect(CRect(0, 0, 30, 22));
}

}  // namespace
