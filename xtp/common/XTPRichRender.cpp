#include "xtp/common/XTPRichRender.h"

#include <cstring>

#include "xtp/common/XTPResourceManager.h"

namespace {

// {8D33F740-CF58-11CE-A89D-00AA006CADC5}
const IID kRichRenderIIDTextServices = {
    0x8D33F740, 0xCF58, 0x11CE, {0xA8, 0x9D, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};
// {13E670F4-1A5A-11CF-ABEB-00AA00B65EA1}
const IID kRichRenderIIDTextHost = {
    0x13E670F4, 0x1A5A, 0x11CF, {0xAB, 0xEB, 0x00, 0xAA, 0x00, 0xB6, 0x5E, 0xA1}};

using PFNCREATETEXTSERVICES = HRESULT(WINAPI*)(IUnknown*, ITextHost*, IUnknown**);

HRESULT RichRenderStreamIn(ITextServices* pServices, DWORD dwFormat, const void* pData,
                           UINT cbData, LRESULT* plCount) {
  CMemFile file(static_cast<BYTE*>(const_cast<void*>(pData)), cbData);
  EDITSTREAM es{};
  es.dwCookie = reinterpret_cast<DWORD_PTR>(&file);
  es.pfnCallback = CXTPRichRender::EditStreamCallback;
  *plCount = 0;
  return pServices->TxSendMessage(EM_STREAMIN, dwFormat, reinterpret_cast<LPARAM>(&es), plCount);
}

// Rich text is read only within the limits the format sets itself (control
// word names of at most 32 letters, parameters of at most 10 digits) and
// nested at most 30 groups deep: tooltips need a few levels, and engines
// have overrun fixed buffers on longer words and deeper nesting (Wine's
// does). Anything else is shown as plain text.
constexpr int kRichRenderMaxGroupDepth = 30;
constexpr int kRichRenderMaxWordLetters = 32;
constexpr int kRichRenderMaxParamDigits = 10;

BOOL RichRenderIsAsciiLetter(WCHAR ch) { return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z'); }

}  // namespace

BOOL CXTPRichRender::IsRichTextWithinLimits(LPCWSTR lpszText) {
  if (!lpszText) return FALSE;
  int nDepth = 0;
  for (LPCWSTR p = lpszText; *p;) {
    if (*p == L'\\') {
      ++p;
      if (!RichRenderIsAsciiLetter(*p)) {
        if (*p) ++p;  // a control symbol: an escaped brace does not nest
        continue;
      }
      int nLetters = 0;
      while (RichRenderIsAsciiLetter(*p)) {
        if (++nLetters > kRichRenderMaxWordLetters) return FALSE;
        ++p;
      }
      if (*p == L'-') ++p;
      int nDigits = 0;
      while (*p >= L'0' && *p <= L'9') {
        if (++nDigits > kRichRenderMaxParamDigits) return FALSE;
        ++p;
      }
      continue;
    }
    if (*p == L'{' && ++nDepth > kRichRenderMaxGroupDepth) return FALSE;
    if (*p == L'}') --nDepth;
    ++p;
  }
  return TRUE;
}

BEGIN_INTERFACE_MAP(CXTPRichRender, CCmdTarget)
INTERFACE_PART(CXTPRichRender, kRichRenderIIDTextHost, TextHost)
END_INTERFACE_MAP()

CXTPRichRender::CXTPRichRender() : CComIdentity(this) {
  NONCLIENTMETRICSW ncm;
  ZeroMemory(&ncm, sizeof(ncm));
  ncm.cbSize = sizeof(ncm);
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
  HDC hScreen = ::GetDC(nullptr);
  const int nPixelsY = hScreen ? ::GetDeviceCaps(hScreen, LOGPIXELSY) : 96;
  if (hScreen) ::ReleaseDC(nullptr, hScreen);

  ZeroMemory(&m_charFormat, sizeof(m_charFormat));
  m_charFormat.cbSize = sizeof(CHARFORMATW);
  m_charFormat.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_CHARSET |
                        CFM_FACE | CFM_COLOR | CFM_SIZE;
  m_charFormat.yHeight = -::MulDiv(ncm.lfMessageFont.lfHeight, 1440, nPixelsY ? nPixelsY : 96);
  m_charFormat.crTextColor = ::GetSysColor(COLOR_BTNTEXT);
  lstrcpynW(m_charFormat.szFaceName, ncm.lfMessageFont.lfFaceName, LF_FACESIZE);

  ZeroMemory(&m_paraFormat, sizeof(m_paraFormat));
  m_paraFormat.cbSize = sizeof(PARAFORMAT);
  m_paraFormat.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT |
                        PFM_TABSTOPS | PFM_NUMBERING | PFM_RTLPARA | PFM_OFFSETINDENT;
  m_paraFormat.wAlignment = PFA_LEFT;

  m_hModule = ::LoadLibraryA("RICHED20.dll");
  if (!m_hModule) return;
  auto pfnCreate = reinterpret_cast<PFNCREATETEXTSERVICES>(
      reinterpret_cast<void*>(::GetProcAddress(m_hModule, "CreateTextServices")));
  if (!pfnCreate) return;
  IUnknown* pUnknown = nullptr;
  if (FAILED(pfnCreate(nullptr, &m_xTextHost, &pUnknown)) || !pUnknown) return;
  ITextServices* pServices = nullptr;
  pUnknown->QueryInterface(kRichRenderIIDTextServices, reinterpret_cast<void**>(&pServices));
  pUnknown->Release();
  m_pTextService = pServices;
}

CXTPRichRender::~CXTPRichRender() { FreeTextServices(); }

void CXTPRichRender::FreeTextServices() {
  // The services' code lives in the library: release them before unloading it.
  SetTextService(nullptr);
  if (m_hModule) ::FreeLibrary(m_hModule);
  m_hModule = nullptr;
}

void CXTPRichRender::SetTextService(ITextServices* pTextService) {
  if (pTextService) pTextService->AddRef();
  if (m_pTextService) m_pTextService->Release();
  m_pTextService = pTextService;
}

DWORD CALLBACK CXTPRichRender::EditStreamCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb,
                                                  LONG* pcb) {
  auto* pFile = reinterpret_cast<CFile*>(dwCookie);
  LONG nRead = 0;
  try {
    if (pFile && pbBuff && cb > 0) nRead = static_cast<LONG>(pFile->Read(pbBuff, cb));
  } catch (CException* e) {
    e->Delete();
    nRead = 0;
  } catch (...) {
    nRead = 0;
  }
  if (pcb) *pcb = nRead;
  return 0;
}

int CXTPRichRender::SetText(LPCWSTR lpszText) {
  if (!m_pTextService) return 0;
  if (!lpszText || !*lpszText) {
    m_pTextService->TxSetText(L"");
    return 0;
  }
  LRESULT lCount = 0;
  if (lpszText[0] == L'{' && IsRichTextWithinLimits(lpszText)) {
    CXTPWideToMultiByte mb(lpszText);
    const char* pBytes = mb;
    if (pBytes && mb.GetLength() > 0) {
      RichRenderStreamIn(m_pTextService, SF_RTF, pBytes, static_cast<UINT>(mb.GetLength()),
                         &lCount);
      if (lCount > 0) return static_cast<int>(lCount);
    }
  }
  const UINT cbText = static_cast<UINT>(wcslen(lpszText) * sizeof(WCHAR));
  RichRenderStreamIn(m_pTextService, SF_TEXT | SF_UNICODE, lpszText, cbText, &lCount);
  return static_cast<int>(lCount);
}

void CXTPRichRender::LayOut(HDC hDC, int nWidth) {
  RECTL rcBounds{0, 0, nWidth, 1};
  RECT rcUpdate{0, 0, 0, 0};
  m_rcLayout = {0, 0, nWidth, 1};
  m_pTextService->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, hDC, nullptr, &rcBounds, nullptr,
                         &rcUpdate, nullptr, 0, 0);
  // The engine asks for a size only when the layout changed it; a layout
  // like the one before must still report its height.
  LRESULT lResult = 0;
  m_pTextService->TxSendMessage(EM_REQUESTRESIZE, 0, 0, &lResult);
}

CSize CXTPRichRender::GetTextExtent(CDC* pDC, int nMaxWidth) {
  if (!m_pTextService) return CSize(0, 0);
  LRESULT lResult = 0;
  m_pTextService->TxSendMessage(EM_SETEVENTMASK, 0, ENM_REQUESTRESIZE, &lResult);
  m_nRequestedWidth = m_nRequestedHeight = 0;
  HDC hDC = pDC ? pDC->GetSafeHdc() : nullptr;

  int nLow = 0;
  int nHigh = 2 * (nMaxWidth > 0 ? nMaxWidth : 0);
  int nReference = 0;
  int nLast = 0;
  do {
    const int nMid = (nLow + nHigh) / 2;
    LayOut(hDC, nMid);
    nLast = m_nRequestedHeight;
    if (nReference == 0) nReference = nLast;
    if (nLast > nReference)
      nLow = nMid + 1;
    else
      nHigh = nMid - 1;
  } while (nLow < nHigh);
  if (nLast > nReference) LayOut(hDC, nHigh + 1);
  return CSize(m_nRequestedWidth, m_nRequestedHeight);
}

void CXTPRichRender::DrawText(CDC* pDC, LPCRECT lpRect) {
  if (!m_pTextService || !lpRect) return;
  RECTL rcBounds{lpRect->left, lpRect->top, lpRect->right, lpRect->bottom};
  m_rcLayout = *lpRect;
  m_pTextService->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, pDC ? pDC->GetSafeHdc() : nullptr,
                         nullptr, &rcBounds, nullptr, nullptr, nullptr, 0, 0);
}

// --- The text host ---

#define RICH_HOST_THIS() \
  METHOD_PROLOGUE(CXTPRichRender, TextHost)

STDMETHODIMP CXTPRichRender::XTextHost::QueryInterface(REFIID iid, LPVOID* ppvObj) {
  RICH_HOST_THIS()
  return pThis->ExternalQueryInterface(&iid, ppvObj);
}
// Embedded in the renderer, which its user owns: not counted.
STDMETHODIMP_(ULONG) CXTPRichRender::XTextHost::AddRef() { return 1; }
STDMETHODIMP_(ULONG) CXTPRichRender::XTextHost::Release() { return 1; }

HDC CXTPRichRender::XTextHost::TxGetDC() { return nullptr; }
INT CXTPRichRender::XTextHost::TxReleaseDC(HDC) { return 0; }
WINBOOL CXTPRichRender::XTextHost::TxShowScrollBar(INT, WINBOOL) { return FALSE; }
WINBOOL CXTPRichRender::XTextHost::TxEnableScrollBar(INT, INT) { return FALSE; }
WINBOOL CXTPRichRender::XTextHost::TxSetScrollRange(INT, LONG, INT, WINBOOL) { return FALSE; }
WINBOOL CXTPRichRender::XTextHost::TxSetScrollPos(INT, INT, WINBOOL) { return FALSE; }
void CXTPRichRender::XTextHost::TxInvalidateRect(LPCRECT, WINBOOL) {}
void CXTPRichRender::XTextHost::TxViewChange(WINBOOL) {}
WINBOOL CXTPRichRender::XTextHost::TxCreateCaret(HBITMAP, INT, INT) { return FALSE; }
WINBOOL CXTPRichRender::XTextHost::TxShowCaret(WINBOOL) { return FALSE; }
WINBOOL CXTPRichRender::XTextHost::TxSetCaretPos(INT, INT) { return FALSE; }
WINBOOL CXTPRichRender::XTextHost::TxSetTimer(UINT, UINT) { return FALSE; }
void CXTPRichRender::XTextHost::TxKillTimer(UINT) {}
void CXTPRichRender::XTextHost::TxScrollWindowEx(INT, INT, LPCRECT, LPCRECT, HRGN, LPRECT, UINT) {}
void CXTPRichRender::XTextHost::TxSetCapture(WINBOOL) {}
void CXTPRichRender::XTextHost::TxSetFocus() {}
void CXTPRichRender::XTextHost::TxSetCursor(HCURSOR, WINBOOL) {}
WINBOOL CXTPRichRender::XTextHost::TxScreenToClient(LPPOINT) { return FALSE; }
WINBOOL CXTPRichRender::XTextHost::TxClientToScreen(LPPOINT) { return FALSE; }
HRESULT CXTPRichRender::XTextHost::TxActivate(LONG*) { return E_FAIL; }
HRESULT CXTPRichRender::XTextHost::TxDeactivate(LONG) { return E_FAIL; }
HRESULT CXTPRichRender::XTextHost::TxGetClientRect(LPRECT prc) {
  // No client rectangle; the out value is still defined, as some engines
  // read it whatever the answer.
  RICH_HOST_THIS()
  if (prc) *prc = pThis->m_rcLayout;
  return E_FAIL;
}
HRESULT CXTPRichRender::XTextHost::TxGetViewInset(LPRECT prc) {
  if (prc) ::SetRectEmpty(prc);
  return S_OK;
}
HRESULT CXTPRichRender::XTextHost::TxGetCharFormat(const CHARFORMATW** ppCF) {
  RICH_HOST_THIS()
  if (ppCF) *ppCF = &pThis->m_charFormat;
  return S_OK;
}
HRESULT CXTPRichRender::XTextHost::TxGetParaFormat(const PARAFORMAT** ppPF) {
  RICH_HOST_THIS()
  if (ppPF) *ppPF = &pThis->m_paraFormat;
  return S_OK;
}
COLORREF CXTPRichRender::XTextHost::TxGetSysColor(int nIndex) { return ::GetSysColor(nIndex); }
HRESULT CXTPRichRender::XTextHost::TxGetBackStyle(TXTBACKSTYLE* pstyle) {
  if (pstyle) *pstyle = TXTBACK_TRANSPARENT;
  return S_OK;
}
HRESULT CXTPRichRender::XTextHost::TxGetMaxLength(DWORD* plength) {
  if (plength) *plength = 0x1000000;
  return S_OK;
}
HRESULT CXTPRichRender::XTextHost::TxGetScrollBars(DWORD* pdwScrollBar) {
  if (pdwScrollBar) *pdwScrollBar = 0;
  return S_OK;
}
HRESULT CXTPRichRender::XTextHost::TxGetPasswordChar(TCHAR*) { return S_FALSE; }
HRESULT CXTPRichRender::XTextHost::TxGetAcceleratorPos(LONG* pcp) {
  if (pcp) *pcp = -1;
  return S_OK;
}
HRESULT CXTPRichRender::XTextHost::TxGetExtent(LPSIZEL) { return E_NOTIMPL; }
HRESULT CXTPRichRender::XTextHost::OnTxCharFormatChange(const CHARFORMATW*) { return E_FAIL; }
HRESULT CXTPRichRender::XTextHost::OnTxParaFormatChange(const PARAFORMAT*) { return E_FAIL; }
HRESULT CXTPRichRender::XTextHost::TxGetPropertyBits(DWORD dwMask, DWORD* pdwBits) {
  if (pdwBits) *pdwBits = dwMask & (TXTBIT_RICHTEXT | TXTBIT_MULTILINE | TXTBIT_WORDWRAP);
  return S_OK;
}
HRESULT CXTPRichRender::XTextHost::TxNotify(DWORD iNotify, void* pv) {
  RICH_HOST_THIS()
  if (iNotify == EN_REQUESTRESIZE && pv) {
    const RECT& rc = static_cast<REQRESIZE*>(pv)->rc;
    pThis->m_nRequestedWidth = rc.right - rc.left;
    pThis->m_nRequestedHeight = rc.bottom - rc.top;
  }
  return S_OK;
}
HIMC CXTPRichRender::XTextHost::TxImmGetContext() { return nullptr; }
void CXTPRichRender::XTextHost::TxImmReleaseContext(HIMC) {}
HRESULT CXTPRichRender::XTextHost::TxGetSelectionBarWidth(LONG* lSelBarWidth) {
  if (lSelBarWidth) *lSelBarWidth = 0;
  return S_OK;
}
