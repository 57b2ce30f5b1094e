#include "core/oledll/ZELRibbonBarEx.h"

IMPLEMENT_DYNCREATE(CZELRibbonBarEx, CXTPRibbonBar)
