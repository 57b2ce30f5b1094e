// Dragging toolbars with the real pointer: a docked bar dragged across
// another dock bar and out floats and keeps the dock place it came from;
// a floating bar dragged against the screen's edge keeps 10 pixels on the
// work area.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/commandbars/tests/DockingTestBed.h"
#include "zel/testing/InputScript.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

// Remembers every side it was laid out in.
class CTracedToolBar : public CFixedToolBar {
 public:
  CTracedToolBar() : CFixedToolBar(100, 22) {}
  CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth) override {
    if ((dwMode & LM_COMMIT) && m_pDockBar) m_sides.push_back(m_pDockBar->GetPosition());
    return CFixedToolBar::CalcDockingLayout(nLength, dwMode, nWidth);
  }
  std::vector<int> m_sides;
};

// Plays the moves, then Escape, while the bar's drag loop runs.
void DragWith(CXTPToolBar* pBar, CPoint ptStart, std::vector<InputStep> moves) {
  ::SetCursorPos(ptStart.x, ptStart.y);
  moves.push_back({InputStep::Escape, {}});
  InputScript script(std::move(moves), 40, 4000);
  script.Start();
  pBar->m_pDockContext->StartDrag(ptStart);
  PumpTestMessages(50);
}

TEST(DockContextDrag, FloatingKeepsTheDockPlaceFromBeforeTheDrag) {
  CDockingTestBed bed(CRect(100, 100, 500, 400), TRUE);
  auto* pBar = new CTracedToolBar;
  ASSERT_EQ(bed.pCommandBars->Add(pBar, L"Bar", xtpBarFloating), pBar);
  bed.Drop(pBar, xtpBarTop, 50, 0, CSize(100, 22));
  ASSERT_EQ(pBar->GetPosition(), xtpBarTop);
  const CRect rcDropped = pBar->m_pDockContext->m_rectMRUDockPos;
  ASSERT_EQ(rcDropped, CRect(50, 0, 150, 22));
  pBar->m_sides.clear();

  // Down across the bottom dock bar and on below the site.
  const CPoint ptStart(160, 110);
  std::vector<InputStep> moves = InputScript::MovesTo(ptStart, CPoint(300, 392), 8);
  for (const InputStep& step : InputScript::MovesTo(CPoint(300, 392), CPoint(300, 560), 6))
    moves.push_back(step);
  DragWith(pBar, ptStart, moves);

  bool bCrossedBottom = false;
  for (int nSide : pBar->m_sides) bCrossedBottom |= nSide == xtpBarBottom;
  EXPECT_TRUE(bCrossedBottom);
  ASSERT_EQ(pBar->GetPosition(), xtpBarFloating);
  EXPECT_EQ(pBar->m_pDockBar, nullptr);
  EXPECT_EQ(bed.Rows(xtpBarBottom), L"|");
  EXPECT_EQ(pBar->m_pDockContext->m_uMRUDockPosition, static_cast<UINT>(xtpBarTop));
  EXPECT_EQ(pBar->m_pDockContext->m_rectMRUDockPos, rcDropped);
  CRect rcFloating;
  pBar->GetWindowRect(&rcFloating);
  EXPECT_EQ(pBar->m_pDockContext->m_ptMRUFloatPos, rcFloating.TopLeft());
  // The bar went on under the pointer.
  EXPECT_LE(rcFloating.left, 300);
  EXPECT_GE(rcFloating.right, 300);
  EXPECT_LE(rcFloating.top, 560);
  EXPECT_GE(rcFloating.bottom, 560);

  // Toggling docks it where it was dropped.
  EXPECT_TRUE(pBar->m_pDockContext->ToggleDocking());
  EXPECT_EQ(pBar->GetPosition(), xtpBarTop);
  EXPECT_EQ(bed.BarRect(pBar).TopLeft(), CPoint(50, 0));
}

TEST(DockContextDrag, AFloatingBarKeepsTenPixelsOnTheWorkArea) {
  CDockingTestBed bed(CRect(100, 100, 500, 400), TRUE);
  CFixedToolBar* pBar = bed.AddBar(100, 22, 0, xtpBarFloating);
  ASSERT_NE(pBar, nullptr);
  pBar->SetWindowPos(nullptr, 300, 500, 100, 22, SWP_NOZORDER | SWP_NOACTIVATE);
  CRect rcWork;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  const int nRight = ::GetSystemMetrics(SM_CXSCREEN) - 1;
  const CPoint ptStart(305, 510);
  DragWith(pBar, ptStart, InputScript::MovesTo(ptStart, CPoint(nRight, 510), 10));

  EXPECT_EQ(pBar->GetPosition(), xtpBarFloating);
  CRect rc;
  pBar->GetWindowRect(&rc);
  // The pointer went to the last column: without the rule 5 pixels would
  // be left, so the bar sits exactly 10 pixels inside.
  EXPECT_EQ(rc.left, rcWork.right - 10);
  EXPECT_EQ(rc.top, 500);
  EXPECT_EQ(pBar->m_pDockContext->m_ptMRUFloatPos, rc.TopLeft());
}

}  // namespace
