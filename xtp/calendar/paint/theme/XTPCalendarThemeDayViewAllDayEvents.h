// The theme's part for the all-day band of one group: its background,
// selected or not, and its bottom line.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarDayViewGroup;

class CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents : public virtual CXTPCalendarThemePart {
 public:
  // The three colours as they were before one group's dynamic colours,
  // put back when the scope ends so that values the application set
  // outlive the drawing.
  class CColorsScope {
   public:
    explicit CColorsScope(CTODayViewDayGroupAllDayEvents* pPart);
    ~CColorsScope();
    CColorsScope(const CColorsScope&) = delete;
    CColorsScope& operator=(const CColorsScope&) = delete;

   private:
    CTODayViewDayGroupAllDayEvents* m_pPart;
    CXTPPaintManagerColor m_clrBackground;
    CXTPPaintManagerColor m_clrBackgroundSelected;
    CXTPPaintManagerColor m_clrBottomBorder;
  };

  CTODayViewDayGroupAllDayEvents() = default;
  ~CTODayViewDayGroupAllDayEvents() override = default;

  // Called for each group just before its before-draw notification,
  // inside a CColorsScope.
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
