// The Office 2007 week view's event parts: the view's "Event" part with
// the values its day's two drawing parts start from, the bar of an event
// of several days ("MultiDayEvent") and the line of an event within one
// day ("SingleDayEvent"). All three lay an event out as one row of its
// day cell.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekViewEvent.h"

class CXTPCalendarWeekViewEvent;

class CXTPCalendarThemeOffice2007::CTOWeekViewEvent
    : public virtual CXTPCalendarThemeOffice2007::CTOEvent,
      public virtual CXTPCalendarTheme::CTOWeekViewEvent {
 public:
  CTOWeekViewEvent() = default;
  ~CTOWeekViewEvent() override = default;

  virtual CTOEventIconsToDraw* GetEventIconsToDrawX() { return m_pEventIconsToDraw; }
  virtual void SetEventIconsToDraw(CTOEventIconsToDraw* pPart);
  virtual CTOFormula_MulDivC* GetHeightFormulaX() { return m_pHeightFormula; }
  virtual void SetHeightFormula(CTOFormula_MulDivC* pPart);

  // pObject: the week view event; rcEventsArea: its day's events area.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rcEventsArea,
                    int nEventPlaceNumber) override;
  CTOFormula_MulDivC* GetHeightFormula() override { return m_pHeightFormula; }
  CTOEventIconsToDraw* GetEventIconsToDraw() override { return m_pEventIconsToDraw; }

  using CXTPCalendarThemePart::RefreshMetrics;
  // The theme's event part's values; a row of 1.4 font heights + 1 and
  // no icons by default.
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;

 protected:
  // The week view's "Event" part, whose values the drawing parts copy.
  CTOWeekViewEvent* GetWeekViewEventPart() const;

  CTOEventIconsToDraw* m_pEventIconsToDraw = nullptr;
  CTOFormula_MulDivC* m_pHeightFormula = nullptr;
};

class CXTPCalendarThemeOffice2007::CTOWeekViewEvent_MultiDay
    : public virtual CXTPCalendarThemeOffice2007::CTOWeekViewEvent,
      public virtual CXTPCalendarTheme::CTOWeekViewEvent_MultiDay {
 public:
  CTOWeekViewEvent_MultiDay() = default;
  ~CTOWeekViewEvent_MultiDay() override = default;

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // pObject: the week view event.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // A bar's times are drawn in its subject's font and colour.
  void GetTimeFontColor(CFont*& pFont, COLORREF& clr, BOOL bSelected) override;
};

class CXTPCalendarThemeOffice2007::CTOWeekViewEvent_SingleDay
    : public virtual CXTPCalendarThemeOffice2007::CTOWeekViewEvent,
      public virtual CXTPCalendarTheme::CTOWeekViewEvent_SingleDay {
 public:
  CTOWeekViewEvent_SingleDay() = default;
  ~CTOWeekViewEvent_SingleDay() override = default;

  // The line's shape in the event's colours.
  virtual void DrawBackground(CDC* pDC, const CRect& rc, CXTPCalendarWeekViewEvent* pViewEvent);
  // The start time and the end time (with "WeekView_ShowEndDate") as the
  // week-view time bits of the options ask, at the left of rc, as texts or
  // clocks ("WeekView_ShowTimeAsClocks"), whatever the line's width.
  virtual CSize DrawLineTimes(CDC* pDC, const CRect& rc, CXTPCalendarWeekViewEvent* pViewEvent);
  // Subject and location left-aligned in rc, the text rectangle.
  virtual void DrawSubject(CDC* pDC, const CRect& rc, CXTPCalendarWeekViewEvent* pViewEvent);

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // pObject: the week view event.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
};
