// The Office 2007 all-day area of a group column: its colours from the
// theme, tinted or hatched by the group's long events of the day (the
// theme's dynamic background), and its bottom border, wider and in the
// day's today colour for today.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewAllDayEvents.h"

class CXTPCalendarThemeOffice2007::CTODayViewDayGroupAllDayEvents
    : public virtual CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents {
 public:
  CTODayViewDayGroupAllDayEvents() = default;
  ~CTODayViewDayGroupAllDayEvents() override = default;

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // pObject: the CXTPCalendarDayViewGroup.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // Custom background values for this group's long events; the day's
  // drawing keeps them inside a copy scope per group.
  void SetDynColors(CXTPCalendarDayViewGroup* pGroup) override;

  COLORREF m_clrHatch = 0;
  // What GetDynColors found for the group drawn last.
  int m_nBusyStatus = -1;
};
