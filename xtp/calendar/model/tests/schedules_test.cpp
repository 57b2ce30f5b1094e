// The schedules of a provider: new IDs, names, and the saved list.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarSchedules.h"
#include "xtp/common/XTPPropExchange.h"

namespace {

using Listing = std::vector<std::pair<UINT, std::string>>;

// Checks how a schedule list hands out IDs, looks up names and survives a save and load. List
// flattens a collection into ID and name pairs, so that order, IDs and names are compared in one
// step; it needs every entry to be non-null. The saving tests run once per store kind: they write
// through an exchange opened with FALSE, close it, then read the same store through one opened
// with TRUE.
Listing List(const CXTPCalendarSchedules& schedules) {
  Listing v;
  for (int i = 0; i < schedules.GetCount(); ++i)
    v.emplace_back(schedules.GetAt(i)->GetID(),
                   std::string(CStringA(schedules.GetAt(i)->GetName())));
  return v;
}

TEST(Schedules, NewIDsFollowTheLargest) {
  CXTPCalendarMemoryDataProvider dp;
  CXTPCalendarSchedules& schedules = *dp.GetSchedules();
  EXPECT_EQ(schedules.GetNextFreeID(), 1u);
  ASSERT_TRUE(schedules.AddNewSchedule(L"first"));
  // The explicit 7 leaves a gap that is not filled: the next new ID is 7 + 1 = 8, not 2.
  schedules.Add(new CXTPCalendarSchedule(7, L"seventh"));
  ASSERT_TRUE(schedules.AddNewSchedule(L"eighth"));
  EXPECT_EQ(List(schedules), (Listing{{1, "first"}, {7, "seventh"}, {8, "eighth"}}));
  EXPECT_TRUE(schedules.RemoveSchedule(8));
  EXPECT_FALSE(schedules.RemoveSchedule(8));
  // With 8 removed the largest ID is 7 again, so 8 is handed out a second time.
  EXPECT_EQ(schedules.GetNextFreeID(), 8u);
  // A null name is refused and adds nothing, so the count stays at 2.
  EXPECT_FALSE(schedules.AddNewSchedule(nullptr));
  EXPECT_EQ(schedules.GetCount(), 2);
  // IDs compare as unsigned. Read as signed, 0xFFFFFFF0 would be -16 and lose to 7.
  schedules.Add(new CXTPCalendarSchedule(0xFFFFFFF0u, nullptr));
  EXPECT_EQ(schedules.GetNextFreeID(), 0xFFFFFFF1u);
}

TEST(Schedules, NamesByID) {
  CXTPCalendarSchedules schedules;
  // A null entry is kept and takes index 0, so lookups have to step over it and schedule 3 sits at
  // index 1.
  schedules.Add(nullptr);
  schedules.Add(new CXTPCalendarSchedule(3, L"three"));
  EXPECT_EQ(schedules.FindIndex(3), 1);
  EXPECT_EQ(schedules.FindIndex(4), -1);
  EXPECT_STREQ(schedules.GetScheduleName(3), L"three");
  EXPECT_EQ(schedules.GetScheduleName(4), nullptr);
  // A null name is stored as an empty string, which keeps it distinct from the null returned for
  // an unknown ID.
  schedules.SetScheduleName(3, nullptr);
  EXPECT_STREQ(schedules.GetScheduleName(3), L"");
  // Naming an unknown ID adds no schedule.
  schedules.SetScheduleName(4, L"none");
  EXPECT_EQ(schedules.GetCount(), 2);
}

class SavedSchedules : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<zel::testing::ExchangeStore> m_store =
      GetParam() ? zel::testing::MakeXmlStore() : zel::testing::MakeArchiveStore();
};

TEST_P(SavedSchedules, LoadBackInOrderWithTheirProperties) {
  CXTPCalendarSchedules saved;
  saved.Add(new CXTPCalendarSchedule(2, L"Room <2>"));
  // The repeated ID 2 must survive as its own entry, and the descending IDs show that loading does
  // not sort.
  saved.Add(new CXTPCalendarSchedule(2, L"again"));
  saved.Add(new CXTPCalendarSchedule(1, L""));
  saved.GetAt(0)->GetCustomProperties()->SetProperty(L"floor", COleVariant(3L));
  CXTPPropExchange* pPX = m_store->Open(FALSE);
  saved.DoPropExchange(pPX);
  m_store->Close(pPX);

  CXTPCalendarSchedules loaded;
  // Loading replaces the list rather than adding to it, so this entry must disappear.
  loaded.Add(new CXTPCalendarSchedule(9, L"dropped"));
  pPX = m_store->Open(TRUE);
  loaded.DoPropExchange(pPX);
  m_store->Close(pPX);
  EXPECT_EQ(List(loaded), (Listing{{2, "Room <2>"}, {2, "again"}, {1, ""}}));
  COleVariant var;
  ASSERT_TRUE(loaded.GetAt(0)->GetCustomProperties()->GetProperty(L"floor", var));
  EXPECT_EQ(V_I4(&var), 3);
  EXPECT_EQ(loaded.GetAt(1)->GetCustomProperties()->GetCount(), 0);
}

TEST_P(SavedSchedules, AnotherVersionLeavesTheListEmpty) {
  CXTPPropExchange* pPX = m_store->Open(FALSE);
  // Only a version number is stored. Loading does not accept 3, yet it still clears what the list
  // held before.
  long nVersion = 3;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
  m_store->Close(pPX);
  CXTPCalendarSchedules loaded;
  loaded.Add(new CXTPCalendarSchedule(9, L"dropped"));
  pPX = m_store->Open(TRUE);
  loaded.LoadSchedules(pPX);
  m_store->Close(pPX);
  EXPECT_EQ(loaded.GetCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, SavedSchedules, ::testing::Bool());

}  // namespace
