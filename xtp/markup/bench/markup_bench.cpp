// Cost of the markup engine. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/markup_bench.exe); ratios come
// from one run.
//  - scale: parse + build + measure + arrange of generated documents of
//    10^3, 10^4 and 10^5 elements; the time per element should stay within
//    +-30 % across the sizes. Panels are not built yet, so the documents
//    are text blocks whose inline containers each hold a text block with a
//    run (three elements a word) in place of stack panels of text blocks;
//  - build: parse + build against the project's XML reader parsing the
//    same text (target: at most 5 x);
//  - text: text block layout of 10^4 words against measuring the same
//    words with GetTextExtentPoint32W on the same DC (target: at most 3 x).
//
// Recorded (i686 under Wine 8, a machine shared with builds):
//    scale: 10.0, 10.2, 10.2 us per element (1.00, 1.02, 1.01): flat;
//    build: 29.2 ms against 2.0 ms of the XML reader, 14.4 x: over the
//      target. The reader keeps offsets into the text; the builder makes
//      about six heap objects a word (element, tag copy, value store,
//      inline collection, text, whitespace run) at 1.2 to 2.5 us each
//      under Wine's heap; reaching 5 x needs pooled stores and tags;
//    text: 88.1 ms against 27.3 ms, 3.2 x: slightly over. Pieces of one
//      run on a line are merged and measured again as a whole, so every
//      word measures the line so far once more.
// Again after the markup tooltips (same machine): scale 10.3, 11.1,
// 10.4 us (1.00, 1.07, 1.01); build 28.4 ms against 1.7 ms, 16.7 x; text
// 90.2 ms against 28.2 ms, 3.19 x. Profiled: adding the piece widths
// instead of measuring the merged piece again gives 1.35 x, so that
// measure is two thirds of the layout; the sum differs from the whole
// wherever the font kerns or overhangs, so it would move text. Reusing
// ended pieces instead of the heap gained 2 % (88.4 ms) and was dropped.
#include <windows.h>

#include <stdio.h>

#include <string>

#include "markup/Markup.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

// About nElements elements: a wrapping block of words, each word its own
// text block with a run in an inline container.
std::wstring NestedDocument(int nElements) {
  std::wstring text = L"<TextBlock TextWrapping='Wrap'>";
  for (int i = 1; i + 3 <= nElements; i += 3)
    text += L"<InlineUIContainer><TextBlock><Run>w" + std::to_wstring(i % 97) +
            L"</Run></TextBlock></InlineUIContainer> ";
  return text + L"</TextBlock>";
}

std::wstring Words(int nWords) {
  std::wstring text;
  for (int i = 0; i < nWords; ++i) text += L"word" + std::to_wstring(i % 113) + L" ";
  return text;
}

double ParseAndLayOut(CXTPMarkupContext* pContext, const std::wstring& text) {
  return BestSeconds(3, [&] {
    CXTPMarkupUIElement* pElement = XTPMarkupParse(pContext, text.c_str());
    CXTPMarkupDrawingContext dc(pContext);
    pElement->Measure(&dc, CSize(800, 100000));
    pElement->Arrange(CRect(0, 0, 800, 100000));
    g_sink = pElement->GetDesiredSize().cy;
    XTPMarkupRelease(pElement);
  });
}

void Scale(CXTPMarkupContext* pContext) {
  printf("scale: parse + build + measure + arrange\n");
  double dFirst = 0;
  for (int nElements : {1000, 10000, 100000}) {
    std::wstring text = NestedDocument(nElements);
    double dPerElement = ParseAndLayOut(pContext, text) / nElements;
    if (dFirst == 0) dFirst = dPerElement;
    printf("  %6d elements: %7.3f us per element (%.2f of the smallest)\n", nElements,
           dPerElement * 1e6, dPerElement / dFirst);
  }
}

void Build(CXTPMarkupContext* pContext) {
  std::wstring text = NestedDocument(10000);
  double dEngine = BestSeconds(5, [&] {
    CXTPMarkupUIElement* pElement = XTPMarkupParse(pContext, text.c_str());
    g_sink = pElement != nullptr;
    XTPMarkupRelease(pElement);
  });
  double dReader = BestSeconds(5, [&] {
    CMarkup reader;
    g_sink = reader.SetDoc(text.c_str());
  });
  printf("build: parse + build %.2f ms, XML reader %.2f ms: %.2f x (target <= 5)\n", dEngine * 1e3,
         dReader * 1e3, dEngine / dReader);
}

void Text(CXTPMarkupContext* pContext) {
  const int nWords = 10000;
  std::wstring words = Words(nWords);
  std::wstring text = L"<TextBlock TextWrapping='Wrap' Text='" + words + L"'/>";
  CXTPMarkupUIElement* pElement = XTPMarkupParse(pContext, text.c_str());
  CXTPMarkupDrawingContext dc(pContext);
  int nWidth = 600;
  double dLayout = BestSeconds(5, [&] {
    // A new width each time: the lines are made again.
    pElement->Measure(&dc, CSize(++nWidth, 100000));
    g_sink = pElement->GetDesiredSize().cy;
  });
  HFONT hFont = ::CreateFontIndirectW(&pContext->m_logFont);
  HGDIOBJ hOld = ::SelectObject(dc.GetDC(), hFont);
  double dExtents = BestSeconds(5, [&] {
    size_t nStart = 0;
    long nSum = 0;
    for (int i = 0; i < nWords; ++i) {
      size_t nEnd = words.find(L' ', nStart);
      SIZE sz;
      ::GetTextExtentPoint32W(dc.GetDC(), words.c_str() + nStart, static_cast<int>(nEnd - nStart), &sz);
      nSum += sz.cx;
      nStart = nEnd + 1;
    }
    g_sink = static_cast<size_t>(nSum);
  });
  ::SelectObject(dc.GetDC(), hOld);
  ::DeleteObject(hFont);
  XTPMarkupRelease(pElement);
  printf("text: layout of %d words %.2f ms, their extents %.2f ms: %.2f x (target <= 3)\n", nWords,
         dLayout * 1e3, dExtents * 1e3, dLayout / dExtents);
}

}  // namespace

int main() {
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  pContext->m_bEnableGdiPlus = FALSE;
  Scale(pContext);
  Build(pContext);
  Text(pContext);
  pContext->Release();
  return 0;
}
