// Classic 3-D property-page tabs with rounded corner pixels.
#pragma once

#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

class CXTPTabThemeOffice2000 : public CXTPTabPaintManagerTheme {
 public:
  CXTPTabThemeOffice2000();

  CRect GetHeaderClipBox(CDC* pDC, CXTPTabManager* pTabManager) override;
  CRect GetClientMargin() override;
  CRect FillClient(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager) override;
  void DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) override;
};
