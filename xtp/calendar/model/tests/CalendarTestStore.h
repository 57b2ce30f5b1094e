// Test support of the calendar model: a data provider that keeps events in
// a map (copies in, copies out), the temporary-ID counter's reset, and
// stores to save and load exchanges through (the fixed clock is the common
// one).
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/common/XTPCalendarTimeProvider.h"
#include "xtp/common/tests/FixedClock.h"
#include "xtp/common/XTPPropExchange.h"
#include "zel/testing/TempDir.h"

namespace zel::testing {

// Sets the process-wide temporary-ID counter back to its first value, so
// that the IDs a test sees do not depend on the tests before it.
void ResetCalendarTempIDs();

// Opened at construction; events and patterns are kept as copies.
class CTestCalendarStore : public CXTPCalendarData {
 public:
  CTestCalendarStore();
  ~CTestCalendarStore() override;

  CXTPCalendarEventPtr StoreReadEvent(DWORD dwEventID) override;
  BOOL StoreCreateEvent(CXTPCalendarEvent* pEvent, DWORD& rdwNewEventID) override;
  BOOL StoreUpdateEvent(CXTPCalendarEvent* pEvent) override;
  BOOL StoreDeleteEvent(CXTPCalendarEvent* pEvent) override;
  void StoreRemoveAll() override;
  CXTPCalendarEventsPtr StoreReadAllEvents() override;
  CXTPCalendarRecurrencePatternPtr StoreReadPattern(DWORD dwPatternID) override;
  BOOL StoreCreatePattern(CXTPCalendarRecurrencePattern* pPattern, DWORD& rdwNewPatternID) override;
  BOOL StoreDeletePattern(CXTPCalendarRecurrencePattern* pPattern) override;

  int GetStoredCount() const { return static_cast<int>(m_mapEvents.GetCount()); }

 private:
  CMap<DWORD, DWORD, CXTPCalendarEvent*, CXTPCalendarEvent*> m_mapEvents;
  CMap<DWORD, DWORD, CXTPCalendarRecurrencePattern*, CXTPCalendarRecurrencePattern*> m_mapPatterns;
};

// Where an exchange saves and a later one loads from: the XML file store
// or the binary archive store.
class ExchangeStore {
 public:
  virtual ~ExchangeStore() = default;
  virtual CXTPPropExchange* Open(BOOL bLoading) = 0;
  // Releases the exchange; after a save, keeps what it wrote.
  virtual void Close(CXTPPropExchange* pPX) = 0;
  virtual const char* Name() const = 0;
};
std::unique_ptr<ExchangeStore> MakeXmlStore();
std::unique_ptr<ExchangeStore> MakeArchiveStore();

}  // namespace zel::testing
