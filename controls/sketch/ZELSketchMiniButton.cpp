/*
 * Draws a small picture button and keeps track of whether the mouse is over it. The mouse handlers
 * only change m_bHot and invalidate; DrawItem turns that flag, m_bLatched and the pressed state
 * into colours, a frame and the picture's position.
 */
#include "controls/sketch/ZELSketchMiniButton.h"

#include "core/graphics/ColorUtils.h"
#include "core/graphics/ZELMemDC.h"

BEGIN_MESSAGE_MAP(CZELSketchMiniButton, CButton)
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CZELSketchMiniButton::Create(CWnd* pParentWnd, const RECT& rect, CGdiPlusBitmap* pImage,
                                  UINT nID) {
  // Stored before the window exists, so the first paint already finds the picture.
  m_pImage = pImage;
  return CButton::Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, pParentWnd, nID);
}

void CZELSketchMiniButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pTarget = CDC::FromHandle(lpDrawItemStruct->hDC);
  if (pTarget == nullptr) return;
  const CRect rc(lpDrawItemStruct->rcItem);
  CZELMemDC dc(pTarget, rc);
  // A button held down while the mouse is outside it is drawn as not pressed.
  const bool bPressed = m_bHot && (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
  const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
  COLORREF clrBack = ::GetSysColor(COLOR_BTNFACE);
  if (bPressed || m_bLatched) {
    // Hue and saturation of the highlight colour are kept and the lightness is set to 204, which
    // gives a pale tint of it.
    BYTE h = 0, s = 0, l = 0;
    RGBToHSL(clrHighlight, h, s, l);
    clrBack = HSLToRGB(h, s, 204);
  }
  dc.FillSolidRect(&rc, clrBack);
  if (m_bHot || m_bLatched) {
    CBrush frame;
    frame.CreateSolidBrush(clrHighlight);
    dc.FrameRect(&rc, &frame);
  }
  if (m_pImage != nullptr && m_pImage->m_pBitmap != nullptr) {
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    Gdiplus::Bitmap* pBitmap = m_pImage->m_pBitmap;
    // One pixel right and down while pressed.
    const int x = rc.left + (bPressed ? 5 : 4);
    const int y = rc.top + (bPressed ? 4 : 3);
    graphics.DrawImage(pBitmap, x, y, static_cast<INT>(pBitmap->GetWidth()),
                       static_cast<INT>(pBitmap->GetHeight()));
  }
  dc.Flush();
}

void CZELSketchMiniButton::OnMouseMove(UINT nFlags, CPoint point) {
  CButton::OnMouseMove(nFlags, point);
  // The flag also shows that leave tracking is active; Windows ends it with WM_MOUSELEAVE, and the
  // next move asks again.
  if (m_bHot) return;
  TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
  ::TrackMouseEvent(&tme);
  m_bHot = true;
  Invalidate(TRUE);
}

void CZELSketchMiniButton::OnMouseLeave() {
  m_bHot = false;
  Invalidate(TRUE);
}

void CZELSketchMiniButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // The second press of a double click counts as a click of its own.
  PostMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

// DrawItem fills the whole rectangle, so erasing first would only cause flicker.
BOOL CZELSketchMiniButton::OnEraseBkgnd(CDC*) { return TRUE; }
