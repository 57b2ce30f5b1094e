// The eight looks drawn from a shared theme resource set, as the controls'
// Theme properties name them: the words of the host's text decide, tried in
// one order ("10" with "BLA" before "10" alone) so that every control reads
// a theme text the same way.
#pragma once

#include "xtp/common/XTPResourceImageSets.h"

struct ZEL_RESOURCE_LOOK {
  CXTPResourceImages* (*pfnImages)();  // null: the text names none of the eight
  LPCWSTR lpszName;
};

// strUpper is the theme text upper-cased.
inline ZEL_RESOURCE_LOOK FindResourceLook(const CString& strUpper) {
  const auto has = [&strUpper](LPCWSTR s) { return strUpper.Find(s) >= 0; };
  if (has(L"10") && has(L"BLA")) return {&GetResourceImagesOffice2010Black, L"Office2010Black"};
  if (has(L"10") && has(L"SI")) return {&GetResourceImagesOffice2010Silver, L"Office2010Silver"};
  if (has(L"10")) return {&GetResourceImagesOffice2010Blue, L"Office2010Blue"};
  if (has(L"07") && has(L"BLA")) return {&GetResourceImagesOffice2007Black, L"Office2007Black"};
  if (has(L"07") && has(L"SI")) return {&GetResourceImagesOffice2007Silver, L"Office2007Silver"};
  if (has(L"07") && has(L"AQ")) return {&GetResourceImagesOffice2007Aqua, L"Office2007Aqua"};
  if (has(L"07")) return {&GetResourceImagesOffice2007Blue, L"Office2007Blue"};
  if (has(L"WIN") && has(L"7")) return {&GetResourceImagesWindows7Blue, L"Windows7"};
  return {nullptr, nullptr};
}
