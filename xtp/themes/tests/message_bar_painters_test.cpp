// The message-bar painters drawn into DIBs: the message rectangle with and
// without a close button, the base frame and buttons, Office 2003's gradient
// as across half the screen, and Office 2013's strip, buttons and close X.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Owns one reference to the theme and drops it at the end of the test; copying is deleted because
// two owners would release it twice. The tests declare it before their painter, so the painter,
// which is built on p, is destroyed first.
struct Theme {
  explicit Theme(XTPPaintTheme nTheme) : p(CXTPPaintManager::CreateTheme(nTheme)) {
    p->RefreshMetrics();
  }
  ~Theme() { p->InternalRelease(); }
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;
  CXTPPaintManager* p;
};

TEST(MessageBarPainters, TheMessageTakesTheWidthLessMarginsAndTheCloseButton) {
  Theme theme(xtpThemeOffice2000);
  CXTPMessageBarPaintManager painter(theme.p);
  CXTPMessageBar bar;
  bar.m_rcClient.SetRect(0, 0, 300, 30);
  // Margins of 3 on each side of a 300 x 30 client area give (3, 3, 297, 27). An ordinary button,
  // added next, does not narrow the message.
  EXPECT_EQ(painter.GetMessageRect(&bar), CRect(3, 3, 297, 27));
  bar.AddButton(10, CRect(200, 5, 260, 25));
  EXPECT_EQ(painter.GetMessageRect(&bar), CRect(3, 3, 297, 27));
  bar.AddButton(SC_CLOSE, painter.GetCloseButtonRect(297, 3, 24));
  // The close button is 18 wide, so the right edge moves from 297 to 297 - 18 = 279. The button
  // itself spans 278 to 296, one pixel in from 297.
  EXPECT_EQ(painter.GetMessageRect(&bar), CRect(3, 3, 279, 27));
  EXPECT_EQ(CXTPMessageBarPaintManager::FindCloseButton(&bar), bar.GetButton(1));
  EXPECT_EQ(bar.GetButton(1)->rcButton, CRect(278, 3, 296, 21));
}

TEST(MessageBarPainters, TheBaseFramesTheMessageInTheInfoColour) {
  Theme theme(xtpThemeOffice2000);
  CXTPMessageBarPaintManager painter(theme.p);
  CXTPMessageBar bar;
  bar.m_rcClient.SetRect(0, 0, 200, 30);
  DibTarget dib(200, 30);
  painter.FillMessageBar(CDC::FromHandle(dib.dc()), &bar);
  EXPECT_EQ(dib.Pixel(1, 1), GetXtremeColor(COLOR_3DFACE));
  // The message rectangle is (3, 3, 197, 27) with right and bottom exclusive, so (3, 3) and (196,
  // 26) are opposite corners of its frame, while (1, 1) lies in the margin.
  EXPECT_EQ(dib.Pixel(3, 3), GetXtremeColor(COLOR_3DSHADOW));
  EXPECT_EQ(dib.Pixel(196, 26), GetXtremeColor(COLOR_3DSHADOW));
  EXPECT_EQ(dib.Pixel(100, 15), GetXtremeColor(COLOR_INFOBK));
}

TEST(MessageBarPainters, BaseButtonsByStateAndTheCloseX) {
  Theme theme(xtpThemeOffice2000);
  CXTPMessageBarPaintManager painter(theme.p);
  CXTPMessageBar::CMessageBarButton button;
  button.nID = 10;
  button.rcButton.SetRect(10, 5, 50, 25);
  DibTarget dib(80, 30);
  CDC* pDC = CDC::FromHandle(dib.dc());
  dib.Fill(0xFFFFFFFF);
  painter.DrawMessageBarButton(pDC, &button);
  EXPECT_EQ(dib.Pixel(10, 5), GetXtremeColor(COLOR_3DSHADOW));
  EXPECT_EQ(dib.Pixel(30, 15), GetXtremeColor(COLOR_3DFACE));
  // A normal close button has no background, only its X in the DC's pen.
  button.nID = SC_CLOSE;
  button.rcButton.SetRect(40, 5, 58, 23);
  dib.Fill(0xFFFFFFFF);
  CPen pen(PS_SOLID, 1, RGB(200, 0, 0));
  CPen* pOld = pDC->SelectObject(&pen);
  painter.DrawMessageBarButton(pDC, &button);
  // The old pen goes back before the local one is destroyed, since a GDI pen must not be deleted
  // while it is selected into a DC.
  pDC->SelectObject(pOld);
  const CPoint c = button.rcButton.CenterPoint();
  // The centre is (49, 14), so these are (45, 11) and (45, 17), one on each stroke of the X. The
  // last two probes, the button's corner and a point above the X, must still show the white fill.
  EXPECT_EQ(dib.Pixel(c.x - 4, c.y - 3), RGB(200, 0, 0));
  EXPECT_EQ(dib.Pixel(c.x - 4, c.y + 3), RGB(200, 0, 0));
  EXPECT_EQ(dib.Pixel(40, 5), RGB(255, 255, 255));
  EXPECT_EQ(dib.Pixel(c.x, c.y - 6), RGB(255, 255, 255));
}

TEST(MessageBarPainters, Office2003ShowsTheGradientAsAcrossHalfTheScreen) {
  Theme theme(xtpThemeOffice2003);
  auto* pTheme = static_cast<CXTPCommandBarsOffice2003Theme*>(theme.p);
  // From black to a grey of 240, so the red value of a pixel tells how far along the gradient it
  // lies.
  pTheme->m_grcBar.SetCustomValue(RGB(0, 0, 0), RGB(240, 240, 240));
  CXTPMessageBarThemeOffice2003 painter(pTheme);
  const int nHalf = ::GetSystemMetrics(SM_CXFULLSCREEN) / 2;
  ASSERT_GT(nHalf, 100);
  CXTPMessageBar narrow;
  narrow.m_rcClient.SetRect(0, 0, 40, 30);
  DibTarget dib(40, 30);
  painter.FillMessageBar(CDC::FromHandle(dib.dc()), &narrow);
  // Only the dark start of the gradient shows at the narrow bar's right.
  EXPECT_LT(GetRValue(dib.Pixel(39, 1)), 240 * 60 / nHalf + 10);
  EXPECT_EQ(dib.Pixel(3, 3), static_cast<COLORREF>(pTheme->m_clrToolBarEdge));
  EXPECT_EQ(dib.Pixel(20, 15), GetXtremeColor(COLOR_INFOBK));
  // A bar that wide reaches the light end.
  CXTPMessageBar wide;
  wide.m_rcClient.SetRect(0, 0, nHalf, 30);
  DibTarget full(nHalf, 30);
  painter.FillMessageBar(CDC::FromHandle(full.dc()), &wide);
  EXPECT_GT(GetRValue(full.Pixel(nHalf - 1, 1)), 220);
}

TEST(MessageBarPainters, Office2013StripButtonsAndCloseX) {
  Theme theme(xtpThemeOffice2000);
  CXTPMessageBarThemeOffice2013 painter(theme.p);
  CXTPMessageBar bar;
  bar.m_rcClient.SetRect(0, 0, 200, 30);
  DibTarget dib(200, 30);
  CDC* pDC = CDC::FromHandle(dib.dc());
  painter.FillMessageBar(pDC, &bar);
  EXPECT_EQ(dib.Pixel(0, 0), RGB(215, 216, 137));
  EXPECT_EQ(dib.Pixel(100, 15), RGB(252, 247, 182));
  // An 8 x 8 box, centred in the height of 24 that starts at 3: 3 + (24 - 8) / 2 = 11.
  EXPECT_EQ(painter.GetCloseButtonRect(197, 3, 24), CRect(178, 11, 186, 19));

  const struct {
    const char* what;
    BOOL bHot, bPressed;
    COLORREF fill, frame;
  } cases[] = {
      {"normal", FALSE, FALSE, RGB(253, 253, 253), RGB(171, 171, 171)},
      {"hot", TRUE, FALSE, RGB(240, 240, 240), RGB(198, 198, 198)},
      {"pressed", TRUE, TRUE, RGB(198, 198, 198), RGB(171, 171, 171)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CXTPMessageBar::CMessageBarButton button;
    button.nID = 10;
    button.rcButton.SetRect(10, 5, 50, 25);
    button.bHot = c.bHot;
    button.bPressed = c.bPressed;
    // The DIB is not refilled between the cases, because each drawing covers the pixels that are
    // probed.
    painter.DrawMessageBarButton(pDC, &button);
    EXPECT_EQ(dib.Pixel(10, 5), c.frame);
    EXPECT_EQ(dib.Pixel(30, 15), c.fill);
    // The close X is darker while hot or pressed.
    button.nID = SC_CLOSE;
    button.rcButton.SetRect(100, 5, 118, 23);
    painter.DrawMessageBarButton(pDC, &button);
    const CPoint ctr = button.rcButton.CenterPoint();
    // The two strokes of the X cross at the centre, so this pixel has the glyph's colour. Pressed
    // counts as hot here, as its row sets both flags.
    EXPECT_EQ(dib.Pixel(ctr.x, ctr.y), c.bHot ? RGB(68, 68, 68) : RGB(119, 119, 119));
  }
}

}  // namespace
