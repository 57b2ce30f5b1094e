// Cost of the markup engine. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_markup_markup_bench.exe); ratios come
// from one run.
//  - scale: parse + build + measure + arrange of generated documents of
//    10^3, 10^4 and 10^5 elements; the time per element should stay within
//    +-30 % across the sizes. Panels are not built yet, so the documents
//    are text blocks whose inline containers each hold a text block with a
//    run (three elements a word) in place of stack panels of text blocks;
//  - build: parse + build against the project's XML reader parsing the
//    same text (target: at most 5 x), first in a fresh heap and again
//    after the scale stage;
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
//  - grid: measure + arrange of a grid of n x n Auto and star cells (one
//    child a cell, every seventh spanning two columns or rows) against a
//    stack panel of the same children (target: at most 3 x), and the time
//    per child of 10^4 against 10^2 children (target: within 2 x).
//    Recorded: 12.8 ms against 8.3 ms for the stack panel, 1.5 x; 1.28 us
//    against 0.71 us a child, 1.8 x: within both targets.

// Again after the markup tooltips (same machine): scale 10.3, 11.1,
// 10.4 us (1.00, 1.07, 1.01); build 28.4 ms against 1.7 ms, 16.7 x; text
// 90.2 ms against 28.2 ms, 3.19 x. Profiled: adding the piece widths
// instead of measuring the merged piece again gives 1.35 x, so that
// measure is two thirds of the layout; the sum differs from the whole
// wherever the font kerns or overhangs, so it would move text. Reusing
// ended pieces instead of the heap gained 2 % (88.4 ms) and was dropped.
//
// After the storage work (object pool, stores of filled slots only, inline
// short strings, kind tests by chain, no resource walk without a
// dictionary, the scanner's loops in locals), best of 20 runs a side, the
// code before it measured alike in the same hour: scale 7.2, 7.6, 8.6 us
// (1.00, 1.06, 1.20; before 10.3, 10.7, 10.7); build 6.6 ms against 1.1 ms
// in the full run, 6.0 to 6.3 x (before 31.9 ms against 1.8 ms, 17.7 x),
// 6.4 ms against 1.6 ms, 3.5 to 4.0 x when run alone: the reader is faster
// after the large documents of the scale stage, which leave the heap warm,
// so the target is met alone and not in the full run; text 80.6 ms
// against 26.8 ms, 3.0 x (before 87.9 ms, 3.28 x): at the target, not
// clearly under it. Of the 80 ms about 77 are the 20001 extents the
// layout asks for (two a word: the word, then the merged piece it joins,
// 550,000 characters against the words' 59,000), so the layout's own work
// is down to 4 %; grid 11.1 ms against 6.8 ms, 1.6 x, and 1.2 x a child
// (before 14.7 ms, 1.8 x and 1.8 x).
//
// After the merged pieces add their widths (extents of plain characters on
// a display DC add up; checked under Wine over 192,000 splits of random
// texts in ten faces, eight sizes, bold, italic and rotated: no
// difference), best of 20 a side, five runs: text 28.5 to 33.9 ms against
// 24.5 to 26.9 ms, 1.06 to 1.32 x (before 80.9 ms against 26.8 ms, 3.02 x
// in the same hour). The build stage now alternates the sides run by run
// and comes first: 5.2 to 6.4 ms against 1.27 to 1.72 ms, 3.7 to 4.1 x;
// after the scale stage 5.2 to 5.9 ms against 0.85 to 0.97 ms, 6.1 to
// 6.9 x. The engine's objects come from its pool, warm after one
// document; the reader's few large buffers come from the heap, which in a
// fresh process gives them back and maps them anew every run, and after
// the scale stage finds them committed: a bare copy of the 400 kB text
// takes 0.16 to 0.18 ms fresh and 0.018 ms after the scale stage. So the
// target holds where the reader pays for its memory, and is missed by
// about a fifth where neither side does.
//
// After scanning tag names in place, counting live objects without a lock
// on the pool's thread, skipping the post-load pass where no element can
// have a style, and three small costs of every element: eight runs a side,
// alternating with the code before, in one hour on a loaded machine.
// Build 4.87 to 6.17 ms against 1.8 to 2.2 ms, 2.3 to 2.8 x (before 6.18
// to 12.4 ms, 3.3 to 4.5 x); after the scale stage 5.29 to 6.89 ms against
// 1.2 to 1.6 ms, 4.2 to 5.1 x, median 4.5 x (before 6.42 to 12.7 ms, 6.1
// to 9.7 x, median 6.4 x). The engine's median after the scale stage went
// from 7.44 to 6.12 ms (-18 %), its best from 6.42 to 5.29 ms. Of its
// pieces: the tokenizer alone from 1.75 to 0.86 ms; the post-load pass
// (0.55 ms) no longer runs on documents without styles or dictionaries.
// What remains is mostly memory: every block a build takes was left out
// of the cache by the release of the tree before (a load that misses
// costs about a tenth of the build), and the release visits every object
// once more. Prefetching the next free block (SSE) gained nothing;
// handing freed blocks out first in, first out lost a third (7.4 to 8.6
// ms after the scale stage against 5.3 to 5.9): the blocks freed last are
// the ones still in the cache. With attribute values read in place, seven
// more runs after the scale stage: 5.12 to 5.91 ms (one of 9.5 under
// load) against 1.2 to 1.4 ms, 4.0 to 4.4 x.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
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

// Runs of which the best counts: on a shared machine five left the ratios
// to chance.
const int kRuns = 20;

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

void Build(CXTPMarkupContext* pContext, const char* pszWhen) {
  std::wstring text = NestedDocument(10000);
  auto engine = [&] {
    CXTPMarkupUIElement* pElement = XTPMarkupParse(pContext, text.c_str());
    g_sink = pElement != nullptr;
    XTPMarkupRelease(pElement);
  };
  auto reader = [&] {
    CMarkup markup;
    g_sink = markup.SetDoc(text.c_str());
  };
  // Rounds of one run a side, the side going first alternating, so that
  // both meet the heap in the same state: the reader's few large buffers
  // gain more than the engine's small objects from a heap that earlier
  // stages left large and committed, and a side measured right after itself
  // finds its own memory warm.
  double dEngine = 1e9, dReader = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    if (run % 2) dReader = std::min(dReader, BestSeconds(1, reader));
    dEngine = std::min(dEngine, BestSeconds(1, engine));
    if (run % 2 == 0) dReader = std::min(dReader, BestSeconds(1, reader));
  }
  printf("build%s: parse + build %.2f ms, XML reader %.2f ms: %.2f x (target <= 5)\n", pszWhen,
         dEngine * 1e3, dReader * 1e3, dEngine / dReader);
}

void Text(CXTPMarkupContext* pContext) {
  const int nWords = 10000;
  std::wstring words = Words(nWords);
  std::wstring text = L"<TextBlock TextWrapping='Wrap' Text='" + words + L"'/>";
  CXTPMarkupUIElement* pElement = XTPMarkupParse(pContext, text.c_str());
  CXTPMarkupDrawingContext dc(pContext);
  int nWidth = 600;
  auto layOut = [&] {
    // A new width each time: the lines are made again.
    pElement->Measure(&dc, CSize(++nWidth, 100000));
    g_sink = pElement->GetDesiredSize().cy;
  };
  HFONT hFont = ::CreateFontIndirectW(&pContext->m_logFont);
  auto measureWords = [&] {
    HGDIOBJ hOld = ::SelectObject(dc.GetDC(), hFont);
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
    ::SelectObject(dc.GetDC(), hOld);
  };
  double dLayout = BestSeconds(kRuns, layOut);
  double dExtents = BestSeconds(kRuns, measureWords);
  ::DeleteObject(hFont);
  XTPMarkupRelease(pElement);
  printf("text: layout of %d words %.2f ms, their extents %.2f ms: %.2f x (target <= 3)\n", nWords,
         dLayout * 1e3, dExtents * 1e3, dLayout / dExtents);
}

// n x n cells alternating Auto and star definitions, a fixed-size border
// in each; every seventh spans two columns or rows.
std::wstring GridDocument(int n) {
  std::wstring text = L"<Grid><Grid.ColumnDefinitions>";
  for (int i = 0; i < n; ++i) text += i % 2 ? L"<ColumnDefinition/>" : L"<ColumnDefinition Width='Auto'/>";
  text += L"</Grid.ColumnDefinitions><Grid.RowDefinitions>";
  for (int i = 0; i < n; ++i) text += i % 2 ? L"<RowDefinition/>" : L"<RowDefinition Height='Auto'/>";
  text += L"</Grid.RowDefinitions>";
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      int k = r * n + c;
      text += L"<Border Width='" + std::to_wstring(5 + k % 7) + L"' Height='" + std::to_wstring(3 + k % 5) +
              L"' Grid.Column='" + std::to_wstring(c) + L"' Grid.Row='" + std::to_wstring(r) + L"'" +
              (k % 7 == 0 ? (k % 2 ? L" Grid.ColumnSpan='2'" : L" Grid.RowSpan='2'") : L"") + L"/>";
    }
  return text + L"</Grid>";
}

std::wstring StackDocument(int nChildren) {
  std::wstring text = L"<StackPanel>";
  for (int k = 0; k < nChildren; ++k)
    text += L"<Border Width='" + std::to_wstring(5 + k % 7) + L"' Height='" + std::to_wstring(3 + k % 5) + L"'/>";
  return text + L"</StackPanel>";
}

double LayOutRepeatedly(CXTPMarkupContext* pContext, const std::wstring& text) {
  CXTPMarkupUIElement* pElement = XTPMarkupParse(pContext, text.c_str());
  CXTPMarkupDrawingContext dc(pContext);
  int nWidth = 20000;
  double dSeconds = BestSeconds(5, [&] {
    // A new size each time: nothing is taken from the caches.
    ++nWidth;
    pElement->Measure(&dc, CSize(nWidth, 30000));
    pElement->Arrange(CRect(0, 0, nWidth, 30000));
    g_sink = pElement->GetDesiredSize().cx;
  });
  XTPMarkupRelease(pElement);
  return dSeconds;
}

void Grid(CXTPMarkupContext* pContext) {
  double dGrid = LayOutRepeatedly(pContext, GridDocument(100));
  double dStack = LayOutRepeatedly(pContext, StackDocument(10000));
  double dSmall = LayOutRepeatedly(pContext, GridDocument(10));
  printf("grid: 10^4 cells %.2f ms, stack panel %.2f ms: %.2f x (target <= 3)\n", dGrid * 1e3, dStack * 1e3,
         dGrid / dStack);
  printf("grid: %.3f us per child of 10^4, %.3f us of 10^2: %.2f x (target <= 2)\n", dGrid / 1e4 * 1e6,
         dSmall / 1e2 * 1e6, (dGrid / 1e4) / (dSmall / 1e2));
}

}  // namespace

// With arguments, only the named stages run ("build text" for a profile).
int main(int argc, char** argv) {
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  pContext->m_bEnableGdiPlus = FALSE;
  auto wanted = [&](const char* pszPart) {
    if (argc < 2) return true;
    for (int i = 1; i < argc; ++i)
      if (strcmp(argv[i], pszPart) == 0) return true;
    return false;
  };
  // The build stage first, in a heap no other stage has shaped; again after
  // the scale stage's large documents, to show what they change.
  if (wanted("build")) Build(pContext, "");
  if (wanted("scale")) Scale(pContext);
  if (wanted("build") && wanted("scale")) Build(pContext, " after the scale stage");
  if (wanted("text")) Text(pContext);
  if (wanted("grid")) Grid(pContext);
  pContext->Release();
  return 0;
}
