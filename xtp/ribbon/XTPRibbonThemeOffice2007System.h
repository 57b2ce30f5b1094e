// The default ribbon painter: the markup theme with the parts of the
// "XTP_IDR_OFFICE2007SYSTEM_STYLE" archive, which draw in system colours.
#pragma once

#include "xtp/ribbon/XTPRibbonMarkupTheme.h"

class CXTPRibbonThemeOffice2007System : public CXTPRibbonMarkupTheme {
 public:
  explicit CXTPRibbonThemeOffice2007System(CXTPPaintManager* pPaintManager);

  void RefreshMetrics() override;
  // SM_CYCAPTION with the quick access toolbar shown above the ribbon, else
  // 4 less.
  int GetCaptionHeight(const CXTPRibbonBar* pRibbonBar) override;
  // A translucent band with curved ends behind the quick access controls
  // above the ribbon.
  void DrawCaptionDecoration(CDC* pDC, CXTPRibbonBar* pRibbonBar) override;
};
