// The view's left button and mouse moves: a press selects, a sweep with
// the button held grows the time block or drags an event, a release ends
// the drag or arms the subject editor, and a resting mouse over an empty
// cell shows the add-new tooltip. Each handler is one redraw and one
// selection notification of each kind at most.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/calendar/views/XTPCalendarViewHandlerScopes.h"

using xtp_calendar_views::CHandlerScopes;
using xtp_calendar_views::IsKeyDown;
using xtp_calendar_views::kNoDragPoint;

namespace {

// The parts of a box a click opens the subject editor on.
constexpr UINT kEditClickMask = 0x320;

// Both coordinates must hold the marker for "no point"; a point with just one of them is still a
// real one.
BOOL IsDragPointSet(const CPoint& pt) { return pt.x != kNoDragPoint || pt.y != kNoDragPoint; }

}  // namespace

BOOL CXTPCalendarView::IsReadOnly() const { return m_pControl && m_pControl->IsReadOnlyMode(); }

// Without a running timer m_ptrEditingViewEvent is left as it is, so an edit that is not waiting
// for the timer keeps its box.
void CXTPCalendarView::KillStartEditTimer() {
  if (!m_nTimerID_StartEditSubject) return;
  KillTimer(m_nTimerID_StartEditSubject);
  m_nTimerID_StartEditSubject = 0;
  m_ptrEditingViewEvent = nullptr;
}

BOOL CXTPCalendarView::IsPrevNextEventButtonAt(CPoint pt) {
  XTP_CALENDAR_HITTESTINFO hit;
  return HitTest(pt, &hit) &&
         (hit.uHitCode & (xtpCalendarHitTestPrevEventButton | xtpCalendarHitTestNextEventButton));
}

BOOL CXTPCalendarView::OnLButtonDown(UINT nFlags, CPoint point) {
  // The buttons are drawn over the days: nothing under them sees the press,
  // and what would follow it would act on the day they have shown.
  if (IsPrevNextEventButtonAt(point)) {
    if (CXTPCalendarPainter* pTheme = GetTheme())
      pTheme->OnPrevNextEventButtonsLButtonDown(nFlags, point);
    return TRUE;
  }
  m_ptLBtnDownMousePos = point;
  CHandlerScopes scopes(this);
  const BOOL bReadOnly = IsReadOnly();
  // Sweeps and Alt picks in OnMouseMove need this flag. A read-only view does not set it, so a
  // press there can move the block but the mouse cannot stretch it.
  if (!bReadOnly) m_bStartedClickInside = TRUE;
  CXTPCalendarWMHandler::OnLButtonDown(nFlags, point);
  // A new press cancels an edit the previous click had armed, before anything is selected.
  KillStartEditTimer();

  XTP_CALENDAR_HITTESTINFO hit;
  if (HitTest(point, &hit)) {
    if (hit.uHitCode & xtpCalendarHitTestDayAreaMask) {
      CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
      ProcessDaySelection(&hit, nFlags);
    } else if ((hit.uHitCode & xtpCalendarHitTestEventAreaMask) && !bReadOnly) {
      {
        CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
        ProcessEventSelection(&hit, nFlags);
      }
      // Set for a press on an event and not for one on an empty cell: OnMouseMove starts a drag
      // from this point, and without it a sweep grows the time block.
      m_ptStartDragging = point;
    }
  }

  BOOL bReset = TRUE;
  if (IsEditingSubject() && !bReadOnly && !GetSubjectEditorRect().PtInRect(point)) {
    // The mode is read before the editor is ended. The flag decides whether a later Escape in
    // OnKeyDown may undo back to the stored event.
    bReset = m_eDraggingMode != 5;
    EndEditSubject(1, TRUE);
  }
  m_bResetUndoBuffer = bReset;
  return TRUE;
}

BOOL CXTPCalendarView::OnLButtonUp(UINT nFlags, CPoint point) {
  // F2 asks for this point later to find the group of the last press.
  m_ptLBtnDownMousePos_Prev = m_ptLBtnDownMousePos;
  m_ptLBtnDownMousePos = CPoint(0, 0);
  {
    XTP_CALENDAR_HITTESTINFO hit;
    const BOOL bHit = HitTest(point, &hit);
    if (bHit && IsKeyDown(VK_MENU) && nFlags == 0 && m_bStartedClickInside) {
      // A zero date means no day under the mouse. The cast cuts off the time, so 45000.75 gives
      // day 45000; the step through long long keeps a negative date from being converted straight
      // to an unsigned type, which C++ leaves undefined.
      if (hit.dt.m_dt != 0.0) {
        // Alt picks the day for a paste into each; nothing else changes.
        AddPickedDay(static_cast<UINT>(static_cast<long long>(hit.dt.m_dt)));
        return TRUE;
      }
    } else {
      // A release without Alt, or with another key or button held, drops the days picked so far.
      m_arPickedDays.RemoveAll();
    }
  }

  CHandlerScopes scopes(this);
  const BOOL bHandled = CXTPCalendarWMHandler::OnLButtonUp(nFlags, point);
  m_ptStartDragging = CPoint(kNoDragPoint, kNoDragPoint);
  XTP_CALENDAR_HITTESTINFO hit;
  // Tested again because the base handler has run since the first test and the boxes may be others
  // by now.
  const BOOL bHit = HitTest(point, &hit);
  if (GetViewType() == xtpCalendarTimeLineView && m_pControl) {
    // The control's active view can be another than this one, so its class is checked before the
    // cast.
    CXTPCalendarView* pActive = m_pControl->GetActiveView();
    if (pActive && pActive->IsKindOf(RUNTIME_CLASS(CXTPCalendarTimeLineView)))
      static_cast<CXTPCalendarTimeLineView*>(pActive)->ShowStartDatePicker(hit.dt, point);
  }

  // OnEndDragging has to stay the first operand: the tests after it may be skipped, but the drag
  // must be ended at every release that gets here. The editor is armed only if that call reports
  // no drag.
  if (!OnEndDragging(point, &hit) && !IsReadOnly() && !bHandled && bHit &&
      (hit.uHitCode & kEditClickMask) && !IsEditingSubject() && hit.pViewEvent &&
      hit.pViewEvent->IsSelected()) {
    CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
    if (pOptions && pOptions->bEnableInPlaceEditEventSubject_ByMouseClick &&
        IsSingleEventSelected() &&
        !NotifyEditOperation(xtpCalendarEO_EditSubject_ByMouseClick, hit.pViewEvent)) {
      // The editor waits for the timer so that a double click or a new press can still call it off
      // through KillStartEditTimer. The reference holds the box meanwhile, and Populate replaces
      // it with the event's new box.
      m_ptrEditingViewEvent = CXTPCalendarViewEventPtr(hit.pViewEvent, TRUE);
      if (!m_nTimerID_StartEditSubject) m_nTimerID_StartEditSubject = SetTimer(GetStartEditSubjectDelay());
    }
  }
  if (m_pControl) m_pControl->m_nMouseMode = 0;
  m_bStartedClickInside = FALSE;
  // Run once more with the button up, to bring the last hit and the tooltip up to date.
  // m_bStartedClickInside is cleared first, so this call cannot extend the block or start a drag.
  OnMouseMove(nFlags, point);
  return TRUE;
}

BOOL CXTPCalendarView::OnLButtonDblClk(UINT nFlags, CPoint point) {
  KillStartEditTimer();
  return CXTPCalendarWMHandler::OnLButtonDblClk(nFlags, point);
}

// Most of the work is done when the hit differs from m_LastHitInfo, so moves within one cell cost
// little. IsHitInfoEqual calls hits without a valid date different, and those are handled on each
// move.
void CXTPCalendarView::OnMouseMove(UINT nFlags, CPoint point) {
  CHandlerScopes scopes(this);
  if (CXTPCalendarPainter* pTheme = GetTheme())
    pTheme->OnPrevNextEventButtonsMouseMove(nFlags, point);
  CXTPCalendarWMHandler::OnMouseMove(nFlags, point);

  XTP_CALENDAR_HITTESTINFO hit;
  if (!HitTest(point, &hit)) {
    // Forgetting the last hit makes a return to the same cell count as a change.
    m_LastHitInfo = XTP_CALENDAR_HITTESTINFO();
  } else if (!IsHitInfoEqual(hit, m_LastHitInfo)) {
    m_LastHitInfo = hit;
    if (IsKeyDown(VK_MENU)) {
      // Alt with the button held picks every day passed over.
      if ((nFlags & MK_LBUTTON) && m_bStartedClickInside && hit.dt.m_dt != 0.0)
        AddPickedDay(static_cast<UINT>(static_cast<long long>(hit.dt.m_dt)));
    } else if ((nFlags & MK_LBUTTON) && m_bStartedClickInside) {
      // A movement of one pixel does not count.
      if (!IsDragPointSet(m_ptStartDragging) || std::abs(point.x - m_ptStartDragging.x) >= 2 ||
          std::abs(point.y - m_ptStartDragging.y) >= 2) {
        if (IsDragPointSet(m_ptStartDragging) && !m_ptrDraggingEventNew &&
            !m_ptrDraggingEventOrig && m_eDraggingMode == 0) {
          // The press point is tested, not the current one, so the drag takes the box that was
          // pressed even if the mouse has already left it. A nonzero answer to the notification
          // refuses the drag.
          XTP_CALENDAR_HITTESTINFO start;
          if (HitTest(m_ptStartDragging, &start) && (start.uHitCode & xtpCalendarHitTestEventAreaMask) &&
              !SendEditOperationNotification(XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION,
                                             GetDraggingMode(&start), start.pViewEvent))
            OnStartDragging(m_ptStartDragging, &start);
        }
        // Cleared whether or not the drag began: a refused one is not asked for again during this
        // press, and later moves skip the two-pixel test. From (100, 50), a move to (101, 51) is
        // too short and one to (102, 50) is enough.
        m_ptStartDragging = CPoint(kNoDragPoint, kNoDragPoint);
        if (m_ptrDraggingEventNew && m_eDraggingMode != 5) ProcessDraggingStep(point);
      }
      // A drag step may have made the boxes anew: the record's box is read
      // only while no drag runs.
      if (m_eDraggingMode == 0 &&
          (hit.uHitCode & (xtpCalendarHitTestDayAreaMask | xtpCalendarHitTestEventAreaMask)) &&
          !((hit.uHitCode & xtpCalendarHitTestEventAreaMask) && hit.pViewEvent &&
            hit.pViewEvent->IsSelected())) {
        CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
        // The added MK_SHIFT makes ProcessDaySelection move the block's end and leave its
        // beginning where the press put it.
        ProcessDaySelection(&hit, nFlags | MK_SHIFT);
      }
    }
    // Zero flags mean no button, Ctrl or Shift is down.
    if (nFlags == 0) {
      const CRect rc = GetTooltipRect(point, hit);
      if (rc != m_rcTooltip) {
        // Hiding also kills a timer still running, so it must come before SetTimer; otherwise the
        // old timer's id would be lost.
        ShowToolTip(FALSE);
        m_nTimerID_ShowToolTip = SetTimer(GetShowToolTipDelay());
        m_rcTooltip = rc;
      }
    }
  }

  // Mode 1 is the copying drag, as RetrieveDayEvents treats it, and gets mouse mode 6; mode 2 gets
  // 7. A control in mouse mode 8 is left alone.
  if (m_pControl && (m_eDraggingMode == 1 || m_eDraggingMode == 2) &&
      m_pControl->m_nMouseMode != 8) {
    m_pControl->m_nMouseMode = m_eDraggingMode == 1 ? 6 : 7;
    m_pControl->UpdateMouseCursor();
  }
}

CRect CXTPCalendarView::GetTooltipRect(CPoint pt, const XTP_CALENDAR_HITTESTINFO& hit) {
  // An empty rectangle tells ShowToolTip that there is nothing to show.
  if (!hit.pViewGroup) return CRect(0, 0, 0, 0);
  CRect rc = hit.pViewGroup->GetTooltipRect(pt, hit);
  // The cell's part under a previous/next-event button is the button's:
  // each button cuts the side of the cell it stands on.
  CRect rcButtons[2];
  CXTPCalendarPainter* pTheme = GetTheme();
  if (!rc.IsRectEmpty() && pTheme && pTheme->GetPrevNextEventButtonRects(rcButtons[0], rcButtons[1])) {
    for (const CRect& r : rcButtons) {
      if (r.IsRectEmpty() || r.top >= rc.bottom || r.bottom <= rc.top) continue;
      if (r.left > rc.right || r.right < rc.left) continue;
      // The button's centre tells its side. For a cell from 100 to 300, a button from 280 to 300
      // moves the right edge to 279, and one from 100 to 120 moves the left edge to 121.
      if (r.CenterPoint().x >= rc.CenterPoint().x)
        rc.right = std::min(rc.right, r.left - 1);
      else
        rc.left = std::max(rc.left, r.right + 1);
    }
  }
  return rc;
}

void CXTPCalendarView::ShowToolTip(BOOL bShow) {
  // The timer is killed on showing as well as on hiding, so it fires once for each arming.
  if (m_nTimerID_ShowToolTip) {
    KillTimer(m_nTimerID_ShowToolTip);
    m_nTimerID_ShowToolTip = 0;
  }
  if (!m_pControl) return;
  if (!bShow) {
    m_pControl->HideToolTip();
    return;
  }
  if (m_pControl->IsToolTipVisible() || !m_pControl->GetSafeHwnd()) return;

  CPoint pt;
  ::GetCursorPos(&pt);
  // The mouse may have moved on since the timer was set, so the place is worked out anew from the
  // cursor. If it is not the area the timer was set for, m_rcTooltip is emptied and a later move
  // can arm the tooltip again.
  m_pControl->ScreenToClient(&pt);
  XTP_CALENDAR_HITTESTINFO hit;
  const BOOL bHit = HitTest(pt, &hit);
  const CRect rc = bHit ? GetTooltipRect(pt, hit) : CRect(0, 0, 0, 0);
  if (rc != m_rcTooltip) m_rcTooltip.SetRectEmpty();
  if (m_rcTooltip.IsRectEmpty()) return;  // the mouse left the area

  CString strText;
  if (GetViewType() == xtpCalendarTimeLineView) {
    CXTPCalendarEvent* pEvent = hit.pViewEvent ? hit.pViewEvent->GetEvent() : nullptr;
    if (pEvent && pEvent->IsVisible()) strText = pEvent->GetSubject();
  } else {
    if (hit.pViewEvent) return;  // the box shows its own
    CXTPCalendarOptions* pOptions = m_pControl->GetCalendarOptions();
    // Both options must be on, since the text invites a click to create an event. Without an
    // options object the built-in text is used, and a read-only view leaves the text empty.
    if (pOptions && !(pOptions->bEnableAddNewTooltip && pOptions->bEnableInPlaceCreateEvent)) return;
    if (!IsReadOnly())
      strText = pOptions ? pOptions->strTooltipAddNewText : CString(L"Click to add appointment");
  }
  CXTPCalendarPainter* pPainter = m_pControl->GetPaintManager();
  CXTPCalendarViewPart* pControlPart = pPainter ? pPainter->GetControlPart() : nullptr;
  m_pControl->ShowToolTip(strText, m_rcTooltip, pControlPart ? pControlPart->GetTextFont() : nullptr,
                          TRUE);
}
