// One step of a tracker drag: the move and the scale that a pointer at M
// gives the selection bounds B for the handle held (0 the body, 1 to 8 the
// handles top-left, top, top-right, left, right, bottom-left, bottom,
// bottom-right). T and R are the grab offsets from B's top-left and
// bottom-right corners. A size that would not stay positive is refused.
#pragma once

#include "controls/sketch/ZELSketchObject.h"

struct SKETCH_TRACKER_STEP {
  float dx = 0.0f;
  float dy = 0.0f;
  float sx = 1.0f;
  float sy = 1.0f;
};

SKETCH_TRACKER_STEP ZELSketchTrackerStep(const CZELSketchRect& b, float mx, float my, float tx,
                                         float ty, float rx, float ry, int nHandle);
