// The counted holders of the calendar model's objects.
#pragma once

#include "xtp/common/XTPSmartPtrInternalT.h"

// Declarations are enough to name the holders. Code that creates or releases one needs the full
// class, whose counting methods the template calls.
class CXTPCalendarData;
class CXTPCalendarEvent;
class CXTPCalendarEvents;
class CXTPCalendarRecurrencePattern;

using CXTPCalendarDataPtr = CXTPSmartPtrInternalT<CXTPCalendarData>;
using CXTPCalendarEventPtr = CXTPSmartPtrInternalT<CXTPCalendarEvent>;
using CXTPCalendarEventsPtr = CXTPSmartPtrInternalT<CXTPCalendarEvents>;
using CXTPCalendarRecurrencePatternPtr = CXTPSmartPtrInternalT<CXTPCalendarRecurrencePattern>;
