// The window's data providers, its timers and its reactions to the system.
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"

// A data provider is attached through a resource, and the resources' connection reports its
// changes back to the window. Each report is passed on to the window's own listeners first and may
// then start a short timer, so a burst of changes ends in one Populate or one redraw from OnTimer.
// Time zone and system colour changes are handled at once, inside an update context that holds
// layout and redraw until the work is done. Where both painters exist, the theme answers before
// the paint manager.
void CXTPCalendarControl::SetDataProvider(CXTPCalendarData* pDataProvider,
                                          BOOL bCloseDataProviderWhenDestroy) {
  // A reminders monitor would be told to stop here; none is installed.
  if (pDataProvider) pDataProvider->InternalAddRef();
  if (m_pOptions) m_pOptions->SetDataProvider(pDataProvider);
  if (m_pResources) {
    // If the same provider is set again, the old resource may hold the last other reference to it;
    // the one taken at the top keeps it alive until the new resource has it.
    m_pResources->RemoveAll();
    CXTPCalendarResource* pResource = new CXTPCalendarResource(this);
    m_pResources->Add(pResource, TRUE);
    pResource->SetDataProvider(pDataProvider, bCloseDataProviderWhenDestroy);
    // Gives up the creation reference; from here the resource list keeps the resource alive.
    pResource->InternalRelease();
  }
  if (pDataProvider) pDataProvider->InternalRelease();
}

// The first resource answers for the window; without resources the result is null.
CXTPCalendarData* CXTPCalendarControl::GetDataProvider() const {
  if (!m_pResources || m_pResources->GetCount() == 0) return nullptr;
  CXTPCalendarResource* pResource = m_pResources->GetAt(0);
  return pResource ? pResource->GetDataProvider() : nullptr;
}

void CXTPCalendarControl::AdviseToDataProvider() {
  // Dropping every subscription first makes repeated calls harmless: no code is ever delivered
  // twice.
  m_pSink->UnadviseAll();
  m_dwRemindersAdviseID = 0;
  if (m_pResources) {
    static const DWORD s_arCodes[] = {
        XTP_NC_CALENDAROPTIONSWASCHANGED, XTP_NC_CALENDAREVENTWASADDED,
        XTP_NC_CALENDAREVENTWASDELETED,   XTP_NC_CALENDAREVENTWASCHANGED,
        XTP_NC_CALENDARPATTERNWASADDED,   XTP_NC_CALENDARPATTERNWASDELETED,
        XTP_NC_CALENDARPATTERNWASCHANGED};
    CXTPNotifyConnection* pConnection = m_pResources->GetConnection();
    auto advise = [&](DWORD dwCode) {
      m_pSink->Advise(pConnection, dwCode,
                      new CXTPNotifySinkClassDelegate<CXTPCalendarControl>(
                          this, &CXTPCalendarControl::OnDataProviderNotification));
    };
    for (DWORD dwCode : s_arCodes) advise(dwCode);
    // Both ends of the forwarded range are included.
    for (DWORD dwCode = XTP_NC_CALENDAR_FIRST_FORWARDED; dwCode <= XTP_NC_CALENDAR_LAST_FORWARDED;
         ++dwCode)
      advise(dwCode);
    m_pResources->ReBuildInternalData();
  }
  AdviseToReminders();
  SendNotification(XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED, 0, 0);
}

void CXTPCalendarControl::AdviseToReminders() {
  // Nothing installs a reminders monitor; without one there is nothing to
  // subscribe to.
}

void CXTPCalendarControl::OnReminderNotification(DWORD Event, WPARAM wParam, LPARAM lParam) {
  SendNotification(Event, wParam, lParam);
}

void CXTPCalendarControl::OnDataProviderNotification(DWORD Event, WPARAM wParam, LPARAM lParam) {
  SendNotification(Event, wParam, lParam);
  if (Event == XTP_NC_CALENDAROPTIONSWASCHANGED && m_hWnd) {
    // The fixed timer ID is restarted on each options change, so the painter metrics are refreshed
    // once, 250 ms after the last one.
    KillTimer(kRefreshMetricsTimerID);
    SetTimer(kRefreshMetricsTimerID, 250, nullptr);
  }
  if (!m_bUpdateOnEventChange || !m_pActiveView) return;
  // The options and pattern codes have been forwarded above but go no further; only the three
  // event codes carry on to the view.
  if (Event != XTP_NC_CALENDAREVENTWASADDED && Event != XTP_NC_CALENDAREVENTWASDELETED &&
      Event != XTP_NC_CALENDAREVENTWASCHANGED)
    return;
  // An answer of 2 means the view must be populated again, 1 that a redraw is enough; any other
  // answer starts no timer.
  const int nAnswer =
      m_pActiveView->IsEventChangeVisible(Event, reinterpret_cast<CXTPCalendarEvent*>(lParam));
  if (nAnswer == 2) {
    // Only an open editor: an edit waiting for its timer outlives the
    // refresh.
    if (m_pActiveView->IsEditingSubject() && !m_pActiveView->IsStartEditPending())
      m_pActiveView->EndEditSubject(2, FALSE);
    if (m_pActiveView->IsViewTipVisible()) m_pActiveView->HideViewTip();
    // Three events added 100 ms apart restart the timer twice and lead to one Populate, 200 ms
    // after the third.
    RestartTimer(m_nPopulateTimerID, 200);
  } else if (nAnswer == 1) {
    RestartTimer(m_nRedrawTimerID, 200);
  }
}

void CXTPCalendarControl::RefreshPainterMetrics() {
  if (m_pTheme)
    m_pTheme->RefreshMetrics();
  else if (m_pPaintManager)
    m_pPaintManager->RefreshMetrics();
}

void CXTPCalendarControl::OnTimer(UINT_PTR nIDEvent) {
  // A listener may release the window while the handler runs.
  InternalAddRef();
  // A stored ID of 0 means no timer is pending, hence the second test.
  if (nIDEvent == m_nPopulateTimerID && nIDEvent) {
    KillTimer(nIDEvent);
    // Cleared before Populate, so that a change reported meanwhile can start a new timer whose ID
    // is not wiped out afterwards.
    m_nPopulateTimerID = 0;
    Populate();
  } else if (nIDEvent == m_nRedrawTimerID && nIDEvent) {
    KillTimer(nIDEvent);
    m_nRedrawTimerID = 0;
    // Opening and closing the scope is itself the redraw request.
    CUpdateContext redraw(this, xtpCalendarUpdateRedraw);
  } else if (nIDEvent == kRefreshMetricsTimerID) {
    KillTimer(nIDEvent);
    // Opened before the refresh so that the layout and redraw at its close use the new metrics.
    CUpdateContext all(this, xtpCalendarUpdateAll);
    RefreshPainterMetrics();
  } else if (!(m_pActiveView && m_pActiveView->OnTimer(nIDEvent)) && m_pTheme) {
    // Reached when the active view did not claim the timer or there is no active view.
    m_pTheme->OnPainterTimer(nIDEvent);
  }
  // Has to stay last, because it may destroy the window; the update contexts above have already
  // closed with their blocks.
  InternalRelease();
}

LRESULT CXTPCalendarControl::OnTimeChange(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  CUpdateContext all(this, xtpCalendarUpdateAll);
  return Default();
}

LRESULT CXTPCalendarControl::OnTimeZoneChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  BOOL bChanged = FALSE;
  if (m_pResources) {
    for (int i = 0; i < m_pResources->GetCount(); ++i) {
      CXTPCalendarResource* pResource = m_pResources->GetAt(i);
      CXTPCalendarData* pData = pResource ? pResource->GetDataProvider() : nullptr;
      // There is no early exit: each provider has to hear of the new zone, even after one has
      // reported a change.
      if (pData && pData->OnTimeZoneChanged()) bChanged = TRUE;
    }
  }
  if (bChanged) {
    CUpdateContext all(this, xtpCalendarUpdateAll);
    AdviseToDataProvider();
    Populate();
  }
  return 0;
}

void CXTPCalendarControl::OnSysColorChange() {
  CUpdateContext redraw(this, xtpCalendarUpdateRedraw);
  // Both painters are refreshed here, not just the one in use as in RefreshPainterMetrics.
  if (m_pPaintManager) m_pPaintManager->RefreshMetrics();
  if (m_pTheme) m_pTheme->RefreshMetrics();
  AdjustLayout();
  CWnd::OnSysColorChange();
}

void CXTPCalendarControl::OnBeforeDestroy() {
  // The active view is normally also one of the four that follow, so a view's OnBeforeDestroy must
  // tolerate being called more than once.
  CXTPCalendarView* arViews[] = {m_pActiveView, m_pDayView, m_pWeekView, m_pMonthView,
                                 m_pTimeLineView};
  for (CXTPCalendarView* pView : arViews)
    if (pView) pView->OnBeforeDestroy();
}

void CXTPCalendarControl::OnDestroy() {
  // The views are told before the base class handles the destruction.
  OnBeforeDestroy();
  CWnd::OnDestroy();
}

// --- Painters ---

void CXTPCalendarControl::SetTheme(CXTPCalendarPainter* pTheme) {
  if (m_pTheme) {
    // Detached before the release, since another holder may keep the painter alive and it must not
    // go on pointing at this window.
    m_pTheme->SetCalendarControl(nullptr);
    m_pTheme->InternalRelease();
  }
  m_pTheme = pTheme;
  if (!m_pTheme) {
    // With the theme gone the paint manager takes over, so its metrics are brought up to date.
    if (m_pPaintManager) m_pPaintManager->RefreshMetrics();
  } else {
    m_pTheme->SetCalendarControl(this);
    m_pTheme->RefreshMetrics();
  }
  SendNotification(XTP_NC_CALENDAR_THEME_CHANGED, 0, 0);
}

void CXTPCalendarControl::SetPaintManager(CXTPCalendarPainter* pPaintManager) {
  // The redraw waits for the end of the method, when the new manager is in place.
  CUpdateContext redraw(this, xtpCalendarUpdateRedraw);
  if (m_pPaintManager) m_pPaintManager->InternalRelease();
  m_pPaintManager = pPaintManager;
  if (m_pPaintManager) m_pPaintManager->SetCalendarControl(this);
}

int CXTPCalendarControl::GetPaintTheme() const {
  if (m_pTheme) return m_pTheme->GetPaintTheme();
  if (m_pPaintManager) return m_pPaintManager->GetPaintTheme();
  return -1;
}

void CXTPCalendarControl::SetPaintTheme(int ePaintTheme) {
  if (ePaintTheme == GetPaintTheme()) return;
  // Value 4 is served by a separate theme object, the others by the paint manager. Going from 4 to
  // 1 sets the manager to 1, drops the theme and then notifies.
  if (ePaintTheme == 4) {
    if (!m_pTheme) {
      SetTheme(CXTPCalendarPainter::CreateThemeOffice2007());
      if (m_pPaintManager) m_pPaintManager->SetPaintTheme(2);
    } else {
      // A theme is installed but reports a value other than 4; it is kept and only the
      // notification goes out.
      SendNotification(XTP_NC_CALENDAR_THEME_CHANGED, 0, 0);
    }
  } else {
    if (m_pPaintManager) m_pPaintManager->SetPaintTheme(ePaintTheme);
    if (m_pTheme) {
      m_pTheme->SetCalendarControl(nullptr);
      m_pTheme->InternalRelease();
      m_pTheme = nullptr;
    }
    if (m_pPaintManager) m_pPaintManager->RefreshMetrics();
    SendNotification(XTP_NC_CALENDAR_THEME_CHANGED, 0, 0);
  }
  // The context closes at once, which requests a full layout and redraw.
  if (m_hWnd) CUpdateContext all(this, xtpCalendarUpdateAll);
}

int CXTPCalendarControl::GetPaintThemeVersion() const {
  switch (GetPaintTheme()) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    // The results do not follow the input order: paint theme 3 answers 5, because 3 and 4 stand
    // for the two variants of paint theme 4.
    case 3: return 5;
    case 4: return m_pTheme && m_pTheme->IsVersionVariant() ? 4 : 3;
    default: return -1;
  }
}

DWORD CXTPCalendarControl::GetItemTextRequestFlags() const {
  if (m_pTheme) return m_pTheme->GetAskItemTextFlags();
  if (m_pPaintManager) return m_pPaintManager->GetAskItemTextFlags();
  return 0;
}

// --- The active view ---

void CXTPCalendarControl::SetActiveView(CXTPCalendarView* pView) {
  // The change is announced when this context closes, after the switch is complete, or later if an
  // outer one is still open.
  CViewChangedContext changed(this, 1);
  // Referenced before the old view is released, so activating the current view again cannot
  // destroy it.
  if (pView) pView->InternalAddRef();
  CXTPCalendarView* pOld = m_pActiveView;
  // The old view is told while it is still the active one, the new view after it has become so.
  if (pOld) pOld->OnActivateView(FALSE, pView, pOld);
  m_pActiveView = pView;
  if (pView) pView->OnActivateView(TRUE, pView, pOld);
  m_bTimelineMode = pView && pView->GetViewType() == xtpCalendarTimeLineView;
  // Released last because both activation calls receive the old view.
  if (pOld) pOld->InternalRelease();
}

void CXTPCalendarControl::ActivateDefaultView() {
  SetActiveView(m_pDayView);
  // There may be no day view, or a listener told of the switch may have activated another one; the
  // selection, day and scroll position are then left alone.
  if (m_pActiveView && m_pActiveView == m_pDayView) {
    m_pDayView->ResetSelection();
    m_pDayView->ShowDay(CXTPCalendarUtils::GetCurrentTime(), TRUE);
    m_pDayView->ScrollToWorkDayBegin();
  }
}
