// What the colour sets paint: the tab faces of the Office 2003 family for
// a hot selected tab, the owner's item colours, the tab gradient turned by
// position and by the invert flag, the Visual Studio 2010 header pattern
// and gloss, and the navigate buttons of every set (nothing for a disabled one, the Office
// 2003 palette, the Office 2007 toolbar-button picture).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2007.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2010.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/base/tests/TabColorTesting.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibDC;
using zel::testing::DibTarget;

const int kAllStyles[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};

// Compares channel by channel with the limit included: at 6, channels of 250 and 244 match but 250
// and 243 do not. Gradients need this slack because rounding shifts their end rows a little.
bool Near(COLORREF a, COLORREF b, int tolerance = 6) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

class TabColorFills : public ::testing::Test {
 protected:
  void SetUp() override { m_tabs.AddTabs(3); }
  // One test replaces the shared resource images, so they are loaded again after each test and the
  // next starts from the default theme.
  void TearDown() override { XTPResourceImages()->LoadIni(nullptr); }
  // Installs the style on the strip's paint manager and returns the resulting set. Tests call it
  // again after changing the theme or the resources, so that the colours are taken from the new
  // state.
  CXTPTabPaintManagerColorSet* Make(int nStyle) {
    return m_tabs.GetPaintManager()->SetColorStyle(nStyle);
  }
  CXTPTabManagerNavigateButton* StripButton() { return m_tabs.GetNavigateButtons()->GetAt(0); }
  CXTPTestTabManager m_tabs;
};

TEST_F(TabColorFills, HotSelectedTabOfTheOffice2003Family) {
  CXTPTestWindowsTheme theme(1);
  CXTPTabManagerItem* pItem = m_tabs.GetItem(1);
  // The tab is both selected and highlighted, which is the case where the two colours compete.
  m_tabs.m_pSelected = pItem;
  m_tabs.m_pHighlighted = pItem;
  for (int nStyle : {xtpTabColorOffice2003, xtpTabColorOffice2007, xtpTabColorOffice2007Access}) {
    CXTPTabPaintManagerColorSet* p = Make(nStyle);
    COLORREF clrHot = p->m_clrButtonHighlighted;
    // If both colours were equal, the checks below could not tell a hot selected tab from a merely
    // selected one.
    ASSERT_NE(clrHot, p->m_clrButtonSelected.GetColor());
    // The query still answers with the selected colour; it is FillTabFace that paints and returns
    // the hot one.
    EXPECT_EQ(p->GetTabFaceColor(pItem), p->m_clrButtonSelected.GetColor()) << nStyle;
    DibTarget dib(40, 40);
    DibDC dc(dib);
    EXPECT_EQ(p->FillTabFace(&dc, CRect(0, 0, 40, 40), pItem), clrHot) << nStyle;
    // From 30 % of the face on white at the outer edge to the face itself.
    EXPECT_TRUE(Near(dib.Pixel(20, 0), CXTPColorManager::MixColors(clrHot, RGB(255, 255, 255), 300)))
        << nStyle;
    EXPECT_TRUE(Near(dib.Pixel(20, 39), clrHot)) << nStyle;
  }
  // The default set paints the selected face.
  CXTPTabPaintManagerColorSet* p = Make(xtpTabColorDefault);
  p->m_clrButtonSelected.SetCustomValue(RGB(1, 2, 3));
  DibTarget dib(10, 10);
  DibDC dc(dib);
  EXPECT_EQ(p->FillTabFace(&dc, CRect(0, 0, 10, 10), pItem), RGB(1, 2, 3));
  // An exact comparison over the whole bitmap, since the default set paints a flat colour and no
  // gradient.
  EXPECT_TRUE(dib.IsUniform({0, 0, 10, 10}, RGB(1, 2, 3)));
}

TEST_F(TabColorFills, ItemColoursFromTheManager) {
  CXTPTestWindowsTheme theme(1);
  // Switches the sets to the per-item colours that the manager supplies through GetItemColor.
  m_tabs.GetPaintManager()->m_bOneNoteColors = TRUE;
  m_tabs.m_pSelected = m_tabs.GetItem(1);
  m_tabs.GetItem(1)->SetColor(RGB(10, 20, 30));
  for (int nStyle : kAllStyles) {
    CXTPTabPaintManagerColorSet* p = Make(nStyle);
    // The flat sets keep their own faces.
    bool bFlat = nStyle == xtpTabColorVisualStudio2012 || nStyle == xtpTabColorVisualStudio2012Dark ||
                 nStyle == xtpTabColorOffice2013;
    // Tab 1 is the selected tab and the one with a colour of its own, so a flat set must ignore
    // that colour there, while the other sets must use it.
    for (int i = 0; i < 3; ++i) {
      COLORREF clr = bFlat ? (i == 1 ? p->m_clrButtonSelected : p->m_clrButtonNormal)
                           : m_tabs.GetItemColor(m_tabs.GetItem(i));
      EXPECT_EQ(p->GetTabFaceColor(m_tabs.GetItem(i)), clr) << nStyle << " tab " << i;
    }
    if (nStyle == xtpTabColorWinNative && p->IsAppThemed()) continue;  // the pane instead
    DibTarget dib(10, 10);
    DibDC dc(dib);
    p->FillClientFace(&dc, CRect(0, 0, 10, 10), &m_tabs);
    // The client area follows the selected tab: its item colour in most sets, the set's own
    // selected face in the flat ones.
    EXPECT_EQ(dib.Pixel(5, 5), bFlat ? p->m_clrButtonSelected.GetColor() : RGB(10, 20, 30)) << nStyle;
  }
  m_tabs.GetPaintManager()->m_bOneNoteColors = FALSE;
}

TEST_F(TabColorFills, TabGradientRunsFromTheOuterEdge) {
  CXTPTabPaintManagerColorSet* p = Make(xtpTabColorDefault);
  const COLORREF a = RGB(250, 0, 0), b = RGB(0, 0, 250);
  struct Case {
    int nPosition;
    BOOL bInvert;
    POINT ptA;  // where colour a lies
  };
  const Case cases[] = {
      {xtpTabPositionTop, FALSE, {20, 0}},     {xtpTabPositionLeft, FALSE, {0, 20}},
      {xtpTabPositionBottom, FALSE, {20, 39}}, {xtpTabPositionRight, FALSE, {39, 20}},
      {xtpTabPositionTop, TRUE, {20, 39}},     {xtpTabPositionLeft, TRUE, {39, 20}},
      {xtpTabPositionBottom, TRUE, {20, 0}},   {xtpTabPositionRight, TRUE, {0, 20}},
  };
  for (const Case& c : cases) {
    m_tabs.GetPaintManager()->m_bInvertGradient = c.bInvert;
    DibTarget dib(40, 40);
    DibDC dc(dib);
    p->FillTabGradient(&dc, CRect(0, 0, 40, 40), a, b, c.nPosition);
    // Mirrors ptA to the opposite edge, after which the coordinate across the gradient is put
    // back. For the top position (20,0) becomes (19,39) and then (20,39); for the left, (0,20)
    // becomes (39,19) and then (39,20).
    POINT ptB = {39 - c.ptA.x, 39 - c.ptA.y};
    if (c.nPosition == xtpTabPositionTop || c.nPosition == xtpTabPositionBottom) ptB.x = c.ptA.x;
    else ptB.y = c.ptA.y;
    // Over 40 rows each step changes a channel by about 6, so a tolerance of 12 allows for an end
    // colour that is up to two steps off.
    EXPECT_TRUE(Near(dib.Pixel(c.ptA.x, c.ptA.y), a, 12)) << c.nPosition << " " << c.bInvert;
    EXPECT_TRUE(Near(dib.Pixel(ptB.x, ptB.y), b, 12)) << c.nPosition << " " << c.bInvert;
  }
}

TEST_F(TabColorFills, DisabledNavigateButtonGetsNoBackgroundInAnySet) {
  CXTPTestWindowsTheme theme(1);
  CXTPTabManagerNavigateButton* pButton = StripButton();
  // The button is made hot and pressed as well, so the disabled state has to win over both.
  m_tabs.m_pHighlightedNavigateButton = pButton;
  pButton->m_bPressed = TRUE;
  pButton->SetEnabled(FALSE);
  for (int nStyle : kAllStyles) {
    CXTPTabPaintManagerColorSet* p = Make(nStyle);
    DibTarget dib(30, 30);
    dib.Fill(kUntouched);
    DibDC dc(dib);
    CRect rc(5, 5, 25, 25);
    p->FillNavigateButton(&dc, pButton, rc);
    // The bitmap has 30 x 30 = 900 pixels, so a single painted one fails the check.
    EXPECT_EQ(dib.CountColor({0, 0, 30, 30}, kUntouchedColour), 900) << nStyle;
    // The rectangle is checked too, because a button without a background must not be shifted for
    // its glyph.
    EXPECT_EQ(rc, CRect(5, 5, 25, 25)) << nStyle;
  }
}

TEST_F(TabColorFills, Office2003NavigateButtons) {
  CXTPTabManagerNavigateButton* pButton = StripButton();
  struct Case {
    int nTheme;  // 1: Luna blue; 0: the classic look
    BOOL bHot, bPressed;
    COLORREF clrTop;    // the fill's first row; the untouched colour: none
    UINT nFrame;        // colour index of the frame; 0: the Luna navigate border
    UINT nGlyph;
  };
  const COLORREF kLunaBorder = RGB(0, 0, 128);
  // Hot and pressed together give the strong fill, and either one alone gives the lighter one.
  // XTP_COLOR_UNSET marks rows whose fill is looked up with GetXtremeColor under the active theme,
  // whereas kUntouchedColour marks the row that paints nothing.
  const Case cases[] = {
      {1, TRUE, TRUE, RGB(254, 142, 75), 0, COLOR_BTNTEXT},
      {1, TRUE, FALSE, RGB(255, 242, 200), 0, COLOR_BTNTEXT},
      {1, FALSE, TRUE, RGB(255, 242, 200), 0, COLOR_BTNTEXT},
      {1, FALSE, FALSE, kUntouchedColour, 0, COLOR_BTNTEXT},
      {0, TRUE, TRUE, XTP_COLOR_UNSET, XPCOLOR_HIGHLIGHT_PUSHED_BORDER, XPCOLOR_PUSHED_TEXT},
      {0, TRUE, FALSE, XTP_COLOR_UNSET, XPCOLOR_HIGHLIGHT_BORDER, XPCOLOR_HIGHLIGHT_TEXT},
  };
  for (const Case& c : cases) {
    // The theme has to be in place before Make, so that the set picks up its colours under it, and
    // it stays in force until the end of the pass for the GetXtremeColor lookups.
    CXTPTestWindowsTheme theme(c.nTheme);
    CXTPTabPaintManagerColorSet* p = Make(xtpTabColorOffice2003);
    m_tabs.m_pHighlightedNavigateButton = c.bHot ? pButton : nullptr;
    pButton->m_bPressed = c.bPressed;
    DibTarget dib(30, 30);
    dib.Fill(kUntouched);
    DibDC dc(dib);
    CRect rc(5, 5, 25, 25);
    p->FillNavigateButton(&dc, pButton, rc);
    std::string what = std::to_string(c.nTheme) + " " + std::to_string(c.bHot) +
                       std::to_string(c.bPressed);
    // Checked before the early exit below, because the glyph colour is set even when no background
    // is drawn.
    EXPECT_EQ(dc.GetTextColor(), GetXtremeColor(c.nGlyph)) << what;
    if (c.clrTop == kUntouchedColour) {
      EXPECT_EQ(dib.CountColor({0, 0, 30, 30}, kUntouchedColour), 900) << what;
      continue;
    }
    COLORREF clrFrame = c.nFrame ? GetXtremeColor(c.nFrame) : kLunaBorder;
    EXPECT_EQ(dib.Pixel(5, 15), clrFrame) << what;
    // The right side, 25, is exclusive, so column 24 is the last one of the button and carries the
    // frame.
    EXPECT_EQ(dib.Pixel(24, 15), clrFrame) << what;
    COLORREF clrFill = c.clrTop != XTP_COLOR_UNSET
                           ? c.clrTop
                           : GetXtremeColor(c.bHot && c.bPressed ? XPCOLOR_HIGHLIGHT_PUSHED
                                                                 : XPCOLOR_HIGHLIGHT);
    // Row 5 holds the frame, so row 6 is the first row of the fill.
    EXPECT_TRUE(Near(dib.Pixel(15, 6), clrFill, 8)) << what;
  }
  pButton->m_bPressed = FALSE;
}

TEST_F(TabColorFills, Office2007ToolbarButtonPicture) {
  ASSERT_TRUE(XTPResourceImages()->IsLoaded());
  CXTPResourceImage* pImage = XTPResourceImages()->GetImage(L"TOOLBARBUTTONS22");
  ASSERT_TRUE(pImage && pImage->IsLoaded());
  auto* p = static_cast<CXTPTabColorSetOffice2007*>(Make(xtpTabColorOffice2007));
  CXTPTabManagerNavigateButton* pButton = StripButton();
  // The loop value doubles as the picture's state index: 0 for a hot button, 1 for a hot and
  // pressed one, out of 4 states.
  for (int nState : {0, 1}) {
    m_tabs.m_pHighlightedNavigateButton = pButton;
    pButton->m_bPressed = nState == 1;
    // The expected bitmap is painted straight from the picture with the same rectangle and
    // margins, so the test needs no stored pixel values.
    DibTarget dib(40, 30), expected(40, 30);
    dib.Fill(kUntouched);
    expected.Fill(kUntouched);
    CRect rc(4, 4, 36, 26);
    {
      DibDC dc(dib);
      p->FillNavigateButton(&dc, pButton, rc);
      EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0)) << nState;
    }
    {
      DibDC dc(expected);
      pImage->DrawImage(&dc, rc, pImage->GetStateSourceRect(nState, 4), CRect(8, 8, 8, 8));
    }
    // The button covers 32 x 22 = 704 pixels. At least one must have changed, otherwise two empty
    // drawings would compare as equal below.
    EXPECT_LT(dib.CountColor({4, 4, 36, 26}, kUntouchedColour), 32 * 22) << "drawn " << nState;
    int nDiffer = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) nDiffer += dib.Argb(x, y) != expected.Argb(x, y);
    EXPECT_EQ(nDiffer, 0) << "state " << nState;
  }
  pButton->m_bPressed = FALSE;
  // Neither hot nor pressed: no picture, the navigate-button text colour.
  m_tabs.m_pHighlightedNavigateButton = nullptr;
  {
    DibTarget dib(40, 30);
    dib.Fill(kUntouched);
    DibDC dc(dib);
    CRect rc(4, 4, 36, 26);
    p->FillNavigateButton(&dc, pButton, rc);
    EXPECT_EQ(dib.CountColor({0, 0, 40, 30}, kUntouchedColour), 1200);
    EXPECT_EQ(dc.GetTextColor(), p->m_clrNavigateButtonText.GetColor());
  }
  // A theme without the picture: the glyph colour, no background.
  CXTPResourceImages* pImages = XTPResourceImages();
  // Asks for a theme that does not exist and then feeds in a text with a single colour entry,
  // leaving a theme that has a text colour but no button picture.
  pImages->LoadIni(L"NO_SUCH_THEME_INI");
  const char ini[] = "[Ribbon]\r\nTabNormalText=1 2 3\r\n";
  // The length leaves out the terminating null of the array.
  pImages->ParseIniText(reinterpret_cast<const BYTE*>(ini), sizeof(ini) - 1);
  // The set is made again so that it reads the replaced resources; the expected glyph colour 1, 2,
  // 3 comes from the text above.
  p = static_cast<CXTPTabColorSetOffice2007*>(Make(xtpTabColorOffice2007));
  m_tabs.m_pHighlightedNavigateButton = pButton;
  DibTarget dib(40, 30);
  dib.Fill(kUntouched);
  DibDC dc(dib);
  CRect rc(4, 4, 36, 26);
  p->FillNavigateButton(&dc, pButton, rc);
  EXPECT_EQ(dib.CountColor({0, 0, 40, 30}, kUntouchedColour), 1200);
  EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
}

TEST_F(TabColorFills, VisualStudio2010HeaderPatternAndGloss) {
  OSVERSIONINFOW os = {};
  // The version record reports major version 6 just while Make builds the set, and is cleared
  // straight after. The colours checked below are therefore those chosen at creation, whatever
  // system runs the test.
  os.dwOSVersionInfoSize = sizeof(os);
  os.dwPlatformId = VER_PLATFORM_WIN32_NT;
  os.dwMajorVersion = 6;
  XTPSetOsVersionRecordForTesting(&os);
  auto* p = static_cast<CXTPTabColorSetVisualStudio2010*>(Make(xtpTabColorVisualStudio2010));
  XTPSetOsVersionRecordForTesting(nullptr);
  {
    DibTarget dib(8, 8);
    DibDC dc(dib);
    p->FillHeader(&dc, CRect(0, 0, 8, 8), &m_tabs);
    EXPECT_EQ(dib.Pixel(0, 0), RGB(45, 63, 92));
    // Exact colours, as the pattern is not a gradient: a light pixel at (2,0) with a darker one
    // directly below it at (2,1).
    EXPECT_EQ(dib.Pixel(2, 0), RGB(53, 73, 106));
    EXPECT_EQ(dib.Pixel(2, 1), RGB(41, 57, 86));
    EXPECT_EQ(dib.Pixel(0, 3), RGB(41, 57, 86));
    EXPECT_EQ(dib.Pixel(4, 2), RGB(53, 73, 106)) << "the tile repeats";
  }
  // The selected tab: a gloss on the outer half, the face on the inner.
  CXTPTabManagerItem* pItem = m_tabs.GetItem(0);
  m_tabs.m_pSelected = pItem;
  for (int nPosition : {xtpTabPositionTop, xtpTabPositionBottom}) {
    m_tabs.GetPaintManager()->SetPosition(nPosition);
    DibTarget dib(20, 20);
    DibDC dc(dib);
    EXPECT_EQ(p->FillTabFace(&dc, CRect(0, 0, 20, 20), pItem), RGB(255, 232, 166));
    // The outer edge is row 0 for tabs on top and row 19 for tabs at the bottom; the inner edge is
    // the opposite one.
    int yOuter = nPosition == xtpTabPositionTop ? 0 : 19, yInner = 19 - yOuter;
    EXPECT_TRUE(Near(dib.Pixel(10, yOuter), RGB(255, 252, 242), 5)) << nPosition;
    // The last gloss row is 9 rows in from the outer edge either way: row 9 from the top, or 19 -
    // 9 = 10 at the bottom. That gives the gloss 10 of the 20 rows.
    int yGlossEnd = nPosition == xtpTabPositionTop ? 9 : 10;
    EXPECT_TRUE(Near(dib.Pixel(10, yGlossEnd), RGB(255, 243, 207), 5)) << nPosition;
    EXPECT_EQ(dib.Pixel(10, yInner), RGB(255, 232, 166)) << nPosition;
  }
  m_tabs.GetPaintManager()->SetPosition(xtpTabPositionTop);
  // The strip's buttons and the close button of a selected tab.
  CXTPTabManagerNavigateButton* pButton = StripButton();
  DibTarget dib(20, 20);
  DibDC dc(dib);
  CRect rc(0, 0, 20, 20);
  // Nothing is highlighted yet, so this call is checked for the glyph colour alone. The second
  // call draws into the same bitmap with the button hot.
  p->FillNavigateButton(&dc, pButton, rc);
  EXPECT_EQ(dc.GetTextColor(), RGB(206, 212, 221));
  m_tabs.m_pHighlightedNavigateButton = pButton;
  p->FillNavigateButton(&dc, pButton, rc);
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(10, 10), RGB(255, 252, 244));
  // Column 0 is the frame around the hot button, while the pixel in the centre belongs to its
  // fill.
  EXPECT_EQ(dib.Pixel(0, 10), RGB(229, 195, 101));
}

}  // namespace
