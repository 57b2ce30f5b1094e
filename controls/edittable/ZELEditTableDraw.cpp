// The grid painter: background, bands and selection highlights, then every
// visible cell in grid-line order with its state, colours and font, then the
// focus frame; and the repaint requests the rest of the control makes.
#include <utility>
#include <vector>

#include "controls/edittable/CellPainter.h"
#include "controls/edittable/ZELEditTableCtrl.h"

namespace {

bool IsFillUsable(const CColorFill& fill) { return !fill.IsEmpty(); }

// C division and remainder of the band counters (-1 div n is 0 for n > 1).
bool IsOddBand(int nCounter, int n) { return ((nCounter / n) & 1) != 0; }

// The region in device units of the DC, for SelectClipRgn.
void ToDevice(CDC* pDC, CRgn& rgn) {
  const CPoint org = pDC->GetWindowOrg();
  rgn.OffsetRgn(-org.x, -org.y);
}

}  // namespace

void CZELEditTableCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) {
  if (GetRowCount() == 0 || m_appearances.IsEmpty() || m_cellTypes.IsEmpty() || !m_pDefaultHeader)
    return;
  const bool bShown = IsSelectionShown() != FALSE;
  const int R = m_nRowsToRecords;
  const int n = m_autoColorsInterval < 1 ? 1 : m_autoColorsInterval;
  const bool bRowMode = m_autoColorsMode == 2, bColMode = m_autoColorsMode == 1;
  const CCellPosition sel = m_selPos;
  const auto inSelBlock = [&](int r) {
    if (sel.m_nRow < 0) return false;
    if (R <= 0) return r == sel.m_nRow;
    const int first = sel.m_nRow - sel.m_nRow % R;
    return r >= first && r < first + R;
  };
  const auto inSelCol = [&](int c, int r) {
    return sel.m_nCol >= 0 && c == sel.m_nCol && (R <= 0 || r % R == sel.m_nRow % R);
  };
  const auto nearestBefore = [](const CHeaderLocationList& list, int i) {
    return list.GetSize() > 0 ? list.FindAtOrBefore(i) : 0;
  };

  // 2-3. Workspace and cell area.
  m_workspaceFill.Draw(pDC, rcBounds);
  if (m_autoColorsMode == 0 && !m_vertGridLines.IsEmpty() && !m_horzGridLines.IsEmpty())
    m_autoFill1.Draw(pDC, CRect(0, 0, m_vertGridLines.GetLast().m_nPosition,
                                m_horzGridLines.GetLast().m_nPosition));

  CRgn rgnSelCol, rgnSelRow;
  CRect rcSelRow(0, 0, 0, 0);
  const auto mergeExtent = [&](int c, int r, const CCell* p, int& w, int& h) {
    w = 0;
    h = 0;
    for (int i = 0; i <= (p->m_nMergeCols > 0 ? p->m_nMergeCols : 0); ++i)
      w += GetEffectiveColumnWidth(c + i);
    for (int i = 0; i <= (p->m_nMergeRows > 0 ? p->m_nMergeRows : 0); ++i)
      h += GetEffectiveRowHeight(r + i);
  };

  // 4. Column bands and the selected column, by regions.
  if ((bColMode || IsFillUsable(m_selColFill)) && !m_vertGridLines.IsEmpty() &&
      !m_horzGridLines.IsEmpty()) {
    const int nSaved = pDC->SaveDC();
    CRect rcClip = rcBounds;
    int x = 0, band = -1;
    for (int c = m_vertGridLines[0].m_nIndex; c >= 0 && c < GetColCount(); ++c) {
      if (x > rcBounds.right) break;
      const int w = GetEffectiveColumnWidth(c);
      if (c == m_scrollPos.m_nCol)
        band = c - nearestBefore(m_headerCols, c) - 1;
      else if (c == 0 || IsHeaderColumn(c))
        band = -1;
      else
        ++band;
      const bool bCurrent = c == sel.m_nCol && bShown;
      if (bCurrent || bColMode) {
        // With records of several rows the current column's fill keeps to
        // the current row's place in each record.
        const bool bSelFill = bCurrent && IsFillUsable(m_selColFill);
        const auto atPlace = [&](int r, const CCell* p) {
          for (int i = 0; i <= (p->m_nMergeRows > 0 ? p->m_nMergeRows : 0); ++i)
            if (inSelCol(c, r + i)) return true;
          return false;
        };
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
            if (p->m_nMergeCols > 0 || p->m_nMergeRows > 0) mergeExtent(c, r, p, cw, ch);
            CRgn cell;
            cell.CreateRectRgn(x, top, x + cw, top + ch);
            CRgn& target = !bSelFill || atPlace(r, p) ? rgn : rest;
            target.CombineRgn(&target, &cell, RGN_OR);
          }
          top = bottom;
        }
        const auto paint = [&](CRgn& region, CColorFill& fill) {
          if (!IsFillUsable(fill)) return;
          CRgn clip;
          clip.CreateRectRgnIndirect(&rcClip);
          region.CombineRgn(&region, &clip, RGN_AND);
          CRect box;
          region.GetRgnBox(&box);
          ToDevice(pDC, region);
          pDC->SelectClipRgn(&region);
          fill.Draw(pDC, box);
          pDC->SelectClipRgn(nullptr);
        };
        CColorFill& bandFill = IsOddBand(band, n) ? m_autoFill2 : m_autoFill1;
        if (bSelFill) {
          rgnSelCol.CreateRectRgn(0, 0, 0, 0);
          rgnSelCol.CopyRgn(&rgn);
          paint(rgn, m_selColFill);
          if (bColMode) paint(rest, bandFill);
        } else if (bColMode) {
          paint(rgn, bandFill);
        }
      }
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

  // 5. The selected row.
  const auto colVisible = [&](int c) { return c <= m_freezePos.m_nCol || c >= m_scrollPos.m_nCol; };
  const auto rowVisible = [&](int r) { return r <= m_freezePos.m_nRow || r >= m_scrollPos.m_nRow; };
  if (sel.IsValid() && IsFillUsable(m_selRowFill) && bShown && rowVisible(sel.m_nRow) &&
      colVisible(sel.m_nCol)) {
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
      m_selRowFill.Draw(pDC, rcSelRow);
      rgnSelRow.CreateRectRgnIndirect(&rcSelRow);
    }
  }

  // 6-8. Rows in grid-line order, cells in grid-line order.
  pDC->SelectClipRgn(nullptr);
  CRect rcCurrent(0, 0, 0, 0);
  std::vector<std::pair<CCell*, CRect>> origins;
  const auto findOrigin = [&](CCell* p) {
    for (auto& o : origins)
      if (o.first == p) return true;
    return false;
  };
  int top = 0, rowBand = -1, rowNumber = -1, prevRow = -1;
  const int nLastColLine = static_cast<int>(m_vertGridLines.GetSize()) - 1;
  const int nFirstHeaderColsWidth = IsColumnShown(0) ? GetEffectiveColumnWidth(0) : 0;

  for (int l = 0; l < m_horzGridLines.GetSize(); ++l) {
    const int r = m_horzGridLines[l].m_nIndex;
    const int bottom = m_horzGridLines[l].m_nPosition;
    if (r == m_scrollPos.m_nRow)
      rowBand = r - nearestBefore(m_headerRows, r) - 1;
    else if (r == 0 || IsHeaderRow(r))
      rowBand = -1;
    else
      ++rowBand;
    if (m_rowNumberKind != 0) {
      for (int i = prevRow + 1; i <= r; ++i) {
        if (i <= 0 || IsHeaderRow(i)) continue;
        const CCell* p = GetCell(0, i);
        if (p && p->m_nMergeRows < 0) continue;
        ++rowNumber;
      }
    }
    prevRow = r;
    DWORD rowFlags = 0;
    if (inSelBlock(r)) rowFlags |= CDS_SEL_ROW;
    if (r == m_freezePos.m_nRow) rowFlags |= CDS_FROZEN_ROW_EDGE;
    const CHeader* pRowHeader = GetRowHeader(r);
    const COLORREF clrRowLine = pRowHeader ? pRowHeader->m_lineColor.GetColor() : 0;
    const bool bRowLine = pRowHeader && !pRowHeader->m_lineColor.IsNone();

    if (bRowMode && rowBand % n == 0) {
      const int nSaved = pDC->SaveDC();
      // Compared as a distance: l + n - 1 overflows for a band of INT_MAX lines.
      const int nLines = static_cast<int>(m_horzGridLines.GetSize());
      const int nBandLine = n - 1 < nLines - l ? l + n - 1 : nLines - 1;
      const CRect band(nFirstHeaderColsWidth, top, m_vertGridLines.GetLast().m_nPosition,
                       m_horzGridLines[nBandLine].m_nPosition);
      CRgn clip, cut;
      clip.CreateRectRgnIndirect(&rcBounds);
      cut.CreateRectRgn(rcBounds.left, rcBounds.top, rcBounds.right, top - 1 > 0 ? top - 1 : 0);
      clip.CombineRgn(&clip, &cut, RGN_DIFF);
      if (rgnSelCol.GetSafeHandle()) clip.CombineRgn(&clip, &rgnSelCol, RGN_DIFF);
      if (rgnSelRow.GetSafeHandle()) clip.CombineRgn(&clip, &rgnSelRow, RGN_DIFF);
      ToDevice(pDC, clip);
      pDC->SelectClipRgn(&clip, RGN_AND);
      (IsOddBand(rowBand, n) ? m_autoFill2 : m_autoFill1).Draw(pDC, band);
      pDC->RestoreDC(nSaved);
    }

    const auto rowText = [&](int row, int nBand) {
      if (inSelBlock(row) && !m_selRowText.IsNone() && bShown) return m_selRowText.GetColor();
      if (bRowMode && IsOddBand(nBand, n)) return m_autoText2.GetColor();
      return m_autoText1.GetColor();
    };
    const COLORREF clrRowText = rowText(r, rowBand);
    CFont* pRowFont = (inSelBlock(r) && (m_selFontFlags & 2) && bShown) ? &m_selRowFont : nullptr;

    int left = 0, colBand = -1, colNumber = -1, prevCol = 0;
    for (int k = 0; k < m_vertGridLines.GetSize(); ++k) {
      const int c = m_vertGridLines[k].m_nIndex;
      const int right = m_vertGridLines[k].m_nPosition;
      const int cellLeft = left;
      left = right;
      if (bColMode) {
        if (c == m_scrollPos.m_nCol)
          colBand = c - nearestBefore(m_headerCols, c) - 1;
        else if (c == 0 || IsHeaderColumn(c))
          colBand = -1;
        else
          ++colBand;
      }
      const bool bHeaderRow = r == 0 || IsHeaderRow(r);
      if (bHeaderRow && c > 0 && m_colNumberKind != 0) {
        for (int i = prevCol + 1; i <= c; ++i) {
          if (IsHeaderColumn(i)) continue;
          const CCell* p = GetCell(i, 0);
          if (p && p->m_nMergeCols < 0) continue;
          ++colNumber;
        }
      }
      prevCol = c;

      CCell* pCell = GetCell(c, r);
      if (!pCell) continue;
      int pc = c, pr = r;  // the painted cell: the origin of a block
      CRect rc(cellLeft, top, right, bottom);
      DWORD flags = rowFlags;
      COLORREF clrText = clrRowText;
      CFont* pFont = pRowFont;
      bool bAtOrigin = false;
      const auto spanFlags = [&](int oc, int orow, const CCell* p) {
        DWORD f = 0;
        const int sc = p->m_nMergeCols > 0 ? p->m_nMergeCols : 0;
        const int sr = p->m_nMergeRows > 0 ? p->m_nMergeRows : 0;
        for (int i = 0; i <= sr; ++i) {
          if (inSelBlock(orow + i)) f |= CDS_SEL_ROW;
          for (int j = 0; j <= sc; ++j)
            if (inSelCol(oc + j, orow + i)) f |= CDS_SEL_COL;
        }
        if (m_freezePos.m_nRow >= orow && m_freezePos.m_nRow <= orow + sr) f |= CDS_FROZEN_ROW_EDGE;
        if (m_freezePos.m_nCol >= oc && m_freezePos.m_nCol <= oc + sc) f |= CDS_FROZEN_COL_EDGE;
        return f;
      };
      if (pCell->m_nMergeCols > 0 || pCell->m_nMergeRows > 0) {
        if (pCell->m_nMergeCols >= 0 && pCell->m_nMergeRows >= 0) {
          int w, h;
          mergeExtent(c, r, pCell, w, h);
          rc = CRect(cellLeft, top, cellLeft + w, top + h);
          origins.emplace_back(pCell, rc);
          flags = spanFlags(c, r, pCell);
        }
      }
      if (pCell->m_nMergeCols < 0 || pCell->m_nMergeRows < 0) {
        const CCellPosition o = GetMergeOrigin(c, r);
        CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
        if (!pOrigin || findOrigin(pOrigin)) {
          if (right > rcInvalid.right) break;
          continue;
        }
        int x = cellLeft, y = top;
        for (int i = o.m_nCol; i < c; ++i) x -= GetEffectiveColumnWidth(i);
        for (int i = o.m_nRow; i < r; ++i) y -= GetEffectiveRowHeight(i);
        int w, h;
        mergeExtent(o.m_nCol, o.m_nRow, pOrigin, w, h);
        rc = CRect(x, y, x + w, y + h);
        origins.emplace_back(pOrigin, rc);
        pCell = pOrigin;
        pc = o.m_nCol;
        pr = o.m_nRow;
        bAtOrigin = true;
        flags = spanFlags(pc, pr, pOrigin);
        if (!(bRowMode && pr != sel.m_nRow && (pr & 1) == (r & 1))) {
          clrText = rowText(pr, rowBand - (r - pr));
          pFont = (inSelBlock(pr) && (m_selFontFlags & 2) && bShown) ? &m_selRowFont : nullptr;
        } else {
          flags |= rowFlags & (CDS_SEL_ROW | CDS_FROZEN_ROW_EDGE);
        }
      } else if (!(pCell->m_nMergeCols > 0 || pCell->m_nMergeRows > 0)) {
        if (inSelCol(c, r)) flags |= CDS_SEL_COL;
      }
      if (pc == m_freezePos.m_nCol) flags |= CDS_FROZEN_COL_EDGE;
      const CCellPosition here(pc, pr);
      if (here == m_hoverPos) flags |= CDS_HOVER;
      if (m_bLinkHot && here == m_hotLinkPos) flags |= CDS_LINK_HOT;
      if ((m_bCheckHot && here == m_hotCheckPos) || (here == sel && m_pressState == 7))
        flags |= CDS_CHECK_HOT;
      if (m_bButtonPressed &&
          ((here == m_pressedButtonPos && m_pressState == 8) || (here == sel && m_pressState == 9)))
        flags |= CDS_BUTTON_PRESSED;
      CCellType* pType = GetCellType(pCell);
      if (pType->m_nType == kCellFlashing) flags |= CDS_FLASHING;
      const bool bCur = (flags & CDS_SEL_ROW) && (flags & CDS_SEL_COL);
      if (bCur) rcCurrent = rc;
      CRect rcCross;
      const bool bCrossing = !rcSelRow.IsRectEmpty() && rcCross.IntersectRect(&rc, &rcSelRow);
      const CHeader* pColHeader = GetColumnHeader(pc);
      const COLORREF clrColLine = pColHeader ? pColHeader->m_lineColor.GetColor() : 0;
      const bool bColLine = pColHeader && !pColHeader->m_lineColor.IsNone();

      CAppearance* pApp = GetAppearance(pCell);
      const bool bSelRow = (flags & CDS_SEL_ROW) != 0, bSelCol = (flags & CDS_SEL_COL) != 0;
      CColorFill* pFill = nullptr;
      if (bCur && bShown && !pApp->m_curCellFill.IsNone())
        pFill = &pApp->m_curCellFill;
      else if (bCur && bShown && !m_curCellFill.IsNone())
        pFill = &m_curCellFill;
      else if (bSelRow && bShown && !pApp->m_selRowFill.IsNone())
        pFill = &pApp->m_selRowFill;
      else if (bSelCol && bShown && !pApp->m_selColFill.IsNone())
        pFill = &pApp->m_selColFill;
      else if (!bAtOrigin && (bSelRow || bCrossing) && bShown && !m_selRowFill.IsNone())
        pFill = nullptr;
      else if (bAtOrigin && bSelRow && bShown && (!m_selRowFill.IsNone() || !m_selColFill.IsNone()))
        pFill = nullptr;
      else if (!bAtOrigin && bSelCol && bShown && !m_selColFill.IsNone())
        pFill = nullptr;
      else if (!pApp->m_backFill.IsNone())
        pFill = &pApp->m_backFill;

      if (bCur && bShown && !pApp->m_curCellText.IsNone())
        clrText = pApp->m_curCellText.GetColor();
      else if (bCur && bShown && !m_curCellText.IsNone())
        clrText = m_curCellText.GetColor();
      else if (bSelRow && bShown && !pApp->m_selRowText.IsNone())
        clrText = pApp->m_selRowText.GetColor();
      else if (bSelCol && bShown && !pApp->m_selColText.IsNone())
        clrText = pApp->m_selColText.GetColor();
      else if ((bSelRow || (!bAtOrigin && bCrossing)) && bShown && !m_selRowText.IsNone())
        clrText = m_selRowText.GetColor();
      else if (bSelCol && bShown && !m_selColText.IsNone())
        clrText = m_selColText.GetColor();
      else if (!pApp->m_textColor.IsNone())
        clrText = pApp->m_textColor.GetColor();
      else if (bColMode && IsOddBand(colBand, n))
        clrText = m_autoText2.GetColor();

      if (bCur && (m_selFontFlags & 1) && bShown)
        pFont = &m_curCellFont;
      else if (bSelCol && (m_selFontFlags & 4) && bShown)
        pFont = &m_selColFont;

      if (pDC->RectVisible(&rc)) {
        if (pr == 0 || pc == 0 || IsHeaderCell(pc, pr)) {
          if (IsHeaderColumn(pc))
            flags |= CDS_HEADER_COLUMN;
          else if (k == nLastColLine)
            flags |= CDS_LAST_COLUMN;
          CString number;
          bool bNumber = false;
          if (!IsHeaderColumn(pc)) {
            bNumber = m_colNumberKind != 0;
            if (bNumber) number = GetAutoNumberText(m_colNumberKind, m_colNumberStart, colNumber);
          } else if (!IsHeaderRow(pr)) {
            bNumber = m_rowNumberKind != 0;
            if (bNumber) number = GetAutoNumberText(m_rowNumberKind, m_rowNumberStart, rowNumber);
          }
          DrawHeaderCell(pDC, pCell, flags, bNumber ? number.GetString() : nullptr, clrText, rc);
        } else {
          if (l == 0 && bColLine) flags |= CDS_TOP_EDGE;
          if (k == 0 && bRowLine) flags |= CDS_LEFT_EDGE;
          DrawDataCell(pDC, pCell, flags, pFill, clrText, clrRowLine, clrColLine, pFont, rc);
        }
        pDC->ExcludeClipRect(&rc);
      }
      if (right > rcInvalid.right) break;
    }
    top = bottom;
    if (bottom > rcInvalid.bottom) break;
  }

  // 9. The focus frame, only with the focus and never around a push button.
  pDC->SelectClipRgn(nullptr);
  if (!m_bHasFocus || m_frameColor.IsNone() || !sel.IsValid()) return;
  if (GetCellTypeAt(sel.m_nCol, sel.m_nRow)->m_nType == kCellPushButton) return;
  if (rcCurrent.IsRectEmpty() && m_frameWidth > 2 &&
      (sel.m_nRow == m_scrollPos.m_nRow - 1 || sel.m_nCol == m_scrollPos.m_nCol - 1)) {
    const auto rebuild = [&](bool bCols, LONG& a, LONG& b) {
      const CGridLines& lines = bCols ? m_vertGridLines : m_horzGridLines;
      const int cur = bCols ? sel.m_nCol : sel.m_nRow;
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
    };
    CRect rc;
    if (rebuild(true, rc.left, rc.right) && rebuild(false, rc.top, rc.bottom)) rcCurrent = rc;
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
