// The Ribbon control's backstage hosted by ProgID from the registered
// ZelControls.dll and driven by real keys on the display: Alt+F opens the
// backstage view with its items' keyboard tips, and Escape closes it and
// shows the ribbon's own tips.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

using zel::testing::VariantArg;

constexpr wchar_t kProgId[] = L"ZEL.Ribbon.1";

struct Search {
  HWND hOwner;
  std::set<std::wstring> texts;
};
BOOL CALLBACK CollectTip(HWND h, LPARAM l) {
  auto* s = reinterpret_cast<Search*>(l);
  if (::GetWindow(h, GW_OWNER) != s->hOwner || !::IsWindowVisible(h)) return TRUE;
  WCHAR szClass[32] = {};
  ::GetClassNameW(h, szClass, 32);
  if (lstrcmpiW(szClass, L"tooltips_class32") == 0) return TRUE;
  WCHAR sz[16] = {};
  ::GetWindowTextW(h, sz, 16);
  s->texts.insert(sz);
  return TRUE;
}

// The letters of the keyboard tips shown for the bar: the visible popups
// its top-level window owns, which carry the letters as their text.
std::set<std::wstring> ShownTips(HWND hBar) {
  Search s{::GetAncestor(hBar, GA_ROOT), {}};
  ::EnumThreadWindows(::GetCurrentThreadId(), &CollectTip, reinterpret_cast<LPARAM>(&s));
  return s.texts;
}

BOOL CALLBACK FindBar(HWND h, LPARAM l) {
  WCHAR sz[32] = {};
  ::GetWindowTextW(h, sz, 32);
  if (lstrcmpW(sz, L"The Ribbon") != 0) return TRUE;
  *reinterpret_cast<HWND*>(l) = h;
  return FALSE;
}

// The form's visible direct children.
std::vector<HWND> VisibleChildren(HWND hForm) {
  std::vector<HWND> out;
  for (HWND h = ::GetWindow(hForm, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::IsWindowVisible(h)) out.push_back(h);
  return out;
}

class BackstageHostedInput : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    m_control = AddControl(kProgId, RECT{10, 300, 210, 340});
    ASSERT_NE(m_control, nullptr);
    ASSERT_TRUE(m_control
                    ->Call(L"Init",
                           {VariantArg(
                               L"<Control SystemButtonCaption='File'><Commands>"
                               L"<Command Key='info' Caption='Info'/>"
                               L"<Command Key='quit' Caption='Quit' KeyboardTip='Q'/></Commands>"
                               L"<Tabs><Tab Caption='Home' Key='home' KeyboardTip='H'>"
                               L"<Group Caption='Edit' Key='edit'/></Tab></Tabs>"
                               L"<Backstage><Page Key='p' Command='info'/>"
                               L"<Button Command='quit'/></Backstage></Control>")})
                    .ok());
    ::EnumChildWindows(m_form.hwnd(), &FindBar, reinterpret_cast<LPARAM>(&m_hBar));
    ASSERT_NE(m_hBar, nullptr);
    ::SetForegroundWindow(m_form.hwnd());
    zel::testing::PumpFor(100);
    ASSERT_EQ(::GetForegroundWindow(), m_form.hwnd());
  }
  static void AltChord(WORD vk) {
    ASSERT_TRUE(zel::testing::SendKeyEdge(VK_MENU, false));
    ASSERT_TRUE(zel::testing::SendKeyEdge(vk, false));
    ASSERT_TRUE(zel::testing::SendKeyEdge(vk, true));
    ASSERT_TRUE(zel::testing::SendKeyEdge(VK_MENU, true));
    zel::testing::PumpFor(150);
  }
  HWND m_hBar = nullptr;
};

TEST_F(BackstageHostedInput, AltFShowsTheBackstageTipsAndEscapeTheRibbons) {
  const std::vector<HWND> before = VisibleChildren(m_form.hwnd());
  AltChord('F');
  HWND hView = nullptr;
  ASSERT_TRUE(zel::testing::PumpUntil(
      [&] {
        for (HWND h : VisibleChildren(m_form.hwnd()))
          if (std::find(before.begin(), before.end(), h) == before.end()) hView = h;
        return hView != nullptr;
      },
      3000))
      << "Alt+F opened no view";
  EXPECT_EQ(Long(L"BackstageVisible"), 1);
  // The page's tab by its caption, the button by its command's tip.
  EXPECT_EQ(ShownTips(m_hBar), (std::set<std::wstring>{L"I", L"Q"}));

  ASSERT_TRUE(zel::testing::TypeKey(VK_ESCAPE));
  EXPECT_TRUE(zel::testing::PumpUntil(
      [&] { return !::IsWindow(hView) || !::IsWindowVisible(hView); }, 3000));
  EXPECT_EQ(Long(L"BackstageVisible"), 0);
  // The tab and the system button.
  EXPECT_EQ(ShownTips(m_hBar), (std::set<std::wstring>{L"F", L"H"}));

  // Escape again leaves the tips.
  ASSERT_TRUE(zel::testing::TypeKey(VK_ESCAPE));
  zel::testing::PumpFor(100);
  EXPECT_TRUE(ShownTips(m_hBar).empty());
}

}  // namespace
