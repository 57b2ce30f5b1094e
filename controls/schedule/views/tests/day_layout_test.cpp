// The day view's geometry: scroll ranges, automatic column widths, lanes,
// hit tests on column borders, the time axis and its rounding, the range
// of a view built by a switch and the cut flags at the range's ends.
#include <gtest/gtest.h>

#include "DayTesting.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;

namespace {

// Sets cbSize before the call, because Windows uses it to tell which layout of the structure it is
// given. The other members start at zero, so a call that fails gives an empty range and page
// instead of stray values.
SCROLLINFO Scroll(CWnd& wnd, int bar) {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  wnd.GetScrollInfo(bar, &si);
  return si;
}

// Keeps the first five characters of the ISO text, hours and minutes, as in "06:28". Seconds are
// cut off, so a comparison made through this helper cannot see them.
std::wstring Hm(const CZELDataTime& time) { return time.GetISO().Left(5).GetString(); }

}  // namespace

// The 850 pixels are the header's 50 plus 50 rows of 16. The 48 half hours of the day take 768 of
// them, and two more rows follow. The vertical bar counts in rows and not in pixels, hence a range
// of 0 to 49.
TEST(ScheduleDayLayout, DefaultsGive850PixelsAndRowsZeroTo49) {
  HostedDay day(700, 600);
  day.AddEntity(L"A");
  day.view.Refresh();
  EXPECT_EQ(day.view.m_nTopMinute, 0);
  EXPECT_EQ(day.view.m_nTimeBarWidth, 50);
  EXPECT_EQ(day.view.m_nHeaderHeight, 50);
  ASSERT_TRUE(day.view.GetStyle() & WS_VSCROLL);
  const SCROLLINFO si = Scroll(day.view, SB_VERT);
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, 49);
  // The page is the number of whole rows below the header. A client 600 high leaves 550 pixels,
  // which is 34 rows, and the remaining 6 pixels do not count.
  EXPECT_EQ(static_cast<int>(si.nPage), (day.Client().Height() - 50) / 16);

  // 850 pixels fit a client of 850 rows: no bar.
  HostedDay tall(700, 850);
  tall.AddEntity(L"A");
  tall.view.Refresh();
  EXPECT_FALSE(tall.view.GetStyle() & WS_VSCROLL);
  // One pixel less than the full height is enough to bring the bar back, so the comparison is
  // exact and not rounded to rows.
  HostedDay shorter(700, 849);
  shorter.AddEntity(L"A");
  shorter.view.Refresh();
  EXPECT_TRUE(shorter.view.GetStyle() & WS_VSCROLL);
}

TEST(ScheduleDayLayout, NoEntityLeavesTheScrollBarsAlone) {
  HostedDay day(300, 300);
  // Both bars are switched on by hand. A client of 300 would need the vertical one anyway, so the
  // horizontal bar is the telling check: with no column to show, a normal layout would have reason
  // to remove it.
  day.view.ModifyStyle(0, WS_VSCROLL | WS_HSCROLL, SWP_FRAMECHANGED);
  day.view.RecalcLayout();
  EXPECT_TRUE(day.view.GetStyle() & WS_VSCROLL);
  EXPECT_TRUE(day.view.GetStyle() & WS_HSCROLL);
}

TEST(ScheduleDayLayout, AutosizeSharesTheClient) {
  // The share is the client width less the 50 of the time bar, divided by the checked columns. 710
  // leaves 660, or 220 each. 712 leaves 662, and the two odd pixels go one each to the first two
  // columns.
  struct Case {
    int width, minSize;
    std::vector<int> widths;
    bool horzBar;
  } cases[] = {
      {710, 175, {220, 220, 220}, false},
      {712, 175, {221, 221, 220}, false},
      {711, 175, {221, 220, 220}, false},
      {710, 300, {300, 300, 300}, true},  // the minimum beats the share
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // A height of 900 exceeds the 850 that the rows need, so no vertical bar appears to take width
    // away from the columns.
    HostedDay day(c.width, 900);
    day.view.m_nEntityMinSize = c.minSize;
    for (LPCWSTR id : {L"A", L"B", L"C"}) day.AddEntity(id);
    // An unchecked entity takes no part in the sharing: it is not counted in the division or in
    // the total, and its own size of 16 stays as it was.
    CZELScheduleEntity* hidden = day.AddEntity(L"hidden");
    hidden->m_bChecked = false;
    hidden->m_nSize = 16;
    day.view.Refresh();
    std::vector<int> widths;
    for (int i = 0; i < 3; ++i) widths.push_back(day.entities[i]->m_nSize);
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(hidden->m_nSize, 16);
    // The stored width is the share before the odd pixels are handed out. The last column gets
    // none of them, so its width equals the share in each case.
    EXPECT_EQ(day.view.m_nAutosizeWidth, c.widths[2]);
    EXPECT_EQ(day.view.m_nTotalEntityWidth, c.widths[0] + c.widths[1] + c.widths[2]);
    EXPECT_EQ((day.view.GetStyle() & WS_HSCROLL) != 0, c.horzBar);
    if (c.horzBar) {
      // The horizontal range counts pixels and includes the time bar. With three columns of 300
      // the last position is 50 + 900 - 1 = 949.
      EXPECT_EQ(Scroll(day.view, SB_HORZ).nMax, 50 + 900 - 1);
    }
    // The columns follow one another from the left bar on.
    EXPECT_EQ(day.entities[0]->m_nPosition, 50);
    EXPECT_EQ(day.entities[1]->m_nPosition, 50 + c.widths[0]);
  }
}

TEST(ScheduleDayLayout, FixedSizesKeepTheirWidths) {
  HostedDay day(600, 900);
  // With automatic sizing off, the layout only adds up the given sizes. 50 + 220 fits into 600 and
  // needs no bar; after the change to 700, 50 + 800 does not.
  day.view.m_nAutosize = 0;
  day.AddEntity(L"A")->m_nSize = 100;
  day.AddEntity(L"B")->m_nSize = 120;
  day.view.Refresh();
  EXPECT_EQ(day.entities[0]->m_nSize, 100);
  EXPECT_EQ(day.view.m_nTotalEntityWidth, 220);
  EXPECT_FALSE(day.view.GetStyle() & WS_HSCROLL);
  day.entities[1]->m_nSize = 700;
  day.view.Refresh();
  EXPECT_TRUE(day.view.GetStyle() & WS_HSCROLL);
  EXPECT_EQ(Scroll(day.view, SB_HORZ).nMax, 50 + 800 - 1);
}

TEST(ScheduleDayLayout, ApptRectsTakeTheirLanesAndRows) {
  HostedDay day(400, 900);
  CZELScheduleEntity* e = day.AddEntity(L"A");
  CZELScheduleAppt* a = day.AddAppt(e, At(1, 0), At(2, 0));
  a->m_nLaneCount = 3;
  a->m_nLane = 1;
  a->m_nLaneSpan = 2;
  // Rows do not depend on this rectangle's top or bottom. They count from 49, one pixel above the
  // header's lower edge, so 1:00 lies two rows of 16 further down at 81. Lane 1 starts at 10 +
  // 100, and a span of two ends at 310, leaving the odd pixel at the right unused.
  const CRect column(10, 0, 311, 800);  // 301 pixels: lanes of 100
  CRect rc;
  day.view.GetApptRect(&rc, a, &column, FALSE);
  EXPECT_EQ(rc, CRect(110, 49 + 32, 310, 49 + 64));
  // The last argument insets the rectangle by 2 pixels at the left and right. Top and bottom stay
  // the same.
  day.view.GetApptRect(&rc, a, &column, TRUE);
  EXPECT_EQ(rc, CRect(112, 81, 308, 113));
  // One lane of one: the whole column; the start clamped to the range.
  a->m_nLaneCount = 1;
  // Lane 1 and span 2 are still set from above, but with a lane count of one they no longer
  // matter. The start at 23:00 of the day before is drawn from the range's start, row 49.
  a->m_dtStart = At(23, 0, -1);
  day.view.GetApptRect(&rc, a, &column, FALSE);
  EXPECT_EQ(rc, CRect(10, 49, 311, 49 + 64));
}

TEST(ScheduleDayLayout, ABorderPointHitsTheLeftColumn) {
  HostedDay day(710, 900);
  CZELScheduleEntity* a = day.AddEntity(L"A");
  CZELScheduleEntity* b = day.AddEntity(L"B");
  day.AddEntity(L"C");
  day.Paint();  // the columns' left edges come from the paint pass
  ASSERT_EQ(b->m_nPosition, 270);
  // Three columns share 660 pixels, so the second starts at 50 + 220 = 270. That border pixel
  // still belongs to the column on its left, and the second column is hit from 271 on.
  EXPECT_EQ(day.view.EntityFromPoint(270, 100), a);
  EXPECT_EQ(day.view.EntityFromPoint(271, 100), b);
  EXPECT_EQ(day.view.EntityFromPoint(50, 100), a);
  EXPECT_EQ(day.view.EntityFromPoint(49, 100), nullptr);  // the time bar
  EXPECT_EQ(day.view.EntityFromPoint(300, -1), nullptr);
}

TEST(ScheduleDayLayout, ApptAndTimeBlockFromPoint) {
  HostedDay day(710, 900);
  CZELScheduleEntity* e = day.AddEntity(L"A");
  CZELScheduleAppt* a = day.AddAppt(e, At(10, 0), At(11, 0));
  day.Paint();
  CRect rc;
  // 10:00 is row 20, so the top is 49 + 320 = 369, and an hour later is 401. The returned
  // rectangle is the one without the side inset. The next call shows that the rectangle pointer
  // may be null.
  EXPECT_EQ(day.view.ApptFromPoint(nullptr, &rc, 100, 49 + 20 * 16 + 5), a);
  EXPECT_EQ(rc, CRect(50, 369, 710, 401));
  EXPECT_EQ(day.view.ApptFromPoint(nullptr, nullptr, 100, 402), nullptr);
  EXPECT_EQ(day.view.TimeBlockFromPoint(nullptr, nullptr, 100, 380), nullptr);
}

TEST(ScheduleDayLayout, TimeAxisMapsThroughTheControl) {
  // The view 30 rows down in the control, its client area 2 rows further
  // inside its border.
  HostedDay day(400, 600, 20, 30);
  const int offset = 32;
  day.AddEntity(L"A");
  day.view.Refresh();
  // Times go in as seconds: 3600 is 1:00, which lies at 81 in the view. With TRUE the time is
  // first rounded to the half hour, so 1:14 stays on that row and 1:16 moves one row down.
  EXPECT_EQ(day.view.MapTimeToClient(3600, FALSE), 81 + offset);
  EXPECT_EQ(day.view.MapTimeToClient(3600 + 14 * 60, TRUE), 81 + offset);
  EXPECT_EQ(day.view.MapTimeToClient(3600 + 16 * 60, TRUE), 81 + 16 + offset);
  // Back: row 81 lies in the interval before 1:00 (59 minutes), which
  // rounds to 1:00.
  EXPECT_EQ(day.view.MapClientToTime(81 + offset, FALSE), 59 * 60);
  EXPECT_EQ(day.view.MapClientToTime(81 + offset, TRUE), 3600);
}

TEST(ScheduleDayLayout, PointToTimeAboveTheHeader) {
  HostedDay day(400, 600);
  day.AddEntity(L"A");
  CZELDataTime t;
  day.view.PointToTime(&t, 0);
  EXPECT_EQ(Hm(t), L"00:00");  // never below midnight
  // The range sets the first row, 8 * 60 = 480, but does not limit the result. Points map to times
  // before 8:00 and after 17:00, and only the day's own ends, 00:00 and 23:59, stop them.
  day.view.SetTimeRange(8, 17, 1);
  EXPECT_EQ(day.view.m_nTopMinute, 480);
  day.view.PointToTime(&t, 0);
  EXPECT_EQ(Hm(t), L"06:28");  // before the top minute
  // The expected times agree with (y - 50) * 30 / 16 cut to whole minutes, plus one. Here 16
  // pixels give 30 + 1, so 8:31; at y = 0 it is -93 + 1 minutes from 8:00, so 6:28.
  day.view.PointToTime(&t, 50 + 16);
  EXPECT_EQ(Hm(t), L"08:31");
  day.view.PointToTime(&t, 5000);
  EXPECT_EQ(Hm(t), L"23:59");
}

TEST(ScheduleDayLayout, RoundTimeToInterval) {
  // A time exactly halfway goes down: 10:15 gives 10:00, and only 10:16 reaches 10:30. 23:50 would
  // round to midnight, which belongs to the next day, so it stops at 23:59.
  struct Case {
    int h, m;
    const wchar_t* rounded;
  } cases[] = {{10, 15, L"10:00"},
               {10, 16, L"10:30"},
               {23, 50, L"23:59"},
               {0, 0, L"00:00"},
               {9, 44, L"09:30"}};
  HostedDay day(300, 300);
  for (const Case& c : cases) {
    CZELDataTime t;
    day.view.RoundTimeToInterval(&t, CZELDataTime(c.h, c.m));
    EXPECT_EQ(Hm(t), c.rounded) << c.h << ":" << c.m;
  }
}

TEST(ScheduleDayLayout, AViewBuiltByASwitchEndsAMinuteShort) {
  zel::view_testing::TestView previous;
  previous.SetDate(At(0, 0).GetDate(), FALSE);
  previous.SetTimeRange(8, 17, 1);
  ASSERT_EQ(zel::schedule_testing::Text(previous.GetRangeEnd()), L"17:00");
  CZELScheduleDay day(previous);
  EXPECT_EQ(zel::schedule_testing::Text(day.GetRangeStart()), L"08:00");
  EXPECT_EQ(zel::schedule_testing::Text(day.GetRangeEnd()), L"16:59");
  EXPECT_EQ(day.m_nTopMinute, 480);
  // Setting the same date again is not a no-op: it works out the range anew, and the end moves
  // from 16:59 to 17:00.
  day.SetDate(day.GetDate(), FALSE);
  EXPECT_EQ(zel::schedule_testing::Text(day.GetRangeEnd()), L"17:00");

  previous.SetTimeRange(0, 24, 1);
  CZELScheduleDay full(previous);
  EXPECT_EQ(zel::schedule_testing::Text(full.GetRangeEnd()), L"23:59");
}

TEST(ScheduleDayLayout, CutFlagsAtTheRangeEnds) {
  struct Case {
    int startHour;  // range start hour
    CZELDataDateTime start, end;
    int flags;
  } cases[] = {
      {8, At(7, 0), At(9, 0), APPTDRAW_CUTTOP},
      {8, At(8, 0), At(9, 0), 0},
      {0, At(22, 0), At(0, 0, 1), 0},  // ends at the midnight that ends the day
      {0, At(22, 0), At(0, 1, 1), APPTDRAW_CUTBOTTOM},
      {0, At(23, 0, -1), At(0, 1, 1), APPTDRAW_CUTTOP | APPTDRAW_CUTBOTTOM},
  };
  HostedDay day(300, 300);
  CZELScheduleEntity* e = day.AddEntity(L"A");
  for (const Case& c : cases) {
    // Both comparisons are strict. An appointment that starts exactly at the range's start, or
    // ends exactly at its end, is not cut; one minute beyond the closing midnight is.
    day.view.SetTimeRange(c.startHour, 24, 1);
    CZELScheduleAppt* a = day.AddAppt(e, c.start, c.end);
    int flags = 0;
    day.view.GetCutFlags(a, &flags);
    EXPECT_EQ(flags, c.flags) << zel::schedule_testing::Text(c.start) << " - "
                              << zel::schedule_testing::Text(c.end);
  }
}

TEST(ScheduleDayLayout, TheWheelStopsAtTheLastPosition) {
  HostedDay day(400, 450);
  day.AddEntity(L"A");
  day.view.Refresh();
  const SCROLLINFO si = Scroll(day.view, SB_VERT);
  // The last position a bar can reach is its maximum less the page plus one. A client of 450 shows
  // 25 rows, so the limit is 49 - 25 + 1 = 25, and the top minute stops at 30 * 25 = 750, or
  // 12:30.
  const int limit = si.nMax - static_cast<int>(si.nPage) + 1;
  day.view.ScrollTimeLines(3);
  EXPECT_EQ(day.view.m_nTopMinute, 90);
  day.view.ScrollTimeLines(1000);
  EXPECT_EQ(day.view.m_nTopMinute, 30 * limit);
  EXPECT_EQ(day.view.GetScrollPos(SB_VERT), limit);
  day.view.ScrollTimeLines(-1000);
  EXPECT_EQ(day.view.m_nTopMinute, 0);
}

// The wheel scrolls the view, then goes on to the parent as the default
// procedure passes it, also where the view can scroll no further; a call
// made outside the wheel message passes nothing on.
TEST(ScheduleDayLayout, TheWheelGoesOnToTheParentAfterScrolling) {
  HostedDay day(400, 450);
  day.AddEntity(L"A");
  day.view.Refresh();
  ASSERT_EQ(::GetParent(day.view.GetSafeHwnd()), day.parent.hwnd());
  // One notch is 120 and moves one row of 30 minutes. Two notches down give 60, then each notch up
  // takes 30 off until the top; the fourth message finds nothing left to scroll.
  const short deltas[] = {-240, 120, 120, 120};
  const int minutes[] = {60, 30, 0, 0};
  for (size_t i = 0; i < 4; ++i) {
    // The cast keeps the bits of a negative delta for the high word of wParam. The low word is
    // zero, so no key or button counts as held.
    day.view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(deltas[i])), MAKELPARAM(10, 10));
    EXPECT_EQ(day.view.m_nTopMinute, minutes[i]) << i;
  }
  EXPECT_EQ(day.parent.wheels, std::vector<short>(std::begin(deltas), std::end(deltas)));
  day.view.ScrollTimeLines(2);
  EXPECT_EQ(day.parent.wheels.size(), 4u);
}

TEST(ScheduleDayLayout, TheResourcesAsStored) {
  const HMODULE self = ::GetModuleHandleW(nullptr);
  // Returns the bytes and their length, or null and zero if the resource is not found. The memory
  // belongs to the module, so nothing is freed.
  auto bytes = [self](UINT id, LPCWSTR type) {
    HRSRC info = ::FindResourceW(self, MAKEINTRESOURCEW(id), type);
    const BYTE* data =
        info ? static_cast<const BYTE*>(::LockResource(::LoadResource(self, info))) : nullptr;
    return std::make_pair(data, info ? ::SizeofResource(self, info) : 0);
  };
  // The blend bitmap: 8 x 9 at 4 bits per pixel.
  auto [bmp, bmpSize] = bytes(102, RT_BITMAP);
  ASSERT_TRUE(bmp);
  ASSERT_GE(bmpSize, sizeof(BITMAPINFOHEADER));
  // A bitmap resource has no file header and begins directly with its BITMAPINFOHEADER.
  const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(bmp);
  EXPECT_EQ(header->biWidth, 8);
  EXPECT_EQ(header->biHeight, 9);
  EXPECT_EQ(header->biBitCount, 4);
  // The two PNGs, by their header's size fields.
  struct Png {
    UINT id;
    int width, height;
  } pngs[] = {{13202, 32, 38}, {13201, 64, 64}};
  for (const Png& png : pngs) {
    auto [data, size] = bytes(png.id, RT_RCDATA);
    ASSERT_TRUE(data) << png.id;
    ASSERT_GT(size, 24u);
    EXPECT_EQ(memcmp(data, "\x89PNG", 4), 0);
    // PNG stores its numbers with the high byte first. The signature, the first chunk's length and
    // its type take 16 bytes, so the width stands at 16 and the height at 20.
    auto big = [data](int at) {
      return (data[at] << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
    };
    EXPECT_EQ(big(16), png.width) << png.id;
    EXPECT_EQ(big(20), png.height) << png.id;
  }
}

TEST(ScheduleDayLayout, ResourcesLoadByIdWithTheirSizes) {
  // No window is created, so the bitmap, images and cursors must already be there after the
  // constructor.
  CZELScheduleDay day;
  ASSERT_TRUE(day.m_bmpBlend.m_hObject);
  BITMAP bm = {};
  day.m_bmpBlend.GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 8);
  EXPECT_EQ(bm.bmHeight, 9);
  EXPECT_EQ(day.m_imgLock.GetFrameWidth(), 32);
  EXPECT_EQ(day.m_imgLock.GetHeight(), 38);
  EXPECT_EQ(day.m_imgCopy.GetFrameWidth(), 64);
  EXPECT_EQ(day.m_imgCopy.GetHeight(), 64);
  EXPECT_TRUE(day.m_hcurDragBox != nullptr);
  EXPECT_TRUE(day.m_hcurArrow != nullptr);
}
