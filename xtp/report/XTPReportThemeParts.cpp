// What several report themes draw alike.
#include "xtp/report/XTPReportThemeParts.h"

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"

// Drawing steps shared by the report themes, which pass in their paint manager so that its colour
// fields decide the look. The column lookups tell a cell whether its left neighbour has a divider
// and whether it is hot; the gradient cell painter uses both. Each painter fills the background
// first and lays its lines on top, and returns without drawing when the paint manager, device
// context or column it needs is null.
CXTPReportColumn* XTPReportThemePreviousColumn(CXTPReportHeader* pHeader,
                                               CXTPReportColumn* pColumn) {
  // A null header also gives null, which callers treat like the first visible column.
  if (pHeader == nullptr || pColumn == nullptr || pColumn->GetColumns() == nullptr) return nullptr;
  CXTPReportColumns* pColumns = pColumn->GetColumns();
  // Hidden columns are skipped, because the neighbour that matters is the one seen on screen.
  for (int i = pColumns->IndexOf(pColumn) - 1; i >= 0; i--)
    if (pColumns->GetAt(i)->IsVisible()) return pColumns->GetAt(i);
  return nullptr;
}

BOOL XTPReportThemeIsColumnHot(CXTPReportHeader* pHeader, CXTPReportColumn* pColumn) {
  if (pHeader == nullptr || pColumn == nullptr) return FALSE;
  // A pressed column under the held button wins over the hot one.
  CXTPReportColumn* pPressed = pHeader->GetPressedColumn();
  // While a column is held, no other one is hot: with A held and B the header's hot column, the
  // answer is TRUE for A and FALSE for B.
  if (pHeader->IsColumnHeld(pPressed)) return pPressed == pColumn;
  return pHeader->GetHotColumn() == pColumn;
}

void XTPReportThemeDrawGradientColumn(CXTPReportPaintManager* pPaint, CDC* pDC,
                                      CXTPReportColumn* pColumn, CRect rc, BOOL bPressed,
                                      CXTPReportHeader* pHeader, BOOL bLeftEdge) {
  if (pPaint == nullptr || pDC == nullptr || pColumn == nullptr) return;
  // Pressed wins over hot, and hot over normal.
  const CXTPPaintManagerColorGradient& grc =
      bPressed ? pPaint->m_grcGradientColumnPushed
               : (XTPReportThemeIsColumnHot(pHeader, pColumn) ? pPaint->m_grcGradientColumnHot
                                                              : pPaint->m_grcGradientColumn);
  XTPDrawHelpers()->FillGradient(pDC, rc, grc, FALSE);
  const COLORREF clrShadow = pPaint->m_clrGradientColumnShadow;
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clrShadow);
  if (pColumn->m_bDrawHeaderDivider)
    pDC->FillSolidRect(rc.right - 1, rc.top + 2, 1, rc.Height() - 6,
                       pPaint->m_clrGradientColumnSeparator);
  if (bLeftEdge) {
    CXTPReportColumn* pPrevious = XTPReportThemePreviousColumn(pHeader, pColumn);
    // Sits one row lower than the separator of the cell before it, which gives an engraved look:
    // in a cell 20 high the separator covers rows 2 to 15 and this line rows 3 to 16.
    if (pPrevious == nullptr || pPrevious->m_bDrawHeaderDivider)
      pDC->FillSolidRect(rc.left, rc.top + 3, 1, rc.Height() - 6, pPaint->m_clrControlLightLight);
  }
  // The column's own control comes first; the paint manager's stands in when the column has none.
  CXTPReportControl* pControl =
      pColumn->GetControl() ? pColumn->GetControl() : pPaint->GetReportControl();
  // With the group box shown, the header also needs a line along its top to part the two.
  if (pControl && pControl->m_bShowGroupBox)
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, clrShadow);
}

void XTPReportThemeFillGradientFooter(CXTPReportPaintManager* pPaint, CDC* pDC, CRect rc,
                                      COLORREF clrTopLine) {
  if (pPaint == nullptr || pDC == nullptr) return;
  const COLORREF clrDark = pPaint->m_grcGradientColumn.clrDark_;
  const COLORREF clrShadow = pPaint->m_clrGradientColumnShadow;
  XTPDrawHelpers()->GradientFill(pDC, rc, clrDark, pPaint->m_grcGradientColumn.clrLight_, FALSE);
  // Rows 0 and 1 are the top line and the shadow, rows 2 and 3 blend the shadow into the gradient,
  // and the last row closes the footer. All of them have to follow the gradient fill, which covers
  // the whole rectangle.
  pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, clrTopLine);
  pDC->FillSolidRect(rc.left, rc.top + 1, rc.Width(), 1, clrShadow);
  pDC->FillSolidRect(rc.left, rc.top + 2, rc.Width(), 1,
                     CXTPReportPaintManager::BlendColors(clrDark, clrShadow, 0.25));
  pDC->FillSolidRect(rc.left, rc.top + 3, rc.Width(), 1,
                     CXTPReportPaintManager::BlendColors(clrDark, clrShadow, 0.1));
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clrShadow);
}

void XTPReportThemeDrawFooterDivider(CXTPReportPaintManager* pPaint, CDC* pDC,
                                     CXTPReportColumn* pColumn, CRect rc) {
  if (pPaint == nullptr || pDC == nullptr || pColumn == nullptr || !pColumn->m_bDrawFooterDivider)
    return;
  // This light line lies at rc.right, one pixel outside the cell. Both lines start below the four
  // edge rows of the footer: at height 20 the dark one covers rows 5 to 15 and the light one rows
  // 6 to 16.
  pDC->FillSolidRect(rc.right, rc.top + 6, 1, rc.Height() - 9, pPaint->m_clrControlLightLight);
  pDC->FillSolidRect(rc.right - 1, rc.top + 5, 1, rc.Height() - 9,
                     pPaint->m_clrGradientColumnSeparator);
}

void XTPReportThemeDrawSortTriangle(CXTPReportPaintManager* pPaint, CDC* pDC, CRect rc,
                                    BOOL bToDown, int nShadowWidth) {
  // The triangle spans x - 4 to x + 4, nine pixels, so a width of 11 leaves one free on each side.
  if (pPaint == nullptr || pDC == nullptr || rc.Width() < 11) return;
  // The sort glyph has priority, and the triangle is the fallback when DrawSortGlyph returns
  // FALSE. The shadow width is reduced to 0 or 1.
  if (pPaint->DrawSortGlyph(pDC, rc, bToDown, nShadowWidth != 0 ? 1 : 0)) return;
  const int x = (rc.left + rc.right) / 2;
  const int y = (rc.top + rc.bottom) / 2;
  const COLORREF clr = pPaint->m_clrGradientColumnSeparator;
  // Around the centre (50, 10), the downward triangle has its corners at (46, 8), (50, 12) and
  // (54, 8); the upward one mirrors it.
  if (bToDown)
    CXTPReportPaintManager::FillReportTriangle(pDC, CPoint(x - 4, y - 2), CPoint(x, y + 2),
                                               CPoint(x + 4, y - 2), clr);
  else
    CXTPReportPaintManager::FillReportTriangle(pDC, CPoint(x - 4, y + 2), CPoint(x, y - 2),
                                               CPoint(x + 4, y + 2), clr);
}
