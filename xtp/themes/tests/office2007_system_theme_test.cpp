// The Office 2007 system look: number 11, the Office XP drawing, with the
// markup frame in system colours made by the constructor.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/themes/XTPCommandBarsOffice2007SystemTheme.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/XTPFrameThemeOffice2007System.h"
#include "xtp/themes/tests/ThemeSchemes.h"
#include "xtp/themes/tests/ThemesTesting.h"

namespace {

using zel::testing::DibTarget;

// Runs the same bar through both theme numbers, with one button selected and one checked so that
// state colours are drawn too, then compares the two bitmaps.
TEST(Office2007SystemTheme, NumberElevenDrawsAsOfficeXPWithTheSystemFrame) {
  // Both targets live outside the loop, because the bed and its theme are rebuilt on each pass
  // while the first drawing has to last until the comparison.
  DibTarget drawn[2] = {DibTarget(300, 30), DibTarget(300, 30)};
  const int themes[2] = {xtpThemeOffice2007System, xtpThemeOfficeXP};
  for (int i = 0; i < 2; ++i) {
    CSchemeBed<CXTPCommandBarsOfficeXPTheme> f(themes[i], xtpSystemThemeBlue);
    CXTPCommandBarsOfficeXPTheme* pTheme = f.theme();
    ASSERT_NE(pTheme, nullptr);
    // Only pass 0 holds the system theme, so its class, markup context and frame are checked there
    // alone.
    if (i == 0) {
      EXPECT_STREQ(pTheme->GetRuntimeClass()->m_lpszClassName,
                   "CXTPCommandBarsOffice2007SystemTheme");
      auto* pSystem = dynamic_cast<CXTPCommandBarsOffice2007SystemTheme*>(pTheme);
      ASSERT_NE(pSystem, nullptr);
      EXPECT_NE(pSystem->GetMarkupContext(), nullptr);
      // The frame is the constructor's, not one made on request.
      EXPECT_NE(dynamic_cast<CXTPFrameThemeOffice2007System*>(pTheme->m_pFramePaintManager), nullptr);
      EXPECT_EQ(pTheme->GetMdiTabColorStyle(), 1);
    }
    CXTPControl* pButton = f.AddButton(100, CRect(30, 2, 54, 24));
    pButton->m_bSelected = TRUE;
    f.AddButton(101, CRect(60, 2, 84, 24))->m_bChecked = TRUE;
    f.Draw(f.bed.pBar, drawn[i]);
  }
  // Mismatches are counted over all 300 * 30 = 9000 pixels, so a failure gives one figure for its
  // extent instead of one message per pixel.
  int nDifferent = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 300; ++x)
      if (drawn[0].Pixel(x, y) != drawn[1].Pixel(x, y)) ++nDifferent;
  EXPECT_EQ(nDifferent, 0);
}

}  // namespace
