/*
 * Holds a table of strings as an array of arrays and keeps two lists of row numbers over it, the
 * visible and the hidden rows. SetData fills the cells and ResetVisible then lists every row as
 * visible; Match with filtering moves rows from the visible to the hidden list, and
 * RestoreMatching moves them back. The searches share one walk, MatchingRows, whose order depends
 * on the orientation. Row numbers refer to the data and positions to the visible list; the two
 * agree only while nothing is filtered out.
 */
#include "server/combo/ComboData.h"

#include <wchar.h>

#include <algorithm>
#include <vector>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELBuffer.h"
#include "mfc/Win.h"

CComboData::~CComboData() { RemoveAll(); }

// The inner arrays are owned here, so they are deleted before the pointers go; both row lists go
// too, since their numbers would refer to rows that no longer exist.
void CComboData::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrays.GetSize(); ++i) delete m_arrays[i];
  m_arrays.RemoveAll();
  m_visible.RemoveAll();
  m_hidden.RemoveAll();
}

// With ';' outside and ',' inside, "a,b;c" gives the arrays {a, b} and {c, ""}: two columns of two
// rows when column-oriented.
void CComboData::SetData(const CString& text, WCHAR outer, WCHAR inner) {
  RemoveAll();
  CStringArray pieces;
  SplitString(text, outer, pieces);
  INT_PTR nLongest = 0;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    auto* p = new CStringArray;
    m_arrays.Add(p);
    SplitString(pieces[i], inner, *p);
    nLongest = std::max(nLongest, p->GetSize());
  }
  // Equal lengths let GetRowCount and GetColumnCount measure the first array alone.
  for (INT_PTR i = 0; i < m_arrays.GetSize(); ++i) m_arrays[i]->SetSize(nLongest);
  ResetVisible();
}

void CComboData::Write(CZELBuffer& out, WCHAR outer, WCHAR inner) const {
  for (INT_PTR i = 0; i < m_arrays.GetSize(); ++i) {
    if (i > 0) out.WriteWChar(outer);
    const CStringArray& cells = *m_arrays[i];
    for (INT_PTR j = 0; j < cells.GetSize(); ++j) {
      if (j > 0) out.WriteWChar(inner);
      out.WriteString(cells[j], FALSE);
    }
  }
}

// The comparison is case-sensitive, and both tables must have the same orientation even if their
// cells would read alike.
bool CComboData::IsSameData(const CComboData& o) const {
  if (m_bColumnOriented != o.m_bColumnOriented || m_arrays.GetSize() != o.m_arrays.GetSize())
    return false;
  for (INT_PTR i = 0; i < m_arrays.GetSize(); ++i) {
    const CStringArray &a = *m_arrays[i], &b = *o.m_arrays[i];
    if (a.GetSize() != b.GetSize()) return false;
    for (INT_PTR j = 0; j < a.GetSize(); ++j)
      if (a[j] != b[j]) return false;
  }
  return true;
}

int CComboData::GetRowCount() const {
  if (!m_bColumnOriented) return static_cast<int>(m_arrays.GetSize());
  return m_arrays.GetSize() == 0 ? 0 : static_cast<int>(m_arrays[0]->GetSize());
}

int CComboData::GetColumnCount() const {
  if (m_bColumnOriented) return static_cast<int>(m_arrays.GetSize());
  return m_arrays.GetSize() == 0 ? 0 : static_cast<int>(m_arrays[0]->GetSize());
}

// An index out of range on either axis yields an empty string, so callers may pass -1 for "no
// row".
CString CComboData::GetText(int nCol, int nRow) const {
  const int nOuter = m_bColumnOriented ? nCol : nRow;
  const int nInner = m_bColumnOriented ? nRow : nCol;
  if (nOuter < 0 || nOuter >= m_arrays.GetSize()) return CString();
  const CStringArray& cells = *m_arrays[nOuter];
  if (nInner < 0 || nInner >= cells.GetSize()) return CString();
  return cells[nInner];
}

CString CComboData::GetRowText(int nRow, WCHAR delimiter) const {
  CString result;
  if (nRow < 0 || nRow >= GetRowCount()) return result;
  for (int c = 0; c < GetColumnCount(); ++c) {
    if (c > 0) result += delimiter;
    result += GetText(c, nRow);
  }
  return result;
}

int CComboData::GetVisibleRow(int nPos) const {
  return nPos >= 0 && nPos < m_visible.GetSize() ? m_visible[nPos] : -1;
}

// Binary search, which relies on m_visible being ascending; Match and RestoreMatching both
// preserve that order.
int CComboData::GetVisiblePosition(int nRow) const {
  const int* b = m_visible.GetData();
  const int* e = b + m_visible.GetSize();
  const int* p = std::lower_bound(b, e, nRow);
  return p != e && *p == nRow ? static_cast<int>(p - b) : -1;
}

namespace {

bool Equal(const CString& a, const CString& b, bool bCase) {
  return bCase ? a.Compare(b) == 0 : a.CompareNoCase(b) == 0;
}

// An empty text matches every cell, as zero characters are compared; the same holds for Contains.
bool StartsWith(const CString& cell, const CString& text, bool bCase) {
  const int n = text.GetLength();
  if (cell.GetLength() < n) return false;
  return (bCase ? wcsncmp(cell, text, n) : _wcsnicmp(cell, text, n)) == 0;
}

bool Contains(const CString& cell, const CString& text, bool bCase) {
  const int n = text.GetLength();
  for (int i = 0; i + n <= cell.GetLength(); ++i) {
    const wchar_t* p = cell.GetString() + i;
    if ((bCase ? wcsncmp(p, text, n) : _wcsnicmp(p, text, n)) == 0) return true;
  }
  return false;
}

}  // namespace

// Returns a position in the visible list, whereas FindRow returns a data row and also finds rows
// that are filtered out.
int CComboData::FindVisible(const CString& text, bool bCase, int nCol) const {
  if (nCol < 0 || nCol >= GetColumnCount()) return -1;
  for (int i = 0; i < m_visible.GetSize(); ++i)
    if (Equal(GetText(nCol, m_visible[i]), text, bCase)) return i;
  return -1;
}

int CComboData::FindRow(const CString& text, bool bCase, int nCol) const {
  if (nCol < 0 || nCol >= GetColumnCount()) return -1;
  for (int r = 0; r < GetRowCount(); ++r)
    if (Equal(GetText(nCol, r), text, bCase)) return r;
  return -1;
}

bool CComboData::CellMatches(int nCol, int nRow, const CString& text, bool bCase,
                             bool bAnywhere) const {
  const CString cell = GetText(nCol, nRow);
  return bAnywhere ? Contains(cell, text, bCase) : StartsWith(cell, text, bCase);
}

void CComboData::MatchingRows(const CArray<int, int>& rows, const CString& text, bool bCase,
                              const CZELArray<int>& columns, bool bAnywhere, bool bFirstOnly,
                              std::vector<int>& order, std::vector<bool>& matched) const {
  // order holds (position in rows, column) pairs of the walk's matches.
  const int nCols = GetColumnCount();
  matched.assign(rows.GetSize(), false);
  const auto valid = [&](int c) { return c >= 0 && c < nCols; };
  // Row-oriented data is searched row by row, column-oriented data column by column, so the first
  // match can differ. With rows (x, ab) and (ab, x), search columns 0 and 1 and the text "ab", the
  // first walk finds row 0 and the second row 1.
  if (!m_bColumnOriented) {
    for (int i = 0; i < rows.GetSize(); ++i) {
      for (INT_PTR k = 0; k < columns.GetSize(); ++k) {
        const int c = columns[k];
        if (!valid(c) || !CellMatches(c, rows[i], text, bCase, bAnywhere)) continue;
        matched[i] = true;
        order.push_back(i);
        order.push_back(c);
        if (bFirstOnly) return;
        // One match settles the row; going on would enter it in order twice.
        break;
      }
    }
    return;
  }
  for (INT_PTR k = 0; k < columns.GetSize(); ++k) {
    const int c = columns[k];
    if (!valid(c)) continue;
    for (int i = 0; i < rows.GetSize(); ++i) {
      // A row already matched in an earlier column is passed over, so it appears once in order.
      if (matched[i] || !CellMatches(c, rows[i], text, bCase, bAnywhere)) continue;
      matched[i] = true;
      order.push_back(i);
      order.push_back(c);
      if (bFirstOnly) return;
    }
  }
}

int CComboData::Match(const CString& text, CString& matched, bool bCase,
                      const CZELArray<int>& columns, bool bFilter, bool bAnywhere) {
  matched.Empty();
  std::vector<int> order;
  std::vector<bool> hits;
  // Without a filter the walk stops at the first match; a filter needs the verdict on every
  // visible row.
  MatchingRows(m_visible, text, bCase, columns, bAnywhere, !bFilter, order, hits);
  int nRow = -1;
  if (!order.empty()) {
    // order holds positions in m_visible, so the row and its cell must be read before the filter
    // replaces that list.
    nRow = m_visible[order[0]];
    const CString cell = GetText(order[1], nRow);
    // A match in the middle of a cell still selects the row but returns no text, because the cell
    // does not continue what was typed.
    if (!bAnywhere || StartsWith(cell, text, bCase)) matched = cell;
  }
  if (bFilter) {
    // One pass keeps the list ascending and the hidden rows in their order.
    CArray<int, int> kept;
    for (int i = 0; i < m_visible.GetSize(); ++i) {
      if (hits[i])
        kept.Add(m_visible[i]);
      else
        m_hidden.Add(m_visible[i]);
    }
    m_visible.Copy(kept);
  }
  return nRow;
}

void CComboData::RestoreMatching(const CString& text, bool bCase, const CZELArray<int>& columns,
                                 bool bAnywhere) {
  std::vector<int> order;
  std::vector<bool> hits;
  // Only hidden rows are tested; visible rows that do not match stay until the next Match with a
  // filter.
  MatchingRows(m_hidden, text, bCase, columns, bAnywhere, false, order, hits);
  std::vector<int> back, still;
  for (int i = 0; i < m_hidden.GetSize(); ++i) (hits[i] ? back : still).push_back(m_hidden[i]);
  if (back.empty()) return;
  // Each row returns to its ascending place in the visible list.
  std::sort(back.begin(), back.end());
  // std::merge needs two sorted inputs and a separate target: visible 1, 4 and returning 0, 3
  // become 0, 1, 3, 4.
  std::vector<int> merged(m_visible.GetSize() + back.size());
  std::merge(m_visible.GetData(), m_visible.GetData() + m_visible.GetSize(), back.begin(),
             back.end(), merged.begin());
  m_visible.SetSize(static_cast<INT_PTR>(merged.size()));
  std::copy(merged.begin(), merged.end(), m_visible.GetData());
  m_hidden.SetSize(static_cast<INT_PTR>(still.size()));
  std::copy(still.begin(), still.end(), m_hidden.GetData());
}

// Must run after the cells or the orientation are set, since both determine the row count.
void CComboData::ResetVisible() {
  const int n = GetRowCount();
  m_visible.SetSize(n);
  for (int i = 0; i < n; ++i) m_visible[i] = i;
  m_hidden.RemoveAll();
}

// Measures with the font selected in pDC, so the caller selects the list's font first.
int CComboData::GetColumnTextWidth(CDC* pDC, int nCol, bool bVisibleOnly) const {
  const int nRows = bVisibleOnly ? GetVisibleCount() : GetRowCount();
  if (nRows == 0 || !pDC) return 0;
  int nWidest = 0;
  for (int i = 0; i < nRows; ++i) {
    const CString text = GetText(nCol, bVisibleOnly ? m_visible[i] : i);
    nWidest = std::max(nWidest, static_cast<int>(pDC->GetTextExtent(text, text.GetLength()).cx));
  }
  return nWidest + 5;
}
