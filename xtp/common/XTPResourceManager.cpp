#include "xtp/common/XTPResourceManager.h"

#include <vector>

#include "mfc/win/ToolBar.h"

namespace {

HMODULE g_hXTPResourceModule = nullptr;
CProcessLocal<CXTPResourceManager> g_resourceManager;

constexpr WORD kEnglishUS = 0x0409;

const XTP_RESOURCEMANAGER_LANGINFO* FindLanguage(WORD wLanguage) {
  int nCount = 0;
  const XTP_RESOURCEMANAGER_LANGINFO* pTable = XTPResourceLanguages(&nCount);
  for (int i = 0; i < nCount; ++i)
    if (pTable[i].wLanguage == wLanguage) return &pTable[i];
  return nullptr;
}

// The data of a resource, null when the module lacks it.
const void* ResourceData(HMODULE hModule, LPCTSTR lpszName, LPCTSTR lpszType, DWORD* pcbSize) {
  *pcbSize = 0;
  HRSRC hRsrc = hModule ? ::FindResourceW(hModule, lpszName, lpszType) : nullptr;
  HGLOBAL hGlobal = hRsrc ? ::LoadResource(hModule, hRsrc) : nullptr;
  const void* pData = hGlobal ? ::LockResource(hGlobal) : nullptr;
  if (pData) *pcbSize = ::SizeofResource(hModule, hRsrc);
  return pData;
}

BOOL Holds(HMODULE hModule, LPCTSTR lpszName, LPCTSTR lpszType) {
  return hModule && ::FindResourceW(hModule, lpszName, lpszType) != nullptr;
}

// ---- language detection: the first language other than 1033 -------------

struct LanguageSearch {
  WORD wFound = 0;
  bool Done() const { return wFound != 0 && wFound != kEnglishUS; }
};

BOOL CALLBACK OnLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD wLanguage, LONG_PTR lParam) {
  auto* p = reinterpret_cast<LanguageSearch*>(lParam);
  if (wLanguage != 0) p->wFound = wLanguage;
  return !p->Done();
}
BOOL CALLBACK OnName(HMODULE hModule, LPCWSTR lpType, LPWSTR lpName, LONG_PTR lParam) {
  ::EnumResourceLanguagesW(hModule, lpType, lpName, OnLanguage, lParam);
  return !reinterpret_cast<LanguageSearch*>(lParam)->Done();
}
BOOL CALLBACK OnType(HMODULE hModule, LPWSTR lpType, LONG_PTR lParam) {
  ::EnumResourceNamesW(hModule, lpType, OnName, lParam);
  return !reinterpret_cast<LanguageSearch*>(lParam)->Done();
}

}  // namespace

HMODULE XTPGetResourceModule() { return g_hXTPResourceModule; }
void XTPSetResourceModule(HMODULE hModule) { g_hXTPResourceModule = hModule; }

CXTPResourceManager* XTPResourceManager() {
  CXTPResourceManager* pManager = g_resourceManager.GetData();
  if (!pManager) AfxThrowInvalidArgException();
  return pManager;
}

int XTPReadStringBlock(const void* pBlock, DWORD cbBlock, UINT nIndex, CString* pString) {
  if (pString) pString->Empty();
  if (!pBlock || nIndex > 15) return 0;
  const WORD* p = static_cast<const WORD*>(pBlock);
  const DWORD nWords = cbBlock / sizeof(WORD);
  DWORD nPos = 0;
  for (UINT i = 0; i < nIndex; ++i) {
    if (nPos >= nWords) return 0;
    nPos += 1 + DWORD(p[nPos]);
  }
  if (nPos >= nWords) return 0;
  const int nLength = p[nPos];
  if (nLength == 0 || nPos + 1 + DWORD(nLength) > nWords) return 0;
  if (pString) pString->SetString(reinterpret_cast<LPCWSTR>(p + nPos + 1), nLength);
  return nLength;
}

// ---- the manager ------------------------------------------------------------

CXTPResourceManager::CXTPResourceManager() {
  m_pLanguage = FindLanguage(kEnglishUS);
  LOGFONTW lf;
  ZeroMemory(&lf, sizeof(lf));
  if (::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0))
    m_nSystemCharSet = lf.lfCharSet;
}

CXTPResourceManager::~CXTPResourceManager() { Close(); }

void CXTPResourceManager::Close() {
  if (m_hLanguageModule) ::FreeLibrary(m_hLanguageModule);
  m_hLanguageModule = nullptr;
}

WORD CXTPResourceManager::GetLanguageId() const {
  return m_pLanguage ? m_pLanguage->wLanguage : kEnglishUS;
}

BYTE CXTPResourceManager::GetFontCharSet() const {
  return m_bUseLanguageCharSet && m_pLanguage ? m_pLanguage->nFontCharSet : m_nSystemCharSet;
}

void CXTPResourceManager::SelectLanguage(WORD wLanguage) {
  m_pLanguage = FindLanguage(wLanguage);
  if (!m_pLanguage) m_pLanguage = FindLanguage(kEnglishUS);
}

void CXTPResourceManager::DetectLanguage() {
  LanguageSearch search;
  if (g_hXTPResourceModule)
    ::EnumResourceTypesW(g_hXTPResourceModule, OnType, LONG_PTR(&search));
  SelectLanguage(search.wFound);
}

int CXTPResourceManager::ReadStringTable(HMODULE hModule, UINT nID, CString* pString) {
  if (pString) pString->Empty();
  DWORD cbBlock = 0;
  const void* pBlock =
      ResourceData(hModule, MAKEINTRESOURCEW((nID >> 4) + 1), RT_STRING, &cbBlock);
  return pBlock ? XTPReadStringBlock(pBlock, cbBlock, nID & 15, pString) : 0;
}

BOOL CXTPResourceManager::LoadString(CString* pString, UINT nID) {
  if (!pString) return FALSE;
  HMODULE hModule = g_hXTPResourceModule;
  if (hModule && Holds(hModule, MAKEINTRESOURCEW((nID >> 4) + 1), RT_STRING) &&
      ReadStringTable(hModule, nID, pString) != 0)
    return TRUE;
  HINSTANCE hInst = AfxFindStringResourceHandle(nID);
  if (!hInst) return FALSE;
  return pString->LoadString(hInst, nID);
}

CString CXTPResourceManager::LoadString(UINT nID, BOOL* pbError) {
  CString str;
  const BOOL bLoaded = LoadString(&str, nID);
  if (pbError) *pbError = !bLoaded;
  return str;
}

BOOL CXTPResourceManager::LoadMenu(CMenu* pMenu, UINT nIDResource) {
  if (!pMenu) return FALSE;
  auto attach = [pMenu](HMENU hMenu) {
    if (!hMenu) return FALSE;
    if (pMenu->Attach(hMenu)) return TRUE;
    ::DestroyMenu(hMenu);
    return FALSE;
  };
  HMODULE hModule = g_hXTPResourceModule;
  if (Holds(hModule, MAKEINTRESOURCEW(nIDResource), RT_MENU) &&
      attach(::LoadMenuW(hModule, MAKEINTRESOURCEW(nIDResource))))
    return TRUE;
  HINSTANCE hCurrent = AfxGetResourceHandle();
  return hCurrent && attach(::LoadMenuW(hCurrent, MAKEINTRESOURCEW(nIDResource)));
}

BOOL CXTPResourceManager::LoadBitmap(CBitmap* pBitmap, UINT nIDResource) {
  if (!pBitmap) return FALSE;
  auto attach = [pBitmap](HBITMAP hBitmap) {
    if (!hBitmap) return FALSE;
    if (pBitmap->Attach(hBitmap)) return TRUE;
    ::DeleteObject(hBitmap);
    return FALSE;
  };
  HMODULE hModule = g_hXTPResourceModule;
  if (Holds(hModule, MAKEINTRESOURCEW(nIDResource), RT_BITMAP) &&
      attach(::LoadBitmapW(hModule, MAKEINTRESOURCEW(nIDResource))))
    return TRUE;
  HINSTANCE hCurrent = AfxGetResourceHandle();
  return hCurrent && attach(::LoadBitmapW(hCurrent, MAKEINTRESOURCEW(nIDResource)));
}

BOOL CXTPResourceManager::LoadToolBar(CToolBar* pToolBar, UINT nIDResource) {
  if (!pToolBar) return FALSE;
  CXTPResourceModuleScope scope;
  return pToolBar->LoadToolBar(nIDResource);
}

HCURSOR CXTPResourceManager::LoadCursor(UINT nIDResource) {
  HMODULE hModule = g_hXTPResourceModule;
  if (Holds(hModule, MAKEINTRESOURCEW(nIDResource), RT_GROUP_CURSOR))
    if (HCURSOR hCursor = ::LoadCursorW(hModule, MAKEINTRESOURCEW(nIDResource))) return hCursor;
  // Never a null module: that would answer the system cursor of that number.
  HINSTANCE hCurrent = AfxGetResourceHandle();
  return hCurrent ? ::LoadCursorW(hCurrent, MAKEINTRESOURCEW(nIDResource)) : nullptr;
}

HGLOBAL CXTPResourceManager::LoadDialogTemplate(LPCTSTR lpszResource) {
  HMODULE hModule = g_hXTPResourceModule;
  HINSTANCE hCurrent = AfxGetResourceHandle();
  HMODULE hFound = nullptr;
  HRSRC hRsrc = nullptr;
  auto find = [&](HMODULE h) {
    if (hRsrc) return;
    hRsrc = ::FindResourceW(h, lpszResource, RT_DIALOG);
    if (hRsrc) hFound = h;
  };
  if (hModule) {
    find(hModule);
    if (hCurrent) find(hCurrent);
  } else {
    if (!hCurrent) return nullptr;
    find(nullptr);  // the program's own module
    find(hCurrent);
  }
  return hRsrc ? ::LoadResource(hFound, hRsrc) : nullptr;
}

LPCDLGTEMPLATE CXTPResourceManager::LoadDialogTemplate(UINT nIDResource) {
  if (nIDResource == 0) return nullptr;
  HGLOBAL hGlobal = LoadDialogTemplate(MAKEINTRESOURCEW(nIDResource));
  return hGlobal ? static_cast<LPCDLGTEMPLATE>(::LockResource(hGlobal)) : nullptr;
}

BOOL CXTPResourceManager::LoadHtmlText(CString* pText, LPCTSTR lpszResource) {
  if (!pText) return FALSE;
  DWORD cbData = 0;
  const void* pData = ResourceData(g_hXTPResourceModule, lpszResource, RT_HTML, &cbData);
  if (!pData) pData = ResourceData(AfxGetResourceHandle(), lpszResource, RT_HTML, &cbData);
  if (!pData || cbData == 0 || cbData > 0x3FFFFFFF) return FALSE;
  std::vector<WCHAR> buffer(cbData + 1, 0);
  const int nChars = ::MultiByteToWideChar(CP_ACP, 0, static_cast<LPCSTR>(pData), int(cbData),
                                           buffer.data(), int(cbData));
  if (nChars < 1) return FALSE;
  pText->SetString(buffer.data(), nChars);
  return TRUE;
}

BOOL CXTPResourceManager::LoadHtmlText(CString* pText, UINT nIDResource) {
  return LoadHtmlText(pText, MAKEINTRESOURCEW(nIDResource));
}

HICON CXTPResourceManager::LoadIcon(LPCTSTR lpszResource, int cx, int cy) {
  HMODULE hModule = g_hXTPResourceModule;
  if (Holds(hModule, lpszResource, RT_GROUP_ICON))
    if (HANDLE hIcon = ::LoadImageW(hModule, lpszResource, IMAGE_ICON, cx, cy, 0))
      return static_cast<HICON>(hIcon);
  HINSTANCE hCurrent = AfxGetResourceHandle();
  if (!hCurrent) return nullptr;
  return static_cast<HICON>(::LoadImageW(hCurrent, lpszResource, IMAGE_ICON, cx, cy, 0));
}

HICON CXTPResourceManager::LoadIcon(UINT nIDResource, int cx, int cy) {
  return LoadIcon(MAKEINTRESOURCEW(nIDResource), cx, cy);
}

HICON CXTPResourceManager::LoadIconOfSize(HMODULE hModule, LPCTSTR lpszResource, int cx, int cy) {
  DWORD cbGroup = 0;
  auto* pGroup = static_cast<const BYTE*>(ResourceData(hModule, lpszResource, RT_GROUP_ICON,
                                                       &cbGroup));
  // The system reads the whole directory: 6 bytes and 14 per member.
  if (!pGroup || cbGroup < 6 || cbGroup < 6 + 14 * DWORD(pGroup[4] | (pGroup[5] << 8)))
    return nullptr;
  const int nID = ::LookupIconIdFromDirectoryEx(const_cast<PBYTE>(pGroup), TRUE, cx, cy, 0);
  if (nID <= 0) return nullptr;
  DWORD cbIcon = 0;
  auto* pIcon = static_cast<const BYTE*>(ResourceData(hModule, MAKEINTRESOURCEW(nID), RT_ICON,
                                                      &cbIcon));
  if (!pIcon) return nullptr;
  return ::CreateIconFromResourceEx(const_cast<PBYTE>(pIcon), cbIcon, TRUE, 0x30000, cx, cy, 0);
}

int CXTPResourceManager::ShowMessage(LPCTSTR lpszText, UINT nType) {
  if (m_pLanguage && (m_pLanguage->nCodePage == 1256 || m_pLanguage->nCodePage == 1255))
    nType |= MB_RTLREADING;
  return AfxMessageBox(lpszText, nType, 0);
}

int CXTPResourceManager::ShowMessageBox(UINT nIDPrompt, UINT nType) {
  CString strPrompt;
  LoadString(&strPrompt, nIDPrompt);
  return ShowMessage(strPrompt, nType);
}

int CXTPResourceManager::GetMenuString(CMenu* pMenu, UINT nIDItem, CString& rString) {
  if (!pMenu || !pMenu->m_hMenu) return 0;
  if (!m_pLanguage) return pMenu->GetMenuString(nIDItem, rString, MF_BYPOSITION);
  const int nLength = ::GetMenuStringW(pMenu->m_hMenu, nIDItem, nullptr, 0, MF_BYPOSITION);
  if (nLength < 1) {
    rString.Empty();
    return nLength;
  }
  ::GetMenuStringW(pMenu->m_hMenu, nIDItem, rString.GetBuffer(nLength + 1), nLength + 1,
                   MF_BYPOSITION);
  rString.ReleaseBuffer();
  return nLength;
}

HCURSOR XTPLoadResourceCursor(UINT nID) {
  HINSTANCE hCurrent = AfxGetResourceHandle();
  return hCurrent ? ::LoadCursorW(hCurrent, MAKEINTRESOURCEW(nID)) : nullptr;
}

// ---- helpers ----------------------------------------------------------------

CXTPWideToMultiByte::CXTPWideToMultiByte(LPCWSTR lpszText) {
  const XTP_RESOURCEMANAGER_LANGINFO* pLanguage = XTPResourceManager()->m_pLanguage;
  const UINT nCodePage = pLanguage ? pLanguage->nCodePage : CP_ACP;
  if (!lpszText) lpszText = L"";
  const int nSize = ::WideCharToMultiByte(nCodePage, 0, lpszText, -1, nullptr, 0, nullptr, nullptr);
  m_lpszText = new char[size_t(nSize > 0 ? nSize : 0) + 1];
  const int nWritten = nSize > 0 ? ::WideCharToMultiByte(nCodePage, 0, lpszText, -1, m_lpszText,
                                                         nSize, nullptr, nullptr)
                                 : 0;
  // The count includes the terminator the conversion wrote.
  m_nLength = nWritten > 0 ? nWritten - 1 : 0;
  m_lpszText[m_nLength] = 0;
}

CXTPWideToMultiByte::~CXTPWideToMultiByte() { delete[] m_lpszText; }

CXTPResourceModuleScope::CXTPResourceModuleScope() {
  if (g_hXTPResourceModule) {
    m_hPrevious = AfxGetResourceHandle();
    AfxSetResourceHandle(g_hXTPResourceModule);
    m_bSwitched = TRUE;
  }
}

CXTPResourceModuleScope::~CXTPResourceModuleScope() {
  if (m_bSwitched) AfxSetResourceHandle(m_hPrevious);
}
