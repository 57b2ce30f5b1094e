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

  const RECT* arrows[2] = {&parts.rcArrow1, &parts.rcArrow2};
  const int hits[2] = {XTP_HTSCROLLUP, XTP_HTSCROLLDOWN};
  const TCHAR glyphs[2] = {g.bVertical ? TEXT('5') : TEXT('3'), g.bVertical ? TEXT('6') : TEXT('4')};
  for (int i = 0; i < 2; ++i) {
    const RECT& rc = *arrows[i];
    FillSolid(hDC, rc, m_crBackground);
    if (nPressed == hits[i] && parts.bEnabled)
      Draw3dFrame(hDC, rc, m_crBorder, m_crBorderHilite);
    else
      Draw3dFrame(hDC, rc, m_crBorderHilite, m_crBorder);
    DrawArrowGlyph(hDC, rc, glyphs[i], parts.bEnabled);
  }

  DrawClassicTrack(hDC, pScrollBar, parts, nPressed);

  if (!IsRectEmpty(&parts.rcTrack) && !IsRectEmpty(&parts.rcThumb)) {
    FillSolid(hDC, parts.rcThumb, m_crBackground);
    Draw3dFrame(hDC, parts.rcThumb, m_crBorderHilite, m_crBorder);
  }
}
