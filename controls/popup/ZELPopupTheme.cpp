#include "controls/popup/ZELPopupTheme.h"

#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupItem.h"

CZELPopupTheme::CZELPopupTheme()
    : m_fillBackground(L"Vertical(Gradient(S S=100 L=90, S S=100 L=80, 30%), "
                       L"Gradient(S S=100 L=75, S S=100 L=80), Border(S S=100 L=50))"),
      m_fillHot(L"Vertical(Gradient(S C S=100 L=85, S C S=100 L=75, 30%), "
                L"Gradient(S C S=100 L=70, S C S=100 L=75), Border(S C S=100 L=45))"),
      m_fillPressed(L"Vertical(Gradient(S C S=100 L=78, S C S=100 L=68, 30%), "
                    L"Gradient(S C S=100 L=63, S C S=100 L=68), Border(S C S=100 L=38))") {
  CXTPPopupPaintManager::RefreshMetrics();
}

CZELPopupTheme::~CZELPopupTheme() = default;

BOOL CZELPopupTheme::CreatePointerRegion(CRgn& rgn, int nSide, int nSize, int cx, int cy) {
  const int p = nSize;
  CRect rcBody;
  POINT pts[3];
  switch (nSide) {
    case zelPopupPointerTop:
      rcBody.SetRect(0, p, cx, cy - p);
      pts[0] = {cx / 2 - p, p}, pts[1] = {cx / 2, 0}, pts[2] = {cx / 2 + p, p};
      break;
    case zelPopupPointerBottom:
      rcBody.SetRect(0, 0, cx, cy - p);
      pts[0] = {cx / 2 - p, cy - p}, pts[1] = {cx / 2, cy}, pts[2] = {cx / 2 + p, cy - p};
      break;
    case zelPopupPointerLeft:
      rcBody.SetRect(p, 0, cx - p, cy);
      pts[0] = {p, cy / 2 - p}, pts[1] = {0, cy / 2}, pts[2] = {p, cy / 2 + p};
      break;
    case zelPopupPointerRight:
      rcBody.SetRect(0, 0, cx - p, cy);
      pts[0] = {cx - p, cy / 2 - p}, pts[1] = {cx, cy / 2}, pts[2] = {cx - p, cy / 2 + p};
      break;
    default: return FALSE;
  }
  CRgn rgnTriangle;
  if (!rgn.CreateRectRgn(rcBody.left, rcBody.top, rcBody.right, rcBody.bottom) ||
      !rgnTriangle.CreatePolygonRgn(pts, 3, WINDING))
    return FALSE;
  rgn.CombineRgn(&rgn, &rgnTriangle, RGN_OR);
  return TRUE;
}

void CZELPopupTheme::DrawBackground(CDC* pDC, CXTPPopupControl* pControl, CRect rc) {
  if (m_nPointer == zelPopupPointerNone) {
    m_fillBackground.Draw(pDC, rc);
    return;
  }
  m_fillBackground.FillBackground(pDC, rc);
  // The window's own shape; drawn without a window (a picture of it), the
  // shape the window would get.
  CRgn rgn;
  BOOL bShape = FALSE;
  if (pControl && pControl->GetSafeHwnd() && rgn.CreateRectRgn(0, 0, 0, 0))
    bShape = pControl->GetWindowRgn(static_cast<HRGN>(rgn.GetSafeHandle())) != ERROR;
  if (!bShape) {
    rgn.DeleteObject();
    bShape = CreatePointerRegion(rgn, m_nPointer, m_nPointerSize, rc.Width(), rc.Height());
  }
  const CColorString clrTop = m_fillBackground.GetTopBorderColor();
  if (!bShape || clrTop.IsNone()) return;
  CBrush brush;
  if (brush.CreateSolidBrush(clrTop.GetColor())) pDC->FrameRgn(&rgn, &brush, 1, 1);
}

void CZELPopupTheme::DrawButton(CDC* pDC, CXTPPopupItem* pItem) {
  if (!pDC || !pItem) return;
  const BOOL bHot = pItem->IsHot();
  const BOOL bPressed = pItem->IsPressed();
  // A fill draws nothing while it is None or has no gradient.
  if (bHot && bPressed)
    m_fillPressed.Draw(pDC, pItem->m_rcItem);
  else if (bHot || bPressed)
    m_fillHot.Draw(pDC, pItem->m_rcItem);
}
