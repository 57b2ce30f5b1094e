// The base paint manager's drawing and measuring: lines and rectangles by
// colour index, image fitting, glyphs, captions (embossed, mnemonics, two
// lines), special buttons and the popup animations, probed in DIBs.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::RecordingTheme;

// These are COLORREFs, which keep red in the low byte, while Fill and Argb on the DIB take
// 0xAARRGGBB. Red is therefore RGB(255, 0, 0) when a pixel is compared but 0xFFFF0000 when the
// surface is filled; mixing the two forms swaps red and blue.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The bounding box of the pixels of one colour.
CRect ColorBounds(const DibTarget& target, COLORREF clr) {
  // The box starts inside out, so the first matching pixel sets all four sides at once. Without a
  // match it stays inverted, with left greater than right, and IsRectEmpty is true. Two blank
  // surfaces thus compare equal, which is why several tests first assert that there is some ink.
  CRect rc(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = 0; y < target.height(); y++)
    for (int x = 0; x < target.width(); x++)
      if (target.Pixel(x, y) == clr) {
        rc.left = std::min(rc.left, static_cast<LONG>(x));
        rc.top = std::min(rc.top, static_cast<LONG>(y));
        // Right and bottom are exclusive, as in any Windows RECT: a last pixel at (15, 16) gives
        // right 16 and bottom 17.
        rc.right = std::max(rc.right, static_cast<LONG>(x + 1));
        rc.bottom = std::max(rc.bottom, static_cast<LONG>(y + 1));
      }
  return rc;
}

// Counts the pixels unlike one colour. On a surface filled with that colour, zero means that
// nothing was drawn, and a positive count means something was, whatever its colour.
int CountNot(const DibTarget& target, COLORREF clr) {
  return target.width() * target.height() -
         target.CountColor(CRect(0, 0, target.width(), target.height()), clr);
}

// Joins a theme, a bar with one button and a DC over a 60 by 40 DIB. A test sets colours or flags
// on the theme, calls a drawing method with m_dc and then reads pixels from m_target. Static
// methods of the paint manager have no theme object to read, so their colours are set through
// SetGlobalColor; instance methods can take theirs from m_theme's own members.
class PaintManagerDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_theme.RefreshMetrics();
    m_target.Fill(0xFFFFFFFF);
    m_pBar->m_pPaintManager = &m_theme;
    // The theme is a fixture member and not a heap object, so reference counting must never bring
    // about its deletion. The extra reference balances the one the bar gives up when it is
    // deleted.
    m_theme.InternalAddRef();  // the bar releases one
    m_pControl = m_pBar->GetControls()->Add(xtpControlButton, 100);
  }
  void TearDown() override {
    // The bar goes first, while the theme it points to is still alive; the members are destroyed
    // only after TearDown returns.
    delete m_pBar;
    // The colour manager is shared by the whole process. An override left behind would change the
    // colours seen by the tests that run next.
    for (int nIndex : m_customColors) XTPColorManager()->SetColor(nIndex, XTP_COLOR_UNSET);
  }
  // Overrides a system colour index for the whole process and remembers the index for TearDown.
  // Setting the same index twice is harmless, as it is then just unset twice.
  void SetGlobalColor(int nIndex, COLORREF clr) {
    XTPColorManager()->SetColor(nIndex, clr);
    m_customColors.push_back(nIndex);
  }
  void Clear() { m_target.Fill(0xFFFFFFFF); }
  // The regular font without smoothing, so that text pixels have one colour.
  CFont* SharpFont() {
    // The font is made on the first call and kept, so later calls return the same handle and a
    // test can compare it with the font found in a DC. Callers select the old font back before
    // they end.
    if (!m_fontSharp.GetSafeHandle()) {
      LOGFONT lf = {};
      m_theme.GetRegularFont()->GetLogFont(&lf);
      lf.lfQuality = NONANTIALIASED_QUALITY;
      m_fontSharp.CreateFontIndirect(&lf);
    }
    return &m_fontSharp;
  }
  CFont m_fontSharp;

  CXTPCommandBarsOffice2000Theme m_theme;
  // The target must be declared before m_dc, which is built on it: members are constructed in this
  // order and destroyed in reverse, so the DC never outlives its surface.
  DibTarget m_target{60, 40};
  zel::testing::DibDC m_dc{m_target};
  // Owned by the fixture and deleted in TearDown. Tests that give the bar a window destroy that
  // window themselves and leave the object alone.
  CXTPTestCommandBar* m_pBar = new CXTPTestCommandBar;
  CXTPControl* m_pControl = nullptr;
  std::vector<int> m_customColors;
};

TEST_F(PaintManagerDrawingTest, DrawLineNeverDrawsItsEndPoint) {
  SetGlobalColor(COLOR_3DSHADOW, kRed);
  // From (5, 2) to (5, 8) the line covers y = 2 to 7, six pixels, just as GDI's LineTo leaves out
  // its end point. A caller who wants the last pixel has to pass a coordinate one further.
  CXTPPaintManager::DrawLine(&m_dc, 5, 2, 5, 8, COLOR_3DSHADOW);
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 60, 40), kRed), 6);
  EXPECT_TRUE(m_target.IsUniform(CRect(5, 2, 6, 8), kRed));
  EXPECT_EQ(m_target.Pixel(5, 8), kWhite);
  Clear();
  CXTPPaintManager::DrawLine(&m_dc, 3, 4, 13, 4, COLOR_3DSHADOW);
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 60, 40), kRed), 10);
  EXPECT_EQ(m_target.Pixel(13, 4), kWhite);
  Clear();
  // The diagonal shows that the rule holds in both directions at once: (9, 9) is the last pixel
  // painted.
  CXTPPaintManager::DrawLine(&m_dc, 0, 0, 10, 10, COLOR_3DSHADOW);
  EXPECT_EQ(m_target.Pixel(9, 9), kRed);
  EXPECT_EQ(m_target.Pixel(10, 10), kWhite);
}

TEST_F(PaintManagerDrawingTest, FillAndFrameRectByColourIndex) {
  SetGlobalColor(COLOR_3DFACE, kBlue);
  SetGlobalColor(COLOR_3DSHADOW, kRed);
  const CRect rc(10, 10, 30, 20);
  // The rectangle less its one-pixel frame, so that the inside can be checked apart from the
  // border.
  const CRect rcInside(11, 11, 29, 19);
  // An index of -1 leaves out the pen or the brush. When pen and brush are the same index, the
  // frame cannot be told from the fill, so the whole rectangle has one colour.
  const struct {
    int nPen, nBrush;
    COLORREF clrFrame, clrInside;
  } cases[] = {
      {COLOR_3DFACE, COLOR_3DFACE, kBlue, kBlue},   // fill only
      {COLOR_3DSHADOW, -1, kRed, kWhite},           // frame only
      {COLOR_3DSHADOW, COLOR_3DFACE, kRed, kBlue},  // both
      {-1, -1, kWhite, kWhite},
  };
  for (const auto& c : cases) {
    // Tells the rows apart in a failure message: COLOR_3DSHADOW is 16 and COLOR_3DFACE is 15, so
    // the rows read 1515, 1599, 1615 and -101.
    SCOPED_TRACE(c.nPen * 100 + c.nBrush);
    Clear();
    CXTPPaintManager::FillAndFrameRect(&m_dc, rc, c.nPen, c.nBrush);
    EXPECT_TRUE(m_target.IsUniform(rcInside, c.clrInside));
    EXPECT_EQ(m_target.Pixel(10, 10), c.clrFrame);
    // The frame's far corner is (29, 19), inside the exclusive right and bottom of 30 and 20; the
    // pixel at (30, 20) must stay white.
    EXPECT_EQ(m_target.Pixel(29, 19), c.clrFrame);
    EXPECT_EQ(m_target.Pixel(30, 20), kWhite);
  }
}

TEST_F(PaintManagerDrawingTest, FitImageSizeKeepsTheAspect) {
  // The arguments are an id, a width and a height. The image with width 0 has no aspect to keep,
  // so the requested size comes back unchanged, as it does for a null icon.
  CXTPImageManagerIcon wide(1, 32, 16), tall(2, 16, 32), flat(3, 0, 16);
  // The larger side is brought to 16 and the other follows in proportion: 32 by 16 becomes 16 by
  // 16 * 16 / 32 = 8, and the tall image gives 8 by 16.
  EXPECT_EQ(CXTPPaintManager::FitImageSize(&wide, 16, 16), CSize(16, 8));
  EXPECT_EQ(CXTPPaintManager::FitImageSize(&tall, 16, 16), CSize(8, 16));
  EXPECT_EQ(CXTPPaintManager::FitImageSize(&flat, 16, 16), CSize(16, 16));
  EXPECT_EQ(CXTPPaintManager::FitImageSize(nullptr, 20, 24), CSize(20, 24));
  // One pixel of slack keeps the width.
  CXTPImageManagerIcon almost(4, 16, 17);
  // An image of 16 by 17 is one pixel too high for the box. Scaling it would cost a column of
  // width, so it is let through at its own size and the result may exceed the requested height by
  // one.
  EXPECT_EQ(CXTPPaintManager::FitImageSize(&almost, 16, 16), CSize(16, 17));
}

TEST_F(PaintManagerDrawingTest, CustomSizesSwapOnVerticalBars) {
  // A custom width counts along the bar. On a horizontal bar 80 replaces the 30 in cx; on a
  // vertical one cx keeps its 30 and 80 replaces the 22 in cy.
  m_pControl->m_nWidth = 80;
  EXPECT_EQ(CXTPPaintManager::ApplyCustomControlSize(m_pControl, 30, 22, FALSE), CSize(80, 22));
  EXPECT_EQ(CXTPPaintManager::ApplyCustomControlSize(m_pControl, 30, 22, TRUE), CSize(30, 80));
}

TEST_F(PaintManagerDrawingTest, CheckAndOptionGlyphs) {
  // The argument after the rectangle says whether to draw. With FALSE the glyph only reports its
  // size, so an empty rectangle is allowed and the surface stays white.
  EXPECT_EQ(m_theme.DrawCheckBoxGlyph(&m_dc, CRect(0, 0, 0, 0), FALSE, FALSE, FALSE, 0, TRUE),
            CSize(13, 13));
  EXPECT_EQ(m_theme.DrawRadioButtonGlyph(&m_dc, CRect(0, 0, 0, 0), FALSE, FALSE, FALSE, 1, TRUE),
            CSize(13, 13));
  EXPECT_EQ(CountNot(m_target, kWhite), 0);
  EXPECT_EQ(m_theme.DrawCheckBoxGlyph(&m_dc, CRect(2, 2, 15, 15), TRUE, FALSE, FALSE, 1, TRUE),
            CSize(13, 13));
  EXPECT_GT(CountNot(m_target, kWhite), 0);

  // The visual-styles button in state s + 1.
  RecordingTheme::Options options;
  options.classes = {L"BUTTON"};
  options.bXtpWrapper = true;
  // The recorder has to be in place before the theme's button handle is opened, so that the open
  // and the later draws go to it. The handle is closed at the end while the recorder still exists.
  RecordingTheme theme(options);
  m_theme.m_bThemedCheckBox = TRUE;
  m_theme.m_themeButton->OpenThemeData(nullptr, L"BUTTON");
  // The expected state is 4 * checked + s + 1, where s is 0 at rest, 1 when selected, 2 when
  // pressed and 3 when disabled. A checked and pressed box gives 4 + 2 + 1 = 7, and a disabled one
  // with value 2 gives 8 + 3 + 1 = 12. The last row shows that disabled wins over selected and
  // pressed: 0 + 3 + 1 = 4.
  const struct {
    BOOL bRadio, bSelected, bPressed, bEnabled;
    int nChecked, nPart, nState;
  } cases[] = {
      {FALSE, FALSE, FALSE, TRUE, 0, 3, 1},  {FALSE, TRUE, FALSE, TRUE, 0, 3, 2},
      {FALSE, TRUE, TRUE, TRUE, 1, 3, 7},    {FALSE, FALSE, FALSE, FALSE, 2, 3, 12},
      {TRUE, FALSE, FALSE, TRUE, 1, 2, 5},   {TRUE, TRUE, TRUE, FALSE, 0, 2, 4},
  };
  for (const auto& c : cases) {
    // The recorded calls are dropped before each row, so that exactly one call, at index 0,
    // belongs to the glyph just drawn.
    theme.Clear();
    if (c.bRadio)
      m_theme.DrawRadioButtonGlyph(&m_dc, CRect(0, 0, 13, 13), TRUE, c.bSelected, c.bPressed,
                                   c.nChecked, c.bEnabled);
    else
      m_theme.DrawCheckBoxGlyph(&m_dc, CRect(0, 0, 13, 13), TRUE, c.bSelected, c.bPressed,
                                c.nChecked, c.bEnabled);
    ASSERT_EQ(theme.Calls().size(), 1u);
    EXPECT_EQ(theme.Calls()[0].part, c.nPart);
    EXPECT_EQ(theme.Calls()[0].state, c.nState);
  }
  m_theme.m_themeButton->CloseThemeData();
}

TEST_F(PaintManagerDrawingTest, DropDownGlyphInSixPixels) {
  // The rectangle is only six pixels wide, so 3 - 4 would give a negative half width. The lower
  // limit of 2 keeps the triangle visible.
  m_theme.DrawDropDownGlyph(&m_dc, CRect(10, 10, 16, 20), kRed);
  // half = max(3 - 4, 2) = 2: the top row from 11 to 15 at y = 14.
  EXPECT_EQ(ColorBounds(m_target, kRed), CRect(11, 14, 16, 17));
  // The bounds alone would also fit a plain 5 by 3 block or a triangle the other way up. Together
  // with them, ink at the middle of the lowest row fits a tip pointing down.
  EXPECT_EQ(m_target.Pixel(13, 16), kRed);
}

TEST_F(PaintManagerDrawingTest, CheckMarkThickAndMirrored) {
  const CRect rc(0, 0, 20, 20);  // x0 = y0 = 0
  m_theme.DrawCheckGlyph(&m_dc, rc, 0, kBlack);
  // Pixel (8, 11) belongs to the thin mark and (6, 11) does not. The thick mark reaches (6, 11),
  // so that pixel tells the two apart.
  EXPECT_EQ(m_target.Pixel(8, 11), kBlack);
  EXPECT_EQ(m_target.Pixel(6, 11), kWhite);
  Clear();
  m_theme.m_bThickCheckMark = TRUE;
  m_theme.DrawCheckGlyph(&m_dc, rc, 0, kBlack);
  EXPECT_EQ(m_target.Pixel(6, 11), kBlack);
  // Black left over from the thick mark would satisfy the checks that follow, so the surface is
  // wiped before each shape.
  Clear();
  // Asks for the mirrored shape directly, without a right-to-left DC; DrawCheckGlyph makes that
  // choice from the DC's layout, as the next test shows.
  CXTPPaintManager::DrawCheckMarkLines(&m_dc, kBlack, TRUE, rc);
  EXPECT_EQ(m_target.Pixel(6, 7), kBlack);
  EXPECT_EQ(m_target.Pixel(10, 11), kBlack);
  EXPECT_EQ(m_target.Pixel(6, 9), kWhite);
}

TEST_F(PaintManagerDrawingTest, CheckMarkTakesTheMirroredShapeOnRightToLeftDCs) {
  // Copies the whole surface row by row, so that two drawings can be compared pixel for pixel and
  // not just by their bounds.
  auto snapshot = [this] {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < m_target.height(); y++)
      for (int x = 0; x < m_target.width(); x++) pixels.push_back(m_target.Pixel(x, y));
    return pixels;
  };
  const CRect rc(0, 0, 20, 20);
  // With LAYOUT_RTL the DC mirrors x itself. The glyph must then be drawn in its mirrored shape,
  // so that the two reflections cancel out and the mark still looks like a check mark.
  ASSERT_NE(::SetLayout(m_target.dc(), LAYOUT_RTL), GDI_ERROR);
  m_theme.DrawCheckGlyph(&m_dc, rc, 0, kBlack);
  const std::vector<COLORREF> glyph = snapshot();
  Clear();
  CXTPPaintManager::DrawCheckMarkLines(&m_dc, kBlack, TRUE, rc);
  const std::vector<COLORREF> mirrored = snapshot();
  Clear();
  CXTPPaintManager::DrawCheckMarkLines(&m_dc, kBlack, FALSE, rc);
  const std::vector<COLORREF> normal = snapshot();
  ::SetLayout(m_target.dc(), 0);
  EXPECT_TRUE(glyph == mirrored);
  // Guards the comparison above: if both shapes gave the same pixels, matching the mirrored one
  // would prove nothing.
  EXPECT_FALSE(glyph == normal);
}

TEST_F(PaintManagerDrawingTest, SmoothDiscOnlyInSquares) {
  // A 10 by 8 rectangle is refused outright and leaves no pixel, so a caller must pass equal sides
  // to see a disc.
  CXTPPaintManager::FillSmoothDisc(&m_dc, kRed, kRed, CRect(0, 0, 10, 8));
  EXPECT_EQ(CountNot(m_target, kWhite), 0);
  CXTPPaintManager::FillSmoothDisc(&m_dc, kRed, kBlue, CRect(0, 0, 10, 10));
  // The two colours differ here to tell them apart: the centre takes the second one, so the second
  // is the fill and the first belongs to the edge.
  EXPECT_EQ(m_target.Pixel(4, 4), kBlue);
  EXPECT_EQ(m_target.Pixel(0, 0), kWhite);  // the corner lies outside the edge band
  // The dot sits in the middle of the 20 by 20 rectangle, around (30, 30), and is small: four
  // pixels to the right of the middle the surface is already white.
  m_theme.DrawRadioDotGlyph(&m_dc, CRect(20, 20, 40, 40), 0, kGreen);
  EXPECT_EQ(m_target.Pixel(29, 29), kGreen);
  EXPECT_EQ(m_target.Pixel(34, 30), kWhite);
}

TEST_F(PaintManagerDrawingTest, SplitCaptionTable) {
  // The space at the break belongs to neither line. "a b c d" has three spaces and breaks at index
  // 3, the middle of its seven characters; "ab cdefgh" has just one, at index 2, and breaks there
  // although it is off the middle. A leading space is no break, since it would leave the first
  // line empty.
  const struct {
    const wchar_t* caption;
    const wchar_t* line1;
    const wchar_t* line2;
  } cases[] = {
      {L"Insert Table", L"Insert", L"Table"}, {L"Paste", L"Paste", L""},
      {L" Paste", L" Paste", L""},            {L"a b c d", L"a b", L"c d"},
      {L"", L"", L""},                        {L"ab cdefgh", L"ab", L"cdefgh"},
      {L"a b", L"a b", L""},  // m - 1 < 1
  };
  for (const auto& c : cases) {
    // Fresh strings for each row, so that an empty second line was not simply left over from the
    // row before.
    CString line1, line2;
    CXTPPaintManager::SplitCaption(c.caption, line1, line2);
    EXPECT_EQ(line1, CString(c.line1)) << c.caption;
    EXPECT_EQ(line2, CString(c.line2)) << c.caption;
  }
}

TEST_F(PaintManagerDrawingTest, CaptionMeasuring) {
  // The expected extents are measured in the theme's regular font. They depend on the system's
  // font, so the test compares sums and not fixed numbers.
  CFont* pOld = m_dc.SelectObject(m_theme.GetRegularFont());
  CSize szSpace = m_dc.GetTextExtent(L" ");
  CSize szText = m_dc.GetTextExtent(L"Open");
  m_pControl->SetCaption(L"");
  // An empty caption measures as a single space, so the control keeps the height of a text line.
  EXPECT_EQ(m_theme.DrawControlText(&m_dc, m_pControl, FALSE, FALSE, FALSE, FALSE, CRect()), szSpace);
  m_pControl->SetCaption(L"&Open");
  // The "&" of the mnemonic adds no width, and the drop-down arrow adds 10 pixels; with
  // m_bIconCaptionSpacing set it adds 8. A vertical bar swaps width and height.
  EXPECT_EQ(m_theme.DrawControlText(&m_dc, m_pControl, FALSE, FALSE, FALSE, TRUE, CRect()),
            CSize(szText.cx + 10, szText.cy));
  EXPECT_EQ(m_theme.DrawControlText(&m_dc, m_pControl, FALSE, TRUE, FALSE, FALSE, CRect()),
            CSize(szText.cy, szText.cx));
  m_theme.m_bIconCaptionSpacing = TRUE;
  EXPECT_EQ(m_theme.DrawControlText(&m_dc, m_pControl, FALSE, FALSE, FALSE, TRUE, CRect()),
            CSize(szText.cx + 8, szText.cy));
  // Two lines: the wider line and 24 high; the second line gains 8 with a triangle.
  m_pControl->SetCaption(L"Insert Table");
  CSize szInsert = m_dc.GetTextExtent(L"Insert"), szTable = m_dc.GetTextExtent(L"Table");
  // The arrow's 8 pixels count on the second line only, so they widen the control only if "Table"
  // plus 8 is wider than "Insert".
  EXPECT_EQ(m_theme.DrawControlTextTwoLines(&m_dc, m_pControl, FALSE, FALSE, TRUE, CRect()),
            CSize(std::max(szInsert.cx, szTable.cx + 8), 24));
  // With wrapping off the caption stays whole, but the 24 pixels for two lines are kept. On a
  // vertical bar they become the width, and the text's length becomes the height.
  m_theme.m_bWrapCaptionBelowText = FALSE;
  EXPECT_EQ(m_theme.DrawControlTextTwoLines(&m_dc, m_pControl, FALSE, TRUE, FALSE, CRect()),
            CSize(24, m_dc.GetTextExtent(L"Insert Table").cx));
  m_dc.SelectObject(pOld);
}

TEST_F(PaintManagerDrawingTest, DisabledCaptionIsEmbossedOnePixelLowerRight) {
  // The embossed copy takes its colour from the theme's highlight. Red for the copy and blue for
  // the text let the two be found separately even where they overlap.
  m_theme.m_arrColor[COLOR_3DHIGHLIGHT].SetCustomValue(kRed);
  CFont* pOld = m_dc.SelectObject(SharpFont());
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kBlue);
  CString strCaption = L"IIII", strPlain = L"IIII";
  m_pControl->m_bEnabled = FALSE;
  m_theme.DrawControlCaption(&m_dc, m_pControl, &strCaption, &strPlain, FALSE, FALSE,
                             CRect(0, 0, 60, 40));
  CRect rcBlue = ColorBounds(m_target, kBlue), rcRed = ColorBounds(m_target, kRed);
  // With no ink the box would still hold INT_MAX, and the sums below would overflow.
  ASSERT_FALSE(rcBlue.IsRectEmpty());
  EXPECT_EQ(rcRed.left, rcBlue.left + 1);
  EXPECT_EQ(rcRed.top, rcBlue.top + 1);
  // The highlight needs another text colour for a moment; the DC must come back with the caller's
  // colour.
  EXPECT_EQ(m_dc.GetTextColor(), kBlue);
  // Enabled, or with embossing off: no highlight.
  for (BOOL bEnabled : {TRUE, FALSE}) {
    Clear();
    m_pControl->m_bEnabled = bEnabled;
    m_theme.m_bEmbossedDisabledText = FALSE;
    m_theme.DrawControlCaption(&m_dc, m_pControl, &strCaption, &strPlain, FALSE, FALSE,
                               CRect(0, 0, 60, 40));
    EXPECT_EQ(m_target.CountColor(CRect(0, 0, 60, 40), kRed), 0);
  }
  // A selected disabled popup item is not embossed.
  Clear();
  m_theme.m_bEmbossedDisabledText = TRUE;
  CRect rc(0, 0, 60, 40);
  m_theme.DrawEmbossedText(&m_dc, strPlain, rc, 0, TRUE, FALSE, TRUE);
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 60, 40), kRed), 0);
  // This call differs from the one before only in its last argument. The surface is not cleared in
  // between, because the first call must have left no red.
  m_theme.DrawEmbossedText(&m_dc, strPlain, rc, 0, TRUE, FALSE, FALSE);
  EXPECT_GT(m_target.CountColor(CRect(0, 0, 60, 40), kRed), 0);
  m_dc.SelectObject(pOld);
}

TEST_F(PaintManagerDrawingTest, MnemonicUnderlinedOnlyWithCuesShown) {
  CFont* pOld = m_dc.SelectObject(SharpFont());
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kBlack);
  CString strCaption = L"&W", strPlain = L"W";
  // Draws the same caption on a clean surface with cues off (0) or on (1) and returns the bounds
  // of the ink. The underline lies below the letter, so it shows up as a larger bottom.
  auto draw = [&](int nCues) {
    Clear();
    m_theme.m_bShowKeyboardCues = nCues;
    m_theme.DrawControlCaption(&m_dc, m_pControl, &strCaption, &strPlain, FALSE, FALSE,
                               CRect(0, 0, 60, 40));
    return ColorBounds(m_target, kBlack);
  };
  CRect rcHidden = draw(0), rcShown = draw(1);
  EXPECT_GT(rcShown.bottom, rcHidden.bottom);  // the underline
  // Without cues the plain text is drawn, no "&".
  Clear();
  // The reference is the bare letter with the prefix handling switched off. Equal bounds mean that
  // hiding the cues neither moves the letter nor leaves a trace of the "&".
  m_dc.DrawText(L"W", -1, CRect(0, 0, 60, 40), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  EXPECT_EQ(ColorBounds(m_target, kBlack), rcHidden);
  m_theme.m_bShowKeyboardCues = -1;
  m_dc.SelectObject(pOld);
}

TEST_F(PaintManagerDrawingTest, TextOnGlassWithoutVisualStylesIsDrawText) {
  RecordingTheme::Options options;
  options.bXtpWrapper = true;
  // The second argument makes visual styles unavailable, so the request for composited text has to
  // fall back to plain drawing.
  RecordingTheme theme(options, false);
  CFont* pOld = m_dc.SelectObject(m_theme.GetRegularFont());
  m_dc.SetTextColor(kBlack);
  CString strText = L"Glass";
  CRect rc(0, 0, 60, 40);
  CXTPPaintManager::DrawTextOnGlass(&m_dc, strText, rc, DT_SINGLELINE, TRUE);
  int nComposited = CountNot(m_target, kWhite);
  Clear();
  CXTPPaintManager::DrawTextOnGlass(&m_dc, strText, rc, DT_SINGLELINE, FALSE);
  // Equal counts would also hold if neither call drew anything, so the first one must have left
  // some ink.
  EXPECT_GT(nComposited, 0);
  EXPECT_EQ(CountNot(m_target, kWhite), nComposited);
  m_dc.SelectObject(pOld);
}

TEST_F(PaintManagerDrawingTest, ExpandButtonRectangleByDockPosition) {
  CSize szBar(100, 26);
  m_pBar->m_barPosition = xtpBarTop;
  // With drawing off, the last argument points to the bar's size, and the call places the button
  // by setting the control's rectangle. The button is 11 pixels long and keeps 2 pixels from the
  // edges: 100 - 2 = 98 on the right and 98 - 11 = 87 on the left.
  m_theme.DrawSpecialButton(&m_dc, 0, m_pControl, m_pBar, FALSE, &szBar);
  EXPECT_EQ(m_pControl->GetRect(), CRect(87, 2, 98, 24));
  m_pBar->m_barPosition = xtpBarLeft;
  m_theme.DrawSpecialButton(&m_dc, 0, m_pControl, m_pBar, FALSE, &szBar);
  // On a side bar the same 11 pixels lie at the lower end: 26 - 2 = 24 and 24 - 11 = 13, and the
  // button spans the bar's width less 2 on each side.
  EXPECT_EQ(m_pControl->GetRect(), CRect(2, 13, 98, 24));
  // Button 1 takes no size and returns a height of 12; its width of 0 asks for nothing across the
  // bar.
  EXPECT_EQ(m_theme.DrawSpecialButton(&m_dc, 1, m_pControl, m_pBar, FALSE, nullptr), CSize(0, 12));
}

TEST_F(PaintManagerDrawingTest, CloseButtonDrawsTheMarlettGlyph) {
  m_pBar->m_barPosition = xtpBarFloating;
  // The close button on a floating bar sits in the caption and takes the caption's text colour, so
  // red marks the glyph.
  m_theme.m_clrFloatingGripperText.SetCustomValue(kRed);
  m_pControl->SetRect(CRect(10, 10, 30, 30));
  m_theme.DrawSpecialButton(&m_dc, 2, m_pControl, m_pBar, TRUE, nullptr);
  EXPECT_GT(m_target.CountColor(CRect(10, 10, 30, 30), kRed), 4);
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 10, 40), kRed), 0);
}

TEST_F(PaintManagerDrawingTest, CustomizeButtonTakesTheStateColourOnlyWhenHotOrOpen) {
  // (selected, pressed, drawn in the floating caption text colour)
  struct Case {
    // The outcome depends on nSelected alone: pressed without being selected still draws in the
    // caption colour.
    int nSelected, nPressed;
    bool bCaptionColour;
  } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {1, 1, false}};
  m_pBar->m_barPosition = xtpBarFloating;
  m_theme.m_clrFloatingGripperText.SetCustomValue(kRed);
  m_pControl->SetRect(CRect(10, 10, 30, 30));
  for (const Case& c : cases) {
    Clear();
    m_pControl->m_bSelected = c.nSelected;
    m_pControl->m_bPressed = c.nPressed;
    m_theme.DrawSpecialButton(&m_dc, 3, m_pControl, m_pBar, TRUE, nullptr);
    // Only the middle of the button is counted, so whatever is drawn near its edge cannot decide
    // the result.
    EXPECT_EQ(m_target.CountColor(CRect(15, 15, 25, 25), kRed) > 0, c.bCaptionColour)
        << c.nSelected << "," << c.nPressed;
  }
}

TEST_F(PaintManagerDrawingTest, ExpandButtonsDrawTheirArrowAndChevrons) {
  // Bounds of the glyph in the state text colour, by dock side and whether
  // the bar hides controls: the arrow alone, or with two chevron pairs
  // (down at the right end on horizontal bars, right at the left end else).
  struct Case {
    XTPBarPosition position;
    CRect rcButton;
    BOOL bHidden;
    CRect rcGlyph;
  } cases[] = {
      {xtpBarTop, CRect(20, 2, 31, 24), FALSE, CRect(23, 17, 28, 20)},
      {xtpBarTop, CRect(20, 2, 31, 24), TRUE, CRect(23, 4, 28, 20)},
      {xtpBarFloating, CRect(20, 2, 31, 24), FALSE, CRect(23, 17, 28, 20)},
      {xtpBarLeft, CRect(2, 20, 24, 31), FALSE, CRect(6, 23, 9, 28)},
      {xtpBarRight, CRect(2, 20, 24, 31), TRUE, CRect(4, 23, 12, 29)},
      {xtpBarPopup, CRect(2, 20, 24, 31), FALSE, CRect(6, 23, 9, 28)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.position << "," << c.bHidden);
    Clear();
    m_pBar->m_barPosition = c.position;
    m_pControl->SetRect(c.rcButton);
    // The colour is asked for after the position and rectangle are set, in the same state the
    // button is then drawn in.
    const COLORREF clr = m_theme.GetControlStateTextColor(m_pControl);
    BOOL bHidden = c.bHidden;
    // With drawing on, the last argument points to a BOOL that says whether controls are hidden,
    // while the measuring call passes a CSize in the same place. The argument is untyped, so
    // passing the wrong one would not be caught by the compiler.
    m_theme.DrawSpecialButton(&m_dc, 0, m_pControl, m_pBar, TRUE, &bHidden);
    EXPECT_EQ(ColorBounds(m_target, clr), c.rcGlyph);
  }
  // The popup bar's expand button: two black chevron pairs, centred.
  Clear();
  m_pBar->m_barPosition = xtpBarPopup;
  m_pControl->SetRect(CRect(10, 5, 41, 17));
  EXPECT_EQ(m_theme.DrawSpecialButton(&m_dc, 1, m_pControl, m_pBar, TRUE, nullptr), CSize(0, 12));
  // The glyph is 5 by 8 pixels. The button's middle is y = (5 + 17) / 2 = 11, and the glyph runs
  // from 7 to 15 around it; its middle column is 25, in a button from 10 to 41.
  EXPECT_EQ(ColorBounds(m_target, kBlack), CRect(23, 7, 28, 15));
}

TEST_F(PaintManagerDrawingTest, SubmenuArrowPointsLeftOrDown) {
  // The colour comes from the theme, so the test does not depend on the colours the system is set
  // to.
  const COLORREF clr = m_theme.GetStateTextColor(FALSE, FALSE, TRUE, FALSE, FALSE, 1, 0);
  // Left: (x + 2, y - 2), (x + 2, y + 2), (x, y); down: (x - 2, y - 1),
  // (x + 2, y - 1), (x, y + 1).
  m_theme.DrawSubmenuArrow(&m_dc, m_pControl, 20, 20, FALSE, FALSE, TRUE, TRUE);
  // Around (20, 20) the three corners span x = 20 to 22 and y = 18 to 22. The exclusive right and
  // bottom make that 23 and 23.
  EXPECT_EQ(ColorBounds(m_target, clr), CRect(20, 18, 23, 23));
  Clear();
  m_theme.DrawSubmenuArrow(&m_dc, m_pControl, 20, 20, FALSE, FALSE, TRUE, FALSE);
  EXPECT_EQ(ColorBounds(m_target, clr), CRect(18, 19, 23, 22));
}

TEST_F(PaintManagerDrawingTest, PopupAnimationsFrames) {
  DibTarget source(20, 10);
  source.Fill(0xFFFF0000);  // red
  m_target.Fill(0xFF0000FF);  // blue
  CDC dcSource;
  // The CDC merely borrows the target's DC. It must be detached before it goes out of scope,
  // because its destructor deletes the DC it holds and the DibTarget still owns it.
  dcSource.Attach(source.dc());
  // With no time to fill, the frames follow each other without slowing the test; their number
  // still depends on the steps.
  m_theme.m_nAnimationTime = 0;
  m_theme.m_nAnimationSteps = 1;
  // The last argument picks the animation, and 4 is the fade. It shows one frame fewer than there
  // are steps, so one step gives no frame and the target stays blue.
  m_theme.AnimatePopup(&m_dc, &dcSource, CRect(0, 0, 20, 10), 4);
  EXPECT_EQ(m_theme.m_nAnimationFrames, 0);
  EXPECT_EQ(m_target.Pixel(5, 5), kBlue);
  m_theme.m_nAnimationSteps = 10;
  m_theme.AnimatePopup(&m_dc, &dcSource, CRect(0, 0, 20, 10), 4);
  EXPECT_EQ(m_theme.m_nAnimationFrames, 9);
  // The last frame is 229/256 red over blue.
  EXPECT_EQ(m_target.Pixel(5, 5), RGB(255 * 229 / 256, 0, 255 * 26 / 256));
  // Animation 3 uses all ten steps and ends with the source copied in full, right to the far
  // corner.
  m_theme.AnimatePopup(&m_dc, &dcSource, CRect(0, 0, 20, 10), 3);
  EXPECT_EQ(m_theme.m_nAnimationFrames, 10);
  EXPECT_EQ(m_target.Pixel(19, 9), kRed);
  // Animation 1 draws no frames, and the counter is set back to 0 rather than left at 10.
  m_theme.AnimatePopup(&m_dc, &dcSource, CRect(0, 0, 20, 10), 1);
  EXPECT_EQ(m_theme.m_nAnimationFrames, 0);
  dcSource.Detach();
}

TEST_F(PaintManagerDrawingTest, UnfoldCopiesTheRectangleToTheDestinationsOrigin) {
  // The source's part of the rectangle ends up at the destination's origin;
  // nothing beyond the rectangle's size is touched.
  DibTarget source(30, 15);
  source.Fill(0xFF00FF00);  // green
  CDC dcSource;
  dcSource.Attach(source.dc());
  // The green margin around the red part shows a wrong source offset: copying from (0, 0) instead
  // of (5, 2) would bring green into the result.
  dcSource.FillSolidRect(CRect(5, 2, 25, 12), kRed);
  m_target.Fill(0xFF0000FF);  // blue
  m_theme.m_nAnimationTime = 0;
  m_theme.m_nAnimationSteps = 4;
  m_theme.AnimatePopup(&m_dc, &dcSource, CRect(5, 2, 25, 12), 2);
  dcSource.Detach();
  EXPECT_EQ(m_theme.m_nAnimationFrames, 4);
  // The rectangle is 20 by 10, and it lands at (0, 0) and not at (5, 2): its position applies to
  // the source only. The pixels at x = 20 and y = 10 are the first ones beyond it.
  EXPECT_TRUE(m_target.IsUniform(CRect(0, 0, 20, 10), kRed));
  EXPECT_EQ(m_target.Pixel(20, 5), kBlue);
  EXPECT_EQ(m_target.Pixel(5, 10), kBlue);
}

// The bounding box of the pixels inside `area` unlike `clr` (text ink on a fill).
CRect InkBounds(const DibTarget& target, CRect area, COLORREF clr) {
  // Unlike ColorBounds this takes any pixel that differs from the background, so smoothed text
  // edges count as well. The result is in the target's coordinates, not relative to the area, and
  // is inverted when there is no ink. The area is not clipped here, so it has to lie within the
  // target.
  CRect rc(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = area.top; y < area.bottom; y++)
    for (int x = area.left; x < area.right; x++)
      if (target.Pixel(x, y) != clr) {
        rc.left = std::min(rc.left, static_cast<LONG>(x));
        rc.top = std::min(rc.top, static_cast<LONG>(y));
        rc.right = std::max(rc.right, static_cast<LONG>(x + 1));
        rc.bottom = std::max(rc.bottom, static_cast<LONG>(y + 1));
      }
  return rc;
}

TEST_F(PaintManagerDrawingTest, KeyboardTipFilledFramedAndCentred) {
  // The frame is compared with the system's own colour, while fill and text get colours of their
  // own, so that each part of the tip can be told apart.
  const COLORREF clrFrame = ::GetSysColor(COLOR_BTNSHADOW);
  m_theme.m_arrColor[COLOR_INFOBK].SetCustomValue(kGreen);
  m_theme.m_arrColor[COLOR_INFOTEXT].SetCustomValue(kBlue);
  m_theme.m_arrColor[COLOR_GRAYTEXT].SetCustomValue(kRed);
  CWnd tip;
  // The tip's size and text come from the window itself: 40 by 20 pixels and the title "HH".
  ASSERT_TRUE(tip.CreateEx(0, AfxRegisterWndClass(0), L"HH", WS_POPUP, CRect(0, 0, 40, 20),
                           nullptr, 0));
  const struct {
    BOOL bEnabled;
    COLORREF clrText, clrOther;
  } cases[] = {{TRUE, kBlue, kRed}, {FALSE, kRed, kBlue}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bEnabled);
    Clear();
    // The window's enabled state chooses between the info text colour and the gray text colour.
    tip.EnableWindow(c.bEnabled);
    m_theme.DrawKeyboardTipWindow(&m_dc, &tip, FALSE);
    // The four corners and a point on each side, enough to show a closed frame that ends exactly
    // at 39 and 19.
    for (CPoint pt : {CPoint(0, 0), CPoint(39, 0), CPoint(0, 19), CPoint(39, 19), CPoint(20, 0),
                      CPoint(0, 10), CPoint(20, 19), CPoint(39, 10)})
      EXPECT_EQ(m_target.Pixel(pt.x, pt.y), clrFrame) << pt.x << "," << pt.y;
    EXPECT_EQ(m_target.Pixel(40, 10), kWhite);
    EXPECT_EQ(m_target.Pixel(20, 20), kWhite);
    EXPECT_EQ(m_target.Pixel(2, 2), kGreen);
    const CRect rcInside(1, 1, 39, 19);
    CRect rcInk = InkBounds(m_target, rcInside, kGreen);
    ASSERT_LT(rcInk.left, rcInk.right);
    // Centred across the tip, drawn in the state's colour only.
    EXPECT_LE(std::abs((rcInk.left - rcInside.left) - (rcInside.right - rcInk.right)), 2);
    EXPECT_GT(m_target.CountColor(rcInside, c.clrText), 0);
    EXPECT_EQ(m_target.CountColor(rcInside, c.clrOther), 0);
  }
  // The base gives tips no region: asked for one, it draws nothing.
  Clear();
  m_theme.DrawKeyboardTipWindow(&m_dc, &tip, TRUE);
  EXPECT_EQ(CountNot(m_target, kWhite), 0);
  tip.DestroyWindow();
}

TEST_F(PaintManagerDrawingTest, FloatingCaptionOnlyForFloatingBars) {
  // Wider than the 100-pixel bar, so that anything drawn past the bar's right edge lands on the
  // surface and is noticed.
  DibTarget target(120, 40);
  CDC dc;
  dc.Attach(target.dc());
  ASSERT_TRUE(m_pBar->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP,
                               CRect(0, 0, 100, 40), nullptr, 0));
  m_pBar->m_strTitle = L"WWWWWWWWWWWWWWWWWWWW";
  m_theme.m_clrFloatingGripper.SetCustomValue(kBlue);
  m_theme.m_clrFloatingGripperText.SetCustomValue(kRed);
  CFont* pOld = dc.SelectObject(&m_theme.m_fontSmCaption);
  // The caption is as high as a line of the small caption font, but at least 15 pixels. The test
  // works this out in the same way because the font differs between systems.
  const int h = std::max(static_cast<int>(dc.GetTextExtent(L" ").cy), 15);
  dc.SelectObject(pOld);
  // A floating bar reports the same size whether it draws, only measures, or has no DC at all: the
  // width is 100 less 3 on each side. Without a DC even a request to draw must do no more than
  // measure. Docked and popup bars have no caption and give 0 by 0.
  const struct {
    XTPBarPosition position;
    BOOL bDraw;
    CSize size;
    bool bDrawn;
    bool bNoDC = false;  // a caller only measuring
  } cases[] = {
      {xtpBarFloating, TRUE, CSize(94, h), true},
      {xtpBarFloating, FALSE, CSize(94, h), false},
      {xtpBarFloating, FALSE, CSize(94, h), false, true},
      {xtpBarFloating, TRUE, CSize(94, h), false, true},
      {xtpBarTop, TRUE, CSize(0, 0), false},
      {xtpBarPopup, TRUE, CSize(0, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position * 10 + c.bDraw + (c.bNoDC ? 100 : 0));
    target.Fill(0xFFFFFFFF);
    m_pBar->m_barPosition = c.position;
    // The base body: the theme draws the grippers of docked bars itself.
    EXPECT_EQ(m_theme.CXTPPaintManager::DrawFloatingCaption(c.bNoDC ? nullptr : &dc, m_pBar, c.bDraw),
              c.size);
    // The caption font must be deselected again before the call returns, on the drawing path as
    // well as on the measuring one.
    EXPECT_EQ(dc.GetCurrentFont()->GetSafeHandle(), pOld->GetSafeHandle());
    if (!c.bDrawn) {
      EXPECT_EQ(CountNot(target, kWhite), 0);
      continue;
    }
    const CRect rcCaption(3, 3, 97, h + 3);
    EXPECT_EQ(target.Pixel(3, 3), kBlue);
    EXPECT_EQ(target.Pixel(96, h + 2), kBlue);
    // Nothing outside the caption rectangle.
    EXPECT_EQ(CountNot(target, kWhite),
              rcCaption.Width() * rcCaption.Height() - target.CountColor(rcCaption, kWhite));
    // The title is clipped short of the two caption buttons' room.
    CRect rcInk = InkBounds(target, rcCaption, kBlue);
    ASSERT_LT(rcInk.left, rcInk.right);
    EXPECT_GE(rcInk.left, 5);
    // Two square buttons of side h are kept free at the right. With h = 15 the text must end at 97
    // - 30 = 67 or before. The title of twenty letters is far too long, so it should also come
    // within 12 pixels of that limit.
    EXPECT_LE(rcInk.right, 97 - 2 * h);
    EXPECT_GT(rcInk.right, 97 - 2 * h - 12);
    EXPECT_GT(target.CountColor(rcCaption, kRed), 0);
  }
  dc.Detach();
  // This ends only the window. The bar object lives on and is deleted in TearDown.
  m_pBar->DestroyWindow();
}

TEST_F(PaintManagerDrawingTest, OpaqueRectsSetTheAlphaOnlyInside) {
  // Besides an ordinary rectangle there is one of zero width, one of zero height, and one that
  // hangs over the lower right corner, where only (50, 30) to (60, 40) lies on the surface.
  const struct {
    bool bFill;
    CRect rc;
  } cases[] = {
      {true, CRect(10, 5, 30, 15)},  {false, CRect(10, 5, 30, 15)},
      {true, CRect(20, 20, 20, 30)}, {false, CRect(20, 20, 30, 20)},
      {true, CRect(50, 30, 70, 50)}, {false, CRect(50, 30, 70, 50)},  // past the corner
  };
  const CRect rcTarget(0, 0, m_target.width(), m_target.height());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bFill * 1000 + c.rc.left);
    // The alpha starts at 0, so each pixel whose alpha was set stands out. Ordinary GDI drawing
    // does not give pixels an opaque alpha, which is why these two methods are checked on the raw
    // 32-bit value.
    m_target.Fill(0x00336699);
    if (c.bFill)
      CXTPPaintManager::FillOpaqueRect(&m_dc, c.rc, kRed);
    else
      CXTPPaintManager::MakeRectOpaque(&m_dc, c.rc);
    CRect rcInside;
    // For an empty rectangle the intersection is empty too, so PtInRect is false everywhere and
    // the surface has to be unchanged.
    rcInside.IntersectRect(c.rc, rcTarget);
    int nWrong = 0;
    for (int y = 0; y < m_target.height(); y++)
      for (int x = 0; x < m_target.width(); x++) {
        std::uint32_t expected = 0x00336699;
        // Filling replaces the colour and sets the alpha. Making opaque changes the alpha alone:
        // 0x00336699 becomes 0xFF336699.
        if (rcInside.PtInRect(CPoint(x, y))) expected = c.bFill ? 0xFFFF0000 : 0xFF336699;
        // Mismatches are counted and reported once, instead of one failure for each of up to 2400
        // pixels.
        if (m_target.Argb(x, y) != expected) nWrong++;
      }
    EXPECT_EQ(nWrong, 0);
  }
}

// The blits an animation made, recorded in an enhanced metafile.
struct BlitRecord {
  // Rows move only vertically, so the horizontal values are not kept.
  int yDest, cyDest, ySrc, cySrc;
};

int CALLBACK CollectBlits(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam) {
  // The vector arrives through the enumeration's user parameter. Records other than the two kinds
  // of blit are passed over.
  auto* pBlits = reinterpret_cast<std::vector<BlitRecord>*>(lParam);
  if (pRecord->iType == EMR_STRETCHBLT) {
    auto* p = reinterpret_cast<const EMRSTRETCHBLT*>(pRecord);
    pBlits->push_back({p->yDest, p->cyDest, p->ySrc, p->cySrc});
  } else if (pRecord->iType == EMR_BITBLT) {
    auto* p = reinterpret_cast<const EMRBITBLT*>(pRecord);
    // A plain BitBlt does not scale and its record has no source height, so the destination height
    // stands for both.
    pBlits->push_back({p->yDest, p->cyDest, p->ySrc, p->cyDest});
  }
  // A nonzero result keeps the enumeration going; zero would end it after the first record.
  return 1;
}

TEST_F(PaintManagerDrawingTest, ExpandingRowsGrowTheRarelyUsedBands) {
  CXTPCommandBars commandBars;
  commandBars.GetOptions()->m_mapHiddenCommands.SetAt(2, TRUE);
  commandBars.GetOptions()->m_mapHiddenCommands.SetAt(3, TRUE);
  ASSERT_TRUE(m_pBar->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP,
                               CRect(0, 0, 20, 40), nullptr, 0));
  m_pBar->SetCommandBars(&commandBars);
  // The fixture's own button is hidden so that only the four rows added below take part.
  m_pControl->SetHideFlags(xtpHideGeneric);
  // Expanded: the rarely used rows 2 and 3 have lost their hide flags.
  for (int nId = 1; nId <= 4; nId++)
    m_pBar->GetControls()->Add(xtpControlButton, nId)->SetRect(
        CRect(0, (nId - 1) * 10, 20, nId * 10));
  DibTarget source(20, 40);
  CDC dcSource;
  dcSource.Attach(source.dc());
  m_theme.m_nAnimationTime = 0;
  m_theme.m_nAnimationSteps = 2;
  // The hidden rows 2 and 3 touch, so they move as one band of 20 pixels from source y = 10. In
  // the first of two steps the band is squeezed to 10. Going down, row 1 stays at 0 and row 4
  // follows at 20; going up, row 4 stays at 30 and row 1 is at 10, with the blits made from the
  // bottom. The second step shows every row at its full height and place.
  const struct {
    BOOL bDown;
    std::vector<BlitRecord> blits;
  } cases[] = {
      {TRUE,
       {{0, 10, 0, 10}, {10, 10, 10, 20}, {20, 10, 30, 10},
        {0, 10, 0, 10}, {10, 20, 10, 20}, {30, 10, 30, 10}}},
      {FALSE,
       {{30, 10, 30, 10}, {20, 10, 10, 20}, {10, 10, 0, 10},
        {30, 10, 30, 10}, {10, 20, 10, 20}, {0, 10, 0, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bDown);
    // A metafile DC records the calls instead of painting them, so each frame can be examined; on
    // a bitmap the last frame would cover the earlier ones.
    HDC hRecord = ::CreateEnhMetaFileW(m_target.dc(), nullptr, nullptr, nullptr);
    ASSERT_NE(hRecord, nullptr);
    CDC dcRecord;
    dcRecord.Attach(hRecord);
    m_theme.AnimateExpandingRows(m_pBar, &dcRecord, &dcSource, c.bDown);
    // The handle is taken back first, because it has to be closed with CloseEnhMetaFile and not
    // deleted by the CDC.
    dcRecord.Detach();
    HENHMETAFILE hEmf = ::CloseEnhMetaFile(hRecord);
    std::vector<BlitRecord> blits;
    ::EnumEnhMetaFile(nullptr, hEmf, CollectBlits, &blits, nullptr);
    ::DeleteEnhMetaFile(hEmf);
    ASSERT_EQ(blits.size(), c.blits.size());
    for (size_t i = 0; i < blits.size(); i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(blits[i].yDest, c.blits[i].yDest);
      EXPECT_EQ(blits[i].cyDest, c.blits[i].cyDest);
      EXPECT_EQ(blits[i].ySrc, c.blits[i].ySrc);
      EXPECT_EQ(blits[i].cySrc, c.blits[i].cySrc);
    }
  }
  dcSource.Detach();
  // The command bars object is local and dies at the end of this test, while the bar lives until
  // TearDown, so the bar must let go of it here.
  m_pBar->SetCommandBars(nullptr);
  m_pBar->DestroyWindow();
}

TEST_F(PaintManagerDrawingTest, TwoLineCaptionsDrawnCentredInTheirHalves) {
  CFont* pOld = m_dc.SelectObject(SharpFont());
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kBlack);
  const CRect rc(0, 0, 60, 40), rcTop(0, 0, 60, 20), rcBottom(0, 20, 60, 40);
  // A caption without a space and one with wrapping off both stay on the first line and leave the
  // lower half blank.
  const struct {
    const wchar_t* pszCaption;
    BOOL bWrap, bTriangled;
    const wchar_t *pszLine1, *pszLine2;
  } cases[] = {
      {L"Insert Table", TRUE, FALSE, L"Insert", L"Table"},
      {L"Insert Table", TRUE, TRUE, L"Insert", L"Table"},
      {L"Open", TRUE, FALSE, L"Open", L""},
      {L"Go on", FALSE, FALSE, L"Go on", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszCaption + std::wstring(c.bWrap ? L" wrap" : L"") +
                 (c.bTriangled ? L" triangle" : L""));
    // Where each line belongs: line 1 centred above the middle, line 2
    // from the left edge that centres it with the arrow's room.
    Clear();
    m_dc.DrawText(c.pszLine1, -1, CRect(0, 0, 60, 21), DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    CRect rcLine1 = ColorBounds(m_target, kBlack);
    Clear();
    int w2 = m_dc.GetTextExtent(c.pszLine2).cx;
    // The line and its 9 pixels for the arrow are centred together. With a text width of 27, x2 is
    // (60 - 36) / 2 = 12 with the arrow and (60 - 27) / 2 = 16 without it.
    int x2 = (60 - (w2 + (c.bTriangled ? 9 : 0))) / 2;
    m_dc.DrawText(c.pszLine2, -1, CRect(x2, 20, 60, 40), DT_SINGLELINE | DT_VCENTER);
    CRect rcLine2 = ColorBounds(m_target, kBlack);

    Clear();
    m_pControl->SetCaption(c.pszCaption);
    m_theme.m_bWrapCaptionBelowText = c.bWrap;
    // When drawing, the method returns 0 by 0; sizes come only from a measuring call.
    EXPECT_EQ(m_theme.DrawControlTextTwoLines(&m_dc, m_pControl, TRUE, FALSE, c.bTriangled, rc),
              CSize(0, 0));
    EXPECT_EQ(InkBounds(m_target, rcTop, kWhite), rcLine1);
    CRect rcInk2 = InkBounds(m_target, rcBottom, kWhite);
    if (!c.bTriangled) {
      if (*c.pszLine2)
        EXPECT_EQ(rcInk2, rcLine2);
      else
        EXPECT_TRUE(m_target.IsUniform(rcBottom, kWhite));
      continue;
    }
    // The arrow follows line 2, 4 pixels inside its room.
    EXPECT_EQ(rcInk2.left, rcLine2.left);
    // Ink more than 2 pixels past the text can only be the arrow. It may not go beyond the room of
    // 9 that was counted when the line was centred.
    EXPECT_GT(rcInk2.right, rcLine2.right + 2);
    EXPECT_LE(rcInk2.right, x2 + w2 + 9);
  }
  m_theme.m_bWrapCaptionBelowText = TRUE;
  m_dc.SelectObject(pOld);
}


// A themed binding whose buffered paint is a DIB of its own, so that each
// step of drawing on glass can be watched.
struct GlassBinding {
  // The callbacks are plain functions without a context argument, so they find the recorder
  // through this pointer. Only one GlassBinding may therefore be alive at a time. Its constructor
  // installs the table, the callbacks note what they are given, and its destructor takes the table
  // out again.
  static GlassBinding* s_pActive;
  DibTarget buffer{60, 40};
  // When false, BeginProc still returns a paint handle but no DC, which lets a test follow that
  // failure path.
  bool bGiveBufferDC = true;
  int nOpen = 0, nClose = 0, nBegin = 0, nEnd = 0, nDraw = 0;
  std::wstring strClass;
  // A value that is not null to begin with, so that finding null later proves that null was really
  // passed. pParams starts the same way.
  HWND hOpenWnd = reinterpret_cast<HWND>(1);
  HDC hTarget = nullptr;
  CRect rcTarget;
  BP_BUFFERFORMAT format = BPBF_COMPATIBLEBITMAP;
  BP_PAINTPARAMS* pParams = reinterpret_cast<BP_PAINTPARAMS*>(1);
  // The buffer's font is noted at both ends, to show whether the caller put it back before ending
  // the paint.
  HGDIOBJ hBufferFontAtBegin = nullptr, hBufferFontAtEnd = nullptr;
  std::wstring strText;
  int nPart = -1, nState = -1;
  DWORD dwFormat = 0;
  CRect rcText;
  DTTOPTS options = {};
  HGDIOBJ hFontAtDraw = nullptr;
  COLORREF clrUnderText = CLR_INVALID;
  BOOL bUpdate = FALSE;

  GlassBinding() {
    s_pActive = this;
    buffer.Fill(0xFF00FF00);  // green: anything of it that shows was not copied over
    m_table.pfnOpenThemeData = OpenProc;
    m_table.pfnCloseThemeData = CloseProc;
    m_table.pfnIsAppThemed = ThemedProc;
    m_table.pfnIsThemeActive = ThemedProc;
    m_table.pfnBeginBufferedPaint = BeginProc;
    m_table.pfnDrawThemeTextEx = DrawTextProc;
    m_table.pfnEndBufferedPaint = EndProc;
    CXTPWinThemeWrapper::OverrideBinding(&m_table);
  }
  static HTHEME WINAPI OpenProc(HWND hWnd, LPCWSTR pszClass) {
    s_pActive->nOpen++;
    s_pActive->hOpenWnd = hWnd;
    s_pActive->strClass = pszClass;
    // An arbitrary non-null handle: the callbacks here never look at it, and the caller just needs
    // to see that opening succeeded.
    return reinterpret_cast<HTHEME>(0x1234);
  }
  static HRESULT WINAPI CloseProc(HTHEME) {
    s_pActive->nClose++;
    return S_OK;
  }
  static BOOL WINAPI ThemedProc() { return TRUE; }
  static HPAINTBUFFER WINAPI BeginProc(HDC hdc, const RECT* prc, BP_BUFFERFORMAT fmt,
                                       BP_PAINTPARAMS* pParams, HDC* phdc) {
    GlassBinding& b = *s_pActive;
    b.nBegin++;
    b.hTarget = hdc;
    b.rcTarget = *prc;
    b.format = fmt;
    b.pParams = pParams;
    b.hBufferFontAtBegin = ::GetCurrentObject(b.buffer.dc(), OBJ_FONT);
    *phdc = b.bGiveBufferDC ? b.buffer.dc() : nullptr;
    return reinterpret_cast<HPAINTBUFFER>(&b);
  }
  static HRESULT WINAPI DrawTextProc(HTHEME, HDC hdc, int nPart, int nState, LPCWSTR pszText,
                                     int cch, DWORD dwFormat, RECT* prc,
                                     const DTTOPTS* pOptions) {
    GlassBinding& b = *s_pActive;
    b.nDraw++;
    // A negative length means that the text ends at its terminator; otherwise it has no more than
    // cch characters.
    b.strText = cch < 0 ? std::wstring(pszText) : std::wstring(pszText, cch);
    b.nPart = nPart;
    b.nState = nState;
    b.dwFormat = dwFormat;
    b.rcText = *prc;
    b.options = *pOptions;
    b.hFontAtDraw = ::GetCurrentObject(hdc, OBJ_FONT);
    // The pixel is read before the text is drawn, so it shows what the buffer held at that moment:
    // green if nothing had been copied in, or else the target's own colour.
    b.clrUnderText = ::GetPixel(hdc, prc->left + 1, prc->top + 1);
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, pOptions->crText);
    ::DrawTextW(hdc, pszText, cch, prc, dwFormat);
    return S_OK;
  }
  static HRESULT WINAPI EndProc(HPAINTBUFFER, BOOL bUpdate) {
    GlassBinding& b = *s_pActive;
    b.nEnd++;
    b.bUpdate = bUpdate;
    b.hBufferFontAtEnd = ::GetCurrentObject(b.buffer.dc(), OBJ_FONT);
    // The buffer reaches the target only when the caller asks for the update. Buffer and target
    // use the same coordinates, so the text must be drawn at its target position and not at the
    // buffer's origin.
    if (bUpdate && b.hTarget && b.bGiveBufferDC)
      ::BitBlt(b.hTarget, b.rcTarget.left, b.rcTarget.top, b.rcTarget.Width(),
               b.rcTarget.Height(), b.buffer.dc(), b.rcTarget.left, b.rcTarget.top, SRCCOPY);
    return S_OK;
  }
  ~GlassBinding() {
    // The wrapper was given the address of m_table, so the override has to end before the table is
    // destroyed.
    CXTPWinThemeWrapper::OverrideBinding(nullptr);
    s_pActive = nullptr;
  }

 private:
  XTP_UXTHEME_FUNCTIONS m_table;
};
GlassBinding* GlassBinding::s_pActive = nullptr;

TEST_F(PaintManagerDrawingTest, TextOnGlassIsComposedInABufferOverWhatIsThere) {
  GlassBinding glass;
  m_target.Fill(0xFF0000FF);  // blue under the text
  CFont* pOld = m_dc.SelectObject(SharpFont());
  m_dc.SetTextColor(kRed);
  CString strText = L"Glass";
  CRect rc(4, 6, 56, 30);
  CXTPPaintManager::DrawTextOnGlass(&m_dc, strText, rc, DT_SINGLELINE | DT_CENTER, TRUE);

  EXPECT_EQ(glass.strClass, L"GLOBALS");
  EXPECT_EQ(glass.hOpenWnd, nullptr);
  // Every theme handle opened along the way has to be closed again, however many there were.
  EXPECT_EQ(glass.nClose, glass.nOpen);
  ASSERT_EQ(glass.nBegin, 1);
  // The buffer covers just the text's rectangle, and the text is drawn in that same rectangle with
  // the caller's format unchanged.
  EXPECT_EQ(glass.rcTarget, rc);
  EXPECT_EQ(glass.format, BPBF_TOPDOWNDIB);
  EXPECT_EQ(glass.pParams, nullptr);
  ASSERT_EQ(glass.nDraw, 1);
  EXPECT_EQ(glass.strText, L"Glass");
  EXPECT_EQ(glass.nPart, 0);
  EXPECT_EQ(glass.nState, 0);
  EXPECT_EQ(glass.dwFormat, static_cast<DWORD>(DT_SINGLELINE | DT_CENTER));
  EXPECT_EQ(glass.rcText, rc);
  EXPECT_EQ(glass.options.dwSize, sizeof(DTTOPTS));
  EXPECT_EQ(glass.options.dwFlags, static_cast<DWORD>(0x2001));
  EXPECT_EQ(glass.options.crText, kRed);
  // The target's pixels were copied in first, and its font selected.
  EXPECT_EQ(glass.clrUnderText, kBlue);
  EXPECT_EQ(glass.hFontAtDraw, static_cast<HGDIOBJ>(SharpFont()->GetSafeHandle()));
  EXPECT_EQ(glass.nEnd, 1);
  EXPECT_TRUE(glass.bUpdate);
  // The selected font belongs to the caller, so it must be out of the buffer's DC before the paint
  // ends.
  EXPECT_EQ(glass.hBufferFontAtEnd, glass.hBufferFontAtBegin);
  // The composed text reached the target, over blue, and nothing outside rc.
  EXPECT_GT(m_target.CountColor(rc, kRed), 0);
  // Green would be buffer content that was never overwritten. None of it may show, which means
  // that the background was copied in over the whole rectangle first.
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 60, 40), kGreen), 0);
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 60, 40), kRed), m_target.CountColor(rc, kRed));
  m_dc.SelectObject(pOld);
}

TEST_F(PaintManagerDrawingTest, TextOnGlassWithoutABufferDrawsNothing) {
  GlassBinding glass;
  glass.bGiveBufferDC = false;
  CFont* pOld = m_dc.SelectObject(SharpFont());
  m_dc.SetTextColor(kRed);
  CString strText = L"Glass";
  CXTPPaintManager::DrawTextOnGlass(&m_dc, strText, CRect(0, 0, 60, 40), DT_SINGLELINE, TRUE);
  EXPECT_EQ(glass.nBegin, 1);
  // The paint was begun although it gave no DC, so it still has to be ended once, and the theme
  // closed, with no attempt to draw.
  EXPECT_EQ(glass.nEnd, 1);
  EXPECT_EQ(glass.nDraw, 0);
  EXPECT_EQ(glass.nClose, glass.nOpen);
  EXPECT_TRUE(m_target.IsUniform(CRect(0, 0, 60, 40), kWhite));
  m_dc.SelectObject(pOld);
}

TEST_F(PaintManagerDrawingTest, TwoLineCaptionsOnAVerticalBarSideBySide) {
  // Text running down the bar, one colour per pixel.
  LOGFONT lf = {};
  m_theme.GetRegularFont()->GetLogFont(&lf);
  // Escapement is in tenths of a degree: 2700 turns the text by 270 degrees, so that it runs down
  // the bar.
  lf.lfEscapement = 2700;
  lf.lfOrientation = 900;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  CFont fontVert;
  fontVert.CreateFontIndirect(&lf);
  // A surface of its own, because text running down needs more than the fixture's 40 pixels of
  // height.
  DibTarget target(40, 100);
  CDC dc;
  dc.Attach(target.dc());
  CFont* pOld = dc.SelectObject(&fontVert);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBlack);
  const CRect rc(0, 0, 40, 100), rcRight(20, 0, 40, 100), rcLeft(0, 0, 20, 100);
  const int h = dc.GetTextExtent(L"Ag").cy;
  // Where a line's text cell lies in its half: centred across on its
  // height, along the bar on its width (plus the arrow's room).
  auto cell = [&](const CRect& rcHalf, const wchar_t* pszLine, int nExtra) {
    int w = dc.GetTextExtent(pszLine).cx;
    int x = rcHalf.right - (rcHalf.Width() - h + 1) / 2;
    int y = rcHalf.top + (rcHalf.Height() - (w + nExtra) + 1) / 2;
    return CRect(x - h, y, x, y + w);
  };
  const struct {
    const wchar_t* pszCaption;
    BOOL bWrap, bTriangled;
    const wchar_t *pszLine1, *pszLine2;
  } cases[] = {
      {L"Insert Table", TRUE, FALSE, L"Insert", L"Table"},
      {L"Insert Table", TRUE, TRUE, L"Insert", L"Table"},
      {L"Open", TRUE, FALSE, L"Open", L""},
      {L"Go on", FALSE, FALSE, L"Go on", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszCaption + std::wstring(c.bWrap ? L" wrap" : L"") +
                 (c.bTriangled ? L" triangle" : L""));
    target.Fill(0xFFFFFFFF);
    m_pControl->SetCaption(c.pszCaption);
    m_theme.m_bWrapCaptionBelowText = c.bWrap;
    EXPECT_EQ(m_theme.DrawControlTextTwoLines(&dc, m_pControl, TRUE, TRUE, c.bTriangled, rc),
              CSize(0, 0));
    CRect rcInk1 = InkBounds(target, rcRight, kWhite);
    CRect rcCell1 = cell(rcRight, c.pszLine1, 0);
    ASSERT_LT(rcInk1.left, rcInk1.right);
    EXPECT_GE(rcInk1.left, rcCell1.left);
    // One pixel of tolerance, because a rotated glyph may touch the edge of its cell.
    EXPECT_LE(rcInk1.right, rcCell1.right + 1);
    EXPECT_GE(rcInk1.top, rcCell1.top - 1);
    EXPECT_LE(rcInk1.bottom, rcCell1.bottom + 1);
    CRect rcInk2 = InkBounds(target, rcLeft, kWhite);
    if (!*c.pszLine2) {
      EXPECT_TRUE(target.IsUniform(rcLeft, kWhite));
      continue;
    }
    CRect rcCell2 = cell(rcLeft, c.pszLine2, c.bTriangled ? 8 : 0);
    EXPECT_GE(rcInk2.left, rcCell2.left);
    EXPECT_GE(rcInk2.top, rcCell2.top - 1);
    if (!c.bTriangled) {
      EXPECT_LE(rcInk2.right, rcCell2.right + 1);
      EXPECT_LE(rcInk2.bottom, rcCell2.bottom + 1);
      continue;
    }
    // The arrow follows line 2 along the bar, within the room it was given.
    EXPECT_GT(rcInk2.bottom, rcCell2.bottom + 1);
    // The arrow must show below the text, yet stay within the 8 pixels that were added when the
    // line was centred.
    EXPECT_LE(rcInk2.bottom, rcCell2.bottom + 8);
  }
  m_theme.m_bWrapCaptionBelowText = TRUE;
  dc.SelectObject(pOld);
  dc.Detach();
}

TEST_F(PaintManagerDrawingTest, CaptionArrowShowsThePopupOpen) {
  // A popup control's drop-down arrow is drawn in its popped-up state while
  // its popup is open, and in the resting state otherwise.
  struct ArrowRecorder : CXTPCommandBarsOffice2000Theme {
    std::vector<BOOL> popuped;
    void DrawSubmenuArrow(CDC* pDC, CXTPControl* pControl, int x, int y, BOOL bSelected,
                          BOOL bPopuped, BOOL bEnabled, BOOL bVertical) override {
      popuped.push_back(bPopuped);
      CXTPCommandBarsOffice2000Theme::DrawSubmenuArrow(pDC, pControl, x, y, bSelected, bPopuped,
                                                       bEnabled, bVertical);
    }
  } theme;
  theme.RefreshMetrics();
  CXTPControl* pPopup = m_pBar->GetControls()->Add(xtpControlPopup, 200);
  pPopup->SetCaption(L"Menu");
  const CRect rc(0, 0, 60, 40);
  for (BOOL bOpen : {FALSE, TRUE}) {
    ASSERT_NE(dynamic_cast<CXTPControlPopup*>(pPopup), nullptr);
    // The flag is set by hand, without opening a real popup. The four calls then cover one line
    // and two lines, each on a horizontal and on a vertical bar.
    static_cast<CXTPControlPopup*>(pPopup)->m_bPopup = bOpen;
    theme.DrawControlText(&m_dc, pPopup, TRUE, FALSE, FALSE, TRUE, rc);
    theme.DrawControlText(&m_dc, pPopup, TRUE, TRUE, FALSE, TRUE, rc);
    theme.DrawControlTextTwoLines(&m_dc, pPopup, TRUE, FALSE, TRUE, rc);
    theme.DrawControlTextTwoLines(&m_dc, pPopup, TRUE, TRUE, TRUE, rc);
  }
  // No popup stands behind the flag, so it is cleared before the bar and its controls are torn
  // down.
  static_cast<CXTPControlPopup*>(pPopup)->m_bPopup = FALSE;
  // The first four entries come from the closed pass and the last four from the open one, one
  // arrow for each call.
  EXPECT_EQ(theme.popuped, (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, TRUE, TRUE}));
}

// One line: centred on the text's width plus 5 for the arrow (rounding
// toward zero when the text is wider than the room), the arrow after that
// width; down a bar, centred across on the text height and along on its
// width, the arrow in the middle of the given rectangle.
TEST_F(PaintManagerDrawingTest, OneLineCaptionsCentredWithTheArrowsRoom) {
  // This recorder does not pass the call on, so no arrow is painted and the ink on the surface is
  // the text alone.
  struct ArrowRecorder : CXTPCommandBarsOffice2000Theme {
    std::vector<CPoint> points;
    std::vector<BOOL> left;
    void DrawSubmenuArrow(CDC*, CXTPControl*, int x, int y, BOOL, BOOL, BOOL,
                          BOOL bPointLeft) override {
      points.push_back(CPoint(x, y));
      left.push_back(bPointLeft);
    }
  } theme;
  theme.RefreshMetrics();
  m_pControl->SetCaption(L"Open");
  CFont* pOld = m_dc.SelectObject(SharpFont());
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kBlack);
  const int w = m_dc.GetTextExtent(L"Open").cx + 5;
  // The second rectangle is narrower than the text. With a text width of 28, w is 33 and (10 - 33)
  // / 2 is -11, so nLeft is 10 - 11 = -1; rounding down would give -2 and shift the text by a
  // pixel.
  for (const CRect& rc : {CRect(0, 0, 60, 40), CRect(10, 0, 20, 40)}) {
    SCOPED_TRACE(rc.Width());
    const int nLeft = rc.left + (rc.Width() - w) / 2;
    Clear();
    m_dc.DrawText(L"Open", -1, CRect(nLeft, rc.top, rc.right, rc.bottom),
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    const CRect rcExpected = ColorBounds(m_target, kBlack);
    Clear();
    theme.points.clear();
    theme.left.clear();
    EXPECT_EQ(theme.DrawControlText(&m_dc, m_pControl, TRUE, FALSE, TRUE, TRUE, rc), CSize(0, 0));
    EXPECT_EQ(ColorBounds(m_target, kBlack), rcExpected);
    // The arrow begins after the text and its 5 pixels, halfway down the 40-pixel height, and
    // points down.
    EXPECT_EQ(theme.points, (std::vector<CPoint>{CPoint(nLeft + w, 20)}));
    EXPECT_EQ(theme.left, (std::vector<BOOL>{FALSE}));
  }
  m_dc.SelectObject(pOld);

  LOGFONT lf = {};
  m_theme.GetRegularFont()->GetLogFont(&lf);
  lf.lfEscapement = 2700;
  lf.lfOrientation = 2700;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  CFont fontVert;
  fontVert.CreateFontIndirect(&lf);
  DibTarget target(40, 100);
  CDC dc;
  dc.Attach(target.dc());
  pOld = dc.SelectObject(&fontVert);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBlack);
  const CSize szText = dc.GetTextExtent(L"Open");
  const int wv = szText.cx + 5;
  const CRect rc(0, 0, 40, 100);
  // The origin is the right edge of the turned text. With a height of 14 it lies at 40 - (40 - 14
  // + 1) / 2 = 27, and with wv = 33 the text starts at y = (100 - 33 + 1) / 2 = 34.
  CRect rcText(rc.right - (rc.Width() - szText.cy + 1) / 2,
                     rc.top + (rc.Height() - wv + 1) / 2, rc.right, rc.bottom);
  target.Fill(0xFFFFFFFF);
  // The turned text extends to the left of the rectangle's left edge, so clipping would cut it
  // off; DT_NOCLIP keeps it whole.
  dc.DrawText(L"Open", -1, rcText, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  const CRect rcExpected = ColorBounds(target, kBlack);
  ASSERT_LT(rcExpected.left, rcExpected.right);
  target.Fill(0xFFFFFFFF);
  theme.points.clear();
  theme.left.clear();
  theme.DrawControlText(&dc, m_pControl, TRUE, TRUE, TRUE, TRUE, rc);
  EXPECT_EQ(ColorBounds(target, kBlack), rcExpected);
  // Across the bar the arrow takes the middle of the whole rectangle, 40 / 2 = 20, and not that of
  // the text. Along the bar it sits on the last pixel of the text and its room: 34 + 33 - 1 = 66
  // in the same example.
  EXPECT_EQ(theme.points, (std::vector<CPoint>{CPoint(20, rcText.top + wv - 1)}));
  EXPECT_EQ(theme.left, (std::vector<BOOL>{TRUE}));
  dc.SelectObject(pOld);
  dc.Detach();
}

// The embossed copy is the plain text even where keyboard cues underline
// the mnemonic.
TEST_F(PaintManagerDrawingTest, TheEmbossedCopyIsNeverUnderlined) {
  m_theme.m_arrColor[COLOR_3DHIGHLIGHT].SetCustomValue(kRed);
  CFont* pOld = m_dc.SelectObject(SharpFont());
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kBlue);
  const CRect rc(0, 0, 60, 40);
  // The reference is drawn one pixel to the right and below, where the embossed copy belongs, so
  // that the two bottoms can be compared directly.
  m_dc.DrawText(L"W", -1, CRect(1, 1, 61, 41), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  const CRect rcPlain = ColorBounds(m_target, kBlue);
  Clear();
  CString strCaption = L"&W", strPlain = L"W";
  m_pControl->m_bEnabled = FALSE;
  m_theme.m_bShowKeyboardCues = 1;
  m_theme.DrawControlCaption(&m_dc, m_pControl, &strCaption, &strPlain, FALSE, FALSE, rc);
  m_theme.m_bShowKeyboardCues = -1;
  // rcPlain is the plain letter one pixel lower right: the caption's
  // underline reaches that low, an underlined copy would go lower still.
  ASSERT_GE(ColorBounds(m_target, kBlue).bottom, rcPlain.bottom) << "the caption is underlined";
  const CRect rcRed = ColorBounds(m_target, kRed);
  // An underline in the copy would reach below the plain letter's bottom, so a red bottom no lower
  // than the reference rules it out.
  EXPECT_LE(rcRed.bottom, rcPlain.bottom);
  m_dc.SelectObject(pOld);
}

}  // namespace
