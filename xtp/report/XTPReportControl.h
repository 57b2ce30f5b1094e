// The report window: records shown as rows of cells under a column header.
// This file holds the object model: the fields with their defaults, the
// owned objects, window creation and the redraw rule. Objects whose classes
// come later (sections, header, paint manager, behaviour, navigators,
// selected rows, tip, in-place windows, drop target) have their slots here,
// empty until their classes exist; nothing here reads them.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPAccessible.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPImageManager;
class CXTPToolTipContext;
class CXTPReportBehavior;
class CXTPReportNavigator;
class CXTPReportIconNavigator;
class CXTPReportTip;
class CXTPReportInplaceEdit;
class CXTPReportInplaceButtons;
class CXTPReportInplaceList;
class CXTPReportRecordItemText;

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

  // Row factories: record rows, and rows on the default allocator (which
  // nothing calls). Each row comes with one reference.
  virtual CXTPReportRow* CreateRow();
  virtual CXTPReportRow* CreateHeaderFooterRow();

  void BeginUpdate() { m_nLockUpdateCount++; }
  // Only the outermost end invalidates.
  void EndUpdate();
  void RedrawControl();
  int GetLockUpdateCount() const { return m_nLockUpdateCount; }

  CXTPReportColumns* GetColumns() const { return m_pColumns; }
  CXTPReportHeader* GetReportHeader() const { return m_pReportHeader; }
  CXTPReportPaintManager* GetPaintManager() const { return m_pPaintManager; }
  CXTPReportRows* GetRows() const { return m_pRows; }
  CXTPImageManager* GetImageManager() const { return m_pImageManager; }
  CXTPToolTipContext* GetToolTipContext() const { return m_pToolTipContext; }
  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }
  CXTPReportColumn* GetFocusedColumn() const { return m_pFocusedColumn; }
  void SetFocusedColumn(CXTPReportColumn* pColumn) { m_pFocusedColumn = pColumn; }
  BOOL IsLockExpand() const { return m_bLockExpand; }
  BOOL IsIconView() const { return m_bIconView; }
  BOOL IsMultipleSelection() const { return m_bMultipleSelection; }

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
  BOOL m_bSelectionClearOnEmptyClick = FALSE;
  BOOL m_bShowSelectionWithoutFocus = FALSE;

  // Layout and scroll bars belong to the layout's own work (empty until
  // then); a subclassed window asks for them at once.
  virtual void AdjustLayout();
  virtual void AdjustScrollBars();

 protected:
  void PreSubclassWindow() override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnRedraw(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
