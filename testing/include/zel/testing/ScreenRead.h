#pragma once

#include <windows.h>

namespace zel::testing {

// Tests that read a window's pixels from the screen share that screen with
// the display tests running beside them. While alive, this keeps the
// top-level window `top` above the others, raised and repainted until every
// sample point of `target`'s window rectangle (corners, edge middles, centre)
// belongs to `target` or one of its children; then restores `top`'s place.
class ScreenRead {
 public:
  ScreenRead(HWND top, HWND target, unsigned timeoutMs = 5000);
  ~ScreenRead();
  ScreenRead(const ScreenRead&) = delete;
  ScreenRead& operator=(const ScreenRead&) = delete;

  // True when `target` owns the sampled screen points.
  bool visible() const { return m_bVisible; }

 private:
  HWND m_hTop;
  bool m_bVisible = false;
};

}  // namespace zel::testing
