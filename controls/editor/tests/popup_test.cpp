// The Editor's popups over a plain parent window: sliding by the system's
// animation settings, no activation on a click, the same picture printed
// as painted, the function list's list view filling the popup, and the call
// tip kept, resized by its highlight and passing clicks on to its owner.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/editor/EditorPopup.h"
#include "controls/editor/ZELEditorCallTip.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"

namespace {

// Paints the left half red and the right half blue, and records the calls.
class StripedPopup : public CEditorPopup {
 public:
  void Draw(CDC* pDC, const CRect& rcClient, const CRect& rcPaint) override {
    ++m_nDraws;
    // Both rectangles are kept so that a test can compare what a paint passed in with what a print
    // passed in.
    m_rcClient = rcClient;
    m_rcPaint = rcPaint;
    CRect left = rcClient, right = rcClient;
    // One split column serves both halves, so they meet without a gap or an overlap: a client 60
    // wide splits at 30, red left of it and blue from it on.
    left.right = right.left = rcClient.Width() / 2;
    pDC->FillSolidRect(&left, RGB(255, 0, 0));
    pDC->FillSolidRect(&right, RGB(0, 0, 255));
  }
  int m_nDraws = 0;
  CRect m_rcClient;
  CRect m_rcPaint;
};

// Sets both animation settings for one test and puts them back.
class AnimationSettings {
 public:
  // The old values go into the members before Set overwrites them; in the other order the
  // destructor would put back the test's own values.
  AnimationSettings(BOOL bTooltip, BOOL bCombo) {
    ::SystemParametersInfoW(SPI_GETTOOLTIPANIMATION, 0, &m_bTooltip, 0);
    ::SystemParametersInfoW(SPI_GETCOMBOBOXANIMATION, 0, &m_bCombo, 0);
    Set(bTooltip, bCombo);
  }
  ~AnimationSettings() { Set(m_bTooltip, m_bCombo); }

 private:
  // For these two settings the new value travels in the pointer argument itself, not behind it,
  // hence the cast through INT_PTR. The final 0 keeps the change out of the user profile and
  // broadcasts nothing.
  static void Set(BOOL bTooltip, BOOL bCombo) {
    ::SystemParametersInfoW(SPI_SETTOOLTIPANIMATION, 0,
                            reinterpret_cast<PVOID>(static_cast<INT_PTR>(bTooltip)), 0);
    ::SystemParametersInfoW(SPI_SETCOMBOBOXANIMATION, 0,
                            reinterpret_cast<PVOID>(static_cast<INT_PTR>(bCombo)), 0);
  }
  BOOL m_bTooltip = FALSE;
  BOOL m_bCombo = FALSE;
};

// Popups are locals of a test body, so they are destructed before TearDown destroys their parent.
class EditorPopups : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                                  300, nullptr, nullptr));
  }
  void TearDown() override { m_parent.DestroyWindow(); }
  // GetWindowRect gives screen coordinates; in the owner's client coordinates the result compares
  // directly with the arguments of MoveTo and Show.
  CPoint Where(CWnd& popup) {
    CRect rc;
    popup.GetWindowRect(&rc);
    m_parent.ScreenToClient(&rc);
    return rc.TopLeft();
  }
  CWnd m_parent;
};

TEST_F(EditorPopups, ACreatedPopupIsAHiddenChildOfItsOwner) {
  StripedPopup popup;
  ASSERT_TRUE(popup.Create(m_parent.GetSafeHwnd()));
  EXPECT_EQ(popup.m_hWndOwner, m_parent.GetSafeHwnd());
  EXPECT_EQ(::GetParent(popup.GetSafeHwnd()), m_parent.GetSafeHwnd());
  const LONG style = ::GetWindowLongW(popup.GetSafeHwnd(), GWL_STYLE);
  EXPECT_TRUE(style & WS_CHILD);
  EXPECT_TRUE(style & WS_CLIPSIBLINGS);
  EXPECT_FALSE(style & WS_VISIBLE);
  EXPECT_FALSE(popup.m_bVisible);
}

TEST_F(EditorPopups, WithoutBothAnimationsAMoveIsImmediate) {
  for (auto settings : {std::pair<BOOL, BOOL>{FALSE, TRUE}, {TRUE, FALSE}, {FALSE, FALSE}}) {
    // Declared before the popup, so the settings hold when Create runs and go back only after the
    // popup is gone.
    AnimationSettings animation(settings.first, settings.second);
    StripedPopup popup;
    ASSERT_TRUE(popup.Create(m_parent.GetSafeHwnd()));
    EXPECT_FALSE(popup.m_bAnimate);
    popup.MoveTo(40, 30);
    EXPECT_FALSE(popup.m_bSliding);
    EXPECT_EQ(Where(popup), CPoint(40, 30));
  }
}

TEST_F(EditorPopups, ASlideEndsAtItsFirstTarget) {
  AnimationSettings animation(TRUE, TRUE);
  StripedPopup popup;
  ASSERT_TRUE(popup.Create(m_parent.GetSafeHwnd()));
  ASSERT_TRUE(popup.m_bAnimate);
  popup.SetWindowPos(nullptr, 0, 0, 50, 20, SWP_NOZORDER | SWP_NOACTIVATE);
  popup.MoveTo(100, 60);
  // No message has been pumped yet, so the slide has started but the window still stands at its
  // start.
  EXPECT_TRUE(popup.m_bSliding);
  EXPECT_EQ(popup.m_ptFrom.x, 0);
  EXPECT_EQ(Where(popup), CPoint(0, 0));
  popup.MoveTo(10, 200);  // dropped: a slide runs
  // The slide advances while messages are pumped. These 150 ms must end inside it and the later
  // 400 ms beyond it, so a new slide duration may need both numbers changed.
  zel::testing::PumpFor(150);
  const CPoint midway = Where(popup);
  // Strictly between the ends, so neither a jump nor a slide that never began passes. At x = 50
  // the line gives y = 50 * 60 / 100 = 30, and 28 to 32 are accepted for rounding.
  EXPECT_GT(midway.x, 0);
  EXPECT_LT(midway.x, 100);
  // The path is a straight line.
  EXPECT_NEAR(midway.y, midway.x * 60 / 100, 2);
  zel::testing::PumpFor(400);
  EXPECT_FALSE(popup.m_bSliding);
  // A second MoveTo that was queued or took over would leave the popup at 10,200 instead.
  EXPECT_EQ(Where(popup), CPoint(100, 60));
}

TEST_F(EditorPopups, AClickNeverActivatesAPopup) {
  StripedPopup popup;
  ASSERT_TRUE(popup.Create(m_parent.GetSafeHwnd()));
  // MA_NOACTIVATE refuses the activation but still lets the mouse message through, unlike
  // MA_NOACTIVATEANDEAT.
  EXPECT_EQ(popup.SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_parent.GetSafeHwnd()),
                              MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
}

TEST_F(EditorPopups, PrintingDrawsWhatPaintingDraws) {
  StripedPopup popup;
  ASSERT_TRUE(popup.Create(m_parent.GetSafeHwnd()));
  popup.SetWindowPos(nullptr, 10, 10, 60, 20, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // RDW_UPDATENOW paints before the call returns, so the recorded rectangles can be read without
  // pumping messages.
  popup.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_GE(popup.m_nDraws, 1);
  // Copied, because the print below overwrites the member.
  const CRect rcPainted = popup.m_rcPaint;
  EXPECT_EQ(popup.m_rcClient, CRect(0, 0, 60, 20));
  EXPECT_EQ(rcPainted, CRect(0, 0, 60, 20));

  zel::testing::DibTarget dib(60, 20);
  // Green is a colour Draw does not use, so a pixel the print leaves untouched fails the checks
  // below.
  dib.Fill(0xFF00FF00);
  EXPECT_EQ(popup.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT), 0);
  EXPECT_EQ(popup.m_rcClient, CRect(0, 0, 60, 20));
  EXPECT_EQ(popup.m_rcPaint, rcPainted);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 30, 20), RGB(255, 0, 0)));
  EXPECT_TRUE(dib.IsUniform(CRect(30, 0, 60, 20), RGB(0, 0, 255)));
}

TEST_F(EditorPopups, TheFunctionListFillsItsPopup) {
  CAutoList list;
  ASSERT_TRUE(list.Create(m_parent.GetSafeHwnd()));
  ASSERT_NE(list.m_list.GetSafeHwnd(), nullptr);
  EXPECT_EQ(list.m_list.GetDlgCtrlID(), 5101);
  EXPECT_EQ(::GetParent(list.m_list.GetSafeHwnd()), list.GetSafeHwnd());
  // The size is set after Create, so the list view has to follow a resize of the popup and not
  // just take its size at creation.
  list.SetWindowPos(nullptr, 0, 0, 120, 80, SWP_NOZORDER | SWP_NOACTIVATE);
  CRect rc;
  list.m_list.GetWindowRect(&rc);
  list.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(0, 0, 120, 80));
  LOGFONT lf = {};
  ASSERT_TRUE(list.m_font.GetLogFont(&lf));
  EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
  // A negative height asks for a character height of 11 pixels, not a cell height.
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
}

TEST_F(EditorPopups, AShownCallTipKeptByRequestOnlyMovesAndGrowsWithItsHighlight) {
  // With both animations off each Show moves at once, and the position can be read without
  // pumping.
  AnimationSettings animation(FALSE, FALSE);
  CZELEditorCallTip tip;
  ASSERT_TRUE(tip.Create(m_parent.GetSafeHwnd()));
  tip.SetCurrentParam(0);
  EXPECT_EQ(tip.m_nCurParam, -1) << "nothing while hidden";
  tip.Show(L"Fn(alpha, beta)", FALSE, 10, 20);
  ASSERT_TRUE(tip.IsShown());
  EXPECT_TRUE(tip.IsWindowVisible());
  EXPECT_EQ(Where(tip), CPoint(10, 20));
  CRect rcPlain;
  tip.GetClientRect(&rcPlain);
  tip.Show(L"Other(x)", TRUE, 30, 40);
  EXPECT_EQ(tip.m_strText, CString(L"Fn(alpha, beta)")) << "kept";
  EXPECT_EQ(Where(tip), CPoint(30, 40));
  tip.SetCurrentParam(1);
  EXPECT_EQ(tip.m_nCurParam, 1);
  CRect rcBold;
  tip.GetClientRect(&rcBold);
  EXPECT_GT(rcBold.Width(), rcPlain.Width()) << "bold is wider";
  EXPECT_EQ(Where(tip), CPoint(30, 40));
  tip.SetCurrentParam(5);
  EXPECT_EQ(tip.m_nCurParam, -1) << "past the end of a list that does not repeat";
  tip.Show(L"Other(x)", FALSE, 30, 40);
  EXPECT_EQ(tip.m_strText, CString(L"Other(x)"));
  EXPECT_EQ(tip.m_nCurParam, -1);
  // A click hides the tip and goes on to the owner at the same screen point.
  MSG msg;
  while (::PeekMessageW(&msg, m_parent.GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
  }
  tip.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 2));
  EXPECT_FALSE(tip.IsShown());
  EXPECT_FALSE(tip.IsWindowVisible());
  // PeekMessage returns posted messages only, so the tip has to post the click, not send it. The
  // tip stands at 30,40 and was clicked at 3,2, so the owner sees 30 + 3 = 33 and 40 + 2 = 42.
  ASSERT_TRUE(::PeekMessageW(&msg, m_parent.GetSafeHwnd(), WM_RBUTTONDOWN, WM_RBUTTONDOWN,
                             PM_REMOVE));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(MK_RBUTTON));
  EXPECT_EQ(msg.lParam, MAKELPARAM(33, 42));
}

}  // namespace
