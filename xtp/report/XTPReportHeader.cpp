// The header's object, column layout, hit tests, column-change handling,
// tooltips and persistence.
#include "xtp/report/XTPReportHeader.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPResourceIds.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeaderDragWnd.h"
#include "xtp/report/XTPReportIds.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportSection.h"

// Both pointers are kept as given and not deleted by the destructor. The methods use them mostly
// without a null test, so control and columns must outlive the header.
CXTPReportHeader::CXTPReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns)
    : m_pColumns(pColumns), m_pControl(pControl) {
  m_hDontDropCursor = XTPResourceManager()->LoadCursor(XTP_IDC_REPORT_NODROP);
  m_hResizeCursor = XTPResourceManager()->LoadCursor(XTP_IDC_RESIZE);
}

CXTPReportHeader::~CXTPReportHeader() { DestroyDragWindows(); }

void CXTPReportHeader::HideDropMarker() {
  // The window deletes its own object when destroyed.
  if (m_pDropWnd) {
    CXTPReportHeaderDropWnd* pWnd = m_pDropWnd;
    // Cleared before DestroyWindow, so that code running during the destruction finds no marker,
    // and no pointer to the deleted object stays behind.
    m_pDropWnd = nullptr;
    pWnd->DestroyWindow();
  }
}

void CXTPReportHeader::DestroyDragWindows() {
  HideDropMarker();
  // As the marker, the drag window deletes its own object.
  if (m_pDragWnd) {
    CXTPReportHeaderDragWnd* pWnd = m_pDragWnd;
    m_pDragWnd = nullptr;
    pWnd->DestroyWindow();
  }
}

BOOL CXTPReportHeader::IsColumnHeld(CXTPReportColumn* pColumn) const {
  // Being the drag column is not enough: the mouse mode must also say that a press or drag is
  // under way.
  if (pColumn == nullptr || pColumn != m_pDragColumn || m_pControl == nullptr) return FALSE;
  const int nMode = m_pControl->m_mouseMode;
  return nMode == xtpReportMousePrepareDragColumn || nMode == xtpReportMouseDraggingColumn;
}

BOOL CXTPReportHeader::HasResizableAfter(CXTPReportColumn* pColumn) const {
  for (int j = pColumn->GetIndex() + 1; j < m_pColumns->GetCount(); j++) {
    CXTPReportColumn* p = m_pColumns->GetAt(j);
    if (p->IsVisible() && p->IsResizable()) return TRUE;
  }
  return FALSE;
}

// --- Layout

void CXTPReportHeader::SetAutoColumnSizing(BOOL bAutoColumnSizing) {
  m_bAutoColumnSizing = bAutoColumnSizing;
  // A scroll offset from the old mode would not fit the new column widths, so the view returns to
  // the left edge in both modes.
  m_pControl->m_nLeftOffset = 0;
  if (bAutoColumnSizing && m_pControl->GetSafeHwnd()) m_pControl->ShowScrollBar(SB_HORZ, FALSE);
  AdjustColumnsWidth(m_pControl->m_rcHeaderArea.Width(), 0);
  m_pControl->RedrawControl();
}

void CXTPReportHeader::SendColumnWidthChanged(CXTPReportColumn* pColumn, int nOldWidth,
                                              int nNewWidth) const {
  XTP_NM_REPORTCOLUMNWIDTH nm = {};
  nm.pColumn = pColumn;
  nm.nPrevWidth = nOldWidth;
  nm.nNewWidth = nNewWidth;
  m_pControl->SendNotifyMessage(static_cast<UINT>(XTP_REPORT_NOTIFY_COLUMN_WIDTH_CHANGED), &nm.hdr);
}

// Without auto sizing this only sums the visible widths, whatever nFirstIndex is. With it, fixed
// columns from nFirstIndex on take their width first, and the auto-size ones share the rest by
// weight, which is m_nColumnAutoWidth; the result goes to m_nColumnStaticWidth. A zero width
// leaves everything as it is.
void CXTPReportHeader::AdjustColumnsWidth(int nTotalWidth, int nFirstIndex) {
  if (nTotalWidth == 0) return;
  const int nCount = m_pColumns->GetCount();
  if (!m_bAutoColumnSizing) {
    int nSum = 0;
    for (int i = 0; i < nCount; i++) {
      CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
      if (pColumn->IsVisible()) nSum += pColumn->GetWidth();
    }
    m_nHeaderWidth = nSum != 0 ? nSum : nTotalWidth;
    return;
  }
  int nRemaining = nTotalWidth;
  int nAutoTotal = 0;
  CXTPReportColumn* pLastAuto = nullptr;
  for (int i = nFirstIndex; i < nCount; i++) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    if (pColumn->IsAutoSize()) {
      nAutoTotal += pColumn->m_nColumnAutoWidth;
      pLastAuto = pColumn;
    } else {
      nRemaining -= pColumn->GetWidth();
    }
  }
  // When the fixed columns use up the whole width, the auto-size columns keep the widths they
  // have.
  if (pLastAuto && nRemaining >= 1) {
    for (int i = nFirstIndex; i < nCount; i++) {
      CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
      if (!pColumn->IsVisible() || !pColumn->IsAutoSize()) continue;
      int nWidth;
      // Weights that are all zero would otherwise divide by zero.
      const int nDivisor = std::max(nAutoTotal, 1);
      // The last column takes what is left, so rounding loses no pixel. Three weights of 50 in 100
      // pixels give 50*100/150 = 33, then 50*67/100 = 33, then the remaining 34.
      if (pColumn == pLastAuto) {
        nWidth = nRemaining > pColumn->m_nMinWidth ? nRemaining : pColumn->GetMinWidth();
      } else {
        // The product is formed in 64 bits, because weight times width can exceed an int before
        // the division brings it down.
        const int nShare = static_cast<int>(static_cast<long long>(pColumn->m_nColumnAutoWidth) *
                                            nRemaining / nDivisor);
        nWidth = nShare > pColumn->m_nMinWidth ? nShare : pColumn->GetMinWidth();
      }
      pColumn->m_nColumnStaticWidth = nWidth;
      // The comparison is with the weight, not with the width of the last layout, so repeating a
      // layout can send the same notice again.
      if (nWidth != pColumn->m_nColumnAutoWidth)
        SendColumnWidthChanged(pColumn, pColumn->m_nColumnAutoWidth, nWidth);
      nRemaining -= nWidth;
      // The weight stays: the next layout shares by the same AutoWidths.
      nAutoTotal = nDivisor - pColumn->m_nColumnAutoWidth;
    }
  }
  m_nHeaderWidth = m_pControl->m_rcHeaderArea.Width();
  if (nFirstIndex >= nCount) {
    if (m_nHeaderWidth < 0) m_nHeaderWidth = 0;
    return;
  }
  int nSum = 0;
  for (int i = nFirstIndex; i < nCount; i++) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (pColumn->IsVisible()) nSum += pColumn->GetWidth();
  }
  // Minimum and fixed widths can add up to more than the area; the header then grows beyond it.
  if (nSum > m_nHeaderWidth) m_nHeaderWidth = nSum;
}

// Gives the column its new width and lets the columns behind it absorb the difference. With auto
// sizing and three auto-size columns of 100, setting the first to 150 leaves nRoom = -50 + 100 +
// 100 = 150, which the other two share as 75 each. A hidden column is not found, so no width is
// set from nWidth.
void CXTPReportHeader::ResizeColumn(CXTPReportColumn* pColumn, int nWidth) {
  if (pColumn == nullptr) return;
  const int nCount = m_pColumns->GetCount();
  int nRoom = 0;
  int nFirst = 0;
  BOOL bAfter = FALSE;
  for (int i = 0; i < nCount; i++) {
    CXTPReportColumn* pCol = m_pColumns->GetAt(i);
    if (!pCol->IsVisible()) continue;
    if (bAfter) {
      nRoom += pCol->m_nColumnStaticWidth;
      continue;
    }
    if (pCol != pColumn) continue;
    const int d = pCol->m_nColumnStaticWidth - nWidth + (pCol->IsResizable() ? 0 : pCol->GetIndent());
    nRoom = d;
    nFirst = i + 1;
    pCol->m_nColumnStaticWidth = nWidth;
    bAfter = TRUE;
    if (m_bAutoColumnSizing) {
      CXTPReportColumn* pNext = GetNextVisibleColumn(i, 1);
      // A fixed next column with no resizable one behind it takes the difference itself: widening
      // pColumn by 20 narrows pNext by 20.
      if (pNext && !pNext->IsAutoSize() && pNext->IsResizable()) {
        if (!HasResizableAfter(pNext)) {
          pNext->m_nColumnStaticWidth += d;
          if (pNext->m_nColumnStaticWidth != pNext->m_nColumnAutoWidth)
            SendColumnWidthChanged(pNext, pNext->m_nColumnAutoWidth, pNext->m_nColumnStaticWidth);
        }
      }
    }
  }
  // The current widths become the weights before the layout, so the columns behind share nRoom in
  // proportion to what they show now.
  for (int i = 0; i < nCount; i++) {
    CXTPReportColumn* pCol = m_pColumns->GetAt(i);
    if (!pCol->IsVisible()) continue;
    if (pCol->m_nColumnStaticWidth != pCol->m_nColumnAutoWidth)
      SendColumnWidthChanged(pCol, pCol->m_nColumnAutoWidth, pCol->m_nColumnStaticWidth);
    pCol->m_nColumnAutoWidth = pCol->m_nColumnStaticWidth;
  }
  AdjustColumnsWidth(nRoom, nFirst);
  // The shared widths become weights as well, or the full layout below would undo them. In the
  // example above, weights 150, 100, 100 would cut the first column to 150*300/350 = 128, while
  // 150, 75, 75 keeps it at 150.
  for (int i = 0; i < nCount; i++) {
    CXTPReportColumn* pCol = m_pColumns->GetAt(i);
    pCol->m_nColumnAutoWidth = pCol->m_nColumnStaticWidth;
  }
  // Before the first drawing the header area stands for the header row.
  const int nHeaderWidth =
      m_rcHeader.IsRectEmpty() ? m_pControl->m_rcHeaderArea.Width() : m_rcHeader.Width();
  AdjustColumnsWidth(nHeaderWidth, 0);
  m_pControl->AdjustScrollBars();
}

// With auto sizing, the limit is the space from the column's left edge to the end of the area,
// less the minimum widths of the visible columns behind it. An area of 600, a left edge at 200 and
// two minimums of 50 give 400 - 100 = 300. A column that is not visible gets 0.
int CXTPReportHeader::GetMaxAvailableWidth(CXTPReportColumn* pColumn) const {
  if (!m_bAutoColumnSizing) return 32000;
  int m = 0;
  BOOL bAfter = FALSE;
  for (int i = 0; i < m_pColumns->GetCount(); i++) {
    CXTPReportColumn* pCol = m_pColumns->GetAt(i);
    if (!pCol->IsVisible()) continue;
    if (pCol == pColumn) {
      m = m_pControl->m_rcHeaderArea.Width() - pCol->m_rcColumn.left;
      bAfter = TRUE;
    } else if (bAfter && m > 0) {
      m -= pCol->GetMinWidth();
    }
  }
  return m;
}

// Each further group adds half an item, matching the steps in GetGroupByItemRect, and an empty box
// is as tall as one with a single group. For a header height of 23, h is 10: no group gives 10 +
// 15 + 10 = 35, one gives 35, two give 45.
int CXTPReportHeader::GetGroupByHeight() const {
  const int h = (m_pControl->GetPaintManager()->GetHeaderHeight() - 3) / 2;
  const int n = m_pColumns->GetGroupsOrder()->GetCount();
  return (n + 1) * h + 15 + (n == 0 ? h : 0);
}

// Finds the first scrollable column not hidden behind the frozen block, with its visible
// neighbours. nFirstScrolledIndex counts from 1 among the scrollable columns. If none shows,
// pFirstScrolled stays null and pPrevColumn is the one before the last column examined.
int CXTPReportHeader::GetScrollColumns(CXTPReportColumn*& pPrevColumn,
                                       CXTPReportColumn*& pFirstScrolled,
                                       CXTPReportColumn*& pNextColumn, int& nFirstScrolledIndex,
                                       int& nScrollableCount) const {
  pPrevColumn = pFirstScrolled = pNextColumn = nullptr;
  nFirstScrolledIndex = nScrollableCount = 0;
  int nFrozen = m_pControl->GetFreezeColumnsCount();
  int nFrozenWidth = 0;
  int x = m_rcHeader.left;
  CXTPReportColumn* pCurrent = nullptr;
  for (int i = 0; i < m_pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    // The scrolled columns start behind the frozen block.
    x += pColumn->GetWidth();
    if (nFrozen > 0) {
      nFrozenWidth += pColumn->GetWidth();
      nFrozen--;
      continue;
    }
    nScrollableCount++;
    if (pFirstScrolled) continue;
    nFirstScrolledIndex++;
    pPrevColumn = pCurrent;
    pCurrent = pColumn;
    // With the header's left at -120, a frozen width of 50 and two columns of 100, the right edges
    // are 30 and 130. Only 130 exceeds 51, so the second column is the first one in view.
    if (x > nFrozenWidth + 1) {
      pFirstScrolled = pCurrent;
      pNextColumn = const_cast<CXTPReportHeader*>(this)->GetNextVisibleColumn(i, 1);
    }
  }
  return nFrozenWidth;
}

CXTPReportColumn* CXTPReportHeader::GetNextVisibleColumn(int nIndex, int nDirection) {
  // A step of 0 would never end the loop, and a larger one would skip columns. nIndex itself is
  // not tested, so -1 with direction 1 starts at the first column.
  if (nDirection != 1 && nDirection != -1) return nullptr;
  for (int i = nIndex + nDirection; i >= 0 && i < m_pColumns->GetCount(); i += nDirection) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (pColumn->IsVisible()) return pColumn;
  }
  return nullptr;
}

// --- Hit tests

int CXTPReportHeader::HitTestColumnIndex(CPoint point) const {
  if (!m_pControl->m_rcHeaderArea.PtInRect(point)) return -1;
  int nFrozen = m_pControl->GetFreezeColumnsCount();
  int x = m_rcHeader.left;
  for (int i = 0; i < m_pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    x += pColumn->GetWidth();
    int nRight = x;
    // Taking out the scroll shift puts frozen columns back in place. With the area at 0 and the
    // header at -100, a frozen column of 80 ends at -20 + 100 = 80; a following column of 120 ends
    // at 100, so only 80 to 99 hits it.
    if (nFrozen > 0) {
      // Frozen columns stand where they would without scrolling.
      nRight -= m_rcHeader.left - m_pControl->m_rcHeaderArea.left;
      nFrozen--;
    }
    if (nRight > point.x) return i;
  }
  return -1;
}

CXTPReportColumn* CXTPReportHeader::HitTest(CPoint point) const {
  const int nIndex = HitTestColumnIndex(point);
  return nIndex >= 0 ? m_pColumns->GetAt(nIndex) : nullptr;
}

namespace {

// The visible columns in the order dividers and drop places are looked for:
// the frozen ones left to right, then the others from the last.
std::vector<CXTPReportColumn*> HeaderSearchOrder(CXTPReportColumns* pColumns, int nVisible,
                                                 int nFrozen) {
  std::vector<CXTPReportColumn*> visible;
  for (int i = 0; i < pColumns->GetCount(); i++)
    if (pColumns->GetAt(i)->IsVisible()) visible.push_back(pColumns->GetAt(i));
  // The bounds keep the iterators below inside the vector. HitTestDivider can pass -1 when no
  // column is visible, which gives an empty order.
  nVisible = std::min(nVisible, static_cast<int>(visible.size()));
  nFrozen = std::max(0, std::min(nFrozen, nVisible));
  // Visible columns A, B, C, D with one frozen come out as A, D, C, B.
  std::vector<CXTPReportColumn*> order(visible.begin(), visible.begin() + nFrozen);
  for (int i = nVisible - 1; i >= nFrozen; i--) order.push_back(visible[static_cast<size_t>(i)]);
  return order;
}

}  // namespace

CXTPReportColumn* CXTPReportHeader::HitTestDivider(CPoint point) const {
  if (!(point.y > m_rcHeader.top && point.y < m_rcHeader.bottom)) return nullptr;
  int n = m_pColumns->GetVisibleColumnsCount();
  // With auto sizing the last visible column ends where the header ends, so its edge is no
  // divider.
  if (m_bAutoColumnSizing) n--;
  const int nFrozen = std::min(m_pControl->GetFreezeColumnsCount(), n);
  const std::vector<CXTPReportColumn*> order =
      HeaderSearchOrder(m_pColumns, n, nFrozen);
  CXTPReportColumn* pLastVisible = m_pColumns->GetLastVisibleColumn();
  int nFrozenRight = m_pControl->m_rcHeaderArea.left;
  for (size_t k = 0; k < order.size(); k++) {
    CXTPReportColumn* pColumn = order[k];
    const BOOL bFrozen = static_cast<int>(k) < nFrozen;
    // Done before the resizable test, because a frozen column of fixed size still covers the
    // columns scrolled behind it.
    if (bFrozen) nFrozenRight = std::max(nFrozenRight, static_cast<int>(pColumn->m_rcColumn.right));
    if (!pColumn->IsResizable()) continue;
    // The scrolled columns come from right to left, so once one ends behind the frozen block, the
    // remaining ones do too.
    if (!bFrozen && nFrozen > 0 && pColumn->m_rcColumn.right <= nFrozenRight) break;
    // With the default range of 3, an edge at 100 is caught from 97 to 103. Where two scrolled
    // dividers are that close, the right one is tested first, so a column shrunk to almost nothing
    // can be pulled open again.
    if (std::abs(point.x - pColumn->m_rcColumn.right) > m_nResizeCaptureRange) continue;
    if (m_bAutoColumnSizing) {
      if (pColumn == pLastVisible) continue;
      // The total width is shared out, so a divider moves only if a resizable column to its right
      // can take up the difference.
      if (!HasResizableAfter(pColumn)) continue;
    }
    return pColumn;
  }
  return nullptr;
}

int CXTPReportHeader::FindHeaderColumn(CPoint point) const {
  CRect rcClient;
  if (m_pControl->GetSafeHwnd())
    m_pControl->GetClientRect(&rcClient);
  else
    rcClient = m_pControl->m_rcHeaderArea;
  // The empty strip right of the last column means appending, hence the column count.
  const CRect rcStrip(m_rcHeader.right, m_rcHeader.top, rcClient.right, m_rcHeader.bottom);
  if (rcStrip.PtInRect(point)) return m_pColumns->GetCount();
  if (!m_pControl->m_rcHeaderArea.PtInRect(point)) return -1;
  const int nVisible = m_pColumns->GetVisibleColumnsCount();
  const int nFrozen = std::min(m_pControl->GetFreezeColumnsCount(), nVisible);
  const std::vector<CXTPReportColumn*> order = HeaderSearchOrder(m_pColumns, nVisible, nFrozen);
  BOOL bHaveFrozen = FALSE;
  int nFrozenRight = 0;
  for (size_t k = 0; k < order.size(); k++) {
    CXTPReportColumn* pColumn = order[k];
    const BOOL bFrozen = static_cast<int>(k) < nFrozen;
    const CRect rc = pColumn->m_rcColumn;
    if (bFrozen) {
      nFrozenRight = bHaveFrozen ? std::max(nFrozenRight, static_cast<int>(rc.right))
                                 : static_cast<int>(rc.right);
      bHaveFrozen = TRUE;
    } else if (bHaveFrozen && rc.right <= nFrozenRight) {
      // This column and the ones still to come lie wholly behind the frozen block, so no drop
      // place is in sight here.
      return -1;
    }
    int nLeftFrom = rc.left, nLeftTo = rc.left;  // empty
    int nRightFrom = rc.right, nRightTo = rc.right;
    // Normally the left half drops before the column and the right half after it: for 100 to 200
    // the split is at 150. A column partly covered by the frozen block offers only "after", one
    // cut off by the client's right edge only "before", as its other end is out of view.
    if (!bFrozen && bHaveFrozen && rc.left < nFrozenRight) {
      nRightFrom = nFrozenRight;
    } else if (rc.right > rcClient.right) {
      nLeftTo = rc.right;
    } else {
      const int m = rc.right - (rc.right - rc.left) / 2;
      nLeftTo = m;
      nRightFrom = m;
    }
    const BOOL bInRow = point.y >= rc.top && point.y < rc.bottom;
    const int nIndex = pColumn->GetIndex();
    if (bInRow && point.x >= nLeftFrom && point.x < nLeftTo) return nIndex;
    if (bInRow && point.x >= nRightFrom && point.x < nRightTo) {
      const BOOL bLastFrozen = bFrozen && static_cast<int>(k) == nFrozen - 1;
      // While scrolled, the column that follows the last frozen one in the collection may be
      // hidden, so the drop goes before the frozen column instead.
      if (bLastFrozen && m_pControl->m_nLeftOffset != 0) return nIndex;
      return nIndex + 1;
    }
  }
  return 0;
}

// Items form a staircase, each 5 pixels right of the previous one's end and half an item lower.
// The widths come from the items' stored rectangles. An index out of range gives an empty
// rectangle, which no point hits.
CRect CXTPReportHeader::GetGroupByItemRect(int nIndex) const {
  CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
  const int h = m_pControl->GetPaintManager()->GetHeaderHeight() - 3;
  int x = m_rcGroupBy.left + 9;
  int y = m_rcGroupBy.top + 7;
  for (int i = 0; i < pGroups->GetCount(); i++) {
    const CRect rc(x, y, x + pGroups->GetAt(i)->m_rcGroupBy.Width(), y + h);
    if (i == nIndex) return rc;
    x = rc.right + 5;
    y += h / 2;
  }
  return CRect();
}

int CXTPReportHeader::FindGroupByColumn(CPoint point, BOOL bExactSearch) const {
  if (!m_rcGroupBy.PtInRect(point)) return -1;
  CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
  const int nCount = pGroups->GetCount();
  // The exact search returns the item under the point, and the count means inside the box but on
  // no item.
  if (bExactSearch) {
    for (int i = 0; i < nCount; i++)
      if (GetGroupByItemRect(i).PtInRect(point)) return i;
    return nCount;
  }
  int x = m_rcGroupBy.left + 9;
  for (int i = 0; i < nCount; i++) {
    const int w = pGroups->GetAt(i)->m_rcGroupBy.Width();
    // For a drop only x counts. An item of 60 starting at 9 has its middle at 39: x = 39 drops
    // before it, 40 after it, and the gap behind it counts as before the next item.
    if (x + w >= point.x) return i + (point.x > x + w / 2 ? 1 : 0);
    x += w + 5;
  }
  return nCount;
}

// --- Changes

void CXTPReportHeader::OnColumnsChanged(int nReason, CXTPReportColumn* pColumn) {
  const int nAreaWidth = m_pControl->m_rcHeaderArea.Width();
  BOOL bDone = FALSE;
  if (!m_bAutoColumnSizing && m_pControl->m_scrollModeH == 1 && pColumn &&
      m_pControl->GetSafeHwnd()) {
    // A column just hidden has no visible index any more, so the one it had before decides.
    const int nVisible = pColumn->IsVisible() ? pColumn->GetVisibleIndex() : pColumn->GetOldVisibleIndex();
    if (m_pControl->GetScrollPos(SB_HORZ) > nVisible) {
      // The change happened left of the view: the view keeps its columns.
      if (nReason & xtpReportColumnShown)
        m_rcHeader.left -= pColumn->GetWidth();
      else if (nReason & xtpReportColumnHidden)
        m_rcHeader.left += pColumn->GetWidth();
      // Runs after the shift of the header's left edge and before the scroll position is read, so
      // the offset is computed from the new widths.
      AdjustColumnsWidth(nAreaWidth, 0);
      SCROLLINFO si = {};
      si.cbSize = sizeof(si);
      si.fMask = SIF_TRACKPOS;
      m_pControl->GetScrollInfo(SB_HORZ, &si);
      const int nOffset = si.nTrackPos < 0 ? 0 : m_pColumns->GetVisibleColumnsWidth(si.nTrackPos);
      // The owner hears of a scroll only if the offset really changed.
      if (nOffset != m_pControl->m_nLeftOffset) {
        m_pControl->m_nLeftOffset = nOffset;
        m_pControl->UpdateHScrollBar(TRUE, SIF_PAGE | SIF_POS);
        XTP_NM_REPORTSCROLL nm = {};
        nm.nSection = m_pControl->GetSectionBody()->GetSectionType();
        nm.nPosition = nOffset;
        m_pControl->SendNotifyMessage(static_cast<UINT>(XTP_REPORT_NOTIFY_HSCROLL), &nm.hdr);
      }
      bDone = TRUE;
    }
  }
  if (!bDone) AdjustColumnsWidth(nAreaWidth, 0);
  m_pControl->RedrawControl();
  XTP_NM_REPORTCOLUMNSCHANGED nm = {};
  nm.pColumn = pColumn;
  nm.dwReason = static_cast<DWORD>(nReason);
  // Notices go out after the layout, so a handler sees the new widths. A changed group order sends
  // its own notice first, then the general one that follows every change; pColumn may be null in
  // both.
  if (nReason & xtpReportColumnGroupOrderChanged)
    m_pControl->SendNotifyMessage(static_cast<UINT>(XTP_REPORT_NOTIFY_COLUMNS_ORDER_CHANGED), &nm.hdr);
  m_pControl->SendNotifyMessage(static_cast<UINT>(XTP_REPORT_NOTIFY_COLUMNS_CHANGED), &nm.hdr);
}

// --- Tooltips and hot tracking

INT_PTR CXTPReportHeader::OnToolHitTest(CPoint point, TOOLINFO* pTI) {
  CXTPReportColumn* pColumn = HitTest(point);
  if (pColumn == nullptr || pTI == nullptr) return -1;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  CString strText = pColumn->GetTooltip();
  if (strText.IsEmpty()) {
    // A caption drawn as markup has no plain text to show.
    if (pColumn->GetMarkupUIElement()) return -1;
    // The sort direction is added only to the caption; a tooltip set on the column is shown
    // without it.
    strText = pColumn->GetCaption();
    if (pColumn->IsSortable() && m_bAllowColumnSort && pPaint && pColumn->IsSorted())
      strText = pPaint->m_strSortBy + strText +
                (pColumn->IsSortedIncreasing() ? pPaint->m_strIncreasing : pPaint->m_strDecreasing);
  }
  // Over the last 15 pixels of an expandable column the glyph's text replaces whatever was chosen
  // above.
  if (pColumn->IsPlusMinus() && pPaint && pColumn->m_rcColumn.right - point.x <= 15)
    strText = pColumn->IsExpanded() ? pPaint->m_strExpand : pPaint->m_strCollapse;
  if (strText.IsEmpty()) return -1;
  CXTPToolTipContext::SetToolInfo(pTI, m_pControl->GetSafeHwnd(), pColumn->m_rcColumn,
                                  reinterpret_cast<INT_PTR>(pColumn), strText);
  // MFC tells tools apart by this value, so the column's address makes the tip change when the
  // pointer moves to another column.
  return reinterpret_cast<INT_PTR>(pColumn);
}

void CXTPReportHeader::UpdateHotColumn(CPoint point) {
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  CXTPReportColumn* pHot =
      pPaint && pPaint->IsColumnHotTrackingEnabled() ? HitTest(point) : nullptr;
  // Most mouse moves stay within one column; leaving here spares a redraw for each. With tracking
  // switched off pHot is null, which also clears an earlier hot column.
  if (pHot == m_pHotColumn) return;
  m_pHotColumn = pHot;
  m_pControl->RedrawControl();
  if (CWnd::GetCapture() == nullptr && m_pControl->GetSafeHwnd()) {
    // Windows drops a leave request once it has been delivered, so it is made again when the hot
    // column changes.
    TRACKMOUSEEVENT tme = {};
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_pControl->GetSafeHwnd();
    ::TrackMouseEvent(&tme);
  }
}

// --- Persistence

void CXTPReportHeader::DoPropExchange(CXTPPropExchange* pPX) {
  if (pPX == nullptr) return;
  const BOOL bTrue = TRUE;
  // The names are the keys of the stored layout: renaming one makes values saved under the old
  // name unreachable.
  pPX->ExchangeProp(L"AllowColumnRemove", VT_BOOL, &m_bAllowColumnRemove, &bTrue);
  pPX->ExchangeProp(L"AllowColumnResize", VT_BOOL, &m_bAllowColumnResize, &bTrue);
  pPX->ExchangeProp(L"AllowColumnReorder", VT_BOOL, &m_bAllowColumnReorder, &bTrue);
  pPX->ExchangeProp(L"AllowColumnSort", VT_BOOL, &m_bAllowColumnSort, &bTrue);
  // This sets the flag alone; unlike SetAutoColumnSizing, it neither lays out the columns nor
  // resets the scroll offset.
  pPX->ExchangeProp(L"AutoColumnSizing", VT_BOOL, &m_bAutoColumnSizing, &bTrue);
  // Loads as TRUE when the key is missing, though a new header starts FALSE.
  pPX->ExchangeProp(L"ShowItemsInGroups", VT_BOOL, &m_bShowItemsInGroups, &bTrue);
}
