// The control base: how its texts, states, style and icon resolve through
// its own values, its action and its bar; the setters that re-lay the bar
// out; prompts; copying, cloning and comparing.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "zel/testing/Fuzz.h"

namespace {

// A bar with a manager, holding one button.
class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_bar.SetCommandBars(&m_commandBars);
    m_pButton = m_bar.GetControls()->Add(xtpControlButton, 0);
    ASSERT_NE(m_pButton, nullptr);
    // Clears what adding the button marked on the bar, so that each test sees only the effects of
    // its own calls.
    m_bar.ClearPending();
  }

  // Repeated calls with one id give the same action, so a test can link Action(41) and later
  // change it through a second call.
  CXTPControlAction* Action(int nId) { return m_commandBars.EnsureAction(nId); }

  // Declared before the bar so that it is destroyed after it: the bar holds a pointer to this
  // manager.
  CXTPCommandBars m_commandBars;
  CXTPTestCommandBar m_bar;
  CXTPControl* m_pButton = nullptr;
};

// An empty text counts as unset and passes the question on. The fourth row goes furthest: custom,
// own and action captions are all empty, so the action's tooltip "Print" becomes the caption.
TEST_F(ControlTest, CaptionComesFromCustomThenOwnThenAction) {
  struct Case {
    const wchar_t* custom;
    const wchar_t* own;
    const wchar_t* actionCaption;  // null: no action
    const wchar_t* actionTooltip;
    const wchar_t* expected;
  } cases[] = {
      {L"", L"&File", nullptr, L"", L"&File"},
      {L"Mine", L"&File", L"Act", L"", L"Mine"},
      {L"", L"", L"&Act", L"Tip", L"&Act"},
      {L"", L"", L"", L"Print", L"Print"},
      {L"", L"", nullptr, L"", L""},
  };
  for (const Case& c : cases) {
    CXTPControlButton button;
    CXTPControlAction* pAction = nullptr;
    if (c.actionCaption) {
      // The same action serves every row that has one, so both its texts are written anew each
      // time.
      pAction = Action(2000);
      pAction->m_strCaption = c.actionCaption;
      pAction->m_strTooltip = c.actionTooltip;
      button.SetAction(pAction);
    }
    button.m_strCustomCaption = c.custom;
    // The button's texts are set after linking, because SetAction can clear them. In the other
    // order the second row would not really test custom against own.
    button.m_strCaption = c.own;
    EXPECT_EQ(button.GetCaption(), CString(c.expected)) << c.expected;
    // Unlinks the action before the button goes out of scope, since the action lives on in the
    // manager.
    button.SetAction(nullptr);
  }
}

TEST_F(ControlTest, TextAfterTabBecomesTheAutomaticShortcut) {
  m_pButton->SetCaption(L"&Open\tCtrl+O");
  EXPECT_EQ(m_pButton->GetCaption(), CString(L"&Open"));
  EXPECT_EQ(m_pButton->GetShortcutText(), CString(L"Ctrl+O"));
  EXPECT_TRUE(m_bar.IsLayoutPending());

  m_bar.ClearPending();
  // The full text with its tab is passed again, so the setter has to compare what remains after
  // the split, "&Open", and not the raw argument.
  m_pButton->SetCaption(L"&Open\tCtrl+O");
  EXPECT_FALSE(m_bar.IsLayoutPending()) << "an unchanged caption re-lays nothing out";

  CXTPControlAction* pAction = Action(2001);
  // Three sources are ranked here: the shortcut set on the button, then the action's, then the
  // automatic one. F3 hides Ctrl+O, and Alt+O then hides F3.
  pAction->m_strShortcutText = L"F3";
  m_pButton->m_pAction = pAction;  // read through, without the link clearing texts
  EXPECT_EQ(m_pButton->GetShortcutText(), CString(L"F3"));
  m_pButton->SetShortcutText(L"Alt+O");
  EXPECT_EQ(m_pButton->GetShortcutText(), CString(L"Alt+O"));
  // The pointer was set by hand and not through SetAction, so it is also taken away by hand before
  // the fixture is destroyed.
  m_pButton->m_pAction = nullptr;
}

TEST_F(ControlTest, EnabledResolvesThroughBarOwnValueAndAction) {
  struct Case {
    // -1 means that the control has no value of its own and the action is asked.
    int own;
    int action;  // -2: no action
    BOOL customize;
    // -1 means that the bar leaves the decision to the control. Any other value is the answer,
    // even against a control and an action that are both enabled.
    int forced;
    // The first row expects -1 and not TRUE: the unset value is handed back as it is, and being
    // nonzero it counts as enabled. A caller must not compare the result with TRUE.
    int expected;
  } cases[] = {
      {-1, -2, FALSE, -1, -1},  // unset without an action counts as enabled
      {FALSE, -2, FALSE, -1, FALSE},
      {-1, FALSE, FALSE, -1, FALSE},
      {-1, FALSE, TRUE, -1, TRUE},  // customize mode shows the action enabled
      {FALSE, TRUE, TRUE, -1, FALSE},  // an own value wins
      {TRUE, TRUE, FALSE, 0, 0},  // the bar's answer wins
  };
  for (const Case& c : cases) {
    m_commandBars.SetCustomizeMode(c.customize);
    m_bar.m_nForceEnabled = c.forced;
    // The link is made before the action's state and the control's own value are written, so
    // linking cannot disturb either of them.
    m_pButton->SetAction(c.action == -2 ? nullptr : Action(2002));
    if (c.action != -2) Action(2002)->m_bEnabled = c.action;
    m_pButton->m_bEnabled = c.own;
    EXPECT_EQ(m_pButton->GetEnabled(), c.expected)
        << c.own << " " << c.action << " " << c.customize << " " << c.forced;
  }
  m_pButton->SetAction(nullptr);
}

TEST_F(ControlTest, StyleFallsThroughCustomOwnGroupAndBar) {
  struct Case {
    // -1 means unset. 0 is a real choice, the automatic style, so in the fifth row it overrides
    // the own, group and bar styles.
    int custom;
    // Unlike the custom style, an own or group style of 0 means automatic and lets the next level
    // decide.
    XTPButtonStyle own;
    int group;
    XTPButtonStyle bar;
    XTPButtonStyle expected;
  } cases[] = {
      {-1, xtpButtonAutomatic, 0, xtpButtonAutomatic, xtpButtonAutomatic},
      {-1, xtpButtonAutomatic, 0, xtpButtonCaption, xtpButtonCaption},
      {-1, xtpButtonAutomatic, xtpButtonIcon, xtpButtonCaption, xtpButtonIcon},
      {-1, xtpButtonIconAndCaption, xtpButtonIcon, xtpButtonCaption, xtpButtonIconAndCaption},
      {0, xtpButtonIconAndCaption, xtpButtonIcon, xtpButtonCaption, xtpButtonAutomatic},
      {xtpButtonCaptionAndDescription, xtpButtonIcon, 0, xtpButtonCaption,
       xtpButtonCaptionAndDescription},
  };
  for (const Case& c : cases) {
    m_pButton->SetCustomStyle(c.custom);
    m_pButton->m_buttonStyle = c.own;
    m_pButton->SetGroupStyle(c.group);
    m_bar.m_buttonStyle = c.bar;
    EXPECT_EQ(m_pButton->GetStyle(), c.expected) << c.custom << " " << c.own << " " << c.group;
  }
}

// A popup bar shows the caption even when it is empty and the style is icon only. On other bars an
// empty caption is never shown, then an explicit style decides, and only the automatic style looks
// at the type: a label shows its caption, a combo box does not, and a button does when it has no
// image.
TEST_F(ControlTest, CaptionVisibilityByBarStyleAndType) {
  struct Case {
    XTPBarType bar;
    const wchar_t* caption;
    XTPButtonStyle style;
    XTPControlType type;
    BOOL expected;
  } cases[] = {
      {xtpBarTypePopup, L"", xtpButtonIcon, xtpControlButton, TRUE},
      {xtpBarTypeNormal, L"", xtpButtonCaption, xtpControlButton, FALSE},
      {xtpBarTypeNormal, L"A", xtpButtonIcon, xtpControlPopup, FALSE},
      {xtpBarTypeNormal, L"A", xtpButtonIconAndCaptionBelow, xtpControlEdit, TRUE},
      {xtpBarTypeNormal, L"A", xtpButtonAutomatic, xtpControlButton, TRUE},  // no image
      {xtpBarTypeNormal, L"A", xtpButtonAutomatic, xtpControlLabel, TRUE},
      {xtpBarTypeNormal, L"A", xtpButtonAutomatic, xtpControlComboBox, FALSE},
  };
  for (const Case& c : cases) {
    m_bar.m_barType = c.bar;
    m_pButton->m_strCaption = c.caption;
    m_pButton->m_buttonStyle = c.style;
    // Only the type value changes while the object stays the same button, so the answer has to
    // come from the field and not from the class.
    m_pButton->m_controlType = c.type;
    EXPECT_EQ(m_pButton->IsCaptionVisible(), c.expected) << c.bar << " " << c.style << " " << c.type;
  }
}

TEST_F(ControlTest, IconAndHelpIdsDeferToActionThenId) {
  // The id is written directly and not through SetID, so no prompt is loaded. From here the icon
  // id goes 40, 41, 7, 9, -3 as stronger sources are added.
  m_pButton->m_nId = 40;
  EXPECT_EQ(m_pButton->GetIconId(), 40);
  EXPECT_EQ(m_pButton->GetHelpId(), 40);
  m_pButton->SetAction(Action(41));
  // An action without an icon of its own offers its id, and that already outranks the control's id
  // 40.
  EXPECT_EQ(m_pButton->GetIconId(), 41);
  Action(41)->m_nIconId = 7;
  Action(41)->m_nHelpId = 8;
  EXPECT_EQ(m_pButton->GetIconId(), 7);
  EXPECT_EQ(m_pButton->GetHelpId(), 8);
  m_pButton->SetIconId(9);
  m_pButton->m_nHelpId = 10;
  EXPECT_EQ(m_pButton->GetIconId(), 9);
  EXPECT_EQ(m_pButton->GetHelpId(), 10);
  m_pButton->m_nCustomIconId = -3;  // any custom value but 0 wins
  EXPECT_EQ(m_pButton->GetIconId(), -3);
  m_pButton->SetAction(nullptr);
}

TEST_F(ControlTest, SetIdLoadsThePromptOnlyWhenTheIdChanges) {
  // The prompt has four parts separated by newlines, in the order description, tooltip, caption
  // and keyboard tip.
  m_pButton->SetID(1001);
  EXPECT_EQ(m_pButton->GetDescription(), CString(L"Open an existing document"));
  EXPECT_EQ(m_pButton->GetTooltip(), CString(L"Open"));
  EXPECT_EQ(m_pButton->GetCaption(), CString(L"&Open"));
  EXPECT_EQ(m_pButton->GetKeyboardTip(), CString(L"O"));

  // The emptied tooltip serves as a marker: if the same id loaded the prompt again, "Open" would
  // come back.
  m_pButton->m_strTooltip.Empty();
  m_pButton->SetID(1001);
  EXPECT_EQ(m_pButton->GetTooltip(), CString()) << "the same id reloads nothing";

  CXTPControlButton print;
  print.SetID(1002);  // no third part: the caption takes the tooltip
  EXPECT_EQ(print.GetCaption(), CString(L"Print"));
  EXPECT_EQ(print.GetDescription(), CString(L"Print the document"));

  CXTPControlButton save;
  save.m_strCaption = L"&Save";
  save.SetID(1003);  // no newline: both texts are the whole prompt
  EXPECT_EQ(save.GetTooltip(), CString(L"Save"));
  EXPECT_EQ(save.GetDescription(), CString(L"Save"));
  // A caption that is already set is kept. The prompt fills the caption only when it is empty, as
  // with the print button above.
  EXPECT_EQ(save.GetCaption(), CString(L"&Save"));

  CXTPControlButton missing;
  missing.m_strTooltip = L"kept";
  missing.SetID(1999);
  // An id without a prompt is still taken over, and the existing texts stay as they are.
  EXPECT_EQ(missing.GetID(), 1999);
  EXPECT_EQ(missing.GetTooltip(), CString(L"kept"));
}

TEST_F(ControlTest, SettersMarkTheBarOnlyOnChange) {
  struct Setter {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*set)(CXTPControl*, int);
    // This value must equal the state of a freshly added button, or the first call would already
    // be a change.
    int unchanged;
    int changed;
  } setters[] = {
      {"begin group", [](CXTPControl* p, int n) { p->SetBeginGroup(n); }, FALSE, TRUE},
      {"width", [](CXTPControl* p, int n) { p->SetWidth(n); }, 0, 80},
      {"height", [](CXTPControl* p, int n) { p->SetHeight(n); }, 0, 30},
      {"default item", [](CXTPControl* p, int n) { p->SetDefaultItem(n); }, FALSE, TRUE},
      {"visible", [](CXTPControl* p, int n) { p->SetVisible(n); }, TRUE, FALSE},
      {"style", [](CXTPControl* p, int n) { p->SetStyle(static_cast<XTPButtonStyle>(n)); }, 0, 2},
  };
  // All rows work on the same button and nothing is reset between them. By the last row it is
  // hidden, so a style change marks the layout even for an invisible control.
  for (const Setter& s : setters) {
    m_bar.ClearPending();
    s.set(m_pButton, s.unchanged);
    EXPECT_FALSE(m_bar.IsLayoutPending()) << s.name;
    s.set(m_pButton, s.changed);
    EXPECT_TRUE(m_bar.IsLayoutPending()) << s.name;
  }
  // SetVisible(FALSE) works through the generic hide flag and sets no other, so hiding for other
  // reasons stays independent of it.
  EXPECT_EQ(m_pButton->GetHideFlags(), DWORD(xtpHideGeneric));
}

TEST_F(ControlTest, StateSettersRedrawOnlyWhenVisibleAndChanged) {
  m_pButton->SetRect(CRect(1, 2, 30, 24));
  m_pButton->SetChecked(TRUE);
  m_pButton->SetChecked(TRUE);
  m_pButton->SetIconId(5);
  m_pButton->SetEnabled(FALSE);
  // Four state calls give three redraws, because the second SetChecked changes nothing. SetRect
  // adds none.
  ASSERT_EQ(m_bar.m_redraws.size(), 3u);
  EXPECT_EQ(m_bar.m_redraws[0].rc, CRect(1, 2, 30, 24));
  EXPECT_TRUE(m_bar.m_redraws[0].bAnimate);
  EXPECT_FALSE(m_bar.m_redraws[1].bAnimate) << "an icon change is not animated";

  // This also empties the list of recorded redraws, which the check below relies on.
  m_bar.ClearPending();
  m_pButton->SetVisible(FALSE);
  m_pButton->SetChecked(FALSE);
  EXPECT_TRUE(m_bar.m_redraws.empty());
  // The state is stored although nothing was drawn, so it is right when the control is shown
  // again.
  EXPECT_EQ(m_pButton->GetChecked(), FALSE);
}

TEST_F(ControlTest, VisibilityHonoursTheSkipMaskAndTheAction) {
  m_pButton->SetHideFlags(xtpHideWrap);
  EXPECT_FALSE(m_pButton->IsVisible());
  // The argument names hide flags to overlook: a control hidden only for wrapping counts as
  // visible when wrapping is in the mask.
  EXPECT_TRUE(m_pButton->IsVisible(xtpHideWrap));
  m_pButton->SetHideFlags(0);
  m_pButton->SetAction(Action(2003));
  Action(2003)->m_bVisible = FALSE;
  // Even a mask that overlooks every hide flag does not help here, because the action's visibility
  // is tested apart from the flags.
  EXPECT_FALSE(m_pButton->IsVisible(0xFFFFFFFF));
  m_pButton->SetAction(nullptr);
}

TEST_F(ControlTest, SelectionRedrawsUnlessADisabledControlIsPointedAt) {
  m_pButton->SetEnabled(FALSE);
  // Drops the redraw that disabling the button caused, so the counts below start from zero.
  m_bar.ClearPending();
  EXPECT_TRUE(m_pButton->OnSetSelected(1));
  EXPECT_TRUE(m_bar.m_redraws.empty()) << "a disabled control is selected without a redraw";
  // The result tells whether the selection changed, not whether anything was drawn.
  EXPECT_FALSE(m_pButton->OnSetSelected(1));
  EXPECT_TRUE(m_pButton->OnSetSelected(0));
  ASSERT_EQ(m_bar.m_redraws.size(), 1u);
  EXPECT_TRUE(m_bar.m_redraws[0].bAnimate) << "deselection animates";
  // A selection of 2 is drawn even though the control is disabled. Only the value 1, from pointing
  // at it, is suppressed.
  EXPECT_TRUE(m_pButton->OnSetSelected(2));
  ASSERT_EQ(m_bar.m_redraws.size(), 2u);
  EXPECT_FALSE(m_bar.m_redraws[1].bAnimate);
}

TEST_F(ControlTest, CopyTakesOverTheModelButNotThePlace) {
  CXTPControlButton source;
  source.m_nId = 77;
  source.m_strCaption = L"&Find";
  source.m_strShortcutTextAuto = L"Ctrl+F";
  // All of the low seven bits are set, so the copy shows which flags are taken over: 0x7F becomes
  // 0x51, which means the bits in 0x2E are left behind.
  source.m_dwHideFlags = 0x7F;
  source.m_nWidth = 50;
  source.m_bSelected = 1;
  source.m_nIndex = 4;
  source.m_nGroupStyle = 3;
  source.m_bBeginGroup = TRUE;
  source.m_mapDocTemplatesAssigned.SetAt(3, TRUE);

  // An entry that the source lacks. The copy has to replace the map and not merge into it, so
  // afterwards only key 3 is left.
  m_pButton->m_mapDocTemplatesAssigned.SetAt(9, TRUE);
  m_pButton->Copy(&source);
  EXPECT_EQ(m_pButton->GetID(), 77);
  EXPECT_EQ(m_pButton->GetCaption(), CString(L"&Find"));
  EXPECT_EQ(m_pButton->GetShortcutText(), CString(L"Ctrl+F"));
  EXPECT_EQ(m_pButton->GetHideFlags(), DWORD(0x51));
  EXPECT_EQ(m_pButton->GetWidth(), 50);
  EXPECT_TRUE(m_pButton->GetBeginGroup());
  // Selection, index and group style belong to the place on the bar. The target keeps its own
  // zeros and does not take the source's 1, 4 and 3.
  EXPECT_EQ(m_pButton->GetSelected(), 0);
  EXPECT_EQ(m_pButton->GetIndex(), 0);
  EXPECT_EQ(m_pButton->m_nGroupStyle, 0);
  EXPECT_EQ(m_pButton->m_mapDocTemplatesAssigned.GetCount(), 1);
  BOOL bValue = FALSE;
  EXPECT_TRUE(m_pButton->m_mapDocTemplatesAssigned.Lookup(3, bValue));
}

// What a copy carries besides the texts: the kind of control, its flags,
// its icons, its style and its size.
TEST_F(ControlTest, CopyTakesTypeFlagsIconsStyleAndSize) {
  CXTPControlButton source;
  source.m_controlType = xtpControlCheckBox;
  source.m_dwFlags = xtpFlagRightAlign | xtpFlagManualUpdate;
  source.m_nTag = 0x55;
  // The three ids differ from each other, so fields mixed up in the copy would show. The two
  // styles below differ for the same reason.
  source.m_nIconId = 310;
  source.m_nCustomIconId = 311;
  source.m_nHelpId = 312;
  source.m_szIcon = CSize(24, 24);
  source.m_buttonStyle = xtpButtonIconAndCaptionBelow;
  source.m_nCustomStyle = xtpButtonCaption;
  source.m_nHeight = 40;
  // 2 and not TRUE, so a copy that reduced the state to yes or no would fail.
  source.m_bChecked = 2;
  source.m_bEnabled = FALSE;
  source.m_bDefaultItem = TRUE;
  source.m_bTemporary = TRUE;
  source.m_bCloseSubMenuOnClick = FALSE;
  source.m_nExecuteOnPressInterval = 250;
  source.m_strTooltip = L"tip";
  source.m_strDescription = L"description";
  source.m_strParameter = L"parameter";
  source.m_strKeyboardTip = L"K";
  source.m_strCustomCaption = L"Mine";
  source.m_strCategory = L"Edit";

  m_pButton->Copy(&source);
  EXPECT_EQ(m_pButton->m_controlType, xtpControlCheckBox);
  EXPECT_EQ(m_pButton->m_dwFlags, DWORD(xtpFlagRightAlign | xtpFlagManualUpdate));
  EXPECT_EQ(m_pButton->m_nTag, DWORD_PTR(0x55));
  EXPECT_EQ(m_pButton->m_nIconId, 310);
  EXPECT_EQ(m_pButton->m_nCustomIconId, 311);
  EXPECT_EQ(m_pButton->m_nHelpId, 312);
  EXPECT_EQ(m_pButton->m_szIcon, CSize(24, 24));
  EXPECT_EQ(m_pButton->m_buttonStyle, xtpButtonIconAndCaptionBelow);
  EXPECT_EQ(m_pButton->m_nCustomStyle, int(xtpButtonCaption));
  EXPECT_EQ(m_pButton->m_nHeight, 40);
  EXPECT_EQ(m_pButton->m_bChecked, 2);
  EXPECT_EQ(m_pButton->m_bEnabled, FALSE);
  EXPECT_TRUE(m_pButton->m_bDefaultItem);
  EXPECT_TRUE(m_pButton->m_bTemporary);
  EXPECT_FALSE(m_pButton->m_bCloseSubMenuOnClick);
  EXPECT_EQ(m_pButton->m_nExecuteOnPressInterval, 250);
  EXPECT_EQ(m_pButton->m_strTooltip, CString(L"tip"));
  EXPECT_EQ(m_pButton->m_strDescription, CString(L"description"));
  EXPECT_EQ(m_pButton->m_strParameter, CString(L"parameter"));
  EXPECT_EQ(m_pButton->m_strKeyboardTip, CString(L"K"));
  EXPECT_EQ(m_pButton->m_strCustomCaption, CString(L"Mine"));
  EXPECT_EQ(m_pButton->m_strCategory, CString(L"Edit"));
  // Copying from a control without a bar must not detach the target.
  EXPECT_EQ(m_pButton->GetParent(), &m_bar) << "the copy stays in its own bar";
}

TEST_F(ControlTest, CloneIsOfTheSameClassAndEqual) {
  m_pButton->SetCaption(L"&Go");
  m_pButton->SetID(12);
  CXTPControl* pClone = m_pButton->Clone();
  ASSERT_NE(pClone, nullptr);
  // The clone is made through the runtime class, so a button yields a button and not a bare base
  // control.
  EXPECT_TRUE(pClone->IsKindOf(RUNTIME_CLASS(CXTPControlButton)));
  EXPECT_EQ(pClone->GetType(), xtpControlButton);
  EXPECT_TRUE(pClone->IsEqual(m_pButton));

  pClone->SetHideFlags(xtpHideGeneric);
  EXPECT_TRUE(pClone->IsEqual(m_pButton)) << "only the customize flag is compared";
  pClone->SetHideFlags(xtpHideCustomize);
  EXPECT_FALSE(pClone->IsEqual(m_pButton));
  // Clears the flag again, so that the parameter is the only difference in the last comparison.
  pClone->SetHideFlags(0);
  pClone->m_strParameter = L"x";
  EXPECT_FALSE(pClone->IsEqual(m_pButton));
  // The clone was never added to a bar, so the reference it was created with is the test's to
  // release.
  pClone->InternalRelease();
}

TEST_F(ControlTest, ResolvesManagersWithoutABar) {
  CXTPControlButton loose;
  // Without a bar to ask, the control falls back to the global paint manager and to icons of 16 by
  // 16.
  EXPECT_EQ(loose.GetPaintManager(), XTPPaintManager());
  EXPECT_EQ(loose.GetIconSize(), CSize(16, 16));
  EXPECT_EQ(m_pButton->GetCommandBars(), &m_commandBars);
  EXPECT_EQ(m_pButton->GetPaintManager(), XTPPaintManager());
  // A size set on the control wins over the one it would otherwise resolve.
  m_pButton->SetIconSize(CSize(20, 20));
  EXPECT_EQ(m_pButton->GetIconSize(), CSize(20, 20));
}

// Captions and prompts come from the host and from resources.
TEST(ControlTextFuzzTest, CaptionsAndPromptsSplitCleanly) {
  zel::testing::FuzzOptions fuzz;
  fuzz.count = 3000;
  // These are the characters the parsers treat specially. The words below double them up, to
  // produce empty parts and more parts than a prompt has.
  fuzz.grammar.delimiters = L"\t\n&";
  fuzz.grammar.words = {L"Ctrl+O", L"&&", L"\t\t", L"\n\n\n\n"};
  zel::testing::FuzzText(
      {L"&Open\tCtrl+O", L"Open the file\nOpen\n&Open\nO", L"Print"},
      [](const std::wstring& text) -> std::string {
        CXTPControlButton button;
        button.SetCaption(text.c_str());
        if (button.m_strCaption.Find(L'\t') >= 0) return "a TAB left in the caption";
        // A caption that is already set would be kept by ApplyPrompt, so it is emptied to make the
        // prompt supply it.
        button.m_strCaption.Empty();
        button.ApplyPrompt(text.c_str());
        if (button.GetTooltip().Find(L'\n') >= 0 && text.find(L'\n') != std::wstring::npos)
          return "a newline left in the tooltip";
        if (button.GetCaption().Find(L'\n') >= 0 && text.find(L'\n') != std::wstring::npos)
          return "a newline left in the caption";
        // The action has no manager, so setting its texts has to work without one.
        CXTPControlAction action(nullptr);
        action.ApplyPrompt(text.c_str());
        action.SetCaption(text.c_str());
        if (action.m_strCaption.Find(L'\t') >= 0) return "a TAB left in the action's caption";
        // An empty string reports success; any other text is the failure message for this input.
        return {};
      },
      fuzz);
}

}  // namespace
