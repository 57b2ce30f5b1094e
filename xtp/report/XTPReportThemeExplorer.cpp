// The Explorer theme: header cells and check boxes of the visual style;
// without one, classic sunken and raised frames and the image glyphs.
#include "xtp/report/XTPReportThemes.h"

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportThemeParts.h"

namespace {

// Draws header cells and check-box glyphs through two visual-style theme handles, m_themeHeader
// and m_themeButton, testing IsAppThemed at each use. A glyph is first mapped to a theme state,
// and one without a state, or whose part size can't be read, goes to the base painter. Header
// cells without a style get two nested 3D frames, patched afterwards where a neighbouring column
// has no divider.
constexpr int kExplorerHeaderItem = 1;  // HP_HEADERITEM
constexpr int kExplorerCheckBox = 3;    // BP_CHECKBOX

// The check-box state of a glyph, 0 for the others.
int ExplorerCheckBoxState(int nGlyph) {
  switch (nGlyph) {
    case xtpReportGlyphEnabledUnchecked:
      return 1;
    case xtpReportGlyphEnabledChecked:
      return 5;
    case xtpReportGlyphDisabledUnchecked:
      return 4;
    case xtpReportGlyphDisabledChecked:
      return 8;
    case xtpReportGlyphEnabledTristate:
      return 9;
    // Theme states start at 1, so 0 is free to mean "not a check box" and sends DrawGlyph to the
    // base.
    default:
      return 0;
  }
}

}  // namespace

CXTPReportThemeExplorer::CXTPReportThemeExplorer() { m_nReportTheme = xtpReportThemeExplorer; }

BOOL CXTPReportThemeExplorer::IsColumnHotTrackingEnabled() const {
  // The classic frames below have no hot look, so tracking without a visual style would change
  // nothing on screen.
  return m_bHotTracking && m_themeHeader->IsAppThemed();
}

CSize CXTPReportThemeExplorer::DrawGlyph(CDC* pDC, CRect rc, int nGlyph) {
  const int nState = ExplorerCheckBoxState(nGlyph);
  if (nState != 0 && m_themeButton->IsAppThemed()) {
    SIZE sz = {0, 0};
    // A null pDC is a request to measure: the size is still read and returned, and the drawing is
    // skipped.
    HDC hDC = pDC ? pDC->GetSafeHdc() : nullptr;
    if (SUCCEEDED(m_themeButton->GetThemePartSize(hDC, kExplorerCheckBox, nState, nullptr, TS_DRAW,
                                                  &sz))) {
      if (pDC) {
        // Centred vertically, one pixel in from the left: a 13-pixel box in a 20-pixel row starts
        // 3 pixels down.
        const CRect rcBox(CPoint(rc.left + 1, rc.top + (rc.Height() - sz.cy) / 2), CSize(sz));
        m_themeButton->DrawThemeBackground(hDC, kExplorerCheckBox, nState, &rcBox, nullptr);
      }
      return CSize(sz);
    }
  }
  return CXTPReportPaintManager::DrawGlyph(pDC, rc, nGlyph);
}

void CXTPReportThemeExplorer::DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rc,
                                                   BOOL& bColumnPressed, BOOL&,
                                                   CXTPReportHeader* pHeader) {
  if (pDC == nullptr || pColumn == nullptr) return;
  // Keep the value before clearing it, since the parameter is a reference the caller reads back.
  const BOOL bPressed = bColumnPressed;
  // The pressed look is the cell's own, never an inverted cell.
  bColumnPressed = FALSE;
  if (m_themeHeader->IsAppThemed()) {
    const int nState = bPressed ? 3 : (XTPReportThemeIsColumnHot(pHeader, pColumn) ? 2 : 1);
    m_themeHeader->DrawThemeBackground(pDC->GetSafeHdc(), kExplorerHeaderItem, nState, &rc,
                                       nullptr);
    return;
  }
  if (bPressed) {
    pDC->Draw3dRect(rc, m_clrControlDark, m_clrControlDark);
    return;
  }
  pDC->Draw3dRect(rc, m_clrControlLightLight, m_clrSelectedRowText);
  rc.DeflateRect(1, 1);
  pDC->Draw3dRect(rc, m_clrHeaderControl, m_clrControlDark);
  if (!pColumn->m_bDrawHeaderDivider) {
    // rc is already deflated here. For a cell ending at x = 100, rc.right is 99 and the fill
    // covers x = 98 and 99, the right edges of both frames; the two pixels then carry the top and
    // bottom lines across the gap.
    pDC->FillSolidRect(rc.right - 1, rc.top, 2, rc.Height() - 1, m_clrHeaderControl);
    pDC->SetPixelV(rc.right, rc.top - 1, m_clrControlLightLight);
    pDC->SetPixelV(rc.right, rc.bottom - 1, m_clrControlDark);
  }
  CXTPReportColumn* pPrevious = XTPReportThemePreviousColumn(pHeader, pColumn);
  // The other half of the join: the previous cell erased its right edge, so this one erases its
  // outer left line at rc.left - 1.
  if (pPrevious && !pPrevious->m_bDrawHeaderDivider) {
    pDC->FillSolidRect(rc.left - 1, rc.top, 1, rc.Height() - 1, m_clrHeaderControl);
    pDC->SetPixelV(rc.left - 1, rc.bottom - 1, m_clrControlDark);
  }
}

void CXTPReportThemeExplorer::DrawSortTriangle(CDC* pDC, CRect rc, BOOL bToDown, int nShadowWidth) {
  XTPReportThemeDrawSortTriangle(this, pDC, rc, bToDown, nShadowWidth);
}
