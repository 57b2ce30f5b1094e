// A list of event pointers with one reference of its own per non-null
// element, and the two orders the views sort events in.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"

class CXTPCalendarEvents : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarEvents)
 public:
  CXTPCalendarEvents() = default;
  ~CXTPCalendarEvents() override;

  int GetCount() const { return static_cast<int>(m_arEvents.GetSize()); }
  // No reference is added; an index outside the list raises the
  // invalid-argument exception.
  CXTPCalendarEvent* GetAt(int nIndex) const { return m_arEvents.GetAt(nIndex); }
  // Null allowed; the collection takes a reference of its own.
  void Add(CXTPCalendarEvent* pEvent);
  void Append(const CXTPCalendarEvents* pEvents);
  void RemoveAt(int nIndex);
  void RemoveAll();
  // The first non-null element with that ID, -1 when none.
  int FindByEventID(DWORD dwEventID) const;
  // The first non-null element standing for the same event (IsEqualIDs).
  int Find(const CXTPCalendarEvent* pEvent) const;
  // Each element becomes its clone; what cannot be cloned is dropped.
  void CloneEvents();

  // Three-way comparisons of two array elements, for sorting the array.
  // Day, week and month views: multi-day and all-day events first.
  static int CompareEventsForDays(const CXTPCalendarEvent* const* ppEv1,
                                  const CXTPCalendarEvent* const* ppEv2);
  // The timeline: by start first.
  static int CompareEventsByStart(const CXTPCalendarEvent* const* ppEv1,
                                  const CXTPCalendarEvent* const* ppEv2);

  // The elements in CompareEventsForDays order, each event's day span,
  // all-day mark, start and duration worked out once, not per comparison.
  void SortForDays();

  // The array itself, for sorting in place.
  CArray<CXTPCalendarEvent*, CXTPCalendarEvent*>& GetArray() { return m_arEvents; }

 protected:
  CArray<CXTPCalendarEvent*, CXTPCalendarEvent*> m_arEvents;
};
