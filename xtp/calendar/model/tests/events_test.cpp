// The events collection: its references, searches and clones, and the two
// orders the views sort events in.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"

namespace {

COleDateTime At(int nDay, int nHour) { return COleDateTime(2024, 6, nDay, nHour, 0, 0); }

class Events : public ::testing::Test {
 protected:
  void SetUp() override { zel::testing::ResetCalendarTempIDs(); }
  // The test body has returned by now, so its event pointers are released before the provider's
  // own reference is dropped.
  void TearDown() override { m_pData->InternalRelease(); }

  CXTPCalendarEventPtr Make(const wchar_t* pszSubject, COleDateTime dtStart, COleDateTime dtEnd,
                            BOOL bAllDay = FALSE, DWORD dwID = 0) {
    CXTPCalendarEventPtr p = m_pData->CreateNewEvent(dwID);
    p->SetSubject(pszSubject);
    p->SetStartTime(dtStart);
    p->SetEndTime(dtEnd);
    p->SetAllDayEvent(bAllDay);
    return p;
  }

  CXTPCalendarData* m_pData = new CXTPCalendarData();
};

TEST_F(Events, HoldsItsOwnReferences) {
  // Detach hands over the smart pointer's reference without releasing it. The test now owns one
  // reference and gives it up by hand below.
  CXTPCalendarEvent* pEvent = m_pData->CreateNewEvent().Detach();
  auto* pEvents = new CXTPCalendarEvents();
  pEvents->Add(pEvent);
  // A null is stored as an element of its own, which is why the counts below include it.
  pEvents->Add(nullptr);
  // One reference held by the test and one by the list.
  EXPECT_EQ(pEvent->m_dwRef, 2);
  pEvent->InternalRelease();  // alive in the list
  EXPECT_EQ(pEvents->GetAt(0)->GetEventID(), 0xFFFFFFFFu);

  CXTPCalendarEventsPtr ptrOther(new CXTPCalendarEvents());
  ptrOther->Append(pEvents);
  ptrOther->Append(nullptr);
  EXPECT_EQ(ptrOther->GetCount(), 2);
  // Append takes a reference of its own for each event: the test's is gone, and the two lists hold
  // one each. Appending a null list adds nothing.
  EXPECT_EQ(pEvent->m_dwRef, 2);

  try {
    // The list has two elements, so index 2 is the first one out of range.
    pEvents->RemoveAt(2);
    ADD_FAILURE() << "no exception";
  } catch (CInvalidArgException* e) {
    // MFC exceptions are thrown as pointers, and whoever catches one has to delete it.
    e->Delete();
  }
  pEvents->RemoveAt(0);
  EXPECT_EQ(pEvent->m_dwRef, 1);
  EXPECT_EQ(pEvents->GetCount(), 1);
  // Destroys the first list while a null is still in it. The event lives on through the second
  // list's reference.
  pEvents->InternalRelease();
  EXPECT_EQ(ptrOther->GetAt(0), pEvent);
  // Releases the last reference, so pEvent must not be used after this line.
  ptrOther->RemoveAll();
  EXPECT_EQ(ptrOther->GetCount(), 0);
}

// An event that records, as it ends, how many events its list still holds.
class ListWatchingEvent : public CXTPCalendarEvent {
 public:
  ListWatchingEvent(CXTPCalendarData* pData, const CXTPCalendarEvents* pList,
                    std::vector<int>* pSeen)
      : CXTPCalendarEvent(pData), m_pList(pList), m_pSeen(pSeen) {}
  // Runs when the last reference goes, and reads the list at that moment. The list and the vector
  // must therefore still exist whenever such an event dies.
  ~ListWatchingEvent() override { m_pSeen->push_back(m_pList->GetCount()); }

 private:
  // Borrowed. A counted reference here would keep the list alive through its own elements.
  const CXTPCalendarEvents* m_pList;
  std::vector<int>* m_pSeen;
};

// Short lists and lists longer than a day's, with nulls among the events:
// each event is released once, and only after the list is empty.
TEST_F(Events, RemoveAllReleasesEachEventOnceAfterTheListIsEmpty) {
  for (int nCount : {0, 1, 3, 255, 256, 257, 700}) {
    SCOPED_TRACE(nCount);
    // Declared before the list so that it is destroyed after it; events that die with the list can
    // still write to it.
    std::vector<int> seen;
    CXTPCalendarEventsPtr ptrEvents(new CXTPCalendarEvents());
    int nEvents = 0;
    for (int i = 0; i < nCount; ++i) {
      // Nulls go in at positions 3, 10, 17 and so on. Of 700 elements 100 are null and 600 are
      // events, while the lists of 0, 1 and 3 have none.
      if (i % 7 == 3) {
        ptrEvents->Add(nullptr);
        continue;
      }
      CXTPCalendarEvent* pEvent = new ListWatchingEvent(m_pData, ptrEvents, &seen);
      ptrEvents->Add(pEvent);
      pEvent->InternalRelease();  // the list's reference is the only one
      ++nEvents;
    }
    ptrEvents->RemoveAll();
    EXPECT_EQ(ptrEvents->GetCount(), 0);
    // The length of the vector shows that each event ended exactly once, and the zeros that the
    // list was already empty each time. Releasing first and emptying afterwards would record other
    // counts.
    EXPECT_EQ(seen, std::vector<int>(static_cast<size_t>(nEvents), 0));
  }
}

TEST_F(Events, FindsByIDAndBySameOccurrence) {
  CXTPCalendarEventsPtr ptrEvents(new CXTPCalendarEvents());
  CXTPCalendarEventPtr ptrPlain = Make(L"plain", At(3, 9), At(3, 10), FALSE, 5);
  CXTPCalendarEventPtr ptrOcc = Make(L"occ", At(4, 9), At(4, 10), FALSE, 6);
  // Turns the event into the occurrence of series 11 that starts at 9:00 on the 4th; its times had
  // to be set before this.
  ptrOcc->SetRecurrenceState(2, 11);
  ptrEvents->Add(nullptr);
  ptrEvents->Add(ptrPlain);
  ptrEvents->Add(ptrOcc);
  EXPECT_EQ(ptrEvents->FindByEventID(6), 2);
  EXPECT_EQ(ptrEvents->FindByEventID(0), -1) << "null elements are skipped";
  EXPECT_EQ(ptrEvents->Find(ptrPlain), 1);

  // The same occurrence made separately, with another ID.
  CXTPCalendarEventPtr ptrSame = Make(L"again", At(4, 9), At(4, 10), FALSE, 99);
  ptrSame->SetRecurrenceState(2, 11);
  EXPECT_EQ(ptrEvents->Find(ptrSame), 2);
  // Same subject and times as the plain event in the list, but ID 7 instead of 5. Plain events
  // match by ID, so it is not found.
  CXTPCalendarEventPtr ptrOther = Make(L"plain", At(3, 9), At(3, 10), FALSE, 7);
  EXPECT_EQ(ptrEvents->Find(ptrOther), -1);
  // Not found even though the list does contain a null at position 0.
  EXPECT_EQ(ptrEvents->Find(nullptr), -1);
}

// CloneEvents replaces each event in the list by a copy. An event without a provider has no way to
// make one and a null has nothing to copy; both go, and the rest close up in their old order.
TEST_F(Events, CloneEventsDropsWhatCannotBeCloned) {
  CXTPCalendarEventsPtr ptrEvents(new CXTPCalendarEvents());
  CXTPCalendarEventPtr ptrFirst = Make(L"first", At(3, 9), At(3, 10));
  // The smart pointer takes over the new object's reference without adding one, as the count of 1
  // at the end confirms.
  CXTPCalendarEventPtr ptrOrphan(new CXTPCalendarEvent(nullptr));  // no provider
  CXTPCalendarEventPtr ptrThird = Make(L"third", At(3, 11), At(3, 12));
  ptrEvents->Add(ptrFirst);
  ptrEvents->Add(ptrOrphan);
  ptrEvents->Add(nullptr);
  ptrEvents->Add(ptrThird);
  ptrEvents->CloneEvents();
  ASSERT_EQ(ptrEvents->GetCount(), 2);
  EXPECT_STREQ(ptrEvents->GetAt(0)->GetSubject(), L"first");
  EXPECT_STREQ(ptrEvents->GetAt(1)->GetSubject(), L"third");
  EXPECT_NE(ptrEvents->GetAt(0), ptrFirst.GetInterfacePtr());
  // A clone is a different object but keeps the ID of its original.
  EXPECT_EQ(ptrEvents->GetAt(0)->GetEventID(), ptrFirst->GetEventID());
  EXPECT_EQ(ptrEvents->GetAt(0)->m_dwRef, 1) << "the list holds the clone's only reference";
  EXPECT_EQ(ptrFirst->m_dwRef, 1) << "the original is released";
  EXPECT_EQ(ptrOrphan->m_dwRef, 1);
}

// The expected order, as the subjects of the events, of a set that is
// shuffled (with two nulls) and sorted by each comparison.
struct OrderCase {
  const char* name;
  // Takes pointers to array elements, as a qsort comparison does, and returns a negative, zero or
  // positive number.
  int (*compare)(const CXTPCalendarEvent* const*, const CXTPCalendarEvent* const*);
  // The subjects in sorted order, without the nulls. The two events called Short9a carry their ID
  // as well, since the subject cannot tell them apart.
  std::vector<std::wstring> order;
};

class Orders : public Events, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Orders, ShuffledSetsSortAlike) {
  const OrderCase& oc = GetParam();
  // Neighbours in the order differ in one step at a time. Long9 and Short9a differ in duration,
  // the Short9a pair in ID. Short9b has the lowest of the given IDs, 10, but sorts after both, so
  // the subject comes before the ID. Short9b precedes short9 because an ordinal comparison puts
  // capitals first.
  std::vector<CXTPCalendarEventPtr> events = {
      Make(L"TwoDays10", At(3, 10), At(4, 11)),
      Make(L"OneDay8", At(3, 8), At(3, 9)),
      Make(L"AllDayB", At(5, 0), At(6, 0), TRUE),
      Make(L"AllDayA", At(4, 0), At(5, 0), TRUE),
      Make(L"Long9", At(3, 9), At(3, 12), FALSE, 20),
      Make(L"Short9a", At(3, 9), At(3, 10), FALSE, 22),
      Make(L"Short9a", At(3, 9), At(3, 10), FALSE, 21),
      Make(L"Short9b", At(3, 9), At(3, 10), FALSE, 10),
      Make(L"short9", At(3, 9), At(3, 10), FALSE, 30),
  };
  // A fixed seed, so a failing round comes up again on each run.
  std::mt19937 rng(7);
  for (int round = 0; round < 5; ++round) {
    std::vector<CXTPCalendarEvent*> array;
    for (auto& p : events) array.push_back(p);
    array.push_back(nullptr);
    array.push_back(nullptr);
    std::shuffle(array.begin(), array.end(), rng);
    // A stable sort keeps tied elements in their shuffled order. If a comparison wrongly called
    // two events equal, their order could change from round to round and miss the expected one.
    std::stable_sort(array.begin(), array.end(),
                     [&](CXTPCalendarEvent* a, CXTPCalendarEvent* b) {
                       return oc.compare(&a, &b) < 0;
                     });
    ASSERT_EQ(array[0], nullptr) << "nulls first";
    ASSERT_EQ(array[1], nullptr);
    std::vector<std::wstring> subjects;
    for (size_t i = 2; i < array.size(); ++i) {
      CString strSubject = array[i]->GetSubject();
      CString strID;
      // The remainder is there for display: 21 and 22 stay as they are, and the text is used for
      // the Short9a events alone.
      strID.Format(L"%s#%u", strSubject.GetString(), array[i]->GetEventID() % 100);
      subjects.push_back(strSubject == L"Short9a" ? std::wstring(strID) : std::wstring(strSubject));
    }
    EXPECT_EQ(subjects, oc.order) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Comparisons, Orders,
    ::testing::Values(
        // Day views: multi-day first (by start among them), then all-day,
        // then by start, longer first, subject (ordinal), ID.
        OrderCase{"ForDays", &CXTPCalendarEvents::CompareEventsForDays,
                  {L"TwoDays10", L"AllDayA", L"AllDayB", L"OneDay8", L"Long9", L"Short9a#21",
                   L"Short9a#22", L"Short9b", L"short9"}},
        // The timeline: by start first.
        OrderCase{"ByStart", &CXTPCalendarEvents::CompareEventsByStart,
                  {L"OneDay8", L"Long9", L"Short9a#21", L"Short9a#22", L"Short9b", L"short9",
                   L"TwoDays10", L"AllDayA", L"AllDayB"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(Events, UndatedEventsGoByTheLaterSteps) {
  COleDateTime dtNull;
  dtNull.SetStatus(COleDateTime::null);
  CXTPCalendarEventPtr ptrA = Make(L"a", At(3, 9), At(3, 9), FALSE, 1);
  CXTPCalendarEventPtr ptrB = Make(L"b", At(3, 9), At(3, 9), FALSE, 2);
  // Set after Make, which had to give both a valid start first. A null start leaves the end alone,
  // so the two events still match in all but subject and ID.
  ptrA->SetStartTime(dtNull);
  ptrB->SetStartTime(dtNull);
  const CXTPCalendarEvent* pA = ptrA;
  const CXTPCalendarEvent* pB = ptrB;
  // Equal by date, days, all-day flag and duration: the subjects decide.
  for (auto compare : {&CXTPCalendarEvents::CompareEventsByStart,
                       &CXTPCalendarEvents::CompareEventsForDays}) {
    // The exact values -1 and 1 are expected here, not just the sign.
    EXPECT_EQ(compare(&pA, &pB), -1);
    EXPECT_EQ(compare(&pB, &pA), 1);
    EXPECT_EQ(compare(&pA, &pA), 0);
  }
}

}  // namespace
