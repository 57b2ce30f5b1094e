// What the report's and the calendar's printing need besides the printer:
// page margins in the locale's unit, and a page header and footer.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPrintPageHeaderFooter;

class CXTPPrintOptions : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPPrintOptions)
 public:
  // Margins of half an inch (500) in an inch locale, else ten millimetres
  // (1000); asked with the user's default locale, as the derived options'
  // own is not in force yet.
  CXTPPrintOptions();
  ~CXTPPrintOptions() override;

  // The locale measures in inches (LOCALE_IMEASURE "1").
  virtual BOOL UsesInchMargins();
  virtual CRect GetMarginsHimetric();
  // Empty for a null DC.
  virtual CRect GetMarginsLogical(CDC* pDC);
  // LOCALE_USER_DEFAULT here; the derived options answer their own.
  virtual LCID GetLocaleId();

  BOOL IsMarginsMeasureInches() { return UsesInchMargins(); }
  LCID GetActiveLCID() { return GetLocaleId(); }

  CXTPPrintPageHeaderFooter* GetPageHeader() const { return m_pPageHeader; }
  CXTPPrintPageHeaderFooter* GetPageFooter() const { return m_pPageFooter; }

  // Thousandths of an inch in an inch locale, else hundredths of a
  // millimetre.
  CRect m_rcMargins;
  // The page is printed in shades of grey, lightened toward white by the
  // contrast (0 to 255); the calendar's printing reads them.
  BOOL m_bBlackWhitePrinting = FALSE;
  int m_nBlackWhiteContrast = 0;

 protected:
  CXTPPrintPageHeaderFooter* m_pPageHeader;  // owned
  CXTPPrintPageHeaderFooter* m_pPageFooter;  // owned
};
