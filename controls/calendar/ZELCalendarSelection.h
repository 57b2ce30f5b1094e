// The event selection that the Calendar control last reported: one entry
// per selected event, with a set of their keys for a quick comparison.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPCalendarEvent;
class CXTPCalendarViewEvents;

class CZELCalendarSelection {
 public:
  CZELCalendarSelection() = default;
  // An occurrence stands for its master event.
  explicit CZELCalendarSelection(CXTPCalendarEvent* pEvent);
  virtual ~CZELCalendarSelection() = default;

  // "%d*%d" of schedule id and event id.
  CString GetKey() const;

  int m_nScheduleID = 0;
  DWORD m_dwEventID = 0;
};

class CZELCalendarSelectedEvents {
 public:
  CZELCalendarSelectedEvents();
  virtual ~CZELCalendarSelectedEvents() = default;

  void Set(CXTPCalendarViewEvents* pViewEvents);
  void Add(CXTPCalendarEvent* pEvent);
  BOOL IsSame(CXTPCalendarViewEvents* pViewEvents) const;
  const CZELCalendarSelection& GetAt(int nIndex) const { return m_arrSelection[nIndex]; }
  int GetCount() const { return static_cast<int>(m_arrSelection.GetSize()); }
  void RemoveAll();

 protected:
  CArray<CZELCalendarSelection, const CZELCalendarSelection&> m_arrSelection;
  CMap<CString, LPCWSTR, bool, bool> m_mapKeys;
};
