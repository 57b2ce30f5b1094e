// The strip of column captions above the rows, with the group box above
// it and the footer below the rows. Not a window: the control owns one,
// hands it the areas to draw in and forwards the mouse to it. Every change
// of a column reaches the layout and the owner through OnColumnsChanged.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPAccessible.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportHeaderDragWnd;
class CXTPReportHeaderDropWnd;

// Where a dragged column would land (the header's drag state).
enum XTPReportDragState {
  xtpReportDragUndecided = 0,
  xtpReportDragOutside = 1,   // releasing hides the column or ungroups it
  xtpReportDragHeader = 2,    // releasing moves it to the drop index
  xtpReportDragGroupBox = 4,  // releasing groups by it at the drop index
};

// The control's header mouse mode.
enum XTPReportMouseMode {
  xtpReportMouseNothing = 0,
  xtpReportMouseOverDivider = 1,
  xtpReportMousePrepareDragColumn = 2,
  xtpReportMouseDraggingColumn = 3,
  xtpReportMouseOverRowDivide = 4,  // a row's bottom edge, for resizing
};

class CXTPReportHeader : public CCmdTarget, public CXTPAccessible {
 public:
  CXTPReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns);
  ~CXTPReportHeader() override;
  CXTPReportHeader(const CXTPReportHeader&) = delete;
  CXTPReportHeader& operator=(const CXTPReportHeader&) = delete;

  // --- Virtual operations, in their slot order ---------------------------
  virtual void Draw(CDC* pDC, CRect rcHeader, int nLeftOffset);
  virtual void DrawGroupByControl(CDC* pDC, CRect rcGroupBy);
  virtual void DrawFooter(CDC* pDC, CRect rcFooter);
  virtual void OnLButtonDown(CPoint point);
  virtual void OnLButtonDblClk(CPoint point);
  virtual void OnLButtonUp(UINT nFlags, CPoint point);
  virtual void OnContextMenu(CPoint point);
  virtual void OnMouseMove(UINT nFlags, CPoint point);
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // nDirection 1: the first visible column after collection index nIndex;
  // -1: the first before it.
  virtual CXTPReportColumn* GetNextVisibleColumn(int nIndex, int nDirection);
  virtual CXTPReportColumn* HitTest(CPoint point) const;
  // The collection index a column dropped at the point is inserted before.
  virtual int FindHeaderColumn(CPoint point) const;
  virtual int FindGroupByColumn(CPoint point, BOOL bExactSearch = FALSE) const;
  virtual int HitTestColumnIndex(CPoint point) const;
  virtual void OnColumnsChanged(int nReason, CXTPReportColumn* pColumn);
  // The tool id (the column), or -1.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI);
  // The command target behind the header's accessible object.
  CCmdTarget* GetAccessible() override { return this; }

  // --- Layout ------------------------------------------------------------
  void SetAutoColumnSizing(BOOL bAutoColumnSizing);
  BOOL IsAutoColumnSizing() const { return m_bAutoColumnSizing; }
  void AdjustColumnsWidth(int nTotalWidth, int nFirstIndex = 0);
  void ResizeColumn(CXTPReportColumn* pColumn, int nWidth);
  int GetMaxAvailableWidth(CXTPReportColumn* pColumn) const;
  int GetGroupByHeight() const;
  // Returns the frozen columns' width.
  int GetScrollColumns(CXTPReportColumn*& pPrevColumn, CXTPReportColumn*& pFirstScrolled,
                       CXTPReportColumn*& pNextColumn, int& nFirstScrolledIndex,
                       int& nScrollableCount) const;
  int GetWidth() const { return m_nHeaderWidth; }
  CRect GetHeaderRect() const { return m_rcHeader; }
  CRect GetGroupByRect() const { return m_rcGroupBy; }

  // --- Hit tests ----------------------------------------------------------
  // The column whose divider is under the point, or null.
  CXTPReportColumn* HitTestDivider(CPoint point) const;

  // --- Mouse ----------------------------------------------------------------
  void CancelMouseMode();
  void StartColumnResize(CXTPReportColumn* pColumn, CPoint point);
  void BestFit(CXTPReportColumn* pColumn);
  // nIndex, or -1 when no marker is shown.
  int SetDropPosition(int nIndex, BOOL bHeader);
  // The cursor of the current mouse mode: the resize cursor over a
  // divider, the remove cursor while a drop would remove the column, else
  // the arrow.
  HCURSOR GetMouseModeCursor() const;
  // The hot column follows the pointer while the paint manager tracks it.
  void UpdateHotColumn(CPoint point);

  CXTPReportColumn* GetHotColumn() const { return m_pHotColumn; }
  CXTPReportColumn* GetPressedColumn() const { return m_pDragColumn; }
  // pColumn is the pressed column and its button is still held.
  BOOL IsColumnHeld(CXTPReportColumn* pColumn) const;
  BOOL IsDragHeader() const { return m_bDragHeader; }
  BOOL IsDragGroupBox() const { return m_bDragGroupBox; }
  int GetDragState() const { return m_nDragState; }
  int GetDropIndex() const { return m_nDropIndex; }
  CXTPReportHeaderDragWnd* GetDragWnd() const { return m_pDragWnd; }
  CXTPReportHeaderDropWnd* GetDropWnd() const { return m_pDropWnd; }
  CXTPReportControl* GetControl() const { return m_pControl; }
  CXTPReportColumns* GetColumns() const { return m_pColumns; }
  int GetIndentLevel() const { return m_nIndentLevel; }
  void SetIndentLevel(int nLevel) { m_nIndentLevel = nLevel; }
  // The number of grouped columns populate last saw.
  int GetGroupCount() const { return m_nGroupCount; }
  void SetGroupCount(int nCount) { m_nGroupCount = nCount; }

  BOOL IsAllowColumnRemove() const { return m_bAllowColumnRemove; }
  void AllowColumnRemove(BOOL bAllow) { m_bAllowColumnRemove = bAllow; }
  BOOL IsAllowColumnResize() const { return m_bAllowColumnResize; }
  void AllowColumnResize(BOOL bAllow) { m_bAllowColumnResize = bAllow; }
  BOOL IsAllowColumnReorder() const { return m_bAllowColumnReorder; }
  void AllowColumnReorder(BOOL bAllow) { m_bAllowColumnReorder = bAllow; }
  BOOL IsAllowColumnSort() const { return m_bAllowColumnSort; }
  void AllowColumnSort(BOOL bAllow) { m_bAllowColumnSort = bAllow; }
  BOOL IsShowItemsInGroups() const { return m_bShowItemsInGroups; }
  void ShowItemsInGroups(BOOL bShow) { m_bShowItemsInGroups = bShow; }

  // Fields, in their order.
  CXTPReportColumns* m_pColumns;
  CXTPReportControl* m_pControl;
  int m_nDropIndex = -1;
  int m_nVisIndex = -1;  // visible index of the dragged column at the start
  CXTPReportHeaderDropWnd* m_pDropWnd = nullptr;
  CXTPReportHeaderDragWnd* m_pDragWnd = nullptr;
  HCURSOR m_hDontDropCursor = nullptr;  // 9555: the column would be removed
  CXTPReportColumn* m_pDragColumn = nullptr;  // pressed or dragged
  CXTPReportColumn* m_pHotColumn = nullptr;
  BOOL m_bDragHeader = FALSE;
  BOOL m_bDragGroupBox = FALSE;
  CRect m_rcGroupBy;
  CRect m_rcHeader;  // as last drawn, shifted by the scroll offset
  CPoint m_ptMouse;
  HCURSOR m_hResizeCursor = nullptr;  // 9972: over a divider
  BOOL m_bAllowColumnRemove = TRUE;
  BOOL m_bAllowColumnResize = TRUE;
  BOOL m_bAllowColumnReorder = TRUE;
  BOOL m_bAllowColumnSort = TRUE;
  BOOL m_bAutoColumnSizing = TRUE;
  int m_nResizeCaptureRange = 3;  // divider tolerance
  int m_nIndentLevel = 0;
  BOOL m_bShowItemsInGroups = FALSE;
  int m_nHeaderWidth = 0;
  int m_nDragState = xtpReportDragUndecided;
  int m_nGroupCount = 0;

 protected:
  void SendColumnWidthChanged(CXTPReportColumn* pColumn, int nOldWidth, int nNewWidth) const;
  // The grouped item's rectangles as DrawGroupByControl lays them out.
  CRect GetGroupByItemRect(int nIndex) const;
  void DestroyDragWindows();
  void SortByClick(CXTPReportColumn* pColumn, BOOL bFromGroupBox);
  void EndColumnDrag(UINT nFlags, CPoint point, CXTPReportColumn* pColumn);

 private:
  // A visible, resizable column follows pColumn in the collection.
  BOOL HasResizableAfter(CXTPReportColumn* pColumn) const;
  // Destroys the drop marker, if shown.
  void HideDropMarker();
};
