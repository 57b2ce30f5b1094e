// One band of the report's rows area: its own records, the tree of their
// rows and the list of rows as shown, with the flags that say whether the
// band is grouped, sorted, filtered and selectable. The body is the one
// shown; the header and footer record bands exist but stay hidden.
#pragma once

#include <windows.h>

#include <climits>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/report/XTPReportDefines.h"
#include "xtp/report/XTPReportRows.h"

class CXTPReportBorder;

enum XTPReportSectionType {
  xtpReportSectionBody = 0,
  xtpReportSectionHeader = 1,
  xtpReportSectionFooter = 2,
};

class CXTPReportSection : public CCmdTarget {
 public:
  CXTPReportSection(CXTPReportControl* pControl, int nSectionType);
  ~CXTPReportSection() override;

  // Record and row maintenance. The drawing and geometry slots (Draw, the
  // heights, EnsureVisible) come with the layout.
  virtual CXTPReportRecord* AddRecord(CXTPReportRecord* pRecord);
  virtual void InsertRecord(CXTPReportRecord* pRecord, CXTPReportRecord* pParentRecord,
                            int nRowChildIndex = -1, int nRecordChildIndex = -1);
  virtual void UpdateRecord(CXTPReportRecord* pRecord, BOOL bUpdateChildren);
  virtual BOOL RemoveRecord(CXTPReportRecord* pRecord, BOOL bAdjustLayout,
                            BOOL bRemoveFromParent = TRUE);
  virtual BOOL RemoveRow(CXTPReportRow* pRow, BOOL bAdjustLayout);
  virtual void ResetContent();
  virtual void Populate(BOOL bUpdate);
  virtual void ReSortRows();
  virtual void RefreshIndexesFrom(int nStart);
  virtual void RefreshIndexes();
  // Shows the row's shown descendants after it; how many.
  virtual int ExpandRow(int nIndex, CXTPReportRow* pRow);
  // Takes them out again; how many.
  virtual int CollapseRow(CXTPReportRow* pRow);
  virtual BOOL IsVirtualMode() const;
  virtual int InsertRow(int nIndex, CXTPReportRow* pRow);
  virtual void SortTree(CXTPReportRows* pTree);
  virtual void SortRows(CXTPReportRows* pRows);
  // The border, the rows from the top row and the divider.
  virtual void Draw(CDC* pDC);
  virtual int GetPageRowCount(CDC* pDC);
  // The border's room plus every shown row.
  virtual int GetTotalHeight(CDC* pDC);
  virtual int GetRowsHeight(CDC* pDC);
  // The row whose span holds nPos (a border belongs to the upper row).
  virtual BOOL GetRowAtScrollPos(CDC* pDC, int nWidth, int nPos, int* pnRow, int* pnRowTop);
  // Pixels above row nRow; -1 without a device context.
  virtual int GetRowOffset(CDC* pDC, int nWidth, int nRow);
  virtual BOOL EnsureVisible(CDC* pDC, CXTPReportRow* pRow);
  virtual int GetTopRowIndex();
  virtual void SetTopRowIndex(int nIndex);
  virtual int GetScrollOffset() const { return m_nScrollOffset; }
  virtual void SetScrollOffset(int nOffset);

  // Rows for the records, recursively under pParentRow.
  void BuildTree(CXTPReportRows* pTree, CXTPReportRow* pParentRow, CXTPReportRecords* pRecords);
  void CollapseAll();
  void ExpandAll(BOOL bRecursive = FALSE);
  // Position in the control's sections, -1 when not there.
  int GetIndex() const;

  CXTPReportControl* GetControl() const { return m_pControl; }
  CXTPReportRecords* GetRecords() const { return m_pRecords; }
  CXTPReportRows* GetRows() const { return m_pRows; }
  CXTPReportRows* GetTree() const { return m_pTree; }
  CXTPReportBorder* GetBorder() const { return m_pBorder; }
  int GetSectionType() const { return m_nSectionType; }
  void SetMarkupContext(CXTPMarkupContext* pContext);
  const CUIntArray& GetSortedIndexes() const { return m_arrSortedIndexes; }

  BOOL IsAllowAccess() const { return m_bAllowAccess; }
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  BOOL IsAllowGroup() const { return m_bAllowGroup; }
  BOOL IsAllowSort() const { return m_bAllowSort; }
  BOOL IsAllowFilter() const { return m_bAllowFilter; }
  BOOL IsAllowSelection() const { return m_bAllowSelection; }
  BOOL IsVisible() const { return m_bVisible; }
  void AllowAccess(BOOL b) { m_bAllowAccess = b; }
  void AllowEdit(BOOL b) { m_bAllowEdit = b; }
  void AllowGroup(BOOL b) { m_bAllowGroup = b; }
  void AllowSort(BOOL b) { m_bAllowSort = b; }
  void AllowFilter(BOOL b) { m_bAllowFilter = b; }
  void AllowSelection(BOOL b) { m_bAllowSelection = b; }
  void SetVisible(BOOL b) { m_bVisible = b; }

  CXTPMarkupContext* m_pMarkupContext = nullptr;
  CXTPReportBorder* m_pBorder = nullptr;
  CXTPReportControl* m_pControl;
  CXTPReportRecords* m_pRecords = nullptr;
  CXTPReportRows* m_pRows = nullptr;  // as shown; holds the focused index
  CXTPReportRows* m_pTree = nullptr;  // top level of the row tree
  CRect m_rcSection;
  CRect m_rcDivider;
  CXTPPaintManagerColor m_clrDivider;
  int m_nDividerPosition = 1;  // 0 above, 1 below
  int m_nDividerStyle = 0;
  int m_nHeightMode = 2;
  int m_nHeight = 0;
  BOOL m_bAllowAccess = TRUE;
  BOOL m_bAllowEdit = FALSE;
  BOOL m_bAllowGroup = FALSE;
  BOOL m_bAllowSort = FALSE;
  BOOL m_bAllowFilter = FALSE;
  BOOL m_bAllowSelection = TRUE;
  BOOL m_bVisible = FALSE;
  int m_nTopRow = 0;  // -1: work it out from the scroll offset
  int m_nScrollOffset = 0;
  int m_nSectionType;
  CUIntArray m_arrSortedIndexes;
  // Shown rows whose index is at least this may stand at another place
  // now; the first row asked for its index renumbers them.
  int m_nStaleIndexFrom = INT_MAX;

  void FlushIndexes();
  // The top row index with which pRow shows whole; -1 when it already
  // does or cannot.
  int GetTopRowIndexFor(CDC* pDC, CXTPReportRow* pRow);
  // The section rectangle less its border.
  CRect GetContentRect() const;

  CXTPReportSection(const CXTPReportSection&) = delete;
  CXTPReportSection& operator=(const CXTPReportSection&) = delete;

 private:
  CXTPReportRecord* GetFocusedRecord() const;
  // The selection when it indexes this section's rows.
  CXTPReportSelectedRows* GetOwnSelection() const;
  void RenumberFrom(int nStart);
  // The top level made in the report's order, when no record has children
  // and the order's keys compare in place: the rows are made, and so lie
  // in memory, in the order they are shown, and every later walk over the
  // shown rows reads memory in order. FALSE, with nothing made, when the
  // rows are to be built and then sorted.
  // *pbSortedTexts: the sort memory holds the group columns' texts of
  // the rows made, in their order.
  BOOL BuildSortedTree(bool* pbSortedTexts);

  CXTPReportSortMemory m_sortMemory;
  void SelectRowIfFocused(CXTPReportRow* pRow, CXTPReportRecord* pFocused, BOOL bSelect);
};

// The three sections, top to bottom: header records, body, footer records.
class CXTPReportSections : public CCmdTarget {
 public:
  explicit CXTPReportSections(CXTPReportControl* pControl);
  ~CXTPReportSections() override;

  virtual BOOL EnsureVisible(CDC* pDC, CXTPReportRow* pRow);
  // The shown sections, top to bottom.
  virtual void Draw(CDC* pDC);
  // Gives each section its band of rcSections, top to bottom.
  virtual void AdjustLayout(CDC* pDC, CRect rcSections);
  virtual void ReSortRows();
  virtual void RefreshIndexes(BOOL bAdjustLayout);
  virtual void ResetContent();

  int GetSize() const { return static_cast<int>(m_arrSections.GetSize()); }
  CXTPReportSection* GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetSize() ? m_arrSections[nIndex] : nullptr;
  }
  // The focused row of the first section that has one.
  CXTPReportRow* GetFocusedRow() const;
  // The last section whose rectangle holds the point.
  CXTPReportSection* HitTest(CPoint pt) const;
  void SetMarkupContext(CXTPMarkupContext* pContext);

  CArray<CXTPReportSection*, CXTPReportSection*> m_arrSections;
  CRect m_rcSections;
  CXTPReportControl* m_pControl;

  CXTPReportSections(const CXTPReportSections&) = delete;
  CXTPReportSections& operator=(const CXTPReportSections&) = delete;
};
