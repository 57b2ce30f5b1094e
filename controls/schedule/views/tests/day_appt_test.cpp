// One appointment painted by the day view: its shape with sawtooth edges
// where it runs beyond the range, the lead and trail parts and the light
// and dark bands by colour, the selection frame, the padlock squeezed into
// a short body, the inverted preview and the drag window's COPY banner.
#include <gtest/gtest.h>

#include "DayTesting.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;

namespace {

const COLORREF kFill = RGB(100, 100, 200);
const COLORREF kPartBack = RGB(0, 255, 0);
const COLORREF kPartText = RGB(0, 128, 0);

// A day with one column (body x 51 .. 400) and no texts in appointments.
struct OneColumn : HostedDay {
  OneColumn() : HostedDay(400, 900) {
    entity = AddEntity(L"A");
    view.m_layout.RemoveAll();
    view.m_leadLayout.RemoveAll();
    view.m_trailLayout.RemoveAll();
  }
  CZELScheduleAppt* Add(const CZELDataDateTime& start, const CZELDataDateTime& end, int lead = 0,
                        int trail = 0) {
    CZELScheduleAppt* a = AddAppt(entity, start, end);
    a->m_clrBack.Parse(L"RGB{100, 100, 200}");
    a->m_clrLeadBack.Parse(L"RGB{0, 255, 0}");
    a->m_clrLeadText.Parse(L"RGB{0, 128, 0}");
    a->m_clrTrailBack.Parse(L"RGB{0, 255, 0}");
    a->m_clrTrailText.Parse(L"RGB{0, 128, 0}");
    if (lead) a->m_spanLead = Minutes(lead);
    if (trail) a->m_spanTrail = Minutes(trail);
    return a;
  }
  CZELScheduleEntity* entity;
};

int Lighter(COLORREF c, COLORREF than) { return GetBValue(c) - GetBValue(than); }

}  // namespace

TEST(ScheduleDayAppt, SawtoothEdgesAndSquareCorners) {
  HostedDay day(300, 300);
  const CRect rect(10, 100, 110, 200);
  struct Probe {
    int flags, x, y;
    bool inside;
  } probes[] = {
      {0, 10, 104, false},  // a rounded corner
      {0, 15, 101, true},
      {APPTDRAW_CUTTOP, 10, 104, true},   // square below the teeth
      {APPTDRAW_CUTTOP, 15, 101, false},  // a tooth
      {APPTDRAW_CUTTOP, 20, 101, true},   // between two teeth
      {APPTDRAW_CUTTOP, 105, 101, false},
      {APPTDRAW_CUTTOP, 10, 195, false},  // the bottom stays round
      {APPTDRAW_CUTBOTTOM, 10, 195, true},
      {APPTDRAW_CUTBOTTOM, 25, 198, false},
      {APPTDRAW_CUTBOTTOM, 30, 198, true},
      {APPTDRAW_CUTBOTTOM, 10, 104, false},
  };
  for (const Probe& p : probes) {
    CRgn outer, inner;
    day.view.BuildApptRegion(&outer, &inner, p.flags, rect);
    EXPECT_EQ(outer.PtInRegion(p.x, p.y) != FALSE, p.inside) << p.flags << " " << p.x << "," << p.y;
  }
  // The inner shape keeps its rounded corners at a cut edge, less the teeth.
  CRgn outer, inner;
  day.view.BuildApptRegion(&outer, &inner, APPTDRAW_CUTTOP, rect);
  EXPECT_FALSE(inner.PtInRegion(12, 104));
  EXPECT_FALSE(inner.PtInRegion(15, 102));
  EXPECT_TRUE(inner.PtInRegion(60, 150));
}

TEST(ScheduleDayAppt, ACutTopHasNoLeadAndNoLightBand) {
  OneColumn day;
  day.view.SetTimeRange(8, 17, 1);
  day.Add(At(7, 0), At(9, 0), 15);
  auto target = day.Paint();
  const CRect column(51, 50, 400, 900);
  EXPECT_EQ(target->CountColor(column, kPartBack), 0);
  // The body starts at the range's first row, 49, flat: the fill without a
  // lighter band below the teeth.
  EXPECT_EQ(target->Pixel(225, 53), kFill);
  EXPECT_EQ(target->Pixel(225, 60), kFill);

  // From midnight the same appointment has its lead.
  day.view.SetTimeRange(0, 24, 1);
  target = day.Paint();
  EXPECT_GT(target->CountColor(column, kPartBack), 0);
}

TEST(ScheduleDayAppt, TheMidnightEndIsWholeAMinuteLaterIsCut) {
  OneColumn day;
  CZELScheduleAppt* a = day.Add(At(23, 0), At(0, 0, 1), 0, 30);
  // 23:00 is row 49 + 46 x 16 = 785, the end the last row 817; the trail
  // takes the lowest 16 rows.
  auto target = day.Paint();
  EXPECT_EQ(target->Pixel(225, 810), kPartBack);
  EXPECT_GT(GetBValue(target->Pixel(225, 795)),
            GetRValue(target->Pixel(225, 795)) + 60);  // the body
  a->m_dtEnd = At(0, 1, 1);
  target = day.Paint();
  EXPECT_EQ(target->CountColor(CRect(51, 785, 400, 820), kPartBack), 0);
  EXPECT_EQ(target->Pixel(225, 810), kFill);
  // The bottom edge is a sawtooth: a tooth's tip 3 rows up at x 53 + 5.
  EXPECT_NE(target->Pixel(58, 815), kFill);
  EXPECT_EQ(target->Pixel(63, 815), kFill);
}

TEST(ScheduleDayAppt, LeadTrailAndBandsByColour) {
  OneColumn day;
  day.Add(At(10, 0), At(12, 0), 15, 15);
  auto target = day.Paint();
  const int x = 225, top = 369, bottom = 433;  // 10:00 .. 12:00
  // A 15-minute lead is 8 rows: a 2-pixel frame, then the part's fill.
  EXPECT_EQ(target->Pixel(x, top), kPartText);
  EXPECT_EQ(target->Pixel(x, top + 1), kPartText);
  for (int y = top + 2; y < top + 8; ++y) EXPECT_EQ(target->Pixel(x, y), kPartBack) << y;
  // The body's light band, 8 rows inside the inner shape: from 50 lighter
  // to the fill.
  EXPECT_EQ(target->Pixel(x, top + 8), kFill);  // the outer shape's edge row
  EXPECT_GT(Lighter(target->Pixel(x, top + 9), kFill), 35);
  EXPECT_GT(Lighter(target->Pixel(x, top + 9), target->Pixel(x, top + 14)), 20);
  EXPECT_EQ(target->Pixel(x, top + 17), kFill);
  // The dark band above the trail, from 4 to 50 darker; a round shape
  // leaves out its last row, so the inner shape ends 2 rows above the
  // body's end (425) and the trail's frame lies on its rows 430 and 431.
  EXPECT_EQ(target->Pixel(x, bottom - 17), kFill);
  EXPECT_LT(Lighter(target->Pixel(x, bottom - 16), kFill), -2);
  EXPECT_LT(Lighter(target->Pixel(x, bottom - 11), kFill), -25);
  EXPECT_LT(Lighter(target->Pixel(x, bottom - 11), target->Pixel(x, bottom - 15)), -15);
  for (int y = bottom - 8; y < bottom - 3; ++y) EXPECT_EQ(target->Pixel(x, y), kPartBack) << y;
  EXPECT_EQ(target->Pixel(x, bottom - 3), kPartText);
  EXPECT_EQ(target->Pixel(x, bottom - 2), kPartText);
}

TEST(ScheduleDayAppt, LeadAndTrailLongerThanTheBookingLeaveNoBody) {
  OneColumn day;
  day.Add(At(10, 0), At(10, 30), 30, 30);
  auto target = day.Paint();
  // The lead takes all 16 rows; the trail and the body get none.
  EXPECT_EQ(target->Pixel(225, 369 + 8), kPartBack);
  EXPECT_EQ(target->CountColor(CRect(51, 369, 400, 386), kFill), 0);
}

TEST(ScheduleDayAppt, SelectionFrame) {
  OneColumn day;
  CZELScheduleAppt* a = day.Add(At(10, 0), At(12, 0));
  day.view.m_pSelectedAppt = a;
  const COLORREF lit = RGB(125, 125, 225);
  day.view.m_clrSelectBorder.Parse(L"RGB{255, 0, 0}");
  auto target = day.Paint();
  EXPECT_EQ(target->Pixel(53, 400), RGB(255, 0, 0));
  EXPECT_EQ(target->Pixel(54, 400), RGB(255, 0, 0));
  EXPECT_EQ(target->Pixel(55, 400), lit);

  day.view.m_clrSelectBorder.Parse(L"None");
  ASSERT_TRUE(day.view.m_clrSelectBorder.IsNone());
  target = day.Paint();
  EXPECT_EQ(target->Pixel(53, 400), lit);  // lightened, no frame
  // The inner shape shrinks by 1 pixel only, against 2 under a frame.
  auto inset = [&day] {
    CRgn outer, inner;
    CRect outerBox, innerBox;
    day.view.BuildApptRegion(&outer, &inner, APPTDRAW_SELECTED, CRect(0, 0, 100, 100));
    outer.GetRgnBox(&outerBox);
    inner.GetRgnBox(&innerBox);
    return std::vector<int>{innerBox.left - outerBox.left, innerBox.top - outerBox.top,
                            outerBox.right - innerBox.right, outerBox.bottom - innerBox.bottom};
  };
  EXPECT_EQ(inset(), (std::vector<int>{1, 1, 1, 1}));
  day.view.m_clrSelectBorder.Parse(L"RGB{255, 0, 0}");
  EXPECT_EQ(inset(), (std::vector<int>{2, 2, 2, 2}));
}

TEST(ScheduleDayAppt, ThePadlockSqueezedIntoATwentyPixelBody) {
  OneColumn day;
  CZELScheduleAppt* a = day.Add(At(10, 0), At(10, 38));  // 20 rows: 369 .. 389
  a->m_bLocked = TRUE;
  auto target = day.Paint();
  // The 20 x 20 square at the top right (right edge 398), narrowed by 4.
  const CRect lock(382, 373, 394, 385);
  auto brass = [](COLORREF c) { return GetRValue(c) > GetBValue(c) + 60; };
  int inside = 0, outside = 0;
  for (int y = 365; y < 395; ++y)
    for (int x = 51; x < 400; ++x)
      if (brass(target->Pixel(x, y))) (lock.PtInRect(CPoint(x, y)) ? inside : outside)++;
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

TEST(ScheduleDayAppt, ThePreviewInvertsTheShape) {
  HostedDay day(300, 300);
  CZELScheduleEntity* e = day.AddEntity(L"A");
  CZELScheduleAppt* a = day.AddAppt(e, At(10, 0), At(11, 0));
  zel::testing::DibTarget target(200, 200);
  target.Fill(0xFFFFFFFF);
  zel::testing::DibDC dc(target);
  day.view.DrawAppt(&dc, nullptr, a, APPTDRAW_PREVIEW, CRect(20, 20, 120, 120));
  EXPECT_EQ(target.Pixel(70, 70), RGB(0, 0, 0));
  EXPECT_EQ(target.Pixel(20, 20), RGB(255, 255, 255));  // the round corner
  EXPECT_EQ(target.Pixel(150, 70), RGB(255, 255, 255));
}

TEST(ScheduleDayAppt, TheDragWindowShowsCopyWhileCtrlIsDown) {
  OneColumn day;
  CZELScheduleAppt* a = day.Add(At(10, 0), At(12, 0));
  zel::testing::DibTarget target(150, 120);
  zel::testing::DibDC dc(target);
  auto red = [](COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 80; };
  auto countRed = [&] {
    int n = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 150; ++x) n += red(target.Pixel(x, y));
    return n;
  };
  auto withCtrl = [](bool down) { zel::testing::SetKeyDown(VK_CONTROL, down); };

  CZELScheduleDay::s_pActiveDayView = &day.view;
  day.view.m_pDragAppt = nullptr;
  target.Fill(0xFFFFFFFF);
  CZELScheduleDay::DrawDragWindowAppt(&dc, CRect(0, 0, 150, 120));
  EXPECT_EQ(target.Pixel(75, 60), RGB(255, 255, 255));  // nothing dragged

  day.view.m_pDragAppt = a;
  withCtrl(false);
  target.Fill(0xFFFFFFFF);
  CZELScheduleDay::DrawDragWindowAppt(&dc, CRect(0, 0, 150, 120));
  EXPECT_EQ(countRed(), 0);
  withCtrl(true);
  target.Fill(0xFFFFFFFF);
  CZELScheduleDay::DrawDragWindowAppt(&dc, CRect(0, 0, 150, 120));
  EXPECT_GT(countRed(), 200);
  withCtrl(false);
  CZELScheduleDay::s_pActiveDayView = nullptr;
}

TEST(ScheduleDayAppt, TheGhostStaysWhereTheDragBegan) {
  OneColumn day;
  CZELScheduleAppt* a = day.Add(At(14, 0), At(15, 0));
  day.view.m_pDragAppt = a;
  day.view.m_nMouseMode = CZELScheduleDay::MouseMoveAppt;
  day.view.m_dtOrigStart = At(10, 0);
  day.view.m_dtOrigEnd = At(11, 0);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW), hot = RGB(125, 125, 225);
  const int origMiddle = 385, nowMiddle = 49 + 29 * 16;  // 10:30 and 14:30

  // Without a drag window the appointment shows where it is now.
  auto target = day.Paint();
  EXPECT_EQ(target->Pixel(225, nowMiddle), hot);
  EXPECT_EQ(target->Pixel(225, origMiddle), window);

  // With one, the column shows only a quarter-opaque ghost at the old times.
  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 10, 10);
  day.view.m_pDragWnd =
      new CZELScheduleApptWnd(&rgn, &CZELScheduleDay::DrawDragWindowAppt, &day.view);
  target = day.Paint();
  EXPECT_TRUE(Near(target->Pixel(225, origMiddle), Blend(hot, window, 64)))
      << std::hex << target->Pixel(225, origMiddle);
  EXPECT_EQ(target->Pixel(225, nowMiddle), window);
  // No ghost when the drag began on another day.
  day.view.m_dtOrigStart = At(10, 0, 1);
  day.view.m_dtOrigEnd = At(11, 0, 1);
  target = day.Paint();
  EXPECT_EQ(target->Pixel(225, origMiddle), window);
  day.view.ForgetAppt(a);
  EXPECT_EQ(day.view.m_pDragWnd, nullptr);
  EXPECT_EQ(day.view.m_pDragAppt, nullptr);
}

TEST(ScheduleDayAppt, GuidesAcrossTheClient) {
  OneColumn day;
  CZELScheduleAppt* a = day.Add(At(10, 0), At(12, 0), 30, 30);
  day.view.m_pDragAppt = a;
  const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
  struct Case {
    BYTE guides;
    std::vector<int> rows;
  } cases[] = {{0, {}}, {1, {369}}, {2, {433}}, {4, {385}}, {8, {417}}, {15, {369, 385, 417, 433}}};
  for (const Case& c : cases) {
    day.view.m_nGuides = c.guides;
    auto target = day.Paint();
    std::vector<int> rows;
    for (int y = 50; y < 900; ++y)
      if (target->IsUniform(CRect(0, y, 400, y + 1), highlight)) rows.push_back(y);
    EXPECT_EQ(rows, c.rows) << static_cast<int>(c.guides);
  }
}

TEST(ScheduleDayAppt, DragFeedbackWithoutADragWindow) {
  OneColumn day;
  CZELScheduleAppt* a = day.Add(At(10, 0), At(11, 0));
  const CRect drag(100, 600, 300, 650);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW);
  const COLORREF inverted =
      RGB(255 - GetRValue(window), 255 - GetGValue(window), 255 - GetBValue(window));
  day.view.m_rcDrag = drag;
  auto target = day.Paint();
  EXPECT_EQ(target->Pixel(200, 630), window);

  // Moving an appointment: its outline inverted where it would land.
  day.view.m_pDragAppt = a;
  day.view.m_nMouseMode = CZELScheduleDay::MouseMoveAppt;
  target = day.Paint();
  EXPECT_EQ(target->Pixel(200, 630), inverted);
  EXPECT_EQ(target->Pixel(200, 655), window);

  // Drawing a new one: the same outline of the proposed booking.
  day.view.m_pDragAppt = nullptr;
  day.view.m_nMouseMode = CZELScheduleDay::MouseNewApptDrag;
  target = day.Paint();
  EXPECT_EQ(target->Pixel(200, 630), window);
  day.view.m_pNewAppt = a;
  target = day.Paint();
  EXPECT_EQ(target->Pixel(200, 630), inverted);
  day.view.m_pNewAppt = nullptr;  // the view owns (and deletes) its new appointment
}
