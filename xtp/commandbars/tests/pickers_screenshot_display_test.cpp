// The pickers as the screen shows them, drawn with the Office 2000 theme: a
// formatting toolbar with the font and size combos, a colour split button,
// a grid selector's popup button, an edit with spin and buddy buttons and a
// custom control hosting a real edit window; once with the colour grid
// open (one swatch checked, one hot), once with the grid selector grown to
// 7 columns and a 3 x 2 block highlighted. Written as
// commandbars-pickers.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "mfc/Core.h"
#include "mfc/win/BarLayout.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControlColorSelector.h"
#include "xtp/commandbars/XTPControlCustom.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControlFontComboBox.h"
#include "xtp/commandbars/XTPControlPopupColor.h"
#include "xtp/commandbars/XTPControlSelector.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/ScreenshotScenes.h"
#include "xtp/common/XTPImageManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::DibTarget;

constexpr int kSceneWidth = 600;
constexpr int kSceneHeight = 160;
constexpr int kBuddyId = 811;

// The grid's growth reads the cursor and the left button through the
// command bars' seams.
struct DragSeam {
  static inline POINT s_pt = {0, 0};
  static BOOL WINAPI GetCursorPos(LPPOINT pt) {
    *pt = s_pt;
    return TRUE;
  }
  static SHORT WINAPI GetKeyState(int nKey) {
    return nKey == VK_LBUTTON ? static_cast<SHORT>(0x8000) : 0;
  }
  DragSeam() : m_old(XTPCommandBarsSystemCalls()) {
    XTPCommandBarsSystemCalls().pfnGetCursorPos = GetCursorPos;
    XTPCommandBarsSystemCalls().pfnGetKeyState = GetKeyState;
  }
  ~DragSeam() { XTPCommandBarsSystemCalls() = m_old; }
  XTPCommandBarsSystem m_old;
};

TEST(CommandBarsPickersScreenshot, FormattingToolbarWithColourGridAndGrownGridSelector) {
  zel::testing::ParkPointer();
  CCommandBarsTestBed bed(TRUE);
  ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  pTheme->RefreshMetrics();
  bed.pCommandBars->m_pPaintManager = pTheme;
  bed.pBar->m_barPosition = xtpBarTop;
  bed.pCommandBars->GetImageManager()->SetIcon(
      CXTPImageManagerImageHandle(
          zel::testing::MakeIcon(16, 16,
                                 [](int x, int y) {
                                   const bool bDot = (x - 8) * (x - 8) + (y - 8) * (y - 8) < 20;
                                   return bDot ? zel::testing::Bgra{40, 120, 200, 255}
                                               : zel::testing::Bgra{0, 0, 0, 0};
                                 }),
          FALSE),
      kBuddyId);
  bed.site.SetWindowPos(nullptr, 40, 40, kSceneWidth, kSceneHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  bed.pBar->SetWindowPos(nullptr, 0, 0, kSceneWidth, 30, SWP_NOZORDER | SWP_NOACTIVATE);
  CXTPControls* pControls = bed.pBar->GetControls();
  // Commands without handlers are disabled by the idle update.
  for (int nId = 801; nId <= 808; ++nId) bed.site.AddCommandHandler(nId);

  auto* pFont = new CXTPControlFontComboBox;
  pControls->AddControl(pFont, 801);
  pFont->SetEditText(L"Zel Sans");
  auto* pSize = new CXTPControlSizeComboBox;
  pControls->AddControl(pSize, 802);
  pSize->SetEditText(L"11.5");

  // The colour split button and its grid.
  auto* pColor = new CXTPControlPopupColor;
  pControls->AddControl(pColor, 803);
  pColor->SetCaption(L"Colour");
  pColor->SetStyle(xtpButtonCaption);
  pColor->SetBeginGroup(TRUE);
  CXTPPopupBar* pColorPopup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  pColor->SetCommandBar(pColorPopup);
  pColorPopup->InternalRelease();
  auto* pGrid = new CXTPControlColorSelector;
  pColorPopup->GetControls()->AddControl(pGrid, 804);
  pGrid->SetColor(RGB(0, 128, 0));  // Green, swatch 11

  // The grid selector's popup.
  auto* pTable =
      static_cast<CXTPControlPopup*>(pControls->Add(xtpControlButtonPopup, 805, nullptr, -1));
  pTable->SetCaption(L"Table");
  pTable->SetStyle(xtpButtonCaption);
  auto* pSelector = new CXTPControlSelector;
  pTable->GetCommandBar()->GetControls()->AddControl(pSelector, 806);

  // An edit with spin buttons and a buddy button.
  auto* pEdit = static_cast<CXTPControlEdit*>(pControls->Add(xtpControlEdit, 807));
  pEdit->SetBeginGroup(TRUE);
  pEdit->SetWidth(90);
  pEdit->ShowSpinButtons(TRUE);
  pEdit->SetBuddyButtonId(kBuddyId);
  pEdit->SetEditText(L"12");

  // A custom control hosting a real edit window.
  HWND hHosted =
      ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"hosted edit", WS_CHILD | WS_VISIBLE, 0, 0, 110,
                        22, bed.site.GetSafeHwnd(), reinterpret_cast<HMENU>(808), nullptr, nullptr);
  ASSERT_NE(hHosted, nullptr);
  ::SendMessageW(hHosted, WM_SETFONT,
                 reinterpret_cast<WPARAM>(pTheme->GetRegularFont()->GetSafeHandle()), TRUE);
  CXTPControlCustom* pCustom = CXTPControlCustom::CreateForWindow(hHosted);
  pCustom->SetBorders(2, 1, 2, 1);
  pControls->AddControl(pCustom, pCustom->GetID());
  pCustom->SetBeginGroup(TRUE);

  LayOutDockedToolbar(bed, kSceneWidth);
  EXPECT_EQ(::GetParent(hHosted), bed.pBar->GetSafeHwnd());
  EXPECT_TRUE(::IsWindowVisible(hHosted));

  DibTarget target(2 * kSceneWidth, kSceneHeight);
  target.Fill(0xFFFFFFFF);

  // Scene 1: the colour grid open, Green checked, Light Blue hot.
  ASSERT_TRUE(bed.pBar->SetOpenPopup(pColor->GetIndex(), FALSE));
  ASSERT_TRUE(::IsWindowVisible(pColorPopup->GetSafeHwnd()));
  pGrid->SetHotIndex(21);
  pColorPopup->Redraw(nullptr, FALSE);
  CaptureSiteScene(bed.site, target, 0, {kSceneWidth, kSceneHeight});
  EXPECT_EQ(pGrid->GetHotIndex(), 21);
  EXPECT_TRUE(pGrid->GetEnabled());
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  // Scene 2: the grid selector dragged 40 pixels past its right edge (7
  // columns), then the pointer on the third cell of the second row.
  ASSERT_TRUE(bed.pBar->SetOpenPopup(pTable->GetIndex(), FALSE));
  CXTPCommandBar* pTablePopup = pTable->GetCommandBar();
  ASSERT_TRUE(::IsWindowVisible(pTablePopup->GetSafeHwnd()));
  {
    DragSeam seam;
    CRect rc = pSelector->GetRect();
    POINT pt = {rc.right + 40, rc.top + 10};
    ::ClientToScreen(pTablePopup->GetSafeHwnd(), &pt);
    DragSeam::s_pt = pt;
    pSelector->OnSetSelected(1);
    pSelector->OnSetSelected(0);
    EXPECT_EQ(pSelector->GetShownSize(), CSize(7, 4));
    rc = pSelector->GetRect();
    const CPoint ptCell(rc.left + 2 * 28 + 10, rc.top + 28 + 10);
    pSelector->OnMouseMove(ptCell);
    EXPECT_EQ(pSelector->GetSelectedSize(), CSize(3, 2));
    pt = ptCell;
    ::ClientToScreen(pTablePopup->GetSafeHwnd(), &pt);
    DragSeam::s_pt = pt;
    pTablePopup->Redraw(nullptr, FALSE);
    CaptureSiteScene(bed.site, target, 1, {kSceneWidth, kSceneHeight});
    EXPECT_EQ(pSelector->GetShownSize(), CSize(7, 4));
  }
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-pickers");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
  bed.pBar->GetControls()->Remove(pCustom);
  ::DestroyWindow(hHosted);
}

}  // namespace
