// The Editor's BASIC+ colouring and line analysis at scale. Not a test: run
// by hand (tools/wine-run --prefix P build/bin/editor_colour_bench.exe);
// it registers ZelControls.dll beside it and hosts one hidden Editor.
//
// Colouring: the generated 10k- and 100k-line sources in the Editor, then
// SCI_COLOURISE (0, -1), which runs the pass over the whole document;
// baseline in the same run: the same bytes in a plain "ZelScintilla" window
// with the "hypertext" lexer. Targets: within 3x of the HTML lexing; time
// per line at 100k within 1.3x of that at 10k.
// Analysis: setting the text (the component's insertion and the analysis of
// every line) against the same in the plain window; the same scaling target.
// Typing: one character inserted on the middle line and its line restyled,
// at 10k and 100k lines; target: the same within 1.5x. An Enter re-analyses
// to the end of the text by design: reported, no target.
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include <ILexer.h>
#include <Lexilla.h>
#include <Scintilla.h>

#include <string>

#include "controls/editor/bench/BasicSourceGenerator.h"
#include "controls/editor/bench/EditorBenchSetup.h"
#include "zel/testing/Bench.h"

namespace {

std::string Utf8(const std::wstring& text) {
  const int cb = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(cb), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), cb,
                        nullptr, nullptr);
  return out;
}

using zel::testing::BestSeconds;

sptr_t Sci(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return ::SendMessageW(hWnd, message, wParam, lParam);
}

struct Result {
  double colour = 0, baseColour = 0;  // seconds
  double load = 0, baseLoad = 0;
  double typing = 0, enter = 0, plainTyping = 0;
};

Result Measure(HWND hEditor, HWND hPlain, int nLines) {
  const std::string text = Utf8(zel::bench::MakeBasicSource(nLines));
  Result r;
  const int runs = nLines > 50000 ? 3 : 7;
  r.load = BestSeconds(
      runs, [&] { Sci(hEditor, SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); });
  r.baseLoad = BestSeconds(
      runs, [&] { Sci(hPlain, SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); });
  r.colour = BestSeconds(runs, [&] { Sci(hEditor, SCI_COLOURISE, 0, -1); });
  r.baseColour = BestSeconds(runs, [&] { Sci(hPlain, SCI_COLOURISE, 0, -1); });

  const int nMiddle = nLines / 2;
  const sptr_t pos = Sci(hEditor, SCI_POSITIONFROMLINE, nMiddle) + 4;
  r.typing = BestSeconds(15, [&] {
    Sci(hEditor, SCI_INSERTTEXT, pos, reinterpret_cast<LPARAM>("x"));
    Sci(hEditor, SCI_COLOURISE, Sci(hEditor, SCI_POSITIONFROMLINE, nMiddle),
        Sci(hEditor, SCI_GETLINEENDPOSITION, nMiddle));
    Sci(hEditor, SCI_DELETERANGE, pos, 1);
  });
  r.plainTyping = BestSeconds(15, [&] {
    Sci(hPlain, SCI_INSERTTEXT, pos, reinterpret_cast<LPARAM>("x"));
    Sci(hPlain, SCI_COLOURISE, Sci(hPlain, SCI_POSITIONFROMLINE, nMiddle),
        Sci(hPlain, SCI_GETLINEENDPOSITION, nMiddle));
    Sci(hPlain, SCI_DELETERANGE, pos, 1);
  });
  r.enter = BestSeconds(3, [&] {
    Sci(hEditor, SCI_INSERTTEXT, pos, reinterpret_cast<LPARAM>("\r\n"));
    Sci(hEditor, SCI_DELETERANGE, pos, 2);
  });
  return r;
}

}  // namespace

int main() {
  if (!zel::bench::RegisterLibrary()) return 1;
  zel::bench::EditorOnForm on;
  if (!on.Open()) {
    printf("no Editor\n");
    return 1;
  }
  zel::host::HostedControl* pEditor = on.pEditor;
  HWND hEditor = pEditor->window();
  HWND hPlain = on.MakePlainWindow();
  if (hPlain == nullptr) {
    printf("no plain component window\n");
    return 1;
  }
  Sci(hPlain, SCI_SETILEXER, 0, reinterpret_cast<LPARAM>(CreateLexer("hypertext")));

  const Result r10 = Measure(hEditor, hPlain, 10000);
  const Result r100 = Measure(hEditor, hPlain, 100000);
  printf("%-8s %11s %11s %7s %11s %11s %7s %10s %10s\n", "lines", "colour ms", "html ms", "ratio",
         "load ms", "plain ms", "ratio", "typing us", "enter ms");
  for (const auto& [n, r] : {std::pair<int, Result>{10000, r10}, {100000, r100}})
    printf("%-8d %11.2f %11.2f %7.2f %11.2f %11.2f %7.2f %10.1f %10.2f\n", n, r.colour * 1e3,
           r.baseColour * 1e3, r.colour / r.baseColour, r.load * 1e3, r.baseLoad * 1e3,
           r.load / r.baseLoad, r.typing * 1e6, r.enter * 1e3);
  printf(
      "colouring at 10k: %.2fx the HTML lexer (target 3x); per line 100k / 10k: %.2f (target "
      "1.3)\n",
      r10.colour / r10.baseColour, (r100.colour / 100000) / (r10.colour / 10000));
  const double analysis10 = r10.load - r10.baseLoad, analysis100 = r100.load - r100.baseLoad;
  printf(
      "analysis of the whole text (load minus plain load): %.2f ms, %.2f ms; per line 100k / 10k: "
      "%.2f (target 1.3)\n",
      analysis10 * 1e3, analysis100 * 1e3, (analysis100 / 100000) / (analysis10 / 10000));
  printf(
      "one character typed, 100k / 10k: %.2f (target 1.5); in the plain window: %.1f us, %.1f us\n",
      r100.typing / r10.typing, r10.plainTyping * 1e6, r100.plainTyping * 1e6);
  printf("an Enter (the analysis to the end of the text): %.2f ms at 10k lines, %.2f ms at 100k\n",
         r10.enter * 1e3, r100.enter * 1e3);
  ::DestroyWindow(hPlain);
  return 0;
}
