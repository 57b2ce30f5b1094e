// The Office 2007 day view's event parts: the day view's own event part
// (child "Event" of the day view) with its icon switches and height
// formula, and the two event parts of a group column that take their
// standard values from it: the bars of all-day and multi-day events in
// the all-day area, and the boxes of timed events in the time cells,
// which stand side by side where their times overlap.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"

class CXTPCalendarThemeOffice2007::CTODayViewEvent
    : public virtual CXTPCalendarThemeOffice2007::CTOEvent,
      public virtual CXTPCalendarTheme::CTODayViewEvent {
 public:
  CTODayViewEvent() = default;
  ~CTODayViewEvent() override = default;

  virtual CTOEventIconsToDraw* GetEventIconsToDrawX() { return m_pEventIconsToDraw; }
  virtual void SetEventIconsToDraw(CTOEventIconsToDraw* pPart);
  virtual CTOFormula_MulDivC* GetHeightFormulaX() { return m_pHeightFormula; }
  virtual void SetHeightFormula(CTOFormula_MulDivC* pPart);

  CTOEventIconsToDraw* GetEventIconsToDraw() override { return GetEventIconsToDrawX(); }
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }

  using CXTPCalendarThemeOffice2007::CTOEvent::RefreshMetrics;
  // The theme's event part as the standard, the day view's formula
  // (14, 10, 1) and its icon switches.
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // The icon switches and the height formula.
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;

 protected:
  // What the bar and box parts refresh alike: the day view's event part
  // as the standard, then the normal border and gradient and the selected
  // border by their colour ids, the selected gradient the normal one.
  void RefreshStateColors(int nBorderID, int nLightID, int nDarkID, int nSelectedBorderID);

  CTOEventIconsToDraw* m_pEventIconsToDraw = nullptr;
  CTOFormula_MulDivC* m_pHeightFormula = nullptr;
};

class CXTPCalendarThemeOffice2007::CTODayViewEvent_MultiDay
    : public virtual CXTPCalendarThemeOffice2007::CTODayViewEvent,
      public virtual CXTPCalendarTheme::CTODayViewEvent_MultiDay {
 public:
  // What FormatFromToDate formats.
  static constexpr int kFromDate = 1;
  static constexpr int kToDate = 2;

  CTODayViewEvent_MultiDay() = default;
  ~CTODayViewEvent_MultiDay() override = default;

  // The event's start after the left arrow at nX; rcText receives where
  // it went, empty at nX when the bar is too narrow for it.
  virtual BOOL DrawFromText(CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                            CThemeFontColorSetValue* pFontColor, CRect& rcText, int nX);
  // The event's end before the right arrow at nX.
  virtual BOOL DrawToText(CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                          CThemeFontColorSetValue* pFontColor, CRect& rcText, int nX);
  // kFromDate: the start in the from format; otherwise the end in the to
  // format, an end at midnight shown as the day before.
  virtual CString FormatFromToDate(CXTPCalendarViewEvent* pViewEvent, int nType);

  // The all-day row nEventPlaceNumber of the window's day view.
  void CalcEventVerticalRect(CRect& rc, int nEventPlaceNumber) override;
  // The bar in its row, 8 pixels in from the column's edge at the event's
  // real start and end.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc, int nEventPlaceNumber) override;

  using CXTPCalendarThemeOffice2007::CTODayViewEvent::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // Section "DayViewEvent_MultiDay" holding the formats and "Event".
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void Serialize(CArchive& ar) override;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;

  CXTPCalendarThemeStringValue m_strDateFormatFrom;
  CXTPCalendarThemeStringValue m_strDateFormatTo;
  // Shows "From" and "To" even at a bar cut at one end only, and in bars
  // narrower than six times their width. Neither exchanged nor archived.
  CXTPCalendarThemeBOOLValue m_bShowFromToAlways;

 protected:
  BOOL DrawFromToText(CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                      CThemeFontColorSetValue* pFontColor, CRect& rcText, int nX, int nType);
};

class CXTPCalendarThemeOffice2007::CTODayViewEvent_SingleDay
    : public virtual CXTPCalendarThemeOffice2007::CTODayViewEvent,
      public virtual CXTPCalendarTheme::CTODayViewEvent_SingleDay {
 public:
  // Pixels at the right of the column that no box covers.
  static constexpr int kColumnMargin = 5;
  // Columns this narrow or narrower make the column count shrink.
  static constexpr int kNarrowColumnWidth = 5;
  // How far right of its event rectangle a box shorter than a row starts.
  static constexpr int kShortEventIndent = 5;

  CTODayViewEvent_SingleDay() = default;
  ~CTODayViewEvent_SingleDay() override = default;

  // The box of a day-view event in rc, the group's events area: across
  // from the event's place and place count, down from its times on the
  // time scale. nEventPlaceNumber is not read: the view event holds its
  // place.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc, int nEventPlaceNumber) override;

  using CXTPCalendarThemeOffice2007::CTODayViewEvent::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // None on a printing DC or in the flat style.
  void DrawShadow(CDC* pDC, CXTPCalendarViewEvent* pViewEvent) override;

  // The box lasts less than one row of the scale: its busy-time strip is
  // more than a pixel shorter than the group's rows.
  static BOOL IsShortEvent(CXTPCalendarViewEvent* pViewEvent);
};
