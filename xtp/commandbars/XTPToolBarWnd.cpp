// The toolbar window's messages: gripper cursor, dragging and resizing
// through the dock context, floating status and activation.
#include "mfc/win/BarLayout.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockContext.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"

namespace {

constexpr int kFloatingSizingBorder = 3;
constexpr UINT kFloatShowFlags = 0x57;  // SWP_SHOWWINDOW | NOZORDER | NOACTIVATE | NOSIZE | NOMOVE
constexpr UINT kFloatHideFlags = 0x97;  // SWP_HIDEWINDOW | NOZORDER | NOACTIVATE | NOSIZE | NOMOVE

// The top-level parent is active: its last active popup is the foreground
// window.
BOOL ToolBarTopLevelActive(HWND hWnd) {
  HWND hTop = ::GetAncestor(hWnd, GA_ROOTOWNER);
  if (!hTop) return FALSE;
  return ::GetLastActivePopup(hTop) == ::GetForegroundWindow();
}

// The focus is inside a mini frame window (a floating frame of bars).
BOOL ToolBarFocusInMiniFrame() {
  for (HWND h = ::GetFocus(); h; h = ::GetParent(h)) {
    wchar_t szClass[64] = {};
    ::GetClassNameW(h, szClass, 64);
    if (wcsncmp(szClass, L"Afx:", 4) == 0 && (::GetWindowLongW(h, GWL_STYLE) & MFS_SYNCACTIVE))
      return TRUE;
  }
  return FALSE;
}

}  // namespace

BEGIN_MESSAGE_MAP(CXTPToolBar, CXTPCommandBar)
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
  ON_MESSAGE(WM_FLOATSTATUS, OnFloatStatus)
  ON_MESSAGE(XTP_WM_TOOLBAR_REOPENEXPAND, OnReopenExpandPopup)
  ON_WM_SETCURSOR()
  ON_WM_MOUSEACTIVATE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_NCHITTEST()
  ON_WM_NCLBUTTONDOWN()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CXTPToolBar::IsPointOnGripper(CPoint ptClient) {
  if (!IsDocked() || !IsDockable() || !(m_dwStyle & CBRS_GRIPPER)) return FALSE;
  CRect rcClient;
  GetClientRect(&rcClient);
  CRect rcBar = GetBorders();
  CRect rcGripper = rcClient;
  if (XTPIsVerticalBarPosition(m_barPosition))
    rcGripper.bottom = rcGripper.top + rcBar.top;
  else
    rcGripper.right = rcGripper.left + rcBar.left;
  return rcGripper.PtInRect(ptClient);
}

BOOL CXTPToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint pt;
  ::GetCursorPos(&pt);
  ScreenToClient(&pt);
  if (nHitTest == HTCLIENT && IsPointOnGripper(pt)) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
    return TRUE;
  }
  return CXTPCommandBar::OnSetCursor(pWnd, nHitTest, message);
}

int CXTPToolBar::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  if (IsFloating() &&
      ((ToolBarTopLevelActive(m_hWnd) && ToolBarFocusInMiniFrame()) || IsCustomizeMode()))
    return MA_NOACTIVATE;
  return CXTPCommandBar::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

LRESULT CXTPToolBar::OnFloatStatus(WPARAM wParam, LPARAM /*lParam*/) {
  if (!IsFloating() || !IsVisible()) return 0;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || pCommandBars->GetOptions()->bSyncFloatingBars) {
    if ((wParam & FS_DEACTIVATE) && !ToolBarTopLevelActive(m_hWnd)) {
      ::ShowWindow(m_hWnd, SW_HIDE);
    }
    if ((wParam & FS_ACTIVATE) && !::IsWindowVisible(m_hWnd) && ToolBarTopLevelActive(m_hWnd)) {
      HWND hForeground = ::GetForegroundWindow();
      if (hForeground && ::IsWindowVisible(hForeground) && !::IsIconic(hForeground))
        ::ShowWindow(m_hWnd, SW_SHOWNA);
    }
  }
  if (wParam & (FS_SHOW | FS_HIDE))
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, (wParam & FS_SHOW) ? kFloatShowFlags : kFloatHideFlags);
  if (wParam & (FS_ENABLE | FS_DISABLE)) ::EnableWindow(m_hWnd, (wParam & FS_ENABLE) != 0);
  return ((::GetWindowLongW(m_hWnd, GWL_STYLE) & MFS_SYNCACTIVE) && (wParam & FS_SYNCACTIVE)) ? 1 : 0;
}

void CXTPToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
  // A bar the manager has not placed (neither docked nor floating) is
  // clicked as any bar.
  if (!IsDocked() && !IsFloating()) {
    CXTPCommandBar::OnLButtonDown(nFlags, point);
    return;
  }
  if (IsFloating())
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (m_pControls->HitTest(point)) {
    CXTPCommandBar::OnLButtonDown(nFlags, point);
    return;
  }
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();
  if (IsDockable() && m_pDockContext) {
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    m_pDockContext->StartDrag(ptScreen);
  }
}

void CXTPToolBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (m_pControls->HitTest(point)) {
    CXTPCommandBar::OnLButtonDblClk(nFlags, point);
    return;
  }
  if (IsDockable() && m_pDockContext) m_pDockContext->ToggleDocking();
}

void CXTPToolBar::OnRButtonDown(UINT nFlags, CPoint point) {
  // The base bar gives the control its handler first; outside customize
  // mode a control that took the button is done (it was run twice).
  if (IsCustomizeMode()) {
    CXTPCommandBar::OnRButtonDown(nFlags, point);
    return;
  }
  CXTPControl* pControl = m_pControls->HitTest(point);
  if (pControl && pControl->OnRButtonDown(point)) return;
  SetTrackingMode(FALSE, TRUE, FALSE);
  SetSelected(-1, xtpSelectByMouse);
  Redraw(nullptr, FALSE);
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) {
    ::ClientToScreen(m_hWnd, &point);
    pCommandBars->ShowToolBarsContextMenu(this, point.x, point.y);
  }
}

LRESULT CXTPToolBar::OnNcHitTest(CPoint point) {
  if (IsFloating() && m_barType != xtpBarTypePopup) {
    CRect rc;
    ::GetWindowRect(m_hWnd, &rc);
    rc.DeflateRect(kFloatingSizingBorder, kFloatingSizingBorder);
    if (point.y < rc.top) return HTTOP;
    if (point.y >= rc.bottom) return HTBOTTOM;
    if (point.x < rc.left) return HTLEFT;
    if (point.x >= rc.right) return HTRIGHT;
  }
  return CXTPCommandBar::OnNcHitTest(point);
}

void CXTPToolBar::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  if (nHitTest >= HTLEFT && nHitTest <= HTBOTTOMRIGHT && IsDockable() && m_pDockContext) {
    ::ReleaseCapture();
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();
    m_pDockContext->StartResize(static_cast<int>(nHitTest), point);
    return;
  }
  CXTPCommandBar::OnNcLButtonDown(nHitTest, point);
}

void CXTPToolBar::OnSetFocus(CWnd* pOldWnd) {
  if (!m_hwndFocus && pOldWnd) m_hwndFocus = pOldWnd->GetSafeHwnd();
  CXTPCommandBar::OnSetFocus(pOldWnd);
  if (!m_pDockContext) SetTrackingMode(TRUE, TRUE, TRUE);
}

LRESULT CXTPToolBar::OnReopenExpandPopup(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  ReopenExpandPopup();
  return 0;
}
