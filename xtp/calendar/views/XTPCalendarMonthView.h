// The month view in the least form the window reaches; the month view issue
// completes the class.
#pragma once

#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

class CXTPCalendarMonthViewDay : public CXTPCalendarViewDay {
  DECLARE_DYNAMIC(CXTPCalendarMonthViewDay)
 public:
  using CXTPCalendarViewDay::CXTPCalendarViewDay;
};

class CXTPCalendarMonthView : public CXTPCalendarViewT<CXTPCalendarMonthViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarMonthView)
 public:
  explicit CXTPCalendarMonthView(CXTPCalendarControl* pCalendarControl)
      : CXTPCalendarViewT<CXTPCalendarMonthViewDay>(pCalendarControl, xtpCalendarMonthView) {}
};
