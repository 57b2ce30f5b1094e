// printf-style formatting of one cell value with a caller's format string.
// The string may hold literal text, "%%" and exactly one conversion of the
// value's kind (flags, a width and a precision of at most three digits);
// any other string is replaced by the type's default, so no format string
// can make the formatter read an argument that is not there.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

enum XTPReportFormatKind {
  xtpReportFormatDouble,  // f F e E g G a A
  xtpReportFormatText,    // s (wide text)
};

BOOL XTPReportIsFormatSafe(LPCTSTR pszFormat, XTPReportFormatKind kind);
CString XTPReportFormatDouble(LPCTSTR pszFormat, double dValue, LPCTSTR pszDefault);
CString XTPReportFormatText(LPCTSTR pszFormat, LPCTSTR pszValue, LPCTSTR pszDefault);
