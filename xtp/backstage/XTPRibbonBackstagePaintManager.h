// The replaceable painter of the backstage view: the background once per
// paint and each menu item, with the three metrics the view's layout
// shares.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPControl;
class CXTPRibbonBackstageView;

class CXTPRibbonBackstagePaintManager {
 public:
  CXTPRibbonBackstagePaintManager(int nCommandInset, int nTextIndent, int nIconGap)
      : m_nCommandInset(nCommandInset), m_nTextIndent(nTextIndent), m_nIconGap(nIconGap) {}
  virtual ~CXTPRibbonBackstagePaintManager() = default;
  CXTPRibbonBackstagePaintManager(const CXTPRibbonBackstagePaintManager&) = delete;
  CXTPRibbonBackstagePaintManager& operator=(const CXTPRibbonBackstagePaintManager&) = delete;

  virtual void FillBackground(CDC* /*pDC*/, CXTPRibbonBackstageView* /*pView*/) {}
  virtual void DrawControl(CDC* /*pDC*/, CXTPRibbonBackstageView* /*pView*/,
                           CXTPControl* /*pControl*/) {}

  int m_nCommandInset;  // commands inside the menu column, left and right
  int m_nTextIndent;    // item's left edge to its icon or text
  int m_nIconGap;       // icon to text
};
