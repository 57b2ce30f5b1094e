// The Office 2007 month view part, the theme's child "MonthView": a
// column of week headers at the left of the base month view's layout,
// the days drawn last to first with their busy colours, and the previous
// and next event buttons over the days. Its children: the header and
// event settings the day's parts copy, the week-day names row, the week
// header column and the day cell.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"

class CXTPCalendarThemeOffice2007::CTOMonthView : public virtual CXTPCalendarTheme::CTOMonthView {
 public:
  CTOMonthView() = default;
  ~CTOMonthView() override = default;

  virtual CTOHeader* GetHeaderPartX() { return m_pHeaderPart; }
  virtual void SetHeaderPart(CTOHeader* pPart);
  virtual CTOMonthViewEvent* GetEventPartX() { return m_pEventPart; }
  virtual void SetEventPart(CTOMonthViewEvent* pPart);
  virtual CTOMonthViewWeekDayHeader* GetWeekDayHeaderPartX() { return m_pWeekDayHeaderPart; }
  virtual void SetWeekDayHeaderPart(CTOMonthViewWeekDayHeader* pPart);
  virtual CTOHeader* GetWeekHeaderPart();
  virtual CTOMonthViewWeekHeader* GetWeekHeaderPartX() { return m_pWeekHeaderPart; }
  virtual void SetWeekHeaderPart(CTOMonthViewWeekHeader* pPart);
  virtual CTOMonthViewDay* GetDayPartX() { return m_pDayPart; }
  virtual void SetDayPart(CTOMonthViewDay* pPart);

  void AdjustLayout(CDC* pDC, const CRect& rc, BOOL bCallPostAdjustLayout) override;
  using CXTPCalendarTheme::CTOMonthView::Draw;
  void Draw(CDC* pDC) override;
  CXTPCalendarTheme::CTOHeader* GetHeaderPart() override;
  CXTPCalendarTheme::CTOMonthViewEvent* GetEventPart() override;
  CXTPCalendarTheme::CTOMonthViewWeekDayHeader* GetWeekDayHeaderPart() override;
  CXTPCalendarTheme::CTOMonthViewDay* GetDayPart() override;

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // The week header's answer.
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;
  CXTPCalendarThemePart* CreateChild2() override;
  CXTPCalendarThemePart* CreateChild3() override;
  CXTPCalendarThemePart* CreateChild4() override;

 protected:
  CTOHeader* m_pHeaderPart = nullptr;
  CTOMonthViewEvent* m_pEventPart = nullptr;
  CTOMonthViewWeekDayHeader* m_pWeekDayHeaderPart = nullptr;
  CTOMonthViewWeekHeader* m_pWeekHeaderPart = nullptr;
  CTOMonthViewDay* m_pDayPart = nullptr;
};
