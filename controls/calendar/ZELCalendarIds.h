// The Calendar control's ids. Its GUIDs (CLSID_ZELCalendar,
// DIID__DZELCalendar, DIID__DZELCalendarEvents) are typed in ZELCalendar.idl
// alone and reach the sources generated.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELCalendar.rc; macros, as
// the resource compiler reads them too.
#define IDS_ZELCALENDAR 2
#define IDB_ZELCALENDAR 1

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_CALENDAR = 25;
// The child windows' ids.
inline constexpr UINT ZEL_CALENDAR_WINDOW_ID = 7001;
inline constexpr UINT ZEL_CALENDAR_CAPTIONBAR_ID = 7002;
inline constexpr UINT ZEL_CALENDAR_DATEPICKER_ID = 7003;
// The date picker's width beside the calendar window.
inline constexpr int ZEL_CALENDAR_DATEPICKER_WIDTH = 175;

#endif  // RC_INVOKED
