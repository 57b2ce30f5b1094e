// The month item the library's date pickers make: the DatePicker control's
// and the Schedule's date picker pane share it.
#pragma once

#include "xtp/datepicker/XTPDatePickerItemMonth.h"

class CZELDatePickerItemMonth : public CXTPDatePickerItemMonth {
 public:
  using CXTPDatePickerItemMonth::CXTPDatePickerItemMonth;
};
