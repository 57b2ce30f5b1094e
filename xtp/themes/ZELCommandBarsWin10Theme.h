// The Office 2013 look in the Windows 10 frame; the Ribbon control builds
// it directly (it has no theme number).
#pragma once

#include "xtp/themes/XTPCommandBarsOffice2013Theme.h"

class CZELCommandBarsWin10Theme : public CXTPCommandBarsOffice2013Theme {
  DECLARE_DYNAMIC(CZELCommandBarsWin10Theme)

 public:
  CZELCommandBarsWin10Theme();
};
