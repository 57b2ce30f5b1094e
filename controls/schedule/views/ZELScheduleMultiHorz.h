// CZELScheduleMultiHorz: the multi-day horizontal view of the Schedule
// (View "MultiDayHorz", view kind 2): one row per checked entity and
// 2 x m_nDaysAround + 1 days side by side, the view date in the middle,
// each day a band of the TimeRange part of the day. Scrolling past either
// end moves the whole range by DaysToScroll days, so the range has no end.
// Positions on its time axis are whole pixels.
//
// Construction, the range, the time axis and the view contract:
// ZELScheduleMultiHorz.cpp; the time bar with its day headers:
// ZELScheduleMultiHorzTimeBar.cpp; rows, blocks and appointments:
// ZELScheduleMultiHorzRow.cpp. User-interface thread only.
#pragma once

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/views/ZELScheduleHorz.h"

class CZELScheduleMultiHorz : public CZELScheduleHorz {
  DECLARE_DYNAMIC(CZELScheduleMultiHorz)

 public:
  // Takes over src's settings (the base copy); the view state starts afresh.
  explicit CZELScheduleMultiHorz(const CZELSchedule& src);
  ~CZELScheduleMultiHorz() override;

  // --- The view contract ---
  int GetViewType() override { return 2; }
  // Lays out without repainting at once: the next paint shows it.
  void Refresh() override;
  void EnsureApptVisible(CZELScheduleAppt* pAppt) override;
  // The range around the view date, a new layout, the view date's day at
  // the left end (unless a scroll keeps the position) and the range in the
  // date picker.
  void OnRangeChanged() override;
  // The position and the date picker of OnRangeChanged alone.
  void OnDateChanged() override;
  // The view date's day at the left end, whatever a scroll keeps.
  void ScrollToCurrentDay() override;
  void UpdateDatePicker() override;
  // The x (in the parent's coordinates) as a host date-time number (days
  // since 31 December 1967), and back.
  double MapClientToTime(int nPos, BOOL bRoundToNearestInterval) override;
  int MapTimeToClient(double dTime, BOOL bRoundToNearestInterval) override;

  // --- The time axis ---
  int SlotsPerDay() const;
  int DayWidth() const;
  // A time outside TimeRange sticks to its day band's edge.
  int DateTimeToX(const CZELDataDateTime& value);
  // Never before the range's start.
  CZELDataDateTime XToDateTime(int x);
  // The nearest slot edge.
  int SnapX(int x) const;
  CZELDataDateTime SnapDateTime(const CZELDataDateTime& value) const;
  CZELDataDateTimeSpan PixelsToSpan(int dx) const;

  // --- The appointment painter ---
  void DrawAppt(CDC* pDC, RECT rc, const RECT* pClip, CZELScheduleAppt* pAppt, UINT nFlags);
  void GetApptCutFlags(CZELScheduleAppt* pAppt, UINT* pFlags);
  // The drag window's picture: the dragged appointment of the view that
  // hit-tested last, marked as a copy while Ctrl is down.
  static void DrawDragAppt(CDC* pDC, CRect rc);

  // --- Painting ---
  void DrawTimeBar(CDC* pDC, BOOL bBottom, CRect rcClient) override;
  // One hour of a day's strip, nIndex its place in the day: a label every
  // Nth hour (N the interval group), a full separator after it and ticks
  // between; nothing outside the DC's clipping.
  void DrawHourCell(CDC* pDC, int nHour, BOOL bFirst, BOOL bHighlighted, BOOL bLast, BOOL bTopBar,
                    int nIndex, CRect rcCell);
  // Nothing for a row outside the DC's clipping.
  void DrawEntity(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcRow) override;
  // The block on the given day, only when that is the block's own date.
  void DrawTimeBlock(CDC* pDC, CZELDataDate day, CZELScheduleTimeBlock* pBlock, CRect rcWork);
  void DrawNewTimeBlock(CDC* pDC, CZELScheduleNewTimeBlock* pBlock, CRect rcWork);
  // Nothing for an appointment narrower than one interval.
  void DrawEntityAppt(CDC* pDC, CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt, BOOL bGhost,
                      CRect rcHeader, CRect rcWork) override;

  // The view whose hit test ran last; a view clears it when it goes.
  static CZELScheduleMultiHorz* s_pLastHitView;

  BYTE m_bKeepScrollPos = 0;
  int m_nDaysAround = 5;
  // The snapped date-time of a press on free space (the fixed end of a new
  // appointment) and the time from an appointment's start to the press.
  CZELDataDateTime m_dtAnchor;
  CZELDataDateTimeSpan m_spanGrab;

 protected:
  // --- The drags' view-specific steps ---
  CZELDataDateTime SnappedAt(int x, const CZELDataDateTime& on) override;
  void SetAnchor(int x) override;
  CZELDataDateTime GetAnchor() override;
  __int64 EndLimitMs(const CZELDataDateTime& value) override;
  __int64 StartLimitMs(const CZELDataDateTime& value) override;
  CZELDataDateTime Offset(const CZELDataDateTime& value, __int64 ms) override;
  void MoveInTime(CZELScheduleAppt* pAppt, int x) override;
  void MoveOutOfConflicts(CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt) override;
  int PanPosition() override;
  void Pan(int x) override;
  BOOL AutoScrollHorzStep(BOOL bLeft) override;
  void MarkLastHit() override { s_pLastHitView = this; }
  APPTDRAWPROC DragPainter() const override { return &DrawDragAppt; }
  void CutFlags(CZELScheduleAppt* pAppt, UINT* pFlags) override { GetApptCutFlags(pAppt, pFlags); }
  void GrabAppt(int dx) override { m_spanGrab = PixelsToSpan(dx); }

  void SpanToX(const CZELDataDateTime& start, const CZELDataDateTime& end, CRect* pOut) override;
  bool ShowsAppt(CZELScheduleAppt* pAppt) override {
    return pAppt->Overlaps(m_dtRangeStart, m_dtRangeEnd);
  }
  int AxisPixels() const override;
  void AxisRange(int* pMin, int* pMax) const override;
  bool CutsRemoveBands() const override { return false; }
  int InstantToX(const CZELDataDateTime& value) override { return DateTimeToX(value); }
  int FirstGridMinute() override;
  bool GridWraps() const override { return true; }
  // A position set before the bar had its range was clamped to the
  // default range: the view date's day goes to the left end again.
  void OnAxisBarShown() override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  DECLARE_MESSAGE_MAP()

 private:
  // m_dtRangeStart and m_dtRangeEnd: D days before the view date at the
  // first minute to D days after it at the last.
  void ComputeWideRange();
  // Days from the date of the range's start to the date of the value.
  int DayIndex(const CZELDataDateTime& value) const;
  // An unassigned row's chain of appointments moved (their stored times
  // too) so that it starts at the time axis' left edge, and painted.
  void DrawUnassignedChain(CDC* pDC, CZELScheduleEntity* pEntity, const CRect& rcHeader,
                           const CRect& rcWork);
};
