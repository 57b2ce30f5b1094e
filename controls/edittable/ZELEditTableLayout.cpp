// Positions from sizes: the layout pass over the visible lines, cell
// rectangles, the cell under a point, and the geometry properties.
#include "controls/edittable/ZELEditTableCtrl.h"

#include "core/helpers/ZELDelimiters.h"

namespace {

// The first line at or right of v (binary search over screen order); -1
// beyond the last line. Points before the first line fall into it.
int FindLineAt(const CGridLines& lines, int v) {
  int lo = 0, hi = static_cast<int>(lines.GetSize()) - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (lines[mid].m_nPosition < v)
      lo = mid + 1;
    else if (mid > 0 && v <= lines[mid - 1].m_nPosition)
      hi = mid - 1;
    else
      return mid;
  }
  return -1;
}

int FirstLineAtOrAfter(const CGridLines& lines, int nIndex) {
  // Frozen lines, then the scrolled ones: indexes rise in screen order.
  int lo = 0, hi = static_cast<int>(lines.GetSize());
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (lines[mid].m_nIndex < nIndex)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < lines.GetSize() ? lo : -1;
}

const wchar_t* const kNumberKinds[] = {L"None", L"Integer", L"Letter", L"Roman"};

}  // namespace

BOOL CZELEditTableCtrl::IsFillColumn(int nCol) const {
  if (nCol == 0) return (m_rowHeaderColFlags & kHeaderFill) != 0;
  const CHeader* p = GetColumnHeader(nCol);
  return p && (p->m_nHeaderFlags & kHeaderFill);
}

BOOL CZELEditTableCtrl::IsFillRow(int nRow) const {
  if (nRow == 0) return (m_colHeaderRowFlags & kHeaderFill) != 0;
  const CHeader* p = GetRowHeader(nRow);
  return p && (p->m_nHeaderFlags & kHeaderFill);
}

void CZELEditTableCtrl::SetLineSize(int nIndex, bool bColumn, int nSize) {
  if (!bColumn) {
    if (CHeader* p = GetRowHeader(nIndex)) p->m_fHeight = static_cast<float>(nSize);
    return;
  }
  // A column's width lives in its cell of every header row.
  for (int w = 0; w < GetHeaderRowCount(); ++w) {
    CCell* pCell = GetCell(nIndex, m_headerRows.GetAt(w));
    if (pCell && pCell->IsHeader())
      static_cast<CHeader*>(pCell)->m_fWidth = static_cast<float>(nSize);
  }
}

void CZELEditTableCtrl::LayoutLines(const CRect& rc, bool bColumns) {
  CGridLines& lines = bColumns ? m_vertGridLines : m_horzGridLines;
  const int nStart = bColumns ? rc.left : rc.top;
  const int nEnd = bColumns ? rc.right : rc.bottom;
  constexpr DWORD kFilter = kWalkVisibleRegion | kWalkShownOnly;
  const auto first = [&] {
    return bColumns ? FindFirstColumn(kFilter, 0, 0) : FindFirstRow(kFilter, 0);
  };
  const auto next = [&](int& i) {
    if (bColumns)
      NextColumn(kFilter, 0, i);
    else
      NextRow(kFilter, i);
  };
  const auto size = [&](int i) {
    return bColumns ? GetEffectiveColumnWidth(i) : GetEffectiveRowHeight(i);
  };
  const auto isFill = [&](int i) { return bColumns ? IsFillColumn(i) : IsFillRow(i); };

  // Pass 1 sizes the fill lines to the minimum and counts them; pass 2 lays
  // the lines out again after sharing the space left over among them.
  int nFill = 0, x = nStart, n = 0;
  const auto walk = [&](bool bSizeFills) {
    x = nStart;
    n = 0;
    for (int i = first(); i >= 0; next(i)) {
      if (bSizeFills && isFill(i)) {
        SetLineSize(i, bColumns, m_nMinCellSize);
        ++nFill;
      }
      x += size(i);
      if (n < lines.GetSize())
        lines[n] = CGridLine(x, i);
      else
        lines.Add(CGridLine(x, i));
      ++n;
      if (x > nEnd) break;
    }
  };
  walk(true);
  const bool bScrolls = bColumns ? m_bHScrollNeeded : m_bVScrollNeeded;
  if (nFill > 0 && nEnd - x > 0 && !bScrolls) {
    const int nLeft = nEnd - x;
    int k = 0;
    for (int i = first(); i >= 0; next(i)) {
      if (!isFill(i)) continue;
      const int nSize = size(i) + nLeft / nFill + (k < nLeft % nFill ? 1 : 0);
      SetLineSize(i, bColumns, nSize);
      ++k;
    }
    walk(false);
  }
  if (lines.GetSize() > n) lines.RemoveAt(n, lines.GetSize() - n);
}

void CZELEditTableCtrl::RecalcLayout(const CRect* pRect, BOOL bForce) {
  if (!m_bRedraw && !bForce) return;
  if (GetRowCount() == 0) return;
  CRect rc;
  if (pRect)
    rc = *pRect;
  else if (m_hWnd)
    GetClientRect(&rc);
  else
    return;
  LayoutLines(rc, true);
  LayoutLines(rc, false);
  PlaceEditWindow();
  OnRefreshNotice();
  // Header tooltips follow their cells.
  if (m_headerTip.GetSafeHwnd() && m_headerTip.GetToolCount() > 0) {
    for (int l = 0; l < m_horzGridLines.GetSize(); ++l) {
      const int r = m_horzGridLines[l].m_nIndex;
      for (int k = 0; k < m_vertGridLines.GetSize(); ++k) {
        const int c = m_vertGridLines[k].m_nIndex;
        if (!IsHeaderCell(c, r)) continue;
        CCell* pCell = GetCell(c, r);
        if (!pCell || !pCell->IsHeader()) continue;
        const int nTool = static_cast<CHeader*>(pCell)->m_nToolNumber;
        if (nTool == 0) continue;
        const CRect cell = GetCellRectangle(c, r);
        m_headerTip.SetToolRect(this, nTool, &cell);
      }
    }
  }
}

int CZELEditTableCtrl::ColumnToLineIndex(int nCol) const {
  return FirstLineAtOrAfter(m_vertGridLines, nCol);
}

int CZELEditTableCtrl::RowToLineIndex(int nRow) const {
  return FirstLineAtOrAfter(m_horzGridLines, nRow);
}

CRect CZELEditTableCtrl::GetCellRectangle(int nCol, int nRow) const {
  CRect rc(-1, -1, -1, -1);
  if (nCol < 0 || nRow < 0 || !GetCell(nCol, nRow)) return rc;
  const CCellPosition o = GetMergeOrigin(nCol, nRow);
  const CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
  const int nLastCol = o.m_nCol + (pOrigin ? pOrigin->m_nMergeCols : 0);
  const int nLastRow = o.m_nRow + (pOrigin ? pOrigin->m_nMergeRows : 0);

  const auto edge = [](const CGridLines& lines, int nLine) {
    if (nLine < 0) return -1;
    return nLine == 0 ? 0 : lines[nLine - 1].m_nPosition;
  };
  const int x = edge(m_vertGridLines, ColumnToLineIndex(nCol));
  const int y = edge(m_horzGridLines, RowToLineIndex(nRow));
  rc.left = rc.right = x;
  rc.top = rc.bottom = y;
  for (int c = o.m_nCol; c <= nLastCol; ++c) {
    const int w = GetEffectiveColumnWidth(c);
    if (c < nCol)
      rc.left -= w;
    else
      rc.right += w;
  }
  for (int r = o.m_nRow; r <= nLastRow; ++r) {
    const int h = GetEffectiveRowHeight(r);
    if (r < nRow)
      rc.top -= h;
    else
      rc.bottom += h;
  }
  return rc;
}

CCellPosition CZELEditTableCtrl::HitTest(CPoint point, int* pLastColLine, int* pLastRowLine) const {
  const int nColLine = FindLineAt(m_vertGridLines, point.x);
  const int nRowLine = FindLineAt(m_horzGridLines, point.y);
  if (pLastColLine) *pLastColLine = nColLine;
  if (pLastRowLine) *pLastRowLine = nRowLine;
  CCellPosition pos(nColLine < 0 ? -1 : m_vertGridLines[nColLine].m_nIndex,
                    nRowLine < 0 ? -1 : m_horzGridLines[nRowLine].m_nIndex);
  if (!pos.IsValid()) return pos;
  const CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell || (pCell->m_nMergeCols == 0 && pCell->m_nMergeRows == 0)) return pos;
  const CCellPosition o = GetMergeOrigin(pos.m_nCol, pos.m_nRow);
  const CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
  if (!pOrigin) return pos;
  if (pLastColLine) *pLastColLine = ColumnToLineIndex(o.m_nCol + pOrigin->m_nMergeCols);
  if (pLastRowLine) *pLastRowLine = RowToLineIndex(o.m_nRow + pOrigin->m_nMergeRows);
  return o;
}

// --- Automatic numbers ---

CString CZELEditTableCtrl::GetAutoNumberText(int nKind, int nStart, int nIndex) {
  if (nIndex < 0) nIndex = 0;
  CString s;
  switch (nKind) {
    case 1:
      s.Format(L"%d", nStart + nIndex);
      break;
    case 2: {
      // Bijective base 26: 0 A, 25 Z, 26 AA.
      long long n = static_cast<long long>(nIndex) + 1;
      while (n > 0) {
        --n;
        s.Insert(0, static_cast<wchar_t>(L'A' + n % 26));
        n /= 26;
      }
      break;
    }
    case 3: {
      static const struct {
        int value;
        const wchar_t* text;
      } kPairs[] = {{1000, L"M"}, {900, L"CM"}, {500, L"D"}, {400, L"CD"}, {100, L"C"},
                    {90, L"XC"},  {50, L"L"},   {40, L"XL"}, {10, L"X"},   {9, L"IX"},
                    {5, L"V"},    {4, L"IV"},   {1, L"I"}};
      long long v = static_cast<long long>(nStart) + nIndex;
      for (const auto& pair : kPairs)
        while (v >= pair.value) {
          s += pair.text;
          v -= pair.value;
        }
      break;
    }
    default:
      break;
  }
  return s;
}

BSTR CZELEditTableCtrl::GetAutoNumbers() {
  CString s;
  const auto group = [&](int nKind, int nStart) {
    if (nKind <= 0 || nKind > 3) {
      s += L"None";
      return;
    }
    CString g;
    g.Format(L"%s%c%d", kNumberKinds[nKind], g_chVM, nStart);
    s += g;
  };
  group(m_rowNumberKind, m_rowNumberStart);
  s += g_chFM;
  group(m_colNumberKind, m_colNumberStart);
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetAutoNumbers(LPCTSTR lpszValue) {
  CStringArgs groups(lpszValue ? lpszValue : L"", g_chFM);
  const auto apply = [](const CString& strGroup, int& nKind, int& nStart) {
    if (strGroup.IsEmpty()) return;
    CStringArgs items(strGroup, g_chVM);
    items.Trim();
    const CString kind = items.GetAt(0), start = items.GetAt(1);
    if (!kind.IsEmpty()) {
      if (kind.CompareNoCase(L"Integer") == 0 || kind.CompareNoCase(L"I") == 0)
        nKind = 1;
      else if (kind.CompareNoCase(L"Letter") == 0 || kind.CompareNoCase(L"L") == 0)
        nKind = 2;
      else if (kind.CompareNoCase(L"Roman") == 0 || kind.CompareNoCase(L"R") == 0)
        nKind = 3;
      else
        nKind = 0;
    }
    if (!start.IsEmpty()) {
      if (nKind == 1) {
        nStart = ArgToInt(start);
      } else if (nKind == 2) {
        nStart = 0;
      } else if (nKind == 3) {
        nStart = ArgToInt(start);
        if (nStart < 1) nStart = 1;
      }
    }
  };
  apply(groups.GetAt(0), m_rowNumberKind, m_rowNumberStart);
  apply(groups.GetAt(1), m_colNumberKind, m_colNumberStart);
  Changed();
}

// --- MinCellSize and GetCellRect ---

long CZELEditTableCtrl::GetMinCellSize() { return m_nMinCellSize; }

void CZELEditTableCtrl::SetMinCellSize(long nValue) {
  m_nMinCellSize = static_cast<BYTE>(nValue < 1 ? 1 : nValue > 127 ? 127 : nValue);
  const float fMin = m_nMinCellSize;
  for (int r = 0; r < GetRowCount(); ++r)
    if (CHeader* p = GetRowHeader(r))
      if (p->m_fHeight < fMin) p->m_fHeight = fMin;
  for (int c = 0; c < GetColCount(); ++c)
    if (CHeader* p = GetColumnHeader(c))
      if (p->m_fWidth < fMin) SetLineSize(c, true, m_nMinCellSize);
  UpdateScrollBars(TRUE, TRUE, TRUE);
  RecalcLayout();
  Changed();
}

BSTR CZELEditTableCtrl::GetCellRect(LPCTSTR lpszCell) {
  CStringArgs parts(lpszCell ? lpszCell : L"", g_chFM);
  parts.Trim();
  const CCellPosition pos = RecordToGrid(ArgToInt(parts.GetAt(0)), ArgToInt(parts.GetAt(1)));
  CString s;
  if (pos.m_nCol < 0 || pos.m_nRow < 0) {
    s.Format(L"-1%c-1%c-1%c-1", g_chFM, g_chFM, g_chFM);
    return s.AllocSysString();
  }
  const auto edge = [](const CGridLines& lines, int nLine) {
    if (nLine < 0) return -1;
    return nLine == 0 ? 0 : lines[nLine - 1].m_nPosition;
  };
  const CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  int nWidth = GetEffectiveColumnWidth(pos.m_nCol);
  int nHeight = GetEffectiveRowHeight(pos.m_nRow);
  if (pCell && pCell->m_nMergeCols > 0)
    for (int c = 1; c <= pCell->m_nMergeCols; ++c)
      nWidth += GetEffectiveColumnWidth(pos.m_nCol + c);
  if (pCell && pCell->m_nMergeRows > 0)
    for (int r = 1; r <= pCell->m_nMergeRows; ++r) nHeight += GetEffectiveRowHeight(pos.m_nRow + r);
  s.Format(L"%d%c%d%c%d%c%d", edge(m_vertGridLines, ColumnToLineIndex(pos.m_nCol)), g_chFM,
           edge(m_horzGridLines, RowToLineIndex(pos.m_nRow)), g_chFM, nWidth, g_chFM, nHeight);
  return s.AllocSysString();
}
