/*
 * Holds the calendar's settings, exchanges them with a property section and ties them to the data
 * provider that owns them. The constructor puts the settings in a usable state, which lets
 * DoPropExchange leave a field alone when an older section has no entry for it. The provider
 * counts a reference on the options, while the options keep only a bare pointer back.
 * SetDataProvider is where both sides of that tie are changed together.
 */
#include "xtp/calendar/model/XTPCalendarOptions.h"

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPResourceManager.h"

IMPLEMENT_DYNAMIC(CXTPCalendarOptions, CCmdTarget)

namespace {

// Raise this when entries are added, and read the new ones behind a version test in
// DoPropExchange, as the existing steps do.
constexpr long kOptionsVersion = 7;
// The schema from which sections hold the all-day expand button switch.
constexpr int kSchemaAllDayExpandButton = 37;

// The fixed date is day zero of the OLE calendar, so the value is a pure fraction of a day: 8:00
// becomes 8/24. Times built here compare with each other by time alone.
COleDateTime TimeOfDay(int nHour, int nMinute) {
  return COleDateTime(1899, 12, 30, nHour, nMinute, 0);
}

// A scale that ends at hour 0 ends at 23:59 instead.
void MendScaleEnd(COleDateTime& dtScaleEnd) {
  // The whole hour counts, so 0:30 is changed as well as 0:00. An end of 24:00 is hour 0 of the
  // next day and would otherwise sort before the scale's start.
  if (dtScaleEnd.GetHour() == 0) dtScaleEnd = TimeOfDay(23, 59);
}

}  // namespace

// The 495 in nAdditionalOptions is 0x1EF: it holds every bit named in XTPCalendarAdditionalOptions
// except xtpCalendarOptDayViewNoWordBreak (0x10), plus 0x20 and 0x40, which have no name there.
CXTPCalendarOptions::CXTPCalendarOptions()
    : nWorkWeekMask(62),
      nFirstDayOfTheWeek(2),
      dtWorkDayStartTime(TimeOfDay(8, 0)),
      dtWorkDayEndTime(TimeOfDay(17, 0)),
      dtScaleMinTime(TimeOfDay(7, 0)),
      dtScaleMaxTime(TimeOfDay(18, 0)),
      bEnableInPlaceEditEventSubject_ByF2(TRUE),
      bEnableInPlaceEditEventSubject_ByMouseClick(TRUE),
      bEnableInPlaceEditEventSubject_ByTab(TRUE),
      bEnableInPlaceEditEventSubject_AfterEventResize(TRUE),
      bEnableInPlaceCreateEvent(TRUE),
      bUseOutlookFontGlyphs(FALSE),
      bDayView_AutoResetBusyFlag(TRUE),
      nDayView_ScaleInterval(30),
      bDayView_Scale2Visible(FALSE),
      tziDayView_Scale2TimeZone(),
      nDayView_CurrentTimeMarkVisible(1),
      bDayView_TimeScaleShowMinutes(FALSE),
      bShowAllDayExpandButton(TRUE),
      bMonthView_CompressWeekendDays(TRUE),
      bMonthView_ShowEndDate(FALSE),
      bMonthView_ShowTimeAsClocks(FALSE),
      bMonthView_HideTimes(FALSE),
      bWeekView_ShowEndDate(FALSE),
      bWeekView_ShowTimeAsClocks(FALSE),
      bTimelineCompactEvents(TRUE),
      nAdditionalOptions(495),
      bThemedCellBackground(TRUE),
      bThemedPainter(FALSE),
      bEnableAddNewTooltip(TRUE),
      bEnablePrevNextEventButtons(TRUE),
      m_pDataProvider(nullptr) {
  ::GetTimeZoneInformation(&tziDayView_Scale2TimeZone);
  XTPResourceManager()->LoadString(&strTooltipAddNewText, XTP_IDS_CALENDAR_CLICK_TO_ADD_NEW_EVENT);
}

CXTPCalendarOptions::~CXTPCalendarOptions() = default;

// Handles a new provider, the same one again, or null to detach. With the same provider the tie is
// undone and then made anew, so the count ends where it began.
void CXTPCalendarOptions::SetDataProvider(CXTPCalendarData* pDataProvider) {
  // The reference this call may release can be the last one.
  InternalAddRef();
  // Only a provider that still points here owes a reference. If it has taken other options
  // meanwhile, nothing is released for it.
  if (m_pDataProvider && m_pDataProvider->m_pCalendarOptions == this) {
    m_pDataProvider->m_pCalendarOptions = nullptr;
    InternalRelease();
  }
  m_pDataProvider = pDataProvider;
  if (pDataProvider && pDataProvider->m_pCalendarOptions != this) {
    CXTPCalendarOptions* pOld = pDataProvider->m_pCalendarOptions;
    // The new reference is counted before the pointer is stored, and the provider's former options
    // are let go only after the switch.
    InternalAddRef();
    pDataProvider->m_pCalendarOptions = this;
    if (pOld) {
      // The former options forget the provider before their release, since they may live on
      // through other references and must not keep a pointer to a provider that no longer holds
      // them.
      if (pOld->m_pDataProvider == pDataProvider) pOld->m_pDataProvider = nullptr;
      pOld->InternalRelease();
    }
  }
  InternalRelease();
}

// Runs in both directions, so a step that must happen only on loading tests bLoading. The themed
// switches and bMonthView_HideTimes take no part and keep their values. A null pPX changes
// nothing.
void CXTPCalendarOptions::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  const BOOL bLoading = pPX->IsLoading();
  const long nVersionDefault = kOptionsVersion;
  const int nZero = 0, nOne = 1, nMask = 62, nMonday = 2, nInterval = 30;
  const BOOL bFalse = FALSE, bTrue = TRUE;

  long nVersion = kOptionsVersion;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  // Storing writes the current layout, so the version tests below must all pass whatever the
  // exchange left in nVersion.
  if (!bLoading) nVersion = kOptionsVersion;

  pPX->ExchangeProp(L"WorkWeekMask", VT_I4, &nWorkWeekMask, &nMask);
  pPX->ExchangeProp(L"FirstDayOfTheWeek", VT_I4, &nFirstDayOfTheWeek, &nMonday);
  pPX->ExchangeProp(L"WorkDayStartTime", VT_DATE, &dtWorkDayStartTime);
  pPX->ExchangeProp(L"WorkDayEndTime", VT_DATE, &dtWorkDayEndTime);
  if (nVersion >= 7) {
    pPX->ExchangeProp(L"ScaleMinTime", VT_DATE, &dtScaleMinTime);
    // Done on both sides of the exchange: here so that storing writes 23:59 rather than hour 0,
    // and again afterwards for a value just loaded.
    MendScaleEnd(dtScaleMaxTime);
    // The entry name has a prefix that the one for the minimum lacks. It is part of the stored
    // format, so renaming it would lose touch with values already saved.
    pPX->ExchangeProp(L"dtScaleMaxTime", VT_DATE, &dtScaleMaxTime);
    MendScaleEnd(dtScaleMaxTime);
  }
  pPX->ExchangeProp(L"EnableInPlaceEditEventSubject_ByF2", VT_BOOL,
                    &bEnableInPlaceEditEventSubject_ByF2, &bTrue);
  pPX->ExchangeProp(L"EnableInPlaceEditEventSubject_ByMouseClick", VT_BOOL,
                    &bEnableInPlaceEditEventSubject_ByMouseClick, &bTrue);
  pPX->ExchangeProp(L"EnableInPlaceEditEventSubject_ByTab", VT_BOOL,
                    &bEnableInPlaceEditEventSubject_ByTab, &bTrue);
  pPX->ExchangeProp(L"EnableInPlaceEditEventSubject_AfterEventResize", VT_BOOL,
                    &bEnableInPlaceEditEventSubject_AfterEventResize, &bTrue);
  pPX->ExchangeProp(L"EnableInPlaceCreateEvent", VT_BOOL, &bEnableInPlaceCreateEvent, &bTrue);
  if (nVersion >= 2)
    pPX->ExchangeProp(L"UseOutlookFontGlyphs", VT_BOOL, &bUseOutlookFontGlyphs, &bFalse);
  else if (bLoading)
    bUseOutlookFontGlyphs = FALSE;

  pPX->ExchangeProp(L"DayView_AutoResetBusyFlag", VT_BOOL, &bDayView_AutoResetBusyFlag, &bTrue);
  pPX->ExchangeProp(L"DayView_ScaleInterval", VT_I4, &nDayView_ScaleInterval, &nInterval);
  pPX->ExchangeProp(L"DayView_ScaleLabel", VT_LPSTR, &strDayView_ScaleLabel, L"");
  pPX->ExchangeProp(L"DayView_Scale2Label", VT_LPSTR, &strDayView_Scale2Label, L"");
  pPX->ExchangeProp(L"DayView_Scale2Visible", VT_BOOL, &bDayView_Scale2Visible, &bFalse);
  if (nVersion >= 3)
    pPX->ExchangeProp(L"DayView_CurrentTimeMarkVisible", VT_I4, &nDayView_CurrentTimeMarkVisible,
                      &nOne);
  else if (bLoading)
    nDayView_CurrentTimeMarkVisible = 1;
  pPX->ExchangeProp(L"DayView_TimeScaleShowMinutes", VT_BOOL, &bDayView_TimeScaleShowMinutes,
                    &bFalse);

  BYTE* pZone = reinterpret_cast<BYTE*>(&tziDayView_Scale2TimeZone);
  DWORD nZoneBytes = sizeof(tziDayView_Scale2TimeZone);
  // The structure travels as its raw bytes, so the stored form is tied to the Windows layout of
  // TIME_ZONE_INFORMATION.
  pPX->ExchangeBlock(L"DayView_Scale2TimeZone", pZone, nZoneBytes);

  pPX->ExchangeProp(L"MonthView_CompressWeekendDays", VT_BOOL, &bMonthView_CompressWeekendDays,
                    &bTrue);
  pPX->ExchangeProp(L"MonthView_ShowEndDate", VT_BOOL, &bMonthView_ShowEndDate, &bFalse);
  pPX->ExchangeProp(L"MonthView_ShowTimeAsClocks", VT_BOOL, &bMonthView_ShowTimeAsClocks, &bFalse);
  pPX->ExchangeProp(L"WeekView_ShowEndDate", VT_BOOL, &bWeekView_ShowEndDate, &bFalse);
  pPX->ExchangeProp(L"WeekView_ShowTimeAsClocks", VT_BOOL, &bWeekView_ShowTimeAsClocks, &bFalse);
  // Sections older than version 4 get 0 here, not the constructor's 495, so loading one turns all
  // these bits off.
  if (nVersion >= 4)
    pPX->ExchangeProp(L"AdditionalOptions", VT_I4, &nAdditionalOptions, &nZero);
  else if (bLoading)
    nAdditionalOptions = 0;
  if (nVersion >= 5) {
    CString strDefaultText;
    // The fallback text is loaded at the time of the exchange and so follows the resource language
    // then in use.
    XTPResourceManager()->LoadString(&strDefaultText, XTP_IDS_CALENDAR_CLICK_TO_ADD_NEW_EVENT);
    pPX->ExchangeProp(L"EnableAddNewTooltip", VT_BOOL, &bEnableAddNewTooltip, &bTrue);
    pPX->ExchangeProp(L"TooltipAddNewText", VT_LPSTR, &strTooltipAddNewText,
                      static_cast<LPCTSTR>(strDefaultText));
  }
  // Unlike the steps for versions 2 to 4 there is no reset for older sections: the switch keeps
  // the value it had before loading.
  if (nVersion >= 6)
    pPX->ExchangeProp(L"EnablePrevNextEventButtons", VT_BOOL, &bEnablePrevNextEventButtons, &bTrue);
  if (nVersion >= 7)
    pPX->ExchangeProp(L"CompactTimelineEvents", VT_BOOL, &bTimelineCompactEvents, &bTrue);
  // This one depends on the schema number of the whole exchange, not on this section's own
  // version.
  if (pPX->GetSchema() >= kSchemaAllDayExpandButton)
    pPX->ExchangeProp(L"ShowAllDayExpandButton", VT_BOOL, &bShowAllDayExpandButton, &bTrue);
}
