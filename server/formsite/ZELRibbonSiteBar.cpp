#include "server/ZELRibbonSiteBar.h"

IMPLEMENT_DYNCREATE(CZELRibbonSiteBar, CXTPRibbonBar)
