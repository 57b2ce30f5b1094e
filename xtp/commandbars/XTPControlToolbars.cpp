/*
 * Expands a placeholder into one check item per listed toolbar and toggles the toolbar when its
 * item is executed. Before each layout the items of the last expansion are found by their
 * parameter string and removed, then built again from the manager's present toolbars. An item
 * stores just an index into the manager, so that index is checked again at execution.
 */
#include "xtp/commandbars/XTPControlToolbars.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlListExpansion.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"

namespace {

constexpr LPCWSTR kToolbarItemParameter = L"CXTPControlToolbar";
constexpr int kCustomizeId = 35001;

}  // namespace

void CXTPControlToolbars::CXTPControlToolbar::OnExecute() {
  CXTPCommandBars* pCommandBars = m_pParent ? m_pParent->GetCommandBars() : nullptr;
  // The tag is copied to a local so that nothing of this item is read after ClosePopups.
  const int nToolBar = static_cast<int>(m_nTag);
  // Closing the popups may free the bar that holds this item.
  if (!pCommandBars) return;
  pCommandBars->ClosePopups();
  if (nToolBar < 0 || nToolBar >= pCommandBars->GetCount()) return;
  CXTPToolBar* pToolBar = pCommandBars->GetAt(nToolBar);
  if (!pToolBar) return;
  pToolBar->SetVisible(!pToolBar->IsVisible());
  pCommandBars->GetOptions()->bDirtyState = TRUE;
}

BOOL CXTPControlToolbars::CanDropOnBar(CXTPCommandBar* pBar, CPoint /*pt*/, int& dropEffect) {
  return CanDropOnPopupBarOnly(pBar, dropEffect);
}

void CXTPControlToolbars::OnBeforeLayout(int /*nLayoutMode*/) {
  RemoveListItems(this, [](CXTPControl* pControl) {
    return pControl->GetParameter() == kToolbarItemParameter;
  });
  // In customize mode the placeholder itself is shown and no items are built.
  if (IsCustomizeMode()) {
    SetHideFlags(0);
    return;
  }
  SetHideFlags(GetHideFlags() | xtpHideGeneric);
  AddToolbarItems(GetParent(), GetIndex() + 1, GetID(), FALSE, GetBeginGroup());
}

void CXTPControlToolbars::AddToolbarItems(CXTPCommandBar* pBar, int nIndex, int nId,
                                          BOOL bAddCustomize, BOOL bBeginGroup) {
  CXTPCommandBars* pCommandBars = pBar ? pBar->GetCommandBars() : nullptr;
  if (!pCommandBars) return;
  CXTPControls* pControls = pBar->GetControls();
  BOOL bFirst = TRUE;
  for (int i = 0; i < pCommandBars->GetCount(); ++i) {
    CXTPToolBar* pToolBar = pCommandBars->GetAt(i);
    if (!pToolBar || !pToolBar->m_bContextMenuPresent || !pToolBar->m_bCloseable) continue;
    CXTPControl* pItem =
        pControls->AddControl(new CXTPControlToolbar, nId, kToolbarItemParameter, nIndex++, TRUE);
    // The tag is the index in the manager, not the place in the bar: if toolbars 0 and 2 are
    // listed from nIndex 5, the items stand at 5 and 6 with tags 0 and 2.
    pItem->m_nTag = static_cast<DWORD_PTR>(i);
    pItem->SetBeginGroup(bFirst && bBeginGroup);
    pItem->SetCaption(FormatListCaption(pToolBar->GetTitle(), 0));
    pItem->SetFlags(xtpFlagManualUpdate);
    pItem->SetChecked(pToolBar->IsVisible());
    bFirst = FALSE;
  }
  if (bAddCustomize && pCommandBars->IsCustomizeAvail()) {
    if (CXTPControl* pCustomize = pControls->Add(xtpControlButton, kCustomizeId))
      pCustomize->SetBeginGroup(TRUE);
  }
}
