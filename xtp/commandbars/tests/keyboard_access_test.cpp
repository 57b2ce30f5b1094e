// The keyboard from the site into the bars: which control a mnemonic finds
// under each "KeyboardCuesUse", Alt + letter through the site's message
// filter, the numeric keypad, the foreground rule and the walk over the
// visible toolbars.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/KeyInput.h"

namespace {

constexpr LPARAM kAltDown = 0x20000000;

class KeyboardAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed = std::make_unique<CCommandBarsTestBed>(TRUE, new CXTPMenuBar);
    bars = bed->pCommandBars;
    menu = bed->pBar;
    menu->m_nBarID = 1;
    menu->m_barType = xtpBarTypeMenuBar;
    menu->m_barPosition = xtpBarTop;
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
    zel::testing::SetModifierKeys(false, false);
  }
  void TearDown() override {
    zel::testing::SetModifierKeys(false, false);
    bars->ClosePopups();
    bed.reset();
  }

  // Buttons of the captions, side by side, each with a command handler.
  void AddButtons(CXTPToolBar* pBar, std::vector<LPCTSTR> captions, int nFirstId) {
    int nLeft = 0;
    for (LPCTSTR lpszCaption : captions) {
      CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, nFirstId);
      pControl->SetCaption(lpszCaption);
      pControl->SetRect(CRect(nLeft, 0, nLeft + 40, 22));
      bed->site.AddCommandHandler(static_cast<UINT>(nFirstId++));
      nLeft += 40;
    }
  }
  CXTPToolBar* AddToolBar(int nTop) {
    auto* pBar = new CXTPToolBar;
    pBar->SetCommandBars(bars);
    bars->m_arrBars.Add(pBar);
    CreateTestBarWindow(pBar, &bed->site, CRect(0, nTop, 300, nTop + 30));
    return pBar;
  }
  MSG AltKey(UINT nKey) const {
    MSG msg = {bed->site.GetSafeHwnd(), WM_SYSKEYDOWN, nKey, kAltDown | 1};
    return msg;
  }
  bool Foreground() const { return ::GetForegroundWindow() == bed->site.GetSafeHwnd(); }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPCommandBars* bars = nullptr;
  CXTPToolBar* menu = nullptr;
};

TEST_F(KeyboardAccessTest, FindMnemonicControlFollowsMarkersFirstLettersAndCuesUse) {
  struct Row {
    std::vector<LPCTSTR> captions;
    UINT nKey;
    int nCuesUse;
    int nSelected;  // the menu bar's selection before the search
    int nFound;     // -1: none
    BOOL bAmbiguous;
  };
  const Row rows[] = {
      {{L"&File", L"&Edit", L"&Find"}, 'F', 1, -1, 0, TRUE},
      {{L"&File", L"&Edit", L"&Find"}, 'F', 1, 0, 2, TRUE},
      {{L"&File", L"&Edit", L"&Find"}, 'F', 1, 2, 0, TRUE},
      {{L"File", L"Edit"}, 'E', 1, -1, 1, FALSE},
      {{L"File", L"Edit"}, 'E', 5, -1, -1, FALSE},  // first letters do not count
      {{L"File", L"&Edit"}, 'E', 5, -1, 1, FALSE},
      {{L"Save", L"Send"}, 'S', 1, -1, 0, TRUE},
      {{L"Save", L"&Send"}, 'S', 1, -1, 1, FALSE},  // the marker wins
      {{L"A && B", L"&Bold"}, 'B', 1, -1, 1, FALSE},
      {{L"A && B", L"&Bold"}, 'A', 1, -1, 0, FALSE},
      {{L"End&", L"Exit"}, 'E', 1, -1, 0, TRUE},  // a trailing "&" marks nothing
      {{L"&1 Recent", L"Tools"}, VK_NUMPAD1, 1, -1, 0, FALSE},
      {{L"&File", L"Edit"}, 'X', 1, -1, -1, FALSE},
  };
  for (const Row& row : rows) {
    menu->GetControls()->RemoveAll();
    AddButtons(menu, row.captions, 100);
    bars->GetOptions()->keyboardCuesUse = row.nCuesUse;
    menu->m_nSelected = row.nSelected;
    BOOL bAmbiguous = -1;
    CXTPControl* pFound = bars->FindMnemonicControl(menu, row.nKey, bAmbiguous);
    const std::string where = std::string(CStringA(row.captions[0])) + " key " +
                              std::to_string(row.nKey) + " use " + std::to_string(row.nCuesUse) +
                              " from " + std::to_string(row.nSelected);
    EXPECT_EQ(pFound ? pFound->GetIndex() : -1, row.nFound) << where;
    if (pFound) {
      EXPECT_EQ(bAmbiguous, row.bAmbiguous) << where;
    }
    menu->m_nSelected = -1;
  }
}

TEST_F(KeyboardAccessTest, DisabledControlsAndCaptionsOfOtherToolBarsFollowTheirRules) {
  AddButtons(menu, {L"&File", L"&Format"}, 100);
  menu->GetControl(0)->SetEnabled(FALSE);
  BOOL bAmbiguous = FALSE;
  CXTPControl* pFound = bars->FindMnemonicControl(menu, 'F', bAmbiguous);
  ASSERT_NE(pFound, nullptr);
  EXPECT_EQ(pFound->GetIndex(), 1);
  EXPECT_FALSE(bAmbiguous);

  // Past the menu bar's end the walk goes on in the next visible toolbar;
  // a first letter there counts only while that toolbar tracks.
  CXTPToolBar* pTools = AddToolBar(40);
  AddButtons(pTools, {L"&Print", L"Zoom"}, 200);
  pFound = bars->FindMnemonicControl(menu, 'P', bAmbiguous);
  ASSERT_NE(pFound, nullptr);
  EXPECT_EQ(pFound->GetParent(), pTools);
  EXPECT_EQ(bars->FindMnemonicControl(menu, 'Z', bAmbiguous), nullptr);
  pTools->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  pFound = bars->FindMnemonicControl(menu, 'Z', bAmbiguous);
  ASSERT_NE(pFound, nullptr);
  EXPECT_EQ(pFound->GetIndex(), 1);
  pTools->SetTrackingMode(xtpTrackingNone, TRUE, FALSE);

  // Without bit 0x1 only the menu bar answers.
  bars->GetOptions()->keyboardCuesUse = 0;
  EXPECT_EQ(bars->FindMnemonicControl(menu, 'P', bAmbiguous), nullptr);
  // A hidden toolbar is passed over.
  bars->GetOptions()->keyboardCuesUse = 1;
  pTools->SetVisible(FALSE);
  EXPECT_EQ(bars->FindMnemonicControl(menu, 'P', bAmbiguous), nullptr);
}

TEST_F(KeyboardAccessTest, InCustomizeModeAControlDisabledOfItsOwnStaysSkipped) {
  // Customize mode enables what takes its state from an action, not a
  // control that is disabled itself.
  AddButtons(menu, {L"&File", L"&Format"}, 100);
  menu->GetControl(0)->SetEnabled(FALSE);
  bars->m_bCustomizeMode = TRUE;
  BOOL bAmbiguous = TRUE;
  CXTPControl* pFound = bars->FindMnemonicControl(menu, 'F', bAmbiguous);
  bars->m_bCustomizeMode = FALSE;
  ASSERT_NE(pFound, nullptr);
  EXPECT_EQ(pFound->GetIndex(), 1);
  EXPECT_FALSE(bAmbiguous);
}

TEST_F(KeyboardAccessTest, AltAndALetterEntersTheMenuBarAndExecutesAnUnambiguousControl) {
  if (!Foreground()) GTEST_SKIP() << "the test window is not in the foreground";
  AddButtons(menu, {L"&File", L"&Edit", L"&Find"}, 100);
  struct Row {
    int nCuesUse;
    bool bNumpadOption;
    UINT nKey;
    BOOL bConsumed;
    int nCommand;   // WM_COMMAND id, 0 for none
    int nSelected;  // the menu bar's selection after, -1 when it does not track
  };
  const Row rows[] = {
      {1, false, 'E', TRUE, 101, -1},   // executed: the button ends the tracking
      {1, false, 'F', TRUE, 0, 0},      // ambiguous: selected only
      {2, false, 'E', FALSE, 0, -1},    // mnemonics off
      {1, false, VK_F5, FALSE, 0, -1},  // no character
  };
  for (const Row& row : rows) {
    bars->GetOptions()->keyboardCuesUse = row.nCuesUse;
    bars->GetOptions()->bUseNumpadMnemonics = row.bNumpadOption;
    bed->site.Clear();
    MSG msg = AltKey(row.nKey);
    EXPECT_EQ(bars->PreTranslateFrameMessage(&msg), row.bConsumed) << row.nKey;
    EXPECT_EQ(bed->site.Count(WM_COMMAND), row.nCommand ? 1 : 0) << row.nKey;
    if (row.nCommand && bed->site.Count(WM_COMMAND) == 1) {
      EXPECT_EQ(LOWORD(bed->site.Messages(WM_COMMAND)[0].wParam), row.nCommand);
    }
    if (row.nSelected >= 0) {
      EXPECT_EQ(menu->GetTrackingMode(), xtpTrackingKeyboard) << row.nKey;
      EXPECT_EQ(menu->GetSelected(), row.nSelected) << row.nKey;
      EXPECT_EQ(bars->m_nKeyboardTipsLevel, 1);
    }
    bars->ClosePopups();
  }
}

TEST_F(KeyboardAccessTest, NumericKeypadDigitsAnswerOnlyWithTheOption) {
  if (!Foreground()) GTEST_SKIP() << "the test window is not in the foreground";
  AddButtons(menu, {L"&1 First", L"&2 Second"}, 100);
  MSG msg = AltKey(VK_NUMPAD2);
  EXPECT_FALSE(bars->PreTranslateFrameMessage(&msg));
  EXPECT_EQ(bed->site.Count(WM_COMMAND), 0);
  bars->GetOptions()->bUseNumpadMnemonics = TRUE;
  EXPECT_TRUE(bars->PreTranslateFrameMessage(&msg));
  ASSERT_EQ(bed->site.Count(WM_COMMAND), 1);
  EXPECT_EQ(LOWORD(bed->site.Messages(WM_COMMAND)[0].wParam), 101);
}

TEST_F(KeyboardAccessTest, AltDoesNothingWhileAnotherWindowIsInTheForeground) {
  AddButtons(menu, {L"&File", L"&Edit"}, 100);
  bars->m_bUseKeyboardCues = TRUE;
  bars->m_bKeyboardCuesVisible = FALSE;
  CCommandBarsTestSite other;
  ASSERT_TRUE(other.CreateSite(CRect(600, 100, 700, 200), TRUE));
  ::SetForegroundWindow(other.GetSafeHwnd());
  if (::GetForegroundWindow() != other.GetSafeHwnd()) GTEST_SKIP() << "no foreground change";
  MSG msgAlt = AltKey(VK_MENU);
  MSG msgE = AltKey('E');
  EXPECT_FALSE(bars->PreTranslateFrameMessage(&msgAlt));
  EXPECT_FALSE(bars->PreTranslateFrameMessage(&msgE));
  EXPECT_FALSE(bars->IsKeyboardCuesVisible());
  EXPECT_FALSE(menu->IsTrackingMode());
  EXPECT_EQ(bed->site.Count(WM_COMMAND), 0);

  ::SetForegroundWindow(bed->site.GetSafeHwnd());
  if (!Foreground()) return;
  EXPECT_FALSE(bars->PreTranslateFrameMessage(&msgAlt));
  EXPECT_TRUE(bars->IsKeyboardCuesVisible());
  // A key release without tracked bars hides them again.
  MSG msgUp = {bed->site.GetSafeHwnd(), WM_SYSKEYUP, VK_MENU, 0};
  EXPECT_FALSE(bars->PreTranslateFrameMessage(&msgUp));
  EXPECT_FALSE(bars->IsKeyboardCuesVisible());
}

TEST_F(KeyboardAccessTest, ShiftWithTheIgnoreFlagAndReleasesWhileBarsTrack) {
  if (!Foreground()) GTEST_SKIP() << "the test window is not in the foreground";
  AddButtons(menu, {L"&File", L"&Edit"}, 100);
  bars->m_bIgnoreShiftMenuKey = TRUE;
  zel::testing::SetModifierKeys(true, false);
  MSG msg = AltKey('E');
  EXPECT_FALSE(bars->PreTranslateFrameMessage(&msg));
  EXPECT_EQ(bed->site.Count(WM_COMMAND), 0);
  zel::testing::SetModifierKeys(false, false);

  // While a bar tracks, key releases and context menus go to the bars.
  menu->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  MSG msgUp = {bed->site.GetSafeHwnd(), WM_SYSKEYUP, 'E', 0};
  EXPECT_TRUE(bars->PreTranslateFrameMessage(&msgUp));
  MSG msgMenu = {bed->site.GetSafeHwnd(), WM_CONTEXTMENU, 0, -1};
  EXPECT_TRUE(bars->PreTranslateFrameMessage(&msgMenu));
  EXPECT_TRUE(menu->IsTrackingMode());
  menu->SetTrackingMode(xtpTrackingNone, TRUE, FALSE);
  EXPECT_FALSE(bars->PreTranslateFrameMessage(&msgMenu));
}

TEST_F(KeyboardAccessTest, GetNextVisibleBarWalksRoundOverShownBars) {
  CXTPToolBar* pSecond = AddToolBar(40);
  CXTPToolBar* pThird = AddToolBar(80);
  struct Row {
    bool visible[3];
    int nIndex;
    int nDirection;
    int nResult;
  };
  const Row rows[] = {
      {{true, true, true}, 0, +1, 1},   {{true, true, true}, 2, +1, 0},
      {{true, true, true}, 0, -1, 2},   {{true, false, true}, 0, +1, 2},
      {{true, false, false}, 0, +1, 0},  // only the start: the start
      {{false, false, true}, -1, +1, 2}, {{true, false, false}, -1, -1, 0},
      {{false, false, false}, -1, +1, -1},  // from -1 no wrapping
      {{false, false, false}, 7, +1, -1},   // an index off the list: as -1
  };
  CXTPToolBar* bars3[] = {menu, pSecond, pThird};
  for (const Row& row : rows) {
    for (int i = 0; i < 3; ++i) bars3[i]->SetVisible(row.visible[i]);
    EXPECT_EQ(bars->GetNextVisibleBar(row.nIndex, row.nDirection), row.nResult)
        << row.visible[0] << row.visible[1] << row.visible[2] << " from " << row.nIndex << " by "
        << row.nDirection;
  }
  // A bar shown with an empty window does not count.
  for (CXTPToolBar* pBar : bars3) pBar->SetVisible(TRUE);
  ::SetWindowPos(pSecond->GetSafeHwnd(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(bars->GetNextVisibleBar(0, +1), 2);

  CXTPCommandBars empty;
  EXPECT_EQ(empty.GetNextVisibleBar(0, +1), -1);
}

TEST_F(KeyboardAccessTest, ActivateNextBarEntersTheToolBarWithItsFirstControl) {
  AddButtons(menu, {L"&File"}, 100);
  EXPECT_FALSE(bars->ActivateNextBar(menu, +1));  // a single bar
  CXTPToolBar* pTools = AddToolBar(40);
  AddButtons(pTools, {L"One", L"Two"}, 200);
  pTools->GetControl(0)->SetFlags(xtpFlagSkipFocus);
  bars->m_bUseKeyboardCues = TRUE;
  bars->m_bKeyboardCuesVisible = FALSE;
  ASSERT_TRUE(bars->ActivateNextBar(menu, -1));
  EXPECT_EQ(pTools->GetTrackingMode(), xtpTrackingKeyboard);
  EXPECT_EQ(pTools->GetSelected(), 1);
  EXPECT_TRUE(bars->IsKeyboardCuesVisible());
  // Direction 0 enters the bar given.
  ASSERT_TRUE(bars->ActivateNextBar(menu, 0));
  EXPECT_FALSE(pTools->IsTrackingMode());
  EXPECT_EQ(menu->GetTrackingMode(), xtpTrackingKeyboard);
  EXPECT_EQ(menu->GetSelected(), 0);
  // Leaving tracking hides the cues that only the keyboard showed.
  menu->SetTrackingMode(xtpTrackingNone, TRUE, FALSE);
  EXPECT_FALSE(bars->IsKeyboardCuesVisible());
  pTools->SetVisible(FALSE);
  EXPECT_FALSE(bars->ActivateNextBar(menu, +1));
}

TEST_F(KeyboardAccessTest, GetMenuBarIsTheFirstBarOfIdOneOnlyWhenItIsAMenuBar) {
  EXPECT_EQ(static_cast<CXTPToolBar*>(bars->GetMenuBar()), menu);
  // A plain toolbar of id 1 ahead of the menu bar hides it, whatever type
  // it claims.
  CXTPToolBar* pSecond = AddToolBar(40);
  pSecond->m_nBarID = 1;
  pSecond->m_barType = xtpBarTypeMenuBar;
  bars->m_arrBars.RemoveAt(1);
  bars->m_arrBars.InsertAt(0, pSecond);
  EXPECT_EQ(bars->GetMenuBar(), nullptr);
  EXPECT_EQ(bars->IndexOf(pSecond), 0);
  // Behind the menu bar it changes nothing.
  bars->m_arrBars.RemoveAt(0);
  bars->m_arrBars.Add(pSecond);
  EXPECT_EQ(static_cast<CXTPToolBar*>(bars->GetMenuBar()), menu);
}

}  // namespace
