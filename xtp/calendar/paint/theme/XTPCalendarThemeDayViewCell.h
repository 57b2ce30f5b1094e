// The theme's part for the time cells of a group: a work and a non-work
// colour set, the hour and in-hour lines along a cell's top edge, and the
// selected cell's colour.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarDayViewGroup;

// One time cell as a group hands it to the cell part (and to a
// before-draw handler of kind 0x40).
struct XTP_DAY_CELL_DRAW_INFO {
  int nIndex = 0;  // the row among all rows of the day
  DATE dtBeginTime = 0.0;
  BOOL bSelected = FALSE;
  BOOL bWorkCell = FALSE;
  CXTPCalendarDayViewGroup* pViewGroup = nullptr;
};

class CXTPCalendarTheme::CTODayViewDayGroupCell : public virtual CXTPCalendarThemePart {
 public:
  // Before-draw kind of a time cell.
  static constexpr DWORD kDrawCell = 0x40;

  struct XTP_GROUP_CELL_COLOR_SET {
    XTP_GROUP_CELL_COLOR_SET() = default;
    virtual ~XTP_GROUP_CELL_COLOR_SET() = default;
    XTP_GROUP_CELL_COLOR_SET(const XTP_GROUP_CELL_COLOR_SET&) = delete;
    XTP_GROUP_CELL_COLOR_SET& operator=(const XTP_GROUP_CELL_COLOR_SET&) = delete;
    virtual void Serialize(CArchive& ar);
    // Section pcszName, emptied when storing.
    void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszName);

    CXTPPaintManagerColor clrBackground;
    // The line above a cell inside an hour, and above one that starts it.
    CXTPPaintManagerColor clrBorderBottomInHour;
    CXTPPaintManagerColor clrBorderBottomHour;
    CXTPPaintManagerColor clrSelected;
  };

  CTODayViewDayGroupCell() = default;
  ~CTODayViewDayGroupCell() override = default;

  // pContext: the group's snapshot context for kind 0x40, or null.
  virtual void DrawCell(CDC* pDC, const CRect& rc, const XTP_DAY_CELL_DRAW_INFO& info,
                        CXTPPropsStateContext* pContext);
  virtual int CalcHeight(CDC* /*pDC*/) { return 19; }
  // Around the cells of one group in one drawing, so that a part can
  // gather once what all of the group's cells read.
  virtual void BeginGroupCells(CXTPCalendarDayViewGroup* /*pGroup*/) {}
  virtual void EndGroupCells() {}

  void Serialize(CArchive& ar) override;
  // Section "DayViewDayGroupCell" with "WorkCell" and "NonWorkCell".
  void DoPropExchange(CXTPPropExchange* pPX) override;

  XTP_GROUP_CELL_COLOR_SET m_clrsetWorkCell;
  XTP_GROUP_CELL_COLOR_SET m_clrsetNonWorkCell;
};
