// Event and pattern records through both stores: the round trips, the
// version rows of older event records, and the reminder entries that are
// written with a pattern and removed again.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

// Whole hours in June 2024; hour 0 gives midnight, so At(4, 0) is also the end of the 3rd.
COleDateTime At(int nDay, int nHour) { return COleDateTime(2024, 6, nDay, nHour, 0, 0); }

// Each TEST_P runs twice, once on the archive store (parameter false) and once on the XML store
// (true). Save and Load go through the one m_store, so a test saves first and then reads back what
// that same store kept.
class Records : public ::testing::TestWithParam<bool> {
 protected:
  // Temporary IDs are counted outside the fixture. Without the reset the IDs handed out here would
  // depend on which tests ran earlier, and a check for an exact temporary ID would fail.
  void SetUp() override {
    zel::testing::ResetCalendarTempIDs();
    m_store = GetParam() ? zel::testing::MakeXmlStore() : zel::testing::MakeArchiveStore();
  }
  // Opens the store for writing, lets the callback write, then closes it. The exchange belongs to
  // the store and is given back through Close, so a callback must not keep the pointer.
  void Save(const std::function<void(CXTPPropExchange*)>& write) {
    CXTPPropExchange* pPX = m_store->Open(FALSE);
    write(pPX);
    m_store->Close(pPX);
  }
  // The reading counterpart: TRUE opens the store for loading. One saved record can be loaded more
  // than once, as LoadedMasterGetsANewPattern does with two different events.
  void Load(const std::function<void(CXTPPropExchange*)>& read) {
    CXTPPropExchange* pPX = m_store->Open(TRUE);
    read(pPX);
    m_store->Close(pPX);
  }

  // Makes the events and patterns. The smart pointers in a test body are gone before the fixture's
  // members are destroyed, so no event outlives this object.
  zel::testing::CTestCalendarStore m_data;
  std::unique_ptr<zel::testing::ExchangeStore> m_store;
};

// Gives the fields values of their own, saves, and loads into a second event. A zero is data too:
// importance 0 and 0 reminder minutes must come back as 0 and not be taken for a missing value.
TEST_P(Records, EventRoundTripsEveryField) {
  CXTPCalendarEventPtr ptrEvent = m_data.CreateNewEvent(31);
  ptrEvent->SetScheduleID(5);
  ptrEvent->SetSubject(L"Review");
  ptrEvent->SetLocation(L"Room 2");
  ptrEvent->SetBody(L"Line one\nline two");
  ptrEvent->SetAllDayEvent(TRUE);
  // The all-day flag does not round the times to whole days: 9:00 on the 3rd is stored and
  // expected back as 9:00.
  ptrEvent->SetStartTime(At(3, 9));
  ptrEvent->SetEndTime(At(4, 0));
  ptrEvent->SetLabelID(4);
  ptrEvent->SetBusyStatus(3);
  ptrEvent->SetImportance(0);
  ptrEvent->SetReminder(TRUE);
  ptrEvent->SetReminderMinutesBeforeStart(0);
  ptrEvent->SetReminderSoundFile(L"ding.wav");
  ptrEvent->SetCreationTime(At(1, 8));
  ptrEvent->SetLastModificationTime(At(2, 8));
  ptrEvent->SetMeeting(TRUE);
  ptrEvent->SetPrivate(TRUE);
  ptrEvent->GetCustomProperties()->SetProperty(L"Owner", COleVariant(L"Ann"));
  ptrEvent->GetCategories()->LoadFromString(L"2,6");
  ptrEvent->GetCustomIcons()->LoadFromString(L"9");
  // Saving also changes the event itself. No schedules text was set, so the save builds "|5|" from
  // schedule ID 5 and leaves it in the event as well as in the record.
  Save([&](CXTPPropExchange* pPX) { ptrEvent->DoPropExchange(pPX); });
  EXPECT_STREQ(ptrEvent->GetMultipleSchedules(), L"|5|") << "derived when saved";

  // Created without an ID, so the 31 checked below can only come from the record.
  CXTPCalendarEventPtr ptrRead = m_data.CreateNewEvent();
  Load([&](CXTPPropExchange* pPX) { ptrRead->DoPropExchange(pPX); });
  EXPECT_EQ(ptrRead->GetEventID(), 31u);
  EXPECT_EQ(ptrRead->GetScheduleID(), 5u);
  EXPECT_STREQ(ptrRead->GetMultipleSchedules(), L"|5|");
  EXPECT_STREQ(ptrRead->GetSubject(), L"Review");
  EXPECT_STREQ(ptrRead->GetLocation(), L"Room 2");
  EXPECT_STREQ(ptrRead->GetBody(), L"Line one\nline two");
  EXPECT_TRUE(ptrRead->IsAllDayEvent());
  EXPECT_EQ(ptrRead->GetStartTime(), At(3, 9));
  EXPECT_EQ(ptrRead->GetEndTime(), At(4, 0));
  EXPECT_EQ(ptrRead->GetLabelID(), 4);
  EXPECT_EQ(ptrRead->GetBusyStatus(), 3);
  EXPECT_EQ(ptrRead->GetImportance(), 0);
  EXPECT_TRUE(ptrRead->IsReminder());
  EXPECT_EQ(ptrRead->GetReminderMinutesBeforeStart(), 0);
  EXPECT_STREQ(ptrRead->GetReminderSoundFile(), L"ding.wav");
  EXPECT_EQ(ptrRead->GetCreationTime(), At(1, 8));
  EXPECT_EQ(ptrRead->GetLastModificationTime(), At(2, 8));
  EXPECT_TRUE(ptrRead->IsMeeting());
  EXPECT_TRUE(ptrRead->IsPrivate());
  EXPECT_EQ(ptrRead->GetRecurrenceState(), 0);
  COleVariant var;
  // Stored as "Owner" and looked up as "owner": property names match without regard to case. The
  // assertion stops the test here because the next line reads the variant as a string.
  ASSERT_TRUE(ptrRead->GetCustomProperties()->GetProperty(L"owner", var));
  EXPECT_STREQ(V_BSTR(&var), L"Ann");
  EXPECT_STREQ(ptrRead->GetCategories()->SaveToString(), L"2,6");
  EXPECT_STREQ(ptrRead->GetCustomIcons()->SaveToString(), L"9");
}

// A copy makes a list only when its source has entries; a record of it
// still holds every list, so that what follows reads back in place.
TEST_P(Records, ACopyWritesTheListsItHasNotMadeYet) {
  CXTPCalendarEventPtr ptrSource = m_data.CreateNewEvent(32);
  ptrSource->SetSubject(L"copied");
  ptrSource->GetCategories()->LoadFromString(L"3,5");
  CXTPCalendarEventPtr ptrCopy = ptrSource->CloneEvent();
  Save([&](CXTPPropExchange* pPX) {
    CXTPPropExchangeSection secCopy(pPX->GetSection(L"Copy"));
    ptrCopy->DoPropExchange(secCopy);
    // A marker written to the parent after the copy's section. An archive is read strictly in
    // sequence, so if the copy left out one of its empty lists, the load would take later bytes
    // for that list and 77 would not come back.
    long nAfter = 77;
    pPX->ExchangeProp(L"After", VT_I4, &nAfter);
  });

  CXTPCalendarEventPtr ptrRead = m_data.CreateNewEvent();
  // The target starts with a property and an icon that the record does not have. Loading an empty
  // list must clear what was there; a load that skipped empty lists would leave "stale" and icon 4
  // in place.
  ptrRead->GetCustomProperties()->SetProperty(L"stale", COleVariant(1L));
  ptrRead->GetCustomIcons()->LoadFromString(L"4");
  // Starts at 0 so that the 77 expected at the end can only have come from the store.
  long nAfter = 0;
  Load([&](CXTPPropExchange* pPX) {
    CXTPPropExchangeSection secCopy(pPX->GetSection(L"Copy"));
    ptrRead->DoPropExchange(secCopy);
    pPX->ExchangeProp(L"After", VT_I4, &nAfter);
  });
  EXPECT_STREQ(ptrRead->GetSubject(), L"copied");
  EXPECT_STREQ(ptrRead->GetCategories()->SaveToString(), L"3,5");
  EXPECT_STREQ(ptrRead->GetCustomIcons()->SaveToString(), L"");
  EXPECT_EQ(ptrRead->GetCustomProperties()->GetCount(), 0);
  EXPECT_EQ(nAfter, 77);
}

TEST_P(Records, ExceptionKeepsItsReplacedTimesAndAnOccurrenceWritesNone) {
  CXTPCalendarEventPtr ptrException = m_data.CreateNewEvent(40);
  // The times have to be set before MakeAsRException, which records the current ones as the
  // replaced times: 9:00 to 10:00 on the 3rd. The setters after it move only the event, to 14:00
  // to 15:00 on the 5th, so the two pairs differ and a mix-up would show.
  ptrException->SetStartTime(At(3, 9));
  ptrException->SetEndTime(At(3, 10));
  ptrException->MakeAsRException(12);
  ptrException->SetStartTime(At(5, 14));
  ptrException->SetEndTime(At(5, 15));
  ptrException->SetRExceptionDeleted(TRUE);
  CXTPCalendarEventPtr ptrOccurrence = m_data.CreateNewEvent(41);
  ptrOccurrence->SetRecurrenceState(2, 12);
  ptrOccurrence->SetRException_StartTimeOrig(At(9, 9));  // not part of its record
  Save([&](CXTPPropExchange* pPX) {
    // Both records use the same key names, so each gets a section of its own. The load opens the
    // sections in the same order, as a store read in sequence needs.
    CXTPPropExchangeSection secA(pPX->GetSection(L"Exception"));
    ptrException->DoPropExchange(secA);
    CXTPPropExchangeSection secB(pPX->GetSection(L"Occurrence"));
    ptrOccurrence->DoPropExchange(secB);
  });
  CXTPCalendarEventPtr ptrExceptionRead = m_data.CreateNewEvent();
  CXTPCalendarEventPtr ptrOccurrenceRead = m_data.CreateNewEvent();
  Load([&](CXTPPropExchange* pPX) {
    CXTPPropExchangeSection secA(pPX->GetSection(L"Exception"));
    ptrExceptionRead->DoPropExchange(secA);
    CXTPPropExchangeSection secB(pPX->GetSection(L"Occurrence"));
    ptrOccurrenceRead->DoPropExchange(secB);
  });
  EXPECT_EQ(ptrExceptionRead->GetRecurrenceState(), 3);
  EXPECT_EQ(ptrExceptionRead->GetRecurrencePatternID(), 12u);
  EXPECT_TRUE(ptrExceptionRead->IsRExceptionDeleted());
  EXPECT_EQ(ptrExceptionRead->GetRException_StartTimeOrig(), At(3, 9))
      << "the saved replaced times, not the ones the state change recorded";
  EXPECT_EQ(ptrExceptionRead->GetRException_EndTimeOrig(), At(3, 10));
  EXPECT_EQ(ptrExceptionRead->GetStartTime(), At(5, 14));
  EXPECT_EQ(ptrOccurrenceRead->GetRecurrenceState(), 2);
  EXPECT_EQ(ptrOccurrenceRead->GetRecurrencePatternID(), 12u);
  // 0.0 is midnight on 30 December 1899. The occurrence was given 9:00 on the 9th before the save,
  // so finding 0.0 shows that the time was not written.
  EXPECT_EQ(ptrOccurrenceRead->GetRException_StartTimeOrig(), COleDateTime(0.0));
}

// The event's record names its pattern but does not contain it. A load in the master state
// therefore asks the provider for a new pattern, which gets a temporary ID instead of the saved
// 60.
TEST_P(Records, LoadedMasterGetsANewPattern) {
  CXTPCalendarEventPtr ptrMaster = m_data.CreateNewEvent(50);
  CXTPCalendarRecurrencePatternPtr ptrPattern = m_data.CreateNewRecurrencePattern(60);
  ptrMaster->SetRecurrencePattern(ptrPattern);
  ptrMaster->GetCategories()->LoadFromString(L"1");
  Save([&](CXTPPropExchange* pPX) { ptrMaster->DoPropExchange(pPX); });
  // Numbering starts over, and the event below is given an explicit ID, so the pattern made during
  // the load gets the first temporary ID, 0xFFFFFFFF.
  zel::testing::ResetCalendarTempIDs();
  CXTPCalendarEventPtr ptrRead = m_data.CreateNewEvent(1);
  Load([&](CXTPPropExchange* pPX) { ptrRead->DoPropExchange(pPX); });
  EXPECT_EQ(ptrRead->GetRecurrenceState(), 1);
  EXPECT_EQ(ptrRead->GetRecurrencePatternID(), 0xFFFFFFFFu)
      << "a temporary pattern until the file's loader hands over the saved one";
  // The lists follow the recurrence part in the record, so a category that reads back shows the
  // load went on past the new pattern.
  EXPECT_STREQ(ptrRead->GetCategories()->SaveToString(), L"1");

  // Without a provider no pattern can be made: the load stops before the
  // lists.
  CXTPCalendarEvent orphan(nullptr);
  // The record holds category 1. The event is given 3 beforehand, so a 3 afterwards proves that
  // the load ended before it reached the lists.
  orphan.GetCategories()->LoadFromString(L"3");
  Load([&](CXTPPropExchange* pPX) { orphan.DoPropExchange(pPX); });
  // With no pattern the master state is not taken on either; the event stays plain and is not left
  // as a master without a series.
  EXPECT_EQ(orphan.GetRecurrenceState(), 0);
  EXPECT_STREQ(orphan.GetCategories()->SaveToString(), L"3");
}

// The states in use are 0 plain, 1 master, 2 occurrence and 3 exception. A record with state 7
// loads as 0, and its pattern ID 60 is dropped too, so a plain event never points at a series. The
// record is written by hand because the event's own save would not produce such a state.
TEST(EventRecordStates, AStateOutsideTheRolesLoadsPlain) {
  zel::testing::CTestCalendarStore data;
  auto store = zel::testing::MakeXmlStore();
  {
    CXTPPropExchange* pPX = store->Open(FALSE);
    long nState = 7, nPattern = 60;
    // Just two keys are written. The XML store finds values by name, so a record may lack the
    // others.
    pPX->ExchangeProp(L"RecurrenceState", VT_I4, &nState);
    pPX->ExchangeProp(L"RecurrencePatternID", VT_I4, &nPattern);
    store->Close(pPX);
  }
  CXTPCalendarEventPtr ptrOdd = data.CreateNewEvent(2);
  CXTPPropExchange* pPX = store->Open(TRUE);
  ptrOdd->DoPropExchange(pPX);
  store->Close(pPX);
  EXPECT_EQ(ptrOdd->GetRecurrenceState(), 0);
  EXPECT_EQ(ptrOdd->GetRecurrencePatternID(), 0u);
}

// Bool() yields false and true, giving the test name endings Archive and Xml. The instantiation
// covers the whole suite, including the TEST_P further down, because GoogleTest combines tests and
// parameters at run time.
INSTANTIATE_TEST_SUITE_P(Stores, Records, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Xml" : "Archive");
                         });

// Older records, written key by key into the XML store as their versions
// had them.
struct VersionCase {
  // Written to the "Version" key; the one value that differs between the records of the cases.
  long nVersion;
  const wchar_t* pszBody;         // read from "Body" or "Description"
  BOOL bReminder;
  // Empty where the version does not read the key, although the record holds "|5|7|".
  const wchar_t* pszSchedules;
  const wchar_t* pszCategories;
};

// Each record holds the same full set of keys, whatever its version, so a difference in the result
// comes from the reader's choice by version. Each version adds to the one before: 2 takes the body
// from "Body" and reads the reminder, 3 adds the categories, 4 the schedules text.
TEST(EventRecordVersions, OlderRecordsReadWhatTheirVersionHad) {
  const VersionCase kCases[] = {
      {1, L"described", FALSE, L"", L""},
      {2, L"bodied", TRUE, L"", L""},
      {3, L"bodied", TRUE, L"", L"4"},
      {4, L"bodied", TRUE, L"|5|7|", L"4"},
  };
  for (const VersionCase& vc : kCases) {
    zel::testing::ResetCalendarTempIDs();
    zel::testing::CTestCalendarStore data;
    auto store = zel::testing::MakeXmlStore();
    {
      CXTPPropExchange* pPX = store->Open(FALSE);
      long nVersion = vc.nVersion, nSchedule = 5;
      BOOL bReminder = TRUE;
      // Body and description differ so that the loaded text tells which key was read. Version 1
      // must give "described" even though a "Body" key is present.
      CString strBody = L"bodied", strDescription = L"described", strSchedules = L"|5|7|";
      pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
      pPX->ExchangeProp(L"ScheduleID", VT_I4, &nSchedule);
      pPX->ExchangeProp(L"MultipleSchedules", VT_LPSTR, &strSchedules);
      pPX->ExchangeProp(L"Body", VT_LPSTR, &strBody);
      pPX->ExchangeProp(L"Description", VT_LPSTR, &strDescription);
      pPX->ExchangeProp(L"IsReminder", VT_BOOL, &bReminder);
      // Written through the list's own exchange, so the keys are the ones an event's record uses
      // for its categories.
      CXTPCalendarEventCategoryIDs categories;
      categories.LoadFromString(L"4");
      categories.DoPropExchange(pPX);
      store->Close(pPX);
    }
    CXTPCalendarEventPtr ptrRead = data.CreateNewEvent();
    CXTPPropExchange* pPX = store->Open(TRUE);
    ptrRead->DoPropExchange(pPX);
    store->Close(pPX);
    EXPECT_STREQ(ptrRead->GetBody(), vc.pszBody) << vc.nVersion;
    EXPECT_EQ(ptrRead->IsReminder(), vc.bReminder) << vc.nVersion;
    // Versions 1 to 3 leave the text empty and do not derive it: with schedule ID 5 they give "",
    // not "|5|".
    EXPECT_STREQ(ptrRead->GetMultipleSchedules(), vc.pszSchedules) << vc.nVersion;
    EXPECT_STREQ(ptrRead->GetCategories()->SaveToString(), vc.pszCategories) << vc.nVersion;
  }

  // A version-4 record without the schedules text derives it.
  zel::testing::CTestCalendarStore data;
  auto store = zel::testing::MakeXmlStore();
  {
    CXTPPropExchange* pPX = store->Open(FALSE);
    long nSchedule = 8;
    pPX->ExchangeProp(L"ScheduleID", VT_I4, &nSchedule);
    store->Close(pPX);
  }
  CXTPCalendarEventPtr ptrRead = data.CreateNewEvent();
  CXTPPropExchange* pPX = store->Open(TRUE);
  ptrRead->DoPropExchange(pPX);
  store->Close(pPX);
  EXPECT_STREQ(ptrRead->GetMultipleSchedules(), L"|8|") << "no version reads as 4";
}

TEST_P(Records, PatternRoundTripsWithItsExceptionsAndReminders) {
  CXTPCalendarRecurrencePatternPtr ptrPattern = m_data.CreateNewRecurrencePattern(70);
  // The pattern's start is a time of day, so it is put on 30 December 1899, day 0 of COleDateTime.
  // The value is then just the fraction 8.5 / 24.
  ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 8, 30, 0));
  ptrPattern->SetDurationMinutes(45);
  XTP_CALENDAR_RECURRENCE_OPTIONS options;
  options.m_nRecurrenceType = xtpCalendarRecurrenceMonthNth;
  options.m_nData1 = 2;
  options.m_nData2 = 5;
  options.m_nData3 = 32;
  ptrPattern->SetRecurrenceOptions(options);
  ptrPattern->SetPatternStartDate(At(1, 0));
  // Also selects the way the series ends: GetUseEndMethod is expected to return 1 after the load,
  // with no separate call to set it.
  ptrPattern->SetEndAfterOccurrences(9);
  ptrPattern->SetMasterEventID(71);
  // A property of the user's own. It must survive while the reminder entries pass through the same
  // property list, and it makes the expected count 1 both after the save and after the load.
  ptrPattern->GetCustomProperties()->SetProperty(L"mine", COleVariant(3L));
  CXTPCalendarReminderForOccurrence entry;
  entry.m_dtOccurrenceStartTime = At(28, 8);
  entry.m_dtOccurrenceEndTime = At(28, 9);
  // An entry that switches the reminder off for one occurrence. The 0 has to be stored as such, or
  // the entry would lose its meaning.
  entry.m_nbIsReminder = 0;
  ptrPattern->GetOccReminders().Add(entry);
  // To be stored, the reminder entries are put among the custom properties under reserved names,
  // written with them, and taken out again. The pattern must look the same after the save as
  // before it.
  Save([&](CXTPPropExchange* pPX) { ptrPattern->DoPropExchange(pPX); });
  EXPECT_EQ(ptrPattern->GetCustomProperties()->GetCount(), 1) << "the entries went again";

  CXTPCalendarRecurrencePatternPtr ptrRead = m_data.CreateNewRecurrencePattern();
  Load([&](CXTPPropExchange* pPX) { ptrRead->DoPropExchange(pPX); });
  EXPECT_EQ(ptrRead->GetPatternID(), 70u);
  EXPECT_EQ(ptrRead->GetMasterEventID(), 71u);
  EXPECT_EQ(ptrRead->GetDurationMinutes(), 45);
  EXPECT_EQ(ptrRead->GetRecurrenceOptions().m_nData3, 32);
  EXPECT_EQ(ptrRead->GetRecurrenceType(), xtpCalendarRecurrenceMonthNth);
  EXPECT_EQ(ptrRead->GetPatternStartDate(), At(1, 0));
  EXPECT_EQ(ptrRead->GetUseEndMethod(), 1);
  EXPECT_EQ(ptrRead->GetEndAfterOccurrences(), 9);
  // Midnight on the 10th plus 8.5 / 24 of a day is 8:30 on the 10th, so this also checks the
  // loaded start time.
  EXPECT_EQ(ptrRead->GetOccurrenceStart(At(10, 0)), At(10, 0) + COleDateTimeSpan(8.5 / 24));
  // Asserted, not just expected, because the next line indexes the first entry.
  ASSERT_EQ(ptrRead->GetOccReminders().GetSize(), 1);
  EXPECT_EQ(ptrRead->GetOccReminders()[0].m_nbIsReminder, 0);
  EXPECT_EQ(ptrRead->GetCustomProperties()->GetCount(), 1) << "no reserved entry is left";
  COleVariant var;
  // The load turns the reserved properties back into reminder entries and removes them. The count
  // property must be gone as well, or the next save would start from leftovers.
  EXPECT_FALSE(ptrRead->GetCustomProperties()->GetProperty(L"*xtp*OccRMD_Count", var));
}

}  // namespace
