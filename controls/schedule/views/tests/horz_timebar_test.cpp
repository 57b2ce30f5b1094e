// The horizontal views' time bars in a DIB: the hour labels, the grey last
// cell of the single-day bar, the time-scale font's fitting and cache, the
// multi-day labels every Nth hour with their separators, a cut date header,
// where the numbers stand in the top and bottom bar, and the selected
// appointment's stretch.
#include <gtest/gtest.h>

#include "DayTesting.h"
#include "HorzTesting.h"

using namespace zel::horz_testing;
using zel::day_testing::Near;
using zel::testing::DibTarget;

namespace {

// Whether any pixel of the area is within a tolerance of the colour.
bool Has(const DibTarget& t, const CRect& area, COLORREF clr, int tolerance = 0) {
  return t.CountColor(area, clr, tolerance) > 0;
}

// The rows of the area holding pixels of the colour: first and last, -1
// when none does.
std::pair<int, int> RowsOf(const DibTarget& t, const CRect& area, COLORREF clr) {
  int first = -1, last = -1;
  for (int y = area.top; y < area.bottom; ++y)
    if (Has(t, CRect(area.left, y, area.right, y + 1), clr)) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

}  // namespace

TEST(ScheduleHorzTimeBar, HourLabels) {
  struct Case {
    int hour;
    BOOL first;
    const wchar_t *number, *suffix;
  } cases[] = {
      {0, FALSE, L"12", L"am"},  {12, FALSE, L"12", L"pm"}, {13, FALSE, L"1", L"00"},
      {13, TRUE, L"1", L"pm"},   {9, TRUE, L"9", L"am"},    {11, FALSE, L"11", L"00"},
      {23, FALSE, L"11", L"00"}, {24, FALSE, L"12", L"am"}, {1, FALSE, L"1", L"00"},
  };
  for (const Case& c : cases) {
    CString number, suffix;
    CZELScheduleHorz::HourLabel(c.hour, c.first, &number, &suffix);
    EXPECT_STREQ(number, c.number) << c.hour << " " << c.first;
    EXPECT_STREQ(suffix, c.suffix) << c.hour << " " << c.first;
  }
}

TEST(ScheduleHorzTimeBar, TheLastCellIsGreyWithoutASeparator) {
  // 48 slots of 16 pixels and the hour after them fit 900 pixels: no scroll.
  HostedDayHorz day(900, 300);
  day.AddEntity(L"A");
  auto t = day.Paint();
  const COLORREF text = ::GetSysColor(COLOR_BTNTEXT), shadow = ::GetSysColor(COLOR_BTNSHADOW);
  const CRect cell23(100 + 23 * 32, 0, 100 + 24 * 32, 50), cell24(100 + 24 * 32, 0, 900, 50);
  EXPECT_TRUE(Has(*t, cell23, text));
  EXPECT_TRUE(t->IsUniform(CRect(cell23.right - 1, 0, cell23.right, 50), shadow));
  EXPECT_FALSE(Has(*t, cell24, text));
  EXPECT_TRUE(Has(*t, cell24, shadow));
  EXPECT_FALSE(t->IsUniform(CRect(899, 0, 900, 50), shadow));
}

TEST(ScheduleHorzTimeBar, TheScaleFontShrinksToEightPointsAndIsKept) {
  HostedDayHorz day(600, 300);
  CZELScheduleDayHorz& v = day.view;
  day.AddEntity(L"A");
  ASSERT_EQ(v.m_fontTimeBarHour.GetPointSize(), 16);
  // An hour of 8 pixels holds no label: the font stops at 8 points.
  v.m_nIntervalSize = 4;
  day.Paint();
  EXPECT_EQ(v.m_fontTimeScale.GetPointSize(), 8);
  // Kept while the cells grow, until the cache is released.
  v.m_nIntervalSize = 60;
  day.Paint();
  EXPECT_EQ(v.m_fontTimeScale.GetPointSize(), 8);
  v.ReleaseCache();
  day.Paint();
  EXPECT_EQ(v.m_fontTimeScale.GetPointSize(), 16);  // 120 pixels hold "12pm"
}

TEST(ScheduleHorzTimeBar, NumbersStandOnTheEdgeNextToTheRows) {
  const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
  struct Case {
    BOOL top;
    int barTop;
  } cases[] = {{TRUE, 0}, {FALSE, 250}};
  for (const Case& c : cases) {
    HostedDayHorz day(900, 300);  // no horizontal scroll bar
    day.view.m_bLeftTimeBar = c.top;
    day.view.m_bRightTimeBar = !c.top;
    day.AddEntity(L"A");
    auto t = day.Paint();
    // Hour 2's cell, away from the first cell's am.
    const auto rows = RowsOf(*t, CRect(164, c.barTop, 196, c.barTop + 50), text);
    ASSERT_GE(rows.first, 0) << c.top;
    if (c.top) {
      EXPECT_GT(rows.first, c.barTop + 15);
      EXPECT_GE(rows.second, c.barTop + 40);
    } else {
      EXPECT_LT(rows.first, c.barTop + 10);
      EXPECT_LT(rows.second, c.barTop + 35);
    }
  }
}

TEST(ScheduleHorzTimeBar, MultiDayLabelsEveryNthHour) {
  const COLORREF text = ::GetSysColor(COLOR_BTNTEXT), shadow = ::GetSysColor(COLOR_BTNSHADOW);
  struct Case {
    int step;  // 0: TimeRange never set
    int every;
  } cases[] = {{0, 1}, {1, 1}, {3, 3}, {4, 4}};
  for (const Case& c : cases) {
    HostedMultiHorz multi(900, 300);
    CZELScheduleMultiHorz& v = multi.view;
    multi.AddEntity(L"A");
    if (c.step) v.SetTimeRange(0, 24, c.step);
    auto t = multi.Paint();
    ASSERT_EQ(v.GetScrollPos(SB_HORZ), 48 * 5);  // the view date's day at the axis
    // The hour strip is the bar's lower half (25 .. 50).
    for (int i = 0; i < 12; ++i) {
      const CRect cell(100 + i * 32, 25, 100 + (i + 1) * 32, 50);
      const bool labelled = i % c.every == 0;
      // Labels are not clipped: the one before may reach into the cell's
      // left half.
      if (labelled)
        EXPECT_TRUE(Has(*t, CRect(cell.left + 1, 25, cell.left + 12, 50), text))
            << c.step << " hour " << i;
      else
        EXPECT_FALSE(Has(*t, CRect(cell.left + 16, 25, cell.right - 1, 50), text))
            << c.step << " hour " << i;
      // Full separators after every Nth hour, 3-pixel ticks at the rows' edge.
      const int x = cell.right - 1;
      const bool full = (i + 1) % c.every == 0;
      EXPECT_EQ(t->Pixel(x, 30) == shadow, full) << c.step << " hour " << i;
      EXPECT_EQ(t->Pixel(x, 49), shadow) << c.step << " hour " << i;
      EXPECT_EQ(t->Pixel(x, 47) == shadow, full) << c.step << " hour " << i;
    }
  }
}

TEST(ScheduleHorzTimeBar, ACutDateHeaderIsRightAlignedAndFaded) {
  HostedMultiHorz multi(900, 300);
  CZELScheduleMultiHorz& v = multi.view;
  multi.AddEntity(L"A");
  multi.Paint();
  // The view date's day scrolled left until 60 pixels of it are left.
  v.SetScrollPos(SB_HORZ, 48 * 5 + 44, TRUE);
  auto t = multi.Render();
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const CRect cut(100, 0, 160, 24), next(160, 0, 460, 24);
  // The next day's header is whole: black text, starting 3 pixels in.
  EXPECT_TRUE(Has(*t, next, RGB(0, 0, 0), 8));
  EXPECT_FALSE(Has(*t, CRect(160, 0, 163, 24), RGB(0, 0, 0), 80));
  // The cut one has no black, only text faded toward the face colour, and
  // it ends at the text rectangle's right edge.
  EXPECT_FALSE(Has(*t, cut, RGB(0, 0, 0), 60));
  int darkest = 255 * 3, right = -1;
  for (int y = cut.top; y < cut.bottom; ++y)
    for (int x = cut.left; x < cut.right - 1; ++x) {
      const COLORREF p = t->Pixel(x, y);
      const int sum = GetRValue(p) + GetGValue(p) + GetBValue(p);
      if (sum < darkest) darkest = sum;
      if (!Near(p, face, 12)) right = std::max(right, x);
    }
  EXPECT_LT(darkest, GetRValue(face) + GetGValue(face) + GetBValue(face) - 60);
  EXPECT_GE(right, 150);
  EXPECT_LE(right, 158);  // an overhang of the last glyph
}

TEST(ScheduleHorzTimeBar, TheSelectedAppointmentsStretch) {
  const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT), face = ::GetSysColor(COLOR_BTNFACE);
  struct Case {
    const char* name;
    int day;      // of the appointment
    bool moving;  // an appointment is moved, over no row
    bool multi;
    bool highlighted;
  } cases[] = {
      {"single day", 0, false, false, true},
      {"another day", 1, false, false, false},
      {"moved over no row", 0, true, false, false},
      {"multi-day", 0, false, true, true},
      {"multi-day moved over no row", 0, true, true, false},
  };
  for (const Case& c : cases) {
    auto probe = [&](auto& hosted) {
      auto& v = hosted.view;
      CZELScheduleEntity* e = hosted.AddEntity(L"A");
      CZELScheduleAppt* a = hosted.AddAppt(e, At(9, 0, c.day), At(10, 30, c.day));
      hosted.view.Refresh();
      v.m_pSelAppt = a;
      if (c.moving) v.m_nDragState = CZELScheduleHorz::DragApptMove;
      auto t = hosted.Render();
      // 09:00 .. 10:30 is x 387 .. 435 (single day) or 388 .. 436; the
      // multi-day hour strip is the bar's lower half.
      const CRect inside(390, c.multi ? 25 : 0, 432, 50);
      const int lit = t->CountColor(inside, highlight);
      if (c.highlighted)
        EXPECT_GT(lit, inside.Width() * inside.Height() / 3) << c.name;
      else
        EXPECT_EQ(lit, 0) << c.name;
      EXPECT_EQ(t->CountColor(CRect(340, 0, 386, 50), highlight), 0) << c.name;
      EXPECT_EQ(t->CountColor(CRect(437, 0, 480, 50), highlight), 0) << c.name;
      EXPECT_EQ(t->Pixel(380, 5), face) << c.name;
      v.m_nDragState = CZELScheduleHorz::DragIdle;
    };
    if (c.multi) {
      HostedMultiHorz multi(900, 300);
      probe(multi);
    } else {
      HostedDayHorz day(900, 300);
      probe(day);
    }
  }
}
