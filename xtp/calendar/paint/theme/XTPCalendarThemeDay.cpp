/*
 * Provides what month and week view day parts share: the hit test of a day's expand button, the
 * common event row height, and the loop that draws the days. Hit testing goes to the theme's arrow
 * picture, while the loop keeps one day's temporary colours from reaching the next.
 */
#include "xtp/calendar/paint/theme/XTPCalendarThemeDay.h"

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

#include <algorithm>

int CXTPCalendarTheme::CTODay::GetExpandButtonWidth() {
  CXTPCalendarTheme* pTheme = GetTheme();
  return pTheme ? pTheme->GetExpandArrowSize().cx : 0;
}

int CXTPCalendarTheme::CTODay::HitTestExpandButton(CXTPCalendarViewDay* pViewDay,
                                                   const POINT* pPoint) {
  if (!pViewDay || !GetTheme() || !GetCalendarControl()) return 0;
  // The overload with a rectangle repeats the checks, as it can be called directly.
  return HitTestExpandButton(pViewDay, pViewDay->GetDayRect(), pPoint);
}

int CXTPCalendarTheme::CTODay::HitTestExpandButton(CXTPCalendarViewDay* pViewDay, const CRect& rc,
                                                   const POINT* pPoint) {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = GetCalendarControl();
  // A day that hides no events has no button, so the arrow's place does not count as a hit.
  if (!pViewDay || !pTheme || !pControl || !pViewDay->HasHiddenEvents()) return 0;
  const CPoint pt = pPoint ? CPoint(*pPoint) : GetCursorClientPos();
  return pTheme->HitTestExpandArrow(pt, rc, FALSE) ? kHitExpandButton : 0;
}

BOOL CalcThemeEventRowHeight(CDC* pDC, CXTPCalendarTheme::CTOEvent* pSingleDay,
                             CXTPCalendarTheme::CTOEvent* pMultiDay, int* pnHeight) {
  if (!pnHeight || (!pSingleDay && !pMultiDay)) return FALSE;
  // Starts below every real height, so the first part present sets the result: heights 18 and 22
  // give 22, and 18 alone gives 18.
  int nHeight = INT_MIN;
  if (pSingleDay) nHeight = std::max(nHeight, pSingleDay->CalcMinEventHeight(pDC));
  if (pMultiDay) nHeight = std::max(nHeight, pMultiDay->CalcMinEventHeight(pDC));
  *pnHeight = nHeight;
  return TRUE;
}

void CXTPCalendarTheme::CTODay::DrawViewDays(
    CXTPCalendarView* pView, CDC* pDC, DWORD dwKind, BOOL bLastFirst,
    const std::function<void(CXTPCalendarViewDay*)>& fnSetDynColors) {
  if (!pView || !pDC) return;
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = GetCalendarControl();
  // Always: the dynamic colours of one day must not reach the next.
  ClearStates();
  SaveState();
  const int nCount = pView->GetViewDayCount();
  for (int n = 0; n < nCount; ++n) {
    // With three days and bLastFirst the order is 2, 1, 0.
    CXTPCalendarViewDay* pDay = pView->GetViewDay_(bLastFirst ? nCount - 1 - n : n);
    if (!pDay) continue;
    if (fnSetDynColors) fnSetDynColors(pDay);
    // Sent after the dynamic colours are set and before drawing, so a handler sees this day's
    // colours and its changes still take effect.
    if (pControl && pTheme && pTheme->IsBeforeDrawFlag(dwKind) && m_bSendBeforeDrawThemeObject)
      pControl->SendNotification(XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT, dwKind,
                                 reinterpret_cast<LPARAM>(pDay));
    Draw(pDay, pDC);
    // FALSE keeps the snapshot, which the following days need again; ClearStates drops it after
    // the loop.
    RestoreState(FALSE);
  }
  ClearStates();
}
