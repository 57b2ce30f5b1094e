// Conversions between the two string widths, and from BSTRs.
#include "StringT.h"

namespace zel::mfc::detail {

void ConvertToWide(const char* pch, int nLength, UINT nCodePage, CStringW& strOut) {
  if (nLength == 0) {
    strOut.Empty();
    return;
  }
  // An 8-bit text never yields more UTF-16 units than it has bytes.
  CStringW result;
  wchar_t* p = result.GetBuffer(nLength);
  int n = ::MultiByteToWideChar(nCodePage, 0, pch, nLength, p, nLength);
  result.ReleaseBufferSetLength(n > 0 ? n : 0);
  strOut = static_cast<CStringW&&>(result);
}

void ConvertToNarrow(const wchar_t* pch, int nLength, UINT nCodePage, CStringA& strOut) {
  if (nLength == 0) {
    strOut.Empty();
    return;
  }
  int n = ::WideCharToMultiByte(nCodePage, 0, pch, nLength, nullptr, 0, nullptr, nullptr);
  CStringA result;
  if (n > 0) {
    char* p = result.GetBuffer(n);
    n = ::WideCharToMultiByte(nCodePage, 0, pch, nLength, p, n, nullptr, nullptr);
    result.ReleaseBufferSetLength(n > 0 ? n : 0);
  }
  strOut = static_cast<CStringA&&>(result);
}

}  // namespace zel::mfc::detail

namespace zel::mfc {

CStringA ToCodePage(const CStringW& str, UINT nCodePage) {
  CStringA result;
  detail::ConvertToNarrow(str.GetString(), str.GetLength(), nCodePage, result);
  return result;
}

CStringW FromCodePage(const CStringA& str, UINT nCodePage) {
  CStringW result;
  detail::ConvertToWide(str.GetString(), str.GetLength(), nCodePage, result);
  return result;
}

CStringW FromBSTR(BSTR bstr) {
  return bstr ? CStringW(bstr, static_cast<int>(::SysStringLen(bstr))) : CStringW();
}

}  // namespace zel::mfc
