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

// Its three switches, in declaration order, are given by the looks built on
// it (the ribbon's tab look sets 1, 0, 1); its own drawing is the flat one.
class CAppearanceSetPropertyPageFlat : public CXTPTabThemeFlat {
 public:
  BOOL m_bOption1 = FALSE;
  BOOL m_bOption2 = FALSE;
  BOOL m_bOption3 = FALSE;
};
