// The text editor's rectangle rules as tables: the toolbar side with its
// margins and button places, the position kept inside the canvas, and the
// resizing borders with their corners, the buttons' tab and the strip the
// canvas shows through.
#include <gtest/gtest.h>

#include "controls/sketch/ZELSketchEditBoxGeometry.h"

namespace {

constexpr RECT kCanvas = {100, 50, 600, 400};

TEST(SketchEditToolbar, TheSideFollowsTheRoomInTheCanvas) {
  struct Case {
    RECT rc;
    int side;
    RECT margins;
    POINT first, last;  // buttons 1 and 4
  } cases[] = {
      // Room above.
      {{200, 100, 300, 150}, 1, {4, 23, 4, 4}, {4, 4}, {62, 4}},
      // Above the canvas's top edge, room below.
      {{200, 40, 300, 150}, 2, {4, 4, 4, 23}, {4, 91}, {62, 91}},
      {{200, 50, 300, 150}, 2, {4, 4, 4, 23}, {4, 81}, {62, 81}},
      // Full height: the left, then the right side.
      {{200, 50, 300, 400}, 3, {23, 4, 4, 4}, {4, 4}, {4, 62}},
      {{100, 50, 300, 400}, 4, {4, 4, 23, 4}, {180, 4}, {180, 62}},
      // The whole canvas: no toolbar.
      {{100, 50, 600, 400}, 0, {4, 4, 4, 4}, {0, 0}, {0, 0}},
      {{90, 40, 610, 410}, 0, {4, 4, 4, 4}, {0, 0}, {0, 0}},
  };
  for (const Case& k : cases) {
    const SKETCH_EDIT_TOOLBAR t = SketchEditToolbarLayout(k.rc, kCanvas);
    SCOPED_TRACE(testing::Message() << k.rc.left << "," << k.rc.top << "," << k.rc.right << ","
                                    << k.rc.bottom);
    EXPECT_EQ(t.nSide, k.side);
    EXPECT_TRUE(::EqualRect(&t.rcMargins, &k.margins));
    EXPECT_EQ(t.aButtons[0].x, k.first.x);
    EXPECT_EQ(t.aButtons[0].y, k.first.y);
    EXPECT_EQ(t.aButtons[3].x, k.last.x);
    EXPECT_EQ(t.aButtons[3].y, k.last.y);
  }
  // The middle buttons keep their 18-pixel step after the font button's 22.
  const SKETCH_EDIT_TOOLBAR t = SketchEditToolbarLayout({200, 100, 300, 150}, kCanvas);
  EXPECT_EQ(t.aButtons[1].x, 26);
  EXPECT_EQ(t.aButtons[2].x, 44);
}

TEST(SketchEditClamp, PositionsStayInsideTheCanvasAndAtLeast82By40) {
  const RECT current = {200, 100, 300, 200};
  struct Case {
    const char* what;
    UINT flags;
    int x, y, cx, cy;
    int ex, ey, ecx, ecy;
    bool bSizeAfter;  // SWP_NOSIZE cleared (or never set)
  } cases[] = {
      {"inside", 0, 210, 110, 100, 100, 210, 110, 100, 100, true},
      {"left edge dragged out", 0, 90, 100, 210, 100, 100, 100, 200, 100, true},
      {"top edge dragged out", 0, 200, 30, 100, 170, 200, 50, 100, 150, true},
      {"right edge dragged out", SWP_NOMOVE, 0, 0, 450, 100, 0, 0, 400, 100, true},
      {"bottom edge dragged out", SWP_NOMOVE, 0, 0, 100, 350, 0, 0, 100, 300, true},
      {"too small", SWP_NOMOVE, 0, 0, 50, 20, 0, 0, 82, 40, true},
      {"moved out to the left", SWP_NOSIZE, 90, 100, 0, 0, 100, 100, 90, 100, true},
      {"moved out above", SWP_NOSIZE, 200, 20, 0, 0, 200, 50, 100, 70, true},
      {"moved inside", SWP_NOSIZE, 150, 60, 0, 0, 150, 60, 0, 0, false},
      {"moved beyond the right edge", SWP_NOSIZE, 550, 100, 0, 0, 550, 100, 0, 0, false},
      {"wider than the canvas", 0, 50, 100, 700, 100, 100, 100, 500, 100, true},
      {"neither", SWP_NOMOVE | SWP_NOSIZE, 0, 0, 0, 0, 0, 0, 0, 0, false},
  };
  for (const Case& k : cases) {
    WINDOWPOS wp = {};
    wp.flags = k.flags | SWP_NOZORDER;
    wp.x = k.x;
    wp.y = k.y;
    wp.cx = k.cx;
    wp.cy = k.cy;
    SketchEditClampPosition(wp, current, kCanvas);
    SCOPED_TRACE(k.what);
    EXPECT_EQ(wp.x, k.ex);
    EXPECT_EQ(wp.y, k.ey);
    EXPECT_EQ(wp.cx, k.ecx);
    EXPECT_EQ(wp.cy, k.ecy);
    EXPECT_EQ((wp.flags & SWP_NOSIZE) == 0, k.bSizeAfter);
  }
  // The minimum wins over a canvas too small for it.
  WINDOWPOS wp = {};
  wp.flags = SWP_NOMOVE;
  wp.cx = 100;
  wp.cy = 100;
  SketchEditClampPosition(wp, current, {100, 50, 150, 70});
  EXPECT_EQ(wp.cx, 82);
  EXPECT_EQ(wp.cy, 40);
}

TEST(SketchEditHitTest, BordersCornersTabAndStrip) {
  const RECT w = {100, 100, 300, 200};
  struct Case {
    int side;
    RECT margins;
    POINT pt;
    LRESULT hit;
  } cases[] = {
      // Toolbar on top: margins 4, 23, 4, 4; the tab to x 182, the strip to y 118.
      {1, {4, 23, 4, 4}, {150, 150}, HTCLIENT},
      {1, {4, 23, 4, 4}, {102, 150}, HTLEFT},
      {1, {4, 23, 4, 4}, {104, 129}, HTTOPLEFT},  // 6 below the top band
      {1, {4, 23, 4, 4}, {104, 130}, HTLEFT},
      {1, {4, 23, 4, 4}, {102, 190}, HTBOTTOMLEFT},
      {1, {4, 23, 4, 4}, {102, 189}, HTLEFT},
      {1, {4, 23, 4, 4}, {298, 150}, HTRIGHT},
      {1, {4, 23, 4, 4}, {298, 126}, HTTOPRIGHT},
      {1, {4, 23, 4, 4}, {296, 195}, HTBOTTOMRIGHT},
      {1, {4, 23, 4, 4}, {150, 110}, HTCLIENT},  // the buttons
      {1, {4, 23, 4, 4}, {102, 102}, HTCLIENT},
      {1, {4, 23, 4, 4}, {182, 110}, HTCLIENT},
      {1, {4, 23, 4, 4}, {183, 110}, HTTRANSPARENT},
      {1, {4, 23, 4, 4}, {250, 118}, HTTRANSPARENT},
      {1, {4, 23, 4, 4}, {298, 110}, HTTRANSPARENT},
      {1, {4, 23, 4, 4}, {250, 119}, HTTOP},  // between the strip and the edit
      {1, {4, 23, 4, 4}, {250, 123}, HTTOP},
      {1, {4, 23, 4, 4}, {290, 121}, HTTOPRIGHT},
      {1, {4, 23, 4, 4}, {150, 198}, HTBOTTOM},
      {1, {4, 23, 4, 4}, {110, 198}, HTBOTTOMLEFT},
      {1, {4, 23, 4, 4}, {111, 198}, HTBOTTOM},
      // At the bottom.
      {2, {4, 4, 4, 23}, {150, 190}, HTCLIENT},
      {2, {4, 4, 4, 23}, {250, 181}, HTTRANSPARENT},
      {2, {4, 4, 4, 23}, {250, 179}, HTBOTTOM},
      {2, {4, 4, 4, 23}, {150, 102}, HTTOP},
      {2, {4, 4, 4, 23}, {298, 102}, HTTOPRIGHT},
      // On the left.
      {3, {23, 4, 4, 4}, {110, 150}, HTCLIENT},
      {3, {23, 4, 4, 4}, {110, 190}, HTTRANSPARENT},
      {3, {23, 4, 4, 4}, {121, 185}, HTLEFT},
      {3, {23, 4, 4, 4}, {121, 195}, HTBOTTOMLEFT},
      {3, {23, 4, 4, 4}, {200, 198}, HTBOTTOM},
      // On the right.
      {4, {4, 4, 23, 4}, {290, 150}, HTCLIENT},
      {4, {4, 4, 23, 4}, {290, 190}, HTTRANSPARENT},
      {4, {4, 4, 23, 4}, {279, 186}, HTRIGHT},
      {4, {4, 4, 23, 4}, {102, 150}, HTLEFT},
      // No toolbar.
      {0, {4, 4, 4, 4}, {102, 102}, HTTOPLEFT},
      {0, {4, 4, 4, 4}, {150, 102}, HTTOP},
      {0, {4, 4, 4, 4}, {150, 150}, HTCLIENT},
      {0, {4, 4, 4, 4}, {298, 198}, HTBOTTOMRIGHT},
  };
  for (const Case& k : cases)
    EXPECT_EQ(SketchEditHitTest(k.pt, w, k.margins, k.side), k.hit)
        << "side " << k.side << " at " << k.pt.x << "," << k.pt.y;
}

}  // namespace
