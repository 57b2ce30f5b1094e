// The state one paint of the grid hands from step to step: what the paint
// reads once, the selection's region and rectangles, the current cell's
// rectangle and the merged blocks already placed; and the running state of a
// row, of a cell place in it, and of the cell painted there. It all lives
// for one DrawControl.
#pragma once

#include <utility>
#include <vector>

#include "controls/edittable/ZELEditTableCtrl.h"

struct CGridPaint {
  CGridPaint(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid, bool bShown,
             int nRowsToRecords, int nInterval, int nAutoColorsMode, const CCellPosition& sel)
      : m_pDC(pDC),
        m_rcBounds(rcBounds),
        m_rcInvalid(rcInvalid),
        m_bShown(bShown),
        m_R(nRowsToRecords),
        m_n(nInterval < 1 ? 1 : nInterval),
        m_bRowMode(nAutoColorsMode == 2),
        m_bColMode(nAutoColorsMode == 1),
        m_sel(sel) {}

  // The row lies in the record of the current row.
  bool InSelBlock(int r) const {
    if (m_sel.m_nRow < 0) return false;
    if (m_R <= 0) return r == m_sel.m_nRow;
    const int first = m_sel.m_nRow - m_sel.m_nRow % m_R;
    return r >= first && r < first + m_R;
  }
  // The cell lies in the current column, at the current row's place in its
  // record.
  bool InSelCol(int c, int r) const {
    return m_sel.m_nCol >= 0 && c == m_sel.m_nCol && (m_R <= 0 || r % m_R == m_sel.m_nRow % m_R);
  }
  // One of the rows the cell spans is at the current column's place.
  bool SpansSelCol(int c, int r, const CCell* p) const {
    for (int i = 0; i <= (p->m_nMergeRows > 0 ? p->m_nMergeRows : 0); ++i)
      if (InSelCol(c, r + i)) return true;
    return false;
  }
  // The block of the origin is placed already in this paint.
  bool IsPlaced(const CCell* pOrigin) const {
    for (const auto& o : m_origins)
      if (o.first == pOrigin) return true;
    return false;
  }
  // The band of a counter: C division, so -1 div n is 0 for n > 1.
  bool IsOddBand(int nCounter) const { return ((nCounter / m_n) & 1) != 0; }

  static bool IsFillUsable(const CColorFill& fill) { return !fill.IsEmpty(); }
  // The region in device units of the DC, for SelectClipRgn.
  static void ToDevice(CDC* pDC, CRgn& rgn) {
    const CPoint org = pDC->GetWindowOrg();
    rgn.OffsetRgn(-org.x, -org.y);
  }

  CDC* const m_pDC;
  const CRect& m_rcBounds;
  const CRect& m_rcInvalid;
  const bool m_bShown;  // the selection look applies
  const int m_R;        // rows per record, 0 for one
  const int m_n;        // lines per colour band
  const bool m_bRowMode, m_bColMode;
  const CCellPosition m_sel;

  CRgn m_rgnSelCol, m_rgnSelRow;
  CRect m_rcSelRow{0, 0, 0, 0};
  CRect m_rcCurrent{0, 0, 0, 0};
  std::vector<std::pair<CCell*, CRect>> m_origins;
};

// A row of the paint, from its horizontal grid line.
struct CGridPaintRow {
  int m_nLine = 0;
  int m_nRow = 0;
  int m_nTop = 0, m_nBottom = 0;
  int m_nBand = -1;
  int m_nNumber = -1;  // the auto number of a row header
  DWORD m_dwFlags = 0;
  COLORREF m_clrLine = 0;  // of the row's header cell
  bool m_bLine = false;
  COLORREF m_clrText = 0;    // the row's default text colour
  CFont* m_pFont = nullptr;  // and font (none: the cell's own)
};

// A cell place of a row, from its vertical grid line.
struct CGridPaintColumn {
  int m_nLine = 0;
  int m_nCol = 0;
  int m_nLeft = 0, m_nRight = 0;
  int m_nBand = -1;
  int m_nNumber = -1;  // the auto number of a column header
};

// The cell painted at a place: the place's own cell, or the origin of the
// block covering it when the origin was not placed yet.
struct CGridPaintCell {
  CCell* m_pCell = nullptr;
  int m_nCol = 0, m_nRow = 0;
  CRect m_rc{0, 0, 0, 0};
  DWORD m_dwFlags = 0;
  COLORREF m_clrText = 0;
  CFont* m_pFont = nullptr;
  bool m_bAtOrigin = false;  // an origin painted from a covered place
};
