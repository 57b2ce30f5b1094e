/*
 * Fills colour sets with fixed RGB constants, one table for each look. A newly built set has no
 * colours until RefreshColors is called, and the virtual call picks the table. The overrides read
 * no system colours and no earlier state, so calling them again gives the same values. The four
 * edit states go through SetEdit, the rest are assigned one by one.
 */
#include "xtp/themes/XTPCommandBarsColorSet.h"

namespace {

// All five colours have the same type, so two swapped arguments would still compile; keep the
// order frame, field, divider, button, arrow.
void SetEdit(CXTPCommandBarsColorSet::EDITCOLORS& cs, COLORREF clrFrame, COLORREF clrBackground,
             COLORREF clrDivider, COLORREF clrButton, COLORREF clrArrow) {
  cs.clrFrame = clrFrame;
  cs.clrBackground = clrBackground;
  cs.clrDivider = clrDivider;
  cs.clrButton = clrButton;
  cs.clrArrow = clrArrow;
}

}  // namespace

// Sets nothing, so a plain base object, or a set without an override, keeps every colour unset.
void CXTPCommandBarsColorSet::RefreshColors(BOOL) {}

// Leaves the three theme colours, the toolbar and the edit border unset.
void CXTPCommandBarsColorSetVisualStudio2012Light::RefreshColors(BOOL) {
  m_clrWorkspace = RGB(239, 239, 242);
  m_clrBarFace = RGB(239, 239, 242);
  m_clrGripper = RGB(153, 153, 153);
  m_clrToolbarText = RGB(30, 30, 30);
  m_clrMenuText = RGB(30, 30, 30);
  m_clrSelectedText = RGB(30, 30, 30);
  m_clrMenuBorder = RGB(204, 206, 219);
  m_clrMenuBackground = RGB(231, 232, 236);
  m_clrHotBorder = RGB(254, 254, 254);
  m_clrPressedBorder = RGB(0, 122, 204);
  m_clrCheckedBorder = RGB(50, 153, 255);
  m_clrOptionsBorder = RGB(0, 122, 204);
  // Hot and pressed fills equal their borders, so these states show no separate outline; the
  // checked state has a blue border around a pale fill.
  m_clrHotFill = RGB(254, 254, 254);
  m_clrPressedFill = RGB(0, 122, 204);
  m_clrCheckedFill = RGB(240, 239, 241);
  m_clrOptionsFill = RGB(0, 122, 204);
  m_clrCheckFrameNormal = RGB(113, 113, 113);
  m_clrCheckFrameHot = RGB(30, 30, 30);
  m_clrCheckFrameHotPressed = RGB(30, 30, 30);
  m_clrCheckFrameDisabled = RGB(198, 198, 198);
  m_clrCheckFillNormal = RGB(239, 239, 242);
  m_clrCheckFillHot = RGB(254, 254, 254);
  m_clrCheckFillHotPressed = RGB(254, 254, 254);
  m_clrCheckFillDisabled = RGB(239, 239, 242);
  // Field, divider and button all take the bar face colour, so only the grey frame and arrow stand
  // out.
  SetEdit(m_csEditDisabled, RGB(198, 198, 198), RGB(239, 239, 242), RGB(239, 239, 242),
          RGB(239, 239, 242), RGB(198, 198, 198));
  SetEdit(m_csEditNormal, RGB(219, 221, 230), RGB(252, 252, 252), RGB(252, 252, 252),
          RGB(252, 252, 252), RGB(113, 113, 113));
  SetEdit(m_csEditHot, RGB(219, 221, 230), RGB(255, 255, 255), RGB(0, 122, 204),
          RGB(222, 223, 232), RGB(0, 122, 204));
  // The button turns blue and the arrow white, while the divider takes the field's white and
  // disappears.
  SetEdit(m_csEditFocused, RGB(219, 221, 230), RGB(255, 255, 255), RGB(255, 255, 255),
          RGB(0, 122, 204), RGB(255, 255, 255));
  m_clrSeparator = RGB(205, 208, 214);
  m_clrSeparatorHighlight = RGB(247, 246, 248);
  m_clrGlyphNormal = RGB(113, 113, 113);
  m_clrGlyphPressed = RGB(255, 255, 255);
  m_clrGlyphHot = RGB(0, 122, 204);
}

// Unlike the light set, this one also gives the three theme colours.
void CXTPCommandBarsColorSetVisualStudio2012Dark::RefreshColors(BOOL) {
  m_clrWorkspace = RGB(45, 45, 48);
  m_clrBarFace = RGB(45, 45, 48);
  m_clrGripper = RGB(70, 70, 74);
  m_clrToolbarText = RGB(241, 241, 241);
  m_clrMenuText = RGB(241, 241, 241);
  m_clrSelectedText = RGB(241, 241, 241);
  m_clrMenuBorder = RGB(51, 51, 55);
  m_clrMenuBackground = RGB(27, 27, 28);
  m_clrHotBorder = RGB(62, 62, 64);
  m_clrPressedBorder = RGB(0, 122, 204);
  m_clrCheckedBorder = RGB(50, 153, 255);
  m_clrOptionsBorder = RGB(0, 122, 204);
  m_clrHotFill = RGB(62, 62, 64);
  // Slightly different from the pressed border RGB(0, 122, 204), so the two are not
  // interchangeable here.
  m_clrPressedFill = RGB(1, 120, 208);
  m_clrCheckedFill = RGB(45, 45, 48);
  m_clrOptionsFill = RGB(0, 122, 204);
  m_clrThemeColor1 = RGB(255, 255, 255);
  m_clrThemeColor2 = RGB(153, 153, 153);
  m_clrThemeColor3 = RGB(255, 255, 255);
  m_clrCheckFrameNormal = RGB(153, 153, 153);
  m_clrCheckFrameHot = RGB(241, 241, 241);
  m_clrCheckFrameHotPressed = RGB(241, 241, 241);
  m_clrCheckFrameDisabled = RGB(67, 67, 70);
  m_clrCheckFillNormal = RGB(45, 45, 48);
  m_clrCheckFillHot = RGB(62, 62, 64);
  m_clrCheckFillHotPressed = RGB(62, 62, 64);
  m_clrCheckFillDisabled = RGB(45, 45, 48);
  SetEdit(m_csEditDisabled, RGB(67, 67, 70), RGB(45, 45, 48), RGB(45, 45, 48), RGB(45, 45, 48),
          RGB(67, 67, 70));
  SetEdit(m_csEditNormal, RGB(67, 67, 70), RGB(51, 51, 55), RGB(51, 51, 51), RGB(51, 51, 51),
          RGB(153, 153, 153));
  SetEdit(m_csEditHot, RGB(67, 67, 70), RGB(63, 63, 70), RGB(0, 122, 204), RGB(31, 31, 32),
          RGB(0, 122, 204));
  SetEdit(m_csEditFocused, RGB(67, 67, 70), RGB(63, 63, 70), RGB(63, 63, 70), RGB(0, 122, 204),
          RGB(255, 255, 255));
  // One shade darker and one lighter than the bar face RGB(45, 45, 48), which makes the separator
  // look engraved.
  m_clrSeparator = RGB(35, 34, 36);
  m_clrSeparatorHighlight = RGB(72, 71, 73);
  m_clrGlyphNormal = RGB(153, 153, 153);
  m_clrGlyphPressed = RGB(255, 255, 255);
  m_clrGlyphHot = RGB(0, 122, 204);
}

// Sets eleven colours; text, glyph, check box and edit state colours stay unset, so code using
// this set needs another source for them.
void CXTPCommandBarsColorSetOffice2013Word::RefreshColors(BOOL) {
  m_clrMenuBorder = RGB(198, 198, 198);
  m_clrMenuBackground = RGB(255, 255, 255);
  m_clrHotBorder = RGB(213, 225, 242);
  m_clrPressedBorder = RGB(163, 189, 227);
  m_clrCheckedBorder = RGB(194, 213, 242);
  m_clrHotFill = RGB(213, 225, 242);
  m_clrPressedFill = RGB(163, 189, 227);
  m_clrCheckedFill = RGB(194, 213, 242);
  m_clrToolbar = RGB(255, 255, 255);
  m_clrEditBorder = RGB(171, 171, 171);
  m_clrSeparator = RGB(226, 228, 231);
}
