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

// A target of its own with its DC, for a test that draws a picture through
// dc and probes dib. Given a colour, the picture starts filled with it,
// opaque; otherwise it is as the DIB section was made.
struct DibPicture {
  DibPicture(int width, int height) : dib(width, height) {}
  DibPicture(int width, int height, COLORREF fill) : dib(width, height) {
    dib.Fill(0xFF000000u | GetRValue(fill) << 16 | GetGValue(fill) << 8 | GetBValue(fill));
  }

  DibTarget dib;
  DibDC dc{dib};
};

}  // namespace zel::testing
