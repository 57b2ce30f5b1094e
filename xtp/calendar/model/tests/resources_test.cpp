// Resources: the events a resource shows, grouping by provider, and the
// relayed notifications filtered by the shown schedules.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <vector>

#include "CalendarTestStore.h"
#include "ProviderTestSupport.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "zel/testing/ConnectionRecorder.h"

namespace {

using zel::testing::Day;
using zel::testing::MakeEvent;

// Checks calendar resources over in-memory providers: the events a resource returns for a day, the
// grouping of resources by provider, the notifications relayed to listeners, and the closing of
// the provider. The fixture opens one provider with an event in each of three schedules, and
// NewResource ties a resource to a provider it must leave open, limited to the given schedule IDs.
// Grouping and relaying take effect through ReBuildInternalData, so tests call it after adding
// resources. The tests never release the resources they add.
CXTPCalendarResource* NewResource(CXTPCalendarData* pData, std::vector<UINT> ids) {
  CXTPCalendarResource* pResource = new CXTPCalendarResource();
  pResource->SetDataProvider(pData, FALSE);
  for (UINT id : ids) pResource->GetScheduleIDs()->Add(id);
  return pResource;
}

// Returned as a set, so comparisons ignore the order of the IDs and would not notice a repeated
// one.
std::set<UINT> ScheduleIDs(CXTPCalendarResource* pResource) {
  std::set<UINT> ids;
  for (int i = 0; i < pResource->GetScheduleIDs()->GetSize(); ++i)
    ids.insert(pResource->GetScheduleIDs()->GetAt(i));
  return ids;
}

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::ResetCalendarTempIDs();
    ASSERT_TRUE(m_dp.Open());
    // Event n goes into schedule n; the tests rely on this when they fetch an event by ID and
    // expect it to be filtered by schedule.
    for (UINT uSchedule = 1; uSchedule <= 3; ++uSchedule) {
      CXTPCalendarEventPtr p = MakeEvent(m_dp, uSchedule, Day(2024, 6, 3, 9), Day(2024, 6, 3, 10));
      p->SetScheduleID(uSchedule);
      ASSERT_TRUE(m_dp.AddEvent(p));
    }
  }
  CXTPCalendarMemoryDataProvider m_dp;
};

TEST_F(Resources, ShowTheEventsOfTheirSchedules) {
  CXTPCalendarResourcesNf resources;
  resources.Add(NewResource(&m_dp, {}));
  resources.Add(NewResource(&m_dp, {1, 3}));
  // An empty ID list sets no filter, so all three events show. The query asks for 15:00, after the
  // events have ended, because only the date counts.
  EXPECT_EQ(resources.GetAt(0)->RetrieveDayEvents(Day(2024, 6, 3, 15))->GetCount(), 3);
  EXPECT_EQ(resources.GetAt(1)->RetrieveDayEvents(Day(2024, 6, 3))->GetCount(), 2);
  // The counts add up without removing repeats: 3 + 2 = 5, with events 1 and 3 present twice.
  EXPECT_EQ(resources.RetrieveDayEvents(Day(2024, 6, 3))->GetCount(), 5);
  CXTPCalendarResource empty;
  EXPECT_EQ(empty.RetrieveDayEvents(Day(2024, 6, 3))->GetCount(), 0);
  EXPECT_EQ(empty.GetData(), -1);

  CXTPCalendarEventPtr ptrTwo = m_dp.GetEvent(2);
  EXPECT_EQ(resources.Find(ptrTwo), resources.GetAt(0));
  // Removal shifts the {1, 3} resource to index 0. It does not show schedule 2, so event 2 is no
  // longer found, while event 3 still is.
  resources.RemoveAt(0);
  EXPECT_EQ(resources.Find(ptrTwo), nullptr);
  EXPECT_EQ(resources.Find(m_dp.GetEvent(3)), resources.GetAt(0));
}

TEST_F(Resources, GroupByProviderWithTheUnionOfTheirSchedules) {
  CXTPCalendarMemoryDataProvider other;
  struct Row {
    std::vector<UINT> first, second;
    std::set<UINT> grouped;
  };
  // A schedule named twice appears once, and an empty list adds nothing: {1} with {} gives {1}.
  const Row rows[] = {
      {{1}, {2}, {1, 2}}, {{1}, {}, {1}}, {{}, {}, {}}, {{2, 1}, {1, 3}, {1, 2, 3}}};
  for (const Row& row : rows) {
    CXTPCalendarResourcesNf resources;
    resources.Add(NewResource(&m_dp, row.first));
    // Placed between the two m_dp resources, so grouping has to join resources that are not
    // neighbours. Groups keep the order in which their providers first appear.
    resources.Add(NewResource(&other, {4}));
    resources.Add(NewResource(&m_dp, row.second));
    resources.ReBuildInternalData();
    CXTPCalendarResources* pGrouped = resources.GetGroupedResources();
    ASSERT_EQ(pGrouped->GetCount(), 2);
    EXPECT_EQ(pGrouped->GetAt(0)->GetDataProvider(), &m_dp);
    EXPECT_EQ(ScheduleIDs(pGrouped->GetAt(0)), row.grouped);
    EXPECT_EQ(ScheduleIDs(pGrouped->GetAt(1)), std::set<UINT>{4});
  }
}

using Heard = std::vector<zel::testing::ConnectionRecorder::Entry>;

TEST_F(Resources, RelayOnlyEventsOfShownSchedules) {
  CXTPCalendarResourcesNf resources;
  resources.Add(NewResource(&m_dp, {1, 2}));
  zel::testing::ConnectionRecorder listener, late;
  listener.Advise(resources.GetConnection(), 10627);
  listener.Advise(resources.GetConnection(), 10630);
  // The rebuild subscribes to the codes asked for so far, 10627 and 10630. The order matters: late
  // asks for 10626 only afterwards.
  resources.ReBuildInternalData();
  late.Advise(resources.GetConnection(), 10626);

  for (DWORD dwID = 1; dwID <= 3; ++dwID) {
    CXTPCalendarEventPtr p = m_dp.GetEvent(dwID);
    p->SetSubject(L"changed");
    ASSERT_TRUE(m_dp.ChangeEvent(p));
  }
  // A code other than the event ones goes through whatever it carries.
  m_dp.SendNotification(10630, 77, 0);
  // Event 3 was changed too, but its schedule is not in {1, 2}, so its 10627 is held back.
  EXPECT_EQ(listener.Entries(), (Heard{{10627, 1}, {10627, 2}, {10630, 77}}));
  // A code first asked for after the rebuild is heard from the next one.
  ASSERT_TRUE(m_dp.DeleteEvent(m_dp.GetEvent(1)));
  EXPECT_TRUE(late.Entries().empty());
  resources.ReBuildInternalData();
  ASSERT_TRUE(m_dp.DeleteEvent(m_dp.GetEvent(2)));
  ASSERT_TRUE(m_dp.DeleteEvent(m_dp.GetEvent(3)));
  // Event 1 was deleted before the second rebuild and event 3 is in a schedule not shown, which
  // leaves event 2.
  EXPECT_EQ(late.Entries(), (Heard{{10626, 2}}));
}

TEST(ResourceLifetime, ClosesItsProviderOnlyWhenAsked) {
  for (const BOOL bClose : {TRUE, FALSE}) {
    CXTPCalendarMemoryDataProvider dp;
    ASSERT_TRUE(dp.Open());
    {
      // This scope ends before the check, so the collection and its resource are gone while the
      // provider itself still exists.
      CXTPCalendarResourcesNf resources;
      CXTPCalendarResource* pResource = new CXTPCalendarResource();
      pResource->SetDataProvider(&dp, bClose);
      resources.Add(pResource);
      // The grouped copy never closes the provider.
      resources.ReBuildInternalData();
    }
    EXPECT_EQ(dp.IsOpen(), !bClose);
  }
}

}  // namespace
