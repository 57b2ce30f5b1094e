// The record of notification 10663, through which the program using the
// calendar may replace a text the calendar is about to show, and the item
// codes the views ask for. The record never leaves the process, so its
// pointers are of the platform's width.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPCalendarViewDay;
class CXTPCalendarViewEvent;

enum XTPCalendarGetItemText {
  xtpCalendarItemText_EventSubject = 0x1,
  xtpCalendarItemText_EventLocation = 0x2,
  xtpCalendarItemText_DayViewDayHeader = 0x4,
  xtpCalendarItemText_WeekViewDayHeader = 0x8,
  xtpCalendarItemText_MonthViewDayHeader = 0x10,
  xtpCalendarItemText_MonthViewWeekDayHeader = 0x20,
  xtpCalendarItemText_EventToolTipText = 0x40,
  xtpCalendarItemText_EventStartTimeText = 0x100,
  xtpCalendarItemText_EventEndTimeText = 0x200,
  xtpCalendarItemText_EventBody = 0x10000,
  xtpCalendarItemText_EventMarkupTemplate = 0x4000000,
};

struct XTP_CALENDAR_ITEMTEXT_REQUEST {
  int nItem = 0;
  CString* pstrText = nullptr;
  CXTPCalendarViewEvent* pViewEvent = nullptr;
  CXTPCalendarViewDay* pViewDay = nullptr;
  int nWeekDay = 0;  // the month view's day of the week
  int nWeekNumber = 0;
};
