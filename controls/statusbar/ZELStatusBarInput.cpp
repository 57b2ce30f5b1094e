// The StatusBar's window life, clicks, lock-key hook, messages from Buttons
// and other processes, tooltips and balloons.
#include <windows.h>

#include <commctrl.h>

#include "controls/statusbar/ZELStatusBarCtrl.h"

using namespace zel::statusbar;

namespace {

// Every StatusBar with a window, for the lock-key hook. User-interface
// thread only, not locked.
CList<CZELStatusBarCtrl*, CZELStatusBarCtrl*>& StatusBars() {
  static CList<CZELStatusBarCtrl*, CZELStatusBarCtrl*> list;
  return list;
}

HHOOK g_hKeyboardHook = nullptr;

}  // namespace

HHOOK CZELStatusBarCtrl::GetKeyboardHook() { return g_hKeyboardHook; }
int CZELStatusBarCtrl::GetStatusBarCount() { return static_cast<int>(StatusBars().GetCount()); }

// --- Window life ---

int CZELStatusBarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  if (m_toolTip.Create(this, TTS_ALWAYSTIP)) m_toolTip.Activate(TRUE);
  while (GetPaneCountValue() < m_nStoredPaneCount) AppendPane(kTypeZelStatus);
  m_registryKey.SetForm(m_hWndForm);
  m_bPaintBackground = 0;
  m_bPassFocusOn = 1;
  m_bBordersEnabled = 0;
  m_nBorderType = 0;
  auto& bars = StatusBars();
  if (bars.IsEmpty() && g_hKeyboardHook == nullptr)
    g_hKeyboardHook =
        ::SetWindowsHookExW(WH_KEYBOARD, &KeyboardHookProc, nullptr, ::GetCurrentThreadId());
  bars.AddTail(this);
  return 0;
}

void CZELStatusBarCtrl::OnDestroy() {
  auto& bars = StatusBars();
  if (POSITION pos = bars.Find(this)) bars.RemoveAt(pos);
  if (bars.IsEmpty() && g_hKeyboardHook != nullptr) {
    ::UnhookWindowsHookEx(g_hKeyboardHook);
    g_hKeyboardHook = nullptr;
  }
  // Buttons must not send texts to a window that is gone (its handle may
  // name another window later); a newer bar's entry stays.
  m_registryKey.Unregister();
  m_pBalloonPane = nullptr;
  m_pPressedPane = nullptr;
  DeleteAllPanes();
  CZELOleBase::OnDestroy();
}

// --- Mouse ---

LRESULT CZELStatusBarCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_MOUSEMOVE && message <= WM_MOUSEMOVE + 14 &&
      m_toolTip.GetSafeHwnd() != nullptr) {
    MSG msg = {GetSafeHwnd(), message, wParam, lParam};
    m_toolTip.RelayEvent(&msg);
  }
  if (message == WM_NCHITTEST && !m_rcGripper.IsRectEmpty()) {
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ScreenToClient(&pt);
    if (m_rcGripper.PtInRect(pt)) return HTBOTTOMRIGHT;
  }
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

CZELStatusBarPane* CZELStatusBarCtrl::HitTest(int x) const {
  CZELStatusBarPane* pHit = nullptr;
  for (int i = 0; i < GetPaneCountValue(); ++i) {
    CZELStatusBarPane* p = GetPane(i);
    if (p->m_bVisible && x >= p->m_nLeft && x < p->m_nLeft + p->m_nWidth) pHit = p;
  }
  return pHit;
}

void CZELStatusBarCtrl::FireClickAt(BOOL bDouble, CPoint point, LPCTSTR lpszButton, UINT nFlags) {
  CZELStatusBarPane* p = HitTest(point.x);
  if (p == nullptr) return;
  const CString strPoint = FormatPoint(point.x, point.y);
  const long nShift = (nFlags & MK_SHIFT) ? 1 : 0, nCtrl = (nFlags & MK_CONTROL) ? 1 : 0;
  if (bDouble)
    FireOnDblClick(p->m_nIndex + 1, strPoint, lpszButton, nShift, nCtrl);
  else
    FireOnClick(p->m_nIndex + 1, strPoint, lpszButton, nShift, nCtrl);
}

void CZELStatusBarCtrl::OnLButtonDown(UINT, CPoint point) {
  m_pPressedPane = HitTest(point.x);
  if (m_pPressedPane != nullptr) SetCapture();
}

void CZELStatusBarCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (::GetCapture() != GetSafeHwnd()) return;
  ::ReleaseCapture();
  if (m_pPressedPane != nullptr && HitTest(point.x) == m_pPressedPane)
    FireClickAt(FALSE, point, L"Left", nFlags);
  m_pPressedPane = nullptr;
}

void CZELStatusBarCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  FireClickAt(TRUE, point, L"Left", nFlags);
}
void CZELStatusBarCtrl::OnMButtonDown(UINT nFlags, CPoint point) {
  FireClickAt(FALSE, point, L"Middle", nFlags);
}
void CZELStatusBarCtrl::OnMButtonDblClk(UINT nFlags, CPoint point) {
  FireClickAt(TRUE, point, L"Middle", nFlags);
}
void CZELStatusBarCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  FireClickAt(FALSE, point, L"Right", nFlags);
}
void CZELStatusBarCtrl::OnRButtonDblClk(UINT nFlags, CPoint point) {
  FireClickAt(TRUE, point, L"Right", nFlags);
}

// --- Lock keys ---

void CZELStatusBarCtrl::RefreshLockPanes() {
  for (int i = 0; i < GetPaneCountValue(); ++i) {
    CZELStatusBarPane* p = GetPane(i);
    if (p->RefreshLockState()) InvalidatePane(p, FALSE);
  }
}

LRESULT CALLBACK CZELStatusBarCtrl::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && (wParam == VK_NUMLOCK || wParam == VK_CAPITAL || wParam == VK_SCROLL)) {
    zel::mfc::CallAtBoundary(0, [] {
      auto& bars = StatusBars();
      for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
        bars.GetNext(pos)->RefreshLockPanes();
      return 0;
    });
  }
  return ::CallNextHookEx(g_hKeyboardHook, nCode, wParam, lParam);
}

void CZELStatusBarCtrl::OnActivationNotice(BOOL) { RefreshLockPanes(); }

// --- Messages ---

LRESULT CZELStatusBarCtrl::OnStatusText(WPARAM wParam, LPARAM lParam) {
  m_strButtonStatus = wParam != 0 ? reinterpret_cast<LPCWSTR>(wParam) : L"";
  m_hWndStatusSender = reinterpret_cast<HWND>(lParam);
  InvalidateControl(nullptr, TRUE);
  return 0;
}

LRESULT CZELStatusBarCtrl::OnStatusTextClear(WPARAM wParam, LPARAM) {
  if (reinterpret_cast<HWND>(wParam) == m_hWndStatusSender) {
    m_strButtonStatus.Empty();
    m_hWndStatusSender = nullptr;
  }
  InvalidateControl(nullptr, TRUE);
  return 0;
}

BOOL CZELStatusBarCtrl::OnCopyData(CWnd*, COPYDATASTRUCT* pCopyDataStruct) {
  if (m_hWndForm != nullptr) ::SetForegroundWindow(m_hWndForm);
  CString strParams;
  if (pCopyDataStruct != nullptr && pCopyDataStruct->lpData != nullptr) {
    // Never past cbData: an odd size or no zero gives the whole characters.
    const size_t nMaxChars = pCopyDataStruct->cbData / sizeof(WCHAR);
    const auto* pszText = static_cast<const WCHAR*>(pCopyDataStruct->lpData);
    strParams = CString(pszText, static_cast<int>(wcsnlen(pszText, nMaxChars)));
  }
  FireOnDMAutoImport(strParams);
  return TRUE;
}

// --- Balloons ---

void CZELStatusBarCtrl::ShowBalloonTooltip(LPCTSTR strIndex, LPCTSTR lpszConfig) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  if (p == nullptr || !p->m_bVisible || GetSafeHwnd() == nullptr) return;
  const CPoint pt = p->GetCenter();
  ShowCallOut(lpszConfig, pt.x, pt.y);
  m_pBalloonPane = p;
}

void CZELStatusBarCtrl::HideBalloonTooltip() {
  if (m_pBalloonPane == nullptr) return;
  HideCallOut();
  m_pBalloonPane = nullptr;
}

void CZELStatusBarCtrl::GetCallOutAnchor(POINT& pt) {
  if (m_pBalloonPane == nullptr) {
    pt.x = pt.y = -1;
    return;
  }
  pt = m_pBalloonPane->GetCenter();
}

void CZELStatusBarCtrl::OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) {
  if (m_pBalloonPane == nullptr) return;
  FireOnBalloonClicked(m_pBalloonPane->m_nIndex + 1, zel::CallOutButtonName(bClosed, nMessage),
                       bShift & 0xFF, bCtrl & 0xFF);
}
