// The popup's resource look over a theme image set of its own, so that two
// popups can show two themes at once.
#pragma once

#include "server/shared/ZELResourceTheme.h"
#include "xtp/taskpanel/XTPPopupThemeResource.h"

class CZELPopupResourceTheme : public CZELResourceTheme<CXTPPopupThemeResource> {
 public:
  explicit CZELPopupResourceTheme(CXTPResourceImages* pResourceImages)
      : CZELResourceTheme<CXTPPopupThemeResource>(pResourceImages) {}

  // The "PopupControl" colours of its own set, whether or not it loaded.
  void RefreshMetrics() override { RefreshMetricsFrom(m_pResourceImages); }
};
