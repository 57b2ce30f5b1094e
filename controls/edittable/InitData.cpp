// Reading and checking the grid part of the init data into its own objects.
#include "controls/edittable/InitData.h"

#include "server/combo/ComboPopup.h"
#include "controls/edittable/Header.h"
#include "core/helpers/ZELReader.h"
#include "core/helpers/ZELDelimiters.h"

// Each vector here owns its objects, so a read that stops halfway is cleaned up by the destructor
// alone. Whoever takes an object out must empty the vector or null its slot, or it is deleted
// twice.
CInitDataGrid::~CInitDataGrid() {
  for (auto& row : m_rows)
    for (CInitCell& cell : row) delete cell.pCell;
  for (CAppearance* p : m_appearances) delete p;
  for (CCellType* p : m_cellTypes) {
    // Slots stay null where the data had a zero flag byte. Deleting null does nothing, but
    // DeleteSettings needs an object.
    if (!p) continue;
    // Deleting a type does not free its payload, so the settings go first.
    p->DeleteSettings();
    delete p;
  }
  for (CComboData* p : m_comboData) delete p;
}

bool CInitDataGrid::ReadHeaderList(CZELReader& r, CHeaderLocationList& list) {
  list.m_arr.RemoveAll();
  const int n = r.ReadInt();
  // Each entry takes four bytes. Dividing the bytes left, instead of multiplying the count, cannot
  // overflow: with 19 bytes left a count of 4 passes and 5 is refused.
  if (n < 0 || static_cast<UINT>(n) > r.GetBytesLeft() / 4) return false;
  for (int i = 0; i < n; ++i) list.m_arr.Add(r.ReadInt());
  return true;
}

bool CInitDataGrid::ReadLists(CZELReader& r, int nVersion, HWND hOwner) {
  if (!ReadHeaderList(r, m_headerRows) || !ReadHeaderList(r, m_headerCols)) return false;
  // A count, then each entry: a flag byte (at least) and, after 1, a record.
  auto readEntries = [&r](auto& list, auto read) {
    const int n = r.ReadInt();
    if (n < 0 || static_cast<UINT>(n) > r.GetBytesLeft()) return false;
    list.reserve(n);
    for (int i = 0; i < n; ++i) {
      // The slot is added before the flag is read. A zero flag thus leaves a null entry and the
      // later entries keep the indexes that cells use, while a record being read already belongs
      // to the list.
      list.push_back(nullptr);
      if (r.ReadByte()) read(list.back());
    }
    return true;
  };
  // Combo types append their rows to this list. They move to m_comboData even when the read
  // failed, so that the destructor finds them. They also come before the rows of ReadComboTail:
  // after two of them, the tail's first entry has index 2.
  CList<CComboData*> typeData{10};
  const bool ok = readEntries(m_appearances,
                              [&](CAppearance*& p) {
                                p = new CAppearance;
                                p->Read(r, nVersion);
                              }) &&
                  readEntries(m_cellTypes, [&](CCellType*& p) {
                    p = new CCellType;
                    p->Read(r, nVersion, hOwner, &typeData);
                  });
  while (!typeData.IsEmpty()) m_comboData.push_back(typeData.RemoveHead());
  return ok;
}

bool CInitDataGrid::ReadGrid(CZELReader& r, int nVersion) {
  const int nRows = r.ReadInt();
  // A row takes at least one byte, so a count above the bytes left is false, and refusing it here
  // keeps reserve from asking for huge memory.
  if (nRows <= 0 || static_cast<UINT>(nRows) > r.GetBytesLeft()) return false;
  m_rows.reserve(nRows);
  for (int y = 0; y < nRows; ++y) {
    // Empty row or cell slots would leave holes in the grid.
    if (r.ReadByte() != 1) return false;
    const int nCells = r.ReadInt();
    if (nCells <= 0 || static_cast<UINT>(nCells) > r.GetBytesLeft()) return false;
    // The first row sets the width. GetColCount reads m_rows[0], which does not exist yet at y 0,
    // hence the guard.
    if (y > 0 && nCells != GetColCount()) return false;
    m_rows.emplace_back();
    auto& row = m_rows.back();
    row.reserve(nCells);
    for (int x = 0; x < nCells; ++x) {
      if (r.ReadByte() != 1) return false;
      const BYTE kind = r.ReadByte();
      // Kind 0 makes a plain cell and 1 a header. Check later compares this with the header lists
      // before it casts.
      if (kind > 1) return false;
      CInitCell cell;
      cell.pCell = kind ? new CHeader : new CCell;
      // The cell enters the row before its Read, so that a failure from here on still leaves it to
      // the destructor.
      row.push_back(cell);
      CInitCell& c = row.back();
      c.pCell->Read(r, nVersion);
      c.nAppearance = r.ReadInt();
      c.nComboData = r.ReadInt();
      c.nType = r.ReadInt();
      if (r.GetBytesLeft() == 0) return false;  // a grid is followed by more fields
    }
  }
  return true;
}

bool CInitDataGrid::ReadComboTail(CZELReader& r) {
  // The count itself needs four bytes.
  if (r.GetBytesLeft() < 4) return false;
  const int n = r.ReadInt();
  // Each entry is an orientation byte and a string count at least.
  if (n < 0 || static_cast<UINT>(n) > r.GetBytesLeft() / 5) return false;
  for (int i = 0; i < n; ++i) {
    const bool bColumns = r.ReadByte() != 0;
    const int nChars = r.ReadInt(-1);
    // Characters are two bytes wide, so 9 bytes left hold 4 of them. A negative length is refused
    // too.
    if (nChars < 0 || static_cast<UINT>(nChars) > r.GetBytesLeft() / 2) return false;
    const CString text = r.ReadChars(nChars);
    auto* p = new CComboData;
    m_comboData.push_back(p);
    p->SetData(text, g_chTM, g_chSTM);
    p->m_bColumnOriented = bColumns;
  }
  return true;
}

bool CInitDataGrid::CheckHeaderList(const CHeaderLocationList& list, int nLimit) const {
  if (list.GetSize() == 0 || list.GetAt(0) != 0) return false;
  for (int i = 1; i < list.GetSize(); ++i)
    if (list.GetAt(i) <= list.GetAt(i - 1) || list.GetAt(i) >= nLimit) return false;
  return true;
}

// Checks merges from both ends. An origin holds how many further columns and rows it covers, and a
// covered cell holds the way back. An origin at column 2 with m_nMergeCols 1 needs -1 and 0 in the
// cell at column 3. As a cell holds one pair of offsets only, overlapping blocks fail.
bool CInitDataGrid::CheckMerges() const {
  const int nRows = GetRowCount(), nCols = GetColCount();
  for (int y = 0; y < nRows; ++y) {
    for (int x = 0; x < nCols; ++x) {
      const CCell* p = m_rows[y][x].pCell;
      // Offsets 0 and 0 are an unmerged cell, treated as a block of one.
      if (p->m_nMergeCols >= 0 && p->m_nMergeRows >= 0) {
        if (x + p->m_nMergeCols >= nCols || y + p->m_nMergeRows >= nRows) return false;
        for (int yy = y; yy <= y + p->m_nMergeRows; ++yy)
          for (int xx = x; xx <= x + p->m_nMergeCols; ++xx) {
            if (xx == x && yy == y) continue;
            const CCell* q = m_rows[yy][xx].pCell;
            if (q->m_nMergeCols != x - xx || q->m_nMergeRows != y - yy) return false;
          }
        continue;
      }
      // A covered cell names its origin by non-positive offsets.
      if (p->m_nMergeCols > 0 || p->m_nMergeRows > 0) return false;
      // The way back must lead inside the grid, to a cell that is itself an origin and whose block
      // reaches as far as this cell. Otherwise a covered cell could name a neighbour that does not
      // claim it.
      const int ox = x + p->m_nMergeCols, oy = y + p->m_nMergeRows;
      if (ox < 0 || oy < 0) return false;
      const CCell* o = m_rows[oy][ox].pCell;
      if (o->m_nMergeCols < 0 || o->m_nMergeRows < 0 || ox + o->m_nMergeCols < x ||
          oy + o->m_nMergeRows < y)
        return false;
    }
  }
  return true;
}

// The order matters: the header lists and the cell kinds are proved first, and the casts further
// down rest on them.
bool CInitDataGrid::Check() const {
  const int nRows = GetRowCount(), nCols = GetColCount();
  if (nRows < 1 || nCols < 1) return false;
  if (!CheckHeaderList(m_headerRows, nRows) || !CheckHeaderList(m_headerCols, nCols)) return false;
  const int nApps = static_cast<int>(m_appearances.size());
  const int nTypes = static_cast<int>(m_cellTypes.size());
  const int nData = static_cast<int>(m_comboData.size());
  for (int y = 0; y < nRows; ++y) {
    const bool bHeaderRow = m_headerRows.Contains(y);
    for (int x = 0; x < nCols; ++x) {
      const CInitCell& c = m_rows[y][x];
      const bool bHeader = bHeaderRow || m_headerCols.Contains(x);
      if ((c.pCell->IsHeader() != FALSE) != bHeader) return false;
      // An index of -1 means none. Others must lie in their list and name a slot that is not null.
      if (c.nAppearance < -1 || c.nAppearance >= nApps) return false;
      if (c.nAppearance >= 0 && !m_appearances[c.nAppearance]) return false;
      if (c.nType < -1 || c.nType >= nTypes) return false;
      if (c.nType >= 0 && !m_cellTypes[c.nType]) return false;
      // A block without the combo tail names rows it does not hold: none.
      if (c.nComboData < -1) return false;
      // Only an index inside the list is tied to a Combo type here.
      if (c.nComboData >= 0 && c.nComboData < nData &&
          (c.nType < 0 || m_cellTypes[c.nType]->m_nType != kCellCombo))
        return false;
    }
  }
  // A header line is marked in its line's header cell too.
  for (int x = 1; x < nCols; ++x) {
    // The cast holds because both header lists were found to start with 0 and the loop above made
    // each cell of row 0 and column 0 a header.
    const auto* p = static_cast<const CHeader*>(m_rows[0][x].pCell);
    if (((p->m_nHeaderFlags & kHeaderLine) != 0) != m_headerCols.Contains(x)) return false;
  }
  for (int y = 1; y < nRows; ++y) {
    const auto* p = static_cast<const CHeader*>(m_rows[y][0].pCell);
    if (((p->m_nHeaderFlags & kHeaderLine) != 0) != m_headerRows.Contains(y)) return false;
  }
  return CheckMerges();
}
