/*
 * Turns redraw requests into window invalidation and later paints the clip box through the panel's
 * OnDraw; a request sets the pending flag, and painting or RemoveAll clears it.
 */
#include "xtp/taskpanel/XTPTaskPanelAnimation.h"

#include "xtp/taskpanel/XTPTaskPanel.h"

void CXTPTaskPanelAnimation::RedrawRect(LPCRECT prc, BOOL) {
  if (m_pPanel == nullptr || !m_pPanel->GetSafeHwnd()) return;
  m_bRepaint = TRUE;
  ::InvalidateRect(m_pPanel->GetSafeHwnd(), prc, FALSE);
}

void CXTPTaskPanelAnimation::OnPaint(CDC* pDC) {
  CRect rcClip;
  pDC->GetClipBox(&rcClip);
  m_pPanel->OnDraw(pDC, rcClip);
  m_bRepaint = FALSE;
}

void CXTPTaskPanelAnimation::RemoveAll() {
  for (int i = 0; i < m_arrAnimation.GetSize(); ++i) delete m_arrAnimation[i];
  m_arrAnimation.RemoveAll();
  m_bRepaint = FALSE;
}
