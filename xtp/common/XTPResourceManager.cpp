#include "xtp/common/XTPResourceManager.h"

#include "mfc/Win.h"

namespace {
HMODULE g_hXTPResourceModule = nullptr;

// First language found among the module's resources.
BOOL CALLBACK FirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD wLanguage, LONG_PTR lParam) {
  *reinterpret_cast<WORD*>(lParam) = wLanguage;
  return FALSE;
}
struct NameSearch {
  WORD wLanguage = 0;
  bool bFound = false;
};
BOOL CALLBACK FirstName(HMODULE hModule, LPCWSTR lpType, LPWSTR lpName, LONG_PTR lParam) {
  auto* p = reinterpret_cast<NameSearch*>(lParam);
  WORD w = 0xFFFF;
  ::EnumResourceLanguagesW(hModule, lpType, lpName, FirstLanguage, LONG_PTR(&w));
  if (w != 0xFFFF) {
    p->wLanguage = w;
    p->bFound = true;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

HMODULE XTPGetResourceModule() { return g_hXTPResourceModule; }
void XTPSetResourceModule(HMODULE hModule) { g_hXTPResourceModule = hModule; }

CXTPResourceManager::CXTPResourceManager() = default;
CXTPResourceManager::~CXTPResourceManager() = default;

CXTPResourceManager* XTPResourceManager() {
  static CXTPResourceManager s_manager;
  return &s_manager;
}

static void FillLanguageInfo(XTP_RESOURCEMANAGER_LANGINFO& info, WORD wLanguage) {
  info.wLanguage = wLanguage;
  WCHAR szCodePage[8] = {};
  info.nCodePage = ::GetLocaleInfoW(MAKELCID(wLanguage, SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE,
                                    szCodePage, 8)
                       ? UINT(_wtoi(szCodePage))
                       : 0;
  CHARSETINFO csi{};
  info.nFontCharSet = (info.nCodePage &&
                       ::TranslateCharsetInfo(reinterpret_cast<DWORD*>(UINT_PTR(info.nCodePage)),
                                              &csi, TCI_SRCCODEPAGE))
                          ? BYTE(csi.ciCharset)
                          : BYTE(DEFAULT_CHARSET);
}

void CXTPResourceManager::SelectResourceLanguage() {
  HMODULE hModule = g_hXTPResourceModule;
  if (!hModule) return;
  // The kit's resources are told apart by the string tables and dialogs they hold.
  static const LPCWSTR kTypes[] = {RT_STRING, RT_DIALOG, RT_MENU, RT_GROUP_CURSOR};
  for (LPCWSTR type : kTypes) {
    NameSearch search;
    ::EnumResourceNamesW(hModule, type, FirstName, LONG_PTR(&search));
    if (search.bFound) {
      FillLanguageInfo(m_langInfo, search.wLanguage);
      m_pLanguageInfo = &m_langInfo;
      return;
    }
  }
}

void CXTPResourceManager::SetResourceHandle(HMODULE hModule, WORD wLanguage) {
  m_hResourceFile = hModule;
  FillLanguageInfo(m_langInfo, wLanguage);
  m_pLanguageInfo = &m_langInfo;
}

BYTE CXTPResourceManager::GetFontCharset() const {
  return (m_hResourceFile && m_pLanguageInfo) ? m_pLanguageInfo->nFontCharSet : m_nDefaultCharSet;
}

HCURSOR CXTPResourceManager::LoadCursor(UINT nID) {
  const HMODULE candidates[] = {m_hResourceFile, g_hXTPResourceModule, AfxGetResourceHandle()};
  for (HMODULE h : candidates) {
    if (h && ::FindResourceW(h, MAKEINTRESOURCEW(nID), RT_GROUP_CURSOR))
      if (HCURSOR hCursor = ::LoadCursorW(h, MAKEINTRESOURCEW(nID))) return hCursor;
  }
  return nullptr;
}
