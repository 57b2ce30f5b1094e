// The report tip: a borderless popup over a cell whose text does not fit,
// showing the whole text drawn like the control's tooltips. The rows
// decide when and with what; the tip sizes itself, stays inside the work
// area of the monitor under the cursor, and paints.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPReportControl;

class CXTPReportTip : public CWnd {
 public:
  CXTPReportTip() = default;
  ~CXTPReportTip() override;

  // TRUE at once when the window exists.
  BOOL Create(CWnd* pParentWnd);
  // bActive: sized (AdjustRect), moved, shown topmost without activation;
  // else hidden.
  void Activate(BOOL bActive, BOOL bMultiLine);
  BOOL IsMultiLineText() const { return !m_strTooltipText.IsEmpty() && m_strTooltipText.Find(L'\n') >= 0; }
  void SetTooltipText(LPCTSTR pszText) { m_strTooltipText = pszText ? pszText : L""; }
  CString GetTooltipText() const { return m_strTooltipText; }
  void SetHoverRect(CRect rc);
  void SetTipRect(CRect rc);
  CRect GetHoverRect() const { return m_rcHover; }
  // A single-line tip ends 6 pixels past its text; then it is kept in the
  // work area.
  void AdjustRect(CRect& rc);
  // The work area of the monitor holding the cursor, else the system's.
  virtual CRect GetWorkArea();
  // Hides the tip and forgets its item (SetWindowPos flags 0x297).
  void Hide();

  CRect m_rcHover;
  CRect m_rcTip;
  CWnd* m_pParentWnd = nullptr;
  CString m_strTooltipText;
  int m_nRowIndex = 0;
  int m_nItemIndex = -1;
  CFont m_fntToolTip;
  BOOL m_bMultiLine = FALSE;
  CXTPReportControl* m_pReportControl = nullptr;

 protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL IsParentRightToLeft() const;
};
