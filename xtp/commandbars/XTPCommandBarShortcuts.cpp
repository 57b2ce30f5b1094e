// The automatic shortcut texts a bar's controls show.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPShortcutManager.h"

void CXTPCommandBar::UpdateShortcuts() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || !pCommandBars->GetOptions()->bAutoUpdateShortcuts) return;
  CXTPShortcutManager* pShortcuts = pCommandBars->GetShortcutManager();
  if (!pShortcuts) return;
  CXTPCommandBar* pRoot = GetRootParent();
  BOOL bClear = pRoot && pRoot->IsPopupBar() &&
                !pCommandBars->GetOptions()->bShowContextMenuAccelerators;
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (!pControl->IsVisible()) continue;
    if (bClear) {
      pControl->m_strShortcutTextAuto.Empty();
      continue;
    }
    CString strText = pControl->m_strShortcutTextAuto;
    pShortcuts->FindDefaultAccelerator(pControl->GetID(), strText);
    pControl->m_strShortcutTextAuto = strText;
  }
}
