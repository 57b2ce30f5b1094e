// A real drag off a popup's tear-off gripper: the popup gives way to a
// floating toolbar that follows the pointer, and the popups close when the
// button goes up; dragging back onto the gripper brings the popup back.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/KeyInput.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

// The popup carries this id as the id of the toolbar it tears off into, so GetToolBar(kToolsId)
// returning null means that nothing was torn off.
constexpr UINT kToolsId = 700;

class TearOffDragDisplayTest : public ::testing::Test {
 protected:
  // The gripper's rectangle is read only after PopupAt and a round of messages, when the popup has
  // a window to map it from.
  void SetUp() override {
    zel::testing::ParkPointer();
    bed = std::make_unique<CCommandBarsTestBed>(TRUE);
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
    pPopup = CXTPPopupBar::CreatePopupBar(bed->pCommandBars);
    for (int nId = 501; nId <= 503; ++nId) pPopup->GetControls()->Add(xtpControlButton, nId);
    pPopup->SetTearOffPopup(L"Tools", kToolsId, 200);
    ASSERT_TRUE(pPopup->PopupAt(300, 300));
    PumpTestMessages(100);
    // A CRect holds left, top, right and bottom in that order, so the addresses of left and right
    // can each be passed as a POINT. The two calls below turn both corners into screen coordinates
    // in place.
    CRect rc = pPopup->m_rcTearOffGripper;
    ::ClientToScreen(pPopup->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.left));
    ::ClientToScreen(pPopup->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.right));
    ptGripper = rc.CenterPoint();
  }
  // The popup was created from the bed's command bars, so it is closed and the fixture's reference
  // is given up before the bed goes.
  void TearDown() override {
    bed->pCommandBars->ClosePopups();
    pPopup->InternalRelease();
    bed.reset();
  }
  // Plays the steps while pumping messages on this thread. The 200 rounds bound the wait if the
  // script does not finish, and the last pump lets the final step take effect before the caller
  // checks anything.
  void Play(std::vector<InputStep> steps) {
    InputScript script(std::move(steps));
    script.Start();
    for (int i = 0; i < 200 && !script.Finished(); ++i) PumpTestMessages(20);
    PumpTestMessages(100);
  }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPPopupBar* pPopup = nullptr;
  CPoint ptGripper;
};

TEST_F(TearOffDragDisplayTest, DraggingOffTheGripperTearsThePopupOff) {
  const POINT ptDrop = {ptGripper.x + 60, ptGripper.y + 250};
  std::vector<InputStep> steps = {{InputStep::MoveTo, ptGripper}, {InputStep::Press, ptGripper}};
  for (const InputStep& s : InputScript::MovesTo(ptGripper, ptDrop, 6)) steps.push_back(s);
  steps.push_back({InputStep::Release, ptDrop});
  Play(steps);

  CXTPToolBar* pToolBar = bed->pCommandBars->GetToolBar(kToolsId);
  ASSERT_NE(pToolBar, nullptr);
  EXPECT_TRUE(pToolBar->IsFloating());
  EXPECT_TRUE(::IsWindowVisible(pToolBar->GetSafeHwnd()));
  // Temporary controls are left out of the count, so only 501, 502 and 503 should remain.
  int nCopied = 0;
  for (int i = 0; i < pToolBar->GetControlCount(); ++i)
    if (!pToolBar->GetControl(i)->GetTemporary()) nCopied++;
  EXPECT_EQ(nCopied, 3) << "the popup's controls; the caption buttons are the bar's own";
  CRect rc;
  ::GetWindowRect(pToolBar->GetSafeHwnd(), &rc);
  // The bar hangs from the pointer, 10 pixels below its top edge and centred across. With the
  // gripper at 350, 310 the drop is at 410, 560, so the top is 550 and the centre 410, give or
  // take a pixel of rounding.
  EXPECT_EQ(rc.top, ptDrop.y - 10);
  EXPECT_NEAR(rc.CenterPoint().x, ptDrop.x, 1);
  // Only the window is gone here. The object can still be asked, because the fixture keeps its
  // reference until TearDown.
  EXPECT_EQ(pPopup->GetSafeHwnd(), nullptr) << "the popups closed";
  EXPECT_EQ(bed->site.Count(0x2867), 1);
}

TEST_F(TearOffDragDisplayTest, ComingBackOntoTheGripperShowsThePopupAgain) {
  const POINT ptAway = {ptGripper.x, ptGripper.y + 250};
  std::vector<InputStep> steps = {{InputStep::MoveTo, ptGripper}, {InputStep::Press, ptGripper}};
  for (const InputStep& s : InputScript::MovesTo(ptGripper, ptAway, 4)) steps.push_back(s);
  for (const InputStep& s : InputScript::MovesTo(ptAway, ptGripper, 4)) steps.push_back(s);
  steps.push_back({InputStep::Release, ptGripper});
  Play(steps);

  // The toolbar has to exist, though hidden. Without this check a drag that never tore the popup
  // off would pass the visibility checks below as well.
  CXTPToolBar* pToolBar = bed->pCommandBars->GetToolBar(kToolsId);
  ASSERT_NE(pToolBar, nullptr) << "it was torn off on the way";
  EXPECT_FALSE(pToolBar->IsVisible());
  ASSERT_NE(pPopup->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(::IsWindowVisible(pPopup->GetSafeHwnd()));
}

// A press and a small move on the gripper tears nothing off, mirrored or
// not: the pointer stays within the gripper's surroundings.
TEST_F(TearOffDragDisplayTest, ASmallMoveOnTheGripperTearsNothingOffMirroredOrNot) {
  for (BOOL bMirrored : {FALSE, TRUE}) {
    SCOPED_TRACE(bMirrored ? "mirrored" : "left to right");
    // The popup is closed and opened again in each round so that its new window is created with
    // the mirroring flag just set.
    bed->pCommandBars->ClosePopups();
    pPopup->m_bRightToLeft = bMirrored;
    ASSERT_TRUE(pPopup->PopupAt(300, 300));
    PumpTestMessages(100);
    ASSERT_EQ(::GetWindowLongW(pPopup->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL,
              bMirrored ? WS_EX_LAYOUTRTL : 0);
    // One point is mapped instead of two corners. In a mirrored window client x grows to the left,
    // so the mapped left corner would end up right of the mapped right one.
    CPoint pt = pPopup->m_rcTearOffGripper.CenterPoint();
    ::ClientToScreen(pPopup->GetSafeHwnd(), &pt);
    const POINT ptNear = {pt.x + 3, pt.y + 1};
    Play({{InputStep::MoveTo, pt}, {InputStep::Press, pt}, {InputStep::MoveTo, ptNear},
          {InputStep::Release, ptNear}});
    EXPECT_EQ(bed->pCommandBars->GetToolBar(kToolsId), nullptr);
    ASSERT_NE(pPopup->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(pPopup->GetSafeHwnd()));
  }
}

}  // namespace
