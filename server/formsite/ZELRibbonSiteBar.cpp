#include "server/formsite/ZELRibbonSiteBar.h"

IMPLEMENT_DYNCREATE(CZELRibbonSiteBar, CXTPRibbonBar)
