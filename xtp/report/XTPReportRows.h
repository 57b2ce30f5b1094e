// Row collections: a section's row tree, a row's children or a section's
// displayed rows with their focused position. Each stored row carries one
// reference the collection owns. In virtual mode the collection holds no
// rows and answers every position with one shared row.
#pragma once

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportRowsArray : public CArray<CXTPReportRow*, CXTPReportRow*> {};

// The rows drawn in the last paint, one reference each.
class CXTPReportScreenRows : public CArray<CXTPReportRow*, CXTPReportRow*> {
 public:
  CXTPReportScreenRows() = default;
  ~CXTPReportScreenRows() override;
  void Clear();
  CXTPReportRow* HitTest(CPoint pt) const;
};

// The report's row order: group-order columns, then sort-order columns,
// then the record index.
int CompareRows(const CXTPReportRow* pRow1, const CXTPReportRow* pRow2);
// Where a new row goes: a difference in a later group column puts it first,
// and the same record index compares equal.
int CompareRowsForInsert(const CXTPReportRow* pRow1, const CXTPReportRow* pRow2);

// The memory a sort of many rows works in, kept by its owner from one
// sort to the next: memory that large comes fresh from the system each
// time, and a populate of many rows then spent more on its first use than
// on the sort.
struct CXTPReportSortMemory {
  std::vector<unsigned char> keys;
  std::vector<wchar_t> texts;
  // After a sort of records: the texts of its first nGroupTexts key
  // columns, for each record in its new order, where those columns group
  // and each of their items' group caption is the column's caption
  // followed by that text; compared with case or without.
  std::vector<const wchar_t*> groupTexts;
  size_t nGroupTexts = 0;
  bool bCaseSensitive = false;
};

class CXTPReportRows : public CXTPHeapObjectT<CCmdTarget, CXTPReportDataAllocator> {
 public:
  CXTPReportRows();
  ~CXTPReportRows() override;

  virtual BOOL Contains(const CXTPReportRow* pRow) const;
  // bResetRows: each released row is left invisible with index -1.
  virtual void Clear(BOOL bResetRows = TRUE);
  virtual CXTPReportRow* GetAt(int nIndex) const;
  virtual CXTPReportScreenRows* GetScreenRows();
  virtual int GetFocusedRowIndex() const { return m_nFocusedRow; }
  virtual BOOL HasFocus() const { return m_nFocusedRow != -1; }
  virtual void SetFocusedRowIndex(int nRow) { m_nFocusedRow = nRow; }
  virtual CXTPReportRow* GetFocusedRow() const;
  // Takes over the caller's reference.
  virtual int Add(CXTPReportRow* pRow);
  virtual void RemoveAt(int nIndex);
  virtual int Remove(CXTPReportRow* pRow);
  // Takes over the caller's reference; the row's links stay as they are.
  virtual void InsertAt(int nIndex, CXTPReportRow* pRow);
  virtual CXTPReportRow* GetNext(CXTPReportRow* pRow, BOOL bSkipGroupFocus) const;
  virtual CXTPReportRow* GetPrev(CXTPReportRow* pRow, BOOL bSkipGroupFocus) const;
  // Takes the shared row without adding a reference (null leaves the mode).
  virtual void SetVirtualMode(CXTPReportRow* pVirtualRow, int nCount);
  virtual CXTPReportRow* FindRecord(const CXTPReportRecord* pRecord, BOOL bRecursive) const;
  virtual CXTPReportRow* Find(const CXTPReportRecord* pRecord) const;
  virtual CXTPReportRow* FindInTree(const CXTPReportRecord* pRecord) const;
  // The row next to which pRow belongs in the report's order (before it,
  // or after it when *pbInsertAfter comes back set); null: at the end.
  virtual CXTPReportRow* FindInsertPosition(CXTPReportRow* pRow, BOOL* pbInsertAfter);
  virtual void RefreshChildIndices(BOOL bRunInChildren = TRUE);
  // Stable: rows the comparison calls equal keep their order.
  virtual void SortBy(XTPReportRowsCompareFunc pCompareFunc);
  virtual void Sort();
  // Puts records in the order that Sort gives rows made for them, in
  // their collection's order, on pControl; FALSE, with nothing changed,
  // when their keys are not of the kinds compared in place.
  // pMemory, when given, is kept for the next sort.
  static BOOL SortRecordsAsRows(CXTPReportControl* pControl, CXTPReportRecord** pRecords, INT_PTR nCount,
                                CXTPReportSortMemory* pMemory = nullptr);
  // Flag 8: the text must start the caption; flag 4 is ignored; the rest
  // is the match mode (0 contains, 1 equal ignoring case, 2 the caption
  // ends with the text from its first occurrence, 3 equal).
  virtual CXTPReportRecordItem* FindText(int nRowFrom, int nRowTo, int nItemFrom, int nItemTo,
                                         int nStartRow, int nStartItem, LPCTSTR pszText,
                                         UINT nFlags) const;
  // Storage for nSize rows at once, on an empty array only.
  virtual void ReserveSize(int nSize, int nGrowBy = -1);
  virtual void SetSize(int nNewSize, int nGrowBy = -1);
  virtual void SetAt(int nIndex, CXTPReportRow* pRow);

  int GetCount() const;
  BOOL IsVirtualMode() const { return m_pVirtualRow != nullptr; }
  // Clear(TRUE) of the shown rows, then of the tree.
  static void ClearTogether(CXTPReportRows* pShown, CXTPReportRows* pTree);

  CXTPReportRowsArray m_arrRows;
  CXTPReportRow* m_pVirtualRow = nullptr;
  CXTPReportScreenRows* m_pScreenRows = nullptr;
  int m_nVirtualRowsCount = 0;
  int m_nFocusedRow = -1;

  CXTPReportRows(const CXTPReportRows&) = delete;
  CXTPReportRows& operator=(const CXTPReportRows&) = delete;

 private:
  void ReleaseInStorageOrder(BOOL bResetRows, int nRefs);
  void ClearRest();
};
