// The horizontal views' paint pass in a DIB: the separator below the top
// bar, the scroll shadows by scroll distance, the work space below the
// rows, the current-time marker, the inverted outline and the guides of a
// drag, the conflict bands across rows, and the DC left as found.
#include <gtest/gtest.h>

#include "DayTesting.h"
#include "HorzTesting.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"

using namespace zel::horz_testing;
using zel::day_testing::Blend;
using zel::day_testing::Near;
using zel::testing::DibTarget;
using H = CZELScheduleHorz;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

CZELDataDateTime g_now;
CZELDataDateTime TestNow() { return g_now; }

// The current time for one test.
struct FixedNow {
  explicit FixedNow(const CZELDataDateTime& now) {
    g_now = now;
    CZELScheduleHorz::s_pfnNow = &TestNow;
  }
  ~FixedNow() { CZELScheduleHorz::s_pfnNow = &CZELDataDateTime::Now; }
};

// The pixel rows from y on (one way) that are not white at x.
int ShadedRows(const DibTarget& t, int x, int y, int step) {
  int n = 0;
  for (int r = y + step; r >= 0 && r < t.height() && t.Pixel(x, r) != kWhite; r += step) ++n;
  return n;
}

}  // namespace

TEST(ScheduleHorzFrame, TheLineUnderTheTopBar) {
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  struct Case {
    BOOL topBar;
    int y;
    bool line;
  } cases[] = {{TRUE, 50, true}, {FALSE, 0, false}};
  for (const Case& c : cases) {
    HostedDayHorz day(900, 400);
    day.view.m_bLeftTimeBar = c.topBar;
    day.view.m_nAutosize = 0;
    day.AddEntity(L"A");
    auto t = day.Paint();
    // x 120: between two interval lines of the work space.
    EXPECT_EQ(t->Pixel(120, c.y) == shadow, c.line) << c.topBar;
    EXPECT_EQ(t->Pixel(120, c.y + 1), kWhite) << c.topBar;
  }
}

TEST(ScheduleHorzFrame, ShadowRowsByScrollDistance) {
  struct Case {
    int pos;
    int upper;  // shadow rows under the frozen row
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {10, 3}, {16, 6}, {60, 6}};
  for (const Case& c : cases) {
    HostedDayHorz day(1000, 400);
    CZELScheduleDayHorz& v = day.view;
    v.m_nAutosize = 0;
    v.m_bRightTimeBar = 1;
    day.AddEntities(8);
    v.m_nFrozenEntity = 0;
    v.Refresh();
    const SCROLLINFO si = day.Scroll(SB_VERT);
    const int limit = si.nMax - static_cast<int>(si.nPage) + 1;
    ASSERT_GE(limit, 76);
    v.SetScrollPos(SB_VERT, c.pos, TRUE);
    auto t = day.Render();
    // Below the frozen row (its bottom at 150) and above the bottom bar.
    EXPECT_EQ(ShadedRows(*t, 120, 150, 1), c.upper) << c.pos;
    if (c.pos == 16) {
      EXPECT_TRUE(Near(t->Pixel(120, 151), Blend(0, kWhite, 144))) << c.pos;
    }
    const int lower = day.Client().bottom - 50 - 1;
    const int d = limit - c.pos;
    EXPECT_EQ(ShadedRows(*t, 120, lower, -1), d >= 16 ? 6 : d < 6 ? 0 : d / 2 - 2) << c.pos;
  }
}

TEST(ScheduleHorzFrame, TheWorkSpaceBelowTheRowsFollowsTheScroll) {
  const COLORREF work = ::GetSysColor(COLOR_APPWORKSPACE);
  HostedDayHorz day(1000, 400);
  CZELScheduleDayHorz& v = day.view;
  v.m_nAutosize = 0;
  day.AddEntities(5);  // 50 + 500 pixels
  auto t = day.Paint();
  EXPECT_NE(t->Pixel(50, 399), work);
  v.SetScrollPos(SB_VERT, 150, TRUE);
  // Made taller while scrolled, the view keeps its position: the rows end
  // at 550 - 150 and the rest is work space, the entity column included.
  v.SetWindowPos(nullptr, 0, 0, 1004, 504, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_EQ(v.GetScrollPos(SB_VERT), 150);
  t = day.Render();
  ASSERT_GT(day.Client().bottom, 450);
  for (int x : {5, 50, 300}) {
    EXPECT_EQ(t->Pixel(x, 400), work) << x;
    EXPECT_EQ(t->Pixel(x, day.Client().bottom - 1), work) << x;
  }
  EXPECT_NE(t->Pixel(50, 398), work);
  EXPECT_NE(t->Pixel(300, 398), work);
}

TEST(ScheduleHorzFrame, TheCurrentTimeOnlyTodayAndInRange) {
  const COLORREF green = RGB(0, 160, 0);
  struct Case {
    const char* name;
    CZELDataDateTime now;
    const wchar_t* colour;
    bool multi;
    bool drawn;
  } cases[] = {
      {"noon", At(12, 0), L"RGB{0, 160, 0}", false, true},
      {"another day", At(12, 0, 1), L"RGB{0, 160, 0}", false, false},
      {"after the range", At(18, 30), L"RGB{0, 160, 0}", false, false},
      {"at the range's end", At(18, 0), L"RGB{0, 160, 0}", false, true},
      {"no colour", At(12, 0), L"None", false, false},
      {"multi-day noon", At(12, 0), L"RGB{0, 160, 0}", true, true},
      {"multi-day no colour", At(12, 0), L"None", true, false},
  };
  for (const Case& c : cases) {
    FixedNow now(c.now);
    // The axis starts at the range's 06:00: x of the minutes after it.
    const int minutes = zel::schedule_day::MinuteOfDay(c.now) - 360;
    const int x = (c.multi ? 100 : 99) + minutes * 16 / 30;
    auto probe = [&](auto& hosted) {
      auto& v = hosted.view;
      v.m_nAutosize = 0;
      hosted.AddEntity(L"A");
      v.SetTimeRange(6, 18, 1);
      v.m_clrCurrentTime.Parse(c.colour);
      auto t = hosted.Paint();
      // In the bar (above its labels) and in the row.
      for (int y : {5, 120}) EXPECT_EQ(t->Pixel(x, y) == green, c.drawn) << c.name << " " << y;
      if (!c.drawn) return;
      // The glow toward the past: 84 two columns back, 4 in the 22nd.
      EXPECT_TRUE(Near(t->Pixel(x - 2, 120), Blend(green, kWhite, 84))) << c.name;
      EXPECT_TRUE(Near(t->Pixel(x - 22, 120), Blend(green, kWhite, 4), 1)) << c.name;
      EXPECT_EQ(t->Pixel(x + 1, 120), kWhite) << c.name;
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

TEST(ScheduleHorzFrame, TheMovedOutlineOnlyWithoutADragWindow) {
  HostedDayHorz day(900, 300);
  CZELScheduleDayHorz& v = day.view;
  v.m_nAutosize = 0;
  CZELScheduleEntity* e = day.AddEntity(L"A");
  CZELScheduleAppt* a = day.AddAppt(e, At(9, 0), At(10, 30));
  v.Refresh();
  v.m_pDragAppt = a;
  v.m_nDragState = H::DragApptMove;
  v.m_rcDrag.SetRect(600, 80, 700, 130);
  auto t = day.Render();
  // White turns black under the outline, away from its rounded corners.
  EXPECT_EQ(t->Pixel(650, 105), RGB(0, 0, 0));
  EXPECT_EQ(t->Pixel(650, 140), kWhite);

  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 100, 50);
  v.m_pApptWnd = new CZELScheduleApptWnd(&rgn, nullptr, &v);
  t = day.Render();
  EXPECT_EQ(t->Pixel(650, 105), kWhite);
  delete v.m_pApptWnd;
  v.m_pApptWnd = nullptr;
  v.m_pDragAppt = nullptr;
  v.m_nDragState = H::DragIdle;
}

TEST(ScheduleHorzFrame, GuidesAtTheDraggedTimes) {
  const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
  struct Case {
    BYTE guides;
    std::vector<int> at;  // x of the lines
  } cases[] = {
      {0, {}},
      {1, {387}},
      {2 | 8, {435, 419}},  // trail of 30 minutes
      {1 | 4, {387, 403}},  // lead of 30 minutes
  };
  for (const Case& c : cases) {
    HostedDayHorz day(900, 300);
    CZELScheduleDayHorz& v = day.view;
    v.m_nAutosize = 0;
    CZELScheduleEntity* e = day.AddEntity(L"A");
    day.AddEntity(L"B");
    CZELScheduleAppt* a = day.AddAppt(e, At(9, 0), At(10, 30));
    a->SetLeadTime(Minutes(30));
    a->SetTrailTime(Minutes(30));
    v.Refresh();
    v.m_pDragAppt = a;
    v.m_nGuides = c.guides;
    auto t = day.Render();
    // Over the second row's free time, not over the bar.
    int lines = 0;
    for (int x = 300; x < 500; ++x)
      if (t->Pixel(x, 220) == highlight) ++lines;
    EXPECT_EQ(lines, static_cast<int>(c.at.size())) << int(c.guides);
    for (int x : c.at) {
      EXPECT_EQ(t->Pixel(x, 220), highlight) << int(c.guides) << " " << x;
      EXPECT_NE(t->Pixel(x, 20), highlight) << int(c.guides) << " " << x;
    }
    v.m_pDragAppt = nullptr;
  }
}

TEST(ScheduleHorzFrame, ConflictBandsAcrossRowsOnlyInTheSingleDayView) {
  const COLORREF band = Blend(kRed, kWhite, 96);
  for (bool multi : {false, true}) {
    auto probe = [&](auto& hosted, int x0) {
      auto& v = hosted.view;
      v.m_nAutosize = 0;
      v.m_bConflictAll = 1;
      CZELScheduleEntity* a = hosted.AddEntity(L"A");
      CZELScheduleEntity* b = hosted.AddEntity(L"B");
      hosted.AddEntity(L"C");
      hosted.AddAppt(a, At(9, 0), At(10, 0));
      hosted.AddAppt(b, At(9, 30), At(10, 30));
      auto t = hosted.Paint();
      // Over the third row, which has no appointment: 09:30 .. 10:00.
      const int y = 50 + 200 + 30;
      EXPECT_TRUE(Near(t->Pixel(x0 + 8, y), multi ? kWhite : band)) << multi;
      EXPECT_TRUE(Near(t->Pixel(x0 - 8, y), kWhite)) << multi;
      EXPECT_TRUE(Near(t->Pixel(x0 + 24, y), kWhite)) << multi;
      // And over the first row's free time, the bars excluded.
      EXPECT_TRUE(Near(t->Pixel(x0 + 8, 52), multi ? kWhite : band)) << multi;
      EXPECT_FALSE(Near(t->Pixel(x0 + 8, 20), band)) << multi;
    };
    if (multi) {
      HostedMultiHorz hosted(900, 400);
      probe(hosted, 100 + 19 * 16);
    } else {
      HostedDayHorz hosted(900, 400);
      probe(hosted, 99 + 19 * 16);
    }
  }
}

TEST(ScheduleHorzFrame, TheDCIsLeftAsFound) {
  for (bool multi : {false, true}) {
    auto check = [&](auto& hosted) {
      auto& v = hosted.view;
      v.m_bRightTimeBar = 1;
      v.m_nFrozenEntity = 0;
      CZELScheduleEntity* e = hosted.AddEntity(L"A");
      hosted.AddEntity(L"B");
      hosted.AddAppt(e, At(9, 0), At(10, 0));
      v.Refresh();
      const CRect rc = hosted.Client();
      DibTarget target(rc.Width(), rc.Height());
      zel::testing::DibDC dc(target);
      dc.SetTextColor(RGB(1, 2, 3));
      dc.SetBkMode(OPAQUE);
      CPen* pPen = dc.GetCurrentPen();
      CFont* pFont = dc.GetCurrentFont();
      v.Draw(&dc, rc, rc);
      EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3)) << multi;
      EXPECT_EQ(dc.GetBkMode(), OPAQUE) << multi;
      EXPECT_EQ(dc.GetCurrentPen()->m_hObject, pPen->m_hObject) << multi;
      EXPECT_EQ(dc.GetCurrentFont()->m_hObject, pFont->m_hObject) << multi;
      CRect clip;
      EXPECT_EQ(dc.GetClipBox(&clip), SIMPLEREGION) << multi;
      EXPECT_EQ(clip, CRect(0, 0, rc.Width(), rc.Height())) << multi;
    };
    if (multi) {
      HostedMultiHorz hosted(600, 400);
      check(hosted);
    } else {
      HostedDayHorz hosted(600, 400);
      check(hosted);
    }
  }
}

TEST(ScheduleHorzFrame, WithoutTheBlendBitmapHatchesAndNoFades) {
  const COLORREF green = RGB(0, 160, 0);
  FixedNow now(At(12, 0));
  HostedDayHorz day(1000, 400);
  CZELScheduleDayHorz& v = day.view;
  v.m_nAutosize = 0;
  v.m_bmpBlend.DeleteObject();
  v.m_clrCurrentTime.Parse(L"RGB{0, 160, 0}");
  CZELScheduleEntity* e = day.AddEntity(L"A");
  day.AddEntities(6);
  day.AddAppt(e, At(9, 0), At(11, 0));
  day.AddAppt(e, At(9, 30), At(10, 30));
  v.m_nFrozenEntity = 0;
  v.Refresh();
  v.SetScrollPos(SB_VERT, 40, TRUE);
  auto t = day.Render();
  // The band 09:30 .. 10:30 (x 403 .. 435) is hatched in the plain colour.
  const CRect band(404, 51, 434, 53);
  EXPECT_GT(t->CountColor(band, kRed), 0);
  EXPECT_GT(t->CountColor(band, kWhite), 0);
  EXPECT_EQ(t->CountColor(band, Blend(kRed, kWhite, 96), 2), 0);
  // The frozen row's line without its shadow; the time line without glow.
  EXPECT_EQ(t->Pixel(120, 150), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(ShadedRows(*t, 120, 150, 1), 0);
  const int x = 99 + 12 * 32;
  EXPECT_EQ(t->Pixel(x, 300), green);
  EXPECT_EQ(t->Pixel(x - 2, 300), kWhite);
}
