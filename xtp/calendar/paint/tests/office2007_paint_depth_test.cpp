// The Office 2007 views ask the depth of the DC they paint into once per
// paint, not once per gradient: under Wine each question is two server
// round trips, which were most of a crowded view's paint. What the answer
// decides, the low-resolution look without gradients, still follows it.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "xtp/calendar/paint/tests/Office2007MonthViewTesting.h"
#include "xtp/calendar/paint/tests/Office2007WeekViewTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

// The paint DC's depth as the views are told it, and the questions asked.
HDC g_hPaintDC = nullptr;
int g_nPaintBits = 32;
int g_nPaintQueries = 0;
int WINAPI PaintDeviceCaps(HDC hDC, int nIndex) {
  if (hDC != g_hPaintDC) return ::GetDeviceCaps(hDC, nIndex);
  ++g_nPaintQueries;
  return g_nPaintBits;
}

// Counts the questions about dib's DC while draw paints into it.
template <class F>
int DepthQueries(zel::testing::DibTarget& dib, int nBits, F&& draw) {
  g_hPaintDC = dib.dc();
  g_nPaintBits = nBits;
  g_nPaintQueries = 0;
  CXTPColorManager::SetGetDeviceCapsFunction(PaintDeviceCaps);
  dib.Fill(0xFFFFFFFF);
  {
    zel::testing::DibDC dc(dib);
    draw(&dc);
  }
  CXTPColorManager::SetGetDeviceCapsFunction(nullptr);
  g_hPaintDC = nullptr;
  return g_nPaintQueries;
}

class DayViewDepth : public Office2007DayViewWindow {
 protected:
  DayViewDepth() : Office2007DayViewWindow(5, CSize(900, 600)) {}
};

TEST_F(DayViewDepth, TwentyBoxesAskOnceAndTheAnswerDecidesTheGradients) {
  for (int d = 0; d < 5; ++d)
    for (int h = 0; h < 4; ++h)
      StoreEvent(data(), March(16 + d, 8 + 2 * h), March(16 + d, 10 + 2 * h), L"A");
  Refresh();
  CXTPCalendarDayViewEvent* pBox = Group(0)->GetViewEventsCount() ? Group(0)->GetViewEvent(0)
                                                                   : nullptr;
  ASSERT_NE(pBox, nullptr);
  const CRect E = pBox->GetEventRect();
  ASSERT_GT(E.Height(), 40);
  // A strip below the subject, clear of the frame and the busy bar.
  const CRect rcStrip(E.right - 8, E.top + 24, E.right - 5, E.bottom - 4);
  zel::testing::DibTarget dib(900, 600);
  const struct {
    int nBits;
    bool bUniform;
  } cases[] = {{32, false}, {8, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nBits);
    EXPECT_EQ(DepthQueries(dib, c.nBits, [&](CDC* pDC) { view()->OnDraw(pDC); }), 1);
    EXPECT_EQ(dib.IsUniform(rcStrip, dib.Pixel(rcStrip.left, rcStrip.top)), c.bUniform)
        << "gradient fill unless low resolution";
  }
}

class MonthViewDepth : public Office2007MonthViewWindow {};

TEST_F(MonthViewDepth, ADayOfEventsAsksOnce) {
  for (int i = 0; i < 12; ++i)
    StoreEvent(data(), MarchDay(2 + i % 4, 8 + i / 4), MarchDay(2 + i % 4, 9 + i / 4), L"M");
  Refresh();
  zel::testing::DibTarget dib(640, 480);
  EXPECT_EQ(DepthQueries(dib, 32, [&](CDC* pDC) { view()->OnDraw(pDC); }), 1);
}

class WeekViewDepth : public Office2007WeekViewWindow {};

TEST_F(WeekViewDepth, AWeekOfEventsAsksOnce) {
  for (int i = 0; i < 14; ++i)
    StoreEvent(data(), WeekOfMarch(16 + i % 7, 8 + i / 7), WeekOfMarch(16 + i % 7, 9 + i / 7),
               L"W");
  Refresh();
  zel::testing::DibTarget dib(700, 500);
  EXPECT_EQ(DepthQueries(dib, 32, [&](CDC* pDC) { view()->OnDraw(pDC); }), 1);
}

}  // namespace
