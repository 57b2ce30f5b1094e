// The quick access toolbar's side of the ribbon: which controls belong to
// it, the customize and more buttons with their menus, the context menu of
// ribbon controls and the commands those menus send back to the bar.
#include "mfc/win/Menu.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControlToolbars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonBarMorePopupToolBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

IMPLEMENT_DYNCREATE(CXTPRibbonBarControlQuickAccessPopup, CXTPControlPopup)

namespace {

// The toolbars list the context menus carry (the toolbars command).
constexpr int kQuickAccessToolBarsListId = 0xE800;
// The width at which the more popup wraps its controls.
constexpr int kMorePopupWrapWidth = 300;

// Goes to the root of the parent chain and not to the direct parent, so that a button copied into
// a popup can find the ribbon too. Null when the control has no parent or the root is not a ribbon
// bar.
CXTPRibbonBar* QuickAccessRibbonOf(CXTPControl* pControl) {
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  return pParent ? dynamic_cast<CXTPRibbonBar*>(pParent->GetRootParent()) : nullptr;
}

BOOL QuickAccessIsGroupButton(const CXTPControl* pControl) {
  return dynamic_cast<const CXTPRibbonGroupControlPopup*>(pControl) ||
         dynamic_cast<const CXTPRibbonGroupOption*>(pControl);
}

}  // namespace

// --- The customize and more buttons ----------------------------------------------------------

CXTPRibbonBarControlQuickAccessPopup::CXTPRibbonBarControlQuickAccessPopup() {
  m_controlType = xtpControlPopup;
  // The not-movable flag also makes IsAllowQuickAccessControl refuse this button, so it cannot be
  // added to the toolbar it customizes.
  m_dwFlags = xtpFlagNoMovable | xtpFlagManualUpdate;
}

void CXTPRibbonBarControlQuickAccessPopup::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr)
    pRibbon->DrawQuickAccessCustomizeButton(pDC, this);
}

// The menu is built anew at each opening, so its items show the bar's state of that moment.
// Without a ribbon the command bar is set to null and the base class still gets the call.
BOOL CXTPRibbonBarControlQuickAccessPopup::OnSetPopup(BOOL bPopup) {
  if (bPopup) {
    CXTPRibbonBar* pRibbon = QuickAccessRibbonOf(this);
    CXTPPopupBar* pPopup = pRibbon ? pRibbon->CreateContextMenu(this) : nullptr;
    SetCommandBar(pPopup);
    // Gives up the reference that came with the creation; from here on the popup lives by the one
    // SetCommandBar took.
    if (pPopup) pPopup->InternalRelease();
  }
  return CXTPControlPopup::OnSetPopup(bPopup);
}

// The copy must be of this class: CreateMoreQuickAccessPopup ends the more popup with a clone of
// the customize button, and that clone has to draw itself and open its menu in the same way.
CXTPControl* CXTPRibbonBarControlQuickAccessPopup::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonBarControlQuickAccessPopup;
  pClone->Copy(this, bRecursive);
  return pClone;
}

CXTPRibbonBar::CControlQuickAccessMorePopup::CControlQuickAccessMorePopup() {
  m_controlType = xtpControlPopup;
  m_dwFlags = xtpFlagNoMovable | xtpFlagManualUpdate;
}

void CXTPRibbonBar::CControlQuickAccessMorePopup::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr)
    pRibbon->DrawQuickAccessMoreButton(pDC, this);
}

CSize CXTPRibbonBar::CControlQuickAccessMorePopup::GetSize(CDC* /*pDC*/) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  int h = pPaintManager ? pPaintManager->m_nEditHeight : 0;
  // The height is at least 22 and the width keeps the ratio 13 to 22 in whole numbers: an edit
  // height of 18 gives 13 x 22, one of 30 gives 17 x 30.
  if (h < 22) h = 22;
  return CSize(h * 13 / 22, h);
}

// Rebuilt at each opening as well, since the set of controls that do not fit changes with the
// layout.
BOOL CXTPRibbonBar::CControlQuickAccessMorePopup::OnSetPopup(BOOL bPopup) {
  if (bPopup) {
    CXTPRibbonBar* pRibbon = QuickAccessRibbonOf(this);
    CXTPPopupBar* pPopup = pRibbon ? pRibbon->CreateMoreQuickAccessPopup() : nullptr;
    SetCommandBar(pPopup);
    if (pPopup) pPopup->InternalRelease();
  }
  return CXTPControlPopup::OnSetPopup(bPopup);
}

// --- Offered commands ------------------------------------------------------------------------

CXTPRibbonBar::CControlQuickAccessCommand::CControlQuickAccessCommand(
    CXTPRibbonQuickAccessControls* pQuickAccessControls, CXTPControl* pOriginalControl)
    : m_pOriginalControl(pOriginalControl), m_pQuickAccessControls(pQuickAccessControls) {
  m_controlType = xtpControlButton;
}

// Stores the copy that already stands in the quick access toolbar, or null if there is none.
// OnExecute chooses between removing and adding by this pointer, and the check mark follows it.
void CXTPRibbonBar::CControlQuickAccessCommand::SetQuickAccessControl(CXTPControl* pControl) {
  m_pQuickAccessControl = pControl;
  SetChecked(pControl != nullptr);
}

// Works as a toggle: a known copy is removed, otherwise the offered control is cloned to the end
// of the toolbar. CreateContextMenu looks the copy up again for each new menu.
void CXTPRibbonBar::CControlQuickAccessCommand::OnExecute() {
  CXTPControlButton::OnExecute();
  CXTPRibbonQuickAccessControls* pControls = m_pQuickAccessControls;
  if (!pControls || !m_pOriginalControl) return;
  if (m_pQuickAccessControl) {
    pControls->Remove(m_pQuickAccessControl);
  } else if (CXTPControl* pCopy = pControls->AddClone(m_pOriginalControl, -1, TRUE)) {
    // An offered control may be hidden by the customize bit. The clone would inherit that and stay
    // invisible in the toolbar, so just this bit is cleared and the other hide bits are kept.
    pCopy->SetHideFlags(pCopy->GetHideFlags() & ~DWORD(xtpHideCustomize));
  }
  if (CXTPRibbonBar* pRibbon = pControls->GetRibbonBar()) pRibbon->DelayLayout();
}

// --- Membership --------------------------------------------------------------------------------

BOOL CXTPRibbonBar::IsAllowQuickAccessControl(CXTPControl* pControl) {
  if (!pControl) return FALSE;
  // With duplicates disallowed, a control that already has a counterpart in the toolbar is
  // refused. CreateContextMenu uses this answer to disable the add item.
  if (!m_bAllowQuickAccessDuplicates && m_pQuickAccessControls->FindDuplicate(pControl))
    return FALSE;
  // Group buttons are judged by their id alone, before the flag test: one that is not movable but
  // has id 5 is accepted, one with id 0 is refused.
  if (QuickAccessIsGroupButton(pControl)) return pControl->GetID() > 0;
  return (pControl->GetFlags() & xtpFlagNoMovable) == 0;
}

// --- Menus ---------------------------------------------------------------------------------------

CXTPPopupBar* CXTPRibbonBar::CreateMoreQuickAccessPopup() {
  // The caller receives the creation reference and has to release it.
  auto* pPopup = new CXTPRibbonBarMorePopupToolBar(this);
  CXTPControls* pControls = pPopup->GetControls();
  for (int i = 0; i < m_pQuickAccessControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pQuickAccessControls->GetAt(i);
    // The wrap bit marks the controls the toolbar has no room for; only these are copied. The copy
    // loses the bit, or it would be hidden in the popup too, while the original keeps it.
    if (!(pControl->GetHideFlags() & xtpHideWrap)) continue;
    if (CXTPControl* pCopy = pControls->AddClone(pControl, -1, FALSE))
      pCopy->SetHideFlags(pCopy->GetHideFlags() & ~DWORD(xtpHideWrap));
  }
  // The customize button comes last, so that its menu can also be reached from the more popup.
  pControls->AddClone(m_pControlQuickAccess, -1, FALSE);
  pPopup->m_nMRUWidth = kMorePopupWrapWidth;
  return pPopup;
}

// Builds the menu from a resource, inserts the toolbars list, then walks the items to set ids,
// visibility and targets, and last lets the site change the result. The caller must release the
// popup. Null comes back if there is no control, if the menu cannot be loaded or, with the quick
// access toolbar hidden, if there are no command bars.
CXTPPopupBar* CXTPRibbonBar::CreateContextMenu(CXTPControl* pControl) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  // With the quick access toolbar hidden there is nothing to add to or remove from, so the plain
  // toolbars menu is offered. This comes before the null test, so it works without a control.
  if (!m_bShowQuickAccess) {
    if (!pCommandBars) return nullptr;
    CXTPPopupBar* pPopup = pCommandBars->CreateToolBarsPopup();
    if (hSite)
      ::SendMessageW(hSite, XTPWM_TOOLBARCONTEXTMENU, reinterpret_cast<WPARAM>(this),
                     reinterpret_cast<LPARAM>(pPopup));
    return pPopup;
  }
  if (!pControl) return nullptr;
  // A gallery inside a popup stands for the control that opened the popup,
  // unless it opens a popup of its own.
  auto* pPopupControl = dynamic_cast<CXTPControlPopup*>(pControl);
  if (pControl->GetType() == xtpControlGallery && !(pPopupControl && pPopupControl->GetCommandBar()) &&
      pControl->GetParent() && pControl->GetParent()->IsPopupBar()) {
    auto* pOwnerBar = static_cast<CXTPPopupBar*>(pControl->GetParent());
    // From here on pControl may be the opener: the id test, the membership tests and the tags
    // below then refer to it and no longer to the gallery.
    if (pOwnerBar->m_pControlPopup) pControl = pOwnerBar->m_pControlPopup;
  }

  const BOOL bCustomizeMenu = pControl->GetID() == XTP_ID_RIBBONCUSTOMIZE;
  CMenu menu;
  // Loading is settled before the popup is created, so these early returns have nothing to
  // release.
  if (!XTPResourceManager()->LoadMenu(
          &menu, bCustomizeMenu ? XTP_IDR_RIBBONCUSTOMIZEMENU : XTP_IDR_RIBBONCUSTOMIZEMENUMORE))
    return nullptr;
  CMenu* pSubMenu = menu.GetSubMenu(0);
  if (!pSubMenu) return nullptr;

  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(pCommandBars);
  pPopup->m_pOwner = this;
  pPopup->LoadMenu(pSubMenu, TRUE);
  CXTPControls* pItems = pPopup->GetControls();
  // The toolbars list goes to the top of the customize button's menu and behind the second item of
  // the other one. The index is capped at the item count: a menu with one item gets the list at 1.
  int nToolBars = bCustomizeMenu ? 0 : 2;
  if (nToolBars > pItems->GetCount()) nToolBars = pItems->GetCount();
  CXTPControl* pToolBars = pItems->AddControl(new CXTPControlToolbars, kQuickAccessToolBarsListId, nullptr,
                                              nToolBars, FALSE);
  pToolBars->SetBeginGroup(TRUE);

  const BOOL bInQuickAccess = IsQuickAccessControl(pControl);
  const BOOL bAllowed = IsAllowQuickAccessControl(pControl);
  // "Not movable" is the control's flag, as for the allowed test above: the
  // ribbon bar itself is not customizable.
  const BOOL bNotMovable = (pControl->GetFlags() & xtpFlagNoMovable) != 0;
  // Decides whether the add and remove items show at all, while bAllowed decides whether add is
  // enabled. A movable control with a duplicate in the toolbar has bAllowed FALSE but bNoAdd
  // FALSE, so add is visible and disabled. A group button that is not movable but allowed by its
  // id also gets bNoAdd FALSE. A temporary control gets neither item.
  const BOOL bNoAdd = (bNotMovable && !bAllowed) || pControl->GetTemporary();
  const BOOL bCustomizable = m_bAllowQuickAccessCustomization;
  CXTPControls* pOffered = m_pQuickAccessControls->GetSnapshot();
  const BOOL bOffered = bCustomizable && pOffered && pOffered->GetCount() > 0;

  // The count is read again on each pass because the list case inserts entries. Those are visited
  // too, but their id 0 matches no case and they stay as they were set up.
  for (int i = 0; i < pItems->GetCount(); ++i) {
    CXTPControl* pItem = pItems->GetAt(i);
    // The resource's item ids are turned into command ids first. The second switch and the command
    // sent on execution then deal with one id per command.
    switch (pItem->GetID()) {
      case XTP_ID_RIBBONCUSTOMIZE_COMMANDS_ITEM:
        pItem->m_nId = XTP_ID_RIBBONCUSTOMIZE_COMMANDS;
        break;
      case XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW_ITEM:
        pItem->m_nId = XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW;
        break;
      case XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE_ITEM:
        pItem->m_nId = XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE;
        break;
      default:
        break;
    }
    const int nId = pItem->GetID();
    BOOL bKnown = TRUE;
    switch (nId) {
      case XTP_ID_RIBBONCUSTOMIZE_REMOVE:
        pItem->SetVisible(bInQuickAccess && !bNoAdd && bCustomizable);
        // The tag carries the control to OnCustomizeCommand, which casts it back to a pointer. No
        // reference is taken, so the control has to outlive the menu.
        pItem->m_nTag = reinterpret_cast<DWORD_PTR>(pControl);
        break;
      case XTP_ID_RIBBONCUSTOMIZE_ADD:
        pItem->SetVisible(!bInQuickAccess && !bNoAdd && bCustomizable);
        pItem->SetEnabled(bAllowed);
        pItem->m_nTag = reinterpret_cast<DWORD_PTR>(pControl);
        break;
      case XTP_ID_RIBBONCUSTOMIZE_COMMANDS:
        if (!bCustomizable) {
          // With quick access customization off, the item stays only if the command bars offer
          // their own customizing, and then under that caption.
          if (pCommandBars && pCommandBars->IsCustomizeAvail())
            pItem->SetCaption(XTPResourceManager()->LoadString(XTP_IDS_CUSTOMIZE));
          else
            pItem->SetVisible(FALSE);
        }
        break;
      case XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW:
        // This item and the next one exclude each other: the menu offers just the position the
        // toolbar does not have.
        pItem->SetVisible(m_bShowQuickAccess && !m_bShowQuickAccessBelow);
        break;
      case XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE:
        pItem->SetVisible(m_bShowQuickAccess && m_bShowQuickAccessBelow);
        break;
      case XTP_ID_RIBBONCUSTOMIZE_MINIMIZE:
        pItem->SetVisible(m_bAllowMinimize);
        pItem->SetChecked(m_bMinimized);
        pItem->SetEnabled(GetTabCount() > 0);
        break;
      case XTP_ID_RIBBONCUSTOMIZE_LIST:
        // The list item is only a placeholder. It is hidden and the offered commands are inserted
        // right behind it: with the placeholder at 4 they take 5, 6, 7 and so on, in their own
        // order.
        pItem->SetVisible(FALSE);
        if (bOffered) {
          for (int j = 0; j < pOffered->GetCount(); ++j) {
            CXTPControl* pCommand = pOffered->GetAt(j);
            auto* pEntry = new CControlQuickAccessCommand(m_pQuickAccessControls, pCommand);
            // Id 0: executing the entry toggles the copy and routes no command.
            pItems->AddControl(pEntry, 0, nullptr, i + 1 + j, TRUE);
            pEntry->SetCaption(pCommand->GetCaption());
            pEntry->SetFlags(pEntry->GetFlags() | xtpFlagManualUpdate);
            // A command that already has a copy in the toolbar starts checked, and executing it
            // removes that copy.
            pEntry->SetQuickAccessControl(m_pQuickAccessControls->FindDuplicate(pCommand));
          }
        }
        break;
      case XTP_ID_RIBBONCUSTOMIZE_LABEL: {
        // The label takes the place of the item at i, so pItem has to move on to it before the
        // flags here and after the switch are set. If no label comes back, the old item is used.
        CXTPControl* pLabel = pItems->ReplaceWithLabel(i);
        pItem = pLabel ? pLabel : pItem;
        pItem->SetFlags(pItem->GetFlags() | xtpFlagSkipFocus);
        pItem->SetDefaultItem(TRUE);
        pItem->SetVisible(bOffered);
        break;
      }
      default:
        bKnown = FALSE;
        break;
    }
    // Manual update keeps the command update pass from overwriting the states chosen above. Items
    // with other ids remain under that pass.
    if (bKnown) pItem->SetFlags(pItem->GetFlags() | xtpFlagManualUpdate);
  }
  // Sent last, and synchronously, so that the site sees the finished menu and can still change it
  // before it is shown.
  if (hSite)
    ::SendMessageW(hSite, XTPWM_TOOLBARCONTEXTMENU, reinterpret_cast<WPARAM>(this),
                   reinterpret_cast<LPARAM>(pPopup));
  return pPopup;
}

// The point is in client coordinates of the bar that holds the control, or of the ribbon bar when
// the control is null, and is converted to screen coordinates for tracking.
void CXTPRibbonBar::ShowContextMenu(CXTPControl* pControl, CPoint point) {
  CXTPCommandBar* pBar = pControl ? pControl->GetParent() : this;
  if (pBar && pBar->GetSafeHwnd()) pBar->ClientToScreen(&point);
  CXTPPopupBar* pPopup = CreateContextMenu(pControl);
  if (!pPopup) return;
  // The site may have hidden or removed the items; a menu with nothing visible is not tracked, but
  // it is released below all the same.
  if (pPopup->GetControls()->GetVisibleCount() > 0) {
    CXTPMouseManager* pMouse = XTPMouseManager();
    if (CXTPCommandBars* pCommandBars = GetCommandBars()) pMouse = pCommandBars->GetMouseManager();
    // One level of the mouse lock is lifted while the menu tracks and taken again afterwards. If
    // the count was 0 neither call is made, so the lock ends as it began.
    const BOOL bUnlock = pMouse->m_nLock > 0;
    if (bUnlock) pMouse->UnlockMouseMove();
    CXTPCommandBars::TrackPopupMenu(pPopup, 0, point.x, point.y);
    if (bUnlock) pMouse->LockMouseMove();
  }
  pPopup->InternalRelease();
}

void CXTPRibbonBar::OnPopupRButtonUp(CXTPCommandBar* pPopup, CPoint point) {
  if (!m_bShowQuickAccess || !pPopup) return;
  // The customize menu and the more popup get no context menu of their own.
  if (pPopup == m_pControlQuickAccess->GetCommandBar() ||
      pPopup == m_pControlQuickAccessMore->GetCommandBar())
    return;
  // A popup opened from this one is closed first, so that it does not stay open beside the context
  // menu; -1 means none is open.
  if (pPopup->GetOpenPopup() != -1) pPopup->SetOpenPopup(-1, FALSE);
  if (CXTPControl* pControl = pPopup->GetControls()->HitTest(point)) {
    ShowContextMenu(pControl, point);
    return;
  }
  CXTPRibbonScrollableBar* pStrip = dynamic_cast<CXTPRibbonScrollableBar*>(pPopup);
  CXTPRibbonGroup* pGroup = pStrip ? pStrip->HitTestGroup(point) : nullptr;
  if (!pGroup) return;
  CRect rcCaption = pGroup->GetRect();
  // Narrows the group's rectangle to its caption strip at the bottom: with a bottom of 90 and a
  // caption height of 17 the strip starts at 73. Only a click in this strip brings up the group's
  // menu; empty space elsewhere in the group does nothing.
  rcCaption.top = rcCaption.bottom - pGroup->GetGroupCaptionHeight();
  if (rcCaption.PtInRect(point)) ShowContextMenu(pGroup->GetControlGroupPopup(), point);
}

// --- Commands from the menus -----------------------------------------------------------------

LRESULT CXTPRibbonBar::OnCustomizeCommand(WPARAM wParam, LPARAM lParam) {
  // The record is a pointer: only the bar's own thread (its menus) may send
  // it; from another thread or process it could point anywhere.
  if (::InSendMessageEx(nullptr) != ISMEX_NOSEND) return 0;
  auto* pNM = reinterpret_cast<NMXTPCONTROL*>(lParam);
  // Only executions: another notice forwarded as WM_COMMAND would run the
  // command.
  if (!pNM || pNM->hdr.code != CBN_XTP_EXECUTE) return 0;
  try {
    const int nId = static_cast<int>(wParam);
    CXTPCommandBars* pCommandBars = GetCommandBars();
    // Only the add and remove commands use the target; their tags were set by CreateContextMenu.
    CXTPControl* pTarget =
        pNM->pControl ? reinterpret_cast<CXTPControl*>(pNM->pControl->m_nTag) : nullptr;
    switch (nId) {
      case XTP_ID_RIBBONCUSTOMIZE_ADD: {
        // The target has been read by now, as closing the popups can destroy the menu item whose
        // tag holds it.
        if (pCommandBars) pCommandBars->ClosePopups();
        if (!pTarget) return TRUE;
        // Holds back redrawing while the copy passes through its intermediate states; the layout
        // is asked for once the lock is gone.
        ++m_nLockRedraw;
        CXTPControl* pCopy = m_pQuickAccessControls->AddClone(pTarget, -1, TRUE);
        if (pCopy) {
          pCopy->SetBeginGroup(FALSE);
          pCopy->SetHideFlags(pCopy->GetHideFlags() & ~DWORD(xtpHideGeneric));
          // The original may be a group button that is not movable. A copy that kept the flag
          // could count as bNoAdd in CreateContextMenu and would then have no remove item.
          pCopy->SetFlags(pCopy->GetFlags() & ~DWORD(xtpFlagNoMovable));
          const XTPControlType type = pCopy->GetType();
          // Galleries and popups are reduced to their icon in the toolbar; other types choose
          // their look automatically.
          pCopy->SetStyle(type == xtpControlGallery || type == xtpControlPopup ? xtpButtonIcon
                                                                               : xtpButtonAutomatic);
          const BOOL bIconType = type == xtpControlGallery || type == xtpControlPopup ||
                                 type == xtpControlButton || type == xtpControlButtonPopup ||
                                 type == xtpControlSplitButtonPopup;
          // The substitute icon applies only if one is set (-1 means none) and the copy is of a
          // type that shows an icon but has no positive icon id.
          if (m_nQuickAccessEmptyIconId != -1 && bIconType && pCopy->m_nIconId <= 0)
            pCopy->SetIconId(m_nQuickAccessEmptyIconId);
        }
        --m_nLockRedraw;
        DelayLayout();
        return TRUE;
      }
      case XTP_ID_RIBBONCUSTOMIZE_REMOVE:
        if (pTarget) m_pQuickAccessControls->Remove(pTarget);
        DelayLayout();
        return TRUE;
      case XTP_ID_RIBBONCUSTOMIZE_COMMANDS: {
        if (pCommandBars) pCommandBars->ClosePopups();
        CWnd* pOwner = GetOwnerSite();
        // The owner is notified first. Only the answer 0, meaning not handled, is followed by the
        // plain WM_COMMAND, so a handled command does not run twice.
        if (pOwner && pOwner->GetSafeHwnd() &&
            ::SendMessageW(pOwner->GetSafeHwnd(), XTPWM_CONTROLNOTIFY, wParam, lParam) == 0)
          ::SendMessageW(pOwner->GetSafeHwnd(), WM_COMMAND, wParam, 0);
        return TRUE;
      }
      case XTP_ID_RIBBONCUSTOMIZE_MINIMIZE:
        SetRibbonMinimized(!m_bMinimized);
        return TRUE;
      default:
        break;
    }
    // Ids from 9000 to 10000, both included, are answered with 0 and not forwarded. Other ids that
    // get this far go to the site.
    if (nId >= 9000 && nId <= 10000) return 0;
    // Tracking ends before the command goes out, so that its handler does not run with the bar
    // still in menu mode.
    if (pNM->pControl && pNM->pControl->GetParent())
      pNM->pControl->GetParent()->GetRootParent()->SetTrackingMode(FALSE, TRUE, FALSE);
    CWnd* pSite = pCommandBars ? pCommandBars->GetSite() : GetSite();
    if (pSite && pSite->GetSafeHwnd() &&
        ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_CONTROLNOTIFY, wParam, lParam) == 0)
      ::SendMessageW(pSite->GetSafeHwnd(), WM_COMMAND, wParam, 0);
    return TRUE;
  } catch (CException* e) {
    // MFC exceptions are caught by pointer and have to be freed with Delete. TRUE makes the failed
    // command count as handled.
    e->Delete();
    return TRUE;
  }
}

// Moves the toolbar first and then sends the same id to the site as a command, so a handler there
// already finds the new position. Any id other than the below command means above.
void CXTPRibbonBar::OnQuickAccessPosition(UINT nId) {
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();
  ShowQuickAccessBelow(nId == XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW);
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CWnd* pSite = pCommandBars ? pCommandBars->GetSite() : GetSite();
  if (pSite && pSite->GetSafeHwnd()) ::SendMessageW(pSite->GetSafeHwnd(), WM_COMMAND, nId, 0);
}

void CXTPRibbonBar::ShowQuickAccessBelow(BOOL bBelow) {
  m_bShowQuickAccessBelow = bBelow ? TRUE : FALSE;
  DelayLayout();
  CXTPCommandBarsFrameHook* pHook = GetFrameHook();
  if (!pHook) return;
  // The position changes what the frame shows around the bar. Under DWM the bar paints its pending
  // area at once and the frame region is recomputed; otherwise the site is told to repaint its
  // non-client area.
  if (pHook->IsDwmEnabled()) {
    if (GetSafeHwnd()) ::UpdateWindow(GetSafeHwnd());
    pHook->UpdateFrameRegion();
  } else if (pHook->GetSite()) {
    ::SendMessageW(pHook->GetSite(), WM_NCPAINT, 0, 0);
  }
}
