#include "xtp/common/XTPScrollBarThemeFlat.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPScrollBase.h"

CXTPScrollBarThemeFlat::CXTPScrollBarThemeFlat() {}

void CXTPScrollBarThemeFlat::RefreshMetrics() {
  CXTPScrollBarThemeWindowsUx::RefreshMetrics();
  m_crBorderHilite = GetXtremeColor(COLOR_3DHIGHLIGHT);
  m_crBorder = GetXtremeColor(COLOR_3DSHADOW);
}

void CXTPScrollBarThemeUltraFlat::RefreshMetrics() {
  CXTPScrollBarThemeFlat::RefreshMetrics();
  m_crBorderHilite = m_crBorder;
}

void CXTPScrollBarThemeFlat::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  if (g.bSizeBox) {
    FillSolid(hDC, g.rcBar, GetXtremeColor(COLOR_3DFACE));
    return;
  }
  SCROLLBAR_PARTS parts;
  pScrollBar->CalcScrollBarParts(&parts);
  int nPressed, nHot;
  GetPressedAndHot(pScrollBar, &nPressed, &nHot);

  DrawFramedArrows(hDC, parts, g.bVertical, nPressed, m_crBorderHilite, m_crBorder,
                   &m_crBackground);

  DrawClassicTrack(hDC, pScrollBar, parts, nPressed);

  if (!IsRectEmpty(&parts.rcTrack) && !IsRectEmpty(&parts.rcThumb)) {
    FillSolid(hDC, parts.rcThumb, m_crBackground);
    Draw3dFrame(hDC, parts.rcThumb, m_crBorderHilite, m_crBorder);
  }
}
