// The horizontal views' hit test, presses of the three buttons with the
// double-click recognition, the creation of an appointment by a double
// click, hover and the release of the left button with the drops.
//
// The host answers every event synchronously and may remove the held
// appointment (the control then calls ForgetAppt, which clears
// m_pHeldAppt) or replace every entity; after each event the view checks
// what it still holds.
#include <cmath>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleHorz.h"

using zel::schedule_day::SpanMs;

namespace {

// The minutes of a span, as a real number.
double SpanMinutes(const CZELDataDateTimeSpan& span) {
  // The cast comes before the division, so fractions survive: 90000 ms gives 1.5.
  return static_cast<double>(SpanMs(span)) / 60000.0;
}

}  // namespace

// Leaves its answer in the m_pHit members, m_pSizeEntity and m_nHitPart. The button handlers and
// OnSetCursor work from these and do no search of their own, so a hit test for the current point
// has to come before them.
void CZELScheduleHorz::HitTest(int x, int y) {
  CZELScheduleAppt* pOldHit = m_pHitAppt;
  m_pHitAppt = nullptr;
  m_pHitTimeBlock = nullptr;
  m_pHitEntity = nullptr;
  m_pSizeEntity = nullptr;
  m_nHitPart = HitNone;
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd()) GetClientRect(&rcClient);
  const int W = m_nEntityColumnWidth;

  // A lambda, so that an early return in it still reaches the repaint and MarkLastHit at the end.
  auto classify = [&] {
    if (m_bLeftTimeBar && y <= m_nTimeBarHeight) {
      m_nHitPart = x <= W ? HitTimeBarHeader : HitTimeBar;
      return;
    }
    if (m_bRightTimeBar && y >= rcClient.bottom - m_nTimeBarHeight) {
      m_nHitPart = x <= W ? HitSecondTimeBarHeader : HitSecondTimeBar;
      return;
    }
    m_pHitEntity = EntityFromPoint(x, y);
    if (!m_pHitEntity) {
      m_nHitPart = HitWorkSpace;
      return;
    }
    if (x <= W) {
      const int nTop = m_pHitEntity->m_nPosition, nSize = m_pHitEntity->m_nSize;
      m_nHitPart = HitHeader;
      // From mode 2 on the row heights cannot be dragged, so the header shows no divider.
      if (m_nAutosize >= 2) return;
      // The upper 5 pixels of a row belong to the divider of the row before it. For a row at 100,
      // y = 103 sizes the previous entry. The topmost place has no row above it and is left out.
      if (nTop > TopBarHeight() && y - nTop <= 5) {
        INT_PTR nIndex = -1;
        for (INT_PTR i = 0; i < m_entities.GetSize() && nIndex < 0; ++i)
          if (m_entities[i] == m_pHitEntity) nIndex = i;
        if (nIndex >= 1) {
          m_nHitPart = HitEntityDiv;
          m_pSizeEntity = m_entities[nIndex - 1];
        }
      } else if (nTop + nSize - y <= 5) {
        m_nHitPart = HitEntityDiv;
        m_pSizeEntity = m_pHitEntity;
      }
      return;
    }
    CRect rc;
    m_pHitAppt = ApptFromPoint(m_pHitEntity, &rc, x, y);
    if (!m_pHitAppt) {
      m_pHitTimeBlock = TimeBlockFromPoint(m_pHitEntity, x, y);
      m_nHitPart = m_pHitTimeBlock ? HitTimeBlock : HitEntity;
      return;
    }
    const CZELScheduleAppt& a = *m_pHitAppt;
    // An interval of 0 or less would break the divisions below.
    const int I = m_nInterval > 0 ? m_nInterval : 1, S = m_nIntervalSize;
    const double dLead = SpanMinutes(a.GetLeadTime()), dTrail = SpanMinutes(a.GetTrailTime());
    // Counts whole intervals only: 75 minutes at an interval of 30 and 20 pixels each is 2 * 20 =
    // 40.
    const int nLeadPx = static_cast<int>(std::trunc(dLead)) / I * S;
    const int nTrailPx = static_cast<int>(std::trunc(dTrail)) / I * S;
    const BOOL D = m_bLeadTrailDisplay;
    // An appointment cut off by the displayed range has its real start or end outside the view, so
    // that side offers no lead, trail or divider.
    const bool bStartShown = a.m_dtStart >= m_dtRangeStart;
    const bool bEndShown = a.m_dtEnd <= m_dtRangeEnd;
    // Without m_bLeadTrailDisplay the lead zone counts as the appointment itself, and its first 8
    // pixels as the start divider. The trail zone below mirrors this.
    if (dLead > 0 && x < rc.left + nLeadPx && bStartShown) {
      m_nHitPart = D ? HitApptLead : HitAppt;
      // The edge can be dragged only on the day it belongs to. An appointment that began on
      // another date gets no divider here.
      if (x - rc.left <= 8 && a.m_dtStart.GetDate().Compare(&m_date) == 0)
        m_nHitPart = D ? HitApptLeadDiv : HitApptStartDiv;
    } else if (dTrail > 0 && x > rc.right - nTrailPx && bEndShown) {
      m_nHitPart = D ? HitApptTrail : HitAppt;
      if (rc.right - x <= 8 && a.m_dtEnd.GetDate().Compare(&m_date) == 0)
        m_nHitPart = D ? HitApptTrailDiv : HitApptEndDiv;
    } else {
      m_nHitPart = HitAppt;
      if (D) {
        // The start divider lies behind the lead time. With a lead of 30 minutes, an interval of
        // 30 and 20 pixels each, it ends 28 pixels from the left edge.
        if (x - (rc.left + dLead / I * S) <= 8.0 && bStartShown)
          m_nHitPart = HitApptStartDiv;
        else if ((rc.right - dTrail / I * S) - x <= 8.0 && bEndShown)
          m_nHitPart = HitApptEndDiv;
      }
    }
  };
  classify();
  // Repaints the two appointments only when the hit moves from one to another, not at each mouse
  // move inside the same one.
  if (m_pHitAppt != pOldHit) {
    InvalidateAppt(pOldHit);
    InvalidateAppt(m_pHitAppt);
  }
  MarkLastHit();
}

// --- Double clicks ---

BOOL CZELScheduleHorz::IsDoublePress(int x, int y) const {
  const DWORD dwNow = static_cast<DWORD>(s_pfnGetMessageTime());
  // The unsigned difference stays right when the message time wraps: from 0xFFFFFFF0 to 0x10 is 32
  // ms. A count of at least 1 is needed, so the first press after a reset is single.
  return m_nClickCount >= 1 && dwNow - m_dwLastClickTime < ::GetDoubleClickTime() &&
         abs(m_ptLastClick.x - x) < ::GetSystemMetrics(SM_CXDOUBLECLK) &&
         abs(m_ptLastClick.y - y) < ::GetSystemMetrics(SM_CYDOUBLECLK);
}

// Must come after the press was judged, since IsDoublePress compares with the values stored here.
// A handled double click sets the count to -1 and this makes it 0, so a quick third press counts
// as single again.
void CZELScheduleHorz::EndPress(UINT nMsg, CPoint point) {
  m_nClickCount += 1;
  m_ptLastClick = point;
  m_dwLastClickTime = static_cast<DWORD>(s_pfnGetMessageTime());
  m_nLastButtonMsg = nMsg;
}

// --- Presses ---

void CZELScheduleHorz::SelectThroughTree(CZELScheduleAppt* pAppt) {
  if (!m_pTree || !pAppt || !pAppt->m_hTreeItem || pAppt->m_hTreeItem == TVI_ROOT) return;
  CWnd* pParent = GetParent();
  const HWND hTree = pParent ? ::GetDlgItem(pParent->GetSafeHwnd(), ZEL_SCHEDULE_TREE_ID) : nullptr;
  // SendMessage returns only after the tree has handled the selection, so the notifications it
  // causes, and the host's answers to them, run inside this call.
  if (hTree)
    ::SendMessageW(hTree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(pAppt->m_hTreeItem));
}

void CZELScheduleHorz::OnLButtonDown(UINT nFlags, CPoint point) {
  // A press of another button in between starts the count again, so left, right, left is no double
  // click.
  if (m_nLastButtonMsg != WM_LBUTTONDOWN) m_nClickCount = 0;
  const BOOL bDouble = IsDoublePress(point.x, point.y);
  CZELScheduleAppt* pOld = m_pSelAppt;
  // Without a tree the view keeps the selection itself. It is dropped at each press, and PressAppt
  // sets it again when an appointment was hit.
  if (!m_pTree && pOld) {
    InvalidateEntity(pOld->GetEntity());
    InvalidateTimeBars();
    m_pSelAppt = nullptr;
  }
  // Copied because the events below run host code, and the members may have changed by the time
  // they return.
  const int nPart = m_nHitPart;
  const CString strWord = GetHitPartName(nPart);
  BOOL bReportSelection = TRUE;
  if (nPart >= HitHeader && nPart <= HitWorkSpace) {
    bReportSelection = FALSE;
    if (bDouble)
      NotifyScheduleDblClick(m_pHitEntity, L"Left", strWord);
    else
      NotifyScheduleClick(m_pHitEntity, L"Left", strWord);
    // Begins to pan the time axis. The position and the x of the press are kept as the base for
    // the mouse moves.
    if (nPart == HitTimeBar || nPart == HitSecondTimeBar) {
      SetCapture();
      m_nDragState = DragTimeBar;
      ::SetCursor(m_hCurGrab);
      m_nPanStart = PanPosition();
      m_nGrabLeft = point.x;
    }
  } else if (nPart == HitEntity) {
    bReportSelection = FALSE;
    if (bDouble) {
      NotifyScheduleDblClick(m_pHitEntity, L"Left", L"Entity");
      // The host may have replaced the entities during the notification, so the hit is checked
      // with Shown before use. The new time comes from m_ptPress, the place of the first of the
      // two clicks.
      if (CZELScheduleEntity* pEntity = Shown(m_pHitEntity)) CreateByDoubleClick(pEntity);
      m_nClickCount = -1;
      m_nDragState = DragIdle;
    } else {
      // A single press may become a new appointment, so the drag is only pending and its anchor is
      // set. The second press of a double click returns the state to idle.
      NotifyScheduleClick(m_pHitEntity, L"Left", L"Entity");
      m_ptPress = point;
      m_nDragState = DragNewPending;
      SetAnchor(point.x);
      SetCapture();
    }
  } else if (nPart == HitEntityDiv) {
    bReportSelection = FALSE;
    if (m_pSizeEntity && m_nAutosize < 2) {
      // Dragging a height ends the even sharing: with 0, RecalcLayout leaves the m_nSize of each
      // row alone.
      m_nAutosize = 0;
      if (point.y - m_pSizeEntity->m_nPosition <= 5)
        m_pSizeEntity = EntityFromPoint(point.x, m_pSizeEntity->m_nPosition);
      if (m_pSizeEntity) {
        m_nSizeAtPress = m_pSizeEntity->m_nSize;
        m_ptPress = point;
        m_nDragState = DragEntitySize;
        SetCapture();
      }
    }
  } else if (m_pHitAppt) {
    PressAppt(m_pHitAppt, bDouble, point);
  } else if (CZELScheduleNewTimeBlock* pBlock = m_pHitTimeBlock) {
    if (bDouble) {
      m_pDragAppt = nullptr;
      NotifyTimeBlockDblClick(pBlock, L"Left");
      m_nClickCount = -1;
      m_nDragState = DragIdle;
    } else {
      NotifyTimeBlockClick(pBlock, L"Left");
    }
  }
  // Comes after the press has been handled, so the host gets the selection from before and the one
  // that holds now. With a tree the report is left to the tree's own path.
  if (!m_pTree && bReportSelection) NotifySelectionChanged(pOld, m_pSelAppt);
  RecheckHits();
  EndPress(WM_LBUTTONDOWN, point);
  if (GetSafeHwnd()) SetFocus();
  CWnd::OnLButtonDown(nFlags, point);
}

void CZELScheduleHorz::PressAppt(CZELScheduleAppt* pAppt, BOOL bDouble, CPoint point) {
  const int nPart = m_nHitPart;
  // Keeps the entity, times, lead and trail from before the drag. RestoreDragged and SavedAtPress
  // read them, so they must be taken before a move or the host can change the appointment.
  m_dateSaved = m_date;
  m_dateDrop = m_date;
  m_pDragOrigEntity = pAppt->GetEntity();
  m_dtSavedStart = pAppt->m_dtStart;
  m_dtSavedEnd = pAppt->m_dtEnd;
  m_spanSavedLead = pAppt->GetLeadTime();
  m_spanSavedTrail = pAppt->GetTrailTime();
  if (!m_pTree) {
    m_pSelAppt = pAppt;
    InvalidateEntity(pAppt->GetEntity());
    InvalidateTimeBars();
  } else {
    // The tree's selection comes back through the control and the host.
    m_pHeldAppt = pAppt;
    SelectThroughTree(pAppt);
    // Read back from the member, not from the local pointer: it is null if the appointment was
    // removed while the tree changed its selection.
    pAppt = m_pHeldAppt;
    m_pHeldAppt = nullptr;
    if (!pAppt) return;
  }

  auto grab = [&](CZELScheduleAppt* p) {
    CRect rc;
    GetApptRect(&rc, p, nullptr, FALSE);
    m_nGrabLeft = point.x - rc.left;
    m_ptGrab = CPoint(point.x - rc.left, point.y - rc.top);
  };
  if (nPart >= HitApptLead && nPart <= HitApptTrail) {
    if (bDouble) {
      m_pDragAppt = nullptr;
      NotifyApptDblClick(pAppt, L"Left");
      m_nClickCount = -1;
      m_nDragState = DragIdle;
      return;
    }
    NotifyApptClick(pAppt, L"Left");
    // Removed by the host (ForgetAppt cleared the hit) or locked: no move.
    pAppt = m_pHitAppt;
    if (!pAppt || pAppt->m_bLocked || !Shown(pAppt->GetEntity())) return;
    m_ptPress = point;
    m_pDragAppt = pAppt;
    m_nDragState = DragApptPending;
    grab(pAppt);
    GrabAppt(m_nGrabLeft);
    SetCapture();
    InvalidateAppt(pAppt);
    UpdateWindow();
  } else if (nPart == HitApptStartDiv || nPart == HitApptEndDiv) {
    // The capture is taken before the host is asked, so each refusal below has to release it.
    SetCapture();
    if (pAppt->m_bLocked || !QueryBeforeApptDrag(pAppt)) {
      ReleaseCapture();
      return;
    }
    // The host has just run, so the hit is read again and its entity checked before the drag
    // begins.
    pAppt = m_pHitAppt;
    if (!pAppt || !Shown(pAppt->GetEntity())) {
      ReleaseCapture();
      return;
    }
    m_nDragState = nPart == HitApptStartDiv ? DragStartDivider : DragEndDivider;
    m_pDragAppt = pAppt;
    grab(pAppt);
    InvalidateAppt(pAppt);
    UpdateWindow();
  }
}

void CZELScheduleHorz::CreateByDoubleClick(CZELScheduleEntity* pEntity) {
  const CZELDataDateTime start =
      SnappedAt(m_ptPress.x, CZELDataDateTime(m_date, CZELDataTime(0, 0)));
  // Copied before the first question, because the host may delete the entity while it answers.
  // After that only the ID is used.
  const CString strEntity = pEntity->GetID();
  if (!QueryBeforeNewApptDrag(strEntity, start)) return;
  // The new span is one interval long: at 30 minutes, a start of 9:00 ends at 9:30. The host can
  // refuse it before the start and again before the drop.
  const CZELDataDateTime end = start + CZELDataDateTimeSpan::FromMinutes(m_nInterval);
  if (QueryBeforeNewApptDrop(strEntity, L"", start, end))
    NotifyAfterNewApptDrop(strEntity, L"", start, end);
}

// Shared by the middle and right buttons. It reports clicks but starts no drag, takes no capture
// and leaves the selection alone.
void CZELScheduleHorz::OtherButtonDown(UINT nMsg, LPCWSTR lpszButton, CPoint point) {
  if (m_nLastButtonMsg != nMsg) m_nClickCount = 0;
  const BOOL bDouble = IsDoublePress(point.x, point.y);
  const int nPart = m_nHitPart;
  if (nPart >= HitEntity && nPart <= HitWorkSpace) {
    if (bDouble)
      NotifyScheduleDblClick(m_pHitEntity, lpszButton, GetHitPartName(nPart));
    else
      NotifyScheduleClick(m_pHitEntity, lpszButton, GetHitPartName(nPart));
  } else if (((nPart >= HitApptLead && nPart <= 7) ||
              (nPart >= HitEntityDiv && nPart <= HitApptEndDiv)) &&
             m_pHitAppt) {
    if (bDouble) {
      NotifyApptDblClick(m_pHitAppt, lpszButton);
      m_nClickCount = -1;
    } else {
      NotifyApptClick(m_pHitAppt, lpszButton);
    }
  } else if (nPart >= HitTimeBlock && m_pHitTimeBlock) {
    if (bDouble) {
      NotifyTimeBlockDblClick(m_pHitTimeBlock, lpszButton);
      m_nClickCount = -1;
    } else {
      NotifyTimeBlockClick(m_pHitTimeBlock, lpszButton);
    }
  }
  // The events above may have removed what was hit, so the hits are checked before the press is
  // recorded.
  RecheckHits();
  EndPress(nMsg, point);
}

void CZELScheduleHorz::OnMButtonDown(UINT nFlags, CPoint point) {
  OtherButtonDown(WM_MBUTTONDOWN, L"Middle", point);
  CWnd::OnMButtonDown(nFlags, point);
}

void CZELScheduleHorz::OnRButtonDown(UINT nFlags, CPoint point) {
  OtherButtonDown(WM_RBUTTONDOWN, L"Right", point);
  CWnd::OnRButtonDown(nFlags, point);
}

// --- Hover ---

void CZELScheduleHorz::OnMouseHover(UINT nFlags, CPoint point) {
  // Resting with a button down is part of a press, not a hover.
  if (!(nFlags & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON))) {
    if (CZELScheduleAppt* pAppt = ApptFromPoint(nullptr, nullptr, point.x, point.y))
      NotifyApptHover(pAppt);
    else if (CZELScheduleNewTimeBlock* pBlock = TimeBlockFromPoint(nullptr, point.x, point.y))
      NotifyTimeBlockHover(pBlock);
  }
  // Windows ends hover tracking once it has sent the message, so the flag is cleared to let
  // tracking be asked for again.
  m_bTrackingMouse = 0;
}

// --- The release ---

void CZELScheduleHorz::OnLButtonUp(UINT nFlags, CPoint point) {
  const int s = m_nDragState;
  // Set to idle before any event, so host code that runs during the drop finds no drag in
  // progress. The local copy decides what is dropped.
  m_nDragState = DragIdle;
  if (s == DragNewAppt && m_pNewAppt) {
    // The temporary appointment goes before the host hears of the drop.
    const CZELDataDateTime start = m_pNewAppt->m_dtStart, end = m_pNewAppt->m_dtEnd;
    delete m_pNewAppt;
    m_pNewAppt = nullptr;
    if (CZELScheduleEntity* pEntity = Shown(m_pHitEntity)) {
      InvalidateEntity(pEntity);
      const CString strEntity = pEntity->GetID();
      if (QueryBeforeNewApptDrop(strEntity, L"", start, end))
        NotifyAfterNewApptDrop(strEntity, L"", start, end);
    }
    if (GetSafeHwnd()) InvalidateRect(&m_rcDrag, TRUE);
  } else if (s >= DragApptMove && s <= 10 && m_pDragAppt) {
    DropAppt(m_pDragAppt, s, s == DragApptMove, point);
  }
  // Removes a temporary appointment that no drop has used up. After the branch above the pointer
  // is already null and the delete does nothing.
  delete m_pNewAppt;
  m_pNewAppt = nullptr;
  m_pDragAppt = nullptr;
  RecheckHits();
  if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
  CWnd::OnLButtonUp(nFlags, point);
}

void CZELScheduleHorz::RestoreDragged(CZELScheduleAppt* pAppt) {
  CZELScheduleEntity* pOwner = pAppt->GetEntity();
  // The appointment goes back to its first entity only if that one is still shown. It leaves its
  // present owner before it is added, so it does not stand in two rows. pAppt must not be null.
  if (m_pDragOrigEntity && pOwner != m_pDragOrigEntity && Shown(m_pDragOrigEntity)) {
    if (pOwner) pOwner->RemoveAppt(pAppt);
    m_pDragOrigEntity->AddAppt(pAppt);
  }
  pAppt->m_dtStart = m_dtSavedStart;
  pAppt->m_dtEnd = m_dtSavedEnd;
  pAppt->SetLeadTime(m_spanSavedLead);
  pAppt->SetTrailTime(m_spanSavedTrail);
}

// The appointment, the entity it came from and its present owner must all have survived the last
// event. ForgetAppt clears m_pHeldAppt, so the pointer is tested before it is followed.
BOOL CZELScheduleHorz::HeldStillThere() const {
  return m_pHeldAppt && Shown(m_pDragOrigEntity) && m_pHeldAppt->GetEntity() &&
         Shown(m_pHeldAppt->GetEntity());
}

// Gives up without putting anything back: the appointment may no longer exist, so the pointers are
// cleared and not followed. RestoreDragged is the way to undo a drag whose appointment is still
// there.
void CZELScheduleHorz::AbandonDrag() {
  if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
  m_nDragState = DragIdle;
  m_pDragAppt = nullptr;
  m_pDroppedAppt = nullptr;
  m_pHeldAppt = nullptr;
  delete m_pApptWnd;
  m_pApptWnd = nullptr;
  if (GetSafeHwnd()) Invalidate(TRUE);
}

CZELSchedule::DragSaved CZELScheduleHorz::SavedAtPress() const {
  return {m_pDragOrigEntity, m_dtSavedStart, m_dtSavedEnd, m_spanSavedLead, m_spanSavedTrail};
}

// Begins the time in which the host is asked about a drop. m_pHeldAppt lets a removal be noticed,
// DropLost tests for it after an event, and LetGoOfDrop ends it. m_pDroppedAppt is set only when a
// drag window was in use.
void CZELScheduleHorz::HoldDrop(CZELScheduleAppt* pAppt) {
  if (m_pApptWnd) {
    delete m_pApptWnd;
    m_pApptWnd = nullptr;
    m_pDroppedAppt = pAppt;
  }
  m_pDragAppt = nullptr;
  m_pHeldAppt = pAppt;
  // The place where the drag was last drawn must be repainted, as no further mouse move will do
  // it.
  if (GetSafeHwnd() && !m_rcDrag.IsRectEmpty()) InvalidateRect(&m_rcDrag, TRUE);
}

void CZELScheduleHorz::LetGoOfDrop() {
  m_pDroppedAppt = nullptr;
  m_pHeldAppt = nullptr;
}

BOOL CZELScheduleHorz::DropLost(CZELScheduleEntity* pAlso) {
  // pAlso names a further entity the caller still needs, and null means there is none to check.
  return !HeldStillThere() || (pAlso && !Shown(pAlso));
}
