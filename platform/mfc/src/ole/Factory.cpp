// COleObjectFactory: the module's factory list, IClassFactory2 and the
// registration with COM.
#include "mfc/ole/Factory.h"

#include <windows.h>

#include <utility>

#include "mfc/core/Exceptions.h"
#include "mfc/ole/ComEntry.h"
#include "mfc/win/Module.h"

IMPLEMENT_DYNAMIC(COleObjectFactory, CCmdTarget)

namespace {

// Zero-initialised before any static constructor runs.
COleObjectFactory* g_pFirstFactory = nullptr;

// The factory tells only running out of memory apart.
HRESULT FactoryExceptionResult(const CException* e) {
  return e->IsKindOf(RUNTIME_CLASS(CMemoryException)) ? E_OUTOFMEMORY : E_UNEXPECTED;
}

template <class F>
HRESULT Guarded(F&& f) {
  return zel::mfc::ComEntry(std::forward<F>(f), &FactoryExceptionResult);
}

}  // namespace

COleObjectFactory::COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass,
                                     BOOL bMultiInstance, LPCTSTR lpszProgID)
    : COleObjectFactory(clsid, pRuntimeClass, bMultiInstance, afxRegDefault, lpszProgID) {}

COleObjectFactory::COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass,
                                     BOOL bMultiInstance, int nFlags, LPCTSTR lpszProgID)
    : m_pNextFactory(g_pFirstFactory),
      m_clsid(clsid),
      m_pRuntimeClass(pRuntimeClass),
      m_bMultiInstance(bMultiInstance),
      m_nFlags(nFlags),
      m_lpszProgID(lpszProgID),
      m_bRegistered(FALSE),
      m_dwRegister(0) {
  m_xClassFactory.m_pOuter = this;
  g_pFirstFactory = this;
}

COleObjectFactory::~COleObjectFactory() {
  Revoke();
  for (COleObjectFactory** pp = &g_pFirstFactory; *pp != nullptr; pp = &(*pp)->m_pNextFactory) {
    if (*pp == this) {
      *pp = m_pNextFactory;
      break;
    }
  }
}

COleObjectFactory* COleObjectFactory::GetFirstFactory() { return g_pFirstFactory; }

BOOL COleObjectFactory::Register() {
  if (m_bRegistered) return TRUE;
  if (AfxGetModuleState()->m_bDLL) {
    m_bRegistered = TRUE;
    return TRUE;
  }
  DWORD flags = m_bMultiInstance ? REGCLS_SINGLEUSE : REGCLS_MULTIPLEUSE;
  HRESULT hr = ::CoRegisterClassObject(m_clsid, &m_xClassFactory, CLSCTX_LOCAL_SERVER, flags,
                                       &m_dwRegister);
  m_bRegistered = SUCCEEDED(hr);
  return m_bRegistered;
}

void COleObjectFactory::Revoke() {
  if (!m_bRegistered) return;
  if (m_dwRegister != 0) ::CoRevokeClassObject(m_dwRegister);
  m_dwRegister = 0;
  m_bRegistered = FALSE;
}

BOOL COleObjectFactory::RegisterAll() {
  BOOL bResult = TRUE;
  for (COleObjectFactory* p = g_pFirstFactory; p != nullptr; p = p->m_pNextFactory)
    if (!p->Register()) bResult = FALSE;
  return bResult;
}

void COleObjectFactory::RevokeAll() {
  for (COleObjectFactory* p = g_pFirstFactory; p != nullptr; p = p->m_pNextFactory) p->Revoke();
}

BOOL COleObjectFactory::UpdateRegistry(BOOL bRegister) {
  if (m_lpszProgID == nullptr) return TRUE;
  if (!bRegister) return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
  return zel::mfc::RegisterServerClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID,
                                       m_lpszProgID, m_nFlags, AfxGetModuleState()->m_bDLL);
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL bRegister) {
  BOOL bResult = TRUE;
  for (COleObjectFactory* p = g_pFirstFactory; p != nullptr; p = p->m_pNextFactory)
    if (!p->UpdateRegistry(bRegister)) bResult = FALSE;
  return bResult;
}

CCmdTarget* COleObjectFactory::OnCreateObject() {
  if (m_pRuntimeClass == nullptr) return nullptr;
  CObject* pObject = m_pRuntimeClass->CreateObject();
  if (pObject == nullptr) return nullptr;
  if (!pObject->IsKindOf(RUNTIME_CLASS(CCmdTarget))) {
    delete pObject;
    return nullptr;
  }
  return static_cast<CCmdTarget*>(pObject);
}

BOOL COleObjectFactory::VerifyUserLicense() { return TRUE; }

BOOL COleObjectFactory::GetLicenseKey(DWORD, BSTR*) { return FALSE; }

BOOL COleObjectFactory::VerifyLicenseKey(BSTR bstrKey) {
  BSTR bstrOwn = nullptr;
  if (bstrKey == nullptr || !GetLicenseKey(0, &bstrOwn) || bstrOwn == nullptr) return FALSE;
  BOOL bOk = ::SysStringLen(bstrKey) == ::SysStringLen(bstrOwn) &&
             memcmp(bstrKey, bstrOwn, ::SysStringByteLen(bstrOwn)) == 0;
  ::SysFreeString(bstrOwn);
  return bOk;
}

BOOL COleObjectFactory::IsLicenseValid() { return VerifyUserLicense(); }

HRESULT COleObjectFactory::CreateObjectFor(REFIID riid, LPVOID* ppvObject) {
  CCmdTarget* pTarget = OnCreateObject();
  if (pTarget == nullptr) return E_OUTOFMEMORY;
  zel::mfc::CComIdentity* pIdentity = zel::mfc::GetComIdentity(pTarget);
  if (pIdentity == nullptr) {
    // Not a COM object: nothing could ever release it.
    pTarget->InternalRelease();
    return E_NOINTERFACE;
  }
  zel::mfc::CountFactoryObject(pIdentity);
  HRESULT hr = pIdentity->ExternalQueryInterface(&riid, ppvObject);
  // Drop the creation reference: the object lives as long as the caller's.
  pIdentity->ExternalRelease();
  return hr;
}

HRESULT COleObjectFactory::XClassFactory::QueryInterface(REFIID iid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IClassFactory) ||
      ::IsEqualIID(iid, IID_IClassFactory2)) {
    *ppv = static_cast<IClassFactory2*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG COleObjectFactory::XClassFactory::AddRef() { return m_pOuter->InternalAddRef(); }

ULONG COleObjectFactory::XClassFactory::Release() { return m_pOuter->InternalRelease(); }

HRESULT COleObjectFactory::XClassFactory::CreateInstance(IUnknown* pUnkOuter, REFIID riid,
                                                         void** ppv) {
  return CreateInstanceLic(pUnkOuter, nullptr, riid, nullptr, ppv);
}

HRESULT COleObjectFactory::XClassFactory::LockServer(BOOL fLock) {
  if (fLock)
    AfxOleLockApp();
  else
    AfxOleUnlockApp();
  return S_OK;
}

HRESULT COleObjectFactory::XClassFactory::GetLicInfo(LICINFO* pLicInfo) {
  if (pLicInfo == nullptr) return E_POINTER;
  return Guarded([&] {
    BSTR bstr = nullptr;
    pLicInfo->cbLicInfo = sizeof(LICINFO);
    pLicInfo->fRuntimeKeyAvail = m_pOuter->GetLicenseKey(0, &bstr);
    ::SysFreeString(bstr);
    pLicInfo->fLicVerified = m_pOuter->IsLicenseValid();
    return S_OK;
  });
}

HRESULT COleObjectFactory::XClassFactory::RequestLicKey(DWORD dwReserved, BSTR* pBstrKey) {
  if (pBstrKey == nullptr) return E_POINTER;
  *pBstrKey = nullptr;
  return Guarded([&] {
    if (!m_pOuter->IsLicenseValid()) return CLASS_E_NOTLICENSED;
    return m_pOuter->GetLicenseKey(dwReserved, pBstrKey) ? S_OK : E_NOTIMPL;
  });
}

HRESULT COleObjectFactory::XClassFactory::CreateInstanceLic(IUnknown* pUnkOuter, IUnknown*,
                                                            REFIID riid, BSTR bstrKey,
                                                            PVOID* ppvObj) {
  if (ppvObj == nullptr) return E_POINTER;
  *ppvObj = nullptr;
  if (pUnkOuter != nullptr) return CLASS_E_NOAGGREGATION;
  return Guarded([&] {
    BOOL bLicensed =
        bstrKey != nullptr ? m_pOuter->VerifyLicenseKey(bstrKey) : m_pOuter->IsLicenseValid();
    if (!bLicensed) return CLASS_E_NOTLICENSED;
    return m_pOuter->CreateObjectFor(riid, ppvObj);
  });
}
