// The toolbar's own controls (expand and close buttons, the entries of the
// add-or-remove list), its default set and its reset.
#include <set>

#include "mfc/win/MessageBox.h"
#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr DWORD kToolBarExpandFlags = 28;
constexpr DWORD kToolBarHideFlags = 26;
// The list's entries show the default set and the hide state, not what
// the commands' update handlers say.
constexpr DWORD kCustomizeEntryFlags = xtpFlagManualUpdate;
constexpr DWORD kCustomizeSkipHide = 0xC1;  // hidden for reasons of its own

int ToolBarFindMatch(CXTPControls* pControls, int nFrom, const CXTPControl* pDefault) {
  for (int i = nFrom; i < pControls->GetCount(); ++i) {
    CXTPControl* pControl = pControls->GetAt(i);
    if (pControl->GetID() == pDefault->GetID() && pControl->GetType() == pDefault->GetType())
      return i;
  }
  return -1;
}

BOOL ToolBarIsSpecial(const CXTPControl* pControl) {
  return pControl->GetID() == XTP_ID_TOOLBAR_EXPAND || pControl->GetID() == XTP_ID_TOOLBAR_HIDE;
}

}  // namespace

// --- The expand button ---------------------------------------------------------------

CXTPToolBar::CControlButtonExpand::CControlButtonExpand() {
  m_controlType = xtpControlButtonPopup;
  m_dwFlags = kToolBarExpandFlags;
}

void CXTPToolBar::CControlButtonExpand::SetRect(CRect rcControl) {
  CXTPControlPopup::SetRect(rcControl);
  m_bHiddenControls = FALSE;
  if (!m_pParent) return;
  CXTPControls* pControls = m_pParent->GetControls();
  for (int i = 0; i < pControls->GetCount() && !m_bHiddenControls; ++i)
    m_bHiddenControls = pControls->GetAt(i)->GetHideFlags() == xtpHideWrap;
}

void CXTPToolBar::CControlButtonExpand::Draw(CDC* pDC) {
  int nKind = m_pParent && m_pParent->GetPosition() == xtpBarFloating ? 3 : 0;
  GetPaintManager()->DrawSpecialButton(pDC, nKind, this, m_pParent, TRUE, &m_bHiddenControls);
}

BOOL CXTPToolBar::CControlButtonExpand::OnSetPopup(BOOL bPopup) {
  auto* pToolBar = dynamic_cast<CXTPToolBar*>(m_pParent);
  if (bPopup && pToolBar) {
    CXTPPopupBar* pPopupBar = nullptr;
    CWnd* pSite = pToolBar->GetSite();
    if (pSite && pSite->GetSafeHwnd()) {
      // The create-bar record carries a bar, not a class (as for every
      // other use of the message): the site supplies the popup itself.
      XTP_COMMANDBARS_CREATEBAR cs;
      cs.bExpandBar = TRUE;
      if (::SendMessageW(pSite->GetSafeHwnd(), XTPWM_COMMANDBARS_CREATEBAR, 0,
                         reinterpret_cast<LPARAM>(&cs)) != 0)
        pPopupBar = dynamic_cast<CXTPPopupBar*>(cs.pCommandBar);
    }
    if (!pPopupBar) pPopupBar = CXTPPopupBar::CreatePopupBar(pToolBar->GetCommandBars());
    pToolBar->FillExpandPopup(pPopupBar);
    // Building the add-or-remove list puts controls hidden by the user back
    // at their default places, which clears the bar's open and selected
    // indexes; this button is still the one opening.
    pToolBar->m_nPopuped = GetIndex();
    pToolBar->m_nSelected = GetIndex();
    SetCommandBar(pPopupBar);
    pPopupBar->InternalRelease();
  }
  return CXTPControlPopup::OnSetPopup(bPopup);
}

// --- The close button ----------------------------------------------------------------

CXTPToolBar::CControlButtonHide::CControlButtonHide() { m_dwFlags = kToolBarHideFlags; }

void CXTPToolBar::CControlButtonHide::Draw(CDC* pDC) {
  GetPaintManager()->DrawSpecialButton(pDC, 2, this, m_pParent, TRUE, nullptr);
}

void CXTPToolBar::CControlButtonHide::OnExecute() {
  if (auto* pToolBar = dynamic_cast<CXTPToolBar*>(m_pParent)) pToolBar->SetVisible(FALSE);
}

// --- An entry of the add-or-remove list ------------------------------------------------

void CXTPToolBar::CControlButtonCustomize::OnExecute() {
  if (CXTPCommandBars* pCommandBars = GetCommandBars())
    pCommandBars->GetOptions()->bDirtyState = TRUE;
  if (m_pLinkedControl) {
    DWORD dwHide = m_pLinkedControl->GetHideFlags() ^ static_cast<DWORD>(xtpHideCustomize);
    m_pLinkedControl->SetHideFlags(dwHide);
    SetChecked(!(dwHide & xtpHideCustomize));
    CXTPCommandBar* pBar = m_pLinkedControl->GetParent();
    if (pBar) pBar->OnRecalcLayout();
    RedrawParent(FALSE);
    // The expand popup lists what the new layout wraps out; it is rebuilt
    // once this entry's popup is no longer running.
    if (auto* pToolBar = dynamic_cast<CXTPToolBar*>(pBar)) pToolBar->PostReopenExpandPopup();
    return;
  }
  if (CXTPToolBar* pToolBar = m_pToolBar) {
    if (CXTPCommandBars* pCommandBars = pToolBar->GetCommandBars()) pCommandBars->ClosePopups();
    pToolBar->Reset(TRUE);
  }
}

// --- The toolbar's special controls and default set -----------------------------------

CXTPControl* CXTPToolBar::GetExpandButton() const {
  return m_pControls->FindTemporaryControl(XTP_ID_TOOLBAR_EXPAND);
}

CXTPControl* CXTPToolBar::GetHideButton() const {
  return m_pControls->FindTemporaryControl(XTP_ID_TOOLBAR_HIDE);
}

CXTPControl* CXTPToolBar::EnsureExpandButton() {
  if (CXTPControl* pControl = GetExpandButton()) return pControl;
  return m_pControls->AddControl(new CControlButtonExpand, XTP_ID_TOOLBAR_EXPAND, L"", -1, TRUE);
}

CXTPControl* CXTPToolBar::EnsureHideButton() {
  if (CXTPControl* pControl = GetHideButton()) return pControl;
  return m_pControls->AddControl(new CControlButtonHide, XTP_ID_TOOLBAR_HIDE, L"", -1, TRUE);
}

CXTPOriginalControls* CXTPToolBar::GetDefaultControls() const {
  return m_pControls->GetSnapshot();
}

BOOL CXTPToolBar::LoadToolBar(UINT nIDResource, BOOL bLoadIcons) {
  m_nBarID = nIDResource;
  if (!CXTPCommandBar::LoadToolBar(nIDResource, bLoadIcons)) return FALSE;
  if (!GetDefaultControls()) m_pControls->CreateSnapshot();
  return TRUE;
}

BOOL CXTPToolBar::IsResettable() const {
  if (!IsCustomizable()) return FALSE;
  CXTPOriginalControls* pDefault = GetDefaultControls();
  return !pDefault || !m_pControls->IsEqual(pDefault);
}

BOOL CXTPToolBar::ConfirmReset() {
  CString strFormat = XTPResourceManager()->LoadString(XTP_IDS_CONFIRM_RESET);
  CString strMessage;
  strMessage.Format(strFormat, static_cast<LPCTSTR>(m_strTitle));
  CWnd* pSite = GetSite();
  return zel::mfc::ShowMessageBox(pSite ? pSite->GetSafeHwnd() : nullptr, strMessage, AfxGetAppName(),
                                  MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CXTPToolBar::Reset(BOOL bShowWarningMessage) {
  if (!m_bBuiltIn || m_nBarID == 0 || !m_bCustomizable) return;
  if (bShowWarningMessage && !ConfirmReset()) return;
  CWnd* pSite = GetSite();
  if (CXTPOriginalControls* pDefault = GetDefaultControls()) {
    // The snapshot stays with the collection while its controls go.
    pDefault->InternalAddRef();
    m_pControls->RemoveAll();
    for (int i = 0; i < pDefault->GetCount(); ++i) {
      CXTPControl* pControl = pDefault->GetAt(i);
      if (!pControl->GetTemporary()) m_pControls->AddClone(pControl);
    }
    pDefault->InternalRelease();
  } else {
    LoadToolBar(m_nBarID, FALSE);
  }
  if (pSite && pSite->GetSafeHwnd())
    ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_TOOLBARRESET, 0, reinterpret_cast<LPARAM>(this));
  UpdateCommandUI();
  DelayLayout();
  OnAfterReset();
}

// --- The expand popup and the add-or-remove list -----------------------------------------

void CXTPToolBar::PostReopenExpandPopup() {
  CXTPControl* pExpand = GetExpandButton();
  if (!GetSafeHwnd() || !pExpand || GetOpenPopup() != pExpand->GetIndex()) return;
  ::PostMessageW(m_hWnd, XTP_WM_TOOLBAR_REOPENEXPAND, 0, 0);
}

void CXTPToolBar::ReopenExpandPopup() {
  CXTPControl* pExpand = GetExpandButton();
  if (!pExpand || GetOpenPopup() != pExpand->GetIndex()) return;
  // The bar keeps tracking; only its popups close and the expand popup is
  // filled anew.
  const BOOL bKeyboard = m_bKeyboardSelect;
  SetOpenPopup(-1, FALSE);
  if (!pExpand->IsVisible() || !SetOpenPopup(pExpand->GetIndex(), bKeyboard)) return;
  CXTPCommandBar* pPopup = pExpand->GetCommandBar();
  CXTPControl* pEntry = pPopup ? pPopup->GetControls()->FindControl(XTP_ID_TOOLBAR_ADDORREMOVE)
                               : nullptr;
  if (pEntry) pPopup->SetOpenPopup(pEntry->GetIndex(), bKeyboard);
}

void CXTPToolBar::FillExpandPopup(CXTPCommandBar* pPopupBar) {
  CXTPControls* pPopupControls = pPopupBar->GetControls();
  pPopupControls->RemoveAll();
  CXTPCommandBars* pCommandBars = GetCommandBars();
  auto* pPopup = dynamic_cast<CXTPPopupBar*>(pPopupBar);
  const BOOL bDockable = IsDockable();
  if (bDockable && pCommandBars && pPopup && IsDocked() && m_pDockBar &&
      m_pDockBar->FindBar(this) >= 0) {
    // What the whole row hides for lack of room.
    pCommandBars->AddHiddenControls(this, pPopup);
  } else {
    for (int i = 0; i < m_pControls->GetCount(); ++i) {
      CXTPControl* pControl = m_pControls->GetAt(i);
      if (pControl->GetHideFlags() != xtpHideWrap || ToolBarIsSpecial(pControl)) continue;
      CXTPControl* pCopy = pPopupControls->AddClone(pControl);
      pCopy->SetHideFlags(0);
    }
  }
  if (!pCommandBars || !bDockable) return;
  if (!pCommandBars->IsCustomizeAvail() && !pCommandBars->GetOptions()->bShowExpandButtonAlways)
    return;
  const BOOL bGroup = pPopupControls->GetCount() > 1;
  CXTPControl* pEntry =
      pPopupControls->Add(xtpControlPopup, XTP_ID_TOOLBAR_ADDORREMOVE, L"", -1, TRUE);
  if (!pEntry) return;
  pEntry->SetFlags(kCustomizeEntryFlags);
  pEntry->SetBeginGroup(bGroup);
  if (CXTPCommandBar* pList = pEntry->GetCommandBar()) BuildCustomizeList(pList);
}

void CXTPToolBar::BuildCustomizeList(CXTPCommandBar* pPopupBar) {
  CXTPOriginalControls* pDefault = GetDefaultControls();

  // Controls hidden by the list come back at their default place. Only
  // those the default set holds are taken out: the others would not be put
  // back, and opening the list would delete them.
  if (pDefault) {
    for (int i = m_pControls->GetCount() - 1; i >= 0; --i) {
      CXTPControl* pControl = m_pControls->GetAt(i);
      if ((pControl->GetHideFlags() & xtpHideCustomize) && ToolBarFindMatch(pDefault, 0, pControl) >= 0)
        m_pControls->Remove(pControl);
    }
  }
  std::set<CXTPControl*> inDefault;
  int nNext = 0;
  if (pDefault) {
    for (int i = 0; i < pDefault->GetCount(); ++i) {
      CXTPControl* pDefaultControl = pDefault->GetAt(i);
      // As Reset: a temporary control of the default set is not brought
      // back (the list would offer what Reset then drops).
      if (pDefaultControl->GetTemporary()) continue;
      int nMatch = ToolBarFindMatch(m_pControls, nNext, pDefaultControl);
      if (nMatch < 0) {
        CXTPControl* pCopy = m_pControls->AddClone(pDefaultControl, nNext);
        pCopy->SetHideFlags(pCopy->GetHideFlags() | xtpHideCustomize);
        inDefault.insert(pCopy);
        nNext++;
      } else {
        inDefault.insert(m_pControls->GetAt(nMatch));
        nNext = nMatch + 1;
      }
    }
  }

  CXTPControls* pList = pPopupBar->GetControls();
  pList->RemoveAll();
  CXTPCommandBars* pCommandBars = GetCommandBars();
  for (int i = 0; i < m_pControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    if (ToolBarIsSpecial(pControl) || (pControl->GetHideFlags() & kCustomizeSkipHide)) continue;
    if (CXTPControlAction* pAction = pControl->GetAction())
      if (!pAction->GetVisible()) continue;
    auto* pEntry = new CControlButtonCustomize;
    pList->AddControl(pEntry, pControl->GetID(), nullptr, -1, TRUE);
    pEntry->SetCaption(pControl->GetCaption());
    if (pControl->GetType() >= xtpControlButton && pControl->GetType() <= xtpControlSplitButtonPopup)
      pEntry->SetIconId(pControl->GetIconId());
    CString strShortcut = pControl->GetShortcutText();
    if (strShortcut.IsEmpty() && pCommandBars && pCommandBars->GetShortcutManager())
      pCommandBars->GetShortcutManager()->FindDefaultAccelerator(pControl->GetID(), strShortcut);
    pEntry->SetShortcutText(strShortcut);
    pEntry->SetEnabled(inDefault.count(pControl) != 0);
    pEntry->SetChecked(!(pControl->GetHideFlags() & xtpHideCustomize));
    pEntry->SetFlags(kCustomizeEntryFlags);
    pEntry->m_pLinkedControl = pControl;
  }
  if (pDefault && !m_bTemporary && m_bBuiltIn) {
    auto* pReset = new CControlButtonCustomize;
    pList->AddControl(pReset, XTP_ID_TOOLBAR_RESET, nullptr, -1, TRUE);
    pReset->SetFlags(kCustomizeEntryFlags);
    pReset->SetBeginGroup(TRUE);
    pReset->m_pToolBar = this;
  }
}
