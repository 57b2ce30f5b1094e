#include "xtp/common/XTPScrollBarThemeOffice2000.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPScrollBase.h"

void CXTPScrollBarThemeOffice2000::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  CXTPScrollBarThemeWindowsUx::DrawScrollBar(hDC, pScrollBar);
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  if (g.bSizeBox) return;
  SCROLLBAR_PARTS parts;
  pScrollBar->CalcScrollBarParts(&parts);
  int nPressed, nHot;
  GetPressedAndHot(pScrollBar, &nPressed, &nHot);
  const COLORREF crLight = GetXtremeColor(COLOR_3DHIGHLIGHT);
  const COLORREF crDark = GetXtremeColor(COLOR_3DSHADOW);
  const RECT* arrows[2] = {&parts.rcArrow1, &parts.rcArrow2};
  const int hits[2] = {XTP_HTSCROLLUP, XTP_HTSCROLLDOWN};
  const TCHAR glyphs[2] = {g.bVertical ? TEXT('5') : TEXT('3'), g.bVertical ? TEXT('6') : TEXT('4')};
  for (int i = 0; i < 2; ++i) {
    const BOOL bPushed = nPressed == hits[i] && parts.bEnabled;
    Draw3dFrame(hDC, *arrows[i], bPushed ? crDark : crLight, bPushed ? crLight : crDark);
    DrawArrowGlyph(hDC, *arrows[i], glyphs[i], parts.bEnabled);
  }
}
