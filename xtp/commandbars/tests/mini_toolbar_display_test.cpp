// The mini toolbar under real input: the pointer moving away fades it and
// ends it, a key ends it and still reaches the focus window, and a click
// on one of its buttons executes while a click elsewhere ends it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMiniToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/TickScript.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;
using zel::testing::TickScript;

// Keeps the real pointer over the site window and the focus in a child edit, so a test can tell
// what the bar consumed from what went on to the focus window. The buttons carry ids 500 to 503,
// so GetControl(1) is 501.
class MiniToolBarDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::ParkPointer();
    bed = std::make_unique<CCommandBarsTestBed>(TRUE);
    // The pointer stays over the site, so its messages come to this thread.
    bed->site.SetWindowPos(nullptr, 20, 20, 900, 700, SWP_NOZORDER);
    edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 40, 150, 22,
                             bed->site.GetSafeHwnd(), nullptr, nullptr, nullptr);
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
    ::SetFocus(edit);
    pMini = new CXTPMiniToolBar;
    pMini->SetCommandBars(bed->pCommandBars);
    for (int i = 0; i < 4; ++i) {
      bed->site.AddCommandHandler(500 + i);
      pMini->GetControls()->Add(xtpControlButton, 500 + i)->SetCaption(L"Bold");
    }
    PumpTestMessages(100);
  }
  void TearDown() override {
    // The bar was given the bed's command bars, so its reference is dropped while the bed still
    // exists.
    pMini->InternalRelease();
    ::DestroyWindow(edit);
    bed.reset();
  }
  // The bar's commands, without the edit's notifications.
  std::vector<WPARAM> Commands() const {
    std::vector<WPARAM> ids;
    // An edit sends its notifications as WM_COMMAND with its own window handle in lParam; a
    // command from the bar is told apart by a zero there.
    for (const auto& m : bed->site.Messages(WM_COMMAND))
      if (m.lParam == 0) ids.push_back(m.wParam);
    return ids;
  }
  std::wstring EditText() const {
    wchar_t sz[64] = {};
    ::GetWindowTextW(edit, sz, 64);
    return sz;
  }
  // A last step that ends a loop the input did not end, and says so.
  std::function<void()> Rescue() {
    // The flag is set before the message is posted, so a test that ended only through this step
    // fails its EXPECT_FALSE(rescued) instead of hanging.
    return [this] {
      rescued = TRUE;
      ::PostMessageW(bed->site.GetSafeHwnd(), WM_SYSCOMMAND, 0, 0);
    };
  }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPMiniToolBar* pMini = nullptr;
  HWND edit = nullptr;
  BOOL rescued = FALSE;
};

TEST_F(MiniToolBarDisplayTest, ARealKeyEndsTheBarAndReachesTheFocusWindow) {
  // Windows may refuse SetForegroundWindow, and the typed key would then go to some other window.
  if (::GetFocus() != edit) GTEST_SKIP() << "the test window did not get the focus";
  ASSERT_TRUE(zel::testing::MovePointer({420, 390}));
  PumpTestMessages(50);
  std::vector<std::function<void()>> steps = {[] { zel::testing::TypeKey('K'); }};
  for (int i = 0; i < 100; ++i) steps.push_back([] {});
  steps.push_back(Rescue());
  // TrackMiniBar runs its own message loop and returns only when the bar has ended, so the script
  // has to exist before the call. Its steps run inside that loop.
  TickScript script(steps);
  ASSERT_TRUE(pMini->TrackMiniBar(0, 400, 400));
  EXPECT_FALSE(rescued);
  // The loop leaves the key in the queue; only this pumping turns it into a character for the
  // edit. No shift is held, so 'K' arrives as "k".
  PumpTestMessages(100);
  EXPECT_EQ(EditText(), L"k");
}

TEST_F(MiniToolBarDisplayTest, TheRealPointerMovingAwayFadesTheBarThenEndsIt) {
  ASSERT_TRUE(zel::testing::MovePointer({420, 390}));
  PumpTestMessages(50);
  // The pointer starts inside the bar, which opens upwards from (400, 400), and travels right at
  // one height.
  InputScript moves(InputScript::MovesTo({420, 390}, {420 + 320, 390}, 16));
  std::vector<int> opacities;
  std::vector<std::function<void()>> steps = {[&] { moves.Start(); }};
  for (int i = 0; i < 150; ++i) steps.push_back([&] { opacities.push_back(pMini->GetOpacity()); });
  steps.push_back(Rescue());
  TickScript script(steps);
  ASSERT_TRUE(pMini->TrackMiniBar(0, 400, 400));
  EXPECT_FALSE(rescued);
  ASSERT_FALSE(opacities.empty());
  EXPECT_EQ(opacities.front(), 255);
  // One value strictly between the ends proves a fade; a bar that jumped from 255 to 0 would fail
  // here.
  EXPECT_TRUE(std::any_of(opacities.begin(), opacities.end(),
                          [](int n) { return n > 0 && n < 255; }));
}

TEST_F(MiniToolBarDisplayTest, AClickOnAButtonExecutesItAndAClickElsewhereEndsTheBar) {
  ASSERT_TRUE(zel::testing::MovePointer({420, 390}));
  PumpTestMessages(50);
  POINT ptButton = {0, 0};
  std::unique_ptr<InputScript> clicks;
  int nCommandsBeforeOutside = -1;
  std::vector<std::function<void()>> steps = {
      [&] {
        // The control's rectangle is in the bar's client coordinates, while the input script takes
        // screen points. The converted centre is kept for the later outside click.
        CRect rc = pMini->GetControl(1)->GetRect();
        ptButton = rc.CenterPoint();
        ::ClientToScreen(pMini->GetSafeHwnd(), &ptButton);
        clicks = std::make_unique<InputScript>(std::vector<InputStep>{
            {InputStep::MoveTo, ptButton}, {InputStep::Press, {}}, {InputStep::Release, {}}});
        clicks->Start();
      }};
  // These empty ticks give the click time to execute before the next step counts commands and
  // replaces the input script.
  for (int i = 0; i < 60; ++i) steps.push_back([] {});
  steps.push_back([&] {
    nCommandsBeforeOutside = static_cast<int>(Commands().size());
    // The bar's bottom edge is at y 400, so 40 pixels below the button's centre lies under the
    // bar, over the site.
    POINT ptOutside = {ptButton.x, ptButton.y + 40};
    clicks = std::make_unique<InputScript>(std::vector<InputStep>{
        {InputStep::MoveTo, ptOutside}, {InputStep::Press, {}}, {InputStep::Release, {}}});
    clicks->Start();
  });
  for (int i = 0; i < 100; ++i) steps.push_back([] {});
  steps.push_back(Rescue());
  TickScript script(steps);
  ASSERT_TRUE(pMini->TrackMiniBar(0, 400, 400));
  EXPECT_FALSE(rescued);
  // The count starts at -1, so 1 also shows that the second step ran, meaning the bar outlived the
  // click on its button. The outside click must add no command to the single 501.
  EXPECT_EQ(nCommandsBeforeOutside, 1);
  EXPECT_EQ(Commands(), std::vector<WPARAM>{501});
  clicks.reset();
  PumpTestMessages(50);
}

}  // namespace
