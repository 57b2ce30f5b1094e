// The multi-day horizontal view: construction, the range of days around
// the view date, its time axis of day bands, the horizontal scroll bar
// that moves the range at either end, size changes, the time mapping for
// the host and the painter's entry points.
#include "controls/schedule/views/ZELScheduleMultiHorz.h"

#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleScrollStep.h"

using zel::schedule_day::kMsPerDay;
using zel::schedule_scroll::NewScrollPos;
using zel::schedule_scroll::ScrollSteps;
using zel::schedule_day::MinuteOfDay;

IMPLEMENT_DYNAMIC(CZELScheduleMultiHorz, CZELSchedule)

BEGIN_MESSAGE_MAP(CZELScheduleMultiHorz, CZELScheduleHorz)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CZELScheduleMultiHorz* CZELScheduleMultiHorz::s_pLastHitView = nullptr;

namespace {

CZELDataDateTime FromMs(__int64 ms) {
  if (ms < 0) ms = 0;
  const CZELDataDateTime origin(CZELDataDate(), CZELDataTime(0, 0));
  return origin + CZELDataDateTimeSpan(CZELDataDateSpan(static_cast<int>(ms / kMsPerDay)),
                                       CZELDataTimeSpan(static_cast<int>(ms % kMsPerDay)));
}

__int64 HostOriginMs() {
  CZELDataDateTime origin;
  origin.Set(1967, 12, 31, 0, 0, 0, 0);
  return CZELScheduleTime::MsOf(origin);
}

}  // namespace

CZELScheduleMultiHorz::CZELScheduleMultiHorz(const CZELSchedule& src) : CZELScheduleHorz(src) {
  m_bKeepScrollPos = 0;
  m_nDaysAround = 5;
  // The copied single-day range widened; a multi-day range is wide already.
  if (!dynamic_cast<const CZELScheduleMultiHorz*>(&src)) {
    const CZELDataDateTimeSpan days(CZELDataDateSpan(m_nDaysAround), CZELDataTimeSpan(0));
    if (!m_dtRangeStart.IsNull()) m_dtRangeStart = m_dtRangeStart - days;
    if (!m_dtRangeEnd.IsNull()) m_dtRangeEnd = m_dtRangeEnd + days;
  }
  ResetLayouts();
}

CZELScheduleMultiHorz::~CZELScheduleMultiHorz() {
  if (s_pLastHitView == this) s_pLastHitView = nullptr;
}

void CZELScheduleMultiHorz::Refresh() {
  if (!m_bRedraw) return;
  RecalcLayout();
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
    if (m_entities[i]) m_entities[i]->Layout(m_dtRangeStart, m_dtRangeEnd);
  if (GetSafeHwnd()) Invalidate(TRUE);
}

// --- The range ---

void CZELScheduleMultiHorz::ComputeWideRange() {
  const CZELDataDateSpan days(m_nDaysAround);
  auto at = [](const CZELDataDate& date, int nMinute) {
    nMinute = std::clamp(nMinute, 0, 1439);
    return CZELDataDateTime(date, CZELDataTime(nMinute / 60, nMinute % 60));
  };
  m_dtRangeStart = at(m_date - days, m_nStartMinute);
  m_dtRangeEnd = at(m_date + days, m_nEndMinute);
}

void CZELScheduleMultiHorz::OnRangeChanged() {
  ComputeWideRange();
  Refresh();
  OnDateChanged();
}

void CZELScheduleMultiHorz::OnDateChanged() {
  if (!m_bKeepScrollPos) SetHorzPos(SlotsPerDay() * m_nDaysAround);
  SelectRangeInDatePicker();
}

// The position set when the window was made, before any row gave the bar
// its range, was clamped by the bar's default range: without this the view
// would open days into its range instead of at the view date's day.
void CZELScheduleMultiHorz::OnAxisBarShown() {
  if (!m_bKeepScrollPos) SetHorzPos(SlotsPerDay() * m_nDaysAround);
}

void CZELScheduleMultiHorz::ScrollToCurrentDay() { SetHorzPos(SlotsPerDay() * m_nDaysAround); }

void CZELScheduleMultiHorz::UpdateDatePicker() {
  if (!m_pDatePicker || !m_pDatePicker->GetSafeHwnd()) return;
  m_pDatePicker->SetSelRange(
      CZELDataDateTime(m_dtRangeStart.GetDate(), CZELDataTime(0, 0)).GetOleDateTime(),
      CZELDataDateTime(m_dtRangeEnd.GetDate(), CZELDataTime(0, 0)).GetOleDateTime());
  m_pDatePicker->RedrawControl();
}

void CZELScheduleMultiHorz::EnsureApptVisible(CZELScheduleAppt* pAppt) {
  if (!pAppt) return;
  if (pAppt->Overlaps(m_dtRangeStart, m_dtRangeEnd)) {
    if (GetSafeHwnd() && m_nIntervalSize > 0) {
      CRect a;
      GetScrollAreaRect(&a);
      const int p = GetScrollPos(SB_HORZ);
      const int nLeft =
          DayIndex(pAppt->m_dtStart) * DayWidth() - p * m_nIntervalSize + m_nEntityColumnWidth;
      const int nRight = nLeft + DayWidth();
      int nNew = p;
      if (nRight > a.right)
        nNew = p + (nRight - a.right) / m_nIntervalSize;
      else if (nLeft < a.left - m_nEntityColumnWidth)
        nNew = p - (a.left - nLeft) / m_nIntervalSize;
      if (nNew != p) {
        SetHorzPos(nNew);
        Invalidate(TRUE);
      }
    }
  } else {
    SetDate(pAppt->m_dtStart.GetDate(), TRUE);
  }
  EnsureEntityVisible(pAppt->GetEntity());
}

// --- The time axis ---

int CZELScheduleMultiHorz::SlotsPerDay() const {
  return m_nInterval > 0 ? (m_nEndMinute - m_nStartMinute) / m_nInterval : 0;
}

int CZELScheduleMultiHorz::DayWidth() const {
  return m_nInterval > 0 ? ::MulDiv(m_nEndMinute - m_nStartMinute, m_nIntervalSize, m_nInterval)
                         : 0;
}

int CZELScheduleMultiHorz::DayIndex(const CZELDataDateTime& value) const {
  return value.GetDate().GetDays() - m_dtRangeStart.GetDate().GetDays();
}

int CZELScheduleMultiHorz::DateTimeToX(const CZELDataDateTime& value) {
  const int p = GetSafeHwnd() ? GetScrollPos(SB_HORZ) : 0;
  const int m = MinuteOfDay(value);
  int nOffset = DayWidth();
  if (m < m_nStartMinute)
    nOffset = 0;
  else if (m <= m_nEndMinute && m_nInterval > 0)
    nOffset = (m - m_nStartMinute) * m_nIntervalSize / m_nInterval;
  return m_nEntityColumnWidth + DayIndex(value) * DayWidth() + nOffset - p * m_nIntervalSize;
}

CZELDataDateTime CZELScheduleMultiHorz::XToDateTime(int x) {
  const int p = GetSafeHwnd() ? GetScrollPos(SB_HORZ) : 0;
  const int nDay = DayWidth();
  if (nDay <= 0 || m_nIntervalSize <= 0) return m_dtRangeStart;
  const int c = x - m_nEntityColumnWidth + p * m_nIntervalSize;
  const int k = std::max(0, c / nDay);
  const int r = c - (c / nDay) * nDay;
  const __int64 ms = std::clamp<__int64>(
      static_cast<__int64>(::MulDiv(r, m_nInterval, m_nIntervalSize)) * 60000, 0, kMsPerDay - 1);
  return m_dtRangeStart +
         CZELDataDateTimeSpan(CZELDataDateSpan(k), CZELDataTimeSpan(static_cast<int>(ms)));
}

int CZELScheduleMultiHorz::SnapX(int x) const {
  if (m_nIntervalSize <= 0) return x;
  const int r = (x - m_nEntityColumnWidth) % m_nIntervalSize;
  return r <= m_nIntervalSize / 2 ? x - r : x + (m_nIntervalSize - r);
}

CZELDataDateTime CZELScheduleMultiHorz::SnapDateTime(const CZELDataDateTime& value) const {
  const __int64 n = CZELScheduleTime::MsOf(value);
  const __int64 q = static_cast<__int64>(std::max(1, m_nInterval)) * 60000;
  const __int64 r = n % q;
  return FromMs(r > q / 2 ? n - r + q : n - r);
}

CZELDataDateTimeSpan CZELScheduleMultiHorz::PixelsToSpan(int dx) const {
  if (m_nIntervalSize <= 0) return CZELDataDateTimeSpan();
  const double ms = static_cast<double>(dx) / m_nIntervalSize * m_nInterval * 60000.0;
  const __int64 n = static_cast<__int64>(ms);
  const __int64 nDays = n / kMsPerDay, nRest = n % kMsPerDay;
  if (n >= 0)
    return CZELDataDateTimeSpan(CZELDataDateSpan(static_cast<int>(nDays)),
                                CZELDataTimeSpan(static_cast<int>(nRest)));
  return CZELDataDateTimeSpan() - CZELDataDateTimeSpan(CZELDataDateSpan(static_cast<int>(-nDays)),
                                                       CZELDataTimeSpan(static_cast<int>(-nRest)));
}

void CZELScheduleMultiHorz::SpanToX(const CZELDataDateTime& start, const CZELDataDateTime& end,
                                    CRect* pOut) {
  pOut->left = DateTimeToX(start);
  pOut->right = DateTimeToX(end);
}

int CZELScheduleMultiHorz::AxisPixels() const {
  return SlotsPerDay() * (2 * m_nDaysAround + 1) * m_nIntervalSize + m_nEntityColumnWidth;
}

void CZELScheduleMultiHorz::AxisRange(int* pMin, int* pMax) const {
  *pMin = 0;
  *pMax = SlotsPerDay() * (2 * m_nDaysAround + 1);
}

// --- The time mapping for the host ---

double CZELScheduleMultiHorz::MapClientToTime(int nPos, BOOL bRoundToNearestInterval) {
  CPoint pt(nPos, 0);
  if (GetSafeHwnd() && GetParent()) GetParent()->MapWindowPoints(this, &pt, 1);
  CZELDataDateTime value = XToDateTime(pt.x);
  if (bRoundToNearestInterval) value = SnapDateTime(value);
  return static_cast<double>(CZELScheduleTime::MsOf(value) - HostOriginMs()) /
         static_cast<double>(kMsPerDay);
}

int CZELScheduleMultiHorz::MapTimeToClient(double dTime, BOOL bRoundToNearestInterval) {
  CZELDataDateTime value;
  value.SetInternalNumber(dTime);
  int x = DateTimeToX(value);
  if (bRoundToNearestInterval) x = SnapX(x);
  CPoint pt(x, 0);
  if (GetSafeHwnd() && GetParent()) MapWindowPoints(GetParent(), &pt, 1);
  return pt.x;
}

// --- Messages ---

int CZELScheduleMultiHorz::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELSchedule::OnCreate(lpCreateStruct) == -1) return -1;
  OnDateChanged();
  return 0;
}

void CZELScheduleMultiHorz::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  Invalidate(FALSE);
  RecalcLayout();
  Invalidate(TRUE);
}

void CZELScheduleMultiHorz::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  GetScrollInfo(SB_HORZ, &si);
  const int L = si.nMax - std::max(1, static_cast<int>(si.nPage)) + 1;
  ScrollSteps steps;
  steps.nLimit = L;
  steps.nPage = m_nInterval > 0 ? 60 / m_nInterval : 1;
  int nNew = NewScrollPos(nSBCode, nPos, si, steps);
  // Dragging the thumb never moves the range; reaching an end does, by
  // DaysToScroll days, keeping the day at that edge where it was.
  if (nSBCode != SB_THUMBTRACK) {
    m_bKeepScrollPos = 1;
    const CZELDataDateSpan days(m_nDaysToScroll);
    if (nNew <= 0) {
      SetDate(m_date - days, TRUE);
      NotifyDateChanged(m_date);
      nNew = SlotsPerDay() * m_nDaysToScroll;
    } else if (nNew >= L) {
      SetDate(m_date + days, TRUE);
      NotifyDateChanged(m_date);
      nNew = L - SlotsPerDay() * m_nDaysToScroll;
    }
    m_bKeepScrollPos = 0;
  }
  GetScrollInfo(SB_HORZ, &si);
  si.fMask = SIF_ALL;
  si.nPos = nNew;
  SetScrollInfo(SB_HORZ, &si, TRUE);
  Invalidate(TRUE);
  CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

// --- The painter's entry points ---

void CZELScheduleMultiHorz::DrawAppt(CDC* pDC, RECT rc, const RECT* pClip, CZELScheduleAppt* pAppt,
                                     UINT nFlags) {
  PaintAppt(pDC, pClip, pAppt, nFlags, CRect(rc));
}

void CZELScheduleMultiHorz::GetApptCutFlags(CZELScheduleAppt* pAppt, UINT* pFlags) {
  if (!pAppt || !pFlags) return;
  if (pAppt->m_dtStart < m_dtRangeStart || MinuteOfDay(pAppt->m_dtStart) < m_nStartMinute)
    *pFlags |= APPTDRAW_CUT_START;
  if (pAppt->m_dtEnd > m_dtRangeEnd || MinuteOfDay(pAppt->m_dtEnd) > m_nEndMinute)
    *pFlags |= APPTDRAW_CUT_END;
}

void CZELScheduleMultiHorz::DrawDragAppt(CDC* pDC, CRect rc) {
  CZELScheduleMultiHorz* pView = s_pLastHitView;
  if (!pDC || !pView || !pView->m_pDragAppt) return;
  UINT nFlags = 0;
  pView->GetApptCutFlags(pView->m_pDragAppt, &nFlags);
  if (::GetKeyState(VK_CONTROL) < 0) nFlags |= APPTDRAW_COPY;
  pView->DrawAppt(pDC, rc, nullptr, pView->m_pDragAppt, nFlags);
}
