/*
 * Runs a pair of buttons that lead to the nearest day with events before or after a view that
 * shows none. Layout decides whether they are visible and asks FindEventDay, which reads the day
 * cache but not the data; at an unchecked day it notes where to begin and starts a timer. OnTimer
 * then lets ScanDays fill the cache through IsDayWithEvents, and a find, or the end of both
 * searches, lays the pair out again. Event notifications uncheck days, so a later layout starts a
 * new search where one is needed.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPNotifySink.h"

namespace {

// A pass stops once this much time went by (after its least queries).
constexpr DWORD kPrevNextScanPassMs = 10;
// Days without a query between two readings of the tick clock.
constexpr int kPrevNextDaysPerClockRead = 500;
// The customisable search interval is kept to 10 ms .. 1 s: below, the
// window would do little but search; a negative value would become a
// timer of about 24.8 days, and above a second the buttons lag behind.
constexpr int kPrevNextScanTimerMinMs = 10;
constexpr int kPrevNextScanTimerMaxMs = 1000;
// Days up to 0 (30 December 1899) are never found: a walk or a search
// that reached them would stop on a known day with events and search for
// it again on every tick.
constexpr int kPrevNextFirstDay = 1;

// Truncation drops the time of day: 45000.75 gives 45000. This holds for negative values too,
// since an OLE date keeps the day in its signed whole part and the time in its fraction: -1.25 is
// 06:00 on day -1.
int PrevNextDayOf(const COleDateTime& dt) { return static_cast<int>(static_cast<double>(dt)); }

}  // namespace

CTOPrevNextEventButtons::CTOPrevNextEventButtons()
    : m_pPrev(nullptr),
      m_pNext(nullptr),
      m_nScanTimer(0),
      m_hScanTimerWnd(nullptr),
      m_nPrevScanDay(0),
      m_nNextScanDay(0),
      m_bPrevScanning(FALSE),
      m_bNextScanning(FALSE),
      m_rcArea(0, 0, 0, 0),
      m_pNotifySink(new CXTPNotifySink()) {
  m_bHideAlways.SetStandardValue(FALSE);
  // A tick every 120 ms that makes at least two data queries while unchecked days remain.
  // FindEventDay reads the interval when it sets the timer, so a changed value does not affect a
  // timer already running.
  m_nScanTimerMs.SetStandardValue(120);
  m_nScanQueriesPerTick.SetStandardValue(2);
  m_bViewResources.SetStandardValue(FALSE);
}

CTOPrevNextEventButtons::~CTOPrevNextEventButtons() {
  // The timer belongs to the window, which outlives the pair; the theme
  // detaches its parts before it goes, so a running timer means both are
  // still there.
  StopScanTimer();
  // The delegates point to this object, so the subscriptions end before the sink is deleted.
  m_pNotifySink->UnadviseAll();
  delete m_pNotifySink;
  m_DaysCache.RemoveAll();
}

void CTOPrevNextEventButtons::SetPrevButton(CTOPrevNextEventButton* pButton) {
  if (pButton) {
    if (!pButton->HasTheme()) pButton->SetTheme(GetTheme(), this);
    pButton->SetInstanceName(L"PrevEventButton");
  }
  m_pPrev = pButton;
  // While the child slots do not exist yet, only m_pPrev is set. Slot 0 belongs to the previous
  // button, slot 1 to the next one.
  if (GetChildCount() > 0) SetChildAt(0, pButton);
}

void CTOPrevNextEventButtons::SetNextButton(CTOPrevNextEventButton* pButton) {
  if (pButton) {
    if (!pButton->HasTheme()) pButton->SetTheme(GetTheme(), this);
    pButton->SetInstanceName(L"NextEventButton");
  }
  m_pNext = pButton;
  if (GetChildCount() > 1) SetChildAt(1, pButton);
}

CXTPCalendarThemePart* CTOPrevNextEventButtons::CreateChild0() {
  m_pPrev = new CTOPrevNextEventButton();
  m_pPrev->SetInstanceName(L"PrevEventButton");
  return m_pPrev;
}

CXTPCalendarThemePart* CTOPrevNextEventButtons::CreateChild1() {
  m_pNext = new CTOPrevNextEventButton();
  m_pNext->SetInstanceName(L"NextEventButton");
  return m_pNext;
}

void CTOPrevNextEventButtons::RefreshMetrics(BOOL bRefreshChildren) {
  // Dropping the old subscriptions first keeps repeated refreshes from delivering one notification
  // several times.
  m_pNotifySink->UnadviseAll();
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPNotifyConnection* pConnection = pControl ? pControl->GetConnection() : nullptr;
  if (GetTheme() && pConnection) {
    for (DWORD dwCode : {static_cast<DWORD>(XTP_NC_CALENDAREVENTWASADDED),
                         static_cast<DWORD>(XTP_NC_CALENDAREVENTWASDELETED),
                         static_cast<DWORD>(XTP_NC_CALENDAREVENTWASCHANGED),
                         XTP_NC_CALENDARVIEWWASCHANGED})
      m_pNotifySink->Advise(pConnection, dwCode,
                            new CXTPNotifySinkClassDelegate<CTOPrevNextEventButtons>(
                                this, &CTOPrevNextEventButtons::OnEventChanged));
  }
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
}

void CTOPrevNextEventButtons::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) {
  if (!m_pPrev || !m_pNext) return;
  // Kept because RedrawControl lays the pair out again on its own, with this rectangle and a null
  // device context, which counts as not printing.
  m_rcArea = rc;
  const BOOL bVisible = IsButtonsVisible() && !(pDC && pDC->IsPrinting());
  m_pPrev->m_bIsVisible = m_pNext->m_bIsVisible = bVisible;
  if (!bVisible) {
    StopScanTimer();
  } else {
    // Asking in both directions also starts the search for whichever is still unknown. A button
    // stays disabled until its day is found and the redraw from OnTimer comes back here.
    m_pPrev->m_bIsDisabled = !FindPrevEventDay(nullptr);
    m_pNext->m_bIsDisabled = !FindNextEventDay(nullptr);
  }
  m_pPrev->AdjustLayout(pObject, pDC, rc);
  m_pNext->AdjustLayout(pObject, pDC, rc);
}

void CTOPrevNextEventButtons::Draw(CCmdTarget* pObject, CDC* pDC) {
  if (m_pPrev) m_pPrev->Draw(pObject, pDC);
  if (m_pNext) m_pNext->Draw(pObject, pDC);
}

int CTOPrevNextEventButtons::HitTest(const CPoint* pPoint) const {
  if (const int nHit = m_pPrev ? m_pPrev->HitTest(pPoint) : 0) return nHit;
  return m_pNext ? m_pNext->HitTest(pPoint) : 0;
}

// Both buttons hear the move even when one of them is hit, so that the other can notice that the
// mouse has left it.
void CTOPrevNextEventButtons::OnMouseMove(CCmdTarget* /*pObject*/, UINT nFlags, CPoint point) {
  if (m_pPrev) m_pPrev->OnMouseMove(this, nFlags, point);
  if (m_pNext) m_pNext->OnMouseMove(this, nFlags, point);
}

BOOL CTOPrevNextEventButtons::OnLButtonDown(CCmdTarget* /*pObject*/, UINT nFlags, CPoint point) {
  // In a day area 47 pixels wide the two overlap: the first one hit takes
  // the click alone, as it does the hit test.
  if (m_pPrev && m_pPrev->OnLButtonDown(this, nFlags, point, this)) return TRUE;
  return m_pNext && m_pNext->OnLButtonDown(this, nFlags, point, this) != 0;
}

BOOL CTOPrevNextEventButtons::IsButtonsVisible() {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pControl || !pControl->GetSafeHwnd() || m_bHideAlways.GetValue()) return FALSE;
  const CXTPCalendarOptions* pOptions = pControl->GetCalendarOptions();
  if (pOptions && !pOptions->bEnablePrevNextEventButtons) return FALSE;
  return !HasEventsInView();
}

// Counts the events held by the view's own groups, not the cache, so the view must have filled its
// groups before the pair is laid out.
BOOL CTOPrevNextEventButtons::HasEventsInView() {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarView* pView = pControl ? pControl->GetActiveView() : nullptr;
  if (!pView) return FALSE;
  for (int d = 0; d < pView->GetViewDayCount(); ++d) {
    CXTPCalendarViewDay* pDay = pView->GetViewDay_(d);
    for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g) {
      CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
      if (pGroup && pGroup->GetViewEventsCount() > 0) return TRUE;
    }
  }
  return FALSE;
}

BOOL CTOPrevNextEventButtons::FindPrevEventDay(COleDateTime* pdtDay) {
  return FindEventDay(TRUE, pdtDay);
}

BOOL CTOPrevNextEventButtons::FindNextEventDay(COleDateTime* pdtDay) {
  return FindEventDay(FALSE, pdtDay);
}

// TRUE means a day already known to have events. FALSE means that none lies within the window or
// that none is known yet; in the second case the timer is searching and a find shows up through a
// redraw. *pdtDay stays zero unless a day is found.
BOOL CTOPrevNextEventButtons::FindEventDay(BOOL bPrev, COleDateTime* pdtDay) {
  if (pdtDay) *pdtDay = COleDateTime(0.0);
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarView* pView = pControl ? pControl->GetActiveView() : nullptr;
  const int nCount = pView ? pView->GetViewDayCount() : 0;
  int nEdge = 0;
  if (nCount > 0) nEdge = PrevNextDayOf(pView->GetViewDayDate(bPrev ? 0 : nCount - 1));
  const int nStep = bPrev ? -1 : 1;
  // The window follows the view before the walk begins. For a view that ends on day 45006 the
  // forward walk starts at 45007.
  m_DaysCache.Recenter(nEdge + nStep);
  // Backwards the walk ends before day 1, forwards it begins there.
  const int nStart = bPrev ? nEdge + nStep : std::max(nEdge + nStep, kPrevNextFirstDay);
  if (bPrev ? nStart < m_DaysCache.GetFirstDay() : nStart > m_DaysCache.GetLastDay())
    return FALSE;
  for (int nDay = nStart;; nDay += nStep) {
    if (nDay < kPrevNextFirstDay) return FALSE;
    m_DaysCache.EnsureDay(nDay);
    // EnsureDay has widened the window if it could. A day still outside means the limit is
    // reached, so this direction ends without a timer.
    if (!m_DaysCache.IsInMap(nDay)) return FALSE;
    const int nState = m_DaysCache.GetDayState(nDay);
    if (nState == CDaysMap::kNoEvents) continue;
    if (nState == CDaysMap::kHasEvents) {
      if (pdtDay) *pdtDay = COleDateTime(static_cast<double>(nDay));
      return TRUE;
    }
    break;
  }
  // The search restarts beside the view, not at the unchecked day. Days already known cost it no
  // query, and a nearer day that a notification unchecked is not passed over.
  if (bPrev) {
    m_nPrevScanDay = nStart;
    m_bPrevScanning = TRUE;
  } else {
    m_nNextScanDay = nStart;
    m_bNextScanning = TRUE;
  }
  const HWND hWnd = pControl ? pControl->GetSafeHwnd() : nullptr;
  if (m_nScanTimer && m_hScanTimerWnd != hWnd) m_nScanTimer = 0;  // died with its window
  if (!m_nScanTimer) {
    m_nScanTimer = SetTimer(static_cast<UINT>(
        std::clamp(m_nScanTimerMs.GetValue(), kPrevNextScanTimerMinMs, kPrevNextScanTimerMaxMs)));
    // If no timer could be set, no window is recorded and the next layout that meets an unchecked
    // day tries again.
    m_hScanTimerWnd = m_nScanTimer ? hWnd : nullptr;
  }
  return FALSE;
}

BOOL CTOPrevNextEventButtons::IsDayWithEvents(int nDay, BOOL* pbQueried) {
  if (pbQueried) *pbQueried = FALSE;
  m_DaysCache.EnsureDay(nDay);
  const int nState = m_DaysCache.GetDayState(nDay);
  if (nState == CDaysMap::kHasEvents || nState == CDaysMap::kNoEvents)
    return nState == CDaysMap::kHasEvents;
  CXTPCalendarResources* pResources = GetResources();
  CXTPCalendarEventsPtr ptrEvents;
  if (pResources) ptrEvents = pResources->RetrieveDayEvents(COleDateTime(static_cast<double>(nDay)));
  const BOOL bHasEvents = ptrEvents && ptrEvents->GetCount() > 0;
  // SetDayState ignores a day outside the window, so the window is checked again after the query
  // and before the answer is stored.
  m_DaysCache.EnsureDay(nDay);
  m_DaysCache.SetDayState(nDay, bHasEvents ? CDaysMap::kHasEvents : CDaysMap::kNoEvents);
  if (pbQueried) *pbQueried = TRUE;
  return bHasEvents;
}

CXTPCalendarResources* CTOPrevNextEventButtons::GetResources() {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pControl) return nullptr;
  // With m_bViewResources set the answers depend on the active view, which is why OnEventChanged
  // then unchecks the whole window when the view changes.
  if (!m_bViewResources.GetValue()) return pControl->GetResources();
  CXTPCalendarView* pView = pControl->GetActiveView();
  return pView ? pView->GetResources() : nullptr;
}

BOOL CTOPrevNextEventButtons::ScanDays(BOOL bPrev) {
  BOOL& rbScanning = bPrev ? m_bPrevScanning : m_bNextScanning;
  int& rnDay = bPrev ? m_nPrevScanDay : m_nNextScanDay;
  const int nStep = bPrev ? -1 : 1;
  // Tested anew on each turn, because IsDayWithEvents can widen the window while the loop runs.
  // Forwards no lower bound is needed: FindEventDay starts at day 1 or later.
  auto inRange = [&] {
    return bPrev ? rnDay >= std::max(m_DaysCache.GetFirstDay(), kPrevNextFirstDay)
                 : rnDay <= m_DaysCache.GetLastDay();
  };
  const int nQueriesAtLeast = m_nScanQueriesPerTick.GetValue();
  const DWORD dwStart = ::GetTickCount();
  DWORD dwNow = dwStart;
  int nQueries = 0;
  int nDaysUnread = 0;
  BOOL bFound = FALSE;
  while (rbScanning && inRange()) {
    BOOL bQueried = FALSE;
    const BOOL bHasEvents = IsDayWithEvents(rnDay, &bQueried);
    rnDay += nStep;
    if (bHasEvents) {
      rbScanning = FALSE;
      bFound = TRUE;
      break;
    }
    if (bQueried) {
      ++nQueries;
      dwNow = ::GetTickCount();
    } else if (++nDaysUnread >= kPrevNextDaysPerClockRead) {
      nDaysUnread = 0;
      dwNow = ::GetTickCount();
    }
    // Both conditions must hold. With a minimum of 2, queries of 50 ms each stop the pass after
    // two, at about 100 ms, while queries of 1 ms go on for about ten. The unsigned difference
    // stays right when the tick count wraps: from 0xFFFFFFFE to 8 it is 10.
    if (nQueries >= nQueriesAtLeast && dwNow - dwStart >= kPrevNextScanPassMs) break;
  }
  // Reaching the end of the window finishes this direction; otherwise the timer would keep ticking
  // with nothing left to search.
  if (!inRange()) rbScanning = FALSE;
  return bFound;
}

BOOL CTOPrevNextEventButtons::OnTimer(UINT uTimerID) {
  // m_nScanTimer is 0 while no search runs, so an id of 0 must not count as a match.
  if (uTimerID == 0 || uTimerID != m_nScanTimer) return FALSE;
  BOOL bFound = FALSE;
  // ScanDays stands to the left of the ||, so the second direction is searched even after a find
  // in the first.
  if (m_bPrevScanning) bFound = ScanDays(TRUE) || bFound;
  if (m_bNextScanning) bFound = ScanDays(FALSE) || bFound;
  if (!m_bPrevScanning && !m_bNextScanning) {
    // Stopped before the redraw: the layout may meet another unchecked day and start a new timer,
    // which a later stop would kill.
    StopScanTimer();
    RedrawControl();
  } else if (bFound) {
    RedrawControl();
  }
  return TRUE;
}

void CTOPrevNextEventButtons::StopScanTimer() {
  CXTPCalendarControl* pControl = GetCalendarControl();
  // A timer set on an earlier window died with it, and its id may now belong to another timer on
  // the new window. In that case only the fields are cleared.
  if (m_nScanTimer && pControl && pControl->GetSafeHwnd() == m_hScanTimerWnd) KillTimer(m_nScanTimer);
  m_nScanTimer = 0;
  m_hScanTimerWnd = nullptr;
}

void CTOPrevNextEventButtons::OnDetachCalendar() {
  // Comes before the base class detaches, because StopScanTimer needs the control to reach the
  // timer's window.
  StopScanTimer();
  // The sink would keep the old window's connection and hear its events.
  m_pNotifySink->UnadviseAll();
  CXTPCalendarThemePart::OnDetachCalendar();
}

void CTOPrevNextEventButtons::RedrawControl() {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pControl) return;
  CXTPCalendarControl::CUpdateContext redraw(pControl, xtpCalendarUpdateRedraw);
  AdjustLayout(nullptr, nullptr, m_rcArea);
}

void CTOPrevNextEventButtons::SetScanRange(int nDays) { m_DaysCache.SetRange(nDays); }

void CTOPrevNextEventButtons::OnEventChanged(DWORD nCode, WPARAM /*wParam*/, LPARAM lParam) {
  if (nCode == XTP_NC_CALENDARVIEWWASCHANGED) {
    // Every day unchecked, the limit kept: the map can still grow.
    if (m_bViewResources.GetValue())
      m_DaysCache.ClearRange(m_DaysCache.GetFirstDay(), m_DaysCache.GetLastDay());
    return;
  }
  if (nCode != XTP_NC_CALENDAREVENTWASADDED && nCode != XTP_NC_CALENDAREVENTWASDELETED &&
      nCode != XTP_NC_CALENDAREVENTWASCHANGED)
    return;
  auto* pEvent = reinterpret_cast<CXTPCalendarEvent*>(lParam);
  // A changed event, in its new state here, may have left days (or the
  // resources) it was the only event of.
  if (pEvent && nCode == XTP_NC_CALENDAREVENTWASCHANGED) m_DaysCache.ClearDaysWithEvents();
  CXTPCalendarResources* pResources = GetResources();
  if (!pEvent || !pResources || !pResources->Find(pEvent)) return;
  // An event from 45000.9 to 45002.1 unchecks days 45000, 45001 and 45002. No search starts here;
  // the next layout meets the unchecked days and starts the timer.
  m_DaysCache.ClearRange(PrevNextDayOf(pEvent->GetStartTime()), PrevNextDayOf(pEvent->GetEndTime()));
}
