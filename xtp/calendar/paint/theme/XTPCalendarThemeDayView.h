// The theme's day view part: the geometry of the whole day view (time
// scale widths, header bands, the all-day band, row height and visible
// rows, day widths) and the order in which its days and scales are drawn.
// The sub-parts come from a derived theme; the base gives none and lays
// out and draws what it can without them.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarDayView;

class CXTPCalendarTheme::CTODayView : public virtual CXTPCalendarThemePart {
 public:
  // Before-draw kind of a day.
  static constexpr DWORD kDrawDay = 0x10;
  // The row height without a DC, view or theme.
  static constexpr int kDefaultRowHeight = 19;

  CTODayView() = default;
  ~CTODayView() override = default;

  virtual void AdjustLayout(CDC* pDC, const CRect& rc);
  // Called by the day view after its post-layout pass.
  virtual void AfterViewLayout() {}
  virtual void Draw(CDC* pDC);
  virtual CTOHeader* GetHeaderPart() { return nullptr; }
  virtual CTOEvent* GetEventPart() { return nullptr; }
  virtual CTODayViewTimeScale* GetTimeScalePart() { return nullptr; }
  virtual CTODayViewDay* GetDayPart() { return nullptr; }
  virtual BOOL IsTimeScaleSupported() { return FALSE; }
  // The tallest of the scales' rows and the least single-day event.
  virtual int CalcMinRowHeight(CDC* pDC, CXTPCalendarDayView* pView);

  using CXTPCalendarThemePart::Draw;

  // The calendar window's day view, null without theme or window.
  CXTPCalendarDayView* GetDayView() const;
  // The window's second-scale switch.
  BOOL IsScale2Visible() const;

 protected:
  // The days side by side from x to rc.right, wider by their groups.
  void AdjustDays(CXTPCalendarDayView* pView, CDC* pDC, const CRect& rc, int x);
};
