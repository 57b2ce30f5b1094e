// The host's record and column methods: inserting and deleting records and
// columns, records with their data, blank records, clearing, copying one
// cell's appearance or type over a range, and a picture of the window. None
// fires an event of its own.
#include <algorithm>
#include <vector>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/graphics/ColorUtils.h"
#include "core/helpers/ZELDelimiters.h"

void CZELEditTableCtrl::LayoutAndRedraw() {
  RecalcLayout();
  if (m_hWnd) {
    CRect rc;
    GetClientRect(&rc);
    RecalcScrollBars(rc.Width(), rc.Height());
    UpdateScrollRanges();
    UpdateScrollPages(rc.Width(), rc.Height());
  }
  if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
}

int CZELEditTableCtrl::RecordTargetRow(long iRecord) const {
  const long long nOffset = (static_cast<long long>(iRecord) - 1) * GetRowsPerRecord();
  if (nOffset < 0 || nOffset >= GetDataRowCount()) return -1;
  return GetHeaderRowCount() + static_cast<int>(nOffset);
}

long CZELEditTableCtrl::InsertRecords(long iRecord, long nCount) {
  const int R = GetRowsPerRecord();
  const long long nRows = static_cast<long long>(nCount) * R;
  if (nRows < 1) return 0;
  if (nRows > kMaxCells) AfxThrowMemoryException();
  const int nTarget = RecordTargetRow(iRecord);
  const int nAt = InsertRows(nTarget, static_cast<int>(nRows), m_nRowsToRecords,
                             m_nRowsToRecords == 0 && iRecord != -1, FALSE, FALSE);
  if (nAt < 1 || nAt >= GetRowCount()) return 0;
  int nHeadersAbove = 0;
  for (int i = 0; i < GetHeaderRowCount(); ++i)
    if (m_headerRows.GetAt(i) <= nAt) ++nHeadersAbove;
  return (nAt - nHeadersAbove) / R + 1;
}

void CZELEditTableCtrl::DeleteRecords(long iRecord, long nCount) {
  const int R = GetRowsPerRecord();
  const int nTarget = RecordTargetRow(iRecord);
  const int nRecords = GetRecordCount();
  bool bCut = false;
  if (nCount >= nRecords) {
    nCount = nRecords - 1;
    bCut = true;
  }
  const long long nRows = static_cast<long long>(nCount) * R;
  if (nRows >= 1) {
    const int nGridRows = GetRowCount();
    if (nTarget >= 0 && nTarget + nRows >= nGridRows && m_selPos.m_nRow >= nTarget &&
        m_selPos.m_nRow <= nGridRows) {
      // The current cell keeps its place within the record before the block.
      const int nCur = GridToRecord(m_selPos.m_nCol, m_selPos.m_nRow).m_nRec;
      m_selPos.m_nRow -= (nCur - iRecord + 1) * R;
      if (m_anchorPos.IsValid()) {
        const int nAnchor = GridToRecord(m_anchorPos.m_nCol, m_anchorPos.m_nRow).m_nRec;
        if (m_anchorPos.m_nRow >= nTarget) m_anchorPos.m_nRow -= (nAnchor - iRecord + 1) * R;
      }
      m_hoverPos = CCellPosition(-1, -1);
    }
    DeleteRows(nTarget, static_cast<int>(nRows), m_nRowsToRecords == 0, FALSE);
    // A current cell or anchor left below the grid (the last records went,
    // or rows above it) moves onto the last record, same column.
    const int nLast = GetRowCount() - 1;
    {
      if (m_selPos.m_nRow > nLast) m_selPos.m_nRow -= ((m_selPos.m_nRow - nLast - 1) / R + 1) * R;
      if (m_anchorPos.m_nRow > nLast)
        m_anchorPos.m_nRow -= ((m_anchorPos.m_nRow - nLast - 1) / R + 1) * R;
      if (m_selPos.m_nRow >= 0 && m_selPos.m_nRow < GetHeaderRowCount())
        m_selPos = CCellPosition(-1, -1);
      if (m_anchorPos.m_nRow >= 0 && m_anchorPos.m_nRow < GetHeaderRowCount())
        m_anchorPos = CCellPosition(-1, -1);
    }
    StopTipTimer();
  }
  if (bCut) {
    const long long nFirst = static_cast<long long>(R) * iRecord;
    if (nFirst >= 0 && nFirst < GetRowCount()) {
      CCellPosition pos = FindFirstCell(kWalkExcludeHeaders | kWalkContinue, 0,
                                        static_cast<int>(nFirst));
      while (pos.IsValid() && pos.m_nRow < nFirst + R) {
        CCell* pCell = NextCell(kWalkExcludeHeaders | kWalkContinue, pos);
        if (pCell) pCell->m_strText.Empty();
      }
      if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
    }
    StopTipTimer();
  }
}

long CZELEditTableCtrl::InsertColumns(long iCol, long nCount) {
  if (nCount < 0) nCount = 0;
  if (nCount == 0 || GetRowCount() == 0) return 0;
  const int nData = GetDataColumnCount();
  if (static_cast<long long>(GetRowCount()) * (GetColCount() + static_cast<long long>(nCount)) >
      kMaxCells)
    AfxThrowMemoryException();
  if (nData == 0 || iCol == -1) {
    SetColumnCount(nData + nCount);
    return nData + 1;
  }
  if (iCol < 1 || iCol > nData) return 0;
  const int C = GetHeaderColCount() + iCol - 1;
  ForgetUndo();

  // Blocks cut by the new columns grow over them.
  std::vector<CCellPosition> origins, spans;
  for (int r = 0; r < GetRowCount(); ++r) {
    const CCell* pCell = GetCell(C, r);
    if (pCell->m_nMergeCols >= 0) continue;
    const CCellPosition o = GetMergeOrigin(C, r);
    const CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
    origins.push_back(o);
    spans.emplace_back(pOrigin->m_nMergeCols, pOrigin->m_nMergeRows);
    UnmergeCells(o.m_nCol, o.m_nRow);
  }

  for (int r = 0; r < GetRowCount(); ++r) {
    CCellRow* pRow = m_rows[r];
    CCell* pSource = pRow->GetAt(C);
    const CHeader* pRowHeader = GetRowHeader(r);
    const BOOL bKeep = pRowHeader && (pRowHeader->m_nHeaderFlags & kHeaderCopy);
    for (int i = 0; i < nCount; ++i) {
      CCell* pCell = pSource->IsHeader() ? new CHeader(*static_cast<CHeader*>(pSource))
                                         : new CCell(*pSource, bKeep);
      // A copy joins no block: copied spans would overlap the source's.
      pCell->m_nMergeCols = pCell->m_nMergeRows = 0;
      pRow->InsertAt(C, pCell);
      AddReferences(pCell);
    }
  }
  for (size_t i = 0; i < origins.size(); ++i)
    MergeCells(origins[i].m_nCol, origins[i].m_nRow, spans[i].m_nCol + nCount, spans[i].m_nRow);

  if (m_selPos.m_nCol >= C) m_selPos.m_nCol += nCount;
  if (C <= m_freezePos.m_nCol) m_freezePos.m_nCol += nCount;
  RecalcFieldCount();
  LayoutAndRedraw();
  SetModifiedFlag(TRUE);
  int nHeadersLeft = 0;
  for (int i = 0; i < GetHeaderColCount(); ++i)
    if (m_headerCols.GetAt(i) <= C) ++nHeadersLeft;
  return C >= 1 && C < GetColCount() ? C - nHeadersLeft + 1 : 0;
}

void CZELEditTableCtrl::DeleteColumns(long iCol, long nCount) {
  const int nData = GetDataColumnCount();
  if (nCount < 0) nCount = 0;
  if (nCount > nData) nCount = nData;
  if (nData == 0 || nCount == 0) return;
  if (iCol == -1) {
    SetColumnCount(nData - nCount);
    return;
  }
  if (iCol < 1 || iCol > nData) return;
  const int C = GetHeaderColCount() + iCol - 1;
  if (C + nCount > GetColCount()) nCount = GetColCount() - C;
  const int E = C + nCount;
  if (m_undoPos.m_nCol >= C) ForgetUndo();

  // Blocks from the left crossing the block's right edge shrink by it.
  std::vector<CCellPosition> origins, spans;
  if (E < GetColCount()) {
    for (int r = 0; r < GetRowCount(); ++r) {
      if (GetCell(E, r)->m_nMergeCols >= 0) continue;
      const CCellPosition o = GetMergeOrigin(E, r);
      const CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
      if (o.m_nCol < C) {
        origins.push_back(o);
        spans.emplace_back(pOrigin->m_nMergeCols, pOrigin->m_nMergeRows);
      }
      UnmergeCells(o.m_nCol, o.m_nRow);
    }
  }
  for (int r = 0; r < GetRowCount(); ++r) {
    CCellRow* pRow = m_rows[r];
    for (int c = C; c < E; ++c) {
      UnmergeCells(c, r);
      CCell* pCell = pRow->GetAt(c);
      if (pCell->m_pComboData) AssignComboData(pCell, nullptr, FALSE);
      ReleaseCell(pCell);
      delete pCell;
      pRow->SetAt(c, nullptr);
    }
    pRow->RemoveAt(C, nCount);
  }
  for (size_t i = 0; i < origins.size(); ++i) {
    const int nSpan = spans[i].m_nCol - nCount;
    if (nSpan > 0 || spans[i].m_nRow > 0)
      MergeCells(origins[i].m_nCol, origins[i].m_nRow, nSpan, spans[i].m_nRow);
  }

  if (m_selPos.m_nCol >= C && m_selPos.m_nCol < E)
    m_selPos = CCellPosition(-1, -1);
  else if (m_selPos.m_nCol >= E)
    m_selPos.m_nCol -= nCount;
  if (m_anchorPos.m_nCol >= C && m_anchorPos.m_nCol < E)
    m_anchorPos = CCellPosition(-1, -1);
  else if (m_anchorPos.m_nCol >= E)
    m_anchorPos.m_nCol -= nCount;
  if (C <= m_freezePos.m_nCol) m_freezePos.m_nCol = std::max(0, m_freezePos.m_nCol - static_cast<int>(nCount));
  if (m_scrollPos.m_nCol >= GetColCount()) m_scrollPos.m_nCol = m_freezePos.m_nCol + 1;
  RecalcFieldCount();
  if (m_hoverPos.m_nCol < 0 || m_hoverPos.m_nCol >= GetColCount())
    m_hoverPos = CCellPosition(-1, -1);
  StopTipTimer();
  UpdateScrollBars(TRUE, TRUE, TRUE);
  UpdateScrollPositions();
  LayoutAndRedraw();
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::INSERT(long iRecord, LPCTSTR lpszData) {
  const CString strData(lpszData ? lpszData : L"");
  if (strData.IsEmpty()) return InsertRecords(iRecord, 1);
  const CStringArgs records(strData, g_chFM);
  const int n = records.GetCount();
  const long f = InsertRecords(iRecord, n);
  if (f <= 0) return f;
  int nRow = GetRecordFirstRow(f);
  int nRecord = 0, nField = 0, nRowsDone = 0;
  CStringArgs fields(records.GetAt(0), g_chVM);
  for (; nRow >= 0 && nRow < GetRowCount() && nRecord < n; ++nRow) {
    CCellPosition pos = FindFirstCell(kWalkExcludeHeaders | kWalkSkipMergeCovered, 0, nRow);
    while (pos.IsValid() && pos.m_nRow == nRow) {
      CCell* pCell = NextCell(kWalkExcludeHeaders | kWalkSkipMergeCovered, pos);
      const CString strField = nField < fields.GetCount() ? fields.GetAt(nField) : CString();
      ++nField;
      const int nType = GetCellType(pCell)->m_nType;
      if ((nType == kCellPushButton || nType == kCellHyperlink) && !IsCellEnabled(pCell)) continue;
      ForgetUndo();
      SetCellText(pCell, strField, TRUE, TRUE, FALSE);
    }
    ++nRowsDone;
    if (m_nRowsToRecords == 0 || nRowsDone == m_nRowsToRecords) {
      if (++nRecord < n) fields.Parse(records.GetAt(nRecord), g_chVM);
      nField = 0;
      nRowsDone = 0;
    }
  }
  RecalcFrame();
  return f;
}

void CZELEditTableCtrl::CopyCellObject(LPCTSTR lpszField, LPCTSTR lpszRecord,
                                       LPCTSTR lpszCellCopy, bool bType) {
  const CStringArgs source(lpszCellCopy ? lpszCellCopy : L"", g_chFM);
  const int nField = source.GetCount() > 0 ? ArgToInt(source.GetAt(0)) : 0;
  const int nRecord = source.GetCount() > 1 ? ArgToInt(source.GetAt(1)) : 0;
  // Field or record 0 would name a header.
  if (nField < 1 || nRecord < 1) return;
  const CCellPosition from = RecordToGrid(nField, nRecord);
  if (from.m_nCol < 0 || from.m_nRow < 0) return;
  const CCell* pSource = GetCell(from.m_nCol, from.m_nRow);
  if (!pSource) return;
  const POSITION pos = bType ? pSource->m_pType : pSource->m_pAppearance;
  const CString strIndex =
      CString(lpszField ? lpszField : L"") + L";" + CString(lpszRecord ? lpszRecord : L"");
  bool bAny = false;
  WalkCellRange(strIndex, [&](int, int, CCell* pCell) {
    bAny = true;
    if (bType)
      AssignCellType(pCell, pos);
    else
      AssignAppearance(pCell, pos);
    return true;
  });
  if (!bAny) return;
  InvalidateCellRange(-1, -1, -1, -1, FALSE);
  SetModifiedFlag(TRUE);
}

void CZELEditTableCtrl::CopyAppearance(LPCTSTR lpszField, LPCTSTR lpszRecord,
                                       LPCTSTR lpszCellCopy) {
  CopyCellObject(lpszField, lpszRecord, lpszCellCopy, false);
}

void CZELEditTableCtrl::CopyType(LPCTSTR lpszField, LPCTSTR lpszRecord, LPCTSTR lpszCellCopy) {
  CopyCellObject(lpszField, lpszRecord, lpszCellCopy, true);
}

int CZELEditTableCtrl::NewRecordHeight() const {
  int k = m_nNewRowCount > 1 ? static_cast<int>(m_nNewRowCount) : 1;
  if (k > GetRowCount() - 1) k = GetRowCount() - 1;
  int h = 0;
  for (int r = GetRowCount() - k; r < GetRowCount(); ++r)
    if (r >= 0 && IsRowShown(r)) h += GetEffectiveRowHeight(r);
  return h;
}

long CZELEditTableCtrl::AddNewRecords(long nCount, long bFill) {
  constexpr int kQuiet = kAppendNoEvents | kAppendEvenBlank | kAppendNoMove | kAppendNoLayout;
  if (bFill == 0 || m_bVScrollNeeded) {
    for (long i = 0; i < nCount; ++i)
      if (!AppendNewRecords(kQuiet, L"")) break;
    if (nCount != 0) {
      RecalcLayout();
      if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
    }
    return nCount;
  }
  if (!m_hWnd) return 0;
  CRect rc;
  GetClientRect(&rc);
  const int nBottom = rc.bottom;
  int nTotal = m_horzGridLines.GetLast().m_nPosition + NewRecordHeight();
  long nAdded = 0;
  // Each append adds at least one row; a record of height 0 cannot fill.
  while (nTotal <= nBottom) {
    const int nHeight = NewRecordHeight();
    if (!AppendNewRecords(kQuiet, L"")) break;
    ++nAdded;
    if (nHeight <= 0) break;
    nTotal += NewRecordHeight();
  }
  RecalcLayout();
  if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
  return nAdded;
}

void CZELEditTableCtrl::Clear(long nAutoFill) {
  if (nAutoFill < 2) SetRecordCount(1);
  bool bAny = false;
  WalkCellRange(L"All;All", [&](int, int, CCell* pCell) {
    bAny = true;
    const int nType = GetCellType(pCell)->m_nType;
    if (!((nType == kCellPushButton || nType == kCellHyperlink) && !IsCellEnabled(pCell)))
      SetCellText(pCell, CString(), TRUE, TRUE, FALSE);
    if (nType == kCellCheckBox)
      pCell->m_nFlags &= ~3u;
    else if (nType == kCellCombo)
      pCell->m_nFlags = static_cast<DWORD>(-1);  // no chosen row
    else if (nType != kCellPushButton)
      pCell->m_nFlags = 0;
    return true;
  });
  if (bAny) Changed();
  ForgetUndo();
  if (nAutoFill == 1) AddNewRecords(0, 1);
  const CCellPosition first = FindFirstCell(kWalkExcludeHeaders | kWalkContinue, 0, 0);
  if (first.IsValid()) SetCurrentCell(first, TRUE, FALSE, FALSE, FALSE, L"", 0);
  m_scrollPos.m_nRow = m_freezePos.m_nRow + 1;
  UpdateScrollPositions();
  RecalcLayout();
  if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
}

void CZELEditTableCtrl::RefreshGrid() { LayoutAndRedraw(); }

long CZELEditTableCtrl::SaveScreenShot(LPCTSTR lpszFileName) {
  const CString strFile(lpszFileName ? lpszFileName : L"");
  if (strFile.IsEmpty() || !m_hWnd) return 0;
  CDC* pDC = GetDC(nullptr, OLEDC_PAINTBKGND);
  if (!pDC) return 0;
  const int nResult = SaveWindowImage(pDC, FALSE, strFile);
  ReleaseDC(pDC);
  return nResult != 0 ? 1 : 0;
}

// --- The record flags and the edit's modification flag ---

long CZELEditTableCtrl::GetNewRowCount() { return m_nNewRowCount; }

void CZELEditTableCtrl::SetNewRowCount(long nValue) {
  long long n = nValue;
  if (m_nRowsToRecords != 0) n *= m_nRowsToRecords;
  if (n < 0) n = 0;
  if (n > kMaxCells) n = kMaxCells;
  m_nNewRowCount = static_cast<long>(n);
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::GetAllowDeletions() { return m_bAllowDeletions ? 1 : 0; }
void CZELEditTableCtrl::SetAllowDeletions(long nValue) {
  m_bAllowDeletions = nValue != 0;
  SetModifiedFlag(TRUE);
}
long CZELEditTableCtrl::GetAllowInserts() { return m_bAllowInserts ? 1 : 0; }
void CZELEditTableCtrl::SetAllowInserts(long nValue) {
  m_bAllowInserts = nValue != 0;
  SetModifiedFlag(TRUE);
}

BSTR CZELEditTableCtrl::GetBlankRowManagement() {
  CString s;
  s.Format(L"%d%c%d", m_bRemoveBlankRows ? 1 : 0, g_chFM, m_bAddBlankRow ? 1 : 0);
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetBlankRowManagement(LPCTSTR lpszValue) {
  const CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  for (int i = 0; i < 2 && i < parts.GetCount(); ++i) {
    CString s = parts.GetAt(i);
    s.Trim();
    if (s.IsEmpty()) continue;
    (i == 0 ? m_bRemoveBlankRows : m_bAddBlankRow) = ArgToInt(s) != 0;
  }
  SetModifiedFlag(TRUE);
  if (m_hWnd) {
    CRect rc;
    GetClientRect(&rc);
    RecalcScrollBars(rc.Width(), rc.Height());
  }
}

long CZELEditTableCtrl::GetModified() {
  return m_editMgr.IsEditVisible() && m_editMgr.GetModify() ? 1 : 0;
}

void CZELEditTableCtrl::SetModified(long nValue) {
  if (m_editMgr.IsEditVisible()) m_editMgr.SetModify(nValue != 0);
}

// --- Blank records and the focus ---

int CZELEditTableCtrl::FirstRecordAfterData() const {
  int nRow = -1;
  for (int r = GetRowCount() - 1; r > 0 && nRow < 0; --r) {
    if (IsHeaderRow(r)) continue;
    for (int c = 1; c < GetColCount(); ++c) {
      const CCell* pCell = GetCell(c, r);
      if (!pCell->IsHeader() && !IsCellBlank(pCell)) {
        nRow = r;
        break;
      }
    }
  }
  if (nRow < 0) return 1;
  return RowToRecord(nRow) + 1;
}

void CZELEditTableCtrl::AddBlankRecordOnFocus() {
  if (!m_bAddBlankRow || m_nNewRowCount < 1) return;
  if (FirstRecordAfterData() <= GetRecordCount()) return;
  AppendNewRecords(kAppendNoMove | kAppendEvenBlank, L"GotFocus");
}

void CZELEditTableCtrl::RemoveBlankRecordsOnLeave() {
  if (!m_bRemoveBlankRows) return;
  const int nFirst = FirstRecordAfterData();
  const int nRecords = GetRecordCount();
  if (nFirst <= nRecords) DeleteRecords(nFirst, nRecords - nFirst + 1);
}
