// The Office 2007 day column of the day view (child "Day" of the day
// view part): a border around the day below its header, wider and in the
// header's today colour for today, its header and group parts, and a
// redraw when the mouse enters or leaves the day's header.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"

class CXTPCalendarThemeOffice2007::CTODayViewDay : public virtual CXTPCalendarTheme::CTODayViewDay {
 public:
  CTODayViewDay() = default;
  ~CTODayViewDay() override = default;

  virtual CTODayViewDayHeader* GetHeaderPartX() { return m_pHeaderPart; }
  virtual void SetHeaderPart(CTODayViewDayHeader* pPart);
  virtual CTODayViewDayGroup* GetGroupPartX() { return m_pGroupPart; }
  virtual void SetGroupPart(CTODayViewDayGroup* pPart);

  // The border colour, then the part base (children).
  void Serialize(CArchive& ar) override;
  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // Section "DayViewDay".
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // The base drawing, then the day's bottom line.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  void OnMouseMove(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;

  // Inside the left, right and bottom border: 2 pixels at the sides for
  // today, 1 for other days and in the flat style.
  CRect GetDayBodyRect(CXTPCalendarViewDay* pViewDay, const CRect& rcDay) override;
  void DrawDayBorders(CXTPCalendarViewDay* pViewDay, CDC* pDC) override;
  CXTPCalendarTheme::CTOHeader* GetHeaderPart() override;
  CXTPCalendarTheme::CTODayViewDayGroup* GetGroupPart() override;

  // The border of today's column, else the border colour.
  COLORREF GetDayBorderColor(CXTPCalendarViewDay* pViewDay);

  CXTPPaintManagerColor m_clrBorderColor;
  CXTPPaintManagerColor m_clrTodayBorderColor;

 protected:
  void SetPartAt(int nIndex, CXTPCalendarThemePart* pPart, LPCTSTR pcszName);

  CTODayViewDayHeader* m_pHeaderPart = nullptr;
  CTODayViewDayGroup* m_pGroupPart = nullptr;
};
