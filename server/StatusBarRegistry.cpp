#include "server/StatusBarRegistry.h"

namespace {

CMap<HWND, HWND, HWND, HWND>& StatusBars() {
  static CMap<HWND, HWND, HWND, HWND> map;
  return map;
}

}  // namespace

// Only the handle that registered a bar removes it, and only while the entry
// names that bar: were any Button's end, or an older StatusBar's, to remove
// its form's entry, the form's current StatusBar would show no Button's text
// again until it registered anew.
CStatusBarFileMap::~CStatusBarFileMap() {
  if (m_hWndRegistered != nullptr) Remove(m_hWndForm, m_hWndRegistered);
}

void CStatusBarFileMap::Register(HWND hWndForm, HWND hWndStatusBar) {
  if (m_hWndRegistered != nullptr && m_hWndForm != hWndForm) Remove(m_hWndForm, m_hWndRegistered);
  m_hWndForm = hWndForm;
  m_hWndRegistered = hWndStatusBar;
  if (hWndStatusBar != nullptr) StatusBars().SetAt(hWndForm, hWndStatusBar);
}

void CStatusBarFileMap::Unregister() {
  if (m_hWndRegistered != nullptr) Remove(m_hWndForm, m_hWndRegistered);
  m_hWndRegistered = nullptr;
}

HWND CStatusBarFileMap::Lookup(HWND hWndForm) {
  HWND hBar = nullptr;
  return StatusBars().Lookup(hWndForm, hBar) ? hBar : nullptr;
}

void CStatusBarFileMap::Remove(HWND hWndForm, HWND hWndStatusBar) {
  auto& map = StatusBars();
  HWND hBar = nullptr;
  if (!map.Lookup(hWndForm, hBar) || hBar != hWndStatusBar) return;
  map.RemoveKey(hWndForm);  // the last key's removal frees the hash table
}

int CStatusBarFileMap::GetCount() { return static_cast<int>(StatusBars().GetCount()); }
