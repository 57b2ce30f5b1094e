// Dialog data exchange: members to controls (UpdateData(FALSE), the dialog's
// initialisation) and back with validation (UpdateData(TRUE), OK). A
// failing check shows the framework's standard message, puts the focus back
// on the control it came from (an edit's text selected) and ends the
// exchange with a CUserException, which UpdateData answers as FALSE.
//
//   void CMyDlg::DoDataExchange(CDataExchange* pDX) {
//     DDX_Text(pDX, IDC_SIZE, m_nSize);
//     DDV_MinMaxUInt(pDX, m_nSize, 0, 1024);  // right after its DDX_
//   }
#pragma once

#include <windows.h>

#include "mfc/core/String.h"
#include "mfc/win/Wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

  BOOL m_bSaveAndValidate;  // TRUE: controls to members, validated
  CWnd* m_pDlgWnd;
  UINT m_idLastControl;     // the control the last DDX_ prepared
  BOOL m_bEditLastControl;  // it is an edit: a failure selects its text

  // The control nIDC of the dialog; a missing one is a programming error
  // (CNotSupportedException).
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  // Focus back on the last prepared control, then CUserException.
  [[noreturn]] void Fail();

  CDataExchange(const CDataExchange&) = delete;
  CDataExchange& operator=(const CDataExchange&) = delete;
};

// An edit's text. Numbers take optional blanks around an optional sign and
// decimal digits; anything else, or a number out of the type's range, shows
// "Please enter an integer." and fails.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
// A check box's BST_* state; a member outside 0..2 shows as unchecked.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Only when saving: outside minVal..maxVal shows "Please enter an integer
// between <min> and <max>." and fails on the last prepared control.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
