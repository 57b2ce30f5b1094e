// The progress, scroll-bar and slider controls: ranges, positions, the
// scroll actions and their notifications, copies, exchange and the
// trackbar window's placement.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <vector>

#include "mfc/win/BarLayout.h"
#include "mfc/win/Dc.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlProgress.h"
#include "xtp/commandbars/XTPControlScrollBar.h"
#include "xtp/commandbars/XTPControlSlider.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPProgressPaintManager.h"
#include "xtp/commandbars/XTPSliderPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/GalleryTesting.h"
#include "xtp/common/XTPPropExchange.h"
#include "zel/testing/DibTarget.h"

namespace {

constexpr int kId = 600;

// Loads answer from a table and give the default for a missing key.
class CValueExchange : public CXTPPropExchange {
 public:
  // The values matter for loading; a storing exchange usually starts with an empty table and fills
  // it.
  CValueExchange(BOOL bLoading, int nSchema, std::map<std::wstring, int> values = {})
      : values(std::move(values)) {
    m_bLoading = bLoading;
    m_nSchema = nSchema;
  }
  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp, const void* pvDefault) override {
    // Other types are reported as done and left untouched. Both accepted types can be handled
    // through an int pointer, since BOOL is an int.
    if (vt != VT_I4 && vt != VT_BOOL) return TRUE;
    int* pValue = static_cast<int*>(pvProp);
    if (!m_bLoading) {
      // Stores without looking at the default, so a test also finds values that equal it.
      values[pszPropName] = *pValue;
      return TRUE;
    }
    // A missing key without a default leaves the caller's value as it was.
    auto it = values.find(pszPropName);
    if (it != values.end())
      *pValue = it->second;
    else if (pvDefault)
      *pValue = *static_cast<const int*>(pvDefault);
    return TRUE;
  }
  // A section starts with an empty table of its own: loads in it give the defaults, and what is
  // stored in it does not reach this table. The caller gets a new object that is not kept here.
  CXTPPropExchange* GetSection(LPCTSTR) override {
    return new CValueExchange(m_bLoading, m_nSchema);
  }
  std::map<std::wstring, int> values;
};

TEST(ProgressControlTest, PositionStaysInTheRange) {
  CXTPControlProgress progress;
  EXPECT_EQ(progress.GetWidth(), 100);
  // Values outside the default range of 0 to 100 stop at the nearer end: 150 becomes 100 and -5
  // becomes 0.
  const struct { int nSet, nShown; } cases[] = {{150, 100}, {-5, 0}, {60, 60}, {100, 100}};
  for (const auto& c : cases) {
    progress.SetPos(c.nSet);
    EXPECT_EQ(progress.GetPos(), c.nShown) << c.nSet;
  }
  CXTPControlProgress source;
  source.SetRange(10, 20);
  source.SetPos(15);
  CXTPControlProgress copy;
  copy.Copy(&source);
  int nMin = 0, nMax = 0;
  copy.GetRange(nMin, nMax);
  EXPECT_EQ(nMin, 10);
  EXPECT_EQ(nMax, 20);
  EXPECT_EQ(copy.GetPos(), 15);
  // There is no minimum in the table, so the copied 10 must fall back to the default 0, while 50
  // and 40 are loaded.
  CValueExchange load(TRUE, 39, {{L"Max", 50}, {L"Pos", 40}});
  copy.DoPropExchange(&load);
  copy.GetRange(nMin, nMax);
  EXPECT_EQ(nMin, 0);
  EXPECT_EQ(nMax, 50);
  EXPECT_EQ(copy.GetPos(), 40);
}

TEST(ProgressControlTest, MeasuredAndDrawnByTheProgressPainter) {
  CXTPTestCommandBar bar;
  auto* pPaint = new CXTPTestPaintManager;
  pPaint->RefreshMetrics();
  bar.m_pPaintManager = pPaint;
  auto* pProgress = new CXTPControlProgress;
  bar.GetControls()->AddControl(pProgress, kId);
  EXPECT_EQ(pProgress->GetSize(nullptr), CSize(100, 16));
  // An explicit height replaces the 16 that the painter measures by itself.
  pProgress->SetHeight(20);
  EXPECT_EQ(pProgress->GetSize(nullptr), CSize(100, 20));
  pProgress->SetRect(CRect(0, 0, 100, 16));
  pProgress->SetPos(60);
  EXPECT_FALSE(bar.m_redraws.empty());  // a change redraws
  zel::testing::DibTarget dib(110, 20);
  // Black is a colour the painter is not expected to use, so the pixel at x 105, right of the 100
  // wide control, shows whether it drew outside.
  dib.Fill(0xFF000000);
  CDC* pDC = CDC::FromHandle(dib.dc());
  pProgress->Draw(pDC);
  // Fill area 2..98: MulDiv(96, 60, 100) rounds 57.6 to 58 pixels.
  const COLORREF clrFill = GetXtremeColor(COLOR_HIGHLIGHT);
  EXPECT_EQ(dib.CountColor(CRect(2, 2, 98, 14), clrFill), 58 * 12);
  // The fill ends at 2 + 58 = 60, so x 80 lies in the part that is not filled.
  EXPECT_EQ(dib.Pixel(80, 8), GetXtremeColor(COLOR_3DFACE));
  EXPECT_EQ(dib.Pixel(0, 0), GetXtremeColor(COLOR_3DSHADOW));
  EXPECT_EQ(dib.Pixel(105, 8), RGB(0, 0, 0));
}

// A toolbar on a site with one scroll bar, recording what the site gets.
class ScrollBarControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed = std::make_unique<CCommandBarsTestBed>();
    scroll = new CXTPControlScrollBar;
    bed->Add(kId, CRect(10, 2, 160, 24), scroll);
    recorder = std::make_unique<CGalleryNotifyRecorder>(&bed->site);
  }
  void TearDown() override {
    // The recorder was built on the site, so it goes before the bed. The handler is cleared
    // because a test may leave one there that refers to its own locals.
    recorder.reset();
    bed->site.m_onNotify = nullptr;
    bed.reset();
  }
  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPControlScrollBar* scroll = nullptr;
  std::unique_ptr<CGalleryNotifyRecorder> recorder;
};

TEST_F(ScrollBarControlTest, ActionsMoveWithinTheRangeAndNotify) {
  // A page step here is a tenth of the maximum, not of the range. With 50 to 60 it is 6: 50 goes
  // to 56, 59 + 6 stops at 60 and 55 - 6 stops at 50. SB_THUMBTRACK moves to its argument, while
  // SB_THUMBPOSITION and SB_ENDSCROLL leave the position alone.
  const struct Case {
    int nMin, nMax, nPos, nCode, nArg;
    int nExpected;
  } cases[] = {
      {0, 100, 95, SB_PAGEDOWN, 0, 100},   {0, 100, 95, SB_PAGEUP, 0, 85},
      {50, 60, 50, SB_PAGEDOWN, 0, 56},    {50, 60, 59, SB_PAGEDOWN, 0, 60},
      {50, 60, 55, SB_PAGEUP, 0, 50},      {0, 100, 40, SB_THUMBPOSITION, 70, 40},
      {0, 100, 40, SB_THUMBTRACK, 70, 70}, {0, 100, 0, SB_LINEUP, 0, 0},
      {0, 100, 0, SB_LINEDOWN, 0, 1},      {0, 100, 100, SB_LINEDOWN, 0, 100},
      {5, 100, 40, SB_TOP, 0, 5},          {0, 90, 40, SB_BOTTOM, 0, 90},
      {0, 100, 40, SB_ENDSCROLL, 0, 40},
  };
  for (const Case& c : cases) {
    scroll->SetRange(c.nMin, c.nMax);
    scroll->SetPos(c.nPos);
    // Drops whatever setting the range and position recorded, so the next Take holds the scroll
    // action alone.
    recorder->Take();
    std::vector<UINT> routed;
    bed->site.m_onNotify = [&](UINT nID, UINT nCode) {
      if (nID == kId) routed.push_back(nCode);
    };
    scroll->DoScroll(c.nCode, c.nArg);
    EXPECT_EQ(scroll->GetPos(), c.nExpected) << c.nCode << " at " << c.nPos;
    // An action that ends where it began, such as SB_LINEUP at 0, must not report an execute.
    const BOOL bMoved = c.nExpected != c.nPos;
    EXPECT_EQ(recorder->Take(), bMoved ? std::vector<int>{CBN_XTP_EXECUTE} : std::vector<int>{})
        << c.nCode << " at " << c.nPos;
    // 0x1007 is asked first, by the command route only.
    ASSERT_FALSE(routed.empty());
    EXPECT_EQ(routed[0], XTP_SCROLLBAR_NOTIFY);
  }
}

TEST_F(ScrollBarControlTest, ASiteTakingTheScrollNotificationMovesItself) {
  // A result other than 0 tells the bar that the site has dealt with the scroll. The page step
  // from 10 to 20 is then not made and no execute follows.
  bed->site.m_notifyResults[kId] = 1;
  scroll->SetPos(10);
  scroll->DoScroll(SB_PAGEDOWN, 0);
  EXPECT_EQ(scroll->GetPos(), 10);
  EXPECT_TRUE(recorder->Take().empty());
  // During a drag only the handler's own position applies.
  SCROLLBAR_TRACKING tracking = {};
  // A tracking structure marks a drag in progress. Until it is taken away, a SetPos from outside
  // the notification is ignored, which is why 30 has no effect.
  scroll->m_pSBTrack = &tracking;
  scroll->SetPos(30);
  EXPECT_EQ(scroll->GetPos(), 10);
  // This SetPos runs inside the notification, so its 42 counts, and the thumb's own 77 is not
  // applied.
  bed->site.m_onNotify = [this](UINT nID, UINT nCode) {
    if (nID == kId && nCode == XTP_SCROLLBAR_NOTIFY) scroll->SetPos(42);
  };
  scroll->DoScroll(SB_THUMBTRACK, 77);
  EXPECT_EQ(scroll->GetPos(), 42);
  // The structure is a local of this test, so the control must not keep pointing to it.
  scroll->m_pSBTrack = nullptr;
}

TEST_F(ScrollBarControlTest, OrientationSizeStyleAndCopy) {
  CXTPPaintManager* pPaint = scroll->GetPaintManager();
  CXTPScrollBarPaintManager* pScroll = pPaint->GetScrollBarPaintManager();
  EXPECT_EQ(scroll->GetScrollBarPaintManager(), pScroll);
  // The length comes first and the thickness second: the painter's bar height plus a margin of 2
  // on both sides. Vertical docking swaps the two and uses the painter's bar width.
  EXPECT_EQ(scroll->GetSize(nullptr), CSize(150, pScroll->m_cyHScroll + 4));
  scroll->OnBeforeLayout(LM_VERTDOCK);
  EXPECT_TRUE(scroll->m_spi.bVertical);
  EXPECT_EQ(scroll->GetSize(nullptr), CSize(pScroll->m_cxVScroll + 4, 150));
  scroll->OnBeforeLayout(LM_HORZDOCK);
  EXPECT_FALSE(scroll->m_spi.bVertical);
  // With this style the control is drawn by the slider's painter instead of the scroll bar's.
  scroll->SetScrollBarStyle(7);
  EXPECT_EQ(scroll->GetScrollBarPaintManager(),
            static_cast<CXTPScrollBarPaintManager*>(pPaint->GetSliderPaintManager()));
  EXPECT_TRUE(scroll->IsResizable());
  EXPECT_EQ(scroll->GetMinResizeWidth(), 20);
  CRect rc;
  scroll->GetScrollBarRect(&rc);
  // The control's (10, 2, 160, 24) less 2 on each side.
  EXPECT_EQ(rc, CRect(12, 4, 158, 22));
  scroll->SetRange(10, 20);
  scroll->SetPos(15);
  scroll->m_nPage = 3;
  CXTPControl* pClone = scroll->Clone();
  auto* pCopy = dynamic_cast<CXTPControlScrollBar*>(pClone);
  ASSERT_NE(pCopy, nullptr);
  int nMin = 0, nMax = 0;
  pCopy->GetRange(nMin, nMax);
  // Checks both ends at once: 10 * 1000 + 20 is 10020.
  EXPECT_EQ(nMin * 1000 + nMax, 10020);
  EXPECT_EQ(pCopy->GetPos(), 15);
  EXPECT_EQ(pCopy->m_nPage, 3);
  EXPECT_EQ(pCopy->m_nScrollBarStyle, 7);
  pClone->InternalRelease();
  CValueExchange store(FALSE, 39);
  scroll->DoPropExchange(&store);
  EXPECT_EQ(store.values[L"ScrollBarStyle"], 7);
  EXPECT_EQ(store.values[L"Pos"], 15);
}

TEST_F(ScrollBarControlTest, DisabledBarHasNoHotPart) {
  scroll->SetRange(0, 100);
  // Works out where the parts lie; the mouse move below needs that to find the arrow under x 15.
  scroll->UpdateScrollBarLayout();
  scroll->OnMouseMove(CPoint(15, 12));
  EXPECT_EQ(scroll->m_spi.hotPart, XTP_HTSCROLLUP);
  scroll->SetEnabled(FALSE);
  // The arrow was still hot from the first move, so the disabled bar has to clear it and not
  // merely ignore the pointer.
  scroll->OnMouseMove(CPoint(80, 12));
  EXPECT_EQ(scroll->m_spi.hotPart, XTP_HTNONE);
}

TEST(SliderControlTest, CreatedByNameWithTheFullRange) {
  CObject* pObject = CRuntimeClass::CreateObject("CXTPControlSlider");
  auto* pSlider = dynamic_cast<CXTPControlSlider*>(pObject);
  ASSERT_NE(pSlider, nullptr);
  int nMin = -1, nMax = -1;
  pSlider->GetRange(nMin, nMax);
  EXPECT_EQ(nMin, 0);
  EXPECT_EQ(nMax, 100);
  EXPECT_EQ(pSlider->GetWidth(), 150);
  EXPECT_EQ(pSlider->m_dwSliderStyle, 24u);
  // The slider has not been put on a bar, and without one there is no trackbar window yet.
  EXPECT_EQ(pSlider->GetSliderCtrl()->GetSafeHwnd(), nullptr);
  delete pObject;
  for (const char* name : {"CXTPControlProgress", "CXTPControlScrollBar", "CXTPControlSlider"}) {
    CRuntimeClass* pClass = CRuntimeClass::FromName(name);
    ASSERT_NE(pClass, nullptr) << name;
    // The low part, 0x27, is 39, the schema that the exchange tests above pass.
    EXPECT_EQ(pClass->m_wSchema, 0x80000027u) << name;
  }
}

// Below 26 the stored 0x19 is passed over and the style stays at its starting 24; from 26 on it is
// loaded. The position is loaded in both cases.
TEST(SliderControlTest, StyleKeptBelowSchema26) {
  const struct {
    int nSchema;
    DWORD dwStyle;
  } cases[] = {{25, 24}, {26, 0x19}};
  for (const auto& c : cases) {
    CXTPControlSlider slider;
    CValueExchange load(TRUE, c.nSchema, {{L"SliderStyle", 0x19}, {L"Pos", 7}});
    slider.DoPropExchange(&load);
    EXPECT_EQ(slider.m_dwSliderStyle, c.dwStyle) << c.nSchema;
    EXPECT_EQ(slider.GetPos(), 7);
  }
}

class SliderPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed = std::make_unique<CCommandBarsTestBed>();
    slider = new CXTPControlSlider;
    bed->Add(kId, CRect(10, 2, 160, 26), slider);
  }
  // Gives the trackbar window's place in the bar's client coordinates, so it can be compared with
  // control rectangles. Passing two points makes MapWindowPoints convert the whole rectangle.
  CRect WindowRectInBar() const {
    CRect rc;
    ::GetWindowRect(slider->GetSliderCtrl()->GetSafeHwnd(), &rc);
    ::MapWindowPoints(nullptr, bed->pBar->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPControlSlider* slider = nullptr;
};

TEST_F(SliderPlacementTest, TheWindowFillsTheControlLessItsMargins) {
  HWND hWnd = slider->GetSliderCtrl()->GetSafeHwnd();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(::GetParent(hWnd), bed->pBar->GetSafeHwnd());
  EXPECT_EQ(::GetDlgCtrlID(hWnd), 0);
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  // The control's (10, 2, 160, 26) less 2 on each side.
  EXPECT_EQ(WindowRectInBar(), CRect(12, 4, 158, 24));
  EXPECT_EQ(::SendMessageW(hWnd, TBM_GETRANGEMAX, 0, 0), 100);
  slider->SetPos(30);
  // The window takes a new position at once, without waiting for a layout.
  EXPECT_EQ(::SendMessageW(hWnd, TBM_GETPOS, 0, 0), 30);
  // Hiding hides the window at once and re-lays the bar out.
  bed->pBar->m_nIdleFlags = 0;
  slider->SetHideFlags(xtpHideGeneric);
  EXPECT_FALSE(::IsWindowVisible(hWnd));
  // The idle flags were cleared just before, so this bit can only come from the hiding.
  EXPECT_TRUE(bed->pBar->m_nIdleFlags & xtpIdleLayout);
  slider->SetHideFlags(0);
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  slider->SetEnabled(FALSE);
  slider->OnEnabledChanged();
  EXPECT_FALSE(::IsWindowEnabled(hWnd));
  // Losing the bar destroys the window.
  slider->SetParent(nullptr);
  EXPECT_FALSE(::IsWindow(hWnd));
  // Puts the parent back so that the bed is torn down with the slider attached, as SetUp left it.
  slider->SetParent(bed->pBar);
}

TEST_F(SliderPlacementTest, VerticalDockingStandsTheSliderUp) {
  slider->OnBeforeLayout(LM_VERTDOCK);
  // The slider is as thick as the text is high, but at least 22.
  const int nThickness = std::max(22, slider->GetPaintManager()->GetTextHeight());
  EXPECT_EQ(slider->GetSize(nullptr), CSize(nThickness, 150));
  // The orientation has to reach the live window's style as well as the measured size.
  EXPECT_TRUE(::GetWindowLongW(slider->GetSliderCtrl()->GetSafeHwnd(), GWL_STYLE) & TBS_VERT);
  slider->OnBeforeLayout(LM_HORZDOCK);
  EXPECT_EQ(slider->GetSize(nullptr), CSize(150, nThickness));
}

TEST_F(SliderPlacementTest, InAMenuTheSliderStartsAfterTheIconColumn) {
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bed->pCommandBars);
  auto* pMenuSlider = new CXTPControlSlider;
  pPopup->GetControls()->AddControl(pMenuSlider, kId + 1);
  ASSERT_TRUE(pPopup->PopupAt(300, 200));
  PumpTestMessages(20);
  HWND hWnd = pMenuSlider->GetSliderCtrl()->GetSafeHwnd();
  ASSERT_NE(hWnd, nullptr);
  CXTPPaintManager* pPaint = pPopup->GetPaintManager();
  const CRect rcControl = pMenuSlider->GetRect();
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, pPopup->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  // The window starts 2 inside the control and then skips the gutter, less those 2, and the text
  // padding. The margins cancel out: a gutter of 25 and a padding of 6 put it 31 from the
  // control's left.
  EXPECT_EQ(rc.left, rcControl.left + 2 + pPaint->GetPopupGutterWidth(pPopup) - 2 +
                         pPaint->m_nPopupBarTextPadding);
  EXPECT_EQ(rc.right, rcControl.right - 2);
  bed->pCommandBars->ClosePopups();
  pPopup->InternalRelease();
}

TEST_F(SliderPlacementTest, ScrollStepsNotifyButNotTheirEnd) {
  CGalleryNotifyRecorder recorder(&bed->site);
  HWND hWnd = slider->GetSliderCtrl()->GetSafeHwnd();
  ::SendMessageW(hWnd, TBM_SETPOS, TRUE, 40);
  ::SendMessageW(bed->pBar->GetSafeHwnd(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 40),
                 reinterpret_cast<LPARAM>(hWnd));
  // TBM_SETPOS moves the thumb without notifying the parent, so the scroll message was sent by
  // hand, as the trackbar does when dragged.
  EXPECT_EQ(slider->GetPos(), 40);
  ::SendMessageW(bed->pBar->GetSafeHwnd(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                 reinterpret_cast<LPARAM>(hWnd));
  // Two scroll messages went in and one execute came out: the end of the track adds none.
  EXPECT_EQ(recorder.Take(), std::vector<int>{CBN_XTP_EXECUTE});
  // The copy reads the window's position.
  ::SendMessageW(hWnd, TBM_SETPOS, TRUE, 55);
  CXTPControlSlider copy;
  copy.Copy(slider);
  EXPECT_EQ(copy.GetPos(), 55);
  // The 55 was set in the window alone, with no scroll message. Copying has brought the source's
  // own position up to date too.
  EXPECT_EQ(slider->GetPos(), 55);
}

TEST_F(SliderPlacementTest, CustomizeClicksDragTheControl) {
  bed->pCommandBars->SetCustomizeMode(TRUE);
  HWND hWnd = slider->GetSliderCtrl()->GetSafeHwnd();
  ::SendMessageW(hWnd, TBM_SETPOS, TRUE, 10);
  // The press starts the customize drag; released where it began, the
  // drag ends with the slider kept and selected.
  ::PostMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(140, 10));
  ::SendMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(140, 10));
  // The button-up was posted before the press was sent, so it already waits in the queue when the
  // press starts the drag. In the other order the send would not return before the drag had ended,
  // and nothing would be there to end it.
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(slider->GetParent(), bed->pBar);
  EXPECT_EQ(bed->pCommandBars->GetDragControl(), slider);
  EXPECT_EQ(::SendMessageW(hWnd, TBM_GETPOS, 0, 0), 10);  // the thumb stays
  // Customize mode is left before the bed is torn down.
  bed->pCommandBars->SetCustomizeMode(FALSE);
}

}  // namespace
