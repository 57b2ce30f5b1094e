#include "controls/calendar/ZELCalendarCtrl.h"

#include <algorithm>

#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"
#include "server/ZELVersionExchange.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPResourceImageSets.h"

IMPLEMENT_ZEL_CONTROL(CZELCalendarCtrl, "ZEL.Calendar.1", CLSID_ZELCalendar, IDS_ZELCALENDAR,
                      IDB_ZELCALENDAR)

#define ZEL_CONTROL_CLASS CZELCalendarCtrl
#define ZEL_CONTROL_MEMBERS "controls/calendar/ZELCalendarMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELCalendarCtrl, CZELOleBase)
ON_OLEVERB(AFX_IDS_VERB_PROPERTIES, OnProperties)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

CZELDataDate NullDate() {
  COleDateTime dt;
  dt.SetStatus(COleDateTime::invalid);
  return CZELDataDate(dt);
}

}  // namespace

CZELCalendarCtrl::CZELCalendarCtrl()
    : m_dateFirstVisible(NullDate()), m_dateLastVisible(NullDate()) {
  m_mapAppts.InitHashTable(17);
  m_mapCalendars.InitHashTable(17);
  m_mapLabels.InitHashTable(17);
  InitializeIIDs(&DIID__DZELCalendar, &DIID__DZELCalendarEvents);
}

CZELCalendarCtrl::~CZELCalendarCtrl() = default;

void CZELCalendarCtrl::DoPropExchange(CPropExchange* pPX) {
  // None of the control's own properties persists: a reloaded control
  // starts from the defaults.
  ZELExchangeVersionOnly(pPX);
  COleControl::DoPropExchange(pPX);
}

// --- Window ---

int CZELCalendarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
  const CRect rcEmpty(0, 0, 0, 0);
  if (!m_wndCalendar.Create(kChildStyle, rcEmpty, this, ZEL_CALENDAR_WINDOW_ID)) return -1;
  if (!m_wndCaptionBar.Create(kChildStyle, rcEmpty, this, ZEL_CALENDAR_CAPTIONBAR_ID)) return -1;
  if (!m_wndDatePicker.Create(kChildStyle, rcEmpty, this, ZEL_CALENDAR_DATEPICKER_ID)) return -1;
  m_bPaintBackground = FALSE;
  RegisterChildWindow(&m_wndCalendar);
  RegisterChildWindow(&m_wndCaptionBar);
  RegisterChildWindow(&m_wndDatePicker);
  m_wndCalendar.SetOwner(this);
  m_wndCalendar.SetPaintManager(new CXTPCalendarPaintManager());

  ModifyStyle(WS_BORDER, 0);
  ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  m_nBorderType = kBorderXP;
  ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  SetWindowPos(nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

  ApplyResourceTheme(GetResourceImagesOffice2010Blue());
  m_strTheme = L"Office2010Blue";
  if (CXTPCalendarCaptionBarTheme* pBarTheme = m_wndCaptionBar.GetTheme())
    pBarTheme->SetCalendarControl(&m_wndCalendar);
  m_wndDatePicker.SetBorderStyle(0);
  m_calendarController.SetCalendarControl(&m_wndCalendar);
  m_calendarController.SetDatePicker(&m_wndDatePicker);

  m_nLastViewType = 0;
  ClearAppts();
  if (CXTPNotifyConnection* pConnection = m_wndCalendar.GetConnection()) {
    m_sink.Advise(pConnection, XTP_NC_CALENDAR_EVENT_EDIT_OPERATION,
                  &CZELCalendarCtrl::OnBeforeEditOperation);
    m_sink.Advise(pConnection, XTP_NC_CALENDAR_SELECTION_CHANGED,
                  &CZELCalendarCtrl::OnSelectionChanged);
    m_sink.Advise(pConnection, XTP_NC_CALENDARVIEWWASCHANGED, &CZELCalendarCtrl::OnViewChanged);
    m_sink.Advise(pConnection, XTP_NC_CALENDARLBUTTONUP, &CZELCalendarCtrl::OnCalendarLButtonUp);
  }
  // The initial dates are known, so that they fire no date event.
  if (CXTPCalendarView* pView = m_wndCalendar.GetActiveView()) {
    const int nDays = pView->GetViewDayCount();
    if (nDays > 0) {
      m_dateFirstVisible = CZELDataDate(pView->GetViewDayDate(0));
      m_dateLastVisible = CZELDataDate(pView->GetViewDayDate(nDays - 1));
    }
  }
  RecalcLayout();
  return 0;
}

void CZELCalendarCtrl::RecalcLayout() {
  if (!GetSafeHwnd()) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  constexpr UINT kShow = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
  int nCaptionHeight = 0;
  if (m_wndCaptionBar.GetSafeHwnd()) {
    CXTPCalendarCaptionBarTheme* pBarTheme = m_wndCaptionBar.GetTheme();
    if (m_bCaptionVisible) {
      nCaptionHeight = m_wndCaptionBar.CalcMinRect().Height();
      if (pBarTheme) pBarTheme->SetCalendarControl(&m_wndCalendar);
      m_wndCaptionBar.SetWindowPos(nullptr, rcClient.left, rcClient.top, rcClient.Width(),
                                   nCaptionHeight, kShow);
    } else {
      if (pBarTheme) pBarTheme->SetCalendarControl(nullptr);
      m_wndCaptionBar.ShowWindow(SW_HIDE);
    }
  }
  // A control shorter than the caption bar or narrower than the date
  // picker leaves the others nothing, not a negative size.
  const int nRestHeight = std::max(0, rcClient.Height() - nCaptionHeight);
  int nPickerWidth = 0;
  if (m_wndDatePicker.GetSafeHwnd()) {
    if (m_bDatePickerVisible) {
      nPickerWidth = ZEL_CALENDAR_DATEPICKER_WIDTH;
      m_wndDatePicker.SetWindowPos(nullptr, rcClient.left, rcClient.top + nCaptionHeight,
                                   nPickerWidth, nRestHeight, kShow);
    } else {
      m_wndDatePicker.ShowWindow(SW_HIDE);
    }
  }
  if (m_wndCalendar.GetSafeHwnd())
    m_wndCalendar.MoveWindow(rcClient.left + nPickerWidth, rcClient.top + nCaptionHeight,
                             std::max(0, rcClient.Width() - nPickerWidth), nRestHeight, TRUE);
}

void CZELCalendarCtrl::OnSize(UINT nType, int cx, int cy) {
  // The base stops the animation buffer: its frames no longer fit.
  CZELOleBase::OnSize(nType, cx, cy);
  RecalcLayout();
}

void CZELCalendarCtrl::OnDestroy() {
  m_calendarController.SetCalendarControl(nullptr);
  m_calendarController.SetDatePicker(nullptr);
  // The next activation creates the window again and subscribes anew: a
  // second subscription would report every change twice.
  m_sink.UnadviseAll();
  CZELOleBase::OnDestroy();
}

void CZELCalendarCtrl::OnControlGotFocus(CWnd*) {
  // The calendar window takes the keys; no OnGotFocus for the frame.
  if (m_wndCalendar.GetSafeHwnd()) m_wndCalendar.SetFocus();
}
