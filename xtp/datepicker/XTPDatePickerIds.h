// Ids of the date picker's own resources (XTPDatePicker.rc); macros, as the
// resource compiler reads them too.
#pragma once

// Strings, also the ids of the Today and None buttons.
#define XTP_IDS_DATEPICKER_TODAY 9000
#define XTP_IDS_DATEPICKER_NONE 9001

// The arrow shown over the week-number column.
#define XTP_IDC_DATEPICKER_WEEKNUMBER 9002
