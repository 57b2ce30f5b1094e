// The tool under a point for the bar's tooltips.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/common/XTPToolTipContext.h"

INT_PTR CXTPCommandBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  // Popup bars by type: a popup toolbar (the mini toolbar) shows tips as a
  // toolbar does.
  const BOOL bPopupType = m_barType == xtpBarTypePopup;
  if (bPopupType && m_barPosition != xtpBarPopup) return -1;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPCommandBarsOptions* pOptions = pCommandBars ? pCommandBars->GetOptions() : nullptr;
  if (pCommandBars && pCommandBars->IsCustomizeMode() && pCommandBars->GetDragControl()) return -1;
  if (CXTPMouseManager* pMouse = XTPMouseManagerIfAny())
    if (pMouse->IsOtherBarTracked(const_cast<CXTPCommandBar*>(this))) return -1;
  if (pOptions && !pOptions->bToolBarScreenTips) return -1;
  CXTPControl* pControl = m_pControls->HitTest(point);
  if (!pControl) return -1;
  if (bPopupType && !(pOptions && pOptions->bShowPopupBarToolTips) &&
      !(pControl->GetFlags() & xtpFlagShowPopupBarTip))
    return -1;
  const INT_PTR nOwn = pControl->OnToolHitTest(point, pTI);
  if (nOwn != -1) return nOwn;
  CString strTip = pControl->GetTooltip();
  // A markup tooltip is shown as written.
  if (!strTip.IsEmpty() && pOptions && pOptions->bToolBarAccelTips && strTip[0] != L'<') {
    CString strShortcut = pControl->GetShortcutText();
    if (strShortcut.IsEmpty() && pCommandBars->GetShortcutManager())
      pCommandBars->GetShortcutManager()->FindDefaultAccelerator(pControl->GetID(), strShortcut);
    if (!strShortcut.IsEmpty()) strTip += L" (" + strShortcut + L")";
  }
  const INT_PTR nHit = pControl->GetID();
  CXTPToolTipContext::SetToolInfo(pTI, m_hWnd, pControl->GetRect(), nHit, strTip);
  return nHit;
}
