// CString (wide) and CStringA (8-bit): reference-counted, copy-on-write text.
//
// A string object is one pointer to its characters; a header with the length,
// the capacity and the reference count sits in front of them. Copies share the
// buffer until one of them writes. Every string is NUL-terminated at its length
// and may hold further NULs inside (built with a length, or from a BSTR).
//
// Errors: a bad index or a null text where one is required raises
// CInvalidArgException*, allocation failure CMemoryException* (both from
// mfc/core/Exceptions.h, which includes this header, not the other way round).
//
// 8-bit text is converted with the thread's ANSI code page (CP_THREAD_ACP);
// zel::mfc::ToCodePage/FromCodePage and ToUtf8/FromUtf8 take another one.
// Formatting is msvcrt's printf: in wide strings %s is wide text, %S 8-bit.
#pragma once

#include <stdarg.h>
#include <windows.h>
#include <wtypes.h>

#include <type_traits>

template <typename BaseType>
class CStringT;

using CStringW = CStringT<wchar_t>;
using CStringA = CStringT<char>;
using CString = CStringW;

namespace zel::mfc {

// Module whose string table LoadString reads. Until set it is the module this
// code is linked into (the program, or the DLL).
void SetResourceModule(HINSTANCE hInstance);
HINSTANCE GetResourceModule();

namespace detail {

struct CStringData {
  long nRefs;  // 1 = owned by one string; below 0 = static (the empty string or
               // CStaticStringData), never counted, written or freed
  int nDataLength;
  int nAllocLength;  // characters, without the terminator
};

// The shared empty string: a header followed by a zero character of either width.
// Each module linking this library has its own; the negative count, not the
// address, is what marks it, so strings made in another module are handled too.
struct NilStringData {
  CStringData header;
  wchar_t zeros[2];
};
extern const NilStringData g_nilString;  // read-only: a stray write faults

inline CStringData* NilData() { return const_cast<CStringData*>(&g_nilString.header); }

}  // namespace detail

// Text in read-only static storage that strings share without a count, for
// a default that very many objects hold (made by MakeStaticString, given to
// CStringT's constructor): a copy of it costs no interlocked operation, a
// string that writes takes a buffer of its own, and nothing frees it.
template <typename XCHAR, int N>
struct CStaticStringData {
  detail::CStringData header;
  XCHAR chars[N];
};

template <typename XCHAR, int N>
constexpr CStaticStringData<XCHAR, N> MakeStaticString(const XCHAR (&text)[N]) {
  CStaticStringData<XCHAR, N> data{{-1, N - 1, N - 1}, {}};
  for (int i = 0; i < N; ++i) data.chars[i] = text[i];
  return data;
}

namespace detail {

[[noreturn]] void ThrowInvalidArg();
[[noreturn]] void ThrowMemory();
void FreeData(CStringData* pData);

inline void AddRefData(CStringData* pData) {
  if (pData->nRefs > 0) InterlockedIncrement(&pData->nRefs);
}
inline void ReleaseData(CStringData* pData) {
  if (pData->nRefs > 0 && InterlockedDecrement(&pData->nRefs) == 0) FreeData(pData);
}

// Strings passed to Format go through C varargs as their character pointer;
// a string object itself would arrive there as garbage.
template <typename T>
decltype(auto) FormatArg(const T& value) {
  if constexpr (std::is_base_of_v<CStringT<wchar_t>, T> || std::is_base_of_v<CStringT<char>, T>) {
    return value.GetString();
  } else {
    static_assert(!std::is_class_v<T> || std::is_trivially_copyable_v<T>,
                  "pass objects to Format as text or numbers");
    return (value);
  }
}

}  // namespace detail
}  // namespace zel::mfc

template <typename BaseType>
class CStringT {
  using CStringData = zel::mfc::detail::CStringData;

 public:
  using XCHAR = BaseType;
  using PXSTR = XCHAR*;
  using PCXSTR = const XCHAR*;
  using YCHAR = std::conditional_t<std::is_same_v<BaseType, wchar_t>, char, wchar_t>;
  using PYSTR = YCHAR*;
  using PCYSTR = const YCHAR*;

  CStringT() noexcept : m_pszData(reinterpret_cast<PXSTR>(zel::mfc::detail::NilData() + 1)) {}
  CStringT(const CStringT& strSrc) noexcept : m_pszData(strSrc.m_pszData) {
    zel::mfc::detail::AddRefData(GetData());
  }
  CStringT(CStringT&& strSrc) noexcept : m_pszData(strSrc.m_pszData) {
    strSrc.m_pszData = reinterpret_cast<PXSTR>(zel::mfc::detail::NilData() + 1);
  }
  template <int N>
  explicit CStringT(const zel::mfc::CStaticStringData<XCHAR, N>& data) noexcept
      : m_pszData(const_cast<PXSTR>(data.chars)) {
    static_assert(sizeof(CStringData) % alignof(XCHAR) == 0, "the characters follow the header");
  }
  // A null pointer gives the empty string; MAKEINTRESOURCE(id) loads string id.
  CStringT(PCXSTR pszSrc);
  CStringT(PCYSTR pszSrc);
  CStringT(PCXSTR pch, int nLength);
  CStringT(PCYSTR pch, int nLength);
  explicit CStringT(XCHAR ch, int nRepeat = 1);
  explicit CStringT(YCHAR ch, int nRepeat = 1);
  CStringT(const CStringT<YCHAR>& strSrc);
  ~CStringT() { zel::mfc::detail::ReleaseData(GetData()); }

  CStringT& operator=(const CStringT& strSrc);
  CStringT& operator=(CStringT&& strSrc) noexcept;
  CStringT& operator=(PCXSTR pszSrc);
  CStringT& operator=(PCYSTR pszSrc);
  CStringT& operator=(XCHAR ch);
  CStringT& operator=(const CStringT<YCHAR>& strSrc);

  CStringT& operator+=(const CStringT& str) {
    Append(str);
    return *this;
  }
  CStringT& operator+=(PCXSTR psz) {
    Append(psz);
    return *this;
  }
  CStringT& operator+=(PCYSTR psz);
  CStringT& operator+=(XCHAR ch) {
    AppendChar(ch);
    return *this;
  }

  // Size and characters.
  int GetLength() const noexcept { return GetData()->nDataLength; }
  bool IsEmpty() const noexcept { return GetLength() == 0; }
  int GetAllocLength() const noexcept { return GetData()->nAllocLength; }
  void Empty();
  XCHAR GetAt(int iChar) const {
    if (static_cast<unsigned>(iChar) >= static_cast<unsigned>(GetLength()))
      zel::mfc::detail::ThrowInvalidArg();
    return m_pszData[iChar];
  }
  XCHAR operator[](int iChar) const { return GetAt(iChar); }
  void SetAt(int iChar, XCHAR ch);
  PCXSTR GetString() const noexcept { return m_pszData; }
  operator PCXSTR() const noexcept { return m_pszData; }

  // Direct access to the buffer. GetBuffer(n) returns a private buffer of at
  // least n characters (plus terminator) holding the current text; after
  // writing, ReleaseBuffer(-1) takes the length up to the first NUL.
  PXSTR GetBuffer();
  PXSTR GetBuffer(int nMinBufferLength);
  PXSTR GetBufferSetLength(int nLength);
  void ReleaseBuffer(int nNewLength = -1);
  void ReleaseBufferSetLength(int nNewLength);
  void Preallocate(int nLength);
  void FreeExtra();
  void Truncate(int nNewLength);

  void SetString(PCXSTR psz);
  void SetString(PCXSTR pch, int nLength);
  void Append(PCXSTR psz);
  void Append(PCXSTR pch, int nLength);
  void Append(const CStringT& str);
  void AppendChar(XCHAR ch) {
    CStringData* pData = GetData();
    int nLength = pData->nDataLength;
    if (pData->nRefs == 1 && nLength < pData->nAllocLength) {  // own buffer with room
      m_pszData[nLength] = ch;
      m_pszData[nLength + 1] = 0;
      pData->nDataLength = nLength + 1;
    } else {
      AppendCharGrow(ch);
    }
  }

  // Extraction; counts out of range are clamped.
  CStringT Left(int nCount) const;
  CStringT Mid(int iFirst) const;
  CStringT Mid(int iFirst, int nCount) const;
  CStringT Right(int nCount) const;
  CStringT SpanIncluding(PCXSTR pszCharSet) const;
  CStringT SpanExcluding(PCXSTR pszCharSet) const;
  // Next token after iStart (delimiters skipped); iStart moves past it, or to
  // -1 with an empty result when no token is left.
  CStringT Tokenize(PCXSTR pszTokens, int& iStart) const;

  // Searching: index or -1.
  int Find(XCHAR ch, int iStart = 0) const;
  int Find(PCXSTR pszSub, int iStart = 0) const;
  int ReverseFind(XCHAR ch) const;
  int FindOneOf(PCXSTR pszCharSet) const;

  // Editing; Replace and Remove return the number of replacements, Insert and
  // Delete the new length.
  int Replace(XCHAR chOld, XCHAR chNew);
  int Replace(PCXSTR pszOld, PCXSTR pszNew);
  int Remove(XCHAR chRemove);
  int Insert(int iIndex, XCHAR ch);
  int Insert(int iIndex, PCXSTR psz);
  int Delete(int iIndex, int nCount = 1);
  CStringT& Trim();
  CStringT& Trim(XCHAR chTarget);
  CStringT& Trim(PCXSTR pszTargets);
  CStringT& TrimLeft();
  CStringT& TrimLeft(XCHAR chTarget);
  CStringT& TrimLeft(PCXSTR pszTargets);
  CStringT& TrimRight();
  CStringT& TrimRight(XCHAR chTarget);
  CStringT& TrimRight(PCXSTR pszTargets);
  // The C run time's case mapping (_wcsupr/_strupr and relatives).
  CStringT& MakeUpper();
  CStringT& MakeLower();
  CStringT& MakeReverse();

  // <0, 0, >0 as wcscmp, _wcsicmp, wcscoll, _wcsicoll (or the 8-bit ones).
  int Compare(PCXSTR psz) const;
  int CompareNoCase(PCXSTR psz) const;
  int Collate(PCXSTR psz) const;
  int CollateNoCase(PCXSTR psz) const;

  // printf formatting (msvcrt rules). String objects may be passed directly.
  template <typename... Args>
  void Format(PCXSTR pszFormat, const Args&... args) {
    FormatArgs(pszFormat, zel::mfc::detail::FormatArg(args)...);
  }
  template <typename... Args>
  void Format(UINT nFormatID, const Args&... args) {
    FormatIdArgs(nFormatID, zel::mfc::detail::FormatArg(args)...);
  }
  template <typename... Args>
  void AppendFormat(PCXSTR pszFormat, const Args&... args) {
    AppendFormatArgs(pszFormat, zel::mfc::detail::FormatArg(args)...);
  }
  template <typename... Args>
  void AppendFormat(UINT nFormatID, const Args&... args) {
    AppendFormatIdArgs(nFormatID, zel::mfc::detail::FormatArg(args)...);
  }
  void FormatV(PCXSTR pszFormat, va_list args);
  void AppendFormatV(PCXSTR pszFormat, va_list args);
  // FormatMessage inserts (%1, %2!d!, ...), as the Windows function.
  template <typename... Args>
  void FormatMessage(PCXSTR pszFormat, const Args&... args) {
    FormatMessageArgs(pszFormat, zel::mfc::detail::FormatArg(args)...);
  }
  template <typename... Args>
  void FormatMessage(UINT nFormatID, const Args&... args) {
    FormatMessageIdArgs(nFormatID, zel::mfc::detail::FormatArg(args)...);
  }
  void FormatMessageV(PCXSTR pszFormat, va_list* pArgList);

  // String table entry of the resource module (or of hInstance). FALSE, and the
  // string unchanged, when there is no such entry.
  BOOL LoadString(UINT nID);
  BOOL LoadString(HINSTANCE hInstance, UINT nID);

  // BSTRs keep embedded NULs; 8-bit text is converted with the ANSI code page.
  BSTR AllocSysString() const;
  BSTR SetSysString(BSTR* pbstr) const;

  friend bool operator==(const CStringT& a, const CStringT& b) { return a.Compare(b) == 0; }
  friend bool operator==(const CStringT& a, PCXSTR b) { return a.Compare(b) == 0; }
  friend bool operator==(PCXSTR a, const CStringT& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CStringT& a, const CStringT& b) { return a.Compare(b) != 0; }
  friend bool operator!=(const CStringT& a, PCXSTR b) { return a.Compare(b) != 0; }
  friend bool operator!=(PCXSTR a, const CStringT& b) { return b.Compare(a) != 0; }
  friend bool operator<(const CStringT& a, const CStringT& b) { return a.Compare(b) < 0; }
  friend bool operator<(const CStringT& a, PCXSTR b) { return a.Compare(b) < 0; }
  friend bool operator<(PCXSTR a, const CStringT& b) { return b.Compare(a) > 0; }
  friend bool operator>(const CStringT& a, const CStringT& b) { return a.Compare(b) > 0; }
  friend bool operator>(const CStringT& a, PCXSTR b) { return a.Compare(b) > 0; }
  friend bool operator>(PCXSTR a, const CStringT& b) { return b.Compare(a) < 0; }
  friend bool operator<=(const CStringT& a, const CStringT& b) { return a.Compare(b) <= 0; }
  friend bool operator<=(const CStringT& a, PCXSTR b) { return a.Compare(b) <= 0; }
  friend bool operator<=(PCXSTR a, const CStringT& b) { return b.Compare(a) >= 0; }
  friend bool operator>=(const CStringT& a, const CStringT& b) { return a.Compare(b) >= 0; }
  friend bool operator>=(const CStringT& a, PCXSTR b) { return a.Compare(b) >= 0; }
  friend bool operator>=(PCXSTR a, const CStringT& b) { return b.Compare(a) <= 0; }

  friend CStringT operator+(const CStringT& a, const CStringT& b) {
    return Concat(a.m_pszData, a.GetLength(), b.m_pszData, b.GetLength());
  }
  friend CStringT operator+(const CStringT& a, PCXSTR b) {
    return Concat(a.m_pszData, a.GetLength(), b, SafeLength(b));
  }
  friend CStringT operator+(PCXSTR a, const CStringT& b) {
    return Concat(a, SafeLength(a), b.m_pszData, b.GetLength());
  }
  friend CStringT operator+(const CStringT& a, XCHAR b) {
    return Concat(a.m_pszData, a.GetLength(), &b, 1);
  }
  friend CStringT operator+(XCHAR a, const CStringT& b) {
    return Concat(&a, 1, b.m_pszData, b.GetLength());
  }
  // A temporary on the left is extended in place (a + b + c appends).
  friend CStringT operator+(CStringT&& a, const CStringT& b) {
    a.Append(b);
    return static_cast<CStringT&&>(a);
  }
  friend CStringT operator+(CStringT&& a, PCXSTR b) {
    a.Append(b);
    return static_cast<CStringT&&>(a);
  }
  friend CStringT operator+(CStringT&& a, XCHAR b) {
    a.AppendChar(b);
    return static_cast<CStringT&&>(a);
  }

 private:
  CStringData* GetData() const noexcept { return reinterpret_cast<CStringData*>(m_pszData) - 1; }
  void Attach(CStringData* pData) noexcept { m_pszData = reinterpret_cast<PXSTR>(pData + 1); }
  // A buffer of this string's own with room for nLength characters; the text
  // is kept (when bKeep) but the length is not changed.
  PXSTR PrepareWrite(int nLength, bool bKeep = true);
  void SetLength(int nLength);
  bool IsInside(PCXSTR p) const noexcept { return p >= m_pszData && p <= m_pszData + GetLength(); }
  static int SafeLength(PCXSTR psz) noexcept;
  static CStringT Concat(PCXSTR p1, int n1, PCXSTR p2, int n2);
  void AssignConverted(PCYSTR pch, int nLength);
  void AppendCharGrow(XCHAR ch);

  void FormatArgs(PCXSTR pszFormat, ...);
  void FormatIdArgs(UINT nFormatID, ...);
  void AppendFormatArgs(PCXSTR pszFormat, ...);
  void AppendFormatIdArgs(UINT nFormatID, ...);
  void FormatMessageArgs(PCXSTR pszFormat, ...);
  void FormatMessageIdArgs(UINT nFormatID, ...);

  PXSTR m_pszData;
};

extern template class CStringT<wchar_t>;
extern template class CStringT<char>;

namespace zel::mfc {

// Conversions with a chosen code page; lengths are kept (embedded NULs too).
CStringA ToCodePage(const CStringW& str, UINT nCodePage);
CStringW FromCodePage(const CStringA& str, UINT nCodePage);
inline CStringA ToUtf8(const CStringW& str) { return ToCodePage(str, CP_UTF8); }
inline CStringW FromUtf8(const CStringA& str) { return FromCodePage(str, CP_UTF8); }

// The whole BSTR, by its length (a null BSTR is the empty string).
CStringW FromBSTR(BSTR bstr);

}  // namespace zel::mfc
