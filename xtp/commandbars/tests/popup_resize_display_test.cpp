// A real drag on the resize gripper of a popup holding a resizable
// gallery (a gallery-like double): the gallery grows with the pointer in
// the directions its mode allows, never below its minimum, and Escape
// puts back the size it had before the drag; a real gallery stops at the
// minimum its items give.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/GalleryTesting.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/KeyInput.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

// Measures as its width and height and allows the resizing of its mode.
class CResizableGalleryDouble : public CXTPControl {
 public:
  explicit CResizableGalleryDouble(int nMode) : m_nMode(nMode) {
    m_controlType = xtpControlGallery;
    m_nWidth = 120;
    m_nHeight = 80;
  }
  // The mode travels whole through the BOOL, so 2 and 3 are not folded to TRUE. The tests expect
  // GetResizeMode to give the same number back, and 0 means no resizing.
  BOOL IsResizable() const override { return m_nMode; }
  int GetMinResizeWidth() override { return 60; }
  int GetMinResizeHeight() override { return 40; }
  // Reports the stored size, so a width or height changed by a drag is what the next layout
  // measures.
  CSize GetSize(CDC*) override { return CSize(m_nWidth, m_nHeight); }
  void Draw(CDC*) override {}

 private:
  int m_nMode;
};

class PopupResizeDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::ParkPointer();
    bed = std::make_unique<CCommandBarsTestBed>(TRUE);
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
  }
  void TearDown() override {
    // The popup closes before the test's reference goes, and the bed goes last because the popup
    // was created on its command bars. pPopup is null when a test has already released it.
    bed->pCommandBars->ClosePopups();
    if (pPopup) pPopup->InternalRelease();
    bed.reset();
  }
  // A popup of a button and the gallery, open at (300, 200).
  void Open(int nMode) {
    // Overwrites pPopup without releasing the old one, so a test that opens several popups
    // releases each before the next Open.
    pPopup = CXTPPopupBar::CreatePopupBar(bed->pCommandBars);
    pPopup->GetControls()->Add(xtpControlButton, 501);
    pGallery = new CResizableGalleryDouble(nMode);
    pPopup->GetControls()->AddControl(pGallery, 502);
    Show();
  }
  // Shows pPopup at (300, 200) and finds its gripper.
  void Show() {
    ASSERT_TRUE(pPopup->PopupAt(300, 200));
    PumpTestMessages(50);
    CRect rc = pPopup->GetResizeGripperActiveRect();
    ::ClientToScreen(pPopup->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.left));
    ::ClientToScreen(pPopup->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.right));
    // In a mirrored popup the converted left corner ends up to the right of the other one, but the
    // centre is the same point.
    ptGripper = rc.CenterPoint();
  }
  // Presses on the gripper, moves by the offset, then Escape or not, and
  // releases.
  void Drag(CSize offset, BOOL bEscape) {
    const POINT ptTo = {ptGripper.x + offset.cx, ptGripper.y + offset.cy};
    std::vector<InputStep> steps = {{InputStep::MoveTo, ptGripper}, {InputStep::Press, ptGripper}};
    for (const InputStep& s : InputScript::MovesTo(ptGripper, ptTo, 4)) steps.push_back(s);
    // Escape arrives while the button is still down. The release follows in both cases, so no
    // script leaves the button pressed.
    if (bEscape) steps.push_back({InputStep::Key, ptTo, VK_ESCAPE});
    steps.push_back({InputStep::Release, ptTo});
    InputScript script(std::move(steps));
    script.Start();
    // The input plays while messages are pumped; the limit of 200 rounds ends the wait if the
    // script never finishes.
    for (int i = 0; i < 200 && !script.Finished(); ++i) PumpTestMessages(20);
    PumpTestMessages(50);
  }
  CRect WindowRect() const {
    CRect rc;
    ::GetWindowRect(pPopup->GetSafeHwnd(), &rc);
    return rc;
  }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPPopupBar* pPopup = nullptr;
  CResizableGalleryDouble* pGallery = nullptr;
  CPoint ptGripper;
};

TEST_F(PopupResizeDisplayTest, TheGripperTakesTheBottomByItsMode) {
  const struct {
    int nMode;
    int nHeight;
    BOOL bWholeWidth;
  } cases[] = {{2, 8, TRUE}, {3, 11, FALSE}, {1, 11, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nMode);
    Open(c.nMode);
    EXPECT_EQ(pPopup->GetResizeMode(), c.nMode);
    CRect rcClient;
    ::GetClientRect(pPopup->GetSafeHwnd(), &rcClient);
    // A reference into the popup, so it must not be used after the release at the end of the loop
    // body.
    const CRect& rcGripper = pPopup->m_rcResizeGripper;
    EXPECT_EQ(rcGripper.Height(), c.nHeight);
    EXPECT_GE(rcGripper.top, pGallery->GetRect().bottom);
    EXPECT_LE(rcGripper.bottom, rcClient.bottom);
    CRect rcActive = pPopup->GetResizeGripperActiveRect();
    // Mode 2 answers along the whole strip. Modes 3 and 1 answer in a square at its right end:
    // with a height of 11 and a right edge at 200, from 189 to 200.
    if (c.bWholeWidth)
      EXPECT_EQ(rcActive, rcGripper);
    else
      EXPECT_EQ(rcActive, CRect(rcGripper.right - c.nHeight, rcGripper.top, rcGripper.right,
                                rcGripper.bottom));
    bed->pCommandBars->ClosePopups();
    pPopup->InternalRelease();
    pPopup = nullptr;
  }
}

TEST_F(PopupResizeDisplayTest, APopupWithoutAResizableGalleryHasNoGripper) {
  // The double still has the gallery type, so it is the mode of 0 that must hold the gripper back.
  Open(0);
  EXPECT_EQ(pPopup->GetResizeMode(), 0);
  EXPECT_TRUE(pPopup->m_rcResizeGripper.IsRectEmpty());
}

TEST_F(PopupResizeDisplayTest, DraggingTheGripperResizesTheGalleryFromTheTopLeft) {
  // The gallery starts at 120 by 80, so {40, 30} gives 160 by 110, and mode 2 ignores the 40.
  // {-150, -150} would give -30 by -70 and stops at 60 by 40.
  const struct {
    const char* name;
    int nMode;
    CSize offset;
    CSize expected;
  } cases[] = {
      {"both ways", 3, {40, 30}, {160, 110}},
      {"height only", 2, {40, 30}, {120, 110}},
      {"never below the minimum", 3, {-150, -150}, {60, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.nMode);
    const CRect rcBefore = WindowRect();
    Drag(c.offset, FALSE);
    EXPECT_EQ(CSize(pGallery->GetWidth(), pGallery->GetHeight()), c.expected);
    ASSERT_NE(pPopup->GetSafeHwnd(), nullptr) << "the popup stays open";
    const CRect rcAfter = WindowRect();
    EXPECT_EQ(rcAfter.TopLeft(), rcBefore.TopLeft());
    // The popup's height follows the gallery's one to one: 110 - 80 adds 30, and 40 - 80 takes 40
    // away.
    EXPECT_EQ(rcAfter.Height() - rcBefore.Height(), c.expected.cy - 80);
    bed->pCommandBars->ClosePopups();
    pPopup->InternalRelease();
    pPopup = nullptr;
  }
}

TEST_F(PopupResizeDisplayTest, EscapeDuringTheDragRestoresTheSize) {
  Open(3);
  const CRect rcBefore = WindowRect();
  // Without Escape this drag would end at 170 by 120; the release that comes after Escape must not
  // apply it.
  Drag(CSize(50, 40), TRUE);
  EXPECT_EQ(CSize(pGallery->GetWidth(), pGallery->GetHeight()), CSize(120, 80));
  EXPECT_EQ(WindowRect(), rcBefore);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(PopupResizeDisplayTest, AMirroredPopupGrowsLeftwardsFromItsTopRight) {
  // Takes the style bit itself rather than TRUE, and is set before Open so that the new window
  // gets it.
  bed->pCommandBars->m_bRightToLeft = WS_EX_LAYOUTRTL;
  Open(3);
  ASSERT_TRUE(::GetWindowLongW(pPopup->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  const CRect rcBefore = WindowRect();
  // Outwards is to the left here, so -40 widens the gallery from 120 to 160.
  Drag(CSize(-40, 30), FALSE);
  EXPECT_EQ(CSize(pGallery->GetWidth(), pGallery->GetHeight()), CSize(160, 110));
  const CRect rcAfter = WindowRect();
  EXPECT_EQ(rcAfter.right, rcBefore.right);
  EXPECT_EQ(rcAfter.top, rcBefore.top);
  EXPECT_EQ(rcAfter.Width() - rcBefore.Width(), 40);
}

TEST_F(PopupResizeDisplayTest, ARealGalleryShrinksToItsOwnMinimum) {
  CGalleryTestItems items(CSize(40, 30));
  items.AddNumbered(12);
  bed->site.AddCommandHandler(CGalleryTestItems::kId);
  pPopup = CXTPPopupBar::CreatePopupBar(bed->pCommandBars);
  auto* pReal = new CXTPControlGallery;
  pPopup->GetControls()->AddControl(pReal, CGalleryTestItems::kId);
  pReal->SetAction(items.pAction);
  pReal->SetResizable(3);
  Show();
  EXPECT_EQ(pPopup->GetResizeMode(), 3);
  const int nMinWidth = pReal->GetMinResizeWidth();
  EXPECT_EQ(nMinWidth, 40 + pReal->GetBorders().left + pReal->GetBorders().right);
  Drag(CSize(-150, -150), FALSE);
  EXPECT_EQ(CSize(pReal->GetWidth(), pReal->GetHeight()), CSize(nMinWidth, 32));
  // The gallery lays its items out in what it has: one column.
  EXPECT_EQ(pReal->GetPosition(1).rect.left, pReal->GetPosition(0).rect.left);
  // Released here and not in TearDown, because items is a local of this test and is gone by the
  // time TearDown runs.
  bed->pCommandBars->ClosePopups();
  pPopup->InternalRelease();
  pPopup = nullptr;
}

}  // namespace
