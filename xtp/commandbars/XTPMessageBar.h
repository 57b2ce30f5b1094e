// The message bar as its painters read it: its client rectangle, its
// command bars and its buttons in order. It has no window of its own here.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBars;

class CXTPMessageBar {
 public:
  struct CMessageBarButton {
    UINT nID = 0;
    CRect rcButton = CRect(0, 0, 0, 0);
    BOOL bPressed = FALSE;
    BOOL bHot = FALSE;
  };

  CXTPMessageBar() = default;
  ~CXTPMessageBar();
  CXTPMessageBar(const CXTPMessageBar&) = delete;
  CXTPMessageBar& operator=(const CXTPMessageBar&) = delete;

  // Appends a button; the bar owns it.
  CMessageBarButton* AddButton(UINT nID, CRect rcButton);
  void RemoveButtons();
  int GetButtonCount() const { return static_cast<int>(m_arrButtons.GetSize()); }
  CMessageBarButton* GetButton(int nIndex) const { return m_arrButtons[nIndex]; }

  CXTPCommandBars* m_pCommandBars = nullptr;  // not owned
  CRect m_rcClient = CRect(0, 0, 0, 0);
  CArray<CMessageBarButton*, CMessageBarButton*> m_arrButtons;  // owned
};
