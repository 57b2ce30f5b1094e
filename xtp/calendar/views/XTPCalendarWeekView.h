// The week view in the least form the window reaches; the week view issue
// completes the class.
#pragma once

#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

class CXTPCalendarWeekViewDay : public CXTPCalendarViewDay {
  DECLARE_DYNAMIC(CXTPCalendarWeekViewDay)
 public:
  using CXTPCalendarViewDay::CXTPCalendarViewDay;
};

class CXTPCalendarWeekView : public CXTPCalendarViewT<CXTPCalendarWeekViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarWeekView)
 public:
  explicit CXTPCalendarWeekView(CXTPCalendarControl* pCalendarControl)
      : CXTPCalendarViewT<CXTPCalendarWeekViewDay>(pCalendarControl, xtpCalendarWeekView) {}
};
