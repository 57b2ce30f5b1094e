/*
 * Holds the page margins in the locale's unit together with the header and footer, and converts
 * the margins on request. UsesInchMargins decides the unit, GetMarginsHimetric converts to
 * hundredths of a millimetre, and GetMarginsLogical takes that result on to the DC's units.
 */
#include "xtp/common/XTPPrintOptions.h"

#include <cwchar>

#include "xtp/common/XTPPrintPageHeaderFooter.h"

IMPLEMENT_DYNCREATE(CXTPPrintOptions, CCmdTarget)

CXTPPrintOptions::CXTPPrintOptions() {
  const int nMargin = UsesInchMargins() ? 500 : 1000;
  m_rcMargins.SetRect(nMargin, nMargin, nMargin, nMargin);
  m_pPageHeader = new CXTPPrintPageHeaderFooter(this, TRUE);
  m_pPageFooter = new CXTPPrintPageHeaderFooter(this, FALSE);
}

CXTPPrintOptions::~CXTPPrintOptions() {
  if (m_pPageHeader != nullptr) m_pPageHeader->InternalRelease();
  if (m_pPageFooter != nullptr) m_pPageFooter->InternalRelease();
}

LCID CXTPPrintOptions::GetLocaleId() { return LOCALE_USER_DEFAULT; }

BOOL CXTPPrintOptions::UsesInchMargins() {
  // Zeroed, so a failed query reads as 0, metric.
  WCHAR szMeasure[4] = {};
  ::GetLocaleInfoW(GetLocaleId(), LOCALE_IMEASURE, szMeasure, 4);
  return wcstol(szMeasure, nullptr, 10) != 0;
}

// 500 in an inch locale becomes 500 * 254 / 100 = 1270, or 12.7 mm. Multiplying first matters: 254
// / 100 alone would be cut to 2.
CRect CXTPPrintOptions::GetMarginsHimetric() {
  if (!UsesInchMargins()) return m_rcMargins;
  // Thousandths of an inch to hundredths of a millimetre.
  return CRect(m_rcMargins.left * 254 / 100, m_rcMargins.top * 254 / 100,
               m_rcMargins.right * 254 / 100, m_rcMargins.bottom * 254 / 100);
}

CRect CXTPPrintOptions::GetMarginsLogical(CDC* pDC) {
  if (pDC == nullptr) return CRect(0, 0, 0, 0);
  const CRect rcHimetric = GetMarginsHimetric();
  // Paired so that cx carries the horizontal margins and cy the vertical ones, each scaled by its
  // own axis.
  CSize szTopLeft(rcHimetric.left, rcHimetric.top);
  CSize szBottomRight(rcHimetric.right, rcHimetric.bottom);
  pDC->HIMETRICtoLP(&szTopLeft);
  pDC->HIMETRICtoLP(&szBottomRight);
  return CRect(szTopLeft.cx, szTopLeft.cy, szBottomRight.cx, szBottomRight.cy);
}
