// The classic timeline parts in a real calendar window: the scale strip,
// the boxes in their frames (the selected one in its own colour), the
// rows scrolled up, and the group separators.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

COleDateTime March(int nHour, int nMinute = 0) { return COleDateTime(2026, 3, 18, nHour, nMinute, 0); }

class TimeLineParts : public ::testing::Test {
 protected:
  void SetUp() override {
    c().SetActiveView(view());
    view()->SetTimeScaleID(1);
    view()->SetStartViewDate(March(9));
    m_dc.Attach(m_dib.dc());
  }
  void TearDown() override { m_dc.Detach(); }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarTimeLineView* view() { return c().GetTimeLineView(); }
  void Paint() {
    view()->Populate();
    view()->AdjustLayout(&m_dc, CRect(0, 0, 620, 400), TRUE);
    m_dib.Fill(0xFF090909);
    view()->Draw(&m_dc);
  }
  CXTPCalendarTimeLineViewEvent* Box(int nIndex) { return view()->GetGroup(0)->GetViewEvent(nIndex); }

  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(620, 400)};
  DibTarget m_dib{620, 400};
  CDC m_dc;
};

TEST_F(TimeLineParts, TheStripTheBoxesAndTheSelectedBoxTakeTheViewsColours) {
  CXTPCalendarEventPtr ptrFirst = StoreEvent(c().GetDataProvider(), March(9), March(10), L"first");
  StoreEvent(c().GetDataProvider(), March(11), March(12), L"second");
  Paint();
  const CRect rcScale = view()->GetTimeScale()->GetRect();
  // The strip's fill, its base line, and the tick of 9:00 at x = 0.
  EXPECT_EQ(m_dib.Pixel(300, rcScale.top + 2), view()->GetColor(xtpTLVColorScaleBackground));
  EXPECT_EQ(m_dib.Pixel(300, rcScale.bottom - 1), view()->GetColor(xtpTLVColorScaleLine));
  EXPECT_EQ(m_dib.Pixel(0, rcScale.bottom - 10), view()->GetColor(xtpTLVColorScaleTick));
  // 9:30 is 31 pixels on.
  EXPECT_EQ(m_dib.Pixel(31, rcScale.bottom - 10), view()->GetColor(xtpTLVColorScaleTick));
  // Below the strip the view's background.
  EXPECT_EQ(m_dib.Pixel(610, 390), view()->GetColor(xtpTLVColorBackground));

  const CRect rcFirst = Box(0)->GetDrawnRect();
  const CRect rcSecond = Box(1)->GetDrawnRect();
  ASSERT_FALSE(rcFirst.IsRectEmpty());
  EXPECT_EQ(rcFirst.left, 0);
  EXPECT_EQ(rcSecond.left, 124);  // two hours on
  EXPECT_EQ(m_dib.Pixel(rcSecond.left, rcSecond.CenterPoint().y), view()->GetColor(xtpTLVColorEventFrame));
  EXPECT_EQ(m_dib.Pixel(rcSecond.right - 2, rcSecond.CenterPoint().y),
            view()->GetColor(xtpTLVColorBackground));

  view()->SelectEvent(ptrFirst);
  Paint();
  EXPECT_EQ(m_dib.Pixel(Box(0)->GetDrawnRect().left, Box(0)->GetDrawnRect().CenterPoint().y),
            view()->GetColor(xtpTLVColorSelectedEvent));
  EXPECT_EQ(m_dib.Pixel(Box(1)->GetDrawnRect().left, Box(1)->GetDrawnRect().CenterPoint().y),
            view()->GetColor(xtpTLVColorEventFrame));
}

TEST_F(TimeLineParts, ScrolledRowsMoveUpAndTheSeparatorFollowsTheGroup) {
  for (int i = 0; i < 3; ++i) StoreEvent(c().GetDataProvider(), March(9), March(10), L"row");
  view()->m_bShowGroupSeparators = TRUE;
  Paint();
  CXTPCalendarTimeLineViewGroup* pGroup = view()->GetGroup(0);
  const int nBottom = pGroup->GetRect().bottom;
  EXPECT_EQ(m_dib.Pixel(600, nBottom), view()->GetColor(xtpTLVColorEventFrame));
  EXPECT_EQ(m_dib.Pixel(600, nBottom + 1), view()->GetColor(xtpTLVColorEventFrame));
  EXPECT_EQ(m_dib.Pixel(600, nBottom + 2), view()->GetColor(xtpTLVColorBackground));

  view()->ScrollV(26, 26);
  Paint();
  // Row 0 would start above the group: not drawn, and not hit any more.
  EXPECT_TRUE(Box(0)->GetDrawnRect().IsRectEmpty());
  EXPECT_EQ(Box(1)->GetDrawnRect().top, Box(1)->GetEventRect().top - 26);
  EXPECT_EQ(Box(2)->GetDrawnRect().top, Box(2)->GetEventRect().top - 26);
}

}  // namespace
