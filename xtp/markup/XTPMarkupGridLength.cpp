/*
 * Turns grid length text from markup into a value and a unit type, and compares two lengths.
 * ConvertFrom tries the fixed words first, then a number with an optional star; text that fits
 * none of these forms yields null.
 */
#include "xtp/markup/XTPMarkupGridLength.h"

#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupGridLength, CXTPMarkupObject)

void CXTPMarkupGridLength::RegisterMarkupClass() {}

BOOL CXTPMarkupGridLength::IsEqualTo(const CXTPMarkupObject* pObject) const {
  const CXTPMarkupGridLength* pOther = pObject && pObject->IsKindOf(MARKUP_TYPE(CXTPMarkupGridLength))
                                           ? static_cast<const CXTPMarkupGridLength*>(pObject)
                                           : nullptr;
  return pOther && pOther->m_dValue == m_dValue && pOther->m_nUnitType == m_nUnitType;
}

CXTPMarkupObject* CXTPMarkupGridLength::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  LPCWSTR p = *pText;
  if (!*p) return nullptr;
  if (lstrcmpiW(p, L"Auto") == 0) return new CXTPMarkupGridLength(1.0, unitTypeAuto);
  if (lstrcmpW(p, L"*") == 0) return new CXTPMarkupGridLength(1.0, unitTypeStar);
  double dValue = 0;
  // ReadNumber moves p past the number, so what is left decides the unit: "2.5*" gives 2.5 stars,
  // "40" gives 40 pixels and "2*x" is refused.
  if (!CXTPMarkupDouble::ReadNumber(p, dValue)) return nullptr;
  if (*p == L'*' && !p[1]) return new CXTPMarkupGridLength(dValue, unitTypeStar);
  if (*p) return nullptr;
  return new CXTPMarkupGridLength(dValue, unitTypePixel);
}
