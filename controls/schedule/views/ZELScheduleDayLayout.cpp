// The day view's geometry: column widths and scroll ranges, the mapping of
// minutes to pixel rows, the rectangles of columns, appointments and time
// blocks, hit tests, invalidation and the time axis.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleHitItems.h"

using zel::schedule_day::MinuteOfDay;

namespace {

CZELDataTime TimeOfMinute(int nMinute) { return CZELDataTime(nMinute / 60, nMinute % 60); }

// Must count from midnight over the whole day, because MapTimeToClient subtracts m_nTopMinute from
// it.
int WholeMinutes(const CZELDataTime& time) { return (time - CZELDataTime(0, 0)).GetMinutes(); }

}  // namespace

// Converts a length in minutes to pixel rows, not a position: with 30-minute intervals 20 rows
// high, 45 minutes give 30 rows. A negative length, such as a start above the top visible minute,
// gives negative rows. The fraction is cut toward zero, and an interval of zero or less yields 0
// instead of a division by zero.
int CZELScheduleDay::SpanRows(int nMinutes) const {
  if (m_nInterval <= 0) return 0;
  return static_cast<int>(static_cast<float>(nMinutes) / static_cast<float>(m_nInterval) *
                          static_cast<float>(m_nIntervalSize));
}

// Each bound is held at its own side only: a start before the range becomes m_nStartMinute, an end
// after it m_nEndMinute. The date is dropped otherwise, so the span passed in has to overlap the
// day shown.
void CZELScheduleDay::ClampMinutes(const CZELDataDateTime& start, const CZELDataDateTime& end,
                                   int* pStart, int* pEnd) const {
  *pStart = start >= m_dtRangeStart ? MinuteOfDay(start) : m_nStartMinute;
  *pEnd = end <= m_dtRangeEnd ? MinuteOfDay(end) : m_nEndMinute;
}

// --- Columns and scroll ranges ---

void CZELScheduleDay::RecalcLayout() {
  // The interval is a divisor below, so it must be positive. With no entities or no window the
  // scroll bars stay as they are.
  if (m_entities.GetSize() == 0 || !GetSafeHwnd() || m_nInterval <= 0) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  const DWORD dwFrame = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

  // Vertical: one interval row per scroll unit, one hour beyond the range.
  const int nExtraRows = 60 / m_nInterval;
  // For 8:00 to 18:00 with 30-minute intervals of 20 rows and a 40-row header this is (20 + 2) *
  // 20 + 40 = 480 rows.
  const int nContent =
      ((m_nEndMinute - m_nStartMinute) / m_nInterval + nExtraRows) * m_nIntervalSize +
      m_nHeaderHeight;
  const BOOL bHadVert = (GetStyle() & WS_VSCROLL) != 0;
  if (nContent > rcClient.Height()) {
    ModifyStyle(0, WS_VSCROLL);
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
    // Positions are interval numbers counted from midnight, not from the range start. For 8:00 to
    // 18:00 in 30-minute steps they run from 16 to 37, the 22 interval rows counted in nContent.
    si.nMin = m_nStartMinute / m_nInterval;
    si.nMax = m_nEndMinute / m_nInterval + nExtraRows - 1;
    si.nPage = m_nIntervalSize > 0 ? (rcClient.Height() - m_nHeaderHeight) / m_nIntervalSize : 0;
    SetScrollInfo(SB_VERT, &si, TRUE);
  } else {
    ModifyStyle(WS_VSCROLL, 0);
    SetScrollPos(SB_VERT, 0, TRUE);
  }
  // The client width below must be the one beside the bar just shown or
  // hidden.
  if (bHadVert != ((GetStyle() & WS_VSCROLL) != 0)) SetWindowPos(nullptr, 0, 0, 0, 0, dwFrame);

  GetClientRect(&rcClient);
  const int nHorzPos = GetScrollPos(SB_HORZ);
  const int nBars = LeftBarWidth() + RightBarWidth();
  int nHorzMax = 0;
  if (m_nAutosize > 0) {
    int n = 0;
    for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
      if (m_entities[i] && m_entities[i]->m_bChecked) ++n;
    // With no column checked the width is still divided by one, not by zero.
    if (n < 1) n = 1;
    int nWidth = (rcClient.Width() - nBars) / n;
    if (nWidth < m_nEntityMinSize) nWidth = m_nEntityMinSize;
    // Pixels lost in the division go one each to the first columns: 602 pixels over three columns
    // give 201, 201 and 200. If the minimum size makes the columns wider than the client the
    // remainder is negative and is dropped.
    int nRemainder = rcClient.Width() - nWidth * n - nBars;
    if (nRemainder < 0) nRemainder = 0;
    int nTotal = 0;
    for (INT_PTR i = 0; i < m_entities.GetSize(); ++i) {
      CZELScheduleEntity* pEntity = m_entities[i];
      if (!pEntity || !pEntity->m_bChecked) continue;
      pEntity->m_nSize = nWidth + (nRemainder > 0 ? 1 : 0);
      if (nRemainder > 0) --nRemainder;
      nTotal += pEntity->m_nSize;
    }
    m_nAutosizeWidth = nWidth;
    m_nTotalEntityWidth = nTotal;
    nHorzMax = nBars + nTotal - 1;
  } else {
    int nTotal = 0;
    for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
      if (m_entities[i] && m_entities[i]->m_bChecked) nTotal += m_entities[i]->m_nSize;
    m_nTotalEntityWidth = nTotal;
    // Columns keep their own sizes here. The lower bound keeps the present scroll position
    // reachable: at position 100 in a 500-pixel client the maximum is at least 600, so the last
    // position is 600 - 500 + 1 = 101.
    nHorzMax = std::max(nBars + nTotal - 1, rcClient.Width() + nHorzPos);
  }

  if (nBars + m_nTotalEntityWidth > rcClient.Width()) {
    ModifyStyle(0, WS_HSCROLL);
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
    si.nMin = 0;
    si.nMax = nHorzMax;
    si.nPage = static_cast<UINT>(rcClient.Width());
    SetScrollInfo(SB_HORZ, &si, TRUE);
  } else {
    ModifyStyle(WS_HSCROLL, 0);
    SetScrollPos(SB_HORZ, 0, TRUE);
  }
  // A style change alone does not make Windows measure the frame again; SWP_FRAMECHANGED does.
  SetWindowPos(nullptr, 0, 0, 0, 0, dwFrame);
}

void CZELScheduleDay::ScrollTimeLines(int nLines) {
  if (!GetSafeHwnd()) return;
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  if ((GetStyle() & WS_VSCROLL) && GetScrollInfo(SB_VERT, &si)) {
    // The last position that still fills a page: with a maximum of 37 and a page of 15 it is 23.
    // The inner max below keeps the limit from falling under nMin when the page is larger than the
    // range.
    const int nLimit = si.nMax - static_cast<int>(si.nPage) + 1;
    const int nPos = std::max(si.nMin, std::min(si.nPos + nLines, std::max(si.nMin, nLimit)));
    // Scroll positions count intervals from midnight, so position 16 at 30 minutes puts 8:00 at
    // the top. The geometry reads m_nTopMinute, not the scroll bar, so the two have to change
    // together.
    m_nTopMinute = m_nInterval * nPos;
    SetScrollPos(SB_VERT, nPos, TRUE);
    Invalidate(TRUE);
  }
  // The wheel goes on to the default procedure, which hands it to the
  // parent; a call from outside the wheel message passes nothing on.
  const MSG* pMsg = GetCurrentMessage();
  if (pMsg && pMsg->message == WM_MOUSEWHEEL && pMsg->hwnd == GetSafeHwnd()) Default();
}

// --- Rectangles ---

CRect* CZELScheduleDay::GetApptRect(CRect* pOut, CZELScheduleAppt* pAppt, const CRect* pColumn,
                                    BOOL bInset) {
  if (!pOut) return pOut;
  if (pColumn) *pOut = *pColumn;
  if (!pAppt) return pOut;
  int nStart, nEnd;
  ClampMinutes(pAppt->m_dtStart, pAppt->m_dtEnd, &nStart, &nEnd);
  if (!pColumn) {
    CZELScheduleEntity* pEntity = pAppt->GetEntity();
    if (pEntity)
      GetEntityRect(pOut, pEntity);
    else
      pOut->SetRectEmpty();
  }
  // The -1 puts the top edge on the interval line. With a header of 40, 8:00 at the top and 20
  // rows per 30 minutes, a 9:00 start lands on row 39 + 40 = 79.
  pOut->top += m_nHeaderHeight - 1 + SpanRows(nStart - m_nTopMinute);
  pOut->bottom = pOut->top + SpanRows(nEnd - nStart);
  if (pAppt->m_nLaneCount > 1) {
    // Lanes count from zero and share the column equally. In a 200-pixel column with three lanes
    // each is 66 wide; lane 1 with a span of 2 starts 66 in and is 132 wide.
    const int nLaneWidth = pOut->Width() / pAppt->m_nLaneCount;
    pOut->left += pAppt->m_nLane * nLaneWidth;
    pOut->right = pOut->left + pAppt->m_nLaneSpan * nLaneWidth;
  }
  if (bInset) {
    pOut->left += 2;
    pOut->right -= 2;
  }
  return pOut;
}

// Same vertical rule as GetApptRect, but a block takes the full column width and has no lanes.
void CZELScheduleDay::GetTimeBlockRect(CRect* pOut, CZELScheduleNewTimeBlock* pBlock,
                                       const CRect* pColumn) {
  if (!pOut) return;
  if (pColumn) *pOut = *pColumn;
  if (!pBlock) return;
  int nStart, nEnd;
  ClampMinutes(pBlock->m_dtStart, pBlock->m_dtEnd, &nStart, &nEnd);
  if (!pColumn) {
    auto* pEntity = dynamic_cast<CZELScheduleEntity*>(pBlock->m_pParent);
    if (pEntity && pEntity->IsEntity())
      GetEntityRect(pOut, pEntity);
    else
      pOut->SetRectEmpty();
  }
  pOut->top += m_nHeaderHeight - 1 + SpanRows(nStart - m_nTopMinute);
  pOut->bottom = pOut->top + SpanRows(nEnd - nStart);
}

// Relies on m_nPosition, which Draw stores on each pass, so hit tests and invalidation see the
// columns where they were last painted. The height is that of the client, header included; an
// unchecked entity gives an empty rectangle.
void CZELScheduleDay::GetEntityRect(CRect* pOut, CZELScheduleEntity* pEntity) {
  if (!pOut) return;
  pOut->SetRectEmpty();
  if (!pEntity || !pEntity->m_bChecked) return;
  if (GetSafeHwnd()) GetClientRect(pOut);
  pOut->left = pEntity->m_nPosition;
  pOut->right = pEntity->m_nPosition + pEntity->m_nSize;
}

void CZELScheduleDay::GetWorkspaceRect(CRect* pOut) {
  if (!pOut) return;
  pOut->SetRectEmpty();
  if (GetSafeHwnd()) GetClientRect(pOut);
  pOut->top += m_nHeaderHeight;
  pOut->left += LeftBarWidth();
  pOut->right -= RightBarWidth();
}

void CZELScheduleDay::GetScrollableWorkspaceRect(CRect* pOut) {
  GetWorkspaceRect(pOut);
  if (!pOut) return;
  // m_nFrozenEntity is the index of the last frozen column, itself included; a negative value
  // freezes none.
  for (INT_PTR i = 0; i <= m_nFrozenEntity && i < m_entities.GetSize(); ++i)
    if (m_entities[i] && m_entities[i]->m_bChecked) pOut->left += m_entities[i]->m_nSize;
}

// Adds to *pFlags without clearing it, so the caller must set a starting value. The end has a
// minute of tolerance: with a range ending at 17:59, an end at 18:00 is not cut, one at 18:01 is.
void CZELScheduleDay::GetCutFlags(CZELScheduleAppt* pAppt, int* pFlags) {
  if (!pAppt || !pFlags) return;
  if (pAppt->m_dtStart < m_dtRangeStart) *pFlags |= APPTDRAW_CUTTOP;
  if (pAppt->m_dtEnd > m_dtRangeEnd + CZELDataDateTimeSpan::FromMinutes(1))
    *pFlags |= APPTDRAW_CUTBOTTOM;
}

// --- Hit tests ---

CZELScheduleEntity* CZELScheduleDay::EntityFromPoint(int x, int y) {
  if (!GetSafeHwnd()) return nullptr;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (x < LeftBarWidth() || x > rcClient.right - RightBarWidth() || y < rcClient.top ||
      y > rcClient.bottom)
    return nullptr;
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i) {
    CZELScheduleEntity* pEntity = m_entities[i];
    if (!pEntity || !pEntity->m_bChecked) continue;
    // Both edges count as inside, so a pixel shared by two columns goes to the earlier one. Frozen
    // columns come first in the array and therefore win over scrolled columns lying beneath them.
    if (pEntity->m_nPosition <= x && x <= pEntity->m_nPosition + pEntity->m_nSize) return pEntity;
  }
  return nullptr;
}

CZELScheduleAppt* CZELScheduleDay::ApptFromPoint(CZELScheduleEntity* pEntity, CRect* pOutRect,
                                                 int x, int y) {
  return zel::schedule_hit::ApptAt(*this, pEntity, pOutRect, x, y);
}

CZELScheduleNewTimeBlock* CZELScheduleDay::TimeBlockFromPoint(CZELScheduleEntity* pEntity, CRect*,
                                                              int x, int y) {
  return zel::schedule_hit::TimeBlockAt(*this, pEntity, x, y);
}

// --- Invalidation ---

void CZELScheduleDay::InvalidateEntity(CZELScheduleEntity* pEntity) {
  if (!pEntity || !pEntity->m_bChecked || !GetSafeHwnd()) return;
  CRect rc;
  // Guides and workspace-wide conflict bands cross the other columns too, so one column's
  // rectangle would leave stale parts of them behind.
  if (m_bConflictAll || m_nGuides)
    GetWorkspaceRect(&rc);
  else
    GetEntityRect(&rc, pEntity);
  InvalidateRect(&rc, TRUE);
}

void CZELScheduleDay::InvalidateAppt(CZELScheduleAppt* pAppt) {
  if (!pAppt || !GetSafeHwnd()) return;
  CRect rc;
  GetApptRect(&rc, pAppt, nullptr, FALSE);
  rc.bottom += 1;
  InvalidateRect(&rc, TRUE);
}

void CZELScheduleDay::InvalidateTimeBlock(CZELScheduleNewTimeBlock* pBlock) {
  if (!pBlock || !GetSafeHwnd()) return;
  CRect rc;
  GetTimeBlockRect(&rc, pBlock, nullptr);
  // DrawNewTimeBlock paints one row past the computed height, and that row has to be refreshed as
  // well.
  rc.bottom += 1;
  InvalidateRect(&rc, TRUE);
}

void CZELScheduleDay::InvalidateTimeBars() {
  if (!GetSafeHwnd()) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_bLeftTimeBar) {
    CRect rc(rcClient.left, rcClient.top, rcClient.left + m_nTimeBarWidth, rcClient.bottom);
    InvalidateRect(&rc, TRUE);
  }
  if (m_bRightTimeBar) {
    CRect rc(rcClient.right - m_nTimeBarWidth, rcClient.top, rcClient.right, rcClient.bottom);
    InvalidateRect(&rc, TRUE);
  }
}

// --- The time axis ---

void CZELScheduleDay::PointToTime(CZELDataTime* pOut, int y) {
  if (!pOut) return;
  int m = m_nTopMinute + 1;
  if (m_nIntervalSize > 0)
    m += static_cast<int>(static_cast<float>(y - m_nHeaderHeight) /
                          static_cast<float>(m_nIntervalSize) * static_cast<float>(m_nInterval));
  *pOut = TimeOfMinute(std::clamp(m, 0, 1439));
}

void CZELScheduleDay::RoundTimeToInterval(CZELDataTime* pOut, CZELDataTime value) {
  if (pOut) *pOut = CZELSchedule::RoundTimeToInterval(value);
}

// nValue is a row in the parent's coordinates, converted to this window's own first. The result is
// in seconds since midnight.
double CZELScheduleDay::MapClientToTime(int nValue, BOOL bRoundToNearestInterval) {
  CPoint pt(0, nValue);
  if (GetSafeHwnd() && GetParent()) GetParent()->MapWindowPoints(this, &pt, 1);
  CZELDataTime time;
  PointToTime(&time, pt.y);
  if (bRoundToNearestInterval) RoundTimeToInterval(&time, time);
  return static_cast<double>((time - CZELDataTime(0, 0)).GetSeconds());
}

// Goes the other way from MapClientToTime and returns a row in the parent's coordinates. Seconds
// within the minute are dropped, so 32430 is treated as 9:00.
int CZELScheduleDay::MapTimeToClient(double dTime, BOOL bRoundToNearestInterval) {
  // Seconds since midnight; outside the day they are held to its ends.
  const int nSeconds = static_cast<int>(std::clamp(dTime, 0.0, 86399.0));
  CZELDataTime time = TimeOfMinute(nSeconds / 60);
  if (bRoundToNearestInterval) RoundTimeToInterval(&time, time);
  CPoint pt(0, m_nHeaderHeight - 1 + SpanRows(WholeMinutes(time) - m_nTopMinute));
  if (GetSafeHwnd() && GetParent()) MapWindowPoints(GetParent(), &pt, 1);
  return pt.y;
}
