// What the Office 2003 family's tests share: a scheme chosen for the
// colour manager, a theme of a number refreshed in it and put on a test
// bed, and colour comparisons for gradients.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <memory>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/base/tests/TabColorTesting.h"
#include "zel/testing/DibTarget.h"

// Each channel of a within nTolerance of b's.
inline ::testing::AssertionResult ColorNear(COLORREF a, COLORREF b, int nTolerance = 6) {
  const int d[3] = {GetRValue(a) - GetRValue(b), GetGValue(a) - GetGValue(b),
                    GetBValue(a) - GetBValue(b)};
  for (int v : d)
    if (std::abs(v) > nTolerance)
      return ::testing::AssertionFailure() << std::hex << "0x" << a << " is not near 0x" << b;
  return ::testing::AssertionSuccess();
}

// Each channel of c between those of a and b.
inline ::testing::AssertionResult ColorBetween(COLORREF c, COLORREF a, COLORREF b) {
  auto between = [](int v, int x, int y) { return v >= std::min(x, y) && v <= std::max(x, y); };
  if (between(GetRValue(c), GetRValue(a), GetRValue(b)) &&
      between(GetGValue(c), GetGValue(a), GetGValue(b)) &&
      between(GetBValue(c), GetBValue(a), GetBValue(b)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hex << "0x" << c << " is not between 0x" << a
                                       << " and 0x" << b;
}

// A theme of a number, refreshed in a scheme and drawing the bed's bar (a
// toolbar docked at the top of a 400-pixel site) while it lives.
template <class TTheme>
class CSchemeBed {
 public:
  CSchemeBed(int nTheme, int nScheme) : m_scheme(std::make_unique<CXTPTestWindowsTheme>(nScheme)) {
    m_pTheme = dynamic_cast<TTheme*>(CXTPPaintManager::CreateTheme(nTheme));
    EXPECT_NE(m_pTheme, nullptr) << "theme " << nTheme;
    if (!m_pTheme) return;
    m_pTheme->RefreshMetrics();
    if (bed.pCommandBars->m_pPaintManager) bed.pCommandBars->m_pPaintManager->InternalRelease();
    bed.pCommandBars->m_pPaintManager = m_pTheme;
    bed.pBar->m_barPosition = xtpBarTop;
  }
  ~CSchemeBed() { bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE); }

  // Another scheme, the theme refreshed in it.
  void SetScheme(int nScheme) {
    m_scheme.reset();
    m_scheme = std::make_unique<CXTPTestWindowsTheme>(nScheme);
    m_pTheme->RefreshMetrics();
  }
  void Draw(CXTPCommandBar* pBar, zel::testing::DibTarget& target) {
    target.Fill(0xFFFFFFFF);
    pBar->DrawCommandBar(CDC::FromHandle(target.dc()),
                         CRect(0, 0, target.width(), target.height()));
  }
  // A button of the bed's bar in the first row (4, 2, 296, 26).
  CXTPControl* AddButton(int nId, CRect rc) {
    CXTPControl* pButton = bed.Add(nId, rc);
    pButton->m_rcRow = CRect(4, 2, 296, 26);
    return pButton;
  }

  TTheme* theme() const { return m_pTheme; }

 private:
  std::unique_ptr<CXTPTestWindowsTheme> m_scheme;

 public:
  CCommandBarsTestBed bed;

 private:
  TTheme* m_pTheme = nullptr;  // held by the bed's manager
};
