// Format, AppendFormat and FormatMessage of both string widths.
//
// printf formatting is msvcrt's, bound by symbol name: with mingw's headers the
// plain names may lead to mingw's C99 formatter, which reads %s of a wide
// format as 8-bit text. msvcrt follows the Windows rules (%s wide in wide
// formats, %S the other width, %I64d, %e with a three-digit exponent).
#include "StringT.h"

#define ZEL_STR2(x) #x
#define ZEL_STR(x) ZEL_STR2(x)
#define ZEL_CRT_SYMBOL(name) __asm__(ZEL_STR(__USER_LABEL_PREFIX__) name)

extern "C" {
int __cdecl zel_crt_vsnwprintf(wchar_t* buffer, size_t count, const wchar_t* format, va_list args)
    ZEL_CRT_SYMBOL("_vsnwprintf");
int __cdecl zel_crt_vscwprintf(const wchar_t* format, va_list args) ZEL_CRT_SYMBOL("_vscwprintf");
int __cdecl zel_crt_vsnprintf(char* buffer, size_t count, const char* format, va_list args)
    ZEL_CRT_SYMBOL("_vsnprintf");
}

namespace zel::mfc::detail {
namespace {

// msvcrt's _vsn*printf return -1 when the text does not fit (or is bad), and
// the length without a terminator when it fits exactly.
inline int Print(wchar_t* buffer, int count, const wchar_t* format, va_list args) {
  return zel_crt_vsnwprintf(buffer, static_cast<size_t>(count), format, args);
}
inline int Print(char* buffer, int count, const char* format, va_list args) {
  return zel_crt_vsnprintf(buffer, static_cast<size_t>(count), format, args);
}

// Text too long for the stack buffer, formatted into strOut.
void FormatLong(CStringW& strOut, const wchar_t* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = zel_crt_vscwprintf(format, copy);
  va_end(copy);
  if (n < 0) ThrowInvalidArg();
  wchar_t* p = strOut.GetBuffer(n);
  n = Print(p, n + 1, format, args);
  strOut.ReleaseBufferSetLength(n < 0 ? 0 : n);
}

void FormatLong(CStringA& strOut, const char* format, va_list args) {
  // No counting function of msvcrt's own here: grow until the text fits.
  for (int nCapacity = 4096; nCapacity <= (1 << 28); nCapacity *= 2) {
    char* p = strOut.GetBuffer(nCapacity);
    va_list copy;
    va_copy(copy, args);
    int n = Print(p, nCapacity + 1, format, copy);
    va_end(copy);
    if (n >= 0 && n <= nCapacity) {
      strOut.ReleaseBufferSetLength(n);
      return;
    }
  }
  ThrowInvalidArg();
}

template <typename T>
void FormatInto(CStringT<T>& str, bool bAppend, const T* format, va_list args) {
  if (format == nullptr) ThrowInvalidArg();
  // Most texts fit here; the arguments may point into str, so str is written
  // only once the text is complete.
  T stack[512];
  va_list copy;
  va_copy(copy, args);
  int n = Print(stack, 512, format, copy);
  va_end(copy);
  if (n >= 0 && n < 512) {
    if (bAppend)
      str.Append(stack, n);
    else
      str.SetString(stack, n);
    return;
  }
  CStringT<T> text;
  FormatLong(text, format, args);
  if (bAppend)
    str.Append(text);
  else
    str = static_cast<CStringT<T>&&>(text);
}

inline DWORD FormatMessageInto(const wchar_t* format, va_list* pArgs, wchar_t** pp) {
  return ::FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, format, 0, 0,
                          reinterpret_cast<LPWSTR>(pp), 0, pArgs);
}
inline DWORD FormatMessageInto(const char* format, va_list* pArgs, char** pp) {
  return ::FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, format, 0, 0,
                          reinterpret_cast<LPSTR>(pp), 0, pArgs);
}

}  // namespace
}  // namespace zel::mfc::detail

template <typename BaseType>
void CStringT<BaseType>::FormatV(PCXSTR pszFormat, va_list args) {
  zel::mfc::detail::FormatInto(*this, false, pszFormat, args);
}

template <typename BaseType>
void CStringT<BaseType>::AppendFormatV(PCXSTR pszFormat, va_list args) {
  zel::mfc::detail::FormatInto(*this, true, pszFormat, args);
}

template <typename BaseType>
void CStringT<BaseType>::FormatArgs(PCXSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

template <typename BaseType>
void CStringT<BaseType>::AppendFormatArgs(PCXSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  AppendFormatV(pszFormat, args);
  va_end(args);
}

template <typename BaseType>
void CStringT<BaseType>::FormatIdArgs(UINT nFormatID, ...) {
  CStringT format;
  if (!format.LoadString(nFormatID)) zel::mfc::detail::ThrowInvalidArg();
  va_list args;
  va_start(args, nFormatID);
  FormatV(format, args);
  va_end(args);
}

template <typename BaseType>
void CStringT<BaseType>::AppendFormatIdArgs(UINT nFormatID, ...) {
  CStringT format;
  if (!format.LoadString(nFormatID)) zel::mfc::detail::ThrowInvalidArg();
  va_list args;
  va_start(args, nFormatID);
  AppendFormatV(format, args);
  va_end(args);
}

template <typename BaseType>
void CStringT<BaseType>::FormatMessageV(PCXSTR pszFormat, va_list* pArgList) {
  if (pszFormat == nullptr) zel::mfc::detail::ThrowInvalidArg();
  if (*pszFormat == 0) {
    Empty();
    return;
  }
  XCHAR* p = nullptr;
  DWORD n = zel::mfc::detail::FormatMessageInto(pszFormat, pArgList, &p);
  if (n == 0 || p == nullptr) zel::mfc::detail::ThrowMemory();
  CStringT text(p, static_cast<int>(n));
  ::LocalFree(p);
  *this = static_cast<CStringT&&>(text);
}

template <typename BaseType>
void CStringT<BaseType>::FormatMessageArgs(PCXSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatMessageV(pszFormat, &args);
  va_end(args);
}

template <typename BaseType>
void CStringT<BaseType>::FormatMessageIdArgs(UINT nFormatID, ...) {
  CStringT format;
  if (!format.LoadString(nFormatID)) zel::mfc::detail::ThrowInvalidArg();
  va_list args;
  va_start(args, nFormatID);
  FormatMessageV(format, &args);
  va_end(args);
}

#define ZEL_INSTANTIATE_FORMAT(T)                                \
  template void CStringT<T>::FormatV(const T*, va_list);         \
  template void CStringT<T>::AppendFormatV(const T*, va_list);   \
  template void CStringT<T>::FormatArgs(const T*, ...);          \
  template void CStringT<T>::AppendFormatArgs(const T*, ...);    \
  template void CStringT<T>::FormatIdArgs(UINT, ...);            \
  template void CStringT<T>::AppendFormatIdArgs(UINT, ...);      \
  template void CStringT<T>::FormatMessageV(const T*, va_list*); \
  template void CStringT<T>::FormatMessageArgs(const T*, ...);   \
  template void CStringT<T>::FormatMessageIdArgs(UINT, ...);

ZEL_INSTANTIATE_FORMAT(wchar_t)
ZEL_INSTANTIATE_FORMAT(char)
