// The day view's part of dragging an event: where the working copy may
// go, how it turns between an all-day bar and a timed box across the
// all-day band's edge, how its busy status, schedule and provider follow
// the target group, the scrolling and no-drop state near and beyond the
// edges, and the block left over the dropped copy.
#include <windows.h>

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

constexpr UINT kDragHitAllDayArea = 0x4000;
constexpr int kDragBusy = 2;
constexpr int kDragFree = 0;

// All-day, or longer than a day.
BOOL IsAllDayOrLong(CXTPCalendarEvent* pEvent) {
  return pEvent && (pEvent->IsAllDayEvent() || pEvent->GetDurationMinutes() > 1440);
}

void SetDragTimes(CXTPCalendarEvent* pEvent, const COleDateTime& dtStart,
                  const COleDateTime& dtEnd) {
  pEvent->SetStartTime(dtStart);
  pEvent->SetEndTime(dtEnd);
}

BOOL IsDragCopyOrMove(int eMode) { return eMode == 1 || eMode == 2; }

}  // namespace

BOOL CXTPCalendarDayView::OnStartDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  if (!pHitTest || !m_pControl) return FALSE;
  m_dtDraggingStartPoint = pHitTest->dt;
  m_spDraggingStartOffset_Time = COleDateTimeSpan(0.0);
  // The all-day band keeps its height while the copy crosses it.
  m_nAllDayEventsCountMin_WhenDrag = std::max(1, GetMaxAllDayEventsCount());
  BOOL bStarted;
  {
    CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
    bStarted = CXTPCalendarView::OnStartDragging(point, pHitTest);
  }
  CXTPCalendarEvent* pEvent = pHitTest->pViewEvent ? pHitTest->pViewEvent->GetEvent() : nullptr;
  if (pEvent && pEvent->IsAllDayEvent()) m_bMultiDayEventHitRedirect = FALSE;
  if (pEvent && m_spDraggingStartOffset.GetStatus() == COleDateTimeSpan::valid &&
      m_spDraggingStartOffset.m_span != 0.0 && m_dtScaleMaxTime.m_dt <= 1.0 &&
      IsDragSnappedToCells()) {
    // The copy moves by whole cells.
    const COleDateTimeSpan spOffset = pHitTest->dt - pEvent->GetStartTime();
    const int nRow = GetRowOfTime(COleDateTime(spOffset.m_span), FALSE);
    m_spDraggingStartOffset = COleDateTimeSpan(GetCellTime(nRow).m_dt);
  }
  CSelectionChangedContext sel(this, 1);
  m_dtSelectionEnd = m_dtSelectionBegin;
  m_bSelectionAllDay = FALSE;
  m_nSelectionGroupIndex = pHitTest->nGroup;
  return bStarted;
}

BOOL CXTPCalendarDayView::OnDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  if (!pHitTest || !m_ptrDraggingEventNew || m_eDraggingMode == 5 || !m_pControl) return FALSE;
  XTP_CALENDAR_HITTESTINFO q = *pHitTest;
  XTP_CALENDAR_HITTESTINFO h;
  if (!HitTestCore(point, &h)) return FALSE;

  BOOL bScrolled = FALSE;
  const int nZone = GetAutoScrollZone(point);
  if (nZone == 0 || nZone == 1) {
    bScrolled = VertAutoScrollStep(nZone == 0);
    SetMouseOutOfDragArea(FALSE);
    XTP_CALENDAR_HITTESTINFO hAfter;
    if (bScrolled && HitTestCore(point, &hAfter)) {
      h = hAfter;
      q.dt = h.dt;
    }
  } else if (nZone == 3 || nZone == 4) {
    bScrolled = HorzAutoScrollStep(nZone == 3);
  }
  if (IsOutOfDragArea(point, &h)) {
    SetMouseOutOfDragArea(TRUE);
    StopVertAutoScroll();
    return TRUE;
  }
  if (!bScrolled) {
    SetMouseOutOfDragArea(FALSE);
    StopVertAutoScroll();
  }

  CXTPCalendarEvent* pCopy = m_ptrDraggingEventNew;
  if (IsDragCopyOrMove(m_eDraggingMode)) {
    XTP_CALENDAR_HITTESTINFO scale = h;
    if (m_pTimeScaleHeader2->HitTest(&scale) || m_pTimeScaleHeader->HitTest(&scale)) {
      // Over a scale the copy keeps the day the drag began on.
      pCopy->MoveEvent(CXTPCalendarUtils::MakeDateTime(m_dtDraggingStartPoint, pHitTest->dt));
      return TRUE;
    }
  }
  CXTPCalendarEvent* pOrig = m_ptrDraggingEventOrig;
  if (!pOrig) return FALSE;

  BOOL bChanged = FALSE;
  const BOOL T = (h.uHitCode & kDragHitAllDayArea) != 0;
  const BOOL C = IsAllDayOrLong(pCopy);
  const BOOL O = IsAllDayOrLong(pOrig);
  const BOOL bCopyWasAllDay = pCopy->IsAllDayEvent();
  if (T != C) {
    bChanged = TRUE;
    if (!T) {
      if (IsDragCopyOrMove(m_eDraggingMode) && O)
        pCopy->SetDuration(GetCellDuration(), FALSE);
      else
        SetDragTimes(pCopy, pOrig->GetStartTime(), pOrig->GetEndTime());
    } else if (IsDragCopyOrMove(m_eDraggingMode) && !O) {
      const COleDateTime dtDay = GetViewDate(pOrig->GetStartTime());
      SetDragTimes(pCopy, dtDay, dtDay + COleDateTimeSpan(1.0));
    } else {
      SetDragTimes(pCopy, pOrig->GetStartTime(), pOrig->GetEndTime());
    }
    if (IsDragCopyOrMove(m_eDraggingMode)) {
      if (T == O) {
        m_spDraggingStartOffset = m_spDraggingStartOffset_Time;
        m_spDraggingStartOffset_Time = COleDateTimeSpan(0.0);
      } else {
        // The copy is placed by its start, not by the grabbed point.
        m_spDraggingStartOffset_Time = m_spDraggingStartOffset;
        m_spDraggingStartOffset = COleDateTimeSpan(0.0);
      }
      CXTPCalendarOptions* pOptions = m_pControl->GetCalendarOptions();
      if (!pOptions || pOptions->bDayView_AutoResetBusyFlag) {
        if (T) {
          if (!bCopyWasAllDay && pCopy->GetBusyStatus() == kDragBusy &&
              !(O && pOrig->GetBusyStatus() == kDragBusy))
            pCopy->SetBusyStatus(kDragFree);
        } else if (C && pCopy->GetBusyStatus() == kDragFree &&
                   (O || pOrig->GetBusyStatus() != kDragFree)) {
          pCopy->SetBusyStatus(kDragBusy);
        }
      }
    }
  }

  // The end snaps to the end of the cell under the mouse.
  if (m_eDraggingMode == 4 && q.bTimePartValid) q.dt += GetCellDuration();
  const BOOL bBase = CXTPCalendarView::OnDragging(point, &q);

  if (IsDragCopyOrMove(m_eDraggingMode)) {
    CXTPCalendarViewGroup* pGroup = q.pViewGroup;
    const UINT uTarget = pGroup ? pGroup->GetScheduleID() : 0;
    if (uTarget != 0 && pCopy->GetScheduleID() != uTarget) {
      pCopy->SetScheduleID(uTarget);
      bChanged = TRUE;
    } else if (uTarget == 0 && pCopy->GetScheduleID() != pOrig->GetScheduleID()) {
      pCopy->SetScheduleID(pOrig->GetScheduleID());
      bChanged = TRUE;
    }
    CXTPCalendarData* pData = pGroup ? pGroup->GetDataProvider() : nullptr;
    if (pData && pData != pCopy->GetDataProvider()) {
      CXTPCalendarEventPtr ptrNew = pData->NewEvent(0);
      if (ptrNew && pCopy->CopyEventTo(ptrNew)) {
        m_ptrDraggingEventNew = ptrNew;
        pCopy = ptrNew;
        bChanged = TRUE;
      }
    }
  }

  if (!T) {
    pCopy->SetAllDayEvent(FALSE);
  } else if ((m_eDraggingMode == 3 || m_eDraggingMode == 4) &&
             CXTPCalendarUtils::IsEqual(pCopy->GetStartTime(), pCopy->GetEndTime())) {
    pCopy->SetAllDayEvent(FALSE);
  } else if (pOrig->IsAllDayEvent() || !O || pCopy->IsAllDayEvent()) {
    // A copy of a long timed source stays timed.
    pCopy->SetAllDayEvent(TRUE);
  }
  return bChanged || bBase;
}

BOOL CXTPCalendarDayView::IsOutOfDragArea(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  if (!m_pControl) return FALSE;
  XTP_CALENDAR_HITTESTINFO scale;
  scale.ptHit = point;
  if (m_pTimeScaleHeader2->HitTest(&scale) || m_pTimeScaleHeader->HitTest(&scale)) return FALSE;
  CRect rcWindow(0, 0, 0, 0);
  if (m_pControl->GetSafeHwnd()) m_pControl->GetWindowRect(&rcWindow);
  const CRect& rcAllDay = m_LayoutX.m_rcAllDayEvents;
  if (point.y + 3 >= rcWindow.Height() || point.y <= rcAllDay.top || point.x < rcAllDay.left ||
      point.x > rcAllDay.right)
    return TRUE;
  return pHitTest && (pHitTest->uHitCode & xtpCalendarHitTestDayViewTimeScale);
}

void CXTPCalendarDayView::SetMouseOutOfDragArea(BOOL bOut) {
  const BOOL bChanged = m_bMouseOutOfDragArea != bOut;
  m_bMouseOutOfDragArea = bOut;
  if (!m_pControl) return;
  int nMode = m_pControl->m_nMouseMode;
  if (bOut) {
    // Back where the source is: a release here changes nothing.
    if (m_ptrDraggingEventNew && m_ptrDraggingEventOrig) {
      SetDragTimes(m_ptrDraggingEventNew, m_ptrDraggingEventOrig->GetStartTime(),
                   m_ptrDraggingEventOrig->GetEndTime());
      m_ptrDraggingEventNew->SetAllDayEvent(m_ptrDraggingEventOrig->IsAllDayEvent());
    }
    nMode = 8;
  } else if (bChanged) {
    switch (m_eDraggingMode) {
      case 1:
        nMode = 6;
        break;
      case 2:
        nMode = 7;
        break;
      case 3:
      case 4:
        nMode = 4;
        break;
      default:
        nMode = 0;
        break;
    }
  }
  if (nMode != m_pControl->m_nMouseMode) {
    m_pControl->m_nMouseMode = nMode;
    m_pControl->UpdateMouseCursor();
  }
}

BOOL CXTPCalendarDayView::OnEndDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  m_bMultiDayEventHitRedirect = TRUE;
  if (!m_pControl || !pHitTest) return FALSE;
  // Without a drag (or while a subject is edited) the release has nothing
  // to apply or re-populate: the boxes it hit are still in use.
  if (!m_ptrDraggingEventNew || m_eDraggingMode == 5)
    return CXTPCalendarView::OnEndDragging(point, pHitTest);
  if (m_nTimerID_ScrollV) {
    CRect rcWindow(0, 0, 0, 0);
    if (m_pControl->GetSafeHwnd()) m_pControl->GetWindowRect(&rcWindow);
    if (point.y + 3 >= rcWindow.Height()) pHitTest->dt = m_dtDraggingStartPoint;
    OnDragging(point, pHitTest);
  }
  StopVertAutoScroll();
  m_dtDraggingStartPoint.SetStatus(COleDateTime::invalid);

  CXTPCalendarEvent* pCopy = m_ptrDraggingEventNew;
  CXTPCalendarEvent* pOrig = m_ptrDraggingEventOrig;
  if (IsDragCopyOrMove(m_eDraggingMode) && pCopy && pOrig && !pCopy->IsEqualStartEnd(pOrig)) {
    // The block covers the dropped copy's cells.
    const COleDateTime s = pCopy->GetStartTime();
    const COleDateTime e = pCopy->GetEndTime();
    const COleDateTime s1 = GetViewTimeOfDay(s);
    const COleDateTime e1 = GetViewTimeOfDay(e);
    const BOOL bEndFlag = !CXTPCalendarUtils::IsEqual(s1, e1);
    CSelectionChangedContext sel(this, 1);
    if (pCopy->IsAllDayEvent()) {
      // Its days: a cell past the end's midnight would add the next day.
      m_dtSelectionBegin = GetViewDate(s);
      m_dtSelectionEnd = GetViewDate(e);
    } else {
      m_dtSelectionBegin =
          COleDateTime(GetViewDate(s).m_dt + GetCellTime(GetRowOfTime(s1, FALSE)).m_dt);
      m_dtSelectionEnd =
          COleDateTime(GetViewDate(e).m_dt + GetCellTime(GetRowOfTime(e1, bEndFlag)).m_dt) +
          GetCellDuration();
    }
    m_bSelectionAllDay = IsAllDayOrLong(pCopy);
    // A drop on a time scale names no group: the block stays in its own.
    if (pHitTest->nGroup >= 0) m_nSelectionGroupIndex = pHitTest->nGroup;
  }
  m_nAllDayEventsCountMin_WhenDrag = 0;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateAll);
  const BOOL bResult = CXTPCalendarView::OnEndDragging(point, pHitTest);
  m_pControl->Populate();
  return bResult;
}
