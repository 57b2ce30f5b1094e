/*
 * Keeps the selection as blocks of shown-row indexes, begin included and end excluded, all
 * belonging to the one section named by m_nRowType. Clear, Add and Remove first ask the control's
 * owner, who may refuse; SelectBlock builds ranges on top of them and reports the result. New
 * blocks pass through InsertBlock and MergeOverlaps, which keep them from sharing rows, and
 * Contains relies on that order for its binary search. Because indexes are stored and not rows,
 * the OnRows methods must be called when shown rows come or go, or the selection would point at
 * other rows.
 */
#include "xtp/report/XTPReportSelectedRows.h"

#include <algorithm>

#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

namespace {

// A row without a section gives -1, which is none of the three section types.
int SelectionKindOf(const CXTPReportRow* pRow) {
  return pRow->GetSection() ? pRow->GetSection()->GetSectionType() : -1;
}

// Where index i of the rows before nCount rows after nIndex were taken out
// now stands; a removed row stands for the row they hung under.
int IndexAfterRemoval(int i, int nIndex, int nCount) {
  // With 2 rows taken out after row 3, index 3 stays, 4 and 5 become 3, and 6 becomes 4.
  if (i <= nIndex) return i;
  if (i <= nIndex + nCount) return nIndex;
  return i - nCount;
}

}  // namespace

CXTPReportSelectedRows::CXTPReportSelectedRows(CXTPReportControl* pControl)
    : m_pControl(pControl) {}

CXTPReportSelectedRows::~CXTPReportSelectedRows() { m_arrSelectedBlocks.RemoveAll(); }

// A nonzero answer from the owner refuses the change. Without a control there is nobody to ask and
// the change goes ahead.
BOOL CXTPReportSelectedRows::AllowChange(CXTPReportRow* pRow, int nType) const {
  if (m_pControl == nullptr) return TRUE;
  XTP_NM_SELECTION_CHANGING nm = {};
  nm.pRow = pRow;
  nm.nType = nType;
  return m_pControl->SendNotifyMessage(XTP_REPORT_NOTIFY_SELECTION_CHANGING, &nm.hdr) == 0;
}

// Both ends are included here, unlike in the stored blocks.
void CXTPReportSelectedRows::SendBlockSelected(int nFirst, int nLast) const {
  if (m_pControl == nullptr) return;
  XTP_NM_REPORTSELECTIONBLOCK nm = {};
  nm.nBlockBegin = nFirst;
  nm.nBlockEnd = nLast;
  m_pControl->SendNotifyMessage(XTP_REPORT_NOTIFY_SELECTION_BLOCK, &nm.hdr);
}

// Any kind other than header and footer, -1 among them, resolves to the body.
CXTPReportRows* CXTPReportSelectedRows::GetSectionRows() const {
  if (m_pControl == nullptr) return nullptr;
  CXTPReportSection* pSection = m_nRowType == xtpReportSectionHeader   ? m_pControl->m_pSectionHeader
                                : m_nRowType == xtpReportSectionFooter ? m_pControl->m_pSectionFooter
                                                                       : m_pControl->m_pSectionBody;
  return pSection ? pSection->GetRows() : nullptr;
}

// FALSE means either that nothing was selected or that the owner refused; a caller that must tell
// them apart checks the block count first, as Select does. A successful clear also drops the
// anchor and sets the kind back to the body, so callers that go on selecting must restore both.
BOOL CXTPReportSelectedRows::Clear() {
  if (m_arrSelectedBlocks.GetSize() == 0) return FALSE;
  if (!AllowChange(nullptr, xtpReportSelectionClear)) return FALSE;
  m_bChanged = TRUE;
  m_arrSelectedBlocks.RemoveAll();
  m_nPosSelected = -1;
  m_nRowType = xtpReportSectionBody;
  if (m_pControl) m_pControl->RedrawControl();
  return TRUE;
}

// Stores only the row's index and does not compare its section with m_nRowType, so the caller has
// to have set the kind already. Setting m_bChanged is left to the caller too.
BOOL CXTPReportSelectedRows::Add(CXTPReportRow* pRow) {
  if (pRow == nullptr) return FALSE;
  if (!AllowChange(pRow, xtpReportSelectionAdd)) return FALSE;
  const int nIndex = pRow->GetIndex();
  if (nIndex == -1) return FALSE;
  AddBlock(nIndex, nIndex);
  return TRUE;
}

void CXTPReportSelectedRows::Remove(CXTPReportRow* pRow) {
  if (pRow == nullptr) return;
  if (!AllowChange(pRow, xtpReportSelectionRemove)) return;
  const int nIndex = pRow->GetIndex();
  for (int i = 0; i < GetBlockCount(); i++) {
    // Copied, because the block is removed before its two halves are put back. Taking row 4 out of
    // [2,7) leaves [2,4) and [5,7); a half that would be empty is not inserted.
    const SELECTED_BLOCK block = m_arrSelectedBlocks[i];
    if (nIndex < block.nIndexBegin || nIndex >= block.nIndexEnd) continue;
    m_arrSelectedBlocks.RemoveAt(i);
    int nAt = i;
    if (block.nIndexBegin < nIndex) InsertBlock(nAt++, block.nIndexBegin, nIndex);
    if (nIndex + 1 < block.nIndexEnd) InsertBlock(nAt, nIndex + 1, block.nIndexEnd);
    if (m_pControl) m_pControl->RedrawControl();
    return;
  }
}

// Makes the row the only one selected. The result is TRUE only when an earlier selection was
// cleared and the row was added; a row put into an empty selection gives FALSE, and m_bChanged
// tells of it.
BOOL CXTPReportSelectedRows::Select(CXTPReportRow* pRow) {
  if (pRow == nullptr) return FALSE;
  const int nKind = SelectionKindOf(pRow);
  if (nKind != m_nRowType) {
    // A refused clear keeps the selection in its own section: mixing the
    // indexes of two sections would select rows nobody chose.
    if (GetBlockCount() > 0 && !Clear()) return FALSE;
    m_bChanged = TRUE;
  }
  // Selecting the only selected row again stops here, before the owner is asked anything.
  if (GetCount() == 1 && Contains(pRow)) return FALSE;
  const BOOL bCleared = Clear();
  // Has to follow Clear, which sets the kind back to the body.
  m_nRowType = nKind;
  const BOOL bAdded = Add(pRow);
  if (bCleared || bAdded) m_bChanged = TRUE;
  return bCleared && bAdded;
}

void CXTPReportSelectedRows::Invert(CXTPReportRow* pRow) {
  if (pRow == nullptr || SelectionKindOf(pRow) != m_nRowType) return;
  if (Contains(pRow))
    Remove(pRow);
  else
    Add(pRow);
  // Without an anchor the next SelectBlock starts from the begin it is given.
  m_nPosSelected = -1;
  m_bChanged = TRUE;
}

BOOL CXTPReportSelectedRows::Contains(const CXTPReportRow* pRow) const {
  if (pRow == nullptr || SelectionKindOf(pRow) != m_nRowType) return FALSE;
  const int nBlocks = GetBlockCount();
  if (nBlocks == 0) return FALSE;
  const int nIndex = pRow->GetIndex();
  const SELECTED_BLOCK* pBlocks = m_arrSelectedBlocks.GetData();
  // Indexes outside the whole span, including -1 for a row that is not shown, are settled without
  // a search.
  if (nIndex < pBlocks[0].nIndexBegin || nIndex >= pBlocks[nBlocks - 1].nIndexEnd) return FALSE;
  // The blocks are kept apart and sorted, so the last that begins at or
  // before the index is the only one that can hold it.
  const SELECTED_BLOCK* pAfter =
      std::upper_bound(pBlocks, pBlocks + nBlocks, nIndex,
                       [](int n, const SELECTED_BLOCK& block) { return n < block.nIndexBegin; });
  // With blocks [2,5) and [8,10), index 6 finds the second block as the first that begins later;
  // the one before it ends at 5, so the row is not selected.
  return pAfter != pBlocks && nIndex < (pAfter - 1)->nIndexEnd;
}

int CXTPReportSelectedRows::GetCount() const {
  int nCount = 0;
  for (int i = 0; i < GetBlockCount(); i++)
    nCount += m_arrSelectedBlocks[i].nIndexEnd - m_arrSelectedBlocks[i].nIndexBegin;
  return nCount;
}

// Counts through the selected rows, not the shown ones: with blocks [2,5) and [8,10), position 3
// skips the three rows of the first block and gives shown row 8.
CXTPReportRow* CXTPReportSelectedRows::GetAt(int nIndex) const {
  if (nIndex < 0) return nullptr;
  for (int i = 0; i < GetBlockCount(); i++) {
    const SELECTED_BLOCK& block = m_arrSelectedBlocks[i];
    const int nLength = block.nIndexEnd - block.nIndexBegin;
    if (nIndex < nLength) {
      CXTPReportRows* pRows = GetSectionRows();
      return pRows ? pRows->GetAt(block.nIndexBegin + nIndex) : nullptr;
    }
    nIndex -= nLength;
  }
  return nullptr;
}

// The position holds the row index plus one, so that row 0 does not look like the null that ends
// the walk. The current block is kept in m_nPosBlock, so two walks over the same selection cannot
// run at once.
POSITION CXTPReportSelectedRows::GetFirstSelectedRowPosition() {
  if (GetBlockCount() == 0) return nullptr;
  m_nPosBlock = 0;
  return reinterpret_cast<POSITION>(static_cast<INT_PTR>(m_arrSelectedBlocks[0].nIndexBegin) + 1);
}

CXTPReportRow* CXTPReportSelectedRows::GetNextSelectedRow(POSITION& pos) {
  const int nIndex = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
  CXTPReportRows* pRows = GetSectionRows();
  CXTPReportRow* pRow = pRows ? pRows->GetAt(nIndex) : nullptr;
  // The selection may have lost blocks since the walk began; the row is still returned, but the
  // walk ends.
  if (m_nPosBlock < 0 || m_nPosBlock >= GetBlockCount()) {
    pos = nullptr;
    return pRow;
  }
  if (nIndex + 1 < m_arrSelectedBlocks[m_nPosBlock].nIndexEnd) {
    // One for the next row and one for the shift that keeps row 0 from being null.
    pos = reinterpret_cast<POSITION>(static_cast<INT_PTR>(nIndex) + 2);
  } else if (m_nPosBlock + 1 < GetBlockCount()) {
    m_nPosBlock++;
    pos = reinterpret_cast<POSITION>(
        static_cast<INT_PTR>(m_arrSelectedBlocks[m_nPosBlock].nIndexBegin) + 1);
  } else {
    pos = nullptr;
  }
  return pRow;
}

// Accepts the ends in either order, but the caller must choose a position that keeps the blocks
// sorted.
void CXTPReportSelectedRows::InsertBlock(int nPosition, int nIndexBegin, int nIndexEnd) {
  const SELECTED_BLOCK block = {std::min(nIndexBegin, nIndexEnd), std::max(nIndexBegin, nIndexEnd)};
  m_arrSelectedBlocks.InsertAt(nPosition, block);
}

void CXTPReportSelectedRows::MergeOverlaps(int nPosition) {
  // Blocks that share rows become one, so that every row is counted once
  // and the binary search of Contains holds.
  while (nPosition > 0 && m_arrSelectedBlocks[nPosition - 1].nIndexEnd >
                              m_arrSelectedBlocks[nPosition].nIndexBegin) {
    SELECTED_BLOCK& prev = m_arrSelectedBlocks[nPosition - 1];
    // A copy, because its slot is removed while its values are still needed. Blocks that only
    // touch, such as [2,5) and [5,7), stay apart: the comparison is strict, and no row is counted
    // twice.
    const SELECTED_BLOCK cur = m_arrSelectedBlocks[nPosition];
    prev.nIndexBegin = std::min(prev.nIndexBegin, cur.nIndexBegin);
    prev.nIndexEnd = std::max(prev.nIndexEnd, cur.nIndexEnd);
    m_arrSelectedBlocks.RemoveAt(nPosition);
    nPosition--;
  }
  while (nPosition + 1 < GetBlockCount() && m_arrSelectedBlocks[nPosition + 1].nIndexBegin <
                                                m_arrSelectedBlocks[nPosition].nIndexEnd) {
    SELECTED_BLOCK& cur = m_arrSelectedBlocks[nPosition];
    cur.nIndexEnd = std::max(cur.nIndexEnd, m_arrSelectedBlocks[nPosition + 1].nIndexEnd);
    m_arrSelectedBlocks.RemoveAt(nPosition + 1);
  }
}

// Takes both ends as included and stores hi + 1. Rows added in ascending order are handled at the
// last block without a scan: with [2,5) last, row 5 makes it [2,6) and row 9 starts a block of its
// own.
void CXTPReportSelectedRows::AddBlock(int nIndexBegin, int nIndexEnd) {
  const int lo = std::min(nIndexBegin, nIndexEnd);
  const int hi = std::max(nIndexBegin, nIndexEnd);
  const int nBlocks = GetBlockCount();
  int nPosition = nBlocks;
  if (nBlocks > 0) {
    SELECTED_BLOCK& last = m_arrSelectedBlocks[nBlocks - 1];
    if (last.nIndexEnd == lo) {
      last.nIndexEnd = hi + 1;
      return;
    }
    if (last.nIndexEnd < lo) {
      InsertBlock(nBlocks, lo, hi + 1);
      return;
    }
    for (int i = 0; i < nBlocks; i++) {
      SELECTED_BLOCK& block = m_arrSelectedBlocks[i];
      if (block.nIndexBegin <= lo && block.nIndexEnd > hi) return;
      if (block.nIndexEnd == lo) {
        block.nIndexEnd = hi + 1;
        // The new rows may close the gap to the next block: row 5 between [2,5) and [6,8) leaves
        // the single block [2,8).
        if (i + 1 < nBlocks && m_arrSelectedBlocks[i + 1].nIndexBegin == hi + 1) {
          block.nIndexEnd = m_arrSelectedBlocks[i + 1].nIndexEnd;
          m_arrSelectedBlocks.RemoveAt(i + 1);
        }
        MergeOverlaps(i);
        return;
      }
      if (block.nIndexBegin == hi + 1) {
        block.nIndexBegin = lo;
        MergeOverlaps(i);
        return;
      }
      // The first block wholly after the range marks where the range belongs.
      if (block.nIndexBegin > hi) {
        nPosition = i;
        break;
      }
    }
  }
  InsertBlock(nPosition, lo, hi + 1);
  // The inserted range may still overlap its neighbours: 4 to 6 put between [2,5) and [10,12) goes
  // in as [4,7) and merges backward into [2,7).
  MergeOverlaps(nPosition);
}

void CXTPReportSelectedRows::SelectBlock(int nBlockBegin, int nBlockEnd, BOOL bControlKey) {
  CXTPReportRows* pRows = GetSectionRows();
  const int nCount = pRows ? pRows->GetCount() : 0;
  // A range outside the shown rows clears the selection. An end of -1 passes this test and returns
  // further down with the selection unchanged.
  if (nBlockBegin < 0 || nBlockBegin >= nCount || nBlockEnd >= nCount) {
    Clear();
    return;
  }
  // The anchor outlives the clear below: a range grows and shrinks from it.
  const int nAnchor = m_nPosSelected;
  // With the anchor at 5, an end of 8 selects 5 to 8, and a later end of 3 selects 3 to 5.
  const int nStart = nAnchor != -1 ? nAnchor : nBlockBegin;
  if (nStart == -1 || nBlockEnd == -1) return;
  const int lo = std::min(nStart, nBlockEnd);
  const int hi = std::max(nStart, nBlockEnd);
  const int nKind = m_nRowType;
  const BOOL bGrouped = m_pControl && m_pControl->GetColumns() &&
                        m_pControl->GetColumns()->GetGroupsOrder()->GetCount() > 0;

  if (!bControlKey) {
    if (GetBlockCount() == 1 && m_arrSelectedBlocks[0].nIndexBegin == lo &&
        m_arrSelectedBlocks[0].nIndexEnd == hi + 1)
      return;
    Clear();
    // Clear has reset the kind and the anchor; both are put back before rows are added.
    m_nRowType = nKind;
    m_nPosSelected = nAnchor != -1 ? nAnchor : nBlockBegin;
    if (bGrouped) {
      for (int i = lo; i <= hi; i++) {
        CXTPReportRow* pRow = pRows->GetAt(i);
        if (pRow == nullptr) continue;
        // An expanded group row inside the range is left out, while a collapsed one, or one at
        // either end, is taken. A range from 1 to 6 with an expanded group at 3 becomes [1,3) and
        // [4,7). Here the owner is asked for each row added; the ungrouped branch inserts the
        // range without asking per row.
        if (!pRow->IsGroupRow() || !pRow->IsExpanded() || i == lo || i == hi) Add(pRow);
      }
    } else {
      InsertBlock(0, lo, hi + 1);
      MergeOverlaps(0);
    }
    SendBlockSelected(lo, hi);
  } else {
    const int nBlocks = GetBlockCount();
    if (nBlocks > 0 && nBlockEnd >= m_arrSelectedBlocks[0].nIndexBegin &&
        nBlockEnd < m_arrSelectedBlocks[nBlocks - 1].nIndexEnd)
      return;
    CArray<SELECTED_BLOCK, const SELECTED_BLOCK&> taken;
    taken.Append(m_arrSelectedBlocks);
    // The existing blocks come back below whatever the owner answers.
    Clear();
    m_arrSelectedBlocks.RemoveAll();
    m_nRowType = nKind;
    m_nPosSelected = nAnchor != -1 ? nAnchor : nBlockBegin;
    // A selection of just row 0 is replaced by the new range instead of being joined to it.
    const bool bRowZeroAlone = taken.GetSize() == 1 && taken[0].nIndexBegin == 0 &&
                               taken[0].nIndexEnd == 1;
    int nFirst = lo, nLast = hi;
    if (taken.GetSize() == 0 || bRowZeroAlone || (m_pControl && m_pControl->m_bWasShiftKey)) {
      InsertBlock(0, lo, hi + 1);
    } else {
      SELECTED_BLOCK joined = {lo, hi + 1};
      for (INT_PTR i = 0; i < taken.GetSize(); i++) {
        const SELECTED_BLOCK& block = taken[i];
        // Blocks that overlap the range or end right at its start are absorbed; the others go back
        // unchanged and still in order. For 5 to 7, [2,5) is absorbed and gives [2,8), while
        // [8,10) stays separate.
        if (block.nIndexEnd < lo || block.nIndexBegin > hi) {
          m_arrSelectedBlocks.Add(block);
        } else {
          joined.nIndexBegin = std::min(joined.nIndexBegin, block.nIndexBegin);
          joined.nIndexEnd = std::max(joined.nIndexEnd, block.nIndexEnd);
        }
      }
      int nAt = 0;
      while (nAt < GetBlockCount() && m_arrSelectedBlocks[nAt].nIndexBegin < joined.nIndexBegin) nAt++;
      InsertBlock(nAt, joined.nIndexBegin, joined.nIndexEnd);
      MergeOverlaps(nAt);
      nFirst = joined.nIndexBegin;
      // Back to an included end, as SendBlockSelected expects.
      nLast = joined.nIndexEnd - 1;
    }
    SendBlockSelected(nFirst, nLast);
  }
  // Also when the clear found nothing: a range put into an empty
  // selection changed it, and the owner is told so.
  m_bChanged = TRUE;
  // Runs after the blocks are complete, since either branch may have put group rows into them.
  if (m_pControl && m_pControl->m_bSelectionExcludeGroupRows) m_pControl->DeselectGroupRows();
  if (m_pControl) m_pControl->RedrawControl();
}

// For rows that appear below row nIndex, which keeps its place. With 2 rows after row 3, [2,6)
// splits into [2,4) and [6,8), so the new rows are not selected. The walk goes backward so that an
// inserted half lands among blocks already shifted and is not shifted twice.
void CXTPReportSelectedRows::OnRowsInserted(int nIndex, int nCount) {
  if (nCount <= 0) return;
  for (int i = GetBlockCount() - 1; i >= 0; i--) {
    SELECTED_BLOCK& block = m_arrSelectedBlocks[i];
    if (block.nIndexBegin > nIndex) {
      block.nIndexBegin += nCount;
      block.nIndexEnd += nCount;
    } else if (block.nIndexEnd > nIndex + 1) {
      // Saved before the end is cut, as the second half is computed from it.
      const int nOldEnd = block.nIndexEnd;
      block.nIndexEnd = nIndex + 1;
      InsertBlock(i + 1, nIndex + 1 + nCount, nOldEnd + nCount);
    } else {
      break;
    }
  }
}

void CXTPReportSelectedRows::OnRowsRemoved(int nIndex, int nCount) {
  if (nCount <= 0) return;
  for (int i = GetBlockCount() - 1; i >= 0; i--) {
    SELECTED_BLOCK& block = m_arrSelectedBlocks[i];
    if (block.nIndexEnd <= nIndex) break;
    // A block ending among the removed rows keeps the rows before them; the
    // removed rows select the row they hung under.
    block.nIndexBegin = IndexAfterRemoval(block.nIndexBegin, nIndex, nCount);
    // The last selected row is mapped, not the excluded end, which may already belong to another
    // row. With 2 rows removed after row 3, [4,8) becomes [3,6).
    block.nIndexEnd = IndexAfterRemoval(block.nIndexEnd - 1, nIndex, nCount) + 1;
  }
  // Separate blocks among the removed rows all land on row nIndex: with 3 rows removed after row
  // 3, [4,5) and [6,7) both become [3,4) and have to be made one.
  for (int i = 0; i + 1 < GetBlockCount();) {
    SELECTED_BLOCK& block = m_arrSelectedBlocks[i];
    const SELECTED_BLOCK next = m_arrSelectedBlocks[i + 1];
    if (next.nIndexBegin < block.nIndexEnd) {
      block.nIndexEnd = std::max(block.nIndexEnd, next.nIndexEnd);
      m_arrSelectedBlocks.RemoveAt(i + 1);
    } else {
      i++;
    }
  }
}

// Here the new rows take position nIndex itself, so the row that stood there moves down too. With
// 2 rows at 3, [2,6) becomes [2,3) and [5,8), and a block starting at 3 moves whole.
void CXTPReportSelectedRows::OnRowsInsertedAt(int nIndex, int nCount) {
  if (nCount <= 0) return;
  for (int i = GetBlockCount() - 1; i >= 0; i--) {
    SELECTED_BLOCK& block = m_arrSelectedBlocks[i];
    if (block.nIndexEnd <= nIndex) break;
    if (block.nIndexBegin >= nIndex) {
      block.nIndexBegin += nCount;
      block.nIndexEnd += nCount;
    } else {
      const int nOldEnd = block.nIndexEnd;
      block.nIndexEnd = nIndex;
      InsertBlock(i + 1, nIndex + nCount, nOldEnd + nCount);
    }
  }
}

// Removes the rows from nIndex up to nEnd, with nEnd excluded. Unlike in OnRowsRemoved, no other
// row is selected in their place. With rows 3 and 4 gone, [2,4) becomes [2,3) and [4,7) becomes
// [3,5).
void CXTPReportSelectedRows::OnRowsRemovedAt(int nIndex, int nCount) {
  if (nCount <= 0) return;
  const int nEnd = nIndex + nCount;
  for (int i = GetBlockCount() - 1; i >= 0; i--) {
    SELECTED_BLOCK& block = m_arrSelectedBlocks[i];
    if (block.nIndexEnd <= nIndex) break;
    const int nBegin = block.nIndexBegin <= nIndex ? block.nIndexBegin
                       : block.nIndexBegin <= nEnd ? nIndex
                                                   : block.nIndexBegin - nCount;
    const int nLast = block.nIndexEnd <= nEnd ? nIndex : block.nIndexEnd - nCount;
    // The whole block lay among the removed rows. Going backward, its removal does not disturb the
    // blocks still to be visited.
    if (nLast <= nBegin) {
      m_arrSelectedBlocks.RemoveAt(i);
      continue;
    }
    block.nIndexBegin = nBegin;
    block.nIndexEnd = nLast;
  }
}
