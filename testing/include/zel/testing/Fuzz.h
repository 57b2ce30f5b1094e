// Robustness checks for code that reads outside input: many inputs mutated
// from a few valid samples the test writes, each checked against what must
// hold for every input.
//
//   zel::testing::FuzzText({L"Red", L"RGB(1,2,3)"}, [](const std::wstring& text) {
//     CColorString colour;
//     colour.Parse(text.c_str());   // must not crash or hang
//     return std::string();         // empty: everything held; else what failed
//   });
//
// The run is reproducible: inputs come from a fixed seed (ZEL_FUZZ_SEED
// overrides it, ZEL_FUZZ_COUNT the number of inputs, for longer runs by hand)
// and each input depends only on the seed and its index, so ZEL_FUZZ_INDEX=n
// replays input n alone (1-based, as the reports number them).
// The samples themselves are checked first. A check that returns a reason or
// throws fails the current test; the report names the seed, the input's index
// and the smallest input found that still fails, as a C++ literal ready for a
// table row. An input that outlives the time bound, or a crash (access
// violation, stack overflow, ...), ends the process after the same report
// (the input as it was: a dead process cannot be made smaller).
//
// Reads past the end of a buffer are caught by handing the parser a copy
// placed against a no-access page: GuardedBuffer.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zel::testing {

using Bytes = std::vector<BYTE>;

// What the text mutator knows of a language beside single characters.
struct TextGrammar {
  // Characters that separate parts: swapped for one another, doubled, dropped.
  // Empty: common punctuation and the host's system delimiters of both kinds.
  std::wstring delimiters;
  // Bracket pairs, opening then closing ("()[]"): deep nesting, unbalanced.
  std::wstring brackets = L"()";
  // Keywords and names of the language, spliced in whole.
  std::vector<std::wstring> words;
};

struct FuzzOptions {
  // Inputs per run, the samples included (ZEL_FUZZ_COUNT overrides).
  size_t count = 100000;
  // ZEL_FUZZ_SEED overrides.
  uint64_t seed = 0x5EED2026;
  // Only this input (1-based); 0: every input. ZEL_FUZZ_INDEX overrides.
  size_t only = 0;
  // Longest one input may take before the run counts as hung. A machine
  // shared with builds stalls a process now and then for a second or two
  // (seen on inputs that take well under a millisecond alone), so the bound
  // is far above that.
  DWORD boundMs = 10000;
  // Text inputs only.
  TextGrammar grammar;
};

struct FuzzResult {
  uint64_t seed = 0;
  size_t inputs = 0;     // checked
  size_t failedAt = 0;   // 1-based index of the first failing input; 0: none failed
  std::string reason;    // what the check said of it
  std::string smallest;  // the smallest failing input found, as a C++ literal
  bool ok() const { return failedAt == 0; }
};

// The check: an empty text when everything held for the input, else what failed.
using TextCheck = std::function<std::string(const std::wstring&)>;
using BytesCheck = std::function<std::string(const Bytes&)>;

// Characters or bytes mutated from the samples. On a failure the current
// GoogleTest test fails (set `report` false to only return the result).
FuzzResult FuzzText(const std::vector<std::wstring>& samples, const TextCheck& check,
                    const FuzzOptions& options = {}, bool report = true);
FuzzResult FuzzBytes(const std::vector<Bytes>& samples, const BytesCheck& check,
                     const FuzzOptions& options = {}, bool report = true);

// The options with ZEL_FUZZ_SEED, ZEL_FUZZ_COUNT and ZEL_FUZZ_INDEX applied.
FuzzOptions FromEnvironment(FuzzOptions options);

// The mutators, for tests that build inputs of their own (e.g. a field of a
// larger structure). One generator per run; every input depends only on the
// seed and its index.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : m_state(seed) {}
  uint64_t Next();
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }

  // One to four edits: flip, insert, delete, duplicate, splice with another
  // sample, numbers at their limits (and, for text, the grammar's swaps,
  // very long names and deep nesting).
  Bytes MutateBytes(const std::vector<Bytes>& samples);
  std::wstring MutateText(const std::vector<std::wstring>& samples, const TextGrammar& grammar);

 private:
  uint64_t m_state;
};

// The input as a C++ literal: "..." for bytes, L"..." for text.
std::string Literal(const Bytes& bytes);
std::string Literal(const std::wstring& text);

// A buffer whose contents end right before a no-access page: reading one
// byte past what was placed raises an access violation. Reused for many inputs.
class GuardedBuffer {
 public:
  explicit GuardedBuffer(size_t capacity = 1 << 20);
  ~GuardedBuffer();
  GuardedBuffer(const GuardedBuffer&) = delete;
  GuardedBuffer& operator=(const GuardedBuffer&) = delete;

  // A copy of the bytes ending at the guard page (grows when they do not fit).
  const BYTE* Place(const void* data, size_t size);
  const BYTE* Place(const Bytes& bytes) { return Place(bytes.data(), bytes.size()); }
  // A copy of the text with its terminating NUL as the last character before
  // the guard page.
  const wchar_t* PlaceText(const std::wstring& text);

 private:
  void Reserve(size_t capacity);
  BYTE* m_base = nullptr;
  size_t m_capacity = 0;  // usable bytes before the guard page
};

}  // namespace zel::testing
