#include "xtp/calendar/views/XTPCalendarDayView.h"

#include <algorithm>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarDayViewDay, CXTPCalendarViewDay)
IMPLEMENT_DYNAMIC(CXTPCalendarDayView, CXTPCalendarView)

CXTPCalendarDayViewDay::CXTPCalendarDayViewDay(CXTPCalendarDayView* pView,
                                               const COleDateTime& dtDate)
    : CXTPCalendarViewDay(pView) {
  SetDayDate(CXTPCalendarUtils::ResetTime(dtDate));
}

void CXTPCalendarDayViewDay::AdjustLayout(CDC* pDC, const CRect& rcDay) {
  CXTPCalendarViewDay::AdjustLayout(pDC, rcDay);
  m_rcHeader = rcDay;
  m_rcHeader.bottom = std::min(rcDay.bottom, rcDay.top + CXTPCalendarDayView::kHeaderHeight);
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
    SetSelection(dtDay, dtDay + COleDateTimeSpan(1.0), TRUE);
  }
}

void CXTPCalendarDayView::ScrollToWorkDayBegin() {
  if (GetViewDayCount() == 0) return;
  COleDateTime dtStart(0, 0, 0, 0, 0, 0);
  if (m_pControl) m_pControl->GetWorkDayStartTime(dtStart);
  const COleDateTime dtBegin = CXTPCalendarUtils::MakeDateTime(GetViewDayDate(0), dtStart);
  // One cell of the default 30-minute scale.
  SetSelection(dtBegin, dtBegin + COleDateTimeSpan(0, 0, 30, 0), FALSE);
}

void CXTPCalendarDayView::AdjustLayout(CDC* pDC, const CRect& rcView,
                                       BOOL bCallPostAdjustLayout) {
  CXTPCalendarView::AdjustLayout(pDC, rcView, bCallPostAdjustLayout);
  const int nDays = GetViewDayCount();
  if (nDays == 0) return;
  const int nWidth = rcView.Width() / nDays;
  for (int i = 0; i < nDays; ++i) {
    CRect rcDay(rcView.left + i * nWidth, rcView.top, rcView.left + (i + 1) * nWidth,
                rcView.bottom);
    if (i == nDays - 1) rcDay.right = rcView.right;
    GetViewDay_(i)->AdjustLayout(pDC, rcDay);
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
  }
}
