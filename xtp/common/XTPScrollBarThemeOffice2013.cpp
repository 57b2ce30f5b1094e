#include "xtp/common/XTPScrollBarThemeOffice2013.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPScrollBase.h"

CXTPScrollBarThemeOffice2013::CXTPScrollBarThemeOffice2013()
    : m_csNormal(), m_csHot(), m_csPressed() {
  CXTPScrollBarPaintManager::RefreshMetrics();
}

void CXTPScrollBarThemeOffice2013::RefreshMetrics() {
  CXTPScrollBarPaintManager::RefreshMetrics();
  const COLORREF white = RGB(255, 255, 255), back = RGB(243, 243, 243);
  const COLORREF light = RGB(171, 171, 171), dark = RGB(119, 119, 119), fill = RGB(240, 240, 240);
  m_csNormal = {back, light, white, dark, light, white};
  m_csHot = {back, dark, white, dark, light, fill};
  m_csPressed = {back, dark, fill, dark, dark, fill};
}

const XTP_SCROLLBAR_OFFICE2013_COLORSET& CXTPScrollBarThemeOffice2013::ColorSetOf(
    int nPart, int nPressed, int nHot) const {
  if (nPart == nPressed) return m_csPressed;
  if (nPart == nHot) return m_csHot;
  return m_csNormal;
}

void CXTPScrollBarThemeOffice2013::DrawArrow(HDC hDC, const RECT& rc, TCHAR chGlyph,
                                             BOOL bEnabled,
                                             const XTP_SCROLLBAR_OFFICE2013_COLORSET& cs) {
  RECT rcFrame = rc;
  InflateRect(&rcFrame, -1, -1);
  if (rcFrame.right > rcFrame.left && rcFrame.bottom > rcFrame.top) {
    Draw3dFrame(hDC, rcFrame, cs.clrArrowFrame, cs.clrArrowFrame);
    RECT rcFill = rcFrame;
    InflateRect(&rcFill, -1, -1);
    if (rcFill.right > rcFill.left && rcFill.bottom > rcFill.top)
      FillSolid(hDC, rcFill, cs.clrArrowFill);
  }
  DrawArrowGlyph(hDC, rc, chGlyph, bEnabled,
                 bEnabled ? cs.clrArrowGlyph : GetXtremeColor(COLOR_BTNSHADOW));
}

void CXTPScrollBarThemeOffice2013::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  if (g.bSizeBox) {
    FillSolid(hDC, g.rcBar, m_csNormal.clrBackground);
    return;
  }
  SCROLLBAR_PARTS parts;
  pScrollBar->CalcScrollBarParts(&parts);
  int nPressed, nHot;
  GetPressedAndHot(pScrollBar, &nPressed, &nHot);
  const XTP_SCROLLBAR_OFFICE2013_COLORSET& csThumb = ColorSetOf(XTP_HTSCROLLTHUMB, nPressed, nHot);
  FillSolid(hDC, parts.rcBar, csThumb.clrBackground);

  const BOOL v = g.bVertical;
  DrawArrow(hDC, parts.rcArrow1, v ? TEXT('5') : TEXT('3'), parts.bEnabled,
            ColorSetOf(XTP_HTSCROLLUP, nPressed, nHot));
  DrawArrow(hDC, parts.rcArrow2, v ? TEXT('6') : TEXT('4'), parts.bEnabled,
            ColorSetOf(XTP_HTSCROLLDOWN, nPressed, nHot));

  if (!parts.bEnabled || IsRectEmpty(&parts.rcThumb)) return;
  RECT rc = parts.rcThumb;
  if (v)
    InflateRect(&rc, -1, 0);
  else
    InflateRect(&rc, 0, -1);
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  Draw3dFrame(hDC, rc, csThumb.clrThumbFrame, csThumb.clrThumbFrame);
  InflateRect(&rc, -1, -1);
  if (rc.right > rc.left && rc.bottom > rc.top) FillSolid(hDC, rc, csThumb.clrThumbFill);
}
