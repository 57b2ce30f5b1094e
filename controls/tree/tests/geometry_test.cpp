// The Tree's layout arithmetic as tables, with the text sizes given: the
// measured width, where each part of a row lies, the vertical scroll cut
// and the scroll target that brings an item below the window into view.
#include <gtest/gtest.h>

#include <vector>

#include "controls/tree/ZELTreeRowGeometry.h"

using namespace zel::tree;

namespace {

// Each expected width is a sum in row order, so a failure shows which part is off: 2 before the
// content, 20 for each level, box or swatch plus 4, image plus 5, the text and 2 after it. Rich
// text goes without the last 2: 42 against 44.
TEST(TreeGeometry, MeasuredWidthAddsEachPart) {
  struct Case {
    const char* name;
    MeasureInput in;
    int width;
  };
  // Generic because each case passes its own lambda type. The text width is set before f runs, so
  // a case changes just the inputs it is about.
  auto make = [](auto f) {
    MeasureInput in;
    in.textWidth = 40;
    f(in);
    return in;
  };
  const Case cases[] = {
      {"text only, top level", make([](MeasureInput&) {}), 2 + 40 + 2},
      {"level 2", make([](MeasureInput& in) { in.level = 2; }), 2 + 40 + 40 + 2},
      {"check box of a 16 row: 13", make([](MeasureInput& in) { in.checkBoxSide = kCheckBoxLeft; }),
       2 + 13 + 4 + 40 + 2},
      {"check box of a 10 row keeps 10", make([](MeasureInput& in) {
         in.checkBoxSide = kCheckBoxRight;
         in.styleHeight = 10;
       }),
       2 + 10 + 4 + 40 + 2},
      {"check box glyph width wins", make([](MeasureInput& in) {
         in.checkBoxSide = kCheckBoxLeft;
         in.glyphWidth = 18;
       }),
       2 + 18 + 4 + 40 + 2},
      {"swatch", make([](MeasureInput& in) {
         in.hasSwatch = TRUE;
         in.swatchWidth = 9;
       }),
       2 + 9 + 4 + 40 + 2},
      {"image", make([](MeasureInput& in) { in.imageWidth = 16; }), 2 + 16 + 5 + 40 + 2},
      {"rich text is taken as measured", make([](MeasureInput& in) { in.html = TRUE; }), 2 + 40},
  };
  for (const Case& c : cases) EXPECT_EQ(MeasureWidth(c.in), c.width) << c.name;
}

// clientRight follows the row's right edge, so the client area cuts no text until a test sets
// clientRight lower.
RowInput Row(int left = 0, int top = 0, int right = 300, int bottom = 20) {
  RowInput in;
  in.rect = {left, top, right, bottom};
  in.clientRight = right;
  return in;
}

// The button cell is 20 wide and starts at 20 times the level, less 20 without the root indent;
// the content starts 2 past it. Level 2 without the indent: 40 - 20 = 20, content at 42, as for
// level 1 with it.
TEST(TreeGeometry, ButtonCellAndImageStartByLevelAndRootIndent) {
  struct Case {
    int level;
    BOOL rootIndent;
    int cellLeft;
    int start;
  };
  const Case cases[] = {
      {0, TRUE, 0, 22}, {1, TRUE, 20, 42}, {0, FALSE, -20, 2}, {2, FALSE, 20, 42}};
  for (const Case& c : cases) {
    RowInput in = Row();
    in.level = c.level;
    in.rootIndent = c.rootIndent;
    in.imageWidth = 16;
    in.imageHeight = 16;
    RowGeometry g;
    ComputeRowGeometry(in, g);
    EXPECT_EQ(g.button, CRect(c.cellLeft, 0, c.cellLeft + 20, 20)) << c.level;
    EXPECT_EQ(g.image, CRect(c.start, 2, c.start + 16, 18)) << c.level;
    EXPECT_EQ(g.text.left, c.start + 16 + 5 - 2) << c.level;
  }
}

// On the left side one inset serves both axes: a 30 row gives (30 - 13) / 2 = 8, so the box is at
// y 8 and x 22 + 8 = 30. A larger glyph is centred on the box: 17 wide against 13 moves the left
// edge from 23 to 21.
TEST(TreeGeometry, CheckBoxIsAtMost13CentredOrTheGlyphsSize) {
  struct Case {
    const char* name;
    int rowHeight;
    int side;
    int glyphW, glyphH;
    CRect box;
  };
  // Row at x 0..300, level 0 with the root step: start 22.
  const Case cases[] = {
      {"small row keeps its size", 10, kCheckBoxLeft, 0, 0, CRect(23, 1, 31, 9)},
      {"16 row: 13 centred", 16, kCheckBoxLeft, 0, 0, CRect(23, 1, 36, 14)},
      {"30 row: 13 centred", 30, kCheckBoxLeft, 0, 0, CRect(30, 8, 43, 21)},
      {"right side ends at R", 16, kCheckBoxRight, 0, 0, CRect(285, 1, 298, 14)},
      {"larger glyph takes its size", 16, kCheckBoxLeft, 17, 15, CRect(21, 0, 38, 15)},
      {"smaller glyph keeps the box", 16, kCheckBoxLeft, 9, 9, CRect(23, 1, 36, 14)},
  };
  for (const Case& c : cases) {
    RowInput in = Row(0, 0, 300, c.rowHeight);
    in.checkBoxSide = c.side;
    in.glyphWidth = c.glyphW;
    in.glyphHeight = c.glyphH;
    RowGeometry g;
    ComputeRowGeometry(in, g);
    EXPECT_EQ(g.checkBox, c.box) << c.name;
  }
}

// On either side the box is outermost and the swatch follows inwards, 4 apart: a left box ending
// at 38 puts the swatch at 42, a right box starting at 283 ends it at 279. A close button moves
// the right-hand parts by 20, from 283 to 263 and from 270 to 250.
TEST(TreeGeometry, SwatchAndCloseButtonPlacement) {
  struct Case {
    const char* name;
    int checkSide;
    BOOL swatchRight;
    BOOL hasClose;
    CRect swatch;
    CRect box;
    CRect close;
  };
  // 300 x 20 row, swatch 9 x 9, start 22; a box is 13 at (y 3..16).
  const Case cases[] = {
      {"left swatch alone", kCheckBoxNone, FALSE, FALSE, CRect(22, 5, 31, 14), CRect(), CRect()},
      {"right swatch alone", kCheckBoxNone, TRUE, FALSE, CRect(280, 5, 289, 14), CRect(), CRect()},
      {"left swatch after a left box", kCheckBoxLeft, FALSE, FALSE, CRect(42, 5, 51, 14),
       CRect(25, 3, 38, 16), CRect()},
      {"right swatch before a right box", kCheckBoxRight, TRUE, FALSE, CRect(270, 5, 279, 14),
       CRect(283, 3, 296, 16), CRect()},
      {"close button moves both right parts", kCheckBoxRight, TRUE, TRUE, CRect(250, 5, 259, 14),
       CRect(263, 3, 276, 16), CRect(284, 2, 300, 18)},
      {"left parts stay beside a close button", kCheckBoxLeft, FALSE, TRUE, CRect(42, 5, 51, 14),
       CRect(25, 3, 38, 16), CRect(284, 2, 300, 18)},
  };
  for (const Case& c : cases) {
    RowInput in = Row();
    in.checkBoxSide = c.checkSide;
    in.hasSwatch = TRUE;
    in.swatchRight = c.swatchRight;
    in.swatchWidth = in.swatchHeight = 9;
    in.closeButton = c.hasClose;
    RowGeometry g;
    ComputeRowGeometry(in, g);
    EXPECT_EQ(g.swatch, c.swatch) << c.name;
    // Without a check box the table's box is a filler and is not compared. The close rectangle is
    // compared in each case and must be empty when there is no button.
    if (c.checkSide != kCheckBoxNone) {
      EXPECT_EQ(g.checkBox, c.box) << c.name;
    }
    EXPECT_EQ(g.close, c.close) << c.name;
  }
}

// The final 4 is taken once if anything stands on the right, not once per part: all three leave
// 300 - 17 - 13 - 20 - 4 = 246.
TEST(TreeGeometry, TextRoomEndsLeftOfTheRightHandParts) {
  struct Case {
    const char* name;
    BOOL box, swatch, close;
    int availableRight;
  };
  // Box 13, swatch 9: (13 + 4) + (9 + 4) + 20 + 4 with all three.
  const Case cases[] = {
      {"nothing on the right", FALSE, FALSE, FALSE, 300},
      {"box", TRUE, FALSE, FALSE, 300 - 17 - 4},
      {"swatch", FALSE, TRUE, FALSE, 300 - 13 - 4},
      {"close", FALSE, FALSE, TRUE, 300 - 20 - 4},
      {"all three", TRUE, TRUE, TRUE, 300 - 17 - 13 - 20 - 4},
  };
  for (const Case& c : cases) {
    RowInput in = Row();
    in.checkBoxSide = c.box ? kCheckBoxRight : kCheckBoxNone;
    in.hasSwatch = c.swatch;
    in.swatchRight = TRUE;
    in.swatchWidth = in.swatchHeight = 9;
    in.closeButton = c.close;
    in.alignment = DT_RIGHT;
    in.textWidth = 30;
    RowGeometry g;
    ComputeRowGeometry(in, g);
    EXPECT_EQ(g.textAvailableRight, c.availableRight) << c.name;
    // Right-aligned: its right edge 2 inside the room, then 2 wider.
    EXPECT_EQ(g.text.right, c.availableRight - 2 + 2) << c.name;
    EXPECT_EQ(g.text.Width(), 34) << c.name;
  }
}

// g is reused from step to step, so each call must overwrite the rectangles checked after it.
TEST(TreeGeometry, TextAlignmentClipAndRightEdge) {
  RowInput in = Row();
  in.textWidth = 50;
  RowGeometry g;
  ComputeRowGeometry(in, g);
  EXPECT_EQ(g.text, CRect(20, 0, 74, 20));  // measured at 22, 2 wider each side
  EXPECT_EQ(g.textRight, CRect(20, 0, 300, 20));

  in.alignment = DT_CENTER;
  ComputeRowGeometry(in, g);
  // The room from 22 to 300 is 278 wide: (278 - 50) / 2 = 114, so the box runs from 134 to 188.
  EXPECT_EQ(g.text, CRect(22 + (300 - 22 - 50) / 2 - 2, 0, 22 + (300 - 22 - 50) / 2 + 52, 20));

  // Scrolled left: clipped at 0 and the client's right, unless noClip.
  in = Row(-100, 0, 300, 20);
  // Below the row's right edge of 300, so a cut at 200 can only come from clientRight.
  in.clientRight = 200;
  in.textWidth = 400;
  ComputeRowGeometry(in, g);
  EXPECT_EQ(g.text.left, 0);
  EXPECT_EQ(g.text.right, 200);
  in.noClip = TRUE;
  ComputeRowGeometry(in, g);
  EXPECT_EQ(g.text, CRect(-80, 0, 324, 20));

  // Rich text lower than the row is centred vertically.
  in = Row();
  in.html = TRUE;
  in.textWidth = 10;
  in.textHeight = 8;
  ComputeRowGeometry(in, g);
  EXPECT_EQ(g.text.top, 6);
  EXPECT_EQ(g.text.bottom, 14);
}

// The cut is the smallest number of leading rows to scroll off so that the rest fit whole. Four 16
// rows in 40: dropping one leaves 48, dropping two leaves 32, so 2. A last row of 40 never fits in
// 30, so the cut reaches the row count, 4.
TEST(TreeGeometry, VerticalCutAndPage) {
  struct Case {
    std::vector<int> heights;
    int client;
    int cut;
  };
  const Case cases[] = {
      {{16, 16, 16}, 48, 0},      // fits exactly
      {{16, 16, 16, 16}, 48, 1},  // one too many
      {{16, 16, 16, 16}, 40, 2},  // the last row partial
      {{40, 10, 10, 10}, 30, 1},  // a tall first item
      {{10, 10, 10, 40}, 30, 4},  // a tall last item
  };
  for (const Case& c : cases) {
    int content = 0;
    for (int h : c.heights) content += h;
    EXPECT_EQ(VerticalCut(c.heights.data(), static_cast<int>(c.heights.size()), content, c.client),
              c.cut);
  }
}

// Rows leave at the top until they free at least the height of those entering below. For target 8
// under a window of 2..5, rows 6 to 8 bring 16 + 16 + 30 = 62; rows 2 to 4 free 48 and row 5 makes
// it 64, so the new top is 6.
TEST(TreeGeometry, ScrollDownTopBringsTheTargetIn) {
  const std::vector<int> h = {16, 16, 16, 16, 16, 16, 16, 16, 30, 16};
  struct Case {
    int first, last, target, top;
  };
  const Case cases[] = {
      {0, 3, 4, 1},  // one below: one step
      {0, 3, 6, 3},  // three below: three steps
      {2, 5, 8, 6},  // a 30 high target: four 16 rows go
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScrollDownTop(h.data(), c.first, c.last, c.target), c.top)
        << c.first << " " << c.target;
}

}  // namespace
