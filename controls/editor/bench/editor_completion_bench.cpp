// The Editor's function-name completion at scale. Not a test: run by hand
// (tools/wine-run --prefix P build/bin/editor_completion_bench.exe); it
// registers ZelControls.dll beside it and hosts one hidden Editor per case.
//
// 10k and 100k function names are given through AddKeywords, once all
// beginning "Get", once spread over the alphabet; then the "e" of "x = Ge"
// is typed: the time from the character to the list being shown. The first
// showing builds the list text (its cache emptied before each run); later
// showings hand over the cached text. Baseline in the same run: SCI_AUTOCSHOW
// of the same list text, made beforehand, in a plain "ZelScintilla" window.
// Targets: first showing within 2x of the baseline, later showings within
// 1.2x, time per listed word at 100k within 1.5x of that at 10k.
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include <Scintilla.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/editor/bench/EditorBenchSetup.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;

sptr_t Sci(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return ::SendMessageW(hWnd, message, wParam, lParam);
}

std::string CurrentEntry(HWND hWnd) {
  std::string text(static_cast<size_t>(Sci(hWnd, SCI_AUTOCGETCURRENTTEXT)) + 1, '\0');
  Sci(hWnd, SCI_AUTOCGETCURRENTTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
  text.resize(text.size() - 1);
  return text;
}

// The shown list's entries, walked with the keys (for short lists).
std::vector<std::string> ShownEntries(HWND hWnd) {
  std::vector<std::string> entries;
  ::SendMessageW(hWnd, WM_KEYDOWN, VK_HOME, 1);
  for (sptr_t last = -1; Sci(hWnd, SCI_AUTOCGETCURRENT) != last;) {
    last = Sci(hWnd, SCI_AUTOCGETCURRENT);
    entries.push_back(CurrentEntry(hWnd));
    ::SendMessageW(hWnd, WM_KEYDOWN, VK_DOWN, 1);
  }
  Sci(hWnd, SCI_AUTOCCANCEL);
  return entries;
}

// The word lists' order for ASCII words: A-Z folded to a-z.
bool FoldedLess(const std::string& a, const std::string& b) {
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) {
                                        return static_cast<unsigned char>(fold(x)) <
                                               static_cast<unsigned char>(fold(y));
                                      });
}

struct Result {
  double first = 0, later = 0, base = 0;  // seconds
  size_t words = 0;                       // in the shown list
  bool shown = false;
};

Result Measure(int nNames, bool bSpread) {
  Result r;
  // A new Editor: the last one of the process took the function names with it.
  zel::bench::EditorOnForm on;
  if (!on.Open()) return r;
  zel::host::HostedControl* pEditor = on.pEditor;
  HWND hEditor = pEditor->window();
  const std::wstring options = pEditor->GetProperty(L"ZELEditorOptions").Text();
  if (options.size() < 6) return r;
  const wchar_t fm = options[5];

  Sci(hEditor, SCI_SETTEXT, 0, reinterpret_cast<LPARAM>("x = G"));
  Sci(hEditor, SCI_DOCUMENTEND);
  ::SendMessageW(hEditor, WM_CHAR, L'e', 1);
  // The built-in names under "G", then those given, in the lists' order.
  std::vector<std::string> listed = ShownEntries(hEditor);
  std::wstring names;
  char name[32];
  for (int i = 0; i < nNames; ++i) {
    // As AddKeywords spells them.
    if (bSpread)
      snprintf(name, sizeof name, "%ce_Name_%06d", 'A' + i % 26, i);
    else
      snprintf(name, sizeof name, "Get_Name_%06d", i);
    if (i > 0) names += fm;
    names += std::wstring(name, name + std::char_traits<char>::length(name));
    if (name[0] == 'G') listed.push_back(name);
  }
  std::sort(listed.begin(), listed.end(), FoldedLess);
  std::string list;
  for (const std::string& entry : listed) list += (list.empty() ? "" : "|") + entry;
  pEditor->Call(L"AddKeywords", {names.c_str()});
  // Given again: the words stay, the cached list text goes.
  const wchar_t* again = bSpread ? L"Ge_Name_000006" : L"Get_Name_000000";

  Sci(hEditor, SCI_SETTEXT, 0, reinterpret_cast<LPARAM>("x = G"));
  const auto prepare = [&] {
    Sci(hEditor, SCI_AUTOCCANCEL);
    Sci(hEditor, SCI_SETTEXT, 0, reinterpret_cast<LPARAM>("x = G"));
    Sci(hEditor, SCI_DOCUMENTEND);
  };
  const auto type = [&] { ::SendMessageW(hEditor, WM_CHAR, L'e', 1); };
  const int runs = listed.size() > 50000 ? 3 : listed.size() > 5000 ? 7 : 15;
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    prepare();
    pEditor->Call(L"AddKeywords", {again});
    const double t0 = zel::testing::Now();
    type();
    const double t = zel::testing::Now() - t0;
    if (t < best) best = t;
  }
  r.first = best;
  best = 1e9;
  for (int run = 0; run < runs; ++run) {
    prepare();
    const double t0 = zel::testing::Now();
    type();
    const double t = zel::testing::Now() - t0;
    if (t < best) best = t;
  }
  r.later = best;
  r.shown = Sci(hEditor, SCI_AUTOCACTIVE) != 0;
  r.words = listed.size();
  // The list shown holds as many entries as the baseline's.
  for (sptr_t last = -1; r.shown && Sci(hEditor, SCI_AUTOCGETCURRENT) != last;) {
    last = Sci(hEditor, SCI_AUTOCGETCURRENT);
    ::SendMessageW(hEditor, WM_KEYDOWN, VK_END, 1);
  }
  if (r.shown && static_cast<size_t>(Sci(hEditor, SCI_AUTOCGETCURRENT)) + 1 != r.words)
    printf("the Editor listed %d entries, the baseline %zu\n",
           static_cast<int>(Sci(hEditor, SCI_AUTOCGETCURRENT)) + 1, r.words);
  Sci(hEditor, SCI_AUTOCCANCEL);

  HWND hPlain = on.MakePlainWindow();
  if (hPlain == nullptr) return r;
  Sci(hPlain, SCI_SETCODEPAGE, SC_CP_UTF8);
  // The list measures its entries in the default style's font: the Editor's.
  char font[64] = {};
  Sci(hEditor, SCI_STYLEGETFONT, STYLE_DEFAULT, reinterpret_cast<LPARAM>(font));
  Sci(hPlain, SCI_STYLESETFONT, STYLE_DEFAULT, reinterpret_cast<LPARAM>(font));
  Sci(hPlain, SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
      Sci(hEditor, SCI_STYLEGETSIZEFRACTIONAL, STYLE_DEFAULT));
  Sci(hPlain, SCI_AUTOCSETIGNORECASE, 1);
  Sci(hPlain, SCI_AUTOCSETSEPARATOR, '|');
  Sci(hPlain, SCI_SETTEXT, 0, reinterpret_cast<LPARAM>("x = Ge"));
  Sci(hPlain, SCI_DOCUMENTEND);
  r.base = BestSeconds(runs, [&] {
    Sci(hPlain, SCI_AUTOCCANCEL);
    Sci(hPlain, SCI_AUTOCSHOW, 2, reinterpret_cast<LPARAM>(list.c_str()));
  });
  ::DestroyWindow(hPlain);
  return r;
}

}  // namespace

int main() {
  if (!zel::bench::RegisterLibrary()) return 1;
  printf("%-8s %-8s %7s %9s %9s %9s %7s %7s\n", "names", "spread", "listed", "first ms",
         "later ms", "base ms", "first", "later");
  Result results[2][2];
  for (int spread = 0; spread < 2; ++spread) {
    for (int big = 0; big < 2; ++big) {
      const int n = big ? 100000 : 10000;
      const Result r = Measure(n, spread != 0);
      results[spread][big] = r;
      if (!r.shown) printf("no list shown for %d names\n", n);
      printf("%-8d %-8s %7zu %9.3f %9.3f %9.3f %7.2f %7.2f\n", n, spread ? "A-Z" : "Get",
             r.words, r.first * 1e3, r.later * 1e3, r.base * 1e3, r.first / r.base,
             r.later / r.base);
    }
  }
  for (int spread = 0; spread < 2; ++spread) {
    const Result& a = results[spread][0];
    const Result& b = results[spread][1];
    if (a.words == 0 || b.words == 0) continue;
    printf(
        "%s: first showing %.2fx / %.2fx the baseline (target 2x), later %.2fx / %.2fx (target "
        "1.2x); per listed word 100k / 10k: first %.2f, later %.2f (target 1.5)\n",
        spread ? "spread over A-Z" : "all \"Get\"", a.first / a.base, b.first / b.base,
        a.later / a.base, b.later / b.base, (b.first / b.words) / (a.first / a.words),
        (b.later / b.words) / (a.later / a.words));
  }
  return 0;
}
