// The calendar's settings kept with its data: work week and hours, the
// first day of the week, the day view's scale, the in-place editing
// switches and the views' display switches. Values only: nothing here
// validates or notifies.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"

class CXTPCalendarData;
class CXTPPropExchange;

class CXTPCalendarOptions : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarOptions)
 public:
  // The defaults; the tooltip text in the current resource language.
  CXTPCalendarOptions();
  ~CXTPCalendarOptions() override;

  // Version 7; older sections leave what they do not hold as it is, except
  // the fields they reset.
  void DoPropExchange(CXTPPropExchange* pPX);
  // The old provider drops its reference; pDataProvider (not referenced
  // here) takes one and drops the options it held.
  void SetDataProvider(CXTPCalendarData* pDataProvider);

  int nWorkWeekMask;
  int nFirstDayOfTheWeek;
  COleDateTime dtWorkDayStartTime;
  COleDateTime dtWorkDayEndTime;
  COleDateTime dtScaleMinTime;
  COleDateTime dtScaleMaxTime;
  BOOL bEnableInPlaceEditEventSubject_ByF2;
  BOOL bEnableInPlaceEditEventSubject_ByMouseClick;
  BOOL bEnableInPlaceEditEventSubject_ByTab;
  BOOL bEnableInPlaceEditEventSubject_AfterEventResize;
  BOOL bEnableInPlaceCreateEvent;
  BOOL bUseOutlookFontGlyphs;
  BOOL bDayView_AutoResetBusyFlag;
  int nDayView_ScaleInterval;
  CString strDayView_ScaleLabel;
  CString strDayView_Scale2Label;
  BOOL bDayView_Scale2Visible;
  TIME_ZONE_INFORMATION tziDayView_Scale2TimeZone;
  int nDayView_CurrentTimeMarkVisible;
  BOOL bDayView_TimeScaleShowMinutes;
  BOOL bShowAllDayExpandButton;
  BOOL bMonthView_CompressWeekendDays;
  BOOL bMonthView_ShowEndDate;
  BOOL bMonthView_ShowTimeAsClocks;
  BOOL bMonthView_HideTimes;
  BOOL bWeekView_ShowEndDate;
  BOOL bWeekView_ShowTimeAsClocks;
  BOOL bTimelineCompactEvents;
  // Bits 1, 2 month view times; 4, 8 week view; 16 day view location line;
  // 128, 256 classic day view painting.
  int nAdditionalOptions;
  BOOL bThemedCellBackground;
  BOOL bThemedPainter;
  BOOL bEnableAddNewTooltip;
  CString strTooltipAddNewText;
  BOOL bEnablePrevNextEventButtons;
  // Not referenced: the provider holds the options.
  CXTPCalendarData* m_pDataProvider;
};
