// The shadow manager: the alpha ramps, where the shadows of a 100 x 50 popup
// go, when there are none, the corner dot of a shaped popup, cut-outs and
// their loss on a size change, right-to-left resizing, opener shadows, and
// shadows following their owner until it is destroyed.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/common/XTPShadowManager.h"
#include "xtp/common/XTPWndRect.h"

namespace {

using Shadow = CXTPShadowManager::CShadowWnd;

// Pixels are 0xAARRGGBB, so the alpha is the top byte.
DWORD Alpha(DWORD pixel) { return pixel >> 24; }

// Pixel (row from the top, column) of a bottom-up strip.
DWORD At(const std::vector<DWORD>& bits, int cx, int cy, int nRow, int nColumn) {
  // The last row comes first in memory: in a 4 x 46 strip, row 10, column 0 is at (46 - 1 - 10) *
  // 4 = 140.
  return bits[(cy - 1 - nRow) * cx + nColumn];
}

TEST(ShadowRamp, AlphasOfEachStrip) {
  struct Case {
    // Types 0, 1 and 2 are the right strip, the bottom strip and the corner dot. Across a strip
    // the alpha is 30 * k, with k falling from 4 beside the popup to 1 outside. The first four
    // rows of a right strip, and four columns at each end of a bottom one, scale that by 1/5 to
    // 4/5: 24, then up to 96. In the 6-wide strip column 2 lies in both end blocks; the far one
    // gives 4/5 of 120, 96, where the near one would give 72. Light shadows halve the alpha.
    const char* name;
    int nType, cx, cy;
    BOOL bLight;
    int nRow, nColumn;
    DWORD alpha;
  };
  const Case cases[] = {
      // The right strip of a 50-high popup: 120 next to it, 30 outside.
      {"right, lower row, inner", 0, 4, 46, FALSE, 10, 0, 120},
      {"right, lower row, outer", 0, 4, 46, FALSE, 10, 3, 30},
      {"right, top row, inner", 0, 4, 46, FALSE, 0, 0, 24},
      {"right, fourth row, inner", 0, 4, 46, FALSE, 3, 0, 96},
      {"right, light, inner", 0, 4, 46, TRUE, 10, 0, 60},
      {"right, light, outer", 0, 4, 46, TRUE, 10, 3, 15},
      {"bottom, middle, inner", 1, 100, 4, FALSE, 0, 50, 120},
      {"bottom, middle, outer", 1, 100, 4, FALSE, 3, 50, 30},
      {"bottom, near end", 1, 100, 4, FALSE, 0, 0, 24},
      {"bottom, near end block", 1, 100, 4, FALSE, 0, 3, 96},
      {"bottom, far end", 1, 100, 4, FALSE, 0, 99, 24},
      {"bottom, far end block", 1, 100, 4, FALSE, 0, 96, 96},
      // Under 8 pixels the end blocks overlap and the far one wins.
      {"short bottom, overlap", 1, 6, 4, FALSE, 0, 2, 96},
      {"short bottom, overlap outer", 1, 6, 4, FALSE, 3, 3, 18},
      {"corner dot", 2, 1, 1, FALSE, 0, 0, 120},
      {"corner dot, light", 2, 1, 1, TRUE, 0, 0, 60},
  };
  for (const Case& c : cases) {
    std::vector<DWORD> bits(size_t(c.cx) * c.cy, 0);
    CXTPShadowManager::FillShadowBits(bits.data(), c.cx, c.cy, c.nType, 0, c.bLight);
    EXPECT_EQ(Alpha(At(bits, c.cx, c.cy, c.nRow, c.nColumn)), c.alpha) << c.name;
  }
}

TEST(ShadowRamp, ColourIsScaledWithTheRamp) {
  // The colour follows the ramp, k / 4, and not the alpha itself: beside the popup 200, 100, 40
  // stays whole although the alpha is 120. The top row has k 4 times 1/5, hence 4/20, which turns
  // 200 into 40.
  const COLORREF clr = RGB(200, 100, 40);
  std::vector<DWORD> bits(4 * 20, 0);
  CXTPShadowManager::FillShadowBits(bits.data(), 4, 20, 0, clr, FALSE);
  // Alpha, then red, green and blue.
  EXPECT_EQ(At(bits, 4, 20, 10, 0), 0x78C86428u);  // k 4: unscaled
  EXPECT_EQ(At(bits, 4, 20, 10, 2), 0x3C643214u);  // k 2: halved
  EXPECT_EQ(At(bits, 4, 20, 0, 0), 0x18281408u);   // top row: 4/20
  std::vector<DWORD> dot(1, 0);
  CXTPShadowManager::FillShadowBits(dot.data(), 1, 1, 2, clr, TRUE);
  // A light shadow halves the alpha, 120 to 60, but leaves the colour whole.
  EXPECT_EQ(dot[0], 0x3CC86428u);
}

TEST(ShadowRamp, StaysInsideSmallStrips) {
  // Guard values around each strip must survive.
  const int sizes[][2] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {7, 4}, {8, 4}, {9, 4}, {4, 9}};
  for (int nType = 0; nType < 3; ++nType) {
    for (const auto& size : sizes) {
      const int cx = size[0], cy = size[1];
      // One extra pixel at each end serves as the guard. The strip between them is zeroed, and the
      // fill is handed the address just past the first guard.
      std::vector<DWORD> bits(size_t(cx) * cy + 2, 0xDEADBEEF);
      std::vector<DWORD> inside(bits.begin() + 1, bits.end() - 1);
      std::fill(inside.begin(), inside.end(), 0);
      std::copy(inside.begin(), inside.end(), bits.begin() + 1);
      CXTPShadowManager::FillShadowBits(bits.data() + 1, cx, cy, nType, RGB(255, 255, 255), FALSE);
      EXPECT_EQ(bits.front(), 0xDEADBEEFu) << nType << " " << cx << "x" << cy;
      EXPECT_EQ(bits.back(), 0xDEADBEEFu) << nType << " " << cx << "x" << cy;
    }
  }
}

// ---- windows ----------------------------------------------------------------

class ShadowWindowsTest : public ::testing::Test {
 protected:
  // The drop-shadow setting belongs to the system, so its earlier value is kept and put back in
  // TearDown. The manager starts with one reference, held by the fixture.
  void SetUp() override {
    ::SystemParametersInfoW(SPI_GETDROPSHADOW, 0, &m_bDropShadowBefore, 0);
    SetDropShadow(TRUE);
    m_pManager = new CXTPShadowManager;
  }
  void TearDown() override {
    // Owners go first, since destroying them removes their shadows and the references those hold;
    // the release after that gives up the fixture's own. The CWnd objects in m_wnds live on until
    // the fixture itself is destroyed.
    for (HWND hWnd : m_owners)
      if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
    m_pManager->InternalRelease();
    SetDropShadow(m_bDropShadowBefore);
  }
  // This setting travels in the pointer argument itself, not in a variable it points to. The last
  // argument, 0, keeps the change out of the user's profile.
  static void SetDropShadow(BOOL bOn) {
    ::SystemParametersInfoW(SPI_SETDROPSHADOW, 0, reinterpret_cast<void*>(INT_PTR(bOn)), 0);
  }

  CWnd* MakeOwner(const CRect& rc, DWORD dwExStyle = 0) {
    auto* pWnd = new CWnd;
    pWnd->CreateEx(dwExStyle, AfxRegisterWndClass(0), L"popup", WS_POPUP | WS_VISIBLE, rc, nullptr,
                   0);
    // The handle is stored apart from the CWnd because tests look it up after the window has been
    // destroyed, when the CWnd no longer has it.
    m_owners.push_back(pWnd->GetSafeHwnd());
    m_wnds.emplace_back(pWnd);
    return pWnd;
  }

  // A snapshot in the manager's list order. Take a new one after shadows have been added or
  // removed, as the old pointers may be stale.
  std::vector<Shadow*> Shadows() const {
    std::vector<Shadow*> shadows;
    const CXTPShadowManager::CShadowList* pList = m_pManager->GetShadows();
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
      shadows.push_back(pList->GetNext(pos));
    return shadows;
  }

  // The shadow of that type (first one) of the owner.
  Shadow* Find(CWnd* pOwner, int nType) const {
    for (Shadow* p : Shadows())
      if (p->m_pShadowOwner == pOwner && p->m_nType == nType) return p;
    return nullptr;
  }

  void RequireAlpha() {
    if (!m_pManager->m_bAlphaShadow) GTEST_SKIP() << "no layered-window support here";
  }

  BOOL m_bDropShadowBefore = FALSE;
  CXTPShadowManager* m_pManager = nullptr;
  std::vector<HWND> m_owners;
  std::vector<std::unique_ptr<CWnd>> m_wnds;
};

TEST_F(ShadowWindowsTest, PopupOfHundredByFiftyGetsItsTwoStrips) {
  RequireAlpha();
  // Strips are 4 pixels thick and start 4 pixels along their edge. The bottom one runs on to x 104
  // and so fills the corner, while the right one stops at y 50, so the two do not overlap.
  CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50));
  m_pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
  ASSERT_EQ(Shadows().size(), 2u);
  Shadow* pBottom = Find(pOwner, 1);
  Shadow* pRight = Find(pOwner, 0);
  ASSERT_NE(pBottom, nullptr);
  ASSERT_NE(pRight, nullptr);
  EXPECT_EQ(Shadows().front(), pBottom);  // the bottom strip is made first
  EXPECT_EQ(CXTPWndScreenRect(pBottom), CRect(4, 50, 104, 54));
  EXPECT_EQ(CXTPWndScreenRect(pRight), CRect(100, 4, 104, 50));
  for (Shadow* p : {pBottom, pRight}) {
    EXPECT_TRUE(p->IsWindowVisible());
    EXPECT_EQ(p->GetStyle() & WS_POPUP, DWORD(WS_POPUP));
    EXPECT_EQ(p->GetExStyle() & (WS_EX_LAYERED | WS_EX_TOOLWINDOW),
              DWORD(WS_EX_LAYERED | WS_EX_TOOLWINDOW));
    // HTTRANSPARENT makes the system look for another window under the point, so the strips take
    // no mouse input.
    EXPECT_EQ(p->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(101, 10)), LRESULT(HTTRANSPARENT));
  }
  // One reference of the creator, one per shadow.
  EXPECT_EQ(m_pManager->m_dwRef, 3);
  m_pManager->RemoveShadow(pOwner);
  EXPECT_TRUE(Shadows().empty());
  EXPECT_EQ(m_pManager->m_dwRef, 1);
  // Removing the owner's shadows also takes the manager's hook off that window.
  EXPECT_EQ(XTPHookManager()->Lookup(pOwner->GetSafeHwnd()), nullptr);
}

TEST_F(ShadowWindowsTest, NoShadowsWithDropShadowsOffUnlessAlways) {
  SetDropShadow(FALSE);
  CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50));
  m_pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
  EXPECT_TRUE(Shadows().empty());
  EXPECT_EQ(m_pManager->m_dwRef, 1);

  // Option bit 0 ignores the setting; without alpha the strips are plain
  // and two pixels thick.
  m_pManager->SetShadowOptions(CXTPShadowManager::xtpShadowAlways);
  m_pManager->m_bAlphaShadow = FALSE;
  m_pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
  ASSERT_EQ(Shadows().size(), 2u);
  EXPECT_EQ(CXTPWndScreenRect(Find(pOwner, 1)), CRect(2, 50, 102, 52));
  EXPECT_EQ(CXTPWndScreenRect(Find(pOwner, 0)), CRect(100, 2, 102, 50));
  EXPECT_EQ(Find(pOwner, 0)->GetExStyle() & WS_EX_LAYERED, 0u);
}

// Option bit 0 makes shadows whatever the rest; without it they need both
// the alpha support and the system's drop-shadow setting. Bit 1 alone only
// cuts out the opener.
TEST_F(ShadowWindowsTest, ShadowsAreGivenByOptionBitZeroOrAlphaAndTheSystemSetting) {
  RequireAlpha();
  struct Case {
    // The same popup serves for all rows. RemoveShadow ends each turn, after rows that made no
    // shadows too, so the next count starts from zero.
    int nOptions;
    BOOL bAlpha, bDropShadow;
    size_t nShadows;
  } cases[] = {
      {0, TRUE, TRUE, 2},  {0, TRUE, FALSE, 0}, {0, FALSE, TRUE, 0}, {2, TRUE, FALSE, 0},
      {2, FALSE, TRUE, 0}, {1, FALSE, FALSE, 2}, {1, TRUE, FALSE, 2}, {3, FALSE, FALSE, 2},
  };
  CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50));
  for (const Case& c : cases) {
    m_pManager->SetShadowOptions(c.nOptions);
    m_pManager->m_bAlphaShadow = c.bAlpha;
    SetDropShadow(c.bDropShadow);
    m_pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
    const std::vector<Shadow*> shadows = Shadows();
    EXPECT_EQ(shadows.size(), c.nShadows)
        << "options " << c.nOptions << " alpha " << c.bAlpha << " system " << c.bDropShadow;
    for (Shadow* p : shadows) EXPECT_EQ(p->m_pShadowOwner, pOwner);
    m_pManager->RemoveShadow(pOwner);
  }
}

TEST_F(ShadowWindowsTest, OffsetOfAWindowWithoutShadowsMovesNothing) {
  m_pManager->SetShadowOptions(CXTPShadowManager::xtpShadowAlways);
  CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50));
  CWnd* pBare = MakeOwner(CRect(200, 0, 300, 50));
  m_pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
  ASSERT_EQ(Shadows().size(), 2u);
  const CRect rcRight = CXTPWndScreenRect(Find(pOwner, 0));
  const CRect rcBottom = CXTPWndScreenRect(Find(pOwner, 1));
  m_pManager->OffsetShadow(pBare, 20, 10);
  // A null owner must be accepted and, like a window without shadows, match none.
  m_pManager->OffsetShadow(nullptr, 20, 10);
  EXPECT_EQ(Shadows().size(), 2u);
  EXPECT_EQ(CXTPWndScreenRect(Find(pOwner, 0)), rcRight);
  EXPECT_EQ(CXTPWndScreenRect(Find(pOwner, 1)), rcBottom);
  // Asking to move the shadows of a bare window must not leave a hook on it.
  EXPECT_EQ(XTPHookManager()->Lookup(pBare->GetSafeHwnd()), nullptr);
}

TEST_F(ShadowWindowsTest, ShapedPopupGetsACornerDot) {
  RequireAlpha();
  CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50));
  // The system owns the region once it is set, so the test does not delete it.
  pOwner->SetWindowRgn(::CreateRoundRectRgn(0, 0, 101, 51, 12, 12), FALSE);
  m_pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
  ASSERT_EQ(Shadows().size(), 3u);
  Shadow* pDot = Find(pOwner, 2);
  ASSERT_NE(pDot, nullptr);
  // The dot covers the last pixel of the popup's rectangle, (99, 49), which the rounded corner
  // leaves uncovered. It comes on top of the two usual strips, hence three shadows.
  EXPECT_EQ(CXTPWndScreenRect(pDot), CRect(99, 49, 100, 50));
  // Its own owner is not cut out of it.
  EXPECT_FALSE(pDot->m_bExcluded);
}

// Whether the window-relative point lies in the shadow's visible area.
bool Shows(Shadow* p, int x, int y) {
  // GetWindowRgn copies into a region that must already exist, and the copy is deleted here. It
  // answers ERROR for a window without a region; such a window shows in full, so the client
  // rectangle decides.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  bool bShows;
  if (::GetWindowRgn(p->GetSafeHwnd(), hRgn) == ERROR)
    bShows = CXTPWndClientRect(p).PtInRect(CPoint(x, y));
  else
    bShows = ::PtInRegion(hRgn, x, y) != FALSE;
  ::DeleteObject(hRgn);
  return bShows;
}

TEST_F(ShadowWindowsTest, OpenerIsCutOutUntilTheNextSizeChange) {
  RequireAlpha();
  m_pManager->SetShadowOptions(CXTPShadowManager::xtpShadowExcludeOpener);
  CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50));
  // The opener, x 0 to 30 by y 48 to 60, covers screen x 4 to 30 of the bottom strip. In the
  // strip's own coordinates that is 0 to 26, so column 25 is hidden and 26 shows. The right strip
  // starts at x 100 and is not touched.
  m_pManager->AddShadow(pOwner, CRect(0, 48, 30, 60));
  Shadow* pBottom = Find(pOwner, 1);
  Shadow* pRight = Find(pOwner, 0);
  ASSERT_NE(pBottom, nullptr);
  EXPECT_TRUE(pBottom->m_bExcluded);
  EXPECT_FALSE(pRight->m_bExcluded);  // does not meet the opener
  EXPECT_FALSE(Shows(pBottom, 0, 1));  // screen (4, 51)
  EXPECT_FALSE(Shows(pBottom, 25, 3));
  EXPECT_TRUE(Shows(pBottom, 26, 1));  // screen (30, 51)

  pOwner->SetWindowPos(nullptr, 0, 0, 120, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  // The arguments are the growth in width and height, from 100 x 50 to 120 x 60. Resizing drops
  // the cut-out, so pixels that the opener had hidden show again.
  m_pManager->ResizeShadow(pOwner, 20, 10);
  EXPECT_FALSE(pBottom->m_bExcluded);
  EXPECT_TRUE(Shows(pBottom, 0, 1));
  EXPECT_EQ(CXTPWndScreenRect(pBottom), CRect(4, 60, 124, 64));
  EXPECT_EQ(CXTPWndScreenRect(pRight), CRect(120, 4, 124, 60));
}

TEST_F(ShadowWindowsTest, OnlyTheLastCutOutThatMeetsAShadowStays) {
  RequireAlpha();
  m_pManager->SetShadowOptions(CXTPShadowManager::xtpShadowExcludeOpener);
  // The popup starts at y 30, so it hides the second popup's right strip from window row 16 on.
  // The opener would hide rows 0 to 5, but the popup's cut-out takes its place instead of adding
  // to it, and row 2 shows.
  CWnd* pFirst = MakeOwner(CRect(0, 30, 100, 80));
  m_pManager->AddShadow(pFirst, CRect(0, 0, 0, 0), 1);
  // Its right strip (50, 14)-(54, 40) meets the opener at its top and the
  // first popup of the group lower down.
  CWnd* pSecond = MakeOwner(CRect(-50, 10, 50, 40));
  m_pManager->AddShadow(pSecond, CRect(50, 14, 54, 20), 1);
  Shadow* pRight = Find(pSecond, 0);
  ASSERT_NE(pRight, nullptr);
  ASSERT_EQ(CXTPWndScreenRect(pRight), CRect(50, 14, 54, 40));
  EXPECT_TRUE(Shows(pRight, 1, 2));     // screen y 16: the opener's cut is gone
  EXPECT_FALSE(Shows(pRight, 1, 20));   // screen y 34: under the first popup
  // Another group is not cut out.
  CWnd* pThird = MakeOwner(CRect(-50, 10, 50, 40));
  m_pManager->AddShadow(pThird, CRect(0, 0, 0, 0), 2);
  EXPECT_FALSE(Find(pThird, 0)->m_bExcluded);
}

TEST_F(ShadowWindowsTest, ResizeFollowsTheOwnersLayout) {
  RequireAlpha();
  // The owners keep their size here, so the results come from the deltas 20 and 10 alone. From
  // left to right the right strip moves out by 20 and grows by 10. With a right-to-left layout the
  // popup grows to the left: the right strip stays at x 100, and the bottom one stretches from 4
  // back to -16 with its right end still at 104.
  struct Case {
    const char* name;
    DWORD dwExStyle;
    CRect right, bottom;
  };
  const Case cases[] = {
      {"left to right", 0, CRect(120, 4, 124, 60), CRect(4, 60, 124, 64)},
      {"right to left", WS_EX_LAYOUTRTL, CRect(100, 4, 104, 60), CRect(-16, 60, 104, 64)},
  };
  for (const Case& c : cases) {
    CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50), c.dwExStyle);
    m_pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
    m_pManager->OffsetShadow(pOwner, 20, 10);
    EXPECT_EQ(CXTPWndScreenRect(Find(pOwner, 0)), c.right) << c.name;
    EXPECT_EQ(CXTPWndScreenRect(Find(pOwner, 1)), c.bottom) << c.name;
    m_pManager->RemoveShadow(pOwner);
  }
}

TEST_F(ShadowWindowsTest, OpenerShadowsOnlyWithOptionsThreeAndNotResized) {
  CWnd* pOwner = MakeOwner(CRect(0, 20, 100, 70));
  // The control sits directly above the popup, in screen coordinates: it ends at y 20, where the
  // popup begins.
  const CRect rcControl(10, 0, 60, 20);
  m_pManager->SetShadowOptions(CXTPShadowManager::xtpShadowExcludeOpener);
  m_pManager->AddControlShadow(pOwner, rcControl);
  EXPECT_TRUE(Shadows().empty());

  m_pManager->SetShadowOptions(CXTPShadowManager::xtpShadowOpenerToo);
  m_pManager->AddControlShadow(pOwner, rcControl);
  ASSERT_EQ(Shadows().size(), 2u);
  // The strip's thickness, which is also its offset along the edge: 4 with alpha, 2 for plain
  // strips.
  const int s = m_pManager->m_bAlphaShadow ? 4 : 2;
  Shadow* pRight = Find(pOwner, 0);
  EXPECT_TRUE(pRight->m_bControlPopup);
  EXPECT_EQ(pRight->m_nGroup, 0);
  EXPECT_EQ(CXTPWndScreenRect(pRight), CRect(60, s, 60 + s, 20));
  // The control does not grow with its popup, so its shadow must keep its place and size.
  m_pManager->ResizeShadow(pOwner, 30, 30);
  EXPECT_EQ(CXTPWndScreenRect(pRight), CRect(60, s, 60 + s, 20));
}

TEST_F(ShadowWindowsTest, ShadowsHideShowAndDieWithTheirOwner) {
  m_pManager->SetShadowOptions(CXTPShadowManager::xtpShadowAlways);
  CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50));
  CWnd* pOther = MakeOwner(CRect(200, 0, 300, 50));
  m_pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
  m_pManager->AddShadow(pOther, CRect(0, 0, 0, 0));
  ASSERT_EQ(Shadows().size(), 4u);
  // Handles are kept instead of Shadow pointers, because they can still be tested once the shadows
  // have been destroyed.
  std::vector<HWND> hShadows;
  for (Shadow* p : Shadows())
    if (p->m_pShadowOwner == pOwner) hShadows.push_back(p->GetSafeHwnd());
  ASSERT_EQ(hShadows.size(), 2u);

  pOwner->ShowWindow(SW_HIDE);
  for (HWND h : hShadows) EXPECT_FALSE(::IsWindowVisible(h));
  ::SetActiveWindow(pOther->GetSafeHwnd());
  const HWND hActive = ::GetActiveWindow();
  // SW_SHOWNA shows the popup without activating it, and its shadows must come back without taking
  // the activation either.
  pOwner->ShowWindow(SW_SHOWNA);
  for (HWND h : hShadows) EXPECT_TRUE(::IsWindowVisible(h));
  EXPECT_EQ(::GetActiveWindow(), hActive);

  pOwner->DestroyWindow();
  for (HWND h : hShadows) EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(Shadows().size(), 2u);  // the other owner's stay
  EXPECT_EQ(XTPHookManager()->Lookup(m_owners[0]), nullptr);
  // What remains is the creator's reference and one for each of the other owner's two strips.
  EXPECT_EQ(m_pManager->m_dwRef, 3);
}

// A nested popup's new strip that meets the end of an earlier popup's strip
// is stretched over it; plain strips keep the sizes fixed (2 pixels).
TEST_F(ShadowWindowsTest, ANestedPopupsStripJoinsTheAdjoiningOne) {
  // In the first row the bottom strip would start at (101, 100), inside the first popup's right
  // strip, x 100 to 102 by y 2 to 200, so its left end moves back to 101 - 2 * 2 - 1 = 96. In the
  // second the right strip would start at (50, 51), inside the bottom strip of y 50 to 52, and its
  // top moves up to 47. The other three start at or beyond the end of the earlier strip and keep
  // their usual place.
  struct Case {
    const char* name;
    CRect rcFirst, rcSecond;
    int nType;     // the second popup's strip looked at
    CRect rcStrip;
  };
  const Case cases[] = {
      // Its bottom strip starts one pixel inside the first's right strip.
      {"bottom over right", CRect(0, 0, 100, 200), CRect(99, 50, 199, 100), 1,
       CRect(101 - 2 * 2 - 1, 100, 201, 102)},
      // Its right strip starts one pixel inside the first's bottom strip.
      {"right over bottom", CRect(0, 0, 100, 50), CRect(0, 49, 50, 120), 0,
       CRect(50, 51 - 2 * 2, 52, 120)},
      {"bottom not adjoining", CRect(0, 0, 100, 200), CRect(100, 50, 200, 100), 1,
       CRect(102, 100, 202, 102)},
      {"bottom below the right strip", CRect(0, 0, 100, 200), CRect(99, 190, 199, 240), 1,
       CRect(101, 240, 201, 242)},
      {"right beyond the bottom strip", CRect(0, 0, 100, 50), CRect(60, 49, 110, 120), 0,
       CRect(110, 51, 112, 120)},
  };
  m_pManager->SetShadowOptions(CXTPShadowManager::xtpShadowAlways);
  m_pManager->m_bAlphaShadow = FALSE;
  for (const Case& c : cases) {
    CWnd* pFirst = MakeOwner(c.rcFirst);
    CWnd* pSecond = MakeOwner(c.rcSecond);
    m_pManager->AddShadow(pFirst, CRect(0, 0, 0, 0));
    m_pManager->AddShadow(pSecond, CRect(0, 0, 0, 0));
    Shadow* pStrip = Find(pSecond, c.nType);
    ASSERT_NE(pStrip, nullptr) << c.name;
    EXPECT_EQ(CXTPWndScreenRect(pStrip), c.rcStrip) << c.name;
    // The shadows of both popups go before the next row, so that its strips cannot join any left
    // from this one.
    m_pManager->RemoveShadow(pSecond);
    m_pManager->RemoveShadow(pFirst);
  }
}

TEST_F(ShadowWindowsTest, ManagerLivesWhileItsShadowsDo) {
  // A manager of its own, apart from the fixture's, lets the creator's reference be dropped while
  // shadows exist.
  auto* pManager = new CXTPShadowManager;
  pManager->SetShadowOptions(CXTPShadowManager::xtpShadowAlways);
  CWnd* pOwner = MakeOwner(CRect(0, 0, 100, 50));
  pManager->AddShadow(pOwner, CRect(0, 0, 0, 0));
  pManager->InternalRelease();  // the creator lets go; the shadows hold it
  EXPECT_EQ(pManager->m_dwRef, 2);
  // pManager must not be used from here on: each strip gives up its reference as it goes, and the
  // last one deletes the manager.
  pOwner->DestroyWindow();  // the last shadow deletes it
  EXPECT_EQ(XTPHookManager()->Lookup(m_owners.back()), nullptr);
}

}  // namespace
