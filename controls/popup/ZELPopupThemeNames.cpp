#include "controls/popup/ZELPopupThemeNames.h"

#include "controls/popup/ZELPopupResourceTheme.h"
#include "controls/popup/ZELPopupTheme.h"
#include "xtp/common/XTPResourceImageSets.h"
#include "xtp/taskpanel/XTPPopupThemeMSN.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2000.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2003.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2013.h"
#include "xtp/taskpanel/XTPPopupThemeOfficeXP.h"

namespace {

CXTPPopupPaintManager* PopupThemeOfValue(CString strValue, CString& strName) {
  strValue.MakeUpper();
  auto has = [&strValue](LPCWSTR s) { return strValue.Find(s) >= 0; };
  auto named = [&strName](CXTPPopupPaintManager* p, LPCWSTR lpszName) {
    strName = lpszName;
    return p;
  };
  auto res = [&named](CXTPResourceImages* p, LPCWSTR lpszName) {
    return named(new CZELPopupResourceTheme(p), lpszName);
  };
  if (has(L"13")) return named(new CXTPPopupThemeOffice2013, L"Office2013");
  if (has(L"10") && has(L"BLA")) return res(GetResourceImagesOffice2010Black(), L"Office2010Black");
  if (has(L"10") && has(L"SI")) return res(GetResourceImagesOffice2010Silver(), L"Office2010Silver");
  if (has(L"10")) return res(GetResourceImagesOffice2010Blue(), L"Office2010Blue");
  if (has(L"07") && has(L"BLA")) return res(GetResourceImagesOffice2007Black(), L"Office2007Black");
  if (has(L"07") && has(L"SI")) return res(GetResourceImagesOffice2007Silver(), L"Office2007Silver");
  if (has(L"07") && has(L"AQ")) return res(GetResourceImagesOffice2007Aqua(), L"Office2007Aqua");
  if (has(L"07")) return res(GetResourceImagesOffice2007Blue(), L"Office2007Blue");
  if (has(L"WIN") && has(L"7")) return res(GetResourceImagesWindows7Blue(), L"Windows7");
  if (strValue == L"OF" || has(L"000")) return named(new CXTPPopupThemeOffice2000, L"Office2000");
  if (has(L"XP")) return named(new CXTPPopupThemeOfficeXP, L"OfficeXP");
  if (strValue == L"OF3" || has(L"03")) return named(new CXTPPopupThemeOffice2003, L"Office2003");
  if (strValue == L"C" || has(L"CUS")) return named(new CZELPopupTheme, L"Custom");
  return named(new CXTPPopupThemeMSN, L"MSN");
}

}  // namespace

CXTPPopupPaintManager* CreatePopupTheme(LPCTSTR lpszValue, CString& strName) {
  return PopupThemeOfValue(lpszValue ? lpszValue : L"", strName);
}
