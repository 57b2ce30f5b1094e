// The picture themes' window frame on a real window, drawn from the small
// synthetic theme of the resource-image tests: the region rows, the border
// widths and shades, the caption strip, the caption-button pictures and
// their glyph sizes at the width boundaries.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// The site window is created with this outer size and the frame DIBs have the same one, so window
// coordinates can be used directly as pixel positions.
constexpr int kWidth = 300;
constexpr int kHeight = 200;
// Tests tell drawn pixels from undrawn ones by this value, so it must differ from the colours the
// frame is expected to draw.
constexpr std::uint32_t kUntouched = 0xFF123456;

// These repeat what ThemeIni writes: active shades vary in red and inactive ones in green, so a
// wrong pixel shows both its state and its index. Index 0 is the outermost shade and 3 the
// innermost.
const COLORREF kActive[4] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(40, 0, 0)};
const COLORREF kInactive[4] = {RGB(0, 10, 0), RGB(0, 20, 0), RGB(0, 30, 0), RGB(0, 40, 0)};

// The border shades of the INI, and "NAME=PICTURE" pairs mapped to the
// synthetic theme's pictures (NINE3, NINE10).
std::string ThemeIni(const std::string& pictures, bool bFlat = false) {
  std::string ini = "[Window]\r\n";
  // For i = 2 this writes BorderActive2=30 0 0 and BorderInactive2=0 30 0, matching kActive[2] and
  // kInactive[2].
  for (int i = 0; i < 4; ++i) {
    ini += "BorderActive" + std::to_string(i) + "=" + std::to_string(10 * (i + 1)) + " 0 0\r\n";
    ini += "BorderInactive" + std::to_string(i) + "=0 " + std::to_string(10 * (i + 1)) + " 0\r\n";
  }
  ini += "CaptionTextActive=1 2 3\r\nCaptionTextInActive=4 5 6\r\nCaptionTextActiveTitle=7 8 9\r\n";
  if (bFlat) ini += "FlatFrame=1\r\n";
  ini += "[Images]\r\n";
  size_t start = 0;
  // Splits the list at its semicolons: "FRAMETOPLEFT=NINE3" gives a line that maps FRAMETOPLEFT to
  // NINE3.bmp under TestTheme. The last pair has no semicolon, so end becomes the string's size
  // and the next start lies past it, which ends the loop. An empty list adds no picture.
  while (start < pictures.size()) {
    size_t end = pictures.find(';', start);
    if (end == std::string::npos) end = pictures.size();
    const std::string pair = pictures.substr(start, end - start);
    const size_t eq = pair.find('=');
    ini += pair.substr(0, eq) + "=TestTheme\\" + pair.substr(eq + 1) + ".bmp\r\n";
    start = end + 1;
  }
  return ini;
}

class CFrameThemeSite : public CWnd {
 public:
  BOOL Create(DWORD dwStyle) {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // A top-level window without a parent; the rectangle is its outer size, frame included.
    return CreateEx(0, lpszClass, L"Frame", dwStyle, CRect(30, 30, 30 + kWidth, 30 + kHeight),
                    nullptr, 0);
  }
};

// Connects a real top-level window, its command bars, a test paint manager and the picture frame
// theme. Tests choose the pictures with UseTheme, then either ask the theme for metrics or have it
// draw into a DIB and read the pixels back.
class Office2007FrameTheme : public ::testing::Test {
 protected:
  // The order matters: the frame paint manager is replaced and the INI loaded before
  // EnableFrameTheme, so the hook starts with this theme and with usable values.
  void SetUp() override {
    ASSERT_TRUE(site.Create(WS_OVERLAPPEDWINDOW));
    ::ShowWindow(site.GetSafeHwnd(), SW_SHOWNA);
    commandBars = new CXTPCommandBars;
    commandBars->SetSite(&site);
    paint = new CXTPTestPaintManager;
    commandBars->m_pPaintManager = paint;
    // The picture frame, not the default markup frame.
    paint->m_pFramePaintManager = new CXTPRibbonOffice2007FrameTheme(paint);
    // theme is still null at this point, so only the images are loaded; the refresh follows below
    // once the pointer is known.
    UseTheme("");
    commandBars->EnableFrameTheme(TRUE);
    hook = commandBars->GetFrameHook();
    theme = dynamic_cast<CXTPRibbonOffice2007FrameTheme*>(paint->GetFramePaintManager());
    ASSERT_NE(theme, nullptr);
    theme->RefreshMetrics();
    hook->UpdateFrameCaptionButtons();
  }
  void TearDown() override {
    // The command bars go first, while the window they are attached to still exists. The resource
    // images are shared by the whole process and are therefore reset for the next test.
    commandBars->InternalRelease();
    site.DestroyWindow();
    XTPResourceImages()->LoadIni(nullptr);
  }

  // The synthetic theme with these pictures; the frame reads it again.
  void UseTheme(const std::string& pictures, bool bFlat = false) {
    CXTPResourceImages* pImages = XTPResourceImages();
    ASSERT_TRUE(pImages->SetResourceModule(::GetModuleHandleW(nullptr), L"TESTTHEME.INI"));
    const std::string ini = ThemeIni(pictures, bFlat);
    pImages->ParseIniText(reinterpret_cast<const BYTE*>(ini.data()), static_cast<DWORD>(ini.size()));
    if (theme) theme->RefreshMetrics();
  }

  HWND hwnd() const { return site.GetSafeHwnd(); }
  // Only adds style bits and does not resize the window, so a "maximised" window in these tests
  // keeps its 300 by 200 size. A test that needs a bit removed has to write the whole style
  // itself.
  void SetStyle(DWORD dwAdd) {
    ::SetWindowLongW(hwnd(), GWL_STYLE, ::GetWindowLongW(hwnd(), GWL_STYLE) | static_cast<LONG>(dwAdd));
  }
  // A themed status bar on the site.
  HWND AddStatusBar() {
    // Both flags are needed along with the window: one belongs to the frame theme and the other to
    // its paint manager. The caller destroys the window.
    theme->m_bFrameStatusBar = TRUE;
    paint->m_bThemedStatusBar = TRUE;
    CRect rc;
    ::GetClientRect(hwnd(), &rc);
    return ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, rc.bottom - 22, rc.right, 22,
                             hwnd(), reinterpret_cast<HMENU>(0xE801), nullptr, nullptr);
  }
  void DrawFrame(DibTarget* dib) {
    dib->Fill(kUntouched);
    CDC dc;
    dc.Attach(dib->dc());
    theme->DrawFrame(&dc, hook);
    // The DIB owns the device context. Without this Detach the CDC destructor would delete it.
    dc.Detach();
  }
  // One caption button alone at (0, 0) in a DIB of its width.
  void DrawButton(DibTarget* dib, int nId, BOOL bSelected, BOOL bPressed, BOOL bActive) {
    // Every call starts from an untouched DIB, so the number of changed pixels belongs to this one
    // button.
    dib->Fill(kUntouched);
    CDC dc;
    dc.Attach(dib->dc());
    theme->DrawCaptionButton(&dc, CRect(0, 0, dib->width(), dib->height()), nId, bSelected,
                             bPressed, bActive);
    dc.Detach();
  }
  static int CountTouched(const DibTarget& dib) {
    int n = 0;
    for (int y = 0; y < dib.height(); ++y)
      for (int x = 0; x < dib.width(); ++x) n += dib.Argb(x, y) != kUntouched;
    return n;
  }
  // Walks over the size of the first DIB, so both must have the same size.
  static bool Same(const DibTarget& a, const DibTarget& b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.Argb(x, y) != b.Argb(x, y)) return false;
    return true;
  }

  CFrameThemeSite site;
  // Released by TearDown; the hook and the theme below are borrowed from objects it keeps alive
  // and must not be used after that.
  CXTPCommandBars* commandBars = nullptr;
  CXTPTestPaintManager* paint = nullptr;  // held by the command bars
  CXTPCommandBarsFrameHook* hook = nullptr;
  CXTPRibbonOffice2007FrameTheme* theme = nullptr;
};

// The cut at a corner is 4 pixels in the outermost row, 2 in the next, then 1, and none from the
// fifth row on. The bottom rows mirror this only when a themed status bar is present; otherwise
// the bottom corners stay square.
TEST_F(Office2007FrameTheme, RegionRowsCutTheTopCornersAndTheBottomOnlyBesideAStatusBar) {
  const int cx = 200, cy = 100;
  const struct {
    int x, y;
    bool bSquare;   // in the region with a square bottom
    bool bRounded;  // with a themed status bar
  } points[] = {
      {0, 0, false, false},          {3, 0, false, false},          {4, 0, true, true},
      {cx - 5, 0, true, true},       {cx - 4, 0, false, false},     {1, 1, false, false},
      {2, 1, true, true},            {cx - 3, 1, true, true},       {cx - 2, 1, false, false},
      {0, 2, false, false},          {1, 2, true, true},            {0, 3, false, false},
      {cx - 1, 3, false, false},     {cx - 2, 3, true, true},       {0, 4, true, true},
      {cx - 1, cy - 5, true, true},  {0, cy - 4, true, false},      {1, cy - 4, true, true},
      {1, cy - 2, true, false},      {2, cy - 2, true, true},       {3, cy - 1, true, false},
      {4, cy - 1, true, true},       {cx - 5, cy - 1, true, true},  {cx - 4, cy - 1, true, false},
      {cx - 1, cy - 1, true, false}, {0, cy, false, false},
  };
  // The two regions are computed before and after the status bar is added, with the same size, so
  // the status bar alone accounts for the difference. Neither is handed to a window, so the test
  // still owns both and deletes them.
  HRGN hSquare = theme->CalcFrameRegion(hook, cx, cy);
  ASSERT_NE(hSquare, nullptr);
  HWND hStatus = AddStatusBar();
  HRGN hRounded = theme->CalcFrameRegion(hook, cx, cy);
  ASSERT_NE(hRounded, nullptr);
  for (const auto& p : points) {
    EXPECT_EQ(::PtInRegion(hSquare, p.x, p.y) != FALSE, p.bSquare) << p.x << ", " << p.y;
    EXPECT_EQ(::PtInRegion(hRounded, p.x, p.y) != FALSE, p.bRounded) << p.x << ", " << p.y;
  }
  ::DeleteObject(hSquare);
  ::DeleteObject(hRounded);
  ::DestroyWindow(hStatus);

  SetStyle(WS_MAXIMIZE);
  EXPECT_EQ(theme->CalcFrameRegion(hook, cx, cy), nullptr) << "a maximised window has none";
}

TEST_F(Office2007FrameTheme, BordersAreFourPixelsUnlessMaximisedOrOnGlass) {
  EXPECT_EQ(theme->CalcFrameBorder(hook), CRect(4, 4, 4, 4));
  RECT rc = {0, 0, 0, 0};
  ::AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, FALSE, 0);
  // AdjustWindowRectEx moves the left edge outwards from 0, so its negative is the system's own
  // border width for this style. It is read at run time because it varies between machines.
  const int n = -rc.left;
  SetStyle(WS_MAXIMIZE);
  EXPECT_EQ(theme->CalcFrameBorder(hook), CRect(n, n, n, n));
  ::SetWindowLongW(hwnd(), GWL_STYLE, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // The flag is set by hand on a window that is not maximised, so the system width returning can
  // only be due to glass. It is put back before the fixture is taken down.
  hook->m_bDwmEnabled = TRUE;
  EXPECT_EQ(theme->CalcFrameBorder(hook).left, n);
  hook->m_bDwmEnabled = FALSE;
}

TEST_F(Office2007FrameTheme, RefreshReadsTheWindowSectionAndNothingWithoutATheme) {
  EXPECT_EQ(theme->m_clrFrameBorderActive[3], kActive[3]);
  EXPECT_EQ(theme->m_clrFrameBorderInactive[0], kInactive[0]);
  EXPECT_EQ(theme->m_clrFrameCaptionTextActive, RGB(1, 2, 3));
  EXPECT_EQ(theme->m_clrFrameCaptionTextInactive, RGB(4, 5, 6));
  EXPECT_EQ(theme->m_clrFrameCaptionTextActiveTitle, RGB(7, 8, 9));
  EXPECT_EQ(theme->GetCaptionHeight(), std::max(17, ::GetSystemMetrics(SM_CYCAPTION)));
  EXPECT_FALSE(theme->IsFlatFrame());
  LOGFONTW lf = {};
  ASSERT_TRUE(::GetObjectW(theme->m_fntFrameCaption.GetSafeHandle(), sizeof(lf), &lf));
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  // A negative height is a character height in pixels and must be at least 11; zero or a positive
  // value is accepted as it is.
  EXPECT_TRUE(lf.lfHeight >= 0 || lf.lfHeight <= -11);

  UseTheme("", true);
  EXPECT_TRUE(theme->IsFlatFrame());

  // No theme loaded: every value stays.
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  ASSERT_FALSE(XTPResourceImages()->IsLoaded());
  // A refresh that did run would give at least 17, so finding 5 afterwards proves that it left the
  // values alone.
  theme->m_nFrameCaptionHeight = 5;
  theme->RefreshMetrics();
  EXPECT_EQ(theme->GetCaptionHeight(), 5);
  EXPECT_EQ(theme->m_clrFrameBorderActive[3], kActive[3]);
}

// Only the test face is installed.
BOOL OnlyTestFace(LPCTSTR lpszFace) { return lstrcmpiW(lpszFace, L"ZelFrameFace") == 0; }

TEST_F(Office2007FrameTheme, CaptionFontTakesTheConfiguredFaceWhenInstalled) {
  // The system's caption face is the expected fallback and depends on the machine, so it is read
  // here and not written into the table.
  NONCLIENTMETRICSW ncm = {};
  ncm.cbSize = 504;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0);
  // Replaces the installed-font lookup, so the result does not depend on the fonts of the machine;
  // the old source is put back at the end.
  const CXTPDrawHelpers::PFNFONTEXISTS pfnOld = CXTPDrawHelpers::SetFontExistsSource(OnlyTestFace);
  // The first two rows differ only in bFaceUsed and expect the same face: the frame decides for
  // itself whether the face is installed and does not follow the paint manager's flag.
  const struct {
    const wchar_t* face;
    BOOL bFaceUsed;  // the paint manager's own fonts took the face
    const wchar_t* expected;
  } cases[] = {
      {L"ZelFrameFace", FALSE, L"ZelFrameFace"},
      {L"ZelFrameFace", TRUE, L"ZelFrameFace"},
      {L"NotInstalledFace", TRUE, ncm.lfCaptionFont.lfFaceName},
      {L"", TRUE, ncm.lfCaptionFont.lfFaceName},
  };
  for (const auto& c : cases) {
    paint->m_strOfficeFont = c.face;
    paint->m_bUseOfficeFont = c.bFaceUsed;
    theme->RefreshMetrics();
    LOGFONTW lf = {};
    ASSERT_TRUE(::GetObjectW(theme->m_fntFrameCaption.GetSafeHandle(), sizeof(lf), &lf));
    EXPECT_STREQ(lf.lfFaceName, c.expected) << "configured " << CStringA(c.face).GetString()
                                            << ", used " << c.bFaceUsed;
  }
  CXTPDrawHelpers::SetFontExistsSource(pfnOld);
}

// Buttons narrower than 15 take the 13 glyph, widths from 15 to 26 the 17 glyph, and 27 or more
// the 23 glyph.
TEST_F(Office2007FrameTheme, GlyphSizeChangesAtTheButtonWidthBoundaries) {
  const struct {
    int nWidth;
    int nGlyph;
  } cases[] = {{14, 13}, {15, 17}, {26, 17}, {27, 23}, {40, 23}};
  // One glyph size is mapped at a time, so the button draws something only if it asks for exactly
  // that size. At width 26, for example, mapping 17 touches pixels while mapping 23 leaves the DIB
  // untouched.
  for (int nMapped : {13, 17, 23}) {
    UseTheme("FRAMECAPTIONCLOSE" + std::to_string(nMapped) + "=NINE3");
    for (const auto& c : cases) {
      DibTarget dib(c.nWidth, 30);
      DrawButton(&dib, SC_CLOSE, FALSE, FALSE, TRUE);
      EXPECT_EQ(CountTouched(dib) > 0, c.nGlyph == nMapped)
          << "width " << c.nWidth << ", only the " << nMapped << " glyph";
    }
  }
}

TEST_F(Office2007FrameTheme, GlyphStatesFollowTheMouseOnlyWhileActive) {
  UseTheme("FRAMECAPTIONMAXIMIZE23=NINE3");
  // A width of 30 falls into the largest class, which is why only the 23 glyph is mapped.
  DibTarget normal(30, 24), hot(30, 24), pressedHot(30, 24);
  DrawButton(&normal, SC_MAXIMIZE, FALSE, FALSE, TRUE);
  DrawButton(&hot, SC_MAXIMIZE, TRUE, FALSE, TRUE);
  DrawButton(&pressedHot, SC_MAXIMIZE, TRUE, TRUE, TRUE);
  EXPECT_GT(CountTouched(normal), 0);
  EXPECT_FALSE(Same(normal, hot));
  EXPECT_FALSE(Same(hot, pressedHot));

  DibTarget inactive(30, 24), inactiveHot(30, 24), inactivePressed(30, 24);
  DrawButton(&inactive, SC_MAXIMIZE, FALSE, FALSE, FALSE);
  DrawButton(&inactiveHot, SC_MAXIMIZE, TRUE, FALSE, FALSE);
  DrawButton(&inactivePressed, SC_MAXIMIZE, TRUE, TRUE, FALSE);
  EXPECT_TRUE(Same(inactive, inactiveHot));
  EXPECT_TRUE(Same(inactive, inactivePressed));
  // The inactive look is a picture state of its own and not the active button at rest.
  EXPECT_FALSE(Same(inactive, normal));
}

TEST_F(Office2007FrameTheme, HotBackgroundPrefersTheButtonsOwnPicture) {
  auto draw = [&](const std::string& pictures, int nId, BOOL bHot, DibTarget* dib) {
    UseTheme(pictures);
    DrawButton(dib, nId, bHot, FALSE, TRUE);
  };
  DibTarget own(30, 30), generic10(30, 30), generic3(30, 30), minimise(30, 30), idle(30, 30);
  // The close button has its own picture here and the shared one is mapped too. The result must
  // equal the drawing with NINE10 as the shared picture, which proves that the button's own
  // picture won.
  const std::string both = "FRAMECAPTIONCLOSEBUTTON=NINE10;FRAMECAPTIONBUTTON=NINE3";
  draw(both, SC_CLOSE, TRUE, &own);
  draw("FRAMECAPTIONBUTTON=NINE10", SC_CLOSE, TRUE, &generic10);
  draw("FRAMECAPTIONBUTTON=NINE3", SC_CLOSE, TRUE, &generic3);
  draw(both, SC_MINIMIZE, TRUE, &minimise);
  draw(both, SC_CLOSE, FALSE, &idle);
  EXPECT_EQ(CountTouched(own), 30 * 30) << "stretched over the button";
  EXPECT_TRUE(Same(own, generic10));
  EXPECT_FALSE(Same(own, generic3));
  EXPECT_TRUE(Same(minimise, generic3)) << "no picture of its own: the shared one";
  // No glyph is mapped in this test, so a button at rest leaves every pixel untouched.
  EXPECT_EQ(CountTouched(idle), 0) << "no background at rest";
}

TEST_F(Office2007FrameTheme, BordersTakeTheirShadesColumnByColumn) {
  UseTheme("FRAMETOPLEFT=NINE3;FRAMETOPRIGHT=NINE3;FRAMETOPCENTER=NINE3");
  CRect rcClient;
  ::GetClientRect(hwnd(), &rcClient);
  const int nBorder = 4;
  // The expected columns assume borders of 4 pixels, so the test stops here if the window still
  // has the system's frame.
  ASSERT_EQ(kWidth - rcClient.Width(), 2 * nBorder) << "the themed non-client size is applied";
  const int yMid = kHeight / 2;

  // On the sides the shades run inwards from 0 to 3. The bottom instead repeats the innermost
  // shade over three rows and closes with the outermost; a flat frame uses the third shade for its
  // two middle rows.
  const struct {
    const char* name;
    bool bActive;
    bool bFlat;
    COLORREF columns[4];
    COLORREF bottomRows[4];  // from the client bottom down to the last row
  } cases[] = {
      {"active", true, false, {kActive[0], kActive[1], kActive[2], kActive[3]},
       {kActive[3], kActive[3], kActive[3], kActive[0]}},
      {"inactive", false, false, {kInactive[0], kInactive[1], kInactive[2], kInactive[3]},
       {kInactive[3], kInactive[3], kInactive[3], kInactive[0]}},
      {"flat", true, true, {kActive[0], kActive[1], kActive[2], kActive[3]},
       {kActive[3], kActive[2], kActive[2], kActive[0]}},
  };
  for (const auto& c : cases) {
    UseTheme("FRAMETOPLEFT=NINE3;FRAMETOPRIGHT=NINE3;FRAMETOPCENTER=NINE3", c.bFlat);
    ::SendMessageW(hwnd(), WM_NCACTIVATE, c.bActive, 0);
    // Confirms that the message reached the hook, because the drawing takes its active state from
    // there.
    ASSERT_EQ(hook->IsFrameActive() != FALSE, c.bActive);
    DibTarget dib(kWidth, kHeight);
    DrawFrame(&dib);
    for (int x = 0; x < nBorder; ++x) {
      // The right side mirrors the left, so column x is counted from the right edge: x = 0 is
      // column 299.
      EXPECT_EQ(dib.Pixel(x, yMid), c.columns[x]) << c.name << " left column " << x;
      EXPECT_EQ(dib.Pixel(kWidth - 1 - x, yMid), c.columns[x]) << c.name << " right column " << x;
    }
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(dib.Pixel(kWidth / 2, kHeight - 4 + i), c.bottomRows[i]) << c.name << " bottom row " << i;
    EXPECT_EQ(dib.Argb(kWidth / 2, kHeight / 2), kUntouched) << "the client area is left alone";
    EXPECT_NE(dib.Argb(kWidth / 2, 2), kUntouched) << "the caption strip";
  }

  // The strip takes the active or inactive state of its pictures.
  ::SendMessageW(hwnd(), WM_NCACTIVATE, TRUE, 0);
  DibTarget active(kWidth, kHeight), inactive(kWidth, kHeight);
  DrawFrame(&active);
  ::SendMessageW(hwnd(), WM_NCACTIVATE, FALSE, 0);
  DrawFrame(&inactive);
  EXPECT_NE(active.Pixel(kWidth / 2, 10), inactive.Pixel(kWidth / 2, 10));

  // An active maximised window ends in the innermost shade.
  ::SendMessageW(hwnd(), WM_NCACTIVATE, TRUE, 0);
  SetStyle(WS_MAXIMIZE);
  DibTarget maximized(kWidth, kHeight);
  // The last row now has the innermost shade, where a window that is not maximised ends in the
  // outermost one.
  DrawFrame(&maximized);
  EXPECT_EQ(maximized.Pixel(kWidth / 2, kHeight - 1), kActive[3]);
}

TEST_F(Office2007FrameTheme, AFlatFrameLinesTheCaptionAndTheStatusBarSides) {
  UseTheme("FRAMETOPLEFT=NINE3;FRAMETOPRIGHT=NINE3;FRAMETOPCENTER=NINE3;STATUSBARLIGHT=NINE10", true);
  ::SendMessageW(hwnd(), WM_NCACTIVATE, TRUE, 0);
  HWND hStatus = AddStatusBar();
  // The status bar was added after the frame had been laid out, so the hook has to measure again
  // before it is drawn.
  hook->RecalcFrameLayout();
  ASSERT_TRUE(hook->DrawsOwnCaption());
  const int nBorder = 4;
  const int yCaption = hook->GetCaptionHeight();
  DibTarget dib(kWidth, kHeight);
  DrawFrame(&dib);
  // One line of the innermost shade under the caption, between the sides.
  for (int x : {nBorder, kWidth / 2, kWidth - nBorder - 1})
    EXPECT_EQ(dib.Pixel(x, yCaption - 1), kActive[3]) << "caption line at " << x;
  // The row above has another colour, so the line is just one pixel high.
  EXPECT_NE(dib.Pixel(nBorder, yCaption - 2), kActive[3]);
  // Beside the status bar: the third shade, the innermost at the inner edge.
  const int y = kHeight - nBorder - 10;
  // Row 186 lies within the 22 rows of the status bar. Compared with the flat columns at
  // mid-height, only the second changes, from the second shade to the third.
  const COLORREF columns[nBorder] = {kActive[0], kActive[2], kActive[2], kActive[3]};
  for (int x = 0; x < nBorder; ++x) {
    EXPECT_EQ(dib.Pixel(x, y), columns[x]) << "left column " << x;
    EXPECT_EQ(dib.Pixel(kWidth - 1 - x, y), columns[x]) << "right column " << x;
  }
  ::DestroyWindow(hStatus);
}

TEST_F(Office2007FrameTheme, AStatusBarGetsTheBottomCornerPictures) {
  UseTheme("FRAMEBOTTOMLEFT=NINE10;FRAMEBOTTOMRIGHT=NINE10;STATUSBARLIGHT=NINE3");
  // The corner pictures are mapped from the start but must not be used yet; this drawing is the
  // reference for the one with a status bar.
  DibTarget plain(kWidth, kHeight);
  DrawFrame(&plain);
  EXPECT_EQ(plain.Pixel(0, kHeight - 1), kActive[0]) << "square corner without a status bar";

  HWND hStatus = AddStatusBar();
  hook->RecalcFrameLayout();
  DibTarget framed(kWidth, kHeight);
  DrawFrame(&framed);
  // Both samples are three pixels in from the corner's edges, inside the area that the rounded
  // region keeps.
  EXPECT_NE(framed.Pixel(2, kHeight - 3), plain.Pixel(2, kHeight - 3)) << "corner picture";
  EXPECT_NE(framed.Pixel(kWidth - 3, kHeight - 3), plain.Pixel(kWidth - 3, kHeight - 3));
  ::DestroyWindow(hStatus);
}

}  // namespace
