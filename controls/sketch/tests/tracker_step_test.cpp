// The tracker drag's step as a function of the bounds, the pointer, the
// grab offsets and the handle held.
#include <gtest/gtest.h>

#include "controls/sketch/ZELSketchTrackerStep.h"

namespace {

struct StepCase {
  const char* name;
  int handle;
  float mx, my;  // the pointer
  float dx, dy, sx, sy;
};

// Bounds (100, 50) 40 x 20; grabbed exactly on the handle, so the top-left
// offset is 0 for left/top handles and the bottom-right offset 0 for
// right/bottom ones.
TEST(SketchTrackerStep, MovesAndScalesPerHandleWithTheGuards) {
  const CZELSketchRect b(100.0f, 50.0f, 40.0f, 20.0f);
  const StepCase cases[] = {
      {"body moves", 0, 110.0f, 55.0f, 10.0f, 5.0f, 1.0f, 1.0f},
      {"top-left shrinks", 1, 110.0f, 55.0f, 10.0f, 5.0f, 0.75f, 0.75f},
      {"top-left collapse refused", 1, 140.0f, 70.0f, 0.0f, 0.0f, 1.0f, 1.0f},
      {"top-left past the right", 1, 150.0f, 55.0f, 0.0f, 5.0f, 1.0f, 0.75f},
      {"top", 2, 120.0f, 45.0f, 0.0f, -5.0f, 1.0f, 1.25f},
      {"top collapse does nothing", 2, 120.0f, 70.0f, 0.0f, 0.0f, 1.0f, 1.0f},
      {"top-right", 3, 150.0f, 60.0f, 0.0f, 10.0f, 1.25f, 0.5f},
      {"left", 4, 90.0f, 60.0f, -10.0f, 0.0f, 1.25f, 1.0f},
      {"left collapse refused", 4, 140.0f, 60.0f, 0.0f, 0.0f, 1.0f, 1.0f},
      {"left beyond the right refused", 4, 160.0f, 60.0f, 0.0f, 0.0f, 1.0f, 1.0f},
      {"right", 5, 160.0f, 60.0f, 0.0f, 0.0f, 1.5f, 1.0f},
      {"right past the left refused", 5, 90.0f, 60.0f, 0.0f, 0.0f, 1.0f, 1.0f},
      {"bottom-left", 6, 110.0f, 80.0f, 10.0f, 0.0f, 0.75f, 1.5f},
      {"bottom", 7, 120.0f, 60.0f, 0.0f, 0.0f, 1.0f, 0.5f},
      {"bottom collapse refused", 7, 120.0f, 50.0f, 0.0f, 0.0f, 1.0f, 1.0f},
      {"bottom-right", 8, 160.0f, 80.0f, 0.0f, 0.0f, 1.5f, 1.5f},
      {"bottom-right inverted refused", 8, 90.0f, 40.0f, 0.0f, 0.0f, 1.0f, 1.0f},
      {"no handle", -1, 160.0f, 80.0f, 0.0f, 0.0f, 1.0f, 1.0f},
  };
  for (const StepCase& k : cases) {
    const SKETCH_TRACKER_STEP s = ZELSketchTrackerStep(b, k.mx, k.my, 0.0f, 0.0f, 0.0f, 0.0f, k.handle);
    EXPECT_FLOAT_EQ(s.dx, k.dx) << k.name;
    EXPECT_FLOAT_EQ(s.dy, k.dy) << k.name;
    EXPECT_FLOAT_EQ(s.sx, k.sx) << k.name;
    EXPECT_FLOAT_EQ(s.sy, k.sy) << k.name;
  }
}

TEST(SketchTrackerStep, TheGrabOffsetsKeepThePointerWhereItTookHold) {
  const CZELSketchRect b(100.0f, 50.0f, 40.0f, 20.0f);
  // Grabbed 5 inside the body's top-left: a pointer that has not moved
  // moves nothing.
  SKETCH_TRACKER_STEP s = ZELSketchTrackerStep(b, 105.0f, 55.0f, 5.0f, 5.0f, -35.0f, -15.0f, 0);
  EXPECT_EQ(s.dx, 0.0f);
  EXPECT_EQ(s.dy, 0.0f);
  // The right handle grabbed 2 left of the edge, pointer 10 further right.
  s = ZELSketchTrackerStep(b, 148.0f, 60.0f, 0.0f, 0.0f, -2.0f, 0.0f, 5);
  EXPECT_FLOAT_EQ(s.sx, 50.0f / 40.0f);
  // A zero-width selection never scales in x.
  s = ZELSketchTrackerStep(CZELSketchRect(100.0f, 50.0f, 0.0f, 20.0f), 150.0f, 80.0f, 0.0f, 0.0f,
                           0.0f, 0.0f, 8);
  EXPECT_EQ(s.sx, 1.0f);
  EXPECT_FLOAT_EQ(s.sy, 1.5f);
}

}  // namespace
