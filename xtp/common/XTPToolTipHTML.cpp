#include "xtp/common/XTPToolTipHTML.h"

#include <mshtml.h>

#include <algorithm>

#include "mfc/ole/ContainerWnd.h"
#include "xtp/base/XTPColorManager.h"

namespace {

constexpr UINT kHtmlBrowserId = 0xE900;
constexpr DISPID kHtmlAmbientDownloadControl = DISPID_AMBIENT_DLCONTROL;

template <class I>
struct HtmlTipPtr {
  I* p = nullptr;
  ~HtmlTipPtr() {
    if (p) p->Release();
  }
  I** operator&() { return &p; }
  I* operator->() const { return p; }
  explicit operator bool() const { return p != nullptr; }
};

// The WebBrowser control in a child window of the tip.
class HtmlTipWebBrowser final : public CXTPToolTipHTMLBrowser {
 public:
  ~HtmlTipWebBrowser() override {
    // The browser goes before the window that holds it.
    if (m_pBrowser) m_pBrowser->Release();
    m_pBrowser = nullptr;
    m_wndHost.DestroyControl();
    if (m_wndHost.GetSafeHwnd()) m_wndHost.DestroyWindow();
  }

  BOOL Create(CWnd* pParent) {
    if (!m_wndHost.CreateControl(CLSID_WebBrowser, WS_VISIBLE, CRect(0, 0, 200, 200), pParent,
                                 kHtmlBrowserId))
      return FALSE;
    LPUNKNOWN pUnknown = m_wndHost.GetControlUnknown();
    if (!pUnknown || FAILED(pUnknown->QueryInterface(IID_IWebBrowser2,
                                                     reinterpret_cast<void**>(&m_pBrowser)))) {
      m_pBrowser = nullptr;
      m_wndHost.DestroyControl();
      m_wndHost.DestroyWindow();
      return FALSE;
    }
    return TRUE;
  }

  HRESULT SetClientSite(IOleClientSite* pClientSite) override {
    HtmlTipPtr<IOleObject> pObject;
    HRESULT hr = m_pBrowser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pObject));
    return SUCCEEDED(hr) ? pObject->SetClientSite(pClientSite) : hr;
  }

  BOOL Navigate(LPCWSTR lpszUrl) override {
    BSTR bstrUrl = ::SysAllocString(lpszUrl);
    VARIANT vEmpty;
    ::VariantInit(&vEmpty);
    HRESULT hr = m_pBrowser->Navigate(bstrUrl, &vEmpty, &vEmpty, &vEmpty, &vEmpty);
    ::SysFreeString(bstrUrl);
    return SUCCEEDED(hr);
  }

  BOOL IsReady() override {
    READYSTATE state = READYSTATE_UNINITIALIZED;
    return SUCCEEDED(m_pBrowser->get_ReadyState(&state)) && state == READYSTATE_COMPLETE;
  }

  BOOL SetBodyHtml(LPCWSTR lpszHtml) override {
    HtmlTipPtr<IHTMLElement> pBody;
    if (!GetBody(&pBody)) return FALSE;
    BSTR bstrHtml = ::SysAllocString(lpszHtml);
    HRESULT hr = pBody->put_innerHTML(bstrHtml);
    ::SysFreeString(bstrHtml);
    return SUCCEEDED(hr);
  }

  void MoveTo(const CRect& rc) override {
    m_wndHost.SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
  }

  BOOL GetScrollSize(CSize* pSize) override {
    HtmlTipPtr<IHTMLElement> pBody;
    if (!GetBody(&pBody)) return FALSE;
    HtmlTipPtr<IHTMLTextContainer> pContainer;
    if (FAILED(pBody->QueryInterface(IID_IHTMLTextContainer,
                                     reinterpret_cast<void**>(&pContainer))))
      return FALSE;
    long cx = 0, cy = 0;
    pContainer->get_scrollWidth(&cx);
    pContainer->get_scrollHeight(&cy);
    *pSize = CSize(cx, cy);
    return TRUE;
  }

 private:
  BOOL GetBody(IHTMLElement** ppBody) {
    HtmlTipPtr<IDispatch> pDispatch;
    if (FAILED(m_pBrowser->get_Document(&pDispatch)) || !pDispatch) return FALSE;
    HtmlTipPtr<IHTMLDocument2> pDocument;
    if (FAILED(pDispatch->QueryInterface(IID_IHTMLDocument2,
                                         reinterpret_cast<void**>(&pDocument))))
      return FALSE;
    return SUCCEEDED(pDocument->get_body(ppBody)) && *ppBody;
  }

  COleContainerWnd m_wndHost;
  IWebBrowser2* m_pBrowser = nullptr;
};

}  // namespace

BEGIN_INTERFACE_MAP(CXTPToolTipContext::CHTMLToolTip, CXTPToolTipContextToolTip)
INTERFACE_PART(CXTPToolTipContext::CHTMLToolTip, IID_IOleClientSite, OleClientSite)
INTERFACE_PART(CXTPToolTipContext::CHTMLToolTip, IID_IDocHostUIHandler, DocHostUIHandler)
INTERFACE_PART(CXTPToolTipContext::CHTMLToolTip, IID_IDispatch, AmbientProperties)
END_INTERFACE_MAP()

CXTPToolTipContext::CHTMLToolTip::CHTMLToolTip(CXTPToolTipContext* pContext)
    : CXTPToolTipContextToolTip(pContext), CComIdentity(this) {
  AfxEnableControlContainer();
}

CXTPToolTipContext::CHTMLToolTip::~CHTMLToolTip() {
  delete m_pBrowser;
  m_pBrowser = nullptr;
}

CXTPToolTipHTMLBrowser* CXTPToolTipContext::CHTMLToolTip::CreateBrowser() {
  auto* pBrowser = new HtmlTipWebBrowser;
  if (!pBrowser->Create(this)) {
    delete pBrowser;
    return nullptr;
  }
  return pBrowser;
}

CString CXTPToolTipContext::CHTMLToolTip::SanitizeFaceName(const CString& strFace) {
  CString strResult;
  for (int i = 0; i < strFace.GetLength(); ++i) {
    const WCHAR ch = strFace[i];
    if (wcschr(L"<>;{}\"'", ch) == nullptr) strResult += ch;
  }
  return strResult;
}

CString CXTPToolTipContext::CHTMLToolTip::FormatPage() const {
  CString strFace = L"Arial";
  int nHeight = 11;
  LOGFONTW lf;
  if (m_pContext->GetFont()->GetLogFont(&lf)) {
    strFace = lf.lfFaceName;
    nHeight = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
  }
  strFace = SanitizeFaceName(strFace);
  const COLORREF clrBack = m_pContext->GetTipBackColor();
  CString strColor;
  strColor.Format(L"#%0.2x%0.2x%0.2x", GetRValue(clrBack), GetGValue(clrBack), GetBValue(clrBack));
  CString strPage;
  strPage.Format(
      L"about:<head><style> body {font-family:%s; font-size:%i;}table {font-family:%s; "
      L"font-size:%i;}</style></head><body topmargin=0 leftmargin=0 bottommargin=0 "
      L"rightmargin=0 bgColor=%s></body>",
      static_cast<LPCWSTR>(strFace), nHeight, static_cast<LPCWSTR>(strFace), nHeight,
      static_cast<LPCWSTR>(strColor));
  return strPage;
}

BOOL CXTPToolTipContext::CHTMLToolTip::WaitUntilReady() {
  const DWORD dwStart = ::GetTickCount();
  while (!m_pBrowser->IsReady()) {
    const DWORD dwElapsed = ::GetTickCount() - dwStart;
    if (dwElapsed >= m_dwReadyTimeout) return FALSE;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(m_dwReadyTimeout - dwElapsed, 20),
                                QS_ALLINPUT);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        // Left for the loop that waits for it.
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return FALSE;
      }
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  return TRUE;
}

CSize CXTPToolTipContext::CHTMLToolTip::CalcToolSize(TOOLITEM* pToolItem) {
  if (!m_pBrowser) {
    m_pBrowser = CreateBrowser();
    if (!m_pBrowser) return CSize(0, 0);
    m_pBrowser->SetClientSite(&m_xOleClientSite);
    if (!m_pBrowser->Navigate(FormatPage()) || !WaitUntilReady()) {
      // Given up: the next tip starts again with a new browser.
      delete m_pBrowser;
      m_pBrowser = nullptr;
      return CSize(0, 0);
    }
  }
  const CString strText = GetToolText(pToolItem);
  if (strText.IsEmpty()) return CSize(0, 0);
  if (!m_pBrowser->SetBodyHtml(strText)) return CSize(0, 0);
  m_pBrowser->MoveTo(CRect(0, 0, 650, 200));
  CSize szScroll;
  if (!m_pBrowser->GetScrollSize(&szScroll)) return CSize(0, 0);
  const int nHeight0 = szScroll.cy;

  const int nMaxWidth = GetMaxTipWidth();
  int nLow = 0, nHigh = 2 * nMaxWidth, nBest = nMaxWidth;
  BOOL bFound = FALSE;
  while (nLow <= nHigh) {
    const int nMid = (nLow + nHigh) / 2;
    m_pBrowser->MoveTo(CRect(0, 0, nMid, nHeight0));
    if (!m_pBrowser->GetScrollSize(&szScroll)) break;
    if (szScroll.cx > nMid) {
      if (szScroll.cy > nHeight0) {
        nLow = nMid + 1;
      } else {
        nBest = szScroll.cx;
        bFound = TRUE;
        break;
      }
    } else if (szScroll.cy > nHeight0) {
      nLow = nMid + 1;
    } else {
      nHigh = nMid - 1;
      nBest = nMid;
      bFound = TRUE;
    }
  }
  int nHeight = nHeight0;
  if (!bFound) {
    // No width up to twice the maximum keeps the height: the tip gets the
    // maximum width and as much height as the content needs there, rather
    // than cutting it off.
    m_pBrowser->MoveTo(CRect(0, 0, nBest, nHeight0));
    if (m_pBrowser->GetScrollSize(&szScroll)) nHeight = std::max(nHeight0, static_cast<int>(szScroll.cy));
  }
  const CRect& rcMargin = m_pContext->m_rcMargin;
  m_pBrowser->MoveTo(CRect(CPoint(rcMargin.left + 3, rcMargin.top + 3), CSize(nBest, nHeight)));
  return CSize(nBest + rcMargin.left + rcMargin.right + 6, nHeight + rcMargin.top + rcMargin.bottom + 6);
}

void CXTPToolTipContext::CHTMLToolTip::DrawEntry(CDC* /*pDC*/, TOOLITEM* /*pToolItem*/,
                                                 CRect /*rc*/) {}

// --- Client site: nothing of its own ---

IMPLEMENT_IUNKNOWN(CXTPToolTipContext::CHTMLToolTip, OleClientSite)
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XOleClientSite::SaveObject() { return E_NOTIMPL; }
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XOleClientSite::GetMoniker(DWORD, DWORD,
                                                                          IMoniker** ppmk) {
  if (ppmk) *ppmk = nullptr;
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XOleClientSite::GetContainer(
    IOleContainer** ppContainer) {
  if (ppContainer) *ppContainer = nullptr;
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XOleClientSite::ShowObject() { return E_NOTIMPL; }
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XOleClientSite::OnShowWindow(BOOL) {
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XOleClientSite::RequestNewObjectLayout() {
  return E_NOTIMPL;
}

// --- Document host: a dialog look without borders, scroll bars or menus ---

IMPLEMENT_IUNKNOWN(CXTPToolTipContext::CHTMLToolTip, DocHostUIHandler)
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::ShowContextMenu(DWORD, POINT*,
                                                                                  IUnknown*,
                                                                                  IDispatch*) {
  return S_OK;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::GetHostInfo(
    DOCHOSTUIINFO* pInfo) {
  if (!pInfo) return E_POINTER;
  pInfo->dwFlags = DOCHOSTUIFLAG_DIALOG | DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO |
                   DOCHOSTUIFLAG_THEME;
  pInfo->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
  return S_OK;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::ShowUI(
    DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*, IOleInPlaceUIWindow*) {
  return S_OK;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::HideUI() { return S_OK; }
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::UpdateUI() { return S_OK; }
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::EnableModeless(BOOL) {
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::OnDocWindowActivate(BOOL) {
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::OnFrameWindowActivate(BOOL) {
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::ResizeBorder(
    LPCRECT, IOleInPlaceUIWindow*, BOOL) {
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::TranslateAccelerator(
    LPMSG, const GUID*, DWORD) {
  return S_FALSE;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::GetOptionKeyPath(LPOLESTR* pchKey,
                                                                                   DWORD) {
  if (pchKey) *pchKey = nullptr;
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::GetDropTarget(
    IDropTarget*, IDropTarget** ppDropTarget) {
  if (ppDropTarget) *ppDropTarget = nullptr;
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::GetExternal(
    IDispatch** ppDispatch) {
  if (ppDispatch) *ppDispatch = nullptr;
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::TranslateUrl(DWORD, LPWSTR,
                                                                               LPWSTR* ppchURLOut) {
  if (ppchURLOut) *ppchURLOut = nullptr;
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XDocHostUIHandler::FilterDataObject(
    IDataObject*, IDataObject** ppDORet) {
  if (ppDORet) *ppDORet = nullptr;
  return E_NOTIMPL;
}

// --- Ambient properties: what the browser may download and run ---

IMPLEMENT_IUNKNOWN(CXTPToolTipContext::CHTMLToolTip, AmbientProperties)
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XAmbientProperties::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo) *pctinfo = 0;
  return S_OK;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XAmbientProperties::GetTypeInfo(UINT, LCID,
                                                                               ITypeInfo** ppTInfo) {
  if (ppTInfo) *ppTInfo = nullptr;
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XAmbientProperties::GetIDsOfNames(
    REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
STDMETHODIMP CXTPToolTipContext::CHTMLToolTip::XAmbientProperties::Invoke(
    DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS*, VARIANT* pVarResult, EXCEPINFO*,
    UINT*) {
  if (dispIdMember != kHtmlAmbientDownloadControl) return DISP_E_MEMBERNOTFOUND;
  if (!(wFlags & DISPATCH_PROPERTYGET) || !pVarResult) return DISP_E_MEMBERNOTFOUND;
  ::VariantInit(pVarResult);
  pVarResult->vt = VT_I4;
  pVarResult->lVal = static_cast<LONG>(kDownloadControl);
  return S_OK;
}
