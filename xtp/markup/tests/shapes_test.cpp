// Shapes: natural and stretched sizes without a DC, hit tests, the
// converters' quirks, the point grammar and its stretching, and mutated
// point texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupGdiPlusDeviceContext.h"
#include "xtp/markup/XTPMarkupPointCollection.h"
#include "xtp/markup/XTPMarkupShapes.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::DibTarget;

// Gives each test a context of its own. Elements made with it are released by the test before
// TearDown lets the context go.
class ShapesTest : public ::testing::Test {
 protected:
  void SetUp() override { m_pContext = new CXTPMarkupContext(); }
  void TearDown() override { m_pContext->Release(); }

  // The element measured in the slot and arranged to its desired size.
  CXTPMarkupUIElement* Build(const wchar_t* text, CSize szSlot = CSize(1000, 1000)) {
    CXTPMarkupUIElement* p = XTPMarkupParse(m_pContext, text);
    // Null is passed on, so the caller has to check before using the element.
    if (!p) return nullptr;
    CSize sz = XTPMarkupMeasure(p, szSlot.cx, szSlot.cy);
    p->Arrange(CRect(0, 0, sz.cx, sz.cy));
    return p;
  }

  CXTPMarkupContext* m_pContext = nullptr;
};

TEST_F(ShapesTest, MeasureWithoutADeviceContext) {
  struct Case {
    const wchar_t* text;
    CSize slot;
    CSize size;
  };
  // The natural size reaches from the origin to the farthest point, so the path to 30,40 measures
  // 30 by 40 although it starts at 10,10. Negative points widen it: -10 to 10 gives 20. A stroke
  // adds (thickness + 1) / 2 across a flat line or polyline, here 4 + 1 = 5 for the vertical line,
  // but the flat polygon gets nothing and stays 0 high. With a Stretch the slot is taken instead.
  const Case cases[] = {
      // The stroke allowance of a horizontal line: (3 + 1) / 2 on its height.
      {L"<Line X1='0' Y1='5' X2='100' Y2='5' Stroke='Black' StrokeThickness='3'/>",
       {1000, 1000},
       {100, 7}},
      {L"<Line X1='0' Y1='5' X2='100' Y2='5'/>", {1000, 1000}, {100, 5}},
      {L"<Line X1='4' Y1='0' X2='4' Y2='30' Stroke='Black'/>", {1000, 1000}, {5, 30}},
      {L"<Line X1='0' Y1='0' X2='10' Y2='20' Stroke='Black' Stretch='Fill'/>", {50, 60}, {50, 60}},
      {L"<Polyline Points='0,0 100,0' Stroke='Black'/>", {1000, 1000}, {100, 1}},
      {L"<Polyline Points='0,0 100,0'/>", {1000, 1000}, {100, 0}},
      {L"<Polygon Points='0,0 100,0' Stroke='Black'/>", {1000, 1000}, {100, 0}},
      {L"<Polygon Points='-5,0 5,10'/>", {1000, 1000}, {10, 10}},
      {L"<Polygon Points='10,20 30,40' Stretch='Uniform'/>", {70, 80}, {70, 80}},
      {L"<Ellipse Stretch='Fill'/>", {40, 20}, {40, 20}},
      {L"<Ellipse/>", {40, 20}, {0, 0}},
      {L"<Ellipse Width='30' Height='10'/>", {40, 20}, {30, 10}},
      {L"<Rectangle Stretch='UniformToFill' Fill='Red'/>", {40, 20}, {40, 20}},
      {L"<Path Data='M 10,10 L 30,40'/>", {1000, 1000}, {30, 40}},
      {L"<Path Data='M -10,-10 L 10,5'/>", {1000, 1000}, {20, 15}},
      {L"<Path/>", {1000, 1000}, {0, 0}},
      {L"<Path Stretch='Fill' Data='M 0,0 L 5,5'/>", {64, 32}, {64, 32}},
  };
  for (const Case& c : cases) {
    CXTPMarkupUIElement* p = XTPMarkupParse(m_pContext, c.text);
    ASSERT_NE(p, nullptr) << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(XTPMarkupMeasure(p, c.slot.cx, c.slot.cy), c.size)
        << testing::PrintToString(std::wstring(c.text));
    XTPMarkupRelease(p);
  }
  // An unbounded slot keeps the natural size of a stretched shape.
  CXTPMarkupUIElement* p = XTPMarkupParse(m_pContext, L"<Ellipse Stretch='Fill'/>");
  // The null drawing context is on purpose, as measuring must do without one. Just the unbounded
  // width falls back to the natural 0; the height still takes the 30 of the slot.
  p->Measure(nullptr, CSize(LayoutInfinity, 30));
  EXPECT_EQ(p->GetDesiredSize(), CSize(0, 30));
  XTPMarkupRelease(p);
}

TEST_F(ShapesTest, HitTests) {
  struct Probe {
    CPoint point;
    bool hit;
  };
  struct Case {
    const wchar_t* text;
    std::vector<Probe> probes;
  };
  // The ellipse has its centre at 20,10 and radii 20 and 10. For 3,2 the sum is 0.72 + 0.64, above
  // 1, so it misses, while 0,10 gives exactly 1 and hits. A line hits within half its thickness:
  // from the diagonal, 21,19 is 1.4 away and hits at thickness 4, and 22,18 is 2.8 away and
  // misses.
  const Case cases[] = {
      {L"<Ellipse Width='40' Height='20' Fill='Red'/>",
       {{{0, 0}, false},
        {{39, 19}, false},
        {{20, 10}, true},
        {{0, 10}, true},
        {{20, 0}, true},
        {{3, 2}, false}}},
      // A rectangle's whole box hits, also where rounded corners leave it bare.
      {L"<Rectangle Width='40' Height='20' RadiusX='10' RadiusY='10' Fill='Red'/>",
       {{{0, 0}, true}, {{39, 19}, true}}},
      {L"<Line X1='0' Y1='0' X2='40' Y2='40' Stroke='Black' StrokeThickness='4'/>",
       {{{20, 20}, true}, {{21, 19}, true}, {{22, 18}, false}, {{40, 10}, false}, {{0, 2}, true}}},
      {L"<Line X1='10' Y1='0' X2='10' Y2='30' Stroke='Black' StrokeThickness='4'/>",
       {{{10, 15}, true}, {{8, 15}, true}, {{7, 15}, false}}},
      // No stroke, or a zero thickness: a line never hits.
      {L"<Line X1='0' Y1='5' X2='40' Y2='5'/>", {{{20, 5}, false}}},
      {L"<Line X1='0' Y1='5' X2='40' Y2='5' Stroke='Black' StrokeThickness='0'/>",
       {{{20, 5}, false}}},
  };
  for (const Case& c : cases) {
    // Build and not a bare parse, since the hit test needs the arranged size.
    CXTPMarkupUIElement* p = Build(c.text);
    ASSERT_NE(p, nullptr) << testing::PrintToString(std::wstring(c.text));
    // A hit returns the shape itself, so comparing the pointer gives the answer.
    for (const Probe& probe : c.probes)
      EXPECT_EQ(p->InputHitTestCore(probe.point) == p, probe.hit)
          << testing::PrintToString(std::wstring(c.text)) << " at " << probe.point.x << ","
          << probe.point.y;
    XTPMarkupRelease(p);
  }
}

TEST_F(ShapesTest, ConvertersKeepTheirQuirks) {
  // One signature for all three converters, so one table can drive them. They are called with a
  // null builder and have to cope with it.
  typedef CXTPMarkupObject* (*Converter)(CXTPMarkupBuilder*, CXTPMarkupObject*);
  struct Case {
    Converter convert;
    const wchar_t* text;
    int value;  // -1: no value
  };
  // Case is ignored, but the whole word must match: a trailing space or a missing letter gives no
  // value. The sets are separate, so Flat is a cap and no join.
  const Case cases[] = {
      {&CXTPMarkupShape::ConvertLineCap, L"round", 2},
      {&CXTPMarkupShape::ConvertLineCap, L"round ", -1},
      {&CXTPMarkupShape::ConvertLineCap, L"FLAT", 0},
      {&CXTPMarkupShape::ConvertLineCap, L"Square", 1},
      {&CXTPMarkupShape::ConvertLineCap, L"triangle", 3},
      {&CXTPMarkupShape::ConvertLineCap, L"Squar", -1},
      {&CXTPMarkupShape::ConvertLineJoin, L"miter", 0},
      {&CXTPMarkupShape::ConvertLineJoin, L"Bevel", 1},
      {&CXTPMarkupShape::ConvertLineJoin, L"ROUND", 2},
      {&CXTPMarkupShape::ConvertLineJoin, L"Round ", -1},
      {&CXTPMarkupShape::ConvertLineJoin, L"Flat", -1},
      {&CXTPMarkupShape::ConvertSmoothingMode, L"Default", 0},
      {&CXTPMarkupShape::ConvertSmoothingMode, L"none", 1},
      {&CXTPMarkupShape::ConvertSmoothingMode, L"HighSpeed", 2},
      {&CXTPMarkupShape::ConvertSmoothingMode, L"highquality", 3},
      {&CXTPMarkupShape::ConvertSmoothingMode, L"ANTIALIAS", 4},
      {&CXTPMarkupShape::ConvertSmoothingMode, L"Anti", -1},
  };
  for (const Case& c : cases) {
    CXTPMarkupString* pText = new CXTPMarkupString(c.text);
    CXTPMarkupObject* pResult = c.convert(nullptr, pText);
    // The cast turns a null result into a null enum, which is then compared as -1.
    CXTPMarkupEnum* pEnum = MarkupDynamicCast<CXTPMarkupEnum>(pResult);
    EXPECT_EQ(pEnum ? static_cast<int>(*pEnum) : -1, c.value)
        << testing::PrintToString(std::wstring(c.text));
    // The result comes with a reference that belongs to the caller, apart from the one on the
    // text.
    if (pResult) pResult->Release();
    pText->Release();
  }
  // Through the builder, and the stroke record they fill.
  CXTPMarkupUIElement* p =
      XTPMarkupParse(m_pContext,
                     L"<Line Stroke='Red' StrokeStartLineCap='round' StrokeEndLineCap='Triangle' "
                     L"StrokeLineJoin='Bevel' StrokeDashArray='2 1'/>");
  ASSERT_NE(p, nullptr);
  MARKUP_STROKESTYLE stroke;
  static_cast<CXTPMarkupShape*>(p)->GetStrokeStyle(&stroke);
  // No thickness was given, so with a Stroke set it reads as 1.
  EXPECT_EQ(stroke.nStrokeThickness, 1);
  EXPECT_NE(stroke.pStrokeBrush, nullptr);
  EXPECT_NE(stroke.pStrokeDashArray, nullptr);
  EXPECT_EQ(stroke.nStrokeStartCap, 2);
  EXPECT_EQ(stroke.nStrokeEndCap, 3);
  EXPECT_EQ(stroke.nStrokeLineJoin, 1);
  // The line names no SmoothingMode; the default is 3, the value the table above gives for
  // HighQuality.
  EXPECT_EQ(static_cast<CXTPMarkupShape*>(p)->GetSmoothingMode(), 3);
  XTPMarkupRelease(p);
  // A value that its converter refuses makes the whole parse fail, not just the attribute.
  EXPECT_EQ(XTPMarkupParse(m_pContext, L"<Line StrokeStartLineCap='round '/>"), nullptr);
  // Without a Stroke the thickness reads 0, whatever is set.
  p = XTPMarkupParse(m_pContext, L"<Ellipse StrokeThickness='5'/>");
  // The record still holds the 1 from the line above, so a 0 shows that this call wrote it.
  static_cast<CXTPMarkupShape*>(p)->GetStrokeStyle(&stroke);
  EXPECT_EQ(stroke.nStrokeThickness, 0);
  XTPMarkupRelease(p);
}

// Writes points as "(1,2)(3,4)" so that a failed comparison is readable. No points give an empty
// string, which the table keeps apart from null, the mark for a refused text.
std::string PointsText(const std::vector<POINT>& points) {
  std::string s;
  for (const POINT& pt : points) s += "(" + std::to_string(pt.x) + "," + std::to_string(pt.y) + ")";
  return s;
}

TEST(MarkupPointCollection, GrammarBoundsAndScaling) {
  struct Case {
    const wchar_t* text;
    const char* points;  // null: refused
    CRect bounds;
  };
  // Numbers are whole, with an optional minus but no plus. Between two numbers stands space, or
  // one comma directly after the first with space allowed behind it. An odd count is refused,
  // while an empty text is a valid collection with no points and zero bounds.
  const Case cases[] = {
      {L"1,2 3,4", "(1,2)(3,4)", CRect(1, 2, 3, 4)},
      {L"1 2 3 4", "(1,2)(3,4)", CRect(1, 2, 3, 4)},
      {L"1, 2, 3, 4", "(1,2)(3,4)", CRect(1, 2, 3, 4)},
      {L"  -1,-2   5,0  ", "(-1,-2)(5,0)", CRect(-1, -2, 5, 0)},
      {L"", "", CRect(0, 0, 0, 0)},
      {L"1 ,2", nullptr, {}},
      {L"1.5,2", nullptr, {}},
      {L"1,a", nullptr, {}},
      {L"1,2 3", nullptr, {}},
      {L"1,,2", nullptr, {}},
      {L"+1,2", nullptr, {}},
  };
  for (const Case& c : cases) {
    CXTPMarkupString* pText = new CXTPMarkupString(c.text);
    // Serves just to reach ConvertFrom. The result is a separate object with its own reference,
    // released below.
    CXTPMarkupPointCollection temporary;
    CXTPMarkupPointCollection* p =
        static_cast<CXTPMarkupPointCollection*>(temporary.ConvertFrom(nullptr, pText));
    pText->Release();
    if (!c.points) {
      EXPECT_EQ(p, nullptr) << testing::PrintToString(std::wstring(c.text));
      // Reached with a value only if the expectation failed; it keeps a failing run from leaking.
      if (p) p->Release();
      continue;
    }
    ASSERT_NE(p, nullptr) << testing::PrintToString(std::wstring(c.text));
    // Built from the start and the count, so an empty collection gives an empty range.
    EXPECT_EQ(PointsText(std::vector<POINT>(p->GetPoints(), p->GetPoints() + p->GetCount())),
              c.points);
    EXPECT_EQ(p->GetBounds(), c.bounds);
    p->Release();
  }

  struct ScaleCase {
    const wchar_t* text;
    CSize size;
    const char* points;
  };
  // Each value becomes (value - smallest) * size / extent. In the first row x = 10 gives 10 * 40 /
  // 20 = 20. In the third, 1 * 10 / 3 gives 3. Where the extent is 0 there is nothing to divide
  // by, so the value stays as it was and is not moved to 0 either.
  const ScaleCase scales[] = {
      {L"0,0 10,5 20,10", {40, 20}, "(0,0)(20,10)(40,20)"},
      {L"10,10 20,30", {5, 7}, "(0,0)(5,7)"},
      // Truncation toward zero after the multiplication.
      {L"0,0 1,1 3,3", {10, 10}, "(0,0)(3,3)(10,10)"},
      // A flat direction keeps its values; a single point stays.
      {L"0,5 10,5", {40, 20}, "(0,5)(40,5)"},
      {L"7,7", {40, 20}, "(7,7)"},
  };
  for (const ScaleCase& c : scales) {
    CXTPMarkupString* pText = new CXTPMarkupString(c.text);
    CXTPMarkupPointCollection temporary;
    CXTPMarkupPointCollection* p =
        static_cast<CXTPMarkupPointCollection*>(temporary.ConvertFrom(nullptr, pText));
    pText->Release();
    ASSERT_NE(p, nullptr);
    std::vector<POINT> scaled;
    p->GetScaledPoints(scaled, c.size.cx, c.size.cy);
    EXPECT_EQ(PointsText(scaled), c.points) << testing::PrintToString(std::wstring(c.text));
    p->Release();
  }
}

TEST_F(ShapesTest, ShapesWithoutGeometryOrBrushDrawNothing) {
  // Each text lacks something a drawing needs: an extent, a brush or the points. The polyline has
  // a Fill but no Stroke, and that alone draws nothing.
  const wchar_t* const texts[] = {
      L"<Line X1='0' Y1='0' X2='0' Y2='0' Stroke='Red' StrokeThickness='5'/>",
      L"<Line X1='0' Y1='5' X2='30' Y2='5'/>",
      L"<Ellipse Width='20' Height='20'/>",
      L"<Rectangle Width='20' Height='0' Fill='Red'/>",
      L"<Polyline Points='0,0 20,20' Fill='Red'/>",
      L"<Polygon Width='20' Height='20'/>",
      L"<Path Stroke='Red'/>",
  };
  for (const wchar_t* text : texts) {
    // A fresh white target for each text, so a stray pixel is blamed on the right one.
    DibTarget target(30, 30);
    target.Fill(0xFFFFFFFF);
    CXTPMarkupUIElement* p = XTPMarkupParse(m_pContext, text);
    ASSERT_NE(p, nullptr) << testing::PrintToString(std::wstring(text));
    CRect rc(0, 0, 30, 30);
    XTPMarkupRender(p, target.dc(), &rc);
    EXPECT_TRUE(target.IsUniform(rc, RGB(255, 255, 255)))
        << testing::PrintToString(std::wstring(text));
    XTPMarkupRelease(p);
  }
}

// Compares channel by channel, as blended colours may be rounded differently by a step or two. The
// channel values are widened to int before the subtraction, so a negative difference is no
// problem.
bool ShapesNear(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST_F(ShapesTest, RectangleFillIsInsetByHalfTheStrokeAndRadiiAreCut) {
  // A translucent border over an opaque fill shows where the fill starts:
  // 3 / 2 = 1 pixel in.
  DibTarget target(20, 20);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupUIElement* p = XTPMarkupParse(
      m_pContext, L"<Rectangle Fill='#FFFF0000' Stroke='#800000FF' StrokeThickness='3'/>");
  ASSERT_NE(p, nullptr);
  CRect rc(0, 0, 20, 20);
  XTPMarkupRender(p, target.dc(), &rc);
  XTPMarkupRelease(p);
  // Half transparent blue over white: red and green fall to about 127 and blue stays 255. The fill
  // does not reach this outermost pixel.
  EXPECT_TRUE(ShapesNear(target.Pixel(0, 10), RGB(127, 127, 255), 3));
  // Here the same stroke lies over the red fill, which leaves about 127 red, no green and about
  // 127 blue.
  for (int x : {1, 2}) EXPECT_TRUE(ShapesNear(target.Pixel(x, 10), RGB(127, 0, 127), 3)) << x;
  // The first pixel past the stroke of 3 shows the plain fill, so it is compared exactly.
  EXPECT_EQ(target.Pixel(3, 10), RGB(255, 0, 0));

  // RadiusX 80 on a 100-wide box is cut to 50: the top edge is reached
  // only in the middle; RadiusY 10 stays.
  DibTarget wide(100, 50);
  wide.Fill(0xFFFFFFFF);
  p = XTPMarkupParse(m_pContext, L"<Rectangle Fill='#FF0000FF' RadiusX='80' RadiusY='10'/>");
  ASSERT_NE(p, nullptr);
  CRect rcWide(0, 0, 100, 50);
  XTPMarkupRender(p, wide.dc(), &rcWide);
  XTPMarkupRelease(p);
  // With radii of 50 and 10 the edge at x = 25 lies 10 * (1 - 0.87), about 1.3 pixels down. Row 0
  // is therefore still white there and row 4 is filled.
  EXPECT_EQ(wide.Pixel(25, 0), RGB(255, 255, 255));
  // At y = 5 the curve begins about 6.7 pixels in, so the left edge is bare here. At y = 25, below
  // the corners, it is straight and filled.
  EXPECT_EQ(wide.Pixel(0, 5), RGB(255, 255, 255));
  EXPECT_EQ(wide.Pixel(25, 4), RGB(0, 0, 255));
  EXPECT_EQ(wide.Pixel(1, 25), RGB(0, 0, 255));
  EXPECT_EQ(wide.Pixel(50, 2), RGB(0, 0, 255));
}

// Wine's GDI+ does not anti-alias on a DC, so the mode is read back from
// the back end that drew.
TEST_F(ShapesTest, OnlyTheLinePassesItsSmoothingModeOn) {
  struct Case {
    const wchar_t* text;
    int mode;  // the GDI+ mode the back end holds afterwards
  };
  // GDI+ numbers its modes differently from the markup: 3 is none, 1 is high speed and 2 is high
  // quality. The lines pass their setting on in these numbers, while the polygon and the path ask
  // for None and still leave 2.
  const Case cases[] = {
      {L"<Line X1='0' Y1='0' X2='30' Y2='20' Stroke='Black' SmoothingMode='None'/>", 3},
      {L"<Line X1='0' Y1='0' X2='30' Y2='20' Stroke='Black' SmoothingMode='HighSpeed'/>", 1},
      {L"<Line X1='0' Y1='0' X2='30' Y2='20' Stroke='Black'/>", 2},
      {L"<Polygon Points='0,0 30,20 0,20' Fill='Black' SmoothingMode='None'/>", 2},
      {L"<Path Data='M0,0 L 30,20' Stroke='Black' SmoothingMode='None'/>", 2},
  };
  for (const Case& c : cases) {
    DibTarget target(32, 24);
    // Render is called directly below, so the element has to be measured and arranged first.
    CXTPMarkupUIElement* p = Build(c.text);
    ASSERT_NE(p, nullptr);
    CXTPMarkupDrawingContext dc(m_pContext, target.dc());
    p->Render(&dc);
    // The cast also proves that GDI+ did the drawing. The drawing context must still be alive
    // here, as the mode is read from its device.
    CXTPMarkupGdiPlusDeviceContext* pDevice =
        dynamic_cast<CXTPMarkupGdiPlusDeviceContext*>(dc.GetDeviceContext());
    ASSERT_NE(pDevice, nullptr);
    EXPECT_EQ(pDevice->GetSmoothingMode(), c.mode) << testing::PrintToString(std::wstring(c.text));
    XTPMarkupRelease(p);
  }
}

TEST_F(ShapesTest, PathTakesPathDataAsContent) {
  CXTPMarkupUIElement* p = XTPMarkupParse(m_pContext, L"<Path Stroke='Red'><Data/></Path>");
  ASSERT_NE(p, nullptr);
  // The Data element became the path's data although it is empty, and with no figures the path
  // measures 0 by 0.
  EXPECT_NE(static_cast<CXTPMarkupPath*>(p)->GetData(), nullptr);
  EXPECT_EQ(XTPMarkupMeasure(p, 100, 100), CSize(0, 0));
  XTPMarkupRelease(p);
  // Another element as content is refused, not skipped.
  EXPECT_EQ(XTPMarkupParse(m_pContext, L"<Path><Ellipse/></Path>"), nullptr);
  // Path data has to begin with a move, so a leading L makes the parse fail.
  EXPECT_EQ(XTPMarkupParse(m_pContext, L"<Path Data='L 0,0'/>"), nullptr);
}

TEST(MarkupPointCollectionRobustness, MutatedPointTextsConvertOrFail) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  // The two ends of the int range, a number beyond it, and the separators, so that mutations often
  // land on overflow and on the grammar's edges.
  options.grammar.words = {L"2147483647", L"-2147483648", L"99999999999", L",", L" ", L"-"};
  zel::testing::GuardedBuffer buffer;
  zel::testing::FuzzText(
      {L"1,2 3,4", L"0 0 10 10 20 5", L"-5, 5, 10, -10", L""},
      [&](const std::wstring& text) -> std::string {
        CXTPMarkupString* pText = CXTPMarkupString::CreateValue(buffer.PlaceText(text));
        CXTPMarkupPointCollection temporary;
        CXTPMarkupPointCollection* p =
            static_cast<CXTPMarkupPointCollection*>(temporary.ConvertFrom(nullptr, pText));
        pText->Release();
        std::string reason;
        if (p) {
          // A point needs at least two digits and a separator, so there cannot be more points than
          // characters.
          if (static_cast<size_t>(p->GetCount()) > text.size()) reason = "more points than text";
          std::vector<POINT> scaled;
          // The largest possible size puts the multiplication under strain. The scaled values are
          // not compared; the call just has to come back.
          p->GetScaledPoints(scaled, 0x7FFFFFFF, 0x7FFFFFFF);
          CRect rc = p->GetBounds();
          // The smallest must not exceed the largest in either direction, even with values at the
          // ends of the int range. An empty collection is left out.
          if (p->GetCount() && (rc.left > rc.right || rc.top > rc.bottom))
            reason = "inverted bounds";
          p->Release();
        }
        return reason;
      },
      options);
}

}  // namespace
