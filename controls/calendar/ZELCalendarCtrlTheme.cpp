// The Theme property: one of twelve looks for the calendar window, the
// caption bar and the date picker together.
#include "controls/calendar/ZELCalendarCtrl.h"
#include "server/datepickertheme/ZELDatePickerResourceTheme.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/common/XTPResourceImageSets.h"
#include "xtp/datepicker/XTPDatePickerThemeOffice2013.h"

namespace {

// The calendar window's theme over an image set. Until the calendar's own
// resource theme exists, the Office 2007 theme, which reads the process's
// set; the caption bar and the date picker already read the chosen one.
CXTPCalendarPainter* NewCalendarResourceTheme(CXTPResourceImages*) {
  return new CXTPCalendarThemeOffice2007();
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
  CString strUpper = lpszValue ? lpszValue : L"";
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
      m_wndCalendar.SetPaintTheme(3);
      if (CXTPCalendarCaptionBarTheme* pBarTheme = m_wndCaptionBar.GetTheme())
        pBarTheme->SetPaintTheme(3);
      auto* pPicker = new CXTPDatePickerThemeOffice2013();
      m_wndDatePicker.SetPaintManager(pPicker);
      pPicker->SetPaintTheme(3);
      pPicker->RefreshMetrics();
      strName = L"Office2013";
    } else if (has(L"10") && has(L"BLA")) {
      resource(GetResourceImagesOffice2010Black(), L"Office2010Black");
    } else if (has(L"10") && has(L"SI")) {
      resource(GetResourceImagesOffice2010Silver(), L"Office2010Silver");
    } else if (has(L"10")) {
      resource(GetResourceImagesOffice2010Blue(), L"Office2010Blue");
    } else if (has(L"07") && has(L"BLA")) {
      resource(GetResourceImagesOffice2007Black(), L"Office2007Black");
    } else if (has(L"07") && has(L"SI")) {
      resource(GetResourceImagesOffice2007Silver(), L"Office2007Silver");
    } else if (has(L"07") && has(L"AQ")) {
      resource(GetResourceImagesOffice2007Aqua(), L"Office2007Aqua");
    } else if (has(L"07")) {
      resource(GetResourceImagesOffice2007Blue(), L"Office2007Blue");
    } else if (has(L"WIN") && has(L"7")) {
      resource(GetResourceImagesWindows7Blue(), L"Windows7");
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
