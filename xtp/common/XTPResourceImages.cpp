#include "xtp/common/XTPResourceImages.h"

#include <cwchar>
#include <cwctype>
#include <vector>

#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr LPCWSTR kTextFile = L"TEXTFILE";
constexpr LPCWSTR kDefaultIni = L"OFFICE2007BLUE_INI";

CString Dotless(LPCTSTR lpszName) {
  CString name(lpszName ? lpszName : L"");
  name.Replace(L'.', L'_');
  return name;
}

HMODULE OwnModule() {
  HMODULE hModule = AfxGetInstanceHandle();
  return hModule ? hModule : ::GetModuleHandleW(nullptr);
}

BOOL CALLBACK FirstName(HMODULE, LPCWSTR, LPWSTR lpszName, LONG_PTR lParam) {
  auto* pName = reinterpret_cast<CString*>(lParam);
  if (IS_INTRESOURCE(lpszName))
    pName->Format(L"#%u", static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(lpszName)));
  else
    *pName = lpszName;
  return FALSE;
}

void TrimLeft(CString& s) {
  int n = 0;
  while (n < s.GetLength() && std::iswspace(s[n])) ++n;
  if (n) s = s.Mid(n);
}

void TrimRight(CString& s) {
  int n = s.GetLength();
  while (n > 0 && std::iswspace(s[n - 1])) --n;
  if (n < s.GetLength()) s = s.Left(n);
}

}  // namespace

IMPLEMENT_DYNAMIC(CXTPResourceImages, CCmdTarget)

CXTPResourceImages::CXTPResourceImages() : m_mapImages(10) {
  m_mapValues.InitHashTable(101);
  m_mapImages.InitHashTable(199);
  SetResourceModule(OwnModule(), nullptr, nullptr, FALSE);

  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = kWorkSize;
  bmi.bmiHeader.biHeight = kWorkSize;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = nullptr;
  m_hbmWork = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  m_pWorkBits = m_hbmWork ? static_cast<BYTE*>(pBits) : nullptr;
  m_pWorkDC = new CXTPBitmapDC;
  m_pWorkDC->CreateCompatibleDC(nullptr);
}

CXTPResourceImages::~CXTPResourceImages() {
  delete m_pWorkDC;
  if (m_pConnection) m_pConnection->InternalRelease();
  RemoveAll();
  if (m_bFreeModule && m_hModule) ::FreeLibrary(m_hModule);
  if (m_hbmWork) ::DeleteObject(m_hbmWork);
}

BOOL CXTPResourceImages::SetResourceModule(HMODULE hModule, LPCTSTR lpszIniName, LPCTSTR lpszExtraIni,
                                           BOOL bFreeOnRelease) {
  // The module bound again is not freed: it would be unloaded while in use.
  if (m_bFreeModule && m_hModule && m_hModule != hModule) ::FreeLibrary(m_hModule);
  m_hModule = hModule;
  m_bFreeModule = bFreeOnRelease;
  BOOL bLoaded = LoadIni(lpszIniName);
  BOOL bExtra = TRUE;
  if (lpszExtraIni && hModule) {
    CString extra = Dotless(lpszExtraIni);
    if (HRSRC hRes = ::FindResourceW(hModule, extra, kTextFile)) bExtra = LoadIniResource(hRes);
  }
  return bLoaded && bExtra;
}

BOOL CXTPResourceImages::SetModuleOfImage(LPCTSTR lpszImageName) {
  XTPResourceManager();
  HMODULE hModule = XTPGetResourceModule();
  if (!hModule) hModule = AfxGetInstanceHandle();
  if (!hModule) hModule = ::GetModuleHandleW(nullptr);
  CString resource = GetImageResourceName(lpszImageName);
  if (!hModule || !::FindResourceW(hModule, resource, L"PNG")) {
    hModule = AfxGetResourceHandle();
    if (!hModule) return FALSE;
  }
  // Themes call this on every refresh; parsing the INI again and dropping
  // the loaded images would change nothing.
  if (m_bModuleOfImage && hModule == m_hModule && !m_bFreeModule) return TRUE;
  SetResourceModule(hModule, nullptr, nullptr, FALSE);
  m_bModuleOfImage = TRUE;
  return TRUE;
}

BOOL CXTPResourceImages::InitResourceModule() { return SetModuleOfImage(L"Office2007_CalendarHeader_bmp"); }

BOOL CXTPResourceImages::LoadIni(LPCTSTR lpszIniName) {
  m_bModuleOfImage = FALSE;
  RemoveAll();
  m_mapValues.RemoveAll();
  m_strIniName = Dotless(lpszIniName);

  HRSRC hRes = nullptr;
  if (m_hModule) {
    if (!m_strIniName.IsEmpty()) {
      hRes = ::FindResourceW(m_hModule, m_strIniName, kTextFile);
    } else if ((hRes = ::FindResourceW(m_hModule, kDefaultIni, kTextFile)) != nullptr) {
      m_strIniName = kDefaultIni;
    } else {
      CString first;
      ::EnumResourceNamesW(m_hModule, kTextFile, FirstName, reinterpret_cast<LONG_PTR>(&first));
      if (!first.IsEmpty()) hRes = ::FindResourceW(m_hModule, first, kTextFile);
    }
  }
  BOOL bLoaded = hRes && LoadIniResource(hRes);

  if (m_pConnection) m_pConnection->SendEvent(XTP_NC_RESOURCEIMAGES_CHANGED, 0, 0, 0);
  m_bPremultiply = GetIniInt(L"Global", L"PremultiplyImages", 0);
  return bLoaded;
}

BOOL CXTPResourceImages::LoadIniResource(HRSRC hResource) {
  m_bModuleOfImage = FALSE;
  if (!m_hModule || !hResource) return FALSE;
  HGLOBAL hGlobal = ::LoadResource(m_hModule, hResource);
  const void* pData = hGlobal ? ::LockResource(hGlobal) : nullptr;
  if (!pData) return FALSE;
  ParseIniText(static_cast<const BYTE*>(pData), ::SizeofResource(m_hModule, hResource));
  return TRUE;
}

void CXTPResourceImages::ParseIniText(const BYTE* pData, DWORD cbData) {
  CString section;
  std::vector<wchar_t> wide;
  DWORD start = 0;
  for (DWORD i = 0; pData && i < cbData; ++i) {
    if (pData[i] != '\r') continue;
    int cb = static_cast<int>(i - start);
    CString line;
    if (cb > 0) {
      const char* p = reinterpret_cast<const char*>(pData + start);
      int cch = ::MultiByteToWideChar(CP_ACP, 0, p, cb, nullptr, 0);
      wide.assign(static_cast<size_t>(cch) + 1, L'\0');
      ::MultiByteToWideChar(CP_ACP, 0, p, cb, wide.data(), cch);
      line = CString(wide.data(), cch);
    }
    start = i + 1;
    if (start < cbData && pData[start] == '\n') {
      ++start;
      ++i;
    }

    TrimLeft(line);
    int comment = line.Find(L';');
    if (comment >= 0) line = line.Left(comment);
    if (line.IsEmpty()) continue;
    if (line[0] == L'[') {
      TrimRight(line);
      section = line.GetLength() > 2 ? line.Mid(1, line.GetLength() - 2) : CString();
      continue;
    }
    int eq = line.Find(L'=');
    if (section.IsEmpty() || eq < 1) continue;
    CString key = line.Left(eq);
    TrimRight(key);
    CString value = line.Mid(eq + 1);
    TrimLeft(value);
    TrimRight(value);
    m_mapValues.SetAt(HashSectionKey(section, key), value);
  }
  ForgetMissingImages();
}

UINT CXTPResourceImages::HashSectionKey(LPCTSTR lpszSection, LPCTSTR lpszKey) {
  if (!lpszKey) return 0;
  UINT h = 0;
  for (LPCTSTR p = lpszSection ? lpszSection : L""; *p; ++p) h = h * 33 + static_cast<UINT>(std::towupper(*p));
  for (LPCTSTR p = lpszKey; *p; ++p) h = h * 33 + static_cast<UINT>(std::towupper(*p));
  return h;
}

CString CXTPResourceImages::GetIniValue(LPCTSTR lpszSection, LPCTSTR lpszKey) const {
  CString value;
  if (m_mapValues.IsEmpty()) return value;
  m_mapValues.Lookup(lpszSection ? HashSectionKey(lpszSection, lpszKey) : 0, value);
  return value;
}

int CXTPResourceImages::GetIniInt(LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefault) const {
  CString value = GetIniValue(lpszSection, lpszKey);
  return value.IsEmpty() ? nDefault : static_cast<int>(std::wcstol(value, nullptr, 10));
}

COLORREF CXTPResourceImages::GetIniColor(LPCTSTR lpszSection, LPCTSTR lpszKey, COLORREF clrDefault) const {
  CString value = GetIniValue(lpszSection, lpszKey);
  if (value.IsEmpty()) return clrDefault;
  int r = 0, g = 0, b = 0;
  std::swscanf(value, L"%i %i %i", &r, &g, &b);
  return RGB(r & 0xFF, g & 0xFF, b & 0xFF);
}

CRect CXTPResourceImages::GetIniRect(LPCTSTR lpszSection, LPCTSTR lpszKey, CRect rcDefault) const {
  CString value = GetIniValue(lpszSection, lpszKey);
  if (value.IsEmpty()) return rcDefault;
  int l = 0, t = 0, r = 0, b = 0;
  std::swscanf(value, L"%i %i %i %i", &l, &t, &r, &b);
  return CRect(l, t, r, b);
}

CString CXTPResourceImages::GetImageResourceName(LPCTSTR lpszName) {
  CString name = GetIniValue(L"Images", lpszName);
  if (name.IsEmpty()) name = lpszName ? lpszName : L"";
  name.Replace(L'.', L'_');
  name.Replace(L'\\', L'_');
  return name;
}

CXTPResourceImage* CXTPResourceImages::LoadImage(LPCTSTR lpszName) {
  auto* pImage = new CXTPResourceImage(this);
  if (!pImage->LoadFromModule(m_hModule, GetImageResourceName(lpszName))) {
    pImage->InternalRelease();
    return nullptr;
  }
  return pImage;
}

CXTPResourceImage* CXTPResourceImages::GetImage(LPCTSTR lpszName) {
  if (!lpszName) return nullptr;
  CSingleLock lock(&m_cs, TRUE);
  CXTPResourceImage* pImage = nullptr;
  // A miss is answered from the cache too: looks ask for pictures their
  // theme lacks on every paint, and each search of the module is slow. New
  // INI text or another module forgets the misses.
  if (m_mapImages.Lookup(lpszName, pImage)) return pImage;
  pImage = LoadImage(lpszName);
  if (pImage && m_bPremultiply) pImage->PreMultiply();
  m_mapImages.SetAt(lpszName, pImage);
  return pImage;
}

void CXTPResourceImages::ForgetMissingImages() {
  CSingleLock lock(&m_cs, TRUE);
  CStringArray missing;
  POSITION pos = m_mapImages.GetStartPosition();
  while (pos) {
    CString name;
    CXTPResourceImage* pImage = nullptr;
    m_mapImages.GetNextAssoc(pos, name, pImage);
    if (!pImage) missing.Add(name);
  }
  for (INT_PTR i = 0; i < missing.GetSize(); i++) m_mapImages.RemoveKey(missing[i]);
}

void CXTPResourceImages::RemoveAll() {
  CSingleLock lock(&m_cs, TRUE);
  m_bModuleOfImage = FALSE;
  POSITION pos = m_mapImages.GetStartPosition();
  while (pos) {
    CString name;
    CXTPResourceImage* pImage = nullptr;
    m_mapImages.GetNextAssoc(pos, name, pImage);
    if (pImage) pImage->InternalRelease();
  }
  m_mapImages.RemoveAll();
}

CXTPNotifyConnection* CXTPResourceImages::GetConnection() {
  if (!m_pConnection) m_pConnection = new CXTPNotifyConnection;
  return m_pConnection;
}

CXTPResourceImages* XTPResourceImages() {
  static CXTPResourceImages images;
  return &images;
}

CXTPResourceImage* XTPLoadResourceImage(LPCTSTR lpszName) { return XTPResourceImages()->GetImage(lpszName); }
