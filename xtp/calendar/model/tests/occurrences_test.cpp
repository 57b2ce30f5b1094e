// A series turned into events: occurrences over a range, exceptions that
// move or delete them, the reminders of single occurrences, the roles an
// event moves through and the period a master covers.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

namespace {

// Expands recurring events over date ranges and compares the results as short texts of start time
// and state, where 0 is a plain event, 1 a master, 2 an occurrence and 3 an exception. The fixture
// builds a master with its pattern, asks the pattern for occurrences and turns single ones into
// exceptions. An occurrence has to become an exception before its times are changed, because that
// step records the times it replaces. Changes to a pattern obtained from a master reach the master
// only through UpdateRecurrence.
constexpr double kSecond = 1.0 / 86400.0;

// The dates fall in 2024, a leap year in which 3 June is a Monday. The weekly and the 29 February
// cases depend on this.
COleDateTime At(int nMonth, int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2024, nMonth, nDay, nHour, nMinute, 0);
}

// Leaves out the year and the seconds. Tests that depend on either one check it separately, such
// as the year 9999 of a series without end.
std::string Text(const COleDateTime& dt) {
  CString s;
  s.Format(L"%02d-%02d %02d:%02d", dt.GetMonth(), dt.GetDay(), dt.GetHour(), dt.GetMinute());
  return std::string(CStringA(s).GetString());
}

// "start/state" of each event of a collection.
std::vector<std::string> Starts(CXTPCalendarEvents* pEvents) {
  std::vector<std::string> v;
  for (int i = 0; i < pEvents->GetCount(); ++i)
    v.push_back(Text(pEvents->GetAt(i)->GetStartTime()) + "/" +
                std::to_string(pEvents->GetAt(i)->GetRecurrenceState()));
  return v;
}

class Series : public ::testing::Test {
 protected:
  void SetUp() override { zel::testing::ResetCalendarTempIDs(); }

  // A master of a daily series (no end) of nMinutes from nHour:00, starting
  // on June nFirstDay.
  CXTPCalendarEventPtr MakeMaster(int nHour, int nMinutes, int nFirstDay = 1, int nCount = 0) {
    CXTPCalendarEventPtr ptrMaster = m_store.CreateNewEvent(100);
    ptrMaster->SetSubject(L"Standup");
    ptrMaster->SetReminder(TRUE);
    // Earlier than the series, so that its occurrences keep their reminder. Occurrences that start
    // before the master's last change lose it.
    ptrMaster->SetLastModificationTime(At(1, 1));
    CXTPCalendarRecurrencePatternPtr ptrPattern = m_store.CreateNewRecurrencePattern(7);
    // 30 December 1899 is day zero of OLE dates, which leaves a pure time of day: 9:00 is 0.375.
    ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, nHour, 0, 0));
    ptrPattern->SetDurationMinutes(nMinutes);
    XTP_CALENDAR_RECURRENCE_OPTIONS options;
    options.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
    options.m_nData2 = 1;
    ptrPattern->SetRecurrenceOptions(options);
    ptrPattern->SetPatternStartDate(At(6, nFirstDay));
    // A count of 0 leaves the series without an end.
    if (nCount) ptrPattern->SetEndAfterOccurrences(nCount);
    // The pattern is complete before the master takes it, since the master works out its own start
    // and end from it.
    EXPECT_TRUE(ptrMaster->SetRecurrencePattern(ptrPattern));
    return ptrMaster;
  }

  // The master's own pattern (GetRecurrencePattern gives a copy).
  CXTPCalendarRecurrencePattern* OwnPattern(CXTPCalendarEvent* pMaster) {
    // The fixture member keeps the returned pattern alive. The next call replaces it, so a pointer
    // from an earlier call must not be used after that. Edits and queries in a test have to go
    // through the same returned object to see each other.
    m_ptrPatternCopy = pMaster->GetRecurrencePattern();
    return m_ptrPatternCopy;
  }

  CXTPCalendarEventsPtr Occurrences(CXTPCalendarRecurrencePattern* pPattern,
                                    CXTPCalendarEvent* pMaster, COleDateTime dtFrom,
                                    COleDateTime dtTo) {
    CXTPCalendarEventsPtr ptrEvents(new CXTPCalendarEvents());
    EXPECT_TRUE(pPattern->GetOccurrences(ptrEvents, dtFrom, dtTo, pMaster));
    return ptrEvents;
  }

  // The occurrence of the series on a day, made as a view would.
  CXTPCalendarEventPtr OccurrenceOn(CXTPCalendarRecurrencePattern* pPattern,
                                    CXTPCalendarEvent* pMaster, int nDay) {
    CXTPCalendarEventsPtr ptrEvents = Occurrences(pPattern, pMaster, At(6, nDay), At(6, nDay, 23));
    EXPECT_EQ(ptrEvents->GetCount(), 1);
    // TRUE takes a reference of its own, as the collection that holds the event is released on
    // return.
    return CXTPCalendarEventPtr(ptrEvents->GetAt(0), TRUE);
  }

  zel::testing::CTestCalendarStore m_store;
  CXTPCalendarRecurrencePatternPtr m_ptrPatternCopy;
};

// An occurrence lasts from 23:00 to 01:00, so at midnight on 5 June the one from 4 June is still
// running and the instant query returns it. The query over the whole day goes by start and leaves
// that one out, although it overlaps the first hour.
TEST_F(Series, SingleInstantQueriesAreWidenedByTheOccurrenceLength) {
  CXTPCalendarEventPtr ptrMaster = MakeMaster(23, 120);
  CXTPCalendarRecurrencePatternPtr ptrPattern = ptrMaster->GetRecurrencePattern();
  CXTPCalendarEventsPtr ptrInstant = Occurrences(ptrPattern, ptrMaster, At(6, 5), At(6, 5));
  EXPECT_EQ(Starts(ptrInstant), std::vector<std::string>({"06-04 23:00/2", "06-05 23:00/2"}));
  CXTPCalendarEventsPtr ptrDay = Occurrences(ptrPattern, ptrMaster, At(6, 5), At(6, 5, 23, 59));
  EXPECT_EQ(Starts(ptrDay), std::vector<std::string>({"06-05 23:00/2"}));

  // Occurrences are the master's copies in state 2 with fresh IDs.
  CXTPCalendarEvent* pOccurrence = ptrDay->GetAt(0);
  EXPECT_STREQ(pOccurrence->GetSubject(), L"Standup");
  EXPECT_EQ(pOccurrence->GetRecurrencePatternID(), 7u);
  EXPECT_EQ(Text(pOccurrence->GetEndTime()), "06-06 01:00");
  EXPECT_NE(pOccurrence->GetEventID(), ptrMaster->GetEventID());
  // A missing collection or a missing master is refused with FALSE.
  EXPECT_FALSE(ptrPattern->GetOccurrences(nullptr, At(6, 5), At(6, 5), ptrMaster));
  EXPECT_FALSE(ptrPattern->GetOccurrences(ptrDay, At(6, 5), At(6, 5), nullptr));
}

TEST_F(Series, ExceptionsMoveAndDeleteOccurrences) {
  CXTPCalendarEventPtr ptrMaster = MakeMaster(9, 60);
  CXTPCalendarRecurrencePattern* pPattern = OwnPattern(ptrMaster);

  // Moves the occurrence of 3 June to 4 June 15:00, deletes that of 5 June.
  CXTPCalendarEventPtr ptrMoved = OccurrenceOn(pPattern, ptrMaster, 3);
  // Comes before the new times are set: an occurrence ignores time changes, and this call records
  // 3 June 09:00 as the time being replaced.
  ASSERT_TRUE(ptrMoved->MakeAsRException());
  ptrMoved->SetStartTime(At(6, 4, 15));
  ptrMoved->SetEndTime(At(6, 4, 16));
  EXPECT_TRUE(pPattern->SetException(ptrMoved));
  CXTPCalendarEventPtr ptrDeleted = OccurrenceOn(pPattern, ptrMaster, 5);
  ptrDeleted->MakeAsRException();
  ptrDeleted->SetRExceptionDeleted(TRUE);
  EXPECT_TRUE(pPattern->SetException(ptrDeleted));

  CXTPCalendarEventsPtr ptrWeek = Occurrences(pPattern, ptrMaster, At(6, 2), At(6, 6, 23));
  // Regular occurrences come first in date order and the exceptions follow, so the moved event
  // stands last although it starts before 6 June.
  EXPECT_EQ(Starts(ptrWeek), std::vector<std::string>({"06-02 09:00/2", "06-04 09:00/2",
                                                       "06-06 09:00/2", "06-04 15:00/3"}));
  EXPECT_EQ(Starts(Occurrences(pPattern, ptrMaster, At(6, 3), At(6, 3, 23))).size(), 0u)
      << "the day it came from shows nothing";
  EXPECT_EQ(Starts(Occurrences(pPattern, ptrMaster, At(6, 5), At(6, 5, 23))).size(), 0u)
      << "neither the deleted occurrence nor its exception";

  // The exception list hands out copies.
  CXTPCalendarEventsPtr ptrCopies = pPattern->GetExceptions();
  ASSERT_EQ(ptrCopies->GetCount(), 2);
  ptrCopies->GetAt(0)->SetSubject(L"changed copy");
  // The lookup uses the times the exception replaced, 3 June 9:00 to 10:00, not the 4 June 15:00
  // it was moved to.
  EXPECT_STREQ(pPattern->FindException(At(6, 3, 9), At(6, 3, 10))->GetSubject(), L"Standup");

  // Removing the exception brings the occurrence back.
  EXPECT_TRUE(pPattern->RemoveException(ptrMoved));
  // The second removal finds no entry and returns FALSE.
  EXPECT_FALSE(pPattern->RemoveException(ptrMoved));
  EXPECT_FALSE(pPattern->RemoveException(ptrMaster)) << "a master is no key";
  EXPECT_EQ(Starts(Occurrences(pPattern, ptrMaster, At(6, 3), At(6, 3, 23))),
            std::vector<std::string>({"06-03 09:00/2"}));
}

TEST_F(Series, ExceptionsMatchWithinHalfASecond) {
  CXTPCalendarEventPtr ptrMaster = MakeMaster(9, 60);
  CXTPCalendarRecurrencePattern* pPattern = OwnPattern(ptrMaster);
  struct Row {
    double dOffsetSeconds;
    bool bReplaces;
  };
  for (const Row& row : {Row{0.4, true}, Row{-0.4, true}, Row{0.6, false}}) {
    // The rows share one pattern, so the exception of the row before has to go first.
    pPattern->RemoveAllExceptions();
    CXTPCalendarEventPtr ptrException = m_store.CreateNewEvent(500);
    ptrException->SetStartTime(At(6, 3, 9) + COleDateTimeSpan(row.dOffsetSeconds * kSecond));
    ptrException->SetEndTime(At(6, 3, 10));
    // This event was never an occurrence, so it needs the pattern ID, 7 from MakeMaster. The start
    // with its offset becomes the replaced time here, before the move to 11:00.
    ptrException->MakeAsRException(7);
    ptrException->SetStartTime(At(6, 3, 11));
    ptrException->SetEndTime(At(6, 3, 12));
    pPattern->SetException(ptrException);
    CXTPCalendarEventsPtr ptrDay = Occurrences(pPattern, ptrMaster, At(6, 3), At(6, 3, 23));
    EXPECT_EQ(ptrDay->GetCount(), row.bReplaces ? 1 : 2) << row.dOffsetSeconds;
  }
}

TEST_F(Series, SetExceptionUpdatesInPlaceByIDOrByOccurrence) {
  CXTPCalendarEventPtr ptrMaster = MakeMaster(9, 60);
  CXTPCalendarRecurrencePattern* pPattern = OwnPattern(ptrMaster);
  CXTPCalendarEventPtr ptrException = OccurrenceOn(pPattern, ptrMaster, 3);
  ptrException->MakeAsRException();
  EXPECT_TRUE(pPattern->SetException(ptrException));
  ptrException->SetSubject(L"by ID");
  // The same event ID updates the stored exception, so the list still has one entry.
  EXPECT_TRUE(pPattern->SetException(ptrException));
  EXPECT_EQ(pPattern->GetExceptions()->GetCount(), 1);
  EXPECT_STREQ(pPattern->FindException(At(6, 3, 9), At(6, 3, 10))->GetSubject(), L"by ID");

  // Another ID for the same occurrence: the stored one takes the new ID.
  CXTPCalendarEventPtr ptrSame = ptrException->CloneEvent();
  ptrSame->SetEventID(4242);
  ptrSame->SetSubject(L"by times");
  EXPECT_TRUE(pPattern->SetException(ptrSame));
  ASSERT_EQ(pPattern->GetExceptions()->GetCount(), 1);
  CXTPCalendarEvent* pStored = pPattern->FindException(At(6, 3, 9), At(6, 3, 10));
  EXPECT_EQ(pStored->GetEventID(), 4242u);
  EXPECT_STREQ(pStored->GetSubject(), L"by times");
  EXPECT_EQ(pStored->GetRecurrencePatternID(), 7u);
  EXPECT_FALSE(pPattern->SetException(nullptr));

  // A new pattern ID reaches the exceptions.
  pPattern->SetPatternID(9);
  // Read through the pointer obtained earlier, which shows that the stored exception itself was
  // changed.
  EXPECT_EQ(pStored->GetRecurrencePatternID(), 9u);
}

TEST_F(Series, OccurrencesBeforeTheMastersChangeHaveNoReminder) {
  CXTPCalendarEventPtr ptrMaster = MakeMaster(9, 60);
  // The occurrences at 9:00 on 2 and 3 June start before this moment and the one on 4 June after
  // it, so only the third keeps its reminder.
  ptrMaster->SetLastModificationTime(At(6, 3, 12));
  CXTPCalendarRecurrencePattern* pPattern = OwnPattern(ptrMaster);
  CXTPCalendarEventsPtr ptrDays = Occurrences(pPattern, ptrMaster, At(6, 2), At(6, 4, 23));
  ASSERT_EQ(ptrDays->GetCount(), 3);
  EXPECT_FALSE(ptrDays->GetAt(0)->IsReminder());
  EXPECT_FALSE(ptrDays->GetAt(1)->IsReminder());
  EXPECT_TRUE(ptrDays->GetAt(2)->IsReminder());
}

TEST_F(Series, ReminderEntriesOfSingleOccurrences) {
  CXTPCalendarEventPtr ptrMaster = MakeMaster(9, 60);
  DWORD dwID = 0;
  // The master as stored: the entries read it for "as the master".
  ASSERT_TRUE(m_store.StoreNewEvent(ptrMaster, dwID));
  CXTPCalendarRecurrencePattern* pPattern = OwnPattern(ptrMaster);
  // A reference to the pattern's own array: entries added here affect the next query, and saving
  // can shorten the array. It is valid only while the fixture holds this pattern.
  CXTPCalendarReminderForOccurrenceArray& arReminders = pPattern->GetOccReminders();
  auto entry = [](COleDateTime dtStart, int nIsReminder, double dSnoozed) {
    CXTPCalendarReminderForOccurrence e;
    e.m_dtOccurrenceStartTime = dtStart;
    // OLE times count in days, so 1/24 is one hour, the length of an occurrence.
    e.m_dtOccurrenceEndTime = dtStart + COleDateTimeSpan(1.0 / 24);
    e.m_nbIsReminder = nIsReminder;
    e.m_dbNextReminderTime_Snoozed = dSnoozed;
    return e;
  };
  using R = CXTPCalendarReminderForOccurrence;
  arReminders.Add(entry(At(6, 2, 9), 0, R::kSnoozeNone));
  arReminders.Add(entry(At(6, 3, 9) + COleDateTimeSpan(0.4 * kSecond), 1, 45500.25));
  // Says "off" but lies 0.6 seconds from the occurrence of 4 June, outside the half second
  // allowed. That occurrence therefore keeps the master's reminder.
  arReminders.Add(entry(At(6, 4, 9) + COleDateTimeSpan(0.6 * kSecond), 0, R::kSnoozeNone));
  arReminders.Add(entry(At(6, 5, 9), R::kReminderFromMaster, R::kSnoozeKeep));

  CXTPCalendarEventsPtr ptrDays = Occurrences(pPattern, ptrMaster, At(6, 2), At(6, 5, 23));
  ASSERT_EQ(ptrDays->GetCount(), 4);
  EXPECT_FALSE(ptrDays->GetAt(0)->IsReminder()) << "state 0: off";
  EXPECT_TRUE(ptrDays->GetAt(1)->IsReminder()) << "within 0.4 s";
  COleVariant var;
  ASSERT_TRUE(ptrDays->GetAt(1)->GetCustomProperties()->GetProperty(
      L"*xtp*NextReminderTime_Snoozed", var));
  EXPECT_EQ(V_VT(&var), VT_R8);
  EXPECT_DOUBLE_EQ(V_R8(&var), 45500.25);
  EXPECT_TRUE(ptrDays->GetAt(2)->IsReminder()) << "0.6 s away: no entry applies";
  EXPECT_TRUE(ptrDays->GetAt(3)->IsReminder()) << "as the stored master";

  // Stored into the custom properties, then removed again.
  CXTPCalendarCustomProperties props;
  // A property of the caller, which must outlive the removal of the reminder properties below.
  props.SetProperty(L"mine", COleVariant(1L));
  EXPECT_TRUE(arReminders.SaveToProperties(&props, pPattern));
  EXPECT_TRUE(props.GetProperty(L"*xtp*OccRMD_Count", var));
  EXPECT_EQ(V_I4(&var), 4);
  EXPECT_TRUE(props.GetProperty(L"*xtp*OccRMD_Start[1]", var));
  EXPECT_EQ(V_VT(&var), VT_DATE);
  EXPECT_TRUE(props.GetProperty(L"*xtp*OccRMD_NextReminderTime_Snoozed[1]", var));
  EXPECT_FALSE(props.GetProperty(L"*xtp*OccRMD_NextReminderTime_Snoozed[0]", var))
      << "no snoozed time, no property";
  CXTPCalendarReminderForOccurrenceArray arRead;
  EXPECT_TRUE(arRead.LoadFromProperties(&props));
  ASSERT_EQ(arRead.GetSize(), 4);
  EXPECT_EQ(arRead[3].m_nbIsReminder, R::kReminderFromMaster);
  EXPECT_EQ(arRead[0].m_dbNextReminderTime_Snoozed, R::kSnoozeNone);
  // Removes the count and the properties of the entries by name, leaving other properties in
  // place.
  CXTPCalendarReminderForOccurrenceArray::RemoveFromProperties(&props);
  EXPECT_EQ(props.GetCount(), 1) << "only the caller's own property is left";

  // An occurrence turned into an exception loses its entry at the next store.
  CXTPCalendarEventPtr ptrException = OccurrenceOn(pPattern, ptrMaster, 2);
  ptrException->MakeAsRException();
  pPattern->SetException(ptrException);
  // Saving with the pattern drops the entry for 2 June, now an exception, and so the array itself
  // shrinks from four to three.
  EXPECT_TRUE(arReminders.SaveToProperties(&props, pPattern));
  EXPECT_EQ(arReminders.GetSize(), 3);
  EXPECT_FALSE(arReminders.SaveToProperties(nullptr));
}

TEST_F(Series, DamagedReminderCountsMakeNoMoreEntriesThanProperties) {
  using R = CXTPCalendarReminderForOccurrence;
  CXTPCalendarCustomProperties props;
  // Count 3 with entry 2 lacking its reminder state: it takes the master's.
  props.SetProperty(L"*xtp*OccRMD_Count", COleVariant(3L));
  for (int i = 0; i < 3; ++i) {
    CString strName;
    strName.Format(L"*xtp*OccRMD_Start[%d]", i);
    props.SetProperty(strName, COleVariant(45000.0 + i));
    strName.Format(L"*xtp*OccRMD_End[%d]", i);
    props.SetProperty(strName, COleVariant(45000.1 + i));
    // Entry 2 gets a start and an end but no reminder state, the case under test.
    if (i < 2) {
      strName.Format(L"*xtp*OccRMD_IsReminder[%d]", i);
      props.SetProperty(strName, COleVariant(static_cast<long>(i)));
    }
  }
  CXTPCalendarReminderForOccurrenceArray arRead;
  ASSERT_TRUE(arRead.LoadFromProperties(&props));
  ASSERT_EQ(arRead.GetSize(), 3);
  EXPECT_EQ(arRead[1].m_nbIsReminder, 1);
  EXPECT_EQ(arRead[2].m_nbIsReminder, R::kReminderFromMaster);
  EXPECT_DOUBLE_EQ(arRead[2].m_dtOccurrenceStartTime, 45002.0);

  CXTPCalendarCustomProperties damaged;
  // The count promises two billion entries while the collection holds two properties, the count
  // itself and one start. The number of properties is the limit, so two entries result. The three
  // loaded before are replaced.
  damaged.SetProperty(L"*xtp*OccRMD_Count", COleVariant(2000000000L));
  damaged.SetProperty(L"*xtp*OccRMD_Start[0]", COleVariant(45000.0));
  ASSERT_TRUE(arRead.LoadFromProperties(&damaged));
  EXPECT_EQ(arRead.GetSize(), 2) << "capped at the properties present";
  CXTPCalendarReminderForOccurrenceArray::RemoveFromProperties(&damaged);
  EXPECT_EQ(damaged.GetCount(), 0);
  EXPECT_FALSE(arRead.LoadFromProperties(nullptr));
}

TEST_F(Series, MasterPeriodCoversTheSeries) {
  struct Row {
    const char* name;
    int nHour, nMinutes, nCount;
    const char* pszStart;
    const char* pszEnd;
  };
  // The period is kept in whole days. Three days from 5 June end on 7 June, but 22:00 plus 240
  // minutes runs to 02:00 and moves the end to 8 June. A series without end, or with 4000
  // occurrences, ends on 1 January 9999.
  const Row kRows[] = {
      {"ThreeOneHour", 9, 60, 3, "06-05 00:00", "06-07 00:00"},
      {"PastMidnight", 22, 240, 3, "06-05 00:00", "06-08 00:00"},
      {"NoEnd", 9, 60, 0, "06-05 00:00", "01-01 00:00"},
      {"FourThousand", 9, 60, 4000, "06-05 00:00", "01-01 00:00"},
  };
  for (const Row& row : kRows) {
    CXTPCalendarEventPtr ptrMaster = MakeMaster(row.nHour, row.nMinutes, 5, row.nCount);
    EXPECT_EQ(Text(ptrMaster->GetStartTime()), row.pszStart) << row.name;
    EXPECT_EQ(Text(ptrMaster->GetEndTime()), row.pszEnd) << row.name;
    // The text has no year, so the far end is checked here.
    if (!row.nCount || row.nCount >= 4000) {
      EXPECT_EQ(ptrMaster->GetEndTime().GetYear(), 9999) << row.name;
    }
  }

  // Ends by a date with no occurrence: a weekly Monday rule from Tuesday to
  // the Thursday after it.
  CXTPCalendarEventPtr ptrMaster = m_store.CreateNewEvent(1);
  CXTPCalendarRecurrencePatternPtr ptrPattern = m_store.CreateNewRecurrencePattern(2);
  XTP_CALENDAR_RECURRENCE_OPTIONS options;
  options.m_nRecurrenceType = xtpCalendarRecurrenceWeekly;
  options.m_nData1 = 1;
  options.m_nData2 = 2;
  ptrPattern->SetRecurrenceOptions(options);
  ptrPattern->SetPatternStartDate(At(6, 4));
  // There is no Monday between Tuesday 4 June and Thursday 6 June. With no occurrence to measure,
  // both ends of the period fall on the pattern's start date.
  ptrPattern->SetPatternEndDate(At(6, 6));
  ptrMaster->SetRecurrencePattern(ptrPattern);
  EXPECT_EQ(Text(ptrMaster->GetStartTime()), "06-04 00:00");
  EXPECT_EQ(Text(ptrMaster->GetEndTime()), "06-04 00:00");

  // Ends by a date far away: the ends of the series, not every date between.
  struct FarCase {
    XTP_CALENDAR_RECURRENCE_OPTIONS options;
    COleDateTime dtStart, dtEnd, dtFirst, dtLast;
  };
  // The daily case spans about 2.5 million dates, too many to list one by one. The yearly case
  // starts after 29 February 2024, so it begins in 2025 on the 28th and ends on the 28th too, as
  // 2100 is no leap year. The last case falls on the last Friday of February: in 2100 that is the
  // 26th, one day past the end, so 2099 is the last.
  const FarCase kFar[] = {
      {{xtpCalendarRecurrenceDaily, 0, 1, 0}, At(6, 5), COleDateTime(8999, 12, 31, 0, 0, 0),
       At(6, 5), COleDateTime(8999, 12, 31, 0, 0, 0)},
      {{xtpCalendarRecurrenceYearly, 2, 29, 0}, At(3, 1), COleDateTime(2100, 12, 31, 0, 0, 0),
       COleDateTime(2025, 2, 28, 0, 0, 0), COleDateTime(2100, 2, 28, 0, 0, 0)},
      {{xtpCalendarRecurrenceYearNth, 5, 32, 2}, At(3, 1), COleDateTime(2100, 2, 25, 0, 0, 0),
       COleDateTime(2025, 2, 28, 0, 0, 0), COleDateTime(2099, 2, 27, 0, 0, 0)},
  };
  for (const FarCase& fc : kFar) {
    CXTPCalendarEventPtr ptrFar = m_store.CreateNewEvent(3);
    CXTPCalendarRecurrencePatternPtr ptrFarPattern = m_store.CreateNewRecurrencePattern(4);
    ptrFarPattern->SetRecurrenceOptions(fc.options);
    ptrFarPattern->SetPatternStartDate(fc.dtStart);
    ptrFarPattern->SetPatternEndDate(fc.dtEnd);
    ptrFar->SetRecurrencePattern(ptrFarPattern);
    // Compares full date values, so the year counts here.
    EXPECT_EQ(ptrFar->GetStartTime(), fc.dtFirst) << fc.options.m_nRecurrenceType;
    EXPECT_EQ(ptrFar->GetEndTime(), fc.dtLast) << fc.options.m_nRecurrenceType;
  }
}

TEST_F(Series, AnExceptionPastTheEndExtendsTheMaster) {
  CXTPCalendarEventPtr ptrMaster = MakeMaster(9, 60, 5, 3);
  CXTPCalendarRecurrencePattern* pPattern = OwnPattern(ptrMaster);
  // The last of the three occurrences, 5 to 7 June, moves to 9 June, beyond the regular end of the
  // series.
  CXTPCalendarEventPtr ptrException = OccurrenceOn(pPattern, ptrMaster, 7);
  ptrException->MakeAsRException();
  ptrException->SetStartTime(At(6, 9, 9));
  ptrException->SetEndTime(At(6, 9, 10));
  // The exception goes into the copy of the pattern. Passing the master along does not change the
  // master's period.
  pPattern->SetException(ptrException, ptrMaster);
  EXPECT_EQ(Text(ptrMaster->GetEndTime()), "06-07 00:00") << "its own pattern has no exception";
  EXPECT_TRUE(ptrMaster->UpdateRecurrence(pPattern));
  // The exception sets the end with its time of day, 10:00, whereas regular occurrences give a
  // whole date.
  EXPECT_EQ(Text(ptrMaster->GetEndTime()), "06-09 10:00");
}

// The roles as a table of transitions: which calls are refused, and what
// an allowed one changes.
TEST_F(Series, RoleTransitions) {
  CXTPCalendarEventPtr ptrPlain = m_store.CreateNewEvent(1);
  ptrPlain->SetStartTime(At(6, 3, 9));
  ptrPlain->SetEndTime(At(6, 3, 10));
  CXTPCalendarRecurrencePatternPtr ptrPattern = m_store.CreateNewRecurrencePattern(3);

  // Occurrence -> exception keeps the ID and records the current times.
  ASSERT_TRUE(ptrPlain->SetRecurrenceState(xtpCalendarRecurrenceOccurrence, 3));
  EXPECT_FALSE(ptrPlain->SetRecurrencePattern(ptrPattern)) << "no pattern for an occurrence";
  EXPECT_FALSE(ptrPlain->MakeEventAsRecurrence());
  ptrPlain->SetStartTime(At(6, 3, 11));
  EXPECT_EQ(Text(ptrPlain->GetStartTime()), "06-03 09:00") << "an occurrence's times are fixed";
  // A pattern ID of 0 keeps the one the event already has, 3.
  ASSERT_TRUE(ptrPlain->SetRecurrenceState(xtpCalendarRecurrenceException, 0));
  EXPECT_EQ(ptrPlain->GetRecurrencePatternID(), 3u);
  EXPECT_EQ(Text(ptrPlain->GetRException_StartTimeOrig()), "06-03 09:00");
  ptrPlain->SetStartTime(At(6, 3, 11));
  EXPECT_EQ(Text(ptrPlain->GetStartTime()), "06-03 11:00") << "an exception moves";
  ASSERT_TRUE(ptrPlain->SetRecurrenceState(xtpCalendarRecurrenceOccurrence, 0));
  EXPECT_EQ(Text(ptrPlain->GetRException_StartTimeOrig()), "06-03 09:00") << "the replaced times stay";
  // Returns the event to a plain one without a pattern ID, which the refusals further down rely
  // on.
  EXPECT_TRUE(ptrPlain->ClearRecurrence());
  EXPECT_EQ(ptrPlain->GetRecurrenceState(), 0);
  EXPECT_EQ(ptrPlain->GetRecurrencePatternID(), 0u);

  // Plain -> master, which refuses to become an occurrence.
  CXTPCalendarEventPtr ptrMaster = MakeMaster(9, 60, 5, 3);
  EXPECT_EQ(ptrMaster->GetRecurrenceState(), 1);
  EXPECT_FALSE(ptrMaster->SetRecurrenceState(xtpCalendarRecurrenceOccurrence, 7));
  EXPECT_FALSE(ptrMaster->MakeAsRException(7));
  EXPECT_FALSE(ptrMaster->SetRecurrencePattern(ptrPattern));
  // The call is ignored without an error, as for an occurrence above.
  ptrMaster->SetStartTime(At(1, 1));
  EXPECT_EQ(Text(ptrMaster->GetStartTime()), "06-05 00:00") << "the series owns a master's times";
  ptrMaster->SetEventID(555);
  // A new event ID is passed on to the pattern, which refers back to its master by ID.
  EXPECT_EQ(OwnPattern(ptrMaster)->GetMasterEventID(), 555u);

  // The copy of the pattern is a different object; changing it changes the
  // series only through UpdateRecurrence.
  CXTPCalendarRecurrencePatternPtr ptrCopy = ptrMaster->GetRecurrencePattern();
  CXTPCalendarRecurrencePatternPtr ptrCopy2 = ptrMaster->GetRecurrencePattern();
  EXPECT_NE(ptrCopy.GetInterfacePtr(), ptrCopy2.GetInterfacePtr());
  // Changes the copy only: the master still reports 3 occurrences. After UpdateRecurrence, five
  // days from 5 June end on 9 June.
  ptrCopy->SetEndAfterOccurrences(5);
  EXPECT_EQ(ptrMaster->GetRecurrencePattern()->GetEndAfterOccurrences(), 3);
  EXPECT_TRUE(ptrMaster->UpdateRecurrence(ptrCopy));
  EXPECT_EQ(Text(ptrMaster->GetEndTime()), "06-09 00:00");
  EXPECT_FALSE(ptrPlain->UpdateRecurrence(ptrCopy)) << "only a master";

  // Master -> plain at its first occurrence; the pattern ID is remembered.
  EXPECT_TRUE(ptrMaster->RemoveRecurrence());
  EXPECT_EQ(ptrMaster->GetRecurrenceState(), 0);
  EXPECT_EQ(Text(ptrMaster->GetStartTime()), "06-05 09:00");
  EXPECT_EQ(Text(ptrMaster->GetEndTime()), "06-05 10:00");
  EXPECT_TRUE(ptrMaster->MakeEventAsRecurrence());
  EXPECT_EQ(ptrMaster->GetRecurrencePatternID(), 7u) << "the remembered ID is reused";
  ptrMaster->RemoveRecurrence();
  // Drops the remembered pattern ID, so the next pattern gets a new one instead of 7.
  ptrMaster->ClearIntermediateData();
  EXPECT_TRUE(ptrMaster->MakeEventAsRecurrence());
  EXPECT_NE(ptrMaster->GetRecurrencePatternID(), 7u) << "forgotten before a store: a new ID";

  // Copies carry the master's role with a copy of the pattern.
  CXTPCalendarEventPtr ptrSeries = MakeMaster(9, 60, 5, 3);
  CXTPCalendarEventPtr ptrClone = ptrSeries->CloneEvent();
  ASSERT_TRUE(ptrClone);
  EXPECT_EQ(ptrClone->GetRecurrenceState(), 1);
  EXPECT_EQ(ptrClone->GetRecurrencePatternID(), 7u);
  EXPECT_EQ(Text(ptrClone->GetEndTime()), "06-07 00:00");
  EXPECT_FALSE(ptrPlain->CloneForOccurrence(At(6, 1, 9), At(6, 1, 10))) << "only a master";
}

}  // namespace
