// The calendar window: owns the day, week, month and timeline views, the
// options, the resources with their data providers, the painter, the tip
// and the notification connection; lays the active view out, paints it
// from a cached bitmap, batches layout and redraw requests, re-populates
// when the data change and announces every change as a notification.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"

class CXTPCalendarData;
class CXTPCalendarDayView;
class CXTPCalendarMonthView;
class CXTPCalendarOptions;
class CXTPCalendarPainter;
class CXTPCalendarResources;
class CXTPCalendarResourcesNf;
class CXTPCalendarTimeLineView;
class CXTPCalendarTip;
class CXTPCalendarView;
class CXTPCalendarViewEvent;
class CXTPCalendarWeekView;
class CXTPNotifyConnection;
class CXTPNotifySink;
class CXTPMarkupContext;

// The registered messages of the calendar, registered when the library
// loads ("XTP_WM_TIMEZONECHANGED" is the calendar utilities').
extern const UINT xtp_wm_UserAction;
extern const UINT xtp_wm_SwitchView;
// The outermost dates the day view's groups search events between.
extern const COleDateTime xtpCalendarDateTime_min;
extern const COleDateTime xtpCalendarDateTime_max;

// Update flags of CUpdateContext.
enum XTPCalendarUpdateOptions {
  xtpCalendarUpdateLayout = 1,
  xtpCalendarUpdateScrollBar = 2,
  xtpCalendarUpdateRedraw = 4,
  xtpCalendarUpdateRedrawIfNeed = 16,
  xtpCalendarUpdateAll = 15,
};

// Shows (TRUE) or hides the caption bar of a print view parent; FALSE
// when the window is no print view.
typedef BOOL (*XTP_CALENDAR_PRINTVIEW_CAPTIONBAR)(CWnd* pParent, BOOL bShow);

class CXTPCalendarControl : public CWnd {
  DECLARE_DYNAMIC(CXTPCalendarControl)
 public:
  // Batches layout (1, 2) and redraw (4, 16) of the scopes nested in it.
  class CUpdateContext {
   public:
    CUpdateContext(CXTPCalendarControl* pControl, DWORD dwFlags = xtpCalendarUpdateAll);
    ~CUpdateContext();
    CUpdateContext(const CUpdateContext&) = delete;
    CUpdateContext& operator=(const CUpdateContext&) = delete;

   protected:
    CXTPCalendarControl* m_pControl;
    DWORD m_dwFlags;
  };

  // Sends 10631 once when the outermost scope closes with a change marked;
  // mode 1 marks a change, mode 2 only defers the inner scopes' ones.
  class CViewChangedContext {
   public:
    explicit CViewChangedContext(CXTPCalendarView* pView);
    CViewChangedContext(CXTPCalendarControl* pControl, int eType = 1);
    virtual ~CViewChangedContext();
    CViewChangedContext(const CViewChangedContext&) = delete;
    CViewChangedContext& operator=(const CViewChangedContext&) = delete;

   protected:
    void Init(CXTPCalendarControl* pControl, int eType);
    CXTPCalendarControl* m_pControl;
    int m_eType;
  };

  CXTPCalendarControl();
  ~CXTPCalendarControl() override;

  void OnFinalRelease() override;
  void PreSubclassWindow() override;
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
              CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr) override;
  CScrollBar* GetScrollBarCtrl(int nBar) const override;

  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  virtual void Populate();
  virtual int GetPaintTheme() const;
  virtual void SetPaintTheme(int ePaintTheme);
  virtual CXTPCalendarView* GetActiveView() const { return m_pActiveView; }
  virtual void RedrawControl(BOOL bForce = FALSE);
  virtual void AdjustLayout(CDC* pDC, const CRect& rcView);
  virtual void AdjustLayout();
  virtual void AdjustScrollBar(int nSBType = -1);
  virtual BOOL IsToday(const COleDateTime& dtDate) const;
  virtual BOOL RegisterWindowClass(HINSTANCE hInstance = nullptr);
  virtual void OnDraw(CDC* pDC);
  virtual void SetActiveView(CXTPCalendarView* pView);
  virtual UINT StartTimer(UINT uTimeOut_ms);
  virtual void OnBeforeDestroy();
  virtual void UpdateScrollBar(int nBar);
  virtual void SetDataProvider(CXTPCalendarData* pDataProvider, BOOL bCloseDataProviderWhenDestroy = TRUE);
  virtual void SendNotification(DWORD EventCode, WPARAM wParam, LPARAM lParam);
  virtual void SendNotificationAlways(DWORD EventCode, WPARAM wParam, LPARAM lParam);
  virtual void EnableSendNotifications(BOOL bEnable = TRUE) { m_bEnableSendNotifications = bEnable; }
  virtual void* GetRemindersMonitor() const { return m_pRemindersMonitor; }
  virtual void OnDataProviderNotification(DWORD Event, WPARAM wParam, LPARAM lParam);
  virtual void OnReminderNotification(DWORD Event, WPARAM wParam, LPARAM lParam);
  virtual void ActivateDefaultView();
  virtual void OnOptionsChanged(int nOptionRelation = -1);
  virtual void AdviseToDataProvider();
  virtual void AdviseToReminders();
  // The theme's item-text mask, else the paint manager's, else 0.
  virtual DWORD GetItemTextRequestFlags() const;
  DWORD GetItemTextQueryMask() const { return GetItemTextRequestFlags(); }
  // The context the event boxes parse their markup in; none by default.
  // The window takes a reference of its own.
  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }
  void SetMarkupContext(CXTPMarkupContext* pContext);

  // Input and commands.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // Shows the cursor of the mouse mode; FALSE for a mode without one.
  virtual BOOL UpdateMouseCursor();
  virtual void ExecuteCommand(UINT uCommandID);
  virtual void UpdateCommandUI(CCmdUI* pCmdUI);
  // Deletes the view event's event, asking about a series' occurrence.
  virtual BOOL DeleteEvent(CXTPCalendarViewEvent* pViewEvent);
  // The view's selected events, else the given one.
  virtual BOOL DeleteSelectedEvents(CXTPCalendarViewEvent* pViewEvent);
  // Every message of the subject editor: Enter, Esc and (while editing)
  // Tab go to the key handling and answer TRUE; mouse moves while editing
  // reach the view (point in the window's coordinates).
  virtual BOOL OnEditorMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The same, as the window's own callers name it.
  BOOL OnInPlaceEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return OnEditorMessage(message, wParam, lParam, nullptr);
  }
  // Places the tip at the cursor within the monitor's work area.
  virtual void ShowToolTip(const CString& strText, const CRect& rcToolTip, CFont* pFont,
                           BOOL bAdvanced = FALSE);
  virtual void HideToolTip();
  virtual BOOL IsToolTipVisible() const;

  CXTPCalendarData* GetDataProvider() const;
  CXTPCalendarResourcesNf* GetResources() const { return m_pResources; }
  CXTPNotifyConnection* GetConnection() const { return m_pConnection; }
  // Whether SendNotification of the code would reach a listener.
  BOOL IsNotifying(DWORD dwCode) const;
  CXTPCalendarOptions* GetCalendarOptions() const { return m_pOptions; }
  CXTPCalendarPainter* GetPaintManager() const { return m_pPaintManager; }
  CXTPCalendarPainter* GetTheme() const { return m_pTheme; }
  CXTPCalendarTip* GetTip() const { return m_pTip; }
  CXTPCalendarDayView* GetDayView() const { return m_pDayView; }
  CXTPCalendarWeekView* GetWeekView() const { return m_pWeekView; }
  CXTPCalendarMonthView* GetMonthView() const { return m_pMonthView; }
  // Posts the switch to the single day of dt ("XTPCalendarSwitchView").
  virtual void QueueSwitchToDay(const COleDateTime& dt);
  void QueueDayViewSwitch(const COleDateTime& dt) { QueueSwitchToDay(dt); }
  // The view of a type (4 is 2) showing the old view's date, selection
  // and selected events.
  virtual void SwitchActiveView(int eViewType);
  // Enters the timeline at the scale of the active view, or leaves it for
  // the view it was entered from.
  void ToggleTimelineMode();
  // The event's start day in the day view, the event scrolled into sight;
  // FALSE for an unknown event or without the day view.
  BOOL EnsureVisibleEvent(DWORD dwEventID, BOOL bSelect);
  // The print view's code installs the handler that recognises its
  // window among the parents and shows or hides its caption bar.
  static void SetPrintViewCaptionBarHandler(XTP_CALENDAR_PRINTVIEW_CAPTIONBAR pfn);
  // And the one that answers a print view parent's caption bar window
  // (null for other parents).
  using PrintViewCaptionBarOf = CWnd* (*)(CWnd* pParent);
  static void SetPrintViewCaptionBarLookup(PrintViewCaptionBarOf pfn) {
    s_pfnPrintViewCaptionBarOf = pfn;
  }
  CXTPCalendarTimeLineView* GetTimeLineView() const { return m_pTimeLineView; }
  // The caller's reference passes to the window.
  void SetTheme(CXTPCalendarPainter* pTheme);
  void SetPaintManager(CXTPCalendarPainter* pPaintManager);
  int GetPaintThemeVersion() const;
  int GetFirstDayOfWeek() const;
  void SetFirstDayOfWeek(int nFirstDayOfWeek);
  void GetWorkDayStartTime(COleDateTime& dtTime) const;
  void GetWorkDayStartTime(int& nHour, int& nMin, int& nSec) const;
  BOOL MonthView_IsCompressWeekendDays() const;
  BOOL MonthView_IsShowEndDate() const;
  BOOL IsLayoutRTL() const;
  COleDateTime GetToday() const;
  void OnTimelineScrolled();
  void EndUpdate(DWORD dwUpdateFlags);

  int m_nWheelScrollLines;
  CString m_strUndoUIText;
  CString m_strRedoUIText;
  BOOL m_bUpdateOnEventChange;
  BOOL m_bEnableToolTips;
  UINT m_nPopulateTimerID;
  UINT m_nRedrawTimerID;
  DWORD m_dwRemindersAdviseID;
  COleDateTimeSpan m_spanRemindersPeriod;
  DWORD m_wResourceLangID;
  COleDateTime m_dtToday;
  int m_nMouseMode;
  // Non-zero: no dragging, no subject editing, no events created in place.
  BOOL m_bReadOnlyMode;
  BOOL IsReadOnlyMode() const { return m_bReadOnlyMode; }
  void SetReadOnlyMode(BOOL bReadOnly = TRUE) { m_bReadOnlyMode = bReadOnly; }
  BOOL m_bTimelineMode;
  int m_nRequestedViewType;
  int m_nTimelineScale;
  BOOL m_bMultiColumnWeek;
  BOOL m_bPrintViewLinked;
  // The print view's caption bar height while it is shown, else 0.
  int m_nCaptionBarHeight = 0;
  // The day of January that the first week of the year holds (1 to 7).
  int m_nFirstWeekOfYear = 1;
  BOOL m_bMouseSuspended;
  BOOL m_bTipBelowCursor;
  BOOL m_bAskOccurrenceOrSeries;
  BOOL m_bOccurrenceByDefault;
  CString m_strOwnerSchedule;

  static constexpr UINT_PTR kRefreshMetricsTimerID = 1;
  static inline PrintViewCaptionBarOf s_pfnPrintViewCaptionBarOf = nullptr;
  static const wchar_t kClassName[];

  // The print view runs the undo and scroll handlers on its behalf.
  friend class CXTPCalendarControlView;

 protected:
  // DeleteEvent; the view announces the deletion first when bAnnounce.
  BOOL DeleteViewEvent(CXTPCalendarViewEvent* pViewEvent, BOOL bAnnounce);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  // The client area at its place and the scroll bars as the screen shows
  // them.
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnTimeChange(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnTimeZoneChanged(WPARAM wParam, LPARAM lParam);
  // Shows the day of WPARAM (a whole day number) in the day view.
  afx_msg LRESULT OnSwitchView(WPARAM wParam, LPARAM lParam);
  // A painter button's action code in WPARAM ("XTPCalendarUserAction").
  afx_msg LRESULT OnUserAction(WPARAM wParam, LPARAM lParam);
  void HandleUserAction(UINT uAction, LPARAM lParam);
  // Through the installed handler; FALSE without one.
  BOOL ShowPrintViewCaptionBar(BOOL bShow);
  afx_msg void OnSysColorChange();
  afx_msg void OnDestroy();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnUndo();
  afx_msg void OnEditCut();
  afx_msg void OnEditCopy();
  afx_msg void OnEditPaste();
  afx_msg void OnUpdateUndo(CCmdUI* pCmdUI);
  afx_msg void OnUpdateCut(CCmdUI* pCmdUI);
  afx_msg void OnUpdateCopy(CCmdUI* pCmdUI);
  afx_msg void OnUpdatePaste(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

  // The view that shows the view event, else (bFallBack) the active one;
  // the timeline always answers for itself.
  CXTPCalendarView* FindViewOf(CXTPCalendarViewEvent* pViewEvent, BOOL bFallBack) const;

  // Kills a pending timer kept in rnTimerID and starts it again.
  void RestartTimer(UINT& rnTimerID, UINT uElapse);
  void RefreshPainterMetrics();

  CXTPNotifySink* m_pSink;
  int m_nLockViewChanged;
  BOOL m_bViewChanged;
  void* m_pRemindersMonitor;
  BOOL m_bChanged;
  int m_nLockRedraw;
  int m_nLockUpdate;
  DWORD m_dwPendingUpdate;
  CXTPCalendarView* m_pActiveView;
  CXTPCalendarDayView* m_pDayView;
  CXTPCalendarMonthView* m_pMonthView;
  CXTPCalendarWeekView* m_pWeekView;
  CXTPCalendarTimeLineView* m_pTimeLineView;
  CXTPCalendarResourcesNf* m_pResources;
  CXTPCalendarPainter* m_pTheme;
  CXTPCalendarPainter* m_pPaintManager;
  CXTPNotifyConnection* m_pConnection;
  CXTPCalendarOptions* m_pOptions;
  CBitmap m_bmpCache;
  CXTPCalendarTip* m_pTip;
  UINT m_nNextTimerID;
  BOOL m_bEnableSendNotifications;
  CXTPMarkupContext* m_pMarkupContext = nullptr;
};
