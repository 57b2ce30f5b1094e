// The single-day horizontal view: construction, its time axis, the
// horizontal scroll bar within the day, size changes, the time mapping
// for the host and the painter's entry points.
#include "controls/schedule/views/ZELScheduleDayHorz.h"

#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleScrollStep.h"

using zel::schedule_day::MinuteOfDay;
using zel::schedule_scroll::NewScrollPos;
using zel::schedule_scroll::ScrollSteps;

IMPLEMENT_DYNAMIC(CZELScheduleDayHorz, CZELSchedule)

BEGIN_MESSAGE_MAP(CZELScheduleDayHorz, CZELScheduleHorz)
ON_WM_SIZE()
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CZELScheduleDayHorz* CZELScheduleDayHorz::s_pLastHitView = nullptr;

CZELScheduleDayHorz::CZELScheduleDayHorz(const CZELSchedule& src) : CZELScheduleHorz(src) {
  m_nFirstVisibleMinute = m_nStartMinute;
  // A view built by a switch ends its range a minute short (16:59 for a
  // range ending at 17:00) until the date or the range is set again.
  auto at = [this](int nMinute) {
    nMinute = std::clamp(nMinute, 0, 1439);
    return CZELDataDateTime(m_date, CZELDataTime(nMinute / 60, nMinute % 60));
  };
  m_dtRangeStart = at(m_nStartMinute);
  m_dtRangeEnd = at(m_nEndMinute - 1);
  ResetLayouts();
}

CZELScheduleDayHorz::~CZELScheduleDayHorz() {
  if (s_pLastHitView == this) s_pLastHitView = nullptr;
}

void CZELScheduleDayHorz::Refresh() {
  if (!m_bRedraw) return;
  RecalcLayout();
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
    if (m_entities[i]) m_entities[i]->Layout(m_dtRangeStart, m_dtRangeEnd);
  if (!GetSafeHwnd()) return;
  Invalidate(TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZELScheduleDayHorz::OnRangeChanged() {
  m_nFirstVisibleMinute = m_nStartMinute;
  Refresh();
}

void CZELScheduleDayHorz::EnsureApptVisible(CZELScheduleAppt* pAppt) {
  if (!pAppt) return;
  SetDate(pAppt->m_dtStart.GetDate(), TRUE);
  EnsureEntityVisible(pAppt->GetEntity());
  if (!GetSafeHwnd() || m_nIntervalSize <= 0) return;
  CRect a, r;
  GetScrollAreaRect(&a);
  GetApptRect(&r, pAppt, nullptr, FALSE);
  const int p = GetScrollPos(SB_HORZ);
  int nNew;
  if (r.right > a.right)
    nNew = p + (r.right - a.right) / m_nIntervalSize;
  else if (r.left < a.left)
    nNew = p - (a.left - r.left) / m_nIntervalSize;
  else
    return;
  m_nFirstVisibleMinute = nNew * m_nInterval;
  SetHorzPos(nNew);
  Invalidate(TRUE);
}

// --- The time axis ---

int CZELScheduleDayHorz::MinutesToPixels(int nMinutes) const {
  if (m_nInterval <= 0) return 0;
  return static_cast<int>(static_cast<float>(nMinutes) / static_cast<float>(m_nInterval) *
                          static_cast<float>(m_nIntervalSize));
}

int CZELScheduleDayHorz::TimeToX(const CZELDataTime& time) const {
  const int m = (time - CZELDataTime(0, 0)).GetMinutes();
  return m_nEntityColumnWidth - 1 + MinutesToPixels(m - m_nFirstVisibleMinute);
}

CZELDataTime CZELScheduleDayHorz::XToTime(int x) const {
  int m = m_nFirstVisibleMinute + 1;
  if (m_nIntervalSize > 0)
    m += static_cast<int>(static_cast<float>(x - m_nEntityColumnWidth) /
                          static_cast<float>(m_nIntervalSize) * static_cast<float>(m_nInterval));
  m = std::clamp(m, 0, 1439);
  return CZELDataTime(m / 60, m % 60);
}

void CZELScheduleDayHorz::SpanToX(const CZELDataDateTime& start, const CZELDataDateTime& end,
                                  CRect* pOut) {
  // Clipped to the range by time of day.
  const int s = start >= m_dtRangeStart ? MinuteOfDay(start) : m_nStartMinute;
  const int e = end <= m_dtRangeEnd ? MinuteOfDay(end) : m_nEndMinute;
  pOut->left += m_nEntityColumnWidth + MinutesToPixels(s - m_nFirstVisibleMinute) - 1;
  pOut->right = pOut->left + MinutesToPixels(e - s);
}

int CZELScheduleDayHorz::AxisPixels() const {
  // The whole range and one hour more.
  return ((m_nEndMinute - m_nStartMinute) / m_nInterval + 60 / m_nInterval) * m_nIntervalSize +
         m_nEntityColumnWidth;
}

void CZELScheduleDayHorz::AxisRange(int* pMin, int* pMax) const {
  *pMin = m_nStartMinute / m_nInterval;
  *pMax = m_nEndMinute / m_nInterval + 60 / m_nInterval - 1;
}

// --- The time mapping for the host ---

double CZELScheduleDayHorz::MapClientToTime(int nPos, BOOL bRoundToNearestInterval) {
  CPoint pt(nPos, 0);
  if (GetSafeHwnd() && GetParent()) GetParent()->MapWindowPoints(this, &pt, 1);
  CZELDataTime time = XToTime(pt.x);
  if (bRoundToNearestInterval) time = RoundTimeToInterval(time);
  return static_cast<double>((time - CZELDataTime(0, 0)).GetSeconds());
}

int CZELScheduleDayHorz::MapTimeToClient(double dTime, BOOL bRoundToNearestInterval) {
  // Seconds of the day; outside the day (and for no number) they are held
  // to its ends.
  const int nSeconds = dTime >= 0.0 ? static_cast<int>(std::min(dTime, 86399.0)) : 0;
  CZELDataTime time(nSeconds / 3600, nSeconds / 60 % 60);
  time = time + CZELDataTimeSpan((nSeconds % 60) * 1000);
  if (bRoundToNearestInterval) time = RoundTimeToInterval(time);
  CPoint pt(TimeToX(time), 0);
  if (GetSafeHwnd() && GetParent()) MapWindowPoints(GetParent(), &pt, 1);
  return pt.x;
}

// --- Messages ---

void CZELScheduleDayHorz::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  Invalidate(FALSE);
  // A wider window shows the end of the range at its right edge instead
  // of empty space.
  const int F = m_nFirstVisibleMinute;
  if (F > m_nStartMinute && m_nIntervalSize > 0 && m_nInterval > 0) {
    const int nVisible = (cx - m_nEntityColumnWidth) / m_nIntervalSize;
    const int nRemaining = (m_nEndMinute - F) / m_nInterval;
    if (nRemaining < nVisible)
      m_nFirstVisibleMinute = std::max(0, F - (nVisible - nRemaining) * m_nInterval);
  }
  Refresh();
}

void CZELScheduleDayHorz::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  GetScrollInfo(SB_HORZ, &si);
  ScrollSteps steps;
  // Never left of the range's first slot: stepping down to 0 would show
  // hours before TimeRange while the scroll bar, which keeps to its range,
  // still stands at that first slot, and the next step would jump.
  steps.nLowest = m_nInterval > 0 ? m_nStartMinute / m_nInterval : 0;
  steps.nLimit = si.nMax - std::max(1, static_cast<int>(si.nPage)) + 1;
  steps.nPage = m_nInterval > 0 ? 60 / m_nInterval : 1;
  const int nNew = NewScrollPos(nSBCode, nPos, si, steps);
  m_nFirstVisibleMinute = nNew * m_nInterval;
  si.fMask = SIF_ALL;
  si.nPos = nNew;
  SetScrollInfo(SB_HORZ, &si, TRUE);
  Invalidate(TRUE);
  CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

// --- The painter's entry points ---

void CZELScheduleDayHorz::DrawAppt(CDC* pDC, const RECT* pClip, CZELScheduleAppt* pAppt,
                                   UINT nFlags, RECT rc) {
  PaintAppt(pDC, pClip, pAppt, nFlags, CRect(rc));
}

void CZELScheduleDayHorz::GetApptCutFlags(CZELScheduleAppt* pAppt, UINT* pFlags) {
  if (!pAppt || !pFlags) return;
  if (pAppt->m_dtStart < m_dtRangeStart) *pFlags |= APPTDRAW_CUT_START;
  if (pAppt->m_dtEnd > m_dtRangeEnd + CZELDataDateTimeSpan::FromMinutes(1.0))
    *pFlags |= APPTDRAW_CUT_END;
}

void CZELScheduleDayHorz::DrawDragAppt(CDC* pDC, CRect rc) {
  CZELScheduleDayHorz* pView = s_pLastHitView;
  if (!pDC || !pView || !pView->m_pDragAppt) return;
  UINT nFlags = 0;
  pView->GetApptCutFlags(pView->m_pDragAppt, &nFlags);
  if (::GetKeyState(VK_CONTROL) < 0) nFlags |= APPTDRAW_COPY;
  pView->DrawAppt(pDC, nullptr, pView->m_pDragAppt, nFlags, rc);
}
