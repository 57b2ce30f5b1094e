// The header and event classes of the theme's week view: a derived theme
// gives them their look; the base adds nothing to the header and event
// parts they derive from.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"

// The date strip at the top of a day.
class CXTPCalendarTheme::CTOWeekViewDayHeader : public virtual CXTPCalendarTheme::CTOHeader {
 public:
  ~CTOWeekViewDayHeader() override = default;
};

class CXTPCalendarTheme::CTOWeekViewEvent : public virtual CXTPCalendarTheme::CTOEvent {
 public:
  ~CTOWeekViewEvent() override = default;
};

// A piece of a bar of several days.
class CXTPCalendarTheme::CTOWeekViewEvent_MultiDay
    : public virtual CXTPCalendarTheme::CTOWeekViewEvent {
 public:
  ~CTOWeekViewEvent_MultiDay() override = default;
};

// One line of an event within a day.
class CXTPCalendarTheme::CTOWeekViewEvent_SingleDay
    : public virtual CXTPCalendarTheme::CTOWeekViewEvent {
 public:
  ~CTOWeekViewEvent_SingleDay() override = default;
};
