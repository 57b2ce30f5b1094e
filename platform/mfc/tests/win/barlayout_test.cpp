// CWnd::RepositionBars over bars that take their strips through
// WM_SIZEPARENT: the strips go in z-order, the pane gets what is left, the
// query mode moves nothing, the extra mode keeps a border free.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/Win.h"

namespace {

// A bar at one edge that takes a strip of its thickness from the free
// rectangle, as the command bars do.
class CStripBar : public CWnd {
 public:
  CStripBar(UINT nAlign, int nThickness, std::vector<UINT>* pOrder)
      : m_nAlign(nAlign), m_nThickness(nThickness), m_pOrder(pOrder) {}
  CRect m_rcTaken;
  BOOL m_bHadBatch = FALSE;

 protected:
  // Cuts the bar's strip off the free rectangle in the shared structure, so the next bar sees only
  // what is left. A top bar of 20 in (0, 0, 200, 150) takes (0, 0, 200, 20) and leaves (0, 20,
  // 200, 150). sizeTotal adds up the thicknesses for a query that does not stretch.
  afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam) {
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    m_pOrder->push_back(static_cast<UINT>(GetDlgCtrlID()));
    m_bHadBatch = pLayout->hDWP != nullptr;
    // Copied before the free rectangle shrinks, so the strip spans its full width or height.
    CRect rc = pLayout->rect;
    switch (m_nAlign) {
      case CBRS_ALIGN_TOP:
        rc.bottom = rc.top + m_nThickness;
        pLayout->rect.top += m_nThickness;
        pLayout->sizeTotal.cy += m_nThickness;
        break;
      case CBRS_ALIGN_BOTTOM:
        rc.top = rc.bottom - m_nThickness;
        pLayout->rect.bottom -= m_nThickness;
        pLayout->sizeTotal.cy += m_nThickness;
        break;
      default:  // left
        rc.right = rc.left + m_nThickness;
        pLayout->rect.left += m_nThickness;
        pLayout->sizeTotal.cx += m_nThickness;
        break;
    }
    m_rcTaken = rc;
    // A query passes no batch: the bar still takes its strip from the rectangle but its window
    // stays where it is.
    if (pLayout->hDWP != nullptr) AfxRepositionWindow(pLayout, m_hWnd, &rc);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  UINT m_nAlign;
  int m_nThickness;
  std::vector<UINT>* m_pOrder;
};

BEGIN_MESSAGE_MAP(CStripBar, CWnd)
ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CRect RectInParent(HWND hWnd) {
  // GetWindowRect answers in screen coordinates. A rectangle is two points in memory, hence the
  // count of 2 when it is mapped to the parent.
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rc), 2);
  return rc;
}

class RepositionBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A popup without a frame has a client area as large as the window, and all expected
    // rectangles build on these 200 by 150 pixels.
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"site", WS_POPUP, 0, 0, 200, 150, nullptr, nullptr));
    CRect rcClient;
    m_parent.GetClientRect(&rcClient);
    ASSERT_EQ(rcClient, CRect(0, 0, 200, 150));
    // No layout in these tests produces this rectangle, so a window still at it was not moved.
    const CRect rcStart(1, 1, 2, 2);
    ASSERT_TRUE(m_top.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rcStart, &m_parent, 0xE81B));
    ASSERT_TRUE(m_left.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rcStart, &m_parent, 0xE81C));
    ASSERT_TRUE(m_bottom.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rcStart, &m_parent, 0xE81E));
    ASSERT_TRUE(m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rcStart, &m_parent,
                              AFX_IDW_PANE_FIRST));
    // A child outside the id range is left alone.
    ASSERT_TRUE(m_other.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rcStart, &m_parent, 7));
  }
  // Puts the windows in this z-order, topmost first.
  void Order(std::initializer_list<CWnd*> wnds) {
    // Each window goes to the bottom in turn, so the last one named ends up lowest. A sibling left
    // out of the list would stay above them all.
    for (CWnd* pWnd : wnds)
      ::SetWindowPos(pWnd->m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }

  // Declared before the bars, which keep its address, so it is constructed before them and
  // destroyed after them.
  std::vector<UINT> m_order;
  CWnd m_parent;
  CStripBar m_top{CBRS_ALIGN_TOP, 20, &m_order};
  CStripBar m_left{CBRS_ALIGN_LEFT, 30, &m_order};
  CStripBar m_bottom{CBRS_ALIGN_BOTTOM, 10, &m_order};
  CWnd m_pane;
  CWnd m_other;
};

TEST_F(RepositionBarsTest, StripsAreTakenInZOrderAndThePaneGetsTheRest) {
  struct Case {
    const char* name;
    std::vector<CStripBar*> order;
    CRect rcTop, rcLeft, rcBottom;
  };
  // In the first case top takes the full width, left starts below it at 20, and bottom starts
  // beside left at 30. Reversed, bottom gets the full width and top is the one shortened to 30.
  // The pane's rectangle is the same in both.
  const Case cases[] = {
      {"top, left, bottom", {&m_top, &m_left, &m_bottom},
       CRect(0, 0, 200, 20), CRect(0, 20, 30, 150), CRect(30, 140, 200, 150)},
      {"bottom, left, top", {&m_bottom, &m_left, &m_top},
       CRect(30, 0, 200, 20), CRect(0, 0, 30, 140), CRect(0, 140, 200, 150)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Order({c.order[0], c.order[1], c.order[2], &m_other, &m_pane});
    m_order.clear();
    m_parent.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST);
    // Only the bars were asked, each once, in z-order (the pane and the
    // child outside the range never are).
    std::vector<UINT> expected;
    for (CStripBar* p : c.order) expected.push_back(static_cast<UINT>(p->GetDlgCtrlID()));
    EXPECT_EQ(m_order, expected);
    EXPECT_TRUE(m_top.m_bHadBatch);
    EXPECT_EQ(RectInParent(m_top.m_hWnd), c.rcTop);
    EXPECT_EQ(RectInParent(m_left.m_hWnd), c.rcLeft);
    EXPECT_EQ(RectInParent(m_bottom.m_hWnd), c.rcBottom);
    EXPECT_EQ(RectInParent(m_pane.m_hWnd), CRect(30, 20, 200, 140));
    EXPECT_EQ(RectInParent(m_other.m_hWnd), CRect(1, 1, 2, 2));
  }
}

TEST_F(RepositionBarsTest, QueryModeMovesNothingAndAnswersTheRoomOrTheBarsSize) {
  Order({&m_top, &m_left, &m_bottom, &m_other, &m_pane});
  struct Case {
    BOOL bStretch;
    CRect rcExpected;
  };
  // Stretched, the answer is the room left: 200 by 150 less 30 at the left, 20 at the top and 10
  // at the bottom. Otherwise it is the bars' total: 30 wide and 20 + 10 = 30 high.
  const Case cases[] = {{TRUE, CRect(30, 20, 200, 140)}, {FALSE, CRect(0, 0, 30, 30)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bStretch);
    m_order.clear();
    // Starts with values no answer has, so a call that writes nothing fails the comparison.
    CRect rcAnswer(-1, -1, -1, -1);
    m_parent.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rcAnswer, nullptr,
                            c.bStretch);
    // The range now includes the child with id 7, but only the strip bars write to m_order, so the
    // count stays three.
    EXPECT_EQ(m_order.size(), 3u);
    EXPECT_FALSE(m_top.m_bHadBatch) << "a query hands the bars no batch";
    EXPECT_EQ(rcAnswer, c.rcExpected);
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_top), static_cast<CWnd*>(&m_left),
                       static_cast<CWnd*>(&m_bottom), &m_pane})
      EXPECT_EQ(RectInParent(pWnd->m_hWnd), CRect(1, 1, 2, 2));
  }
}

TEST_F(RepositionBarsTest, ExtraModeKeepsABorderAndAGivenClientRectangleIsUsed) {
  Order({&m_top, &m_left, &m_bottom, &m_other, &m_pane});
  // Not a rectangle but four widths: left 5, top 6, right 7 and bottom 8.
  CRect rcBorder(5, 6, 7, 8);
  const CRect rcClient(10, 10, 110, 90);
  m_parent.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposExtra, &rcBorder, &rcClient);
  EXPECT_EQ(RectInParent(m_top.m_hWnd), CRect(10, 10, 110, 30));
  // The bars leave (40, 30, 110, 80) of the given client rectangle, and the border then narrows
  // the pane to (45, 36, 103, 72). The top bar above starts right at (10, 10), so the border
  // applies to the pane and not to the bars.
  EXPECT_EQ(RectInParent(m_pane.m_hWnd), CRect(40 + 5, 30 + 6, 110 - 7, 80 - 8));
}

}  // namespace
