// The classic edit field: the label, a sunken area in the edit background
// colour, raised or sunken spin halves with their arrows, and the buddy
// button.
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControlEdit.h"

CSize CXTPCommandBarsOffice2000Theme::DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw) {
  const CSize sz = CXTPPaintManager::DrawEditControl(pDC, pEdit, bDraw);
  // A control of the edit type that is no edit control was drawn plainly.
  pEdit = dynamic_cast<CXTPControlEdit*>(reinterpret_cast<CXTPControl*>(pEdit));
  if (!bDraw || !pEdit) return sz;
  const CRect rc = pEdit->GetRect();
  const BOOL bEnabled = pEdit->GetEnabled() != 0;
  CRect rcField(rc.left + pEdit->GetLabelWidth(), rc.top, rc.right, rc.bottom);
  if (bEnabled) {
    CRect rcInside = rcField;
    rcInside.DeflateRect(1, 1);
    pDC->FillSolidRect(rcInside, GetEditBackColor(pEdit));
  }
  DrawComboBoxFrame(pDC, rcField, bEnabled, pEdit->GetSelected());
  pEdit->DrawEditIcon(pDC, CRect(rcField.left + 3, rcField.top + 1, rcField.right - 3, rcField.bottom - 1));
  if (pEdit->IsSpinButtonsVisible()) DrawEditSpinButtons(pDC, pEdit);
  XTPDrawEditBuddyButton(this, pDC, pEdit);
  return CSize(0, 0);
}

void CXTPCommandBarsOffice2000Theme::DrawEditSpinButtons(CDC* pDC, CXTPControlEdit* pEdit) {
  const CRect rcSpin = pEdit->GetSpinButtonsRect();
  const int nMiddle = (rcSpin.top + rcSpin.bottom) / 2;
  const CRect rcUp(rcSpin.left + 1, rcSpin.top + 1, rcSpin.right - 1, nMiddle);
  const CRect rcDown(rcSpin.left + 1, nMiddle, rcSpin.right - 1, rcSpin.bottom - 1);
  const BOOL bEnabled = pEdit->GetEnabled() != 0;
  const int nSelected = pEdit->GetSelected(), nPressed = pEdit->GetPressed();
  const COLORREF clrFace = GetColor(COLOR_BTNFACE);
  const COLORREF clrLight = GetColor(COLOR_WINDOW), clrShadow = GetColor(COLOR_BTNSHADOW);
  if (bEnabled && (nSelected == xtpEditPartSpinUp || nSelected == xtpEditPartSpinDown)) {
    pDC->FillSolidRect(rcSpin, clrFace);
    const BOOL bUpSunken = nPressed == xtpEditPartSpinUp, bDownSunken = nPressed == xtpEditPartSpinDown;
    pDC->Draw3dRect(rcUp, bUpSunken ? clrShadow : clrLight, bUpSunken ? clrLight : clrShadow);
    pDC->Draw3dRect(rcDown, bDownSunken ? clrShadow : clrLight, bDownSunken ? clrLight : clrShadow);
  } else if (bEnabled) {
    CRect rcInside = rcSpin;
    rcInside.DeflateRect(1, 1);
    pDC->FillSolidRect(rcInside, clrFace);
    pDC->Draw3dRect(rcInside, clrLight, clrLight);
  }
  const COLORREF clrArrow = GetColor(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const CPoint ptUp = rcUp.CenterPoint(), ptDown = rcDown.CenterPoint();
  FillTriangle(pDC, clrArrow, CPoint(ptUp.x, ptUp.y - 1), CPoint(ptUp.x - 2, ptUp.y + 1),
               CPoint(ptUp.x + 2, ptUp.y + 1));
  FillTriangle(pDC, clrArrow, CPoint(ptDown.x, ptDown.y + 1), CPoint(ptDown.x - 2, ptDown.y - 1),
               CPoint(ptDown.x + 2, ptDown.y - 1));
}
