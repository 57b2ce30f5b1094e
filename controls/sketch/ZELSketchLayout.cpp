// The Sketch control's coordinate model, invalidation, hit tests and the
// placement of its scroll bars.
#include <cmath>
#include <utility>

#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchLayoutMath.h"
#include "controls/sketch/ZELSketchShape.h"

// Without a scroll bar window the page counts as unscrolled.
int CZELSketchCtrl::ScrollX() const {
  return m_sbHorz.GetSafeHwnd() != nullptr ? m_sbHorz.GetScrollPos() : 0;
}

int CZELSketchCtrl::ScrollY() const {
  return m_sbVert.GetSafeHwnd() != nullptr ? m_sbVert.GetScrollPos() : 0;
}

// Takes off the canvas origin, (divider + 5, 29), then the zoom. Scroll positions are zoomed
// pixels, so they are divided as well. With the divider at 200, zoom 2 and scroll position 40,
// client x 305 gives 100 / 2 + 20 = 70. The zoom must not be 0.
void CZELSketchCtrl::ClientToPage(POINT pt, float& x, float& y, BOOL bSnap) {
  const float z = m_fZoom;
  x = static_cast<float>(pt.x - m_nDividerPos - 2 - 3) / z + static_cast<float>(ScrollX()) / z;
  y = static_cast<float>(pt.y - 26 - 3) / z + static_cast<float>(ScrollY()) / z;
  if (bSnap && m_bSnapToGrid) {
    x = SketchSnapToGrid(x, m_nGridSize);
    y = SketchSnapToGrid(y, m_nGridSize);
  }
}

void CZELSketchCtrl::ClientRectToPage(const RECT& rc, CZELSketchRect& rcPage) {
  float l, t, r, b;
  // Corners are converted without snapping, which would otherwise change the rectangle's size.
  ClientToPage({rc.left, rc.top}, l, t, FALSE);
  ClientToPage({rc.right, rc.bottom}, r, b, FALSE);
  rcPage = CZELSketchRect(l, t, r - l, b - t);
}

// The inverse of an unsnapped ClientToPage: in the example there, page x 70 gives (70 - 20) * 2 +
// 205 = 305. Without bRoundUp the fraction is cut off, so 10.25 becomes 10, with it 11.
void CZELSketchCtrl::PageToClient(POINT& pt, float x, float y, BOOL bRoundUp) {
  const float z = m_fZoom;
  const float cx =
      (x - static_cast<float>(ScrollX()) / z) * z + static_cast<float>(m_nDividerPos + 5);
  const float cy = (y - static_cast<float>(ScrollY()) / z) * z + 29.0f;
  pt.x = bRoundUp ? static_cast<LONG>(std::ceil(cx)) : static_cast<LONG>(cx);
  pt.y = bRoundUp ? static_cast<LONG>(std::ceil(cy)) : static_cast<LONG>(cy);
}

void CZELSketchCtrl::PageRectToClient(const CZELSketchRect& rcPage, RECT& rc) {
  POINT a, b;
  PageToClient(a, rcPage.X, rcPage.Y, FALSE);
  PageToClient(b, rcPage.X + rcPage.Width, rcPage.Y + rcPage.Height, FALSE);
  rc = {a.x, a.y, b.x, b.y};
}

// --- Invalidation ---

RECT CZELSketchCtrl::GetPanesInvalidRect() {
  RECT rc = GetClientRect();
  rc.top += 27;
  rc.right = m_nDividerPos - 3;
  return rc;
}

RECT CZELSketchCtrl::GetCanvasInvalidRect() {
  RECT rc = GetClientRect();
  rc.top += 26;
  rc.left += m_nDividerPos + 2;
  return rc;
}

RECT CZELSketchCtrl::GrownClientRect(const CZELSketchRect& r) {
  RECT rc;
  // The margin is added in page units before the conversion, so it grows with the zoom: 30 units
  // are 60 pixels at zoom 2.
  PageRectToClient(CZELSketchRect(r.X - 30.0f, r.Y - 30.0f, r.Width + 60.0f, r.Height + 60.0f), rc);
  return rc;
}

RECT CZELSketchCtrl::GetObjectsInvalidRect(CZELSketchObject* pA, CZELSketchObject* pB) {
  // After the swap pA is set if either object is, so the rest only has to test pB.
  if (pA == nullptr) std::swap(pA, pB);
  if (pA == nullptr) return {0, 0, 0, 0};
  CZELSketchRect r;
  pA->GetBounds(r);
  if (pB != nullptr) pB->AddBounds(r);
  return GrownClientRect(r);
}

// Starts from the selection's bounds and widens them for selected points, whose movement also
// changes the lines of the shape that owns them. With bWithJoinedShapes, a shape that starts or
// ends on the same spot as a selected end point is included too.
RECT CZELSketchCtrl::GetSelectionInvalidRect(const CZELSketchSelectedObjects& selection,
                                             BOOL bWithOwners, BOOL bWithJoinedShapes) {
  CZELSketchRect r;
  selection.GetBounds(r);
  for (int i = 0; i < selection.GetCount(); ++i) {
    CZELSketchObject* p = selection.GetAt(i);
    if (p->GetKind() != SKETCH_KIND_POINT) continue;
    auto* pPoint = static_cast<CZELSketchPoint*>(p);
    CZELSketchShape* pOwner = pPoint->m_pOwnerShape;
    if (pOwner == nullptr) continue;
    if (bWithOwners) pOwner->AddBounds(r);
    if (!bWithJoinedShapes || pOwner->GetPointCount() == 0) continue;
    CZELSketchPoint* pFirst = pOwner->GetPointAt(0);
    CZELSketchPoint* pLast = pOwner->GetPointAt(pOwner->GetPointCount() - 1);
    auto same = [](const CZELSketchPoint* a, const CZELSketchPoint* b) {
      // The coordinates are compared exactly; points that are merely close do not count as joined.
      return a != nullptr && b != nullptr && a->m_fX == b->m_fX && a->m_fY == b->m_fY;
    };
    // Only the ends of a chain can join another shape, so inner points skip the search.
    if (!same(pPoint, pFirst) && !same(pPoint, pLast)) continue;
    for (int s = 0; s < m_layers.shapes.GetCount(); ++s) {
      CZELSketchShape* pOther = m_layers.shapes.GetAt(s);
      if (pOther == pOwner || pOther->GetPointCount() == 0) continue;
      if (same(pPoint, pOther->GetPointAt(0)) ||
          same(pPoint, pOther->GetPointAt(pOther->GetPointCount() - 1))) {
        pOther->AddBounds(r);
        // The first match ends the search, so a selected point adds at most one joined shape.
        break;
      }
    }
  }
  return GrownClientRect(r);
}

void CZELSketchCtrl::InvalidatePanes() {
  const RECT rc = GetPanesInvalidRect();
  InvalidateArea(rc.left, rc.top, rc.right, rc.bottom);
}

void CZELSketchCtrl::InvalidateCanvas() {
  const RECT rc = GetCanvasInvalidRect();
  InvalidateArea(rc.left, rc.top, rc.right, rc.bottom);
}

void CZELSketchCtrl::InvalidateObject(CZELSketchObject* pObject) {
  InvalidateObjects(pObject, nullptr);
}

void CZELSketchCtrl::InvalidateObjects(CZELSketchObject* pA, CZELSketchObject* pB) {
  if (pA == nullptr && pB == nullptr) return;
  const RECT rc = GetObjectsInvalidRect(pA, pB);
  InvalidateArea(rc.left, rc.top, rc.right, rc.bottom);
}

void CZELSketchCtrl::InvalidateSelection(const CZELSketchSelectedObjects& selection,
                                         BOOL bWithOwners, BOOL bWithJoinedShapes) {
  const RECT rc = GetSelectionInvalidRect(selection, bWithOwners, bWithJoinedShapes);
  InvalidateArea(rc.left, rc.top, rc.right, rc.bottom);
}

void CZELSketchCtrl::InvalidateToolbarButton(int nButton) { InvalidateButton(nButton); }

void CZELSketchCtrl::InvalidateGuides() {
  // A negative coordinate means no guide on that axis. The two lines are tested separately below,
  // so one can be shown without the other.
  if (m_ptGuide.m_fX < 0.0f && m_ptGuide.m_fY < 0.0f) return;
  const RECT rcClient = GetClientRect();
  const RECT rcCanvas = GetCanvasInvalidRect();
  POINT pt;
  PageToClient(pt, m_ptGuide.m_fX, m_ptGuide.m_fY, FALSE);
  // The right edge is exclusive, so the strip is three pixels wide: the guide and one pixel on
  // either side.
  if (m_ptGuide.m_fX >= 0.0f && pt.x >= rcCanvas.left && pt.x < rcCanvas.right)
    InvalidateArea(pt.x - 1, rcCanvas.top, pt.x + 2, rcClient.bottom);
  if (m_ptGuide.m_fY >= 0.0f && pt.y >= rcCanvas.top && pt.y < rcCanvas.bottom)
    InvalidateArea(rcCanvas.left, pt.y - 1, rcClient.right, pt.y + 2);
}

// --- Hit tests ---

int CZELSketchCtrl::ToolbarButtonFromPoint(POINT pt, int nFirst, int nLast) const {
  // A binary search over nFirst to nLast, both included, which needs the buttons sorted by rising
  // x. A range that leaves the table ends in -1. Only x is compared; the caller has to know that
  // the point is at toolbar height.
  while (nFirst <= nLast && nFirst >= 0 && nLast < SKETCH_TOOLBAR_BUTTONS) {
    const int nMid = (nLast - nFirst + 1) / 2 + nFirst;
    const TOOLBAR_BUTTON& b = m_aToolbarButtons[nMid];
    // A button in state 5 cannot be hit; the search goes on to its right.
    if (b.x <= pt.x && pt.x <= b.x + b.width && b.state != 5) return nMid;
    if (pt.x >= b.x)
      nFirst = nMid + 1;
    else
      nLast = nMid - 1;
  }
  return -1;
}

// The same search over header offsets, which must rise with the index. A header with offset 64
// covers client y 90 to 122. The upper end is not checked against the array, so nLast must be a
// valid index.
int CZELSketchCtrl::PaneHeaderFromPoint(const int* pOffsets, POINT pt, int nFirst, int nLast) {
  while (nFirst <= nLast && nFirst >= 0) {
    const int nMid = (nLast - nFirst + 1) / 2 + nFirst;
    const int nTop = pOffsets[nMid] + 26;
    if (nTop <= pt.y && pt.y <= pOffsets[nMid] + 58) return nMid;
    if (pt.y >= nTop)
      nFirst = nMid + 1;
    else
      nLast = nMid - 1;
  }
  return -1;
}

RECT CZELSketchCtrl::GetPanesRect() {
  const RECT rc = GetClientRect();
  return {rc.left + 2, 28, rc.left + m_nDividerPos - 4, rc.bottom - 2};
}

void CZELSketchCtrl::GetCanvasRect(RECT& rc) {
  const RECT rcClient = GetClientRect();
  rc = {rcClient.left + m_nDividerPos + 2, rcClient.top + 26, rcClient.right, rcClient.bottom};
  ::InflateRect(&rc, -2, -2);
  // A scroll bar takes its thickness off the area only while it is visible.
  if (m_sbVert.GetSafeHwnd() != nullptr && m_sbVert.IsWindowVisible())
    rc.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  if (m_sbHorz.GetSafeHwnd() != nullptr && m_sbHorz.IsWindowVisible())
    rc.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
  POINT a, b;
  // The paper counts from page point (7, 7) to the page size, and the area is cut down to it.
  PageToClient(a, 7.0f, 7.0f, TRUE);
  PageToClient(b, m_fPageWidth, m_fPageHeight, TRUE);
  const RECT rcPaper = {a.x, a.y, b.x, b.y};
  ::IntersectRect(&rc, &rc, &rcPaper);
  const int h = m_nTrackerHandle;
  // Handles 1 to 3 are on the tracker's top side, 4 and 5 at the left and right, 6 to 8 at the
  // bottom. The tracker edge opposite the handle becomes a limit: handle 1, the top-left corner,
  // sets the right and bottom edges, while handle 2 sets just the bottom.
  if (h >= 1 && h <= 8) {
    const RECT& t = m_tracker;
    if (h == 1 || h == 4 || h == 6) rc.right = t.right;
    if (h == 3 || h == 5 || h == 8) rc.left = t.left;
    if (h == 1 || h == 2 || h == 3) rc.bottom = t.bottom;
    if (h == 6 || h == 7 || h == 8) rc.top = t.top;
  }
  // With a window the result is in screen coordinates, otherwise it stays in client coordinates.
  // The tracker edges are client values, so they have to be applied before this.
  if (GetSafeHwnd() != nullptr) {
    ::MapWindowPoints(GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&rc), 2);
  }
}

void CZELSketchCtrl::LayoutCanvasScrollBars() {
  const RECT rcClient = GetClientRect();
  const RECT rcArea = {rcClient.left + m_nDividerPos + 4, rcClient.top + 28, rcClient.right - 2,
                       rcClient.bottom - 2};
  const SKETCH_CANVAS_SCROLL s =
      SketchCanvasScroll(rcArea, m_sizeScroll, m_fZoom, ::GetSystemMetrics(SM_CXVSCROLL),
                         ::GetSystemMetrics(SM_CYHSCROLL));
  auto apply = [](CScrollBar& bar, bool bNeeded, int nMax, int nPage, const RECT& rc) {
    if (bar.GetSafeHwnd() == nullptr) return;
    if (!bNeeded) {
      // A position left over on a hidden bar would still shift the page through ScrollX or
      // ScrollY, so it goes back to 0.
      bar.ShowWindow(SW_HIDE);
      bar.SetScrollPos(0, FALSE);
      return;
    }
    SCROLLINFO si = {};
    // The position is not in the mask, so the bar keeps its own, which Windows limits to the new
    // range.
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = nMax;
    si.nPage = static_cast<UINT>(nPage);
    bar.SetScrollInfo(&si, FALSE);
    bar.MoveWindow(&rc, TRUE);
    bar.ShowWindow(SW_SHOW);
  };
  apply(m_sbVert, s.bVert, s.nVertMax, s.nVertPage, s.rcVert);
  apply(m_sbHorz, s.bHorz, s.nHorzMax, s.nHorzPage, s.rcHorz);
}
