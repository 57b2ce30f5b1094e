// The Office XP edit field on a real toolbar: the field framed by state,
// the spin halves in the highlight colours with the lines of the hot
// control, and the arrows by enabled state.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/tests/EditTesting.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

constexpr COLORREF kPaper = RGB(255, 255, 255);
COLORREF Part(int n) { return RGB(250 - n * 3, n * 2, 60 + n * 3); }

struct Probe {
  int x, y;
  COLORREF clr;  // kPaper: nothing drawn there
};

// The control sits at (10, 2, 160, 24): spin buttons (142, 3, 159, 23)
// split at 13, arrows with their apex at (150, 8) and (150, 18).
TEST(OfficeXPEdit, FieldAndSpinHalvesFollowTheState) {
  const struct {
    const char* name;
    BOOL bEnabled;
    int nSelected, nPressed;
    std::vector<Probe> probes;
  } cases[] = {
      {"idle", TRUE, 0, 0,
       {{10, 12, Part(53)}, {141, 12, 0}, {142, 3, 0}, {150, 9, Part(18)}, {150, 17, Part(18)}}},
      {"hot text", TRUE, 1, 0,
       {{10, 12, Part(32)}, {142, 18, Part(32)}, {155, 13, Part(32)}, {155, 5, Part(31)},
        {155, 20, Part(31)}}},
      {"up pressed", TRUE, 4, 4, {{155, 5, Part(33)}, {155, 20, Part(31)}, {150, 9, Part(18)}}},
      {"down pressed", TRUE, 5, 5, {{155, 5, Part(31)}, {155, 20, Part(33)}}},
      {"disabled", FALSE, 0, 0, {{10, 12, kPaper}, {11, 12, Part(40)}, {150, 9, Part(17)}}},
      {"disabled, keyboard", FALSE, 2, 0, {{11, 12, Part(32)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEditTestBed t(TRUE);
    auto* pTheme =
        static_cast<CXTPCommandBarsOfficeXPTheme*>(CXTPPaintManager::CreateTheme(xtpThemeOfficeXP));
    ASSERT_TRUE(pTheme->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOfficeXPTheme)));
    pTheme->RefreshMetrics();
    for (int n = 1; n <= XTP_COLOR_MAX_INDEX; ++n) pTheme->m_arrColor[n].SetCustomValue(Part(n));
    if (t.bed->pCommandBars->m_pPaintManager) t.bed->pCommandBars->m_pPaintManager->InternalRelease();
    t.bed->pCommandBars->m_pPaintManager = pTheme;
    t.edit->SetEnabled(c.bEnabled);
    t.edit->m_bSelected = c.nSelected;
    t.edit->m_bPressed = c.nPressed;

    DibTarget target(200, 30);
    target.Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(target.dc());
    pTheme->DrawControl(pDC, t.edit, FALSE);
    EXPECT_EQ(pTheme->DrawControl(pDC, t.edit, TRUE), CSize(0, 0));
    const COLORREF clrField = pTheme->GetEditBackColor(t.edit);
    for (const auto& p : c.probes)
      EXPECT_EQ(target.Pixel(p.x, p.y), p.clr == 0 ? clrField : p.clr) << p.x << "," << p.y;
    EXPECT_EQ(target.Pixel(60, 12), clrField);
  }
}

}  // namespace
