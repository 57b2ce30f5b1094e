// The horizontal views' structure and geometry: what a view built from
// another holds, the window it is made into, both time axes, item
// rectangles with lanes and insets, frozen rows and the regions of the
// window.
#include <gtest/gtest.h>

#include "HorzTesting.h"
#include "controls/schedule/views/ZELScheduleCursors.h"

using namespace zel::horz_testing;
using zel::schedule_testing::At;

namespace {

// Cuts the ISO text to hours and minutes without rounding, so a time a few seconds before 09:00
// reads 08:59. The axis cases below depend on that.
std::wstring Hm(const CZELDataTime& time) { return time.GetISO().Left(5).GetString(); }

// Checks what both views must hold straight after construction. It runs on views that have no
// window yet, so whatever is added here must not need one.
template <typename View>
void ExpectBuiltFresh(View& view, int nKind, const char* pszName) {
  SCOPED_TRACE(pszName);
  CRuntimeClass* pClass = view.GetRuntimeClass();
  EXPECT_STREQ(pClass->m_lpszClassName, pszName);
  // Stricter than IsKindOf on the next line: the runtime class chain must lead directly to
  // CZELSchedule, so a class with its own runtime class put in between fails here and passes
  // there.
  EXPECT_EQ(pClass->m_pBaseClass, RUNTIME_CLASS(CZELSchedule));
  EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CZELSchedule)));
  EXPECT_EQ(view.GetViewType(), nKind);
  EXPECT_EQ(view.m_nEntityColumnWidth, 100);
  EXPECT_EQ(view.m_nTimeBarHeight, 50);
  EXPECT_EQ(view.m_nRowHeight, 0);
  EXPECT_EQ(view.m_nRowsHeight, 0);
  EXPECT_EQ(view.m_nHitPart, 0);
  EXPECT_EQ(view.m_nDragState, 0);
  EXPECT_EQ(view.m_pSelAppt, nullptr);
  EXPECT_EQ(view.m_pApptWnd, nullptr);
  EXPECT_EQ(view.m_dateDrop.GetDays(), 0);
  // Day number zero and null are separate states of a date, and the drop date must start as the
  // former, so both are checked.
  EXPECT_FALSE(view.m_dateDrop.IsNull());
  EXPECT_TRUE(view.m_bmpBlend.m_hObject);
  EXPECT_EQ(view.m_imgLocked.GetFrameWidth(), 32);
  EXPECT_EQ(view.m_imgLocked.GetHeight(), 38);
  EXPECT_EQ(view.m_imgCopy.GetFrameWidth(), 64);
  EXPECT_EQ(view.m_imgCopy.GetHeight(), 64);
  const HINSTANCE hModule = AfxGetResourceHandle();
  // LoadCursor hands out the same shared handle for the same module and resource, which is why
  // comparing handles is enough to identify a cursor.
  EXPECT_EQ(view.m_hCurArrow, ::LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(view.m_hCurSizeWE, ::LoadCursorW(nullptr, IDC_SIZEWE));
  EXPECT_EQ(view.m_hCurSizeNS, ::LoadCursorW(nullptr, IDC_SIZENS));
  EXPECT_EQ(view.m_hCurNo, ::LoadCursorW(nullptr, IDC_NO));
  EXPECT_EQ(view.m_hCurHand,
            ::LoadCursorW(hModule, MAKEINTRESOURCEW(zel::schedule_cursors::kHandOpen)));
  EXPECT_EQ(view.m_hCurGrab,
            ::LoadCursorW(hModule, MAKEINTRESOURCEW(zel::schedule_cursors::kHandClosed)));
  EXPECT_EQ(view.m_hCurDrag,
            ::LoadCursorW(hModule, MAKEINTRESOURCEW(zel::schedule_cursors::kDragBox)));
  // The comparisons above would also hold if a resource were missing and both sides were null;
  // this loop rules that out for the cursors loaded from the module.
  for (HCURSOR h : {view.m_hCurHand, view.m_hCurGrab, view.m_hCurDrag}) EXPECT_NE(h, nullptr);
}

}  // namespace

// The source gets values unlike the defaults, so the test can tell what is taken over (interval,
// hours, date) from what starts anew (layouts, scroll and drag state).
TEST(ScheduleHorzStructure, BuiltFromAnotherViewWithTheirOwnState) {
  zel::view_testing::TestView source;
  source.SetDate(At(0, 0).GetDate(), FALSE);
  source.SetTimeRange(8, 17, 2);
  source.m_nInterval = 15;
  source.m_layout.RemoveAll();  // a view built anew gets the default layouts
  const CString defaults = zel::view_testing::TestView().GetLayoutText();

  CZELScheduleDayHorz day(source);
  ExpectBuiltFresh(day, 1, "CZELScheduleDayHorz");
  EXPECT_EQ(day.m_nInterval, 15);
  EXPECT_EQ(day.m_nFirstVisibleMinute, 480);
  EXPECT_EQ(day.GetLayoutText(), defaults);
  // A view built by a switch ends its range a minute short.
  EXPECT_EQ(Label(day.GetRangeStart()), L"08:00");
  EXPECT_EQ(Label(day.GetRangeEnd()), L"16:59");

  CZELScheduleMultiHorz multi(source);
  ExpectBuiltFresh(multi, 2, "CZELScheduleMultiHorz");
  EXPECT_EQ(multi.m_nDaysAround, 5);
  EXPECT_EQ(multi.m_bKeepScrollPos, 0);
  EXPECT_EQ(multi.GetLayoutText(), defaults);
  // Label puts the distance in days from the test date before the time. With 5 days on either side
  // of the view date the range covers 11 days, each with the source's hours.
  EXPECT_EQ(Label(multi.GetRangeStart()), L"-5 08:00");
  EXPECT_EQ(Label(multi.GetRangeEnd()), L"5 17:00");
  // Built from a multi-day view, the range is not widened again.
  CZELScheduleMultiHorz again(static_cast<const CZELSchedule&>(multi));
  // The cast to the base class makes the view build itself as from any other view instead of being
  // copied. Widening a second time would give -10 and 10 here.
  EXPECT_EQ(Label(again.GetRangeStart()), L"-5 08:00");
  EXPECT_EQ(Label(again.GetRangeEnd()), L"5 17:00");
}

TEST(ScheduleHorzStructure, TheWindowTheControlMakes) {
  HostedDayHorz day(400, 300);
  HostedMultiHorz multi(400, 300);
  for (CWnd* pView : {static_cast<CWnd*>(&day.view), static_cast<CWnd*>(&multi.view)}) {
    ASSERT_TRUE(pView->GetSafeHwnd());
    wchar_t title[32] = {};
    ::GetWindowTextW(pView->GetSafeHwnd(), title, 32);
    EXPECT_STREQ(title, L"Schedule");
    EXPECT_EQ(::GetDlgCtrlID(pView->GetSafeHwnd()), 13102);
    EXPECT_EQ(pView->GetStyle() & (WS_CHILD | WS_VISIBLE), DWORD(WS_CHILD | WS_VISIBLE));
  }
}

// The axis starts at x 99 and gives 16 pixels to 30 minutes, so 09:00 is 18 slots in: 99 + 288 =
// 387. Mapping 387 back yields 08:59, which the cases pin down; positions beyond either end are
// held to 00:00 and 23:59.
TEST(ScheduleHorzGeometry, SingleDayTimeAxisInSinglePrecision) {
  HostedDayHorz day(800, 300);
  CZELScheduleDayHorz& v = day.view;
  EXPECT_EQ(v.TimeToX(CZELDataTime(9, 0)), 387);
  struct Case {
    int x;
    const wchar_t* time;
  } cases[] = {
      {387, L"08:59"}, {100, L"00:01"}, {99, L"00:00"}, {-5000, L"00:00"}, {100000, L"23:59"}};
  for (const Case& c : cases) EXPECT_EQ(Hm(v.XToTime(c.x)), c.time) << c.x;
  // Scrolled to 08:00: the axis starts there, and maps back a minute short
  // as at midnight.
  v.m_nFirstVisibleMinute = 480;
  EXPECT_EQ(v.TimeToX(CZELDataTime(9, 0)), 99 + 32);
  EXPECT_EQ(Hm(v.XToTime(131)), L"08:59");
  EXPECT_EQ(Hm(v.XToTime(100)), L"08:01");
}

TEST(ScheduleHorzGeometry, SingleDayRectanglesClipToTheRangeAndShareLanes) {
  HostedDayHorz day(800, 300);
  CZELScheduleDayHorz& v = day.view;
  v.SetDate(At(0, 0).GetDate(), FALSE);  // the range 00:00 .. 23:59
  CZELScheduleEntity* pEntity = day.AddEntity(L"A");
  // Set by hand because no layout runs before the rectangle is asked for; it becomes the top when
  // no row rectangle is passed.
  pEntity->m_nPosition = 50;
  CZELScheduleAppt* pNight = day.AddAppt(pEntity, At(23, 0), At(1, 0, 1));
  CRect rc;
  v.GetApptRect(&rc, pNight, nullptr, FALSE);
  // 23:00 lies 23 x 32 = 736 pixels into the axis and the day ends at 768. Unclipped, the end at
  // 01:00 would reach 800.
  EXPECT_EQ(rc, CRect(99 + 736, 50, 99 + 768, 150));  // ends at the range end

  CZELScheduleAppt* pLane = day.AddAppt(pEntity, At(9, 0), At(10, 0));
  pLane->m_nLane = 1;
  pLane->m_nLaneCount = 3;
  pLane->m_nLaneSpan = 2;
  const CRect row(0, 50, 800, 150);
  v.GetApptRect(&rc, pLane, &row, FALSE);
  // Three lanes in 100 pixels are 33 each by integer division. Lane 1 starts at 50 + 33 = 83 and
  // its span of two ends at 83 + 66 = 149, leaving the spare pixel at the row's bottom.
  EXPECT_EQ(rc, CRect(387, 83, 387 + 32, 149));
  v.GetApptRect(&rc, pLane, &row, TRUE);
  // The last argument asks for the inset rectangle, 2 pixels in at the top and at the bottom.
  EXPECT_EQ(rc.top, 85);
  EXPECT_EQ(rc.bottom, 147);

  // Without an entity the rectangle is empty; without an appointment it
  // is the row's copy.
  auto orphan = zel::schedule_testing::Appt(At(9, 0), At(10, 0));
  v.GetApptRect(&rc, orphan.get(), nullptr, FALSE);
  EXPECT_EQ(rc.Height(), 0);
  v.GetApptRect(&rc, nullptr, &row, TRUE);
  EXPECT_EQ(rc, row);
}

TEST(ScheduleHorzGeometry, MultiDayBandsOfADayEach) {
  HostedMultiHorz multi(800, 300);
  CZELScheduleMultiHorz& v = multi.view;
  multi.AddEntity(L"A");
  v.SetDate(At(0, 0).GetDate(), TRUE);
  EXPECT_EQ(v.DayWidth(), 768);
  const SCROLLINFO si = multi.Scroll(SB_HORZ);
  EXPECT_EQ(si.nMin, 0);
  // 11 days of 48 slots make 528; the view date is preceded by 5 days, hence the position 5 x 48 =
  // 240.
  EXPECT_EQ(si.nMax, 528);
  EXPECT_EQ(si.nPos, 240);  // the view date's day at the left end
  EXPECT_EQ(v.DateTimeToX(At(0, 0)), 100);
  EXPECT_EQ(v.DateTimeToX(At(9, 0)), 100 + 288);
  const CZELDataDateTime dayBefore = v.GetRangeStart() - zel::schedule_testing::Minutes(1440);
  // A time before the range still gets its true position, one day width left of the range's start.
  // The way back, from x to time, is held to the range instead.
  EXPECT_EQ(v.DateTimeToX(dayBefore), 100 - 768 - 240 * 16);
  EXPECT_EQ(Label(v.XToDateTime(100 + 288)), L"09:00");
  EXPECT_EQ(Label(v.XToDateTime(-100000)), L"-5 00:00");  // never before the range

  // TimeRange 8..18: times outside stick to their band's edges.
  v.SetTimeRange(8, 18, 1);
  // Ten hours are 20 slots of 16 pixels. The hours left out take no width, so the bands of
  // neighbouring days touch.
  EXPECT_EQ(v.DayWidth(), 320);
  const int nLeft = v.DateTimeToX(At(8, 0));
  EXPECT_EQ(v.DateTimeToX(At(7, 0)), nLeft);
  EXPECT_EQ(v.DateTimeToX(At(19, 0)), nLeft + 320);
  EXPECT_EQ(v.DateTimeToX(At(18, 0)), nLeft + 320);
  // The band is half open: 18:00 maps to nLeft + 320, yet the last pixel, nLeft + 319, must still
  // give a time before 18:00 on the same day.
  for (int x : {nLeft, nLeft + 1, nLeft + 160, nLeft + 319}) {
    const CZELDataDateTime t = v.XToDateTime(x);
    EXPECT_EQ(t.GetDate().GetDays(), At(0, 0).GetDate().GetDays()) << x;
    // Comparing text works as comparing times because the hours have two digits and the view
    // date's labels carry no day number; the date check above secures the latter.
    EXPECT_GE(Label(t), L"08:00") << x;
    EXPECT_LT(Label(t), L"18:00") << x;
  }
}

TEST(ScheduleHorzGeometry, MultiDaySnappingAndSpans) {
  HostedMultiHorz multi(800, 300);
  CZELScheduleMultiHorz& v = multi.view;
  struct SnapCase {
    int x, snapped;
  } snaps[] = {{100, 100}, {108, 100}, {109, 116}, {115, 116}, {116, 116}, {91, 100}};
  // Slot lines lie at 100, 116 and so on. The exact middle, 108, goes back and 109 goes forward.
  // 91 is nearer to 84 but gives 100, the left edge of the time area.
  for (const SnapCase& c : snaps) EXPECT_EQ(v.SnapX(c.x), c.snapped) << c.x;
  struct TimeCase {
    int h, m;
    const wchar_t* snapped;
  } times[] = {{9, 15, L"09:00"}, {9, 16, L"09:30"}, {23, 50, L"1 00:00"}};
  // Times follow the same rule: 09:15 is halfway and goes back, 09:16 goes forward, and 23:50
  // carries over into the next day.
  for (const TimeCase& c : times)
    EXPECT_EQ(Label(v.SnapDateTime(At(c.h, c.m))), c.snapped) << c.h << ":" << c.m;
  EXPECT_EQ(zel::schedule_testing::MinutesOf(v.PixelsToSpan(16)), 30);
  // Spans are not snapped: at 1.875 minutes a pixel, 40 pixels are 75 minutes, and the sign is
  // kept.
  EXPECT_EQ(zel::schedule_testing::MinutesOf(v.PixelsToSpan(40)), 75);
  EXPECT_EQ(zel::schedule_testing::MinutesOf(v.PixelsToSpan(-8)), -15);
}

TEST(ScheduleHorzGeometry, FrozenRowsStayWhileTheRestScrolls) {
  HostedDayHorz day(1000, 250);
  CZELScheduleDayHorz& v = day.view;
  v.m_nAutosize = 0;
  auto rows = day.AddEntities(4);
  v.SetFrozenEntity(L"1");
  EXPECT_EQ(v.m_nFrozenEntity, 1);
  v.Refresh();
  // The bar's 50 pixels and four rows of 100 exceed the window's 250. Without the scroll bar the
  // position set next would mean nothing.
  ASSERT_TRUE(v.GetStyle() & WS_VSCROLL);
  v.SetScrollPos(SB_VERT, 60);
  // Setting the scroll position does not move the rows by itself here; PlaceRows works out their
  // positions from it.
  v.PlaceRows();
  EXPECT_EQ(rows[0]->m_nPosition, 50);
  EXPECT_EQ(rows[1]->m_nPosition, 150);
  // At 190 this row lies partly under the frozen ones, which end at 250.
  EXPECT_EQ(rows[2]->m_nPosition, 250 - 60);
  EXPECT_EQ(rows[3]->m_nPosition, 350 - 60);
  // A paint places them the same way.
  for (auto* row : rows) row->m_nPosition = -1;
  // UpdateWindow sends the paint at once, so the -1 marks must be overwritten by the time the
  // positions are read.
  v.Invalidate(FALSE);
  v.UpdateWindow();
  EXPECT_EQ(rows[1]->m_nPosition, 150);
  EXPECT_EQ(rows[2]->m_nPosition, 250 - 60);
  CRect area;
  v.GetScrollAreaRect(&area);
  // The scrolling part begins below the bar and both frozen rows: 50 + 2 x 100.
  EXPECT_EQ(area.top, 250);
  EXPECT_EQ(area.left, 100);
  // An unchecked row takes no space and has an empty rectangle.
  rows[2]->m_bChecked = false;
  v.PlaceRows();
  EXPECT_EQ(rows[3]->m_nPosition, 250 - 60);
  CRect rc;
  v.GetEntityRect(&rc, rows[2]);
  // IsRectNull wants all four coordinates zero, which is more than an empty rectangle.
  EXPECT_TRUE(rc.IsRectNull());
}

TEST(ScheduleHorzGeometry, PointQueriesAndRegions) {
  HostedDayHorz day(1000, 400);
  CZELScheduleDayHorz& v = day.view;
  v.m_bRightTimeBar = 1;
  v.m_nAutosize = 0;
  auto rows = day.AddEntities(2);
  CZELScheduleAppt* pAppt = day.AddAppt(rows[1], At(9, 0), At(10, 0));
  auto* pBlock = new CZELScheduleNewTimeBlock;
  std::unique_ptr<CZELScheduleNewTimeBlock> block(pBlock);
  pBlock->m_dtStart = At(12, 0);
  pBlock->m_dtEnd = At(13, 0);
  rows[1]->AddNewTimeBlock(pBlock);
  v.Refresh();
  // The point queries below use the row positions, so the rows are placed after the layout and
  // before any query.
  v.PlaceRows();
  ASSERT_EQ(rows[1]->m_nPosition, 150);
  const int x9 = v.TimeToX(CZELDataTime(9, 30)), x12 = v.TimeToX(CZELDataTime(12, 30));
  // At y 150 the two rows meet, and the upper one wins although the lower one's position is 150.
  EXPECT_EQ(v.EntityFromPoint(500, 150), rows[0]);  // both ends of a row count
  EXPECT_EQ(v.EntityFromPoint(500, 151), rows[1]);
  EXPECT_EQ(v.EntityFromPoint(500, 20), nullptr);  // the top bar
  EXPECT_EQ(v.ApptFromPoint(nullptr, nullptr, x9, 200), pAppt);
  CRect rc;
  EXPECT_EQ(v.ApptFromPoint(rows[1], &rc, x9, 200), pAppt);
  EXPECT_EQ(rc, CRect(v.TimeToX(CZELDataTime(9, 0)), 150, v.TimeToX(CZELDataTime(10, 0)), 250));
  // Naming a row limits the search to it, while null above lets the point choose the row.
  EXPECT_EQ(v.ApptFromPoint(rows[0], nullptr, x9, 200), nullptr);  // not in that row
  EXPECT_EQ(v.TimeBlockFromPoint(nullptr, x12, 200), pBlock);

  struct Case {
    int x, y, part;
  } cases[] = {
      {50, 10, CZELScheduleHorz::HitTimeBarHeader},
      {500, 50, CZELScheduleHorz::HitTimeBar},
      {50, 390, CZELScheduleHorz::HitSecondTimeBarHeader},
      {500, 350, CZELScheduleHorz::HitSecondTimeBar},
      {500, 300, CZELScheduleHorz::HitWorkSpace},  // below the last row
      {100, 200, CZELScheduleHorz::HitHeader},
      {x9, 200, CZELScheduleHorz::HitAppt},
      {x12, 200, CZELScheduleHorz::HitTimeBlock},
      {x12, 100, CZELScheduleHorz::HitEntity},
  };
  // The edges matter: y 50 still belongs to the top bar and x 100 to the entity column. The last
  // case shares its x with the time block but lies in the other row, so it finds just the row.
  for (const Case& c : cases) EXPECT_EQ(v.HitRegion(c.x, c.y), c.part) << c.x << "," << c.y;
  // The block is destroyed before the view, which was declared earlier, so the row must drop its
  // pointer first.
  rows[1]->RemoveNewTimeBlock(pBlock);
}
