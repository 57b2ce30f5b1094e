#include "xtp/common/XTPScrollBarThemeResource.h"

#include "mfc/win/Dc.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBase.h"

namespace {

const COLORREF kResourceMagenta = RGB(255, 0, 255);

// The dark picture when there is one, else the light one.
CXTPResourceImage* LoadResourceDarkOrLight(BOOL bDark, LPCTSTR lpszDark, LPCTSTR lpszLight) {
  CXTPResourceImage* pImage = bDark ? XTPLoadResourceImage(lpszDark) : nullptr;
  return pImage ? pImage : XTPLoadResourceImage(lpszLight);
}

// Cell n (from 1) of the 9 x 9 glyph strip, centred in rc.
void DrawResourceGlyph(CDC* pDC, CXTPResourceImage* pGlyphs, const CRect& rc, int nCell) {
  const CPoint pt(rc.left + (rc.Width() - 9) / 2, rc.top + (rc.Height() - 9) / 2);
  pGlyphs->DrawImage(pDC, CRect(pt.x, pt.y, pt.x + 9, pt.y + 9),
                     CRect(0, 9 * (nCell - 1), 9, 9 * nCell));
}

// The arrow picture's state: 0 resting (and disabled), 1 another part
// active, 2 hot, 3 pressed.
int ResourceArrowState(BOOL bEnabled, int nPart, int nPressed, int nHot) {
  if (!bEnabled) return 0;
  if (nPressed == nPart) return 3;
  if (nHot == nPart) return 2;
  if (nPressed != XTP_HTNONE || nHot != XTP_HTNONE) return 1;
  return 0;
}

}  // namespace

CXTPScrollBarThemeResource::CXTPScrollBarThemeResource() {
  CXTPScrollBarPaintManager::RefreshMetrics();
}

void CXTPScrollBarThemeResource::DrawSizeBox(CDC* pDC, const RECT& rcBar, BOOL bDark) {
  const CRect rc(rcBar);
  if (CXTPResourceImage* pBox = XTPLoadResourceImage(bDark ? L"CONTROLGALLERYSCROLLSIZEBOXDARK"
                                                           : L"CONTROLGALLERYSCROLLSIZEBOXLIGHT"))
    pBox->DrawImage(pDC, rc, pBox->GetSource(0, 1));
  if (CXTPResourceImage* pGripper = XTPLoadResourceImage(L"STATUSBARGRIPPER")) {
    const CSize sz = pGripper->GetExtent();
    pGripper->DrawImageTransparent(pDC, CRect(rc.right - sz.cx, rc.bottom - sz.cy, rc.right, rc.bottom),
                                   CRect(0, 0, 0, 0), kResourceMagenta, pGripper->GetSource(0, 1));
  }
}

void CXTPScrollBarThemeResource::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  if (!XTPResourceImages()->IsLoaded()) return;
  CDC* pDC = CDC::FromHandle(hDC);
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  const BOOL bDark = pScrollBar->m_nScrollBarStyle == 6;
  if (g.bSizeBox) {
    DrawSizeBox(pDC, g.rcBar, bDark);
    return;
  }
  const BOOL v = g.bVertical;
  if (g.crossEndPx - g.crossStartPx <= 0) return;

  CXTPResourceImage* pGlyphs = LoadResourceDarkOrLight(bDark, L"CONTROLGALLERYSCROLLARROWGLYPHSDARK",
                                                       L"CONTROLGALLERYSCROLLARROWGLYPHS");
  if (!pGlyphs) return;
  CXTPResourceImage* pTrack =
      XTPLoadResourceImage(v ? (bDark ? L"CONTROLGALLERYSCROLLVERTICALDARK" : L"CONTROLGALLERYSCROLLVERTICALLIGHT")
                             : (bDark ? L"CONTROLGALLERYSCROLLHORIZONTALDARK"
                                      : L"CONTROLGALLERYSCROLLHORIZONTALLIGHT"));
  if (!pTrack) return;

  SCROLLBAR_PARTS parts;
  pScrollBar->CalcScrollBarParts(&parts);
  int nPressed, nHot;
  GetPressedAndHot(pScrollBar, &nPressed, &nHot);
  const CRect rcTrackMargins = v ? CRect(1, 0, 1, 0) : CRect(0, 1, 0, 1);
  pTrack->DrawImage(pDC, CRect(parts.rcBar), pTrack->GetSource(0, 2), rcTrackMargins);

  CXTPResourceImage* pArrows = XTPLoadResourceImage(
      v ? (bDark ? L"CONTROLGALLERYSCROLLARROWSVERTICALDARK" : L"CONTROLGALLERYSCROLLARROWSVERTICALLIGHT")
        : (bDark ? L"CONTROLGALLERYSCROLLARROWSHORIZONTALDARK" : L"CONTROLGALLERYSCROLLARROWSHORIZONTALLIGHT"));
  if (!pArrows) return;

  // Arrows and thumb lie inside the bar, one pixel off each side.
  auto inset = [v](const RECT& r) {
    CRect rc(r);
    if (v)
      rc.DeflateRect(1, 0);
    else
      rc.DeflateRect(0, 1);
    return rc;
  };
  // Cells: resting, active and disabled glyph of each arrow.
  const int cells[2][3] = {{v ? 1 : 9, v ? 2 : 10, v ? 4 : 12}, {v ? 5 : 13, v ? 6 : 14, v ? 8 : 16}};
  const RECT* arrows[2] = {&parts.rcArrow1, &parts.rcArrow2};
  const int hits[2] = {XTP_HTSCROLLUP, XTP_HTSCROLLDOWN};
  for (int i = 0; i < 2; ++i) {
    const CRect rc = inset(*arrows[i]);
    const int state = ResourceArrowState(parts.bEnabled, hits[i], nPressed, nHot);
    pArrows->DrawImageTransparent(pDC, rc, CRect(3, 3, 3, 3), kResourceMagenta, pArrows->GetSource(state, 4));
    const int cell = !parts.bEnabled ? cells[i][2] : (state != 0 ? cells[i][1] : cells[i][0]);
    DrawResourceGlyph(pDC, pGlyphs, rc, cell);
  }

  if (IsRectEmpty(&parts.rcTrack)) return;
  if (nPressed == XTP_HTSCROLLUPPAGE)
    pTrack->DrawImage(pDC, CRect(parts.rcPage1), pTrack->GetSource(1, 2), rcTrackMargins);
  if (!IsRectEmpty(&parts.rcThumb)) {
    CXTPResourceImage* pThumb =
        v ? LoadResourceDarkOrLight(bDark, L"CONTROLGALLERYSCROLLTHUMBVERTICALDARK", L"CONTROLGALLERYSCROLLTHUMBVERTICAL")
          : LoadResourceDarkOrLight(bDark, L"CONTROLGALLERYSCROLLTHUMBHORIZONTALDARK",
                                    L"CONTROLGALLERYSCROLLTHUMBHORIZONTAL");
    const int state = nPressed == XTP_HTSCROLLTHUMB ? 2 : (nHot == XTP_HTSCROLLTHUMB ? 1 : 0);
    const CRect rc = inset(parts.rcThumb);
    if (pThumb) pThumb->DrawImage(pDC, rc, pThumb->GetSource(state, 3), CRect(5, 5, 5, 5));
    if ((v ? rc.Height() : rc.Width()) > 10) {
      CXTPResourceImage* pGripper = XTPLoadResourceImage(
          v ? L"CONTROLGALLERYSCROLLTHUMBGRIPPERVERTICAL" : L"CONTROLGALLERYSCROLLTHUMBGRIPPERHORIZONTAL");
      if (pGripper) {
        const CPoint c = rc.CenterPoint();
        const CRect src = pGripper->GetSource(state, 3);
        const int x = v ? c.x - 4 : c.x - 3, y = c.y - 4;
        pGripper->DrawImage(pDC, CRect(x, y, x + src.Width(), y + src.Height()), src);
      }
    }
  }
  if (nPressed == XTP_HTSCROLLDOWNPAGE)
    pTrack->DrawImage(pDC, CRect(parts.rcPage2), pTrack->GetSource(1, 2), rcTrackMargins);
}
