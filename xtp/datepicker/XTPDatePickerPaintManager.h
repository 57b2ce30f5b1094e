// The date picker's painter: every colour, font and size of the month
// calendar, and the drawing of its parts. The window owns it through the
// reference count.
#pragma once

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/OleDateTime.h"
#include "xtp/base/XTPPaintManagerColor.h"

class CXTPDatePickerControl;
class CXTPDatePickerItemDay;
class CXTPDatePickerItemMonth;
class CXTPWinThemeWrapper;
class XTP_DAYITEM_METRICS;

class CXTPDatePickerPaintManager : public CCmdTarget {
 public:
  CXTPDatePickerPaintManager();
  ~CXTPDatePickerPaintManager() override;

  virtual void RefreshMetrics();
  virtual void DrawBackground(CDC* pDC, CRect rcClient);
  // With bDraw FALSE only shrinks the rectangle by the border's width.
  virtual void DrawBorder(CDC* pDC, const CXTPDatePickerControl* pControl, CRect& rcClient,
                          BOOL bDraw);
  virtual void DrawScrollTriangle(CDC* pDC, CRect rcSpot, BOOL bLeftDirection, COLORREF clrColor,
                                  BOOL bYears = FALSE);

  virtual COLORREF GetControlBackColor() { return m_clrControlBack; }
  virtual COLORREF GetDayBackColor() { return m_clrDayBack; }
  virtual COLORREF GetDayTextColor() { return m_clrDayText; }
  virtual CFont* GetDayTextFont() { return &m_fntDay; }
  virtual CFont* GetDayTextFontBold() { return &m_fntDayBold; }
  virtual COLORREF GetNonMonthDayBackColor() { return m_clrNonMonthDayBack; }
  virtual COLORREF GetNonMonthDayTextColor() { return m_clrNonMonthDayText; }
  virtual COLORREF GetSelectedDayBackColor() { return m_clrSelectedDayBack; }
  virtual COLORREF GetSelectedDayTextColor() { return m_clrSelectedDayText; }
  virtual COLORREF GetMonthHeaderBackColor() { return m_clrMonthHeaderBack; }
  virtual COLORREF GetMonthHeaderTextColor() { return m_clrMonthHeaderText; }
  virtual COLORREF GetDaysOfWeekBackColor() { return m_clrDaysOfWeekBack; }
  virtual COLORREF GetDaysOfWeekTextColor() { return m_clrDaysOfWeekText; }
  virtual COLORREF GetWeekNumberBackColor() { return m_clrWeekNumberBack; }
  virtual COLORREF GetWeekNumberTextColor() { return m_clrWeekNumberText; }
  virtual COLORREF GetListBackColor() { return m_clrListBack; }
  virtual COLORREF GetListTextColor() { return m_clrListText; }
  virtual COLORREF GetHighlightTodayColor() { return m_clrHighlightToday; }

  virtual void DrawButton(CDC* pDC, CRect rcButton, const CString& strButton, BOOL bIsDown,
                          BOOL bIsHighLight);
  // FALSE when the day is not shown (a neighbouring month's day the month hides).
  virtual BOOL DrawDay(CDC* pDC, CXTPDatePickerItemDay* pDay);
  virtual void DrawMonthHeader(CDC* pDC, CXTPDatePickerItemMonth* pMonth);
  virtual void DrawWeekNumbers(CDC* pDC, CXTPDatePickerItemMonth* pMonth);
  virtual void DrawDaysOfWeek(CDC* pDC, CXTPDatePickerItemMonth* pMonth);

  virtual CSize CalcDayCellSize(CDC* pDC);
  virtual CSize CalcMonthHeaderSize(CDC* pDC);
  virtual CSize CalcDaysOfWeekSize(CDC* pDC);
  virtual CSize CalcWeekNumbersSize(CDC* pDC);
  // Two week-number widths, shown or not.
  virtual CSize CalcMonthSize(CDC* pDC);

  virtual void EnableTheme(BOOL bEnable);
  virtual HCURSOR GetWeekNumberCursor() { return m_hCursorWeekNumber; }
  virtual void DrawTriangle(CDC* pDC, CPoint pt0, CPoint pt1, CPoint pt2, COLORREF clrColor);

  // Re-creates the eight fonts; the week-number font last, from the
  // caller's structure with its height reduced by a third.
  void SetFontIndirect(LOGFONT* pLogFont);

  // Only the month and day of the reference are used.
  void SetFirstWeekOfYear(const COleDateTime& dtReference) { m_dtFirstWeekOfYear = dtReference; }
  const COleDateTime& GetFirstWeekOfYear() const { return m_dtFirstWeekOfYear; }
  // The week number of the week row ending on dtLast.
  int CalcWeekNumber(const COleDateTime& dtLast, int nFirstWeekDays) const;

  // One drawing of the whole window (counted): inside it a day's number is
  // measured once per font of this painter, not once per cell.
  void BeginDrawPass();
  void EndDrawPass();
  // One month's run of day cells on a DC: this painter's fonts stay
  // selected from cell to cell, and the font before the run is put back at
  // its end. In a pass, the numbers of neighbouring cells of one look wait
  // to be drawn together; a day's drawing other than its number draws them
  // first (FlushDayRun).
  void BeginDayRun(CDC* pDC);
  void EndDayRun();
  void FlushDayRun();

  int GetPaintTheme() const { return m_nPaintTheme; }
  void SetPaintTheme(int nPaintTheme) { m_nPaintTheme = nPaintTheme; }
  BOOL IsThemeEnabled() const { return m_bEnableTheme; }

  int m_nDayExtraWidth = 6;
  int m_nDayExtraHeight = 2;

  CXTPPaintManagerColor m_clrControlBack;
  CXTPPaintManagerColor m_clrHighlightToday;
  CXTPPaintManagerColor m_clrSelectedDayBack;
  CXTPPaintManagerColor m_clrMonthHeaderBack;
  CXTPPaintManagerColor m_clrMonthHeaderText;
  CXTPPaintManagerColor m_clrSelectedDayText;
  CXTPPaintManagerColor m_clrMonthBorder;
  CXTPPaintManagerColor m_clrMonthHeaderButton;
  CXTPPaintManagerColor m_clrDayBack;
  CXTPPaintManagerColor m_clrDayText;
  CXTPPaintManagerColor m_clrNonMonthDayBack;
  CXTPPaintManagerColor m_clrNonMonthDayText;
  CXTPPaintManagerColor m_clrDaysOfWeekBack;
  CXTPPaintManagerColor m_clrDaysOfWeekText;
  CXTPPaintManagerColor m_clrWeekNumberBack;
  CXTPPaintManagerColor m_clrWeekNumberText;
  CXTPPaintManagerColor m_clrButtonText;
  CXTPPaintManagerColor m_clrButtonFace;
  CXTPPaintManagerColor m_clrListBack;
  CXTPPaintManagerColor m_clrListText;

  COLORREF m_clr3DShadow;
  COLORREF m_clr3DLight;
  COLORREF m_clr3DFace;
  COLORREF m_clrBtnText;
  COLORREF m_clrFlatBorder;

  CFont m_fntDay;
  CFont m_fntDayBold;
  CFont m_fntNonMonth;
  CFont m_fntMonthHeader;
  CFont m_fntDaysOfWeek;
  CFont m_fntWeekNumbers;
  CFont m_fntList;
  CFont m_fntButton;

 protected:
  void SetClassicColors();
  BOOL IsAppThemed();

  // What the looks share of a day: whether it is shown, its metrics
  // (released by the caller), its number and the focus marking.
  static BOOL IsDayShown(CXTPDatePickerItemDay* pDay, BOOL* pbOwnMonth);
  XTP_DAYITEM_METRICS* CreateDayMetrics(CXTPDatePickerItemDay* pDay, BOOL bOwnMonth, BOOL* pbSelected);
  // The day's number centred in its cell; with a fill colour, the cell is
  // filled first.
  void DrawDayNumber(CDC* pDC, CXTPDatePickerItemDay* pDay, XTP_DAYITEM_METRICS* pMetrics,
                     const COLORREF* pclrFill = nullptr);
  void DrawDayFocus(CDC* pDC, CXTPDatePickerItemDay* pDay, BOOL bTodayFrame);
  // The names of the row of days, fitted to the columns.
  void DrawDayNames(CDC* pDC, CXTPDatePickerItemMonth* pMonth, BOOL bUpperCase);
  // The button's caption in ButtonText with the button font.
  void DrawButtonCaption(CDC* pDC, CRect rcButton, const CString& strButton);

  BOOL m_bEnableTheme = TRUE;
  CXTPWinThemeWrapper* m_themeButton = nullptr;

 private:
  // The extent of day number n (1-31) in one of this painter's fonts,
  // measured in the pass; cx -1 while not measured.
  struct DayNumberExtents {
    HGDIOBJ hFont;
    BOOL bItalic;
    SIZE sizes[32];
    int advances[32][2];  // of the number's one or two digits
  };
  // A number waiting in the run, drawn as ExtTextOut would draw it alone.
  struct QueuedNumber {
    CRect rc;
    int x, y;
    WCHAR sz[2];
    int nLength;
    int advances[2];
    COLORREF clrText;
    int nBkMode;
    BOOL bFill;
    COLORREF clrFill;
  };
  BOOL IsOwnFont(HGDIOBJ hFont) const;
  const DayNumberExtents* PassExtents(HDC hdc, HGDIOBJ hFont, int nDay, LPCWSTR pszText,
                                      int nLength);
  std::vector<QueuedNumber> m_runQueue;
  int m_nDrawPass = 0;
  std::vector<DayNumberExtents> m_passExtents;
  HDC m_hRunDC = nullptr;
  HGDIOBJ m_hRunFont = nullptr;     // selected by the run, still in the DC
  HGDIOBJ m_hRunOldFont = nullptr;  // the DC's font before the run selected one

 protected:
  HCURSOR m_hCursorWeekNumber = nullptr;
  int m_nPaintTheme = 2;
  COleDateTime m_dtFirstWeekOfYear;
};
