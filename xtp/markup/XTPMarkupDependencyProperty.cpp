#include "xtp/markup/XTPMarkupDependencyProperty.h"

#include <cwchar>
#include <string_view>
#include <unordered_map>

#include "xtp/markup/XTPMarkupType.h"

namespace {

struct FromNameKey {
  LPCWSTR lpszName;
  const CXTPMarkupType* pOwnerType;
};

struct FromNameHash {
  size_t operator()(const FromNameKey& key) const {
    return std::hash<std::wstring_view>()(key.lpszName) ^
           (reinterpret_cast<size_t>(key.pOwnerType) >> 3);
  }
};

struct FromNameEqual {
  bool operator()(const FromNameKey& a, const FromNameKey& b) const {
    return a.pOwnerType == b.pOwnerType && wcscmp(a.lpszName, b.lpszName) == 0;
  }
};

// Holds one reference per key, released at unload.
class CXTPMarkupPropertyFromNameMap {
 public:
  CXTPMarkupPropertyFromNameMap() : m_map(17) {}
  ~CXTPMarkupPropertyFromNameMap() {
    for (auto& entry : m_map) entry.second->Release();
  }

  // Takes one reference.
  void Set(LPCWSTR lpszName, const CXTPMarkupType* pOwnerType,
           CXTPMarkupDependencyProperty* pProperty) {
    auto result = m_map.insert({{lpszName, pOwnerType}, pProperty});
    if (!result.second) {
      CXTPMarkupDependencyProperty* pOld = result.first->second;
      result.first->second = pProperty;
      pOld->Release();
    }
  }

  CXTPMarkupDependencyProperty* Lookup(LPCWSTR lpszName, const CXTPMarkupType* pOwnerType) const {
    auto it = m_map.find({lpszName, pOwnerType});
    return it == m_map.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<FromNameKey, CXTPMarkupDependencyProperty*, FromNameHash, FromNameEqual> m_map;
};

CXTPMarkupPropertyFromNameMap& PropertyNames() {
  static CXTPMarkupPropertyFromNameMap map;
  return map;
}

int s_nPropertyCount = 0;

}  // namespace

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupDependencyProperty, CXTPMarkupObject)

void CXTPMarkupDependencyProperty::RegisterMarkupClass() {}

CXTPMarkupPropertyMetadata::CXTPMarkupPropertyMetadata(CXTPMarkupObject* pDefaultValue,
                                                       DWORD dwFlags)
    : CXTPMarkupPropertyMetadata(pDefaultValue, nullptr, nullptr, dwFlags) {}

CXTPMarkupPropertyMetadata::CXTPMarkupPropertyMetadata(CXTPMarkupObject* pDefaultValue,
                                                       PropertyConverter pConverter, DWORD dwFlags)
    : CXTPMarkupPropertyMetadata(pDefaultValue, pConverter, nullptr, dwFlags) {}

CXTPMarkupPropertyMetadata::CXTPMarkupPropertyMetadata(CXTPMarkupObject* pDefaultValue,
                                                       PropertyChangedCallback pCallback,
                                                       DWORD dwFlags)
    : CXTPMarkupPropertyMetadata(pDefaultValue, nullptr, pCallback, dwFlags) {}

CXTPMarkupPropertyMetadata::CXTPMarkupPropertyMetadata(CXTPMarkupObject* pDefaultValue,
                                                       PropertyConverter pConverter,
                                                       PropertyChangedCallback pCallback,
                                                       DWORD dwFlags)
    : m_pDefaultValue(pDefaultValue),
      m_pConverter(pConverter),
      m_pPropertyChangedCallback(pCallback),
      m_dwFlags(dwFlags) {}

CXTPMarkupPropertyMetadata::~CXTPMarkupPropertyMetadata() {
  if (m_pDefaultValue) m_pDefaultValue->Release();
}

CXTPMarkupDependencyProperty::CXTPMarkupDependencyProperty() = default;

CXTPMarkupDependencyProperty::~CXTPMarkupDependencyProperty() { delete m_pMetadata; }

CXTPMarkupDependencyProperty* CXTPMarkupDependencyProperty::RegisterCommon(
    CXTPMarkupDependencyProperty* pProperty, LPCWSTR lpszName, CXTPMarkupType* pPropertyType,
    CXTPMarkupType* pOwnerType, CXTPMarkupPropertyMetadata* pMetadata, BOOL bAttached) {
  pProperty->m_lpszName = lpszName;
  pProperty->m_pPropertyType = pPropertyType;
  pProperty->m_pOwnerType = pOwnerType;
  pProperty->m_pMetadata = pMetadata;
  pProperty->m_bAttached = bAttached;
  PropertyNames().Set(lpszName, pOwnerType, pProperty);
  if (!pProperty->IsEvent()) pProperty->m_nIndex = s_nPropertyCount++;
  return pProperty;
}

CXTPMarkupDependencyProperty* CXTPMarkupDependencyProperty::Register(
    LPCWSTR lpszName, CXTPMarkupType* pPropertyType, CXTPMarkupType* pOwnerType,
    CXTPMarkupPropertyMetadata* pMetadata) {
  return RegisterCommon(new CXTPMarkupDependencyProperty(), lpszName, pPropertyType, pOwnerType,
                        pMetadata, FALSE);
}

CXTPMarkupDependencyProperty* CXTPMarkupDependencyProperty::RegisterAttached(
    LPCWSTR lpszName, CXTPMarkupType* pPropertyType, CXTPMarkupType* pOwnerType,
    CXTPMarkupPropertyMetadata* pMetadata) {
  return RegisterCommon(new CXTPMarkupDependencyProperty(), lpszName, pPropertyType, pOwnerType,
                        pMetadata, TRUE);
}

CXTPMarkupDependencyProperty* CXTPMarkupDependencyProperty::AddOwner(CXTPMarkupType* pOwnerType) {
  AddRef();
  PropertyNames().Set(m_lpszName, pOwnerType, this);
  return this;
}

CXTPMarkupDependencyProperty* CXTPMarkupDependencyProperty::FindProperty(CXTPMarkupType* pType,
                                                                         LPCWSTR lpszName) {
  if (!pType || !lpszName) return nullptr;
  if (lpszName[0] == L'x' && lpszName[1] == L':') lpszName += 2;
  for (; pType; pType = pType->GetBaseType())
    if (CXTPMarkupDependencyProperty* p = PropertyNames().Lookup(lpszName, pType)) return p;
  return nullptr;
}

int CXTPMarkupDependencyProperty::GetPropertyCount() { return s_nPropertyCount; }
