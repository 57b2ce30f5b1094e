// Tab colours of the Office 2007 look, read from the process-wide theme's
// INI (the Office 2003 blue without one), with the theme's toolbar-button
// picture behind hot and pressed navigate buttons; and its Access variant.
#pragma once

#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"

class CXTPTabColorSetOffice2007 : public CXTPTabColorSetOffice2003 {
 public:
  void RefreshMetrics() override;
  void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc) override;

  CXTPPaintManagerColor m_clrNavigateButtonText;
};

class CXTPTabColorSetOffice2007Access : public CXTPTabColorSetOffice2007 {
 public:
  void RefreshMetrics() override;
};
