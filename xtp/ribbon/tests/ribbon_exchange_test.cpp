// The ribbon's saved state through an archive: the bar's keys and their
// schema rules, tabs with their selection, groups with their controls, the
// system button and the quick access list; and broken streams.
#include <gtest/gtest.h>

#include "mfc/core/Archive.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

using zel::testing::Bytes;

namespace {

// The schema is set before the exchange starts, since it decides which values are written. Loading
// has to use the same number.
template <class T>
Bytes Save(T* pObject, int nSchema = XTP_PROPEXCHANGE_SCHEMA) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = nSchema;
    pObject->DoPropExchange(&px);
  });
}

// Reads the values in the order they were written. With another schema than the one used for
// saving, the reader would expect a different set of values and lose its place.
template <class T>
void Load(T* pObject, const Bytes& bytes, int nSchema = XTP_PROPEXCHANGE_SCHEMA) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = nSchema;
    pObject->DoPropExchange(&px);
  });
}

// A customizable ribbon with two tabs (the second selected), groups with
// controls, a system button and two quick access controls.
void Fill(RibbonTestBed& bed) {
  bed.pRibbon->m_bCustomizable = TRUE;
  bed.pRibbon->AddSystemButton()->SetCaption(L"File");
  CXTPRibbonTab* pHome = bed.AddTab(L"&Home");
  CXTPRibbonTab* pView = bed.AddTab(L"&View");
  pView->SetContextColor(xtpRibbonTabContextColorRed);
  pView->SetContextCaption(L"Picture Tools");
  pView->SetID(7);
  CXTPRibbonGroup* pFont = bed.AddGroup(pHome, L"Font", 100, 2);
  pFont->ShowOptionButton(TRUE);
  pFont->SetID(77777);
  pFont->SetIconId(12);
  bed.AddGroup(pView, L"Zoom", 200, 1)->SetControlsGrouping(TRUE);
  // Comes after both tabs are added, since index 1 must exist to be selected.
  bed.pRibbon->SetCurSel(1);
  bed.pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 300);
  bed.pRibbon->GetQuickAccessControls()->Add(xtpControlPopup, 301);
  bed.pRibbon->ShowQuickAccessBelow(TRUE);
}

}  // namespace

TEST(RibbonExchange, CustomizableRibbonRoundTrips) {
  RibbonTestBed source;
  Fill(source);
  source.pRibbon->SetRibbonMinimized(TRUE);
  const Bytes bytes = Save(source.pRibbon);

  RibbonTestBed target;
  target.pRibbon->m_bCustomizable = TRUE;
  Load(target.pRibbon, bytes);
  CXTPRibbonBar* pRibbon = target.pRibbon;
  EXPECT_TRUE(pRibbon->IsQuickAccessBelow());
  EXPECT_TRUE(pRibbon->IsRibbonMinimized());
  ASSERT_EQ(pRibbon->GetTabCount(), 2);
  CXTPRibbonTab* pView = pRibbon->GetTab(1);
  EXPECT_EQ(pView->m_strCaption, CString(L"&View"));
  EXPECT_EQ(pView->GetContextColor(), xtpRibbonTabContextColorRed);
  EXPECT_EQ(pView->GetContextCaption(), CString(L"Picture Tools"));
  EXPECT_EQ(pView->GetID(), 7);
  // The loaded tab must point to the bar it was loaded into, not to the source bar.
  EXPECT_EQ(pView->GetRibbonBar(), pRibbon);
  CXTPRibbonGroup* pFont = pRibbon->GetTab(0)->GetGroups()->GetAt(0);
  ASSERT_NE(pFont, nullptr);
  EXPECT_EQ(pFont->GetID(), 77777);
  EXPECT_EQ(pFont->GetIconId(), 12);
  EXPECT_EQ(pFont->GetCaption(), CString(L"Font"));
  EXPECT_TRUE(pFont->IsOptionButtonVisible());
  EXPECT_EQ(pFont->GetCount(), 2);
  // A group lists its controls, but they live in the bar's single collection, and loading has to
  // put them there too.
  EXPECT_EQ(pFont->GetAt(0)->GetControls(), pRibbon->GetControls());
  EXPECT_TRUE(pRibbon->GetTab(1)->GetGroups()->GetAt(0)->m_bControlsGrouping);
  // Minimised: every group control is hidden.
  EXPECT_NE(pFont->GetAt(0)->GetHideFlags() & xtpHideRibbonTab, 0u);
  ASSERT_NE(pRibbon->GetSystemButton(), nullptr);
  // Order in the bar's collection is the system button first, then the quick access controls, so
  // the first of those is at index 1.
  EXPECT_EQ(pRibbon->GetControl(0), pRibbon->GetSystemButton());
  ASSERT_EQ(pRibbon->GetQuickAccessControls()->GetCount(), 2);
  // Control 301 was added as a popup; its class has to survive the archive, not just its id.
  EXPECT_TRUE(pRibbon->GetQuickAccessControls()->GetAt(1)->IsKindOf(RUNTIME_CLASS(CXTPControlPopup)));
  EXPECT_EQ(pRibbon->GetControl(1), pRibbon->GetQuickAccessControls()->GetAt(0));
}

TEST(RibbonExchange, SelectedTabIsRestored) {
  RibbonTestBed source;
  Fill(source);
  RibbonTestBed target;
  target.pRibbon->m_bCustomizable = TRUE;
  Load(target.pRibbon, Save(source.pRibbon));
  EXPECT_EQ(target.pRibbon->GetCurSel(), 1);
  CXTPRibbonGroup* pZoom = target.pRibbon->GetTab(1)->GetGroups()->GetAt(0);
  // Unlike in the round trip above, the ribbon is not minimized here, so the controls of the
  // selected tab must come back without the tab's hide flag.
  EXPECT_EQ(pZoom->GetAt(0)->GetHideFlags() & xtpHideRibbonTab, 0u);
}

TEST(RibbonExchange, SchemaEighteenNeitherWritesNorReadsMinimized) {
  RibbonTestBed source;
  source.pRibbon->SetRibbonMinimized(TRUE);
  const Bytes at18 = Save(source.pRibbon, 18);
  // The check below expects this stream to be longer than the schema 18 one by the size of two
  // BOOL values, 4 + 4 = 8 bytes.
  const Bytes current = Save(source.pRibbon);
  // One BOOL fewer (the archive writes each value in order).
  EXPECT_EQ(current.size() - at18.size(), sizeof(BOOL) + sizeof(BOOL));

  RibbonTestBed target;
  // Schema 18 is given for reading as well, so the reader does not look for values this stream
  // lacks; the ribbon keeps its default, not minimized.
  Load(target.pRibbon, at18, 18);
  EXPECT_FALSE(target.pRibbon->IsRibbonMinimized());
  RibbonTestBed current2;
  Load(current2.pRibbon, current);
  EXPECT_TRUE(current2.pRibbon->IsRibbonMinimized());
}

TEST(RibbonExchange, NonCustomizableRibbonKeepsItsTabsAndButton) {
  RibbonTestBed source;
  Fill(source);
  // Set after Fill, which turns customizing on. The bar still has its tabs and button, but they
  // are left out of the exchange.
  source.pRibbon->m_bCustomizable = FALSE;
  const Bytes bytes = Save(source.pRibbon);

  RibbonTestBed target;
  target.AddTab(L"Mine");
  CXTPRibbonControlSystemButton* pButton = target.pRibbon->AddSystemButton();
  Load(target.pRibbon, bytes);
  // The source had two tabs; the target's own single tab shows that none were read or replaced.
  EXPECT_EQ(target.pRibbon->GetTabCount(), 1);
  EXPECT_EQ(target.pRibbon->GetTab(0)->m_strCaption, CString(L"Mine"));
  EXPECT_EQ(target.pRibbon->GetSystemButton(), pButton);
  // The quick access list is always exchanged.
  EXPECT_EQ(target.pRibbon->GetQuickAccessControls()->GetCount(), 2);
}

// A bar loaded from a layout takes the command bars the layout names, also
// when only its quick access list is read (a bar that is not customizable).
TEST(RibbonExchange, LoadingAdoptsTheCommandBarsTheLayoutNames) {
  RibbonTestBed source;
  source.pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 300);
  const Bytes bytes = Save(source.pRibbon);
  auto* pRibbon = new CXTPRibbonBar;
  // The bar starts without command bars, so the ones found after loading can come from the layout
  // parameters alone.
  ASSERT_EQ(pRibbon->GetCommandBars(), nullptr);
  XTPLayoutExchangeParams params;
  params.pCommandBars = source.pCommandBars;
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = XTP_PROPEXCHANGE_SCHEMA;
    // The owner has to be set before the exchange, because the bar takes its command bars from
    // there while it loads.
    px.m_pOwner = &params;
    pRibbon->DoPropExchange(&px);
  });
  EXPECT_FALSE(pRibbon->IsCustomizable());
  EXPECT_EQ(pRibbon->GetCommandBars(), source.pCommandBars);
  EXPECT_EQ(pRibbon->GetQuickAccessControls()->GetCount(), 1);
  // This bar was created by the test and not added to any command bars, so the test gives up the
  // reference itself.
  pRibbon->InternalRelease();
}

// A ribbon read from a saved layout is copied over the existing one as it
// is, though the two remember different built-in controls.
TEST(RibbonExchange, ALoadedRibbonIsCopiedWithoutTheToolbarsChecks) {
  RibbonTestBed bed;
  bed.pRibbon->m_bCustomizable = TRUE;
  bed.pRibbon->GetControls()->CreateSnapshot();
  // The bar a layout read: of the same command bars, with other controls.
  auto* pLoaded = new CXTPRibbonBar;
  pLoaded->SetCommandBars(bed.pCommandBars);
  pLoaded->m_bCustomizable = TRUE;
  pLoaded->AddTab(L"Home");
  pLoaded->AddTab(L"View");
  pLoaded->GetQuickAccessControls()->Add(xtpControlButton, 300);
  // Taken after the controls are added, so this snapshot differs from the empty test ribbon's one.
  // The assertion below guards that difference; with equal snapshots the merge would prove
  // nothing.
  pLoaded->GetControls()->CreateSnapshot();
  ASSERT_FALSE(
      pLoaded->GetControls()->GetSnapshot()->IsEqual(bed.pRibbon->GetControls()->GetSnapshot()));
  bed.pRibbon->MergeLoadedToolBar(pLoaded, FALSE);
  EXPECT_EQ(bed.pRibbon->GetTabCount(), 2);
  EXPECT_EQ(bed.pRibbon->GetQuickAccessControls()->GetCount(), 1);
  // The merge copies the contents and leaves the loaded bar to its creator, who releases it.
  pLoaded->InternalRelease();
}

TEST(RibbonExchange, NoSystemButtonStoredKeepsTheOneTheBarHas) {
  RibbonTestBed source;
  source.pRibbon->m_bCustomizable = TRUE;
  const Bytes bytes = Save(source.pRibbon);
  RibbonTestBed target;
  CXTPRibbonControlSystemButton* pButton = target.pRibbon->AddSystemButton();
  Load(target.pRibbon, bytes);
  // The target was not made customizable by the test, so the flag must have come from the stream.
  // Its button stays because the stream holds none to replace it.
  EXPECT_TRUE(target.pRibbon->IsCustomizable());
  EXPECT_EQ(target.pRibbon->GetSystemButton(), pButton);
}

TEST(RibbonExchange, GroupSkipsTemporaryControls) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddGroup(bed.AddTab(L"Home"), L"Font", 100, 3);
  // Of the three controls 100, 101 and 102 the middle one is temporary, so two are expected after
  // loading.
  pGroup->GetAt(1)->m_bTemporary = TRUE;
  const Bytes bytes = Save(pGroup);

  RibbonTestBed target;
  CXTPRibbonGroups* pGroups = target.AddTab(L"Home")->GetGroups();
  auto* pLoaded = new CXTPRibbonGroup;
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    // The loading group reaches its ribbon through this owner; the checks below look for that
    // ribbon and its control collection.
    px.m_pOwner = pGroups;
    pLoaded->DoPropExchange(&px);
  });
  EXPECT_EQ(pLoaded->GetCount(), 2);
  EXPECT_EQ(pLoaded->GetRibbonBar(), target.pRibbon);
  EXPECT_EQ(pLoaded->GetAt(0)->GetControls(), target.pRibbon->GetControls());
  // The group was loaded on its own and not inserted into pGroups, so the test makes the removal
  // call itself before it releases the group.
  pLoaded->OnGroupRemoved();
  pLoaded->InternalRelease();
}

TEST(RibbonExchange, MissingGroupKeysGiveTheirDefaults) {
  // A store that leaves default values out: a group saved with id 0 and
  // visible has neither key, and a new group (id -1) loads them as 0 and
  // visible.
  RibbonTestBed bed;
  CXTPRibbonGroups* pGroups = bed.AddTab(L"Home")->GetGroups();
  CXTPRibbonGroup* pGroup = pGroups->Add(L"Saved", 0);
  // Hidden is not the default, so this group's key is written, and the load shows both a missing
  // and a present key.
  bed.AddGroup(bed.pRibbon->GetTab(0), L"Second", 100, 1)->m_bVisible = FALSE;
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"groups.xml";
  {
    auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"Groups");
    // The schema is exchanged before the groups on both sides, when saving here and when loading
    // below.
    pPX->ExchangeSchema();
    pGroups->DoPropExchange(pPX);
    EXPECT_EQ(S_OK, pPX->SaveToFile(path.c_str()));
    pPX->InternalRelease();
  }
  EXPECT_EQ(pGroup->GetID(), 0);
  RibbonTestBed target;
  CXTPRibbonGroups* pLoaded = target.AddTab(L"Home")->GetGroups();
  // TRUE opens the node for loading, where FALSE above made it for saving.
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Groups");
  ASSERT_TRUE(pPX->LoadFromFile(path.c_str()));
  pPX->ExchangeSchema();
  pLoaded->DoPropExchange(pPX);
  pPX->InternalRelease();
  ASSERT_EQ(pLoaded->GetCount(), 2);
  EXPECT_EQ(pLoaded->GetAt(0)->GetID(), 0);
  EXPECT_TRUE(pLoaded->GetAt(0)->m_bVisible);
  EXPECT_EQ(pLoaded->GetAt(0)->GetCaption(), CString(L"Saved"));
  EXPECT_FALSE(pLoaded->GetAt(1)->m_bVisible);
  // The position is not taken for granted: a loaded group has to know its own place in the list.
  EXPECT_EQ(pLoaded->GetAt(1)->GetIndex(), 1);
  EXPECT_EQ(pLoaded->GetAt(1)->GetCount(), 1);
}

TEST(RibbonExchange, ABadClassInTheTabListRaisesTheArchiveException) {
  // A group where a tab is expected.
  RibbonTestBed bed;
  CXTPRibbonGroups* pGroups = bed.AddTab(L"Home")->GetGroups();
  pGroups->Add(L"G");
  const Bytes bytes = Save(pGroups);
  RibbonTestBed target;
  // The stream names the class of each object, so the tab list finds a group's class where it
  // expects a tab and raises before it takes the object in.
  const int cause = zel::testing::ArchiveCause([&] { Load(target.pRibbon->GetControlTab(), bytes); });
  EXPECT_EQ(cause, CArchiveException::badClass);
}

TEST(RibbonExchange, MutatedStreamsLoadCleanlyOrRaise) {
  RibbonTestBed source;
  Fill(source);
  const Bytes sample = Save(source.pRibbon);
  // One target serves all the streams, so damage done by one load can also show up in later ones.
  RibbonTestBed target;
  zel::testing::FuzzOptions options;
  options.count = 1500;
  zel::testing::FuzzBytes({sample}, [&](const Bytes& bytes) -> std::string {
    // Set again for each stream, because a load may have turned it off, and the tabs and groups
    // would then no longer be read.
    target.pRibbon->m_bCustomizable = TRUE;
    const int cause = zel::testing::ArchiveCause([&] { Load(target.pRibbon, bytes); });
    // The value -2 stands for an exception of another type. A clean load and an archive exception
    // are both accepted.
    if (cause == -2) return "not an archive exception";
    // The bar stays consistent: every group control sits in its collection.
    for (int t = 0; t < target.pRibbon->GetTabCount(); ++t) {
      // The check also runs after a load that broke off halfway, when the bar may hold part of the
      // tabs.
      CXTPRibbonGroups* pGroups = target.pRibbon->GetTab(t)->GetGroups();
      for (int g = 0; g < pGroups->GetCount(); ++g)
        for (int c = 0; c < pGroups->GetAt(g)->GetCount(); ++c)
          if (pGroups->GetAt(g)->GetAt(c)->GetControls() != target.pRibbon->GetControls())
            return "a group control outside the bar";
    }
    // An empty string reports that this stream passed.
    return {};
  }, zel::testing::FromEnvironment(options));
}
