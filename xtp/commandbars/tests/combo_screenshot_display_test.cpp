// Combo boxes as the screen shows them, drawn with the Office 2000 theme: a
// labelled drop-down combo showing its grey hint, an editable combo with its
// list open (icons and a scroll bar), and a combo in an open menu. Written
// as commandbars-combo.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "mfc/Core.h"
#include "mfc/win/BarLayout.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/tests/ComboBoxTesting.h"
#include "xtp/commandbars/tests/ScreenshotScenes.h"
#include "xtp/common/XTPImageManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::DibTarget;

// One scene's size. The target bitmap is two of these widths across, 760 by 230, one width for
// each of the two captures.
constexpr int kSceneWidth = 380;
constexpr int kSceneHeight = 230;

// Registers nCount icons of 16 by 16 pixels under consecutive ids starting at nFirst. Each has a
// dark one-pixel edge and a fill colour worked out from its index, so that neighbouring rows of
// the list can be told apart in the picture.
void AddIcons(CXTPImageManager* pImages, UINT nFirst, int nCount) {
  for (int i = 0; i < nCount; ++i) {
    // The remainder is taken after the multiplication, which keeps red within 60 to 249 and green
    // within 51 to 200, so both fit a BYTE. For i = 6 red is 60 + 222 % 190 = 92.
    const BYTE r = static_cast<BYTE>(60 + 37 * i % 190), g = static_cast<BYTE>(200 - 23 * i % 150);
    pImages->SetIcon(CXTPImageManagerImageHandle(zel::testing::MakeIcon(16, 16, [=](int x, int y) {
                       const bool bEdge = x == 0 || y == 0 || x == 15 || y == 15;
                       return bEdge ? zel::testing::Bgra{40, 40, 40, 255}
                                    : zel::testing::Bgra{150, g, r, 255};
                     }), FALSE),
                     nFirst + static_cast<UINT>(i));
  }
}

TEST(CommandBarsComboScreenshot, HintOpenListAndComboInAMenu) {
  zel::testing::ParkPointer();
  CCommandBarsTestBed bed(TRUE);
  ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  pTheme->RefreshMetrics();
  bed.pCommandBars->m_pPaintManager = pTheme;
  bed.pBar->m_barPosition = xtpBarTop;
  // Ids 300 to 319, more than the twelve names in the font list need when they count up from
  // m_nListIconId.
  AddIcons(bed.pCommandBars->GetImageManager(), 300, 20);
  bed.site.SetWindowPos(nullptr, 60, 60, kSceneWidth, kSceneHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  bed.pBar->SetWindowPos(nullptr, 0, 0, kSceneWidth, 28, SWP_NOZORDER | SWP_NOACTIVATE);
  CXTPControls* pControls = bed.pBar->GetControls();

  // A labelled drop-down combo with its hint.
  auto* pFind = new CXTPControlComboBox;
  pControls->AddControl(pFind, 601);
  pFind->SetCaption(L"Find:");
  pFind->SetComboStyle(1);
  pFind->SetWidth(150);
  pFind->SetDropDown(TRUE);
  pFind->SetEditHint(L"Search");

  // An editable combo whose owner-drawn list shows an icon per item.
  auto* pFont = new CXTPControlComboBox;
  pControls->AddControl(pFont, 602);
  pFont->SetWidth(150);
  pFont->SetDropDown(TRUE);
  // Eight rows for twelve names: the list has to scroll, which the WS_VSCROLL check below relies
  // on.
  pFont->SetDropDownItemCount(8);
  auto* pList = dynamic_cast<CXTPControlComboBoxList*>(pFont->GetCommandBar());
  ASSERT_NE(pList, nullptr);
  // A list box takes its owner-draw style when its window is created, so the window is destroyed,
  // the style and icon base are set, and CreateListBox builds it again. LBS_HASSTRINGS makes the
  // owner-drawn box keep the item text itself. The names are added after this, since a list box
  // loses its items with its window.
  pList->DestroyWindow();
  pList->SetCommandBars(bed.pCommandBars);
  pList->m_dwStyle = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
  pList->m_nListIconId = 300;
  pList->CreateListBox();
  static const wchar_t* const kNames[] = {L"Arial", L"Courier", L"Garamond", L"Georgia",
                                          L"Helvetica", L"Lucida", L"Palatino", L"Tahoma",
                                          L"Times", L"Trebuchet", L"Verdana", L"Zapf"};
  for (const wchar_t* name : kNames) pFont->AddString(name);
  pFont->SetCurSel(2);

  LayOutDockedToolbar(bed, kSceneWidth);
  // The hint is display only: with "Search" set, the edit text still reads as empty.
  EXPECT_EQ(pFind->GetEditText(), L"");
  EXPECT_GT(pFind->GetLabelWidth(), 0);

  DibTarget target(2 * kSceneWidth, kSceneHeight);
  target.Fill(0xFFFFFFFF);
  ASSERT_TRUE(bed.pBar->SetOpenPopup(pFont->GetIndex(), FALSE));
  HWND hList = pList->GetSafeHwnd();
  ASSERT_TRUE(::IsWindowVisible(hList));
  EXPECT_TRUE(::GetWindowLongW(hList, GWL_STYLE) & WS_VSCROLL);
  CaptureSiteScene(bed.site, target, 0, {kSceneWidth, kSceneHeight});
  // Tracking ends here, before the toolbar gets another control and is laid out again for the
  // second scene.
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  // A menu holding a zoom combo among its items.
  auto* pView = static_cast<CXTPControlPopup*>(pControls->Add(xtpControlPopup, 0, nullptr, 0));
  pView->SetCaption(L"&View");
  CXTPControls* pItems = pView->GetCommandBar()->GetControls();
  // MFC disables a command that has no handler, so the site gets one for each id in the menu.
  for (int nId : {701, 702, 703}) bed.site.AddCommandHandler(nId);
  pItems->Add(xtpControlButton, 701)->SetCaption(L"&Full screen");
  auto* pZoom = new CXTPControlComboBox;
  // Added between 701 and 702, so the combo has a button on either side of it.
  pItems->AddControl(pZoom, 703);
  pZoom->SetCaption(L"&Zoom");
  pZoom->SetWidth(80);
  for (const wchar_t* zoom : {L"50%", L"100%", L"200%"}) pZoom->AddString(zoom);
  pZoom->SetCurSel(1);
  pItems->Add(xtpControlButton, 702)->SetCaption(L"&Ruler");
  // The new popup control needs this second layout before its rectangle can be used: the click
  // below goes to the centre of it.
  LayOutDockedToolbar(bed, kSceneWidth);
  pView->OnClick(FALSE, pView->GetRect().CenterPoint());
  ASSERT_TRUE(pView->IsPopupOpen());
  CaptureSiteScene(bed.site, target, 1, {kSceneWidth, kSceneHeight});
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-combo");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
}

}  // namespace
