#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"

#include "xtp/ribbon/XTPRibbonTab.h"

CXTPRibbonTabPopupToolBar::CXTPRibbonTabPopupToolBar(CXTPRibbonTab* pRibbonTab)
    : m_pRibbonTab(pRibbonTab), m_pRibbonBar(pRibbonTab ? pRibbonTab->GetRibbonBar() : nullptr) {}
