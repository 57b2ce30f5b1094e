// Tab colours of the Visual Studio 2010 look: dark blue header in a woven
// pattern, pale yellow selected tabs with a gloss on newer Windows.
#pragma once

#include "xtp/tabmanager/XTPTabColorSetVisualStudio2008.h"

class CXTPTabColorSetVisualStudio2010 : public CXTPTabColorSetVisualStudio2008 {
 public:
  CXTPTabColorSetVisualStudio2010();
  ~CXTPTabColorSetVisualStudio2010() override;

  void RefreshMetrics() override;
  void SetItemTextColor(CDC* pDC, CXTPTabManagerItem* pItem) override;
  void FillHeader(CDC* pDC, CRect rc, CXTPTabManager* pTabManager) override;
  COLORREF FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) override;
  void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc) override;

  BOOL m_bWin6 = FALSE;
  CBrush m_brushHeader;
};
