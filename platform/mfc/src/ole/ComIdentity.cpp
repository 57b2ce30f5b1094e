// The IUnknown and IDispatch of CCmdTarget-derived objects handed out
// through COM.
#include <windows.h>

#include "mfc/ole/ComEntry.h"
#include "mfc/ole/ComIdentity.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/DispatchException.h"
#include "mfc/ole/InterfaceMap.h"

namespace zel::mfc {

namespace {
// Number of live objects marked by CountFactoryObject; AfxOleCanExitApp returns false while it is
// above zero.
LONG g_nFactoryObjects = 0;
}  // namespace

// Exchanging 0 for 0 never changes the value; it serves as an atomic read.
LONG GetFactoryObjectCount() { return ::InterlockedCompareExchange(&g_nFactoryObjects, 0, 0); }

// Both embedded interfaces get a pointer back to this object, through which their methods reach
// the shared reference count and interface lookup.
CComIdentity::CComIdentity(CCmdTarget* pTarget) : m_pTarget(pTarget) {
  m_xUnknown.m_pOuter = this;
  m_xDispatch.m_pOuter = this;
}

CComIdentity::~CComIdentity() {
  // Objects that were never counted must not lower the total, or the server could seem idle while
  // others live.
  if (m_bCounted) ::InterlockedDecrement(&g_nFactoryObjects);
}

// Looks up an interface without adding a reference; ExternalQueryInterface adds it. IUnknown is
// answered first and always with the same address, since COM clients compare that pointer to tell
// whether two interfaces belong to one object.
LPUNKNOWN CComIdentity::GetInterface(REFIID iid) {
  if (::IsEqualIID(iid, IID_IUnknown)) return &m_xUnknown;
  if (m_bAutomation) {
    if (::IsEqualIID(iid, IID_IDispatch)) return &m_xDispatch;
    IID dispIid;
    // A class that names its own dispatch interface gets the same IDispatch object for that IID
    // too.
    if (GetDispatchIID(&dispIid) && ::IsEqualIID(iid, dispIid)) return &m_xDispatch;
  }
  return FindInterface(this, GetInterfaceMap(), iid);
}

// The reference count lives in the target, so references taken through any embedded interface and
// those taken by the framework add up to one lifetime.
DWORD CComIdentity::ExternalAddRef() { return m_pTarget->InternalAddRef(); }

DWORD CComIdentity::ExternalRelease() { return m_pTarget->InternalRelease(); }

HRESULT CComIdentity::ExternalQueryInterface(const void* iid, LPVOID* ppvObj) {
  if (ppvObj == nullptr) return E_POINTER;
  *ppvObj = nullptr;
  LPUNKNOWN p = GetInterface(*static_cast<const IID*>(iid));
  if (p == nullptr) return E_NOINTERFACE;
  // The reference is added only once an interface is found; on failure the caller gets null and
  // owes no Release.
  ExternalAddRef();
  *ppvObj = p;
  return S_OK;
}

void CComIdentity::EnableAutomation() { m_bAutomation = true; }

// With bAddRef FALSE the pointer is borrowed and the caller must not release it. Null until
// EnableAutomation has been called.
LPDISPATCH CComIdentity::GetIDispatch(BOOL bAddRef) {
  if (!m_bAutomation) return nullptr;
  if (bAddRef) ExternalAddRef();
  return &m_xDispatch;
}

CComIdentity* CComIdentity::FromIDispatch(LPDISPATCH lpDispatch) {
  // Ours when it has our IDispatch's virtual table.
  static const XDispatch probe;
  if (lpDispatch == nullptr) return nullptr;
  // Compares the virtual table pointers at the start of both objects. A foreign IDispatch, such as
  // a proxy, differs here and gives null, so the cast below is reached only for our own type.
  if (*reinterpret_cast<void* const*>(lpDispatch) != *reinterpret_cast<void* const*>(&probe))
    return nullptr;
  return static_cast<XDispatch*>(lpDispatch)->m_pOuter;
}

const AFX_DISPMAP* CComIdentity::GetDispatchMap() const { return nullptr; }

const AFX_INTERFACEMAP* CComIdentity::GetInterfaceMap() const { return nullptr; }

BOOL CComIdentity::GetDispatchIID(IID*) { return FALSE; }

HRESULT CComIdentity::GetTypeLib(LCID, LPTYPELIB* ppTypeLib) {
  if (ppTypeLib) *ppTypeLib = nullptr;
  return TYPE_E_CANTLOADLIBRARY;
}

// Reports 1 only if the type information can really be loaded, otherwise 0, including when the
// class names no dispatch IID.
UINT CComIdentity::GetTypeInfoCount() {
  IID iid;
  if (!GetDispatchIID(&iid)) return 0;
  LPTYPEINFO pInfo = nullptr;
  if (FAILED(GetTypeInfoOfGuid(LOCALE_USER_DEFAULT, iid, &pInfo))) return 0;
  // Fetched only to prove that it exists, so the reference is given back at once.
  pInfo->Release();
  return 1;
}

HRESULT CComIdentity::GetTypeInfoOfGuid(LCID lcid, REFGUID guid, LPTYPEINFO* ppTypeInfo) {
  if (ppTypeInfo == nullptr) return E_POINTER;
  *ppTypeInfo = nullptr;
  LPTYPELIB pLib = nullptr;
  HRESULT hr = GetTypeLib(lcid, &pLib);
  // The base GetTypeLib fails, so a class that does not override it ends here with
  // TYPE_E_CANTLOADLIBRARY and a null result.
  if (FAILED(hr)) return hr;
  hr = pLib->GetTypeInfoOfGuid(guid, ppTypeInfo);
  // The library reference is dropped whether or not the GUID was found.
  pLib->Release();
  return hr;
}

void CComIdentity::SetNotSupported() { ThrowDispatchError(CTL_E_SETNOTSUPPORTED); }

void CComIdentity::GetNotSupported() { ThrowDispatchError(CTL_E_GETNOTSUPPORTED); }

HRESULT CComIdentity::XUnknown::QueryInterface(REFIID iid, void** ppv) {
  return m_pOuter->ExternalQueryInterface(&iid, ppv);
}

ULONG CComIdentity::XUnknown::AddRef() { return m_pOuter->ExternalAddRef(); }

ULONG CComIdentity::XUnknown::Release() { return m_pOuter->ExternalRelease(); }

HRESULT CComIdentity::XDispatch::QueryInterface(REFIID iid, void** ppv) {
  return m_pOuter->ExternalQueryInterface(&iid, ppv);
}

ULONG CComIdentity::XDispatch::AddRef() { return m_pOuter->ExternalAddRef(); }

ULONG CComIdentity::XDispatch::Release() { return m_pOuter->ExternalRelease(); }

HRESULT CComIdentity::XDispatch::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo == nullptr) return E_POINTER;
  // Stays 0 when the count throws.
  *pctinfo = 0;
  return ComEntry([&] {
    *pctinfo = m_pOuter->GetTypeInfoCount();
    return S_OK;
  });
}

HRESULT CComIdentity::XDispatch::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) {
  if (ppTInfo == nullptr) return E_POINTER;
  *ppTInfo = nullptr;
  return ComEntry([&]() -> HRESULT {
    IID iid;
    // Index 0 is the only one offered, and only when the class names a dispatch IID.
    if (iTInfo != 0 || !m_pOuter->GetDispatchIID(&iid)) return DISP_E_BADINDEX;
    return m_pOuter->GetTypeInfoOfGuid(lcid, iid, ppTInfo);
  });
}

HRESULT CComIdentity::XDispatch::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames,
                                               LCID, DISPID* rgDispId) {
  // The riid argument is reserved in IDispatch and must be IID_NULL.
  if (!::IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  return ComEntry(
      [&] { return DispatchGetIDsOfNames(m_pOuter->GetDispatchMap(), rgszNames, cNames, rgDispId); });
}

HRESULT CComIdentity::XDispatch::Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags,
                                        DISPPARAMS* pDispParams, VARIANT* pVarResult,
                                        EXCEPINFO* pExcepInfo, UINT* puArgErr) {
  if (!::IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  // DispatchInvoke reports a member's framework exceptions through EXCEPINFO.
  return ComEntry(
      [&] {
        return DispatchInvoke(m_pOuter, m_pOuter->GetDispatchMap(), dispIdMember, wFlags,
                              pDispParams, pVarResult, pExcepInfo, puArgErr);
      },
      &UnexpectedResult);
}

// Null when the target's class does not also derive from CComIdentity.
CComIdentity* GetComIdentity(CCmdTarget* pTarget) { return dynamic_cast<CComIdentity*>(pTarget); }

// Called by the factory right after creation; the destructor undoes it.
void CountFactoryObject(CComIdentity* pIdentity) {
  // A second call changes nothing, so the destructor's single decrement matches a single
  // increment.
  if (pIdentity->m_bCounted) return;
  pIdentity->m_bCounted = true;
  ::InterlockedIncrement(&g_nFactoryObjects);
}

}  // namespace zel::mfc
