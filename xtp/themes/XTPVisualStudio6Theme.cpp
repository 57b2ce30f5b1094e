/*
 * Draws the gripper of docked toolbars as two raised strips and returns the room it takes. Null,
 * dialog and floating bars go to the Office 2000 drawing.
 */
#include "xtp/themes/XTPVisualStudio6Theme.h"

#include "xtp/commandbars/XTPCommandBar.h"

IMPLEMENT_DYNAMIC(CXTPVisualStudio6Theme, CXTPCommandBarsOffice2000Theme)

CSize CXTPVisualStudio6Theme::DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) {
  if (!pBar || pBar->IsDialogBar() || pBar->GetPosition() == xtpBarFloating)
    return CXTPCommandBarsOffice2000Theme::DrawFloatingCaption(pDC, pBar, bDraw);
  const CRect rc = BarClientRect(pBar);
  const BOOL bPaint = bDraw && pDC;
  switch (pBar->GetPosition()) {
    case xtpBarTop:
    case xtpBarBottom:
      // Strips at 3 to 6 and 7 to 10 end at the 10 returned.
      if (bPaint)
        for (int x : {3, 7}) DrawRaised(pDC, CRect(x, 3, x + 3, rc.bottom - 3));
      return CSize(10, 0);
    case xtpBarLeft:
    case xtpBarRight:
      if (bPaint)
        for (int y : {3, 7}) DrawRaised(pDC, CRect(3, y, rc.right - 3, y + 3));
      return CSize(0, 10);
    default:
      return CSize(0, 0);
  }
}
