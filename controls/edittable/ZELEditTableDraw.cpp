// The grid painter: the order of its steps, the cell area, the focus frame
// and what the steps share; the bands and the cells have files of their own.
// Then the repaint requests the rest of the control makes.
#include "controls/edittable/GridPaint.h"
#include "controls/edittable/ZELEditTableCtrl.h"

void CZELEditTableCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) {
  if (GetRowCount() == 0 || m_appearances.IsEmpty() || m_cellTypes.IsEmpty() || !m_pDefaultHeader)
    return;
  CGridPaint paint(pDC, rcBounds, rcInvalid, IsSelectionShown() != FALSE, m_nRowsToRecords,
                   m_autoColorsInterval, m_autoColorsMode, m_selPos);
  PaintCellArea(paint);
  PaintColumnBands(paint);
  PaintSelectedRow(paint);
  PaintRows(paint);
  PaintFocusFrame(paint);
}

// The workspace, then the cell area in the first band's fill when no bands
// are painted.
void CZELEditTableCtrl::PaintCellArea(CGridPaint& paint) {
  m_workspaceFill.Draw(paint.m_pDC, paint.m_rcBounds);
  if (m_autoColorsMode == 0 && !m_vertGridLines.IsEmpty() && !m_horzGridLines.IsEmpty())
    m_autoFill1.Draw(paint.m_pDC, CRect(0, 0, m_vertGridLines.GetLast().m_nPosition,
                                        m_horzGridLines.GetLast().m_nPosition));
}

int CZELEditTableCtrl::NextBandCounter(int nBand, int nIndex, bool bColumns) const {
  const int nScroll = bColumns ? m_scrollPos.m_nCol : m_scrollPos.m_nRow;
  const CHeaderLocationList& headers = bColumns ? m_headerCols : m_headerRows;
  if (nIndex == nScroll)
    return nIndex - (headers.GetSize() > 0 ? headers.FindAtOrBefore(nIndex) : 0) - 1;
  if (nIndex == 0 || (bColumns ? IsHeaderColumn(nIndex) : IsHeaderRow(nIndex))) return -1;
  return nBand + 1;
}

void CZELEditTableCtrl::GetPaintExtent(int nCol, int nRow, const CCell* pCell, int& w,
                                       int& h) const {
  w = 0;
  h = 0;
  for (int i = 0; i <= (pCell->m_nMergeCols > 0 ? pCell->m_nMergeCols : 0); ++i)
    w += GetEffectiveColumnWidth(nCol + i);
  for (int i = 0; i <= (pCell->m_nMergeRows > 0 ? pCell->m_nMergeRows : 0); ++i)
    h += GetEffectiveRowHeight(nRow + i);
}

// Only with the focus and never around a push button.
void CZELEditTableCtrl::PaintFocusFrame(CGridPaint& paint) {
  CDC* pDC = paint.m_pDC;
  const CCellPosition& sel = paint.m_sel;
  pDC->SelectClipRgn(nullptr);
  if (!m_bHasFocus || m_frameColor.IsNone() || !sel.IsValid()) return;
  if (GetCellTypeAt(sel.m_nCol, sel.m_nRow)->m_nType == kCellPushButton) return;
  CRect& rcCurrent = paint.m_rcCurrent;
  if (rcCurrent.IsRectEmpty() && m_frameWidth > 2 &&
      (sel.m_nRow == m_scrollPos.m_nRow - 1 || sel.m_nCol == m_scrollPos.m_nCol - 1)) {
    CRect rc;
    if (GetFrameSpan(paint, true, rc.left, rc.right) &&
        GetFrameSpan(paint, false, rc.top, rc.bottom))
      rcCurrent = rc;
  }
  if (rcCurrent.IsRectEmpty()) return;
  // The frame leaves the drop-down button of an open edit uncovered.
  if (!m_bFrameOverButton && m_editMgr.IsEditVisible() && m_frameWidth > 1 &&
      IsOptionOrComboCell(sel.m_nCol, sel.m_nRow))
    pDC->ExcludeClipRect(rcCurrent.right - 17, rcCurrent.top, rcCurrent.right - 1,
                         rcCurrent.bottom - 1);
  rcCurrent.OffsetRect(-1, -1);
  if (m_frameWidth > 1) rcCurrent.DeflateRect(1, 1);
  CPen pen(PS_SOLID, 1, m_frameColor.GetColor());
  CPen* pOld = pDC->SelectObject(&pen);
  CRect f = rcCurrent;
  for (int i = 0; i < m_frameWidth; ++i) {
    pDC->MoveTo(f.left, f.top);
    pDC->LineTo(f.right, f.top);
    pDC->LineTo(f.right, f.bottom);
    pDC->LineTo(f.left, f.bottom);
    pDC->LineTo(f.left, f.top - 1);
    f.InflateRect(1, 1);
  }
  pDC->SelectObject(pOld);
}

// The current cell scrolled away just before the scrolled part takes the
// place of the last frozen line.
bool CZELEditTableCtrl::GetFrameSpan(const CGridPaint& paint, bool bCols, LONG& a, LONG& b) const {
  const CGridLines& lines = bCols ? m_vertGridLines : m_horzGridLines;
  const int cur = bCols ? paint.m_sel.m_nCol : paint.m_sel.m_nRow;
  const int scroll = bCols ? m_scrollPos.m_nCol : m_scrollPos.m_nRow;
  const int frozen = bCols ? m_freezePos.m_nCol : m_freezePos.m_nRow;
  const auto size = [&](int i) {
    return bCols ? GetEffectiveColumnWidth(i) : GetEffectiveRowHeight(i);
  };
  if (cur == scroll - 1) {
    a = frozen == 0 ? 0 : lines.GetAt(frozen - 1).m_nPosition;
    b = a + size(frozen);
    return true;
  }
  const int nLine = bCols ? ColumnToLineIndex(cur) : RowToLineIndex(cur);
  if (nLine < 0) return false;
  a = nLine == 0 ? 0 : lines[nLine - 1].m_nPosition;
  b = a + size(cur);
  return true;
}

// --- Repaint requests ---

void CZELEditTableCtrl::InvalidateIfCreated() {
  if (m_hWnd) InvalidateControl(nullptr, TRUE);
}

void CZELEditTableCtrl::InvalidateCell(int nCol, int nRow, BOOL bWhole) {
  if (!m_hWnd) return;
  if (bWhole) {
    InvalidateColumn(nCol, TRUE);
    InvalidateRow(nRow, TRUE);
    return;
  }
  CRect rc = GetCellRectangle(nCol, nRow);
  if (CCellPosition(nCol, nRow) == m_selPos) {
    const int d = m_frameWidth - 2 > 0 ? m_frameWidth - 2 : 0;
    rc.InflateRect(d, d);
  }
  rc.NormalizeRect();
  InvalidateControl(&rc, TRUE);
}

void CZELEditTableCtrl::InvalidateColumn(int nCol, BOOL bToEnd) {
  if (!m_hWnd) return;
  const int nLine = ColumnToLineIndex(nCol);
  if (nLine < 0) return;
  CRect rc;
  GetClientRect(&rc);
  const bool bSel = nCol == m_selPos.m_nCol;
  const int w = m_frameWidth;
  rc.left = nLine == 0 ? 0 : m_vertGridLines[nLine - 1].m_nPosition - (bSel ? w - 1 : 0) - 1;
  if (!bToEnd) rc.right = m_vertGridLines[nLine].m_nPosition + (bSel ? w - 2 : 0);
  rc.NormalizeRect();
  InvalidateControl(&rc, TRUE);
}

void CZELEditTableCtrl::InvalidateRow(int nRow, BOOL bToEnd) {
  if (!m_hWnd) return;
  const int nLine = RowToLineIndex(nRow);
  if (nLine < 0) return;
  CRect rc;
  GetClientRect(&rc);
  const bool bSel = nRow == m_selPos.m_nRow;
  const int w = m_frameWidth;
  rc.top = nLine == 0 ? 0 : m_horzGridLines[nLine - 1].m_nPosition - (bSel ? w - 1 : 0);
  if (!bToEnd) rc.bottom = m_horzGridLines[nLine].m_nPosition + (bSel ? w - 2 : 0);
  rc.NormalizeRect();
  InvalidateControl(&rc, TRUE);
}

void CZELEditTableCtrl::InvalidateCellRange(int nCol1, int nRow1, int nCol2, int nRow2,
                                            BOOL bWhole) {
  if (!m_hWnd) return;
  if (bWhole) {
    InvalidateCell(nCol1, nRow1, TRUE);
    return;
  }
  CRect client;
  GetClientRect(&client);
  const int w = m_frameWidth;
  const auto nearEdge = [&](const CGridLines& lines, int nLine, bool bSel) {
    if (nLine <= 0) return 0;
    return lines[nLine - 1].m_nPosition - (bSel ? w - 1 : 0);
  };
  const auto farEdge = [&](const CGridLines& lines, int nLine, bool bSel, int nClient) {
    if (nLine < 0) return nClient;
    return lines[nLine].m_nPosition + (bSel ? w - 2 : 0);
  };
  CRect rc(
      nearEdge(m_vertGridLines, ColumnToLineIndex(nCol1), nCol1 == m_selPos.m_nCol),
      nearEdge(m_horzGridLines, RowToLineIndex(nRow1), nRow1 == m_selPos.m_nRow),
      farEdge(m_vertGridLines, ColumnToLineIndex(nCol2), nCol2 == m_selPos.m_nCol, client.right),
      farEdge(m_horzGridLines, RowToLineIndex(nRow2), nRow2 == m_selPos.m_nRow, client.bottom));
  rc.NormalizeRect();
  InvalidateControl(&rc, TRUE);
}

void CZELEditTableCtrl::DrawTrackingLine(CDC* pDC, int x1, int y1, int x2, int y2) {
  const int nOld = pDC->SetROP2(R2_NOT);
  pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
  pDC->SetROP2(nOld);
}
