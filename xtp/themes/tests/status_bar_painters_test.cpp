// The status-bar painters of the themes drawn into DIBs: switch widths,
// the text colour and alignment rules, pane borders and grippers per look,
// which painter each theme holds, and the bar's visibility and pane
// visibility in the application profile.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::DibTarget;

// Magenta is the untouched background: a test floods its DIB with it, draws, and reads a pixel
// that still has it as "nothing drawn here". The two constants are one colour in two layouts,
// 0x00BBGGRR for COLORREF and 0xAARRGGBB for Fill. Magenta looks alike in both because its red and
// blue are equal; a paper with unequal red and blue would need the bytes swapped between them.
constexpr COLORREF kPaper = RGB(255, 0, 255);
constexpr std::uint32_t kPaperArgb = 0xFFFF00FF;

// A paint manager of the factory, released at the end.
struct Theme {
  // The refresh runs here, so the tests that plant their own m_clrStatus... values do it after
  // construction, on top of the refreshed ones.
  explicit Theme(XTPPaintTheme nTheme) : p(CXTPPaintManager::CreateTheme(nTheme)) {
    p->RefreshMetrics();
  }
  // Gives back the one reference that CreateTheme handed over. Painters built on p are declared
  // after the Theme in the tests, so they are destroyed before this runs.
  ~Theme() { p->InternalRelease(); }
  // A copy would hold the same pointer and release the single reference a second time.
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;
  CXTPPaintManager* p;
};

// The smallest rectangle of pixels that are not paper.
CRect Painted(const DibTarget& dib) {
  // Starts inside out, so the first painted pixel replaces all four sides. When nothing was
  // painted the rectangle stays that way and left is still INT_MAX, which is what the tests
  // compare against. Width() and Height() mean nothing on such a result, so an empty outcome has
  // to be ruled out before they are used.
  CRect rc(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = 0; y < dib.height(); ++y)
    for (int x = 0; x < dib.width(); ++x)
      if (dib.Pixel(x, y) != kPaper) {
        rc.left = std::min<LONG>(rc.left, x);
        rc.top = std::min<LONG>(rc.top, y);
        // Right and bottom are exclusive, as in any CRect: a single painted pixel at (5, 7) gives
        // (5, 7, 6, 8), which is 1 wide and 1 high.
        rc.right = std::max<LONG>(rc.right, x + 1);
        rc.bottom = std::max<LONG>(rc.bottom, y + 1);
      }
  return rc;
}

int Count(const DibTarget& dib, COLORREF clr) {
  return dib.CountColor(CRect(0, 0, dib.width(), dib.height()), clr);
}

TEST(StatusBarPainters, ThreeSwitchesMeasure54OrInOffice2013114) {
  Theme base(xtpThemeOffice2000);
  CXTPStatusBarPaintManager plain(base.p);
  CXTPStatusBarThemeOffice2013 flat(base.p);
  // Three switches share the total evenly: 54 / 3 = 18 pixels each in the base painter and 114 / 3
  // = 38 in the Office 2013 one.
  for (auto [pPainter, nWidth] : {std::pair<CXTPStatusBarPaintManager*, int>{&plain, 54},
                                  std::pair<CXTPStatusBarPaintManager*, int>{&flat, 114}}) {
    CXTPStatusBarPane pane;
    pane.m_arrSwitches.SetSize(3);
    // With a null DC the call only measures. The answer is the width the switches need, not the
    // 200 pixels on offer.
    EXPECT_EQ(pPainter->DrawStatusBarSwitchPane(nullptr, CRect(0, 0, 200, 20), &pane), nWidth);
    // Drawn, they are placed side by side at those widths.
    DibTarget dib(200, 20);
    dib.Fill(kPaperArgb);
    // The area starts at x = 10 to show that the offset moves the switches but is not counted in
    // the returned width.
    EXPECT_EQ(pPainter->DrawStatusBarSwitchPane(CDC::FromHandle(dib.dc()), CRect(10, 0, 200, 20),
                                                &pane),
              nWidth);
    // Drawing also stores where each switch landed. The third starts after two others: 10 + 36 =
    // 46 to 64 in the base, 10 + 76 = 86 to 124 in Office 2013.
    EXPECT_EQ(pane.m_arrSwitches[2].rcSwitch, CRect(10 + 2 * nWidth / 3, 0, 10 + nWidth, 20));
  }
}

// A pane's text "WWWW" drawn by the base painter, and where its ink went.
class PaneText : public ::testing::Test {
 protected:
  // The member order matters: theme comes before painter because the painter is built on theme.p,
  // and it outlives the painter on the way down. The pane comes from the bar's AddPane and is not
  // deleted here.
  PaneText() : theme(xtpThemeOffice2000), painter(theme.p) {
    // The painter reaches the bar through this pointer. The hot pane and the icon tests below set
    // their state on the bar and expect the painter to find it.
    painter.m_pStatusBar = &bar;
    pane = bar.AddPane(1);
    pane->m_strText = L"WWWW";
  }
  Theme theme;
  CXTPStatusBar bar;
  CXTPStatusBarPaintManager painter;
  CXTPStatusBarPane* pane = nullptr;
};

TEST_F(PaneText, TheColourFollowsTheEnabledStateAndThePanesOwnColours) {
  const COLORREF clrGray = theme.p->m_clrStatusGrayText = RGB(9, 130, 9);
  theme.p->m_clrStatusText = RGB(130, 9, 9);
  // COLORREF(-1) stands for "no colour of its own", and the theme's colour is then expected. The
  // two overrides do not mix: the third case gives a disabled pane a normal text colour, and the
  // result is still the theme's grey, since a disabled pane looks at m_clrTextGray alone.
  const struct {
    const char* what;
    DWORD nStyle;
    COLORREF clrText, clrTextGray, expected;
  } cases[] = {
      {"enabled", 0, COLORREF(-1), COLORREF(-1), RGB(130, 9, 9)},
      {"enabled with its own colour", 0, RGB(9, 9, 130), COLORREF(-1), RGB(9, 9, 130)},
      {"disabled", XTP_SBPS_DISABLED, RGB(9, 9, 130), COLORREF(-1), clrGray},
      {"disabled with its own colour", XTP_SBPS_DISABLED, COLORREF(-1), RGB(130, 130, 9),
       RGB(130, 130, 9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pane->m_nStyle = c.nStyle;
    pane->m_clrText = c.clrText;
    pane->m_clrTextGray = c.clrTextGray;
    // A new DIB per case, so ink left by the previous colour cannot be counted.
    DibTarget dib(120, 20);
    dib.Fill(kPaperArgb);
    painter.DrawStatusBarPaneEntry(CDC::FromHandle(dib.dc()), CRect(0, 0, 120, 20), pane);
    // Where the glyph pixels fall depends on the font, so the test asks for a fair amount of ink
    // in the exact colour and not for positions.
    EXPECT_GT(Count(dib, c.expected), 10);
  }
}

TEST_F(PaneText, RightAlignedTextEndsAtTheRightUnlessItIsTooWide) {
  // Alignment values as these tests use them: 0 is left, 1 centred, 2 right.
  pane->m_nAlignment = 2;
  pane->m_clrText = RGB(0, 0, 0);
  DibTarget wide(200, 20);
  wide.Fill(kPaperArgb);
  painter.DrawStatusBarPaneEntry(CDC::FromHandle(wide.dc()), CRect(0, 0, 200, 20), pane);
  const CRect rcWide = Painted(wide);
  // In a 200 pixel pane the ink must end within the last four columns and begin in the right half,
  // so text that merely fills the pane would not pass.
  EXPECT_GE(rcWide.right, 196);
  EXPECT_GT(rcWide.left, 100);
  // Narrower than its text: the text starts at the left edge and is cut.
  DibTarget narrow(200, 20);
  narrow.Fill(kPaperArgb);
  // The pane is 12 pixels wide but the DIB is 200, so text that ran past the pane would show up as
  // ink beyond x = 12.
  painter.DrawStatusBarPaneEntry(CDC::FromHandle(narrow.dc()), CRect(0, 0, 12, 20), pane);
  const CRect rcNarrow = Painted(narrow);
  EXPECT_LE(rcNarrow.left, 2);
  EXPECT_LE(rcNarrow.right, 12);
  // Centred: the same margin on both sides, give or take a pixel.
  pane->m_nAlignment = 1;
  DibTarget centred(200, 20);
  centred.Fill(kPaperArgb);
  painter.DrawStatusBarPaneEntry(CDC::FromHandle(centred.dc()), CRect(0, 0, 200, 20), pane);
  const CRect rc = Painted(centred);
  // The left margin is rc.left and the right one 200 - rc.right. They may differ by up to 3, as
  // glyphs do not fill their advance widths evenly.
  EXPECT_NEAR(rc.left, 200 - rc.right, 3);
}

TEST_F(PaneText, OnlyAHotOrPressedButtonTakesTheStateTextColour) {
  theme.p->m_clrStatusText = RGB(1, 2, 3);
  const COLORREF clrHot = theme.p->GetStateTextColor(TRUE, FALSE, TRUE, FALSE, FALSE, 1, 1);
  const COLORREF clrPressed = theme.p->GetStateTextColor(FALSE, TRUE, TRUE, FALSE, FALSE, 1, 1);
  // Guards the table below: if the theme's hot or pressed colour equalled the planted status text
  // colour, the cases could not tell which one the painter chose.
  ASSERT_NE(clrHot, RGB(1, 2, 3));
  ASSERT_NE(clrPressed, RGB(1, 2, 3));
  const struct {
    BOOL bButton, bHot, bPressed;
    COLORREF expected;
  } cases[] = {
      {TRUE, TRUE, FALSE, clrHot},         {TRUE, FALSE, TRUE, clrPressed},
      {TRUE, FALSE, FALSE, RGB(1, 2, 3)},  {FALSE, TRUE, FALSE, RGB(1, 2, 3)},
      {FALSE, FALSE, TRUE, RGB(1, 2, 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bButton * 100 + c.bHot * 10 + c.bPressed);
    pane->m_bButton = c.bButton;
    pane->m_bPressed = c.bPressed;
    // Being hot is the bar's state, not the pane's: the bar points at its one hot pane. Pressed
    // and button are flags on the pane itself.
    bar.m_pHotPane = c.bHot ? pane : nullptr;
    EXPECT_EQ(painter.GetTextColor(pane), c.expected);
  }
  bar.m_pHotPane = nullptr;
}

TEST_F(PaneText, AnIconWithoutTextTakesItsPlaceByTheAlignment) {
  // A green 16 x 16 icon of the bar's own image manager.
  CXTPCommandBars* pCommandBars = new CXTPCommandBars;
  pCommandBars->m_pImageManager = new CXTPImageManager;
  // The icon is solid green, so none of its pixels match this transparent colour and the full 16 x
  // 16 square is expected on the paper.
  pCommandBars->m_pImageManager->m_clrTransparent = RGB(255, 0, 255);
  {
    DibTarget src(16, 16);
    src.Fill(0xFF00C000);
    CDC* pScreen = CDC::FromHandle(src.dc());
    CBitmap bmp;
    // Made from the DIB's DC and not from the new memory DC below: a fresh memory DC holds a
    // monochrome bitmap, and a bitmap compatible with it would lose the green.
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(pScreen, 16, 16));
    CDC dc;
    dc.CreateCompatibleDC(pScreen);
    CBitmap* pOld = dc.SelectObject(&bmp);
    ::BitBlt(dc.GetSafeHdc(), 0, 0, 16, 16, src.dc(), 0, 0, SRCCOPY);
    // The bitmap has to leave this DC before SetIcons gets it, because GDI lets a bitmap be
    // selected into one DC at a time.
    dc.SelectObject(pOld);
    const UINT ids[] = {7};
    ASSERT_TRUE(pCommandBars->m_pImageManager->SetIcons(bmp, ids, 1, CSize(16, 16)));
  }
  bar.m_pCommandBars = pCommandBars;
  pane->m_strText.Empty();
  pane->m_nIconId = 7;
  const struct {
    int nAlignment;
    // Expected left edge of the 16 pixel icon in the 200 pixel pane: 0, then (200 - 16) / 2 = 92,
    // then 200 - 16 = 184. The top is (20 - 16) / 2 = 2 in all three.
    int nLeft;
  } cases[] = {{0, 0}, {1, 92}, {2, 184}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nAlignment);
    pane->m_nAlignment = c.nAlignment;
    DibTarget dib(200, 20);
    dib.Fill(kPaperArgb);
    painter.DrawStatusBarPaneEntry(CDC::FromHandle(dib.dc()), CRect(0, 0, 200, 20), pane);
    EXPECT_EQ(Painted(dib), CRect(c.nLeft, 2, c.nLeft + 16, 18));
  }
  // Unhooked before the release, so the fixture's bar is not torn down with a pointer to a freed
  // object.
  bar.m_pCommandBars = nullptr;
  pCommandBars->InternalRelease();
}

TEST(StatusBarPainters, PaneBordersAndSeparatorsByLook) {
  Theme base(xtpThemeOffice2000);
  Theme office2003(xtpThemeOffice2003);
  auto* p2003 = static_cast<CXTPCommandBarsOffice2003Theme*>(office2003.p);
  p2003->m_bThemedStatusBar = FALSE;  // the classic borders, whatever Wine's style
  const COLORREF clrShadow = GetXtremeColor(COLOR_3DSHADOW);
  const COLORREF clrLight = GetXtremeColor(COLOR_3DHIGHLIGHT);
  const COLORREF clrGray = p2003->m_clrLightGray;
  CXTPStatusBarPaintManager plain(base.p);
  CXTPStatusBarThemeOfficeXP xp(base.p);
  CXTPStatusBarThemeOffice2003 luna(p2003);
  CXTPStatusBarThemeOffice2013 flat(base.p);
  CXTPStatusBarThemeVisualStudio2012 vs2012(base.p);
  const struct {
    const char* what;
    CXTPStatusBarPaintManager* painter;
    COLORREF topLeft, bottomRight;  // kPaper: nothing drawn
  } cases[] = {
      {"base", &plain, clrShadow, clrLight},
      {"Office XP", &xp, clrShadow, clrShadow},
      {"Office 2003", &luna, clrGray, clrGray},
      {"Office 2013", &flat, kPaper, kPaper},
      {"Visual Studio 2012", &vs2012, kPaper, kPaper},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CXTPStatusBarPane pane;
    DibTarget dib(60, 20);
    dib.Fill(kPaperArgb);
    // The pane covers x 10 to 49 and y 2 to 17. The pixels read are its first and last corner and
    // one well inside, which must stay paper because a border may not fill the pane. Dark top left
    // with light bottom right makes the base border look sunken; Office XP and 2003 use one colour
    // all round.
    c.painter->DrawStatusBarPaneBorder(CDC::FromHandle(dib.dc()), CRect(10, 2, 50, 18), &pane,
                                       FALSE);
    EXPECT_EQ(dib.Pixel(10, 2), c.topLeft);
    EXPECT_EQ(dib.Pixel(49, 17), c.bottomRight);
    EXPECT_EQ(dib.Pixel(30, 10), kPaper);
    // A pane without borders gets none in any look.
    pane.m_nStyle = XTP_SBPS_NOBORDERS;
    dib.Fill(kPaperArgb);
    c.painter->DrawStatusBarPaneBorder(CDC::FromHandle(dib.dc()), CRect(10, 2, 50, 18), &pane,
                                       FALSE);
    EXPECT_EQ(Painted(dib).left, INT_MAX);
  }
  // Separators: two pixels left of the pane, raised in the base, one line
  // of the separator colour in Office XP.
  DibTarget dib(60, 20);
  dib.Fill(kPaperArgb);
  plain.DrawStatusBarPaneSeparator(CDC::FromHandle(dib.dc()), CRect(20, 2, 50, 18), nullptr);
  // For a pane that starts at x = 20 the base separator takes columns 18 and 19 over the pane's
  // full height; the Office XP one below takes column 18 alone.
  EXPECT_EQ(Painted(dib), CRect(18, 2, 20, 18));
  dib.Fill(kPaperArgb);
  xp.DrawStatusBarPaneSeparator(CDC::FromHandle(dib.dc()), CRect(20, 2, 50, 18), nullptr);
  EXPECT_EQ(Painted(dib), CRect(18, 2, 19, 18));
  EXPECT_EQ(dib.Pixel(18, 5), GetXtremeColor(XPCOLOR_SEPARATOR));
}

TEST(StatusBarPainters, GrippersFillTheirCornerByLook) {
  Theme base(xtpThemeOffice2000);
  Theme office2003(xtpThemeOffice2003);
  // The colours are planted in both themes because the Office 2003 painter is built on the second
  // one and the other three on the first.
  base.p->m_clrStatusDark = RGB(10, 10, 10);
  base.p->m_clrStatusLight = RGB(200, 0, 0);
  office2003.p->m_clrStatusDark = RGB(10, 10, 10);
  office2003.p->m_clrStatusLight = RGB(200, 0, 0);
  office2003.p->m_bThemedStatusBar = FALSE;
  CXTPStatusBarPaintManager plain(base.p);
  CXTPStatusBarThemeOffice2003 luna(static_cast<CXTPCommandBarsOffice2003Theme*>(office2003.p));
  CXTPStatusBarThemeOffice2013 flat(base.p);
  CXTPStatusBarThemeVisualStudio2012 vs2012(base.p);
  const struct {
    const char* what;
    CXTPStatusBarPaintManager* painter;
    int nExtent;  // the painted corner's width and height, 0 for none
  } cases[] = {
      {"base", &plain, 12}, {"Office 2003", &luna, 15}, {"Office 2013", &flat, 0},
      {"Visual Studio 2012", &vs2012, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DibTarget dib(60, 24);
    dib.Fill(kPaperArgb);
    c.painter->DrawStatusBarGripper(CDC::FromHandle(dib.dc()), CRect(0, 0, 60, 24));
    const CRect rc = Painted(dib);
    // Has to come before the size checks, since Painted returns an inside-out rectangle when there
    // is no gripper.
    if (c.nExtent == 0) {
      EXPECT_EQ(rc.left, INT_MAX);
      continue;
    }
    // The gripper sits flush in the bottom right corner of the 60 x 24 bar. An extent of 12 means
    // the ink fills (48, 12, 60, 24).
    EXPECT_EQ(rc.right, 60);
    EXPECT_EQ(rc.bottom, 24);
    EXPECT_EQ(rc.Width(), c.nExtent);
    EXPECT_EQ(rc.Height(), c.nExtent);
    EXPECT_GT(Count(dib, RGB(10, 10, 10)), 0);
    EXPECT_GT(Count(dib, RGB(200, 0, 0)), 0);
  }
}

TEST(StatusBarPainters, Office2013SwitchesAndButtonsTakeTheirStateColours) {
  Theme base(xtpThemeOffice2000);
  CXTPStatusBarThemeOffice2013 flat(base.p);
  CXTPStatusBarPane pane;
  pane.m_arrSwitches.SetSize(4);
  pane.m_arrSwitches[1].bChecked = TRUE;
  pane.m_arrSwitches[2].bHot = TRUE;
  pane.m_arrSwitches[3].bPressed = TRUE;
  // A measuring call needs neither a DC nor an area, so both are empty here.
  flat.DrawStatusBarSwitchPane(nullptr, CRect(), &pane);
  DibTarget dib(200, 20);
  CDC* pDC = CDC::FromHandle(dib.dc());
  flat.DrawStatusBarSwitchPane(pDC, CRect(0, 0, 200, 20), &pane);
  const COLORREF expected[] = {flat.m_clrSwitch, flat.m_clrSwitchChecked, flat.m_clrSwitchHot,
                               flat.m_clrSwitchPressed};
  // Switches are 38 pixels wide, so 38 * i + 19 is the middle of switch i: x = 19, 57, 95 and 133.
  // One state flag is set per switch, which leaves the order of precedence between states
  // untested.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dib.Pixel(38 * i + 19, 10), expected[i]) << i;
  EXPECT_EQ(flat.GetTextColor(&pane), RGB(255, 255, 255));
}

TEST(StatusBarPainters, EachThemeHoldsItsOwnPainters) {
  const struct {
    XTPPaintTheme nTheme;
    // The predicates compare typeid, not dynamic_cast, so a class derived from the expected one
    // fails. The object behind the pointer is what counts, as these classes are polymorphic.
    std::function<bool(CXTPStatusBarPaintManager*)> status;
    std::function<bool(CXTPMessageBarPaintManager*)> message;
  } cases[] = {
      {xtpThemeOffice2000,
       [](CXTPStatusBarPaintManager* p) { return typeid(*p) == typeid(CXTPStatusBarPaintManager); },
       [](CXTPMessageBarPaintManager* p) {
         return typeid(*p) == typeid(CXTPMessageBarPaintManager);
       }},
      {xtpThemeOfficeXP,
       [](CXTPStatusBarPaintManager* p) { return typeid(*p) == typeid(CXTPStatusBarThemeOfficeXP); },
       [](CXTPMessageBarPaintManager* p) {
         return typeid(*p) == typeid(CXTPMessageBarPaintManager);
       }},
      {xtpThemeOffice2003,
       [](CXTPStatusBarPaintManager* p) {
         return typeid(*p) == typeid(CXTPStatusBarThemeOffice2003);
       },
       [](CXTPMessageBarPaintManager* p) {
         return typeid(*p) == typeid(CXTPMessageBarThemeOffice2003);
       }},
      {xtpThemeVisualStudio2010,
       [](CXTPStatusBarPaintManager* p) {
         return typeid(*p) == typeid(CXTPStatusBarThemeVisualStudio2010);
       },
       [](CXTPMessageBarPaintManager* p) {
         return typeid(*p) == typeid(CXTPMessageBarThemeOffice2003);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.nTheme));
    Theme theme(c.nTheme);
    // Must stop the test on null: the predicate applies typeid to *p, which throws for a null
    // pointer.
    ASSERT_NE(theme.p->GetStatusBarPaintManager(), nullptr);
    EXPECT_TRUE(c.status(theme.p->GetStatusBarPaintManager()));
    EXPECT_EQ(theme.p->GetStatusBarPaintManager()->m_pPaintManager, theme.p);
    EXPECT_TRUE(c.message(theme.p->GetMessageBarPaintManager()));
  }
}

// --- The bar's own values in the profile ---

class StatusBarForTest : public CXTPStatusBar {
 public:
  using CXTPStatusBar::ApplyPaneVisibility;
  // Counts the requests instead of laying anything out, so a test without a window can tell
  // whether a change asked for a new layout.
  void RecalcLayout() override { ++nLayouts; }
  int nLayouts = 0;
};

TEST(StatusBarState, PaneVisibilityEntriesNameKnownPanesOnly) {
  StatusBarForTest bar;
  for (UINT id : {1u, 2u, 3u}) bar.AddPane(id);
  bar.FindPane(2)->m_dwHideFlags = xtpHideStatusPane;
  // The cases run in order on one bar and build on each other. Repeating the first text changes
  // nothing and so returns FALSE; the unknown id 99 is skipped while 1=1 beside it still applies;
  // malformed entries leave pane 3 visible; and "0x3=0" shows that an id may be hexadecimal.
  const struct {
    const wchar_t* text;
    BOOL bChanged;
    std::vector<bool> visible;  // panes 1, 2, 3 after
  } cases[] = {
      {L"1=0;2=1", TRUE, {false, true, true}},
      {L"1=0;2=1", FALSE, {false, true, true}},
      {L"99=0;1=1", TRUE, {true, true, true}},
      {L"3=0x;=0;3;3=;x=0;;3=0=1", FALSE, {true, true, true}},
      {L"0x3=0", TRUE, {true, true, false}},
      {L"", FALSE, {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
    EXPECT_EQ(bar.ApplyPaneVisibility(c.text), c.bChanged);
    for (UINT id = 1; id <= 3; ++id) EXPECT_EQ(bar.FindPane(id)->IsVisible() != 0, c.visible[id - 1]);
  }
}

TEST(StatusBarState, TheProfileKeepsTheBarsAndThePanesVisibility) {
  zel::testing::TempDir dir;
  const std::wstring strIni = dir / L"status.ini";
  CWinApp app(L"StatusBarState");
  LPCTSTR pszOldProfile = app.m_pszProfileName;
  // The string's buffer is only lent to the app. The old pointer goes back at the end, so the app
  // does not finish holding memory that strIni owns.
  app.m_pszProfileName = strIni.c_str();
  {
    StatusBarForTest bar;
    bar.m_bCustomizable = TRUE;
    bar.AddPane(7);
    bar.AddPane(8)->m_dwHideFlags = xtpHideStatusPane;
    // No window: "StatusBar" is removed, not written.
    app.WriteProfileInt(L"Layout", L"StatusBar", 0);
    bar.SaveState(L"Layout");
    // The 5 is the fallback value. Reading it back proves the entry is gone, as the 0 written just
    // before would be returned otherwise.
    EXPECT_EQ(app.GetProfileInt(L"Layout", L"StatusBar", 5), 5u);
    EXPECT_EQ(std::wstring(app.GetProfileString(L"Layout", L"StatusBarPanes", L"")), L"7=1;8=0");

    StatusBarForTest loaded;
    loaded.m_bCustomizable = TRUE;
    // The panes start in the opposite state to the saved "7=1;8=0", so both must flip. Two changed
    // panes still cost a single layout.
    loaded.AddPane(7)->m_dwHideFlags = xtpHideStatusPane;
    loaded.AddPane(8);
    loaded.LoadState(L"Layout");
    EXPECT_TRUE(loaded.FindPane(7)->IsVisible());
    EXPECT_FALSE(loaded.FindPane(8)->IsVisible());
    EXPECT_EQ(loaded.nLayouts, 1);
    // A bar whose panes may not be customised neither writes nor reads them.
    StatusBarForTest fixed;
    fixed.AddPane(7)->m_dwHideFlags = xtpHideStatusPane;
    fixed.LoadState(L"Layout");
    EXPECT_FALSE(fixed.FindPane(7)->IsVisible());
    EXPECT_EQ(fixed.nLayouts, 0);
  }
  app.m_pszProfileName = pszOldProfile;
}

TEST(StatusBarState, MutatedPaneEntriesAreHarmless) {
  StatusBarForTest bar;
  for (UINT id : {1u, 2u, 59393u}) bar.AddPane(id);
  zel::testing::FuzzOptions options;
  options.count = 20000;
  // The bar is not reset between mutations, so their effects add up. The callback returns an empty
  // string for a pass and a description for a failure; whatever the text, no bit but the hidden
  // one may appear in a pane's flags.
  zel::testing::FuzzText({L"1=0;2=1", L"59393=0;1=1;2=0", L"0x2=1"},
                         [&](const std::wstring& text) {
                           bar.ApplyPaneVisibility(text.c_str());
                           for (int i = 0; i < bar.GetPaneCount(); ++i)
                             if (bar.GetPane(i)->m_dwHideFlags & ~xtpHideStatusPane)
                               return std::string("a flag other than hidden changed");
                           return std::string();
                         },
                         options);
}

}  // namespace

// --- With the status style active ---

namespace {

zel::testing::RecordingTheme::Options StatusStyle() {
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"STATUS"};
  options.bXtpWrapper = true;
  return options;
}

TEST(StatusBarThemed, TheStylesPartsDrawTheBarPanesAndGripper) {
  // Declared before the theme, so the recorder is in place while the theme is created and
  // refreshed, and is still there when the theme is released.
  zel::testing::RecordingTheme binding(StatusStyle());
  Theme theme(xtpThemeOffice2000);
  theme.p->m_bThemedStatusBar = TRUE;
  theme.p->RefreshMetrics();
  CXTPStatusBarPaintManager painter(theme.p);
  CXTPStatusBarPane pane;
  pane.m_nStyle = XTP_SBPS_NOBORDERS;  // the style's part all the same
  DibTarget dib(100, 24);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // Drops whatever was recorded during the setup, so the count of three below covers just the
  // drawing calls.
  binding.Clear();
  painter.DrawStatusBarPaneBorder(pDC, CRect(0, 0, 40, 24), &pane, FALSE);
  // The last argument picks the part: FALSE gives the plain pane, part 1, and TRUE the pane that
  // carries the gripper, part 2. The gripper itself is part 3, drawn 18 pixels wide at the right
  // end.
  painter.DrawStatusBarPaneBorder(pDC, CRect(40, 0, 100, 24), &pane, TRUE);
  painter.DrawStatusBarGripper(pDC, CRect(0, 0, 100, 24));
  const auto& calls = binding.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].part, 1);
  EXPECT_EQ(calls[1].part, 2);
  EXPECT_EQ(calls[2].part, 3);
  EXPECT_EQ(CRect(calls[2].rect), CRect(82, 0, 100, 24));
  for (const auto& call : calls) EXPECT_EQ(call.cls, L"STATUS");
}

TEST(StatusBarThemed, VisualStudio2010DrawsItsDotsOnlyWithTheStyle) {
  zel::testing::RecordingTheme binding(StatusStyle());
  Theme theme(xtpThemeVisualStudio2010);
  auto* pPainter = theme.p->GetStatusBarPaintManager();
  DibTarget dib(60, 24);
  dib.Fill(kPaperArgb);
  pPainter->DrawStatusBarGripper(CDC::FromHandle(dib.dc()), CRect(0, 0, 60, 24));
  // The corner dot's four shades, and the triangle's top dot 9 pixels up.
  EXPECT_EQ(dib.Pixel(58, 22), RGB(248, 249, 250));
  EXPECT_EQ(dib.Pixel(59, 22), RGB(198, 206, 221));
  EXPECT_EQ(dib.Pixel(58, 23), RGB(227, 231, 238));
  EXPECT_EQ(dib.Pixel(59, 23), RGB(170, 183, 205));
  EXPECT_EQ(dib.Pixel(58, 13), RGB(248, 249, 250));
  EXPECT_EQ(dib.Pixel(58, 10), kPaper);
  // Each dot is 2 x 2 and the corner one starts at (58, 22). The furthest dots start 9 pixels to
  // the left and 9 above, so the ink spans 49 to 60 and 13 to 24, 11 pixels each way.
  EXPECT_EQ(Painted(dib), CRect(49, 13, 60, 24));
  // Without the style: the classic grip of the base.
  theme.p->m_bThemedStatusBar = FALSE;
  dib.Fill(kPaperArgb);
  pPainter->DrawStatusBarGripper(CDC::FromHandle(dib.dc()), CRect(0, 0, 60, 24));
  EXPECT_EQ(Painted(dib).Width(), 12);
}

}  // namespace
