// The controller's coupling of the two windows: attaching them, the
// subscriptions, the first day of the week, the paint theme and the
// picker's selection following the calendar's days.
#include "xtp/calendar/views/XTPCalendarController.h"

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

IMPLEMENT_DYNCREATE(CXTPCalendarController, CCmdTarget)

namespace {

// 64 weeks.
constexpr int kControllerMaxSelectedDays = 448;

// A pointer to a virtual member calls the override of a derived
// controller.
using ControllerDelegate = CXTPNotifySinkClassDelegate<CXTPCalendarController>;

}  // namespace

CXTPCalendarController::CXTPCalendarController()
    : m_pSink(new CXTPNotifySink()),
      m_pCalendarCtrl(nullptr),
      m_pDatePickerCtrl(nullptr),
      m_bBoldDaysWithEvents(TRUE),
      m_bUseDayCache(TRUE),
      m_nRequestsPerTick(3),
      m_nTimerInterval_ms(120),
      m_bAdjustingView(FALSE),
      m_pResourcesNf(nullptr),
      m_eLastActiveView(-1),
      m_dwAdviseEventAdded(0),
      m_dwAdviseEventChanged(0),
      m_dwAdviseEventDeleted(0) {
  m_DayInfoCache.m_pOwner = this;
}

CXTPCalendarController::~CXTPCalendarController() {
  m_pSink->UnadviseAll();
  // The cache's timer must not find an owner that is going.
  m_DayInfoCache.m_pOwner = nullptr;
  ReleaseResources();
  if (m_pCalendarCtrl) m_pCalendarCtrl->InternalRelease();
  if (m_pDatePickerCtrl) m_pDatePickerCtrl->InternalRelease();
  m_pCalendarCtrl = nullptr;
  m_pDatePickerCtrl = nullptr;
  delete m_pSink;
}

void CXTPCalendarController::ReleaseResources() {
  if (m_pResourcesNf) m_pResourcesNf->InternalRelease();
  m_pResourcesNf = nullptr;
}

void CXTPCalendarController::SetCalendarControl(CXTPCalendarControl* pCalendarCtrl) {
  m_pSink->UnadviseAll();
  m_dwAdviseEventAdded = m_dwAdviseEventChanged = m_dwAdviseEventDeleted = 0;
  // Unheard, the resources would keep answering for events that changed.
  ReleaseResources();
  if (pCalendarCtrl) pCalendarCtrl->InternalAddRef();
  if (m_pCalendarCtrl) m_pCalendarCtrl->InternalRelease();
  m_pCalendarCtrl = pCalendarCtrl;
  if (!m_pCalendarCtrl) return;
  AdviseNotifications();
  SyncFirstDayOfWeek();
  OnCalendarThemeChanged(XTP_NC_CALENDAR_THEME_CHANGED, 0, 0);
  if (m_pDatePickerCtrl) {
    m_eLastActiveView = -1;
    OnCalendarViewChanged(XTP_NC_CALENDARVIEWWASCHANGED, 0, 0);
  }
}

void CXTPCalendarController::SetDatePicker(CXTPDatePickerControl* pDatePickerCtrl) {
  m_pSink->UnadviseAll();
  m_dwAdviseEventAdded = m_dwAdviseEventChanged = m_dwAdviseEventDeleted = 0;
  ReleaseResources();
  if (pDatePickerCtrl) pDatePickerCtrl->InternalAddRef();
  if (m_pDatePickerCtrl) m_pDatePickerCtrl->InternalRelease();
  m_pDatePickerCtrl = pDatePickerCtrl;
  if (!m_pDatePickerCtrl) return;
  m_pDatePickerCtrl->SetMaxSelCount(kControllerMaxSelectedDays);
  AdviseNotifications();
  SyncFirstDayOfWeek();
  OnCalendarThemeChanged(XTP_NC_CALENDAR_THEME_CHANGED, 0, 0);
  if (m_pCalendarCtrl) {
    m_eLastActiveView = -1;
    OnCalendarViewChanged(XTP_NC_CALENDARVIEWWASCHANGED, 0, 0);
  }
}

void CXTPCalendarController::SetBoldDays(BOOL bBold) {
  m_bBoldDaysWithEvents = bBold;
  if (bBold || !m_pResourcesNf) return;
  ReleaseResources();
  m_eLastActiveView = -1;
  UnadviseEventNotifications();
  m_DayInfoCache.Reset();
}

void CXTPCalendarController::SetDayCacheUsed(BOOL bUse) {
  m_bUseDayCache = bUse;
  m_DayInfoCache.Reset();
}

void CXTPCalendarController::AdviseNotifications() {
  m_pSink->UnadviseAll();
  m_dwAdviseEventAdded = m_dwAdviseEventChanged = m_dwAdviseEventDeleted = 0;
  ReleaseResources();

  CXTPNotifyConnection* pCalendarConnection =
      m_pCalendarCtrl ? m_pCalendarCtrl->GetConnection() : nullptr;
  if (!pCalendarConnection) return;
  using C = CXTPCalendarController;
  auto advise = [this](CXTPNotifyConnection* pConnection, DWORD dwCode,
                       void (C::*pfn)(DWORD, WPARAM, LPARAM)) {
    return m_pSink->Advise(pConnection, dwCode, new ControllerDelegate(this, pfn));
  };
  advise(pCalendarConnection, XTP_NC_CALENDARVIEWWASCHANGED, &C::OnCalendarViewChanged);
  advise(pCalendarConnection, XTP_NC_CALENDAROPTIONSWASCHANGED, &C::OnCalendarOptionsChanged);
  advise(pCalendarConnection, XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED, &C::OnCalendarDataChanged);
  advise(pCalendarConnection, XTP_NC_CALENDAR_THEME_CHANGED, &C::OnCalendarThemeChanged);

  CXTPNotifyConnection* pPickerConnection =
      m_pDatePickerCtrl ? m_pDatePickerCtrl->GetConnection() : nullptr;
  if (!pPickerConnection) return;
  for (DWORD dwCode : {XTP_NC_DATEPICKERBUTTONCLICKED, XTP_NC_DATEPICKERSELECTIONCHANGED,
                       XTP_NC_DATEPICKERBEFOREGOMODAL, XTP_NC_DATEPICKERMONTHCHANGED})
    advise(pPickerConnection, dwCode, &C::OnDatePickerNotification);
  advise(pPickerConnection, XTP_NC_DATEPICKERGETDAYMETRICS, &C::OnDatePickerDayMetrics);
}

void CXTPCalendarController::AdviseEventNotifications() {
  UnadviseEventNotifications();
  CXTPNotifyConnection* pConnection = m_pResourcesNf ? m_pResourcesNf->GetConnection() : nullptr;
  if (!pConnection) return;
  auto advise = [&](DWORD dwCode) {
    return m_pSink->Advise(
        pConnection, dwCode,
        new ControllerDelegate(this, &CXTPCalendarController::OnDataEventChanged));
  };
  m_dwAdviseEventAdded = advise(XTP_NC_CALENDAREVENTWASADDED);
  m_dwAdviseEventChanged = advise(XTP_NC_CALENDAREVENTWASCHANGED);
  m_dwAdviseEventDeleted = advise(XTP_NC_CALENDAREVENTWASDELETED);
}

void CXTPCalendarController::UnadviseEventNotifications() {
  for (DWORD* pdwID : {&m_dwAdviseEventAdded, &m_dwAdviseEventChanged, &m_dwAdviseEventDeleted}) {
    if (*pdwID) m_pSink->Unadvise(*pdwID);
    *pdwID = 0;
  }
}

void CXTPCalendarController::SyncFirstDayOfWeek() {
  if (!m_pCalendarCtrl || !m_pDatePickerCtrl) return;
  const int nFirstDay = m_pCalendarCtrl->GetFirstDayOfWeek();
  const int nPickerFirstDay = m_pDatePickerCtrl->GetFirstDayOfWeek();
  COleDateTime dtFirst, dtLast;
  if (m_pDatePickerCtrl->GetSelRange(dtFirst, dtLast)) {
    const COleDateTimeSpan spShift(static_cast<double>(nFirstDay - nPickerFirstDay));
    CXTPCalendarView* pView = m_pCalendarCtrl->GetActiveView();
    if (pView && pView->GetViewType() == xtpCalendarWeekView)
      m_pDatePickerCtrl->SetSelRange(dtFirst + spShift, dtLast + spShift);
  }
  if (nFirstDay != nPickerFirstDay) {
    m_pDatePickerCtrl->SetFirstDayOfWeek(nFirstDay);
    m_pDatePickerCtrl->Populate();
  }
}

void CXTPCalendarController::OnCalendarViewChanged(DWORD dwCode, WPARAM /*wParam*/, LPARAM lParam) {
  if (dwCode == 0 || m_bAdjustingView || !m_pCalendarCtrl || !m_pDatePickerCtrl) return;
  CXTPCalendarView* pView = m_pCalendarCtrl->GetActiveView();
  if (!pView) return;

  int eViewType = pView->GetViewType();
  if (eViewType == xtpCalendarWorkWeekView) eViewType = xtpCalendarDayView;
  if (eViewType != m_eLastActiveView) {
    m_eLastActiveView = eViewType;
    ReleaseResources();
    UnadviseEventNotifications();
    COleDateTime dtFirstVisible, dtLastVisible;
    if (m_bUseDayCache && m_pDatePickerCtrl->GetVisibleRange(dtFirstVisible, dtLastVisible))
      m_DayInfoCache.QueueVisibleRange(dtFirstVisible, dtLastVisible);
  }

  const int nDays = pView->GetViewDayCount();
  const COleDateTime dtFirst = CXTPCalendarUtils::ResetTime(pView->GetViewDayDate(0));
  m_pDatePickerCtrl->SetSelRange(dtFirst, dtFirst);
  for (int i = 1; i < nDays; ++i)
    m_pDatePickerCtrl->SelectDay(CXTPCalendarUtils::ResetTime(pView->GetViewDayDate(i)));

  if (lParam != kDoNotScrollDatePicker) m_pDatePickerCtrl->EnsureVisibleSelection();
  if (m_pDatePickerCtrl->GetSafeHwnd()) {
    m_pDatePickerCtrl->RedrawControl(FALSE);
    m_pDatePickerCtrl->UpdateWindow();
  }
}

void CXTPCalendarController::OnCalendarOptionsChanged(DWORD dwCode, WPARAM wParam,
                                                      LPARAM /*lParam*/) {
  // A negative relation: every option may have changed.
  if (dwCode == XTP_NC_CALENDAROPTIONSWASCHANGED && static_cast<int>(wParam) < 0)
    SyncFirstDayOfWeek();
}

void CXTPCalendarController::OnCalendarDataChanged(DWORD dwCode, WPARAM /*wParam*/,
                                                   LPARAM /*lParam*/) {
  if (dwCode != XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED) return;
  ReleaseResources();
  UnadviseEventNotifications();
  m_DayInfoCache.Reset();
}

void CXTPCalendarController::OnCalendarThemeChanged(DWORD dwCode, WPARAM /*wParam*/,
                                                    LPARAM /*lParam*/) {
  if (dwCode != XTP_NC_CALENDAR_THEME_CHANGED || !m_pCalendarCtrl || !m_pDatePickerCtrl) return;
  const int nTheme = m_pCalendarCtrl->GetPaintTheme();
  CXTPDatePickerPaintManager* pPainter = m_pDatePickerCtrl->GetPaintManager();
  const int nPickerTheme = pPainter ? pPainter->GetPaintTheme() : -1;
  if (nTheme != nPickerTheme) m_pDatePickerCtrl->SetPaintTheme(nTheme);
}

void CXTPCalendarController::OnDatePickerNotification(DWORD dwCode, WPARAM /*wParam*/,
                                                      LPARAM /*lParam*/) {
  switch (dwCode) {
    case XTP_NC_DATEPICKERBUTTONCLICKED:
      // The selection change that follows comes as its own notification.
      break;
    case XTP_NC_DATEPICKERBEFOREGOMODAL:
      // The pop-up opens with the calendar's days selected.
      if (m_pCalendarCtrl && m_pDatePickerCtrl)
        OnCalendarViewChanged(XTP_NC_CALENDARVIEWWASCHANGED, 0, 0);
      break;
    case XTP_NC_DATEPICKERMONTHCHANGED:
      ++m_DayInfoCache.m_uActivePriority;
      break;
    case XTP_NC_DATEPICKERSELECTIONCHANGED:
      if (m_pCalendarCtrl && m_pDatePickerCtrl && m_pCalendarCtrl->GetActiveView())
        FollowDatePickerSelection();
      break;
    default:
      break;
  }
}
