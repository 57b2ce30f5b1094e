// Event and pattern records come from files and the clipboard: any bytes
// handed to the binary store load an event and a pattern or end in the
// archive's own exception, in bounded time and memory.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

// Returns the bytes of one valid event record followed directly by one pattern record, as starting
// points for the altered inputs. nRule is the pattern's recurrence type; for 3 the event is also
// made an exception, so one sample carries the replaced times.
zel::testing::Bytes SavedRecords(zel::testing::CTestCalendarStore& data, int nRule) {
  CXTPCalendarEventPtr ptrEvent = data.CreateNewEvent(9);
  ptrEvent->SetSubject(L"Review");
  ptrEvent->SetStartTime(COleDateTime(2024, 6, 3, 9, 0, 0));
  ptrEvent->SetEndTime(COleDateTime(2024, 6, 3, 10, 0, 0));
  ptrEvent->GetCustomProperties()->SetProperty(L"owner", COleVariant(L"Ann"));
  ptrEvent->GetCategories()->LoadFromString(L"1,2");
  // After the times are set, since the change of state records them as the replaced ones.
  if (nRule == 3) ptrEvent->MakeAsRException(4);
  CXTPCalendarRecurrencePatternPtr ptrPattern = data.CreateNewRecurrencePattern(4);
  XTP_CALENDAR_RECURRENCE_OPTIONS options;
  options.m_nRecurrenceType = nRule;
  options.m_nData1 = 1;
  options.m_nData2 = 3;
  options.m_nData3 = 32;
  ptrPattern->SetRecurrenceOptions(options);
  ptrPattern->SetPatternStartDate(COleDateTime(2024, 1, 1, 0, 0, 0));
  ptrPattern->SetEndAfterOccurrences(12);
  CXTPCalendarReminderForOccurrence entry;
  // Day 45300 is 9 January 2024, and 0.375 of a day is 9:00.
  entry.m_dtOccurrenceStartTime = 45300.375;
  ptrPattern->GetOccReminders().Add(entry);
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    // Event first, then pattern, through one exchange. The loader below has to read them in the
    // same order.
    CXTPPropExchangeArchive px(ar);
    ptrEvent->DoPropExchange(&px);
    ptrPattern->DoPropExchange(&px);
  });
}

TEST(EventRecordRobustness, AnyBytesLoadOrEndInTheArchivesException) {
  zel::testing::ResetCalendarTempIDs();
  zel::testing::CTestCalendarStore data;
  const std::vector<zel::testing::Bytes> samples = {SavedRecords(data, 1), SavedRecords(data, 3),
                                                     SavedRecords(data, 4)};
  zel::testing::FuzzOptions options;
  options.count = 10000;
  zel::testing::FuzzBytes(
      samples,
      [&](const zel::testing::Bytes& bytes) {
        // New objects for each input, so nothing carries over from the last one. They are made
        // outside the guarded load and so still exist when it ends in an exception; the checks
        // after it then run on whatever was loaded up to that point.
        CXTPCalendarEventPtr ptrEvent = data.CreateNewEvent(1);
        CXTPCalendarRecurrencePatternPtr ptrPattern = data.CreateNewRecurrencePattern(2);
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
            CXTPPropExchangeArchive px(ar);
            ptrEvent->DoPropExchange(&px);
            ptrPattern->DoPropExchange(&px);
          });
        });
        // -2 is the result that counts as a failure here; a normal load and the archive's
        // exception both go on to the checks below.
        if (nCause == -2) return std::string("only the archive's exception may end a load");
        // What was loaded is usable: its dates expand and it copies.
        CXTPCalendarDatesArray arDates;
        ptrPattern->GetOccurrenceDates(arDates, COleDateTime(2024, 1, 1, 0, 0, 0),
                                       COleDateTime(2024, 12, 31, 0, 0, 0));
        // 2024 is a leap year, so 1 January to 31 December holds 366 days.
        if (arDates.GetSize() > 366) return std::string("at most one date a day");
        // An entry count read from damaged bytes may be huge. Entries must be backed by data, so
        // there can never be more of them than input bytes.
        if (ptrPattern->GetOccReminders().GetSize() > static_cast<INT_PTR>(bytes.size()))
          return std::string("reminder entries bounded by the bytes");
        CXTPCalendarEventPtr ptrClone = ptrEvent->CloneEvent();
        if (!ptrClone) return std::string("a loaded event clones");
        return std::string();
      },
      options);
}

}  // namespace
