// The calendar print view's options and their defaults.
#include "xtp/calendar/views/XTPCalendarControlViewPrintOptions.h"

#include <algorithm>
#include <cstdlib>

#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPResourceManager.h"

IMPLEMENT_DYNCREATE(CXTPCalendarControlViewPrintOptions, CXTPPrintOptions)

CXTPCalendarControlViewPrintOptions::CXTPCalendarControlViewPrintOptions()
    : m_dtDayViewPrintFrom(1899, 12, 30, 8, 0, 0),
      m_dtDayViewPrintTo(1899, 12, 30, 19, 0, 0),
      m_bDayViewPrintRange(TRUE),
      m_bPrintDateHeader(TRUE),
      m_lfDateHeaderFont{},
      m_lfDateHeaderWeekDayFont{},
      m_lfDateHeaderCalendarFont{},
      m_bDateHeaderAdjacentMonths(TRUE) {
  m_dtMonthViewPrintFrom.SetStatus(COleDateTime::invalid);
  m_dtMonthViewPrintTo.SetStatus(COleDateTime::invalid);

  // The accessor raises the invalid-argument exception when it has none.
  CXTPResourceManager* pManager = XTPResourceManager();
  LOGFONT lfIcon = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lfIcon), &lfIcon, 0);
  lfIcon.lfCharSet = pManager->GetFontCharSet();

  m_lfDateHeaderFont = lfIcon;
  m_lfDateHeaderFont.lfHeight = -24;
  m_lfDateHeaderFont.lfWeight = FW_BOLD;
  m_lfDateHeaderWeekDayFont = lfIcon;
  m_lfDateHeaderWeekDayFont.lfHeight = -std::max(std::abs(int(lfIcon.lfHeight)), 16);
  m_lfDateHeaderCalendarFont = lfIcon;
}

LCID CXTPCalendarControlViewPrintOptions::GetLocaleId() {
  return CXTPCalendarUtils::GetActiveLCID();
}
