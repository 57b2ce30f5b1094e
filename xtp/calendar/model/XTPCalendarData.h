// The store behind a calendar: its labels, categories and custom
// properties, the rules for recurring events, temporary IDs, the day cache
// and the change notifications, over storage primitives that a concrete
// provider fills in (here they store nothing).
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
class CXTPCalendarOptions;
class CXTPCalendarSchedules;
class CXTPNotifyConnection;

// Notifications of a provider: the event ID and the event, or the pattern
// ID and 0.
#define XTP_NC_CALENDAREVENTWASADDED 10625
#define XTP_NC_CALENDAREVENTWASDELETED 10626
#define XTP_NC_CALENDAREVENTWASCHANGED 10627
#define XTP_NC_CALENDARPATTERNWASADDED 10628
#define XTP_NC_CALENDARPATTERNWASDELETED 10629
#define XTP_NC_CALENDARPATTERNWASCHANGED 10630

// Provider types.
enum XTPCalendarDataProvider {
  xtpCalendarDataProviderUnknown = 0,
  xtpCalendarDataProviderMemory = 1,
};

class CXTPCalendarData : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarData)
 public:
  // Objects by ID, each holding one reference; the table never shrinks
  // below its first size and grows when chains get long.
  template <class T>
  class EventsMapByID_T {
   public:
    explicit EventsMapByID_T(UINT nHashSize) : m_nFirstHashSize(nHashSize), m_map(10) {
      m_map.InitHashTable(nHashSize, FALSE);
    }
    virtual ~EventsMapByID_T() { RemoveAll(); }
    EventsMapByID_T(const EventsMapByID_T&) = delete;
    EventsMapByID_T& operator=(const EventsMapByID_T&) = delete;

    // Takes a reference; an object stored under the ID is released.
    void SetAt(DWORD dwID, T* pObject);
    // No reference is added; null when none.
    T* Get(DWORD dwID) const {
      T* pObject = nullptr;
      return m_map.Lookup(dwID, pObject) ? pObject : nullptr;
    }
    BOOL Remove(DWORD dwID);
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_map.GetCount()); }
    POSITION GetStartPosition() const { return m_map.GetStartPosition(); }
    void GetNextAssoc(POSITION& rPos, DWORD& rdwID, T*& rpObject) const {
      m_map.GetNextAssoc(rPos, rdwID, rpObject);
    }

   private:
    void Grow();

    UINT m_nFirstHashSize;
    CMap<DWORD, DWORD, T*, T*> m_map;
  };

  // Copies of what a provider read, kept in a second provider.
  class CXTPDPCache {
   public:
    CXTPDPCache();
    virtual ~CXTPDPCache();
    CXTPDPCache(const CXTPDPCache&) = delete;
    CXTPDPCache& operator=(const CXTPDPCache&) = delete;

    virtual BOOL IsDayCached(COleDateTime dtDay);
    virtual void SetDayCached(COleDateTime dtDay, BOOL bCached);
    virtual BOOL IsEventCached(CXTPCalendarEvent* pEvent);
    virtual void AddDayEvents(CXTPCalendarEvents* pEvents, COleDateTime dtDay);
    virtual void AddEvent(CXTPCalendarEvent* pEvent);
    virtual void AddPattern(CXTPCalendarRecurrencePattern* pPattern);

    // The store closed when open and released; mode 0.
    void Reset();
    // The store emptied and no day cached.
    void Clear();
    BOOL IsOn() const { return (m_eCacheMode & 0xF) != 0; }

    CXTPCalendarData* m_pCacheDP;
    int m_eCacheMode;
    CMap<DWORD, DWORD, BOOL, BOOL> m_mapIsDayInCache;
  };

  // Default labels and categories, no custom properties, closed.
  CXTPCalendarData();
  ~CXTPCalendarData() override;

  virtual BOOL Open();
  virtual BOOL Create();
  virtual BOOL Save();
  virtual void Close();
  virtual BOOL IsOpen() const { return m_bOpened; }
  virtual int GetProviderType() const { return m_nProviderType; }

  // The day's events with each series replaced by its occurrences of that
  // day; null when closed or when the store gives nothing.
  virtual CXTPCalendarEventsPtr GetDayEvents(COleDateTime dtDay);
  // A new event bound to this provider with that ID (0: the next temporary
  // ID); nothing is stored. Null when it cannot be allocated.
  virtual CXTPCalendarEventPtr NewEvent(DWORD dwEventID = 0);
  virtual CXTPCalendarRecurrencePatternPtr NewRecurrencePattern(DWORD dwPatternID = 0);
  // A copy of the stored plain event or master (never an occurrence or an
  // exception); null when closed or not stored.
  virtual CXTPCalendarEventPtr GetEvent(DWORD dwEventID);
  virtual CXTPCalendarRecurrencePatternPtr GetRecurrencePattern(DWORD dwPatternID);
  // Stores the event (taking the ID the store hands back) and its pattern;
  // no rollback when a later step fails.
  virtual BOOL AddEvent(CXTPCalendarEvent* pEvent);
  virtual BOOL AddEvents(CXTPCalendarEvents* pEvents);
  virtual void RemoveAllEvents();
  virtual BOOL DeleteEvent(CXTPCalendarEvent* pEvent);
  virtual BOOL ChangeEvent(CXTPCalendarEvent* pEvent);
  // No reference is added by the getters.
  virtual CXTPNotifyConnection* GetConnection() const { return m_pConnection; }
  virtual CXTPCalendarCustomProperties* GetCustomProperties() const { return m_pCustomProperties; }
  virtual CXTPCalendarEventLabels* GetLabels() const { return m_pLabels; }
  virtual CXTPCalendarEventCategories* GetCategories() const { return m_pEventCategories; }
  // Takes a reference on the new list (not null), which stops counting as
  // the default set.
  virtual void SetLabels(CXTPCalendarEventLabels* pLabels);
  virtual CXTPCalendarSchedules* GetSchedules() const { return m_pSchedules; }
  // Whether deleting checks the event's schedule against the owner's.
  BOOL IsOwnerScheduleCheck() const { return m_bOwnerScheduleCheck; }
  // A null text leaves the string as it is.
  virtual void SetConnectionString(LPCWSTR pcszConnectionString);
  virtual CString GetConnectionString() const { return m_strConnectionString; }
  // The lower-cased value after "data source=" (the rest of the string,
  // quotes stripped), else the whole lower-cased string.
  virtual CString GetDataSource() const;
  virtual int GetCacheMode() const { return m_cache.m_eCacheMode; }
  // Mode 0 drops the store; another mode takes pCacheDataProvider (its
  // reference is taken over) or keeps or creates one, then empties it.
  virtual void SetCacheMode(int eCacheMode, CXTPCalendarData* pCacheDataProvider = nullptr);
  virtual void ClearCache();
  virtual CXTPCalendarEventsPtr GetEventsInPeriod(COleDateTime dtFrom, COleDateTimeSpan spPeriod);
  virtual CXTPCalendarEventsPtr GetStoredEvents();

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

  // Nothing while muted or without a connection.
  virtual void SendNotification(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam);
  // TRUE when the data changed with the time zone and views must reload.
  virtual BOOL OnTimeZoneChanged();

  virtual BOOL AddPatternWithExceptions(CXTPCalendarRecurrencePattern* pPattern);
  virtual BOOL DeletePatternWithExceptions(CXTPCalendarRecurrencePattern* pPattern);
  virtual BOOL ChangePatternWithExceptions(CXTPCalendarRecurrencePattern* pPattern);
  // Records a changed or deleted occurrence in its master's pattern.
  virtual BOOL ChangeOccurrence(CXTPCalendarEvent* pEvent, BOOL bDeleted);
  virtual void ExpandDayOccurrences(COleDateTime dtDay, CXTPCalendarEvents* pEvents);
  // Each master is replaced by its occurrences and exceptions of the range.
  virtual void ExpandOccurrences(COleDateTime dtStart, COleDateTime dtEnd,
                                 CXTPCalendarEvents* pEvents);
  virtual void RestoreRecurrences(CXTPCalendarEvents* pEvents);
  // Takes the recurrence fields a store kept as custom properties.
  virtual BOOL RestoreRecurrence(CXTPCalendarEvent* pEvent);
  // Drops what began on an earlier day and ends at the day's midnight.
  virtual void DropEventsEndingAtDayStart(COleDateTime dtDay, CXTPCalendarEvents* pEvents);
  // The stored pattern with its occurrence reminders taken back.
  virtual CXTPCalendarRecurrencePatternPtr ReadPattern(DWORD dwPatternID);
  virtual CXTPCalendarEventPtr ReadEvent(DWORD dwEventID);

  // Whether the event (or, for a series member, its pattern) is stored.
  BOOL IsEventExists(CXTPCalendarData* pDataProvider, CXTPCalendarEvent* pEvent);

  // Temporary IDs: one process-wide counter from 0xFFFFFFFF down. 0 means
  // "no ID" and is never handed out: the counter wraps from 1 (or a 0 set
  // by a loader) to 0xFFFFFFFF.
  static DWORD GetNextFreeTempID();
  // The next ID to hand out (a loader sets it below the smallest ID read).
  static void SetNextFreeTempID(DWORD dwNextID);
  // Stores alive in the process: one that outlives its owner is a leak.
  static LONG GetLiveCount();

  // What this provider's own copies of events and patterns hold instead
  // of a reference (no reference added).
  CXTPCalendarDataLink* GetLink() const { return m_pLink; }

  // Set by the options when they are given to this provider.
  CXTPCalendarOptions* GetCalendarOptions() const { return m_pCalendarOptions; }

  // The names other parts of the calendar use.
  CXTPCalendarEventsPtr RetrieveDayEvents(COleDateTime dtDay) { return GetDayEvents(dtDay); }
  CXTPCalendarEventPtr CreateNewEvent(DWORD dwEventID = 0) { return NewEvent(dwEventID); }
  CXTPCalendarRecurrencePatternPtr CreateNewRecurrencePattern(DWORD dwPatternID = 0) {
    return NewRecurrencePattern(dwPatternID);
  }
  void ExpandRecurrences(COleDateTime dtStart, COleDateTime dtEnd, CXTPCalendarEvents* pEvents) {
    ExpandOccurrences(dtStart, dtEnd, pEvents);
  }
  void ExpandDayRecurrences(COleDateTime dtDay, CXTPCalendarEvents* pEvents) {
    ExpandDayOccurrences(dtDay, pEvents);
  }
  void RemoveEventsEndingAtDayStart(COleDateTime dtDay, CXTPCalendarEvents* pEvents) {
    DropEventsEndingAtDayStart(dtDay, pEvents);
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
  // A master's own pattern object, no reference added; null for others.
  static CXTPCalendarRecurrencePattern* OwnPattern(CXTPCalendarEvent* pEvent);

  BOOL m_bOwnerScheduleCheck;
  BOOL m_bOpened;
  CXTPNotifyConnection* m_pConnection;
  // Raised by a loader: nothing is sent while it is up.
  BOOL m_bNotificationsMuted;
  // Raised by a loader: added events keep the modification time they were
  // stored with rather than taking the time of the load.
  BOOL m_bKeepModificationTimes;
  CXTPCalendarEventLabels* m_pLabels;
  CXTPCalendarSchedules* m_pSchedules;
  CXTPCalendarEventCategories* m_pEventCategories;
  CXTPCalendarCustomProperties* m_pCustomProperties;
  CString m_strConnectionString;
  int m_nProviderType;
  CXTPDPCache m_cache;
  CXTPCalendarOptions* m_pCalendarOptions;
  // Cleared as the provider goes: a derived provider clears it before it
  // frees its copies.
  CXTPCalendarDataLink* m_pLink;

  friend class CXTPCalendarOptions;

  static DWORD s_dwNextFreeTempID;
  static LONG s_nLive;
};

template <class T>
void CXTPCalendarData::EventsMapByID_T<T>::SetAt(DWORD dwID, T* pObject) {
  if (pObject) pObject->InternalAddRef();
  T* pOld = nullptr;
  if (m_map.Lookup(dwID, pOld) && pOld) pOld->InternalRelease();
  m_map.SetAt(dwID, pObject);
  if (m_map.GetCount() > 4 * static_cast<INT_PTR>(m_map.GetHashTableSize())) Grow();
}

template <class T>
BOOL CXTPCalendarData::EventsMapByID_T<T>::Remove(DWORD dwID) {
  T* pOld = nullptr;
  if (!m_map.Lookup(dwID, pOld)) return FALSE;
  m_map.RemoveKey(dwID);
  if (pOld) pOld->InternalRelease();
  if (m_map.GetCount() == 0) m_map.InitHashTable(m_nFirstHashSize, FALSE);
  return TRUE;
}

template <class T>
void CXTPCalendarData::EventsMapByID_T<T>::RemoveAll() {
  POSITION pos = m_map.GetStartPosition();
  while (pos) {
    DWORD dwID = 0;
    T* pObject = nullptr;
    m_map.GetNextAssoc(pos, dwID, pObject);
    if (pObject) pObject->InternalRelease();
  }
  m_map.RemoveAll();
  m_map.InitHashTable(m_nFirstHashSize, FALSE);
}

template <class T>
void CXTPCalendarData::EventsMapByID_T<T>::Grow() {
  // The references move with the entries.
  CMap<DWORD, DWORD, T*, T*> mapNew(10);
  mapNew.InitHashTable(m_map.GetHashTableSize() * 4 + 1, TRUE);
  POSITION pos = m_map.GetStartPosition();
  while (pos) {
    DWORD dwID = 0;
    T* pObject = nullptr;
    m_map.GetNextAssoc(pos, dwID, pObject);
    mapNew.SetAt(dwID, pObject);
  }
  m_map.RemoveAll();
  m_map.InitHashTable(mapNew.GetHashTableSize(), TRUE);
  pos = mapNew.GetStartPosition();
  while (pos) {
    DWORD dwID = 0;
    T* pObject = nullptr;
    mapNew.GetNextAssoc(pos, dwID, pObject);
    m_map.SetAt(dwID, pObject);
  }
}
