// The state of a built-in button of the Tab and Subclass controls, in the
// Button family's one 32-bit field.
#pragma once

#include "mfc/Core.h"

class CZELButtonState : public CObject {
 public:
  CZELButtonState() = default;
  ~CZELButtonState() override = default;
  int m_nState = 0;
};
