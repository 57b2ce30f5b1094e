// CFontDialog: the system's font dialog with a LOGFONT in and out.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "mfc/win/Dialog.h"

class CFontDialog : public CDialog {
  DECLARE_DYNAMIC(CFontDialog)
 public:
  // lplfInitial (copied) is shown when dwFlags has CF_INITTOLOGFONTSTRUCT.
  // Without pParentWnd the owner is the main window, else the active one.
  explicit CFontDialog(LPLOGFONT lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
  ~CFontDialog() override;

  // IDOK with m_lf the chosen font, IDCANCEL (m_lf unchanged) when cancelled
  // or the system failed (CommDlgExtendedError tells which).
  INT_PTR DoModal() override;
  // While the dialog is open the font it shows now, else the chosen one.
  void GetCurrentFont(LPLOGFONT lplf);

  CHOOSEFONT m_cf;  // set before DoModal to change more than the flags
  LOGFONT m_lf;

 private:
  static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
