/*
 * Checks the arithmetic behind the timeline's scale strip: how long an interval is, how much time
 * a pixel stands for, where an interval begins and how high the strip is. A scale holds one
 * parameters object, chosen by ID or handed in, and the object does the time calculations. Most
 * tests build both without a calendar, so no window or painter takes part. The last one uses a
 * real calendar window, because only there does a painter part measure the strip.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewTimeScale.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// Dates are counted in days, so this is one second as a fraction of a day. Half of it serves as
// the tolerance when dates are compared.
constexpr double kSecond = 1.0 / 86400.0;

// Parameters of any kind, count and width; counts the objects alive.
class CountedParams : public CXTPCalendarTLV_TimeScaleParams {
 public:
  // pnAlive may be null for tests that only need the arithmetic. Otherwise the counter must
  // outlive the object, since the destructor writes to it.
  CountedParams(CXTPCalendarTimeLineViewTimeScale* pScale, int nKind, int nCount, int nWidth,
                int* pnAlive)
      : CXTPCalendarTLV_TimeScaleParams(pScale, nKind, nCount, nWidth, 1), m_pnAlive(pnAlive) {
    if (m_pnAlive) ++*m_pnAlive;
  }
  ~CountedParams() override {
    if (m_pnAlive) --*m_pnAlive;
  }
  // Having no painter part lets these parameters work without a calendar.
  CXTPCalendarViewPart* GetPart() const override { return nullptr; }
  int* m_pnAlive;
};

TEST(TimeLineScale, EachScaleIDMakesItsParameters) {
  struct Case {
    int nRequest;
    int nScaleID;
    int nKind;
    // Request 4 gives the parameters of ID 2, and numbers outside the known IDs, negative ones
    // included, fall back to ID 1.
    int nWidth;
  } cases[] = {
      {1, 1, xtpDTScale_Min, 31}, {2, 2, xtpDTScale_Day, 86}, {3, 3, xtpDTScale_Day, 30},
      {4, 2, xtpDTScale_Day, 86}, {0, 1, xtpDTScale_Min, 31}, {9, 1, xtpDTScale_Min, 31},
      {-1, 1, xtpDTScale_Min, 31},
  };
  // One scale goes through all the requests, so each one also has to replace the parameters left
  // by the one before.
  CXTPCalendarTimeLineViewTimeScale scale(nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nRequest);
    scale.SetTimeScaleID(k.nRequest);
    CXTPCalendarTLV_TimeScaleParams* p = scale.GetTimeScaleParams();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetScaleID(), k.nScaleID);
    EXPECT_EQ(p->GetScaleInterval().nKind, k.nKind);
    EXPECT_EQ(p->GetScaleIntervalWidth(), k.nWidth);
    EXPECT_EQ(p->GetTimeScale(), &scale);
  }
}

TEST(TimeLineScale, IntervalSpansOfEveryKind) {
  struct Case {
    int nKind;
    int nCount;
    // Months and years count at their longest, 31 and 366 days, so two years are 732. A work week
    // is five days, so two are 10. Kinds that are not known span nothing.
    double dDays;
  } cases[] = {
      {xtpDTScale_Sec, 90, 90 * kSecond},  {xtpDTScale_Min, 30, 30.0 / 1440},
      {xtpDTScale_Hour, 3, 3.0 / 24},      {xtpDTScale_Day, 2, 2.0},
      {xtpDTScale_WorkWeek, 2, 10.0},      {xtpDTScale_Week, 1, 7.0},
      {xtpDTScale_Month, 1, 31.0},         {xtpDTScale_Year, 2, 732.0},
      {3, 5, 0.0},                         {0, 1, 0.0},
  };
  for (const Case& k : cases) {
    CountedParams p(nullptr, k.nKind, k.nCount, 10, nullptr);
    EXPECT_NEAR(static_cast<double>(p.GetScaleIntervalSpan()), k.dDays, 1e-12) << k.nKind;
    // The width is 10 pixels throughout, so a pixel is a tenth of the span.
    EXPECT_NEAR(static_cast<double>(p.GetTimePerPixel()), k.dDays / 10, 1e-12) << k.nKind;
  }
}

TEST(TimeLineScale, DayScaleShowsTenHoursOnSixHundredTwentyPixels) {
  CXTPCalendarTLV_TimeScaleParams_Day day(nullptr);
  const double dPerPixel = static_cast<double>(day.GetTimePerPixel());
  EXPECT_NEAR(dPerPixel, (30.0 / 1440) / 31, 1e-15);
  // 620 pixels hold 20 intervals of 31 pixels, and 20 times 30 minutes are 10 hours.
  EXPECT_NEAR(620 * dPerPixel * 24, 10.0, 1e-9);
  // About 58 seconds a pixel.
  EXPECT_EQ(static_cast<int>(dPerPixel / kSecond), 58);
}

TEST(TimeLineScale, WidthBelowOnePixelCountsAsOne) {
  // The width is a divisor: taken as it is, 0 would divide by zero and -5 would make time run
  // backwards. Counted as one pixel, each gives the whole hour.
  for (int nWidth : {0, -5}) {
    CountedParams p(nullptr, xtpDTScale_Hour, 1, nWidth, nullptr);
    EXPECT_NEAR(static_cast<double>(p.GetTimePerPixel()), 1.0 / 24, 1e-15) << nWidth;
    EXPECT_EQ(p.GetTimePerPixel().GetStatus(), COleDateTimeSpan::valid);
  }
  // Beyond the calendar's range the span is invalid.
  CountedParams huge(nullptr, xtpDTScale_Year, 100000, 1, nullptr);
  // 100000 years of 366 days are 36.6 million days, more than a date span can hold. The status
  // must say so.
  EXPECT_EQ(huge.GetTimePerPixel().GetStatus(), COleDateTimeSpan::invalid);
}

TEST(TimeLineScale, DatesAlignToTheStartOfTheirInterval) {
  const COleDateTime dt(2026, 3, 18, 10, 47, 12);  // a Wednesday
  struct Case {
    const char* name;
    int nKind;
    int nCount;
    // Counts start afresh in the next larger unit: minute 47 in steps of 7 gives 42 within the
    // hour, and day 18 in steps of 5 gives the 16th, counting from the 1st. A count of 0 cannot
    // divide anything and returns the date unchanged.
    COleDateTime dtBegin;
  } cases[] = {
      {"day scale", xtpDTScale_Min, 30, COleDateTime(2026, 3, 18, 10, 30, 0)},
      {"week scale", xtpDTScale_Day, 1, COleDateTime(2026, 3, 18, 0, 0, 0)},
      {"15 seconds", xtpDTScale_Sec, 15, COleDateTime(2026, 3, 18, 10, 47, 0)},
      {"7 minutes", xtpDTScale_Min, 7, COleDateTime(2026, 3, 18, 10, 42, 0)},
      {"4 hours", xtpDTScale_Hour, 4, COleDateTime(2026, 3, 18, 8, 0, 0)},
      {"5 days", xtpDTScale_Day, 5, COleDateTime(2026, 3, 16, 0, 0, 0)},
      {"week from Sunday", xtpDTScale_Week, 1, COleDateTime(2026, 3, 15, 0, 0, 0)},
      {"quarter", xtpDTScale_Month, 3, COleDateTime(2026, 1, 1, 0, 0, 0)},
      {"year", xtpDTScale_Year, 1, COleDateTime(2026, 1, 1, 0, 0, 0)},
      {"no count", xtpDTScale_Min, 0, dt},
  };
  for (const Case& k : cases) {
    CountedParams p(nullptr, k.nKind, k.nCount, 10, nullptr);
    const COleDateTime dtBegin = p.CalcScaleIntervalBegin(dt);
    // Dates are doubles and the arithmetic may leave a tiny remainder, so they are compared to
    // half a second.
    EXPECT_NEAR(dtBegin.m_dt, k.dtBegin.m_dt, kSecond / 2) << k.name;
    // The interval that begins there holds the date.
    EXPECT_LE(dtBegin.m_dt, dt.m_dt) << k.name;
  }
  // Any time of a day on the week and month scales gives the day at 0:00.
  CXTPCalendarTLV_TimeScaleParams_Week week(nullptr);
  CXTPCalendarTLV_TimeScaleParams_Month month(nullptr);
  // One second before midnight is the critical value: rounding it would give the next day.
  for (const COleDateTime& t : {COleDateTime(2026, 3, 18, 0, 0, 0), COleDateTime(2026, 3, 18, 23, 59, 59),
                                COleDateTime(2026, 2, 28, 12, 0, 1)}) {
    const COleDateTime dtDay(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0);
    EXPECT_NEAR(week.CalcScaleIntervalBegin(t).m_dt, dtDay.m_dt, kSecond / 2);
    EXPECT_NEAR(month.CalcScaleIntervalBegin(t).m_dt, dtDay.m_dt, kSecond / 2);
  }
}

TEST(TimeLineScale, ReplacedParametersAreReleasedAndTheScaleHoldsOne) {
  int nAlive = 0;
  {
    CXTPCalendarTimeLineViewTimeScale scale(nullptr);
    auto* pFirst = new CountedParams(&scale, xtpDTScale_Min, 30, 31, &nAlive);
    // The scale takes over the reference. The test releases none of the objects it hands in.
    scale.SetTimeScaleParams(pFirst);
    EXPECT_EQ(scale.GetTimeScaleParams(), pFirst);
    auto* pSecond = new CountedParams(&scale, xtpDTScale_Min, 15, 31, &nAlive);
    scale.SetTimeScaleParams(pSecond);
    EXPECT_EQ(nAlive, 1);
    EXPECT_EQ(scale.GetTimeScaleParams(), pSecond);
    scale.SetTimeScaleParams(nullptr);  // ignored
    EXPECT_EQ(scale.GetTimeScaleParams(), pSecond);
    // Releasing the old object before noticing that the new one is the same would destroy the one
    // in use.
    scale.SetTimeScaleParams(pSecond);  // the same object stays
    EXPECT_EQ(nAlive, 1);
    scale.SetTimeScaleID(3);
    // The ID brings in parameters of the scale's own making, which are not counted, so zero shows
    // that pSecond was released.
    EXPECT_EQ(nAlive, 0);
    EXPECT_EQ(scale.GetTimeScaleParams()->GetScaleID(), 3);
    scale.SetTimeScaleParams(new CountedParams(&scale, xtpDTScale_Min, 5, 31, &nAlive));
  }
  EXPECT_EQ(nAlive, 0);  // the destructor releases the last one
}

TEST(TimeLineScale, StripIsSixtyEightPixelsWithoutAPainterPart) {
  CXTPCalendarTimeLineViewTimeScale scale(nullptr);
  scale.AdjustLayout(CRect(10, 20, 400, 300));
  EXPECT_EQ(scale.GetRect(), CRect(10, 20, 400, 88));
  // The argument moves the strip down and keeps its height: 25 to 93 is still 68 pixels.
  EXPECT_EQ(scale.GetScaleRect(5), CRect(10, 25, 400, 93));
  EXPECT_TRUE(scale.HitTest(CPoint(10, 20)));
  EXPECT_TRUE(scale.HitTest(CPoint(399, 87)));
  // The bottom edge is exclusive: 87 is the last row of the strip and 88 is already outside.
  EXPECT_FALSE(scale.HitTest(CPoint(200, 88)));
  EXPECT_FALSE(scale.HitTest(CPoint(9, 50)));
}

// The window's classic painter measures its strip: room for the start day
// above the band that opens no picker.
TEST(TimeLineScale, ThePainterPartGivesTheStripItsHeight) {
  CalendarFixture f;
  CXTPCalendarTimeLineView* pView = f.calendar().GetTimeLineView();
  CXTPCalendarTimeLineViewTimeScale* pScale = pView->GetTimeScale();
  for (int nID : {1, 2, 3}) {
    pScale->SetTimeScaleID(nID);
    ASSERT_NE(pScale->GetTimeScaleParams()->GetPart(), nullptr) << nID;
    pScale->AdjustLayout(CRect(0, 0, 400, 300));
    EXPECT_GT(pScale->GetRect().Height(), CXTPCalendarTimeLineView::kPickerBand) << nID;
    // A height other than the default proves that the part's measure was used and not the
    // fallback.
    EXPECT_NE(pScale->GetRect().Height(), CXTPCalendarTimeLineViewTimeScale::kDefaultHeight) << nID;
  }
}

}  // namespace
