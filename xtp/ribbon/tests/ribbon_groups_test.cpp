// Ribbon groups: their controls inside the ribbon bar's collection, the id
// lists and the site's creation records, the option and popup buttons'
// hide bits, clones and the toolbar resources a group is filled from.
#include <gtest/gtest.h>

#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/tests/RibbonTesting.h"

namespace {

// The creation records the site sees, copied while they are alive.
struct CreateRecord {
  // The handler below drops other messages, so this tells whether the entry was taken before or
  // after the control was made.
  UINT message;
  int nID;
  // Null in the entry taken before creation, since no control exists yet; the entry taken
  // afterwards holds the finished control.
  CXTPControl* pControl;
  int nReserved;
  int nIndex;
  CXTPCommandBar* pCommandBar;
  // Held by value, because the checks run after SetControls has returned and the site's record is
  // no longer to be relied on.
  CString strCaption;
  XTPControlType controlType;
};

}  // namespace

TEST(RibbonGroups, ControlsRunBeforeTheOptionButtonThenThePopupButton) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pFirst = bed.AddGroup(pTab, L"Clipboard", 100, 2);
  CXTPRibbonGroup* pSecond = bed.AddGroup(pTab, L"Font", 200, 1);
  CXTPControl* pLate = pFirst->Add(xtpControlButton, 102);
  CXTPControls* pControls = bed.pRibbon->GetControls();
  // Read after the late Add, which shifts the buttons along. Measuring from the option button
  // keeps the checks independent of the controls the ribbon holds ahead of the group. With three
  // controls they sit at nOption - 3 to nOption - 1, so a late control has to go in before the
  // option button, not at the end of the bar's collection.
  const int nOption = pFirst->GetControlGroupOption()->GetIndex();
  EXPECT_EQ(pControls->GetAt(nOption - 1), pLate);
  EXPECT_EQ(pControls->GetAt(nOption - 3), pFirst->GetAt(0));
  EXPECT_EQ(pControls->GetAt(nOption + 1), pFirst->GetControlGroupPopup());
  EXPECT_EQ(pControls->GetAt(nOption + 2), pSecond->GetAt(0));
  EXPECT_EQ(pFirst->GetCount(), 3);
  EXPECT_EQ(pLate->m_pRibbonGroup, pFirst);
  EXPECT_EQ(pFirst->GetIndex(), 0);
  EXPECT_EQ(pSecond->GetIndex(), 1);
  // The buttons carry the group's id and caption.
  CXTPRibbonGroup* pIds = pTab->GetGroups()->Add(L"Styles", 77777);
  // 77777 does not fit in 16 bits, so a button that kept just the low word would show 12241 here.
  EXPECT_EQ(pIds->GetControlGroupOption()->GetID(), 77777);
  EXPECT_EQ(pIds->GetControlGroupPopup()->GetID(), 77777);
  EXPECT_EQ(pIds->GetControlGroupPopup()->GetCaption(), CString(L"Styles"));
}

TEST(RibbonGroups, InsertAtClampsThePosition) {
  struct Case {
    int nIndex;
    int nPosition;
  };
  // With A and B present the valid positions are 0 to 2. A negative index appends rather than
  // clamping to the front, so -3 gives 2, the same as 50.
  const Case cases[] = {{-3, 2}, {0, 0}, {1, 1}, {2, 2}, {50, 2}};
  for (const Case& c : cases) {
    RibbonTestBed bed;
    CXTPRibbonGroups* pGroups = bed.AddTab(L"Home")->GetGroups();
    pGroups->Add(L"A");
    pGroups->Add(L"B");
    CXTPRibbonGroup* pNew = pGroups->InsertAt(c.nIndex, L"New", -1);
    ASSERT_EQ(pGroups->GetCount(), 3);
    EXPECT_EQ(pNew->GetIndex(), c.nPosition) << c.nIndex;
    EXPECT_EQ(pGroups->GetAt(c.nPosition), pNew);
  }
}

TEST(RibbonGroups, IdListMarksBeginGroupOncePerRunOfZeros) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddTab(L"Home")->GetGroups()->Add(L"Edit");
  // A zero is a separator and makes no control, yet it counts in the length of 5. The leading zero
  // marks 10 although nothing stands before it, and the two zeros in a row mark 11 once without
  // leaving an empty entry.
  const UINT ids[] = {0, 10, 0, 0, 11};
  EXPECT_TRUE(pGroup->SetControls(ids, 5));
  ASSERT_EQ(pGroup->GetCount(), 2);
  EXPECT_EQ(pGroup->GetAt(0)->GetID(), 10);
  EXPECT_EQ(pGroup->GetAt(1)->GetID(), 11);
  EXPECT_TRUE(pGroup->GetAt(0)->GetBeginGroup());
  EXPECT_TRUE(pGroup->GetAt(1)->GetBeginGroup());
  const UINT plain[] = {12, 13};
  // A second call appends instead of replacing, so the new controls are at 2 and 3. With no zero
  // in the list, neither begins a group even though controls already stand before them.
  pGroup->SetControls(plain, 2);
  EXPECT_FALSE(pGroup->GetAt(2)->GetBeginGroup());
  EXPECT_FALSE(pGroup->GetAt(3)->GetBeginGroup());
}

// The site sees each id before and after its control is made, and may
// change the type of the control.
TEST(RibbonGroups, SiteSeesTheCreationRecordOfEachControl) {
  RibbonTestBed bed;
  bed.pRibbon->SetTitle(L"The Ribbon");
  CXTPRibbonGroup* pGroup = bed.AddTab(L"Home")->GetGroups()->Add(L"Edit");
  std::vector<CreateRecord> records;
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_COMMANDBARS_CREATECONTROL &&
        m.message != XTPWM_COMMANDBARS_CONTROLCREATED)
      return;
    auto* pcs = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(m.lParam);
    // Copied before the type is changed below, so the entry shows what the site was given, not
    // what it answered.
    records.push_back({m.message, pcs->nID, pcs->pControl, pcs->nReserved, pcs->nIndex,
                       pcs->pCommandBar, pcs->strCaption, pcs->controlType});
    // The site turns the second command into a popup.
    if (m.message == XTPWM_COMMANDBARS_CREATECONTROL && pcs->nID == 21)
      pcs->controlType = xtpControlPopup;
  };
  // A nonzero answer makes the group take over the changed record; the next test shows that with
  // zero the same kind of change is dropped.
  bed.site.answers[XTPWM_COMMANDBARS_CREATECONTROL] = 1;
  const UINT ids[] = {20, 0, 21};
  pGroup->SetControls(ids, 3);
  // Two messages for each of the two real ids and none for the zero: entries 0 and 1 belong to 20,
  // entries 2 and 3 to 21.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].message, XTPWM_COMMANDBARS_CREATECONTROL);
  EXPECT_EQ(records[0].nID, 20);
  EXPECT_EQ(records[0].pControl, nullptr);
  EXPECT_EQ(records[0].nReserved, TRUE);
  EXPECT_EQ(records[0].nIndex, 0);
  EXPECT_EQ(records[0].pCommandBar, bed.pRibbon);
  // The caption in the record is the ribbon's title, not that of the group, which is "Edit".
  EXPECT_EQ(records[0].strCaption, CString(L"The Ribbon"));
  EXPECT_EQ(records[0].controlType, xtpControlButton);
  EXPECT_EQ(records[1].message, XTPWM_COMMANDBARS_CONTROLCREATED);
  EXPECT_EQ(records[1].pControl, pGroup->GetAt(0));
  // The index is the position in the id list with separators counted: 21 is the second control but
  // stands at 2.
  EXPECT_EQ(records[2].nIndex, 2);
  ASSERT_EQ(pGroup->GetCount(), 2);
  EXPECT_EQ(pGroup->GetAt(1)->GetType(), xtpControlPopup);
  // Changing the type must not lose the rest of the setup: the popup still takes its icon from the
  // command id and its begin-group mark from the zero before it.
  EXPECT_EQ(pGroup->GetAt(1)->GetIconId(), 21);
  EXPECT_TRUE(pGroup->GetAt(1)->GetBeginGroup());
}

TEST(RibbonGroups, ASiteThatAnswersZeroChangesNothingOfTheRecord) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddTab(L"Home")->GetGroups()->Add(L"Edit");
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_COMMANDBARS_CREATECONTROL) return;
    auto* pcs = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(m.lParam);
    // Id, type and style are all overwritten, so the checks below would show any one of them
    // leaking through.
    pcs->nID = 99;
    pcs->controlType = xtpControlPopup;
    pcs->buttonStyle = xtpButtonCaption;
  };
  bed.site.answers[XTPWM_COMMANDBARS_CREATECONTROL] = 0;
  const UINT ids[] = {20};
  pGroup->SetControls(ids, 1);
  ASSERT_EQ(pGroup->GetCount(), 1);
  EXPECT_EQ(pGroup->GetAt(0)->GetID(), 20);
  EXPECT_EQ(pGroup->GetAt(0)->GetType(), xtpControlButton);
  EXPECT_EQ(pGroup->GetAt(0)->m_buttonStyle, xtpButtonAutomatic);
}

TEST(RibbonGroups, RibbonGroupIdsLoadNoToolBar) {
  // 301 is a toolbar resource of the test program; the others are the low
  // words of ids that name none.
  struct Case {
    int nId;
    int nControls;
  };
  // Taking the low word turns 77777 into 12241, 1000000 into 16960 and -1 into 65535. The group
  // must still report the full id it was given, whether or not a toolbar was found.
  const Case cases[] = {{301, 2}, {77777, 0}, {1000000, 0}, {-1, 0}, {0, 0}};
  for (const Case& c : cases) {
    RibbonTestBed bed;
    CXTPRibbonGroup* pGroup = bed.AddTab(L"Home")->GetGroups()->InsertAt(0, L"G", c.nId);
    EXPECT_EQ(pGroup->GetCount(), c.nControls) << c.nId;
    EXPECT_EQ(pGroup->GetID(), c.nId);
  }
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddTab(L"Home")->GetGroups()->Add(L"G");
  // The low word of 0x10000 is 0, so this has to fail like an id of 0 and leave the group empty.
  EXPECT_FALSE(pGroup->LoadToolBar(0x10000));
  EXPECT_FALSE(pGroup->LoadToolBar(999));
  EXPECT_EQ(pGroup->GetCount(), 0);
}

TEST(RibbonGroups, OptionButtonHideBits) {
  struct Case {
    BOOL bShowOption;
    BOOL bReduced;
    DWORD dwOption;  // bits 0x01 | 0x02 of the option button
    DWORD dwPopup;   // bit 0x02 of the popup button
  };
  // The option button carries one bit at a time: 0x01 when it is switched off, whatever the
  // reduction, and 0x02 when it is switched on but the group is reduced. The popup button depends
  // on the reduction alone.
  const Case cases[] = {
      {FALSE, FALSE, 0x01, 0x02},
      {FALSE, TRUE, 0x01, 0x00},
      {TRUE, TRUE, 0x02, 0x00},
      {TRUE, FALSE, 0x00, 0x02},
  };
  for (const Case& c : cases) {
    RibbonTestBed bed;
    CXTPRibbonGroup* pGroup = bed.AddGroup(bed.AddTab(L"Home"), L"Font", 100, 1);
    pGroup->ShowOptionButton(c.bShowOption);
    pGroup->m_bReduced = c.bReduced;
    // Placed after both switches are set, so that the rectangles checked below follow from this
    // state.
    pGroup->SetRect(CRect(10, 5, 110, 95));
    CXTPControl* pOption = pGroup->GetControlGroupOption();
    CXTPControl* pPopup = pGroup->GetControlGroupPopup();
    // Masked, because a control can carry other hide bits that this table does not cover.
    EXPECT_EQ(pOption->GetHideFlags() & 0x03, c.dwOption) << c.bShowOption << c.bReduced;
    EXPECT_EQ(pPopup->GetHideFlags() & 0x02, c.dwPopup) << c.bShowOption << c.bReduced;
    // A reduced group is represented by its popup button, which therefore fills the whole group
    // rectangle.
    if (c.bReduced) {
      EXPECT_EQ(pPopup->GetRect(), CRect(10, 5, 110, 95));
    }
    if (c.bShowOption && !c.bReduced) {
      // The button sits in the caption's right corner, 3 in from the right and bottom edges. If h
      // were 17, it would be CRect(92, 78, 107, 92).
      const int h = bed.pRibbon->GetRibbonPaintManager()->GetGroupCaptionHeight();
      EXPECT_EQ(pOption->GetRect(), CRect(110 - h - 1, 95 - h, 107, 92));
    }
  }
}

TEST(RibbonGroups, AddCloneIndexOfAndRemove) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Font", 100, 3);
  CXTPRibbonGroup* pOther = bed.AddGroup(pTab, L"Zoom", 200, 1);
  CXTPControl* pSource = pOther->GetAt(0);
  pSource->SetCaption(L"Zoom");

  // A negative position appends: the group holds 0 to 2, so the clone lands at 3, and in the bar
  // it still goes in front of the option button.
  CXTPControl* pLast = pGroup->AddClone(pSource, -5);
  ASSERT_NE(pLast, nullptr);
  EXPECT_EQ(pGroup->IndexOf(pLast), 3);
  EXPECT_EQ(pLast->GetCaption(), CString(L"Zoom"));
  EXPECT_EQ(pLast->m_pRibbonGroup, pGroup);
  EXPECT_EQ(bed.pRibbon->GetControls()->GetAt(pGroup->GetControlGroupOption()->GetIndex() - 1),
            pLast);

  CXTPControl* pFirst = pGroup->AddClone(pSource, 0);
  EXPECT_EQ(pGroup->IndexOf(pFirst), 0);
  EXPECT_EQ(pGroup->GetAt(1)->GetID(), 100);
  // The clone is a separate object, so the source stays in its own group and is unknown to this
  // one.
  EXPECT_EQ(pGroup->IndexOf(pSource), -1);
  EXPECT_EQ(pOther->IndexOf(pSource), 0);

  // A clone on an unselected tab's group is flagged.
  CXTPRibbonGroup* pHidden = bed.AddGroup(bed.AddTab(L"View"), L"Show", 300, 0);
  CXTPControl* pHiddenClone = pHidden->AddClone(pSource, 0);
  EXPECT_NE(pHiddenClone->GetHideFlags() & xtpHideRibbonTab, 0u);

  const int nCount = bed.pRibbon->GetControls()->GetCount();
  // Three controls and two clones make 5, so 4 remain. The bar's count must drop as well, because
  // the group and the bar each list the control.
  pGroup->Remove(pFirst);
  EXPECT_EQ(pGroup->GetCount(), 4);
  EXPECT_EQ(bed.pRibbon->GetControls()->GetCount(), nCount - 1);
  // Removing through the bar's collection makes the group forget it.
  CXTPControl* pMiddle = pGroup->GetAt(1);
  bed.pRibbon->GetControls()->Remove(pMiddle);
  EXPECT_EQ(pGroup->GetCount(), 3);
  EXPECT_EQ(pGroup->IndexOf(pMiddle), -1);
}

TEST(RibbonGroups, RemovingAGroupTakesItsControlsAndButtonsOut) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  const int nBuiltIn = bed.pRibbon->GetControls()->GetCount();
  CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Font", 100, 3);
  bed.AddGroup(pTab, L"Zoom", 200, 1);
  // Each group adds its controls plus an option and a popup button: 3 + 2 and 1 + 2.
  EXPECT_EQ(bed.pRibbon->GetControls()->GetCount(), nBuiltIn + 5 + 3);
  // The extra reference keeps the group alive through Remove, so that its option button can still
  // be asked for its collection; it is given back below.
  pGroup->InternalAddRef();
  pTab->GetGroups()->Remove(pGroup);
  EXPECT_EQ(pTab->GetGroups()->GetCount(), 1);
  // The remaining group was at 1 and must be renumbered when the one before it goes.
  EXPECT_EQ(pTab->GetGroups()->GetAt(0)->GetIndex(), 0);
  EXPECT_EQ(bed.pRibbon->GetControls()->GetCount(), nBuiltIn + 3);
  EXPECT_EQ(pGroup->GetControlGroupOption()->GetControls(), nullptr);
  pGroup->InternalRelease();
  // A group not in the collection changes nothing.
  CXTPRibbonGroup* pKept = pTab->GetGroups()->GetAt(0);
  RibbonTestBed other;
  other.pRibbon->AddTab(L"X")->GetGroups()->Remove(pKept);
  EXPECT_EQ(pTab->GetGroups()->GetCount(), 1);
}

TEST(RibbonGroups, HitTestFindsTheFirstVisibleGroupUnderThePoint) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pA = bed.AddGroup(pTab, L"A", 100, 1);
  CXTPRibbonGroup* pB = bed.AddGroup(pTab, L"B", 200, 1);
  pA->SetRect(CRect(0, 30, 100, 120));
  pB->SetRect(CRect(100, 30, 200, 120));
  EXPECT_EQ(pTab->GetGroups()->HitTest(CPoint(150, 60)), pB);
  EXPECT_EQ(pTab->GetGroups()->HitTest(CPoint(250, 60)), nullptr);
  pB->SetVisible(FALSE);
  EXPECT_EQ(pTab->GetGroups()->HitTest(CPoint(150, 60)), nullptr);
  // Groups of a tab that is not selected are not hit on the ribbon.
  CXTPRibbonGroup* pC = bed.AddGroup(bed.AddTab(L"View"), L"C", 300, 1);
  // The same rectangle as A's, with the point well inside it, so the miss can come only from the
  // tab not being selected.
  pC->SetRect(CRect(0, 30, 100, 120));
  EXPECT_EQ(pC->GetGroups()->HitTest(CPoint(50, 60)), nullptr);
}

TEST(RibbonGroups, CopyingATabCopiesItsGroupsIntoTheBar) {
  RibbonTestBed bed;
  CXTPRibbonTab* pSource = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pSource, L"Font", 100, 2);
  pGroup->ShowOptionButton(TRUE);
  // Set after creation and different from the control ids, so the copy must take the group's
  // current id.
  pGroup->SetID(77777);
  CXTPRibbonTab* pCopy = bed.AddTab(L"Copy");
  pCopy->Copy(pSource);
  ASSERT_EQ(pCopy->GetGroups()->GetCount(), 1);
  CXTPRibbonGroup* pCopied = pCopy->GetGroups()->GetAt(0);
  EXPECT_NE(pCopied, pGroup);
  EXPECT_EQ(pCopied->GetID(), 77777);
  EXPECT_EQ(pCopied->GetCaption(), CString(L"Font"));
  EXPECT_TRUE(pCopied->IsOptionButtonVisible());
  EXPECT_EQ(pCopied->GetParentTab(), pCopy);
  ASSERT_EQ(pCopied->GetCount(), 2);
  EXPECT_EQ(pCopied->GetAt(1)->GetID(), 101);
  // Source and copy put their controls in the same bar collection; the copied controls are new
  // entries there, owned by the copied group.
  EXPECT_EQ(pCopied->GetAt(1)->GetControls(), bed.pRibbon->GetControls());
  // Copy replaces the target tab's own caption, which was "Copy".
  EXPECT_EQ(pCopy->GetCaption(), CString(L"Home"));
}
