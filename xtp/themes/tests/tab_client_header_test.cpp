// The tabbed MDI client's header under the Visual Studio 2008 look: it
// continues the frame's dock-bar gradient; under other looks the tab
// colours fill it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "mfc/Core.h"
#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPTabClientWnd.h"
#include "xtp/themes/XTPVisualStudio2008Theme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// The paper in the DIB's ARGB layout, and below it the same magenta as a COLORREF. Draw floods the
// target with it first, so a refused background can be proved by finding all pixels still magenta.
constexpr std::uint32_t kPaperArgb = 0xFFFF00FF;
constexpr COLORREF kPaper = RGB(255, 0, 255);

class TabClientHeader : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"TabClientHeader", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CRect(50, 50, 650, 450)));
    bars = new CXTPCommandBars;
    bars->SetSite(frame);
    client.m_pCommandBars = bars;
    ASSERT_TRUE(client.Attach(frame));
  }
  void TearDown() override {
    // Taken apart from the inside out: the client lets go of the frame and of the bars before the
    // bars are released, and the frame window goes last. The IsWindow test covers a frame whose
    // creation failed.
    client.Detach();
    client.m_pCommandBars = nullptr;
    bars->InternalRelease();
    if (::IsWindow(frame->GetSafeHwnd())) frame->DestroyWindow();
  }
  void UseTheme(int nTheme) {
    CXTPPaintManager* p = CXTPPaintManager::CreateTheme(nTheme);
    p->RefreshMetrics();
    // The bars hold one reference to their look. The old one is released before the pointer is
    // replaced, and the new one passes to the bars with the assignment.
    if (bars->m_pPaintManager) bars->m_pPaintManager->InternalRelease();
    bars->m_pPaintManager = p;
  }
  BOOL Draw(DibTarget& dib, const CRect& rc) {
    dib.Fill(kPaperArgb);
    return client.GetWorkspace(0)->DrawParentBackground(CDC::FromHandle(dib.dc()), rc);
  }

  CMDIFrameWnd* frame = nullptr;  // deletes itself with its window
  CXTPCommandBars* bars = nullptr;
  CXTPTabClientWnd client;
};

TEST_F(TabClientHeader, OnlyTheVisualStudio2008LookContinuesTheDockBarGradient) {
  ASSERT_NE(client.GetWorkspace(0), nullptr);
  // Smaller than the 320 x 40 DIB, so that painting outside the given rectangle would be seen.
  const CRect rc(0, 0, 300, 24);
  DibTarget dib(320, 40);
  const struct {
    const char* what;
    int nClientTheme, nPaintTheme;
    BOOL bDrawn;
  } cases[] = {
      {"both Visual Studio 2008", xtpThemeVisualStudio2008, xtpThemeVisualStudio2008, TRUE},
      {"the client's theme differs", 0, xtpThemeVisualStudio2008, FALSE},
      {"the bars' look differs", xtpThemeVisualStudio2008, xtpThemeOffice2003, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    client.m_nTheme = c.nClientTheme;
    UseTheme(c.nPaintTheme);
    // A ramp from black to 250 turns the red value into a measure of the position along the
    // gradient. The cast gives null for the Office 2003 look, which has no such gradient to set.
    if (auto* p = dynamic_cast<CXTPVisualStudio2008Theme*>(bars->m_pPaintManager))
      p->m_grcBar.SetCustomValue(RGB(0, 0, 0), RGB(250, 250, 250));
    EXPECT_EQ(Draw(dib, rc), c.bDrawn);
    if (!c.bDrawn) {
      EXPECT_EQ(dib.CountColor(CRect(0, 0, 320, 40), kPaper), 320 * 40);
      continue;
    }
    // Inside the clip only; darker where the frame's left edge is nearer.
    EXPECT_EQ(dib.Pixel(305, 10), kPaper);
    EXPECT_EQ(dib.Pixel(10, 30), kPaper);
    const COLORREF clrLeft = dib.Pixel(0, 10), clrRight = dib.Pixel(299, 10);
    EXPECT_NE(clrLeft, kPaper);
    EXPECT_LT(GetRValue(clrLeft), GetRValue(clrRight));
    // The gradient spans at least half the screen from the frame's left.
    CRect rcFrame;
    frame->GetWindowRect(&rcFrame);
    client.ScreenToClient(&rcFrame);
    const int nSpan = std::max<int>(rcFrame.Width(), ::GetSystemMetrics(SM_CXSCREEN) / 2);
    // Worked through for a span of 960 with the frame's edge 8 pixels left of the client: 250 *
    // (299 + 8) / 960 = 79. A gradient that began at the client's own edge, or ended with the
    // drawn rectangle, would give another red.
    const int nExpected = 250 * (299 - rcFrame.left) / nSpan;
    EXPECT_NEAR(GetRValue(clrRight), nExpected, 12);
  }
}

}  // namespace
