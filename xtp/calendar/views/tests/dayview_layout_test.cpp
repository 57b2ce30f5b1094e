/*
 * Lays the day view out at chosen sizes and checks the sums behind its rows, day widths, scroll
 * ranges, shown days and selection. A shared fixture shrinks the header font, so that heights can
 * be worked out by hand, and calls the view's layout directly with a rectangle that need not match
 * the window. Rectangles are read after a layout, so a test that changes days, resources or
 * scrolling lays out again before it measures them. Where the width of the time scales matters, a
 * first layout finds it and a second adds it to the width meant for the days.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// Midnight of Monday 16 March 2026; other days are offsets from it, so + 2.0 is Wednesday the
// 18th, the day the test clock calls today.
const COleDateTime kMonday(2026, 3, 16, 0, 0, 0);

// The window's day view laid out on the window's DC with a header font
// small enough that the header keeps its least height of 19.
class DayViewLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    LOGFONT lf = {};
    lf.lfHeight = -7;
    wcscpy(lf.lfFaceName, L"Tahoma");
    CFont* pFont = c().GetPaintManager()->GetDayViewHeaderFont();
    ASSERT_NE(pFont, nullptr);
    // The paint manager's font is replaced in place, so the view measures with the new one. A
    // CFont that still holds a handle can't take another, so the old one is deleted first.
    pFont->DeleteObject();
    pFont->CreateFontIndirect(&lf);
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarDayView* view() { return c().GetDayView(); }
  void Layout(int cx, int cy) {
    CClientDC dc(&c());
    view()->AdjustLayout(&dc, CRect(0, 0, cx, cy), TRUE);
  }
  // Day nDay gets resources of its own, all of the window's provider.
  void SetDayResources(int nDay, int nResources) {
    auto* pResources = new CXTPCalendarResources();
    for (int i = 0; i < nResources; ++i) {
      auto* pResource = new CXTPCalendarResource(&c());
      pResource->SetDataProvider(c().GetDataProvider(), FALSE);
      pResources->Add(pResource);
    }
    CXTPCalendarViewDay* pDay = view()->GetViewDay_(nDay);
    pDay->SetResources(pResources);
    pResources->InternalRelease();
    pDay->Populate(pDay->GetDayDate());
  }
  std::vector<int> DayWidths() {
    std::vector<int> widths;
    for (int i = 0; i < view()->GetViewDayCount(); ++i)
      widths.push_back(view()->GetViewDay(i)->m_rcDay.Width());
    return widths;
  }
  CalendarFixture f{CSize(600, 400)};
};

TEST_F(DayViewLayout, RowsBandsAndAllDayRowsAsTheHeightAllows) {
  // "Too short" worked through: a row keeps at least 19 pixels, so 300 holds 15 whole rows. After
  // the header and ten all-day rows 4 are left, but half of 15, rounded down to 7, is kept for the
  // hours. That leaves 300 - 133 - 19 = 148 pixels, or 7 whole all-day rows. At a height of 40 one
  // all-day row still counts as visible, though its area has just 2 pixels.
  struct Case {
    const char* name;
    int nAllDayEvents, cy;
    int nRowHeight, nVisibleRows, nAllDayHeight, nVisibleAllDay;
  } cases[] = {
      // 1020 / (1 header + 1 all-day + 48 rows) = 20 pixels a row.
      {"defaults", 0, 1020, 20, 48, 1020 - 48 * 20 - 19, 2},
      // 15.8 rows fit: 4 beside ten all-day rows, fewer than the half kept.
      {"too short", 10, 300, 19, 7, 300 - 7 * 19 - 19, 7},
      {"nearly nothing", 0, 40, 19, 1, 2, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    view()->ShowDay(kMonday, FALSE);
    for (int i = 0; i < k.nAllDayEvents; ++i)
      StoreEvent(c().GetDataProvider(), kMonday, kMonday + COleDateTimeSpan(1.0), L"all day", TRUE);
    view()->Populate();
    Layout(600, k.cy);
    EXPECT_EQ(view()->GetTotalRowCount(), 48);
    EXPECT_EQ(view()->GetDayHeaderRectangle().Height(), 19);
    EXPECT_EQ(view()->GetAllDayRowCount(), std::max(1, k.nAllDayEvents));
    EXPECT_EQ(view()->GetRowHeight(), k.nRowHeight);
    EXPECT_EQ(view()->GetVisibleRowCount(), k.nVisibleRows);
    EXPECT_EQ(view()->GetAllDayEventsRectangle().Height(), k.nAllDayHeight);
    EXPECT_EQ(view()->GetVisibleAllDayCount(), k.nVisibleAllDay);
    EXPECT_EQ(view()->GetAllDayEventsRectangle().top, 19);
    // The cases share one provider, so ten all-day events left over would change the sums of the
    // next case.
    c().GetDataProvider()->RemoveAllEvents();
  }
}

TEST_F(DayViewLayout, TheHeaderIsMeasuredInItsFontAndTheDCKeepsItsOwn) {
  CClientDC dc(&c());
  const HGDIOBJ hOwn = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
  CFont* pHeader = c().GetPaintManager()->GetDayViewHeaderFont();
  for (const int nHeight : {-7, -30}) {
    LOGFONT lf = {};
    lf.lfHeight = nHeight;
    wcscpy(lf.lfFaceName, L"Tahoma");
    pHeader->DeleteObject();
    pHeader->CreateFontIndirect(&lf);
    CFont* pOld = dc.SelectObject(pHeader);
    const int cy = dc.GetTextExtent(CString(L"QW(")).cy;
    // Puts the DC's own font back: the last check compares against it, and the next round deletes
    // the header font, which must not be selected in a DC then.
    dc.SelectObject(pOld);
    EXPECT_EQ(view()->CalcDayHeaderHeight(&dc, 100), std::max(19, cy + 6)) << nHeight;
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), hOwn) << nHeight;
  }
}

TEST_F(DayViewLayout, ScrolledToTheEndTheLastRowStaysAtTheBottom) {
  Layout(600, 300);
  const int nVisible = view()->GetVisibleRowCount();
  // Row 40 is too far down: the top stops where the last of the 48 rows is at the bottom, at 35 if
  // 13 rows are visible.
  view()->ScrollV(40, 40);
  EXPECT_EQ(view()->GetTopRow(), 48 - nVisible);
  Layout(600, 500);
  ASSERT_GT(view()->GetVisibleRowCount(), nVisible);
  EXPECT_EQ(view()->GetTopRow() + view()->GetVisibleRowCount(), 48);

  view()->EnableScrollV(FALSE);
  view()->ScrollV(0, 0);
  EXPECT_NE(view()->GetTopRow(), 0) << "vertical scrolling is off";
}

TEST_F(DayViewLayout, DaysTakeTheirGroupsShareOfTheWidth) {
  view()->ShowDays(kMonday, kMonday + COleDateTimeSpan(1.0));
  SetDayResources(1, 3);
  Layout(600, 400);
  const int nScales = view()->GetTimeScaleWidth();
  ASSERT_GT(nScales, 0);
  // One group in the first day and three in the second share 803 pixels: 803 / 4 gives 200 for the
  // first, and the second takes the remaining 603, rounding included.
  Layout(nScales + 803, 400);
  EXPECT_EQ(DayWidths(), (std::vector<int>{200, 603}));
  EXPECT_EQ(view()->GetViewDay(0)->m_rcDay.left, nScales) << "right of the scales";

  view()->ShowDay(kMonday, FALSE);
  SetDayResources(0, 3);
  Layout(nScales + 100, 400);
  std::vector<int> groups;
  for (int i = 0; i < 3; ++i) groups.push_back(view()->GetViewDay(0)->GetViewGroup(i)->m_rcGroup.Width());
  EXPECT_EQ(groups, (std::vector<int>{33, 33, 34}));
}

TEST_F(DayViewLayout, ADayWithoutGroupsTakesTheRestOfTheWidth) {
  view()->ShowDays(kMonday, kMonday + COleDateTimeSpan(2.0));
  // An empty resource list gives the day no groups and so no share. Two groups are left for 301
  // pixels: 150, then the remaining 151.
  SetDayResources(2, 0);
  Layout(600, 400);
  const int nScales = view()->GetTimeScaleWidth();
  Layout(nScales + 301, 400);
  EXPECT_EQ(DayWidths(), (std::vector<int>{150, 151, 0}))
      << "the last day takes what the other two left";
  SetDayResources(1, 0);
  Layout(nScales + 301, 400);
  EXPECT_EQ(DayWidths(), (std::vector<int>{301, 0, 0})) << "no division by zero";
}

TEST_F(DayViewLayout, AMultiDayEventIsJoinedAcrossSingleGroupDays) {
  StoreEvent(c().GetDataProvider(), kMonday + COleDateTimeSpan(0, 10, 0, 0),
             kMonday + COleDateTimeSpan(2, 14, 0, 0), L"three days");
  struct Case {
    int nResources;
    // With one group per day the three parts are linked, which shows as extra bits: 0x24 is 0x04
    // plus 0x20, and 0x28 is 0x08 plus 0x20.
    std::vector<UINT> flags;
  } cases[] = {
      {1, {0x1A, 0x24, 0x28}},  // a master over two slaves
      {2, {0x02, 0x04, 0x08}},  // several resources: left alone
  };
  for (const Case& k : cases) {
    auto* pResources = new CXTPCalendarResources();
    for (int i = 0; i < k.nResources; ++i) {
      auto* pResource = new CXTPCalendarResource(&c());
      pResource->SetDataProvider(c().GetDataProvider(), FALSE);
      pResources->Add(pResource);
    }
    view()->SetResources(pResources);
    pResources->InternalRelease();
    view()->ShowDays(kMonday, kMonday + COleDateTimeSpan(2.0));
    Layout(600, 400);
    std::vector<UINT> flags;
    for (int d = 0; d < 3; ++d)
      flags.push_back(view()->GetViewDay(d)->GetViewGroup(0)->GetViewEvent(0)->GetMultiDayFlags());
    EXPECT_EQ(flags, k.flags) << k.nResources << " resources";
    EXPECT_EQ(view()->GetMaxAllDayEventsCount(), 1) << "a day or more counts in the all-day area";
  }
}

TEST_F(DayViewLayout, TheMinimumColumnWidthDecidesSidewaysScrolling) {
  view()->ShowDays(kMonday, kMonday + COleDateTimeSpan(4.0));
  struct Case {
    int nResources, nMinWidth;
    BOOL bScrolls;
    // The width in force. -1 gives no minimum with one resource and an eighth of the full-screen
    // width with three; 0 turns the minimum off, and -40 counts as 40. Fifteen columns of 40 make
    // 600 pixels, more than a 600-pixel window has beside its time scales.
    int nEffective;
  } cases[] = {
      {1, -1, FALSE, -1},
      {3, -1, TRUE, ::GetSystemMetrics(SM_CXFULLSCREEN) / 8},
      {3, 0, FALSE, 0},
      {3, -40, TRUE, 40},
      {1, 0, FALSE, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.nResources << " resources, width " << k.nMinWidth);
    auto* pResources = new CXTPCalendarResources();
    for (int i = 0; i < k.nResources; ++i) {
      auto* pResource = new CXTPCalendarResource(&c());
      pResource->SetDataProvider(c().GetDataProvider(), FALSE);
      pResources->Add(pResource);
    }
    view()->SetResources(pResources);
    pResources->InternalRelease();
    view()->Populate();
    view()->SetMinColumnWidth(k.nMinWidth);
    c().AdjustLayout();
    EXPECT_EQ(view()->GetEffectiveMinColumnWidth(), k.nEffective);
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    EXPECT_EQ(view()->GetScrollBarInfoH(&si), k.bScrolls);
    if (k.bScrolls) {
      EXPECT_EQ(si.nMax, 15 * k.nEffective);
      EXPECT_EQ(static_cast<int>(si.nPage), view()->GetDaysAreaRect().Width());
      EXPECT_EQ(view()->GetViewDay(0)->m_rcDay.Width(), 3 * k.nEffective)
          << "each group gets the minimum width";
      // Scrolled sideways, the columns move left under the scales.
      view()->ScrollH(30, 30);
      EXPECT_EQ(view()->GetHorzScrollPos(), 30);
      // The days' rectangles follow the new scroll position through a layout.
      c().AdjustLayout();
      EXPECT_EQ(view()->GetViewDay(0)->m_rcDay.left, view()->GetTimeScaleWidth() - 30);
      view()->ScrollH(0, 0);
    }
  }
}

TEST_F(DayViewLayout, WithoutARangeARawPositionScrollsTheDays) {
  view()->ShowDays(kMonday, kMonday + COleDateTimeSpan(1.0));
  Layout(600, 400);
  // Without a scroll range the second argument works as a direction: 1 goes a day on, -1 a day
  // back. The two steps back lead from Tuesday over Monday to Sunday.
  view()->ScrollH(0, 1);
  EXPECT_EQ(view()->GetViewDayDate(0), kMonday + COleDateTimeSpan(1.0)) << "right: the next day";
  view()->ScrollH(0, -1);
  view()->ScrollH(0, -1);
  EXPECT_EQ(view()->GetViewDayDate(0), kMonday - COleDateTimeSpan(1.0));
  EXPECT_EQ(view()->GetViewDayCount(), 2);
  view()->ScrollH(0, 0);
  EXPECT_EQ(view()->GetViewDayDate(0), kMonday - COleDateTimeSpan(1.0)) << "0 stays";
}

TEST_F(DayViewLayout, TheSelectionMovesIntoTheShownDays) {
  const COleDateTime dtBegin = kMonday + COleDateTimeSpan(7, 10, 0, 0);
  view()->SetSelection(dtBegin, dtBegin + COleDateTimeSpan(0, 0, 30, 0), FALSE, 0);
  // Connected after the selection is made, so the one notice counted is that of ShowDays moving
  // the block from Monday the 23rd to Wednesday the 18th.
  ConnectionRecorder log(c().GetConnection(), {XTP_NC_CALENDAR_SELECTION_CHANGED});
  view()->ShowDays(kMonday, kMonday + COleDateTimeSpan(2.0));
  const COleDateTime dtWednesday = kMonday + COleDateTimeSpan(2.0);
  EXPECT_TRUE(view()->IsInSelection(dtWednesday + COleDateTimeSpan(0, 10, 0, 0)))
      << "the last shown day, the same time";
  EXPECT_TRUE(view()->IsInSelection(dtWednesday + COleDateTimeSpan(0, 10, 29, 0)));
  EXPECT_FALSE(view()->IsInSelection(dtWednesday + COleDateTimeSpan(0, 10, 31, 0)));
  EXPECT_FALSE(view()->IsInSelection(dtWednesday + COleDateTimeSpan(0, 9, 59, 0)));
  EXPECT_FALSE(view()->IsInSelection(dtBegin));
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_SELECTION_CHANGED), 1);
}

TEST_F(DayViewLayout, TheViewTypeFollowsTheWorkWeekAndTheFirstDay) {
  CXTPCalendarOptions* pOptions = c().GetCalendarOptions();
  const COleDateTime kSunday = kMonday - COleDateTimeSpan(1.0);
  struct Case {
    // The mask has one bit a day, starting with 1 for Sunday: 62 is 2 + 4 + 8 + 16 + 32, Monday to
    // Friday, and 8 is Wednesday. The first day is 1 for Sunday and 2 for Monday.
    int nMask, nFirstDay;
    COleDateTime dtFirst;
    // Type 1 is expected when the shown days are just the work days, 4 for seven days from the
    // first day of the week, and 0 for the other ranges here.
    int nDays, nType;
  } cases[] = {
      {62, 1, kMonday, 5, 1},   // Monday to Friday
      {62, 1, kSunday, 7, 4},   // seven from the first day of the week
      {62, 2, kMonday, 7, 4},
      {127, 1, kMonday, 7, 1},  // seven elsewhere, all work days
      {62, 1, kMonday, 7, 0},
      {62, 1, kMonday, 1, 0},
      {8, 1, kMonday + COleDateTimeSpan(2.0), 1, 1},  // Wednesday alone
      {8, 1, kMonday, 1, 0},
      {62, 1, kMonday, 3, 0},
  };
  for (const Case& k : cases) {
    pOptions->nWorkWeekMask = k.nMask;
    pOptions->nFirstDayOfTheWeek = k.nFirstDay;
    view()->ShowDays(k.dtFirst, k.dtFirst + COleDateTimeSpan(k.nDays - 1.0));
    EXPECT_EQ(view()->GetViewType(), k.nType)
        << "mask " << k.nMask << " first day " << k.nFirstDay << " days " << k.nDays;
  }
}

TEST_F(DayViewLayout, WorkingDaysOfTheWeekOrTodayOrNothing) {
  CXTPCalendarOptions* pOptions = c().GetCalendarOptions();
  pOptions->nFirstDayOfTheWeek = 2;
  view()->ShowWorkingDays(kMonday + COleDateTimeSpan(4, 15, 0, 0));  // a Friday
  ASSERT_EQ(view()->GetViewDayCount(), 5);
  EXPECT_EQ(view()->GetViewDayDate(0), kMonday);
  EXPECT_EQ(view()->GetViewType(), 1);

  // With no work day in the mask, the Monday passed in gives way to the clock's day.
  pOptions->nWorkWeekMask = 0;
  view()->ShowWorkingDays(kMonday);
  ASSERT_EQ(view()->GetViewDayCount(), 1);
  EXPECT_EQ(view()->GetViewDayDate(0), COleDateTime(2026, 3, 18, 0, 0, 0)) << "today";

  COleDateTime dtInvalid;
  dtInvalid.SetStatus(COleDateTime::invalid);
  view()->ShowWorkingDays(dtInvalid);
  EXPECT_EQ(view()->GetViewDayCount(), 0);
}

TEST_F(DayViewLayout, TheDayChangeTimerRedrawsWhenTheMinuteChanged) {
  const UINT_PTR uTimer = view()->GetDayChangeTimerID();
  ASSERT_NE(uTimer, 0u) << "started with the active view";
  // A hidden window gets no paint, so the draw count would stay the same whatever the timer did.
  f.m_parent.ShowWindow(SW_SHOWNOACTIVATE);
  c().RedrawControl(TRUE);
  const int nDraws = c().m_nDraws;
  f.m_clock.m_clock.m_now += COleDateTimeSpan(0, 0, 0, 30);
  EXPECT_TRUE(view()->OnTimer(uTimer));
  // UpdateWindow paints at once if part of the window is invalid and does nothing otherwise, so
  // the count tells whether the timer asked for a redraw.
  c().UpdateWindow();
  EXPECT_EQ(c().m_nDraws, nDraws) << "the same minute";
  f.m_clock.m_clock.m_now += COleDateTimeSpan(0, 0, 1, 0);
  EXPECT_TRUE(view()->OnTimer(uTimer));
  c().UpdateWindow();
  EXPECT_EQ(c().m_nDraws, nDraws + 1) << "the next minute";

  view()->OnActivateView(FALSE, nullptr, view());
  EXPECT_EQ(view()->GetDayChangeTimerID(), 0u);
}

}  // namespace
