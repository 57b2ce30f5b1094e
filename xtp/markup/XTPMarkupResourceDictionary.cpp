/*
 * Stores resources under key objects and finds them again, by hash first and then by equality. The
 * builder hands content to AddContent, which picks the key and passes both to Add; the dictionary
 * then owns a reference to key and value until it is destroyed. FindResource walks from an object
 * up its logical parents and asks the dictionaries on the way through Lookup. A process-wide count
 * of live dictionaries lets it skip that walk.
 */
#include "xtp/markup/XTPMarkupResourceDictionary.h"

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupInputElement.h"
#include "xtp/markup/XTPMarkupStyle.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupResourceDictionary, CXTPMarkupObject)

CXTPMarkupDependencyProperty* CXTPMarkupResourceDictionary::m_pResourcesProperty = nullptr;

void CXTPMarkupResourceDictionary::RegisterMarkupClass() {
  m_pResourcesProperty = CXTPMarkupDependencyProperty::Register(
      L"Resources", MARKUP_TYPE(CXTPMarkupResourceDictionary), MARKUP_TYPE(CXTPMarkupInputElement));
}

volatile LONG CXTPMarkupResourceDictionary::s_nLiveDictionaries = 0;

CXTPMarkupResourceDictionary::CXTPMarkupResourceDictionary() {
  m_mapItems.reserve(17);
  ::InterlockedIncrement(&s_nLiveDictionaries);
}

CXTPMarkupResourceDictionary::~CXTPMarkupResourceDictionary() {
  ::InterlockedDecrement(&s_nLiveDictionaries);
  for (auto& item : m_mapItems) {
    item.second.pKey->Release();
    item.second.pValue->Release();
  }
}

CXTPMarkupObject* CXTPMarkupResourceDictionary::Lookup(const CXTPMarkupObject* pKey) const {
  if (!pKey) return nullptr;
  // Different keys may share a hash, which is why the map is a multimap and IsEqualTo decides.
  auto range = m_mapItems.equal_range(pKey->GetHash());
  for (auto it = range.first; it != range.second; ++it)
    if (it->second.pKey->IsEqualTo(pKey)) return it->second.pValue;
  return nullptr;
}

BOOL CXTPMarkupResourceDictionary::Add(CXTPMarkupObject* pKey, CXTPMarkupObject* pValue) {
  if (!pKey || !pValue || Lookup(pKey)) return FALSE;
  m_mapItems.emplace(pKey->GetHash(), Entry{pKey, pValue});
  return TRUE;
}

void CXTPMarkupResourceDictionary::AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) {
  static const LPCWSTR kNoKey =
      L"Objects added to Dictionary must have Key attribute or some other type of associated Key";
  if (!pContent) CXTPMarkupBuilder::ThrowBuilderException(kNoKey);
  // An explicit Key wins; TargetType is tried for a style without one.
  CXTPMarkupObject* pKey = pContent->GetValue(m_pKeyProperty);
  if (!pKey) {
    CXTPMarkupDependencyProperty* pTargetType =
        CXTPMarkupDependencyProperty::FindProperty(pContent->GetType(), L"TargetType");
    if (pTargetType && pContent->GetType() == MARKUP_TYPE(CXTPMarkupStyle))
      pKey = pContent->GetValue(pTargetType);
  }
  if (!pKey) CXTPMarkupBuilder::ThrowBuilderException(kNoKey);
  if (Lookup(pKey))
    CXTPMarkupBuilder::ThrowBuilderException(
        L"Dictionary key is already used. Key attributes must be unique.");
  // GetValue lends the key while Add takes it, so it needs a reference of its own. Taken after the
  // checks that throw, so none is left over when they do.
  pKey->AddRef();
  Add(pKey, pContent);
}

CXTPMarkupObject* CXTPMarkupObject::FindResource(CXTPMarkupObject* pObject, const CXTPMarkupObject* pKey) {
  if (!pObject || !pKey || CXTPMarkupResourceDictionary::GetLiveCount() == 0) return nullptr;
  // A dictionary given as the start is searched alone, without its parents.
  if (CXTPMarkupResourceDictionary* pDictionary = MarkupDynamicCast<CXTPMarkupResourceDictionary>(pObject))
    return pDictionary->Lookup(pKey);
  CXTPMarkupDependencyProperty* pResources = CXTPMarkupResourceDictionary::m_pResourcesProperty;
  CXTPMarkupType* pStyleType = MARKUP_TYPE(CXTPMarkupStyle);
  // The nearest match wins, and on one element its own Resources come before those of its style.
  for (CXTPMarkupObject* p = pObject; p; p = p->GetLogicalParent()) {
    if (CXTPMarkupResourceDictionary* pDictionary =
            MarkupDynamicCast<CXTPMarkupResourceDictionary>(p->GetValue(pResources)))
      if (CXTPMarkupObject* pFound = pDictionary->Lookup(pKey)) return pFound;
    if (CXTPMarkupInputElement* pElement = MarkupDynamicCast<CXTPMarkupInputElement>(p)) {
      if (CXTPMarkupStyle* pStyle = pElement->GetStyle())
        if (CXTPMarkupResourceDictionary* pDictionary =
                MarkupDynamicCast<CXTPMarkupResourceDictionary>(pStyle->GetValue(pResources)))
          if (CXTPMarkupObject* pFound = pDictionary->Lookup(pKey)) return pFound;
    }
    // A style's own resources are searched, but not those of its logical parents.
    if (pStyleType && p->GetType() == pStyleType) break;
  }
  return nullptr;
}
