#include "core/helpers/ZELRuntimeLink.h"

namespace zel {

HMODULE CRuntimeModule::Acquire() {
  ::AcquireSRWLockExclusive(&m_lock);
  if (m_nUses++ == 0) m_hModule = ::LoadLibraryW(m_pszName);
  HMODULE hModule = m_hModule;
  ::ReleaseSRWLockExclusive(&m_lock);
  return hModule;
}

void CRuntimeModule::Release() {
  ::AcquireSRWLockExclusive(&m_lock);
  if (m_nUses > 0 && --m_nUses == 0 && m_hModule) {
    ::FreeLibrary(m_hModule);
    m_hModule = nullptr;
  }
  ::ReleaseSRWLockExclusive(&m_lock);
}

CRuntimeModule& Msimg32Module() {
  static CRuntimeModule module(L"Msimg32.dll");
  return module;
}

}  // namespace zel
