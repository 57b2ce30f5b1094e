#include "xtp/calendar/paint/office2007/XTPCalendarThemeSingleDayEventPlaceBuilder.h"

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"

using CPlaceBuilder = CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder;

namespace {

constexpr UINT kPlaceMapHashSize = 37;

// The view events the builder places: timed ones with an event.
bool IsPlacedEvent(CXTPCalendarDayViewEvent* pViewEvent) {
  return pViewEvent && !pViewEvent->IsMultiDayEvent() && pViewEvent->GetEvent();
}

// 30 minutes for a scale that reports half a second or less.
COleDateTimeSpan UsableCellDuration(COleDateTimeSpan spCell) {
  if (spCell.GetStatus() != COleDateTimeSpan::valid ||
      spCell.m_span <= CXTPCalendarUtils::kHalfSecond)
    return COleDateTimeSpan(0, 0, 30, 0);
  return spCell;
}

// A bucket count for about nEntries keys: a prime no smaller than the
// default and a quarter above the count, so that chains stay short when a
// group holds thousands of events or an event overlaps hundreds.
UINT HashSizeFor(size_t nEntries) {
  UINT n = static_cast<UINT>(std::max<size_t>(kPlaceMapHashSize, nEntries + nEntries / 4)) | 1;
  for (;; n += 2) {
    bool bPrime = true;
    for (UINT d = 3; d * d <= n && bPrime; d += 2) bPrime = n % d != 0;
    if (bPrime) return n;
  }
}

}  // namespace

CPlaceBuilder::CViewEventsMap::CViewEventsMap() : CXTPCalendarDayViewEventsMap(10) {
  InitHashTable(kPlaceMapHashSize, FALSE);
}

int CPlaceBuilder::CViewEventsMap::GetMinFreePlace() const {
  // The lowest number the members leave free is found in one walk: only
  // numbers below the member count can be taken before it.
  std::vector<char> taken(static_cast<size_t>(GetCount()) + 1, 0);
  POSITION pos = GetStartPosition();
  while (pos) {
    CXTPCalendarDayViewEvent* pViewEvent = nullptr;
    int nValue = 0;
    GetNextAssoc(pos, pViewEvent, nValue);
    const UINT uPlace = pViewEvent ? pViewEvent->GetPlaceColumn() : kNoPlace;
    if (uPlace != kNoPlace && uPlace < taken.size()) taken[uPlace] = 1;
  }
  size_t nFree = 0;
  while (nFree < taken.size() && taken[nFree]) ++nFree;
  return static_cast<int>(nFree);
}

int CPlaceBuilder::CViewEventsMap::GetMaxPlace() const {
  int nMax = 0;
  POSITION pos = GetStartPosition();
  while (pos) {
    CXTPCalendarDayViewEvent* pViewEvent = nullptr;
    int nValue = 0;
    GetNextAssoc(pos, pViewEvent, nValue);
    const UINT uPlace = pViewEvent ? pViewEvent->GetPlaceColumn() : kNoPlace;
    if (uPlace != kNoPlace) nMax = std::max(nMax, static_cast<int>(uPlace));
  }
  return nMax;
}

int CPlaceBuilder::CViewEventsMap::GetMaxPlaceCount() const {
  int nMax = 1;
  POSITION pos = GetStartPosition();
  while (pos) {
    CXTPCalendarDayViewEvent* pViewEvent = nullptr;
    int nValue = 0;
    GetNextAssoc(pos, pViewEvent, nValue);
    if (pViewEvent) nMax = std::max(nMax, static_cast<int>(pViewEvent->GetPlaceColumns()));
  }
  return nMax;
}

CPlaceBuilder::CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder()
    : m_spCellDuration(0, 0, 30, 0), m_dtDayEnd(0.0), m_dtDay(0.0) {
  m_mapOverlaps.InitHashTable(kPlaceMapHashSize, FALSE);
}

CPlaceBuilder::~CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder() { Clear(); }

void CPlaceBuilder::Clear() { m_mapOverlaps.RemoveAll(TRUE); }

void CPlaceBuilder::BuildPlaces(CXTPCalendarDayViewGroup* pGroup) {
  if (!pGroup) return;
  CXTPCalendarDayViewDay* pViewDay = pGroup->GetDayViewDay();
  CXTPCalendarDayView* pView = pViewDay ? pViewDay->GetDayView() : nullptr;
  m_spCellDuration = UsableCellDuration(pView ? pView->GetCellDuration() : COleDateTimeSpan(0.0));
  m_dtDay = pViewDay ? pViewDay->GetDayDate() : COleDateTime(0.0);
  m_dtDayEnd = m_dtDay + COleDateTimeSpan(1, 0, 0, 1) - m_spCellDuration;
  CXTPCalendarControl* pControl = pGroup->GetCalendarControl();
  if (CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr) {
    // A scale ending past midnight shows later starts on this day.
    const COleDateTime dtScaleEnd = m_dtDay + COleDateTimeSpan(pOptions->dtScaleMaxTime.m_dt);
    if (dtScaleEnd > m_dtDayEnd) m_dtDayEnd = dtScaleEnd;
  }

  Clear();
  const int nCount = pGroup->GetViewEventsCount();
  m_mapOverlaps.InitHashTable(HashSizeFor(static_cast<size_t>(nCount)), FALSE);
  IndexPlacedEvents(pGroup);
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    if (!pViewEvent || pViewEvent->IsMultiDayEvent()) continue;
    pViewEvent->SetPlace(kNoPlace, 1);
    CollectOverlaps(pViewEvent, pGroup);
  }
  m_arPlacedByStart.clear();
  m_pIndexedGroup = nullptr;
  ResolvePlaces(pGroup);
  Clear();
}

void CPlaceBuilder::IndexPlacedEvents(CXTPCalendarDayViewGroup* pGroup) {
  m_arPlacedByStart.clear();
  m_dLongestSpan = 0;
  m_pIndexedGroup = nullptr;
  const int nCount = pGroup->GetViewEventsCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    if (!IsPlacedEvent(pViewEvent)) continue;
    CPlacedSpan span = {COleDateTime(0.0), COleDateTime(0.0), pViewEvent};
    GetNormalizedInterval(pViewEvent, &span.dtStart, &span.dtEnd);
    // Dates before 1900 do not order as their numbers do: the plain walk.
    if (span.dtStart.GetStatus() != COleDateTime::valid ||
        span.dtEnd.GetStatus() != COleDateTime::valid || span.dtStart.m_dt < 0 ||
        span.dtEnd.m_dt < 0) {
      m_arPlacedByStart.clear();
      return;
    }
    m_dLongestSpan = std::max(m_dLongestSpan, span.dtEnd.m_dt - span.dtStart.m_dt);
    m_arPlacedByStart.push_back(span);
  }
  std::stable_sort(m_arPlacedByStart.begin(), m_arPlacedByStart.end(),
                   [](const CPlacedSpan& a, const CPlacedSpan& b) {
                     return a.dtStart.m_dt < b.dtStart.m_dt;
                   });
  m_pIndexedGroup = pGroup;
}

void CPlaceBuilder::GetNormalizedInterval(CXTPCalendarDayViewEvent* pViewEvent,
                                          COleDateTime* pdtStart, COleDateTime* pdtEnd) const {
  CXTPCalendarEvent* pEvent = pViewEvent->GetEvent();
  COleDateTime dtStart = pEvent->GetStartTime();
  COleDateTime dtEnd = pEvent->GetEndTime();
  if (dtStart < m_dtDay) dtStart = m_dtDay;
  const COleDateTimeSpan spEvent = dtEnd - dtStart;
  if (spEvent.GetStatus() == COleDateTimeSpan::valid &&
      m_spCellDuration.GetStatus() == COleDateTimeSpan::valid && m_spCellDuration > spEvent)
    dtEnd = dtStart + m_spCellDuration;
  if (dtStart > m_dtDayEnd) dtStart = m_dtDayEnd;
  *pdtStart = dtStart;
  *pdtEnd = dtEnd;
}

void CPlaceBuilder::CollectOverlaps(CXTPCalendarDayViewEvent* pViewEvent,
                                    CXTPCalendarDayViewGroup* pGroup) {
  if (!pViewEvent || !pGroup || !pGroup->GetDayViewDay() || !pViewEvent->GetEvent()) return;
  COleDateTime s1, e1;
  GetNormalizedInterval(pViewEvent, &s1, &e1);
  auto overlaps = [&](const COleDateTime& s2, const COleDateTime& e2) {
    if (e2 < s1 || s2 > e1) return false;
    // Events that only touch do not overlap.
    return !CXTPCalendarUtils::IsEqual(e2, s1) && !CXTPCalendarUtils::IsEqual(s2, e1);
  };
  if (pGroup == m_pIndexedGroup && !m_arPlacedByStart.empty() &&
      s1.GetStatus() == COleDateTime::valid && e1.GetStatus() == COleDateTime::valid) {
    // Only spans starting between s1 less the longest span and e1 can
    // overlap; a second's margin keeps every candidate the test decides on.
    constexpr double kMargin = 1.0 / 86400;
    const double dFrom = s1.m_dt - m_dLongestSpan - kMargin, dTo = e1.m_dt + kMargin;
    const auto first = std::lower_bound(
        m_arPlacedByStart.begin(), m_arPlacedByStart.end(), dFrom,
        [](const CPlacedSpan& span, double d) { return span.dtStart.m_dt < d; });
    auto last = first;
    while (last != m_arPlacedByStart.end() && last->dtStart.m_dt <= dTo) ++last;
    // The set is sized for its candidates before the first of them joins.
    CObject* pExisting = nullptr;
    if (!m_mapOverlaps.Lookup(pViewEvent, pExisting) || !pExisting)
      GetOverlapSet(pViewEvent)->InitHashTable(HashSizeFor(static_cast<size_t>(last - first)),
                                               FALSE);
    for (auto it = first; it != last; ++it)
      if (overlaps(it->dtStart, it->dtEnd)) AddOverlap(pViewEvent, it->pViewEvent);
    return;
  }
  const int nCount = pGroup->GetViewEventsCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarDayViewEvent* pOther = pGroup->GetViewEvent(i);
    if (!IsPlacedEvent(pOther)) continue;
    COleDateTime s2, e2;
    GetNormalizedInterval(pOther, &s2, &e2);
    if (overlaps(s2, e2)) AddOverlap(pViewEvent, pOther);
  }
}

void CPlaceBuilder::AddOverlap(CXTPCalendarDayViewEvent* pViewEvent,
                               CXTPCalendarDayViewEvent* pOther) {
  if (CViewEventsMap* pSet = GetOverlapSet(pViewEvent)) pSet->SetAt(pOther, 0);
}

CPlaceBuilder::CViewEventsMap* CPlaceBuilder::GetOverlapSet(CXTPCalendarDayViewEvent* pViewEvent) {
  CObject* pValue = nullptr;
  if (m_mapOverlaps.Lookup(pViewEvent, pValue) && pValue)
    return static_cast<CViewEventsMap*>(pValue);
  auto* pSet = new CViewEventsMap();
  m_mapOverlaps.SetAt(pViewEvent, pSet);
  return pSet;
}

void CPlaceBuilder::ResolvePlaces(CXTPCalendarDayViewGroup* pGroup) {
  if (!pGroup) return;
  const int nCount = pGroup->GetViewEventsCount();
  auto forEachPlaced = [&](auto&& fn) {
    for (int i = 0; i < nCount; ++i)
      if (CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i); IsPlacedEvent(pViewEvent))
        fn(pViewEvent);
  };
  // The lowest column no overlapping event placed before holds.
  forEachPlaced([&](CXTPCalendarDayViewEvent* p) {
    if (p->GetPlaceColumn() == kNoPlace)
      p->SetPlace(static_cast<UINT>(GetOverlapSet(p)->GetMinFreePlace()), p->GetPlaceColumns());
  });
  forEachPlaced([&](CXTPCalendarDayViewEvent* p) {
    if (p->GetPlaceColumn() != kNoPlace)
      p->SetPlace(p->GetPlaceColumn(), static_cast<UINT>(GetOverlapSet(p)->GetMaxPlace() + 1));
  });
  // A neighbour needing more columns hands its count on, along chains of
  // overlapping events for three passes at most.
  for (int nPass = 0; nPass < std::min(nCount, 3); ++nPass) {
    forEachPlaced([&](CXTPCalendarDayViewEvent* p) {
      if (p->GetPlaceColumn() != kNoPlace)
        p->SetPlace(p->GetPlaceColumn(), static_cast<UINT>(GetOverlapSet(p)->GetMaxPlaceCount()));
    });
  }
}
