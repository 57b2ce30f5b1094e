// The Office 2007 week view (the theme's child "WeekView"): the base week
// view's two columns of day cells with the previous and next event
// buttons over them; each day cell with its background by work day,
// selection and busy kind, its borders, its date header, its events and
// its expand button; and the date header strip of a cell.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Day.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekViewEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekViewEvent.h"

class CXTPCalendarWeekViewDay;

class CXTPCalendarThemeOffice2007::CTOWeekView : public virtual CXTPCalendarTheme::CTOWeekView {
 public:
  CTOWeekView() = default;
  ~CTOWeekView() override = default;

  virtual CTOWeekViewEvent* GetEventPartX() { return m_pEventPart; }
  virtual void SetEventPart(CTOWeekViewEvent* pPart);
  virtual CTOWeekViewDay* GetDayPartX() { return m_pDayPart; }
  virtual void SetDayPart(CTOWeekViewDay* pPart);

  // The base layout, then the previous and next event buttons in rc.
  void AdjustLayout(CDC* pDC, const CRect& rc, BOOL bCallPostAdjustLayout) override;
  CXTPCalendarTheme::CTOWeekViewEvent* GetEventPart() override;
  CXTPCalendarTheme::CTOWeekViewDay* GetDayPart() override;

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // The base drawing of the days, then the buttons over them.
  using CXTPCalendarTheme::CTOWeekView::Draw;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // "Event" and "Day".
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;

 protected:
  CTOWeekViewEvent* m_pEventPart = nullptr;
  CTOWeekViewDay* m_pDayPart = nullptr;
};

class CXTPCalendarThemeOffice2007::CTOWeekViewDay
    : public virtual CXTPCalendarThemeOffice2007::CTODay,
      public virtual CXTPCalendarTheme::CTOWeekViewDay {
 public:
  // The before-draw object kind of a week view event.
  static constexpr DWORD kBeforeDrawEvent = 0x200000;
  // The user-action code of a week day's expand button.
  static constexpr UINT kUserActionExpandWeekDay = 0x80000002;

  CTOWeekViewDay() = default;
  ~CTOWeekViewDay() override = default;

  virtual CTOWeekViewDayHeader* GetHeaderPartX() { return m_pHeaderPart; }
  virtual void SetHeaderPart(CTOWeekViewDayHeader* pPart);
  virtual CTOWeekViewEvent_MultiDay* GetMultiDayEventPartX() { return m_pMultiDayEventPart; }
  virtual void SetMultiDayEventPart(CTOWeekViewEvent_MultiDay* pPart);
  virtual CTOWeekViewEvent_SingleDay* GetSingleDayEventPartX() { return m_pSingleDayEventPart; }
  virtual void SetSingleDayEventPart(CTOWeekViewEvent_SingleDay* pPart);

  CXTPCalendarTheme::CTOWeekViewDayHeader* GetHeaderPart() override;
  CXTPCalendarTheme::CTOWeekViewEvent_MultiDay* GetMultiDayEventPart() override;
  CXTPCalendarTheme::CTOWeekViewEvent_SingleDay* GetSingleDayEventPart() override;
  // The backgrounds and the hatch of the day's busy kind.
  void SetDynColors(CXTPCalendarWeekViewDay* pViewDay) override;

  // The five colours, then the part base (children).
  void Serialize(CArchive& ar) override;
  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // Section "WeekViewDay", the children inside it.
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // pObject: the CXTPCalendarWeekViewDay.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // A redraw when the expand button or the header turns hot or cold.
  void OnMouseMove(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  // A press on the expand button asks the window to show the day.
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  // "Header", "MultiDayEvent", "SingleDayEvent".
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;
  CXTPCalendarThemePart* CreateChild2() override;

  COLORREF GetHatchColor() const { return m_clrHatch; }
  int GetBusyStatus() const { return m_nBusyStatus; }

 protected:
  CTOWeekViewDayHeader* m_pHeaderPart = nullptr;
  CTOWeekViewEvent_MultiDay* m_pMultiDayEventPart = nullptr;
  CTOWeekViewEvent_SingleDay* m_pSingleDayEventPart = nullptr;
  COLORREF m_clrHatch = 0;
  int m_nBusyStatus = -1;
};

class CXTPCalendarThemeOffice2007::CTOWeekViewDayHeader
    : public virtual CXTPCalendarThemeOffice2007::CTOHeader,
      public virtual CXTPCalendarTheme::CTOWeekViewDayHeader {
 public:
  // Ask-item-text codes of the three texts.
  static constexpr DWORD kItemLeftText = 0x100000;
  static constexpr DWORD kItemCenterText = 0x200000;
  static constexpr DWORD kItemRightText = 0x400000;
  // Header flags of a day in the left and in the right column.
  static constexpr DWORD kLeftColumn = 0x10;
  static constexpr DWORD kRightColumn = 0x20;

  CTOWeekViewDayHeader() = default;
  ~CTOWeekViewDayHeader() override = default;

  // Only the view's first day has the view choose its header format.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) override;
  // The picture and the switch, then the base header.
  void Serialize(CArchive& ar) override;
  using CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  // Section "WeekViewDayHeader"; the switch from schema 24 on.
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // pObject: the CXTPCalendarWeekViewDay.
  using CXTPCalendarTheme::CTOHeader::Draw;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }

  CXTPCalendarThemeStringValue m_strHeaderFormat;
  CXTPCalendarThemeBOOLValue m_UseOffice2003HeaderFormat;
};
