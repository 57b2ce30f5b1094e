// The header and event classes of the theme's month view: a derived theme
// gives them their look; the base adds nothing to the header and event
// parts they derive from.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"

// The strip at the top of a day cell.
class CXTPCalendarTheme::CTOMonthViewDayHeader : public virtual CXTPCalendarTheme::CTOHeader {
 public:
  ~CTOMonthViewDayHeader() override = default;
};

// The row of week-day names above the grid.
class CXTPCalendarTheme::CTOMonthViewWeekDayHeader : public virtual CXTPCalendarTheme::CTOHeader {
 public:
  ~CTOMonthViewWeekDayHeader() override = default;
};

class CXTPCalendarTheme::CTOMonthViewEvent : public virtual CXTPCalendarTheme::CTOEvent {
 public:
  ~CTOMonthViewEvent() override = default;
};

// A piece of a bar of several days.
class CXTPCalendarTheme::CTOMonthViewEvent_MultiDay
    : public virtual CXTPCalendarTheme::CTOMonthViewEvent {
 public:
  ~CTOMonthViewEvent_MultiDay() override = default;
};

// One line of an event within a day.
class CXTPCalendarTheme::CTOMonthViewEvent_SingleDay
    : public virtual CXTPCalendarTheme::CTOMonthViewEvent {
 public:
  ~CTOMonthViewEvent_SingleDay() override = default;
};
