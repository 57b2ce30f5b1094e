// What the calendar print view prints: the day view's time range, the
// month view's date range and the date header above the calendar, besides
// the shared margins, grey printing and page header and footer.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPPrintOptions.h"

class CXTPCalendarControlViewPrintOptions : public CXTPPrintOptions {
  DECLARE_DYNCREATE(CXTPCalendarControlViewPrintOptions)
 public:
  // 08:00 to 19:00 with the range on, no month range, the date header on
  // in the icon title font (24 high, bold) with adjacent months. Raises
  // the invalid-argument exception without a resource manager.
  CXTPCalendarControlViewPrintOptions();

  // The resource language when the calendar uses the resource locale,
  // else the user's default locale.
  LCID GetLocaleId() override;

  // Only the time of day counts.
  COleDateTime m_dtDayViewPrintFrom;
  COleDateTime m_dtDayViewPrintTo;
  BOOL m_bDayViewPrintRange;
  // A month range is set only when both are valid.
  COleDateTime m_dtMonthViewPrintFrom;
  COleDateTime m_dtMonthViewPrintTo;
  BOOL m_bPrintDateHeader;
  LOGFONT m_lfDateHeaderFont;
  LOGFONT m_lfDateHeaderWeekDayFont;
  LOGFONT m_lfDateHeaderCalendarFont;
  // One month calendar in the header comes with its neighbours.
  BOOL m_bDateHeaderAdjacentMonths;
};
