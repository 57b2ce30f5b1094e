// The week view reaches the theme's week view part through these hooks of
// the window's painter.
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"

namespace {

// Folds two levels that may be absent, the view part and its day part, into one null, so the day
// hooks below test a single pointer.
CXTPCalendarTheme::CTOWeekViewDay* WeekDayPartOf(CXTPCalendarTheme::CTOWeekView* pWeekView) {
  return pWeekView ? pWeekView->GetDayPart() : nullptr;
}

}  // namespace

// The view is not passed on, as the part's AdjustLayout has no parameter for it. Without a week
// view part nothing is laid out.
void CXTPCalendarTheme::AdjustWeekViewLayout(CXTPCalendarWeekView* /*pView*/, CDC* pDC,
                                             const CRect& rcView, BOOL bCallPostAdjustLayout) {
  if (CTOWeekView* pPart = GetWeekViewPart())
    pPart->AdjustLayout(pDC, rcView, bCallPostAdjustLayout);
}

// Calls the virtual two-argument Draw, not Draw(pDC), so that what a derived view part draws
// around the days is included.
void CXTPCalendarTheme::DrawWeekView2(CDC* pDC, CXTPCalendarWeekView* pView) {
  if (CTOWeekView* pPart = GetWeekViewPart()) pPart->Draw(pView, pDC);
}

void CXTPCalendarTheme::AdjustWeekViewDayLayout(CXTPCalendarWeekViewDay* pDay, CDC* pDC,
                                                const CRect& rcDay) {
  if (CTOWeekViewDay* pPart = WeekDayPartOf(GetWeekViewPart()))
    pPart->AdjustLayout(pDay, pDC, rcDay);
}

// The part gets the address of this function's own copy of the point, so a change to it stays
// here. A nonzero hit code of whatever value becomes TRUE.
BOOL CXTPCalendarTheme::HitTestWeekViewDayExpandButton(CXTPCalendarWeekViewDay* pDay,
                                                       CPoint point) {
  CTOWeekViewDay* pPart = WeekDayPartOf(GetWeekViewPart());
  return pPart && pPart->HitTestExpandButton(pDay, &point) != 0;
}

BOOL CXTPCalendarTheme::OnWeekViewDayLButtonDown(CXTPCalendarWeekViewDay* pDay, UINT nFlags,
                                                 CPoint point) {
  CTOWeekViewDay* pPart = WeekDayPartOf(GetWeekViewPart());
  return pPart && pPart->OnLButtonDown(pDay, nFlags, point);
}

void CXTPCalendarTheme::OnWeekViewDayMouseMove(CXTPCalendarWeekViewDay* pDay, UINT nFlags,
                                               CPoint point) {
  if (CTOWeekViewDay* pPart = WeekDayPartOf(GetWeekViewPart()))
    pPart->OnMouseMove(pDay, nFlags, point);
}

// The arrow's height counts only when a day part exists; otherwise 0.
int CXTPCalendarTheme::GetWeekViewDayExpandButtonHeight() {
  return WeekDayPartOf(GetWeekViewPart()) ? GetExpandArrowSize().cy : 0;
}

void CXTPCalendarTheme::AdjustWeekViewEventLayout(CXTPCalendarWeekViewEvent* pViewEvent, CDC* pDC,
                                                  const CRect& rcEventMax, int nPlace,
                                                  BOOL bMultiDay) {
  CTOWeekViewDay* pDayPart = WeekDayPartOf(GetWeekViewPart());
  if (!pDayPart) return;
  // The two getters return sibling types, so both arms are cast to their common base for the
  // conditional to compile. A null part stays null through the cast and is caught below.
  CTOEvent* pEventPart = bMultiDay ? static_cast<CTOEvent*>(pDayPart->GetMultiDayEventPart())
                                   : static_cast<CTOEvent*>(pDayPart->GetSingleDayEventPart());
  if (pEventPart) pEventPart->AdjustLayout(pViewEvent, pDC, rcEventMax, nPlace);
}
