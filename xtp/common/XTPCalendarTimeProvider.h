// Where the calendar classes read "now": an installable provider, so that
// a host (or a test) can fix the clock.
#pragma once

#include <windows.h>

#include "mfc/core/OleDateTime.h"

#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  virtual COleDateTime GetCurrentTime() = 0;
};

// The local clock of the machine.
class DefaultTimeProvider : public ITimeProvider {
 public:
  // Invalid when the clock cannot be converted to a date.
  COleDateTime GetCurrentTime() override;
};
