// The month view reaches the theme's month view part through these hooks
// of the window's painter.
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"

namespace {

CXTPCalendarTheme::CTOMonthViewDay* DayPartOf(CXTPCalendarTheme::CTOMonthView* pMonthView) {
  return pMonthView ? pMonthView->GetDayPart() : nullptr;
}

}  // namespace

void CXTPCalendarTheme::AdjustThemeMonthViewLayout(CDC* pDC, const CRect& rcView,
                                                   BOOL bCallPostAdjustLayout) {
  if (CTOMonthView* pPart = GetMonthViewPart())
    pPart->AdjustLayout(pDC, rcView, bCallPostAdjustLayout);
}

void CXTPCalendarTheme::DrawThemeMonthView(CDC* pDC) {
  if (CTOMonthView* pPart = GetMonthViewPart()) pPart->Draw(pDC);
}

BOOL CXTPCalendarTheme::OnThemeMonthViewLButtonDown(CXTPCalendarMonthView* pView, UINT nFlags,
                                                    CPoint point) {
  CTOMonthView* pPart = GetMonthViewPart();
  return pPart && pPart->OnLButtonDown(pView, nFlags, point);
}

void CXTPCalendarTheme::OnThemeMonthViewMouseMove(CXTPCalendarMonthView* pView, UINT nFlags,
                                                  CPoint point) {
  if (CTOMonthView* pPart = GetMonthViewPart()) pPart->OnMouseMove(pView, nFlags, point);
}

BOOL CXTPCalendarTheme::HasThemeMonthViewDayPart() {
  return DayPartOf(GetMonthViewPart()) != nullptr;
}

void CXTPCalendarTheme::AdjustThemeMonthViewDayLayout(CXTPCalendarMonthViewDay* pDay, CDC* pDC,
                                                      const CRect& rcDay) {
  if (CTOMonthViewDay* pPart = DayPartOf(GetMonthViewPart())) pPart->AdjustLayout(pDay, pDC, rcDay);
}

BOOL CXTPCalendarTheme::OnThemeMonthViewDayLButtonDown(CXTPCalendarMonthViewDay* pDay, UINT nFlags,
                                                       CPoint point) {
  CTOMonthViewDay* pPart = DayPartOf(GetMonthViewPart());
  return pPart && pPart->OnLButtonDown(pDay, nFlags, point);
}

void CXTPCalendarTheme::OnThemeMonthViewDayMouseMove(CXTPCalendarMonthViewDay* pDay, UINT nFlags,
                                                     CPoint point) {
  if (CTOMonthViewDay* pPart = DayPartOf(GetMonthViewPart()))
    pPart->OnMouseMove(pDay, nFlags, point);
}

BOOL CXTPCalendarTheme::HitTestThemeMonthViewDayExpandButton(CXTPCalendarMonthViewDay* pDay,
                                                             CPoint point) {
  CTOMonthViewDay* pPart = DayPartOf(GetMonthViewPart());
  return pPart && pPart->HitTestExpandButton(pDay, &point) != 0;
}

void CXTPCalendarTheme::AdjustThemeMonthViewEventLayout(CXTPCalendarMonthViewEvent* pViewEvent,
                                                        CDC* pDC, const CRect& rcEventMax,
                                                        int nPlace, BOOL bMultiDay) {
  CTOMonthViewDay* pDayPart = DayPartOf(GetMonthViewPart());
  if (!pDayPart) return;
  CTOEvent* pEventPart = bMultiDay ? static_cast<CTOEvent*>(pDayPart->GetMultiDayEventPart())
                                   : static_cast<CTOEvent*>(pDayPart->GetSingleDayEventPart());
  if (pEventPart) pEventPart->AdjustLayout(pViewEvent, pDC, rcEventMax, nPlace);
}
