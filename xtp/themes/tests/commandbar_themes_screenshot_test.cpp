// A demonstration strip for reviewers, one row per command-bar theme the
// factory builds (the scheme-dependent looks in the blue scheme, the
// visual-styles look in the style of the running system): a toolbar with
// normal, hot, pressed, checked and disabled buttons, a separator and a
// combo box, and below it the open menu of its last button
// with an icon, a check mark, a submenu arrow and a disabled item; the
// ribbon look once for each of the library's picture themes. Written as
// commandbar-themes.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "FormImage.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/base/tests/TabColorTesting.h"
#include "xtp/themes/ZELCommandBarsWin10Theme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

constexpr int kMaxThemeNumber = 15;
constexpr int kToolbarWidth = 300;
constexpr int kToolbarHeight = 30;
// The Windows 10 look has no number; its row comes after the factory's.
constexpr int kWin10Row = -1;

// The first number of each theme class the factory builds, in order (by
// the C++ type: one look answers to its base's run-time class).
std::vector<int> DistinctThemes() {
  std::vector<int> numbers;
  std::map<std::string, int> seen;
  for (int n = 0; n <= kMaxThemeNumber; ++n) {
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(n);
    std::string name = typeid(*pTheme).name();
    // Variants of one class differ by their frame painter (light, dark).
    if (CXTPFramePaintManager* pFrame = pTheme->GetFramePaintManager())
      name += typeid(*pFrame).name();
    pTheme->InternalRelease();
    if (seen.emplace(name, n).second) numbers.push_back(n);
  }
  return numbers;
}

// Icons of the commands 1 to 6, stored as icons so that the themes can make
// their faded, shadow and disabled images of them.
CXTPImageManager* MakeStripIcons() {
  const COLORREF colors[] = {RGB(200, 40, 40),  RGB(40, 140, 40),  RGB(40, 80, 200),
                             RGB(200, 160, 20), RGB(130, 40, 160), RGB(20, 150, 160)};
  auto* pImages = new CXTPImageManager;
  UINT nId = 1;
  for (COLORREF clr : colors) {
    HICON hIcon = MakeTileIcon(clr);
    pImages->SetIcon(CXTPImageManagerImageHandle(hIcon, TRUE), nId++, xtpImageNormal,
                     CSize(16, 16));
    ::DestroyIcon(hIcon);
  }
  return pImages;
}

void CopyInto(const DibTarget& from, DibTarget& to, int x, int y) {
  ::BitBlt(to.dc(), x, y, from.width(), from.height(), from.dc(), 0, 0, SRCCOPY);
}

// One theme's row: the toolbar at (x, y) and its open menu below it.
// Returns the row's height.
int DrawThemeRow(int nTheme, LPCWSTR lpszIni, DibTarget& strip, int x, int y) {
  std::unique_ptr<CXTPTestWindowsTheme> pScheme;
  if (nTheme != xtpThemeNativeWinXP) pScheme = std::make_unique<CXTPTestWindowsTheme>(xtpSystemThemeBlue);
  CCommandBarsTestBed bed;
  CXTPPaintManager* pTheme =
      nTheme == kWin10Row ? new CZELCommandBarsWin10Theme() : CXTPPaintManager::CreateTheme(nTheme);
  // The picture looks show the library's data (the resource look its
  // Office 2007 Blue).
  if (lpszIni) pTheme->SetThemeResources(::GetModuleHandleW(nullptr), lpszIni);
  pTheme->RefreshMetrics();
  bed.pCommandBars->m_pPaintManager = pTheme;
  bed.pCommandBars->m_pImageManager = MakeStripIcons();
  bed.pBar->m_barPosition = xtpBarTop;

  // Commands without a handler are disabled when the menu opens.
  for (int nId : {1, 2, 3, 4, 6, 201, 202}) bed.site.AddCommandHandler(nId);
  CXTPControls* pControls = bed.pBar->GetControls();
  for (int nId = 1; nId <= 5; ++nId) pControls->Add(xtpControlButton, nId);
  pControls->GetAt(1)->m_bSelected = 1;
  pControls->GetAt(2)->m_bSelected = 1;
  pControls->GetAt(2)->m_bPressed = 1;
  pControls->GetAt(3)->m_bChecked = 1;
  pControls->GetAt(4)->m_bEnabled = FALSE;
  auto* pEdit = static_cast<CXTPControlPopup*>(pControls->Add(xtpControlPopup, 6));
  pEdit->SetCaption(L"&Edit");
  pEdit->SetBeginGroup(TRUE);
  auto* pZoom = new CXTPControlComboBox;
  pControls->AddControl(pZoom, 7);
  pZoom->SetWidth(64);
  pZoom->AddString(L"100%");
  pZoom->SetCurSel(0);

  CXTPControls* pItems = pEdit->GetCommandBar()->GetControls();
  CXTPControl* pCut = pItems->Add(xtpControlButton, 6);
  pCut->SetCaption(L"Cu&t\tCtrl+X");
  pCut->m_bSelected = 1;
  pItems->Add(xtpControlButton, 3)->SetCaption(L"&Copy\tCtrl+C");
  CXTPControl* pWrap = pItems->Add(xtpControlButton, 201);
  pWrap->SetCaption(L"&Word wrap");
  pWrap->m_bChecked = TRUE;
  pWrap->SetBeginGroup(TRUE);
  auto* pRecent = pItems->Add(xtpControlPopup, 202);
  pRecent->SetCaption(L"&Recent files");
  CXTPControl* pPrint = pItems->Add(xtpControlButton, 5);
  pPrint->SetCaption(L"&Print\tCtrl+P");
  pPrint->m_bEnabled = FALSE;

  DibTarget toolbar(kToolbarWidth, kToolbarHeight);
  toolbar.Fill(0xFFFFFFFF);
  CDC* pToolbarDC = CDC::FromHandle(toolbar.dc());
  CRect rcBorders = pTheme->GetBarBorders(bed.pBar);
  rcBorders.left += pTheme->DrawFloatingCaption(pToolbarDC, bed.pBar, FALSE).cx;
  pControls->CalcToolbarLayout(pToolbarDC, kToolbarWidth, LM_HORZDOCK | LM_COMMIT | 0x80,
                               rcBorders);

  pEdit->OnClick(FALSE, pEdit->GetRect().CenterPoint());
  EXPECT_TRUE(pEdit->IsPopupOpen());
  bed.pBar->DrawCommandBar(pToolbarDC, CRect(0, 0, kToolbarWidth, kToolbarHeight));
  CopyInto(toolbar, strip, x, y);

  int nHeight = kToolbarHeight;
  CXTPCommandBar* pMenu = pEdit->GetCommandBar();
  if (pMenu->GetSafeHwnd()) {
    CRect rcMenu;
    pMenu->GetClientRect(&rcMenu);
    DibTarget menu(rcMenu.Width(), rcMenu.Height());
    menu.Fill(0xFFFFFFFF);
    pMenu->DrawCommandBar(CDC::FromHandle(menu.dc()), rcMenu);
    // Where it opened, relative to the toolbar.
    CRect rcWindow;
    pMenu->GetWindowRect(&rcWindow);
    POINT ptOrigin = {0, 0};
    ::ClientToScreen(bed.pBar->GetSafeHwnd(), &ptOrigin);
    CopyInto(menu, strip, x + rcWindow.left - ptOrigin.x, y + rcWindow.top - ptOrigin.y);
    nHeight = rcWindow.bottom - ptOrigin.y;
  }
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  // The combo box's field is drawn in the edit background (read near its
  // top: the open menu may cover the bottom of a taller field).
  const CRect rcZoom = pZoom->GetRect();
  EXPECT_FALSE(rcZoom.IsRectEmpty());
  EXPECT_EQ(strip.Pixel(x + rcZoom.left + pZoom->GetLabelWidth() + 2, y + rcZoom.top + 3),
            pTheme->GetEditBackColor(pZoom))
      << "theme " << nTheme << (lpszIni ? " with its INI" : "");
  return nHeight;
}

struct StripRow {
  int nTheme;
  LPCWSTR lpszIni;
};

TEST(CommandBarThemesScreenshot, OneRowPerTheme) {
  std::vector<int> numbers = DistinctThemes();
  numbers.push_back(kWin10Row);
  ASSERT_GE(numbers.size(), 2u);
  EXPECT_EQ(numbers[0], xtpThemeOffice2000);
  EXPECT_EQ(numbers[1], xtpThemeOfficeXP);
  std::vector<StripRow> themes;
  for (int n : numbers) {
    if (n == xtpThemeRibbon) {
      for (LPCWSTR lpszIni : {L"OFFICE2007AQUA_INI", L"OFFICE2007BLACK_INI", L"OFFICE2007BLUE_INI",
                              L"OFFICE2007SILVER_INI", L"OFFICE2010BLACK_INI", L"OFFICE2010BLUE_INI",
                              L"OFFICE2010SILVER_INI", L"WINDOWS7BLUE_INI"})
        themes.push_back({n, lpszIni});
    } else {
      themes.push_back({n, n == xtpThemeResource ? L"OFFICE2007BLUE_INI" : nullptr});
    }
  }

  constexpr int kRowHeight = 200;
  DibTarget strip(kToolbarWidth + 20, 10 + kRowHeight * static_cast<int>(themes.size()));
  strip.Fill(0xFFFFFFFF);
  for (size_t i = 0; i < themes.size(); ++i) {
    const int y = 10 + kRowHeight * static_cast<int>(i);
    const int nHeight = DrawThemeRow(themes[i].nTheme, themes[i].lpszIni, strip, 10, y);
    EXPECT_GT(nHeight, kToolbarHeight + 5 * 16) << "the menu of theme " << themes[i].nTheme;
    EXPECT_LT(nHeight, kRowHeight);
  }

  // Each theme draws its toolbar and menu in its own way.
  const RECT rcFirst = {10, 10, 10 + kToolbarWidth, 10 + kRowHeight - 10};
  for (size_t i = 1; i < themes.size(); ++i) {
    int nDifferent = 0;
    const int dy = kRowHeight * static_cast<int>(i);
    for (int y = rcFirst.top; y < rcFirst.bottom; y += 2)
      for (int x = rcFirst.left; x < rcFirst.right; x += 2)
        if (strip.Pixel(x, y) != strip.Pixel(x, y + dy)) ++nDifferent;
    EXPECT_GT(nDifferent, 200) << "theme " << themes[i].nTheme;
  }

  const std::wstring path = zel::testing::ScreenshotPath(L"commandbar-themes");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(strip.bitmap(), path.c_str()));
}

}  // namespace
