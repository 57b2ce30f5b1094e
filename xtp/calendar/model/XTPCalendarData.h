// The store behind a calendar: its labels, categories and custom
// properties, the creation of its events and patterns, and the storage
// primitives a concrete provider fills in (here they store nothing).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

class CXTPCalendarCustomProperties;
class CXTPCalendarEventCategories;
class CXTPCalendarEventLabels;

class CXTPCalendarData : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarData)
 public:
  // Default labels and categories, no custom properties, closed.
  CXTPCalendarData();
  ~CXTPCalendarData() override;

  virtual BOOL Open();
  virtual void Close();
  virtual BOOL IsOpen() const { return m_bOpened; }
  virtual int GetProviderType() const { return m_nProviderType; }

  // A new event bound to this provider with that ID (0: the next temporary
  // ID); nothing is stored. Null when it cannot be allocated.
  virtual CXTPCalendarEventPtr NewEvent(DWORD dwEventID = 0);
  virtual CXTPCalendarRecurrencePatternPtr NewRecurrencePattern(DWORD dwPatternID = 0);
  // The stored event or pattern of that ID as a copy, read from the store;
  // null when not open or not stored.
  virtual CXTPCalendarEventPtr GetEvent(DWORD dwEventID);
  virtual CXTPCalendarRecurrencePatternPtr GetRecurrencePattern(DWORD dwPatternID);

  // No reference is added.
  virtual CXTPCalendarCustomProperties* GetCustomProperties() const { return m_pCustomProperties; }
  virtual CXTPCalendarEventLabels* GetLabels() const { return m_pLabels; }
  virtual CXTPCalendarEventCategories* GetCategories() const { return m_pEventCategories; }
  // Takes a reference on the new list (not null), which stops counting as
  // the default set.
  virtual void SetLabels(CXTPCalendarEventLabels* pLabels);

  // Storage primitives, in their order; the base stores nothing: reads
  // give null, writes succeed and keep the ID.
  virtual CXTPCalendarEventsPtr StoreReadDayEvents(COleDateTime dtDay);
  virtual void StoreRemoveAll();
  virtual CXTPCalendarEventPtr StoreReadEvent(DWORD dwEventID);
  virtual CXTPCalendarRecurrencePatternPtr StoreReadPattern(DWORD dwPatternID);
  virtual BOOL StoreCreateEvent(CXTPCalendarEvent* pEvent, DWORD& rdwNewEventID);
  virtual BOOL StoreUpdateEvent(CXTPCalendarEvent* pEvent);
  virtual BOOL StoreDeleteEvent(CXTPCalendarEvent* pEvent);
  virtual BOOL StoreCreatePattern(CXTPCalendarRecurrencePattern* pPattern, DWORD& rdwNewPatternID);
  virtual BOOL StoreUpdatePattern(CXTPCalendarRecurrencePattern* pPattern);
  virtual BOOL StoreDeletePattern(CXTPCalendarRecurrencePattern* pPattern);
  virtual CXTPCalendarEventsPtr StoreReadEventsInPeriod(COleDateTime dtFrom,
                                                        COleDateTimeSpan spPeriod);
  virtual CXTPCalendarEventsPtr StoreReadAllEvents();

  // Temporary IDs: one process-wide counter from 0xFFFFFFFF down. 0 means
  // "no ID" and is never handed out: the counter wraps from 1 (or a 0 set
  // by a loader) to 0xFFFFFFFF.
  static DWORD GetNextFreeTempID();
  // The next ID to hand out (a loader sets it below the smallest ID read).
  static void SetNextFreeTempID(DWORD dwNextID);

  // The names other parts of the calendar use.
  CXTPCalendarEventPtr CreateNewEvent(DWORD dwEventID = 0) { return NewEvent(dwEventID); }
  CXTPCalendarRecurrencePatternPtr CreateNewRecurrencePattern(DWORD dwPatternID = 0) {
    return NewRecurrencePattern(dwPatternID);
  }
  CXTPCalendarEventLabels* GetLabelList() const { return GetLabels(); }
  CXTPCalendarEventsPtr QueryDayEvents(COleDateTime dtDay) { return StoreReadDayEvents(dtDay); }
  void DropAllEvents() { StoreRemoveAll(); }
  BOOL StoreNewEvent(CXTPCalendarEvent* pEvent, DWORD& rdwNewEventID) {
    return StoreCreateEvent(pEvent, rdwNewEventID);
  }
  BOOL StoreChangedEvent(CXTPCalendarEvent* pEvent) { return StoreUpdateEvent(pEvent); }
  BOOL StoreDeletedEvent(CXTPCalendarEvent* pEvent) { return StoreDeleteEvent(pEvent); }
  BOOL StoreNewPattern(CXTPCalendarRecurrencePattern* pPattern, DWORD& rdwNewPatternID) {
    return StoreCreatePattern(pPattern, rdwNewPatternID);
  }
  BOOL StoreChangedPattern(CXTPCalendarRecurrencePattern* pPattern) {
    return StoreUpdatePattern(pPattern);
  }
  BOOL StoreDeletedPattern(CXTPCalendarRecurrencePattern* pPattern) {
    return StoreDeletePattern(pPattern);
  }
  CXTPCalendarEventsPtr QueryUpcomingEvents(COleDateTime dtFrom, COleDateTimeSpan spPeriod) {
    return StoreReadEventsInPeriod(dtFrom, spPeriod);
  }
  CXTPCalendarEventsPtr QueryAllEvents() { return StoreReadAllEvents(); }

 protected:
  BOOL m_bOpened;
  CXTPCalendarEventLabels* m_pLabels;
  CXTPCalendarCustomProperties* m_pCustomProperties;
  CXTPCalendarEventCategories* m_pEventCategories;
  int m_nProviderType;

  static DWORD s_dwNextFreeTempID;
};
