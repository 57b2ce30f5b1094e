// An event's time rules and comparisons, and the calendar utilities' time
// helpers they are built on.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <functional>
#include <string>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

// COleDateTime counts in days, so one second is 1/86400, about 0.0000116.
constexpr double kSecond = 1.0 / 86400.0;

COleDateTime At(int nDay, int nHour, int nMinute = 0) {
  return COleDateTime(2024, 6, nDay, nHour, nMinute, 0);
}

// A default COleDateTime is valid and means 30 December 1899, so the status has to be set
// explicitly.
COleDateTime Invalid() {
  COleDateTime dt;
  dt.SetStatus(COleDateTime::invalid);
  return dt;
}

// Holds the provider for the tests of this file that need events. TearDown drops the reference
// held since construction; it runs after the test body has returned, when the body's own event
// pointers are already gone.
class EventTimes : public ::testing::Test {
 protected:
  void SetUp() override { zel::testing::ResetCalendarTempIDs(); }
  void TearDown() override { m_pData->InternalRelease(); }

  // An event from dtStart to dtEnd in a recurrence state.
  CXTPCalendarEventPtr Make(COleDateTime dtStart, COleDateTime dtEnd, int nState = 0,
                            BOOL bAllDay = FALSE) {
    CXTPCalendarEventPtr ptrEvent = m_pData->CreateNewEvent();
    ptrEvent->SetStartTime(dtStart);
    ptrEvent->SetEndTime(dtEnd);
    ptrEvent->SetAllDayEvent(bAllDay);
    // The state comes last. An occurrence (2) ignores its time setters, so setting it earlier
    // would leave the event without the given times, and an exception (3) records the times it has
    // at this moment as the replaced ones. All such events belong to series 7 unless a test
    // changes that.
    if (nState) {
      EXPECT_TRUE(ptrEvent->SetRecurrenceState(nState, 7));
    }
    return ptrEvent;
  }

  CXTPCalendarData* m_pData = new CXTPCalendarData();
};

// One operation on an event that lasts from 9:00 to 10:00 on the 3rd, and the times it must leave
// behind.
struct TimeRuleCase {
  const char* name;
  int nState;
  // Run once on the prepared event; its return value, if any, is not looked at.
  std::function<void(CXTPCalendarEvent*)> op;
  COleDateTime dtStart, dtEnd;  // expected, from 9:00-10:00 on the 3rd
  bool bEndInvalid = false;
};

// Has to stand above kTimeRules, which uses it in its expected values: globals of one source file
// are initialised in the order they are written.
const double kTenOClock = At(3, 10).m_dt;

// A start and end less than half a second apart become equal, the time being set winning. A start
// 0.4 s before 10:00 pulls the end back to itself; at 0.6 s the end stays at 10:00. A start past
// the end, or an end before the start, drags the other along to zero length. An invalid time
// leaves the other alone. A move keeps the length: 23:30 on the 5th plus one hour ends at 0:30 on
// the 6th.
const TimeRuleCase kTimeRules[] = {
    {"StartAfterEndMovesEnd", 0, [](CXTPCalendarEvent* p) { p->SetStartTime(At(3, 11)); },
     At(3, 11), At(3, 11)},
    {"EndBeforeStartMovesStart", 0, [](CXTPCalendarEvent* p) { p->SetEndTime(At(3, 8)); },
     At(3, 8), At(3, 8)},
    {"StartWithinHalfSecondSnapsEnd", 0,
     [](CXTPCalendarEvent* p) { p->SetStartTime(COleDateTime(kTenOClock - 0.4 * kSecond)); },
     COleDateTime(kTenOClock - 0.4 * kSecond), COleDateTime(kTenOClock - 0.4 * kSecond)},
    {"EndWithinHalfSecondSnapsStart", 0,
     [](CXTPCalendarEvent* p) { p->SetEndTime(COleDateTime(At(3, 9).m_dt + 0.4 * kSecond)); },
     COleDateTime(At(3, 9).m_dt + 0.4 * kSecond), COleDateTime(At(3, 9).m_dt + 0.4 * kSecond)},
    {"StartSixTenthsAwayKeepsEnd", 0,
     [](CXTPCalendarEvent* p) { p->SetStartTime(COleDateTime(kTenOClock - 0.6 * kSecond)); },
     COleDateTime(kTenOClock - 0.6 * kSecond), At(3, 10)},
    {"InvalidStartLeavesEnd", 0, [](CXTPCalendarEvent* p) { p->SetStartTime(Invalid()); },
     Invalid(), At(3, 10)},
    {"InvalidEndLeavesStart", 0, [](CXTPCalendarEvent* p) { p->SetEndTime(Invalid()); },
     At(3, 9), Invalid(), true},
    {"DurationKeepingStart", 0,
     [](CXTPCalendarEvent* p) { p->SetDuration(CXTPCalendarUtils::MinutesToSpan(90), TRUE); },
     At(3, 9), At(3, 10, 30)},
    {"DurationKeepingEnd", 0,
     [](CXTPCalendarEvent* p) { p->SetDuration(CXTPCalendarUtils::MinutesToSpan(90), FALSE); },
     At(3, 8, 30), At(3, 10)},
    {"MoveKeepsDuration", 0, [](CXTPCalendarEvent* p) { p->MoveEvent(At(5, 23, 30)); },
     At(5, 23, 30), At(6, 0, 30)},
    {"AllDayFlagLeavesTimes", 0, [](CXTPCalendarEvent* p) { p->SetAllDayEvent(TRUE); }, At(3, 9),
     At(3, 10)},
    // The series owns an occurrence's times.
    {"OccurrenceIgnoresStart", 2, [](CXTPCalendarEvent* p) { p->SetStartTime(At(3, 11)); },
     At(3, 9), At(3, 10)},
    {"OccurrenceIgnoresEnd", 2, [](CXTPCalendarEvent* p) { p->SetEndTime(At(3, 8)); }, At(3, 9),
     At(3, 10)},
    {"OccurrenceIgnoresDuration", 2,
     [](CXTPCalendarEvent* p) { p->SetDuration(CXTPCalendarUtils::MinutesToSpan(5), TRUE); },
     At(3, 9), At(3, 10)},
    {"OccurrenceIgnoresMove", 2, [](CXTPCalendarEvent* p) { p->MoveEvent(At(4, 9)); }, At(3, 9),
     At(3, 10)},
    // An exception is edited like a plain event.
    {"ExceptionTakesStart", 3, [](CXTPCalendarEvent* p) { p->SetStartTime(At(3, 11)); },
     At(3, 11), At(3, 11)},
};

// WithParamInterface adds the parameter to a fixture that has none, so EventTimes can also serve
// the plain TEST_F tests.
class TimeRules : public EventTimes, public ::testing::WithParamInterface<TimeRuleCase> {};

TEST_P(TimeRules, SettersFollowTheRules) {
  const TimeRuleCase& tc = GetParam();
  CXTPCalendarEventPtr ptrEvent = Make(At(3, 9), At(3, 10), tc.nState);
  tc.op(ptrEvent);
  const COleDateTime dtStart = ptrEvent->GetStartTime(), dtEnd = ptrEvent->GetEndTime();
  // The status is compared first and the value just for valid dates, because an invalid date has
  // no meaningful value.
  EXPECT_EQ(dtStart.GetStatus(), tc.dtStart.GetStatus());
  EXPECT_EQ(dtEnd.GetStatus(), tc.dtEnd.GetStatus());
  // Exactly where the rules store a given value; date sums within ulps.
  if (tc.dtStart.GetStatus() == COleDateTime::valid) {
    // 1e-9 days is about 0.09 ms. The 0.4 s offsets in the table are about 4.6e-6 days, so the
    // tolerance cannot hide a missing snap.
    EXPECT_NEAR(dtStart.m_dt, tc.dtStart.m_dt, 1e-9);
  }
  if (tc.dtEnd.GetStatus() == COleDateTime::valid) {
    EXPECT_NEAR(dtEnd.m_dt, tc.dtEnd.m_dt, 1e-9);
  }
  // Where the table expects equal times, the tolerance is not enough: one time must be a copy of
  // the other, not the result of a separate sum.
  if (tc.dtStart == tc.dtEnd) {
    EXPECT_EQ(dtStart.m_dt, dtEnd.m_dt) << "snapped exactly";
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, TimeRules, ::testing::ValuesIn(kTimeRules),
                         [](const ::testing::TestParamInfo<TimeRuleCase>& info) {
                           return std::string(info.param.name);
                         });

struct SpanCase {
  const char* name;
  COleDateTime dtStart, dtEnd;
  BOOL bAllDay;
  // For an all-day event the times of day do not count: 9:00 on the 3rd to 7:00 on the 4th is 1.0,
  // the same as midnight to midnight.
  double dDurationDays;
  // Not simply the duration times 1440. The all-day rows expect 2879, which is 2 * 1440 - 1: both
  // dates in full, up to 23:59 of the second.
  int nMinutes;
  // Calendar days touched. An end at exactly midnight does not touch the new day: 9:00 to 0:00 is
  // 1 day, 9:00 to 0:30 is 2.
  int nPeriodDays;
};

// In the last row the stored values are negative, with the fraction still counting forward from
// midnight: 23:00 on 28 December 1899 is about -2.958 and 1:00 on the 29th about -1.042.
// Subtracting them directly would give 1.917 days instead of two hours.
const SpanCase kSpans[] = {
    {"OneHour", At(3, 9), At(3, 10), FALSE, 1.0 / 24, 60, 1},
    {"AllDayOneDay", At(3, 0), At(4, 0), TRUE, 1.0, 2879, 1},
    {"AllDayTimesIgnored", At(3, 9), At(4, 7), TRUE, 1.0, 2879, 2},
    {"NineToMidnight", At(3, 9), At(4, 0), FALSE, 15.0 / 24, 900, 1},
    {"NineToHalfPastMidnight", At(3, 9), At(4, 0, 30), FALSE, 15.5 / 24, 930, 2},
    {"ElevenPmToOneAm", At(3, 23), At(4, 1), FALSE, 2.0 / 24, 120, 2},
    {"ZeroLength", At(3, 9), At(3, 9), FALSE, 0, 0, 1},
    // Before 1899 the time of day still counts forward.
    {"Before1899", COleDateTime(1899, 12, 28, 23, 0, 0), COleDateTime(1899, 12, 29, 1, 0, 0), FALSE,
     2.0 / 24, 120, 2},
};

class Spans : public EventTimes, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(Spans, DurationMinutesAndPeriodDays) {
  const SpanCase& sc = GetParam();
  CXTPCalendarEventPtr ptrEvent = Make(sc.dtStart, sc.dtEnd, 0, sc.bAllDay);
  EXPECT_NEAR(static_cast<double>(ptrEvent->GetDuration()), sc.dDurationDays, 1e-9);
  EXPECT_EQ(ptrEvent->GetDurationMinutes(), sc.nMinutes);
  EXPECT_EQ(ptrEvent->GetEventPeriodDays(), sc.nPeriodDays);
}

INSTANTIATE_TEST_SUITE_P(Periods, Spans, ::testing::ValuesIn(kSpans),
                         [](const ::testing::TestParamInfo<SpanCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(CalendarTimeHelpers, TotalSecondsRoundAndSaturate) {
  struct Row {
    double dDays;
    int nSeconds;
  };
  // Halves round away from zero, so -1.5 s gives -2. The largest int is 2,147,483,647; 24856 days
  // exceed it and stop at the limit instead of wrapping to a negative number.
  const Row kRows[] = {
      {0, 0},
      {1.0, 86400},
      {0.4 * kSecond, 0},
      {0.6 * kSecond, 1},
      {-0.6 * kSecond, -1},
      {-1.5 * kSecond, -2},
      {24856.0, INT_MAX},   // 2,147,558,400 s
      {-24856.0, INT_MIN},
  };
  for (const Row& r : kRows)
    EXPECT_EQ(CXTPCalendarUtils::GetTotalSeconds(COleDateTimeSpan(r.dDays)), r.nSeconds) << r.dDays;
  // A one-minute span of a date difference carries a few ulps of error.
  EXPECT_EQ(CXTPCalendarUtils::GetTotalSeconds(At(3, 9, 1) - At(3, 9)), 60);
  // The range is about 5.2 billion minutes, more than an int holds, so the result stops at the
  // limit in either direction.
  EXPECT_EQ(CXTPCalendarUtils::GetDurationMinutes(COleDateTime(100, 1, 1, 0, 0, 0),
                                                  COleDateTime(9999, 1, 1, 0, 0, 0), FALSE),
            INT_MAX);
  EXPECT_EQ(CXTPCalendarUtils::GetDurationMinutes(COleDateTime(9999, 1, 1, 0, 0, 0),
                                                  COleDateTime(100, 1, 1, 0, 0, 0), FALSE),
            INT_MIN);
  // An end at midnight belongs to the day before. A period of zero length at midnight is the
  // exception: it stays on its own day, the 3rd, and does not fall back to the 2nd.
  EXPECT_EQ(CXTPCalendarUtils::GetPeriodLastDay(At(3, 9), At(4, 0)), At(3, 0));
  EXPECT_EQ(CXTPCalendarUtils::GetPeriodLastDay(At(3, 0), At(3, 0)), At(3, 0));
  const COleDateTimeSpan spMax = CXTPCalendarUtils::MinutesToSpan(INT_MAX);
  EXPECT_EQ(spMax.GetStatus(), COleDateTimeSpan::valid) << "INT_MAX minutes stay in range";
  // About 1,491,308 days.
  EXPECT_DOUBLE_EQ(static_cast<double>(spMax), INT_MAX / 1440.0);
}

TEST_F(EventTimes, EqualStartEndWithinOneSecond) {
  CXTPCalendarEventPtr ptrA = Make(At(3, 9), At(3, 10));
  struct Row {
    double dStartOffset, dEndOffset;  // seconds
    BOOL bEqual;
  };
  // Offsets of 0.9 s count as equal and 1.5 s as different. No row sits at exactly one second,
  // where rounding in the date sums could tip the result.
  const Row kRows[] = {
      {0, 0, TRUE}, {0.9, 0, TRUE}, {0, -0.9, TRUE}, {1.5, 0, FALSE}, {0, 1.5, FALSE},
  };
  for (const Row& r : kRows) {
    CXTPCalendarEventPtr ptrB = Make(At(3, 9) + COleDateTimeSpan(r.dStartOffset * kSecond),
                                     At(3, 10) + COleDateTimeSpan(r.dEndOffset * kSecond));
    EXPECT_EQ(ptrA->IsEqualStartEnd(ptrB), r.bEqual) << r.dStartOffset << " " << r.dEndOffset;
  }
  COleDateTime dtNull;
  dtNull.SetStatus(COleDateTime::null);
  CXTPCalendarEventPtr ptrNull = Make(At(3, 9), At(3, 10));
  // Set after Make so that just the start is undated; the end stays at 10:00.
  ptrNull->SetStartTime(dtNull);
  EXPECT_FALSE(ptrA->IsEqualStartEnd(ptrNull));
  // An event without a start does not even equal itself, so callers cannot use this comparison to
  // test for the same object.
  EXPECT_FALSE(ptrNull->IsEqualStartEnd(ptrNull));
  EXPECT_FALSE(ptrA->IsEqualStartEnd(nullptr));
}

TEST_F(EventTimes, EqualIDsOfPlainEventsOccurrencesAndExceptions) {
  CXTPCalendarEventPtr ptrPlainA = Make(At(3, 9), At(3, 10));
  CXTPCalendarEventPtr ptrPlainB = Make(At(3, 9), At(3, 10));
  EXPECT_NE(ptrPlainA->GetEventID(), ptrPlainB->GetEventID());
  EXPECT_FALSE(ptrPlainA->IsEqualIDs(ptrPlainB)) << "plain events: by ID";
  // With the same ID the events are equal although one moves to the 9th: for plain events the
  // times play no part.
  ptrPlainB->SetEventID(ptrPlainA->GetEventID());
  ptrPlainB->MoveEvent(At(9, 9));
  EXPECT_TRUE(ptrPlainA->IsEqualIDs(ptrPlainB));

  // Two occurrence objects of one series at one time, different IDs.
  CXTPCalendarEventPtr ptrOccA = Make(At(3, 9), At(3, 10), 2);
  CXTPCalendarEventPtr ptrOccB = Make(At(3, 9), At(3, 10), 2);
  // Occurrences are compared by series and start time. The objects were created separately and
  // have different IDs, which must not matter.
  EXPECT_TRUE(ptrOccA->IsEqualIDs(ptrOccB));
  CXTPCalendarEventPtr ptrOccLater = Make(At(4, 9), At(4, 10), 2);
  EXPECT_FALSE(ptrOccA->IsEqualIDs(ptrOccLater));
  CXTPCalendarEventPtr ptrOtherSeries = Make(At(3, 9), At(3, 10), 2);
  // Make puts each occurrence in series 7. Changing just the series shows that the same time alone
  // is not enough.
  ptrOtherSeries->SetRecurrencePatternID(8);
  EXPECT_FALSE(ptrOccA->IsEqualIDs(ptrOtherSeries));

  // An exception stands for the occurrence it replaced, wherever it moved.
  CXTPCalendarEventPtr ptrException = Make(At(3, 9), At(3, 10), 3);
  // Make recorded 9:00 on the 3rd as the replaced start when it set state 3. These calls move the
  // exception itself, and the comparison must still use the recorded time.
  ptrException->SetStartTime(At(5, 14));
  ptrException->SetEndTime(At(5, 15));
  EXPECT_TRUE(ptrException->IsEqualIDs(ptrOccA));
  // Asked from both sides, because the exception is once the object called and once the argument,
  // and its replaced time has to be used in either place.
  EXPECT_TRUE(ptrOccA->IsEqualIDs(ptrException));
  EXPECT_FALSE(ptrPlainA->IsEqualIDs(ptrOccA));
  EXPECT_FALSE(ptrOccA->IsEqualIDs(nullptr));
}

}  // namespace
