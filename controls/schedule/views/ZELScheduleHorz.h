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
// ZELScheduleHorzInput.cpp; the painter: ZELScheduleHorzAppt.cpp.
// User-interface thread only.
#pragma once

#include "controls/schedule/views/ZELSchedule.h"
#include "core/graphics/ZELImage.h"

class CZELScheduleApptWnd;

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
  // Press and drag states the handlers here read.
  enum {
    DragIdle = 0,
    DragNewAppt = 2,
    DragApptMove = 4,
    DragStartDivider = 5,
    DragEndDivider = 9,
    DragTimeBar = 11,
  };
  // Hit parts of the regions of the window.
  enum {
    HitAppt = 2,
    HitEntity = 8,
    HitHeader = 9,
    HitTimeBar = 10,
    HitSecondTimeBar = 11,
    HitTimeBarHeader = 12,
    HitSecondTimeBarHeader = 13,
    HitWorkSpace = 14,
    HitEntityDiv = 15,
    HitApptStart = 16,
    HitApptEnd = 17,
    HitTimeBlock = 18,
  };

  ~CZELScheduleHorz() override;

  // --- The view contract, where both views agree ---
  // Places the rows as a paint does over the window colour; the frame,
  // the rows and the time bars are not painted yet.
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
  CZELScheduleEntity* EntityFromPoint(int x, int y);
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

  // --- The appointment painter ---
  // The outline of an appointment rectangle into pOutline and, when
  // given, the inner outline (the outline less its border) into pInner.
  void GetApptRgn(CRgn* pOutline, CRgn* pInner, UINT nFlags, RECT rc);

  int TopBarHeight() const { return m_bLeftTimeBar ? m_nTimeBarHeight : 0; }
  int BottomBarHeight() const { return m_bRightTimeBar ? m_nTimeBarHeight : 0; }

  // Where the key handler asks whether layered drag windows exist; tests
  // replace it.
  static BOOL (*s_pfnHasLayeredWindows)();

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

  // The painter of both views: rc is the whole appointment, lead and
  // trail included; only the left and right of pClip bound the texts.
  void PaintAppt(CDC* pDC, const RECT* pClip, CZELScheduleAppt* pAppt, UINT nFlags, CRect rc);
  // Ends a drag without committing it (Escape, a refused drop).
  void CancelDrag(CZELScheduleAppt* pAppt, int nState);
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
  // Ctrl pressed or released while an appointment moves with a drag
  // window: the window shows or hides the copy marking at once.
  void RepaintDragWindowOnCtrl(UINT nChar);
};
