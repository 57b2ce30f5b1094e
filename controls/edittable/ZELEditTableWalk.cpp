// Filtered walks over the grid, the mapping between grid and record
// positions, merge spans and the predicates the walks share.
#include "controls/edittable/ZELEditTableCtrl.h"

namespace {
// Finds rows, columns and cells that meet a set of filter bits, and builds the mapping between
// grid and record positions on those walks. A candidate passes in two stages: its row and column
// against the line bits masked here, then the cell itself for merging, protection and enabled
// state. The step helpers make a walk jump over the lines scrolled out behind the frozen ones.
// Merge blocks are kept in the cells: positive spans at the origin, negative offsets back to it in
// the covered cells, zero for a cell on its own. Position (-1, -1) or index -1 means nothing was
// found.
constexpr DWORD kLineBits =
    kWalkShownOnly | kWalkHiddenOnly | kWalkExcludeHeaders | kWalkHeadersOnly;
}  // namespace

// --- Predicates ---

BOOL CZELEditTableCtrl::IsHeaderRow(int nRow) const {
  // Row 0 is a header whatever its flags say; further rows are headers only through their header's
  // flag.
  if (nRow == 0) return TRUE;
  CHeader* p = GetRowHeader(nRow);
  return p && (p->m_nHeaderFlags & kHeaderLine);
}

BOOL CZELEditTableCtrl::IsHeaderColumn(int nCol) const {
  if (nCol == 0) return TRUE;
  CHeader* p = GetColumnHeader(nCol);
  return p && (p->m_nHeaderFlags & kHeaderLine);
}

BOOL CZELEditTableCtrl::IsHeaderCell(int nCol, int nRow) const {
  if (!GetCell(nCol, nRow)) return FALSE;
  return IsHeaderRow(nRow) || IsHeaderColumn(nCol);
}

BOOL CZELEditTableCtrl::IsRowShown(int nRow) const {
  // Row 0 has its state in the control, not in a row header. Column 0 has a separate one, and the
  // two names are easily swapped.
  if (nRow == 0) return (m_colHeaderRowFlags & kHeaderShown) != 0;
  CHeader* p = GetRowHeader(nRow);
  // A row without a header object counts as hidden.
  return p && (p->m_nHeaderFlags & kHeaderShown);
}

BOOL CZELEditTableCtrl::IsColumnShown(int nCol) const {
  if (nCol == 0) return (m_rowHeaderColFlags & kHeaderShown) != 0;
  CHeader* p = GetColumnHeader(nCol);
  return p && (p->m_nHeaderFlags & kHeaderShown);
}

BOOL CZELEditTableCtrl::IsCellLocked(const CCell* pCell) const {
  // A missing cell, or one without appearance or type, counts as locked, so callers need no null
  // test before asking.
  if (!pCell || !pCell->m_pAppearance || !pCell->m_pType) return TRUE;
  if ((GetAppearance(pCell)->m_dwFlags & kAppProtectMask) == kAppProtectFull) return TRUE;
  const CHyperlinkSettings* pLink = GetCellType(pCell)->GetHyperlink();
  // A hyperlink cell with settings is locked unless those settings unlock it, even if its
  // protection would allow editing.
  return pLink && !pLink->m_bUnlocked;
}

BOOL CZELEditTableCtrl::IsCellEnabled(const CCell* pCell) const {
  // Only check boxes, push buttons and hyperlinks can be disabled; a missing cell and the other
  // types count as enabled.
  if (!pCell) return TRUE;
  const CCellType* pType = GetCellType(pCell);
  switch (pType->m_nType) {
    case kCellCheckBox:
    case kCellPushButton:
      return (pType->m_data & kCellTypeEnabled) != 0;
    case kCellHyperlink:
      return pType->GetHyperlink() ? pType->GetHyperlink()->m_bEnabled : TRUE;
    default:
      return TRUE;
  }
}

// An enabled check box is judged by its state and a disabled one by its text. Disabled hyperlinks
// and push buttons are blank whatever text they hold. A missing cell is not blank.
BOOL CZELEditTableCtrl::IsCellBlank(const CCell* pCell) const {
  if (!pCell) return FALSE;
  const CCellType* pType = GetCellType(pCell);
  if (pType->m_nType == kCellCheckBox && (pType->m_data & kCellTypeEnabled))
    return (pCell->m_nFlags & 3) == 0;
  if (pType->m_nType == kCellHyperlink && pType->GetHyperlink() &&
      !pType->GetHyperlink()->m_bEnabled)
    return TRUE;
  if (pType->m_nType == kCellPushButton && !(pType->m_data & kCellTypeEnabled)) return TRUE;
  return pCell->m_strText.IsEmpty();
}

BOOL CZELEditTableCtrl::IsOptionOrComboCell(int nCol, int nRow) const {
  const int nType = GetCellTypeAt(nCol, nRow)->m_nType;
  return GetCell(nCol, nRow) && (nType == kCellOption || nType == kCellCombo);
}

BOOL CZELEditTableCtrl::IsSelectionShown() const {
  // The selection also counts as shown while m_eventDepth is above 0, even if the focus is
  // elsewhere at that moment.
  return m_bHasFocus || m_bKeepSelection || m_eventDepth > 0;
}

BOOL CZELEditTableCtrl::IsCurrentRow(int nRow) const {
  if (!IsSelectionShown() || m_selPos.m_nRow < 0) return FALSE;
  if (nRow == m_selPos.m_nRow) return TRUE;
  if (m_nRowsToRecords <= 0) return FALSE;
  // The row is rounded down to the start of its record: with 3 rows per record and row 7 selected,
  // the band starts at 6 and rows 6 to 8 are current.
  const int nBand = m_selPos.m_nRow - m_selPos.m_nRow % m_nRowsToRecords;
  return nRow >= nBand && nRow < nBand + m_nRowsToRecords;
}

BOOL CZELEditTableCtrl::IsCurrentColumn(int nCol) const {
  return IsSelectionShown() && m_selPos.m_nCol >= 0 && nCol == m_selPos.m_nCol;
}

// --- Filters ---

namespace {

// The line criteria on a row's or a column's flags.
bool LinePasses(DWORD f, bool bShown, bool bHeader) {
  // The criteria add up, so asking for shown-only and hidden-only together lets no line through.
  if ((f & kWalkShownOnly) && !bShown) return false;
  if ((f & kWalkHiddenOnly) && bShown) return false;
  if ((f & kWalkExcludeHeaders) && bHeader) return false;
  if ((f & kWalkHeadersOnly) && !bHeader) return false;
  return true;
}

}  // namespace

bool CZELEditTableCtrl::RowPasses(DWORD f, int nRow) const {
  // Indexes outside the grid fail instead of being an error, which lets walks test a position they
  // have stepped to.
  if (nRow < 0 || nRow >= GetRowCount()) return false;
  return LinePasses(f, IsRowShown(nRow) != FALSE, IsHeaderRow(nRow) != FALSE);
}

bool CZELEditTableCtrl::ColumnPasses(DWORD f, int nCol) const {
  if (nCol < 0 || nCol >= GetColCount()) return false;
  return LinePasses(f, IsColumnShown(nCol) != FALSE, IsHeaderColumn(nCol) != FALSE);
}

bool CZELEditTableCtrl::CellPasses(DWORD f, int nCol, int nRow) const {
  const CCell* pCell = GetCell(nCol, nRow);
  if (!pCell) return false;
  // One negative value is enough to mark a covered cell. In the top row of a block only the column
  // offset is negative, in its first column only the row offset.
  if ((f & kWalkSkipMergeCovered) && (pCell->m_nMergeCols < 0 || pCell->m_nMergeRows < 0))
    return false;
  if ((f & kWalkNoMergeOrigins) && (pCell->m_nMergeCols > 0 || pCell->m_nMergeRows > 0))
    return false;
  // The merge tests above look at the cell itself. With kWalkTestMergeOrigin the protection and
  // enabled tests below use the origin, so a covered cell is judged by its block.
  const CCell* pTest = pCell;
  if (f & kWalkTestMergeOrigin) {
    const CCellPosition origin = GetMergeOrigin(nCol, nRow);
    if (const CCell* p = GetCell(origin.m_nCol, origin.m_nRow)) pTest = p;
  }
  if ((f & kWalkExcludeLocked) && IsCellLocked(pTest)) return false;
  const DWORD dwProtect = GetAppearance(pTest)->m_dwFlags & kAppProtectMask;
  if ((f & kWalkExcludeSelectable) && dwProtect == kAppProtectSelectable) return false;
  if ((f & kWalkExcludeReadOnly) && dwProtect == kAppProtectReadOnly) return false;
  if ((f & kWalkEnabledOnly) && !IsCellEnabled(pTest)) return false;
  return true;
}

// Returns the next index without testing it against the grid size; callers do that. In the visible
// region the lines between the frozen ones and the first scrolled one are left out: with 2 frozen
// and scrolling at 6, the order is 0, 1, 2, 6, 7.
int CZELEditTableCtrl::StepForward(DWORD f, int i, bool bColumns) const {
  int next = i + 1;
  if (f & kWalkVisibleRegion) {
    const int nFrozen = bColumns ? m_freezePos.m_nCol : m_freezePos.m_nRow;
    const int nScroll = bColumns ? m_scrollPos.m_nCol : m_scrollPos.m_nRow;
    if (next > nFrozen && next < nScroll) next = nScroll;
  }
  return next;
}

int CZELEditTableCtrl::StepBackward(DWORD f, int i, bool bColumns) const {
  int prev = i - 1;
  if (f & kWalkVisibleRegion) {
    const int nFrozen = bColumns ? m_freezePos.m_nCol : m_freezePos.m_nRow;
    const int nScroll = bColumns ? m_scrollPos.m_nCol : m_scrollPos.m_nRow;
    // The mirror of StepForward: with 2 frozen and scrolling at 6, the step back from 6 gives 5,
    // which lies in the gap and becomes 2.
    if (prev > nFrozen && prev < nScroll) prev = nFrozen;
  }
  return prev;
}

// --- Walks ---

int CZELEditTableCtrl::FindFirstRow(DWORD f, int nStart) const {
  int r = nStart;
  if ((f & kWalkExcludeHeaders) && r < 1) r = 1;
  if (r < 0) r = 0;
  // Stepping from r - 1 tests the start itself for the gap: with 2 frozen and scrolling at 6, a
  // start at 4 moves to 6, while a start at 2 stays.
  if (f & kWalkVisibleRegion) r = StepForward(f, r - 1, false);
  for (; r < GetRowCount(); r = StepForward(f, r, false))
    if (RowPasses(f & kLineBits, r)) return r;
  return -1;
}

int CZELEditTableCtrl::FindLastRow(DWORD f) const {
  const int nStop = (f & kWalkExcludeHeaders) ? 1 : 0;
  for (int r = GetRowCount() - 1; r >= nStop; r = StepBackward(f, r, false))
    if (RowPasses(f & kLineBits, r)) return r;
  return -1;
}

int CZELEditTableCtrl::FindFirstColumn(DWORD f, int nRow, int nStart) const {
  if (nRow < 0) nRow = 0;
  int c = nStart;
  if ((f & kWalkExcludeHeaders) && c < 1) c = 1;
  if (c < 0) c = 0;
  if (f & kWalkVisibleRegion) c = StepForward(f, c - 1, true);
  // The selectable test is dropped for the cells here, unlike in FindFirstCell, which applies the
  // full filter.
  const DWORD dwCell = f & ~kWalkExcludeSelectable;
  for (; c < GetColCount(); c = StepForward(f, c, true)) {
    if (!ColumnPasses(f & kLineBits, c)) continue;
    // Row 0, and a negative row taken as 0, asks about columns only; the cells are then not
    // tested.
    if (nRow != 0 && !CellPasses(dwCell, c, nRow)) continue;
    return c;
  }
  return -1;
}

int CZELEditTableCtrl::FindLastColumn(DWORD f, int nRow, int nStart) const {
  if (nRow < 0) nRow = 0;
  // A start outside the grid means the last column, so -1 searches the whole row.
  int c = (nStart < 0 || nStart >= GetColCount()) ? GetColCount() - 1 : nStart;
  const int nStop = (f & kWalkExcludeHeaders) ? 1 : 0;
  const DWORD dwCell = f & ~kWalkExcludeSelectable;
  for (; c >= nStop; c = StepBackward(f, c, true)) {
    if (!ColumnPasses(f & kLineBits, c)) continue;
    if (nRow != 0 && !CellPasses(dwCell, c, nRow)) continue;
    return c;
  }
  return -1;
}

CCellPosition CZELEditTableCtrl::FindFirstCell(DWORD f, int nCol, int nRow) const {
  const int nRows = GetRowCount(), nCols = GetColCount();
  // A start beyond the last row is clamped to the row count, where the loop does not run and
  // nothing is found.
  int r = nRow < 0 ? 0 : nRow > nRows ? nRows : nRow;
  int c = nCol < 0 ? 0 : nCol > nCols ? nCols : nCol;
  const int nFirstCol = (f & kWalkExcludeHeaders) ? 1 : 0;
  if ((f & kWalkExcludeHeaders) && r < 1) r = 1;
  if ((f & kWalkVisibleRegion) && r < nRows) r = StepForward(f, r - 1, false);
  // The start column holds for the first row only. It is given up even when that row fails its
  // filter, and later rows begin at the left edge.
  for (; r < nRows; r = StepForward(f, r, false), c = nFirstCol) {
    if (!RowPasses(f & kLineBits, r)) continue;
    if (c < nFirstCol) c = nFirstCol;
    if (f & kWalkVisibleRegion) c = StepForward(f, c - 1, true);
    for (; c < nCols; c = StepForward(f, c, true))
      if (ColumnPasses(f & kLineBits, c) && CellPasses(f, c, r)) return CCellPosition(c, r);
  }
  return CCellPosition(-1, -1);
}

// The walk's result comes back in pos. The returned pointer is the cell the walk started from,
// even when nothing further was found, and is null only if there was no cell at the start. Callers
// therefore test pos.
CCell* CZELEditTableCtrl::NextCell(DWORD f, CCellPosition& pos) const {
  CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell) {
    pos = CCellPosition(-1, -1);
    return nullptr;
  }
  const bool bColumnMajor = (f & kWalkColumnMajor) != 0;
  // Reading order does not test enabled-only; no walk step tests selectable.
  DWORD dwCell = f & ~kWalkExcludeSelectable;
  if (!bColumnMajor) dwCell &= ~kWalkEnabledOnly;
  const int nFirst = (f & kWalkExcludeHeaders) ? 1 : 0;
  const int nRows = GetRowCount(), nCols = GetColCount();
  int c = pos.m_nCol, r = pos.m_nRow;
  for (;;) {
    if (!bColumnMajor) {
      // Reading order: along the row first, and on to the next one only with kWalkContinue.
      // Without that bit the walk ends at the edge of the row.
      c = StepForward(f, c, true);
      if (c >= nCols) {
        if (!(f & kWalkContinue)) break;
        // Rows that fail the filter are skipped whole, before their columns are walked.
        do r = StepForward(f, r, false);
        while (r < nRows && !RowPasses(f & kLineBits, r));
        if (r >= nRows) break;
        // Stepping from one before the first column lands on that column, which is then tested
        // below like the others.
        c = StepForward(f, nFirst - 1, true);
        if (c >= nCols) break;
      }
    } else {
      // Column-major order is the same walk with rows and columns exchanged.
      r = StepForward(f, r, false);
      if (r >= nRows) {
        if (!(f & kWalkContinue)) break;
        do c = StepForward(f, c, true);
        while (c < nCols && !ColumnPasses(f & kLineBits, c));
        if (c >= nCols) break;
        r = StepForward(f, nFirst - 1, false);
        if (r >= nRows) break;
      }
    }
    if (RowPasses(f & kLineBits, r) && ColumnPasses(f & kLineBits, c) && CellPasses(dwCell, c, r)) {
      pos = CCellPosition(c, r);
      return pCell;
    }
  }
  pos = CCellPosition(-1, -1);
  return pCell;
}

CCell* CZELEditTableCtrl::PrevCell(DWORD f, CCellPosition& pos) const {
  CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell) {
    pos = CCellPosition(-1, -1);
    return nullptr;
  }
  const bool bColumnMajor = (f & kWalkColumnMajor) != 0;
  DWORD dwCell = f & ~kWalkExcludeSelectable;
  // As in NextCell, the enabled test applies only to column-major walks.
  if (!bColumnMajor) dwCell &= ~kWalkEnabledOnly;
  const int nFirst = (f & kWalkExcludeHeaders) ? 1 : 0;
  int c = pos.m_nCol, r = pos.m_nRow;
  for (;;) {
    if (!bColumnMajor) {
      c = StepBackward(f, c, true);
      if (c < nFirst) {
        if (!(f & kWalkContinue)) break;
        do r = StepBackward(f, r, false);
        while (r >= nFirst && !RowPasses(f & kLineBits, r));
        if (r < nFirst) break;
        // A backward walk enters the row above at its last column. That cell has not been tested
        // yet and goes through the filter below.
        c = GetColCount() - 1;
      }
    } else {
      r = StepBackward(f, r, false);
      if (r < nFirst) {
        if (!(f & kWalkContinue)) break;
        do c = StepBackward(f, c, true);
        while (c >= nFirst && !ColumnPasses(f & kLineBits, c));
        if (c < nFirst) break;
        r = GetRowCount() - 1;
      }
    }
    if (c < 0 || r < 0) break;
    if (RowPasses(f & kLineBits, r) && ColumnPasses(f & kLineBits, c) && CellPasses(dwCell, c, r)) {
      pos = CCellPosition(c, r);
      return pCell;
    }
  }
  pos = CCellPosition(-1, -1);
  return pCell;
}

// Unlike NextCell, this returns the cell that was found and stays in one row. Start with nCol at
// -1 to include column 0; the end is reported by a null result and nCol at -1.
CCell* CZELEditTableCtrl::NextColumn(DWORD f, int nRow, int& nCol) const {
  const DWORD dwCell = f & ~kWalkExcludeSelectable;
  if (nRow < 0 || nRow >= GetRowCount()) {
    nCol = -1;
    return nullptr;
  }
  for (int c = StepForward(f, nCol, true); c >= 0 && c < GetColCount();
       c = StepForward(f, c, true)) {
    if (ColumnPasses(f & kLineBits, c) && CellPasses(dwCell, c, nRow)) {
      nCol = c;
      return GetCell(c, nRow);
    }
  }
  nCol = -1;
  return nullptr;
}

CCellRow* CZELEditTableCtrl::NextRow(DWORD f, int& nRow) const {
  const DWORD dwCell = f & ~kWalkExcludeSelectable;
  // A value below -1 is taken as -1, so the walk then starts at row 0.
  for (int r = StepForward(f, nRow < -1 ? -1 : nRow, false); r < GetRowCount();
       r = StepForward(f, r, false)) {
    if (!RowPasses(f & kLineBits, r)) continue;
    // A row counts only if at least one of its cells passes; one whose cells are all filtered out
    // is passed over.
    for (int c = 0; c < GetColCount(); ++c) {
      if (ColumnPasses(f & kLineBits, c) && CellPasses(dwCell, c, r)) {
        nRow = r;
        return m_rows[r];
      }
    }
  }
  nRow = -1;
  return nullptr;
}

CCell* CZELEditTableCtrl::PrevShownColumn(int nRow, int& nCol) const {
  // The search starts below nCol, so the column count itself is a valid start and includes the
  // last column. Header columns are found as well.
  if (nRow >= 0 && nRow < GetRowCount() && nCol <= GetColCount()) {
    for (int c = nCol - 1; c >= 0; --c) {
      if (IsColumnShown(c)) {
        nCol = c;
        return GetCell(c, nRow);
      }
    }
  }
  nCol = -1;
  return nullptr;
}

CCellRow* CZELEditTableCtrl::PrevShownRow(int& nRow) const {
  if (nRow <= GetRowCount()) {
    for (int r = nRow - 1; r >= 0; --r) {
      if (!IsRowShown(r)) continue;
      // A shown row is accepted only when some column is shown; with no column shown the result is
      // null and nRow becomes -1.
      for (int c = 0; c < GetColCount(); ++c) {
        if (IsColumnShown(c)) {
          nRow = r;
          return m_rows[r];
        }
      }
    }
  }
  nRow = -1;
  return nullptr;
}

CCellPosition CZELEditTableCtrl::FindLastEditableCell(int nCol, int nRow) const {
  // Indexes outside the grid mean the last row or column, so (-1, -1) searches the whole grid from
  // its end.
  if (nRow < 0 || nRow >= GetRowCount()) nRow = GetRowCount() - 1;
  if (nCol < 0 || nCol >= GetColCount()) nCol = GetColCount() - 1;
  for (int r = nRow; r >= 1; --r) {
    if (!IsRowShown(r) || IsHeaderRow(r)) continue;
    // nCol bounds the search in the rows above too: a start at column 3 does not look at column 4
    // of an earlier row.
    for (int c = nCol; c >= 1; --c) {
      if (!IsColumnShown(c) || IsHeaderColumn(c)) continue;
      // The lock is read from the merge origin, but the position returned is that of the cell
      // reached, which may be a covered one.
      const CCellPosition o = GetMergeOrigin(c, r);
      if (!IsCellLocked(GetCell(o.m_nCol, o.m_nRow))) return CCellPosition(c, r);
    }
  }
  return CCellPosition(-1, -1);
}

// --- Position mapping ---

CCellPosition CZELEditTableCtrl::RecordToGrid(int nField, int nRecord) const {
  // Fields are data columns, which follow the header columns as every other
  // index maps them; with one header column this is the field itself.
  if (m_nRowsToRecords < 1)
    return CCellPosition(GetHeaderColCount() + nField - 1, nRecord - 1 + GetHeaderRowCount());
  // Multi-row records accept only numbers from 1 up; the single-row mapping above is plain
  // arithmetic without a range test.
  if (nField < 1 || nRecord < 1) return CCellPosition(-1, -1);
  CCellPosition pos = FindFirstCell(kWalkExcludeHeaders | kWalkContinue, 0, 0);
  // A field number above the field count ends at the last field instead of failing.
  const int nSteps = (nField < m_nFieldCount ? nField : m_nFieldCount) - 1;
  for (int i = 0; i < nSteps && pos.IsValid(); ++i) {
    CCellPosition next = pos;
    // The step is made on a copy, so that running out of cells leaves pos at the last field
    // reached.
    NextCell(kWalkExcludeHeaders | kWalkContinue | kWalkSkipMergeCovered, next);
    if (!next.IsValid()) break;
    pos = next;
  }
  if (!pos.IsValid()) return pos;
  // The field was located in the first record and is moved down by whole records: from row 2, with
  // 2 rows per record, record 3 lies 4 rows lower, at row 6.
  return CCellPosition(pos.m_nCol, pos.m_nRow + (nRecord - 1) * m_nRowsToRecords);
}

CRecPosition CZELEditTableCtrl::GridToRecord(int nCol, int nRow) const {
  const int R = m_nRowsToRecords;
  const bool bOutside = nCol < 0 || nRow < 0 || nCol >= GetColCount() || nRow >= GetRowCount();
  // Single-row records, the corner and positions outside the grid use plain subtraction: with one
  // header row and column, grid (3, 5) is field 3 of record 5.
  if (R == 0 || (nCol <= 0 && nRow <= 0) || bOutside)
    return CRecPosition(nCol - GetHeaderColCount() + 1, nRow - GetHeaderRowCount() + 1);
  const int nRecord = nRow < R ? 0 : nRow / R;
  if (nCol == 0) return CRecPosition(0, nRecord);
  DWORD f = kWalkContinue;
  if (nRecord > 0) f |= kWalkExcludeHeaders;
  // The header band is record 0 and is walked with its headers from column 1; other records start
  // at their own first row with headers left out.
  CCellPosition pos = FindFirstCell(f, nRecord == 0 ? 1 : 0, R * nRecord);
  int nField = 1;
  // Counts cells in reading order until one lies at or beyond the position in both directions.
  // With data columns 1 to 3 and 2 rows per record, grid (2, 5) is in record 2: row 4 gives fields
  // 1 to 3, and row 5 reaches column 2 as field 5. If the walk runs out, the result is one more
  // than the cells counted.
  while (pos.IsValid() && !(pos.m_nCol >= nCol && pos.m_nRow >= nRow)) {
    NextCell(f | kWalkSkipMergeCovered, pos);
    ++nField;
  }
  return CRecPosition(nField, nRecord);
}

// The row is computed without a range test, so callers such as IsRecordBlank compare it with the
// grid. With 2 rows per record and the first data cell in row 2, record 3 starts at row 6.
int CZELEditTableCtrl::GetRecordFirstRow(int nRecord) const {
  if (m_nRowsToRecords > 0) {
    const CCellPosition first = FindFirstCell(kWalkExcludeHeaders | kWalkContinue, 0, 0);
    return (nRecord - 1) * m_nRowsToRecords + first.m_nRow;
  }
  return nRecord - 1 + GetHeaderRowCount();
}

int CZELEditTableCtrl::RowToRecord(int nRow) const {
  const int R = m_nRowsToRecords;
  // Rows of the header band give record 0; with 3 rows per record, row 7 gives 2.
  if (R != 0 && nRow > 0 && nRow < GetRowCount()) return nRow >= R ? nRow / R : 0;
  return nRow - GetHeaderRowCount() + 1;
}

CCellPosition CZELEditTableCtrl::GridToHeaderPosition(int nCol, int nRow) const {
  if (!IsHeaderCell(nCol, nRow)) return CCellPosition(-1, -1);
  const int R = m_nRowsToRecords;
  if (R == 0) return CCellPosition(nCol + 1, nRow + 1);
  // A header to the left of the data is numbered by its band: with 2 rows per record, row 5 gives
  // position (1, 3).
  if (!IsHeaderRow(nRow)) return CCellPosition(1, nRow / R + 1);
  // Counted as the header properties count their positions: the walk of
  // the header band from the corner.
  CCellPosition pos = FindFirstCell(kWalkContinue, 0, 0);
  int n = 1;
  while (pos.IsValid() && !(pos.m_nCol >= nCol && pos.m_nRow >= nRow)) {
    // Covered cells are skipped, so a merged header advances the count by one only.
    NextCell(kWalkContinue | kWalkSkipMergeCovered, pos);
    ++n;
  }
  return CCellPosition(n, 1);
}

// --- Merge spans ---

CCellPosition CZELEditTableCtrl::GetMergeOrigin(int nCol, int nRow) const {
  CCellPosition pos(nCol, nRow);
  const CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell || (pCell->m_nMergeCols >= 0 && pCell->m_nMergeRows >= 0)) return pos;
  // Offsets in covered cells are negative and are added as they stand: the cell at (5, 4) with
  // offsets -2 and -1 has its origin at (3, 3).
  const int c = nCol + (pCell->m_nMergeCols < 0 ? pCell->m_nMergeCols : 0);
  const int r = nRow + (pCell->m_nMergeRows < 0 ? pCell->m_nMergeRows : 0);
  // Offsets that leave the grid name no origin: the cell stands alone.
  if (!GetCell(c, r)) return pos;
  return CCellPosition(c, r);
}

CCell* CZELEditTableCtrl::GetMergeOriginCell(CCellRow* pRow, int nCol) const {
  if (!pRow || nCol < 0 || nCol >= pRow->GetSize()) return nullptr;
  CCell* pCell = pRow->GetAt(nCol);
  if (pCell->m_nMergeCols >= 0 && pCell->m_nMergeRows >= 0) return pCell;
  // The offsets need a row index, but only the row object is given, so its index is searched for.
  // This happens just for covered cells; a row that is not in the grid gives back its own cell.
  for (int r = 0; r < GetRowCount(); ++r) {
    if (m_rows[r] != pRow) continue;
    const CCellPosition o = GetMergeOrigin(nCol, r);
    return GetCell(o.m_nCol, o.m_nRow);
  }
  return pCell;
}

// Can be called on whichever cell of a block; the origin is looked up and the whole block is
// dissolved. A cell without merge values is left alone.
void CZELEditTableCtrl::UnmergeCells(int nCol, int nRow) {
  CCell* pCell = GetCell(nCol, nRow);
  if (!pCell || (pCell->m_nMergeCols == 0 && pCell->m_nMergeRows == 0)) return;
  const CCellPosition o = GetMergeOrigin(nCol, nRow);
  CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
  // Offsets that name no origin leave the cell alone in its block.
  if (pOrigin != pCell && (pOrigin->m_nMergeCols < 0 || pOrigin->m_nMergeRows < 0)) {
    pCell->m_nMergeCols = pCell->m_nMergeRows = 0;
    return;
  }
  // Spans count the cells beyond the origin, so a block three columns wide holds 2, and the loops
  // include their upper end.
  const int nCols = pOrigin->m_nMergeCols > 0 ? pOrigin->m_nMergeCols : 0;
  const int nRows = pOrigin->m_nMergeRows > 0 ? pOrigin->m_nMergeRows : 0;
  for (int r = o.m_nRow; r <= o.m_nRow + nRows; ++r) {
    for (int c = o.m_nCol; c <= o.m_nCol + nCols; ++c) {
      if (CCell* p = GetCell(c, r)) p->m_nMergeCols = p->m_nMergeRows = 0;
    }
  }
  // Also clears the given cell when the origin's span does not reach it.
  pCell->m_nMergeCols = pCell->m_nMergeRows = 0;
}

void CZELEditTableCtrl::MergeCells(int nCol, int nRow, int nCols, int nRows) {
  if (nCol < 0 || nRow < 0 || !GetCell(nCol, nRow)) return;
  // Spans and offsets are stored as signed char, which limits the block to 127 further cells each
  // way.
  if (nCols < 0 || nRows < 0 || nCols > 127 || nRows > 127) return;
  // A block that runs over the edge is cut: in a grid of 10 columns, origin 8 with a span of 5 is
  // left with 1.
  if (nCol + nCols > GetColCount() - 1) nCols = GetColCount() - 1 - nCol;
  if (nRow + nRows > GetRowCount() - 1) nRows = GetRowCount() - 1 - nRow;
  // Only cells of the origin's own kind join the block.
  const bool bOriginHeader = IsHeaderCell(nCol, nRow) != FALSE;
  const bool bHeaderRowOrigin = bOriginHeader && IsHeaderRow(nRow);
  int nLastDx = 0, nLastDy = 0;
  for (int dy = 0; dy <= nRows; ++dy) {
    const int r = nRow + dy;
    if (bHeaderRowOrigin && !IsHeaderRow(r)) continue;
    if (!bOriginHeader && IsHeaderRow(r)) continue;
    for (int dx = 0; dx <= nCols; ++dx) {
      const int c = nCol + dx;
      // Cells of the other kind are skipped without ending the loop, so matching cells further on
      // still join.
      if ((IsHeaderCell(c, r) != FALSE) != bOriginHeader) continue;
      CCell* p = GetCell(c, r);
      if (!p) continue;
      // The old block must go first as a whole. Its cells outside the new one would otherwise keep
      // offsets to an origin that no longer covers them.
      UnmergeCells(c, r);
      p->m_nMergeCols = static_cast<signed char>(-dx);
      p->m_nMergeRows = static_cast<signed char>(-dy);
      // Records the last cell that joined, so the origin's span ends there and not at the size
      // asked for.
      nLastDx = dx;
      nLastDy = dy;
    }
  }
  CCell* pOrigin = GetCell(nCol, nRow);
  // Written after the loop, which stores 0 at the origin. A call with spans 0 and 0 thus only
  // dissolves the block the cell was in.
  pOrigin->m_nMergeCols = static_cast<signed char>(nLastDx);
  pOrigin->m_nMergeRows = static_cast<signed char>(nLastDy);
}
