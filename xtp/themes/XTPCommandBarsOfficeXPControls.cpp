// The Office XP toolbar controls drawn here: split buttons, and check boxes
// and option buttons when the visual-styles button part is not used.
#include <algorithm>

#include "mfc/win/GdiObjects.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

// Draws one of two layouts: command and drop-down parts split along d when the caption is below
// the icon, or side by side otherwise. In both, an open popup makes the button one undivided area.
void CXTPCommandBarsOfficeXPTheme::DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl,
                                                             CRect rc) {
  CXTPCommandBar* pParent = pControl->GetParent();
  const int nPosition = pParent ? pParent->GetPosition() : xtpBarTop;
  const BOOL bSelected = pControl->GetSelected();
  const BOOL bPressed = pControl->GetPressed();
  const int nEnabled = pControl->GetEnabled();
  const BOOL bEnabled = nEnabled != 0;
  const int nChecked = pControl->GetChecked();
  const BOOL bPopuped = IsControlPopuped(pControl);
  const BOOL bActive = (bSelected || bPressed) && bEnabled && !bPopuped;

  if (pControl->GetStyle() == xtpButtonIconAndCaptionBelow) {
    const int h = m_nEditHeight > 0 ? m_nTextHeight : std::max(m_nTextHeight + 3, 22);
    // The depth of the drop-down part. A text height of 13 gives 9 when an edit height is set;
    // without one h becomes 22 and the depth 27.
    const int d = 2 * h - 17;
    const BOOL bVertical = GetControlOrientation(pControl) == 1;
    const BOOL bCommandPressed = bSelected && bPressed && bEnabled && !bPopuped;
    // The whole button is first drawn as not pressed and the command part is then drawn again as
    // pressed, so the drop-down part stays merely highlighted during a click on the command.
    DrawStateBackground(pDC, rc, bSelected, bCommandPressed ? FALSE : bPressed, bEnabled, nChecked,
                        bPopuped, xtpBarTypeNormal, nPosition);
    const COLORREF clrLine = GetColor(XPCOLOR_HIGHLIGHT_BORDER);
    // The dividing line lies on the edge pixel of the command rectangle used below, so the pressed
    // part's border falls on it.
    if (bActive) {
      if (bVertical)
        pDC->FillSolidRect(rc.left + d, rc.top, 1, rc.Height(), clrLine);
      else
        pDC->FillSolidRect(rc.left, rc.bottom - d - 1, rc.Width(), 1, clrLine);
    }
    if (bCommandPressed) {
      CRect rcCommand = rc;
      if (bVertical)
        rcCommand.left += d;
      else
        rcCommand.bottom -= d;
      DrawStateBackground(pDC, rcCommand, bSelected, bPressed, bEnabled, nChecked, bPopuped,
                          xtpBarTypeNormal, nPosition);
    }
    return;
  }

  CRect rcCommand = rc;
  if (!bPopuped) rcCommand.right -= m_nSplitButtonDropDownWidth;
  DrawStateBackground(pDC, rcCommand, bSelected, bPressed, bEnabled, nChecked, bPopuped,
                      xtpBarTypeNormal, nPosition);
  if (bActive) {
    // Starts one pixel early so that the two borders share a column: with a right edge of 100 and
    // a width of 12, both use column 87.
    CRect rcDrop(rc.right - m_nSplitButtonDropDownWidth - 1, rc.top, rc.right, rc.bottom);
    DrawStateBackground(pDC, rcDrop, bSelected, FALSE, bEnabled, FALSE, FALSE, xtpBarTypeNormal,
                        nPosition);
  }
  // Drawn last to stay above both backgrounds. An enabled value of 4 counts as enabled for those
  // but not for the arrow.
  DrawSubmenuArrow(pDC, pControl, rc.right - 7, (rc.top + rc.bottom) / 2, bSelected, bPopuped,
                   nEnabled != 0 && nEnabled != 4, FALSE);
}

CSize CXTPCommandBarsOfficeXPTheme::DrawCheckBoxGlyph(CDC* pDC, CRect rc, BOOL bDraw,
                                                      BOOL bSelected, BOOL bPressed, int nChecked,
                                                      BOOL bEnabled) {
  return DrawButtonGlyph(pDC, rc, bDraw, bSelected, bPressed, nChecked, bEnabled, FALSE);
}

CSize CXTPCommandBarsOfficeXPTheme::DrawRadioButtonGlyph(CDC* pDC, CRect rc, BOOL bDraw,
                                                         BOOL bSelected, BOOL bPressed,
                                                         int nChecked, BOOL bEnabled) {
  return DrawButtonGlyph(pDC, rc, bDraw, bSelected, bPressed, nChecked, bEnabled, TRUE);
}

CSize CXTPCommandBarsOfficeXPTheme::DrawButtonGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected,
                                                    BOOL bPressed, int nChecked, BOOL bEnabled,
                                                    BOOL bRadio) {
  // The visual-styles part is used for measuring as well, so the size and the drawing come from
  // the same source. Otherwise the glyph is 13 x 13.
  if (m_bThemedCheckBox && m_themeButton && m_themeButton->IsThemeDataOpen()) {
    return bRadio ? CXTPPaintManager::DrawRadioButtonGlyph(pDC, rc, bDraw, bSelected, bPressed,
                                                           nChecked, bEnabled)
                  : CXTPPaintManager::DrawCheckBoxGlyph(pDC, rc, bDraw, bSelected, bPressed,
                                                        nChecked, bEnabled);
  }
  if (!bDraw || !pDC) return CSize(13, 13);

  int nFrame = XPCOLOR_3DSHADOW, nFace = COLOR_WINDOW;
  if (bSelected && bPressed) {
    nFrame = XPCOLOR_HIGHLIGHT_BORDER;
    nFace = XPCOLOR_HIGHLIGHT_PUSHED;
  } else if (bSelected || bPressed) {
    nFrame = XPCOLOR_HIGHLIGHT_BORDER;
    nFace = XPCOLOR_HIGHLIGHT;
  }
  // Tested last so that it overrides the highlight colours. The -1 leaves a disabled check box
  // unfilled, while the disc needs a real face colour.
  if (!bEnabled) {
    nFrame = XPCOLOR_GRAYTEXT;
    nFace = bRadio ? XPCOLOR_3DFACE : -1;
  }
  if (bRadio) {
    FillSmoothDisc(pDC, GetColor(nFrame), GetColor(nFace), rc);
  } else {
    if (nFace != -1) pDC->FillSolidRect(rc, GetColor(nFace));
    FrameRect(pDC, rc, nFrame);
  }
  // Only states 1 and 2 carry a mark, and state 2 shows it in grey even when enabled.
  if (nChecked != 1 && nChecked != 2) return CSize(13, 13);

  const COLORREF clrMark = GetColor(!bEnabled || nChecked == 2 ? XPCOLOR_GRAYTEXT : COLOR_BTNTEXT);
  if (bRadio) {
    // A dot of 5 pixels with 4 on either side is centred in the 13-pixel glyph.
    FillSmoothDisc(pDC, clrMark, clrMark, CRect(rc.left + 4, rc.top + 4, rc.left + 9, rc.top + 9));
    return CSize(13, 13);
  }
  const CPoint c = rc.CenterPoint();
  // A right-to-left device context mirrors x, so the offsets are negated to keep the tick the
  // right way round.
  const int nMirror = (CXTPDrawHelpers::GetDCLayout(pDC) & LAYOUT_RTL) ? -1 : 1;
  CPen pen(PS_SOLID, 1, clrMark);
  CPen* pOld = pDC->SelectObject(&pen);
  // Three strokes, each one pixel lower, make the tick three pixels thick. Around (6, 6) the first
  // runs from (3, 5) through (5, 7) towards (10, 2), whose own pixel LineTo leaves out.
  for (int i = 0; i < 3; ++i) {
    pDC->MoveTo(c.x - 3 * nMirror, c.y - 1 + i);
    pDC->LineTo(c.x - 1 * nMirror, c.y + 1 + i);
    pDC->LineTo(c.x + 4 * nMirror, c.y - 4 + i);
  }
  // The old pen goes back before the local one is destroyed, since GDI cannot delete a pen that is
  // still selected.
  pDC->SelectObject(pOld);
  return CSize(13, 13);
}
