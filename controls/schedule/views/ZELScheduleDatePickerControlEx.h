// CZELScheduleDatePickerControlEx: the Schedule control's month calendar
// pane, from which the user picks the shown date. It is the date picker
// window with the DatePicker control's month items, its months in row
// order and both scroll arrows always shown (the earliest and latest
// selectable dates do not take them away).
#pragma once

#include "xtp/datepicker/XTPDatePickerControl.h"

class CZELScheduleDatePickerControlEx : public CXTPDatePickerControl {
 public:
  CZELScheduleDatePickerControlEx() = default;
  ~CZELScheduleDatePickerControlEx() override;

  void CreateMonths() override;
};
