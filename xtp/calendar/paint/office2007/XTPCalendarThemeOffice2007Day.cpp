#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Day.h"

#include "xtp/calendar/views/XTPCalendarViewDay.h"

int CXTPCalendarThemeOffice2007::CTODay::HitTestExpandButton(CXTPCalendarViewDay* pViewDay,
                                                             const POINT* pPoint) {
  CXTPCalendarTheme* pTheme = GetTheme();
  if (!pViewDay || !pTheme || !pTheme->GetCalendarControl()) return 0;
  CRect rc = pViewDay->GetDayRect();
  rc.right -= 5;
  rc.bottom -= 5;
  return HitTestExpandButton(pViewDay, rc, pPoint);
}
