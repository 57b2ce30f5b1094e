// The tab toolbar: a tab per category, showing the controls of exactly
// that category, never shorter than 100 pixels, a click selecting a tab.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPTabToolBar.h"
#include "xtp/commandbars/tests/DockingTestBed.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabThemePropertyPage2003.h"

namespace {

class TabToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    XTPSetResourceModule(::GetModuleHandleW(nullptr));
    bar = new CXTPTabToolBar;
    ASSERT_EQ(bed.pCommandBars->Add(bar, L"Tabs", xtpBarTop), bar);
    pEdit = bar->InsertCategory(0, L"Edit");
    pView = bar->InsertCategory(1, L"View");
    pCut = AddControl(100, L"Edit");
    pLower = AddControl(101, L"edit");
    pZoom = AddControl(102, L"View");
  }
  void TearDown() override { XTPSetResourceModule(nullptr); }

  CXTPControl* AddControl(int nId, LPCWSTR lpszCategory) {
    auto* pControl = new CXTPControlButton;
    pControl->SetCategory(lpszCategory);
    return bar->GetControls()->AddControl(pControl, nId);
  }
  static bool Shown(CXTPControl* pControl) { return !(pControl->GetHideFlags() & 0x80); }

  CDockingTestBed bed{CRect(100, 100, 600, 400)};
  CXTPTabToolBar* bar = nullptr;  // held by the manager
  CXTPTabManagerItem* pEdit = nullptr;
  CXTPTabManagerItem* pView = nullptr;
  CXTPControl* pCut = nullptr;
  CXTPControl* pLower = nullptr;
  CXTPControl* pZoom = nullptr;
};

TEST_F(TabToolBarTest, InstallsTheSlantedLookAsStyleThree) {
  CXTPTabPaintManager* pPaintManager = bar->GetPaintManager();
  ASSERT_NE(pPaintManager, nullptr);
  EXPECT_EQ(pPaintManager->GetAppearance(), 3);
  EXPECT_NE(dynamic_cast<CAppearanceSetPropertyPage2003*>(pPaintManager->GetAppearanceSet()),
            nullptr);
  EXPECT_EQ(pPaintManager->GetColor(), 4);
}

TEST_F(TabToolBarTest, TheSelectedTabShowsItsCategoryExactly) {
  EXPECT_EQ(bar->GetSelectedItem(), pEdit);
  EXPECT_TRUE(Shown(pCut));
  EXPECT_FALSE(Shown(pLower)) << "\"edit\" is not \"Edit\"";
  EXPECT_FALSE(Shown(pZoom));
  bar->SetSelectedItem(pView);
  EXPECT_FALSE(Shown(pCut));
  EXPECT_TRUE(Shown(pZoom));
  // A control added later follows the tab shown now.
  EXPECT_TRUE(Shown(AddControl(103, L"View")));
  EXPECT_FALSE(Shown(AddControl(104, L"Edit")));
  // Other hide flags stay.
  pCut->SetHideFlags(pCut->GetHideFlags() | xtpHideGeneric);
  bar->SetSelectedItem(pEdit);
  EXPECT_EQ(pCut->GetHideFlags(), DWORD(xtpHideGeneric));
}

TEST_F(TabToolBarTest, IsNeverShorterThanItsMinimumAndRoomsTheTabs) {
  pCut->SetHideFlags(xtpHideGeneric);
  const int nHeader = bar->GetHeaderHeight();
  ASSERT_GT(nHeader, 0);
  EXPECT_EQ(bar->GetBorders().top, bar->CXTPToolBar::GetBorders().top + nHeader);
  CSize sz = bar->CalcDockingLayout(32000, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
  EXPECT_GE(sz.cx, 100);
  EXPECT_EQ(bar->GetTabRowRect().left, 3);
  EXPECT_EQ(bar->GetTabRowRect().Height(), nHeader);
  sz = bar->CalcDockingLayout(32000, LM_VERTDOCK);
  EXPECT_GE(sz.cy, 100);
  sz = bar->CalcDynamicLayout(10, LM_HORZ | LM_COMMIT);
  EXPECT_GE(sz.cx, 100);
  EXPECT_EQ(bar->GetTabRowRect().right, sz.cx - 3);
}

// The expand button stands at the end of the lengthened bar, not where the
// few controls alone would have ended it.
TEST_F(TabToolBarTest, TheExpandButtonEndsTheBarLengthenedToItsMinimum) {
  pCut->SetHideFlags(xtpHideGeneric);
  CSize sz = bar->CalcDockingLayout(32000, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
  ASSERT_EQ(sz.cx, 100);
  CXTPControl* pExpand = bar->GetExpandButton();
  ASSERT_NE(pExpand, nullptr);
  ASSERT_TRUE(pExpand->IsVisible());
  EXPECT_EQ(pExpand->GetRect().right, sz.cx - 2);
}

// Floating, the close button stands 3 pixels inside the bar's right edge.
TEST_F(TabToolBarTest, FloatingItsCloseButtonEndsTheBar) {
  pCut->SetHideFlags(xtpHideGeneric);
  bar->m_bCloseable = TRUE;
  for (int nLength : {10, 100, 300}) {
    const CSize sz = bar->CalcDynamicLayout(nLength, LM_HORZ | LM_COMMIT);
    EXPECT_GE(sz.cx, 100) << nLength;
    CXTPControl* pHide = bar->GetControls()->FindTemporaryControl(XTP_ID_TOOLBAR_HIDE);
    ASSERT_NE(pHide, nullptr);
    EXPECT_TRUE(pHide->IsVisible()) << nLength;
    EXPECT_EQ(pHide->GetRect().right, sz.cx - 3) << nLength;
    EXPECT_EQ(pHide->GetRect().top, 3) << nLength;
  }
}

// Floating, the tabs stand between the caption line and the controls.
TEST_F(TabToolBarTest, FloatingItsTabsLieBelowTheCaptionLine) {
  ASSERT_TRUE(bed.pCommandBars->FloatCommandBar(bar));
  bar->m_bCloseable = TRUE;
  bar->CalcDynamicLayout(300, LM_HORZ | LM_COMMIT);
  CXTPControl* pHide = bar->GetControls()->FindTemporaryControl(XTP_ID_TOOLBAR_HIDE);
  ASSERT_NE(pHide, nullptr);
  const CRect rcRow = bar->GetTabRowRect();
  EXPECT_EQ(rcRow.Height(), bar->GetHeaderHeight());
  EXPECT_GE(rcRow.top, pHide->GetRect().bottom) << "the close button is not covered";
  EXPECT_LE(rcRow.bottom, pCut->GetRect().top) << "nor are the controls";
}

TEST_F(TabToolBarTest, AVerticallyDockedBarRoomsItsTabsOnTheLeft) {
  const CRect rcBase = bar->CXTPToolBar::GetBorders();
  const int nHeader = bar->GetHeaderHeight();
  bar->CalcDockingLayout(32000, LM_VERTDOCK);
  EXPECT_FALSE(bar->IsHorizontalPosition()) << "the tabs are told the bar stands upright";
  CRect rc = bar->GetBorders();
  EXPECT_EQ(rc.left, rcBase.left + nHeader);
  EXPECT_EQ(rc.top, rcBase.top);
  // Docked horizontally again, the header goes back on the top.
  bar->CalcDockingLayout(32000, LM_HORZ | LM_HORZDOCK);
  EXPECT_TRUE(bar->IsHorizontalPosition());
  rc = bar->GetBorders();
  EXPECT_EQ(rc.left, rcBase.left);
  EXPECT_EQ(rc.top, rcBase.top + nHeader);
  // A floating bar keeps the header on the top whatever it was told last.
  bar->CalcDockingLayout(32000, LM_VERTDOCK);
  bar->CalcDynamicLayout(10, LM_HORZ);
  EXPECT_TRUE(bar->IsHorizontalPosition());
  EXPECT_EQ(bar->GetBorders().top, bar->CXTPToolBar::GetBorders().top + nHeader);
}

TEST_F(TabToolBarTest, AClickOnATabSelectsIt) {
  bed.pCommandBars->RecalcFrameLayout();
  bar->CalcDockingLayout(32000, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
  const CRect rcView = pView->GetRect();
  ASSERT_FALSE(rcView.IsRectEmpty());
  const LPARAM lPoint = MAKELPARAM(rcView.CenterPoint().x, rcView.CenterPoint().y);
  // The press loop ends with the release waiting for it.
  bar->PostMessage(WM_LBUTTONUP, 0, lPoint);
  bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
  EXPECT_EQ(bar->GetSelectedItem(), pView);
  EXPECT_TRUE(Shown(pZoom));
}

}  // namespace
