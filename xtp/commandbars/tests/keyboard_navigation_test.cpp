// Keys a tracking bar is offered: arrows by orientation and reading order,
// rows of popup toolbars, Home and End, Space, Tab and Ctrl + Tab, its own
// mnemonics, the beep for keys without meaning, and keys swallowed under a
// recursive popup.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/KeyInput.h"

namespace {

// A control that holds the focus, as an edit does, and counts wheel turns.
class CFocusedControl : public CXTPControlButton {
 public:
  BOOL IsFocused() const override { return m_bFocused; }
  BOOL OnHookMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) override {
    m_nWheel += zDelta;
    return TRUE;
  }
  int OnHookKeyDown(UINT /*nChar*/, LPARAM /*lParam*/) override {
    ++m_nKeys;
    return m_nKeyAnswer;
  }
  BOOL m_bFocused = TRUE;
  int m_nWheel = 0;
  int m_nKeys = 0;
  int m_nKeyAnswer = 0;
};

class KeyboardNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed = std::make_unique<CCommandBarsTestBed>();
    bars = bed->pCommandBars;
    bar = bed->pBar;
    zel::testing::SetModifierKeys(false, false);
  }
  void TearDown() override {
    zel::testing::SetModifierKeys(false, false);
    bars->ClosePopups();
    bed.reset();
  }

  // A popup control at the slot whose popup holds one button.
  CXTPControlPopup* AddPopup(CXTPToolBar* pBar, LPCTSTR lpszCaption, int nSlot) {
    auto* pControl = CXTPControlPopup::CreatePopupControl();
    pBar->GetControls()->AddControl(pControl, 0);
    pControl->SetRect(CRect(nSlot * 50, 0, nSlot * 50 + 50, 22));
    pControl->SetCaption(lpszCaption);
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bars);
    pPopup->GetControls()->Add(xtpControlButton, 900 + nSlot)->SetCaption(L"Item");
    pControl->SetCommandBar(pPopup);
    pPopup->InternalRelease();
    return pControl;
  }
  CXTPControl* AddButton(CXTPCommandBar* pBar, int nId, LPCTSTR lpszCaption, CRect rc) {
    CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, nId);
    pControl->SetCaption(lpszCaption);
    pControl->SetRect(rc);
    bed->site.AddCommandHandler(static_cast<UINT>(nId));
    return pControl;
  }
  // A second toolbar of the manager, shown below the first.
  CXTPToolBar* AddToolBar() {
    auto* pBar = new CXTPToolBar;
    pBar->SetCommandBars(bars);
    bars->m_arrBars.Add(pBar);
    CreateTestBarWindow(pBar, &bed->site, CRect(0, 40, 300, 70));
    return pBar;
  }
  void Track(CXTPCommandBar* pBar, int nSelected) {
    pBar->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
    pBar->SetSelected(nSelected, xtpSelectKeyboardNext);
  }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPCommandBars* bars = nullptr;
  CXTPToolBar* bar = nullptr;
  CBeepCounter beeps;
};

TEST_F(KeyboardNavigationTest, ArrowsFollowTheBarsOrientationAndReadingOrder) {
  struct Row {
    XTPBarType type;
    XTPBarPosition position;
    bool bRTL;
    UINT nKey;
    int nSelected;  // after the key, from 1
    int nOpen;      // the open popup after the key
  };
  const Row rows[] = {
      {xtpBarTypeMenuBar, xtpBarTop, false, VK_LEFT, 0, -1},
      {xtpBarTypeMenuBar, xtpBarTop, true, VK_LEFT, 2, -1},
      {xtpBarTypeMenuBar, xtpBarTop, false, VK_RIGHT, 2, -1},
      {xtpBarTypeMenuBar, xtpBarTop, true, VK_RIGHT, 0, -1},
      {xtpBarTypeMenuBar, xtpBarTop, false, VK_DOWN, 1, 1},
      // Up on a title with a popup opens it as well.
      {xtpBarTypeMenuBar, xtpBarTop, false, VK_UP, 1, 1},
      {xtpBarTypeMenuBar, xtpBarTop, false, VK_HOME, 0, -1},
      {xtpBarTypeMenuBar, xtpBarTop, false, VK_END, 2, -1},
      {xtpBarTypeNormal, xtpBarLeft, false, VK_DOWN, 2, -1},
      {xtpBarTypeNormal, xtpBarLeft, false, VK_UP, 0, -1},
      {xtpBarTypeNormal, xtpBarLeft, false, VK_RIGHT, 1, 1},
      {xtpBarTypeNormal, xtpBarLeft, true, VK_LEFT, 1, 1},
      {xtpBarTypeNormal, xtpBarRight, false, VK_LEFT, 1, 1},
      {xtpBarTypeNormal, xtpBarBottom, false, VK_RIGHT, 2, -1},
  };
  AddPopup(bar, L"&File", 0);
  AddPopup(bar, L"&Edit", 1);
  AddPopup(bar, L"&View", 2);
  for (const Row& row : rows) {
    bar->m_barType = row.type;
    bar->m_barPosition = row.position;
    ::SetWindowLongW(bar->GetSafeHwnd(), GWL_EXSTYLE, row.bRTL ? WS_EX_LAYOUTRTL : 0);
    Track(bar, 1);
    EXPECT_EQ(bar->OnHookKeyDown(row.nKey, 0), 1);
    EXPECT_EQ(bar->GetSelected(), row.nSelected)
        << "type " << row.type << " position " << row.position << " rtl " << row.bRTL << " key "
        << row.nKey;
    EXPECT_EQ(bar->GetOpenPopup(), row.nOpen)
        << "type " << row.type << " position " << row.position << " key " << row.nKey;
    bars->ClosePopups();
  }
}

TEST_F(KeyboardNavigationTest, UpAndDownMoveBetweenTheRowsOfAPopupToolBar) {
  auto* pPopup = new CXTPPopupToolBar;
  pPopup->SetCommandBars(bars);
  ASSERT_TRUE(CreateTestBarWindow(pPopup, &bed->site, CRect(0, 40, 300, 100)));
  ASSERT_EQ(pPopup->GetPosition(), xtpBarPopup);
  // Two rows: lefts 0, 50, 100 at the top; 0, 40, 120 below.
  const int lefts[] = {0, 50, 100, 0, 40, 120};
  for (int i = 0; i < 6; ++i) {
    const int nTop = i < 3 ? 0 : 30;
    CXTPControl* pControl = AddButton(pPopup, 500 + i, L"B", CRect(lefts[i], nTop, lefts[i] + 30, nTop + 22));
    pControl->m_rcRow = CRect(0, nTop, 300, nTop + 30);
  }
  struct Row {
    int nFrom;
    UINT nKey;
    int nTo;
  };
  // Down: the last at or left of the start; up: the first at or right of it,
  // else the row's last.
  const Row rows[] = {{1, VK_DOWN, 4}, {0, VK_DOWN, 3}, {2, VK_DOWN, 4}, {5, VK_UP, 2},
                      {4, VK_UP, 1},   {3, VK_UP, 0},   {1, VK_RIGHT, 2}, {2, VK_LEFT, 1}};
  // Ending a popup's tracking destroys its window: it tracks throughout.
  Track(pPopup, 0);
  for (const Row& row : rows) {
    pPopup->SetSelected(row.nFrom, xtpSelectKeyboardNext);
    EXPECT_EQ(pPopup->OnHookKeyDown(row.nKey, 0), 1);
    EXPECT_EQ(pPopup->GetSelected(), row.nTo) << "from " << row.nFrom << " key " << row.nKey;
  }
  pPopup->SetTrackingMode(xtpTrackingNone, TRUE, FALSE);
  pPopup->InternalRelease();
}

TEST_F(KeyboardNavigationTest, SpaceOpensTheSystemMenuOnlyFromTheMenuBar) {
  AddPopup(bar, L"&File", 0);
  bar->m_barType = xtpBarTypeMenuBar;
  Track(bar, 0);
  EXPECT_EQ(bar->OnHookKeyDown(VK_SPACE, 0), 1);
  EXPECT_FALSE(bar->IsTrackingMode());
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, bed->site.GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(SC_KEYMENU));
  EXPECT_EQ(msg.lParam, 0x20);

  // Elsewhere Space is a key like any other: no control answers it.
  bar->m_barType = xtpBarTypeNormal;
  Track(bar, 0);
  EXPECT_EQ(bar->OnHookKeyDown(VK_SPACE, 0), 1);
  EXPECT_TRUE(bar->IsTrackingMode());
  EXPECT_EQ(beeps.Count(), 1);
  EXPECT_FALSE(::PeekMessageW(&msg, bed->site.GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
}

TEST_F(KeyboardNavigationTest, LettersSelectByMnemonicAndOthersBeepButNeverShiftOrCtrl) {
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bars);
  AddButton(pPopup, 601, L"&Copy", CRect(0, 0, 120, 20));
  AddButton(pPopup, 602, L"Paste", CRect(0, 20, 120, 40));
  AddButton(pPopup, 603, L"&Paragraph", CRect(0, 40, 120, 60));
  AddButton(pPopup, 604, L"Undo", CRect(0, 60, 120, 80));
  AddButton(pPopup, 605, L"Uppercase", CRect(0, 80, 120, 100));
  struct Row {
    UINT nKey;
    bool bCtrl;
    int nSelected;
    int nBeeps;
    int nCommand;  // the WM_COMMAND id, 0 for none
  };
  const Row rows[] = {
      {'C', false, 0, 0, 601},
      {'P', false, 2, 0, 603},  // the marked P wins over the first letter
      {'U', false, 3, 0, 0},    // two first letters: selected, not executed
      {'Z', false, 1, 1, 0},
      {'C', true, 1, 1, 0},
      {VK_SHIFT, false, 1, 0, 0},
      {VK_CONTROL, true, 1, 0, 0},
  };
  for (const Row& row : rows) {
    // An executed command closes the popup, and its window goes.
    if (!pPopup->GetSafeHwnd()) {
      ASSERT_TRUE(CreateTestBarWindow(pPopup, &bed->site, CRect(0, 40, 120, 160)));
    }
    Track(pPopup, 1);
    bed->site.Clear();
    beeps.Reset();
    zel::testing::SetModifierKeys(false, row.bCtrl);
    EXPECT_EQ(pPopup->OnHookKeyDown(row.nKey, 0), 1);
    zel::testing::SetModifierKeys(false, false);
    const std::string where = "key " + std::to_string(row.nKey) + (row.bCtrl ? " ctrl" : "");
    if (row.nCommand == 0) {
      EXPECT_EQ(pPopup->GetSelected(), row.nSelected) << where;
      EXPECT_EQ(bed->site.Count(WM_COMMAND), 0) << where;
    } else {
      ASSERT_EQ(bed->site.Count(WM_COMMAND), 1) << where;
      EXPECT_EQ(LOWORD(bed->site.Messages(WM_COMMAND)[0].wParam), row.nCommand) << where;
    }
    EXPECT_EQ(beeps.Count(), row.nBeeps) << where;
    pPopup->SetTrackingMode(xtpTrackingNone, TRUE, FALSE);
  }
  pPopup->InternalRelease();
}

TEST_F(KeyboardNavigationTest, TabGoesToAFocusedChildAndCtrlTabToTheNextToolBar) {
  AddButton(bar, 701, L"One", CRect(0, 0, 40, 22));
  CXTPControl* pCustom = AddButton(bar, 702, L"Host", CRect(40, 0, 140, 22));
  pCustom->m_controlType = xtpControlCustom;
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 40, 0, 100, 22,
                                 bar->GetSafeHwnd(), nullptr, nullptr, nullptr);
  Track(bar, 1);
  ::SetFocus(hEdit);
  if (::GetFocus() == hEdit) {
    EXPECT_EQ(bar->OnHookKeyDown(VK_TAB, 0), 2);
  }
  ::SetFocus(bed->site.GetSafeHwnd());
  ::DestroyWindow(hEdit);

  // One toolbar: Ctrl + Tab has nowhere to go and selects the next control.
  Track(bar, 0);
  zel::testing::SetModifierKeys(false, true);
  EXPECT_EQ(bar->OnHookKeyDown(VK_TAB, 0), 1);
  EXPECT_TRUE(bar->IsTrackingMode());
  EXPECT_EQ(bar->GetSelected(), 1);

  CXTPToolBar* pOther = AddToolBar();
  AddButton(pOther, 801, L"Other", CRect(0, 0, 40, 22));
  AddButton(pOther, 802, L"More", CRect(40, 0, 80, 22));
  EXPECT_EQ(bar->OnHookKeyDown(VK_TAB, 0), 1);
  zel::testing::SetModifierKeys(false, false);
  EXPECT_FALSE(bar->IsTrackingMode());
  EXPECT_EQ(pOther->GetTrackingMode(), xtpTrackingKeyboard);
  EXPECT_EQ(pOther->GetSelected(), 0);
  EXPECT_EQ(bars->m_nKeyboardTipsLevel, 1);
}

TEST_F(KeyboardNavigationTest, KeysUnderARecursivePopupAreSwallowedWithoutEffect) {
  AddPopup(bar, L"&File", 0);
  AddPopup(bar, L"&Edit", 1);
  Track(bar, 0);
  bar->m_nLockRecurse = 1;
  for (UINT nKey : {UINT(VK_RIGHT), UINT(VK_DOWN), UINT('E'), UINT(VK_ESCAPE)}) {
    EXPECT_EQ(bar->OnHookKeyDown(nKey, 0), 1) << nKey;
    EXPECT_EQ(bar->GetSelected(), 0) << nKey;
    EXPECT_EQ(bar->GetOpenPopup(), -1) << nKey;
    EXPECT_TRUE(bar->IsTrackingMode()) << nKey;
  }
  EXPECT_EQ(beeps.Count(), 0);
  EXPECT_EQ(bed->site.Count(0x285A), 0);
  bar->m_nLockRecurse = 0;
}

TEST_F(KeyboardNavigationTest, TheSiteMayChangeTheKeyAndEscapeClosesOneLevel) {
  AddPopup(bar, L"&File", 0);
  AddPopup(bar, L"&Edit", 1);
  AddPopup(bar, L"&View", 2);
  bar->m_barType = xtpBarTypeMenuBar;
  bar->m_barPosition = xtpBarTop;
  // The site turns Right into Left.
  bed->site.onMessage = [](const CCommandBarsTestSite::Message& m) {
    if (m.message == 0x285A && *reinterpret_cast<UINT*>(m.wParam) == VK_RIGHT)
      *reinterpret_cast<UINT*>(m.wParam) = VK_LEFT;
  };
  Track(bar, 1);
  EXPECT_EQ(bar->OnHookKeyDown(VK_RIGHT, 0), 1);
  EXPECT_EQ(bar->GetSelected(), 0);
  bed->site.onMessage = nullptr;

  EXPECT_EQ(bar->OnHookKeyDown(VK_DOWN, 0), 1);
  ASSERT_EQ(bar->GetOpenPopup(), 0);
  CXTPCommandBar* pPopup = bar->GetControl(0)->GetCommandBar();
  ASSERT_TRUE(pPopup->IsTrackingMode());
  EXPECT_EQ(pPopup->OnHookKeyDown(VK_ESCAPE, 0), 1);
  EXPECT_FALSE(pPopup->IsTrackingMode());
  EXPECT_EQ(bar->GetTrackingMode(), xtpTrackingKeyboard);
  EXPECT_EQ(bar->GetOpenPopup(), -1);
  EXPECT_EQ(bar->GetSelected(), 0);
  EXPECT_EQ(bar->OnHookKeyDown(VK_ESCAPE, 0), 1);
  EXPECT_FALSE(bar->IsTrackingMode());
  EXPECT_EQ(XTPMouseManager()->GetTrackedCount(), 0);
}

TEST_F(KeyboardNavigationTest, TheWheelGoesToAFocusedControlOrIsTakenByTheTrackingBar) {
  auto* pFocused = new CFocusedControl;
  bar->GetControls()->AddControl(pFocused, 0);
  AddButton(bar, 951, L"Next", CRect(60, 0, 100, 22));
  const WPARAM wWheel = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA));
  MSG msg = {bed->site.GetSafeHwnd(), WM_MOUSEWHEEL, wWheel, MAKELPARAM(10, 10)};
  // Not tracking: the wheel is the site's.
  EXPECT_FALSE(bars->PreTranslateFrameMessage(&msg));
  Track(bar, 0);
  EXPECT_TRUE(bars->PreTranslateFrameMessage(&msg));
  EXPECT_EQ(pFocused->m_nWheel, -WHEEL_DELTA);
  pFocused->m_bFocused = FALSE;
  EXPECT_TRUE(bars->PreTranslateFrameMessage(&msg));
  EXPECT_EQ(pFocused->m_nWheel, -WHEEL_DELTA);
  // A focused child window of the bar gets it.
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 22,
                                 bar->GetSafeHwnd(), nullptr, nullptr, nullptr);
  ::SetFocus(hEdit);
  if (::GetFocus() == hEdit) {
    EXPECT_FALSE(bars->PreTranslateFrameMessage(&msg));
  }
  ::DestroyWindow(hEdit);
}

TEST_F(KeyboardNavigationTest, APopupOpenedByKeyboardIsAskedForItsTipsWhenTipsAreOn) {
  AddPopup(bar, L"&File", 0);
  bar->m_barType = xtpBarTypeMenuBar;
  bar->m_barPosition = xtpBarTop;
  CXTPCommandBar* pPopup = bar->GetControl(0)->GetCommandBar();
  for (BOOL bTips : {FALSE, TRUE}) {
    bars->GetOptions()->bShowKeyboardTips = bTips;
    bars->m_nKeyboardTipsLevel = 1;
    Track(bar, 0);
    ASSERT_EQ(bar->OnHookKeyDown(VK_DOWN, 0), 1);
    ASSERT_TRUE(pPopup->IsTrackingMode());
    MSG msg;
    BOOL bAsked = FALSE;
    while (::PeekMessageW(&msg, pPopup->GetSafeHwnd(), WM_TIMER, WM_TIMER, PM_REMOVE))
      if (msg.wParam == XTP_TID_SHOWKEYBOARDTIPS) bAsked = TRUE;
    EXPECT_EQ(bAsked, bTips);
    bars->ClosePopups();
  }
}

TEST_F(KeyboardNavigationTest, AFocusedControlAnswersFirstAndCustomizeModeLetsKeysThrough) {
  auto* pFocused = new CFocusedControl;
  bar->GetControls()->AddControl(pFocused, 0);
  pFocused->SetRect(CRect(0, 0, 50, 22));
  AddButton(bar, 961, L"Next", CRect(50, 0, 100, 22));
  bar->m_barPosition = xtpBarTop;
  struct Row {
    int nControlAnswer;
    int nBarAnswer;
    int nSelected;  // after Right from 0
  };
  const Row rows[] = {{1, 1, 0}, {2, 2, 0}, {0, 1, 1}};
  for (const Row& row : rows) {
    Track(bar, 0);
    pFocused->m_nKeyAnswer = row.nControlAnswer;
    EXPECT_EQ(bar->OnHookKeyDown(VK_RIGHT, 0), row.nBarAnswer) << row.nControlAnswer;
    EXPECT_EQ(bar->GetSelected(), row.nSelected) << row.nControlAnswer;
    bars->ClosePopups();
  }
  EXPECT_EQ(pFocused->m_nKeys, 3);

  Track(bar, 0);
  bars->m_bCustomizeMode = TRUE;
  EXPECT_EQ(bar->OnHookKeyDown(VK_RIGHT, 0), 2);
  EXPECT_EQ(bar->GetSelected(), 0);
  bars->m_bCustomizeMode = FALSE;
}

TEST_F(KeyboardNavigationTest, ABarTheSiteLetsGoOfOverItsKeyAnswersAtOnce) {
  // A bar whose one outside reference is the site's.
  auto* pBar = new CXTPToolBar;
  pBar->SetCommandBars(bars);
  CreateTestBarWindow(pBar, &bed->site, CRect(0, 40, 300, 70));
  AddButton(pBar, 971, L"&Open", CRect(0, 0, 50, 22));
  Track(pBar, 0);
  // The key reaches the bar as the keyboard manager offers it; told of the
  // key, the site drops the bar.
  int nTold = 0;
  bed->site.onMessage = [pBar, &nTold](const CCommandBarsTestSite::Message& m) {
    if (m.message != 0x285A) return;
    ++nTold;
    pBar->InternalRelease();
  };
  // A letter no control has: a bar that went on would beep.
  WPARAM wKey = 'Q';
  LPARAM lKeyData = 0;
  LRESULT lResult = 0;
  EXPECT_EQ(pBar->OnHookMessage(nullptr, WM_KEYDOWN, wKey, lKeyData, lResult), 1);
  bed->site.onMessage = nullptr;
  EXPECT_EQ(nTold, 1);
  EXPECT_EQ(beeps.Count(), 0);
}

}  // namespace
