// The Office 2007 day view part, root of the theme's child "DayView": the
// base day view's layout and drawing with the previous and next event
// buttons over the day columns, and its children: the header (settings
// only), the events, the time scale and the day column.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayView.h"

class CXTPCalendarThemeOffice2007::CTODayView : public virtual CXTPCalendarTheme::CTODayView {
 public:
  CTODayView() = default;
  ~CTODayView() override = default;

  virtual CTODayViewHeader* GetHeaderPartX() { return m_pHeaderPart; }
  virtual void SetHeaderPart(CTODayViewHeader* pPart);
  virtual CTODayViewTimeScale* GetTimeScalePartX() { return m_pTimeScalePart; }
  virtual void SetTimeScalePart(CTODayViewTimeScale* pPart);
  virtual CTODayViewDay* GetDayPartX() { return m_pDayPart; }
  virtual void SetDayPart(CTODayViewDay* pPart);

  // The day view's event part (child 1), the standard of the group
  // column's bar and box parts.
  virtual CTODayViewEvent* GetEventPartX() { return m_pEventPart; }
  virtual void SetEventPart(CTODayViewEvent* pPart);
  CXTPCalendarThemePart* CreateChild1() override;
  CXTPCalendarTheme::CTOEvent* GetEventPart() override;

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // Header, time scale, day column.
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild2() override;
  CXTPCalendarThemePart* CreateChild3() override;

  void AdjustLayout(CDC* pDC, const CRect& rc) override;
  using CXTPCalendarTheme::CTODayView::Draw;
  void Draw(CDC* pDC) override;
  CXTPCalendarTheme::CTOHeader* GetHeaderPart() override;
  CXTPCalendarTheme::CTODayViewTimeScale* GetTimeScalePart() override;
  CXTPCalendarTheme::CTODayViewDay* GetDayPart() override;
  BOOL IsTimeScaleSupported() override { return TRUE; }

  // Where the previous and next event buttons go in a view laid out in
  // rc: over the day columns, from the first day's left edge; the whole
  // of rc without an active view or its days.
  CRect GetPrevNextButtonsArea(const CRect& rc) const;

 protected:
  void SetPartAt(int nIndex, CXTPCalendarThemePart* pPart, LPCTSTR pcszName);

  CTODayViewHeader* m_pHeaderPart = nullptr;
  CTODayViewTimeScale* m_pTimeScalePart = nullptr;
  CTODayViewDay* m_pDayPart = nullptr;
  CTODayViewEvent* m_pEventPart = nullptr;
};
