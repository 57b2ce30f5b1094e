// The flat edit field: a field framed in the edit border colour (the
// highlight border while hot), flat spin halves in the highlight colours
// and the buddy button.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

// The base call comes first because it yields the size, which is the result when bDraw is FALSE.
// When drawing, the field goes down first, then the icon, the spin halves and the buddy button
// over it, and the result is a zero size.
CSize CXTPCommandBarsOfficeXPTheme::DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw) {
  const CSize sz = CXTPPaintManager::DrawEditControl(pDC, pEdit, bDraw);
  // A control of the edit type that is no edit control was drawn plainly.
  pEdit = dynamic_cast<CXTPControlEdit*>(reinterpret_cast<CXTPControl*>(pEdit));
  if (!bDraw || !pEdit) return sz;
  const CRect rc = pEdit->GetRect();
  const int W = pEdit->GetLabelWidth();
  const BOOL bEnabled = pEdit->GetEnabled() != 0;
  const int nSelected = pEdit->GetSelected(), nPressed = pEdit->GetPressed();
  const BOOL bSpin = pEdit->IsSpinButtonsVisible();
  const COLORREF clrField = GetEditBackColor(pEdit);
  CRect rcField(rc.left + W, rc.top, rc.right, rc.bottom);
  if (!bEnabled) {
    rcField.left += 1;
    pDC->FillSolidRect(rcField, clrField);
    // Entry 32 marks the keyboard selection states 2 and 3, so a disabled field still shows where
    // the selection stands.
    FrameRect(pDC, rcField, nSelected == 2 || nSelected == 3 ? 32 : 40);
  } else {
    // The fill starts one pixel inside the frame. For a control 100 wide with a 30 pixel label it
    // covers x 31 to 99, or 31 to 83 with spin buttons.
    const int nWidth = bSpin ? rc.right - rc.left - W - 18 : rc.right - rc.left - W - 2;
    pDC->FillSolidRect(rc.left + W + 1, rc.top + 1, nWidth, rc.bottom - rc.top - 2, clrField);
    FrameRect(pDC, rcField, nSelected ? 32 : 53);
  }
  pEdit->DrawEditIcon(pDC, CRect(rc.left + W + 3, rc.top + 1, rc.right - 3, rc.bottom - 1));

  if (bSpin) {
    const CRect rcSpin = pEdit->GetSpinButtonsRect();
    // Both halves meet at this row. With top 1 and bottom 20 it is 10, so the lower half gets the
    // odd pixel.
    const int nMiddle = (rcSpin.top + rcSpin.bottom) / 2;
    const CRect rcUp(rcSpin.left, rcSpin.top, rcSpin.right, nMiddle);
    const CRect rcDown(rcSpin.left, nMiddle, rcSpin.right, rcSpin.bottom);
    if (bEnabled && nSelected) {
      pDC->FillSolidRect(rcSpin, GetColor(31));
      // The pressed half covers the hot fill, and the divider lines come last so that neither fill
      // hides them.
      if (nPressed == xtpEditPartSpinUp) pDC->FillSolidRect(rcUp, GetColor(33));
      if (nPressed == xtpEditPartSpinDown) pDC->FillSolidRect(rcDown, GetColor(33));
      const COLORREF clrLine = GetColor(32);
      pDC->FillSolidRect(rcSpin.left, rcSpin.top, 1, rcSpin.Height(), clrLine);
      pDC->FillSolidRect(rcSpin.left, nMiddle, rcSpin.Width(), 1, clrLine);
    } else if (bEnabled) {
      pDC->Draw3dRect(rcSpin, clrField, clrField);
    }
    const COLORREF clrArrow = GetColor(bEnabled ? 18 : 17);
    const CPoint ptUp = rcUp.CenterPoint(), ptDown = rcDown.CenterPoint();
    FillTriangle(pDC, clrArrow, ptUp, CPoint(ptUp.x - 2, ptUp.y + 2), CPoint(ptUp.x + 2, ptUp.y + 2));
    FillTriangle(pDC, clrArrow, ptDown, CPoint(ptDown.x - 2, ptDown.y - 2),
                 CPoint(ptDown.x + 2, ptDown.y - 2));
  }
  XTPDrawEditBuddyButton(this, pDC, pEdit);
  return CSize(0, 0);
}
