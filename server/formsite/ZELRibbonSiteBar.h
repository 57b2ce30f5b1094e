// What the host-form site reads of the Ribbon control's ribbon bar: a ribbon
// bar with the flat-style flag the control sets for its flat themes. The
// control's own bar (CZELRibbonBarEx, controls/ribbon) derives from it; the
// site makes it by the run-time class the module start-up hands it.
#pragma once

#include "xtp/ribbon/XTPRibbonBar.h"

class CZELRibbonSiteBar : public CXTPRibbonBar {
  DECLARE_DYNCREATE(CZELRibbonSiteBar)

 public:
  // Set for the "Office2013" and "Windows10" themes: flat frame borders.
  BOOL m_bFlatStyle = FALSE;
};
