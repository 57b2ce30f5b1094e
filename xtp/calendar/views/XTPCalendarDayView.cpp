#include "xtp/calendar/views/XTPCalendarDayView.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarDayViewEvent, CXTPCalendarViewEvent)
IMPLEMENT_DYNAMIC(CXTPCalendarDayViewGroup, CXTPCalendarViewGroup)
IMPLEMENT_DYNAMIC(CXTPCalendarDayViewDay, CXTPCalendarViewDay)
IMPLEMENT_DYNAMIC(CXTPCalendarDayView, CXTPCalendarView)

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

void CXTPCalendarDayViewGroup::AdjustLayout(CDC* pDC, const CRect& rcGroup) {
  m_rcGroup = rcGroup;
  CXTPCalendarView* pView = m_pViewDay ? m_pViewDay->GetView() : nullptr;
  const int h = pView ? pView->GetRowHeight() : 18;
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = GetViewEvent_(i);
    if (!pViewEvent) continue;
    const CRect rcRow(rcGroup.left + 2, rcGroup.top + 1 + i * h, rcGroup.right - 2,
                      rcGroup.top + (i + 1) * h);
    pViewEvent->AdjustLayout(pDC, rcRow, i);
  }
}

void CXTPCalendarDayViewGroup::FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return;
  if (m_pViewDay) m_pViewDay->FillHitTestInfo(pInfo);
  pInfo->pViewGroup = this;
}

CXTPCalendarDayViewDay::CXTPCalendarDayViewDay(CXTPCalendarDayView* pView,
                                               const COleDateTime& dtDate)
    : CXTPCalendarViewDayT<CXTPCalendarDayView, CXTPCalendarDayViewGroup, XTP_CALENDAR_HITTESTINFO,
                           CXTPCalendarDayViewDay>(pView) {
  SetDayDate(dtDate);
}

void CXTPCalendarDayViewDay::AdjustLayout(CDC* pDC, const CRect& rcDay) {
  CXTPCalendarViewDay::AdjustLayout(pDC, rcDay);
  m_rcHeader = rcDay;
  m_rcHeader.bottom = std::min(rcDay.bottom, rcDay.top + CXTPCalendarDayView::kHeaderHeight);
  const CRect rcGroups(rcDay.left, m_rcHeader.bottom, rcDay.right, rcDay.bottom);
  for (int i = 0; i < GetViewGroupsCount(); ++i)
    if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(i)) pGroup->AdjustLayout(pDC, rcGroups);
  UpdateExpandButton();
}

void CXTPCalendarDayViewDay::FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return;
  pInfo->dt = m_dtDate;
  pInfo->bTimePartValid = FALSE;
  pInfo->pViewDay = this;
}

CXTPCalendarViewGroup* CXTPCalendarDayViewDay::CreateGroup() {
  return new CXTPCalendarDayViewGroup(this);
}

CXTPCalendarDayView::CXTPCalendarDayView(CXTPCalendarControl* pCalendarControl)
    : CXTPCalendarViewT<CXTPCalendarDayViewDay>(pCalendarControl, xtpCalendarDayView) {}

int CXTPCalendarDayView::GetViewType() const {
  const int nDays = GetViewDayCount();
  if (nDays <= 1) return xtpCalendarDayView;
  return nDays == 7 ? xtpCalendarFullWeekView : xtpCalendarWorkWeekView;
}

void CXTPCalendarDayView::ShowDay(const COleDateTime& dt, BOOL bSelect) {
  CXTPCalendarControl::CViewChangedContext vc(this);
  RemoveAllViewDays();
  AddViewDay(new CXTPCalendarDayViewDay(this, dt));
  if (bSelect) {
    const COleDateTime dtDay = CXTPCalendarUtils::ResetTime(dt);
    SetSelection(dtDay, dtDay + COleDateTimeSpan(1.0), TRUE, 0);
  }
}

void CXTPCalendarDayView::ScrollToWorkDayBegin() {
  if (GetViewDayCount() == 0) return;
  COleDateTime dtStart(0, 0, 0, 0, 0, 0);
  if (m_pControl) m_pControl->GetWorkDayStartTime(dtStart);
  const COleDateTime dtBegin = CXTPCalendarUtils::MakeDateTime(GetViewDayDate(0), dtStart);
  // One cell of the default 30-minute scale.
  SetSelection(dtBegin, dtBegin + COleDateTimeSpan(0, 0, 30, 0), FALSE, 0);
}

void CXTPCalendarDayView::AdjustLayout(CDC* pDC, const CRect& rcView,
                                       BOOL bCallPostAdjustLayout) {
  CXTPCalendarView::AdjustLayout(pDC, rcView, FALSE);
  const int nDays = GetViewDayCount();
  if (nDays > 0) {
    const int nWidth = rcView.Width() / nDays;
    for (int i = 0; i < nDays; ++i) {
      CRect rcDay(rcView.left + i * nWidth, rcView.top, rcView.left + (i + 1) * nWidth,
                  rcView.bottom);
      if (i == nDays - 1) rcDay.right = rcView.right;
      GetViewDay_(i)->AdjustLayout(pDC, rcDay);
    }
  }
  if (bCallPostAdjustLayout) OnPostAdjustLayout();
}

void CXTPCalendarDayView::Draw(CDC* pDC) {
  CXTPCalendarPainter* pPainter = GetPaintManager();
  if (!pDC || !pPainter) return;
  pPainter->DrawBackground(pDC, m_rcView);
  for (int i = 0; i < GetViewDayCount(); ++i) {
    CXTPCalendarViewDay* pDay = GetViewDay_(i);
    pPainter->DrawFrame(pDC, pDay->m_rcDay);
    pPainter->DrawCaption(pDC, pDay->m_rcHeader,
                          CXTPCalendarUtils::FormatDate(pDay->GetDayDate(), L"dddd, MMMM dd"));
    for (int g = 0; g < pDay->GetViewGroupsCount(); ++g)
      if (CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g)) pGroup->Draw(pDC);
  }
}

int CXTPCalendarDayView::GetEffectiveMinColumnWidth() const {
  if (m_nMinColumnWidth >= 0) return m_nMinColumnWidth;
  CXTPCalendarResources* pResources = GetResources();
  if (pResources && pResources->GetCount() <= 1) return -1;
  if (m_nMinColumnWidth == -1) return ::GetSystemMetrics(SM_CXFULLSCREEN) / 8;
  return -m_nMinColumnWidth;
}
