// The Office XP menu rows: highlight, icon column, check square, split
// divider, submenu arrow and label bands, and the rows of command lists.
#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

namespace {

// Tested against the bar's m_dwStyle. While it is set, the check cell starts at the row's left
// edge, and a label band can be made to start after the icon column.
constexpr DWORD kXpMenusOldPopupFlag = 0x400000;
// Below this difference from the checked highlight black does not stand out.
constexpr float kXpMenusCheckContrast = 50.0f;

// The enabled state is a number, not a plain flag. A split button with state 5 counts as disabled
// here although the value is not zero, so the row code should ask this helper and not test
// GetEnabled itself.
BOOL XpMenusEnabled(CXTPControl* pControl) {
  const int nEnabled = pControl->GetEnabled();
  if (pControl->GetType() == xtpControlSplitButtonPopup && nEnabled == 5) return FALSE;
  return nEnabled != 0;
}

// A row the collapsed popup hid until it was expanded.
BOOL XpMenusIsExpandedRow(CXTPCommandBar* pBar, CXTPControl* pControl) {
  // A null bar is allowed: the cast then gives null and the answer is FALSE.
  auto* pPopup = dynamic_cast<CXTPPopupBar*>(pBar);
  CXTPCommandBars* pCommandBars = pBar ? pBar->GetCommandBars() : nullptr;
  return pPopup && pPopup->IsExpanded() && pCommandBars &&
         !pCommandBars->GetOptions()->bAlwaysShowFullMenus &&
         pCommandBars->IsControlHidden(pControl);
}

}  // namespace

CSize CXTPCommandBarsOfficeXPTheme::DrawPopupBarControl(CDC* pDC, CXTPControl* pControl,
                                                        BOOL bDraw) {
  // Measuring is left wholly to the base. Drawing paints the background, check square, icon and
  // arrow here and then ends with the base call, for which font, text colour and background mode
  // are already set.
  if (!bDraw) return CXTPPaintManager::DrawPopupBarControl(pDC, pControl, FALSE);
  CXTPFontDC font(pDC, GetControlFont(pControl));
  CXTPCommandBar* pBar = pControl->GetParent();
  const CRect rc = pControl->GetRect();
  const int nType = pControl->GetType();
  // Keyboard selection (2 or 3) matters to disabled rows.
  const int nSelected = pControl->GetSelected();
  const BOOL bSelected = nSelected != 0;
  const BOOL bEnabled = XpMenusEnabled(pControl);
  const int nChecked = pControl->GetChecked();
  const BOOL bOldPopup = pBar && (pBar->m_dwStyle & kXpMenusOldPopupFlag);
  const CSize szIcon = GetControlImageSize(pControl);
  // The cell is square in neither direction by rule; it is as wide as the larger of text and icon
  // plus four. Text 13 high with a 16 pixel icon gives max(17, 20) = 20.
  const int nCell = std::max(m_nTextHeight + 4, static_cast<int>(szIcon.cx) + 4);
  const int nGutter = GetPopupGutterWidth(pBar);
  CXTPImageManagerIcon* pIcon = nullptr;
  // pIcon stays null when there is no icon to show, and a checked row then gets a check mark in
  // its place.
  if (pControl->GetIconId() > 0 && pControl->GetStyle() != xtpButtonCaption &&
      pControl->GetImageManager())
    pIcon = pControl->GetImage(szIcon.cx);

  if (XpMenusIsExpandedRow(pBar, pControl) && rc.left < nGutter)
    FillPopupGutter(pDC, rc.left - 1, rc.top, nGutter, rc.Height(), TRUE);

  if (nType == xtpControlLabel) {
    // A label band leaves the icon column free only when all three conditions hold; otherwise it
    // spans the whole row.
    const int nOffset = bOldPopup && rc.left <= nGutter && m_bPopupGutterForLabels ? nGutter : 0;
    FillPopupLabelBackground(pDC, CRect(rc.left + nOffset, rc.top, rc.right, rc.bottom));
  } else {
    // The row is drawn as unchecked even if it is checked, because the checked look belongs to the
    // small square drawn further down. nSelected is passed as the raw number, since
    // DrawStateBackground tells 2 and 3 from 1.
    DrawStateBackground(pDC, rc, nSelected, FALSE, bEnabled, FALSE, FALSE, xtpBarTypePopup,
                        xtpBarPopup);
  }
  if (nType == xtpControlSplitButtonPopup) DrawPopupSplitDivider(pDC, pControl);

  CRect rcCell(rc.left, rc.top, rc.left + nCell, rc.bottom);
  if (!bOldPopup) rcCell.OffsetRect(m_nPopupBarTextPadding / 2, 0);
  const CPoint ptCentre = rcCell.CenterPoint();
  // The square is two pixels larger than the icon on each side: a 16 by 16 icon in a cell centred
  // on x = 10 gives a square from x = 0 to 20.
  const CRect rcCheck(CPoint(ptCentre.x - (szIcon.cx + 4) / 2, ptCentre.y - (szIcon.cy + 4) / 2),
                      CSize(szIcon.cx + 4, szIcon.cy + 4));
  // With two columns the icon moves one cell right; the check stays.
  const BOOL bDoubleGutter = HasDoubleGutter(pBar);
  const CPoint ptIcon = bDoubleGutter ? CPoint(ptCentre.x + nCell, ptCentre.y) : ptCentre;
  // The square must be painted before the icon, which lies on top of it when there is one column.
  // nChecked keeps its number because the value 2 selects another fill.
  if (nChecked)
    DrawStateBackground(pDC, rcCheck, nSelected, FALSE, bEnabled, nChecked, FALSE, xtpBarTypePopup,
                        xtpBarPopup);
  if (pIcon) {
    const CSize szImage = FitImageSize(pIcon, szIcon.cx, szIcon.cy);
    const CPoint pt(ptIcon.x - szImage.cx / 2, ptIcon.y - szImage.cy / 2);
    DrawControlImage(pDC, pt, szImage, pIcon, bSelected, FALSE, bEnabled, nChecked, FALSE, FALSE);
  }
  // In a single column the icon already fills the square, so the mark is left out there.
  if (nChecked && (!pIcon || bDoubleGutter))
    DrawPopupCheckMark(pDC, rcCheck, nType == xtpControlRadioButton, bEnabled, bSelected);

  pDC->SetTextColor(GetControlStateTextColor(pControl));
  pDC->SetBkMode(TRANSPARENT);
  if (XTPIsPopupControlType(nType)) DrawPopupSubmenuArrow(pDC, pControl);
  return CXTPPaintManager::DrawPopupBarControl(pDC, pControl, TRUE);
}

// The mark is grey when disabled. Otherwise it is black, or white where black would not stand out
// from the checked highlight. Selection has no effect here.
void CXTPCommandBarsOfficeXPTheme::DrawPopupCheckMark(CDC* pDC, CRect rc, BOOL bRadio,
                                                      BOOL bEnabled, BOOL) {
  COLORREF clr = GetColor(XPCOLOR_DISABLED);
  if (bEnabled) {
    const BOOL bBlackStandsOut = CXTPColorManager::ColorsContrast(
        RGB(0, 0, 0), GetColor(XPCOLOR_HIGHLIGHT_CHECKED), kXpMenusCheckContrast);
    clr = bBlackStandsOut ? RGB(0, 0, 0) : RGB(255, 255, 255);
  }
  if (bRadio)
    DrawRadioDotGlyph(pDC, rc, bEnabled, clr);
  else
    DrawCheckGlyph(pDC, rc, bEnabled, clr);
}

// Draws over the row background, so it must run after it. An open split button gets its whole drop
// part filled and framed as pushed; in the other states there is just a one-pixel line, which
// stops one pixel short of the row's top and bottom.
void CXTPCommandBarsOfficeXPTheme::DrawPopupSplitDivider(CDC* pDC, CXTPControl* pControl) {
  const CRect rc = pControl->GetRect();
  const BOOL bSelected = pControl->GetSelected() != 0;
  const BOOL bEnabled = XpMenusEnabled(pControl);
  if (bEnabled && bSelected && IsControlPopuped(pControl)) {
    FillAndFrame(pDC, CRect(rc.right - m_nSplitButtonPopupWidth, rc.top, rc.right, rc.bottom),
                 XPCOLOR_HIGHLIGHT_PUSHED, XPCOLOR_HIGHLIGHT_BORDER);
    return;
  }
  const COLORREF clr = !bEnabled   ? GetControlStateTextColor(pControl)
                       : bSelected ? GetColor(XPCOLOR_HIGHLIGHT_BORDER)
                                   : GetColor(COLOR_3DSHADOW);
  pDC->FillSolidRect(rc.right - m_nSplitButtonPopupWidth, rc.top + 1, 1, rc.Height() - 2, clr);
}

void CXTPCommandBarsOfficeXPTheme::DrawPopupSubmenuArrow(CDC* pDC, CXTPControl* pControl) {
  const CRect rc = pControl->GetRect();
  const int cy = rc.CenterPoint().y;
  // This is the same condition under which DrawPopupSplitDivider paints the pushed fill, so the
  // arrow needs the text colour that goes with that fill. Keep the two tests in step.
  const BOOL bOpenSplit = pControl->GetType() == xtpControlSplitButtonPopup &&
                          XpMenusEnabled(pControl) && pControl->GetSelected() &&
                          IsControlPopuped(pControl);
  const COLORREF clr =
      bOpenSplit ? GetColor(XPCOLOR_PUSHED_TEXT) : GetControlStateTextColor(pControl);
  FillTriangle(pDC, clr, CPoint(rc.right - 11, cy - 3), CPoint(rc.right - 8, cy),
               CPoint(rc.right - 11, cy + 3));
}

void CXTPCommandBarsOfficeXPTheme::FillPopupLabelBackground(CDC* pDC, CRect rc) {
  pDC->FillSolidRect(rc, GetColor(XPCOLOR_LABEL));
}

// Measuring returns the icon column's width and the row height, and works without a DC. When
// drawing, a null control still gets the empty row face and icon column, and the result is then a
// zero size.
CSize CXTPCommandBarsOfficeXPTheme::DrawCommandListItem(CDC* pDC, CXTPControl* pControl, CRect rc,
                                                        BOOL bSelected, BOOL bDraw,
                                                        CXTPCommandBars* pCommandBars) {
  CSize szIcon(16, 16);
  const CSize szOwn = pCommandBars ? pCommandBars->GetOptions()->szIcons : CSize(0, 0);
  // One positive dimension is enough for the size from the options to win over the automatic one.
  if (szOwn.cx > 0 || szOwn.cy > 0) {
    szIcon = szOwn;
  } else if (m_bAutoResizeIcons) {
    // Icon sizes go in steps of eight and never below 16. Text height 13 gives 8 * (18 / 8) = 16,
    // and text height 30 gives 8 * (26 / 8) = 24.
    const int s = 8 * std::max((std::max(m_nTextHeight, 22) - 4) / 8, 2);
    szIcon = CSize(s, s);
  }
  const int W = std::max(static_cast<int>(szIcon.cx) + 4, m_nTextHeight + 4);
  const int H = std::max(static_cast<int>(szIcon.cy) + 6, m_nTextHeight);
  if (!bDraw || !pDC) return CSize(W, H);

  pDC->FillSolidRect(rc, GetColor(XPCOLOR_MENUBAR_FACE));
  FillPopupGutter(pDC, 0, rc.top, W + 1, rc.Height(), FALSE);
  if (!pControl) return CSize(0, 0);
  // A list row has no keyboard, pressed or checked state: TRUE is 1, so it takes the plain hot
  // look.
  if (bSelected)
    DrawStateBackground(pDC, rc, TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup, xtpBarPopup);

  const int nType = pControl->GetType();
  const XTPButtonStyle style = pControl->GetStyle();
  // With the automatic style a plain popup shows no icon, while the other control types do.
  const BOOL bWantsIcon = style == xtpButtonIcon || style == xtpButtonIconAndCaption ||
                          (style == xtpButtonAutomatic && nType != xtpControlPopup);
  CXTPImageManagerIcon* pIcon =
      bWantsIcon && pControl->GetIconId() > 0 ? pControl->GetImage(szIcon.cx) : nullptr;
  if (pIcon) {
    const CSize szImage = FitImageSize(pIcon, szIcon.cx, szIcon.cy);
    const CPoint pt(rc.left + (W - szImage.cx) / 2, rc.top + (rc.Height() - szImage.cy) / 2);
    DrawControlImage(pDC, pt, szImage, pIcon, bSelected, FALSE, TRUE, FALSE, FALSE, FALSE);
  }

  const COLORREF clrText =
      GetStateTextColor(bSelected, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup, xtpBarPopup);
  pDC->SetTextColor(clrText);
  pDC->SetBkMode(TRANSPARENT);
  // The font has to be selected before the caption is measured for the edit and combo fields
  // below.
  CXTPFontDC font(pDC, &m_fontRegular);
  CString strCaption = pControl->GetCaption();
  CXTPDrawHelpers::RemoveAmpersands(strCaption);
  CRect rcText(rc.left + W + 8, rc.top, rc.right, rc.bottom);
  const int cy = rc.CenterPoint().y;

  if (XTPIsPopupControlType(nType)) {
    FillTriangle(pDC, clrText, CPoint(rc.right - 7, cy), CPoint(rc.right - 12, cy - 5),
                 CPoint(rc.right - 12, cy + 5));
    rcText.right -= 7;
    // A split button's caption must end at the divider, 20 pixels from the right, which replaces
    // the seven pixel cut just made.
    if (nType == xtpControlSplitButtonPopup) {
      pDC->FillSolidRect(rc.right - 20, rc.top + 1, 1, rc.Height() - 2,
                         GetColor(bSelected ? XPCOLOR_HIGHLIGHT_BORDER : COLOR_3DSHADOW));
      rcText.right = rc.right - 20;
    }
  }
  if (nType == xtpControlComboBox || nType == xtpControlEdit) {
    CRect rcCalc(0, 0, 0, 0);
    pDC->DrawText(strCaption, rcCalc, DT_CALCRECT | DT_SINGLELINE);
    // The caption starts eight pixels after the icon column and the field five pixels after the
    // caption. With W = 20 and a caption 40 wide, the text covers 28 to 68 and the field starts at
    // 73.
    const CRect rcField(rc.left + W + 13 + rcCalc.Width(), rc.top, rc.right, rc.bottom);
    FillAndFrame(pDC, rcField, COLOR_WINDOW, bSelected ? XPCOLOR_HIGHLIGHT_BORDER : COLOR_3DFACE);
    if (nType == xtpControlComboBox) {
      // The button's width follows the text height: 13 gives 15.
      const int nButton = pDC->GetTextExtent(L" ").cy + 2;
      CRect rcButton(rcField.right - nButton, rcField.top, rcField.right, rcField.bottom);
      if (bSelected) {
        DrawStateBackground(pDC, rcButton, TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                            xtpBarPopup);
      } else {
        CRect rcInside = rcButton;
        rcInside.DeflateRect(2, 2);
        pDC->FillSolidRect(rcInside, GetColor(COLOR_3DFACE));
      }
      rcButton.DeflateRect(1, 1);
      DrawDropDownGlyph(pDC, rcButton,
                        GetColor(bSelected ? XPCOLOR_HIGHLIGHT_TEXT : XPCOLOR_TOOLBAR_TEXT));
    }
  }
  pDC->DrawText(strCaption, rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  return CSize(W, H);
}
