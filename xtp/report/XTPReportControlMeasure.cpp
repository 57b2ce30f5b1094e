// What the layout, the columns and the painting measure over rows: the
// best-fit width of a column, the height of a run of rows, the layout
// elements by number and the grid below the last row.
#include <algorithm>
#include <climits>
#include <vector>

#include "mfc/Win.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemControls.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

namespace {

// The widest line of a caption split at line feeds, a carriage return
// before a feed not measured.
int ReportMeasureCaptionWidth(CDC* pDC, const CString& strCaption) {
  LPCWSTR p = strCaption;
  const int nLength = strCaption.GetLength();
  int nWidest = 0;
  // The bound includes nLength so that the last line, which has no feed, is handled too.
  // "ab\r\ncde" has length 7: the first pass measures "ab" and moves to 4, the second measures
  // "cde" and moves to 8, which ends the loop. Widths depend on the font the caller has selected.
  for (int nStart = 0; nStart <= nLength;) {
    int nEnd = nStart;
    while (nEnd < nLength && p[nEnd] != L'\n') nEnd++;
    int nLine = nEnd - nStart;
    if (nEnd < nLength && nLine > 0 && p[nEnd - 1] == L'\r') nLine--;
    if (nLine > 0) {
      SIZE sz = {0, 0};
      ::GetTextExtentPoint32W(pDC->GetSafeHdc(), p + nStart, nLine, &sz);
      nWidest = std::max(nWidest, static_cast<int>(sz.cx));
    }
    nStart = nEnd + 1;
  }
  return nWidest;
}

}  // namespace

int CXTPReportControl::GetGroupIndent() const {
  // The grouping of the last populate, which the rows show: the rows
  // below the first group level are indented one tree step per further
  // level.
  if (m_pPaintManager == nullptr || m_pReportHeader == nullptr) return 0;
  const int nGroups = m_pReportHeader->GetGroupCount();
  // Three groups with a tree step of 16 give 32. Without groups the product is negative, and the
  // maximum turns it into 0.
  return std::max(0, m_pPaintManager->m_nTreeIndent * (nGroups - 1));
}

// Measures on a memory DC with the control's text font. Any mode other than the two best-fit modes
// returns 0, as does a missing column or paint manager.
int CXTPReportControl::GetColumnBestFitWidth(CXTPReportColumn* pColumn) {
  if (pColumn == nullptr || m_pPaintManager == nullptr) return 0;
  const int nMode = pColumn->GetBestFitMode();
  if (nMode != xtpColumnBestFitModeVisibleData && nMode != xtpColumnBestFitModeAllData) return 0;
  CClientDC dcClient(this);
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd()) GetClientRect(&rcClient);
  CDC dc;
  dc.CreateCompatibleDC(&dcClient);
  CBitmap bmp;
  // Keeps the bitmap at least one pixel in each direction when there is no window or its client
  // area is empty.
  bmp.CreateCompatibleBitmap(&dcClient, std::max(1, rcClient.Width()),
                             std::max(1, rcClient.Height()));
  CBitmap* pOldBitmap = dc.SelectObject(&bmp);
  int nWidth = 0;
  {
    CXTPFontDC font(&dc, m_pPaintManager->GetTextFont());
    CXTPReportRows* pRows = m_pSectionBody->GetRows();
    // In virtual mode even the all-data mode measures just the page of rows from the top row on.
    if (nMode == xtpColumnBestFitModeAllData && !IsVirtualMode()) {
      nWidth = GetItemsMaxWidth(&dc, pRows, pColumn, 0, -1);
    } else {
      const int nTop = m_pSectionScroll->GetTopRowIndex();
      nWidth = GetItemsMaxWidth(&dc, pRows, pColumn, nTop, m_pSectionBody->GetPageRowCount(&dc));
    }
    // Visible header and footer sections are measured in full in both modes, whatever part of the
    // body was used.
    for (CXTPReportSection* pSection : {m_pSectionHeader, m_pSectionFooter}) {
      if (pSection->IsVisible() && pSection->GetRows()->GetCount() > 0)
        nWidth = std::max(nWidth, GetItemsMaxWidth(&dc, pSection->GetRows(), pColumn, 0, -1));
    }
  }
  // The bitmap is destroyed before dc, being declared after it, and GDI cannot delete a bitmap
  // that is still selected.
  dc.SelectObject(pOldBitmap);
  return nWidth;
}

// Adds up, per row, the text and everything drawn beside it, and returns the largest sum. For 50
// pixels of text in the tree column, one level deep, with a tree step of 16, an expand mark of 9
// and a check box, that is 50 + 7 + 16 + 2 + 9 + 16 = 100. Group rows and rows without a record or
// item are skipped.
int CXTPReportControl::GetItemsMaxWidth(CDC* pDC, CXTPReportRows* pRows, CXTPReportColumn* pColumn,
                                        int nStartRow, int nRowCount) {
  if (pDC == nullptr || pRows == nullptr || pColumn == nullptr || m_pPaintManager == nullptr)
    return 0;
  CXTPReportPaintManager* pPaint = m_pPaintManager;
  const int nStart = std::max(0, nStartRow);
  int nEnd = pRows->GetCount();
  // A count of 0 or less means all rows up to the end. Start 20 with count 15 covers rows 20 to
  // 34, if there are that many.
  if (nRowCount > 0) nEnd = std::min(nEnd, nStart + nRowCount);
  const BOOL bTreeColumn = m_pColumns->GetTreeColumn() == pColumn;
  const BOOL bFirstColumn = m_pColumns->GetFirstVisibleColumn() == pColumn;
  const int nGroupIndent = bFirstColumn ? GetGroupIndent() : 0;
  int nExpandWidth = -1;  // asked once, and only for the tree column
  // One metrics record for all rows; the font is selected only when it
  // changes, as a selection costs about as much as a measurement.
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  CFont* pSelected = nullptr;
  HGDIOBJ hOldFont = nullptr;
  int nWidest = 0;
  for (int i = nStart; i < nEnd; i++) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    if (pRow == nullptr || pRow->IsGroupRow() || pRow->GetRecord() == nullptr) continue;
    CXTPReportRecordItem* pItem = pRow->GetRecord()->GetItem(pColumn);
    if (pItem == nullptr) continue;
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pDC = pDC;
    args.pControl = this;
    args.pRow = pRow;
    args.pColumn = pColumn;
    args.pItem = pItem;
    args.rcItem = pColumn->m_rcColumn;
    args.nTextAlign = pColumn->GetAlignment();
    // One record serves all rows, so it is reset before each. The caption goes in before
    // GetItemMetrics and the text is read back afterwards, so whatever that call leaves in the
    // record is what gets measured.
    pMetrics->Reset();
    pMetrics->strText = pItem->GetCaption(pColumn);
    pRow->GetItemMetrics(&args, pMetrics);
    CFont* pFont = pMetrics->pFont ? pMetrics->pFont : pPaint->GetTextFont();
    if (pFont != pSelected && pFont->GetSafeHandle()) {
      HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), pFont->GetSafeHandle());
      // Only the first selection returns the font the DC came with; later ones return a font
      // selected by this loop. That first handle is put back after the loop.
      if (pSelected == nullptr) hOldFont = hOld;
      pSelected = pFont;
    }
    int nWidth;
    if (CXTPMarkupUIElement* pMarkup = pItem->GetMarkupUIElement()) {
      // INT_MAX in both directions leaves the markup without a size limit while it is measured.
      nWidth = XTPReportMarkupMeasure(pMarkup, INT_MAX, INT_MAX).cx + 4;
    } else {
      const int nText = ReportMeasureCaptionWidth(pDC, pMetrics->strText);
      nWidth = pMetrics->strText.IsEmpty() ? 0 : nText + 7;
    }
    if (bTreeColumn) {
      // Group levels are taken out of the depth, since nGroupIndent accounts for them separately:
      // depth 3 under group level 1 leaves two tree steps.
      const int nDepth = pRow->GetTreeDepth() - pRow->GetGroupLevel();
      if (nDepth > 0) nWidth += nDepth * pPaint->m_nTreeIndent;
      if (nExpandWidth < 0) {
        CRect rc(0, 0, 100, 100);
        // Called with a null DC for the size it returns. The answer for the first measured row is
        // used for all following ones.
        nExpandWidth = pPaint->DrawCollapsedBitmap(nullptr, pRow, rc).cx;
      }
      nWidth += 2 + nExpandWidth;
    }
    nWidth += nGroupIndent;
    // An icon in the metrics takes precedence over the item's own; -1 means none. An index the
    // image manager has no image for adds no width.
    const int nIcon = pMetrics->nItemIcon != -1 ? pMetrics->nItemIcon : pItem->GetIconIndex();
    if (nIcon != -1 && m_pImageManager) {
      if (CXTPImageManagerIcon* pIcon = m_pImageManager->GetImage(nIcon, 0))
        nWidth += pIcon->GetWidth() + 4;
    }
    if (pItem->GetHasCheckbox()) nWidth += 16;
    // Item controls already made (asking would make an empty collection).
    if (CXTPReportRecordItemControls* pControls = pItem->m_pItemControls) {
      for (int c = 0; c < pControls->GetCount(); c++) {
        const int cx = pControls->GetAt(c)->m_sizeControl.cx;
        // A control with a negative width is counted as 20 pixels.
        nWidth += cx < 0 ? 20 : cx;
      }
    }
    nWidest = std::max(nWidest, nWidth);
  }
  if (pSelected) ::SelectObject(pDC->GetSafeHdc(), hOldFont);
  pMetrics->InternalRelease();
  return nWidest;
}

int CXTPReportControl::GetRowsHeight(CXTPReportRows* pRows, int nTotalWidth, int nMaxHeight) {
  if (pRows == nullptr || m_pPaintManager == nullptr) return 0;
  CClientDC dc(this);
  int nHeight = 0;
  for (int i = 0; i < pRows->GetCount(); i++) {
    nHeight += m_pPaintManager->GetRowHeight(&dc, pRows->GetAt(i), nTotalWidth);
    // The row that crosses the limit is included, so the result can exceed nMaxHeight: rows of 20
    // with a limit of 50 return 60. A negative limit measures all rows.
    if (nMaxHeight >= 0 && nHeight > nMaxHeight) break;
  }
  return nHeight;
}

// Elements 3 to 6 read the header and footer sections, which must exist by then. An unknown number
// gives an empty rectangle.
CRect CXTPReportControl::GetElementRect(int nElement) const {
  switch (nElement) {
    case 0:
      return m_rcGroupByArea;
    case 1:
      return m_rcHeaderArea;
    case 2:
      return m_rcFooterArea;
    case 3:
      return m_pSectionHeader->m_rcSection;
    case 4:
      return m_pSectionFooter->m_rcSection;
    case 5:
      return m_pSectionHeader->m_rcDivider;
    case 6:
      return m_pSectionFooter->m_rcDivider;
    default:
      return CRect(0, 0, 0, 0);
  }
}

void CXTPReportControl::DrawEmptyGrid(CDC* pDC, int nRowHeight, int nLeftOffset, CRect rc) {
  // A row height of 0 or less must be refused, because the loop below advances by it and would not
  // end.
  if (pDC == nullptr || nRowHeight <= 0 || m_pPaintManager == nullptr) return;
  CXTPReportPaintManager* pPaint = m_pPaintManager;
  std::vector<CXTPReportColumn*> visible;
  for (int i = 0; i < m_pColumns->GetCount(); i++)
    if (m_pColumns->GetAt(i)->IsVisible()) visible.push_back(m_pColumns->GetAt(i));
  // The cap keeps the iterator arithmetic below inside the vector when more columns are frozen
  // than are visible.
  const int nFrozen =
      std::min(GetFreezeColumnsCount(), static_cast<int>(visible.size()));
  // The scrolled columns first, from the right, so that the frozen ones
  // are drawn over them.
  std::vector<CXTPReportColumn*> order(visible.rbegin(), visible.rend() - nFrozen);
  // With visible columns A to E and two frozen, the order is E, D, C, A, B. The frozen columns are
  // therefore the last nFrozen entries, which the loop below uses to recognise them.
  order.insert(order.end(), visible.begin(), visible.begin() + nFrozen);
  const int nGroupIndent = GetGroupIndent();
  const CRect rcBody = m_pSectionBody->m_rcSection;
  const int nFirstLeft = rc.left - nLeftOffset + nGroupIndent;
  for (int y = rc.top; y < rc.bottom; y += nRowHeight) {
    for (size_t i = 0; i < order.size(); i++) {
      CXTPReportColumn* pColumn = order[i];
      const BOOL bFrozenColumn = i >= order.size() - nFrozen;
      CRect rcCell(pColumn->m_rcColumn.left, y, pColumn->m_rcColumn.right, y + nRowHeight);
      // The first visible column starts after the group indent, leaving that strip to FillIndent.
      if (!visible.empty() && pColumn == visible.front())
        rcCell.left = std::max(static_cast<int>(rcCell.left), nFirstLeft);
      CRect rcMeet;
      if (!rcMeet.IntersectRect(rcCell, rcBody)) continue;
      // Painting the background covers the grid of scrolled columns lying underneath. The top
      // pixel row is left out of the fill.
      if (bFrozenColumn)
        pDC->FillSolidRect(rcCell.left, rcCell.top + 1, rcCell.Width(), rcCell.Height() - 1,
                           pPaint->GetControlBackColor(this));
      CRect rcGrid = rcCell;
      // Moves the left edge out by one pixel, so the cell's grid overlaps the edge of its left
      // neighbour.
      rcGrid.left -= 1;
      pPaint->DrawGrid(pDC, FALSE, rcGrid);
      pPaint->DrawGrid(pDC, TRUE, rcGrid);
      // The last entry is the rightmost frozen column, where the divider belongs.
      if (bFrozenColumn && i == order.size() - 1)
        pPaint->DrawFreezeColsDivider(pDC, rcCell, this, nullptr);
    }
    if (nGroupIndent > 0)
      pPaint->FillIndent(pDC, CRect(rc.left - nLeftOffset, y, nFirstLeft, y + nRowHeight));
  }
}
