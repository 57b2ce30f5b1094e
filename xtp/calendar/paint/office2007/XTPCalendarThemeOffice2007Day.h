// The Office 2007 day part that the week and month views' day parts
// build on: a day's expand button is hit inside the day, 5 pixels from
// its right and bottom edges.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDay.h"

class CXTPCalendarThemeOffice2007::CTODay : public virtual CXTPCalendarTheme::CTODay {
 public:
  CTODay() = default;
  ~CTODay() override = default;

  using CXTPCalendarTheme::CTODay::HitTestExpandButton;
  // 0 without the day, the theme or its window.
  int HitTestExpandButton(CXTPCalendarViewDay* pViewDay, const POINT* pPoint) override;
};
