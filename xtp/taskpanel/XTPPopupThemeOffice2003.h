// The popup's Office 2003 look: the task-pane gradient with a gripper band
// of grip dots at the top, and button colours by the Windows scheme.
#pragma once

#include "xtp/taskpanel/XTPPopupThemeOfficeXP.h"

class CXTPPopupThemeOffice2003 : public CXTPPopupThemeOfficeXP {
 public:
  void DrawBackground(CDC* pDC, CXTPPopupControl* pControl, CRect rcClient) override;
  void RefreshMetrics() override;

  CXTPPaintManagerColorGradient m_clrGripper;  // the band at the top
};
