// The Office 2007 month view's two header parts around its grid: the row
// of week-day names above it (child "WeekDayHeader") and the column of
// week ranges at its left (child "WeekHeader"), whose click shows the
// week.
#pragma once

#include "mfc/core/Collections.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthViewEvent.h"

class CXTPCalendarThemeOffice2007::CTOMonthViewWeekDayHeader
    : public virtual CXTPCalendarThemeOffice2007::CTOHeader,
      public virtual CXTPCalendarTheme::CTOMonthViewWeekDayHeader {
 public:
  // Before-draw kind of the row and of each column.
  static constexpr DWORD kBeforeDraw = 0x4000;
  // The combined weekend name's index in the name arrays.
  static constexpr int kWeekendName = 7;

  CTOMonthViewWeekDayHeader() = default;
  ~CTOMonthViewWeekDayHeader() override = default;

  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }
  using CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  using CXTPCalendarTheme::CTOHeader::Draw;
  // pObject: the CXTPCalendarMonthView.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;

  // The column titles, by grid column: texts and the day of the week
  // (1 Sunday to 7 Saturday; 7 for a shared weekend column).
  void GetColumnNames(CXTPCalendarMonthView* pView, CString arNames[7], int arDayOfWeek[7]) const;

  BOOL m_bLongNamesFit = FALSE;
  BOOL m_bLongWeekendNameFits = FALSE;
  // 0 Sunday to 6 Saturday, 7 "Saturday/Sunday".
  CStringArray m_arLongDayNames;
  CStringArray m_arShortDayNames;
};

class CXTPCalendarThemeOffice2007::CTOMonthViewWeekHeader
    : public virtual CXTPCalendarThemeOffice2007::CTOHeader {
 public:
  static constexpr DWORD kBeforeDraw = 0x8000;
  // FormatWeekRangeTexts modes.
  enum { kBothTexts = 0, kNumericText = 1, kNamesText = 2 };

  CTOMonthViewWeekHeader() = default;
  ~CTOMonthViewWeekHeader() override = default;

  virtual int CalcWidth(CDC* pDC);
  virtual void FormatWeekRangeTexts(COleDateTime dtWeekBegin, CString* pstrNumeric,
                                    CString* pstrNames, int nMode);
  virtual CString FormatRange(LPCTSTR pcszDay1, LPCTSTR pcszMonth1, LPCTSTR pcszDay2,
                              LPCTSTR pcszMonth2, LPCTSTR pcszSeparator, int nDateOrder);

  // pObject: the CXTPCalendarMonthView; rc the column.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) override;
  // Upward text in the font already in pDC, centred along rc when it
  // fits.
  void DrawCenterText(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszText,
                      int* pnWidth = nullptr) override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }

  // The free space colour, then the header.
  void Serialize(CArchive& ar) override;
  using CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  // "MonthViewWeekHeader" beside the header's own section.
  void DoPropExchange(CXTPPropExchange* pPX) override;
  using CXTPCalendarTheme::CTOHeader::Draw;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // A click on a week selects its first day and shows the week.
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT nFlags, CPoint point) override;

  // The header of week w; empty without that week's first view day.
  CRect GetWeekRect(CXTPCalendarMonthView* pView, int nWeek) const;
  CRect GetColumnRect() const { return m_rcHeader; }
  BOOL IsNumericText() const { return m_bUseNumericText; }

  CXTPPaintManagerColor m_clrFreeSpaceBk;

 protected:
  CRect m_rcHeader = CRect(0, 0, 0, 0);
  BOOL m_bUseNumericText = TRUE;
};
