// Tab colours of the Visual Studio 2008 look: the Office 2003 colours where
// Luna colours are allowed, else bluish or greenish tabs per Windows theme.
#pragma once

#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"

class CXTPTabColorSetVisualStudio2008 : public CXTPTabColorSetOffice2003 {
 public:
  void RefreshMetrics() override;
  COLORREF FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) override;

  BOOL m_bGradientButton = FALSE;
};
