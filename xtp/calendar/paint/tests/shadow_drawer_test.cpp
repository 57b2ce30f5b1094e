// The shadow drawer darkens what is on the DC: each mode's amounts per row
// and column, clamped at 0, and nothing outside the rectangle touched.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/paint/XTPCalendarShadowDrawer.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibTarget;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Darkens rc of a target filled with clrBack and returns the drawer's
// amount per pixel, read back from the target.
std::vector<std::vector<int>> Amounts(const CRect& rc, int nMode, double dShadow,
                                      COLORREF clrBack = kWhite) {
  DibTarget dib(40, 40);
  dib.Fill(0xFF000000 | RGB(GetBValue(clrBack), GetGValue(clrBack), GetRValue(clrBack)));
  CDC dc;
  dc.Attach(dib.dc());
  CXTPCalendarShadowDrawer(&dc, dShadow).DrawShadowRect(rc, nMode);
  dc.Detach();
  std::vector<std::vector<int>> rows;
  for (int y = rc.top; y < rc.bottom; ++y) {
    rows.emplace_back();
    for (int x = rc.left; x < rc.right; ++x)
      rows.back().push_back(GetRValue(clrBack) - GetRValue(dib.Pixel(x, y)));
  }
  // Outside the rectangle nothing changes.
  int nTouched = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (!rc.PtInRect(CPoint(x, y)) && dib.Pixel(x, y) != clrBack) ++nTouched;
  EXPECT_EQ(nTouched, 0) << "mode " << nMode;
  return rows;
}

using Rows = std::vector<std::vector<int>>;

TEST(CalendarShadowDrawer, EachModeDarkensByItsAmounts) {
  struct Case {
    int nMode;
    CRect rc;
    Rows expected;
  };
  const Case cases[] = {
      // Right edge: 75 fading by 75 / 5 per column, the same on every row.
      {0, CRect(3, 4, 8, 6), {{75, 60, 45, 30, 15}, {75, 60, 45, 30, 15}}},
      // Bottom edge: 0 on the bottom row, 75 / 5 more per row upwards.
      {1, CRect(2, 2, 4, 7), {{60, 60}, {45, 45}, {30, 30}, {15, 15}, {0, 0}}},
      // Corners (k = 75 / 5 = 15): the smallest of the radial and the two
      // edge terms.
      {2,
       CRect(10, 10, 15, 15),
       {{75, 60, 45, 30, 15},
        {60, 53, 45, 30, 15},
        {45, 45, 38, 30, 15},
        {30, 30, 30, 23, 15},
        {15, 15, 15, 15, 7}}},
      {3,
       CRect(10, 10, 15, 15),
       {{15, 15, 15, 15, 15},
        {30, 30, 30, 30, 15},
        {45, 45, 45, 30, 15},
        {60, 60, 45, 30, 15},
        {75, 60, 45, 30, 15}}},
      {4,
       CRect(10, 10, 15, 15),
       {{0, 15, 30, 45, 60},
        {0, 15, 30, 45, 45},
        {0, 15, 30, 30, 30},
        {0, 15, 15, 15, 15},
        {0, 0, 0, 0, 0}}},
      // Office 2007 right edge and bottom edge tables, whatever the strength.
      {5, CRect(0, 0, 5, 1), {{38, 34, 30, 27, 25}}},
      {6, CRect(0, 0, 1, 4), {{50}, {50}, {40}, {25}}},
      // Mode 7 takes the table's rows from the bottom up.
      {7, CRect(0, 0, 5, 2), {{37, 33, 30, 27, 25}, {38, 34, 30, 27, 25}}},
      {9, CRect(0, 0, 5, 2), {{0, 18, 35, 30, 33}, {0, 0, 11, 24, 25}}},
      {8, CRect(0, 0, 8, 1), {{0, 0, 0, 25, 24, 14, 1, 0}}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(Amounts(k.rc, k.nMode, 75.0), k.expected) << "mode " << k.nMode;
}

TEST(CalendarShadowDrawer, DarkeningClampsAtZeroPerChannel) {
  // (30, 60, 90) darkened by 50 gives (0, 10, 40).
  DibTarget dib(8, 8);
  dib.Fill(0xFF000000 | (30 << 16) | (60 << 8) | 90);
  CDC dc;
  dc.Attach(dib.dc());
  CXTPCalendarShadowDrawer(&dc, 0).DrawShadowRect(CRect(0, 0, 1, 3), 6);
  dc.Detach();
  EXPECT_EQ(dib.Pixel(0, 0), RGB(0, 10, 40));
  EXPECT_EQ(dib.Pixel(0, 2), RGB(5, 35, 65)) << "the bottom row by 25";
  EXPECT_EQ(dib.Pixel(1, 0), RGB(30, 60, 90));
}

TEST(CalendarShadowDrawer, EmptyRectanglesAndMissingDCsChangeNothing) {
  for (const CRect& rc : {CRect(5, 5, 5, 9), CRect(5, 5, 9, 5), CRect(9, 9, 5, 5)}) {
    DibTarget dib(16, 16);
    dib.Fill(0xFFFFFFFF);
    CDC dc;
    dc.Attach(dib.dc());
    CXTPCalendarShadowDrawer(&dc, 75).DrawShadowRect(rc, 0);
    dc.Detach();
    EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 16, 16), kWhite));
  }
  CXTPCalendarShadowDrawer(nullptr, 75).DrawShadowRect(CRect(0, 0, 4, 4), 0);
  CDC empty;
  CXTPCalendarShadowDrawer(&empty, 75).DrawShadowRect(CRect(0, 0, 4, 4), 0);
}

TEST(CalendarShadowDrawer, ColouredBackgroundsLoseTheSameAmountOnEachChannel) {
  const COLORREF clr = RGB(200, 150, 100);
  DibTarget dib(10, 4);
  dib.Fill(0xFF000000 | (200 << 16) | (150 << 8) | 100);
  CDC dc;
  dc.Attach(dib.dc());
  CXTPCalendarShadowDrawer(&dc, 75).DrawShadowRect(CRect(0, 0, 5, 2), 0);
  dc.Detach();
  EXPECT_EQ(dib.Pixel(0, 0), RGB(125, 75, 25));
  EXPECT_EQ(dib.Pixel(1, 1), RGB(140, 90, 40));
  EXPECT_EQ(dib.Pixel(5, 0), clr);
}

// A background no two neighbouring pixels share, so a rectangle copied to the
// wrong place shows.
void FillGradient(DibTarget* pDib) {
  for (int y = 0; y < pDib->height(); ++y)
    for (int x = 0; x < pDib->width(); ++x)
      ::SetPixel(pDib->dc(), x, y, RGB(120 + x * 3, 110 + y * 3, 200 - x - y));
}

// The five rectangles of a box's shadow in the order they were drawn one by
// one: right edge, bottom edge, top-right, bottom-right, bottom-left.
void BoxShadowRects(const CRect& rc, CRect* prcs, int* pnModes) {
  const CRect rcs[5] = {CRect(rc.right, rc.top + 5, rc.right + 5, rc.bottom),
                        CRect(rc.left + 7, rc.bottom + 1, rc.right, rc.bottom + 6),
                        CRect(rc.right, rc.top, rc.right + 5, rc.top + 5),
                        CRect(rc.right, rc.bottom, rc.right + 5, rc.bottom + 5),
                        CRect(rc.left, rc.bottom + 1, rc.left + 7, rc.bottom + 6)};
  const int modes[5] = {0, 1, 3, 2, 4};
  for (int i = 0; i < 5; ++i) {
    prcs[i] = rcs[i];
    pnModes[i] = modes[i];
  }
}

TEST(CalendarShadowDrawer, StripsDarkenAsTheRectanglesOneByOne) {
  // A tall box, a box lower than its corners (they overlap) and one
  // narrower than its bottom-left end (it reaches the right corner).
  for (const CRect& rcBox : {CRect(4, 3, 30, 24), CRect(4, 3, 30, 6), CRect(4, 3, 9, 20)}) {
    CRect rcs[5];
    int modes[5];
    BoxShadowRects(rcBox, rcs, modes);
    DibTarget one(40, 40), strips(40, 40);
    FillGradient(&one);
    FillGradient(&strips);
    CDC dcOne, dcStrips;
    dcOne.Attach(one.dc());
    dcStrips.Attach(strips.dc());
    for (int i = 0; i < 5; ++i)
      CXTPCalendarShadowDrawer(&dcOne, 75).DrawShadowRect(rcs[i], modes[i]);
    // The right strip (right edge, its two corners), then the bottom one.
    const CRect rcRight[3] = {rcs[0], rcs[2], rcs[3]};
    const int nRight[3] = {modes[0], modes[2], modes[3]};
    const CRect rcBottom[2] = {rcs[1], rcs[4]};
    const int nBottom[2] = {modes[1], modes[4]};
    CXTPCalendarShadowDrawer drawer(&dcStrips, 75);
    drawer.DrawShadowRects(rcRight, nRight, 3);
    drawer.DrawShadowRects(rcBottom, nBottom, 2);
    dcOne.Detach();
    dcStrips.Detach();
    int nDiffer = 0, nDarkened = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        nDiffer += one.Argb(x, y) != strips.Argb(x, y);
        nDarkened += GetRValue(one.Pixel(x, y)) != 120 + x * 3;
      }
    EXPECT_EQ(nDiffer, 0) << rcBox.Width() << " x " << rcBox.Height();
    EXPECT_GT(nDarkened, 0);
  }
}

TEST(CalendarShadowDrawer, CornersFollowTheStrengthOfEachDrawing) {
  // The corners' darkening is worked out once per strength: a weaker
  // shadow after a stronger one must not reuse the stronger amounts.
  for (double dShadow : {75.0, 30.0, 75.0}) {
    const Rows rows = Amounts(CRect(10, 10, 15, 15), 2, dShadow);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x)
        EXPECT_EQ(rows[y][x], CXTPCalendarShadowDrawer::GetDarkening(2, dShadow, x, y, 5, 5))
            << dShadow << " at " << x << "," << y;
  }
}

}  // namespace
