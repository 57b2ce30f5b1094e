// The week view's keys: Left and Right cross to the same row of the other
// column, Up and Down step a day, the pages a week; a target outside the
// shown week scrolls it.
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarViewHandlerScopes.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPCalendarUtils.h"

void CXTPCalendarWeekView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CSelectionChangedContext selBatch(this, 0);
  CXTPCalendarView::OnKeyDown(nChar, nRepCnt, nFlags);
  if (!IsBlockMoveKey(nChar, FALSE)) return;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  const BOOL bShift = xtp_calendar_views::IsKeyDown(VK_SHIFT);
  const BOOL bEndValid = m_dtSelectionEnd.GetStatus() == COleDateTime::valid;
  const COleDateTime dtDay = bEndValid ? CXTPCalendarUtils::ResetTime(m_dtSelectionEnd)
                                       : GetViewDayDate(GetViewDayCount() / 2);
  // The step to the same row of the other column: 4 when Saturday and
  // Sunday share a cell on the way, else 3.
  const int p = ((dtDay.GetDayOfWeek() - m_nFirstDayOfWeek) % 7 + 7) % 7;
  const int s = 7 - m_nFirstDayOfWeek;
  const auto inStep = [p](int x) { return p <= x && x < p + 3; };
  const int h = inStep(s) || inStep(s + 7) ? 4 : 3;
  nChar = KeyForLayout(nChar);
  int nDays = 0;
  switch (nChar) {
    case VK_RIGHT:
      nDays = h;
      break;
    case VK_LEFT:
      nDays = -(7 - h);
      break;
    case VK_UP:
      nDays = -1;
      break;
    case VK_DOWN:
      nDays = 1;
      break;
    case VK_PRIOR:
      nDays = -7;
      break;
    case VK_NEXT:
      nDays = 7;
      break;
  }
  const COleDateTime dtNew = dtDay + COleDateTimeSpan(static_cast<double>(nDays));
  const BOOL bBefore = dtNew < GetViewDayDate(0);
  const BOOL bAfter = dtNew > GetViewDayDate(GetViewDayCount() - 1);
  BOOL bScrolled = FALSE;
  if (bBefore || bAfter) {
    if (!IsScrollVEnabled()) return;
    const int nPos = m_nCurrPos + (bBefore ? -1 : 1);
    ScrollV(nPos, nPos);
    CXTPCalendarControl::CUpdateContext updScroll(m_pControl, xtpCalendarUpdateScrollBar);
    bScrolled = TRUE;
  }
  if (bShift && bEndValid && !bScrolled)
    SetSelectionEnd(dtNew);
  else
    SelectDay(dtNew, 0);
}
