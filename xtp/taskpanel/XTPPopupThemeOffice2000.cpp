/*
 * Paints a caption band above a sunken body with a strip at its left, working inwards by shrinking
 * the rectangles a pixel at a time.
 */
#include "xtp/taskpanel/XTPPopupThemeOffice2000.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"

void CXTPPopupThemeOffice2000::RefreshMetrics() {
  CXTPPopupPaintManager::RefreshMetrics();
  m_clrFrame.SetStandardValue(GetXtremeColor(COLOR_BTNHIGHLIGHT), GetXtremeColor(COLOR_BTNSHADOW));
}

void CXTPPopupThemeOffice2000::DrawBackground(CDC* pDC, CXTPPopupControl*, CRect rc) {
  FillGradientRect(pDC, rc, m_clrBackground, FALSE);
  Draw3dFrame(pDC, rc, m_clrFrame.clrLight_, m_clrFrame.clrDark_);
  rc.DeflateRect(1, 1);
  const CRect rcCaption(rc.left, rc.top, rc.right, rc.top + 22);
  XTPDrawHelpers()->GradientFill(pDC, &rcCaption, RGB(0, 0, 128), RGB(24, 180, 192), TRUE);
  rc.DeflateRect(1, 1);
  // For a client area 130 high, the caption fills rows 1 to 22 and the body starts at 24, so
  // background row 23 shows between them.
  CRect rcBody(rc.left, rcCaption.top + 23, rc.right, rc.bottom);
  Draw3dFrame(pDC, rcBody, m_clrFrame.clrDark_, m_clrFrame.clrLight_);
  rcBody.DeflateRect(1, 1);
  Draw3dFrame(pDC, rcBody, m_clrFrame.clrLight_, m_clrFrame.clrDark_);
  rcBody.DeflateRect(1, 1);
  pDC->FillSolidRect(rcBody.left, rcBody.top, 30, rcBody.Height(), RGB(0, 0, 128));
}
