// A demonstration sheet for reviewers: the picture themes' window frame of
// one window, active and inactive, normal and maximised, one row per
// picture theme of the library. Written as frame-themes.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "FormImage.h"
#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/themes/XTPFrameThemeModernUI.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"
#include "xtp/themes/ZELCommandBarsWin10Theme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// Draws the frame of a single real window over and over into cells of one sheet: four columns for
// the states, one row per theme. For a row the theme's data is selected in the shared resource
// images, the metrics are refreshed, and drawRow puts the window in each state and copies the
// drawn cell to the sheet. The picture themes share one frame painter; each flat frame comes with
// its own command-bar theme, which replaces the paint manager for its row and is taken out again.
// The sheet is saved before the test reports themes without pictures.
constexpr int kCellWidth = 260;
constexpr int kCellHeight = 110;
constexpr int kGap = 8;
// Grey, unlike the white sheet, so that a part of the frame left unpainted can be seen in its
// cell.
constexpr std::uint32_t kUntouched = 0xFF808080;

const wchar_t* const kPictureThemes[] = {
    L"OFFICE2007BLUE_INI",  L"OFFICE2007BLACK_INI", L"OFFICE2007SILVER_INI", L"OFFICE2007AQUA_INI",
    L"OFFICE2010BLUE_INI",  L"OFFICE2010SILVER_INI", L"OFFICE2010BLACK_INI", L"WINDOWS7BLUE_INI",
};

// The flat frames, by the command-bar look that brings them (-1: the
// Windows 10 look, which has no number).
const struct {
  int nTheme;
  LPCWSTR lpszIni;
} kFlatFrames[] = {
    {xtpThemeVisualStudio2012Light, L"VISUALSTUDIO2012LIGHT_INI"},
    {xtpThemeVisualStudio2012Dark, L"VISUALSTUDIO2012DARK_INI"},
    {-1, L"OFFICE2013WHITE_INI"},
};

class CScreenshotSite : public CWnd {
 public:
  // The window is exactly as large as a cell, so its frame, drawn from (0, 0), fills the cell.
  BOOL Create() {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return CreateEx(0, lpszClass, L"Document1 - Frame", WS_OVERLAPPEDWINDOW,
                    CRect(20, 20, 20 + kCellWidth, 20 + kCellHeight), nullptr, 0);
  }
};

TEST(FrameThemesScreenshot, EveryPictureThemeActiveInactiveNormalMaximised) {
  CScreenshotSite site;
  ASSERT_TRUE(site.Create());
  ::ShowWindow(site.GetSafeHwnd(), SW_SHOWNA);
  ::SendMessageW(site.GetSafeHwnd(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(::LoadIconW(nullptr, IDI_APPLICATION)));
  auto* commandBars = new CXTPCommandBars;
  commandBars->SetSite(&site);
  auto* paint = new CXTPTestPaintManager;
  commandBars->m_pPaintManager = paint;
  // The picture frame, not the default markup frame.
  paint->m_pFramePaintManager = new CXTPRibbonOffice2007FrameTheme(paint);
  commandBars->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* hook = commandBars->GetFrameHook();
  auto* theme = dynamic_cast<CXTPRibbonOffice2007FrameTheme*>(paint->GetFramePaintManager());
  ASSERT_NE(theme, nullptr);

  const int nThemes = static_cast<int>(std::size(kPictureThemes));
  const int nRows = nThemes + static_cast<int>(std::size(kFlatFrames));
  // Four cells with five gaps make 4 * 260 + 5 * 8 = 1080 pixels across; 8 + 3 rows make 11 * 118
  // + 8 = 1306 down.
  DibTarget sheet(4 * kCellWidth + 5 * kGap, nRows * (kCellHeight + kGap) + kGap);
  sheet.Fill(0xFFFFFFFF);
  std::vector<std::wstring> missing;
  // One row of the frame: active and inactive, normal and maximised.
  auto drawRow = [&](CXTPFramePaintManager* pFrame, int row, COLORREF clrOuter, LPCWSTR lpszName) {
    for (int col = 0; col < 4; ++col) {
      // Columns 0 to 3 are active, inactive, active maximised and inactive maximised.
      const BOOL bMaximized = col >= 2, bActive = col % 2 == 0;
      // The maximised state is the style bit alone: the window is not really maximised, so it
      // keeps the size of the cell.
      const LONG lStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE | (bMaximized ? WS_MAXIMIZE : 0);
      if (::GetWindowLongW(site.GetSafeHwnd(), GWL_STYLE) != lStyle) {
        ::SetWindowLongW(site.GetSafeHwnd(), GWL_STYLE, lStyle);
        // A changed style can change the borders, so the layout is computed again before the
        // client rectangle is read below.
        hook->RecalcFrameLayout();
      }
      ::SendMessageW(site.GetSafeHwnd(), WM_NCACTIVATE, bActive, 0);
      hook->UpdateFrameCaptionButtons();

      DibTarget cell(kCellWidth, kCellHeight);
      cell.Fill(kUntouched);
      CDC* pDC = CDC::FromHandle(cell.dc());
      POINT ptClient = {0, 0};
      ::ClientToScreen(site.GetSafeHwnd(), &ptClient);
      CRect rcWindow, rcClient;
      ::GetWindowRect(site.GetSafeHwnd(), &rcWindow);
      ::GetClientRect(site.GetSafeHwnd(), &rcClient);
      // From client to window coordinates: with the window at (20, 20) and the client's origin at
      // (24, 50) on the screen, the rectangle moves by (4, 30).
      rcClient.OffsetRect(ptClient.x - rcWindow.left, ptClient.y - rcWindow.top);
      // The client area is filled before the frame is drawn, so whatever the frame paints inside
      // it stays on top.
      pDC->FillSolidRect(rcClient, RGB(255, 255, 255));
      pFrame->DrawFrame(pDC, hook);
      // The expected colour is that of the active, restored border, so the other three columns are
      // not compared. CLR_NONE means that the INI names no such colour, and the check is left out.
      if (!bMaximized && bActive && clrOuter != CLR_NONE) {
        EXPECT_EQ(cell.Pixel(0, kCellHeight / 2), clrOuter) << lpszName;
      }
      ::BitBlt(sheet.dc(), kGap + col * (kCellWidth + kGap), kGap + row * (kCellHeight + kGap),
               kCellWidth, kCellHeight, cell.dc(), 0, 0, SRCCOPY);
    }
  };
  for (int row = 0; row < nThemes; ++row) {
    // The resource images must hold the row's theme before RefreshMetrics and before the border
    // colour is read from the INI.
    ASSERT_TRUE(XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), kPictureThemes[row]));
    // A theme without pictures does not stop the run: its row is still drawn, and its name is kept
    // for the skip message at the end.
    if (!XTPLoadResourceImage(L"FRAMETOPLEFT")) missing.push_back(kPictureThemes[row]);
    theme->RefreshMetrics();
    drawRow(theme, row, XTPResourceImages()->GetIniColor(L"Window", L"BorderActive0", CLR_NONE),
            kPictureThemes[row]);
  }
  // The flat frames of the command-bar looks, each with its theme INI.
  for (size_t i = 0; i < std::size(kFlatFrames); ++i) {
    ASSERT_TRUE(XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), kFlatFrames[i].lpszIni));
    CXTPPaintManager* pTheme = kFlatFrames[i].nTheme < 0
                                   ? new CZELCommandBarsWin10Theme()
                                   : CXTPPaintManager::CreateTheme(kFlatFrames[i].nTheme);
    // The paint manager is exchanged while the frame theme is off. Turning it on again afterwards
    // sets the frame up with the new theme.
    CXTPPaintManager* pOld = commandBars->m_pPaintManager;
    commandBars->EnableFrameTheme(FALSE);
    commandBars->m_pPaintManager = pTheme;
    pTheme->RefreshMetrics();
    commandBars->EnableFrameTheme(TRUE);
    // drawRow captures hook by reference, so this assignment also gives it the current hook.
    hook = commandBars->GetFrameHook();
    CXTPFramePaintManager* pFrame = pTheme->GetFramePaintManager();
    ASSERT_NE(pFrame, nullptr);
    // The border the frame settled on (the INI's, or its own fixed one).
    auto* pModern = dynamic_cast<CXTPFrameThemeModernUI*>(pFrame);
    ASSERT_NE(pModern, nullptr);
    // The flat frames follow the eight picture rows, in rows 8 to 10.
    drawRow(pFrame, nThemes + static_cast<int>(i), pModern->m_clrFrameBorderActive.GetColor(),
            kFlatFrames[i].lpszIni);
    // In this order the command bars never point to a released theme: the frame is turned off
    // while the theme still exists, the former manager is put back, and then the theme is
    // released.
    commandBars->EnableFrameTheme(FALSE);
    commandBars->m_pPaintManager = pOld;
    pTheme->InternalRelease();
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"frame-themes");
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));

  commandBars->InternalRelease();
  site.DestroyWindow();
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  // Comes after the sheet is saved and the window is gone, so a skipped run still leaves its
  // picture.
  if (!missing.empty())
    GTEST_SKIP() << missing.size() << " of " << nThemes
                 << " themes have no frame pictures in the kept theme output yet";
}

}  // namespace
