// The month-calendar window: a grid of whole months with day names,
// optional week numbers, scroll arrows, the Today and None buttons, a list
// of months behind each title and a selection of days.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/OleDateTime.h"
#include "xtp/datepicker/XTPDatePickerButton.h"

class CXTPDatePickerDaysCollection;
class CXTPDatePickerItemMonth;
class CXTPDatePickerList;
class CXTPDatePickerPaintManager;
class CXTPNotifyConnection;
class CXTPNotifySink;
class XTP_DAYITEM_METRICS;

// Notifications of the window's connection (code, wParam, lParam).
constexpr DWORD XTP_NC_DATEPICKERBUTTONCLICKED = 10704;     // button id, 0
constexpr DWORD XTP_NC_DATEPICKERSELECTIONCHANGED = 10705;  // 0, 0
constexpr DWORD XTP_NC_DATEPICKERBEFOREGOMODAL = 10706;     // 0, 0
constexpr DWORD XTP_NC_DATEPICKERMOUSEMOVE = 10707;         // client point, 0
constexpr DWORD XTP_NC_DATEPICKERMONTHCHANGED = 10708;      // 0, 0
constexpr DWORD XTP_NC_DATEPICKERGETDAYMETRICS = 10709;     // day number, metrics

// The WM_NOTIFY codes the owner receives.
constexpr int XTP_DPN_BUTTONCLICKED = -50;
constexpr int XTP_DPN_SELECTIONCHANGED = -51;
constexpr int XTP_DPN_BEFOREGOMODAL = 10706;
constexpr int XTP_DPN_MONTHCHANGED = 10708;

struct NM_XTP_DATEPICKER_BUTTON {
  NMHDR hdr;
  UINT nID;
};

// Mouse modes.
enum XTPDatePickerMouseMode {
  mouseNothing = 0,
  mouseScrollingLeft = 1,
  mouseScrollingRight = 2,
  mouseSelecting = 3,
  mouseDeselecting = 4,
  mouseTrackingHeaderList = 5,
};

// What a key moves the focused day by.
enum XTPDatePickerFocusUnit {
  xtpFocusDay,
  xtpFocusWeek,
  xtpFocusMonth,
  xtpFocusYear,
  xtpFocusWeekEdge,
  xtpFocusMonthEdge,
};

class CXTPDatePickerControl : public CWnd {
 public:
  // Holds the window's layouts and redraws while it lives, as the redraw
  // lock holds its repaints: when the last batch ends, the window is laid
  // out once (when a layout was asked for meanwhile, in the rectangle last
  // asked) and then redrawn once (when a redraw was asked for; at once when
  // any asker wanted it at once).
  class CUpdateBatch {
   public:
    explicit CUpdateBatch(CXTPDatePickerControl& control);
    ~CUpdateBatch();
    CUpdateBatch(const CUpdateBatch&) = delete;
    CUpdateBatch& operator=(const CUpdateBatch&) = delete;

   private:
    CXTPDatePickerControl& m_control;
  };

  using PFNDAYMETRICSCALLBACK = void (*)(CXTPDatePickerControl* pControl, const COleDateTime& dtDay,
                                         XTP_DAYITEM_METRICS* pDayItemMetrics, void* pCallbackParam);
  using PFNDAYBACKGROUNDCALLBACK = BOOL (*)(CDC* pDC, CRect rcDay, const COleDateTime* pdtDay,
                                            void* pCallbackParam);

  CXTPDatePickerControl();
  ~CXTPDatePickerControl() override;

  void OnFinalRelease() override;
  void PreSubclassWindow() override;

  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                      CCreateContext* pContext = nullptr);
  virtual BOOL GoModal(const RECT& rect, CWnd* pParentWnd = nullptr);
  virtual void RedrawControl();
  virtual void SetDayMetricsCallback(PFNDAYMETRICSCALLBACK pfnCallback, void* pCallbackParam);
  virtual void GetDayMetrics(const COleDateTime& dtDay, XTP_DAYITEM_METRICS* pDayItemMetrics);
  virtual void SetDayBackgroundCallback(PFNDAYBACKGROUNDCALLBACK pfnCallback, void* pCallbackParam);
  virtual PFNDAYBACKGROUNDCALLBACK GetDayBackgroundCallback() const;
  virtual BOOL DrawDayBackground(CDC* pDC, CRect rcDay, const COleDateTime& dtDay);
  virtual void SetButtonsVisible(BOOL bShowToday, BOOL bShowNone);
  virtual BOOL IsTodayButtonVisible();
  virtual BOOL IsNoneButtonVisible();
  virtual void SetLayoutRTL(BOOL bRightToLeft);
  virtual void SetShowWeekNumbers(BOOL bShow);
  virtual void SetGridSize(int nRows, int nCols, BOOL bRestrictMode = FALSE);
  virtual UINT HitTest(PMCHITTESTINFO pMCHitTest);
  virtual CXTPDatePickerItemMonth* HitTestMonth(CPoint point) const;
  virtual void ScrollLeft(int nMonthCount = 1);
  virtual void ScrollRight(int nMonthCount = 1);
  virtual LRESULT NotifyOwner(UINT nCode, NMHDR* pHdr = nullptr);
  virtual BOOL IsSelected(const COleDateTime& dtDay) const;
  virtual BOOL IsFocused(const COleDateTime& dtDay) const;
  virtual void ClearFocus();
  virtual void SelectDay(const COleDateTime& dtDay);
  virtual void DeselectDay(const COleDateTime& dtDay);
  virtual void EnsureVisible(const COleDateTime& dtDate);
  virtual void EnsureVisibleSelection();
  virtual void EnsureVisibleFocus();
  virtual BOOL GetSelRange(COleDateTime& refMinRange, COleDateTime& refMaxRange) const;
  virtual BOOL SetSelRange(const COleDateTime& dtMinRange, const COleDateTime& dtMaxRange);
  virtual BOOL GetMinReqRect(RECT* pRect, int nRows, int nCols);
  virtual BOOL GetMinReqRect(RECT* pRect);
  virtual BOOL SizeMinReq(BOOL bRepaint = TRUE);
  virtual BOOL GetCurSel(COleDateTime& refDateTime) const;
  virtual void SetCurSel(const COleDateTime& refDateTime);
  virtual BOOL GetToday(COleDateTime& refDateTime) const;
  virtual void SetToday(const COleDateTime& refDateTime);
  virtual DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
  virtual BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
  virtual int GetMonthRange(COleDateTime& refMinRange, COleDateTime& refMaxRange,
                            BOOL bOwnMonthsOnly);
  virtual BOOL GetVisibleRange(COleDateTime& refFirstVisibleDay,
                               COleDateTime& refLastVisibleDay) const;
  virtual void SetRange(const COleDateTime& dtMinRange, const COleDateTime& dtMaxRange,
                        const COleDateTime& dtMinStored, const COleDateTime& dtMaxStored);
  virtual void AddButton(UINT nID);
  virtual void AdjustLayout(CRect rcClient);
  virtual void UpdateLocale();
  virtual void SendNotification(DWORD dwCode, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual void InitNames();
  virtual void Populate();
  virtual void RedrawControl(BOOL bUpdateNow);
  virtual void ClearMonths();
  virtual void Draw(CDC* pDC);
  virtual void DrawButtons(CDC* pDC);
  virtual CSize CalcButtonsSize() const;
  virtual void LayoutButtons();
  virtual void AdjustButtonsLayout();
  virtual void UpdateButtonsState(CPoint point);
  virtual void ShowMonthList(CRect rcHeader, COleDateTime dtMonth);
  virtual CSize CalcAutoGrid(CRect rcArea);
  virtual void CreateMonths();
  virtual void OnButtonClick(UINT nID);
  virtual void OnSelectionFinished();

  // --- Painter ---
  // Null installs a new base painter.
  void SetPaintManager(CXTPDatePickerPaintManager* pPaintManager);
  CXTPDatePickerPaintManager* GetPaintManager() const { return m_pPaintManager; }
  // 0 to 2 the base painter, 3 the Office 2013 look; larger numbers keep the painter.
  void SetPaintTheme(int nTheme);

  // --- Properties ---
  void SetBorderStyle(int nStyle);
  int GetBorderStyle() const { return m_nBorderStyle; }
  void SetShowNonMonthDays(BOOL bShow);
  BOOL GetShowNonMonthDays() const { return m_bShowNonMonthDays; }
  BOOL GetShowWeekNumbers() const { return m_bShowWeekNumbers; }
  void SetMaxSelCount(int nMax);
  int GetMaxSelCount() const { return m_nMaxSelectionDays; }
  void ClearSelectionIfNoncontiguous();
  void SetHighlightToday(BOOL bValue) { m_bHighlightToday = bValue; }
  BOOL GetHighlightToday() const { return m_bHighlightToday; }
  void SetAutoSize(BOOL bAutoSize) { m_bAutoSize = bAutoSize; }
  BOOL IsAutoSize() const { return m_bAutoSize; }
  int GetFirstDayOfWeek() const { return m_nFirstDayOfWeek; }
  void SetFirstDayOfWeek(int nDay) { m_nFirstDayOfWeek = nDay; }
  int GetFirstWeekOfYearDays() const { return m_nFirstWeekOfYearDays; }
  void SetFirstWeekOfYearDays(int nDays) { m_nFirstWeekOfYearDays = nDays; }
  int GetMonthDelta() const { return m_nMonthDelta; }
  void SetMonthDelta(int nDelta) { m_nMonthDelta = nDelta; }
  BOOL IsRightToLeft() const { return m_bRightToLeft; }
  BOOL IsModal() const { return m_bIsModal; }
  BOOL IsYearsTriangle() const { return m_bYearsTriangle; }
  CString GetYearMonthFormat() const { return m_strYearMonthFormat; }
  int GetRows() const { return m_nRows; }
  int GetColumns() const { return m_nColumns; }
  CRect GetGridRect() const { return m_rcGrid; }
  CRect GetControlRect() const { return m_rcControl; }
  COleDateTime GetFirstMonth() const { return m_dtFirstMonth; }
  void SetFirstMonth(const COleDateTime& dt) { m_dtFirstMonth = dt; }
  CString GetMonthName(int nMonth) const;
  CString GetDayOfWeekName(int nDayOfWeek) const;
  // Hosts may rename; the names come back with the next locale change.
  void SetMonthName(int nMonth, const CString& strName);
  void SetDayOfWeekName(int nDayOfWeek, const CString& strName);
  int GetMonthCount() const { return static_cast<int>(m_arrMonths.GetSize()); }
  CXTPDatePickerItemMonth* GetMonthItem(int nIndex) const;
  CXTPDatePickerDaysCollection* GetSelectedDays() const { return m_pSelectedDays; }
  CXTPDatePickerButtons& GetButtons() { return m_arrButtons; }
  CXTPNotifyConnection* GetConnection() const { return m_pConnection; }
  int GetMouseMode() const { return m_mouseMode; }
  // The open month list, if any.
  CXTPDatePickerList* GetMonthList() const { return m_pListControl; }
  void SetMouseMode(int nMode) { m_mouseMode = nMode; }
  BOOL IsMultiSelectionMode() const { return m_bMultiSelectionMode; }
  void SetMultiSelectionMode(BOOL b) { m_bMultiSelectionMode = b; }
  void AllowNoncontinuousSelection(BOOL bAlways) { m_bAlwaysExtend = bAlways; }

  // --- Keyboard focus and selection (the keys themselves come with the input) ---
  // A focused day from the selection (or the first month) when there is none.
  void StartFocus();
  void MoveFocus(XTPDatePickerFocusUnit unit, int nDirection);
  // After a move: Shift makes the range from the keyboard anchor, neither
  // key the focused day alone, Ctrl alone keeps the selection.
  void ApplyFocusSelection(BOOL bShift, BOOL bCtrl);
  // Ctrl+Space: adds or removes the focused day.
  void ToggleFocusedDay();
  COleDateTime GetFocusedDay() const { return m_dtFocused; }

  // The items' press and drag work on these.
  COleDateTime m_dtFirstClicked;  // drag anchor
  COleDateTime m_dtLastClicked;   // drag end
  BOOL m_bSelectWeek = FALSE;     // the press began on a week number
  CXTPDatePickerButton* m_pButtonCaptured = nullptr;
  UINT_PTR m_nTimerID = 0;

 protected:
  BOOL RegisterWindowClass();
  void OnResourceImagesChanged(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  static int MonthsBetween(const COleDateTime& dtFrom, const COleDateTime& dtTo);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnCancelMode();
  afx_msg LRESULT OnTimeChange(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSysColorChange();
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnDestroy();
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

  // CreateMonths with the month items made by `pfnNewMonth`: the window's
  // own make CXTPDatePickerItemMonth, a host's its own class.
  using PFNNEWMONTH = CXTPDatePickerItemMonth* (*)(CXTPDatePickerControl* pControl,
                                                   COleDateTime dtMonth, int nRow, int nColumn);
  void CreateMonthsOf(PFNNEWMONTH pfnNewMonth);

  static const wchar_t kClassName[];
  // The month list closed without applying its choice.
  void CloseMonthList();
  void KillScrollTimer();

  int m_mouseMode = mouseNothing;
  int m_nLockUpdateCount = 0;
  // The sizes of a month's parts as the painter measures them, taken once
  // by AdjustLayout for all the months it lays out (null outside it).
  struct MonthPartSizes {
    CSize szDay, szHeader, szDaysOfWeek, szWeekNumbers;
  };
  const MonthPartSizes* m_pLayoutSizes = nullptr;
  // Open update batches and what they hold back: a layout, and a redraw
  // (1 later, 2 at once).
  int m_nUpdateBatch = 0;
  BOOL m_bLayoutHeld = FALSE;
  int m_nRedrawHeld = 0;
  CRect m_rcControl;
  CXTPDatePickerPaintManager* m_pPaintManager = nullptr;
  BOOL m_bAutoSize = TRUE;
  BOOL m_bIsModal = FALSE;
  BOOL m_bChanged = TRUE;
  CBitmap m_bmpCache;
  int m_nRows = 1;
  int m_nColumns = 1;
  int m_nMaxRows = 1;
  int m_nMaxColumns = 1;
  CXTPNotifyConnection* m_pConnection = nullptr;
  COleDateTime m_dtMinRange;
  COleDateTime m_dtMaxRange;
  COleDateTime m_dtToday;
  COleDateTime m_dtFirstMonth;
  int m_nFirstDayOfWeek = 2;
  int m_nFirstWeekOfYearDays = 1;
  PFNDAYMETRICSCALLBACK m_pfnCallback = nullptr;
  void* m_pCallbackParam = nullptr;
  PFNDAYBACKGROUNDCALLBACK m_pfnDayBackgroundCallback = nullptr;
  void* m_pDayBackgroundCallbackParam = nullptr;
  CArray<CXTPDatePickerItemMonth*, CXTPDatePickerItemMonth*> m_arrMonths;
  CXTPDatePickerDaysCollection* m_pSelectedDays = nullptr;
  BOOL m_bHighlightToday = TRUE;
  BOOL m_bShowWeekNumbers = FALSE;
  BOOL m_bShowNonMonthDays = TRUE;
  int m_nBorderStyle = 1;
  int m_nMaxSelectionDays = -1;
  int m_nMonthDelta = 0;
  COleDateTime m_dtFocused;
  COleDateTime m_dtSelectionStart;  // keyboard anchor
  CXTPDatePickerList* m_pListControl = nullptr;
  CString* m_arMonthNames = nullptr;
  CString* m_arDayOfWeekNames = nullptr;
  CRect m_rcGrid;
  CXTPDatePickerButtons m_arrButtons;
  BOOL m_bMultiSelectionMode = TRUE;  // Ctrl extends
  BOOL m_bAlwaysExtend = FALSE;
  BOOL m_bRightToLeft = FALSE;
  LCID m_lcidActiveLocale = 0;
  CXTPNotifySink* m_pSink = nullptr;
  BOOL m_bDeleteOnFinalRelease = FALSE;
  BOOL m_bYearsTriangle = FALSE;
  BOOL m_bRestrictMode = FALSE;
  CString m_strYearMonthFormat;

  friend class CXTPDatePickerItemMonth;
  friend class CXTPDatePickerList;
};
