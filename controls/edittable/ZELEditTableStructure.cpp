// Operations that change the grid's shape, and the bookkeeping of the shared
// objects the cells refer to.
#include "controls/edittable/ZELEditTableCtrl.h"

#include <vector>

CCellRow* CZELEditTableCtrl::TakeRowArray() {
  if (!m_freeRows.IsEmpty()) return m_freeRows.RemoveHead();
  return new CCellRow;
}

void CZELEditTableCtrl::DiscardRowArray(CCellRow* pRow) {
  for (INT_PTR c = 0; c < pRow->GetSize(); ++c) {
    if (CCell* pCell = pRow->GetAt(c)) {
      ReleaseCell(pCell);
      delete pCell;
    }
  }
  pRow->RemoveAll();
  m_freeRows.AddTail(pRow);
}

void CZELEditTableCtrl::AddReferences(CCell* pCell) {
  if (pCell->m_pAppearance) m_appearances.GetAt(pCell->m_pAppearance)->m_nRefs++;
  if (pCell->m_pType) m_cellTypes.GetAt(pCell->m_pType)->m_nRefs++;
  if (pCell->m_pComboData) m_comboData.GetAt(pCell->m_pComboData)->m_nRefCount++;
}

void CZELEditTableCtrl::ReleaseCell(CCell* pCell) {
  if (!pCell) return;
  // A later cell at the same address must not find this one's check box.
  m_hotRects.RemoveKey(pCell);
  AssignAppearance(pCell, nullptr);
  AssignComboData(pCell, nullptr, FALSE);
  if (POSITION pos = pCell->m_pType) {
    CCellType* pType = m_cellTypes.GetAt(pos);
    pCell->m_pType = nullptr;
    if (--pType->m_nRefs <= 0) {
      UnregisterFlashing(pType);
      m_cellTypes.RemoveAt(pos);
      DeleteCellType(pType);
    }
  }
}

void CZELEditTableCtrl::AssignCellType(CCell* pCell, POSITION pos) {
  if (!pCell || pCell->m_pType == pos) return;
  if (POSITION old = pCell->m_pType) {
    CCellType* pOld = m_cellTypes.GetAt(old);
    if (--pOld->m_nRefs <= 0) {
      UnregisterFlashing(pOld);
      m_cellTypes.RemoveAt(old);
      DeleteCellType(pOld);
    }
  }
  pCell->m_pType = pos;
  if (!pos) return;
  CCellType* pNew = m_cellTypes.GetAt(pos);
  pNew->m_nRefs++;
  switch (pNew->m_nType) {
    case kCellCheckBox:
      pCell->m_nFlags = 4;
      break;
    case kCellCombo:
      pCell->m_nFlags = static_cast<DWORD>(-1);
      break;
    case kCellPushButton:
      pCell->m_nFlags = 8;
      break;
    default:
      break;
  }
}

void CZELEditTableCtrl::DeleteCellType(CCellType* pType) {
  if (!pType) return;
  // The grid must not keep a list that is going.
  if (m_pComboPopup && m_pComboPopup == pType->GetComboPopup()) {
    m_pComboPopup = nullptr;
    m_comboPos = CCellPosition(-1, -1);
  }
  pType->DeleteSettings();
  delete pType;
}

void CZELEditTableCtrl::TakeBlocksCovering(int nRow, std::vector<CCellPosition>& origins,
                                           std::vector<CCellPosition>& spans) {
  for (int c = 0; c < GetColCount(); ++c) {
    CCell* p = GetCell(c, nRow);
    if (!p || p->m_nMergeRows >= 0) continue;
    const CCellPosition o = GetMergeOrigin(c, nRow);
    CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
    origins.push_back(o);
    spans.push_back(CCellPosition(pOrigin->m_nMergeCols, pOrigin->m_nMergeRows));
    UnmergeCells(o.m_nCol, o.m_nRow);
  }
}

int CZELEditTableCtrl::InsertRows(int nRow, int nCount, int nPer, BOOL bMergeRepair,
                                  BOOL bHeaderRows, BOOL bAdjustCurrent) {
  if (nPer < 1) nPer = 1;
  if (nCount < 1 || GetRowCount() == 0) return -1;
  const int nRows = GetRowCount();
  const bool bAppend = nRow < 0 || nRow >= nRows;
  const int nAt = bAppend ? nRows : nRow;
  // Rows at or above the undo step's cell move it onto another record.
  if (m_undoPos.m_nRow >= nAt) ForgetUndo();
  int nTemplate = nAt - nPer;
  if (!bAppend && nRows > GetHeaderRowCount() && nTemplate < GetHeaderRowCount())
    nTemplate = GetHeaderRowCount();

  if ((static_cast<long long>(nRows) + nCount) * GetColCount() > kMaxCells)
    AfxThrowMemoryException();
  std::vector<CCellRow*> made;
  made.reserve(nCount);

  std::vector<CCellPosition> origins, spans;
  if (bMergeRepair && nAt > 0) TakeBlocksCovering(nAt - 1, origins, spans);
  try {
    for (int i = 0; i < nCount; ++i) {
      // A template outside the grid is the nearest row that exists.
      int t = nTemplate + i % nPer;
      t = t < 0 ? 0 : t >= nRows ? nRows - 1 : t;
      CCellRow* pTemplate = m_rows[t];
      CCellRow* pRow = TakeRowArray();
      made.push_back(pRow);
      const INT_PTR nCols = pTemplate->GetSize();
      pRow->SetSize(nCols);
      auto* pHeader = new CHeader(*static_cast<CHeader*>(pTemplate->GetAt(0)));
      if (pHeader->m_nMergeRows != 0) pHeader->m_nMergeCols = pHeader->m_nMergeRows = 0;
      // A data row copied from a header row is no header line.
      if (bHeaderRows)
        pHeader->m_nHeaderFlags |= kHeaderLine;
      else
        pHeader->m_nHeaderFlags &= ~kHeaderLine;
      pRow->SetAt(0, pHeader);
      AddReferences(pHeader);
      for (INT_PTR c = 1; c < nCols; ++c) {
        CCell* pSource = pTemplate->GetAt(c);
        CCell* pCell;
        if (bHeaderRows) {
          pCell = new CHeader(*pHeader);
          pCell->m_nMergeCols = pCell->m_nMergeRows = 0;
        } else if (pSource->IsHeader() && IsHeaderRow(t) == FALSE) {
          // A header column's cell stays a header cell: a plain copy would
          // lose the column's header data in the new row.
          pCell = new CHeader(*static_cast<CHeader*>(pSource));
        } else {
          const CHeader* pColumn = GetColumnHeader(static_cast<int>(c));
          const BOOL bKeep = pColumn && (pColumn->m_nHeaderFlags & kHeaderCopy);
          pCell = new CCell(*pSource, bKeep);
          const CCellType* pType = GetCellType(pSource);
          if (pType->m_nType == kCellPushButton && (pType->m_data & kButtonCaptionCopied))
            pCell->m_strText = pSource->m_strText;
        }
        // A copied row keeps the blocks that lie within it; a block reaching
        // into other rows cannot be copied (merge repair remakes those).
        if (pSource->m_nMergeRows != 0) pCell->m_nMergeCols = pCell->m_nMergeRows = 0;
        pRow->SetAt(c, pCell);
        AddReferences(pCell);
      }
    }
    m_rows.InsertAt(nAt, nullptr, nCount);
  } catch (...) {
    // Nothing of a failed insertion stays: its cells give their references back.
    for (CCellRow* pRow : made) DiscardRowArray(pRow);
    for (size_t i = 0; i < origins.size(); ++i)
      MergeCells(origins[i].m_nCol, origins[i].m_nRow, spans[i].m_nCol, spans[i].m_nRow);
    throw;
  }
  for (int i = 0; i < nCount; ++i) {
    m_rows[nAt + i] = made[i];
    if (bHeaderRows) m_headerRows.Insert(nAt + i);
  }

  for (size_t i = 0; i < origins.size(); ++i)
    MergeCells(origins[i].m_nCol, origins[i].m_nRow, spans[i].m_nCol, spans[i].m_nRow + nCount);

  if (!bAppend) {
    if (bAdjustCurrent && m_selPos.m_nRow >= 0 && nAt <= m_selPos.m_nRow) m_selPos.m_nRow += nCount;
    if (nAt <= m_freezePos.m_nRow) m_freezePos.m_nRow += nCount;
  }
  UpdateScrollBars(TRUE, TRUE, TRUE);
  UpdateScrollPositions();
  RecalcLayout(nullptr, TRUE);
  if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
  return nAt;
}

void CZELEditTableCtrl::DeleteRows(int nRow, int nCount, BOOL bMergeRepair, BOOL bAdjustCurrent) {
  const int nRows = GetRowCount();
  if (nRow == -1) nRow = nRows - nCount;
  if (nCount < 1 || nRows == 0) return;
  // Grid row 0 holds the corner header and stays.
  if (nRow < 1) {
    nCount -= 1 - nRow;
    nRow = 1;
  }
  if (nCount < 1 || nRow >= nRows) return;
  if (nCount > nRows - nRow) nCount = nRows - nRow;
  if (m_undoPos.m_nRow >= nRow) ForgetUndo();

  std::vector<CCellPosition> origins, spans;
  if (bMergeRepair && nRow > 0) TakeBlocksCovering(nRow - 1, origins, spans);

  for (int r = nRow; r < nRow + nCount; ++r) m_headerRows.Remove(r);
  for (int r = nRow; r < nRow + nCount; ++r) {
    CCellRow* pRow = m_rows[r];
    for (int c = 0; c < pRow->GetSize(); ++c) {
      CCell* pCell = pRow->GetAt(c);
      UnmergeCells(c, r);
      ReleaseCell(pCell);
      delete pCell;
      pRow->SetAt(c, nullptr);
    }
    pRow->RemoveAll();
    m_freeRows.AddTail(pRow);
  }
  m_rows.RemoveAt(nRow, nCount);

  for (size_t i = 0; i < origins.size(); ++i)
    MergeCells(origins[i].m_nCol, origins[i].m_nRow, spans[i].m_nCol, spans[i].m_nRow);

  const int nNewRows = GetRowCount();
  if (bAdjustCurrent && m_selPos.m_nRow >= 0) {
    if (m_selPos.m_nRow >= nNewRows) {
      // The last row, unless only header rows are left.
      if (m_selPos.m_nRow < nRows && !IsHeaderRow(nNewRows - 1))
        m_selPos.m_nRow = nNewRows - 1;
      else
        m_selPos = CCellPosition(-1, -1);
    } else if (m_selPos.m_nRow > nRow) {
      const int nMoved = m_selPos.m_nRow - nCount;
      if (nMoved >= 0 && !m_headerRows.Contains(nMoved)) m_selPos.m_nRow = nMoved;
    }
  }
  if (m_freezePos.m_nRow > nNewRows - 1) m_freezePos.m_nRow = nNewRows - 1;
  if (m_scrollPos.m_nRow > m_freezePos.m_nRow && m_scrollPos.m_nRow >= nNewRows)
    m_scrollPos.m_nRow = nNewRows - m_vScrollStep;
  if (m_freezePos.m_nRow >= m_scrollPos.m_nRow) m_scrollPos.m_nRow = 0;
  if (m_hoverPos.m_nRow >= nNewRows) m_hoverPos = CCellPosition(-1, -1);
  UpdateScrollBars(TRUE, TRUE, TRUE);
  if (m_bVScrollNeeded && m_hWnd) {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    GetScrollInfo(SB_VERT, &si, SIF_ALL);
    const int V = m_vScrollStep;
    int L = si.nMax - static_cast<int>(si.nPage) / V;
    L -= L % V;
    if (m_scrollPos.m_nRow > L) m_scrollPos.m_nRow = L;
    if (m_scrollPos.m_nRow < GetHeaderRowCount()) m_scrollPos.m_nRow = GetHeaderRowCount();
  }
  UpdateScrollPositions();
  RecalcLayout(nullptr, TRUE);
  if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
}

void CZELEditTableCtrl::SetColumnCount(int n) {
  if (GetRowCount() == 0) return;
  if (n < 0) n = 0;
  const int nHeaderCols = GetHeaderColCount();
  const int nCurrent = GetColCount() - nHeaderCols;
  if (n < nCurrent && m_undoPos.m_nCol >= nHeaderCols + n) ForgetUndo();
  if (n > nCurrent) {
    const int k = n - nCurrent;
    if (static_cast<long long>(GetRowCount()) * (nHeaderCols + static_cast<long long>(n)) >
        kMaxCells)
      AfxThrowMemoryException();
    int nTemplate = FindLastColumn(kWalkExcludeHeaders, 0, -1);
    if (nTemplate < 0) nTemplate = 0;
    int r = 0;
    try {
      for (; r < GetRowCount(); ++r) {
        CCellRow* pRow = m_rows[r];
        CCell* pSource = pRow->GetAt(nTemplate);
        const CHeader* pRowHeader = GetRowHeader(r);
        const BOOL bKeep = pRowHeader && (pRowHeader->m_nHeaderFlags & kHeaderCopy);
        const bool bHeaderCopy = r == 0 || (pSource->IsHeader() && IsHeaderRow(r));
        for (int i = 0; i < k; ++i) {
          CCell* pCell = bHeaderCopy ? new CHeader(*static_cast<CHeader*>(pSource))
                                     : new CCell(*pSource, bKeep);
          // A copied column joins no block.
          pCell->m_nMergeCols = pCell->m_nMergeRows = 0;
          // The row header's own flags belong to the row, not to new columns.
          if (r == 0 && nTemplate == 0)
            static_cast<CHeader*>(pCell)->m_nHeaderFlags &= ~kHeaderLine;
          pRow->Add(pCell);
          AddReferences(pCell);
        }
      }
    } catch (...) {
      // The grid stays rectangular: the columns added so far go again.
      for (int g = r; g >= 0; --g) {
        CCellRow* pRow = m_rows[g];
        while (pRow->GetSize() > nHeaderCols + nCurrent) {
          CCell* pCell = pRow->GetAt(pRow->GetSize() - 1);
          ReleaseCell(pCell);
          delete pCell;
          pRow->RemoveAt(pRow->GetSize() - 1);
        }
      }
      throw;
    }
  } else if (n < nCurrent) {
    const int k = nCurrent - n;
    const int nBoundary = nHeaderCols + n;
    if (n > 0) {
      for (int r = 0; r < GetRowCount(); ++r) {
        CCell* p = GetCell(nBoundary, r);
        if (!p || p->m_nMergeCols >= 0) continue;
        if (p->m_nMergeCols == -1) {
          UnmergeCells(nBoundary, r);
        } else {
          const CCellPosition o = GetMergeOrigin(nBoundary, r);
          const int nRowsSpan = GetCell(o.m_nCol, o.m_nRow)->m_nMergeRows;
          MergeCells(o.m_nCol, o.m_nRow, nBoundary - 1 - o.m_nCol, nRowsSpan);
        }
      }
    }
    for (int r = GetRowCount() - 1; r >= 0; --r) {
      CCellRow* pRow = m_rows[r];
      for (int i = 0; i < k && pRow->GetSize() > nHeaderCols; ++i) {
        CCell* pCell = pRow->GetAt(pRow->GetSize() - 1);
        ReleaseCell(pCell);
        delete pCell;
        pRow->RemoveAt(pRow->GetSize() - 1);
      }
    }
  }
  if (m_selPos.m_nCol > GetColCount() - 1) m_selPos = CCellPosition(-1, -1);
  if (m_freezePos.m_nCol > GetColCount() - 1) m_freezePos.m_nCol = GetColCount() - 1;
  UpdateScrollBars(TRUE, TRUE, TRUE);
  RecalcFieldCount();
  RecalcLayout(nullptr, TRUE);
  Changed();
}

void CZELEditTableCtrl::SetRecordCount(int n) {
  if (GetRowCount() == 0) return;
  if (n < 0) n = 0;
  const int R = GetRowsPerRecord();
  const int nCurrent = GetRecordCount();
  if (nCurrent < n)
    InsertRows(-1, (n - nCurrent) * R, m_nRowsToRecords, FALSE, FALSE, TRUE);
  else if (nCurrent > n)
    DeleteRows(-1, (nCurrent - n) * R, m_nRowsToRecords == 0, TRUE);
}

void CZELEditTableCtrl::RecalcFieldCount() {
  if (m_nRowsToRecords < 1) {
    m_nFieldCount = GetDataColumnCount();
    return;
  }
  const int R = m_nRowsToRecords;
  int n = 0;
  CCellPosition pos = FindFirstCell(kWalkExcludeHeaders | kWalkContinue, 0, 0);
  while (pos.IsValid() && pos.m_nRow - R < R) {
    ++n;
    NextCell(kWalkExcludeHeaders | kWalkContinue | kWalkSkipMergeCovered, pos);
  }
  m_nFieldCount = n;
}
