#include "xtp/common/XTPPropExchangeIniFile.h"

#include <vector>

IMPLEMENT_DYNAMIC(CXTPPropExchangeIniFile, CXTPPropExchange)

namespace {

constexpr DWORD kFirstRead = 256;
constexpr DWORD kSecondRead = 16000;
constexpr DWORD kFirstSectionNames = 8000;

}  // namespace

CXTPPropExchangeIniFile::CXTPPropExchangeIniFile(BOOL bLoading, LPCTSTR pszParentSection,
                                                 LPCTSTR pszSection)
    : m_bTempFile(TRUE) {
  m_bLoading = bLoading;
  m_bSectionEmptied = TRUE;
  if (pszParentSection)
    m_strSectionName.Format(L"%s\\%s", pszParentSection, pszSection ? pszSection : L"");
  else
    m_strSectionName = pszSection ? pszSection : L"";
}

CXTPPropExchangeIniFile::~CXTPPropExchangeIniFile() {
  if (!m_bIsSection && m_bTempFile && !m_strFileName.IsEmpty()) ::DeleteFileW(m_strFileName);
}

void CXTPPropExchangeIniFile::AssignFile(LPCTSTR pszFileName) {
  m_strFileName = pszFileName ? pszFileName : L"";
  m_bTempFile = FALSE;
  m_bSectionEmptied = FALSE;
}

BOOL CXTPPropExchangeIniFile::PrepareStore() {
  if (!m_bPrepared) {
    m_bPrepared = TRUE;
    if (m_strFileName.IsEmpty()) {
      wchar_t szPath[MAX_PATH];
      wchar_t szFile[MAX_PATH];
      const DWORD n = ::GetTempPathW(MAX_PATH, szPath);
      if (n > 0 && n < MAX_PATH && ::GetTempFileNameW(szPath, L"xtp", 0, szFile))
        m_strFileName = szFile;
    }
  }
  return !m_strFileName.IsEmpty();
}

BOOL CXTPPropExchangeIniFile::ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp,
                                           const void* pvDefault) {
  pvDefault = EffectiveDefault(pvDefault);
  if (!m_bLoading) {
    if (EqualsDefault(vt, pvProp, pvDefault)) {
      if (!m_bSectionEmptied && PrepareStore())
        ::WritePrivateProfileStringW(m_strSectionName, pszPropName, nullptr, m_strFileName);
      return TRUE;
    }
    if (!PrepareStore()) return FALSE;
    CString strValue;
    if (!ExchangePropText(strValue, vt, pvProp, pvDefault)) return FALSE;
    return ::WritePrivateProfileStringW(m_strSectionName, pszPropName, strValue, m_strFileName)
               ? TRUE
               : FALSE;
  }

  if (!PrepareStore()) {
    ApplyDefault(vt, pvProp, pvDefault);
    return TRUE;
  }
  CString strValue;
  DWORD n = ::GetPrivateProfileStringW(m_strSectionName, pszPropName, nullptr,
                                       strValue.GetBuffer(kFirstRead), kFirstRead, m_strFileName);
  strValue.ReleaseBufferSetLength(static_cast<int>(n < kFirstRead ? n : 0));
  if (n == kFirstRead - 1) {
    // Longer values are cut at the second buffer's size.
    n = ::GetPrivateProfileStringW(m_strSectionName, pszPropName, nullptr,
                                   strValue.GetBuffer(kSecondRead), kSecondRead, m_strFileName);
    strValue.ReleaseBufferSetLength(static_cast<int>(n < kSecondRead ? n : 0));
  }
  if (strValue.IsEmpty()) {
    ApplyDefault(vt, pvProp, pvDefault);
    return TRUE;
  }
  return ExchangePropText(strValue, vt, pvProp, pvDefault);
}

CXTPPropExchange* CXTPPropExchangeIniFile::GetSection(LPCTSTR pszSection) {
  PrepareStore();
  auto* pSection = new CXTPPropExchangeIniFile(m_bLoading, m_strSectionName, pszSection);
  pSection->InheritFrom(this);
  pSection->m_strFileName = m_strFileName;
  pSection->m_bTempFile = FALSE;
  return pSection;
}

void CXTPPropExchangeIniFile::ClearSection() {
  if (m_bSectionEmptied || m_strSectionName.IsEmpty()) return;
  m_bSectionEmptied = TRUE;
  if (!PrepareStore()) return;

  const std::vector<wchar_t> names = SectionNames();
  // Copied first, as deleting rewrites the file.
  std::vector<CString> doomed;
  const int nName = m_strSectionName.GetLength();
  for (const wchar_t* p = names.data(); *p; p += wcslen(p) + 1) {
    // Case-sensitive, and a child only after a backslash: "Bar" is not "Bars".
    if (wcsncmp(p, m_strSectionName, nName) == 0 && (p[nName] == 0 || p[nName] == L'\\'))
      doomed.emplace_back(p);
  }
  for (const CString& strName : doomed)
    ::WritePrivateProfileStringW(strName, nullptr, nullptr, m_strFileName);
}

std::vector<wchar_t> CXTPPropExchangeIniFile::SectionNames() {
  std::vector<wchar_t> names;
  DWORD n = 0;
  for (DWORD nSize = kFirstSectionNames;; nSize *= 2) {
    names.assign(nSize, 0);
    n = ::GetPrivateProfileSectionNamesW(names.data(), nSize, m_strFileName);
    if (n != nSize - 2 || nSize >= (1u << 26)) break;
  }
  names.resize(n + 2, 0);
  names[n] = names[n + 1] = 0;
  return names;
}

std::vector<wchar_t> CXTPPropExchangeIniFile::KeyNames() {
  std::vector<wchar_t> names;
  DWORD n = 0;
  for (DWORD nSize = kFirstSectionNames;; nSize *= 2) {
    names.assign(nSize, 0);
    n = ::GetPrivateProfileStringW(m_strSectionName, nullptr, L"", names.data(), nSize,
                                   m_strFileName);
    if (n != nSize - 2 || nSize >= (1u << 26)) break;
  }
  names.resize(n + 2, 0);
  names[n] = names[n + 1] = 0;
  return names;
}

DWORD CXTPPropExchangeIniFile::NumberedValueLimit(LPCTSTR pszPrefix) {
  if (!PrepareStore()) return 0;
  // Keys match without regard to case.
  std::vector<DWORD> numbers;
  const std::vector<wchar_t> names = KeyNames();
  for (const wchar_t* p = names.data(); *p; p += wcslen(p) + 1) {
    if (const DWORD n = NumberedSectionNumber(p, pszPrefix ? pszPrefix : L"", TRUE))
      numbers.push_back(n);
  }
  return NumberedReach(numbers.data(), numbers.size());
}

DWORD CXTPPropExchangeIniFile::NumberedSectionLimit(LPCTSTR pszSection) {
  if (!PrepareStore()) return 0;
  CString strPrefix(m_strSectionName);
  if (!strPrefix.IsEmpty()) strPrefix += L'\\';
  strPrefix += pszSection ? pszSection : L"";
  // The profile functions match section names without regard to case.
  std::vector<DWORD> numbers;
  const std::vector<wchar_t> names = SectionNames();
  for (const wchar_t* p = names.data(); *p; p += wcslen(p) + 1) {
    if (const DWORD n = NumberedSectionNumber(p, strPrefix, TRUE)) numbers.push_back(n);
  }
  return NumberedReach(numbers.data(), numbers.size());
}
