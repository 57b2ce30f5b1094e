// Every redraw request of a task panel, its groups and items passes here.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPTaskPanel;

class CXTPTaskPanelAnimation {
 public:
  // Pending repaint records; the panel paints in one pass, so none are kept.
  struct CAnimateInfo {
    CRect rc;
  };

  explicit CXTPTaskPanelAnimation(CXTPTaskPanel* pPanel) : m_pPanel(pPanel) {}
  ~CXTPTaskPanelAnimation() { RemoveAll(); }
  CXTPTaskPanelAnimation(const CXTPTaskPanelAnimation&) = delete;
  CXTPTaskPanelAnimation& operator=(const CXTPTaskPanelAnimation&) = delete;

  // Marks the panel and invalidates the rectangle (null: the client) unerased.
  void RedrawRect(LPCRECT prc, BOOL bAnimate);
  void OnPaint(CDC* pDC);
  void RemoveAll();
  BOOL IsRepaintPending() const { return m_bRepaint; }

 protected:
  CXTPTaskPanel* m_pPanel;
  BOOL m_bRepaint = FALSE;
  CArray<CAnimateInfo*, CAnimateInfo*> m_arrAnimation;
};
