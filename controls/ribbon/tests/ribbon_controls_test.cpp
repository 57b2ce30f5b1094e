// Controls of the Ribbon from markup: the elements of groups, popups, the
// quick access toolbar and the tab row, their types, ids, flags and
// attributes, the commands they are made for, the AddControls method's
// sections, and mutated control markup.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/ribbon/ZELDateTimeCtrl.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/tests/RibbonFormTest.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPControlCustom.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolTipRouter.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::ribbontest::Fired;
using zel::ribbontest::kOnCommand;

// Builds ribbon controls from markup on a live ribbon bar and checks what came out: type, id,
// flags, caption, parent collection and reported events. Markup enters by two routes, the whole
// document given at start and the later AddControls call, and both are read back by key through
// the fixture's Control, Group and Command lookups. Tests that need a bar call Make first and then
// load a document; one test runs a control object without a bar to cover that state. The last test
// feeds mutated markup to the same bar and checks its key and date field maps after each run.
class RibbonControls : public zel::ribbontest::RibbonFormTest {
 protected:
  // Commands "cut" and "paste", a tab "home" with a group "clip" built from
  // the given group content.
  void InitGroup(const std::wstring& content) {
    // The content lands inside group "clip", so a test passes only the group's elements. "cut"
    // carries a keyboard tip and a tooltip while "paste" has just a caption.
    Init(
        L"<Control><Commands>"
        L"<Command Key='cut' Caption='Cut' KeyboardTip='X' Tooltip='Cut it'/>"
        L"<Command Key='paste' Caption='Paste'/></Commands>"
        L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='Clip' Key='clip'>" +
        content + L"</Group></Tab></Tabs></Control>");
  }
  // The AddControls method with the document's lines joined by @FM.
  void AddControls(const std::vector<std::wstring>& lines) {
    // The joined text is local and lives until the call below returns.
    std::wstring text;
    for (const auto& line : lines) {
      // The delimiter goes between lines, not after the last: three lines give two delimiters.
      // Since the test looks at the text and not at a line count, an empty first line adds no
      // delimiter either.
      if (!text.empty()) text += g_chFM;
      text += line;
    }
    m_p->AddControls(text.c_str());
  }
};

// Thirteen elements go in and ten controls come out: the gallery, the picture and the button
// without a key make nothing. The last element is written in lower case to show that element and
// attribute names match regardless of case.
TEST_F(RibbonControls, EachElementMakesItsTypeWithItsIdAndFlagEight) {
  ASSERT_NE(Make(), nullptr);
  InitGroup(
      L"<Button Key='b' Command='cut'/>"
      L"<PopupButton Key='p' Command='cut'/>"
      L"<SplitButton Key='s' Command='paste'/>"
      L"<EditField Key='e'/>"
      L"<Label Key='l' Caption='Name'/>"
      L"<CheckBox Key='c1' Caption='One'/>"
      L"<CheckBox Key='c2' Caption='Two'/>"
      L"<ComboBox Key='co'/>"
      L"<DateField Key='d'/>"
      L"<Gallery Key='g'/>"
      L"<Picture Key='x'/>"
      L"<Button Command='cut'/>"
      L"<checkbox key='lower'/>");
  CXTPRibbonGroup* pGroup = Group(L"clip");
  ASSERT_NE(pGroup, nullptr);
  // Buttons bound to a command carry the command's id, so two controls of one command share an id
  // and only the key tells them apart.
  const int nCut = Command(L"cut")->m_nId, nPaste = Command(L"paste")->m_nId;
  // Check boxes, combo boxes and date fields draw consecutive ids from a counter, so the first one
  // is the base for the rest. The null guard lets a missing "c1" surface as a failed expectation
  // instead of a crash.
  const int nCheck = Control(L"c1") ? Control(L"c1")->GetID() : 0;
  const struct {
    LPCWSTR key;
    XTPControlType type;
    int id;
  } cases[] = {
      {L"b", xtpControlButton, nCut},
      {L"p", xtpControlButtonPopup, nCut},
      {L"s", xtpControlSplitButtonPopup, nPaste},
      {L"e", xtpControlEdit, 0},
      {L"l", xtpControlLabel, 0},
      {L"c1", xtpControlCheckBox, nCheck},
      {L"c2", xtpControlCheckBox, nCheck + 1},
      {L"co", xtpControlComboBox, nCheck + 2},
      // A custom control keeps the button's type.
      {L"d", xtpControlButton, nCheck + 3},
      {L"lower", xtpControlCheckBox, nCheck + 4},
  };
  // The loop uses one index for both the table and the group, so a wrong count has to stop the
  // test before the positions are compared.
  ASSERT_EQ(pGroup->GetCount(), static_cast<int>(std::size(cases)));
  EXPECT_GT(nCheck, nPaste) << "check boxes take ids of the counter after the commands";
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(::testing::PrintToString(c.key));
    CXTPControl* pControl = Control(c.key);
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(pGroup->GetAt(i), pControl) << "in document order";
    EXPECT_EQ(pControl->GetType(), c.type);
    EXPECT_EQ(pControl->GetID(), c.id);
    EXPECT_EQ(pControl->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate));
    // Keys are kept in upper case: "c1" reads back as "C1", although lookups with the lower case
    // spelling find the control.
    EXPECT_EQ(Bar()->GetControlKey(pControl), CString(c.key).MakeUpper());
  }
  EXPECT_EQ(Control(L"g"), nullptr) << "a gallery makes nothing";
  EXPECT_EQ(Control(L"x"), nullptr);
  // The type alone cannot tell a date field from a button, so it is recognised by the bar's date
  // field lookup and by its class.
  EXPECT_TRUE(Bar()->GetDateField(Control(L"d")) != nullptr);
  EXPECT_NE(dynamic_cast<CXTPControlCustom*>(Control(L"d")), nullptr);
}

// Of the four buttons two survive. "named" finds "cut" through the spelling "CUT", and "own" is
// saved by its inline command although its Command attribute names nothing.
TEST_F(RibbonControls, CommandButtonsTakeTheCommandsCaptionTipsAndIconAndJoinItsList) {
  ASSERT_NE(Make(), nullptr);
  InitGroup(
      L"<Button Key='named' Command='CUT'/>"
      L"<Button Key='nothing' Command='missing'/>"
      L"<Button Key='own' Command='missing'><Command Key='inline' Caption='Inline'/></Button>"
      L"<Button Key='nokey'><Command Caption='no key'/></Button>");
  CZELRibbonCommand* pCut = Command(L"cut");
  CXTPControl* pNamed = Control(L"named");
  ASSERT_NE(pNamed, nullptr);
  EXPECT_EQ(pNamed->GetCaption(), CString(L"Cut"));
  EXPECT_EQ(pNamed->GetKeyboardTip(), CString(L"X"));
  EXPECT_EQ(pNamed->m_strTooltip, CString(L"Cut it"));
  // The command's id doubles as the icon id, so the button shows the icon registered under that
  // number.
  EXPECT_EQ(pNamed->GetIconId(), pCut->m_nId);
  EXPECT_EQ(pNamed->m_buttonStyle, xtpButtonAutomatic);
  // The list is how later changes of the command reach its buttons. Exactly one entry is expected,
  // and the size is asserted first because the next line indexes the array.
  ASSERT_EQ(pCut->m_arrControls.GetSize(), 1);
  EXPECT_EQ(pCut->m_arrControls[0], pNamed);

  EXPECT_EQ(Control(L"nothing"), nullptr) << "no command, no control";
  EXPECT_EQ(Control(L"nokey"), nullptr) << "a command child without a key builds no command";
  CZELRibbonCommand* pInline = Command(L"inline");
  ASSERT_NE(pInline, nullptr) << "the button's own command child was built";
  CXTPControl* pOwn = Control(L"own");
  ASSERT_NE(pOwn, nullptr);
  EXPECT_EQ(pOwn->GetID(), pInline->m_nId);
  EXPECT_EQ(pOwn->GetCaption(), CString(L"Inline"));
  // Just "named" and "own" are in the group; the two failed buttons left no empty entries behind.
  EXPECT_EQ(Group(L"clip")->GetCount(), 2);

  // Being in the command's list, the button follows the command.
  pCut->SetCaption(L"Snip");
  EXPECT_EQ(pNamed->GetCaption(), CString(L"Snip"));
  pCut->SetEnabled(FALSE);
  EXPECT_FALSE(pNamed->GetEnabled());
  // And the command's shortcut finds it.
  Events();
  // The accelerator is addressed by the command's id, not by a control. It reports the key as
  // "cut", the spelling of the command's declaration, whereas a click on a button made from markup
  // reports "CUT".
  EXPECT_TRUE(m_p->OnAccelerator(static_cast<UINT>(pCut->m_nId)));
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnCommand, L"cut|"}}));
}

// True is the word in any case or a number other than zero, so "2" and "-1" count and "yes" does
// not. Empty and missing values are both false. Each value is given to ForceSmall and BeginGroup
// alike, so one table covers both attributes.
TEST_F(RibbonControls, ForceSmallAndTheCommonAttributesFollowTheBooleanRule) {
  ASSERT_NE(Make(), nullptr);
  const struct {
    LPCWSTR value;
    bool small;
  } cases[] = {{L"TRUE", true}, {L"true", true}, {L"2", true}, {L"-1", true},
               {L"yes", false}, {L"0", false},   {L"", false}, {nullptr, false}};
  std::wstring content;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    content += L"<Button Key='b" + std::to_wstring(i) + L"' Command='cut'";
    // A null value leaves the attributes out altogether, while an empty string writes them with
    // nothing between the quotes; these are two separate cases of the rule.
    if (cases[i].value) {
      content += L" ForceSmall='" + std::wstring(cases[i].value) + L"'";
      content += L" BeginGroup='" + std::wstring(cases[i].value) + L"'";
    }
    content += L"/>";
  }
  InitGroup(content + L"<Label Key='wide' Width='120'/><Label Key='narrow' Width=''/>");
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(::testing::PrintToString(cases[i].value ? cases[i].value : L"(missing)"));
    CXTPControl* pButton = Control((L"b" + std::to_wstring(i)).c_str());
    ASSERT_NE(pButton, nullptr);
    // A true ForceSmall fixes the style to icon with caption; otherwise the button stays
    // automatic.
    EXPECT_EQ(pButton->m_buttonStyle,
              cases[i].small ? xtpButtonIconAndCaption : xtpButtonAutomatic);
    EXPECT_EQ(pButton->GetBeginGroup() != FALSE, cases[i].small);
  }
  // An empty Width leaves the label at its default. Comparing that default with 120 shows that the
  // width of "wide" came from its attribute and not by coincidence.
  const int nDefaultWidth = Control(L"narrow")->GetWidth();
  EXPECT_EQ(Control(L"wide")->GetWidth(), 120);
  EXPECT_NE(nDefaultWidth, 120);
}

// A popup's children belong to the controls of its own command bar, not to the group, yet they are
// found by key from the bar like the others. Nesting works to further depth: "deep" sits in
// "deeper", which sits in "pop".
TEST_F(RibbonControls, PopupAndSplitButtonsHoldTheirChildrenInTheirPopups) {
  ASSERT_NE(Make(), nullptr);
  InitGroup(
      L"<SplitButton Key='split' Command='paste'>"
      L"<Button Key='one' Command='cut'/><Button Key='two' Command='paste' BeginGroup='1'/>"
      L"<Button Command='cut'/></SplitButton>"
      L"<PopupButton Key='pop'>"
      L"<Command Key='inner' Caption='Inner'/>"
      L"<CheckBox Key='inpop' Caption='Check'/>"
      L"<PopupButton Key='deeper' Command='inner'><Label Key='deep' Caption='Deep'/></PopupButton>"
      L"</PopupButton>"
      L"<PopupButton Caption='unnamed'><Button Key='lost' Command='cut'/></PopupButton>");
  CXTPRibbonGroup* pGroup = Group(L"clip");
  ASSERT_EQ(pGroup->GetCount(), 2) << "the key-less popup with its children is skipped";
  EXPECT_EQ(Control(L"lost"), nullptr);

  CXTPCommandBar* pSplitBar = Control(L"split")->GetCommandBar();
  ASSERT_NE(pSplitBar, nullptr);
  CXTPControls* pSplit = pSplitBar->GetControls();
  // Three buttons were written, but the one without a key is dropped here just as it is directly
  // in a group.
  ASSERT_EQ(pSplit->GetCount(), 2);
  EXPECT_EQ(pSplit->GetAt(0), Control(L"one"));
  EXPECT_EQ(pSplit->GetAt(1), Control(L"two"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(pSplit->GetAt(i)->GetType(), xtpControlButton);
    EXPECT_EQ(pSplit->GetAt(i)->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate));
  }
  EXPECT_TRUE(pSplit->GetAt(1)->GetBeginGroup());
  // Three buttons name "cut", but the one without a key and "lost" were never made, so they must
  // not appear in the command's list.
  EXPECT_EQ(Command(L"cut")->m_arrControls.GetSize(), 1) << "\"one\"";

  // The command child of the popup button is its command, and no control.
  EXPECT_EQ(Control(L"pop")->GetID(), Command(L"inner")->m_nId);
  // "pop" has no Command attribute and no Caption of its own; both its id and its caption come
  // from the command child.
  EXPECT_EQ(Control(L"pop")->GetCaption(), CString(L"Inner"));
  CXTPControls* pPop = Control(L"pop")->GetCommandBar()->GetControls();
  // The command child is not counted, which leaves the check box and the nested popup button.
  ASSERT_EQ(pPop->GetCount(), 2);
  EXPECT_EQ(pPop->GetAt(0), Control(L"inpop"));
  EXPECT_EQ(pPop->GetAt(1), Control(L"deeper"));
  // "deeper" refers by name to the command declared inside its parent, so that command has to
  // exist before the parent's children are built.
  EXPECT_EQ(Control(L"deeper")->GetID(), Command(L"inner")->m_nId);
  CXTPControls* pDeeper = Control(L"deeper")->GetCommandBar()->GetControls();
  ASSERT_EQ(pDeeper->GetCount(), 1);
  EXPECT_EQ(pDeeper->GetAt(0), Control(L"deep"));
}

// Each kind of element reads its own attributes here. The combo boxes also show that only Item
// children become entries, and that EnableEdit follows the same boolean rule as ForceSmall, so
// "yes" leaves the box not editable.
TEST_F(RibbonControls, EditLabelCheckAndComboElementsTakeTheirAttributes) {
  ASSERT_NE(Make(), nullptr);
  InitGroup(
      L"<EditField Key='e' Hint='Search' Text='abc'/>"
      L"<EditField Key='hinted' Hint='Type here'/>"
      L"<Label Key='l' Caption='Name:'/>"
      L"<CheckBox Key='c' Caption='Wrap' KeyboardTip='W' Tooltip='Wrap lines'/>"
      L"<ComboBox Key='list' Caption='Size'><Item>Small</Item><Item>Medium</Item>"
      L"<Other>no item</Other><Item>Large</Item></ComboBox>"
      L"<ComboBox Key='edit' EnableEdit='1' KeyboardTip='Z'/>"
      L"<ComboBox Key='noedit' EnableEdit='yes'/>");
  auto* pEdit = dynamic_cast<CXTPControlEdit*>(Control(L"e"));
  ASSERT_NE(pEdit, nullptr);
  // Hint and text are stored apart: with both given, neither replaces the other.
  EXPECT_EQ(pEdit->GetEditHint(), CString(L"Search"));
  EXPECT_EQ(pEdit->GetEditText(), CString(L"abc"));
  auto* pHinted = dynamic_cast<CXTPControlEdit*>(Control(L"hinted"));
  ASSERT_NE(pHinted, nullptr);
  EXPECT_EQ(pHinted->GetEditText(), CString(L"")) << "only the hint shows";
  EXPECT_EQ(Control(L"l")->GetCaption(), CString(L"Name:"));

  CXTPControl* pCheck = Control(L"c");
  EXPECT_EQ(pCheck->GetCaption(), CString(L"Wrap"));
  EXPECT_EQ(pCheck->GetKeyboardTip(), CString(L"W"));
  EXPECT_EQ(pCheck->m_strTooltip, CString(L"Wrap lines"));

  auto* pList = dynamic_cast<CXTPControlComboBox*>(Control(L"list"));
  ASSERT_NE(pList, nullptr);
  EXPECT_EQ(pList->GetCaption(), CString(L"Size"));
  // The entries live in the list that serves as the combo box's command bar, so they are read from
  // there and not from the combo box.
  auto* pItems = dynamic_cast<CXTPControlComboBoxList*>(pList->GetCommandBar());
  ASSERT_NE(pItems, nullptr);
  std::vector<std::wstring> items;
  for (int i = 0; i < pItems->GetCount(); ++i) {
    CString s;
    pItems->GetText(i, s);
    items.push_back(s.GetString());
  }
  EXPECT_EQ(items, (std::vector<std::wstring>{L"Small", L"Medium", L"Large"}));
  EXPECT_FALSE(pList->GetDropDown()) << "EnableEdit missing: a drop-down list only";
  auto* pEditable = dynamic_cast<CXTPControlComboBox*>(Control(L"edit"));
  ASSERT_NE(pEditable, nullptr);
  // GetDropDown is true for the box with an edit part and false for the plain list, the reverse of
  // what its name may suggest.
  EXPECT_TRUE(pEditable->GetDropDown());
  EXPECT_EQ(pEditable->GetKeyboardTip(), CString(L"Z"));
  EXPECT_FALSE(dynamic_cast<CXTPControlComboBox*>(Control(L"noedit"))->GetDropDown());
}

// The same command "help" is used in the tab row and in a group, so differences between the two
// buttons come from where they were declared and not from the command.
TEST_F(RibbonControls,
       InitPutsTabBarControlsAtTheRightOfTheTabRowAndQuickAccessControlsInTheirBar) {
  ASSERT_NE(Make(), nullptr);
  Init(
      L"<Control><Commands><Command Key='help' Caption='Help'/><Command Key='save' Caption='Save'/>"
      L"</Commands>"
      L"<TabBarControls><Button Key='tabhelp' Command='help'/></TabBarControls>"
      L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='G' Key='g'>"
      L"<Button Key='grouphelp' Command='help'/></Group></Tab></Tabs>"
      L"<QuickAccessControls><Button Key='qsave' Command='save'/><CheckBox Key='qcheck'/>"
      L"</QuickAccessControls></Control>");
  CXTPControl* pTabHelp = Control(L"tabhelp");
  CXTPControl* pGroupHelp = Control(L"grouphelp");
  ASSERT_NE(pTabHelp, nullptr);
  ASSERT_NE(pGroupHelp, nullptr);
  // The right align flag is added to the manual update flag only for tab row controls; the group's
  // button and the quick access button keep the plain flag.
  EXPECT_EQ(pTabHelp->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate | xtpFlagRightAlign));
  EXPECT_EQ(pGroupHelp->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate));
  // A tab row control is a direct child of the bar, hence it has no ribbon group. Code that
  // reaches a control's group must allow for null here.
  EXPECT_EQ(pTabHelp->GetControls(), Bar()->GetControls());
  EXPECT_EQ(pTabHelp->m_pRibbonGroup, nullptr);

  // Quick access controls have a collection of their own and keep document order.
  CXTPRibbonQuickAccessControls* pQuick = Bar()->GetQuickAccessControls();
  ASSERT_EQ(pQuick->GetCount(), 2);
  EXPECT_EQ(pQuick->GetAt(0), Control(L"qsave"));
  EXPECT_EQ(pQuick->GetAt(1), Control(L"qcheck"));
  EXPECT_EQ(Control(L"qsave")->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate));

  // Laid out: the tab-bar button ends at the bar's right edge in the tab
  // row; the group's button lies below the row.
  Bar()->OnRecalcLayout();
  // The rectangles read below are results of the layout pass just run, so the order of these steps
  // matters.
  CRect rcClient;
  Bar()->GetClientRect(&rcClient);
  const CRect rcTab = pTabHelp->GetRect(), rcGroup = pGroupHelp->GetRect();
  ASSERT_TRUE(pTabHelp->IsVisible());
  EXPECT_EQ(rcTab.right, rcClient.right);
  EXPECT_LE(rcTab.bottom, rcGroup.top) << "the tab row is above the groups";
  // The row's rectangle is kept on the control itself, which allows a check of the vertical
  // position without knowing the row's height.
  EXPECT_TRUE(pTabHelp->m_rcRow.top <= rcTab.top && rcTab.bottom <= pTabHelp->m_rcRow.bottom)
      << "within the tab row";
  EXPECT_LT(rcGroup.left, rcClient.Width() / 2) << "the group's button stays at the left";
}

// The root element may have any name. Group, QuickAccessControls and TabBarControls are known
// sections; another element is matched by its Key to an existing control, and its children go into
// that control's popup.
TEST_F(RibbonControls, TheAddControlsMethodFillsGroupsQuickAccessTabRowAndPopupsByKey) {
  ASSERT_NE(Make(), nullptr);
  InitGroup(L"<SplitButton Key='split' Command='paste'/>");
  // Discards whatever was recorded during setup, so that the check for no events covers
  // AddControls alone.
  Events();
  // "b" is made by this same call, but as a plain button it has no popup to take "lost2". Children
  // of an unknown group or an unknown key are dropped in the same way, without stopping the
  // sections that follow.
  AddControls({L"<Anything>", L"<Group Key='CLIP'>", L"<Button Key='b' Command='cut'/>",
               L"<ComboBox Key='size' Caption='Size'><Item>1</Item><Item>2</Item><Item>3</Item>"
               L"</ComboBox>",
               L"</Group>", L"<Group Key='unknown'><Button Key='lost1' Command='cut'/></Group>",
               L"<QuickAccessControls><Button Key='q' Command='paste'/></QuickAccessControls>",
               L"<TabBarControls><Label Key='t' Caption='Right'/></TabBarControls>",
               L"<Split Key='split'><Button Key='inner' Command='cut'/></Split>",
               L"<Thing Key='b'><Button Key='lost2' Command='cut'/></Thing>",
               L"<Thing Key='nobody'><Button Key='lost3' Command='cut'/></Thing>", L"</Anything>"});
  CXTPRibbonGroup* pGroup = Group(L"clip");
  // The split button from the first document plus two new controls make three. New ones are
  // appended, which puts "b" at index 1 and "size" at index 2.
  ASSERT_EQ(pGroup->GetCount(), 3);
  EXPECT_EQ(pGroup->GetAt(1), Control(L"b"));
  EXPECT_EQ(pGroup->GetAt(2), Control(L"size"));
  EXPECT_EQ(dynamic_cast<CXTPControlComboBox*>(Control(L"size"))->GetCount(), 3);
  EXPECT_EQ(Bar()->GetQuickAccessControls()->GetCount(), 1);
  EXPECT_EQ(Bar()->GetQuickAccessControls()->GetAt(0), Control(L"q"));
  ASSERT_NE(Control(L"t"), nullptr);
  EXPECT_EQ(Control(L"t")->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate | xtpFlagRightAlign));
  EXPECT_EQ(Control(L"t")->GetControls(), Bar()->GetControls());
  // "inner" went into the popup of a control that existed before the call, so popups can be filled
  // later as well as in the first document.
  CXTPControls* pSplit = Control(L"split")->GetCommandBar()->GetControls();
  ASSERT_EQ(pSplit->GetCount(), 1);
  EXPECT_EQ(pSplit->GetAt(0), Control(L"inner"));
  EXPECT_EQ(pSplit->GetAt(0)->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate));
  for (LPCWSTR lost : {L"lost1", L"lost2", L"lost3"}) EXPECT_EQ(Control(lost), nullptr) << lost;
  EXPECT_TRUE(Events().empty());

  // A text that is no document changes nothing.
  m_p->AddControls(L"<Anything><Group Key='clip'><Button Key='late' Command='cut'/></Group>");
  // The text above lacks the closing tag of its root, so even its complete group is ignored. Empty
  // and null texts are accepted as no document too.
  m_p->AddControls(L"");
  m_p->AddControls(nullptr);
  EXPECT_EQ(Control(L"late"), nullptr);
  EXPECT_EQ(pGroup->GetCount(), 3);
}

// Keys differing only in case are the same key. The lookup from key to control holds one entry and
// the later element wins, while the lookup from control to key still answers for both.
TEST_F(RibbonControls, ASecondElementOfAKeyTakesTheKeyAndTheFirstControlStays) {
  ASSERT_NE(Make(), nullptr);
  InitGroup(L"<Label Key='same' Caption='First'/><Label Key='SAME' Caption='Second'/>");
  CXTPRibbonGroup* pGroup = Group(L"clip");
  ASSERT_EQ(pGroup->GetCount(), 2);
  EXPECT_EQ(Control(L"same"), pGroup->GetAt(1));
  EXPECT_EQ(Bar()->GetControlKey(pGroup->GetAt(0)), CString(L"SAME"));
  // Removing the group forgets both.
  Bar()->RemoveGroup(L"clip");
  // No stale entry may remain for either label; after the group is gone the key must not fall back
  // to the first one.
  EXPECT_EQ(Control(L"same"), nullptr);
}

// Controls with a command report the command's key: "b" reports CUT and "s" reports PASTE. Those
// without one report their own key, followed by their state or text after the bar.
TEST_F(RibbonControls, ControlsFromMarkupReportUnderTheirKeys) {
  ASSERT_NE(Make(), nullptr);
  InitGroup(L"<SplitButton Key='s' Command='paste'><Button Key='b' Command='cut'/></SplitButton>"
            L"<CheckBox Key='wrap'/><EditField Key='find'/>"
            L"<ComboBox Key='size' EnableEdit='1'><Item>Small</Item></ComboBox>");
  // Clears the record first, because the comparison at the end expects the exact list in order.
  Events();
  Notify(Control(L"b"), CBN_XTP_EXECUTE);
  Notify(Control(L"s"), CBN_XTP_EXECUTE);
  Notify(Control(L"wrap"), CBN_XTP_EXECUTE);
  // Each execute toggles the box, so the two notifications report 1 and then 0.
  Notify(Control(L"wrap"), CBN_XTP_EXECUTE);
  // The text is set before the focus loss is notified, since the event carries what the field
  // holds at that moment.
  dynamic_cast<CXTPControlEdit*>(Control(L"find"))->SetEditText(L"word");
  Notify(Control(L"find"), EN_KILLFOCUS);
  // "Huge" is not among the items; the editable combo box reports typed text as it stands.
  dynamic_cast<CXTPControlComboBox*>(Control(L"size"))->SetEditText(L"Huge");
  Notify(Control(L"size"), CBN_XTP_EXECUTE);
  using zel::ribbontest::kOnCheckBoxCheck;
  using zel::ribbontest::kOnComboSelChange;
  using zel::ribbontest::kOnEditFieldLostFocus;
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnCommand, L"CUT|"},
                                          {kOnCommand, L"PASTE|"},
                                          {kOnCheckBoxCheck, L"WRAP|1"},
                                          {kOnCheckBoxCheck, L"WRAP|0"},
                                          {kOnEditFieldLostFocus, L"FIND|word"},
                                          {kOnComboSelChange, L"SIZE|Huge"}}));
}

// The control object is used here without Make, so it has no bar. Adding and setting must return
// quietly, and reading must still give a string.
TEST_F(RibbonControls, WithoutABarTheMembersDoNothing) {
  CZELRibbonCtrl p;
  p.AddControls(L"<R><QuickAccessControls><Label Key='l'/></QuickAccessControls></R>");
  p.SetDateFieldValue(L"d", L"1");
  BSTR b = p.GetDateFieldValue(L"d");
  // A null result would turn into "x" and fail, so the getter has to return an allocated empty
  // string. The caller owns it and frees it.
  EXPECT_EQ(std::wstring(b ? b : L"x"), L"");
  ::SysFreeString(b);
}

// Checks that damaged markup leaves the bar's own maps consistent, whatever was or was not built.
// Controls pile up between resets, so later runs also meet keys that are already taken.
TEST_F(RibbonControls, MutatedControlMarkupBuildsWithoutFailing) {
  ASSERT_NE(Make(), nullptr);
  // The command and the group every run starts from, built straight into
  // the bar; no layout between the runs (as under Redraw 0).
  const auto reset = [this] {
    // The seed text refers to group "g" and command "cut", so both have to be put back after
    // everything is removed.
    Bar()->RemoveAll();
    AddSections(L"<Control><Commands><Command Key='cut' Caption='Cut'/></Commands>"
                L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='G' Key='g'/></Tab></Tabs>"
                L"</Control>",
                L"Tabs", &CZELRibbonBarEx::AddTabs);
  };
  // Switched off before the first reset so that building it does not lay out the bar either; the
  // flag is restored at the end of the test.
  m_p->m_bLayoutReady = FALSE;
  reset();
  int nRuns = 0;
  zel::testing::FuzzOptions options;
  // Building ribbon controls costs tens of milliseconds under Wine.
  options.count = 150;
  // A reference into the options, so the delimiters and words set here reach the fuzzer through
  // the options passed below.
  zel::testing::TextGrammar& grammar = options.grammar;
  grammar.delimiters = L"<>/='\" ";
  // Element and attribute names share one list, so a name can turn up in either role.
  grammar.words = {L"Group",
                   L"Button",
                   L"SplitButton",
                   L"PopupButton",
                   L"ComboBox",
                   L"Item",
                   L"CheckBox",
                   L"EditField",
                   L"Label",
                   L"DateField",
                   L"QuickAccessControls",
                   L"TabBarControls",
                   L"Key",
                   L"Command",
                   L"ForceSmall",
                   L"Width",
                   L"Format",
                   L"EnableEdit",
                   L"BeginGroup"};
  // The seed touches each route into the bar: a group, a nested popup, the quick access bar, the
  // tab row, and an element that adds to popup "s" by key after that popup was made.
  zel::testing::FuzzText(
      {L"<R><Group Key='g'><SplitButton Key='s' Command='cut' ForceSmall='1'>"
       L"<Button Key='b' Command='cut'/><DateField Key='d' Width='0' Format='DD/mm/YY'/>"
       L"</SplitButton><ComboBox Key='c' EnableEdit='1'><Item>A</Item></ComboBox>"
       L"<EditField Key='e' Hint='h'/></Group><QuickAccessControls><CheckBox Key='q'/>"
       L"</QuickAccessControls><TabBarControls><Label Key='t' Width='40'/></TabBarControls>"
       L"<X Key='s'><Button Key='x' Command='cut'/></X></R>"},
      [&](const std::wstring& text) {
        m_p->AddControls(text.c_str());
        // Counted before the checks; a reset follows runs 25, 50 and so on, after their result has
        // been checked.
        ++nRuns;
        // Every key names a control in a collection; every date window is alive.
        for (POSITION pos = Bar()->m_mapControls.GetStartPosition(); pos;) {
          // GetNextValue also advances the position, which becomes null after the last entry and
          // ends the loop.
          CXTPControl* pControl = Bar()->m_mapControls.GetNextValue(pos);
          if (!pControl || !pControl->GetControls())
            return std::string("a key names a loose control");
        }
        for (POSITION pos = Bar()->m_mapDateFields.GetStartPosition(); pos;) {
          CXTPControl* pControl = nullptr;
          CZELDateField* pField = nullptr;
          // Fills both the control and its field and moves the position on. The field is then
          // tested for null before its window handle is asked for.
          Bar()->m_mapDateFields.GetNextAssoc(pos, pControl, pField);
          if (!pField || !::IsWindow(pField->GetSafeHwnd()))
            return std::string("a dead date window");
        }
        // A fresh group now and then keeps every run about as cheap.
        if (nRuns % 25 == 0) reset();
        // An empty string means that the run passed; the texts returned above name the broken
        // rule.
        return std::string();
      },
      options);
  // Layout is allowed again once the runs are over, so the bar does not stay in the suspended
  // state.
  m_p->m_bLayoutReady = TRUE;
}

}  // namespace
