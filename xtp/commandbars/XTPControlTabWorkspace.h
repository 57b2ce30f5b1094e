// The MDI tabs shown inside a toolbar: a control that is also a group of the
// tabbed MDI client. Without a tab client it is a plain button.
#pragma once

#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPTabClientWnd.h"

class CXTPControlTabWorkspace : public CXTPControlButton, public CXTPTabClientWnd::CWorkspace {
  DECLARE_SERIAL(CXTPControlTabWorkspace)

 public:
  CXTPControlTabWorkspace();

  void SetRect(CRect rcControl) override;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  void OnMouseMove(CPoint point) override;
  void OnRemoved() override;
  // The tab under the point as a tool of the parent bar: its index, 0 for
  // none, -1 without a tab client.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

  int GetPosition() const override;
  void RedrawControl(LPCRECT lpRect, BOOL bAnimate) override;
  CWnd* GetHostWindow() const override;
  void RequestLayout() override;

  BOOL m_bForceRecalc = FALSE;  // lay the strip out even if the rectangle stays
};
