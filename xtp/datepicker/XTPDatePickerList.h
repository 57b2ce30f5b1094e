// The pop-up list of months that a press on a month title opens.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/OleDateTime.h"

class CXTPDatePickerControl;

class CXTPDatePickerList : public CWnd {
 public:
  CXTPDatePickerList(CXTPDatePickerControl* pControl, COleDateTime dtStartMonth);

  // The title rectangle in the date picker's client coordinates.
  BOOL Create(CRect rcHeader);
  CSize CalcSize();
  void ScrollUp(int nCount = 1);
  void ScrollDown(int nCount = 1);
  // One step of the scrolling while the pointer is held above or below.
  void AutoScroll();
  // Months from the opening month to the chosen one; 0 without a choice.
  int GetSelectedOffset() const;
  BOOL IsItemHot(int nIndex, CRect rcItem) const;

  const COleDateTime& GetMiddleMonth() const { return m_dtMiddleMonth; }
  const COleDateTime& GetSelMonth() const { return m_dtSelMonth; }
  int GetItemCount() const { return m_nItemsAbove + 1 + m_nItemsBelow; }
  // The month of the top item.
  COleDateTime GetTopMonth() const;

 protected:
  int ItemHeight(CDC* pDC);
  // AutoScroll with the pointer at a screen point.
  void AutoScrollAt(CPoint ptScreen);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

  CXTPDatePickerControl* m_pControl;
  COleDateTime m_dtStartMonth;
  COleDateTime m_dtMiddleMonth;
  COleDateTime m_dtSelMonth;
  int m_nItemsAbove = 3;
  int m_nItemsBelow = 3;
  CRect m_rcListControl;
};
