// Drawing a row and a group row, the metrics of their cells, and where
// the cells lie for hit tests.
#include <algorithm>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemIcon.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

namespace {

BOOL ReportRowControlFocused(CXTPReportControl* pControl) {
  // The window is tested first because GetFocus can return null, which would match a control that
  // has no window.
  return pControl && pControl->GetSafeHwnd() && ::GetFocus() == pControl->GetSafeHwnd();
}

// Clips pDC to rc while it lives (screen only: pDC null leaves it be).
class ReportRowClip {
 public:
  ReportRowClip(CDC* pDC, const CRect& rc) : m_pDC(pDC) {
    if (m_pDC == nullptr) return;
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&rc);
    // Windows copies the region when it is selected, so the local object may end with the
    // constructor.
    m_pDC->SelectClipRgn(&rgn);
  }
  ~ReportRowClip() {
    // Removes clipping altogether and does not bring back an earlier region, so an inner clip
    // would also end an outer one. Draw therefore uses these objects one after another, each in
    // its own scope.
    if (m_pDC) m_pDC->SelectClipRgn(nullptr);
  }
  ReportRowClip(const ReportRowClip&) = delete;
  ReportRowClip& operator=(const ReportRowClip&) = delete;

 private:
  CDC* m_pDC;
};

// The collection index of the last frozen column, -1 when none is.
int ReportLastFrozenColumn(CXTPReportControl* pControl) {
  // The count covers visible columns only, while the result is a collection index. With two frozen
  // columns and column 1 hidden, columns 0 and 2 are counted and the result is 2. When fewer
  // columns are visible than the count asks for, the loop runs out and nothing is treated as
  // frozen.
  int nFrozen = pControl->GetFreezeColumnsCount();
  CXTPReportColumns* pColumns = pControl->GetColumns();
  for (int i = 0; i < pColumns->GetCount() && nFrozen > 0; i++) {
    if (!pColumns->GetAt(i)->IsVisible()) continue;
    if (--nFrozen == 0) return i;
  }
  return -1;
}

}  // namespace

void CXTPReportMergedCells::Add(CXTPReportRecordItem* pTarget, const XTP_REPORT_MERGED_CELL& cell) {
  // A linear search, so the targets stay in the order they were first met; a map keyed by pointer
  // would lose it.
  for (auto& entry : m_arrTargets) {
    if (entry.first == pTarget) {
      entry.second.push_back(cell);
      return;
    }
  }
  m_arrTargets.emplace_back(pTarget, std::vector<XTP_REPORT_MERGED_CELL>{cell});
}

LRESULT CXTPReportControl::SendValuesNotification(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                                  XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  // Carries the caller's own pointers, so what a handler writes to the metrics is what
  // GetItemMetrics and the group row's drawing go on to use.
  XTP_NM_REPORTITEMMETRICS nm = {};
  nm.pDrawArgs = pDrawArgs;
  nm.pItemMetrics = pMetrics;
  return SendNotifyMessage(XTP_REPORT_NOTIFY_ITEM_METRICS, &nm.hdr);
}

// --- Metrics

void CXTPReportRow::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                   XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  if (m_pRecord == nullptr || pDrawArgs == nullptr || pDrawArgs->pItem == nullptr ||
      pMetrics == nullptr || m_pControl == nullptr || m_pControl->GetPaintManager() == nullptr)
    return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  // Every default is set before the record, the item and the owner are asked, in that order, so
  // each may leave alone what it does not care about and the later one wins.
  pMetrics->pFont = pPaint->GetTextFont();
  pMetrics->clrForeground = pPaint->m_clrWindowText;
  pMetrics->clrBackground = COLORREF(-1);
  pMetrics->nColumnAlignment = pDrawArgs->nTextAlign;
  pMetrics->nItemIcon = -1;
  m_pRecord->GetItemMetrics(pDrawArgs, pMetrics);
  pDrawArgs->pItem->GetItemMetrics(pDrawArgs, pMetrics);
  m_pControl->SendValuesNotification(pDrawArgs, pMetrics);
  // Copied back so that an alignment chosen by the record, the item or the owner reaches the
  // caller through the draw arguments.
  pDrawArgs->nTextAlign = pMetrics->nColumnAlignment;

  // Zeroed, so a missing font leaves the weight at 0 and does not count as bold.
  LOGFONT lf = {};
  if (pMetrics->pFont && pMetrics->pFont->GetSafeHandle()) pMetrics->pFont->GetLogFont(&lf);
  if (IsSelected() && pDrawArgs->pDC && !pDrawArgs->pDC->IsPrinting() && !m_pControl->IsIconView()) {
    const BOOL bFocusedCell = pDrawArgs->pColumn && IsFocused() &&
                              pDrawArgs->pColumn == m_pControl->GetFocusedColumn();
    // The focused cell of a selected row keeps the colours it has so far, which sets it apart from
    // its highlighted neighbours.
    if (bFocusedCell) return;
    // Full highlight while the control has the focus or is told to show it regardless; otherwise
    // the paler pair of selected row colours, or no change when the paint manager hides the
    // selection.
    if (ReportRowControlFocused(m_pControl) || m_pControl->m_bShowSelectionWithoutFocus) {
      pMetrics->clrForeground = pPaint->m_clrHighlightText;
      pMetrics->clrBackground = pPaint->m_clrHighlight;
    } else if (!pPaint->m_bHideSelection) {
      pMetrics->clrForeground = pPaint->m_clrSelectedRowText;
      pMetrics->clrBackground = pPaint->m_clrSelectedRow;
    }
  } else if (lf.lfWeight == FW_BOLD) {
    pMetrics->clrForeground = pPaint->m_clrBoldText;
  }
}

void CXTPReportRow::FillMetrics(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem,
                                XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  if (m_pControl == nullptr) return;
  XTP_REPORTRECORDITEM_DRAWARGS args;
  args.pControl = m_pControl;
  args.pRow = this;
  args.pColumn = pColumn;
  args.pItem = pItem;
  args.nTextAlign = pColumn ? pColumn->GetAlignment() : 0;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  // Flips the one bit: left (0) becomes DT_RIGHT, and DT_RIGHT becomes left.
  if (pPaint && pPaint->m_bRevertAlignment) args.nTextAlign ^= DT_RIGHT;
  // Held without the redraw an ended update would ask for.
  m_pControl->m_nLockUpdateCount++;
  GetItemMetrics(&args, pMetrics);
  m_pControl->m_nLockUpdateCount--;
}

// --- Geometry

void CXTPReportRow::ShiftTreeIndent(CRect& rc, CXTPReportColumn* pColumn) const {
  if (m_pControl == nullptr || pColumn == nullptr || m_pControl->GetPaintManager() == nullptr ||
      m_pControl->GetColumns()->GetTreeColumn() != pColumn)
    return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  // Levels spent on groups are not indented here, as the group indent covers them. Row level 3
  // under group level 1 gives 2 steps; with a tree indent of 16 the edge moves by 32.
  const int d = m_nRowLevel - m_nGroupLevel;
  if (d > 0) rc.left += pPaint->m_nTreeIndent * d;
  CRect rcGlyph = rc;
  // Called without a device context just for the glyph's width: a glyph 9 wide moves the edge by
  // 11.
  rc.left += pPaint->DrawCollapsedBitmap(nullptr, this, rcGlyph).cx + 2;
}

CRect CXTPReportRow::GetCellRect(CXTPReportColumn* pColumn, int nFrozenEdge, int nLastFrozen) const {
  CRect rc(pColumn->m_rcColumn.left, m_rcRow.top, pColumn->m_rcColumn.right,
           m_rcRow.bottom - m_nPreviewHeight);
  // Scrolled columns are cut at the right edge of the frozen ones. With that edge at 120, a column
  // from 100 to 180 becomes 120 to 180, and one from 40 to 90 collapses to an empty rectangle at
  // 120, which HitTest skips.
  if (pColumn->GetIndex() > nLastFrozen) {
    rc.left = std::max(static_cast<int>(rc.left), nFrozenEdge);
    rc.right = std::max(static_cast<int>(rc.right), nFrozenEdge);
  }
  return rc;
}

CXTPReportRecordItem* CXTPReportRow::HitTest(CPoint pt, CRect* pRectItem, CXTPReportColumn** ppColumn) {
  if (m_pRecord == nullptr || m_pControl == nullptr) return nullptr;
  const int G = m_pControl->GetGroupIndent();
  const int L = m_rcRow.left + G;
  // Tested ahead of the cells and of IsItemsVisible, so the preview can be hit even in a row that
  // hides its cells. The group indent to its left does not belong to the band.
  if (IsPreviewVisible()) {
    const CRect rcPreview(L, m_rcRow.bottom - m_nPreviewHeight, m_rcRow.right, m_rcRow.bottom);
    if (rcPreview.PtInRect(pt)) {
      if (pRectItem) *pRectItem = rcPreview;
      return m_pRecord->GetItemPreview();
    }
  }
  if (!IsItemsVisible()) return nullptr;
  CXTPReportColumns* pColumns = m_pControl->GetColumns();
  const int F = m_pControl->GetFreezeColumnsCount();
  // At least one column has to stay unfrozen: with 3 columns a count of 2 stands, but 3 is reset
  // to 0. A mere hit test can thus change the control and ask for a redraw.
  if (F > pColumns->GetCount() - 1 && F > 0) {
    m_pControl->SetFreezeColumnsCount(0);
    m_pControl->RedrawControl();
  }
  const int nLastFrozen = ReportLastFrozenColumn(m_pControl);
  const int X = nLastFrozen >= 0 ? static_cast<int>(pColumns->GetAt(nLastFrozen)->m_rcColumn.right) : 0;
  for (int i = 0; i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    if (pColumn == nullptr || !pColumn->IsVisible()) continue;
    CRect rcCell = GetCellRect(pColumn, X, nLastFrozen);
    if (rcCell.IsRectEmpty() || !rcCell.PtInRect(pt)) continue;
    // Reported before the tree part is cut off, so a point on the indent or the glyph gives a
    // column but no item.
    if (ppColumn) *ppColumn = pColumn;
    ShiftTreeIndent(rcCell, pColumn);
    if (!rcCell.PtInRect(pt)) continue;
    if (pRectItem) *pRectItem = rcCell;
    CXTPReportRecordItem* pItem = m_pRecord->GetItem(pColumn);
    // The item returned is the merge target, while pRectItem keeps the rectangle of the cell that
    // was actually hit.
    if (pItem && pItem->m_pMergeItem) pItem = pItem->m_pMergeItem;
    return pItem;
  }
  return nullptr;
}

CRect CXTPReportRow::GetItemRect(CXTPReportRecordItem* pItem) {
  if (!IsItemsVisible() || pItem == nullptr || m_pRecord == nullptr || m_pControl == nullptr)
    return CRect(0, 0, 0, 0);
  if (pItem->IsPreviewItem())
    return CRect(m_rcRow.left + m_pControl->GetGroupIndent(), m_rcRow.bottom - m_nPreviewHeight,
                 m_rcRow.right, m_rcRow.bottom);
  CXTPReportColumns* pColumns = m_pControl->GetColumns();
  if (m_pControl->GetFreezeColumnsCount() > pColumns->GetCount() - 1 &&
      m_pControl->GetFreezeColumnsCount() > 0) {
    m_pControl->SetFreezeColumnsCount(0);
    m_pControl->RedrawControl();
  }
  const int nLastFrozen = ReportLastFrozenColumn(m_pControl);
  const int X = nLastFrozen >= 0 ? static_cast<int>(pColumns->GetAt(nLastFrozen)->m_rcColumn.right) : 0;
  for (int i = 0; i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    // The record maps columns to items, so the search goes through the columns; if several show
    // the same item, the first visible one decides.
    if (pColumn == nullptr || !pColumn->IsVisible() || m_pRecord->GetItem(pColumn) != pItem) continue;
    CRect rcCell = GetCellRect(pColumn, X, nLastFrozen);
    ShiftTreeIndent(rcCell, pColumn);
    // The frozen edge and the tree indent can use up the whole cell. A cell from 120 to 130 with
    // an indent of 16 would have width -6 and is returned as empty.
    return rcCell.Width() > 0 ? rcCell : CRect(0, 0, 0, 0);
  }
  return CRect(0, 0, 0, 0);
}

void CXTPReportRow::EnsureVisible() {
  if (m_pControl) m_pControl->EnsureVisible(this);
}

// --- Drawing

void CXTPReportRow::DrawGridLines(CDC* pDC, CXTPReportColumn*, CRect rc) {
  if (pDC == nullptr || m_pControl == nullptr || m_pControl->GetPaintManager() == nullptr) return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  rc.bottom -= 1;
  // With a preview the horizontal line belongs below the band, so Draw adds it at its end instead
  // of here between cells and preview.
  if (pPaint->GetGridStyle(FALSE) != 0 && !IsPreviewVisible()) pPaint->DrawGrid(pDC, FALSE, rc);
  // Sections draw every column's vertical line (their grid mode 0).
  if (m_pSection) pPaint->DrawGrid(pDC, TRUE, rc);
}

void CXTPReportRow::Draw(CDC* pDC, CRect rcRow, CRect rcClip, int nLeftOffset,
                         CXTPReportMergedCells* pMergedCells, int nColumnFrom, int nColumnTo) {
  if (m_pControl == nullptr || pDC == nullptr || m_pControl->GetPaintManager() == nullptr) return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  CXTPReportColumns* pColumns = m_pControl->GetColumns();
  const BOOL bPrinting = pDC->IsPrinting();
  CDC* pClipDC = bPrinting ? nullptr : pDC;

  // Kept after drawing: HitTest and GetItemRect measure from this rectangle and so answer for the
  // last position drawn. A row at 0 scrolled by 30 is stored with its left edge at -30.
  m_rcRow = rcRow;
  m_rcRow.OffsetRect(-nLeftOffset, 0);
  const int nLastFrozen = ReportLastFrozenColumn(m_pControl);
  // With frozen columns the bands are measured on the unscrolled row, as the frozen part does not
  // move; without them the whole row scrolls.
  const CRect rcWork = nLastFrozen < 0 ? m_rcRow : rcRow;
  const int G = m_pControl->GetGroupIndent();
  const int nFrozenEdge =
      nLastFrozen >= 0 ? static_cast<int>(pColumns->GetAt(nLastFrozen)->m_rcColumn.right) : 0;
  const BOOL bHorzGrid = pPaint->GetGridStyle(FALSE) != 0;

  XTP_REPORTRECORDITEM_DRAWARGS args;
  args.pControl = m_pControl;
  args.pRow = this;
  args.pDC = pDC;

  CRect rcLastBand;
  BOOL bColumnHandled = FALSE;
  if (m_pRecord) {
    BOOL bFirstVisible = TRUE;
    int nOrdinal = 0;
    // On paper the cells are laid side by side from their widths, starting here; the columns'
    // screen positions are not used.
    int xPrint = m_rcRow.left;
    for (int i = std::max(0, nColumnFrom); i < nColumnTo && i < pColumns->GetCount() && IsItemsVisible(); i++) {
      CXTPReportColumn* pColumn = pColumns->GetAt(i);
      if (pColumn == nullptr || !pColumn->IsVisible()) continue;
      const BOOL bFrozen = i <= nLastFrozen;
      CRect rcCell(pColumn->m_rcColumn.left, m_rcRow.top, pColumn->m_rcColumn.right,
                   m_rcRow.bottom - m_nPreviewHeight);
      if (bPrinting) {
        const int w = pPaint->m_bPrintVirtualPageNumber ? pColumn->GetWidth()
                                                         : pColumn->GetAutoSizeWidth(m_rcRow.Width());
        rcCell.left = xPrint;
        rcCell.right = xPrint + w;
        xPrint += w;
      }
      // The first visible column of the range gives up the group indent, which FillIndent paints
      // further down.
      if (bFirstVisible) rcCell.left += G;
      bFirstVisible = FALSE;
      // Frozen cells may paint only left of the frozen edge and the others only right of it. With
      // the edge at 120, a scrolled cell from 100 to 180 shows just 120 to 180 and cannot cover a
      // frozen one.
      const CRect rcBand = bFrozen ? CRect(rcWork.left, rcCell.top, nFrozenEdge, rcCell.bottom)
                                   : CRect(nFrozenEdge, rcCell.top, rcWork.right, rcCell.bottom);
      CRect rcCellClip;
      const BOOL bInClip = rcCellClip.IntersectRect(rcCell, rcClip) != FALSE;
      rcCellClip.IntersectRect(rcCellClip, rcBand);
      // Counted before the skip below, so a cell's ordinal does not depend on how far the view is
      // scrolled.
      const int nThisOrdinal = nOrdinal++;
      // Also set for cells that are skipped: the preview band still has to be painted when every
      // cell lies outside the clip.
      bColumnHandled = TRUE;
      rcLastBand = rcBand;
      // Printing draws every visible column of the range, whatever the clip.
      if (!bPrinting && ((!bFrozen && rcCell.right < nFrozenEdge) || !bInClip)) continue;
      {
        ReportRowClip clip(pClipDC, rcCellClip);
        pPaint->FillRow(pDC, this, rcCell);
        if (pColumn->IsSortedExplicitly()) pPaint->FillItemShade(pDC, rcCell);
        CXTPReportRecordItem* pItem = m_pRecord->GetItem(pColumn);
        if (pItem) {
          args.pColumn = pColumn;
          args.rcItem = rcCell;
          args.nTextAlign = pColumn->GetAlignment();
          args.pItem = pItem;
          if (pItem->m_pMergeItem) {
            // The background is already filled, but content and grid lines are left out here; the
            // cell is noted under its target item instead.
            if (pMergedCells) pMergedCells->Add(pItem->m_pMergeItem, {i, GetIndex(), nThisOrdinal, rcCell});
          } else {
            if (pColumn->m_bShowRowNumber) {
              pPaint->DrawRowNumber(pDC, rcCell, this);
            } else {
              const int nWidth = pItem->Draw(&args);
              // The best fit width only grows here, to the widest content drawn so far.
              if (nWidth > pColumn->GetBestFitContentWidth()) pColumn->SetBestFitContentWidth(nWidth);
            }
            CRect rcGrid = rcCell;
            rcGrid.left -= 1;
            DrawGridLines(pDC, pColumn, rcGrid);
          }
        }
        if (pItem == nullptr) DrawCellWithoutItem(pDC, &args, rcCell);
      }
      // Drawn after the cell's clip has ended, and once per row, at the last frozen column.
      if (bFrozen && i == nLastFrozen) pPaint->DrawFreezeColsDivider(pDC, rcCell, m_pControl, this);
    }
  }

  if (IsPreviewVisible()) {
    const CRect rcPreview(m_rcRow.left + G, m_rcRow.bottom - m_nPreviewHeight, m_rcRow.right,
                          m_rcRow.bottom);
    CRect rcPreviewClip;
    rcPreviewClip.IntersectRect(rcPreview, rcClip);
    rcPreviewClip.IntersectRect(rcPreviewClip, CRect(rcLastBand.left, rcPreview.top, rcLastBand.right, rcPreview.bottom));
    // On screen a pass that met no visible column has an empty band and nothing to show. On paper
    // the clip is not applied, so the preview is drawn even then.
    if (bPrinting || bColumnHandled) {
      ReportRowClip clip(pClipDC, rcPreviewClip);
      args.pColumn = nullptr;
      args.pItem = m_pRecord->GetItemPreview();
      args.rcItem = rcPreview;
      args.nTextAlign = 0;
      args.pItem->Draw(&args);
    }
  }
  if (G > 0) {
    ReportRowClip clip(pClipDC, rcClip);
    pPaint->FillIndent(pDC, CRect(m_rcRow.left, m_rcRow.top, m_rcRow.left + G, m_rcRow.bottom));
  }

  // Stays in force to the end of the method and covers the focus frame and the closing grid lines.
  ReportRowClip clip(pClipDC, rcClip);
  CRect rcFocus(m_rcRow.left + G, m_rcRow.top, m_rcRow.right, m_rcRow.bottom - (bHorzGrid ? 1 : 0));
  if (!m_pControl->IsIconView() && IsFocused() && ReportRowControlFocused(m_pControl) &&
      m_pControl->m_bShowFocusFrame)
    pPaint->DrawFocusedRow(pDC, rcFocus);
  // The line under the indent depends on the row that follows. With a group indent of 32, a tree
  // indent of 16 and a next row of depth 1, it starts 16 in, leaving the outer group's strip
  // unbroken. A deeper next row is capped at the group indent, and the last row gets a line across
  // the full width.
  if (G > 0 && bHorzGrid) {
    CXTPReportRows* pBodyRows = m_pControl->GetSectionBody()->GetRows();
    const int nIndex = GetIndex();
    if (nIndex >= pBodyRows->GetCount() - 1) {
      rcFocus.left = m_rcRow.left;
    } else {
      CXTPReportRow* pNext = pBodyRows->GetAt(nIndex + 1);
      const int nDepth = pNext ? pNext->GetTreeDepth() : 0;
      rcFocus.left = rcWork.left + std::min(G, nDepth * pPaint->m_nTreeIndent);
    }
    pPaint->DrawGrid(pDC, FALSE, rcFocus);
  }
  if (IsPreviewVisible()) pPaint->DrawGrid(pDC, FALSE, rcFocus);
}

void CXTPReportRow::DrawCellWithoutItem(CDC* pDC, XTP_REPORTRECORDITEM_DRAWARGS* pArgs,
                                        const CRect& rcCell) {
  CXTPReportColumns* pColumns = m_pControl->GetColumns();
  if (m_pControl->IsIconView()) {
    if (m_pControl->IsVirtualMode()) return;
    // The icon view shows item 0's caption under icon 0.
    CXTPReportRecordItemIcon* pIcon = new CXTPReportRecordItemIcon();
    CXTPReportRecordItem* pFirst = m_pRecord->GetItem(0);
    if (pFirst && pColumns->GetAt(0)) pIcon->SetCaption(pFirst->GetCaption(pColumns->GetAt(0)));
    pIcon->SetIconIndex(0);
    // The icon item exists for this one draw. The arguments only borrow it and are cleared after
    // the release, so that they do not keep pointing at a freed item.
    pArgs->pItem = pIcon;
    pArgs->rcItem = rcCell;
    pIcon->Draw(pArgs);
    pIcon->InternalRelease();
    pArgs->pItem = nullptr;
    return;
  }
  if (m_pControl->IsVirtualMode()) return;
  // The control's row-number item index is -1: a column without an item
  // of its own shows the row number.
  for (int i = 0; i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pNumber = pColumns->GetAt(i);
    if (pNumber == nullptr || pNumber->GetItemIndex() != -1) continue;
    m_pControl->GetPaintManager()->DrawRowNumber(
        pDC, CRect(0, m_rcRow.top, pNumber->m_rcColumn.right, m_rcRow.bottom - m_nPreviewHeight), this);
    // Only the first such column is used, and its number is drawn once.
    return;
  }
}

// Draws one caption across the whole row, so the column range and the merged cells are ignored.
void CXTPReportGroupRow::Draw(CDC* pDC, CRect rcRow, CRect rcClip, int nLeftOffset,
                              CXTPReportMergedCells*, int, int) {
  if (m_pControl == nullptr || pDC == nullptr || m_pControl->GetPaintManager() == nullptr) return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  ReportRowClip clip(pDC->IsPrinting() ? nullptr : pDC, rcClip);
  pDC->SetBkMode(TRANSPARENT);
  m_rcRow = rcRow;
  // With frozen columns the group row stays in place while the cells scroll; without them it moves
  // with the cells.
  if (m_pControl->GetFreezeColumnsCount() == 0) m_rcRow.OffsetRect(-nLeftOffset, 0);
  XTP_REPORTRECORDITEM_DRAWARGS args;
  args.pControl = m_pControl;
  args.pRow = this;
  args.pDC = pDC;
  args.rcItem = m_rcRow;
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  pMetrics->strText = GetCaption();
  pPaint->FillGroupRowMetrics(this, pMetrics, pDC->IsPrinting());
  // The owner is asked after the caption and the paint manager's values are in, so its changes are
  // what DrawGroupRow receives. The arguments are given no column or item here, and a handler has
  // to allow for that.
  m_pControl->SendValuesNotification(&args, pMetrics);
  pPaint->DrawGroupRow(pDC, this, m_rcRow, pMetrics);
  pMetrics->InternalRelease();
}
