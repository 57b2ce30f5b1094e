// Helpers of the data-file tests: a provider's whole content as sorted
// text lines, so that two stores compare whatever order the maps keep, and
// a store with every kind of record the file holds.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProviderTestSupport.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarSchedules.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"

namespace zel::testing {

// The status comes first, so a null or invalid date differs from a valid one that holds the same
// number. to_string keeps six decimals of a day, about 0.09 seconds, so times a whole second apart
// stay distinct. A valid 2025-03-04 09:00 gives "0:45720.375000".
inline std::string DateDump(const COleDateTime& dt) {
  return std::to_string(dt.GetStatus()) + ":" + std::to_string(static_cast<double>(dt));
}

// An empty schedules text stands for the event's own schedule; the file
// holds it written out.
inline std::string SchedulesDump(CXTPCalendarEvent* p) {
  const std::string strID = std::to_string(p->GetScheduleID());
  const std::string strList = Narrow(p->GetMultipleSchedules());
  // Written with a signed number.
  const std::string strOwn = "|" + std::to_string(static_cast<int>(p->GetScheduleID())) + "|";
  // With schedule ID 2, an empty list and a list of "|2|" both give "2|2|", so an event compares
  // equal before and after the file has written its own schedule out.
  return strID + (strList.empty() ? strOwn : strList);
}

// Every field the file keeps of one event.
inline std::string EventDump(CXTPCalendarEvent* p) {
  // The fields stand in a fixed order with the ID first, so a sort of these lines goes by the ID
  // as text: "100" comes before "40".
  std::string s = std::to_string(p->GetEventID()) + "|" + Narrow(p->GetSubject()) + "|" +
                  Narrow(p->GetLocation()) + "|" + Narrow(p->GetBody()) + "|" +
                  DateDump(p->GetStartTime()) + "|" + DateDump(p->GetEndTime()) + "|" +
                  std::to_string(p->IsAllDayEvent()) + std::to_string(p->GetLabelID()) + "," +
                  std::to_string(p->GetBusyStatus()) + "," + std::to_string(p->GetImportance()) +
                  "," + std::to_string(p->IsReminder()) + "," +
                  std::to_string(p->GetReminderMinutesBeforeStart()) + "," +
                  Narrow(p->GetReminderSoundFile()) + "," + std::to_string(p->IsMeeting()) +
                  std::to_string(p->IsPrivate()) + "|" + DateDump(p->GetCreationTime()) + "|" +
                  SchedulesDump(p) + "|" +
                  std::to_string(p->GetRecurrenceState()) + "|" +
                  Narrow(p->GetCategories()->SaveToString()) + "|" +
                  Narrow(p->GetCustomIcons()->SaveToString()) + "|" +
                  std::to_string(p->GetCustomProperties()->GetCount());
  // Of the custom properties, only their number and the text of "owner" reach the line; a change
  // in the value of another one does not show. The type is tested before V_BSTR reads the variant,
  // as that member means something for VT_BSTR only.
  COleVariant varOwner;
  if (p->GetCustomProperties()->GetProperty(L"owner", varOwner) && V_VT(&varOwner) == VT_BSTR)
    s += "=" + Narrow(CString(V_BSTR(&varOwner)));
  // The deleted flag and the original times are added for exceptions only.
  if (p->GetRecurrenceState() == xtpCalendarRecurrenceException)
    s += "|x" + std::to_string(p->IsRExceptionDeleted()) + DateDump(p->GetRException_StartTimeOrig()) +
         DateDump(p->GetRException_EndTimeOrig());
  return s;
}

inline std::string PatternDump(CXTPCalendarRecurrencePattern* p) {
  const XTP_CALENDAR_RECURRENCE_OPTIONS& o = p->GetRecurrenceOptions();
  // The end date is written only when the pattern ends by date, so a leftover date under another
  // end method cannot make two equal patterns differ. Of the occurrence reminders only the number
  // is compared.
  std::string s = "pattern " + std::to_string(p->GetPatternID()) + "|" +
                  DateDump(p->GetStartTime()) + "|" + std::to_string(p->GetDurationMinutes()) +
                  "|" + std::to_string(o.m_nRecurrenceType) + "," + std::to_string(o.m_nData1) +
                  "," + std::to_string(o.m_nData2) + "," + std::to_string(o.m_nData3) + "|" +
                  DateDump(p->GetPatternStartDate()) + "|" + std::to_string(p->GetUseEndMethod()) +
                  "," + std::to_string(p->GetEndAfterOccurrences()) + "," +
                  (p->GetUseEndMethod() == xtpCalendarPatternEndDate ? DateDump(p->GetPatternEndDate())
                                                                      : "") +
                  "|" +
                  std::to_string(p->GetOccReminders().GetSize());
  // Sorted on their own, because their order in the collection is no part of what is compared. A
  // null collection gives no lines, the same as an empty one.
  std::vector<std::string> exceptions;
  CXTPCalendarEventsPtr ptrExceptions = p->GetExceptions();
  for (int i = 0; ptrExceptions && i < ptrExceptions->GetCount(); ++i)
    exceptions.push_back(EventDump(ptrExceptions->GetAt(i)));
  std::sort(exceptions.begin(), exceptions.end());
  for (const std::string& e : exceptions) s += "\n  " + e;
  return s;
}

// The stored events (a master with its pattern and exceptions) and the
// schedules, each a sorted line.
inline std::vector<std::string> StoreDump(CXTPCalendarData& dp) {
  std::vector<std::string> lines;
  CXTPCalendarEventsPtr ptrEvents = dp.GetStoredEvents();
  for (int i = 0; ptrEvents && i < ptrEvents->GetCount(); ++i) {
    CXTPCalendarEvent* p = ptrEvents->GetAt(i);
    std::string line = EventDump(p);
    if (p->GetRecurrenceState() == xtpCalendarRecurrenceMaster) {
      CXTPCalendarRecurrencePatternPtr ptrPattern = p->GetRecurrencePattern();
      // A master without a pattern gets a text of its own, so a pattern lost on the way shows as a
      // difference and PatternDump is not called on null.
      line += ptrPattern ? "\n " + PatternDump(ptrPattern) : "\n no pattern";
    }
    lines.push_back(line);
  }
  // Each entry is sorted as one string, line breaks included, so a pattern and its exceptions stay
  // with their master. The schedules are appended after the sort and keep the order of their
  // collection; a changed schedule order therefore shows.
  std::sort(lines.begin(), lines.end());
  CXTPCalendarSchedules* pSchedules = dp.GetSchedules();
  for (int i = 0; pSchedules && i < pSchedules->GetCount(); ++i) {
    CXTPCalendarSchedule* p = pSchedules->GetAt(i);
    lines.push_back("schedule " + std::to_string(p->GetID()) + " " + Narrow(p->GetName()) + " " +
                    std::to_string(p->GetCustomProperties()->GetCount()));
  }
  return lines;
}

// Stores a plain event with every field set (ID 40), a weekly master (ID
// 41, pattern 42) with a changed and a deleted occurrence, and two
// schedules, one with a custom property.
inline void FillEveryRecord(CXTPCalendarData& dp) {
  // The quotes, angle brackets and ampersand in the subject have to be escaped in XML, so a store
  // that writes them raw fails to give them back.
  CXTPCalendarEventPtr ptrPlain = MakeEvent(dp, 40, Day(2025, 3, 4, 9), Day(2025, 3, 4, 10, 30),
                                            L"Plan \"Q2\" <draft> & more");
  ptrPlain->SetLocation(L"Room 4");
  // Line breaks and tabs are at risk too: an XML parser turns a raw CR LF into LF, and in an
  // attribute turns raw whitespace into spaces.
  ptrPlain->SetBody(L"line one\r\nline two\ttab");
  // The numbers and flags from here on are not zero, so a field that comes back as zero shows in
  // the dump.
  ptrPlain->SetLabelID(3);
  ptrPlain->SetBusyStatus(2);
  ptrPlain->SetImportance(2);
  ptrPlain->SetReminder(TRUE);
  ptrPlain->SetReminderMinutesBeforeStart(30);
  ptrPlain->SetReminderSoundFile(L"ding.wav");
  ptrPlain->SetMeeting(TRUE);
  ptrPlain->SetPrivate(TRUE);
  ptrPlain->SetScheduleID(2);
  ptrPlain->GetCategories()->LoadFromString(L"1,4");
  ptrPlain->GetCustomIcons()->LoadFromString(L"7");
  // EventDump looks for this name and writes its text, which makes it the one property compared by
  // value.
  ptrPlain->GetCustomProperties()->SetProperty(L"owner", COleVariant(L"Ann"));
  dp.AddEvent(ptrPlain);

  CXTPCalendarEventPtr ptrMaster = dp.NewEvent(41);
  ptrMaster->SetSubject(L"Weekly");
  CXTPCalendarRecurrencePatternPtr ptrPattern = dp.NewRecurrencePattern(42);
  // 30 December 1899 is day zero of COleDateTime, so the value is the time of day alone: 14:00 is
  // 0.583333.
  ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 14, 0, 0));
  ptrPattern->SetDurationMinutes(45);
  XTP_CALENDAR_RECURRENCE_OPTIONS options;
  options.m_nRecurrenceType = xtpCalendarRecurrenceWeekly;
  options.m_nData1 = 1;
  options.m_nData2 = 2 | 8;  // Monday and Wednesday
  ptrPattern->SetRecurrenceOptions(options);
  // 3 March 2025 is a Monday, itself a day of the pattern. Ten occurrences, two a week, run to
  // Wednesday 2 April.
  ptrPattern->SetPatternStartDate(Day(2025, 3, 3));
  ptrPattern->SetEndAfterOccurrences(10);
  ptrMaster->SetRecurrencePattern(ptrPattern);
  dp.AddEvent(ptrMaster);

  // 5 March is a Wednesday and 10 March a Monday, so each has an occurrence. The master must be
  // stored before this loop, as the occurrences are fetched from the provider.
  for (int nDay : {5, 10}) {
    CXTPCalendarEventsPtr ptrDay = dp.RetrieveDayEvents(Day(2025, 3, nDay));
    for (int i = 0; ptrDay && i < ptrDay->GetCount(); ++i) {
      CXTPCalendarEvent* p = ptrDay->GetAt(i);
      // A day may also return events of other kinds; only a generated occurrence is changed or
      // deleted.
      if (p->GetRecurrenceState() != xtpCalendarRecurrenceOccurrence) continue;
      if (nDay == 5) {
        CXTPCalendarEventPtr ptrChanged = p->CloneEvent();
        // The clone becomes an exception while it still has the times of its occurrence, 14:00 to
        // 14:45. The new subject and the move to 16:00 follow, and ChangeEvent then hands the
        // result to the provider.
        ptrChanged->MakeAsRException();
        ptrChanged->SetSubject(L"Weekly, moved");
        ptrChanged->SetStartTime(Day(2025, 3, 5, 16));
        ptrChanged->SetEndTime(Day(2025, 3, 5, 17));
        dp.ChangeEvent(ptrChanged);
      } else {
        // The occurrence is passed, not the master, so the request concerns 10 March and not the
        // series.
        dp.DeleteEvent(p);
      }
    }
  }

  // The provider should start without schedules: GetAt(1) below goes by position, and finds "Room
  // 4" only when "Ann" is at index 0.
  CXTPCalendarSchedules* pSchedules = dp.GetSchedules();
  pSchedules->AddNewSchedule(L"Ann");
  pSchedules->AddNewSchedule(L"Room 4");
  pSchedules->GetAt(1)->GetCustomProperties()->SetProperty(L"floor", COleVariant(3L));
}

}  // namespace zel::testing
