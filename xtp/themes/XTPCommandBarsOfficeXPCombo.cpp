// The flat combo box: a field framed in the edit border colour, the hot
// field and drop-down button in the highlight colours, the arrow by state.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

// The root painter does the measuring and also draws first; the field, button, text and arrow are
// then painted over its result.
CSize CXTPCommandBarsOfficeXPTheme::DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox,
                                                        BOOL bDraw) {
  if (!bDraw) return CXTPPaintManager::DrawComboBoxControl(pDC, pComboBox, FALSE);
  CXTPPaintManager::DrawComboBoxControl(pDC, pComboBox, TRUE);
  CXTPFontDC font(pDC, &m_fontIcon);
  const CRect rc = pComboBox->GetRect();
  const int W = pComboBox->GetLabelWidth(), d = pComboBox->GetThumbWidth();
  const BOOL bEnabled = pComboBox->GetEnabled() != 0;
  const int nSelected = pComboBox->GetSelected();
  const BOOL bDropped = pComboBox->IsPopupOpen();
  CXTPCommandBar* pBar = pComboBox->GetParent();
  const BOOL bPopupBar = pBar && pBar->GetType() == xtpBarTypePopup;
  const COLORREF clrField = GetEditBackColor(pComboBox);
  CRect rcField(rc.left + W, rc.top, rc.right, rc.bottom);
  CRect rcButton(rc.right - d, rc.top, rc.right, rc.bottom);

  if (!bEnabled) {
    rcField.left += 1;
    pDC->FillSolidRect(rcField, clrField);
    FrameRect(pDC, rcField, nSelected == 2 || nSelected == 3 ? 32 : 40);
  } else {
    pDC->FillSolidRect(CRect(rc.left + W + 1, rc.top + 1, rc.right - d + 1, rc.bottom - 1), clrField);
    if (nSelected) {
      // The earlier fill stops near the button, so the whole field is filled again to give the
      // highlighted button a clean ground. An open list is passed on as pressed.
      pDC->FillSolidRect(rcField, clrField);
      FrameRect(pDC, rcField, 32);
      DrawStateBackground(pDC, rcButton, TRUE, bDropped, TRUE, FALSE, FALSE, xtpBarTypeNormal,
                          pBar ? pBar->GetPosition() : xtpBarTop);
    } else {
      FrameRect(pDC, rcField, 53);
      CRect rcInner(rcButton.left, rcButton.top + 1, rcButton.right - 1, rcButton.bottom - 1);
      if (bPopupBar) {
        FillAndFrame(pDC, rcInner, 53, 5);
      } else {
        // On a toolbar the idle button's frame takes the field colour and so disappears into the
        // field; in a popup bar it stays visible.
        pDC->Draw3dRect(rcInner, clrField, clrField);
      }
    }
  }
  // The text starts three pixels after the label and ends where the button begins.
  pComboBox->DrawEditText(pDC, CRect(rc.left + W + 3, rc.top + 1, rc.right - d, rc.bottom - 1));
  CRect rcGlyph = rcButton;
  rcGlyph.DeflateRect(1, 1);
  // The order decides: disabled beats an open list, and an open list beats mere selection.
  const int nArrow = !bEnabled ? 40 : bDropped ? 47 : nSelected ? 45 : 46;
  DrawDropDownGlyph(pDC, rcGlyph, GetColor(nArrow));
  return CSize(0, 0);
}
