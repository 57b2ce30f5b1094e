// The flat blue backstage menu: filled items with white text, no images.
#pragma once

#include "xtp/backstage/XTPRibbonBackstagePaintManager.h"

class CXTPRibbonBackstageViewThemeOffice2013 : public CXTPRibbonBackstagePaintManager {
 public:
  // Also the fill of an idle item, which therefore merges with the page around it.
  static constexpr COLORREF kBackground = RGB(43, 87, 154);
  static constexpr COLORREF kHot = RGB(25, 71, 138);
  static constexpr COLORREF kActive = RGB(62, 109, 181);

  // The zero inset starts captions 15 pixels into the item. The icon gap only goes to the base
  // class, since DrawControl here draws no icons.
  CXTPRibbonBackstageViewThemeOffice2013(int nCommandInset = 0, int nTextIndent = 15,
                                         int nIconGap = 7)
      : CXTPRibbonBackstagePaintManager(nCommandInset, nTextIndent, nIconGap) {}

  void FillBackground(CDC* pDC, CXTPRibbonBackstageView* pView) override;
  void DrawControl(CDC* pDC, CXTPRibbonBackstageView* pView, CXTPControl* pControl) override;
};
