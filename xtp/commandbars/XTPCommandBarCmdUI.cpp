// The bar's command states: the idle update of its controls, per-template
// hiding, controls built from a Windows menu, and what the site hears when
// the selection changes (notification, status text, help id).
#include "mfc/win/Frame.h"
#include "mfc/win/FrameworkMessages.h"
#include "mfc/win/Menu.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"

namespace {

constexpr UINT XTPWM_CONTROLSELECTED = 0x2856;
constexpr UINT kIdleMessageId = 0xE001;  // AFX_IDS_IDLEMESSAGE
// The two bases keep help ids of commands and of windows apart: a 16-bit id of 100 becomes 0x10064
// as a command and 0x50064 as a control.
constexpr UINT kHelpCommandBase = 0x10000;
constexpr UINT kHelpControlBase = 0x50000;
// CN_UPDATE_COMMAND_UI in the low word, the reflected WM_COMMAND in the high.
constexpr int kReflectedUpdateCode = static_cast<int>(0xBD11FFFF);
constexpr DWORD kUpdateVisibleMask = xtpHideGeneric | xtpHidePopup | xtpHideExpand;

// Whether a bar class's tables hold update handlers of its own (plain or
// reflected); most do not, and the idle update then skips asking them.
BOOL CmdUIMapHasUpdateEntries(const AFX_MSGMAP* pMap) {
  // Follows the chain from the class's own table to its bases; an entry without a handler ends a
  // table.
  for (; pMap; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->pfn; ++e) {
      if (e->nMessage == WM_COMMAND && e->nCode == static_cast<UINT>(CN_UPDATE_COMMAND_UI))
        return TRUE;
      // A plain entry holds the full 32-bit code, but a reflected one has 0xBD11 as its message
      // and just 0xFFFF as its code, hence the two separate tests.
      if (e->nMessage == HIWORD(static_cast<UINT>(kReflectedUpdateCode)) &&
          e->nCode == LOWORD(static_cast<UINT>(kReflectedUpdateCode)))
        return TRUE;
    }
  }
  return FALSE;
}

// The presence of the key decides; the value stored with it is ignored.
BOOL CmdUIInMap(const CXTPDocTemplateMap& map, UINT nId) {
  BOOL bValue = FALSE;
  return map.Lookup(nId, bValue);
}

}  // namespace

// --- The command-state object ------------------------------------------------------------

void CXTPCommandBar::CCommandBarCmdUI::Enable(BOOL bOn) {
  // Set even without a control, because CCmdUI::DoUpdate reads it to see whether a handler has
  // already decided the enabled state.
  m_bEnableChanged = TRUE;
  if (!m_pControl) return;
  if (m_pControl->GetAction()) {
    m_pControl->SetEnabled(bOn ? -1 : 0);
    return;
  }
  m_pControl->SetEnabled(bOn);
  // Disabling also clears the check mark, unless the handler has set one in this pass: SetCheck(1)
  // followed by Enable(FALSE) stays checked. Controls with an action have returned above and keep
  // theirs.
  if (!bOn && !m_bCheckChanged) m_pControl->SetChecked(0);
}

void CXTPCommandBar::CCommandBarCmdUI::SetCheck(int nCheck) {
  m_bCheckChanged = TRUE;
  if (m_pControl) m_pControl->SetChecked(nCheck);
}

void CXTPCommandBar::CCommandBarCmdUI::SetText(LPCTSTR lpszText) {
  if (m_pControl) m_pControl->SetCaption(lpszText);
}

// --- The idle update -----------------------------------------------------------------------

LRESULT CXTPCommandBar::OnIdleUpdateCmdUI(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd || !(::GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE)) return 0;
  UpdateDocTemplateControls();
  UpdateCommandUI();
  if (m_nIdleFlags & xtpIdleRedraw) Redraw(nullptr, TRUE);
  if (m_nIdleFlags & xtpIdleLayout) {
    OnRecalcLayout();
    m_nIdleFlags &= ~xtpIdleLayout;
  }
  return 0;
}

void CXTPCommandBar::UpdateDocTemplateControls() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return;
  const UINT nTemplate = pCommandBars->GetActiveDocTemplate();
  // Without an active template the hide flags stay as they are.
  if (nTemplate == 0) return;
  BOOL bChanged = FALSE;
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (pControl->GetParent() != this) continue;
    DWORD dwFlags = pControl->GetHideFlags();
    if (!pControl->m_mapDocTemplatesAssigned.IsEmpty()) {
      if (CmdUIInMap(pControl->m_mapDocTemplatesAssigned, nTemplate))
        dwFlags &= ~xtpHideDocTemplate;
      else
        dwFlags |= xtpHideDocTemplate;
    }
    // Tested after the assigned map, so this one decides when both are filled: a template found in
    // both hides the control. With both maps empty the flag is not touched.
    if (!pControl->m_mapDocTemplatesExcluded.IsEmpty()) {
      if (CmdUIInMap(pControl->m_mapDocTemplatesExcluded, nTemplate))
        dwFlags |= xtpHideDocTemplate;
      else
        dwFlags &= ~xtpHideDocTemplate;
    }
    if (dwFlags != pControl->GetHideFlags()) {
      pControl->SetHideFlags(dwFlags);
      bChanged = TRUE;
    }
  }
  if (bChanged) DelayLayout();
}

void CXTPCommandBar::UpdateCommandUI() {
  if (!GetSafeHwnd()) return;
  CWnd* pTarget = GetOwnerSite();
  if (!pTarget) return;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  const BOOL bDisableIfNoHandler =
      pCommandBars ? pCommandBars->GetOptions()->bDisableCommandIfNoHandler : FALSE;
  const BOOL bNoNotify = GetRootParent()->m_bNoNotify;
  const BOOL bCustomize = pCommandBars && pCommandBars->IsCustomizeMode();

  // A negative value means not scanned yet; the tables are walked once and the answer is kept for
  // later idle passes.
  if (m_nOwnUpdateEntries < 0) m_nOwnUpdateEntries = CmdUIMapHasUpdateEntries(GetMessageMap());
  CCommandBarCmdUI state;
  state.m_pOther = this;
  state.m_nIndexMax = static_cast<UINT>(GetControlCount());
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    // The count is read again on each turn and the pointer tested, as handlers called from the
    // loop may change the controls.
    if (!pControl || !pControl->IsVisible(kUpdateVisibleMask)) continue;
    pControl->OnBeforeUpdateState();
    if (bNoNotify || (pControl->GetFlags() & xtpFlagManualUpdate)) continue;

    state.m_nIndex = static_cast<UINT>(i);
    state.m_nID = static_cast<UINT>(pControl->GetID());
    state.m_pControl = pControl;
    // One state object serves the whole loop, so the flags left by the previous control have to be
    // cleared.
    state.m_bCheckChanged = FALSE;
    state.m_bEnableChanged = FALSE;
    if (m_nOwnUpdateEntries) {
      // The reflected handler is asked first, then the bar's handler for this id; if either
      // handles it, the target is not asked. The explicit CWnd:: calls that class's version
      // directly, past any override.
      if (CWnd::OnCmdMsg(0, kReflectedUpdateCode, &state, nullptr)) continue;
      if (CWnd::OnCmdMsg(state.m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr))
        continue;
    }
    if (!bCustomize) {
      // While customizing, handlers are not asked and controls are switched on instead, so a
      // command disabled by its handler does not stay disabled here.
      state.DoUpdate(pTarget, bDisableIfNoHandler);
    } else if (pControl->m_bEnabled != -1) {
      pControl->SetEnabled(pControl->GetAction() ? -1 : TRUE);
      state.m_bEnableChanged = TRUE;
    }
  }
  // The loop covers the bar's own controls; this call updates child windows such as dialog
  // buttons.
  UpdateDialogControls(pTarget, bDisableIfNoHandler);
}

// --- Controls from a Windows menu ------------------------------------------------------------

BOOL CXTPCommandBar::LoadMenu(CMenu* pMenu, BOOL bRemoveControls) {
  HMENU hMenu = pMenu ? pMenu->GetSafeHmenu() : nullptr;
  if (!hMenu || !::IsMenu(hMenu)) return FALSE;
  if (bRemoveControls) m_pControls->RemoveAll();

  BOOL bGroupPending = FALSE;
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; ++i) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    if (!::GetMenuItemInfoW(hMenu, static_cast<UINT>(i), TRUE, &info)) continue;
    // A sub-menu's item may carry id 0: it still becomes a popup control,
    // or the whole sub-menu would be lost.
    if ((info.fType & MFT_SEPARATOR) || (info.wID == 0 && !info.hSubMenu)) {
      bGroupPending = TRUE;
      continue;
    }
    CXTPControl* pControl = m_pControls->AddMenuItem(pMenu, i);
    if (!pControl) continue;
    // Both break types start a new row or column, but MFT_MENUBARBREAK also begins a group. This
    // runs before the pending separator is applied, because SetBeginGroup(FALSE) for a plain break
    // would otherwise undo it.
    if (info.fType & (MFT_MENUBREAK | MFT_MENUBARBREAK)) {
      pControl->SetFlags(pControl->GetFlags() | xtpFlagWrapRow);
      pControl->SetBeginGroup((info.fType & MFT_MENUBARBREAK) != 0);
    }
    if (bGroupPending) {
      pControl->SetBeginGroup(TRUE);
      bGroupPending = FALSE;
    }
    // Check and enabled states from the menu are copied just to controls without an action.
    if (!pControl->GetAction()) {
      if (info.fState & MFS_CHECKED) pControl->SetChecked(1);
      if (info.fState & (MFS_GRAYED | MFS_DISABLED)) pControl->SetEnabled(FALSE);
    }
  }
  if (CFrameWnd* pFrame = GetParentFrame())
    pFrame->m_nIdleFlags |= CFrameWnd::idleNotify | CFrameWnd::idleLayout;
  return TRUE;
}

// --- Selection, status texts and help -----------------------------------------------------------

UINT CXTPCommandBar::GetControlHelpId(CXTPControl* pControl) {
  if (pControl->m_nHelpId > 0) return static_cast<UINT>(pControl->m_nHelpId);
  if (CXTPControlAction* pAction = pControl->GetAction()) {
    int nHelpId = pAction->GetHelpId();
    return static_cast<UINT>(nHelpId > 0 ? nHelpId : pAction->GetID());
  }
  return static_cast<UINT>(pControl->GetID());
}

void CXTPCommandBar::OnControlSelected(BOOL bSelected, CXTPControl* pControl) {
  if (!pControl) return;
  if (CWnd* pSite = GetSite())
    ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_CONTROLSELECTED,
                   bSelected ? reinterpret_cast<WPARAM>(pControl) : 0, 0);
  if (CXTPCommandBars* pCommandBars = GetCommandBars())
    pCommandBars->m_nIDHelpTracking = bSelected ? GetControlHelpId(pControl) : 0;
  // For the clicked control the status text is left alone, both when it is selected and when it is
  // deselected; the deselection ends this by resetting the index. Selecting or deselecting another
  // control resets it at once and updates the text.
  if (pControl->GetIndex() == m_nClickedControl) {
    if (!bSelected) m_nClickedControl = -1;
    return;
  }
  m_nClickedControl = -1;
  SetStatusText(bSelected ? pControl->GetDescription() : CString());
}

BOOL CXTPCommandBar::SetStatusText(const CString& strText) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  // The site of the command bars is preferred over the bar's own. Having no window to tell, or
  // descriptions switched off, is not an error and returns TRUE.
  CWnd* pSite = pCommandBars && pCommandBars->GetSite() ? pCommandBars->GetSite() : GetSite();
  if (!pSite || !pSite->GetSafeHwnd()) return TRUE;
  if (pCommandBars && !pCommandBars->GetOptions()->bShowStatusBarDescriptions) return TRUE;
  // An empty text, as sent on deselection, brings back the frame's idle message instead of a blank
  // pane.
  if (strText.IsEmpty())
    ::SendMessageW(pSite->GetSafeHwnd(), WM_POPMESSAGESTRING, kIdleMessageId, 0);
  else
    ::SendMessageW(pSite->GetSafeHwnd(), WM_SETMESSAGESTRING, 0,
                   reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(strText)));
  return TRUE;
}

LRESULT CXTPCommandBar::OnHelpHitTest(WPARAM /*wParam*/, LPARAM lParam) {
  // The casts to short keep the sign: 0xFFF0 becomes -16, not 65520.
  CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (CXTPControl* pControl = m_pControls->HitTest(point))
    return kHelpCommandBase + GetControlHelpId(pControl);
  // Off the controls, help falls back to the bar window's own id; an id of 0 means no help
  // context.
  const UINT nId = LOWORD(GetSafeHwnd() ? ::GetDlgCtrlID(GetSafeHwnd()) : 0);
  return nId ? kHelpControlBase + nId : 0;
}
