// Merged blocks set and read by the host: CellMerge by column and row
// numbers, HeaderMerge through the header lines. A get and a put of
// CellMerge count their coordinates differently (data lines from 1, grid
// lines from 0), as do "1;m" of HeaderMerge; hosts rely on both.
#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

struct Coordinate {
  bool bNumber = false;
  int n = 0;
};

// A number by IsIntegerText; an empty part is the number 0.
Coordinate ReadCoordinate(const CString& strPart) {
  Coordinate c;
  if (strPart.IsEmpty()) {
    c.bNumber = true;
  } else if (IsIntegerText(strPart)) {
    c.bNumber = true;
    c.n = ArgToInt(strPart);
  }
  return c;
}

void SplitMergeIndex(LPCTSTR lpszIndex, CString& strFirst, CString& strSecond) {
  const CStringArgs parts(lpszIndex ? lpszIndex : L"", L';');
  strFirst = parts.GetAt(0);
  strSecond = parts.GetAt(1);
  strFirst.Trim();
  strSecond.Trim();
}

CString MergeValue(int nCols, int nRows) {
  CString s;
  s.Format(L"%d%c%d", nCols, g_chFM, nRows);
  return s;
}

}  // namespace

// The spans a merge value asks of the cell: a part gives its size (1 to
// 127 counting the cell), an empty or missing part keeps the block's extent.
static void ReadBlockSize(const CString& strValue, const CCell* pCell, int& nCols, int& nRows) {
  const CStringArgs parts(strValue, g_chFM);
  auto span = [](const CString& strPart, int nCurrent) {
    if (strPart.IsEmpty()) return nCurrent >= 0 ? nCurrent : 0;
    int v = IsIntegerText(strPart) ? ArgToInt(strPart) : 0;
    v = v < 1 ? 1 : v > 127 ? 127 : v;
    return v - 1;
  };
  nCols = span(parts.GetAt(0), pCell->m_nMergeCols);
  nRows = span(parts.GetAt(1), pCell->m_nMergeRows);
}

BSTR CZELEditTableCtrl::GetCellMerge(LPCTSTR lpszIndex) {
  CString strFirst, strSecond;
  SplitMergeIndex(lpszIndex, strFirst, strSecond);
  const Coordinate n = ReadCoordinate(strFirst), m = ReadCoordinate(strSecond);
  CString strText;
  if (!n.bNumber || !m.bNumber || n.n < 1 || m.n < 1 || n.n > GetColCount() - GetHeaderColCount() ||
      m.n > GetRowCount() - GetHeaderRowCount())
    return strText.AllocSysString();
  const CCell* p = GetCell(GetHeaderColCount() + n.n - 1, GetHeaderRowCount() + m.n - 1);
  if (!p) return strText.AllocSysString();
  auto value = [](int span) { return span >= 0 ? span + 1 : span; };
  return MergeValue(value(p->m_nMergeCols), value(p->m_nMergeRows)).AllocSysString();
}

void CZELEditTableCtrl::SetCellMerge(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CString strFirst, strSecond;
  SplitMergeIndex(lpszIndex, strFirst, strSecond);
  const Coordinate c = ReadCoordinate(strFirst), r = ReadCoordinate(strSecond);
  const CString strValue = lpszValue ? lpszValue : L"";
  if (c.bNumber && r.bNumber && c.n >= 0 && c.n < GetColCount() && r.n >= 0 &&
      r.n < GetRowCount()) {
    const int R = m_nRowsToRecords;
    if (R > 0) {
      // The block belongs to the band layout: made in every band.
      const int m = r.n % R == 0 ? R : r.n % R;
      CString strIndex;
      strIndex.Format(L"%d;%d", c.n + 1, m);
      SetHeaderMerge(strIndex, strValue);
    } else {
      int nCols = 0, nRows = 0;
      ReadBlockSize(strValue, GetCell(c.n, r.n), nCols, nRows);
      MergeCells(c.n, r.n, nCols, nRows);
    }
  }
  Changed();
}

BSTR CZELEditTableCtrl::GetHeaderMerge(LPCTSTR lpszIndex) {
  CString strFirst, strSecond;
  SplitMergeIndex(lpszIndex, strFirst, strSecond);
  CString strText;
  if (strFirst.IsEmpty() || strSecond.IsEmpty()) return strText.AllocSysString();
  int nCol = -1, nRow = -1;
  const Coordinate m = ReadCoordinate(strSecond);
  if (strFirst[0] == L'C' || strFirst[0] == L'c') {
    CString strRest = strFirst.Mid(1);
    strRest.Trim();
    const Coordinate n = ReadCoordinate(strRest);
    if (n.bNumber && m.bNumber && n.n >= 1 && n.n <= GetHeaderColCount() && m.n >= 1 &&
        m.n <= GetRowCount()) {
      nCol = m_headerCols.GetAt(n.n - 1);
      nRow = m.n - 1;
    }
  } else {
    const Coordinate n = ReadCoordinate(strFirst);
    if (n.bNumber && m.bNumber && n.n >= 1 && n.n <= GetColCount() && m.n >= 1 &&
        m.n <= GetHeaderRowCount()) {
      nCol = n.n - 1;
      nRow = m_headerRows.GetAt(m.n - 1);
    }
  }
  const CCell* p = GetCell(nCol, nRow);
  if (!p) return strText.AllocSysString();
  if (p->m_nMergeCols > 0 || p->m_nMergeRows > 0)
    return MergeValue(p->m_nMergeCols + 1, p->m_nMergeRows + 1).AllocSysString();
  return MergeValue(p->m_nMergeCols, p->m_nMergeRows).AllocSysString();
}

void CZELEditTableCtrl::SetHeaderMerge(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CString strFirst, strSecond;
  SplitMergeIndex(lpszIndex, strFirst, strSecond);
  if (strFirst.IsEmpty() || strSecond.IsEmpty()) return;
  int nCol = -1, nRow = -1;
  const Coordinate m = ReadCoordinate(strSecond);
  const bool bLetter = strFirst[0] == L'C' || strFirst[0] == L'c';
  CString strLine = bLetter ? strFirst.Mid(1) : strFirst;
  strLine.Trim();
  const Coordinate n = ReadCoordinate(strLine);
  if (bLetter || (n.bNumber && n.n == 1)) {
    // Header column n, grid row m - 1.
    if (n.bNumber && m.bNumber && n.n >= 1 && n.n <= GetHeaderColCount() && m.n >= 1 &&
        m.n <= GetRowCount()) {
      nCol = m_headerCols.GetAt(n.n - 1);
      nRow = m.n - 1;
    }
  } else if (n.bNumber && m.bNumber && n.n >= 1 && n.n <= GetColCount() && m.n >= 1 &&
             m.n <= GetHeaderRowCount()) {
    nCol = n.n - 1;
    nRow = m_headerRows.GetAt(m.n - 1);
  }
  if (CCell* p = GetCell(nCol, nRow)) {
    int nCols = 0, nRows = 0;
    ReadBlockSize(lpszValue ? lpszValue : L"", p, nCols, nRows);
    const int R = m_nRowsToRecords;
    if (R > 0) {
      // No block leaves its band.
      if (nRows + 1 > R) nRows = R - 1;
      for (int r = nRow; r < GetRowCount(); r += R) MergeCells(nCol, r, nCols, nRows);
    } else {
      MergeCells(nCol, nRow, nCols, nRows);
    }
  }
  RecalcFieldCount();
  Changed();
}
