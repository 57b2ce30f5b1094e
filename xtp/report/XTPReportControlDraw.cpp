// Painting the control: the cached picture, the background, the sections
// and the text of an empty report.
#include <algorithm>
#include <vector>

#include "mfc/Win.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

void CXTPReportControl::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_nEnsureVisibleRowIdx != -1) {
    const int nRow = m_nEnsureVisibleRowIdx;
    m_nEnsureVisibleRowIdx = -1;
    EnsureVisible(m_pSectionBody->GetRows()->GetAt(nRow));
  }
  // While updates are locked the last picture stays.
  if (m_bDoubleBuffering && m_nLockUpdateCount == 0 &&
      (m_bChanged || m_bmpCache.GetSafeHandle() == nullptr)) {
    m_bmpCache.DeleteObject();
    m_bmpCache.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height());
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    OnDraw(&memDC);
    memDC.SelectObject(pOld);
  }
  if (m_bmpCache.GetSafeHandle()) {
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    dc.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
  } else {
    OnDraw(&dc);
  }
}

LRESULT CXTPReportControl::OnPrintClient(WPARAM wParam, LPARAM) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if (pDC == nullptr) return 0;
  if (m_bmpCache.GetSafeHandle()) {
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
  } else {
    Draw(pDC);
  }
  return 1;
}

void CXTPReportControl::OnDraw(CDC* pDC) {
  Draw(pDC);
  m_bChanged = FALSE;
}

void CXTPReportControl::Draw(CDC* pDC) {
  if (pDC == nullptr) return;
  pDC->SetBkMode(TRANSPARENT);
  if (GetSafeHwnd() && (GetExStyle() & WS_EX_RTLREADING)) pDC->SetTextAlign(pDC->GetTextAlign() | TA_RTLREADING);
  CRect rcClient;
  GetClientRect(&rcClient);
  pDC->FillSolidRect(rcClient, m_pPaintManager->GetControlBackColor(this));
  if (m_pReportHeader) {
    CRect rcHeader = m_rcHeaderArea;
    rcHeader.right = rcHeader.left + m_pReportHeader->GetWidth();
    m_pReportHeader->Draw(pDC, rcHeader, m_nLeftOffset);
    m_pReportHeader->DrawGroupByControl(pDC, m_rcGroupByArea);
  }
  m_pSections->Draw(pDC);
  if (m_pReportHeader && m_rcFooterArea.Height() > 0) {
    CRect rcFooter = m_rcFooterArea;
    m_pReportHeader->DrawFooter(pDC, rcFooter);
  }
  m_bChanged = FALSE;
}

namespace {

// Takes from cells the next block of merged cells that touch edge to
// edge (corners do not) and answers its range: columns a0..a1, rows
// b0..b1, and the union of its cells.
BOOL ReportTakeMergedBlock(std::vector<XTP_REPORT_MERGED_CELL>& cells, int& a0, int& b0, CRect& rcBlock) {
  int c0 = -1, c1 = -1, r0 = -1, r1 = -1, a1 = -1, b1 = -1;
  a0 = b0 = -1;
  std::vector<XTP_REPORT_MERGED_CELL> rest;
  for (size_t i = 0; i < cells.size(); i++) {
    const XTP_REPORT_MERGED_CELL& e = cells[i];
    BOOL bJoin;
    if (i == 0) {
      c0 = c1 = e.nOrdinal;
      r0 = r1 = e.nRow;
      a0 = a1 = e.nColumn;
      b0 = b1 = e.nRow;
      rcBlock = e.rcCell;
      continue;
    }
    const BOOL bInC = e.nOrdinal >= c0 && e.nOrdinal <= c1;
    const BOOL bInR = e.nRow >= r0 && e.nRow <= r1;
    bJoin = (bInC && bInR) || (bInC && (e.nRow == r0 - 1 || e.nRow == r1 + 1)) ||
            (bInR && (e.nOrdinal == c0 - 1 || e.nOrdinal == c1 + 1));
    if (!bJoin) {
      rest.push_back(e);
      continue;
    }
    c0 = std::min(c0, e.nOrdinal);
    c1 = std::max(c1, e.nOrdinal);
    r0 = std::min(r0, e.nRow);
    r1 = std::max(r1, e.nRow);
    a0 = std::min(a0, e.nColumn);
    a1 = std::max(a1, e.nColumn);
    b0 = std::min(b0, e.nRow);
    b1 = std::max(b1, e.nRow);
    rcBlock.UnionRect(rcBlock, e.rcCell);
  }
  cells.swap(rest);
  return a0 >= 0 && a1 >= 0 && b0 >= 0 && b1 >= 0;
}

}  // namespace

int CXTPReportControl::DrawRows(CDC* pDC, CRect& rcRows, int nTop, CXTPReportRows* pRows, int nTopRow,
                                int nColumnFrom, int nColumnTo, int* pnHeight) {
  if (pRows == nullptr) return nTopRow;
  CXTPReportScreenRows* pScreen = pRows->GetScreenRows();
  if (pScreen) {
    pScreen->Clear();
    pScreen->SetSize(0, 100);
  }
  const BOOL bPrinting = pDC && pDC->IsPrinting();
  int y = nTop;
  int nRow = std::max(0, nTopRow);
  CXTPReportMergedCells merged;
  if (m_pColumns->GetVisibleColumnsCount() > 0) {
    const int nWidth = bPrinting ? rcRows.Width() : GetTotalColumnsWidth();
    const int nLeftOffset = bPrinting ? 0 : m_nLeftOffset;
    for (; nRow < pRows->GetCount(); nRow++) {
      CXTPReportRow* pRow = pRows->GetAt(nRow);
      if (y >= rcRows.bottom) break;
      const int nHeight = pRow->GetHeight(pDC, nWidth);
      // A printed page takes whole rows only.
      if (bPrinting && y + nHeight > rcRows.bottom) break;
      const CRect rcRow(rcRows.left, y, rcRows.left + nWidth, y + nHeight);
      pRow->m_rcRow = rcRow;
      if (pDC) pRow->Draw(pDC, rcRow, rcRows, nLeftOffset, &merged, nColumnFrom, nColumnTo);
      if (pScreen) {
        pRow->InternalAddRef();
        pScreen->Add(pRow);
      }
      y += nHeight;
    }
  }
  if (pDC && !merged.m_arrTargets.empty()) {
    if (!bPrinting) {
      CRgn rgn;
      rgn.CreateRectRgnIndirect(&rcRows);
      pDC->SelectClipRgn(&rgn);
    }
    for (auto& target : merged.m_arrTargets) {
      int a0 = -1, b0 = -1;
      CRect rcBlock;
      while (!target.second.empty()) {
        if (!ReportTakeMergedBlock(target.second, a0, b0, rcBlock)) continue;
        CXTPReportRow* pRow = pRows->GetAt(b0);
        if (pRow == nullptr) continue;
        CXTPReportColumn* pColumn = m_pColumns->GetAt(a0);
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = this;
        args.pRow = pRow;
        args.pColumn = pColumn;
        args.pItem = target.first;
        args.pDC = pDC;
        args.nTextAlign = pColumn ? pColumn->GetAlignment() : 0;
        if (m_pPaintManager->m_bRevertAlignment) args.nTextAlign ^= DT_RIGHT;
        args.rcItem = CRect(rcBlock.left, rcBlock.top, rcBlock.right - 1, rcBlock.bottom - 1);
        target.first->Draw(&args);
        pRow->DrawGridLines(pDC, pColumn, rcBlock);
      }
    }
    if (!bPrinting) pDC->SelectClipRgn(nullptr);
  }
  if (pDC && m_pPaintManager->m_bDrawGridForEmptySpace && y < rcRows.bottom) {
    CRect rcEmpty(rcRows.left, y, rcRows.right, rcRows.bottom);
    if (!bPrinting) {
      CRgn rgn;
      rgn.CreateRectRgnIndirect(&rcRows);
      pDC->SelectClipRgn(&rgn);
    }
    DrawEmptyGrid(pDC, m_pPaintManager->GetDefaultRowHeight(pDC, nullptr), bPrinting ? 0 : m_nLeftOffset,
                  rcEmpty);
    if (!bPrinting) pDC->SelectClipRgn(nullptr);
  }
  if (pRows->GetCount() == 0) DrawNoItemsText(pDC, rcRows);
  if (pnHeight) *pnHeight = y - rcRows.top;
  return nRow;
}

void CXTPReportControl::DrawNoItemsText(CDC* pDC, CRect& rc) {
  if (pDC == nullptr) return;
  const CString strText = m_pPaintManager->m_strNoItems;
  if (strText.IsEmpty()) return;
  CXTPFontDC font(pDC, m_pPaintManager->GetTextFont(), m_pPaintManager->m_clrWindowText);
  CRect rcText(rc);
  rcText.DeflateRect(5, 5, 5, 5);
  XTPMarkupDrawText(m_pMarkupContext, pDC->GetSafeHdc(), strText, &rcText);
}
