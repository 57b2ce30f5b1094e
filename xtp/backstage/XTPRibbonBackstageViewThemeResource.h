// The backstage drawn from the current resource theme: a white page with
// the menu column, the highlights and the active page's notch taken from
// its pictures and its menu text colour from its INI.
#pragma once

#include "xtp/backstage/XTPRibbonBackstagePaintManager.h"

class CXTPRibbonBackstageViewThemeResource : public CXTPRibbonBackstagePaintManager {
 public:
  CXTPRibbonBackstageViewThemeResource(int nCommandInset = 6, int nTextIndent = 15,
                                       int nIconGap = 7)
      : CXTPRibbonBackstagePaintManager(nCommandInset, nTextIndent, nIconGap) {}

  void FillBackground(CDC* pDC, CXTPRibbonBackstageView* pView) override;
  void DrawControl(CDC* pDC, CXTPRibbonBackstageView* pView, CXTPControl* pControl) override;

 private:
  void DrawCommand(CDC* pDC, CXTPRibbonBackstageView* pView, CXTPControl* pControl, BOOL bEnabled,
                   BOOL bHighlighted);
  void DrawTab(CDC* pDC, CXTPRibbonBackstageView* pView, CXTPControl* pControl, BOOL bEnabled,
               BOOL bActive, BOOL bHighlighted);
};
