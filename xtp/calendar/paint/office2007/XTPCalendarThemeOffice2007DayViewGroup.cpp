/*
 * Answers two questions about a group's all-day band: whether the selection covers the group's
 * day, and which scroll button lies under a point. The first compares whole dates from the view's
 * selection, and the second tests small rectangles at the band's right edge. Neither changes any
 * state.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"

#include <cstdlib>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

COleDateTime DatePart(const COleDateTime& dt) {
  return COleDateTime(dt.GetYear(), dt.GetMonth(), dt.GetDay(), 0, 0, 0);
}

// Adds up the groups of all days, so a five-day view with one group per day counts 5, not 1.
int GroupsOfDayView(CXTPCalendarDayView* pView) {
  int nGroups = 0;
  for (int i = 0; i < pView->GetViewDayCount(); ++i)
    if (CXTPCalendarViewDay* pDay = pView->GetViewDay_(i)) nGroups += pDay->GetViewGroupsCount();
  return nGroups;
}

}  // namespace

BOOL CXTPCalendarThemeOffice2007::CTODayViewDayGroup::IsAllDaySelected(
    CXTPCalendarViewGroup* pGroup) {
  CXTPCalendarViewDay* pViewDay = pGroup ? pGroup->GetViewDay() : nullptr;
  CXTPCalendarView* pView = pViewDay ? pViewDay->GetView() : nullptr;
  COleDateTime dtBegin, dtEnd;
  BOOL bAllDay = FALSE;
  int nGroup = -1;
  if (!pView || !pView->GetSelection(&dtBegin, &dtEnd, &bAllDay, &nGroup, nullptr)) return FALSE;

  const COleDateTime dtDay = DatePart(pViewDay->GetDayDate());
  const double dDays = (dtEnd - dtBegin).GetTotalDays();
  // The cast cuts off the fraction, so half a second is added first: a span a hair under one day
  // counts as 1, while 23 hours still gives 0.
  const int nDays = std::abs(static_cast<int>(
      dDays + (dDays >= 0 ? CXTPCalendarUtils::kHalfSecond : -CXTPCalendarUtils::kHalfSecond)));
  const COleDateTime dtFrom = DatePart(dtBegin);
  COleDateTime dtTo = DatePart(dtEnd);
  // dtTo is the first day not covered. An end at 12 May 00:00 stays 12 May and an end at 11 May
  // 23:30 becomes 12 May, so both cover 11 May last.
  if (!CXTPCalendarUtils::IsZeroTime(dtEnd)) dtTo += COleDateTimeSpan(1, 0, 0, 0);

  CXTPCalendarControl* pControl = pView->GetCalendarControl();
  auto* pDayView =
      dynamic_cast<CXTPCalendarDayView*>(pControl ? pControl->GetActiveView() : nullptr);
  // With a single group this test is skipped, so a timed selection of a full day also counts.
  if (pDayView && GroupsOfDayView(pDayView) > 1 && (nGroup != pGroup->GetGroupIndex() || !bAllDay))
    return FALSE;
  return nDays > 0 && dtFrom <= dtDay && dtDay < dtTo;
}

DWORD CXTPCalendarThemeOffice2007::CTODayViewDayGroup::HitTestAllDayScrollButtons(
    CXTPCalendarDayViewGroup* pGroup, const CPoint& pt) {
  CXTPCalendarTheme* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pGroup || !pTheme || !pGroup->IsAllDayScrollNeeded()) return 0;
  const CRect rc = pGroup->GetAllDayEventsRect();
  // Up needs a first visible index above 0. For a band with right 200 and top 50 the button spans
  // 177 to 197 across and 50 to 63 down. It is tested before the down button, so it wins where a
  // low band makes them overlap.
  if (pGroup->GetAllDayFirstVisible() > 0 &&
      pTheme->HitTestExpandArrow(pt, CRect(rc.right - 23, rc.top, rc.right - 3, rc.top + 13), TRUE))
    return kHitAllDayScrollUp;
  if (pGroup->GetAllDayLastVisible() < pGroup->GetAllDayEventsCount() &&
      pTheme->HitTestExpandArrow(
          pt, CRect(rc.right - 23, rc.bottom - 13, rc.right - 3, rc.bottom - 4), FALSE))
    return kHitAllDayScrollDown;
  return 0;
}
