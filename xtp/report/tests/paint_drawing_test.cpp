// The paint manager's drawing, probed at pixels of a 32-bit DIB: row
// fills, grid lines, group rows, sort triangles, glyphs, dividers and
// cell buttons (drawn and themed).
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "ReportTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/common/XTPImageManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::RecordingTheme;
using zel::testing::ThemeCall;

// Draws one piece of the report at a time into a small bitmap, then checks single pixels, uniform
// areas or counts of a colour. The tests give the paint manager colours that stand out from a
// white ground, so a changed pixel can be traced to the part that drew it. Some use a bare paint
// manager; those that need columns, rows or a scroll position take it from a control. Rectangles
// in braces are left, top, right and bottom, the last two exclusive. Settings go in before the
// drawing call that reads them, and metrics are filled again when a setting they carry changes.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Holds one reference to a paint manager that belongs to no control. The destructor gives the
// reference back, so this also happens when an ASSERT leaves the test early.
struct PaintFixture {
  PaintFixture() : pm(new CXTPReportPaintManager()) {}
  ~PaintFixture() { pm->InternalRelease(); }
  CXTPReportPaintManager* pm;
};

TEST(ReportPaintDrawingTest, FillRowPaintsOnlyOddRowsWhenAlternating) {
  PaintFixture f;
  CXTPReportControl control;
  CXTPReportRow* pRow = control.CreateRow();
  pRow->InitRow(&control, control.GetSectionBody(), nullptr);
  DibTarget dib(20, 10);
  CDC* pDC = CDC::FromHandle(dib.dc());
  for (int nIndex : {0, 1}) {
    for (BOOL bAlternate : {FALSE, TRUE}) {
      dib.Fill(0xFFFFFFFF);
      pRow->SetIndex(nIndex);
      f.pm->m_bUseAlternativeBackground = bAlternate;
      f.pm->FillRow(pDC, pRow, CRect(0, 0, 20, 10));
      // Of the four combinations one is filled: index 1 with alternation on. Index 0 counts as
      // even, so the first row keeps the ground it was given, and FillRow leaves the white as it
      // is.
      const bool bFilled = bAlternate && nIndex == 1;
      EXPECT_TRUE(dib.IsUniform({0, 0, 20, 10}, bFilled ? RGB(224, 224, 224) : kWhite))
          << nIndex << bAlternate;
    }
  }
  pRow->InternalRelease();
}

TEST(ReportPaintDrawingTest, GridStylesAlongTheEdges) {
  PaintFixture f;
  // Neither colour is white, so each pixel tells three cases apart: a set bit of the pattern, a
  // clear bit of it, and a place where nothing was drawn.
  const COLORREF kGrid = RGB(200, 0, 0);
  const COLORREF kBack = RGB(0, 200, 0);  // k8 takes the pattern's 0 bits
  f.pm->SetGridColor(kGrid);
  f.pm->m_clrControlBack.SetCustomValue(kBack);
  // Expected colours along the line: bit strings of 8 pixels, 1 = grid.
  const struct {
    int nStyle;
    // A null string means that the style draws no line at all, which differs from a line whose
    // clear bits take the back colour.
    const char* horizontal;  // row 10, x 0..7
    const char* vertical;    // column 9, y 0..7
  } cases[] = {
      {0, nullptr, nullptr},
      {1, "10101010", "01010101"},
      {2, "11001100", "11001100"},
      {3, "11100000", "11110000"},
      {4, "11111111", "11111111"},
      {5, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    for (BOOL bVertical : {FALSE, TRUE}) {
      DibTarget dib(40, 20);
      dib.Fill(0xFFFFFFFF);
      CDC* pDC = CDC::FromHandle(dib.dc());
      f.pm->SetGridStyle(bVertical, c.nStyle);
      f.pm->RefreshMetrics();  // new brushes for the new pattern
      // Set again after RefreshMetrics, so that the drawing uses this colour whatever the refresh
      // did to the one set above.
      f.pm->SetGridColor(kGrid);
      // The two lines lie differently to their rectangles. With bottom 10 the horizontal line is
      // on row 10, just below the rectangle; with right 10 the vertical one is on column 9, the
      // last column inside.
      f.pm->DrawGrid(pDC, bVertical, bVertical ? CRect(0, 0, 10, 16) : CRect(0, 0, 40, 10));
      const char* bits = bVertical ? c.vertical : c.horizontal;
      if (bits == nullptr) {
        EXPECT_TRUE(dib.IsUniform({0, 0, 40, 20}, kWhite)) << c.nStyle << bVertical;
        continue;
      }
      // Sixteen pixels run through the pattern twice, which shows that it repeats and starts at 0.
      // For style 3 across, x 0 to 2 and 8 to 10 have the grid colour and the others the back
      // colour.
      for (int i = 0; i < 16; i++) {
        const COLORREF want = bits[i % 8] == '1' ? kGrid : kBack;
        const COLORREF got = bVertical ? dib.Pixel(9, i) : dib.Pixel(i, 10);
        EXPECT_EQ(want, got) << "style " << c.nStyle << (bVertical ? " y " : " x ") << i;
      }
      // Nothing beside the line.
      if (bVertical)
        EXPECT_TRUE(dib.IsUniform({0, 0, 9, 20}, kWhite)) << c.nStyle;
      else
        EXPECT_TRUE(dib.IsUniform({0, 0, 40, 10}, kWhite)) << c.nStyle;
    }
  }
}

TEST(ReportPaintDrawingTest, ShadedGroupRowWithBoldCaption) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  pm->m_bShadeGroupHeadings = TRUE;
  pm->m_bGroupRowTextBold = TRUE;
  pm->m_clrGroupShadeBack.SetCustomValue(RGB(10, 200, 10));
  pm->m_clrGroupShadeText.SetCustomValue(RGB(0, 0, 250));
  pm->m_clrGroupShadeBorder.SetCustomValue(RGB(250, 0, 0));
  CXTPReportGroupRow* pGroup = control.CreateGroupRow();
  pGroup->InitRow(&control, control.GetSectionBody(), nullptr);
  pGroup->SetCaption(L"Region: North");
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  pMetrics->strText = pGroup->GetCaption();
  // The switches and colours above have to be set by now: this call turns them into the font and
  // the two colours of the metrics, and DrawGroupRow is then handed those metrics.
  pm->FillGroupRowMetrics(pGroup, pMetrics, FALSE);
  EXPECT_EQ(pm->GetBoldTextFont(), pMetrics->pFont);
  EXPECT_EQ(RGB(0, 0, 250), pMetrics->clrForeground);
  EXPECT_EQ(RGB(10, 200, 10), pMetrics->clrBackground);

  DibTarget dib(300, 30);
  dib.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(dib.dc());
  const CRect rc(0, 0, 300, 30);
  pm->DrawGroupRow(pDC, pGroup, rc, pMetrics);
  // The underline: the two bottom rows.
  EXPECT_TRUE(dib.IsUniform({0, 28, 300, 30}, RGB(250, 0, 0)));
  // The collapse button (plus, collapsed row) at its place: left + 2 + 1.
  const CRect rcButton = pm->GetCollapseButtonRect(CRect(0, 0, 300, 29), 0);
  // The result is the passed rectangle moved down by 5 with its height of 29 kept: 0 + 5 = 5 and
  // 29 + 5 = 34. Where the button itself went is read from the row's m_rcCollapse after the
  // drawing.
  EXPECT_EQ(CRect(0, 5, 300, 34), rcButton);
  EXPECT_EQ(pGroup->m_rcCollapse.left, 2);
  EXPECT_GT(dib.CountColor({3, 0, 16, 28}, RGB(0, 0, 0)), 3) << "the plus sign";
  // The caption in the shade text colour, after the button.
  const int nCaption = dib.CountColor({20, 0, 300, 28}, RGB(0, 0, 250), 60);
  EXPECT_GT(nCaption, 20);
  // Bold: more ink than the same caption in the regular font.
  pm->m_bGroupRowTextBold = FALSE;
  // The bold switch reaches the drawing through the font in the metrics, so changing the switch
  // needs a new fill. Without it both pictures would use the bold font and the ink counts could
  // not differ.
  pm->FillGroupRowMetrics(pGroup, pMetrics, FALSE);
  dib.Fill(0xFFFFFFFF);
  pm->DrawGroupRow(pDC, pGroup, rc, pMetrics);
  // Both counts leave out x below 20, where the button is, and the two underline rows from y 28,
  // so they compare the caption's ink alone.
  EXPECT_LT(dib.CountColor({20, 0, 300, 28}, RGB(0, 0, 250), 60), nCaption);
  // Plain group row: no background.
  pm->m_bShadeGroupHeadings = FALSE;
  // The metrics still hold the green background and blue text of the shaded fills. Resetting them
  // first lets the checks below show what a plain fill gives by itself.
  pMetrics->Reset();
  pm->FillGroupRowMetrics(pGroup, pMetrics, FALSE);
  EXPECT_EQ(COLORREF(-1), pMetrics->clrBackground);
  EXPECT_EQ(pm->m_clrGroupRowText.GetColor(), pMetrics->clrForeground);
  dib.Fill(0xFFFFFFFF);
  pm->DrawGroupRow(pDC, pGroup, rc, pMetrics);
  EXPECT_EQ(kWhite, dib.Pixel(150, 2));
  pMetrics->InternalRelease();
  pGroup->InternalRelease();
}

// A piece after "[n]" is placed by the column's index, not by its position in the list: the one
// column here is first in the list but has index 2. In "T[2]12[3]7" the T stays at the left, 12
// goes to x 200 to 280, and 7 is not drawn because there is no column 3.
TEST(ReportPaintDrawingTest, GroupCaptionPiecesGoUnderTheirColumns) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  CXTPReportColumn* pColumn = new CXTPReportColumn(2, L"A", 80);
  control.GetColumns()->Add(pColumn);
  // No header is drawn in this test, so the rectangle that places the caption piece is set by
  // hand.
  pColumn->m_rcColumn.SetRect(200, 0, 280, 20);
  CXTPReportGroupRow* pGroup = control.CreateGroupRow();
  pGroup->InitRow(&control, control.GetSectionBody(), nullptr);
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  // FillGroupRowMetrics is not called here, so the text colour that the counts below look for is
  // given directly.
  pMetrics->clrForeground = RGB(0, 0, 0);
  pMetrics->strText = L"T[2]12[3]7";
  DibTarget dib(300, 30);
  dib.Fill(0xFFFFFFFF);
  pm->DrawGroupRow(CDC::FromHandle(dib.dc()), pGroup, CRect(0, 0, 300, 30), pMetrics);
  EXPECT_GT(dib.CountColor({200, 0, 280, 27}, RGB(0, 0, 0), 80), 5) << "12 under column 2";
  // The count starts at x 60 to keep the button and the leading T out of it; what remains up to
  // 200 would be a piece put in the wrong place.
  EXPECT_EQ(0, dib.CountColor({60, 0, 200, 27}, RGB(0, 0, 0), 80)) << "no column 3";
  pMetrics->InternalRelease();
  pGroup->InternalRelease();
}

TEST(ReportPaintDrawingTest, SortTrianglePointsUpOrDown) {
  PaintFixture f;
  const COLORREF kLight = RGB(250, 0, 0), kDark = RGB(0, 0, 250);
  f.pm->m_clrControlLightLight.SetCustomValue(kLight);
  f.pm->m_clrControlDark.SetCustomValue(kDark);
  const CRect rc(0, 0, 16, 20);
  const int x = 8, y = 10;
  const struct {
    BOOL bDown;
    // One pixel on a light edge, one on a dark edge and one just past the triangle. The
    // rectangle's centre is (8, 10), so for the upward case these are (8, 8), (4, 14) and (8, 16);
    // the downward case has its light pixel at (8, 13) and its dark one at (4, 8).
    POINT light, dark, empty;
  } cases[] = {
      {FALSE, {x, y - 2}, {x - 4, y + 4}, {x, y + 4 + 2}},
      {TRUE, {x, y + 3}, {x - 4, y - 2}, {x, y - 4}},
  };
  for (const auto& c : cases) {
    DibTarget dib(16, 20);
    dib.Fill(0xFFFFFFFF);
    f.pm->DrawTriangle(CDC::FromHandle(dib.dc()), rc, c.bDown);
    EXPECT_EQ(kLight, dib.Pixel(c.light.x, c.light.y)) << c.bDown;
    EXPECT_EQ(kDark, dib.Pixel(c.dark.x, c.dark.y)) << c.bDown;
    EXPECT_EQ(kWhite, dib.Pixel(c.empty.x, c.empty.y)) << c.bDown;
  }
  // Too narrow: nothing.
  DibTarget dib(16, 20);
  dib.Fill(0xFFFFFFFF);
  f.pm->DrawTriangle(CDC::FromHandle(dib.dc()), CRect(0, 0, 10, 20), TRUE);
  EXPECT_TRUE(dib.IsUniform({0, 0, 16, 20}, kWhite));
}

TEST(ReportPaintDrawingTest, ColumnHeaderShowsTheSortDirection) {
  CXTPReportControl control;
  // The base class's cells, without a theme's frame.
  control.SetPaintManager(new CXTPReportPaintManager());
  CXTPReportPaintManager* pm = control.GetPaintManager();
  const COLORREF kLight = RGB(250, 0, 0), kDark = RGB(0, 0, 250);
  pm->m_clrControlLightLight.SetCustomValue(kLight);
  pm->m_clrControlDark.SetCustomValue(kDark);
  CXTPReportColumn* pColumn = new CXTPReportColumn(0, L"Name", 120);
  control.GetColumns()->Add(pColumn);
  control.GetColumns()->GetSortOrder()->Add(pColumn);
  // Being in the sort order is what makes a column count as sorted. The direction is kept apart
  // from that and is switched in the loop.
  ASSERT_TRUE(pColumn->IsSorted());
  for (BOOL bIncreasing : {TRUE, FALSE}) {
    pColumn->SetSortIncreasing(bIncreasing);
    DibTarget dib(120, 22);
    dib.Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(dib.dc());
    pm->DrawColumn(pDC, pColumn, nullptr, CRect(0, 0, 120, 22));
    // Where the mark goes: after the caption and the gap.
    HGDIOBJ hOld = SelectObject(dib.dc(), pm->GetCaptionFont()->GetSafeHandle());
    // The caption font has to be selected while the width is measured, or the place worked out
    // below would belong to another font. The old font goes back before the bitmap's DC goes away.
    const int nCaption = pm->GetTextWidth(pDC, CString(L"Name"));
    SelectObject(dib.dc(), hOld);
    // The caption starts 3 pixels in, and a gap of 10 follows it. The mark is 16 wide, so its
    // centre is 8 further on: a caption of 30 pixels gives nMark 43 and cx 51. The cell's last row
    // is left out of the height, hence cy = 21 / 2 = 10.
    const int nMark = 3 + nCaption + 10;
    const int cx = nMark + 8, cy = (0 + 21) / 2;
    if (bIncreasing) {
      EXPECT_EQ(kLight, dib.Pixel(cx, cy - 2)) << "apex on top";
      EXPECT_EQ(kLight, dib.Pixel(cx, cy + 4)) << "base below";
    } else {
      EXPECT_EQ(kLight, dib.Pixel(cx, cy + 3)) << "apex below";
      EXPECT_EQ(kDark, dib.Pixel(cx, cy - 2)) << "base on top";
    }
    EXPECT_GT(dib.CountColor({0, 0, nMark, 21}, pm->m_clrCaptionText.GetColor(), 60), 10)
        << "the caption";
  }
  // Style 2: no triangle at all.
  pm->m_nColumnSortArrowStyle = 2;
  DibTarget dib(120, 22);
  dib.Fill(0xFFFFFFFF);
  pm->DrawColumn(CDC::FromHandle(dib.dc()), pColumn, nullptr, CRect(0, 0, 120, 22));
  EXPECT_EQ(0, dib.CountColor({0, 0, 120, 22}, kLight));
}

TEST(ReportPaintDrawingTest, EachGlyphAtItsPlaceWithoutMagenta) {
  PaintFixture f;
  for (int nGlyph = 0; nGlyph <= 10; nGlyph++) {
    DibTarget dib(20, 20);
    dib.Fill(0xFFFFFFFF);
    const CSize sz = f.pm->DrawGlyph(CDC::FromHandle(dib.dc()), CRect(2, 0, 20, 20), nGlyph);
    // The returned size is one pixel more each way than the 12 x 12 image that is drawn, so a
    // caller placing something after the glyph gets a gap of one.
    EXPECT_EQ(CSize(13, 13), sz) << nGlyph;
    EXPECT_EQ(0, dib.CountColor({0, 0, 20, 20}, RGB(255, 0, 255))) << nGlyph;
    // At (left + 1, top + (20 - 12) / 2) = (3, 4), 12 x 12.
    EXPECT_LT(dib.CountColor({3, 4, 15, 16}, kWhite), 144) << nGlyph;
    // These three strips lie left of, right of and below the image's square from (3, 4) to (15,
    // 16), and together they catch an image that is shifted or too large.
    EXPECT_TRUE(dib.IsUniform({0, 0, 3, 20}, kWhite)) << nGlyph;
    EXPECT_TRUE(dib.IsUniform({15, 0, 20, 20}, kWhite)) << nGlyph;
    EXPECT_TRUE(dib.IsUniform({0, 16, 20, 20}, kWhite)) << nGlyph;
  }
}

TEST(ReportPaintDrawingTest, SectionDividers) {
  PaintFixture f;
  CXTPPaintManagerColor clr;
  clr.SetStandardValue(RGB(0, 0, 200));
  const CRect rc(0, 10, 40, 12);
  // Styles 1 and 2 fill, 8 frames, others nothing; style 4 needs a window.
  const struct {
    int nStyle;
    COLORREF inside;
  } cases[] = {{1, RGB(0, 0, 200)}, {2, RGB(0, 0, 200)}, {4, kWhite}, {3, kWhite}};
  for (const auto& c : cases) {
    DibTarget dib(40, 24);
    dib.Fill(0xFFFFFFFF);
    // The paint manager of the fixture has no control, so style 4 has no scroll position to go by
    // and leaves both the divider and the rows below it white.
    f.pm->DrawSectionDivider(CDC::FromHandle(dib.dc()), rc, 1, c.nStyle, clr);
    EXPECT_TRUE(dib.IsUniform(rc, c.inside)) << c.nStyle;
    EXPECT_TRUE(dib.IsUniform({0, 12, 40, 24}, kWhite)) << c.nStyle;
  }
  DibTarget dib(40, 24);
  dib.Fill(0xFFFFFFFF);
  // Style 8 needs a taller rectangle to show its frame. The light edge is probed at the top left
  // corner (0, 4), the dark one at the last pixel inside, (40 - 1, 20 - 1), and the header colour
  // in the middle.
  f.pm->DrawSectionDivider(CDC::FromHandle(dib.dc()), CRect(0, 4, 40, 20), 0, 8, clr);
  EXPECT_EQ(f.pm->m_clrControlLightLight.GetColor(), dib.Pixel(0, 4));
  EXPECT_EQ(f.pm->m_clrControlDark.GetColor(), dib.Pixel(39, 19));
  EXPECT_EQ(f.pm->m_clrHeaderControl.GetColor(), dib.Pixel(20, 12));
}

TEST(ReportPaintDrawingTest, ShadowDividerFollowsTheScrollPosition) {
  ReportNotifyParent parent;
  CXTPReportControl control;
  ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 200, 100),
                             CWnd::FromHandle(parent.hWnd), 1));
  // A body of 78 pixels over 169: the last position is 91.
  ScrollReportBody(control, 169, 0);
  CXTPReportPaintManager* pm = control.GetPaintManager();
  CXTPPaintManagerColor clr;
  clr.SetStandardValue(RGB(0, 0, 200));
  const CRect rc(0, 10, 40, 12);
  // (position, scroll position, band drawn)
  const struct {
    // Position 1 throws its band downwards once the body has left scroll position 0. Position 0
    // throws it upwards as long as there is more to scroll to, so the band is there at 20 and gone
    // at the last position, 169 - 78 = 91.
    int nPosition, nPos;
    bool bBelow, bAbove;
  } cases[] = {{1, 0, false, false}, {1, 20, true, false}, {0, 20, false, true},
               {0, 91, false, false}};
  for (const auto& c : cases) {
    control.SetScrollOffsetV(c.nPos);
    DibTarget dib(40, 24);
    dib.Fill(0xFFFFFFFF);
    pm->DrawSectionDivider(CDC::FromHandle(dib.dc()), rc, c.nPosition, 4, clr);
    // Style 4 leaves the divider's own rectangle alone. Its band lies in the four rows beside it:
    // y 12 to 15 below, or y 6 to 9 above.
    EXPECT_TRUE(dib.IsUniform(rc, kWhite)) << "no room taken";
    EXPECT_EQ(c.bBelow, !dib.IsUniform({0, 12, 40, 16}, kWhite)) << c.nPosition << c.nPos;
    EXPECT_EQ(c.bAbove, !dib.IsUniform({0, 6, 40, 10}, kWhite)) << c.nPosition << c.nPos;
    if (c.bBelow) {
      EXPECT_GT(dib.CountColor({0, 12, 40, 13}, RGB(0, 0, 200), 60), 30);
    }
    // White at the top, the colour at the bottom.
    if (c.bAbove) {
      // The divider colour has no red and white has 255, so less red means closer to the divider
      // colour. In both directions the band is strongest next to the divider and fades away from
      // it.
      EXPECT_LT(GetRValue(dib.Pixel(20, 9)), GetRValue(dib.Pixel(20, 6)));
    }
    if (c.bBelow) {
      EXPECT_LT(GetRValue(dib.Pixel(20, 12)), GetRValue(dib.Pixel(20, 15)));
    }
  }
}

TEST(ReportPaintDrawingTest, CellButtonsDrawnTheClassicWay) {
  PaintFixture f;
  DibTarget dib(40, 20);
  CDC* pDC = CDC::FromHandle(dib.dc());
  CRect rc(0, 0, 17, 16);
  // Off until cell buttons are switched on.
  dib.Fill(0xFFFFFFFF);
  EXPECT_FALSE(f.pm->DrawComboButton(pDC, &rc));
  EXPECT_FALSE(f.pm->DrawExpandButton(pDC, &rc));
  EXPECT_FALSE(f.pm->DrawSpinButton(pDC, &rc));
  EXPECT_TRUE(dib.IsUniform({0, 0, 40, 20}, kWhite));

  f.pm->m_bShowNonActiveInPlaceButton = TRUE;
  // With themes off the buttons take the drawn path, whose system colours can be checked at fixed
  // pixels.
  f.pm->m_bUseThemes = FALSE;
  dib.Fill(0xFFFFFFFF);
  EXPECT_TRUE(f.pm->DrawComboButton(pDC, &rc));
  const COLORREF clrText = GetSysColor(COLOR_BTNTEXT);
  // The arrow: centre (8, 8); its top row from x 5 to 11 at y 7.
  EXPECT_EQ(clrText, dib.Pixel(8, 7));
  EXPECT_EQ(clrText, dib.Pixel(8, 9));
  // The rectangle is 17 x 16, so (16, 15) is its last pixel, where the outer dark edge of the
  // frame meets the corner.
  EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), dib.Pixel(16, 15));
  dib.Fill(0xFFFFFFFF);
  EXPECT_TRUE(f.pm->DrawExpandButton(pDC, &rc));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), dib.Pixel(8, 4));
  EXPECT_NE(GetSysColor(COLOR_BTNFACE), dib.Pixel(3, 11)) << "the first dot";
  // The return value tells whether a button was drawn. The spin button has only a themed form, so
  // it reports FALSE even though cell buttons are switched on.
  EXPECT_FALSE(f.pm->DrawSpinButton(pDC, &rc)) << "no drawn spin button";
}

TEST(ReportPaintDrawingTest, CellButtonsThemed) {
  RecordingTheme::Options o;
  o.bXtpWrapper = true;
  o.classes = {L"HEADER", L"BUTTON", L"COMBOBOX", L"SPIN"};
  RecordingTheme theme(o);
  PaintFixture f;
  // The order counts: the recording theme is in place before the paint manager is made and
  // refreshed, so that the manager picks up its theme classes from the recorder.
  f.pm->RefreshMetrics();
  f.pm->m_bShowNonActiveInPlaceButton = TRUE;
  DibTarget dib(40, 20);
  CDC* pDC = CDC::FromHandle(dib.dc());
  CRect rc(0, 0, 17, 16);
  // Drops whatever the set-up recorded, so that the count below belongs to the three button calls
  // alone.
  theme.Clear();
  EXPECT_TRUE(f.pm->DrawComboButton(pDC, &rc));
  EXPECT_TRUE(f.pm->DrawExpandButton(pDC, &rc));
  EXPECT_TRUE(f.pm->DrawSpinButton(pDC, &rc));
  const std::vector<ThemeCall>& calls = theme.Calls();
  // Three buttons make four calls, because the spin button draws its upper and lower halves as
  // separate parts.
  ASSERT_EQ(4u, calls.size());
  const struct {
    const wchar_t* cls;
    int part, state, top, bottom;
  } want[] = {{L"COMBOBOX", 1, 1, 0, 16},
              {L"BUTTON", 1, 1, 0, 16},
              {L"SPIN", 1, 1, 0, 8},
              {L"SPIN", 2, 1, 8, 24}};
  for (size_t i = 0; i < 4; i++) {
    EXPECT_EQ(want[i].cls, calls[i].cls) << i;
    EXPECT_EQ(want[i].part, calls[i].part) << i;
    EXPECT_EQ(want[i].state, calls[i].state) << i;
    EXPECT_EQ(want[i].top, calls[i].rect.top) << i;
    EXPECT_EQ(want[i].bottom, calls[i].rect.bottom) << i;
  }
  // On a printing DC with buttons off for printing: nothing.
  f.pm->m_bPrintButtons = FALSE;
  CDC printing;
  printing.Attach(dib.dc());
  // Marks the DC as a printing one without a printer; together with m_bPrintButtons off this stops
  // the button before any theme call.
  printing.m_bPrinting = TRUE;
  theme.Clear();
  EXPECT_FALSE(f.pm->DrawComboButton(&printing, &rc));
  EXPECT_TRUE(theme.Calls().empty());
  // The DC belongs to the bitmap. A CDC deletes the handle it still holds when it is destroyed, so
  // the handle has to be taken out first.
  printing.Detach();
}

TEST(ReportPaintDrawingTest, FreezeDividerByStyle) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  CXTPReportRow* pRow = control.CreateRow();
  pRow->InitRow(&control, control.GetSectionBody(), nullptr);
  pRow->SetIndex(0);  // the selection keeps rows by index
  const COLORREF kDivider = RGB(0, 0, 0xDE);
  const CRect rc(0, 0, 20, 10);
  // (style, selected row, first column of the divider, its width, colour)
  const struct {
    // The control has no frozen columns, yet 0x11 and 0x12 draw and 13, which is 0x0D, does not:
    // the 0x10 bit makes the difference. The low digit is the width here, and the divider ends at
    // the rectangle's right edge: 20 - 1 = 19 and 20 - 2 = 18. On a selected row each channel is
    // inverted, so blue becomes 255 - 0xDE = 0x21.
    int nStyle;
    bool bSelected;
    int nLeft, nWidth;
    COLORREF clr;
  } cases[] = {
      {13, false, 0, 0, 0},  // no frozen columns: nothing
      {0x11, false, 19, 1, kDivider},
      {0x12, false, 18, 2, kDivider},
      {0x11, true, 19, 1, RGB(255, 255, 0x21)},
  };
  for (const auto& c : cases) {
    pm->m_nFreezeColsDividerStyle = c.nStyle;
    pRow->SetSelected(c.bSelected);
    // If the row did not take the selection, the inverted colour would not be tested, so the test
    // stops here.
    ASSERT_EQ(c.bSelected, !!pRow->IsSelected());
    DibTarget dib(24, 10);
    dib.Fill(0xFFFFFFFF);
    pm->DrawFreezeColsDivider(CDC::FromHandle(dib.dc()), rc, &control, c.bSelected ? pRow : nullptr);
    if (c.nWidth == 0) {
      EXPECT_TRUE(dib.IsUniform({0, 0, 24, 10}, kWhite)) << c.nStyle;
      EXPECT_EQ(0, pm->m_nFreezeColsDividerPosition);
      continue;
    }
    EXPECT_TRUE(dib.IsUniform({c.nLeft, 0, c.nLeft + c.nWidth, 10}, c.clr))
        << c.nStyle << " " << c.bSelected << " " << std::hex << dib.Pixel(c.nLeft, 5);
    EXPECT_TRUE(dib.IsUniform({0, 0, c.nLeft, 10}, kWhite)) << c.nStyle;
    // The drawing also records the divider's left edge in the paint manager; when nothing is drawn
    // the position is 0.
    EXPECT_EQ(c.nLeft, pm->m_nFreezeColsDividerPosition);
  }
  pRow->InternalRelease();
}

TEST(ReportPaintDrawingTest, CellImagesPlacedByTheAlignmentWord) {
  CXTPReportControl control;
  ASSERT_TRUE(AddRedImage(control));
  CXTPReportPaintManager* pm = control.GetPaintManager();
  // (alignment, image left, image top, rectangle left and right after)
  const struct {
    // The image is 10 x 8 in a cell of 40 x 20. By default it stands 1 pixel from the left and
    // centred in height, (20 - 8) / 2 = 6, and takes 10 + 1 = 11 pixels from the left. On the
    // right it starts at 40 - 11 = 29; centred it starts at (40 - 10) / 2 = 15 and takes no room.
    // At the bottom it keeps one pixel free: 20 - 8 - 1 = 11.
    int nAlign;
    int x, y, left, right;
  } cases[] = {
      {0, 1, 6, 11, 40},
      {0x00400000, 29, 6, 0, 29},
      {0x00200000, 15, 6, 0, 40},
      {0x01000000, 1, 0, 11, 40},
      {0x04000000, 1, 11, 11, 40},
  };
  for (const auto& c : cases) {
    DibTarget dib(40, 20);
    dib.Fill(0xFFFFFFFF);
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pControl = &control;
    args.pDC = CDC::FromHandle(dib.dc());
    args.nTextAlign = c.nAlign;
    CRect rc(0, 0, 40, 20);
    // The rectangle is changed in place: what is left of it afterwards is the room beside the
    // image.
    pm->DrawItemBitmap(&args, rc, 5);
    EXPECT_EQ(c.left, rc.left) << std::hex << c.nAlign;
    EXPECT_EQ(c.right, rc.right) << std::hex << c.nAlign;
    EXPECT_TRUE(dib.IsUniform({c.x, c.y, c.x + 10, c.y + 8}, RGB(255, 0, 0))) << std::hex << c.nAlign;
    EXPECT_EQ(80, dib.CountColor({0, 0, 40, 20}, RGB(255, 0, 0))) << std::hex << c.nAlign;
  }
  // Too small a cell: room is taken, nothing drawn.
  DibTarget dib(40, 20);
  dib.Fill(0xFFFFFFFF);
  XTP_REPORTRECORDITEM_DRAWARGS args;
  args.pControl = &control;
  args.pDC = CDC::FromHandle(dib.dc());
  CRect rc(0, 0, 40, 8);
  // The cell is exactly as high as the image, 8 pixels, and that already counts as too small.
  pm->DrawItemBitmap(&args, rc, 5);
  EXPECT_EQ(0, dib.CountColor({0, 0, 40, 20}, RGB(255, 0, 0)));
  // The null DC is not touched, because the 5 x 5 cell is too small for drawing; the width of 10
  // plus 1 still comes back. Without an image of the given number, as below, the result is 0 and
  // no room is taken.
  EXPECT_EQ(11, pm->DrawBitmap(nullptr, &control, CRect(0, 0, 5, 5), 5)) << "width + 1 regardless";
  EXPECT_EQ(0, pm->DrawBitmap(nullptr, &control, CRect(0, 0, 50, 50), 6));
}

TEST(ReportPaintDrawingTest, RowNumbersAndTheGroupBoxText) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  CXTPReportRow* pRow = control.CreateRow();
  pRow->InitRow(&control, control.GetSectionBody(), nullptr);
  pRow->SetIndex(3);
  DibTarget dib(60, 20);
  CDC* pDC = CDC::FromHandle(dib.dc());
  dib.Fill(0xFFFFFFFF);
  pm->DrawRowNumber(pDC, CRect(0, 0, 60, 20), pRow);
  EXPECT_TRUE(dib.IsUniform({0, 0, 60, 20}, kWhite)) << "no record: no number";
  // Switches from the record's number to the row's own, which this row has although it was set up
  // without a record.
  pm->m_bRecOrRowNum = FALSE;
  pm->DrawRowNumber(pDC, CRect(0, 0, 60, 20), pRow);
  EXPECT_GT(dib.CountColor({30, 0, 60, 20}, GetSysColor(COLOR_HIGHLIGHT), 60), 0) << "right-aligned";
  EXPECT_EQ(0, dib.CountColor({0, 0, 30, 20}, GetSysColor(COLOR_HIGHLIGHT), 60));
  pRow->InternalRelease();

  // The group box text stands in a box at least 55 pixels wide.
  pm->m_strNoGroupBy = L"x";
  pm->m_clrHeaderControl.SetCustomValue(RGB(0, 250, 0));
  DibTarget box(120, 20);
  box.Fill(0xFFFFFFFF);
  pm->DrawNoGroupByText(CDC::FromHandle(box.dc()), CRect(0, 0, 120, 20));
  // The text is short enough for the minimum width to decide: the box covers x 0 to 54, and 55 is
  // the first pixel outside it.
  EXPECT_EQ(RGB(0, 250, 0), box.Pixel(54, 10));
  EXPECT_EQ(kWhite, box.Pixel(55, 10));
}

// Compares two pictures of the same row: one where DrawGroupRow draws the check box, and one
// without it where the expected glyph is added by hand. Glyph 3 stands for all children selected,
// 5 for some and 2 for none. The metrics stay unfilled, since both pictures use the same ones and
// only the check box may differ.
TEST(ReportPaintDrawingTest, GroupRowCheckBoxShowsTheChildrensSelection) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  CXTPReportGroupRow* pGroup = control.CreateGroupRow();
  pGroup->InitRow(&control, control.GetSectionBody(), nullptr);
  pGroup->SetIndex(0);
  CXTPReportRow* children[2];
  for (int i = 0; i < 2; i++) {
    CXTPReportRecord* pRecord = control.AddRecord(new CXTPReportRecord());
    children[i] = control.CreateRow();
    children[i]->InitRow(&control, control.GetSectionBody(), pRecord);
    // The group has index 0 and the children 1 and 2. The selection goes by index, so two rows
    // sharing one would be selected together.
    children[i]->SetIndex(1 + i);
    pGroup->AddChild(children[i]);
  }
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  const CRect rc(0, 0, 120, 30);
  // The check box goes 2 pixels right of the expand button, in the row
  // above the underline.
  auto drawn = [&](bool bCheckBox, int nGlyph, DibTarget& dib) {
    dib.Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(dib.dc());
    pm->m_bGroupRowCheckBox = bCheckBox;
    pm->DrawGroupRow(pDC, pGroup, rc, pMetrics);
    // Has to follow DrawGroupRow, because the glyph's place is worked out from the collapse
    // rectangle of the row just drawn.
    if (nGlyph >= 0)
      pm->DrawGlyph(pDC, CRect(pGroup->m_rcCollapse.right + 2, 0, 120, 29), nGlyph);
  };
  const struct {
    bool bFirst, bSecond;
    int nGlyph;
  } cases[] = {{true, true, 3}, {true, false, 5}, {false, false, 2}};
  for (const auto& c : cases) {
    children[0]->SetSelected(c.bFirst);
    children[1]->SetSelected(c.bSecond);
    DibTarget got(120, 30), want(120, 30);
    drawn(true, -1, got);
    drawn(false, c.nGlyph, want);
    int nDiffer = 0;
    for (int y = 0; y < 30; y++)
      for (int x = 0; x < 120; x++) nDiffer += got.Pixel(x, y) != want.Pixel(x, y);
    EXPECT_EQ(0, nDiffer) << "glyph " << c.nGlyph;
  }
  pMetrics->InternalRelease();
  pGroup->InternalRelease();
}

TEST(ReportPaintDrawingTest, FooterAndBlend) {
  // The integer part, channel by channel.
  EXPECT_EQ(RGB(75, 37, 7), CXTPReportPaintManager::BlendColors(RGB(100, 50, 10), RGB(0, 0, 0), 0.25));
  // Red rises and green falls, which shows the direction: 100 * 0.4 = 40 and 100 * 0.6 = 60. Blue
  // is equal in both colours and stays 80.
  EXPECT_EQ(RGB(40, 60, 80), CXTPReportPaintManager::BlendColors(RGB(0, 100, 80), RGB(100, 0, 80), 0.4));
  EXPECT_EQ(RGB(100, 50, 10), CXTPReportPaintManager::BlendColors(RGB(100, 50, 10), RGB(0, 0, 0), 0));
  PaintFixture f;
  f.pm->m_clrHeaderControl.SetCustomValue(RGB(200, 200, 200));
  f.pm->m_clrControlDark.SetCustomValue(RGB(100, 100, 100));
  f.pm->m_clrControlBack.SetCustomValue(RGB(255, 255, 0));
  DibTarget dib(10, 12);
  f.pm->FillFooter(CDC::FromHandle(dib.dc()), CRect(0, 0, 10, 12));
  EXPECT_EQ(RGB(255, 255, 0), dib.Pixel(5, 0));
  EXPECT_EQ(RGB(100, 100, 100), dib.Pixel(5, 1));
  // Between dark 100 and header 200 this row has 100 * 0.6 + 200 * 0.4 = 140, and the next has 100
  // * 0.25 + 200 * 0.75 = 175.
  EXPECT_EQ(RGB(140, 140, 140), dib.Pixel(5, 2));
  EXPECT_EQ(RGB(175, 175, 175), dib.Pixel(5, 3));
  EXPECT_EQ(RGB(200, 200, 200), dib.Pixel(5, 6));
  EXPECT_EQ(RGB(100, 100, 100), dib.Pixel(5, 11));
}

}  // namespace

namespace {

TEST(ReportPaintDrawingTest, ColumnHeightFollowsTheCaptionAndItsWordBreak) {
  ReportFixture f;
  // With automatic sizing off, the column keeps the 80 pixels that the captions are broken at.
  f.report.GetReportHeader()->SetAutoColumnSizing(FALSE);
  CXTPReportPaintManager* pm = f.report.GetPaintManager();
  CClientDC dc(&f.report);
  int nLine = 0;
  {
    // The caption font is selected for this block only, so the line height comes from the font
    // that the captions are measured in.
    CXTPFontDC font(&dc, &pm->m_fontCaption);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    nLine = tm.tmHeight;
  }
  const LPCWSTR kLong = L"one two three four five six seven";
  // Sets up the caption, alignment, width and header rectangle anew for each call. The column
  // keeps the last values afterwards, which the checks at the end rely on.
  auto Height = [&](LPCWSTR pszCaption, int nAlign) {
    f.pName->SetCaption(pszCaption);
    f.pName->SetHeaderAlignment(nAlign);
    f.pName->SetWidth(80);
    f.pName->m_rcColumn = CRect(0, 0, 80, 20);  // as the header drew it
    return pm->CalcColumnHeight(&dc, f.pName, 240);
  };
  const int nOneLine = Height(L"Name", DT_LEFT);
  EXPECT_GE(nOneLine, nLine + 8);
  // The 8 pixels are the padding added to the text's height, and an empty caption leaves just
  // these. With a line of 16, a short caption gives 24 and three lines give 56.
  EXPECT_EQ(8, Height(L"", DT_WORDBREAK)) << "an empty caption";
  EXPECT_EQ(nOneLine, Height(kLong, DT_LEFT)) << "without word break one line";
  EXPECT_EQ(nLine + 8, Height(L"Name", DT_WORDBREAK)) << "a short caption needs no break";
  const int nBroken = Height(kLong, DT_WORDBREAK);
  EXPECT_GE(nBroken, 3 * nLine + 8) << "a long caption broken into lines";
  EXPECT_EQ(0, (nBroken - 8) % nLine) << "whole lines";
  // A header rectangle without height (not drawn yet) measures nothing.
  f.pName->m_rcColumn = CRect(0, 0, 80, 0);
  EXPECT_EQ(8, pm->CalcColumnHeight(&dc, f.pName, 240));
  // The header takes the height a broken caption needs.
  f.pName->m_rcColumn = CRect(0, 0, 80, 20);
  // The column still has the long caption with word break from the last Height call. With fixed
  // row heights off, the header takes the calculated height, so it has to equal nBroken.
  pm->m_bFixedRowHeight = FALSE;
  EXPECT_EQ(nBroken, pm->GetHeaderHeight(&f.report, &dc, 240));
}

}  // namespace

namespace {

// The caption is wider than the 80 pixel column, so text and mark compete for the room. Style 0
// lets the text have it and drops the mark; style 1 holds 16 pixels back for the mark.
TEST(ReportPaintDrawingTest, ATooWideCaptionKeepsItsSortMarkOnlyWithArrowStyleOne) {
  CXTPReportControl control;
  control.SetPaintManager(new CXTPReportPaintManager());
  CXTPReportPaintManager* pm = control.GetPaintManager();
  const COLORREF kLight = RGB(250, 0, 0);
  pm->m_clrControlLightLight.SetCustomValue(kLight);
  CXTPReportColumn* pColumn = new CXTPReportColumn(0, L"The name of the customer", 80);
  control.GetColumns()->Add(pColumn);
  control.GetColumns()->GetSortOrder()->Add(pColumn);
  pColumn->SetSortIncreasing(TRUE);
  for (int nStyle : {0, 1}) {
    SCOPED_TRACE(nStyle);
    pm->m_nColumnSortArrowStyle = nStyle;
    DibTarget dib(80, 22);
    dib.Fill(0xFFFFFFFF);
    pm->DrawColumn(CDC::FromHandle(dib.dc()), pColumn, nullptr, CRect(0, 0, 80, 22));
    if (nStyle == 0) {
      EXPECT_EQ(0, dib.CountColor({0, 0, 80, 22}, kLight)) << "no room kept: no mark";
      continue;
    }
    // The mark's 16 pixels end at the text's right edge, 3 inside the cell.
    const int x = (80 - 3 - 16 + 80 - 3) / 2, y = (0 + 21) / 2;
    // The mark covers x 61 to 77, so its centre is x 69, and y is 10. The two probes are (69, 8)
    // and (69, 14).
    EXPECT_EQ(kLight, dib.Pixel(x, y - 2)) << "apex on top";
    EXPECT_EQ(kLight, dib.Pixel(x, y + 4)) << "base below";
    EXPECT_EQ(0, dib.CountColor({0, 0, 80 - 3 - 16, 22}, kLight)) << "nothing of it further left";
  }
}

}  // namespace
