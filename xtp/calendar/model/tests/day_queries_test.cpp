// The events of a day and of a range of days from the memory store's day
// index: midnight ends, long events, open-ended series, dates before the
// calendar's zero day, and a brute-force check over random events.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CalendarTestStore.h"
#include "ProviderTestSupport.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"

namespace {

using zel::testing::Day;
using zel::testing::MakeDailyMaster;
using zel::testing::MakeEvent;

// The set alone would hide an event listed twice, so the result of each insert is checked: a
// second insert of the same ID returns false there and fails the test.
std::set<DWORD> IDs(CXTPCalendarEvents* pEvents) {
  std::set<DWORD> ids;
  for (int i = 0; i < pEvents->GetCount(); ++i) {
    EXPECT_TRUE(ids.insert(pEvents->GetAt(i)->GetEventID()).second) << "listed twice";
  }
  return ids;
}

class DayQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter for temporary IDs is static and shared by every provider in the process, so it
    // is put back here to keep one test from shifting the IDs of the next.
    zel::testing::ResetCalendarTempIDs();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a store that did
    // not open.
    ASSERT_TRUE(m_dp.Open());
  }
  // As a member it outlives the test body, so the event pointers local to a test are released
  // before the store is destroyed.
  CXTPCalendarMemoryDataProvider m_dp;
};

// Each row becomes one event, and each day from the 9th to the 13th is then asked for the exact
// set of IDs. An event missing from a day and one listed a day too long both fail.
TEST_F(DayQueries, EventsAreListedOnTheDaysTheyTouch) {
  struct Row {
    const char* pcszName;
    COleDateTime dtStart, dtEnd;
    std::vector<int> days;  // days of June 2024 listing the event, of the 9th to the 13th
  };
  // The ends at midnight are the delicate ones: 22:00 to midnight belongs to the 10th alone, while
  // a zero-length event at midnight of the 10th still belongs to the 10th, the day it starts on.
  const Row rows[] = {
      {"22:00 to midnight", Day(2024, 6, 10, 22), Day(2024, 6, 11), {10}},
      {"midnight to midnight", Day(2024, 6, 10), Day(2024, 6, 11), {10}},
      {"zero length at midnight", Day(2024, 6, 10), Day(2024, 6, 10), {10}},
      {"10:00 to 2:00", Day(2024, 6, 10, 10), Day(2024, 6, 11, 2), {10, 11}},
      {"three days to midnight", Day(2024, 6, 9, 12), Day(2024, 6, 12), {9, 10, 11}},
      {"before", Day(2024, 6, 1, 9), Day(2024, 6, 1, 10), {}},
  };
  // IDs are given in row order from 1, so the row at index i has ID i + 1; the expected set below
  // relies on this.
  DWORD dwID = 1;
  for (const Row& row : rows)
    ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, dwID++, row.dtStart, row.dtEnd)));
  for (int nDay = 9; nDay <= 13; ++nDay) {
    std::set<DWORD> expected;
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
      for (int d : rows[i].days)
        if (d == nDay) expected.insert(i + 1);
    // The day is asked for at 13:00 to show that the time of day does not matter. The 10:00 to
    // 2:00 event must be listed on the 11th although it ended eleven hours before the time passed
    // in.
    CXTPCalendarEventsPtr ptrDay = m_dp.GetDayEvents(Day(2024, 6, nDay, 13));
    ASSERT_TRUE(ptrDay);
    EXPECT_EQ(IDs(ptrDay), expected) << "June " << nDay;
  }
}

// The event covers 93 days, from March 5 to June 5. Asking for every day from March 1 to June 9
// shows gaps in the middle, such as at a month's end, as well as errors at the two ends.
TEST_F(DayQueries, AThreeMonthEventIsListedOncePerDay) {
  ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, 1, Day(2024, 3, 5, 8), Day(2024, 6, 5, 8))));
  for (COleDateTime dt = Day(2024, 3, 1); dt < Day(2024, 6, 10);
       dt += COleDateTimeSpan(1, 0, 0, 0)) {
    // June 5 counts as inside because the event ends at 8:00 that day and not at its midnight.
    const bool bInside = dt >= Day(2024, 3, 5) && dt <= Day(2024, 6, 5);
    EXPECT_EQ(m_dp.GetDayEvents(dt)->GetCount(), bInside ? 1 : 0) << zel::testing::TimeText(dt);
  }
}

TEST_F(DayQueries, ASeriesWithoutEndGivesTheOccurrencesOfALaterDay) {
  ASSERT_TRUE(m_dp.AddEvent(MakeDailyMaster(m_dp, 1, 10, Day(2024, 1, 1), 9, 30)));
  // The first day, one six years on and one 175 years on: the series has no end, so a far day must
  // give its single occurrence just as the first day does.
  for (const COleDateTime& dt : {Day(2024, 1, 1), Day(2030, 7, 14), Day(2199, 2, 28)}) {
    CXTPCalendarEventsPtr ptrDay = m_dp.GetDayEvents(dt);
    ASSERT_EQ(ptrDay->GetCount(), 1);
    // What the day lists is an occurrence with its own start time, not the master event that was
    // stored.
    EXPECT_EQ(ptrDay->GetAt(0)->GetRecurrenceState(), xtpCalendarRecurrenceOccurrence);
    EXPECT_EQ(ptrDay->GetAt(0)->GetStartTime(), COleDateTime(dt + COleDateTimeSpan(0, 9, 0, 0)));
  }
  EXPECT_EQ(m_dp.GetDayEvents(Day(2023, 12, 31))->GetCount(), 0);
}

// Day zero of the DATE type is 30 December 1899, so a date in 1850 is a negative number. The day
// lookup starts at day zero, while the queries that do not go by day still see the earlier event.
TEST_F(DayQueries, EventsBeforeTheZeroDayAreStoredButNotFoundByDay) {
  ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, 1, Day(1850, 3, 1, 9), Day(1850, 3, 1, 10))));
  ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, 2, Day(1899, 12, 30), Day(1899, 12, 30, 1))));
  EXPECT_EQ(m_dp.QueryAllEvents()->GetCount(), 2);
  EXPECT_EQ(m_dp.GetDayEvents(Day(1850, 3, 1))->GetCount(), 0);
  EXPECT_EQ(IDs(m_dp.GetDayEvents(Day(1899, 12, 30))), std::set<DWORD>{2});
  // Both events ended more than a century before the date asked for and are still returned, so a
  // caller cannot take this result as a list limited to the period.
  EXPECT_EQ(m_dp.QueryUpcomingEvents(Day(2024, 1, 1), COleDateTimeSpan(1, 0, 0, 0))->GetCount(), 2);
}

TEST_F(DayQueries, AnEmptyStoreGivesAnEmptyCollection) {
  CXTPCalendarEventsPtr ptrDay = m_dp.GetDayEvents(Day(2024, 6, 1));
  // A day without events gives a collection with no entries and not a null pointer, so callers can
  // read the count directly.
  ASSERT_TRUE(ptrDay);
  EXPECT_EQ(ptrDay->GetCount(), 0);
  ASSERT_TRUE(m_dp.QueryDayEvents(Day(2024, 6, 1)));
}

TEST_F(DayQueries, ReadCopiesDoNotChangeTheStore) {
  ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, 1, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10), L"kept")));
  CXTPCalendarEventPtr ptrCopy = m_dp.GetEvent(1);
  ptrCopy->SetSubject(L"edited");
  // The copy now starts on June 2, but the store and its day lookup must keep June 1 until
  // ChangeEvent is called with the copy.
  ptrCopy->MoveEvent(Day(2024, 6, 2, 9));
  EXPECT_EQ(m_dp.GetEvent(1)->GetSubject(), L"kept");
  EXPECT_EQ(m_dp.GetDayEvents(Day(2024, 6, 2))->GetCount(), 0);
  ASSERT_TRUE(m_dp.ChangeEvent(ptrCopy));
  // Storing the change has to take the event off its old day as well as put it on the new one;
  // otherwise it would be listed on both.
  EXPECT_EQ(m_dp.GetDayEvents(Day(2024, 6, 1))->GetCount(), 0);
  EXPECT_EQ(m_dp.GetDayEvents(Day(2024, 6, 2))->GetAt(0)->GetSubject(), L"edited");
}

// The lists of an event as one text.
std::string Lists(CXTPCalendarEvent* p) {
  CString str = p->GetCategories()->SaveToString() + L";" + p->GetCustomIcons()->SaveToString();
  COleVariant var;
  str += L";";
  // The property is stored as "Owner" and looked up as "owner", so this also needs names to match
  // without regard to case. A dash marks a missing property, and a full event reads "2,5;7;Ann;1".
  str += p->GetCustomProperties()->GetProperty(L"owner", var) ? CString(V_BSTR(&var)) : L"-";
  str.AppendFormat(L";%d", p->GetCustomProperties()->GetCount());
  return zel::testing::Narrow(str);
}

TEST_F(DayQueries, ReadCopiesCarryTheListsAndOwnThem) {
  CXTPCalendarEventPtr ptrFull =
      MakeEvent(m_dp, 1, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10), L"full");
  ptrFull->GetCategories()->LoadFromString(L"2,5");
  ptrFull->GetCustomIcons()->LoadFromString(L"7");
  ptrFull->GetCustomProperties()->SetProperty(L"Owner", COleVariant(L"Ann"));
  ptrFull->SetCreationTime(Day(2024, 5, 1, 8));
  ASSERT_TRUE(m_dp.AddEvent(ptrFull));
  ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, 2, Day(2024, 6, 1, 11), Day(2024, 6, 1, 12), L"bare")));
  // The series starts on May 30, so June 1 shows one of its occurrences, which must carry the
  // category set on the master.
  CXTPCalendarEventPtr ptrMaster = MakeDailyMaster(m_dp, 3, 30, Day(2024, 5, 30), 14, 30, 5);
  ptrMaster->GetCategories()->LoadFromString(L"4");
  ASSERT_TRUE(m_dp.AddEvent(ptrMaster));

  // Reads the day afresh on each call and keys the texts by subject, so the three events need
  // different subjects. The collection is returned too, which keeps the copies alive for the edits
  // below.
  auto read = [&] {
    std::map<std::string, std::string> lists;
    CXTPCalendarEventsPtr ptrDay = m_dp.GetDayEvents(Day(2024, 6, 1));
    for (int i = 0; i < ptrDay->GetCount(); ++i)
      lists[zel::testing::Narrow(ptrDay->GetAt(i)->GetSubject())] = Lists(ptrDay->GetAt(i));
    return std::make_pair(lists, ptrDay);
  };
  const std::map<std::string, std::string> expected = {
      {"full", "2,5;7;Ann;1"}, {"bare", ";;-;0"}, {"series", "4;;-;0"}};
  auto [lists, ptrDay] = read();
  EXPECT_EQ(lists, expected);
  for (int i = 0; i < ptrDay->GetCount(); ++i) {
    CXTPCalendarEvent* pCopy = ptrDay->GetAt(i);
    if (pCopy->GetEventID() == 1) {
      EXPECT_EQ(pCopy->GetCreationTime(), Day(2024, 5, 1, 8));
    }
    // Adding, clearing and overwriting are each tried on one kind of list, for the stored events
    // and for the occurrence alike.
    pCopy->GetCategories()->Add(9);
    pCopy->GetCustomIcons()->RemoveAll();
    pCopy->GetCustomProperties()->SetProperty(L"Owner", COleVariant(L"Bob"));
  }
  // The edited copies are still held while the day is read again, so a list shared between a copy
  // and the store would show its edits here.
  EXPECT_EQ(read().first, expected) << "the stored events are untouched";
}

// A day of a series hands out its occurrences and its exceptions; the
// exceptions the pattern keeps are copied like every stored event.
TEST_F(DayQueries, ReadExceptionsAndOccurrencesAreCopies) {
  ASSERT_TRUE(m_dp.AddEvent(MakeDailyMaster(m_dp, 2, 20, Day(2024, 6, 3), 9, 30, 5)));
  // June 4 is the second day of the series. The occurrence is cloned, turned into an exception and
  // moved to 15:00, and ChangeEvent then stores it with the pattern.
  CXTPCalendarEventPtr ptrMoved = m_dp.GetDayEvents(Day(2024, 6, 4))->GetAt(0)->CloneEvent();
  ASSERT_TRUE(ptrMoved->MakeAsRException());
  ptrMoved->MoveEvent(Day(2024, 6, 4, 15));
  ptrMoved->SetSubject(L"moved");
  ASSERT_TRUE(m_dp.ChangeEvent(ptrMoved));

  // The second round repeats the reads after the first has edited what it was given, so an edit
  // that reached the store would change the subjects found.
  for (int nRound = 0; nRound < 2; ++nRound) {
    SCOPED_TRACE(nRound);
    CXTPCalendarEventsPtr ptrDay = m_dp.GetDayEvents(Day(2024, 6, 4));
    ASSERT_EQ(ptrDay->GetCount(), 1);
    CXTPCalendarEvent* pException = ptrDay->GetAt(0);
    EXPECT_EQ(pException->GetRecurrenceState(), xtpCalendarRecurrenceException);
    EXPECT_STREQ(pException->GetSubject(), L"moved");
    pException->SetSubject(L"edited in the copy");
    pException->GetCategories()->Add(3);

    CXTPCalendarEventsPtr ptrNext = m_dp.GetDayEvents(Day(2024, 6, 5));
    ASSERT_EQ(ptrNext->GetCount(), 1);
    EXPECT_EQ(ptrNext->GetAt(0)->GetRecurrenceState(), xtpCalendarRecurrenceOccurrence);
    EXPECT_STREQ(ptrNext->GetAt(0)->GetSubject(), L"series");
    ptrNext->GetAt(0)->SetSubject(L"edited occurrence");
  }
  // The pattern's own list must still hold one exception with its stored subject and no category,
  // although both rounds edited the copies handed out.
  CXTPCalendarEventsPtr ptrExceptions = m_dp.GetRecurrencePattern(20)->GetExceptions();
  ASSERT_EQ(ptrExceptions->GetCount(), 1);
  EXPECT_STREQ(ptrExceptions->GetAt(0)->GetSubject(), L"moved");
  EXPECT_EQ(ptrExceptions->GetAt(0)->GetCategories()->GetSize(), 0);
}

// Against a filter of every stored event: listed for the days from its
// start day to its end day, except the end day when it ends at that day's
// midnight and began before it.
bool Touches(CXTPCalendarEvent* pEvent, double dFirst, double dLast) {
  // The whole part of a DATE is its day number, so rounding down turns both ends into days that
  // can be compared with the query's.
  const double dStart = std::floor(static_cast<DATE>(pEvent->GetStartTime()));
  const double dEnd = std::floor(static_cast<DATE>(pEvent->GetEndTime()));
  if (dStart > dLast || dEnd < dFirst) return false;
  // The tolerance is half a second (a day has 172800 half seconds), since an end computed as a sum
  // of fractions may miss midnight by a rounding error. Only the first day needs the check: an
  // event ending at a later midnight in the range also touches the day before it.
  const bool bEndsAtFirstMidnight =
      std::fabs(static_cast<DATE>(pEvent->GetEndTime()) - dFirst) <= 1.0 / 172800.0;
  // The start must lie before the first day, so a zero-length event at that midnight stays listed.
  // From the 10th 22:00 to the 11th 0:00, a query for the 11th gives false and one for the 10th
  // true.
  return !(dStart < dFirst && bEndsAtFirstMidnight);
}

TEST_F(DayQueries, MatchABruteForceFilterOverRandomEvents) {
  // The seed is fixed so that a failure comes back on the next run.
  std::mt19937 random(135);
  const double dBase = Day(2024, 1, 1);
  // Both bounds are included: 60 start days, 96 quarter hours to a day, and ten kinds of length,
  // of which three get special treatment below.
  std::uniform_int_distribution<int> dayOf(0, 59), quarterOf(0, 95), lengthKind(0, 9);
  for (DWORD dwID = 1; dwID <= 400; ++dwID) {
    const double dStart = dBase + dayOf(random) + quarterOf(random) / 96.0;
    double dLength = quarterOf(random) / 96.0;
    const int nKind = lengthKind(random);
    if (nKind == 0) dLength = 0;
    // The first part reaches the next midnight and the rest adds 0 to 4 whole days. From a start
    // of 18:00 that is 0.25 plus, say, 2 days. A start already at midnight adds nothing, so the
    // length can be zero.
    if (nKind == 1) dLength = std::ceil(dStart) - dStart + dayOf(random) % 5;  // to a midnight
    // Thirds of a day have no exact binary form, and lengths of up to 19 days and 16 hours span
    // many days.
    if (nKind == 2) dLength = dayOf(random) / 3.0;
    ASSERT_TRUE(
        m_dp.AddEvent(MakeEvent(m_dp, dwID, COleDateTime(dStart), COleDateTime(dStart + dLength))));
  }
  CXTPCalendarEventsPtr ptrAll = m_dp.QueryAllEvents();
  ASSERT_EQ(ptrAll->GetCount(), 400);
  // The queries begin up to three days before the first possible start, so some find nothing. A
  // span of 0 makes the range a single day, which must agree with the day query.
  std::uniform_int_distribution<int> queryDay(-3, 70), span(0, 6);
  for (int nQuery = 0; nQuery < 60; ++nQuery) {
    const double dFirst = dBase + queryDay(random);
    const double dLast = dFirst + span(random);
    std::set<DWORD> expectedDay, expectedRange;
    for (int i = 0; i < ptrAll->GetCount(); ++i) {
      if (Touches(ptrAll->GetAt(i), dFirst, dFirst))
        expectedDay.insert(ptrAll->GetAt(i)->GetEventID());
      if (Touches(ptrAll->GetAt(i), dFirst, dLast))
        expectedRange.insert(ptrAll->GetAt(i)->GetEventID());
    }
    EXPECT_EQ(IDs(m_dp.GetDayEvents(COleDateTime(dFirst + 0.5))), expectedDay) << dFirst;
    // The last day of the range is included, as in the filter.
    EXPECT_EQ(IDs(m_dp.QueryRangeEvents(COleDateTime(dFirst), COleDateTime(dLast))), expectedRange)
        << dFirst << ".." << dLast;
  }
}

}  // namespace
