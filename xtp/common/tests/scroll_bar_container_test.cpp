// A window carrying owner-drawn scroll bars in place of its own: the bars
// and the size box follow its style, and sit over the space the system
// keeps for its bars.
#include <gtest/gtest.h>

#include <windows.h>

#include <typeinfo>

#include "mfc/win/Wnd.h"
#include "xtp/common/XTPScrollBarContainer.h"
#include "xtp/common/XTPScrollBarThemeOffice2013.h"
#include "xtp/common/XTPScrollBarThemeWindowsUx.h"

namespace {

// Creates real popup windows on the scroll bar container and compares their child bars with the
// window style. The subclass only builds the window and hands out members the tests need.
// ExpectLayout is the common check: from the style bits it works out which bars must exist and
// where, and it holds only for the 200 by 150 window that Make creates. The tests reach a style by
// creation, by ModifyStyle or by ShowScrollBar and then run that check, while the rest follow
// scroll data, themes and destruction through to the single bars.
class Container : public CXTPScrollBarContainer<CWnd> {
 public:
  BOOL Make(DWORD dwStyle) {
    // A popup without border or caption has a client area as large as the window, unless the
    // system sets space aside for bars. ExpectLayout relies on this when it expects 200 by 150.
    return CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | dwStyle, 100, 100,
                    200, 150, nullptr, nullptr);
  }
  CXTPScrollBarCtrl* SizeBox() const { return m_sizeBox.pBar; }
  void AddExtraBar(CXTPScrollBarCtrl* pBar) { m_lstExtraBars.AddTail(pBar); }
  BOOL Initialized() const { return m_bInitialized; }
};

// Gives the child's place in the parent's client coordinates. The null source window stands for
// the screen, and the rectangle is converted as two points, its top left and bottom right corners.
RECT ChildRect(const CWnd* pParent, const CWnd* pChild) {
  RECT rc;
  ::GetWindowRect(pChild->m_hWnd, &rc);
  ::MapWindowPoints(nullptr, pParent->m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

void ExpectRect(const RECT& got, const RECT& want) {
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
}

// Bars, size box and the client area for the scroll-bar bits of the style.
void ExpectLayout(const Container& c, DWORD dwStyle) {
  const int v = ::GetSystemMetrics(SM_CXVSCROLL), h = ::GetSystemMetrics(SM_CYHSCROLL);
  const bool bH = (dwStyle & WS_HSCROLL) != 0, bV = (dwStyle & WS_VSCROLL) != 0;
  // The style bits must stay set although the system draws no bars of its own, since callers read
  // them to learn which bars a window has.
  EXPECT_EQ((c.GetStyle() & (WS_HSCROLL | WS_VSCROLL)), dwStyle & (WS_HSCROLL | WS_VSCROLL));
  RECT client;
  ::GetClientRect(c.m_hWnd, &client);
  // The client covers the system's bar space.
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 150);
  CScrollBar* pH = c.GetScrollBarCtrl(SB_HORZ);
  CScrollBar* pV = c.GetScrollBarCtrl(SB_VERT);
  EXPECT_EQ(pH != nullptr, bH);
  EXPECT_EQ(pV != nullptr, bV);
  // SB_CTL names neither of the two bars, so it yields null whatever the style.
  EXPECT_EQ(c.GetScrollBarCtrl(SB_CTL), nullptr);
  // The size box fills the corner where the two bars meet, so it exists only when both do.
  EXPECT_EQ(c.SizeBox() != nullptr, bH && bV);
  // The checks above do not end the function when they fail, so a missing bar has to be skipped
  // here.
  if (pH) {
    // Each bar gives up the corner when the other is present. With 17-pixel bars and both styles
    // set, this one is {0, 133, 183, 150}, the vertical one {183, 0, 200, 133} and the box {183,
    // 133, 200, 150}.
    ExpectRect(ChildRect(&c, pH), {0, 150 - h, bV ? 200 - v : 200, 150});
    // A child counts as visible only if its parent is too, so callers must create the container
    // with WS_VISIBLE.
    EXPECT_TRUE(::IsWindowVisible(pH->m_hWnd));
    EXPECT_FALSE(static_cast<CXTPScrollBarCtrl*>(pH)->m_spi.bVertical);
  }
  if (pV) {
    ExpectRect(ChildRect(&c, pV), {200 - v, 0, 200, bH ? 150 - h : 150});
    EXPECT_TRUE(static_cast<CXTPScrollBarCtrl*>(pV)->m_spi.bVertical);
  }
  if (c.SizeBox()) {
    ExpectRect(ChildRect(&c, c.SizeBox()), {200 - v, 150 - h, 200, 150});
    EXPECT_TRUE(c.SizeBox()->m_spi.bSizeBox);
    EXPECT_TRUE(::IsWindowVisible(c.SizeBox()->m_hWnd));
  }
}

const DWORD kStyles[] = {0, WS_VSCROLL, WS_HSCROLL, WS_VSCROLL | WS_HSCROLL};

TEST(XTPScrollBarContainer, BarsFollowTheStyleAtCreation) {
  for (DWORD dwStyle : kStyles) {
    SCOPED_TRACE(dwStyle);
    Container c;
    ASSERT_TRUE(c.Make(WS_VISIBLE | dwStyle));
    EXPECT_TRUE(c.Initialized());
    ExpectLayout(c, dwStyle);
  }
}

TEST(XTPScrollBarContainer, BarsFollowStyleChanges) {
  // Sixteen pairs, among them those where nothing changes. Each starts from a new container, so no
  // bar survives from an earlier pair.
  for (DWORD from : kStyles)
    for (DWORD to : kStyles) {
      SCOPED_TRACE(testing::Message() << from << " -> " << to);
      Container c;
      ASSERT_TRUE(c.Make(WS_VISIBLE | from));
      // Both bits are removed before the new ones are added, so the result does not depend on the
      // old style. The flag makes the system work out the frame again.
      c.ModifyStyle(WS_HSCROLL | WS_VSCROLL, to, SWP_FRAMECHANGED);
      ExpectLayout(c, to);
    }
}

TEST(XTPScrollBarContainer, ShowScrollBarAndResize) {
  Container c;
  ASSERT_TRUE(c.Make(WS_VISIBLE | WS_VSCROLL));
  c.ShowScrollBar(SB_HORZ, TRUE);
  ExpectLayout(c, WS_VSCROLL | WS_HSCROLL);
  c.ShowScrollBar(SB_VERT, FALSE);
  ExpectLayout(c, WS_HSCROLL);
  c.ShowScrollBar(SB_VERT, TRUE);
  // A new size follows the bars.
  ::SetWindowPos(c.m_hWnd, nullptr, 0, 0, 300, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int v = ::GetSystemMetrics(SM_CXVSCROLL), h = ::GetSystemMetrics(SM_CYHSCROLL);
  // ExpectLayout is tied to 200 by 150, so the places are checked directly. With 17-pixel bars the
  // vertical one is {283, 0, 300, 103} and the box {283, 103, 300, 120}.
  ExpectRect(ChildRect(&c, c.GetScrollBarCtrl(SB_VERT)), {300 - v, 0, 300, 120 - h});
  ExpectRect(ChildRect(&c, c.SizeBox()), {300 - v, 120 - h, 300, 120});
}

TEST(XTPScrollBarContainer, ScrollInfoReachesTheOwnBar) {
  Container c;
  ASSERT_TRUE(c.Make(WS_VISIBLE | WS_VSCROLL));
  // Range 0 to 49 with a page of 5 allows positions up to 49 - 5 + 1 = 45, so 7 is kept as it is
  // and not clamped.
  SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 49, 5, 7};
  c.SetScrollInfo(SB_VERT, &si, TRUE);
  SCROLLINFO got = {sizeof(got), SIF_ALL};
  // Reads from the bar's own window, which shows that the values set on the container were passed
  // on to it.
  ASSERT_TRUE(::GetScrollInfo(c.GetScrollBarCtrl(SB_VERT)->m_hWnd, SB_CTL, &got));
  EXPECT_EQ(got.nMax, 49);
  EXPECT_EQ(got.nPos, 7);
}

TEST(XTPScrollBarContainer, StyleReachesEveryBarAndNewOnes) {
  Container c;
  ASSERT_TRUE(c.Make(WS_VISIBLE | WS_VSCROLL | WS_HSCROLL));
  auto* pExtra = new CXTPScrollBarCtrl;
  ASSERT_TRUE(pExtra->Create(WS_CHILD | SBS_VERT, {0, 0, 17, 50}, &c, 5));
  c.AddExtraBar(pExtra);
  // typeid on the dereferenced pointer gives the type of the actual object, so this tells which
  // theme is in use before any style is chosen.
  EXPECT_TRUE(typeid(*c.SizeBox()->GetScrollBarPaintManager()) == typeid(CXTPScrollBarThemeWindowsUx));

  c.SetScrollBarStyle(8);
  EXPECT_EQ(c.GetScrollBarStyle(), 8);
  // The extra bar is in the list along with the three the container made, because a style change
  // has to reach all four.
  CXTPScrollBarCtrl* bars[] = {static_cast<CXTPScrollBarCtrl*>(c.GetScrollBarCtrl(SB_HORZ)),
                               static_cast<CXTPScrollBarCtrl*>(c.GetScrollBarCtrl(SB_VERT)),
                               c.SizeBox(), pExtra};
  for (CXTPScrollBarCtrl* pBar : bars)
    EXPECT_TRUE(typeid(*pBar->GetScrollBarPaintManager()) == typeid(CXTPScrollBarThemeOffice2013));

  // A bar made after the change takes the container's style.
  c.ShowScrollBar(SB_HORZ, FALSE);
  // The container reports no horizontal bar while it is hidden, so the pointer is fetched anew
  // below instead of being taken from the array.
  c.ShowScrollBar(SB_HORZ, TRUE);
  EXPECT_TRUE(typeid(*static_cast<CXTPScrollBarCtrl*>(c.GetScrollBarCtrl(SB_HORZ))
                          ->GetScrollBarPaintManager()) == typeid(CXTPScrollBarThemeOffice2013));

  // Metrics refresh reaches the extra bar as well.
  pExtra->GetScrollBarPaintManager()->m_cyVScroll = 0;
  c.RefreshMetrics();
  // The zero written above can only have gone if the refresh reached this bar's own paint manager.
  EXPECT_EQ(pExtra->GetScrollBarPaintManager()->m_cyVScroll, ::GetSystemMetrics(SM_CYVSCROLL));
}

TEST(XTPScrollBarContainer, DestructionTakesTheBarsAlong) {
  HWND hV = nullptr, hBox = nullptr, hExtra = nullptr;
  {
    // The inner scope ends the container's life before the checks. Only window handles are carried
    // out of it, as they can still be tested once the objects are gone.
    Container c;
    ASSERT_TRUE(c.Make(WS_VSCROLL | WS_HSCROLL));
    auto* pExtra = new CXTPScrollBarCtrl;
    ASSERT_TRUE(pExtra->Create(WS_CHILD | SBS_HORZ, {0, 0, 50, 17}, &c, 5));
    c.AddExtraBar(pExtra);
    hV = c.GetScrollBarCtrl(SB_VERT)->m_hWnd;
    hBox = c.SizeBox()->m_hWnd;
    hExtra = pExtra->m_hWnd;
  }
  EXPECT_FALSE(::IsWindow(hV));
  EXPECT_FALSE(::IsWindow(hBox));
  EXPECT_FALSE(::IsWindow(hExtra));
}

}  // namespace
