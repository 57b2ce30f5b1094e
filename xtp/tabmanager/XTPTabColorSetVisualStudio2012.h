// Tab colours of the flat Visual Studio 2012 looks, light and dark: fixed
// custom colours, no navigate-button background.
#pragma once

#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

class CXTPTabColorSetVisualStudio2012 : public CXTPTabPaintManagerColorSet {
 public:
  void RefreshMetrics() override;
  void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc) override;
  COLORREF GetTabFaceColor(CXTPTabManagerItem* pItem) const override;
};

class CXTPTabColorSetVisualStudio2012Dark : public CXTPTabColorSetVisualStudio2012 {
 public:
  void RefreshMetrics() override;
};
