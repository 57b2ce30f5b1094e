// The Picture control's arithmetic: placements, zoom steps and bounds, and
// the scroll anchor.
#include <gtest/gtest.h>

#include "controls/picture/ZELPictureLayout.h"

using namespace zel::picture;

namespace {

struct ThumbCase {
  int w, h;      // image
  CRect bounds;  // box
  int hAlign, vAlign;
  CRect expected;
};

TEST(PictureLayout, ThumbnailScalesOverflowingImagesAndAlignsSmallOnes) {
  const ThumbCase cases[] = {
      // Wider overflow: width fills, 150 high, moved 25 down.
      {400, 300, CRect(0, 0, 200, 200), 1, 1, CRect(0, 25, 200, 175)},
      // Width overflows more, yet the height would not fit: height fills, moved right.
      {300, 200, CRect(0, 0, 200, 100), 1, 1, CRect(25, 0, 175, 100)},
      // Taller overflow.
      {100, 400, CRect(0, 0, 200, 200), 1, 1, CRect(75, 0, 125, 200)},
      // Fits: placed like the clip layout (centre, and bottom-right).
      {100, 50, CRect(0, 0, 200, 100), 1, 1, CRect(50, 25, 150, 75)},
      {100, 50, CRect(0, 0, 200, 100), 2, 2, CRect(100, 50, 200, 100)},
      // Bounds away from the origin.
      {400, 300, CRect(10, 20, 210, 220), 0, 0, CRect(10, 45, 210, 195)},
  };
  for (const ThumbCase& c : cases) {
    const CRect rc = PlaceThumbnail(c.bounds, c.w, c.h, c.hAlign, c.vAlign, 0, 0);
    EXPECT_EQ(rc, c.expected) << c.w << "x" << c.h << " got " << rc.left << "," << rc.top << ","
                              << rc.right << "," << rc.bottom;
  }
  // A scaled thumbnail ignores the offsets; a fitting one takes them.
  EXPECT_EQ(PlaceThumbnail(CRect(0, 0, 200, 200), 400, 300, 1, 1, 7, 9), CRect(0, 25, 200, 175));
  EXPECT_EQ(PlaceThumbnail(CRect(0, 0, 200, 100), 100, 50, 0, 0, 7, 9), CRect(7, 9, 107, 59));
}

TEST(PictureLayout, ThumbnailOfAnImageWithoutSizeIsEmpty) {
  EXPECT_TRUE(PlaceThumbnail(CRect(0, 0, 200, 200), 0, 300, 1, 1, 0, 0).IsRectEmpty());
  EXPECT_TRUE(PlaceThumbnail(CRect(0, 0, 200, 200), 300, 0, 1, 1, 0, 0).IsRectEmpty());
}

TEST(PictureLayout, ClipAlignsOnlyOnTheAxesWithRoom) {
  EXPECT_EQ(PlaceClip(CRect(0, 0, 100, 100), 40, 20, 2, 2, 0, 0), CRect(60, 80, 100, 100));
  EXPECT_EQ(PlaceClip(CRect(0, 0, 100, 100), 40, 20, 1, 1, 3, -4), CRect(33, 36, 73, 56));
  // Larger than the bounds: stays at the top-left, offsets still apply.
  EXPECT_EQ(PlaceClip(CRect(0, 0, 100, 100), 300, 20, 2, 0, 5, 0), CRect(5, 0, 305, 20));
}

TEST(PictureLayout, StepZoomQuantisesToTheStep) {
  EXPECT_DOUBLE_EQ(StepZoom(1.0, 0.25, 1), 1.25);
  EXPECT_DOUBLE_EQ(StepZoom(1.3, 0.25, 1), 1.5);
  EXPECT_DOUBLE_EQ(StepZoom(1.3, 0.25, -1), 1.0);
  EXPECT_DOUBLE_EQ(StepZoom(1.0, 0.25, -2), 0.5);
}

TEST(PictureLayout, ZoomRangeRunsFromTheStepToTheLargestFittingLevel) {
  // 1000 pixels: Q = 32, levels up to trunc(31 / 0.25) = 124: factor 32.
  ZoomRange r = GetZoomRange(0.25, 1000, 300);
  EXPECT_DOUBLE_EQ(r.dMin, 0.25);
  EXPECT_DOUBLE_EQ(r.dMax, 32.0);
  EXPECT_LE(1000 * r.dMax, 32767.0);
  // 3000 pixels: Q = 10, factor 10.
  r = GetZoomRange(0.25, 400, 3000);
  EXPECT_DOUBLE_EQ(r.dMax, 10.0);
  // An image larger than 32767 pixels still keeps the smallest step.
  r = GetZoomRange(0.25, 40000, 10);
  EXPECT_DOUBLE_EQ(r.dMax, 0.25);
  EXPECT_DOUBLE_EQ(ClampZoom(0.0, r), 0.25);
  EXPECT_DOUBLE_EQ(ClampZoom(-3.0, GetZoomRange(0.25, 100, 100)), 0.25);
  EXPECT_DOUBLE_EQ(ClampZoom(1e9, GetZoomRange(0.25, 100, 100)), 327.0);
}

TEST(PictureLayout, AnchorKeepsTheImagePointUnderTheMouse) {
  // At zoom 1, scroll 40, mouse at 60: image x 100. At zoom 2 it is drawn
  // at 200 - scroll: scroll 140 keeps it at 60.
  const int ix = ImageCoordinate(40, 60, 1.0);
  EXPECT_EQ(ix, 100);
  EXPECT_EQ(AnchorScroll(0, ix, 2.0, 60), 140);
  EXPECT_EQ(AnchorScroll(140, ix, 2.0, 60), 140);
  EXPECT_EQ(ZoomedSize(401, 0.5), 200);
  EXPECT_EQ(ZoomedSize(100, 0.0), 0);
}

}  // namespace
