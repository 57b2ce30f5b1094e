// Keyboard tips: the letters each control gets, where the tip windows go,
// how typing narrows and completes them, and when they are not shown.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/Fuzz.h"

namespace {

class KeyboardTipsTest : public ::testing::Test {
 protected:
  void SetUp() override { bed.pCommandBars->GetOptions()->bShowKeyboardTips = TRUE; }
  void TearDown() override { bed.pCommandBars->HideKeyboardTips(); }

  // Buttons side by side, 40 pixels wide.
  CXTPControl* AddButton(LPCTSTR lpszCaption, LPCTSTR lpszTip = nullptr) {
    const int n = bed.pBar->GetControlCount();
    CXTPControl* pControl = bed.Add(100 + n, CRect(4 + 40 * n, 2, 44 + 40 * n, 26));
    pControl->SetCaption(lpszCaption);
    if (lpszTip) pControl->SetKeyboardTip(lpszTip);
    return pControl;
  }

  std::vector<std::wstring> TipTexts() const {
    std::vector<std::wstring> texts;
    for (INT_PTR i = 0; i < bed.pCommandBars->m_keyboardTips.GetSize(); ++i)
      texts.emplace_back(bed.pCommandBars->m_keyboardTips[i]->m_strTip.GetString());
    return texts;
  }

  CXTPCommandBarKeyboardTip* TipOf(CCmdTarget* pOwner) const {
    for (INT_PTR i = 0; i < bed.pCommandBars->m_keyboardTips.GetSize(); ++i)
      if (bed.pCommandBars->m_keyboardTips[i]->m_pOwner == pOwner)
        return bed.pCommandBars->m_keyboardTips[i];
    return nullptr;
  }

  CCommandBarsTestBed bed;
  CBeepCounter beeps;
};

TEST_F(KeyboardTipsTest, LettersFromCaptionsMnemonicsAndExplicitTips) {
  struct Case {
    const char* name;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> controls;  // caption, tip
    std::vector<std::wstring> expected;
  } cases[] = {
      {"shared first letter", {{L"Save", nullptr}, {L"Send", nullptr}}, {L"SA", L"SE"}},
      {"single letters count", {{L"S", nullptr}, {L"S", nullptr}, {L"S", nullptr}},
       {L"S1", L"S2", L"S3"}},
      {"letter after a space", {{L"Send", nullptr}, {L"Send Later", nullptr}}, {L"SE", L"SL"}},
      {"explicit tip taken by a later tip", {{L"Save", nullptr}, {L"Sort", L"SA"}},
       {L"SV", L"SA"}},
      {"explicit tip taken by the first tip", {{L"Select All", L"SA"}, {L"Save", nullptr}},
       {L"SA", L"SV"}},
      {"mnemonics", {{L"&File", nullptr}, {L"E&xit", nullptr}, {L"&Open", nullptr}},
       {L"F", L"X", L"O"}},
      {"shared mnemonic", {{L"&File", nullptr}, {L"&Format", nullptr}}, {L"FI", L"FO"}},
      {"explicit tip in upper case", {{L"Open", L"ab"}}, {L"AB"}},
      {"explicit single letter shared", {{L"Sort", L"S"}, {L"Save", nullptr}}, {L"SO", L"SA"}},
      {"different letters stay single", {{L"Open", nullptr}, {L"Close", nullptr}},
       {L"O", L"C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bed.pBar->GetControls()->RemoveAll();
    for (const auto& [caption, tip] : c.controls) AddButton(caption, tip);
    bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
    EXPECT_EQ(TipTexts(), c.expected);
    bed.pCommandBars->HideKeyboardTips();
  }
}

TEST_F(KeyboardTipsTest, ControlsThatCannotBeTypedGetNoTip) {
  CXTPControl* pShown = AddButton(L"Open");
  AddButton(L"Hidden")->SetHideFlags(xtpHideGeneric);
  AddButton(L"Skipped")->SetFlags(xtpFlagSkipFocus);
  AddButton(L"");
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  ASSERT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 1);
  EXPECT_EQ(bed.pCommandBars->m_keyboardTips[0]->m_pOwner, pShown);
}

TEST_F(KeyboardTipsTest, WindowsSitBelowRightOfTheControlAndLetTheMouseThrough) {
  AddButton(L"Open");
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 2);
  EXPECT_EQ(bed.pBar->GetKeyboardTipsLevel(), 2);
  CXTPCommandBarKeyboardTip* pTip = bed.pCommandBars->m_keyboardTips[0];
  HWND hTip = pTip->GetSafeHwnd();
  ASSERT_NE(hTip, nullptr);
  EXPECT_TRUE(::IsWindowVisible(hTip));
  CRect rc;
  ::GetWindowRect(hTip, &rc);
  POINT anchor = bed.ScreenPoint(4 + 12, 26 - 11);
  EXPECT_EQ(rc.TopLeft(), CPoint(anchor));
  EXPECT_GE(rc.Width(), 16);
  EXPECT_GE(rc.Height(), 15);
  EXPECT_TRUE(::GetWindowLongW(hTip, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(::GetWindowLongW(hTip, GWL_STYLE) & (WS_POPUP | WS_CHILD), WS_POPUP);
  EXPECT_EQ(::GetWindow(hTip, GW_OWNER), bed.site.GetSafeHwnd());
  EXPECT_EQ(::SendMessageW(hTip, WM_NCHITTEST, 0, MAKELPARAM(rc.left + 1, rc.top + 1)),
            HTTRANSPARENT);
  wchar_t szText[8] = {};
  ::GetWindowTextW(hTip, szText, 8);
  EXPECT_STREQ(szText, L"O");
}

TEST_F(KeyboardTipsTest, RightToLeftSitePutsTipsLeftOfTheAnchor) {
  AddButton(L"Open");
  bed.pCommandBars->m_bRightToLeft = TRUE;
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  CRect rc;
  ::GetWindowRect(bed.pCommandBars->m_keyboardTips[0]->GetSafeHwnd(), &rc);
  POINT anchor = bed.ScreenPoint(4 + 12, 26 - 11);
  EXPECT_EQ(rc.right, anchor.x);
  EXPECT_EQ(rc.top, anchor.y);
  bed.pCommandBars->m_bRightToLeft = FALSE;
}

// A bar whose tips carry the alignment bits, as other bars create them.
class CAlignedTipsBar : public CXTPToolBar {
 public:
  void CreateKeyboardTips() override {
    CXTPCommandBars* pCommandBars = GetCommandBars();
    auto* pTip = new CXTPCommandBarKeyboardTip(pCommandBars, GetControl(0), L"Open",
                                               CPoint(100, 15), m_nAlign, TRUE);
    pCommandBars->m_keyboardTips.Add(pTip);
  }
  int m_nAlign = 0;
};

TEST(KeyboardTipsAlignmentTest, BitsMoveTheTipAroundItsAnchor) {
  CCommandBarsTestBed bed;
  bed.pCommandBars->GetOptions()->bShowKeyboardTips = TRUE;
  auto* pBar = new CAlignedTipsBar;
  pBar->SetCommandBars(bed.pCommandBars);
  bed.pCommandBars->m_arrBars.Add(pBar);
  ASSERT_TRUE(CreateTestBarWindow(pBar, &bed.site, CRect(0, 40, 300, 70)));
  pBar->GetControls()->Add(xtpControlButton, 1)->SetCaption(L"Open");
  POINT anchor = {100, 15};
  ::ClientToScreen(pBar->GetSafeHwnd(), &anchor);
  struct Case {
    int nAlign;
    int nFromLeft;  // anchor.x - left, in halves of the width (0, 1 or 2)
    int nFromTop;   // anchor.y - top, in halves of the height
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {4, 0, 1}, {8, 0, 2}, {5, 1, 1}, {10, 2, 2},
               {3, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nAlign);
    pBar->m_nAlign = c.nAlign;
    bed.pCommandBars->ShowKeyboardTips(pBar, 1);
    ASSERT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 1);
    CRect rc;
    ::GetWindowRect(bed.pCommandBars->m_keyboardTips[0]->GetSafeHwnd(), &rc);
    EXPECT_EQ(anchor.x - rc.left, c.nFromLeft * rc.Width() / 2);
    EXPECT_EQ(anchor.y - rc.top, c.nFromTop * rc.Height() / 2);
    bed.pCommandBars->HideKeyboardTips();
  }
}

TEST_F(KeyboardTipsTest, TypingNarrowsThenCompletesATip) {
  AddButton(L"Save");
  AddButton(L"Send");
  AddButton(L"Open");
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  ASSERT_EQ(TipTexts(), (std::vector<std::wstring>{L"SA", L"SE", L"O"}));

  bed.pBar->FilterKeyboardTips('S');
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"SA", L"SE"}));
  EXPECT_EQ(bed.pCommandBars->m_nKeyboardTipsTyped, 1);
  EXPECT_EQ(beeps.Count(), 0);

  // A letter no tip has at this place beeps and changes nothing.
  bed.pBar->FilterKeyboardTips('X');
  bed.pBar->FilterKeyboardTips('O');
  EXPECT_EQ(beeps.Count(), 2);
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"SA", L"SE"}));
  bed.pBar->FilterKeyboardTips(VK_SHIFT);
  bed.pBar->FilterKeyboardTips(VK_CONTROL);
  EXPECT_EQ(beeps.Count(), 2);

  bed.site.Clear();
  bed.pBar->FilterKeyboardTips('E');
  auto commands = bed.site.Messages(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 101u);
  EXPECT_EQ(beeps.Count(), 2);
}

TEST_F(KeyboardTipsTest, WithoutTipsEveryKeyButShiftAndCtrlBeeps) {
  bed.pBar->FilterKeyboardTips('A');
  bed.pBar->FilterKeyboardTips(VK_SHIFT);
  bed.pBar->FilterKeyboardTips(VK_CONTROL);
  EXPECT_EQ(beeps.Count(), 1);
}

TEST_F(KeyboardTipsTest, DisabledTipIsTranslucentAndOnlyBeeps) {
  AddButton(L"Open");
  AddButton(L"Close")->SetEnabled(FALSE);
  CXTPPaintManager* pPaintManager = bed.pCommandBars->GetPaintManager();
  ASSERT_NE(pPaintManager->m_pfnSetLayeredWindowAttributes, nullptr);
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  HWND hOpen = bed.pCommandBars->m_keyboardTips[0]->GetSafeHwnd();
  HWND hClose = bed.pCommandBars->m_keyboardTips[1]->GetSafeHwnd();
  ASSERT_NE(hClose, nullptr);
  EXPECT_FALSE(::GetWindowLongW(hOpen, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_TRUE(::GetWindowLongW(hClose, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_FALSE(::IsWindowEnabled(hClose));
  BYTE nAlpha = 0;
  DWORD dwFlags = 0;
  ASSERT_TRUE(::GetLayeredWindowAttributes(hClose, nullptr, &nAlpha, &dwFlags));
  EXPECT_EQ(nAlpha, 150);
  EXPECT_TRUE(dwFlags & LWA_ALPHA);

  bed.site.Clear();
  bed.pBar->FilterKeyboardTips('C');
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 0);
  EXPECT_EQ(beeps.Count(), 1);

  // Without the layered-window function the disabled tip is opaque.
  bed.pCommandBars->HideKeyboardTips();
  auto pfnSaved = pPaintManager->m_pfnSetLayeredWindowAttributes;
  pPaintManager->m_pfnSetLayeredWindowAttributes = nullptr;
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  pPaintManager->m_pfnSetLayeredWindowAttributes = pfnSaved;
  hClose = bed.pCommandBars->m_keyboardTips[1]->GetSafeHwnd();
  ASSERT_NE(hClose, nullptr);
  EXPECT_FALSE(::GetWindowLongW(hClose, GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(KeyboardTipsTest, ClearFlagOnlyHidesTheShownTips) {
  AddButton(L"Open");
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  ASSERT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 1);
  HWND hTip = bed.pCommandBars->m_keyboardTips[0]->GetSafeHwnd();
  bed.pCommandBars->GetOptions()->bShowKeyboardTips = FALSE;
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  EXPECT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 0);
  EXPECT_FALSE(::IsWindow(hTip));
  EXPECT_EQ(bed.pBar->GetKeyboardTipsLevel(), 0);
  EXPECT_EQ(bed.pCommandBars->m_pKeyboardTipsBar, nullptr);
}

TEST_F(KeyboardTipsTest, ABarWithoutTipsIsNotTheTipBar) {
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  EXPECT_EQ(bed.pCommandBars->m_pKeyboardTipsBar, nullptr);
  EXPECT_EQ(bed.pBar->GetKeyboardTipsLevel(), 0);
}

TEST_F(KeyboardTipsTest, OtherVisibleToolbarsGetTipsOfTheirTitle) {
  AddButton(L"Open");
  auto* pOther = new CXTPToolBar;
  pOther->SetCommandBars(bed.pCommandBars);
  pOther->m_strTitle = L"Standard";
  bed.pCommandBars->m_arrBars.Add(pOther);
  ASSERT_TRUE(CreateTestBarWindow(pOther, &bed.site, CRect(0, 40, 200, 70)));
  auto* pHidden = new CXTPToolBar;
  pHidden->SetCommandBars(bed.pCommandBars);
  pHidden->m_strTitle = L"Hidden";
  bed.pCommandBars->m_arrBars.Add(pHidden);
  ASSERT_TRUE(CreateTestBarWindow(pHidden, &bed.site, CRect(0, 80, 200, 110)));
  pHidden->ShowWindow(SW_HIDE);

  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"O", L"S"}));
  CXTPCommandBarKeyboardTip* pTip = TipOf(pOther);
  ASSERT_NE(pTip, nullptr);
  EXPECT_TRUE(pTip->m_bEnabled);
  CRect rcBar, rcTip;
  pOther->GetWindowRect(&rcBar);
  ::GetWindowRect(pTip->GetSafeHwnd(), &rcTip);
  EXPECT_EQ(rcTip.TopLeft(), rcBar.TopLeft());
  EXPECT_EQ(TipOf(pHidden), nullptr);

  // A popup's tips are its controls' alone.
  bed.pCommandBars->HideKeyboardTips();
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetCaption(L"&View");
  pPopup->SetRect(CRect(100, 2, 140, 26));
  CXTPCommandBar* pPopupBar = pPopup->GetCommandBar();
  pPopupBar->GetControls()->Add(xtpControlButton, 300)->SetCaption(L"&Zoom");
  pPopup->Execute();
  ASSERT_TRUE(pPopup->IsPopupOpen());
  bed.pCommandBars->ShowKeyboardTips(pPopupBar, 1);
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"Z"}));
  bed.pCommandBars->HideKeyboardTips();
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
}

TEST_F(KeyboardTipsTest, AToolbarTipEntersThatToolbarByKeyboard) {
  AddButton(L"Open");
  auto* pOther = new CXTPToolBar;
  pOther->SetCommandBars(bed.pCommandBars);
  pOther->m_strTitle = L"Standard";
  bed.pCommandBars->m_arrBars.Add(pOther);
  ASSERT_TRUE(CreateTestBarWindow(pOther, &bed.site, CRect(0, 40, 200, 70)));
  pOther->GetControls()->Add(xtpControlButton, 200)->SetCaption(L"Cut");
  pOther->GetControls()->Add(xtpControlButton, 201)->SetCaption(L"Copy");
  pOther->GetControl(0)->SetRect(CRect(2, 2, 30, 26));
  pOther->GetControl(1)->SetRect(CRect(30, 2, 60, 26));
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  ASSERT_EQ(TipTexts(), (std::vector<std::wstring>{L"O", L"S"}));

  bed.site.Clear();
  bed.pBar->FilterKeyboardTips('S');
  EXPECT_EQ(pOther->GetTrackingMode(), xtpTrackingKeyboard);
  EXPECT_EQ(pOther->GetSelected(), 0);
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 0);
  pOther->SetTrackingMode(FALSE, TRUE, FALSE);
}

TEST_F(KeyboardTipsTest, APopupTipOpensItsPopupAndThePostedTimerShowsItsTips) {
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetCaption(L"&File");
  pPopup->SetRect(CRect(4, 2, 44, 26));
  // A popup of the manager, so its commands still reach the site once the
  // popups have closed.
  CXTPPopupBar* pPopupBar = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  pPopup->SetCommandBar(pPopupBar);
  pPopupBar->InternalRelease();
  // Commands without a handler are disabled when the popup updates them.
  bed.site.AddCommandHandler(200);
  bed.site.AddCommandHandler(201);
  pPopupBar->GetControls()->Add(xtpControlButton, 200)->SetCaption(L"&New");
  pPopupBar->GetControls()->Add(xtpControlButton, 201)->SetCaption(L"&Open");
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 1);
  ASSERT_EQ(TipTexts(), (std::vector<std::wstring>{L"F"}));

  bed.pBar->FilterKeyboardTips('F');
  ASSERT_TRUE(pPopup->IsPopupOpen());
  ASSERT_NE(pPopupBar->GetSafeHwnd(), nullptr);
  EXPECT_EQ(XTPMouseManager()->GetTopTracked(), pPopupBar);

  // The tips of a bar below the top tracked one are not shown by the timer.
  bed.pCommandBars->HideKeyboardTips();
  ::PostMessageW(bed.pBar->GetSafeHwnd(), WM_TIMER, XTP_TID_SHOWKEYBOARDTIPS, 0);
  PumpTestMessages();
  EXPECT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 0);

  ::PostMessageW(pPopupBar->GetSafeHwnd(), WM_TIMER, XTP_TID_SHOWKEYBOARDTIPS, 0);
  PumpTestMessages();
  EXPECT_EQ(pPopupBar->GetKeyboardTipsLevel(), 1);
  EXPECT_EQ(TipTexts(), (std::vector<std::wstring>{L"N", L"O"}));

  // Shown once: a second request keeps the same tips.
  CXTPCommandBarKeyboardTip* pFirst = bed.pCommandBars->m_keyboardTips[0];
  ::PostMessageW(pPopupBar->GetSafeHwnd(), WM_TIMER, XTP_TID_SHOWKEYBOARDTIPS, 0);
  PumpTestMessages();
  ASSERT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 2);
  EXPECT_EQ(bed.pCommandBars->m_keyboardTips[0], pFirst);

  bed.site.Clear();
  pPopupBar->FilterKeyboardTips('O');
  auto commands = bed.site.Messages(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 201u);
  bed.pCommandBars->HideKeyboardTips();
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
}

TEST_F(KeyboardTipsTest, HideEmptiesTheListAndTheState) {
  AddButton(L"Open");
  bed.pCommandBars->ShowKeyboardTips(bed.pBar, 3);
  bed.pBar->FilterKeyboardTips(VK_SHIFT);
  HWND hTip = bed.pCommandBars->m_keyboardTips[0]->GetSafeHwnd();
  bed.pBar->HideKeyboardTips();
  EXPECT_FALSE(::IsWindow(hTip));
  EXPECT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 0);
  EXPECT_EQ(bed.pCommandBars->m_nKeyboardTipsLevel, 0);
  EXPECT_EQ(bed.pCommandBars->m_nKeyboardTipsTyped, 0);
  EXPECT_EQ(bed.pCommandBars->m_pKeyboardTipsBar, nullptr);
}

}  // namespace

namespace {

// Tips without windows: the letters alone, cheap enough for many inputs.
class CWindowlessTipsBar : public CXTPToolBar {
 public:
  void CreateKeyboardTips() override {
    CXTPToolBar::CreateKeyboardTips();
    auto& tips = GetCommandBars()->m_keyboardTips;
    for (INT_PTR i = 0; i < tips.GetSize(); ++i) tips[i]->m_bVisible = FALSE;
  }
};

// Captions come from the host: whatever they hold, every caption gets
// letters, and typing them neither crashes nor loops.
TEST(KeyboardTipsFuzzTest, AnyCaptionsGetTipsThatCanBeTyped) {
  CCommandBarsTestBed bed;
  bed.pCommandBars->GetOptions()->bShowKeyboardTips = TRUE;
  auto* pBar = new CWindowlessTipsBar;
  pBar->SetCommandBars(bed.pCommandBars);
  bed.pCommandBars->m_arrBars.Add(pBar);
  ASSERT_TRUE(CreateTestBarWindow(pBar, &bed.site, CRect(0, 40, 300, 70)));
  CBeepCounter beeps;
  zel::testing::FuzzOptions options;
  options.count = 10000;
  options.grammar.delimiters = L"| &";
  // '|' separates the captions of the controls of one input.
  zel::testing::FuzzText(
      {L"Save|Send|Send Later", L"&File|&Format|E&xit", L"S|S|S", L"A&&B|&|& x"},
      [&](const std::wstring& text) -> std::string {
        pBar->GetControls()->RemoveAll();
        size_t start = 0;
        int nCaptions = 0;
        for (int n = 0; start <= text.size() && n < 8; ++n) {
          size_t end = text.find(L'|', start);
          if (end == std::wstring::npos) end = text.size();
          CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, 100 + n);
          pControl->SetRect(CRect(4 + 30 * n, 2, 34 + 30 * n, 26));
          pControl->SetCaption(text.substr(start, end - start).c_str());
          if (!pControl->GetCaption().IsEmpty()) ++nCaptions;
          start = end + 1;
        }
        bed.pCommandBars->ShowKeyboardTips(pBar, 1);
        auto& tips = bed.pCommandBars->m_keyboardTips;
        int nControlTips = 0;
        for (INT_PTR i = 0; i < tips.GetSize(); ++i) {
          if (tips[i]->m_strTip.IsEmpty()) return "a tip without letters";
          if (tips[i]->m_pOwner != bed.pBar) ++nControlTips;
        }
        if (nControlTips != nCaptions) return "a captioned control without a tip";
        // The letters of the first tip but its last, as typed.
        if (tips.GetSize() > 0) {
          CString strTip = tips[0]->m_strTip;
          for (int i = 0; i + 1 < strTip.GetLength() && tips.GetSize() > 0; ++i)
            pBar->FilterKeyboardTips(static_cast<UINT>(::VkKeyScanW(strTip[i]) & 0xFF));
        }
        bed.pCommandBars->HideKeyboardTips();
        return std::string();
      },
      options);
}

}  // namespace
