/*
 * Formats one value with a caller's printf string after scanning that string for a single fitting
 * conversion. The fallback string is not scanned, so callers must pass a default that fits the
 * value's type.
 */
#include "xtp/report/XTPReportFormat.h"

#include <cwchar>

namespace {

// Digits of a width or a precision: at most three.
BOOL SkipReportFormatDigits(LPCTSTR& p) {
  int n = 0;
  while (*p >= L'0' && *p <= L'9') {
    // "%10.2f" passes, while "%1000f" fails at its fourth digit.
    if (++n > 3) return FALSE;
    p++;
  }
  return TRUE;
}

}  // namespace

BOOL XTPReportIsFormatSafe(LPCTSTR pszFormat, XTPReportFormatKind kind) {
  if (pszFormat == nullptr) return FALSE;
  int nConversions = 0;
  for (LPCTSTR p = pszFormat; *p; p++) {
    if (*p != L'%') continue;
    p++;
    if (*p == L'%') continue;
    while (*p && std::wcschr(L"-+ #0", *p)) p++;
    if (!SkipReportFormatDigits(p)) return FALSE;
    if (*p == L'.') {
      p++;
      if (!SkipReportFormatDigits(p)) return FALSE;
    }
    // Must come before the wcschr test, which would also find the terminating zero and take it for
    // a conversion.
    if (*p == 0) return FALSE;
    const BOOL bKind = kind == xtpReportFormatDouble ? std::wcschr(L"fFeEgGaA", *p) != nullptr
                                                     : *p == L's';
    // Also turns down "*" and length prefixes such as "l", which are not conversion letters here.
    if (!bKind || ++nConversions > 1) return FALSE;
  }
  return nConversions == 1;
}

CString XTPReportFormatDouble(LPCTSTR pszFormat, double dValue, LPCTSTR pszDefault) {
  CString strResult;
  strResult.Format(XTPReportIsFormatSafe(pszFormat, xtpReportFormatDouble) ? pszFormat
                                                                           : pszDefault,
                   dValue);
  return strResult;
}

CString XTPReportFormatText(LPCTSTR pszFormat, LPCTSTR pszValue, LPCTSTR pszDefault) {
  CString strResult;
  strResult.Format(XTPReportIsFormatSafe(pszFormat, xtpReportFormatText) ? pszFormat
                                                                         : pszDefault,
                   pszValue ? pszValue : L"");
  return strResult;
}
