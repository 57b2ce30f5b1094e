// The Ribbon control's ribbon bar, as the host-form site makes and reads it:
// creatable from its run-time class, with the flat-style flag the Ribbon
// control sets for its flat themes. The control completes it.
#pragma once

#include "xtp/ribbon/XTPRibbonBar.h"

class CZELRibbonBarEx : public CXTPRibbonBar {
  DECLARE_DYNCREATE(CZELRibbonBarEx)

 public:
  // Set for the "Office2013" and "Windows10" themes: flat frame borders.
  BOOL m_bFlatStyle = FALSE;
};
