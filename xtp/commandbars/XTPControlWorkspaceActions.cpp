/*
 * Puts a button after a placeholder for each tab-group command that the MDI tab client currently
 * enables. Buttons of the last layout are removed by their id range even when no tab client is
 * found; in that case the placeholder's hide flags are left alone.
 */
#include "xtp/commandbars/XTPControlWorkspaceActions.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlListExpansion.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPTabClientWnd.h"

void CXTPControlWorkspaceActions::OnBeforeLayout(int /*nLayoutMode*/) {
  if (!GetParent() || !m_pControls) return;
  RemoveListItems(this, [](CXTPControl* pControl) {
    return pControl->GetID() >= static_cast<int>(XTP_ID_WORKSPACE_MOVEPREVIOUS) &&
           pControl->GetID() <= static_cast<int>(XTP_ID_WORKSPACE_NEWVERTICAL);
  });
  HWND hClient = GetListSiteMDIClient(GetParent());
  auto* pTabClient =
      dynamic_cast<CXTPTabClientWnd*>(hClient ? CWnd::FromHandlePermanent(hClient) : nullptr);
  if (!pTabClient) return;
  SetHideFlags(GetHideFlags() | xtpHideGeneric);
  static const UINT kOrder[] = {XTP_ID_WORKSPACE_NEWHORIZONTAL, XTP_ID_WORKSPACE_NEWVERTICAL,
                                XTP_ID_WORKSPACE_MOVEPREVIOUS, XTP_ID_WORKSPACE_MOVENEXT};
  int nInsert = GetIndex() + 1;
  CXTPControl* pFirst = nullptr;
  for (UINT nId : kOrder) {
    if (!pTabClient->IsWorkspaceCommandEnabled(nId)) continue;
    CXTPControl* pItem =
        m_pControls->Add(xtpControlButton, static_cast<int>(nId), L"", nInsert++, TRUE);
    if (pItem && !pFirst) pFirst = pItem;
  }
  // The separator goes to the first button really added, since any command at the head of the
  // order may be disabled.
  if (pFirst) pFirst->SetBeginGroup(GetBeginGroup());
}
