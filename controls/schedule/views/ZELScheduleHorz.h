// CZELScheduleHorz: what the two horizontal views of the Schedule share.
// Entities are rows stacked from top to bottom under a time axis running
// from left to right: an entity column of m_nEntityColumnWidth pixels at
// the left, a time bar of m_nTimeBarHeight pixels at the top (LeftTimeBar)
// and at the bottom (RightTimeBar), the work space between them. It holds
// the views' own state, the row layout and scroll ranges, the rectangles
// and point queries, the invalidation helpers, the shared window messages
// (cursor, vertical scroll, keys) and the appointment painter.
//
// It is no run-time class of its own: CZELScheduleDayHorz and
// CZELScheduleMultiHorz name CZELSchedule as their base record. Each view
// fills in the time axis (SpanToX) and what it shows (ShowsAppt).
//
// Construction and the small operations: ZELScheduleHorz.cpp; rows,
// rectangles and point queries: ZELScheduleHorzLayout.cpp; messages:
// ZELScheduleHorzInput.cpp; the painter: ZELScheduleHorzAppt.cpp; the
// paint pass, shadows and current time: ZELScheduleHorzFrame.cpp; what
// the row painters share: ZELScheduleHorzRow.cpp; the time scale's labels
// and font: ZELScheduleHorzTimeScale.cpp.
// User-interface thread only.
#pragma once

#include "controls/schedule/views/ZELSchedule.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ZELImage.h"

class CZELScheduleApptWnd;
class CZELScheduleTimeBlock;

class CZELScheduleHorz : public CZELSchedule {
 public:
  // Flag word of the appointment painter and its shape builder.
  enum : UINT {
    APPTDRAW_LOCKED = 0x010,
    APPTDRAW_SELECTED = 0x020,
    APPTDRAW_HOT = 0x040,
    APPTDRAW_INVERT = 0x080,
    APPTDRAW_COPY = 0x100,
    APPTDRAW_CUT_START = 0x200,
    APPTDRAW_CUT_END = 0x400,
    APPTDRAW_DIVIDER = 0x800,
  };
  // Press and drag states.
  enum {
    DragIdle = 0,
    DragNewPending = 1,
    DragNewAppt = 2,
    DragApptPending = 3,
    DragApptMove = 4,
    DragStartDivider = 5,
    DragEndDivider = 9,
    DragTimeBar = 11,
    DragEntitySize = 12,
  };
  // Hit parts: 0 to 15 have a location word, 16 to 18 none.
  enum {
    HitNone = 0,
    HitApptLead = 1,
    HitAppt = 2,
    HitApptTrail = 3,
    HitApptLeadDiv = 5,
    HitApptTrailDiv = 6,
    HitEntity = 8,
    HitHeader = 9,
    HitTimeBar = 10,
    HitSecondTimeBar = 11,
    HitTimeBarHeader = 12,
    HitSecondTimeBarHeader = 13,
    HitWorkSpace = 14,
    HitEntityDiv = 15,
    HitApptStartDiv = 16,
    HitApptEndDiv = 17,
    HitTimeBlock = 18,
  };

  ~CZELScheduleHorz() override;

  // --- The view contract, where both views agree ---
  // The paint pass: time bars, rows (each row's top stored in its
  // entity), scroll shadows, the empty work space, the drag outlines and
  // guides and the view's conflict bands; the DC is left as found.
  void Draw(CDC* pDC, CRect rcClient, CRect rcPaint) override;
  CZELScheduleAppt* GetSelectedAppt() override { return m_pSelAppt; }
  void SelectAppt(CZELScheduleAppt* pAppt, BOOL bNotify) override;
  void EnsureEntityVisible(CZELScheduleEntity* pEntity) override;
  void InvalidateSelectedAppt() override { InvalidateAppt(m_pSelAppt); }
  CZELScheduleAppt* ForgetAppt(CZELScheduleAppt* pAppt) override;
  CZELScheduleNewTimeBlock* ForgetTimeBlock(CZELScheduleNewTimeBlock* pBlock) override;
  void RecalcLayout() override;
  void ReleaseCache() override { m_fontTimeScale.DeleteObject(); }
  void ScrollTimeLines(int nLines) override;
  CRect* GetApptRect(CRect* pOut, CZELScheduleAppt* pAppt, const CRect* pRow, BOOL bInset) override;
  void InvalidateEntity(CZELScheduleEntity* pEntity) override;
  void InvalidateAppt(CZELScheduleAppt* pAppt) override;
  void InvalidateTimeBlock(CZELScheduleNewTimeBlock* pBlock) override;
  void InvalidateTimeBars() override;

  // --- Rows, rectangles and point queries (client coordinates) ---
  // The row tops of a paint: checked rows one under the other from below
  // the top bar, those after the frozen ones moved up by the vertical
  // scroll position; each top is stored in the entity's m_nPosition.
  void PlaceRows();
  CZELScheduleEntity* EntityFromPoint(int x, int y) override;
  CRect* GetEntityRect(CRect* pOut, CZELScheduleEntity* pEntity);
  CZELScheduleAppt* ApptFromPoint(CZELScheduleEntity* pRow, CRect* pOut, int x, int y);
  CZELScheduleNewTimeBlock* TimeBlockFromPoint(CZELScheduleEntity* pRow, int x, int y);
  CRect* GetTimeBlockRect(CRect* pOut, CZELScheduleNewTimeBlock* pBlock, const CRect* pRow);
  CRect* GetWorkSpaceRect(CRect* pOut);
  CRect* GetScrollAreaRect(CRect* pOut);
  // The region of the window under the point: a time bar or its header,
  // no row, the entity column, an appointment (HitAppt), a time block or
  // the row's free time. The finer parts (an appointment's edges and
  // dividers, the row dividers) are the hit test's.
  int HitRegion(int x, int y);

  // --- Painting ---
  // A time bar (bBottom: the one below the rows), which takes its area
  // out of the DC's clipping when done.
  virtual void DrawTimeBar(CDC* pDC, BOOL bBottom, CRect rcClient) = 0;
  // One entity row: header cell, work space, grid, blocks, current time,
  // appointments (and the view's conflict marks).
  virtual void DrawEntity(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcRow) = 0;
  // The appointment placed in its lanes of the work-space row and painted,
  // or laid over what is painted at alpha 64 as a ghost.
  virtual void DrawEntityAppt(CDC* pDC, CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt,
                              BOOL bGhost, CRect rcHeader, CRect rcWork) = 0;
  // The line at y over the client width and, while the rows are scrolled
  // towards it, a fading black shadow on the side bDown names.
  void DrawScrollShadow(CDC* pDC, int y, BOOL bDown, CRect rcClient);
  // The current-time line from nTop to nBottom and its glow toward the
  // past, only while the view date is today and now is in the range.
  void DrawCurrentTime(CDC* pDC, int nTop, int nBottom);
  // The hour label: "12" for midnight and noon, else 1 .. 11; "am"/"pm"
  // with 12 or in the first cell, "00" elsewhere.
  static void HourLabel(int nHour, BOOL bFirst, CString* pNumber, CString* pSuffix);

  // Where the current time is read; tests replace it.
  static CZELDataDateTime (*s_pfnNow)();

  // --- The appointment painter ---
  // The outline of an appointment rectangle into pOutline and, when
  // given, the inner outline (the outline less its border) into pInner.
  void GetApptRgn(CRgn* pOutline, CRgn* pInner, UINT nFlags, RECT rc);

  // --- The mouse (client coordinates) ---
  // Classifies the point into m_nHitPart and finds the appointment, time
  // block, row and divider row under it; repaints the old and the new hot
  // appointment and makes this view its class's last hit view.
  void HitTest(int x, int y);

  int TopBarHeight() const { return m_bLeftTimeBar ? m_nTimeBarHeight : 0; }
  int BottomBarHeight() const { return m_bRightTimeBar ? m_nTimeBarHeight : 0; }

  // --- Members, in declaration order ---
  BYTE m_bEntityChanged = 0;
  int m_nRowHeight = 0;
  int m_nRowsHeight = 0;
  CColorString m_clrBack{COLOR_WINDOW, TRUE};
  CColorString m_clrFace{COLOR_BTNFACE, TRUE};
  int m_nEntityColumnWidth = 100;
  int m_nTimeBarHeight = 50;
  // The view date at a press and the drop date.
  CZELDataDate m_dateSaved;
  CZELDataDate m_dateDrop;
  CZELFont m_fontTimeScale;
  CZELScheduleAppt* m_pHitAppt = nullptr;
  CZELScheduleAppt* m_pSelAppt = nullptr;
  CZELScheduleAppt* m_pNewAppt = nullptr;  // owned
  CZELScheduleAppt* m_pDragAppt = nullptr;
  CZELScheduleAppt* m_pDroppedAppt = nullptr;
  CZELScheduleApptWnd* m_pApptWnd = nullptr;  // owned
  CZELScheduleNewTimeBlock* m_pHitTimeBlock = nullptr;
  CZELScheduleEntity* m_pHitEntity = nullptr;
  CZELScheduleEntity* m_pSizeEntity = nullptr;
  // What a press saved, restored by a cancelled drag.
  CZELScheduleEntity* m_pDragOrigEntity = nullptr;
  CZELDataDateTime m_dtSavedStart;
  CZELDataDateTime m_dtSavedEnd;
  CZELDataDateTimeSpan m_spanSavedLead;
  CZELDataDateTimeSpan m_spanSavedTrail;
  CZELImage m_imgLocked;
  CZELImage m_imgCopy;
  HCURSOR m_hCurArrow = nullptr;
  HCURSOR m_hCurSizeWE = nullptr;
  HCURSOR m_hCurHand = nullptr;
  HCURSOR m_hCurGrab = nullptr;
  HCURSOR m_hCurDrag = nullptr;
  HCURSOR m_hCurSizeNS = nullptr;
  HCURSOR m_hCurNo = nullptr;
  int m_nHitPart = 0;
  int m_nDragState = DragIdle;
  // The outline of the appointment moved or drawn out, in client pixels.
  CRect m_rcDrag{0, 0, 0, 0};
  // Double-click recognition, shared by the three buttons.
  int m_nClickCount = 0;
  UINT m_nLastButtonMsg = 0;
  CPoint m_ptLastClick{0, 0};
  DWORD m_dwLastClickTime = 0;
  // What a press left for the drag.
  CPoint m_ptPress{0, 0};
  CPoint m_ptGrab{0, 0};
  int m_nGrabLeft = 0;
  int m_nSizeAtPress = 0;
  int m_nPanStart = 0;
  CPoint m_ptLastMouse{0, 0};
  // The appointment a press, move or drop holds across the host's events;
  // ForgetAppt clears it when the host removes it.
  CZELScheduleAppt* m_pHeldAppt = nullptr;

 protected:
  explicit CZELScheduleHorz(const CZELSchedule& src);

  // The left and right x of an item from start to end in a row whose left
  // edge is pOut->left.
  virtual void SpanToX(const CZELDataDateTime& start, const CZELDataDateTime& end, CRect* pOut) = 0;
  // Whether the appointment lies in what the view shows (SelectAppt).
  virtual bool ShowsAppt(CZELScheduleAppt* pAppt) = 0;
  // The horizontal scroll bar: the pixels the whole axis needs and the
  // range in slots.
  virtual int AxisPixels() const = 0;
  virtual void AxisRange(int* pMin, int* pMax) const = 0;
  // Whether a cut edge takes away the band along the body's top (start)
  // and bottom (end).
  virtual bool CutsRemoveBands() const = 0;
  // The horizontal scroll bar has just been added with its range.
  virtual void OnAxisBarShown() {}
  // The x of an instant on the time axis (guides, the current time).
  virtual int InstantToX(const CZELDataDateTime& value) = 0;
  // The bands where appointments of any rows collide (only the single-day
  // view has them).
  virtual void DrawConflictBands(CDC*, CRect) {}
  // The minute of the first interval line of a row and whether the lines
  // run on into the next day (a line at the range's end is a day boundary).
  virtual int FirstGridMinute() = 0;
  virtual bool GridWraps() const = 0;

  // --- What the row painters share ---
  // The row's separator (its top moves down a pixel), the header cell
  // with its fill and texts, the work space filled and its grid; returns
  // the header cell and leaves the work-space row in *pRow.
  CRect DrawRowFrame(CDC* pDC, CZELScheduleEntity* pEntity, CRect* pRow, int nSeparatorLeft);
  // The interval lines with x in [xFrom, xTo]: hours solid, others
  // dotted, 3 pixels in from the row's edges; day boundaries full height.
  void DrawGrid(CDC* pDC, const CRect& rcWork, int xFrom, int xTo, COLORREF clrLine,
                COLORREF clrBoundary);
  // A (new) time block's rectangle: the fill, its text (whose box the grid
  // then spares) and the grid in the fill's darkest colour less 8.
  void PaintBlock(CDC* pDC, const CRect& rcWork, const CRect& rc, CColorFill& fill,
                  const CColorString& clrText, const CString& strText);
  // The flags every row appointment gets from its state.
  UINT RowApptFlags(CZELScheduleAppt* pAppt, BOOL bGhost) const;
  // Lanes, the 2-pixel inset and the painting (or the ghost) of an
  // appointment whose left and right are known.
  void PaintRowAppt(CDC* pDC, CZELScheduleAppt* pAppt, UINT nFlags, BOOL bGhost,
                    const CRect& rcHeader, const CRect& rcWork, int nLeft, int nRight);
  // The row's appointments but the dragged and dropped ones, then the
  // dragged one: on top, or its saved place as a ghost while a drag
  // window shows it.
  void DrawRowAppts(CDC* pDC, CZELScheduleEntity* pEntity, const CRect& rcHeader,
                    const CRect& rcWork);
  // The dragged appointment, last in its row.
  void DrawDraggedInRow(CDC* pDC, CZELScheduleEntity* pEntity, const CRect& rcHeader,
                        const CRect& rcWork);
  // Whether the selected appointment is shown highlighted on the time bar
  // for a day.
  BOOL SelectionOnBar(const CZELDataDate& date);
  // A time bar's start and end, the same in both views: the face, the
  // corner cell over the entity column (left out of the clip while the
  // hours are drawn); then the current-time marker and the whole bar left
  // out of the clip.
  CRect BeginTimeBar(CDC* pDC, BOOL bBottom, const CRect& rcClient);
  void EndTimeBar(CDC* pDC, const CRect& rcBar);
  // Fits m_fontTimeScale once: font 1 shrunk a point at a time (not below
  // 8) while "12" and the suffix box do not fit the width.
  void FitTimeScaleFont(CDC* pDC, const CRect& rcCell, int nSuffixWidth, int nAvailable);
  // Constant-alpha blend of the 4 x 4 one-colour source over rc.
  static void BlendRect(CDC* pDC, CDC& dcSource, const CRect& rc, int nAlpha);

  // The painter of both views: rc is the whole appointment, lead and
  // trail included; only the left and right of pClip bound the texts.
  void PaintAppt(CDC* pDC, const RECT* pClip, CZELScheduleAppt* pAppt, UINT nFlags, CRect rc);
  // Ends a drag without committing it (Escape, a refused drop).
  void CancelDrag(CZELScheduleAppt* pAppt, int nState) override;

  // --- What the two views' drags do differently ---
  // The snapped time under x: single-day, the time of day rounded to the
  // interval on the date of `on`; multi-day, the nearest slot edge.
  virtual CZELDataDateTime SnappedAt(int x, const CZELDataDateTime& on) = 0;
  // The fixed end of a new appointment, taken at a press on free space.
  virtual void SetAnchor(int x) = 0;
  virtual CZELDataDateTime GetAnchor() = 0;
  // What a press on an appointment's body keeps beyond m_ptGrab.
  virtual void GrabAppt(int) {}
  // The x the start side snaps (single-day: less the grab offset).
  virtual int StartSideX(int x) const { return x; }
  // The gap between an edge and the pointer's time that a Shift drag
  // makes the lead or trail: single-day, whole minutes; multi-day, as is.
  virtual __int64 LeadTrailGapMs(__int64 ms) const { return ms; }
  // The outer limits of the start and end sides for a value: single-day,
  // its day's last and first instant; multi-day, the view range's ends.
  virtual __int64 EndLimitMs(const CZELDataDateTime& value) = 0;
  virtual __int64 StartLimitMs(const CZELDataDateTime& value) = 0;
  // An instant moved by ms; single-day within the day of the value.
  virtual CZELDataDateTime Offset(const CZELDataDateTime& value, __int64 ms) = 0;
  // The move in time while the appointment lies in the range, and the
  // push out of the conflicts of its own row.
  virtual void MoveInTime(CZELScheduleAppt* pAppt, int x) = 0;
  virtual void MoveOutOfConflicts(CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt) = 0;
  // The pan of a time bar press; whether something was invalidated.
  virtual int PanPosition() = 0;
  virtual void Pan(int x) = 0;
  // One automatic horizontal step; whether the position changed.
  virtual BOOL AutoScrollHorzStep(BOOL bLeft) = 0;
  // The view class's last hit view becomes this one.
  virtual void MarkLastHit() = 0;
  // The drag window's painter of the view class.
  virtual APPTDRAWPROC DragPainter() const = 0;
  virtual void CutFlags(CZELScheduleAppt* pAppt, UINT* pFlags) = 0;

  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseHover(UINT nFlags, CPoint point);
  // Moves the horizontal position to nPos (the scroll bar clamps it).
  void SetHorzPos(int nPos);
  // The date picker shows the days from the range's start to its end and
  // the month of the view date.
  void SelectRangeInDatePicker();

  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  // Double-click recognition.
  BOOL IsDoublePress(int x, int y) const;
  void EndPress(UINT nMsg, CPoint point);
  // The middle and right presses.
  void OtherButtonDown(UINT nMsg, LPCWSTR lpszButton, CPoint point);
  // The left press on an appointment, and the creation by a double click.
  void PressAppt(CZELScheduleAppt* pAppt, BOOL bDouble, CPoint point);
  void CreateByDoubleClick(CZELScheduleEntity* pEntity);
  // The drop's hooks (ZELSchedule.h), over m_pHeldAppt and the values
  // saved at the press.
  DragSaved SavedAtPress() const override;
  void HoldDrop(CZELScheduleAppt* pAppt) override;
  void LetGoOfDrop() override;
  BOOL DropLost(CZELScheduleEntity* pAlso) override;
  void AbandonDrop(CZELScheduleAppt*, int) override { AbandonDrag(); }
  void RestoreDragged(CZELScheduleAppt* pAppt) override;
  bool ResizeMayLandOnPane() const override { return true; }
  // The rows the hit test found, forgotten when the host took them away.
  void RecheckHits() {
    m_pHitEntity = Shown(m_pHitEntity);
    m_pSizeEntity = Shown(m_pSizeEntity);
  }
  // Whether a drag's appointment and its row survived the host's event.
  BOOL HeldStillThere() const;
  // A drag whose items went away during an event ends as if cancelled
  // without touching them.
  void AbandonDrag();
  // The states of a mouse move; each answers whether to repaint at once.
  BOOL MovePending(CPoint point);
  BOOL MoveAppt(CPoint point);
  BOOL MoveStartSide(CPoint point, BOOL bShift);
  BOOL MoveEndSide(CPoint point, BOOL bShift);
  BOOL DragCommon(CPoint point);
  BOOL MoveNewPending(CPoint point);
  BOOL MoveNewAppt(CPoint point);
  BOOL SizeEntity(CPoint point);
  // One automatic step per move near the edges of the client area.
  BOOL AutoScroll(CPoint point, const CRect& rcClient, BOOL bHorzLeft, BOOL bHorzRight, BOOL bVert);
  BOOL DragThresholdPassed(CPoint point) const;
  void SelectThroughTree(CZELScheduleAppt* pAppt);

  // Ctrl pressed or released while an appointment moves with a drag
  // window: the window shows or hides the copy marking at once.
  void RepaintDragWindowOnCtrl(UINT nChar);
};
