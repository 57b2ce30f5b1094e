// The ribbon bar's collection and its quick access list: where quick access
// controls go, linked removal, what survives RemoveAll and a copy, and the
// duplicate search.
#include <gtest/gtest.h>

#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/tests/RibbonTesting.h"

namespace {

// Finds the control by identity, not by id, so two controls with the same id are told apart. The
// result -1 also serves as the check that a control has left the collection.
int IndexIn(CXTPControls* pControls, CXTPControl* pControl) {
  for (int i = 0; i < pControls->GetCount(); ++i)
    if (pControls->GetAt(i) == pControl) return i;
  return -1;
}

}  // namespace

TEST(RibbonQuickAccess, ControlsGoToTheFrontAfterTheSystemButton) {
  for (BOOL bSystemButton : {FALSE, TRUE}) {
    RibbonTestBed bed;
    if (bSystemButton) bed.pRibbon->AddSystemButton();
    CXTPRibbonQuickAccessControls* pQuick = bed.pRibbon->GetQuickAccessControls();
    CXTPControl* pSave = pQuick->Add(xtpControlButton, 100);
    CXTPControl* pUndo = pQuick->Add(xtpControlButton, 101);
    // Index 0 is a position in the quick access list, not on the bar. With a system button the bar
    // order becomes system button 0, this control 1, then the two added earlier at 2 and 3.
    CXTPControl* pFirst = pQuick->Add(xtpControlButton, 102, nullptr, 0);
    CXTPControls* pControls = bed.pRibbon->GetControls();
    const int nBase = bSystemButton ? 1 : 0;
    EXPECT_EQ(IndexIn(pControls, pFirst), nBase) << bSystemButton;
    EXPECT_EQ(IndexIn(pControls, pSave), nBase + 1) << bSystemButton;
    EXPECT_EQ(IndexIn(pControls, pUndo), nBase + 2) << bSystemButton;
    EXPECT_EQ(pSave->GetParent(), bed.pRibbon);
    // The control is held by two lists, but the bar's collection is the one it names as its own.
    EXPECT_EQ(pSave->GetControls(), pControls);
    EXPECT_TRUE(bed.pRibbon->IsQuickAccessControl(pSave));
    EXPECT_TRUE(bed.pRibbon->IsQuickAccessControl(bed.pRibbon->GetControlQuickAccess()));
    EXPECT_FALSE(bed.pRibbon->IsQuickAccessControl(bed.pRibbon->GetControlTab()));
  }
}

TEST(RibbonQuickAccess, RemovalFromEitherSideRemovesFromBoth) {
  RibbonTestBed bed;
  CXTPRibbonQuickAccessControls* pQuick = bed.pRibbon->GetQuickAccessControls();
  CXTPControls* pControls = bed.pRibbon->GetControls();
  CXTPControl* pSave = pQuick->Add(xtpControlButton, 100);
  CXTPControl* pUndo = pQuick->Add(xtpControlButton, 101);
  const int nCount = pControls->GetCount();

  // Removing through the bar's collection must also clear the entry in the quick access list, or
  // that list would keep a pointer to a removed control.
  pControls->Remove(pSave);
  EXPECT_EQ(pQuick->GetCount(), 1);
  EXPECT_EQ(pControls->GetCount(), nCount - 1);

  pQuick->Remove(pUndo);
  EXPECT_EQ(pQuick->GetCount(), 0);
  EXPECT_EQ(pControls->GetCount(), nCount - 2);
  EXPECT_EQ(IndexIn(pControls, pUndo), -1);

  // A control not in the list changes nothing.
  CXTPControl* pOutside = pControls->Add(xtpControlButton, 300);
  pQuick->Remove(pOutside);
  // Two of the nCount controls are gone, so the control added last sits at index nCount - 2.
  // Finding it there shows that the quick access list did not remove a control it does not hold.
  EXPECT_EQ(IndexIn(pControls, pOutside), nCount - 2);
}

TEST(RibbonQuickAccess, RemoveAllLeavesTheStructuralControls) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Font", 100, 2);
  bed.pRibbon->AddSystemButton();
  bed.pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 200);
  bed.pRibbon->GetControls()->Add(xtpControlButton, 300);

  bed.pRibbon->GetControls()->RemoveAll();
  CXTPControls* pControls = bed.pRibbon->GetControls();
  // The five built-in controls plus the group's option and popup buttons make 7. The system
  // button, the quick access control, the loose button and the group's two own controls are gone.
  ASSERT_EQ(pControls->GetCount(), 7);
  EXPECT_NE(IndexIn(pControls, bed.pRibbon->GetControlTab()), -1);
  EXPECT_NE(IndexIn(pControls, bed.pRibbon->GetControlQuickAccess()), -1);
  EXPECT_NE(IndexIn(pControls, bed.pRibbon->GetControlQuickAccessMore()), -1);
  EXPECT_NE(IndexIn(pControls, pGroup->GetControlGroupOption()), -1);
  EXPECT_NE(IndexIn(pControls, pGroup->GetControlGroupPopup()), -1);
  // The ribbon must also forget its separate references to the removed controls, so the accessor
  // gives null and the two lists are empty.
  EXPECT_EQ(bed.pRibbon->GetSystemButton(), nullptr);
  EXPECT_EQ(bed.pRibbon->GetQuickAccessControls()->GetCount(), 0);
  EXPECT_EQ(pGroup->GetCount(), 0);
}

TEST(RibbonQuickAccess, CopyingTheCollectionTakesOnlyChangeableControls) {
  RibbonTestBed source;
  CXTPRibbonGroup* pGroup = source.AddGroup(source.AddTab(L"Home"), L"Font", 100, 2);
  source.pRibbon->AddSystemButton();
  source.pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 200);
  // Differs from the next control in its id and in the final TRUE, and it is not among the copied
  // controls.
  source.pRibbon->GetControls()->Add(xtpControlButton, 300, nullptr, -1, TRUE);
  CXTPControl* pPlain = source.pRibbon->GetControls()->Add(xtpControlButton, 301);
  pPlain->SetCaption(L"Plain");
  auto* pSourceControls = static_cast<CXTPRibbonControls*>(source.pRibbon->GetControls());
  EXPECT_FALSE(pSourceControls->IsChangeableControl(pGroup->GetAt(0)));
  EXPECT_TRUE(pSourceControls->IsChangeableControl(pPlain));

  RibbonTestBed target;
  const int nBefore = target.pRibbon->GetControls()->GetCount();
  target.pRibbon->GetControls()->Copy(source.pRibbon->GetControls());
  CXTPControls* pControls = target.pRibbon->GetControls();
  // Of everything added to the source only control 301 comes across. Group, system and quick
  // access controls are left out, so the target grows by one and the copy is last.
  ASSERT_EQ(pControls->GetCount(), nBefore + 1);
  CXTPControl* pCopied = pControls->GetAt(pControls->GetCount() - 1);
  EXPECT_EQ(pCopied->GetID(), 301);
  EXPECT_EQ(pCopied->GetCaption(), CString(L"Plain"));
}

TEST(RibbonQuickAccess, FindDuplicateNeedsIdTypeClassAndNoHideBitButLayout) {
  RibbonTestBed bed;
  CXTPRibbonQuickAccessControls* pQuick = bed.pRibbon->GetQuickAccessControls();
  CXTPControl* pSave = pQuick->Add(xtpControlButton, 100);
  pQuick->Add(xtpControlPopup, 101);

  // The probe is never added to a bar. The search compares its properties, so id and type are
  // simply written into its members.
  CXTPControlButton button;
  button.m_nId = 100;
  button.m_controlType = xtpControlButton;
  EXPECT_EQ(pQuick->FindDuplicate(&button), pSave);
  // A control hidden only because the layout wrapped it still counts as present, while one hidden
  // for another reason, as below, does not.
  pSave->SetHideFlags(xtpHideWrap);
  EXPECT_EQ(pQuick->FindDuplicate(&button), pSave);
  pSave->SetHideFlags(xtpHideGeneric);
  EXPECT_EQ(pQuick->FindDuplicate(&button), nullptr);
  // Clears the bits again so that the null results that follow come from class and type alone.
  pSave->SetHideFlags(0);

  CXTPControlPopup popupOfSameId;
  popupOfSameId.m_nId = 100;
  popupOfSameId.m_controlType = xtpControlButton;
  EXPECT_EQ(pQuick->FindDuplicate(&popupOfSameId), nullptr);  // another class
  button.m_controlType = xtpControlPopup;
  EXPECT_EQ(pQuick->FindDuplicate(&button), nullptr);  // another type
  // Id and type now both match the popup control in the list, so only the class is left to tell
  // them apart.
  button.m_nId = 101;
  EXPECT_EQ(pQuick->FindDuplicate(&button), nullptr);  // popup control's class differs

  // The ribbon refuses a duplicate unless it allows them.
  button.m_nId = 100;
  button.m_controlType = xtpControlButton;
  EXPECT_FALSE(bed.pRibbon->IsAllowQuickAccessControl(&button));
  bed.pRibbon->m_bAllowQuickAccessDuplicates = TRUE;
  EXPECT_TRUE(bed.pRibbon->IsAllowQuickAccessControl(&button));
}

TEST(RibbonQuickAccess, CopyingTheRibbonRefillsTheQuickAccessList) {
  RibbonTestBed source;
  source.pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 100)->SetCaption(L"Save");
  source.pRibbon->ShowQuickAccessBelow(TRUE);
  source.AddGroup(source.AddTab(L"Home"), L"Font", 200, 1);

  RibbonTestBed target;
  target.pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 500);
  target.pRibbon->Copy(source.pRibbon);
  CXTPRibbonQuickAccessControls* pQuick = target.pRibbon->GetQuickAccessControls();
  // The target's own control 500 is replaced and not merged, so one control remains, and it is the
  // source's.
  ASSERT_EQ(pQuick->GetCount(), 1);
  EXPECT_EQ(pQuick->GetAt(0)->GetCaption(), CString(L"Save"));
  EXPECT_EQ(target.pRibbon->GetControl(0), pQuick->GetAt(0));
  EXPECT_TRUE(target.pRibbon->IsQuickAccessBelow());
  // The source is not customizable: its tabs stay its own.
  EXPECT_EQ(target.pRibbon->GetTabCount(), 0);

  // From here on the source is customizable, so the clone is expected to carry its tabs, groups
  // and system button too.
  source.pRibbon->m_bCustomizable = TRUE;
  source.pRibbon->AddSystemButton()->SetCaption(L"File");
  CXTPCommandBar* pClone = source.pRibbon->Clone(TRUE);
  auto* pRibbonClone = dynamic_cast<CXTPRibbonBar*>(pClone);
  ASSERT_NE(pRibbonClone, nullptr);
  EXPECT_EQ(pRibbonClone->GetTabCount(), 1);
  ASSERT_NE(pRibbonClone->GetSystemButton(), nullptr);
  // The copied quick access control must not end up in front: the system button keeps index 0 in
  // the clone as well.
  EXPECT_EQ(pRibbonClone->GetControl(0), pRibbonClone->GetSystemButton());
  EXPECT_EQ(pRibbonClone->GetSystemButton()->GetCaption(), CString(L"File"));
  EXPECT_EQ(pRibbonClone->GetTab(0)->GetGroups()->GetAt(0)->GetCount(), 1);
  // The clone belongs to the caller, so it is released here and not by either bed.
  pClone->InternalRelease();
}
