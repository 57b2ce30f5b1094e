// The Popup control's popup window: shown by the control, with a hand cursor
// of its own and, in the Custom look, a window shaped with a pointer.
#pragma once

#include "xtp/taskpanel/XTPPopupControl.h"

class CXTPPopupControlEx : public CXTPPopupControl {
 public:
  CXTPPopupControlEx() = default;
  ~CXTPPopupControlEx() override = default;

  // Creates the window and starts expanding it; FALSE when it cannot be
  // created or is open already (an open popup is not restarted).
  BOOL Show(CWnd* pParentWnd);
  BOOL Create(CWnd* pParentWnd) override;

 protected:
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

  HCURSOR m_hHandCursor = nullptr;
};
