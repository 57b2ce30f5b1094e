// The event part base: the standard busy-status brushes, the tentative
// pattern from the library's bitmap, and brushes an application puts in
// place of them.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace {

using Event = CXTPCalendarTheme::CTOEvent;

// The two error values cannot be mistaken for a colour: RGB() leaves the top byte 0, while -1 and
// -2 as COLORREF are 0xFFFFFFFF and 0xFFFFFFFE. So a missing brush and a pattern brush both fail a
// comparison with an expected colour, each with its own number.
COLORREF SolidColor(CBrush* pBrush) {
  LOGBRUSH lb = {};
  if (!pBrush || !::GetObjectW(pBrush->GetSafeHandle(), sizeof(lb), &lb)) return COLORREF(-1);
  return lb.lbStyle == BS_SOLID ? lb.lbColor : COLORREF(-2);
}

TEST(ThemeEventPart, TheStandardBrushesAreWhiteThePatternBlueAndPurple) {
  Event event;
  EXPECT_EQ(event.CalcMinEventHeight(nullptr), 19);
  EXPECT_EQ(event.GetHeightFormula(), nullptr);
  EXPECT_EQ(event.GetEventIconsToDraw(), nullptr);
  EXPECT_EQ(event.GetBusyStatusBrush(0), nullptr) << "nothing before the first refresh";
  event.RefreshBusyStatusBrushes();
  EXPECT_EQ(SolidColor(event.GetBusyStatusBrush(0)), RGB(255, 255, 255));
  // Status 1 is compared by address, since a pattern brush has no single colour for SolidColor to
  // return.
  EXPECT_EQ(event.GetBusyStatusBrush(1), event.GetTentativePatternBrush());
  EXPECT_EQ(SolidColor(event.GetBusyStatusBrush(2)), RGB(0, 0, 255));
  EXPECT_EQ(SolidColor(event.GetBusyStatusBrush(3)), RGB(132, 0, 132));
}

// Row r from the top is white at columns (1 - r) mod 8 and (2 - r) mod 8.
TEST(ThemeEventPart, TheTentativeBrushPaintsTheDiagonalBands) {
  Event event;
  event.RefreshBusyStatusBrushes();
  event.RefreshBusyStatusBrushes();  // a second refresh makes it again
  CBrush* pBrush = event.GetBusyStatusBrush(1);
  ASSERT_NE(pBrush, nullptr);
  ASSERT_NE(pBrush->GetSafeHandle(), nullptr);
  // Twice the pattern's 8 pixels each way, so the repeat across the tile edge is checked as well.
  zel::testing::DibTarget target(16, 16);
  RECT rc = {0, 0, 16, 16};
  ::FillRect(target.dc(), &rc, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int r = y % 8, c = x % 8;
      // In C++ the remainder of a negative number is negative, hence the added 8. Row 0 is white
      // at columns 1 and 2, row 1 at 0 and 1, and row 2 at 7 and 0, because (1 - 2) % 8 is -1 and
      // becomes 7.
      const bool bWhite = c == ((1 - r) % 8 + 8) % 8 || c == ((2 - r) % 8 + 8) % 8;
      EXPECT_EQ(target.Pixel(x, y), bWhite ? RGB(255, 255, 255) : RGB(0, 0, 255)) << x << "," << y;
    }
}

TEST(ThemeEventPart, ACustomBrushOutlivesRefreshesAndANullBrushRemovesTheStatus) {
  Event event;
  event.RefreshBusyStatusBrushes();
  CBrush green;
  green.CreateSolidBrush(RGB(0, 255, 0));
  // FALSE leaves the brush with the caller, which it must here because green is a local object.
  // TRUE, used at the end of the test, hands over a brush made with new.
  event.SetBusyStatusBrush(2, &green, FALSE);
  EXPECT_EQ(event.GetBusyStatusBrush(2), &green);
  event.RefreshBusyStatusBrushes();
  EXPECT_EQ(event.GetBusyStatusBrush(2), &green) << "only the standard brush was renewed";
  EXPECT_EQ(SolidColor(event.GetBusyStatusBrushValue(2, FALSE)->GetStandardValue()), RGB(0, 0, 255));

  // A null brush removes the whole entry, custom and standard value alike, so the next refresh has
  // to build the blue one anew.
  event.SetBusyStatusBrush(2, nullptr, FALSE);
  EXPECT_EQ(event.GetBusyStatusBrush(2), nullptr);
  EXPECT_EQ(event.GetBusyStatusBrushValue(2, FALSE), nullptr);
  event.RefreshBusyStatusBrushes();
  EXPECT_EQ(SolidColor(event.GetBusyStatusBrush(2)), RGB(0, 0, 255)) << "made again";

  event.SetBusyStatusBrush(-1, &green, FALSE);
  EXPECT_EQ(event.GetBusyStatusBrush(-1), nullptr) << "a negative status is ignored";

  // An owned custom brush is deleted with the part.
  auto* pOwned = new CBrush();
  pOwned->CreateSolidBrush(RGB(1, 2, 3));
  event.SetBusyStatusBrush(3, pOwned, TRUE);
  EXPECT_EQ(event.GetBusyStatusBrush(3), pOwned);
}

// The order of the calls matters: the lookups that must not add an entry come before the one that
// does. The created entry is empty, so the status still has no brush afterwards, and asking again
// returns the same entry.
TEST(ThemeEventPart, AnUnknownStatusGetsNoBrushUnlessAskedToCreateIt) {
  Event event;
  event.RefreshBusyStatusBrushes();
  EXPECT_EQ(event.GetBusyStatusBrush(7), nullptr);
  EXPECT_EQ(event.GetBusyStatusBrushValue(7, FALSE), nullptr) << "nothing was added";
  CXTPCalendarViewPartBrushValue* pValue = event.GetBusyStatusBrushValue(7, TRUE);
  ASSERT_NE(pValue, nullptr);
  EXPECT_TRUE(pValue->IsEmpty());
  EXPECT_EQ(event.GetBusyStatusBrushValue(7, TRUE), pValue);
  EXPECT_EQ(event.GetBusyStatusBrush(7), nullptr);
}

}  // namespace
