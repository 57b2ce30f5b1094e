// TextBlock layout on a measuring DC with a pinned font: empty blocks,
// line ends, wrapping modes, leading spaces, both ellipses, justification,
// Text replacing inlines, and an unused available height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xtp/markup/XTPMarkupFont.h"
#include "xtp/markup/XTPMarkupInlineCollection.h"
#include "xtp/markup/XTPMarkupRun.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupTextTesting.h"

namespace {

typedef CXTPMarkupTextBlock TB;

// The text each line shows, pieces joined by "|".
std::vector<std::wstring> LineTexts(const TB* pBlock) {
  std::vector<std::wstring> lines;
  for (int i = 0; i < pBlock->GetLineCount(); ++i) {
    std::wstring line;
    bool bFirst = true;
    for (const TB::PieceInfo& piece : pBlock->GetLinePieces(i)) {
      if (!bFirst) line += L"|";
      bFirst = false;
      CXTPMarkupRun* pRun = MarkupDynamicCast<CXTPMarkupRun>(piece.pInline);
      if (pRun && pRun->GetText() && piece.nTo > piece.nFrom)
        line.append(static_cast<LPCWSTR>(*pRun->GetText()) + piece.nFrom, piece.nTo - piece.nFrom);
    }
    lines.push_back(line);
  }
  return lines;
}

typedef MarkupTextTest MarkupTextLayout;

TEST_F(MarkupTextLayout, EmptyBlockIsOneLineOfASpaceHighPlusPadding) {
  TB* pBlock = BuildBlock(L"<TextBlock Padding='1,2,3,4'/>");
  ASSERT_NE(pBlock, nullptr);
  LayOut(pBlock, 200);
  EXPECT_EQ(pBlock->GetDesiredSize(), CSize(1 + 3, LineHeight() + 2 + 4));
  EXPECT_EQ(pBlock->GetLineCount(), 1);
  pBlock->Release();
}

struct LineCase {
  const wchar_t* markup;
  int width;
  std::vector<std::wstring> lines;
};

// Line ends, wrapping and leading spaces: what each line shows.
TEST_F(MarkupTextLayout, LinesFollowLineEndsWrappingAndSpaces) {
  const int w4 = Extent(L"aaaa").cx;
  const int wAbCd = Extent(L"ab cd").cx;
  const LineCase cases[] = {
      {L"<TextBlock>a&#13;&#10;b</TextBlock>", 500, {L"a", L"b"}},
      {L"<TextBlock>a&#10;&#10;b</TextBlock>", 500, {L"a", L"", L"b"}},
      // The line after a line break starts with its empty piece.
      {L"<TextBlock>a<LineBreak/>b</TextBlock>", 500, {L"a", L"|b"}},
      // NoWrap keeps a long line whole.
      {L"<TextBlock>aaaaaaaaaa bb</TextBlock>", w4, {L"aaaaaaaaaa bb"}},
      // Wrap cuts an over-long word between characters; WrapWithOverflow does not.
      {L"<TextBlock TextWrapping='Wrap'>aaaaaaaaaa</TextBlock>", w4, {L"aaaa", L"aaaa", L"aa"}},
      {L"<TextBlock TextWrapping='WrapWithOverflow'>aaaaaaaaaa bb</TextBlock>", w4,
       {L"aaaaaaaaaa", L"bb"}},
      // Spaces start the first line; later lines drop them.
      {L"<TextBlock TextWrapping='Wrap' Text='  ab   cd'/>", wAbCd, {L"  ab  ", L"cd"}},
      // Letters of two runs that touch form one word: it moves as a whole.
      {L"<TextBlock TextWrapping='Wrap'>ab <Bold>c</Bold>d</TextBlock>", Extent(L"ab c").cx + 1,
       {L"ab", L"c|d"}},
      // Trimming applies only without wrapping.
      {L"<TextBlock TextWrapping='Wrap' TextTrimming='CharacterEllipsis'>aaaaaaaaaa</TextBlock>", w4,
       {L"aaaa", L"aaaa", L"aa"}},
  };
  for (const LineCase& c : cases) {
    TB* pBlock = BuildBlock(c.markup);
    ASSERT_NE(pBlock, nullptr) << c.markup;
    LayOut(pBlock, c.width);
    EXPECT_EQ(LineTexts(pBlock), c.lines) << c.markup;
    EXPECT_EQ(pBlock->GetTextSize().cy, LineHeight() * static_cast<int>(c.lines.size())) << c.markup;
    pBlock->Release();
  }
}

TEST_F(MarkupTextLayout, EllipsesCutAtTheLastFittingCharacterOrWord) {
  const std::wstring text = L"first second third";
  const int nWidth = Extent(L"first sec").cx + Extent(L"...").cx + 1;
  struct Case {
    const wchar_t* trimming;
    std::wstring first;
  } cases[] = {{L"CharacterEllipsis", L"first sec"}, {L"WordEllipsis", L"first"}};
  for (const Case& c : cases) {
    TB* pBlock = BuildBlock(std::wstring(L"<TextBlock TextTrimming='") + c.trimming + L"'>" + text +
                            L"</TextBlock>");
    ASSERT_NE(pBlock, nullptr);
    LayOut(pBlock, nWidth);
    ASSERT_EQ(pBlock->GetLineCount(), 1);
    std::vector<TB::PieceInfo> pieces = pBlock->GetLinePieces(0);
    ASSERT_EQ(pieces.size(), 2u) << c.trimming;
    EXPECT_EQ(LineTexts(pBlock)[0], c.first + L"|...") << c.trimming;
    // The ellipsis is a run of the block, after the cut text.
    EXPECT_EQ(pieces[1].pInline->GetLogicalParent(), pBlock);
    EXPECT_EQ(pieces[1].rc.left, Extent(c.first).cx);
    EXPECT_LE(pieces[1].rc.right, nWidth);
    pBlock->Release();
  }
}

TEST_F(MarkupTextLayout, JustifySpreadsWrappedLinesOnly) {
  const int nWidth = Extent(L"aa bb cc").cx + 7;
  TB* pBlock = BuildBlock(L"<TextBlock TextWrapping='Wrap' TextAlignment='Justify'>"
                          L"aa bb cc dd<LineBreak/>ee ff</TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  LayOut(pBlock, nWidth);
  ASSERT_EQ(pBlock->GetLineCount(), 3);
  // Every word stays a piece: the first line ends at the right edge.
  std::vector<TB::PieceInfo> first = pBlock->GetLinePieces(0);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].rc.left, 0);
  EXPECT_EQ(first[2].rc.right, nWidth);
  // Lines ended by a line break or by the text stay left-aligned.
  for (int nLine : {1, 2}) {
    std::vector<TB::PieceInfo> pieces = pBlock->GetLinePieces(nLine);
    ASSERT_FALSE(pieces.empty());
    int x = 0;
    for (const TB::PieceInfo& piece : pieces) {
      EXPECT_EQ(piece.rc.left, x) << nLine;
      x = piece.rc.right;
    }
  }
  pBlock->Release();
}

TEST_F(MarkupTextLayout, AlignmentMovesLinesInsideThePadding) {
  const int nText = Extent(L"abc").cx;
  struct Case {
    const wchar_t* alignment;
    int left;
  } cases[] = {{L"Left", 2}, {L"Right", 100 - 3 - nText}, {L"Center", 2 + (100 - 5 - nText) / 2}};
  for (const Case& c : cases) {
    TB* pBlock = BuildBlock(std::wstring(L"<TextBlock Padding='2,1,3,0' TextAlignment='") + c.alignment +
                            L"'>abc</TextBlock>");
    ASSERT_NE(pBlock, nullptr);
    LayOut(pBlock, 100);
    std::vector<TB::PieceInfo> pieces = pBlock->GetLinePieces(0);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].rc.left, c.left) << c.alignment;
    EXPECT_EQ(pieces[0].rc.top, 1) << c.alignment;
    pBlock->Release();
  }
}

TEST_F(MarkupTextLayout, TextReplacesInlinesAndTheHeightIsNotUsed) {
  TB* pBlock = BuildBlock(L"<TextBlock>one <Bold>two</Bold></TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  EXPECT_EQ(pBlock->GetInlines()->GetCount(), 2);
  pBlock->SetValue(TB::m_pTextProperty, CXTPMarkupString::CreateValue(L"three"));
  ASSERT_EQ(pBlock->GetInlines()->GetCount(), 1);
  LayOut(pBlock, 300);
  EXPECT_EQ(LineTexts(pBlock), std::vector<std::wstring>{L"three"});
  CSize sz = pBlock->GetDesiredSize();
  EXPECT_EQ(sz, CSize(Extent(L"three").cx, LineHeight()));
  CXTPMarkupDrawingContext dc(m_pContext);
  pBlock->Measure(&dc, CSize(300, 5000));
  EXPECT_EQ(pBlock->GetDesiredSize(), sz);
  pBlock->Release();
}

TEST_F(MarkupTextLayout, SuperscriptRisesAboveTheBaselineOfALargerFont) {
  TB* pBlock = BuildBlock(L"<TextBlock><Run FontSize='30'>A</Run><Run BaselineAlignment='Superscript'>"
                          L"b</Run><Run>c</Run></TextBlock>");
  ASSERT_NE(pBlock, nullptr);
  LayOut(pBlock, 300);
  std::vector<TB::PieceInfo> pieces = pBlock->GetLinePieces(0);
  ASSERT_EQ(pieces.size(), 3u);
  // On the baseline the small run's bottom sits a descent difference above
  // the line's bottom; superscript raises it further.
  EXPECT_LT(pieces[2].rc.bottom, pieces[0].rc.bottom);
  EXPECT_LT(pieces[1].rc.bottom, pieces[2].rc.bottom);
  const int L = pieces[0].rc.Height();
  EXPECT_EQ(pBlock->GetTextSize().cy, L);
  pBlock->Release();
}

// A wrapped line of one run is one merged piece; whatever the DC does to
// extents, its width is what the DC measures for the piece's text as a
// whole.
TEST_F(MarkupTextLayout, MergedPiecesMeasureAsTheirWholeText) {
  struct Case {
    const char* name;
    const wchar_t* text;
    void (*setup)(HDC);
  } cases[] = {
      {"plain", L"alpha beta gamma delta epsilon zeta eta theta iota kappa", [](HDC) {}},
      {"bold italic", L"<Bold><Italic>alpha beta gamma delta epsilon zeta eta</Italic></Bold>",
       [](HDC) {}},
      // A remainder of one goes to the first space of each text measured.
      {"justification", L"alpha beta gamma delta epsilon zeta eta theta iota kappa",
       [](HDC hDC) { ::SetTextJustification(hDC, 1, 40); }},
      {"character extra", L"alpha beta gamma delta epsilon zeta eta theta iota kappa",
       [](HDC hDC) { ::SetTextCharacterExtra(hDC, 2); }},
      {"scaled map mode", L"alpha beta gamma delta epsilon zeta eta theta iota kappa",
       [](HDC hDC) {
         ::SetMapMode(hDC, MM_ANISOTROPIC);
         ::SetWindowExtEx(hDC, 7, 7, nullptr);
         ::SetViewportExtEx(hDC, 3, 3, nullptr);
       }},
      {"world transform", L"alpha beta gamma delta epsilon zeta eta theta iota kappa",
       [](HDC hDC) {
         ::SetGraphicsMode(hDC, GM_ADVANCED);
         XFORM xf = {0.7f, 0, 0, 0.7f, 0, 0};
         ::SetWorldTransform(hDC, &xf);
       }},
      {"combining marks and Arabic",
       L"cafe\x0301 nai\x0308ve \x0633\x0644\x0627\x0645 \x0639\x0644\x064A\x0643\x0645 re\x0301sume\x0301 "
       L"\x0645\x0631\x062D\x0628\x0627 soft\x00ADhyphen",
       [](HDC) {}},
  };
  for (const Case& c : cases) {
    TB* pBlock = BuildBlock(std::wstring(L"<TextBlock TextWrapping='Wrap'>") + c.text + L"</TextBlock>");
    ASSERT_NE(pBlock, nullptr) << c.name;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    c.setup(hDC);
    {
      CXTPMarkupDrawingContext dc(m_pContext, hDC);
      pBlock->Measure(&dc, CSize(Extent(L"alpha beta gamma").cx, 1000));
    }
    pBlock->Arrange(CRect(0, 0, 1000, 1000));
    ASSERT_GE(pBlock->GetLineCount(), 2) << c.name;
    for (int i = 0; i < pBlock->GetLineCount(); ++i) {
      std::vector<TB::PieceInfo> pieces = pBlock->GetLinePieces(i);
      ASSERT_EQ(pieces.size(), 1u) << c.name << " line " << i;
      CXTPMarkupRun* pRun = MarkupDynamicCast<CXTPMarkupRun>(pieces[0].pInline);
      ASSERT_NE(pRun, nullptr);
      HGDIOBJ hOld = ::SelectObject(hDC, pRun->GetFont()->GetHandle());
      SIZE sz = {};
      ::GetTextExtentPoint32W(hDC, static_cast<LPCWSTR>(*pRun->GetText()) + pieces[0].nFrom,
                              pieces[0].nTo - pieces[0].nFrom, &sz);
      ::SelectObject(hDC, hOld);
      EXPECT_EQ(pieces[0].rc.Width(), sz.cx) << c.name << " line " << i;
    }
    ::DeleteDC(hDC);
    pBlock->Release();
  }
}

}  // namespace
