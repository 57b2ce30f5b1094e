/*
 * Supplies the report's active locale and copies one option set into another.
 */
#include "xtp/report/XTPReportViewPrintOptions.h"

#include "xtp/common/XTPPrintPageHeaderFooter.h"
#include "xtp/report/XTPReportControlLocale.h"

LCID CXTPReportViewPrintOptions::GetLocaleId() { return CXTPReportControlLocale::GetActiveLCID(); }

void CXTPReportViewPrintOptions::Set(const CXTPReportViewPrintOptions* pOther) {
  if (pOther == nullptr || pOther == this) return;
  m_rcMargins = pOther->m_rcMargins;
  // Header and footer are set in place; the pointers are not taken over, so the two sets do not
  // come to share them.
  m_pPageHeader->Set(pOther->m_pPageHeader);
  m_pPageFooter->Set(pOther->m_pPageFooter);
  m_bBlackWhitePrinting = pOther->m_bBlackWhitePrinting;
  m_nBlackWhiteContrast = pOther->m_nBlackWhiteContrast;
  m_nReportReserved1 = pOther->m_nReportReserved1;
  m_nReportReserved2 = pOther->m_nReportReserved2;
}
