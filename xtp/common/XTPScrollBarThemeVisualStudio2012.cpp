#include "xtp/common/XTPScrollBarThemeVisualStudio2012.h"

#include "xtp/common/XTPScrollBase.h"

CXTPScrollBarThemeVisualStudio2012::CXTPScrollBarThemeVisualStudio2012() {
  CXTPScrollBarPaintManager::RefreshMetrics();
}

const CXTPScrollBarThemeVisualStudio2012::Colors& CXTPScrollBarThemeVisualStudio2012::GetColors(
    int nVariant) {
  static const Colors light = {RGB(232, 232, 236), RGB(134, 137, 153), RGB(202, 203, 211),
                               RGB(208, 209, 215), RGB(136, 136, 136), RGB(106, 106, 106)};
  static const Colors dark = {RGB(62, 62, 66),    RGB(153, 153, 153), RGB(85, 85, 88),
                              RGB(104, 104, 104), RGB(158, 158, 158), RGB(239, 235, 239)};
  return nVariant == 9 ? dark : light;
}

void CXTPScrollBarThemeVisualStudio2012::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  const Colors& c = GetColors(pScrollBar->m_nScrollBarStyle);
  const BOOL v = g.bVertical;
  const RECT& rcBar = g.rcBar;
  if ((v ? rcBar.right - rcBar.left : rcBar.bottom - rcBar.top) <= 0) return;
  if (g.bSizeBox) {
    FillSolid(hDC, rcBar, c.clrBackground);
    return;
  }
  SCROLLBAR_PARTS parts;
  pScrollBar->CalcScrollBarParts(&parts);
  int nPressed, nHot;
  GetPressedAndHot(pScrollBar, &nPressed, &nHot);
  // An arrow or page press shows pressed only while the cursor is over it.
  const SCROLLBAR_TRACKING* t = pScrollBar->m_pSBTrack;
  if (t && !t->bThumb && !t->bInside) nPressed = XTP_HTNONE;

  FillSolid(hDC, parts.rcArrow1, c.clrBackground);
  FillSolid(hDC, parts.rcArrow2, c.clrBackground);
  FillSolid(hDC, parts.rcTrack, c.clrBackground);

  const RECT* arrows[2] = {&parts.rcArrow1, &parts.rcArrow2};
  const int hits[2] = {XTP_HTSCROLLUP, XTP_HTSCROLLDOWN};
  const TCHAR glyphs[2] = {v ? TEXT('5') : TEXT('3'), v ? TEXT('6') : TEXT('4')};
  for (int i = 0; i < 2; ++i) {
    COLORREF cr = c.clrGlyph;
    if (!parts.bEnabled)
      cr = c.clrGlyphDisabled;
    else if (nPressed == hits[i])
      cr = clrGlyphPressed;
    else if (nHot == hits[i])
      cr = clrGlyphHot;
    DrawArrowGlyph(hDC, *arrows[i], glyphs[i], parts.bEnabled, cr);
  }

  if (IsRectEmpty(&parts.rcThumb)) return;
  RECT rc = parts.rcThumb;
  if (v)
    InflateRect(&rc, -5, 0);
  else
    InflateRect(&rc, 0, -5);
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  COLORREF cr = c.clrThumb;
  if (nPressed == XTP_HTSCROLLTHUMB)
    cr = c.clrThumbPressed;
  else if (nHot == XTP_HTSCROLLTHUMB)
    cr = c.clrThumbHot;
  FillSolid(hDC, rc, cr);
}
