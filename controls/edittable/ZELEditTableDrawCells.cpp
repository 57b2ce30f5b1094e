// The grid painter's rows and cells: rows in grid-line order, each with its
// band, counters and defaults; in each row the cells in grid-line order,
// placed (a merged block once, from its first place), given their state
// flags, fill, text colour and font, and handed to the cell painters.
#include "controls/edittable/CellPainter.h"
#include "controls/edittable/GridPaint.h"
#include "controls/edittable/ZELEditTableCtrl.h"

void CZELEditTableCtrl::PaintRows(CGridPaint& paint) {
  paint.m_pDC->SelectClipRgn(nullptr);
  CGridPaintRow row;
  int prevRow = -1;
  for (int l = 0; l < m_horzGridLines.GetSize(); ++l) {
    const int r = m_horzGridLines[l].m_nIndex;
    row.m_nLine = l;
    row.m_nRow = r;
    row.m_nBottom = m_horzGridLines[l].m_nPosition;
    row.m_nBand = NextBandCounter(row.m_nBand, r, false);
    if (m_rowNumberKind != 0) row.m_nNumber += CountNumberedLines(prevRow + 1, r, false);
    prevRow = r;
    row.m_dwFlags = 0;
    if (paint.InSelBlock(r)) row.m_dwFlags |= CDS_SEL_ROW;
    if (r == m_freezePos.m_nRow) row.m_dwFlags |= CDS_FROZEN_ROW_EDGE;
    const CHeader* pRowHeader = GetRowHeader(r);
    row.m_clrLine = pRowHeader ? pRowHeader->m_lineColor.GetColor() : 0;
    row.m_bLine = pRowHeader && !pRowHeader->m_lineColor.IsNone();
    if (paint.m_bRowMode && row.m_nBand % paint.m_n == 0) PaintRowBand(paint, row);
    row.m_clrText = GetRowPaintText(paint, r, row.m_nBand);
    row.m_pFont = GetRowPaintFont(paint, r);
    PaintRowCells(paint, row);
    row.m_nTop = row.m_nBottom;
    if (row.m_nBottom > paint.m_rcInvalid.bottom) break;
  }
}

// A covered line or a header line takes no number.
int CZELEditTableCtrl::CountNumberedLines(int nFirst, int nLast, bool bColumns) const {
  int n = 0;
  for (int i = nFirst; i <= nLast; ++i) {
    if (i <= 0 || (bColumns ? IsHeaderColumn(i) : IsHeaderRow(i))) continue;
    const CCell* p = bColumns ? GetCell(i, 0) : GetCell(0, i);
    if (p && (bColumns ? p->m_nMergeCols : p->m_nMergeRows) < 0) continue;
    ++n;
  }
  return n;
}

COLORREF CZELEditTableCtrl::GetRowPaintText(const CGridPaint& paint, int nRow, int nBand) const {
  if (paint.InSelBlock(nRow) && !m_selRowText.IsNone() && paint.m_bShown)
    return m_selRowText.GetColor();
  if (paint.m_bRowMode && paint.IsOddBand(nBand)) return m_autoText2.GetColor();
  return m_autoText1.GetColor();
}

CFont* CZELEditTableCtrl::GetRowPaintFont(const CGridPaint& paint, int nRow) {
  return (paint.InSelBlock(nRow) && (m_selFontFlags & 2) && paint.m_bShown) ? &m_selRowFont
                                                                            : nullptr;
}

// The row ends with the first cell past the invalid rectangle's right edge.
void CZELEditTableCtrl::PaintRowCells(CGridPaint& paint, const CGridPaintRow& row) {
  const int r = row.m_nRow;
  CGridPaintColumn col;
  int left = 0, prevCol = 0;
  for (int k = 0; k < m_vertGridLines.GetSize(); ++k) {
    const int c = m_vertGridLines[k].m_nIndex;
    col.m_nLine = k;
    col.m_nCol = c;
    col.m_nLeft = left;
    col.m_nRight = m_vertGridLines[k].m_nPosition;
    left = col.m_nRight;
    if (paint.m_bColMode) col.m_nBand = NextBandCounter(col.m_nBand, c, true);
    const bool bHeaderRow = r == 0 || IsHeaderRow(r);
    if (bHeaderRow && c > 0 && m_colNumberKind != 0)
      col.m_nNumber += CountNumberedLines(prevCol + 1, c, true);
    prevCol = c;
    CCell* pCell = GetCell(c, r);
    if (!pCell) continue;
    PaintCell(paint, row, col, pCell);
    if (col.m_nRight > paint.m_rcInvalid.right) break;
  }
}

void CZELEditTableCtrl::PaintCell(CGridPaint& paint, const CGridPaintRow& row,
                                  const CGridPaintColumn& col, CCell* pCell) {
  CGridPaintCell cell;
  cell.m_pCell = pCell;
  if (!PlaceCell(paint, row, col, cell)) return;
  AddCellStateFlags(paint, cell);
  if ((cell.m_dwFlags & CDS_SEL_ROW) && (cell.m_dwFlags & CDS_SEL_COL))
    paint.m_rcCurrent = cell.m_rc;
  CRect rcCross;
  const bool bCrossing =
      !paint.m_rcSelRow.IsRectEmpty() && rcCross.IntersectRect(&cell.m_rc, &paint.m_rcSelRow);
  CAppearance* pApp = GetAppearance(cell.m_pCell);
  CColorFill* pFill = ChooseCellFill(paint, cell, pApp, bCrossing);
  cell.m_clrText = ChooseCellText(paint, cell, pApp, bCrossing, col.m_nBand);
  cell.m_pFont = ChooseCellFont(paint, cell);
  if (!paint.m_pDC->RectVisible(&cell.m_rc)) return;
  const int pc = cell.m_nCol, pr = cell.m_nRow;
  if (pr == 0 || pc == 0 || IsHeaderCell(pc, pr))
    DrawPlacedHeader(paint, row, col, cell);
  else
    DrawPlacedData(paint, row, col, cell, pFill);
  // Later bands never paint over the cell.
  paint.m_pDC->ExcludeClipRect(&cell.m_rc);
}

bool CZELEditTableCtrl::PlaceCell(CGridPaint& paint, const CGridPaintRow& row,
                                  const CGridPaintColumn& col, CGridPaintCell& cell) {
  const int c = col.m_nCol, r = row.m_nRow;
  const CCell* pCell = cell.m_pCell;
  cell.m_nCol = c;
  cell.m_nRow = r;
  cell.m_rc = CRect(col.m_nLeft, row.m_nTop, col.m_nRight, row.m_nBottom);
  cell.m_dwFlags = row.m_dwFlags;
  cell.m_clrText = row.m_clrText;
  cell.m_pFont = row.m_pFont;
  const bool bSpans = pCell->m_nMergeCols > 0 || pCell->m_nMergeRows > 0;
  const bool bCovered = pCell->m_nMergeCols < 0 || pCell->m_nMergeRows < 0;
  if (bSpans && !bCovered) {
    int w, h;
    GetPaintExtent(c, r, pCell, w, h);
    cell.m_rc = CRect(col.m_nLeft, row.m_nTop, col.m_nLeft + w, row.m_nTop + h);
    paint.m_origins.emplace_back(cell.m_pCell, cell.m_rc);
    cell.m_dwFlags = GetSpanFlags(paint, c, r, pCell);
  }
  if (bCovered) return PlaceAtOrigin(paint, row, col, cell);
  if (!bSpans && paint.InSelCol(c, r)) cell.m_dwFlags |= CDS_SEL_COL;
  return true;
}

// A covered place met before its origin (scrolled away above or to the
// left): the origin painted over its whole block, with its own row's
// attributes; in Row mode an origin row of this row's parity that is not
// current keeps this row's.
bool CZELEditTableCtrl::PlaceAtOrigin(CGridPaint& paint, const CGridPaintRow& row,
                                      const CGridPaintColumn& col, CGridPaintCell& cell) {
  const int c = col.m_nCol, r = row.m_nRow;
  const CCellPosition o = GetMergeOrigin(c, r);
  CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
  if (!pOrigin || paint.IsPlaced(pOrigin)) return false;
  int x = col.m_nLeft, y = row.m_nTop;
  for (int i = o.m_nCol; i < c; ++i) x -= GetEffectiveColumnWidth(i);
  for (int i = o.m_nRow; i < r; ++i) y -= GetEffectiveRowHeight(i);
  int w, h;
  GetPaintExtent(o.m_nCol, o.m_nRow, pOrigin, w, h);
  cell.m_rc = CRect(x, y, x + w, y + h);
  paint.m_origins.emplace_back(pOrigin, cell.m_rc);
  cell.m_pCell = pOrigin;
  cell.m_nCol = o.m_nCol;
  cell.m_nRow = o.m_nRow;
  cell.m_bAtOrigin = true;
  const int pr = o.m_nRow;
  cell.m_dwFlags = GetSpanFlags(paint, o.m_nCol, pr, pOrigin);
  if (!(paint.m_bRowMode && pr != paint.m_sel.m_nRow && (pr & 1) == (r & 1))) {
    cell.m_clrText = GetRowPaintText(paint, pr, row.m_nBand - (r - pr));
    cell.m_pFont = GetRowPaintFont(paint, pr);
  } else {
    cell.m_dwFlags |= row.m_dwFlags & (CDS_SEL_ROW | CDS_FROZEN_ROW_EDGE);
  }
  return true;
}

// The selection and frozen edges a block's spans cover.
DWORD CZELEditTableCtrl::GetSpanFlags(const CGridPaint& paint, int oc, int orow,
                                      const CCell* p) const {
  DWORD f = 0;
  const int sc = p->m_nMergeCols > 0 ? p->m_nMergeCols : 0;
  const int sr = p->m_nMergeRows > 0 ? p->m_nMergeRows : 0;
  for (int i = 0; i <= sr; ++i) {
    if (paint.InSelBlock(orow + i)) f |= CDS_SEL_ROW;
    for (int j = 0; j <= sc; ++j)
      if (paint.InSelCol(oc + j, orow + i)) f |= CDS_SEL_COL;
  }
  if (m_freezePos.m_nRow >= orow && m_freezePos.m_nRow <= orow + sr) f |= CDS_FROZEN_ROW_EDGE;
  if (m_freezePos.m_nCol >= oc && m_freezePos.m_nCol <= oc + sc) f |= CDS_FROZEN_COL_EDGE;
  return f;
}

// The frozen edge, the mouse's and keyboard's hot and pressed parts, flashing.
void CZELEditTableCtrl::AddCellStateFlags(const CGridPaint& paint, CGridPaintCell& cell) const {
  DWORD& flags = cell.m_dwFlags;
  if (cell.m_nCol == m_freezePos.m_nCol) flags |= CDS_FROZEN_COL_EDGE;
  const CCellPosition here(cell.m_nCol, cell.m_nRow);
  const CCellPosition& sel = paint.m_sel;
  if (here == m_hoverPos) flags |= CDS_HOVER;
  if (m_bLinkHot && here == m_hotLinkPos) flags |= CDS_LINK_HOT;
  if ((m_bCheckHot && here == m_hotCheckPos) || (here == sel && m_pressState == 7))
    flags |= CDS_CHECK_HOT;
  if (m_bButtonPressed &&
      ((here == m_pressedButtonPos && m_pressState == 8) || (here == sel && m_pressState == 9)))
    flags |= CDS_BUTTON_PRESSED;
  if (GetCellType(cell.m_pCell)->m_nType == kCellFlashing) flags |= CDS_FLASHING;
}

// The first rule that applies wins; no fill lets the row or column
// highlight under the cell show.
CColorFill* CZELEditTableCtrl::ChooseCellFill(const CGridPaint& paint, const CGridPaintCell& cell,
                                              CAppearance* pApp, bool bCrossing) {
  const bool bShown = paint.m_bShown, bAtOrigin = cell.m_bAtOrigin;
  const bool bSelRow = (cell.m_dwFlags & CDS_SEL_ROW) != 0;
  const bool bSelCol = (cell.m_dwFlags & CDS_SEL_COL) != 0;
  const bool bCur = bSelRow && bSelCol;
  if (bCur && bShown && !pApp->m_curCellFill.IsNone()) return &pApp->m_curCellFill;
  if (bCur && bShown && !m_curCellFill.IsNone()) return &m_curCellFill;
  if (bSelRow && bShown && !pApp->m_selRowFill.IsNone()) return &pApp->m_selRowFill;
  if (bSelCol && bShown && !pApp->m_selColFill.IsNone()) return &pApp->m_selColFill;
  if (!bAtOrigin && (bSelRow || bCrossing) && bShown && !m_selRowFill.IsNone()) return nullptr;
  if (bAtOrigin && bSelRow && bShown && (!m_selRowFill.IsNone() || !m_selColFill.IsNone()))
    return nullptr;
  if (!bAtOrigin && bSelCol && bShown && !m_selColFill.IsNone()) return nullptr;
  if (!pApp->m_backFill.IsNone()) return &pApp->m_backFill;
  return nullptr;
}

// The first rule that applies wins, else the colour the place started with.
COLORREF CZELEditTableCtrl::ChooseCellText(const CGridPaint& paint, const CGridPaintCell& cell,
                                           const CAppearance* pApp, bool bCrossing,
                                           int nColBand) const {
  const bool bShown = paint.m_bShown, bAtOrigin = cell.m_bAtOrigin;
  const bool bSelRow = (cell.m_dwFlags & CDS_SEL_ROW) != 0;
  const bool bSelCol = (cell.m_dwFlags & CDS_SEL_COL) != 0;
  const bool bCur = bSelRow && bSelCol;
  if (bCur && bShown && !pApp->m_curCellText.IsNone()) return pApp->m_curCellText.GetColor();
  if (bCur && bShown && !m_curCellText.IsNone()) return m_curCellText.GetColor();
  if (bSelRow && bShown && !pApp->m_selRowText.IsNone()) return pApp->m_selRowText.GetColor();
  if (bSelCol && bShown && !pApp->m_selColText.IsNone()) return pApp->m_selColText.GetColor();
  if ((bSelRow || (!bAtOrigin && bCrossing)) && bShown && !m_selRowText.IsNone())
    return m_selRowText.GetColor();
  if (bSelCol && bShown && !m_selColText.IsNone()) return m_selColText.GetColor();
  if (!pApp->m_textColor.IsNone()) return pApp->m_textColor.GetColor();
  if (paint.m_bColMode && paint.IsOddBand(nColBand)) return m_autoText2.GetColor();
  return cell.m_clrText;
}

CFont* CZELEditTableCtrl::ChooseCellFont(const CGridPaint& paint, const CGridPaintCell& cell) {
  const bool bSelRow = (cell.m_dwFlags & CDS_SEL_ROW) != 0;
  const bool bSelCol = (cell.m_dwFlags & CDS_SEL_COL) != 0;
  if (bSelRow && bSelCol && (m_selFontFlags & 1) && paint.m_bShown) return &m_curCellFont;
  if (bSelCol && (m_selFontFlags & 4) && paint.m_bShown) return &m_selColFont;
  return cell.m_pFont;
}

// A header cell with its column's kind and its auto number: a column
// header's for a cell outside the header columns, else a row header's.
void CZELEditTableCtrl::DrawPlacedHeader(CGridPaint& paint, const CGridPaintRow& row,
                                         const CGridPaintColumn& col, const CGridPaintCell& cell) {
  const int pc = cell.m_nCol, pr = cell.m_nRow;
  DWORD flags = cell.m_dwFlags;
  if (IsHeaderColumn(pc))
    flags |= CDS_HEADER_COLUMN;
  else if (col.m_nLine == static_cast<int>(m_vertGridLines.GetSize()) - 1)
    flags |= CDS_LAST_COLUMN;
  CString number;
  bool bNumber = false;
  if (!IsHeaderColumn(pc)) {
    bNumber = m_colNumberKind != 0;
    if (bNumber) number = GetAutoNumberText(m_colNumberKind, m_colNumberStart, col.m_nNumber);
  } else if (!IsHeaderRow(pr)) {
    bNumber = m_rowNumberKind != 0;
    if (bNumber) number = GetAutoNumberText(m_rowNumberKind, m_rowNumberStart, row.m_nNumber);
  }
  DrawHeaderCell(paint.m_pDC, cell.m_pCell, flags, bNumber ? number.GetString() : nullptr,
                 cell.m_clrText, cell.m_rc);
}

// A data cell with the line colours of its row and column headers; the
// edges of the first visible row and column take them.
void CZELEditTableCtrl::DrawPlacedData(CGridPaint& paint, const CGridPaintRow& row,
                                       const CGridPaintColumn& col, const CGridPaintCell& cell,
                                       CColorFill* pFill) {
  const CHeader* pColHeader = GetColumnHeader(cell.m_nCol);
  const COLORREF clrColLine = pColHeader ? pColHeader->m_lineColor.GetColor() : 0;
  const bool bColLine = pColHeader && !pColHeader->m_lineColor.IsNone();
  // A block painted from a covered cell takes its origin row's line.
  COLORREF clrRowLine = row.m_clrLine;
  bool bRowLine = row.m_bLine;
  if (cell.m_bAtOrigin) {
    const CHeader* pRowHeader = GetRowHeader(cell.m_nRow);
    clrRowLine = pRowHeader ? pRowHeader->m_lineColor.GetColor() : 0;
    bRowLine = pRowHeader && !pRowHeader->m_lineColor.IsNone();
  }
  DWORD flags = cell.m_dwFlags;
  if (row.m_nLine == 0 && bColLine) flags |= CDS_TOP_EDGE;
  if (col.m_nLine == 0 && bRowLine) flags |= CDS_LEFT_EDGE;
  DrawDataCell(paint.m_pDC, cell.m_pCell, flags, pFill, cell.m_clrText, clrRowLine, clrColLine,
               cell.m_pFont, cell.m_rc);
}
