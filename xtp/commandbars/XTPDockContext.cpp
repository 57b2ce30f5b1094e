/*
 * Drives the dragging, resizing and double-click toggling of one toolbar. StartDrag and
 * StartResize set the hit code and the starting rectangles, then Track runs a modal message loop
 * that sends each mouse move to Move, ResizeFloating or StretchDialogBar. All of them work in
 * screen coordinates and share m_ptLast and the drag rectangles. The last docked and floating
 * places are kept on the context, where ToggleDocking and the dock bar's row layout read them.
 */
#include "xtp/commandbars/XTPDockContext.h"

#include <algorithm>

#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPDialogBar.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPLibraryLoop.h"

namespace {

// The least number of pixels of a floating bar that must stay inside the work area, so that it can
// still be grabbed.
constexpr int kDockKeepOnScreen = 10;

// Uses the monitor nearest to the point; if that cannot be queried, the work area of the primary
// monitor.
CRect DockContextWorkArea(POINT pt) {
  MONITORINFO mi = {sizeof(mi)};
  if (HMONITOR hMonitor = ::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST);
      hMonitor && ::GetMonitorInfoW(hMonitor, &mi))
    return CRect(mi.rcWork);
  CRect rcWork;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  return rcWork;
}

BOOL DockContextAllowsSide(DWORD dwFlags, XTPBarPosition position) {
  switch (position) {
    case xtpBarTop: return (dwFlags & xtpFlagAlignTop) != 0;
    case xtpBarBottom: return (dwFlags & xtpFlagAlignBottom) != 0;
    case xtpBarLeft: return (dwFlags & xtpFlagAlignLeft) != 0;
    case xtpBarRight: return (dwFlags & xtpFlagAlignRight) != 0;
    default: return FALSE;
  }
}

constexpr DWORD kDockFloatLayoutMode = LM_HORZ | LM_MRUWIDTH | LM_COMMIT;

}  // namespace

CXTPDockContext::CXTPDockContext(CXTPToolBar* pBar) : m_pBar(pBar) {}

// Shifts the rectangle by the least distance that brings the point inside or onto its edge,
// without resizing it. With x from 0 to 100 and a point at 130, it moves to 30 to 130.
void CXTPDockContext::AdjustRectToPoint(CRect& rc, CPoint pt) {
  if (pt.x < rc.left) rc.OffsetRect(pt.x - rc.left, 0);
  else if (pt.x > rc.right) rc.OffsetRect(pt.x - rc.right, 0);
  if (pt.y < rc.top) rc.OffsetRect(0, pt.y - rc.top);
  else if (pt.y > rc.bottom) rc.OffsetRect(0, pt.y - rc.bottom);
}

// With a work area ending at 1040, a bar whose top is at 1100 is moved up to 1030. The other three
// sides work alike, and the size never changes.
void CXTPDockContext::KeepOnWorkArea(CRect& rc, const CRect& rcWork) {
  if (rc.top > rcWork.bottom - kDockKeepOnScreen) rc.OffsetRect(0, rcWork.bottom - kDockKeepOnScreen - rc.top);
  if (rc.bottom < rcWork.top + kDockKeepOnScreen) rc.OffsetRect(0, rcWork.top + kDockKeepOnScreen - rc.bottom);
  if (rc.left > rcWork.right - kDockKeepOnScreen) rc.OffsetRect(rcWork.right - kDockKeepOnScreen - rc.left, 0);
  if (rc.right < rcWork.left + kDockKeepOnScreen) rc.OffsetRect(rcWork.left + kDockKeepOnScreen - rc.right, 0);
}

void CXTPDockContext::KeepOnWorkArea(CRect& rc) {
  POINT pt = {0, 0};
  ::GetCursorPos(&pt);
  KeepOnWorkArea(rc, DockContextWorkArea(pt));
}

void CXTPDockContext::StartDrag(CPoint pt) {
  // Every docking during the drag overwrites these two, so they are saved before the loop in case
  // the bar ends up floating.
  const UINT uMRUDockPosition = m_uMRUDockPosition;
  const CRect rectMRUDockPos = m_rectMRUDockPos;
  const BOOL bWasFloating = m_pBar->GetPosition() == xtpBarFloating;
  // The value 1 makes Track call Move; StartResize passes the hit code of a border instead.
  m_nHitTest = 1;
  m_ptLast = pt;
  CRect rc;
  m_pBar->GetWindowRect(&rc);
  AdjustRectToPoint(rc, pt);
  m_rectDragDock = m_rectDragFloat = rc;
  ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));

  CXTPMouseManager* pMouseManager = XTPMouseManager();
  pMouseManager->LockMouseMove();
  Track();
  pMouseManager->UnlockMouseMove();

  if (m_pBar->GetPosition() == xtpBarFloating) {
    m_ptMRUFloatPos = m_rectDragFloat.TopLeft();
    // A bar dragged off its dock bar goes back there, not to one it crossed.
    if (!bWasFloating) {
      m_uMRUDockPosition = uMRUDockPosition;
      m_rectMRUDockPos = rectMRUDockPos;
    }
  }
}

void CXTPDockContext::StartResize(int nHitTest, CPoint pt) {
  m_nHitTest = nHitTest;
  m_ptLast = pt;
  m_pBar->GetWindowRect(&m_rectDragFloat);
  Track();
  // The bar picks its own size while being resized, so the window is read again and that real
  // width is remembered rather than the one the mouse asked for.
  m_pBar->GetWindowRect(&m_rectDragFloat);
  if (m_pBar->GetPosition() == xtpBarFloating) m_ptMRUFloatPos = m_rectDragFloat.TopLeft();
  m_pBar->m_nMRUWidth = m_rectDragFloat.Width();
}

// Runs until the button is released, Escape is pressed or the capture is lost. Escape ends the
// drag where the bar stands. It returns FALSE without starting if the thread already has a capture
// window, or if the bar has no command bars or no window.
BOOL CXTPDockContext::Track() {
  if (::GetCapture()) return FALSE;
  CXTPCommandBars* pCommandBars = m_pBar->GetCommandBars();
  if (!pCommandBars || !m_pBar->GetSafeHwnd()) return FALSE;
  const HWND hWndBar = m_pBar->GetSafeHwnd();
  ::SetCapture(hWndBar);
  CXTPLibraryLoopScope libraryLoop;
  // Dispatched messages can take the capture away, so it is checked anew for each message.
  while (::GetCapture() == hWndBar) {
    MSG msg;
    // WM_QUIT is posted again, because otherwise the outer message loop would never see it and the
    // program would keep running.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_KEYDOWN) {
      if (msg.wParam == VK_ESCAPE) break;
    } else if (msg.message == WM_MOUSEMOVE && CPoint(msg.pt) != m_ptLast) {
      CPoint pt(msg.pt);
      if (m_nHitTest == 1)
        Move(pt);
      else if (m_pBar->IsDialogBar())
        StretchDialogBar(pt);
      else
        ResizeFloating(pt);
      m_ptLast = pt;
    } else {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    // A frame lays itself out at once instead of at its idle time.
    if (CFrameWnd* pFrame = m_pBar->GetFrameSite();
        pFrame && (pFrame->m_nIdleFlags & CFrameWnd::idleLayout))
      pFrame->RecalcLayout(FALSE);
  }
  if (::GetCapture() == hWndBar) ::ReleaseCapture();
  pCommandBars->GetOptions()->bDirtyState = TRUE;
  return TRUE;
}

// Docks the bar if a dock bar accepts the point and the bar's flags allow that side; otherwise
// floats it. Two rectangles follow the mouse, since the docked and the floating form of a bar can
// differ in size.
void CXTPDockContext::Move(CPoint pt) {
  CXTPCommandBars* pCommandBars = m_pBar->GetCommandBars();
  CPoint ptDelta = pt - m_ptLast;
  m_rectDragDock.OffsetRect(ptDelta);
  m_rectDragFloat.OffsetRect(ptDelta);
  m_ptLast = pt;

  CXTPDockBar* pOldDockBar = m_pBar->m_pDockBar;
  CXTPDockBar* pDockBar = pCommandBars->CanDock(pt, pOldDockBar);
  if (pDockBar && DockContextAllowsSide(m_pBar->m_dwFlags, pDockBar->GetPosition())) {
    pCommandBars->DockCommandBar(m_pBar, m_rectDragDock, pDockBar);
    // On a new dock bar the bar can change its shape, so the layout runs at once and the drag goes
    // on from the real rectangle.
    if (pDockBar != pOldDockBar || m_pBar->GetPosition() == xtpBarFloating) {
      pCommandBars->RecalcFrameLayout(FALSE);
      m_pBar->GetWindowRect(&m_rectDragDock);
    }
    return;
  }
  // A bar that may not float stays where it was last docked while the mouse is elsewhere.
  if (!(m_pBar->m_dwFlags & xtpFlagFloating)) return;
  if (m_pBar->GetPosition() != xtpBarFloating) {
    if (!m_pBar->CreateToolBarWindow(pCommandBars->GetSite(), TRUE)) return;
    pCommandBars->FloatCommandBar(m_pBar);
    CSize sz = m_pBar->CalcDynamicLayout(0, kDockFloatLayoutMode);
    // The floating size can be smaller than the old rectangle, which could leave the mouse outside
    // the bar; the rectangle is therefore shifted back under it.
    m_rectDragFloat = CRect(m_rectDragFloat.TopLeft(), sz);
    AdjustRectToPoint(m_rectDragFloat, pt);
  }
  KeepOnWorkArea(m_rectDragFloat);
  m_pBar->SetWindowPos(nullptr, m_rectDragFloat.left, m_rectDragFloat.top, m_rectDragFloat.Width(),
                       m_rectDragFloat.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// m_rectDragFloat follows the mouse exactly, while the window takes only sizes the bar's layout
// offers. Small moves thus add up: if the layout still answers 200 for 205 and 210, nothing
// happens until a wider request gives another size.
void CXTPDockContext::ResizeFloating(CPoint pt) {
  CPoint ptDelta = pt - m_ptLast;
  switch (m_nHitTest) {
    case HTLEFT: m_rectDragFloat.left += ptDelta.x; break;
    case HTRIGHT: m_rectDragFloat.right += ptDelta.x; break;
    case HTTOP: m_rectDragFloat.top += ptDelta.y; break;
    default: m_rectDragFloat.bottom += ptDelta.y; break;
  }
  const BOOL bWidth = m_nHitTest == HTLEFT || m_nHitTest == HTRIGHT;
  // LM_LENGTHY tells the layout that the length passed is a height, not a width.
  CSize sz = bWidth ? m_pBar->CalcDynamicLayout(std::max(0, m_rectDragFloat.Width()), LM_HORZ | LM_COMMIT)
                    : m_pBar->CalcDynamicLayout(std::max(0, m_rectDragFloat.Height()),
                                                LM_LENGTHY | LM_HORZ | LM_COMMIT);
  CRect rcWindow;
  m_pBar->GetWindowRect(&rcWindow);
  if (sz == rcWindow.Size()) return;
  CRect rc = rcWindow;
  switch (m_nHitTest) {
    case HTRIGHT:
    case HTBOTTOM: rc = CRect(rcWindow.TopLeft(), sz); break;
    // The edge opposite the dragged one stays put. A window from 300 to 500 that shrinks to 140 by
    // its left edge ends up at 360 to 500.
    case HTLEFT: rc = CRect(rcWindow.right - sz.cx, rcWindow.top, rcWindow.right, rcWindow.top + sz.cy); break;
    case HTTOP: rc = CRect(rcWindow.left, rcWindow.bottom - sz.cy, rcWindow.left + sz.cx, rcWindow.bottom); break;
    default: break;
  }
  CRect rcWork = DockContextWorkArea(rcWindow.CenterPoint());
  MONITORINFO mi = {sizeof(mi)};
  if (HMONITOR hMonitor = ::MonitorFromWindow(m_pBar->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST);
      hMonitor && ::GetMonitorInfoW(hMonitor, &mi))
    rcWork = mi.rcWork;
  CRect rcMeet;
  // A window that would lie wholly outside the work area is moved back until one pixel overlaps
  // it.
  if (!rcMeet.IntersectRect(rc, rcWork)) {
    if (rc.right <= rcWork.left) rc.OffsetRect(rcWork.left - rc.right + 1, 0);
    else if (rc.left >= rcWork.right) rc.OffsetRect(rcWork.right - rc.left - 1, 0);
    if (rc.bottom <= rcWork.top) rc.OffsetRect(0, rcWork.top - rc.bottom + 1);
    else if (rc.top >= rcWork.bottom) rc.OffsetRect(0, rcWork.bottom - rc.top - 1);
  }
  m_pBar->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  m_pBar->Redraw(nullptr, FALSE);
}

// Unlike a toolbar, a dialog bar takes the requested rectangle itself, and a corner moves two
// edges at once.
void CXTPDockContext::StretchDialogBar(CPoint pt) {
  auto* pDialogBar = dynamic_cast<CXTPDialogBar*>(m_pBar);
  if (!pDialogBar) return;
  const int nHit = m_nHitTest;
  const CPoint ptDelta = pt - m_ptLast;
  if (nHit == HTLEFT || nHit == HTTOPLEFT || nHit == HTBOTTOMLEFT) m_rectDragFloat.left += ptDelta.x;
  if (nHit == HTRIGHT || nHit == HTTOPRIGHT || nHit == HTBOTTOMRIGHT)
    m_rectDragFloat.right += ptDelta.x;
  if (nHit == HTTOP || nHit == HTTOPLEFT || nHit == HTTOPRIGHT) m_rectDragFloat.top += ptDelta.y;
  if (nHit == HTBOTTOM || nHit == HTBOTTOMLEFT || nHit == HTBOTTOMRIGHT)
    m_rectDragFloat.bottom += ptDelta.y;
  CRect rcWindow;
  m_pBar->GetWindowRect(&rcWindow);
  if (m_rectDragFloat.Size() == rcWindow.Size()) return;
  MONITORINFO mi = {sizeof(mi)};
  CRect rcWork = DockContextWorkArea(rcWindow.CenterPoint());
  if (HMONITOR hMonitor = ::MonitorFromWindow(m_pBar->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST);
      hMonitor && ::GetMonitorInfoW(hMonitor, &mi))
    rcWork = mi.rcWork;
  CRect rcMeet;
  // A rectangle wholly outside the work area is not applied; the window keeps its last size.
  if (!rcMeet.IntersectRect(m_rectDragFloat, rcWork)) return;
  pDialogBar->ResizeTo(nHit, m_rectDragFloat);
  m_pBar->Redraw(nullptr, FALSE);
}

// Docks a floating bar on its remembered side, or floats a docked one if the options allow it. It
// returns FALSE when nothing was toggled, and only a success marks the state as changed.
BOOL CXTPDockContext::ToggleDocking() {
  CXTPCommandBars* pCommandBars = m_pBar->GetCommandBars();
  if (!pCommandBars) return FALSE;
  const XTPBarPosition position = m_pBar->GetPosition();
  if (position == xtpBarFloating && (m_pBar->m_dwFlags & xtpFlagAlignAny)) {
    CXTPDockBar* pDockBar = pCommandBars->GetDockBar(static_cast<int>(m_uMRUDockPosition));
    if (!pDockBar) return FALSE;
    // Docked without a rectangle: back to a row of its own.
    if (m_rectMRUDockPos.IsRectNull()) {
      pCommandBars->DockCommandBar(m_pBar, nullptr, pDockBar);
    } else {
      CRect rc = m_rectMRUDockPos;
      // The remembered place is in the dock bar's client coordinates, while docking expects screen
      // coordinates.
      pDockBar->ClientToScreen(&rc);
      pCommandBars->DockCommandBar(m_pBar, rc, pDockBar);
    }
    pCommandBars->RecalcFrameLayout(FALSE);
  } else if (position <= xtpBarRight && (m_pBar->m_dwFlags & xtpFlagFloating)) {
    if (!pCommandBars->GetOptions()->bDblClickFloat) return FALSE;
    CPoint pt = m_ptMRUFloatPos;
    // A zero or negative coordinate counts as no remembered place, and the bar then floats over
    // its docked position. This is worked out first, while the dock bar is still the parent whose
    // coordinates apply.
    if (pt.x <= 0 || pt.y <= 0) {
      pt = m_rectMRUDockPos.TopLeft();
      if (CWnd* pParent = m_pBar->GetParent()) pParent->ClientToScreen(&pt);
    }
    if (!m_pBar->CreateToolBarWindow(pCommandBars->GetSite(), TRUE)) return FALSE;
    pCommandBars->FloatCommandBar(m_pBar);
    CSize sz = m_pBar->CalcDynamicLayout(0, kDockFloatLayoutMode);
    m_pBar->SetWindowPos(nullptr, pt.x, pt.y, sz.cx, sz.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    return FALSE;
  }
  pCommandBars->GetOptions()->bDirtyState = TRUE;
  return TRUE;
}
