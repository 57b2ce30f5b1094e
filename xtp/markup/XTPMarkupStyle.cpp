/*
 * Turns setters and triggers into property values a style can look up quickly. While markup loads,
 * ResolveSetter replaces property names by property objects and converts values to the property's
 * type. Seal then flattens the base style and the style's own setters into m_pResolved, indexed by
 * store index, and GetStyleValue reads from that table. TargetType must be set before setters that
 * use bare names, and setters must be added before Seal to take effect. SetValue takes over the
 * reference it is given, which explains the AddRef calls on borrowed objects.
 */
#include "xtp/markup/XTPMarkupStyle.h"

#include <string>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupProperties.h"
#include "xtp/markup/XTPMarkupResourceDictionary.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Setter", CXTPMarkupSetter, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupSetterColection, CXTPMarkupCollection)
IMPLEMENT_MARKUPCLASS(L"Trigger", CXTPMarkupTrigger, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupTriggerCollection, CXTPMarkupCollection)
IMPLEMENT_MARKUPCLASS(L"Style", CXTPMarkupStyle, CXTPMarkupObject)

CXTPMarkupDependencyProperty* CXTPMarkupSetter::m_pPropertyProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupSetter::m_pValueProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTrigger::m_pPropertyProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTrigger::m_pValueProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTrigger::m_pSettersProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupStyle::m_pTargetTypeProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupStyle::m_pBasedOnProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupStyle::m_pTriggersProperty = nullptr;

static const LPCWSTR kSetterIncomplete = L"Must specify both Property and Value for Setter.";

void CXTPMarkupSetter::RegisterMarkupClass() {
  // Typed as a plain object because it may hold the property's name as text first, and the
  // property object once ResolveSetter has run.
  m_pPropertyProperty = CXTPMarkupDependencyProperty::Register(
      L"Property", MARKUP_TYPE(CXTPMarkupObject), MARKUP_TYPE(CXTPMarkupSetter));
  // Also a plain object, since the type to expect is known only when the property is.
  m_pValueProperty = CXTPMarkupDependencyProperty::Register(
      L"Value", MARKUP_TYPE(CXTPMarkupObject), MARKUP_TYPE(CXTPMarkupSetter));
}

CXTPMarkupSetter::CXTPMarkupSetter() = default;

CXTPMarkupSetter::CXTPMarkupSetter(CXTPMarkupDependencyProperty* pProperty,
                                   CXTPMarkupObject* pValue) {
  // The property keeps the reference passed to SetValue, so one is added for it and the caller's
  // stays intact. pValue gets none: the caller gives its reference away.
  if (pProperty) pProperty->AddRef();
  SetValue(m_pPropertyProperty, pProperty);
  SetValue(m_pValueProperty, pValue);
}

CXTPMarkupDependencyProperty* CXTPMarkupSetter::GetSetterProperty() const {
  // Null while the property is still a name in text form.
  return MarkupDynamicCast<CXTPMarkupDependencyProperty>(GetValue(m_pPropertyProperty));
}

void CXTPMarkupSetterColection::RegisterMarkupClass() {}

CXTPMarkupSetterColection::CXTPMarkupSetterColection()
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupSetter)) {}

void CXTPMarkupTrigger::RegisterMarkupClass() {
  // The setter's property objects must exist before AddOwner is called on them; if the trigger
  // were registered first, the pointers would still be null.
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupSetter));
  // The trigger becomes another owner of the setter's properties, which lets ResolveSetter handle
  // both kinds of object with one pair of keys.
  m_pPropertyProperty = CXTPMarkupSetter::m_pPropertyProperty->AddOwner(MARKUP_TYPE(CXTPMarkupTrigger));
  m_pValueProperty = CXTPMarkupSetter::m_pValueProperty->AddOwner(MARKUP_TYPE(CXTPMarkupTrigger));
  m_pSettersProperty = CXTPMarkupDependencyProperty::Register(
      L"Setters", MARKUP_TYPE(CXTPMarkupSetterColection), MARKUP_TYPE(CXTPMarkupTrigger));
}

CXTPMarkupTrigger::CXTPMarkupTrigger() = default;

CXTPMarkupTrigger::CXTPMarkupTrigger(CXTPMarkupDependencyProperty* pProperty,
                                     CXTPMarkupObject* pValue) {
  // Same ownership as in the setter's constructor: pProperty is borrowed, pValue is handed over.
  if (pProperty) pProperty->AddRef();
  SetValue(m_pPropertyProperty, pProperty);
  SetValue(m_pValueProperty, pValue);
}

CXTPMarkupDependencyProperty* CXTPMarkupTrigger::GetTriggerProperty() const {
  return MarkupDynamicCast<CXTPMarkupDependencyProperty>(GetValue(m_pPropertyProperty));
}

CXTPMarkupObject* CXTPMarkupTrigger::GetTriggerValue() const { return GetValue(m_pValueProperty); }

CXTPMarkupSetterColection* CXTPMarkupTrigger::GetSetters() const {
  return MarkupDynamicCast<CXTPMarkupSetterColection>(GetValue(m_pSettersProperty));
}

void CXTPMarkupTrigger::AddSetter(CXTPMarkupSetter* pSetter) {
  CXTPMarkupSetterColection* pSetters = GetSetters();
  // The collection is made when the first setter arrives. Its initial reference goes to the
  // property, so it is not released here, and the pointer stays usable for the Add below.
  if (!pSetters) {
    pSetters = new CXTPMarkupSetterColection();
    SetValue(m_pSettersProperty, pSetters);
  }
  pSetters->Add(pSetter);
}

void CXTPMarkupTriggerCollection::RegisterMarkupClass() {}

CXTPMarkupTriggerCollection::CXTPMarkupTriggerCollection(BOOL bLogicalParent)
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupTrigger), bLogicalParent) {}

void CXTPMarkupStyle::RegisterMarkupClass() {
  // Makes sure m_pResourcesProperty exists before the style is added as an owner of it.
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupResourceDictionary));
  CXTPMarkupResourceDictionary::m_pResourcesProperty->AddOwner(MARKUP_TYPE(CXTPMarkupStyle));
  m_pTargetTypeProperty = CXTPMarkupDependencyProperty::Register(
      L"TargetType", MARKUP_TYPE(CXTPMarkupType), MARKUP_TYPE(CXTPMarkupStyle));
  m_pBasedOnProperty = CXTPMarkupDependencyProperty::Register(
      L"BasedOn", MARKUP_TYPE(CXTPMarkupStyle), MARKUP_TYPE(CXTPMarkupStyle));
  m_pTriggersProperty = CXTPMarkupDependencyProperty::Register(
      L"Triggers", MARKUP_TYPE(CXTPMarkupTriggerCollection), MARKUP_TYPE(CXTPMarkupStyle));
}

CXTPMarkupStyle::CXTPMarkupStyle() : m_pSetters(new CXTPMarkupSetterColection()) {
  m_pSetters->SetLogicalParent(this);
}

CXTPMarkupStyle::~CXTPMarkupStyle() {
  // The parent link is cleared first, so that a collection still referenced elsewhere does not
  // point to a destroyed style.
  m_pSetters->SetLogicalParent(nullptr);
  m_pSetters->Release();
  if (m_pResolved) m_pResolved->Release();
}

BOOL CXTPMarkupStyle::HasContent() const { return m_pSetters->GetCount() > 0; }

void CXTPMarkupStyle::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  // Anything but a setter is left to the base class.
  if (!MarkupDynamicCast<CXTPMarkupSetter>(pContent)) {
    CXTPMarkupObject::AddContent(pBuilder, pContent);
    return;
  }
  // Resolved before it is added, so a setter that raises an error never gets into the collection.
  ResolveSetter(pBuilder, pContent);
  m_pSetters->Add(pContent);
}

void CXTPMarkupStyle::AddSetter(CXTPMarkupSetter* pSetter) {
  // Setters added from code are not resolved. They need a real property object and a value of the
  // right type; one that still holds a name is passed over by Seal.
  if (pSetter) m_pSetters->Add(pSetter);
}

void CXTPMarkupStyle::SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder,
                                            CXTPMarkupDependencyProperty* pProperty,
                                            CXTPMarkupObject* pValue) {
  // Triggers are resolved before the base class stores them, so an error keeps them out of the
  // style.
  if (pProperty == m_pTriggersProperty) {
    // A raised error leaves the value with the caller, which releases it.
    if (CXTPMarkupTriggerCollection* pTriggers = MarkupDynamicCast<CXTPMarkupTriggerCollection>(pValue)) {
      for (int i = 0; i < pTriggers->GetCount(); ++i) {
        CXTPMarkupTrigger* pTrigger = pTriggers->GetTrigger(i);
        // The trigger's own condition is a property and a value too, and is resolved like a
        // setter.
        ResolveSetter(pBuilder, pTrigger);
        if (CXTPMarkupSetterColection* pSetters = pTrigger->GetSetters())
          for (int j = 0; j < pSetters->GetCount(); ++j) ResolveSetter(pBuilder, pSetters->GetItem(j));
      }
    }
  }
  CXTPMarkupObject::SetPropertyFromMarkup(pBuilder, pProperty, pValue);
}

// "Type.Name" names its owner; a bare name is looked up on the target type.
static CXTPMarkupDependencyProperty* FindStyleProperty(CXTPMarkupType* pTargetType, LPCWSTR lpszName) {
  if (LPCWSTR lpszDot = wcschr(lpszName, L'.')) {
    // "Button.Width" splits at the first dot into the type "Button" and the property "Width". The
    // target type is not consulted in this case.
    std::wstring strType(lpszName, lpszDot - lpszName);
    CXTPMarkupType* pType = CXTPMarkupType::FindType(strType.c_str());
    return pType ? CXTPMarkupDependencyProperty::FindProperty(pType, lpszDot + 1) : nullptr;
  }
  return pTargetType ? CXTPMarkupDependencyProperty::FindProperty(pTargetType, lpszName) : nullptr;
}

void CXTPMarkupStyle::ResolveSetter(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pSetter) {
  // Setter and trigger share the Property and Value property objects.
  CXTPMarkupDependencyProperty* pPropertyKey = CXTPMarkupSetter::m_pPropertyProperty;
  CXTPMarkupDependencyProperty* pValueKey = CXTPMarkupSetter::m_pValueProperty;
  // A missing setter is reported in the same way as a setter without a property.
  CXTPMarkupObject* pName = pSetter ? pSetter->GetValue(pPropertyKey) : nullptr;
  if (!pName) CXTPMarkupBuilder::ThrowBuilderException(kSetterIncomplete);
  // A property object is taken as it is, so resolving a setter a second time does no harm.
  CXTPMarkupDependencyProperty* pProperty = MarkupDynamicCast<CXTPMarkupDependencyProperty>(pName);
  if (!pProperty) {
    CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pName);
    if (!pText) CXTPMarkupBuilder::ThrowBuilderException(kSetterIncomplete);
    // Without a target type a bare name cannot be found, and the error below is raised.
    CXTPMarkupType* pTargetType = MarkupDynamicCast<CXTPMarkupType>(GetValue(m_pTargetTypeProperty));
    pProperty = FindStyleProperty(pTargetType, *pText);
    if (!pProperty)
      CXTPMarkupBuilder::ThrowBuilderException(L"Cannot find the Style Property '%ls'",
                                               static_cast<LPCWSTR>(*pText));
    // The lookup result is borrowed, and SetValue needs a reference of its own. Storing it
    // replaces the text, which may be freed by that, so pText must not be used after this.
    pProperty->AddRef();
    pSetter->SetValue(pPropertyKey, pProperty);
  }
  CXTPMarkupObject* pValue = pSetter->GetValue(pValueKey);
  if (!pValue) CXTPMarkupBuilder::ThrowBuilderException(kSetterIncomplete);
  // Values that already have the property's type are kept; others, such as text, are converted.
  if (!pValue->IsKindOf(pProperty->GetPropertyType())) {
    // Stands in when the caller has no builder.
    CXTPMarkupBuilder localBuilder;
    CXTPMarkupObject* pConverted = (pBuilder ? pBuilder : &localBuilder)->ConvertValue(pProperty, pValue);
    // The converted object comes with its own reference, which passes to the setter, so no AddRef
    // is needed.
    pSetter->SetValue(pValueKey, pConverted);
  }
}

void CXTPMarkupStyle::Seal() {
  // The table is built once; setters added later do not reach it.
  if (m_bSealed) return;
  // Created before the flag is set, so that a style sealed again through a circular BasedOn chain
  // already has a table to read, even if it is not yet filled.
  if (!m_pResolved) m_pResolved = new CXTPMarkupProperties(nullptr);
  SetLogicalParent(nullptr);
  // Sealed first: a style cannot be its own base once the flag is set.
  m_bSealed = TRUE;
  if (CXTPMarkupStyle* pBasedOn = GetBasedOn()) {
    // The base is sealed first, which fills its table with the values of its own bases, so copying
    // one level is enough. If A is based on B and B on A, the inner call on A returns at once
    // because of the flag, and the recursion ends.
    pBasedOn->Seal();
    if (pBasedOn->m_pResolved && pBasedOn != this) {
      for (int i = 0; i < pBasedOn->m_pResolved->GetCount(); ++i) {
        if (CXTPMarkupObject* pValue = pBasedOn->m_pResolved->Get(i)) {
          // Each table holds its own reference, so base and derived style can be destroyed in any
          // order.
          pValue->AddRef();
          m_pResolved->Set(i, pValue);
        }
      }
    }
  }
  // The style's own setters come after the base values and overwrite them at the same index. If
  // the base sets a width of 10 and this style one of 20, the table ends up with 20. Among setters
  // for the same property, the last one wins.
  for (int i = 0; i < m_pSetters->GetCount(); ++i) {
    CXTPMarkupSetter* pSetter = m_pSetters->GetSetter(i);
    CXTPMarkupDependencyProperty* pProperty = pSetter->GetSetterProperty();
    CXTPMarkupObject* pValue = pSetter->GetSetterValue();
    // Incomplete setters are skipped without an error, which leaves an inherited value in place.
    if (!pProperty || !pValue) continue;
    pValue->AddRef();
    m_pResolved->Set(pProperty->GetStoreIndex(), pValue);
  }
}

CXTPMarkupObject* CXTPMarkupStyle::GetStyleValue(CXTPMarkupDependencyProperty* pProperty) const {
  // Null before Seal has built the table, and for a property that neither the style nor its bases
  // set. The pointer is borrowed from the table.
  return m_pResolved && pProperty ? m_pResolved->Get(pProperty->GetStoreIndex()) : nullptr;
}

CXTPMarkupStyle* CXTPMarkupStyle::GetBasedOn() const {
  return MarkupDynamicCast<CXTPMarkupStyle>(GetValue(m_pBasedOnProperty));
}

CXTPMarkupTriggerCollection* CXTPMarkupStyle::GetTriggers() const {
  // Just the triggers set on this style; Seal does not merge in those of the base.
  return MarkupDynamicCast<CXTPMarkupTriggerCollection>(GetValue(m_pTriggersProperty));
}
