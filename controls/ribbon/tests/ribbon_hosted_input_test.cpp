// The Ribbon control hosted by ProgID from the registered ZelControls.dll and
// driven by real keys on the display: Alt+F through the control base's
// keyboard hook opens the system button's backstage view, a second Alt+F
// leaves one view open, and Escape closes the view.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Ribbon.1";

// The form's visible direct children.
std::vector<HWND> VisibleChildren(HWND hForm) {
  std::vector<HWND> out;
  for (HWND h = ::GetWindow(hForm, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::IsWindowVisible(h)) out.push_back(h);
  return out;
}

class RibbonHostedInput : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    m_control = AddControl(kProgId, RECT{10, 300, 210, 340});
    ASSERT_NE(m_control, nullptr);
    ::SetForegroundWindow(m_form.hwnd());
    zel::testing::PumpFor(100);
    ASSERT_EQ(::GetForegroundWindow(), m_form.hwnd());
  }
  // Alt held while the key goes down and up.
  static void AltChord(WORD vk) {
    ASSERT_TRUE(zel::testing::SendKeyEdge(VK_MENU, false));
    ASSERT_TRUE(zel::testing::SendKeyEdge(vk, false));
    ASSERT_TRUE(zel::testing::SendKeyEdge(vk, true));
    ASSERT_TRUE(zel::testing::SendKeyEdge(VK_MENU, true));
    zel::testing::PumpFor(150);
  }
};

TEST_F(RibbonHostedInput, AltFOpensTheBackstageViewOnceAndEscapeClosesIt) {
  const std::vector<HWND> before = VisibleChildren(m_form.hwnd());
  AltChord('F');
  // The view is the one child that was not there before.
  HWND hView = nullptr;
  ASSERT_TRUE(zel::testing::PumpUntil(
      [&] {
        for (HWND h : VisibleChildren(m_form.hwnd()))
          if (std::find(before.begin(), before.end(), h) == before.end()) hView = h;
        return hView != nullptr;
      },
      3000))
      << "Alt+F opened no view";
  RECT rcView, rcForm;
  ::GetWindowRect(hView, &rcView);
  ::GetClientRect(m_form.hwnd(), &rcForm);
  EXPECT_GT(rcView.right - rcView.left, rcForm.right / 2) << "a view over the form";
  const HWND hFocus = ::GetFocus();
  EXPECT_EQ(hFocus, hView);

  // A second Alt+F: the first left the ribbon in keyboard-tip mode, so Alt
  // leaves that mode, which closes the view, and Alt+F opens it again; one
  // view is open.
  AltChord('F');
  std::vector<HWND> views;
  for (HWND h : VisibleChildren(m_form.hwnd()))
    if (std::find(before.begin(), before.end(), h) == before.end()) views.push_back(h);
  ASSERT_EQ(views.size(), 1u);
  hView = views[0];

  // Escape closes it.
  ASSERT_TRUE(zel::testing::TypeKey(VK_ESCAPE));
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return !::IsWindow(hView) || !::IsWindowVisible(hView); },
                                      3000));
}

}  // namespace
