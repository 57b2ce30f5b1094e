// The gripper of a docked dialog bar in the Office 2000 and Office XP
// looks, drawn through the call the command bars make for every bar.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPDialogBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

// Creates one dialog bar on the command bars' test bed and draws its gripper once per look, on a
// fresh white picture. Marker colours replace three of the look's own, so a pixel tells which
// colour slot painted it. The test then checks the size returned and the shape drawn.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(250, 240, 10);
constexpr COLORREF kShadow = RGB(90, 60, 30);
constexpr COLORREF kDots = RGB(20, 110, 200);

TEST(DialogBarGripper, EachLookDrawsItsOwnBesideTheChild) {
  CCommandBarsTestBed bed;
  auto* pBar = new CXTPDialogBar;
  pBar->SetCommandBars(bed.pCommandBars);
  ASSERT_TRUE(pBar->CreateToolBarWindow(&bed.site, TRUE));
  pBar->SetWindowPos(nullptr, 0, 0, 60, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  for (int nTheme : {xtpThemeOffice2000, xtpThemeOfficeXP}) {
    SCOPED_TRACE(nTheme);
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(nTheme);
    ASSERT_NE(pTheme, nullptr);
    pTheme->RefreshMetrics();
    // Set after RefreshMetrics, so that the refresh cannot overwrite the markers.
    pTheme->m_arrColor[COLOR_BTNHIGHLIGHT].SetCustomValue(kLight);
    pTheme->m_arrColor[COLOR_BTNSHADOW].SetCustomValue(kShadow);
    pTheme->m_arrColor[XPCOLOR_TOOLBAR_GRIPPER].SetCustomValue(kDots);
    zel::testing::DibTarget target(60, 60);
    target.Fill(0xFFFFFFFF);
    // A line of text plus 4, but at least 22: a text height of 16 gives 20, so h is 22; a height
    // of 20 gives 24.
    const int h = std::max(22, pTheme->GetTextHeight() + 4);
    EXPECT_EQ(pTheme->DrawFloatingCaption(CDC::FromHandle(target.dc()), pBar, TRUE), CSize(6, h));
    if (nTheme == xtpThemeOffice2000) {
      // One raised line from (3, 3) to (6, h).
      EXPECT_EQ(target.Pixel(3, 3), kLight);
      // The line's right and bottom ends are exclusive: column 5 and row h - 1 are its last, and
      // column 6 stays white.
      EXPECT_EQ(target.Pixel(5, h - 1), kShadow);
      EXPECT_EQ(target.Pixel(6, 10), kWhite);
      EXPECT_EQ(target.CountColor(CRect(0, 0, 60, 60), kDots), 0);
    } else {
      // Three-pixel lines every other row from y = 6.
      EXPECT_TRUE(target.IsUniform(CRect(3, 6, 6, 7), kDots));
      EXPECT_EQ(target.Pixel(3, 7), kWhite);
      EXPECT_TRUE(target.IsUniform(CRect(3, 8, 6, 9), kDots));
      EXPECT_EQ(target.Pixel(6, 6), kWhite);
      EXPECT_EQ(target.CountColor(CRect(0, 0, 60, 60), kLight), 0);
    }
    pTheme->InternalRelease();
  }
  // The window goes first, then the reference held since new.
  pBar->DestroyWindow();
  pBar->InternalRelease();
}

}  // namespace
