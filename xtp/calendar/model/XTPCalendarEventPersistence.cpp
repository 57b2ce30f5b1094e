// An event's record in a property exchange: the keys, their order and
// their version gates, which stored files and clipboard blocks rely on.
#include <stdlib.h>
#include <wchar.h>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/common/XTPPropExchange.h"

namespace {

// Written with every saved event. Raise it when a key is added or renamed, and gate that key on
// the new number so that older records still load.
constexpr long kEventVersion = 4;

// "|%d|" of the schedule ID, without the formatter: every event of a file
// passes here.
void SetScheduleText(CString& strText, UINT uScheduleID) {
  // Sixteen characters suffice: two bars, at most eleven for a signed 32-bit number, and the
  // terminator make fourteen. The ID is written as signed, so 0xFFFFFFFF gives "|-1|".
  WCHAR szText[16] = L"|";
  _itow(static_cast<int>(uScheduleID), szText + 1, 10);
  wcscat(szText, L"|");
  strText = szText;
}

}  // namespace

// Saving and loading share one sequence of keys up to the recurrence part, where they split,
// because loading has to go through the methods that change the recurrence role.
void CXTPCalendarEvent::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  const long nZero = 0, nOne = 1, nFifteen = 15, nVersionDefault = kEventVersion;
  const BOOL bFalse = FALSE;
  const LPCTSTR pcszEmpty = L"";
  const BOOL bLoading = pPX->IsLoading();

  long nVersion = kEventVersion;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  // Saving uses the current version for the gates below, whatever the exchange left in the
  // variable.
  if (!bLoading) nVersion = kEventVersion;

  // Saving fills the member itself, so the event keeps the text afterwards.
  if (!bLoading && m_strMultipleSchedules.IsEmpty())
    SetScheduleText(m_strMultipleSchedules, m_uScheduleID);

  pPX->ExchangeProp(L"ScheduleID", VT_I4, &m_uScheduleID, &nZero);
  pPX->ExchangeProp(L"EventID", VT_I4, &m_dwEventID, &nZero);
  pPX->ExchangeProp(L"StartTime", VT_DATE, &m_dtStartTime);
  pPX->ExchangeProp(L"EndTime", VT_DATE, &m_dtEndTime);
  pPX->ExchangeProp(L"Subject", VT_LPSTR, &m_strSubject, pcszEmpty);
  pPX->ExchangeProp(L"Location", VT_LPSTR, &m_strLocation, pcszEmpty);
  if (nVersion >= 4) {
    pPX->ExchangeProp(L"MultipleSchedules", VT_LPSTR, &m_strMultipleSchedules, pcszEmpty);
    // Relies on ScheduleID having been read above: schedule 7 with an empty list becomes "|7|".
    if (bLoading && m_strMultipleSchedules.IsEmpty())
      SetScheduleText(m_strMultipleSchedules, m_uScheduleID);
  }
  // Version 1 records hold the body text under the key Description; both keys load into the same
  // member.
  if (nVersion >= 2)
    pPX->ExchangeProp(L"Body", VT_LPSTR, &m_strBody, pcszEmpty);
  else
    pPX->ExchangeProp(L"Description", VT_LPSTR, &m_strBody, pcszEmpty);
  pPX->ExchangeProp(L"AllDayEvent", VT_BOOL, &m_bAllDayEvent, &bFalse);
  pPX->ExchangeProp(L"LabelID", VT_I4, &m_nLabelID, &nZero);
  pPX->ExchangeProp(L"BusyStatus", VT_I4, &m_nBusyStatus, &nZero);
  pPX->ExchangeProp(L"Importance", VT_I4, &m_nImportance, &nOne);
  if (nVersion >= 2) pPX->ExchangeProp(L"IsReminder", VT_BOOL, &m_bReminder, &bFalse);
  pPX->ExchangeProp(L"ReminderMinutesBeforeStart", VT_I4, &m_nReminderMinutesBeforeStart,
                    &nFifteen);
  pPX->ExchangeProp(L"ReminderSoundFile", VT_LPSTR, &m_strReminderSoundFile, pcszEmpty);
  pPX->ExchangeProp(L"CreationTime", VT_DATE, &m_dtCreationTime);
  pPX->ExchangeProp(L"LastModificationTime", VT_DATE, &m_dtLastModificationTime);
  pPX->ExchangeProp(L"IsMeeting", VT_BOOL, &m_bMeeting, &bFalse);
  pPX->ExchangeProp(L"IsPrivate", VT_BOOL, &m_bPrivate, &bFalse);

  if (!bLoading) {
    pPX->ExchangeProp(L"RecurrenceState", VT_I4, &m_nRecurrenceState, &nZero);
    pPX->ExchangeProp(L"RecurrencePatternID", VT_I4, &m_dwRecurrencePatternID, &nZero);
    if (m_nRecurrenceState == xtpCalendarRecurrenceException) {
      pPX->ExchangeProp(L"RExceptionDeleted", VT_BOOL, &m_bRExceptionDeleted, &bFalse);
      pPX->ExchangeProp(L"RException_StartTimeOrig", VT_DATE, &m_dtRException_StartTimeOrig);
      pPX->ExchangeProp(L"RException_EndTimeOrig", VT_DATE, &m_dtRException_EndTimeOrig);
    }
  } else {
    // Loading starts from the non-recurring state, since MakeEventAsRecurrence refuses any other.
    // The stored state and pattern ID go into locals and reach the event only through the calls
    // below.
    m_nRecurrenceState = xtpCalendarRecurrenceNotRecurring;
    long nState = 0;
    DWORD dwPatternID = 0;
    pPX->ExchangeProp(L"RecurrenceState", VT_I4, &nState, &nZero);
    pPX->ExchangeProp(L"RecurrencePatternID", VT_I4, &dwPatternID, &nZero);
    // Making the event a master also recomputes its period from the new pattern, replacing the
    // start and end times read above. Without a data provider this fails, and the rest of the
    // record is not read.
    if (nState == xtpCalendarRecurrenceMaster) {
      // The file's loader hands the saved pattern over afterwards.
      if (!MakeEventAsRecurrence()) return;
    } else if (nState == xtpCalendarRecurrenceOccurrence ||
               nState == xtpCalendarRecurrenceException) {
      // For an exception this call copies the current start and end into the original times. The
      // stored originals must therefore be read after it, or they would be overwritten.
      SetRecurrenceState(static_cast<int>(nState), dwPatternID);
      if (nState == xtpCalendarRecurrenceException) {
        pPX->ExchangeProp(L"RExceptionDeleted", VT_BOOL, &m_bRExceptionDeleted, &bFalse);
        pPX->ExchangeProp(L"RException_StartTimeOrig", VT_DATE, &m_dtRException_StartTimeOrig);
        pPX->ExchangeProp(L"RException_EndTimeOrig", VT_DATE, &m_dtRException_EndTimeOrig);
      }
    }
  }

  // These nested records come last and in this order, each only when the event has the collection;
  // categories also need version 3 or later.
  if (HasCustomProperties()) GetCustomProperties()->DoPropExchange(pPX);
  if (HasCustomIcons()) GetCustomIcons()->DoPropExchange(pPX);
  if (HasCategories() && nVersion >= 3) GetCategories()->DoPropExchange(pPX);
}
