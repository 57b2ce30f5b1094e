// The date picture of the timeline scale's header labels, built from the
// locale's long date picture and date order.
#pragma once

#include "mfc/Core.h"

// nUnit 16: month, day and year pieces in the date order (0 month-day-year,
// 1 day-month-year, else year-month-day); 64: month and year (year first
// for order 2); any other unit: strLongDate itself. A picture without a
// year gives no year piece and no blank for it: a letter Y would be
// printed in every label.
CString XTPCalendarTimeLineLabelFormat(int nUnit, int nDateOrder, const CString& strLongDate);
