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

}  // namespace
