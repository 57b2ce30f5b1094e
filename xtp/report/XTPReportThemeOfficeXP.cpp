// The Office XP theme: raised header cells, dividers painted over when a
// column has none.
#include "xtp/report/XTPReportThemes.h"

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportThemeParts.h"

CXTPReportThemeOfficeXP::CXTPReportThemeOfficeXP() { m_nReportTheme = xtpReportThemeOfficeXP; }

void CXTPReportThemeOfficeXP::DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rc,
                                                   BOOL&, BOOL&, CXTPReportHeader* pHeader) {
  // The pressed look stays the base's inverted cell.
  if (pDC == nullptr || pColumn == nullptr) return;
  pDC->Draw3dRect(rc, m_clrControlLightLight, m_clrControlDark);
  if (!pColumn->m_bDrawHeaderDivider) {
    pDC->FillSolidRect(rc.right - 1, rc.top + 1, 1, rc.Height() - 2, m_clrHeaderControl);
    pDC->SetPixelV(rc.right - 1, rc.top, m_clrControlLightLight);
  }
  CXTPReportColumn* pPrevious = XTPReportThemePreviousColumn(pHeader, pColumn);
  if (pPrevious && !pPrevious->m_bDrawHeaderDivider)
    pDC->FillSolidRect(rc.left, rc.top + 1, 1, rc.Height() - 2, m_clrHeaderControl);
}
