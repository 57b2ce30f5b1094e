// The popup's Office XP look: the caption band and strip of Office 2000 on
// the flat colours of the XP menus.
#pragma once

#include "xtp/taskpanel/XTPPopupThemeOffice2000.h"

class CXTPPopupThemeOfficeXP : public CXTPPopupThemeOffice2000 {
 public:
  void DrawBackground(CDC* pDC, CXTPPopupControl* pControl, CRect rcClient) override;
  void RefreshMetrics() override;
};
