// CDialog: modal and modeless dialogs from templates of the resource module.
//
// The dialog window is created by the system's dialog manager with the
// creation hook set, so the object is attached (and the window subclassed by
// the framework's window procedure) before WM_SETFONT and WM_INITDIALOG.
// A modal dialog disables its owner's top-level window and runs the
// framework's modal loop (CWnd::RunModalLoop) until EndDialog.
#pragma once

#include <windows.h>

#include "mfc/win/Wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // The EndDialog code; -1 when the template is missing or the dialog could
  // not be created.
  virtual INT_PTR DoModal();
  // Ends a modal dialog with nResult (also from OnInitDialog, which then
  // skips the loop); hides a modeless one.
  void EndDialog(int nResult);

  // Runs DoModal from a template in memory (which the caller keeps alive)
  // instead of a resource; TRUE for a template given.
  BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);

  // Modeless. The owner is pParentWnd, else the main window.
  virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  // WM_INITDIALOG. TRUE: the dialog manager puts the focus on the first
  // control; FALSE: the handler set it. The default moves the members into
  // the controls (UpdateData(FALSE)) and answers TRUE; when that fails the
  // dialog ends with -1.
  virtual BOOL OnInitDialog();
  // IDOK: UpdateData(TRUE), then EndDialog(IDOK); a failed check keeps the
  // dialog open. IDCANCEL: EndDialog(IDCANCEL).
  virtual void OnOK();
  virtual void OnCancel();

  // Keyboard and mouse messages of the dialog's windows go to the dialog
  // manager (tab, arrows, Enter, Escape, mnemonics).
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Focus to a control (WM_NEXTDLGCTL, which also moves the default button).
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void SetDefID(UINT nID);
  DWORD GetDefID() const;  // DC_HASDEFID in the high word when there is one
  void MapDialogRect(LPRECT lpRect) const;

  LPCTSTR m_lpszTemplateName;  // a MAKEINTRESOURCE id or a name
  LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;  // set by InitModalIndirect
  UINT m_nIDHelp;
  CWnd* m_pParentWnd;

 protected:
  // Creates the window from the template in the module that holds it.
  BOOL CreateFromTemplate(LPCTSTR lpszTemplateName, HWND hWndOwner);
  BOOL CreateFromTemplate(LPCDLGTEMPLATE lpTemplate, HINSTANCE hInst, HWND hWndOwner);

 private:
  DECLARE_MESSAGE_MAP()
};

namespace zel::mfc {
// The dialog procedure of the framework's dialogs: WM_INITDIALOG calls the
// attached CDialog's OnInitDialog; everything else is the dialog manager's.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace zel::mfc
