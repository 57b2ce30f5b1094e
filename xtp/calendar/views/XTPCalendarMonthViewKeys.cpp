// The month view's keys: days, weeks and pages, the grid jumping when the
// new day leaves the shown weeks.
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarViewHandlerScopes.h"
#include "xtp/common/XTPCalendarUtils.h"

void CXTPCalendarMonthView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CSelectionChangedContext selBatch(this, 0);
  CXTPCalendarView::OnKeyDown(nChar, nRepCnt, nFlags);
  if (!IsBlockMoveKey(nChar, FALSE)) return;
  if (!m_pGrid) return;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  const BOOL bShift = xtp_calendar_views::IsKeyDown(VK_SHIFT);
  const int n = m_pGrid->GetWeeksCount() * 7;
  const BOOL bEndValid = m_dtSelectionEnd.GetStatus() == COleDateTime::valid;
  const COleDateTime dtStart =
      bEndValid ? CXTPCalendarUtils::ResetTime(m_dtSelectionEnd) : GetViewDayDate(n / 2);
  nChar = KeyForLayout(nChar);
  int nDays = 0;
  switch (nChar) {
    case VK_LEFT:
      nDays = -1;
      break;
    case VK_RIGHT:
      nDays = 1;
      break;
    case VK_UP:
      nDays = -7;
      break;
    case VK_DOWN:
      nDays = 7;
      break;
    case VK_PRIOR:
      nDays = -n;
      break;
    case VK_NEXT:
      nDays = n;
      break;
  }
  const COleDateTime dtNew = dtStart + COleDateTimeSpan(static_cast<double>(nDays));
  BOOL bScrolled = FALSE;
  if (dtNew < GetViewDayDate(0) || dtNew > GetViewDayDate(n - 1)) {
    if (!IsScrollVEnabled()) return;
    CXTPCalendarControl::CUpdateContext updAll(m_pControl, xtpCalendarUpdateAll);
    m_pGrid->SetBeginDate(dtNew);
    Populate();
    bScrolled = TRUE;
  }
  if (bShift && !bScrolled && bEndValid) {
    SetSelectionEnd(dtNew);
  } else {
    UnselectAllEvents();
    SelectDay(dtNew, 0);
  }
}
