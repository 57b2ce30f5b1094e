// A row: the visible counterpart of one record, with its place in the
// section's row tree (parent, holding collection, children) and among the
// displayed rows (display index, levels, visible flag). Keeps its record
// alive while it shows it.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPAccessible.h"
#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportDefines.h"

#include <utility>
#include <vector>

// A cell a row leaves to the item its own item is merged into: the
// column's collection index, the row's index, the column's ordinal among
// the columns that row's drawing met, and the cell.
struct XTP_REPORT_MERGED_CELL {
  int nColumn;
  int nRow;
  int nOrdinal;
  CRect rcCell;
};

// What one paint of rows collects of merged cells, by target item, in the
// order the targets were first met.
class CXTPReportMergedCells {
 public:
  void Add(CXTPReportRecordItem* pTarget, const XTP_REPORT_MERGED_CELL& cell);
  std::vector<std::pair<CXTPReportRecordItem*, std::vector<XTP_REPORT_MERGED_CELL>>> m_arrTargets;
};

class CXTPReportRowBase : public CCmdTarget {
 public:
  CXTPReportRowBase() = default;
};

class CXTPReportTip;

class CXTPReportRow : public CXTPHeapObjectT<CXTPReportRowBase, CXTPReportRowAllocator>,
                      public CXTPAccessible {
 public:
  CXTPReportRow();
  ~CXTPReportRow() override;

  virtual void InitRow(CXTPReportControl* pControl, CXTPReportSection* pSection,
                       CXTPReportRecord* pRecord);
  // Copies another row's control, record, section, geometry, indexes and
  // flags; not its tree links or lock.
  virtual void InitRow(CXTPReportRow* pRow);
  virtual CXTPReportRecord* GetRecord() const { return m_pRecord; }
  // Draws the cells from nColumnFrom to nColumnTo - 1, the preview band,
  // the indent and the focus frame; merged cells go to pMergedCells.
  virtual void Draw(CDC* pDC, CRect rcRow, CRect rcClip, int nLeftOffset,
                    CXTPReportMergedCells* pMergedCells, int nColumnFrom, int nColumnTo);
  virtual void DrawGridLines(CDC* pDC, CXTPReportColumn* pColumn, CRect rcItem);
  virtual int GetIndex() const;
  virtual BOOL IsFocused() const;
  virtual BOOL IsSelected() const;
  virtual BOOL IsExpanded() const { return m_bExpanded; }
  // The user's expand and collapse: lays the control out and redraws.
  virtual void SetExpanded(BOOL bExpanded, BOOL bRecursive = FALSE);
  virtual void SetExpandedInternal(BOOL bExpanded, BOOL bRecursive, BOOL bNotify);
  virtual BOOL IsVisible() const { return m_bVisible; }
  virtual void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
  virtual BOOL IsLockExpand() const;
  virtual void LockExpand(BOOL bLock) { m_bLockExpand = bLock; }
  virtual void SetSelected(BOOL bSelected);
  // Selects the shown descendants (multiple selection only).
  virtual void SelectChilds();
  virtual BOOL IsGroupRow() const { return FALSE; }
  // The item under pt (the preview item in the preview band); the column
  // under it even when the point lies in the tree part.
  virtual CXTPReportRecordItem* HitTest(CPoint ptPoint, CRect* pRectItem = nullptr,
                                        CXTPReportColumn** ppColumn = nullptr);
  // A click released on the row: the glyph toggles, else the item clicks.
  virtual void OnClick(CPoint ptClicked);
  // Starts the row resize on the bottom edge, else the item's press.
  virtual BOOL OnLButtonDown(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  virtual BOOL OnLButtonUp(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  virtual void OnDblClick(CPoint ptClicked);
  // The resize cursor on the bottom edge, else the item's move.
  virtual void OnMouseMove(UINT nFlags, CPoint point);
  // The right-click notification with the cell under the point.
  virtual void OnContextMenu(CPoint ptClick);
  virtual CXTPReportRow* GetParentRow() const { return m_pParentRow; }
  virtual CXTPReportRows* GetParentRows() const { return m_pParentRows; }
  virtual int GetTreeDepth() const { return m_nRowLevel; }
  virtual BOOL HasParent(CXTPReportRow* pRow) const;
  // Made on first use when bCreate is set; else null until then.
  virtual CXTPReportRows* GetChilds(BOOL bCreate = TRUE);
  virtual CXTPReportRow* AddChild(CXTPReportRow* pRow);
  virtual BOOL HasChildren() const;
  virtual CXTPReportRow* GetNextSiblingRow() const;
  virtual void SetCollapseRect(CRect rcCollapse) { m_rcCollapse = rcCollapse; }
  // A derived row answers FALSE to hide its cells and their height.
  virtual BOOL IsItemsVisible() const { return TRUE; }
  virtual CRect GetRect() const { return m_rcRow; }
  // Fonts and colours of one cell: the paint manager's, then the record's,
  // the item's and the owner's; selection colours on screen.
  virtual void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                              XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
  virtual int GetGroupLevel() const { return m_nGroupLevel; }
  // Where the item was last drawn; empty when it was not.
  virtual CRect GetItemRect(CXTPReportRecordItem* pItem);
  virtual BOOL IsLastTreeRow() const;
  virtual void EnsureVisible();
  // Moves the tree column's left edge past the indent and the glyph.
  virtual void ShiftTreeIndent(CRect& rc, CXTPReportColumn* pColumn) const;
  // GetItemMetrics without a device context (no selection colours).
  virtual void FillMetrics(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem,
                           XTP_REPORTRECORDITEM_METRICS* pMetrics);
  virtual void SetIndex(int nIndex) { m_nIndex = nIndex; }
  // Cells plus the preview band; the band's height is kept for drawing.
  virtual int GetHeight(CDC* pDC, int nWidth);
  virtual BOOL IsPreviewVisible() const;
  // The report tip for a cell whose text does not fit (an item with a
  // tooltip of its own has the framework tooltip instead).
  virtual void ShowToolTip(CPoint pt, CXTPReportTip* pTip);
  // The hit item's own tooltip text for the framework tooltip; -1 for none.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI);

  // The row as an accessible object: child 0 the row, child n the n-th
  // item of its record.
  CCmdTarget* GetAccessible() override { return this; }
  HRESULT GetAccessibleParent(IDispatch** ppdispParent) override;
  HRESULT GetAccessibleChildCount(long* pcountChildren) override;
  HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName) override;
  HRESULT GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                             VARIANT varChild) override;
  HRESULT AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

  CXTPReportControl* GetControl() const { return m_pControl; }
  CXTPReportSection* GetSection() const { return m_pSection; }
  int GetChildIndex() const { return m_nChildIndex; }

  CXTPReportControl* m_pControl = nullptr;
  CXTPReportRecord* m_pRecord = nullptr;  // one reference while set
  CXTPReportRow* m_pParentRow = nullptr;
  CXTPReportRows* m_pParentRows = nullptr;  // the holding collection
  CXTPReportRows* m_pChilds = nullptr;      // owned, one reference
  CXTPReportSection* m_pSection = nullptr;
  CRect m_rcRow;
  CRect m_rcCollapse;
  int m_nIndex = -1;
  int m_nGroupLevel = 0;
  int m_nRowLevel = 0;
  BOOL m_bVisible = FALSE;
  BOOL m_bExpanded = TRUE;
  BOOL m_bLockExpand = FALSE;
  int m_nPreviewHeight = 0;
  int m_nFreeHeight = 0;
  int m_nChildIndex = -1;

 private:
  void TakeFreeHeight();
  // The cell of a column as drawn: its header edges, the frozen edge
  // respected; empty when the column is not shown.
  CRect GetCellRect(CXTPReportColumn* pColumn, int nFrozenEdge, int nLastFrozen) const;
  // The icon view's icon item, or the row number.
  void DrawCellWithoutItem(CDC* pDC, XTP_REPORTRECORDITEM_DRAWARGS* pArgs, const CRect& rcCell);
};

// The record rows the control's factory makes; their storage goes back to
// the batch manager (whose switch is off, so to the row allocator).
class CXTPReportRow_Batch
    : public CXTPBatchAllocObjT<CXTPReportRow, CXTPReportRow_BatchData, CXTPReportRowAllocator> {
 public:
  CXTPReportRow_Batch() = default;
  ~CXTPReportRow_Batch() override = default;
};

// Keeps a row alive while a handler calls out to the owner.
class CXTPReportRowHold {
 public:
  explicit CXTPReportRowHold(CXTPReportRow* pRow) : m_pRow(pRow) {
    if (m_pRow) m_pRow->InternalAddRef();
  }
  ~CXTPReportRowHold() {
    if (m_pRow) m_pRow->InternalRelease();
  }
  CXTPReportRowHold(const CXTPReportRowHold&) = delete;
  CXTPReportRowHold& operator=(const CXTPReportRowHold&) = delete;

 private:
  CXTPReportRow* m_pRow;
};

// Rows on the default allocator (the control's third factory).
using CXTPReportHeaderFooterRow = CXTPHeapObjectT<CXTPReportRow, CXTPReportAllocatorDefault>;
