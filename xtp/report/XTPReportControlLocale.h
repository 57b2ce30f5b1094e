// The locale in which report values are converted and formatted, and the
// formatting of dates from strftime-style pictures through the locale's
// own date and time pictures.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "mfc/Core.h"

class CXTPReportControlLocale {
 public:
  struct XTP_TIMESPEC {
    LPCWSTR pcszSpec;    // the strftime specifier
    LPCWSTR pcszFormat;  // the locale picture that replaces it
    BOOL bTime;          // GetTimeFormat (TRUE) or GetDateFormat
  };

  static LCID GetActiveLCID();
  // In place with the active locale. On failure with bThrowError: out of
  // memory raises the framework's memory exception, anything else its OLE
  // exception.
  static BOOL VariantChangeTypeEx(VARIANT* pVar, VARTYPE vt, BOOL bThrowError = TRUE);
  // Empty for a date that is not valid.
  static CString FormatDateTime(const COleDateTime& dt, LPCTSTR pcszFormat);

  // The specifier table, filled on first use.
  static const CArray<XTP_TIMESPEC, const XTP_TIMESPEC&>& GetTimeSpecs();

 protected:
  static CString FormatDateTimeLcid(const COleDateTime& dt, LPCTSTR pcszFormat, LCID lcid);
  // One stretch of the picture between "%%" pairs.
  static void FormatStretch(CString& strText, const COleDateTime& dt, const SYSTEMTIME& st,
                            LCID lcid);
};
