#include "xtp/common/XTPScrollBarThemeWindowsClassic.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPScrollBase.h"

CXTPScrollBarThemeWindowsClassic::CXTPScrollBarThemeWindowsClassic() {
  CXTPScrollBarPaintManager::RefreshMetrics();
}

CXTPScrollBarThemeWindowsClassic::~CXTPScrollBarThemeWindowsClassic() {}

void CXTPScrollBarThemeWindowsClassic::DrawClassicTrack(HDC hDC, CXTPScrollBase* pScrollBar,
                                                        const SCROLLBAR_PARTS& parts,
                                                        int nPressed) {
  FillRect(hDC, &parts.rcTrack, GetTrackBrush(hDC, pScrollBar));
  if (nPressed == XTP_HTSCROLLUPPAGE) InvertRect(hDC, &parts.rcPage1);
}

void CXTPScrollBarThemeWindowsClassic::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  if (g.bSizeBox) {
    RECT rc = g.rcBar;
    DrawFrameControl(hDC, &rc, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    return;
  }
  SCROLLBAR_PARTS parts;
  pScrollBar->CalcScrollBarParts(&parts);
  int nPressed, nHot;
  GetPressedAndHot(pScrollBar, &nPressed, &nHot);
  const UINT inactive = parts.bEnabled ? 0 : DFCS_INACTIVE;

  RECT rc = parts.rcArrow1;
  DrawFrameControl(hDC, &rc, DFC_SCROLL,
                   (g.bVertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive |
                       (nPressed == XTP_HTSCROLLUP ? DFCS_PUSHED : 0));
  rc = parts.rcArrow2;
  DrawFrameControl(hDC, &rc, DFC_SCROLL,
                   (g.bVertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive |
                       (nPressed == XTP_HTSCROLLDOWN ? DFCS_PUSHED : 0));

  DrawClassicTrack(hDC, pScrollBar, parts, nPressed);

  if (!IsRectEmpty(&parts.rcTrack) && !IsRectEmpty(&parts.rcThumb)) {
    rc = parts.rcThumb;
    FillSolid(hDC, rc, GetXtremeColor(COLOR_3DFACE));
    DrawEdge(hDC, &rc, EDGE_RAISED, BF_RECT | BF_ADJUST);
  }
}
