/*
 * Holds a list of floats and builds it from markup text such as "1.5, 2". ConvertFrom parses the
 * whole text before it creates the collection, so one malformed number yields null and no partial
 * list.
 */
#include "xtp/markup/XTPMarkupDoubleCollection.h"

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"DoubleCollection", CXTPMarkupDoubleCollection, CXTPMarkupObject)

void CXTPMarkupDoubleCollection::RegisterMarkupClass() {}

// An index outside the list throws an MFC exception instead of returning a default.
float CXTPMarkupDoubleCollection::GetAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) AfxThrowInvalidArgException();
  return m_arrValues[nIndex];
}

// Numbers with an optional "-" (no "+") and at most one ".", each ended by
// the end, a space or a comma; spaces around them are skipped.
CXTPMarkupObject* CXTPMarkupDoubleCollection::ConvertFrom(CXTPMarkupBuilder*,
                                                          CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  std::vector<float> values;
  LPCWSTR p = *pText;
  while (*p) {
    while (*p == L' ') ++p;
    bool bNegative = *p == L'-';
    if (bNegative) ++p;
    float fValue = 0, fFactor = 1;
    bool bPoint = false, bDigits = false;
    for (;; ++p) {
      if (*p >= L'0' && *p <= L'9') {
        bDigits = true;
        if (bPoint) {
          // The factor grows tenfold per decimal: for "1.25" the value goes 1, 1 + 2 / 10, then
          // 1.2 + 5 / 100.
          fFactor *= 10;
          fValue += (*p - L'0') / fFactor;
        } else {
          fValue = fValue * 10 + (*p - L'0');
        }
      } else if (*p == L'.' && !bPoint) {
        bPoint = true;
      } else {
        break;
      }
    }
    // Rejects a lone "-" or "." and a doubled comma. Empty text never gets here and gives an empty
    // collection.
    if (!bDigits) return nullptr;
    values.push_back(bNegative ? -fValue : fValue);
    if (!*p) break;
    if (*p != L' ' && *p != L',') return nullptr;
    // Passing the separator and the blanks after it lets a trailing one end the outer loop,
    // instead of starting a number without digits.
    ++p;
    while (*p == L' ') ++p;
  }
  CXTPMarkupDoubleCollection* pResult = new CXTPMarkupDoubleCollection();
  pResult->m_arrValues.swap(values);
  return pResult;
}
