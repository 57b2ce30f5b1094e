// The five report themes: their kinds, the operations each replaces drawn
// into a 32-bit DIB and probed at pixels, the Luna scheme colours, the
// resource theme under a theme INI, without one, with keys missing and
// from a base colour, and the Explorer theme's visual-style parts.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ReportTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/report/XTPReportThemes.h"
#include "xtp/base/tests/TabColorTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::RecordingTheme;
using zel::testing::ThemeCall;

// Draws single pieces of each report theme into small bitmaps and compares chosen pixels with
// colours the tests planted or list in tables. ThemeFixture supplies a paint manager with planted
// colours and one column, and the resource theme tests have a fixture of their own that resets the
// process-wide theme images. Windows schemes and visual styles are replaced by local objects,
// which have to exist before RefreshMetrics or the constructor of the control reads the colours.
// Paint managers made with new are released by the test unless a control took them over through
// SetPaintManager.
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Distinct colours for the table entries the cells draw with.
constexpr COLORREF kFace = RGB(200, 10, 10);       // k5
constexpr COLORREF kDark = RGB(10, 10, 200);       // k14
constexpr COLORREF kLight = RGB(10, 200, 10);      // k15
// Planted as the selected row text colour; the Explorer theme's classic outer frame is where it is
// looked for.
constexpr COLORREF kText = RGB(120, 60, 10);       // k20
constexpr COLORREF kShadow = RGB(90, 30, 150);     // k26
constexpr COLORREF kSeparator = RGB(30, 150, 90);  // k27

// Holds a theme that is not attached to the control, so anything a theme reads from its control
// needs SetReportControl first. The fixture owns one reference to the theme and gives it back in
// the destructor; the column belongs to the control's collection and is not released here.
template <class Theme>
struct ThemeFixture {
  ThemeFixture() : pm(new Theme()) {
    // Custom values survive RefreshMetrics: the Luna and Explorer tests call it after this
    // constructor and still find kLight in the cell.
    pm->m_clrHeaderControl.SetCustomValue(kFace);
    pm->m_clrControlDark.SetCustomValue(kDark);
    pm->m_clrControlLightLight.SetCustomValue(kLight);
    pm->m_clrSelectedRowText.SetCustomValue(kText);
    pColumn = new CXTPReportColumn(0, L"", 60);
    control.GetColumns()->Add(pColumn);
  }
  ~ThemeFixture() { pm->InternalRelease(); }
  // The cell's background at (10, 5)-(70, 27) on white.
  void Background(DibTarget& dib, BOOL bPressed = FALSE) {
    // White marks what the theme left alone, so a pixel that still reads kWhite was not drawn on.
    dib.Fill(0xFFFFFFFF);
    BOOL bDrag = FALSE;
    // Passed by reference. A theme that draws its own pressed look sets it back to FALSE, and the
    // tests read the result here.
    pressedAfter = bPressed;
    pm->DrawColumnBackground(CDC::FromHandle(dib.dc()), pColumn, kCell, pressedAfter, bDrag);
  }
  // Right and bottom are exclusive: the cell is 60 by 22 pixels and its last pixel is (69, 26),
  // which is why the probes use 69 and 26 rather than 70 and 27.
  static constexpr RECT kCell = {10, 5, 70, 27};
  Theme* pm;
  CXTPReportControl control;
  CXTPReportColumn* pColumn;
  BOOL pressedAfter = FALSE;
};

// The kind number does not identify a class, since the base and Office 2003 both report 0. That is
// why the control's default theme is checked with a dynamic_cast as well as by its number.
TEST(ReportThemesTest, KindsAndTheControlsOwnTheme) {
  const struct {
    CXTPReportPaintManager* pm;
    int nKind;
  } cases[] = {{new CXTPReportPaintManager(), 0},        {new CXTPReportThemeOffice2003(), 0},
               {new CXTPReportThemeOfficeXP(), 1},       {new CXTPReportThemeExplorer(), 2},
               {new CXTPReportThemeOffice2003Luna(), 3}, {new CXTPReportThemeResource(), 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.nKind, c.pm->m_nReportTheme);
    // Each table entry was made with new and is held by no control, so this gives back its one
    // reference.
    c.pm->InternalRelease();
  }
  CXTPReportControl control;
  EXPECT_NE(nullptr, dynamic_cast<CXTPReportThemeOfficeXP*>(control.GetPaintManager()));
  EXPECT_EQ(xtpReportThemeOfficeXP, control.GetPaintManager()->m_nReportTheme);
}

// The raised cell is a one pixel frame, light at the top left and dark at the bottom right, around
// an inside that DrawColumnBackground leaves untouched.
TEST(ReportThemesTest, OfficeXPRaisedCellAndMissingDivider) {
  ThemeFixture<CXTPReportThemeOfficeXP> f;
  DibTarget dib(80, 32);
  f.Background(dib);
  EXPECT_EQ(kLight, dib.Pixel(10, 5));
  EXPECT_EQ(kLight, dib.Pixel(10, 20)) << "left edge";
  EXPECT_EQ(kDark, dib.Pixel(69, 26));
  EXPECT_EQ(kDark, dib.Pixel(69, 15)) << "right edge";
  EXPECT_EQ(kWhite, dib.Pixel(40, 15)) << "the inside is the header's fill";
  f.pColumn->m_bDrawHeaderDivider = FALSE;
  f.Background(dib);
  // Covers x 69 from y 6 to 25. The corner pixels at y 5 and y 26 keep the colours of the top and
  // bottom lines, as the next two checks show.
  EXPECT_TRUE(dib.IsUniform({69, 6, 70, 26}, kFace)) << "the divider painted over";
  EXPECT_EQ(kLight, dib.Pixel(69, 5));
  EXPECT_EQ(kDark, dib.Pixel(69, 26));
}

TEST(ReportThemesTest, Office2003ShadowLinesAndEdges) {
  ThemeFixture<CXTPReportThemeOffice2003> f;
  DibTarget dib(80, 32);
  f.Background(dib);
  // One factor for each of the cell's last three rows: y 24 uses 0.25, y 25 uses 0.4 and y 26 uses
  // 0.6.
  const double factors[] = {0.25, 0.4, 0.6};
  for (int i = 0; i < 3; i++)
    EXPECT_TRUE(dib.IsUniform({10, 24 + i, 70, 25 + i},
                              CXTPReportPaintManager::BlendColors(kFace, kDark, factors[i])))
        << "shadow line " << i;
  // The separator starts two pixels below the cell's top, at y 7, and ends at y 22, four pixels
  // above the cell's bottom edge at 27, clear of the shadow lines.
  EXPECT_TRUE(dib.IsUniform({69, 7, 70, 23}, kDark)) << "separator";
  EXPECT_EQ(kWhite, dib.Pixel(69, 6));
  EXPECT_TRUE(dib.IsUniform({10, 7, 11, 23}, kLight)) << "left highlight without a neighbour";
  f.pColumn->m_bDrawHeaderDivider = FALSE;
  f.Background(dib);
  EXPECT_EQ(kWhite, dib.Pixel(69, 15)) << "no separator without the divider flag";
}

// The vertical middle of the sort mark's dark pixels in the mark's strip.
int SortMarkMiddle(CXTPReportPaintManager* pm, CXTPReportColumn* pColumn, BOOL bExternal) {
  // Draws the column as a 60 by 22 cell and notes the first and last row holding kDark between x
  // 13 and 28; the result is their mean. Rows 8 to 12 would give 10. The column has an empty
  // caption, so no text mixes with the mark.
  DibTarget dib(80, 32);
  dib.Fill(0xFFFFFFFF);
  pm->DrawColumn(CDC::FromHandle(dib.dc()), pColumn, nullptr, CRect(0, 0, 60, 22), bExternal);
  int top = -1, bottom = -1;
  for (int y = 0; y < 22; y++)
    if (dib.CountColor({13, y, 29, y + 1}, kDark) > 0) {
      if (top < 0) top = y;
      bottom = y;
    }
  // Minus one says that no mark was drawn, which the caller's ASSERT_GT on the base's result turns
  // into a failure instead of a meaningless comparison.
  return top < 0 ? -1 : (top + bottom) / 2;
}

// A cell that ends four pixels higher has its centre two pixels higher: 22 rows centre on 11, 18
// rows on 9. A drag image, drawn with bExternal TRUE, uses the full height and so matches the
// base.
TEST(ReportThemesTest, Office2003CellsAreFourPixelsShorterButNotDragImages) {
  ThemeFixture<CXTPReportThemeOffice2003> f;
  // Lives on the stack, so unlike the managers made with new it must not be released. It gets the
  // same dark and light colours as the fixture's theme so that only the position of the mark can
  // differ.
  CXTPReportPaintManager base;
  base.m_clrControlDark.SetCustomValue(kDark);
  base.m_clrControlLightLight.SetCustomValue(kLight);
  // Without an entry in the sort order the column has no mark to measure.
  f.control.GetColumns()->GetSortOrder()->Add(f.pColumn);
  f.pColumn->SetSortIncreasing(FALSE);  // pointing down
  const int nBase = SortMarkMiddle(&base, f.pColumn, FALSE);
  ASSERT_GT(nBase, 0);
  EXPECT_EQ(nBase - 2, SortMarkMiddle(f.pm, f.pColumn, FALSE)) << "the cell ends 4 pixels higher";
  EXPECT_EQ(SortMarkMiddle(&base, f.pColumn, TRUE), SortMarkMiddle(f.pm, f.pColumn, TRUE))
      << "a drag image has no shadow";
}

// The hex values are COLORREFs, with blue in the high byte and red in the low one: 0xFBDABE is
// RGB(190, 218, 251). Schemes 1 and 5 are expected to give the same colours.
TEST(ReportThemesTest, LunaSchemeColours) {
  const struct {
    int nScheme;
    COLORREF clrShadeBack, clrShadeBorder, clrLight, clrDark, clrShadow, clrSeparator, clrGrid;
  } cases[] = {
      {1, 0xFBDABE, 0xE0A47B, 0xFEECDD, 0xE2A981, 0x9C613B, 0xCB8C6A, 0xE1E9EA},
      {5, 0xFBDABE, 0xE0A47B, 0xFEECDD, 0xE2A981, 0x9C613B, 0xCB8C6A, 0xE1E9EA},
      {2, 0x91BAAF, 0x8FC4B5, 0xDEF7F4, 0x91C6B7, 0x588060, 0x588060, 0xE1E9EA},
      {3, 0xEBE5E5, 0xBDA4A5, 0xFAF4F3, 0xB59799, 0x947C7C, 0x8F6D6E, 0xEBE5E5},
  };
  for (const auto& c : cases) {
    // Declared before the paint manager so that the scheme is in force when RefreshMetrics reads
    // it, and destroyed after it.
    CXTPTestWindowsTheme scheme(c.nScheme);
    CXTPReportThemeOffice2003Luna pm;
    pm.RefreshMetrics();
    EXPECT_EQ(c.clrShadeBack, COLORREF(pm.m_clrGroupShadeBack)) << c.nScheme;
    EXPECT_EQ(c.clrShadeBorder, COLORREF(pm.m_clrGroupShadeBorder)) << c.nScheme;
    EXPECT_EQ(c.clrLight, COLORREF(pm.m_grcGradientColumn.clrLight_)) << c.nScheme;
    EXPECT_EQ(c.clrDark, COLORREF(pm.m_grcGradientColumn.clrDark_)) << c.nScheme;
    EXPECT_EQ(c.clrShadow, COLORREF(pm.m_clrGradientColumnShadow)) << c.nScheme;
    EXPECT_EQ(c.clrSeparator, COLORREF(pm.m_clrGradientColumnSeparator)) << c.nScheme;
    EXPECT_EQ(c.clrGrid, pm.GetGridColor()) << c.nScheme;
    // These two are the same under all four schemes of the table, so they are no columns of it.
    EXPECT_EQ(COLORREF(0x4B8EFE), COLORREF(pm.m_grcGradientColumnPushed.clrLight_));
    EXPECT_EQ(COLORREF(0xC9EEFD), COLORREF(pm.m_clrIndentControl));
  }
  // The classic look keeps the base's colours; with the scheme colours
  // switched off the group colours stay the base's while the scheme still
  // colours the columns.
  for (BOOL bDisable : {FALSE, TRUE}) {
    // The first pass runs the classic scheme 0 with Luna colours allowed, the second scheme 1 with
    // them switched off.
    CXTPTestWindowsTheme scheme(bDisable ? 1 : 0);
    XTPColorManager()->m_bDisableLunaColors = bDisable;
    CXTPReportThemeOffice2003Luna pm;
    pm.RefreshMetrics();
    EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNFACE), COLORREF(pm.m_clrGroupShadeBack)) << bDisable;
    EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNSHADOW), COLORREF(pm.m_clrGroupShadeBorder))
        << bDisable;
    if (bDisable) {
      // The same values as in the row for scheme 1 above: the switch does not reach the column
      // gradient and its shadow.
      EXPECT_EQ(COLORREF(0xE2A981), COLORREF(pm.m_grcGradientColumn.clrDark_));
      EXPECT_EQ(COLORREF(0x9C613B), COLORREF(pm.m_clrGradientColumnShadow));
      EXPECT_EQ(COLORREF(0x4B8EFE), COLORREF(pm.m_grcGradientColumnPushed.clrLight_));
    } else {
      EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNFACE), COLORREF(pm.m_grcGradientColumn.clrDark_));
      EXPECT_EQ(CXTPColorManager::GetColor(XPCOLOR_TOOLBAR_FACE),
                COLORREF(pm.m_clrGradientColumnShadow));
    }
    // The colour manager is shared by the whole process, so a flag left set would change the
    // colours in later tests.
    XTPColorManager()->m_bDisableLunaColors = FALSE;
  }
}

TEST(ReportThemesTest, LunaGradientCellPressedAndFooter) {
  CXTPTestWindowsTheme scheme(1);
  ThemeFixture<CXTPReportThemeOffice2003Luna> f;
  // The scheme above has to be in place by now, since this is where the theme takes its gradient
  // from it.
  f.pm->RefreshMetrics();
  DibTarget dib(80, 32);
  f.Background(dib);
  EXPECT_EQ(COLORREF(0xFEECDD), dib.Pixel(30, 5)) << "the gradient's light top";
  // The red part runs from 0xDD (221) at the top to 0x81 (129) at the bottom. Row 25 is the last
  // one above the shadow line and must have come within 8 of 129.
  EXPECT_NEAR(GetRValue(0xE2A981), GetRValue(dib.Pixel(30, 25)), 8) << "towards the dark end";
  EXPECT_TRUE(dib.IsUniform({10, 26, 70, 27}, 0x9C613B)) << "shadow line";
  EXPECT_TRUE(dib.IsUniform({69, 7, 70, 23}, 0xCB8C6A)) << "separator";
  // Spans y 8 to 23, one row lower than the separator on the right, which spans y 7 to 22.
  EXPECT_TRUE(dib.IsUniform({10, 8, 11, 24}, kLight)) << "left edge";
  f.Background(dib, TRUE);
  EXPECT_EQ(COLORREF(0x4B8EFE), dib.Pixel(30, 5)) << "the pressed gradient";
  EXPECT_FALSE(f.pressedAfter) << "and no inverted cell";
  // With the group box shown the cell has a shadow line on top.
  f.pm->SetReportControl(&f.control);
  f.control.m_bShowGroupBox = TRUE;
  f.Background(dib);
  EXPECT_TRUE(dib.IsUniform({10, 5, 70, 6}, 0x9C613B));
  f.pm->SetReportControl(nullptr);

  dib.Fill(0xFFFFFFFF);
  f.pm->FillFooter(CDC::FromHandle(dib.dc()), CRect(0, 0, 80, 30));
  const COLORREF clrDark = 0xE2A981, clrShadow = 0x9C613B;
  // The footer's first four rows from the top: the control's background, the shadow colour, then
  // two blends of the gradient's dark end with the shadow, at 0.25 and 0.1.
  const COLORREF rows[] = {COLORREF(f.pm->m_clrControlBack), clrShadow,
                           CXTPReportPaintManager::BlendColors(clrDark, clrShadow, 0.25),
                           CXTPReportPaintManager::BlendColors(clrDark, clrShadow, 0.1)};
  for (int y = 0; y < 4; y++) EXPECT_TRUE(dib.IsUniform({0, y, 80, y + 1}, rows[y])) << y;
  EXPECT_TRUE(dib.IsUniform({0, 29, 80, 30}, clrShadow));
  // The footer gradient runs the other way round from the header's: its red part grows downwards,
  // from the dark end towards the light one.
  EXPECT_LT(GetRValue(dib.Pixel(40, 5)), GetRValue(dib.Pixel(40, 27))) << "dark at the top";

  dib.Fill(0xFFFFFFFF);
  f.pm->DrawColumnFooterDivider(CDC::FromHandle(dib.dc()), f.pColumn, CRect(0, 0, 40, 30));
  // The divider is two lines side by side. The light one lies at x 40, just outside the 40 pixel
  // wide cell, and one row lower than the separator line at x 39.
  EXPECT_TRUE(dib.IsUniform({40, 6, 41, 27}, kLight));
  EXPECT_TRUE(dib.IsUniform({39, 5, 40, 26}, 0xCB8C6A));
  f.pColumn->m_bDrawFooterDivider = FALSE;
  dib.Fill(0xFFFFFFFF);
  f.pm->DrawColumnFooterDivider(CDC::FromHandle(dib.dc()), f.pColumn, CRect(0, 0, 40, 30));
  EXPECT_TRUE(dib.IsUniform({0, 0, 80, 32}, kWhite));
}

TEST(ReportThemesTest, ExplorerClassicFrames) {
  RecordingTheme::Options o;
  o.bXtpWrapper = true;
  o.classes = {L"HEADER", L"BUTTON"};
  // With false the recorder stands for a system without a visual style, so the theme has to draw
  // its frames from its own colours. The recorder must exist before RefreshMetrics.
  RecordingTheme theme(o, false);
  ThemeFixture<CXTPReportThemeExplorer> f;
  f.pm->RefreshMetrics();
  EXPECT_FALSE(f.pm->IsColumnHotTrackingEnabled()) << "no hot cells without a visual style";
  DibTarget dib(80, 32);
  f.Background(dib);
  // Two nested frames: the outer one runs from (10, 5) to (69, 26) and the inner one from (11, 6)
  // to (68, 25), each with its own pair of colours.
  EXPECT_EQ(kLight, dib.Pixel(10, 5));
  EXPECT_EQ(kText, dib.Pixel(69, 26)) << "outer frame";
  EXPECT_EQ(kFace, dib.Pixel(11, 6));
  EXPECT_EQ(kDark, dib.Pixel(68, 25)) << "inner frame";
  f.Background(dib, TRUE);
  EXPECT_FALSE(f.pressedAfter);
  EXPECT_EQ(kDark, dib.Pixel(10, 5));
  EXPECT_EQ(kDark, dib.Pixel(69, 26)) << "pressed: a flat dark frame";
  // The pressed frame is one pixel thick, so the place of the inner frame is left untouched.
  EXPECT_EQ(kWhite, dib.Pixel(11, 6));
  f.pColumn->m_bDrawHeaderDivider = FALSE;
  f.Background(dib);
  // Two pixels wide, x 68 and 69, where Office XP needs one, because the right edges of both
  // frames have to go.
  EXPECT_TRUE(dib.IsUniform({68, 6, 70, 25}, kFace)) << "the divider painted over";
  EXPECT_EQ(kLight, dib.Pixel(69, 5));
  EXPECT_EQ(kDark, dib.Pixel(69, 25));
  // The image glyphs: the base's answer.
  CXTPReportPaintManager base;
  // A null device context asks for the size alone, so the comparison needs no bitmap.
  EXPECT_EQ(base.DrawGlyph(nullptr, CRect(0, 0, 20, 20), 3),
            f.pm->DrawGlyph(nullptr, CRect(0, 0, 20, 20), 3));
  // Covers the whole test: neither the frames nor the glyph went through the visual style.
  EXPECT_TRUE(theme.Calls().empty());
}

TEST(ReportThemesTest, ExplorerVisualStyleParts) {
  RecordingTheme::Options o;
  o.bXtpWrapper = true;
  o.classes = {L"HEADER", L"BUTTON"};
  o.partSize = SIZE{13, 13};
  RecordingTheme theme(o);
  ThemeFixture<CXTPReportThemeExplorer> f;
  f.pm->RefreshMetrics();
  EXPECT_TRUE(f.pm->IsColumnHotTrackingEnabled());
  // Hot tracking takes both a visual style and this flag; here the style is still active and the
  // flag alone turns it off.
  f.pm->m_bHotTracking = FALSE;
  EXPECT_FALSE(f.pm->IsColumnHotTrackingEnabled());
  DibTarget dib(80, 32);
  // Drops what was recorded while the theme was set up, so that the calls can be counted from
  // index 0 below.
  theme.Clear();
  f.Background(dib);
  f.Background(dib, TRUE);
  EXPECT_FALSE(f.pressedAfter);
  // Check-box glyphs as the button's check box part; others as images.
  const struct { int nGlyph, nState; } glyphs[] = {{2, 1}, {3, 5}, {4, 4}, {5, 8}, {8, 9}};
  // Each pair gives the glyph index asked for and the part state it must be drawn with; the
  // recorded states are compared further down in the same order.
  for (const auto& g : glyphs)
    EXPECT_EQ(CSize(13, 13),
              f.pm->DrawGlyph(CDC::FromHandle(dib.dc()), CRect(0, 0, 20, 21), g.nGlyph));
  EXPECT_EQ(CSize(13, 13), f.pm->DrawGlyph(nullptr, CRect(0, 0, 20, 21), 3)) << "measure only";
  f.pm->DrawGlyph(CDC::FromHandle(dib.dc()), CRect(0, 0, 20, 21), 0);
  const std::vector<ThemeCall>& calls = theme.Calls();
  // Two cell backgrounds and five check box glyphs. Measuring with a null device context and
  // drawing glyph 0 add no call. An ASSERT, because the entries are indexed right after it.
  ASSERT_EQ(7u, calls.size());
  EXPECT_EQ(L"HEADER", calls[0].cls);
  EXPECT_EQ(1, calls[0].part);
  EXPECT_EQ(1, calls[0].state) << "normal";
  EXPECT_EQ(10, calls[0].rect.left);
  EXPECT_EQ(27, calls[0].rect.bottom);
  EXPECT_EQ(3, calls[1].state) << "pressed";
  for (size_t i = 0; i < 5; i++) {
    EXPECT_EQ(L"BUTTON", calls[2 + i].cls);
    EXPECT_EQ(3, calls[2 + i].part);
    EXPECT_EQ(glyphs[i].nState, calls[2 + i].state);
    // The 13 by 13 glyph is centred vertically only: (21 - 13) / 2 gives a top of 4, while the
    // left edge is at 1 and not at the 3 that centring in 20 pixels would give.
    EXPECT_EQ(1, calls[2 + i].rect.left);
    EXPECT_EQ(4, calls[2 + i].rect.top) << "centred";
    EXPECT_EQ(14, calls[2 + i].rect.right);
  }
}

// The theme images are one process-wide object, so each test here leaves it without a theme by
// loading an INI name that does not exist.
class ReportResourceTheme : public ::testing::Test {
 protected:
  void TearDown() override { XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI"); }
  static void LoadTheme(LPCWSTR pszIni) {
    // A failing ASSERT leaves just this helper and not the test that called it; the test then runs
    // on and fails at its colours.
    ASSERT_TRUE(XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), pszIni));
  }
};

TEST_F(ReportResourceTheme, Office2010BlackColoursAndExpandButton) {
  LoadTheme(L"OFFICE2010BLACK_INI");
  CXTPReportControl control;
  auto* pm = new CXTPReportThemeResource();
  // The control takes the paint manager over, so the test does not release it. No RefreshMetrics
  // call is needed before the colours are read.
  control.SetPaintManager(pm);
  EXPECT_EQ(RGB(234, 234, 234), COLORREF(pm->m_grcGradientColumn.clrLight_));
  EXPECT_EQ(RGB(196, 196, 196), COLORREF(pm->m_grcGradientColumn.clrDark_));
  EXPECT_EQ(RGB(253, 228, 160), COLORREF(pm->m_grcGradientColumnPushed.clrLight_));
  EXPECT_EQ(RGB(60, 60, 60), COLORREF(pm->m_clrGradientColumnShadow));
  EXPECT_EQ(RGB(150, 150, 150), COLORREF(pm->m_clrGradientColumnSeparator));
  EXPECT_EQ(RGB(130, 130, 130), COLORREF(pm->m_clrGroupBoxBack));
  EXPECT_EQ(RGB(255, 255, 255), COLORREF(pm->m_clrGroupBoxText));
  EXPECT_EQ(RGB(190, 190, 190), COLORREF(pm->m_clrGroupShadeBack));
  EXPECT_EQ(RGB(80, 80, 80), COLORREF(pm->m_clrGroupShadeBorder));
  EXPECT_EQ(RGB(210, 210, 210), COLORREF(pm->m_clrIndentControl));
  EXPECT_EQ(RGB(252, 226, 150), COLORREF(pm->m_clrHighlight));
  EXPECT_EQ(RGB(0, 0, 0), COLORREF(pm->m_clrHighlightText));
  EXPECT_EQ(4, pm->m_nGroupUnderlineStyle);
  // Copies of the others.
  EXPECT_EQ(RGB(234, 234, 234), COLORREF(pm->m_grcGradientColumnHot.clrLight_));
  // Takes the value of the group box text, as the item border below takes that of the group shade
  // border.
  EXPECT_EQ(RGB(255, 255, 255), COLORREF(pm->m_clrGroupRowText));
  EXPECT_EQ(RGB(80, 80, 80), COLORREF(pm->m_clrGroupBoxItemBorder));

  // The theme's expand button: expanded, expanded hot, collapsed, collapsed hot.
  CXTPReportGroupRow* pGroup = control.CreateGroupRow();
  // Ties the row to the control, whose m_pHotExpandButtonRow decides whether its button is drawn
  // hot.
  pGroup->InitRow(&control, control.GetSectionBody(), nullptr);
  DibTarget dib(40, 20);
  std::vector<COLORREF> centres;
  // Fills centres in the order expanded, expanded hot, collapsed, collapsed hot, which the
  // comparisons after the loop rely on.
  for (BOOL bExpanded : {TRUE, FALSE})
    for (BOOL bHot : {FALSE, TRUE}) {
      pGroup->m_bExpanded = bExpanded;
      control.m_pHotExpandButtonRow = bHot ? pGroup : nullptr;
      dib.Fill(0xFFFFFFFF);
      CRect rc(0, 0, 30, 19);
      EXPECT_EQ(CSize(11, 11), pm->DrawCollapsedBitmap(CDC::FromHandle(dib.dc()), pGroup, rc));
      // DrawCollapsedBitmap narrows the rectangle it is given to the button's x 4 to 12, nine
      // pixels, although the size it returns is 11 by 11. It therefore needs a fresh rectangle on
      // each pass.
      EXPECT_EQ(4, rc.left);
      EXPECT_EQ(13, rc.right);
      EXPECT_EQ(kWhite, dib.Pixel(3, 9));
      EXPECT_NE(kWhite, dib.Pixel(4, 5)) << "the button from y 5 to 13";
      EXPECT_EQ(kWhite, dib.Pixel(8, 4));
      EXPECT_EQ(kWhite, dib.Pixel(8, 14));
      // The glyph across the middle (y 9); the plus's upright at x 8.
      EXPECT_NE(dib.Pixel(7, 8), dib.Pixel(7, 9));
      // Above the crossbar the pixel at x 8 differs from its left neighbour when the glyph is a
      // plus, so the two sides agree for a collapsed row and for an expanded one.
      EXPECT_EQ(!bExpanded, dib.Pixel(8, 7) != dib.Pixel(7, 7)) << bExpanded;
      // A point on the button's face away from the glyph, so that it changes with the hot state
      // and not with plus or minus.
      centres.push_back(dib.Pixel(5, 6));
    }
  // Cleared before the row is released, so that the control is not left pointing at it.
  control.m_pHotExpandButtonRow = nullptr;
  EXPECT_NE(centres[0], centres[1]) << "hot";
  EXPECT_NE(centres[2], centres[3]) << "hot";
  EXPECT_EQ(centres[0], centres[2]);
  CRect rc(0, 0, 30, 19);
  EXPECT_EQ(CSize(11, 11), pm->DrawCollapsedBitmap(nullptr, pGroup, rc)) << "measure only";
  pGroup->InternalRelease();
}

TEST_F(ReportResourceTheme, WithoutAnIniTheBuiltInColoursAndButtons) {
  // Makes the test independent of whatever theme was loaded before it; the ASSERT confirms that
  // none is left.
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  ASSERT_FALSE(XTPResourceImages()->IsLoaded());
  CXTPReportControl control;
  auto* pm = new CXTPReportThemeResource();
  control.SetPaintManager(pm);
  const struct {
    COLORREF got, want;
  } cases[] = {
      {pm->m_grcGradientColumnPushed.clrLight_, 0xFFDDC4},
      {pm->m_grcGradientColumnPushed.clrDark_, 0xFFFDFC},
      {pm->m_grcGradientColumn.clrLight_, 0xFFFDFC},
      {pm->m_grcGradientColumn.clrDark_, 0xFFDDC4},
      {pm->m_grcGradientColumnHot.clrLight_, 0xFFFDFC},
      {pm->m_clrGradientColumnShadow, 0xCF9365},
      {pm->m_clrGradientColumnSeparator, 0xFFC69A},
      {pm->m_clrGroupBoxBack, 0xFFEFE3},
      {pm->m_clrGroupBoxText, 0x2C4B32},
      {pm->m_clrGroupRowText, 0x2C4B32},
      {pm->m_clrGroupShadeBack, 0xFBDABE},
      {pm->m_clrGroupShadeBorder, 0xD99D6F},
      {pm->m_clrGroupBoxItemBorder, 0xD99D6F},
      {pm->m_clrIndentControl, 0xC9EEFD},
  };
  for (size_t i = 0; i < std::size(cases); i++) EXPECT_EQ(cases[i].want, cases[i].got) << i;
  EXPECT_EQ(CXTPColorManager::GetColor(COLOR_HIGHLIGHTTEXT), COLORREF(pm->m_clrHighlightText));
  // No picture: the base's glyph buttons.
  CXTPReportGroupRow* pGroup = control.CreateGroupRow();
  pGroup->InitRow(&control, control.GetSectionBody(), nullptr);
  CXTPReportPaintManager base;
  CRect rcBase(0, 0, 30, 19), rc(0, 0, 30, 19);
  // Both the returned size and the changed rectangle have to match the base, so each manager gets
  // its own copy of the rectangle.
  EXPECT_EQ(base.DrawCollapsedBitmap(nullptr, pGroup, rcBase),
            pm->DrawCollapsedBitmap(nullptr, pGroup, rc));
  EXPECT_EQ(rcBase, rc);
  pGroup->InternalRelease();
}

TEST_F(ReportResourceTheme, MissingKeysKeepAColourInsteadOfNone) {
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  const char kIni[] =
      "[ReportControl]\r\nNormalColumnDark=1 2 3\r\nColumnSeparator=4 5 6\r\n"
      "GroupShadeBorderLineStyle=2\r\n";
  // The length leaves out the string's terminating zero, which is no part of the INI text.
  XTPResourceImages()->ParseIniText(reinterpret_cast<const BYTE*>(kIni), sizeof(kIni) - 1);
  ASSERT_TRUE(XTPResourceImages()->IsLoaded());
  CXTPReportThemeResource pm;
  pm.RefreshMetrics();
  EXPECT_EQ(RGB(1, 2, 3), COLORREF(pm.m_grcGradientColumn.clrDark_));
  EXPECT_EQ(RGB(4, 5, 6), COLORREF(pm.m_clrGradientColumnSeparator));
  EXPECT_EQ(2, pm.m_nGroupUnderlineStyle);
  // Missing: the built-in gradients and shadow, the base's other colours.
  EXPECT_EQ(COLORREF(0xFFFDFC), COLORREF(pm.m_grcGradientColumn.clrLight_));
  // The gradients are filled in end by end: the light end falls back to the built-in colour even
  // though the INI supplied the dark end of the same column gradient.
  EXPECT_EQ(COLORREF(0xFFDDC4), COLORREF(pm.m_grcGradientColumnPushed.clrLight_));
  EXPECT_EQ(COLORREF(0xCF9365), COLORREF(pm.m_clrGradientColumnShadow));
  // From here on the fallback is a system colour and not the built-in one; the group box back, for
  // instance, is not the 0xFFEFE3 used when no INI is loaded.
  EXPECT_EQ(CXTPColorManager::GetColor(COLOR_HIGHLIGHT), COLORREF(pm.m_clrHighlight));
  EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNSHADOW), COLORREF(pm.m_clrGroupBoxBack));
  EXPECT_EQ(CXTPColorManager::GetColor(COLOR_BTNFACE), COLORREF(pm.m_clrGroupShadeBack));
}

TEST_F(ReportResourceTheme, ColoursFromABaseColourKeepItsHue) {
  CXTPReportThemeResource pm;
  // Has to be set before RefreshMetrics, which derives the other colours from it.
  pm.m_clrThemeBase = RGB(255, 0, 0);
  pm.RefreshMetrics();
  const COLORREF colours[] = {pm.m_grcGradientColumn.clrLight_,
                              pm.m_grcGradientColumn.clrDark_,
                              pm.m_grcGradientColumnPushed.clrLight_,
                              pm.m_clrGradientColumnShadow,
                              pm.m_clrGradientColumnSeparator,
                              pm.m_clrGroupBoxBack,
                              pm.m_clrGroupBoxText,
                              pm.m_clrGroupShadeBack};
  for (COLORREF c : colours) {
    // Pure red has equal green and blue parts, and a shade that keeps the hue keeps them equal;
    // the tolerance of 1 allows for rounding.
    EXPECT_GT(GetRValue(c), GetGValue(c)) << std::hex << c;
    EXPECT_NEAR(GetGValue(c), GetBValue(c), 1) << std::hex << c;
  }
  // Lighter to darker as the lightness falls: 239, 227, 212, 192, 145, 79.
  EXPECT_GT(GetGValue(colours[0]), GetGValue(colours[5]));
  EXPECT_GT(GetGValue(colours[5]), GetGValue(colours[1]));
  EXPECT_GT(GetGValue(colours[1]), GetGValue(colours[4]));
  // Compares red instead of green. In a fully saturated red, green rises with lightness only in
  // the upper half, for example 2 * 212 - 255 = 169, and is 0 in the lower half, where red is what
  // falls.
  EXPECT_GT(GetRValue(colours[4]), GetRValue(colours[6]));
  EXPECT_EQ(COLORREF(pm.m_grcGradientColumn.clrDark_),
            COLORREF(pm.m_grcGradientColumnPushed.clrLight_));
}

TEST_F(ReportResourceTheme, CellsFooterSortMarkAndDragImage) {
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  ThemeFixture<CXTPReportThemeResource> f;
  f.pm->RefreshMetrics();
  DibTarget dib(80, 32);
  f.Background(dib, TRUE);
  EXPECT_EQ(COLORREF(0xFFDDC4), dib.Pixel(30, 5)) << "pressed gradient";
  EXPECT_FALSE(f.pressedAfter);
  EXPECT_TRUE(dib.IsUniform({10, 26, 70, 27}, 0xCF9365)) << "shadow line";
  EXPECT_TRUE(dib.IsUniform({69, 7, 70, 23}, 0xFFC69A)) << "separator";
  // The same strip in which the Luna test finds its light left edge.
  EXPECT_EQ(0, dib.CountColor({10, 8, 11, 24}, kLight)) << "no left edge";

  dib.Fill(0xFFFFFFFF);
  f.pm->FillFooter(CDC::FromHandle(dib.dc()), CRect(0, 0, 80, 30));
  // The first row is where this footer departs from Luna's, which starts with the control's
  // background; the shadow line below it is common to both.
  EXPECT_TRUE(dib.IsUniform({0, 0, 80, 1}, 0xFFEFE3)) << "the top line in the group box colour";
  EXPECT_TRUE(dib.IsUniform({0, 1, 80, 2}, 0xCF9365));

  // Without sort glyphs: a filled triangle in the separator colour.
  const struct {
    BOOL bDown;
    // Offsets from the centre row 10 of the 16 by 20 rectangle. Pointing down, the tip is probed
    // at y 12, the base at y 8 and the empty place beyond the tip at y 14; pointing up mirrors
    // this.
    int dyTip, dyBase;
  } marks[] = {{TRUE, 2, -2}, {FALSE, -2, 2}};
  for (const auto& m : marks) {
    dib.Fill(0xFFFFFFFF);
    f.pm->DrawSortTriangle(CDC::FromHandle(dib.dc()), CRect(0, 0, 16, 20), m.bDown, 0, FALSE);
    EXPECT_EQ(COLORREF(0xFFC69A), dib.Pixel(8, 10));
    EXPECT_EQ(COLORREF(0xFFC69A), dib.Pixel(8, 10 + m.dyTip)) << "tip";
    EXPECT_EQ(COLORREF(0xFFC69A), dib.Pixel(5, 10 + m.dyBase)) << "base";
    EXPECT_EQ(kWhite, dib.Pixel(8, 10 + 2 * m.dyTip)) << "beyond the tip";
    dib.Fill(0xFFFFFFFF);
    f.pm->DrawSortTriangle(CDC::FromHandle(dib.dc()), CRect(0, 0, 10, 20), m.bDown, 0, FALSE);
    // In a rectangle 10 pixels wide, against 16 above, the mark is left out altogether and not
    // clipped.
    EXPECT_TRUE(dib.IsUniform({0, 0, 80, 32}, kWhite)) << "too narrow";
  }
  // The Explorer theme's own sort mark draws alike.
  CXTPReportThemeExplorer explorer;
  explorer.m_clrGradientColumnSeparator.SetCustomValue(0xFFC69A);
  dib.Fill(0xFFFFFFFF);
  explorer.DrawSortTriangle(CDC::FromHandle(dib.dc()), CRect(0, 0, 16, 20), TRUE, 0);
  // The tip of the downward mark, at the same place as in the resource theme.
  EXPECT_EQ(COLORREF(0xFFC69A), dib.Pixel(8, 12));

  // A drag image: the column gradient in a shadow frame.
  dib.Fill(0xFFFFFFFF);
  f.pm->DrawColumn(CDC::FromHandle(dib.dc()), f.pColumn, nullptr, CRect(10, 5, 70, 27), TRUE);
  // The four corners and a point on the top edge, all of which belong to the frame.
  for (POINT pt : {POINT{10, 5}, POINT{69, 5}, POINT{10, 26}, POINT{69, 26}, POINT{40, 5}})
    EXPECT_EQ(COLORREF(0xCF9365), dib.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
  EXPECT_TRUE(dib.IsUniform({11, 6, 69, 7}, 0xFFFDFC, 3)) << "the light top inside";
}

// The pixels of a column cell drawn by pm with the caption in upper case
// or not.
std::vector<COLORREF> CellPixels(CXTPReportPaintManager* pm, CXTPReportColumn* pColumn,
                                 BOOL bUpperCase) {
  // The flag stays set on the manager afterwards, so every call sets it anew and no result depends
  // on the call before. Two equal results mean the two cells are identical in every pixel.
  pm->m_bUpperCaseCaptions = bUpperCase;
  DibTarget dib(100, 22);
  dib.Fill(0xFFFFFFFF);
  pm->DrawColumn(CDC::FromHandle(dib.dc()), pColumn, nullptr, CRect(0, 0, 100, 22));
  std::vector<COLORREF> pixels;
  for (int y = 0; y < 22; y++)
    for (int x = 0; x < 100; x++) pixels.push_back(dib.Pixel(x, y));
  return pixels;
}

TEST_F(ReportResourceTheme, ColumnCaptionsAsGivenAndFilledSortMarks) {
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  CXTPReportControl control;
  auto* pm = new CXTPReportThemeResource();
  control.SetPaintManager(pm);
  // Not attached to a control, so the test releases it at the end.
  auto* pBase = new CXTPReportPaintManager();
  CXTPReportColumn* pColumn = new CXTPReportColumn(0, L"mmm", 100);
  control.GetColumns()->Add(pColumn);
  EXPECT_EQ(CellPixels(pm, pColumn, FALSE), CellPixels(pm, pColumn, TRUE)) << "never upper case";
  // Shows that the caption and the flag do make a difference in the base, without which the
  // equality above would prove nothing.
  EXPECT_NE(CellPixels(pBase, pColumn, FALSE), CellPixels(pBase, pColumn, TRUE)) << "the base's";
  // Sorted: the resource theme's triangle in the separator colour.
  control.GetColumns()->GetSortOrder()->Add(pColumn);
  const COLORREF kMark = RGB(1, 120, 240);
  pm->m_clrGradientColumnSeparator.SetCustomValue(kMark);
  // Both managers get the mark's colour, so a base cell without it shows that the base draws its
  // sort mark in other colours.
  pBase->m_clrGradientColumnSeparator.SetCustomValue(kMark);
  pColumn->m_bDrawHeaderDivider = FALSE;  // the separator itself out of the way
  const std::vector<COLORREF> themed = CellPixels(pm, pColumn, FALSE);
  const std::vector<COLORREF> base = CellPixels(pBase, pColumn, FALSE);
  // More pixels than a thin outline of so small a mark would be likely to give, while the divider
  // that shares the colour has been switched off.
  EXPECT_GT(std::count(themed.begin(), themed.end(), kMark), 15);
  EXPECT_EQ(0, std::count(base.begin(), base.end(), kMark));
  pBase->InternalRelease();
}

TEST_F(ReportResourceTheme, NoGroupByTextWithoutItsBox) {
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  CXTPReportControl control;
  auto* pm = new CXTPReportThemeResource();
  control.SetPaintManager(pm);
  auto* pBase = new CXTPReportPaintManager();
  CXTPReportControl baseControl;
  baseControl.SetPaintManager(pBase);
  // An empty text would draw nothing in either theme and hide the difference looked for below.
  ASSERT_FALSE(pm->m_strNoGroupBy.IsEmpty());
  for (CXTPReportPaintManager* p : {static_cast<CXTPReportPaintManager*>(pm), pBase}) {
    // The planted colour marks the box behind the text, so counting it tells the box from the
    // letters.
    p->m_clrHeaderControl.SetCustomValue(kFace);
    DibTarget dib(400, 24);
    dib.Fill(0xFFFFFFFF);
    p->DrawNoGroupByText(CDC::FromHandle(dib.dc()), CRect(4, 2, 400, 20));
    // One check for both managers: the base must cover more than 100 pixels with the box colour,
    // and the resource theme must not.
    EXPECT_EQ(p == pBase, dib.CountColor({0, 0, 400, 24}, kFace) > 100) << p->m_nReportTheme;
  }
}

}  // namespace
