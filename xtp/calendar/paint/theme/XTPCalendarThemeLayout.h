// The layout records the calendar's view objects keep for the theme,
// reached through one accessor each; a null object answers a shared
// record whose fields are all zero.
#pragma once

#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

const XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& GetThemeLayoutDayView(const CXTPCalendarDayView* pDayView);
const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& GetThemeLayoutViewDay(const CXTPCalendarViewDay* pViewDay);
const XTP_CALENDAR_THEME_TIMESCALE_LAYOUT& GetThemeLayoutTimeScale(
    const CXTPCalendarDayViewTimeScale* pTimeScale);
const XTP_CALENDAR_THEME_GROUP_LAYOUT& GetThemeLayoutGroup(const CXTPCalendarViewGroup* pViewGroup);
const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& GetThemeLayoutGroupEx(
    const CXTPCalendarDayViewGroup* pViewGroup);
