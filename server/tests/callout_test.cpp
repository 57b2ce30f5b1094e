// Balloons without a balloon window: the text fields, the icon limit, the
// per-form lists, the anchor, the time-out and the click notice.
#include <gtest/gtest.h>

#include <memory>

#include "server/tests/CallOutTesting.h"
#include "zel/testing/MessagePump.h"

using zel::testing::Fields;
using zel::testing::TestSite;

namespace {

TEST(CallOutConfig, FieldsAreTextTitleIconAndTimeOut) {
  struct Case {
    CString strConfig;
    CString strText;
    const wchar_t* pszTitle;
    int nIcon;
    int nTimeOut;
  };
  const WCHAR szTM[2] = {g_chTM, 0};
  const Case cases[] = {
      {Fields({L"Saved", L"Info", L"1", L"3000"}), L"Saved", L"Info", 1, 3000},
      {L"Only text", L"Only text", L"", 0, 0},
      {Fields({L"a", L"", L" 2x"}), L"a", L"", 2, 0},
      {Fields({L"a", L"t", L"", L"-5"}), L"a", L"t", 0, -5},
      {Fields({L"", L"Title"}), L"", L"Title", 0, 0},
      {Fields({CString(L"one") + szTM + L"two", L"", L"3", L"abc"}),
       CString(L"one") + szTM + L"two", L"", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(c.strConfig).GetString());
    const zel::ZEL_CALLOUT_CONFIG config = zel::ParseCallOutConfig(c.strConfig);
    EXPECT_EQ(config.strText, c.strText);
    EXPECT_EQ(config.strTitle, c.pszTitle);
    EXPECT_EQ(config.nIcon, c.nIcon);
    EXPECT_EQ(config.nTimeOut, c.nTimeOut);
  }
}

TEST(CallOutConfig, IconIsLimitedToTheTooltipsOwnValues) {
  // Any other number would reach the tooltip as an icon handle.
  const struct {
    int nIn, nOut;
  } cases[] = {{0, TTI_NONE},          {1, TTI_INFO},          {2, TTI_WARNING},
               {3, TTI_ERROR},         {4, TTI_INFO_LARGE},    {6, TTI_ERROR_LARGE},
               {7, TTI_NONE},          {-1, TTI_NONE},         {0x10001, TTI_NONE},
               {INT_MIN, TTI_NONE}};
  for (const auto& c : cases) EXPECT_EQ(zel::ClampCallOutIcon(c.nIn), c.nOut) << c.nIn;
}

class CallOutBase : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hWndForm = zel::testing::CreateForm();
    ASSERT_TRUE(m_hWndForm);
    m_site = std::make_unique<TestSite>(m_hWndForm, RECT{20, 30, 120, 70});
    ASSERT_TRUE(m_site->m_hWnd);
  }
  void TearDown() override {
    m_site.reset();
    m_other.reset();
    ::DestroyWindow(m_hWndForm);
    EXPECT_EQ(zel::FindFormCallOuts(m_hWndForm), nullptr) << "a form list outlived its controls";
  }
  // A point of the form's client area in screen coordinates.
  POINT FormPoint(int x, int y) const {
    POINT pt{x, y};
    ::ClientToScreen(m_hWndForm, &pt);
    return pt;
  }

  HWND m_hWndForm = nullptr;
  std::unique_ptr<TestSite> m_site;
  std::unique_ptr<TestSite> m_other;
};

TEST_F(CallOutBase, ShowListsTheControlOnceAndKeepsTheAnchorOffset) {
  const POINT pt = m_site->ScreenPoint(15, 25);
  zel::ShowCallOut(*m_site, L"Hello", pt.x, pt.y);
  zel::ShowCallOut(*m_site, L"Hello again", pt.x, pt.y);
  const zel::CallOutList* pList = zel::FindFormCallOuts(m_hWndForm);
  ASSERT_NE(pList, nullptr);
  EXPECT_EQ(pList->GetCount(), 1);
  EXPECT_EQ(m_site->m_ptOffset.x, 15);
  EXPECT_EQ(m_site->m_ptOffset.y, 25);
  EXPECT_EQ(m_site->m_nInvalidated, 2);

  POINT anchor{};
  m_site->GetCallOutAnchor(anchor);
  EXPECT_EQ(anchor.x, pt.x);
  EXPECT_EQ(anchor.y, pt.y);
}

TEST_F(CallOutBase, RequestsOutsideTheFormOrWithoutTextAreIgnored) {
  struct Case {
    const wchar_t* pszConfig;
    POINT pt;
  };
  const Case cases[] = {
      {L"Text", FormPoint(-1, 10)},  {L"Text", FormPoint(10, 200)}, {L"Text", FormPoint(300, 5)},
      {L"", FormPoint(10, 10)},       {nullptr, FormPoint(10, 10)},
  };
  for (const Case& c : cases) {
    zel::ShowCallOut(*m_site, c.pszConfig, c.pt.x, c.pt.y);
    EXPECT_EQ(zel::FindFormCallOuts(m_hWndForm), nullptr);
    EXPECT_EQ(m_site->m_nInvalidated, 0);
    EXPECT_EQ(m_site->m_ptOffset.x, 0);
  }
  // The last pixel inside the client area still counts.
  const POINT pt = FormPoint(299, 199);
  zel::ShowCallOut(*m_site, L"Text", pt.x, pt.y);
  EXPECT_TRUE(m_site->IsListed());
}

TEST_F(CallOutBase, HidingTakesTheControlOffAndDropsAnEmptyList) {
  m_other = std::make_unique<TestSite>(m_hWndForm, RECT{150, 30, 250, 70});
  const POINT pt = FormPoint(50, 50);
  zel::ShowCallOut(*m_site, L"A", pt.x, pt.y);
  zel::ShowCallOut(*m_other, L"B", pt.x, pt.y);
  ASSERT_EQ(zel::FindFormCallOuts(m_hWndForm)->GetCount(), 2);

  zel::HideCallOut(*m_site);
  EXPECT_FALSE(m_site->IsListed());
  EXPECT_TRUE(m_other->IsListed());
  zel::HideCallOut(*m_site);  // twice is harmless
  EXPECT_TRUE(m_other->IsListed());

  zel::HideCallOut(*m_other);
  EXPECT_EQ(zel::FindFormCallOuts(m_hWndForm), nullptr);
}

TEST_F(CallOutBase, TimeOutHidesOnceAndStopsTheTimer) {
  const POINT pt = FormPoint(50, 50);
  zel::ShowCallOut(*m_site, Fields({L"Saved", L"Info", L"1", L"30"}), pt.x, pt.y);
  ASSERT_TRUE(m_site->IsListed());
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return !m_site->IsListed(); }, 2000));
  EXPECT_EQ(m_site->m_nTimerMessages, 1);
  zel::testing::PumpFor(120);
  EXPECT_EQ(m_site->m_nTimerMessages, 1) << "the timer kept running";
}

TEST_F(CallOutBase, NoTimerWithoutAPositiveTimeOut) {
  const POINT pt = FormPoint(50, 50);
  for (const wchar_t* pszTimeOut : {L"0", L"", L"-20"}) {
    zel::ShowCallOut(*m_site, Fields({L"Text", L"", L"", pszTimeOut}), pt.x, pt.y);
  }
  zel::testing::PumpFor(100);
  EXPECT_EQ(m_site->m_nTimerMessages, 0);
  EXPECT_TRUE(m_site->IsListed());
}

TEST_F(CallOutBase, ClickNoticeReachesTheControlWithButtonAndKeys) {
  struct Case {
    WPARAM wParam;
    UINT nMessage;
    UINT nKeys;
    BOOL bClose, bShift, bCtrl;
  };
  const Case cases[] = {
      {1, WM_LBUTTONDOWN, MK_LBUTTON, TRUE, FALSE, FALSE},
      {0, WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, FALSE, TRUE, FALSE},
      {0, WM_MBUTTONDOWN, MK_MBUTTON | MK_CONTROL | MK_SHIFT, FALSE, TRUE, TRUE},
      {5, WM_LBUTTONDOWN, MK_CONTROL, TRUE, FALSE, TRUE},
  };
  const POINT pt = FormPoint(50, 50);
  for (const Case& c : cases) {
    zel::ShowCallOut(*m_site, L"Text", pt.x, pt.y);
    m_site->m_clicks.clear();
    ::SendMessageW(m_site->m_hWnd, ZEL_WM_CALLOUT_CLICKED, c.wParam,
                   MAKELPARAM(c.nKeys, c.nMessage));
    ASSERT_EQ(m_site->m_clicks.size(), 1u);
    const zel::testing::Click& click = m_site->m_clicks[0];
    EXPECT_EQ(click.bCloseButton, c.bClose);
    EXPECT_EQ(click.nButtonMsg, c.nMessage);
    EXPECT_EQ(click.bShift, c.bShift);
    EXPECT_EQ(click.bCtrl, c.bCtrl);
    EXPECT_FALSE(m_site->IsListed());
  }
}

TEST_F(CallOutBase, AnchorLeavingTheFormHidesAndComingBackDoesNotShow) {
  const POINT pt = m_site->ScreenPoint(10, 10);
  zel::ShowCallOut(*m_site, L"Text", pt.x, pt.y);
  // Still inside: the balloon stays listed.
  ::SetWindowPos(m_site->m_hWnd, nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  zel::UpdateFormCallOuts(m_hWndForm);
  EXPECT_TRUE(m_site->IsListed());
  // Scrolled up out of the client area.
  ::SetWindowPos(m_site->m_hWnd, nullptr, 20, -40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  zel::UpdateFormCallOuts(m_hWndForm);
  EXPECT_FALSE(m_site->IsListed());
  ::SetWindowPos(m_site->m_hWnd, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  zel::UpdateFormCallOuts(m_hWndForm);
  EXPECT_FALSE(m_site->IsListed());
}

TEST_F(CallOutBase, FormUpdateWalksEveryListedControl) {
  m_other = std::make_unique<TestSite>(m_hWndForm, RECT{150, 30, 250, 70});
  zel::ShowCallOut(*m_site, L"A", m_site->ScreenPoint(5, 5).x, m_site->ScreenPoint(5, 5).y);
  zel::ShowCallOut(*m_other, L"B", m_other->ScreenPoint(5, 5).x, m_other->ScreenPoint(5, 5).y);
  // Both anchors leave the form: the walk must survive the list being emptied.
  ::SetWindowPos(m_site->m_hWnd, nullptr, -200, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ::SetWindowPos(m_other->m_hWnd, nullptr, 20, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  zel::UpdateFormCallOuts(m_hWndForm);
  EXPECT_EQ(zel::FindFormCallOuts(m_hWndForm), nullptr);
  // Another window's update touches nothing.
  zel::UpdateFormCallOuts(m_site->m_hWnd);
}

// The balloon's own window procedure, driven without a tooltip window: the
// notice to the owner when the balloon hides itself.
TEST_F(CallOutBase, SelfHidingAfterAClickTellsTheOwner) {
  struct Case {
    BYTE bClicked, bPressPending, bHiding;
    WPARAM wShow;
    int nNotices;
    WPARAM wCloseExpected;
  };
  const Case cases[] = {
      {1, 1, 0, FALSE, 1, 1},  // close button
      {1, 0, 0, FALSE, 1, 0},  // a press elsewhere
      {0, 0, 0, FALSE, 0, 0},  // hidden without a click
      {1, 1, 1, FALSE, 0, 0},  // the library hides it
      {1, 1, 0, TRUE, 0, 0},   // showing
  };
  CZELCallOut& callOut = m_site->m_callOut;
  callOut.m_ti.hwnd = m_site->m_hWnd;
  for (const Case& c : cases) {
    m_site->m_clicks.clear();
    m_site->m_closedMessages.clear();
    callOut.m_bClicked = c.bClicked;
    callOut.m_bPressPending = c.bPressPending;
    callOut.m_bHiding = c.bHiding;
    callOut.m_nPress = MAKELONG(MK_LBUTTON | MK_SHIFT, WM_LBUTTONDOWN);
    EXPECT_EQ(callOut.WindowProc(WM_SHOWWINDOW, c.wShow, 0), 0);
    ASSERT_EQ(static_cast<int>(m_site->m_clicks.size()), c.nNotices);
    if (c.nNotices) {
      EXPECT_EQ(m_site->m_clicks[0].bCloseButton, c.wCloseExpected != 0);
      EXPECT_EQ(m_site->m_clicks[0].nButtonMsg, static_cast<UINT>(WM_LBUTTONDOWN));
      EXPECT_TRUE(m_site->m_clicks[0].bShift);
      EXPECT_EQ(m_site->m_closedMessages[0], MAKELPARAM(MK_LBUTTON | MK_SHIFT, WM_LBUTTONDOWN));
    }
  }
}

TEST_F(CallOutBase, BalloonNeverTakesTheActivation) {
  EXPECT_EQ(m_site->m_callOut.WindowProc(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
}

TEST_F(CallOutBase, RequestsWithoutABalloonWindowChangeNothingInIt) {
  CZELCallOut& callOut = m_site->m_callOut;
  callOut.Show(L"Text", L"Title", 1, 10, 20);
  callOut.Move(30, 40);
  callOut.HideByProgram();
  EXPECT_EQ(callOut.m_ti.lpszText, nullptr);
  EXPECT_EQ(callOut.m_x, 0);
  EXPECT_EQ(callOut.m_bHasTitle, 0);
  // The tool record up to its lParam: 44 bytes in the 32-bit build, 64 in the 64-bit one.
  EXPECT_EQ(callOut.m_ti.cbSize, sizeof(void*) == 8 ? 64u : 44u);
}

}  // namespace
