/*
 * Checks the day view's time scales by what they ask a recording painter to draw, by their hit
 * tests and formatted labels, and by pixels for right-to-left drawing. The fixture installs the
 * painter and shows 18 March 2026; a test then sets options, lays the view out, picks the top row
 * and draws one scale into the painter's lists. Options come before the layout because rows and
 * marks are worked out from them, and the top row comes after it. Expected positions are multiples
 * of the 19-pixel row height, counted from the top of the labels. The last test uses no recording
 * painter and compares two bitmaps instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;

namespace {

// What the time scales ask the painter to draw.
class ScalePainter : public SmallFontPainter {
 public:
  struct Cell {
    int top, bottom;
    std::wstring hour, minutes;
    bool operator==(const Cell& o) const {
      return top == o.top && bottom == o.bottom && hour == o.hour && minutes == o.minutes;
    }
  };
  void DrawTimeScaleRowCell(CDC*, const CRect& rc, const CString& strLabel, BOOL,
                            BOOL bCurrent) override {
    // A row cell has a single label, which goes into the hour field with empty minutes, so that
    // both kinds of cell compare in one list.
    m_cells.push_back({rc.top, rc.bottom, std::wstring(strLabel), L""});
    if (bCurrent) m_current.push_back(std::wstring(strLabel));
  }
  void DrawTimeScaleHourCell(CDC*, const CRect& rc, const CString& strHour, const CString& strMin,
                             int, BOOL, BOOL bCurrent) override {
    m_cells.push_back({rc.top, rc.bottom, std::wstring(strHour), std::wstring(strMin)});
    if (bCurrent) m_current.push_back(std::wstring(strHour));
  }
  // The labels drawn as the current hour.
  std::vector<std::wstring> m_current;
  void DrawTimeScaleCurrentTime(CDC*, CXTPCalendarDayView*, const CRect&, int y,
                                BOOL bBackground) override {
    m_nowMarks.push_back({y, bBackground});
  }
  std::vector<Cell> m_cells;
  // Height and background flag of each mark, in the order drawn.
  std::vector<std::pair<int, BOOL>> m_nowMarks;
};

// Lets gtest print the cells of a failed comparison; the wide labels are narrowed because the
// stream takes char text.
std::ostream& operator<<(std::ostream& os, const ScalePainter::Cell& c) {
  return os << "{" << c.top << "," << c.bottom << "," << std::string(CStringA(c.hour.c_str()))
            << "," << std::string(CStringA(c.minutes.c_str())) << "}";
}

// A time zone reader that reports failure and leaves the structure unfilled, so the machine's own
// zone has no part in the result.
DWORD WINAPI NoTimeZone(LPTIME_ZONE_INFORMATION) { return TIME_ZONE_ID_INVALID; }

class DayViewTimeScale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pointer is kept after the hand-over to read what the painter recorded.
    m_pPainter = new ScalePainter();
    c().SetPaintManager(m_pPainter);
    view()->ShowDay(COleDateTime(2026, 3, 18, 0, 0, 0), FALSE);
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarDayView* view() { return c().GetDayView(); }
  void Layout(int cy, CDC* pDC = nullptr) {
    CClientDC dc(&c());
    view()->AdjustLayout(pDC ? pDC : &dc, CRect(0, 0, 600, cy));
  }
  // The cells one scale draws, with tops relative to its labels.
  std::vector<ScalePainter::Cell> Cells(int nScale) {
    // Just the cells are emptied here. Tests that look at m_current or m_nowMarks empty those
    // lists themselves before drawing.
    m_pPainter->m_cells.clear();
    CClientDC dc(&c());
    view()->GetTimeScale(nScale)->Draw(&dc);
    std::vector<ScalePainter::Cell> cells = m_pPainter->m_cells;
    // Taking off the labels' top frees the expected values from the height of whatever stands
    // above the labels. A block that began before the top row gets a negative top.
    const int nTop = view()->GetTimeScale(nScale)->GetLabelsRect().top;
    for (ScalePainter::Cell& cell : cells) {
      cell.top -= nTop;
      cell.bottom -= nTop;
    }
    return cells;
  }
  // Declared before the calendar, so the locale is in force while the calendar is built and until
  // it is gone.
  LocaleScope locale{1033};
  CalendarFixture f{CSize(600, 400)};
  ScalePainter* m_pPainter = nullptr;
};

TEST_F(DayViewTimeScale, BlocksAndLabelsPerInterval) {
  const COleDateTime dt1045 = COleDateTime(2026, 3, 18, 10, 45, 0);
  using CellList = std::vector<ScalePainter::Cell>;
  struct Case {
    int nInterval, cy;
    // The hour's block spans all its rows: four rows or 76 pixels at 15 minutes, two rows or 38
    // pixels at 30. The designator stands on a block cut off at the top, on the first block that
    // begins inside the labels and on noon; the others show 00. From 60 minutes on, each row is a
    // cell with one label.
    CellList cells;
  } cases[] = {
      // 19-pixel rows; the 10:00 block begins three rows above the labels.
      {15, 300, {{-57, 19, L"10", L"am"}, {19, 95, L"11", L"am"}, {95, 171, L"12", L"pm"},
                 {171, 247, L"1", L"00"}, {247, 323, L"2", L"00"}}},
      {30, 300, {{-19, 19, L"10", L"am"}, {19, 57, L"11", L"am"}, {57, 95, L"12", L"pm"},
                 {95, 133, L"1", L"00"}, {133, 171, L"2", L"00"}, {171, 209, L"3", L"00"},
                 {209, 247, L"4", L"00"}, {247, 285, L"5", L"00"}}},
      {60, 120, {{0, 19, L"10:00", L""}, {19, 38, L"11:00", L""}, {38, 57, L"12 pm", L""},
                 {57, 76, L"1:00", L""}}},
      {120, 120, {{0, 19, L"10:00", L""}, {19, 38, L"12 pm", L""}, {38, 57, L"2:00", L""},
                  {57, 76, L"4:00", L""}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nInterval);
    // The interval decides which row 10:45 falls in: 43 at 15 minutes, 21 at 30, 10 at 60 and 5 at
    // 120. At 30 that row begins at 10:30, so the 10:00 block starts one row, 19 pixels, above the
    // labels.
    c().GetCalendarOptions()->nDayView_ScaleInterval = k.nInterval;
    Layout(k.cy);
    // All expected cells are built from this height; with another one every comparison below would
    // fail for a reason unrelated to the scale.
    ASSERT_EQ(view()->GetRowHeight(), 19);
    view()->SetTopRow(view()->GetRowOfTime(dt1045));
    EXPECT_EQ(Cells(1), k.cells);
  }
}

TEST_F(DayViewTimeScale, TheSecondScaleShiftsItsHours) {
  c().GetCalendarOptions()->nDayView_ScaleInterval = 15;
  c().GetCalendarOptions()->bDayView_Scale2Visible = TRUE;
  // The reader is static and shared by all day views, so it is replaced for the one layout and put
  // back at once. The shift under test is then set by hand.
  CXTPCalendarDayView::SetTimeZoneReader(NoTimeZone);
  Layout(300);
  CXTPCalendarDayView::SetTimeZoneReader(nullptr);
  view()->SetTopRow(0);
  view()->GetTimeScale(2)->SetTimeshift(330);  // 5:30 ahead
  using CellList = std::vector<ScalePainter::Cell>;
  const CellList main = Cells(1);
  ASSERT_GE(main.size(), 2u);
  EXPECT_EQ(main[0], (ScalePainter::Cell{0, 76, L"12", L"am"}));
  EXPECT_EQ(main[1], (ScalePainter::Cell{76, 152, L"1", L"00"}));
  const CellList second = Cells(2);
  ASSERT_GE(second.size(), 3u);
  // The top row is 0:00 here and 5:30 there. The block of 5 o'clock began 30 minutes before, which
  // is two 15-minute rows or 38 pixels above the labels, and its other two rows end at 38.
  EXPECT_EQ(second[0], (ScalePainter::Cell{-38, 38, L"5", L"am"})) << "two rows earlier";
  EXPECT_EQ(second[1], (ScalePainter::Cell{38, 114, L"6", L"am"}));
  EXPECT_EQ(second[2], (ScalePainter::Cell{114, 190, L"7", L"00"}));

  // At 14:25 here it is 19:55 on the second scale: each marks its own hour.
  view()->SetTopRow(view()->GetRowOfTime(COleDateTime(2026, 3, 18, 14, 0, 0)));
  // Cells leaves this list alone; without clearing it before each drawing, the second check would
  // find the 2 of the first scale as well.
  m_pPainter->m_current.clear();
  Cells(1);
  EXPECT_EQ(m_pPainter->m_current, (std::vector<std::wstring>{L"2"}));
  m_pPainter->m_current.clear();
  Cells(2);
  EXPECT_EQ(m_pPainter->m_current, (std::vector<std::wstring>{L"7"}));
}

// A memory DC that reports itself as printing, so the print cases need no printer.
class PrintingDC : public CDC {
 public:
  PrintingDC() {
    CreateCompatibleDC(nullptr);
    m_bPrinting = TRUE;
  }
};

// With option 1 the mark needs both today and a screen DC. With option 6 it shows on another day
// and in print too. In the cases listed for 0 and 2 there is no mark.
TEST_F(DayViewTimeScale, TheCurrentTimeMarkByOption) {
  const COleDateTime dtToday(2026, 3, 18, 0, 0, 0);
  struct Case {
    int nOption;
    BOOL bToday, bPrinting, bMark;
  } cases[] = {
      {1, TRUE, FALSE, TRUE},  {1, FALSE, FALSE, FALSE}, {1, TRUE, TRUE, FALSE},
      {6, FALSE, FALSE, TRUE}, {6, TRUE, TRUE, TRUE},    {6, FALSE, TRUE, TRUE},
      {0, TRUE, FALSE, FALSE}, {2, TRUE, TRUE, FALSE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.nOption << " today " << k.bToday << " printing "
                                    << k.bPrinting);
    c().GetCalendarOptions()->nDayView_CurrentTimeMarkVisible = k.nOption;
    view()->ShowDay(k.bToday ? dtToday : dtToday + COleDateTimeSpan(1.0), FALSE);
    PrintingDC dcPrint;
    CClientDC dc(&c());
    // The two DC classes are unrelated pointer types, so one branch must be cast to the common
    // base for the conditional to compile.
    CDC* pDC = k.bPrinting ? static_cast<CDC*>(&dcPrint) : &dc;
    view()->AdjustLayout(pDC, CRect(0, 0, 600, 300));
    EXPECT_EQ(view()->GetTimeScale(1)->IsDrawNowLine(), k.bMark);
    EXPECT_FALSE(view()->GetTimeScale(2)->IsDrawNowLine()) << "never on the second scale";
  }
}

TEST_F(DayViewTimeScale, TheMarkStandsAtTheCurrentTime) {
  Layout(300);
  view()->SetTopRow(view()->GetRowOfTime(COleDateTime(2026, 3, 18, 13, 0, 0)));
  ASSERT_TRUE(view()->GetTimeScale(1)->IsDrawNowLine());
  m_pPainter->m_nowMarks.clear();
  Cells(1);
  const int nTop = view()->GetTimeScale(1)->GetLabelsRect().top;
  // 14:25 is 2 rows and 25 of 30 minutes below 13:00.
  const int y = nTop + 2 * 19 + 25 * 19 / 30;
  // Two passes at the same height, the background one first.
  EXPECT_EQ(m_pPainter->m_nowMarks,
            (std::vector<std::pair<int, BOOL>>{{y, TRUE}, {y, FALSE}}));
}

TEST_F(DayViewTimeScale, HitTestsGiveTheRowsTime) {
  Layout(300);
  // With half-hour rows, row 20 is 10:00.
  view()->SetTopRow(20);
  const CRect rcL = view()->GetTimeScale(1)->GetLabelsRect();
  XTP_CALENDAR_HITTESTINFO hit;
  hit.uHitCode = 0x1;
  // 3 * 19 + 5 = 62 pixels lies in the fourth visible row, 20 + 3 = 23, which is 11:30.
  hit.ptHit = CPoint(rcL.left + 2, rcL.top + 19 * 3 + 5);
  ASSERT_TRUE(view()->GetTimeScale(1)->HitTest(&hit));
  // The scale adds its own bit and keeps the code the caller had set.
  EXPECT_EQ(hit.uHitCode, 0x1001u);
  EXPECT_NEAR(hit.dt.m_dt, 11.5 / 24.0, 1e-9) << "row 23";
  // The last pixel of the last row. The expected time is 12 half hours after 10:00, that is 16:00,
  // so 13 rows are visible.
  hit.ptHit = CPoint(rcL.left + 2, rcL.top + 19 * view()->GetVisibleRowCount() - 1);
  ASSERT_TRUE(view()->GetTimeScale(1)->HitTest(&hit));
  EXPECT_NEAR(hit.dt.m_dt, 10.0 / 24.0 + 12 / 48.0, 1e-9) << "the last visible row";
  // The right edge is already outside, as with any CRect.
  hit.ptHit = CPoint(rcL.right, rcL.top + 5);
  EXPECT_FALSE(view()->GetTimeScale(1)->HitTest(&hit)) << "right of the labels";
  hit.ptHit = CPoint(rcL.left + 2, rcL.top - 1);
  EXPECT_FALSE(view()->GetTimeScale(1)->HitTest(&hit));
}

TEST_F(DayViewTimeScale, ATwentyFourHourLocaleHasNoDesignators) {
  LocaleScope german(1031);
  CXTPCalendarDayViewTimeScale* pScale = view()->GetTimeScale(1);
  CString strHour, strMin;
  EXPECT_EQ(pScale->Format(COleDateTime(9.0 / 24.0), TRUE,
                           &strHour, &strMin),
            L"09:00");
  EXPECT_EQ(strHour, L"09");
  EXPECT_EQ(strMin, L"00");
  // A caller that wants just the whole text may pass null for both parts.
  EXPECT_EQ(pScale->Format(COleDateTime(13.5 / 24.0), FALSE, nullptr, nullptr), L"13:30");
}

// The classic painter's scale drawn on a mirrored DC reads left to right
// at the place the mirroring gives the scale.
TEST(DayViewTimeScaleRTL, DrawnUnmirroredOnAMirroredDC) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(600, 400));
  CXTPCalendarDayView* pView = f.calendar().GetDayView();
  {
    CClientDC dc(&f.calendar());
    pView->AdjustLayout(&dc, CRect(0, 0, 600, 400));
  }
  CXTPCalendarDayViewTimeScale* pScale = pView->GetTimeScale(1);
  const CRect rc = pScale->GetRect();
  // A scale without width would leave the pixel loops below nothing to compare, and they would
  // pass with 0 mismatches.
  ASSERT_GT(rc.Width(), 20);
  constexpr int W = 600, H = 400;
  zel::testing::DibTarget ltr(W, H), rtl(W, H);
  ltr.Fill(0xFFFFFFFF);
  rtl.Fill(0xFFFFFFFF);
  pScale->Draw(CDC::FromHandle(ltr.dc()));
  ::SetLayout(rtl.dc(), LAYOUT_RTL);
  // On the mirrored DC x runs from the right, so the scale's columns land between W - rc.right and
  // W - rc.left on the bitmap.
  pScale->DrawRTL(CDC::FromHandle(rtl.dc()));
  ::SetLayout(rtl.dc(), 0);

  // Mismatches of the device columns against the left-to-right picture:
  // read in order from the mirrored place, or read backwards.
  auto mismatches = [&](auto column) {
    // The loop runs from 1 to the width less 2, which leaves out the scale's two edge columns.
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int k = 1; k < rc.Width() - 1; ++k)
        n += ltr.Pixel(rc.left + k, y) != rtl.Pixel(column(k), y);
    return n;
  };
  int nBest = -1;
  // Mirroring may place the picture a pixel to either side, so the best of three shifts counts,
  // but that one must match in every compared pixel.
  for (int nShift : {-1, 0, 1}) {
    const int n = mismatches([&](int k) { return W - rc.right + k + nShift; });
    if (nBest < 0 || n < nBest) nBest = n;
  }
  EXPECT_EQ(nBest, 0) << "the labels read left to right";
  // Guards the check above: if the picture looked the same read backwards, zero mismatches would
  // say nothing about the direction.
  EXPECT_GT(mismatches([&](int k) { return W - 1 - (rc.left + k); }), 100)
      << "a mirrored picture would differ";
}

}  // namespace
