/*
 * Registers the two element classes of path markup and files a Figures child under a property of
 * its PathGeometry parent. AddContent relies on m_pFiguresProperty, which RegisterMarkupClass
 * sets, so registration has to come first.
 */
#include "xtp/markup/XTPMarkupPathGeometry.h"

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"PathGeometry", CXTPMarkupPathGeometry, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(L"Figures", CXTPMarkupPathGeometryFigures, CXTPMarkupObject)

CXTPMarkupDependencyProperty* CXTPMarkupPathGeometry::m_pFiguresProperty = nullptr;

// Figures has no properties of its own to register.
void CXTPMarkupPathGeometryFigures::RegisterMarkupClass() {}

void CXTPMarkupPathGeometry::RegisterMarkupClass() {
  m_pFiguresProperty = CXTPMarkupDependencyProperty::Register(
      L"Figures", MARKUP_TYPE(CXTPMarkupPathGeometryFigures), MARKUP_TYPE(CXTPMarkupPathGeometry));
}

void CXTPMarkupPathGeometry::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  if (MarkupDynamicCast<CXTPMarkupPathGeometryFigures>(pContent)) {
    SetValue(m_pFiguresProperty, pContent);
    return;
  }
  CXTPMarkupObject::AddContent(pBuilder, pContent);
}
