// Flat rectangular tabs outlined in the border colour, and the flat
// property-page look built on them.
#pragma once

#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

class CXTPTabThemeFlat : public CXTPTabPaintManagerTheme {
 public:
  CXTPTabThemeFlat();

  CRect FillClient(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager) override;
  void DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) override;
  int GetDefaultColorStyle() override { return 2; }
};

class CAppearanceSetPropertyPageFlat : public CXTPTabThemeFlat {};
