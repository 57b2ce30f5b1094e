// The attribute engine: reads and writes attributes over cell ranges and
// header cells, copying shared appearances on write and sharing equal ones.
#include "controls/edittable/ZELEditTableCtrl.h"

#include <new>
#include <string>
#include <unordered_set>

#include "core/helpers/ZELDelimiters.h"

namespace {

constexpr DWORD kLineAttrs = kAttrLeftLine | kAttrTopLine;

// Adds the text once, in order of first occurrence.
class CDistinctJoin {
 public:
  void Add(const CString& s) {
    if (!m_seen.insert(std::wstring(s.GetString(), s.GetLength())).second) return;
    if (m_nCount++ > 0) m_strText += g_chRM;
    m_strText += s;
  }
  const CString& GetText() const { return m_strText; }

 private:
  std::unordered_set<std::wstring> m_seen;
  CString m_strText;
  int m_nCount = 0;
};

void SplitIndex(LPCTSTR lpszIndex, CString& strFirst, CString& strSecond) {
  CStringArgs parts(lpszIndex ? lpszIndex : L"", L';');
  strFirst = parts.GetAt(0);
  strSecond = parts.GetAt(1);
  strFirst.Trim();
  strSecond.Trim();
}

}  // namespace

// --- Sharing ---

POSITION CZELEditTableCtrl::FindAppearance(const CAppearance& appearance) const {
  for (POSITION pos = m_appearances.GetHeadPosition(); pos;) {
    const POSITION at = pos;
    if (*m_appearances.GetNext(pos) == appearance) return at;
  }
  return nullptr;
}

POSITION CZELEditTableCtrl::FindCellType(const CCellType& type) const {
  for (POSITION pos = m_cellTypes.GetHeadPosition(); pos;) {
    const POSITION at = pos;
    if (m_cellTypes.GetNext(pos)->IsEqual(type)) return at;
  }
  return nullptr;
}

POSITION CZELEditTableCtrl::ShareAppearance(CAppearance* pNew) {
  if (POSITION pos = FindAppearance(*pNew)) {
    delete pNew;
    return pos;
  }
  return m_appearances.AddTail(pNew);
}

void CZELEditTableCtrl::AssignAppearance(CCell* pCell, POSITION pos) {
  if (!pCell || pCell->m_pAppearance == pos) return;
  if (POSITION old = pCell->m_pAppearance) {
    CAppearance* pOld = m_appearances.GetAt(old);
    if (--pOld->m_nRefs <= 0) {
      m_appearances.RemoveAt(old);
      delete pOld;
    }
  }
  pCell->m_pAppearance = pos;
  if (!pos) return;
  CAppearance* pNew = m_appearances.GetAt(pos);
  pNew->m_nRefs++;
  if (pNew->GetCase() != 0)
    SetCellText(pCell, GetCellText(pCell, TRUE, FALSE, FALSE), TRUE, FALSE, FALSE);
}

// --- Cell ranges ---

void CZELEditTableCtrl::WalkCellRange(LPCTSTR lpszIndex,
                                      const std::function<bool(int, int, CCell*)>& fn) {
  CString strField, strRecord;
  SplitIndex(lpszIndex, strField, strRecord);
  CRecPosition first, last;
  ParseCellIndex(strField, strRecord, first, last);
  if (first.m_nCol < 0 || first.m_nRec < 0 || last.m_nCol < 0 || last.m_nRec < 0) return;
  const int R = GetRowsPerRecord();
  const CCellPosition start = RecordToGrid(first.m_nCol, first.m_nRec);
  if (!start.IsValid()) return;
  const int nOffset = start.m_nRow % R;
  DWORD dwFilter = kWalkExcludeHeaders;
  if (m_nRowsToRecords > 0) dwFilter |= kWalkContinue | kWalkSkipMergeCovered;
  const int nCells = last.m_nCol - first.m_nCol + 1;
  for (int r = first.m_nRec; r <= last.m_nRec; ++r) {
    const int nRow =
        (m_nRowsToRecords < 2 ? GetHeaderRowCount() - 1 + r : m_nRowsToRecords * r) + nOffset;
    CCellPosition pos = FindFirstCell(kWalkExcludeHeaders, start.m_nCol, nRow);
    for (int i = 0; i < nCells && pos.IsValid(); ++i) {
      const CCellPosition at = pos;
      CCell* pCell = NextCell(dwFilter, pos);
      if (!fn(at.m_nCol, at.m_nRow, pCell)) return;
    }
  }
}

CString CZELEditTableCtrl::GetLineColorText(int nCol, int nRow, bool bTop) {
  if (bTop) {
    int r = nRow;
    if (PrevShownRow(r)) {
      const CCellPosition o = GetMergeOrigin(nCol, r);
      return GetCellAppearanceAt(o.m_nCol, o.m_nRow)->m_bottomLine.GetText();
    }
    CHeader* pHeader = GetColumnHeader(nCol);
    return pHeader ? pHeader->m_lineColor.GetText() : CString();
  }
  int c = nCol;
  if (PrevShownColumn(nRow, c)) {
    const CCellPosition o = GetMergeOrigin(c, nRow);
    return GetCellAppearanceAt(o.m_nCol, o.m_nRow)->m_rightLine.GetText();
  }
  CHeader* pHeader = GetRowHeader(nRow);
  return pHeader ? pHeader->m_lineColor.GetText() : CString();
}

void CZELEditTableCtrl::SetLineColor(int nCol, int nRow, bool bTop, const CString& strColor) {
  const CCell* pCell = GetCell(nCol, nRow);
  if (!pCell) return;
  // The line runs along every column (row) the cell's block spans.
  const int nSpan = bTop ? (pCell->m_nMergeCols > 0 ? pCell->m_nMergeCols : 0)
                         : (pCell->m_nMergeRows > 0 ? pCell->m_nMergeRows : 0);
  for (int i = 0; i <= nSpan; ++i) {
    const int c = bTop ? nCol + i : nCol;
    const int r = bTop ? nRow : nRow + i;
    if (!GetCell(c, r)) break;
    int prev = bTop ? r : c;
    const bool bHasPrev =
        bTop ? PrevShownRow(prev) != nullptr : PrevShownColumn(r, prev) != nullptr;
    if (!bHasPrev) {
      CHeader* pHeader = bTop ? GetColumnHeader(c) : GetRowHeader(r);
      if (pHeader) pHeader->m_lineColor.Parse(strColor);
      continue;
    }
    const CCellPosition o = bTop ? GetMergeOrigin(c, prev) : GetMergeOrigin(prev, r);
    CCell* pNeighbour = GetCell(o.m_nCol, o.m_nRow);
    CAppearance* pCopy = NewAppearance(*GetAppearance(pNeighbour));
    pCopy->SetAttribute(0, bTop ? kAttrBottomLine : kAttrRightLine, strColor);
    AssignAppearance(pNeighbour, ShareAppearance(pCopy));
  }
}

void CZELEditTableCtrl::SetCellAppearanceBits(CCell* pCell, int nCol, int nRow, DWORD dwMask,
                                              int nGroup, const CStringArgs& items) {
  CAppearance* pCopy = NewAppearance(*GetAppearance(pCell));
  int nItem = 0;
  for (DWORD bit = 1; bit && dwMask >= bit; bit <<= 1) {
    if (!(dwMask & bit)) continue;
    const CString strItem = items.GetAt(nItem++);
    if (strItem.IsEmpty()) continue;
    if (nGroup == 0 && (bit & kLineAttrs)) {
      try {
        SetLineColor(nCol, nRow, bit == kAttrTopLine, strItem);
      } catch (...) {
        delete pCopy;
        throw;
      }
      continue;
    }
    pCopy->SetAttribute(nGroup, bit, strItem);
  }
  AssignAppearance(pCell, ShareAppearance(pCopy));
}

void CZELEditTableCtrl::SetCellAppearance(LPCTSTR lpszIndex, DWORD dwMask, LPCTSTR lpszValue,
                                          int nOptions) {
  const int nGroup = (nOptions & 4) ? 4 : 0;
  const CStringArgs items(lpszValue ? lpszValue : L"", g_chFM);
  const bool bMemo = nGroup != 0 || !(dwMask & kLineAttrs);
  CMap<POSITION, POSITION, POSITION, POSITION> memo;
  memo.InitHashTable(17);
  bool bAny = false, bFailed = false;
  try {
    WalkCellRange(lpszIndex, [&](int c, int r, CCell* pCell) {
      bAny = true;
      POSITION posNew = nullptr;
      if (bMemo && memo.Lookup(pCell->m_pAppearance, posNew)) {
        AssignAppearance(pCell, posNew);
        FollowEditFont(c, r);
        return true;
      }
      const POSITION posOld = pCell->m_pAppearance;
      SetCellAppearanceBits(pCell, c, r, dwMask, nGroup, items);
      if (bMemo) memo[posOld] = pCell->m_pAppearance;
      FollowEditFont(c, r);
      return true;
    });
  } catch (CMemoryException* e) {
    e->Delete();
    bFailed = true;
  } catch (const std::bad_alloc&) {
    bFailed = true;
  }
  if (bFailed) {
    ReportMemory(L"SetCellAppearance");
    return;
  }
  if (bAny) Changed();
}

CString CZELEditTableCtrl::GetCellAppearance(LPCTSTR lpszIndex, DWORD dwMask, int nOptions) {
  const int nGroup = (nOptions & 4) ? 4 : 0;
  const bool bLines = nGroup == 0 && (dwMask & kLineAttrs);
  std::unordered_set<const void*> seen;
  CDistinctJoin join;
  WalkCellRange(lpszIndex, [&](int c, int r, CCell* pCell) {
    // Cells of one appearance read alike unless a neighbour's line is read.
    if (!bLines && !seen.insert(pCell->m_pAppearance).second) return true;
    const CAppearance* pApp = GetAppearance(pCell);
    CString s;
    int n = 0;
    for (DWORD bit = 1; bit && dwMask >= bit; bit <<= 1) {
      if (!(dwMask & bit)) continue;
      if (n++ > 0) s += g_chFM;
      if (nGroup == 0 && (bit & kLineAttrs))
        s += GetLineColorText(c, r, bit == kAttrTopLine);
      else
        s += pApp->GetAttribute(nGroup, bit);
    }
    join.Add(s);
    return true;
  });
  return join.GetText();
}

// --- Header cells ---

CList<CHeader*>& CZELEditTableCtrl::GetHeaderCells(LPCTSTR lpszIndex) {
  CList<CHeader*>& list = s_headerScratch;
  list.RemoveAll();
  CString strFirst, strSecond;
  SplitIndex(lpszIndex, strFirst, strSecond);
  int b[4];
  const int nKind = ParseHeaderIndex(strFirst, strSecond, b);
  if (nKind == 0) return list;
  auto add = [&](int c, int r) {
    CCell* p = GetCell(c, r);
    if (p && p->IsHeader()) list.AddTail(static_cast<CHeader*>(p));
  };
  if ((nKind & kHeaderIndexCorner) && m_pDefaultHeader) list.AddTail(m_pDefaultHeader);
  const int R = m_nRowsToRecords;
  if (nKind & kHeaderIndexAllBoth) {
    for (int i = 0; i < GetHeaderRowCount(); ++i)
      for (int c = 1; c < GetColCount(); ++c) add(c, m_headerRows.GetAt(i));
    for (int i = 0; i < GetHeaderColCount(); ++i)
      for (int r = 1; r < GetRowCount(); ++r)
        if (!m_headerRows.Contains(r)) add(m_headerCols.GetAt(i), r);
    return list;
  }
  if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0) return list;
  if (nKind & kHeaderIndexRows) {
    for (int a = b[0]; a <= b[1]; ++a) {
      const int nEntry = R > 0 ? (a - 1) * R : a - 1;
      if (nEntry >= GetHeaderRowCount()) break;
      const int nHeaderRow = m_headerRows.GetAt(nEntry);
      if (R <= 0) {
        for (int p = b[2]; p <= b[3]; ++p) add(p - 1, nHeaderRow);
        continue;
      }
      // Positions step through the fields of the header band.
      CCellPosition pos = FindFirstCell(kWalkContinue, 0, 0);
      for (int i = 1; i < b[2] && i <= m_nFieldCount && pos.IsValid(); ++i)
        NextCell(kWalkContinue | kWalkSkipMergeCovered, pos);
      for (int p = b[2]; p <= b[3] && pos.IsValid(); ++p) {
        add(pos.m_nCol, nHeaderRow + pos.m_nRow % R);
        NextCell(kWalkContinue | kWalkSkipMergeCovered, pos);
      }
    }
  } else {
    for (int a = b[0]; a <= b[1]; ++a) {
      const int nHeaderCol = m_headerCols.GetAt(a - 1);
      for (int p = b[2]; p <= b[3]; ++p) {
        const int r = R > 0 ? (p - 1) * R : p - 1;
        if (r >= GetRowCount()) break;
        if (!m_headerRows.Contains(r)) add(nHeaderCol, r);
      }
    }
  }
  return list;
}

void CZELEditTableCtrl::SetHeaderAppearanceProp(LPCTSTR lpszIndex, DWORD dwMask,
                                                LPCTSTR lpszValue) {
  const CStringArgs items(lpszValue ? lpszValue : L"", g_chFM);
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  if (cells.IsEmpty()) return;
  CMap<POSITION, POSITION, POSITION, POSITION> memo;
  memo.InitHashTable(17);
  // Header masks hold no line bits.
  dwMask &= ~kLineAttrs;
  try {
    for (POSITION pos = cells.GetHeadPosition(); pos;) {
      CHeader* pCell = cells.GetNext(pos);
      POSITION posNew = nullptr;
      if (memo.Lookup(pCell->m_pAppearance, posNew)) {
        AssignAppearance(pCell, posNew);
        continue;
      }
      const POSITION posOld = pCell->m_pAppearance;
      SetCellAppearanceBits(pCell, -1, -1, dwMask, 0, items);
      memo[posOld] = pCell->m_pAppearance;
    }
  } catch (CMemoryException* e) {
    e->Delete();
    ReportMemory(L"SetHeaderAppearanceProp");
    return;
  } catch (const std::bad_alloc&) {
    ReportMemory(L"SetHeaderAppearanceProp");
    return;
  }
  Changed();
}

CString CZELEditTableCtrl::GetHeaderAppearanceProp(LPCTSTR lpszIndex, DWORD dwMask) {
  CDistinctJoin join;
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  for (POSITION pos = cells.GetHeadPosition(); pos;) {
    const CAppearance* pApp = GetAppearance(cells.GetNext(pos));
    CString s;
    int n = 0;
    for (DWORD bit = 1; bit && dwMask >= bit; bit <<= 1) {
      if (!(dwMask & bit)) continue;
      if (n++ > 0) s += g_chFM;
      s += pApp->GetAttribute(0, bit);
    }
    join.Add(s);
  }
  return join.GetText();
}
