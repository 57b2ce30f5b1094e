#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarDayViewEvent, CXTPCalendarViewEvent)
IMPLEMENT_DYNAMIC(CXTPCalendarDayViewGroup, CXTPCalendarViewGroup)

CXTPCalendarDayViewEvent::CXTPCalendarDayViewEvent(CXTPCalendarEvent* pEvent,
                                                   CXTPCalendarDayViewGroup* pViewGroup)
    : CXTPCalendarViewEventT<CXTPCalendarDayViewGroup>(pEvent, pViewGroup) {}

BOOL CXTPCalendarDayViewEvent::IsVisible() const {
  CXTPCalendarViewGroup* pGroup = GetViewGroup_();
  if (!pGroup || m_rcEvent.IsRectEmpty()) return FALSE;
  return m_rcEvent.bottom <= pGroup->GetRect().bottom;
}

BOOL CXTPCalendarDayViewEvent::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo || !IsVisible() || !m_rcEvent.PtInRect(pt)) return FALSE;
  if (CXTPCalendarViewGroup* pGroup = GetViewGroup_()) pGroup->FillHitTestInfo(pInfo);
  pInfo->uHitCode = xtpCalendarHitTestEventTextArea;
  return TRUE;
}

void CXTPCalendarDayViewEvent::Draw(CDC* pDC) {
  CXTPCalendarView* pView = GetView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  if (pPainter) pPainter->DrawEvent(pDC, this);
}

CXTPCalendarDayViewGroup::CXTPCalendarDayViewGroup(CXTPCalendarDayViewDay* pViewDay)
    : CXTPCalendarViewGroupT<CXTPCalendarDayViewDay, CXTPCalendarDayViewEvent,
                             CXTPCalendarDayViewGroup>(pViewDay) {}

CXTPCalendarDayView* CXTPCalendarDayViewGroup::GetDayView() const {
  return m_pTypedViewDay ? m_pTypedViewDay->GetDayView() : nullptr;
}

void CXTPCalendarDayViewGroup::AdjustLayout(CDC* pDC, const CRect& rcGroup) {
  m_rcGroup = rcGroup;
  m_bTimedEventsHiddenAbove = m_bTimedEventsHiddenBelow = FALSE;
  CXTPCalendarDayView* pView = GetDayView();
  const int h = pView ? pView->GetRowHeight() : 18;
  m_rcAllDayEvents = m_rcGroup;
  if (pView) {
    const CRect rcBand = pView->GetAllDayEventsRectangle();
    m_rcAllDayEvents.top = rcBand.top;
    m_rcAllDayEvents.bottom = rcBand.bottom;
  } else {
    m_rcAllDayEvents.bottom = m_rcAllDayEvents.top;
  }
  // Until the events are arranged: bars of a day or more in the all-day
  // band, then one box a row below it.
  const int nTop = std::max(m_rcAllDayEvents.bottom, rcGroup.top);
  int nAllDay = 0;
  int nTimed = 0;
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = GetViewEvent_(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (!pEvent) continue;
    if (pView && (pEvent->IsAllDayEvent() || pEvent->GetDurationMinutes() >= 1440)) {
      // The bar takes its sides from the box it was, its rows from the band.
      pViewEvent->AdjustLayout(pDC, m_rcAllDayEvents, nAllDay);
      pViewEvent->AdjustMultiDayBar(m_rcAllDayEvents, nAllDay++);
      continue;
    }
    const CRect rcRow(rcGroup.left + 2, nTop + 1 + nTimed * h, rcGroup.right - 2,
                      nTop + (nTimed + 1) * h);
    pViewEvent->AdjustLayout(pDC, rcRow, nTimed++);
  }
}

CRect CXTPCalendarDayViewGroup::GetCellRect(int nVisibleRow) const {
  CXTPCalendarDayView* pView = GetDayView();
  if (!pView || nVisibleRow < 0 || nVisibleRow >= pView->GetVisibleRowCount())
    return CRect(0, 0, 0, 0);
  const int h = pView->GetRowHeight();
  const int y = m_rcAllDayEvents.bottom + nVisibleRow * h;
  return CRect(m_rcGroup.left, y, m_rcGroup.right, y + h);
}

void CXTPCalendarDayViewGroup::Draw(CDC* pDC) {
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  if (pDC && pPainter) {
    CXTPCalendarControl* pControl = pView->GetCalendarControl();
    CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
    const double dWorkStart =
        pOptions ? CXTPCalendarUtils::GetTimeOfDay(pOptions->dtWorkDayStartTime).m_span : 0.0;
    const double dWorkEnd =
        pOptions ? CXTPCalendarUtils::GetTimeOfDay(pOptions->dtWorkDayEndTime).m_span : 0.0;
    const COleDateTime dtDay = m_pViewDay ? m_pViewDay->GetDayDate() : COleDateTime(0.0);
    const int nIndex = GetGroupIndex();
    for (int i = 0; i < pView->GetVisibleRowCount(); ++i) {
      const COleDateTime dtCell = pView->GetCellTime(pView->GetTopRow() + i);
      const COleDateTime dt(dtDay.m_dt + dtCell.m_dt);
      const BOOL bSelected = pView->IsInSelection(dt, nIndex);
      const double dTime = dtCell.m_dt - static_cast<int>(dtCell.m_dt);
      const BOOL bWork = dTime >= dWorkStart - 1e-9 && dTime < dWorkEnd - 1e-9;
      pPainter->DrawDayViewCell(pDC, this, GetCellRect(i), bSelected, bWork);
    }
  }
  CXTPCalendarViewGroup::Draw(pDC);
}

void CXTPCalendarDayViewGroup::FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return;
  if (m_pViewDay) m_pViewDay->FillHitTestInfo(pInfo);
  pInfo->pViewGroup = this;
}
