// The Tree's mouse on trees made in the test process, by messages sent to
// the tree window with the events recorded and the tree's clock set: clicks
// on items and on empty space, the double-click rules, check boxes and close
// buttons with their drag ranges, the selection modes, the deferred
// selection of a draggable item, expansion by clicks, an open edit applied
// by a press, the clipped-text tooltip, the horizontal scroll bar and the
// pointer leaving the control.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/tests/TreeInputOnForm.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/MessagePump.h"

namespace {

using Access = CZELTreeCtrlTestAccess;
using zel::tree_testing::FakeTime;

// Each test builds a small tree from records of level, key and optional text, sends mouse messages
// through Press, Click and Mouse, and compares the recorded events as strings. An event string
// starts with its id, and the order in the list is the order of firing. TreeEvents hands over what
// was recorded since its last call, so a bare call throws away the events of the setup, and two
// calls separate what a press fires from what its release fires. Time moves only by the tests' own
// steps, which decides whether two presses pair into a double click.
class TreeMouseOnForm : public zel::tree_testing::TreeInputOnForm {
 protected:
  // "id:key|x,y|button|shift|ctrl" of a click event.
  static std::wstring ClickEvent(int id, const std::wstring& key, CPoint pt,
                                 const std::wstring& button = L"Left", int shift = 0,
                                 int ctrl = 0) {
    // The text must match the recorded one character for character. A left click on A at 12,8
    // without modifiers is expected as 2:A|, then the point, then |Left|0|0.
    return std::to_wstring(id) + L":" + key + L"|" + PointText(pt) + L"|" + button + L"|" +
           std::to_wstring(shift) + L"|" + std::to_wstring(ctrl);
  }
  // Keys at commas as the properties take them, at @FM.
  static std::wstring KeyList(std::wstring keys) {
    // The properties separate keys by g_chFM while the recorded events list them with commas, so
    // A,C is converted for SelectedItems but stays as it is in 11:A,C. A single key passes through
    // unchanged. A key that itself holds a comma would be split.
    for (wchar_t& c : keys)
      if (c == L',') c = g_chFM;
    return keys;
  }
  // GetCapture only reports a window of the calling thread, so this works because the tree lives
  // on the test's own thread.
  static bool Holds(CZELTreeCtrl* p) { return ::GetCapture() == p->GetSafeHwnd(); }
  // The key must exist: the result of FindItem is used without a null check.
  static bool Checked(CZELTreeCtrl* p, LPCWSTR key) {
    return p->FindItem(key)->GetCheckState() == CZELTreeItem::kCheckedState;
  }
};

TEST_F(TreeMouseOnForm, APressOnEmptySpaceFiresOnClickWithAnEmptyKeyAndChangesNothing) {
  struct Case {
    UINT message;
    const wchar_t* button;
  } cases[] = {{WM_LBUTTONDOWN, L"Left"}, {WM_MBUTTONDOWN, L"Middle"}, {WM_RBUTTONDOWN, L"Right"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.button)));
    CZELTreeCtrl* p = Tree({L"1|A", L"1|B"});
    ASSERT_NE(p, nullptr);
    // Selection and focus are put on different items, so a press that moved either of them to the
    // other item, or cleared it, would show in the checks below.
    Disp(p).SetProperty(L"SelectedItems", L"A");
    Disp(p).SetProperty(L"FocusItem", L"B");
    TreeEvents();
    const CPoint below(100, 140);
    Press(p, below, c.message);
    // In the Windows message numbers each button's up message directly follows its down message,
    // so adding 1 gives the matching release for all three buttons.
    Mouse(p, c.message + 1, below);
    EXPECT_EQ(TreeEvents(), (Strings{ClickEvent(2, L"", below, c.button)}));
    EXPECT_EQ(Prop(p, L"SelectedItems"), L"A");
    EXPECT_EQ(Prop(p, L"FocusItem"), L"B");
    EXPECT_FALSE(Holds(p));
  }
}

TEST_F(TreeMouseOnForm, APressPairsIntoADoubleClickOnlyWithAnEarlierPressOfTheSameButton) {
  // A pair counts up to the double-click time, so one millisecond more is the first value surely
  // too late. The soon value relies on the system's double-click time being above 100 ms.
  const DWORD soon = 100, late = ::GetDoubleClickTime() + 1;
  // The system's double-click rectangle is centred on the first press, so it reaches only about
  // half this width to each side. With a width of 4, a second press 4 pixels away is clearly
  // outside.
  const int away = ::GetSystemMetrics(SM_CXDOUBLECLK);
  struct Step {
    UINT message;
    // Milliseconds since the step before. The value of a first step is not used, because the loop
    // below passes 1000 for it.
    DWORD after;
    int dx;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // In the three-press case the list is 2, 3, 2: the double click uses up the pair, so the third
    // press does not pair with the second although it comes just as soon.
    std::vector<int> events;  // per step: 2 OnClick, 3 OnDblClick
  } cases[] = {
      {"left twice", {{WM_LBUTTONDOWN, 0, 0}, {WM_LBUTTONDOWN, soon, 0}}, {2, 3}},
      {"too late", {{WM_LBUTTONDOWN, 0, 0}, {WM_LBUTTONDOWN, late, 0}}, {2, 2}},
      {"too far", {{WM_LBUTTONDOWN, 0, 0}, {WM_LBUTTONDOWN, soon, away}}, {2, 2}},
      {"right twice", {{WM_RBUTTONDOWN, 0, 0}, {WM_RBUTTONDOWN, soon, 0}}, {2, 3}},
      {"middle twice", {{WM_MBUTTONDOWN, 0, 0}, {WM_MBUTTONDOWN, soon, 0}}, {2, 3}},
      {"left then right", {{WM_LBUTTONDOWN, 0, 0}, {WM_RBUTTONDOWN, soon, 0}}, {2, 2}},
      {"right then left", {{WM_RBUTTONDOWN, 0, 0}, {WM_LBUTTONDOWN, soon, 0}}, {2, 2}},
      {"a third press is a first click",
       {{WM_LBUTTONDOWN, 0, 0}, {WM_LBUTTONDOWN, soon, 0}, {WM_LBUTTONDOWN, soon, 0}},
       {2, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text has to be wide enough for the shifted press of the "too far" case to land on A as
    // well; the expected key is A for every step.
    CZELTreeCtrl* p = Tree({L"1|A|A long enough text"});
    ASSERT_NE(p, nullptr);
    // Without selection no 11 events are mixed in, and the list can be compared with the click
    // events alone.
    Disp(p).SetProperty(L"SelectBehavior", L"None");
    const CPoint at = At(p, L"A");
    Strings expected;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      const CPoint pt(at.x + s.dx, at.y);
      Press(p, pt, s.message, i == 0 ? 1000 : s.after);
      Mouse(p, s.message + 1, pt);
      const wchar_t* button = s.message == WM_LBUTTONDOWN   ? L"Left"
                              : s.message == WM_RBUTTONDOWN ? L"Right"
                                                            : L"Middle";
      expected.push_back(ClickEvent(c.events[i], L"A", pt, button));
    }
    EXPECT_EQ(TreeEvents(), expected);
  }
}

TEST_F(TreeMouseOnForm, TheSystemsDoubleClickMessageIsAPressAndTheExpanderIsNoFirstClick) {
  CZELTreeCtrl* p = Tree({L"1|P|Parent", L"2|Q"});
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"SelectBehavior", L"None");
  const CPoint text = At(p, L"P");
  Press(p, text);
  Mouse(p, WM_LBUTTONUP, text);
  FakeTime() += 100;
  Mouse(p, WM_LBUTTONDBLCLK, text);  // the window class may ask for them
  Mouse(p, WM_LBUTTONUP, text);
  // The double click expands P before OnDblClick fires, hence 4:P|1 comes ahead of the 3 event.
  // The pairing comes from the tree's clock, which was moved by 100 ms.
  EXPECT_EQ(TreeEvents(),
            (Strings{ClickEvent(2, L"P", text), L"4:P|1", ClickEvent(3, L"P", text)}));
  // A click on the expander is not recorded: the next press is a first one.
  const CPoint button = At(p, L"P", kExpander);
  // At answers with x = -1 when the part asked for is not found on the item; clicking such a point
  // would test nothing.
  ASSERT_NE(button.x, -1);
  Click(p, button);
  // This press comes 100 ms after the one on the expander, soon enough for a double click. It is
  // still expected as a 2 event, which shows that the expander's click was not kept as a first
  // click.
  Click(p, text, 100);
  EXPECT_EQ(TreeEvents(),
            (Strings{ClickEvent(2, L"P", button), L"4:P|0", ClickEvent(2, L"P", text)}));
}

TEST_F(TreeMouseOnForm, ACheckBoxTogglesWhenReleasedOnItAndNotElsewhere) {
  struct Case {
    const char* name;
    bool awayAndBack;
    bool releaseOnBox;
    bool checkedAfter;
    Strings events;  // after the press's OnClick
  } cases[] = {
      {"on the box", false, true, true, {L"5:A|1"}},
      {"released on the text of B", false, false, false, {}},
      {"moved off and back", true, true, true, {L"5:A|1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZELTreeCtrl* p = Tree({L"1|A", L"1|B"});
    ASSERT_NE(p, nullptr);
    p->SetItemCheckBox(L"All", L"Left");
    Paint(p);
    const CPoint box = At(p, L"A", kCheckBox);
    ASSERT_NE(box.x, -1);
    Press(p, box);
    EXPECT_EQ(TreeEvents(), (Strings{ClickEvent(2, L"A", box)}));
    // The tree holds the capture from press to release, so it also gets a release that happens
    // away from the box.
    EXPECT_TRUE(Holds(p));
    const CPoint elsewhere = At(p, L"B");
    // Leaving the box must not cancel the press for good: coming back before the release toggles
    // it after all.
    if (c.awayAndBack) Mouse(p, WM_MOUSEMOVE, elsewhere);
    const CPoint release = c.releaseOnBox ? box : elsewhere;
    Mouse(p, WM_MOUSEMOVE, release);
    Mouse(p, WM_LBUTTONUP, release);
    EXPECT_EQ(TreeEvents(), c.events);
    EXPECT_EQ(Checked(p, L"A"), c.checkedAfter);
    EXPECT_FALSE(Holds(p));
    EXPECT_EQ(Prop(p, L"SelectedItems"), L"");  // a check box press selects nothing
  }
}

TEST_F(TreeMouseOnForm, DraggingOverCheckBoxesSetsTheRangeAndFiresOnceWithTheChangedKeys) {
  // B starts checked. Pressing A turns it on, and the range A to D takes that new state; B has it
  // already, so the event names only A,C,D and the result is 11110. Pressing B turns it off, and A
  // was off before, so only B is named. With drag-check off, a release on another row's box
  // changes nothing and B alone stays checked.
  struct Case {
    const char* name;
    const wchar_t* dragCheck;
    const wchar_t* from;
    const wchar_t* to;
    Strings events;
    const char* checkedAfter;  // A to E
  } cases[] = {
      {"down over four rows", L"1", L"A", L"D", {L"5:A,C,D|1"}, "11110"},
      {"up from a checked item", L"1", L"B", L"A", {L"5:B|0"}, "00000"},
      {"drag-check off", L"0", L"A", L"D", {}, "01000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZELTreeCtrl* p = Tree({L"1|A", L"1|B", L"1|C", L"1|D", L"1|E"});
    ASSERT_NE(p, nullptr);
    p->SetItemCheckBox(L"All", L"Left");
    p->SetItemChecked(L"B", L"1");
    // The value has three parts separated by g_chFM; the third one switches drag-checking on or
    // off.
    Disp(p).SetProperty(L"CheckBehavior",
                        std::wstring(L"None") + g_chFM + L"0" + g_chFM + c.dragCheck);
    Paint(p);
    TreeEvents();
    Press(p, At(p, c.from, kCheckBox));
    // Drops the OnClick of the press, so the comparison after the release sees only the check
    // event.
    TreeEvents();
    // Over every box on the way, as the pointer passes them.
    const int a = p->FindItem(c.from)->GetRowNumber(), b = p->FindItem(c.to)->GetRowNumber();
    // Walks both ends inclusively and in either direction: from B to A it visits rows 1 and 0.
    // Turning the row number into a letter works only because the keys are A, B, C and so on in
    // row order, counted from 0.
    for (int i = a;; i += a <= b ? 1 : -1) {
      const std::wstring key(1, static_cast<wchar_t>(L'A' + i));
      Mouse(p, WM_MOUSEMOVE, At(p, key.c_str(), kCheckBox));
      if (i == b) break;
    }
    Mouse(p, WM_LBUTTONUP, At(p, c.to, kCheckBox));
    EXPECT_EQ(TreeEvents(), c.events);
    std::string checked;
    for (LPCWSTR key : {L"A", L"B", L"C", L"D", L"E"}) {
      checked += Checked(p, key) ? '1' : '0';
      // The range mark exists only during the drag. One left behind on an item would carry over
      // into the next drag.
      EXPECT_FALSE(p->FindItem(key)->HasState(CZELTreeItem::kInDragCheckRange)) << checked;
    }
    EXPECT_EQ(checked, c.checkedAfter);
  }
}

TEST_F(TreeMouseOnForm, CloseButtonsFireOnItemCloseForOneOrADraggedRange) {
  CZELTreeCtrl* p = Tree({L"1|A", L"1|B", L"1|C", L"1|D"});
  ASSERT_NE(p, nullptr);
  p->SetItemCloseButton(L"All", L"1");
  Paint(p);
  const CPoint a = At(p, L"A", kClose);
  ASSERT_NE(a.x, -1);
  Click(p, a);  // no OnClick on a close button
  // A drag over several buttons gives one event with all the keys, in row order, and not one event
  // per button.
  Press(p, At(p, L"B", kClose));
  Mouse(p, WM_MOUSEMOVE, At(p, L"C", kClose));
  Mouse(p, WM_MOUSEMOVE, At(p, L"D", kClose));
  Mouse(p, WM_LBUTTONUP, At(p, L"D", kClose));
  Press(p, At(p, L"A", kClose));
  Mouse(p, WM_MOUSEMOVE, At(p, L"A"));
  Mouse(p, WM_LBUTTONUP, At(p, L"A"));  // released off the button
  EXPECT_EQ(TreeEvents(), (Strings{L"18:A", L"18:B,C,D"}));
  EXPECT_NE(p->FindItem(L"A"), nullptr);  // the tree removes nothing itself
  // With the behavior off, even the pressed button B does not fire when the release is on another
  // item's button.
  Disp(p).SetProperty(L"CloseButtonBehavior", L"0");
  Press(p, At(p, L"B", kClose));
  Mouse(p, WM_MOUSEMOVE, At(p, L"C", kClose));
  Mouse(p, WM_LBUTTONUP, At(p, L"C", kClose));
  EXPECT_TRUE(TreeEvents().empty());
}

TEST_F(TreeMouseOnForm, MultiSelectsRangesWithShiftAndTogglesWithCtrlInSelectionOrder) {
  CZELTreeCtrl* p = Tree({L"1|A", L"1|B", L"1|C", L"1|D", L"1|E"});
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"SelectBehavior", L"Multi");
  // The steps share one tree and each starts from the selection left by the one before, so they
  // can't be reordered. In the Ctrl+Shift step only E of the range is not selected yet; it goes to
  // the end and A,C,D,B keep their places.
  struct Step {
    const wchar_t* key;
    bool shift, ctrl;
    const wchar_t* selection;
  } steps[] = {
      {L"A", false, false, L"A"},       {L"D", true, false, L"A,B,C,D"},
      {L"B", false, true, L"A,C,D"},    {L"B", false, true, L"A,C,D,B"},  // added again at the end
      {L"E", true, true, L"A,C,D,B,E"},  // with Ctrl the range adds to the rest
      {L"C", false, false, L"C"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(s.key)));
    SetModifiers(s.shift, s.ctrl);
    const CPoint pt = At(p, s.key);
    // Click without a time must leave more than the double-click time since the last press: B is
    // clicked twice in a row and both are expected as OnClick.
    Click(p, pt);
    SetModifiers(false, false);
    // The bool flags become 0 or 1 in the event text. The selection event follows the click event.
    EXPECT_EQ(TreeEvents(), (Strings{ClickEvent(2, s.key, pt, L"Left", s.shift, s.ctrl),
                                     std::wstring(L"11:") + s.selection}));
    EXPECT_EQ(Prop(p, L"FocusItem"), s.key);
  }
}

// Pressing one of several selected items may be the start of dragging them all, so the tree waits:
// the others are deselected only at a release without a drag. If the drag starts, A,C stays
// selected and both are dragged. Without dragging there is nothing to wait for and the press
// itself selects C.
TEST_F(TreeMouseOnForm, ASelectedDraggableItemIsSelectedAloneAtTheReleaseUnlessADragBegins) {
  struct Case {
    const char* name;
    const wchar_t* dragEnabled;
    int move;  // beyond the drag distance: -1
    Strings atPress, atRelease;
    const wchar_t* selection;
  } cases[] = {
      {"released where pressed", L"1", 0, {}, {L"11:C"}, L"C"},
      {"moved within the drag distance", L"1", 1, {}, {L"11:C"}, L"C"},
      // The drag starts (its loop ends at once: no button is down).
      {"moved beyond it", L"1", -1, {}, {L"6:A,C|0|0"}, L"A,C"},
      {"not draggable", L"0", 0, {L"11:C"}, {}, L"C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZELTreeCtrl* p = Tree({L"1|A|Item A", L"1|B|Item B", L"1|C|Item C"});
    ASSERT_NE(p, nullptr);
    Disp(p).SetProperty(L"SelectBehavior", L"Multi");
    Disp(p).SetProperty(L"DragEnabled", c.dragEnabled);
    Disp(p).SetProperty(L"SelectedItems", KeyList(L"A,C"));
    TreeEvents();
    const CPoint pt = At(p, L"C");
    Press(p, pt);
    Strings atPress = TreeEvents();
    // Stops here on an empty list, since front and erase need at least one event.
    ASSERT_FALSE(atPress.empty());
    EXPECT_EQ(atPress.front(), ClickEvent(2, L"C", pt));
    atPress.erase(atPress.begin());
    EXPECT_EQ(atPress, c.atPress);
    EXPECT_EQ(Holds(p), std::wstring(c.dragEnabled) == L"1");
    // A move of -1 in the table becomes one pixel more than the system's drag width, whatever that
    // is on this machine; 1 stays within it.
    const CPoint to(pt.x + (c.move < 0 ? ::GetSystemMetrics(SM_CXDRAG) + 1 : c.move), pt.y);
    Mouse(p, WM_MOUSEMOVE, to);
    // The drag loop runs inside the call that sends the move, so when the call returns the drag is
    // over and the capture is gone.
    EXPECT_EQ(Holds(p), c.move >= 0 && std::wstring(c.dragEnabled) == L"1");
    Mouse(p, WM_LBUTTONUP, to);
    // Events were last taken after the press, so this covers the move and the release: the 6 event
    // of a drag fires at the move but is compared here.
    EXPECT_EQ(TreeEvents(), c.atRelease);
    EXPECT_EQ(Prop(p, L"SelectedItems"), KeyList(c.selection));
    EXPECT_EQ(Access::Capture(p), CZELTreeCtrl::kCaptureNone);
  }
}

TEST_F(TreeMouseOnForm, ExpandBehaviorDecidesWhichClickExpands) {
  // In Single mode each press toggles P, so the second click of a pair closes it again. In Double
  // mode the first click only selects and the second one expands.
  struct Case {
    const wchar_t* expand;
    Strings first, second;
  } cases[] = {
      {L"Single", {L"4:P|1", L"11:P"}, {L"4:P|0"}},
      {L"Double", {L"11:P"}, {L"4:P|1"}},
      {L"None", {L"11:P"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.expand)));
    CZELTreeCtrl* p = Tree({L"1|P|Parent", L"2|Q"});
    ASSERT_NE(p, nullptr);
    Disp(p).SetProperty(L"SelectBehavior", L"Multi");
    Disp(p).SetProperty(L"ExpandBehavior", c.expand);
    const CPoint pt = At(p, L"P");
    Click(p, pt);
    Strings first = {ClickEvent(2, L"P", pt)};
    first.insert(first.end(), c.first.begin(), c.first.end());
    EXPECT_EQ(TreeEvents(), first);
    // The clock moves only 100 ms, so this is the second half of a double click. Its 3 event is
    // expected last, after any expansion event.
    Click(p, pt, 100);
    Strings second = c.second;
    second.push_back(ClickEvent(3, L"P", pt));  // selection and focus stay
    EXPECT_EQ(TreeEvents(), second);
    EXPECT_EQ(Prop(p, L"SelectedItems"), L"P");
  }
}

TEST_F(TreeMouseOnForm, APressAppliesAnOpenEditFirst) {
  CZELTreeCtrl* p = Tree({L"1|A|Alpha", L"1|B"});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Disp(p).Call(L"EditItem", {L"A", 0L, 1L, 0L}).ok());
  // The edit box takes the focus when it opens, which is how the test gets hold of its window.
  HWND box = ::GetFocus();
  ASSERT_NE(box, p->GetSafeHwnd());
  ::SendMessageW(box, EM_SETSEL, 0, -1);
  // The whole text was selected before, so the first character replaces Alpha and the others
  // follow it.
  for (const wchar_t* c = L"Omega"; *c; ++c) ::SendMessageW(box, WM_CHAR, *c, 1);
  TreeEvents();
  const CPoint pt = At(p, L"B");
  Press(p, pt, WM_RBUTTONDOWN);
  // The edit's two events, with new and old text, come before the click on B. The right button is
  // used to show that applying the edit does not depend on a left press.
  EXPECT_EQ(TreeEvents(),
            (Strings{L"14:A|Omega|Alpha", L"15:A|Omega|Alpha", ClickEvent(2, L"B", pt, L"Right")}));
  EXPECT_FALSE(::IsWindowVisible(box));
  EXPECT_EQ(p->FindItem(L"A")->GetText(), CString(L"Omega"));
}

// The item can be destroyed while its own press is still being handled, so the tree may not go on
// using it after an event returns. Removal in OnClick must stop the selection; removal in
// OnSelChange must stop the check that would follow, so no 5 event is expected.
TEST_F(TreeMouseOnForm, AHandlerRemovingTheItemEndsThePress) {
  struct Case {
    const char* name;
    DISPID removesOn;
    const wchar_t* select;
    Strings after;  // the events after the press's OnClick
  } cases[] = {
      {"OnClick", 2, L"Single", {}},
      {"OnSelChange in Toggle mode with check following selection", 11, L"Toggle", {L"11:A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZELTreeCtrl* p = Tree({L"1|A", L"1|B"});
    ASSERT_NE(p, nullptr);
    Disp(p).SetProperty(L"SelectBehavior", c.select);
    Disp(p).SetProperty(L"CheckBehavior", std::wstring(L"None") + g_chFM + L"1");
    TreeEvents();
    // The handler captures p and the case by reference, so it is taken off again before the loop's
    // next round replaces them.
    m_sinks.back()->onInvoke = [&](DISPID id, DISPPARAMS*) {
      if (id == c.removesOn) Disp(p).Call(L"RemoveItems", {L"A"});
      return S_OK;
    };
    const CPoint pt = At(p, L"A");
    Click(p, pt);
    m_sinks.back()->onInvoke = nullptr;
    Strings expected = {ClickEvent(2, L"A", pt)};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(TreeEvents(), expected);
    EXPECT_EQ(p->FindItem(L"A"), nullptr);
    EXPECT_EQ(Prop(p, L"SelectedItems"), L"");
  }
}

// --- The clipped-text tooltip --------------------------------------------------------------

TEST_F(TreeMouseOnForm, TheTooltipShowsOverACutOffTextUntilAClickDismissesIt) {
  CZELTreeCtrl* p =
      Tree({L"1|A|A very long item text that the window cuts off", L"1|B|Short"}, 120, 100);
  ASSERT_NE(p, nullptr);
  CZELTreeItemTooltip& tooltip = Access::Tooltip(p);
  const CZELTreeLocale* row = p->FindItem(L"A")->GetLocale();
  ASSERT_NE(row, nullptr);
  CRect client;
  p->GetClientRect(&client);
  // Confirms the setup: the visible text ends at the window's edge while the whole text goes on
  // beyond it. If the text did fit, no tooltip would be due and the checks below would mean
  // nothing.
  ASSERT_EQ(row->m_rcText.right, client.right);  // clipped
  ASSERT_GT(row->m_rcTextWhole.right, client.right);
  const CPoint onA(row->m_rcText.left + 4, row->m_rcText.CenterPoint().y);
  Mouse(p, WM_MOUSEMOVE, onA);
  ASSERT_TRUE(tooltip.IsWindowVisible());
  CRect expected = row->m_rcTextWhole, shown;
  // The row's rectangles are in client coordinates and a window's rectangle is in screen
  // coordinates. Once converted they must be equal: the tooltip lies exactly over the item's text.
  p->ClientToScreen(&expected);
  tooltip.GetWindowRect(&shown);
  EXPECT_EQ(shown, expected);
  // Hidden by hand first, so the check after the next move can only fail if the row of B shows the
  // tooltip itself.
  tooltip.ShowWindow(SW_HIDE);
  Mouse(p, WM_MOUSEMOVE, At(p, L"B"));  // fits: none
  EXPECT_FALSE(tooltip.IsWindowVisible());

  // A click on the tooltip reaches the tree as a click on A and dismisses it.
  Mouse(p, WM_MOUSEMOVE, onA);
  ASSERT_TRUE(tooltip.IsWindowVisible());
  FakeTime() += 1000;
  // The point is in the tooltip's own coordinates. As the tooltip covers the text of A, the tree
  // finds A under it.
  tooltip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 2));
  tooltip.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 2));
  EXPECT_FALSE(tooltip.IsWindowVisible());
  const Strings events = TreeEvents();
  ASSERT_FALSE(events.empty());
  // Only the id and the key are compared; the point in tree coordinates is left open.
  EXPECT_EQ(events.front().substr(0, 4), L"2:A|");
  // After the click the tooltip stays away while the pointer remains on the same item; it needs a
  // visit to another item to come back.
  Mouse(p, WM_MOUSEMOVE, onA);
  EXPECT_FALSE(tooltip.IsWindowVisible());
  // Back again after the pointer was on another item.
  Mouse(p, WM_MOUSEMOVE, At(p, L"B"));
  Mouse(p, WM_MOUSEMOVE, onA);
  EXPECT_TRUE(tooltip.IsWindowVisible());
  tooltip.ShowWindow(SW_HIDE);

  // Word wrap, or the tooltips switched off: none.
  Disp(p).SetProperty(L"TooltipsEnabled", 0L);
  // The detour over B matters: coming back from B is what showed the tooltip above, so its absence
  // now is due to the switched-off property alone.
  Mouse(p, WM_MOUSEMOVE, At(p, L"B"));
  Mouse(p, WM_MOUSEMOVE, onA);
  EXPECT_FALSE(tooltip.IsWindowVisible());
}

TEST_F(TreeMouseOnForm, WithFullRowSelectTheTooltipCoversTheRowWhenTheContentIsWider) {
  CZELTreeCtrl* p =
      Tree({L"1|A|A very long item text that the window cuts off", L"1|B|Short"}, 120, 100);
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"FullRowSelect", 1L);
  Paint(p);
  const CZELTreeLocale* row = p->FindItem(L"B")->GetLocale();
  ASSERT_NE(row, nullptr);
  // Anywhere on a row, even a short one, once the content is wider.
  Mouse(p, WM_MOUSEMOVE, CPoint(110, row->m_nTop + 2));
  CZELTreeItemTooltip& tooltip = Access::Tooltip(p);
  ASSERT_TRUE(tooltip.IsWindowVisible());
  CRect shown;
  tooltip.GetWindowRect(&shown);
  // The tooltip starts at the left edge of the client area and not at the text, and it has the
  // row's height. Its width exceeds the tree's 120 pixels because it covers the full content.
  CPoint origin(0, row->m_nTop);
  p->ClientToScreen(&origin);
  EXPECT_EQ(shown.TopLeft(), origin);
  EXPECT_EQ(shown.Height(), row->m_nHeight);
  EXPECT_GT(shown.Width(), 120);
}

// --- The horizontal scroll bar, leaving and activation ------------------------------------

TEST_F(TreeMouseOnForm, TheHorizontalBarMovesByPixelsWithinItsLimitAndFiresNothing) {
  CZELTreeCtrl* p = Tree({L"1|A|A very long item text that the window cuts off"}, 120, 100);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->GetStyle() & WS_HSCROLL, 0u);
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  ASSERT_TRUE(::GetScrollInfo(p->GetSafeHwnd(), SB_HORZ, &si));
  // The highest position a scroll bar can take is nMax - nPage + 1. With nMax 299 and a page of
  // 120 that is 180.
  const int page = static_cast<int>(si.nPage), limit = si.nMax - page + 1;
  // The cases start at up to page + 2 and a page step from 0 must land on page without being cut
  // short, so the limit has to be well above one page.
  ASSERT_GT(limit, page + 9);
  // A line step is 5 pixels and results are held between 0 and limit: line left from 3 gives 0,
  // page left from page + 2 gives 2. The thumb position has only 16 bits in the message, so 100000
  // arrives as 34464 and is still expected to end at limit.
  struct Case {
    int code, thumb, from, to;
  } cases[] = {
      {SB_LINERIGHT, 0, 0, 5},         {SB_LINELEFT, 0, 3, 0},
      {SB_PAGERIGHT, 0, 0, page},      {SB_PAGELEFT, 0, page + 2, 2},
      {SB_RIGHT, 0, 0, limit},         {SB_LEFT, 0, 9, 0},
      {SB_THUMBTRACK, 7, 0, 7},        {SB_THUMBPOSITION, 100000, 0, limit},
      {SB_LINERIGHT, 0, limit, limit}, {SB_ENDSCROLL, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " from " + std::to_string(c.from));
    ::SetScrollPos(p->GetSafeHwnd(), SB_HORZ, c.from, FALSE);
    ::SendMessageW(p->GetSafeHwnd(), WM_HSCROLL, MAKEWPARAM(c.code, c.thumb), 0);
    EXPECT_EQ(::GetScrollPos(p->GetSafeHwnd(), SB_HORZ), c.to);
  }
  EXPECT_TRUE(TreeEvents().empty());
}

TEST_F(TreeMouseOnForm, LeavingAndDeactivationHideTheTooltip) {
  CZELTreeCtrl* p = Tree({L"1|A|A very long item text that the window cuts off"}, 120, 100);
  ASSERT_NE(p, nullptr);
  CZELTreeItemTooltip& tooltip = Access::Tooltip(p);
  const CZELTreeLocale* row = p->FindItem(L"A")->GetLocale();
  ASSERT_NE(row, nullptr);
  const CPoint onA(row->m_rcText.left + 4, row->m_rcText.CenterPoint().y);
  Mouse(p, WM_MOUSEMOVE, onA);
  ASSERT_TRUE(tooltip.IsWindowVisible());
  ASSERT_TRUE(p->FindItem(L"A")->HasState(CZELTreeItem::kHot));
  // The pointer (somewhere off the tree and its tooltip) has left.
  ::SetCursorPos(0, 0);
  // Called directly, so the test does not depend on when the system would report the leaving.
  p->OnMouseExit();
  EXPECT_FALSE(tooltip.IsWindowVisible());
  EXPECT_FALSE(p->FindItem(L"A")->HasState(CZELTreeItem::kHot));
  // Events is used here because TreeEvents leaves out the common events, whose ids start at 10000.
  const Strings events = Events(m_sinks.size() - 1);
  EXPECT_NE(std::find(events.begin(), events.end(), L"10004:"), events.end());

  // Leaving also makes the tooltip available again: it shows at once on the same item, without a
  // visit to another one.
  Mouse(p, WM_MOUSEMOVE, onA);
  ASSERT_TRUE(tooltip.IsWindowVisible());
  ::SendMessageW(p->GetSafeHwnd(), ZEL_WM_ACTIVATIONNOTICE, 1, 0);
  EXPECT_TRUE(tooltip.IsWindowVisible());
  ::SendMessageW(p->GetSafeHwnd(), ZEL_WM_ACTIVATIONNOTICE, 0, 0);
  EXPECT_FALSE(tooltip.IsWindowVisible());
}

TEST_F(TreeMouseOnForm, GainingAndLosingTheFocusFireOnceEach) {
  CZELTreeCtrl* p = Tree({L"1|A", L"1|B"});
  CZELTreeCtrl* other = Add(100, 50);
  ASSERT_TRUE(p && other);
  ::SetFocus(other->GetSafeHwnd());
  // Index 0 is p, the tree made first. The call drops what its creation and the first focus change
  // recorded.
  Events(0);
  ::SetFocus(p->GetSafeHwnd());
  // The press would set the focus to a tree that has it already; a second 10001 event here would
  // be wrong.
  Press(p, At(p, L"A"));  // the focus is there already
  Mouse(p, WM_LBUTTONUP, At(p, L"A"));
  ::SetFocus(other->GetSafeHwnd());
  Strings focus;
  // Keeps each id that begins with 1000, so a further event of that group would show up as a
  // difference too.
  for (const std::wstring& e : Events(0))
    if (e.rfind(L"1000", 0) == 0) focus.push_back(e);
  EXPECT_EQ(focus, (Strings{L"10001:", L"10002:"}));
}

}  // namespace
