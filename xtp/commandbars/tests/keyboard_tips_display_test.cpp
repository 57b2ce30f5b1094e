// Keyboard tips typed with real keys: the bar's keyboard hook passes the
// letters to the tips, a popup opened by its tip shows its own tips by
// itself, and the last letter executes its command.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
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

class KeyboardTipsDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::ParkPointer();
    bed = std::make_unique<CCommandBarsTestBed>(TRUE, new CXTPMenuBar);
    bars = bed->pCommandBars;
    bars->GetOptions()->bShowKeyboardTips = TRUE;
    menu = bed->pBar;
    menu->m_nBarID = 1;
    menu->m_barType = xtpBarTypeMenuBar;
    menu->m_barPosition = xtpBarTop;
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
    ::SetFocus(bed->site.GetSafeHwnd());
    PumpTestMessages(100);
  }
  void TearDown() override {
    bars->HideKeyboardTips();
    bars->ClosePopups();
    menu->SetTrackingMode(FALSE, TRUE, FALSE);
    bed.reset();
  }

  bool Focused() const { return ::GetFocus() == bed->site.GetSafeHwnd(); }

  CXTPControl* AddButton(int nId, LPCTSTR lpszCaption, int nLeft) {
    CXTPControl* pControl = bed->Add(nId, CRect(nLeft, 0, nLeft + 50, 22));
    pControl->SetCaption(lpszCaption);
    bed->site.AddCommandHandler(nId);
    return pControl;
  }
  // A title whose popup (one of the manager, so its commands still reach
  // the site after it closes) holds captioned buttons.
  CXTPPopupBar* AddMenu(LPCTSTR lpszCaption, int nLeft,
                        std::vector<std::pair<int, LPCTSTR>> items) {
    auto* pControl = CXTPControlPopup::CreatePopupControl();
    bed->Add(0, CRect(nLeft, 0, nLeft + 50, 22), pControl);
    pControl->SetCaption(lpszCaption);
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bars);
    for (auto& item : items) {
      pPopup->GetControls()->Add(xtpControlButton, item.first)->SetCaption(item.second);
      bed->site.AddCommandHandler(item.first);
    }
    pControl->SetCommandBar(pPopup);
    pPopup->InternalRelease();
    return pPopup;
  }
  // The menu bar entered by keyboard with its tips shown, as the keys that
  // start navigation leave it.
  void EnterWithTips() {
    menu->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
    bars->ShowKeyboardTips(menu, 1);
  }

  std::vector<std::wstring> TipTexts() const {
    std::vector<std::wstring> texts;
    for (INT_PTR i = 0; i < bars->m_keyboardTips.GetSize(); ++i)
      texts.emplace_back(bars->m_keyboardTips[i]->m_strTip.GetString());
    return texts;
  }
  int VisibleTipWindows() const {
    int n = 0;
    for (INT_PTR i = 0; i < bars->m_keyboardTips.GetSize(); ++i)
      if (::IsWindowVisible(bars->m_keyboardTips[i]->GetSafeHwnd())) ++n;
    return n;
  }
  std::vector<WPARAM> Commands() const {
    std::vector<WPARAM> ids;
    for (const auto& m : bed->site.Messages(WM_COMMAND)) ids.push_back(m.wParam);
    return ids;
  }

  void Type(std::initializer_list<WORD> keys) { PlayThroughManager(bars, InputScript::Keys(keys)); }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPCommandBars* bars = nullptr;
  CXTPToolBar* menu = nullptr;
};

TEST_F(KeyboardTipsDisplayTest, TwoTypedLettersNarrowThenExecuteTheButton) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  AddButton(101, L"Save", 0);
  AddButton(102, L"Send", 50);
  AddButton(103, L"Print", 100);
  EnterWithTips();
  ASSERT_EQ(TipTexts(), (std::vector<std::wstring>{L"SA", L"SE", L"P"}));
  EXPECT_EQ(VisibleTipWindows(), 3);

  Type({'S'});
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"SA", L"SE"}));
  EXPECT_EQ(bars->m_nKeyboardTipsTyped, 1);
  EXPECT_TRUE(Commands().empty());

  Type({'E'});
  EXPECT_EQ(Commands(), (std::vector<WPARAM>{102}));
  EXPECT_EQ(bars->m_keyboardTips.GetSize(), 0);
  EXPECT_EQ(bars->GetKeyboardTipsLevel(menu), 0);
}

TEST_F(KeyboardTipsDisplayTest, APopupOpenedByItsTipShowsItsOwnTips) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  CXTPPopupBar* pFile = AddMenu(L"&File", 0, {{201, L"&New"}, {202, L"&Open"}});
  AddMenu(L"&Edit", 50, {{301, L"&Undo"}});
  EnterWithTips();
  ASSERT_EQ(TipTexts(), (std::vector<std::wstring>{L"F", L"E"}));

  // No one posts the request by hand: opening by keyboard does.
  Type({'F'});
  ASSERT_TRUE(pFile->IsTrackingMode());
  EXPECT_EQ(XTPMouseManager()->GetTopTracked(), pFile);
  EXPECT_EQ(pFile->GetKeyboardTipsLevel(), 1);
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"N", L"O"}));
  EXPECT_EQ(VisibleTipWindows(), 2);

  Type({'O'});
  EXPECT_EQ(Commands(), (std::vector<WPARAM>{202}));
  EXPECT_FALSE(pFile->IsTrackingMode());
  EXPECT_FALSE(menu->IsTrackingMode());
  EXPECT_EQ(bars->m_keyboardTips.GetSize(), 0);
  EXPECT_EQ(XTPMouseManager()->GetTrackedCount(), 0);
}

TEST_F(KeyboardTipsDisplayTest, EscapeFromThePopupBringsBackTheBarsTips) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  CXTPPopupBar* pFile = AddMenu(L"&File", 0, {{201, L"&New"}});
  AddMenu(L"&Edit", 50, {{301, L"&Undo"}});
  EnterWithTips();
  Type({'F'});
  ASSERT_EQ(TipTexts(), (std::vector<std::wstring>{L"N"}));

  Type({VK_ESCAPE});
  EXPECT_FALSE(pFile->IsTrackingMode());
  EXPECT_TRUE(menu->IsTrackingMode());
  EXPECT_EQ(bars->GetKeyboardTipsLevel(menu), 1);
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"F", L"E"}));

  Type({'E'});
  EXPECT_EQ(XTPMouseManager()->GetTopTracked(), menu->GetControl(1)->GetCommandBar());
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"U"}));
}

TEST_F(KeyboardTipsDisplayTest, ALetterNoTipStartsWithIsIgnoredAndKeepsTheTips) {
  if (!Focused()) GTEST_SKIP() << "the test window did not get the focus";
  AddButton(101, L"Save", 0);
  AddButton(102, L"Print", 50);
  EnterWithTips();
  ASSERT_EQ(TipTexts(), (std::vector<std::wstring>{L"S", L"P"}));
  Type({'Q'});
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"S", L"P"}));
  EXPECT_EQ(VisibleTipWindows(), 2);
  EXPECT_TRUE(menu->IsTrackingMode());
  Type({'P'});
  EXPECT_EQ(Commands(), (std::vector<WPARAM>{102}));
}

}  // namespace
