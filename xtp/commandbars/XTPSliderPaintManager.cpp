/*
 * Draws a horizontal scroll bar as a slider: a two-tone groove with tick marks, a minus and a plus
 * disc at the ends and a pentagon thumb. DrawScrollBar first asks the static helpers for the part
 * rectangles, the pressed and hot parts and the tick offsets, then paints from back to front, so
 * the thumb ends up over the ticks. The helpers keep no state; they read the geometry and tracking
 * data of the scroll bar passed in.
 */
#include "xtp/commandbars/XTPSliderPaintManager.h"

#include "mfc/win/Dc.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPScrollBase.h"

// --- Shared rules -----------------------------------------------------------------------

BOOL CXTPSliderPaintManager::GetSliderParts(CXTPScrollBase* pScrollBar,
                                            SCROLLBAR_PARTS* pParts) {
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  // On FALSE pParts has not been written, so a caller has to test the result before it reads a
  // rectangle.
  if (g.bVertical || g.rcBar.right <= g.rcBar.left) return FALSE;
  pScrollBar->CalcScrollBarParts(pParts);
  return TRUE;
}

void CXTPSliderPaintManager::GetSliderPressedAndHot(const CXTPScrollBase* pScrollBar,
                                                    int* pnPressed, int* pnHot) {
  const SCROLLBAR_TRACKING* pTrack = pScrollBar->m_pSBTrack;
  *pnPressed = 0;
  *pnHot = 0;
  // At most one of the two results is non-zero. While a button is held with the mouse moved off
  // it, both are 0 and the button is drawn at rest; a dragged thumb stays pressed wherever the
  // mouse goes.
  if (!pTrack)
    *pnHot = pScrollBar->m_spi.hotPart;
  else if (pTrack->bThumb || pTrack->bInside)
    *pnPressed = pScrollBar->m_spi.hotPart;
}

BOOL CXTPSliderPaintManager::GetTickOffsets(const CXTPScrollBase* pScrollBar, const RECT& rcTrack,
                                            std::vector<double>* pOffsets) {
  pOffsets->clear();
  const std::vector<double>* pTicks = pScrollBar->GetTicks();
  const SCROLLBAR_GEOMETRY& g = pScrollBar->m_spi;
  // An empty range has to end here, because the span is a divisor below.
  if (!pTicks || pTicks->empty() || g.nMax <= g.nMin) return FALSE;
  // A track narrower than 12 makes this negative; the test in the loop then rejects each tick and
  // the list stays empty.
  const double cxInset = (rcTrack.right - rcTrack.left) - 12;
  // Subtracted as double, so a very wide range cannot overflow integer arithmetic.
  const double span = static_cast<double>(g.nMax) - g.nMin;
  for (double t : *pTicks) {
    // With a track 112 wide and a range of 0 to 200 the inset width is 100, so a tick at 50 gets
    // the offset 50 * 100 / 200 = 25.
    const double p = (t - g.nMin) * cxInset / span;
    if (p < 0 || p > cxInset) continue;
    pOffsets->push_back(p);
  }
  // TRUE even if no tick fell inside; the caller then draws no mark at all instead of the middle
  // one.
  return TRUE;
}

// --- Office 2007 system ------------------------------------------------------------------

void CXTPSliderThemeOffice2007System::RefreshMetrics() {
  // The base goes first so that the three sizes below replace whatever it sets for them.
  CXTPScrollBarPaintManager::RefreshMetrics();
  m_cxHScroll = 16;
  m_cyHScroll = 16;
  m_nThumbSize = 11;
}

namespace {

void SliderFill(HDC hDC, int x, int y, int cx, int cy, COLORREF clr) {
  // FillRect leaves out the right and bottom edges, so cx and cy are exact pixel counts and a cx
  // of 1 gives a single column.
  const RECT rc = {x, y, x + cx, y + cy};
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(hDC, &rc, hBrush);
  ::DeleteObject(hBrush);
}

// Points through which a pen of clr runs, closed back to the first.
void SliderOutline(HDC hDC, const POINT* pts, int n, COLORREF clr) {
  HPEN hPen = ::CreatePen(PS_SOLID, 1, clr);
  HGDIOBJ hOld = ::SelectObject(hDC, hPen);
  ::MoveToEx(hDC, pts[0].x, pts[0].y, nullptr);
  // LineTo does not draw its end point, but the next segment starts there, and the closing segment
  // joins up with the first point. n must be at least 1.
  for (int i = 1; i < n; ++i) ::LineTo(hDC, pts[i].x, pts[i].y);
  ::LineTo(hDC, pts[0].x, pts[0].y);
  ::SelectObject(hDC, hOld);
  ::DeleteObject(hPen);
}

}  // namespace

void CXTPSliderThemeOffice2007System::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  SCROLLBAR_PARTS parts;
  if (!hDC || !pScrollBar || !GetSliderParts(pScrollBar, &parts)) return;
  int nPressed, nHot;
  GetSliderPressedAndHot(pScrollBar, &nPressed, &nHot);
  const COLORREF clrFace = GetXtremeColor(COLOR_3DFACE);
  const COLORREF clrShadow = GetXtremeColor(COLOR_3DSHADOW);
  const COLORREF clrLight = GetXtremeColor(COLOR_3DHIGHLIGHT);
  const RECT& rcBar = parts.rcBar;
  const RECT& rcTrack = parts.rcTrack;

  // Centres the two rows of the groove: a bar from 0 to 20 gives y = 9, with the dark row at 9 and
  // the light one at 10.
  const int y = (rcBar.top + rcBar.bottom - 2) / 2;
  const int cxTrack = rcTrack.right - rcTrack.left;
  SliderFill(hDC, rcTrack.left, y, cxTrack, 1, clrShadow);
  SliderFill(hDC, rcTrack.left, y + 1, cxTrack, 1, clrLight);

  std::vector<int> marks;
  std::vector<double> offsets;
  if (GetTickOffsets(pScrollBar, rcTrack, &offsets)) {
    // 6 undoes the inset of the offsets, and the 1 taken off centres a mark two columns wide. A
    // track starting at 20 and an offset of 25 give x = 50, so the mark covers columns 50 and 51.
    for (double p : offsets) marks.push_back(static_cast<int>(rcTrack.left + 6 - 1 + p));
  } else {
    marks.push_back((rcTrack.left + rcTrack.right - 2) / 2);
  }
  // With y = 9 the dark column covers rows 6 to 9 and 11 to 12. Row 10 is skipped so that the
  // light row of the groove runs through the mark.
  const int m = y - 3;
  for (int x : marks) {
    SliderFill(hDC, x, m, 1, 4, clrShadow);
    SliderFill(hDC, x, m + 5, 1, 2, clrShadow);
    SliderFill(hDC, x + 1, m + 1, 1, 7, clrLight);
  }

  CDC* pDC = CDC::FromHandle(hDC);
  const RECT* buttons[2] = {&parts.rcArrow1, &parts.rcArrow2};
  // Same order as the rectangles above: index 0 is the minus button, index 1 the plus button.
  const int hits[2] = {XTP_HTSCROLLUP, XTP_HTSCROLLDOWN};
  for (int i = 0; i < 2; ++i) {
    const CRect rc(*buttons[i]);
    const COLORREF clrFill = nHot == hits[i] ? clrLight : clrFace;
    CXTPPaintManager::FillSmoothDisc(pDC, clrShadow, clrFill, rc);
    // The light inner ring makes the disc look raised; a held button goes without it.
    if (nPressed != hits[i]) {
      CRect rcInner(rc);
      rcInner.DeflateRect(1, 1);
      CXTPPaintManager::FillSmoothDisc(pDC, clrLight, clrFill, rcInner);
    }
    const CPoint c = rc.CenterPoint();
    SliderFill(hDC, c.x - 4, c.y - 1, 8, 2, RGB(0, 0, 0));
    // The plus is the minus bar with an upright one of the same size across it.
    if (i == 1) SliderFill(hDC, c.x - 1, c.y - 4, 2, 8, RGB(0, 0, 0));
  }

  // Shown by range and state; one that does not fit sits, collapsed, at
  // the track's start.
  if (!parts.bEnabled) return;
  // The pentagon has a fixed size of 8 by 13 and is only centred on the thumb's rectangle,
  // whatever its width. In a bar from 0 to 20 T is 3 and the tip lies at row 16.
  const int L = (parts.rcThumb.left + parts.rcThumb.right - 8) / 2;
  const int T = (rcBar.top + rcBar.bottom - 13) / 2;
  const POINT outer[5] = {{L, T}, {L + 8, T}, {L + 8, T + 9}, {L + 4, T + 13}, {L, T + 9}};
  const COLORREF clrThumb = nHot == XTP_HTSCROLLTHUMB ? clrLight : clrFace;
  // The pen has the fill's colour so that no foreign edge shows; the outline is drawn over it
  // afterwards.
  HPEN hPen = ::CreatePen(PS_SOLID, 1, clrThumb);
  HBRUSH hBrush = ::CreateSolidBrush(clrThumb);
  HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
  HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
  ::Polygon(hDC, outer, 5);
  ::SelectObject(hDC, hOldBrush);
  ::SelectObject(hDC, hOldPen);
  ::DeleteObject(hBrush);
  ::DeleteObject(hPen);
  SliderOutline(hDC, outer, 5, clrShadow);
  if (nPressed != XTP_HTSCROLLTHUMB) {
    const POINT inner[5] = {
        {L + 1, T + 1}, {L + 7, T + 1}, {L + 7, T + 9}, {L + 4, T + 12}, {L + 1, T + 9}};
    SliderOutline(hDC, inner, 5, clrLight);
  }
}
