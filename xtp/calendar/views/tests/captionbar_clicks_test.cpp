// The caption bar's commands over a real calendar window: the views its
// buttons ask for, the timeline mode they end or enter, and the dates its
// scroll buttons move to.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/tests/CaptionBarTesting.h"

using namespace calendar_testing;

namespace {

// Records the view types the bar asks for.
class SwitchRecordingCalendar : public CountingCalendar {
 public:
  void SwitchActiveView(int eViewType) override {
    m_switches.push_back(eViewType);
    CountingCalendar::SwitchActiveView(eViewType);
  }
  std::vector<int> m_switches;
};

COleDateTime Day(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(nYear, nMonth, nDay, nHour, nMinute, 0);
}

class CaptionBarClicks : public ::testing::Test {
 protected:
  void SetUp() override { c().GetCalendarOptions()->nFirstDayOfTheWeek = 2; }
  SwitchRecordingCalendar& c() { return f.calendar(); }
  CXTPCalendarCaptionBarTheme& t() { return f.theme(); }
  int ActiveType() { return c().GetActiveView() ? c().GetActiveView()->GetViewType() : -1; }
  void Click(CXTPCalendarCaptionBarThemePart* pPart) {
    const CPoint pt = pPart->GetRect().CenterPoint();
    ::SendMessageW(f.bar().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ::SendMessageW(f.bar().GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  }
  COleDateTime SelectionBegin() {
    COleDateTime dt;
    dt.SetStatus(COleDateTime::null);
    c().GetActiveView()->GetSelection(&dt);
    return dt;
  }
  CaptionBarFixtureT<SwitchRecordingCalendar> f;
};

TEST_F(CaptionBarClicks, WeekAsksForTheWorkWeekInMultiColumnModeElseTheFullWeek) {
  struct Case {
    BOOL bMultiColumn;
    int nAsked;
    BOOL bWorkWeek;
  } cases[] = {{FALSE, 4, FALSE}, {TRUE, 1, TRUE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bMultiColumn);
    c().SwitchActiveView(0);
    c().m_bMultiColumnWeek = k.bMultiColumn;
    t().UpdateControlsState();
    c().m_switches.clear();
    Click(t().m_pWeekButton);
    ASSERT_FALSE(c().m_switches.empty());
    EXPECT_EQ(c().m_switches.front(), k.nAsked);
    EXPECT_TRUE(t().m_pWeekButton->IsChecked());
    EXPECT_FALSE(t().m_pDayButton->IsChecked());
    // The week kinds show what the new view reports.
    EXPECT_TRUE(t().m_pWorkWeekButton->IsVisible());
    EXPECT_EQ(t().m_pWorkWeekButton->IsChecked(), k.bWorkWeek);
    EXPECT_EQ(t().m_pFullWeekButton->IsChecked(), !k.bWorkWeek);
  }
}

TEST_F(CaptionBarClicks, AViewButtonEndsTheTimelineMode) {
  struct Case {
    CXTPCalendarCaptionBarThemePart* (*pick)(CXTPCalendarCaptionBarTheme&);
    int nType;
  } cases[] = {
      {[](CXTPCalendarCaptionBarTheme& t) -> CXTPCalendarCaptionBarThemePart* { return t.m_pDayButton; }, 0},
      {[](CXTPCalendarCaptionBarTheme& t) -> CXTPCalendarCaptionBarThemePart* { return t.m_pWeekButton; }, 2},
      {[](CXTPCalendarCaptionBarTheme& t) -> CXTPCalendarCaptionBarThemePart* { return t.m_pMonthButton; }, 3},
      {[](CXTPCalendarCaptionBarTheme& t) -> CXTPCalendarCaptionBarThemePart* { return t.m_pWorkWeekButton; }, 1},
      {[](CXTPCalendarCaptionBarTheme& t) -> CXTPCalendarCaptionBarThemePart* { return t.m_pFullWeekButton; }, 2},
  };
  for (const Case& k : cases) {
    CXTPCalendarCaptionBarThemePart* pPart = k.pick(t());
    SCOPED_TRACE(pPart->GetPartID());
    c().SwitchActiveView(0);
    Click(t().m_pTimeLineButton);
    ASSERT_EQ(ActiveType(), 5);
    ASSERT_TRUE(c().m_bTimelineMode);
    EXPECT_TRUE(t().m_pTimeLineButton->IsChecked());
    // The week kinds are clicked through the theme: the timeline shows none.
    t().OnPartClick(pPart->GetPartID());
    EXPECT_EQ(ActiveType(), k.nType);
    EXPECT_FALSE(c().m_bTimelineMode);
    EXPECT_FALSE(t().m_pTimeLineButton->IsChecked());
  }
}

// On the week scales the timeline shows the week kinds, and a click on one
// leaves the timeline for that kind of week.
TEST_F(CaptionBarClicks, AWeekKindClickedOnTheTimelinesWeekScaleEndsTheTimeline) {
  struct Case {
    int nScale;
    CXTPCalendarCaptionBarThemePart* (*pick)(CXTPCalendarCaptionBarTheme&);
    int nType;
    BOOL bWorkWeek;
  } cases[] = {
      {4, [](CXTPCalendarCaptionBarTheme& t) -> CXTPCalendarCaptionBarThemePart* { return t.m_pWorkWeekButton; }, 1, TRUE},
      {2, [](CXTPCalendarCaptionBarTheme& t) -> CXTPCalendarCaptionBarThemePart* { return t.m_pWorkWeekButton; }, 1, TRUE},
      {4, [](CXTPCalendarCaptionBarTheme& t) -> CXTPCalendarCaptionBarThemePart* { return t.m_pFullWeekButton; }, 2, FALSE},
  };
  for (const Case& k : cases) {
    CXTPCalendarCaptionBarThemePart* pPart = k.pick(t());
    SCOPED_TRACE(testing::Message() << "scale " << k.nScale << ", part " << pPart->GetPartID());
    c().SwitchActiveView(0);
    Click(t().m_pTimeLineButton);
    ASSERT_EQ(ActiveType(), 5);
    static_cast<CXTPCalendarTimeLineView*>(c().GetActiveView())->SetTimeScaleID(k.nScale);
    c().SendNotification(XTP_NC_CALENDARVIEWWASCHANGED, 0, 0);
    ASSERT_TRUE(pPart->IsVisible());
    EXPECT_TRUE(t().m_pWeekButton->IsChecked());
    ASSERT_FALSE(pPart->GetRect().IsRectEmpty());
    c().m_switches.clear();
    Click(pPart);
    // The switch, then the timeline's leaving path switching once more to
    // the type the switch stored (a full week is stored as a week).
    EXPECT_EQ(c().m_switches, std::vector<int>({k.nType == 1 ? 1 : 4, k.nType}));
    EXPECT_EQ(ActiveType(), k.nType);
    EXPECT_FALSE(c().m_bTimelineMode);
    EXPECT_FALSE(t().m_pTimeLineButton->IsChecked());
    EXPECT_EQ(t().m_pWorkWeekButton->IsChecked(), k.bWorkWeek);
    EXPECT_EQ(t().m_pFullWeekButton->IsChecked(), !k.bWorkWeek);
    EXPECT_TRUE(t().m_pWeekButton->IsChecked());
  }
}

TEST_F(CaptionBarClicks, MultiColumnInTheTimelineKeepsTheTimeline) {
  Click(t().m_pTimeLineButton);
  ASSERT_EQ(ActiveType(), 5);
  const BOOL bMultiColumn = c().m_bMultiColumnWeek;
  t().OnPartClick(CBPART_MULTICOLUMN);
  EXPECT_EQ(c().m_bMultiColumnWeek, !bMultiColumn);
  EXPECT_EQ(ActiveType(), 5);
  EXPECT_TRUE(c().m_bTimelineMode);
  EXPECT_TRUE(t().m_pTimeLineButton->IsChecked());
  // The check box again leaves it.
  Click(t().m_pTimeLineButton);
  EXPECT_EQ(ActiveType(), 0);
  EXPECT_FALSE(c().m_bTimelineMode);
}

TEST_F(CaptionBarClicks, TheScrollButtonsMoveTheSelection) {
  // The month view from 31 January: the next month's last day.
  c().SwitchActiveView(3);
  c().GetActiveView()->SetSelection(Day(2026, 1, 31), Day(2026, 1, 31), TRUE, 0);
  c().SwitchActiveView(3);
  Click(t().m_pNextDateButton);
  ASSERT_EQ(ActiveType(), 3);
  EXPECT_EQ(SelectionBegin(), Day(2026, 2, 28));
  CXTPCalendarView* pMonth = c().GetActiveView();
  const int nDays = pMonth->GetViewDayCount();
  ASSERT_GT(nDays, 0);
  EXPECT_LE(pMonth->GetViewDayDate(0), Day(2026, 2, 1));
  EXPECT_GE(pMonth->GetViewDayDate(nDays - 1), Day(2026, 2, 28));
  Click(t().m_pPrevDateButton);
  EXPECT_EQ(SelectionBegin(), Day(2026, 1, 28)) << "the 28th stays the 28th";

  // A three-day day view goes back three days.
  c().SwitchActiveView(0);
  c().GetDayView()->ShowDays(Day(2026, 3, 17), Day(2026, 3, 19));
  c().GetActiveView()->SetSelection(Day(2026, 3, 18, 10), Day(2026, 3, 18, 10, 30), FALSE, 0);
  ASSERT_EQ(c().GetActiveView()->GetViewDayCount(), 3);
  Click(t().m_pPrevDateButton);
  ASSERT_EQ(ActiveType(), 0);
  // The switch to the same view shows the day of the new selection (a
  // day-view switch shows one day).
  EXPECT_EQ(CXTPCalendarUtils::ResetTime(SelectionBegin()), Day(2026, 3, 15));
  EXPECT_EQ(c().GetActiveView()->GetViewDayDate(0), Day(2026, 3, 15));
}

// Scrolling the month view by month: the chosen day stays selected and in
// sight even in a month of six week rows, and that month becomes the one
// painted as the current month.
TEST_F(CaptionBarClicks, TheMonthScrollShowsTheWholeMonthAndMakesItTheActiveOne) {
  c().SwitchActiveView(3);
  c().GetActiveView()->SetSelection(Day(2026, 7, 31), Day(2026, 7, 31), TRUE, 0);
  c().SwitchActiveView(3);
  Click(t().m_pNextDateButton);
  ASSERT_EQ(ActiveType(), 3);
  EXPECT_EQ(SelectionBegin(), Day(2026, 8, 31)) << "1 August 2026 is a Saturday";
  CXTPCalendarMonthView* pMonth = c().GetMonthView();
  EXPECT_EQ(pMonth->GetGrid()->GetWeeksCount(), 6);
  EXPECT_GE(pMonth->GetViewDayDate(pMonth->GetViewDayCount() - 1), Day(2026, 8, 31));
  EXPECT_EQ(pMonth->GetActiveMonthDate(), Day(2026, 8, 31));
  Click(t().m_pPrevDateButton);
  EXPECT_EQ(SelectionBegin(), Day(2026, 7, 31));
  EXPECT_EQ(pMonth->GetActiveMonthDate(), Day(2026, 7, 31));
}

// (The timeline takes the work-week scale as the week scale, so the bar
// never sees a scale without a step of its own.)
TEST_F(CaptionBarClicks, TheTimelineScrollsByItsScale) {
  Click(t().m_pTimeLineButton);
  ASSERT_EQ(ActiveType(), 5);
  auto* pTimeline = static_cast<CXTPCalendarTimeLineView*>(c().GetActiveView());
  struct Step {
    int nScale;
    COleDateTime dtStart;
    BOOL bNext;
    COleDateTime dtAfter;
  } steps[] = {
      {1, Day(2026, 3, 18), TRUE, Day(2026, 3, 19)},  {1, Day(2026, 3, 18), FALSE, Day(2026, 3, 17)},
      {2, Day(2026, 3, 18), TRUE, Day(2026, 3, 25)},  {3, Day(2026, 1, 31), TRUE, Day(2026, 2, 28)},
      {3, Day(2026, 3, 31), FALSE, Day(2026, 2, 28)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "scale " << s.nScale << " next " << s.bNext);
    pTimeline->SetTimeScaleID(s.nScale);
    // Where a plain page scroll from the shifted date leads.
    pTimeline->SetStartViewDate(s.dtAfter);
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(pTimeline->GetScrollBarInfoH(&si));
    const int nPos = s.bNext ? si.nPos + static_cast<int>(si.nPage) : si.nPos - static_cast<int>(si.nPage);
    pTimeline->ScrollH(nPos, nPos);
    const COleDateTime dtPaged = pTimeline->GetStartViewDate();
    EXPECT_NE(dtPaged, s.dtAfter) << "a page moves the start";

    pTimeline->SetStartViewDate(s.dtStart);
    t().OnPartClick(s.bNext ? CBPART_NEXTDATE : CBPART_PREVDATE);
    EXPECT_EQ(c().GetActiveView(), static_cast<CXTPCalendarView*>(pTimeline)) << "no switch";
    EXPECT_EQ(pTimeline->GetStartViewDate(), dtPaged) << "the scale's step, then a page";
  }
}

}  // namespace
