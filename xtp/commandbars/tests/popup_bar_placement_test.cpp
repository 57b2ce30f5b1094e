// Where a popup bar opens: below or above its control, beside it when it
// fits neither way, flipped at the work area's sides, and on a monitor
// whose work area does not start at 0.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPPopupBar.h"

namespace {

// A popup bar on a fixed monitor.
class CPlacedPopupBar : public CXTPPopupBar {
 public:
  void GetMonitorAreas(CPoint, const CRect&, CRect& rcWork, CRect& rcMonitor) const override {
    rcWork = m_rcWork;
    rcMonitor = m_rcMonitor;
  }
  CRect m_rcWork = CRect(0, 0, 1024, 768);
  CRect m_rcMonitor = CRect(0, 0, 1024, 768);
};

TEST(PopupBarPlacementTest, ThePopupRectFollowsTheTable) {
  const struct {
    const char* name;
    CRect rcWork;
    CRect rcExclude;
    DWORD flags;
    BOOL bDynamic;
    CPoint pt;
    CSize sz;
    CRect expected;
    BOOL bScroll;
    DWORD flagsAfter;
  } cases[] = {
      // A context menu: the point against the middle of the work area.
      {"context, upper half", {0, 0, 1024, 768}, {}, 0, FALSE, {100, 100}, {50, 700},
       {100, 63, 150, 763}, FALSE, 0},
      {"context, lower half", {0, 0, 1024, 768}, {}, 0, FALSE, {100, 600}, {50, 300},
       {100, 300, 150, 600}, FALSE, 0},
      {"context, below the work area", {0, 0, 1024, 768}, {}, 0, FALSE, {100, 770}, {50, 100},
       {100, 670, 150, 770}, FALSE, 0},
      {"context, upwards", {0, 0, 1024, 768}, {}, xtpPopupUp, FALSE, {100, 400}, {50, 100},
       {100, 300, 150, 400}, FALSE, xtpPopupUp},
      {"menu below its title", {0, 0, 1024, 768}, {10, 0, 60, 20}, xtpPopupFlip, FALSE,
       {10, 20}, {120, 200}, {10, 20, 130, 220}, FALSE, xtpPopupFlip},
      {"menu flips above", {0, 0, 1024, 768}, {10, 600, 60, 620}, xtpPopupFlip, FALSE,
       {10, 620}, {120, 200}, {10, 400, 130, 600}, FALSE, xtpPopupFlip},
      // Fits neither below nor above: the larger space, scrolling.
      {"neither way, static, lower", {0, 0, 1024, 768}, {10, 500, 60, 520}, xtpPopupFlip, FALSE,
       {10, 520}, {120, 700}, {10, 0, 130, 500}, TRUE, xtpPopupFlip},
      {"neither way, static, upper", {0, 0, 1024, 768}, {10, 200, 60, 220}, xtpPopupFlip, FALSE,
       {10, 220}, {120, 700}, {10, 220, 130, 763}, TRUE, xtpPopupFlip},
      // With dynamic placement: beside the control against the bottom.
      {"neither way, dynamic", {0, 0, 1024, 768}, {10, 200, 60, 220}, xtpPopupFlip, TRUE,
       {10, 220}, {120, 700}, {60, 63, 180, 763}, FALSE, 0},
      // Sub-menus flip to the left at the right edge, and back.
      {"sub-menu flips left", {0, 0, 1024, 768}, {900, 100, 1000, 120}, 0, FALSE, {1000, 100},
       {150, 100}, {750, 100, 900, 200}, FALSE, xtpPopupLeft},
      {"left sub-menu flips right", {0, 0, 1024, 768}, {10, 100, 110, 120}, xtpPopupLeft, FALSE,
       {110, 100}, {150, 100}, {110, 100, 260, 200}, FALSE, 0},
      {"left sub-menu fits", {0, 0, 1024, 768}, {300, 100, 400, 120}, xtpPopupLeft, FALSE,
       {400, 100}, {150, 100}, {150, 100, 300, 200}, FALSE, xtpPopupLeft},
      {"flip at the right edge", {0, 0, 1024, 768}, {980, 0, 1020, 20}, xtpPopupFlip, FALSE,
       {980, 20}, {150, 100}, {874, 20, 1024, 120}, FALSE, xtpPopupFlip | xtpPopupLeft},
      // A second monitor whose work area starts at 1024.
      {"second monitor, context", {1024, 0, 2048, 768}, {}, 0, FALSE, {1100, 100}, {50, 700},
       {1100, 63, 1150, 763}, FALSE, 0},
      {"second monitor, left edge", {1024, 0, 2048, 768}, {}, xtpPopupLeft, FALSE, {1050, 100},
       {100, 100}, {1024, 100, 1124, 200}, FALSE, 0},
  };
  CXTPCommandBars* pCommandBars = new CXTPCommandBars;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* pBar = new CPlacedPopupBar;
    pBar->SetCommandBars(pCommandBars);
    pCommandBars->GetOptions()->bFlipPopupDirection = c.bDynamic;
    pBar->m_rcWork = pBar->m_rcMonitor = c.rcWork;
    pBar->m_rcExclude = c.rcExclude;
    pBar->m_popupFlags = c.flags;
    CRect rc = pBar->CalcPopupRect(c.pt, c.sz);
    EXPECT_EQ(rc, c.expected) << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    EXPECT_EQ(pBar->m_bScrolling, c.bScroll);
    EXPECT_EQ(pBar->m_popupFlags, c.flagsAfter);
    pBar->InternalRelease();
  }
  pCommandBars->InternalRelease();
}

TEST(PopupBarPlacementTest, AMaximumHeightScrollsThePopup) {
  auto* pBar = new CPlacedPopupBar;
  pBar->m_nMaxHeight = 150;
  CRect rc = pBar->CalcPopupRect(CPoint(10, 10), CSize(100, 400));
  EXPECT_EQ(rc, CRect(10, 10, 110, 160));
  EXPECT_TRUE(pBar->m_bScrolling);
  pBar->InternalRelease();
}

}  // namespace
