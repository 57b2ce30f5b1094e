/*
 * Gives CZELRibbonSiteBar its MFC run-time class, so it can be created dynamically.
 */
#include "core/oledll/ZELRibbonSiteBar.h"

IMPLEMENT_DYNCREATE(CZELRibbonSiteBar, CXTPRibbonBar)
