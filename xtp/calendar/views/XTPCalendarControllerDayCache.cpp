// Bold days in the date picker: the picker asks for every day it draws, the
// controller answers from its day cache at once and queues the days it
// does not know; a thread timer reads a few queued days from the
// calendar's resources per tick, the newest requests first.
#include <utility>

#include "mfc/core/Exceptions.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarController.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

namespace {

// Counted from the first tick that finds no resources, so the timer survives a short gap between
// two sets of resources.
constexpr DWORD kCacheIdleStop_ms = 5000;
// Ticks closer together than this store their answers without a redraw; the tick that empties the
// queue redraws regardless.
constexpr DWORD kCacheRedrawInterval_ms = 500;
constexpr DWORD kCachePurgeInterval_ms = 300000;
// A fraction of a day, because it is subtracted from a DATE: 1.0 / 24 is one hour. The limits
// above are milliseconds and are compared with tick counts.
constexpr double kCacheEntryLifetimeDays = 1.0 / 24;

CXTPCalendarController::CTickSource g_systemTickSource;
// Never null, since SetTickSource puts the system source back for NULL; callers use the pointer
// unchecked.
CXTPCalendarController::CTickSource* g_pTickSource = &g_systemTickSource;

// Which cache a running timer belongs to; used on the user-interface
// thread only.
CMap<UINT_PTR, UINT_PTR, CXTPCalendarController::CXTPDayInfoCache*,
     CXTPCalendarController::CXTPDayInfoCache*>&
CacheTimers() {
  // A thread timer has no window and its callback gets only the timer id, so this map is the way
  // from the id back to the cache. An entry lives from a successful SetTimer until StopTimer.
  static CMap<UINT_PTR, UINT_PTR, CXTPCalendarController::CXTPDayInfoCache*,
              CXTPCalendarController::CXTPDayInfoCache*>
      s_map;
  return s_map;
}

// The order of the arguments does not matter: 1000 and 1600 give 600 either way. When the 32-bit
// tick count has wrapped, as with 100 and 4294967000, the result is huge, so a limit counts as
// reached instead of blocking the work.
DWORD CacheTicksBetween(DWORD dwA, DWORD dwB) { return dwA >= dwB ? dwA - dwB : dwB - dwA; }

// The key of both maps. The time of day is dropped, so 45000.25 and 45000.75 both give 45000.
long CacheDayNumber(const COleDateTime& dt) {
  return static_cast<long>(CXTPCalendarUtils::ResetTime(dt).m_dt);
}

}  // namespace

// --- Tick source ---

UINT_PTR CXTPCalendarController::CTickSource::SetTimer(UINT uElapse, TIMERPROC pfnTimerProc) {
  // Without a window the system ignores the id passed in and returns a new one. The ticks arrive
  // through the thread's message loop, so none come while no messages are dispatched.
  return ::SetTimer(nullptr, 0, uElapse, pfnTimerProc);
}

void CXTPCalendarController::CTickSource::KillTimer(UINT_PTR uTimerID) {
  ::KillTimer(nullptr, uTimerID);
}

DWORD CXTPCalendarController::CTickSource::GetTickCount() { return ::GetTickCount(); }

CXTPCalendarController::CTickSource* CXTPCalendarController::SetTickSource(CTickSource* pSource) {
  // Only the pointer is kept, so an installed source must outlive its use. Swap sources while no
  // cache timer runs, because StopTimer kills a timer through the source installed at that moment.
  CTickSource* pPrevious = g_pTickSource;
  g_pTickSource = pSource ? pSource : &g_systemTickSource;
  // The system source is reported as NULL, so the answer can be handed straight back to
  // SetTickSource to restore the former state.
  return pPrevious == &g_systemTickSource ? nullptr : pPrevious;
}

CXTPCalendarController::CTickSource* CXTPCalendarController::GetTickSource() {
  return g_pTickSource;
}

// --- Day cache ---

CXTPCalendarController::CXTPDayInfoCache::CXTPDayInfoCache()
    : m_pOwner(nullptr),
      m_uTimerID(0),
      m_dwLastRedrawTime(0),
      m_dwLastSelfClearTime(0),
      m_dwWaitingDataTime(0),
      m_uActivePriority(1) {
  // The table size can only be set while the map is empty. FALSE puts off the allocation until the
  // first entry.
  m_mapDaysInfo.InitHashTable(503, FALSE);
  m_mapDaysToRefresh.InitHashTable(503, FALSE);
}

// A timer left running would find this destroyed cache through the timer map.
CXTPCalendarController::CXTPDayInfoCache::~CXTPDayInfoCache() { StopTimer(); }

void CXTPCalendarController::CXTPDayInfoCache::StopTimer() {
  if (!m_uTimerID) return;
  GetTickSource()->KillTimer(m_uTimerID);
  CacheTimers().RemoveKey(m_uTimerID);
  m_uTimerID = 0;
}

// A running timer is left alone: its next tick with resources present finds the queue empty, stops
// the timer and redraws the picker.
void CXTPCalendarController::CXTPDayInfoCache::Reset() {
  m_mapDaysInfo.RemoveAll();
  m_mapDaysToRefresh.RemoveAll();
  m_uActivePriority = 1;
}

BOOL CXTPCalendarController::CXTPDayInfoCache::HasEvents(const COleDateTime& dtDay) {
  if (auto* pEntry = m_mapDaysInfo.PLookup(CacheDayNumber(dtDay))) {
    // Reading renews the entry, so days the picker keeps drawing outlive the purge.
    pEntry->value.dtLastAccess = CXTPCalendarUtils::GetCurrentTime().m_dt;
    return pEntry->value.bHasEvents;
  }
  // The serial is not raised here, so unknown days met during one paint rank equally and are read
  // in day order.
  RequestDays(dtDay, dtDay, m_uActivePriority);
  // A provisional answer: the day is drawn plain until it has been read and a redraw makes the
  // picker ask again.
  return FALSE;
}

void CXTPCalendarController::CXTPDayInfoCache::RequestDays(const COleDateTime& dtFirst,
                                                           const COleDateTime& dtLast,
                                                           UINT uSerial) {
  if (!m_pOwner) return;
  long nFrom = CacheDayNumber(dtFirst);
  long nTo = CacheDayNumber(dtLast);
  if (nFrom > nTo) std::swap(nFrom, nTo);
  // Both ends are included. A day already queued gets the new serial instead of a second entry, so
  // one waiting under 3 and requested under 5 moves ahead.
  for (long n = nFrom; n <= nTo; ++n) m_mapDaysToRefresh[static_cast<UINT>(n)] = uSerial;
  // With bold days off the days are still queued, but no timer starts. One timer serves the whole
  // queue.
  if (!m_pOwner->IsBoldDays() || m_uTimerID) return;
  m_uTimerID = GetTickSource()->SetTimer(static_cast<UINT>(m_pOwner->GetTimerInterval()),
                                         &CXTPDayInfoCache::OnTimerCallback);
  // After a failed start the id stays 0 and the days stay queued, so the next request tries again.
  if (m_uTimerID) CacheTimers()[m_uTimerID] = this;
}

void CXTPCalendarController::CXTPDayInfoCache::QueueVisibleRange(const COleDateTime& dtFirst,
                                                                 const COleDateTime& dtLast) {
  ++m_uActivePriority;
  // Known answers stay in the cache while their days wait, so bold days remain bold until the new
  // reading overwrites them.
  RequestDays(dtFirst, dtLast, m_uActivePriority);
}

void CXTPCalendarController::CXTPDayInfoCache::RemoveDays(const COleDateTime& dtFirst,
                                                          const COleDateTime& dtLast) {
  long nFrom = CacheDayNumber(dtFirst);
  long nTo = CacheDayNumber(dtLast);
  if (nFrom > nTo) std::swap(nFrom, nTo);
  // A forgotten day is queued again by the next HasEvents call for it. Days without an entry do no
  // harm.
  for (long n = nFrom; n <= nTo; ++n) m_mapDaysInfo.RemoveKey(n);
}

void CALLBACK CXTPCalendarController::CXTPDayInfoCache::OnTimerCallback(HWND, UINT,
                                                                        UINT_PTR uTimerID, DWORD) {
  zel::mfc::CallAtBoundary(0, [&] {
    CXTPDayInfoCache* pCache = nullptr;
    // A tick already under way when StopTimer ran finds no entry for its id and is dropped.
    if (CacheTimers().Lookup(uTimerID, pCache) && pCache && pCache->m_pOwner)
      pCache->ProcessRequests(pCache->m_pOwner->GetRequestsPerTick());
    return 0;
  });
}

// The work of one tick: read up to nCount days, stop the timer once the queue is empty, then
// redraw the picker if that is due.
void CXTPCalendarController::CXTPDayInfoCache::ProcessRequests(int nCount) {
  if (!m_pOwner) return;
  CTickSource* pTicks = GetTickSource();
  const DWORD dwNow = pTicks->GetTickCount();
  if (!m_pOwner->GetResources()) {
    // Nothing can be read until the picker draws again; after a while
    // the timer is not worth keeping.
    if (!m_dwWaitingDataTime) {
      // Zero means that no wait is running. If the wait starts at tick 10000, ticks up to 14999 do
      // nothing and one at 15000 stops the timer.
      m_dwWaitingDataTime = dwNow;
    } else if (CacheTicksBetween(dwNow, m_dwWaitingDataTime) >= kCacheIdleStop_ms) {
      m_dwWaitingDataTime = 0;
      // The queue is kept, so the days still waiting are read once a later request has started a
      // new timer.
      StopTimer();
      PurgeOldEntries();
    }
    return;
  }
  // Resources are present, so a later gap is timed from its own beginning.
  m_dwWaitingDataTime = 0;

  for (int i = 0; i < nCount && !m_mapDaysToRefresh.IsEmpty(); ++i) {
    UINT uDay = 0, uSerial = 0;
    BOOL bFound = FALSE;
    POSITION pos = m_mapDaysToRefresh.GetStartPosition();
    while (pos) {
      UINT uKey = 0, uValue = 0;
      m_mapDaysToRefresh.GetNextAssoc(pos, uKey, uValue);
      // The highest serial wins, and the lowest day among equals. With 45010 and 45003 under
      // serial 2 and 45001 under 1, the order is 45003, 45010, 45001. A hash map has no useful
      // order, so the whole queue is scanned for each day read.
      if (!bFound || uValue > uSerial || (uValue == uSerial && uKey < uDay)) {
        uDay = uKey;
        uSerial = uValue;
        bFound = TRUE;
      }
    }
    // Taken off before the day is read, so a request for the same day arriving during the read is
    // queued afresh and not lost.
    m_mapDaysToRefresh.RemoveKey(uDay);
    const COleDateTime dtDay(static_cast<double>(static_cast<long>(uDay)));
    XTPDayInfo info;
    info.bHasEvents = m_pOwner->DayHasEvents(dtDay);
    info.dtLastAccess = CXTPCalendarUtils::GetCurrentTime().m_dt;
    m_mapDaysInfo[static_cast<long>(uDay)] = info;
  }

  BOOL bStopped = FALSE;
  if (m_mapDaysToRefresh.IsEmpty() && m_uTimerID) {
    StopTimer();
    PurgeOldEntries();
    bStopped = TRUE;
  }
  CXTPDatePickerControl* pPicker = m_pOwner ? m_pOwner->GetDatePicker() : nullptr;
  // No tick follows once the timer has stopped, so the last answers are drawn even inside the
  // redraw interval.
  if (CacheTicksBetween(dwNow, m_dwLastRedrawTime) >= kCacheRedrawInterval_ms || bStopped) {
    if (pPicker) pPicker->RedrawControl(TRUE);
    m_dwLastRedrawTime = dwNow;
  }
}

void CXTPCalendarController::CXTPDayInfoCache::PurgeOldEntries() {
  const DWORD dwNow = GetTickSource()->GetTickCount();
  if (CacheTicksBetween(dwNow, m_dwLastSelfClearTime) < kCachePurgeInterval_ms) return;
  m_dwLastSelfClearTime = dwNow;
  // Ticks pace the purge, but the age is measured by the clock, as dtLastAccess is a DATE. At
  // 45000.5, noon, entries last used before 11:00 go.
  const double dOldest = CXTPCalendarUtils::GetCurrentTime().m_dt - kCacheEntryLifetimeDays;
  CArray<long, long> arOld;
  POSITION pos = m_mapDaysInfo.GetStartPosition();
  while (pos) {
    long nDay = 0;
    XTPDayInfo info;
    m_mapDaysInfo.GetNextAssoc(pos, nDay, info);
    if (info.dtLastAccess < dOldest) arOld.Add(nDay);
  }
  // Removed only after the walk, because removing entries during it would upset the position
  // GetNextAssoc relies on.
  for (INT_PTR i = 0; i < arOld.GetSize(); ++i) m_mapDaysInfo.RemoveKey(arOld[i]);
}

// --- The controller's side ---

void CXTPCalendarController::OnDatePickerDayMetrics(DWORD dwCode, WPARAM wParam, LPARAM lParam) {
  auto* pMetrics = reinterpret_cast<XTP_DAYITEM_METRICS*>(lParam);
  if (dwCode != XTP_NC_DATEPICKERGETDAYMETRICS || !m_bBoldDaysWithEvents || !pMetrics ||
      !m_pCalendarCtrl || !m_pDatePickerCtrl)
    return;
  // Built by the first request that needs it and kept for later ones. Until it exists,
  // DayHasEvents answers FALSE and timer ticks read nothing.
  if (!m_pResourcesNf) {
    // A private copy, so that the event notifications come from exactly
    // the resources the answers are read from.
    m_pResourcesNf = new CXTPCalendarResourcesNf();
    m_pResourcesNf->Append(m_pCalendarCtrl->GetResources());
    AdviseEventNotifications();
    m_pResourcesNf->ReBuildInternalData();
  }
  const COleDateTime dtDay(static_cast<double>(static_cast<long>(wParam)));
  // Without the cache the resources are read while the picker draws, and the answer is final at
  // once.
  const BOOL bHasEvents = m_bUseDayCache ? m_DayInfoCache.HasEvents(dtDay) : DayHasEvents(dtDay);
  CXTPDatePickerPaintManager* pPainter = m_pDatePickerCtrl->GetPaintManager();
  if (bHasEvents && pPainter) pMetrics->SetFont(pPainter->GetDayTextFontBold());
}

BOOL CXTPCalendarController::DayHasEvents(const COleDateTime& dtDay) {
  if (!m_pResourcesNf) return FALSE;
  for (int i = 0; i < m_pResourcesNf->GetCount(); ++i) {
    CXTPCalendarResource* pResource = m_pResourcesNf->GetAt(i);
    if (!pResource) continue;
    CXTPCalendarEventsPtr ptrEvents = pResource->RetrieveDayEvents(dtDay);
    // The first resource with an event settles the answer; a null result counts as no events.
    if (ptrEvents && ptrEvents->GetCount() > 0) return TRUE;
  }
  return FALSE;
}

void CXTPCalendarController::OnDataEventChanged(DWORD dwCode, WPARAM /*wParam*/, LPARAM lParam) {
  auto* pEvent = reinterpret_cast<CXTPCalendarEvent*>(lParam);
  if (dwCode != XTP_NC_CALENDAREVENTWASADDED && dwCode != XTP_NC_CALENDAREVENTWASDELETED &&
      dwCode != XTP_NC_CALENDAREVENTWASCHANGED)
    return;
  COleDateTime dtFirstVisible, dtLastVisible;
  if (!m_pDatePickerCtrl || !pEvent ||
      !m_pDatePickerCtrl->GetVisibleRange(dtFirstVisible, dtLastVisible))
    return;
  dtFirstVisible = CXTPCalendarUtils::ResetTime(dtFirstVisible);
  dtLastVisible = CXTPCalendarUtils::ResetTime(dtLastVisible);
  // Times are dropped so that the comparisons go by whole days. Otherwise an event at 15:00 on the
  // last visible day would compare as later than that day.
  const COleDateTime dtStart = CXTPCalendarUtils::ResetTime(pEvent->GetStartTime());
  const COleDateTime dtEnd = CXTPCalendarUtils::GetEventLastDay(pEvent);

  if (dwCode == XTP_NC_CALENDAREVENTWASCHANGED) {
    if (m_bUseDayCache) {
      // Only the event's present dates can be read here, not the days it may have left, so the
      // whole visible range is read again. If this gets serial 5, the event's own days get 6 below
      // and are read first.
      m_DayInfoCache.QueueVisibleRange(dtFirstVisible, dtLastVisible);
      // Cut to the visible range: with 45000 to 45041 visible, an event from 45040 to 45050 gives
      // 45040 and 45041.
      const COleDateTime dtFrom = dtStart > dtFirstVisible ? dtStart : dtFirstVisible;
      const COleDateTime dtTo = dtEnd < dtLastVisible ? dtEnd : dtLastVisible;
      // An event that left the visible months has no days of its own to
      // put first.
      if (dtFrom <= dtTo) m_DayInfoCache.QueueVisibleRange(dtFrom, dtTo);
    }
  } else {
    if (dtStart > dtLastVisible || dtEnd < dtFirstVisible) return;
    // The redraw below makes the picker ask for these days again, which queues them.
    if (m_bUseDayCache) m_DayInfoCache.RemoveDays(dtStart, dtEnd);
  }
  m_pDatePickerCtrl->RedrawControl(FALSE);
}
