#include "core/values/ZELConditionToken.h"

IMPLEMENT_DYNAMIC(CZELConditionToken, CObject)
