// The popup that shows one tab's groups while the ribbon is minimised. Its
// copy of the tab, layout and drawing come with the group layout; here it
// is the popup toolbar that remembers its ribbon and tab.
#pragma once

#include "xtp/commandbars/XTPPopupBar.h"

class CXTPRibbonBar;
class CXTPRibbonTab;

class CXTPRibbonTabPopupToolBar : public CXTPPopupToolBar {
 public:
  explicit CXTPRibbonTabPopupToolBar(CXTPRibbonTab* pRibbonTab);

  CXTPRibbonTab* m_pRibbonTab;           // not owned: the tab whose groups it shows
  CXTPRibbonBar* m_pRibbonBar;           // not owned
  CRect m_rcGroups = CRect(0, 0, 0, 0);
};
