// The Office XP combo box on a real toolbar: the field's frame and the
// arrow by state, the hot drop-down button and the field colour.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/tests/ComboBoxTesting.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

COLORREF Part(int n) { return RGB(250 - n * 3, n * 2, 60 + n * 3); }

TEST(OfficeXPCombo, FrameAndArrowFollowTheState) {
  const struct {
    const char* name;
    BOOL bEnabled;
    int nSelected;
    BOOL bDropped;
    int nFrame, nArrow;
  } cases[] = {
      {"normal", TRUE, 0, FALSE, 53, 46},   {"hot", TRUE, 1, FALSE, 32, 45},
      {"dropped", TRUE, 1, TRUE, 32, 47},   {"disabled", FALSE, 0, FALSE, 40, 40},
      {"disabled, keyboard", FALSE, 2, FALSE, 32, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CComboBoxTestBed t(FALSE);
    auto* pTheme = static_cast<CXTPCommandBarsOfficeXPTheme*>(CXTPPaintManager::CreateTheme(xtpThemeOfficeXP));
    pTheme->RefreshMetrics();
    for (int n = 1; n <= XTP_COLOR_MAX_INDEX; ++n) pTheme->m_arrColor[n].SetCustomValue(Part(n));
    t.bed->pCommandBars->m_pPaintManager = pTheme;
    t.combo->SetEnabled(c.bEnabled);
    t.combo->m_bSelected = c.nSelected;
    t.combo->m_bPopup = c.bDropped;

    DibTarget target(200, 30);
    target.Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(target.dc());
    pTheme->DrawControl(pDC, t.combo, FALSE);
    const int d = t.combo->GetThumbWidth();
    pTheme->DrawControl(pDC, t.combo, TRUE);
    // The field's frame, one pixel in for a disabled field.
    const int xFrame = c.bEnabled ? 10 : 11;
    EXPECT_EQ(target.Pixel(xFrame, 12), Part(c.nFrame));
    EXPECT_EQ(target.Pixel(80, 2), Part(c.nFrame));
    const CRect rcButton(160 - d, 2, 160, 24);
    EXPECT_GT(target.CountColor(rcButton, Part(c.nArrow)), 3);
    // The field inside is the edit background.
    EXPECT_EQ(target.Pixel(60, 12), pTheme->GetEditBackColor(t.combo));
    t.combo->m_bPopup = FALSE;
  }
}

}  // namespace
