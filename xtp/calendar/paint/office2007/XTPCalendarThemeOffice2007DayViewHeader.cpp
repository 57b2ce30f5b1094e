/*
 * Refreshes the base header's metrics first, then takes its standard settings from the theme's own
 * header part.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewHeader.h"

void CXTPCalendarThemeOffice2007::CTODayViewHeader::RefreshMetrics(BOOL bRefreshChildren) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  CTOHeader::RefreshMetrics(bRefreshChildren);
  SetStandardFrom(pTheme->GetHeaderPartX());
}
