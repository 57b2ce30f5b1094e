// CZELScheduleDayHorz: the single-day horizontal view of the Schedule
// (View "SingleDayHorz", view kind 1): one row per checked entity, the
// view date's TimeRange from left to right, scrolled in steps of one
// interval. Positions on its time axis are computed in single precision
// and truncated toward zero.
//
// Construction, the time axis and the view contract:
// ZELScheduleDayHorz.cpp; the time bar: ZELScheduleDayHorzTimeBar.cpp;
// rows, blocks, appointments and conflicts: ZELScheduleDayHorzRow.cpp.
// User-interface thread only.
#pragma once

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/views/ZELScheduleHorz.h"

class CZELScheduleDayHorz : public CZELScheduleHorz {
  DECLARE_DYNAMIC(CZELScheduleDayHorz)

 public:
  // Takes over src's settings (the base copy); the view state starts afresh.
  explicit CZELScheduleDayHorz(const CZELSchedule& src);
  ~CZELScheduleDayHorz() override;

  // --- The view contract ---
  int GetViewType() override { return 1; }
  void Refresh() override;
  void EnsureApptVisible(CZELScheduleAppt* pAppt) override;
  void OnRangeChanged() override;
  // The x (in the parent's coordinates) as seconds of the view's day, and
  // back.
  double MapClientToTime(int nPos, BOOL bRoundToNearestInterval) override;
  int MapTimeToClient(double dTime, BOOL bRoundToNearestInterval) override;

  // --- The time axis ---
  int TimeToX(const CZELDataTime& time) const;
  // Within 00:00 .. 23:59, never null.
  CZELDataTime XToTime(int x) const;

  // --- The appointment painter ---
  void DrawAppt(CDC* pDC, const RECT* pClip, CZELScheduleAppt* pAppt, UINT nFlags, RECT rc);
  void GetApptCutFlags(CZELScheduleAppt* pAppt, UINT* pFlags);
  // The drag window's picture: the dragged appointment of the view that
  // hit-tested last, marked as a copy while Ctrl is down.
  static void DrawDragAppt(CDC* pDC, CRect rc);

  // --- Painting ---
  void DrawTimeBar(CDC* pDC, BOOL bBottom, CRect rcClient) override;
  // One hour of the scale: label, separator (not in the last, grey cell)
  // and, highlighted, the highlight colour.
  void DrawHourCell(CDC* pDC, int nHour, BOOL bFirst, BOOL bHighlighted, BOOL bLast, BOOL bTopBar,
                    CRect rcCell);
  void DrawEntity(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcRow) override;
  // Only on the view date, one pixel wider than an appointment.
  void DrawTimeBlock(CDC* pDC, CZELScheduleTimeBlock* pBlock, CRect rcWork);
  void DrawNewTimeBlock(CDC* pDC, CZELScheduleNewTimeBlock* pBlock, CRect rcWork);
  void DrawEntityAppt(CDC* pDC, CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt, BOOL bGhost,
                      CRect rcHeader, CRect rcWork) override;

  // The view whose hit test ran last; a view clears it when it goes.
  static CZELScheduleDayHorz* s_pLastHitView;

  int m_nFirstVisibleMinute = 0;
  CZELDataTime m_tmSaved;
  // The snapped time of day of a press on free space: the fixed end of a
  // new appointment on the view date.
  CZELDataTime m_tmAnchor;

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
  int StartSideX(int x) const override { return x - m_nGrabLeft; }
  __int64 LeadTrailGapMs(__int64 ms) const override { return ms / 60000 * 60000; }

  void SpanToX(const CZELDataDateTime& start, const CZELDataDateTime& end, CRect* pOut) override;
  bool ShowsAppt(CZELScheduleAppt* pAppt) override { return pAppt->OccursOn(m_date); }
  int AxisPixels() const override;
  void AxisRange(int* pMin, int* pMax) const override;
  bool CutsRemoveBands() const override { return true; }
  int InstantToX(const CZELDataDateTime& value) override { return TimeToX(value.GetTime()); }
  // Every pair of shown appointments whose conflict times meet, as a band
  // over all rows.
  void DrawConflictBands(CDC* pDC, CRect rcClient) override;
  int FirstGridMinute() override { return m_nFirstVisibleMinute + m_nInterval; }
  bool GridWraps() const override { return false; }

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  DECLARE_MESSAGE_MAP()

 private:
  // trunc(minutes / Interval x IntervalSize) in single precision.
  int MinutesToPixels(int nMinutes) const;
  // The minute of day of a start or end, or the range's end where the
  // value lies beyond the range.
  int StartMinute(const CZELDataDateTime& value) const;
  int EndMinute(const CZELDataDateTime& value) const;
  // The x of a minute in a work space whose left edge is nLeft.
  int MinuteToX(int nLeft, int nMinute) const {
    return nLeft - 1 + MinutesToPixels(nMinute - m_nFirstVisibleMinute);
  }
  // The hull of each appointment's overlaps with the later ones in its row.
  void DrawConflictMarks(CDC* pDC, CZELScheduleEntity* pEntity, const CRect& rcWork);
};
