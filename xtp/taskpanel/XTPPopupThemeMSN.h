// The popup's messenger look: pale blue bands in a double frame; it keeps
// the Office 2000 colours only for its buttons.
#pragma once

#include "xtp/taskpanel/XTPPopupThemeOffice2000.h"

class CXTPPopupThemeMSN : public CXTPPopupThemeOffice2000 {
 public:
  void DrawBackground(CDC* pDC, CXTPPopupControl* pControl, CRect rcClient) override;
  void RefreshMetrics() override;
};
