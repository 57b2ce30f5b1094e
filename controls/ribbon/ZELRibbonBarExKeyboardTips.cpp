// The ribbon bar's keyboard-tip mode after a tab's accelerator.
#include "controls/ribbon/ZELRibbonBarEx.h"

#include "xtp/commandbars/XTPCommandBars.h"

void CZELRibbonBarEx::ShowTabKeyboardTips() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return;
  pCommandBars->ClosePopups();
  // Showing the cues redraws every bar.
  if (pCommandBars->m_bUseKeyboardCues && !pCommandBars->IsKeyboardCuesVisible())
    pCommandBars->SetKeyboardCuesShown(TRUE);
  pCommandBars->m_nKeyboardState = 3;
  SetTrackingMode(TRUE, FALSE, TRUE);
  if (!IsRibbonMinimized()) pCommandBars->ShowKeyboardTips(this, 2);
}
