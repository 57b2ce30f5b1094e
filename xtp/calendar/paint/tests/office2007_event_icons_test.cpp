// The Office 2007 event part's icons (glyph strip "CalendarEventGlyphs"
// and the event's own icons), the continuation arrows of a bar
// ("CalendarAllDayEventArrowsLR") and the theme's light edge of a box.
#include <gtest/gtest.h>

#include <windows.h>

#include "Office2007EventsTesting.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "zel/testing/TestImages.h"

using namespace office2007_testing;

namespace {

constexpr int kGlyph = 11;  // the own set's glyph cells
// Glyphs and icons are placed from the right edge 100 and the bottom 20, so an 11-high glyph has
// its top at row 9. The 120 x 30 pictures leave a margin right of and below this rectangle.
const CRect kIcons(0, 0, 100, 20);

// A glyph's cell told by one pixel only that glyph sets (the own set's
// pictures): the reminder bell's top, a meeting figure's body, the key's
// blade.
struct GlyphProbe {
  const char* what;
  POINT pt;
};
const GlyphProbe kBell = {"bell", {5, 1}};
const GlyphProbe kMeeting = {"meeting", {1, 6}};
const GlyphProbe kKey = {"key", {9, 4}};

// The glyph drawn in the cell whose right edge is xRight, bottom-aligned.
::testing::AssertionResult GlyphAt(const Picture& pic, int xRight, const GlyphProbe& glyph) {
  // For xRight = 100 the cell starts at (89, 9), so the bell's probe reads the pixel (94, 10).
  const int x0 = xRight - kGlyph, y0 = kIcons.bottom - kGlyph;
  // The expected glyph's probe has to be set and the two others clear. A wrong glyph fails this,
  // and so do two glyphs drawn over each other.
  for (const GlyphProbe* p : {&kBell, &kMeeting, &kKey}) {
    const COLORREF clr = pic.dib.Pixel(x0 + p->pt.x, y0 + p->pt.y);
    const bool bSet = clr == kGlyphColor;
    if (bSet != (p == &glyph))
      return ::testing::AssertionFailure() << "cell at " << xRight << ": probe of " << p->what
                                           << (bSet ? " set" : " not set") << " for " << glyph.what;
  }
  // The cell's top-left corner belongs to the glyph's ground, so it must still show what lay
  // beneath. The check takes that to be white, so a caller needs a white ground under the cell.
  if (pic.dib.Pixel(x0, y0) != kWhite)
    return ::testing::AssertionFailure() << "the magenta ground shows at " << x0;
  return ::testing::AssertionSuccess();
}

// EventWith builds an event from the three glyph flags and a list of icon identifiers, and hands
// back its box for DrawIcons. AddIcon has to run before the drawing for each identifier whose
// picture a test expects to see.
class Office2007EventIcons : public Office2007Events {
 protected:
  // The identifiers are added in the order given, and the icons' places from left to right follow
  // that order. Tests check the returned box for null before they use it.
  CXTPCalendarViewEvent* EventWith(BOOL bReminder, BOOL bMeeting, BOOL bPrivate,
                                   std::vector<UINT> customIcons = {}) {
    CXTPCalendarEventPtr ptrEvent = NewEvent(L"icons");
    ptrEvent->SetReminder(bReminder);
    ptrEvent->SetMeeting(bMeeting);
    ptrEvent->SetPrivate(bPrivate);
    for (UINT id : customIcons) ptrEvent->GetCustomIcons()->Add(id);
    return Box(ptrEvent);
  }
  // A solid 16 x 8 icon under nID in the theme's image manager.
  void AddIcon(UINT nID, COLORREF clr) {
    zel::testing::Dib32 strip(16, 8);
    // Bgra takes blue first, so the channels of the COLORREF are passed in reverse. Alpha 255
    // makes the icon opaque, so a probe reads back exactly clr.
    strip.Fill([&](int, int) {
      return zel::testing::Bgra{GetBValue(clr), GetGValue(clr), GetRValue(clr), 255};
    });
    CBitmap bitmap;
    // After Attach the CBitmap owns the handle and deletes it when the function ends.
    bitmap.Attach(strip.Release());
    // A failed ASSERT in a void helper leaves the helper, not the test that called it.
    ASSERT_TRUE(m_pTheme->GetImageManager()->SetIcons(bitmap, &nID, 1, CSize(16, 8), TRUE));
  }
};

TEST_F(Office2007EventIcons, GlyphsGoFromTheRightEdgeLeftwardBottomAligned) {
  CXTPCalendarViewEvent* pBox = EventWith(TRUE, TRUE, TRUE);
  ASSERT_NE(pBox, nullptr);
  Picture pic(120, 30);
  // With TRUE as the last argument DrawIcons measures without drawing: three glyphs give 33 x 11.
  // The drawing call below must return the same size.
  EXPECT_EQ(m_pPart->DrawIcons(pBox, &pic.dc, kIcons, TRUE), CSize(3 * kGlyph, kGlyph));
  EXPECT_TRUE(pic.dib.IsUniform(RECT{0, 0, 120, 30}, kWhite)) << "calculated only";

  EXPECT_EQ(m_pPart->DrawIcons(pBox, &pic.dc, kIcons, FALSE), CSize(3 * kGlyph, kGlyph));
  EXPECT_TRUE(GlyphAt(pic, 100, kBell)) << "the reminder rightmost";
  EXPECT_TRUE(GlyphAt(pic, 100 - kGlyph, kMeeting));
  EXPECT_TRUE(GlyphAt(pic, 100 - 2 * kGlyph, kKey)) << "the private key leftmost";
  // Three cells take the columns 67 to 99, so the columns left of 67 stay white.
  EXPECT_TRUE(pic.dib.IsUniform(RECT{0, 0, 100 - 3 * kGlyph, 30}, kWhite));
  EXPECT_TRUE(pic.dib.IsUniform(RECT{0, 0, 100, kIcons.bottom - kGlyph}, kWhite));
}

TEST_F(Office2007EventIcons, ACustomIconTakesItsGlyphsPlaceAndStandsLeftOfTheGlyphs) {
  AddIcon(static_cast<UINT>(-1), RGB(0, 200, 0));  // the reminder's identifier
  AddIcon(7, RGB(200, 0, 0));
  CXTPCalendarViewEvent* pBox = EventWith(TRUE, TRUE, FALSE, {7, static_cast<UINT>(-1)});
  ASSERT_NE(pBox, nullptr);
  Picture pic(120, 30);
  // The width is one glyph and two icons, 11 + 2 * 16 = 43. The height is that of the taller kind,
  // the glyph's 11 and not the icon's 8.
  EXPECT_EQ(m_pPart->DrawIcons(pBox, &pic.dc, kIcons, FALSE), CSize(kGlyph + 32, kGlyph));
  EXPECT_TRUE(GlyphAt(pic, 100, kMeeting)) << "no bell: the meeting rightmost";
  // The icons from the last of the list to the first: the first leftmost.
  const int xIcons = 100 - kGlyph;
  // The probes hit the icons' middles. With xIcons = 89 the last icon of the list covers the
  // columns 73 to 88 (probe 81) and the first one 57 to 72 (probe 65).
  EXPECT_EQ(pic.dib.Pixel(xIcons - 8, 15), RGB(0, 200, 0));
  EXPECT_EQ(pic.dib.Pixel(xIcons - 24, 15), RGB(200, 0, 0));
  // An 8-high icon standing on 20 covers the rows 12 to 19, so row 11 is the first one above it.
  EXPECT_EQ(pic.dib.Pixel(xIcons - 8, 11), kWhite) << "bottom-aligned: 8 high";
}

TEST_F(Office2007EventIcons, WhatDoesNotFitIsLeftOut) {
  AddIcon(7, RGB(200, 0, 0));
  AddIcon(8, RGB(0, 0, 200));
  CXTPCalendarViewEvent* pBox = EventWith(TRUE, TRUE, TRUE, {7, 8});
  ASSERT_NE(pBox, nullptr);
  Picture pic(120, 30);
  // Widths at work: 30 holds two glyphs (22) but not three (33), and the 8 left are too few for an
  // icon. 60 holds 33 + 16 = 49, and the 11 left stop the next icon. A height of 10 refuses the
  // 11-high glyphs but takes both 8-high icons, which makes 32.
  struct Case {
    const char* what;
    CRect rc;
    CSize size;
  } cases[] = {
      {"two glyphs fit; the key and the icons do not", CRect(70, 0, 100, 20),
       CSize(2 * kGlyph, kGlyph)},
      {"three glyphs and the last icon; the first icon stops the loop", CRect(40, 0, 100, 20),
       CSize(3 * kGlyph + 16, kGlyph)},
      {"too low for a glyph, which still counts its height; the icons fit", CRect(0, 10, 100, 20),
       CSize(32, kGlyph)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(m_pPart->DrawIcons(pBox, &pic.dc, c.rc, TRUE), c.size);
  }
}

TEST_F(Office2007EventIcons, NoSwitchNoPictureNoGlyph) {
  CXTPCalendarViewEvent* pBox = EventWith(TRUE, FALSE, FALSE);
  ASSERT_NE(pBox, nullptr);
  Picture pic(120, 30);
  // The event has a reminder and no custom icons, so the bell is the one thing that could give a
  // size here.
  m_pPart->GetEventIconsToDraw()->m_ShowReminder.SetCustomValue(FALSE);
  EXPECT_EQ(m_pPart->DrawIcons(pBox, &pic.dc, kIcons, FALSE), CSize(0, 0)) << "switched off";
  // The switch goes back on so that the empty sizes below come from their own causes.
  m_pPart->GetEventIconsToDraw()->m_ShowReminder.SetCustomValue(TRUE);

  EXPECT_EQ(m_pTheme->GetEventPartX()->DrawIcons(pBox, &pic.dc, kIcons, FALSE), CSize(0, 0))
      << "a part without switches lists no glyph";

  // From here on the theme does not find the glyph strip. The event's flag and the switch are both
  // on, yet nothing is counted or drawn.
  m_pTheme->m_strHidden = L"CalendarEventGlyphs";
  EXPECT_EQ(m_pPart->DrawIcons(pBox, &pic.dc, kIcons, FALSE), CSize(0, 0));
  EXPECT_TRUE(pic.dib.IsUniform(RECT{0, 0, 120, 30}, kWhite));
  EXPECT_EQ(m_pPart->DrawIcons(nullptr, &pic.dc, kIcons, FALSE), CSize(0, 0));
  EXPECT_EQ(m_pPart->DrawIcons(pBox, nullptr, kIcons, FALSE), CSize(0, 0));
}

TEST_F(Office2007EventIcons, OnAPrinterEachIconIsCopiedAsOneBlock) {
  AddIcon(7, RGB(200, 0, 0));
  CXTPCalendarViewEvent* pBox = EventWith(TRUE, FALSE, FALSE, {7});
  ASSERT_NE(pBox, nullptr);
  Picture pic(120, 30);
  // The flag makes the part take its printer path while the pixels still land in the picture,
  // where they can be probed.
  pic.dc.m_bPrinting = TRUE;
  // The block's ground is the background of the part drawing the box,
  // white here as the probes want it.
  ASSERT_NE(BoxPart(), nullptr);
  // Two equal colours make the gradient flat, so the ground is the same at each pixel of the
  // block.
  BoxPart()->m_fcsetNormal.grclrBackground.SetCustomValue(kWhite, kWhite);
  EXPECT_EQ(m_pPart->DrawIcons(pBox, &pic.dc, kIcons, FALSE), CSize(kGlyph + 16, kGlyph));
  EXPECT_TRUE(GlyphAt(pic, 100, kBell));
  EXPECT_EQ(pic.dib.Pixel(100 - kGlyph - 8, 15), RGB(200, 0, 0));

  // A ground other than white is needed to tell the block's own background from the untouched
  // picture.
  const COLORREF kGround = RGB(200, 220, 240);
  BoxPart()->m_fcsetNormal.grclrBackground.SetCustomValue(kGround, kGround);
  m_pPart->DrawIcons(pBox, &pic.dc, kIcons, FALSE);
  // This pixel (89, 9) is the corner GlyphAt found white above. The second drawing over the same
  // picture turns it into the box's background.
  EXPECT_EQ(pic.dib.Pixel(100 - kGlyph, kIcons.bottom - kGlyph), kGround) << "the box's ground";
}

TEST_F(Office2007EventIcons, ArrowsStandFivePixelsInsideTheSelectionAndNeedFourWidths) {
  CXTPCalendarViewEvent* pBox = Box(L"bar", 9, 10);
  ASSERT_NE(pBox, nullptr);
  pBox->m_rcEvent.SetRect(20, 40, 220, 60);
  const int w = 7, h = 9;  // the own set's arrows
  // The arrow is centred on the event's height of 20 with integer division: 10 - 4 + 40 = 46, so
  // it covers the rows 46 to 54.
  const int nTop = (20 / 2 - h / 2) + 40;
  // The selection 15 to 225 less 5 on each side gives the edges 20 and 220, and an offset moves
  // the left arrow further right. A selection 27 wide is below 4 * 7 = 28: the call returns FALSE
  // and sets an empty rectangle at the selection's edge, 42 for the right arrow and 15 for the
  // left.
  struct Case {
    const char* what;
    CRect rcSelection;
    BOOL bLeft;
    int nOffset;
    BOOL bDrawn;
    CRect rcArrow;
  } cases[] = {
      {"left", CRect(15, 35, 225, 65), TRUE, 0, TRUE, CRect(20, nTop, 20 + w, nTop + h)},
      {"left, offset", CRect(15, 35, 225, 65), TRUE, 3, TRUE, CRect(23, nTop, 23 + w, nTop + h)},
      {"right", CRect(15, 35, 225, 65), FALSE, 0, TRUE, CRect(220 - w, nTop, 220, nTop + h)},
      {"narrower than four arrows", CRect(15, 35, 15 + 4 * w - 1, 65), FALSE, 0, FALSE,
       CRect(15 + 4 * w - 1, nTop, 15 + 4 * w - 1, nTop + h)},
      {"narrow, left", CRect(15, 35, 15 + 4 * w - 1, 65), TRUE, 0, FALSE,
       CRect(15, nTop, 15, nTop + h)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pBox->m_rcSelection = c.rcSelection;
    Picture pic(240, 80);
    // The start value lies outside the cases' results, so a rectangle the call left alone would
    // show.
    CRect rcArrow(-1, -1, -1, -1);
    const BOOL bDrawn = c.bLeft ? m_pPart->DrawArrowLeft(pBox, &pic.dc, rcArrow, c.nOffset)
                                : m_pPart->DrawArrowRight(pBox, &pic.dc, rcArrow);
    EXPECT_EQ(bDrawn, c.bDrawn);
    EXPECT_EQ(rcArrow, c.rcArrow);
    const int nDrawn = pic.dib.CountColor(RECT{0, 0, 240, 80}, kGlyphColor);
    EXPECT_EQ(nDrawn > 0, c.bDrawn != FALSE);
    // The first count proves that no arrow pixel lies outside the rectangle. The second proves
    // that its 7 * 9 = 63 pixels are arrow colour or white and nothing else.
    if (c.bDrawn) {
      EXPECT_EQ(pic.dib.CountColor(c.rcArrow, kGlyphColor), nDrawn) << "inside its rectangle";
      EXPECT_EQ(pic.dib.CountColor(c.rcArrow, kWhite) + nDrawn, w * h) << "magenta stays out";
    }
  }
  // Left and right are different pictures: the left arrow's tip is left.
  pBox->m_rcSelection.SetRect(15, 35, 225, 65);
  Picture left(240, 80), right(240, 80);
  CRect rcLeft, rcRight;
  m_pPart->DrawArrowLeft(pBox, &left.dc, rcLeft, 100);
  m_pPart->DrawArrowLeft(pBox, &right.dc, rcRight, 100);
  // Filling with white wipes the left arrow, so that just the right one is measured.
  right.dib.Fill(0xFFFFFFFF);
  m_pPart->DrawArrowRight(pBox, &right.dc, rcRight);
  // Gives the first column holding the arrow's colour, counted from the rectangle's left edge, or
  // -1 if there is none. Being relative, it compares arrows that stand at different places.
  const auto leftmost = [](const Picture& pic, const CRect& rc) {
    for (int x = rc.left; x < rc.right; ++x)
      for (int y = rc.top; y < rc.bottom; ++y)
        if (pic.dib.Pixel(x, y) == kGlyphColor) return static_cast<int>(x - rc.left);
    return -1;
  };
  EXPECT_LT(leftmost(left, rcLeft), leftmost(right, rcRight));

  m_pTheme->m_strHidden = L"CalendarAllDayEventArrowsLR";
  // Unlike a selection that is too narrow, which still sets an empty rectangle, a missing picture
  // returns before the rectangle is written.
  CRect rcUntouched(1, 2, 3, 4);
  EXPECT_FALSE(m_pPart->DrawArrowRight(pBox, &left.dc, rcUntouched));
  EXPECT_EQ(rcUntouched, CRect(1, 2, 3, 4)) << "no picture: the rectangle stays";
}

TEST_F(Office2007EventIcons, TheHighlightLightensTheTopAndTheLeftSide) {
  const CXTPPaintManagerColorGradient grc(RGB(100, 100, 200), RGB(0, 0, 100));
  // The expected colours come from the gradient's first colour, lightened by a different amount
  // for the top line and for the left side.
  const COLORREF clrTop = CXTPDrawHelpers::LightenColor(120, RGB(100, 100, 200));
  const COLORREF clrLeftTop = CXTPDrawHelpers::LightenColor(76, RGB(100, 100, 200));
  {
    Picture pic(60, 40);
    // The box runs from x 10 to 50 and from y 5 to 35 with a corner of 3. The top line therefore
    // starts at 13 and the left line at row 8.
    m_pTheme->DrawEventHighlight(&pic.dc, 10, 5, 50, &grc, 3, 35, TRUE);
    EXPECT_EQ(pic.dib.Pixel(13, 5), clrTop) << "the top line starts after the corner";
    EXPECT_EQ(pic.dib.Pixel(11, 7), clrLeftTop) << "the corner's diagonal";
    EXPECT_EQ(pic.dib.Pixel(10, 5), kWhite) << "the corner itself is cut";
    EXPECT_EQ(pic.dib.Pixel(10, 8), clrLeftTop) << "the left line's top";
    EXPECT_NE(pic.dib.Pixel(10, 31), clrLeftTop) << "darker downward";
    EXPECT_EQ(pic.dib.Pixel(10, 33), kWhite) << "ends nCorner above y2";
    // The right diagonal goes down from (46, 5) to (48, 7), one column per row, and has its own
    // amount of lightening.
    EXPECT_EQ(pic.dib.Pixel(46, 5), CXTPDrawHelpers::LightenColor(80, RGB(100, 100, 200)))
        << "the top-right diagonal";
    EXPECT_EQ(pic.dib.Pixel(48, 7), CXTPDrawHelpers::LightenColor(80, RGB(100, 100, 200)));
  }
  {
    Picture pic(60, 40);
    // Without a corner the top line spans the full width, from 10 to 49, as x2 = 50 is exclusive.
    // FALSE leaves the left side out, so the huge y2 has no effect.
    m_pTheme->DrawEventHighlight(&pic.dc, 10, 5, 50, &grc, 0, 0x7FFFFFFF, FALSE);
    EXPECT_EQ(pic.dib.Pixel(10, 5), clrTop);
    EXPECT_EQ(pic.dib.Pixel(49, 5), clrTop);
    EXPECT_TRUE(pic.dib.IsUniform(RECT{0, 6, 60, 40}, kWhite)) << "the top line only";
  }
  {
    Picture pic(60, 40);
    m_pTheme->SetFlatStyle(TRUE);
    m_pTheme->DrawEventHighlight(&pic.dc, 10, 5, 50, &grc, 3, 35, TRUE);
    m_pTheme->SetFlatStyle(FALSE);
    EXPECT_TRUE(pic.dib.IsUniform(RECT{0, 0, 60, 40}, kWhite)) << "none in the flat style";
  }
}

}  // namespace
