// An event's defaults, copies (Update, CopyTo, CloneEvent, ResetData), the
// pre-store step, its label lookup, and the data provider's part in them:
// creation with temporary IDs and the counted links between the two.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarReminderForOccurrence.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"

namespace {

// The quarter hour keeps this time apart from those made by At, which are whole hours, so a time
// read from the clock cannot pass for one that was set.
const COleDateTime kNow(2024, 6, 1, 8, 15, 0);

COleDateTime At(int nDay, int nHour) { return COleDateTime(2024, 6, nDay, nHour, 0, 0); }

// An event whose owned lists are gone, as a source without them.
class CBareEvent : public CXTPCalendarEvent {
 public:
  // Each pointer is set to null after its release, because the base class still has the member and
  // would otherwise reach a list that this event no longer holds.
  explicit CBareEvent(CXTPCalendarData* pData) : CXTPCalendarEvent(pData) {
    m_pCustomProperties->InternalRelease();
    m_pCustomProperties = nullptr;
    m_pEventCategoryIDs->InternalRelease();
    m_pEventCategoryIDs = nullptr;
  }
};

// The provider is counted and lives on the heap, so it is let go with InternalRelease and not
// deleted. Event pointers local to a test body are gone by the time TearDown runs.
class EventCopies : public ::testing::Test {
 protected:
  void SetUp() override { zel::testing::ResetCalendarTempIDs(); }
  void TearDown() override { m_pData->InternalRelease(); }

  // Every data field set away from its default.
  CXTPCalendarEventPtr MakeFull() {
    // A fixed ID, so tests can tell a copy that takes the ID (42 again) from one that keeps its
    // own.
    CXTPCalendarEventPtr p = m_pData->CreateNewEvent(42);
    p->SetScheduleID(3);
    p->SetMultipleSchedules(L"|3|4|");
    p->SetSubject(L"Review");
    p->SetLocation(L"Room 2");
    p->SetLabelID(5);
    p->SetAllDayEvent(TRUE);
    p->SetStartTime(At(3, 9));
    p->SetEndTime(At(3, 11));
    p->SetReminder(TRUE);
    p->SetReminderMinutesBeforeStart(30);
    p->SetReminderSoundFile(L"ding.wav");
    p->SetBody(L"Agenda");
    p->SetBusyStatus(2);
    p->SetImportance(2);
    p->SetCreationTime(At(1, 1));
    p->SetLastModificationTime(At(2, 2));
    p->SetMeeting(TRUE);
    p->SetPrivate(TRUE);
    p->SetRExceptionDeleted(TRUE);
    // The original times are a day later than the event's own start, so a copy that mixed up the
    // two pairs would be noticed.
    p->SetRException_StartTimeOrig(At(4, 9));
    p->SetRException_EndTimeOrig(At(4, 10));
    p->GetCustomProperties()->SetProperty(L"Owner", COleVariant(L"Ann"));
    p->GetCategories()->LoadFromString(L"1,4");
    p->GetCustomIcons()->LoadFromString(L"7");
    return p;
  }

  // Event ID, recurrence state and pattern ID are left out on purpose: Update does not carry them,
  // and the tests of other copies check them separately.
  void ExpectSameData(CXTPCalendarEvent* a, CXTPCalendarEvent* b) {
    EXPECT_EQ(a->GetScheduleID(), b->GetScheduleID());
    EXPECT_STREQ(a->GetMultipleSchedules(), b->GetMultipleSchedules());
    EXPECT_STREQ(a->GetSubject(), b->GetSubject());
    EXPECT_STREQ(a->GetLocation(), b->GetLocation());
    EXPECT_EQ(a->GetLabelID(), b->GetLabelID());
    EXPECT_EQ(a->IsAllDayEvent(), b->IsAllDayEvent());
    EXPECT_EQ(a->GetStartTime(), b->GetStartTime());
    EXPECT_EQ(a->GetEndTime(), b->GetEndTime());
    EXPECT_EQ(a->IsReminder(), b->IsReminder());
    EXPECT_EQ(a->GetReminderMinutesBeforeStart(), b->GetReminderMinutesBeforeStart());
    EXPECT_STREQ(a->GetReminderSoundFile(), b->GetReminderSoundFile());
    EXPECT_STREQ(a->GetBody(), b->GetBody());
    EXPECT_EQ(a->GetBusyStatus(), b->GetBusyStatus());
    EXPECT_EQ(a->GetImportance(), b->GetImportance());
    EXPECT_EQ(a->GetCreationTime(), b->GetCreationTime());
    EXPECT_EQ(a->GetLastModificationTime(), b->GetLastModificationTime());
    EXPECT_EQ(a->IsMeeting(), b->IsMeeting());
    EXPECT_EQ(a->IsPrivate(), b->IsPrivate());
    EXPECT_EQ(a->IsRExceptionDeleted(), b->IsRExceptionDeleted());
    EXPECT_EQ(a->GetRException_StartTimeOrig(), b->GetRException_StartTimeOrig());
    EXPECT_EQ(a->GetRException_EndTimeOrig(), b->GetRException_EndTimeOrig());
    EXPECT_STREQ(a->GetCategories()->SaveToString(), b->GetCategories()->SaveToString());
    EXPECT_STREQ(a->GetCustomIcons()->SaveToString(), b->GetCustomIcons()->SaveToString());
    COleVariant var;
    EXPECT_EQ(a->GetCustomProperties()->GetCount(), b->GetCustomProperties()->GetCount());
    // When the first event has no such property, the equal counts above are the whole check. The
    // value is compared as text, found under a name that differs in case from the stored one.
    if (a->GetCustomProperties()->GetProperty(L"owner", var)) {
      COleVariant varB;
      ASSERT_TRUE(b->GetCustomProperties()->GetProperty(L"owner", varB));
      EXPECT_STREQ(V_BSTR(&var), V_BSTR(&varB));
    }
  }

  // New events take their times from this clock, and a test moves it by setting m_now. It is
  // declared before the provider and so is in place when the provider is made.
  zel::testing::FixedClock m_clock{kNow};
  CXTPCalendarData* m_pData = new CXTPCalendarData();
};

TEST_F(EventCopies, NewEventDefaults) {
  // An event can live without a provider, but what needs one then yields nothing: the calls below
  // return null or FALSE, and ResetData leaves the event as it was.
  CXTPCalendarEvent event(nullptr);
  EXPECT_EQ(event.GetEventID(), 0u);
  EXPECT_FALSE(event.IsMeeting());
  EXPECT_FALSE(event.IsPrivate());
  EXPECT_EQ(event.GetLabelID(), 0);
  EXPECT_EQ(event.IsVisible(), 1);
  // Zero is a real date, midnight of 30 December 1899, so an event whose times were never set
  // cannot be told from one placed there.
  EXPECT_EQ(event.GetStartTime(), COleDateTime(0.0));
  EXPECT_EQ(event.GetEndTime(), COleDateTime(0.0));
  EXPECT_EQ(event.GetReminderMinutesBeforeStart(), 15);
  EXPECT_FALSE(event.HasReminderSoundFile());
  EXPECT_EQ(event.GetBusyStatus(), 0);
  EXPECT_EQ(event.GetImportance(), 1);
  EXPECT_EQ(event.GetRecurrenceState(), 0);
  EXPECT_EQ(event.GetCreationTime(), kNow);
  EXPECT_EQ(event.GetLastModificationTime(), kNow);
  EXPECT_EQ(event.GetCustomProperties()->GetCount(), 0);
  EXPECT_EQ(event.GetCategories()->GetSize(), 0);
  // A null text is accepted and reads back as an empty string.
  event.SetSubject(nullptr);
  EXPECT_STREQ(event.GetSubject(), L"");
  // Without a provider: no label, no clone, no copy, no reset.
  EXPECT_EQ(event.GetLabel(), nullptr);
  EXPECT_FALSE(event.CloneEvent());
  CXTPCalendarEvent other(nullptr);
  EXPECT_FALSE(event.CopyTo(&other));
  event.SetBody(L"kept");
  event.ResetData();
  EXPECT_STREQ(event.GetBody(), L"kept");
}

TEST_F(EventCopies, UpdateCopiesTheDataNotTheIdentity) {
  CXTPCalendarEventPtr ptrSource = MakeFull();
  // The source gets a role that the target must not take over: after Update the target still has
  // state 0 and pattern 0.
  ptrSource->SetRecurrenceState(2, 9);
  CXTPCalendarEventPtr ptrTarget = m_pData->CreateNewEvent(5);
  // The target starts with entries of its own so that the test can tell replacing from merging.
  // Category 6 and the property "Gone" must both have disappeared.
  ptrTarget->GetCategories()->LoadFromString(L"6");
  ptrTarget->GetCustomProperties()->SetProperty(L"Gone", COleVariant(1L));
  EXPECT_TRUE(ptrTarget->Update(ptrSource));
  ExpectSameData(ptrSource, ptrTarget);
  EXPECT_EQ(ptrTarget->GetEventID(), 5u);
  EXPECT_EQ(ptrTarget->GetRecurrenceState(), 0);
  EXPECT_EQ(ptrTarget->GetRecurrencePatternID(), 0u);
  EXPECT_EQ(ptrTarget->GetDataProvider(), m_pData);
  // Updating an event from itself succeeds.
  EXPECT_TRUE(ptrTarget->Update(ptrTarget));

  // A source without custom properties keeps the target's; one without
  // category IDs empties the target's.
  CXTPSmartPtrInternalT<CBareEvent> ptrBare(new CBareEvent(m_pData));
  ptrBare->SetSubject(L"bare");
  EXPECT_TRUE(ptrTarget->Update(ptrBare));
  EXPECT_STREQ(ptrTarget->GetSubject(), L"bare");
  // The one property left is "Owner" from the earlier Update. The bare source does have an icon
  // list, an empty one, and so the target's icons are emptied in the ordinary way.
  EXPECT_EQ(ptrTarget->GetCustomProperties()->GetCount(), 1);
  EXPECT_EQ(ptrTarget->GetCategories()->GetSize(), 0);
  EXPECT_STREQ(ptrTarget->GetCustomIcons()->SaveToString(), L"");
}

TEST_F(EventCopies, CloneIsAnIndependentFullCopy) {
  CXTPCalendarEventPtr ptrSource = MakeFull();
  CXTPCalendarEventPtr ptrClone = ptrSource->CloneEvent();
  ASSERT_TRUE(ptrClone);
  EXPECT_NE(ptrClone.GetInterfacePtr(), ptrSource.GetInterfacePtr());
  // One reference too many would keep the clone, and the provider it holds, alive after the last
  // pointer to it is gone.
  EXPECT_EQ(ptrClone->m_dwRef, 1) << "the caller's holder has the only reference";
  // Unlike Update, a clone takes the event ID as well.
  EXPECT_EQ(ptrClone->GetEventID(), 42u);
  ExpectSameData(ptrSource, ptrClone);
  ptrClone->GetCategories()->Add(9);
  // This overwrites "Owner" under a name in other case, so a shared property bag would show "Bob"
  // in the source.
  ptrClone->GetCustomProperties()->SetProperty(L"owner", COleVariant(L"Bob"));
  EXPECT_STREQ(ptrSource->GetCategories()->SaveToString(), L"1,4");
  COleVariant var;
  ptrSource->GetCustomProperties()->GetProperty(L"owner", var);
  EXPECT_STREQ(V_BSTR(&var), L"Ann");
}

// The lists of an event as one text, to see that a copy is its own.
std::string Lists(CXTPCalendarEvent* p) {
  CString str = p->GetCategories()->SaveToString() + L";" + p->GetCustomIcons()->SaveToString();
  // Custom properties are given by number alone, so a full event reads "1,4;7;1" and one with
  // empty lists ";;0".
  str.AppendFormat(L";%d", p->GetCustomProperties()->GetCount());
  return std::string(CStringA(str).GetString());
}

TEST_F(EventCopies, ClonesOfEveryRoleAreEqualAndTheirOwn) {
  struct Row {
    const char* pcszName;
    // A function and not a finished event, so that each row is built inside the loop and dropped
    // before the next one.
    std::function<CXTPCalendarEventPtr()> make;
  };
  const Row rows[] = {
      {"plain, every field set", [&] { return MakeFull(); }},
      {"plain, lists empty",
       [&] {
         CXTPCalendarEventPtr p = m_pData->CreateNewEvent(43);
         p->SetSubject(L"bare");
         return p;
       }},
      {"occurrence",
       [&] {
         CXTPCalendarEventPtr p = MakeFull();
         EXPECT_TRUE(p->SetRecurrenceState(xtpCalendarRecurrenceOccurrence, 9));
         return p;
       }},
      {"exception, moved",
       [&] {
         CXTPCalendarEventPtr p = MakeFull();
         EXPECT_TRUE(p->MakeAsRException(9));
         // The start is moved after the event became an exception, so the copy must carry both the
         // new start and the original one.
         p->SetStartTime(At(5, 14));
         return p;
       }},
      {"master with an exception and a reminder entry",
       [&] {
         CXTPCalendarEventPtr p = MakeFull();
         CXTPCalendarRecurrencePatternPtr ptrPattern = m_pData->CreateNewRecurrencePattern(9);
         // The pattern's start is a time of day placed on day zero; the date of the series comes
         // from the pattern start date below.
         ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 9, 0, 0));
         ptrPattern->SetDurationMinutes(30);
         ptrPattern->SetPatternStartDate(At(3, 0));
         ptrPattern->SetEndAfterOccurrences(5);
         CXTPCalendarEventPtr ptrException = MakeFull();
         // The exception gets pattern ID 9, the ID of the pattern that it is then handed to.
         EXPECT_TRUE(ptrException->MakeAsRException(9));
         ptrException->SetSubject(L"moved once");
         EXPECT_TRUE(ptrPattern->SetException(ptrException));
         CXTPCalendarReminderForOccurrence entry;
         entry.m_dtOccurrenceStartTime = At(4, 9);
         entry.m_dtOccurrenceEndTime = At(4, 10);
         entry.m_nbIsReminder = 0;
         ptrPattern->GetOccReminders().Add(entry);
         // Taking a pattern is what makes the event a master; the loop below looks for that state
         // to check the pattern's contents too.
         EXPECT_TRUE(p->SetRecurrencePattern(ptrPattern));
         return p;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pcszName);
    CXTPCalendarEventPtr ptrSource = row.make();
    // Taken before any copying, so a later comparison also shows whether making the copies changed
    // the source.
    const std::string strSourceLists = Lists(ptrSource);
    CXTPCalendarEventPtr ptrClone = ptrSource->CloneEvent();
    ASSERT_TRUE(ptrClone);
    // A copy of the copy as well: its source's lists may not be made yet.
    CXTPCalendarEventPtr ptrSecond = ptrSource->CloneEvent()->CloneEvent();
    ASSERT_TRUE(ptrSecond);
    for (CXTPCalendarEvent* pCopy : {ptrClone.GetInterfacePtr(), ptrSecond.GetInterfacePtr()}) {
      EXPECT_EQ(pCopy->GetEventID(), ptrSource->GetEventID());
      EXPECT_EQ(pCopy->GetRecurrenceState(), ptrSource->GetRecurrenceState());
      EXPECT_EQ(pCopy->GetRecurrencePatternID(), ptrSource->GetRecurrencePatternID());
      EXPECT_EQ(pCopy->IsVisible(), ptrSource->IsVisible());
      EXPECT_TRUE(pCopy->IsEqualIDs(ptrSource));
      ExpectSameData(ptrSource, pCopy);
    }
    if (ptrSource->GetRecurrenceState() == xtpCalendarRecurrenceMaster) {
      // The pattern must come along with its exceptions and reminder entries, and the exception
      // must have its full lists, "1,4;7;1", and not just its subject.
      CXTPCalendarRecurrencePatternPtr ptrPattern = ptrClone->GetRecurrencePattern();
      ASSERT_TRUE(ptrPattern);
      EXPECT_EQ(ptrPattern->GetPatternID(), 9u);
      EXPECT_EQ(ptrPattern->GetOccReminders().GetSize(), 1);
      CXTPCalendarEventsPtr ptrExceptions = ptrPattern->GetExceptions();
      ASSERT_EQ(ptrExceptions->GetCount(), 1);
      EXPECT_STREQ(ptrExceptions->GetAt(0)->GetSubject(), L"moved once");
      EXPECT_EQ(Lists(ptrExceptions->GetAt(0)), "1,4;7;1");
    }

    // Each list of the copy is its own, both ways.
    ptrClone->GetCategories()->Add(9);
    // Changing the first clone must leave both the source and the second clone as they were.
    ptrClone->GetCustomIcons()->Add(8);
    ptrClone->GetCustomProperties()->SetProperty(L"added", COleVariant(1L));
    EXPECT_EQ(Lists(ptrSource), strSourceLists);
    EXPECT_EQ(Lists(ptrSecond), strSourceLists);
    // Now the other direction: emptying the source must not reach a copy made earlier.
    ptrSource->GetCategories()->RemoveAll();
    ptrSource->GetCustomProperties()->RemoveAll();
    EXPECT_EQ(Lists(ptrSecond), strSourceLists);
  }
}

TEST_F(EventCopies, ListsACopyHasNotMadeYetAreEmptyOnes) {
  CXTPCalendarEventPtr ptrEmpty = m_pData->CreateNewEvent(50);
  CXTPCalendarEventPtr ptrFull = MakeFull();

  CXTPCalendarEventPtr ptrCopy = ptrEmpty->CloneEvent();
  // A list that has not been made yet must not show to callers: the getter hands out an empty one,
  // never null, for this copy.
  ASSERT_NE(ptrCopy->GetCustomProperties(), nullptr);
  EXPECT_EQ(ptrCopy->GetCustomProperties()->GetCount(), 0);
  COleVariant var;
  EXPECT_FALSE(ptrCopy->GetCustomProperties()->GetProperty(L"owner", var));
  EXPECT_FALSE(ptrCopy->GetCustomProperties()->RemoveProperty(L"owner"));
  EXPECT_EQ(Lists(ptrCopy), ";;0");

  // Copied from: a full event's lists are emptied, by Update and CopyTo.
  CXTPCalendarEventPtr ptrTarget = MakeFull();
  // A list not made yet counts as empty and so clears the target's entries. This differs from an
  // event with its property bag removed, which leaves the target's properties alone. The target
  // goes from "1,4;7;1" to ";;0".
  EXPECT_TRUE(ptrTarget->Update(ptrEmpty->CloneEvent()));
  EXPECT_EQ(Lists(ptrTarget), ";;0");
  // A fresh full target, since the last one is already empty and would prove nothing.
  ptrTarget = MakeFull();
  EXPECT_TRUE(ptrEmpty->CloneEvent()->CopyTo(ptrTarget));
  EXPECT_EQ(Lists(ptrTarget), ";;0");

  // Copied into: the lists are made with the source's entries.
  CXTPCalendarEventPtr ptrFilled = ptrEmpty->CloneEvent();
  EXPECT_TRUE(ptrFilled->Update(ptrFull));
  ExpectSameData(ptrFull, ptrFilled);

  // The pre-store step on a copy without lists neither fails nor makes any.
  CXTPCalendarEventPtr ptrStored = ptrEmpty->CloneEvent();
  ptrStored->ClearIntermediateData();
  EXPECT_EQ(Lists(ptrStored), ";;0");
}

TEST_F(EventCopies, CopiesKeepTheSourceTimesAndNewEventsStillReadTheClock) {
  CXTPCalendarEventPtr ptrSource = m_pData->CreateNewEvent(60);
  EXPECT_EQ(ptrSource->GetCreationTime(), kNow);
  ptrSource->SetLastModificationTime(At(1, 9));
  // With the clock moved on, a copy that read it would show the 20th, while a true copy still has
  // the source's 8:15 on the 1st.
  m_clock.m_now = At(20, 12);

  CXTPCalendarEventPtr ptrClone = ptrSource->CloneEvent();
  EXPECT_EQ(ptrClone->GetCreationTime(), kNow);
  EXPECT_EQ(ptrClone->GetLastModificationTime(), At(1, 9));
  EXPECT_EQ(m_pData->CreateNewEvent(61)->GetCreationTime(), At(20, 12));

  CXTPCalendarEventPtr ptrMaster = m_pData->CreateNewEvent(62);
  CXTPCalendarRecurrencePatternPtr ptrPattern = m_pData->CreateNewRecurrencePattern(8);
  ptrPattern->SetPatternStartDate(At(3, 0));
  ASSERT_TRUE(ptrMaster->SetRecurrencePattern(ptrPattern));
  CXTPCalendarEventPtr ptrOccurrence = ptrMaster->CloneForOccurrence(At(3, 9), At(3, 10));
  ASSERT_TRUE(ptrOccurrence);
  // The master was made at this same clock time, so this check alone does not show where the time
  // came from. The next one does: the clock then stands at the 21st and the occurrence still has
  // the master's 20th.
  EXPECT_EQ(ptrOccurrence->GetCreationTime(), At(20, 12));
  m_clock.m_now = At(21, 12);
  EXPECT_EQ(ptrMaster->CloneForOccurrence(At(4, 9), At(4, 10))->GetCreationTime(), At(20, 12));
  EXPECT_EQ(m_pData->CreateNewEvent(63)->GetCreationTime(), At(21, 12));

  ptrClone->ResetData();
  // ResetData gives the fields of a new event, so here the creation time does come from the clock.
  EXPECT_EQ(ptrClone->GetCreationTime(), At(21, 12)) << "a reset is no copy";
}

// A provider whose events are of its own class: copies are of that class.
class CNotedEvent : public CXTPCalendarEvent {
 public:
  explicit CNotedEvent(CXTPCalendarData* pData) : CXTPCalendarEvent(pData) {}
  CString m_strNote = L"own class";
};

class CNotedEventsData : public CXTPCalendarData {
 public:
  // The override follows the same ID rule as the base provider: a given ID is used as it stands,
  // and 0 asks for the next temporary one.
  CXTPCalendarEventPtr NewEvent(DWORD dwEventID) override {
    CXTPCalendarEventPtr ptrEvent(new CNotedEvent(this));
    ptrEvent->SetEventID(dwEventID ? dwEventID : GetNextFreeTempID());
    return ptrEvent;
  }
};

TEST(EventCopiesOfAnotherProvider, AreMadeByItsOwnNewEvent) {
  zel::testing::FixedClock clock(kNow);
  auto* pData = new CNotedEventsData();
  {
    CXTPCalendarEventPtr ptrSource = pData->CreateNewEvent(5);
    ptrSource->SetSubject(L"source");
    ptrSource->GetCategories()->Add(3);
    clock.m_now = At(20, 12);
    CXTPCalendarEventPtr ptrClone = ptrSource->CloneEvent();
    // CloneEvent has to go through the provider's virtual NewEvent, or the copy would be a plain
    // base event without the note and this cast would give null.
    auto* pNoted = dynamic_cast<CNotedEvent*>(ptrClone.GetInterfacePtr());
    ASSERT_NE(pNoted, nullptr);
    EXPECT_STREQ(pNoted->m_strNote, L"own class");
    EXPECT_STREQ(ptrClone->GetSubject(), L"source");
    EXPECT_EQ(ptrClone->GetCreationTime(), kNow);
    EXPECT_STREQ(ptrClone->GetCategories()->SaveToString(), L"3");
    // Nothing of the copy is left for the base's making of a later event.
    CXTPCalendarData base;
    // The clone kept 8:15, and an event made afterwards by another provider on the same thread
    // must read the clock again.
    EXPECT_EQ(base.CreateNewEvent(6)->GetCreationTime(), At(20, 12));
  }
  pData->InternalRelease();
}

// Copies and new events made side by side on two threads: every copy has
// its source's times and every new event the clock's. Some events of each
// thread are freed by the other one.
TEST_F(EventCopies, CopiesOnTwoThreadsKeepTheirOwnMarks) {
  // One source is cloned by both threads at once, so this also exercises cloning and counting
  // references to a shared event and provider.
  CXTPCalendarEventPtr ptrSource = m_pData->CreateNewEvent(70);
  ptrSource->SetCreationTime(At(1, 1));
  // The threads count their failures here, and the total is checked once after both are done.
  std::atomic<int> nWrong{0};
  std::vector<CXTPCalendarEventPtr> kept[3];
  // Clones and new events alternate, so a mark meant for a copy that leaked into the next creation
  // would give that event the wrong time, or the reverse.
  auto work = [&](DWORD dwFirstID, std::vector<CXTPCalendarEventPtr>& rKept) {
    for (DWORD i = 0; i < 5000; ++i) {
      CXTPCalendarEventPtr ptrClone = ptrSource->CloneEvent();
      if (!ptrClone || ptrClone->GetCreationTime() != At(1, 1)) ++nWrong;
      // The three calls use IDs from 10000, 20000 and 30000 with 5000 each, so the ranges do not
      // overlap, and given IDs leave the temporary counter alone.
      CXTPCalendarEventPtr ptrNew = m_pData->CreateNewEvent(dwFirstID + i);
      if (!ptrNew || ptrNew->GetCreationTime() != kNow) ++nWrong;
      // Every fiftieth clone is kept, 100 in each call, so that it outlives the loop and can be
      // freed by the other thread.
      if (i % 50 == 0) rKept.push_back(ptrClone);
    }
  };
  work(30000, kept[0]);  // this thread frees events first
  std::thread other([&] {
    work(10000, kept[1]);
    // These were made by the main thread before this one started. The main thread does not touch
    // kept[0] again, so no lock is needed.
    kept[0].clear();
  });
  work(20000, kept[2]);
  // The join has to come first, because the other thread fills kept[1] until it ends; after that
  // its clones are freed here.
  other.join();
  kept[1].clear();
  kept[2].clear();
  EXPECT_EQ(nWrong.load(), 0);
}

TEST_F(EventCopies, CopyCarriesOccurrenceAndExceptionRoles) {
  CXTPCalendarEventPtr ptrException = MakeFull();
  ASSERT_TRUE(ptrException->MakeAsRException(9));
  ptrException->SetStartTime(At(5, 14));  // moved away from the occurrence it replaces
  // MakeAsRException took the start at that moment, 9:00 on the 3rd, in place of the 4th that
  // MakeFull had set. The later move did not change it.
  EXPECT_EQ(ptrException->GetRException_StartTimeOrig(), At(3, 9));

  CXTPCalendarEventPtr ptrCopy = m_pData->CreateNewEvent(77);
  // The target has a role and pattern of its own beforehand, so the test shows them being
  // replaced.
  ptrCopy->SetRecurrenceState(2, 3);
  EXPECT_TRUE(ptrException->CopyTo(ptrCopy));
  // CopyTo stands between Update and CloneEvent: it carries the recurrence role and pattern ID but
  // leaves the target its own event ID.
  EXPECT_EQ(ptrCopy->GetEventID(), 77u);
  EXPECT_EQ(ptrCopy->GetRecurrenceState(), 3);
  EXPECT_EQ(ptrCopy->GetRecurrencePatternID(), 9u);
  EXPECT_EQ(ptrCopy->GetRException_StartTimeOrig(), At(3, 9));
  EXPECT_EQ(ptrCopy->GetStartTime(), At(5, 14));
  // This holds although the event IDs are 77 and 42, so exceptions are not told apart by event ID
  // alone.
  EXPECT_TRUE(ptrCopy->IsEqualIDs(ptrException));

  CXTPCalendarEventPtr ptrPlain = m_pData->CreateNewEvent(78);
  EXPECT_TRUE(ptrPlain->CopyTo(ptrCopy));
  EXPECT_EQ(ptrCopy->GetRecurrenceState(), 0) << "the copy's own role is reset first";
  EXPECT_EQ(ptrCopy->GetRecurrencePatternID(), 0u);
  // A null target is refused with FALSE.
  EXPECT_FALSE(ptrPlain->CopyTo(nullptr));
}

TEST_F(EventCopies, ResetDataBringsBackNewEventFields) {
  CXTPCalendarEventPtr ptrEvent = MakeFull();
  ptrEvent->SetRecurrenceState(2, 9);
  m_clock.m_now = At(20, 12);
  ptrEvent->ResetData();
  // The ID is the one thing checked here that survives a reset; the role, the fields and the lists
  // go back to those of a new event.
  EXPECT_EQ(ptrEvent->GetEventID(), 42u);
  EXPECT_EQ(ptrEvent->GetRecurrenceState(), 0);
  EXPECT_STREQ(ptrEvent->GetSubject(), L"");
  EXPECT_EQ(ptrEvent->GetImportance(), 1);
  EXPECT_EQ(ptrEvent->GetReminderMinutesBeforeStart(), 15);
  EXPECT_EQ(ptrEvent->GetStartTime(), COleDateTime(0.0));
  EXPECT_EQ(ptrEvent->GetCreationTime(), At(20, 12));
  EXPECT_EQ(ptrEvent->GetCategories()->GetSize(), 0);
  EXPECT_EQ(ptrEvent->GetCustomProperties()->GetCount(), 0)
      << "the new event's empty bag replaces the old one";
}

TEST_F(EventCopies, ClearIntermediateDataDropsTheSnoozeOnlyWithoutReminder) {
  CXTPCalendarEventPtr ptrEvent = m_pData->CreateNewEvent();
  const COleVariant varSnoozed(45000.5);
  ptrEvent->GetCustomProperties()->SetProperty(L"*xtp*NextReminderTime_Snoozed", varSnoozed);
  // A second property that is not about reminders, to show that the step removes one entry and
  // does not empty the bag.
  ptrEvent->GetCustomProperties()->SetProperty(L"other", varSnoozed);
  ptrEvent->SetReminder(TRUE);
  ptrEvent->ClearIntermediateData();
  // While the reminder is on, the snooze time is still needed and both properties stay.
  EXPECT_EQ(ptrEvent->GetCustomProperties()->GetCount(), 2);
  ptrEvent->SetReminder(FALSE);
  ptrEvent->ClearIntermediateData();
  COleVariant var;
  // Looked up in other case than it was stored, so a miss here means the property is really gone
  // and not merely spelled differently.
  EXPECT_FALSE(ptrEvent->GetCustomProperties()->GetProperty(L"*XTP*NextReminderTime_Snoozed", var));
  EXPECT_TRUE(ptrEvent->GetCustomProperties()->GetProperty(L"other", var));
}

TEST_F(EventCopies, LabelFoundDirectlyOrByScan) {
  CXTPCalendarEventPtr ptrEvent = m_pData->CreateNewEvent();
  ptrEvent->SetLabelID(7);
  ASSERT_NE(ptrEvent->GetLabel(), nullptr);
  EXPECT_EQ(ptrEvent->GetLabel()->m_nLabelID, 7);
  // In the default list the label with ID 7 also stands at position 7, so it can be found by
  // position.
  EXPECT_EQ(ptrEvent->GetLabel(), m_pData->GetLabelList()->GetAt(7));

  // A list appended out of ID order is scanned.
  auto* pLabels = new CXTPCalendarEventLabels();
  pLabels->Add(new CXTPCalendarEventLabel(3, RGB(1, 1, 1), L"c"));
  // Here ID 7 stands at position 1 and the list has no position 7, so a lookup by position must
  // first check the range and then fall back to comparing IDs.
  pLabels->Add(new CXTPCalendarEventLabel(7, RGB(2, 2, 2), L"g"));
  m_pData->SetLabels(pLabels);
  // The provider holds its own reference to the list, so the test gives up the one it got from
  // new.
  pLabels->InternalRelease();
  ASSERT_NE(ptrEvent->GetLabel(), nullptr);
  EXPECT_STREQ(ptrEvent->GetLabel()->m_strName, L"g");
  ptrEvent->SetLabelID(11);
  // An ID that is in no label gives null, so callers must be ready for an event without a label.
  EXPECT_EQ(ptrEvent->GetLabel(), nullptr);
}

TEST_F(EventCopies, ProviderHandsOutTemporaryIDsButNeverZero) {
  // After the reset in SetUp the counter starts at the largest DWORD and goes down, which keeps
  // temporary IDs far from small given ones.
  EXPECT_EQ(m_pData->CreateNewEvent()->GetEventID(), 0xFFFFFFFFu);
  // Events and patterns draw from the same counter, so a temporary event ID and a temporary
  // pattern ID do not coincide.
  EXPECT_EQ(m_pData->CreateNewRecurrencePattern()->GetPatternID(), 0xFFFFFFFEu) << "one counter";
  EXPECT_EQ(m_pData->NewEvent()->GetEventID(), 0xFFFFFFFDu);
  EXPECT_EQ(m_pData->CreateNewEvent(12)->GetEventID(), 12u) << "a given ID takes none";
  EXPECT_EQ(m_pData->NewEvent()->GetEventID(), 0xFFFFFFFCu);

  // From 1 the counter wraps past 0, which means "no ID".
  CXTPCalendarData::SetNextFreeTempID(1);
  EXPECT_EQ(m_pData->CreateNewEvent()->GetEventID(), 1u);
  // The step from 1 would reach 0, so the counter goes round to the top again.
  EXPECT_EQ(m_pData->CreateNewEvent()->GetEventID(), 0xFFFFFFFFu);
  // A loader whose smallest ID was 1 leaves the counter at 0.
  CXTPCalendarData::SetNextFreeTempID(0);
  // A counter left at 0 must be skipped at the moment an ID is taken, not just when counting down.
  EXPECT_EQ(m_pData->CreateNewRecurrencePattern()->GetPatternID(), 0xFFFFFFFFu);
}

TEST_F(EventCopies, EventsHoldTheirProviderAndTheProviderItsLists) {
  auto* pData = new CXTPCalendarData();
  EXPECT_EQ(pData->m_dwRef, 1);
  EXPECT_FALSE(pData->IsOpen());
  EXPECT_EQ(pData->GetLabels()->GetCount(), 11);
  EXPECT_TRUE(pData->GetLabels()->m_bDefaultValues);
  EXPECT_EQ(pData->GetCategories()->GetCount(), 6);
  EXPECT_EQ(pData->GetCustomProperties()->GetCount(), 0);
  // An unknown pattern ID gives an empty pointer.
  EXPECT_FALSE(pData->GetRecurrencePattern(1));
  {
    CXTPCalendarEventPtr ptrEvent = pData->CreateNewEvent();
    CXTPCalendarRecurrencePatternPtr ptrPattern = pData->CreateNewRecurrencePattern();
    // One reference from the creator, one held by the event and one held by the pattern.
    EXPECT_EQ(pData->m_dwRef, 3);
    // With the creator's reference gone, the event and the pattern still hold the provider, so it
    // and its labels can be used until the end of this block.
    pData->InternalRelease();  // the events keep it alive
    EXPECT_EQ(ptrEvent->GetDataProvider()->m_dwRef, 2);
    EXPECT_EQ(ptrEvent->GetLabel()->m_strName.IsEmpty(), FALSE);
  }
  // The last holder gone: the provider and its lists are freed (no way to
  // look, but a leak or a double release shows under the heap checks).

  CXTPCalendarData data;
  auto* pLabels = new CXTPCalendarEventLabels();
  data.SetLabels(pLabels);
  // The creator and the provider hold one reference each, and so the release at the end leaves the
  // list alive for the provider.
  EXPECT_EQ(pLabels->m_dwRef, 2);
  EXPECT_FALSE(pLabels->m_bDefaultValues);
  pLabels->InternalRelease();
}

TEST_F(EventCopies, TestStoreKeepsCopies) {
  zel::testing::CTestCalendarStore store;
  CXTPCalendarEventPtr ptrEvent = MakeFull();
  // Filled in by the store with the ID the event was stored under, here the event's own 42.
  DWORD dwID = 0;
  ASSERT_TRUE(store.StoreNewEvent(ptrEvent, dwID));
  EXPECT_EQ(dwID, 42u);
  // The caller's event is changed after storing; had the store kept that object and not a copy,
  // the read below would show the new subject.
  ptrEvent->SetSubject(L"changed after storing");
  CXTPCalendarEventPtr ptrRead = store.StoreReadEvent(42);
  ASSERT_TRUE(ptrRead);
  EXPECT_STREQ(ptrRead->GetSubject(), L"Review");
  // A taken ID is refused, and changing a stored event has its own call.
  EXPECT_FALSE(store.StoreNewEvent(ptrEvent, dwID)) << "the ID is taken";
  EXPECT_TRUE(store.StoreChangedEvent(ptrEvent));
  EXPECT_STREQ(store.StoreReadEvent(42)->GetSubject(), L"changed after storing");
  // The refused second store and the change must not have added another event.
  EXPECT_EQ(store.QueryAllEvents()->GetCount(), 1);
  EXPECT_TRUE(store.StoreDeletedEvent(ptrEvent));
  EXPECT_FALSE(store.StoreReadEvent(42));
}

}  // namespace
