// The Ribbon control's backstage hosted by ProgID from the registered
// ZelControls.dll and driven by real keys on the display: Alt+F opens the
// backstage view with its items' keyboard tips, and Escape closes it and
// shows the ribbon's own tips.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "controls/ribbon/tests/RibbonHostedTest.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::ribbontest::AddedChildren;
using zel::ribbontest::FindBar;
using zel::ribbontest::VisibleChildren;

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

class BackstageHostedInput : public zel::ribbontest::RibbonHostedInputTest {
 protected:
  void SetUp() override {
    Host(SW_SHOW);
    if (HasFatalFailure()) return;
    Init(L"<Control SystemButtonCaption='File'><Commands>"
         L"<Command Key='info' Caption='Info'/>"
         L"<Command Key='quit' Caption='Quit' KeyboardTip='Q'/></Commands>"
         L"<Tabs><Tab Caption='Home' Key='home' KeyboardTip='H'>"
         L"<Group Caption='Edit' Key='edit'/></Tab></Tabs>"
         L"<Backstage><Page Key='p' Command='info'/>"
         L"<Button Command='quit'/></Backstage></Control>");
    m_hBar = FindBar(m_form.hwnd());
    ASSERT_NE(m_hBar, nullptr);
    Foreground();
  }
  HWND m_hBar = nullptr;
};

TEST_F(BackstageHostedInput, AltFShowsTheBackstageTipsAndEscapeTheRibbons) {
  const std::vector<HWND> before = VisibleChildren(m_form.hwnd());
  Chord(VK_MENU, 'F');
  HWND hView = WaitForNewChild(before);
  ASSERT_NE(hView, nullptr) << "Alt+F opened no view";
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
