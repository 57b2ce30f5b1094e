// The record of the reported selection: keys of schedule and event, the
// master standing for an occurrence, and when a new selection is the same.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "controls/calendar/lists/ZELCalendarSelection.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"

namespace {

// Exercises the selection record with events of an in-memory data provider made anew for each
// test. Event makes an event with a chosen id and schedule, and Views wraps events in a view event
// collection, the form in which Set and IsSame take a selection. The fixture keeps a reference to
// each such collection until TearDown, so a test can build one inside a call and drop the pointer.
class CalendarSelection : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_pData->Open()); }
  // The view events are built on the provider's events, so their collections are released before
  // the provider. Event pointers local to a test are already gone when this runs.
  void TearDown() override {
    for (CXTPCalendarViewEvents* p : m_collections) p->InternalRelease();
    m_pData->InternalRelease();
  }

  CXTPCalendarEventPtr Event(DWORD dwId, UINT uSchedule) {
    CXTPCalendarEventPtr ptr = m_pData->CreateNewEvent(dwId);
    ptr->SetScheduleID(uSchedule);
    return ptr;
  }
  // View events of the events in order; a null entry gives a view event
  // without an event.
  CXTPCalendarViewEvents* Views(const std::vector<CXTPCalendarEvent*>& events) {
    auto* p = new CXTPCalendarViewEvents;
    // The reference that comes with new is handed to the fixture here, and TearDown gives it up.
    m_collections.push_back(p);
    for (CXTPCalendarEvent* pEvent : events) p->Add(new CXTPCalendarViewEvent(pEvent, nullptr));
    return p;
  }

  CXTPCalendarMemoryDataProvider* m_pData = new CXTPCalendarMemoryDataProvider;
  std::vector<CXTPCalendarViewEvents*> m_collections;
};

TEST_F(CalendarSelection, KeysJoinScheduleAndEvent) {
  EXPECT_STREQ(CZELCalendarSelection(Event(12, 3)).GetKey(), L"3*12");
  // The id goes into the key as a signed number: 0xFFFFFFFF reads -1, not 4294967295.
  EXPECT_STREQ(CZELCalendarSelection(Event(0xFFFFFFFF, 0)).GetKey(), L"0*-1") << "signed";
  const CZELCalendarSelection none(nullptr);
  // A null event is accepted and leaves both ids at 0.
  EXPECT_EQ(none.m_nScheduleID, 0);
  EXPECT_EQ(none.m_dwEventID, 0u);
}

TEST_F(CalendarSelection, AnOccurrenceStandsForItsMaster) {
  CXTPCalendarEventPtr ptrMaster = Event(40, 2);
  CXTPCalendarRecurrencePatternPtr ptrPattern = m_pData->CreateNewRecurrencePattern();
  // 30 December 1899 is day 0 of COleDateTime, so this value is a bare time of day, 9:00.
  ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 9, 0, 0));
  ptrPattern->SetDurationMinutes(60);
  XTP_CALENDAR_RECURRENCE_OPTIONS options;
  options.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
  options.m_nData2 = 1;
  ptrPattern->SetRecurrenceOptions(options);
  ptrPattern->SetPatternStartDate(COleDateTime(2024, 3, 4, 0, 0, 0));
  ptrPattern->SetEndAfterOccurrences(5);
  ASSERT_TRUE(ptrMaster->SetRecurrencePattern(ptrPattern));
  ASSERT_TRUE(m_pData->AddEvent(ptrMaster));
  // 6 March is two days after the pattern's start, so what comes back is a generated occurrence
  // and not the master itself.
  CXTPCalendarEventsPtr ptrDay = m_pData->RetrieveDayEvents(COleDateTime(2024, 3, 6, 0, 0, 0));
  ASSERT_TRUE(ptrDay);
  ASSERT_EQ(ptrDay->GetCount(), 1);
  CXTPCalendarEvent* pOccurrence = ptrDay->GetAt(0);
  ASSERT_NE(pOccurrence->GetRecurrenceState(), 0);
  ASSERT_NE(pOccurrence->GetEventID(), 40u) << "an occurrence has an id of its own";
  const CZELCalendarSelection selection(pOccurrence);
  EXPECT_EQ(selection.m_dwEventID, 40u);
  EXPECT_STREQ(selection.GetKey(), L"2*40");
}

TEST_F(CalendarSelection, SetKeepsTheOrderAndSkipsViewsWithoutEvents) {
  CXTPCalendarEventPtr a = Event(1, 1), b = Event(2, 1), c = Event(3, 2);
  CZELCalendarSelectedEvents sel;
  // The event with the highest id comes first to show that the order is that of the views and not
  // a sorted one. The null takes no place, so a moves up to index 1.
  sel.Set(Views({c, nullptr, a, b}));
  ASSERT_EQ(sel.GetCount(), 3);
  EXPECT_EQ(sel.GetAt(0).m_dwEventID, 3u);
  EXPECT_EQ(sel.GetAt(1).m_dwEventID, 1u);
  EXPECT_EQ(sel.GetAt(2).m_dwEventID, 2u);
  sel.Set(Views({b}));
  ASSERT_EQ(sel.GetCount(), 1) << "Set replaces";
  EXPECT_TRUE(sel.IsSame(Views({b})));
  EXPECT_FALSE(sel.IsSame(Views({a}))) << "the keys of the old content are gone";
  sel.Set(nullptr);
  EXPECT_EQ(sel.GetCount(), 0);
}

TEST_F(CalendarSelection, SameMeansTheSameSetOfEvents) {
  CXTPCalendarEventPtr a = Event(1, 1), b = Event(2, 1), c = Event(3, 2);
  CXTPCalendarEventPtr aOtherSchedule = Event(1, 5);
  CZELCalendarSelectedEvents sel;
  EXPECT_TRUE(sel.IsSame(Views({}))) << "empty against empty";
  // Null is not the same even as an empty record, although Set takes a null as an empty selection.
  EXPECT_FALSE(sel.IsSame(nullptr));
  sel.Set(Views({a, b}));
  const struct {
    std::vector<CXTPCalendarEvent*> events;
    BOOL same;
    const char* why;
  } cases[] = {
      {{a, b}, TRUE, "the same order"},
      {{b, a}, TRUE, "another order"},
      {{a}, FALSE, "fewer"},
      {{a, b, c}, FALSE, "more"},
      {{a, a}, FALSE, "a key twice"},
      {{a, c}, FALSE, "another event"},
      {{aOtherSchedule, b}, FALSE, "another schedule"},
      {{a, nullptr}, FALSE, "a view without an event"},
      {{}, FALSE, "none"},
  };
  // IsSame only compares, so the record stays {a, b} for all rows. The {a, a} row has the right
  // count and both its keys are in the record, so a count and a lookup of each key would not be
  // enough to refuse it.
  for (const auto& k : cases) EXPECT_EQ(sel.IsSame(Views(k.events)), k.same) << k.why;
}

TEST_F(CalendarSelection, AddDoesNotLookForAKeyAlreadyThere) {
  CXTPCalendarEventPtr a = Event(1, 1), b = Event(2, 1);
  CZELCalendarSelectedEvents sel;
  sel.Add(a);
  sel.Add(a);
  EXPECT_EQ(sel.GetCount(), 2);
  EXPECT_TRUE(sel.IsSame(Views({a, b})) == FALSE);
  // Here even the record holds the key twice, and the answer is still FALSE.
  EXPECT_FALSE(sel.IsSame(Views({a, a}))) << "a key twice in the views is never the same";
  sel.RemoveAll();
  EXPECT_EQ(sel.GetCount(), 0);
  EXPECT_TRUE(sel.IsSame(Views({})));
}

}  // namespace
