// CColorFill: parsing and read-back, the default text, copying and equality,
// and painting into a 32-bit DIB probed at pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ZELDraw.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibDC;
using zel::testing::DibTarget;

namespace {

// Quotes the text for failure messages, which keeps blanks and an empty string visible. Null is
// replaced by a word because a std::wstring cannot be built from a null pointer.
std::string Show(LPCWSTR text) { return testing::PrintToString(std::wstring(text ? text : L"(null)")); }

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kLime = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kYellow = RGB(255, 255, 0);
// Fill takes values with alpha in the top byte, while Pixel results are compared with COLORREFs,
// hence a second white.
constexpr DWORD kWhiteArgb = 0xFFFFFFFF;

// The fill is built with Red as its default text, so "Auto" and unknown names in the tables below
// resolve to a red band. A test that needs another default has to construct its own fill.
CColorFill Parsed(LPCWSTR text) {
  CColorFill fill(L"Red");
  fill.ParseText(text);
  return fill;
}

// Lengths of runs of equal colour down column x.
std::vector<std::pair<COLORREF, int>> RunsDown(const DibTarget& t, int x) {
  // Neighbouring pixels of one colour are merged, so a column of 3 white and 4 red rows gives
  // {white, 3}, {red, 4}. A colour that returns later starts a new run, so the order of bands is
  // checked along with their sizes.
  std::vector<std::pair<COLORREF, int>> runs;
  for (int y = 0; y < t.height(); ++y) {
    const COLORREF c = t.Pixel(x, y);
    // The empty test has to come first, because back() on an empty vector is undefined.
    if (runs.empty() || runs.back().first != c)
      runs.push_back({c, 1});
    else
      ++runs.back().second;
  }
  return runs;
}

// "255" reads back as RGB{255, 0, 0} because a COLORREF keeps red in its low byte. The last row
// has no band and still is not None: a border alone makes a fill that is empty but not absent, so
// band count and IsNone are checked separately.
TEST(ColorFill, ParsesAndReadsBackItsText) {
  struct Case {
    LPCWSTR input;
    LPCWSTR text;
    int bands;
    bool none;
  } const cases[] = {
      {L"Red", L"Red", 1, false},
      {L"red l-=20", L"Red L-=20", 1, false},
      {L"255", L"RGB{255, 0, 0}", 1, false},
      {L"RGB{10, 20, 30}", L"RGB{10, 20, 30}", 1, false},
      {L"NoSuchColour", L"Auto", 1, false},
      {L"None", L"None", 0, true},
      {L"none", L"None", 0, true},
      {L"Auto", L"Auto", 1, false},  // the default "Red"
      {L"Gradient(Red, Blue)", L"Gradient(Red, Blue)", 1, false},
      {L"Vertical(Gradient(Red, Red, 25%), Gradient(Blue, Blue))",
       L"Vertical(Gradient(Red, Red, 25%), Gradient(Blue, Blue))", 2, false},
      {L"Horizontal(Red, Blue, Lime)", L"Horizontal(Red, Blue, Lime)", 3, false},
      {L"Vertical(Border(Red))", L"Vertical(Border(Red))", 0, false},
  };
  for (const auto& c : cases) {
    const CColorFill fill = Parsed(c.input);
    EXPECT_STREQ(fill.GetText(), c.text) << Show(c.input);
    EXPECT_EQ(fill.GetBandCount(), c.bands) << Show(c.input);
    // The double negation turns a BOOL into a bool, so that a nonzero value other than 1 still
    // compares equal to true.
    EXPECT_EQ(!!fill.IsNone(), c.none) << Show(c.input);
  }
}

TEST(ColorFill, ReadsBandsBordersMarginAndRadius) {
  // One text covers the three size forms: 30% is relative, 12 is in pixels, and the trailing comma
  // leaves the size empty. With two border colours the first goes to left and top, the second to
  // right and bottom.
  const CColorFill fill = Parsed(
      L"Horizontal(Gradient(Red, Blue, 30%), Gradient(Lime, Lime, 12), Gradient(Red, Blue, ), "
      L"Border(Red, Blue), Margin(1, 2, 3, 4), Rounded(300))");
  EXPECT_TRUE(fill.IsHorizontal());
  ASSERT_EQ(fill.GetBandCount(), 3);
  EXPECT_EQ(fill.GetBand(0)->nSize, 30);
  EXPECT_TRUE(fill.GetBand(0)->bPercent);
  EXPECT_EQ(fill.GetBand(1)->nSize, 12);
  EXPECT_FALSE(fill.GetBand(1)->bPercent);
  EXPECT_LE(fill.GetBand(2)->nSize, 0);  // an empty size is an equal share
  EXPECT_EQ(fill.GetLeftBorderColor().GetColor(), kRed);
  EXPECT_EQ(fill.GetTopBorderColor().GetColor(), kRed);
  EXPECT_EQ(fill.GetRightBorderColor().GetColor(), kBlue);
  EXPECT_EQ(fill.GetBottomBorderColor().GetColor(), kBlue);
  EXPECT_EQ(fill.GetMargin().left, 1);
  EXPECT_EQ(fill.GetMargin().bottom, 4);
  EXPECT_EQ(fill.GetRadius(), 44);  // low 8 bits of 300
  // The first colour is the start of the first band and the last colour the end of the third; the
  // lime band between them plays no part.
  EXPECT_EQ(fill.GetFirstColor(), kRed);
  EXPECT_EQ(fill.GetLastColor(), kBlue);

  // Ignored forms: three border colours, two or three margins, a radius <= 0.
  const CColorFill ignored = Parsed(L"Vertical(Red, Border(Blue, Blue, Blue), Margin(5, 6), Rounded(-3))");
  EXPECT_FALSE(ignored.HasBorder());
  EXPECT_EQ(ignored.GetMargin().left, 0);
  EXPECT_EQ(ignored.GetRadius(), 0);
  // Four border colours are read as left, top, right, bottom, so Yellow is the bottom one. A
  // single margin value applies to the other sides as well as the left, which is why the right
  // side is probed.
  const CColorFill four = Parsed(L"Vertical(Red, Border(Red, Lime, Blue, Yellow), Margin(3))");
  EXPECT_EQ(four.GetBottomBorderColor().GetColor(), kYellow);
  EXPECT_EQ(four.GetMargin().right, 3);
}

TEST(ColorFill, DefaultTextAndAuto) {
  // The text stays "Auto" while the band and the border come from the default text. Callers that
  // want to know what is painted must look at the bands, not at GetText.
  CColorFill owner(L"Vertical(Gradient(White, Silver), Border(Gray))", FALSE);
  EXPECT_STREQ(owner.GetText(), L"Auto");
  EXPECT_EQ(owner.GetBandCount(), 1);
  EXPECT_TRUE(owner.HasBorder());
  // Moving to Blue and back shows that "Auto" parses the default afresh; a fill that merely kept
  // its last content would still report blue.
  owner.ParseText(L"Blue");
  owner.ParseText(L"AUTO");
  EXPECT_STREQ(owner.GetText(), L"Auto");
  EXPECT_EQ(owner.GetFirstColor(), kWhite);

  // TRUE starts the fill as None but keeps Red as its default text, and SetNone(FALSE) falls back
  // to that default.
  CColorFill startsNone(L"Red", TRUE);
  EXPECT_TRUE(startsNone.IsNone());
  EXPECT_STREQ(startsNone.GetText(), L"None");
  startsNone.SetNone(FALSE);
  EXPECT_STREQ(startsNone.GetText(), L"Auto");
  EXPECT_EQ(startsNone.GetFirstColor(), kRed);

  const CColorFill noDefault;
  EXPECT_TRUE(noDefault.IsNone());
}

// Resolving "Auto" means parsing the default text, so a default that itself reads as Auto would
// lead back to itself without end. Such a default, including an empty one and one with arguments,
// gives a fill without bands instead.
TEST(ColorFill, AutoWrittenAnotherWayAsDefaultDoesNotRecurse) {
  for (LPCWSTR text : {L"Auto", L"auto ", L"Auto()", L" AUTO(x, y)", L""}) {
    CColorFill fill(text, FALSE);
    EXPECT_EQ(fill.GetBandCount(), 0) << Show(text);
    fill.ParseText(L"Auto");
    EXPECT_STREQ(fill.GetText(), L"Auto") << Show(text);
    EXPECT_TRUE(fill.IsEmpty()) << Show(text);
  }
}

TEST(ColorFill, CopyKeepsContentButNotTheDefault) {
  const CColorFill source = Parsed(L"Vertical(Gradient(Red, Transparent, 40%), Blue, Border(Lime), Margin(2), Rounded(3))");
  const CColorFill copy(source);
  EXPECT_TRUE(copy == source);
  EXPECT_STREQ(copy.GetText(), source.GetText());
  EXPECT_TRUE(copy.GetBand(0)->clrEnd.IsTransparent());
  // The default text belongs to the owner of a fill, not to its content. It is therefore left
  // behind by a copy and has no say in the equality checked above.
  EXPECT_TRUE(copy.GetDefaultText().IsEmpty());

  // Differs from the source in the radius alone, 4 against 3, so an equality that skipped the
  // radius would fail here.
  CColorFill other = Parsed(L"Vertical(Gradient(Red, Transparent, 40%), Blue, Border(Lime), Margin(2), Rounded(4))");
  EXPECT_FALSE(other == source);  // the radius counts
  other = source;
  EXPECT_TRUE(other == source);
  EXPECT_FALSE(Parsed(L"Horizontal(Red)") == Parsed(L"Vertical(Red)"));
  EXPECT_TRUE(Parsed(L"Red") == Parsed(L"255"));  // texts do not count
  EXPECT_TRUE(Parsed(L"None") == CColorFill());
}

TEST(ColorFill, SolidAndDarkest) {
  EXPECT_TRUE(Parsed(L"Red").IsSolid());
  EXPECT_TRUE(Parsed(L"Gradient(Red, 255)").IsSolid());
  // Transparent stands on black by default, so comparing the two colours alone would report this
  // gradient as solid. The transparent flag has to be looked at too.
  EXPECT_FALSE(Parsed(L"Gradient(Black, Transparent)").IsSolid());
  EXPECT_FALSE(Parsed(L"Vertical(Red, Red)").IsSolid());
  // The search covers both ends of both bands: White, Silver, Gray, White. Gray, 128 in each
  // channel, is the start of the second band, so looking at the first band or at end colours alone
  // would miss it.
  EXPECT_EQ(Parsed(L"Vertical(Gradient(White, Silver), Gradient(Gray, White))").GetDarkestColor(),
            RGB(128, 128, 128));
  // Without bands there is nothing to compare, and the answer is white, the lightest value
  // possible.
  EXPECT_EQ(Parsed(L"None").GetDarkestColor(), kWhite);
}

TEST(ColorFill, DarkenDarkensEveryBandColour) {
  CColorFill fill = Parsed(L"Vertical(Gradient(White, White L=50))");
  fill.Darken();
  // Plain White gets a lightness cut of 10 percent: 255 - 25 = 230. The other end already has
  // L=50, which steps down to L=40 and gives 255 x 0.4 = 102.
  EXPECT_EQ(fill.GetBand(0)->clrStart.GetColor(), RGB(230, 230, 230));
  EXPECT_EQ(fill.GetBand(0)->clrEnd.GetColor(), RGB(102, 102, 102));  // L=40
}

TEST(ColorFill, ArchiveStoresTheText) {
  const zel::testing::Bytes bytes = zel::testing::ArchiveBytes(
      [](CArchive& ar) { Parsed(L"Vertical(Gradient(Red, Blue), Border(Lime))").Serialize(ar); });
  // Starts with a different colour, so a load that changed nothing would be noticed.
  CColorFill loaded(L"White");
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_STREQ(loaded.GetText(), L"Vertical(Gradient(Red, Blue), Border(Lime))");
  EXPECT_TRUE(loaded == Parsed(L"Vertical(Gradient(Red, Blue), Border(Lime))"));
}

// Rounding must not leave a gap at the end, so the last band takes what remains: 33% and 33% of
// 101 are 33 rows each and the 34% band gets 101 - 66 = 35. Bands without a size split the rest
// with the extra pixel going first: 10 rows over three bands are 4, 3, 3, and 21 less a fixed 10
// leaves 11, split 6 and 5.
TEST(ColorFill, BandSizesShareTheExtent) {
  struct Case {
    LPCWSTR text;
    int height;
    std::vector<std::pair<COLORREF, int>> runs;
  } const cases[] = {
      {L"Vertical(Gradient(Red, Red, 25%), Gradient(Blue, Blue))", 101, {{kRed, 25}, {kBlue, 76}}},
      {L"Vertical(Gradient(Red, Red, 33%), Gradient(Blue, Blue, 33%), Gradient(Lime, Lime, 34%))",
       101,
       {{kRed, 33}, {kBlue, 33}, {kLime, 35}}},
      {L"Vertical(Gradient(Red, Red, 10), Gradient(Blue, Blue), Gradient(Lime, Lime))",
       21,
       {{kRed, 10}, {kBlue, 6}, {kLime, 5}}},
      {L"Vertical(Red, Blue, Lime)", 10, {{kRed, 4}, {kBlue, 3}, {kLime, 3}}},
      // A sized band larger than the fill stops at its edge.
      {L"Vertical(Gradient(Red, Red, 30), Blue)", 21, {{kRed, 21}}},
      {L"Vertical(Red, Margin(2, 3, 2, 4))", 20, {{kWhite, 3}, {kRed, 13}, {kWhite, 4}}},
  };
  for (const auto& c : cases) {
    // Six extra rows put a strip of 3 above and below the fill, so painting outside the rectangle
    // changes the run lengths.
    DibTarget target(8, c.height + 6);
    target.Fill(kWhiteArgb);
    CColorFill fill = Parsed(c.text);
    {
      DibDC dc(target);
      fill.Draw(&dc, RECT{0, 3, 8, 3 + c.height});
    }
    // Column 4 lies inside the side margins of the last case, which leave columns 2 to 5 of the 8
    // painted.
    auto runs = RunsDown(target, 4);
    // The three white rows above and below are outside the rectangle.
    ASSERT_GE(runs.size(), 2u) << Show(c.text);
    ASSERT_EQ(runs.front().first, kWhite);
    ASSERT_EQ(runs.back().first, kWhite);
    // With two runs or more, front and back are different entries and each can give up its own 3
    // rows. In the margin case the front run is 6 white rows, 3 outside and 3 of margin, and 3
    // remain; without a margin it drops to 0 and is removed so that the list matches the expected
    // one.
    runs.front().second -= 3;
    runs.back().second -= 3;
    if (runs.front().second == 0) runs.erase(runs.begin());
    if (runs.back().second == 0) runs.pop_back();
    EXPECT_EQ(runs, c.runs) << Show(c.text);
  }
}

TEST(ColorFill, HorizontalGradientRunsLeftToRight) {
  DibTarget target(100, 4);
  // Mid-grey differs from both ends of the gradient, so an end column left unpainted would fail
  // the checks below.
  target.Fill(0xFF808080);
  {
    DibDC dc(target);
    Parsed(L"Horizontal(Gradient(White, Black))").Draw(&dc, RECT{0, 0, 100, 4});
  }
  EXPECT_GE(GetRValue(target.Pixel(0, 2)), 245);
  EXPECT_LE(GetRValue(target.Pixel(99, 2)), 10);
  // The exact steps are left to the gradient code; what is fixed is that brightness never rises
  // from one column to the next.
  for (int x = 1; x < 100; ++x) EXPECT_LE(GetRValue(target.Pixel(x, 2)), GetRValue(target.Pixel(x - 1, 2))) << x;
  EXPECT_EQ(target.Pixel(50, 0), target.Pixel(50, 3));  // same across the band
}

int EightBits(HDC) { return 8; }

TEST(ColorFill, LowColourDevicesGetTheStartColourSolid) {
  DibTarget target(10, 50);
  target.Fill(kWhiteArgb);
  // The bitmap itself has 32 bits per pixel, so the query is replaced to make the drawing code
  // believe in 8. The replacement is global and is taken out again before the check.
  CZELDraw::SetBitsPixelQuery(&EightBits);
  {
    DibDC dc(target);
    Parsed(L"Vertical(Gradient(Red, Blue))").Draw(&dc, RECT{0, 0, 10, 50});
  }
  CZELDraw::SetBitsPixelQuery(nullptr);
  EXPECT_TRUE(target.IsUniform(RECT{0, 0, 10, 50}, kRed));
}

// The bitmap is white beforehand, so white at an end means that nothing was painted there. The
// last two cases must leave the whole probe column white: both ends transparent, and a None end,
// which suppresses the band even though its other end is red.
TEST(ColorFill, TransparentEndsFadeInsteadOfPaintingSolid) {
  struct Case {
    LPCWSTR text;
    COLORREF top;
    COLORREF bottom;
  } const cases[] = {
      {L"Vertical(Gradient(Red, Transparent))", kRed, kWhite},
      {L"Vertical(Gradient(Transparent, Blue))", kWhite, kBlue},
      // Black on the default colour (black) of Transparent: still a fade.
      {L"Gradient(Black, Transparent)", kBlack, kWhite},
      {L"Vertical(Gradient(Transparent, T))", kWhite, kWhite},
      {L"Vertical(Gradient(None, Red))", kWhite, kWhite},
  };
  for (const auto& c : cases) {
    DibTarget target(10, 100);
    target.Fill(kWhiteArgb);
    {
      DibDC dc(target);
      Parsed(c.text).Draw(&dc, RECT{0, 0, 10, 100});
    }
    const COLORREF top = target.Pixel(5, 0), mid = target.Pixel(5, 50), bottom = target.Pixel(5, 99);
    // Row 99 is the last of 100 and may sit a step short of the end colour, so a distance of 8 per
    // channel is allowed.
    auto isNear = [](COLORREF a, COLORREF b) {
      return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8 &&
             std::abs(GetBValue(a) - GetBValue(b)) <= 8;
    };
    EXPECT_TRUE(isNear(top, c.top)) << Show(c.text) << std::hex << " top " << top;
    EXPECT_TRUE(isNear(bottom, c.bottom)) << Show(c.text) << std::hex << " bottom " << bottom;
    // The middle tells a fade from a solid band: halfway from red to white, green and blue are
    // near 127, far from both ends. Where top and bottom are the same there is no fade to look
    // for.
    if (c.top != c.bottom) {
      EXPECT_FALSE(isNear(mid, c.top)) << Show(c.text) << " a fade, not a solid band";
      EXPECT_FALSE(isNear(mid, c.bottom)) << Show(c.text);
    }
  }
}

TEST(ColorFill, SquareBordersOwnTheirCorners) {
  DibTarget target(20, 12);
  target.Fill(kWhiteArgb);
  // Four different border colours make it visible which side owns each corner pixel.
  CColorFill fill = Parsed(L"Vertical(Gradient(Gray, Gray), Border(Red, Lime, Blue, Yellow))");
  CRect inside;
  {
    DibDC dc(target);
    fill.FillBackground(&dc, RECT{0, 0, 20, 12});
    inside = fill.DrawBorder(&dc, TRUE, TRUE, TRUE, TRUE, RECT{0, 0, 20, 12});
  }
  EXPECT_EQ(inside, CRect(1, 1, 19, 11));
  EXPECT_EQ(target.Pixel(0, 0), kLime);    // top-left: top
  EXPECT_EQ(target.Pixel(19, 0), kLime);   // top-right: top
  EXPECT_EQ(target.Pixel(0, 11), kRed);    // bottom-left: left
  EXPECT_EQ(target.Pixel(19, 11), kYellow);  // bottom-right: bottom
  EXPECT_EQ(target.Pixel(0, 5), kRed);
  EXPECT_EQ(target.Pixel(10, 0), kLime);
  EXPECT_EQ(target.Pixel(19, 5), kBlue);
  EXPECT_EQ(target.Pixel(10, 11), kYellow);
  EXPECT_TRUE(target.IsUniform(RECT{1, 1, 19, 11}, RGB(128, 128, 128)));

  // Chosen edges only; the result moves in only on those.
  DibTarget two(20, 12);
  two.Fill(kWhiteArgb);
  {
    DibDC dc(two);
    // The flags stand for left, top, right, bottom. Left and bottom are asked for, so the
    // rectangle moves in by 1 at those two sides and stays at 0 and 20 on the others.
    inside = fill.DrawBorder(&dc, TRUE, FALSE, FALSE, TRUE, RECT{0, 0, 20, 12});
  }
  EXPECT_EQ(inside, CRect(1, 0, 20, 11));
  EXPECT_EQ(two.Pixel(10, 0), kWhite);
  EXPECT_EQ(two.Pixel(0, 11), kRed);

  RECT deflated{0, 0, 20, 12};
  // A None border colour counts as no edge, so DeflateRect arrives at the same rectangle as the
  // drawing call above with two flags off.
  Parsed(L"Vertical(Red, Border(Red, None, None, Blue))").DeflateRect(deflated);
  EXPECT_EQ(CRect(deflated), CRect(1, 0, 20, 11));
}

// Expected values are read from GetSysColor at run time, so the test holds under whatever colour
// scheme the machine uses.
TEST(ColorFill, SystemColourBordersAsOwnersWriteThem) {
  DibTarget target(16, 16);
  target.Fill(kWhiteArgb);
  CColorFill fill = Parsed(L"Vertical(Gradient(3DFace, 3DFace), Border(3DShadow, 3DHilight))");
  CRect inside;
  {
    DibDC dc(target);
    fill.FillBackground(&dc, RECT{0, 0, 16, 16});
    inside = fill.DrawBorder(&dc, TRUE, TRUE, TRUE, TRUE, RECT{0, 0, 16, 16});
  }
  EXPECT_EQ(inside, CRect(1, 1, 15, 15));
  EXPECT_EQ(target.Pixel(0, 8), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(target.Pixel(8, 0), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(target.Pixel(15, 8), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(target.Pixel(8, 15), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(target.Pixel(8, 8), ::GetSysColor(COLOR_BTNFACE));
}

TEST(ColorFill, RoundedCornersClipTheFillAndFrameTheEdges) {
  DibTarget target(40, 30);
  target.Fill(kWhiteArgb);
  {
    DibDC dc(target);
    Parsed(L"Vertical(Gradient(Blue, Blue), Border(Red), Rounded(8))").Draw(&dc, RECT{0, 0, 40, 30});
  }
  EXPECT_EQ(target.Pixel(0, 0), kWhite);    // outside the rounded corner
  EXPECT_EQ(target.Pixel(39, 29), kWhite);
  EXPECT_EQ(target.Pixel(20, 15), kBlue);
  EXPECT_EQ(target.Pixel(20, 0), kRed);     // frame along the straight edges
  EXPECT_EQ(target.Pixel(0, 15), kRed);
  // The frame is one pixel thick: row 0 is red and row 1 already belongs to the fill.
  EXPECT_EQ(target.Pixel(20, 1), kBlue);
  EXPECT_GT(target.CountColor(RECT{0, 0, 8, 8}, kRed), 3);  // the frame follows the curve
}

TEST(ColorFill, CopyWithMarginAndRoundedCornersPaintsTheSame) {
  const CColorFill source =
      Parsed(L"Vertical(Gradient(Red, Blue, 60%), Gradient(Lime, White), Border(Black, Gray), Margin(3), Rounded(5))");
  const CColorFill copy(source);
  DibTarget a(50, 40), b(50, 40);
  a.Fill(kWhiteArgb);
  b.Fill(kWhiteArgb);
  {
    DibDC dc(a);
    const_cast<CColorFill&>(source).Draw(&dc, RECT{0, 0, 50, 40});
  }
  {
    DibDC dc(b);
    CColorFill(copy).Draw(&dc, RECT{0, 0, 50, 40});
  }
  int differing = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
  // Differences are counted first and checked once, so a mismatch gives one failure with its size
  // instead of up to 2000 messages.
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(a.Pixel(1, 1), kWhite);  // the margin
  // Two untouched bitmaps would also be equal, so the centre has to show that something was
  // painted.
  EXPECT_NE(a.Pixel(25, 20), kWhite);
}

TEST(ColorFill, NothingIsPaintedWhenNoneOrEmpty) {
  // Three ways to end up with nothing: None, a border without any band, and a margin of 30 on each
  // side that uses up the 20 pixels.
  for (LPCWSTR text : {L"None", L"Vertical(Border(Red))", L"Vertical(Gradient(Red, Red), Margin(30))"}) {
    DibTarget target(20, 20);
    target.Fill(kWhiteArgb);
    {
      DibDC dc(target);
      Parsed(text).Draw(&dc, RECT{0, 0, 20, 20});
    }
    EXPECT_TRUE(target.IsUniform(RECT{0, 0, 20, 20}, kWhite)) << Show(text);
  }
}

}  // namespace
