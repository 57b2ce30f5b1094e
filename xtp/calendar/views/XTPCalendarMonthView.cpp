#include "xtp/calendar/views/XTPCalendarMonthView.h"

IMPLEMENT_DYNAMIC(CXTPCalendarMonthViewDay, CXTPCalendarViewDay)
IMPLEMENT_DYNAMIC(CXTPCalendarMonthView, CXTPCalendarView)
