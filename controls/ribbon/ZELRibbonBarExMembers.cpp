// What the control's members ask of the ribbon bar beyond its definitions:
// the layout lock that holds every layout request, and taking one control
// out by its key.
#include "controls/ribbon/ZELRibbonBarEx.h"

#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"

void CZELRibbonBarEx::DelayLayout() {
  // Inserted tabs, groups and controls ask here directly, not through
  // OnRecalcLayout: held too, so the unlock lays the bar out once.
  if (m_nLockLayout > 0) {
    m_bLayoutPending = TRUE;
    return;
  }
  CZELRibbonSiteBar::DelayLayout();
}

BOOL CZELRibbonBarEx::RemoveControl(LPCWSTR lpszKey) {
  CXTPControl* pControl = m_mapControls.GetValue(lpszKey);
  if (!pControl) return FALSE;
  CXTPControls* pControls = pControl->GetControls();
  if (!pControls) return FALSE;
  // No command may keep the pointer: the collection releases the control.
  ForgetControl(pControl);
  pControls->Remove(pControl);
  return TRUE;
}
