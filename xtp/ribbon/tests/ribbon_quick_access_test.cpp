// The quick access toolbar's menus: the control context menu's add and
// remove entries by kind of control, the customize menu's minimise entry
// and offered commands, the copy a control gets when it is added, the more
// popup after overflow, the position commands and the caption buttons.
#include <gtest/gtest.h>

#include <thread>

#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlToolbars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/ribbon/XTPRibbonBarMorePopupToolBar.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/tests/RibbonTesting.h"

namespace {

// Returns the first item with the id, hidden or disabled ones included, so callers test visibility
// separately. A null result means the menu was built without that entry, which is a different
// outcome from an entry that is present but hidden.
CXTPControl* FindItem(CXTPPopupBar* pPopup, int nId) {
  CXTPControls* pControls = pPopup->GetControls();
  for (int i = 0; i < pControls->GetCount(); ++i)
    if (pControls->GetAt(i)->GetID() == nId) return pControls->GetAt(i);
  return nullptr;
}

// Executes the menu entry of the id in a fresh menu for the control.
void ExecuteMenuItem(CXTPRibbonBar* pRibbon, CXTPControl* pControl, int nId) {
  // A fresh menu is built on each call because the entries' visible, checked and enabled states
  // are worked out when the menu is created.
  CXTPPopupBar* pPopup = pRibbon->CreateContextMenu(pControl);
  // A fatal assertion in a helper returns from the helper only, so the calling test runs on and
  // its own expectations then fail as well.
  ASSERT_NE(pPopup, nullptr);
  CXTPControl* pItem = FindItem(pPopup, nId);
  // The id is streamed so that a failure says which entry was missing.
  ASSERT_NE(pItem, nullptr) << nId;
  pItem->Execute();
  // The caller owns the popup that CreateContextMenu returns. It is released only after Execute,
  // because the item lives in it.
  pPopup->InternalRelease();
}

}  // namespace

// Runs one table of control states through CreateContextMenu and checks how the remove and add
// entries come out. Every row gets its own test bed, so no toolbar copy or flag carries over to
// the next row.
TEST(RibbonQuickAccess, ContextMenuOffersAddAndRemoveByKindOfControl) {
  struct Case {
    const char* name;
    int nKind;  // 0 button, 1 group popup button
    int nId;
    // Set on the control the menu is opened for, which is the toolbar's own control when
    // bInToolbar is set.
    BOOL bTemporary;
    BOOL bNotMovable;
    BOOL bDuplicate;  // a copy of the id is in the toolbar
    BOOL bInToolbar;  // the control itself is a quick access control
    // Expected results. bAddEnabled is compared only where bAddShown is TRUE, so its value in the
    // other rows has no effect.
    BOOL bRemoveShown, bAddShown, bAddEnabled;
  };
  // The rows also fix which state wins. A temporary control gets neither entry even inside the
  // toolbar. A duplicate leaves the add entry visible but disabled, unless the control is not
  // movable, which hides it. A group button is the exception to that last rule: with id 5 it is
  // offered although it is not movable, while with id 0 it is not.
  const Case cases[] = {
      {"plain", 0, 100, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE},
      {"in toolbar", 0, 100, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, FALSE},
      {"temporary", 0, 100, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
      {"temporary in toolbar", 0, 100, TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE},
      {"duplicate", 0, 100, FALSE, FALSE, TRUE, FALSE, FALSE, TRUE, FALSE},
      {"not movable", 0, 100, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE},
      {"not movable duplicate", 0, 100, FALSE, TRUE, TRUE, FALSE, FALSE, FALSE, FALSE},
      {"group button id 0", 1, 0, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE},
      {"group button id 5", 1, 5, FALSE, TRUE, FALSE, FALSE, FALSE, TRUE, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibbonTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    CXTPRibbonTab* pTab = bed.AddTab(L"Home");
    CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Clipboard", 100, 1);
    CXTPControl* pControl = pGroup->GetAt(0);
    // The group popup button is made by the group and not added by the test, so its id is written
    // straight into the field.
    if (c.nKind == 1) {
      pControl = pGroup->GetControlGroupPopup();
      pControl->m_nId = c.nId;
    }
    // From here pControl is the toolbar's control and no longer the group's, so the flags below
    // must be set after this step to land on the control under test.
    if (c.bInToolbar) {
      pControl = pRibbon->GetQuickAccessControls()->Add(xtpControlButton, c.nId);
    }
    // The copy only shares the id. pControl stays the control in the group, which is how this
    // differs from bInToolbar.
    if (c.bDuplicate) pRibbon->GetQuickAccessControls()->Add(xtpControlButton, c.nId);
    pControl->m_bTemporary = c.bTemporary;
    // The flag is set or cleared explicitly in both directions, so a row does not depend on the
    // default a control type starts with.
    if (c.bNotMovable)
      pControl->SetFlags(pControl->GetFlags() | xtpFlagNoMovable);
    else
      pControl->SetFlags(pControl->GetFlags() & ~DWORD(xtpFlagNoMovable));

    CXTPPopupBar* pPopup = pRibbon->CreateContextMenu(pControl);
    ASSERT_NE(pPopup, nullptr);
    CXTPControl* pRemove = FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_REMOVE);
    CXTPControl* pAdd = FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_ADD);
    // Both entries must exist in every case, since the menu hides what does not apply instead of
    // leaving it out.
    ASSERT_TRUE(pRemove && pAdd);
    EXPECT_EQ(pRemove->IsVisible(), c.bRemoveShown);
    EXPECT_EQ(pAdd->IsVisible(), c.bAddShown);
    if (c.bAddShown) {
      // The comparison with 0 turns any nonzero enabled value into 1, so that it can equal TRUE.
      EXPECT_EQ(pAdd->GetEnabled() != 0, c.bAddEnabled);
    }
    // The entry's tag carries the control that the command will act on, here the very control the
    // menu was opened for.
    EXPECT_EQ(reinterpret_cast<CXTPControl*>(pAdd->m_nTag), pControl);
    // The toolbars list sits at position 2 and begins a group.
    CXTPControl* pToolBars = pPopup->GetControls()->GetAt(2);
    EXPECT_NE(dynamic_cast<CXTPControlToolbars*>(pToolBars), nullptr);
    EXPECT_TRUE(pToolBars->GetBeginGroup());
    pPopup->InternalRelease();
  }
}

// The add entry's tag shows which control would be added. The same gallery is asked twice, first
// without and then with a popup of its own, and the tag moves from the opener to the gallery.
TEST(RibbonQuickAccess, AGalleryInAPopupStandsForItsOpenerUnlessItHasAPopup) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Styles", 100, 1);
  auto* pOpener = dynamic_cast<CXTPControlPopup*>(
      pGroup->AddControl(new CXTPControlPopup, 200));
  ASSERT_NE(pOpener, nullptr);
  CXTPPopupBar* pMenu = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  pOpener->SetCommandBar(pMenu);
  // The menu is never opened on screen here, so the link back to its opener is set by hand.
  pMenu->m_pControlPopup = pOpener;
  auto* pGallery = static_cast<CXTPControlGallery*>(
      pMenu->GetControls()->AddControl(new CXTPControlGallery, 300, nullptr, -1, FALSE));
  // Builds a menu for the gallery and returns the tag of its add entry. It uses EXPECT and an
  // early return because a fatal assertion can't be used in a function that returns a value.
  auto tagOf = [&]() {
    CXTPPopupBar* pPopup = pRibbon->CreateContextMenu(pGallery);
    EXPECT_NE(pPopup, nullptr);
    // The cast gives both return statements the same type, which the deduced return type of the
    // lambda requires.
    if (!pPopup) return static_cast<CXTPControl*>(nullptr);
    // The tag is read before the release, as the entry belongs to the popup. The control it points
    // to does not, so it may be returned.
    auto* pTag = reinterpret_cast<CXTPControl*>(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_ADD)->m_nTag);
    pPopup->InternalRelease();
    return pTag;
  };
  EXPECT_EQ(tagOf(), pOpener);
  // A gallery with a popup of its own is offered itself.
  CXTPPopupBar* pGalleryPopup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  pGallery->SetCommandBar(pGalleryPopup);
  // Gives up the creator's reference once the gallery has been handed the popup. The next call to
  // tagOf still relies on the gallery having it.
  pGalleryPopup->InternalRelease();
  EXPECT_EQ(tagOf(), pGallery);
  // The back link is cut before the menu is released, undoing the assignment made by hand above.
  pMenu->m_pControlPopup = nullptr;
  pMenu->InternalRelease();
}

// Changes one ribbon setting at a time and builds a new menu after each, always for the customize
// button. The changes add up: customisation stays off for the later menus.
TEST(RibbonQuickAccess, ContextMenuItemsFollowTheRibbonState) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPControl* pCustomize = pRibbon->GetControlQuickAccess();
  // No tabs: the minimise entry is disabled.
  CXTPPopupBar* pPopup = pRibbon->CreateContextMenu(pCustomize);
  ASSERT_NE(pPopup, nullptr);
  // The entry is still in the menu and merely disabled. When minimising is not allowed it is
  // hidden instead.
  EXPECT_FALSE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_MINIMIZE)->GetEnabled());
  // The customize menu's own ids become the commands'; the header and
  // the list place holder stay hidden without offered commands.
  EXPECT_EQ(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW_ITEM), nullptr);
  // Both position entries are in the menu at all times and exactly one is visible, depending on
  // where the toolbar is now.
  EXPECT_TRUE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW)->IsVisible());
  EXPECT_FALSE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE)->IsVisible());
  EXPECT_TRUE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_COMMANDS)->IsVisible());
  EXPECT_FALSE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_LIST)->IsVisible());
  CXTPControl* pHeader = FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_LABEL);
  EXPECT_EQ(pHeader->GetType(), xtpControlLabel);
  EXPECT_FALSE(pHeader->IsVisible());
  EXPECT_TRUE(pHeader->GetFlags() & xtpFlagManualUpdate);
  // The toolbars list leads the customize menu.
  EXPECT_NE(dynamic_cast<CXTPControlToolbars*>(pPopup->GetControls()->GetAt(0)), nullptr);
  pPopup->InternalRelease();

  // Without customisation the commands entry becomes "Customize" where the
  // command bars offer customising, else it goes.
  pRibbon->AllowQuickAccessCustomization(FALSE);
  pPopup = pRibbon->CreateContextMenu(pCustomize);
  EXPECT_FALSE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_COMMANDS)->IsVisible());
  pPopup->InternalRelease();
  // With quick access customisation still off, this setting alone brings the commands entry back,
  // under its other caption.
  bed.pCommandBars->m_bCustomizeAvail = TRUE;
  pPopup = pRibbon->CreateContextMenu(pCustomize);
  CXTPControl* pCommands = FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_COMMANDS);
  EXPECT_TRUE(pCommands->IsVisible());
  EXPECT_EQ(CString(pCommands->GetCaption()), CString(L"Customize"));
  pPopup->InternalRelease();

  // Below the ribbon the other position entry shows.
  pRibbon->ShowQuickAccessBelow(TRUE);
  pPopup = pRibbon->CreateContextMenu(pCustomize);
  EXPECT_FALSE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW)->IsVisible());
  EXPECT_TRUE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE)->IsVisible());
  pPopup->InternalRelease();
  // The site saw every menu before it was returned.
  EXPECT_EQ(bed.site.Count(XTPWM_TOOLBARCONTEXTMENU), 4);
}

TEST(RibbonQuickAccess, MinimiseCommandTwiceRestores) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  // A tab is needed, because without tabs the minimise entry is disabled.
  bed.AddGroup(bed.AddTab(L"Home"), L"Clipboard", 100, 1);
  CXTPControl* pCustomize = pRibbon->GetControlQuickAccess();
  ExecuteMenuItem(pRibbon, pCustomize, XTP_ID_RIBBONCUSTOMIZE_MINIMIZE);
  EXPECT_TRUE(pRibbon->IsRibbonMinimized());
  CXTPPopupBar* pPopup = pRibbon->CreateContextMenu(pCustomize);
  // The state shows as a check mark on the same entry, so one command serves for both directions.
  EXPECT_TRUE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_MINIMIZE)->GetChecked());
  pPopup->InternalRelease();
  ExecuteMenuItem(pRibbon, pCustomize, XTP_ID_RIBBONCUSTOMIZE_MINIMIZE);
  EXPECT_FALSE(pRibbon->IsRibbonMinimized());
  // One notice for each of the two commands. Building the menu in between must not add to the
  // count.
  EXPECT_EQ(bed.site.m_nMinimizeChanges, 2);
  // Not allowed: the entry is hidden.
  pRibbon->AllowMinimize(FALSE);
  pPopup = pRibbon->CreateContextMenu(pCustomize);
  EXPECT_FALSE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_MINIMIZE)->IsVisible());
  pPopup->InternalRelease();
}

// Follows one offered command through removal and adding again. The snapshot holds the commands on
// offer, the toolbar holds the copies, and the two are matched by id.
TEST(RibbonQuickAccess, OfferedCommandsToggleTheirCopy) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonQuickAccessControls* pQuickAccess = pRibbon->GetQuickAccessControls();
  auto* pOffered = new CXTPOriginalControls;
  pOffered->Add(xtpControlButton, 200)->SetCaption(L"Save");
  pOffered->Add(xtpControlButton, 201)->SetCaption(L"Undo");
  pQuickAccess->SetSnapshot(pOffered);
  // The toolbar starts with 201, which is offered, and 300, which is not. The menu must therefore
  // list 200 unchecked and 201 checked, and must not list 300 at all.
  pQuickAccess->Add(xtpControlButton, 201);
  pQuickAccess->Add(xtpControlButton, 300);

  // Picks out the offered entries by class and in menu order, as their ids alone would not tell
  // them from other items.
  auto entries = [&](CXTPPopupBar* pPopup) {
    std::vector<CXTPRibbonBar::CControlQuickAccessCommand*> result;
    CXTPControls* pControls = pPopup->GetControls();
    for (int i = 0; i < pControls->GetCount(); ++i)
      if (auto* p = dynamic_cast<CXTPRibbonBar::CControlQuickAccessCommand*>(pControls->GetAt(i)))
        result.push_back(p);
    return result;
  };
  CXTPControl* pCustomize = pRibbon->GetControlQuickAccess();
  CXTPPopupBar* pPopup = pRibbon->CreateContextMenu(pCustomize);
  EXPECT_TRUE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_LABEL)->IsVisible());
  auto list = entries(pPopup);
  ASSERT_EQ(list.size(), 2u);
  // In place of the place holder, in order, checked where a copy is in.
  EXPECT_EQ(list[0]->GetIndex(), FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_LIST)->GetIndex() + 1);
  EXPECT_EQ(CString(list[0]->GetCaption()), CString(L"Save"));
  EXPECT_FALSE(list[0]->GetChecked());
  EXPECT_TRUE(list[1]->GetChecked());
  EXPECT_TRUE(list[1]->GetTemporary());
  // Clicking the checked one removes the copy.
  list[1]->Execute();
  pPopup->InternalRelease();
  ASSERT_EQ(pQuickAccess->GetCount(), 1);
  EXPECT_EQ(pQuickAccess->GetAt(0)->GetID(), 300);
  // The copy must be gone from the ribbon's own control list as well as from the quick access
  // list.
  EXPECT_EQ(pRibbon->GetControls()->FindControl(201), nullptr);
  // Toggling is handled inside the ribbon, so the site must not receive command 201 as if the
  // button had been pressed.
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 0);

  // Clicking it again adds a fresh copy at the end.
  pPopup = pRibbon->CreateContextMenu(pCustomize);
  list = entries(pPopup);
  EXPECT_FALSE(list[1]->GetChecked());
  list[1]->Execute();
  pPopup->InternalRelease();
  ASSERT_EQ(pQuickAccess->GetCount(), 2);
  // Removal left 300 at index 0, so the new copy comes after it and the toolbar does not return to
  // its first order of 201, 300.
  EXPECT_EQ(pQuickAccess->GetAt(1)->GetID(), 201);
  // The toolbar must hold a control of its own, not the snapshot's, or removing it later would
  // affect the offered list.
  EXPECT_NE(pQuickAccess->GetAt(1), pOffered->GetAt(1));
  EXPECT_TRUE(pRibbon->IsQuickAccessControl(pQuickAccess->GetAt(1)));

  // Without customisation no commands are offered.
  pRibbon->AllowQuickAccessCustomization(FALSE);
  pPopup = pRibbon->CreateContextMenu(pCustomize);
  EXPECT_TRUE(entries(pPopup).empty());
  EXPECT_FALSE(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_LABEL)->IsVisible());
  pPopup->InternalRelease();
}

// Adds a control through its context menu and compares the copy with the source. The source is
// first given state that does not belong in the toolbar, so that each reset on the copy can be
// observed.
TEST(RibbonQuickAccess, AddAndRemoveCommandsMakeAndDropTheCopy) {
  struct Case {
    XTPControlType type;
    XTPButtonStyle style;
    // TRUE where the copy of a control without an icon of its own falls back to the ribbon's
    // default icon.
    BOOL bTakesDefaultIcon;
  };
  const Case cases[] = {
      {xtpControlButton, xtpButtonAutomatic, TRUE},
      {xtpControlPopup, xtpButtonIcon, TRUE},
      {xtpControlSplitButtonPopup, xtpButtonAutomatic, TRUE},
      {xtpControlCheckBox, xtpButtonAutomatic, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    RibbonTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    pRibbon->m_nQuickAccessEmptyIconId = 77;
    CXTPRibbonGroup* pGroup = bed.pRibbon->AddTab(L"Home")->GetGroups()->Add(L"Edit", -1);
    CXTPControl* pControl = pGroup->Add(c.type, 100);
    ASSERT_NE(pControl, nullptr);
    pControl->SetBeginGroup(TRUE);
    pControl->SetHideFlags(pControl->GetHideFlags() | xtpHideGeneric);
    // The add entry is hidden for controls that are not movable, so the flag has to be cleared
    // before the command can be used.
    pControl->SetFlags(pControl->GetFlags() & ~DWORD(xtpFlagNoMovable));
    // A large button style that the copy must not keep: the popup's copy changes to icon only, the
    // other types to automatic.
    pControl->SetStyle(xtpButtonIconAndCaptionBelow);
    ExecuteMenuItem(pRibbon, pControl, XTP_ID_RIBBONCUSTOMIZE_ADD);
    CXTPRibbonQuickAccessControls* pQuickAccess = pRibbon->GetQuickAccessControls();
    ASSERT_EQ(pQuickAccess->GetCount(), 1);
    CXTPControl* pCopy = pQuickAccess->GetAt(0);
    EXPECT_NE(pCopy, pControl);
    EXPECT_EQ(pCopy->GetID(), 100);
    // The copy has the same class as the source, so a popup stays a popup and does not become a
    // plain button.
    EXPECT_EQ(pCopy->GetRuntimeClass(), pControl->GetRuntimeClass());
    EXPECT_FALSE(pCopy->GetBeginGroup());
    EXPECT_FALSE(pCopy->GetHideFlags() & xtpHideGeneric);
    EXPECT_FALSE(pCopy->GetFlags() & xtpFlagNoMovable);
    EXPECT_EQ(pCopy->GetStyle(), c.style);
    // The check box takes no default icon, so its icon id reads 100, the same as its command id.
    // The other types read 77.
    EXPECT_EQ(pCopy->GetIconId(), c.bTakesDefaultIcon ? 77 : 100);
    // The source keeps its own state.
    EXPECT_TRUE(pControl->GetBeginGroup());
    // Removing through the copy's menu.
    ExecuteMenuItem(pRibbon, pCopy, XTP_ID_RIBBONCUSTOMIZE_REMOVE);
    EXPECT_EQ(pQuickAccess->GetCount(), 0);
  }
}

// Covers entries that reach the site. The recorded messages are cleared before each step, so every
// count belongs to a single command.
TEST(RibbonQuickAccess, OtherCommandsGoToTheSiteAndPositionsMoveTheToolbar) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPControl* pCustomize = pRibbon->GetControlQuickAccess();
  // A host entry: the site is asked (0x2862), then gets the command.
  CXTPPopupBar* pPopup = pRibbon->CreateContextMenu(pCustomize);
  CXTPControl* pHost = pPopup->GetControls()->Add(xtpControlButton, 500);
  // Cleared after the menu is built, because creating it already sends the site a context menu
  // notice.
  bed.site.Clear();
  pHost->Execute();
  pPopup->InternalRelease();
  ASSERT_EQ(bed.site.Count(XTPWM_CONTROLNOTIFY), 1);
  EXPECT_EQ(bed.site.Messages(XTPWM_CONTROLNOTIFY)[0].wParam, 500u);
  ASSERT_EQ(bed.site.Count(WM_COMMAND), 1);
  EXPECT_EQ(bed.site.Messages(WM_COMMAND)[0].wParam, 500u);

  // The site answering the notice keeps the command.
  pPopup = pRibbon->CreateContextMenu(pCustomize);
  pHost = pPopup->GetControls()->Add(xtpControlButton, 501);
  bed.site.Clear();
  // A nonzero answer means the site has dealt with the notice, so no WM_COMMAND may follow.
  bed.site.answers[XTPWM_CONTROLNOTIFY] = 1;
  pHost->Execute();
  pPopup->InternalRelease();
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 0);
  // Without this the site would go on keeping the commands below, and their WM_COMMAND counts
  // would be 0.
  bed.site.answers.clear();

  // "Show below" moves the toolbar and tells the site.
  bed.site.Clear();
  ExecuteMenuItem(pRibbon, pCustomize, XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW);
  EXPECT_TRUE(pRibbon->IsQuickAccessBelow());
  ASSERT_EQ(bed.site.Count(WM_COMMAND), 1);
  // The literal is compared and not the constant, so giving the command another number would fail
  // here.
  EXPECT_EQ(bed.site.Messages(WM_COMMAND)[0].wParam, 9608u);
  ExecuteMenuItem(pRibbon, pCustomize, XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE);
  EXPECT_FALSE(pRibbon->IsQuickAccessBelow());

  // More commands: the site gets the notice, then the command.
  bed.site.Clear();
  ExecuteMenuItem(pRibbon, pCustomize, XTP_ID_RIBBONCUSTOMIZE_COMMANDS);
  EXPECT_EQ(bed.site.Count(XTPWM_CONTROLNOTIFY), 1);
  ASSERT_EQ(bed.site.Count(WM_COMMAND), 1);
  EXPECT_EQ(bed.site.Messages(WM_COMMAND)[0].wParam, 9607u);
}

TEST(RibbonQuickAccess, MorePopupListsTheOverflowThenTheCustomizeButton) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  bed.AddGroup(bed.AddTab(L"Home"), L"Clipboard", 100, 1);
  CXTPRibbonQuickAccessControls* pQuickAccess = pRibbon->GetQuickAccessControls();
  // Ids 200 to 211, so that each button can be recognised again in the popup.
  for (int i = 0; i < 12; ++i) pQuickAccess->Add(xtpControlButton, 200 + i);
  // The width must be too small for twelve buttons yet leave room for some. The layout sets the
  // wrap flags that are read next, so it has to run before the popup is created.
  pRibbon->CalcDockingLayout(320, LM_COMMIT | LM_HORZDOCK);
  std::vector<int> hidden;
  // The overflow is read from the flags and not assumed as a fixed number, because how many
  // buttons fit depends on their measured sizes.
  for (int i = 0; i < pQuickAccess->GetCount(); ++i)
    if (pQuickAccess->GetAt(i)->GetHideFlags() & xtpHideWrap)
      hidden.push_back(pQuickAccess->GetAt(i)->GetID());
  ASSERT_FALSE(hidden.empty());
  // Together with the check before it, this makes sure the layout gave a real split, with at least
  // one button hidden and at least one left.
  ASSERT_LT(hidden.size(), 12u);
  EXPECT_TRUE(pRibbon->GetControlQuickAccessMore()->IsVisible());

  CXTPPopupBar* pPopup = pRibbon->CreateMoreQuickAccessPopup();
  ASSERT_NE(dynamic_cast<CXTPRibbonBarMorePopupToolBar*>(pPopup), nullptr);
  CXTPControls* pControls = pPopup->GetControls();
  ASSERT_EQ(pControls->GetCount(), static_cast<int>(hidden.size()) + 1);
  for (size_t i = 0; i < hidden.size(); ++i) {
    EXPECT_EQ(pControls->GetAt(static_cast<int>(i))->GetID(), hidden[i]);
    // The wrap flag must not come along into the popup, or the overflowed buttons would be hidden
    // there too.
    EXPECT_FALSE(pControls->GetAt(static_cast<int>(i))->GetHideFlags() & xtpHideWrap);
  }
  CXTPControl* pLast = pControls->GetAt(pControls->GetCount() - 1);
  EXPECT_NE(dynamic_cast<CXTPRibbonBarControlQuickAccessPopup*>(pLast), nullptr);
  // The popup gets its own customize button, so the toolbar's button stays in place with its state
  // untouched.
  EXPECT_NE(pLast, pRibbon->GetControlQuickAccess());
  // The overflow hid the customize button too; its copy is shown.
  EXPECT_TRUE(pRibbon->GetControlQuickAccess()->GetHideFlags() & xtpHideWrap);
  EXPECT_FALSE(pLast->GetHideFlags() & xtpHideWrap);
  EXPECT_EQ(pPopup->m_nMRUWidth, 300);
  pPopup->InternalRelease();

  // The more button is 13/22 as wide as it is high.
  CClientDC dc(pRibbon);
  EXPECT_EQ(pRibbon->GetControlQuickAccessMore()->GetSize(&dc), CSize(13, 22));
  bed.pCommandBars->GetPaintManager()->m_nEditHeight = 44;
  // The width follows the height: 44 * 13 / 22 = 26.
  EXPECT_EQ(pRibbon->GetControlQuickAccessMore()->GetSize(&dc), CSize(26, 44));
  bed.pCommandBars->GetPaintManager()->m_nEditHeight = 0;
}

// Passes no control at all. With the toolbar off there is still a menu, without the add entry, and
// the site is told of it. With the toolbar on, the same call gives no menu.
TEST(RibbonQuickAccess, WithoutTheToolbarTheMenuIsTheToolbarsList) {
  RibbonTestBed bed;
  bed.pRibbon->m_bShowQuickAccess = FALSE;
  CXTPPopupBar* pPopup = bed.pRibbon->CreateContextMenu(nullptr);
  ASSERT_NE(pPopup, nullptr);
  EXPECT_EQ(FindItem(pPopup, XTP_ID_RIBBONCUSTOMIZE_ADD), nullptr);
  EXPECT_EQ(bed.site.Count(XTPWM_TOOLBARCONTEXTMENU), 1);
  pPopup->InternalRelease();
  bed.pRibbon->m_bShowQuickAccess = TRUE;
  EXPECT_EQ(bed.pRibbon->CreateContextMenu(nullptr), nullptr);
}

// The command is posted and not sent, so the test looks for it in the message queue and not among
// the site's recorded messages.
TEST(RibbonQuickAccess, CaptionButtonPostsItsSystemCommand) {
  RibbonTestBed bed;
  auto* pButton = new CXTPRibbonBarControlCaptionButton(nullptr, SC_MINIMIZE);
  bed.pRibbon->GetControls()->AddControl(pButton, SC_MINIMIZE, nullptr, -1, TRUE);
  MSG msg;
  // Empties the queue of earlier system commands, so the message found after Execute can only come
  // from the button.
  while (::PeekMessageW(&msg, bed.site.GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) {
  }
  pButton->Execute();
  ASSERT_TRUE(
      ::PeekMessageW(&msg, bed.site.GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(SC_MINIMIZE));
  EXPECT_EQ(msg.lParam, 0);
}

// Sends the ribbon a control notice from a second thread with a record pointer that must not be
// followed. The expected outcome is an answer of 0 and an unchanged ribbon.
TEST(RibbonQuickAccess, CommandRecordsFromOtherThreadsAreIgnored) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  // With a tab present the minimise command could take effect, so the last check would notice if
  // the record were acted on.
  bed.AddGroup(bed.AddTab(L"Home"), L"Clipboard", 100, 1);
  HWND hRibbon = pRibbon->GetSafeHwnd();
  LRESULT lAnswer = -1;
  std::thread sender([&]() {
    DWORD_PTR dwResult = 0;
    // A record pointer that means nothing in this process.
    ::SendMessageTimeoutW(hRibbon, XTPWM_CONTROLNOTIFY, XTP_ID_RIBBONCUSTOMIZE_MINIMIZE, 0x10,
                          SMTO_NORMAL, 5000, &dwResult);
    lAnswer = static_cast<LRESULT>(dwResult);
  });
  // The window's thread must pump messages while the sender waits, since a message sent from
  // another thread is only handled then. Joining first would block both until the timeout. The
  // unsigned difference also stays right when the tick count wraps.
  const DWORD dwStart = ::GetTickCount();
  while (lAnswer == -1 && ::GetTickCount() - dwStart < 5000) PumpTestMessages(10);
  sender.join();
  EXPECT_EQ(lAnswer, 0);
  EXPECT_FALSE(pRibbon->IsRibbonMinimized());
}
