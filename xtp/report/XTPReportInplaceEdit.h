// The edit laid over a report cell while it is edited.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportInplaceControl.h"

class CXTPReportInplaceEdit : public CEdit, public CXTPReportInplaceControl {
  DECLARE_DYNAMIC(CXTPReportInplaceEdit)
 public:
  CXTPReportInplaceEdit() = default;
  ~CXTPReportInplaceEdit() override;

  // Opens over the cell pArgs names, with the text to edit.
  void Create(XTP_REPORTRECORDITEM_ARGS* pArgs);
  // Sets the text without the change check reacting.
  void SetText(LPCTSTR lpszText);
  void SetFont(CFont* pFont);
  // The window exists and is visible.
  BOOL IsOpen() const;
  // Hides the window and lets the cell go.
  void HideWindow();

  // Hands the text to the item and closes, as when the focus leaves.
  void Commit();

  CXTPReportRecordItemConstraint* GetSelectedConstraint() const { return m_pSelectedConstraint; }
  // The value chosen in the cell's list, for the commit.
  void SetSelectedConstraint(CXTPReportRecordItemConstraint* p) { m_pSelectedConstraint = p; }
  CString m_strText_prev;
  CString m_strStartText;

 protected:
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  afx_msg void OnEnKillfocus();
  afx_msg void OnEnChange();
  DECLARE_MESSAGE_MAP()

 private:
  CFont m_fntEdit;
  CXTPReportRecordItemConstraint* m_pSelectedConstraint = nullptr;
  COLORREF m_clrText = 0;
  BOOL m_bSetWindowText = FALSE;
};
