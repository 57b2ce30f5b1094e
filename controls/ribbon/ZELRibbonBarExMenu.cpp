// The command menu: a popup bar of registered commands that the Ribbon
// control's ShowCommandContextMenu shows at a screen point.
#include "controls/ribbon/ZELRibbonBarEx.h"

#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"

// Without command bars or a popup the call returns quietly and no menu appears. Each button takes
// its command's own id, for its icon as well as its choice.
void CZELRibbonBarEx::ShowCommandContextMenu(int x, int y, const CStringArray& arrKeys) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return;
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(pCommandBars);
  if (!pPopup) return;

  // An empty key only sets this flag, and the next key uses it up. "a", "", "", "b" gives one
  // separator, above b; an empty key at the end of the list draws none.
  BOOL bBeginGroup = FALSE;
  for (INT_PTR i = 0; i < arrKeys.GetSize(); ++i) {
    const CString& strKey = arrKeys[i];
    if (strKey.IsEmpty()) {
      bBeginGroup = TRUE;
      continue;
    }
    // An unknown key adds nothing and drops the separator before it.
    const BOOL bGroup = bBeginGroup;
    bBeginGroup = FALSE;
    CZELRibbonCommand* pCommand = m_mapCommands.GetValue(strKey);
    if (!pCommand) continue;
    CXTPControl* pControl = pPopup->GetControls()->Add(xtpControlButton, pCommand->m_nId);
    if (!pControl) continue;
    if (!pCommand->m_strCaption.IsEmpty()) pControl->SetCaption(pCommand->m_strCaption);
    pControl->SetIconId(pCommand->m_nId);
    if (!pCommand->m_strKeyboardTip.IsEmpty()) pControl->SetKeyboardTip(pCommand->m_strKeyboardTip);
    if (!pCommand->m_strTooltip.IsEmpty()) pControl->SetTooltip(pCommand->m_strTooltip);
    pControl->SetStyle(xtpButtonIconAndCaption);
    pControl->SetEnabled(pCommand->m_bEnabled);
    if (bGroup) pControl->SetBeginGroup(TRUE);
  }

  // The animation type belongs to the options of the command bars, not to this popup, so the old
  // value is kept for putting back.
  CXTPCommandBarsOptions* pOptions = pCommandBars->GetOptions();
  const XTPAnimationType oldAnimation = pOptions ? pOptions->animationType : xtpAnimateWindowsDefault;
  if (pOptions) pOptions->animationType = xtpAnimateUnfold;
  // The destructor runs on every way out of the tracking call, an exception included. It also
  // gives up the reference to the popup, so the popup must not be used after this scope.
  struct Restore {
    CXTPCommandBarsOptions* pOptions;
    XTPAnimationType animation;
    CXTPPopupBar* pPopup;
    ~Restore() {
      if (pOptions) pOptions->animationType = animation;
      pPopup->InternalRelease();
    }
  } restore{pOptions, oldAnimation, pPopup};
  // The chosen item reaches the control as its command (0x2862).
  CXTPCommandBars::TrackPopupMenu(pPopup, TPM_NONOTIFY, x, y, nullptr, nullptr, m_pRibbonCtrl);
}
