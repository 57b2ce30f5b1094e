#include "xtp/markup/XTPMarkupObjectProperty.h"

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupObjectProperty, CXTPMarkupObject)

void CXTPMarkupObjectProperty::RegisterMarkupClass() {}

CXTPMarkupObjectProperty::CXTPMarkupObjectProperty(CXTPMarkupDependencyProperty* pProperty)
    : m_pProperty(pProperty) {}

CXTPMarkupObjectProperty::~CXTPMarkupObjectProperty() {
  if (m_pValue) m_pValue->Release();
}

CXTPMarkupObject* CXTPMarkupObjectProperty::DetachValue() {
  CXTPMarkupObject* pValue = m_pValue;
  m_pValue = nullptr;
  return pValue;
}

void CXTPMarkupObjectProperty::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  CXTPMarkupType* pType = m_pProperty->GetPropertyType();
  if (pContent->IsKindOf(pType) || MarkupDynamicCast<CXTPMarkupString>(pContent)) {
    if (m_pValue) m_pValue->Release();
    m_pValue = pContent;
    return;
  }
  if (m_pValue) {
    m_pValue->AddContent(pBuilder, pContent);
    return;
  }
  CXTPMarkupObject* pValue = pBuilder ? pBuilder->CreateMarkupObject(pType) : pType->CreateObject();
  if (!pValue)
    CXTPMarkupBuilder::ThrowBuilderException(L"Cannot add content to an object of type '%ls'",
                                             pType->GetClassName());
  try {
    pValue->AddContent(pBuilder, pContent);
  } catch (...) {
    pValue->Release();
    throw;
  }
  m_pValue = pValue;
}
