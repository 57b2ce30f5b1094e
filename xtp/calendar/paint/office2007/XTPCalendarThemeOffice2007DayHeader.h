// The Office 2007 header above each day column of the day view: the day
// number on the left and the weekday's name in the middle, as long a name
// as every day's column has room for, or the classic caption; and its
// state (selected, today, hot, first or last column).
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewHeaders.h"

class CXTPCalendarThemeOffice2007::CTODayViewDayHeader
    : public virtual CXTPCalendarThemeOffice2007::CTOHeader,
      public virtual CXTPCalendarTheme::CTODayViewDayHeader {
 public:
  // Which weekday name the headers show.
  enum { kNoDayName = 0, kAbbreviatedDayName = 1, kFullDayName = 2 };
  // Ask-item-text codes of the three texts.
  static constexpr DWORD kItemLeftText = 0x20000;
  static constexpr DWORD kItemCenterText = 0x40000;
  static constexpr DWORD kItemRightText = 0x80000;
  // Header flags of the first and the last column of the view.
  static constexpr DWORD kFirstColumn = 0x10;
  static constexpr DWORD kLastColumn = 0x20;

  CTODayViewDayHeader() = default;
  ~CTODayViewDayHeader() override = default;

  // The mode the first day's layout chose for all days.
  int GetDayNameMode() const { return m_nDayNameMode; }

  // The value, then the base header.
  void Serialize(CArchive& ar) override;
  using CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  // Section "DayViewDayHeader" from schema 24 on; older settings hold
  // the base header alone.
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // pObject: the CXTPCalendarDayViewDay.
  using CXTPCalendarTheme::CTOHeader::Draw;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  CXTPCalendarThemePart* CreateChild0() override;
  // Only the view's first day measures; its mode holds for all days.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }

  CXTPCalendarThemeBOOLValue m_UseOffice2003HeaderFormat;

 protected:
  int m_nDayNameMode = kNoDayName;
};
