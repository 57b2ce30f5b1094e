#include "xtp/calendar/views/XTPCalendarWeekView.h"

IMPLEMENT_DYNAMIC(CXTPCalendarWeekViewDay, CXTPCalendarViewDay)
IMPLEMENT_DYNAMIC(CXTPCalendarWeekView, CXTPCalendarView)
