#include "core/values/ZELConditionValueProvider.h"

CZELConditionValue IZELConditionValueProvider::GetFieldValue(LPCWSTR /*name*/, int /*context*/) {
  return CZELConditionValue(false);
}
