// The theme's part for one day column of the day view: its header in the
// view's day-header band, its group columns of equal width, and the order
// in which its groups and header are drawn.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarViewDay;

class CXTPCalendarTheme::CTODayViewDay : public virtual CXTPCalendarThemePart {
 public:
  CTODayViewDay() = default;
  ~CTODayViewDay() override = default;

  // pObject: the CXTPCalendarDayViewDay.
  virtual void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc);
  // The second drawing pass: the groups' all-day scroll arrows.
  virtual void DrawAllDayScrollArrows(CCmdTarget* pObject, CDC* pDC);
  virtual CRect GetDayBodyRect(CXTPCalendarViewDay* /*pViewDay*/, const CRect& rcDay) {
    return rcDay;
  }
  virtual void DrawDayBorders(CXTPCalendarViewDay* /*pViewDay*/, CDC* /*pDC*/) {}
  virtual CTOHeader* GetHeaderPart() { return nullptr; }
  virtual CTODayViewDayGroup* GetGroupPart() { return nullptr; }

  // The groups, then the header over them.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
};
