// The verbs of the selected OLE object as one popup after a placeholder.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPControlOleItems : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlOleItems)

 public:
  void OnBeforeLayout(int nLayoutMode) override;
  BOOL CanDropOnBar(CXTPCommandBar* pBar, CPoint pt, int& dropEffect) override;
};
