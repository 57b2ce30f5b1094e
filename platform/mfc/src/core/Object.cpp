#include "mfc/core/Object.h"

#include <cstring>

#include "mfc/core/Exceptions.h"

namespace {

// Zero-initialized before any static constructor runs, so registrations from
// other translation units can come in any order.
CRuntimeClass* g_pFirstClass = nullptr;

}  // namespace

constinit CRuntimeClass CObject::classCObject = {
    "CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr, nullptr};

namespace {
AFX_CLASSINIT zelClassInit_CObject(RUNTIME_CLASS(CObject));
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
  // Registration happens during static construction, before any thread could
  // look classes up; the list is only read afterwards.
  pNewClass->m_pNextClass = g_pFirstClass;
  g_pFirstClass = pNewClass;
}

CObject* CRuntimeClass::CreateObject() const {
  if (!m_pfnCreateObject) return nullptr;
  try {
    return m_pfnCreateObject();
  } catch (CException* e) {
    e->Delete();
    return nullptr;
  }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass) {
    if (p == pBaseClass) return TRUE;
  }
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (!lpszClassName) return nullptr;
  for (CRuntimeClass* p = g_pFirstClass; p; p = p->m_pNextClass) {
    if (std::strcmp(p->m_lpszClassName, lpszClassName) == 0) return p;
  }
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR lpszClassName) {
  if (!lpszClassName) return nullptr;
  // Class names are identifiers; anything outside ASCII cannot match.
  char name[256];
  size_t n = 0;
  for (; lpszClassName[n]; ++n) {
    if (n + 1 >= sizeof(name) || lpszClassName[n] > 0x7F) return nullptr;
    name[n] = static_cast<char>(lpszClassName[n]);
  }
  name[n] = '\0';
  return FromName(name);
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
  const CRuntimeClass* p = FromName(lpszClassName);
  return p ? p->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR lpszClassName) {
  const CRuntimeClass* p = FromName(lpszClassName);
  return p ? p->CreateObject() : nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const {
  return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void CObject::Serialize(CArchive&) {}
