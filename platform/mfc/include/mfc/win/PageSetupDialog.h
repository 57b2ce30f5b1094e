// CPageSetupDialog: the system's page setup dialog (paper, orientation,
// margins, printer), optionally from a template of the caller's, with the
// object attached and the window subclassed while it is open so that
// OnInitDialog, OnOK and a derived message map work on it.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "mfc/win/Dialog.h"

class CPageSetupDialog : public CDialog {
  DECLARE_DYNAMIC(CPageSetupDialog)
 public:
  explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INWININIINTLMEASURE,
                            CWnd* pParentWnd = nullptr);
  ~CPageSetupDialog() override;

  // IDOK when the user accepted, IDCANCEL when cancelled or the system
  // failed (CommDlgExtendedError tells which; PDERR_NODEFAULTPRN without a
  // printer). The device handles in m_psd are the caller's to free.
  INT_PTR DoModal() override;

  // Runs on the system dialog after its own initialisation.
  BOOL OnInitDialog() override;
  // Lets the system dialog check and accept its fields and close.
  void OnOK() override;
  void OnCancel() override;

  CString GetDeviceName() const;
  void GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const;
  CSize GetPaperSize() const { return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y); }

  PAGESETUPDLGW m_psd;

 private:
  static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
