#include "controls/shortcutbar/ZELShortcutBarThemeNames.h"

#include "server/ZELResourceLooks.h"

namespace {

struct ShortcutBarThemeText {
  CString u;
  bool Has(LPCWSTR s) const { return u.Find(s) >= 0; }
  bool Is(LPCWSTR s) const { return u == s; }
  bool Left(LPCWSTR s, int n) const { return u.Left(n) == s; }
  bool Right(LPCWSTR s, int n) const { return u.Right(n) == s; }
};

}  // namespace

ZEL_SHORTCUTBAR_LOOK ShortcutBarLookFor(LPCWSTR lpszText) {
  ShortcutBarThemeText t{CString(lpszText ? lpszText : L"")};
  t.u.MakeUpper();
  // The order decides: "Office2003" must meet "03" before "000".
  if (t.Has(L"13")) return {17, nullptr, L"Office2013"};
  if (t.Has(L"12") && t.Has(L"DA")) return {16, nullptr, L"VisualStudio2012Dark"};
  if (t.Has(L"12")) return {15, nullptr, L"VisualStudio2012Light"};
  if (t.Has(L"10") && t.Has(L"VIS")) return {14, nullptr, L"VisualStudio2010"};
  if (const ZEL_RESOURCE_LOOK look = FindResourceLook(t.u); look.pfnImages)
    return {-1, look.pfnImages, look.lpszName};
  const bool bPlain = t.Right(L"XPP", 3) || (t.Has(L"XP") && t.Has(L"PL"));
  if (bPlain && (t.Left(L"OF", 2) || t.Has(L"OFF"))) return {4, nullptr, L"OfficeXPPlain"};
  if (bPlain) return {6, nullptr, L"WinXPPlain"};
  const bool bList = t.Left(L"LV", 2) || (t.Has(L"LIS") && t.Has(L"VI"));
  if (bList && t.Has(L"XP")) return {10, nullptr, L"ListViewOfficeXP"};
  if (bList && t.Has(L"OF")) return {11, nullptr, L"ListViewOffice2003"};
  if (bList) return {9, nullptr, L"ListView"};
  if (t.Is(L"OFP") || (t.Has(L"000") && t.Has(L"PL"))) return {3, nullptr, L"Office2000Plain"};
  if (t.Is(L"OF") || t.Has(L"000")) return {0, nullptr, L"Office2000"};
  if (t.Is(L"OF3P") || (t.Has(L"03") && t.Has(L"PL"))) return {5, nullptr, L"Office2003Plain"};
  if (t.Is(L"OF3") || t.Has(L"03")) return {1, nullptr, L"Office2003"};
  if (t.Is(L"TBW") || t.Has(L"WHID")) return {8, nullptr, L"ToolboxWhidbey"};
  if (t.Is(L"TB") || t.Has(L"OOL")) return {7, nullptr, L"Toolbox"};
  return {2, nullptr, L"WinXP"};
}
