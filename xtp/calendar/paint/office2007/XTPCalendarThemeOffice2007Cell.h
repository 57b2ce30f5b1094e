// The Office 2007 time cells of a group column: work and non-work colours
// from the theme, taller rows, and each cell tinted, lined and hatched by
// the long event that covers its start (the theme's dynamic background).
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewCell.h"

class CXTPCalendarThemeOffice2007::CTODayViewDayGroupCell
    : public virtual CXTPCalendarTheme::CTODayViewDayGroupCell {
 public:
  static constexpr int kCellHeight = 23;

  // The cell part's colour values, kept aside while one cell is drawn in
  // its own colours and put back afterwards.
  class CColorsCopy {
   public:
    explicit CColorsCopy(CTODayViewDayGroupCell* pPart);
    void Restore() const;

   private:
    CTODayViewDayGroupCell* m_pPart;
    CXTPPaintManagerColor m_arWork[4];
    CXTPPaintManagerColor m_arNonWork[4];
  };

  CTODayViewDayGroupCell() = default;
  ~CTODayViewDayGroupCell() override = default;

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  void DrawCell(CDC* pDC, const CRect& rc, const XTP_DAY_CELL_DRAW_INFO& info,
                CXTPPropsStateContext* pContext) override;
  void BeginGroupCells(CXTPCalendarDayViewGroup* pGroup) override;
  void EndGroupCells() override;
  int CalcHeight(CDC* /*pDC*/) override { return kCellHeight; }

  // -1: no hatch.
  COLORREF m_clrHatch = COLORREF(-1);
};
