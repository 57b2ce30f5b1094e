#pragma once

#include <windows.h>

#include <memory>

#include "zel/testing/DibTarget.h"

namespace zel::testing {

// Tests that read a window's pixels from the screen share that screen with
// the display tests running beside them. While alive, this keeps the
// top-level window `top` above the others, raised (and repainted, unless
// `repaint` is false: a test of how a window repaints itself) until every
// sample point of `target`'s window rectangle (corners, edge middles, centre)
// belongs to `target` or one of its children; then restores `top`'s place.
class ScreenRead {
 public:
  ScreenRead(HWND top, HWND target, unsigned timeoutMs = 5000, bool repaint = true);
  ~ScreenRead();
  ScreenRead(const ScreenRead&) = delete;
  ScreenRead& operator=(const ScreenRead&) = delete;

  // True when `target` owns the sampled screen points.
  bool visible() const { return m_bVisible; }

 private:
  HWND m_hTop;
  bool m_bVisible = false;
};

struct ScreenReadOptions {
  // The whole window rectangle instead of the client area.
  bool withFrame = false;
  // Redraw everything before reading; off to see what the windows repaint
  // by themselves (after a move, a cover).
  bool repaint = true;
  // Time the windows are given to paint, posted work included.
  unsigned settleMs = 300;
};

// What the screen shows of `target`, not what it prints: `top` (the
// top-level window above it) is shown and raised until `target` owns its
// place on the screen, the windows are given time to paint, and the pixels
// are copied from the screen's DC. Null when `target` could not be brought
// into view.
std::unique_ptr<DibTarget> ReadScreen(HWND top, HWND target, const ScreenReadOptions& options = {});

// `window`'s whole rectangle in the client coordinates of `reference`
// (where it lies in a picture of that client area).
RECT WindowRectIn(HWND window, HWND reference);

// `window`'s client area, and its standard scroll bar idObject
// (OBJID_VSCROLL, OBJID_HSCROLL; empty when it shows none), in the client
// coordinates of `reference`.
RECT ClientRectIn(HWND window, HWND reference);
RECT ScrollBarRectIn(HWND window, LONG idObject, HWND reference);

// Pixels of `area` whose colours differ by more than `tolerance` on any
// channel between two pictures of the same size.
int CountDifferences(const DibTarget& a, const DibTarget& b, const RECT& area, int tolerance = 0);

}  // namespace zel::testing
