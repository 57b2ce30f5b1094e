// The Office 2003 look: scheme-coloured gradients, a bold Tahoma caption
// and groups that reach the panel's right edge.
#pragma once

#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

class CXTPTaskPanelOffice2003Theme : public CXTPTaskPanelPaintManager {
 public:
  CXTPTaskPanelOffice2003Theme();
  void RefreshMetrics() override;
};
