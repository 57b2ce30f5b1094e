// The day view's mouse and key entry points: the hit test every mouse
// message starts with, the cursor, single and double clicks of the three
// buttons, hover, the common end of a mouse move and the keys that act on
// a drag.
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"

using zel::schedule_day::SpanMs;

// Turns the day view's mouse and key messages into hit parts, host notifications and steps of a
// drag. HitTest stores the part and the hovered items in members, which the cursor, button and
// move handlers then read. A left press arms a mode in m_nMouseMode, and OnMouseMove carries out
// the step for that mode. The click count, point, time and button of the last press stay in
// members to detect double clicks. Several handlers test ranges of hit parts or modes, so the
// order of those enumerators matters.
BEGIN_MESSAGE_MAP(CZELScheduleDay, CZELSchedule)
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_MBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEHOVER()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Truncates to full minutes: a span of 90 seconds counts as 1.
int SpanWholeMinutes(const CZELDataDateTimeSpan& span) {
  return static_cast<int>(SpanMs(span) / 60000);
}

BOOL KeyHeld(int nKey) { return ::GetKeyState(nKey) < 0; }

}  // namespace

// Tests from the outside in: time bars, entity column, header, appointment, time block. The
// results are cleared first, so an early exit leaves no item from the previous position behind.
void CZELScheduleDay::HitTest(int x, int y) {
  CZELScheduleAppt* pOldHover = m_pHoverAppt;
  m_pHoverAppt = nullptr;
  m_pHoverTimeBlock = nullptr;
  m_pHoverEntity = nullptr;
  m_pDividerEntity = nullptr;
  m_nHitPart = HitNone;
  const int W = m_nTimeBarWidth, H = m_nHeaderHeight;
  CRect rcClient;
  GetClientRect(&rcClient);

  // Each exit runs through here, so that a changed hover repaints both the old and the new
  // appointment and this view becomes the active one.
  auto finish = [&] {
    if (m_pHoverAppt != pOldHover) {
      InvalidateAppt(pOldHover);
      InvalidateAppt(m_pHoverAppt);
    }
    s_pActiveDayView = this;
  };

  if (m_bLeftTimeBar && x <= W) {
    m_nHitPart = y <= H ? HitTimeBarHeader : HitTimeBar;
    return finish();
  }
  if (m_bRightTimeBar && x >= rcClient.right - W) {
    m_nHitPart = y <= H ? HitSecondTimeBarHeader : HitSecondTimeBar;
    return finish();
  }
  m_pHoverEntity = EntityFromPoint(x, y);
  if (!m_pHoverEntity) {
    m_nHitPart = HitWorkSpace;
    return finish();
  }
  if (y <= H) {
    m_nHitPart = HitHeader;
    // Column borders can be grabbed only while m_nAutosize is below 2.
    if (m_nAutosize < 2) {
      const int L = m_bLeftTimeBar ? W : 0;
      const int nLeft = m_pHoverEntity->m_nPosition;
      // With a column starting at 200, x = 203 grabs the border of the column before it. The
      // leftmost column fails nLeft > L, as it has no left neighbour.
      if (nLeft > L && x - nLeft <= 5) {
        INT_PTR nIndex = -1;
        for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
          if (m_entities[i] == m_pHoverEntity) nIndex = i;
        // The border belongs to the column shown to the left: a hidden
        // entity between the two has no column to resize.
        while (--nIndex >= 0 && !(m_entities[nIndex] && m_entities[nIndex]->m_bChecked)) {
        }
        // With no checked entity further left, the part stays HitHeader.
        if (nIndex >= 0) {
          m_nHitPart = HitEntityDiv;
          m_pDividerEntity = m_entities[nIndex];
        }
      } else if (nLeft + m_pHoverEntity->m_nSize - x <= 5) {
        m_nHitPart = HitEntityDiv;
        m_pDividerEntity = m_pHoverEntity;
      }
    }
    return finish();
  }
  CRect R;
  m_pHoverAppt = ApptFromPoint(m_pHoverEntity, &R, x, y);
  if (!m_pHoverAppt) {
    m_pHoverTimeBlock = TimeBlockFromPoint(m_pHoverEntity, nullptr, x, y);
    m_nHitPart = m_pHoverTimeBlock ? HitTimeBlock : HitEntity;
    return finish();
  }

  const BOOL D = m_bLeadTrailDisplay;
  const int nLead = SpanWholeMinutes(m_pHoverAppt->GetLeadTime());
  const int nTrail = SpanWholeMinutes(m_pHoverAppt->GetTrailTime());
  // An interval of zero or less is replaced by 1 to keep the divisions below valid.
  const int I = m_nInterval > 0 ? m_nInterval : 1, S = m_nIntervalSize;
  const CZELScheduleAppt& a = *m_pHoverAppt;
  // A lead of 30 minutes at 20 pixels per 15-minute slot covers the top 40 pixels. A lead shorter
  // than one slot divides to 0 and gets no band. A start before the range has its lead out of
  // view, so it is not tested.
  if (nLead > 0 && y < R.top + (nLead / I) * S && a.m_dtStart >= m_dtRangeStart) {
    m_nHitPart = D ? HitApptLead : HitAppt;
    // The outer 8 pixels act as an edge only when the start falls on the view date.
    if (y - R.top <= 8 && a.m_dtStart.GetDate().Compare(&m_date) == 0)
      m_nHitPart = D ? HitApptLeadDiv : HitApptTop;
  } else if (nTrail > 0 && y > R.bottom - (nTrail / I) * S && a.m_dtEnd <= m_dtRangeEnd) {
    m_nHitPart = D ? HitApptTrail : HitAppt;
    if (R.bottom - y <= 8 && a.m_dtEnd.GetDate().Compare(&m_date) == 0)
      m_nHitPart = D ? HitApptTrailDiv : HitApptBottom;
  } else {
    m_nHitPart = HitAppt;
    if (D) {
      // With lead and trail displayed, the appointment's own edges lie inside those bands. The top
      // is tested first, so it wins where a short body brings the two 8-pixel zones together.
      const double dTop = R.top + static_cast<double>(nLead / I * S);
      const double dBottom = R.bottom - static_cast<double>(nTrail / I * S);
      if (y - dTop <= 8.0 && a.m_dtStart >= m_dtRangeStart)
        m_nHitPart = HitApptTop;
      else if (dBottom - y <= 8.0 && a.m_dtEnd <= m_dtRangeEnd)
        m_nHitPart = HitApptBottom;
    }
  }
  finish();
}

BOOL CZELScheduleDay::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // An open context menu of the control keeps the cursor it sets.
  if (m_pContextMenuOpen && *m_pContextMenuOpen) return CWnd::OnSetCursor(pWnd, nHitTest, message);
  HCURSOR hCursor = nullptr;
  // The cursor follows the part stored by the last hit test. A locked appointment gets no sizing
  // cursor.
  if (m_nHitPart >= HitApptTop && m_nHitPart <= HitApptBottom && m_pHoverAppt &&
      !m_pHoverAppt->m_bLocked)
    hCursor = m_hcurSizeNS;
  else if (m_nHitPart == HitTimeBar || m_nHitPart == HitSecondTimeBar)
    hCursor = m_hcurHandOpen;
  else if (m_nHitPart == HitEntityDiv)
    hCursor = m_hcurSizeWE;
  else if (m_nMouseMode == MouseTimeBarScroll)
    hCursor = m_hcurHandClosed;
  if (!hCursor) return CWnd::OnSetCursor(pWnd, nHitTest, message);
  ::SetCursor(hCursor);
  // TRUE stops further cursor handling, which would otherwise put the default cursor back.
  return TRUE;
}

// Needs an earlier counted click, close enough in time and place. The unsigned subtraction stays
// right when the message time wraps past zero.
BOOL CZELScheduleDay::IsDoubleClick(int x, int y) {
  const DWORD dwNow = static_cast<DWORD>(s_pfnGetMessageTime());
  return m_nClickCount >= 1 && dwNow - m_dwLastClickTime < ::GetDoubleClickTime() &&
         abs(m_ptLastClick.x - x) < ::GetSystemMetrics(SM_CXDOUBLECLK) &&
         abs(m_ptLastClick.y - y) < ::GetSystemMetrics(SM_CYDOUBLECLK);
}

// Must run after IsDoubleClick, because it overwrites the point and time which that test compares.
void CZELScheduleDay::EndButtonDown(UINT nMsg, CPoint point) {
  m_nClickCount += 1;
  m_ptLastClick = point;
  m_dwLastClickTime = static_cast<DWORD>(s_pfnGetMessageTime());
  m_nLastButtonMsg = nMsg;
}

void CZELScheduleDay::OtherButtonDown(UINT nMsg, LPCWSTR lpszButton, CPoint point) {
  // A press of a different button starts the count again, so left followed by right is never a
  // double click.
  if (m_nLastButtonMsg != nMsg) m_nClickCount = 0;
  HitTest(point.x, point.y);
  const BOOL bDouble = IsDoubleClick(point.x, point.y);
  const CString strLocation = GetHitPartName(m_nHitPart);
  // Free entity space is part of this range here; the left button treats it separately, because
  // there it can start a new appointment.
  if (m_nHitPart >= HitEntity && m_nHitPart <= HitWorkSpace) {
    if (bDouble)
      NotifyScheduleDblClick(m_pHoverEntity, lpszButton, strLocation);
    else
      NotifyScheduleClick(m_pHoverEntity, lpszButton, strLocation);
  } else if (m_nHitPart >= HitApptLead && m_nHitPart <= HitApptBottom && m_pHoverAppt) {
    if (bDouble) {
      NotifyApptDblClick(m_pHoverAppt, lpszButton);
      // EndButtonDown raises -1 to 0, so a quick third press counts as a single click again.
      m_nClickCount = -1;
    } else {
      NotifyApptClick(m_pHoverAppt, lpszButton);
    }
  } else if (m_nHitPart == HitTimeBlock && m_pHoverTimeBlock) {
    if (bDouble) {
      NotifyTimeBlockDblClick(m_pHoverTimeBlock, lpszButton);
      m_nClickCount = -1;
    } else {
      NotifyTimeBlockClick(m_pHoverTimeBlock, lpszButton);
    }
  }
  EndButtonDown(nMsg, point);
}

void CZELScheduleDay::OnMButtonDown(UINT nFlags, CPoint point) {
  OtherButtonDown(WM_MBUTTONDOWN, L"Middle", point);
  CWnd::OnMButtonDown(nFlags, point);
}

void CZELScheduleDay::OnRButtonDown(UINT nFlags, CPoint point) {
  OtherButtonDown(WM_RBUTTONDOWN, L"Right", point);
  CWnd::OnRButtonDown(nFlags, point);
}

// SendMessage returns only after the tree and its parent have handled the selection, so their code
// runs inside this call.
void CZELScheduleDay::SelectThroughTree(CZELScheduleAppt* pAppt) {
  if (!m_pTree || !pAppt || !pAppt->m_hTreeItem || pAppt->m_hTreeItem == TVI_ROOT) return;
  CWnd* pParent = GetParent();
  const HWND hTree = pParent ? ::GetDlgItem(pParent->GetSafeHwnd(), ZEL_SCHEDULE_TREE_ID) : nullptr;
  if (hTree)
    ::SendMessageW(hTree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(pAppt->m_hTreeItem));
}

void CZELScheduleDay::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_nLastButtonMsg != WM_LBUTTONDOWN) m_nClickCount = 0;
  HitTest(point.x, point.y);
  const BOOL bDouble = IsDoubleClick(point.x, point.y);
  const CString strLocation = GetHitPartName(m_nHitPart);
  if (m_nHitPart >= HitHeader && m_nHitPart <= HitWorkSpace) {
    if (bDouble)
      NotifyScheduleDblClick(m_pHoverEntity, L"Left", strLocation);
    else
      NotifyScheduleClick(m_pHoverEntity, L"Left", strLocation);
    if (m_nHitPart == HitTimeBar || m_nHitPart == HitSecondTimeBar) GrabTimeBar(point);
  } else if (m_nHitPart == HitEntity) {
    if (bDouble) {
      NotifyScheduleDblClick(m_pHoverEntity, L"Left", strLocation);
      // The entity is looked up again after the notification, in which host code runs; without a
      // result no appointment is proposed.
      m_pHoverEntity = Shown(m_pHoverEntity);
      if (m_pHoverEntity) ProposeNewAppt();
      m_nClickCount = -1;
      // The first press of the pair went through ArmNewAppt; the idle mode and the released
      // capture end what it began.
      m_nMouseMode = MouseIdle;
      if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    } else {
      NotifyScheduleClick(m_pHoverEntity, L"Left", strLocation);
      ArmNewAppt(point);
    }
  } else if (m_nHitPart == HitEntityDiv) {
    ArmEntityResize(point);
  } else if (CZELScheduleAppt* pAppt = m_pHoverAppt) {
    // The original values are taken before the tree or the host is called, so they describe the
    // appointment as it was at the press.
    m_pOrigEntity = pAppt->GetEntity();
    m_dtOrigStart = pAppt->m_dtStart;
    m_dtOrigEnd = pAppt->m_dtEnd;
    m_tsOrigLead = pAppt->GetLeadTime();
    m_tsOrigTrail = pAppt->GetTrailTime();
    m_dateDragStart = m_date;
    // The tree's selection runs through the control, which may let the
    // host remove the appointment.
    m_pDropAppt = pAppt;
    SelectThroughTree(pAppt);
    // From here on only the pointer read back from the member counts; null means the appointment
    // went away during the selection.
    pAppt = m_pDropAppt;
    m_pDropAppt = nullptr;
    if (!pAppt) {
      m_pHoverAppt = nullptr;
    } else if (m_nHitPart <= HitApptTrail) {
      // Parts up to HitApptTrail belong to the body and can move the whole appointment; the parts
      // after it are edges and go to StartResize.
      if (bDouble) {
        m_pDragAppt = nullptr;
        NotifyApptDblClick(pAppt, L"Left");
        m_nClickCount = -1;
        m_nMouseMode = MouseIdle;
      } else {
        // The click notification gets the same protection as the tree selection, since host code
        // runs there too.
        m_pDropAppt = pAppt;
        NotifyApptClick(pAppt, L"Left");
        pAppt = m_pDropAppt;
        m_pDropAppt = nullptr;
        // A locked appointment still reports its click but cannot be picked up.
        if (pAppt && !pAppt->m_bLocked) ArmMove(pAppt, point);
      }
    } else {
      StartResize(pAppt, point);
    }
  } else if (m_pHoverTimeBlock) {
    if (bDouble) {
      m_pDragAppt = nullptr;
      NotifyTimeBlockDblClick(m_pHoverTimeBlock, L"Left");
      m_nClickCount = -1;
      m_nMouseMode = MouseIdle;
    } else {
      NotifyTimeBlockClick(m_pHoverTimeBlock, L"Left");
    }
  }
  if (GetSafeHwnd()) SetFocus();
  EndButtonDown(WM_LBUTTONDOWN, point);
  CWnd::OnLButtonDown(nFlags, point);
}

// Looks up the point directly without HitTest, so the stored hover items and hit part stay as they
// are.
void CZELScheduleDay::OnMouseHover(UINT nFlags, CPoint point) {
  if (CZELScheduleAppt* pAppt = ApptFromPoint(nullptr, nullptr, point.x, point.y))
    NotifyApptHover(pAppt);
  else if (CZELScheduleNewTimeBlock* pBlock =
               TimeBlockFromPoint(nullptr, nullptr, point.x, point.y))
    NotifyTimeBlockHover(pBlock);
  CZELSchedule::OnMouseHover(nFlags, point);
}

// Escape is polled here as well as handled in OnKeyDown. The switch reads the mode after a
// possible cancel, so a cancelled drag does not take another step.
void CZELScheduleDay::OnMouseMove(UINT nFlags, CPoint point) {
  const BOOL bCaptured = ::GetCapture() == GetSafeHwnd();
  if (m_nMouseMode != MouseTimeBarScroll && m_nMouseMode != MouseEntityResize && bCaptured &&
      KeyHeld(VK_ESCAPE))
    CancelDrag(m_pDragAppt, m_nMouseMode);

  BOOL bUpdate = FALSE;
  // The drag steps may scroll the view; comparing the top minute afterwards detects that.
  const int nTopBefore = m_nTopMinute;
  switch (m_nMouseMode) {
    case MouseEntityResize:
      // No hit test in this mode: it would clear m_pDividerEntity, the column whose border was
      // grabbed.
      MoveEntityBorder(point);
      break;
    case MouseTimeBarScroll:
      HitTest(point.x, point.y);
      MoveTimeBarGrab(point);
      break;
    case MouseNewApptPending:
      HitTest(point.x, point.y);
      MoveNewPending(point);
      break;
    case MouseNewApptDrag:
      HitTest(point.x, point.y);
      MoveNewDrag(point);
      bUpdate = TRUE;
      break;
    case MouseMovePending:
      HitTest(point.x, point.y);
      MovePending(point);
      break;
    case MouseMoveAppt:
      HitTest(point.x, point.y);
      MoveAppt(point);
      bUpdate = TRUE;
      break;
    case MouseResizeTop:
    case MouseResizeLeadDiv:
      HitTest(point.x, point.y);
      bUpdate = ResizeTop(point);
      break;
    case MouseResizeTrailDiv:
    case MouseResizeBottom:
      HitTest(point.x, point.y);
      bUpdate = ResizeBottom(point);
      break;
    default:
      HitTest(point.x, point.y);
      break;
  }

  if (m_nMouseMode != MouseEntityResize)
    NotifyMouseMove(m_pHoverEntity, m_pHoverAppt, m_pHoverTimeBlock, GetHitPartName(m_nHitPart));
  // Paints pending changes at once, so the picture keeps up with the pointer during a drag or
  // scroll.
  if ((bUpdate || m_nTopMinute != nTopBefore) && GetSafeHwnd()) UpdateWindow();
  CZELSchedule::OnMouseMove(nFlags, point);
}

void CZELScheduleDay::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const int nMode = m_nMouseMode;
  // Where layered windows exist, Escape during a move is left to the polling in OnMouseMove;
  // new-appointment drags and resizes are cancelled here in either case.
  const BOOL bEscapeCancels = nMode == MouseNewApptDrag ||
                              (nMode >= MouseResizeTop && nMode <= MouseResizeBottom) ||
                              !s_pfnHasLayeredWindows();
  if (bEscapeCancels && ::GetCapture() == GetSafeHwnd() && nChar == VK_ESCAPE) {
    CancelDrag(m_pDragAppt, nMode);
  } else if (nChar == VK_CONTROL && nMode == MouseMoveAppt && m_pDragWnd &&
             m_pDragWnd->GetSafeHwnd() && ::GetCapture() == GetSafeHwnd()) {
    // Redraws the drag window as soon as Ctrl goes down, without waiting for the next mouse move;
    // OnKeyUp does the same for its release.
    m_pDragWnd->InvalidateRect(nullptr, TRUE);
    m_pDragWnd->UpdateWindow();
  }
  CZELSchedule::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CZELScheduleDay::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_CONTROL && m_nMouseMode == MouseMoveAppt && m_pDragWnd &&
      m_pDragWnd->GetSafeHwnd() && ::GetCapture() == GetSafeHwnd()) {
    m_pDragWnd->InvalidateRect(nullptr, TRUE);
    m_pDragWnd->UpdateWindow();
  }
  CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}
