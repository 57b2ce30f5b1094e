// The Editor's word lists and tokenizer at scale. Not a test: run by hand
// (tools/wine-run --prefix P build/bin/editor_wordlist_bench.exe).
//
// Word lists: AddWords of 10k and 100k distinct names in random order into
// one list, then GetList, against a baseline of the same names in a
// std::vector sorted and de-duplicated case-insensitively and joined; then
// 10k HasPrefix and Contains. Targets: building within 3x the baseline at
// 10k; time per word at 100k within 1.5x of that at 10k; lookups
// logarithmic (100k over 10k about log(100k) / log(10k) = 1.25).
// Tokenizer: tokens per second over generated 10k- and 100k-line sources;
// time per line about constant.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/editor/ZELEditorParser.h"
#include "controls/editor/ZELEditorVocabulary.h"
#include "controls/editor/ZELWordList.h"
#include "controls/editor/bench/BasicSourceGenerator.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::g_sink;

// The state runs on through every MakeNames and MeasureLookups call, so a run is repeatable, but
// an extra or moved Random() call changes the names and probes of all measurements after it.
uint32_t g_state = 29;
uint32_t Random() {
  g_state = g_state * 1664525u + 1013904223u;
  // The multiplier and increment are odd and the state wraps at 2^32, so its lowest bit merely
  // alternates. The shift drops the eight weakest bits and leaves values from 0 to 16777215, wide
  // enough for an index into 100k names.
  return g_state >> 8;
}

// n names, distinct without regard to case, in random order and mixed case.
std::vector<std::wstring> MakeNames(int n) {
  static const wchar_t* const kStems[] = {L"Get_",   L"Set_",  L"List", L"Create_", L"Read",
                                          L"Write_", L"Inet_", L"MAPI", L"Print",   L"VIM"};
  std::vector<std::wstring> names;
  names.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::wstring name = kStems[Random() % 10];
    // Base-26 digits of i, lowest first: 26 gives "ab", 27 gives "bb", and 0 gives no letters.
    for (int k = i; k > 0; k /= 26) name += static_cast<wchar_t>(L'a' + k % 26);
    // The decimal index after the last underscore is what keeps the names distinct. The digits are
    // untouched by the case changes below, so no two names become equal when case is ignored.
    name += L"_" + std::to_wstring(i);
    for (wchar_t& c : name)
      if (Random() % 3 == 0 && c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - 32);
    names.push_back(name);
  }
  // A Fisher-Yates shuffle: position i swaps with one of 0 to i, itself included. The names were
  // made in index order, so without it the lists would not get them in random order.
  for (int i = n - 1; i > 0; --i) std::swap(names[i], names[Random() % (i + 1)]);
  return names;
}

// No separator follows the last name, so splitting the text again gives back exactly the names
// that went in.
std::wstring Join(const std::vector<std::wstring>& names) {
  std::wstring text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += L'|';
    text += names[i];
  }
  return text;
}

// A strict weak ordering, as the sorts and binary searches here need. It folds A to Z only, and to
// lower case, which puts "_" before the letters; folding to upper case would put it after them.
// When one word begins the other, the shorter comes first.
bool LessNoCase(const std::wstring& a, const std::wstring& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    wchar_t x = a[i], y = b[i];
    if (x >= L'A' && x <= L'Z') x = static_cast<wchar_t>(x + 32);
    if (y >= L'A' && y <= L'Z') y = static_cast<wchar_t>(y + 32);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// Seconds per call of body, the best of 15 runs (the machine is shared).
template <typename F>
double Seconds(F&& body) {
  return zel::testing::BestSeconds(15, body);
}

// Both times are seconds for a whole build of n names; main scales them to milliseconds and to
// microseconds per word.
struct BuildResult {
  double ours = 0, baseline = 0;
};

BuildResult MeasureBuild(int n) {
  const std::vector<std::wstring> names = MakeNames(n);
  const std::wstring text = Join(names);
  BuildResult r;
  // The separate timings are extra: they do not enter the result, and their lines come out between
  // the table's heading and its rows, because main prints the heading before it measures.
  if (getenv("ZEL_BENCH_PHASES")) {
    const double add = Seconds([&] {
      CZELWordList list(L'|', L'|');
      list.AddWords(text.c_str(), FALSE);
    });
    CZELWordList list(L'|', L'|');
    list.AddWords(text.c_str(), FALSE);
    const double get = Seconds([&] {
      list.AddWord(L"x");
      g_sink = g_sink + static_cast<size_t>(list.GetList(0)[0]);
    });
    printf("  %d: AddWords %.2f ms, GetList %.2f ms\n", n, add * 1e3, get * 1e3);
  }
  // The list is constructed inside the timed body, so every run builds from nothing. The names and
  // their joined text are made once outside it and cost neither side any time.
  r.ours = Seconds([&] {
    CZELWordList list(L'|', L'|');
    list.AddWords(text.c_str(), FALSE);
    g_sink = g_sink + static_cast<size_t>(list.GetList(0)[0]);
  });
  r.baseline = Seconds([&] {
    std::vector<std::wstring> words;
    size_t start = 0;
    // Takes the words that end in a separator; the last one has none and is added after the loop.
    // For "a|b|c" the loop yields a and b and leaves start at 4, where c begins.
    for (size_t at; (at = text.find(L'|', start)) != std::wstring::npos; start = at + 1)
      words.push_back(text.substr(start, at - start));
    words.push_back(text.substr(start));
    // Stable, so among names that differ only in case the one given first stays first, and
    // std::unique then keeps that spelling.
    std::stable_sort(words.begin(), words.end(), LessNoCase);
    words.erase(std::unique(words.begin(), words.end(),
                            [](const std::wstring& a, const std::wstring& b) {
                              // Neither being less means equal without regard to case, the same
                              // notion of equality the sort used; std::unique compares neighbours
                              // only and relies on it.
                              return !LessNoCase(a, b) && !LessNoCase(b, a);
                            }),
                words.end());
    const std::wstring joined = Join(words);
    // With a length of -1 the terminating null is converted and counted, so cb covers it and the
    // buffer needs no extra byte.
    const int cb =
        ::WideCharToMultiByte(CP_UTF8, 0, joined.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(cb), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, joined.c_str(), -1, utf8.data(), cb, nullptr, nullptr);
    g_sink = g_sink + utf8.size();
  });
  return r;
}

struct LookupResult {
  double prefix = 0, contains = 0;  // seconds per lookup
  double basePrefix = 0, baseContains = 0;
};

// The length test comes first so that a word shorter than the prefix cannot match on its own
// beginning.
bool StartsWithNoCase(const std::wstring& word, const std::wstring& prefix) {
  return word.size() >= prefix.size() && !LessNoCase(word.substr(0, prefix.size()), prefix) &&
         !LessNoCase(prefix, word.substr(0, prefix.size()));
}

LookupResult MeasureLookups(int n) {
  const std::vector<std::wstring> names = MakeNames(n);
  CZELWordList list(L'|', L'|');
  list.AddWords(Join(names).c_str(), FALSE);
  std::vector<std::wstring> probes;
  for (int i = 0; i < 10000; ++i) {
    std::wstring probe = names[Random() % names.size()];
    // Half of them miss.
    if (i % 2) probe += L"#";
    // Names are drawn with repetition. No generated name contains "#", so the probes with an odd
    // index cannot be found as whole words.
    probes.push_back(probe);
  }
  LookupResult r;
  // One timed run goes through all 10000 probes; dividing by their number gives seconds per
  // lookup, which main prints as nanoseconds. Summing the hits gives the results a use.
  r.prefix = Seconds([&] {
               size_t hits = 0;
               for (const std::wstring& p : probes)
                 hits += list.HasPrefix(p.substr(0, p.size() / 2 + 1).c_str());
               g_sink = g_sink + hits;
             }) /
             probes.size();
  r.contains = Seconds([&] {
                 size_t hits = 0;
                 for (const std::wstring& p : probes) hits += list.Contains(p.c_str());
                 g_sink = g_sink + hits;
               }) /
               probes.size();
  // The baseline: the same names sorted in a std::vector, std::lower_bound.
  std::vector<std::wstring> sorted = names;
  // An unstable sort is enough here because the names are distinct. The searches below must use
  // the same comparison, or the order they rely on would not hold.
  std::sort(sorted.begin(), sorted.end(), LessNoCase);
  r.basePrefix = Seconds([&] {
                   size_t hits = 0;
                   for (const std::wstring& p : probes) {
                     // Cut exactly as for the list above: 9 characters give 9 / 2 + 1 = 5. Both
                     // sides pay for making the substring inside the timing.
                     const std::wstring prefix = p.substr(0, p.size() / 2 + 1);
                     // A prefix sorts before every word that extends it, and those words stand
                     // together, so the first word not less than the prefix is the one that has to
                     // be checked.
                     auto at = std::lower_bound(sorted.begin(), sorted.end(), prefix, LessNoCase);
                     hits += at != sorted.end() && StartsWithNoCase(*at, prefix);
                   }
                   g_sink = g_sink + hits;
                 }) /
                 probes.size();
  r.baseContains = Seconds([&] {
                     size_t hits = 0;
                     for (const std::wstring& p : probes)
                       hits += std::binary_search(sorted.begin(), sorted.end(), p, LessNoCase);
                     g_sink = g_sink + hits;
                   }) /
                   probes.size();
  return r;
}

// The signatures as the library holds them, from this program's resources.
BOOL BenchSignatures(CStringA* pBytes) {
  HMODULE hModule = ::GetModuleHandleW(nullptr);
  HRSRC hResource = ::FindResourceW(hModule, MAKEINTRESOURCEW(5001), RT_RCDATA);
  // On failure the caller's string is left as it was.
  if (hResource == nullptr) return FALSE;
  const char* p = static_cast<const char*>(::LockResource(::LoadResource(hModule, hResource)));
  // Resource data carries no terminating null of its own, so its size is passed. The bytes belong
  // to the module and are not freed here.
  pBytes->SetString(p, static_cast<int>(::SizeofResource(hModule, hResource)));
  return TRUE;
}

struct ParseResult {
  double seconds = 0;
  long long tokens = 0;
};

ParseResult MeasureParse(int nLines) {
  const std::wstring text = zel::bench::MakeBasicSource(nLines);
  ParseResult r;
  // The parser is made anew in each run, so its construction counts towards the time, while
  // generating the source does not. Every run reads the same text to the end.
  r.seconds = Seconds([&] {
    CZELEditorParser parser(text.c_str());
    long long tokens = 0;
    while (parser.Next() > 0) ++tokens;
    r.tokens = tokens;
    g_sink = g_sink + static_cast<size_t>(tokens);
  });
  return r;
}

}  // namespace

int main() {
  printf("Word lists: AddWords of n names and GetList, against sort, unique and join\n");
  printf("%-10s %12s %12s %8s %14s\n", "names", "ours ms", "baseline ms", "ratio", "ours us/word");
  const BuildResult b10 = MeasureBuild(10000);
  const BuildResult b100 = MeasureBuild(100000);
  for (const auto& [n, r] : {std::pair<int, BuildResult>{10000, b10}, {100000, b100}})
    printf("%-10d %12.2f %12.2f %8.2f %14.3f\n", n, r.ours * 1e3, r.baseline * 1e3,
           r.ours / r.baseline, r.ours / n * 1e6);
  // Each time is divided by its own n: 12 ms at 100k and 1 ms at 10k would be 0.12 and 0.10 us per
  // word, a growth of 1.2.
  const double perWordGrowth = (b100.ours / 100000) / (b10.ours / 10000);
  printf("build at 10k: %.2fx the baseline (target 3x); per word 100k / 10k: %.2f (target 1.5)\n",
         b10.ours / b10.baseline, perWordGrowth);
  // Allocation and cache effects grow the baseline's time per word too.
  printf("the baseline's own per word 100k / 10k: %.2f; ours over the baseline's: %.2f\n",
         (b100.baseline / 100000) / (b10.baseline / 10000),
         perWordGrowth / ((b100.baseline / 100000) / (b10.baseline / 10000)));

  printf("\nLookups: 10k probes, half of them missing\n");
  const LookupResult l10 = MeasureLookups(10000);
  const LookupResult l100 = MeasureLookups(100000);
  printf("%-10s %14s %14s %16s %16s\n", "names", "HasPrefix ns", "Contains ns", "baseline pfx ns",
         "baseline has ns");
  for (const auto& [n, r] : {std::pair<int, LookupResult>{10000, l10}, {100000, l100}})
    printf("%-10d %14.1f %14.1f %16.1f %16.1f\n", n, r.prefix * 1e9, r.contains * 1e9,
           r.basePrefix * 1e9, r.baseContains * 1e9);
  printf("100k / 10k: HasPrefix %.2f, Contains %.2f; baseline %.2f, %.2f (comparisons: 1.25)\n",
         l100.prefix / l10.prefix, l100.contains / l10.contains, l100.basePrefix / l10.basePrefix,
         l100.baseContains / l10.baseContains);

  // The source has to be set before the lists are built, and both come before the parsing is
  // timed. The count printed next shows whether the signatures arrived.
  SetSignatureSource(&BenchSignatures);
  BuildWordLists(FALSE);
  printf("\nTokenizer over generated sources (%d signatures loaded)\n",
         static_cast<int>(g_mapFunctionSignatures.GetCount()));
  const ParseResult p10 = MeasureParse(10000);
  const ParseResult p100 = MeasureParse(100000);
  printf("%-10s %12s %12s %14s %12s\n", "lines", "tokens", "ms", "Mtokens/s", "us/line");
  for (const auto& [n, r] : {std::pair<int, ParseResult>{10000, p10}, {100000, p100}})
    printf("%-10d %12lld %12.2f %14.2f %12.3f\n", n, r.tokens, r.seconds * 1e3,
           r.tokens / r.seconds / 1e6, r.seconds / n * 1e6);
  printf("time per line 100k / 10k: %.2f (about constant)\n",
         (p100.seconds / 100000) / (p10.seconds / 10000));
  // Released only after both parse measurements are done.
  ReleaseVocabulary();
  return 0;
}
