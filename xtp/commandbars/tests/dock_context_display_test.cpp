// Dragging toolbars with the real pointer: a docked bar dragged across
// another dock bar and out floats and keeps the dock place it came from;
// a floating bar dragged against the screen's edge keeps 10 pixels on the
// work area.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/DockingTestBed.h"
#include "zel/testing/InputScript.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

// Remembers every side it was laid out in.
class CTracedToolBar : public CFixedToolBar {
 public:
  // The fixed 100 by 22 size equals the size the test hands to Drop, so the docked rectangle can
  // be compared to the pixel.
  CTracedToolBar() : CFixedToolBar(100, 22) {}
  CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth) override {
    // Only committed layouts count, so a mere measuring pass leaves no trace. A layout made while
    // the bar has no dock bar is skipped too, since there is no side to ask for.
    if ((dwMode & LM_COMMIT) && m_pDockBar) m_sides.push_back(m_pDockBar->GetPosition());
    return CFixedToolBar::CalcDockingLayout(nLength, dwMode, nWidth);
  }
  std::vector<int> m_sides;
};

// Plays the moves, then Escape, while the bar's drag (or, with a hit
// code, border resize) loop runs.
void DragWith(CXTPToolBar* pBar, CPoint ptStart, std::vector<InputStep> moves, int nHitTest = 0) {
  ::SetCursorPos(ptStart.x, ptStart.y);
  // Escape comes last and ends the loop. The tests expect the bar to stay where the last move took
  // it, so at this point Escape does not undo the drag.
  moves.push_back({InputStep::Escape, {}});
  InputScript script(std::move(moves), 40, 4000);
  script.Start();
  // The script has to be running already, because StartDrag and StartResize return only when their
  // loop has ended.
  if (nHitTest)
    pBar->m_pDockContext->StartResize(nHitTest, ptStart);
  else
    pBar->m_pDockContext->StartDrag(ptStart);
  PumpTestMessages(50);
}

TEST(DockContextDrag, FloatingKeepsTheDockPlaceFromBeforeTheDrag) {
  CDockingTestBed bed(CRect(100, 100, 500, 400), TRUE);
  auto* pBar = new CTracedToolBar;
  ASSERT_EQ(bed.pCommandBars->Add(pBar, L"Bar", xtpBarFloating), pBar);
  // Dropping at 50, 0 with this size gives the dock place 50, 0, 150, 22 that is checked below.
  bed.Drop(pBar, xtpBarTop, 50, 0, CSize(100, 22));
  ASSERT_EQ(pBar->GetPosition(), xtpBarTop);
  // Taken as a copy before the drag, because the same member is read again afterwards and must
  // still hold these values.
  const CRect rcDropped = pBar->m_pDockContext->m_rectMRUDockPos;
  ASSERT_EQ(rcDropped, CRect(50, 0, 150, 22));
  // The drop itself may have committed layouts. They are forgotten so that only sides visited
  // during the drag are judged.
  pBar->m_sides.clear();

  // Down across the bottom dock bar and on below the site.
  const CPoint ptStart(160, 110);
  // The first leg ends at y 392, 8 pixels above the site's bottom edge at 400. The second leg goes
  // on to y 560, well outside, so the bar has to leave the dock bar again.
  std::vector<InputStep> moves = InputScript::MovesTo(ptStart, CPoint(300, 392), 8);
  for (const InputStep& step : InputScript::MovesTo(CPoint(300, 392), CPoint(300, 560), 6))
    moves.push_back(step);
  DragWith(pBar, ptStart, moves);

  bool bCrossedBottom = false;
  // One committed layout at the bottom is enough. Without this check the test would also pass for
  // a bar that never docked on its way, and the remembered place would prove nothing.
  for (int nSide : pBar->m_sides) bCrossedBottom |= nSide == xtpBarBottom;
  EXPECT_TRUE(bCrossedBottom);
  ASSERT_EQ(pBar->GetPosition(), xtpBarFloating);
  EXPECT_EQ(pBar->m_pDockBar, nullptr);
  EXPECT_EQ(bed.Rows(xtpBarBottom), L"|");
  // The short stay at the bottom must not replace the place remembered from the top.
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
  // Back at the place before the drag, not at the start of the row.
  EXPECT_EQ(bed.BarRect(pBar).TopLeft(), CPoint(50, 0));
}

TEST(DockContextDrag, AFloatingBarKeepsTenPixelsOnTheWorkArea) {
  CDockingTestBed bed(CRect(100, 100, 500, 400), TRUE);
  CFixedToolBar* pBar = bed.AddBar(100, 22, 0, xtpBarFloating);
  ASSERT_NE(pBar, nullptr);
  // With the bar at 300, 500 the pointer at 305, 510 holds it 5 pixels from its left edge and 10
  // from its top.
  pBar->SetWindowPos(nullptr, 300, 500, 100, 22, SWP_NOZORDER | SWP_NOACTIVATE);
  CRect rcWork;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  // Columns count from 0, so on a screen 1920 wide the pointer ends at 1919. The bar's left edge
  // would follow to 1914, and with a work area ending at 1920 it is held at 1910 instead.
  const int nRight = ::GetSystemMetrics(SM_CXSCREEN) - 1;
  const CPoint ptStart(305, 510);
  DragWith(pBar, ptStart, InputScript::MovesTo(ptStart, CPoint(nRight, 510), 10));

  EXPECT_EQ(pBar->GetPosition(), xtpBarFloating);
  CRect rc;
  pBar->GetWindowRect(&rc);
  // The pointer went to the last column: without the rule 5 pixels would
  // be left, so the bar sits exactly 10 pixels inside.
  EXPECT_EQ(rc.left, rcWork.right - 10);
  // Only the horizontal place is corrected: 510 less the grip of 10 is still 500.
  EXPECT_EQ(rc.top, 500);
  EXPECT_EQ(pBar->m_pDockContext->m_ptMRUFloatPos, rc.TopLeft());
}

TEST(DockContextDrag, ResizingAFloatingBarWrapsItsButtonsAndKeepsTheFarEdge) {
  struct {
    int nHitTest;
    BOOL bKeepsLeft;
  } const cases[] = {{HTRIGHT, TRUE}, {HTLEFT, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nHitTest);
    CDockingTestBed bed(CRect(100, 100, 500, 400), TRUE);
    auto* pBar = new CXTPToolBar;
    pBar->SetCommandBars(bed.pCommandBars);
    // Real captioned buttons are needed here, since a bar of fixed size would have nothing to
    // wrap.
    for (LPCTSTR lpszCaption : {L"Zoom", L"Fit", L"Grid", L"Snap"}) {
      CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, 500);
      pControl->SetCaption(lpszCaption);
      pControl->SetStyle(xtpButtonCaption);
    }
    ASSERT_EQ(bed.pCommandBars->Add(pBar, L"Floating", xtpBarFloating), pBar);
    // The layout call only returns the size, so the window is given it in the next step.
    CSize sz = pBar->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
    pBar->SetWindowPos(nullptr, 200, 450, sz.cx, sz.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcBefore;
    pBar->GetWindowRect(&rcBefore);

    // Half the width is too little for all four buttons in one row. A bar 120 wide would be pulled
    // in by 60.
    const int nShift = rcBefore.Width() / 2;
    // The right edge of a rectangle is exclusive, so right - 2 is the last column but one. Both
    // start points therefore lie on the window, within its border.
    const CPoint ptStart(c.bKeepsLeft ? rcBefore.right - 2 : rcBefore.left + 1, rcBefore.top + 10);
    const CPoint ptEnd(ptStart.x + (c.bKeepsLeft ? -nShift : nShift), ptStart.y);
    DragWith(pBar, ptStart, InputScript::MovesTo(ptStart, ptEnd, 6), c.nHitTest);

    CRect rc;
    pBar->GetWindowRect(&rc);
    EXPECT_LT(rc.Width(), rcBefore.Width());
    EXPECT_GT(rc.Height(), rcBefore.Height());  // the buttons wrapped
    EXPECT_EQ(rc.top, rcBefore.top);
    if (c.bKeepsLeft)
      EXPECT_EQ(rc.left, rcBefore.left);
    else
      EXPECT_EQ(rc.right, rcBefore.right);
    // The new width is also remembered in the bar, not just applied to the window.
    EXPECT_EQ(pBar->m_nMRUWidth, rc.Width());
    EXPECT_EQ(pBar->m_pDockContext->m_ptMRUFloatPos, rc.TopLeft());
    EXPECT_EQ(pBar->GetPosition(), xtpBarFloating);
  }
}

TEST(DockContextDrag, AFloatingBarDocksWhereItsFlagsAllow) {
  struct {
    DWORD dwRemove;
    int nPosition;
  } const cases[] = {{0, xtpBarTop}, {xtpFlagAlignTop, xtpBarFloating}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nPosition);
    CDockingTestBed bed(CRect(100, 100, 500, 400), TRUE);
    CFixedToolBar* pBar = bed.AddBar(100, 22, 0, xtpBarFloating);
    ASSERT_NE(pBar, nullptr);
    // In the first case dwRemove is 0, so the mask leaves the flags as they are.
    pBar->m_dwFlags &= ~c.dwRemove;
    pBar->SetWindowPos(nullptr, 200, 450, 100, 22, SWP_NOZORDER | SWP_NOACTIVATE);
    const CPoint ptStart(210, 460);
    // The grip is 10, 10 inside the bar, so the end point 310, 110 puts a bar that stays floating
    // at 300, 100.
    DragWith(pBar, ptStart, InputScript::MovesTo(ptStart, CPoint(310, 110), 8));

    EXPECT_EQ(pBar->GetPosition(), c.nPosition);
    CRect rc;
    pBar->GetWindowRect(&rc);
    if (c.nPosition == xtpBarTop) {
      EXPECT_EQ(pBar->m_pDockBar, bed.Dock(xtpBarTop));
      EXPECT_EQ(bed.Rows(xtpBarTop), L"|B|");
      EXPECT_EQ(::GetParent(pBar->GetSafeHwnd()), bed.Dock(xtpBarTop)->GetSafeHwnd());
      // Dropped where the pointer took it: its dock place starts there.
      CRect rcMRU = pBar->m_pDockContext->m_rectMRUDockPos;
      EXPECT_EQ(rcMRU.Size(), CSize(100, 22));
      EXPECT_EQ(bed.BarRect(pBar).left, rcMRU.left);
      // A loose bound: it shows that the bar landed towards the pointer and not at the start of
      // the row.
      EXPECT_GT(rcMRU.left, 50);
      EXPECT_EQ(bed.DockRect(xtpBarTop).Height(), 22);
    } else {
      EXPECT_EQ(pBar->m_pDockBar, nullptr);
      EXPECT_EQ(bed.Rows(xtpBarTop), L"|");
      EXPECT_EQ(rc.TopLeft(), CPoint(300, 100));
    }
  }
}

}  // namespace
