// CCmdUI: the state an update handler sets on a menu item or a window.
#include "mfc/win/CmdTarget.h"
#include "mfc/win/Wnd.h"

#if __has_include("mfc/win/Menu.h")
#include "mfc/win/Menu.h"
#define ZEL_MFC_HAVE_MENU 1
#endif

namespace {

#ifdef ZEL_MFC_HAVE_MENU
HMENU MenuOf(CCmdUI* p) { return p->m_pMenu ? p->m_pMenu->GetSafeHmenu() : nullptr; }
#else
// Without the menu wrapper there are no menu items to update.
HMENU MenuOf(CCmdUI*) { return nullptr; }
#endif

}  // namespace

CCmdUI::CCmdUI()
    : m_nID(0),
      m_nIndex(0),
      m_pMenu(nullptr),
      m_pSubMenu(nullptr),
      m_pOther(nullptr),
      m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE),
      m_nIndexMax(0),
      m_pParentMenu(nullptr) {}

void CCmdUI::Enable(BOOL bOn) {
  if (HMENU hMenu = MenuOf(this)) {
    // Popup items (m_pSubMenu) are left to the menu's owner.
    if (m_pSubMenu == nullptr)
      ::EnableMenuItem(hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
  } else if (m_pOther != nullptr) {
    HWND hWnd = m_pOther->GetSafeHwnd();
    // A control about to be disabled passes the focus on first.
    if (!bOn && ::GetFocus() == hWnd && hWnd != nullptr) {
      HWND hWndParent = ::GetParent(hWnd);
      if (hWndParent != nullptr) ::SendMessageW(hWndParent, WM_NEXTDLGCTL, 0, FALSE);
    }
    m_pOther->EnableWindow(bOn);
  }
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
  if (HMENU hMenu = MenuOf(this)) {
    if (m_pSubMenu == nullptr)
      ::CheckMenuItem(hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
  } else if (m_pOther != nullptr) {
    // Only buttons have a check state.
    if (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)
      m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
  }
}

void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }

void CCmdUI::SetText(LPCTSTR lpszText) {
  if (HMENU hMenu = MenuOf(this)) {
    if (m_pSubMenu != nullptr) return;
    UINT nState = ::GetMenuState(hMenu, m_nIndex, MF_BYPOSITION);
    nState &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR);
    ::ModifyMenuW(hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
  } else if (m_pOther != nullptr) {
    m_pOther->SetWindowText(lpszText);
  }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  // Separators and the framework's reserved id have no state.
  if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return FALSE;
  m_bEnableChanged = FALSE;
  BOOL bResult = pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
  if (bDisableIfNoHndler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
  }
  return bResult;
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd || !pTarget) return;
  CCmdUI state;
  for (HWND hChild = ::GetTopWindow(hWnd); hChild; hChild = ::GetNextWindow(hChild, GW_HWNDNEXT)) {
    state.m_nID = static_cast<UINT>(::GetDlgCtrlID(hChild));
    state.m_pOther = CWnd::FromHandle(hChild);
    // A child that updates itself (a reflected update handler) is done.
    CWnd* pPermanent = CWnd::FromHandlePermanent(hChild);
    if (pPermanent &&
        pPermanent->OnCmdMsg(0, static_cast<int>(MAKELONG(0xFFFF, WM_COMMAND + WM_REFLECT_BASE)),
                             &state, nullptr))
      continue;
    // Only buttons are disabled for want of a handler, and of those not the
    // ones that check themselves or frame a group; edits, lists and pickers
    // keep their state.
    BOOL bDisable = bDisableIfNoHndler;
    if (bDisable) {
      if (!(::SendMessageW(hChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
        bDisable = FALSE;
      } else {
        const DWORD dwType = static_cast<DWORD>(::GetWindowLongW(hChild, GWL_STYLE)) & 0x0F;
        if (dwType == BS_AUTOCHECKBOX || dwType == BS_AUTO3STATE || dwType == BS_AUTORADIOBUTTON ||
            dwType == BS_GROUPBOX)
          bDisable = FALSE;
      }
    }
    state.DoUpdate(pTarget, bDisable);
  }
}
