#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"

#include "xtp/common/XTPDrawHelpers.h"

IMPLEMENT_DYNAMIC(CXTPCalendarThemeOffice2007, CXTPCalendarTheme)

CXTPCalendarPainter* CXTPCalendarPainter::CreateThemeOffice2007() {
  return new CXTPCalendarThemeOffice2007();
}

CXTPCalendarThemeOffice2007::CXTPCalendarThemeOffice2007() : m_bVersionVariant(FALSE) {
  RebuildPartTree();
  CXTPCalendarThemeOffice2007::RefreshMetrics(TRUE);
}

CXTPCalendarThemeOffice2007::~CXTPCalendarThemeOffice2007() = default;

void CXTPCalendarThemeOffice2007::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarTheme::RefreshMetrics(FALSE);
  m_clrBaseColor.SetStandardValue(RGB(93, 140, 201));
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
}

void CXTPCalendarThemeOffice2007::SetCalendarControl(CXTPCalendarControl* pControl) {
  CXTPCalendarTheme::SetCalendarControl(pControl);
}

COLORREF CXTPCalendarThemeOffice2007::GetColor(int nIndex, COLORREF clrDefault) const {
  struct Share {
    int nIndex;
    long lAmount;
  };
  static const Share s_arShares[] = {{101, 255}, {102, 216}, {120, 0}};
  for (const Share& share : s_arShares)
    if (share.nIndex == nIndex) return CXTPDrawHelpers::LightenColor(share.lAmount, GetBaseColor());
  return clrDefault;
}
