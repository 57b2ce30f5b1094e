// The Office 2007 month view's event parts: the view's "Event" part,
// whose values the day's two drawing parts start from, and the day's
// "MultiDayEvent" part (one bar per week row, rounded at the event's real
// ends, square with an arrow where it goes on beyond the view) and
// "SingleDayEvent" part (one line: times, subject and location). All
// three lay an event out on one row of its day cell.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthViewEvent.h"

class CXTPCalendarMonthViewEvent;

class CXTPCalendarThemeOffice2007::CTOMonthViewEvent
    : public virtual CXTPCalendarThemeOffice2007::CTOEvent,
      public virtual CXTPCalendarTheme::CTOMonthViewEvent {
 public:
  CTOMonthViewEvent() = default;
  ~CTOMonthViewEvent() override = default;

  virtual CTOEventIconsToDraw* GetEventIconsToDrawX() { return m_pEventIconsToDraw; }
  virtual void SetEventIconsToDraw(CTOEventIconsToDraw* pPart);
  virtual CTOFormula_MulDivC* GetHeightFormulaX() { return m_pHeightFormula; }
  virtual void SetHeightFormula(CTOFormula_MulDivC* pPart);

  // Row nEventPlaceNumber of the day's events area.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rcEventsArea,
                    int nEventPlaceNumber) override;
  CTOFormula_MulDivC* GetHeightFormula() override { return m_pHeightFormula; }
  CTOEventIconsToDraw* GetEventIconsToDraw() override { return m_pEventIconsToDraw; }

  using CXTPCalendarThemePart::RefreshMetrics;
  // The theme's event part's values, formula (14, 10, 1), no icons.
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;

 protected:
  // The month view's "Event" part, which the drawing parts copy.
  CXTPCalendarThemeOffice2007::CTOEvent* GetMonthViewEventPart() const;

  CTOEventIconsToDraw* m_pEventIconsToDraw = nullptr;
  CTOFormula_MulDivC* m_pHeightFormula = nullptr;
};

class CXTPCalendarThemeOffice2007::CTOMonthViewEvent_MultiDay
    : public virtual CXTPCalendarThemeOffice2007::CTOMonthViewEvent,
      public virtual CXTPCalendarTheme::CTOMonthViewEvent_MultiDay {
 public:
  CTOMonthViewEvent_MultiDay() = default;
  ~CTOMonthViewEvent_MultiDay() override = default;

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // The piece of a bar that begins in this day (pObject's month view
  // event); not while its subject is edited in place.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
};

class CXTPCalendarThemeOffice2007::CTOMonthViewEvent_SingleDay
    : public virtual CXTPCalendarThemeOffice2007::CTOMonthViewEvent,
      public virtual CXTPCalendarTheme::CTOMonthViewEvent_SingleDay {
 public:
  CTOMonthViewEvent_SingleDay() = default;
  ~CTOMonthViewEvent_SingleDay() override = default;

  // rc in the event's colours.
  virtual void DrawBackground(CDC* pDC, const CRect& rc, CXTPCalendarViewEvent* pViewEvent);
  // The start and end times at rc's left, as the month-view time bits of
  // the options ask and when they fit in half the line; the width taken and
  // the text height.
  virtual CSize DrawLineTimes(CDC* pDC, const CRect& rc, CXTPCalendarMonthViewEvent* pViewEvent);
  // Subject and location left-aligned in rc, cut with an ellipsis.
  virtual void DrawSubject(CDC* pDC, const CRect& rc, CXTPCalendarMonthViewEvent* pViewEvent);

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;

  using CXTPCalendarThemeOffice2007::CTOEvent::GetEventColors;
  // An unselected line coloured by its category or label is framed in
  // its background's light colour.
  void GetEventColors(CDC* pDC, CXTPCalendarViewEvent* pViewEvent, COLORREF& clrBorder,
                      COLORREF& clrBorderNotSel,
                      CXTPPaintManagerColorGradient& grclrBackground) override;
};
