// The resource look on the library's Office 2007 Blue data and without a
// theme INI: the colours it reads, the menu bar's text, the MDI workspace
// picture and gradients, one frame painter, the shared image cache emptied
// when it goes, and its status-bar and message-bar pictures.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/XTPResourceTheme.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// One magenta in two encodings: ARGB for filling the target, COLORREF for reading pixels back. The
// two must change together, because the tests take a pixel that still equals kPaper as one nothing
// was drawn on.
constexpr std::uint32_t kPaperArgb = 0xFFFF00FF;
constexpr COLORREF kPaper = RGB(255, 0, 255);

// The process-wide set without a theme INI, as a fresh process has it.
void UnloadThemeImages() {
  // The cached pictures go first; then the set is pointed at a name that yields no INI, so
  // IsLoaded() is false for the next theme made.
  XTPResourceImages()->RemoveAll();
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_THEME_INI");
}

// Resets on both sides of a test because the image set is shared by the process: a test that
// loaded Office 2007 Blue would otherwise hand its pictures to the next one, and the tests without
// an INI would no longer test that case.
class ResourceTheme : public ::testing::Test {
 protected:
  void SetUp() override { UnloadThemeImages(); }
  void TearDown() override { UnloadThemeImages(); }

  // A resource theme from the factory; with Office 2007 Blue loaded when asked.
  static CXTPResourceTheme* Make(bool bBlue) {
    // Gives null when the factory yields another type, hence the ASSERT_NE after each call. The
    // caller owns the reference and ends with InternalRelease().
    auto* p = dynamic_cast<CXTPResourceTheme*>(CXTPPaintManager::CreateTheme(xtpThemeResource));
    if (!p) return nullptr;
    // Either branch has to leave the metrics computed, since the tests read colours straight after
    // Make(). SetThemeResources() does that along with loading the INI; without an INI it takes
    // the explicit RefreshMetrics().
    if (bBlue)
      p->SetThemeResources(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI");
    else
      p->RefreshMetrics();
    return p;
  }
};

TEST_F(ResourceTheme, WithoutAnIniTheOffice2003ColoursStayAndTheWorkspaceIsLeft) {
  CXTPResourceTheme* p = Make(false);
  ASSERT_NE(p, nullptr) << "factory number 5 makes the resource theme";
  ASSERT_FALSE(XTPResourceImages()->IsLoaded());
  CXTPPaintManager* pOffice2003 = CXTPPaintManager::CreateTheme(xtpThemeOffice2003);
  pOffice2003->RefreshMetrics();
  // A live Office 2003 theme supplies the expected values, so the comparison holds whatever
  // colours that look computes on the machine.
  auto* p2003 = static_cast<CXTPCommandBarsOffice2003Theme*>(pOffice2003);
  EXPECT_EQ(p->m_grcBar.clrLight_.GetColor(), p2003->m_grcBar.clrLight_.GetColor());
  EXPECT_EQ(p->m_grcToolBar.clrDark_.GetColor(), p2003->m_grcToolBar.clrDark_.GetColor());
  EXPECT_EQ(p->m_clrStatusText, p2003->m_clrStatusText);
  EXPECT_EQ(p->GetColor(XPCOLOR_MENUBAR_FACE), p2003->GetColor(XPCOLOR_MENUBAR_FACE));
  pOffice2003->InternalRelease();
  DibTarget dib(100, 100);
  dib.Fill(kPaperArgb);
  // Without an INI the call must paint nothing: the excluded rectangle is empty, yet all 100 * 100
  // = 10000 pixels keep the paper colour.
  p->FillMdiWorkspace(CDC::FromHandle(dib.dc()), CRect(0, 0, 100, 100), CRect(0, 0, 0, 0));
  EXPECT_EQ(dib.CountColor(CRect(0, 0, 100, 100), kPaper), 100 * 100);
  p->InternalRelease();
}

TEST_F(ResourceTheme, TheBlueIniGivesItsColours) {
  CXTPResourceTheme* p = Make(true);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(XTPResourceImages()->IsLoaded()) << "the library's OFFICE2007BLUE_INI";
  // The last row compares two members of the theme instead of a fixed number: the status shadow
  // has to equal the separator colour, whatever that is.
  const struct {
    const char* what;
    COLORREF actual, expected;
  } cases[] = {
      {"status text", p->m_clrStatusText, RGB(21, 66, 139)},
      {"status grey text", p->m_clrStatusGrayText, RGB(110, 128, 158)},
      {"dock bar, light", p->m_grcBar.clrLight_.GetColor(), RGB(196, 222, 255)},
      {"dock bar, dark", p->m_grcBar.clrDark_.GetColor(), RGB(196, 222, 255)},
      {"menu bar text", p->m_clrMenuBarText, RGB(21, 66, 139)},
      {"workspace top", p->m_clrWorkspaceTop, RGB(164, 201, 248)},
      {"message-bar frame", p->m_clrMessageBarFrame, RGB(151, 159, 144)},
      {"message bar", p->m_clrMessageBar, RGB(175, 210, 255)},
      {"hot gradient, light", p->m_grcHot.clrLight_.GetColor(), RGB(255, 244, 204)},
      {"menu background", p->GetColor(XPCOLOR_MENUBAR_FACE), RGB(246, 246, 246)},
      {"status highlight", p->m_clrStatusLight, RGB(255, 255, 255)},
      {"status shadow", p->m_clrStatusDark, p->GetColor(XPCOLOR_SEPARATOR)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
  EXPECT_TRUE(p->m_bLunaScheme);
  EXPECT_FLOAT_EQ(p->m_grcToolBar.fGradientFactor_, 0.75f);
  // The idle menu bar takes its own text colour; a popped-up one does not.
  EXPECT_EQ(p->GetStateTextColor(FALSE, FALSE, TRUE, FALSE, FALSE, xtpBarTypeMenuBar, 0),
            RGB(21, 66, 139));
  // COLORREF(-1) is 0xFFFFFFFF. RGB() leaves the top byte 0, so no RGB colour equals it, and the
  // check asks only that the popped-up state (fifth argument TRUE) yields a real colour.
  EXPECT_NE(p->GetStateTextColor(FALSE, FALSE, TRUE, FALSE, TRUE, xtpBarTypeMenuBar, 0),
            COLORREF(-1));
  EXPECT_EQ(p->GetMdiTabColorStyle(), 5);
  EXPECT_EQ(p->GetMdiTabAppearance(), 1);
  p->InternalRelease();
}

TEST_F(ResourceTheme, TheWorkspaceIsThePictureThenTwoGradientsAroundTheExcludedPart) {
  CXTPResourceTheme* p = Make(true);
  ASSERT_NE(p, nullptr);
  CXTPResourceImage* pImage = XTPResourceImages()->GetImage(L"WORKSPACETOPLEFT");
  ASSERT_NE(pImage, nullptr);
  // The gradients start below the picture, so its height is read from the loaded image. Keeping it
  // under 200 leaves more than half of the 400 rows to the gradients.
  const int h = pImage->GetHeight();
  ASSERT_LT(h, 200);
  DibTarget dib(300, 400);
  dib.Fill(kPaperArgb);
  // An island away from all four edges: its 100 * 50 = 5000 pixels must stay paper while
  // everything around it may be painted.
  const CRect rcExclude(100, 300, 200, 350);
  p->FillMdiWorkspace(CDC::FromHandle(dib.dc()), CRect(0, 0, 300, 400), rcExclude);
  EXPECT_EQ(dib.CountColor(rcExclude, kPaper), rcExclude.Width() * rcExclude.Height());
  EXPECT_NE(dib.Pixel(150, h / 2), kPaper);  // the picture's last column stretched
  EXPECT_NE(dib.Pixel(299, h / 2), kPaper);
  // The gradients meet at two thirds of the rest in the middle colour.
  const int nMiddle = h + 2 * (400 - h) / 3;
  // Allows 4 steps per channel, because a row next to the end of a gradient need not carry the
  // exact end colour.
  auto close = [](COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 4 && std::abs(GetGValue(a) - GetGValue(b)) <= 4 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 4;
  };
  // Sampled at x 10, left of the excluded columns 100 to 199: for picture heights from 100 to 199
  // the middle row lies between 300 and 333, inside the excluded rows, where a column further
  // right could still show paper.
  EXPECT_TRUE(close(dib.Pixel(10, h), p->m_clrWorkspaceTop));
  EXPECT_TRUE(close(dib.Pixel(10, nMiddle), p->m_clrWorkspaceMiddle));
  EXPECT_TRUE(close(dib.Pixel(10, 399), p->m_clrWorkspaceBottom));
  p->InternalRelease();
}

TEST_F(ResourceTheme, OneFramePainterAndTheImageCacheEmptiedWhenItGoes) {
  CXTPResourceTheme* p = Make(true);
  ASSERT_NE(p, nullptr);
  CXTPFramePaintManager* pFrame = p->GetFramePaintManager();
  ASSERT_NE(pFrame, nullptr);
  // A second call must return the same object: the painter is kept by the theme, not made per
  // call.
  EXPECT_EQ(p->GetFramePaintManager(), pFrame);
  CXTPResourceImage* pBefore = XTPResourceImages()->GetImage(L"STATUSBARLIGHT");
  ASSERT_NE(pBefore, nullptr);
  pBefore->InternalAddRef();  // kept alive, so a reload cannot reuse its address
  // Releasing the theme drops the cached pictures but not the choice of INI, so the next
  // GetImage() loads the picture afresh instead of returning null.
  p->InternalRelease();
  CXTPResourceImage* pAfter = XTPResourceImages()->GetImage(L"STATUSBARLIGHT");
  ASSERT_NE(pAfter, nullptr);
  EXPECT_NE(pAfter, pBefore);
  pBefore->InternalRelease();
}

TEST_F(ResourceTheme, TheStatusBarAndMessageBarDrawFromTheTheme) {
  CXTPResourceTheme* p = Make(true);
  ASSERT_NE(p, nullptr);
  auto* pStatus = dynamic_cast<CXTPStatusBarThemeResource*>(p->GetStatusBarPaintManager());
  auto* pMessage = dynamic_cast<CXTPMessageBarThemeResource*>(p->GetMessageBarPaintManager());
  ASSERT_NE(pStatus, nullptr);
  ASSERT_NE(pMessage, nullptr);
  DibTarget dib(200, 30);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // The gripper picture sits 4 pixels above the bottom right corner.
  dib.Fill(kPaperArgb);
  pStatus->DrawStatusBarGripper(pDC, CRect(0, 0, 200, 30));
  CXTPResourceImage* pGripper = XTPResourceImages()->GetImage(L"STATUSBARGRIPPER");
  ASSERT_NE(pGripper, nullptr);
  // Two counters are needed: nOutside alone would be 0 for a gripper that was not drawn at all.
  // The allowed area is the picture's width up to x 200 and its height up to y 26, which is 30 -
  // 4.
  int nPainted = 0, nOutside = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 200; ++x) {
      if (dib.Pixel(x, y) == kPaper) continue;
      ++nPainted;
      if (x < 200 - pGripper->GetWidth() || y >= 26 || y < 26 - pGripper->GetHeight()) ++nOutside;
    }
  EXPECT_GT(nPainted, 0);
  EXPECT_EQ(nOutside, 0);
  // Pane borders: a dark and a light line at the right, none for the
  // gripper pane.
  dib.Fill(kPaperArgb);
  // For a pane whose right edge is 60 the dark line runs in column 59 and the light one in column
  // 60, one past the rectangle. The light line has ended by y 26, two rows above the pane's
  // bottom.
  pStatus->DrawStatusBarPaneBorder(pDC, CRect(10, 2, 60, 28), nullptr, FALSE);
  EXPECT_EQ(dib.Pixel(59, 2), p->m_clrStatusDark);
  EXPECT_EQ(dib.Pixel(60, 25), p->m_clrStatusLight);
  EXPECT_EQ(dib.Pixel(60, 26), kPaper);
  dib.Fill(kPaperArgb);
  pStatus->DrawStatusBarPaneBorder(pDC, CRect(10, 2, 60, 28), nullptr, TRUE);
  EXPECT_EQ(dib.CountColor(CRect(0, 0, 200, 30), kPaper), 200 * 30);
  // The message bar: its colour, the frame and the face inside.
  CXTPMessageBar bar;
  // The bar has no window here, so the client rectangle the painter works in is set by hand.
  bar.m_rcClient.SetRect(0, 0, 200, 30);
  pMessage->FillMessageBar(pDC, &bar);
  EXPECT_EQ(dib.Pixel(1, 1), p->m_clrMessageBar);
  EXPECT_EQ(dib.Pixel(3, 3), p->m_clrMessageBarFrame);
  // The close button shows the caption close picture.
  CXTPMessageBar::CMessageBarButton close;
  // The ID alone makes this a close button; the painter then draws the caption picture.
  close.nID = SC_CLOSE;
  close.rcButton.SetRect(170, 5, 188, 23);
  dib.Fill(kPaperArgb);
  pMessage->DrawMessageBarButton(pDC, &close);
  EXPECT_LT(dib.CountColor(close.rcButton, kPaper), close.rcButton.Width() * close.rcButton.Height());
  p->InternalRelease();
}

TEST_F(ResourceTheme, DarkPanesGetTheDarkPictureTheLastOneToTheRightEdge) {
  CXTPResourceTheme* p = Make(true);
  ASSERT_NE(p, nullptr);
  // Without this picture the light and dark renderings below would match, and the failures would
  // not tell why.
  ASSERT_NE(XTPResourceImages()->GetImage(L"STATUSBARDARK"), nullptr);
  CXTPStatusBarPaintManager* pStatus = p->GetStatusBarPaintManager();
  CXTPStatusBar bar;
  // A real window is needed so that the bar has a client area, 300 pixels wide, for the last dark
  // part to reach the end of.
  ASSERT_TRUE(bar.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 300, 22), nullptr, 0));
  // Panes at 0, 60, 120, 180 and 240, each 50 wide.
  for (int i = 0; i < 5; ++i) {
    CXTPStatusBarPane* pPane = bar.AddPane(static_cast<UINT>(i + 1));
    pPane->m_cxLeft = 60 * i;
    pPane->m_cxRight = 60 * i + 50;
  }
  // The same bar is drawn twice, before and after two panes turn dark, so the test needs no
  // knowledge of the pictures' colours: a column is dark when it differs between the two.
  DibTarget light(300, 22), dark(300, 22);
  light.Fill(kPaperArgb);
  pStatus->FillStatusBar(CDC::FromHandle(light.dc()), &bar);
  bar.GetPane(1)->m_bDark = bar.GetPane(3)->m_bDark = TRUE;
  dark.Fill(kPaperArgb);
  pStatus->FillStatusBar(CDC::FromHandle(dark.dc()), &bar);
  // Pane 1 covers 60 to 110: x 80 is dark, but the gap at 115 is not. Pane 3 covers 180 to 230 and
  // is the last dark one, so its picture also takes the gap at 235 and x 290, past pane 4, which
  // is not dark itself.
  const struct {
    int x;
    bool bDark;
  } columns[] = {{30, false}, {80, true}, {115, false}, {150, false}, {200, true},
                 {235, true}, {290, true}};
  for (const auto& c : columns)
    EXPECT_EQ(dark.Pixel(c.x, 11) != light.Pixel(c.x, 11), c.bDark) << "x " << c.x;
  bar.DestroyWindow();
  p->InternalRelease();
}

TEST_F(ResourceTheme, MessageBarButtonsByStateWithATheme) {
  CXTPResourceTheme* p = Make(true);
  ASSERT_NE(p, nullptr);
  CXTPMessageBarPaintManager* pMessage = p->GetMessageBarPaintManager();
  const COLORREF kWhite = RGB(255, 255, 255);
  // Pressing changes nothing for an ordinary hot button, while the close button switches to the
  // pushed colours. A close button at rest has neither frame nor fill, so paper is expected at
  // both points.
  const struct {
    const char* what;
    UINT nID;
    BOOL bHot, bPressed;
    COLORREF frame, fill;
  } cases[] = {
      {"normal", 10, FALSE, FALSE, p->m_clrMessageBarFrame, kWhite},
      {"hot", 10, TRUE, FALSE, p->GetColor(XPCOLOR_HIGHLIGHT_BORDER),
       p->GetColor(XPCOLOR_HIGHLIGHT)},
      {"hot and pressed", 10, TRUE, TRUE, p->GetColor(XPCOLOR_HIGHLIGHT_BORDER),
       p->GetColor(XPCOLOR_HIGHLIGHT)},
      {"close, hot", SC_CLOSE, TRUE, FALSE, p->GetColor(XPCOLOR_HIGHLIGHT_BORDER),
       p->GetColor(XPCOLOR_HIGHLIGHT)},
      {"close, pressed", SC_CLOSE, TRUE, TRUE, p->GetColor(XPCOLOR_HIGHLIGHT_PUSHED_BORDER),
       p->GetColor(XPCOLOR_HIGHLIGHT_PUSHED)},
      {"close, normal", SC_CLOSE, FALSE, FALSE, kPaper, kPaper},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DibTarget dib(60, 40);
    dib.Fill(kPaperArgb);
    CXTPMessageBar::CMessageBarButton button;
    button.nID = c.nID;
    button.bHot = c.bHot;
    button.bPressed = c.bPressed;
    button.rcButton.SetRect(5, 5, 45, 35);  // wider than the close picture
    pMessage->DrawMessageBarButton(CDC::FromHandle(dib.dc()), &button);
    // The corner shows the frame. The point (7, 20) is two pixels in from the left edge, where the
    // fill is not covered by the centred picture.
    EXPECT_EQ(dib.Pixel(5, 5), c.frame);
    EXPECT_EQ(dib.Pixel(7, 20), c.fill);
  }
  p->InternalRelease();
}

TEST_F(ResourceTheme, WithoutAThemeButtonsAreWhiteAndTheCloseButtonIsEmpty) {
  CXTPResourceTheme* p = Make(false);
  ASSERT_NE(p, nullptr);
  // An arbitrary colour set after the metrics were computed: finding it at the corner shows that
  // the painter reads the member when it draws.
  p->m_clrMessageBarFrame = RGB(10, 20, 30);
  auto* pMessage = p->GetMessageBarPaintManager();
  DibTarget dib(100, 30);
  CDC* pDC = CDC::FromHandle(dib.dc());
  dib.Fill(kPaperArgb);
  CXTPMessageBar::CMessageBarButton button;
  button.nID = 10;
  // The button is hot, yet the face must be white: without a theme the state has no effect on the
  // fill.
  button.bHot = TRUE;
  button.rcButton.SetRect(10, 5, 50, 25);
  pMessage->DrawMessageBarButton(pDC, &button);
  EXPECT_EQ(dib.Pixel(10, 5), RGB(10, 20, 30));
  EXPECT_EQ(dib.Pixel(30, 15), RGB(255, 255, 255));
  CXTPMessageBar::CMessageBarButton close;
  close.nID = SC_CLOSE;
  close.bHot = TRUE;
  close.rcButton.SetRect(60, 5, 78, 23);
  pMessage->DrawMessageBarButton(pDC, &close);
  // All 18 * 18 = 324 pixels of the hot close button stay paper.
  EXPECT_EQ(dib.CountColor(close.rcButton, kPaper), close.rcButton.Width() * close.rcButton.Height());
  p->InternalRelease();
}

}  // namespace
