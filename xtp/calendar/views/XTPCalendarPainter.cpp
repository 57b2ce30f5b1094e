/*
 * Supplies the run-time class data that DECLARE_DYNAMIC promises for the painter base.
 */
#include "xtp/calendar/views/XTPCalendarPainter.h"

IMPLEMENT_DYNAMIC(CXTPCalendarPainter, CCmdTarget)
