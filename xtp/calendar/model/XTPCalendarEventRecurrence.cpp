// The recurrence roles of an event: master (holding the pattern),
// occurrence, exception, and the moves between them.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/common/XTPCalendarUtils.h"

// Turns a non-recurring event into the master of the given pattern, which is held itself, not
// cloned. Event and pattern then carry each other's IDs, and the event's times are replaced by the
// period of the whole series.
BOOL CXTPCalendarEvent::SetRecurrencePattern(CXTPCalendarRecurrencePattern* pPattern) {
  if (!pPattern || m_nRecurrenceState != xtpCalendarRecurrenceNotRecurring) return FALSE;
  m_nRecurrenceState = xtpCalendarRecurrenceMaster;
  m_ptrRPattern = pPattern;
  m_dwRecurrencePatternID = pPattern->GetPatternID();
  pPattern->SetMasterEventID(m_dwEventID);
  return UpdateMasterPeriod();
}

// Asks the data provider for a pattern under the ID that ClearRecurrence set aside, so an event
// that was recurring before requests its former pattern ID again.
BOOL CXTPCalendarEvent::MakeEventAsRecurrence() {
  if (m_nRecurrenceState != xtpCalendarRecurrenceNotRecurring || !GetDataProvider()) return FALSE;
  CXTPCalendarRecurrencePatternPtr ptrPattern =
      GetDataProvider()->CreateNewRecurrencePattern(m_dwRecurrencePatternID_ToUse);
  if (!ptrPattern) return FALSE;
  return SetRecurrencePattern(ptrPattern);
}

// Changes the master's own pattern from the given one, which is not kept. The IDs are linked again
// after the update, and the period is recomputed because the dates may have moved.
BOOL CXTPCalendarEvent::UpdateRecurrence(CXTPCalendarRecurrencePattern* pRPattern) {
  if (m_nRecurrenceState != xtpCalendarRecurrenceMaster || !GetDataProvider() || !m_ptrRPattern ||
      !pRPattern)
    return FALSE;
  if (!m_ptrRPattern->Update(pRPattern)) return FALSE;
  m_dwRecurrencePatternID = m_ptrRPattern->GetPatternID();
  m_ptrRPattern->SetMasterEventID(m_dwEventID);
  return UpdateMasterPeriod();
}

BOOL CXTPCalendarEvent::ClearRecurrence() {
  if (m_ptrRPattern) m_ptrRPattern->SetMasterEventID(0);
  // Saved before the ID is zeroed below, for a later MakeEventAsRecurrence.
  m_dwRecurrencePatternID_ToUse = m_dwRecurrencePatternID;
  m_nRecurrenceState = xtpCalendarRecurrenceNotRecurring;
  m_ptrRPattern = nullptr;
  m_dwRecurrencePatternID = 0;
  return TRUE;
}

BOOL CXTPCalendarEvent::RemoveRecurrence() {
  // A master's own times span the whole series, so the times of a single event have to come from
  // the pattern: its start date joined with its start time, plus its duration. They are read
  // before ClearRecurrence lets go of the pattern.
  const BOOL bMaster = m_nRecurrenceState == xtpCalendarRecurrenceMaster && m_ptrRPattern;
  COleDateTime dtStart, dtEnd;
  if (bMaster) {
    dtStart = CXTPCalendarUtils::MakeDateTime(m_ptrRPattern->GetPatternStartDate(),
                                              m_ptrRPattern->GetStartTime());
    dtEnd = dtStart + m_ptrRPattern->GetDuration();
  }
  ClearRecurrence();
  if (bMaster) {
    SetStartTime(dtStart);
    SetEndTime(dtEnd);
  }
  return TRUE;
}

// Meant for occurrences and exceptions; an event that holds a pattern or is a master is refused
// and must be cleared first. A pattern ID of 0 leaves the present one unchanged.
BOOL CXTPCalendarEvent::SetRecurrenceState(int nState, DWORD dwPatternID) {
  if (m_ptrRPattern || m_nRecurrenceState == xtpCalendarRecurrenceMaster) return FALSE;
  if (nState == xtpCalendarRecurrenceException) {
    // The times at this moment become the original ones, so the state has to be set before an
    // exception is moved to its new time.
    m_dtRException_StartTimeOrig = m_dtStartTime;
    m_dtRException_EndTimeOrig = m_dtEndTime;
  }
  m_nRecurrenceState = nState;
  if (dwPatternID) m_dwRecurrencePatternID = dwPatternID;
  return TRUE;
}

BOOL CXTPCalendarEvent::MakeAsRException(DWORD dwPatternID) {
  return SetRecurrenceState(xtpCalendarRecurrenceException, dwPatternID);
}

// A master gives a clone, so edits to the result take effect only when passed to UpdateRecurrence.
// Other events look their pattern up in the data provider by ID; without a provider the result is
// null.
CXTPCalendarRecurrencePatternPtr CXTPCalendarEvent::GetRecurrencePattern() const {
  if (m_nRecurrenceState == xtpCalendarRecurrenceMaster && m_ptrRPattern)
    return m_ptrRPattern->ClonePattern();
  if (CXTPCalendarData* pDataProvider = GetDataProvider())
    return pDataProvider->GetRecurrencePattern(m_dwRecurrencePatternID);
  return CXTPCalendarRecurrencePatternPtr();
}

void CXTPCalendarEvent::SetRecurrencePatternID(DWORD dwPatternID) {
  m_dwRecurrencePatternID = dwPatternID;
  if (m_ptrRPattern) m_ptrRPattern->SetPatternID(dwPatternID);
}

// Gives null unless this event is a master with a data provider, or when creating or updating the
// new event fails.
CXTPCalendarEventPtr CXTPCalendarEvent::CloneForOccurrence(COleDateTime dtStart,
                                                           COleDateTime dtEnd,
                                                           DWORD dwNewEventID) {
  // One named result, returned without a copy of the holder.
  CXTPCalendarData* pDataProvider = GetDataProvider();
  CXTPCalendarEventPtr ptrOccurrence =
      m_nRecurrenceState == xtpCalendarRecurrenceMaster && pDataProvider
          ? NewEventToFill(pDataProvider, dwNewEventID)
          : CXTPCalendarEventPtr();
  if (ptrOccurrence && !ptrOccurrence->Update(this)) ptrOccurrence = nullptr;
  if (!ptrOccurrence) return ptrOccurrence;
  // Set after Update, so that the occurrence has its own times and role whatever was taken from
  // the master.
  ptrOccurrence->SetStartTime(dtStart);
  ptrOccurrence->SetEndTime(dtEnd);
  ptrOccurrence->SetRecurrenceState(xtpCalendarRecurrenceOccurrence, m_dwRecurrencePatternID);
  ptrOccurrence->SetRExceptionDeleted(FALSE);
  return ptrOccurrence;
}

namespace {

// The first and last occurrence dates of a series from dtFrom to dtTo. A
// series that ends by a date may cover centuries: its ends are looked for
// in windows growing from each side instead of listing every date.
BOOL FindFirstLastOccurrence(CXTPCalendarRecurrencePattern* pPattern, const COleDateTime& dtFrom,
                             COleDateTime dtTo, COleDateTime& rdtFirst, COleDateTime& rdtLast) {
  if (pPattern->GetUseEndMethod() != xtpCalendarPatternEndDate) {
    CXTPCalendarDatesArray arDates;  // at most the occurrence count
    pPattern->GetOccurrenceDates(arDates, dtFrom, dtTo);
    if (arDates.GetSize() == 0) return FALSE;
    rdtFirst = arDates[0];
    rdtLast = arDates[arDates.GetSize() - 1];
    return TRUE;
  }
  const COleDateTime dtEndDate = pPattern->GetPatternEndDate();
  if (dtEndDate.GetStatus() != COleDateTime::valid) return FALSE;
  // The search never goes past the series' own end date.
  if (dtEndDate < dtTo) dtTo = dtEndDate;
  for (int nSide = 0; nSide < 2; ++nSide) {
    BOOL bFound = FALSE;
    // Windows grow from 32 to 128 to 512 days and so on. For a range of 100 days, the 32-day
    // window is tried first; 128 days no longer fits inside, so the next try covers the whole
    // range and is the last.
    for (double dWindow = 32;; dWindow *= 4) {
      // Whether the window is narrower than the range: asked of the
      // comparisons themselves, as a loaded date may be invalid or not a
      // number, and such a date equals nothing.
      BOOL bNarrowed = FALSE;
      COleDateTime dtWindowFrom = dtFrom, dtWindowTo = dtTo;
      // The first pass keeps the start fixed and looks for the first date; the second keeps the
      // end fixed and looks for the last.
      if (nSide == 0 && dtFrom + COleDateTimeSpan(dWindow) < dtTo) {
        dtWindowTo = dtFrom + COleDateTimeSpan(dWindow);
        bNarrowed = TRUE;
      }
      if (nSide == 1 && dtTo - COleDateTimeSpan(dWindow) > dtFrom) {
        dtWindowFrom = dtTo - COleDateTimeSpan(dWindow);
        bNarrowed = TRUE;
      }
      CXTPCalendarDatesArray arDates;
      pPattern->GetOccurrenceDates(arDates, dtWindowFrom, dtWindowTo);
      if (arDates.GetSize()) {
        (nSide == 0 ? rdtFirst : rdtLast) = arDates[nSide == 0 ? 0 : arDates.GetSize() - 1];
        bFound = TRUE;
        break;
      }
      // The whole range has been searched without a date, so a wider window cannot help.
      if (!bNarrowed) break;
    }
    if (!bFound) return FALSE;
  }
  return TRUE;
}

}  // namespace

// Sets the master's start and end to span the entire series, then widens them for exceptions.
// Needed after each change to the pattern.
BOOL CXTPCalendarEvent::UpdateMasterPeriod() {
  if (m_nRecurrenceState != xtpCalendarRecurrenceMaster || !m_ptrRPattern) return FALSE;
  COleDateTime dtFirst = m_ptrRPattern->GetPatternStartDate();
  // Stays as the end of a series whose dates are not computed: one with no end, or one ending
  // after 4000 or more occurrences.
  COleDateTime dtLast(9999, 1, 1, 0, 0, 0);
  const int nUseEnd = m_ptrRPattern->GetUseEndMethod();
  const BOOL bComputed =
      nUseEnd == xtpCalendarPatternEndDate ||
      (nUseEnd == xtpCalendarPatternEndAfterOccurrences && m_ptrRPattern->GetEndAfterOccurrences() < 4000);
  if (bComputed) {
    COleDateTime dtFirstDate, dtLastDate;
    if (FindFirstLastOccurrence(m_ptrRPattern, dtFirst, dtLast, dtFirstDate, dtLastDate)) {
      dtFirst = dtFirstDate;
      dtLast = dtLastDate;
      // The event's own times serve as scratch space here: they take the first occurrence's start
      // and end so that its length in days can be measured, and are overwritten below.
      m_ptrRPattern->GetOccurrenceStartEnd(dtFirst, m_dtStartTime, m_dtEndTime);
      const int nDays = (std::max)(1, GetEventPeriodDays());
      // The last date is the day on which the last occurrence starts. If occurrences cover 3 days
      // and the last starts on 10 March, the period ends on 12 March.
      dtLast += COleDateTimeSpan(static_cast<double>(nDays - 1));
    } else {
      // A series without any occurrence shrinks to its pattern start date.
      dtLast = dtFirst;
    }
  }
  m_dtStartTime = dtFirst;
  m_dtEndTime = dtLast;
  UpdateMasterPeriodByExceptions();
  return TRUE;
}

// Only ever widens the period. If the series ends on 31 May and an exception was moved to end on 3
// June, the master ends on 3 June. The result tells whether anything changed, not whether the call
// succeeded.
BOOL CXTPCalendarEvent::UpdateMasterPeriodByExceptions() {
  if (!m_ptrRPattern) return FALSE;
  COleDateTime dtStart = m_dtStartTime, dtEnd = m_dtEndTime;
  BOOL bChanged = FALSE;
  CXTPCalendarEventsPtr ptrExceptions = m_ptrRPattern->GetExceptions();
  for (int i = 0; ptrExceptions && i < ptrExceptions->GetCount(); ++i) {
    const CXTPCalendarEvent* pException = ptrExceptions->GetAt(i);
    if (!pException) continue;
    if (pException->GetStartTime() < dtStart) {
      dtStart = pException->GetStartTime();
      bChanged = TRUE;
    }
    if (pException->GetEndTime() > dtEnd) {
      dtEnd = pException->GetEndTime();
      bChanged = TRUE;
    }
  }
  if (bChanged) {
    m_dtStartTime = dtStart;
    m_dtEndTime = dtEnd;
  }
  return bChanged;
}
