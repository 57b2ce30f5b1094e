// The control's mouse and key messages, as far as the header takes them:
// presses, releases, moves and double clicks go to the header, and a drag
// of the header ends when the capture goes or Escape is pressed. What the
// rows do with the mouse comes with their own input.
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"

void CXTPReportControl::OnLButtonDown(UINT nFlags, CPoint point) {
  CWnd::OnLButtonDown(nFlags, point);
  m_nLastButtonMessage = WM_LBUTTONDOWN;
  if (::GetFocus() != GetSafeHwnd()) SetFocus();
  if (m_pReportHeader) m_pReportHeader->OnLButtonDown(point);
}

void CXTPReportControl::OnLButtonUp(UINT nFlags, CPoint point) {
  CWnd::OnLButtonUp(nFlags, point);
  // A release without a press here is left alone unless the header tracks.
  if (m_nLastButtonMessage != WM_LBUTTONDOWN && m_nLastButtonMessage != WM_LBUTTONDBLCLK &&
      m_mouseMode == 0)
    return;
  m_nLastButtonMessage = WM_LBUTTONUP;
  if (m_pReportHeader) m_pReportHeader->OnLButtonUp(nFlags, point);
}

void CXTPReportControl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CWnd::OnLButtonDblClk(nFlags, point);
  m_nLastButtonMessage = WM_LBUTTONDBLCLK;
  if (m_pReportHeader) m_pReportHeader->OnLButtonDblClk(point);
}

void CXTPReportControl::OnMouseMove(UINT nFlags, CPoint point) {
  CWnd::OnMouseMove(nFlags, point);
  if (m_pReportHeader) m_pReportHeader->OnMouseMove(nFlags, point);
}

// A move to nowhere: the hot states go.
void CXTPReportControl::OnMouseLeave() { OnMouseMove(0, CPoint(-1, -1)); }

void CXTPReportControl::OnContextMenu(CWnd*, CPoint point) {
  if (m_mouseMode != 0 || m_pReportHeader == nullptr) return;
  if (point.x == -1 && point.y == -1) return;  // from the keyboard: the rows' own
  ScreenToClient(&point);
  if (m_rcHeaderArea.PtInRect(point) || m_rcGroupByArea.PtInRect(point))
    m_pReportHeader->OnContextMenu(point);
}

void CXTPReportControl::OnCaptureChanged(CWnd* pWnd) {
  if (m_mouseMode != 0 && m_pReportHeader) m_pReportHeader->CancelMouseMode();
  CWnd::OnCaptureChanged(pWnd);
}

void CXTPReportControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  if (nChar == VK_ESCAPE && m_mouseMode != 0 && m_pReportHeader) m_pReportHeader->CancelMouseMode();
}

BOOL CXTPReportControl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // The header's cursor stays while it tracks the mouse, rather than the
  // class's arrow at every move.
  if (nHitTest == HTCLIENT && m_mouseMode != 0 && m_pReportHeader) {
    ::SetCursor(m_pReportHeader->GetMouseModeCursor());
    return TRUE;
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
