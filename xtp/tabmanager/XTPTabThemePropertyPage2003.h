// Property-page tabs with a slanted leading edge, outlined with an inner
// light line, the selected tab joined to the client area by a seam.
#pragma once

#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

class CAppearanceSetPropertyPage2003 : public CXTPTabPaintManagerTheme {
 public:
  CAppearanceSetPropertyPage2003();

  CRect GetHeaderMargin() override;
  CRect GetButtonDrawRect(const CXTPTabManagerItem* pItem) override;
  CRect FillClient(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager) override;
  void DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) override;
  int GetDefaultColorStyle() override { return 4; }
};
