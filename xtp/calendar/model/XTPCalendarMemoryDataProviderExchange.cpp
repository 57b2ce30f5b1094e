// The records of the memory provider's data file, the same in both forms:
// version, locale, options, the events with their series and exceptions,
// and the schedules.
#include <utility>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarSchedules.h"
#include "xtp/calendar/model/XTPCalendarSectionList.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

constexpr long kFileVersion = 1;
constexpr long kNoLocale = -1;

// A loader's flag stays up for the whole load, whichever way it ends.
class CLoadingScope {
 public:
  explicit CLoadingScope(BOOL& rbLoading) : m_rbLoading(rbLoading) { m_rbLoading = TRUE; }
  ~CLoadingScope() { m_rbLoading = FALSE; }
  CLoadingScope(const CLoadingScope&) = delete;
  CLoadingScope& operator=(const CLoadingScope&) = delete;

 private:
  BOOL& m_rbLoading;
};

void TakeSmaller(DWORD& rdwSmallest, DWORD dwID) {
  if (dwID < rdwSmallest) rdwSmallest = dwID;
}

// The stored events lie all over the heap: a save reads them in batches,
// each touched whole first (CXTPCalendarEvent::TouchForCopy), so that the
// loads of a batch overlap where the reads of the record would wait one
// after the other.
constexpr size_t kTouchBatch = 16;

template <class TGetEvent>
void TouchBatchAt(size_t nFirst, size_t nCount, TGetEvent getEvent) {
  if (nFirst % kTouchBatch != 0) return;
  const size_t nEnd = nFirst + kTouchBatch < nCount ? nFirst + kTouchBatch : nCount;
  for (size_t i = nFirst; i < nEnd; ++i) getEvent(i)->TouchForCopy();
}

}  // namespace

BOOL CXTPCalendarMemoryDataProvider::LoadFromExchange(CXTPPropExchange* pPX) {
  if (!pPX || !pPX->IsLoading()) return FALSE;
  CLoadingScope loading(m_bNotificationsMuted);
  CLoadingScope keepTimes(m_bKeepModificationTimes);

  long nVersion = 0;  // no default: a file without one fails
  long nLocale = kNoLocale;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
  pPX->ExchangeProp(L"Locale", VT_I4, &nLocale, &kNoLocale);
  if (nVersion != kFileVersion) return FALSE;

  if (m_pCalendarOptions) {
    CXTPPropExchangeSection secOptions(pPX->GetSection(L"Options"));
    m_pCalendarOptions->DoPropExchange(secOptions);
  }

  DWORD dwSmallestID = 0xFFFFFFFF;
  // A new event through the base, read from its item; null when the base
  // makes none, which ends the load.
  auto readEvent = [&](CXTPPropExchange* pItem) {
    CXTPCalendarEventPtr ptrEvent = CreateNewEvent(0);
    if (!ptrEvent) return ptrEvent;
    ptrEvent->DoPropExchange(pItem);
    TakeSmaller(dwSmallestID, ptrEvent->GetEventID());
    return ptrEvent;
  };
  {
    CXTPPropExchangeSection secEvents(pPX->GetSection(L"Events"));
    const BOOL bRead = XTPCalendarLoadList(secEvents, L"Event", [&](CXTPPropExchange* pItem) {
      if (!pItem) return true;
      CXTPCalendarEventPtr ptrEvent = readEvent(pItem);
      if (!ptrEvent) return false;

      if (ptrEvent->GetRecurrenceState() == xtpCalendarRecurrenceMaster) {
        CXTPCalendarRecurrencePatternPtr ptrPattern = ptrEvent->GetRecurrencePattern();
        if (!ptrPattern) return true;
        CXTPPropExchangeSection secPattern(pItem->GetSection(L"Pattern"));
        ptrPattern->DoPropExchange(secPattern);
        TakeSmaller(dwSmallestID, ptrPattern->GetPatternID());

        const BOOL bExceptionsRead =
            XTPCalendarLoadList(secPattern, L"Exception", [&](CXTPPropExchange* pException) {
              if (!pException) return true;
              CXTPCalendarEventPtr ptrException = readEvent(pException);
              if (!ptrException) return false;
              ptrPattern->SetException(ptrException);
              return true;
            });
        if (!bExceptionsRead) return false;
        // The master's own pattern took a temporary ID; the series keeps
        // the one it was saved with.
        if (ptrPattern->GetPatternID()) ptrEvent->SetRecurrencePatternID(ptrPattern->GetPatternID());
        ptrEvent->UpdateRecurrence(ptrPattern);
      }
      AddEvent(ptrEvent);
      return true;
    });
    if (!bRead) return FALSE;
  }
  // Below every ID of the file; from 0 the counter wraps to 0xFFFFFFFF.
  SetNextFreeTempID(dwSmallestID - 1);

  if (m_pSchedules) {
    CXTPPropExchangeSection secSchedules(pPX->GetSection(L"EventsSchedules"));
    m_pSchedules->DoPropExchange(secSchedules);
  }
  return TRUE;
}

BOOL CXTPCalendarMemoryDataProvider::SaveToExchange(CXTPPropExchange* pPX) {
  if (!pPX || pPX->IsLoading()) return FALSE;
  long nVersion = kFileVersion;
  long nLocale = kNoLocale;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
  pPX->ExchangeProp(L"Locale", VT_I4, &nLocale, &kNoLocale);

  {
    CXTPPropExchangeSection secOptions(pPX->GetSection(L"Options"));
    secOptions->EmptySection();
    if (m_pCalendarOptions) m_pCalendarOptions->DoPropExchange(secOptions);
  }

  // The count goes ahead of the items: first the events that can be
  // written (a master without its pattern cannot).
  std::vector<CXTPCalendarEvent*> arStored;
  arStored.reserve(static_cast<size_t>(m_EventsMap.GetCount()));
  POSITION posMap = m_EventsMap.GetStartPosition();
  while (posMap) {
    DWORD dwID = 0;
    CXTPCalendarEvent* pEvent = nullptr;
    m_EventsMap.GetNextAssoc(posMap, dwID, pEvent);
    if (pEvent) arStored.push_back(pEvent);
  }
  std::vector<std::pair<CXTPCalendarEvent*, CXTPCalendarRecurrencePatternPtr>> arWritten;
  arWritten.reserve(arStored.size());
  for (size_t i = 0; i < arStored.size(); ++i) {
    TouchBatchAt(i, arStored.size(), [&](size_t k) { return arStored[k]; });
    CXTPCalendarEvent* pEvent = arStored[i];
    CXTPCalendarRecurrencePatternPtr ptrPattern;
    if (pEvent->GetRecurrenceState() == xtpCalendarRecurrenceMaster) {
      ptrPattern = pEvent->GetRecurrencePattern();
      if (!ptrPattern) continue;
    }
    arWritten.emplace_back(pEvent, std::move(ptrPattern));
  }

  {
    CXTPPropExchangeSection secEvents(pPX->GetSection(L"Events"));
    secEvents->EmptySection();
    // An empty list still has its element in the XML form.
    secEvents->PrepareStore();
    XTPCalendarSaveList(
        secEvents, L"Event", static_cast<DWORD>(arWritten.size()),
        [&](DWORD i, CXTPPropExchange* pItem) {
          TouchBatchAt(i, arWritten.size(), [&](size_t k) { return arWritten[k].first; });
          auto& [pEvent, ptrPattern] = arWritten[i];
          if (!pItem) return;
          // Saving fills in a missing schedules text; the stored copy keeps
          // what it had.
          const CString strSchedules = pEvent->GetMultipleSchedules();
          pEvent->DoPropExchange(pItem);
          if (strSchedules.IsEmpty()) pEvent->SetMultipleSchedules(strSchedules);
          if (!ptrPattern) return;

          CXTPPropExchangeSection secPattern(pItem->GetSection(L"Pattern"));
          ptrPattern->DoPropExchange(secPattern);
          // The pattern is a copy made for this save already: its exceptions
          // are written without copying them once more.
          const CXTPCalendarEvents* pExceptions = ptrPattern->GetOwnExceptions();
          const int nExceptions = pExceptions ? pExceptions->GetCount() : 0;
          XTPCalendarSaveList(
              secPattern, L"Exception", static_cast<DWORD>(nExceptions),
              [&](DWORD k, CXTPPropExchange* pExceptionItem) {
                CXTPCalendarEvent* pException = pExceptions->GetAt(static_cast<int>(k));
                if (!pExceptionItem || !pException) return;
                // As for the events: the schedules text filled in for the
                // file does not stay in the pattern's exception.
                const CString strExceptionSchedules = pException->GetMultipleSchedules();
                pException->DoPropExchange(pExceptionItem);
                if (strExceptionSchedules.IsEmpty())
                  pException->SetMultipleSchedules(strExceptionSchedules);
              });
        });
  }

  if (m_pSchedules) {
    CXTPPropExchangeSection secSchedules(pPX->GetSection(L"EventsSchedules"));
    m_pSchedules->DoPropExchange(secSchedules);
    secSchedules->PrepareStore();
  }
  return TRUE;
}
