/*
 * Paints the popup as four stacked gradient bands inside a double frame, and sets its own button
 * colours once the base class has filled in all the others.
 */
#include "xtp/taskpanel/XTPPopupThemeMSN.h"

#include "xtp/common/XTPDrawHelpers.h"

void CXTPPopupThemeMSN::RefreshMetrics() {
  CXTPPopupThemeOffice2000::RefreshMetrics();
  m_clrButtonSelected = RGB(194, 238, 255);
  m_clrButtonSelectedBorder.SetStandardValue(RGB(114, 142, 184), RGB(114, 142, 184));
  m_clrButtonPressed = RGB(134, 162, 224);
  m_clrButtonPressedBorder.SetStandardValue(RGB(114, 142, 184), RGB(114, 142, 184));
}

void CXTPPopupThemeMSN::DrawBackground(CDC* pDC, CXTPPopupControl*, CRect rc) {
  Draw3dFrame(pDC, rc, RGB(166, 180, 207), RGB(69, 86, 144));
  rc.DeflateRect(1, 1);
  Draw3dFrame(pDC, rc, RGB(255, 255, 255), RGB(207, 222, 244));
  rc.DeflateRect(1, 1);
  struct Band {
    int nTop, nBottom;
    COLORREF clrFrom, clrTo;
  };
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  // Each band starts where the one above ends and in the same colour, so no seam shows. For a
  // client area 130 high, rc runs from 2 to 128 here and the bands meet at 14, 25 and 42.
  const Band bands[] = {
      {rc.top, rc.top + 12, RGB(207, 215, 236), kWhite},
      {rc.top + 12, rc.top + 23, kWhite, RGB(207, 221, 244)},
      {rc.top + 23, rc.top + 40, RGB(207, 221, 244), kWhite},
      {rc.top + 40, rc.bottom, kWhite, RGB(207, 221, 244)},
  };
  for (const Band& b : bands) {
    const CRect rcBand(rc.left, b.nTop, rc.right, b.nBottom);
    XTPDrawHelpers()->GradientFill(pDC, &rcBand, b.clrFrom, b.clrTo, FALSE);
  }
  // Drawn after the bands because its top line lies on the last row of the second one.
  Draw3dFrame(pDC, CRect(rc.left, rc.top + 22, rc.right, rc.bottom), RGB(114, 142, 184),
              RGB(185, 201, 239));
}
