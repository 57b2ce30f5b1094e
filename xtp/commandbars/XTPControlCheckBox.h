// A check box and an option button on a bar: buttons whose mark the paint
// manager draws from the type and the check state the application keeps.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPControlCheckBox : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlCheckBox)

 public:
  CXTPControlCheckBox();

  // The bar passes keys to the selected control.
  BOOL IsFocused() const override { return GetSelected() != 0; }
  // Space clicks by keyboard.
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
};

class CXTPControlRadioButton : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlRadioButton)

 public:
  CXTPControlRadioButton();

  BOOL IsFocused() const override { return GetSelected() != 0; }
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
};
