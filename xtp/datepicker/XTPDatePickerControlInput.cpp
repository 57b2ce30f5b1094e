// The date picker's mouse, timer and keyboard handling, its modal mode, the
// Today and None buttons' actions, the month-calendar hit test and the month
// list.
#include <math.h>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"
#include "xtp/datepicker/XTPDatePickerIds.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"
#include "xtp/datepicker/XTPDatePickerList.h"

namespace {

// OnTimer acts only on this id. The same id serves arrow scrolling and the month list, and
// m_mouseMode decides which of them a tick drives.
constexpr UINT_PTR kInputTimerID = 255;
// In milliseconds, so the open month list gets about seven AutoScroll calls a second.
constexpr UINT kMonthListTimerPeriod = 133;
// A window style bit that asks the modal loop to show the window when idle.
constexpr DWORD kShowOnIdleStyle = 0x100;

bool InputDateValid(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::valid; }

// True when a lies in an earlier month than b.
bool InputEarlierMonth(const COleDateTime& a, const COleDateTime& b) {
  // The day is ignored: 31 March is not earlier than 1 March of the same year, while December 2023
  // is earlier than January 2024 because the year decides first.
  return a.GetYear() < b.GetYear() || (a.GetYear() == b.GetYear() && a.GetMonth() < b.GetMonth());
}

// Leaves pInfo->st as the caller passed it when the date is not valid or cannot be converted.
void InputWriteDate(MCHITTESTINFO* pInfo, const COleDateTime& dt) {
  SYSTEMTIME st = {};
  if (InputDateValid(dt) && dt.GetAsSystemTime(st)) pInfo->st = st;
}

}  // namespace

// May be called when no timer runs. Clearing the id makes a second call do nothing.
void CXTPDatePickerControl::KillScrollTimer() {
  if (m_nTimerID && m_hWnd) KillTimer(m_nTimerID);
  m_nTimerID = 0;
}

// Destroys the list's window before deleting its object. The choice is lost with it, so a caller
// that wants it must read GetSelectedOffset first.
void CXTPDatePickerControl::CloseMonthList() {
  if (!m_pListControl) return;
  if (m_pListControl->GetSafeHwnd()) m_pListControl->DestroyWindow();
  delete m_pListControl;
  m_pListControl = nullptr;
}

// --- Mouse ---

void CXTPDatePickerControl::OnLButtonDown(UINT nFlags, CPoint point) {
  // In modal mode GoModal has already taken the capture, so presses outside the window arrive here
  // too. Such a press cancels the loop and GoModal returns FALSE.
  if (m_bIsModal) {
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!rcClient.PtInRect(point)) {
      if (ContinueModal()) EndModalLoop(IDCANCEL);
      return;
    }
  } else {
    SetCapture();
  }
  SetFocus();
  // A press and a double click share this handler, so the second click of a fast pair works like
  // another press.
  OnLButtonDblClk(nFlags, point);
}

void CXTPDatePickerControl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (CXTPDatePickerItemMonth* pMonth = HitTestMonth(point)) pMonth->OnLButtonDown(nFlags, point);
  m_pButtonCaptured = m_arrButtons.HitTest(point);
  UpdateButtonsState(point);
  Default();
}

void CXTPDatePickerControl::OnMouseMove(UINT nFlags, CPoint point) {
  // While the list is open the months get no mouse moves, so a drag cannot change the days under
  // it.
  if (m_pListControl) {
    // The list's highlighted month follows the pointer.
    if (m_pListControl->GetSafeHwnd()) m_pListControl->Invalidate(FALSE);
  } else if (CXTPDatePickerItemMonth* pMonth = HitTestMonth(point)) {
    pMonth->OnMouseMove(nFlags, point);
  }
  UpdateButtonsState(point);
  Default();
  // Windows drops a leave request once it has sent WM_MOUSELEAVE, so each move asks again.
  TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  ::TrackMouseEvent(&tme);
  // Each coordinate is cut to 16 bits. With the mouse captured they can be negative, so a receiver
  // must read them back as signed: -5 travels as 65531.
  SendNotification(XTP_NC_DATEPICKERMOUSEMOVE,
                   MAKEWPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CXTPDatePickerControl::OnMouseLeave() {
  TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_CANCEL | TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  ::TrackMouseEvent(&tme);
  UpdateButtonsState(CPoint(-1, -1));
}

void CXTPDatePickerControl::OnLButtonUp(UINT nFlags, CPoint point) {
  KillScrollTimer();
  if (m_pListControl) {
    m_mouseMode = mouseNothing;
    // Read before CloseMonthList deletes the list. An offset of -3 scrolls three months left, 2
    // scrolls two months right and 0 stays.
    const int nOffset = m_pListControl->GetSelectedOffset();
    CloseMonthList();
    if (nOffset < 0)
      ScrollLeft(-nOffset);
    else if (nOffset > 0)
      ScrollRight(nOffset);
  } else if (m_mouseMode == mouseSelecting || m_mouseMode == mouseDeselecting) {
    // Dates are floating-point days, so the difference is rounded to the nearest whole day: 2.9999
    // becomes 3, where a plain cast would give 2.
    const int nDays = static_cast<int>(floor(double(m_dtLastClicked - m_dtFirstClicked) + 0.5));
    // The loop walks from the drag end back to the anchor: 3 days give 3, 2, 1, 0 and -2 days give
    // -2, -1, 0. It breaks only after handling 0, so the anchor is included and a plain click
    // handles one day.
    const int nStep = nDays < 0 ? 1 : -1;
    const COleDateTime dtAnchor = m_dtFirstClicked;
    for (int i = nDays;; i += nStep) {
      const COleDateTime dtDay = dtAnchor + COleDateTimeSpan(static_cast<double>(i));
      if (m_mouseMode == mouseDeselecting) {
        m_pSelectedDays->RemoveDay(dtDay);
      } else if (IsSelected(dtDay)) {
        // The drag preview has decided which days join.
        const LONG n = CXTPDatePickerDaysCollection::DayNumber(dtDay);
        m_pSelectedDays->AddBlock(n, n);
      }
      if (i == 0) break;
    }
    // Reset before the notifications, so their handlers no longer see a drag in progress.
    m_mouseMode = mouseNothing;
    SendNotification(XTP_NC_DATEPICKERSELECTIONCHANGED);
    NotifyOwner(static_cast<UINT>(XTP_DPN_SELECTIONCHANGED));
    OnSelectionFinished();
    // A modal loop may have ended and taken the window with it.
    if (!m_hWnd) return;
  }
  // ReleaseCapture runs OnCaptureChanged before it returns. A modal window keeps the capture,
  // since losing it would end the loop with IDOK.
  if (!m_bIsModal && ::GetCapture() == m_hWnd) ReleaseCapture();
  m_pButtonCaptured = nullptr;
  UpdateButtonsState(point);
  m_mouseMode = mouseNothing;
  (void)nFlags;
  Default();
}

// Runs when another window takes the capture and also on this window's own ReleaseCapture. An open
// list closes here without scrolling to its choice.
void CXTPDatePickerControl::OnCaptureChanged(CWnd* pWnd) {
  KillScrollTimer();
  if (m_pListControl) {
    m_mouseMode = mouseNothing;
    CloseMonthList();
  }
  m_pButtonCaptured = nullptr;
  if (m_bIsModal && ContinueModal()) EndModalLoop(IDOK);
  CWnd::OnCaptureChanged(pWnd);
}

BOOL CXTPDatePickerControl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (nHitTest == HTCLIENT) {
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    CXTPDatePickerItemMonth* pMonth = HitTestMonth(pt);
    // TRUE ends the handling, so the default cursor does not replace the one the month has set.
    if (pMonth && pMonth->OnSetCursor(pt)) return TRUE;
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// --- Timer ---

void CXTPDatePickerControl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kInputTimerID) {
    // A month delta of 0 means one month per tick.
    const int nStep = m_nMonthDelta ? m_nMonthDelta : 1;
    if (m_mouseMode == mouseScrollingLeft)
      ScrollLeft(nStep);
    else if (m_mouseMode == mouseScrollingRight)
      ScrollRight(nStep);
    else if (m_mouseMode == mouseTrackingHeaderList && m_pListControl)
      m_pListControl->AutoScroll();
  }
  CWnd::OnTimer(nIDEvent);
}

// --- Keyboard ---

void CXTPDatePickerControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == 0) return;
  if (nChar == VK_RETURN || nChar == VK_ESCAPE) {
    // Enter makes GoModal return TRUE and Escape FALSE. Outside modal mode both keys get only the
    // default handling.
    if (m_bIsModal) {
      if (ContinueModal()) EndModalLoop(nChar == VK_RETURN ? IDOK : IDCANCEL);
      return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  // Other keys leave here, before the selection notifications further down.
  switch (nChar) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT:
    case VK_HOME: case VK_END: case VK_SPACE:
      break;
    default:
      CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
      return;
  }
  const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
  // With m_bAlwaysExtend set, the keys act as if Ctrl were held, so Page Down then moves by a
  // year.
  const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0 || m_bAlwaysExtend;
  // Gets nChar by address and may replace it, so it must come before the switch that picks the
  // move.
  CXTPDrawHelpers::KeyToLayout(this, &nChar);

  switch (nChar) {
    case VK_RIGHT:
    case VK_LEFT:
      MoveFocus(xtpFocusDay, nChar == VK_RIGHT ? 1 : -1);
      ApplyFocusSelection(bShift, bCtrl);
      break;
    case VK_DOWN:
    case VK_UP:
      MoveFocus(xtpFocusWeek, nChar == VK_DOWN ? 1 : -1);
      ApplyFocusSelection(bShift, bCtrl);
      break;
    case VK_NEXT:
    case VK_PRIOR:
      // Ctrl has already chosen the unit here, so it is not passed on as a selection key: the
      // focused day alone becomes the selection.
      MoveFocus(bCtrl ? xtpFocusYear : xtpFocusMonth, nChar == VK_NEXT ? 1 : -1);
      ApplyFocusSelection(FALSE, FALSE);
      break;
    case VK_END:
    case VK_HOME:
      MoveFocus(bCtrl ? xtpFocusMonthEdge : xtpFocusWeekEdge, nChar == VK_END ? 1 : -1);
      ApplyFocusSelection(FALSE, FALSE);
      break;
    case VK_SPACE:
      if (bCtrl) ToggleFocusedDay();
      break;
  }

  // The handlers of the notification see the new selection but cannot move
  // the keyboard focus.
  const COleDateTime dtFocused = m_dtFocused;
  const COleDateTime dtSelectionStart = m_dtSelectionStart;
  // The lock spans both notifications and the restoring of the two dates. It must be released
  // before the scroll and redraw below, which show the final state.
  ++m_nLockUpdateCount;
  SendNotification(XTP_NC_DATEPICKERSELECTIONCHANGED);
  NotifyOwner(static_cast<UINT>(XTP_DPN_SELECTIONCHANGED));
  m_dtFocused = dtFocused;
  m_dtSelectionStart = dtSelectionStart;
  --m_nLockUpdateCount;
  EnsureVisibleFocus();
  RedrawControl();
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// --- Modal mode ---

BOOL CXTPDatePickerControl::GoModal(const RECT& rect, CWnd* pParentWnd) {
  if (!pParentWnd) {
    CWinThread* pThread = AfxGetThread();
    pParentWnd = pThread ? pThread->GetMainWnd() : nullptr;
  }
  const HWND hParent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
  // An existing window is reused, but it is destroyed after the loop like a newly created one.
  if (!m_hWnd) {
    if (!CreateEx(WS_EX_TOOLWINDOW, kClassName, nullptr, hParent ? WS_CHILD : WS_POPUP, rect,
                  pParentWnd, 0))
      return FALSE;
  }
  EnableWindow(TRUE);
  const HWND hFocusBefore = ::SetFocus(m_hWnd);

  if (hParent) {
    // A pop-up owned by the parent, so that it can leave the parent's area.
    ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT, 0);
    // For a top-level window GWLP_HWNDPARENT names the owner, so the style has to change before
    // hParent is written back.
    ModifyStyle(WS_CHILD, WS_POPUP);
    ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hParent));
  }
  // A pop-up is placed in screen coordinates, so rect must be given in them.
  SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, rect.right - rect.left,
               rect.bottom - rect.top, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  // Brings clicks outside the window to OnLButtonDown, which closes the picker on them.
  SetCapture();

  SendNotification(XTP_NC_DATEPICKERBEFOREGOMODAL);
  NotifyOwner(static_cast<UINT>(XTP_DPN_BEFOREGOMODAL));

  m_nFlags |= WF_CONTINUEMODAL;
  m_bIsModal = TRUE;
  int nResult = m_nModalResult;
  // A handler of the notifications above may have destroyed the window. Then no loop runs and the
  // earlier m_nModalResult decides the return value.
  if (m_hWnd && ContinueModal()) {
    DWORD dwFlags = MLF_NOKICKIDLE;
    if (GetStyle() & kShowOnIdleStyle) dwFlags |= MLF_SHOWONIDLE;
    nResult = RunModalLoop(dwFlags);
  }

  if (::GetCapture() == m_hWnd && m_hWnd) ReleaseCapture();
  if (m_hWnd) DestroyWindow();
  m_bIsModal = FALSE;
  // The focus goes back only to a window that still exists and is visible after the loop.
  if (hFocusBefore && ::IsWindow(hFocusBefore) && ::IsWindowVisible(hFocusBefore))
    ::SetFocus(hFocusBefore);
  return nResult == IDOK;
}

// Holding Ctrl keeps a modal picker open, so that further days can be picked before it closes.
void CXTPDatePickerControl::OnSelectionFinished() {
  const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0 || m_bAlwaysExtend;
  if (m_bIsModal && !bCtrl && ContinueModal()) EndModalLoop(IDOK);
}

// --- Today and None ---

void CXTPDatePickerControl::OnButtonClick(UINT nID) {
  SendNotification(XTP_NC_DATEPICKERBUTTONCLICKED, nID);
  NM_XTP_DATEPICKER_BUTTON nm = {};
  nm.nID = nID;
  // hdr is the first member, so the owner can cast the NMHDR pointer back to the whole structure
  // and read nID.
  NotifyOwner(static_cast<UINT>(XTP_DPN_BUTTONCLICKED), &nm.hdr);
  if (nID == XTP_IDS_DATEPICKER_TODAY) {
    ClearFocus();
    m_pSelectedDays->Clear();
    COleDateTime dtToday;
    GetToday(dtToday);
    EnsureVisible(dtToday);
    SelectDay(dtToday);
  } else if (nID == XTP_IDS_DATEPICKER_NONE) {
    ClearFocus();
    m_pSelectedDays->Clear();
  } else {
    return;
  }
  SendNotification(XTP_NC_DATEPICKERSELECTIONCHANGED);
  NotifyOwner(static_cast<UINT>(XTP_DPN_SELECTIONCHANGED));
  // Comes last because it may end the modal loop. Listeners have then already heard of the new
  // selection.
  OnSelectionFinished();
}

// --- Hit test ---

UINT CXTPDatePickerControl::HitTest(PMCHITTESTINFO pMCHitTest) {
  if (!pMCHitTest) return 0;
  UINT uHit = MCHT_NOWHERE;
  const CPoint pt(pMCHitTest->pt);
  CXTPDatePickerItemMonth* pMonth = HitTestMonth(pt);
  if (!pMonth) {
    uHit = MCHT_CALENDARBK;
  } else if (CXTPDatePickerItemDay* pDay = pMonth->HitTest(TRUE, pt)) {
    const COleDateTime dtDay = pDay->GetDate();
    const COleDateTime& dtMonth = pMonth->GetMonth();
    uHit = MCHT_CALENDARDATE;
    InputWriteDate(pMCHitTest, dtDay);
    // In a March grid that shows its neighbours' days, 28 February reports MCHT_CALENDARDATEPREV
    // and 1 April MCHT_CALENDARDATENEXT.
    if (pMonth->GetShowDaysBefore() && InputEarlierMonth(dtDay, dtMonth))
      uHit = MCHT_CALENDARDATEPREV;
    else if (pMonth->GetShowDaysAfter() && InputEarlierMonth(dtMonth, dtDay))
      uHit = MCHT_CALENDARDATENEXT;
  } else {
    // The month's own date is the default answer. The day-name and week-number branches replace it
    // when they find a day.
    InputWriteDate(pMCHitTest, pMonth->GetMonth());
    if (pMonth->m_rcDaysOfWeek.PtInRect(pt)) {
      uHit = MCHT_CALENDARDAY;
      // Probes one pixel below the day names at the same x, which gives the date at the top of
      // that column.
      if (CXTPDatePickerItemDay* p =
              pMonth->HitTest(TRUE, CPoint(pt.x, pMonth->m_rcDaysOfWeek.bottom + 1)))
        InputWriteDate(pMCHitTest, p->GetDate());
    } else if (pMonth->m_rcWeekNumbers.PtInRect(pt)) {
      uHit = MCHT_CALENDARWEEKNUM;
      // The same probe sideways: one pixel right of the week numbers lies the first day of that
      // row.
      if (CXTPDatePickerItemDay* p =
              pMonth->HitTest(TRUE, CPoint(pMonth->m_rcWeekNumbers.right + 1, pt.y)))
        InputWriteDate(pMCHitTest, p->GetDate());
    } else if (pMonth->m_rcHeader.PtInRect(pt)) {
      uHit = MCHT_TITLEMONTH;
    } else if (pMonth->GetShowRightScroll() && pMonth->m_rcRightScroll.PtInRect(pt)) {
      uHit = MCHT_TITLEBTNNEXT;
    } else if (pMonth->GetShowLeftScroll() && pMonth->m_rcLeftScroll.PtInRect(pt)) {
      uHit = MCHT_TITLEBTNPREV;
    }
  }
  pMCHitTest->uHit = uHit;
  return uHit;
}

// --- Month list ---

void CXTPDatePickerControl::ShowMonthList(CRect rcHeader, COleDateTime dtMonth) {
  CloseMonthList();
  if (!m_bIsModal) SetCapture();
  m_pListControl = new CXTPDatePickerList(this, dtMonth);
  m_pListControl->Create(rcHeader);
  // The ticks reach AutoScroll through OnTimer until OnLButtonUp or OnCaptureChanged stops the
  // timer and closes the list.
  m_nTimerID = SetTimer(kInputTimerID, kMonthListTimerPeriod, nullptr);
  m_mouseMode = mouseTrackingHeaderList;
}
