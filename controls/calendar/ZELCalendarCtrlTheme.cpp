// The Theme property: one of twelve looks for the calendar window, the
// caption bar and the date picker together.
#include "controls/calendar/ZELCalendarCtrl.h"
#include "controls/calendar/ZELCalendarResourceTheme.h"
#include "server/datepickertheme/ZELDatePickerResourceTheme.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "server/ZELResourceLooks.h"

namespace {

// The calendar window's theme over an image set, as the caption bar and
// the date picker read it.
CXTPCalendarPainter* NewCalendarResourceTheme(CXTPResourceImages* pImages) {
  return new CZELCalendarResourceTheme(pImages);
}

}  // namespace

void CZELCalendarCtrl::ApplyResourceTheme(CXTPResourceImages* pImages) {
  m_wndCalendar.SetTheme(NewCalendarResourceTheme(pImages));
  if (CXTPCalendarCaptionBarTheme* pBarTheme = m_wndCaptionBar.GetTheme())
    pBarTheme->SetResourceImages(pImages);
  m_wndDatePicker.SetPaintManager(new CZELDatePickerResourceTheme(pImages));
}

void CZELCalendarCtrl::ApplyPaintStyle(int nStyle) {
  m_wndCalendar.SetPaintTheme(nStyle);
  if (CXTPCalendarCaptionBarTheme* pBarTheme = m_wndCaptionBar.GetTheme())
    pBarTheme->SetPaintTheme(nStyle);
  m_wndDatePicker.SetPaintTheme(nStyle);
}

BSTR CZELCalendarCtrl::GetTheme() { return m_strTheme.AllocSysString(); }

void CZELCalendarCtrl::SetTheme(LPCTSTR lpszValue) {
  CString strUpper = lpszValue;
  strUpper.MakeUpper();
  auto has = [&](LPCWSTR part) { return strUpper.Find(part) >= 0; };
  CString strName;
  {
    CXTPCalendarControl::CUpdateContext update(&m_wndCalendar);
    auto resource = [&](CXTPResourceImages* pImages, LPCWSTR name) {
      ApplyResourceTheme(pImages);
      strName = name;
    };
    auto style = [&](int nStyle, LPCWSTR name) {
      ApplyPaintStyle(nStyle);
      strName = name;
    };
    if (has(L"13")) {
      // The date picker's style 3 is its Office 2013 painter.
      style(3, L"Office2013");
    } else if (const ZEL_RESOURCE_LOOK look = FindResourceLook(strUpper); look.pfnImages) {
      resource(look.pfnImages(), look.lpszName);
    } else if (has(L"XP")) {
      style(1, L"OfficeXP");
    } else if (has(L"03")) {
      style(2, L"Office2003");
    } else {
      style(0, L"Office2000");
    }
  }
  m_strTheme = strName;
  m_wndCalendar.RedrawControl(FALSE);
  SetModifiedFlag(TRUE);
}
