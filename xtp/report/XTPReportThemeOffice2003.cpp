// The Office 2003 theme: flat header cells standing on a three-line
// shadow; drag images have none.
#include "xtp/report/XTPReportThemes.h"

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportThemeParts.h"

// Paints only the lines of a header cell: an optional dark divider on the right, three blended
// shadow rows at the bottom and a light line on the left. DrawColumn hands the work to the base
// painter with its own last argument in place of the caller's, 0 for external drawing and 4
// otherwise.
CXTPReportThemeOffice2003::CXTPReportThemeOffice2003() {
  m_nReportTheme = xtpReportThemeOffice2003;
}

void CXTPReportThemeOffice2003::DrawColumn(CDC* pDC, CXTPReportColumn* pColumn,
                                           CXTPReportHeader* pHeader, CRect rc, BOOL bDrawExternal,
                                           int) {
  CXTPReportPaintManager::DrawColumn(pDC, pColumn, pHeader, rc, bDrawExternal,
                                     bDrawExternal ? 0 : 4);
}

void CXTPReportThemeOffice2003::DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rc,
                                                     BOOL&, BOOL&, CXTPReportHeader* pHeader) {
  if (pDC == nullptr || pColumn == nullptr) return;
  // In a cell 20 high this covers rows 2 to 15, clear of the shadow in rows 17 to 19.
  if (pColumn->m_bDrawHeaderDivider)
    pDC->FillSolidRect(rc.right - 1, rc.top + 2, 1, rc.Height() - 6, m_clrControlDark);
  const double factors[] = {0.25, 0.4, 0.6};
  for (int i = 0; i < 3; i++)
    pDC->FillSolidRect(rc.left, rc.bottom - 3 + i, rc.Width(), 1,
                       BlendColors(m_clrHeaderControl, m_clrControlDark, factors[i]));
  CXTPReportColumn* pPrevious = XTPReportThemePreviousColumn(pHeader, pColumn);
  // The light line pairs with the dark one ending the previous cell to look engraved, so it is
  // left out when that cell has no divider. The first visible column has no neighbour and still
  // gets it.
  if (pPrevious == nullptr || pPrevious->m_bDrawHeaderDivider)
    pDC->FillSolidRect(rc.left, rc.top + 2, 1, rc.Height() - 6, m_clrControlLightLight);
}
