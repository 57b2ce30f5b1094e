#include "xtp/calendar/views/XTPCalendarTimeLineView.h"

IMPLEMENT_DYNAMIC(CXTPCalendarTimeLineView, CXTPCalendarView)
