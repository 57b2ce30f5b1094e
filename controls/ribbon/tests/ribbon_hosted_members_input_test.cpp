// The Ribbon control's Clear and command menu hosted by ProgID from the
// registered ZelControls.dll and driven by real keys on the display: after
// Clear and a second Init, Alt+F opens one backstage view, a second press
// leaves one open, Escape closes it; the command menu is chosen with the
// arrow keys and Enter, and a shortcut pressed afterwards reports its
// command without the menu's user data.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/ribbon/tests/RibbonHostedTest.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::ribbontest::AddedChildren;
using zel::ribbontest::kOnCommand;
using zel::ribbontest::VisibleChildren;
using zel::testing::VariantArg;

constexpr wchar_t kInit[] =
    L"<Control><Commands><Command Key='save' Caption='Save' Shortcut='Ctrl+S'/>"
    L"<Command Key='print' Caption='Print'/></Commands>"
    L"<Tabs><Tab Caption='Home' Key='home'/></Tabs></Control>";

// Presses keys from the thread's timer, which the menu's own loop runs.
struct Keys {
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    zel::testing::TypeKey(VK_DOWN);
    zel::testing::TypeKey(VK_RETURN);
  }
};

class RibbonHostedMembersInput : public zel::ribbontest::RibbonHostedInputTest {
 protected:
  // The commands reported since the last call, each as its key and its user
  // data joined by "|".
  std::vector<std::wstring> Commands() {
    std::vector<std::wstring> out;
    for (const auto& f : Events())
      if (f.id == kOnCommand) out.push_back(f.args);
    return out;
  }
};

TEST_F(RibbonHostedMembersInput, AfterClearAndInitAltFOpensOneBackstageViewPerPress) {
  Init(kInit);
  ASSERT_TRUE(m_control->Call(L"Clear").ok());
  Init(kInit);
  ASSERT_EQ(Indexed(L"TabVisible", L"home"), 1);

  for (int round = 0; round < 2; ++round) {
    const std::vector<HWND> before = VisibleChildren(m_form.hwnd());
    Chord(VK_MENU, 'F');
    ASSERT_NE(WaitForNewChild(before), nullptr) << "round " << round << ": Alt+F opened no view";
    std::vector<HWND> added = AddedChildren(m_form.hwnd(), before);
    EXPECT_EQ(added.size(), 1u) << "one view";
    // Alt+F again while it is open leaves one view open.
    Chord(VK_MENU, 'F');
    added = AddedChildren(m_form.hwnd(), before);
    ASSERT_EQ(added.size(), 1u) << "round " << round;
    const HWND hView = added.front();
    ASSERT_TRUE(zel::testing::TypeKey(VK_ESCAPE));
    EXPECT_TRUE(zel::testing::PumpUntil(
        [&] { return !::IsWindow(hView) || !::IsWindowVisible(hView); }, 3000));
    zel::testing::PumpFor(100);
  }
}

TEST_F(RibbonHostedMembersInput, TheMenuChosenByKeysCarriesItsUserDataAndAShortcutNone) {
  Init(kInit);
  m_control->ClearEvents();
  // Down selects the one entry, Enter chooses it.
  ::SetTimer(nullptr, 0, 300, &Keys::Tick);
  RECT rc;
  ::GetWindowRect(m_form.hwnd(), &rc);
  const std::wstring point = std::to_wstring(rc.left + 60) + L"," + std::to_wstring(rc.top + 120);
  ASSERT_TRUE(m_control
                  ->Call(L"ShowCommandContextMenu",
                         {VariantArg(point.c_str()), VariantArg(L"save"), VariantArg(L"row 3")})
                  .ok());
  zel::testing::PumpFor(100);
  EXPECT_EQ(Commands(), (std::vector<std::wstring>{L"SAVE|row 3"}));

  Chord(VK_CONTROL, 'S');
  EXPECT_EQ(Commands(), (std::vector<std::wstring>{L"save|"}));
}

}  // namespace
