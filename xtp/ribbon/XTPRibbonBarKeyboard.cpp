// The ribbon and the keyboard: Alt and its digits and mnemonics, the
// keys between group controls and the numbered and lettered keyboard tips.
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonKeyboardNavigation.h"
#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"

namespace {

// Quick access tips run "1" to "9", then "01" to "09".
constexpr int kQuickAccessTipCount = 18;

// Stores strTip in upper case; when it is empty, the tip keeps the m_strTip its constructor left.
// The tip goes into the m_keyboardTips list, and the returned pointer lets CreateGroupKeyboardTip
// set the prefix and visibility afterwards.
CXTPCommandBarKeyboardTip* AddTip(CXTPCommandBars* pCommandBars, CCmdTarget* pOwner,
                                  const CString& strCaption, CPoint pt, int nAlign,
                                  BOOL bEnabled, const CString& strTip) {
  auto* pTip = new CXTPCommandBarKeyboardTip(pCommandBars, pOwner, strCaption, pt, nAlign, bEnabled);
  if (!strTip.IsEmpty()) {
    pTip->m_strTip = strTip;
    pTip->m_strTip.MakeUpper();
  }
  pCommandBars->m_keyboardTips.Add(pTip);
  return pTip;
}

// Executes a control as its keyboard tip does: selected first, a popup
// opens, the tab strip takes the focus.
void ActivateControlByTip(CXTPControl* pControl) {
  // A control without a parent bar is ignored, since selection goes through the parent. Execute
  // may destroy the control or close its bar, so both are held by a reference until the releases
  // at the end; every path past this check must reach those releases.
  CXTPCommandBar* pParent = pControl->GetParent();
  if (!pParent) return;
  pParent->InternalAddRef();
  pControl->InternalAddRef();
  if (auto* pTab = dynamic_cast<CXTPRibbonControlTab*>(pControl)) {
    pTab->ActivateByKeyboardTip();
  } else {
    // Selection is skipped when the control is already the selected one, so Execute runs without
    // selecting it a second time.
    if (pParent->GetSelected() != pControl->GetIndex())
      pParent->SetSelected(pControl->GetIndex(), xtpSelectByKeyboard);
    pControl->Execute();
  }
  pControl->InternalRelease();
  pParent->InternalRelease();
}

}  // namespace

// --- Alt keys ------------------------------------------------------------------------------------

BOOL CXTPRibbonBar::OnSysKeyDown(UINT nChar) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  // Returns TRUE when the key was consumed. With Ctrl down nothing is taken, which also leaves
  // AltGr characters alone, because Windows reports AltGr as Ctrl plus Alt.
  if (!pCommandBars || ::GetKeyState(VK_CONTROL) < 0) return FALSE;
  if (nChar == VK_MENU) {
    if (GetTabCount() == 0) return FALSE;
    pCommandBars->ClosePopups();
    if (pCommandBars->m_bUseKeyboardCues && !pCommandBars->IsKeyboardCuesVisible()) {
      pCommandBars->SetKeyboardCuesShown(TRUE);
      pCommandBars->RedrawCommandBars();
    }
    // CreateKeyboardTips reads this level: 1 gives tips to the quick access controls, the tabs and
    // the system button, 2 to the controls in the selected tab's groups.
    pCommandBars->m_nKeyboardTipsLevel = 1;
    if (!m_bMinimized) {
      SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
      SetSelected(m_bTabsVisible ? m_pControlTab->GetIndex() : 0, xtpSelectByKeyboard);
      m_pControlTab->SetFocused(TRUE);
    } else {
      SetTrackingMode(xtpTrackingKeyboard, TRUE, TRUE);
    }
    return TRUE;
  }
  if (nChar >= '1' && nChar <= '9') {
    // The digit is a position among the visible quick access controls, not an index. With '3' and
    // a hidden control at index 1, the match is the control at index 3.
    const int nWanted = static_cast<int>(nChar - '1') + 1;
    int n = 0;
    for (int i = 0; i < m_pQuickAccessControls->GetCount(); ++i) {
      CXTPControl* pControl = m_pQuickAccessControls->GetAt(i);
      // Passing xtpHideWrap makes the count include controls that were pushed out for lack of
      // room. The order of the two tests matters: n grows only for a control that passes the
      // visibility test.
      if (!pControl->IsVisible(xtpHideWrap) || ++n != nWanted) continue;
      if (!pControl->GetEnabled()) break;  // the digit may still be a tab's mnemonic
      pCommandBars->ClosePopups();
      pCommandBars->SetKeyboardCuesShown(TRUE);
      pCommandBars->m_nKeyboardTipsLevel = 2;
      SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
      ActivateControlByTip(pControl);
      return TRUE;
    }
  }
  for (int i = 0; i < GetTabCount(); ++i) {
    CXTPRibbonTab* pTab = GetTab(i);
    if (!pTab->IsVisible() || !pTab->IsEnabled()) continue;
    const CString strCaption = pTab->GetCaption();
    const int nPos = CXTPShortcutManager::FindAccelPos(strCaption);
    // The character after the accelerator mark is the mnemonic, so a mark in the last position has
    // to be rejected before strCaption[nPos + 1] is read. "&Home" has the mark at 0 and matches H;
    // "Home&" has it at 4, the last index, and is skipped.
    if (nPos == -1 || nPos >= strCaption.GetLength() - 1 ||
        !CXTPShortcutManager::CompareAccelKey(strCaption[nPos + 1], nChar))
      continue;
    if (!m_bTracking) pCommandBars->ClosePopups();
    pCommandBars->SetKeyboardCuesShown(TRUE);
    m_bKeyboardSelect = TRUE;
    pCommandBars->m_nKeyboardTipsLevel = 1;
    SetCurSel(i);
    SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
    SetSelected(m_pControlTab->GetIndex(), xtpSelectByKeyboard);
    m_pControlTab->SetFocused(TRUE);
    // The first matching tab wins. An expanded ribbon goes straight on to the tips of that tab's
    // groups; a minimized one has no groups on show, so the tab's popup bar is opened instead.
    if (!m_bMinimized)
      pCommandBars->ShowKeyboardTips(this, 2);
    else
      m_pControlTab->ShowPopupBar(TRUE);
    return TRUE;
  }
  return FALSE;
}

BOOL CXTPRibbonBar::ProcessSpecialKey(int nCode) {
  // Escape reaches the handlers with the tips still up, while any other key takes them down first.
  // The group navigation is asked before the menu bar, so a key it handles never gets to the base
  // class.
  if (nCode != xtpKeyEscape) HideKeyboardTips();
  if (XTPRibbonProcessGroupKey(this, nCode)) return TRUE;
  return CXTPMenuBar::ProcessSpecialKey(nCode);
}

// --- Keyboard tips ---------------------------------------------------------------------------------

void CXTPRibbonBar::CreateKeyboardTips() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || IsBackstageViewVisible()) return;
  // Levels other than 1 and 2 create no tips. Level 2 needs a selected tab and is passed on to
  // CreateGroupKeyboardTips.
  const int nLevel = pCommandBars->m_nKeyboardTipsLevel;
  if (nLevel == 2) {
    if (CXTPRibbonTab* pTab = GetSelectedTab()) CreateGroupKeyboardTips(pTab, this);
    return;
  }
  if (nLevel != 1) return;

  int n = 0;
  for (int i = 0; i < m_pQuickAccessControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pQuickAccessControls->GetAt(i);
    if (!pControl->IsVisible()) continue;
    if (++n > kQuickAccessTipCount) continue;
    // Controls 1 to 9 get their own number and later ones a zero before it: the tenth gets "01"
    // and the eighteenth "09". The zero keeps the two runs distinct, and a nineteenth control gets
    // no tip.
    CString strTip;
    if (n <= 9)
      strTip.Format(L"%i", n);
    else
      strTip.Format(L"0%i", n - 9);
    const CRect rc = pControl->GetRect();
    AddTip(pCommandBars, pControl, pControl->GetCaption(), CPoint(rc.CenterPoint().x, rc.bottom - 11),
           xtpKeyboardTipAlignCenterX, pControl->GetEnabled(), strTip);
  }
  if (m_bTabsVisible) {
    for (int i = 0; i < GetTabCount(); ++i) {
      CXTPRibbonTab* pTab = GetTab(i);
      // A disabled tab gets no tip at all, unlike a disabled quick access control, whose tip is
      // created and marked as disabled.
      if (pTab->GetCaption().IsEmpty() || !pTab->IsVisible() || !pTab->IsEnabled()) continue;
      const CRect rc = pTab->GetRect();
      AddTip(pCommandBars, pTab, pTab->GetCaption(), CPoint(rc.CenterPoint().x, rc.bottom - 9),
             xtpKeyboardTipAlignCenterX, TRUE, pTab->GetKeyboardTip());
    }
  }
  if (CXTPRibbonControlSystemButton* pButton = m_pControlSystemButton) {
    // A hidden button would get a tip over nothing that opens it unseen.
    if (pButton->IsVisible())
      AddTip(pCommandBars, pButton, pButton->GetCaption(), pButton->GetRect().CenterPoint(),
             xtpKeyboardTipAlignCenterX | xtpKeyboardTipAlignCenterY, pButton->GetEnabled(),
             pButton->GetKeyboardTip());
  }
  // The remaining controls get tips only on a ribbon without tabs. The count includes hidden tabs,
  // so one hidden tab is enough to stop here.
  if (GetTabCount() > 0) return;
  for (int i = 0; i < m_pControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    // Quick access controls and the system button already received their tips above, and group
    // controls belong to level 2, so taking them here would give some controls two tips.
    if (!pControl->IsVisible() || IsQuickAccessControl(pControl) ||
        pControl == m_pControlSystemButton || pControl->m_pRibbonGroup ||
        pControl->GetCaption().IsEmpty() || pControl->GetType() == xtpControlGallery ||
        (pControl->GetFlags() & xtpFlagSkipFocus))
      continue;
    const CRect rc = pControl->GetRect();
    AddTip(pCommandBars, pControl, pControl->GetCaption(), CPoint(rc.left + 12, rc.bottom - 11), 0,
           pControl->GetEnabled(), pControl->GetKeyboardTip());
  }
}

void CXTPRibbonBar::CreateGroupKeyboardTips(CXTPRibbonTab* pTab, CXTPCommandBar* pBar) {
  // Serves the ribbon itself as well as another bar that shows the tab's groups; pBar decides how
  // visibility is judged and which strip clips the tips.
  if (!pTab || !pBar) return;
  CXTPRibbonGroups* pGroups = pTab->GetGroups();
  for (int i = 0; i < pGroups->GetCount(); ++i) {
    CXTPRibbonGroup* pGroup = pGroups->GetAt(i);
    // Tips are created for hidden groups too, only marked as not visible. OnKeyboardTip depends on
    // them to reach a control that is available only through its group's popup.
    const BOOL bShown = pBar == this ? pTab == GetSelectedTab() && pGroup->IsVisible()
                                     : pGroup->IsVisible();
    for (int j = 0; j < pGroup->GetCount(); ++j)
      CreateGroupKeyboardTip(pBar, pGroup->GetAt(j), nullptr, bShown);
    CXTPControl* pOption = pGroup->GetControlGroupOption();
    if (pOption && !(pOption->GetHideFlags() & xtpHideGeneric))
      CreateGroupKeyboardTip(pBar, pOption, nullptr, bShown);
    // The prefix "Z" marks the tip of a group's popup button. CreateGroupKeyboardTip returns
    // nullptr for a null control, so the button needs no check here.
    CreateGroupKeyboardTip(pBar, pGroup->GetControlGroupPopup(), L"Z", bShown);
  }
}

CXTPCommandBarKeyboardTip* CXTPRibbonBar::CreateGroupKeyboardTip(CXTPCommandBar* pBar,
                                                                 CXTPControl* pControl,
                                                                 LPCTSTR lpszPrefix, BOOL bShown) {
  CXTPCommandBars* pCommandBars = pBar ? pBar->GetCommandBars() : nullptr;
  // Returns nullptr when no tip is made. A control needs a caption or a keyboard tip text, and
  // also a group, because the placement below is worked out from the group's rectangle.
  if (!pCommandBars || !pControl || (pControl->GetFlags() & xtpFlagSkipFocus)) return nullptr;
  const CString strCaption = pControl->GetCaption();
  const CString strKeyboardTip = pControl->GetKeyboardTip();
  CXTPRibbonGroup* pGroup = pControl->m_pRibbonGroup;
  if ((strCaption.IsEmpty() && strKeyboardTip.IsEmpty()) || !pGroup) return nullptr;

  // If pBar has no scrollable strip, this rectangle stays empty. Nothing intersects an empty
  // rectangle, so the tip then ends up not visible.
  CRect rcGroups(0, 0, 0, 0);
  if (CXTPRibbonScrollableBar* pStrip = CXTPRibbonScrollableBar::GetScrollableBar(pBar))
    pStrip->GetGroupsRect(&rcGroups);
  const CRect rcGroup = pGroup->GetRect();
  const CRect rc = pControl->GetRect();
  // Tips line up on rows shared by the whole group. For a group from 50 to 140 with a caption
  // height of 16, nCaptionTop is 126 and nBody is 76.
  const int nCaptionTop = rcGroup.bottom - pGroup->GetGroupCaptionHeight() + 2;
  const int nBody = nCaptionTop - rcGroup.top;
  CRect rcStrip(rcGroup.left, nCaptionTop, rcGroup.right, rcGroup.bottom);
  CRect rcMeet;
  CPoint pt;
  int nAlign;
  // A control that reaches into the caption strip has its tip placed by the bottom of the groups
  // area instead of by a row of the group body.
  if (rcMeet.IntersectRect(rc, rcStrip)) {
    pt = CPoint(rc.CenterPoint().x, rcGroups.bottom - 6);
    nAlign = xtpKeyboardTipAlignCenterX;
  } else if (pControl->GetStyle() == xtpButtonIconAndCaptionBelow && rc.Height() > nBody / 2) {
    pt = CPoint(rc.CenterPoint().x, nCaptionTop - 2);
    nAlign = xtpKeyboardTipAlignCenterX | xtpKeyboardTipAlignCenterY;
  } else if (pControl->GetType() == xtpControlGallery) {
    pt = CPoint(rc.right, nCaptionTop - 2);
    nAlign = xtpKeyboardTipAlignCenterX | xtpKeyboardTipAlignCenterY;
  } else {
    nAlign = xtpKeyboardTipAlignCenterY;
    // The control's middle selects one of three rows. With top 50, nCaptionTop 126 and nBody 76, a
    // middle below 75 gives y 52, one from 75 to 100 gives 87, and a larger one gives 124.
    // Controls of slightly different heights in one row therefore get tips at the same height.
    const int m = (rc.top + rc.bottom) / 2;
    int y;
    if (m < rcGroup.top + nBody / 3)
      y = rcGroup.top + 2;
    else if (m <= rcGroup.top + 2 * nBody / 3)
      y = (nCaptionTop + rcGroup.top) / 2 - 1;
    else
      y = nCaptionTop - 2;
    pt = CPoint(rc.left + 11, y);
  }
  const XTPControlType type = pControl->GetType();
  // These types change only the horizontal position, so the row chosen above stays; this block
  // must come after the placement, which assigns both pt and nAlign.
  if (type == xtpControlCheckBox || type == xtpControlRadioButton) {
    pt.x = rc.left + 6;
  } else if ((type == xtpControlComboBox || type == xtpControlEdit) &&
             pControl->GetStyle() == xtpButtonAutomatic) {
    pt.x = rc.CenterPoint().x;
    nAlign |= xtpKeyboardTipAlignCenterX;
  }
  CXTPCommandBarKeyboardTip* pTip =
      AddTip(pCommandBars, pControl, strCaption, pt, nAlign, pControl->GetEnabled(), strKeyboardTip);
  if (lpszPrefix) pTip->m_strPrefix = lpszPrefix;
  CRect rcInside;
  // The whole control must lie within the groups area. One from 180 to 230 in an area that ends at
  // 200 intersects as 180 to 200, which differs from rc, so its tip is hidden. IntersectRect has
  // to run first because it fills rcInside.
  pTip->m_bVisible = bShown && rcInside.IntersectRect(rc, rcGroups) && rcInside == rc &&
                     pControl->IsVisible();
  return pTip;
}

void CXTPRibbonBar::OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (auto* pControl = dynamic_cast<CXTPControl*>(pTip->m_pOwner)) {
    CXTPRibbonGroup* pGroup = pControl->m_pRibbonGroup;
    CXTPControl* pPopupButton = pGroup ? pGroup->GetControlGroupPopup() : nullptr;
    // Only a control of this bar: the steps below select and open by this
    // bar's indexes.
    if (!pTip->m_bVisible && pControl->GetHideFlags() == xtpHideWrap && pPopupButton &&
        pControl->GetParent() == this) {
      // The control is hidden by wrapping and nothing else, so it is reached through the group's
      // popup button. That button is scrolled into view and selected before its popup opens.
      EnsureVisible(pPopupButton);
      SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
      SetSelected(pPopupButton->GetIndex(), xtpSelectByKeyboard);
      // The popup shows a copy of the group, so pControl itself is not in it. Its position in the
      // original group is what finds the counterpart in the copy.
      const int nPosition = pGroup->IndexOf(pControl);
      SetOpenPopup(pPopupButton->GetIndex(), TRUE);
      auto* pPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(pPopupButton->GetCommandBar());
      // Opening may fail or the copy may hold fewer controls, so both are checked before the
      // position is used. Whatever the result, the tip counts as handled and the original hidden
      // control is not executed.
      if (pPopup && pPopup->IsTrackingMode() && pPopup->m_pGroupCopy && nPosition >= 0 &&
          nPosition < pPopup->m_pGroupCopy->GetCount()) {
        if (pCommandBars) pCommandBars->ShowKeyboardTips(pPopup, 1);
        ActivateControlByTip(pPopup->m_pGroupCopy->GetAt(nPosition));
      }
      return;
    }
    // The tip may have been created before the control was hidden, so visibility is tested again
    // at the moment of use.
    if (pControl->IsVisible()) ActivateControlByTip(pControl);
    return;
  }
  if (auto* pTab = dynamic_cast<CXTPRibbonTab*>(pTip->m_pOwner)) {
    m_pControlTab->SetSelectedItem(pTab);
    SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
    SetSelected(m_pControlTab->GetIndex(), xtpSelectByKeyboard);
    m_pControlTab->SetFocused(TRUE);
    if (m_bMinimized)
      m_pControlTab->ShowPopupBar(TRUE);
    else if (pCommandBars)
      pCommandBars->ShowKeyboardTips(this, 2);
    return;
  }
  CXTPMenuBar::OnKeyboardTip(pTip);
}
