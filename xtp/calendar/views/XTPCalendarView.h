// The base of the calendar's views: the selected time block and events,
// the state of an interaction in progress, the undo buffers, the header and
// time pictures, and the link to the window and its data. Days, groups and
// view events hang below it in the handler tree.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/views/XTPCalendarHitTestInfo.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarControl;
class CXTPCalendarData;
class CXTPCalendarPainter;
class CXTPCalendarResource;
class CXTPCalendarResources;
class COleDataObject;
class COleDataSource;
struct XTP_EVENT_EDIT_OPERATION_PARAMS;

using CXTPCalendarViewEventPtr = CXTPSmartPtrInternalT<CXTPCalendarViewEvent>;
using CXTPCalendarViewEventsPtr = CXTPSmartPtrInternalT<CXTPCalendarViewEvents>;

enum XTPCalendarViewType {
  xtpCalendarDayView = 0,
  xtpCalendarWorkWeekView = 1,
  xtpCalendarWeekView = 2,
  xtpCalendarMonthView = 3,
  xtpCalendarFullWeekView = 4,
  xtpCalendarTimeLineView = 5,
};

class CXTPCalendarView : public CXTPCalendarWMHandler {
  DECLARE_DYNAMIC(CXTPCalendarView)
 public:
  // The before and after snapshots of one edit, for undo and redo.
  class CUndoBuffer {
   public:
    struct SUndoAction {
      virtual ~SUndoAction() = default;
      CXTPCalendarEventPtr ptrPrev;
      CXTPCalendarEventPtr ptrNew;
    };
    CUndoBuffer() = default;
    virtual ~CUndoBuffer() { RemoveAll(); }
    CUndoBuffer(const CUndoBuffer&) = delete;
    CUndoBuffer& operator=(const CUndoBuffer&) = delete;
    int GetCount() const { return static_cast<int>(m_arActions.GetSize()); }
    void RemoveAll();
    // Clones of the given states; a null one stays empty.
    void AddUndoAction(CXTPCalendarEvent* pPrev, CXTPCalendarEvent* pNew);
    BOOL IsInUndoBuffer(CXTPCalendarEvent* pEvent) const;
    CXTPCalendarEventPtr GetFirstUndoEvent() const;
    // The earliest state before, the latest state after the event's edits.
    CXTPCalendarEventPtr GetStateBefore(CXTPCalendarEvent* pEvent) const;
    CXTPCalendarEventPtr GetStateAfter(CXTPCalendarEvent* pEvent) const;
    void Set(const CUndoBuffer& other);

   protected:
    CArray<SUndoAction*, SUndoAction*> m_arActions;
  };

  // Turns the selection changes of one action into at most one 10644 of
  // each kind: 0 defers, 1 marks the time block, 2 the events changed.
  class CSelectionChangedContext {
   public:
    CSelectionChangedContext(CXTPCalendarView* pView, int eSelType = 0);
    virtual ~CSelectionChangedContext();
    CSelectionChangedContext(const CSelectionChangedContext&) = delete;
    CSelectionChangedContext& operator=(const CSelectionChangedContext&) = delete;

   protected:
    CXTPCalendarView* m_pView;
    int m_eSelType;
  };

  struct XTP_VIEW_TIME_FORMAT {
    CString strTimeFormat;
    CString strAM;
    CString strPM;
    BOOL b24Hour = FALSE;
    int nCustom = 0;
  };

  explicit CXTPCalendarView(CXTPCalendarControl* pCalendarControl);
  ~CXTPCalendarView() override;

  // The handler tree: the days.
  int GetChildHandlersCount() override { return GetViewDayCount(); }
  CXTPCalendarWMHandler* GetChildHandlerAt(int nIndex) override { return GetViewDay_(nIndex); }

  // Commits an open subject edit and a dragged copy, hides the tooltip and
  // forgets the selected events (no notification), then the days.
  void OnBeforeDestroy() override;

  virtual int GetViewType() const = 0;
  // Refills every day from the data, keeping the selected events selected.
  virtual void Populate();
  virtual void AdjustLayout(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE);
  virtual void AdjustLayout2(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE);
  // Asks the window to redraw without forcing.
  virtual void RedrawControl();
  virtual void ShowDay(const COleDateTime& /*dt*/, BOOL /*bSelect*/ = TRUE) {}
  virtual void ScrollV(int /*nPos*/, int /*nTargetPos*/) {}
  virtual void ScrollH(int /*nPos*/, int /*nTargetPos*/) {}
  virtual void OnScrollEnd(int /*nBar*/) {}
  virtual BOOL GetScrollBarInfoV(SCROLLINFO* /*pSI*/) { return FALSE; }
  virtual BOOL GetScrollBarInfoH(SCROLLINFO* /*pSI*/, int* /*pnStep*/ = nullptr) { return FALSE; }
  // Draw2 with a theme, else Draw.
  virtual void OnDraw(CDC* pDC);
  virtual void Draw(CDC* /*pDC*/) {}
  virtual void Draw2(CDC* /*pDC*/) {}
  virtual int GetViewDayCount() const { return m_arDays.GetCount(); }
  virtual COleDateTime GetViewDayDate(int nIndex) const;
  // Null outside 0 .. count - 1.
  virtual CXTPCalendarViewDay* GetViewDay_(int nIndex) const;
  CXTPCalendarViewDay* GetViewDayAt(int nIndex) const { return GetViewDay_(nIndex); }
  virtual CXTPCalendarViewDay* GetViewDayByDate(const COleDateTime& dt) const;
  virtual BOOL HitTest(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHitTest) {
    return HitTestEx(pt, pHitTest);
  }
  // The theme's previous/next-event button at pt, else the first day that
  // answers, fills the record.
  virtual BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHitTest);
  // Whether the mouse is still over the same thing.
  virtual BOOL IsHitInfoEqual(const XTP_CALENDAR_HITTESTINFO& a,
                              const XTP_CALENDAR_HITTESTINFO& b) const;
  virtual int GetDraggingMode() const { return m_eDraggingMode; }
  virtual CXTPCalendarPainter* GetPaintManager() const;
  virtual CXTPCalendarPainter* GetTheme() const;
  // The view's own resources, else the window's.
  virtual CXTPCalendarResources* GetResources() const;
  // Null gives the window's schedules back; otherwise the view keeps its
  // own copy of the list. Either change sends 10641 (wParam 1).
  virtual void SetResources(CXTPCalendarResources* pResources);
  virtual void UnselectAllEvents();
  virtual void SelectEvent(CXTPCalendarEvent* pEvent, BOOL bSelect = TRUE);
  virtual void SelectViewEvent(CXTPCalendarViewEvent* pViewEvent, BOOL bSelect = TRUE);
  virtual CXTPCalendarViewEvents* GetSelectedViewEvents() const { return m_pSelectedEvents; }
  virtual BOOL GetSelection(COleDateTime* pBegin = nullptr, COleDateTime* pEnd = nullptr,
                            BOOL* pbAllDay = nullptr, int* pnGroupIndex = nullptr,
                            COleDateTimeSpan* pspSelectionResolution = nullptr) const;
  virtual int GetRowHeight() const { return m_nRowHeight; }
  virtual BOOL IsEditingSubject() const { return m_ptrEditingViewEvent.GetInterfacePtr() != nullptr; }
  // A click chose a box to edit, and the editor opens when the timer
  // fires.
  BOOL IsStartEditPending() const { return m_nTimerID_StartEditSubject != 0; }
  // The add-new tooltip of the empty cell under the cursor; FALSE hides
  // the window's tooltip.
  virtual void ShowToolTip(BOOL bShow = TRUE);
  virtual UINT GetShowToolTipDelay() const { return 1400; }
  virtual BOOL CanUndo() const;
  virtual BOOL CanRedo() const;
  virtual void Undo();
  virtual void Redo();
  virtual CString GetDayHeaderFormat() const { return m_strDayHeaderFormat; }
  virtual void SetDayHeaderFormat(LPCTSTR pcszFormat) { m_strDayHeaderFormat = pcszFormat ? pcszFormat : L""; }
  // While a subject is edited the editor's own commands; otherwise the
  // selected events through the clipboard format "XTPCalendar_CF_Event".
  virtual BOOL CanCut() const;
  virtual BOOL CanCopy() const;
  virtual BOOL CanPaste() const;
  virtual BOOL Cut();
  virtual BOOL Copy();
  // Into the selected time block, the first event on a cell boundary.
  virtual BOOL Paste();
  virtual CXTPCalendarEvent* GetDraggingEventOrig() const { return m_ptrDraggingEventOrig.GetInterfacePtr(); }
  virtual CXTPCalendarEvent* GetDraggingEventNew() const { return m_ptrDraggingEventNew.GetInterfacePtr(); }
  // Writes the working copy to its provider and records the edit.
  virtual BOOL CommitDraggingEvent();
  virtual void CancelDraggingEvent();
  // eAction 1 commits, 2 cancels; an empty subject is never written.
  virtual void EndEditSubject(int eAction, BOOL bUpdateControl = TRUE);
  virtual UINT GetStartEditSubjectDelay() const { return 400; }
  virtual void EnableScrollV(BOOL bEnable) { m_bScrollV_Disabled = !bEnable; }
  virtual void EnableScrollH(BOOL bEnable) { m_bScrollH_Disabled = !bEnable; }
  virtual BOOL IsScrollHEnabled() const { return !m_bScrollH_Disabled; }
  virtual BOOL IsScrollVEnabled() const { return !m_bScrollV_Disabled; }
  // The same switches, as the day view's callers name them.
  void EnableVScroll(BOOL bEnable) { EnableScrollV(bEnable); }
  void EnableHScroll(BOOL bEnable) { EnableScrollH(bEnable); }
  BOOL IsHScrollEnabled() const { return IsScrollHEnabled(); }
  BOOL IsVScrollEnabled() const { return IsScrollVEnabled(); }
  virtual void SetHeaderFormat0(LPCTSTR p) { m_arHeaderFormats[0] = p ? p : L""; }
  virtual void SetHeaderFormat1(LPCTSTR p) { m_arHeaderFormats[1] = p ? p : L""; }
  virtual void SetHeaderFormat2(LPCTSTR p) { m_arHeaderFormats[2] = p ? p : L""; }
  virtual void SetHeaderFormat3(LPCTSTR p) { m_arHeaderFormats[3] = p ? p : L""; }
  // A new timer on the window, 0 without one.
  virtual UINT SetTimer(UINT uElapse);
  virtual void KillTimer(UINT_PTR uTimerID);
  // Ends a subject edit when the view is being left.
  virtual void OnActivateView(BOOL bActivate, CXTPCalendarView* pActivateView,
                              CXTPCalendarView* pInactiveView);
  virtual void SendNotification(DWORD nCode, WPARAM wParam, LPARAM lParam);
  // Fills the time-format record from the locale unless the program set
  // its own picture.
  virtual void ResetTimeFormat();
  // The program's time picture, kept through later layouts.
  void SetTimeFormat(LPCTSTR pcszPicture, BOOL b24Hour);
  virtual COleDateTimeSpan GetDefaultTimeSpan() const { return COleDateTimeSpan(0.0); }
  // The step of a time block; views without time cells have none.
  virtual COleDateTimeSpan GetTimeCellDuration() const { return COleDateTimeSpan(0.0); }
  // 0 nothing, 1 redraw, 2 re-populate.
  virtual int IsEventChangeVisible(DWORD nCode, CXTPCalendarEvent* pEvent);
  virtual BOOL QueryDayViewThemeFlag() const { return FALSE; }

  // The slots whose behaviour the selection, mouse, keyboard, text,
  // dragging, editing, undo and clipboard work of the views gives; until
  // then they do nothing and answer nothing.
  // The first selected box of each distinct event, in selection order.
  virtual CXTPCalendarViewEventsPtr GetSelectedEvents() const;
  virtual BOOL HasSelectedViewEvent() const;
  BOOL HasSelectedEvents() const { return HasSelectedViewEvent(); }
  virtual CXTPCalendarViewEvent* GetLastSelectedViewEvent() const;
  virtual BOOL IsSingleEventSelected() const;
  virtual void ReselectEvents();
  virtual void SelectDay(COleDateTime dt, int nGroupIndex = -1);
  virtual void SelectViewDay(CXTPCalendarViewDay* pDay, int nGroupIndex = -1);
  virtual BOOL IsInSelection(COleDateTime dt, int nGroupIndex = -1, BOOL* pbAllDay = nullptr) const;
  // One resource's events of the day, the dragged copy shown where it is
  // dropped.
  virtual CXTPCalendarEventsPtr RetrieveDayEvents(CXTPCalendarResource* pResource,
                                                  COleDateTime dtDay);
  // Where no point lies while nothing is edited.
  virtual CRect GetSubjectEditorRect() const;
  // The hit group's cell; empty without a group.
  virtual CRect GetTooltipRect(CPoint pt, const XTP_CALENDAR_HITTESTINFO& hit);
  virtual void UpdateEditingSubject(CString strSubject);
  virtual void ClearUndoBuffer();
  virtual CString FormatEventTime(COleDateTime dt) const;
  // The working copy of the event; FALSE while another one is held.
  virtual BOOL StartDraggingEvent(CXTPCalendarEvent* pEventOrig);
  virtual BOOL OnStartDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest);
  // TRUE when the working copy moved or changed size.
  virtual BOOL OnDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest);
  virtual BOOL OnEndDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest);
  // The editor the view event opened, null when it opened none.
  virtual CWnd* StartEditSubject(CXTPCalendarViewEvent* pViewEvent);
  // A new event in the selected time block, its editor showing the text.
  virtual BOOL CreateEventInPlace(LPCTSTR pcszText);
  // The visible box of the event on the day, else the nearest visible one.
  virtual CXTPCalendarViewEvent* FindViewEvent(CXTPCalendarEvent* pEvent,
                                               COleDateTime dtDay) const;
  virtual CXTPCalendarViewEvent* FindViewEvent(CXTPCalendarEvent* pEvent, COleDateTime dtDay,
                                               int nGroupIndex) const;
  // The box after pAfter's event in Tab order, on its start day.
  virtual CXTPCalendarViewEvent* FindNextEvent(COleDateTime dtFrom, BOOL bReverse,
                                               CXTPCalendarEvent* pAfter);
  virtual COleDateTime GetFocusDay() const;
  virtual void SetFocusDay(COleDateTime dt, BOOL bReverse, BOOL bNoEvent);
  virtual void ProcessDaySelection(XTP_CALENDAR_HITTESTINFO* pHitTest, UINT nFlags);
  virtual void SetSelectionEnd(COleDateTime dt);
  virtual void ProcessEventSelection(XTP_CALENDAR_HITTESTINFO* pHitTest, UINT nFlags);
  virtual BOOL IsTodayVisible() const;
  // The widest time of day, offered to the program.
  virtual CString GetMaxTimeText() const;
  // The longest day-header picture whose widest text fits nWidth.
  virtual void ChooseHeaderFormat(CDC* pDC, int nWidth, CFont* pFont);
  virtual CString GetLongestName(CDC* pDC, CString strFormat, BOOL bMonths);
  virtual int GetFormatWidth(CDC* pDC, CString strFormat);
  virtual void RemoveYearPart(CString& strFormat);
  // The default pictures of the four length classes from the locale.
  virtual void CalculateHeaderFormats();
  // Whether the focused edit-box editor can run the edit command.
  virtual BOOL IsEditorCommandEnabled(UINT nID) const;
  virtual CWnd* GetSubjectEditor() const;
  // The selected events in a new data source not yet on the clipboard;
  // null without a selected event.
  virtual COleDataSource* CopyToClipboardData(DWORD dwCopyFlags);
  // New events bound to their target providers; empty for data that is
  // missing, of another version or unusable.
  virtual CXTPCalendarEventsPtr ReadFromClipboardData(COleDataObject* pData,
                                                      DWORD* pdwCopyFlags);
  // Null: undoes or redoes the last edit; an event: puts it back as it
  // was before the last edit.
  virtual BOOL UndoEvent(CXTPCalendarEvent* pEvent);
  // The provider and schedule of the group that holds the time block.
  virtual CXTPCalendarData* GetSelectionDataProvider(UINT* puScheduleID);
  // The first group provider of the selected (else the first) day with the
  // connection string.
  virtual CXTPCalendarData* FindDataProvider(LPCTSTR pcszConnectionString, BOOL bNoCase);
  virtual BOOL IsScheduleInDataProvider(CXTPCalendarData* pData, UINT uScheduleID);
  virtual BOOL IsViewTipVisible() const { return FALSE; }
  virtual void HideViewTip() {}

  CXTPCalendarControl* GetCalendarControl() const { return m_pControl; }
  // The time block; the selection's notifications come with the view's
  // selection scope.
  void SetSelection(const COleDateTime& dtBegin, const COleDateTime& dtEnd, BOOL bAllDay,
                    int nGroupIndex = -1);
  // The drag a press on the hit would start: 1 copy, 2 move, 3 and 4
  // resize the start and the end, 0 none.
  int GetDraggingMode(XTP_CALENDAR_HITTESTINFO* pHitTest) const;
  // The view's timers; TRUE for one it handled.
  BOOL OnTimer(UINT_PTR uTimerID) override;
  // A press arms a drag, a move with the button held starts and steps it,
  // the release commits it. A press on the theme's previous/next-event
  // buttons is theirs alone, and they see every move.
  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnLButtonUp(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  // Cancels a waiting subject-editor start.
  BOOL OnLButtonDblClk(UINT nFlags, CPoint point) override;
  // Enter, Escape, F2, Delete, Tab, Ctrl+Z and Ctrl+Y.
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // A printable character creates an event in place.
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // Alt+Backspace undoes, else redoes.
  BOOL OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // The registered format of the clipboard's events.
  static CLIPFORMAT GetClipboardFormat();
  // Ends a subject edit and clears the time block.
  void ResetSelection();
  // Cleared by the window before it releases the view.
  void SetCalendarControl(CXTPCalendarControl* pControl) { m_pControl = pControl; }
  const XTP_VIEW_TIME_FORMAT& GetTimeFormat() const { return m_timeFormat; }
  // The program's picture of a class, else the default; empty outside 0..3.
  CString GetHeaderFormat(int nKind) const;
  // The day an event time is shown on: with a scale past midnight the
  // early hours belong to the day before.
  COleDateTime GetDayOfTime(COleDateTime dt, BOOL bAllDay) const;
  CRect GetViewRect() const { return m_rcView; }
  // What the mouse was last over.
  const XTP_CALENDAR_HITTESTINFO& GetLastHitInfo() const { return m_LastHitInfo; }
  CXTPCalendarUIntArray& GetPickedDays() { return m_arPickedDays; }
  // Whether the day number is one of the picked days.
  BOOL IsDayInList(int nDay) const;
  // FALSE when the day is picked already.
  BOOL AddPickedDay(UINT nDay);

  // Asks the listeners about an edit (10642, then 10643 unless refused);
  // TRUE means refused.
  BOOL SendEditOperationNotification(DWORD dwCode, int eOperation, CXTPCalendarViewEvent* pViewEvent,
                                     CXTPCalendarViewEvents* pViewEvents = nullptr);
  BOOL NotifyEditOperation(int eOperation, CXTPCalendarViewEvent* pViewEvent);
  BOOL NotifyEditOperation(int eOperation, CXTPCalendarViewEvents* pViewEvents);
  // The view's services under the names the window's callers use.
  BOOL AnnounceEditOperation(int eOperation, CXTPCalendarViewEvent* pViewEvent) {
    return NotifyEditOperation(eOperation, pViewEvent);
  }
  BOOL AnnounceEditOperation(int eOperation, CXTPCalendarViewEvents* pViewEvents) {
    return NotifyEditOperation(eOperation, pViewEvents);
  }
  BOOL StartCreateEvent(LPCTSTR pcszSubject) { return CreateEventInPlace(pcszSubject); }
  void SetEditedSubject(CString strSubject) { UpdateEditingSubject(strSubject); }
  void EndScroll(int nBar) { OnScrollEnd(nBar); }
  int OnEventChanged(int nCode, LPARAM lParam) {
    return IsEventChangeVisible(static_cast<DWORD>(nCode), reinterpret_cast<CXTPCalendarEvent*>(lParam));
  }
  void UpdateLocaleFormats() { ResetTimeFormat(); }
  void CalculateHeaderFormat(CDC* pDC, int nWidth, CFont* pFont) {
    ChooseHeaderFormat(pDC, nWidth, pFont);
  }
  BOOL NotifyPasteOperation(CXTPCalendarEvent* pEvent, BOOL bChangesSeries);
  BOOL NotifyInPlaceCreate(LPCTSTR pcszText);
  // A day the view shows; the view keeps the caller's reference.
  void AddViewDay(CXTPCalendarViewDay* pDay) { m_arDays.Add(pDay); }
  void RemoveAllViewDays() { m_arDays.RemoveAll(); }

 protected:
  // ChooseHeaderFormat, again only when what the chosen picture depends on
  // changed: measuring the names of the pictures is most of a layout of
  // few events.
  void ChooseHeaderFormatOnce(CDC* pDC, int nWidth, CFont* pFont);

  // Whether the view's hit test finds the theme's previous/next-event
  // buttons at pt (never in a view that lays none out).
  BOOL IsPrevNextEventButtonAt(CPoint pt);

  // Sends the pair for a filled record.
  BOOL NotifyEditPair(XTP_EVENT_EDIT_OPERATION_PARAMS* pParams);
  BOOL IsReadOnly() const;
  // Stops a waiting subject-editor start and forgets its view event.
  void KillStartEditTimer();
  // Tab and Shift+Tab: the next visible event, selected or edited.
  void MoveToNextEvent(BOOL bShift);
  // Undo when possible, else redo.
  void UndoOrRedo();
  // The keys the views move the time block by: the arrows and the pages,
  // and Home and End where the view moves by them too.
  static BOOL IsBlockMoveKey(UINT nChar, BOOL bHomeEnd);
  // Left and Right exchanged while the window lays out right to left, so
  // that each keeps its direction on the screen.
  UINT KeyForLayout(UINT nChar) const;
  // Copy and Cut: flags 0 or 7, operation 10 or 9.
  BOOL CopySelection(BOOL bCut);

  CXTPCalendarUIntArray m_arPickedDays;
  int m_nLockSelectionChanged;
  int m_nLockTimeSelection;
  int m_nLockEventSelection;
  BOOL m_bTimeSelectionChanged;
  BOOL m_bEventSelectionChanged;
  int m_eUndoMode;
  // One drag step: the working copy moves to the hit, unless refused.
  void ProcessDraggingStep(CPoint point);
  // Records the edit of the event (bookkeeping, then the action).
  void RecordUndo(CXTPCalendarEvent* pPrev, CXTPCalendarEvent* pNew);
  void StartNewUndoRecordIfNeeded(CXTPCalendarEvent* pEvent);
  void ApplyUndo(CXTPCalendarEvent* pTarget, CXTPCalendarEvent* pSource);
  BOOL m_bResetUndoBuffer;
  CUndoBuffer* m_pPrevUndoBuffer;
  CUndoBuffer* m_pUndoBuffer;
  int m_nRowHeight;
  XTP_VIEW_TIME_FORMAT m_timeFormat;
  CString m_strDayHeaderFormat;
  // What the chosen day-header picture depends on.
  struct HeaderFormatKey {
    int nWidth = -1;
    HFONT hFont = nullptr;
    int nDpi = 0;
    LCID lcid = 0;
    CString arFormats[4];
    CString strChosen;
    bool operator==(const HeaderFormatKey& other) const;
  };
  HeaderFormatKey m_headerFormatKey;
  CString m_arHeaderFormats[4];
  CString m_arDefaultHeaderFormats[4];
  CRect m_rcView;
  CRect m_rcTooltip;
  CXTPCalendarEventPtr m_ptrDraggingEventOrig;
  CXTPCalendarEventPtr m_ptrDraggingEventNew;
  COleDateTimeSpan m_spDraggingStartOffset;
  CPoint m_ptStartDragging;
  int m_eDraggingMode;
  BOOL m_bStartedClickInside;
  CXTPCalendarViewEventPtr m_ptrEditingViewEvent;
  UINT_PTR m_nTimerID_StartEditSubject;
  UINT_PTR m_nTimerID_ShowToolTip;
  CXTPCalendarControl* m_pControl;
  CXTPCalendarViewEvents* m_pSelectedEvents;
  XTP_CALENDAR_HITTESTINFO m_LastHitInfo;
  UINT_PTR m_nKeyStateTimerID;
  int m_nSelectionGroupIndex;
  COleDateTime m_dtSelectionBegin;
  COleDateTime m_dtSelectionEnd;
  BOOL m_bSelectionAllDay;
  BOOL m_bScrollV_Disabled;
  BOOL m_bScrollH_Disabled;
  CXTPCalendarResources* m_pResources;
  CPoint m_ptLBtnDownMousePos_Prev;
  CPoint m_ptLBtnDownMousePos;
  CXTPCalendarPtrCollectionT<CXTPCalendarViewDay> m_arDays;
  // The texts the header pictures give, by token, made once per layout.
  mutable std::map<std::pair<std::wstring, BOOL>, std::vector<CString>> m_mapNameTexts;
};

// A view whose days are all of one class.
template <class TViewDay>
class CXTPCalendarViewT : public CXTPCalendarView {
 public:
  explicit CXTPCalendarViewT(CXTPCalendarControl* pCalendarControl, int eViewType = 0)
      : CXTPCalendarView(pCalendarControl), m_eViewType(eViewType) {}

  int GetViewType() const override { return m_eViewType; }
  virtual TViewDay* GetViewDay(int nIndex) const {
    return static_cast<TViewDay*>(GetViewDay_(nIndex));
  }

 protected:
  int m_eViewType;
};
