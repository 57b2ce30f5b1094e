// The day view: one or more days side by side, each split into one column
// per resource, under a day header band, an optional group header row and
// an all-day band, above a grid of time rows labelled by one or two time
// scales at the left.
#pragma once

#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/calendar/views/XTPCalendarView.h"

// The day view's layout as the classic layout here and the theme layout
// write it: rows, bands and all-day rows.
struct XTP_CALENDAR_THEME_DAYVIEW_LAYOUT {
  int m_nVisibleRowCount = 0;
  CRect m_rcDayHeader = CRect(0, 0, 0, 0);
  CRect m_rcAllDayEvents = CRect(0, 0, 0, 0);
  int m_nRowCount = 0;
  int m_nTopRow = 0;
  int m_nAllDayEventsCountMin = 0;
  int m_nAllDayEventHeight = 0;
  int m_nVisibleAllDayCount = 0;
  int m_nTopAllDayRow = 0;
};

class CXTPCalendarDayView : public CXTPCalendarViewT<CXTPCalendarDayViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarDayView)
 public:
  // The function the second scale reads the local zone with.
  using TimeZoneReader = DWORD(WINAPI*)(LPTIME_ZONE_INFORMATION);

  explicit CXTPCalendarDayView(CXTPCalendarControl* pCalendarControl);
  ~CXTPCalendarDayView() override;

  // 1 work week, 4 seven days from the first day of the week, else 0.
  int GetViewType() const override;
  BOOL OnTimer(UINT_PTR uTimerID) override;
  // Starts the day-change timer when active, stops the timers when left.
  void OnActivateView(BOOL bActivate, CXTPCalendarView* pActivateView,
                      CXTPCalendarView* pInactiveView) override;
  void AdjustLayout(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override;
  // Exactly that day.
  void ShowDay(const COleDateTime& dt, BOOL bSelect = TRUE) override;
  void ScrollV(int nIndex, int nPos_raw) override;
  void ScrollH(int nPos, int nPos_raw) override;
  BOOL GetScrollBarInfoV(SCROLLINFO* pSI) override;
  BOOL GetScrollBarInfoH(SCROLLINFO* pSI, int* pnScrollStep = nullptr) override;
  // Keeps the scales in place under horizontal scrolling.
  void Draw(CDC* pDC) override;
  // With a theme the window asks for Draw2: the same scrolled scales,
  // then the theme's drawing.
  void Draw2(CDC* pDC) override { Draw(pDC); }
  virtual void DrawClassic(CDC* pDC);
  virtual void DrawThemed(CDC* pDC);
  COleDateTime GetViewDayDate(int nIndex) const override;
  // The time block in order: whole days for an all-day block, else cells;
  // an empty block is one cell.
  BOOL GetSelection(COleDateTime* pBegin = nullptr, COleDateTime* pEnd = nullptr,
                    BOOL* pbAllDay = nullptr, int* pnGroupIndex = nullptr,
                    COleDateTimeSpan* pspSelectionResolution = nullptr) const override;
  // Whether a drag moves the event by whole cells. No theme's day-view
  // part asks for it, so the event follows the mouse; a derived view may.
  virtual BOOL IsDragSnappedToCells() const { return FALSE; }

  virtual int GetMinColumnWidth() const { return m_nMinColumnWidth; }
  virtual void SetMinColumnWidth(int nWidth) { m_nMinColumnWidth = nWidth; }
  // Every day from the begin date to the end date.
  virtual void ShowDays(const COleDateTime& dtBegin, const COleDateTime& dtEnd);
  // The work days of the week holding the date.
  virtual void ShowWorkingDays(const COleDateTime& dtDay);
  // Appends one day and populates it.
  virtual void AddDay(const COleDateTime& dtDay);
  // The selection becomes the first work-day cell of the first shown day,
  // and that row the top one.
  virtual void ScrollToWorkDayBegin();

  // The arrows, Page, Home and End move or extend the cell block, or with
  // Ctrl scroll the columns; the base's keys come first.
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // Applies a new moving edge and brings it into view: days shift by one,
  // rows and columns scroll.
  virtual void ProcessCellSelection(COleDateTime dtNewEnd, BOOL bFixedBegin, BOOL bAllDay,
                                    int nGroupIndex);
  // An edge of the block that lies on a shown day, else the base's day.
  virtual COleDateTime GetSelectionDay() const;
  // The first (last) cell of the day when it is the first (last) shown
  // day or when forced; otherwise an empty block at its midnight.
  virtual void SelectDay(COleDateTime dt, BOOL bLastCell, BOOL bForce);
  using CXTPCalendarView::SelectDay;
  // The base's Tab search, then the found box brought into view.
  virtual CXTPCalendarViewEvent* FindNextViewEvent(COleDateTime dt, BOOL bReverse,
                                                   CXTPCalendarEvent* pEvent);
  CXTPCalendarViewEvent* FindNextEvent(COleDateTime dtFrom, BOOL bReverse,
                                       CXTPCalendarEvent* pAfter) override {
    return FindNextViewEvent(dtFrom, bReverse, pAfter);
  }
  COleDateTime GetFocusDay() const override { return GetSelectionDay(); }
  void SetFocusDay(COleDateTime dt, BOOL bReverse, BOOL /*bNoEvent*/) override {
    SelectDay(dt, bReverse, FALSE);
  }
  // A click on a day only clears the event selection here.
  void ProcessDaySelection(XTP_CALENDAR_HITTESTINFO* pHitTest, UINT nFlags) override;
  COleDateTimeSpan GetTimeCellDuration() const override { return GetCellDuration(); }
  // Each answers TRUE when it scrolled.
  virtual BOOL EnsureVisible(CXTPCalendarViewEvent* pViewEvent);
  virtual BOOL EnsureVisibleH(CXTPCalendarViewEvent* pViewEvent);
  virtual BOOL EnsureGroupVisibleH(CXTPCalendarDayViewGroup* pGroup);
  BOOL EnsureSelectionVisibleH();
  BOOL EnsureEventVisibleH(CXTPCalendarViewEvent* pViewEvent);
  BOOL EnsureEventVisibleV(CXTPCalendarViewEvent* pViewEvent);
  BOOL HasNextGroup(CXTPCalendarDayViewDay* pDay) const;
  COleDateTime GetSelectionAnchor() const { return m_dtSelectionStart; }

  // The time scales first, the theme's buttons or the classic all-day
  // scroll icons, the multi-day redirect of joined bars in week layouts,
  // then the days.
  virtual BOOL HitTestCore(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHitTest);
  // The theme's all-day area buttons and previous/next-event buttons; the
  // record holds only the code on a hit.
  BOOL HitTestThemeButtons(CXTPCalendarPainter* pTheme, CPoint pt,
                           XTP_CALENDAR_HITTESTINFO* pHitTest);
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHitTest) override {
    return HitTestCore(pt, pHitTest);
  }
  // A press selects the cell, day or time under it; with Shift it extends
  // the block from its fixed edge.
  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  // With the button held the block follows the mouse, scrolling near the
  // edges.
  void OnMouseMove(UINT nFlags, CPoint point) override;
  // 0 up, 1 down, 2 none, 3 left, 4 right.
  virtual int GetAutoScrollZone(CPoint point);
  // TRUE when the view scrolled a row (a page of columns).
  virtual BOOL VertAutoScrollStep(BOOL bUp);
  virtual BOOL HorzAutoScrollStep(BOOL bLeft);
  UINT_PTR GetVertAutoScrollTimerID() const { return m_nTimerID_ScrollV; }

  // The drag of an event: the all-day band keeps its height, the copy
  // turns between a bar and a timed box across the band's edge, follows
  // the schedule and provider of its group, and snaps back outside the
  // drop area.
  BOOL OnStartDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) override;
  BOOL OnDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) override;
  // The block covers the dropped copy's cells.
  BOOL OnEndDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) override;
  // Over the headers, beside the days or below the window, or a hit
  // that is the time scale's.
  virtual BOOL IsOutOfDragArea(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest);
  // Out: the copy goes back to the source's place, the cursor is no-drop.
  virtual void SetMouseOutOfDragArea(BOOL bOut);
  BOOL IsMouseOutOfDragArea() const { return m_bMouseOutOfDragArea; }
  virtual BOOL IsGroupHeaderVisible() const;
  // 2 or more: the second scale; else the main one.
  virtual CXTPCalendarDayViewTimeScale* GetTimeScale(int nIndex = 1) const;
  virtual CXTPCalendarDayViewDay* FindDayByDate(COleDateTime dt) const;
  virtual void ScrollDaysToPrev(int nCount = 1) { ScrollDays(nCount, TRUE); }
  virtual void ScrollDaysToNext(int nCount = 1) { ScrollDays(nCount, FALSE); }
  virtual void StopVertAutoScroll();
  virtual void StopHorzAutoScroll();
  // Showing a day selects nothing in the day view; the base's selection
  // of a day and group stays reachable.
  virtual void SelectViewDay(CXTPCalendarDayViewDay* /*pDay*/) {}
  using CXTPCalendarView::SelectViewDay;
  // The second scale's shift from the local zone, in minutes.
  virtual void AdjustScale2TimeZone();
  virtual void SetTopRow(int nRow, BOOL bUnused = FALSE);
  virtual void ClearDays();
  // Shifts the shown days by 1 to 14 days, keeping their number.
  virtual void ScrollDays(int nCount, BOOL bBackward);
  // Joins the pieces of multi-day events across single-group days.
  virtual void AdjustMultiDayEvents();
  virtual int GetMaxAllDayEventsCount() const;
  virtual int GetTotalGroupsCount() const;
  // The column width that makes the groups scroll sideways; -1 automatic.
  virtual int GetEffectiveMinColumnWidth() const;

  COleDateTime GetCellTime(int nRow) const;
  COleDateTimeSpan GetCellDuration() const;
  // The row holding the time; an end on a boundary falls in the row above.
  int GetRowOfTime(const COleDateTime& dt, BOOL bEnd = FALSE) const;
  int CalcDayHeaderHeight(CDC* pDC, int nDayWidth);

  // The scale settings and day dates.
  COleDateTimeSpan GetScaleInterval() const;
  void SetScaleInterval(const COleDateTimeSpan& spInterval);
  COleDateTime GetScaleMinTime() const { return m_dtScaleMinTime; }
  COleDateTime GetScaleMaxTime() const { return m_dtScaleMaxTime; }
  void SetScaleMinTime(const COleDateTime& dt);
  void SetScaleMaxTime(const COleDateTime& dt);
  CString GetScaleLabel() const;
  CString GetScale2Label() const;
  BOOL IsScale2Visible() const;
  // The view date of a time: a scale past midnight gives the early hours to
  // the day before.
  COleDateTime GetViewDate(const COleDateTime& dt) const;
  COleDateTime GetViewTimeOfDay(const COleDateTime& dt) const;
  int GetTimeScaleWidth() const;
  CRect GetDaysAreaRect() const;
  BOOL IsEventHiddenAbove() const;
  BOOL IsEventHiddenBelow() const;
  BOOL IsScaleMaxPastMidnight() const { return m_dtScaleMaxTime.m_dt > 1.0; }

  int GetMouseMoveTimerDelay() const { return 1400; }
  int GetLButtonUpTimerDelay() const { return 400; }
  void SetDayHeaderFormat1(LPCTSTR p) { SetHeaderFormat0(p); }
  void SetDayHeaderFormat2(LPCTSTR p) { SetHeaderFormat1(p); }
  void SetDayHeaderFormat3(LPCTSTR p) { SetHeaderFormat2(p); }
  void SetDayHeaderFormat4(LPCTSTR p) { SetHeaderFormat3(p); }

  int GetVisibleRowCount() const { return m_LayoutX.m_nVisibleRowCount; }
  int GetTotalRowCount() const { return m_LayoutX.m_nRowCount; }
  int GetTopRow() const { return m_LayoutX.m_nTopRow; }
  int GetAllDayRowCount() const { return m_LayoutX.m_nAllDayEventsCountMin; }
  int GetVisibleAllDayCount() const { return m_LayoutX.m_nVisibleAllDayCount; }
  int GetTopAllDayRow() const { return m_LayoutX.m_nTopAllDayRow; }
  void SetTopAllDayRow(int nRow) { m_LayoutX.m_nTopAllDayRow = nRow; }
  CRect GetDayHeaderRectangle() const { return m_LayoutX.m_rcDayHeader; }
  CRect GetAllDayEventsRectangle() const { return m_LayoutX.m_rcAllDayEvents; }
  const XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& GetLayout() const { return m_LayoutX; }
  // What a theme's day-view part writes: the record and the row height.
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& GetThemeLayout() { return m_LayoutX; }
  void SetRowHeight(int nHeight) { m_nRowHeight = nHeight; }
  // After a theme's layout of the days: the pieces of multi-day bars
  // joined across single-group days, as the classic layout does.
  virtual void AdjustLayoutFinish();
  int GetHorzScrollPos() const { return m_nScrollOffsetX; }
  UINT_PTR GetDayChangeTimerID() const { return m_nTimerID_DayChange; }

  // Tests fix the local zone through this; null gives the system's back.
  static void SetTimeZoneReader(TimeZoneReader pfnReader);

  static constexpr UINT kDayChangeTimerDelay = 2000;

  // Read by the print view's job only; set once at construction.
  BOOL m_bPrintWithoutDecorations = FALSE;  // grey pages, no header or footer
  BOOL m_bPrintDateHeaderOnEveryPage = FALSE;
  BOOL m_bPrintOwnScaleInterval = FALSE;  // print with the interval below
  int m_nPrintScaleInterval = 60;         // minutes
  BOOL m_bPrintWholeScale = TRUE;         // no print range: first to last scale time

 protected:
  // The logical day of a time, the date part to the half second.
  COleDateTime GetLogicalDay(const COleDateTime& dt) const;
  void CheckSelectionInShownDays();

  COleDateTime m_dtScaleMinTime;
  COleDateTime m_dtScaleMaxTime;
  BOOL m_bMultiDayEventHitRedirect;
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT m_LayoutX;
  CXTPCalendarDayViewTimeScale* m_pTimeScaleHeader;
  CXTPCalendarDayViewTimeScale* m_pTimeScaleHeader2;
  int m_nAllDayEventsCountMin_WhenDrag;
  COleDateTime m_dtSelectionStart;
  COleDateTimeSpan m_spDraggingStartOffset_Time;
  UINT_PTR m_nTimerID_ScrollV;
  UINT_PTR m_nTimerID_ScrollH;
  BOOL m_bMouseOutOfDragArea;
  COleDateTime m_dtDraggingStartPoint;
  CPoint m_ptLastMousePos;
  UINT_PTR m_nTimerID_DayChange;
  COleDateTime m_dtLastRedrawTime;
  int m_nScrollOffsetX;
  int m_nMinColumnWidth;

  static TimeZoneReader s_pfnTimeZoneReader;
};
