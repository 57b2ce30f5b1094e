// The report's print options: the system's margins, page header and footer
// in the report's locale, and a copy from another set.
#pragma once

#include <windows.h>

#include "xtp/common/XTPPrintOptions.h"

class CXTPReportViewPrintOptions : public CXTPPrintOptions {
 public:
  CXTPReportViewPrintOptions() = default;

  LCID GetLocaleId() override;
  LCID GetActiveLCID() { return GetLocaleId(); }
  // Margins, page header and footer and the four carried values; nothing
  // for null.
  virtual void Set(const CXTPReportViewPrintOptions* pOther);

  // Carried and copied only.
  int m_nReportReserved1 = 0;
  int m_nReportReserved2 = 0;
};
