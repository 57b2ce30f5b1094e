#pragma once

// The DIB target's DC as the framework's CDC, for drawing code that takes a
// CDC* (the including test links the framework). The DC stays the target's:
// it is attached for the object's life, never deleted through it.

#include "mfc/win/Dc.h"
#include "zel/testing/DibTarget.h"

namespace zel::testing {

class DibDC : public CDC {
 public:
  explicit DibDC(DibTarget& target) { Attach(target.dc()); }
  ~DibDC() override { Detach(); }
  DibDC(const DibDC&) = delete;
  DibDC& operator=(const DibDC&) = delete;
};

}  // namespace zel::testing
