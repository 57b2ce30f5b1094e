// The popup's look from a theme resource set: the colours of its
// "PopupControl" section, drawn as Office 2003. A key the set lacks gives
// the unset colour (no button fill without "ButtonSelected").
#pragma once

#include "xtp/taskpanel/XTPPopupThemeOffice2003.h"

class CXTPResourceImages;

class CXTPPopupThemeResource : public CXTPPopupThemeOffice2003 {
 public:
  // From the process-wide set.
  void RefreshMetrics() override;

 protected:
  void RefreshMetricsFrom(CXTPResourceImages* pImages);
};
