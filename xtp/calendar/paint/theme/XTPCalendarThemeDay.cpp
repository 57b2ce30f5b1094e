#include "xtp/calendar/paint/theme/XTPCalendarThemeDay.h"

#include "xtp/calendar/paint/theme/XTPCalendarThemeCursor.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

#include <algorithm>

int CXTPCalendarTheme::CTODay::GetExpandButtonWidth() {
  CXTPCalendarTheme* pTheme = GetTheme();
  return pTheme ? pTheme->GetExpandArrowSize().cx : 0;
}

int CXTPCalendarTheme::CTODay::HitTestExpandButton(CXTPCalendarViewDay* pViewDay,
                                                   const POINT* pPoint) {
  if (!pViewDay || !GetTheme() || !GetCalendarControl()) return 0;
  return HitTestExpandButton(pViewDay, pViewDay->GetDayRect(), pPoint);
}

int CXTPCalendarTheme::CTODay::HitTestExpandButton(CXTPCalendarViewDay* pViewDay, const CRect& rc,
                                                   const POINT* pPoint) {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pViewDay || !pTheme || !pControl || !pViewDay->HasHiddenEvents()) return 0;
  CPoint pt(0, 0);
  if (pPoint) {
    pt = *pPoint;
  } else if (!CXTPCalendarThemeCursor::GetClientPoint(pControl->GetSafeHwnd(), &pt)) {
    pt = CPoint(0, 0);
  }
  return pTheme->HitTestExpandArrow(pt, rc, FALSE) ? kHitExpandButton : 0;
}

BOOL CalcThemeEventRowHeight(CDC* pDC, CXTPCalendarTheme::CTOEvent* pSingleDay,
                             CXTPCalendarTheme::CTOEvent* pMultiDay, int* pnHeight) {
  if (!pnHeight || (!pSingleDay && !pMultiDay)) return FALSE;
  int nHeight = INT_MIN;
  if (pSingleDay) nHeight = std::max(nHeight, pSingleDay->CalcMinEventHeight(pDC));
  if (pMultiDay) nHeight = std::max(nHeight, pMultiDay->CalcMinEventHeight(pDC));
  *pnHeight = nHeight;
  return TRUE;
}
