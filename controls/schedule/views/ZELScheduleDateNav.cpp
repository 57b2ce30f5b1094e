// Date navigation through the control's date picker pane while an
// appointment is dragged: pausing over a day for the double-click time
// shows that day, pausing over a month's arrow scrolls the pane a month
// per pause, the Today button shows today; dropping on a day or on Today
// needs no pause.
#include "controls/schedule/views/ZELSchedule.h"
#include "controls/schedule/views/ZELScheduleDatePickerControlEx.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"

namespace {

COleDateTime Midnight(const CZELDataDate& date) {
  return CZELDataDateTime(date, CZELDataTime(0, 0)).GetOleDateTime();
}

}  // namespace

BOOL CZELSchedule::IsOverDatePicker(CPoint pt) {
  if (!m_pDatePicker || !m_pDatePicker->GetSafeHwnd() || !GetSafeHwnd()) return FALSE;
  // The point is in this window's client coordinates, so the pane's screen rectangle is brought
  // into them before the test.
  CRect rc;
  ::GetWindowRect(m_pDatePicker->GetSafeHwnd(), &rc);
  ::MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  return rc.PtInRect(pt);
}

void CZELSchedule::ShowDateInDatePicker(const CZELDataDate& date) {
  if (!m_pDatePicker || !m_pDatePicker->GetSafeHwnd()) return;
  const COleDateTime day = Midnight(date);
  m_pDatePicker->SetSelRange(day, day);
  m_pDatePicker->RedrawControl();
  m_pDatePicker->UpdateWindow();
}

// The new date is set and painted in both windows before the notifications go out, so handlers run
// with the view already switched.
void CZELSchedule::SwitchToDate(const CZELDataDate& date) {
  SetDate(date, TRUE);
  ShowDateInDatePicker(date);
  if (GetSafeHwnd()) UpdateWindow();
  NotifyDateChanged(date);
  OnDateChanged();
}

// Returns TRUE only when it has switched the date; scrolling a month returns FALSE. The pause is
// measured only when this is called, so the drag must keep calling it while the mouse rests.
BOOL CZELSchedule::DragOverDatePicker(UINT, const CZELData* pCurrentDate, CPoint pt) {
  if (!m_pDatePicker || !m_pDatePicker->GetSafeHwnd() || !pCurrentDate) return FALSE;
  const DWORD dwNow = static_cast<DWORD>(s_pfnGetMessageTime());
  auto restDwell = [&] {
    m_ptDwell = pt;
    m_dwDwellTime = dwNow;
  };
  // Leaving the pane drops the resting point, so time spent outside does not count towards a
  // pause.
  if (!IsOverDatePicker(pt)) {
    m_ptDwell = CPoint(0, 0);
    m_dwDwellTime = dwNow;
    return FALSE;
  }
  // Small movements count as resting. The distance is taken from the stored point, not from the
  // last call, so a slow drift also restarts the pause: with a limit of 4, a shift of 3 still
  // rests and 4 does not.
  if (abs(pt.x - m_ptDwell.x) >= ::GetSystemMetrics(SM_CXDOUBLECLK) ||
      abs(pt.y - m_ptDwell.y) >= ::GetSystemMetrics(SM_CYDOUBLECLK)) {
    restDwell();
    return FALSE;
  }
  // The unsigned difference survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 it is 32 ms.
  if (dwNow - m_dwDwellTime < ::GetDoubleClickTime()) return FALSE;

  CPoint ptPane(pt);
  ::MapWindowPoints(GetSafeHwnd(), m_pDatePicker->GetSafeHwnd(), &ptPane, 1);
  if (CXTPDatePickerItemMonth* pMonth = m_pDatePicker->HitTestMonth(ptPane)) {
    if (CXTPDatePickerItemDay* pDay = pMonth->HitTest(TRUE, ptPane)) {
      const CZELDataDate day(pDay->GetDate());
      // The day is already shown, so resting on it does not switch again and again.
      if (day.Compare(pCurrentDate) == 0) return FALSE;
      SwitchToDate(day);
      return TRUE;
    }
    const BOOL bBack = pMonth->m_rcLeftScroll.PtInRect(ptPane);
    const BOOL bForward = !bBack && pMonth->m_rcRightScroll.PtInRect(ptPane);
    if (bBack || bForward) {
      if (bBack)
        m_pDatePicker->ScrollLeft(1);
      else
        m_pDatePicker->ScrollRight(1);
      m_pDatePicker->RedrawControl();
      m_pDatePicker->UpdateWindow();
      UpdateWindow();
    }
    // Starting a new pause here makes each further month cost a full double-click time; without it
    // every call would scroll.
    restDwell();
    return FALSE;
  }
  CXTPDatePickerButtons& buttons = m_pDatePicker->GetButtons();
  // The size is checked first because the pane may have no buttons; the first one is taken as
  // Today.
  if (buttons.GetSize() > 0 && buttons[0]->m_rcButton.PtInRect(ptPane)) {
    SwitchToDate(CZELDataDate::Today());
    return TRUE;
  }
  return FALSE;
}

BOOL CZELSchedule::DropOnDatePicker(UINT, const CZELData* pCurrentDate, CPoint pt) {
  if (!m_pDatePicker || !m_pDatePicker->GetSafeHwnd() || !pCurrentDate || !IsOverDatePicker(pt))
    return FALSE;
  CPoint ptPane(pt);
  ::MapWindowPoints(GetSafeHwnd(), m_pDatePicker->GetSafeHwnd(), &ptPane, 1);
  if (CXTPDatePickerItemMonth* pMonth = m_pDatePicker->HitTestMonth(ptPane)) {
    CXTPDatePickerItemDay* pDay = pMonth->HitTest(TRUE, ptPane);
    // A drop inside a month but not on a day, such as on its arrows, is not handled here.
    if (!pDay) return FALSE;
    const CZELDataDate day(pDay->GetDate());
    // A drop on the current date still returns TRUE, but skips the switch and its notifications.
    if (day.Compare(pCurrentDate) != 0) SwitchToDate(day);
    return TRUE;
  }
  CXTPDatePickerButtons& buttons = m_pDatePicker->GetButtons();
  if (buttons.GetSize() > 0 && buttons[0]->m_rcButton.PtInRect(ptPane)) {
    SwitchToDate(CZELDataDate::Today());
    return TRUE;
  }
  return FALSE;
}
