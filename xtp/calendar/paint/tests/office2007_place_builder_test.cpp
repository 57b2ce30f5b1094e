// The single-day event place builder on the timed events of one group of a
// calendar window's day view: which column each event takes and how many
// columns the events it overlaps need.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeSingleDayEventPlaceBuilder.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

using CPlaceBuilder = CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder;

// Minutes from 16 March 2026, 00:00 (negative: the day before).
COleDateTime At(int nMinutes) {
  // The minutes may be negative or exceed a day, and the span carries them over: At(570) is 09:30
  // on the 16th, At(-10) is 23:50 on the 15th, At(1500) is 01:00 on the 17th.
  return COleDateTime(2026, 3, 16, 0, 0, 0) + COleDateTimeSpan(0, 0, nMinutes, 0);
}
// The minutes are added to a negative hour too, so H(-1, 50) is -60 + 50 = -10, ten minutes before
// midnight, and not -110.
constexpr int H(int nHour, int nMinute = 0) { return nHour * 60 + nMinute; }

struct Event {
  // Doubles as the key in Places, so subjects must differ within a group; a second event of the
  // same name would overwrite the first one's result.
  const wchar_t* subject;
  int start, end;  // minutes, as At()
};

// Place and place count by subject.
using Places = std::map<std::wstring, std::pair<int, int>>;

class PlaceBuilder : public ::testing::Test {
 protected:
  // Looked up on each call; the tests take the group after Refresh, when the view has arranged the
  // stored events.
  CXTPCalendarDayViewGroup* Group() { return x.view->GetViewDay(0)->GetViewGroup(0); }
  // Adds to the events already stored and does not clear them. Tests that want an empty day call
  // RemoveAllEvents first, while AllDayEventsAreLeftUnplaced relies on its earlier event staying.
  Places Build(const std::vector<Event>& events) {
    for (const Event& e : events) StoreEvent(x.data(), At(e.start), At(e.end), e.subject);
    x.Refresh();
    CXTPCalendarDayViewGroup* pGroup = Group();
    // Whatever the window's own arrangement left is overwritten.
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
      pGroup->GetViewEvent(i)->SetPlace(0x1234, 0x99);
    CPlaceBuilder builder;
    builder.BuildPlaces(pGroup);
    Places places;
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
      CXTPCalendarDayViewEvent* p = pGroup->GetViewEvent(i);
      places[std::wstring(p->GetEvent()->GetSubject())] = {static_cast<int>(p->GetPlaceColumn()),
                                                           static_cast<int>(p->GetPlaceColumns())};
    }
    return places;
  }

  // Place and place count by subject as a builder of type B gives them.
  template <class B>
  Places PlaceWith(CXTPCalendarDayViewGroup* pGroup) {
    // The same group is placed by one builder after another. Resetting to values that no builder
    // would give keeps the second from appearing right just because it left the first one's places
    // alone.
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
      pGroup->GetViewEvent(i)->SetPlace(0x1234, 0x99);
    // A new builder for each call, so no overlap sets carry over from an earlier one.
    B builder;
    builder.BuildPlaces(pGroup);
    Places places;
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
      CXTPCalendarDayViewEvent* p = pGroup->GetViewEvent(i);
      places[std::wstring(p->GetEvent()->GetSubject())] = {static_cast<int>(p->GetPlaceColumn()),
                                                           static_cast<int>(p->GetPlaceColumns())};
    }
    return places;
  }

  // Declared before x, so the locale is set before the window is created and is put back after the
  // window is gone.
  LocaleScope locale{1033};
  InteractionFixture x{1, CSize(400, 300)};
};

// The builder with each event's overlaps found by walking the whole group,
// as a call from outside BuildPlaces finds them, each event with its set.
class WholeGroupWalkBuilder : public CPlaceBuilder {
 public:
  // FALSE declines the sweep, which leaves the placing to the overlap sets.
  BOOL BuildPlacesBySweep(CXTPCalendarDayViewGroup*) override { return FALSE; }
  void CollectOverlaps(CXTPCalendarDayViewEvent* pViewEvent,
                       CXTPCalendarDayViewGroup* pGroup) override {
    // With no indexed group the base class searches the whole group for overlaps. The pointer is
    // put back afterwards, because BuildPlaces is still running and set it for its own use.
    CXTPCalendarDayViewGroup* pIndexed = m_pIndexedGroup;
    m_pIndexedGroup = nullptr;
    CPlaceBuilder::CollectOverlaps(pViewEvent, pGroup);
    m_pIndexedGroup = pIndexed;
  }
};

// The builder as it is, counting the groups its sweep placed.
class CountingSweepBuilder : public CPlaceBuilder {
 public:
  // Static because PlaceWith creates the builder as a local that the test cannot reach. It keeps
  // counting across builders, so it is set to zero before each measured call.
  static inline int s_nSwept = 0;
  BOOL BuildPlacesBySweep(CXTPCalendarDayViewGroup* pGroup) override {
    const BOOL bSwept = CPlaceBuilder::BuildPlacesBySweep(pGroup);
    s_nSwept += bSwept ? 1 : 0;
    return bSwept;
  }
};

// An event takes the lowest column that its overlapping events leave free, and its count is the
// widest among them. In the third case A, B and C take 0, 1 and 2; D overlaps C alone, so it
// returns to column 0 but takes over C's count of 3. In the short-event case A ends at 9:05 and B
// starts at 9:10, so they overlap only because A is stretched to a full row.
TEST_F(PlaceBuilder, OverlappingEventsStandSideBySide) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    Places places;
  } cases[] = {
      {"touching events do not overlap",
       {{L"A", H(9), H(10)}, {L"B", H(10), H(11)}},
       {{L"A", {0, 1}}, {L"B", {0, 1}}}},
      {"two that do not overlap share the second column",
       {{L"A", H(9), H(11)}, {L"B", H(9, 30), H(10)}, {L"C", H(10, 30), H(11, 30)}},
       {{L"A", {0, 2}}, {L"B", {1, 2}}, {L"C", {1, 2}}}},
      {"a later event takes the first column back and the widest count",
       {{L"A", H(9), H(10)},
        {L"B", H(9), H(10)},
        {L"C", H(9, 30), H(11)},
        {L"D", H(10, 30), H(11, 30)}},
       {{L"A", {0, 3}}, {L"B", {1, 3}}, {L"C", {2, 3}}, {L"D", {0, 3}}}},
      {"identical events in index order",
       {{L"A", H(9), H(10)}, {L"B", H(9), H(10)}, {L"C", H(9), H(10)}},
       {{L"A", {0, 3}}, {L"B", {1, 3}}, {L"C", {2, 3}}}},
      {"a short event counts as one row long",
       {{L"A", H(9), H(9, 5)}, {L"B", H(9, 10), H(9, 40)}},
       {{L"A", {0, 2}}, {L"B", {1, 2}}}},
      {"an event from the day before counts from midnight",
       {{L"A", H(-1, 50), H(0, 10)}, {L"B", H(0, 20), H(0, 40)}},
       {{L"A", {0, 2}}, {L"B", {1, 2}}}},
      {"the count passes along a chain of overlaps",
       {{L"A", H(9), H(10)},
        {L"B", H(9), H(10)},
        {L"C", H(9, 30), H(10, 30)},
        {L"D", H(10, 15), H(11)},
        {L"E", H(10, 45), H(11, 30)}},
       {{L"A", {0, 3}}, {L"B", {1, 3}}, {L"C", {2, 3}}, {L"D", {0, 3}}, {L"E", {1, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x.data()->RemoveAllEvents();
    // Comparing whole maps also catches an event that is missing from the group or was not
    // expected there.
    EXPECT_EQ(Build(c.events), c.places);
  }
}

// Compares the builder with the plain walk over the group on random days. The seed is fixed, so a
// failing round can be repeated.
TEST_F(PlaceBuilder, CrowdedDaysArePlacedAsTheWholeGroupWalkPlacesThem) {
  // Starts on 5-minute steps from the day before to the day after, so that
  // many events touch or coincide; some are one row or less, some 20 hours.
  std::mt19937 rng(20260316);
  // Counted in units of 5 minutes: starts run from -36 to 300, which is 21:00 the day before to
  // 01:00 the day after, and lengths from 0 to 180 minutes.
  std::uniform_int_distribution<int> start(H(-3) / 5, H(25) / 5), length(0, 36);
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    x.data()->RemoveAllEvents();
    // From 20 events in the first round to 128 in the last.
    const int nEvents = 20 + 12 * round;
    for (int i = 0; i < nEvents; ++i) {
      const int nStart = 5 * start(rng);
      const int nLength = i % 13 == 0 ? H(20) : 5 * length(rng);
      StoreEvent(x.data(), At(nStart), At(nStart + nLength), std::to_wstring(i).c_str());
    }
    x.Refresh();
    CXTPCalendarDayViewGroup* pGroup = Group();
    // Some events lie wholly outside the day and do not appear in the group, so the exact number
    // is not known; more than half keeps the day crowded.
    ASSERT_GT(pGroup->GetViewEventsCount(), nEvents / 2);
    const Places places = PlaceWith<CPlaceBuilder>(pGroup);
    EXPECT_EQ(places, PlaceWith<WholeGroupWalkBuilder>(pGroup));
    int nWidest = 0;
    for (const auto& place : places) nWidest = std::max(nWidest, place.second.second);
    // Guards against an empty comparison: if no events stood three abreast, two builders could
    // agree without having solved anything.
    EXPECT_GT(nWidest, 2) << "side by side";
  }
}

TEST_F(PlaceBuilder, TheSweepPlacesADaysEventsAsTheSetsDo) {
  // Events within the day, in start order but for a few from the evening
  // before or into the next day, which the day order puts first: starts on
  // 5-minute steps, many touching or coinciding, some a row or less long;
  // crowded enough that counts pass along chains of overlaps.
  std::mt19937 rng(20261229);
  // Starts from 00:00 to 23:00 and lengths up to 150 minutes, again in steps of 5.
  std::uniform_int_distribution<int> start(0, H(23) / 5), length(0, 30);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    x.data()->RemoveAllEvents();
    const int nEvents = 10 + 25 * round;
    for (int i = 0; i < nEvents; ++i) {
      int nStart = 5 * start(rng);
      // Cuts the event off at 23:59 so that it stays within the day: a start at 23:00, minute
      // 1380, leaves at most 1440 - 1 - 1380 = 59 minutes.
      int nLength = std::min(5 * length(rng), H(24) - 1 - nStart);
      // Starts between 21:00 and 23:30 the evening before and lasts four hours, so it ends between
      // 01:00 and 03:30 and always reaches into the day.
      if (i % 29 == 5) {
        nStart = H(-3) + 5 * length(rng);
        nLength = H(4);
      } else if (i % 29 == 17) {
        // Starts between 21:00 and 23:30 and lasts five hours, so it always runs past midnight.
        nStart = H(21) + 5 * length(rng);
        nLength = H(5);
      }
      StoreEvent(x.data(), At(nStart), At(nStart + nLength), std::to_wstring(i).c_str());
    }
    x.Refresh();
    CXTPCalendarDayViewGroup* pGroup = Group();
    // All events touch the day by construction, so here the count must match exactly.
    ASSERT_EQ(pGroup->GetViewEventsCount(), nEvents);
    CountingSweepBuilder::s_nSwept = 0;
    const Places places = PlaceWith<CountingSweepBuilder>(pGroup);
    // Without this a sweep that declined would go unnoticed, since the sets would then be compared
    // with themselves.
    EXPECT_EQ(1, CountingSweepBuilder::s_nSwept) << "placed by the sweep";
    EXPECT_EQ(places, PlaceWith<WholeGroupWalkBuilder>(pGroup));
  }
}

TEST_F(PlaceBuilder, AllDayEventsAreLeftUnplaced) {
  StoreEvent(x.data(), At(0), At(H(24)), L"all day", TRUE);
  const Places places = Build({{L"A", H(9), H(10)}, {L"B", H(9), H(10)}});
  // Still the values that Build wrote before placing, so the builder skipped the event. It takes
  // no column from the others either: A and B share two, not three.
  EXPECT_EQ(places.at(L"all day"), std::make_pair(0x1234, 0x99));
  EXPECT_EQ(places.at(L"A"), std::make_pair(0, 2));
  EXPECT_EQ(places.at(L"B"), std::make_pair(1, 2));
}

// Places are written straight to the events and no builder runs, so the expected answers follow
// from the numbers in members alone.
TEST_F(PlaceBuilder, TheSetsAnswerFromTheirMembersPlaces) {
  x.data()->RemoveAllEvents();
  for (const wchar_t* s : {L"A", L"B", L"C", L"D"}) StoreEvent(x.data(), At(H(9)), At(H(10)), s);
  x.Refresh();
  CXTPCalendarDayViewGroup* pGroup = Group();
  ASSERT_EQ(pGroup->GetViewEventsCount(), 4);
  CPlaceBuilder::CViewEventsMap set;
  EXPECT_EQ(set.GetMinFreePlace(), 0) << "empty";
  EXPECT_EQ(set.GetMaxPlace(), 0) << "empty";
  EXPECT_EQ(set.GetMaxPlaceCount(), 1) << "empty";
  const struct {
    UINT place, count;
  } members[] = {{2, 4}, {0, 3}, {CPlaceBuilder::kNoPlace, 7}, {3, 1}};
  for (int i = 0; i < 4; ++i) {
    pGroup->GetViewEvent(i)->SetPlace(members[i].place, members[i].count);
    set.SetAt(pGroup->GetViewEvent(i), 0);
  }
  // The third member is unplaced and occupies no column, yet its count of 7 is the largest and is
  // the one reported below.
  EXPECT_EQ(set.GetMinFreePlace(), 1) << "0, 2 and 3 taken";
  EXPECT_EQ(set.GetMaxPlace(), 3) << "an unplaced member does not count";
  EXPECT_EQ(set.GetMaxPlaceCount(), 7) << "every member's count counts";
  // Moves the second member from column 0 to 1 without touching the set. Column 0 must then be
  // free, so the set reads its members' places when asked and does not remember them.
  pGroup->GetViewEvent(1)->SetPlace(1, 3);
  EXPECT_EQ(set.GetMinFreePlace(), 0);
}

TEST_F(PlaceBuilder, EachEventGetsOneSetOfItsOwn) {
  StoreEvent(x.data(), At(H(9)), At(H(10)), L"A");
  StoreEvent(x.data(), At(H(9, 30)), At(H(11)), L"B");
  x.Refresh();
  CXTPCalendarDayViewGroup* pGroup = Group();
  CXTPCalendarDayViewEvent* pA = pGroup->GetViewEvent(0);
  CXTPCalendarDayViewEvent* pB = pGroup->GetViewEvent(1);
  CPlaceBuilder builder;
  CPlaceBuilder::CViewEventsMap* pSet = builder.GetOverlapSet(pA);
  ASSERT_NE(pSet, nullptr);
  EXPECT_EQ(pSet->GetCount(), 0);
  EXPECT_EQ(builder.GetOverlapSet(pA), pSet) << "the same set again";
  // Added twice on purpose: the pair must be stored once.
  builder.AddOverlap(pA, pB);
  builder.AddOverlap(pA, pB);
  EXPECT_EQ(pSet->GetCount(), 1) << "a set";
  // Called outside BuildPlaces. The set it fills includes the event itself, so B with its one
  // neighbour A gives 2.
  builder.CollectOverlaps(pB, pGroup);
  EXPECT_EQ(builder.GetOverlapSet(pB)->GetCount(), 2) << "itself and A";
  builder.Clear();
  // The set is asked for again after Clear, and pSet from before is not used any more.
  EXPECT_EQ(builder.GetOverlapSet(pB)->GetCount(), 0) << "emptied";
  // These calls have no expectation of their own; returning from a null group or event without a
  // crash is the check.
  builder.BuildPlaces(nullptr);
  builder.CollectOverlaps(nullptr, pGroup);
  builder.CollectOverlaps(pA, nullptr);
}

}  // namespace
