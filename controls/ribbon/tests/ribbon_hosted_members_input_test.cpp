// The Ribbon control's Clear and command menu hosted by ProgID from the
// registered ZelControls.dll and driven by real keys on the display: after
// Clear and a second Init, Alt+F opens one backstage view, a second press
// leaves one open, Escape closes it; the command menu is chosen with the arrow keys and Enter, and a
// shortcut pressed afterwards reports its command without the menu's user
// data.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

using zel::testing::VariantArg;

constexpr wchar_t kProgId[] = L"ZEL.Ribbon.1";
constexpr DISPID kOnCommand = 1;

constexpr wchar_t kInit[] =
    L"<Control><Commands><Command Key='save' Caption='Save' Shortcut='Ctrl+S'/>"
    L"<Command Key='print' Caption='Print'/></Commands>"
    L"<Tabs><Tab Caption='Home' Key='home'/></Tabs></Control>";

std::vector<HWND> VisibleChildren(HWND hForm) {
  std::vector<HWND> out;
  for (HWND h = ::GetWindow(hForm, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::IsWindowVisible(h)) out.push_back(h);
  return out;
}

// Presses keys from the thread's timer, which the menu's own loop runs.
struct Keys {
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    zel::testing::TypeKey(VK_DOWN);
    zel::testing::TypeKey(VK_RETURN);
  }
};

class RibbonHostedMembersInput : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    m_control = AddControl(kProgId, RECT{10, 300, 210, 340});
    ASSERT_NE(m_control, nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    ::SetForegroundWindow(m_form.hwnd());
    zel::testing::PumpFor(100);
    ASSERT_EQ(::GetForegroundWindow(), m_form.hwnd());
  }
  static void Chord(WORD modifier, WORD vk) {
    ASSERT_TRUE(zel::testing::SendKeyEdge(modifier, false));
    ASSERT_TRUE(zel::testing::SendKeyEdge(vk, false));
    ASSERT_TRUE(zel::testing::SendKeyEdge(vk, true));
    ASSERT_TRUE(zel::testing::SendKeyEdge(modifier, true));
    zel::testing::PumpFor(150);
  }
  std::vector<std::wstring> Commands() {
    std::vector<std::wstring> out;
    for (const auto& call : m_control->events()) {
      if (call.dispid != kOnCommand || call.args.size() != 2) continue;
      const VARIANT& a = call.args[0].get();
      const VARIANT& b = call.args[1].get();
      out.push_back(std::wstring(a.vt == VT_BSTR && a.bstrVal ? a.bstrVal : L"") + L"|" +
                    (b.vt == VT_BSTR && b.bstrVal ? b.bstrVal : L""));
    }
    m_control->ClearEvents();
    return out;
  }
};

TEST_F(RibbonHostedMembersInput, AfterClearAndInitAltFOpensOneBackstageViewPerPress) {
  ASSERT_TRUE(m_control->Call(L"Init", {VariantArg(kInit)}).ok());
  ASSERT_TRUE(m_control->Call(L"Clear").ok());
  ASSERT_TRUE(m_control->Call(L"Init", {VariantArg(kInit)}).ok());
  ASSERT_EQ(m_control->GetIndexed(L"TabVisible", VariantArg(L"home")).Long(), 1);

  for (int round = 0; round < 2; ++round) {
    const std::vector<HWND> before = VisibleChildren(m_form.hwnd());
    Chord(VK_MENU, 'F');
    std::vector<HWND> added;
    ASSERT_TRUE(zel::testing::PumpUntil(
        [&] {
          added.clear();
          for (HWND h : VisibleChildren(m_form.hwnd()))
            if (std::find(before.begin(), before.end(), h) == before.end()) added.push_back(h);
          return !added.empty();
        },
        3000))
        << "round " << round << ": Alt+F opened no view";
    EXPECT_EQ(added.size(), 1u) << "one view";
    // Alt+F again while it is open leaves one view open.
    Chord(VK_MENU, 'F');
    added.clear();
    for (HWND h : VisibleChildren(m_form.hwnd()))
      if (std::find(before.begin(), before.end(), h) == before.end()) added.push_back(h);
    ASSERT_EQ(added.size(), 1u) << "round " << round;
    const HWND hView = added.front();
    ASSERT_TRUE(zel::testing::TypeKey(VK_ESCAPE));
    EXPECT_TRUE(zel::testing::PumpUntil(
        [&] { return !::IsWindow(hView) || !::IsWindowVisible(hView); }, 3000));
    zel::testing::PumpFor(100);
  }
}

TEST_F(RibbonHostedMembersInput, TheMenuChosenByKeysCarriesItsUserDataAndAShortcutNone) {
  ASSERT_TRUE(m_control->Call(L"Init", {VariantArg(kInit)}).ok());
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
