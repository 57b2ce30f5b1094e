// The application's printer: the system's default on first use, then what
// the print and page setup dialogs select.
#include "mfc/win/App.h"

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg) {
  if (pPrintDlg == nullptr) return FALSE;
  if (m_hDevNames == nullptr) {
    PRINTDLGW pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_RETURNDEFAULT;
    // No printer: the system answers FALSE (PDERR_NODEFAULTPRN).
    if (::PrintDlgW(&pd)) {
      SelectPrinter(pd.hDevNames, pd.hDevMode, TRUE);
    } else {
      if (pd.hDevNames) ::GlobalFree(pd.hDevNames);
      if (pd.hDevMode) ::GlobalFree(pd.hDevMode);
    }
  }
  pPrintDlg->hDevNames = m_hDevNames;
  pPrintDlg->hDevMode = m_hDevMode;
  return m_hDevNames != nullptr;
}

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld) {
  if (bFreeOld) {
    // A dialog may hand back the very handles it was given.
    if (m_hDevNames && m_hDevNames != hDevNames && m_hDevNames != hDevMode)
      ::GlobalFree(m_hDevNames);
    if (m_hDevMode && m_hDevMode != hDevMode && m_hDevMode != hDevNames) ::GlobalFree(m_hDevMode);
  }
  m_hDevNames = hDevNames;
  m_hDevMode = hDevMode;
}
