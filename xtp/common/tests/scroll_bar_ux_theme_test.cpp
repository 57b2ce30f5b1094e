// The visual-styles scroll-bar looks against a recording theme: the parts
// and states they ask for, and the classic fallback.
#include <gtest/gtest.h>

#include <windows.h>
// after windows.h
#include <vsstyle.h>

#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPScrollBarThemeOffice2000.h"
#include "xtp/common/XTPScrollBarThemeOffice2003.h"
#include "xtp/common/XTPScrollBarThemeOfficeXP.h"
#include "xtp/common/XTPScrollBarThemeWindowsUx.h"
#include "xtp/common/XTPScrollBase.h"
#include "xtp/common/tests/ScrollBarTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::ScrollBarStub;
using zel::testing::RecordingTheme;
using zel::testing::ThemeCall;

// Runs the visual-styles looks against a theme that records the parts it is asked to draw. The
// fixture pretends that common controls 6 are present and owns the recorder; its Draw refreshes
// the metrics, lays out the bar, paints it and returns the (part, state) pairs in call order,
// which ExpectParts compares with a list. Pixels are checked where a look paints by itself: the
// classic fallback, the fill under the size box and the arrow frames of Office 2000. The last test
// also sets colours in the shared colour manager and must unset them itself.
const COLORREF kUxHighlight = RGB(250, 240, 5);
const COLORREF kUxShadow = RGB(120, 20, 160);

struct Part {
  int part, state;
};

class ScrollBarUxTheme : public ::testing::Test {
 protected:
  void SetUp() override {
    // The high word is the major version and the low word the minor one: 0x60000 is 6.0, and the
    // 0x50051 used further down is 5.81.
    XTPSetComCtlVersionForTesting(0x60000);
    RecordingTheme::Options o;
    o.bXtpWrapper = true;
    o.sysColor = RGB(1, 2, 3);
    recorder_ = new RecordingTheme(o);
  }
  void TearDown() override {
    delete recorder_;
    XTPSetComCtlVersionForTesting(0);
  }

  // The (part, state) pairs of one drawing of the bar.
  std::vector<Part> Draw(CXTPScrollBarPaintManager* pm, ScrollBarStub* bar, DibTarget* dib) {
    pm->RefreshMetrics();
    bar->pm = pm;
    bar->UpdateScrollBarLayout();
    // Cleared after the metrics and the layout, so that theme calls made there, or by an earlier
    // drawing, are not taken for parts of this one.
    recorder_->Clear();
    pm->DrawScrollBar(dib->dc(), bar);
    std::vector<Part> parts;
    for (const ThemeCall& c : recorder_->Calls()) {
      EXPECT_EQ(c.cls, L"SCROLLBAR");
      parts.push_back({c.part, c.state});
    }
    return parts;
  }

  RecordingTheme* recorder_ = nullptr;
};

void ExpectParts(const std::vector<Part>& got, const std::vector<Part>& want) {
  // Ends this function on a length mismatch, before the loop can index past the shorter list.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].part, want[i].part) << i;
    EXPECT_EQ(got[i].state, want[i].state) << i;
  }
}

TEST_F(ScrollBarUxTheme, PartsAndStatesFollowTheBar) {
  // Track, thumb and gripper states are 1 normal, 2 hot, 3 pressed and 4 disabled. The arrows
  // share one part and carry the direction in the state, four to a direction: ABS_RIGHTNORMAL is
  // 13, so ABS_RIGHTPRESSED is 15. Both arrows come first, then the bar from its start to its end,
  // with the gripper right after the thumb.
  const struct {
    const char* name;
    BOOL vertical, enabled, tracking;
    int hot;
    UINT page;
    std::vector<Part> want;
  } cases[] = {
      {"resting", TRUE, TRUE, FALSE, 0, 10,
       {{SBP_ARROWBTN, ABS_UPNORMAL}, {SBP_ARROWBTN, ABS_DOWNNORMAL},
        {SBP_UPPERTRACKVERT, 1}, {SBP_THUMBBTNVERT, 1}, {SBP_GRIPPERVERT, 1},
        {SBP_LOWERTRACKVERT, 1}}},
      {"hot thumb", TRUE, TRUE, FALSE, XTP_HTSCROLLTHUMB, 10,
       {{SBP_ARROWBTN, ABS_UPNORMAL}, {SBP_ARROWBTN, ABS_DOWNNORMAL},
        {SBP_UPPERTRACKVERT, 1}, {SBP_THUMBBTNVERT, 2}, {SBP_GRIPPERVERT, 2},
        {SBP_LOWERTRACKVERT, 1}}},
      {"pressed page after", TRUE, TRUE, TRUE, XTP_HTSCROLLDOWNPAGE, 10,
       {{SBP_ARROWBTN, ABS_UPNORMAL}, {SBP_ARROWBTN, ABS_DOWNNORMAL},
        {SBP_UPPERTRACKVERT, 1}, {SBP_THUMBBTNVERT, 1}, {SBP_GRIPPERVERT, 1},
        {SBP_LOWERTRACKVERT, 3}}},
      {"pressed arrow, horizontal", FALSE, TRUE, TRUE, XTP_HTSCROLLDOWN, 10,
       {{SBP_ARROWBTN, ABS_LEFTNORMAL}, {SBP_ARROWBTN, ABS_RIGHTPRESSED},
        {SBP_UPPERTRACKHORZ, 1}, {SBP_THUMBBTNHORZ, 1}, {SBP_GRIPPERHORZ, 1},
        {SBP_LOWERTRACKHORZ, 1}}},
      // A short thumb has no gripper.
      {"short thumb", TRUE, TRUE, FALSE, 0, 1,
       {{SBP_ARROWBTN, ABS_UPNORMAL}, {SBP_ARROWBTN, ABS_DOWNNORMAL},
        {SBP_UPPERTRACKVERT, 1}, {SBP_THUMBBTNVERT, 1}, {SBP_LOWERTRACKVERT, 1}}},
      // Disabled: inactive arrows, no thumb, the page after spans the track.
      {"disabled window", TRUE, FALSE, FALSE, 0, 10,
       {{SBP_ARROWBTN, ABS_UPDISABLED}, {SBP_ARROWBTN, ABS_DOWNDISABLED},
        {SBP_LOWERTRACKVERT, 4}}},
      {"range within a page", FALSE, TRUE, FALSE, 0, 100,
       {{SBP_ARROWBTN, ABS_LEFTDISABLED}, {SBP_ARROWBTN, ABS_RIGHTDISABLED},
        {SBP_LOWERTRACKHORZ, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPScrollBarThemeWindowsUx ux;
    ScrollBarStub bar;
    bar.m_spi.bVertical = c.vertical;
    if (!c.vertical) bar.rc = {0, 0, 200, 17};
    bar.enabled = c.enabled;
    // A page of 100 covers the whole range, so the bar is drawn disabled although the window is
    // enabled.
    bar.si.nPage = c.page;
    bar.m_spi.hotPart = c.hot;
    if (c.tracking) bar.m_pSBTrack = &bar.track;
    DibTarget dib(200, 200);
    ExpectParts(Draw(&ux, &bar, &dib), c.want);
  }
}

TEST_F(ScrollBarUxTheme, BarShorterThanTwoArrowsDrawsOnlyArrows) {
  CXTPScrollBarThemeWindowsUx ux;
  ScrollBarStub bar;
  bar.m_spi.bVertical = TRUE;
  // Two arrows of 17 need 34, but the bar has 20, so each gets 20 / 2 = 10.
  bar.rc = {0, 0, 17, 20};
  DibTarget dib(17, 20);
  const std::vector<Part> got = Draw(&ux, &bar, &dib);
  ExpectParts(got, {{SBP_ARROWBTN, ABS_UPNORMAL}, {SBP_ARROWBTN, ABS_DOWNNORMAL}});
  EXPECT_EQ(recorder_->Calls()[0].rect.bottom, 10);
  EXPECT_EQ(recorder_->Calls()[1].rect.top, 10);
}

TEST_F(ScrollBarUxTheme, SizeBoxIsFilledWithTheThemeFaceThenDrawn) {
  CXTPScrollBarThemeWindowsUx ux;
  ScrollBarStub bar;
  bar.m_spi.bSizeBox = TRUE;
  bar.rc = {0, 0, 17, 17};
  DibTarget dib(17, 17);
  // Black beforehand, so the face colour found below must come from the drawing. The recorder
  // itself leaves no pixels over it.
  dib.Fill(0xFF000000);
  ExpectParts(Draw(&ux, &bar, &dib), {{SBP_SIZEBOX, 0}});
  EXPECT_TRUE(dib.IsUniform({0, 0, 17, 17}, RGB(1, 2, 3)));
}

TEST_F(ScrollBarUxTheme, WithoutVisualStylesTheBarIsClassic) {
  // Either condition alone brings the fallback: an old library with an active theme, or version 6
  // with no theme.
  struct {
    const char* name;
    DWORD comctl;
    bool themed;
  } cases[] = {{"common controls 5.81", 0x50051, true}, {"no active theme", 0x60000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XTPSetComCtlVersionForTesting(c.comctl);
    recorder_->SetThemed(c.themed);
    CXTPScrollBarThemeWindowsUx ux;
    CXTPScrollBarThemeOfficeXP xp;
    CXTPScrollBarThemeOffice2003 office2003;
    CXTPScrollBarPaintManager* themes[] = {&ux, &xp, &office2003};
    for (CXTPScrollBarPaintManager* pm : themes) {
      ScrollBarStub bar;
      bar.m_spi.bVertical = TRUE;
      DibTarget dib(17, 200);
      dib.Fill(0xFF000000);
      EXPECT_TRUE(Draw(pm, &bar, &dib).empty());
      // The classic thumb: button face framed by a raised edge.
      EXPECT_EQ(dib.Pixel(8, bar.m_spi.thumbStart + 8), GetXtremeColor(COLOR_3DFACE));
      // thumbStart is read after Draw, as the layout made there sets it.
      EXPECT_NE(dib.Pixel(8, bar.m_spi.thumbStart), GetXtremeColor(COLOR_3DFACE)) << "edge";
    }
  }
}

TEST_F(ScrollBarUxTheme, OfficeLooksDrawTheVisualStylesBar) {
  CXTPScrollBarThemeWindowsUx ux;
  CXTPScrollBarThemeOfficeXP xp;
  CXTPScrollBarThemeOffice2003 office2003;
  CXTPScrollBarThemeOffice2000 office2000;
  ScrollBarStub bar;
  bar.m_spi.bVertical = TRUE;
  bar.m_spi.hotPart = XTP_HTSCROLLUP;
  DibTarget dib(17, 200);
  // The bar is reused: Draw points it at another look and lays it out anew, while the hot arrow
  // stays.
  const std::vector<Part> want = Draw(&ux, &bar, &dib);
  ASSERT_EQ(want.size(), 6u);
  EXPECT_EQ(want[0].state, ABS_UPHOT);
  CXTPScrollBarPaintManager* others[] = {&xp, &office2003, &office2000};
  // Office 2000 paints its arrow frames without a theme call, so its list is equal as well.
  for (CXTPScrollBarPaintManager* pm : others) ExpectParts(Draw(pm, &bar, &dib), want);
}

TEST_F(ScrollBarUxTheme, Office2000FramesItsArrowsOverTheVisualStyles) {
  CXTPColorManager* cm = CXTPColorManager::Instance();
  cm->SetColor(COLOR_3DHIGHLIGHT, kUxHighlight);
  cm->SetColor(COLOR_3DSHADOW, kUxShadow);
  struct {
    const char* name;
    int pressed;
    BOOL enabled;
    COLORREF topLeft, bottomRight;
  } cases[] = {
      {"resting", 0, TRUE, kUxHighlight, kUxShadow},
      {"pressed", XTP_HTSCROLLUP, TRUE, kUxShadow, kUxHighlight},
      {"pressed but disabled", XTP_HTSCROLLUP, FALSE, kUxHighlight, kUxShadow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPScrollBarThemeOffice2000 office2000;
    ScrollBarStub bar;
    bar.m_spi.bVertical = TRUE;
    bar.enabled = c.enabled;
    bar.m_spi.hotPart = c.pressed;
    if (c.pressed) bar.m_pSBTrack = &bar.track;
    DibTarget dib(17, 200);
    dib.Fill(0xFFFFFFFF);
    // Six parts when enabled; a disabled bar has just two arrows and one track.
    EXPECT_EQ(Draw(&office2000, &bar, &dib).size(), c.enabled ? 6u : 3u);
    EXPECT_EQ(dib.Pixel(0, 0), c.topLeft);
    EXPECT_EQ(dib.Pixel(16, 16), c.bottomRight);
    EXPECT_EQ(dib.Pixel(0, 183), kUxHighlight) << "the second arrow rests";
    // Inside the frame, whose shadow colour is also that of a disabled glyph.
    const RECT arrow = {1, 1, 16, 16};
    EXPECT_GT(dib.CountColor(arrow, c.enabled ? RGB(0, 0, 0) : GetXtremeColor(COLOR_BTNSHADOW)), 0);
  }
  // TearDown does not unset these. The loop holds no fatal assertion, so a failed check still gets
  // here.
  cm->SetColor(COLOR_3DHIGHLIGHT, XTP_COLOR_UNSET);
  cm->SetColor(COLOR_3DSHADOW, XTP_COLOR_UNSET);
}

}  // namespace
