// The provider's public operations over the memory store: IDs, the data
// source of a connection string, notifications, recurrence restoring and
// the failures of a store.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CalendarTestStore.h"
#include "ProviderTestSupport.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "zel/testing/ConnectionRecorder.h"

namespace {

using zel::testing::ConnectionRecorder;
using zel::testing::Day;
using zel::testing::MakeDailyMaster;
using zel::testing::MakeEvent;
using Log = std::vector<ConnectionRecorder::Entry>;

// Each test here starts with its own opened, empty memory store. A failed ASSERT in SetUp makes
// gtest skip the test body, so the tests can rely on the store being open.
class Provider : public ::testing::Test {
 protected:
  void SetUp() override {
    // The temporary ID counter is shared by all providers in the process, not kept by one of them.
    // Without rewinding it, the exact values expected below (0xFFFFFFFF for the first ID) would
    // depend on which tests ran earlier.
    zel::testing::ResetCalendarTempIDs();
    ASSERT_TRUE(m_dp.Open());
  }
  CXTPCalendarMemoryDataProvider m_dp;
};

TEST_F(Provider, TemporaryIDsCountDownAcrossEventsAndPatterns) {
  // An ID of 0 asks for a temporary one. Events and patterns draw from the same counter, so two
  // events take 0xFFFFFFFF and 0xFFFFFFFE and the pattern after them gets 0xFFFFFFFD.
  EXPECT_EQ(m_dp.NewEvent(0)->GetEventID(), 0xFFFFFFFFu);
  EXPECT_EQ(m_dp.NewEvent(0)->GetEventID(), 0xFFFFFFFEu);
  EXPECT_EQ(m_dp.NewRecurrencePattern(0)->GetPatternID(), 0xFFFFFFFDu);
  // An ID other than 0 is kept as given.
  EXPECT_EQ(m_dp.NewEvent(42)->GetEventID(), 42u);
}

TEST_F(Provider, AnIDInUseIsReplacedByTheNextTemporaryID) {
  CXTPCalendarEventPtr ptrFirst = MakeEvent(m_dp, 0, Day(2024, 5, 1, 9), Day(2024, 5, 1, 10), L"a");
  ASSERT_TRUE(m_dp.AddEvent(ptrFirst));
  ASSERT_EQ(ptrFirst->GetEventID(), 0xFFFFFFFFu);
  // This event asks for the ID the first one already holds, which forces AddEvent to choose
  // another. The new ID is written back into the caller's object, so ptrSecond can be checked
  // directly.
  CXTPCalendarEventPtr ptrSecond =
      MakeEvent(m_dp, 0xFFFFFFFF, Day(2024, 5, 2, 9), Day(2024, 5, 2, 10), L"b");
  ASSERT_TRUE(m_dp.AddEvent(ptrSecond));
  EXPECT_EQ(ptrSecond->GetEventID(), 0xFFFFFFFEu);
  CXTPCalendarEventPtr ptrStored = m_dp.GetEvent(0xFFFFFFFE);
  ASSERT_TRUE(ptrStored);
  EXPECT_EQ(ptrStored->GetSubject(), L"b");
  EXPECT_EQ(m_dp.GetEvent(0xFFFFFFFF)->GetSubject(), L"a");
}

// 1000 IDs in a row taken: nothing is stored and nothing replaced.
TEST_F(Provider, ThousandTakenIDsRefuseTheStore) {
  // Takes the 1000 IDs from 5000 down to 4001, both included, so 4000 is the first free one below
  // them.
  for (DWORD dwID = 5000; dwID > 4000; --dwID)
    ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, dwID, Day(2024, 5, 1, 9), Day(2024, 5, 1, 10))));
  // The new event's own ID 5000 is the first try, and the counter then supplies 4999 down to 4001
  // as the other 999. All 1000 are taken, so the add is refused before it could reach 4000.
  CXTPCalendarData::SetNextFreeTempID(4999);
  CXTPCalendarEventPtr ptrNew =
      MakeEvent(m_dp, 5000, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10), L"new");
  EXPECT_FALSE(m_dp.AddEvent(ptrNew));
  // The stored event still has the helper's subject, not "new", which shows that the refused add
  // did not overwrite the holder of ID 5000.
  EXPECT_EQ(m_dp.GetEvent(5000)->GetSubject(), L"event");
  EXPECT_EQ(m_dp.QueryAllEvents()->GetCount(), 1000);
  // With the thousandth ID free it is the one taken.
  ASSERT_TRUE(m_dp.DeleteEvent(m_dp.GetEvent(4001)));
  // The refused add has used up temporary IDs, so the counter is put back to make the second
  // attempt walk the same range. It passes 5000 to 4002 and succeeds on its last try, 4001.
  CXTPCalendarData::SetNextFreeTempID(4999);
  EXPECT_TRUE(m_dp.AddEvent(ptrNew));
  EXPECT_EQ(ptrNew->GetEventID(), 4001u);
  EXPECT_EQ(m_dp.GetEvent(5000)->GetSubject(), L"event");
}

TEST_F(Provider, ThousandTakenPatternIDsRefuseTheMaster) {
  // Copying a series may take temporary IDs of its own: more patterns
  // than the tries are taken.
  for (DWORD dwID = 1; dwID <= 1500; ++dwID)
    ASSERT_TRUE(m_dp.AddEvent(MakeDailyMaster(m_dp, dwID, 8000 - dwID, Day(2024, 5, 1), 9, 30, 2)));
  // The loop gave event 1 pattern 7999, event 2 pattern 7998 and so on down to 6500 for event
  // 1500. Starting at 7998, directly below the new master's pattern ID, keeps the tries inside
  // that taken range.
  CXTPCalendarData::SetNextFreeTempID(7998);
  CXTPCalendarEventPtr ptrMaster = MakeDailyMaster(m_dp, 5000, 7999, Day(2024, 6, 1), 9, 30, 2);
  EXPECT_FALSE(m_dp.AddEvent(ptrMaster));
  // Event ID 5000 was free, yet the event is not stored: running out of pattern IDs stops the add
  // before the event is written. This differs from a store that refuses the pattern itself, where
  // the event stays.
  EXPECT_FALSE(m_dp.GetEvent(5000));
  EXPECT_EQ(m_dp.QueryAllEvents()->GetCount(), 1500);
  EXPECT_EQ(m_dp.GetRecurrencePattern(7999)->GetMasterEventID(), 1u);
}

TEST(ProviderDataSource, IsTheLowerCasedValueOfTheKey) {
  struct Row {
    LPCWSTR pcszConnection;
    LPCWSTR pcszSource;
  };
  // With a "data source=" key the value after it is used, otherwise the whole string. An unquoted
  // value runs to the end, so X;Provider=XML is taken whole, while quotes around a;b are removed
  // and its semicolon kept. The rows also pin short and unclosed values: 'abc loses its quote, but
  // 'a keeps it.
  const Row rows[] = {
      {L"", L""},
      {L"c:\\cal.xml", L"c:\\cal.xml"},
      {L"C:\\Cal.XML", L"c:\\cal.xml"},
      {L"Data Source=X;Provider=XML", L"x;provider=xml"},
      {L"provider=xml;data source='C:\\Data\\Cal.xml'", L"c:\\data\\cal.xml"},
      {L"data source=\"a;b\";x=1", L"a;b"},
      {L"data source='a", L"'a"},
      {L"data source='abc", L"abc"},
      {L"data source=''", L"''"},
      {L"data source=", L""},
      {L"Provider=XML", L"provider=xml"},
  };
  for (const Row& row : rows) {
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString(row.pcszConnection);
    EXPECT_EQ(zel::testing::Narrow(dp.GetDataSource()), zel::testing::Narrow(row.pcszSource))
        << zel::testing::Narrow(row.pcszConnection);
    // Setting null leaves the previous connection string in place. The comparison is with the
    // row's own text, so it also shows that lower-casing affects the data source and not the
    // stored string.
    dp.SetConnectionString(nullptr);
    EXPECT_EQ(dp.GetConnectionString(), row.pcszConnection);
  }
}

// Each case acts on a store holding plain event 1 and a daily master 2
// (pattern 20, June 3 to 7 at 9:00) and logs what follows.
TEST_F(Provider, NotificationsComeInTheOrderOfTheChange) {
  struct Case {
    const char* pcszName;
    std::function<BOOL(CXTPCalendarData&)> act;
    Log expected;
  };
  // Each entry is a notification code with an ID. Codes 10625, 10626 and 10627 report an event
  // added, deleted and changed; 10628, 10629 and 10630 report the same for a pattern and carry the
  // pattern's ID. Where a change touches both, the event's entry comes first, even when the master
  // is deleted.
  const Case cases[] = {
      {"add plain",
       [](CXTPCalendarData& dp) {
         return dp.AddEvent(MakeEvent(dp, 3, Day(2024, 6, 3, 9), Day(2024, 6, 3, 10)));
       },
       {{10625, 3}}},
      {"add master",
       [](CXTPCalendarData& dp) {
         return dp.AddEvent(MakeDailyMaster(dp, 4, 40, Day(2024, 6, 3), 9, 30, 2));
       },
       {{10625, 4}, {10628, 40}}},
      {"change plain",
       [](CXTPCalendarData& dp) {
         CXTPCalendarEventPtr p = dp.GetEvent(1);
         p->SetSubject(L"moved");
         return dp.ChangeEvent(p);
       },
       {{10627, 1}}},
      {"change master",
       [](CXTPCalendarData& dp) {
         CXTPCalendarEventPtr p = dp.GetEvent(2);
         p->SetSubject(L"renamed");
         return dp.ChangeEvent(p);
       },
       {{10627, 2}, {10630, 20}}},
      {"plain to master",
       [](CXTPCalendarData& dp) {
         CXTPCalendarEventPtr p = dp.GetEvent(1);
         // Event 9 is never added to the store. It serves to build pattern 50, which event 1 then
         // takes over, so the log shows a changed event 1 and an added pattern 50 with no mention
         // of 9.
         CXTPCalendarEventPtr ptrShape = MakeDailyMaster(dp, 9, 50, Day(2024, 6, 3), 9, 30, 2);
         p->SetRecurrencePattern(ptrShape->GetRecurrencePattern());
         return dp.ChangeEvent(p);
       },
       {{10627, 1}, {10628, 50}}},
      {"master to plain",
       [](CXTPCalendarData& dp) {
         CXTPCalendarEventPtr p = dp.GetEvent(2);
         // The event survives as a plain one, so the log has a change for event 2 and a deletion
         // for its pattern 20.
         p->RemoveRecurrence();
         return dp.ChangeEvent(p);
       },
       {{10627, 2}, {10629, 20}}},
      {"delete plain",
       [](CXTPCalendarData& dp) { return dp.DeleteEvent(dp.GetEvent(1)); },
       {{10626, 1}}},
      {"delete master",
       [](CXTPCalendarData& dp) { return dp.DeleteEvent(dp.GetEvent(2)); },
       {{10626, 2}, {10629, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pcszName);
    // A new provider per case keeps the changes of one case from reaching the next.
    CXTPCalendarMemoryDataProvider dp;
    ASSERT_TRUE(dp.Open());
    ASSERT_TRUE(dp.AddEvent(MakeEvent(dp, 1, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10))));
    ASSERT_TRUE(dp.AddEvent(MakeDailyMaster(dp, 2, 20, Day(2024, 6, 3), 9, 30, 5)));
    // Attached after the two events are added, so the log holds just what the case itself causes.
    ConnectionRecorder log(dp.GetConnection(), zel::testing::ProviderNotices());
    EXPECT_TRUE(c.act(dp));
    EXPECT_EQ(log.Entries(), c.expected);
  }
}

TEST_F(Provider, OccurrencesAreChangedAndDeletedThroughTheirPattern) {
  ASSERT_TRUE(m_dp.AddEvent(MakeDailyMaster(m_dp, 2, 20, Day(2024, 6, 3), 9, 30, 5)));
  ConnectionRecorder log(m_dp.GetConnection(), zel::testing::ProviderNotices());

  CXTPCalendarEventsPtr ptrDay = m_dp.GetDayEvents(Day(2024, 6, 4));
  ASSERT_EQ(ptrDay->GetCount(), 1);
  // The clone is edited instead of the object in the day's collection, so the store learns of the
  // move through ChangeEvent.
  CXTPCalendarEventPtr ptrMoved = ptrDay->GetAt(0)->CloneEvent();
  const DWORD dwMovedID = ptrMoved->GetEventID();
  // The occurrence must become an exception before it is changed; ChangeEvent then records it in
  // the pattern and leaves the master as it is.
  ptrMoved->MakeAsRException();
  // Moving sets a new start and keeps the length: 9:00 to 9:30 becomes 15:00 to 15:30.
  ptrMoved->MoveEvent(Day(2024, 6, 4, 15));
  EXPECT_TRUE(m_dp.ChangeEvent(ptrMoved));
  // A changed occurrence is reported under its own ID, followed by a change of pattern 20. The
  // master's ID 2 does not appear.
  EXPECT_EQ(log.Entries(), (Log{{10627, dwMovedID}, {10630, 20}}));
  EXPECT_EQ(zel::testing::Contents(m_dp.GetDayEvents(Day(2024, 6, 4))),
            std::vector<std::string>{"series 2024-06-04 15:00-2024-06-04 15:30/3"});

  log.Clear();
  ptrDay = m_dp.GetDayEvents(Day(2024, 6, 5));
  ASSERT_EQ(ptrDay->GetCount(), 1);
  // The ID is read before the deletion, for comparison with the log afterwards.
  const DWORD dwDeletedID = ptrDay->GetAt(0)->GetEventID();
  EXPECT_TRUE(m_dp.DeleteEvent(ptrDay->GetAt(0)));
  // Deleting one occurrence counts as a change of the pattern (10630), not its deletion (10629),
  // since the rest of the series remains.
  EXPECT_EQ(log.Entries(), (Log{{10626, dwDeletedID}, {10630, 20}}));
  EXPECT_EQ(m_dp.GetDayEvents(Day(2024, 6, 5))->GetCount(), 0);
  EXPECT_EQ(m_dp.GetDayEvents(Day(2024, 6, 6))->GetCount(), 1);
  // The master keeps the series; the exceptions live in its pattern.
  EXPECT_EQ(m_dp.QueryAllEvents()->GetCount(), 1);
  // The deleted day is kept as an exception too, so the pattern holds two: the moved June 4 and
  // the removed June 5.
  EXPECT_EQ(m_dp.GetRecurrencePattern(20)->GetExceptions()->GetCount(), 2);
}

// What the loader raises: changes are stored, nothing is told.
class MutableProvider : public CXTPCalendarMemoryDataProvider {
 public:
  using CXTPCalendarData::m_bNotificationsMuted;
};

TEST(ProviderMuted, StoresWithoutNotifications) {
  MutableProvider dp;
  ASSERT_TRUE(dp.Open());
  ConnectionRecorder log(dp.GetConnection(), zel::testing::ProviderNotices());
  dp.m_bNotificationsMuted = TRUE;
  CXTPCalendarEventPtr ptrEvent = MakeEvent(dp, 7, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10));
  EXPECT_TRUE(dp.AddEvent(ptrEvent));
  EXPECT_TRUE(dp.AddEvent(MakeDailyMaster(dp, 8, 80, Day(2024, 6, 3), 9, 30, 2)));
  EXPECT_TRUE(dp.DeleteEvent(ptrEvent));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(dp.QueryAllEvents()->GetCount(), 1);
  dp.m_bNotificationsMuted = FALSE;
  EXPECT_TRUE(dp.DeleteEvent(dp.GetEvent(8)));
  // Events 7 and 8 were stored while muted and are not reported late; the log starts with the
  // first change after unmuting.
  EXPECT_EQ(log.Entries(), (Log{{10626, 8}, {10629, 80}}));
}

TEST_F(Provider, RefusedOperationsAnswerFalseAndSayNothing) {
  ConnectionRecorder log(m_dp.GetConnection(), zel::testing::ProviderNotices());
  // Event 77 was made by the provider but never added. Creating an event does not store it, so
  // there is nothing to change, and the same holds for deleting 78.
  EXPECT_FALSE(m_dp.ChangeEvent(MakeEvent(m_dp, 77, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10))));
  EXPECT_FALSE(m_dp.DeleteEvent(MakeEvent(m_dp, 78, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10))));
  EXPECT_FALSE(m_dp.AddEvent(nullptr));
  EXPECT_TRUE(log.Entries().empty());
  // Once closed, the provider still makes event objects, but adding fails and reads give null
  // instead of an empty collection.
  m_dp.Close();
  EXPECT_FALSE(m_dp.AddEvent(MakeEvent(m_dp, 79, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10))));
  EXPECT_FALSE(m_dp.GetDayEvents(Day(2024, 6, 1)));
  EXPECT_FALSE(m_dp.GetEvent(79));
}

// A store that refuses patterns and gives no day.
class RefusingStore : public CXTPCalendarMemoryDataProvider {
 public:
  BOOL StoreCreatePattern(CXTPCalendarRecurrencePattern*, DWORD&) override { return FALSE; }
  CXTPCalendarEventsPtr StoreReadDayEvents(COleDateTime) override {
    return CXTPCalendarEventsPtr();
  }
};

TEST(ProviderFailures, AMasterWhosePatternIsRefusedStaysStoredWithoutNotice) {
  // This test does not use the fixture, so it has to rewind the shared counter itself.
  zel::testing::ResetCalendarTempIDs();
  RefusingStore dp;
  ASSERT_TRUE(dp.Open());
  ConnectionRecorder log(dp.GetConnection(), zel::testing::ProviderNotices());
  EXPECT_FALSE(dp.AddEvent(MakeDailyMaster(dp, 5, 50, Day(2024, 6, 3), 9, 30, 2)));
  EXPECT_TRUE(log.Entries().empty());
  // No rollback: the event was written before its pattern.
  EXPECT_TRUE(dp.GetEvent(5));
  // A null day from the store is passed on as null by both the cached and the direct call, so
  // callers must check the pointer before using the collection.
  EXPECT_FALSE(dp.GetDayEvents(Day(2024, 6, 3)));
  EXPECT_FALSE(dp.QueryDayEvents(Day(2024, 6, 3)));
}

TEST_F(Provider, RecurrenceFieldsKeptAsPropertiesAreRestoredAndRemoved) {
  ASSERT_TRUE(m_dp.AddEvent(MakeDailyMaster(m_dp, 2, 20, Day(2024, 6, 3), 9, 30, 5)));
  struct Row {
    int nState;      // -1: no state property
    int nPatternID;  // -1: no pattern property
    BOOL bResult;
    int nStateAfter;
  };
  // Restoring succeeds for state 1 with the existing pattern 20. An unknown pattern (21), a
  // missing property or state 5 leaves the event non-recurring with state 0. State 3 is the
  // special case: the result is FALSE, yet the state and pattern ID are set.
  const Row rows[] = {
      {1, 20, TRUE, 1},  {1, 21, FALSE, 0}, {1, -1, FALSE, 0},
      {3, 20, FALSE, 3}, {5, 20, FALSE, 0}, {-1, 20, FALSE, 0},
  };
  for (const Row& row : rows) {
    // The trace number identifies the row: state 3 with pattern 20 shows as 320, and state 1
    // without a pattern as 99.
    SCOPED_TRACE(row.nState * 100 + row.nPatternID);
    CXTPCalendarEventPtr ptrEvent = MakeEvent(m_dp, 9, Day(2024, 6, 3, 9), Day(2024, 6, 3, 10));
    CXTPCalendarCustomProperties* pProps = ptrEvent->GetCustomProperties();
    if (row.nState >= 0)
      pProps->SetProperty(L"process_RecurrenceState", COleVariant(long(row.nState)));
    if (row.nPatternID >= 0)
      pProps->SetProperty(L"process_RecurrencePatternID", COleVariant(long(row.nPatternID)));
    EXPECT_EQ(m_dp.RestoreRecurrence(ptrEvent), row.bResult);
    EXPECT_EQ(ptrEvent->GetRecurrenceState(), row.nStateAfter);
    // Both properties are removed whether or not the restore succeeds, so they do not remain among
    // the event's custom properties.
    EXPECT_EQ(pProps->GetCount(), 0);
    if (row.nStateAfter) {
      EXPECT_EQ(ptrEvent->GetRecurrencePatternID(), 20u);
    }
  }
}

TEST_F(Provider, IsEventExistsAsksForTheEventOrItsPattern) {
  ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, 1, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10))));
  ASSERT_TRUE(m_dp.AddEvent(MakeDailyMaster(m_dp, 2, 20, Day(2024, 6, 3), 9, 30, 5)));
  EXPECT_TRUE(m_dp.IsEventExists(&m_dp, m_dp.GetEvent(1)));
  EXPECT_FALSE(m_dp.IsEventExists(&m_dp, MakeEvent(m_dp, 3, Day(2024, 6, 1), Day(2024, 6, 1))));
  CXTPCalendarEventsPtr ptrDay = m_dp.GetDayEvents(Day(2024, 6, 4));
  ASSERT_EQ(ptrDay->GetCount(), 1);
  // An occurrence is not stored as an event of its own; it exists as long as its pattern does.
  EXPECT_TRUE(m_dp.IsEventExists(&m_dp, ptrDay->GetAt(0)));
  ASSERT_TRUE(m_dp.DeleteEvent(m_dp.GetEvent(2)));
  // The collection still holds the occurrence object after the master is deleted, but pattern 20
  // went with the master, so the answer changes to FALSE.
  EXPECT_FALSE(m_dp.IsEventExists(&m_dp, ptrDay->GetAt(0)));
  EXPECT_TRUE(m_dp.OnTimeZoneChanged());
  EXPECT_EQ(m_dp.GetProviderType(), 1);
}

}  // namespace

namespace {

// A store whose own copies a test can reach.
class CExposedStore : public CXTPCalendarMemoryDataProvider {
 public:
  // Returns the object in the store's map itself, where GetEvent is the public way to read an
  // event. No reference is added, so a caller who keeps it must take one.
  CXTPCalendarEvent* StoredEvent(DWORD dwID) const { return m_EventsMap.Get(dwID); }
};

// A plain event and a daily series of five from 3 June 2024 with one
// occurrence moved and one deleted, read back day by day.
void FillWithSeriesAndExceptions(CXTPCalendarData& dp) {
  // A failed ASSERT returns from this helper alone, not from the test that called it.
  ASSERT_TRUE(dp.AddEvent(MakeEvent(dp, 1, Day(2024, 6, 1, 9), Day(2024, 6, 1, 10))));
  ASSERT_TRUE(dp.AddEvent(MakeDailyMaster(dp, 2, 20, Day(2024, 6, 3), 9, 30, 5)));
  CXTPCalendarEventsPtr ptrDay = dp.GetDayEvents(Day(2024, 6, 4));
  ASSERT_TRUE(ptrDay && ptrDay->GetCount() == 1);
  CXTPCalendarEventPtr ptrMoved = ptrDay->GetAt(0)->CloneEvent();
  ASSERT_TRUE(ptrMoved->MakeAsRException());
  ptrMoved->SetStartTime(Day(2024, 6, 4, 15));
  ptrMoved->SetEndTime(Day(2024, 6, 4, 16));
  ASSERT_TRUE(dp.ChangeEvent(ptrMoved));
  ptrDay = dp.GetDayEvents(Day(2024, 6, 5));
  ASSERT_TRUE(ptrDay && ptrDay->GetCount() == 1);
  ASSERT_TRUE(dp.DeleteEvent(ptrDay->GetAt(0)));
  CXTPCalendarRecurrencePatternPtr ptrPattern = dp.GetRecurrencePattern(20);
  ASSERT_TRUE(ptrPattern);
  ASSERT_EQ(ptrPattern->GetOwnExceptions()->GetCount(), 2);
  // Reading June 1 to 8 covers the plain event, all five days of the series and an empty day after
  // it, so a provider with a cache has entries for each kind of day.
  for (int nDay = 1; nDay <= 8; ++nDay) dp.GetDayEvents(Day(2024, 6, nDay));
}

// Released without Close, a store goes with its events, series and
// exceptions, and with those of its cache, whatever the cache mode. An
// event the application keeps holds it until it goes too.
TEST(HeapProvider, GoesWithItsEventsSeriesAndExceptions) {
  // Modes 0 to 2 are released with nothing held outside; modes 0 and 1 are repeated with a master
  // and an occurrence still held.
  struct Case {
    int nCacheMode;
    BOOL bKeepCopies;
  } cases[] = {{0, FALSE}, {1, FALSE}, {2, FALSE}, {0, TRUE}, {1, TRUE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "cache mode " << k.nCacheMode
                                    << (k.bKeepCopies ? ", copies kept" : ""));
    // The live count is shared by the whole process, so the test compares against its starting
    // value instead of zero.
    const LONG nBefore = CXTPCalendarData::GetLiveCount();
    auto* pDP = new CXTPCalendarMemoryDataProvider;
    ASSERT_TRUE(pDP->Open());
    if (k.nCacheMode) pDP->SetCacheMode(k.nCacheMode);
    FillWithSeriesAndExceptions(*pDP);
    CXTPCalendarEventPtr ptrMaster, ptrOccurrence;
    if (k.bKeepCopies) {
      ptrMaster = pDP->GetEvent(2);
      CXTPCalendarEventsPtr ptrDay = pDP->GetDayEvents(Day(2024, 6, 6));
      ASSERT_TRUE(ptrDay && ptrDay->GetCount() == 1);
      ptrOccurrence = ptrDay->GetAt(0);
    }
    // Gives up the test's own reference. With no copies kept this destroys the store; otherwise
    // the kept events hold it.
    pDP->InternalRelease();
    if (k.bKeepCopies) {
      EXPECT_GT(CXTPCalendarData::GetLiveCount(), nBefore);
      // From the occurrence alone the pattern, its two exceptions and the master can still be
      // reached, which shows that the store behind it is intact.
      CXTPCalendarRecurrencePatternPtr ptrPattern = ptrOccurrence->GetRecurrencePattern();
      ASSERT_TRUE(ptrPattern);
      EXPECT_EQ(ptrPattern->GetOwnExceptions()->GetCount(), 2);
      CXTPCalendarEventPtr ptrStoredMaster = ptrPattern->GetMasterEvent();
      ASSERT_TRUE(ptrStoredMaster);
      EXPECT_EQ(ptrStoredMaster->GetSubject(), ptrMaster->GetSubject());
      // The released provider still accepts changes through an event it gave out.
      ASSERT_TRUE(ptrMaster->GetDataProvider()->ChangeEvent(ptrMaster));
      // Dropping the master is not enough: the occurrence and the objects reached through it still
      // hold the store.
      ptrMaster = nullptr;
      EXPECT_GT(CXTPCalendarData::GetLiveCount(), nBefore);
      ptrPattern = nullptr;
      ptrStoredMaster = nullptr;
      ptrOccurrence = nullptr;
    }
    // A reference cycle among the store, its events, patterns or cached days would leave the count
    // above its start.
    EXPECT_EQ(CXTPCalendarData::GetLiveCount(), nBefore);
  }
}

// One of the store's own copies that outlives the store answers as an
// event without a provider does.
TEST(HeapProvider, ItsOwnCopyFailsCleanlyOnceItHasGone) {
  const LONG nBefore = CXTPCalendarData::GetLiveCount();
  auto* pDP = new CExposedStore;
  ASSERT_TRUE(pDP->Open());
  FillWithSeriesAndExceptions(*pDP);
  // TRUE makes the smart pointer take its own reference. Without it the object would be freed with
  // the store and the checks below would read freed memory.
  CXTPCalendarEventPtr ptrOwn(pDP->StoredEvent(2), TRUE);
  ASSERT_TRUE(ptrOwn);
  EXPECT_EQ(ptrOwn->GetDataProvider(), pDP);
  // These calls succeed while the store lives, so their failure later can be put down to its
  // going.
  EXPECT_TRUE(ptrOwn->GetLabel());
  EXPECT_TRUE(ptrOwn->CloneEvent());
  pDP->InternalRelease();
  // The store is gone although ptrOwn is still held: unlike an event from GetEvent, the store's
  // own copy does not keep its provider alive.
  EXPECT_EQ(CXTPCalendarData::GetLiveCount(), nBefore);
  EXPECT_FALSE(ptrOwn->GetDataProvider());
  EXPECT_FALSE(ptrOwn->GetLabel());
  EXPECT_FALSE(ptrOwn->CloneEvent());
  EXPECT_FALSE(ptrOwn->GetRecurrencePattern());
  // State and subject are held in the event itself and survive, while the label, the clone and the
  // pattern need the provider and come back null.
  EXPECT_EQ(ptrOwn->GetRecurrenceState(), xtpCalendarRecurrenceMaster);
  EXPECT_EQ(ptrOwn->GetSubject(), L"series");
}

}  // namespace
