// The theme's headers above a day column and above a group column of the
// day view: base headers that a derived theme fills in.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"

class CXTPCalendarTheme::CTODayViewDayHeader : public virtual CTOHeader {
 public:
  CTODayViewDayHeader() = default;
  ~CTODayViewDayHeader() override = default;
};

class CXTPCalendarTheme::CTODayViewDayGroupHeader : public virtual CTOHeader {
 public:
  CTODayViewDayGroupHeader() = default;
  ~CTODayViewDayGroupHeader() override = default;
};
