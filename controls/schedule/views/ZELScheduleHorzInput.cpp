// The window messages both horizontal views handle alike: the cursor, the
// vertical scroll bar (pixels) and the keys that act on a drag.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleHorz.h"
#include "controls/schedule/views/ZELScheduleScrollStep.h"

using zel::schedule_scroll::NewScrollPos;
using zel::schedule_scroll::ScrollSteps;

// Messages without an entry here go on to the map of CZELSchedule.
BEGIN_MESSAGE_MAP(CZELScheduleHorz, CZELSchedule)
ON_WM_SETCURSOR()
ON_WM_VSCROLL()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEHOVER()
END_MESSAGE_MAP()

BOOL CZELScheduleHorz::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  HCURSOR hCursor = nullptr;
  if ((m_nHitPart == HitApptStartDiv || m_nHitPart == HitApptEndDiv) && m_pHitAppt &&
      !m_pHitAppt->m_bLocked)
    hCursor = m_hCurSizeWE;
  else if (m_nHitPart == HitTimeBar || m_nHitPart == HitSecondTimeBar)
    hCursor = m_hCurHand;
  else if (m_nHitPart == HitEntityDiv)
    hCursor = m_hCurSizeNS;
  else if (m_nDragState == DragTimeBar)
    hCursor = m_hCurGrab;
  // No part or drag asks for a cursor of its own, so the default handling chooses one.
  if (!hCursor) return CWnd::OnSetCursor(pWnd, nHitTest, message);
  ::SetCursor(hCursor);
  return TRUE;
}

void CZELScheduleHorz::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  GetScrollInfo(SB_VERT, &si);
  ScrollSteps steps;
  // The last position that still fills the page, by the same formula as in DrawScrollShadow.
  steps.nLimit = si.nMax - std::max(1, static_cast<int>(si.nPage)) + 1;
  steps.nLine = 16;
  // The bar sends a position with the thumb codes only. Page clicks arrive with 0 and so step by
  // m_nEntityMinSize.
  steps.nPage = nPos != 0 ? static_cast<int>(nPos) : m_nEntityMinSize;
  si.nPos = NewScrollPos(nSBCode, nPos, si, steps);
  si.fMask = SIF_ALL;
  SetScrollInfo(SB_VERT, &si, TRUE);
  // The rows keep their old m_nPosition until the repaint, where Draw places them for the new
  // scroll position.
  Invalidate(TRUE);
  CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CZELScheduleHorz::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // A move with a layered drag window is cancelled by the mouse moves.
  const BOOL bEscapeCancels = m_nDragState == DragNewAppt || m_nDragState == DragStartDivider ||
                              m_nDragState == DragEndDivider || !s_pfnHasLayeredWindows();
  // Without the capture no drag of this window is running, and Escape takes the ordinary path
  // below.
  if (bEscapeCancels && ::GetCapture() == GetSafeHwnd() && nChar == VK_ESCAPE) {
    CancelDrag(m_pDragAppt, m_nDragState);
    CZELSchedule::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  RepaintDragWindowOnCtrl(nChar);
  CZELSchedule::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CZELScheduleHorz::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  RepaintDragWindowOnCtrl(nChar);
  CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

// Called when a key goes down and when it comes up, so the drag window is redrawn at both changes
// of Ctrl during a move. Other keys and other drags leave it alone.
void CZELScheduleHorz::RepaintDragWindowOnCtrl(UINT nChar) {
  if (nChar != VK_CONTROL || m_nDragState != DragApptMove || !m_pApptWnd ||
      !m_pApptWnd->GetSafeHwnd() || ::GetCapture() != GetSafeHwnd())
    return;
  m_pApptWnd->InvalidateRect(nullptr, TRUE);
  // Paints at once instead of waiting until the message queue is empty.
  m_pApptWnd->UpdateWindow();
}
