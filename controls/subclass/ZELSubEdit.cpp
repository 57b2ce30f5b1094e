#include "controls/subclass/ZELSubEdit.h"

IMPLEMENT_DYNAMIC(CZELSubEdit, CZELSub)
