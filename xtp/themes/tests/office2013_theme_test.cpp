// The Office 2013 look and its Modern UI base: painters it puts in place,
// the Word colour set in the colour table, the status colours from the
// theme INI, the edit height above 96 DPI and its flat fills.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPDpiHelper.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/EditTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBarThemeOffice2013.h"
#include "xtp/themes/XTPCommandBarsColorSet.h"
#include "xtp/themes/XTPCommandBarsOffice2013Theme.h"
#include "xtp/themes/XTPFrameThemeOffice2013.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/tests/ThemeSchemes.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "xtp/themes/XTPProgressThemes.h"
#include "xtp/themes/XTPSliderThemes.h"

namespace {

using zel::testing::DibTarget;
using Theme = CXTPCommandBarsOffice2013Theme;

// Creates the theme through the factory by number, then casts each painter it returns to the class
// expected. A null cast means that a painter is absent or of another class.
TEST(Office2013Theme, NumberTwelveBuildsItWithItsOwnPainters) {
  CXTPPaintManager* pManager = CXTPPaintManager::CreateTheme(xtpThemeOffice2013);
  auto* pTheme = dynamic_cast<Theme*>(pManager);
  ASSERT_NE(pTheme, nullptr);
  EXPECT_STREQ(pTheme->GetRuntimeClass()->m_lpszClassName, "CXTPCommandBarsOffice2013Theme");
  auto* pFrame = dynamic_cast<CXTPFrameThemeOffice2013*>(pTheme->GetFramePaintManager());
  ASSERT_NE(pFrame, nullptr);
  EXPECT_EQ(pFrame->m_rcIconMargin, CRect(10, 0, 10, 0));
  EXPECT_EQ(pFrame->m_clrFrameCaptionActive, RGB(255, 255, 255));
  EXPECT_EQ(pFrame->m_clrFrameCaptionInactive, RGB(255, 255, 255));
  EXPECT_TRUE(pFrame->m_bCaptionCenterAligned);
  auto* pStatus = dynamic_cast<CXTPStatusBarThemeOffice2013*>(pTheme->GetStatusBarPaintManager());
  ASSERT_NE(pStatus, nullptr);
  EXPECT_EQ(pStatus->m_clrSwitchHot, RGB(62, 109, 181));
  EXPECT_NE(dynamic_cast<CXTPMessageBarThemeOffice2013*>(pTheme->GetMessageBarPaintManager()), nullptr);
  EXPECT_NE(dynamic_cast<CXTPScrollBarThemeOffice2013*>(pTheme->GetScrollBarPaintManager()), nullptr);
  EXPECT_NE(dynamic_cast<CXTPProgressThemeWindowsUx*>(pTheme->GetProgressPaintManager()), nullptr);
  EXPECT_NE(dynamic_cast<CXTPSliderThemeOffice2013*>(pTheme->GetSliderPaintManager()), nullptr);
  EXPECT_EQ(pTheme->GetMdiTabColorStyle(), 12);
  EXPECT_EQ(pTheme->GetMdiTabAppearance(), 1);
  // No ribbon library here: no ribbon painter, and none made on request.
  EXPECT_EQ(pTheme->GetRibbonPaintManager(), nullptr);
  // The factory's object is reference counted, so it is released here, not deleted. The painters
  // fetched above must not be used after this.
  pManager->InternalRelease();
}

// Refreshes only the theme and never the scroll bar painter itself, so the colours can arrive only
// if the theme passes its refresh on.
TEST(Office2013Theme, ItsScrollBarPainterGetsItsColoursFromTheThemesRefresh) {
  CXTPPaintManager* pManager = CXTPPaintManager::CreateTheme(xtpThemeOffice2013);
  auto* pScroll = dynamic_cast<CXTPScrollBarThemeOffice2013*>(pManager->GetScrollBarPaintManager());
  ASSERT_NE(pScroll, nullptr);
  // Made in place of the base's painter with no colour sets of its own yet.
  pScroll->m_csNormal.clrBackground = pScroll->m_csPressed.clrThumbFrame = 0;
  // Zeroes the width as well as the two colours, so the values checked after the refresh cannot be
  // left over from construction.
  pScroll->m_cxVScroll = 0;
  pManager->RefreshMetrics();
  EXPECT_EQ(pScroll->m_csNormal.clrBackground, RGB(243, 243, 243));
  EXPECT_EQ(pScroll->m_csPressed.clrThumbFrame, RGB(119, 119, 119));
  EXPECT_EQ(pScroll->m_cxVScroll, ::GetSystemMetrics(SM_CXVSCROLL));
  pManager->InternalRelease();
}

// The base theme leaves the frame painter null even when asked for it, so a caller must be ready
// for null. The markup context, in contrast, does exist.
TEST(Office2013Theme, ModernUIBaseMakesNoFramePainterOnRequest) {
  CXTPCommandBarsModernUITheme theme;
  EXPECT_EQ(theme.GetFramePaintManager(), nullptr);
  EXPECT_EQ(theme.GetRibbonPaintManager(), nullptr);
  EXPECT_NE(theme.GetMarkupContext(), nullptr);
}

// Covers both sides of ApplyColorSet: what the refreshed theme ends up with, and how a set acts on
// the separate standard and custom values of a single entry.
TEST(Office2013Theme, WordColourSetInTheTableAndUnsetColoursLeaveEntriesAlone) {
  Theme theme;
  theme.RefreshMetrics();
  const struct {
    int nIndex;
    COLORREF clr;
  } entries[] = {
      {XPCOLOR_MENUBAR_BORDER, RGB(198, 198, 198)},
      {XPCOLOR_MENUBAR_FACE, RGB(255, 255, 255)},
      {XPCOLOR_SEPARATOR, RGB(226, 228, 231)},
      {XPCOLOR_HIGHLIGHT_BORDER, RGB(213, 225, 242)},
      {XPCOLOR_HIGHLIGHT, RGB(213, 225, 242)},
      {XPCOLOR_HIGHLIGHT_CHECKED_BORDER, RGB(194, 213, 242)},
      {XPCOLOR_HIGHLIGHT_CHECKED, RGB(194, 213, 242)},
      {XPCOLOR_HIGHLIGHT_PUSHED_BORDER, RGB(163, 189, 227)},
      {XPCOLOR_HIGHLIGHT_PUSHED, RGB(163, 189, 227)},
      {XPCOLOR_TOOLBAR_FACE, RGB(255, 255, 255)},
      {XPCOLOR_EDITCTRLBORDER, RGB(171, 171, 171)},
  };
  // The index is streamed into the message because the loop would otherwise not tell which entry
  // failed.
  for (const auto& e : entries) EXPECT_EQ(theme.GetColor(e.nIndex), e.clr) << e.nIndex;
  EXPECT_EQ(theme.m_clrFloatingGripper.GetColor(), RGB(198, 198, 198));
  EXPECT_EQ(theme.m_clrInfoText, RGB(68, 68, 68));

  // A set with nothing set changes no entry, standard or custom.
  theme.m_arrColor[XPCOLOR_SEPARATOR].SetStandardValue(RGB(1, 2, 3));
  // The two values differ so that a change to either layer, or a copy from one to the other, would
  // show.
  theme.m_arrColor[XPCOLOR_SEPARATOR].SetCustomValue(RGB(4, 5, 6));
  CXTPCommandBarsColorSet empty;
  // The base set is refreshed too, which shows that its colours are still unset after a refresh
  // and not merely before one.
  empty.RefreshColors(TRUE);
  theme.ApplyColorSet(&empty);
  EXPECT_EQ(theme.m_arrColor[XPCOLOR_SEPARATOR].GetStandardColor(), RGB(1, 2, 3));
  EXPECT_EQ(theme.m_arrColor[XPCOLOR_SEPARATOR].GetCustomColor(), RGB(4, 5, 6));
  // A set colour replaces both values.
  CXTPCommandBarsColorSetOffice2013Word word;
  word.RefreshColors(TRUE);
  theme.ApplyColorSet(&word);
  // The standard value becomes unset and the set's colour goes into the custom value, so nothing
  // of the former 1, 2, 3 is left underneath.
  EXPECT_EQ(theme.m_arrColor[XPCOLOR_SEPARATOR].GetStandardColor(), XTP_COLOR_UNSET);
  EXPECT_EQ(theme.m_arrColor[XPCOLOR_SEPARATOR].GetCustomColor(), RGB(226, 228, 231));
}

// Feeds INI text straight to the shared resource images, so no resource file is needed, and reads
// the result from a refreshed theme.
TEST(Office2013Theme, StatusColoursFromTheThemeIni) {
  const std::string ini = "[StatusBar]\r\nBackgroundColor=10 20 30\r\nTextColor=200 210 220\r\n";
  // Must come before RefreshMetrics, where the theme picks up the status colours. The length is
  // passed along with the bytes.
  XTPResourceImages()->ParseIniText(reinterpret_cast<const BYTE*>(ini.data()), DWORD(ini.size()));
  Theme theme;
  theme.RefreshMetrics();
  EXPECT_EQ(theme.m_clrStatusBackground, RGB(10, 20, 30));
  EXPECT_EQ(theme.m_clrStatusPaneText, RGB(200, 210, 220));
  EXPECT_EQ(theme.m_clrStatusText, RGB(200, 210, 220));
  // Gray text takes the background colour, not the text colour, although the INI text has no entry
  // for it.
  EXPECT_EQ(theme.m_clrStatusGrayText, RGB(10, 20, 30));
  EXPECT_TRUE(theme.m_rcMargin.IsRectEmpty());
  // The resource images are shared beyond this test, so the parsed text has to be dropped. The
  // second theme proves that it is gone: its background is unset again.
  XTPResourceImages()->LoadIni(nullptr);
  Theme plain;
  plain.RefreshMetrics();
  EXPECT_EQ(plain.m_clrStatusBackground, XTP_COLOR_UNSET);
}

// The injected sources are plain functions with no context argument, so the values for the current
// case reach them through these globals.
int g_nDpi = 96;
int g_nMenuFont = 15;
// Reports one value for both axes; returning TRUE marks the call as successful.
BOOL InjectedDpi(int* pnDpiX, int* pnDpiY) {
  *pnDpiX = *pnDpiY = g_nDpi;
  return TRUE;
}
// Takes the real system metrics and replaces just the menu font height, so the remaining fields
// keep plausible values.
BOOL InjectedMetrics(NONCLIENTMETRICSW* pMetrics) {
  // The size is saved before the system call, which needs it as an argument, and is written back
  // afterwards so the caller finds its own value.
  const UINT cb = pMetrics->cbSize;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, cb, pMetrics, 0);
  pMetrics->cbSize = cb;
  // A negative lfHeight asks GDI for a character height instead of a cell height, so 15 goes in as
  // -15.
  pMetrics->lfMenuFont.lfHeight = -g_nMenuFont;
  return TRUE;
}

// Above 96 DPI the edit height is the font height * 195 / 96, rounded down, and the DPI itself
// does not enter the product: 20 at 144 DPI gives 3900 / 96 = 40. A nonzero m_nFontHeight takes
// the place of the menu font: 16 gives 3120 / 96 = 32 although the menu font is 15. Small fonts
// count as 11, so 9 and 12 both give 2145 / 96 = 22.
TEST(Office2013Theme, EditHeightAboveNinetySixDpi) {
  CXTPDpiHelper::SetScreenDpiSource(InjectedDpi);
  CXTPPaintManager::SetNonClientMetricsSource(InjectedMetrics);
  const struct {
    int nDpi, nMenuFont, nFontHeight, nEditHeight;
  } cases[] = {
      {96, 15, 0, 0},    // unchanged: heights from the font
      {120, 15, 0, 30},  // 15 * 195 / 96
      {120, 15, 12, 22}, // 12 and less count as 11
      {120, 9, 0, 22},
      {144, 20, 0, 40},
      {120, 15, 16, 32},
  };
  for (const auto& c : cases) {
    // Packs the case into one number: 120 DPI, menu font 15 and font height 12 read as 1201512.
    SCOPED_TRACE(c.nDpi * 10000 + c.nMenuFont * 100 + c.nFontHeight);
    g_nDpi = c.nDpi;
    g_nMenuFont = c.nMenuFont;
    // The order matters: the globals are set first, then the helper is reset so that it takes up
    // the new DPI, and only then is the theme built and refreshed.
    XTPDpiHelper()->Reset();
    Theme theme;
    theme.m_nFontHeight = c.nFontHeight;
    theme.RefreshMetrics();
    EXPECT_EQ(theme.m_nEditHeight, c.nEditHeight);
  }
  // Both sources are static and would outlive the test. The last Reset also drops the injected
  // DPI, which later tests would otherwise see.
  CXTPDpiHelper::SetScreenDpiSource(nullptr);
  CXTPPaintManager::SetNonClientMetricsSource(nullptr);
  XTPDpiHelper()->Reset();
}

// Calls the theme's drawing methods one at a time on a single target, blackened before each, so
// that black in a check means nothing was drawn there.
TEST(Office2013Theme, FlatFillsStatesAndSeparators) {
  CSchemeBed<Theme> f(xtpThemeOffice2013, xtpSystemThemeUnknown);
  Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  DibTarget target(300, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  // A docked bar: white.
  target.Fill(0xFF000000);
  pTheme->FillBarBackground(pDC, f.bed.pBar);
  EXPECT_EQ(target.Pixel(100, 15), RGB(255, 255, 255));
  // A floating bar: menu border around the menu face.
  f.bed.pBar->m_barPosition = xtpBarFloating;
  target.Fill(0xFF000000);
  pTheme->FillBarBackground(pDC, f.bed.pBar);
  CRect rcClient;
  f.bed.pBar->GetClientRect(&rcClient);
  EXPECT_EQ(target.Pixel(0, rcClient.Height() / 2), RGB(198, 198, 198));
  EXPECT_EQ(target.Pixel(5, rcClient.Height() / 2), RGB(255, 255, 255));
  f.bed.pBar->m_barPosition = xtpBarTop;

  // An open popup's control: pressed colours; disabled ones are not.
  target.Fill(0xFF000000);
  pTheme->DrawStateBackground(pDC, CRect(10, 2, 40, 24), FALSE, FALSE, TRUE, FALSE, TRUE,
                              xtpBarTypeNormal, xtpBarTop);
  // Column 10 is the left edge and column 20 the inside; both have the same colour because the
  // pressed border and the pressed fill are equal in this colour set.
  EXPECT_EQ(target.Pixel(10, 10), RGB(163, 189, 227));
  EXPECT_EQ(target.Pixel(20, 10), RGB(163, 189, 227));
  // Hot: the Office XP look with the set's colours.
  target.Fill(0xFF000000);
  pTheme->DrawStateBackground(pDC, CRect(10, 2, 40, 24), TRUE, FALSE, TRUE, FALSE, FALSE,
                              xtpBarTypeNormal, xtpBarTop);
  EXPECT_EQ(target.Pixel(20, 10), RGB(213, 225, 242));

  // The gap runs from 30 to 40, so the separator falls at x = 35. The buttons differ in height on
  // purpose: the line covers rows 2 to 23, the span of the taller one, and row 24 stays black
  // because a bottom edge is exclusive. Column 34 shows that the line does not spread to the left.
  CXTPControl* pPrev = f.AddButton(100, CRect(10, 4, 30, 20));
  CXTPControl* pNext = f.AddButton(101, CRect(40, 2, 60, 24));
  target.Fill(0xFF000000);
  pTheme->DrawSeparatorBetween(pDC, 1, pPrev, pNext, TRUE);
  EXPECT_EQ(target.Pixel(35, 2), RGB(213, 225, 242));
  EXPECT_EQ(target.Pixel(35, 23), RGB(213, 225, 242));
  EXPECT_EQ(target.Pixel(35, 24), RGB(0, 0, 0));
  EXPECT_EQ(target.Pixel(34, 10), RGB(0, 0, 0));
  target.Fill(0xFF000000);
  // The same two controls with the last argument FALSE leave the gap unpainted.
  pTheme->DrawSeparatorBetween(pDC, 1, pPrev, pNext, FALSE);
  EXPECT_EQ(target.Pixel(35, 10), RGB(0, 0, 0));

  // The workspace: white at the top to light grey at the bottom.
  target.Fill(0xFF000000);
  pTheme->FillMdiWorkspace(pDC, CRect(0, 0, 300, 30), CRect(0, 0, 0, 0));
  // Thirty rows cover a fall of only 15 levels, so the bottom row may stop just short of the end
  // colour; the tolerance of 2 allows for that.
  EXPECT_TRUE(ColorNear(target.Pixel(100, 0), RGB(255, 255, 255), 2));
  EXPECT_TRUE(ColorNear(target.Pixel(100, 29), RGB(240, 240, 240), 2));
}

// Popups: the menu face in the menu border; docked bars: the toolbar face
// in a one-pixel face-coloured outline unless the bar is flat.
TEST(Office2013Theme, PopupAndDockedBarFills) {
  CSchemeBed<Theme> f(xtpThemeOffice2013, xtpSystemThemeUnknown);
  Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  // A colour found nowhere else in the theme, so the outline cannot be mistaken for the white face
  // or the grey menu border.
  constexpr COLORREF kFace = RGB(12, 34, 56);
  pTheme->m_arrColor[COLOR_BTNFACE].SetCustomValue(kFace);
  CRect rcClient;
  f.bed.pBar->GetClientRect(&rcClient);
  // The target is exactly as large as the client area, which makes xRight the last painted column
  // and lets both outline edges be checked.
  DibTarget target(rcClient.Width(), rcClient.Height());
  CDC* pDC = CDC::FromHandle(target.dc());
  const int y = rcClient.Height() / 2, xRight = rcClient.Width() - 1;

  f.bed.pBar->m_barPosition = xtpBarPopup;
  target.Fill(0xFF000000);
  pTheme->FillBarBackground(pDC, f.bed.pBar);
  EXPECT_EQ(target.Pixel(0, y), RGB(198, 198, 198));
  EXPECT_EQ(target.Pixel(xRight, y), RGB(198, 198, 198));
  EXPECT_EQ(target.Pixel(1, y), RGB(255, 255, 255));

  f.bed.pBar->m_barPosition = xtpBarTop;
  // Column 1 is white in both passes, so the flat flag affects only the outline: when flat, the
  // white face reaches columns 0 and xRight.
  for (BOOL bFlat : {FALSE, TRUE}) {
    SCOPED_TRACE(bFlat);
    pTheme->m_bFlatToolBar = bFlat;
    target.Fill(0xFF000000);
    pTheme->FillBarBackground(pDC, f.bed.pBar);
    EXPECT_EQ(target.Pixel(0, y), bFlat ? RGB(255, 255, 255) : kFace);
    EXPECT_EQ(target.Pixel(xRight, y), bFlat ? RGB(255, 255, 255) : kFace);
    EXPECT_EQ(target.Pixel(1, y), RGB(255, 255, 255));
  }
}

// Draws a spin edit in three states and checks its frame, its field and a point in each spin half.
TEST(Office2013Theme, FlatEditFieldAndSpinHalvesByState) {
  CEditTestBed f(TRUE);
  Theme theme;
  theme.RefreshMetrics();
  DibTarget target(200, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  theme.DrawEditControl(pDC, f.edit, FALSE);
  const CRect rc = f.edit->GetRect();
  const int xField = rc.left + f.edit->GetLabelWidth();
  const CRect rcSpin = f.edit->GetSpinButtonsRect();
  // With an empty rectangle the two points below would land outside any button and the colour
  // checks would mean nothing.
  ASSERT_FALSE(rcSpin.IsRectEmpty());
  // Two pixels in from the corners the points hit the fill of each half while staying clear of the
  // arrow at its centre.
  const CPoint ptUp(rcSpin.left + 2, rcSpin.top + 2), ptDown(rcSpin.left + 2, rcSpin.bottom - 2);
  // An unset colour here means that the half shows the plain field colour, which is only known at
  // run time. Selecting one half changes the shared frame but fills that half alone, in the hot
  // colour, or in the pressed one when the same part is also pressed.
  const struct {
    int nSelected, nPressed;
    COLORREF clrFrame, clrUp, clrDown;
  } cases[] = {
      {0, 0, RGB(171, 171, 171), XTP_COLOR_UNSET, XTP_COLOR_UNSET},
      {xtpEditPartSpinUp, 0, RGB(163, 189, 227), RGB(213, 225, 242), XTP_COLOR_UNSET},
      {xtpEditPartSpinDown, xtpEditPartSpinDown, RGB(163, 189, 227), XTP_COLOR_UNSET,
       RGB(163, 189, 227)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nSelected * 10 + c.nPressed);
    f.edit->m_bSelected = c.nSelected;
    f.edit->m_bPressed = c.nPressed;
    target.Fill(0xFF000000);
    EXPECT_EQ(theme.DrawEditControl(pDC, f.edit, TRUE), CSize(0, 0));
    // Asked for after the state is set, because the answer is taken from the edit as it is now.
    const COLORREF clrField = theme.GetEditBackColor(f.edit);
    EXPECT_EQ(target.Pixel(xField, 12), c.clrFrame);
    EXPECT_EQ(target.Pixel(xField + 1, rc.bottom - 2), clrField);
    EXPECT_EQ(target.Pixel(ptUp.x, ptUp.y), c.clrUp == XTP_COLOR_UNSET ? clrField : c.clrUp);
    EXPECT_EQ(target.Pixel(ptDown.x, ptDown.y), c.clrDown == XTP_COLOR_UNSET ? clrField : c.clrDown);
  }
}

// A disabled field keeps its first column and is framed in the disabled
// colour, or the hot border when reached from the keyboard; a spin arrow
// is dark only on the enabled half the pointer names.
TEST(Office2013Theme, DisabledEditFieldAndSpinArrows) {
  // Looks at the frame columns and the arrow colours, where the test before it looked at the
  // fills.
  CEditTestBed f(TRUE);
  Theme theme;
  theme.RefreshMetrics();
  // Two near-black colours that differ from each other and from the black fill, so a dark arrow, a
  // gray one and an undrawn one can be told apart.
  constexpr COLORREF kText = RGB(1, 2, 3), kGray = RGB(4, 5, 6);
  theme.m_arrColor[COLOR_BTNTEXT].SetCustomValue(kText);
  theme.m_arrColor[COLOR_GRAYTEXT].SetCustomValue(kGray);
  DibTarget target(200, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  theme.DrawEditControl(pDC, f.edit, FALSE);
  const CRect rc = f.edit->GetRect();
  const int xField = rc.left + f.edit->GetLabelWidth();
  const CRect rcSpin = f.edit->GetSpinButtonsRect();
  ASSERT_FALSE(rcSpin.IsRectEmpty());
  // Splits the spin rectangle into its two halves; each arrow is drawn about the centre of its
  // half, which is where it is sampled.
  const int nMiddle = (rcSpin.top + rcSpin.bottom) / 2;
  const CPoint ptUp = CRect(rcSpin.left, rcSpin.top, rcSpin.right, nMiddle).CenterPoint();
  const CPoint ptDown = CRect(rcSpin.left, nMiddle, rcSpin.right, rcSpin.bottom).CenterPoint();
  const COLORREF kDisabled = theme.GetColor(XPCOLOR_DISABLED);
  const COLORREF kKeyboard = RGB(213, 225, 242), kBorder = RGB(171, 171, 171);
  const COLORREF kBlack = RGB(0, 0, 0);
  // Black in the first column means untouched: a disabled field is framed one pixel further in, so
  // its frame colour appears in the second column. An unset second column is simply not checked,
  // unlike in the table of the previous test.
  const struct {
    const char* name;
    BOOL bEnabled;
    int nSelected;
    COLORREF clrFirstColumn, clrSecondColumn, clrUp, clrDown;
  } cases[] = {
      {"enabled", TRUE, 0, kBorder, XTP_COLOR_UNSET, kGray, kGray},
      {"enabled, pointer on the up half", TRUE, xtpEditPartSpinUp, RGB(163, 189, 227),
       XTP_COLOR_UNSET, kText, kGray},
      {"enabled, pointer on the down half", TRUE, xtpEditPartSpinDown, RGB(163, 189, 227),
       XTP_COLOR_UNSET, kGray, kText},
      {"disabled", FALSE, 0, kBlack, kDisabled, kGray, kGray},
      {"disabled, reached from the keyboard", FALSE, 2, kBlack, kKeyboard, kGray, kGray},
      {"disabled, pointer on the up half", FALSE, xtpEditPartSpinUp, kBlack, kDisabled, kGray,
       kGray},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.edit->m_bEnabled = c.bEnabled;
    f.edit->m_bSelected = c.nSelected;
    f.edit->m_bPressed = 0;
    target.Fill(0xFF000000);
    theme.DrawEditControl(pDC, f.edit, TRUE);
    EXPECT_EQ(target.Pixel(xField, 12), c.clrFirstColumn);
    if (c.clrSecondColumn != XTP_COLOR_UNSET) {
      EXPECT_EQ(target.Pixel(xField + 1, 12), c.clrSecondColumn);
    }
    EXPECT_EQ(target.Pixel(ptUp.x, ptUp.y), c.clrUp);
    EXPECT_EQ(target.Pixel(ptDown.x, ptDown.y), c.clrDown);
    // Three pixels in is past the inset frame, so the field colour is expected there. The point
    // near the spin corner shows that a disabled edit fills no half, even with the pointer on it.
    if (!c.bEnabled) {
      const COLORREF clrField = theme.GetEditBackColor(f.edit);
      EXPECT_EQ(target.Pixel(xField + 3, rc.bottom - 3), clrField);
      EXPECT_EQ(target.Pixel(rcSpin.left + 1, rcSpin.top + 1), clrField) << "no hot or pressed half";
    }
  }
  // Puts the edit back to enabled and unselected before the bed is destroyed; the pressed part is
  // already 0 from the last pass.
  f.edit->m_bEnabled = TRUE;
  f.edit->m_bSelected = 0;
}

}  // namespace
