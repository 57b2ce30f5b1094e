// A gallery and a slider in a toolbar driven by real input: the hot item
// and its previews, the drag start, the click that applies and executes,
// and the slider's steps while its thumb is dragged.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlSlider.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/GalleryTesting.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/KeyInput.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

constexpr int kSelChange = XTP_GN_SELCHANGE;
constexpr int kStart = XTP_GN_PREVIEWSTART;
constexpr int kChange = XTP_GN_PREVIEWCHANGE;
constexpr int kCancel = XTP_GN_PREVIEWCANCEL;
constexpr int kApply = XTP_GN_PREVIEWAPPLY;
constexpr int kDrag = XTP_GN_STARTDRAG;

class GalleryDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::ParkPointer();
    bed = std::make_unique<CCommandBarsTestBed>(TRUE);
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
    ::MoveWindow(bed->pBar->GetSafeHwnd(), 0, 0, 300, 80, TRUE);
    items = std::make_unique<CGalleryTestItems>(CSize(40, 30));
    items->AddNumbered(6);
    gallery = new CXTPControlGallery;
    gallery->ShowScrollBar(FALSE);
    bed->pBar->GetControls()->AddControl(gallery, CGalleryTestItems::kId);
    gallery->SetAction(items->pAction);
    gallery->SetRect(CRect(10, 10, 130, 70));
    // The command has a handler, so the command-state update keeps the
    // gallery enabled.
    bed->site.AddCommandHandler(CGalleryTestItems::kId);
    recorder = std::make_unique<CGalleryNotifyRecorder>(&bed->site);
    PumpTestMessages(30);
  }
  void TearDown() override {
    recorder.reset();
    bed.reset();  // the gallery goes before the action
    items.reset();
    zel::testing::ParkPointer();
  }
  // The screen point of a bar point.
  POINT At(int x, int y) const { return bed->ScreenPoint(x, y); }
  void Play(std::vector<InputStep> steps, UINT nSettle = 60) {
    InputScript script(std::move(steps), 30);
    script.Start();
    for (int i = 0; i < 300 && !script.Finished(); ++i) PumpTestMessages(10);
    PumpTestMessages(nSettle);
  }
  std::unique_ptr<CCommandBarsTestBed> bed;
  std::unique_ptr<CGalleryTestItems> items;
  CXTPControlGallery* gallery = nullptr;
  std::unique_ptr<CGalleryNotifyRecorder> recorder;
};

TEST_F(GalleryDisplayTest, HoverPreviewsMovingChangesAndLeavingCancels) {
  // Item 0 lies at (10, 10, 50, 40), item 1 beside it.
  Play({{InputStep::MoveTo, At(30, 25)}}, 0);
  EXPECT_EQ(gallery->GetSelectedItem(), 0);
  EXPECT_EQ(recorder->Take(), std::vector<int>{kSelChange});
  PumpTestMessages(500);
  EXPECT_EQ(recorder->Take(), (std::vector<int>{kStart, kChange}));
  EXPECT_TRUE(gallery->IsPreviewActive());
  Play({{InputStep::MoveTo, At(70, 25)}});
  EXPECT_EQ(gallery->GetSelectedItem(), 1);
  EXPECT_EQ(recorder->Take(), (std::vector<int>{kChange, kSelChange}));
  // No second start while the preview runs.
  PumpTestMessages(400);
  EXPECT_TRUE(recorder->Take().empty());
  Play({{InputStep::MoveTo, At(200, 60)}}, 100);
  std::vector<int> codes = recorder->Take();
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 3),
            (std::vector<int>{kChange, kCancel, kSelChange}));
  EXPECT_TRUE(std::all_of(codes.begin() + 3, codes.end(), [](int c) { return c == kSelChange; }));
  EXPECT_FALSE(gallery->IsPreviewActive());
}

TEST_F(GalleryDisplayTest, ClickAppliesThePreviewBeforeTheCommand) {
  Play({{InputStep::MoveTo, At(30, 25)}}, 500);
  recorder->Take();
  ASSERT_TRUE(gallery->IsPreviewActive());
  Play({{InputStep::Press, At(30, 25)}, {InputStep::Release, At(30, 25)}});
  const std::vector<int> codes = recorder->Take();
  const std::vector<int> tail = {kApply, CBN_XTP_EXECUTE, -CGalleryTestItems::kId};
  ASSERT_GE(codes.size(), tail.size());
  EXPECT_EQ(std::vector<int>(codes.end() - tail.size(), codes.end()), tail);
  EXPECT_FALSE(gallery->IsPreviewActive());
}

TEST_F(GalleryDisplayTest, DragStartsBeyondFourPixelsOncePerPress) {
  // A script releases what it holds when it ends: each press lives in one.
  // Only the drag starts count; the hover previews may come too.
  auto Drags = [this] {
    const std::vector<int> codes = recorder->Take();
    return std::count(codes.begin(), codes.end(), kDrag);
  };
  const struct {
    std::vector<POINT> moves;  // bar points after the press at (20, 20)
    int nDrags;
  } cases[] = {
      {{{24, 24}, {16, 16}, {20, 24}}, 0},
      {{{24, 24}, {25, 20}, {30, 28}, {22, 22}}, 1},
      {{{20, 25}}, 1},
  };
  for (const auto& c : cases) {
    std::vector<InputStep> steps = {{InputStep::MoveTo, At(20, 20)},
                                    {InputStep::Press, At(20, 20)}};
    for (const POINT& pt : c.moves) steps.push_back({InputStep::MoveTo, At(pt.x, pt.y)});
    steps.push_back({InputStep::Release, At(c.moves.back().x, c.moves.back().y)});
    Drags();
    Play(std::move(steps));
    EXPECT_EQ(Drags(), c.nDrags) << c.moves.size();
  }
}

class SliderDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::ParkPointer();
    bed = std::make_unique<CCommandBarsTestBed>(TRUE);
    ::SetForegroundWindow(bed->site.GetSafeHwnd());
    slider = new CXTPControlSlider;
    bed->Add(601, CRect(10, 2, 210, 28), slider);
    PumpTestMessages(30);
  }
  void TearDown() override {
    bed->site.onMessage = nullptr;
    bed.reset();
    zel::testing::ParkPointer();
  }
  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPControlSlider* slider = nullptr;
};

TEST_F(SliderDisplayTest, DraggingTheThumbNotifiesEachStepAndIgnoresSetPos) {
  HWND hWnd = slider->GetSliderCtrl()->GetSafeHwnd();
  ASSERT_NE(hWnd, nullptr);
  RECT rcThumb;
  ::SendMessageW(hWnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rcThumb));
  POINT pt = {(rcThumb.left + rcThumb.right) / 2, (rcThumb.top + rcThumb.bottom) / 2};
  ::ClientToScreen(hWnd, &pt);
  std::vector<int> positions;
  int nIgnored = 0;
  bed->site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_CONTROLNOTIFY || !m.lParam) return;
    if (reinterpret_cast<NMXTPCONTROL*>(m.lParam)->hdr.code != CBN_XTP_EXECUTE) return;
    positions.push_back(slider->GetPos());
    // The user holds the thumb: a program's position is dropped.
    if (::GetCapture() == hWnd) {
      slider->SetPos(0);
      if (slider->GetPos() != 0) ++nIgnored;
    }
  };
  const POINT ptTo = {pt.x + 80, pt.y};
  std::vector<InputStep> steps = {{InputStep::MoveTo, pt}, {InputStep::Press, pt}};
  for (const InputStep& s : InputScript::MovesTo(pt, ptTo, 4)) steps.push_back(s);
  steps.push_back({InputStep::Release, ptTo});
  InputScript script(std::move(steps), 30);
  script.Start();
  for (int i = 0; i < 300 && !script.Finished(); ++i) PumpTestMessages(10);
  PumpTestMessages(60);
  ASSERT_GE(positions.size(), 4u);
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_GT(positions.back(), 20);
  EXPECT_GE(nIgnored, 3);
  EXPECT_EQ(slider->GetPos(), static_cast<int>(::SendMessageW(hWnd, TBM_GETPOS, 0, 0)));
  // The end of the scroll sends nothing: the release's last steps are
  // the thumb position (4) and then the end (8).
  const size_t nCount = positions.size();
  ::SendMessageW(bed->pBar->GetSafeHwnd(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                 reinterpret_cast<LPARAM>(hWnd));
  EXPECT_EQ(positions.size(), nCount);
  // Outside a drag the position applies.
  slider->SetPos(5);
  EXPECT_EQ(::SendMessageW(hWnd, TBM_GETPOS, 0, 0), 5);
}

TEST_F(GalleryDisplayTest, TheDownButtonAnimatesOneRowToItsEnd) {
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bed->pCommandBars);
  gallery->SetCommandBar(pPopup);
  pPopup->InternalRelease();
  gallery->ShowScrollBar(TRUE);
  // Three rows of 30 in a view of 60; the column takes 16 at the right.
  ASSERT_EQ(gallery->GetTotalHeight(), 90);
  const CRect rcColumn(gallery->m_spi.rcBar);
  ASSERT_EQ(rcColumn, CRect(114, 10, 130, 70));
  const POINT ptDown = At(122, 10 + 19 + 9);
  Play({{InputStep::MoveTo, ptDown}, {InputStep::Press, ptDown}, {InputStep::Release, ptDown}},
       200);
  EXPECT_FALSE(gallery->m_bAnimating);
  EXPECT_EQ(gallery->GetScrollPos(), 30);
  EXPECT_FALSE(gallery->IsScrollButtonEnabled(XTP_HTSCROLLDOWN));
  EXPECT_TRUE(gallery->IsScrollButtonEnabled(XTP_HTSCROLLUP));
}

}  // namespace
