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
  DrawFramedArrows(hDC, parts, g.bVertical, nPressed, crLight, crDark);
}
