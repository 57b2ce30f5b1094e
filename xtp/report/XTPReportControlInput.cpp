// The control's mouse: presses and releases steered by the behaviour
// settings, double clicks, hot tracking and its notification, the start of
// a row drag, the wheel and the context menu; and the control's timers.
#include <cstdlib>

#include "xtp/report/XTPReportBehavior.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"

namespace {

constexpr UINT_PTR kDragScrollTimer = 7;
constexpr UINT_PTR kEditExpiryTimer = 10;
constexpr UINT_PTR kDelayEditTimer = 20;
constexpr UINT kEditExpiryPeriod = 3000;
// A drag starts once the pointer moved more than this from the press.
constexpr int kDragThreshold = 3;
// The resource theme draws hot group-row buttons.
constexpr int kResourceThemeKind = 4;
}  // namespace

void CXTPReportControl::OnButtonAction(CXTPReportBehaviorRowMouseButton* pBehavior, UINT nFlags,
                                       CPoint point) {
  const BOOL bControl = ::GetKeyState(VK_CONTROL) < 0 || m_bMultiSelectionMode;
  const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
  CXTPReportRow* pRow = HitTestRow(point);
  CXTPReportRowHold keep(pRow);
  XTP_REPORTRECORDITEM_CLICKARGS args;
  if (pRow) {
    args.pControl = this;
    args.pRow = pRow;
    args.pItem = pRow->HitTest(point, &args.rcItem, &args.pColumn);
    args.ptClient = point;
  }
  const BOOL bPress = pBehavior->m_nDirection == 0;
  if (bPress) {
    m_mouseDownState.ptMouse = point;
    m_mouseDownState.bCtrl = bControl;
    m_mouseDownState.bShift = bShift;
    m_mouseDownState.nRowIndex = pRow ? pRow->GetIndex() : -1;
    m_mouseDownState.bRowSelected = pRow ? pRow->IsSelected() : FALSE;
  }
  // A release is judged with the keys of its press.
  CXTPReportBehaviorRowModifier* pModifier = m_mouseDownState.bShift  ? pBehavior->Shift
                                             : m_mouseDownState.bCtrl ? pBehavior->Control
                                                                      : pBehavior->None;
  const int nAnchor = GetFocusedRowIndex();
  if (bPress) {
    if (::GetFocus() != GetSafeHwnd()) SetFocus();
    EditItem(nullptr);
  }
  const BOOL bLeft = pBehavior->m_nButton == 1;
  if (m_pReportHeader && bLeft) {
    if (bPress)
      m_pReportHeader->OnLButtonDown(point);
    else
      m_pReportHeader->OnLButtonUp(nFlags, point);
  }

  BOOL bRowDone = pRow == nullptr;
  if (pRow == nullptr) {
    if (m_bSelectionClearOnEmptyClick && !bControl && !bShift) m_pSelectedRows->Clear();
  } else if (bLeft && (bPress ? pRow->OnLButtonDown(&args) : pRow->OnLButtonUp(&args))) {
    bRowDone = TRUE;  // the row or its item took the click
  } else if (pRow->GetSection() == nullptr || !pRow->GetSection()->IsAllowAccess()) {
    bRowDone = TRUE;
  }

  if (!bRowDone) {
    BeginUpdate();
    if (pBehavior->bDragBegin) {
      m_ptDrag = point;
      m_bPrepareDrag = TRUE;
    }
    if (pBehavior->bDragCancel) {
      m_bPrepareDrag = FALSE;
      StopDragScrollTimer();
    }
    const BOOL bSelected = pRow->IsSelected();
    const BOOL bKeepSelection = bSelected && pModifier->bKeepSelectedSelection;
    const BOOL bKeepFocus = bSelected && pModifier->bKeepSelectedFocus;
    if (pBehavior->bFocusColumn && m_bFocusSubItems) {
      if (args.pItem && args.pItem->IsFocusable()) {
        SetFocusedColumn(args.pColumn);
      } else if (m_pFocusedColumn) {
        m_pFocusedColumn = nullptr;
        OnSelectionChanged();
      }
    }
    if ((pModifier->bFocusRow || pModifier->bFocusRowTemporarily) && !bKeepFocus) SetFocusedRow(pRow);
    const BOOL bToggle = m_mouseDownState.bCtrl && m_mouseDownState.bRowSelected && !bPress &&
                         pRow->GetIndex() == m_mouseDownState.nRowIndex;
    if ((pModifier->bSelectRow && !bKeepSelection) || bToggle) {
      if (pModifier->bSelectRowWithKeys) {
        SelectRowWithKeys(pRow, nAnchor, bShift, bControl);
        if (m_pSectionBody->IsAllowSelection() && m_bMultipleSelection && !bShift && bControl)
          m_pSelectedRows->Invert(pRow);
      } else if (pRow->GetSection()->IsAllowSelection()) {
        m_pSelectedRows->Select(pRow);
      }
    }
    if (pBehavior->bEnsureVisible) EnsureVisible(pRow);
    if (pBehavior->bClick) {
      pRow->OnClick(point);
      if (pBehavior->bSpreadCheck && args.pItem)
        SetCheckedStateOfSelectedRows(args.pItem->GetIndex(), args.pItem->GetCheckedState());
    }
    EndUpdate();
  }

  if (pBehavior->bContextMenu && m_pSections->HitTest(point)) {
    if (pRow) {
      pRow->OnContextMenu(point);
    } else {
      CPoint ptScreen = point;
      ClientToScreen(&ptScreen);
      SendMessageToParent(nullptr, nullptr, nullptr, NM_RCLICK, &ptScreen, -1);
    }
  }
  if (pModifier->bFocusRowTemporarily) {
    // Without a row at the anchor no row had the focus: none has it again.
    // Checked here: virtual rows answer any index.
    CXTPReportRow* pBack = nAnchor >= 0 && nAnchor < m_pRows->GetCount() ? m_pRows->GetAt(nAnchor) : nullptr;
    BeginUpdate();
    SetFocusedRow(pBack);
    EndUpdate();
  }
  if (m_pSelectedRows->IsChanged()) OnSelectionChanged();
}

void CXTPReportControl::OnLButtonDown(UINT nFlags, CPoint point) {
  CWnd::OnLButtonDown(nFlags, point);
  m_nLastButtonMessage = WM_LBUTTONDOWN;
  OnButtonAction(m_pBehavior->Row->MouseDown->Left, nFlags, point);
}

void CXTPReportControl::OnLButtonUp(UINT nFlags, CPoint point) {
  CWnd::OnLButtonUp(nFlags, point);
  // A release without a press here is left alone unless the header tracks.
  if (m_nLastButtonMessage != WM_LBUTTONDOWN && m_nLastButtonMessage != WM_LBUTTONDBLCLK &&
      m_mouseMode == 0)
    return;
  m_nLastButtonMessage = WM_LBUTTONUP;
  OnButtonAction(m_pBehavior->Row->MouseUp->Left, nFlags, point);
}

void CXTPReportControl::OnRButtonDown(UINT nFlags, CPoint point) {
  CWnd::OnRButtonDown(nFlags, point);
  OnButtonAction(m_pBehavior->Row->MouseDown->Right, nFlags, point);
}

void CXTPReportControl::OnRButtonUp(UINT nFlags, CPoint point) {
  CWnd::OnRButtonUp(nFlags, point);
  if (GetSafeHwnd()) OnButtonAction(m_pBehavior->Row->MouseUp->Right, nFlags, point);
}

void CXTPReportControl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CWnd::OnLButtonDblClk(nFlags, point);
  m_nLastButtonMessage = WM_LBUTTONDBLCLK;
  EditItem(nullptr);
  if (m_uiDelayEditTimer) {
    KillTimer(kDelayEditTimer);
    m_uiDelayEditTimer = 0;
  }
  m_iLastRqstEditRow = m_iLastRqstEditCol = -1;
  if (m_pReportHeader) m_pReportHeader->OnLButtonDblClk(point);
  CXTPReportRow* pRow = HitTestRow(point);
  CXTPReportRowHold keep(pRow);
  if (pRow) {
    pRow->OnDblClick(point);
  } else if (GetSafeHwnd()) {
    SendMessageToParent(nullptr, nullptr, nullptr, NM_DBLCLK, &point, -1);
  }
}

void CXTPReportControl::OnMouseMove(UINT nFlags, CPoint point) {
  CWnd::OnMouseMove(nFlags, point);
  if (m_pReportHeader) m_pReportHeader->OnMouseMove(nFlags, point);
  CXTPReportRow* pRow = nullptr;
  CXTPReportRecordItem* pItem = nullptr;
  CXTPReportColumn* pColumn = nullptr;
  CXTPReportHyperlink* pHotHyperlink = nullptr;
  CXTPReportGroupRow* pHotGroupRow = nullptr;
  if (m_mouseMode == 0) pRow = HitTestRow(point);
  CXTPReportRowHold keep(pRow);
  if (pRow) {
    pRow->OnMouseMove(nFlags, point);
    if (m_bShowTooltips && nFlags == 0) pRow->ShowToolTip(point, m_pTip);
    pItem = pRow->HitTest(point, nullptr, &pColumn);
    if (pItem) {
      const int nHyperlink = pItem->HitTestHyperlink(point);
      if (nHyperlink >= 0) pHotHyperlink = pItem->GetHyperlinkAt(nHyperlink);
    }
    if (pRow->IsGroupRow() && m_pPaintManager->m_nReportTheme == kResourceThemeKind &&
        pRow->m_rcCollapse.PtInRect(point))
      pHotGroupRow = static_cast<CXTPReportGroupRow*>(pRow);
  }
  if (pRow != m_pHotRow) {
    if (GetSafeHwnd()) {
      TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, GetSafeHwnd(), 0};
      ::TrackMouseEvent(&tme);
    }
    if (pRow) pRow->InternalAddRef();
    if (m_pHotRow) m_pHotRow->InternalRelease();
    m_pHotRow = pRow;
  }
  if (m_bPrepareDrag && (std::abs(point.x - m_ptDrag.x) > kDragThreshold ||
                         std::abs(point.y - m_ptDrag.y) > kDragThreshold)) {
    m_bPrepareDrag = FALSE;
    OnBeginDrag(m_ptDrag, nFlags);
  }
  if (pHotHyperlink != m_pHotHyperlink || pHotGroupRow != m_pHotExpandButtonRow) {
    m_pHotHyperlink = pHotHyperlink;
    m_pHotExpandButtonRow = pHotGroupRow;
    RedrawControl();
  }
  if (GetSafeHwnd())
    SendMessageToParent(pRow, pItem, pColumn, XTP_REPORT_NOTIFY_MOUSEMOVE, &point, -1);
}

// A move to nowhere: the hot states go.
void CXTPReportControl::OnMouseLeave() { OnMouseMove(0, CPoint(-1, -1)); }

void CXTPReportControl::OnBeginDrag(CPoint point, UINT nFlags) {
  if (GetSafeHwnd() &&
      SendMessageToParent(nullptr, nullptr, nullptr, XTP_REPORT_NOTIFY_BEGIN_DRAG, &point, -1) != 0)
    return;
  if ((nFlags & MK_RBUTTON) &&
      SendMessageToParent(nullptr, nullptr, nullptr, XTP_REPORT_NOTIFY_BEGIN_RDRAG, &point, -1) != 0)
    return;
  // Rows are dragged only with a records format and copy or move allowed;
  // nothing in the system sets them.
  if (m_cfReport == 0 || (m_nDragFlags & (2 | 4)) == 0) return;
  RunRecordsDrag();
}

BOOL CXTPReportControl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (m_bVScrollBarVisible) {
    int nSteps = 0;
    UINT nCode = 0;
    if (m_nWheelLines == WHEEL_PAGESCROLL) {
      nSteps = zDelta / WHEEL_DELTA;
      nCode = nSteps > 0 ? SB_PAGEUP : SB_PAGEDOWN;
    } else {
      nSteps = zDelta * static_cast<int>(m_nWheelLines) / WHEEL_DELTA;
      nCode = nSteps > 0 ? SB_LINEUP : SB_LINEDOWN;
    }
    BeginUpdate();
    for (int i = 0; i < std::abs(nSteps); i++) OnVScroll(nCode, 0, nullptr);
    EndUpdate();
    UpdateWindow();
  }
  return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CXTPReportControl::OnContextMenu(CWnd*, CPoint point) {
  if (m_mouseMode != 0) return;
  if (point.x == -1 && point.y == -1) {
    // From the keyboard: the focused row's corner, else the body's.
    if (CXTPReportRow* pFocused = GetFocusedRow()) {
      CXTPReportRowHold keep(pFocused);
      const CRect rc = pFocused->GetRect();
      pFocused->OnContextMenu(CPoint(rc.left, rc.bottom));
    } else {
      CPoint pt = m_pSectionBody->m_rcSection.TopLeft();
      ClientToScreen(&pt);
      SendMessageToParent(nullptr, nullptr, nullptr, NM_RCLICK, &pt, -1);
    }
    return;
  }
  ScreenToClient(&point);
  if (m_pReportHeader && (m_rcHeaderArea.PtInRect(point) || m_rcGroupByArea.PtInRect(point)))
    m_pReportHeader->OnContextMenu(point);
}

void CXTPReportControl::OnCaptureChanged(CWnd* pWnd) {
  if (m_mouseMode != 0 && m_pReportHeader) m_pReportHeader->CancelMouseMode();
  CWnd::OnCaptureChanged(pWnd);
}

BOOL CXTPReportControl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // The header's cursor stays while it tracks the mouse, rather than the
  // class's arrow at every move.
  if (nHitTest == HTCLIENT && m_mouseMode != 0 && m_mouseMode != xtpReportMouseOverRowDivide &&
      m_pReportHeader) {
    ::SetCursor(m_pReportHeader->GetMouseModeCursor());
    return TRUE;
  }
  if (nHitTest == HTCLIENT && m_mouseMode == xtpReportMouseOverRowDivide) return TRUE;
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// --- Focus messages

void CXTPReportControl::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
  RedrawControl();
}

void CXTPReportControl::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  StopDragScrollTimer();
  RedrawControl();
}

void CXTPReportControl::OnSysColorChange() {
  CWnd::OnSysColorChange();
  m_pPaintManager->RefreshMetrics();
  RedrawControl();
}

void CXTPReportControl::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
  CWnd::OnStyleChanged(nStyleType, lpStyleStruct);
  RedrawControl();
}

UINT CXTPReportControl::OnGetDlgCode() {
  return DLGC_WANTARROWS | DLGC_WANTCHARS | (m_bFocusSubItems ? DLGC_WANTTAB : 0);
}

// --- Timers

void CXTPReportControl::StartDragScrollTimer() {
  if (m_uAutoScrollTimerID == 0 && GetSafeHwnd())
    m_uAutoScrollTimerID = SetTimer(kDragScrollTimer, m_nAutoVScrollTimerResolution, nullptr);
}

void CXTPReportControl::StopDragScrollTimer() {
  if (m_uAutoScrollTimerID == 0) return;
  if (GetSafeHwnd()) KillTimer(kDragScrollTimer);
  m_uAutoScrollTimerID = 0;
}

void CXTPReportControl::StartDelayEditTimer() {
  if (GetSafeHwnd() == nullptr) return;
  if (m_uiDelayEditTimer) KillTimer(kDelayEditTimer);
  m_uiDelayEditTimer = SetTimer(kDelayEditTimer, m_uiDelayEditMaxTime, nullptr);
}

void CXTPReportControl::StartEditTimer() {
  if (GetSafeHwnd() == nullptr) return;
  if (m_uRqstEditTimer) {
    KillTimer(kEditExpiryTimer);
    m_iLastRqstEditRow = m_iLastRqstEditCol = -1;
  }
  m_uRqstEditTimer = SetTimer(kEditExpiryTimer, kEditExpiryPeriod, nullptr);
}

void CXTPReportControl::KillEditTimer() {
  if (m_uRqstEditTimer == 0) return;
  if (GetSafeHwnd()) KillTimer(kEditExpiryTimer);
  m_uRqstEditTimer = 0;
  m_iLastRqstEditRow = m_iLastRqstEditCol = -1;
}

void CXTPReportControl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kDelayEditTimer) {
    KillTimer(kDelayEditTimer);
    m_uiDelayEditTimer = 0;
    if (m_iLastRqstEditRow != -1 && m_iLastRqstEditCol != -1 && m_iLastRqstEditRow < m_pRows->GetCount() &&
        m_bEditOnDelayClick) {
      XTP_REPORTRECORDITEM_ARGS args(this, m_pRows->GetAt(m_iLastRqstEditRow),
                                     m_pColumns->Find(m_iLastRqstEditCol));
      EditItem(&args);
      StartEditTimer();
    }
  } else if (nIDEvent == kDragScrollTimer) {
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    DoDragScroll(m_ptDrag, pt);
  } else if (nIDEvent == kEditExpiryTimer) {
    KillTimer(kEditExpiryTimer);
    m_uRqstEditTimer = 0;
    m_iLastRqstEditRow = m_iLastRqstEditCol = -1;
  }
  CWnd::OnTimer(nIDEvent);
}
