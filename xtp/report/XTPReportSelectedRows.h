// The selection: a sorted list of blocks of consecutive display-row
// indexes of one section, so that a Shift range of thousands of rows costs
// one block. Every change can be refused by the owner window (-80).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportDefines.h"

struct SELECTED_BLOCK {
  int nIndexBegin;  // first selected index
  int nIndexEnd;    // one past the last
};

class CXTPReportSelectedRows : public CCmdTarget {
 public:
  explicit CXTPReportSelectedRows(CXTPReportControl* pControl);
  ~CXTPReportSelectedRows() override;

  // FALSE when empty or refused by the owner.
  BOOL Clear();
  BOOL Add(CXTPReportRow* pRow);
  void Remove(CXTPReportRow* pRow);
  // Makes pRow the only selected row.
  BOOL Select(CXTPReportRow* pRow);
  void Invert(CXTPReportRow* pRow);
  BOOL Contains(const CXTPReportRow* pRow) const;
  int GetCount() const;
  // The n-th selected row in index order; null past the last.
  CXTPReportRow* GetAt(int nIndex) const;
  POSITION GetFirstSelectedRowPosition();
  CXTPReportRow* GetNextSelectedRow(POSITION& pos);

  // Adds the rows min(a, b) .. max(a, b).
  void AddBlock(int nIndexBegin, int nIndexEnd);
  void InsertBlock(int nPosition, int nIndexBegin, int nIndexEnd);
  // Shift selection (bControlKey FALSE) or Ctrl+Shift selection.
  void SelectBlock(int nBlockBegin, int nBlockEnd, BOOL bControlKey);

  // nCount rows were inserted after (or removed after) row nIndex.
  void OnRowsInserted(int nIndex, int nCount);
  void OnRowsRemoved(int nIndex, int nCount);
  // The section's own moves: nCount unselected rows came in at nIndex, or
  // the rows nIndex .. nIndex + nCount - 1 went; later rows keep their
  // selection under their new indexes.
  void OnRowsInsertedAt(int nIndex, int nCount);
  void OnRowsRemovedAt(int nIndex, int nCount);

  BOOL IsChanged() const { return m_bChanged; }
  void SetChanged(BOOL bChanged = TRUE) { m_bChanged = bChanged; }
  int GetSectionType() const { return m_nRowType; }
  int GetBlockCount() const { return static_cast<int>(m_arrSelectedBlocks.GetSize()); }
  SELECTED_BLOCK GetBlock(int nIndex) const { return m_arrSelectedBlocks[nIndex]; }

  CXTPReportControl* m_pControl;
  int m_nPosSelected = -1;  // the anchor of range selection
  int m_nPosBlock = 0;      // block being walked by GetNextSelectedRow
  CArray<SELECTED_BLOCK, const SELECTED_BLOCK&> m_arrSelectedBlocks;
  BOOL m_bChanged = FALSE;
  int m_nRowType = 0;  // section kind of the rows the blocks index

 private:
  // TRUE when the owner lets the change happen.
  BOOL AllowChange(CXTPReportRow* pRow, int nType) const;
  CXTPReportRows* GetSectionRows() const;
  void MergeOverlaps(int nPosition);
  void SendBlockSelected(int nFirst, int nLast) const;
};
