// The tab-group actions that apply to the active MDI child, as buttons
// after a placeholder.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPControlWorkspaceActions : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlWorkspaceActions)

 public:
  void OnBeforeLayout(int nLayoutMode) override;
};
