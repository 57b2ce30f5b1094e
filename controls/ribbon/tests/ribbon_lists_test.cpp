// The Ribbon's definition lists on the control made in the test process on
// the host form stand-in: the list properties set and read back (tabs,
// groups, a tab's groups, commands, group, popup and quick access
// controls), the control type names, the single values of combo boxes,
// edits and labels, the selected tab, the members before the window exists,
// and mutated list texts.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "controls/ribbon/tests/RibbonCountingBar.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/formsite/ZELParentWnd.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/themes/XTPThemeCreators.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/WindowClass.h"

namespace {

using zel::ribbontest::Take;

// A list text written with "|" for the field mark and "^" for the value
// mark, and back.
std::wstring L(const std::wstring& s) {
  // Works on a copy, and the else keeps a character that was just turned into a mark from being
  // tested a second time.
  std::wstring out = s;
  for (auto& c : out) {
    if (c == L'|') c = g_chFM;
    else if (c == L'^') c = g_chVM;
  }
  return out;
}
std::wstring Shown(const std::wstring& s) {
  std::wstring out = s;
  for (auto& c : out) {
    if (c == g_chFM) c = L'|';
    else if (c == g_chVM) c = L'^';
  }
  return out;
}

// The bars made here count their layouts.
class RibbonLists : public zel::ribbontest::RibbonCountingTest {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests use m_p and Bar()
  // without checking them again.
  void SetUp() override {
    RibbonCountingTest::SetUp();
    ASSERT_NE(Make(), nullptr);
    ASSERT_NE(Bar(), nullptr);
  }

  // Commands a, b, c with captions A, B, C; tabs home and view; groups
  // home.g1 (command a) and home.g2 (b).
  void Define() {
    // Commands and tabs go in before groups, since a group record whose tab or command is unknown
    // makes no group.
    m_p->SetCommands(L(L"a^Alpha|b^Beta|c^Gamma").c_str());
    m_p->SetTabs(L(L"home^Home|view^View").c_str());
    m_p->SetGroups(L(L"home^g1^a|home^g2^b").c_str());
  }
  // The key must name a registered command, because the lookup's result is used unchecked.
  int IdOf(LPCWSTR lpszCommand) const { return Bar()->m_mapCommands.GetValue(lpszCommand)->m_nId; }

  // Every key names an object still in the ribbon.
  std::string CheckRegistries() const {
    // The live objects are gathered first by walking the ribbon, and the registries are then
    // compared with them by pointer. A pointer taken from a registry is not followed, so a key
    // left on a destroyed object is reported instead of causing a crash.
    std::vector<CXTPControl*> all;
    // The lambda is handed itself as "self" in order to recurse, and needs the written return type
    // because it is called inside its own body, before one could be deduced.
    auto addControls = [&all](auto& self, CXTPControls* pControls) -> void {
      // A null list ends the loop at once, so a command bar without controls needs no test by the
      // caller.
      for (int i = 0; pControls && i < pControls->GetCount(); ++i) {
        CXTPControl* pControl = pControls->GetAt(i);
        all.push_back(pControl);
        // A control with a command bar of its own, such as a popup, holds further controls that
        // have keys too. In the tabs test "inner" lies in the popup of "split".
        if (CXTPCommandBar* pBar = pControl->GetCommandBar()) self(self, pBar->GetControls());
      }
    };
    addControls(addControls, Bar()->GetControls());
    // Groups are reached through their tabs, so a group whose tab is gone does not count as live.
    std::vector<CXTPRibbonGroup*> groups;
    std::vector<CXTPRibbonTab*> tabs;
    for (int t = 0; t < Bar()->GetTabCount(); ++t) {
      tabs.push_back(Bar()->GetTab(t));
      for (int g = 0; g < Bar()->GetTab(t)->GetGroups()->GetCount(); ++g)
        groups.push_back(Bar()->GetTab(t)->GetGroups()->GetAt(g));
    }
    auto has = [](const auto& v, auto p) { return std::find(v.begin(), v.end(), p) != v.end(); };
    // GetNextValue moves pos on to the next entry, and pos becomes null after the last one, which
    // ends the loop.
    for (POSITION pos = Bar()->m_mapTabs.GetStartPosition(); pos;)
      if (!has(tabs, Bar()->m_mapTabs.GetNextValue(pos))) return "a tab key names no tab";
    for (POSITION pos = Bar()->m_mapGroups.GetStartPosition(); pos;)
      if (!has(groups, Bar()->m_mapGroups.GetNextValue(pos))) return "a group key names no group";
    for (POSITION pos = Bar()->m_mapControls.GetStartPosition(); pos;)
      if (!has(all, Bar()->m_mapControls.GetNextValue(pos))) return "a control key names no control";
    // An empty text means that all three registries passed. Otherwise the first mismatch found is
    // named, in the order tabs, groups, controls.
    return std::string();
  }
};

// --- Type names -----------------------------------------------------------------

TEST(RibbonControlTypes, NamesAndTheirReading) {
  // Types 2 and 7 are the ones that do not survive the round trip: "Popup" and "Custom" both read
  // as 1, Button. The other names give back their own number.
  const struct {
    int nType;
    LPCWSTR lpszName;
    int nReadBack;  // the type the name reads as
  } names[] = {{1, L"Button", 1},   {2, L"Popup", 1},    {3, L"ButtonPopup", 3},
               {4, L"SplitButtonPopup", 4}, {5, L"ComboBox", 5}, {6, L"Edit", 6},
               {7, L"Custom", 1},   {8, L"Label", 8},    {9, L"CheckBox", 9},
               {10, L"Gallery", 10}, {11, L"RadioButton", 11}};
  for (const auto& n : names) {
    // Made into a std::wstring so that the texts are compared and not the pointers.
    EXPECT_EQ(std::wstring(CZELRibbonBarEx::GetControlTypeName(n.nType)), n.lpszName);
    EXPECT_EQ(CZELRibbonBarEx::ParseControlType(n.lpszName), n.nReadBack)
        << ::testing::PrintToString(n.lpszName);
  }
  // The named types run from 1 to 11, so 0 and 12 test the numbers just outside that range.
  for (int nType : {0, -1, 12, 1000}) EXPECT_TRUE(CZELRibbonBarEx::GetControlTypeName(nType).IsEmpty());

  // Substrings in any case, first rule first.
  const struct {
    // Texts with two matches show the order of the rules. "COBOX" is 5 although "BOX" alone is 9,
    // so the combo rule comes before the box rule; "box edit" is 9, "edit label" 6 and "label
    // gallery" 8, so box, edit, label and gallery follow in that order. "BuEd" is 1, which puts
    // the button rule before edit, and a text that matches nothing is a Button.
    LPCWSTR lpszName;
    int nType;
  } reads[] = {{L"SplitButton", 4}, {L"PopupButton", 3}, {L"EditField", 6}, {L"splitbutton", 4},
               {L"checkbox", 9},    {L"BOX", 9},          {L"combo box", 5}, {L"COBOX", 5},
               {L"radio button", 11}, {L"Bu", 1},         {L"ed", 6},        {L"LaBeL", 8},
               {L"gallery", 10},    {L"", 1},             {L"x", 1},         {L"BuEd", 1},
               {L"box edit", 9},    {L"edit label", 6},   {L"label gallery", 8}};
  for (const auto& r : reads)
    EXPECT_EQ(CZELRibbonBarEx::ParseControlType(r.lpszName), r.nType)
        << ::testing::PrintToString(r.lpszName);
  // Null reads as the empty text does, as Button.
  EXPECT_EQ(CZELRibbonBarEx::ParseControlType(nullptr), 1);
}

// --- Tabs -------------------------------------------------------------------------

TEST_F(RibbonLists, TabsReplaceEveryTabWithTheirGroupsAndControlNames) {
  Define();
  // Each of these lists builds on the one before: the popup list needs the control "split", and
  // "split" needs the group g2.
  m_p->SetControls(L(L"g1^btn^Button^a|g2^split^SplitButtonPopup^b").c_str());
  m_p->SetPopupControls(L"split", L(L"inner^Button^c").c_str());
  m_p->SetQuickAccessControls(L(L"qa^Button^a").c_str());
  // Shows that the nested control was really made. Without this the later test for its absence
  // would pass for the wrong reason.
  ASSERT_NE(Control(L"inner"), nullptr);

  m_p->SetTabs(L(L" t1 ^ First |t2^Second").c_str());
  ASSERT_EQ(Bar()->GetTabCount(), 2);
  // Captions of tabs lose their outer spaces like the keys, unlike the captions of commands, which
  // keep them.
  EXPECT_EQ(std::wstring(Bar()->GetTab(0)->GetCaption()), L"First");
  EXPECT_EQ(std::wstring(Bar()->GetTab(1)->GetCaption()), L"Second");
  EXPECT_EQ(Bar()->GetTab(0)->GetGroups()->GetCount(), 0);
  EXPECT_EQ(Bar()->m_mapTabs.GetValue(L"T1"), Bar()->GetTab(0)) << "keys trimmed, any case";
  for (LPCWSTR key : {L"home", L"view"}) EXPECT_EQ(Bar()->m_mapTabs.GetValue(key), nullptr);
  for (LPCWSTR key : {L"g1", L"g2"}) EXPECT_EQ(Bar()->m_mapGroups.GetValue(key), nullptr);
  // "inner" belonged to the popup of "split", so removing a tab has to drop the keys of nested
  // controls as well as those directly in its groups.
  for (LPCWSTR key : {L"btn", L"split", L"inner"}) EXPECT_EQ(Control(key), nullptr) << key;
  EXPECT_NE(Control(L"qa"), nullptr) << "the quick access controls stay";
  // Would find a key that still points at an object destroyed along with the old tabs.
  EXPECT_EQ(CheckRegistries(), "");
  // The keys read back as registered (upper case).
  EXPECT_EQ(Shown(Take(m_p->GetTabs())), L"T1^First|T2^Second");

  // A tab without a key is made and reads back with an empty key; an empty
  // text leaves no tab.
  m_p->SetTabs(L(L"^Plain|k^Keyed|").c_str());
  // The "|" at the end of the text set begins a third, empty record. It makes a tab as well, with
  // neither key nor caption, and reads back as the final "^".
  EXPECT_EQ(Shown(Take(m_p->GetTabs())), L"^Plain|K^Keyed|^");
  m_p->SetTabs(L"");
  // An empty text holds no record at all, unlike the empty record above, which made a tab.
  EXPECT_EQ(Bar()->GetTabCount(), 0);
  EXPECT_EQ(Take(m_p->GetTabs()), L"");
}

// --- Groups -----------------------------------------------------------------------

TEST_F(RibbonLists, GroupsTakeTheirCommandsCaptionAndIdAndTheirFlags) {
  // Define leaves the tab "view" without groups, so the groups counted below come from this test's
  // list alone.
  Define();
  // Places four and five are the option button and the controls grouping, and any number but 0
  // sets them, as 2 does here. "abc" counts as 0. Of the five records, x has no such tab and y no
  // such command, which leaves three.
  m_p->SetGroups(L(L"view^opt^c^1^0|view^grp^a^0^2|nosuch^x^a|view^y^nosuch|view^z^c^abc").c_str());
  CXTPRibbonGroups* pGroups = Bar()->m_mapTabs.GetValue(L"view")->GetGroups();
  ASSERT_EQ(pGroups->GetCount(), 3) << "records with unknown keys make no group";
  const struct {
    LPCWSTR lpszKey, lpszCommand, lpszCaption;
    BOOL bOption, bGrouping;
  } expected[] = {{L"opt", L"c", L"Gamma", TRUE, FALSE},
                  {L"grp", L"a", L"Alpha", FALSE, TRUE},
                  {L"z", L"c", L"Gamma", FALSE, FALSE}};
  for (int i = 0; i < 3; ++i) {
    const auto& e = expected[i];
    CXTPRibbonGroup* pGroup = pGroups->GetAt(i);
    // Names the row in a failure message, since the checks below are the same lines for each row.
    SCOPED_TRACE(::testing::PrintToString(e.lpszKey));
    EXPECT_EQ(Bar()->m_mapGroups.GetValue(e.lpszKey), pGroup);
    EXPECT_EQ(std::wstring(pGroup->GetCaption()), e.lpszCaption);
    // A group has no id of its own: it takes the command's id, and its icon, its option button and
    // its popup button carry the same number.
    EXPECT_EQ(pGroup->GetID(), IdOf(e.lpszCommand));
    EXPECT_EQ(pGroup->GetIconId(), IdOf(e.lpszCommand));
    EXPECT_EQ(pGroup->GetControlGroupOption()->GetID(), IdOf(e.lpszCommand));
    EXPECT_EQ(pGroup->GetControlGroupPopup()->GetID(), IdOf(e.lpszCommand));
    EXPECT_EQ(pGroup->IsOptionButtonVisible(), e.bOption);
    EXPECT_EQ(pGroup->m_bControlsGrouping, e.bGrouping);
  }
  // A refused record must leave no key behind either, or the key would name a group that does not
  // exist.
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"x"), nullptr);
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"y"), nullptr);
  // HOME's two groups from Define are still there, so SetGroups adds to the ribbon where SetTabs
  // replaces. The third place is the caption, while SetGroups takes a command key there, so this
  // text cannot simply be set again.
  EXPECT_EQ(Shown(Take(m_p->GetGroups())),
            L"HOME^G1^Alpha|HOME^G2^Beta|VIEW^OPT^Gamma|VIEW^GRP^Alpha|VIEW^Z^Gamma");
}

// When the first tab has no groups, or the first group no controls, the text still starts with the
// field mark. In the first case tab e is empty, which gives "|F^G1^Alpha|F^G2^Alpha". An empty
// place at the end adds nothing: g2 has no controls in that case, and no mark follows b1.
TEST_F(RibbonLists, GroupsAndControlsBeginWithTheDelimiterWhenTheirFirstPlaceIsEmpty) {
  // Set once, outside the loop: SetTabs clears tabs, groups and controls on each round, but the
  // commands stay registered.
  m_p->SetCommands(L(L"a^Alpha").c_str());
  const struct {
    LPCWSTR lpszGroups;    // set after the tabs e and f
    LPCWSTR lpszControls;  // set after the groups
    LPCWSTR lpszGroupsRead, lpszControlsRead;
  } cases[] = {
      // The first tab has no groups.
      {L"f^g1^a|f^g2^a", L"g1^b1^Button^a", L"|F^G1^Alpha|F^G2^Alpha", L"|G1^B1^Button^A^0"},
      // The first group has no controls.
      {L"e^g1^a|e^g2^a", L"g2^b1^Button^a^1", L"E^G1^Alpha|E^G2^Alpha", L"|G2^B1^Button^A^1"},
      // Both first places filled.
      {L"e^g1^a|f^g2^a", L"g1^b1^Button^a|g2^b2^Edit^a", L"E^G1^Alpha|F^G2^Alpha",
       L"G1^B1^Button^A^0|G2^B2^Edit^A^0"},
      {L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.lpszGroups));
    // New tabs throw away the groups and controls of the round before, so each case starts from
    // two empty tabs.
    m_p->SetTabs(L(L"e^E|f^F").c_str());
    m_p->SetGroups(L(c.lpszGroups).c_str());
    m_p->SetControls(L(c.lpszControls).c_str());
    EXPECT_EQ(Shown(Take(m_p->GetGroups())), c.lpszGroupsRead);
    EXPECT_EQ(Shown(Take(m_p->GetControls())), c.lpszControlsRead);
  }
}

// Unlike SetGroups, a record here is just key and caption. No command is involved, which is why
// these groups have no command id.
TEST_F(RibbonLists, TabGroupsAddGroupsWithoutIdToOneTab) {
  Define();
  // Define has marked the control modified, so the flag must be cleared for the next check to mean
  // anything.
  m_p->SetModifiedFlag(FALSE);
  m_p->SetTabGroups(L"VIEW", L(L"p^ Page |q^Quick|^Nameless").c_str());
  EXPECT_TRUE(m_p->IsModified());
  // The second call adds to the first, three groups and then one, and finds the tab in another
  // case of letters.
  m_p->SetTabGroups(L"view", L(L"r^Right").c_str());
  CXTPRibbonGroups* pGroups = Bar()->m_mapTabs.GetValue(L"view")->GetGroups();
  ASSERT_EQ(pGroups->GetCount(), 4) << "existing groups stay";
  // -1 is the id of a group made without a command.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pGroups->GetAt(i)->GetID(), -1);
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"P"), pGroups->GetAt(0));
  // " Page " is trimmed. The nameless group is made all the same and reads back with an empty key.
  EXPECT_EQ(Shown(Take(m_p->GetTabGroups(L"view"))), L"P^Page|Q^Quick|^Nameless|R^Right");
  // Groups made by SetGroups read here in the same short form, with the command's caption as their
  // own.
  EXPECT_EQ(Shown(Take(m_p->GetTabGroups(L"home"))), L"G1^Alpha|G2^Beta");
  // An unknown tab: nothing read, nothing made, not marked modified.
  m_p->SetModifiedFlag(FALSE);
  m_p->SetTabGroups(L"nosuch", L(L"s^S").c_str());
  EXPECT_FALSE(m_p->IsModified());
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"s"), nullptr);
  EXPECT_EQ(Take(m_p->GetTabGroups(L"nosuch")), L"");
}

// --- Commands ---------------------------------------------------------------------

TEST_F(RibbonLists, CommandsTrimOnlyTheKeyAndReplaceACommandOfTheSameKey) {
  m_p->SetCommands(L(L" open ^ Open file |save^Save|^NoKey|plain").c_str());
  // Found as "OPEN" although it was set as " open ": the key was trimmed, and lookup ignores case.
  CZELRibbonCommand* pOpen = Bar()->m_mapCommands.GetValue(L"OPEN");
  ASSERT_NE(pOpen, nullptr);
  EXPECT_EQ(std::wstring(pOpen->m_strCaption), L" Open file ");
  // The command keeps its key as it was typed, apart from the outer spaces. The upper case is seen
  // in the texts read back from the registries.
  EXPECT_EQ(std::wstring(pOpen->m_strKey), L"open");
  ASSERT_NE(Bar()->m_mapCommands.GetValue(L"plain"), nullptr);
  EXPECT_TRUE(Bar()->m_mapCommands.GetValue(L"plain")->m_strCaption.IsEmpty());
  // The three are open, save and plain. A command without a key could not be looked up by any
  // later list.
  EXPECT_EQ(Bar()->m_mapCommands.GetCount(), 3) << "a record without key makes no command";
  const int nSave = IdOf(L"save");
  EXPECT_EQ(Bar()->m_mapCommandIds.GetValue(L"save"), nSave);
  // Ids are handed out in the order of the records, so save, the second record, has the higher
  // one.
  EXPECT_GT(nSave, pOpen->m_nId);

  // The same key again: a new record with a new id; the others stay.
  m_p->SetCommands(L(L"SAVE^Save as").c_str());
  // Still three, as the new record takes the place of the old one under the same key.
  EXPECT_EQ(Bar()->m_mapCommands.GetCount(), 3);
  EXPECT_GT(IdOf(L"save"), nSave);
  EXPECT_EQ(Bar()->m_mapCommandIds.GetValue(L"save"), IdOf(L"save"));
  EXPECT_EQ(std::wstring(Bar()->m_mapCommands.GetValue(L"save")->m_strCaption), L"Save as");
  // The old id must be forgotten too, or it would still lead to the key "save", which now has
  // another number.
  EXPECT_TRUE(Bar()->m_mapCommandIds.GetKey(nSave).IsEmpty());
}

TEST_F(RibbonLists, CommandsReadWithoutKeysAndFedBackAreKeyedByTheirCaptions) {
  m_p->SetCommands(L(L"k1^First|k2^Second|k3^Third").c_str());
  const std::wstring text = Shown(Take(m_p->GetCommands()));
  // Three rows of caption and two empty image references, in the
  // registry's order.
  std::vector<std::wstring> rows;
  // Splits the text by hand. For the last row find gives npos, and substr cuts the length npos -
  // start down to what is left, so that row is stored whole before the loop stops.
  for (size_t start = 0;;) {
    const size_t end = text.find(L'|', start);
    rows.push_back(text.substr(start, end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  // The order in the registry is not fixed, so the rows are sorted before they are compared.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"First^^", L"Second^^", L"Third^^"}));

  // The first place of "First^^" is a caption, but SetCommands reads that place as the key. This
  // makes a command keyed "First" whose caption is the empty second place.
  m_p->SetCommands(L(text).c_str());
  for (LPCWSTR key : {L"First", L"Second", L"Third"}) {
    ASSERT_NE(Bar()->m_mapCommands.GetValue(key), nullptr) << key;
    EXPECT_TRUE(Bar()->m_mapCommands.GetValue(key)->m_strCaption.IsEmpty());
  }
  // Three commands under k1 to k3 and three more under their captions: the keys differ, so nothing
  // is replaced.
  EXPECT_EQ(Bar()->m_mapCommands.GetCount(), 6);
}

// --- Controls -------------------------------------------------------------------

TEST_F(RibbonLists, ControlsAreMadeOfTheirTypeForTheirCommand) {
  Define();
  m_p->SetCommands(L(L"blank").c_str());  // no caption
  // The rows also try odd flags and widths: "yes" and an empty flag read as 0, "-3" is not 0 and
  // begins a group, and " 120 " is read as 120 despite its spaces.
  const struct {
    LPCWSTR lpszRecord;  // group g1, key k<n>
    XTPControlType type;
    LPCWSTR lpszCaption;
    BOOL bBeginGroup;
    int nWidth;  // 0: left as made
  } cases[] = {
      {L"Button^a", xtpControlButton, L"Alpha", FALSE, 0},
      {L"SplitButtonPopup^b^1", xtpControlSplitButtonPopup, L"Beta", TRUE, 0},
      {L"Popup^c^0^ 120 ", xtpControlButton, L"Gamma", FALSE, 120},
      {L"PopupButton^a^yes", xtpControlButtonPopup, L"Alpha", FALSE, 0},
      {L"ComboBox^a^^90", xtpControlComboBox, L"Alpha", FALSE, 90},
      {L"Edit^b", xtpControlEdit, L"Beta", FALSE, 0},
      {L"Label^c^-3", xtpControlLabel, L"Gamma", TRUE, 0},
      {L"CheckBox^a", xtpControlCheckBox, L"Alpha", FALSE, 0},
      {L"RadioButton^b", xtpControlRadioButton, L"Beta", FALSE, 0},
      {L"Custom^blank", xtpControlButton, L"", FALSE, 0},
  };
  // Puts the group and a key numbered by row in front of each record, so row 1 becomes
  // "g1^k1^SplitButtonPopup^b^1".
  std::wstring list;
  for (size_t i = 0; i < std::size(cases); ++i)
    list += (i ? L"|" : L"") + std::wstring(L"g1^k") + std::to_wstring(i) + L"^" + cases[i].lpszRecord;
  // A registered group with an unknown command, and an unknown group.
  list += L"|g1^nocmd^Button^nosuch|nosuch^nogrp^Button^a";
  m_p->SetControls(L(list).c_str());

  CXTPRibbonGroup* pGroup = Bar()->m_mapGroups.GetValue(L"g1");
  // The count covers the table's rows, so the record with the unknown command has added nothing.
  // It is fatal because the loop below reads GetAt for each row.
  ASSERT_EQ(pGroup->GetCount(), static_cast<int>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(::testing::PrintToString(c.lpszRecord));
    CXTPControl* pControl = pGroup->GetAt(static_cast<int>(i));
    // The key has to lead to the same object that stands in the group at this position.
    EXPECT_EQ(Control((L"k" + std::to_wstring(i)).c_str()), pControl);
    EXPECT_EQ(pControl->GetType(), c.type);
    EXPECT_EQ(std::wstring(pControl->GetCaption()), c.lpszCaption);
    EXPECT_EQ(pControl->GetID(), pControl->GetIconId());
    // The whole value is compared, so any further flag on the control would fail here as well.
    EXPECT_EQ(pControl->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate));
    EXPECT_EQ(pControl->GetBeginGroup(), c.bBeginGroup);
    // Rows with 0 are skipped, as the width a control gets by default is not fixed by this test.
    if (c.nWidth) {
      EXPECT_EQ(pControl->GetWidth(), c.nWidth);
    }
  }
  EXPECT_EQ(pGroup->GetAt(0)->GetID(), IdOf(L"a"));
  EXPECT_EQ(Control(L"nocmd"), nullptr);
  EXPECT_EQ(Control(L"nogrp"), nullptr);
  // Not on the commands' lists of controls.
  for (LPCWSTR key : {L"a", L"b", L"c"})
    EXPECT_EQ(Bar()->m_mapCommands.GetValue(key)->m_arrControls.GetSize(), 0);

  // The text gives the type that was made, not the name that was set: "Popup" and "Custom" come
  // back as Button, and "PopupButton" as ButtonPopup. Flags come back as 0 or 1, so -3 reads 1,
  // and widths are left out.
  EXPECT_EQ(Shown(Take(m_p->GetControls())),
            L"G1^K0^Button^A^0|G1^K1^SplitButtonPopup^B^1|G1^K2^Button^C^0|"
            L"G1^K3^ButtonPopup^A^0|G1^K4^ComboBox^A^0|G1^K5^Edit^B^0|G1^K6^Label^C^1|"
            L"G1^K7^CheckBox^A^0|G1^K8^RadioButton^B^0|G1^K9^Button^BLANK^0");
}

TEST_F(RibbonLists, PopupAndQuickAccessControlsGoIntoTheirLists) {
  Define();
  // Two popups and one plain button, so that the same call can be tried on controls that take a
  // list and on one that does not.
  m_p->SetControls(L(L"g1^split^SplitButtonPopup^a|g1^pop^ButtonPopup^b|g1^plain^Button^c").c_str());
  m_p->SetPopupControls(L"SPLIT", L(L"s1^Button^b|s2^CheckBox^c^1^77|s3^Button^nosuch").c_str());
  m_p->SetPopupControls(L"pop", L(L"p1^Edit^a").c_str());
  // Cleared after the two calls that succeed, so the flag speaks for the next two, which must do
  // nothing.
  m_p->SetModifiedFlag(FALSE);
  m_p->SetPopupControls(L"plain", L(L"x1^Button^a").c_str());
  m_p->SetPopupControls(L"nosuch", L(L"x2^Button^a").c_str());
  EXPECT_FALSE(m_p->IsModified()) << "not a popup: nothing done";
  EXPECT_EQ(Control(L"x1"), nullptr);
  EXPECT_EQ(Control(L"x2"), nullptr);

  // The controls of a popup are held by the command bar of the control that opens it, and not by
  // the group.
  CXTPControls* pPopup = Control(L"split")->GetCommandBar()->GetControls();
  ASSERT_EQ(pPopup->GetCount(), 2);
  EXPECT_EQ(pPopup->GetAt(0), Control(L"s1"));
  EXPECT_EQ(pPopup->GetAt(1)->GetType(), xtpControlCheckBox);
  EXPECT_EQ(std::wstring(pPopup->GetAt(1)->GetCaption()), L"Gamma");
  EXPECT_EQ(pPopup->GetAt(1)->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate));
  EXPECT_TRUE(pPopup->GetAt(1)->GetBeginGroup());
  EXPECT_NE(pPopup->GetAt(1)->GetWidth(), 77) << "popup records have no width";
  // s3 is missing because its command is unknown. Records here start with the control's key, as
  // the popup was already named in the call.
  EXPECT_EQ(Shown(Take(m_p->GetPopupControls(L"split"))), L"S1^Button^B^0|S2^CheckBox^C^1");
  EXPECT_EQ(Shown(Take(m_p->GetPopupControls(L"pop"))), L"P1^Edit^A^0");
  EXPECT_EQ(Take(m_p->GetPopupControls(L"plain")), L"");

  // The records have no place for a group, so everything moves up by one and the width is the
  // fifth place: 64 for q1.
  m_p->SetQuickAccessControls(L(L"q1^Button^a^0^64|q2^CheckBox^b^1|q3^Button^nosuch").c_str());
  CXTPControls* pQuick = Bar()->GetQuickAccessControls();
  ASSERT_EQ(pQuick->GetCount(), 2);
  EXPECT_EQ(pQuick->GetAt(0), Control(L"q1"));
  EXPECT_EQ(pQuick->GetAt(0)->GetWidth(), 64);
  EXPECT_EQ(pQuick->GetAt(0)->GetIconId(), IdOf(L"a"));
  EXPECT_EQ(Shown(Take(m_p->GetQuickAccessControls())), L"Q1^Button^A^0|Q2^CheckBox^B^1");
  EXPECT_EQ(CheckRegistries(), "");
}

// --- Single values ----------------------------------------------------------------

TEST_F(RibbonLists, ComboListReplacesTheItemsOfComboBoxesOnly) {
  Define();
  m_p->SetControls(L(L"g1^combo^ComboBox^a|g1^gal^Gallery^a|g1^edit^Edit^b").c_str());
  // Set first so that the second list has something to replace: four items are expected
  // afterwards, not six.
  m_p->SetComboList(L"combo", L(L"one|two").c_str());
  m_p->SetComboList(L"COMBO", L(L" Red | green||Blue").c_str());
  EXPECT_EQ(Shown(Take(m_p->GetComboList(L"combo"))), L" Red | green||Blue") << "not trimmed";
  auto* pCombo = static_cast<CXTPControlComboBox*>(Control(L"combo"));
  // The empty text between the two marks counts as an item: Red, green, the empty one and Blue
  // make four.
  EXPECT_EQ(pCombo->GetCount(), 4);
  EXPECT_EQ(Shown(Take(m_p->GetGalleryItems(L"combo"))), L" Red | green||Blue");
  m_p->SetGalleryItems(L"combo", L(L"x|y").c_str());
  EXPECT_EQ(Shown(Take(m_p->GetComboList(L"combo"))), L"x|y");
  // An empty list text clears the box and does not leave one empty item in it.
  m_p->SetComboList(L"combo", L"");
  EXPECT_EQ(pCombo->GetCount(), 0);

  // Any other type: nothing done, nothing read.
  for (LPCWSTR key : {L"gal", L"edit", L"nosuch"}) {
    m_p->SetModifiedFlag(FALSE);
    m_p->SetComboList(key, L(L"p|q").c_str());
    m_p->SetGalleryItems(key, L(L"p|q").c_str());
    EXPECT_FALSE(m_p->IsModified()) << key;
    EXPECT_EQ(Take(m_p->GetComboList(key)), L"") << key;
    EXPECT_EQ(Take(m_p->GetGalleryItems(key)), L"") << key;
  }
  // The control does exist and is a Gallery, so the refusals above come from its type and not from
  // a missing key. Even the gallery members work on combo boxes here.
  ASSERT_NE(Control(L"gal"), nullptr);
  EXPECT_EQ(Control(L"gal")->GetType(), xtpControlGallery);
}

TEST_F(RibbonLists, ComboTextSelectsTheItemEqualInAnyCase) {
  Define();
  m_p->SetControls(L(L"g1^combo^ComboBox^a").c_str());
  // "Banana" and "banana" are equal when case is ignored, so the list can show which of the two is
  // chosen.
  m_p->SetComboList(L"combo", L(L"Apple|Banana|banana|Cherry").c_str());
  auto* pCombo = static_cast<CXTPControlComboBox*>(Control(L"combo"));
  // The rows run on one combo box and depend on their order. "BANANA" takes item 1, the first of
  // the two equal ones. "Cherr", the empty text and " apple" match no whole item, so the 3 chosen
  // by "cherry" stays until "apple" selects 0.
  const struct {
    LPCWSTR lpszText;
    int nSel;  // afterwards
    LPCWSTR lpszRead;
  } cases[] = {{L"BANANA", 1, L"Banana"}, {L"cherry", 3, L"Cherry"}, {L"Cherr", 3, L"Cherry"},
               {L"", 3, L"Cherry"},       {L" apple", 3, L"Cherry"}, {L"apple", 0, L"Apple"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.lpszText));
    m_p->SetComboText(L"combo", c.lpszText);
    EXPECT_EQ(pCombo->GetCurSel(), c.nSel);
    EXPECT_EQ(Take(m_p->GetComboText(L"combo")), c.lpszRead);
  }
  EXPECT_EQ(Take(m_p->GetComboText(L"nosuch")), L"");
}

TEST_F(RibbonLists, EditFieldsLabelsAndTheSelectedTab) {
  Define();
  m_p->SetControls(L(L"g1^edit^Edit^a|g1^label^Label^b|g1^btn^Button^c").c_str());
  // Clears the mark made by the definition lists, so that the check after the edit's calls shows
  // their effect alone.
  m_p->SetModifiedFlag(FALSE);
  m_p->SetEditFieldHint(L"edit", L"Search");
  EXPECT_EQ(Take(m_p->GetEditFieldHint(L"EDIT")), L"Search");
  // The hint is what the field displays while empty. It must not be handed out as if the user had
  // typed it.
  EXPECT_EQ(Take(m_p->GetEditFieldText(L"edit")), L"") << "only the hint shows";
  m_p->SetEditFieldText(L"edit", L"typed");
  EXPECT_EQ(Take(m_p->GetEditFieldText(L"edit")), L"typed");
  // Asks the control itself, so the getter and the setter cannot agree on a text that never
  // reached the edit.
  EXPECT_EQ(std::wstring(static_cast<CXTPControlEdit*>(Control(L"edit"))->GetEditText()), L"typed");
  EXPECT_FALSE(m_p->IsModified()) << "the edit's members mark nothing";

  m_p->SetLabelText(L"label", L"Total");
  EXPECT_EQ(Take(m_p->GetLabelText(L"label")), L"Total");
  // Here the label differs from the edit, whose hint and text have just left the flag alone.
  EXPECT_TRUE(m_p->IsModified());

  // Members for another type read empty and change nothing.
  m_p->SetModifiedFlag(FALSE);
  m_p->SetLabelText(L"btn", L"x");
  m_p->SetEditFieldText(L"label", L"x");
  m_p->SetEditFieldHint(L"label", L"x");
  EXPECT_FALSE(m_p->IsModified());
  // A button has a caption as well, so this shows that SetLabelText looks at the type and does not
  // write to whatever control the key finds.
  EXPECT_EQ(std::wstring(Control(L"btn")->GetCaption()), L"Gamma");
  EXPECT_EQ(Take(m_p->GetLabelText(L"edit")), L"");
  EXPECT_EQ(Take(m_p->GetEditFieldText(L"label")), L"");
  EXPECT_EQ(Take(m_p->GetEditFieldHint(L"btn")), L"");

  // Nothing has selected a tab yet: the first one is selected, and its registered key is what is
  // read.
  EXPECT_EQ(Take(m_p->GetSelectedTab()), L"HOME");
  m_p->SetSelectedTab(L"View");
  EXPECT_EQ(Bar()->GetSelectedTab(), Bar()->m_mapTabs.GetValue(L"view"));
  EXPECT_EQ(Take(m_p->GetSelectedTab()), L"VIEW");
  m_p->SetModifiedFlag(FALSE);
  m_p->SetSelectedTab(L"nosuch");
  // An unknown key neither changes the selection nor marks the control.
  EXPECT_FALSE(m_p->IsModified());
  EXPECT_EQ(Bar()->GetSelectedTab(), Bar()->m_mapTabs.GetValue(L"view"));
  // A selected tab without a key reads empty.
  m_p->SetTabs(L(L"^Nameless").c_str());
  // Without this the empty text below could also come from having no selected tab at all.
  ASSERT_NE(Bar()->GetSelectedTab(), nullptr);
  EXPECT_EQ(Take(m_p->GetSelectedTab()), L"");
}

// --- Conventions ------------------------------------------------------------------

TEST(RibbonListsWithoutWindow, MembersAreInertBeforeTheWindowExists) {
  // Built directly and given no window, which is the state the control is in before its host
  // activates it.
  auto* p = new CZELRibbonCtrl;
  const std::wstring list = L(L"a^b^c^d^1^2|e^f");
  using Setter = void (CZELRibbonCtrl::*)(LPCTSTR);
  using Getter = BSTR (CZELRibbonCtrl::*)();
  // Each getter stands beside its setter, so one loop covers them all. A new list property needs a
  // row here to be tested before the window exists.
  const std::pair<Getter, Setter> lists[] = {
      {&CZELRibbonCtrl::GetCommands, &CZELRibbonCtrl::SetCommands},
      {&CZELRibbonCtrl::GetControls, &CZELRibbonCtrl::SetControls},
      {&CZELRibbonCtrl::GetGroups, &CZELRibbonCtrl::SetGroups},
      {&CZELRibbonCtrl::GetQuickAccessControls, &CZELRibbonCtrl::SetQuickAccessControls},
      {&CZELRibbonCtrl::GetTabs, &CZELRibbonCtrl::SetTabs},
      {&CZELRibbonCtrl::GetSelectedTab, &CZELRibbonCtrl::SetSelectedTab}};
  for (const auto& [get, set] : lists) {
    (p->*set)(list.c_str());
    EXPECT_EQ(Take((p->*get)()), L"");
  }
  using KeyedSetter = void (CZELRibbonCtrl::*)(LPCTSTR, LPCTSTR);
  using KeyedGetter = BSTR (CZELRibbonCtrl::*)(LPCTSTR);
  // The same for the members that take a key. No control called "a" can exist here, so neither the
  // setter nor the getter has anything to work on.
  const std::pair<KeyedGetter, KeyedSetter> keyed[] = {
      {&CZELRibbonCtrl::GetTabGroups, &CZELRibbonCtrl::SetTabGroups},
      {&CZELRibbonCtrl::GetComboList, &CZELRibbonCtrl::SetComboList},
      {&CZELRibbonCtrl::GetComboText, &CZELRibbonCtrl::SetComboText},
      {&CZELRibbonCtrl::GetEditFieldHint, &CZELRibbonCtrl::SetEditFieldHint},
      {&CZELRibbonCtrl::GetEditFieldText, &CZELRibbonCtrl::SetEditFieldText},
      {&CZELRibbonCtrl::GetGalleryItems, &CZELRibbonCtrl::SetGalleryItems},
      {&CZELRibbonCtrl::GetPopupControls, &CZELRibbonCtrl::SetPopupControls},
      {&CZELRibbonCtrl::GetLabelText, &CZELRibbonCtrl::SetLabelText}};
  for (const auto& [get, set] : keyed) {
    (p->*set)(L"a", list.c_str());
    EXPECT_EQ(Take((p->*get)(L"a")), L"");
  }
  // The setters without a key do mark the control once it has a window, even for records that
  // fail, so without one they must return before they reach the mark.
  EXPECT_FALSE(p->IsModified());
  // An MFC object starts with a count of 1. Giving up that reference destroys the control, so
  // there is no delete.
  p->ExternalRelease();
}

TEST_F(RibbonLists, ListSettersMarkTheControlModified) {
  Define();
  using Setter = void (CZELRibbonCtrl::*)(LPCTSTR);
  for (Setter set : {&CZELRibbonCtrl::SetCommands, &CZELRibbonCtrl::SetControls,
                     &CZELRibbonCtrl::SetGroups, &CZELRibbonCtrl::SetQuickAccessControls,
                     &CZELRibbonCtrl::SetTabs}) {
    // Cleared on each round, or the mark left by one setter would hide that the next one sets
    // none.
    m_p->SetModifiedFlag(FALSE);
    // Also for a list whose records all fail.
    (m_p->*set)(L(L"nosuch^nosuch^nosuch^nosuch").c_str());
    EXPECT_TRUE(m_p->IsModified());
  }
}

TEST_F(RibbonLists, AListLaysTheRibbonOutOnceAndNotAtAllWhileRedrawIsZero) {
  Define();
  CCountingRibbonBar* pBar = Bar();
  std::wstring list;
  // Row 0 becomes "g2^k0^Button^a^1^50" and row 1 "g1^k1^Button^a^0^" with an empty width, so
  // flags, widths and both groups are mixed through the twelve records.
  for (int i = 0; i < 12; ++i)
    list += (i ? L"|" : L"") + std::wstring(i % 2 ? L"g1" : L"g2") + L"^k" + std::to_wstring(i) +
            L"^Button^a^" + (i % 3 ? L"0" : L"1") + L"^" + (i % 4 ? L"" : L"50");
  // Lets the work still pending from Define finish first, so that its layouts are not counted with
  // those of the list.
  zel::testing::DispatchPending();
  pBar->m_nLayouts = 0;
  // Calls the bar and not the control's member, which would add the form's refresh to the count.
  pBar->SetControlList(L(list).c_str(), g_chFM, g_chVM);
  zel::testing::DispatchPending();
  EXPECT_EQ(pBar->m_nLayouts, 1) << "twelve controls, one layout";
  // The list holds the layout while it adds its controls and must let go afterwards, or the ribbon
  // would stay frozen.
  EXPECT_FALSE(pBar->IsLayoutLocked());

  // What the form's refresh alone costs, measured here.
  pBar->m_nLayouts = 0;
  // The refresh is counted on its own so that the last check can allow for it without a fixed
  // number.
  m_p->RefreshLayout();
  zel::testing::DispatchPending();
  const int nRefresh = pBar->m_nLayouts;

  // The host's Redraw 0 holds the lists' layouts too, until Redraw 1.
  m_p->SetRedraw(0);
  // Set to zero after the lock is on, so the count covers the three lists below and nothing
  // earlier.
  pBar->m_nLayouts = 0;
  m_p->SetTabGroups(L"view", L(L"v1^One|v2^Two").c_str());
  // Uses the groups v1 and v2 made one line above, so keys can be looked up while the layout is
  // still held.
  m_p->SetControls(L(L"v1^x1^Button^b|v2^x2^CheckBox^c^1").c_str());
  m_p->SetQuickAccessControls(L(L"q^Button^a").c_str());
  zel::testing::DispatchPending();
  // Pending messages have been handled by now, so a layout put off to a later message would have
  // been counted too.
  EXPECT_EQ(pBar->m_nLayouts, 0);
  EXPECT_TRUE(pBar->IsLayoutLocked()) << "a list leaves the host's lock in place";
  m_p->SetRedraw(1);
  zel::testing::DispatchPending();
  // The three held lists together cost one layout, and the rest is what the form's refresh was
  // measured to cost.
  EXPECT_EQ(pBar->m_nLayouts, nRefresh + 1);
}

// --- Robustness -------------------------------------------------------------------

TEST_F(RibbonLists, MutatedListTextsKeepEveryKeyOnALiveObject) {
  // The words are names the parsers know and keys that exist in the ribbon, so mutated texts often
  // get past the lookups and reach the code that makes objects.
  zel::testing::FuzzOptions options;
  options.count = 150;
  options.grammar.delimiters = std::wstring(1, g_chFM) + g_chVM + L" ";
  options.grammar.words = {L"Button", L"SplitButtonPopup", L"ComboBox", L"Edit", L"Label",
                           L"Gallery", L"CheckBox", L"a", L"b", L"home", L"g1", L"g2", L"1"};
  // The bar's parsers themselves (the members add the form's refresh).
  CZELRibbonBarEx* bar = Bar();
  // Short names for the lambdas below, which capture by reference. They are used up within this
  // test, while these locals are still alive.
  const WCHAR fm = g_chFM, vm = g_chVM;
  // One row for each parser. The combo box rows look the box up on each call and keep no pointer,
  // as a rebuild of the ribbon replaces the box.
  const struct {
    LPCWSTR lpszSample;
    std::function<void(const CString&)> set;
  } runs[] = {
      {L"home^Home|view^View", [&](const CString& t) { bar->SetTabList(t, fm, vm); }},
      {L"home^g3^a^1^1|view^g4^b", [&](const CString& t) { bar->SetGroupList(t, fm, vm); }},
      {L"a^Alpha^^|d^Delta", [&](const CString& t) { bar->SetCommandList(t, fm, vm); }},
      {L"g1^k1^Button^a^1^40|g2^k2^SplitButtonPopup^b|g1^k3^ComboBox^c",
       [&](const CString& t) { bar->SetControlList(t, fm, vm); }},
      {L"q^Button^a^1^20|r^Edit^b", [&](const CString& t) { bar->SetQuickAccessList(t, fm, vm); }},
      {L"t1^Tee|t2^Two", [&](const CString& t) { bar->SetTabGroupList(L"view", t, fm, vm); }},
      {L"p1^Button^a^1|p2^Label^b",
       [&](const CString& t) { bar->SetPopupControlList(L"split", t, fm, vm); }},
      {L"one|two|three", [&](const CString& t) { bar->SetComboList(bar->FindControlOfType(L"combo", 5), t, fm); }},
      {L"TWO", [&](const CString& t) { bar->SetComboText(bar->FindControlOfType(L"combo", 5), t); }},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(::testing::PrintToString(run.lpszSample));
    // The ribbon is not reset between texts, so each one meets whatever the texts before it have
    // left behind.
    zel::testing::FuzzText(
        {L(run.lpszSample)},
        [&](const std::wstring& text) {
          // A fresh ribbon now and then, so the lists stay small.
          if (bar->GetTabCount() == 0 || bar->m_mapControls.GetCount() > 100) {
            // Rebuilds in the order the lookups need: commands, tabs, groups, controls. It also
            // brings back "split", "combo" and "view", which the popup, combo box and tab group
            // rows work on. A text that removes all tabs leads here on the next call.
            bar->RemoveAll();
            bar->SetCommandList(L(L"a^Alpha|b^Beta|c^Gamma").c_str(), fm, vm);
            bar->SetTabList(L(L"home^Home|view^View").c_str(), fm, vm);
            bar->SetGroupList(L(L"home^g1^a|home^g2^b").c_str(), fm, vm);
            bar->SetControlList(L(L"g1^split^SplitButtonPopup^a|g2^combo^ComboBox^b").c_str(), fm, vm);
          }
          // Given with its length, so a null character inside a mutated text does not cut it
          // short.
          run.set(CString(text.c_str(), static_cast<int>(text.size())));
          // Every getter reads, and every key names a live object.
          CZELStringBuffer buffer;
          // The texts read are not compared with anything. The calls are there to make each getter
          // walk the lists the mutated text has just built.
          bar->GetTabList(buffer, fm, vm);
          bar->GetGroupList(buffer, fm, vm);
          bar->GetTabGroupList(L"view", buffer, fm, vm);
          bar->GetCommandList(buffer, fm, vm);
          bar->GetControlList(buffer, fm, vm);
          bar->GetQuickAccessList(buffer, fm, vm);
          bar->GetPopupControlList(L"split", buffer, fm, vm);
          bar->GetComboList(bar->FindControlOfType(L"combo", 5), buffer, fm);
          // Returns the name of a registry that holds a stray pointer, or an empty text when all
          // is well.
          return CheckRegistries();
        },
        options);
  }
}

}  // namespace
