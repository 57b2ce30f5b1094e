// The Tab control driven by real input on the display: pointer presses of
// each button on tabs and close boxes, and shortcut keys reaching the control
// through the control base's keyboard hook, as a user gives them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/tab/tests/TabTesting.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"

using namespace tab_testing;
using zel::testing::InputScript;
using zel::testing::InputStep;

namespace {

class TabRealInput : public TabInput {
 protected:
  void SetUp() override {
    TabInput::SetUp();
    if (HasFatalFailure()) return;
    ::SetForegroundWindow(m_hForm);
    zel::testing::PumpFor(50);
  }

  // Plays the steps to their end.
  static void Play(std::vector<InputStep> steps) {
    InputScript script(std::move(steps), 30);
    script.Start();
    EXPECT_TRUE(zel::testing::PumpUntil([&] { return script.Finished(); }, 10000));
    zel::testing::PumpFor(60);  // the last step's messages
  }

  static POINT Screen(CZELTabCtrl* p, CPoint client) {
    p->ClientToScreen(&client);
    return client;
  }

  // Over the point, then a press and a release of the button there.
  static std::vector<InputStep> Click(POINT at, WORD button = 0) {
    return {{InputStep::MoveTo, at}, {InputStep::MoveTo, at}, {InputStep::Press, {}, button},
            {InputStep::Release, {}, button}};
  }

  // The keys pressed together, released in reverse.
  static std::vector<InputStep> Chord(std::initializer_list<WORD> keys) {
    std::vector<InputStep> steps;
    for (WORD vk : keys) steps.push_back({InputStep::KeyDown, {}, vk});
    for (auto it = keys.end(); it != keys.begin();) steps.push_back({InputStep::KeyUp, {}, *--it});
    return steps;
  }
};

TEST_F(TabRealInput, EachButtonReportsItselfBeforeTheSelectionChange) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"One", L"Two", L"Three"});
  ASSERT_NE(p, nullptr);
  const struct {
    const char* what;
    int tab;
    WORD button;
    const wchar_t* name;
    int selectedAfter;  // 0-based
    bool selects;
  } cases[] = {
      {"left on the second", 1, 0, L"Left", 1, true},
      {"middle on the first keeps the selection", 0, VK_MBUTTON, L"Middle", 1, false},
      {"right on the third selects it", 2, VK_RBUTTON, L"Right", 2, true},
      {"left on the selected", 2, 0, L"Left", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = Access::SelectedTab(p);
    const CPoint at = Centre(p, c.tab);
    const std::wstring pt = std::to_wstring(at.x) + L"," + std::to_wstring(at.y);
    Events();
    Play(Click(Screen(p, at), c.button));
    EXPECT_EQ(Access::SelectedTab(p), c.selectedAfter);
    std::vector<Fired> expected = {
        {1, std::to_wstring(c.tab == before && c.button == VK_MBUTTON ? 0 : c.tab + 1) + L"|" +
                pt + L"|" + c.name + L"|0|0"}};
    if (c.selects) expected.push_back({2, std::to_wstring(c.tab + 1) + L"|" +
                                              std::to_wstring(before + 1)});
    EXPECT_EQ(Events(), expected);
  }
}

TEST_F(TabRealInput, ACloseBoxFiresOnlyWhenTheButtonComesUpOverIt) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  p->SetCloseButtons(1);
  const CRect rc = TabRect(p, 1);
  const POINT close = Screen(p, CPoint(rc.right - 4 - 8, rc.CenterPoint().y));
  // Pressed on the box, dragged off and released on the first tab.
  std::vector<InputStep> away = {{InputStep::MoveTo, close}, {InputStep::Press}};
  for (const InputStep& s : InputScript::MovesTo(close, Screen(p, Centre(p, 0)), 4))
    away.push_back(s);
  away.push_back({InputStep::Release});
  Play(away);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Access::SelectedTab(p), 0);
  // Pressed and released on it.
  Play(Click(close));
  EXPECT_EQ(Events(), (std::vector<Fired>{{3, L"2"}}));
  EXPECT_EQ(Access::Tabs(p).GetCount(), 2);
}

TEST_F(TabRealInput, ShortcutKeysReachTheControlThroughTheKeyboardHook) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"&One", L"&Two", L"T&hree"});
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(::GetForegroundWindow(), m_hForm) << "the form could not be brought to the front";
  Events();
  Play(Chord({VK_MENU, 'H'}));
  EXPECT_EQ(Access::SelectedTab(p), 2);
  EXPECT_EQ(Events(), (std::vector<Fired>{{2, L"3|1"}}));
  // Ctrl+Tab wraps from the last; Ctrl+Shift+Tab goes back over it.
  Play(Chord({VK_CONTROL, VK_TAB}));
  EXPECT_EQ(Access::SelectedTab(p), 0);
  Play(Chord({VK_CONTROL, VK_SHIFT, VK_TAB}));
  EXPECT_EQ(Access::SelectedTab(p), 2);
  EXPECT_EQ(Events(), (std::vector<Fired>{{2, L"1|3"}, {2, L"3|1"}}));
  // A hidden tab's mnemonic selects nothing.
  Access::Tabs(p).ShowTab(1, FALSE);
  Play(Chord({VK_MENU, 'T'}));
  EXPECT_EQ(Access::SelectedTab(p), 2);
  EXPECT_TRUE(Events().empty());
}

TEST_F(TabRealInput, AClickWithFocusOnClickMovesTheShortcutsToThatControl) {
  CZELTabCtrl* p = AddRecorded({10, 10, 310, 110}, {L"&One", L"&Two"});
  CZELTabCtrl* q = AddRecorded({10, 150, 310, 250}, {L"&Alpha", L"&Beta"});
  ASSERT_NE(p, nullptr);
  ASSERT_NE(q, nullptr);
  ASSERT_EQ(::GetForegroundWindow(), m_hForm) << "the form could not be brought to the front";
  q->SetFocusOnClick(1);
  // The first control holds the shortcuts: Alt+B is nobody's.
  Play(Chord({VK_MENU, 'B'}));
  EXPECT_EQ(Access::SelectedTab(q), 0);
  Play(Click(Screen(q, Centre(q, 0))));
  EXPECT_EQ(::GetFocus(), q->GetSafeHwnd());
  EXPECT_EQ(g_hWndActiveTab, q->GetSafeHwnd());
  Play(Chord({VK_MENU, 'B'}));
  EXPECT_EQ(Access::SelectedTab(q), 1);
  // And the first control's mnemonics are no longer taken.
  Play(Chord({VK_MENU, 'T'}));
  EXPECT_EQ(Access::SelectedTab(p), 0);
}

}  // namespace
