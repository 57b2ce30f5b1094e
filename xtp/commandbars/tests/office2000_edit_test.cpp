// The Office 2000 edit field on a real toolbar: the area in the edit
// background colour, the spin halves raised or sunken by state with their
// arrows, and the buddy button's state box.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/tests/EditTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

constexpr COLORREF kPaper = RGB(255, 255, 255);
COLORREF Entry(int n) { return RGB(250 - n * 3, n * 2, 60 + n * 3); }

struct Probe {
  int x, y;
  COLORREF clr;  // kPaper: nothing drawn there
};

CXTPCommandBarsOffice2000Theme* UseTheme(CEditTestBed& t) {
  auto* pTheme = static_cast<CXTPCommandBarsOffice2000Theme*>(CXTPPaintManager::CreateTheme(xtpThemeOffice2000));
  pTheme->RefreshMetrics();
  for (int n = 0; n <= XTP_COLOR_MAX_INDEX; ++n) pTheme->m_arrColor[n].SetCustomValue(Entry(n));
  if (t.bed->pCommandBars->m_pPaintManager) t.bed->pCommandBars->m_pPaintManager->InternalRelease();
  t.bed->pCommandBars->m_pPaintManager = pTheme;
  return pTheme;
}

void DrawEdit(CXTPPaintManager* pTheme, CXTPControlEdit* pEdit, DibTarget& target) {
  target.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(target.dc());
  pTheme->DrawControl(pDC, pEdit, FALSE);
  EXPECT_EQ(pTheme->DrawControl(pDC, pEdit, TRUE), CSize(0, 0));
}

// The control sits at (10, 2, 160, 24): spin buttons (142, 3, 159, 23),
// halves (143, 4, 158, 13) and (143, 13, 158, 22), arrows centred at
// (150, 8) and (150, 17).
TEST(Office2000Edit, SpinHalvesFollowTheState) {
  const struct {
    const char* name;
    BOOL bEnabled;
    int nSelected, nPressed;
    std::vector<Probe> probes;
  } cases[] = {
      {"idle", TRUE, 0, 0,
       {{143, 10, Entry(COLOR_WINDOW)}, {145, 10, Entry(COLOR_BTNFACE)}, {150, 8, Entry(COLOR_BTNTEXT)},
        {150, 16, Entry(COLOR_BTNTEXT)}, {150, 18, Entry(COLOR_BTNTEXT)}}},
      {"up pressed", TRUE, 4, 4,
       {{142, 3, Entry(COLOR_BTNFACE)}, {143, 4, Entry(COLOR_BTNSHADOW)}, {157, 12, Entry(COLOR_WINDOW)},
        {143, 13, Entry(COLOR_WINDOW)}, {157, 21, Entry(COLOR_BTNSHADOW)}}},
      {"down pressed", TRUE, 5, 5,
       {{143, 4, Entry(COLOR_WINDOW)}, {143, 13, Entry(COLOR_BTNSHADOW)}}},
      {"disabled", FALSE, 0, 0, {{145, 10, kPaper}, {150, 8, Entry(COLOR_GRAYTEXT)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEditTestBed t(TRUE);
    auto* pTheme = UseTheme(t);
    t.edit->SetEnabled(c.bEnabled);
    t.edit->m_bSelected = c.nSelected;
    t.edit->m_bPressed = c.nPressed;
    DibTarget target(200, 30);
    DrawEdit(pTheme, t.edit, target);
    for (const auto& p : c.probes)
      EXPECT_EQ(target.Pixel(p.x, p.y), p.clr) << p.x << "," << p.y;
    // An enabled field is filled in the edit background colour.
    EXPECT_EQ(target.Pixel(60, 12), c.bEnabled ? pTheme->GetEditBackColor(t.edit) : kPaper);
  }
}

TEST(Office2000Edit, TheBuddyButtonGetsItsStateBoxOnlyWhileHot) {
  for (int nSelected : {1, 6}) {
    SCOPED_TRACE(nSelected);
    CEditTestBed t(FALSE, 9);
    auto* pTheme = UseTheme(t);
    t.edit->m_bSelected = nSelected;
    DibTarget target(200, 30);
    DrawEdit(pTheme, t.edit, target);
    const CRect rcBuddy = t.edit->GetBuddyButtonRect();
    const int nFace = target.CountColor(rcBuddy, pTheme->GetEditBackColor(t.edit));
    // Hot, the raised box frames the button in the highlight and shadow colours.
    const int nShadow = target.CountColor(rcBuddy, Entry(COLOR_BTNSHADOW));
    if (nSelected == 6) {
      EXPECT_GT(nShadow, 10);
    } else {
      EXPECT_EQ(nShadow, 0);
      EXPECT_GT(nFace, rcBuddy.Width() * rcBuddy.Height() / 2);
    }
  }
}

}  // namespace
