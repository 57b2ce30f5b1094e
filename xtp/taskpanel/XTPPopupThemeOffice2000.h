// The popup's classic look, the default of every popup window: a dark blue
// caption band over a sunken body with a blue strip at its left.
#pragma once

#include "xtp/taskpanel/XTPPopupPaintManager.h"

class CXTPPopupThemeOffice2000 : public CXTPPopupPaintManager {
 public:
  void DrawBackground(CDC* pDC, CXTPPopupControl* pControl, CRect rcClient) override;
  void RefreshMetrics() override;
};
