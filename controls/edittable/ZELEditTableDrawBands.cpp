// The grid painter's highlights under the cells: the column bands and the
// selected column, painted by regions a column at a time; the selected row;
// and the row bands, kept off the selection's highlights.
#include "controls/edittable/GridPaint.h"
#include "controls/edittable/ZELEditTableCtrl.h"

namespace {

// The fill over the region cut to the clip rectangle, the region the clip.
void FillRegion(CDC* pDC, CRgn& region, CColorFill& fill, const CRect& rcClip) {
  if (!CGridPaint::IsFillUsable(fill)) return;
  CRgn clip;
  clip.CreateRectRgnIndirect(&rcClip);
  region.CombineRgn(&region, &clip, RGN_AND);
  CRect box;
  region.GetRgnBox(&box);
  CGridPaint::ToDevice(pDC, region);
  pDC->SelectClipRgn(&region);
  fill.Draw(pDC, box);
  pDC->SelectClipRgn(nullptr);
}

}  // namespace

void CZELEditTableCtrl::PaintColumnBands(CGridPaint& paint) {
  if (!(paint.m_bColMode || CGridPaint::IsFillUsable(m_selColFill)) || m_vertGridLines.IsEmpty() ||
      m_horzGridLines.IsEmpty())
    return;
  CDC* pDC = paint.m_pDC;
  const CRect& rcBounds = paint.m_rcBounds;
  const int nSaved = pDC->SaveDC();
  CRect rcClip = rcBounds;
  int x = 0, band = -1;
  for (int c = m_vertGridLines[0].m_nIndex; c >= 0 && c < GetColCount(); ++c) {
    if (x > rcBounds.right) break;
    const int w = GetEffectiveColumnWidth(c);
    band = NextBandCounter(band, c, true);
    const bool bCurrent = c == paint.m_sel.m_nCol && paint.m_bShown;
    if (bCurrent || paint.m_bColMode) PaintColumnBand(paint, c, x, w, band, bCurrent, rcClip);
    x += w;
    if (c == m_freezePos.m_nCol) {
      // The scrolled-away columns lie under the frozen ones: skip them,
      // and keep scrolled columns off the frozen area.
      rcClip.left = rcBounds.left + x;
      if (m_scrollPos.m_nCol > c + 1) c = m_scrollPos.m_nCol - 1;
    }
  }
  pDC->RestoreDC(nSaved);
}

// The column's data cells on every visible row, w wide from x. With records
// of several rows the current column's fill keeps to the current row's place
// in each record; the rest of the column takes its band.
void CZELEditTableCtrl::PaintColumnBand(CGridPaint& paint, int c, int x, int w, int band,
                                        bool bCurrent, const CRect& rcClip) {
  const bool bSelFill = bCurrent && CGridPaint::IsFillUsable(m_selColFill);
  CRgn rgn, rest;
  rgn.CreateRectRgn(0, 0, 0, 0);
  rest.CreateRectRgn(0, 0, 0, 0);
  int top = 0;
  for (int l = 0; l < m_horzGridLines.GetSize(); ++l) {
    const int r = m_horzGridLines[l].m_nIndex;
    const int bottom = m_horzGridLines[l].m_nPosition;
    const CCell* p = GetCell(c, r);
    if (p && !IsHeaderCell(c, r) && p->m_nMergeCols >= 0 && p->m_nMergeRows >= 0) {
      int cw = w, ch = bottom - top;
      if (p->m_nMergeCols > 0 || p->m_nMergeRows > 0) GetPaintExtent(c, r, p, cw, ch);
      CRgn cell;
      cell.CreateRectRgn(x, top, x + cw, top + ch);
      CRgn& target = !bSelFill || paint.SpansSelCol(c, r, p) ? rgn : rest;
      target.CombineRgn(&target, &cell, RGN_OR);
    }
    top = bottom;
  }
  CColorFill& bandFill = paint.IsOddBand(band) ? m_autoFill2 : m_autoFill1;
  if (bSelFill) {
    paint.m_rgnSelCol.CreateRectRgn(0, 0, 0, 0);
    paint.m_rgnSelCol.CopyRgn(&rgn);
    FillRegion(paint.m_pDC, rgn, m_selColFill, rcClip);
    if (paint.m_bColMode) FillRegion(paint.m_pDC, rest, bandFill, rcClip);
  } else if (paint.m_bColMode) {
    FillRegion(paint.m_pDC, rgn, bandFill, rcClip);
  }
}

// Over the cells of the current row, when the row and column are in view.
void CZELEditTableCtrl::PaintSelectedRow(CGridPaint& paint) {
  const CCellPosition& sel = paint.m_sel;
  const auto colVisible = [&](int c) { return c <= m_freezePos.m_nCol || c >= m_scrollPos.m_nCol; };
  const auto rowVisible = [&](int r) { return r <= m_freezePos.m_nRow || r >= m_scrollPos.m_nRow; };
  if (!sel.IsValid() || !CGridPaint::IsFillUsable(m_selRowFill) || !paint.m_bShown ||
      !rowVisible(sel.m_nRow) || !colVisible(sel.m_nCol))
    return;
  CRect& rcSelRow = paint.m_rcSelRow;
  for (int c = 0; c < GetColCount(); ++c) {
    if (ColumnToLineIndex(c) < 0) break;
    const CRect rc = GetCellRectangle(c, sel.m_nRow);
    if (rc.IsRectEmpty()) continue;
    if (rcSelRow.IsRectEmpty())
      rcSelRow = rc;
    else
      rcSelRow.UnionRect(&rcSelRow, &rc);
  }
  if (!rcSelRow.IsRectEmpty()) {
    m_selRowFill.Draw(paint.m_pDC, rcSelRow);
    paint.m_rgnSelRow.CreateRectRgnIndirect(&rcSelRow);
  }
}

// From the first row of a band over its n lines, clipped to what lies below
// the row's top less the selected column and row.
void CZELEditTableCtrl::PaintRowBand(CGridPaint& paint, const CGridPaintRow& row) {
  CDC* pDC = paint.m_pDC;
  const CRect& rcBounds = paint.m_rcBounds;
  const int l = row.m_nLine, top = row.m_nTop, n = paint.m_n;
  const int nSaved = pDC->SaveDC();
  // Compared as a distance: l + n - 1 overflows for a band of INT_MAX lines.
  const int nLines = static_cast<int>(m_horzGridLines.GetSize());
  const int nBandLine = n - 1 < nLines - l ? l + n - 1 : nLines - 1;
  const int nFirstHeaderColsWidth = IsColumnShown(0) ? GetEffectiveColumnWidth(0) : 0;
  const CRect band(nFirstHeaderColsWidth, top, m_vertGridLines.GetLast().m_nPosition,
                   m_horzGridLines[nBandLine].m_nPosition);
  CRgn clip, cut;
  clip.CreateRectRgnIndirect(&rcBounds);
  cut.CreateRectRgn(rcBounds.left, rcBounds.top, rcBounds.right, top - 1 > 0 ? top - 1 : 0);
  clip.CombineRgn(&clip, &cut, RGN_DIFF);
  if (paint.m_rgnSelCol.GetSafeHandle()) clip.CombineRgn(&clip, &paint.m_rgnSelCol, RGN_DIFF);
  if (paint.m_rgnSelRow.GetSafeHandle()) clip.CombineRgn(&clip, &paint.m_rgnSelRow, RGN_DIFF);
  CGridPaint::ToDevice(pDC, clip);
  pDC->SelectClipRgn(&clip, RGN_AND);
  (paint.IsOddBand(row.m_nBand) ? m_autoFill2 : m_autoFill1).Draw(pDC, band);
  pDC->RestoreDC(nSaved);
}
