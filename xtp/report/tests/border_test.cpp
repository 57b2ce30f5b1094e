// The border's geometry: what Draw fills and what GetInnerRect leaves.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/report/XTPReportBorder.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(200, 0, 0);

// The drawn pixels as the smallest rectangles: each filled pixel of the
// target is checked against the expected set.
void ExpectFilled(const zel::testing::DibTarget& target, std::initializer_list<RECT> filled) {
  // The loops cover the whole 110 by 60 target, beyond the 100 by 50 border rectangle, so a stray
  // fill outside it is found too.
  for (int y = 0; y < 60; y++)
    for (int x = 0; x < 110; x++) {
      bool bIn = false;
      for (const RECT& rc : filled) bIn = bIn || (x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom);
      // The mask drops the top byte, which is 0 in both expected colours.
      ASSERT_EQ(bIn ? kInk : kWhite, target.Pixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
}

TEST(ReportBorder, MarginThicknessAndInnerRect) {
  CXTPReportBorder border;
  EXPECT_EQ(static_cast<COLORREF>(-1), border.GetBackgroundColor());
  EXPECT_EQ(0u, border.GetBorderColor());
  border.GetMargin()->Set(2, 2, 2, 2);
  border.GetBorderThickness()->Set(1, 1, 1, 1);
  border.SetBorderColor(kInk);
  zel::testing::DibTarget target(110, 60);
  zel::testing::DibDC dc(target);
  dc.FillSolidRect(0, 0, 110, 60, kWhite);
  border.Draw(&dc, CRect(0, 0, 100, 50));
  // The margin of 2 leaves 2..98 by 2..48. The four edges, 1 thick, lie just inside that and
  // overlap at the corners.
  ExpectFilled(target, {{2, 2, 98, 3}, {2, 47, 98, 48}, {2, 2, 3, 48}, {97, 2, 98, 48}});
  // Margin 2 and thickness 1 take 3 from each side: 100 - 3 = 97 and 50 - 3 = 47.
  EXPECT_EQ(CRect(3, 3, 97, 47), border.GetInnerRect(CRect(0, 0, 100, 50)));
  border.GetPadding()->Set(1, 2, 3, 4);
  // Padding is left, top, right, bottom: 3 + 1 = 4, 3 + 2 = 5, 97 - 3 = 94 and 47 - 4 = 43.
  EXPECT_EQ(CRect(4, 5, 94, 43), border.GetInnerRect(CRect(0, 0, 100, 50)));
}

TEST(ReportBorder, OneEdgeAndUpsideDownRects) {
  CXTPReportBorder border;
  border.GetBorderThickness()->Set(0, 0, 0, 1);
  border.SetBorderColor(kInk);
  zel::testing::DibTarget target(110, 60);
  zel::testing::DibDC dc(target);
  dc.FillSolidRect(0, 0, 110, 60, kWhite);
  border.Draw(&dc, CRect(0, 0, 100, 50));
  border.Draw(&dc, CRect(0, 50, 100, 10));  // bottom above top: nothing
  // Only the bottom edge has a thickness, so one row of pixels is filled, y = 49.
  ExpectFilled(target, {{0, 49, 100, 50}});
}

}  // namespace
