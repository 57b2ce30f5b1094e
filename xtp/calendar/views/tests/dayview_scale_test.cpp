/*
 * Checks how the day view turns times into rows, dates and scale positions, mostly through its
 * public setters and getters and without mouse input. The scale's interval, minimum and maximum
 * decide the cell length, the number of rows and the date to which an early hour belongs. The
 * fixture hands out the calendar, its day view and its options, with a clock that stands on 18
 * March 2026. Row counts and scale rectangles are read after an explicit AdjustLayout, because
 * they come from the layout.
 */
#include <gtest/gtest.h>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

constexpr double kSecond = 1.0 / 86400.0;

// Stands in for the system's time zone query, so the results do not depend on the machine. Bias is
// what is added to local time to get UTC, in minutes, so UTC+1 is -60.
DWORD WINAPI UtcPlusOne(LPTIME_ZONE_INFORMATION p) {
  *p = TIME_ZONE_INFORMATION{};
  p->Bias = -60;
  return TIME_ZONE_ID_UNKNOWN;
}

class DayViewScale : public ::testing::Test {
 protected:
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarDayView* view() { return c().GetDayView(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CalendarFixture f{CSize(600, 400)};
};

TEST_F(DayViewScale, TheIntervalIsWholeMinutesAndAnnouncedOnce) {
  // The whole list of codes is compared below, so a repeated notice or a changed order fails as
  // well as a missing one.
  ConnectionRecorder log(c().GetConnection(), {XTP_NC_CALENDAROPTIONSWASCHANGED, 10639});
  view()->SetScaleInterval(COleDateTimeSpan(20 * kSecond));
  EXPECT_EQ(options()->nDayView_ScaleInterval, 30) << "less than a minute does nothing";
  view()->SetScaleInterval(COleDateTimeSpan(0, 0, 30, 0));
  EXPECT_TRUE(log.Codes().empty()) << "the same interval";

  view()->SetScaleInterval(COleDateTimeSpan(0, 0, 15, 0));
  EXPECT_EQ(options()->nDayView_ScaleInterval, 15);
  EXPECT_EQ(log.Codes(), (std::vector<DWORD>{10640, 10639}));
  log.Clear();
  // 29.99 minutes and a quarter second round up before the cut.
  view()->SetScaleInterval(COleDateTimeSpan(29.99 / 1440.0 + 0.25 * kSecond));
  EXPECT_EQ(options()->nDayView_ScaleInterval, 30);
  EXPECT_EQ(log.Codes(), (std::vector<DWORD>{10640, 10639}));
  EXPECT_DOUBLE_EQ(view()->GetScaleInterval().GetTotalMinutes(), 30.0);
  EXPECT_DOUBLE_EQ(view()->GetCellDuration().GetTotalMinutes(), 30.0);
}

TEST_F(DayViewScale, TheMaximumRunsPastMidnightOnlyFromTheNextDay) {
  struct Case {
    double dArgument, dStored;
  } cases[] = {{1.5, 1.5}, {2.25, 0.25}, {1.0, 0.0}, {0.75, 0.75}};
  for (const Case& k : cases) {
    view()->SetScaleMaxTime(COleDateTime(k.dArgument));
    EXPECT_NEAR(view()->GetScaleMaxTime().m_dt, k.dStored, 1e-9) << k.dArgument;
  }
  COleDateTime dtInvalid;
  dtInvalid.SetStatus(COleDateTime::invalid);
  view()->SetScaleMaxTime(dtInvalid);
  EXPECT_NEAR(view()->GetScaleMaxTime().m_dt, 0.75, 1e-9) << "ignored";
  view()->SetScaleMinTime(COleDateTime(2026, 3, 5, 7, 0, 0));
  EXPECT_NEAR(view()->GetScaleMinTime().m_dt, 7.0 / 24.0, 1e-9) << "the time of day only";
}

TEST_F(DayViewScale, AScalePastMidnightGivesTheEarlyHoursToTheDayBefore) {
  view()->SetScaleMinTime(COleDateTime(7.0 / 24.0));
  view()->SetScaleMaxTime(COleDateTime(1.0 + 2.0 / 24.0));
  // 01:30 lies before the scale's start at 07:00, so it belongs to 4 March and counts as 25:30
  // there. 07:00 itself already opens its own day.
  const COleDateTime dt(2026, 3, 5, 1, 30, 0);
  EXPECT_EQ(view()->GetViewDate(dt), COleDateTime(2026, 3, 4, 0, 0, 0));
  EXPECT_NEAR(view()->GetViewTimeOfDay(dt).m_dt, 1.0 + 1.5 / 24.0, 1e-9);
  EXPECT_EQ(view()->GetViewDate(COleDateTime(2026, 3, 5, 7, 0, 0)), COleDateTime(2026, 3, 5, 0, 0, 0));

  // Rows count on past 24:00: 07:00 to 02:00 holds 38 half hours.
  CClientDC dc(&c());
  // 07:00 to 26:00 is 19 hours, or 38 rows. 01:30 is 18.5 hours after the start, which makes it
  // row 37, the last one counting from 0.
  view()->AdjustLayout(&dc, CRect(0, 0, 600, 400));
  EXPECT_EQ(view()->GetTotalRowCount(), 38);
  EXPECT_EQ(view()->GetRowOfTime(dt), 37);

  // With no matching day, the view day of "now" between midnight and 07:00
  // is yesterday.
  view()->ClearDays();
  // 06:00 is past the scale's end at 02:00 but before its start, so the hours in that gap count to
  // the day before as well.
  f.m_clock.m_clock.m_now = COleDateTime(2026, 3, 18, 6, 0, 0);
  EXPECT_EQ(view()->GetViewDayDate(0), COleDateTime(2026, 3, 17, 0, 0, 0));
}

TEST_F(DayViewScale, AnEndOnARowBoundaryFallsInTheRowAbove) {
  const COleDateTime dt(2026, 3, 18, 10, 0, 0);
  // 10:00 is the boundary between rows 19 and 20. Taken as a begin it opens row 20; taken as an
  // end it closes row 19, so an event ending at 10:00 does not reach into the next cell. 10:29:59
  // is inside row 20 either way.
  EXPECT_EQ(view()->GetRowOfTime(dt, FALSE), 20);
  EXPECT_EQ(view()->GetRowOfTime(dt, TRUE), 19);
  EXPECT_EQ(view()->GetRowOfTime(dt + COleDateTimeSpan(0, 0, 29, 59), TRUE), 20);
  EXPECT_EQ(view()->GetCellTime(21), COleDateTime(10.5 / 24.0));
}

TEST_F(DayViewScale, DaysAreFoundByDateAndShiftedByOneToFourteen) {
  const COleDateTime dtMonday(2026, 3, 16, 0, 0, 0);
  view()->ShowDays(dtMonday, dtMonday + COleDateTimeSpan(2.0));
  // Tuesday 23:59:59.7 rounds to Wednesday 00:00, which is index 2 of the days from Monday to
  // Wednesday.
  EXPECT_EQ(view()->FindDayByDate(dtMonday + COleDateTimeSpan(1, 23, 59, 59) +
                                  COleDateTimeSpan(0.7 * kSecond)),
            view()->GetViewDay(2))
      << "rounded to the half second";
  EXPECT_EQ(view()->FindDayByDate(dtMonday + COleDateTimeSpan(3.0)), nullptr);

  ConnectionRecorder log(c().GetConnection(), {XTP_NC_CALENDARVIEWWASCHANGED});
  struct Case {
    int nCount;
    BOOL bBackward;
    COleDateTime dtFirst;
  } cases[] = {
      {0, FALSE, dtMonday + COleDateTimeSpan(1.0)},
      {20, FALSE, dtMonday + COleDateTimeSpan(15.0)},
      {20, TRUE, dtMonday + COleDateTimeSpan(1.0)},
      {1, TRUE, dtMonday},
  };
  for (const Case& k : cases) {
    view()->ScrollDays(k.nCount, k.bBackward);
    EXPECT_EQ(view()->GetViewDayCount(), 3);
    EXPECT_EQ(view()->GetViewDayDate(0), k.dtFirst) << k.nCount << " " << k.bBackward;
    EXPECT_EQ(view()->GetViewDayDate(2), k.dtFirst + COleDateTimeSpan(2.0));
    EXPECT_EQ(view()->GetViewDay(1)->GetViewGroupsCount(), 1) << "populated";
  }
  // One notice for each scroll; the recorder was attached after ShowDays.
  EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), 4);
}

TEST_F(DayViewScale, ScalesLabelsAndTheSecondZone) {
  // Indexes 0 and 1 both give the main scale, and an index above 2 falls back to the second one.
  EXPECT_EQ(view()->GetTimeScale(0), view()->GetTimeScale(1));
  EXPECT_NE(view()->GetTimeScale(2), view()->GetTimeScale(1));
  EXPECT_EQ(view()->GetTimeScale(7), view()->GetTimeScale(2));
  EXPECT_TRUE(view()->GetTimeScale(1)->IsCurrentTimeScale());
  EXPECT_FALSE(view()->GetTimeScale(2)->IsCurrentTimeScale());

  options()->strDayView_ScaleLabel = L"Here";
  options()->strDayView_Scale2Label = L"There";
  options()->bDayView_Scale2Visible = TRUE;
  // The current zone UTC+1 and the second UTC+2, without daylight time.
  CXTPCalendarDayView::SetTimeZoneReader(UtcPlusOne);
  options()->tziDayView_Scale2TimeZone = TIME_ZONE_INFORMATION{};
  options()->tziDayView_Scale2TimeZone.Bias = -120;
  CClientDC dc(&c());
  // The reader is set for the class, not for one view, so it is put back right after the layout
  // that uses it.
  view()->AdjustLayout(&dc, CRect(0, 0, 600, 400));
  CXTPCalendarDayView::SetTimeZoneReader(nullptr);

  CXTPCalendarDayViewTimeScale* pMain = view()->GetTimeScale(1);
  CXTPCalendarDayViewTimeScale* pSecond = view()->GetTimeScale(2);
  // The shift is the difference of the two biases in minutes: -60 - (-120) = 60.
  EXPECT_EQ(pSecond->GetTimeshift(), 60);
  EXPECT_EQ(pMain->GetCaption(), L"Here");
  EXPECT_EQ(pSecond->GetCaption(), L"There");
  EXPECT_EQ(pSecond->GetRect().right, pMain->GetRect().left) << "the second scale stands left";
  EXPECT_EQ(view()->GetTimeScaleWidth(), pMain->GetRect().Width() + pSecond->GetRect().Width());
  EXPECT_EQ(pMain->GetLabelsRect().top, view()->GetAllDayEventsRectangle().bottom);
  CRect rcClient;
  c().GetClientRect(&rcClient);
  EXPECT_EQ(view()->GetDaysAreaRect(),
            CRect(view()->GetTimeScaleWidth(), 0, rcClient.right, rcClient.bottom));
}

TEST_F(DayViewScale, TheViewTemplatesValues) {
  // This view is never made active, so the reference from new stays with the test, which gives it
  // up at the end.
  CXTPCalendarDayView* pView = new CXTPCalendarDayView(&c());
  EXPECT_EQ(pView->GetRowHeight(), 18);
  EXPECT_EQ(pView->GetMouseMoveTimerDelay(), 1400);
  EXPECT_EQ(pView->GetLButtonUpTimerDelay(), 400);
  EXPECT_TRUE(pView->IsScrollVEnabled());
  EXPECT_TRUE(pView->IsScrollHEnabled());
  EXPECT_EQ(pView->GetChildHandlersCount(), 1) << "today";
  // No days have been shown yet, so the date comes from the fixture's clock.
  EXPECT_EQ(pView->GetViewDayDate(0), COleDateTime(2026, 3, 18, 0, 0, 0));
  EXPECT_EQ(pView->GetMinColumnWidth(), -1);
  // The default maximum is 23:59:59, one second short of a full day.
  EXPECT_NEAR(pView->GetScaleMaxTime().m_dt, 86399.0 / 86400.0, 1e-9);
  // A null format is stored as an empty string.
  pView->SetDayHeaderFormat(nullptr);
  EXPECT_EQ(pView->GetDayHeaderFormat(), L"");
  pView->InternalRelease();
}

}  // namespace
