// Real keys into the bars: a modal context menu typed into while its own
// loop runs, Alt + letter on a menu bar the site's messages reach through
// the manager, and navigation between the menu bar and its popups.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/ManagerInputTesting.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/KeyInput.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

// The keys are real input, so they go to whichever window has the focus. SetUp therefore gives it
// to the site, and each test asks Focused() first and skips, rather than fails, when the desktop
// refused.
class MenuKeyboardDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A pointer resting where a popup opens could select a row by hovering and throw off the
    // arrow-key counts.
    zel::testing::ParkPointer();
    bed = std::make_unique<CCommandBarsTestBed>(TRUE, new CXTPMenuBar);
    bars = bed->pCommandBars;
    menu = bed->pBar;
    menu->m_nBarID = 1;
    menu->m_barType = xtpBarTypeMenuBar;
    menu->m_barPosition = xtpBarTop;
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
    ::SetFocus(bed->site.GetSafeHwnd());
    // Lets the messages raised by the activation run before a test reads the focus or plays keys.
    PumpTestMessages(100);
  }
  void TearDown() override {
    // Popups close while the manager still exists. The bed owns it and the menu bar, so bars and
    // menu dangle once the bed is reset.
    bars->ClosePopups();
    bed.reset();
  }

  bool Focused() const { return ::GetFocus() == bed->site.GetSafeHwnd(); }

  // A menu-bar title whose popup holds buttons of the ids, captioned.
  CXTPControlPopup* AddMenu(LPCTSTR lpszCaption, int nLeft,
                            std::vector<std::pair<int, LPCTSTR>> items) {
    auto* pControl = CXTPControlPopup::CreatePopupControl();
    // Titles take their index from the order of the calls, and that index is what GetSelected and
    // GetOpenPopup are compared with. Each is 50 wide, so nLeft of 0, 50 and 100 puts titles 0, 1
    // and 2 side by side.
    bed->Add(0, CRect(nLeft, 0, nLeft + 50, 22), pControl);
    pControl->SetCaption(lpszCaption);
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bars);
    for (auto& item : items) pPopup->GetControls()->Add(xtpControlButton, item.first)->SetCaption(item.second);
    pControl->SetCommandBar(pPopup);
    // Gives up the reference from CreatePopupBar; from here the popup lives through its title, and
    // tests that fetch it with GetCommandBar must not release it.
    pPopup->InternalRelease();
    return pControl;
  }

  // For the menu bar only: a context menu runs its own loop inside TrackPopupMenu and is typed
  // into by a started InputScript instead.
  void Play(std::vector<InputStep> steps) { PlayThroughManager(bars, std::move(steps)); }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPCommandBars* bars = nullptr;
  CXTPToolBar* menu = nullptr;
};

// With TPM_RETURNCMD the answer is the chosen id, or 0 after Escape, and the site gets no
// WM_COMMAND. Without it the answer is 1 even after Escape, and a choice shows only as a message
// to the site.
TEST_F(MenuKeyboardDisplayTest, TrackPopupMenuAnswersTheChosenCommandOrOneAsTheFlagsSay) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  struct Row {
    UINT nFlags;
    std::vector<WORD> keys;
    int nResult;
    int nCommands;  // WM_COMMAND messages the site got
  };
  // Commands without a handler are disabled by the popup's update.
  bed->site.AddCommandHandler(101);
  bed->site.AddCommandHandler(102);
  // No row is selected when the menu opens, so the first Down lands on 101 and the second on 102.
  const Row rows[] = {
      {TPM_RETURNCMD, {VK_DOWN, VK_DOWN, VK_RETURN}, 102, 0},
      {TPM_RETURNCMD, {VK_ESCAPE}, 0, 0},
      {0, {VK_DOWN, VK_RETURN}, 1, 1},
      {0, {VK_ESCAPE}, 1, 0},
  };
  for (const Row& row : rows) {
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bars);
    pPopup->GetControls()->Add(xtpControlButton, 101)->SetCaption(L"&Open");
    pPopup->GetControls()->Add(xtpControlButton, 102)->SetCaption(L"&Save");
    // The command count is per row, so messages of the row before must go.
    bed->site.Clear();
    std::vector<InputStep> steps;
    for (WORD vk : row.keys) steps.push_back({InputStep::Key, {}, vk});
    InputScript typing(steps, 60, 3000);
    // Started before the call, because TrackPopupMenu returns only when the menu has ended; the
    // keys arrive while its loop runs.
    typing.Start();
    const int nResult =
        CXTPCommandBars::TrackPopupMenu(pPopup, row.nFlags, 200, 150, &bed->site);
    EXPECT_EQ(nResult, row.nResult) << "flags " << row.nFlags << ", keys " << row.keys.size();
    EXPECT_EQ(bed->site.Count(WM_COMMAND), row.nCommands) << "flags " << row.nFlags;
    EXPECT_FALSE(pPopup->IsTrackingMode());
    EXPECT_EQ(pPopup->m_pReturnCmd, nullptr);
    pPopup->InternalRelease();
  }
  if (bed->site.Count(WM_COMMAND) == 1) {
    EXPECT_EQ(LOWORD(bed->site.Messages(WM_COMMAND)[0].wParam), 101);
  }
}

// F belongs to both File (title 0) and Find (title 2), so each press only moves the selection: 0,
// then 2, then round to 0. Edit is passed over, and no popup opens.
TEST_F(MenuKeyboardDisplayTest, AltAndAnAmbiguousLetterCycleTheMenuBarWithoutOpening) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  AddMenu(L"&File", 0, {{201, L"&New"}});
  AddMenu(L"&Edit", 50, {{301, L"&Undo"}});
  AddMenu(L"&Find", 100, {{401, L"&Next"}});

  // Alt stays down across the Play calls; its release comes only with the last F, so the state
  // between presses can be checked.
  Play({{InputStep::KeyDown, {}, VK_MENU}, {InputStep::Key, {}, 'F'}});
  EXPECT_EQ(menu->GetSelected(), 0);
  EXPECT_EQ(menu->GetTrackingMode(), xtpTrackingKeyboard);
  EXPECT_EQ(menu->GetOpenPopup(), -1);
  Play({{InputStep::Key, {}, 'F'}});
  EXPECT_EQ(menu->GetSelected(), 2);
  EXPECT_EQ(menu->GetOpenPopup(), -1);
  Play({{InputStep::Key, {}, 'F'}, {InputStep::KeyUp, {}, VK_MENU}});
  EXPECT_EQ(menu->GetSelected(), 0);
  EXPECT_EQ(menu->GetOpenPopup(), -1);
}

TEST_F(MenuKeyboardDisplayTest, ArrowsAndEscapeWalkBetweenTheMenuBarAndItsPopups) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  AddMenu(L"&File", 0, {{201, L"&New"}, {202, L"&Close"}});
  CXTPControlPopup* pEdit = AddMenu(L"&Edit", 50, {{301, L"&Undo"}, {302, L"&Redo"}});
  CXTPCommandBar* pEditPopup = pEdit->GetCommandBar();

  // A single mnemonic opens its menu with the first item selected.
  Play({{InputStep::KeyDown, {}, VK_MENU}, {InputStep::Key, {}, 'E'},
        {InputStep::KeyUp, {}, VK_MENU}});
  // The steps below build on this open popup, so a failure here stops the test.
  ASSERT_EQ(menu->GetOpenPopup(), 1);
  ASSERT_TRUE(pEditPopup->IsTrackingMode());
  EXPECT_EQ(pEditPopup->GetSelected(), 0);

  Play(InputScript::Keys({VK_DOWN}));
  EXPECT_EQ(pEditPopup->GetSelected(), 1);

  // Escape closes the popup alone; the title stays selected.
  Play(InputScript::Keys({VK_ESCAPE}));
  EXPECT_FALSE(pEditPopup->IsTrackingMode());
  EXPECT_EQ(menu->GetOpenPopup(), -1);
  EXPECT_EQ(menu->GetTrackingMode(), xtpTrackingKeyboard);
  EXPECT_EQ(menu->GetSelected(), 1);

  // With no popup open, Left moves between titles, from 1 to 0, and leaves the new one closed;
  // Down is what opens it.
  Play(InputScript::Keys({VK_LEFT}));
  EXPECT_EQ(menu->GetSelected(), 0);
  EXPECT_EQ(menu->GetOpenPopup(), -1);

  Play(InputScript::Keys({VK_DOWN}));
  EXPECT_EQ(menu->GetOpenPopup(), 0);

  // The first Escape closes the popup and the second takes the menu bar itself out of keyboard
  // tracking, so nothing stays in the mouse manager's list.
  Play(InputScript::Keys({VK_ESCAPE, VK_ESCAPE}));
  EXPECT_EQ(menu->GetOpenPopup(), -1);
  EXPECT_FALSE(menu->IsTrackingMode());
  EXPECT_EQ(XTPMouseManager()->GetTrackedCount(), 0);
}

TEST_F(MenuKeyboardDisplayTest, AltAloneShowsHiddenCuesAndItsReleaseHidesThem) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  // Cues start in use but hidden, so that Alt going down makes a visible change.
  bars->m_bUseKeyboardCues = TRUE;
  bars->m_bKeyboardCuesVisible = FALSE;
  // Press and release are played apart, so the cues can be read while Alt is still held.
  Play({{InputStep::KeyDown, {}, VK_MENU}});
  EXPECT_TRUE(bars->IsKeyboardCuesVisible());
  Play({{InputStep::KeyUp, {}, VK_MENU}});
  EXPECT_FALSE(bars->IsKeyboardCuesVisible());
}

TEST_F(MenuKeyboardDisplayTest, AClickOutsideEndsTheMenuAndReachesTheWindowUnderThePointer) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 60, 140,
                                 22, bed->site.GetSafeHwnd(), nullptr, nullptr, nullptr);
  PumpTestMessages(50);
  // The centre of the edit control: it covers x 10 to 150 and y 60 to 82 in the site's client
  // area. The script needs screen coordinates, hence the conversion.
  POINT pt = {80, 71};
  ::ClientToScreen(bed->site.GetSafeHwnd(), &pt);
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bars);
  pPopup->GetControls()->Add(xtpControlButton, 101)->SetCaption(L"&Open");
  InputScript click({{InputStep::MoveTo, pt}, {InputStep::Press, {}}, {InputStep::Release, {}}},
                    60, 3000);
  click.Start();
  const DWORD dwStart = ::GetTickCount();
  EXPECT_EQ(CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RETURNCMD, 400, 150, &bed->site), 0);
  // Bounds the wait: the click must end the menu's loop, with 0 because no command was chosen.
  EXPECT_LT(::GetTickCount() - dwStart, 2500u);
  while (!click.Finished()) PumpTestMessages(20);
  // The click's last messages may still be queued after the menu has ended, and the edit control
  // takes the focus only when it handles the press.
  PumpTestMessages(150);
  EXPECT_FALSE(pPopup->IsTrackingMode());
  // An edit control takes the focus on a button press, so this shows the press was passed on and
  // not swallowed by the closing menu.
  EXPECT_EQ(::GetFocus(), hEdit);
  pPopup->InternalRelease();
  ::DestroyWindow(hEdit);
}

}  // namespace
