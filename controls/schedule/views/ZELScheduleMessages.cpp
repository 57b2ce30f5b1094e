// The window messages every view shares: double-buffered painting and
// printing, the themed border at creation, hover and leave tracking, the
// wheel, the one-minute repaint of the current-time line and the scroll
// keys.
#include "controls/schedule/views/ZELSchedule.h"
#include "core/graphics/ZELMemDC.h"

BEGIN_MESSAGE_MAP(CZELSchedule, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEHOVER()
ON_WM_MOUSELEAVE()
ON_WM_MOUSEWHEEL()
ON_WM_TIMER()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CZELSchedule::OnEraseBkgnd(CDC*) { return TRUE; }

void CZELSchedule::OnPaint() {
  CPaintDC dc(this);
  CRect rcPaint(dc.m_ps.rcPaint);
  CRect rcClient;
  GetClientRect(&rcClient);
  CZELMemDC memDC(&dc, rcPaint);
  Draw(&memDC, rcClient, rcPaint);
}

// A picture of the window for whoever asks (WM_PRINT): the same drawing
// into the DC given.
LRESULT CZELSchedule::OnPrintClient(WPARAM wParam, LPARAM) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if (!pDC) return 0;
  CRect rcClient;
  GetClientRect(&rcClient);
  Draw(pDC, rcClient, rcClient);
  return 0;
}

int CZELSchedule::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  InitThemedBorder();
  SetTimer(kMinuteTimer, kMinuteTimerPeriod, nullptr);
  return 0;
}

void CZELSchedule::OnDestroy() { CWnd::OnDestroy(); }

void CZELSchedule::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  Invalidate(FALSE);
}

void CZELSchedule::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTrackingMouse) {
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_HOVER | TME_LEAVE, GetSafeHwnd(),
                           static_cast<DWORD>(m_nHoverTime)};
    ::TrackMouseEvent(&tme);
    m_bTrackingMouse = 1;
  }
  CWnd::OnMouseMove(nFlags, point);
}

void CZELSchedule::OnMouseHover(UINT, CPoint) { m_bTrackingMouse = 0; }

void CZELSchedule::OnMouseLeave() { m_bTrackingMouse = 0; }

BOOL CZELSchedule::OnMouseWheel(UINT, short zDelta, CPoint) {
  ScrollTimeLines(-(zDelta / 120));
  return TRUE;
}

void CZELSchedule::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kMinuteTimer && !m_clrCurrentTime.IsNone()) Invalidate(FALSE);
}

void CZELSchedule::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool bShift = (::GetKeyState(VK_SHIFT) & 0xFF00) != 0;
  const bool bCtrl = (::GetKeyState(VK_CONTROL) & 0xFF00) != 0;
  if (!bCtrl) {
    UINT nMsg = 0, nCode = 0;
    switch (nChar) {
      case VK_UP:
        if (!bShift) nMsg = WM_VSCROLL, nCode = SB_LINEUP;
        break;
      case VK_DOWN:
        if (!bShift) nMsg = WM_VSCROLL, nCode = SB_LINEDOWN;
        break;
      case VK_LEFT:
        if (!bShift) nMsg = WM_HSCROLL, nCode = SB_LINELEFT;
        break;
      case VK_RIGHT:
        if (!bShift) nMsg = WM_HSCROLL, nCode = SB_LINERIGHT;
        break;
      case VK_PRIOR:
        nMsg = bShift ? WM_HSCROLL : WM_VSCROLL, nCode = bShift ? SB_PAGELEFT : SB_PAGEUP;
        break;
      case VK_NEXT:
        nMsg = bShift ? WM_HSCROLL : WM_VSCROLL, nCode = bShift ? SB_PAGERIGHT : SB_PAGEDOWN;
        break;
      case VK_HOME:
        nMsg = bShift ? WM_HSCROLL : WM_VSCROLL, nCode = bShift ? SB_LEFT : SB_TOP;
        break;
      case VK_END:
        nMsg = bShift ? WM_HSCROLL : WM_VSCROLL, nCode = bShift ? SB_RIGHT : SB_BOTTOM;
        break;
      default:
        break;
    }
    if (nMsg) SendMessage(nMsg, MAKEWPARAM(nCode, 0), 0);
  }
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
