// Tab colours of the flat Office 2013 look: white tabs, a blue selected
// tab, no navigate-button background.
#pragma once

#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

class CXTPTabColorSetOffice2013 : public CXTPTabPaintManagerColorSet {
 public:
  void RefreshMetrics() override;
  void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc) override;
  COLORREF GetTabFaceColor(CXTPTabManagerItem* pItem) const override;
};
