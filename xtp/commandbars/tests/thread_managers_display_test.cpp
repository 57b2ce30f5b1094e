// Real input through the thread's hooks: a tracking client swallows the
// keys the focus window would get, a real click on the desktop closes the
// tracked bars, and a real press repeats a toolbar button while it is held.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/KeyInput.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

// Gives the same answer to whatever it is offered. The tests use 0, after which the key is
// swallowed, and 2, which lets it through to the focus window.
class CAnswerClient : public CXTPHookManagerHookAble {
 public:
  explicit CAnswerClient(int nAnswer) : m_nAnswer(nAnswer) {}
  int OnHookMessage(HWND, UINT, WPARAM&, LPARAM&, LRESULT&) override {
    ++m_nOffered;
    return m_nAnswer;
  }
  int m_nAnswer;
  int m_nOffered = 0;
};

class ThreadManagersDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::ParkPointer();
    bed = std::make_unique<CCommandBarsTestBed>(TRUE);
    // The edit is the witness: it has the focus, so a key that the hook lets through shows up as
    // text in it.
    edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 40, 150, 22,
                             bed->site.GetSafeHwnd(), nullptr, nullptr, nullptr);
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
    ::SetFocus(edit);
    PumpTestMessages(100);
  }
  // The edit is a child of the bed's site window, so it is destroyed while its parent still
  // exists.
  void TearDown() override {
    ::DestroyWindow(edit);
    bed.reset();
  }
  std::wstring EditText() {
    wchar_t sz[64] = {};
    ::GetWindowTextW(edit, sz, 64);
    return sz;
  }
  std::unique_ptr<CCommandBarsTestBed> bed;
  HWND edit = nullptr;
};

TEST_F(ThreadManagersDisplayTest, ASilentClientSwallowsRealKeysAndOneAnsweringTwoLetsThemThrough) {
  // Windows can refuse to bring a process to the foreground. The typed keys would then go to
  // another window and prove nothing, so the test is skipped.
  if (::GetFocus() != edit) GTEST_SKIP() << "the test window did not get the focus";
  CAnswerClient silent(0);
  XTPKeyboardManager()->HookKeyboard(&silent);
  ASSERT_TRUE(zel::testing::TypeKey('A'));
  PumpTestMessages(150);
  EXPECT_EQ(EditText(), L"");
  // An empty edit alone could also mean that the key never arrived. The count shows that it
  // reached the client and was stopped there.
  EXPECT_GE(silent.m_nOffered, 1);

  // The silent client stays hooked. This one is hooked later and therefore asked first, and its 2
  // settles the matter before the silent one can swallow the key.
  CAnswerClient through(2);
  XTPKeyboardManager()->HookKeyboard(&through);
  ASSERT_TRUE(zel::testing::TypeKey('B'));
  PumpTestMessages(150);
  // The key is sent without Shift, hence the small letter. The swallowed A does not turn up late
  // either.
  EXPECT_EQ(EditText(), L"b");
  XTPKeyboardManager()->UnhookKeyboard(&through);
  XTPKeyboardManager()->UnhookKeyboard(&silent);

  ASSERT_TRUE(zel::testing::TypeKey('C'));
  PumpTestMessages(150);
  EXPECT_EQ(EditText(), L"bc");
}

TEST_F(ThreadManagersDisplayTest, ARealClickOnTheDesktopClosesTheTrackedBar) {
  bed->pBar->SetTrackingMode(1, FALSE, FALSE);
  // The bar must be listed before the clicks, or the count of 0 at the end would say nothing about
  // them.
  ASSERT_EQ(XTPMouseManager()->GetTrackedCount(), 1);
  // A click on the bar itself keeps it.
  InputScript onBar({{InputStep::MoveTo, bed->ScreenPoint(150, 15)}, {InputStep::Press, {}},
                     {InputStep::Release, {}}});
  onBar.Start();
  while (!onBar.Finished()) PumpTestMessages(20);
  PumpTestMessages(100);
  EXPECT_EQ(bed->pBar->GetTrackingMode(), 1);

  InputScript onDesktop({{InputStep::MoveTo, POINT{750, 550}}, {InputStep::Press, {}},
                         {InputStep::Release, {}}});
  onDesktop.Start();
  while (!onDesktop.Finished()) PumpTestMessages(20);
  PumpTestMessages(100);
  EXPECT_EQ(bed->pBar->GetTrackingMode(), 0);
  EXPECT_EQ(XTPMouseManager()->GetTrackedCount(), 0);
}

TEST_F(ThreadManagersDisplayTest, ARealPressRepeatsAButtonUntilThePointerLeavesIt) {
  CXTPControl* pButton = bed->Add(77, CRect(0, 0, 30, 30));
  pButton->m_nExecuteOnPressInterval = 250;
  std::vector<DWORD> executions;
  DWORD dwStart = 0;
  // The callback holds references to locals of this test, so it is taken off the site again before
  // they go out of scope.
  bed->site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message == WM_COMMAND) executions.push_back(::GetTickCount() - dwStart);
  };
  // Press over the button, hold for 16 ticks of 40 ms, leave, hold, release.
  std::vector<InputStep> steps = {{InputStep::MoveTo, bed->ScreenPoint(15, 15)},
                                  {InputStep::Press, {}}};
  // These moves all go to the same point and only pass the time. Sixteen of them last 640 ms, long
  // enough for two intervals of 250 ms.
  for (int i = 0; i < 16; ++i) steps.push_back({InputStep::MoveTo, bed->ScreenPoint(15, 15)});
  for (int i = 0; i < 10; ++i) steps.push_back({InputStep::MoveTo, bed->ScreenPoint(200, 15)});
  steps.push_back({InputStep::Release, {}});
  InputScript script(steps);
  dwStart = ::GetTickCount();
  script.Start();
  while (!script.Finished()) PumpTestMessages(20);
  PumpTestMessages(200);
  bed->site.onMessage = nullptr;

  // The press alone could account for one execution; the second one proves the repeat. It also
  // keeps the loop below from passing on an empty list.
  ASSERT_GE(executions.size(), 2u);
  // Off the button from tick 18 (about 720 ms): nothing after, with slack.
  for (DWORD t : executions) EXPECT_LT(t, 900u);
  EXPECT_EQ(pButton->GetPressed(), 0);
}

}  // namespace
