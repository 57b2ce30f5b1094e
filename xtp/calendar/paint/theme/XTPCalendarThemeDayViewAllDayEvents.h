// The theme's part for the all-day band of one group: its background,
// selected or not, and its bottom line.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarDayViewGroup;

class CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents : public virtual CXTPCalendarThemePart {
 public:
  CTODayViewDayGroupAllDayEvents() = default;
  ~CTODayViewDayGroupAllDayEvents() override = default;

  // Called for each group just before its before-draw notification.
  virtual void SetDynColors(CXTPCalendarDayViewGroup* /*pGroup*/) {}

  void Serialize(CArchive& ar) override;
  // Section "DayViewDayGroupAllDayEvents".
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // pObject: the CXTPCalendarDayViewGroup.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;

  CXTPPaintManagerColor m_clrBackground;
  CXTPPaintManagerColor m_clrBackgroundSelected;
  CXTPPaintManagerColor m_clrBottomBorder;
};
