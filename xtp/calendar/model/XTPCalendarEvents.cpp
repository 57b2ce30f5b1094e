#include "xtp/calendar/model/XTPCalendarEvents.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvent.h"

IMPLEMENT_DYNAMIC(CXTPCalendarEvents, CCmdTarget)

CXTPCalendarEvents::~CXTPCalendarEvents() { RemoveAll(); }

void CXTPCalendarEvents::Add(CXTPCalendarEvent* pEvent) {
  m_arEvents.Add(pEvent);
  if (pEvent) pEvent->InternalAddRef();
}

void CXTPCalendarEvents::Append(const CXTPCalendarEvents* pEvents) {
  if (!pEvents) return;
  const int nCount = pEvents->GetCount();
  for (int i = 0; i < nCount; ++i) Add(pEvents->GetAt(i));
}

void CXTPCalendarEvents::RemoveAt(int nIndex) {
  CXTPCalendarEvent* pEvent = m_arEvents.GetAt(nIndex);
  m_arEvents.RemoveAt(nIndex);
  if (pEvent) pEvent->InternalRelease();
}

void CXTPCalendarEvents::RemoveAll() {
  // Released after the list is empty: a destructor that looks at the list
  // finds it consistent. A list of a day or so is held on the stack for
  // that, so that emptying it allocates nothing.
  constexpr INT_PTR kOnStack = 256;
  const INT_PTR nCount = m_arEvents.GetSize();
  if (nCount == 0) {
    m_arEvents.RemoveAll();
    return;
  }
  if (nCount > kOnStack) {
    CArray<CXTPCalendarEvent*, CXTPCalendarEvent*> arReleased;
    arReleased.Append(m_arEvents);
    m_arEvents.RemoveAll();
    for (INT_PTR i = 0; i < nCount; ++i)
      if (arReleased[i]) arReleased[i]->InternalRelease();
    return;
  }
  CXTPCalendarEvent* arReleased[kOnStack];
  memcpy(arReleased, m_arEvents.GetData(), static_cast<size_t>(nCount) * sizeof(arReleased[0]));
  m_arEvents.RemoveAll();
  for (INT_PTR i = 0; i < nCount; ++i)
    if (arReleased[i]) arReleased[i]->InternalRelease();
}

int CXTPCalendarEvents::FindByEventID(DWORD dwEventID) const {
  const int nCount = GetCount();
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarEvent* pEvent = m_arEvents[i];
    if (pEvent && pEvent->GetEventID() == dwEventID) return i;
  }
  return -1;
}

int CXTPCalendarEvents::Find(const CXTPCalendarEvent* pFind) const {
  if (!pFind) return -1;
  const int nCount = GetCount();
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarEvent* pEvent = m_arEvents[i];
    if (pEvent && pEvent->IsEqualIDs(pFind)) return i;
  }
  return -1;
}

void CXTPCalendarEvents::CloneEvents() {
  int i = 0;
  while (i < GetCount()) {
    CXTPCalendarEvent* pEvent = m_arEvents[i];
    CXTPCalendarEventPtr ptrClone = pEvent ? pEvent->CloneEvent() : CXTPCalendarEventPtr();
    if (!ptrClone) {
      RemoveAt(i);
      continue;
    }
    m_arEvents[i] = ptrClone.Detach();
    pEvent->InternalRelease();
    ++i;
  }
}

namespace {

int CompareDates(const COleDateTime& dt1, const COleDateTime& dt2) {
  if (dt1 < dt2) return -1;
  if (dt1 > dt2) return 1;
  return 0;
}

// Ordinal, by UTF-16 code unit.
int CompareSubjects(const CString& str1, const CString& str2) {
  const int n = wcscmp(str1.GetString(), str2.GetString());
  return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

int CompareIDs(DWORD dw1, DWORD dw2) { return dw1 < dw2 ? -1 : (dw1 > dw2 ? 1 : 0); }

int CompareNull(const CXTPCalendarEvent* p1, const CXTPCalendarEvent* p2) {
  const UINT_PTR u1 = reinterpret_cast<UINT_PTR>(p1), u2 = reinterpret_cast<UINT_PTR>(p2);
  return u1 < u2 ? -1 : (u1 > u2 ? 1 : 0);
}

// More first.
int CompareMoreFirst(int n1, int n2) { return n1 > n2 ? -1 : (n1 < n2 ? 1 : 0); }

}  // namespace

namespace {

// What the day order compares before the subject and the ID.
// With the subject and the ID: events that start and last alike are told
// apart by them, and reading them once spares the sort a walk to each
// event of a crowded day for every comparison.
struct DayOrderKey {
  const CXTPCalendarEvent* pEvent;
  int nDays;
  BOOL bAllDay;
  COleDateTime dtStart;
  int nMinutes;
  CString strSubject;
  DWORD dwEventID;
};

DayOrderKey MakeDayOrderKey(const CXTPCalendarEvent* pEvent) {
  return {pEvent,
          pEvent->GetEventPeriodDays(),
          pEvent->IsAllDayEvent(),
          pEvent->GetStartTime(),
          pEvent->GetDurationMinutes(),
          pEvent->GetSubject(),
          pEvent->GetEventID()};
}

int CompareDayOrderKeys(const DayOrderKey& k1, const DayOrderKey& k2) {
  const bool bStartFirst = (k1.bAllDay && k2.bAllDay) || (k1.nDays > 1 && k2.nDays > 1);
  int n = 0;
  if (bStartFirst && (n = CompareDates(k1.dtStart, k2.dtStart)) != 0) return n;
  if ((n = CompareMoreFirst(k1.nDays, k2.nDays)) != 0) return n;
  if ((n = CompareMoreFirst(k1.bAllDay ? 1 : 0, k2.bAllDay ? 1 : 0)) != 0) return n;
  if (!bStartFirst && (n = CompareDates(k1.dtStart, k2.dtStart)) != 0) return n;
  if ((n = CompareMoreFirst(k1.nMinutes, k2.nMinutes)) != 0) return n;
  if ((n = CompareSubjects(k1.strSubject, k2.strSubject)) != 0) return n;
  return CompareIDs(k1.dwEventID, k2.dwEventID);
}

}  // namespace

int CXTPCalendarEvents::CompareEventsForDays(const CXTPCalendarEvent* const* ppEv1,
                                             const CXTPCalendarEvent* const* ppEv2) {
  const CXTPCalendarEvent* pEv1 = *ppEv1;
  const CXTPCalendarEvent* pEv2 = *ppEv2;
  if (!pEv1 || !pEv2) return CompareNull(pEv1, pEv2);
  return CompareDayOrderKeys(MakeDayOrderKey(pEv1), MakeDayOrderKey(pEv2));
}

void CXTPCalendarEvents::SortForDays() {
  const INT_PTR nCount = m_arEvents.GetSize();
  if (nCount < 2) return;
  std::vector<DayOrderKey> keys;
  keys.reserve(static_cast<size_t>(nCount));
  for (INT_PTR i = 0; i < nCount; ++i) {
    const CXTPCalendarEvent* p = m_arEvents[i];
    keys.push_back(p ? MakeDayOrderKey(p)
                     : DayOrderKey{nullptr, 0, FALSE, COleDateTime(), 0, CString(), 0});
  }
  // The keys stay in place, their indexes are sorted. The order is not
  // transitive across all-day and multi-day events (which pairs compare
  // the start first depends on the pair): a merge sort stays within the
  // array whatever the comparisons answer.
  std::vector<int> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&keys](int nA, int nB) {
    const DayOrderKey& a = keys[static_cast<size_t>(nA)];
    const DayOrderKey& b = keys[static_cast<size_t>(nB)];
    if (!a.pEvent || !b.pEvent) return CompareNull(a.pEvent, b.pEvent) < 0;
    return CompareDayOrderKeys(a, b) < 0;
  });
  for (INT_PTR i = 0; i < nCount; ++i)
    m_arEvents[i] = const_cast<CXTPCalendarEvent*>(
        keys[static_cast<size_t>(order[static_cast<size_t>(i)])].pEvent);
}

int CXTPCalendarEvents::CompareEventsByStart(const CXTPCalendarEvent* const* ppEv1,
                                             const CXTPCalendarEvent* const* ppEv2) {
  const CXTPCalendarEvent* pEv1 = *ppEv1;
  const CXTPCalendarEvent* pEv2 = *ppEv2;
  if (!pEv1 || !pEv2) return CompareNull(pEv1, pEv2);

  int n = 0;
  if ((n = CompareDates(pEv1->GetStartTime(), pEv2->GetStartTime())) != 0) return n;
  if ((n = CompareMoreFirst(pEv1->GetEventPeriodDays(), pEv2->GetEventPeriodDays())) != 0) return n;
  if ((n = CompareMoreFirst(pEv1->IsAllDayEvent() ? 1 : 0, pEv2->IsAllDayEvent() ? 1 : 0)) != 0)
    return n;
  if ((n = CompareMoreFirst(pEv1->GetDurationMinutes(), pEv2->GetDurationMinutes())) != 0) return n;
  if ((n = CompareSubjects(pEv1->GetSubject(), pEv2->GetSubject())) != 0) return n;
  return CompareIDs(pEv1->GetEventID(), pEv2->GetEventID());
}
