/*
 * Lays flat colours over those of the Office 2000 theme and paints a caption band with a blue
 * strip below it.
 */
#include "xtp/taskpanel/XTPPopupThemeOfficeXP.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"

void CXTPPopupThemeOfficeXP::RefreshMetrics() {
  CXTPPopupThemeOffice2000::RefreshMetrics();
  m_clrBackground.SetStandardValue(GetXtremeColor(XPCOLOR_TOOLBAR_FACE),
                                   GetXtremeColor(XPCOLOR_TOOLBAR_FACE));
  m_clrButtonSelected = GetXtremeColor(XPCOLOR_HIGHLIGHT);
  m_clrButtonPressed = GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED);
  const COLORREF clrBorder = GetXtremeColor(XPCOLOR_HIGHLIGHT_BORDER);
  // Both ends of the border get the same colour, which makes a flat outline instead of a raised or
  // sunken one.
  m_clrButtonSelectedBorder.SetStandardValue(clrBorder, clrBorder);
  m_clrButtonPressedBorder.SetStandardValue(clrBorder, clrBorder);
  m_clrFrame.SetStandardValue(GetXtremeColor(COLOR_BTNSHADOW), GetXtremeColor(COLOR_BTNSHADOW));
}

void CXTPPopupThemeOfficeXP::DrawBackground(CDC* pDC, CXTPPopupControl*, CRect rc) {
  FillGradientRect(pDC, rc, m_clrBackground, FALSE);
  Draw3dFrame(pDC, rc, m_clrFrame.clrLight_, m_clrFrame.clrDark_);
  rc.DeflateRect(1, 1);
  const CRect rcCaption(rc.left, rc.top, rc.right, rc.top + 22);
  XTPDrawHelpers()->GradientFill(pDC, &rcCaption, RGB(0, 0, 128), RGB(24, 180, 192), TRUE);
  CRect rcBody(rc.left, rc.top + 22, rc.right, rc.bottom);
  // Leaves one pixel of background round the body. For a client area 130 high, the body runs from
  // 23 to 129 and the strip from 24 to 128.
  rcBody.DeflateRect(1, 1);
  pDC->FillSolidRect(rcBody.left, rcBody.top, 30, rcBody.Height(), RGB(0, 0, 128));
}
