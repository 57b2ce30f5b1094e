// The path mini-language: points, type bytes and bounds of each command,
// numbers with exponents, the arc split, the exact error text and its
// position, the stretched copy, the element form, and mutated texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupPathData.h"
#include "xtp/markup/XTPMarkupPathGeometry.h"
#include "xtp/markup/XTPMarkupPathParser.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupBuildTesting.h"
#include "zel/testing/Fuzz.h"

namespace {

struct Pt {
  float x, y;
  int type;
};

// The parse of a text with a builder: the data, or null and the message.
CXTPMarkupPathData* Parse(const wchar_t* text, std::wstring* pError = nullptr) {
  CXTPMarkupBuilder builder;
  CXTPMarkupString* pText = new CXTPMarkupString(text);
  CXTPMarkupPathData temporary;
  CXTPMarkupObject* pResult = nullptr;
  try {
    pResult = temporary.ConvertFrom(&builder, pText);
  } catch (CXTPMarkupBuilderException* e) {
    if (pError) *pError = e->GetMessage();
    e->Delete();
  }
  pText->Release();
  return static_cast<CXTPMarkupPathData*>(pResult);
}

std::string Describe(const CXTPMarkupPathData* p) {
  std::string s;
  char buf[64];
  for (int i = 0; i < p->GetCount(); ++i) {
    // Adding zero turns a negative zero positive.
    snprintf(buf, sizeof(buf), "(%g,%g,%d)", p->GetPoints()[i].x + 0.0f, p->GetPoints()[i].y + 0.0f,
             p->GetTypes()[i]);
    s += buf;
  }
  return s;
}

TEST(MarkupPathData, CommandsGivePointsTypesAndBounds) {
  struct Case {
    const wchar_t* text;
    std::vector<Pt> points;
    CRect bounds;
  };
  const Case cases[] = {
      {L"M 0,0 L 10,0 10,10 Z", {{0, 0, 0}, {10, 0, 1}, {10, 10, 0x81}}, CRect(0, 0, 10, 10)},
      {L"m 5 5 l 10 0", {{5, 5, 0}, {15, 5, 1}}, CRect(5, 5, 15, 5)},
      // Further pairs after M are lines, relative for m.
      {L"m 1,1 2,2 3,3", {{1, 1, 0}, {3, 3, 1}, {6, 6, 1}}, CRect(1, 1, 6, 6)},
      {L"M1,2H5V7h-1v-2",
       {{1, 2, 0}, {5, 2, 1}, {5, 7, 1}, {4, 7, 1}, {4, 5, 1}},
       CRect(1, 2, 5, 7)},
      // S reflects the previous second control point about the current one.
      {L"M0,0 C 0,10 10,10 10,0 S 20,-10 20,0",
       {{0, 0, 0}, {0, 10, 3}, {10, 10, 3}, {10, 0, 3}, {10, -10, 3}, {20, -10, 3}, {20, 0, 3}},
       CRect(0, -10, 20, 10)},
      // S with no C before: the current point is the first control.
      {L"M1,1 S 5,5 9,1", {{1, 1, 0}, {1, 1, 3}, {5, 5, 3}, {9, 1, 3}}, CRect(1, 1, 9, 5)},
      // Q as a cubic with controls Q and E; T after Q reflects Q.
      {L"M0,0 Q 5,10 10,0 T 20,0",
       {{0, 0, 0}, {5, 10, 3}, {10, 0, 3}, {10, 0, 3}, {15, -10, 3}, {20, 0, 3}, {20, 0, 3}},
       CRect(0, -10, 20, 10)},
      // T with no Q before: the first segment's control is the current point.
      {L"M0,0 T 10,0 20,10",
       {{0, 0, 0}, {0, 0, 3}, {10, 0, 3}, {10, 0, 3}, {20, 0, 3}, {20, 10, 3}, {20, 10, 3}},
       CRect(0, 0, 20, 10)},
      {L"M 0,0 A 0,10 0 0 1 20,5", {{0, 0, 0}, {20, 5, 1}}, CRect(0, 0, 20, 5)},
      {L"M0,0 L 1e2,0 5e-1,0 2E1,.5",
       {{0, 0, 0}, {100, 0, 1}, {0.5f, 0, 1}, {20, 0.5f, 1}},
       CRect(0, 0, 100, 1)},
      {L"F1 M 0,0 L 1 , 1", {{0, 0, 0}, {1, 1, 1}}, CRect(0, 0, 1, 1)},
      {L"F 0 F1 M0,0", {{0, 0, 0}}, CRect(0, 0, 0, 0)},
      // A second M leaves the first figure open; Z after a close opens one
      // at the figure start.
      {L"M0,0 L1,1 M 2,2 L3,3 Z Z",
       {{0, 0, 0}, {1, 1, 1}, {2, 2, 0}, {3, 3, 0x81}, {2, 2, 0x80}},
       CRect(0, 0, 3, 3)},
      // After Z the next command opens a new figure at the figure start.
      {L"M1,1 L2,2 z L 4,4", {{1, 1, 0}, {2, 2, 0x81}, {1, 1, 0}, {4, 4, 1}}, CRect(1, 1, 4, 4)},
      {L"M-1.5,-2.5 L .5,.5", {{-1.5f, -2.5f, 0}, {0.5f, 0.5f, 1}}, CRect(-2, -3, 1, 1)},
      // A lone sign or point reads as 0.
      {L"M -,. L +5,-", {{0, 0, 0}, {5, 0, 1}}, CRect(0, 0, 5, 0)},
      {L" \t\r\n ", {}, CRect(0, 0, 0, 0)},
      {L"", {}, CRect(0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    std::wstring error;
    CXTPMarkupPathData* p = Parse(c.text, &error);
    ASSERT_NE(p, nullptr) << testing::PrintToString(std::wstring(c.text)) << " " << error.size();
    std::string expected;
    char buf[64];
    for (const Pt& pt : c.points) {
      snprintf(buf, sizeof(buf), "(%g,%g,%d)", pt.x, pt.y, pt.type);
      expected += buf;
    }
    EXPECT_EQ(Describe(p), expected) << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(p->GetBounds(), c.bounds) << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(p->m_nStrokePixelOffsetMode, 0);
    p->Release();
  }
}

TEST(MarkupPathData, HalfCircleArcIsTwoBezierSegmentsOnTheCircle) {
  CXTPMarkupPathData* p = Parse(L"M 0,0 A 10,10 0 0 1 20,0 l 10,0");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->GetCount(), 8) << Describe(p);
  const MARKUP_POINTF* pts = p->GetPoints();
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->GetTypes()[i], 3) << i;
  // Sweep set in y-down coordinates: through (10, -10).
  EXPECT_NEAR(pts[3].x, 10, 1e-4);
  EXPECT_NEAR(pts[3].y, -10, 1e-4);
  EXPECT_NEAR(pts[6].x, 20, 1e-5);
  EXPECT_NEAR(pts[6].y, 0, 1e-5);
  // The handles of a quarter circle: 4/3 tan(pi/8) of the radius.
  const float k = static_cast<float>(10 * 4.0 / 3.0 * std::tan(3.14159265358979 / 8));
  EXPECT_NEAR(pts[1].x, 0, 1e-4);
  EXPECT_NEAR(pts[1].y, -k, 1e-4);
  EXPECT_NEAR(pts[2].x, 10 - k, 1e-4);
  EXPECT_NEAR(pts[2].y, -10, 1e-4);
  EXPECT_EQ(p->GetTypes()[7], 1);
  EXPECT_NEAR(pts[7].x, 30, 1e-5);
  EXPECT_EQ(p->GetBounds().top, -10);
  EXPECT_EQ(p->GetBounds().right, 30);
  p->Release();

  // Sweep clear goes the other way; a quarter circle stays one segment;
  // radii too small are grown to reach; the large-arc flag takes the long way.
  struct Case {
    const wchar_t* text;
    int count;
    float midY;  // y of the first segment's end
  };
  const Case cases[] = {
      {L"M0,0 A10,10 0 0 0 20,0", 7, 10},    {L"M0,0 A10,10 0 0 1 10,10", 4, 10},
      {L"M0,0 A1,1 0 0 1 20,0", 7, -10},     {L"M0,0 a 10 , 10 , 0 , 0 , 1 , 20 , 0", 7, -10},
      {L"M0,0 A10,10 0 1 1 10,10", 10, -10},
  };
  for (const Case& c : cases) {
    CXTPMarkupPathData* q = Parse(c.text);
    ASSERT_NE(q, nullptr) << testing::PrintToString(std::wstring(c.text));
    ASSERT_EQ(q->GetCount(), c.count) << Describe(q);
    EXPECT_NEAR(q->GetPoints()[3].y, c.midY, 1e-3) << Describe(q);
    q->Release();
  }
  // Coinciding end points draw no arc but move on.
  CXTPMarkupPathData* r = Parse(L"M5,5 A10,10 0 0 1 5,5 L 6,6");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Describe(r), "(5,5,0)(6,6,1)");
  r->Release();
}

TEST(MarkupPathData, ErrorsNameThePosition) {
  struct Case {
    const wchar_t* text;
    int position;
  };
  const Case cases[] = {
      {L"L 0,0", 1},   // an L first
      {L"M 0,,0", 4},  // two commas
      {L"M 0,0 L 1 ,, 2", 11},
      {L"M0,0 Q 1,1 2,2 3,3", 15},  // no repetition after Q
      {L"M0,0 Q 1,1,2,2", 10},      // no comma before Q's end point
      {L"F2 M0,0", 1},
      {L"F", 1},
      {L"M0,0 X", 6},  // not a command
      {L"M0,0 [", 6},  // outside A to z
      // '+' after 'e' starts the y, so the pair after the comma lacks its y.
      {L"M0,0 L 1e+5,0", 13},
      {L"M0", 2},  // the y is missing
      {L"M0,0 L", 6},
      {L"M,0 0", 1},           // a comma before the first number
      {L"M 0,0 L 1e39,0", 8},  // beyond the float range
      {L"M 0,0 A 1 1 0 0 1 2", 19},
  };
  for (const Case& c : cases) {
    std::wstring error;
    CXTPMarkupPathData* p = Parse(c.text, &error);
    EXPECT_EQ(p, nullptr) << testing::PrintToString(std::wstring(c.text));
    if (p) p->Release();
    wchar_t expected[80];
    swprintf(expected, 80, L"Unexpected token encountered at position '%i'", c.position);
    EXPECT_EQ(error, expected) << testing::PrintToString(std::wstring(c.text));
  }
  // Without a builder the failure is the out-of-memory exception.
  CXTPMarkupString* pText = new CXTPMarkupString(L"L 0,0");
  CXTPMarkupPathData temporary;
  bool bMemory = false;
  try {
    CXTPMarkupObject* pResult = temporary.ConvertFrom(nullptr, pText);
    if (pResult) pResult->Release();
  } catch (CMemoryException* e) {
    bMemory = true;
    e->Delete();
  }
  EXPECT_TRUE(bMemory);
  pText->Release();
  // Only strings convert.
  CXTPMarkupInt* pInt = new CXTPMarkupInt(5);
  EXPECT_EQ(temporary.ConvertFrom(nullptr, pInt), nullptr);
  pInt->Release();
}

TEST(MarkupPathData, ScaleToStretchesAndKeepsAFlatDirection) {
  CXTPMarkupPathData* p = Parse(L"M 10,20 L 30,60");
  ASSERT_NE(p, nullptr);
  p->m_nStrokePixelOffsetMode = 4;
  CXTPMarkupPathData* q = p->ScaleTo(100, 50);
  EXPECT_EQ(Describe(q), "(0,0,0)(100,50,1)");
  EXPECT_EQ(q->GetBounds(), CRect(0, 0, 100, 50));
  EXPECT_EQ(q->m_nStrokePixelOffsetMode, 0);
  q->Release();
  p->Release();

  // A horizontal path: y has no extent and stays as it is.
  p = Parse(L"M 10,5 L 30,5");
  q = p->ScaleTo(40, 40);
  EXPECT_EQ(Describe(q), "(0,5,0)(40,5,1)");
  q->Release();
  p->Release();

  CXTPMarkupPathData empty;
  q = empty.ScaleTo(10, 10);
  EXPECT_EQ(q->GetCount(), 0);
  EXPECT_EQ(q->GetBounds(), CRect(0, 0, 0, 0));
  q->Release();
}

TEST(MarkupPathData, ElementFormIsStoredAndOtherContentRefused) {
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  CXTPMarkupBuilder builder(pContext);
  CXTPMarkupPathData* pData = new CXTPMarkupPathData();
  CXTPMarkupPathGeometry* pGeometry = new CXTPMarkupPathGeometry();
  pGeometry->AddContent(&builder, new CXTPMarkupPathGeometryFigures());
  EXPECT_NE(pGeometry->GetValue(CXTPMarkupPathGeometry::m_pFiguresProperty), nullptr);
  pData->AddContent(&builder, pGeometry);
  EXPECT_EQ(pData->GetValue(CXTPMarkupPathData::m_pPathGeometryProperty), pGeometry);
  EXPECT_EQ(pData->GetCount(), 0);
  CXTPMarkupInt* pInt = new CXTPMarkupInt(1);
  bool bRefused = false;
  try {
    pData->AddContent(&builder, pInt);
  } catch (CXTPMarkupBuilderException* e) {
    bRefused = true;
    e->Delete();
  }
  EXPECT_TRUE(bRefused);
  pInt->Release();
  pData->Release();
  pContext->Release();
}

TEST(MarkupPathDataRobustness, MutatedPathTextsParseOrFail) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.words = {L"M",      L"m",  L"L",     L"C",   L"S",   L"Q",
                           L"T",      L"A",  L"Z",     L"F1",  L"e-",  L"1e38",
                           L"3.4e38", L"-0", L"1e-45", L"360", L"0 0", L",,"};
  zel::testing::GuardedBuffer buffer;
  CXTPMarkupBuilder builder;
  zel::testing::FuzzText(
      {L"M 0,0 L 10,0 10,10 Z", L"F1 M0,0 C 0,10 10,10 10,0 S 20,-10 20,0",
       L"M0,0 Q 5,10 10,0 T 20,0 30,0", L"M 0,0 A 10,10 30 1 1 20,0 l 10,0 h5 v-5 H1 V2 z",
       L"m 1e2 5e-1 l .5 -.5"},
      [&](const std::wstring& text) -> std::string {
        LPCWSTR p = buffer.PlaceText(text);
        for (CXTPMarkupBuilder* pBuilder : {static_cast<CXTPMarkupBuilder*>(nullptr), &builder}) {
          CXTPMarkupPathParser parser(pBuilder, p, static_cast<int>(text.size()));
          try {
            parser.Parse();
          } catch (CException* e) {
            e->Delete();
            continue;
          }
          const std::vector<MARKUP_POINTF>& pts = parser.GetPoints();
          if (pts.size() != parser.GetTypes().size()) return "types and points differ";
          // Every text character gives at most a few points (an arc: 12 from 7 numbers).
          if (pts.size() > 2 * text.size() + 2) return "more points than the text holds";
          for (const MARKUP_POINTF& pt : pts)
            if (!std::isfinite(pt.x) || !std::isfinite(pt.y))
              return "a point beyond the float range";
          CXTPMarkupPathData* pData = parser.CreateData();
          CXTPMarkupPathData* pScaled = pData->ScaleTo(100, 100);
          pScaled->Release();
          pData->Release();
        }
        return std::string();
      },
      options);
}

}  // namespace
