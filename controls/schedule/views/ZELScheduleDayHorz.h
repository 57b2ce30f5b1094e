// CZELScheduleDayHorz: the single-day horizontal view of the Schedule
// (View "SingleDayHorz", view kind 1): one row per checked entity, the
// view date's TimeRange from left to right, scrolled in steps of one
// interval. Positions on its time axis are computed in single precision
// and truncated toward zero.
//
// Construction, the time axis and the view contract:
// ZELScheduleDayHorz.cpp. User-interface thread only.
#pragma once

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

  // The view whose hit test ran last; a view clears it when it goes.
  static CZELScheduleDayHorz* s_pLastHitView;

  int m_nFirstVisibleMinute = 0;
  CZELDataTime m_tmSaved;

 protected:
  void SpanToX(const CZELDataDateTime& start, const CZELDataDateTime& end, CRect* pOut) override;
  bool ShowsAppt(CZELScheduleAppt* pAppt) override { return pAppt->OccursOn(m_date); }
  int AxisPixels() const override;
  void AxisRange(int* pMin, int* pMax) const override;
  bool CutsRemoveBands() const override { return true; }

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  DECLARE_MESSAGE_MAP()

 private:
  // trunc(minutes / Interval x IntervalSize) in single precision.
  int MinutesToPixels(int nMinutes) const;
};
