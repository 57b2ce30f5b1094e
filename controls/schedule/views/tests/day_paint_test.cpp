// The day view's paint pass in a DIB: hour cells and their labels, the
// conflict bands of a column and across the workspace, the current-time
// line's glow on a solid background, and the hatch that stands in for the
// blend when the blend bitmap is missing.
#include <gtest/gtest.h>

#include "DayTesting.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;

namespace {

CZELDataDateTime Noon() { return At(12, 0); }

// The current time at noon of the test day, for one test.
struct NoonNow {
  NoonNow() { CZELScheduleDay::s_pfnNow = &Noon; }
  ~NoonNow() { CZELScheduleDay::s_pfnNow = &CZELDataDateTime::Now; }
};

const COLORREF kRed = RGB(255, 0, 0);

// The pixels of one hour cell drawn alone on the bar's face.
std::vector<COLORREF> Cell(CZELScheduleDay& view, int hour, BOOL first, BOOL last) {
  zel::testing::DibTarget target(50, 32);
  zel::testing::DibDC dc(target);
  dc.FillSolidRect(0, 0, 50, 32, ::GetSysColor(COLOR_3DFACE));
  view.DrawTimeBarHour(&dc, hour, first, FALSE, last, CRect(0, 0, 50, 32));
  std::vector<COLORREF> pixels;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 50; ++x) pixels.push_back(target.Pixel(x, y));
  return pixels;
}

std::vector<COLORREF> Region(const zel::testing::DibTarget& target, int left, int top) {
  std::vector<COLORREF> pixels;
  for (int y = top; y < top + 32; ++y)
    for (int x = left; x < left + 50; ++x) pixels.push_back(target.Pixel(x, y));
  return pixels;
}

}  // namespace

TEST(ScheduleDayPaint, HourLabels) {
  HostedDay day(400, 900);
  CZELScheduleDay& v = day.view;
  // Noon and midnight always carry their half of the day; any other hour
  // does only in the first cell, "00" elsewhere.
  EXPECT_EQ(Cell(v, 12, FALSE, FALSE), Cell(v, 12, TRUE, FALSE));
  EXPECT_EQ(Cell(v, 0, FALSE, FALSE), Cell(v, 0, TRUE, FALSE));
  EXPECT_EQ(Cell(v, 0, FALSE, FALSE), Cell(v, 24, FALSE, FALSE));
  EXPECT_NE(Cell(v, 0, TRUE, FALSE), Cell(v, 12, TRUE, FALSE));  // am, pm
  EXPECT_NE(Cell(v, 9, FALSE, FALSE), Cell(v, 9, TRUE, FALSE));  // 00, am
  EXPECT_EQ(Cell(v, 13, FALSE, FALSE), Cell(v, 1, FALSE, FALSE));
  EXPECT_NE(Cell(v, 13, TRUE, FALSE), Cell(v, 1, TRUE, FALSE));  // pm, am
}

TEST(ScheduleDayPaint, TheFirstCellOfAHalfHourTop) {
  HostedDay day(400, 600);
  day.AddEntity(L"A");
  day.view.Refresh();
  day.view.m_nTopMinute = 8 * 60 + 30;
  auto target = day.Paint();
  // Cell 8 starts 16 rows above the header's lower edge, under the header;
  // cell 9 starts below it and is the first: 9 am.
  const int top9 = 50 - 16 + 32;
  EXPECT_EQ(Region(*target, 0, top9), Cell(day.view, 9, TRUE, FALSE));
  EXPECT_NE(Region(*target, 0, top9 + 32), Cell(day.view, 10, TRUE, FALSE));
  EXPECT_EQ(Region(*target, 0, top9 + 32), Cell(day.view, 10, FALSE, FALSE));
}

TEST(ScheduleDayPaint, TheLastCellIsGreyWithoutALine) {
  HostedDay day(400, 900);
  day.AddEntity(L"A");
  auto target = day.Paint();
  const COLORREF text = ::GetSysColor(COLOR_BTNTEXT), shadow = ::GetSysColor(COLOR_BTNSHADOW);
  const CRect cell23(3, 50 + 23 * 32, 47, 50 + 24 * 32 - 1), cell24(3, 50 + 24 * 32, 47, 850);
  EXPECT_GT(target->CountColor(cell23, text), 0);
  EXPECT_TRUE(target->IsUniform(CRect(3, cell23.bottom, 47, cell23.bottom + 1), shadow));
  EXPECT_EQ(target->CountColor(cell24, text), 0);
  EXPECT_GT(target->CountColor(cell24, shadow), 0);
  EXPECT_EQ(target->CountColor(CRect(3, 849, 47, 850), shadow), 0);
}

TEST(ScheduleDayPaint, ColumnConflictBand) {
  HostedDay day(400, 900);
  CZELScheduleEntity* e = day.AddEntity(L"A");
  day.AddAppt(e, At(9, 0), At(10, 0));
  day.AddAppt(e, At(9, 30), At(11, 0));
  day.AddAppt(e, At(12, 0), At(13, 0));
  const COLORREF window = ::GetSysColor(COLOR_WINDOW), band = Blend(kRed, window, 96);
  auto target = day.Paint();
  // x = 52: inside the body, left of the appointments' inset.
  struct Probe {
    int y;
    bool banded;
  } probes[] = {{337, true},  {370, true},  {400, true}, {336, false},
                {401, false}, {430, false}, {457, false}};  // 9:00 .. 11:00 only
  for (const Probe& p : probes)
    EXPECT_TRUE(Near(target->Pixel(52, p.y), p.banded ? band : window)) << p.y;

  // No conflict colour, no band.
  day.view.m_clrConflict.Parse(L"None");
  ASSERT_TRUE(day.view.m_clrConflict.IsNone());
  target = day.Paint();
  EXPECT_TRUE(Near(target->Pixel(52, 370), window));
}

// A picture of the window (WM_PRINT) offsets the client area inside the
// frame: the band, clipped to its region, lies where the paint puts it.
TEST(ScheduleDayPaint, APrintedWindowHasTheConflictBandAtItsPlace) {
  HostedDay day(400, 900);
  CZELScheduleEntity* e = day.AddEntity(L"A");
  day.AddAppt(e, At(9, 0), At(10, 0));
  day.AddAppt(e, At(9, 30), At(11, 0));
  auto painted = day.Paint();
  CRect rcWindow, rcClient = day.Client();
  day.view.GetWindowRect(&rcWindow);
  day.view.ClientToScreen(&rcClient);
  const CPoint offset = rcClient.TopLeft() - rcWindow.TopLeft();
  ASSERT_GT(offset.y, 0) << "the border's frame";
  zel::testing::DibTarget printed(rcWindow.Width(), rcWindow.Height());
  day.view.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(printed.dc()),
                       PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  for (int y = 320; y < 470; ++y)
    EXPECT_EQ(printed.Pixel(52 + offset.x, y + offset.y), painted->Pixel(52, y)) << y;
}

TEST(ScheduleDayPaint, ConflictsAcrossTheWorkspace) {
  HostedDay day(500, 900);
  CZELScheduleEntity* a = day.AddEntity(L"A");
  CZELScheduleEntity* b = day.AddEntity(L"B");
  day.AddAppt(a, At(9, 0), At(10, 0));
  day.AddAppt(b, At(9, 30), At(10, 30));
  const COLORREF window = ::GetSysColor(COLOR_WINDOW), band = Blend(kRed, window, 96);

  // Within each column alone there is nothing to mark.
  auto target = day.Paint();
  EXPECT_TRUE(Near(target->Pixel(52, 360), window));
  EXPECT_TRUE(Near(target->Pixel(277, 360), window));

  day.view.m_bConflictAll = 1;
  target = day.Paint();
  for (int x : {52, 277}) {
    EXPECT_TRUE(Near(target->Pixel(x, 353), band)) << x;  // 9:30
    EXPECT_TRUE(Near(target->Pixel(x, 368), band)) << x;
    EXPECT_TRUE(Near(target->Pixel(x, 350), window)) << x;
    EXPECT_TRUE(Near(target->Pixel(x, 369), window)) << x;  // 10:00
  }
  // By class: the two appointments of different classes do not collide.
  day.view.m_bConflictByClass = 1;
  day.appts[0]->m_strClass = L"room";
  day.appts[1]->m_strClass = L"ROOM";
  target = day.Paint();
  EXPECT_TRUE(Near(target->Pixel(52, 360), band));  // classes compare without case
  day.appts[1]->m_strClass = L"car";
  target = day.Paint();
  EXPECT_TRUE(Near(target->Pixel(52, 360), window));

  day.view.m_bConflictByClass = 0;
  day.view.m_clrConflict.Parse(L"None");
  target = day.Paint();
  EXPECT_TRUE(Near(target->Pixel(52, 360), window));
}

TEST(ScheduleDayPaint, TheHatchWithoutTheBlendBitmap) {
  HostedDay day(400, 900);
  CZELScheduleEntity* e = day.AddEntity(L"A");
  day.AddAppt(e, At(9, 0), At(10, 0));
  day.AddAppt(e, At(9, 30), At(11, 0));
  day.view.m_bmpBlend.DeleteObject();
  auto target = day.Paint();
  const CRect left(51, 337, 53, 401);  // the body's margin over the band
  EXPECT_GT(target->CountColor(left, kRed), 0);
  EXPECT_GT(target->CountColor(left, ::GetSysColor(COLOR_WINDOW)), 0);
  EXPECT_EQ(target->CountColor(left, Blend(kRed, ::GetSysColor(COLOR_WINDOW), 96), 2), 0);
  // 45-degree lines 5 pixels apart from the body's top-left corner (51, 50):
  // in a row of the band, exactly every fifth pixel is red.
  for (int y : {340, 380}) {
    int red = 0, wrong = 0;
    for (int x = 51; x < 390; ++x) {
      const bool onLine = ((x - 51) - (y - 50)) % 5 == 0;
      const bool isRed = target->Pixel(x, y) == kRed;
      red += isRed;
      wrong += isRed != onLine;
    }
    EXPECT_EQ(wrong, 0) << y;
    EXPECT_GT(red, 60) << y;
  }
  EXPECT_EQ(target->CountColor(CRect(51, 402, 400, 460), kRed), 0);  // below the band
}

TEST(ScheduleDayPaint, TheCurrentTimeGlow) {
  NoonNow now;
  HostedDay day(400, 900);
  day.AddEntity(L"A");
  day.view.m_clrCurrentTime.Parse(L"RGB{0, 0, 255}");
  const COLORREF blue = RGB(0, 0, 255), window = ::GetSysColor(COLOR_WINDOW);
  auto target = day.Paint();
  const int y = 49 + 24 * 16;  // noon
  EXPECT_EQ(target->Pixel(52, y), blue);
  for (int k = 1; k <= 22; ++k)
    EXPECT_TRUE(Near(target->Pixel(52, y - k), Blend(blue, window, 92 - 4 * k), 1)) << k;
  EXPECT_EQ(target->Pixel(52, y - 23), window);
  EXPECT_EQ(target->Pixel(52, y + 1), window);

  day.view.m_clrCurrentTime.Parse(L"None");
  target = day.Paint();
  EXPECT_EQ(target->Pixel(52, y), window);
  EXPECT_EQ(target->Pixel(52, y - 1), window);
}

TEST(ScheduleDayPaint, NoLeftLineWithoutTheLeftBar) {
  HostedDay day(400, 900);
  day.AddEntity(L"A");
  day.view.m_bLeftTimeBar = 0;
  auto target = day.Paint();
  EXPECT_NE(target->Pixel(0, 300), ::GetSysColor(COLOR_BTNSHADOW));
  day.view.m_bLeftTimeBar = 1;
  target = day.Paint();
  EXPECT_EQ(target->Pixel(50, 300), ::GetSysColor(COLOR_BTNSHADOW));
}

TEST(ScheduleDayPaint, ScrollEdgesFadeByTheScrollPosition) {
  HostedDay day(710, 900);
  day.view.m_nEntityMinSize = 300;
  for (LPCWSTR id : {L"A", L"B", L"C"}) day.AddEntity(id);
  day.view.m_nFrozenEntity = 0;
  auto target = day.Paint();
  ASSERT_TRUE(day.view.GetStyle() & WS_HSCROLL);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW), shadow = ::GetSysColor(COLOR_BTNSHADOW);
  // Unscrolled: the frozen edge at 50 + 300 is a plain line.
  EXPECT_EQ(target->Pixel(350, 500), shadow);
  EXPECT_EQ(target->Pixel(351, 500), window);

  // Scrolled by 40 (n = 20): 144, 120, ... 24 black over the next columns.
  day.view.SetScrollPos(SB_HORZ, 40);
  target = day.Paint();
  EXPECT_EQ(target->Pixel(350, 500), shadow);
  for (int k = 1; k <= 6; ++k)
    EXPECT_TRUE(Near(target->Pixel(350 + k, 500), Blend(RGB(0, 0, 0), window, 168 - 24 * k), 1))
        << k;
  EXPECT_EQ(target->Pixel(357, 500), window);
  // Scrolled by 6 (n = 3): a start of 48, one faded column.
  day.view.SetScrollPos(SB_HORZ, 6);
  target = day.Paint();
  EXPECT_TRUE(Near(target->Pixel(351, 500), Blend(RGB(0, 0, 0), window, 24), 1));
  EXPECT_EQ(target->Pixel(352, 500), window);
}

TEST(ScheduleDayPaint, TimeBlocks) {
  HostedDay day(400, 900);
  CZELScheduleEntity* e = day.AddEntity(L"A");
  auto* block = new CZELScheduleTimeBlock;  // the entity's own
  block->m_tmStart = CZELDataTime(12, 0);
  block->m_tmEnd = CZELDataTime(13, 0);
  block->m_fillBack.ParseText(L"RGB{200, 200, 255}");
  e->m_arrTimeBlocks.Add(block);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW), fill = RGB(200, 200, 255);
  const COLORREF line = RGB(192, 192, 247);  // the fill less 8

  // Without a date, or on another date, it is never drawn.
  auto target = day.Paint();
  EXPECT_EQ(target->Pixel(52, 441), window);
  block->m_date = At(0, 0, 1).GetDate();
  target = day.Paint();
  EXPECT_EQ(target->Pixel(52, 441), window);

  // On the shown date: 12:00 (row 433) through the row after 13:00, with
  // its interval lines in the darker colour.
  block->m_date = At(0, 0).GetDate();
  target = day.Paint();
  EXPECT_EQ(target->Pixel(52, 433), fill);
  EXPECT_EQ(target->Pixel(52, 441), fill);
  EXPECT_EQ(target->Pixel(52, 465), fill);
  EXPECT_EQ(target->Pixel(52, 466), window);
  EXPECT_EQ(target->Pixel(100, 465), line);  // 13:00, solid
  EXPECT_EQ(target->Pixel(52, 432), window);

  // A new time block is clamped to the range like an appointment.
  CZELScheduleNewTimeBlock late;
  late.m_dtStart = At(23, 0);
  late.m_dtEnd = At(1, 0, 1);
  late.m_fillBack.ParseText(L"RGB{255, 220, 200}");
  e->AddNewTimeBlock(&late);
  target = day.Paint();
  EXPECT_EQ(target->Pixel(52, 49 + 46 * 16 + 4), RGB(255, 220, 200));
  EXPECT_EQ(target->Pixel(52, 49 + 48 * 16), RGB(255, 220, 200));  // down to the day's end
  EXPECT_EQ(target->Pixel(52, 49 + 48 * 16 + 2), window);
  e->RemoveNewTimeBlock(&late);
}

TEST(ScheduleDayPaint, HeadersAndIntervalLines) {
  HostedDay day(500, 900);
  CZELScheduleEntity* a = day.AddEntity(L"A", L"Anna");
  CZELScheduleEntity* b = day.AddEntity(L"B", L"Bert");
  b->m_strText2 = L"Second line";
  CZELScheduleAppt* booking = day.AddAppt(a, At(10, 0), At(11, 0));
  const COLORREF face = ::GetSysColor(COLOR_3DFACE), highlight = ::GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF highlightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT),
                 grid = ::GetSysColor(COLOR_BTNFACE);
  const CRect headerA(51, 0, 275, 49), headerB(276, 0, 500, 49);

  auto target = day.Paint();
  EXPECT_EQ(target->Pixel(53, 2), face);
  EXPECT_EQ(target->Pixel(278, 2), face);
  EXPECT_GT(target->CountColor(headerA, ::GetSysColor(COLOR_BTNTEXT)), 10);  // the name
  EXPECT_GT(target->CountColor(headerB, ::GetSysColor(COLOR_BTNTEXT)), 20);  // name and description
  EXPECT_EQ(target->Pixel(100, 49), ::GetSysColor(COLOR_BTNSHADOW));         // the line under it
  // Interval lines from 3 pixels inside the column: solid on the hour,
  // dotted on the half hour.
  EXPECT_TRUE(target->IsUniform(CRect(54, 49 + 32, 272, 49 + 33), grid));
  const int dotted = target->CountColor(CRect(54, 49 + 16, 272, 49 + 17), grid);
  EXPECT_GT(dotted, 50);
  EXPECT_LT(dotted, 200);

  // The selected appointment's entity has its header highlighted.
  day.view.m_pSelectedAppt = booking;
  target = day.Paint();
  EXPECT_EQ(target->Pixel(53, 2), highlight);
  EXPECT_GT(target->CountColor(headerA, highlightText), 10);
  EXPECT_EQ(target->Pixel(278, 2), face);
  // While it is moved, the header under the pointer instead.
  day.view.m_nMouseMode = CZELScheduleDay::MouseMoveAppt;
  day.view.m_pHoverEntity = b;
  target = day.Paint();
  EXPECT_EQ(target->Pixel(53, 2), face);
  EXPECT_EQ(target->Pixel(278, 2), highlight);
  // A header fill keeps its colours, its own text colour included.
  b->m_fillBack.ParseText(L"RGB{250, 240, 200}");
  b->m_clrText.Parse(L"RGB{150, 0, 0}");
  target = day.Paint();
  EXPECT_EQ(target->Pixel(278, 2), RGB(250, 240, 200));
  EXPECT_GT(target->CountColor(headerB, RGB(150, 0, 0)), 10);
  EXPECT_EQ(target->CountColor(headerB, highlightText), 0);
}
