// Balloons with their tooltip window: shown, re-shown, moved, timed out,
// scrolled away and closed by a press. The null driver creates and tracks
// tooltip windows, so these run without a display.
#include <gtest/gtest.h>

#include "server/tests/CallOutTesting.h"
#include "zel/testing/MessagePump.h"

using zel::testing::Balloon;
using zel::testing::Fields;
using zel::testing::GetToolText;
using zel::testing::PumpFor;
using zel::testing::PumpUntil;

namespace {

TEST_F(Balloon, WindowIsABalloonTooltipOwnedByTheControl) {
  WCHAR szClass[64];
  ::GetClassNameW(CallOut().m_hWnd, szClass, 64);
  EXPECT_STREQ(szClass, TOOLTIPS_CLASSW);
  const DWORD dwStyles = TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON | TTS_CLOSE;
  EXPECT_EQ(CallOut().GetStyle() & dwStyles, dwStyles);
  // A popup's owner is always a top-level window: the control's form. The
  // balloon's notices still go to the control (its tool's window).
  EXPECT_EQ(::GetWindow(CallOut().m_hWnd, GW_OWNER), m_hWndForm);
  EXPECT_EQ(CallOut().m_ti.hwnd, m_site->m_hWnd);
  EXPECT_FALSE(CallOut().IsShown());
  EXPECT_EQ(CallOut().GetToolCount(), 0);
}

TEST_F(Balloon, ShowsTextTitleAndIconAndTimesOut) {
  ShowText(Fields({L"Saved", L"Info", L"1", L"300"}));
  ASSERT_TRUE(CallOut().IsShown());
  EXPECT_TRUE(m_site->IsListed());
  EXPECT_EQ(CallOut().GetToolCount(), 1);
  EXPECT_EQ(GetToolText(CallOut()), L"Saved");
  ASSERT_EQ(Titles().size(), 1u);
  EXPECT_EQ(Titles()[0].nIcon, static_cast<UINT>(TTI_INFO));
  EXPECT_EQ(Titles()[0].strTitle, L"Info");
  EXPECT_EQ(CallOut().m_bHasTitle, 1);
  EXPECT_EQ(CallOut().GetMaxTipWidth(), 300);
  EXPECT_EQ(CallOut().m_x, m_pt.x);
  EXPECT_EQ(CallOut().m_y, m_pt.y);

  EXPECT_TRUE(PumpUntil([&] { return !CallOut().IsShown(); }, 3000));
  EXPECT_FALSE(m_site->IsListed());
}

TEST_F(Balloon, LineMarkBreaksTheLine) {
  const WCHAR szTM[2] = {g_chTM, 0};
  ShowText(CString(L"first") + szTM + L"second");
  EXPECT_EQ(GetToolText(CallOut()), L"first\r\nsecond");
  // Two lines make a taller balloon than one.
  CRect rcTwo;
  CallOut().GetWindowRect(&rcTwo);
  ShowText(L"first second");
  CRect rcOne;
  CallOut().GetWindowRect(&rcOne);
  EXPECT_GT(rcTwo.Height(), rcOne.Height());
}

TEST_F(Balloon, TitleIconOnlyFromTheTooltipsValues) {
  struct Case {
    const wchar_t* pszTitle;
    const wchar_t* pszIcon;
    bool bSet;  // a title request at all
    UINT nIcon;
  };
  const Case cases[] = {
      {L"", L"5", false, 0},              // neither a title nor a small icon
      {L"", L"0", false, 0},
      {L"T", L"99", true, TTI_NONE},      // would be taken as an icon handle
      {L"T", L"-2", true, TTI_NONE},
      {L"T", L"5", true, TTI_WARNING_LARGE},
      {L"", L"2", true, TTI_WARNING},
      {L"T", L"3", true, TTI_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(CString(c.pszTitle) + L"/" + c.pszIcon).GetString());
    zel::HideCallOut(*m_site);
    CallOut().m_bHasTitle = 0;
    Titles().clear();
    ShowText(Fields({L"text", c.pszTitle, c.pszIcon}));
    ASSERT_EQ(Titles().size(), c.bSet ? 1u : 0u);
    EXPECT_EQ(CallOut().m_bHasTitle, c.bSet ? 1 : 0);
    if (c.bSet) {
      EXPECT_EQ(Titles()[0].nIcon, c.nIcon);
      EXPECT_EQ(Titles()[0].strTitle, c.pszTitle);
    }
  }
}

TEST_F(Balloon, UntitledBalloonAfterATitledOneHasNoTitle) {
  ShowText(Fields({L"one", L"Warning", L"2"}));
  Titles().clear();
  ShowText(L"two");
  ASSERT_EQ(Titles().size(), 1u);
  EXPECT_EQ(Titles()[0].nIcon, static_cast<UINT>(TTI_NONE));
  EXPECT_EQ(Titles()[0].strTitle, L"");
  EXPECT_EQ(CallOut().m_bHasTitle, 0);
  // And once cleared, no further requests.
  ShowText(L"three");
  EXPECT_EQ(Titles().size(), 1u);
}

TEST_F(Balloon, ShownAgainWhileVisibleOrAfterHidingKeepsOneTool) {
  ShowText(L"first");
  ShowText(L"second");
  EXPECT_EQ(CallOut().GetToolCount(), 1);
  EXPECT_EQ(GetToolText(CallOut()), L"second");
  EXPECT_EQ(zel::FindFormCallOuts(m_hWndForm)->GetCount(), 1);

  zel::HideCallOut(*m_site);
  EXPECT_FALSE(CallOut().IsShown());
  EXPECT_FALSE(m_site->IsListed());

  ShowText(L"third");
  EXPECT_TRUE(CallOut().IsShown());
  EXPECT_EQ(CallOut().GetToolCount(), 1);
  EXPECT_EQ(GetToolText(CallOut()), L"third");
  EXPECT_TRUE(m_site->IsListed());
}

TEST_F(Balloon, FollowsTheControlAndHidesOutsideTheForm) {
  ShowText(L"anchored");
  CRect rcBefore;
  CallOut().GetWindowRect(&rcBefore);
  ::SetWindowPos(m_site->m_hWnd, nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  zel::UpdateFormCallOuts(m_hWndForm);
  EXPECT_TRUE(CallOut().IsShown());
  EXPECT_EQ(CallOut().m_x, m_pt.x + 40);
  EXPECT_EQ(CallOut().m_y, m_pt.y + 30);
  CRect rcAfter;
  CallOut().GetWindowRect(&rcAfter);
  EXPECT_NE(rcAfter.TopLeft(), rcBefore.TopLeft());

  // Scrolled away: hidden, and scrolling back does not bring it back.
  ::SetWindowPos(m_site->m_hWnd, nullptr, 20, -60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  zel::UpdateFormCallOuts(m_hWndForm);
  EXPECT_FALSE(CallOut().IsShown());
  ::SetWindowPos(m_site->m_hWnd, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  zel::UpdateFormCallOuts(m_hWndForm);
  EXPECT_FALSE(CallOut().IsShown());
}

TEST_F(Balloon, PressOnTheBodyClosesIt) {
  ShowText(Fields({L"A balloon with some text", L"Title", L"1"}));
  PumpFor(50);  // painted: no repaint waiting
  CRect rc;
  CallOut().GetClientRect(&rc);
  const LPARAM lPoint = MAKELPARAM(rc.Width() / 2, rc.Height() - 8);
  CallOut().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, lPoint);
  CallOut().SendMessage(WM_LBUTTONUP, MK_CONTROL, lPoint);
  PumpFor(50);
  EXPECT_FALSE(CallOut().IsShown());
  EXPECT_TRUE(CallOut().m_bClicked);
  EXPECT_EQ(CallOut().m_nPress,
            static_cast<DWORD>(MAKELONG(MK_LBUTTON | MK_CONTROL, WM_LBUTTONDOWN)));
  EXPECT_FALSE(CallOut().m_bPressPending);
}

// The tooltip's close button is drawn pressed on the press: a repaint waiting
// after the press marks it. The invalidation stands in for that repaint, and
// ShowWindow for the tooltip hiding itself on the release.
TEST_F(Balloon, PressThatRepaintsCountsAsTheCloseButton) {
  ShowText(Fields({L"Closable", L"Title", L"2"}));
  PumpFor(20);
  CallOut().Invalidate();
  CallOut().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(5, 5));
  EXPECT_TRUE(CallOut().IsShown()) << "the close button's press must not hide the balloon";
  EXPECT_TRUE(CallOut().m_bPressPending);

  ::ShowWindow(CallOut().m_hWnd, SW_HIDE);
  ASSERT_EQ(m_site->m_clicks.size(), 1u);
  EXPECT_TRUE(m_site->m_clicks[0].bCloseButton);
  EXPECT_EQ(m_site->m_clicks[0].nButtonMsg, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_TRUE(m_site->m_clicks[0].bShift);
  EXPECT_FALSE(m_site->m_clicks[0].bCtrl);
  EXPECT_EQ(m_site->m_closedMessages[0], MAKELPARAM(MK_LBUTTON | MK_SHIFT, WM_LBUTTONDOWN));
  EXPECT_FALSE(m_site->IsListed());
}

TEST_F(Balloon, HidingByItselfWithoutAClickDropsTheToolQuietly) {
  ShowText(L"Text");
  ASSERT_EQ(CallOut().GetToolCount(), 1);
  ::ShowWindow(CallOut().m_hWnd, SW_HIDE);
  EXPECT_EQ(CallOut().GetToolCount(), 0);
  EXPECT_TRUE(m_site->m_clicks.empty());
  // Shown again, it has its one tool back.
  ShowText(L"Again");
  EXPECT_EQ(CallOut().GetToolCount(), 1);
  EXPECT_EQ(GetToolText(CallOut()), L"Again");
}

}  // namespace
