// The Sketch object base through points and shapes: kinds, the provider
// table, bounds union, the base rubber-band rule, copies, point squares.
#include <gtest/gtest.h>

#include <memory>

#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchLayers.h"

static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

// One row per object kind. The factory is a plain function pointer, so the table holds no objects
// and each is made only when its row runs.
struct ProviderCase {
  const char* name;
  std::unique_ptr<CZELSketchObject> (*make)();
  int nKind;
  BOOL bWidth, bHeight, bSnaps;
};

std::unique_ptr<CZELSketchObject> MakePoint() { return std::make_unique<CZELSketchPoint>(1, 2); }
std::unique_ptr<CZELSketchObject> MakeShape() { return std::make_unique<CZELSketchShape>(); }
std::unique_ptr<CZELSketchObject> MakeLabel() { return std::make_unique<CZELSketchLabel>(); }
std::unique_ptr<CZELSketchObject> MakeIcon() { return std::make_unique<CZELSketchIcon>(); }
std::unique_ptr<CZELSketchObject> MakeTextBox() { return std::make_unique<CZELSketchTextBox>(); }
std::unique_ptr<CZELSketchObject> MakePredrawn() {
  return std::make_unique<CZELSketchPredrawnObject>();
}

TEST(SketchObject, KindAndProviderTable) {
  const ProviderCase cases[] = {
      {"point", MakePoint, SKETCH_KIND_POINT, FALSE, FALSE, TRUE},
      {"shape", MakeShape, SKETCH_KIND_SHAPE, TRUE, TRUE, TRUE},
      {"label", MakeLabel, SKETCH_KIND_LABEL, FALSE, FALSE, FALSE},
      {"icon", MakeIcon, SKETCH_KIND_ICON, FALSE, FALSE, FALSE},
      {"text box", MakeTextBox, SKETCH_KIND_TEXTBOX, FALSE, FALSE, FALSE},
      {"empty predrawn object", MakePredrawn, SKETCH_KIND_PREDRAWN, TRUE, TRUE, FALSE},
  };
  for (const ProviderCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CZELSketchObject> p = c.make();
    EXPECT_EQ(p->GetKind(), c.nKind);
    EXPECT_EQ(p->CanResizeWidth(), c.bWidth);
    EXPECT_EQ(p->CanResizeHeight(), c.bHeight);
    EXPECT_EQ(p->SnapsToGrid(), c.bSnaps);
    // Clone is called through the base and hands its result to the caller. Comparing kinds catches
    // a class that would copy itself as something else.
    std::unique_ptr<CZELSketchObject> copy(p->Clone());
    EXPECT_EQ(copy->GetKind(), c.nKind);
  }
  // The rows above compare constants with themselves by name, so renumbering would pass there.
  // These literals pin the values.
  EXPECT_EQ(SKETCH_KIND_LABEL, 3);
  EXPECT_EQ(SKETCH_KIND_ICON, 4);
  EXPECT_EQ(SKETCH_KIND_TEXTBOX, 5);
  EXPECT_EQ(SKETCH_KIND_PREDRAWN, 6);
}

struct BoundsCase {
  const char* name;
  CZELSketchRect start;
  float x, y;  // a point, bounds (x - 2.5, y - 2.5, 5, 5)
  CZELSketchRect expected;
};

// AddBounds widens the rectangle it is given. The point (20, 30) spans 17.5 to 22.5 and 27.5 to
// 32.5, and united with the origin that gives 22.5 by 32.5. For (-10, -10) the right and bottom
// edges stay at 0, so the size is 12.5 each way.
TEST(SketchObject, AddBoundsUnites) {
  const BoundsCase cases[] = {
      // A zero rectangle is the origin, not empty.
      {"zero", CZELSketchRect(), 20, 30, CZELSketchRect(0, 0, 22.5f, 32.5f)},
      {"zero, point left-up", CZELSketchRect(), -10, -10,
       CZELSketchRect(-12.5f, -12.5f, 12.5f, 12.5f)},
      {"inside", CZELSketchRect(0, 0, 100, 100), 50, 50, CZELSketchRect(0, 0, 100, 100)},
      {"right of", CZELSketchRect(0, 0, 10, 10), 50, 5, CZELSketchRect(0, 0, 52.5f, 10)},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    CZELSketchPoint p(c.x, c.y);
    CZELSketchRect r = c.start;
    p.AddBounds(r);
    EXPECT_FLOAT_EQ(r.X, c.expected.X);
    EXPECT_FLOAT_EQ(r.Y, c.expected.Y);
    EXPECT_FLOAT_EQ(r.Width, c.expected.Width);
    EXPECT_FLOAT_EQ(r.Height, c.expected.Height);
  }
}

// The first two bands share edges with the bounds and still count. The others miss the left, right
// or bottom edge by 0.1, so partial overlap is not enough.
TEST(SketchObject, BaseIsInRectCountsTouchingEdgesAsInside) {
  CZELSketchPoint p(10, 10);  // bounds 7.5 .. 12.5
  struct {
    CZELSketchRect band;
    BOOL expected;
  } cases[] = {
      {CZELSketchRect(7.5f, 7.5f, 5, 5), TRUE}, {CZELSketchRect(0, 0, 12.5f, 12.5f), TRUE},
      {CZELSketchRect(7.6f, 0, 20, 20), FALSE}, {CZELSketchRect(0, 0, 12.4f, 20), FALSE},
      {CZELSketchRect(0, 0, 20, 12.4f), FALSE},
  };
  for (auto& c : cases) EXPECT_EQ(p.IsInRect(c.band, nullptr), c.expected) << c.band.X;
}

TEST(SketchObject, CopiesAreNeverSelectedHotOrInALayer) {
  CZELSketchLayer<CZELSketchPoint> points;
  CZELSketchLayer<CZELSketchShape> shapes;
  auto* a = new CZELSketchPoint(1, 1);
  auto* b = new CZELSketchPoint(5, 9);
  auto* s = new CZELSketchShape;
  // Fillers at index 0 put the tested point and shape at index 1, so a copied index would show up
  // against the expected -1. The layers delete everything added to them.
  points.Add(new CZELSketchPoint(0, 0));
  points.Add(a);
  points.Add(b);
  shapes.Add(new CZELSketchShape);
  shapes.Add(s);
  s->AddPoint(a);
  s->AddPoint(b);
  CZELSketchObject* objects[] = {a, s};
  for (CZELSketchObject* o : objects) {
    // Both flags are set on the original first; otherwise a copy that carried them over would pass
    // unnoticed.
    o->SetSelected(TRUE);
    o->SetHot(TRUE);
    ASSERT_EQ(o->GetLayerIndex(), 1);
    std::unique_ptr<CZELSketchObject> copy(o->Clone());
    EXPECT_FALSE(copy->IsSelected());
    EXPECT_FALSE(copy->IsHot());
    EXPECT_EQ(copy->GetLayerIndex(), -1);
  }
  // The point copy keeps location, owner and line attributes.
  a->m_nLineType = SKETCH_LINE_CURVE;
  a->m_fLineWidth = 1.5f;
  a->m_nLineStyle = 3;
  a->m_nLineArrow = SKETCH_ARROW_END;
  // Declared after the layers, so this copy is destroyed while the shape it names as owner still
  // exists.
  std::unique_ptr<CZELSketchPoint> pc(a->Clone());
  EXPECT_EQ(pc->m_fX, 1);
  EXPECT_EQ(pc->m_pOwnerShape, s);
  EXPECT_EQ(pc->m_nLineType, SKETCH_LINE_CURVE);
  EXPECT_EQ(pc->m_fLineWidth, 1.5f);
  EXPECT_EQ(pc->m_nLineStyle, 3);
  EXPECT_EQ(pc->m_nLineArrow, SKETCH_ARROW_END);
}

TEST(SketchPoint, HitBoxBoundsAndTransforms) {
  CZELSketchPoint p(10, 10);
  EXPECT_TRUE(p.HitTest(12.5f, 7.5f));
  EXPECT_TRUE(p.HitTest(7.5f, 12.5f));
  EXPECT_FALSE(p.HitTest(12.6f, 10));
  EXPECT_FALSE(p.HitTest(10, 7.4f));
  CZELSketchRect r;
  p.GetBounds(r);
  EXPECT_EQ(r.X, 7.5f);
  EXPECT_EQ(r.Y, 7.5f);
  EXPECT_EQ(r.Width, 5.0f);
  EXPECT_EQ(r.Height, 5.0f);
  p.Offset(2, -4);
  // Scaling multiplies the distance from the fixed point: 2 + (12 - 2) * 2 = 22 and 2 + (6 - 2) *
  // 0.5 = 4.
  p.Scale(2, 0.5f, 2, 2);  // (12, 6) about (2, 2)
  float x = 0, y = 0;
  p.GetPosition(x, y);
  EXPECT_FLOAT_EQ(x, 22);
  EXPECT_FLOAT_EQ(y, 4);
  CZELSketchPoint same(22, 4);
  EXPECT_TRUE(p.IsSameLocation(&same));
  // Location is compared without a tolerance: a difference of 0.0001 already makes two points
  // distinct.
  same.m_fY = 4.0001f;
  EXPECT_FALSE(p.IsSameLocation(&same));
  EXPECT_FALSE(p.IsSameLocation(nullptr));
}

// The point square in a 20 x 20 bitmap: its centre, and whether any pixel
// has the edge colour (the outline of a handle, or its hot fill).
struct SquareCase {
  const char* name;
  bool bEditPoints, bSelected, bHot;
  Gdiplus::ARGB centre;
  bool bEdgeColour;
};

// Outside point editing the square is filled with the point colour, hot or not. While editing it
// is white with an edge-coloured outline, hot fills it with the edge colour, and selected returns
// it to the plain fill.
TEST(SketchPoint, SquareFollowsTheEditPointsRules) {
  const Gdiplus::ARGB red = 0xFFFF0000, blue = 0xFF0000FF, white = 0xFFFFFFFF;
  const SquareCase cases[] = {
      {"plain", false, false, false, red, false},
      {"plain hot", false, false, true, red, false},
      {"editing", true, false, false, white, true},
      {"editing hot", true, false, true, blue, true},
      {"editing selected", true, true, false, red, false},
  };
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.name);
    Gdiplus::Bitmap bitmap(20, 20, PixelFormat32bppARGB);
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Gdiplus::Color(0, 0, 0, 0));
    // The drawing reads these globals, so they are set before each Draw. Distinct point and edge
    // colours let the pixels tell fill from outline.
    g_clrSketchPoint = RGB(255, 0, 0);
    g_clrSketchPointEdge = RGB(0, 0, 255);
    g_bSketchEditPoints = c.bEditPoints;
    CZELSketchPoint p(10, 10);
    p.SetSelected(c.bSelected);
    p.SetHot(c.bHot);
    EXPECT_EQ(p.Draw(&g), Gdiplus::Ok);
    // Drawing may still be pending in GDI+, so it is flushed before pixels are read from the
    // bitmap.
    g.Flush(Gdiplus::FlushIntentionSync);
    Gdiplus::Color centre, outside;
    bitmap.GetPixel(10, 10, &centre);
    // Five pixels right of the centre, beyond the square's edge at 12.5, so the transparent clear
    // must still show.
    bitmap.GetPixel(15, 10, &outside);
    EXPECT_EQ(centre.GetValue(), c.centre);
    EXPECT_EQ(outside.GetAlpha(), 0);
    bool bEdge = false;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        Gdiplus::Color px;
        bitmap.GetPixel(x, y, &px);
        // Only an exact match counts, so a blended edge pixel would not be taken for the edge
        // colour.
        bEdge = bEdge || px.GetValue() == blue;
      }
    EXPECT_EQ(bEdge, c.bEdgeColour);
  }
  // The globals outlive this test, so they are reset for later ones. The loop uses only non-fatal
  // checks, so this point is reached even after a mismatch.
  g_bSketchEditPoints = false;
  g_clrSketchPoint = RGB(255, 0, 0);
  g_clrSketchPointEdge = RGB(255, 0, 0);
}

// The bounds run from 7.5 to 12.5, so pixel 10 is filled and pixel 4 stays transparent.
TEST(SketchObject, FillBackgroundFillsTheBounds) {
  Gdiplus::Bitmap bitmap(20, 20, PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  g.Clear(Gdiplus::Color(0, 0, 0, 0));
  CZELSketchPoint p(10, 10);
  EXPECT_EQ(p.FillBackground(&g, 0xFF00FF00), Gdiplus::Ok);
  g.Flush(Gdiplus::FlushIntentionSync);
  Gdiplus::Color in, out;
  bitmap.GetPixel(10, 10, &in);
  bitmap.GetPixel(4, 10, &out);
  EXPECT_EQ(in.GetValue(), 0xFF00FF00u);
  EXPECT_EQ(out.GetAlpha(), 0);
  // A COLORREF keeps red in its lowest byte, so RGB(1, 2, 3) is 0x00030201. The conversion must
  // swap red and blue and add full alpha.
  EXPECT_EQ(SketchColor(RGB(1, 2, 3)).GetValue(), 0xFF010203u);
}

}  // namespace
