#include "controls/sketch/ZELSketchTrackerStep.h"

namespace {

// n / d, or 1 unless both are positive.
float Factor(float n, float d) { return n > 0.0f && d > 0.0f ? n / d : 1.0f; }

}  // namespace

SKETCH_TRACKER_STEP ZELSketchTrackerStep(const CZELSketchRect& b, float mx, float my, float tx,
                                         float ty, float rx, float ry, int nHandle) {
  const float w = b.Width, h = b.Height;
  const float dl = mx - b.X - tx, dt = my - b.Y - ty;
  const float nw = mx - b.X - rx, nh = my - b.Y - ry;
  SKETCH_TRACKER_STEP s;
  switch (nHandle) {
    case 0:
      s.dx = dl;
      s.dy = dt;
      break;
    case 1:
      s.sx = Factor(w - dl, w);
      s.sy = Factor(h - dt, h);
      s.dx = s.sx == 1.0f ? 0.0f : dl;
      s.dy = s.sy == 1.0f ? 0.0f : dt;
      break;
    case 2:
      s.sy = Factor(h - dt, h);
      if (s.sy != 1.0f) s.dy = dt;
      break;
    case 3:
      s.sx = Factor(nw, w);
      s.sy = Factor(h - dt, h);
      s.dy = s.sy == 1.0f ? 0.0f : dt;
      break;
    case 4:
      s.sx = Factor(w - dl, w);
      if (s.sx != 1.0f) s.dx = dl;
      break;
    case 5:
      s.sx = Factor(nw, w);
      break;
    case 6:
      s.sx = Factor(w - dl, w);
      s.sy = Factor(nh, h);
      s.dx = s.sx == 1.0f ? 0.0f : dl;
      break;
    case 7:
      s.sy = Factor(nh, h);
      break;
    case 8:
      s.sx = Factor(nw, w);
      s.sy = Factor(nh, h);
      break;
    default:
      break;
  }
  return s;
}
