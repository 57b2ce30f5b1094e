/*
 * Turns colour text into a DWORD with the alpha in the top byte and a COLORREF below it.
 * ConvertFrom and AddContent both go through ConvertFromString, which reads the hexadecimal forms
 * itself and leaves names to FindKeyword. The low bytes are in COLORREF order, blue above green
 * above red, although the names say ARGB.
 */
#include "xtp/markup/XTPMarkupColor.h"

#include <cwchar>

#include "core/graphics/ColorNames.h"
#include "xtp/markup/XTPMarkupCrt.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Color", CXTPMarkupColor, CXTPMarkupObject)

void CXTPMarkupColor::RegisterMarkupClass() {}

namespace {

bool IsGreySpelling(LPCWSTR lpszName) {
  // Looks for the spelling anywhere in the name, as in "DarkSlateGrey"; needing four characters
  // ahead keeps the reads inside the string. Or-ing 0x20 lowers ASCII letters.
  for (LPCWSTR p = lpszName; p[0] && p[1] && p[2] && p[3]; ++p)
    if ((p[0] | 0x20) == L'g' && (p[1] | 0x20) == L'r' && (p[2] | 0x20) == L'e' &&
        (p[3] | 0x20) == L'y')
      return true;
  return false;
}

// The extended colour keywords: the HTML table less its "grey" spellings,
// with the standard values of the two entries the stored forms of the
// graphics foundation keep otherwise.
bool FindKeyword(LPCWSTR lpszName, COLORREF& clr) {
  using namespace zel::colors;
  int nLow = 0, nHigh = kHtmlColorCount - 1;
  while (nLow <= nHigh) {
    // The halving relies on the table being sorted in the order CompareNameNoCase uses.
    int nMiddle = (nLow + nHigh) / 2;
    int nCompare = CompareNameNoCase(lpszName, kHtmlColors[nMiddle].pszName);
    if (nCompare == 0) {
      if (IsGreySpelling(kHtmlColors[nMiddle].pszName)) return false;
      clr = kHtmlColors[nMiddle].clr;
      if (CompareNameNoCase(lpszName, L"MediumPurple") == 0) clr = RGB(0x93, 0x70, 0xDB);
      if (CompareNameNoCase(lpszName, L"PaleVioletRed") == 0) clr = RGB(0xDB, 0x70, 0x93);
      return true;
    }
    if (nCompare < 0) nHigh = nMiddle - 1;
    else nLow = nMiddle + 1;
  }
  return false;
}

}  // namespace

BOOL CXTPMarkupColor::ConvertFromString(LPCWSTR lpszValue, DWORD& dwARGB) {
  if (!lpszValue) return FALSE;
  size_t nLength = wcslen(lpszValue);
  if (lpszValue[0] == L'#') {
    unsigned a = 0xFF, r = 0, g = 0, b = 0;
    if (nLength == 7) {
      if (XTPMarkupScanW(lpszValue + 1, L"%2x%2x%2x", &r, &g, &b) != 3) return FALSE;
    } else if (nLength == 9) {
      if (XTPMarkupScanW(lpszValue + 1, L"%2x%2x%2x%2x", &a, &r, &g, &b) != 4) return FALSE;
    } else {
      return FALSE;
    }
    // "#80FF0000" gives alpha 0x80 and red 0xFF, so the result is 0x800000FF: RGB puts red in the
    // lowest byte.
    dwARGB = (a & 0xFF) << 24 | RGB(r & 0xFF, g & 0xFF, b & 0xFF);
    return TRUE;
  }
  WCHAR c = lpszValue[0];
  // Turns away text that can't be a keyword before the search; "Red" has 3 letters and
  // "LightGoldenrodYellow" 20.
  if (!((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z')) || nLength < 3 || nLength > 20)
    return FALSE;
  // Handled apart from the table, since a keyword found there gets alpha 0xFF.
  if (XTPMarkupNameEqualNoCase(lpszValue, L"Transparent")) {
    dwARGB = 0x00FFFFFF;
    return TRUE;
  }
  COLORREF clr = 0;
  if (!FindKeyword(lpszValue, clr)) return FALSE;
  dwARGB = 0xFF000000 | clr;
  return TRUE;
}

BOOL CXTPMarkupColor::IsEqualTo(const CXTPMarkupObject* pObject) const {
  // The exact type match comes first and makes the cast valid; the alpha counts in the comparison.
  return pObject && pObject->GetType() == GetType() &&
         static_cast<const CXTPMarkupColor*>(pObject)->m_dwValue == m_dwValue;
}

CXTPMarkupObject* CXTPMarkupColor::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  DWORD dwARGB = 0;
  if (!pText || !ConvertFromString(*pText, dwARGB)) return nullptr;
  // The constructor masks off the top byte of its second argument, so the whole value can be
  // passed.
  return new CXTPMarkupColor(static_cast<BYTE>(dwARGB >> 24), dwARGB);
}

void CXTPMarkupColor::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pContent);
  DWORD dwARGB = 0;
  if (pText && ConvertFromString(*pText, dwARGB)) {
    m_dwValue = dwARGB;
    // The text was taken over and its colour is copied, so its reference ends here.
    pContent->Release();
    return;
  }
  CXTPMarkupObject::AddContent(pBuilder, pContent);
}
