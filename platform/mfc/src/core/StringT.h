// Member definitions of CStringT, shared by the wide and the 8-bit string.
// Included by String.cpp and StringA.cpp, which instantiate one width each.
#pragma once

#include <ctype.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#include <algorithm>

#include "mfc/core/String.h"

namespace zel::mfc::detail {

// Allocation of string buffers (String.cpp). Sizes are in characters of cb bytes.
CStringData* AllocData(int nLength, int cb);
CStringData* ReallocData(CStringData* pData, int nLength, int cb);

// Code-page conversion into a string of the other width (StringConvert.cpp).
void ConvertToWide(const char* pch, int nLength, UINT nCodePage, CStringW& strOut);
void ConvertToNarrow(const wchar_t* pch, int nLength, UINT nCodePage, CStringA& strOut);

// The string resource nID of hInstance (not NUL-terminated); false when absent.
bool FindStringResource(HINSTANCE hInstance, UINT nID, const wchar_t** ppch, int* pnLength);

// The C run-time functions of each width.
template <typename T>
struct ChTraits;

template <>
struct ChTraits<wchar_t> {
  static int Length(const wchar_t* p) { return static_cast<int>(wcslen(p)); }
  static bool IsSpace(wchar_t c) { return iswspace(c) != 0; }
  static void Upper(wchar_t* p) { _wcsupr(p); }
  static void Lower(wchar_t* p) { _wcslwr(p); }
  static int Compare(const wchar_t* a, const wchar_t* b) { return wcscmp(a, b); }
  static int CompareNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a, b); }
  static int Collate(const wchar_t* a, const wchar_t* b) { return wcscoll(a, b); }
  static int CollateNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicoll(a, b); }
  static int SpanIncluding(const wchar_t* p, const wchar_t* set) {
    return static_cast<int>(wcsspn(p, set));
  }
  static int SpanExcluding(const wchar_t* p, const wchar_t* set) {
    return static_cast<int>(wcscspn(p, set));
  }
  static const wchar_t* FindChar(const wchar_t* p, wchar_t c, int n) { return wmemchr(p, c, n); }
};

template <>
struct ChTraits<char> {
  static int Length(const char* p) { return static_cast<int>(strlen(p)); }
  static bool IsSpace(char c) { return isspace(static_cast<unsigned char>(c)) != 0; }
  static void Upper(char* p) { _strupr(p); }
  static void Lower(char* p) { _strlwr(p); }
  static int Compare(const char* a, const char* b) { return strcmp(a, b); }
  static int CompareNoCase(const char* a, const char* b) { return _stricmp(a, b); }
  static int Collate(const char* a, const char* b) { return strcoll(a, b); }
  static int CollateNoCase(const char* a, const char* b) { return _stricoll(a, b); }
  static int SpanIncluding(const char* p, const char* set) {
    return static_cast<int>(strspn(p, set));
  }
  static int SpanExcluding(const char* p, const char* set) {
    return static_cast<int>(strcspn(p, set));
  }
  static const char* FindChar(const char* p, char c, int n) {
    return static_cast<const char*>(memchr(p, c, n));
  }
};

// Is c one of the characters of the NUL-terminated set (the NUL itself is not)?
template <typename T>
inline bool InSet(const T* set, T c) {
  if (c == 0) return false;
  for (; *set; ++set)
    if (*set == c) return true;
  return false;
}

template <typename T>
inline void CopyChars(T* dst, const T* src, int n) {
  memcpy(dst, src, static_cast<size_t>(n) * sizeof(T));
}
template <typename T>
inline void MoveChars(T* dst, const T* src, int n) {
  memmove(dst, src, static_cast<size_t>(n) * sizeof(T));
}
}  // namespace zel::mfc::detail

#define ZEL_STRING_TEMPLATE template <typename BaseType>
#define ZEL_STRING CStringT<BaseType>

// ---- construction and assignment ----------------------------------------

ZEL_STRING_TEMPLATE
ZEL_STRING::CStringT(PCXSTR pszSrc) : CStringT() {
  if (pszSrc != nullptr && IS_INTRESOURCE(pszSrc))
    LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(pszSrc)));
  else
    SetString(pszSrc);
}

ZEL_STRING_TEMPLATE
ZEL_STRING::CStringT(PCYSTR pszSrc) : CStringT() {
  if (pszSrc != nullptr && IS_INTRESOURCE(pszSrc))
    LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(pszSrc)));
  else if (pszSrc != nullptr)
    AssignConverted(pszSrc, zel::mfc::detail::ChTraits<YCHAR>::Length(pszSrc));
}

ZEL_STRING_TEMPLATE
ZEL_STRING::CStringT(PCXSTR pch, int nLength) : CStringT() { SetString(pch, nLength); }

ZEL_STRING_TEMPLATE
ZEL_STRING::CStringT(PCYSTR pch, int nLength) : CStringT() {
  if (nLength < 0 || (pch == nullptr && nLength > 0)) zel::mfc::detail::ThrowInvalidArg();
  AssignConverted(pch, nLength);
}

ZEL_STRING_TEMPLATE
ZEL_STRING::CStringT(XCHAR ch, int nRepeat) : CStringT() {
  if (nRepeat > 0) {
    PXSTR p = PrepareWrite(nRepeat, false);
    std::fill(p, p + nRepeat, ch);
    SetLength(nRepeat);
  }
}

ZEL_STRING_TEMPLATE
ZEL_STRING::CStringT(YCHAR ch, int nRepeat) : CStringT() {
  if (nRepeat > 0) {
    AssignConverted(&ch, 1);
    if (nRepeat > 1 && GetLength() > 0) {
      // One 8-bit character may become two UTF-16 units or the reverse.
      CStringT one(*this);
      for (int i = 1; i < nRepeat; ++i) Append(one);
    }
  }
}

ZEL_STRING_TEMPLATE
ZEL_STRING::CStringT(const CStringT<YCHAR>& strSrc) : CStringT() {
  AssignConverted(strSrc.GetString(), strSrc.GetLength());
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::operator=(const CStringT& strSrc) {
  CStringData* pOld = GetData();
  CStringData* pNew = strSrc.GetData();
  if (pOld != pNew) {
    zel::mfc::detail::AddRefData(pNew);
    Attach(pNew);
    zel::mfc::detail::ReleaseData(pOld);
  }
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::operator=(CStringT&& strSrc) noexcept {
  if (this != &strSrc) {
    PXSTR p = strSrc.m_pszData;
    strSrc.m_pszData = reinterpret_cast<PXSTR>(zel::mfc::detail::NilData() + 1);
    zel::mfc::detail::ReleaseData(GetData());
    m_pszData = p;
  }
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::operator=(PCXSTR pszSrc) {
  SetString(pszSrc);
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::operator=(PCYSTR pszSrc) {
  if (pszSrc == nullptr)
    Empty();
  else
    AssignConverted(pszSrc, zel::mfc::detail::ChTraits<YCHAR>::Length(pszSrc));
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::operator=(XCHAR ch) {
  SetString(&ch, 1);
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::operator=(const CStringT<YCHAR>& strSrc) {
  AssignConverted(strSrc.GetString(), strSrc.GetLength());
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::operator+=(PCYSTR psz) {
  Append(CStringT(psz));
  return *this;
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::AssignConverted(PCYSTR pch, int nLength) {
  if (nLength == 0) {
    Empty();
    return;
  }
  if constexpr (std::is_same_v<BaseType, wchar_t>)
    zel::mfc::detail::ConvertToWide(pch, nLength, CP_THREAD_ACP, *this);
  else
    zel::mfc::detail::ConvertToNarrow(pch, nLength, CP_THREAD_ACP, *this);
}

// ---- buffer management -----------------------------------------------------

ZEL_STRING_TEMPLATE
typename ZEL_STRING::PXSTR ZEL_STRING::PrepareWrite(int nLength, bool bKeep) {
  using namespace zel::mfc::detail;
  if (nLength < 0) ThrowInvalidArg();
  CStringData* pOld = GetData();
  if (pOld->nRefs != 1) {  // shared, or the static empty buffer
    int nOldLength = pOld->nDataLength;
    CStringData* pNew = AllocData(std::max(nLength, nOldLength), sizeof(XCHAR));
    XCHAR* pNewChars = reinterpret_cast<XCHAR*>(pNew + 1);
    if (bKeep) {
      CopyChars(pNewChars, m_pszData, nOldLength + 1);
      pNew->nDataLength = nOldLength;
    } else {
      pNewChars[0] = 0;
    }
    ReleaseData(pOld);
    Attach(pNew);
  } else if (pOld->nAllocLength < nLength) {
    // Grow by half again, so that repeated appends stay linear.
    int nGrow = pOld->nAllocLength + pOld->nAllocLength / 2;
    if (nGrow < pOld->nAllocLength) nGrow = nLength;  // overflow
    Attach(ReallocData(pOld, std::max(nLength, nGrow), sizeof(XCHAR)));
  }
  return m_pszData;
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::SetLength(int nLength) {
  CStringData* pData = GetData();
  if (nLength < 0 || nLength > pData->nAllocLength) zel::mfc::detail::ThrowInvalidArg();
  // The static empty buffer: only length 0 fits (other static text is
  // copied before any write reaches here).
  if (pData->nRefs < 0) return;
  pData->nDataLength = nLength;
  m_pszData[nLength] = 0;
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::SafeLength(PCXSTR psz) noexcept {
  return psz ? zel::mfc::detail::ChTraits<XCHAR>::Length(psz) : 0;
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::Empty() {
  CStringData* pData = GetData();
  if (pData->nRefs < 0 && pData->nDataLength == 0) return;
  Attach(zel::mfc::detail::NilData());
  zel::mfc::detail::ReleaseData(pData);
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::SetAt(int iChar, XCHAR ch) {
  if (static_cast<unsigned>(iChar) >= static_cast<unsigned>(GetLength()))
    zel::mfc::detail::ThrowInvalidArg();
  PrepareWrite(GetLength())[iChar] = ch;
}

ZEL_STRING_TEMPLATE
typename ZEL_STRING::PXSTR ZEL_STRING::GetBuffer() { return PrepareWrite(GetLength()); }

ZEL_STRING_TEMPLATE
typename ZEL_STRING::PXSTR ZEL_STRING::GetBuffer(int nMinBufferLength) {
  if (nMinBufferLength < 0) zel::mfc::detail::ThrowInvalidArg();
  // The empty string's shared buffer counts as shared, so even GetBuffer(0)
  // hands out a buffer of its own.
  return PrepareWrite(std::max(nMinBufferLength, GetLength()));
}

ZEL_STRING_TEMPLATE
typename ZEL_STRING::PXSTR ZEL_STRING::GetBufferSetLength(int nLength) {
  PXSTR p = GetBuffer(nLength);
  SetLength(nLength);
  return p;
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::ReleaseBuffer(int nNewLength) {
  const CStringData* pData = GetData();
  // No GetBuffer before it: never write a shared buffer or static text.
  if (pData->nRefs > 1 || (pData->nRefs < 0 && pData->nDataLength > 0)) PrepareWrite(GetLength());
  if (nNewLength == -1) {
    int nMax = GetAllocLength();
    nNewLength = 0;
    while (nNewLength < nMax && m_pszData[nNewLength] != 0) ++nNewLength;
  }
  SetLength(nNewLength);
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::ReleaseBufferSetLength(int nNewLength) {
  if (nNewLength < 0) zel::mfc::detail::ThrowInvalidArg();
  ReleaseBuffer(nNewLength);
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::Preallocate(int nLength) {
  if (nLength < 0) zel::mfc::detail::ThrowInvalidArg();
  if (nLength > GetAllocLength() || GetData()->nRefs != 1)
    PrepareWrite(std::max(nLength, GetLength()));
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::FreeExtra() {
  CStringData* pData = GetData();
  if (pData->nRefs != 1 || pData->nAllocLength == pData->nDataLength) return;
  if (pData->nDataLength == 0) {
    Empty();
    return;
  }
  Attach(zel::mfc::detail::ReallocData(pData, pData->nDataLength, sizeof(XCHAR)));
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::Truncate(int nNewLength) {
  if (nNewLength < 0 || nNewLength > GetLength()) zel::mfc::detail::ThrowInvalidArg();
  if (nNewLength == GetLength()) return;
  if (nNewLength == 0) {
    Empty();
    return;
  }
  PrepareWrite(GetLength());
  SetLength(nNewLength);
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::SetString(PCXSTR psz) { SetString(psz, SafeLength(psz)); }

ZEL_STRING_TEMPLATE
void ZEL_STRING::SetString(PCXSTR pch, int nLength) {
  using namespace zel::mfc::detail;
  if (nLength < 0 || (pch == nullptr && nLength > 0)) ThrowInvalidArg();
  if (nLength == 0) {
    Empty();
    return;
  }
  CStringData* pOld = GetData();
  if (pOld->nRefs == 1) {
    // pch may point into this very buffer: keep its offset across a realloc.
    if (pOld->nAllocLength < nLength) {
      ptrdiff_t offset = IsInside(pch) ? pch - m_pszData : -1;
      PrepareWrite(nLength, true);
      if (offset >= 0) pch = m_pszData + offset;
    }
    MoveChars(m_pszData, pch, nLength);
    SetLength(nLength);
  } else {
    // Shared: copy into a new buffer while the old one is still held.
    CStringData* pNew = AllocData(nLength, sizeof(XCHAR));
    XCHAR* p = reinterpret_cast<XCHAR*>(pNew + 1);
    CopyChars(p, pch, nLength);
    p[nLength] = 0;
    pNew->nDataLength = nLength;
    Attach(pNew);
    ReleaseData(pOld);
  }
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::Append(PCXSTR psz) { Append(psz, SafeLength(psz)); }

ZEL_STRING_TEMPLATE
void ZEL_STRING::Append(PCXSTR pch, int nLength) {
  if (nLength < 0 || (pch == nullptr && nLength > 0)) zel::mfc::detail::ThrowInvalidArg();
  if (nLength == 0) return;
  int nOld = GetLength();
  if (nLength > INT_MAX - nOld) zel::mfc::detail::ThrowMemory();
  ptrdiff_t offset = IsInside(pch) ? pch - m_pszData : -1;
  PXSTR p = PrepareWrite(nOld + nLength);
  if (offset >= 0) pch = p + offset;
  zel::mfc::detail::MoveChars(p + nOld, pch, nLength);
  SetLength(nOld + nLength);
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::Append(const CStringT& str) {
  if (GetData()->nRefs < 0 && IsEmpty()) {
    *this = str;  // no buffer of its own yet (none preallocated): share
    return;
  }
  Append(str.m_pszData, str.GetLength());
}

ZEL_STRING_TEMPLATE
void ZEL_STRING::AppendCharGrow(XCHAR ch) {
  int nOld = GetLength();
  PXSTR p = PrepareWrite(nOld + 1);
  p[nOld] = ch;
  SetLength(nOld + 1);
}

ZEL_STRING_TEMPLATE
ZEL_STRING ZEL_STRING::Concat(PCXSTR p1, int n1, PCXSTR p2, int n2) {
  CStringT result;
  if (n2 > INT_MAX - n1) zel::mfc::detail::ThrowMemory();
  if (n1 + n2 == 0) return result;
  PXSTR p = result.PrepareWrite(n1 + n2, false);
  zel::mfc::detail::CopyChars(p, p1, n1);
  zel::mfc::detail::CopyChars(p + n1, p2, n2);
  result.SetLength(n1 + n2);
  return result;
}

// ---- extraction --------------------------------------------------------------

ZEL_STRING_TEMPLATE
ZEL_STRING ZEL_STRING::Mid(int iFirst) const {
  return Mid(iFirst, GetLength() - std::max(iFirst, 0));
}

ZEL_STRING_TEMPLATE
ZEL_STRING ZEL_STRING::Mid(int iFirst, int nCount) const {
  int nLength = GetLength();
  if (iFirst < 0) iFirst = 0;
  if (nCount < 0) nCount = 0;
  if (iFirst > nLength) iFirst = nLength;
  if (nCount > nLength - iFirst) nCount = nLength - iFirst;
  if (iFirst == 0 && nCount == nLength) return *this;
  return CStringT(m_pszData + iFirst, nCount);
}

ZEL_STRING_TEMPLATE
ZEL_STRING ZEL_STRING::Left(int nCount) const { return Mid(0, nCount); }

ZEL_STRING_TEMPLATE
ZEL_STRING ZEL_STRING::Right(int nCount) const {
  int nLength = GetLength();
  if (nCount < 0) nCount = 0;
  if (nCount > nLength) nCount = nLength;
  return Mid(nLength - nCount, nCount);
}

ZEL_STRING_TEMPLATE
ZEL_STRING ZEL_STRING::SpanIncluding(PCXSTR pszCharSet) const {
  if (pszCharSet == nullptr) zel::mfc::detail::ThrowInvalidArg();
  return Left(zel::mfc::detail::ChTraits<XCHAR>::SpanIncluding(m_pszData, pszCharSet));
}

ZEL_STRING_TEMPLATE
ZEL_STRING ZEL_STRING::SpanExcluding(PCXSTR pszCharSet) const {
  if (pszCharSet == nullptr) zel::mfc::detail::ThrowInvalidArg();
  return Left(zel::mfc::detail::ChTraits<XCHAR>::SpanExcluding(m_pszData, pszCharSet));
}

ZEL_STRING_TEMPLATE
ZEL_STRING ZEL_STRING::Tokenize(PCXSTR pszTokens, int& iStart) const {
  if (iStart < 0) zel::mfc::detail::ThrowInvalidArg();
  int nLength = GetLength();
  if (pszTokens == nullptr || *pszTokens == 0) {
    // No delimiters: the rest is one token (iStart stays as the caller left it).
    if (iStart < nLength) return Mid(iStart);
  } else if (iStart < nLength) {
    int i = iStart;
    while (i < nLength && zel::mfc::detail::InSet(pszTokens, m_pszData[i])) ++i;
    if (i < nLength) {
      int iEnd = i;
      while (iEnd < nLength && !zel::mfc::detail::InSet(pszTokens, m_pszData[iEnd])) ++iEnd;
      // Past the delimiter that ended the token (one past the end at the end).
      iStart = iEnd + 1;
      return Mid(i, iEnd - i);
    }
  }
  iStart = -1;
  return CStringT();
}

// ---- searching ---------------------------------------------------------------

ZEL_STRING_TEMPLATE
int ZEL_STRING::Find(XCHAR ch, int iStart) const {
  int nLength = GetLength();
  if (iStart < 0 || iStart >= nLength) return -1;
  PCXSTR p = zel::mfc::detail::ChTraits<XCHAR>::FindChar(m_pszData + iStart, ch, nLength - iStart);
  return p ? static_cast<int>(p - m_pszData) : -1;
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::Find(PCXSTR pszSub, int iStart) const {
  if (pszSub == nullptr) zel::mfc::detail::ThrowInvalidArg();
  int nLength = GetLength();
  if (iStart < 0 || iStart > nLength) return -1;
  int nSub = zel::mfc::detail::ChTraits<XCHAR>::Length(pszSub);
  if (nSub == 0) return iStart;
  int iLast = nLength - nSub;  // last position where the text still fits
  for (int i = iStart; i <= iLast;) {
    PCXSTR p = zel::mfc::detail::ChTraits<XCHAR>::FindChar(m_pszData + i, pszSub[0], iLast - i + 1);
    if (p == nullptr) return -1;
    i = static_cast<int>(p - m_pszData);
    if (memcmp(p + 1, pszSub + 1, static_cast<size_t>(nSub - 1) * sizeof(XCHAR)) == 0) return i;
    ++i;
  }
  return -1;
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::ReverseFind(XCHAR ch) const {
  for (int i = GetLength() - 1; i >= 0; --i)
    if (m_pszData[i] == ch) return i;
  return -1;
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::FindOneOf(PCXSTR pszCharSet) const {
  if (pszCharSet == nullptr) zel::mfc::detail::ThrowInvalidArg();
  int nLength = GetLength();
  for (int i = 0; i < nLength; ++i)
    if (zel::mfc::detail::InSet(pszCharSet, m_pszData[i])) return i;
  return -1;
}

// ---- editing -----------------------------------------------------------------

ZEL_STRING_TEMPLATE
int ZEL_STRING::Replace(XCHAR chOld, XCHAR chNew) {
  if (chOld == chNew) return 0;
  int nCount = 0;
  int i = Find(chOld);
  if (i < 0) return 0;
  int nLength = GetLength();
  PXSTR p = PrepareWrite(nLength);
  for (; i < nLength; ++i) {
    if (p[i] == chOld) {
      p[i] = chNew;
      ++nCount;
    }
  }
  return nCount;
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::Replace(PCXSTR pszOld, PCXSTR pszNew) {
  int nOld = SafeLength(pszOld);
  if (nOld == 0) return 0;
  int nNew = SafeLength(pszNew);
  // Both texts may live in this buffer; the result is built in a new one.
  int nCount = 0;
  for (int i = Find(pszOld); i >= 0; i = Find(pszOld, i + nOld)) ++nCount;
  if (nCount == 0) return 0;
  int nLength = GetLength();
  long long nResult = nLength + static_cast<long long>(nNew - nOld) * nCount;
  if (nResult > INT_MAX) zel::mfc::detail::ThrowMemory();
  CStringT result;
  PXSTR pOut = result.PrepareWrite(static_cast<int>(nResult), false);
  int iFrom = 0;
  for (int i = Find(pszOld); i >= 0; i = Find(pszOld, i + nOld)) {
    zel::mfc::detail::CopyChars(pOut, m_pszData + iFrom, i - iFrom);
    pOut += i - iFrom;
    zel::mfc::detail::CopyChars(pOut, pszNew, nNew);
    pOut += nNew;
    iFrom = i + nOld;
  }
  zel::mfc::detail::CopyChars(pOut, m_pszData + iFrom, nLength - iFrom);
  result.SetLength(static_cast<int>(nResult));
  *this = static_cast<CStringT&&>(result);
  return nCount;
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::Remove(XCHAR chRemove) {
  int i = Find(chRemove);
  if (i < 0) return 0;
  int nLength = GetLength();
  PXSTR p = PrepareWrite(nLength);
  int j = i;
  for (; i < nLength; ++i)
    if (p[i] != chRemove) p[j++] = p[i];
  SetLength(j);
  return nLength - j;
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::Insert(int iIndex, XCHAR ch) { return Insert(iIndex, CStringT(&ch, 1)); }

ZEL_STRING_TEMPLATE
int ZEL_STRING::Insert(int iIndex, PCXSTR psz) {
  int nInsert = SafeLength(psz);
  int nLength = GetLength();
  if (iIndex < 0) iIndex = 0;
  if (iIndex > nLength) iIndex = nLength;
  if (nInsert == 0) return nLength;
  if (nInsert > INT_MAX - nLength) zel::mfc::detail::ThrowMemory();
  if (IsInside(psz)) return Insert(iIndex, CStringT(psz, nInsert));
  PXSTR p = PrepareWrite(nLength + nInsert);
  zel::mfc::detail::MoveChars(p + iIndex + nInsert, p + iIndex, nLength - iIndex);
  zel::mfc::detail::CopyChars(p + iIndex, psz, nInsert);
  SetLength(nLength + nInsert);
  return nLength + nInsert;
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::Delete(int iIndex, int nCount) {
  int nLength = GetLength();
  if (iIndex < 0) iIndex = 0;
  if (nCount < 0) nCount = 0;
  if (iIndex >= nLength || nCount == 0) return nLength;
  if (nCount > nLength - iIndex) nCount = nLength - iIndex;
  PXSTR p = PrepareWrite(nLength);
  zel::mfc::detail::MoveChars(p + iIndex, p + iIndex + nCount, nLength - iIndex - nCount);
  SetLength(nLength - nCount);
  return nLength - nCount;
}

namespace zel::mfc::detail {
// Trimming tests: white space, one character, or a set.
template <typename T>
struct IsSpaceTest {
  bool operator()(T c) const { return ChTraits<T>::IsSpace(c); }
};
template <typename T>
struct IsCharTest {
  T ch;
  bool operator()(T c) const { return c == ch; }
};
template <typename T>
struct InSetTest {
  const T* set;
  bool operator()(T c) const { return InSet(set, c); }
};

template <typename String, typename Test>
void TrimEnds(String& str, Test test, bool bLeft, bool bRight) {
  int nLength = str.GetLength();
  const auto* p = str.GetString();
  int iFirst = 0;
  int iEnd = nLength;
  if (bLeft)
    while (iFirst < iEnd && test(p[iFirst])) ++iFirst;
  if (bRight)
    while (iEnd > iFirst && test(p[iEnd - 1])) --iEnd;
  if (iFirst == 0 && iEnd == nLength) return;
  if (iFirst == 0)
    str.Truncate(iEnd);
  else
    str = str.Mid(iFirst, iEnd - iFirst);
}
}  // namespace zel::mfc::detail

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::Trim() {
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::IsSpaceTest<XCHAR>{}, true, true);
  return *this;
}
ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::Trim(XCHAR chTarget) {
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::IsCharTest<XCHAR>{chTarget}, true, true);
  return *this;
}
ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::Trim(PCXSTR pszTargets) {
  if (pszTargets == nullptr) zel::mfc::detail::ThrowInvalidArg();
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::InSetTest<XCHAR>{pszTargets}, true, true);
  return *this;
}
ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::TrimLeft() {
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::IsSpaceTest<XCHAR>{}, true, false);
  return *this;
}
ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::TrimLeft(XCHAR chTarget) {
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::IsCharTest<XCHAR>{chTarget}, true, false);
  return *this;
}
ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::TrimLeft(PCXSTR pszTargets) {
  if (pszTargets == nullptr) zel::mfc::detail::ThrowInvalidArg();
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::InSetTest<XCHAR>{pszTargets}, true, false);
  return *this;
}
ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::TrimRight() {
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::IsSpaceTest<XCHAR>{}, false, true);
  return *this;
}
ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::TrimRight(XCHAR chTarget) {
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::IsCharTest<XCHAR>{chTarget}, false, true);
  return *this;
}
ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::TrimRight(PCXSTR pszTargets) {
  if (pszTargets == nullptr) zel::mfc::detail::ThrowInvalidArg();
  zel::mfc::detail::TrimEnds(*this, zel::mfc::detail::InSetTest<XCHAR>{pszTargets}, false, true);
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::MakeUpper() {
  if (!IsEmpty()) zel::mfc::detail::ChTraits<XCHAR>::Upper(PrepareWrite(GetLength()));
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::MakeLower() {
  if (!IsEmpty()) zel::mfc::detail::ChTraits<XCHAR>::Lower(PrepareWrite(GetLength()));
  return *this;
}

ZEL_STRING_TEMPLATE
ZEL_STRING& ZEL_STRING::MakeReverse() {
  if (GetLength() > 1) {
    PXSTR p = PrepareWrite(GetLength());
    std::reverse(p, p + GetLength());
  }
  return *this;
}

// ---- comparison ----------------------------------------------------------------

ZEL_STRING_TEMPLATE
int ZEL_STRING::Compare(PCXSTR psz) const {
  if (psz == nullptr) zel::mfc::detail::ThrowInvalidArg();
  return zel::mfc::detail::ChTraits<XCHAR>::Compare(m_pszData, psz);
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::CompareNoCase(PCXSTR psz) const {
  if (psz == nullptr) zel::mfc::detail::ThrowInvalidArg();
  return zel::mfc::detail::ChTraits<XCHAR>::CompareNoCase(m_pszData, psz);
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::Collate(PCXSTR psz) const {
  if (psz == nullptr) zel::mfc::detail::ThrowInvalidArg();
  return zel::mfc::detail::ChTraits<XCHAR>::Collate(m_pszData, psz);
}

ZEL_STRING_TEMPLATE
int ZEL_STRING::CollateNoCase(PCXSTR psz) const {
  if (psz == nullptr) zel::mfc::detail::ThrowInvalidArg();
  return zel::mfc::detail::ChTraits<XCHAR>::CollateNoCase(m_pszData, psz);
}

// ---- resources and BSTR --------------------------------------------------------

ZEL_STRING_TEMPLATE
BOOL ZEL_STRING::LoadString(UINT nID) { return LoadString(zel::mfc::GetResourceModule(), nID); }

ZEL_STRING_TEMPLATE
BOOL ZEL_STRING::LoadString(HINSTANCE hInstance, UINT nID) {
  const wchar_t* pch = nullptr;
  int nLength = 0;
  if (!zel::mfc::detail::FindStringResource(hInstance, nID, &pch, &nLength)) return FALSE;
  if constexpr (std::is_same_v<BaseType, wchar_t>)
    SetString(pch, nLength);
  else
    AssignConverted(pch, nLength);
  return TRUE;
}

ZEL_STRING_TEMPLATE
BSTR ZEL_STRING::AllocSysString() const {
  BSTR bstr;
  if constexpr (std::is_same_v<BaseType, wchar_t>) {
    bstr = ::SysAllocStringLen(m_pszData, static_cast<UINT>(GetLength()));
  } else {
    CStringW wide(*this);
    bstr = ::SysAllocStringLen(wide.GetString(), static_cast<UINT>(wide.GetLength()));
  }
  if (bstr == nullptr) zel::mfc::detail::ThrowMemory();
  return bstr;
}

ZEL_STRING_TEMPLATE
BSTR ZEL_STRING::SetSysString(BSTR* pbstr) const {
  if (pbstr == nullptr) zel::mfc::detail::ThrowInvalidArg();
  INT ok;
  if constexpr (std::is_same_v<BaseType, wchar_t>) {
    ok = ::SysReAllocStringLen(pbstr, m_pszData, static_cast<UINT>(GetLength()));
  } else {
    CStringW wide(*this);
    ok = ::SysReAllocStringLen(pbstr, wide.GetString(), static_cast<UINT>(wide.GetLength()));
  }
  if (!ok) zel::mfc::detail::ThrowMemory();
  return *pbstr;
}

#undef ZEL_STRING
#undef ZEL_STRING_TEMPLATE
