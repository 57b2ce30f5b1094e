// Open popups as the screen shows them, drawn with the Office 2000 theme:
// a menu with its sub-menu beside it and their shadows, a collapsed menu
// with its expand button, and a scrolling popup with both buttons.
// Written as commandbars-popups.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/ScreenshotScenes.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// The size of the site window and of one scene in the picture, so a captured scene fills its place
// exactly.
constexpr int kSceneWidth = 360;
constexpr int kSceneHeight = 300;

// Places the title by hand. The three titles lie side by side at 4 to 44, 44 to 84 and 84 to 124,
// and the clicks at x 10, 50 and 90 each fall into their own.
CXTPControlPopup* AddTitle(CXTPControls* pControls, LPCTSTR lpszCaption, CRect rc) {
  auto* pPopup = static_cast<CXTPControlPopup*>(pControls->Add(xtpControlPopup, 0));
  pPopup->SetCaption(lpszCaption);
  pPopup->SetRect(rc);
  return pPopup;
}

// Ids run on from nFirst. The captions start again after eight, so the ninth of the twelve View
// items is New once more.
void AddItems(CXTPCommandBar* pBar, int nFirst, int nCount) {
  static const wchar_t* const kNames[] = {L"&New",  L"&Open", L"&Save",  L"Save &As",
                                          L"&Print", L"Clos&e", L"E&xit", L"&Help"};
  for (int i = 0; i < nCount; ++i) {
    CXTPControl* pItem = pBar->GetControls()->Add(xtpControlButton, nFirst + i);
    pItem->SetCaption(kNames[i % 8]);
  }
}

// Copies the screen from the site's top-left into the scene's place.
TEST(CommandBarsPopupsScreenshot, SubMenuCollapsedMenuAndScrollingPopup) {
  CCommandBarsTestBed bed(TRUE);
  ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  ASSERT_NE(pTheme, nullptr);
  pTheme->RefreshMetrics();
  bed.pCommandBars->m_pPaintManager = pTheme;
  bed.pBar->m_barType = xtpBarTypeMenuBar;
  CXTPControls* pControls = bed.pBar->GetControls();

  // A menu with a sub-menu opened beside it.
  CXTPControlPopup* pFile = AddTitle(pControls, L"&File", CRect(4, 2, 44, 24));
  CXTPPopupBar* pFileBar = static_cast<CXTPPopupBar*>(pFile->GetCommandBar());
  AddItems(pFileBar, 100, 3);
  // Comes fourth, at index 3, after commands 100 to 102. The two items added after it are 104 and
  // 105, so control 4, which begins a group, is command 104.
  CXTPControlPopup* pRecent = static_cast<CXTPControlPopup*>(
      pFileBar->GetControls()->Add(xtpControlPopup, 0));
  pRecent->SetCaption(L"&Recent");
  AddItems(pRecent->GetCommandBar(), 200, 4);
  AddItems(pFileBar, 104, 2);
  pFileBar->GetControl(4)->SetBeginGroup(TRUE);

  // A menu whose rare items are hidden.
  CXTPControlPopup* pEdit = AddTitle(pControls, L"&Edit", CRect(44, 2, 84, 24));
  AddItems(pEdit->GetCommandBar(), 300, 6);

  // A popup limited to a height.
  CXTPControlPopup* pView = AddTitle(pControls, L"&View", CRect(84, 2, 124, 24));
  AddItems(pView->GetCommandBar(), 400, 12);
  auto* pViewBar = static_cast<CXTPPopupBar*>(pView->GetCommandBar());
  // Set before the popup opens: twelve items do not fit into 150 pixels, which is what makes it
  // scroll.
  pViewBar->m_nMaxHeight = 150;

  bed.site.SetWindowPos(nullptr, 60, 60, kSceneWidth, kSceneHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  bed.pBar->SetWindowPos(nullptr, 0, 0, kSceneWidth, 26, SWP_NOZORDER | SWP_NOACTIVATE);
  DibTarget target(3 * kSceneWidth, kSceneHeight);
  target.Fill(0xFFFFFFFF);

  pFile->OnClick(FALSE, CPoint(10, 10));
  ASSERT_TRUE(pFile->IsPopupOpen());
  ASSERT_TRUE(pFileBar->SetOpenPopup(pRecent->GetIndex()));
  ASSERT_NE(pRecent->GetCommandBar()->GetSafeHwnd(), nullptr);
  // The pixels come from the screen, so both menus must still be open here. They are closed
  // afterwards to keep them out of the next scene.
  CaptureSiteScene(bed.site, target, 0, {kSceneWidth, kSceneHeight});
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  // Changed only after the first scene, which shows a full menu. Of the Edit items 300 to 305 this
  // leaves 300, 301 and 304, and the expand button stands for the rest.
  bed.pCommandBars->GetOptions()->bAlwaysShowFullMenus = FALSE;
  for (UINT nId : {302u, 303u, 305u}) bed.pCommandBars->GetOptions()->m_mapHiddenCommands[nId] = TRUE;
  pEdit->OnClick(FALSE, CPoint(50, 10));
  ASSERT_TRUE(pEdit->IsPopupOpen());
  auto* pEditBar = static_cast<CXTPPopupBar*>(pEdit->GetCommandBar());
  EXPECT_NE(pEditBar->GetExpandButton(), nullptr);
  CaptureSiteScene(bed.site, target, 1, {kSceneWidth, kSceneHeight});
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  // This flag lives in the mouse manager and outlasts the closed menu, so it is cleared before the
  // next popup opens.
  XTPMouseManager()->m_bForceExpanded = FALSE;

  pView->OnClick(FALSE, CPoint(90, 10));
  ASSERT_TRUE(pView->IsPopupOpen());
  ASSERT_TRUE(pViewBar->m_bScrolling);
  // At the top there is nothing to scroll up to. Two steps down put the popup between its ends,
  // where both buttons have a rectangle.
  pViewBar->ScrollDown();
  pViewBar->ScrollDown();
  EXPECT_FALSE(pViewBar->m_rcScrollUp.IsRectEmpty());
  EXPECT_FALSE(pViewBar->m_rcScrollDown.IsRectEmpty());
  CaptureSiteScene(bed.site, target, 2, {kSceneWidth, kSceneHeight});
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-popups");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
}

}  // namespace
