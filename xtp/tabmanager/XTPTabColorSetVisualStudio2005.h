// Tab colours of the Visual Studio 2005 look: white selected tabs, the
// Office 2003 colours where Luna colours are allowed, else light headers
// per Windows theme with gradient tabs.
#pragma once

#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"

class CColorSetVisualStudio2005 : public CXTPTabColorSetOffice2003 {
 public:
  void RefreshMetrics() override;
  COLORREF FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) override;

  BOOL m_bGradientButton = FALSE;
};
