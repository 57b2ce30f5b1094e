// Without the area's resources: a program without the calendar's bitmaps.
// The tentative pattern is missing then: its brush stays empty and the
// other statuses keep their brushes.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"
#include "zel/testing/DibTarget.h"

namespace {

TEST(ThemeEventPartWithoutPattern, TheTentativeBrushIsEmptyAndNothingBreaks) {
  ASSERT_EQ(::FindResourceW(nullptr, MAKEINTRESOURCEW(9007), RT_BITMAP), nullptr);
  CXTPCalendarTheme::CTOEvent event;
  event.RefreshBusyStatusBrushes();
  CBrush* pBrush = event.GetBusyStatusBrush(1);
  ASSERT_EQ(pBrush, event.GetTentativePatternBrush());
  EXPECT_EQ(pBrush->GetSafeHandle(), nullptr);
  ASSERT_NE(event.GetBusyStatusBrush(2), nullptr);
  EXPECT_NE(event.GetBusyStatusBrush(2)->GetSafeHandle(), nullptr);
  zel::testing::DibTarget target(8, 8);
  RECT rc = {0, 0, 8, 8};
  ::FillRect(target.dc(), &rc, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
  event.RefreshBusyStatusBrushes();
}

}  // namespace
