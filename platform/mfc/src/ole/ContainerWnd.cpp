#include "mfc/ole/ContainerWnd.h"

#include <ocidl.h>

namespace {
BOOL g_bControlContainer = FALSE;
}  // namespace

void AfxEnableControlContainer() { g_bControlContainer = TRUE; }
BOOL AfxIsControlContainerEnabled() { return g_bControlContainer; }

// The control's client site, in-place site and frame: the window's
// rectangle is the control's, and nothing else is offered.
class COleContainerWnd::CSite final : public IOleClientSite,
                                      public IOleInPlaceSite,
                                      public IOleInPlaceFrame {
 public:
  explicit CSite(COleContainerWnd* pHost) : m_pHost(pHost) {}
  void Detach() { m_pHost = nullptr; }

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
      *ppv = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
      *ppv = static_cast<IOleInPlaceSite*>(this);
    else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame)
      *ppv = static_cast<IOleInPlaceFrame*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ::InterlockedIncrement(&m_nRef); }
  STDMETHODIMP_(ULONG) Release() override {
    LONG n = ::InterlockedDecrement(&m_nRef);
    if (n == 0) delete this;
    return n;
  }

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** ppmk) override {
    if (ppmk) *ppmk = nullptr;
    return E_NOTIMPL;
  }
  STDMETHODIMP GetContainer(IOleContainer** ppContainer) override {
    if (ppContainer) *ppContainer = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow
  STDMETHODIMP GetWindow(HWND* phwnd) override {
    if (!phwnd) return E_POINTER;
    *phwnd = m_pHost ? m_pHost->GetSafeHwnd() : nullptr;
    return *phwnd ? S_OK : E_FAIL;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return m_pHost ? S_OK : S_FALSE; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                LPRECT lprcPosRect, LPRECT lprcClipRect,
                                LPOLEINPLACEFRAMEINFO lpFrameInfo) override {
    if (ppFrame) {
      *ppFrame = static_cast<IOleInPlaceFrame*>(this);
      AddRef();
    }
    if (ppDoc) *ppDoc = nullptr;
    RECT rc{0, 0, 0, 0};
    if (m_pHost && m_pHost->GetSafeHwnd()) ::GetClientRect(m_pHost->GetSafeHwnd(), &rc);
    if (lprcPosRect) *lprcPosRect = rc;
    if (lprcClipRect) *lprcClipRect = rc;
    if (lpFrameInfo) {
      lpFrameInfo->fMDIApp = FALSE;
      lpFrameInfo->hwndFrame = m_pHost ? m_pHost->GetSafeHwnd() : nullptr;
      lpFrameInfo->haccel = nullptr;
      lpFrameInfo->cAccelEntries = 0;
    }
    return S_OK;
  }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(LPCRECT lprcPosRect) override {
    if (m_pHost && m_pHost->m_pInPlaceObject && lprcPosRect)
      m_pHost->m_pInPlaceObject->SetObjectRects(lprcPosRect, lprcPosRect);
    return S_OK;
  }

  // IOleInPlaceUIWindow
  STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }

  // IOleInPlaceFrame
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

 private:
  ~CSite() = default;
  LONG m_nRef = 1;
  COleContainerWnd* m_pHost;
};

COleContainerWnd::~COleContainerWnd() {
  DestroyControl();
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL COleContainerWnd::CreateControl(REFCLSID clsid, DWORD dwStyle, const RECT& rect,
                                     CWnd* pParentWnd, UINT nID) {
  if (!g_bControlContainer || GetSafeHwnd() || !pParentWnd || !pParentWnd->GetSafeHwnd())
    return FALSE;
  LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
  if (!CreateEx(0, lpszClass, nullptr, WS_CHILD | WS_CLIPCHILDREN | dwStyle, rect, pParentWnd,
                nID))
    return FALSE;

  HRESULT hr = ::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                  IID_IUnknown, reinterpret_cast<void**>(&m_pUnknown));
  if (SUCCEEDED(hr))
    hr = m_pUnknown->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&m_pOleObject));
  if (SUCCEEDED(hr)) {
    m_pSite = new CSite(this);
    m_pOleObject->SetClientSite(static_cast<IOleClientSite*>(m_pSite));
    IPersistStreamInit* pInit = nullptr;
    if (SUCCEEDED(m_pUnknown->QueryInterface(IID_IPersistStreamInit,
                                             reinterpret_cast<void**>(&pInit)))) {
      pInit->InitNew();
      pInit->Release();
    }
    RECT rcClient;
    ::GetClientRect(GetSafeHwnd(), &rcClient);
    hr = m_pOleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr,
                              static_cast<IOleClientSite*>(m_pSite), 0, GetSafeHwnd(), &rcClient);
  }
  if (SUCCEEDED(hr))
    m_pUnknown->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&m_pInPlaceObject));
  if (FAILED(hr)) {
    DestroyControl();
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

void COleContainerWnd::DestroyControl() {
  if (m_pInPlaceObject) {
    m_pInPlaceObject->InPlaceDeactivate();
    m_pInPlaceObject->Release();
    m_pInPlaceObject = nullptr;
  }
  if (m_pOleObject) {
    m_pOleObject->Close(OLECLOSE_NOSAVE);
    m_pOleObject->SetClientSite(nullptr);
    m_pOleObject->Release();
    m_pOleObject = nullptr;
  }
  if (m_pUnknown) {
    m_pUnknown->Release();
    m_pUnknown = nullptr;
  }
  if (m_pSite) {
    m_pSite->Detach();
    m_pSite->Release();
    m_pSite = nullptr;
  }
}

LRESULT COleContainerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE && m_pInPlaceObject) {
    RECT rc{0, 0, LOWORD(lParam), HIWORD(lParam)};
    m_pInPlaceObject->SetObjectRects(&rc, &rc);
  } else if (message == WM_DESTROY) {
    DestroyControl();
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
