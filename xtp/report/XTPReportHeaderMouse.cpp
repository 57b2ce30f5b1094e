// What the header does with the mouse: divider resize and best fit, sort
// by click, the plus-minus button, and dragging columns to reorder, group,
// ungroup or hide them.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "xtp/common/XTPDragTracker.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportHeaderDragWnd.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"

namespace {

// The header row widened to the right edge of the client area.
CRect HeaderRowArea(CXTPReportControl* pControl, const CRect& rcHeader) {
  CRect rc = rcHeader;
  if (pControl->GetSafeHwnd()) {
    CRect rcClient;
    pControl->GetClientRect(&rcClient);
    rc.right = rcClient.right;
  }
  return rc;
}

}  // namespace

void CXTPReportHeader::OnMouseMove(UINT, CPoint point) {
  UpdateHotColumn(point);
  if (CXTPReportColumn* pUnder = HitTest(point)) {
    const int nFromRight = pUnder->m_rcColumn.right - point.x;
    // Lets the tip switch between the caption and Expand/Collapse.
    if (pUnder->IsPlusMinus() && nFromRight >= 16 && nFromRight <= 20 &&
        m_pControl->GetToolTipContext())
      m_pControl->GetToolTipContext()->DeactivateToolTip();
  }
  int& nMode = m_pControl->m_mouseMode;
  if (m_bAllowColumnResize && (nMode == xtpReportMouseNothing || nMode == xtpReportMouseOverDivider) &&
      HitTestDivider(point)) {
    if (nMode == xtpReportMouseNothing) ::SetCursor(m_hResizeCursor);
    nMode = xtpReportMouseOverDivider;
    return;
  }
  if (nMode == xtpReportMousePrepareDragColumn) {
    CXTPReportColumn* pColumn = m_pDragColumn;
    if (pColumn == nullptr) return;
    if (!(m_bAllowColumnReorder || (m_bAllowColumnRemove && pColumn->m_bAllowRemove) ||
          m_pControl->m_bShowGroupBox))
      return;
    if (std::abs(point.x - m_ptMouse.x) + std::abs(point.y - m_ptMouse.y) < 4) return;
    if (!pColumn->m_bAllowDrag) {
      m_pDragColumn = nullptr;
      nMode = xtpReportMouseNothing;
      m_pControl->RedrawControl();
      return;
    }
    nMode = xtpReportMouseDraggingColumn;
    m_nDragState = m_bDragHeader ? xtpReportDragHeader : xtpReportDragGroupBox;
    CRect rc = pColumn->m_rcColumn;
    if (m_bDragGroupBox) rc.right = rc.left + pColumn->m_rcGroupBy.Width();
    if (m_pControl->GetSafeHwnd()) {
      m_pControl->ClientToScreen(&rc);
      CXTPReportHeaderDragWnd* pWnd = new CXTPReportHeaderDragWnd();
      if (pWnd->Create(rc, this, m_pControl->GetPaintManager(), pColumn))
        m_pDragWnd = pWnd;
      else
        delete pWnd;  // no window: the drag goes on without the image
    }
    m_nVisIndex = pColumn->GetVisibleIndex();
    return;
  }
  if (nMode == xtpReportMouseDraggingColumn && m_pDragColumn) {
    CXTPReportColumn* pColumn = m_pDragColumn;
    if (m_pDragWnd && m_pDragWnd->GetSafeHwnd() && m_pControl->GetSafeHwnd()) {
      CPoint ptScreen = point;
      m_pControl->ClientToScreen(&ptScreen);
      CRect rcWnd;
      m_pDragWnd->GetWindowRect(&rcWnd);
      m_pDragWnd->SetWindowPos(&CWnd::wndTopMost, ptScreen.x - rcWnd.Width() / 2,
                               ptScreen.y - rcWnd.Height() / 2, 0, 0,
                               SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    const CRect rcHeaderRow = HeaderRowArea(m_pControl, m_rcHeader);
    const BOOL bInHeader = rcHeaderRow.PtInRect(point);
    const BOOL bInGroupBox = pColumn->IsGroupable() && m_rcGroupBy.PtInRect(point);
    if (!bInHeader && !bInGroupBox) {
      if (m_nDragState != xtpReportDragOutside) {
        if (m_bAllowColumnRemove && pColumn->m_bAllowRemove) ::SetCursor(m_hDontDropCursor);
        m_nDropIndex = -1;
        HideDropMarker();
        m_nDragState = xtpReportDragOutside;
      }
      return;
    }
    int nIndex;
    if (bInHeader) {
      nIndex = m_bAllowColumnReorder ? FindHeaderColumn(point) : -1;
    } else {
      nIndex = FindGroupByColumn(point, FALSE);
    }
    if (m_nDragState != xtpReportDragHeader && m_nDragState != xtpReportDragGroupBox)
      ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    SetDropPosition(nIndex, bInHeader);
    m_nDragState = bInHeader ? xtpReportDragHeader : xtpReportDragGroupBox;
    return;
  }
  if (nMode != xtpReportMouseNothing) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    nMode = xtpReportMouseNothing;
  }
}

void CXTPReportHeader::OnLButtonDown(CPoint point) {
  if (m_pControl->GetSafeHwnd()) m_pControl->SetCapture();
  int& nMode = m_pControl->m_mouseMode;
  if (nMode == xtpReportMouseOverDivider) {
    CXTPReportColumn* pColumn = HitTestDivider(point);
    if (pColumn && pColumn->IsResizable() && m_bAllowColumnResize &&
        (!m_bAutoColumnSizing || (HasResizableAfter(pColumn) &&
                                  pColumn != m_pColumns->GetLastVisibleColumn()))) {
      nMode = xtpReportMouseNothing;
      StartColumnResize(pColumn, point);
    }
    return;
  }
  if (nMode != xtpReportMouseNothing) return;
  CXTPReportColumn* pColumn = nullptr;
  BOOL bHeader = FALSE;
  if (m_rcHeader.PtInRect(point)) {
    pColumn = HitTest(point);
    bHeader = TRUE;
  } else if (m_rcGroupBy.PtInRect(point)) {
    const int nIndex = FindGroupByColumn(point, TRUE);
    CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
    if (nIndex >= 0 && nIndex < pGroups->GetCount()) pColumn = pGroups->GetAt(nIndex);
  }
  if (pColumn == nullptr) return;
  m_pDragColumn = pColumn;
  m_bDragHeader = bHeader;
  m_bDragGroupBox = !bHeader;
  m_nDropIndex = -1;
  m_ptMouse = point;
  nMode = xtpReportMousePrepareDragColumn;
  m_pControl->RedrawControl();
}

void CXTPReportHeader::StartColumnResize(CXTPReportColumn* pColumn, CPoint point) {
  if (pColumn == nullptr || m_pControl->GetSafeHwnd() == nullptr) return;
  CRect rcClient;
  m_pControl->GetClientRect(&rcClient);
  CRect rc(pColumn->m_rcColumn.left, pColumn->m_rcColumn.top, pColumn->m_rcColumn.right,
           rcClient.bottom);
  {
    CClientDC dc(m_pControl);
    CRect rcBounds;
    if ((::GetBoundsRect(dc.GetSafeHdc(), &rcBounds, 0) & DCB_SET) && rcBounds.bottom < rc.bottom)
      rc.bottom = rcBounds.bottom;
  }
  const int nMax = pColumn->GetMaxWidth() != 0 ? pColumn->GetMaxWidth() : GetMaxAvailableWidth(pColumn);
  const int nMin = pColumn->GetMinWidth();
  // The column's fixed edge and its divider on the screen; in a mirrored
  // window the divider lies left of the fixed edge and the band with it.
  CPoint ptFixed(rc.left, rc.top), ptDivider(rc.right, rc.bottom);
  m_pControl->ClientToScreen(&ptFixed);
  m_pControl->ClientToScreen(&ptDivider);
  const BOOL bMirrored = ptDivider.x < ptFixed.x;
  CRect rcTracker, rcAvail;
  if (bMirrored) {
    rcTracker.SetRect(ptDivider.x - 1, ptFixed.y, ptDivider.x, ptDivider.y);
    rcAvail.SetRect(ptFixed.x - nMax, ptFixed.y, ptFixed.x - nMin, ptDivider.y);
  } else {
    rcTracker.SetRect(ptDivider.x, ptFixed.y, ptDivider.x + 1, ptDivider.y);
    rcAvail.SetRect(ptFixed.x + nMin, ptFixed.y, ptFixed.x + nMax, ptDivider.y);
  }
  CPoint ptStart = point;
  m_pControl->ClientToScreen(&ptStart);
  CXTPDragTracker tracker(TRUE, m_pControl->m_bDesktopTrackerMode);
  if (tracker.Track(m_pControl, rcTracker, TRUE, rcAvail, ptStart)) {
    // The width runs from the fixed edge to where the line was let go.
    ResizeColumn(pColumn, bMirrored ? ptFixed.x - rcTracker.right : rcTracker.left - ptFixed.x);
    m_pControl->RedrawControl();
  }
}

void CXTPReportHeader::OnLButtonDblClk(CPoint point) {
  if (m_pControl->m_mouseMode != xtpReportMouseOverDivider) return;
  // The column left of the divider.
  CXTPReportColumn* pColumn = HitTest(CPoint(point.x - (m_nResizeCaptureRange + 1), point.y));
  if (pColumn) BestFit(pColumn);
}

void CXTPReportHeader::BestFit(CXTPReportColumn* pColumn) {
  if (pColumn == nullptr || !pColumn->IsResizable() || !m_bAllowColumnResize) return;
  if (m_bAutoColumnSizing &&
      (m_pControl->m_bStrictBestFit || !HasResizableAfter(pColumn) ||
       pColumn == m_pColumns->GetLastVisibleColumn()))
    return;
  const int nWidth = std::min(GetMaxAvailableWidth(pColumn), pColumn->GetBestFitWidth());
  if (nWidth > pColumn->GetMinWidth()) {
    ResizeColumn(pColumn, nWidth);
    m_pControl->RedrawControl();
  }
}

void CXTPReportHeader::OnLButtonUp(UINT nFlags, CPoint point) {
  const int nMode = m_pControl->m_mouseMode;
  m_pControl->m_mouseMode = xtpReportMouseNothing;
  if (m_pControl->GetSafeHwnd() && ::GetCapture() == m_pControl->GetSafeHwnd()) ::ReleaseCapture();
  CXTPReportColumn* pColumn = m_pDragColumn;
  if (nMode == xtpReportMouseDraggingColumn && pColumn) {
    EndColumnDrag(nFlags, point, pColumn);
    return;
  }
  if (pColumn && HitTest(point) == pColumn) {
    if (!pColumn->IsPlusMinus()) {
      m_pControl->SendMessageToParent(nullptr, nullptr, pColumn, static_cast<UINT>(NM_CLICK), &point);
    } else if (pColumn->m_rcColumn.right - point.x <= 15 && m_pColumns->GetCount() > 0) {
      pColumn->SetExpanded(!pColumn->IsExpanded());
      m_bDragHeader = FALSE;
      m_nDragState = xtpReportDragUndecided;
      // Not kept past the release: the column may go away later.
      m_pDragColumn = nullptr;
      m_pControl->SendMessageToParent(nullptr, nullptr, pColumn,
                                      static_cast<UINT>(XTP_REPORT_NOTIFY_COLUMN_EXPAND), &point);
      return;
    }
  }
  if (nMode == xtpReportMousePrepareDragColumn && pColumn) {
    m_pDragColumn = nullptr;
    if (!pColumn->IsSortable() || !m_bAllowColumnSort)
      m_pControl->RedrawControl();
    else
      SortByClick(pColumn, m_bDragGroupBox);
    m_bDragHeader = m_bDragGroupBox = FALSE;
  }
}

void CXTPReportHeader::SortByClick(CXTPReportColumn* pColumn, BOOL bFromGroupBox) {
  BOOL bRepopulate = FALSE;
  if (bFromGroupBox) {
    pColumn->SetSortIncreasing(!pColumn->IsSortedIncreasing());
  } else {
    CXTPReportColumnOrder* pOrder = m_bShowItemsInGroups && pColumn->IsGroupable()
                                        ? m_pColumns->GetGroupsOrder()
                                        : m_pColumns->GetSortOrder();
    const BOOL bWasInOrder = pOrder->IndexOf(pColumn) >= 0;
    if (::GetKeyState(VK_SHIFT) < 0) {
      if (bWasInOrder) {
        pColumn->SetSortIncreasing(!pColumn->IsSortedIncreasing());
      } else {
        pOrder->Add(pColumn);
        bRepopulate = m_bShowItemsInGroups;
      }
    } else {
      if (m_bShowItemsInGroups && !m_bAllowColumnRemove)
        for (int i = 0; i < pOrder->GetCount(); i++) pOrder->GetAt(i)->SetVisible(TRUE);
      pOrder->Clear();
      pOrder->Add(pColumn);
      bRepopulate = m_bShowItemsInGroups;
      if (bWasInOrder) pColumn->SetSortIncreasing(!pColumn->IsSortedIncreasing());
    }
  }
  // The selection is kept by record, as the rows are made again.
  std::vector<int> arrSelected;
  CXTPReportSelectedRows* pSelected = m_pControl->GetSelectedRows();
  for (int i = 0; pSelected && i < pSelected->GetCount(); i++) {
    CXTPReportRow* pRow = pSelected->GetAt(i);
    if (pRow && pRow->GetRecord()) arrSelected.push_back(pRow->GetRecord()->GetIndex());
  }
  m_pControl->SendNotifyMessage(static_cast<UINT>(XTP_REPORT_NOTIFY_SORT_ORDER_CHANGING));
  if (bRepopulate)
    m_pControl->Populate();
  else
    m_pControl->ReSortRows();
  CXTPReportSection* pBody = m_pControl->GetSectionBody();
  for (int nIndex : arrSelected) {
    CXTPReportRecord* pRecord = pBody->GetRecords()->GetAt(nIndex);
    CXTPReportRow* pRow = pRecord ? pBody->GetRows()->FindInTree(pRecord) : nullptr;
    if (pRow) pRow->SetSelected(TRUE);
  }
  m_pControl->SendNotifyMessage(static_cast<UINT>(XTP_REPORT_NOTIFY_SORT_ORDER_CHANGED));
  if (bRepopulate)
    OnColumnsChanged(xtpReportColumnGroupOrderChanged | xtpReportColumnAddedToGroupOrder |
                         xtpReportColumnRemovedFromGroupOrder,
                     pColumn);
}

void CXTPReportHeader::EndColumnDrag(UINT nFlags, CPoint point, CXTPReportColumn* pColumn) {
  BOOL bChanged = FALSE;
  const int nState = m_nDragState;
  const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
  CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
  if (nState == xtpReportDragOutside) {
    if (m_bAllowColumnRemove && pColumn->m_bAllowRemove) {
      if (m_bDragHeader) {
        pColumn->SetVisible(FALSE);
      } else if (m_bDragGroupBox) {
        pGroups->Remove(pColumn);
        bChanged = TRUE;
        m_pControl->Populate();
      }
    }
  } else if ((nState == xtpReportDragHeader || nState == xtpReportDragGroupBox) && m_nDropIndex >= 0) {
    if (HeaderRowArea(m_pControl, m_rcHeader).PtInRect(point)) {
      pColumn->SetVisible(TRUE);
      m_pColumns->ChangeColumnOrder(m_nDropIndex, pColumn->GetIndex());
      if (m_bDragGroupBox && !bCtrl) {
        pGroups->Remove(pColumn);
        bChanged = TRUE;
        m_pControl->Populate();
      }
    } else {
      // Grouping by whole columns would scroll the view while it changes.
      const int nSavedMode = m_pControl->m_scrollModeH;
      if (pColumn->GetVisibleIndex() > 0 && nSavedMode == 1) m_pControl->m_scrollModeH = 2;
      pGroups->InsertAt(m_nDropIndex, pColumn);
      bChanged = TRUE;
      if (m_bDragHeader && !bCtrl) pColumn->SetVisible(FALSE);
      m_pControl->Populate();
      m_pControl->m_scrollModeH = nSavedMode;
    }
  }
  int nReason = bChanged ? xtpReportColumnGroupOrderChanged : xtpReportColumnsChanged;
  if (nState == xtpReportDragHeader && m_bDragGroupBox) nReason |= xtpReportColumnBackFromGroupBox;
  if (bChanged) {
    if (m_bDragGroupBox)
      nReason |= xtpReportColumnRemovedFromGroupOrder;
    else if (nState == xtpReportDragGroupBox)
      nReason |= xtpReportColumnAddedToGroupOrder;
  }
  m_nDragState = xtpReportDragUndecided;
  OnColumnsChanged(nReason, pColumn);
  m_nDropIndex = -1;
  DestroyDragWindows();
  m_pDragColumn = nullptr;
  m_bDragHeader = m_bDragGroupBox = FALSE;
}

void CXTPReportHeader::OnContextMenu(CPoint point) {
  if (!m_pControl->m_rcHeaderArea.PtInRect(point) || m_pControl->m_mouseMode != xtpReportMouseNothing)
    return;
  CXTPReportColumn* pColumn = HitTest(point);
  if (pColumn == nullptr) return;
  CPoint ptScreen = point;
  if (m_pControl->GetSafeHwnd()) m_pControl->ClientToScreen(&ptScreen);
  m_pControl->SendMessageToParent(nullptr, nullptr, pColumn,
                                  static_cast<UINT>(XTP_REPORT_NOTIFY_HEADER_RCLICK), &ptScreen);
  m_pControl->RedrawControl();
}

int CXTPReportHeader::SetDropPosition(int nIndex, BOOL bHeader) {
  m_nDropIndex = nIndex;
  auto hideMarker = [this]() {
    HideDropMarker();
    return -1;
  };
  if (nIndex < 0) {
    HideDropMarker();
    return nIndex;
  }
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  const int h = pPaint->GetHeaderHeight();
  CPoint pt;
  if (!bHeader) {
    CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
    const int nAt = pGroups->IndexOf(m_pDragColumn);
    // Dropping next to where it stands changes nothing.
    if (nAt >= 0 && (nAt == nIndex || nAt == nIndex - 1)) return hideMarker();
    const int nCount = pGroups->GetCount();
    pt.x = m_rcGroupBy.left + 9;
    pt.y = m_rcGroupBy.top + 6 + h / 2;
    for (int i = 0; i < std::min(nIndex, nCount); i++) {
      pt.x += pGroups->GetAt(i)->m_rcGroupBy.Width();
      if (i < nCount - 1) {
        pt.x += 5;
        pt.y += (h - 3) / 2;
      }
    }
  } else {
    const int nCount = m_pColumns->GetCount();
    if (m_pDragColumn == GetNextVisibleColumn(nIndex, -1) ||
        m_pDragColumn == GetNextVisibleColumn(nIndex - 1, 1))
      return hideMarker();
    pt.y = m_rcHeader.CenterPoint().y;
    if (nIndex < nCount && m_pColumns->GetAt(nIndex)->IsVisible())
      pt.x = m_pColumns->GetAt(nIndex)->m_rcColumn.left;
    else if (nIndex < nCount && nIndex > 0)
      pt.x = m_pColumns->GetAt(nIndex - 1)->m_rcColumn.right;
    else if (nIndex >= nCount)
      pt.x = m_rcHeader.right;
    else
      pt.x = m_rcHeader.left;
    if (pt.x < 0) return hideMarker();
  }
  if (m_pControl->GetSafeHwnd() == nullptr) return nIndex;
  if (m_pDropWnd == nullptr) {
    CXTPReportHeaderDropWnd* pWnd = new CXTPReportHeaderDropWnd(pPaint->m_clrHotDivider);
    if (pWnd->Create(m_pControl, h))
      m_pDropWnd = pWnd;
    else
      delete pWnd;  // no window: the drag goes on without the marker
  }
  if (m_pDropWnd) {
    m_pControl->ClientToScreen(&pt);
    m_pDropWnd->SetWindowPos(&CWnd::wndTopMost, pt.x - 6, pt.y - m_pDropWnd->GetHeight() / 2, 0, 0,
                             SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  return nIndex;
}

HCURSOR CXTPReportHeader::GetMouseModeCursor() const {
  const int nMode = m_pControl->m_mouseMode;
  if (nMode == xtpReportMouseOverDivider && m_hResizeCursor) return m_hResizeCursor;
  if (nMode == xtpReportMouseDraggingColumn && m_nDragState == xtpReportDragOutside && m_pDragColumn &&
      m_bAllowColumnRemove && m_pDragColumn->m_bAllowRemove && m_hDontDropCursor)
    return m_hDontDropCursor;
  return ::LoadCursorW(nullptr, IDC_ARROW);
}

void CXTPReportHeader::CancelMouseMode() {
  if (m_pControl->m_mouseMode == xtpReportMouseNothing) return;
  m_pControl->m_mouseMode = xtpReportMouseNothing;
  m_pDragColumn = nullptr;
  m_bDragHeader = m_bDragGroupBox = FALSE;
  m_nDropIndex = -1;
  DestroyDragWindows();
  if (m_pControl->GetSafeHwnd() && ::GetCapture() == m_pControl->GetSafeHwnd()) ::ReleaseCapture();
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  m_pControl->RedrawControl();
}
