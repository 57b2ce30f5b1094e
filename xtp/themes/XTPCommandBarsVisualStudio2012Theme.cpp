/*
 * Paints bars, menus, combo boxes, separators and glyphs flat, in the colours of a light or dark
 * colour set chosen when the theme is built. RefreshMetrics refreshes that set and copies many of
 * its colours into the inherited colour table. Overrides here read the set directly or hand a case
 * to a base class, whose drawing reads the table, so both must agree for a control to look
 * consistent. Drawing and RefreshMetrics use the set without a null check and depend on the
 * constructor having created it.
 */
#include "xtp/themes/XTPCommandBarsVisualStudio2012Theme.h"

#include <algorithm>

#include "mfc/win/Module.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBarThemeVisualStudio2012.h"
#include "xtp/themes/XTPCommandBarsColorSet.h"
#include "xtp/themes/XTPFrameThemeVisualStudio2012.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/XTPStyleArchive.h"

IMPLEMENT_DYNAMIC(CXTPCommandBarsVisualStudio2012Theme, CXTPCommandBarsModernUITheme)

namespace {

// Fills the whole rectangle in the frame colour and then the inside over it. A rectangle up to two
// pixels wide or high has no inside and stays all frame. rc is a copy, so the caller's rectangle
// does not change.
void FrameAndFill(CDC* pDC, CRect rc, COLORREF clrFrame, COLORREF clrFill) {
  pDC->FillSolidRect(rc, clrFrame);
  rc.DeflateRect(1, 1);
  if (!rc.IsRectEmpty()) pDC->FillSolidRect(rc, clrFill);
}

// The end point is not included, and a side of no length becomes one pixel: (5, 0) to (5, 10)
// fills one column of ten pixels.
void Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr) {
  // One-pixel lines as fills: exact ends under every driver.
  pDC->FillSolidRect(CRect(x1, y1, x2 > x1 ? x2 : x1 + 1, y2 > y1 ? y2 : y1 + 1), clr);
}

}  // namespace

// The value 15 selects the dark look and any other value the light one.
CXTPCommandBarsVisualStudio2012Theme::CXTPCommandBarsVisualStudio2012Theme(int nTheme) {
  const BOOL bDark = nTheme == 15;
  ReplaceSubPainters(new CXTPStatusBarThemeVisualStudio2012(this), nullptr);

  // The inherited painter is released before its pointer is overwritten; otherwise it would leak.
  // The scroll bar painter below is replaced in the same way.
  delete m_pFramePaintManager;
  CXTPFrameThemeVisualStudio2012* pFrame;
  if (bDark)
    pFrame = new CXTPFrameThemeVisualStudio2012Dark(this);
  else
    pFrame = new CXTPFrameThemeVisualStudio2012Light(this);
  pFrame->m_rcIconMargin = CRect(12, 0, 12, 0);
  // Active and inactive captions start with the same fill. These values stay in force if the style
  // resource cannot be opened.
  pFrame->m_clrFrameCaptionActive = pFrame->m_clrFrameCaptionInactive =
      bDark ? RGB(45, 45, 48) : RGB(239, 239, 242);
  m_pFramePaintManager = pFrame;

  delete m_pScrollBarPaintManager;
  m_pScrollBarPaintManager = new CXTPScrollBarThemeVisualStudio2012();

  if (bDark)
    m_pColorSet = new CXTPCommandBarsColorSetVisualStudio2012Dark();
  else
    m_pColorSet = new CXTPCommandBarsColorSetVisualStudio2012Light();

  // Falls back to the module of the running program when no resource handle is set.
  HMODULE hModule = AfxGetResourceHandle();
  if (!hModule) hModule = ::GetModuleHandleW(nullptr);
  CXTPStyleArchive archive;
  // Opening may fail without harm to the theme: the frame then keeps the margins and fills set
  // above, and the rest of the constructor still runs.
  if (archive.Open(hModule, L"XTP_IDR_VS2012_STYLE")) {
    m_bStyleArchive = TRUE;
    // The frame reads its parts from the same resource, then its colours.
    pFrame->RefreshMetrics();
    // A theme INI without caption colours keeps the fills set above.
    const COLORREF clrActive = pFrame->m_clrFrameCaptionActive;
    const COLORREF clrInactive = pFrame->m_clrFrameCaptionInactive;
    // LoadColors can leave either caption colour unset, which is why both were saved just before
    // and are put back one by one.
    pFrame->LoadColors(m_pImages);
    if (pFrame->m_clrFrameCaptionActive == XTP_COLOR_UNSET)
      pFrame->m_clrFrameCaptionActive = clrActive;
    if (pFrame->m_clrFrameCaptionInactive == XTP_COLOR_UNSET)
      pFrame->m_clrFrameCaptionInactive = clrInactive;
  }
  m_bThickCheckMark = TRUE;
}

// The colour set is created by this class and released here.
CXTPCommandBarsVisualStudio2012Theme::~CXTPCommandBarsVisualStudio2012Theme() { delete m_pColorSet; }

// The base must run first, because the entries written below replace what it left in the table.
// The set is refreshed before any of its colours are read.
void CXTPCommandBarsVisualStudio2012Theme::RefreshMetrics() {
  CXTPCommandBarsModernUITheme::RefreshMetrics();
  m_pColorSet->RefreshColors(TRUE);
  CXTPCommandBarsColorSet& cs = *m_pColorSet;
  // Pairs a table index with a colour of the set. The pointers lead into the current set, so the
  // list is built anew in each call and must not be made static.
  const struct {
    int nIndex;
    const CXTPPaintManagerColor* pColor;
  } kEntries[] = {
      {COLOR_BTNFACE, &cs.m_clrBarFace},
      {XPCOLOR_TOOLBAR_FACE, &cs.m_clrBarFace},
      {XPCOLOR_TOOLBAR_GRIPPER, &cs.m_clrGripper},
      {XPCOLOR_TOOLBAR_TEXT, &cs.m_clrToolbarText},
      {XPCOLOR_MENUBAR_TEXT, &cs.m_clrMenuText},
      {XPCOLOR_HIGHLIGHT_TEXT, &cs.m_clrSelectedText},
      {XPCOLOR_MENUBAR_BORDER, &cs.m_clrMenuBorder},
      {XPCOLOR_MENUBAR_FACE, &cs.m_clrMenuBackground},
      {XPCOLOR_HIGHLIGHT_BORDER, &cs.m_clrHotBorder},
      {XPCOLOR_HIGHLIGHT, &cs.m_clrHotFill},
      {XPCOLOR_HIGHLIGHT_PUSHED_BORDER, &cs.m_clrPressedBorder},
      {XPCOLOR_HIGHLIGHT_PUSHED, &cs.m_clrPressedFill},
      {XPCOLOR_HIGHLIGHT_CHECKED_BORDER, &cs.m_clrCheckedBorder},
      {XPCOLOR_HIGHLIGHT_CHECKED, &cs.m_clrCheckedFill},
      {XPCOLOR_EDITCTRLBORDER, &cs.m_csEditNormal.clrBackground},
      {COLOR_WINDOW, &cs.m_csEditHot.clrBackground},
      {COLOR_APPWORKSPACE, &cs.m_clrWorkspace},
  };
  // Standard and custom values are copied separately, so a colour that has just one of them set
  // changes just that one in the table.
  for (const auto& entry : kEntries) {
    // An unset colour of the set leaves the table's entry as it was.
    if (entry.pColor->GetStandardColor() != XTP_COLOR_UNSET)
      m_arrColor[entry.nIndex].SetStandardValue(entry.pColor->GetStandardColor());
    if (entry.pColor->GetCustomColor() != XTP_COLOR_UNSET)
      m_arrColor[entry.nIndex].SetCustomValue(entry.pColor->GetCustomColor());
  }
  // The theme colours are copied as whole colour objects, and a colour that resolves to unset
  // leaves the present one alone.
  if (cs.m_clrThemeColor1.GetColor() != XTP_COLOR_UNSET) m_clrThemeColor1 = cs.m_clrThemeColor1;
  if (cs.m_clrThemeColor2.GetColor() != XTP_COLOR_UNSET) m_clrThemeColor2 = cs.m_clrThemeColor2;
  if (cs.m_clrThemeColor3.GetColor() != XTP_COLOR_UNSET) m_clrThemeColor3 = cs.m_clrThemeColor3;

  // The status colours are constants, the same for the light and the dark look, and each refresh
  // writes them again.
  m_clrStatusBackground = RGB(1, 120, 208);
  m_clrStatusGrayText = RGB(1, 120, 208);
  m_clrStatusLight = RGB(84, 191, 255);
  m_clrStatusDark = RGB(0, 91, 158);
}

// The pressed state counts only together with the selection: a control pressed but not selected
// gets the normal glyph. A split button on a menu keeps the hot glyph while pressed.
COLORREF CXTPCommandBarsVisualStudio2012Theme::GetControlGlyphColor(CXTPControl* pControl) {
  const CXTPCommandBarsColorSet& cs = *m_pColorSet;
  if (!pControl->GetEnabled()) return cs.m_clrCheckFrameDisabled;
  if (pControl->GetSelected()) {
    if (!pControl->GetPressed()) return cs.m_clrGlyphHot;
    return pControl->GetType() == xtpControlSplitButtonPopup ? cs.m_clrGlyphHot
                                                             : cs.m_clrGlyphPressed;
  }
  return cs.m_clrGlyphNormal;
}

// Disabled wins over focus, and focus or an open list wins over hot, so a focused field does not
// change as the mouse passes. The result refers into the colour set and is valid only as long as
// the set exists.
const CXTPCommandBarsColorSet::EDITCOLORS& CXTPCommandBarsVisualStudio2012Theme::EditColorsOf(
    CXTPControlComboBox* pComboBox) const {
  const CXTPCommandBarsColorSet& cs = *m_pColorSet;
  if (!pComboBox->GetEnabled()) return cs.m_csEditDisabled;
  if (pComboBox->m_bFocused || pComboBox->IsPopupOpen()) return cs.m_csEditFocused;
  if (pComboBox->GetSelected()) return cs.m_csEditHot;
  return cs.m_csEditNormal;
}

// Gives a combo box the same background that DrawComboBoxControl fills its field with. Other
// controls keep the base's colour.
COLORREF CXTPCommandBarsVisualStudio2012Theme::GetEditBackColor(CXTPControl* pControl) {
  auto* pCombo = dynamic_cast<CXTPControlComboBox*>(pControl);
  if (!pCombo) return CXTPCommandBarsModernUITheme::GetEditBackColor(pControl);
  return EditColorsOf(pCombo).clrBackground;
}

CSize CXTPCommandBarsVisualStudio2012Theme::DrawComboBoxControl(CDC* pDC,
                                                               CXTPControlComboBox* pComboBox,
                                                               BOOL bDraw) {
  // This goes straight to CXTPPaintManager and so bypasses the combo box drawing of the themes in
  // between.
  if (!bDraw) return CXTPPaintManager::DrawComboBoxControl(pDC, pComboBox, FALSE);
  // The base draws the label.
  CXTPPaintManager::DrawComboBoxControl(pDC, pComboBox, TRUE);
  const CXTPCommandBarsColorSet::EDITCOLORS& colors = EditColorsOf(pComboBox);
  const CRect rc = pComboBox->GetRect();
  const int W = pComboBox->GetLabelWidth(), d = pComboBox->GetThumbWidth();
  const CRect rcField(rc.left + W, rc.top, rc.right, rc.bottom);
  FrameAndFill(pDC, rcField, colors.clrFrame, colors.clrBackground);
  // The button lies inside the frame on the top, right and bottom. For a control from x = 0 to 120
  // with a thumb 15 wide it covers 105 to 119, and the divider takes column 104.
  CRect rcButton(rc.right - d, rc.top + 1, rc.right - 1, rc.bottom - 1);
  pDC->FillSolidRect(rcButton, colors.clrButton);
  if (pComboBox->GetDropDown())
    pDC->FillSolidRect(CRect(rcButton.left - 1, rcButton.top, rcButton.left, rcButton.bottom),
                       colors.clrDivider);
  DrawDropDownGlyph(pDC, rcButton, colors.clrArrow);
  CXTPCommandBar* pBar = pComboBox->GetParent();
  // The font is selected by hand here, so the old one must be selected back before the method
  // returns. Without a parent bar the regular font serves.
  CFont* pOldFont = pDC->SelectObject(pBar ? GetCommandBarFont(pBar) : &m_fontRegular);
  pComboBox->DrawEditText(pDC, CRect(rc.left + W + 3, rc.top + 1, rc.right - d, rc.bottom - 1));
  pDC->SelectObject(pOldFont);
  return CSize(0, 0);
}

void CXTPCommandBarsVisualStudio2012Theme::DrawSplitButtonBackground(CDC* pDC,
                                                                    CXTPControl* pControl,
                                                                    CRect rc) {
  if (pControl->GetStyle() == xtpButtonIconAndCaptionBelow) {
    CXTPCommandBarsModernUITheme::DrawSplitButtonBackground(pDC, pControl, rc);
    return;
  }
  const CXTPCommandBarsColorSet& cs = *m_pColorSet;
  // Disabled, or enabled in its command part only: no background.
  if (pControl->GetEnabled() == TRUE) {
    if (IsControlPopuped(pControl)) {
      pDC->FillSolidRect(rc, cs.m_clrOptionsFill);
    } else if (pControl->GetSelected() || pControl->GetPressed()) {
      // The order builds the look: hot fill over everything, then the separator, then the pressed
      // fill up to the separator. With the right edge at 60 and a drop part 12 wide, the separator
      // is at x = 48 and the pressed fill ends just before it.
      pDC->FillSolidRect(rc, cs.m_clrHotFill);
      const int xDrop = rc.right - m_nSplitButtonDropDownWidth;
      pDC->FillSolidRect(CRect(xDrop, rc.top, xDrop + 1, rc.bottom), cs.m_clrSeparator);
      if (pControl->GetPressed())
        pDC->FillSolidRect(CRect(rc.left, rc.top, xDrop, rc.bottom), cs.m_clrPressedFill);
    }
  }
  // The arrow is drawn in every state, also when no background was painted.
  DrawSubmenuArrow(pDC, pControl, rc.right - 6, rc.CenterPoint().y, pControl->GetSelected(),
                   IsControlPopuped(pControl), pControl->GetEnabled(), FALSE);
}


void CXTPCommandBarsVisualStudio2012Theme::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  if (pBar->GetPosition() != xtpBarPopup) {
    CXTPCommandBarsOfficeXPTheme::FillBarBackground(pDC, pBar);
    return;
  }
  const CRect rc = BarClientRect(pBar);
  FrameAndFill(pDC, rc, GetColor(XPCOLOR_MENUBAR_BORDER), GetColor(XPCOLOR_MENUBAR_FACE));
  // The joint must come after the frame, since it paints the face colour over the part of the
  // border that touches the opening control.
  FillPopupJoint(pDC, pBar, GetColor(XPCOLOR_MENUBAR_FACE));
}

// Paints a background for two special toolbar buttons and returns TRUE. FALSE means that nothing
// was painted.
BOOL CXTPCommandBarsVisualStudio2012Theme::DrawThemedControlBackground(CDC* pDC,
                                                                      CXTPControl* pControl) {
  const CXTPCommandBarsColorSet& cs = *m_pColorSet;
  if (pControl->GetID() == XTP_ID_TOOLBAR_ADDORREMOVE) {
    FrameAndFill(pDC, pControl->GetRect(), cs.m_clrCheckedBorder, cs.m_clrHotFill);
    return TRUE;
  }
  auto* pExpand = dynamic_cast<CXTPToolBar::CControlButtonExpand*>(pControl);
  // The expand button is framed here only while it reports hidden controls. The cast must have
  // succeeded before that member can be read.
  if (pControl->GetID() == XTP_ID_TOOLBAR_EXPAND && pExpand && pExpand->m_bHiddenControls) {
    FrameAndFill(pDC, pControl->GetRect(), cs.m_clrOptionsBorder, cs.m_clrOptionsFill);
    return TRUE;
  }
  return FALSE;
}

// An open popup comes first, even before the disabled state. Then menu rows and toolbar controls
// go separate ways, each split again by checked or not.
void CXTPCommandBarsVisualStudio2012Theme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected,
                                                              BOOL bPressed, BOOL bEnabled,
                                                              BOOL bChecked, BOOL bPopuped,
                                                              int barType, int barPosition) {
  const CXTPCommandBarsColorSet& cs = *m_pColorSet;
  if (bPopuped) {
    FrameAndFill(pDC, rc, cs.m_clrMenuBorder, cs.m_clrMenuBackground);
    return;
  }
  if (barType == xtpBarTypePopup) {
    if (!bChecked) {
      // Plain menu rows use the base's highlight, whose table entries RefreshMetrics filled from
      // the colour set.
      CXTPCommandBarsOfficeXPTheme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled,
                                                        FALSE, FALSE, barType, barPosition);
      return;
    }
    // Neither colour has a starting value, so each branch must set both or return.
    COLORREF clrFrame, clrFill;
    if (!bEnabled) {
      clrFrame = cs.m_clrCheckFrameDisabled;
      clrFill = cs.m_clrCheckFillDisabled;
    } else if (bSelected && bPressed) {
      clrFrame = cs.m_clrCheckFrameHotPressed;
      clrFill = cs.m_clrCheckFillHotPressed;
    } else if (bSelected) {
      clrFrame = cs.m_clrCheckFrameHot;
      clrFill = cs.m_clrCheckFillHot;
    } else if (!bPressed) {
      clrFrame = cs.m_clrCheckFrameNormal;
      clrFill = cs.m_clrCheckFillNormal;
    } else {
      return;  // pressed but not selected: no box
    }
    // The check box starts three pixels in from the left and has a frame two pixels thick. A 20 by
    // 20 square gives a box of 17 by 18 with an inside of 13 by 14.
    CRect rcBox(rc.left + 3, rc.top + 1, rc.right, rc.bottom - 1);
    pDC->FillSolidRect(rcBox, clrFrame);
    rcBox.DeflateRect(2, 2);
    if (!rcBox.IsRectEmpty()) pDC->FillSolidRect(rcBox, clrFill);
    return;
  }
  if (!bChecked) {
    if (bSelected && bPressed) {
      FrameAndFill(pDC, rc, cs.m_clrPressedBorder, cs.m_clrPressedFill);
    } else if (bSelected) {
      FrameAndFill(pDC, rc, cs.m_clrHotBorder, cs.m_clrHotFill);
    } else {
      // Without the selection the base decides: an enabled control with pressed state 1 looks hot,
      // with 2 or 3 pushed, and an idle one gets no background.
      CXTPCommandBarsOfficeXPTheme::DrawStateBackground(pDC, rc, FALSE, bPressed, bEnabled,
                                                        bChecked, bPopuped, barType, barPosition);
    }
    return;
  }
  if (bSelected && bPressed) {
    FrameAndFill(pDC, rc, cs.m_clrPressedBorder, cs.m_clrPressedFill);
  } else if (bSelected) {
    // A checked control under the mouse keeps its checked border and takes the hot fill.
    FrameAndFill(pDC, rc, cs.m_clrCheckedBorder, cs.m_clrHotFill);
  } else if (bPressed) {
    // With bChecked and bPressed both set, the base passes over its checked look and uses the one
    // for pressed controls.
    CXTPCommandBarsOfficeXPTheme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled,
                                                      bChecked, bPopuped, barType, barPosition);
  } else {
    FrameAndFill(pDC, rc, cs.m_clrCheckedBorder, cs.m_clrCheckedFill);
  }
}

// On a bar at the top or bottom this draws a dotted grip in three columns, the middle one shifted
// by two rows. At a height of 26 the outer columns have dots at y = 5, 9, 13, 17 and 21, and the
// middle one at 7, 11, 15 and 19. Other positions go to the base.
CSize CXTPCommandBarsVisualStudio2012Theme::DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar,
                                                               BOOL bDraw) {
  const int nPosition = pBar->GetPosition();
  if (nPosition != xtpBarTop && nPosition != xtpBarBottom)
    return CXTPCommandBarsOfficeXPTheme::DrawFloatingCaption(pDC, pBar, bDraw);
  if (bDraw) {
    const CRect rc = BarClientRect(pBar);
    const COLORREF clr = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
    const struct {
      int x, yTop, nBottomInset;
    } kColumns[] = {{10, 5, 3}, {12, 7, 5}, {14, 5, 3}};
    for (const auto& column : kColumns)
      for (int y = column.yTop; y < rc.Height() - column.nBottomInset; y += 4)
        pDC->SetPixel(column.x, y, clr);
  }
  // The width is returned for drawing as well as for measuring.
  return CSize(20, 0);
}

// Each separator is a pair of adjacent lines, the highlight after the darker colour's place in the
// set. Measuring returns three pixels for a popup and six for other bars; drawing returns a zero
// size.
CSize CXTPCommandBarsVisualStudio2012Theme::DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar,
                                                            CXTPControl* pControl, BOOL bDraw) {
  const BOOL bPopup = pBar->GetType() == xtpBarTypePopup;
  if (!bDraw) return bPopup ? CSize(3, 3) : CSize(6, 6);
  const CXTPCommandBarsColorSet& cs = *m_pColorSet;
  const COLORREF clr = cs.m_clrSeparator, clrLight = cs.m_clrSeparatorHighlight;
  const CRect rcClient = BarClientRect(pBar);
  const CRect rc = pControl->GetRect();
  const BOOL bNewColumn = pControl->m_bWrap;
  if (bPopup) {
    if (bNewColumn) {
      // In a popup a new column is marked by a vertical pair over the full client height, just
      // left of the control.
      Line(pDC, rc.left - 2, rcClient.top, rc.left - 2, rcClient.bottom, clr);
      Line(pDC, rc.left - 1, rcClient.top, rc.left - 1, rcClient.bottom, clrLight);
    } else {
      // The lines in a menu start near the caption, one pixel before the end of the text padding,
      // and leave the icon column free. They use the two rows directly above the control.
      const int x = GetPopupGutterWidth(pBar) + m_nPopupBarTextPadding - 1;
      Line(pDC, x, rc.top - 2, rcClient.right, rc.top - 2, clr);
      Line(pDC, x, rc.top - 1, rcClient.right, rc.top - 1, clrLight);
    }
    return CSize(0, 0);
  }
  const int nPosition = pBar->GetPosition();
  const BOOL bSide = nPosition == xtpBarLeft || nPosition == xtpBarRight;
  // Lines across the bar above the control, or down beside it.
  const BOOL bHorizontalLines = bSide != bNewColumn;
  if (bHorizontalLines) {
    const int y = rc.top - 4;
    Line(pDC, rcClient.left, y, rcClient.right, y, clr);
    Line(pDC, rcClient.left, y + 1, rcClient.right, y + 1, clrLight);
  } else if (bSide) {
    Line(pDC, rc.left - 4, rc.top + 2, rc.left - 4, rc.bottom, clr);
    Line(pDC, rc.left - 3, rc.top + 2, rc.left - 3, rc.bottom, clrLight);
  } else {
    // On a horizontal bar the line follows the row's height, not the control's, so a low control
    // still gets a separator as tall as its row.
    const CRect& rcRow = pControl->m_rcRow;
    Line(pDC, rc.left - 4, rcRow.top + 2, rc.left - 4, rcRow.bottom, clr);
    Line(pDC, rc.left - 3, rcRow.top + 2, rc.left - 3, rcRow.bottom, clrLight);
  }
  return CSize(0, 0);
}

// Uses the same table entry as the toolbar face, which RefreshMetrics takes from the set's bar
// face colour.
void CXTPCommandBarsVisualStudio2012Theme::FillDockBarBackground(CDC* pDC, CWnd* pDockBar) {
  CRect rc;
  pDockBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, GetColor(XPCOLOR_TOOLBAR_FACE));
}

// Empty on purpose of effect: the inherited row drawing still calls this, and the menu face
// already painted then shows through in the icon column.
void CXTPCommandBarsVisualStudio2012Theme::FillPopupGutter(CDC*, int, int, int, int, int) {}

// The state arguments are ignored and the state is read from the control itself. An open control
// overrides the glyph colour: pressed for a split button on a menu, normal for other types.
void CXTPCommandBarsVisualStudio2012Theme::DrawSubmenuArrow(CDC* pDC, CXTPControl* pControl, int x,
                                                           int y, BOOL, BOOL, BOOL,
                                                           BOOL bPointLeft) {
  COLORREF clr = GetControlGlyphColor(pControl);
  if (IsControlPopuped(pControl))
    clr = pControl->GetType() == xtpControlSplitButtonPopup ? m_pColorSet->m_clrGlyphPressed
                                                            : m_pColorSet->m_clrGlyphNormal;
  // The point (x, y) is the tip of the left arrow, but for the down arrow it is the middle, with a
  // base of five pixels one row above and the tip one row below.
  if (bPointLeft)
    FillTriangle(pDC, clr, CPoint(x + 2, y - 2), CPoint(x + 2, y + 2), CPoint(x, y));
  else
    FillTriangle(pDC, clr, CPoint(x - 2, y - 1), CPoint(x + 2, y - 1), CPoint(x, y + 1));
}

// The arrow has the same place and size as in the base theme, but its colour comes from the glyph
// colours of the set, not from the row's text colour.
void CXTPCommandBarsVisualStudio2012Theme::DrawPopupSubmenuArrow(CDC* pDC, CXTPControl* pControl) {
  const CRect rc = pControl->GetRect();
  const int r = rc.right, m = rc.CenterPoint().y;
  FillTriangle(pDC, GetControlGlyphColor(pControl), CPoint(r - 11, m - 3), CPoint(r - 8, m),
               CPoint(r - 11, m + 3));
}

// Uses the frame colours of the check box that DrawStateBackground draws, so that mark and box
// match in the disabled, hot and normal states.
void CXTPCommandBarsVisualStudio2012Theme::DrawPopupCheckMark(CDC* pDC, CRect rc, BOOL bRadio,
                                                             BOOL bEnabled, BOOL bSelected) {
  const CXTPCommandBarsColorSet& cs = *m_pColorSet;
  const COLORREF clr = !bEnabled   ? cs.m_clrCheckFrameDisabled
                       : bSelected ? cs.m_clrCheckFrameHot
                                   : cs.m_clrCheckFrameNormal;
  if (bRadio) {
    DrawRadioDotGlyph(pDC, rc, bEnabled, clr);
    return;
  }
  // The check mark's rectangle moves four pixels right at unchanged width and loses its top row;
  // the radio dot above uses rc as it is.
  CRect rcCheck(rc.left + 4, rc.top + 1, rc.right + 4, rc.bottom);
  DrawCheckGlyph(pDC, rcCheck, bEnabled, clr);
}

// An open control wins over a selected one. The enabled state plays no part.
COLORREF CXTPCommandBarsVisualStudio2012Theme::GetExpandGlyphColor(CXTPControl* pControl) const {
  if (IsControlPopuped(pControl)) return m_pColorSet->m_clrGlyphPressed;
  return pControl->GetSelected() ? m_pColorSet->m_clrGlyphHot : m_pColorSet->m_clrGlyphNormal;
}

// The clr argument counts only when there is no control; otherwise the control's state decides.
void CXTPCommandBarsVisualStudio2012Theme::DrawTriangleGlyph(CDC* pDC, CXTPControl* pControl,
                                                            CPoint pt0, CPoint pt1, CPoint pt2,
                                                            COLORREF clr) {
  if (pControl) clr = GetExpandGlyphColor(pControl);
  FillTriangle(pDC, clr, pt0, pt1, pt2);
  // A bar above the arrow, from two pixels left of it to its right end.
  const int nLeft = std::min({pt0.x, pt1.x, pt2.x});
  const int nRight = std::max({pt0.x, pt1.x, pt2.x});
  const int nTop = std::min({pt0.y, pt1.y, pt2.y});
  // For an arrow from x = 10 to 14 with its top at y = 8, the bar starts at x = 8, is 14 - 10 + 3
  // = 7 pixels wide and so ends at 14, on row 5.
  pDC->FillSolidRect(nLeft - 2, nTop - 3, nRight - nLeft + 3, 1, clr);
}

// Just the colour is decided here, by the same rule as in DrawTriangleGlyph: the control's state
// if there is a control, else the caller's clr. The shape is left to the base.
void CXTPCommandBarsVisualStudio2012Theme::DrawHiddenControlsChevron(CDC* pDC,
                                                                    CXTPControl* pControl,
                                                                    COLORREF clr, BOOL bDown) {
  CXTPCommandBarsModernUITheme::DrawHiddenControlsChevron(
      pDC, pControl, pControl ? GetExpandGlyphColor(pControl) : clr, bDown);
}
