// The windowless rich-text renderer on the system's text services: what is
// loaded as rich text and what as plain text, the narrowest extent, drawing,
// and robustness against any text a host may set.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/common/XTPRichRender.h"
#include "xtp/common/tests/RichRenderTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::EngineText;

// Each case loads text into a renderer and checks either what the engine then holds, read back
// through EngineText, or what it measures and draws on a 300 by 200 bitmap. The fixture gives each
// test its own renderer and bitmap, and stops before the test body if no text services are there,
// since nearly all checks go through them. Later cases call the text host directly, take the
// services away, and create renderers in a row. The last one feeds generated text through loading,
// measuring and drawing with a single renderer, so state left by one input meets the next.
class RichRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(render.GetTextService(), nullptr) << "RICHED20.dll gives no text services";
  }
  CSize Extent(int nMaxWidth) { return render.GetTextExtent(CDC::FromHandle(target.dc()), nMaxWidth); }

  CXTPRichRender render;
  DibTarget target{300, 200};
};

// A text to load and the plain text the engine must hold afterwards. Where the two are equal, the
// markup, if any, was kept as ordinary characters. A paragraph break reads back as a lone \r, so
// "first\par second" becomes "first\rsecond".
struct LoadCase {
  const wchar_t* text;
  const wchar_t* shown;
};

TEST_F(RichRenderTest, RichTextOnlyWhenItStartsWithABraceAndParses) {
  const LoadCase cases[] = {
      {L"abc", L"abc"},
      {L"{\\rtf1 {\\b bold} plain}", L"bold plain"},
      {L"{\\rtf1\\ansi first\\par second}", L"first\rsecond"},
      {L"{not rich text", L"{not rich text"},  // loads nothing as rich text
      {L" {\\rtf1 x}", L" {\\rtf1 x}"},        // the brace must come first
      {L"\u00e9t\u00e9 \u4e2d", L"\u00e9t\u00e9 \u4e2d"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "text: " << static_cast<const void*>(c.text));
    // The count must be positive in the plain-text cases too: a text that fails to load as rich
    // text is loaded again as plain text, not dropped.
    EXPECT_GT(render.SetText(c.text), 0);
    EXPECT_EQ(EngineText(render), c.shown);
  }
}

// Pins the limits from both sides: one step past either of them turns the whole text into plain
// text, markup included, while a text exactly at both is still read as rich text.
TEST_F(RichRenderTest, RichTextBeyondTheFormatsLimitsIsShownAsPlainText) {
  const std::wstring cases[] = {
      L"{\\rtf1 \\" + std::wstring(33, L'b') + L" x}",  // a control word of 33 letters
      L"{\\rtf1 \\fs" + std::wstring(11, L'2') + L" x}",  // a parameter of 11 digits
  };
  for (const std::wstring& text : cases) {
    EXPECT_GT(render.SetText(text.c_str()), 0);
    EXPECT_EQ(EngineText(render), text);
  }
  // Both limits are met exactly: 32 letters and 10 digits. The minus sign does not count as a
  // digit. The unknown control word leaves no trace, so only "x" remains.
  const std::wstring within = L"{\\rtf1 \\" + std::wstring(32, L'b') + L"\\fs-" +
                              std::wstring(10, L'1') + L" x}";
  EXPECT_GT(render.SetText(within.c_str()), 0);
  EXPECT_EQ(EngineText(render), L"x");
}

TEST_F(RichRenderTest, DeeplyNestedRichTextIsShownAsPlainText) {
  // The opening group plus 40 more makes 41 levels, closed by 41 braces. The text is balanced, so
  // depth alone is what makes it plain.
  const std::wstring deep = L"{\\rtf1 " + std::wstring(40, L'{') + L"x" + std::wstring(41, L'}');
  EXPECT_GT(render.SetText(deep.c_str()), 0);
  EXPECT_EQ(EngineText(render), deep);
  // Escaped braces do not nest; thirty real levels still read as rich text.
  std::wstring escaped = L"{\\rtf1 ";
  // A check that merely counted brace characters would see 41 levels here, yet only the outer
  // group is real. The text must load as rich text and show 40 literal braces.
  for (int i = 0; i < 40; ++i) escaped += L"\\{";
  escaped += L"}";
  EXPECT_GT(render.SetText(escaped.c_str()), 0);
  EXPECT_EQ(EngineText(render), std::wstring(40, L'{'));
  std::wstring shallow = L"{\\rtf1 ";
  // 29 braces on top of the opening group give 30 levels, matched by the 30 closing braces below.
  for (int i = 0; i < 29; ++i) shallow += L"{";
  shallow += L"x";
  for (int i = 0; i < 30; ++i) shallow += L"}";
  EXPECT_GT(render.SetText(shallow.c_str()), 0);
  EXPECT_EQ(EngineText(render), L"x");
}

TEST_F(RichRenderTest, EmptyTextEmptiesTheEngine) {
  render.SetText(L"something");
  EXPECT_EQ(render.SetText(L""), 0);
  EXPECT_EQ(EngineText(render), L"");
  // Text is loaded again first, so that the null pointer has something to clear and cannot pass on
  // what the empty string left behind.
  render.SetText(L"again");
  EXPECT_EQ(render.SetText(nullptr), 0);
  EXPECT_EQ(EngineText(render), L"");
}

TEST_F(RichRenderTest, AShortLineIsNarrowerThanTheMaximumAndOneLineHigh) {
  render.SetText(L"abc");
  const CSize one = Extent(200);
  EXPECT_GT(one.cx, 0);
  EXPECT_LT(one.cx, 100);
  EXPECT_GT(one.cy, 5);
  render.SetText(L"abc\r\ndef");
  // Two lines may fall up to two pixels short of twice the single height. If one line is 16 high,
  // at least 30 is expected.
  EXPECT_GE(Extent(200).cy, 2 * one.cy - 2);
}

TEST_F(RichRenderTest, WrappedTextIsAsNarrowAsItsHeightAtTheMaximumAllows) {
  render.SetText(L"one two three four five six seven eight nine ten eleven twelve");
  const CSize sz = Extent(120);
  EXPECT_LE(sz.cx, 120);
  EXPECT_GT(sz.cx, 20);
  // As tall as at the maximum width; any narrower and it grows.
  CXTPRichRender other;
  other.SetText(L"one two three four five six seven eight nine ten eleven twelve");
  const CSize atMax = other.GetTextExtent(CDC::FromHandle(target.dc()), 120);
  EXPECT_EQ(sz.cy, atMax.cy);
  // Three pixels less than the width found must cost at least one more line. This shows that the
  // width is the narrowest one for its height, to within three pixels.
  EXPECT_GT(Extent(sz.cx - 3).cy, sz.cy);
}

TEST_F(RichRenderTest, AMaximumOfZeroLaysTheTextOutAtWidthZero) {
  render.SetText(L"one two three");
  const CSize wide = Extent(300);
  // Zero is taken as a real width and not as "no limit": with no limit the three words would stay
  // on one line, as they do at 300, and the heights would be equal.
  const CSize zero = Extent(0);
  EXPECT_GT(zero.cy, wide.cy);  // a word a line at least
}

TEST_F(RichRenderTest, DrawsInsideItsRectangleOnly) {
  render.SetText(L"{\\rtf1 {\\b Bold} words to draw}");
  target.Fill(0xFFFFFFFF);
  RECT rc{20, 20, 200, 80};
  render.DrawText(CDC::FromHandle(target.dc()), &rc);
  const int inside = (rc.right - rc.left) * (rc.bottom - rc.top);
  // The rectangle holds 180 * 60 = 10800 pixels. More than 30 of them must have lost the white
  // fill, a low bar that does not depend on the font or its smoothing.
  EXPECT_GT(inside - target.CountColor(rc, RGB(255, 255, 255)), 30);
  // The strips above and below run over the full width of the bitmap, so text that spilled past
  // the top or bottom edge would show up here.
  EXPECT_TRUE(target.IsUniform({0, 0, 300, 20}, RGB(255, 255, 255)));
  EXPECT_TRUE(target.IsUniform({0, 80, 300, 200}, RGB(255, 255, 255)));
  render.DrawText(nullptr, &rc);  // no DC: nothing, no crash
  render.DrawText(CDC::FromHandle(target.dc()), nullptr);
}

TEST_F(RichRenderTest, TheHostAnswersWithItsFixedDefaults) {
  ITextHost* pHost = &render.m_xTextHost;
  ITextHost* pFound = nullptr;
  const IID iidTextHost = {0x13E670F4, 0x1A5A, 0x11CF, {0xAB, 0xEB, 0x00, 0xAA, 0x00, 0xB6, 0x5E, 0xA1}};
  ASSERT_EQ(pHost->QueryInterface(iidTextHost, reinterpret_cast<void**>(&pFound)), S_OK);
  EXPECT_EQ(pFound, pHost);
  // The count stays at 1 whatever is called, because the host is a member of the renderer and
  // lives exactly as long as it does. That is also why pFound needs no Release.
  EXPECT_EQ(pHost->AddRef(), 1u);
  EXPECT_EQ(pHost->Release(), 1u);
  DWORD dwBits = 0;
  EXPECT_EQ(pHost->TxGetPropertyBits(0xFFFFFFFF, &dwBits), S_OK);
  EXPECT_EQ(dwBits, static_cast<DWORD>(TXTBIT_RICHTEXT | TXTBIT_MULTILINE | TXTBIT_WORDWRAP));
  // The answer is the host's bits cut down to the mask. Read-only is asked for but not set, so
  // only the multiline bit comes back.
  EXPECT_EQ(pHost->TxGetPropertyBits(TXTBIT_READONLY | TXTBIT_MULTILINE, &dwBits), S_OK);
  EXPECT_EQ(dwBits, static_cast<DWORD>(TXTBIT_MULTILINE));
  // Starts at the opposite value, so a call that returned S_OK without writing the result would
  // fail.
  TXTBACKSTYLE style = TXTBACK_OPAQUE;
  EXPECT_EQ(pHost->TxGetBackStyle(&style), S_OK);
  EXPECT_EQ(style, TXTBACK_TRANSPARENT);
  const CHARFORMATW* pcf = nullptr;
  ASSERT_EQ(pHost->TxGetCharFormat(&pcf), S_OK);
  NONCLIENTMETRICSW ncm{};
  // The size has to be set before the call, as the system uses it to tell which layout of the
  // structure it is given.
  ncm.cbSize = sizeof(ncm);
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
  EXPECT_STREQ(pcf->szFaceName, ncm.lfMessageFont.lfFaceName);
  EXPECT_GT(pcf->yHeight, 0);
  REQRESIZE req{};
  // The requested size is the extent of the rectangle, not its corner: 53 - 3 = 50 wide and 24 - 4
  // = 20 high.
  req.rc = {3, 4, 53, 24};
  EXPECT_EQ(pHost->TxNotify(EN_REQUESTRESIZE, &req), S_OK);
  EXPECT_EQ(render.GetRequestedSize(), CSize(50, 20));
  // Other notifications are accepted as well, even with no data behind them.
  EXPECT_EQ(pHost->TxNotify(EN_CHANGE, nullptr), S_OK);
}

TEST(XTPRichRender, WithoutTextServicesEverythingIsEmpty) {
  CXTPRichRender render;
  render.SetTextService(nullptr);
  EXPECT_EQ(render.SetText(L"abc"), 0);
  DibTarget target(10, 10);
  EXPECT_EQ(render.GetTextExtent(CDC::FromHandle(target.dc()), 100), CSize(0, 0));
}

TEST(XTPRichRender, RenderersComeAndGoOneAfterAnother) {
  // Creation and teardown alternate, so a renderer that left the text services unusable on its way
  // out would make the next round fail. The round number is in the message.
  for (int i = 0; i < 50; ++i) {
    CXTPRichRender render;
    ASSERT_NE(render.GetTextService(), nullptr) << "renderer " << i;
    ASSERT_GT(render.SetText(L"{\\rtf1 x}"), 0) << "renderer " << i;
  }
}

TEST(XTPRichRenderFuzz, AnyTextLoadsMeasuresAndDraws) {
  CXTPRichRender render;
  ASSERT_NE(render.GetTextService(), nullptr);
  DibTarget target(120, 60);
  CDC* pDC = CDC::FromHandle(target.dc());
  zel::testing::FuzzOptions options;
  // Each input goes through the whole engine: a few thousand keep the run short.
  options.count = 3000;
  options.grammar.brackets = L"{}";
  options.grammar.delimiters = L"\\ ;";
  options.grammar.words = {L"\\rtf1", L"\\ansi", L"\\b", L"\\i0", L"\\par", L"\\fonttbl",
                           L"\\colortbl", L"\\red255", L"\\f0", L"\\fs24", L"\\'e9", L"\\u233?",
                           L"\\pict", L"\\bin10 ", L"\\object", L"\\*\\generator"};
  zel::testing::FuzzText(
      {L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs20 "
       L"a {\\b\\cf1 b}\\par c}",
       L"plain text", L"{\\rtf1 {\\i x}\\u233? y}"},
      [&](const std::wstring& text) -> std::string {
        // The result is not used. The check runs before the size cut below, so that it also meets
        // the long inputs which the engine never sees.
        CXTPRichRender::IsRichTextWithinLimits(text.c_str());
        // Wine's rich-text reader overruns its 1024-character buffers on
        // longer font names and the like (its fault, not this code's): the
        // engine gets inputs up to that size, and lays out only tooltip-sized
        // ones, as its layout time grows with the square of the length.
        if (text.size() > 1000) return std::string();
        // Zero is a valid count, since a generated text may hold nothing to show. The callback
        // returns an empty string when it finds nothing wrong, and a reason otherwise.
        if (render.SetText(text.c_str()) < 0) return "negative count";
        if (text.size() > 160) return std::string();
        const CSize sz = render.GetTextExtent(pDC, 80);
        if (sz.cx < 0 || sz.cy < 0) return "negative extent";
        RECT rc{0, 0, 120, 60};
        render.DrawText(pDC, &rc);
        return std::string();
      },
      options);
}

}  // namespace
