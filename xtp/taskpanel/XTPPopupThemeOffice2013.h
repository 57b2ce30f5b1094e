// The popup's Office 2013 look: flat greys, blue buttons drawn two pixels
// outside their items.
#pragma once

#include "xtp/taskpanel/XTPPopupThemeOffice2003.h"

class CXTPPopupThemeOffice2013 : public CXTPPopupThemeOffice2003 {
 public:
  void RefreshMetrics() override;
};
