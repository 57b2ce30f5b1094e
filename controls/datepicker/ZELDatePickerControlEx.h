// The DatePicker control's child window: the date picker with the mouse
// reported to the control as clicks and the keys the host needs passed on.
#pragma once

#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/ZELDatePickerItemMonth.h"

class CZELDatePickerCtrl;

class CXTPDatePickerControlEx : public CXTPDatePickerControl {
 public:
  CXTPDatePickerControlEx() = default;
  ~CXTPDatePickerControlEx() override;

  void CreateMonths() override;

  CZELDatePickerCtrl* m_pOwnerCtrl = nullptr;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  void Click(CPoint point, LPCWSTR lpszButton, BOOL bDouble);
};
