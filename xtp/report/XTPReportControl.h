// The report window: records shown as rows of cells under a column header.
// This file holds the object model: the fields with their defaults, the
// owned objects, window creation, the redraw rule, populating and the
// record filter; its input, drawing and layout live in files of their own
// (XTPReportControl*.cpp).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPAccessible.h"
#include "xtp/report/XTPReportDefines.h"

#include <string>
#include <unordered_map>
#include <vector>

class CXTPImageManager;
class CXTPToolTipContext;
class CXTPReportBehavior;
class CXTPReportBehaviorRowMouseButton;
class CXTPReportNavigator;
class CXTPReportIconNavigator;
class CXTPReportTip;
class COleDataObject;
// A combination of DROPEFFECT_* values.
typedef DWORD DROPEFFECT;
class CXTPReportInplaceEdit;
class CXTPReportInplaceButtons;
class CXTPReportInplaceList;
class CXTPReportRecordItemText;
struct XTP_NM_REPORTTOOLTIPINFO;

// What lies under a point of the control (HitTest).
enum XTPReportHitTestInfoCode {
  xtpReportHitTestUnknown = 0,
  xtpReportHitTestHeader = 1,
  xtpReportHitTestGroupBox = 2,
  xtpReportHitTestBodyRows = 3,
  xtpReportHitTestHeaderRows = 5,
  xtpReportHitTestFooterRows = 6,
};

struct XTP_REPORT_HITTESTINFO {
  int htCode = xtpReportHitTestUnknown;
  CXTPReportColumn* pColumn = nullptr;
  CXTPReportRow* pRow = nullptr;
  CXTPReportRecordItem* pItem = nullptr;
  int nReserved1 = 0;
  int nReserved2 = 0;
};

// Redraws a report control.
constexpr UINT XTP_REPORT_WM_REDRAW = WM_USER + 9820;  // 0x2A5C

class CXTPReportControl : public CWnd, public CXTPAccessible {
 public:
  CXTPReportControl();
  ~CXTPReportControl() override;

  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
              CCreateContext* pContext = nullptr);
  // Registers "XTPReport" once per process.
  static BOOL RegisterWindowClass();

  // The control's own virtual operations; the ones whose work lives in the
  // other files (input, drawing, clipboard, state, drag and drop) are
  // declared with that work below.
  // Record operations go to the body section.
  virtual CXTPReportRecord* AddRecord(CXTPReportRecord* pRecord);
  virtual void InsertRecord(CXTPReportRecord* pRecord, CXTPReportRecord* pParentRecord = nullptr,
                            int nRowChildIndex = -1, int nRecordChildIndex = -1);
  virtual BOOL RemoveRecord(CXTPReportRecord* pRecord, BOOL bAdjustLayout = TRUE,
                            BOOL bRemoveFromParent = TRUE);
  virtual BOOL RemoveRow(CXTPReportRow* pRow, BOOL bAdjustLayout = TRUE);
  virtual void UpdateRecord(CXTPReportRecord* pRecord, BOOL bUpdateChildren = FALSE);
  // Rebuilds the rows of all three sections; the selection is cleared
  // first (the owner may refuse) and the focused or first row selected.
  virtual void Populate();
  virtual void PopulateHeaderRows();
  virtual void PopulateFooterRows();
  // Layout and scroll bars belong to the layout's own work (empty until
  // then); a subclassed window asks for them at once.
  virtual void AdjustScrollBars();
  virtual void AdjustLayout();
  // nMask: 1 range, 2 page, 4 position.
  void UpdateHScrollBar(BOOL bUpdate, UINT nMask);
  void UpdateVScrollBar(BOOL bUpdate, UINT nMask);
  void SetLeftOffset(int nOffset);
  void SetScrollOffsetV(int nOffset);
  void SetTopRow(int nIndex);
  // A section's top row moved: the bar follows.
  void OnTopRowChanged();
  void EnsureVisible(CXTPReportRow* pRow);
  // Scrolls horizontally until the column shows; before the first layout
  // the next paint does it.
  void EnsureColumnVisible(CXTPReportColumn* pColumn);
  // Rows strictly between nFromRow and the first row past the page.
  int GetPageRowCount(int nFromRow, BOOL bDown);
  // The top row that shows the last page of body rows.
  int GetMaxTopRow(CDC* pDC);
  virtual void Draw(CDC* pDC);
  // Lays out and lists the rows from nTopRow that meet rc, the first at
  // nTop; the index of the first row left out.
  virtual int DrawRows(CDC* pDC, CRect& rcRows, int nTop, CXTPReportRows* pRows, int nTopRow,
                       int nColumnFrom, int nColumnTo, int* pnHeight = nullptr);
  virtual void DrawNoItemsText(CDC* pDC, CRect& rc);
  // The body's rows in icon cells, left to right and line by line.
  virtual void DrawIconView(CDC* pDC, CRect& rc);
  virtual HBITMAP GetWatermarkBitmap();
  // A copy of the picture, blended with nAlpha; a file loads through the
  // image manager. An empty path or null removes the watermark.
  virtual BOOL SetWatermarkBitmap(LPCTSTR pszFile, BYTE nAlpha);
  virtual BOOL SetWatermarkBitmap(HBITMAP hBitmap, BYTE nAlpha);
  // The marker line at the stored drop position, or at y.
  virtual void DrawDropMarker(CDC* pDC);
  virtual void DrawDropMarker(CDC* pDC, int y);
  void DrawWatermark(CDC* pDC, const CRect& rcClient);
  void OnDraw(CDC* pDC);
  // The visible columns' widths, the right edge of the scrolling content.
  int GetTotalColumnsWidth() const;
  virtual CString GetFilterText() const { return m_strFilterText; }
  virtual void SetFilterText(LPCTSTR pszFilterText) { m_strFilterText = pszFilterText ? pszFilterText : L""; }
  virtual BOOL IsFilterHiddenColumns() const { return m_bFilterHiddenColumns; }
  virtual void SetFilterHiddenColumns(BOOL bFilter) { m_bFilterHiddenColumns = bFilter; }
  virtual void SetRowsCompareFunc(XTPReportRowsCompareFunc pFunc) { m_pRowsCompareFunc = pFunc; }
  virtual void ReSortRows();
  virtual int InsertRow(int nIndex, CXTPReportRow* pRow);
  // TRUE hides the record.
  virtual BOOL IsRecordFiltered(CXTPReportRecord* pRecord, CString strFilterText,
                                BOOL bIncludePreview);
  // Row factories: record rows, group rows, and rows on the default
  // allocator (which nothing calls). Each row comes with one reference.
  virtual CXTPReportRow* CreateRow();
  virtual CXTPReportGroupRow* CreateGroupRow();
  virtual CXTPReportRow* CreateHeaderFooterRow();
  // The widest cell of the column over the rows its best-fit mode names;
  // 0 for another mode.
  virtual int GetColumnBestFitWidth(CXTPReportColumn* pColumn);
  // The widest cell of the column among nRowCount rows from nStartRow (all
  // the rest for 0 or less); group rows do not count.
  virtual int GetItemsMaxWidth(CDC* pDC, CXTPReportRows* pRows, CXTPReportColumn* pColumn,
                               int nStartRow = 0, int nRowCount = -1);
  // The rows' heights summed from the first; the sum stops once it
  // exceeds a non-negative nMaxHeight.
  virtual int GetRowsHeight(CXTPReportRows* pRows, int nTotalWidth, int nMaxHeight = -1);

  // The word search of the filter: TRUE when a word is found nowhere.
  BOOL IsRecordFilteredByText(CXTPReportRecord* pRecord, CString strFilterText,
                              BOOL bIncludePreview);

  // 0 group box, 1 header, 2 footer, 3 and 4 the header- and
  // footer-records sections, 5 and 6 their dividers; empty for others.
  CRect GetElementRect(int nElement) const;
  // Grid lines of empty rows of nRowHeight over rcEmpty, below the last row.
  void DrawEmptyGrid(CDC* pDC, int nRowHeight, int nLeftOffset, CRect rcEmpty);
  // The indent of the rows under the first group level.
  int GetGroupIndent() const;

  void CollapseAll();
  void ExpandAll(BOOL bRecursive = FALSE);
  // The formula cells again: the focused row's record, or with bAll every
  // record of the body and then its group rows.
  void RecalculateFormulas(BOOL bAll);
  BOOL IsVirtualMode() const;
  // Unselects every group row of the body while they are kept out of the
  // selection.
  void DeselectGroupRows();

  // WM_NOTIFY to the owner window, else the parent; 0 without a window.
  LRESULT SendNotifyMessage(UINT nMessage, NMHDR* pNMHDR = nullptr) const;
  LRESULT SendMessageToParent(CXTPReportRow* pRow, CXTPReportRecordItem* pItem,
                              CXTPReportColumn* pColumn, UINT nMessage, POINT* pPoint,
                              int nHyperlink = -1) const;

  // Lets the owner change a cell's metrics (-61); the owner's answer.
  virtual LRESULT SendValuesNotification(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                         XTP_REPORTRECORDITEM_METRICS* pMetrics);

  // The paint manager's preview mode.
  BOOL IsPreviewMode() const;
  // Takes over the caller's reference; null changes nothing.
  void SetPaintManager(CXTPReportPaintManager* pPaintManager);
  // The behaviour's row notifications (the notify argument of expanding).
  BOOL IsRowExpandNotify() const;
  CXTPReportBehavior* GetBehavior() const { return m_pBehavior; }
  CXTPReportNavigator* GetNavigator() const { return m_pNavigator; }

  void BeginUpdate() { m_nLockUpdateCount++; }
  // Only the outermost end invalidates.
  void EndUpdate();
  void RedrawControl();
  int GetLockUpdateCount() const { return m_nLockUpdateCount; }

  CXTPReportColumns* GetColumns() const { return m_pColumns; }
  CXTPReportHeader* GetReportHeader() const { return m_pReportHeader; }
  // The number of visible frozen columns before the first visible one
  // that is not frozen.
  int GetFreezeColumnsCount() const;
  // Freezes the columns at collection indexes 0 to n - 1.
  void SetFreezeColumnsCount(int nCount);
  void ShowGroupBy(BOOL bShow = TRUE);
  BOOL IsGroupByVisible() const { return m_bShowGroupBox; }
  void ShowHeader(BOOL bShow = TRUE);
  BOOL IsHeaderVisible() const { return m_bHeaderVisible; }
  void ShowFooter(BOOL bShow = TRUE);
  BOOL IsFooterVisible() const { return m_bFooterVisible; }
  CXTPReportPaintManager* GetPaintManager() const { return m_pPaintManager; }
  CXTPReportRows* GetRows() const { return m_pRows; }
  CXTPReportRecords* GetRecords() const;
  CXTPReportSections* GetSections() const { return m_pSections; }
  CXTPReportSection* GetSectionHeader() const { return m_pSectionHeader; }
  CXTPReportSection* GetSectionBody() const { return m_pSectionBody; }
  CXTPReportSection* GetSectionFooter() const { return m_pSectionFooter; }
  CXTPReportSelectedRows* GetSelectedRows() const { return m_pSelectedRows; }
  CXTPReportRow* GetFocusedRow() const;
  CXTPImageManager* GetImageManager() const { return m_pImageManager; }
  CXTPToolTipContext* GetToolTipContext() const { return m_pToolTipContext; }
  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }
  CXTPReportColumn* GetFocusedColumn() const { return m_pFocusedColumn; }
  // The owner may refuse (-76) when focus sub-items is on.
  BOOL SetFocusedColumn(CXTPReportColumn* pColumn);
  BOOL IsLockExpand() const { return m_bLockExpand; }
  BOOL IsIconView() const { return m_bIconView; }
  BOOL IsMultipleSelection() const { return m_bMultipleSelection; }
  void SetMultipleSelection(BOOL bEnable) { m_bMultipleSelection = bEnable; }
  BOOL IsFocusSubItems() const { return m_bFocusSubItems; }
  void FocusSubItems(BOOL bFocus) { m_bFocusSubItems = bFocus; }
  // With an icon column, the rows show as icons and the icon navigator
  // takes the keys; without one the icon view stays off.
  void ShowIconView(BOOL bIconView = TRUE);

  // --- Input (mouse, keys, focus and notifications to the owner)
  // The point's element: header, group box or a section's row and cell.
  virtual BOOL HitTest(CPoint pt, XTP_REPORT_HITTESTINFO* pInfo) const;
  CXTPReportRow* HitTestRow(CPoint pt) const;
  // Footer records first, then header records, then the body.
  int GetFocusedRowIndex() const;
  // -1 none, 0 body, 1 header records, 2 footer records.
  int GetFocusedSectionIndex() const;
  // FALSE when the owner refused (-76).
  BOOL SetFocusedRow(CXTPReportRow* pRow);
  // Focuses, selects by the keys and scrolls to the row in one update.
  BOOL SetFocusedRow(BOOL bEnsureVisible, CXTPReportRow* pRow, BOOL bShift, BOOL bControl);
  BOOL SelectRowWithKeys(CXTPReportRow* pRow, int nAnchorIndex, BOOL bShift, BOOL bControl);
  // The next visible column from nStartIndex in nDirection whose cell of
  // the row can take the focus.
  virtual CXTPReportColumn* GetNextFocusableColumn(CXTPReportRow* pRow, int nStartIndex, int nDirection);
  // Gives each selected row's item at nItemIndex the check state.
  void SetCheckedStateOfSelectedRows(int nItemIndex, int nState);
  // The keyboard focus is on the control or a window it owns.
  BOOL HasFocus() const;
  BOOL IsLayoutRTL() const;
  virtual void OnBeginDrag(CPoint point, UINT nFlags);
  virtual void StartDrag(CPoint point) { OnBeginDrag(point, 0); }
  virtual void StartDragScrollTimer();
  virtual void StopDragScrollTimer();
  void StartDelayEditTimer();
  void StartEditTimer();
  void KillEditTimer();
  // In-place editing of the cell pArgs names; null, or no item, only ends
  // the current editing.
  virtual void EditItem(XTP_REPORTRECORDITEM_ARGS* pArgs);
  // When the in-place edit edits pItem: all its text selected when the
  // edit options ask for it, else the caret at the end.
  void PlaceEditCaret(CXTPReportRecordItem* pItem, CXTPReportColumn* pColumn);
  // The in-place edit or list is open.
  virtual BOOL IsEditMode() const;
  CXTPReportInplaceEdit* GetInplaceEdit() const { return m_pInplaceEdit; }

  virtual void OnSelectionChanged();
  // TRUE unless the owner refused the focus change (-76).
  virtual BOOL OnFocusChanging(CXTPReportRow* pNewRow, CXTPReportColumn* pNewColumn);
  // TRUE: go on with the key, which the owner may have replaced (-69).
  virtual BOOL OnPreviewKeyDown(UINT& rnChar, UINT nRepCnt, UINT nFlags);
  // -73; the callers ignore the answer.
  virtual BOOL NotifyInplaceEdit(CXTPReportRow* pRow, CXTPReportRecordItem* pItem,
                                 CXTPReportColumn* pColumn,
                                 CXTPReportRecordItemConstraint* pConstraint);
  // -74 with the control's reusable record, which is returned.
  virtual XTP_NM_REPORTTOOLTIPINFO* OnGetToolTipInfo(CXTPReportRow* pRow,
                                                     CXTPReportRecordItem* pItem, CString* pText);
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The mouse-down state the matching release reads.
  struct MOUSE_DOWN_STATE {
    POINT ptMouse;
    BOOL bCtrl;
    BOOL bShift;
    int nRowIndex;
    BOOL bRowSelected;
  };

  BOOL m_bMovePivot = FALSE;
  BOOL m_bFilterTabOnly = FALSE;
  BOOL m_bForcePagination = FALSE;
  BOOL m_bSelectionExcludeGroupRows = TRUE;
  MOUSE_DOWN_STATE m_mouseDownState = {{-1, -1}, FALSE, FALSE, -1, FALSE};
  UINT m_nLastButtonMessage = 0;
  CXTPReportGroupRow* m_pHotExpandButtonRow = nullptr;
  CXTPReportHyperlink* m_pHotHyperlink = nullptr;
  CXTPReportBehavior* m_pBehavior = nullptr;
  BOOL m_bDoubleBuffering = TRUE;
  BOOL m_bChanged = TRUE;  // needs redraw
  int m_nLockUpdateCount = 0;
  // What the vertical bar's last measure found (GetMaxTopRow by rows, the
  // rows' height by pixels), for the scroll changes that follow: they move
  // the rows, not their heights. Any other change, a new layout and every
  // full update of the bar measure again. -1: measure.
  int m_nKeptBarMeasure = -1;
  CXTPReportRows* m_pKeptBarRows = nullptr;
  int m_nKeptBarRowCount = 0;
  CSize m_szKeptBarSection;
  BOOL m_bScrollUpdate = FALSE;  // a scroll change's own update is running
  CRect m_rcGroupByArea;
  CRect m_rcHeaderArea;
  CRect m_rcFooterArea;
  CXTPReportColumns* m_pColumns = nullptr;
  CXTPReportRows* m_pRows = nullptr;  // the body section's display rows
  CXTPReportHeader* m_pReportHeader = nullptr;
  CXTPReportSections* m_pSections = nullptr;
  CXTPReportSection* m_pSectionHeader = nullptr;
  CXTPReportSection* m_pSectionBody = nullptr;
  CXTPReportSection* m_pSectionFooter = nullptr;
  CXTPReportSection* m_pSectionScroll = nullptr;  // the active section
  CXTPMarkupContext* m_pMarkupContext = nullptr;
  CXTPReportPaintManager* m_pPaintManager = nullptr;
  CXTPReportNavigator* m_pNavigator = nullptr;
  CXTPReportNavigator* m_pRowNavigator = nullptr;
  CXTPReportIconNavigator* m_pIconNavigator = nullptr;
  int m_scrollModeH = 2;
  int m_scrollModeV = 1;
  int m_nLeftOffset = 0;
  int m_nHScrollStep = 7;
  int m_nVScrollStep = 7;
  CXTPReportSelectedRows* m_pSelectedRows = nullptr;
  CXTPReportRow* m_pHotRow = nullptr;
  UINT m_nWheelLines = 3;
  CXTPReportTip* m_pTip = nullptr;
  CBitmap m_bmpCache;
  BOOL m_bShowGroupBox = FALSE;
  BOOL m_bSortRecordChilds = FALSE;
  int m_mouseMode = 0;
  BOOL m_bMultipleSelection = TRUE;
  BOOL m_bMultiSelectionMode = FALSE;  // a click acts as with Ctrl
  BOOL m_bShowTooltips = TRUE;
  BOOL m_bCheckBoxClick = TRUE;
  CXTPImageManager* m_pImageManager = nullptr;
  BOOL m_bSkipGroupsFocus = TRUE;
  BOOL m_bLockExpand = FALSE;
  BOOL m_bExpandAllKeysOff = FALSE;
  BOOL m_bFocusSubItems = FALSE;
  BOOL m_bEditOnClick = TRUE;
  BOOL m_bEditOnDelayClick = FALSE;
  BOOL m_bEditOnDoubleClick = TRUE;
  BOOL m_bHeaderVisible = TRUE;
  BOOL m_bFooterVisible = FALSE;
  BOOL m_bInitialSelectionEnable = TRUE;
  BOOL m_bShowFocusFrame = TRUE;
  CXTPReportColumn* m_pFocusedColumn = nullptr;
  CXTPToolTipContext* m_pToolTipContext = nullptr;
  CXTPReportRecordItem* m_pActiveItem = nullptr;
  CXTPReportInplaceEdit* m_pInplaceEdit = nullptr;
  CXTPReportInplaceButtons* m_pInplaceButtons = nullptr;
  CXTPReportInplaceList* m_pInplaceList = nullptr;
  BOOL m_bVScrollBarVisible = FALSE;
  BOOL m_bHScrollBarVisible = FALSE;
  UINT m_nAutoVScrollTimerResolution = 200;
  CPoint m_ptDrag = {0, 0};
  BOOL m_bPrepareDrag = FALSE;
  CString m_strFilterText;
  BOOL m_bFilterHiddenColumns = FALSE;
  int m_nParentFilterMode = 0;
  // Record drag and drop.
  CLIPFORMAT m_cfReport = 0;
  int m_nDropFlags = 0;
  int m_nDragFlags = 0;
  int m_nDropEffect = 0;
  BOOL m_bDragMode = 1;
  int m_nDropReserved = 0;
  int m_nDropPos = -1;  // drop marker, -1 none
  int m_nDropTargetReserved = 0;
  CCmdTarget* m_pDropTarget = nullptr;
  BOOL m_bAdjustLayoutRunning = FALSE;
  UINT_PTR m_uAutoScrollTimerID = 0;
  XTPReportRowsCompareFunc m_pRowsCompareFunc = nullptr;
  HBITMAP m_hbmpWatermark = nullptr;
  BYTE m_WatermarkTransparency = 100;
  BITMAP m_bmWatermark = {};
  DWORD m_WatermarkAlignment = 0x100;
  int m_nEnsureVisibleRowIdx = -1;
  int m_nEnsureVisibleColumnIdx = -1;
  BYTE* m_pCachedToolTipInfo = nullptr;  // the -74 notification record
  int m_iIconWidthSpacing = 0;
  int m_iIconHeightSpacing = 0;
  int m_iIconViewColumn = -1;
  BOOL m_bStrictBestFit = FALSE;
  BOOL m_bWasShiftKey = FALSE;
  BOOL m_bTabNotEdit = FALSE;
  BOOL m_bDesktopTrackerMode = FALSE;
  BOOL m_bFreeHeightMode = FALSE;  // variable row height
  int m_nDefaultRowFreeHeight = 20;
  BOOL m_bCreated = FALSE;  // made by Create, not subclassed
  BOOL m_bIconView = FALSE;
  int m_iIconPerRow = 0;
  UINT_PTR m_uiDelayEditTimer = 0;
  UINT m_uiDelayEditMaxTime = 0;
  int m_iLastRqstEditRow = -1;
  int m_iLastRqstEditCol = -1;
  UINT_PTR m_uRqstEditTimer = 0;
  // The editor rectangle leaves out the item's icon.
  BOOL m_bShowIconWhenEditing = TRUE;
  CXTPReportRow* m_pVirtualEditingRow = nullptr;  // held while editing
  BOOL m_bSelectionClearOnEmptyClick = FALSE;
  BOOL m_bShowSelectionWithoutFocus = FALSE;

 private:
  // The lower-cased words of the last filter text, split once.
  CString m_strFilterWordsOf;
  BOOL m_bFilterWordsTabOnly = FALSE;
  std::vector<std::wstring> m_arrFilterWords;

 public:
  // --- Records on the clipboard: the text form and the records stream.
  virtual BOOL CanCut();
  virtual BOOL CanCopy();
  virtual BOOL CanPaste();
  virtual void Cut();
  virtual void Copy();
  virtual void Paste();
  // -63, -64, -65: TRUE when the owner cancelled.
  virtual BOOL OnBeforeCopyToText(CXTPReportRecord* pRecord, CStringArray& arStrings);
  virtual BOOL OnBeforePasteFromText(CStringArray& arStrings, CXTPReportRecord** ppRecord);
  virtual BOOL OnBeforePaste(CXTPReportRecord** ppRecord);
  // One line per selected row: the visible columns' captions, TAB between
  // them, CR LF after each.
  virtual CString GetSelectedRowsText();
  virtual BOOL PasteFromText(LPCTSTR pszText, CXTPReportRecords* pRecords);
  virtual CXTPReportRecord* CreateRecordFromText(LPCTSTR pszLine);
  virtual BOOL SaveSelectedRecords(CXTPPropExchange* pPX);
  // Reads a records stream (outside input) into pRecords; FALSE, with
  // pRecords empty, for another version or a stream that does not hold.
  virtual BOOL LoadRecords(CXTPPropExchange* pPX, CXTPReportRecords* pRecords);
  BOOL SaveRecords(CXTPPropExchange* pPX, CXTPReportRecords* pRecords);
  BOOL GetSelectedRecords(CXTPReportRecords* pRecords,
                          std::vector<CXTPReportRow*>* pRows = nullptr);
  void SelectRecords(CXTPReportRecords* pRecords);
  void SelectRecordsRows(CXTPReportRecords* pRecords);
  // "XTPReport_CF_Records", registered at each use.
  static CLIPFORMAT GetRecordsClipboardFormat();
  // The records stream of a global block (clipboard or drop data) read
  // into pRecords; FALSE empties them. Exceptions end the read.
  BOOL LoadRecordsFromBlock(const BYTE* pData, SIZE_T nBytes, CXTPReportRecords* pRecords);

  // --- Layout state: columns, header and view options.
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // A binary-archive exchange over ar (loading when ar loads).
  virtual void SerializeState(CArchive& ar);
  // The collection index of the last counted frozen column; -1 for none.
  int GetFreezeColumnsIndex() const;
  // FALSE under automatic column sizing; else the full-column mode.
  BOOL IsFullColumnScrolling() const;
  void SetFullColumnScrolling(BOOL bSet);

  // --- Records dragged over and dropped on the control. nState: 0 enter,
  // 2 over, 1 leave (no data object, the point (-1, -1)).
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point,
                                int nState);
  virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  // One edge-scroll step of timer 7.
  virtual void DoDragScroll(CPoint ptStart, CPoint pt);

  BOOL m_bDragEntered = FALSE;   // a drag is over the control
  BOOL m_bInternalDrag = FALSE;  // the drag started here
  BOOL m_bDropPositionValid = TRUE;  // neither grouped nor sorted
  CXTPReportSelectedRows* m_pDragSavedSelection = nullptr;
  CXTPReportRecords* m_pDropRecords = nullptr;  // read when the drag entered

 private:
  void SaveDragSelection();
  void RestoreDragSelection();
  void ReleaseDropRecords();
  BOOL DropRecords(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point,
                   BOOL bOntoRows);
  // The drag of the selected rows once it may start.
  void RunRecordsDrag();
  void SelectRecordsRowsOf(CXTPReportRecords* pRecords,
                           const std::unordered_map<const CXTPReportRecord*, CXTPReportRow*>& rows);

 public:
  // --- The report tip, tooltips, markup and accessibility.
  // The tip, the tooltip context and markup see every message first.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The header's tooltip, else the row's under the point.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  // Hides the report tip when the cursor left its cell or for a key,
  // button, wheel or mouse-leave message.
  virtual void RelayToolTipMessage(UINT message);
  // With markup enabled: the context is released and the flag cleared.
  void ReleaseMarkupContext();
  CXTPReportTip* GetReportTip() const { return m_pTip; }
  BOOL m_bMarkupEnabled = FALSE;

  // Child 0 the control, 1 the header, 2 + i the i-th body row.
  CCmdTarget* GetAccessible() override { return this; }
  HRESULT GetAccessibleParent(IDispatch** ppdispParent) override;
  HRESULT GetAccessibleChildCount(long* pcountChildren) override;
  HRESULT GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) override;
  HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName) override;
  HRESULT GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                             VARIANT varChild) override;
  HRESULT AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

 protected:
  void PreSubclassWindow() override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnRedraw(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  // The header's share of the mouse; the rows' comes with their input.
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnSysColorChange();
  afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg UINT OnGetDlgCode();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

 private:
  // The press and release handling every button shares.
  void OnButtonAction(CXTPReportBehaviorRowMouseButton* pBehavior, UINT nFlags, CPoint point);
  // The keys' part of WM_KEYDOWN once a section has rows.
  void OnNavigationKey(UINT nChar, CXTPReportRow* pRow);
  DECLARE_MESSAGE_MAP()
};
