// The ribbon command-bar look's controls: state backgrounds, split
// buttons, combo and edit fields, check and option glyphs, drop-down arrows
// and expand buttons, each a row of a theme picture.
#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPRibbonTheme.h"

namespace {

BOOL RtIsKeyboardValue(int nValue) { return nValue == 2 || nValue == 3; }

int RtControlFlags(CXTPControl* pControl) {
  const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps();
  return pOps && pOps->pfnGetControlRibbonFlags ? pOps->pfnGetControlRibbonFlags(pControl) : 0;
}

// The next control of the collection that is shown, or null.
CXTPControl* RtNextShownControl(CXTPControl* pControl) {
  CXTPControls* pControls = pControl->GetControls();
  if (!pControls) return nullptr;
  for (int i = pControl->GetIndex() + 1; i < pControls->GetCount(); ++i) {
    CXTPControl* p = pControls->GetAt(i);
    if (p->IsVisible()) return p;
  }
  return nullptr;
}

}  // namespace

void CXTPRibbonTheme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed,
                                          BOOL bEnabled, BOOL bChecked, BOOL bPopuped,
                                          int barType, int barPosition) {
  if (barType == xtpBarTypePopup) {
    // Only checked and selected menu rows are the pictures'; every other
    // popup case keeps the Office 2003 drawing, with or without an INI.
    if (barPosition != xtpBarPopup || (!bChecked && !bSelected)) {
      CXTPResourceTheme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled, bChecked,
                                             bPopuped, barType, barPosition);
      return;
    }
    const BOOL bTall = rc.Height() > 32;
    if (bChecked) {
      DrawTransparent(pDC, GetThemeImage(L"MENUCHECKEDITEM"), rc, bEnabled ? 0 : 1, 2,
                      CRect(2, 2, 2, 2));
      return;
    }
    if (!bEnabled && !RtIsKeyboardValue(bSelected)) return;
    LPCWSTR lpszName = bEnabled ? (bTall ? L"MENUSELECTEDITEM54" : L"MENUSELECTEDITEM22")
                                : (bTall ? L"MENUSELECTEDDISABLEDITEM54" : L"MENUSELECTEDDISABLEDITEM22");
    DrawTransparent(pDC, GetThemeImage(lpszName), rc, 0, 1, CRect(4, 4, 4, 4));
    return;
  }
  CXTPResourceImage* pImage =
      GetThemeImage(rc.Height() > 32 ? L"TOOLBARBUTTONS50" : L"TOOLBARBUTTONS22");
  const int nRow = GetToolbarButtonRow(bSelected, bPressed, bEnabled, bChecked, bPopuped);
  if (!pImage || nRow < 0) return;
  pImage->DrawImageTransparent(pDC, rc, CRect(8, 8, 8, 8), COLORREF(-1), pImage->GetSource(nRow, 4));
}

void CXTPRibbonTheme::DrawControlStateBackground(CDC* pDC, CXTPControl* pControl) {
  CXTPResourceTheme::DrawControlStateBackground(pDC, pControl);
}

void CXTPRibbonTheme::DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl, CRect rc) {
  const BOOL bButtonGroup = (RtControlFlags(pControl) & XTP_RIBBON_CONTROL_GROUPED) != 0;
  const int nStyle = pControl->GetStyle();
  const BOOL bBelow = nStyle == xtpButtonIconAndCaptionBelow && !bButtonGroup;
  LPCWSTR lpszCommand, lpszDrop;
  if (bButtonGroup) {
    lpszCommand = pControl->GetBeginGroup() || pControl->m_bWrap ? L"TOOLBARBUTTONSSPECIALSPLITLEFT"
                                                                 : L"TOOLBARBUTTONSSPECIALSPLITCENTER";
    CXTPControl* pNext = RtNextShownControl(pControl);
    lpszDrop = !pNext || pNext->GetBeginGroup() || pNext->m_bWrap
                   ? L"TOOLBARBUTTONSSPECIALSPLITDROPDOWNRIGHT"
                   : L"TOOLBARBUTTONSSPECIALSPLITDROPDOWNCENTER";
  } else if (bBelow) {
    lpszCommand = L"TOOLBARBUTTONSSPLIT50";
    lpszDrop = L"TOOLBARBUTTONSSPLITDROPDOWN50";
  } else {
    lpszCommand = L"TOOLBARBUTTONSSPLIT22";
    lpszDrop = L"TOOLBARBUTTONSSPLITDROPDOWN22";
  }
  CXTPResourceImage* pCommand = GetThemeImage(lpszCommand);
  CXTPResourceImage* pDrop = GetThemeImage(lpszDrop);
  if (!pCommand || !pDrop) return;

  const int S = pControl->GetSelected(), P = pControl->GetPressed();
  const int E = pControl->GetEnabled(), C = pControl->GetChecked();
  const BOOL bPop = IsControlPopuped(pControl);
  pDC->SetTextColor(E ? RGB(21, 66, 139) : RGB(141, 141, 141));
  pDC->SetBkMode(TRANSPARENT);

  CRect rcCommand, rcDrop;
  const int W = m_nSplitButtonDropDownWidth;
  if (!bBelow) {
    rcCommand = CRect(rc.left, rc.top, rc.right - W, rc.bottom);
    rcDrop = CRect(rc.right - W, rc.top, rc.right, rc.bottom);
  } else {
    const int H = m_nEditHeight > 0 ? m_nTextHeight : std::max(m_nTextHeight + 3, 22);
    const int D = 2 * H - 17;
    rcCommand = CRect(rc.left, rc.top, rc.right, rc.bottom - D);
    rcDrop = CRect(rc.left, rc.bottom - D, rc.right, rc.bottom);
  }
  const int nShift = bButtonGroup ? 1 : 0;
  const int nCommandRow = GetSplitCommandRow(S, P, E, C, bPop, m_bFlatGroups);
  const int nDropRow = GetSplitDropRow(S, P, E, C, bPop, m_bFlatGroups);
  CXTPCommandBar* pBar = pControl->GetParent();
  // Row 0 of the button-group pictures is the idle look.
  if (nCommandRow >= 0 || bButtonGroup)
    DrawKeyed(pDC, pCommand, rcCommand, nCommandRow + nShift, 6 + nShift, CRect(2, 2, 2, 2),
              IsRibbonGlassRect(pBar, rcCommand));
  if (nDropRow >= 0 || bButtonGroup)
    DrawKeyed(pDC, pDrop, rcDrop, nDropRow + nShift, 5 + nShift, CRect(2, 2, 2, 2),
              IsRibbonGlassRect(pBar, rcDrop));
  if (!bBelow)
    DrawSubmenuArrow(pDC, pControl, rc.right - W / 2 - 1, (rc.top + rc.bottom) / 2, S, bPop,
                     E != 0 && E != 4, FALSE);
}

CSize CXTPRibbonTheme::DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox, BOOL bDraw) {
  if (!bDraw) return CXTPPaintManager::DrawComboBoxControl(pDC, pComboBox, FALSE);
  CXTPFontDC font(pDC, &m_fontIcon);
  CXTPPaintManager::DrawComboBoxControl(pDC, pComboBox, TRUE);
  const CRect rc = pComboBox->GetRect();
  const int W = pComboBox->GetLabelWidth(), d = pComboBox->GetThumbWidth();
  const BOOL bEnabled = pComboBox->GetEnabled() != 0;
  const int nSelected = pComboBox->GetSelected();
  const BOOL bDropped = pComboBox->IsPopupOpen();
  CXTPCommandBar* pBar = pComboBox->GetParent();
  const BOOL bPopupBar = pBar && pBar->GetType() == xtpBarTypePopup;
  const CRect rcField(rc.left + W, rc.top, rc.right, rc.bottom);
  const CRect rcButton(rc.right - d, rc.top, rc.right, rc.bottom);
  const COLORREF clrField = GetEditBackColor(pComboBox);
  const COLORREF clrBorder = GetColor(XPCOLOR_EDITCTRLBORDER);
  int nRow = 0;
  if (!bEnabled) {
    pDC->FillSolidRect(rcField, GetColor(COLOR_3DFACE));
    const COLORREF clr = RtIsKeyboardValue(nSelected) ? clrBorder : m_clrEditDisabledBorder;
    pDC->Draw3dRect(rcField, clr, clr);
    nRow = 4;
  } else if (bDropped || nSelected) {
    pDC->FillSolidRect(rcField, clrField);
    pDC->Draw3dRect(rcField, clrBorder, clrBorder);
    nRow = bDropped ? 3 : pComboBox->GetDropDown() && !pComboBox->IsFocused() && nSelected == 1 ? 1 : 2;
  } else {
    if (!bPopupBar) pDC->FillSolidRect(rcField, clrField);
    pDC->Draw3dRect(rcField, clrBorder, clrBorder);
  }
  DrawTransparent(pDC, GetThemeImage(L"TOOLBARBUTTONSCOMBODROPDOWN"), rcButton, nRow, 5,
                  CRect(2, 2, 2, 2));
  pComboBox->DrawEditText(pDC, CRect(rc.left + W + 3, rc.top + 1, rc.right - d, rc.bottom - 1));
  DrawSubmenuArrow(pDC, pComboBox, rcButton.CenterPoint().x, rcButton.CenterPoint().y, nSelected,
                   bDropped, bEnabled, FALSE);
  if (pComboBox->HasDwmCompositedRect()) MakeRectOpaque(pDC, rcField);
  return CSize(0, 0);
}

CSize CXTPRibbonTheme::DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw) {
  if (!bDraw) return CXTPPaintManager::DrawEditControl(pDC, pEdit, FALSE);
  CXTPCommandBar* pBar = pEdit->GetParent();
  const BOOL bPopupBar = pBar && pBar->GetType() == xtpBarTypePopup;
  const BOOL bEnabled = pEdit->GetEnabled() != 0;
  const int nSelected = pEdit->GetSelected();
  pDC->SetTextColor(bPopupBar ? GetColor(!bEnabled ? XPCOLOR_GRAYTEXT
                                         : nSelected ? XPCOLOR_HIGHLIGHT_TEXT
                                                     : XPCOLOR_MENUBAR_TEXT)
                              : GetColor(bEnabled ? XPCOLOR_TOOLBAR_TEXT : 60));
  CXTPPaintManager::DrawEditControl(pDC, pEdit, TRUE);
  // A control of the edit type that is no edit control was drawn plainly.
  pEdit = dynamic_cast<CXTPControlEdit*>(reinterpret_cast<CXTPControl*>(pEdit));
  if (!pEdit) return CSize(0, 0);
  const CRect rc = pEdit->GetRect();
  const int W = pEdit->GetLabelWidth();
  CRect rcField(rc.left + W, rc.top, rc.right, rc.bottom);
  const COLORREF clrField = GetEditBackColor(pEdit);
  const COLORREF clrBorder = GetColor(XPCOLOR_EDITCTRLBORDER);
  if (!bEnabled) {
    rcField.left += 1;
    pDC->FillSolidRect(rcField, clrField);
    const COLORREF clr = RtIsKeyboardValue(nSelected) ? clrBorder : m_clrEditDisabledBorder;
    pDC->Draw3dRect(rcField, clr, clr);
  } else {
    if (!bPopupBar || nSelected) pDC->FillSolidRect(rcField, clrField);
    pDC->Draw3dRect(rcField, clrBorder, clrBorder);
  }
  pEdit->DrawEditIcon(pDC, CRect(rc.left + W + 3, rc.top + 1, rc.right - 3, rc.bottom - 1));
  // Missing spin pictures end only the spin buttons: the buddy button and
  // the field's opacity on glass would otherwise be lost with them.
  if (pEdit->IsSpinButtonsVisible()) DrawSpinButtons(pDC, pEdit);
  XTPDrawEditBuddyButton(this, pDC, pEdit);
  if (pEdit->HasDwmCompositedRect()) MakeRectOpaque(pDC, rcField);
  return CSize(0, 0);
}

void CXTPRibbonTheme::DrawSpinButtons(CDC* pDC, CXTPControlEdit* pEdit) {
  if (!m_pImages->IsLoaded()) return;
  CXTPResourceImage* pBack = GetThemeImage(L"TOOLBARBUTTONSPINARROWSVERTICAL");
  const CRect rc = pEdit->GetRect();
  const int M = (rc.top + rc.bottom) / 2;
  const CRect rcUp(rc.right - 18, rc.top + 1, rc.right - 1, M);
  const CRect rcDown(rc.right - 18, M, rc.right - 1, rc.bottom - 1);
  CXTPResourceImage* pArrows =
      GetThemeImage(rcUp.Width() > 12 && rcUp.Height() > 12 ? L"CONTROLGALLERYSCROLLARROWGLYPHS"
                                                            : L"TOOLBARBUTTONSPINARROWGLYPHS");
  if (!pBack || !pArrows) return;
  const int S = pEdit->GetSelected(), P = pEdit->GetPressed();
  const BOOL bEnabled = pEdit->GetEnabled() != 0;
  DrawTransparent(pDC, pBack, rcUp, GetSpinRow(TRUE, S, P, bEnabled), 10, CRect(0, 0, 0, 0));
  DrawTransparent(pDC, pBack, rcDown, GetSpinRow(FALSE, S, P, bEnabled), 10, CRect(0, 0, 0, 0));
  DrawCentred(pDC, pArrows, rcUp, GetSpinArrowRow(TRUE, S, P, bEnabled), 16);
  DrawCentred(pDC, pArrows, rcDown, GetSpinArrowRow(FALSE, S, P, bEnabled), 16);
}

CSize CXTPRibbonTheme::DrawCheckBoxGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected,
                                         BOOL bPressed, int nChecked, BOOL bEnabled) {
  if (!bDraw) return CSize(13, 13);
  if (!m_pImages->IsLoaded()) return CSize(0, 0);
  if (CXTPResourceImage* pImage = GetThemeImage(L"TOOLBARBUTTONCHECKBOX"))
    pImage->DrawImage(pDC, rc,
                      pImage->GetSource(GetCheckBoxRow(bSelected, bPressed, bEnabled, nChecked, FALSE), 12));
  return CSize(13, 13);
}

CSize CXTPRibbonTheme::DrawRadioButtonGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected,
                                            BOOL bPressed, int nChecked, BOOL bEnabled) {
  if (!bDraw) return CSize(13, 13);
  if (!m_pImages->IsLoaded()) return CSize(0, 0);
  if (CXTPResourceImage* pImage = GetThemeImage(L"TOOLBARBUTTONRADIOBUTTON"))
    pImage->DrawImage(pDC, rc,
                      pImage->GetSource(GetCheckBoxRow(bSelected, bPressed, bEnabled, nChecked, TRUE), 8));
  return CSize(13, 13);
}

void CXTPRibbonTheme::DrawSubmenuArrow(CDC* pDC, CXTPControl* pControl, int x, int y,
                                       BOOL bSelected, BOOL bPopuped, BOOL bEnabled,
                                       BOOL bPointLeft) {
  if (bPointLeft) {
    CXTPResourceTheme::DrawSubmenuArrow(pDC, pControl, x, y, bSelected, bPopuped, bEnabled,
                                        bPointLeft);
    return;
  }
  CXTPResourceImage* pImage = GetThemeImage(L"TOOLBARBUTTONDROPDOWNGLYPH");
  if (!pImage) return;
  const CRect rc(x - 2, y - 2, x + 3, y + 2);
  const int nRow = !bEnabled ? 3 : bSelected ? 1 : 0;
  DrawKeyed(pDC, pImage, rc, nRow, 4, CRect(0, 0, 0, 0),
            pControl && IsRibbonGlassRect(pControl->GetParent(), rc));
}

CSize CXTPRibbonTheme::DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl,
                                         CXTPCommandBar* pBar, BOOL bDraw, void* pParam) {
  if (nKind != 0 || !pControl || !pBar)
    return CXTPResourceTheme::DrawSpecialButton(pDC, nKind, pControl, pBar, bDraw, pParam);
  const int nPosition = pBar->GetPosition();
  const BOOL bVertical = XTPIsVerticalBarPosition(nPosition) || nPosition == xtpBarPopup;
  if (!bDraw) {
    const CSize sz = pParam ? *static_cast<CSize*>(pParam) : CSize(0, 0);
    pControl->SetRect(bVertical ? CRect(0, sz.cy - 12, sz.cx, sz.cy) : CRect(sz.cx - 12, 0, sz.cx, sz.cy));
    return CSize(0, 0);
  }
  if (!m_pImages->IsLoaded()) return CSize(0, 0);
  const CRect rc = pControl->GetRect();
  const BOOL bPopuped = IsControlPopuped(pControl);
  const int nRow = bPopuped ? 2 : pControl->GetSelected() ? 1 : 0;
  if (pBar->IsDwmEnabled()) {
    CXTPResourceImage* pImage = GetThemeImage(L"RIBBONQUICKACCESSBUTTON");
    if (!pImage) return CXTPResourceTheme::DrawSpecialButton(pDC, nKind, pControl, pBar, bDraw, pParam);
    const CRect rcSrc = pImage->GetSource(nRow, 5);
    const CPoint pt((rc.left + rc.right - rcSrc.Width()) / 2, (rc.top + rc.bottom - rcSrc.Height()) / 2);
    pImage->DrawImageKeyed(pDC, CRect(pt, rcSrc.Size()), CRect(3, 3, 3, 3), 1, rcSrc);
    return CSize(0, 0);
  }
  CXTPResourceImage* pImage =
      GetThemeImage(bVertical ? L"TOOLBAREXPANDBUTTONVERTICAL" : L"TOOLBAREXPANDBUTTONHORIZONTAL");
  if (!pImage) return CXTPResourceTheme::DrawSpecialButton(pDC, nKind, pControl, pBar, bDraw, pParam);
  DrawTransparent(pDC, pImage, rc, nRow, 3, CRect(3, 3, 3, 3));
  CRect rcGlyph = rc;
  if (bVertical)
    rcGlyph.OffsetRect(0, -1);
  else
    rcGlyph.OffsetRect(-1, 0);
  const BOOL bHidden = pParam && *static_cast<BOOL*>(pParam);
  DrawExpandGlyphs(pDC, bVertical, bHidden, GetColor(COLOR_3DHIGHLIGHT), rcGlyph + CPoint(1, 1));
  DrawExpandGlyphs(pDC, bVertical, bHidden,
                   GetColor(pControl->GetSelected() && !bPopuped ? XPCOLOR_HIGHLIGHT_TEXT
                                                                 : XPCOLOR_TOOLBAR_TEXT),
                   rcGlyph);
  return CSize(0, 0);
}
