// IZELConditionValueProvider: what a control or an item adds as a further
// base so that conditions can ask it for its values. `context` is passed
// through unchanged from the caller of the evaluation (a tab index, for
// example); providers with a single subject ignore it.
#pragma once

#include "core/values/ZELConditionValue.h"

class IZELConditionValueProvider {
 public:
  // The value of the known name with that id (its position in the engine's
  // name list). An id the provider does not know should answer the flag
  // false.
  virtual CZELConditionValue GetConditionValue(int id, int context) = 0;
  // The value of any other word of a condition, given upper case. The
  // default answers the flag false.
  virtual CZELConditionValue GetFieldValue(LPCWSTR name, int context);

 protected:
  // Providers are owned and deleted as what they are, never through this
  // interface.
  ~IZELConditionValueProvider() = default;
};
