// The caption bar theme towards the calendar window: binding and its
// notifications, the buttons' state, clicks and the mouse-leave tracking.
#include <windows.h>

#include "xtp/calendar/views/XTPCalendarCaptionBarControl.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

constexpr UINT_PTR kCaptionBarMouseTimerID = 1;
constexpr UINT kCaptionBarMouseTimerDelay = 100;

// The timeline view's scale kind, -1 without a timeline view.
int CaptionBarTimelineScale(CXTPCalendarControl* pCalendar) {
  CXTPCalendarTimeLineView* pTimeline = pCalendar->GetTimeLineView();
  return pTimeline ? pTimeline->GetTimeScaleID() : -1;
}

}  // namespace

void CXTPCalendarCaptionBarTheme::SetCalendarControl(CXTPCalendarControl* pCalendar) {
  m_pSink->UnadviseAll();
  if (pCalendar) pCalendar->InternalAddRef();
  if (m_pCalendar) m_pCalendar->InternalRelease();
  m_pCalendar = pCalendar;
  if (!m_pCalendar || !m_pCalendar->GetConnection()) return;

  using Delegate = CXTPNotifySinkClassDelegate<CXTPCalendarCaptionBarTheme>;
  m_pSink->Advise(m_pCalendar->GetConnection(), XTP_NC_CALENDARVIEWWASCHANGED,
                  new Delegate(this, &CXTPCalendarCaptionBarTheme::OnEventCalendar));
  m_pSink->Advise(m_pCalendar->GetConnection(), XTP_NC_CALENDAR_THEME_CHANGED,
                  new Delegate(this, &CXTPCalendarCaptionBarTheme::OnEventCalendar));
  UpdateControlsState();
  if (CXTPResourceImages* pImages = XTPResourceImages()) {
    if (CXTPNotifyConnection* pConnection = pImages->GetConnection())
      m_pSink->Advise(pConnection, XTP_NC_RESOURCEIMAGES_CHANGED,
                      new Delegate(this, &CXTPCalendarCaptionBarTheme::OnEventResourceImages));
  }
  SetPaintTheme(m_pCalendar->GetPaintTheme());
}

void CXTPCalendarCaptionBarTheme::OnEventCalendar(DWORD dwCode, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (dwCode == XTP_NC_CALENDARVIEWWASCHANGED) {
    UpdateControlsState();
    Redraw(FALSE);
  } else if (dwCode == XTP_NC_CALENDAR_THEME_CHANGED && m_pCalendar) {
    SetPaintTheme(m_pCalendar->GetPaintTheme());
    Redraw(FALSE);
  }
}

void CXTPCalendarCaptionBarTheme::OnEventResourceImages(DWORD dwCode, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (dwCode != XTP_NC_RESOURCEIMAGES_CHANGED) return;
  RefreshMetrics();
  Redraw(FALSE);
}

void CXTPCalendarCaptionBarTheme::OnBeforeDestroy() {
  m_pSink->UnadviseAll();
  if (m_pCalendar) m_pCalendar->InternalRelease();
  m_pCalendar = nullptr;
}

void CXTPCalendarCaptionBarTheme::CheckWeekKind(BOOL bWorkWeek) {
  m_pWorkWeekButton->SetChecked(bWorkWeek);
  m_pFullWeekButton->SetChecked(!bWorkWeek);
}

void CXTPCalendarCaptionBarTheme::UpdateControlsState() {
  if (!m_pCalendar) return;
  CXTPCalendarView* pView = m_pCalendar->GetActiveView();
  if (!pView) return;

  m_pWorkWeekButton->SetVisible(FALSE);
  m_pFullWeekButton->SetVisible(FALSE);
  m_pMultiColumnButton->SetVisible(FALSE);
  m_pDayButton->SetChecked(FALSE);
  m_pWeekButton->SetChecked(FALSE);
  m_pMonthButton->SetChecked(FALSE);
  m_pTimeLineButton->SetVisible(m_bShowTimeLineButton);

  const int nScale = CaptionBarTimelineScale(m_pCalendar);
  const int nType = pView->GetViewType();
  const BOOL bTimeline = m_pCalendar->m_bTimelineMode;
  m_pTimeLineButton->SetChecked(bTimeline);

  if (nType == xtpCalendarDayView || (bTimeline && nScale == 1)) {
    m_pDayButton->SetChecked(TRUE);
    return;
  }
  if (nType == xtpCalendarMonthView) {
    m_pMonthButton->SetChecked(TRUE);
    return;
  }
  if (bTimeline) {
    if (nScale == 3) {
      m_pMonthButton->SetChecked(TRUE);
      return;
    }
    if (nScale == 2 || nScale == 4) m_pWeekButton->SetChecked(TRUE);
  }
  if (m_bShowSwitchBar) {
    m_pWorkWeekButton->SetVisible(!m_pWorkWeekButton->GetText().IsEmpty());
    m_pFullWeekButton->SetVisible(!m_pFullWeekButton->GetText().IsEmpty());
    m_pMultiColumnButton->SetVisible(m_bShowMultiColumnButton && !m_pMultiColumnButton->GetText().IsEmpty());
    m_pMultiColumnButton->SetChecked(m_pCalendar->m_bMultiColumnWeek);
  }
  switch (nType) {
    case xtpCalendarWorkWeekView:
      CheckWeekKind(TRUE);
      m_pWeekButton->SetChecked(TRUE);
      break;
    case xtpCalendarWeekView:
    case xtpCalendarFullWeekView:
      CheckWeekKind(FALSE);
      m_pWeekButton->SetChecked(TRUE);
      break;
    case xtpCalendarTimeLineView:
      m_pTimeLineButton->SetChecked(TRUE);
      break;
    default:
      break;
  }
}

void CXTPCalendarCaptionBarTheme::OnPartClick(int nPartID) {
  BOOL bHandled = FALSE;
  if (m_pCalendar)
    m_pCalendar->SendNotification(XTP_NC_CALENDAR_CAPTIONBARPART_BEFORE_CLICK, static_cast<WPARAM>(nPartID),
                                  reinterpret_cast<LPARAM>(&bHandled));
  if (bHandled) return;

  if (nPartID == CBPART_EXPAND) {
    m_pExpandButton->SetChecked(!m_pExpandButton->IsChecked());
    Redraw(FALSE);
  }
  // The view buttons, the mode check boxes and the date scroll buttons act
  // through the calendar's view switching, which the window does not offer
  // yet: until it does, their clicks only notify.

  if (m_pCalendar)
    m_pCalendar->SendNotification(XTP_NC_CALENDAR_CAPTIONBARPART_CLICKED, static_cast<WPARAM>(nPartID), 0);
}

void CXTPCalendarCaptionBarTheme::OnMouseMove(UINT nFlags, CPoint point) {
  CXTPCalendarWMHandler::OnMouseMove(nFlags, point);
  if (m_pOwner && m_pOwner->GetSafeHwnd() && m_nMouseTimer == 0)
    m_nMouseTimer = ::SetTimer(m_pOwner->GetSafeHwnd(), kCaptionBarMouseTimerID, kCaptionBarMouseTimerDelay,
                               nullptr);
}

BOOL CXTPCalendarCaptionBarTheme::OnTimer(UINT_PTR uTimerID) {
  if (m_nMouseTimer == 0 || uTimerID != m_nMouseTimer || !m_pOwner || !m_pOwner->GetSafeHwnd() ||
      ::GetCapture() == m_pOwner->GetSafeHwnd())
    return FALSE;
  BOOL bOutside = FALSE;
  const BOOL bChanged = UpdateMouseState(&bOutside);
  if (bOutside) {
    ::KillTimer(m_pOwner->GetSafeHwnd(), kCaptionBarMouseTimerID);
    m_nMouseTimer = 0;
  }
  if (bChanged) Redraw(FALSE);
  return TRUE;
}

BOOL CXTPCalendarCaptionBarTheme::UpdateMouseState(BOOL* pbOutside) {
  if (pbOutside) *pbOutside = FALSE;
  if (!m_pOwner || !m_pOwner->GetSafeHwnd()) return FALSE;
  POINT pt;
  if (!::GetCursorPos(&pt)) return FALSE;
  ::ScreenToClient(m_pOwner->GetSafeHwnd(), &pt);
  const BOOL bOutside = !m_rcRect.PtInRect(pt);
  if (pbOutside) *pbOutside = bOutside;
  if (!bOutside) return FALSE;
  const BOOL bOwnerFocused = ::GetFocus() == m_pOwner->GetSafeHwnd();
  BOOL bChanged = FALSE;
  for (int i = 0; i < m_arParts.GetCount(); ++i) {
    CXTPCalendarCaptionBarThemePart* pPart = m_arParts.GetAt(i);
    if (!pPart) continue;
    int nState = pPart->m_nState & ~(CBSTATE_HOT | CBSTATE_PRESSED);
    if (!bOwnerFocused) nState &= ~CBSTATE_FOCUSED;
    if (nState != pPart->m_nState) {
      pPart->SetState(nState);
      bChanged = TRUE;
    }
  }
  return bChanged;
}

void CXTPCalendarCaptionBarTheme::OnKillFocus() {
  if (UpdateMouseState(nullptr)) Redraw(FALSE);
}
