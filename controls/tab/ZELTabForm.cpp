#include "controls/tab/ZELTabForm.h"

#include "controls/tab/ZELTabCtrl.h"

HWND g_hWndActiveTab = nullptr;
CMap<HWND, HWND, CZELTabCtrl*, CZELTabCtrl*> g_mapFormTopTab;

BOOL CZELTabCtrl::IsTopMost() const {
  return GetSafeHwnd() != nullptr && g_hWndActiveTab == GetSafeHwnd();
}

void CZELTabCtrl::SetTopMost(long nValue) {
  HWND hWnd = GetSafeHwnd();
  if (nValue != 0) {
    // Before the window there is no form to register under.
    if (hWnd != nullptr && g_hWndActiveTab != hWnd) {
      g_hWndActiveTab = hWnd;
      if (m_hWndForm != nullptr) g_mapFormTopTab.SetAt(m_hWndForm, this);
    }
  } else if (hWnd != nullptr && g_hWndActiveTab == hWnd) {
    g_hWndActiveTab = nullptr;
    if (m_hWndForm != nullptr) g_mapFormTopTab.RemoveKey(m_hWndForm);
  }
  SetModifiedFlag(TRUE);
}

void CZELTabCtrl::LeaveForm() {
  CZELTabCtrl* pTop = nullptr;
  if (m_hWndForm != nullptr && g_mapFormTopTab.Lookup(m_hWndForm, pTop) && pTop == this)
    g_mapFormTopTab.RemoveKey(m_hWndForm);
  if (GetSafeHwnd() != nullptr && g_hWndActiveTab == GetSafeHwnd()) g_hWndActiveTab = nullptr;
}

void CZELTabCtrl::JoinForm() {
  CZELTabCtrl* pTop = nullptr;
  if (m_hWndForm == nullptr || g_mapFormTopTab.Lookup(m_hWndForm, pTop)) return;
  g_mapFormTopTab.SetAt(m_hWndForm, this);
  g_hWndActiveTab = GetSafeHwnd();
}
