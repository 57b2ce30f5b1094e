// A clock fixed at one time, installed as the calendar utilities' time
// provider for the life of the object; whatever provider was installed
// before comes back at the end, so clocks nest.
#pragma once

#include "xtp/common/XTPCalendarTimeProvider.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace zel::testing {

class FixedClock : public ITimeProvider {
 public:
  explicit FixedClock(const COleDateTime& dtNow = COleDateTime())
      : m_now(dtNow), m_pPrevious(CXTPCalendarUtils::GetTimeProvider()) {
    CXTPCalendarUtils::SetTimeProvider(this);
  }
  ~FixedClock() override { CXTPCalendarUtils::SetTimeProvider(m_pPrevious); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

  COleDateTime GetCurrentTime() override { return m_now; }

  COleDateTime m_now;

 private:
  ITimeProvider* m_pPrevious;
};

}  // namespace zel::testing
