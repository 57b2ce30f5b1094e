/*
 * Reads "x,y" text into a new point, moving one pointer along the string.
 */
#include "xtp/markup/XTPMarkupPoint.h"

#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupPoint, CXTPMarkupObject)

void CXTPMarkupPoint::RegisterMarkupClass() {}

CXTPMarkupObject* CXTPMarkupPoint::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  LPCWSTR p = *pText;
  double dx = 0, dy = 0;
  if (!CXTPMarkupDouble::ReadNumber(p, dx) || *p++ != L',') return nullptr;
  // Text left after the second number gives null: "0.5,1" is accepted, "0.5,1,2" is not.
  if (!CXTPMarkupDouble::ReadNumber(p, dy) || *p) return nullptr;
  return new CXTPMarkupPoint(dx, dy);
}
