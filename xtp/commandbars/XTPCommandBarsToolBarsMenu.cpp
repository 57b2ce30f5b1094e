// What the manager adds to a toolbar's menus: the controls its dock row
// hides and the customize sub-menus.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"

namespace {

// The visible bars of the toolbar's dock row; none when it is not docked.
void GetRowBars(CXTPToolBar* pToolBar, CXTPDockBar::CToolBarArray& arrBars) {
  CXTPDockBar* pDockBar = pToolBar->IsDocked() ? pToolBar->GetDockBar() : nullptr;
  int nIndex = pDockBar ? pDockBar->FindBar(pToolBar) : -1;
  if (nIndex >= 0) pDockBar->GetVisibleRowBars(nIndex, arrBars);
}

}  // namespace

void CXTPCommandBars::AddHiddenControls(CXTPToolBar* pToolBar, CXTPPopupBar* pPopup) {
  if (!pToolBar || !pPopup) return;
  CXTPDockBar::CToolBarArray arrBars;
  GetRowBars(pToolBar, arrBars);
  CXTPControls* pTarget = pPopup->GetControls();
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    CXTPControls* pControls = arrBars[i]->GetControls();
    for (int j = 0; j < pControls->GetCount(); ++j) {
      CXTPControl* pControl = pControls->GetAt(j);
      if (pControl->GetHideFlags() != xtpHideWrap) continue;
      CXTPControl* pCopy = pTarget->AddClone(pControl, -1, FALSE);
      if (!pCopy) continue;
      pCopy->SetHideFlags(0);
      pCopy->SetBeginGroup(FALSE);
    }
  }
}

void CXTPCommandBars::AddCustomizeMenu(CXTPToolBar* pToolBar, CXTPPopupBar* pPopup) {
  if (!pToolBar || !pPopup) return;
  CXTPDockBar::CToolBarArray arrBars;
  GetRowBars(pToolBar, arrBars);
  if (arrBars.GetSize() == 0) arrBars.Add(pToolBar);
  CXTPControls* pTarget = pPopup->GetControls();
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    CXTPToolBar* pBar = arrBars[i];
    auto* pEntry = dynamic_cast<CXTPControlPopup*>(pTarget->Add(xtpControlPopup, 0));
    if (!pEntry) continue;
    pEntry->SetFlags(xtpFlagManualUpdate);
    pEntry->SetCaption(pBar->GetTitle());
    const BOOL bEnabled = m_bCustomizeAvail && pBar->m_bBuiltIn && pBar->m_bCustomizable;
    pEntry->SetEnabled(bEnabled);
    if (!bEnabled) continue;
    CXTPPopupBar* pList = CXTPPopupBar::CreatePopupBar(this);
    // Marked as a customize list: its entries stand for the bar's controls,
    // so customize drags neither take them out nor drop into it.
    pList->m_bCustomizable = FALSE;
    pBar->BuildCustomizeList(pList);
    pEntry->SetCommandBar(pList);
    pList->InternalRelease();
  }
  if (m_bCustomizeAvail) {
    if (CXTPControl* pCustomize = pTarget->Add(xtpControlButton, XTP_ID_CUSTOMIZE))
      pCustomize->SetBeginGroup(TRUE);
  }
}
