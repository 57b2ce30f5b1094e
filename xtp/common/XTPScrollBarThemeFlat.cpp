#include "xtp/common/XTPScrollBarThemeFlat.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPScrollBase.h"

namespace {

void FlatFill(HDC hDC, const RECT& rc, COLORREF cr) {
  HBRUSH h = CreateSolidBrush(cr);
  FillRect(hDC, &rc, h);
  DeleteObject(h);
}

// One-pixel frame: top-left in crTopLeft, bottom-right in crBottomRight.
void FlatFrame(HDC hDC, const RECT& rc, COLORREF crTopLeft, COLORREF crBottomRight) {
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  if (w <= 0 || h <= 0) return;
  RECT edge;
  SetRect(&edge, rc.left, rc.top, rc.right - 1, rc.top + 1);
  FlatFill(hDC, edge, crTopLeft);
  SetRect(&edge, rc.left, rc.top, rc.left + 1, rc.bottom - 1);
  FlatFill(hDC, edge, crTopLeft);
  SetRect(&edge, rc.right - 1, rc.top, rc.right, rc.bottom);
  FlatFill(hDC, edge, crBottomRight);
  SetRect(&edge, rc.left, rc.bottom - 1, rc.right, rc.bottom);
  FlatFill(hDC, edge, crBottomRight);
}

}  // namespace

CXTPScrollBarThemeFlat::CXTPScrollBarThemeFlat() {}

void CXTPScrollBarThemeFlat::RefreshMetrics() {
  CXTPScrollBarThemeWindowsClassic::RefreshMetrics();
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
    FlatFill(hDC, g.rcBar, GetXtremeColor(COLOR_3DFACE));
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
    FlatFill(hDC, rc, m_crBackground);
    if (nPressed == hits[i] && parts.bEnabled)
      FlatFrame(hDC, rc, m_crBorder, m_crBorderHilite);
    else
      FlatFrame(hDC, rc, m_crBorderHilite, m_crBorder);
    DrawArrowGlyph(hDC, rc, glyphs[i], parts.bEnabled);
  }

  DrawClassicTrack(hDC, pScrollBar, parts, nPressed);

  if (!IsRectEmpty(&parts.rcTrack) && !IsRectEmpty(&parts.rcThumb)) {
    FlatFill(hDC, parts.rcThumb, m_crBackground);
    FlatFrame(hDC, parts.rcThumb, m_crBorderHilite, m_crBorder);
  }
}
