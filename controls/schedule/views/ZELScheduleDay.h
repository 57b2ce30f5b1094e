// CZELScheduleDay: the vertical day view of the Schedule (view kind 0): one
// column per visible entity from left to right, the time of the shown day
// running down the columns, a time bar at either edge and a header row on
// top. It lays out columns and scroll ranges, maps minutes to pixel rows,
// paints the columns, time bars, time blocks, conflicts and appointments,
// and draws the drag window's picture.
//
// Construction and the view contract: ZELScheduleDay.cpp; geometry, hit
// tests and the time axis: ZELScheduleDayLayout.cpp; painting:
// ZELScheduleDayPaint.cpp; appointments: ZELScheduleDayAppt.cpp; hit
// parts, clicks, cursors and keys: ZELScheduleDayInput.cpp; moving,
// copying, new appointments and the column border: ZELScheduleDayDrag.cpp;
// resizing: ZELScheduleDayResize.cpp; scrolling: ZELScheduleDayScroll.cpp.
// User-interface thread only.
#pragma once

#include "controls/schedule/views/ZELSchedule.h"
#include "core/graphics/ZELImage.h"

class CZELScheduleApptWnd;
class CZELScheduleTimeBlock;
class CZELDataTime;

// Paint flags of one appointment.
enum : int {
  APPTDRAW_CUTTOP = 0x001,
  APPTDRAW_CUTBOTTOM = 0x002,
  APPTDRAW_INCOLUMN = 0x008,
  APPTDRAW_LOCKED = 0x010,
  APPTDRAW_SELECTED = 0x020,
  APPTDRAW_HOT = 0x040,
  APPTDRAW_PREVIEW = 0x080,
  APPTDRAW_COPY = 0x100,
};

class CZELScheduleDay : public CZELSchedule {
  DECLARE_DYNCREATE(CZELScheduleDay)

 public:
  // Mouse modes; 5 and 9 are not used by this view.
  enum {
    MouseIdle = 0,
    MouseNewApptPending = 1,
    MouseNewApptDrag = 2,
    MouseMovePending = 3,
    MouseMoveAppt = 4,
    MouseResizeTop = 6,
    MouseResizeLeadDiv = 7,
    MouseResizeTrailDiv = 8,
    MouseResizeBottom = 10,
    MouseTimeBarScroll = 11,
    MouseEntityResize = 12,
  };

  // Hit parts; GetHitPartName gives their location names.
  enum {
    HitNone = 0,
    HitApptLead = 1,
    HitAppt = 2,
    HitApptTrail = 3,
    HitApptTop = 4,
    HitApptLeadDiv = 5,
    HitApptTrailDiv = 6,
    HitApptBottom = 7,
    HitEntity = 8,
    HitHeader = 9,
    HitTimeBar = 10,
    HitSecondTimeBar = 11,
    HitTimeBarHeader = 12,
    HitSecondTimeBarHeader = 13,
    HitWorkSpace = 14,
    HitEntityDiv = 15,
    HitTimeBlock = 18,
  };

  CZELScheduleDay();
  // Takes over src's settings (the base copy); the view state starts afresh.
  explicit CZELScheduleDay(const CZELSchedule& src);
  ~CZELScheduleDay() override;

  // --- The view contract ---
  int GetViewType() override { return 0; }
  void Draw(CDC* pDC, CRect rcClient, CRect rcPaint) override;
  void Refresh() override;
  CZELScheduleAppt* GetSelectedAppt() override { return m_pSelectedAppt; }
  void SelectAppt(CZELScheduleAppt* pAppt, BOOL bNotify) override;
  void EnsureApptVisible(CZELScheduleAppt* pAppt) override;
  void EnsureEntityVisible(CZELScheduleEntity* pEntity) override;
  void InvalidateSelectedAppt() override { InvalidateAppt(m_pSelectedAppt); }
  void OnRangeChanged() override;
  CZELScheduleAppt* ForgetAppt(CZELScheduleAppt* pAppt) override;
  CZELScheduleNewTimeBlock* ForgetTimeBlock(CZELScheduleNewTimeBlock* pBlock) override;
  void RecalcLayout() override;
  void ReleaseCache() override {}
  void ScrollTimeLines(int nLines) override;
  CRect* GetApptRect(CRect* pOut, CZELScheduleAppt* pAppt, const CRect* pColumn,
                     BOOL bInset) override;
  void InvalidateEntity(CZELScheduleEntity* pEntity) override;
  void InvalidateAppt(CZELScheduleAppt* pAppt) override;
  void InvalidateTimeBlock(CZELScheduleNewTimeBlock* pBlock) override;
  void InvalidateTimeBars() override;
  double MapClientToTime(int nPos, BOOL bRoundToNearestInterval) override;
  int MapTimeToClient(double dTime, BOOL bRoundToNearestInterval) override;

  // --- Own operations ---
  void Initialize();
  CZELScheduleEntity* EntityFromPoint(int x, int y) override;
  CZELScheduleAppt* ApptFromPoint(CZELScheduleEntity* pEntity, CRect* pOutRect, int x, int y);
  CZELScheduleNewTimeBlock* TimeBlockFromPoint(CZELScheduleEntity* pEntity, CRect* pIgnored, int x,
                                               int y);
  void GetEntityRect(CRect* pOut, CZELScheduleEntity* pEntity);
  void GetTimeBlockRect(CRect* pOut, CZELScheduleNewTimeBlock* pBlock, const CRect* pColumn);
  void GetWorkspaceRect(CRect* pOut);
  void GetScrollableWorkspaceRect(CRect* pOut);
  void GetCutFlags(CZELScheduleAppt* pAppt, int* pFlags);
  void PointToTime(CZELDataTime* pOut, int y);
  using CZELSchedule::RoundTimeToInterval;
  void RoundTimeToInterval(CZELDataTime* pOut, CZELDataTime value);

  // --- Geometry in numbers ---
  // Rows of a span of minutes: trunc(d / Interval x IntervalSize), in
  // single precision.
  int SpanRows(int nMinutes) const;
  // The row of a minute of the shown day in a body whose top is nBodyTop:
  // nBodyTop - 1 + SpanRows(minute - top minute).
  int MinuteRow(int nMinute, int nBodyTop) const {
    return nBodyTop - 1 + SpanRows(nMinute - m_nTopMinute);
  }
  // Start and end minutes of an item clamped to the range.
  void ClampMinutes(const CZELDataDateTime& start, const CZELDataDateTime& end, int* pStart,
                    int* pEnd) const;
  int LeftBarWidth() const { return m_bLeftTimeBar ? m_nTimeBarWidth : 0; }
  int RightBarWidth() const { return m_bRightTimeBar ? m_nTimeBarWidth : 0; }

  // --- Painting ---
  void DrawTimeBar(CDC* pDC, BOOL bRight, CRect rcClient);
  void DrawTimeBarHour(CDC* pDC, int nHour, BOOL bFirst, BOOL bSelected, BOOL bLast, CRect rcCell);
  void DrawEntityColumn(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcColumn);
  void DrawTimeBlock(CDC* pDC, CZELScheduleTimeBlock* pBlock, CRect rcBody);
  void DrawNewTimeBlock(CDC* pDC, CZELScheduleNewTimeBlock* pBlock, CRect rcBody);
  void DrawCurrentTimeLine(CDC* pDC, int nLeft, int nRight);
  void DrawScrollEdge(CDC* pDC, int x, BOOL bAfterFrozen, CRect rcClient);
  void AddConflicts(CArray<CZELScheduleAppt*, CZELScheduleAppt*>& arrAppts, CRgn* pRgn,
                    CRect rcWorkspace);

  // --- Appointments ---
  void DrawEntityAppt(CDC* pDC, CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt, BOOL bGhost,
                      CRect rcHeader, CRect rcBody);
  void DrawAppt(CDC* pDC, const CRect* pBody, CZELScheduleAppt* pAppt, int nFlags, CRect rect);
  void BuildApptRegion(CRgn* pOuter, CRgn* pInner, int nFlags, CRect rect);
  static void DrawDragWindowAppt(CDC* pDC, CRect rect);

  // The view that last hit-tested the mouse; the drag window paints its
  // dragged appointment.
  static CZELScheduleDay* s_pActiveDayView;
  // Where the current time is read (the current-time line); tests replace it.
  static CZELDataDateTime (*s_pfnNow)();

  // --- Members, in declaration order ---
  int m_nTopMinute = 0;
  int m_nAutosizeWidth = 0;
  int m_nTotalEntityWidth = 0;
  CColorString m_clrWorkspace{COLOR_WINDOW, TRUE};
  CColorString m_clrGridLines{COLOR_BTNFACE, TRUE};
  // Interaction state (hit tests, clicks, dragging and resizing).
  int m_nHitPart = 0;
  int m_nMouseMode = MouseIdle;
  CZELScheduleAppt* m_pHoverAppt = nullptr;
  CZELScheduleEntity* m_pHoverEntity = nullptr;
  CZELScheduleNewTimeBlock* m_pHoverTimeBlock = nullptr;
  CZELScheduleEntity* m_pDividerEntity = nullptr;
  CZELScheduleAppt* m_pSelectedAppt = nullptr;
  CZELScheduleAppt* m_pNewAppt = nullptr;
  CZELScheduleAppt* m_pDragAppt = nullptr;
  CZELScheduleAppt* m_pDroppedAppt = nullptr;
  CZELScheduleApptWnd* m_pDragWnd = nullptr;
  CRect m_rcDrag{0, 0, 0, 0};
  CZELDataDateTime m_dtOrigStart;
  CZELDataDateTime m_dtOrigEnd;
  CZELDataDateTimeSpan m_tsOrigLead;
  CZELDataDateTimeSpan m_tsOrigTrail;
  CZELScheduleEntity* m_pOrigEntity = nullptr;
  CZELDataDate m_dateDragStart;
  int m_nClickCount = 0;
  DWORD m_dwLastClickTime = 0;
  CPoint m_ptLastClick{0, 0};
  UINT m_nLastButtonMsg = 0;
  CPoint m_ptButtonDown{0, 0};
  CPoint m_ptGrabOffset{0, 0};
  // The rounded time of day under the press of a new-appointment drag.
  CZELDataTime m_tNewApptAnchor;
  bool m_bLeftOwnEntity = false;
  int m_nOrigEntityWidth = 0;
  int m_nSavedTopMinute = 0;
  int m_nTimeBarGrabY = 0;
  int m_nTimeBarWidth = 50;
  int m_nHeaderHeight = 50;
  CZELImage m_imgLock;
  CZELImage m_imgCopy;
  HCURSOR m_hcurArrow = nullptr;
  HCURSOR m_hcurSizeNS = nullptr;
  HCURSOR m_hcurHandOpen = nullptr;
  HCURSOR m_hcurHandClosed = nullptr;
  HCURSOR m_hcurDragBox = nullptr;
  HCURSOR m_hcurSizeWE = nullptr;
  HCURSOR m_hcurNo = nullptr;

 protected:
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseHover(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  // --- Clicks ---
  void HitTest(int x, int y);
  BOOL IsDoubleClick(int x, int y);
  // The click handling shared by the middle and the right button.
  void OtherButtonDown(UINT nMsg, LPCWSTR lpszButton, CPoint point);
  void EndButtonDown(UINT nMsg, CPoint point);
  // Selects the appointment through the tree pane (whose selection makes
  // the control call SelectAppt).
  void SelectThroughTree(CZELScheduleAppt* pAppt);

  // --- Dragging ---
  void ArmNewAppt(CPoint point);
  void ArmMove(CZELScheduleAppt* pAppt, CPoint point);
  void ArmEntityResize(CPoint point);
  void ProposeNewAppt();
  BOOL DragThresholdPassed(CPoint point) const;
  // The minutes of the day of the rounded time at y.
  int RoundedMinuteAt(int y);
  void MoveNewPending(CPoint point);
  void MoveNewDrag(CPoint point);
  void MovePending(CPoint point);
  void MoveAppt(CPoint point);
  void MoveEntityBorder(CPoint point);
  // m_rcDrag and the invalidation after a move or resize.
  void EndDragMove();
  void Drop(CPoint point);
  // The drop's hooks (ZELSchedule.h), over m_pDropAppt and the values of
  // the press.
  DragSaved SavedAtPress() const override;
  void HoldDrop(CZELScheduleAppt* pAppt) override;
  void LetGoOfDrop() override;
  // The whole view repaints after a drop: its time bars mark the dropped
  // appointment's hours as well.
  void EndDrop() override;
  BOOL DropLost(CZELScheduleEntity* pAlso) override;
  // Cancelled when the appointment and its entity are still there.
  void AbandonDrop(CZELScheduleAppt* pAppt, int nMode) override;
  void RestoreDragged(CZELScheduleAppt* pAppt) override;
  void CancelDrag(CZELScheduleAppt* pAppt, int nMode) override;
  void DestroyNewAppt();
  void DestroyDragWnd();
  void ShapeDragWnd(CZELScheduleAppt* pAppt);

  // --- Resizing ---
  void StartResize(CZELScheduleAppt* pAppt, CPoint point);
  // Whether the window is to be updated after the move.
  BOOL ResizeTop(CPoint point);
  BOOL ResizeBottom(CPoint point);

  // --- Scrolling ---
  void GrabTimeBar(CPoint point);
  void MoveTimeBarGrab(CPoint point);
  // The bounds of the vertical position: the lowest and the limit.
  int LowestVertPos() const;
  int VertLimit();
  void SetVertPos(int nPos);
  // Returns whether the position changed.
  BOOL AutoScrollVert(BOOL bUp, BOOL bDown, int y);
  BOOL AutoScrollHorz(int x);

  // The appointment of a drop under way; ForgetAppt clears it.
  CZELScheduleAppt* m_pDropAppt = nullptr;

  // The appointment is being moved (it takes no part in conflicts).
  BOOL IsMoving(const CZELScheduleAppt* pAppt) const {
    return pAppt && pAppt == m_pDragAppt && m_nMouseMode == MouseMoveAppt;
  }
  // The constant-alpha blend of the colour over the rectangle, through
  // m_bmpBlend; nothing without it.
  void BlendRect(CDC* pDC, CDC& dcBlend, const CRect& rc, BYTE nAlpha);
  void FillColumnConflicts(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcBody);
  // The ghost of m_pDragAppt at the times it had when its drag began.
  void DrawDragGhost(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcHeader, CRect rcBody);
};
