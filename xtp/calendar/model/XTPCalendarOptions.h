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

// The bits of CXTPCalendarOptions::nAdditionalOptions, each read where the
// view it names lays out or draws its events.
enum XTPCalendarAdditionalOptions {
  // The month view's start time in every column width; the end time too,
  // where the month view shows end dates.
  xtpCalendarOptMonthViewShowStartTime = 0x1,
  xtpCalendarOptMonthViewShowEndTime = 0x2,
  // The week view's start time even where it does not fit; the end time
  // too, where the week view shows end dates.
  xtpCalendarOptWeekViewShowStartTime = 0x4,
  xtpCalendarOptWeekViewShowEndTime = 0x8,
  // The day view's texts end in a word ellipsis instead of wrapping; the
  // classic painter puts the location on a line of its own.
  xtpCalendarOptDayViewNoWordBreak = 0x10,
  // The classic day view puts the time text in front of the subject, or
  // on a line of its own where it is too wide.
  xtpCalendarOptDayViewPlaceTimeText = 0x80,
  // The classic day view's time text: the start time, and the end time
  // where it differs; placed as with the bit above.
  xtpCalendarOptDayViewShowStartEndTime = 0x100,
};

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
  // XTPCalendarAdditionalOptions bits.
  int nAdditionalOptions;
  BOOL bThemedCellBackground;
  BOOL bThemedPainter;
  BOOL bEnableAddNewTooltip;
  CString strTooltipAddNewText;
  BOOL bEnablePrevNextEventButtons;
  // Not referenced: the provider holds the options.
  CXTPCalendarData* m_pDataProvider;
};
