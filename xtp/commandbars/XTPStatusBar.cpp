/*
 * Keeps the panes of a status bar and stores which of them, and whether the bar itself, are shown
 * in the application profile. SaveState writes text that LoadState hands to ApplyPaneVisibility,
 * which looks each pane up by id, so the panes have to be added before the state is loaded. A
 * change of a pane's hide flag leads to RecalcLayout, which here just repaints.
 */
#include "xtp/commandbars/XTPStatusBar.h"

#include <cwchar>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/common/XTPImageManager.h"

CXTPStatusBar::~CXTPStatusBar() {
  for (int i = 0; i < GetPaneCount(); ++i) delete m_arrPanes[i];
  m_arrPanes.RemoveAll();
}

// Ids are not checked for duplicates; of two equal ones FindPane, and with it LoadState, reaches
// only the first.
CXTPStatusBarPane* CXTPStatusBar::AddPane(UINT nID) {
  auto* pPane = new CXTPStatusBarPane;
  pPane->m_nID = nID;
  pPane->m_pStatusBar = this;
  m_arrPanes.Add(pPane);
  return pPane;
}

CXTPStatusBarPane* CXTPStatusBar::GetPane(int nIndex) const {
  return nIndex >= 0 && nIndex < GetPaneCount() ? m_arrPanes[nIndex] : nullptr;
}

CXTPStatusBarPane* CXTPStatusBar::FindPane(UINT nID) const {
  for (int i = 0; i < GetPaneCount(); ++i)
    if (m_arrPanes[i]->m_nID == nID) return m_arrPanes[i];
  return nullptr;
}

CString CXTPStatusBar::GetPaneText(const CXTPStatusBarPane* pPane) const {
  if (!pPane) return CString();
  CString strText = pPane->m_strText;
  // Works on a copy, so the pane keeps its text as it was set.
  if (m_bUpperCase) strText.MakeUpper();
  return strText;
}

CXTPImageManager* CXTPStatusBar::GetImageManager() const {
  if (m_pCommandBars) return m_pCommandBars->GetImageManager();
  return XTPImageManager();
}

void CXTPStatusBar::RecalcLayout() {
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CXTPStatusBar::SaveState(LPCTSTR lpszProfileName) {
  CWinApp* pApp = AfxGetApp();
  if (!pApp || !lpszProfileName) return;
  // Only a hidden bar leaves an entry. Writing a null string removes it, and LoadState reads a
  // missing entry as 1, visible. A bar without a window counts as visible.
  if (GetSafeHwnd() && !IsWindowVisible())
    pApp->WriteProfileInt(lpszProfileName, L"StatusBar", 0);
  else
    pApp->WriteProfileString(lpszProfileName, L"StatusBar", nullptr);
  if (!m_bCustomizable) return;
  CString strPanes;
  for (int i = 0; i < GetPaneCount(); ++i) {
    CString strEntry;
    // Pane 101 shown and pane 102 hidden give "101=1;102=0".
    strEntry.Format(L"%i=%i", static_cast<int>(m_arrPanes[i]->m_nID),
                    m_arrPanes[i]->IsVisible() ? 1 : 0);
    if (!strPanes.IsEmpty()) strPanes += L";";
    strPanes += strEntry;
  }
  pApp->WriteProfileString(lpszProfileName, L"StatusBarPanes",
                           strPanes.IsEmpty() ? nullptr : static_cast<LPCTSTR>(strPanes));
}

void CXTPStatusBar::LoadState(LPCTSTR lpszProfileName) {
  CWinApp* pApp = AfxGetApp();
  if (!pApp || !lpszProfileName) return;
  // Loading can hide the bar but does not show one that is already hidden.
  if (pApp->GetProfileInt(lpszProfileName, L"StatusBar", 1) == 0 && GetSafeHwnd())
    ShowWindow(SW_HIDE);
  if (!m_bCustomizable) return;
  if (ApplyPaneVisibility(pApp->GetProfileString(lpszProfileName, L"StatusBarPanes", L"")))
    RecalcLayout();
}

BOOL CXTPStatusBar::ApplyPaneVisibility(LPCTSTR lpszPanes) {
  BOOL bChanged = FALSE;
  // Entries "id=visible" separated by ";"; anything else is skipped.
  for (LPCWSTR p = lpszPanes ? lpszPanes : L""; *p;) {
    LPCWSTR pEnd = std::wcschr(p, L';');
    const int nLength = pEnd ? static_cast<int>(pEnd - p) : static_cast<int>(std::wcslen(p));
    const CString strEntry(p, nLength);
    // Moves on before the entry is parsed; the skips below would otherwise loop on the same entry
    // for ever.
    p += pEnd ? nLength + 1 : nLength;
    LPWSTR pNext = nullptr;
    LPCWSTR pEntry = strEntry;
    // Base 0 also takes hexadecimal and octal, so "0x65=0" names pane 101.
    const long nID = std::wcstol(pEntry, &pNext, 0);
    if (pNext == pEntry || *pNext != L'=') continue;
    pEntry = pNext + 1;
    const long nVisible = std::wcstol(pEntry, &pNext, 0);
    // Anything after the number spoils the entry: "101=1x" is skipped.
    if (pNext == pEntry || *pNext != 0) continue;
    CXTPStatusBarPane* pPane = FindPane(static_cast<UINT>(nID));
    if (!pPane) continue;
    // Changes this one bit and keeps the other hide flags.
    const DWORD dwFlags = nVisible ? pPane->m_dwHideFlags & ~xtpHideStatusPane
                                   : pPane->m_dwHideFlags | xtpHideStatusPane;
    if (dwFlags == pPane->m_dwHideFlags) continue;
    pPane->m_dwHideFlags = dwFlags;
    bChanged = TRUE;
  }
  return bChanged;
}
