// The backstage view under real input on a shown, active site: a command
// runs only when the button is released over the command pressed, arrow
// keys and Enter run the focused command, and Escape closes the view.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/backstage/tests/BackstageTesting.h"
#include "zel/testing/InputScript.h"

namespace {

using backstage_testing::BackstageTestBed;
using zel::testing::InputScript;
using zel::testing::InputStep;

// Real input goes to the foreground window, so the site is shown and activated before a test opens
// the view.
class BackstageInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ::ShowWindow(bed.site.GetSafeHwnd(), SW_SHOW);
    ::SetForegroundWindow(bed.site.GetSafeHwnd());
    bed.pView->AddCommand(10)->SetCaption(L"Save");
    bed.pView->AddCommand(11)->SetCaption(L"Close");
    PumpTestMessages(50);
  }
  // Pumps messages while the script runs, because the view handles its input on this thread. The
  // loop gives up after 200 turns so a stuck script cannot hang the test, and the last pump lets
  // queued messages arrive before the expectations.
  void Play(std::vector<InputStep> steps) {
    InputScript script(std::move(steps), 40, 4000);
    script.Start();
    for (int i = 0; i < 200 && !script.Finished(); ++i) PumpTestMessages(20);
    PumpTestMessages(100);
  }
  // The view must be open, since its window does the conversion to the screen coordinates that the
  // cursor uses.
  CPoint ScreenCentre(int nIndex) const {
    CPoint pt = BackstageTestBed::Centre(bed.pView->GetControl(nIndex));
    ::ClientToScreen(bed.ViewHwnd(), &pt);
    return pt;
  }

  BackstageTestBed bed;
};

TEST_F(BackstageInput, AClickRunsTheCommandOnlyWhenReleasedOverIt) {
  ASSERT_TRUE(bed.Open());
  const CPoint ptSave = ScreenCentre(0);
  const CPoint ptClose = ScreenCentre(1);
  ::SetCursorPos(ptSave.x, ptSave.y);
  // The press lands on Save and the release on Close, so neither may run, while the focus stays on
  // the pressed item.
  std::vector<InputStep> steps = {{InputStep::Press, {}}};
  for (const InputStep& s : InputScript::MovesTo(ptSave, ptClose, 4)) steps.push_back(s);
  steps.push_back({InputStep::Release, {}});
  Play(steps);
  EXPECT_TRUE(bed.Commands().empty());
  ASSERT_TRUE(bed.IsOpen());
  EXPECT_EQ(bed.pView->GetFocusedControl(), bed.pView->GetControl(0));

  Play({{InputStep::MoveTo, ptClose}, {InputStep::Press, {}}, {InputStep::Release, {}}});
  EXPECT_EQ(bed.Commands(), std::vector<UINT>{11});
  EXPECT_FALSE(bed.IsOpen());
}

TEST_F(BackstageInput, KeysFocusRunAndClose) {
  ASSERT_TRUE(bed.Open());
  ASSERT_EQ(::GetFocus(), bed.ViewHwnd());
  // The view opens with no item selected, so the first Down reaches Save and the second reaches
  // Close, whose id is 11.
  Play(InputScript::Keys({VK_DOWN, VK_DOWN, VK_RETURN}));
  EXPECT_EQ(bed.Commands(), std::vector<UINT>{11});
  EXPECT_FALSE(bed.IsOpen());

  ASSERT_TRUE(bed.Open());
  Play(InputScript::Keys({VK_ESCAPE}));
  EXPECT_FALSE(bed.IsOpen());
  // The list still holds only the 11 from the first round, so Escape closed the view without
  // running anything.
  EXPECT_TRUE(bed.Commands() == std::vector<UINT>{11});
}

}  // namespace
