// The events of one node of the memory store's day index: a set of
// pointers handed out in the order a CMap of pointers with 17 buckets gives
// (buckets ascending, the latest added first inside a bucket), the order
// day queries have always passed on to their callers. Each bucket is one
// contiguous run, oldest first, so that adding or finding an event reads a
// short array instead of a chain of entries spread over the heap.
#pragma once

#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include "mfc/Core.h"

class CXTPCalendarEvent;

class CXTPCalendarDayEventSet {
 public:
  static constexpr UINT kBuckets = 17;

  CXTPCalendarDayEventSet() noexcept = default;
  ~CXTPCalendarDayEventSet() { RemoveAll(); }
  CXTPCalendarDayEventSet(const CXTPCalendarDayEventSet&) = delete;
  CXTPCalendarDayEventSet& operator=(const CXTPCalendarDayEventSet&) = delete;

  INT_PTR GetCount() const noexcept { return m_nCount; }
  BOOL IsEmpty() const noexcept { return m_nCount == 0; }

  BOOL Contains(const CXTPCalendarEvent* pEvent) const noexcept {
    const CPlace place = PlaceOf(pEvent);
    const CRun& run = m_arRuns[place.nBucket];
    return (run.nFilter & place.nBit) && Find(run, pEvent) >= 0;
  }

  // TRUE when the event is in the set afterwards (also when it was there
  // before, which leaves its place unchanged); FALSE when memory ran out.
  BOOL Add(CXTPCalendarEvent* pEvent) noexcept {
    const CPlace place = PlaceOf(pEvent);
    CRun& run = m_arRuns[place.nBucket];
    // Events are added far more often than found again: the filter spares
    // the read of the run for most of them.
    if ((run.nFilter & place.nBit) && Find(run, pEvent) >= 0) return TRUE;
    if (run.nCount == run.nCapacity) {
      const UINT nCapacity = run.nCapacity ? run.nCapacity * 2 : 4;
      void* pGrown = realloc(run.pItems, sizeof(CXTPCalendarEvent*) * nCapacity);
      if (!pGrown) return FALSE;
      run.pItems = static_cast<CXTPCalendarEvent**>(pGrown);
      run.nCapacity = nCapacity;
    }
    run.pItems[run.nCount++] = pEvent;
    run.nFilter |= place.nBit;
    ++m_nCount;
    return TRUE;
  }

  // FALSE when the event was not in the set. The others keep their order.
  BOOL Remove(const CXTPCalendarEvent* pEvent) noexcept {
    CRun& run = m_arRuns[PlaceOf(pEvent).nBucket];
    const int i = Find(run, pEvent);
    if (i < 0) return FALSE;
    memmove(run.pItems + i, run.pItems + i + 1, sizeof(CXTPCalendarEvent*) * (run.nCount - i - 1));
    --run.nCount;
    run.nFilter = 0;
    for (UINT k = 0; k < run.nCount; ++k) run.nFilter |= PlaceOf(run.pItems[k]).nBit;
    if (--m_nCount == 0) RemoveAll();
    return TRUE;
  }

  void RemoveAll() noexcept {
    for (CRun& run : m_arRuns) {
      free(run.pItems);
      run = CRun{};
    }
    m_nCount = 0;
  }

  // Calls fn(CXTPCalendarEvent*) for each event in the set's order; fn must
  // not change the set.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    if (m_nCount == 0) return;
    for (const CRun& run : m_arRuns)
      for (UINT i = run.nCount; i > 0; --i) fn(run.pItems[i - 1]);
  }

 private:
  struct CRun {
    CXTPCalendarEvent** pItems = nullptr;
    UINT nCount = 0;
    UINT nCapacity = 0;
    UINT nFilter = 0;  // the bits of the events in the run: a clear bit proves absence
  };
  struct CPlace {
    UINT nBucket;
    UINT nBit;
  };

  // The map's bucket, and a bit from the rest of the hash, which tells
  // apart the events of one bucket.
  static CPlace PlaceOf(const CXTPCalendarEvent* pEvent) noexcept {
    const UINT nHash = HashKey<CXTPCalendarEvent*>(const_cast<CXTPCalendarEvent*>(pEvent));
    return CPlace{nHash % kBuckets, 1u << (nHash / kBuckets % 32)};
  }
  static int Find(const CRun& run, const CXTPCalendarEvent* pEvent) noexcept {
    for (UINT i = 0; i < run.nCount; ++i)
      if (run.pItems[i] == pEvent) return static_cast<int>(i);
    return -1;
  }

  CRun m_arRuns[kBuckets];
  INT_PTR m_nCount = 0;
};
