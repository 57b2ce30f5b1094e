// The Visual Studio 6 look: the Office 2000 theme with a double-line
// gripper on docked toolbars.
#pragma once

#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"

class CXTPVisualStudio6Theme : public CXTPCommandBarsOffice2000Theme {
  DECLARE_DYNAMIC(CXTPVisualStudio6Theme)

 public:
  CSize DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
};
