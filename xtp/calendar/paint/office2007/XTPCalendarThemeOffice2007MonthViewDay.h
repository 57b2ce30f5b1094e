// The Office 2007 month view's day cell (child "Day" of the month view
// part) and its header strip: a background alternating light and dark by
// month, tinted or hatched by the day's busy kind, the borders of the
// grid and of today, the header, the day's events and the expand button.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Day.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthViewEvent.h"

class CXTPCalendarThemeOffice2007::CTOMonthViewDay
    : public virtual CXTPCalendarThemeOffice2007::CTODay,
      public virtual CXTPCalendarTheme::CTOMonthViewDay {
 public:
  // The user action a click on the expand button posts.
  static constexpr WPARAM kUserActionExpandDay = 0x80000001;
  // Before-draw kind of the day's events.
  static constexpr DWORD kBeforeDrawEvent = 0x2000;

  CTOMonthViewDay() = default;
  ~CTOMonthViewDay() override = default;

  virtual CTOMonthViewDayHeader* GetHeaderPartX() { return m_pHeaderPart; }
  virtual void SetHeaderPart(CTOMonthViewDayHeader* pPart);
  virtual CTOMonthViewEvent_MultiDay* GetMultiDayEventPartX() { return m_pMultiDayEventPart; }
  virtual void SetMultiDayEventPart(CTOMonthViewEvent_MultiDay* pPart);
  virtual CTOMonthViewEvent_SingleDay* GetSingleDayEventPartX() { return m_pSingleDayEventPart; }
  virtual void SetSingleDayEventPart(CTOMonthViewEvent_SingleDay* pPart);

  // The busy kind, hatch and custom backgrounds of the day about to be
  // drawn.
  void SetDynColors(CXTPCalendarViewDay* pViewDay);
  int GetBusyKind() const { return m_nBusyKind; }
  COLORREF GetHatchColor() const { return m_clrHatch; }
  BOOL IsHatchSet() const { return m_bHatch; }

  CXTPCalendarTheme::CTOMonthViewDayHeader* GetHeaderPart() override;
  CXTPCalendarTheme::CTOMonthViewEvent_MultiDay* GetMultiDayEventPart() override;
  CXTPCalendarTheme::CTOMonthViewEvent_SingleDay* GetSingleDayEventPart() override;
  using CXTPCalendarThemeOffice2007::CTODay::HitTestExpandButton;

  // The five colours, then the part base (children).
  void Serialize(CArchive& ar) override;
  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // Section "MonthViewDay", the children inside it.
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // pObject: the CXTPCalendarMonthViewDay.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  void OnMouseMove(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;
  CXTPCalendarThemePart* CreateChild2() override;

 protected:
  CTOMonthViewDayHeader* m_pHeaderPart = nullptr;
  CTOMonthViewEvent_MultiDay* m_pMultiDayEventPart = nullptr;
  CTOMonthViewEvent_SingleDay* m_pSingleDayEventPart = nullptr;
  // Written by SetDynColors before each day is drawn.
  COLORREF m_clrHatch = 0;
  int m_nBusyKind = -1;
  BOOL m_bHatch = FALSE;
};

// The strip at the top of a day cell: the day number, or the view's
// day-header text on the first day shown and on the first of a month.
class CXTPCalendarThemeOffice2007::CTOMonthViewDayHeader
    : public virtual CXTPCalendarThemeOffice2007::CTOHeader,
      public virtual CXTPCalendarTheme::CTOMonthViewDayHeader {
 public:
  // Ask-item-text codes of the three texts.
  static constexpr DWORD kItemLeftText = 0x800000;
  static constexpr DWORD kItemCenterText = 0x1000000;
  static constexpr DWORD kItemRightText = 0x2000000;

  CTOMonthViewDayHeader() = default;
  ~CTOMonthViewDayHeader() override = default;

  using CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  using CXTPCalendarTheme::CTOHeader::Draw;
  // pObject: the CXTPCalendarMonthViewDay.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }

  // The header state flags of the day (selected, today, first and last
  // of its week row; hot is the caller's).
  DWORD GetDayFlags(CXTPCalendarViewDay* pViewDay);
  // The day's left text before a handler changes it.
  CString GetLeftText(CXTPCalendarViewDay* pViewDay);
};
