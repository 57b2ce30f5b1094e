#include "controls/popup/ZELPopupThemeNames.h"

#include "controls/popup/ZELPopupResourceTheme.h"
#include "controls/popup/ZELPopupTheme.h"
#include "server/ZELResourceLooks.h"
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
  if (const ZEL_RESOURCE_LOOK look = FindResourceLook(strValue); look.pfnImages)
    return res(look.pfnImages(), look.lpszName);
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
