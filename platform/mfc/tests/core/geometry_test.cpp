/*
 * Checks rectangle, point and size arithmetic against hand-written expected values and, for most
 * rectangle operations, against the matching Win32 calls. Most rectangle checks run from tables
 * whose rows hold inputs and results, so a new case is normally one more row. The set-operation
 * rows all pass through one helper, which tries the method, the Win32 function, the operators and
 * in-place use on the same input. The printers at the top must stay in the global namespace,
 * beside the types they print, because googletest finds them by argument-dependent lookup.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "mfc/core/Geometry.h"

// Readable failures.
void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }
void PrintTo(const CSize& s, std::ostream* os) { *os << "[" << s.cx << "," << s.cy << "]"; }

namespace {

// Must stay above kSetOps: its rows copy this object, and objects in one source file are
// initialised from top to bottom.
const CRect kEmpty(0, 0, 0, 0);

// One pair of rectangles with the return value and target rectangle of each operation. A FALSE
// return goes with kEmpty in the table, as these operations zero their target when the result is
// empty.
struct SetOpCase {
  const char* name;
  CRect a, b;
  BOOL intersects;
  CRect intersection;
  BOOL unionResult;
  CRect unionRect;
  BOOL subtractResult;
  // The order of the sources matters here, unlike in the intersection and union. The result is
  // smaller than a only when b spans a completely in one direction and reaches over one edge:
  // {0,0,10,10} less {-5,-1,4,11} leaves {4,0,10,10}. A middle strip or a covered corner would
  // leave something that is not one rectangle, so a comes back whole.
  CRect difference;  // a less b
};

// Edges that merely touch do not intersect, since right and bottom are exclusive. The union is the
// bounding box, gaps included: {0,0,5,5} with {-20,30,-10,40} gives {-20,0,5,40}. An empty or
// inverted source adds nothing to a union, so {3,3,3,8} leaves {0,0,10,10} unchanged, although it
// lies inside it anyway; {10,0,0,10} with {2,2,4,4} shows the rule better, giving just {2,2,4,4}.
const SetOpCase kSetOps[] = {
    {"overlapping", {0, 0, 10, 10}, {5, 5, 15, 15},
     TRUE, {5, 5, 10, 10}, TRUE, {0, 0, 15, 15}, TRUE, {0, 0, 10, 10}},
    {"b nested in a", {0, 0, 10, 10}, {2, 2, 8, 8},
     TRUE, {2, 2, 8, 8}, TRUE, {0, 0, 10, 10}, TRUE, {0, 0, 10, 10}},
    {"a nested in b", {2, 2, 8, 8}, {0, 0, 10, 10},
     TRUE, {2, 2, 8, 8}, TRUE, {0, 0, 10, 10}, FALSE, kEmpty},
    {"identical", {1, 2, 3, 4}, {1, 2, 3, 4},
     TRUE, {1, 2, 3, 4}, TRUE, {1, 2, 3, 4}, FALSE, kEmpty},
    {"touching side", {0, 0, 10, 10}, {10, 0, 20, 10},
     FALSE, kEmpty, TRUE, {0, 0, 20, 10}, TRUE, {0, 0, 10, 10}},
    {"touching corner", {0, 0, 10, 10}, {10, 10, 20, 20},
     FALSE, kEmpty, TRUE, {0, 0, 20, 20}, TRUE, {0, 0, 10, 10}},
    {"disjoint", {0, 0, 5, 5}, {-20, 30, -10, 40},
     FALSE, kEmpty, TRUE, {-20, 0, 5, 40}, TRUE, {0, 0, 5, 5}},
    {"b empty (no width)", {0, 0, 10, 10}, {3, 3, 3, 8},
     FALSE, kEmpty, TRUE, {0, 0, 10, 10}, TRUE, {0, 0, 10, 10}},
    {"a empty (inverted)", {10, 0, 0, 10}, {2, 2, 4, 4},
     FALSE, kEmpty, TRUE, {2, 2, 4, 4}, FALSE, kEmpty},
    {"both empty", {5, 5, 5, 5}, {1, 9, 9, 1},
     FALSE, kEmpty, FALSE, kEmpty, FALSE, kEmpty},
    {"b covers the left side", {0, 0, 10, 10}, {-5, -1, 4, 11},
     TRUE, {0, 0, 4, 10}, TRUE, {-5, -1, 10, 11}, TRUE, {4, 0, 10, 10}},
    {"b covers the right side", {0, 0, 10, 10}, {6, 0, 12, 10},
     TRUE, {6, 0, 10, 10}, TRUE, {0, 0, 12, 10}, TRUE, {0, 0, 6, 10}},
    {"b covers the top", {0, 0, 10, 10}, {0, -3, 10, 2},
     TRUE, {0, 0, 10, 2}, TRUE, {0, -3, 10, 10}, TRUE, {0, 2, 10, 10}},
    {"b covers the bottom", {0, 0, 10, 10}, {-1, 7, 11, 30},
     TRUE, {0, 7, 10, 10}, TRUE, {-1, 0, 11, 30}, TRUE, {0, 0, 10, 7}},
    {"b is a middle strip", {0, 0, 10, 10}, {4, -1, 6, 11},
     TRUE, {4, 0, 6, 10}, TRUE, {0, -1, 10, 11}, TRUE, {0, 0, 10, 10}},
    {"b covers a corner only", {0, 0, 10, 10}, {5, 5, 20, 20},
     TRUE, {5, 5, 10, 10}, TRUE, {0, 0, 20, 20}, TRUE, {0, 0, 10, 10}},
};

// Declared ahead so that the test can stand directly under its table.
void CheckSetOperations(const SetOpCase& c);

TEST(Rect, SetOperationsMatchExpectedAndWin32) {
  for (const SetOpCase& c : kSetOps) {
    // Adds the row's name to failures raised inside the helper, whose own line numbers are the
    // same for each row.
    SCOPED_TRACE(c.name);
    CheckSetOperations(c);
  }
}

void CheckSetOperations(const SetOpCase& c) {
  // A start value that no row expects. If an operation returned FALSE without clearing its target,
  // the 99s would remain and the comparison with kEmpty would fail.
  CRect r(99, 99, 99, 99);
  RECT w;

  EXPECT_EQ(r.IntersectRect(&c.a, &c.b), c.intersects);
  EXPECT_EQ(r, c.intersection);
  EXPECT_EQ(::IntersectRect(&w, &c.a, &c.b), c.intersects);
  // Compares the two results with each other, so the class is held to Win32 as well as to the
  // table.
  EXPECT_EQ(CRect(w), r);
  EXPECT_EQ(c.a & c.b, c.intersection);

  // Put back before each operation, or the previous result could pass for the new one.
  r.SetRect(99, 99, 99, 99);
  EXPECT_EQ(r.UnionRect(&c.a, &c.b), c.unionResult);
  EXPECT_EQ(r, c.unionRect);
  EXPECT_EQ(::UnionRect(&w, &c.a, &c.b), c.unionResult);
  EXPECT_EQ(CRect(w), r);
  EXPECT_EQ(c.a | c.b, c.unionRect);

  r.SetRect(99, 99, 99, 99);
  EXPECT_EQ(r.SubtractRect(&c.a, &c.b), c.subtractResult);
  EXPECT_EQ(r, c.difference);
  EXPECT_EQ(::SubtractRect(&w, &c.a, &c.b), c.subtractResult);
  EXPECT_EQ(CRect(w), r);

  // In place, with the target as either source.
  CRect inPlace = c.a;
  inPlace &= c.b;
  EXPECT_EQ(inPlace, c.intersection);
  inPlace = c.a;
  inPlace |= c.b;
  EXPECT_EQ(inPlace, c.unionRect);
  inPlace = c.a;
  // Target and first source are the same object, so the result must not depend on source fields
  // already overwritten. With b covering the left side, left changes from 0 to 4 while the other
  // three edges must survive.
  inPlace.SubtractRect(&inPlace, &c.b);
  EXPECT_EQ(inPlace, c.difference);
  inPlace = c.b;
  // The same hazard with the second source as the target.
  inPlace.IntersectRect(&c.a, &inPlace);
  EXPECT_EQ(inPlace, c.intersection);
}

// Empty means no positive width or height; null means that all four fields are zero. Thus
// {0,0,5,0} and the inverted {3,3,1,9} are empty but not null, while {-4,-4,-2,-2} is neither.
TEST(Rect, EmptyNullAndPtInRect) {
  const struct {
    CRect r;
    BOOL empty, null;
  } cases[] = {{{0, 0, 0, 0}, TRUE, TRUE},   {{0, 0, 1, 1}, FALSE, FALSE},
               {{0, 0, 5, 0}, TRUE, FALSE},  {{3, 3, 1, 9}, TRUE, FALSE},
               {{-4, -4, -2, -2}, FALSE, FALSE}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.r.IsRectEmpty(), c.empty) << testing::PrintToString(c.r);
    EXPECT_EQ(::IsRectEmpty(c.r), c.empty);
    EXPECT_EQ(c.r.IsRectNull(), c.null);
  }

  // Left and top belong to the rectangle, right and bottom do not: (10,20) and (29,39) are inside,
  // x = 30 or y = 40 is outside.
  const CRect r(10, 20, 30, 40);
  const struct {
    CPoint p;
    BOOL inside;
  } points[] = {{{10, 20}, TRUE},  {{29, 39}, TRUE},  {{30, 25}, FALSE}, {{15, 40}, FALSE},
                {{9, 25}, FALSE},  {{15, 19}, FALSE}, {{20, 30}, TRUE}};
  for (const auto& c : points) {
    EXPECT_EQ(r.PtInRect(c.p), c.inside) << testing::PrintToString(c.p);
    EXPECT_EQ(::PtInRect(r, c.p), c.inside);
  }
}

TEST(Rect, ConstructionAndAccessors) {
  EXPECT_EQ(CRect(), kEmpty);
  // A size as second argument is added to the corner, 2+10 and 3+20, whereas a point is taken as
  // the opposite corner itself.
  const CRect r(CPoint(2, 3), CSize(10, 20));
  EXPECT_EQ(r, CRect(2, 3, 12, 23));
  EXPECT_EQ(CRect(CPoint(2, 3), CPoint(12, 23)), r);
  RECT raw = {1, 2, 3, 4};
  EXPECT_EQ(CRect(raw), CRect(1, 2, 3, 4));
  EXPECT_EQ(CRect(&raw), CRect(1, 2, 3, 4));
  EXPECT_EQ(r.Width(), 10);
  EXPECT_EQ(r.Height(), 20);
  EXPECT_EQ(r.Size(), CSize(10, 20));
  EXPECT_EQ(r.TopLeft(), CPoint(2, 3));
  EXPECT_EQ(r.BottomRight(), CPoint(12, 23));
  EXPECT_EQ(r.CenterPoint(), CPoint(7, 13));
  EXPECT_EQ(CRect(-3, -3, 0, 0).CenterPoint(), CPoint(-1, -1));  // truncates toward zero

  CRect s(0, 0, 4, 4);
  s.TopLeft() = CPoint(1, 1);  // the corners are the rectangle's own storage
  // Starts from the untouched corner (4,4), so adding (5,6) gives (9,10); moving the top left
  // corner did not shift it.
  s.BottomRight() += CSize(5, 6);
  EXPECT_EQ(s, CRect(1, 1, 9, 10));
  EXPECT_TRUE(s.EqualRect(CRect(1, 1, 9, 10)));
  EXPECT_NE(s, CRect(1, 1, 9, 11));

  s.SetRect(CPoint(5, 5), CSize(1, 2));
  EXPECT_EQ(s, CRect(5, 5, 6, 7));
  s.SetRect(CPoint(1, 2), CPoint(3, 4));
  EXPECT_EQ(s, CRect(1, 2, 3, 4));
  s.CopyRect(&raw);
  EXPECT_EQ(s, CRect(1, 2, 3, 4));
  s.SetRectEmpty();
  EXPECT_TRUE(s.IsRectNull());
}

// Each row applies one overload or operator to the same base rectangle {10,20,30,40}. A RECT
// operand gives four separate margins: {1,2,3,4} inflates to {9,18,33,44}. A POINT or SIZE operand
// moves the rectangle instead, even through the same += sign.
TEST(Rect, InflateDeflateAndOffset) {
  const CRect base(10, 20, 30, 40);
  // Four different margins, so that a mixed-up side shows in the result.
  const RECT sides = {1, 2, 3, 4};
  const struct {
    const char* name;
    // A plain function pointer, which a lambda converts to only if it captures nothing; that is
    // why the margins arrive as a parameter.
    void (*apply)(CRect&, const RECT&);
    CRect expected;
  } cases[] = {
      {"Inflate(x,y)", [](CRect& r, const RECT&) { r.InflateRect(2, 3); }, {8, 17, 32, 43}},
      {"Inflate(SIZE)", [](CRect& r, const RECT&) { r.InflateRect(CSize(2, 3)); }, {8, 17, 32, 43}},
      {"Inflate(RECT)", [](CRect& r, const RECT& s) { r.InflateRect(&s); }, {9, 18, 33, 44}},
      {"Inflate(l,t,r,b)", [](CRect& r, const RECT&) { r.InflateRect(1, 2, 3, 4); }, {9, 18, 33, 44}},
      {"Deflate(x,y)", [](CRect& r, const RECT&) { r.DeflateRect(2, 3); }, {12, 23, 28, 37}},
      {"Deflate(SIZE)", [](CRect& r, const RECT&) { r.DeflateRect(CSize(2, 3)); }, {12, 23, 28, 37}},
      {"Deflate(RECT)", [](CRect& r, const RECT& s) { r.DeflateRect(&s); }, {11, 22, 27, 36}},
      {"Deflate(l,t,r,b)", [](CRect& r, const RECT&) { r.DeflateRect(1, 2, 3, 4); }, {11, 22, 27, 36}},
      {"+= RECT", [](CRect& r, const RECT& s) { r += &s; }, {9, 18, 33, 44}},
      {"-= RECT", [](CRect& r, const RECT& s) { r -= &s; }, {11, 22, 27, 36}},
      {"+ RECT", [](CRect& r, const RECT& s) { r = r + &s; }, {9, 18, 33, 44}},
      {"- RECT", [](CRect& r, const RECT& s) { r = r - &s; }, {11, 22, 27, 36}},
      {"Offset(x,y)", [](CRect& r, const RECT&) { r.OffsetRect(-10, 5); }, {0, 25, 20, 45}},
      {"Offset(POINT)", [](CRect& r, const RECT&) { r.OffsetRect(CPoint(-10, 5)); }, {0, 25, 20, 45}},
      {"Offset(SIZE)", [](CRect& r, const RECT&) { r.OffsetRect(CSize(-10, 5)); }, {0, 25, 20, 45}},
      {"+= POINT", [](CRect& r, const RECT&) { r += CPoint(-10, 5); }, {0, 25, 20, 45}},
      {"-= SIZE", [](CRect& r, const RECT&) { r -= CSize(10, -5); }, {0, 25, 20, 45}},
      {"+ SIZE", [](CRect& r, const RECT&) { r = r + CSize(-10, 5); }, {0, 25, 20, 45}},
      {"- POINT", [](CRect& r, const RECT&) { r = r - CPoint(10, -5); }, {0, 25, 20, 45}},
      {"POINT + RECT", [](CRect& r, const RECT&) { r = CPoint(-10, 5) + &r; }, {0, 25, 20, 45}},
      {"SIZE - RECT", [](CRect& r, const RECT&) { r = CSize(10, -5) - &r; }, {0, 25, 20, 45}},
      {"MoveToX", [](CRect& r, const RECT&) { r.MoveToX(-5); }, {-5, 20, 15, 40}},
      {"MoveToY", [](CRect& r, const RECT&) { r.MoveToY(0); }, {10, 0, 30, 20}},
      {"MoveToXY", [](CRect& r, const RECT&) { r.MoveToXY(1, 2); }, {1, 2, 21, 22}},
      {"MoveToXY(POINT)", [](CRect& r, const RECT&) { r.MoveToXY(CPoint(1, 2)); }, {1, 2, 21, 22}},
  };
  for (const auto& c : cases) {
    // A fresh copy for each row, so no row sees the edit of the one before.
    CRect r = base;
    c.apply(r, sides);
    EXPECT_EQ(r, c.expected) << c.name;
  }

  // Same as the Win32 functions on the plain structure.
  RECT w = base;
  ::InflateRect(&w, 2, -3);
  // Both copies go through the same two steps: inflating by (2,-3) widens but flattens to
  // {8,23,32,37}, then the offset (-7,9) gives {1,32,25,46}. Mixed signs exercise both directions
  // at once.
  CRect r = base;
  r.InflateRect(2, -3);
  EXPECT_EQ(r, w);
  ::OffsetRect(&w, -7, 9);
  r.OffsetRect(-7, 9);
  EXPECT_EQ(r, w);
}

// Normalising treats the two axes separately, so an inversion in height alone is repaired without
// touching left and right. SwapLeftRight exchanges unconditionally and may itself leave an
// inverted rectangle, as {1,2,3,4} becomes {3,2,1,4}.
TEST(Rect, NormalizeAndWin32Interop) {
  CRect r(30, 40, 10, 20);
  r.NormalizeRect();
  EXPECT_EQ(r, CRect(10, 20, 30, 40));
  CRect half(10, 40, 30, 20);
  half.NormalizeRect();
  EXPECT_EQ(half, CRect(10, 20, 30, 40));
  CRect swapped(1, 2, 3, 4);
  swapped.SwapLeftRight();
  EXPECT_EQ(swapped, CRect(3, 2, 1, 4));

  // Passes as LPRECT and LPCRECT.
  ::SetRect(r, 1, 2, 3, 4);
  EXPECT_EQ(r, CRect(1, 2, 3, 4));
  EXPECT_TRUE(::EqualRect(r, CRect(1, 2, 3, 4)));
  // A const reference makes the read-only conversion the one under test; the call above needed the
  // writable one.
  const CRect& cr = r;
  LPCRECT p = cr;
  EXPECT_EQ(p->right, 3);
}

TEST(PointSize, Arithmetic) {
  CPoint p(3, 4);
  p.Offset(1, 1);
  EXPECT_EQ(p, CPoint(4, 5));
  p.Offset(CPoint(-4, -5));
  EXPECT_EQ(p, CPoint(0, 0));
  // From (0,0): plus (2,2), plus (1,0), minus (0,1) gives (3,1).
  p.Offset(CSize(2, 2));
  p += CSize(1, 0);
  p -= CPoint(0, 1);
  EXPECT_EQ(p, CPoint(3, 1));
  EXPECT_EQ(p + CSize(1, 1), CPoint(4, 2));
  EXPECT_EQ(p - CSize(1, 1), CPoint(2, 0));
  EXPECT_EQ(p + CPoint(1, 1), CPoint(4, 2));
  // The difference of two points is a size, while a point plus or minus a size stays a point.
  EXPECT_EQ(p - CPoint(1, 4), CSize(2, -3));
  EXPECT_EQ(-p, CPoint(-3, -1));
  EXPECT_NE(p, CPoint(3, 2));

  CSize s(5, 6);
  s += CSize(1, 1);
  s -= CSize(2, 3);
  EXPECT_EQ(s, CSize(4, 4));
  EXPECT_EQ(s + CSize(1, 2), CSize(5, 6));
  EXPECT_EQ(s - CSize(1, 2), CSize(3, 2));
  EXPECT_EQ(-s, CSize(-4, -4));
  EXPECT_EQ(s + CPoint(1, 1), CPoint(5, 5));
  EXPECT_EQ(CSize(CPoint(7, 8)), CSize(7, 8));
  EXPECT_EQ(CPoint(CSize(7, 8)), CPoint(7, 8));
  EXPECT_EQ(CPoint(), CPoint(0, 0));
  EXPECT_EQ(CSize(), CSize(0, 0));
}

// The low word is x (cx for a size) and the high word is y (cy), each widened with its sign:
// 0xFFFF reads as -1, 0x8000 as -32768 and 0xFFFE as -2. Widening without the sign would turn -5
// into 65531.
TEST(PointSize, PackedCoordinatesAreSignedWords) {
  // As mouse messages pack them: negative coordinates on multi-monitor set-ups.
  const LPARAM packed = MAKELPARAM(static_cast<WORD>(-5), static_cast<WORD>(300));
  EXPECT_EQ(CPoint(packed), CPoint(-5, 300));
  EXPECT_EQ(CPoint(MAKELPARAM(0xFFFF, 0x8000)), CPoint(-1, -32768));
  EXPECT_EQ(CSize(static_cast<DWORD>(MAKELONG(7, 0xFFFE))), CSize(7, -2));
}

}  // namespace
