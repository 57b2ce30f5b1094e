// The Ribbon control hosted by ProgID from the registered ZelControls.dll and
// driven by real keys on the display: Alt+F through the control base's
// keyboard hook opens the system button's backstage view, a second Alt+F
// leaves one view open, and Escape closes the view.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "controls/ribbon/tests/RibbonHostedTest.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::ribbontest::AddedChildren;
using zel::ribbontest::VisibleChildren;

using RibbonHostedInput = zel::ribbontest::RibbonHostedInputTest;

TEST_F(RibbonHostedInput, AltFOpensTheBackstageViewOnceAndEscapeClosesIt) {
  const std::vector<HWND> before = VisibleChildren(m_form.hwnd());
  Chord(VK_MENU, 'F');
  // The view is the one child that was not there before.
  HWND hView = WaitForNewChild(before);
  ASSERT_NE(hView, nullptr) << "Alt+F opened no view";
  RECT rcView, rcForm;
  ::GetWindowRect(hView, &rcView);
  ::GetClientRect(m_form.hwnd(), &rcForm);
  EXPECT_GT(rcView.right - rcView.left, rcForm.right / 2) << "a view over the form";
  const HWND hFocus = ::GetFocus();
  EXPECT_EQ(hFocus, hView);

  // A second Alt+F: the first left the ribbon in keyboard-tip mode, so Alt
  // leaves that mode, which closes the view, and Alt+F opens it again; one
  // view is open.
  Chord(VK_MENU, 'F');
  const std::vector<HWND> views = AddedChildren(m_form.hwnd(), before);
  ASSERT_EQ(views.size(), 1u);
  hView = views[0];

  // Escape closes it.
  ASSERT_TRUE(zel::testing::TypeKey(VK_ESCAPE));
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return !::IsWindow(hView) || !::IsWindowVisible(hView); },
                                      3000));
}

}  // namespace
