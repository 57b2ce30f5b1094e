#include "xtp/commandbars/XTPMouseManager.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/common/XTPWindowActivation.h"

namespace {

constexpr UINT_PTR kMouseLeaveTimer = 113341;
constexpr UINT kMouseLeaveInterval = 50;

// The last position any thread's mouse hook saw; -1, -1 for none. It only
// filters duplicate moves, so it is shared without a lock.
POINT g_ptMouseLast = {-1, -1};

BOOL MouseIsButtonDown(UINT nMessage) {
  switch (nMessage) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

BOOL XTPIsMenuButtonDown(UINT nMessage) {
  return nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN || nMessage == WM_MBUTTONDOWN ||
         nMessage == WM_NCLBUTTONDOWN || nMessage == WM_NCRBUTTONDOWN;
}

CXTPMouseManager::CXTPMouseManager() {
  m_hHookMouse = ::SetWindowsHookExW(WH_MOUSE, MouseProc, nullptr, ::GetCurrentThreadId());
}

CXTPMouseManager::~CXTPMouseManager() {
  if (m_hHookMouse) ::UnhookWindowsHookEx(m_hHookMouse);
  m_hHookMouse = nullptr;
  if (m_hwndHover && ::IsWindow(m_hwndHover)) ::KillTimer(m_hwndHover, kMouseLeaveTimer);
}

// --- Tracked bars ---------------------------------------------------------------------

void CXTPMouseManager::SetTrack(CXTPCommandBar* pBar, BOOL /*bTrackOnHover*/) {
  if (m_arrTracked.GetSize() == 0 && m_pSelected && m_pSelected != pBar) m_pSelected->OnTrackLost();
  if (!IsTrackedBar(pBar)) m_arrTracked.Add(pBar);
}

void CXTPMouseManager::RemoveTrack(CXTPCommandBar* pBar) {
  for (INT_PTR i = 0; i < m_arrTracked.GetSize(); ++i) {
    if (m_arrTracked[i] == pBar) {
      m_arrTracked.RemoveAt(i);
      break;
    }
  }
  if (m_arrTracked.GetSize() == 0) {
    RefreshCursor();
    m_bSwallowNextButtonUp = FALSE;
  }
}

BOOL CXTPMouseManager::IsTrackedBar(CXTPCommandBar* pBar) const {
  for (INT_PTR i = 0; i < m_arrTracked.GetSize(); ++i)
    if (m_arrTracked[i] == pBar) return TRUE;
  return FALSE;
}

CXTPCommandBar* CXTPMouseManager::GetTopTracked() const {
  INT_PTR n = m_arrTracked.GetSize();
  return n ? m_arrTracked[n - 1] : nullptr;
}

void CXTPMouseManager::RefreshCursor() {
  g_ptMouseLast = {-1, -1};
  POINT pt;
  // Windows under the cursor get a fresh move.
  if (::GetCursorPos(&pt)) ::SetCursorPos(pt.x, pt.y);
}

void CXTPMouseManager::SendTrackLost() {
  // A bar that does not remove itself must not loop for ever.
  for (int nGuard = 0; m_arrTracked.GetSize() > 0 && nGuard < 1000; ++nGuard) {
    CXTPCommandBar* pBar = m_arrTracked[0];
    pBar->OnTrackLost();
    if (m_arrTracked.GetSize() > 0 && m_arrTracked[0] == pBar) RemoveTrack(pBar);
  }
}

void CXTPMouseManager::CloseUnlockedBars() {
  if (m_arrTracked.GetSize() == 0 || m_arrTracked[0]->m_nLockRecurse < 1) return;
  CTrackArray arrUnlocked;
  for (INT_PTR i = 0; i < m_arrTracked.GetSize(); ++i)
    if (m_arrTracked[i]->m_nLockRecurse == 0) arrUnlocked.Add(m_arrTracked[i]);
  for (INT_PTR i = 0; i < arrUnlocked.GetSize(); ++i)
    if (IsTrackedBar(arrUnlocked[i])) arrUnlocked[i]->OnTrackLost();
}

void CXTPMouseManager::LockTrackRecurse(BOOL bLock) {
  for (INT_PTR i = 0; i < m_arrTracked.GetSize(); ++i)
    m_arrTracked[i]->m_nLockRecurse += bLock ? 1 : -1;
}

BOOL CXTPMouseManager::IsOtherBarTracked(CXTPCommandBar* pBar) const {
  if (m_arrTracked.GetSize() == 0) return FALSE;
  if (!pBar || pBar->m_nLockRecurse > 0) return TRUE;
  return !IsTrackedBar(pBar);
}

CXTPCommandBar* CXTPMouseManager::HitTestTrackedBar(POINT ptScreen) const {
  HWND hWndPoint = ::WindowFromPoint(ptScreen);
  for (INT_PTR i = m_arrTracked.GetSize() - 1; i >= 0; --i) {
    CXTPCommandBar* pBar = m_arrTracked[i];
    HWND hWnd = pBar->GetSafeHwnd();
    if (!hWnd) continue;
    const int nHit = pBar->HitTestTracking(CPoint(ptScreen));
    if (nHit == -2) continue;
    if (nHit == 1) return pBar;
    if (hWndPoint && (hWndPoint == hWnd || ::IsChild(hWnd, hWndPoint))) return pBar;
  }
  return nullptr;
}

BOOL CXTPMouseManager::IsInputMethodWindow(HWND hWnd) const {
  return hWnd && (::GetClassLongW(hWnd, GCL_STYLE) & CS_IME);
}

BOOL CXTPMouseManager::IsTrustedWindow(HWND hWndPoint) const {
  for (INT_PTR i = 0; i < m_arrTrusted.GetSize(); ++i) {
    HWND hWnd = m_arrTrusted[i];
    if (!::IsWindow(hWnd) || !::IsWindowVisible(hWnd)) continue;
    if (hWndPoint == hWnd || ::IsChild(hWnd, hWndPoint)) return TRUE;
  }
  return FALSE;
}

void CXTPMouseManager::RemoveTrustedWindow(HWND hWnd) {
  for (INT_PTR i = 0; i < m_arrTrusted.GetSize(); ++i) {
    if (m_arrTrusted[i] == hWnd) {
      m_arrTrusted.RemoveAt(i);
      return;
    }
  }
}

BOOL CXTPMouseManager::IsClickOutside(CXTPCommandBar* pBar, UINT nMessage) const {
  if (!XTPIsMenuButtonDown(nMessage)) return FALSE;
  if (m_arrTracked.GetSize() == 0) return TRUE;
  POINT pt;
  ::GetCursorPos(&pt);
  CXTPCommandBar* pHit = HitTestTrackedBar(pt);
  if (pHit && (pHit->m_nLockRecurse == 0 || (pBar && pBar->m_nLockRecurse > 0))) return FALSE;
  HWND hWndPoint = ::WindowFromPoint(pt);
  if (IsTrustedWindow(hWndPoint)) return FALSE;
  return !IsInputMethodWindow(hWndPoint);
}

// --- The hook ---------------------------------------------------------------------------

LRESULT CALLBACK CXTPMouseManager::MouseProc(int nCode, WPARAM wParam, LPARAM lParam) {
  CXTPMouseManager* pManager = XTPMouseManagerIfAny();
  HHOOK hHook = pManager ? pManager->m_hHookMouse : nullptr;
  if (nCode != HC_ACTION || !pManager) return ::CallNextHookEx(hHook, nCode, wParam, lParam);
  try {
    const auto* pInfo = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    const UINT nMessage = static_cast<UINT>(wParam);
    if (nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN)
      pManager->m_bSwallowNextButtonUp = FALSE;
    if ((nMessage == WM_LBUTTONUP || nMessage == WM_NCLBUTTONUP) &&
        pManager->m_bSwallowNextButtonUp) {
      pManager->m_bSwallowNextButtonUp = FALSE;
      return 1;
    }
    const POINT pt = pInfo->pt;
    if (pManager->m_arrTracked.GetSize() > 0 &&
        (nMessage == WM_MOUSEMOVE || nMessage == WM_NCMOUSEMOVE) && pt.x == g_ptMouseLast.x &&
        pt.y == g_ptMouseLast.y)
      return 1;
    g_ptMouseLast = pt;
    if (pManager->m_arrTracked.GetSize() > 0) pManager->OnMouseMessage(nMessage, pt);
  } catch (...) {
    // Nothing may unwind into the system's hook chain.
  }
  return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

void CXTPMouseManager::OnMouseMessage(UINT nMessage, POINT pt) {
  const BOOL bMove = nMessage == WM_MOUSEMOVE || nMessage == WM_NCMOUSEMOVE;
  if (CXTPCommandBar* pHit = HitTestTrackedBar(pt)) {
    if (!bMove && pHit->m_nLockRecurse > 0 && !m_bSwallowNextButtonUp) {
      CloseUnlockedBars();
      g_ptMouseLast = {0, 0};
    }
    return;
  }
  HWND hWndPoint = ::WindowFromPoint(pt);
  if (IsTrustedWindow(hWndPoint) || IsInputMethodWindow(hWndPoint)) return;

  if (bMove) {
    CTrackArray arrBars;
    arrBars.Copy(m_arrTracked);
    for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
      CXTPCommandBar* pBar = arrBars[i];
      if (!IsTrackedBar(pBar) || pBar->m_nLockRecurse > 0 || !pBar->GetSafeHwnd()) continue;
      POINT ptClient = pt;
      ::ScreenToClient(pBar->GetSafeHwnd(), &ptClient);
      pBar->OnMouseMove(0, ptClient);
    }
    return;
  }
  if (MouseIsButtonDown(nMessage)) {
    SendTrackLost();
  } else if ((nMessage == WM_LBUTTONUP || nMessage == WM_NCLBUTTONUP) && m_nLock <= 0) {
    SendTrackLost();
  }
}

// --- Hover leave -------------------------------------------------------------------------

void CXTPMouseManager::TrackMouseLeave(HWND hWnd) {
  if (hWnd == m_hwndHover) return;
  HWND hWndOld = m_hwndHover;
  if (hWndOld && ::IsWindow(hWndOld)) {
    ::KillTimer(hWndOld, kMouseLeaveTimer);
    ::SendMessageW(hWndOld, WM_MOUSELEAVE, 0, 0);
  }
  m_hwndHover = hWnd;
  if (hWnd) ::SetTimer(hWnd, kMouseLeaveTimer, kMouseLeaveInterval, HoverTimerProc);
}

void CALLBACK CXTPMouseManager::HoverTimerProc(HWND hWnd, UINT /*nMsg*/, UINT_PTR /*nId*/,
                                               DWORD /*dwTime*/) {
  try {
    if (CXTPMouseManager* pManager = XTPMouseManagerIfAny()) pManager->OnHoverTimer(hWnd);
  } catch (...) {
  }
}

void CXTPMouseManager::OnHoverTimer(HWND hWnd) {
  if (!::IsWindow(hWnd)) {
    if (hWnd == m_hwndHover) m_hwndHover = nullptr;
    return;
  }
  if (hWnd != m_hwndHover) {
    ::KillTimer(hWnd, kMouseLeaveTimer);
    return;
  }
  const BOOL bActive = !::GetParent(hWnd) || (::GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP) ||
                       XTPIsTopOwnerForeground(hWnd);
  RECT rc;
  POINT pt;
  ::GetWindowRect(hWnd, &rc);
  ::GetCursorPos(&pt);
  if (bActive && ::PtInRect(&rc, pt)) return;
  ::KillTimer(hWnd, kMouseLeaveTimer);
  m_hwndHover = nullptr;
  ::PostMessageW(hWnd, WM_MOUSELEAVE, 0, 0);
}
