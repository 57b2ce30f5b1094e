// The drawing routines the Office 2007 parts share, drawn into pictures:
// the event shapes, border lines, the clock glyph, the two-text line and
// the event text layout, the darkening curve, the text-colour scope and
// the layout records' accessors.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeLayout.h"
#include "xtp/calendar/paint/theme/XTPTextDC.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibTarget;
using Theme = CXTPCalendarThemeOffice2007;
using FontColorSet = CXTPCalendarTheme::CThemeFontColorSetValue;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(224, 224, 224);

// A white canvas with its MFC wrapper. A pixel that is still white afterwards was not drawn on,
// which is why the tests draw in other colours.
struct Picture {
  Picture(int cx, int cy) : dib(cx, cy), dc(CDC::FromHandle(dib.dc())) {
    RECT rc = {0, 0, cx, cy};
    ::FillRect(dib.dc(), &rc, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
  bool White() const { return dib.IsUniform(RECT{0, 0, dib.width(), dib.height()}, kWhite); }
  // Declared before dc, because members are initialised in the order of their declaration and dc
  // is made from this target's handle.
  DibTarget dib;
  // A wrapper from CDC::FromHandle, which does not own the handle: the device context belongs to
  // dib.
  CDC* dc;
};

TEST(Office2007Drawing, DarkeningByTheRootMovesBrightChannelsMost) {
  // The change for a channel is -7.5 times its fourth root, cut to a whole number before it is
  // added. For 81 the root is 3 and the change -22.5, cut to -22, which gives 59; for 255 it is
  // -29.97, cut to -29, which gives 226. Cutting after the addition would give 58 and 225.
  struct Case {
    COLORREF clr, expected;
  } cases[] = {
      {RGB(255, 0, 16), RGB(226, 0, 1)},   // 255 - 29, 0 stays, 16 - 15
      {RGB(1, 81, 128), RGB(0, 59, 103)},  // 1 - 7 clamps at 0
  };
  for (const Case& c : cases) EXPECT_EQ(Theme::DarkenColorByRoot(c.clr, -7.5, 0.25), c.expected);
}

TEST(Office2007Drawing, ARoundedShapeWithoutFillDrawsNothingNotEvenItsBorder) {
  Picture pic(40, 20);
  Theme::DrawRoundedEventShape(pic.dc, CRect(0, 0, 40, 20), kRed, TRUE, nullptr, nullptr);
  EXPECT_TRUE(pic.White());
}

TEST(Office2007Drawing, ARoundedShapeHasOpenCornersAndClosedInnerOnes) {
  Picture pic(40, 20);
  // Both ends of the gradient have the same colour, so a pixel inside can be compared exactly
  // wherever it lies.
  CXTPPaintManagerColorGradient grc(kBlue, kBlue);
  Theme::DrawRoundedEventShape(pic.dc, CRect(0, 0, 40, 20), kRed, TRUE, &grc, nullptr);
  EXPECT_EQ(pic.dib.Pixel(0, 0), kWhite) << "the outer corner is cut";
  EXPECT_EQ(pic.dib.Pixel(20, 0), kRed);
  EXPECT_EQ(pic.dib.Pixel(20, 1), kRed) << "double border";
  EXPECT_EQ(pic.dib.Pixel(3, 1), kRed) << "inner corner point";
  EXPECT_EQ(pic.dib.Pixel(20, 10), kBlue) << "the gradient inside";

  Picture flat(40, 20);
  Theme::DrawFlatEventShape(flat.dc, CRect(0, 0, 40, 20), kRed, FALSE, &grc);
  EXPECT_EQ(flat.dib.Pixel(0, 0), kRed) << "square corners";
  EXPECT_EQ(flat.dib.Pixel(20, 1), kBlue) << "one border line";

  Picture brush(40, 20);
  CBrush br;
  br.CreateSolidBrush(kBlue);
  // Here -1 stands for no border and the fill comes from the brush, with no gradient given. The
  // corners are cut all the same.
  Theme::DrawRoundedEventShape(brush.dc, CRect(0, 0, 40, 20), COLORREF(-1), FALSE, nullptr, &br);
  EXPECT_EQ(brush.dib.Pixel(0, 0), kWhite);
  EXPECT_EQ(brush.dib.Pixel(20, 0), kBlue) << "no border: the brush to the edge";
}

TEST(Office2007Drawing, BorderLinesRunInwardOnTheSidesAskedFor) {
  Picture pic(20, 20);
  CXTPPaintManagerColorGradient grc(kBlue, kBlue);
  // The four flags stand for left, top, right and bottom. With left and bottom asked for, the
  // thick border takes columns 0 and 1 and rows 19 and 18 of the 20-pixel square, so nothing falls
  // outside the rectangle.
  Theme::FillGradientWithBorders(pic.dc, CRect(0, 0, 20, 20), kRed, TRUE, &grc, TRUE, FALSE, FALSE,
                                 TRUE);
  EXPECT_EQ(pic.dib.Pixel(0, 10), kRed);
  EXPECT_EQ(pic.dib.Pixel(1, 10), kRed) << "thick: two lines";
  EXPECT_EQ(pic.dib.Pixel(2, 10), kBlue);
  EXPECT_EQ(pic.dib.Pixel(10, 19), kRed) << "bottom, inside the rectangle";
  EXPECT_EQ(pic.dib.Pixel(10, 18), kRed);
  EXPECT_EQ(pic.dib.Pixel(10, 0), kBlue) << "top not asked for";
  EXPECT_EQ(pic.dib.Pixel(19, 10), kBlue) << "right not asked for";
}

TEST(Office2007Drawing, TheClockShowsTheHalfOfTheDayAndItsHands) {
  {
    Picture pic(30, 14);
    // The return value is the width the glyph takes up, so that text can follow it: 0 when the
    // rectangle is too low, 15 from a height of 15 pixels on.
    EXPECT_EQ(
        Theme::DrawClockGlyph(pic.dc, COleDateTime(2026, 3, 16, 9, 0, 0), CRect(0, 0, 30, 14)), 0);
    EXPECT_TRUE(pic.White()) << "14 pixels high: nothing";
  }
  // The face is the square at (1, 1); its centre (8, 8).
  struct Case {
    // Noon belongs to the second half of the day: 12:00 has the black face with grey marks, while
    // 0:30 and 3:00 have the light face with black marks.
    int nHour, nMinute;
    COLORREF clrFace, clrMarks;
    POINT ptOnHand;   // a pixel of a hand
    POINT ptOffHand;  // a face pixel no hand crosses
  } cases[] = {
      {12, 0, kBlack, kGrey, {8, 4}, {11, 11}},  // both hands up, black face
      {0, 30, kGrey, kBlack, {8, 12}, {5, 8}},   // minute hand down, light face
      {3, 0, kGrey, kBlack, {11, 8}, {8, 11}},   // hour hand right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nHour * 100 + c.nMinute);
    Picture pic(30, 15);
    EXPECT_EQ(Theme::DrawClockGlyph(pic.dc, COleDateTime(2026, 3, 16, c.nHour, c.nMinute, 0),
                                    CRect(0, 0, 30, 15)),
              15);
    EXPECT_EQ(pic.dib.Pixel(c.ptOnHand.x, c.ptOnHand.y), c.clrMarks);
    EXPECT_EQ(pic.dib.Pixel(c.ptOffHand.x, c.ptOffHand.y), c.clrFace);
    EXPECT_EQ(pic.dib.Pixel(8, 2), c.clrMarks) << "the dial point at 12";
    EXPECT_EQ(pic.dib.Pixel(20, 8), kWhite) << "15 pixels wide";
  }
  // At 0:30 the hour hand leans to the half-hour point (1, -5).
  Picture half(30, 15), full(30, 15);
  Theme::DrawClockGlyph(half.dc, COleDateTime(2026, 3, 16, 0, 30, 0), CRect(0, 0, 30, 15));
  Theme::DrawClockGlyph(full.dc, COleDateTime(2026, 3, 16, 0, 0, 0), CRect(0, 0, 30, 15));
  // One column of pixels, x = 9 and y from 3 to 6, just right of the centre line. The leaning hour
  // hand ends at (8 + 1, 8 - 5) = (9, 3) and crosses it; a hand straight up stays in column 8. At
  // 0:30 the minute hand points down and cannot reach these rows.
  const RECT column = {9, 3, 10, 7};
  EXPECT_GT(half.dib.CountColor(column, kBlack), 0);
  EXPECT_EQ(full.dib.CountColor(column, kBlack), 0) << "on the hour it points straight up";
}

// A text set of the DC's font in one colour.
struct TextSet : FontColorSet {
  // Colour and font are stored as standard values, the ones that hold while no custom value is
  // set. The negative height asks for a character height of 13 pixels, not a cell height.
  explicit TextSet(COLORREF clr) {
    m_clrColor.SetStandardValue(clr);
    LOGFONT lf = {};
    lf.lfHeight = -13;
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    m_fntFont.SetStandardLogFont(&lf);
  }
};

TEST(Office2007Drawing, TwoTextsKeepAGapAfterANonEmptyFirstText) {
  Picture pic(200, 20);
  TextSet red(kRed), blue(kBlue);
  CSize szSecond, szFirst;
  {
    // The block ends the font scope, so the DC has its former font back before DrawTwoTexts
    // chooses fonts itself. "Lunch " is measured with a blank because the line feed in the drawn
    // text counts as one.
    CXTPFontDC fnt(pic.dc, blue.GetFont());
    szSecond = pic.dc->GetTextExtent(CString(L"Room"));
    szFirst = pic.dc->GetTextExtent(CString(L"Lunch "));
  }
  const CSize szEmpty =
      Theme::DrawTwoTexts(pic.dc, L"", L"Room", &red, &blue, CRect(0, 0, 200, 20), DT_CALCRECT, 0);
  EXPECT_EQ(szEmpty.cx, 2 + szSecond.cx) << "no gap";
  EXPECT_EQ(szEmpty.cy, szSecond.cy);
  EXPECT_TRUE(pic.White()) << "measured only";

  const CSize sz =
      Theme::DrawTwoTexts(pic.dc, L"Lunch\n", L"Room", &red, &blue, CRect(0, 0, 200, 20), 0, 0);
  // The first text has six characters, so a sixth of its width is the mean character. With a width
  // of 36 that is 6, half of it 3, and the gap 3 + 1 = 4 pixels.
  EXPECT_EQ(sz.cx, szFirst.cx + 2 + szSecond.cx + (szFirst.cx / 6) / 2 + 1)
      << "the line feed measured as a blank, the gap half a mean character and one";
  EXPECT_GT(pic.dib.CountColor(RECT{0, 0, 200, 20}, kRed, 60), 0);
  EXPECT_GT(pic.dib.CountColor(RECT{0, 0, 200, 20}, kBlue, 60), 0);
  // The measured width ends with the second text and the 2 extra pixels, so taking both off gives
  // the column where the second text begins. Red has to stay left of it and blue right of it.
  const int xSecond = sz.cx - szSecond.cx - 2;
  EXPECT_EQ(pic.dib.CountColor(RECT{xSecond, 0, 200, 20}, kRed, 60), 0)
      << "the first text ends before the second";
  EXPECT_EQ(pic.dib.CountColor(RECT{0, 0, xSecond, 20}, kBlue, 60), 0);
  EXPECT_EQ(pic.dc->GetTextColor(), kBlack) << "the DC's colour is put back";
}

TEST(Office2007Drawing, EventTextsTakeOneLineWhenTwoDoNotFit) {
  TextSet subject(kRed), location(kBlue), body(kBlack);
  int nLine = 0, nSubjectWidth = 0;
  {
    Picture pic(10, 10);
    CXTPFontDC fnt(pic.dc, subject.GetFont());
    const CSize sz = pic.dc->GetTextExtent(CString(L"Lunch"));
    nLine = sz.cy;
    nSubjectWidth = sz.cx;
  }
  struct Case {
    // Two lines need one pixel more than their text height: with lines of 13 pixels, 26 still
    // gives one line and 27 gives two.
    const char* what;
    int nHeight;
    bool bOneLine;
  } cases[] = {
      {"one pixel short: one line", 2 * nLine, true},
      {"exactly two lines and a pixel", 2 * nLine + 1, false},
  };
  auto* pTheme = new Theme();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taller than either rectangle, so that the colour counts below also take in anything drawn
    // under the rectangle's lower edge.
    Picture pic(300, 3 * nLine);
    const CRect rc(0, 0, 300, c.nHeight);
    const CSize sz = pTheme->DrawEventTextParts(pic.dc, L"Lunch", L"Room", L"", &subject, &location,
                                                &body, rc, L";", 0);
    EXPECT_EQ(sz.cx == rc.Width(), !c.bOneLine) << "several lines take the whole width";
    // On its own line the location starts at the left edge, below the
    // subject; on one line it follows the subject.
    const RECT belowSubject = {0, 0, nSubjectWidth / 2, 3 * nLine};
    EXPECT_EQ(pic.dib.CountColor(belowSubject, kBlue, 60) > 0, !c.bOneLine);
    // Holds in both cases, so that the check before it cannot pass merely because the location was
    // not drawn.
    EXPECT_GT(pic.dib.CountColor(RECT{0, 0, 300, 3 * nLine}, kBlue, 60), 0);
  }
  pTheme->InternalRelease();
}

TEST(Office2007Drawing, TheTextScopePutsTheColoursBack) {
  Picture pic(4, 4);
  pic.dc->SetTextColor(kRed);
  pic.dc->SetBkColor(kBlue);
  {
    CXTPTextDC scope(pic.dc, kBlack, COLORREF(-1));
    EXPECT_EQ(pic.dc->GetTextColor(), kBlack);
    EXPECT_EQ(pic.dc->GetBkColor(), kBlue) << "-1 leaves it";
    {
      // The inner scope changes the background alone. When it closes, blue has to come back and
      // not the colour from before the outer scope.
      CXTPTextDC inner(pic.dc, COLORREF(-1), kWhite);
      EXPECT_EQ(pic.dc->GetBkColor(), kWhite);
    }
    EXPECT_EQ(pic.dc->GetBkColor(), kBlue);
  }
  EXPECT_EQ(pic.dc->GetTextColor(), kRed);
}

TEST(Office2007Drawing, ANullViewObjectHasAnAllZeroLayout) {
  // The accessors accept a null object and answer with an empty record, so a part can ask for a
  // layout without a view object at hand.
  EXPECT_TRUE(GetThemeLayoutDayView(nullptr).m_rcDayHeader.IsRectNull());
  EXPECT_EQ(GetThemeLayoutDayView(nullptr).m_nRowCount, 0);
  EXPECT_TRUE(GetThemeLayoutViewDay(nullptr).m_rcDay.IsRectNull());
  EXPECT_TRUE(GetThemeLayoutTimeScale(nullptr).m_rcTimeZone.IsRectNull());
  EXPECT_EQ(GetThemeLayoutTimeScale(nullptr).m_nXPosition, 0);
  EXPECT_TRUE(GetThemeLayoutGroup(nullptr).m_rcGroup.IsRectNull());

  calendar_testing::CalendarFixture fixture;
  CXTPCalendarDayView view(&fixture.calendar());
  // Addresses are compared because equal values would not tell the record from a copy of it.
  EXPECT_EQ(&GetThemeLayoutDayView(&view), &view.GetLayout()) << "the view's own record";
}

}  // namespace
