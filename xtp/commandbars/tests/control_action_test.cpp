// Actions: the sorted set and its lookup, linking controls, the caption
// notices, what the edit-box controls do with the notices, and the prompts.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"

namespace {

// Notes the property notices it is told, as "-3" (changing) and "+3".
class CNoticeControl : public CXTPControlButton {
 public:
  void OnActionPropertyChanging(int nProperty) override { m_notices.push_back(-nProperty); }
  // Notes the notice before the base class acts on it. The base call must stay, since it is what
  // turns notice 3 into OnCaptionChanged.
  void OnActionPropertyChanged(int nProperty) override {
    m_notices.push_back(nProperty);
    CXTPControlButton::OnActionPropertyChanged(nProperty);
  }
  void OnCaptionChanged() override { ++m_nCaptionChanges; }
  std::vector<int> m_notices;
  int m_nCaptionChanges = 0;
};

// The set keeps the action under its id and fills in its texts from the prompt for that id, if
// there is one. Tests use the returned pointer without deleting it.
CXTPControlAction* NewAction(CXTPControlActions& actions, int nId) {
  return actions.Add(nId, new CXTPControlAction(&actions));
}

// An edit-box control that counts its caption notices in *m_pCaptionChanges.
template <class TControl>
class CCaptionCounting : public TControl {
 public:
  // The counter lives outside the control and is used without a null check, so its address must be
  // set before the first caption change.
  void OnCaptionChanged() override { ++*m_pCaptionChanges; }
  int* m_pCaptionChanges = nullptr;
};

// Sets the counter before handing out the control, and returns the plain control type so that
// callers need not know the counting class.
template <class TControl>
TControl* NewCaptionCounting(int* pCaptionChanges) {
  auto* pControl = new CCaptionCounting<TControl>;
  pControl->m_pCaptionChanges = pCaptionChanges;
  return pControl;
}

// The buffer starts zeroed, so a failed call reads as an empty text. Longer texts are cut at 63
// characters, which is enough for those used here.
std::wstring WindowText(HWND hWnd) {
  wchar_t sz[64] = {};
  ::GetWindowTextW(hWnd, sz, 64);
  return sz;
}

TEST(ControlActionsTest, LookupFindsEveryStoredIdInRangeOnly) {
  CXTPControlActions actions(nullptr);
  // Out of order on purpose, with 3 twice and with values on and beyond both ends of the range
  // that lookup accepts.
  const int ids[] = {50, 3, 268435455, 0, -5, 7, 3, 1, 268435454, 900};
  for (int nId : ids) NewAction(actions, nId);

  // Compares with "less or equal" because the doubled 3 puts two equal ids side by side.
  for (int i = 1; i < actions.GetCount(); ++i)
    EXPECT_LE(actions.GetAt(i - 1)->GetID(), actions.GetAt(i)->GetID());
  for (int nId : {1, 3, 7, 50, 900, 268435454}) {
    ASSERT_NE(actions.FindAction(nId), nullptr) << nId;
    EXPECT_EQ(actions.FindAction(nId)->GetID(), nId);
  }
  // 0, -5 and 268435455 are stored yet not found, as lookup accepts only ids from 1 to 268435454.
  // 2, 51 and 901 are in range but were never added.
  for (int nId : {0, -5, 268435455, 2, 51, 901})
    EXPECT_EQ(actions.FindAction(nId), nullptr) << nId;
}

TEST(ControlActionsTest, LookupOverManySortedIds) {
  CXTPControlActions actions(nullptr);
  // Adding 600 down to 3 makes each new id the smallest so far, so every insertion goes to the
  // front.
  for (int i = 200; i >= 1; --i) NewAction(actions, i * 3);
  for (int i = 1; i <= 200; ++i) {
    ASSERT_NE(actions.FindAction(i * 3), nullptr) << i;
    // The stored ids are multiples of 3, so i * 3 + 1 falls into the gap after each one, and for i
    // = 200 beyond the last.
    EXPECT_EQ(actions.FindAction(i * 3 + 1), nullptr);
  }
}

TEST(ControlActionsTest, EqualIdsKeepTheirOrderOfAddition) {
  CXTPControlActions actions(nullptr);
  CXTPControlAction* pFirst = NewAction(actions, 5);
  CXTPControlAction* pSecond = NewAction(actions, 5);
  // 4 sorts before both fives and moves them to positions 1 and 2, where the first one added must
  // still come first.
  NewAction(actions, 4);
  EXPECT_EQ(actions.GetAt(1), pFirst);
  EXPECT_EQ(actions.GetAt(2), pSecond);
}

TEST(ControlActionsTest, AddLoadsThePrompt) {
  CXTPControlActions actions(nullptr);
  CXTPControlAction* pAction = NewAction(actions, 1001);
  EXPECT_EQ(pAction->GetDescription(), CString(L"Open an existing document"));
  EXPECT_EQ(pAction->GetTooltip(), CString(L"Open"));
  EXPECT_EQ(pAction->GetCaption(), CString(L"&Open"));
  // The keyboard tip follows from the ampersand in the caption "&Open".
  EXPECT_EQ(pAction->GetKeyboardTip(), CString(L"O"));

  CXTPControlAction* pPrint = NewAction(actions, 1002);
  // Reads the field itself, because GetCaption would hide the empty caption behind the tooltip.
  EXPECT_EQ(pPrint->m_strCaption, CString()) << "no third part leaves the caption empty";
  EXPECT_EQ(pPrint->GetCaption(), CString(L"Print")) << "an empty caption reads as the tooltip";

  CXTPControlAction* pSave = NewAction(actions, 1003);
  EXPECT_EQ(pSave->GetTooltip(), CString(L"Save"));
  EXPECT_EQ(pSave->GetDescription(), CString(L"Save"));
}

TEST(ControlActionsTest, PromptsSplitAtNewlines) {
  struct Case {
    const wchar_t* prompt;
    const wchar_t* description;
    const wchar_t* tooltip;
    const wchar_t* caption;
  } cases[] = {
      {L"Save the file\nSave", L"Save the file", L"Save", L""},
      {L"Whole", L"Whole", L"Whole", L""},
      {L"a\nb\nc\nd\ne", L"a", L"b", L"c"},
      {L"\n\n", L"", L"", L""},
  };
  for (const Case& c : cases) {
    // A fresh action for each row, so no text from an earlier prompt can carry over.
    CXTPControlAction action(nullptr);
    // The parts are description, tooltip and caption in that order. A prompt without a newline
    // serves as both description and tooltip, and parts after the third are dropped:
    // "a\nb\nc\nd\ne" ends with caption "c".
    action.ApplyPrompt(c.prompt);
    EXPECT_EQ(action.GetDescription(), CString(c.description)) << c.prompt;
    EXPECT_EQ(action.GetTooltip(), CString(c.tooltip)) << c.prompt;
    EXPECT_EQ(action.m_strCaption, CString(c.caption)) << c.prompt;
  }
  CXTPControlAction kept(nullptr);
  kept.m_strTooltip = L"keep";
  // An empty or null prompt changes nothing, unlike "\n\n", which sets all three texts to empty.
  kept.ApplyPrompt(L"");
  kept.ApplyPrompt(nullptr);
  EXPECT_EQ(kept.GetTooltip(), CString(L"keep"));
}

TEST(ControlActionsTest, LinkingClearsTheControlAndUnlinkingResetsStates) {
  CXTPControlActions actions(nullptr);
  CXTPControlAction* pAction = NewAction(actions, 60);
  CXTPControlButton button;
  button.m_strCaption = L"Own";
  button.m_strTooltip = L"Tip";
  button.m_strKeyboardTip = L"K";
  button.m_bChecked = TRUE;
  button.m_bEnabled = FALSE;
  button.SetAction(pAction);
  // Linking the same action again must not enter the control twice, hence the count of 1.
  button.SetAction(pAction);
  EXPECT_EQ(pAction->GetCount(), 1);
  EXPECT_EQ(button.GetID(), 60);
  // The control's own texts are emptied and its states set to -1, so that from here on the action
  // supplies them.
  EXPECT_EQ(button.m_strCaption, CString());
  EXPECT_EQ(button.m_strTooltip, CString());
  EXPECT_EQ(button.m_strKeyboardTip, CString());
  EXPECT_EQ(button.m_bEnabled, -1);
  EXPECT_EQ(button.m_bChecked, -1);

  // Unlinking does not bring back what the control had before. The texts stay empty, and the
  // states become enabled and unchecked although the button started out disabled and checked.
  button.SetAction(nullptr);
  EXPECT_EQ(pAction->GetCount(), 0);
  EXPECT_EQ(button.m_strCaption, CString());
  EXPECT_EQ(button.m_bEnabled, TRUE);
  EXPECT_EQ(button.m_bChecked, FALSE);
  pAction->RemoveControl(&button);  // not linked: ignored
  EXPECT_EQ(button.m_bEnabled, TRUE);
}

TEST(ControlActionsTest, CaptionNoticesReachLinkedControlsOnlyOnChange) {
  CXTPControlActions actions(nullptr);
  CXTPControlAction* pAction = NewAction(actions, 61);
  CXTPTestCommandBar bar;
  auto* pControl = new CNoticeControl;
  bar.GetControls()->AddControl(pControl, 0);
  pControl->SetAction(pAction);
  // Drops any layout request left from adding and linking, so the one checked below stems from the
  // new caption.
  bar.ClearPending();

  pAction->SetCaption(L"Open\tCtrl+O");
  EXPECT_EQ(pAction->GetCaption(), CString(L"Open"));
  // Property 3 is the caption: one notice before the change and one after it.
  EXPECT_EQ(pControl->m_notices, (std::vector<int>{-3, 3}));
  EXPECT_EQ(pControl->m_nCaptionChanges, 1);
  EXPECT_TRUE(bar.IsLayoutPending());
  EXPECT_EQ(pControl->GetCaption(), CString(L"Open"));

  bar.ClearPending();
  // The action already stores "Open", as the tab part was cut off earlier, so this is no change:
  // no notices and no layout.
  pAction->SetCaption(L"Open");
  EXPECT_EQ(pControl->m_notices.size(), 2u);
  EXPECT_FALSE(bar.IsLayoutPending());
  pControl->SetAction(nullptr);
}

TEST(ControlActionsTest, EditBoxControlsFollowTheNoticesWithTheirWindow) {
  struct Kind {
    const char* name;
    std::function<CXTPControl*(int*)> make;
  };
  const Kind kinds[] = {
      {"combo box",
       [](int* pCount) {
         CXTPControlComboBox* pCombo = NewCaptionCounting<CXTPControlComboBox>(pCount);
         // The test needs a combo box with an edit window, which is asserted below.
         pCombo->SetDropDown(TRUE);
         return pCombo;
       }},
      {"edit", [](int* pCount) { return NewCaptionCounting<CXTPControlEdit>(pCount); }},
  };
  for (const Kind& kind : kinds) {
    CCommandBarsTestBed bed;
    int nCaptionChanges = 0;
    CXTPControl* pControl = bed.Add(520, CRect(10, 2, 160, 24), kind.make(&nCaptionChanges));
    // CXTPEditCtrlOwner is reached from the control by a cast at run time, which gives both kinds
    // the same access to their edit box.
    auto* pOwner = dynamic_cast<CXTPEditCtrlOwner*>(pControl);
    ASSERT_NE(pOwner, nullptr) << kind.name;
    const HWND hEdit = pOwner->GetEditBox() ? pOwner->GetEditBox()->GetSafeHwnd() : nullptr;
    ASSERT_TRUE(::IsWindow(hEdit)) << kind.name;
    CXTPControlActions actions(nullptr);
    CXTPControlAction* pAction = NewAction(actions, 63);
    pControl->SetAction(pAction);
    // Looks at the window's own style bit, as IsWindowVisible would also depend on its parents.
    auto shown = [&] { return (::GetWindowLongW(hEdit, GWL_STYLE) & WS_VISIBLE) != 0; };
    ASSERT_TRUE(shown()) << kind.name;

    // Writing the field directly sends no notice, so the test can deliver each notice by hand and
    // see its effect alone.
    pAction->m_strEditHint = L"Find";
    pControl->OnActionPropertyChanged(4);
    EXPECT_EQ(WindowText(hEdit), L"Find") << kind.name << ": the new hint fills the empty box";
    // The hint stands in the window but does not count as the control's text.
    EXPECT_EQ(pOwner->GetEditText(), CString()) << kind.name;
    pControl->OnActionPropertyChanging(2);
    EXPECT_EQ(WindowText(hEdit), L"Find") << kind.name << ": only the hint goes before a change";
    pControl->OnActionPropertyChanging(4);
    EXPECT_EQ(WindowText(hEdit), L"") << kind.name << ": the old hint goes before it changes";
    pOwner->SetEditText(L"typed");
    // With text in the box, the hint is neither put in nor taken out, so the typed text survives
    // both notices.
    pControl->OnActionPropertyChanged(4);
    pControl->OnActionPropertyChanging(4);
    EXPECT_EQ(WindowText(hEdit), L"typed") << kind.name << ": a text of the user's stays";

    pAction->m_bVisible = FALSE;
    pControl->OnActionPropertyChanged(2);
    EXPECT_FALSE(shown()) << kind.name;
    pAction->m_bVisible = TRUE;
    pControl->OnActionPropertyChanged(2);
    EXPECT_TRUE(shown()) << kind.name;

    pAction->m_bEnabled = FALSE;
    // The action is already disabled, but notice 3 concerns only the caption; the edit window
    // follows the state once notice 0 arrives.
    pControl->OnActionPropertyChanged(3);
    EXPECT_TRUE(::IsWindowEnabled(hEdit)) << kind.name << ": a caption notice leaves the state";
    pControl->OnActionPropertyChanged(0);
    EXPECT_FALSE(::IsWindowEnabled(hEdit)) << kind.name;
    EXPECT_EQ(nCaptionChanges, 1) << kind.name << ": caption notices only";
    pControl->SetAction(nullptr);
  }
}

TEST(ControlActionsTest, CustomizeModeShowsLinkedControlsEnabled) {
  CXTPCommandBars commandBars;
  CXTPControlAction* pAction = commandBars.EnsureAction(62);
  // Asking again for the same id returns the existing action and does not add a second one.
  EXPECT_EQ(commandBars.EnsureAction(62), pAction);
  pAction->m_bEnabled = FALSE;
  CXTPControlButton button;
  button.SetAction(pAction);
  EXPECT_EQ(button.GetEnabled(), FALSE);
  commandBars.SetCustomizeMode(TRUE);
  // The button's own state is -1, so customize mode can overrule the action's FALSE. A FALSE
  // stored in the button itself still wins, as the next step shows.
  EXPECT_EQ(button.GetEnabled(), TRUE);
  button.m_bEnabled = FALSE;  // what a command-state update does to disable
  EXPECT_EQ(button.GetEnabled(), FALSE);
  commandBars.SetCustomizeMode(FALSE);
  button.SetAction(nullptr);
}

TEST(ControlActionsTest, RemoveAllUnlinksEveryControl) {
  auto* pActions = new CXTPControlActions(nullptr);
  CXTPControlButton a;
  CXTPControlButton b;
  a.SetAction(NewAction(*pActions, 70));
  b.SetAction(NewAction(*pActions, 71));
  // Besides emptying the set, this must clear the action pointers in a and b, which live on after
  // it.
  pActions->RemoveAll();
  EXPECT_EQ(pActions->GetCount(), 0);
  EXPECT_EQ(a.GetAction(), nullptr);
  EXPECT_EQ(b.GetAction(), nullptr);
  // Linking had set this to -1; with no action left to ask, it must be a real state again.
  EXPECT_EQ(a.m_bEnabled, TRUE);
  pActions->InternalRelease();
}

}  // namespace
