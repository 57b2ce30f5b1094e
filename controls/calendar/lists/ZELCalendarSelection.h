// The event selection of the Calendar control as it was last reported to
// the host: one entry per selected event in the calendar's order, and the
// set of their keys, so that an unchanged selection is recognised without
// reporting it again.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/core/Array.h"
#include "mfc/core/Map.h"

class CXTPCalendarEvent;
class CXTPCalendarViewEvents;

// One selected event: its schedule and its id; an occurrence of a series
// stands for its master, whose id the host knows.
class CZELCalendarSelection {
 public:
  CZELCalendarSelection() = default;
  // From no event: 0 and 0.
  explicit CZELCalendarSelection(const CXTPCalendarEvent* pEvent);
  virtual ~CZELCalendarSelection() = default;
  CZELCalendarSelection(const CZELCalendarSelection&) = default;
  CZELCalendarSelection& operator=(const CZELCalendarSelection&) = default;

  // "schedule*event", both signed decimal.
  CString GetKey() const;

  int m_nScheduleID = 0;
  DWORD m_dwEventID = 0;
};

class CZELCalendarSelectedEvents {
 public:
  // Keys the set is sized for.
  static constexpr UINT kExpectedKeys = 4000;

  CZELCalendarSelectedEvents();
  virtual ~CZELCalendarSelectedEvents() = default;
  CZELCalendarSelectedEvents(const CZELCalendarSelectedEvents&) = delete;
  CZELCalendarSelectedEvents& operator=(const CZELCalendarSelectedEvents&) = delete;

  // Replaces the content by the events of the view events, in their order;
  // view events without an event are left out.
  void Set(const CXTPCalendarViewEvents* pViewEvents);
  // Appends the event's entry and records its key (a key already there is
  // not looked for).
  void Add(const CXTPCalendarEvent* pEvent);
  // Whether the view events select the same events: as many as stored,
  // each with an event whose key is stored, no key twice. FALSE for none.
  BOOL IsSame(const CXTPCalendarViewEvents* pViewEvents) const;

  // nIndex must lie in 0 .. GetCount() - 1.
  const CZELCalendarSelection& GetAt(INT_PTR nIndex) const { return m_arrSelection[nIndex]; }
  INT_PTR GetCount() const { return m_arrSelection.GetSize(); }
  void RemoveAll();

 protected:
  CArray<CZELCalendarSelection, const CZELCalendarSelection&> m_arrSelection;
  CMap<CString, LPCWSTR, bool, bool> m_mapKeys{10};
};
