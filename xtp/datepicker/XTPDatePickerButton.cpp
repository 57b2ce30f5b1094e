/*
 * Gives the date picker's buttons their captions and finds them by id or point. The array holds
 * plain pointers and frees nothing; the control's destructor deletes the buttons.
 */
#include "xtp/datepicker/XTPDatePickerButton.h"

#include "xtp/common/XTPCalendarUtils.h"

CString CXTPDatePickerButton::GetCaption() const {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  return CXTPCalendarUtils::LoadString(m_nID);
}

// Null counts as empty, and GetCaption then loads the string resource of m_nID again.
void CXTPDatePickerButton::SetCaption(LPCTSTR pcszCaption) {
  m_strCaption = pcszCaption ? pcszCaption : L"";
}

int CXTPDatePickerButtons::GetVisibleCount() const {
  int nCount = 0;
  for (INT_PTR i = 0; i < GetSize(); ++i)
    if (GetAt(i)->m_bVisible) ++nCount;
  return nCount;
}

CXTPDatePickerButton* CXTPDatePickerButtons::Find(UINT nID) const {
  for (INT_PTR i = 0; i < GetSize(); ++i)
    if (GetAt(i)->m_nID == nID) return GetAt(i);
  return nullptr;
}

CXTPDatePickerButton* CXTPDatePickerButtons::HitTest(CPoint point) const {
  for (INT_PTR i = 0; i < GetSize(); ++i) {
    CXTPDatePickerButton* pButton = GetAt(i);
    if (pButton->m_bVisible && pButton->m_rcButton.PtInRect(point)) return pButton;
  }
  return nullptr;
}
