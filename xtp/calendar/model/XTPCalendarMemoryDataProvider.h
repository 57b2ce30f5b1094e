// The data provider that keeps a calendar in memory: events and patterns
// by ID, each the provider's own copy, and a day index that finds the
// events touching a range of days without looking at the others.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarDayEventSet.h"

class CXTPPropExchange;

class CXTPCalendarMemoryDataProvider : public CXTPCalendarData {
  DECLARE_DYNAMIC(CXTPCalendarMemoryDataProvider)
 public:
  // Finds events by day number: two segment trees over the days 0 to
  // 0x3FFFFFFF and 0x40000000 to 0x7FFFFFFF, each event kept in the nodes
  // its days cover completely. Plain pointers to the provider's copies;
  // an event leaves the index before its copy is released, and its times
  // must not change while it is indexed.
  class CDayIndex {
   public:
    CDayIndex();
    ~CDayIndex();
    CDayIndex(const CDayIndex&) = delete;
    CDayIndex& operator=(const CDayIndex&) = delete;

    void AddEvent(CXTPCalendarEvent* pEvent);
    void RemoveEvent(CXTPCalendarEvent* pEvent);
    // Appends each event touching the days once, with a reference.
    void QueryDays(DWORD dwFirstDay, DWORD dwLastDay, CXTPCalendarEvents* pEvents);
    void Clear();

    // Days since 30 December 1899, truncated toward zero, as unsigned.
    static DWORD DayNumber(const COleDateTime& dt);

   private:
    using CEventSet = CXTPCalendarDayEventSet;
    struct CNode {
      CNode* pLower = nullptr;
      CNode* pUpper = nullptr;
      CEventSet* pEvents = nullptr;
    };

    // Nodes come from blocks of the index's own, close together: each
    // insertion walks some thirty of them.
    struct CNodeBlock {
      static constexpr int kNodes = 256;
      CNodeBlock* pNext;
      CNode arNodes[kNodes];
    };
    CNode* NewNode() noexcept;
    void FreeBlocks() noexcept;
    static void DeleteSets(CNode* pNode);
    static BOOL AddToSet(CNode* pNode, CXTPCalendarEvent* pEvent);
    void Insert(CNode*& rpNode, ULONGLONG lo, int nLevel, DWORD dwStart, DWORD dwEnd,
                CXTPCalendarEvent* pEvent);
    void Erase(CNode* pNode, ULONGLONG lo, int nLevel, DWORD dwStart, DWORD dwEnd,
               CXTPCalendarEvent* pEvent);
    void Collect(const CNode* pNode, ULONGLONG lo, int nLevel, DWORD dwStart, DWORD dwEnd);
    void CollectSet(const CEventSet* pSet);

    // The events a query finds, once each by ID, handed out in the order a
    // map of IDs with 67 buckets gives (bucket by HashKey, the latest first
    // inside a bucket), as callers have always seen them. Kept from query
    // to query, so that a query allocates nothing here.
    struct CFound {
      DWORD dwID;
      CXTPCalendarEvent* pEvent;
      int nNext;  // the entry found before it in its bucket; -1: none
    };
    static constexpr UINT kFoundBuckets = 67;
    void ResetFound();
    void AddFound(CXTPCalendarEvent* pEvent);

    CNode* m_pRoot;
    CNodeBlock* m_pBlocks = nullptr;
    int m_nBlockUsed = CNodeBlock::kNodes;
    CArray<CFound, const CFound&> m_arFound;  // only grows
    int m_nFound = 0;
    int m_arFoundBucket[kFoundBuckets];
  };

  // Closed, empty, provider type 1.
  CXTPCalendarMemoryDataProvider();
  ~CXTPCalendarMemoryDataProvider() override;

  // The calendar data file named by the connection string's data source:
  // XML when the string asks for it and the DOM document can be made,
  // else binary. Without a data source nothing is read or written. A
  // successful Open replaces the store; a failed one leaves it closed and
  // empty.
  BOOL Open() override;
  // Opens the provider and writes the store into a new or emptied file.
  BOOL Create() override;
  BOOL Save() override;
  // Empties the store, then closes.
  void Close() override;
  // Adds what a loading archive holds to the store (nothing is removed
  // first), or writes the store; the archive's exceptions reach the caller.
  void Serialize(CArchive& ar) override;
  virtual BOOL ExchangeData(CXTPPropExchange* pPX);
  // FALSE for a version other than 1 or an event that cannot be made.
  virtual BOOL LoadFromExchange(CXTPPropExchange* pPX);
  virtual BOOL SaveToExchange(CXTPPropExchange* pPX);

  CXTPCalendarEventsPtr StoreReadDayEvents(COleDateTime dtDay) override;
  void StoreRemoveAll() override;
  CXTPCalendarEventPtr StoreReadEvent(DWORD dwEventID) override;
  CXTPCalendarRecurrencePatternPtr StoreReadPattern(DWORD dwPatternID) override;
  BOOL StoreCreateEvent(CXTPCalendarEvent* pEvent, DWORD& rdwNewEventID) override;
  BOOL StoreUpdateEvent(CXTPCalendarEvent* pEvent) override;
  BOOL StoreDeleteEvent(CXTPCalendarEvent* pEvent) override;
  BOOL StoreCreatePattern(CXTPCalendarRecurrencePattern* pPattern, DWORD& rdwNewPatternID) override;
  BOOL StoreUpdatePattern(CXTPCalendarRecurrencePattern* pPattern) override;
  BOOL StoreDeletePattern(CXTPCalendarRecurrencePattern* pPattern) override;
  // Every stored event: the period is not looked at.
  CXTPCalendarEventsPtr StoreReadEventsInPeriod(COleDateTime dtFrom,
                                                COleDateTimeSpan spPeriod) override;
  CXTPCalendarEventsPtr StoreReadAllEvents() override;
  BOOL OnTimeZoneChanged() override { return TRUE; }

  // Copies of the events of the days dtFrom to dtTo, series expanded.
  virtual CXTPCalendarEventsPtr QueryRangeEvents(COleDateTime dtFrom, COleDateTime dtTo);

  // The wanted ID (0: a temporary one) when free, else the next free
  // temporary ID; 0 when 1000 IDs in a row are taken.
  DWORD AssignEventID(DWORD dwWantedID);
  DWORD AssignPatternID(DWORD dwWantedID);

 protected:
  EventsMapByID_T<CXTPCalendarEvent> m_EventsMap;
  EventsMapByID_T<CXTPCalendarRecurrencePattern> m_mapPatterns;
  CDayIndex m_DayIndex;

 private:
  template <class T>
  static DWORD AssignID(const EventsMapByID_T<T>& map, DWORD dwWantedID);
  CXTPCalendarEventsPtr QueryDays(COleDateTime dtFrom, COleDateTime dtTo);
};
