// A toolbar that stands as a popup: stored layouts recreate it by its class
// name; nothing else makes one.
#pragma once

#include "xtp/commandbars/XTPToolBar.h"

class CXTPFloatingPopupBar : public CXTPToolBar {
  DECLARE_SERIAL(CXTPFloatingPopupBar)

 public:
  CXTPFloatingPopupBar();

  CXTPCommandBar* Clone(BOOL bRecursive = FALSE) override;
};
