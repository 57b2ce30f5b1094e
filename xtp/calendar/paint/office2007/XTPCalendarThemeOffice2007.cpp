#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"

IMPLEMENT_DYNAMIC(CXTPCalendarThemeOffice2007, CXTPCalendarTheme)

CXTPCalendarPainter* CXTPCalendarPainter::CreateThemeOffice2007() {
  return new CXTPCalendarThemeOffice2007();
}

CXTPCalendarThemeOffice2007::CXTPCalendarThemeOffice2007() : m_bVersionVariant(FALSE) {
  CXTPCalendarThemeOffice2007::RefreshMetrics();
}

CXTPCalendarThemeOffice2007::~CXTPCalendarThemeOffice2007() = default;

void CXTPCalendarThemeOffice2007::SetCalendarControl(CXTPCalendarControl* pControl) {
  CXTPCalendarTheme::SetCalendarControl(pControl);
}
