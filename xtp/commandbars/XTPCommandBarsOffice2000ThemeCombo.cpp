// The classic combo box: the label, a sunken edit area in the edit
// background colour and the raised drop-down button.
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/common/XTPGdiObjectDC.h"

CSize CXTPCommandBarsOffice2000Theme::DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox,
                                                          BOOL bDraw) {
  if (!bDraw) return CXTPPaintManager::DrawComboBoxControl(pDC, pComboBox, FALSE);
  CXTPFontDC font(pDC, &m_fontIcon);
  CXTPPaintManager::DrawComboBoxControl(pDC, pComboBox, TRUE);
  const CRect rc = pComboBox->GetRect();
  const BOOL bEnabled = pComboBox->GetEnabled() != 0;
  const int nSelected = pComboBox->GetSelected();
  CRect rcField(rc.left + pComboBox->GetLabelWidth(), rc.top, rc.right, rc.bottom);
  CRect rcButton(rcField.right - pComboBox->GetThumbWidth(), rcField.top, rcField.right,
                 rcField.bottom);
  if (bEnabled) {
    CRect rcInside = rcField;
    rcInside.DeflateRect(1, 1);
    pDC->FillSolidRect(rcInside, GetEditBackColor(pComboBox));
  }
  pComboBox->DrawEditText(pDC, CRect(rcField.left + 3, rcField.top + 1, rcButton.left + 1,
                                     rcField.bottom - 1));
  DrawComboBoxDropButton(pDC, rcButton, bEnabled, nSelected, pComboBox->IsPopupOpen());
  DrawComboBoxFrame(pDC, rcField, bEnabled, nSelected);
  return CSize(0, 0);
}
