// COleControl: identity, interfaces, final release, the window and its
// messages, class information and property pages.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include "ControlImpl.h"
#include "mfc/ole/Control.h"
#include "mfc/ole/TypeInfo.h"

IMPLEMENT_DYNAMIC(COleControl, CWnd)

BEGIN_MESSAGE_MAP(COleControl, CWnd)
  ON_WM_MOUSEACTIVATE()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_PAINT()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

BEGIN_EVENT_MAP_ROOT(COleControl)
END_EVENT_MAP()

namespace zel::mfc {

namespace {

int QueryScreenPixelsPerInch(int nIndex) {
  HDC hdc = ::GetDC(nullptr);
  int n = hdc ? ::GetDeviceCaps(hdc, nIndex) : 96;
  if (hdc) ::ReleaseDC(nullptr, hdc);
  return n > 0 ? n : 96;
}

// The screen's resolution does not change for a process that is not
// per-monitor aware; asking once keeps a screen DC out of every creation.
int ScreenPixelsPerInch(int nIndex) {
  static const int s_nX = QueryScreenPixelsPerInch(LOGPIXELSX);
  static const int s_nY = QueryScreenPixelsPerInch(LOGPIXELSY);
  return nIndex == LOGPIXELSX ? s_nX : s_nY;
}

}  // namespace

void PixelsToHimetric(int cx, int cy, SIZEL* pSizel) {
  pSizel->cx = ::MulDiv(cx, 2540, ScreenPixelsPerInch(LOGPIXELSX));
  pSizel->cy = ::MulDiv(cy, 2540, ScreenPixelsPerInch(LOGPIXELSY));
}

void HimetricToPixels(const SIZEL& sizel, int* pcx, int* pcy) {
  if (pcx) *pcx = ::MulDiv(sizel.cx, ScreenPixelsPerInch(LOGPIXELSX), 2540);
  if (pcy) *pcy = ::MulDiv(sizel.cy, ScreenPixelsPerInch(LOGPIXELSY), 2540);
}

namespace detail {

HRESULT ControlExceptionResult(const CException* pException) {
  if (pException != nullptr && pException->IsKindOf(RUNTIME_CLASS(COleDispatchException))) {
    SCODE sc = static_cast<const COleDispatchException*>(pException)->m_scError;
    if (FAILED(sc)) return sc;
    return E_FAIL;
  }
  return COleException::Process(pException);
}

}  // namespace detail

}  // namespace zel::mfc

COleControl::COleControl() : CComIdentity(this), m_xConnectionPoints(this) {
  m_xOleObject.m_pThis = this;
  m_xOleInPlaceObject.m_pThis = this;
  m_xOleInPlaceActiveObject.m_pThis = this;
  m_xOleControl.m_pThis = this;
  m_xViewObject.m_pThis = this;
  m_xPersistStreamInit.m_pThis = this;
  m_xPersistPropertyBag.m_pThis = this;
  m_xPersistStorage.m_pThis = this;
  m_xProvideClassInfo.m_pThis = this;
  m_xSpecifyPropertyPages.m_pThis = this;
  EnableAutomation();
  SetInitialSize(100, 50);
}

COleControl::~COleControl() {
  // Normally OnFinalRelease did all of this already.
  m_xConnectionPoints.DisconnectAll();
  ReleaseInPlaceObjects();
  ReleaseClientSite();
  if (m_pOleAdviseHolder) m_pOleAdviseHolder->Release();
  m_pOleAdviseHolder = nullptr;
  if (m_pViewAdviseSink) m_pViewAdviseSink->Release();
  m_pViewAdviseSink = nullptr;
  if (m_hWnd != nullptr) DestroyWindow();
  DestroyReflector();
}

void COleControl::InitializeIIDs(const IID* piidPrimary, const IID* piidEvents) {
  m_piidPrimary = piidPrimary;
  m_piidEvents = piidEvents;
  if (piidEvents != nullptr) m_xConnectionPoints.AddConnectionPoint(*piidEvents);
  m_xConnectionPoints.AddConnectionPoint(IID_IPropertyNotifySink);
}

BOOL COleControl::GetDispatchIID(IID* pIID) {
  if (m_piidPrimary == nullptr) return FALSE;
  if (pIID) *pIID = *m_piidPrimary;
  return TRUE;
}

LPUNKNOWN COleControl::GetInterface(REFIID iid) {
  if (::IsEqualIID(iid, IID_IOleObject)) return &m_xOleObject;
  if (::IsEqualIID(iid, IID_IOleInPlaceObject) || ::IsEqualIID(iid, IID_IOleWindow))
    return &m_xOleInPlaceObject;
  if (::IsEqualIID(iid, IID_IOleInPlaceActiveObject)) return &m_xOleInPlaceActiveObject;
  if (::IsEqualIID(iid, IID_IOleControl)) return &m_xOleControl;
  if (::IsEqualIID(iid, IID_IViewObject) || ::IsEqualIID(iid, IID_IViewObject2) ||
      ::IsEqualIID(iid, IID_IViewObjectEx))
    return &m_xViewObject;
  if (::IsEqualIID(iid, IID_IPersist) || ::IsEqualIID(iid, IID_IPersistStreamInit) ||
      ::IsEqualIID(iid, IID_IPersistStream))
    return &m_xPersistStreamInit;
  if (::IsEqualIID(iid, IID_IPersistPropertyBag)) return &m_xPersistPropertyBag;
  if (::IsEqualIID(iid, IID_IPersistStorage)) return &m_xPersistStorage;
  if (::IsEqualIID(iid, IID_IProvideClassInfo) || ::IsEqualIID(iid, IID_IProvideClassInfo2))
    return &m_xProvideClassInfo;
  if (::IsEqualIID(iid, IID_IConnectionPointContainer)) return m_xConnectionPoints.GetContainer();
  if (::IsEqualIID(iid, IID_ISpecifyPropertyPages)) return &m_xSpecifyPropertyPages;
  return CComIdentity::GetInterface(iid);
}

HRESULT COleControl::GetClassID(LPCLSID pclsid) {
  if (pclsid == nullptr) return E_POINTER;
  CRuntimeClass* pClass = GetRuntimeClass();
  for (COleObjectFactory* p = COleObjectFactory::GetFirstFactory(); p != nullptr;
       p = p->m_pNextFactory) {
    if (p->GetRuntimeClassOfObjects() == pClass) {
      *pclsid = p->GetClassID();
      return S_OK;
    }
  }
  *pclsid = CLSID_NULL;
  return E_FAIL;
}

UINT COleControl::GetUserTypeNameID() { return 0; }

DWORD COleControl::GetMiscStatus() {
  CLSID clsid;
  DWORD dwStatus = 0;
  if (SUCCEEDED(GetClassID(&clsid)) &&
      SUCCEEDED(::OleRegGetMiscStatus(clsid, DVASPECT_CONTENT, &dwStatus)))
    return dwStatus;
  return 0;
}

void COleControl::OnFinalRelease() {
  // Callbacks made from here (sinks, sites) count on a live object.
  InternalAddRef();
  m_xConnectionPoints.DisconnectAll();
  if (m_bInPlaceActive) InPlaceDeactivate();
  ReleaseInPlaceObjects();
  ReleaseClientSite();
  if (m_pViewAdviseSink) m_pViewAdviseSink->Release();
  m_pViewAdviseSink = nullptr;
  if (m_pOleAdviseHolder) m_pOleAdviseHolder->Release();
  m_pOleAdviseHolder = nullptr;
  if (m_hWnd != nullptr) DestroyWindow();
  delete this;
}

void COleControl::ReleaseClientSite() {
  if (m_pClientSite) m_pClientSite->Release();
  m_pClientSite = nullptr;
}

void COleControl::ReleaseInPlaceObjects() {
  if (m_pInPlaceFrame) m_pInPlaceFrame->Release();
  m_pInPlaceFrame = nullptr;
  if (m_pInPlaceDoc) m_pInPlaceDoc->Release();
  m_pInPlaceDoc = nullptr;
  if (m_pInPlaceSite) m_pInPlaceSite->Release();
  m_pInPlaceSite = nullptr;
}

LPOLECLIENTSITE COleControl::GetClientSite() { return m_pClientSite; }

void COleControl::OnSetClientSite() {}

IOleControlSite* COleControl::QueryControlSite() {
  IOleControlSite* pSite = nullptr;
  if (m_pClientSite == nullptr ||
      FAILED(m_pClientSite->QueryInterface(IID_IOleControlSite, reinterpret_cast<void**>(&pSite))))
    return nullptr;
  return pSite;
}

// --- The window ---

BOOL COleControl::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = zel::mfc::RegisterOleControlClass();
  return TRUE;
}

CDC* COleControl::GetDC(LPCRECT, DWORD) {
  if (m_hWnd == nullptr) return nullptr;
  return CDC::FromHandle(::GetDC(m_hWnd));
}

BOOL COleControl::CreateControlWindow(HWND hWndParent, const CRect& rcPos, LPCRECT prcClip) {
  if (m_hWnd != nullptr) {
    HWND hWndOuter = m_hWndReflector != nullptr ? m_hWndReflector : m_hWnd;
    if (::GetParent(hWndOuter) != hWndParent) ::SetParent(hWndOuter, hWndParent);
  } else {
    DWORD dwStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (!m_bEnabled) dwStyle |= WS_DISABLED;
    HWND hWndOwner = hWndParent;
    CRect rcWindow = rcPos;
    if (IsSubclassedControl() && !AmbientMessageReflect()) {
      HWND hWndReflector = CreateReflector(hWndParent, rcPos);
      if (hWndReflector != nullptr) {
        hWndOwner = hWndReflector;
        rcWindow.SetRect(0, 0, rcPos.Width(), rcPos.Height());
      }
    }
    if (!CreateEx(0, nullptr, L"", dwStyle, rcWindow.left, rcWindow.top, rcWindow.Width(),
                  rcWindow.Height(), hWndOwner, nullptr)) {
      DestroyReflector();
      return FALSE;
    }
  }
  SetObjectRects(rcPos, prcClip);
  return TRUE;
}

int COleControl::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  if (!m_bUIActive && m_pClientSite != nullptr) OnActivateInPlace(TRUE, nullptr);
  return CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

void COleControl::OnSetFocus(CWnd* pOldWnd) {
  if (m_bInPlaceActive && !m_bUIActive) OnActivateInPlace(TRUE, nullptr);
  if (IOleControlSite* pSite = QueryControlSite()) {
    pSite->OnFocus(TRUE);
    pSite->Release();
  }
  CWnd::OnSetFocus(pOldWnd);
}

void COleControl::OnKillFocus(CWnd* pNewWnd) {
  if (IOleControlSite* pSite = QueryControlSite()) {
    pSite->OnFocus(FALSE);
    pSite->Release();
  }
  CWnd::OnKillFocus(pNewWnd);
}

void COleControl::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  OnDraw(&dc, rcClient, CRect(dc.m_ps.rcPaint));
}

LRESULT COleControl::OnPrintClient(WPARAM wParam, LPARAM) {
  auto hdc = reinterpret_cast<HDC>(wParam);
  if (hdc == nullptr) return 0;
  CRect rcClient;
  GetClientRect(&rcClient);
  CDC* pDC = CDC::FromHandle(hdc);
  int nSaved = ::SaveDC(hdc);
  OnDraw(pDC, rcClient, rcClient);
  ::RestoreDC(hdc, nSaved);
  return 0;
}

void COleControl::OnDestroy() {
  // The container may destroy our window with its own (its parent): the
  // activation ends with it, the site's objects are dropped later.
  m_bUIActive = FALSE;
  CWnd::OnDestroy();
}

// --- Class information and property pages ---

HRESULT COleControl::XProvideClassInfo::GetClassInfo(ITypeInfo** ppTI) {
  if (ppTI == nullptr) return E_POINTER;
  *ppTI = nullptr;
  return ZEL_CONTROL_ENTRY({
    CLSID clsid;
    HRESULT hr = m_pThis->GetClassID(&clsid);
    if (FAILED(hr)) return hr;
    return zel::mfc::GetClassInfoOf(m_pThis, clsid, ppTI);
  });
}

HRESULT COleControl::XProvideClassInfo::GetGUID(DWORD dwGuidKind, GUID* pGUID) {
  if (pGUID == nullptr) return E_POINTER;
  *pGUID = GUID_NULL;
  if (dwGuidKind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  if (m_pThis->m_piidEvents == nullptr) return E_FAIL;
  *pGUID = *m_pThis->m_piidEvents;
  return S_OK;
}

LPCLSID COleControl::GetPropPageIDs(ULONG& cPropPages) {
  cPropPages = 0;
  return nullptr;
}

HRESULT COleControl::XSpecifyPropertyPages::GetPages(CAUUID* pPages) {
  if (pPages == nullptr) return E_POINTER;
  pPages->cElems = 0;
  pPages->pElems = nullptr;
  return ZEL_CONTROL_ENTRY({
    ULONG cPages = 0;
    LPCLSID pIds = m_pThis->GetPropPageIDs(cPages);
    if (cPages == 0 || pIds == nullptr) return S_OK;
    auto* pElems = static_cast<GUID*>(::CoTaskMemAlloc(cPages * sizeof(GUID)));
    if (pElems == nullptr) return E_OUTOFMEMORY;
    for (ULONG i = 0; i < cPages; ++i) pElems[i] = pIds[i];
    pPages->cElems = cPages;
    pPages->pElems = pElems;
    return S_OK;
  });
}
