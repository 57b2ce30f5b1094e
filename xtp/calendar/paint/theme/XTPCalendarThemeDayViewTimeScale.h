// The theme part that measures, lays out and draws a day view's time
// scales: one label per row for whole-hour intervals, else a large hour
// number per hour with minute labels beside it, the caption above, and
// the current-time marker.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFontColorSetValue.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"

class CXTPCalendarDayViewTimeScale;
struct XTP_LC_TIMEFORMAT;

// What a before-draw handler of a label (kind 4) is told.
struct XTP_TIME_SCALE_CELL_DRAW_INFO {
  int nTimeScale;  // 1 or 2
  int nIndex;      // the row, or the hour of a block; -1 when not known
  DATE dtTime;
  int nMinutes;  // -1 the hour text, 0 the text beside it, else a minute label
};

class CXTPCalendarTheme::CTODayViewTimeScale : public virtual CXTPCalendarThemePart {
 public:
  // Before-draw object kinds.
  static constexpr DWORD kDrawScale = 0x1;
  static constexpr DWORD kDrawCaption = 0x2;
  static constexpr DWORD kDrawLabel = 0x4;

  CTODayViewTimeScale();
  ~CTODayViewTimeScale() override = default;

  virtual CTOFormula_MulDivC* GetHeightFormula() { return nullptr; }
  virtual void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc);
  virtual int CalcHeight(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS);
  // At least 42.
  virtual int CalcWidth(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, int nRowHeight);
  virtual int CalcMinutesColumnWidth(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, int* pnCharWidth);
  // 0 for the day view's second scale, else 4.
  virtual int GetRightGap(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS);
  virtual void DrawOneLineCell(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, const CRect& rc,
                               const CString& strHour, const CString& strMin,
                               CThemeFontColorSetValue* pHourFont,
                               CThemeFontColorSetValue* pMinFont, CXTPPropsStateContext* pContext,
                               XTP_TIME_SCALE_CELL_DRAW_INFO* pInfo);
  virtual void DrawHourBlock(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, const CRect& rc,
                             int nRowsPerHour, const CString& strHour, const CString& strMin,
                             CThemeFontColorSetValue* pHourFont, CThemeFontColorSetValue* pMinFont,
                             CXTPPropsStateContext* pContext, XTP_TIME_SCALE_CELL_DRAW_INFO* pInfo);
  virtual void DrawCaption(CDC* pDC, const CRect& rc, const CString& strText,
                           CThemeFontColorSetValue* pFont);
  // Empty without a scale, its view, or visible rows.
  virtual CRect GetNowLineRect(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS);
  virtual void DrawCurrentTimeMarkBackground(CDC* pDC, const CRect& rc);
  virtual void DrawCurrentTimeMark(CDC* pDC, const CRect& rc);
  virtual BOOL IsNowLineVisible(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS);
  // The hour font's height for the row through the hour font formula.
  virtual void FitHourFont(CDC* pDC, const CRect& rcRow);
  // BigBase's face with the hour font's own height.
  virtual void SyncHourFont(BOOL bStandard);

  // The hour, minute and AM/PM texts of t; the result hour, separator and
  // minutes.
  CString FormatTimeParts(const XTP_LC_TIMEFORMAT& fmt, COleDateTime t, BOOL bForceAmPm,
                          CString& strHour, CString& strMin, CString& strAmPm);

  using CXTPCalendarThemePart::Draw;
  using CXTPCalendarThemePart::RefreshMetrics;
  void Serialize(CArchive& ar) override;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  // Section "DayViewTimeScale".
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // pObject: the scale. Mirrored as a whole in a right-to-left window.
  void Draw(CCmdTarget* pObject, CDC* pDC) override;

  CXTPPaintManagerColor m_clrBackground;
  CXTPPaintManagerColor m_clrLine;
  CThemeFontColorSetValue m_fcsetCaption;
  CThemeFontColorSetValue m_fcsetAMPM;
  CThemeFontColorSetValue m_fcsetSmall;
  CThemeFontColorSetValue m_fcsetBigBase;
  CXTPPaintManagerColorGradient m_grclrNowLineBk;
  CXTPPaintManagerColor m_clrNowLine;
  CXTPCalendarThemeBOOLValue m_ShowMinutes;
  // Working state of a layout and a paint.
  CThemeFontColorSetValue m_fcsetBigHourFont;
  int m_nMinutesColumnWidth;
  int m_nCharWidth;
  CTOFormula_MulDivC m_hourFontFormula;

 protected:
  void DrawScale(CXTPCalendarDayViewTimeScale* pTS, CDC* pDC);
  void DrawOneLineMode(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, int nScale, int nRowHeight,
                       int nShift, CXTPPropsStateContext* pContext);
  void DrawHourMode(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, int nScale, int nRowHeight,
                    int nShift, const COleDateTimeSpan& spCell, double dPxPerMinute,
                    CXTPPropsStateContext* pContext);
};
