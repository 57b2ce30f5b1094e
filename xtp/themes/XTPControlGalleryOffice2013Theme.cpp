/*
 * Paints the three stacked scroll buttons of a gallery with solid fills, one-pixel frames and
 * glyphs built from short lines. RefreshMetrics sets the colours; DrawScrollButtons takes the bar
 * rectangle and the active part from the gallery, settles one state per button, then draws
 * background, frame and glyph in that order.
 */
#include "xtp/themes/XTPControlGalleryOffice2013Theme.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPPaintManager.h"

namespace {

void HLine(CDC* pDC, int x1, int x2, int y, COLORREF clr) {
  pDC->FillSolidRect(CRect(x1, y, x2, y + 1), clr);
}

void Border(CDC* pDC, const CRect& rc, COLORREF clr) { pDC->Draw3dRect(rc, clr, clr); }

// The down glyph: the widest row first.
void DownGlyph(CDC* pDC, int cx, int cy, COLORREF clr) {
  HLine(pDC, cx - 2, cx + 3, cy - 1, clr);
  HLine(pDC, cx - 1, cx + 2, cy, clr);
  HLine(pDC, cx, cx + 1, cy + 1, clr);
}

}  // namespace

// The base version is not called, so the inherited button heights keep their values. Apart from
// the inherited m_clrBorder, these colours repeat the header's initialisers; change both together.
void CXTPControlGalleryOffice2013Theme::RefreshMetrics() {
  m_clrBorder = RGB(171, 175, 178);
  m_clrGlyphNormal = RGB(119, 119, 119);
  m_clrGlyphDisabled = RGB(198, 198, 198);
  m_clrGlyphHot = RGB(68, 68, 68);
  m_clrGlyphPressed = RGB(0, 0, 0);
  m_clrDisabledSeparator = RGB(225, 225, 225);
  m_clrButtonBorder = RGB(171, 171, 171);
  m_clrHotBorder = RGB(163, 189, 227);
  m_clrHotFill = RGB(213, 225, 242);
  m_clrPressedFill = RGB(163, 189, 227);
}

void CXTPControlGalleryOffice2013Theme::DrawScrollButtons(CDC* pDC, CXTPControlGallery* pGallery) {
  if (!pGallery || !m_pPaintManager) return;
  const SCROLLBAR_GEOMETRY& g = pGallery->m_spi;
  const CRect R(g.rcBar);
  pDC->FillSolidRect(R, m_pPaintManager->GetColor(XPCOLOR_TOOLBAR_FACE));
  const BOOL bEnabled = pGallery->GetEnabled();
  // The gallery keeps one active part; m_pSBTrack tells whether it is pressed or only hovered, so
  // at most one of these two is set.
  const int nPressed = pGallery->m_pSBTrack ? g.hotPart : 0;
  const int nHot = pGallery->m_pSBTrack ? 0 : g.hotPart;
  const int h1 = m_cyPopupUp, h2 = m_cyPopupDown;
  // Neighbours overlap by one row so that their frames share a line: with R.top = 0 and h1 = 20
  // the first ends at 20 and the second starts at 19, both covering row 19. The later button
  // paints that row last.
  const struct {
    int nPart;
    CRect rc;
  } buttons[] = {
      {XTP_HTSCROLLUP, CRect(R.left, R.top - 1, R.right + 1, R.top + h1)},
      {XTP_HTSCROLLDOWN, CRect(R.left, R.top + h1 - 1, R.right + 1, R.top + h1 + h2 + 1)},
      {XTP_HTSCROLLPOPUP, CRect(R.left, R.top + h1 + h2, R.right + 1, R.bottom + 1)},
  };
  for (const auto& b : buttons) {
    enum { kNormal = 0, kHot = 2, kPressed = 3, kDisabled = 4 };
    int nState = kNormal;
    // Disabled outranks pressed and hot; the popup button is disabled only with the whole gallery.
    if (!bEnabled || (b.nPart != XTP_HTSCROLLPOPUP && !pGallery->IsScrollButtonEnabled(b.nPart)))
      nState = kDisabled;
    else if (b.nPart == nPressed)
      nState = kPressed;
    else if (b.nPart == nHot)
      nState = kHot;

    COLORREF clrGlyph = m_clrGlyphNormal;
    if (nState == kHot) {
      CRect rcInside = b.rc;
      rcInside.DeflateRect(1, 1);
      pDC->FillSolidRect(rcInside, m_clrHotFill);
      Border(pDC, b.rc, m_clrHotBorder);
      clrGlyph = m_clrGlyphHot;
    } else if (nState == kPressed) {
      pDC->FillSolidRect(b.rc, m_clrPressedFill);
      Border(pDC, b.rc, m_clrButtonBorder);
      clrGlyph = m_clrGlyphPressed;
    } else {
      Border(pDC, b.rc, m_clrButtonBorder);
    }
    if (nState == kDisabled) {
      pDC->FillSolidRect(CRect(b.rc.left, b.rc.top + 1, b.rc.left + 1, b.rc.bottom - 1),
                         m_clrDisabledSeparator);
      clrGlyph = m_clrGlyphDisabled;
    }
    const int cx = (b.rc.left + b.rc.right) / 2, cy = (b.rc.top + b.rc.bottom) / 2;
    if (b.nPart == XTP_HTSCROLLUP) {
      HLine(pDC, cx, cx + 1, cy - 1, clrGlyph);
      HLine(pDC, cx - 1, cx + 2, cy, clrGlyph);
      HLine(pDC, cx - 2, cx + 3, cy + 1, clrGlyph);
    } else if (b.nPart == XTP_HTSCROLLDOWN) {
      DownGlyph(pDC, cx, cy, clrGlyph);
    } else {
      // A seven-pixel bar, two empty rows, then the down glyph: with cy = 10 the bar is on row 8
      // and the glyph on rows 11 to 13.
      HLine(pDC, cx - 3, cx + 4, cy - 2, clrGlyph);
      DownGlyph(pDC, cx, cy + 2, clrGlyph);
    }
  }
}
