// The push buttons below the date picker's months (Today and None).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPDatePickerButton {
 public:
  CXTPDatePickerButton() = default;
  virtual ~CXTPDatePickerButton() = default;
  // The caption, else the string resource of the button's id.
  virtual CString GetCaption() const;
  virtual void SetCaption(LPCTSTR pcszCaption);

  UINT m_nID = 0;
  CRect m_rcButton;
  BOOL m_bVisible = TRUE;
  BOOL m_bPressed = FALSE;
  BOOL m_bHighlight = FALSE;
  CString m_strCaption;
};

class CXTPDatePickerButtons : public CArray<CXTPDatePickerButton*, CXTPDatePickerButton*> {
 public:
  int GetVisibleCount() const;
  CXTPDatePickerButton* Find(UINT nID) const;
  // The first visible button holding the point.
  CXTPDatePickerButton* HitTest(CPoint point) const;
};
