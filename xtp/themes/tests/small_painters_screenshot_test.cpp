// The status bars, message bars, progress bars and sliders of the looks,
// one row each, written as screenshots/small-painters.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/openinsight/hostform/FormImage.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPProgressBase.h"
#include "xtp/commandbars/XTPProgressPaintManager.h"
#include "xtp/commandbars/XTPSliderPaintManager.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/common/XTPScrollBase.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/XTPProgressThemes.h"
#include "xtp/themes/XTPSliderThemes.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// The row height adds 16 pixels of spacing to the three strips: 4 below the status bar, 4 below
// the message bar and 8 before the next row. That makes 22 + 30 + 16 + 16 = 84, and the blits in
// the test use the same gaps, so a change to one needs the other.
constexpr int kWidth = 420;
constexpr int kStatusHeight = 22;
constexpr int kMessageHeight = 30;
constexpr int kSmallHeight = 16;  // the progress bars and the slider
constexpr int kRowHeight = kStatusHeight + kMessageHeight + kSmallHeight + 16;

// A status bar window with a text pane, a disabled pane, a button pane and
// a switch pane of three switches on the dark part.
class DemoStatusBar : public CXTPStatusBar {
 public:
  // The popup is created without WS_VISIBLE, so nothing appears on the desktop. Creation is not
  // checked here, since a constructor has no result to give; the test asserts the handle before it
  // draws.
  DemoStatusBar() {
    CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, kWidth, kStatusHeight), nullptr, 0);
    AddPane(1)->m_strText = L"Ready";
    CXTPStatusBarPane* pDisabled = AddPane(2);
    pDisabled->m_strText = L"Disabled";
    pDisabled->m_nStyle = XTP_SBPS_DISABLED;
    CXTPStatusBarPane* pButton = AddPane(3);
    pButton->m_strText = L"Button";
    pButton->m_bButton = TRUE;
    pButton->m_nAlignment = 1;
    // The hot state is a pointer held by the bar, not a flag on the pane, so one pane at a time
    // can be hot.
    m_pHotPane = pButton;
    CXTPStatusBarPane* pSwitches = AddPane(4);
    // The array has to be sized before its elements are indexed. The third switch keeps its
    // defaults, so the picture shows one checked, one hot and one plain switch.
    pSwitches->m_arrSwitches.SetSize(3);
    pSwitches->m_arrSwitches[0].bChecked = TRUE;
    pSwitches->m_arrSwitches[1].bHot = TRUE;
    pSwitches->m_bDark = TRUE;  // the resource look's dark picture under it
  }
  // The window goes while the object is still whole; in a base destructor, virtual calls would no
  // longer reach the derived class.
  ~DemoStatusBar() override { DestroyWindow(); }

  // The bar, its panes left to right, their borders and separators, the
  // gripper.
  void Draw(CXTPStatusBarPaintManager* pPainter, CDC* pDC) {
    // The painter borrows the bar for the length of this call, and the pointer is cleared at the
    // end because a theme's painter is not owned here.
    pPainter->m_pStatusBar = this;
    // Widths for the three ordinary panes. The switch pane is the fourth, at index 3, and must not
    // look itself up here, as that would read past the array.
    const int widths[] = {120, 90, 80};
    int x = 2;
    for (int i = 0; i < GetPaneCount(); ++i) {
      CXTPStatusBarPane* pPane = GetPane(i);
      // With a null DC the switch pane call serves to measure: its return value becomes the width.
      // With the gap of 4, the first panes span 2 to 122, 126 to 216 and 220 to 300, and the
      // switches start at 304.
      const int cx = pPane->IsSwitchPane()
                         ? pPainter->DrawStatusBarSwitchPane(nullptr, CRect(), pPane)
                         : widths[i];
      pPane->m_cxLeft = x;
      pPane->m_cxRight = x + cx;
      x += cx + 4;
    }
    // The background comes first, as it would cover anything drawn before it. Positions were
    // settled in the loop above, so this pass only reads them.
    pPainter->FillStatusBar(pDC, this);
    for (int i = 0; i < GetPaneCount(); ++i) {
      CXTPStatusBarPane* pPane = GetPane(i);
      const CRect rc(pPane->m_cxLeft, 2, pPane->m_cxRight, kStatusHeight - 1);
      // A separator belongs to the pane on its right, so the first pane has none and four panes
      // give three.
      if (i > 0) pPainter->DrawStatusBarPaneSeparator(pDC, rc, pPane);
      if (pPane->IsSwitchPane())
        pPainter->DrawStatusBarSwitchPane(pDC, rc, pPane);
      else
        pPainter->DrawStatusBarPaneEntry(pDC, rc, pPane);
      pPainter->DrawStatusBarPaneBorder(pDC, rc, pPane, FALSE);
    }
    pPainter->DrawStatusBarGripper(pDC, CRect(0, 0, kWidth, kStatusHeight));
    pPainter->m_pStatusBar = nullptr;
  }
};

void DrawMessageBar(CXTPMessageBarPaintManager* pPainter, CDC* pDC) {
  CXTPMessageBar bar;
  bar.m_rcClient.SetRect(0, 0, kWidth, kMessageHeight);
  bar.AddButton(10, CRect(kWidth - 110, 7, kWidth - 40, 23))->bHot = TRUE;
  bar.AddButton(SC_CLOSE, pPainter->GetCloseButtonRect(kWidth - 3, 3, kMessageHeight - 6));
  pPainter->FillMessageBar(pDC, &bar);
  for (int i = 0; i < bar.GetButtonCount(); ++i) pPainter->DrawMessageBarButton(pDC, bar.GetButton(i));
  const CRect rcMessage = pPainter->GetMessageRect(&bar);
  // Without this the text would be drawn on a box of the DC's background colour over the painted
  // bar.
  pDC->SetBkMode(TRANSPARENT);
  // DT_VCENTER takes effect only together with DT_SINGLELINE.
  pDC->DrawText(L"A message for the user.",
                CRect(rcMessage.left + 6, rcMessage.top, rcMessage.right, rcMessage.bottom),
                DT_SINGLELINE | DT_VCENTER);
}

// A progress bar at a position, its range 0 to 100.
class DemoProgress : public CXTPProgressBase {
 public:
  // m_nPos belongs to the base class, so it is assigned in the body and not in the initializer
  // list.
  DemoProgress(const RECT& rc, int nPos) : m_rc(rc) { m_nPos = nPos; }
  RECT GetProgressRect() override { return m_rc; }
  void RedrawProgress() override {}
  // Null will do because the painter is called directly with this object.
  CXTPProgressPaintManager* GetProgressPaintManager() override { return nullptr; }
  RECT m_rc;
};

// A slider at 40 of 0 to 100 with five ticks, its thumb hot.
class DemoSlider : public CXTPScrollBase {
 public:
  explicit DemoSlider(const RECT& rc) : m_rc(rc) { m_nScrollBarStyle = 7; }
  CWnd* GetParentWindow() const override { return nullptr; }
  BOOL IsScrollBarEnabled() const override { return TRUE; }
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override { return m_pPainter; }
  void GetScrollBarRect(RECT* pRect) const override { *pRect = m_rc; }
  void GetScrollInfo(SCROLLINFO* pInfo) const override {
    pInfo->nMin = 0;
    pInfo->nMax = 100;
    pInfo->nPage = 0;
    pInfo->nPos = 40;
  }
  void RedrawScrollBar() override {}
  void DoScroll(int, int) override {}
  const std::vector<double>* GetTicks() const override { return &m_ticks; }

  // The painter is stored before the layout is updated, since GetScrollBarPaintManager returns
  // null until then. The hot part is set after the layout, so nothing the layout writes can
  // replace it.
  void Draw(CXTPScrollBarPaintManager* pPainter, HDC hDC) {
    m_pPainter = pPainter;
    UpdateScrollBarLayout();
    m_spi.hotPart = XTP_HTSCROLLTHUMB;
    pPainter->DrawScrollBar(hDC, this);
  }

  RECT m_rc;
  CXTPScrollBarPaintManager* m_pPainter = nullptr;
  std::vector<double> m_ticks = {0, 25, 50, 75, 100};
};

// Progress bars at 0, 50 and 100 % and a slider on one line.
void DrawSmallControls(CXTPProgressPaintManager* pProgress, CXTPScrollBarPaintManager* pSlider,
                       CDC* pDC) {
  // The bar takes the painter's own height, capped at the strip, and is centred: a height of 10
  // gives y = 3 and a bar from 3 to 13.
  const int cy = pProgress->m_cyProgress < kSmallHeight ? pProgress->m_cyProgress : kSmallHeight;
  const int y = (kSmallHeight - cy) / 2;
  const int positions[] = {0, 50, 100};
  for (int i = 0; i < 3; ++i) {
    // Each bar is 80 wide with a gap of 8, so they start at 0, 88 and 176. The slider follows at
    // 264, and the pixel checks in the test rely on these offsets.
    DemoProgress progress({i * 88, y, i * 88 + 80, y + cy}, positions[i]);
    pProgress->DrawProgress(pDC, &progress);
  }
  DemoSlider slider({264, 0, kWidth, kSmallHeight});
  slider.Draw(pSlider, pDC->GetSafeHdc());
}

TEST(SmallPaintersScreenshot, WritesTheStatusAndMessageBarOfEachLook) {
  struct Row {
    XTPPaintTheme nTheme;
    // A painter of a later look over this theme, else the theme's own.
    std::unique_ptr<CXTPStatusBarPaintManager> (*status)(CXTPPaintManager*);
    std::unique_ptr<CXTPMessageBarPaintManager> (*message)(CXTPPaintManager*);
    // The Office 2013 look's progress and slider painters over this theme.
    bool bOffice2013Small = false;
  };
  // The order matters: the checks after the loop address the two flat looks as rows 5 and 6. New
  // rows belong at the end, or those indexes must move too.
  const Row rows[] = {
      {xtpThemeOffice2000, nullptr, nullptr},
      {xtpThemeOfficeXP, nullptr, nullptr},
      {xtpThemeOffice2003, nullptr, nullptr},
      {xtpThemeVisualStudio2010, nullptr, nullptr},
      {xtpThemeResource, nullptr, nullptr},
      {xtpThemeOffice2000,
       [](CXTPPaintManager* p) -> std::unique_ptr<CXTPStatusBarPaintManager> {
         // The colour is set on the theme before the painter is built over it, and the check on
         // corners[5] expects this same value.
         p->m_clrStatusBackground = RGB(43, 87, 154);
         return std::make_unique<CXTPStatusBarThemeOffice2013>(p);
       },
       [](CXTPPaintManager* p) -> std::unique_ptr<CXTPMessageBarPaintManager> {
         return std::make_unique<CXTPMessageBarThemeOffice2013>(p);
       },
       true},
      {xtpThemeOffice2000,
       [](CXTPPaintManager* p) -> std::unique_ptr<CXTPStatusBarPaintManager> {
         p->m_clrStatusBackground = RGB(0, 122, 204);
         return std::make_unique<CXTPStatusBarThemeVisualStudio2012>(p);
       },
       nullptr},
  };
  const int nRows = static_cast<int>(std::size(rows));
  DibTarget strip(kWidth + 20, kRowHeight * nRows + 10);
  strip.Fill(0xFFFFFFFF);
  // One bar serves every row; Draw works out the pane positions afresh for each painter.
  DemoStatusBar bar;
  ASSERT_NE(bar.GetSafeHwnd(), nullptr);
  std::vector<COLORREF> corners;
  std::vector<COLORREF> tracks;
  for (int i = 0; i < nRows; ++i) {
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(rows[i].nTheme);
    if (rows[i].nTheme == xtpThemeResource)
      pTheme->SetThemeResources(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI");
    pTheme->RefreshMetrics();
    // Set after RefreshMetrics, so this value stands whatever the refresh assigned.
    pTheme->m_bThemedStatusBar = FALSE;  // the same picture whatever Wine's style
    // Null here means that the theme's own painter is used below.
    auto pStatus = rows[i].status ? rows[i].status(pTheme) : nullptr;
    auto pMessage = rows[i].message ? rows[i].message(pTheme) : nullptr;
    std::unique_ptr<CXTPProgressPaintManager> pProgress;
    std::unique_ptr<CXTPSliderPaintManager> pSlider;
    if (rows[i].bOffice2013Small) {
      pProgress = std::make_unique<CXTPProgressThemeWindowsUx>(pTheme);
      pProgress->RefreshMetrics();
      pSlider = std::make_unique<CXTPSliderThemeOffice2013>();
      pSlider->RefreshMetrics();
    }
    DibTarget status(kWidth, kStatusHeight), message(kWidth, kMessageHeight);
    DibTarget small(kWidth, kSmallHeight);
    small.Fill(0xFFFFFFFF);
    bar.Draw(pStatus ? pStatus.get() : pTheme->GetStatusBarPaintManager(),
             CDC::FromHandle(status.dc()));
    DrawMessageBar(pMessage ? pMessage.get() : pTheme->GetMessageBarPaintManager(),
                   CDC::FromHandle(message.dc()));
    // The Office 2013 slider's grey shows on its own dark status colour.
    if (rows[i].bOffice2013Small) small.Fill(0xFF2B579A);
    // Fill takes red, green and blue from high to low byte, unlike a COLORREF, so the 0xFF2B579A
    // above is RGB(43, 87, 154), the status colour of that row.
    DrawSmallControls(pProgress ? pProgress.get() : pTheme->GetProgressPaintManager(),
                      pSlider ? pSlider.get() : pTheme->GetSliderPaintManager(),
                      CDC::FromHandle(small.dc()));
    const int y = 10 + kRowHeight * i;
    ::BitBlt(strip.dc(), 10, y, kWidth, kStatusHeight, status.dc(), 0, 0, SRCCOPY);
    ::BitBlt(strip.dc(), 10, y + kStatusHeight + 4, kWidth, kMessageHeight, message.dc(), 0, 0,
             SRCCOPY);
    ::BitBlt(strip.dc(), 10, y + kStatusHeight + kMessageHeight + 8, kWidth, kSmallHeight,
             small.dc(), 0, 0, SRCCOPY);
    // Row 1 lies above the pane rectangles, which begin at 2, so this samples the bar's fill and
    // not a pane's text.
    corners.push_back(status.Pixel(kWidth / 2, 1));
    // A point 18 pixels in from the slider's left edge at 264.
    tracks.push_back(small.Pixel(264 + 16 + 2, 7));
    // Each look fills a full bar otherwise than an empty one.
    EXPECT_NE(small.Pixel(40, kSmallHeight / 2), small.Pixel(176 + 40, kSmallHeight / 2)) << i;
    // The painters built over the theme go before it is released. Left to the end of the loop
    // body, they would be destroyed after it.
    pProgress.reset();
    pSlider.reset();
    pStatus.reset();
    pMessage.reset();
    pTheme->InternalRelease();
  }
  // The flat looks fill their bars with their own colours.
  EXPECT_EQ(corners[5], RGB(43, 87, 154));
  EXPECT_EQ(corners[6], RGB(0, 122, 204));
  EXPECT_EQ(tracks[5], RGB(171, 171, 171)) << "the Office 2013 slider's track";
  const std::wstring path = zel::testing::ScreenshotPath(L"small-painters");
  ASSERT_FALSE(path.empty());
  // The failed EXPECT checks above do not stop the test, so the picture is still written and can
  // show what went wrong.
  EXPECT_TRUE(zel::host::SaveDibPng(strip.bitmap(), path.c_str()));
}

}  // namespace
