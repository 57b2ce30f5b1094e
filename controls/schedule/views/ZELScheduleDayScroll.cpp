// The day view's scrolling: the two scroll bars (vertical positions count
// interval rows from midnight, horizontal ones pixels), the correction
// after a size change, bringing an appointment or an entity into view, the
// time-bar grab and the automatic scrolling while something is dragged.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleScrollStep.h"

using zel::schedule_scroll::NewScrollPos;
using zel::schedule_scroll::ScrollSteps;

namespace {

// The scroll limit: the last position that still fills a page.
int Limit(const SCROLLINFO& si) {
  return std::max(si.nMin, si.nMax - std::max(static_cast<int>(si.nPage), 1) + 1);
}

}  // namespace

// The vertical range starts at the range start's row; the steps stop
// there rather than at midnight, so the top never shows hours before the
// range.
int CZELScheduleDay::LowestVertPos() const {
  return m_nInterval > 0 ? m_nStartMinute / m_nInterval : 0;
}

int CZELScheduleDay::VertLimit() {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  if (!GetScrollInfo(SB_VERT, &si)) return LowestVertPos();
  return Limit(si);
}

void CZELScheduleDay::SetVertPos(int nPos) {
  m_nTopMinute = m_nInterval * nPos;
  SCROLLINFO si = {sizeof(si), SIF_POS};
  si.nPos = nPos;
  SetScrollInfo(SB_VERT, &si, TRUE);
  Invalidate(TRUE);
}

void CZELScheduleDay::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  GetScrollInfo(SB_VERT, &si);
  ScrollSteps steps;
  steps.nLowest = LowestVertPos();
  steps.nLimit = Limit(si);
  steps.nPage = m_nInterval > 0 ? 60 / m_nInterval : 1;
  steps.bThumbFromMessage = true;
  SetVertPos(NewScrollPos(nSBCode, nPos, si, steps));
  CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CZELScheduleDay::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  GetScrollInfo(SB_HORZ, &si);
  ScrollSteps steps;
  steps.nLimit = Limit(si);
  steps.nPage = nPos != 0 ? static_cast<int>(nPos) : m_nEntityMinSize;
  steps.bPageFromInside = false;
  si.nPos = NewScrollPos(nSBCode, nPos, si, steps);
  si.fMask = SIF_POS;
  SetScrollInfo(SB_HORZ, &si, TRUE);
  Invalidate(TRUE);
  CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CZELScheduleDay::OnSize(UINT nType, int cx, int cy) {
  CZELSchedule::OnSize(nType, cx, cy);
  if (m_nTopMinute > m_nStartMinute && m_nInterval > 0 && m_nIntervalSize > 0) {
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nRows = (rcClient.Height() - m_nHeaderHeight) / m_nIntervalSize;
    const int nLeft = (m_nEndMinute - m_nTopMinute) / m_nInterval;
    if (nLeft < nRows) {
      m_nTopMinute =
          std::max(m_nTopMinute - (nRows - nLeft) * m_nInterval, m_nInterval * LowestVertPos());
      SetScrollPos(SB_VERT, m_nTopMinute / m_nInterval, TRUE);
    }
  }
  Refresh();
}

void CZELScheduleDay::EnsureApptVisible(CZELScheduleAppt* pAppt) {
  if (!pAppt) return;
  SetDate(pAppt->m_dtStart.GetDate(), TRUE);
  EnsureEntityVisible(pAppt->GetEntity());
  if (!GetSafeHwnd() || !(GetStyle() & WS_VSCROLL) || m_nIntervalSize <= 0) return;
  CRect Wr, A;
  GetScrollableWorkspaceRect(&Wr);
  GetApptRect(&A, pAppt, nullptr, FALSE);
  const int S = m_nIntervalSize;
  int nPos = GetScrollPos(SB_VERT);
  // Whole rows, rounded up, so that the edge comes fully into view.
  if (A.bottom > Wr.bottom)
    nPos += (A.bottom - Wr.bottom + S - 1) / S;
  else if (A.top < Wr.top)
    nPos -= (Wr.top - A.top + S - 1) / S;
  else
    return;
  nPos = std::clamp(nPos, LowestVertPos(), std::max(LowestVertPos(), VertLimit()));
  m_nTopMinute = m_nInterval * nPos;
  SetScrollPos(SB_VERT, nPos, TRUE);
  Invalidate(TRUE);
}

void CZELScheduleDay::EnsureEntityVisible(CZELScheduleEntity* pEntity) {
  if (!pEntity || !GetSafeHwnd()) return;
  CRect Wr;
  GetScrollableWorkspaceRect(&Wr);
  CRect E(0, 0, 0, 0);
  if (pEntity->m_bChecked && HasEntity(pEntity))
    E.SetRect(pEntity->m_nPosition, Wr.top, pEntity->m_nPosition + pEntity->m_nSize, Wr.bottom);
  // The workspace already ends at the time bars: a further margin of a
  // bar's width would take a shown column for hidden and scroll the wrong
  // way.
  int nPos = GetScrollPos(SB_HORZ);
  if (E.right > Wr.right)
    nPos += E.right - Wr.right;
  else if (E.left < Wr.left)
    nPos += E.left - Wr.left;
  else
    return;
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  if (GetScrollInfo(SB_HORZ, &si)) nPos = std::clamp(nPos, 0, std::max(0, Limit(si)));
  SetScrollPos(SB_HORZ, nPos, TRUE);
  Invalidate(TRUE);
}

void CZELScheduleDay::GrabTimeBar(CPoint point) {
  SetCapture();
  m_nMouseMode = MouseTimeBarScroll;
  ::SetCursor(m_hcurHandClosed);
  m_nSavedTopMinute = m_nTopMinute;
  m_nTimeBarGrabY = point.y;
}

void CZELScheduleDay::MoveTimeBarGrab(CPoint point) {
  if (!(GetStyle() & WS_VSCROLL) || m_nIntervalSize <= 0 || m_nInterval <= 0) return;
  const int m = m_nSavedTopMinute - ((point.y - m_nTimeBarGrabY) / m_nIntervalSize) * m_nInterval;
  if (m_nStartMinute <= m && m <= VertLimit() * m_nInterval) m_nTopMinute = m;
  SetScrollPos(SB_VERT, m_nTopMinute / m_nInterval, TRUE);
  Invalidate(TRUE);
}

BOOL CZELScheduleDay::AutoScrollVert(BOOL bUp, BOOL bDown, int y) {
  if (!(GetStyle() & WS_VSCROLL)) return FALSE;
  CRect rcClient;
  GetClientRect(&rcClient);
  const int nPos = GetScrollPos(SB_VERT);
  int nNew = nPos;
  if (bUp && y - m_nHeaderHeight <= 32) {
    if (nPos > LowestVertPos()) nNew = nPos - 1;
  } else if (bDown && rcClient.bottom - y <= 32) {
    if (nPos < VertLimit()) nNew = nPos + 1;
  } else {
    return FALSE;
  }
  SetVertPos(nNew);
  return nNew != nPos;
}

BOOL CZELScheduleDay::AutoScrollHorz(int x) {
  if (!(GetStyle() & WS_HSCROLL)) return FALSE;
  CRect rcClient;
  GetClientRect(&rcClient);
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  GetScrollInfo(SB_HORZ, &si);
  const int nPos = si.nPos, L = Limit(si);
  int nNew = nPos;
  if (x - LeftBarWidth() <= 32) {
    if (nPos > 0) nNew = std::max(0, nPos - 10);
  } else if (rcClient.right - RightBarWidth() - x <= 32) {
    if (nPos < L) nNew = std::min(L, nPos + 10);
  } else {
    return FALSE;
  }
  si.fMask = SIF_POS;
  si.nPos = nNew;
  SetScrollInfo(SB_HORZ, &si, TRUE);
  Invalidate(TRUE);
  return nNew != nPos;
}
