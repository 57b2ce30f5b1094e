// A column of time labels at the left of the day view: one label per row,
// or one block per hour for rows shorter than an hour, in the locale's
// clock, shifted by a time zone for the second scale, with the mark of the
// current time on the main scale.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"

class CXTPCalendarDayView;
struct XTP_CALENDAR_HITTESTINFO;

// The clock of the calendar locale, read again on every refresh.
struct XTP_LC_TIMEFORMAT {
  XTP_LC_TIMEFORMAT() = default;
  virtual ~XTP_LC_TIMEFORMAT() = default;
  virtual void Refresh();

  BOOL bLocked = FALSE;
  BOOL b12HFormat = TRUE;
  BOOL bLeadingZeroTime = TRUE;
  CString strSeparator = L":";
  CString strAM = L"am";
  CString strPM = L"pm";
};

// The scale's rectangles as the theme layout writes them too: the whole
// column, the labels beside the time cells and the left edge at layout.
struct XTP_CALENDAR_THEME_TIMESCALE_LAYOUT {
  CRect m_rcTimeZone = CRect(0, 0, 0, 0);
  CRect m_rcHeader = CRect(0, 0, 0, 0);
  int m_nXPosition = 0;
};

class CXTPCalendarDayViewTimeScale : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarDayViewTimeScale)
 public:
  CXTPCalendarDayViewTimeScale(CXTPCalendarDayView* pView, BOOL bVisible = TRUE,
                               BOOL bDrawNowLine = FALSE);
  ~CXTPCalendarDayViewTimeScale() override = default;

  // The labels area below the all-day area; whether the current-time mark
  // is drawn.
  virtual void AdjustLayout(CDC* pDC);
  // The label of a time; the hour and minutes texts of an hour block.
  virtual CString Format(COleDateTime dtTime, BOOL bTopCell, CString* pHour, CString* pMin);
  virtual BOOL IsCurrentTimeScale() const { return m_bDrawNowLineDyn; }

  // Measures and keeps the width the scale needs.
  int CalcWidth(CDC* pDC);
  void Draw(CDC* pDC);
  // Draws unmirrored on a right-to-left DC.
  void DrawRTL(CDC* pDC);
  // The time of the row under the point, without the zone shift.
  BOOL HitTest(XTP_CALENDAR_HITTESTINFO* pHitTest) const;

  CRect GetRect() const { return m_Layout.m_rcTimeZone; }
  CRect GetLabelsRect() const { return m_Layout.m_rcHeader; }
  void SetRect(const CRect& rc) { m_Layout.m_rcTimeZone = rc; }
  int GetWidth() const { return m_nWidth; }
  BOOL IsVisible() const { return m_bVisible; }
  void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
  CString GetCaption() const { return m_strCaption; }
  void SetCaption(LPCTSTR pcszCaption) { m_strCaption = pcszCaption ? pcszCaption : L""; }
  int GetTimeshift() const { return m_nTimeshift_min; }
  void SetTimeshift(int nMinutes) { m_nTimeshift_min = nMinutes; }
  BOOL IsDrawNowLine() const { return m_bDrawNowLine; }
  CXTPCalendarDayView* GetView() const { return m_pDayView; }
  // The y of the current time in the labels area, as Draw places it.
  int GetCurrentTimeY() const;

  // The current-time mark is allowed on this scale.
  BOOL m_bDrawNowLineDyn;
  XTP_CALENDAR_THEME_TIMESCALE_LAYOUT m_Layout;
  XTP_LC_TIMEFORMAT m_TimeFormat;

 protected:
  CXTPCalendarDayView* m_pDayView;
  CString m_strCaption;
  int m_nTimeshift_min;
  BOOL m_bVisible;
  int m_nWidth;
  BOOL m_bDrawNowLine;
};
