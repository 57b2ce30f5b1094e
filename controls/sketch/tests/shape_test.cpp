// Sketch shapes: chain operations, segment geometry, pen rules, the run
// plan that Draw strokes, outline hit tests and the rubber-band rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/sketch/ZELSketchShape.h"

namespace {

// A shape over points it does not own; the fixture owns them, as the
// points layer does.
class Chain {
 public:
  // Each point is allocated separately, so its address stays valid when the vector grows. The
  // shape keeps these raw addresses.
  explicit Chain(std::vector<std::pair<float, float>> xy, bool bClosed = false) {
    shape.m_bClosed = bClosed;
    for (auto [x, y] : xy) {
      points.push_back(std::make_unique<CZELSketchPoint>(x, y));
      shape.AddPoint(points.back().get());
    }
  }
  // The index is the order of creation, not the current place in the chain, so P(0) is still the
  // same point after a rotation or reversal.
  CZELSketchPoint* P(int i) { return points[i].get(); }
  // The chain as the indexes of the fixture's points.
  std::vector<int> Order() const {
    // Points that the fixture did not create are left out, so the result can be shorter than the
    // chain.
    std::vector<int> order;
    for (int i = 0; i < shape.GetPointCount(); ++i)
      for (size_t j = 0; j < points.size(); ++j)
        if (points[j].get() == shape.GetPointAt(i)) order.push_back(static_cast<int>(j));
    return order;
  }
  // Declared before the shape and therefore destroyed after it, so the points outlive the chain
  // that refers to them.
  std::vector<std::unique_ptr<CZELSketchPoint>> points;
  CZELSketchShape shape;
};

// The returned object is built directly in the caller's variable. That matters because each point
// stores the address of its shape, which a copy or move would leave pointing at the old one. Point
// 2 is the only one at x = 20, so losing it narrows the bounds.
Chain Five() { return Chain({{0, 0}, {10, 0}, {20, 5}, {10, 10}, {0, 10}}); }

TEST(SketchShape, AddAndInsertSetOwnersAndBounds) {
  Chain c({{5, 1}, {2, 7}});
  EXPECT_EQ(c.P(0)->m_pOwnerShape, &c.shape);
  EXPECT_EQ(c.shape.m_rcBounds.X, 2);
  EXPECT_EQ(c.shape.m_rcBounds.Y, 1);
  // The bounds follow the points themselves without any margin: 5 - 2 = 3 wide and 7 - 1 = 6 high.
  EXPECT_EQ(c.shape.m_rcBounds.Width, 3);
  EXPECT_EQ(c.shape.m_rcBounds.Height, 6);
  CZELSketchPoint extra(-4, 0), distant(9, 9);
  c.shape.InsertPointAt(3, &distant);  // past the end: nothing
  EXPECT_EQ(distant.m_pOwnerShape, nullptr);
  c.shape.InsertPointAt(2, &extra);  // = count: appends
  c.shape.AddPoint(nullptr);
  EXPECT_EQ(c.shape.GetPointCount(), 3);
  EXPECT_EQ(c.shape.GetLastPoint(), &extra);
  EXPECT_EQ(extra.m_pOwnerShape, &c.shape);
  EXPECT_EQ(c.shape.m_rcBounds.X, -4);
  // Removal clears the owner and updates the bounds, but does not delete the point; this one lives
  // on the stack.
  c.shape.RemoveLastPoint();
  EXPECT_EQ(extra.m_pOwnerShape, nullptr);
  c.shape.RemoveLastPoint();
  // One point left: bounds all zero.
  EXPECT_EQ(c.shape.m_rcBounds.X, 0);
  EXPECT_EQ(c.shape.m_rcBounds.Width, 0);
  c.shape.RemoveLastPoint();
  // The second call finds an empty chain and does nothing. The getters then fall back to null or
  // 0.
  c.shape.RemoveLastPoint();
  EXPECT_EQ(c.shape.GetPointCount(), 0);
  EXPECT_EQ(c.shape.GetLastPoint(), nullptr);
  EXPECT_EQ(c.shape.GetLastLineType(), 0);
  c.shape.SetLastLineType(2);  // empty: nothing
  EXPECT_EQ(c.shape.GetLastLineArrow(), 0);
}

struct RotateCase {
  int nIndex;
  // The new index of the point that used to be first, which is count minus nIndex: starting five
  // points at 2 puts it at 5 - 2 = 3. It is 0 when nothing was rotated, be it for index 0 or one
  // out of range.
  int nResult;
  std::vector<int> order;
};

TEST(SketchShape, SetStartPointRotates) {
  const RotateCase cases[] = {
      {2, 3, {2, 3, 4, 0, 1}}, {1, 4, {1, 2, 3, 4, 0}}, {4, 1, {4, 0, 1, 2, 3}},
      {0, 0, {0, 1, 2, 3, 4}}, {5, 0, {0, 1, 2, 3, 4}}, {-1, 0, {0, 1, 2, 3, 4}},
  };
  for (const RotateCase& rc : cases) {
    SCOPED_TRACE(rc.nIndex);
    Chain c = Five();
    // Rotation keeps the same set of points and so has no need to recompute the bounds. These
    // deliberately wrong values would disappear if it did.
    c.shape.m_rcBounds = CZELSketchRect(1, 2, 3, 4);  // left alone
    EXPECT_EQ(c.shape.SetStartPoint(rc.nIndex), rc.nResult);
    EXPECT_EQ(c.Order(), rc.order);
    EXPECT_EQ(c.shape.m_rcBounds.X, 1);
    if (rc.nResult > 0) {
      EXPECT_EQ(c.shape.FindPoint(c.P(0)), rc.nResult);
    }
  }
}

TEST(SketchShape, ReverseKeepsAttributesWithTheirPoints) {
  Chain c = Five();
  // The arrow belongs to the point and not to a position in the chain, so after the reversal it is
  // found on the last point.
  c.P(0)->m_nLineArrow = SKETCH_ARROW_END;
  c.shape.Reverse();
  EXPECT_EQ(c.Order(), (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(c.shape.GetLastLineArrow(), SKETCH_ARROW_END);
  Chain one({{1, 1}});
  one.shape.Reverse();
  EXPECT_EQ(one.Order(), std::vector<int>{0});
}

TEST(SketchShape, TruncateSplitAppendMoveOwners) {
  {
    Chain c = Five();
    EXPECT_FALSE(c.shape.TruncateAt(5));
    // The index is the first one to go, so truncating at 1 keeps one point. The cut points lose
    // their owner but still exist, as the fixture holds them.
    ASSERT_TRUE(c.shape.TruncateAt(1));
    EXPECT_EQ(c.Order(), std::vector<int>{0});
    EXPECT_EQ(c.P(0)->m_pOwnerShape, &c.shape);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(c.P(i)->m_pOwnerShape, nullptr) << i;
  }
  {
    Chain c = Five();
    CZELSketchShape other;
    c.shape.SplitAt(1, &other);  // below 2: nothing
    EXPECT_EQ(other.GetPointCount(), 0);
    c.shape.SplitAt(3, &c.shape);  // into itself: nothing
    c.shape.AppendShape(&c.shape);
    EXPECT_EQ(c.Order(), (std::vector<int>{0, 1, 2, 3, 4}));
    // The index becomes the first point of the other shape: points 3 and 4 move, and their owner
    // pointers and both bounds move with them.
    c.shape.SplitAt(3, &other);
    EXPECT_EQ(c.Order(), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(other.GetPointCount(), 2);
    EXPECT_EQ(other.GetPointAt(0), c.P(3));
    EXPECT_EQ(c.P(4)->m_pOwnerShape, &other);
    EXPECT_EQ(other.m_rcBounds.X, 0);
    EXPECT_EQ(other.m_rcBounds.Width, 10);
    EXPECT_EQ(c.shape.m_rcBounds.Width, 20);
    // Appending moves the points as well and leaves the other shape empty, with its bounds back at
    // zero.
    c.shape.AppendShape(&other);
    EXPECT_EQ(c.Order(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(c.P(4)->m_pOwnerShape, &c.shape);
    EXPECT_EQ(other.GetPointCount(), 0);
    EXPECT_EQ(other.m_rcBounds.Width, 0);
  }
  {
    Chain c = Five();
    EXPECT_FALSE(c.shape.RemovePointAt(5));
    ASSERT_TRUE(c.shape.RemovePointAt(2));
    EXPECT_EQ(c.P(2)->m_pOwnerShape, nullptr);
    // The remaining points reach no further than x = 10, so the bounds shrink from 20.
    EXPECT_EQ(c.shape.m_rcBounds.Width, 10);
  }
}

TEST(SketchShape, NeighboursWrapOnlyWhenClosed) {
  Chain open = Five();
  EXPECT_EQ(open.shape.GetNextPoint(open.P(4)), nullptr);
  EXPECT_EQ(open.shape.GetPrevPoint(open.P(0)), nullptr);
  EXPECT_EQ(open.shape.GetNextPoint(open.P(1)), open.P(2));
  EXPECT_EQ(open.shape.GetPrevPoint(open.P(1)), open.P(0));
  // A point outside the chain has no neighbours, just like null.
  CZELSketchPoint stranger;
  EXPECT_EQ(open.shape.GetNextPoint(&stranger), nullptr);
  EXPECT_EQ(open.shape.GetNextPoint(nullptr), nullptr);
  open.shape.m_bClosed = true;
  EXPECT_EQ(open.shape.GetNextPoint(open.P(4)), open.P(0));
  EXPECT_EQ(open.shape.GetPrevPoint(open.P(0)), open.P(4));
}

TEST(SketchShape, EndLocationAndIsolatedPoints) {
  Chain c = Five();
  // These points are not in the chain; the test is on coordinates, not identity. The third one
  // matches point 1, which is not an end.
  CZELSketchPoint atFirst(0, 0), atLast(0, 10), inner(10, 0);
  EXPECT_TRUE(c.shape.IsEndLocation(&atFirst));
  EXPECT_TRUE(c.shape.IsEndLocation(&atLast));
  EXPECT_FALSE(c.shape.IsEndLocation(&inner));
  EXPECT_FALSE(c.shape.IsEndLocation(nullptr));
  CZELSketchShape empty;
  EXPECT_FALSE(empty.IsEndLocation(&atFirst));

  struct Case {
    const char* name;
    int nPoints;
    // A point's line type describes the segment that leaves it, and 0 means a gap. A point is
    // isolated when neither the segment before it nor the one after it is drawn.
    std::vector<int> types;
    int nIndex;
    BOOL expected;
  } cases[] = {
      {"one point", 1, {1}, 0, TRUE},
      {"outside", 3, {1, 1, 1}, 3, FALSE},
      {"two, joined", 2, {1, 1}, 1, FALSE},
      {"two, first type 0", 2, {0, 1}, 1, TRUE},
      {"between two gaps", 4, {1, 0, 0, 1}, 2, TRUE},
      {"only after it", 4, {1, 1, 0, 1}, 2, FALSE},
      {"first, last gap too", 4, {0, 1, 1, 0}, 0, TRUE},
      {"first, last joined", 4, {0, 1, 1, 1}, 0, FALSE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<std::pair<float, float>> xy;
    for (int i = 0; i < k.nPoints; ++i) xy.push_back({static_cast<float>(i), 0});
    Chain ch(xy);
    // For index 0 the last point's type counts as the segment before it, even though these chains
    // are open. With two points the first one's type alone decides, so the second is isolated
    // although its own type is 1.
    for (int i = 0; i < k.nPoints; ++i) ch.P(i)->m_nLineType = k.types[i];
    EXPECT_EQ(ch.shape.IsPointIsolated(k.nIndex), k.expected);
  }
}

TEST(SketchShape, PositionIsTheSmallestOfEachCoordinate) {
  Chain c({{5, 1}, {2, 7}, {9, 0.5f}});
  float x = -1, y = -1;
  c.shape.GetPosition(x, y);
  // The smallest x comes from the second point and the smallest y from the third, so the position
  // need not be a point of the chain.
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 0.5f);
  CZELSketchShape empty;
  empty.GetPosition(x, y);  // unchanged
  EXPECT_EQ(x, 2);
  c.shape.Offset(1, 1);
  EXPECT_EQ(c.shape.m_rcBounds.X, 3);
  // The offset has moved the third point to x = 10. Scaling by 2 about x = 3 gives 3 + 7 * 2 = 17,
  // and the width grows from 7 to 14.
  c.shape.Scale(2, 2, 3, 1.5f);
  EXPECT_EQ(c.P(2)->m_fX, 17);
  EXPECT_EQ(c.shape.m_rcBounds.Width, 14);
}

TEST(SketchShape, CloneSharesThePoints) {
  Chain c = Five();
  c.shape.m_bClosed = true;
  // Deleting the copy must leave the points alone, since both chains refer to them. Their owner
  // also remains the original shape, so whoever needs independent points has to copy those
  // separately.
  std::unique_ptr<CZELSketchShape> copy(c.shape.Clone());
  ASSERT_EQ(copy->GetPointCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(copy->GetPointAt(i), c.P(i));
  EXPECT_TRUE(copy->m_bClosed);
  EXPECT_EQ(copy->m_rcBounds.Width, 20);
  EXPECT_EQ(c.P(0)->m_pOwnerShape, &c.shape);
}

// --- Geometry and pens ---

TEST(SketchPoint, SegmentControlPoints) {
  struct Case {
    const char* name;
    int nType;
    float bx, by;
    // The two inner control points. Each moves 0.552 of the distance in one direction: for b =
    // (10, 10) a curve starts vertically through (0, 5.52), and the inverse starts horizontally
    // through (5.52, 0). With b up and to the right the two swap roles.
    Gdiplus::PointF c1, c2;
  } cases[] = {
      {"curve down-right", SKETCH_LINE_CURVE, 10, 10, {0, 5.52f}, {5.52f, 10}},
      {"inverse down-right", SKETCH_LINE_INVERSE_CURVE, 10, 10, {5.52f, 0}, {10, 5.52f}},
      {"other type as inverse", 7, 10, 10, {5.52f, 0}, {10, 5.52f}},
      {"curve up-right", SKETCH_LINE_CURVE, 10, -10, {5.52f, 0}, {10, -5.52f}},
      {"inverse up-right", SKETCH_LINE_INVERSE_CURVE, 10, -10, {0, -5.52f}, {5.52f, -10}},
      {"curve up-left", SKETCH_LINE_CURVE, -10, -10, {0, -5.52f}, {-5.52f, -10}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CZELSketchPoint a(0, 0), b(k.bx, k.by);
    // The type is read from the point where the segment starts; the type of b plays no part.
    a.m_nLineType = k.nType;
    const SketchSegmentGeometry g = a.GetSegmentGeometry(b);
    EXPECT_FALSE(g.bLine);
    EXPECT_FLOAT_EQ(g.pt[1].X, k.c1.X);
    EXPECT_FLOAT_EQ(g.pt[1].Y, k.c1.Y);
    EXPECT_FLOAT_EQ(g.pt[2].X, k.c2.X);
    EXPECT_FLOAT_EQ(g.pt[2].Y, k.c2.Y);
    EXPECT_EQ(g.pt[3].X, k.bx);
  }
  CZELSketchPoint a(0, 0), b(10, 10);
  EXPECT_TRUE(a.GetSegmentGeometry(b).bLine);
}

TEST(SketchPoint, ArrowCapSizeFollowsTheTruncatedWidth) {
  // The size is the whole part of the width plus 2, with 4 as the upper limit: 1.99 gives 1 + 2 =
  // 3, and 8 gives 4.
  const std::pair<float, float> cases[] = {{0.5f, 2},  {0.0f, 2}, {1.0f, 3}, {1.5f, 3},
                                           {1.99f, 3}, {2.0f, 4}, {8.0f, 4}};
  for (auto [w, s] : cases) EXPECT_EQ(CZELSketchPoint::GetArrowCapSize(w), s) << w;
}

TEST(SketchPoint, ApplyLineStyleSetsWidthDashAndCaps) {
  struct Case {
    // The last row of each kind covers unknown values: style 9 falls back to solid, and arrow 9
    // sets neither end.
    int nStyle, nArrow;
    Gdiplus::DashStyle dash;
    std::vector<float> pattern;
    Gdiplus::LineCap start, end;
  } cases[] = {
      {0, 0, Gdiplus::DashStyleSolid, {}, Gdiplus::LineCapFlat, Gdiplus::LineCapFlat},
      {1, 1, Gdiplus::DashStyleDash, {}, Gdiplus::LineCapCustom, Gdiplus::LineCapFlat},
      {2, 2, Gdiplus::DashStyleCustom, {3.1f, 3.1f}, Gdiplus::LineCapFlat, Gdiplus::LineCapCustom},
      {3, 0, Gdiplus::DashStyleDot, {}, Gdiplus::LineCapFlat, Gdiplus::LineCapFlat},
      {4, 9, Gdiplus::DashStyleCustom, {1.1f, 3.1f}, Gdiplus::LineCapFlat, Gdiplus::LineCapFlat},
      {9, 0, Gdiplus::DashStyleSolid, {}, Gdiplus::LineCapFlat, Gdiplus::LineCapFlat},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nStyle);
    CZELSketchPoint p;
    p.m_fLineWidth = 1.5f;
    p.m_nLineStyle = k.nStyle;
    p.m_nLineArrow = k.nArrow;
    Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0), 1.0f);
    // Starting with round caps shows that both ends are always set. A pen used for several
    // segments would otherwise carry an arrow over to the next one.
    pen.SetStartCap(Gdiplus::LineCapRound);
    pen.SetEndCap(Gdiplus::LineCapRound);
    EXPECT_EQ(p.ApplyLineStyle(&pen), Gdiplus::Ok);
    EXPECT_EQ(pen.GetWidth(), 1.5f);
    EXPECT_EQ(pen.GetDashStyle(), k.dash);
    if (!k.pattern.empty()) {
      // The array below has room for two values, so the count is checked before the pattern is
      // read.
      ASSERT_EQ(pen.GetDashPatternCount(), 2);
      Gdiplus::REAL pattern[2] = {};
      pen.GetDashPattern(pattern, 2);
      EXPECT_FLOAT_EQ(pattern[0], k.pattern[0]);
      EXPECT_FLOAT_EQ(pattern[1], k.pattern[1]);
    }
    EXPECT_EQ(pen.GetStartCap(), k.start);
    EXPECT_EQ(pen.GetEndCap(), k.end);
  }
}

// --- The run plan ---

// "a>b c>d>e": runs separated by blanks, segments by chain index.
std::string Plan(const CZELSketchShape& s) {
  // Only the start of the first segment and the end of each one are printed, so the text describes
  // a run properly when its segments join up. A run must have at least one segment for front() to
  // be valid. A star marks a highlighted run.
  std::string text;
  for (const SketchRun& run : s.PlanRuns()) {
    if (!text.empty()) text += ' ';
    text += std::to_string(run.segments.front().first);
    for (auto [from, to] : run.segments) text += '>' + std::to_string(to);
    if (run.bHighlight) text += '*';
  }
  return text;
}

Chain Square(bool bClosed = true) { return Chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, bClosed); }

TEST(SketchShapeRuns, Table) {
  struct Case {
    const char* name;
    // The change to apply to the square before planning. Its lambdas capture nothing, so a plain
    // function pointer is enough.
    void (*setup)(Chain&);
    bool bClosed;
    // A closed solid outline repeats its first segment at the end, while a dashed one stops at the
    // start point. An arrow's segment gets a run of its own, and a change of width or dash begins
    // a new run. Highlighting needs both ends of the segment selected.
    const char* expected;
  } cases[] = {
      {"closed solid: one run of five", [](Chain&) {}, true, "0>1>2>3>0>1"},
      {"closed dashed: one run of four",
       [](Chain& c) {
         for (auto& p : c.points) p->m_nLineStyle = 1;
       },
       true, "0>1>2>3>0"},
      {"arrow at point 2", [](Chain& c) { c.P(2)->m_nLineArrow = SKETCH_ARROW_END; }, true,
       "2>3 3>0>1>2"},
      {"open solid", [](Chain&) {}, false, "0>1>2>3"},
      {"open dashed", [](Chain& c) { c.P(0)->m_nLineStyle = 2; }, false, "0>1 1>2>3"},
      {"width change at 2", [](Chain& c) { c.P(2)->m_fLineWidth = 3; }, false, "0>1>2 2>3"},
      {"width change closes at 2",
       [](Chain& c) {
         c.P(2)->m_fLineWidth = 3;
         c.P(3)->m_fLineWidth = 3;
       },
       true, "0>1>2 2>3>0"},
      {"gap after 1", [](Chain& c) { c.P(1)->m_nLineType = 0; }, false, "0>1 2>3"},
      {"selected pair 1-2",
       [](Chain& c) {
         c.P(1)->SetSelected(TRUE);
         c.P(2)->SetSelected(TRUE);
       },
       false, "0>1 1>2* 2>3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Chain c = Square(k.bClosed);
    k.setup(c);
    EXPECT_EQ(Plan(c.shape), k.expected);
  }
}

TEST(SketchShapeRuns, RunsTakeThePenOfTheirLastSegment) {
  Chain c = Square();
  c.P(2)->m_nLineArrow = SKETCH_ARROW_END;
  const std::vector<SketchRun> runs = c.shape.PlanRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].nPenPoint, 2);
  // The second run is 3>0>1>2, so its last segment starts at point 1, and that point supplies the
  // pen.
  EXPECT_EQ(runs[1].nPenPoint, 1);
  // Two points give no plan even when closed. Draw still strokes them, as the drawing test below
  // shows, so an empty plan does not mean an empty picture.
  Chain two({{0, 0}, {5, 5}}, true);
  EXPECT_TRUE(two.shape.PlanRuns().empty());
}

// --- Drawing and hit tests ---

int CountInk(Gdiplus::Bitmap& bitmap) {
  // Counts the pixels that are not fully transparent, so the bitmap has to be cleared to alpha 0
  // first.
  int n = 0;
  for (UINT y = 0; y < bitmap.GetHeight(); ++y)
    for (UINT x = 0; x < bitmap.GetWidth(); ++x) {
      Gdiplus::Color px;
      bitmap.GetPixel(x, y, &px);
      n += px.GetAlpha() != 0;
    }
  return n;
}

TEST(SketchShape, DrawsItsSegmentsInTheirColour) {
  struct Case {
    const char* name;
    int nPoints;
    bool bClosed, bSelected;
    Gdiplus::ARGB colour;
  } cases[] = {
      {"two points", 2, false, false, 0xFF000000},
      {"two points selected", 2, true, true, SKETCH_HIGHLIGHT},
      {"square", 4, true, false, 0xFF000000},
      {"square selected", 4, true, true, SKETCH_HIGHLIGHT},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The two-point line runs along y = 20 and the top edge of the square along y = 5. The pixel
    // read below, at x = 20, is in the middle of either one.
    Chain c = k.nPoints == 2 ? Chain({{5, 20}, {35, 20}}, k.bClosed)
                             : Chain({{5, 5}, {35, 5}, {35, 35}, {5, 35}}, k.bClosed);
    c.shape.SetSelected(k.bSelected);
    Gdiplus::Bitmap bitmap(40, 40, PixelFormat32bppARGB);
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Gdiplus::Color(0, 0, 0, 0));
    EXPECT_EQ(c.shape.Draw(&g), Gdiplus::Ok);
    // Drawing may still be pending, so it is completed before the pixels are read.
    g.Flush(Gdiplus::FlushIntentionSync);
    Gdiplus::Color mid;
    bitmap.GetPixel(20, k.nPoints == 2 ? 20 : 5, &mid);
    EXPECT_EQ(mid.GetValue(), k.colour);
    EXPECT_GT(CountInk(bitmap), 0);
  }
  Chain one({{5, 5}});
  Gdiplus::Bitmap bitmap(10, 10, PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  // A single point has no segment to draw, and that is not an error.
  EXPECT_EQ(one.shape.Draw(&g), Gdiplus::Ok);
}

TEST(SketchShape, HitTestsTheTenUnitOutlineWithoutGraphics) {
  struct Case {
    const char* name;
    float x, y;
    BOOL expected;
    // Index of the point where the hit segment starts, or -1 for a miss.
    int nFirst;
  } cases[] = {
      {"on the line", 50, 0, TRUE, 0},
      {"4 below", 50, 4, TRUE, 0},
      {"6 below", 50, 6, FALSE, -1},
      {"4 left of the second segment", 96, 30, TRUE, 1},
      {"6 left of the second segment", 94, 30, FALSE, -1},
      {"closing segment, closed only", 0, 30, FALSE, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Chain c({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
    // Both start out as a real point, so the null checks prove that a miss resets them. The
    // outline reaches 5 units to each side of the line, which is why 4 hits and 6 misses.
    CZELSketchPoint* a = c.P(3);
    CZELSketchPoint* b = c.P(3);
    EXPECT_EQ(c.shape.HitTestSegment(k.x, k.y, a, b), k.expected);
    EXPECT_EQ(c.shape.HitTest(k.x, k.y), k.expected);
    if (k.nFirst < 0) {
      EXPECT_EQ(a, nullptr);
      EXPECT_EQ(b, nullptr);
    } else {
      EXPECT_EQ(a, c.P(k.nFirst));
      EXPECT_EQ(b, c.P(k.nFirst + 1));
    }
  }
  Chain closed({{0, 0}, {100, 0}, {100, 60}, {0, 60}}, true);
  CZELSketchPoint* a;
  CZELSketchPoint* b;
  // The closing segment runs from the last point back to the first, and the two are returned in
  // that order.
  EXPECT_TRUE(closed.shape.HitTestSegment(4, 30, a, b));
  EXPECT_EQ(a, closed.P(3));
  EXPECT_EQ(b, closed.P(0));
  // A gap cannot be hit.
  closed.P(0)->m_nLineType = SKETCH_LINE_NONE;
  EXPECT_FALSE(closed.shape.HitTest(50, 0));
  // Two points: only the first segment, also when closed.
  Chain two({{0, 0}, {100, 0}}, true);
  // The second point's type would describe a way back to the first. With two points it is not
  // looked at, so the gap has no effect until it is set on the first point.
  two.P(1)->m_nLineType = SKETCH_LINE_NONE;
  EXPECT_TRUE(two.shape.HitTest(50, 4));
  two.P(0)->m_nLineType = SKETCH_LINE_NONE;
  EXPECT_FALSE(two.shape.HitTest(50, 0));
  // A curve is hit along the curve, not along the chord.
  Chain curve({{0, 0}, {10, 10}});
  curve.P(0)->m_nLineType = SKETCH_LINE_CURVE;
  // At 4.2 the chord's own outline would be hit, as that is less than 5. The curve bulges to the
  // other side, passing near (3.3, 7.1), and is too far away.
  EXPECT_FALSE(curve.shape.HitTest(8, 2));  // 4.2 from the chord
  EXPECT_TRUE(curve.shape.HitTest(1.5f, 8.5f));
}

TEST(SketchShape, RubberBandNeedsOverlapAndWithGraphicsEveryPoint) {
  Chain c({{10, 10}, {30, 20}});
  // Never drawn on; its size does not matter. It just supplies a Graphics, whose presence selects
  // the stricter rule.
  Gdiplus::Bitmap bitmap(4, 4, PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  struct Case {
    CZELSketchRect band;
    // Without a Graphics it is enough that the band overlaps the shape's bounds, 10 to 30 by 10 to
    // 20. With one, both points must lie in the band. The last band ends at 5 + 25 = 30, exactly
    // where the second point is, so that point is out.
    BOOL bNoGraphics, bGraphics;
  } cases[] = {
      {CZELSketchRect(0, 0, 100, 100), TRUE, TRUE},
      {CZELSketchRect(0, 0, 20, 100), TRUE, FALSE},        // overlaps, point 1 out
      {CZELSketchRect(30, 0, 10, 100), FALSE, FALSE},      // touches only: no strict overlap
      {CZELSketchRect(10, 10, 20.5f, 10.5f), TRUE, TRUE},  // left/top edges inclusive
      {CZELSketchRect(5, 5, 25, 30), TRUE, FALSE},         // right edge exclusive
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.band.X);
    EXPECT_EQ(c.shape.IsInRect(k.band, nullptr), k.bNoGraphics);
    EXPECT_EQ(c.shape.IsInRect(k.band, &g), k.bGraphics);
  }
}

}  // namespace
