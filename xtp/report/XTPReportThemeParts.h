// What several report themes draw alike: the neighbour and hot state of a
// header cell, the gradient cell and footer, and the filled sort mark.
#pragma once

#include <windows.h>

#include "mfc/Win.h"
#include "xtp/report/XTPReportDefines.h"

// The visible column before pColumn, asked only when drawing for a header.
CXTPReportColumn* XTPReportThemePreviousColumn(CXTPReportHeader* pHeader,
                                               CXTPReportColumn* pColumn);
// The header's pressed column under a held button, else its hot column,
// is pColumn.
BOOL XTPReportThemeIsColumnHot(CXTPReportHeader* pHeader, CXTPReportColumn* pColumn);
// A gradient cell: pressed, hot or normal gradient, the shadow line below
// and the separator; the light line at the left edge only with bLeftEdge.
void XTPReportThemeDrawGradientColumn(CXTPReportPaintManager* pPaint, CDC* pDC,
                                      CXTPReportColumn* pColumn, CRect rc, BOOL bPressed,
                                      CXTPReportHeader* pHeader, BOOL bLeftEdge);
// The footer: the column gradient upside down under four lines, the first
// in clrTopLine.
void XTPReportThemeFillGradientFooter(CXTPReportPaintManager* pPaint, CDC* pDC, CRect rc,
                                      COLORREF clrTopLine);
void XTPReportThemeDrawFooterDivider(CXTPReportPaintManager* pPaint, CDC* pDC,
                                     CXTPReportColumn* pColumn, CRect rc);
// The sort glyph centred, else a filled triangle in the separator colour.
void XTPReportThemeDrawSortTriangle(CXTPReportPaintManager* pPaint, CDC* pDC, CRect rc,
                                    BOOL bToDown, int nShadowWidth);
