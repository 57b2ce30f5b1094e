/*
 * Runs rich-text markup through CZELDraw and checks the returned rectangle, the painted pixels or
 * the font in the DC. Expected widths are computed outside the code under test, by adding plain
 * GDI extents for each run in a font derived from the same base, so the base font must be selected
 * in the DC before a draw. Layout tests pass DT_CALCRECT and need no real canvas, while colour
 * tests fill a target, draw and count pixels. Two CDC subclasses override DrawText to watch a
 * run's font or to call back into the drawing code.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "core/graphics/ZELDraw.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibTarget;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
// A negative height asks GDI for a character height, so a larger font has a lower number: SIZE="4"
// expects -16 - 4 = -20, and SMALL expects -16 + 2 = -14.
constexpr int kBaseHeight = -16;

using zel::testing::DibDC;

LOGFONT BaseLogFont() {
  LOGFONT lf = {};
  lf.lfHeight = kBaseHeight;
  lf.lfWeight = FW_NORMAL;
  // Without smoothing, glyph pixels take the plain text colour, which the red and black pixel
  // counts rely on.
  lf.lfQuality = NONANTIALIASED_QUALITY;
  wcscpy(lf.lfFaceName, L"Arial");
  return lf;
}

class RichTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before every fixture test, so Initialize is called repeatedly within one process
    // and has to tolerate that.
    CZELDraw::Initialize();
    const LOGFONT lf = BaseLogFont();
    ASSERT_TRUE(m_font.CreateFontIndirect(&lf));
  }
  void TearDown() override { zel::mfc::FreeTemporaryGdiObjects(); }

  // A DC on the target with the base font and black text.
  void Prepare(CDC& dc) {
    // The font stays selected when this returns. m_font belongs to the fixture, so it outlives the
    // DCs that tests create as locals.
    dc.SelectObject(&m_font);
    dc.SetTextColor(kBlack);
  }

  // Width of a plain text in a font made from the base one.
  int Extent(const wchar_t* text, int nWeight = FW_NORMAL, int nHeight = kBaseHeight) {
    LOGFONT lf = BaseLogFont();
    lf.lfWeight = nWeight;
    lf.lfHeight = nHeight;
    HFONT hFont = CreateFontIndirectW(&lf);
    HDC hdc = CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    SIZE size = {};
    // This call takes the text literally: "<", ">" and "&" are measured as ordinary characters,
    // which lets the tables state what the markup should finally show.
    GetTextExtentPoint32W(hdc, text, static_cast<int>(wcslen(text)), &size);
    // The font has to leave the DC before DeleteObject, because GDI does not delete a font that is
    // still selected.
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    DeleteObject(hFont);
    return size.cx;
  }

  // Lays out without painting, so an 8 by 8 target serves texts far wider than it. The left and
  // top of rc are where the layout starts, and a caller can move them to check that offsets are
  // kept.
  CRect Measure(const wchar_t* text, RECT rc = {0, 0, 400, 100}) {
    DibTarget target(8, 8);
    DibDC dc(target);
    Prepare(dc);
    return CZELDraw::DrawRichText(&dc, text, DT_SINGLELINE | DT_NOCLIP | DT_CALCRECT, rc);
  }

  // Reads the metrics from a DC prepared the same way as in Measure, so ascent and height belong
  // to the font that layout starts from.
  TEXTMETRIC BaseMetrics() {
    DibTarget target(8, 8);
    DibDC dc(target);
    Prepare(dc);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    return tm;
  }

  CFont m_font;
};

}  // namespace

// --- Text helpers --------------------------------------------------------------------

TEST(RichTextHelpers, FindNoCase) {
  // Results are compared as pointers: a match must point into the searched text itself. "Hello "
  // has six characters, so the entity is found at text + 6.
  const wchar_t* text = L"Hello &AMP; world";
  EXPECT_EQ(text + 6, FindNoCase(text, L"&amp;"));
  EXPECT_EQ(text, FindNoCase(text, L"hello"));
  EXPECT_EQ(nullptr, FindNoCase(text, L"absent"));
  EXPECT_EQ(nullptr, FindNoCase(L"", L"x"));
  EXPECT_EQ(nullptr, FindNoCase(nullptr, L"x"));
  // An empty or null search text matches at the start, whereas a null text to search in gives no
  // match.
  EXPECT_EQ(text, FindNoCase(text, L""));
  EXPECT_EQ(text, FindNoCase(text, nullptr));
  EXPECT_EQ(nullptr, FindNoCase(L"ab", L"abc"));  // never past the end
}

TEST(RichTextHelpers, ReplaceAllNoCase) {
  // length is the size of the result without its terminator. Zero means that nothing was replaced,
  // and an empty replacement counts as such, so this function cannot be used to delete text.
  struct Case {
    const wchar_t* text;
    const wchar_t* wanted;
    const wchar_t* repl;
    int length;
    const wchar_t* result;  // null: output untouched
  } cases[] = {
      {L"a&AMP;b&amp;", L"&amp;", L"+", 4, L"a+b+"},
      {L"xxx", L"x", L"yy", 6, L"yyyyyy"},
      {L"aaaa", L"aa", L"a", 2, L"aa"},  // scans on after each replacement
      {L"abc", L"z", L"y", 0, nullptr},
      {L"", L"a", L"b", 0, nullptr},
      {L"abc", L"", L"b", 0, nullptr},
      {L"abc", L"a", L"", 0, nullptr},
  };
  for (const Case& c : cases) {
    wchar_t out[16];
    // A known content shows whether the function wrote to the buffer in the cases that expect no
    // output.
    wcscpy(out, L"untouched");
    EXPECT_EQ(c.length, ReplaceAllNoCase(c.text, c.wanted, c.repl, out, 16)) << c.text;
    EXPECT_STREQ(c.result ? c.result : L"untouched", out) << c.text;
    // With no buffer the same length comes back, so a caller can ask for the size first and
    // allocate afterwards.
    EXPECT_EQ(c.length, ReplaceAllNoCase(c.text, c.wanted, c.repl, nullptr, 0));
  }
  // A buffer too small for the result is left alone; the length still answers.
  wchar_t small[4] = L"old";
  // The six characters need seven elements with the terminator: four are refused without a partial
  // write, and seven fit exactly.
  EXPECT_EQ(6, ReplaceAllNoCase(L"xxx", L"x", L"yy", small, 4));
  EXPECT_STREQ(L"old", small);
  wchar_t exact[7] = L"";
  EXPECT_EQ(6, ReplaceAllNoCase(L"xxx", L"x", L"yy", exact, 7));
  EXPECT_STREQ(L"yyyyyy", exact);
}

TEST(RichTextHelpers, DecodeEntities) {
  CZELDraw::Initialize();
  // The codes come from the table, so their values may change freely, but entry 0 must stay the
  // ampersand and entry 23 must stay U+2122.
  const wchar_t amp = static_cast<wchar_t>(CZELDraw::m_entities[0].nCode);
  const wchar_t trade = static_cast<wchar_t>(CZELDraw::m_entities[23].nCode);
  struct Case {
    std::wstring in;
    // Counts the encoded characters, where an entity takes two: the mark 1 and its code. "a",
    // mark, code, "b" is 4 and decodes to the three characters "a&b".
    int length;
    std::wstring out;
  } cases[] = {
      {std::wstring(L"a\x0001") + amp + L"b", 4, L"a&b"},
      {std::wstring(L"\x0001") + trade, 2, L"\x2122"},
      {L"x\x0001\x0063y", 4, L"x y"},  // an unknown code is a space
      {L"ab\x0001", 3, L"ab"},          // a mark at the end ends the text
      {std::wstring(L"a\x0001") + amp + L"bcd", 3, L"a&"},  // at most n characters
      {L"plain", 5, L"plain"},
  };
  for (const Case& c : cases) {
    std::wstring buf = c.in;
    buf.push_back(L'\0');
    CZELDraw::DecodeEntities(buf.data(), c.length);
    // Decoding shortens the text in place. Reading through c_str stops at the new terminator and
    // ignores leftovers behind it.
    EXPECT_EQ(c.out, std::wstring(buf.c_str()));
  }
  CZELDraw::DecodeEntities(nullptr, 4);  // nothing, no crash
}

// --- Measuring ------------------------------------------------------------------------

TEST_F(RichTextTest, RunsAddUpInTheirOwnFonts) {
  // Each width is the sum of the visible runs, each in the font its open tags select. Entities are
  // decoded once only: "&amp;lt;" must measure as the four characters "&lt;", not as "<".
  struct Case {
    const wchar_t* markup;
    int width;
  } cases[] = {
      {L"<b>Bold</b> plain", Extent(L"Bold", FW_BOLD) + Extent(L" plain")},
      {L"</b>x", Extent(L"x")},                // a closing tag alone stays at 0
      {L"</b></b><b>x", Extent(L"x", FW_BOLD)},  // ... and one opening tag bolds
      {L"&lt;B&gt;", Extent(L"<B>")},
      {L"&AMP;", Extent(L"&")},
      {L"&amp;lt;", Extent(L"&lt;")},
      {L"a&nbsp;b", Extent(L"a b")},
      {L"Tom &amp; Jerry", Extent(L"Tom & Jerry")},  // never a mnemonic prefix
      {L"x <y", Extent(L"x ") + Extent(L"<y")},          // unknown tag: literal rest
      {L"a<q>b<B>c", Extent(L"a") + Extent(L"<q>b<B>c")},
      {L"<BIG>x</BIG>y", Extent(L"x", FW_NORMAL, kBaseHeight - 2) + Extent(L"y")},
      {L"<SMALL>x", Extent(L"x", FW_NORMAL, kBaseHeight + 2)},
      {L"<FONT COLOR", Extent(L" COLOR")},  // no ">": only "<FONT" is skipped
      {L"<font size=\"4\">x</font>y", Extent(L"x", FW_NORMAL, kBaseHeight - 4) + Extent(L"y")},
      {L"<FONT SIZE=\"abc\">x", Extent(L"x")},
  };
  for (const Case& c : cases) {
    const CRect rc = Measure(c.markup);
    EXPECT_EQ(c.width, rc.Width()) << static_cast<const char*>(CStringA(c.markup));
    EXPECT_EQ(0, rc.left);
  }
}

TEST_F(RichTextTest, SubscriptsAndSuperscriptsShiftByHalfTheAscent) {
  const TEXTMETRIC tm = BaseMetrics();
  const int nShift = tm.tmAscent / 2;
  const CRect plain = Measure(L"H2O", {0, 10, 400, 100});
  const CRect sub = Measure(L"H<SUB>2</SUB>O", {0, 10, 400, 100});
  EXPECT_EQ(plain.top, sub.top);
  // The subscript moves down by half the ascent, so it alone lowers the bottom edge, while the
  // unshifted letters keep the top where it was.
  EXPECT_EQ(plain.bottom + nShift, sub.bottom);
  const CRect sup = Measure(L"x<SUP>2</SUP>", {0, 10, 400, 100});
  EXPECT_EQ(10 - nShift, sup.top);
  const CRect both = Measure(L"x<SUP><SUB>2", {0, 10, 400, 100});
  EXPECT_EQ(plain.Height(), both.Height());  // the shifts cancel
}

TEST_F(RichTextTest, LineBreaksStartBelowAtTheStartingLeftEdge) {
  const TEXTMETRIC tm = BaseMetrics();
  // The right edge comes from the wider first line and the bottom from two text heights below 20.
  // Had "b" continued after "aaaa" instead of returning to 5, the box would be wider.
  const CRect rc = Measure(L"aaaa<BR>b", {5, 20, 400, 200});
  EXPECT_EQ(CRect(5, 20, 5 + Extent(L"aaaa"), 20 + 2 * tm.tmHeight), rc);
  // Before anything is drawn a break has no line to go below.
  const CRect lead = Measure(L"<BR>b", {5, 20, 400, 200});
  EXPECT_EQ(CRect(5, 20, 5 + Extent(L"b"), 20 + tm.tmHeight), lead);
}

TEST_F(RichTextTest, WidthOfAPlainTextIsItsMeasureAndEight) {
  DibTarget target(8, 8);
  DibDC dc(target);
  Prepare(dc);
  RECT rc = {3, 4, 300, 50};
  // The rectangle is also an output: its right edge moves from 300 to the left edge plus the
  // returned width, and its left edge stays at 3.
  EXPECT_EQ(Extent(L"Plain text") + 8, CZELDraw::CalcRichTextWidth(&dc, rc, L"Plain text"));
  EXPECT_EQ(3 + Extent(L"Plain text") + 8, rc.right);
  EXPECT_EQ(3, rc.left);
}

TEST_F(RichTextTest, NothingToDrawGivesAnEmptyRectangle) {
  DibTarget target(50, 20);
  // A white start lets the final check show that none of the three calls touched a pixel.
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  Prepare(dc);
  EXPECT_TRUE(CZELDraw::DrawRichText(&dc, L"", 0, {0, 0, 50, 20}).IsRectEmpty());
  EXPECT_TRUE(CZELDraw::DrawRichText(nullptr, L"x", 0, {0, 0, 50, 20}).IsRectEmpty());
  // Tags that only change the drawing state produce no run, so they add nothing to the rectangle.
  EXPECT_TRUE(CZELDraw::DrawRichText(&dc, L"<B></B><FONT SIZE=\"2\">", 0, {0, 0, 50, 20})
                  .IsRectEmpty());
  EXPECT_TRUE(target.IsUniform({0, 0, 50, 20}, RGB(255, 255, 255)));
}

// --- Drawing ----------------------------------------------------------------------------

TEST_F(RichTextTest, FontTagColoursAndSizesItsRunAndEndTagRestores) {
  DibTarget target(200, 40);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  Prepare(dc);
  const CRect rc = CZELDraw::DrawRichText(
      &dc, L"<FONT COLOR=\"Red\" SIZE=\"4\">xxx</FONT>yyy", DT_SINGLELINE | DT_NOCLIP,
      {0, 0, 200, 40});
  // The larger run ends here, at height -20. Drawing starts at x = 0, so this is also the column
  // that divides the red half from the black half in the pixel counts.
  const int nX = Extent(L"xxx", FW_NORMAL, kBaseHeight - 4);
  EXPECT_EQ(nX + Extent(L"yyy"), rc.Width());
  EXPECT_GT(target.CountColor({0, 0, nX, 40}, kRed, 10), 10);
  EXPECT_EQ(0, target.CountColor({0, 0, nX, 40}, kBlack, 10));
  EXPECT_GT(target.CountColor({nX, 0, 200, 40}, kBlack, 10), 10);
  EXPECT_EQ(0, target.CountColor({nX, 0, 200, 40}, kRed, 10));
  // The DC is as it was: colour, font and background mode.
  EXPECT_EQ(kBlack, dc.GetTextColor());
  // Compares handles, not attributes: the caller's own font object must be back in the DC, and a
  // lookalike font would not pass.
  EXPECT_EQ(static_cast<HGDIOBJ>(m_font.GetSafeHandle()), GetCurrentObject(dc, OBJ_FONT));
  EXPECT_EQ(OPAQUE, dc.GetBkMode());
}

TEST_F(RichTextTest, MalformedFontTagsAreSkipped) {
  // The colour count shows whether COLOR took effect and the width whether SIZE did. An unknown
  // colour name does not stop the list: the SIZE="2" after it still gives height -18.
  struct Case {
    const wchar_t* markup;
    bool red;
    int width;
  } cases[] = {
      {L"<FONT COLOR=Red>xx", false, Extent(L"xx")},        // no quote: list ignored
      {L"<FONT COLOR=\"Red>xx", false, Extent(L"xx")},      // no closing quote
      {L"<FONT bogus COLOR=\"Red\">xx", true, Extent(L"xx")},  // unknown words dropped
      {L"<FONT COLOR=\"NoSuchColour\" SIZE=\"2\">xx", false,
       Extent(L"xx", FW_NORMAL, kBaseHeight - 2)},
      {L"<FONT>xx", false, Extent(L"xx")},
  };
  for (const Case& c : cases) {
    DibTarget target(200, 40);
    target.Fill(0xFFFFFFFF);
    DibDC dc(target);
    Prepare(dc);
    const CRect rc = CZELDraw::DrawRichText(&dc, c.markup, DT_SINGLELINE, {0, 0, 200, 40});
    const std::string name = static_cast<const char*>(CStringA(c.markup));
    EXPECT_EQ(c.width, rc.Width()) << name;
    EXPECT_EQ(c.red, target.CountColor({0, 0, 200, 40}, kRed, 10) > 0) << name;
  }
}

TEST_F(RichTextTest, MalformedMarkupNeverCrashes) {
  // Tags and entities cut off at various points, marks without a code, unmatched end tags and deep
  // nesting. Their exact output is left open, and only a rectangle of non-negative size is
  // required.
  const wchar_t* cases[] = {
      L"<", L"<<<<", L">", L"</", L"<FONT", L"<FONT ", L"<FONT COLOR=\"", L"<FONT FACE=\"\">x",
      L"<FONT SIZE=\"-99999999999\">x", L"&", L"&amp", L"&;&&lt", L"\x0001", L"x\x0001",
      L"\x0001\x0001\x0001", L"</FONT></FONT>", L"<SUB><SUB><SUP></SUB>", L"<BR><BR><BR>",
      L"<BIG><BIG><BIG><BIG><BIG><BIG><BIG><BIG><BIG>x", L"<SMALL><SMALL><SMALL><SMALL>x",
  };
  for (const wchar_t* markup : cases) {
    DibTarget target(100, 40);
    DibDC dc(target);
    Prepare(dc);
    const CRect rc = CZELDraw::DrawRichText(&dc, markup, DT_SINGLELINE, {0, 0, 100, 40});
    EXPECT_GE(rc.Width(), 0) << static_cast<const char*>(CStringA(markup));
    EXPECT_GE(rc.Height(), 0);
  }
  // A font tag longer than its 1023-character limit.
  std::wstring longTag = L"<FONT " + std::wstring(3000, L'a') + L" SIZE=\"2\">x";
  EXPECT_GT(Measure(longTag.c_str()).Width(), 0);
}

namespace {

// Records the font selected while each run is drawn.
class FontRecordingDC : public CDC {
 public:
  // DrawRichText arrives here through its CDC pointer when measuring too, so the fonts can be
  // recorded under DT_CALCRECT.
  int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override {
    LOGFONT lf = {};
    // GetObjectW returns the requested attributes, so the long face name reads back even though
    // GDI would draw with a substitute.
    GetObjectW(GetCurrentObject(m_hDC, OBJ_FONT), sizeof(lf), &lf);
    m_fonts.push_back(lf);
    return CDC::DrawText(lpszString, nCount, lpRect, nFormat);
  }
  std::vector<LOGFONT> m_fonts;
};

}  // namespace

TEST_F(RichTextTest, FontTagsShapeTheRunFontAndLongFacesAreCut) {
  // Forty characters in all. The second case below uses 32, just one more than fits, where the
  // terminator is most easily lost.
  const std::wstring face = L"Arial" + std::wstring(35, L'Q');
  // Style tags nest by count: two U tags and one end tag leave the underline on. A closed FONT
  // leaves no size behind, so the BIG after it gives -18 and not -24.
  struct Case {
    std::wstring markup;
    std::wstring face;
    LONG height;
    LONG weight;
    BYTE italic, underline, strike;
  } cases[] = {
      // The face field holds 31 characters and its terminator.
      {L"<FONT FACE=\"" + face + L"\">x", face.substr(0, LF_FACESIZE - 1), kBaseHeight, 400, 0, 0, 0},
      {L"<FONT FACE=\"" + face.substr(0, 32) + L"\">x", face.substr(0, LF_FACESIZE - 1),
       kBaseHeight, 400, 0, 0, 0},
      {L"<FONT FACE=\"Courier New\" SIZE=\"3\">x", L"Courier New", kBaseHeight - 3, 400, 0, 0, 0},
      {L"<B><I><U><S>x", L"Arial", kBaseHeight, 700, 1, 1, 1},
      {L"<U><U></U>x", L"Arial", kBaseHeight, 400, 0, 1, 0},
      {L"<FONT SIZE=\"6\"><B>x</FONT>", L"Arial", kBaseHeight - 6, 700, 0, 0, 0},
      {L"<FONT SIZE=\"6\"></FONT><BIG>x", L"Arial", kBaseHeight - 2, 400, 0, 0, 0},
  };
  for (const Case& c : cases) {
    DibTarget target(100, 40);
    FontRecordingDC dc;
    dc.Attach(target.dc());
    Prepare(dc);
    CZELDraw::DrawRichText(&dc, c.markup.c_str(), DT_SINGLELINE | DT_CALCRECT, {0, 0, 100, 40});
    const std::string name = static_cast<const char*>(CStringA(c.markup.c_str()));
    ASSERT_FALSE(dc.m_fonts.empty()) << name;
    // Each markup has a single visible run, so the first record is enough, however often DrawText
    // is called for it.
    const LOGFONT& lf = dc.m_fonts.front();
    EXPECT_EQ(c.face, std::wstring(lf.lfFaceName, wcsnlen(lf.lfFaceName, LF_FACESIZE))) << name;
    EXPECT_EQ(c.height, lf.lfHeight) << name;
    EXPECT_EQ(c.weight, lf.lfWeight) << name;
    EXPECT_EQ(c.italic, lf.lfItalic) << name;
    EXPECT_EQ(c.underline, lf.lfUnderline) << name;
    EXPECT_EQ(c.strike, lf.lfStrikeOut) << name;
    // The handle is borrowed from the target. Detaching keeps the CDC destructor from deleting it.
    dc.Detach();
  }
}

namespace {

// A DC whose text drawing starts another rich-text drawing, as a paint
// triggered inside a draw would.
class ReentrantDC : public CDC {
 public:
  int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override {
    // Measuring calls pass straight through, so the counter reflects painted runs only.
    if (!(nFormat & DT_CALCRECT)) {
      ++m_nNested;
      // The outer call is still in progress here. If the nested one did draw, it would come back
      // into this override and recurse without end.
      m_rcNested = CZELDraw::DrawRichText(this, L"<B>nested</B>", 0, {0, 0, 100, 20});
    }
    return CDC::DrawText(lpszString, nCount, lpRect, nFormat);
  }
  int m_nNested = 0;
  CRect m_rcNested{1, 1, 1, 1};
};

}  // namespace

TEST_F(RichTextTest, ACallDuringAnotherReturnsWithoutDrawing) {
  DibTarget target(100, 20);
  ReentrantDC dc;
  dc.Attach(target.dc());
  Prepare(dc);
  const CRect rc = CZELDraw::DrawRichText(&dc, L"outer", DT_SINGLELINE, {0, 0, 100, 20});
  // The outer text is one run, and the refused nested call adds no paint of its own, hence exactly
  // one.
  EXPECT_EQ(1, dc.m_nNested);
  EXPECT_TRUE(dc.m_rcNested.IsRectEmpty());
  EXPECT_EQ(Extent(L"outer"), rc.Width());
  // Once the outer call is over, drawing works again.
  EXPECT_EQ(Extent(L"again"), Measure(L"again").Width());
  dc.Detach();
}
