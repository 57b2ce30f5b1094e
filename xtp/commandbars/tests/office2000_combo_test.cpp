// The Office 2000 combo box on a real toolbar: the edit area in the edit
// background colour, its frame by state, and the drop-down button.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/tests/ComboBoxTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

COLORREF Entry(int n) { return RGB(250 - n * 3, n * 2, 60 + n * 3); }

TEST(Office2000Combo, AreaFrameAndButtonFollowTheState) {
  const struct {
    const char* name;
    BOOL bEnabled;
    int nSelected;
    COLORREF outer, inner;  // the field's outermost and second pixel
  } cases[] = {
      {"normal", TRUE, 0, RGB(255, 255, 255), Entry(COLOR_BTNFACE)},
      {"hot", TRUE, 1, Entry(COLOR_BTNSHADOW), Entry(COLOR_BTNFACE)},
      {"disabled", FALSE, 0, RGB(255, 255, 255), Entry(COLOR_BTNHIGHLIGHT)},
      {"disabled, keyboard", FALSE, 2, RGB(255, 255, 255), Entry(COLOR_BTNSHADOW)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CComboBoxTestBed t(FALSE, {L"one"});
    auto* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
    pTheme->RefreshMetrics();
    for (int n = 0; n <= XTP_COLOR_MAX_INDEX; ++n) pTheme->m_arrColor[n].SetCustomValue(Entry(n));
    t.bed->pCommandBars->m_pPaintManager = pTheme;
    t.combo->SetEnabled(c.bEnabled);
    t.combo->m_bSelected = c.nSelected;

    DibTarget target(200, 30);
    target.Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(target.dc());
    pTheme->DrawControl(pDC, t.combo, FALSE);
    const int d = t.combo->GetThumbWidth();
    EXPECT_GE(d, 15);
    pTheme->DrawControl(pDC, t.combo, TRUE);
    EXPECT_EQ(target.Pixel(10, 12), c.outer);
    EXPECT_EQ(target.Pixel(11, 12), c.inner);
    // Only an enabled field is filled, in the edit background colour.
    EXPECT_EQ(target.Pixel(60, 12), c.bEnabled ? pTheme->GetEditBackColor(t.combo) : RGB(255, 255, 255));
    // The button's face and its arrow.
    const CRect rcButton(160 - d, 2, 160, 24);
    EXPECT_GT(target.CountColor(rcButton, Entry(COLOR_BTNTEXT)), 3);
    if (c.bEnabled) {
      EXPECT_GT(target.CountColor(rcButton, Entry(COLOR_BTNFACE)), 20);
    }
  }
}

}  // namespace
