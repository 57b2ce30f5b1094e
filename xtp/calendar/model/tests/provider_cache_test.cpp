// The provider's day cache: every mode gives what the provider without a
// cache gives, mode 2 empties its store on every change, and switching
// the modes keeps, replaces or drops the store.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "CalendarTestStore.h"
#include "ProviderTestSupport.h"

namespace {

using zel::testing::Contents;
using zel::testing::Day;
using zel::testing::MakeDailyMaster;
using zel::testing::MakeEvent;

// The same change applied to a provider.
using Step = std::function<void(CXTPCalendarData&)>;

// A failed ASSERT leaves only this helper, not the calling test, so later steps still run. Given
// the ID of a series master, it renames the series.
void Rename(CXTPCalendarData& dp, DWORD dwID, LPCWSTR pcszSubject) {
  CXTPCalendarEventPtr p = dp.GetEvent(dwID);
  ASSERT_TRUE(p);
  p->SetSubject(pcszSubject);
  ASSERT_TRUE(dp.ChangeEvent(p));
}

// An occurrence of the day, deleted or moved.
void EditOccurrence(CXTPCalendarData& dp, const COleDateTime& dtDay, bool bDelete) {
  // The day is read through the provider, so with a cache switched on the occurrence being edited
  // may come from the cache.
  CXTPCalendarEventsPtr ptrDay = dp.GetDayEvents(dtDay);
  ASSERT_TRUE(ptrDay);
  for (int i = 0; i < ptrDay->GetCount(); ++i) {
    CXTPCalendarEvent* p = ptrDay->GetAt(i);
    // Single events and exceptions are passed over. A day whose only occurrence was already moved
    // or deleted therefore ends in the failure below.
    if (p->GetRecurrenceState() != xtpCalendarRecurrenceOccurrence) continue;
    if (bDelete) {
      ASSERT_TRUE(dp.DeleteEvent(p));
    } else {
      // The change is made on a clone, which becomes an exception before it moves to 16:00 of the
      // day, so the rest of the series keeps its times.
      CXTPCalendarEventPtr ptrMoved = p->CloneEvent();
      ptrMoved->MakeAsRException();
      ptrMoved->MoveEvent(dtDay + COleDateTimeSpan(0, 16, 0, 0));
      ASSERT_TRUE(dp.ChangeEvent(ptrMoved));
    }
    // Just the first occurrence is edited. Leaving here also avoids walking on through a list the
    // edit may have changed.
    return;
  }
  FAIL() << "no occurrence";
}

// The order matters: events 1, 2 and 3 must be added before they are renamed, edited or moved, and
// the series must lose its occurrences before it is deleted. A new step belongs where the IDs it
// uses still exist.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      [](CXTPCalendarData& dp) {
        ASSERT_TRUE(dp.AddEvent(MakeEvent(dp, 1, Day(2024, 6, 3, 9), Day(2024, 6, 3, 10), L"one")));
      },
      [](CXTPCalendarData& dp) {
        ASSERT_TRUE(dp.AddEvent(MakeEvent(dp, 2, Day(2024, 6, 2, 20), Day(2024, 6, 5), L"long")));
      },
      [](CXTPCalendarData& dp) {
        ASSERT_TRUE(dp.AddEvent(MakeDailyMaster(dp, 3, 30, Day(2024, 6, 1), 8, 60, 10)));
      },
      [](CXTPCalendarData& dp) { Rename(dp, 1, L"renamed"); },
      [](CXTPCalendarData& dp) { Rename(dp, 3, L"series renamed"); },
      [](CXTPCalendarData& dp) { EditOccurrence(dp, Day(2024, 6, 4), false); },
      [](CXTPCalendarData& dp) { EditOccurrence(dp, Day(2024, 6, 3), true); },
      [](CXTPCalendarData& dp) {
        CXTPCalendarEventPtr p = dp.GetEvent(2);
        // The start goes from 2 June 20:00 to 4 June 7:00, so the event has to vanish from 2 and 3
        // June, days a cache has already stored.
        p->MoveEvent(Day(2024, 6, 4, 7));
        ASSERT_TRUE(dp.ChangeEvent(p));
      },
      [](CXTPCalendarData& dp) { ASSERT_TRUE(dp.DeleteEvent(dp.GetEvent(1))); },
      [](CXTPCalendarData& dp) { ASSERT_TRUE(dp.DeleteEvent(dp.GetEvent(3))); },
  };
  return steps;
}

// Reads 1 to 8 June, which takes in the days the steps touch. With a cache this also fills it for
// all eight days, so the next step meets a full cache.
std::vector<std::vector<std::string>> Days(CXTPCalendarData& dp) {
  std::vector<std::vector<std::string>> days;
  for (int nDay = 1; nDay <= 8; ++nDay)
    days.push_back(Contents(dp.GetDayEvents(Day(2024, 6, nDay))));
  return days;
}

class CacheModes : public ::testing::TestWithParam<int> {};

TEST_P(CacheModes, GiveWhatTheUncachedProviderGives) {
  zel::testing::ResetCalendarTempIDs();
  // The plain provider is never given a cache mode and serves as the reference for the other.
  CXTPCalendarMemoryDataProvider plain, cached;
  ASSERT_TRUE(plain.Open());
  ASSERT_TRUE(cached.Open());
  cached.SetCacheMode(GetParam());
  EXPECT_EQ(cached.GetCacheMode(), GetParam());
  // Comparing after every step, not just at the end, catches a stale day at the change that caused
  // it; the trace names the step.
  for (size_t i = 0; i < Steps().size(); ++i) {
    SCOPED_TRACE(i);
    Steps()[i](plain);
    Steps()[i](cached);
    // Read twice: the second read comes from the cache when there is one.
    const auto expected = Days(plain);
    EXPECT_EQ(Days(cached), expected);
    EXPECT_EQ(Days(cached), expected);
    // The negation turns both pointers into flags, so this compares whether each event exists, not
    // which object is returned.
    for (DWORD dwID = 1; dwID <= 3; ++dwID)
      EXPECT_EQ(!plain.GetEvent(dwID), !cached.GetEvent(dwID)) << dwID;
  }
}

// Mode 0 runs too, which shows that the comparison itself holds without a cache.
INSTANTIATE_TEST_SUITE_P(Modes, CacheModes, ::testing::Values(0, 1, 2));

class CacheStore : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::ResetCalendarTempIDs();
    ASSERT_TRUE(m_dp.Open());
    ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, 1, Day(2024, 6, 3, 9), Day(2024, 6, 3, 10))));
    // The provider takes this reference over; the test keeps one of its own.
    m_pStore = new CXTPCalendarMemoryDataProvider();
    // TRUE adds a reference. The first one goes to the provider in SetCacheMode; this one lets a
    // test look into the store even after the provider has dropped it.
    m_ptrStore = CXTPCalendarDataPtr(m_pStore, TRUE);
  }
  // Asks the store directly, not the provider, so counting cannot fill the cache.
  int StoredInCache() { return m_pStore->QueryAllEvents()->GetCount(); }

  CXTPCalendarMemoryDataProvider m_dp;
  CXTPCalendarMemoryDataProvider* m_pStore = nullptr;
  CXTPCalendarDataPtr m_ptrStore;
};

TEST_F(CacheStore, ModeTwoEmptiesTheStoreOnEveryChange) {
  m_dp.SetCacheMode(2, m_pStore);
  // The test never opened the store; SetCacheMode did.
  EXPECT_TRUE(m_pStore->IsOpen());
  const std::vector<Step> changes = {
      [](CXTPCalendarData& dp) {
        ASSERT_TRUE(dp.AddEvent(MakeEvent(dp, 2, Day(2024, 6, 3, 11), Day(2024, 6, 3, 12))));
      },
      [](CXTPCalendarData& dp) { Rename(dp, 2, L"x"); },
      [](CXTPCalendarData& dp) { ASSERT_TRUE(dp.DeleteEvent(dp.GetEvent(2))); },
      // A refused delete empties it too.
      [](CXTPCalendarData& dp) {
        EXPECT_FALSE(dp.DeleteEvent(MakeEvent(dp, 9, Day(2024, 6, 3), Day(2024, 6, 3))));
      },
  };
  // The day is read again before every change, since a store already empty would prove nothing.
  // Event 1 is never touched, so the day always has something to cache.
  for (const Step& change : changes) {
    ASSERT_GT(m_dp.GetDayEvents(Day(2024, 6, 3))->GetCount(), 0);
    ASSERT_GT(StoredInCache(), 0);
    change(m_dp);
    EXPECT_EQ(StoredInCache(), 0);
  }
}

TEST_F(CacheStore, ModeOneKeepsTheStoreInStep) {
  m_dp.SetCacheMode(1, m_pStore);
  ASSERT_EQ(m_dp.GetDayEvents(Day(2024, 6, 3))->GetCount(), 1);
  ASSERT_TRUE(m_dp.AddEvent(MakeEvent(m_dp, 2, Day(2024, 6, 3, 11), Day(2024, 6, 3, 12))));
  // The day is not read again after the add: event 1 came in with the first read, and the add
  // itself put event 2 into the store.
  EXPECT_EQ(StoredInCache(), 2);
  Rename(m_dp, 2, L"changed");
  EXPECT_EQ(m_pStore->GetEvent(2)->GetSubject(), L"changed");
  ASSERT_TRUE(m_dp.DeleteEvent(m_dp.GetEvent(1)));
  EXPECT_EQ(StoredInCache(), 1);
}

TEST_F(CacheStore, SwitchingModesKeepsReplacesOrDropsTheStore) {
  m_dp.SetCacheMode(1, m_pStore);
  ASSERT_EQ(m_dp.GetDayEvents(Day(2024, 6, 3))->GetCount(), 1);
  ASSERT_EQ(StoredInCache(), 1);
  // The same store, emptied again.
  m_dp.SetCacheMode(1, nullptr);
  // Setting the same mode with no store keeps the current one and only clears it; the refill below
  // lands in the same object.
  EXPECT_EQ(StoredInCache(), 0);
  ASSERT_EQ(m_dp.GetDayEvents(Day(2024, 6, 3))->GetCount(), 1);
  EXPECT_EQ(StoredInCache(), 1);
  m_dp.SetCacheMode(1, nullptr);
  EXPECT_EQ(StoredInCache(), 0);
  EXPECT_EQ(m_dp.GetCacheMode(), 1);
  // Mode 0 closes and drops it; switching on again makes a new store.
  m_dp.SetCacheMode(0, nullptr);
  EXPECT_FALSE(m_pStore->IsOpen());
  EXPECT_EQ(m_dp.GetCacheMode(), 0);
  m_dp.SetCacheMode(1, nullptr);
  ASSERT_EQ(m_dp.GetDayEvents(Day(2024, 6, 3))->GetCount(), 1);
  // The day is now cached in the new store, so the old one, which only the test still holds, stays
  // at 0.
  EXPECT_EQ(StoredInCache(), 0);
  // Close drops the store as well.
  m_dp.Close();
  EXPECT_EQ(m_dp.GetCacheMode(), 0);
  EXPECT_FALSE(m_dp.GetDayEvents(Day(2024, 6, 3)));
}

TEST_F(CacheStore, ACachedSecondReadMatchesTheFirst) {
  m_dp.SetCacheMode(1, m_pStore);
  ASSERT_TRUE(m_dp.AddEvent(MakeDailyMaster(m_dp, 3, 30, Day(2024, 6, 1), 8, 60, 10)));
  const auto first = Contents(m_dp.GetDayEvents(Day(2024, 6, 3)));
  // Event 1 and the occurrence of the daily series.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(Contents(m_dp.GetDayEvents(Day(2024, 6, 3))), first);
  // Served from the store: a change behind the provider's back is not seen.
  CXTPCalendarEventPtr ptrBehind = m_dp.StoreReadEvent(1);
  ptrBehind->SetSubject(L"behind");
  // The Store calls work on the provider's own storage and leave the cache as it is, unlike
  // ChangeEvent.
  ASSERT_TRUE(m_dp.StoreUpdateEvent(ptrBehind));
  EXPECT_EQ(Contents(m_dp.GetDayEvents(Day(2024, 6, 3))), first);
  // After this the day has to be built from the storage again, so the changed subject shows up.
  m_dp.ClearCache();
  EXPECT_NE(Contents(m_dp.GetDayEvents(Day(2024, 6, 3))), first);
}

}  // namespace
