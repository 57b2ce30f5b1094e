// The IUnknown of CCmdTarget-derived objects handed out through COM.
#include <windows.h>

#include "mfc/ole/Factory.h"

namespace zel::mfc {

namespace {
LONG g_nFactoryObjects = 0;
}  // namespace

LONG GetFactoryObjectCount() { return ::InterlockedCompareExchange(&g_nFactoryObjects, 0, 0); }

CComIdentity::CComIdentity(CCmdTarget* pTarget) : m_pTarget(pTarget) { m_xUnknown.m_pOuter = this; }

CComIdentity::~CComIdentity() {
  if (m_bCounted) ::InterlockedDecrement(&g_nFactoryObjects);
}

LPUNKNOWN CComIdentity::GetInterface(REFIID iid) {
  return ::IsEqualIID(iid, IID_IUnknown) ? &m_xUnknown : nullptr;
}

DWORD CComIdentity::ExternalAddRef() { return m_pTarget->InternalAddRef(); }

DWORD CComIdentity::ExternalRelease() { return m_pTarget->InternalRelease(); }

HRESULT CComIdentity::ExternalQueryInterface(const void* iid, LPVOID* ppvObj) {
  if (ppvObj == nullptr) return E_POINTER;
  *ppvObj = nullptr;
  LPUNKNOWN p = GetInterface(*static_cast<const IID*>(iid));
  if (p == nullptr) return E_NOINTERFACE;
  ExternalAddRef();
  *ppvObj = p;
  return S_OK;
}

HRESULT CComIdentity::XUnknown::QueryInterface(REFIID iid, void** ppv) {
  return m_pOuter->ExternalQueryInterface(&iid, ppv);
}

ULONG CComIdentity::XUnknown::AddRef() { return m_pOuter->ExternalAddRef(); }

ULONG CComIdentity::XUnknown::Release() { return m_pOuter->ExternalRelease(); }

CComIdentity* GetComIdentity(CCmdTarget* pTarget) { return dynamic_cast<CComIdentity*>(pTarget); }

// Called by the factory right after creation; the destructor undoes it.
void CountFactoryObject(CComIdentity* pIdentity) {
  if (pIdentity->m_bCounted) return;
  pIdentity->m_bCounted = true;
  ::InterlockedIncrement(&g_nFactoryObjects);
}

}  // namespace zel::mfc
