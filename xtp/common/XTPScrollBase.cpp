#include "xtp/common/XTPScrollBase.h"

#include "xtp/common/XTPScrollBarPaintManager.h"

CXTPScrollBase::CXTPScrollBase()
    : m_pSBTrack(nullptr), m_nScrollBarStyle(0), m_nLastRepeatDelay(0), m_bAnimating(FALSE) {
  ZeroMemory(&m_spi, sizeof(m_spi));
}

CXTPScrollBase::~CXTPScrollBase() {}

void CXTPScrollBase::CalcScrollBarLayout(const RECT& rc, SCROLLBAR_GEOMETRY* pGeometry,
                                         const SCROLLINFO* pInfo) const {
  SCROLLBAR_GEOMETRY& g = *pGeometry;
  const CXTPScrollBarPaintManager* pm = GetScrollBarPaintManager();
  g.rcBar = rc;
  g.trackLimit = 0;
  int metric = 0;
  if (pm) metric = g.bVertical ? pm->m_cyVScroll : pm->m_cxHScroll;

  if (g.bVertical) {
    g.startPx = rc.top;
    g.endPx = rc.bottom;
    g.crossStartPx = rc.left;
    g.crossEndPx = rc.right;
  } else {
    g.startPx = rc.left;
    g.endPx = rc.right;
    g.crossStartPx = rc.top;
    g.crossEndPx = rc.bottom;
  }
  g.nMin = pInfo->nMin;
  g.nMax = pInfo->nMax;
  g.nPage = static_cast<int>(pInfo->nPage);
  g.nPos = pInfo->nPos < g.nMin ? g.nMin : (pInfo->nPos > g.nMax ? g.nMax : pInfo->nPos);

  const int range = g.nMax - g.nMin + 1;
  int arrow = (g.endPx - g.startPx) / 2;
  if (metric < arrow) arrow = metric;
  g.arrow1End = g.startPx + arrow;
  g.arrow2Start = g.endPx - arrow;

  g.thumbSize = metric;
  if (g.nPage != 0 && range != 0) {
    const int proportional = MulDiv(g.arrow2Start - g.arrow1End, g.nPage, range);
    g.thumbSize = proportional > metric / 2 ? proportional : metric / 2;
  }
  if (pm && pm->m_nThumbSize > 0) g.thumbSize = pm->m_nThumbSize;

  g.trackStart = g.startPx + arrow;
  g.trackSpan = g.endPx - g.thumbSize - g.trackStart - arrow;

  const int span = range - (g.nPage ? g.nPage : 1);
  // MulDiv answers -1 for a zero divisor; a bar with no room to move shows
  // its thumb one pixel before the track.
  if (span == 0)
    g.thumbStart = g.trackStart - 1;
  else
    g.thumbStart = g.trackStart + MulDiv(g.nPos - g.nMin, g.trackSpan, span);
  g.thumbEnd = g.thumbStart + g.thumbSize;
}

void CXTPScrollBase::UpdateScrollBarLayout() {
  RECT rc;
  GetScrollBarRect(&rc);
  SCROLLINFO si;
  ZeroMemory(&si, sizeof(si));
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  GetScrollInfo(&si);
  CalcScrollBarLayout(rc, &m_spi, &si);
}

int CXTPScrollBase::HitTestScrollBar(POINT pt) const {
  const SCROLLBAR_GEOMETRY& g = m_spi;
  if (g.bSizeBox || !PtInRect(&g.rcBar, pt)) return XTP_HTNONE;
  // A disabled bar has nothing to press.
  if (g.nMax - g.nPage - g.nMin + 1 <= 0 || !IsScrollBarEnabled()) return XTP_HTNONE;
  const int a = g.bVertical ? pt.y : pt.x;
  if (a < g.arrow1End) return XTP_HTSCROLLUP;
  if (g.trackLimit > 0 && a > g.trackLimit) return XTP_HTSCROLLPOPUP;
  if (a >= g.arrow2Start) return XTP_HTSCROLLDOWN;
  if (a < g.thumbStart) return XTP_HTSCROLLUPPAGE;
  if (a < g.thumbEnd) return XTP_HTSCROLLTHUMB;
  return XTP_HTSCROLLDOWNPAGE;
}

int CXTPScrollBase::PosFromThumbStart(const SCROLLBAR_GEOMETRY& g, int px) {
  if (px < g.trackStart) return g.nMin;
  if (px >= g.trackStart + g.trackSpan) return g.nPage ? g.nMax - (g.nPage - 1) : g.nMax;
  if (g.trackSpan == 0) return g.nMin - 1;
  return g.nMin + MulDiv(g.nMax - g.nMin - (g.nPage ? g.nPage - 1 : 0), px - g.trackStart,
                         g.trackSpan);
}

namespace {

// Builds a rectangle from along and across coordinates.
RECT ScrollPartRect(BOOL bVertical, int a0, int a1, int c0, int c1) {
  RECT rc;
  if (bVertical)
    SetRect(&rc, c0, a0, c1, a1);
  else
    SetRect(&rc, a0, c0, a1, c1);
  return rc;
}

}  // namespace

void CXTPScrollBase::CalcScrollBarParts(SCROLLBAR_PARTS* pParts) const {
  const SCROLLBAR_GEOMETRY& g = m_spi;
  const BOOL v = g.bVertical;
  pParts->bEnabled = (g.nMax - g.nPage - g.nMin + 1 > 0) && IsScrollBarEnabled();
  pParts->rcBar = g.rcBar;
  int thumbStart = g.thumbStart;
  int thumbEnd = g.thumbEnd;
  // No thumb and no first page: the page after spans the whole track.
  if (!pParts->bEnabled || g.thumbEnd > g.arrow2Start) thumbStart = thumbEnd = g.arrow1End;
  const int c0 = g.crossStartPx, c1 = g.crossEndPx;
  pParts->rcArrow1 = ScrollPartRect(v, g.startPx, g.arrow1End, c0, c1);
  pParts->rcArrow2 = ScrollPartRect(v, g.arrow2Start, g.endPx, c0, c1);
  pParts->rcTrack = ScrollPartRect(v, g.arrow1End, g.arrow2Start, c0, c1);
  pParts->rcPage1 = ScrollPartRect(v, g.arrow1End, thumbStart, c0, c1);
  pParts->rcThumb = ScrollPartRect(v, thumbStart, thumbEnd, c0, c1);
  pParts->rcPage2 = ScrollPartRect(v, thumbEnd, g.arrow2Start, c0, c1);
}
