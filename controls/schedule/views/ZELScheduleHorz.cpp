// The horizontal views' construction, resources and the small operations
// of the view contract: selection, forgetting items, wheel scrolling, the
// date picker's range and the cancelling of a drag.
#include "controls/schedule/views/ZELScheduleHorz.h"

#include "controls/schedule/ZELScheduleIds.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleCursors.h"

namespace {

COleDateTime DayAtMidnight(const CZELDataDate& date) {
  return CZELDataDateTime(date, CZELDataTime(0, 0)).GetOleDateTime();
}

}  // namespace

CZELScheduleHorz::CZELScheduleHorz(const CZELSchedule& src) : CZELSchedule(src) {
  // The library's own pictures and cursors; a missing one stays empty and
  // painting falls back (no blend bitmap: hatched conflicts).
  const HINSTANCE hModule = AfxGetResourceHandle();
  // LoadBitmap attaches a new handle to the object, so a handle it already holds has to be
  // released first.
  m_bmpBlend.DeleteObject();
  m_bmpBlend.LoadBitmap(IDB_ZELSCHEDULEBLEND);
  const zel::schedule_cursors::Set cursors = zel::schedule_cursors::Load(hModule);
  m_hCurArrow = cursors.hArrow;
  m_hCurSizeWE = cursors.hSizeWE;
  m_hCurSizeNS = cursors.hSizeNS;
  m_hCurNo = cursors.hNo;
  m_hCurHand = cursors.hHandOpen;
  m_hCurGrab = cursors.hHandClosed;
  m_hCurDrag = cursors.hDragBox;
  m_imgLocked.LoadFromResource(hModule, IDR_ZELSCHEDULELOCK);
  m_imgCopy.LoadFromResource(hModule, IDR_ZELSCHEDULECOPY);
}

// The drag window and the appointment being drawn out are the two appointment-related objects this
// view owns; the hit, selected, dragged and dropped pointers only refer to items and are left
// alone.
CZELScheduleHorz::~CZELScheduleHorz() {
  delete m_pApptWnd;
  m_pApptWnd = nullptr;
  delete m_pNewAppt;
  m_pNewAppt = nullptr;
}

// A null appointment clears the selection, while one the view does not show leaves the old
// selection standing, with no repaint and no notification. The host is told last, once the pointer
// is set and both rows have been invalidated.
void CZELScheduleHorz::SelectAppt(CZELScheduleAppt* pAppt, BOOL bNotify) {
  CZELScheduleAppt* pOld = m_pSelAppt;
  if (pAppt && !ShowsAppt(pAppt)) return;
  // During a move the dragged pointer must survive a selection change, because the mouse code
  // still works on it.
  if (m_nDragState != DragApptMove) m_pDragAppt = nullptr;
  m_pSelAppt = pAppt;
  InvalidateEntity(pOld ? pOld->GetEntity() : nullptr);
  InvalidateEntity(pAppt ? pAppt->GetEntity() : nullptr);
  InvalidateTimeBars();
  if (pAppt) EnsureEntityVisible(pAppt->GetEntity());
  if (GetSafeHwnd()) UpdateWindow();
  if (bNotify) NotifySelectionChanged(pOld, pAppt);
}

// Clears the pointers without deleting the appointment, which goes back to the caller. If it was
// the one in m_pNewAppt, this view's ownership ends here too, so the destructor will not delete
// it.
CZELScheduleAppt* CZELScheduleHorz::ForgetAppt(CZELScheduleAppt* pAppt) {
  if (!pAppt) return nullptr;
  if (m_pHitAppt == pAppt) m_pHitAppt = nullptr;
  if (m_pSelAppt == pAppt) m_pSelAppt = nullptr;
  if (m_pNewAppt == pAppt) m_pNewAppt = nullptr;
  if (m_pDragAppt == pAppt) m_pDragAppt = nullptr;
  if (m_pHeldAppt == pAppt) m_pHeldAppt = nullptr;
  if (m_pDroppedAppt == pAppt) m_pDroppedAppt = nullptr;
  // Whatever it shows, the drag window may paint the removed appointment.
  delete m_pApptWnd;
  m_pApptWnd = nullptr;
  return pAppt;
}

CZELScheduleNewTimeBlock* CZELScheduleHorz::ForgetTimeBlock(CZELScheduleNewTimeBlock* pBlock) {
  if (pBlock && m_pHitTimeBlock == pBlock) m_pHitTimeBlock = nullptr;
  return pBlock;
}

void CZELScheduleHorz::ScrollTimeLines(int nLines) {
  if (!GetSafeHwnd()) return;
  // One line is 32 pixels: from position 100, three lines lead to 196, and a negative count
  // scrolls up. SetScrollPos keeps the result within the bar's range.
  SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 32 * nLines, TRUE);
  Invalidate(TRUE);
}

void CZELScheduleHorz::SetHorzPos(int nPos) {
  if (GetSafeHwnd()) SetScrollPos(SB_HORZ, nPos, TRUE);
}

void CZELScheduleHorz::SelectRangeInDatePicker() {
  if (!m_pDatePicker || !m_pDatePicker->GetSafeHwnd()) return;
  m_pDatePicker->SetSelRange(DayAtMidnight(m_dtRangeStart.GetDate()),
                             DayAtMidnight(m_dtRangeEnd.GetDate()));
  m_pDatePicker->EnsureVisible(DayAtMidnight(m_date));
  m_pDatePicker->RedrawControl();
}

// The range test covers a move and both divider drags; a press that has not yet become a drag
// matches neither branch and is left as it is.
void CZELScheduleHorz::CancelDrag(CZELScheduleAppt* pAppt, int nState) {
  if (nState >= DragApptMove && nState <= DragEndDivider) {
    if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    m_nDragState = DragIdle;
    if (pAppt) {
      // The saved values go back before the view returns to the date of the press, and the host
      // hears of the cancel only after the drag window is gone.
      RestoreDragged(pAppt);
      SetDate(m_dateSaved, TRUE);
      ShowDateInDatePicker(m_dateSaved);
    }
    delete m_pApptWnd;
    m_pApptWnd = nullptr;
    if (pAppt) NotifyCancelApptDrag(pAppt);
  } else if (nState == DragNewAppt) {
    if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    m_nDragState = DragIdle;
    delete m_pNewAppt;
    m_pNewAppt = nullptr;
    // The row may have gone since the drag began, so it is checked before its ID is read for the
    // notification.
    m_pHitEntity = Shown(m_pHitEntity);
    InvalidateEntity(m_pHitEntity);
    if (GetSafeHwnd()) UpdateWindow();
    if (m_pHitEntity) NotifyCancelNewApptDrag(m_pHitEntity->GetID());
  }
}
