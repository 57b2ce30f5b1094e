// The Explorer look: the visual style's caption colours and expand
// buttons, or recoloured icons when the style's bitmaps are missing.
#pragma once

#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

class CXTPTaskPanelExplorerTheme : public CXTPTaskPanelPaintManager {
 public:
  CXTPTaskPanelExplorerTheme();
  void RefreshMetrics() override;

  BOOL m_bExplorerTheme = FALSE;  // themed look active
};

