// The window's input: mouse, wheel, keys, scroll bars, focus and context
// menu reach the active view inside the batching scopes, then become
// notifications; the mouse mode chooses the cursor; the tip is placed.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPSmartPtrInternalT.h"

namespace {

// Packs x into the low word and y into the high one, 16 bits each. A captured mouse left of the
// window gives a negative x: -5 is stored as 0xFFFB, so a listener must read each half back as a
// signed short.
WPARAM PointParam(CPoint point) {
  return static_cast<WPARAM>(MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

}  // namespace

// The message map goes first; the view gets just those messages the window did not handle.
BOOL CXTPCalendarControl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (CWnd::OnWndMsg(message, wParam, lParam, pResult)) return TRUE;
  return m_pActiveView && m_pActiveView->OnWndMsg(message, wParam, lParam, pResult);
}

// --- Mouse ---

void CXTPCalendarControl::OnLButtonDown(UINT nFlags, CPoint point) {
  // A listener may release the window inside a notification: each handler
  // holds a reference for its length.
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  // Declared after the reference, so it is destroyed before it: the closing update still finds the
  // window alive.
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  BOOL bClickOnTip = FALSE;
  if (IsToolTipVisible()) {
    // The rectangle is in screen coordinates and must be turned into client ones before it is
    // compared with the click.
    CRect rcTip = m_pTip->GetHoverRect();
    ScreenToClient(&rcTip);
    HideToolTip();
    bClickOnTip = m_pTip->IsAdvancedMode() && rcTip.PtInRect(point) && !m_bMouseSuspended;
  }
  // With the capture the button's release reaches OnLButtonUp even when it happens outside the
  // window.
  SetCapture();
  SetFocus();
  if (m_pActiveView) {
    m_pActiveView->OnLButtonDown(nFlags, point);
    // Runs after the view's own handling of the click, so the new event is started from the state
    // that click left.
    if (bClickOnTip) m_pActiveView->CreateEventInPlace(L"");
  }
  Default();
  SendNotification(XTP_NC_CALENDARLBUTTONDOWN, PointParam(point), 0);
}

void CXTPCalendarControl::OnLButtonUp(UINT nFlags, CPoint point) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  // Releases the capture only if this window still holds it, so one taken meanwhile by another
  // window is left alone.
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (m_pActiveView) m_pActiveView->OnLButtonUp(nFlags, point);
  Default();
  SendNotification(XTP_NC_CALENDARLBUTTONUP, PointParam(point), 0);
}

void CXTPCalendarControl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  // A nonzero answer from the view ends the double click here: neither the default handling nor
  // the notification follows. With the mouse suspended the view is not asked and only the default
  // handling runs.
  if (!m_bMouseSuspended && m_pActiveView && m_pActiveView->OnLButtonDblClk(nFlags, point)) return;
  Default();
  if (!m_bMouseSuspended) SendNotification(XTP_NC_CALENDARLBUTTONDBLCLICK, PointParam(point), 0);
}

void CXTPCalendarControl::OnRButtonDown(UINT /*nFlags*/, CPoint point) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  Default();
  SendNotification(XTP_NC_CALENDARRBUTTONDOWN, PointParam(point), 0);
}

void CXTPCalendarControl::OnRButtonUp(UINT /*nFlags*/, CPoint point) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  // Sent before Default(), because the default handling of a right button release produces
  // WM_CONTEXTMENU. Listeners thus hear of the button before the menu.
  SendNotification(XTP_NC_CALENDAR_RBUTTONUP, PointParam(point), 0);
  Default();
}

void CXTPCalendarControl::OnMouseMove(UINT nFlags, CPoint point) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  // Cleared on each move so that the view can set the mode for the new position; a mode left from
  // the last move would keep its cursor in UpdateMouseCursor.
  m_nMouseMode = 0;
  if (m_pActiveView) m_pActiveView->OnMouseMove(nFlags, point);
  Default();
  SendNotification(XTP_NC_CALENDARMOUSEMOVE, PointParam(point), 0);
  // Windows drops a leave request once it has been delivered, so it is made again on each move.
  // Without it OnMouseLeave would not come to hide the tip.
  TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  ::TrackMouseEvent(&tme);
}

void CXTPCalendarControl::OnMouseLeave() {
  HideToolTip();
  RedrawControl(FALSE);
}

// Turns the wheel into posted scroll messages, then decides from the scroll position whether the
// wheel counts as used.
BOOL CXTPCalendarControl::OnMouseWheel(UINT nFlags, short zDelta, CPoint /*point*/) {
  int nSteps = 0;
  UINT nCode = 0;
  // The setting -1 stands for scrolling by pages, one page for each full notch.
  if (m_nWheelScrollLines == -1) {
    nSteps = zDelta / WHEEL_DELTA;
    nCode = nSteps > 0 ? SB_PAGEUP : SB_PAGEDOWN;
  } else {
    // With 3 lines a notch, a delta of 120 gives 3 steps up and -240 gives 6 down. The division
    // drops fractions: a delta of 30 gives 90 / 120 = 0 steps.
    nSteps = zDelta * m_nWheelScrollLines / WHEEL_DELTA;
    nCode = nSteps > 0 ? SB_LINEUP : SB_LINEDOWN;
  }
  // Posted, not sent: the scrolling happens after this method returns, so the positions read below
  // are those from before this turn of the wheel.
  for (int i = 0; i < std::abs(nSteps); ++i) PostMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), 0);

  if (!m_pActiveView) return static_cast<BOOL>(Default());
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  const BOOL bBar = m_bTimelineMode ? m_pActiveView->GetScrollBarInfoH(&si)
                                    : m_pActiveView->GetScrollBarInfoV(&si);
  if (!bBar) return static_cast<BOOL>(Default());
  const int nType = m_pActiveView->GetViewType();
  if (nType == xtpCalendarDayView || nType == xtpCalendarWorkWeekView) {
    SCROLLINFO siV = {sizeof(siV), SIF_ALL, 0, 0, 0, 0, 0};
    m_pActiveView->GetScrollBarInfoV(&siV);
    // The last position that still fills a page: with nMax 47 and nPage 20 it is 28.
    const int nLimit = siV.nMax - static_cast<int>(siV.nPage) + 1;
    // The wheel is used up while there is room in its direction. At the end of the range it goes
    // to the default handling, which hands the message on to the parent, so an outer window can
    // scroll.
    if ((zDelta > 0 && siV.nPos > siV.nMin) || (zDelta < 0 && siV.nPos < nLimit)) return TRUE;
    return static_cast<BOOL>(Default());
  }
  // The same code serves both directions, since SB_LINEUP and SB_LINELEFT share a value, as do the
  // other line and page pairs.
  if (m_bTimelineMode)
    PostMessage((nFlags & MK_MBUTTON) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(nCode, 0), 0);
  return TRUE;
}

void CXTPCalendarControl::OnContextMenu(CWnd* /*pWnd*/, CPoint pos) {
  // No menu is announced while a mouse mode is set, such as during a resize or a drag, or when the
  // view has no selection.
  if (m_nMouseMode != 0 || !m_pActiveView || !m_pActiveView->GetSelection()) return;
  XTP_CALENDAR_HITTESTINFO hit = m_pActiveView->GetLastHitInfo();
  if (hit.IsValid()) {
    m_pActiveView->HitTest(pos, &hit);
    if (hit.pViewDay && (pos.x == -1 || pos.y == -1)) {
      const CRect rcDay = hit.pViewDay->GetDayRect();
      pos = CPoint(rcDay.left, rcDay.bottom);
    }
  }
  ScreenToClient(&pos);
  SendNotification(XTP_NC_CALENDARCONTEXTMENU, PointParam(pos), 0);
}

BOOL CXTPCalendarControl::OnSetCursor(CWnd* /*pWnd*/, UINT nHitTest, UINT /*message*/) {
  // Returning TRUE keeps the default handling from putting the class cursor back. Outside the
  // client area, and when no mode sets a cursor, the default handling decides.
  if (nHitTest == HTCLIENT && UpdateMouseCursor()) return TRUE;
  return static_cast<BOOL>(Default());
}

// Maps the mouse mode to a cursor. Mode 0 and unknown modes return FALSE and leave the cursor to
// the caller; modes 6 and 7 take theirs from the library's own resources, the others from the
// system.
BOOL CXTPCalendarControl::UpdateMouseCursor() {
  if (m_bMouseSuspended) return FALSE;
  HCURSOR hCursor = nullptr;
  switch (m_nMouseMode) {
    case 1:
    case 4:
      hCursor = ::LoadCursorW(nullptr, IDC_SIZENS);
      break;
    case 2:
    case 5:
      hCursor = ::LoadCursorW(nullptr, IDC_SIZEWE);
      break;
    case 3:
      hCursor = ::LoadCursorW(nullptr, IDC_SIZEALL);
      break;
    case 6:
      hCursor = XTPResourceManager()->LoadCursor(XTP_IDC_CALENDAR_DRAGCOPY);
      break;
    case 7:
      hCursor = XTPResourceManager()->LoadCursor(XTP_IDC_CALENDAR_DRAGMOVE);
      break;
    case 8:
      hCursor = ::LoadCursorW(nullptr, IDC_NO);
      break;
    default:
      return FALSE;
  }
  ::SetCursor(hCursor);
  return TRUE;
}

// --- Keys and focus ---

void CXTPCalendarControl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  CViewChangedContext changed(this, 2);
  if (m_pActiveView) m_pActiveView->OnChar(nChar, nRepCnt, nFlags);
}

void CXTPCalendarControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  CViewChangedContext changed(this, 2);
  // Listeners hear of the key before the view acts on it. They may switch the view, so
  // m_pActiveView is read only afterwards.
  if (nChar) SendNotification(XTP_NC_CALENDARKEYDOWN, nChar, 0);
  if (m_pActiveView) m_pActiveView->OnKeyDown(nChar, nRepCnt, nFlags);
}

void CXTPCalendarControl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  // A key the view does not take must reach Default(), or system keys such as Alt+F4 would stop
  // working.
  if (nChar && m_pActiveView && m_pActiveView->OnSysKeyDown(nChar, nRepCnt, nFlags)) return;
  Default();
}

// Inside a dialog this keeps the arrows, Tab, Enter and Escape from being taken for moving between
// controls.
UINT CXTPCalendarControl::OnGetDlgCode() {
  return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
}

void CXTPCalendarControl::OnSetFocus(CWnd* /*pOldWnd*/) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  Default();
}

void CXTPCalendarControl::OnKillFocus(CWnd* /*pNewWnd*/) {
  const CXTPSmartPtrInternalT<CCmdTarget> hold(this, TRUE);
  Default();
}

void CXTPCalendarControl::OnCaptureChanged(CWnd* /*pWnd*/) { Default(); }

// Sees the in-place editor's messages; TRUE means the message is used up. Enter and Escape go to
// the window's key handling at any time, Tab only in dragging mode 5.
BOOL CXTPCalendarControl::OnEditorMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                          LRESULT* /*pResult*/) {
  if (!m_pActiveView) return FALSE;
  const BOOL bEditing = m_pActiveView->GetDraggingMode() == 5;
  if (message == WM_KEYDOWN &&
      (wParam == VK_RETURN || wParam == VK_ESCAPE || (wParam == VK_TAB && bEditing))) {
    // Unpacks lParam as for WM_KEYDOWN: the repeat count in the low word, the key flags in the
    // high one.
    OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return TRUE;
  }
  // The view follows the mouse over the editor too, yet the result stays FALSE, so the message is
  // not reported as used.
  if (message == WM_MOUSEMOVE && bEditing) {
    m_nMouseMode = 0;
    m_pActiveView->OnMouseMove(static_cast<UINT>(wParam),
                               CPoint(static_cast<short>(LOWORD(lParam)),
                                      static_cast<short>(HIWORD(lParam))));
  }
  return FALSE;
}

// --- Scroll bars ---

void CXTPCalendarControl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // The window's own bars come with a null pointer; a pointer means a separate scroll bar control,
  // which is not the view's concern.
  if (pScrollBar) {
    Default();
    return;
  }
  if (!m_pActiveView) return;
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  CViewChangedContext changed(this, 2);
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  if (!m_pActiveView->GetScrollBarInfoV(&si)) return;
  const int p = si.nPos, n = static_cast<int>(si.nPage);
  const int nLimit = si.nMax - n + 1;
  // q is the new position kept within the range, r the same step without limits; the view gets
  // both. With nMax 99 and nPage 20 the limit is 80, so a page down from 75 gives q = 80 and r =
  // 95.
  int q = p, r = p;
  switch (nSBCode) {
    case SB_LINEUP: q = std::max(0, p - 1); r = p - 1; break;
    case SB_LINEDOWN: q = std::min(nLimit, p + 1); r = p + 1; break;
    case SB_PAGEUP: q = std::max(0, p - n); r = p - n; break;
    case SB_PAGEDOWN: q = std::min(nLimit, p + n); r = p + n; break;
    case SB_THUMBPOSITION:
    // The position comes from the message and has 16 bits, so a drag reaches 65535 at most.
    case SB_THUMBTRACK: q = r = static_cast<int>(nPos); break;
    case SB_TOP: q = r = 0; break;
    case SB_BOTTOM: q = r = nLimit; break;
    // Leaves before ScrollV, since the end of scrolling brings no new position.
    case SB_ENDSCROLL: m_pActiveView->OnScrollEnd(0); return;
    default: break;
  }
  m_pActiveView->ScrollV(q, r);
  // Not redrawn here, because AdjustScrollBar sets the bar again with redrawing on, and also lays
  // out the view and marks the cached picture stale.
  SetScrollPos(SB_VERT, q, FALSE);
  AdjustScrollBar(-1);
}

void CXTPCalendarControl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar) {
    Default();
    return;
  }
  if (!m_pActiveView) return;
  CUpdateContext upd(this, xtpCalendarUpdateRedrawIfNeed);
  CViewChangedContext changed(this, 2);
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  // The view may put its own line step here; 1 holds if it leaves the value alone. Only the
  // timeline uses it.
  int s = 1;
  if (!m_pActiveView->GetScrollBarInfoH(&si, &s)) return;
  const int p = si.nPos, n = static_cast<int>(si.nPage);
  const int nLimit = si.nMax - n + 1;
  int t = 5;
  const int nType = m_pActiveView->GetViewType();
  // In the day and work week views a line step is the least width of a column, in place of 5.
  if ((nType == xtpCalendarDayView || nType == xtpCalendarWorkWeekView) && m_pDayView)
    t = m_pDayView->GetEffectiveMinColumnWidth();
  // In the timeline r is the step without limits, counted in single units for a line; elsewhere
  // the line and page codes leave r at the old position. From 10, a line left with s = 4 gives q =
  // 6 and r = 9 in the timeline; with t = 5 elsewhere it gives q = 5 and r = 10.
  int q = p, r = p;
  switch (nSBCode) {
    case SB_LINELEFT:
      q = std::max(0, p - (m_bTimelineMode ? s : t));
      r = m_bTimelineMode ? p - 1 : p;
      break;
    case SB_LINERIGHT:
      q = std::min(nLimit, p + (m_bTimelineMode ? s : t));
      r = m_bTimelineMode ? p + 1 : p;
      break;
    case SB_PAGELEFT:
      q = std::max(0, p - n);
      r = m_bTimelineMode ? p - n : p;
      break;
    case SB_PAGERIGHT:
      q = std::min(nLimit, p + n);
      r = m_bTimelineMode ? p + n : p;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: q = r = static_cast<int>(nPos); break;
    case SB_LEFT: q = r = 0; break;
    case SB_RIGHT: q = r = nLimit; break;
    case SB_ENDSCROLL: m_pActiveView->OnScrollEnd(0); return;
    default: break;
  }
  m_pActiveView->ScrollH(q, r);
  SetScrollPos(SB_HORZ, q, FALSE);
  AdjustScrollBar(-1);
}

// --- The tip ---

void CXTPCalendarControl::ShowToolTip(const CString& strText, const CRect& /*rcToolTip*/,
                                      CFont* pFont, BOOL bAdvanced) {
  if (!m_bEnableToolTips || !m_hWnd || !m_pTip) return;
  // The tip's window is made on first use, so the other tip methods must check its handle as well
  // as the pointer.
  if (!m_pTip->GetSafeHwnd()) m_pTip->Create(this);
  m_pTip->SetTheme(m_pTheme);
  m_pTip->SetFont(pFont);
  m_pTip->SetTooltipText(strText);
  // Measured after the theme, font and text are set, since the size depends on them. The argument
  // is FALSE only for an advanced tip outside the timeline.
  const CSize szTip = m_pTip->CalcTipSize(!(bAdvanced && !m_bTimelineMode));

  CRect rcWork;
  // Takes the work area of the monitor showing the window; the primary monitor's is used if the
  // query fails.
  HMONITOR hMonitor = ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST);
  MONITORINFO mi = {sizeof(mi)};
  if (hMonitor && ::GetMonitorInfoW(hMonitor, &mi))
    rcWork = mi.rcWork;
  else
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);

  CPoint ptCursor;
  ::GetCursorPos(&ptCursor);
  CRect rcTip;
  if (m_bTipBelowCursor) {
    rcTip = CRect(CPoint(ptCursor.x, ptCursor.y + ::GetSystemMetrics(SM_CYCURSOR)), szTip);
    // With the cursor at y = 1060, a cursor height of 32, a tip 40 high and a screen of 1080, the
    // bottom would be 1132, so the tip moves up by 52.
    const int nExcess = rcTip.bottom - ::GetSystemMetrics(SM_CYSCREEN);
    if (nExcess > 0) rcTip.OffsetRect(0, -nExcess);
  } else {
    // The tip's bottom edge sits at the cursor's height.
    rcTip = CRect(CPoint(ptCursor.x, ptCursor.y - szTip.cy), szTip);
  }
  if (rcTip.right > rcWork.right) rcTip.OffsetRect(rcWork.right - rcTip.right, 0);

  // Kept in screen coordinates; OnLButtonDown reads it back to tell a click on the tip.
  m_pTip->SetHoverRect(rcTip);
  m_pTip->MoveWindow(&rcTip, FALSE);
  // Activated after the move, so the tip does not flash at its former place. An empty text hides
  // it instead.
  m_pTip->Activate(!strText.IsEmpty(), bAdvanced);
  // The leave request is made again here, so that OnMouseLeave can hide the tip even if the mouse
  // does not move over the window first.
  TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  ::TrackMouseEvent(&tme);
}

void CXTPCalendarControl::HideToolTip() {
  if (m_hWnd && m_pTip && m_pTip->GetSafeHwnd()) m_pTip->Activate(FALSE);
}

BOOL CXTPCalendarControl::IsToolTipVisible() const {
  return m_pTip && m_pTip->GetSafeHwnd() && m_pTip->IsWindowVisible();
}
