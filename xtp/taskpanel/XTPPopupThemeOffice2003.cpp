/*
 * Takes its colours from the colour manager and draws a gradient face with a band of grip dots at
 * the top. RefreshMetrics lets the Office XP theme fill every colour first and then overrides
 * some, so whatever it leaves alone keeps the Office XP value.
 */
#include "xtp/taskpanel/XTPPopupThemeOffice2003.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"

void CXTPPopupThemeOffice2003::RefreshMetrics() {
  CXTPPopupThemeOfficeXP::RefreshMetrics();
  CXTPColorManager* pColors = XTPColorManager();
  const CXTPPaintManagerColorGradient& grcBack = pColors->GetGradient(1);
  // The two ends are swapped: the light slot receives the dark colour.
  m_clrBackground.SetStandardValue(grcBack.clrDark_, grcBack.clrLight_);
  const CXTPPaintManagerColorGradient& grcGripper = pColors->GetGradient(2);
  m_clrGripper.SetStandardValue(grcGripper.clrLight_, grcGripper.clrDark_,
                                grcGripper.fGradientFactor_);
  m_clrFrame.SetStandardValue(GetXtremeColor(XPCOLOR_FRAME), GetXtremeColor(XPCOLOR_FRAME));

  COLORREF clrBorder;
  switch (pColors->GetCurrentTheme()) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
    case xtpSystemThemeAero: clrBorder = RGB(0, 0, 128); break;
    case xtpSystemThemeOlive: clrBorder = RGB(63, 93, 56); break;
    case xtpSystemThemeSilver: clrBorder = RGB(75, 75, 111); break;
    default: return;  // the classic look keeps the Office XP buttons
  }
  m_clrButtonSelected = RGB(255, 238, 194);
  m_clrButtonPressed = RGB(254, 128, 62);
  m_clrButtonSelectedBorder.SetStandardValue(clrBorder, clrBorder);
  m_clrButtonPressedBorder.SetStandardValue(clrBorder, clrBorder);
}

void CXTPPopupThemeOffice2003::DrawBackground(CDC* pDC, CXTPPopupControl*, CRect rc) {
  FillGradientRect(pDC, rc, m_clrBackground, FALSE);
  Draw3dFrame(pDC, rc, m_clrFrame.clrLight_, m_clrFrame.clrDark_);
  rc.DeflateRect(1, 1);
  FillGradientRect(pDC, CRect(rc.left, rc.top, rc.right, rc.top + 7), m_clrGripper, FALSE);
  // Nine dots centred in the band, never nearer the left edge than x = 3.
  const int x0 = (std::max)((rc.Width() - 36) / 2, 2) + 1;
  // With rc 168 wide, x0 is 67 and the last dot is at 67 + 32 = 99. With rc 20 wide, the maximum
  // picks 2 and x0 is 3.
  for (int i = 0; i < 9; ++i) {
    const int x = x0 + 4 * i;
    pDC->FillSolidRect(x - 1, rc.top + 1, 2, 2, RGB(40, 50, 71));
    pDC->FillSolidRect(x, rc.top + 2, 2, 2, RGB(249, 249, 251));
    // The dark and the light square overlap in this one pixel. It gets a colour between the two,
    // so it must be set last.
    pDC->SetPixel(x, rc.top + 2, RGB(97, 116, 152));
  }
}
