/*
 * Turns the picker window's mouse messages into click reports for the owning control and hands it
 * Tab, Return and Escape. Each mouse handler lets the default or base handling run and calls
 * Click, which adds the month under the point, or null outside the months. Without an owner no
 * click is reported and the keys stay with the base picker.
 */
#include "controls/datepicker/ZELDatePickerControlEx.h"

#include "controls/datepicker/ZELDatePickerCtrl.h"

BEGIN_MESSAGE_MAP(CXTPDatePickerControlEx, CXTPDatePickerControl)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_MBUTTONDOWN()
  ON_WM_MBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_RBUTTONDBLCLK()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CXTPDatePickerControlEx::~CXTPDatePickerControlEx() = default;

void CXTPDatePickerControlEx::CreateMonths() {
  CreateMonthsOf([](CXTPDatePickerControl* pControl, COleDateTime dtMonth, int nRow,
                    int nColumn) -> CXTPDatePickerItemMonth* {
    return new CZELDatePickerItemMonth(pControl, dtMonth, nRow, nColumn);
  });
}

void CXTPDatePickerControlEx::Click(CPoint point, LPCWSTR lpszButton, BOOL bDouble) {
  if (m_pOwnerCtrl) m_pOwnerCtrl->FireClick(HitTestMonth(point), lpszButton, bDouble, point);
}

void CXTPDatePickerControlEx::OnLButtonDown(UINT nFlags, CPoint point) {
  CXTPDatePickerControl::OnLButtonDown(nFlags, point);
  Click(point, L"Left", FALSE);
}

void CXTPDatePickerControlEx::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // Windows sends this message in place of the second button-down, so the press is repeated here
  // for the month and the buttons. Without it, the second of two quick clicks would be lost to
  // them.
  if (CXTPDatePickerItemMonth* pMonth = HitTestMonth(point)) pMonth->OnLButtonDown(nFlags, point);
  m_pButtonCaptured = m_arrButtons.HitTest(point);
  UpdateButtonsState(point);
  Default();
  Click(point, L"Left", TRUE);
}

void CXTPDatePickerControlEx::OnMButtonDown(UINT, CPoint point) {
  Default();
  Click(point, L"Middle", FALSE);
}

void CXTPDatePickerControlEx::OnMButtonDblClk(UINT, CPoint point) {
  Click(point, L"Middle", TRUE);
  Default();
}

void CXTPDatePickerControlEx::OnRButtonDown(UINT, CPoint point) {
  Default();
  Click(point, L"Right", FALSE);
}

void CXTPDatePickerControlEx::OnRButtonDblClk(UINT, CPoint point) {
  Default();
  Click(point, L"Right", TRUE);
}

void CXTPDatePickerControlEx::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_pOwnerCtrl && (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE)) {
    // The key stops here: the base picker does not handle it as well.
    m_pOwnerCtrl->ForwardKey(nChar, TRUE);
    return;
  }
  CXTPDatePickerControl::OnKeyDown(nChar, nRepCnt, nFlags);
}
