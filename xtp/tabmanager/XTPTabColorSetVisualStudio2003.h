// Tab colours of the Visual Studio 2003 look: the default set on an
// inactive-tab header, with darker navigate-button frames.
#pragma once

#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

class CColorSetVisualStudio2003 : public CXTPTabColorSetDefault {
 public:
  void RefreshMetrics() override;
  void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc) override;
};
