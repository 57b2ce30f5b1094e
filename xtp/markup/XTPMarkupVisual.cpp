/*
 * Draws a tree of visuals and finds the one under a point. Each visual works in its own
 * coordinates, with its top left corner at 0,0 and its offset placing it in its parent.
 * UpdateBoundRect gathers the area of a visual and its descendants, which Render and InputHitTest
 * use to pass over whole branches. It therefore has to run after sizes or offsets change.
 */
#include "xtp/markup/XTPMarkupVisual.h"

#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupVisual, CXTPMarkupInputElement)

void CXTPMarkupVisual::RegisterMarkupClass() {}

CXTPMarkupVisual::CXTPMarkupVisual() = default;

// The defaults describe a leaf without children or clip; a class with children overrides the count
// and GetVisualChild together.
int CXTPMarkupVisual::GetVisualChildrenCount() const { return 0; }
CXTPMarkupVisual* CXTPMarkupVisual::GetVisualChild(int) const { return nullptr; }
BOOL CXTPMarkupVisual::GetLayoutClip(CRect&) const { return FALSE; }
void CXTPMarkupVisual::OnRender(CXTPMarkupDrawingContext*) {}
void CXTPMarkupVisual::OnRenderFocusVisual(CXTPMarkupDrawingContext*) {}

CXTPMarkupInputElement* CXTPMarkupVisual::InputHitTestCore(CPoint) const {
  return const_cast<CXTPMarkupVisual*>(this);
}

// Passes the notice down the whole branch, as Render does not reach the children of a skipped
// visual.
void CXTPMarkupVisual::OnRenderSkipped(CXTPMarkupDrawingContext* pDC) {
  int nCount = GetVisualChildrenCount();
  for (int i = 0; i < nCount; ++i)
    if (CXTPMarkupVisual* pChild = GetVisualChild(i)) pChild->OnRenderSkipped(pDC);
}

// Climbs the logical parents and steps over those that are not visuals.
CXTPMarkupVisual* CXTPMarkupVisual::GetVisualParent() const {
  for (CXTPMarkupObject* p = m_pLogicalParent; p; p = p->GetLogicalParent())
    if (CXTPMarkupVisual* pVisual = MarkupDynamicCast<CXTPMarkupVisual>(p)) return pVisual;
  return nullptr;
}

void CXTPMarkupVisual::UpdateBoundRect() {
  m_rcBoundRect = CRect(0, 0, m_szRenderSize.cx, m_szRenderSize.cy);
  int nCount = GetVisualChildrenCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPMarkupVisual* pChild = GetVisualChild(i);
    if (!pChild) continue;
    pChild->UpdateBoundRect();
    CRect rcChild = pChild->m_rcBoundRect;
    rcChild.OffsetRect(pChild->m_ptVisualOffset);
    // Children may stick out: a 100 x 50 visual with a 30 x 30 child at offset 90,40 gets the
    // bounds 0,0,120,70.
    m_rcBoundRect.UnionRect(&m_rcBoundRect, &rcChild);
  }
}

static BOOL VisualRectsIntersect(const CRect& a, const CRect& b) {
  CRect rc;
  return ::IntersectRect(&rc, &a, &b);
}

void CXTPMarkupVisual::Render(CXTPMarkupDrawingContext* pDC) {
  CRect rc = pDC->GetClipBox();
  // The clip box is in the parent's coordinates; subtracting the offset brings it into those of
  // m_rcBoundRect. The early returns below come before the device is changed, so they have nothing
  // to restore.
  rc.OffsetRect(-m_ptVisualOffset.x, -m_ptVisualOffset.y);
  if (!VisualRectsIntersect(rc, m_rcBoundRect)) {
    OnRenderSkipped(pDC);
    return;
  }
  CRect rcClip;
  BOOL bPush = FALSE;
  if (GetLayoutClip(rcClip)) {
    if (rcClip.IsRectEmpty()) {
      OnRenderSkipped(pDC);
      return;
    }
    rc.IntersectRect(&rc, &rcClip);
    if (!VisualRectsIntersect(rc, m_rcBoundRect)) {
      OnRenderSkipped(pDC);
      return;
    }
    bPush = TRUE;
  }

  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  POINT ptOffset = m_ptVisualOffset;
  pDevice->OffsetViewportOrg(&ptOffset);
  // Refreshed after each change of origin or clip, because the children test themselves against
  // this box.
  pDC->UpdateClipBox();

  HRGN hrgnSaved = nullptr;
  if (bPush) {
    // Fetched before the clip is narrowed, to be put back once the children are drawn.
    hrgnSaved = pDevice->GetClipRegion();
    pDevice->IntersectClipRect(&rcClip);
    pDC->UpdateClipBox();
  }

  OnRender(pDC);
  int nCount = GetVisualChildrenCount();
  for (int i = 0; i < nCount; ++i)
    if (CXTPMarkupVisual* pChild = GetVisualChild(i)) pChild->Render(pDC);
  // Drawn after the children so that it lies on top of them, still inside the layout clip.
  if (IsKeyboardFocused()) OnRenderFocusVisual(pDC);

  if (bPush) {
    pDevice->SelectClipRegion(hrgnSaved);
    pDC->UpdateClipBox();
  }
  POINT ptBack = {-m_ptVisualOffset.x, -m_ptVisualOffset.y};
  pDevice->OffsetViewportOrg(&ptBack);
  pDC->UpdateClipBox();
}

CXTPMarkupInputElement* CXTPMarkupVisual::InputHitTest(CPoint point) const {
  CPoint p(point.x - m_ptVisualOffset.x, point.y - m_ptVisualOffset.y);
  if (!m_rcBoundRect.PtInRect(p)) return nullptr;
  CRect rcClip;
  if (GetLayoutClip(rcClip) && !rcClip.PtInRect(p)) return nullptr;
  // Backwards, since Render draws later children over earlier ones and the topmost should be hit.
  for (int i = GetVisualChildrenCount() - 1; i >= 0; --i) {
    CXTPMarkupVisual* pChild = GetVisualChild(i);
    if (!pChild) continue;
    if (CXTPMarkupInputElement* pHit = pChild->InputHitTest(p)) return pHit;
  }
  // The bounds include children that stick out, so a point in them may still lie outside this
  // visual's own area.
  if (CRect(0, 0, m_szRenderSize.cx, m_szRenderSize.cy).PtInRect(p)) return InputHitTestCore(p);
  return nullptr;
}
