// The operations every store shares: defaults, blocks as text, classes and
// objects by name, archives over memory files, the numbered enumerator, the
// schema and the two free helpers.
#include "xtp/common/XTPPropExchange.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "xtp/common/XTPRecycledBlocks.h"

// Carries out the operations that do not depend on a store by reducing them to the virtual
// ExchangeProp and GetSection: blocks, class names and counts all end up as typed values.
// m_bLoading decides the direction, so a caller makes the same calls for saving and loading. An
// enumerator has to be started first, which settles its count, and then hands out one section per
// item. The numbering functions turn stored names into a limit on how many items a load goes
// through, so that a damaged count does not decide it alone.
IMPLEMENT_DYNAMIC(CXTPPropExchange, CCmdTarget)

LCID CXTPPropExchange::m_lcidDateTime = static_cast<LCID>(-1);

namespace {

// Bytes compared and copied for the fixed-size types; 0 for the others.
size_t FixedSize(VARTYPE vt) {
  switch (vt) {
    case VT_UI1: return 1;
    case VT_I2: return 2;
    case VT_I4:
    case VT_R4:
    case VT_BOOL: return 4;
    case VT_R8:
    case VT_CY:
    case VT_PX_POINT: return 8;
    case VT_PX_RECT: return 16;
    default: return 0;
  }
}

}  // namespace

CXTPPropExchange::CXTPPropExchange()
    : m_pOwner(nullptr),
      m_dwReserved(0),
      m_bLoading(FALSE),
      m_nSchema(XTP_PROPEXCHANGE_SCHEMA),
      m_bIsSection(FALSE),
      m_bSectionEmptied(FALSE),
      m_bPrepared(FALSE),
      m_bDefaultsOnLoad(TRUE),
      m_bDefaultsOnSave(TRUE) {}

size_t CXTPPropExchange::IntegerTypeSize(VARTYPE vt) {
  switch (vt) {
    case VT_UI1: return 1;
    case VT_I2: return 2;
    case VT_I4:
    case VT_BOOL: return 4;
    default: return 0;
  }
}

const void* CXTPPropExchange::EffectiveDefault(const void* pvDefault) const {
  return (m_bLoading ? m_bDefaultsOnLoad : m_bDefaultsOnSave) ? pvDefault : nullptr;
}

// Copies the state once, when the section is made, so a later change to the parent does not reach
// it. m_bLoading is not copied: the section's constructor has to set it. An emptied parent marks
// the section emptied too, since nothing is left below it.
void CXTPPropExchange::InheritFrom(const CXTPPropExchange* pParent) {
  m_pOwner = pParent->m_pOwner;
  m_nSchema = pParent->m_nSchema;
  m_bSectionEmptied = pParent->m_bSectionEmptied;
  m_bDefaultsOnLoad = pParent->m_bDefaultsOnLoad;
  m_bDefaultsOnSave = pParent->m_bDefaultsOnSave;
  m_bIsSection = TRUE;
}

// Two null pointers count as equal, but a value without a default matches nothing. A null BSTR
// equals an empty default.
BOOL CXTPPropExchange::EqualsDefault(VARTYPE vt, const void* pv, const void* pvDefault) {
  if (pv == pvDefault) return TRUE;
  if (pv == nullptr || pvDefault == nullptr) return FALSE;
  if (size_t n = FixedSize(vt)) return memcmp(pv, pvDefault, n) == 0;
  switch (vt) {
    case VT_DATE:
      return *static_cast<const COleDateTime*>(pv) == *static_cast<const COleDateTime*>(pvDefault);
    case VT_BSTR: {
      BSTR bstr = *static_cast<const BSTR*>(pv);
      return wcscmp(bstr ? bstr : L"", static_cast<LPCOLESTR>(pvDefault)) == 0;
    }
    case VT_VARIANT:
      return *static_cast<const COleVariant*>(pv) == *static_cast<const COleVariant*>(pvDefault);
    case VT_LPSTR:
      return *static_cast<const CString*>(pv) == static_cast<LPCTSTR>(pvDefault);
    default:
      return FALSE;
  }
}

BOOL CXTPPropExchange::ApplyDefault(VARTYPE vt, void* pvDest, const void* pvSrc) {
  if (pvSrc == nullptr || pvDest == nullptr) return FALSE;
  if (size_t n = FixedSize(vt)) {
    memcpy(pvDest, pvSrc, n);
    return TRUE;
  }
  switch (vt) {
    case VT_DATE:
      *static_cast<COleDateTime*>(pvDest) = *static_cast<const COleDateTime*>(pvSrc);
      return TRUE;
    case VT_BSTR:
      *static_cast<BSTR*>(pvDest) = ::SysAllocString(static_cast<LPCOLESTR>(pvSrc));
      return TRUE;
    case VT_VARIANT:
      *static_cast<COleVariant*>(pvDest) = *static_cast<const COleVariant*>(pvSrc);
      return TRUE;
    case VT_LPSTR:
      *static_cast<CString*>(pvDest) = static_cast<LPCTSTR>(pvSrc);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CXTPPropExchange::ExchangeBlock(LPCTSTR pszPropName, BYTE*& pData, DWORD& nBytes) {
  if (!m_bLoading) {
    CString strText = BlockToLetters(pData, nBytes);
    return ExchangeProp(pszPropName, VT_LPSTR, &strText, L"");
  }
  CString strText;
  if (!ExchangeProp(pszPropName, VT_LPSTR, &strText, L"")) return FALSE;
  return LettersToBlock(strText, pData, nBytes);
}

CRuntimeClass* CXTPPropExchange::FindClassByName(LPCTSTR pszClassName) {
  return pszClassName ? CRuntimeClass::FromName(pszClassName) : nullptr;
}

// With a default class, saving passes its name as the default, so a store may leave out an object
// of just that class, and an empty name on loading leads back to pDefaultClass. pClass changes
// only on success.
BOOL CXTPPropExchange::ExchangeClass(LPCTSTR pszPropName, CRuntimeClass*& pClass,
                                     CRuntimeClass* pDefaultClass) {
  if (!m_bLoading) {
    if (pClass == nullptr) return FALSE;
    CString strName(pClass->m_lpszClassName);
    CString strDefault(pDefaultClass ? pDefaultClass->m_lpszClassName : "");
    return ExchangeProp(pszPropName, VT_LPSTR, &strName,
                        pDefaultClass ? strDefault.GetString() : nullptr);
  }
  CString strName;
  if (!ExchangeProp(pszPropName, VT_LPSTR, &strName, nullptr)) return FALSE;
  if (strName.IsEmpty()) {
    pClass = pDefaultClass;
    return TRUE;
  }
  CRuntimeClass* pFound = FindClassByName(strName);
  // Stored data name the class: only the kind the caller expects may come.
  if (pFound == nullptr || (pDefaultClass && !pFound->IsDerivedFrom(pDefaultClass))) return FALSE;
  pClass = pFound;
  return TRUE;
}

// Exchanges only the class; the object's contents are left to the caller.
BOOL CXTPPropExchange::ExchangeObject(CObject*& pObject, CRuntimeClass* pObjectRuntime) {
  if (!m_bLoading) {
    if (pObject == nullptr) return FALSE;
    CRuntimeClass* pClass = pObject->GetRuntimeClass();
    return ExchangeClass(L"Class", pClass, pObjectRuntime);
  }
  CRuntimeClass* pClass = nullptr;
  if (!ExchangeClass(L"Class", pClass, pObjectRuntime) || pClass == nullptr) return FALSE;
  CObject* pNew = pClass->CreateObject();
  if (pNew == nullptr) return FALSE;
  // ExchangeClass is virtual and an override may apply other rules than the one here, so the new
  // object itself is tested before pObject takes it.
  if (pObjectRuntime && !pNew->IsKindOf(pObjectRuntime)) {
    delete pNew;
    return FALSE;
  }
  pObject = pNew;
  return TRUE;
}

CArchive* CXTPPropExchange::OpenArchive(LPCTSTR pszPropName) {
  if (!m_bLoading) {
    auto* pFile = new CMemFile(1024);
    return new CArchive(pFile, CArchive::store, 4096);
  }
  BYTE* pData = nullptr;
  DWORD nBytes = 0;
  if (!ExchangeBlock(pszPropName, pData, nBytes) || nBytes == 0) {
    free(pData);
    return nullptr;
  }
  // The file does not own the block: CloseArchive detaches and frees it.
  auto* pFile = new CMemFile(pData, nBytes);
  return new CArchive(pFile, CArchive::load, 4096);
}

void CXTPPropExchange::CloseArchive(LPCTSTR pszPropName, CArchive* pArchive) {
  if (pArchive == nullptr) return;
  auto* pFile = static_cast<CMemFile*>(pArchive->GetFile());
  if (!m_bLoading && pFile) {
    // Written bytes may still sit in the archive's own buffer, so the flush has to come before the
    // length is taken.
    pArchive->Flush();
    DWORD nBytes = static_cast<DWORD>(pFile->GetLength());
    // Detach hands over the memory, so it is freed here and the Detach in AbortArchive then gets
    // null.
    BYTE* pData = pFile->Detach();
    ExchangeBlock(pszPropName, pData, nBytes);
    free(pData);
  }
  AbortArchive(pArchive);
}

// GetFile has to come before Abort, which cuts the archive off from its file. After Abort the
// destructor writes nothing, so the memory and the file can go last.
void CXTPPropExchange::AbortArchive(CArchive* pArchive) {
  if (pArchive == nullptr) return;
  auto* pFile = static_cast<CMemFile*>(pArchive->GetFile());
  pArchive->Abort();
  delete pArchive;
  if (pFile) {
    free(pFile->Detach());
    delete pFile;
  }
}

void CXTPPropExchange::ClearSection() { m_bSectionEmptied = TRUE; }

void CXTPPropExchange::StoreCount(DWORD dwCount) {
  DWORD nDefault = 0;
  ExchangeProp(L"Count", VT_I4, &dwCount, &nDefault);
}

DWORD CXTPPropExchange::LoadCount() {
  DWORD dwCount = 0;
  DWORD nDefault = 0;
  ExchangeProp(L"Count", VT_I4, &dwCount, &nDefault);
  return dwCount;
}

void CXTPPropExchange::WriteBlock(LPCTSTR pszPropName, const void* pData, DWORD nBytes) {
  BYTE* p = static_cast<BYTE*>(const_cast<void*>(pData));
  ExchangeBlock(pszPropName, p, nBytes);
}

DWORD CXTPPropExchange::ReadBlock(LPCTSTR pszPropName, void* pData, DWORD nBytes) {
  // With a null pointer ExchangeBlock would allocate a block that nobody frees.
  if (pData == nullptr) return 0;
  BYTE* p = static_cast<BYTE*>(pData);
  return ExchangeBlock(pszPropName, p, nBytes) ? nBytes : 0;
}

BOOL CXTPPropExchange::MaySkipDefaults() { return TRUE; }

BOOL CXTPPropExchange::StoresBinaryNatively() { return FALSE; }

BOOL CXTPPropExchange::PrepareStore() {
  m_bPrepared = TRUE;
  return TRUE;
}

CXTPPropExchangeEnumerator* CXTPPropExchange::CreateEnumerator(LPCTSTR pszSection) {
  return new CXTPPropExchangeEnumerator(this, pszSection);
}

// The largest DWORD means no limit: CountPresent then gives the count unchanged.
DWORD CXTPPropExchange::NumberedSectionLimit(LPCTSTR) { return 0xFFFFFFFF; }

DWORD CXTPPropExchange::NumberedValueLimit(LPCTSTR) { return 0xFFFFFFFF; }

// Takes the larger limit when two prefixes share one count. With a limit of 10, a count of 4000
// stays 4000, as 3990 lies within the allowance of 4096, but a count of 5000 becomes 10.
DWORD CXTPPropExchange::CountNumberedValues(DWORD nCount, LPCTSTR pszPrefix,
                                            LPCTSTR pszOtherPrefix) {
  if (nCount == 0) return 0;
  DWORD nLimit = NumberedValueLimit(pszPrefix);
  if (pszOtherPrefix) {
    const DWORD nOther = NumberedValueLimit(pszOtherPrefix);
    if (nOther > nLimit) nLimit = nOther;
  }
  return XTPPropExchangeGuardedCount(nCount, nLimit);
}

// Gives 13 for "Item12" with the prefix "Item", and 0 for "Item012". One is added so that 0 can
// mean no match.
DWORD CXTPPropExchange::NumberedSectionNumber(LPCTSTR pszName, LPCTSTR pszPrefix, BOOL bNoCase) {
  const size_t nPrefix = wcslen(pszPrefix);
  if ((bNoCase ? _wcsnicmp(pszName, pszPrefix, nPrefix) : wcsncmp(pszName, pszPrefix, nPrefix)) != 0)
    return 0;
  ULONGLONG n = 0;
  const wchar_t* p = pszName + nPrefix;
  if (*p < L'0' || *p > L'9') return 0;
  if (*p == L'0' && p[1] >= L'0' && p[1] <= L'9') return 0;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    n = n * 10 + static_cast<ULONGLONG>(*p - L'0');
    // Stops while n + 1 still fits a DWORD, and before a long run of digits could overflow n.
    if (n >= 0xFFFFFFFFull) return 0;
  }
  // "Item12" or a section below it, never "Item12x".
  if (*p != 0 && *p != L'\\') return 0;
  return static_cast<DWORD>(n + 1);
}

// For 1, 2 and 5 the gaps before 5 come to 5 - 1 - 2 = 2, so the reach is 5. If 5000 follows, 5000
// - 1 - 3 = 4996 numbers are missing, more than 4096, and the reach stays 5. An empty array gives
// 0. The sort is needed because the gaps are judged from the count held so far.
DWORD CXTPPropExchange::NumberedReach(DWORD* pNumbers, size_t nNumbers) {
  std::sort(pNumbers, pNumbers + nNumbers);
  DWORD nReach = 0;
  DWORD nHeld = 0;
  for (size_t i = 0; i < nNumbers; ++i) {
    const DWORD nEnd = pNumbers[i];
    if (nEnd <= nReach) continue;  // a repeat
    // The numbers below it that are not held.
    if (nEnd - 1 - nHeld > XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL) break;
    ++nHeld;
    nReach = nEnd;
  }
  return nReach;
}

// m_nSchema starts at 39, which differs from the default of 32, so a save does not take it for the
// default and leave it out.
void CXTPPropExchange::ExchangeSchemaProp() {
  int nDefault = 32;
  ExchangeProp(L"Schema", VT_I4, &m_nSchema, &nDefault);
}

// The locale is static: loading it changes the date form for the whole process.
void CXTPPropExchange::ExchangeLocaleProp() {
  LCID lcidDefault = static_cast<LCID>(-1);
  ExchangeProp(L"Locale", VT_I4, &m_lcidDateTime, &lcidDefault);
}

// --- The numbered enumerator ---

namespace {

CXTPRecycledBlocks g_enumeratorBlocks(64);

}  // namespace

void* CXTPPropExchangeEnumerator::operator new(size_t nSize) {
  return g_enumeratorBlocks.Allocate(nSize, sizeof(CXTPPropExchangeEnumerator));
}

void CXTPPropExchangeEnumerator::operator delete(void* p, size_t nSize) noexcept {
  g_enumeratorBlocks.Free(p, nSize, sizeof(CXTPPropExchangeEnumerator));
}

// Names of up to 31 characters fit the buffer with their terminator; for longer ones the buffer
// stays empty and m_strLongName is set. An empty m_strLongName is what tells the two cases apart
// later.
CXTPPropExchangeEnumerator::CXTPPropExchangeEnumerator(CXTPPropExchange* pContainer,
                                                       LPCTSTR pszSection)
    : m_pContainer(pContainer), m_nCount(0) {
  if (!pszSection) pszSection = L"";
  const size_t nLength = wcslen(pszSection);
  m_szShortName[0] = 0;
  if (nLength < _countof(m_szShortName))
    wmemcpy(m_szShortName, pszSection, nLength + 1);
  else
    m_strLongName = pszSection;
}

// A position is the item's number plus one, cast to a pointer, because null has to mean the end.
// When loading in compact mode, the count read from the store replaces dwCount.
POSITION CXTPPropExchangeEnumerator::Start(DWORD dwCount, BOOL bCompactMode) {
  m_nCount = dwCount;
  if (!m_pContainer) return nullptr;
  if (!bCompactMode) {
    DWORD nDefault = 0;
    m_pContainer->ExchangeProp(L"Count", VT_I4, &m_nCount, &nDefault);
  } else if (m_pContainer->IsStoring()) {
    m_pContainer->StoreCount(dwCount);
  } else {
    m_nCount = m_pContainer->LoadCount();
  }
  return m_nCount ? reinterpret_cast<POSITION>(1) : nullptr;
}

DWORD CXTPPropExchangeEnumerator::CountPresent() {
  if (!m_pContainer || m_nCount == 0) return 0;
  const DWORD nLimit = m_pContainer->NumberedSectionLimit(SectionName());
  return m_nCount < nLimit ? m_nCount : nLimit;
}

// pos has to come from Start or an earlier Next and must not be null. With a count of 3 it goes 1,
// 2, 3, null while the sections asked for are numbered 0, 1, 2.
CXTPPropExchange* CXTPPropExchangeEnumerator::Next(POSITION& pos) {
  DWORD n = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(pos));
  // "%s%i", without the formatter or a heap block for a short name: long
  // lists ask for many names.
  WCHAR szNumber[16];
  _itow(static_cast<int>(n - 1), szNumber, 10);
  CXTPPropExchange* pSection = nullptr;
  if (m_strLongName.IsEmpty()) {
    WCHAR szName[_countof(m_szShortName) + _countof(szNumber)];
    const size_t nName = wcslen(m_szShortName);
    wmemcpy(szName, m_szShortName, nName);
    wcscpy(szName + nName, szNumber);
    pSection = m_pContainer->GetSection(szName);
  } else {
    CString strName(m_strLongName);
    strName += szNumber;
    pSection = m_pContainer->GetSection(strName);
  }
  ++n;
  pos = n > m_nCount ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(n));
  return pSection;
}

// --- Free helpers ---

BOOL PX_SerializeObject(CXTPPropExchange* pPX, LPCTSTR pszPropName, CObject* pObject) {
  if (pPX == nullptr || pObject == nullptr) return FALSE;
  CArchive* pArchive = pPX->OpenArchive(pszPropName);
  if (pArchive == nullptr) return FALSE;
  try {
    pObject->Serialize(*pArchive);
  } catch (...) {
    // An object that fails halfway must not store a partial block, so the archive is dropped
    // instead of closed and the exception goes on.
    pPX->AbortArchive(pArchive);
    throw;
  }
  pPX->CloseArchive(pszPropName, pArchive);
  return TRUE;
}

// 0x0000000100000002 is exchanged as the pair 1, 2. *pValue changes only after a successful load.
BOOL PX_ItemData(CXTPPropExchange* pPX, ULONGLONG* pValue) {
  if (pPX == nullptr || pValue == nullptr) return FALSE;
  DWORD pair[2] = {static_cast<DWORD>(*pValue >> 32), static_cast<DWORD>(*pValue)};
  const DWORD zero[2] = {0, 0};
  if (!pPX->ExchangeProp(L"Data", VT_PX_POINT, pair, zero)) return FALSE;
  if (pPX->IsLoading()) *pValue = (static_cast<ULONGLONG>(pair[0]) << 32) | pair[1];
  return TRUE;
}
