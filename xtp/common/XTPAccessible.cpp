#include "xtp/common/XTPAccessible.h"

#include "mfc/ole/ComEntry.h"
#include "mfc/ole/ComIdentity.h"

namespace {

const IID kIIDAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
const HMODULE kUnavailable = reinterpret_cast<HMODULE>(static_cast<INT_PTR>(-1));

LPCWSTR g_lpszOleaccName = nullptr;

LPCWSTR OleaccName() { return g_lpszOleaccName != nullptr ? g_lpszOleaccName : L"oleacc.dll"; }

template <class F>
HRESULT Forward(F&& f) {
  return zel::mfc::ComEntry(std::forward<F>(f), &zel::mfc::UnexpectedResult);
}

}  // namespace

void XTPSetOleaccNameForTesting(LPCWSTR lpszName) { g_lpszOleaccName = lpszName; }

CXTPAccessible::CXTPAccessible() : m_xAccessible(this) {}

CXTPAccessible::~CXTPAccessible() {
  if (m_hOleacc != nullptr && m_hOleacc != kUnavailable) ::FreeLibrary(m_hOleacc);
}

// ---- defaults ---------------------------------------------------------------

HRESULT CXTPAccessible::GetAccessibleParent(IDispatch**) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleChildCount(long*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleChild(VARIANT, IDispatch**) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleName(VARIANT, BSTR*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleValue(VARIANT, BSTR*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleDescription(VARIANT, BSTR*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleRole(VARIANT, VARIANT*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleState(VARIANT, VARIANT*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleHelp(VARIANT, BSTR*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleHelpTopic(BSTR*, VARIANT, long*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleKeyboardShortcut(VARIANT, BSTR*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleFocus(VARIANT*) { return S_FALSE; }
HRESULT CXTPAccessible::GetAccessibleSelection(VARIANT*) { return S_FALSE; }
HRESULT CXTPAccessible::GetAccessibleDefaultAction(VARIANT, BSTR*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::AccessibleSelect(long, VARIANT) { return E_NOTIMPL; }
HRESULT CXTPAccessible::AccessibleLocation(long*, long*, long*, long*, VARIANT) { return E_NOTIMPL; }
HRESULT CXTPAccessible::AccessibleNavigate(long, VARIANT, VARIANT*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::AccessibleHitTest(long, long, VARIANT*) { return E_NOTIMPL; }
HRESULT CXTPAccessible::AccessibleDoDefaultAction(VARIANT) { return E_NOTIMPL; }
HRESULT CXTPAccessible::PutAccessibleName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT CXTPAccessible::PutAccessibleValue(VARIANT, BSTR) { return E_NOTIMPL; }
CCmdTarget* CXTPAccessible::GetAccessible() { return nullptr; }

// ---- system functions -------------------------------------------------------

void CXTPAccessible::NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
  if (m_hUser32 == kUnavailable) return;
  if (m_hUser32 == nullptr) m_hUser32 = ::GetModuleHandleW(L"user32.dll");
  if (m_pNotifyWinEvent == nullptr && m_hUser32 != nullptr) {
    m_pNotifyWinEvent =
        reinterpret_cast<PFNNOTIFYWINEVENT>(::GetProcAddress(m_hUser32, "NotifyWinEvent"));
    if (m_pNotifyWinEvent == nullptr) m_hUser32 = kUnavailable;
  }
  if (m_pNotifyWinEvent != nullptr) m_pNotifyWinEvent(event, hwnd, idObject, idChild);
}

BOOL CXTPAccessible::BindOleacc(FARPROC* ppfn, LPCSTR lpszName) {
  if (m_hOleacc == kUnavailable) return FALSE;
  if (m_hOleacc == nullptr) m_hOleacc = ::LoadLibraryW(OleaccName());
  if (m_hOleacc == nullptr) return FALSE;
  if (*ppfn == nullptr) {
    *ppfn = ::GetProcAddress(m_hOleacc, lpszName);
    if (*ppfn == nullptr) {
      // The library is not the one we need: give it up for this object.
      ::FreeLibrary(m_hOleacc);
      m_hOleacc = kUnavailable;
      m_pLresultFromObject = nullptr;
      m_pAccessibleObjectFromWindow = nullptr;
      return FALSE;
    }
  }
  return TRUE;
}

HRESULT CXTPAccessible::AccessibleObjectFromWindow(HWND hwnd, void** ppvObject) {
  if (!BindOleacc(reinterpret_cast<FARPROC*>(&m_pAccessibleObjectFromWindow),
                  "AccessibleObjectFromWindow"))
    return E_FAIL;
  return m_pAccessibleObjectFromWindow(hwnd, DWORD(OBJID_WINDOW), IID_IDispatch, ppvObject);
}

LRESULT CXTPAccessible::LresultFromObject(WPARAM wParam, LPUNKNOWN punk) {
  if (!BindOleacc(reinterpret_cast<FARPROC*>(&m_pLresultFromObject), "LresultFromObject"))
    return E_FAIL;
  return m_pLresultFromObject(kIIDAccessible, wParam, punk);
}

long CXTPAccessible::ChildIdFromVariant(const VARIANT* pVariant) {
  if (pVariant == nullptr) return -1;
  switch (pVariant->vt) {
    case VT_EMPTY:
      return 0;
    case VT_I4:
      return pVariant->lVal;
    case VT_I2:
      return pVariant->iVal;
    case VT_I4 | VT_BYREF:
      return pVariant->plVal != nullptr ? *pVariant->plVal : -1;
    case VT_I2 | VT_BYREF:
      return pVariant->piVal != nullptr ? *pVariant->piVal : -1;
    case VT_VARIANT | VT_BYREF:
      return pVariant->pvarVal != nullptr ? ChildIdFromVariant(pVariant->pvarVal) : -1;
    default:
      return -1;
  }
}

// ---- the interface ----------------------------------------------------------

// Identity and count are the command target's; one without a COM identity
// of its own counts itself and answers for the accessible interface alone.
STDMETHODIMP CXTPAccessible::XAccessible::QueryInterface(REFIID riid, void** ppvObject) {
  return Forward([&]() -> HRESULT {
    if (ppvObject == nullptr) return E_POINTER;
    *ppvObject = nullptr;
    CCmdTarget* pTarget = m_pOwner->GetAccessible();
    if (pTarget == nullptr) return E_NOINTERFACE;
    if (zel::mfc::CComIdentity* pIdentity = zel::mfc::GetComIdentity(pTarget))
      return pIdentity->ExternalQueryInterface(&riid, ppvObject);
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != kIIDAccessible)
      return E_NOINTERFACE;
    pTarget->InternalAddRef();
    *ppvObject = static_cast<IAccessible*>(this);
    return S_OK;
  });
}

STDMETHODIMP_(ULONG) CXTPAccessible::XAccessible::AddRef() {
  try {
    CCmdTarget* pTarget = m_pOwner->GetAccessible();
    if (pTarget == nullptr) return 0;
    if (zel::mfc::CComIdentity* pIdentity = zel::mfc::GetComIdentity(pTarget))
      return pIdentity->ExternalAddRef();
    return pTarget->InternalAddRef();
  } catch (...) {
    return 0;
  }
}

STDMETHODIMP_(ULONG) CXTPAccessible::XAccessible::Release() {
  try {
    CCmdTarget* pTarget = m_pOwner->GetAccessible();
    if (pTarget == nullptr) return 0;
    if (zel::mfc::CComIdentity* pIdentity = zel::mfc::GetComIdentity(pTarget))
      return pIdentity->ExternalRelease();
    return pTarget->InternalRelease();
  } catch (...) {
    return 0;
  }
}

STDMETHODIMP CXTPAccessible::XAccessible::GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
STDMETHODIMP CXTPAccessible::XAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
STDMETHODIMP CXTPAccessible::XAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
STDMETHODIMP CXTPAccessible::XAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                                 EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

STDMETHODIMP CXTPAccessible::XAccessible::get_accParent(IDispatch** ppdispParent) {
  return Forward([&] { return m_pOwner->GetAccessibleParent(ppdispParent); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accChildCount(long* pcountChildren) {
  return Forward([&] { return m_pOwner->GetAccessibleChildCount(pcountChildren); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
  return Forward([&] { return m_pOwner->GetAccessibleChild(varChild, ppdispChild); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accName(VARIANT varChild, BSTR* pszName) {
  return Forward([&] { return m_pOwner->GetAccessibleName(varChild, pszName); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accValue(VARIANT varChild, BSTR* pszValue) {
  return Forward([&] { return m_pOwner->GetAccessibleValue(varChild, pszValue); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accDescription(VARIANT varChild,
                                                             BSTR* pszDescription) {
  return Forward([&] { return m_pOwner->GetAccessibleDescription(varChild, pszDescription); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
  return Forward([&] { return m_pOwner->GetAccessibleRole(varChild, pvarRole); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accState(VARIANT varChild, VARIANT* pvarState) {
  return Forward([&] { return m_pOwner->GetAccessibleState(varChild, pvarState); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
  return Forward([&] { return m_pOwner->GetAccessibleHelp(varChild, pszHelp); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild,
                                                           long* pidTopic) {
  return Forward([&] { return m_pOwner->GetAccessibleHelpTopic(pszHelpFile, varChild, pidTopic); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accKeyboardShortcut(VARIANT varChild,
                                                                  BSTR* pszKeyboardShortcut) {
  return Forward(
      [&] { return m_pOwner->GetAccessibleKeyboardShortcut(varChild, pszKeyboardShortcut); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accFocus(VARIANT* pvarChild) {
  return Forward([&] { return m_pOwner->GetAccessibleFocus(pvarChild); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accSelection(VARIANT* pvarChildren) {
  return Forward([&] { return m_pOwner->GetAccessibleSelection(pvarChildren); });
}
STDMETHODIMP CXTPAccessible::XAccessible::get_accDefaultAction(VARIANT varChild,
                                                               BSTR* pszDefaultAction) {
  return Forward([&] { return m_pOwner->GetAccessibleDefaultAction(varChild, pszDefaultAction); });
}
STDMETHODIMP CXTPAccessible::XAccessible::accSelect(long flagsSelect, VARIANT varChild) {
  return Forward([&] { return m_pOwner->AccessibleSelect(flagsSelect, varChild); });
}
STDMETHODIMP CXTPAccessible::XAccessible::accLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                                      long* pcyHeight, VARIANT varChild) {
  return Forward(
      [&] { return m_pOwner->AccessibleLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild); });
}
STDMETHODIMP CXTPAccessible::XAccessible::accNavigate(long navDir, VARIANT varStart,
                                                      VARIANT* pvarEndUpAt) {
  return Forward([&] { return m_pOwner->AccessibleNavigate(navDir, varStart, pvarEndUpAt); });
}
STDMETHODIMP CXTPAccessible::XAccessible::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  return Forward([&] { return m_pOwner->AccessibleHitTest(xLeft, yTop, pvarChild); });
}
STDMETHODIMP CXTPAccessible::XAccessible::accDoDefaultAction(VARIANT varChild) {
  return Forward([&] { return m_pOwner->AccessibleDoDefaultAction(varChild); });
}
STDMETHODIMP CXTPAccessible::XAccessible::put_accName(VARIANT varChild, BSTR szName) {
  return Forward([&] { return m_pOwner->PutAccessibleName(varChild, szName); });
}
STDMETHODIMP CXTPAccessible::XAccessible::put_accValue(VARIANT varChild, BSTR szValue) {
  return Forward([&] { return m_pOwner->PutAccessibleValue(varChild, szValue); });
}
