#include "xtp/markup/XTPMarkupDefinitionBase.h"

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupGrid.h"
#include "xtp/markup/XTPMarkupGridLength.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/XTPMarkupVisual.h"

IMPLEMENT_MARKUPCLASS(L"DefinitionBase", CXTPMarkupDefinitionBase, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(L"ColumnDefinition", CXTPMarkupColumnDefinition, CXTPMarkupDefinitionBase)
IMPLEMENT_MARKUPCLASS(L"RowDefinition", CXTPMarkupRowDefinition, CXTPMarkupDefinitionBase)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupDefinitionCollection, CXTPMarkupCollection)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupColumnDefinitionCollection, CXTPMarkupCollection)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupRowDefinitionCollection, CXTPMarkupCollection)

CXTPMarkupDependencyProperty* CXTPMarkupColumnDefinition::m_pWidthProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupColumnDefinition::m_pMinWidthProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupColumnDefinition::m_pMaxWidthProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupRowDefinition::m_pHeightProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupRowDefinition::m_pMinHeightProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupRowDefinition::m_pMaxHeightProperty = nullptr;

void CXTPMarkupDefinitionBase::RegisterMarkupClass() {}

// The three sizes of one kind of definition, registered on its owner.
static void XTPMarkupRegisterDefinitionSizes(CXTPMarkupType* pOwner, LPCWSTR lpszSize, LPCWSTR lpszMin,
                                             LPCWSTR lpszMax, CXTPMarkupDependencyProperty** ppSize,
                                             CXTPMarkupDependencyProperty** ppMin,
                                             CXTPMarkupDependencyProperty** ppMax,
                                             PropertyChangedCallback pfnChanged) {
  typedef CXTPMarkupPropertyMetadata M;
  *ppSize = CXTPMarkupDependencyProperty::Register(
      lpszSize, MARKUP_TYPE(CXTPMarkupGridLength), pOwner,
      new M(new CXTPMarkupGridLength(1.0, CXTPMarkupGridLength::unitTypeStar), pfnChanged));
  *ppMin = CXTPMarkupDependencyProperty::Register(lpszMin, MARKUP_TYPE(CXTPMarkupInt), pOwner,
                                                  new M(nullptr, pfnChanged));
  *ppMax = CXTPMarkupDependencyProperty::Register(lpszMax, MARKUP_TYPE(CXTPMarkupInt), pOwner,
                                                  new M(nullptr, pfnChanged));
}

void CXTPMarkupColumnDefinition::RegisterMarkupClass() {
  XTPMarkupRegisterDefinitionSizes(MARKUP_TYPE(CXTPMarkupColumnDefinition), L"Width", L"MinWidth", L"MaxWidth",
                                   &m_pWidthProperty, &m_pMinWidthProperty, &m_pMaxWidthProperty,
                                   &OnDefinitionPropertyChanged);
}

void CXTPMarkupRowDefinition::RegisterMarkupClass() {
  XTPMarkupRegisterDefinitionSizes(MARKUP_TYPE(CXTPMarkupRowDefinition), L"Height", L"MinHeight", L"MaxHeight",
                                   &m_pHeightProperty, &m_pMinHeightProperty, &m_pMaxHeightProperty,
                                   &OnDefinitionPropertyChanged);
}

void CXTPMarkupDefinitionBase::OnDefinitionPropertyChanged(CXTPMarkupObject* pObject,
                                                           CXTPMarkupPropertyChangeRecord*) {
  CXTPMarkupObject* pCollection = pObject ? pObject->GetLogicalParent() : nullptr;
  CXTPMarkupGrid* pGrid = pCollection ? MarkupDynamicCast<CXTPMarkupGrid>(pCollection->GetLogicalParent()) : nullptr;
  if (pGrid) pGrid->InvalidateMeasure();
}

CXTPMarkupGridLength* CXTPMarkupDefinitionBase::GetUserSize() const {
  CXTPMarkupDependencyProperty* pProperty =
      m_bColumn ? CXTPMarkupColumnDefinition::m_pWidthProperty : CXTPMarkupRowDefinition::m_pHeightProperty;
  static CXTPMarkupGridLength s_oneStar(1.0, CXTPMarkupGridLength::unitTypeStar);
  CXTPMarkupGridLength* pLength = MarkupDynamicCast<CXTPMarkupGridLength>(GetValue(pProperty));
  return pLength ? pLength : &s_oneStar;
}

int CXTPMarkupDefinitionBase::GetUserMinSize() const {
  CXTPMarkupInt* pValue = MarkupDynamicCast<CXTPMarkupInt>(GetValue(
      m_bColumn ? CXTPMarkupColumnDefinition::m_pMinWidthProperty : CXTPMarkupRowDefinition::m_pMinHeightProperty));
  return pValue ? static_cast<int>(*pValue) : 0;
}

int CXTPMarkupDefinitionBase::GetUserMaxSize() const {
  CXTPMarkupInt* pValue = MarkupDynamicCast<CXTPMarkupInt>(GetValue(
      m_bColumn ? CXTPMarkupColumnDefinition::m_pMaxWidthProperty : CXTPMarkupRowDefinition::m_pMaxHeightProperty));
  return pValue ? static_cast<int>(*pValue) : LayoutInfinity;
}

CXTPMarkupDefinitionCollection::CXTPMarkupDefinitionCollection()
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupDefinitionBase)) {}

CXTPMarkupColumnDefinitionCollection::CXTPMarkupColumnDefinitionCollection()
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupColumnDefinition)) {}

CXTPMarkupRowDefinitionCollection::CXTPMarkupRowDefinitionCollection()
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupRowDefinition)) {}

void CXTPMarkupDefinitionCollection::RegisterMarkupClass() {}
void CXTPMarkupColumnDefinitionCollection::RegisterMarkupClass() {}
void CXTPMarkupRowDefinitionCollection::RegisterMarkupClass() {}
