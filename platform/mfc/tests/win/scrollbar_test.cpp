// CScrollBar over a real scroll bar control, alone and as the bar a window
// names through GetScrollBarCtrl.
#include <gtest/gtest.h>

#include "mfc/Win.h"

namespace {

// Drives a real scroll bar control through CScrollBar, first directly and then through a parent
// whose GetScrollBarCtrl hands out that control. The fixture creates the parent before the bar,
// and the last test joins them by setting the parent's pointer.
class CBarOwner : public CWnd {
 public:
  CScrollBar* m_pVert = nullptr;
  CScrollBar* GetScrollBarCtrl(int nBar) const override {
    return nBar == SB_VERT ? m_pVert : nullptr;
  }
};

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                  nullptr, nullptr));
    ASSERT_TRUE(
        m_bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(280, 0, 296, 180), &m_parent, 15210));
  }
  CBarOwner m_parent;
  CScrollBar m_bar;
};

TEST_F(ScrollBarTest, InfoPositionAndLimit) {
  struct Case {
    int nMin, nMax;
    UINT nPage;
    int nLimit;
  };
  // The limit is the maximum less the page size minus one, so 100 with a page of 10 gives 91. The
  // last row gives 16.
  const Case cases[] = {
      {0, 100, 10, 91},
      {0, 100, 0, 100},  // no page: the limit is the maximum
      {0, 100, 1, 100},
      {-20, 20, 5, -20 + 40 - 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nMin << ".." << c.nMax << " page " << c.nPage);
    SCROLLINFO info = {};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = c.nMin;
    info.nMax = c.nMax;
    info.nPage = c.nPage;
    info.nPos = c.nMin;
    EXPECT_TRUE(m_bar.SetScrollInfo(&info));
    EXPECT_EQ(m_bar.GetScrollLimit(), c.nLimit);
    // The control keeps the position within its range and page.
    EXPECT_EQ(m_bar.SetScrollPos(c.nMax + 50), c.nMin);
    EXPECT_EQ(m_bar.GetScrollPos(), c.nLimit);
    SCROLLINFO read = {};
    ASSERT_TRUE(m_bar.GetScrollInfo(&read));
    // The size was passed as zero, so the call itself has to fill it in.
    EXPECT_EQ(read.cbSize, sizeof(SCROLLINFO));
    EXPECT_EQ(read.nMin, c.nMin);
    EXPECT_EQ(read.nMax, c.nMax);
    EXPECT_EQ(read.nPage, c.nPage);
    EXPECT_EQ(read.nPos, c.nLimit);
    SCROLLINFO posOnly = {};
    ASSERT_TRUE(m_bar.GetScrollInfo(&posOnly, SIF_POS));
    EXPECT_EQ(posOnly.nPos, c.nLimit);
    EXPECT_EQ(posOnly.nMax, 0) << "only what the mask asks is read";
  }
}

TEST_F(ScrollBarTest, ShowScrollBarHidesAndShowsTheControl) {
  // IsWindowVisible also asks the parents, so the parent must be shown first. The style checks
  // look only at the bar's own bit.
  m_parent.ShowWindow(SW_SHOWNA);
  EXPECT_TRUE(m_bar.IsWindowVisible());
  m_bar.ShowScrollBar(FALSE);
  EXPECT_FALSE(m_bar.GetStyle() & WS_VISIBLE);
  m_bar.ShowScrollBar();
  EXPECT_TRUE(m_bar.GetStyle() & WS_VISIBLE);
  m_parent.ShowWindow(SW_HIDE);
}

TEST_F(ScrollBarTest, AWindowsBarCallsReachTheControlItNames) {
  m_parent.m_pVert = &m_bar;
  SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 50, 10, 0, 0};
  m_parent.SetScrollInfo(SB_VERT, &info);
  // 50 less 9 is 41, set through the parent and found in the control.
  EXPECT_EQ(m_bar.GetScrollLimit(), 41);
  EXPECT_EQ(m_parent.GetScrollLimit(SB_VERT), 41);
  m_parent.SetScrollPos(SB_VERT, 30);
  EXPECT_EQ(m_bar.GetScrollPos(), 30);
  m_parent.ShowScrollBar(SB_VERT, FALSE);
  EXPECT_FALSE(m_bar.GetStyle() & WS_VISIBLE);
}

}  // namespace
