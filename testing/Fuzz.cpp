#include "zel/testing/Fuzz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <exception>
#include <iterator>
#include <type_traits>

namespace zel::testing {

namespace {

// ---- literals -------------------------------------------------------------
// Written into a fixed buffer without the heap: the crash report formats the
// input while the process may be dying of a corrupt heap or a spent stack.

class LiteralWriter {
 public:
  LiteralWriter(char* out, size_t capacity) : m_out(out), m_capacity(capacity) {}

  template <class Unit>
  size_t Write(const Unit* data, size_t size, bool wide) {
    const char* prefix = wide ? "L\"" : "\"";
    bool inQuotes = false;
    bool first = true;
    size_t i = 0;
    while (i < size && !m_full) {
      size_t run = 1;
      while (i + run < size && data[i + run] == data[i]) ++run;
      if (run >= 16) {
        // A long run as std::[w]string(n, c): long names and deep nesting stay readable.
        if (inQuotes) Put("\"");
        inQuotes = false;
        if (!first) Put(" + ");
        char head[64];
        std::snprintf(head, sizeof(head), "std::%s(%zu, %s'", wide ? "wstring" : "string", run,
                      wide ? "L" : "");
        Put(head);
        Unit(data[i]) == Unit('\'') ? Put("\\'") : PutUnit(static_cast<unsigned>(data[i]), wide, 0);
        Put("')");
        first = false;
        i += run;
        continue;
      }
      if (!inQuotes) {
        if (!first) Put(" + ");
        // The first part of a sum must be a string object.
        const bool sum = !first || HasLongRun(data, i, size);
        if (sum && first) Put(wide ? "std::wstring(" : "std::string(");
        Put(prefix);
        m_closeCall = sum && first;
        inQuotes = true;
        first = false;
      }
      const unsigned next = i + 1 < size ? static_cast<unsigned>(data[i + 1]) : 0;
      PutUnit(static_cast<unsigned>(data[i]), wide, i + 1 < size ? next : ~0u);
      ++i;
      if (inQuotes && m_closeCall && i < size && IsRunAt(data, i, size)) {
        Put("\")");
        m_closeCall = false;
        inQuotes = false;
      }
    }
    if (inQuotes) Put(m_closeCall ? "\")" : "\"");
    if (first) Put(wide ? "L\"\"" : "\"\"");
    if (m_full) Put0("...(cut)");
    m_out[m_size] = 0;
    return m_size;
  }

 private:
  template <class Unit>
  static bool IsRunAt(const Unit* data, size_t i, size_t size) {
    size_t run = 1;
    while (i + run < size && data[i + run] == data[i] && run < 16) ++run;
    return run >= 16;
  }
  template <class Unit>
  static bool HasLongRun(const Unit* data, size_t from, size_t size) {
    for (size_t i = from; i < size; ++i)
      if (IsRunAt(data, i, size)) return true;
    return false;
  }
  static bool IsHex(unsigned c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  }
  // next: the following unit, ~0u when none; a hex escape before a hex digit
  // closes the literal and opens the next one, which concatenates.
  void PutUnit(unsigned c, bool wide, unsigned next) {
    char buf[24];
    switch (c) {
      case '"':
        Put("\\\"");
        return;
      case '\\':
        Put("\\\\");
        return;
      case '\n':
        Put("\\n");
        return;
      case '\r':
        Put("\\r");
        return;
      case '\t':
        Put("\\t");
        return;
      default:
        break;
    }
    if (c >= 0x20 && c < 0x7F) {
      buf[0] = static_cast<char>(c);
      buf[1] = 0;
      Put(buf);
      return;
    }
    std::snprintf(buf, sizeof(buf), "\\x%X", c);
    Put(buf);
    if (next != ~0u && next != 0 && IsHex(next)) Put(wide ? "\" L\"" : "\" \"");
    (void)next;
  }
  void Put(const char* s) {
    const size_t n = std::strlen(s);
    if (m_size + n + 16 > m_capacity) {
      m_full = true;
      return;
    }
    std::memcpy(m_out + m_size, s, n);
    m_size += n;
  }
  void Put0(const char* s) {
    const size_t n = std::strlen(s);
    if (m_size + n + 1 <= m_capacity) {
      std::memcpy(m_out + m_size, s, n);
      m_size += n;
    }
  }

  char* m_out;
  size_t m_capacity;
  size_t m_size = 0;
  bool m_full = false;
  bool m_closeCall = false;
};

// ---- the run in progress, for the crash and hang reports ----------------------

struct Current {
  volatile LONG active = 0;
  uint64_t seed = 0;
  volatile size_t index = 0;  // 1-based
  size_t count = 0;
  const void* data = nullptr;
  size_t size = 0;  // units
  bool wide = false;
  volatile ULONGLONG startTick = 0;
  DWORD boundMs = 0;
  const BYTE* guardLow = nullptr;  // guard pages of live GuardedBuffers (the last one placed)
  const BYTE* guardHigh = nullptr;
};

Current g_current;
char g_report[1 << 16];
volatile LONG g_reported = 0;

void WriteErr(const char* text, size_t n) {
  DWORD written = 0;
  std::fflush(stdout);
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(n), &written, nullptr);
}

// The report of a run that cannot go on: the input as it is.
void ReportFatal(const char* what) {
  if (InterlockedExchange(&g_reported, 1) != 0) return;
  int n = std::snprintf(g_report, sizeof(g_report),
                        "\n[fuzz] %s while checking input %zu of %zu (seed 0x%llX; replay with "
                        "ZEL_FUZZ_SEED=0x%llX, alone with ZEL_FUZZ_INDEX=%zu). The input (%zu %s):\n",
                        what, g_current.index, g_current.count,
                        static_cast<unsigned long long>(g_current.seed),
                        static_cast<unsigned long long>(g_current.seed), g_current.index, g_current.size,
                        g_current.wide ? "characters" : "bytes");
  if (n < 0) n = 0;
  LiteralWriter writer(g_report + n, sizeof(g_report) - n - 2);
  size_t m = g_current.wide
                 ? writer.Write(static_cast<const wchar_t*>(g_current.data), g_current.size, true)
                 : writer.Write(static_cast<const BYTE*>(g_current.data), g_current.size, false);
  g_report[n + m] = '\n';
  WriteErr(g_report, n + m + 1);
}

const char* FatalName(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
      return "access violation";
    case EXCEPTION_STACK_OVERFLOW:
      return "stack overflow";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
      return "integer division by zero";
    default:
      return "an exception nothing handled";
  }
}

// First chance: a read of a guard page or a spent stack is ours for certain
// and nothing may handle it.
LONG CALLBACK FirstChance(EXCEPTION_POINTERS* info) {
  if (!g_current.active) return EXCEPTION_CONTINUE_SEARCH;
  const DWORD code = info->ExceptionRecord->ExceptionCode;
  if (code == EXCEPTION_STACK_OVERFLOW) {
    ReportFatal("stack overflow");
    TerminateProcess(GetCurrentProcess(), 3);
  }
  if (code == EXCEPTION_ACCESS_VIOLATION && info->ExceptionRecord->NumberParameters >= 2) {
    const BYTE* at = reinterpret_cast<const BYTE*>(info->ExceptionRecord->ExceptionInformation[1]);
    if (g_current.guardLow && at >= g_current.guardLow && at < g_current.guardHigh) {
      ReportFatal("read past the end of the input buffer");
      TerminateProcess(GetCurrentProcess(), 3);
    }
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

// Whatever nothing handled ends the run with the input.
LONG WINAPI Unhandled(EXCEPTION_POINTERS* info) {
  const DWORD code = info->ExceptionRecord->ExceptionCode;
  if (g_current.active) {
    char what[64];
    std::snprintf(what, sizeof(what), "%s (0x%08lX)", FatalName(code),
                  static_cast<unsigned long>(code));
    ReportFatal(what);
    TerminateProcess(GetCurrentProcess(), 3);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

DWORD WINAPI Watchdog(void* stopEvent) {
  while (WaitForSingleObject(static_cast<HANDLE>(stopEvent), 50) == WAIT_TIMEOUT) {
    if (!g_current.active) continue;
    const ULONGLONG start = g_current.startTick;
    if (start != 0 && GetTickCount64() - start > g_current.boundMs) {
      char what[96];
      std::snprintf(what, sizeof(what), "an input took longer than %lu ms",
                    static_cast<unsigned long>(g_current.boundMs));
      ReportFatal(what);
      TerminateProcess(GetCurrentProcess(), 4);
    }
  }
  return 0;
}

// Installs the reports for the length of one run.
class RunGuard {
 public:
  RunGuard(uint64_t seed, size_t count, DWORD boundMs) {
    g_current.seed = seed;
    g_current.count = count;
    g_current.boundMs = boundMs;
    g_current.startTick = 0;
    m_vectored = AddVectoredExceptionHandler(1, FirstChance);
    m_previous = SetUnhandledExceptionFilter(Unhandled);
    m_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_thread = CreateThread(nullptr, 64 * 1024, Watchdog, m_stop, 0, nullptr);
    InterlockedExchange(&g_current.active, 1);
  }
  ~RunGuard() {
    InterlockedExchange(&g_current.active, 0);
    SetEvent(m_stop);
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    CloseHandle(m_stop);
    SetUnhandledExceptionFilter(m_previous);
    RemoveVectoredExceptionHandler(m_vectored);
  }

 private:
  void* m_vectored = nullptr;
  LPTOP_LEVEL_EXCEPTION_FILTER m_previous = nullptr;
  HANDLE m_stop = nullptr;
  HANDLE m_thread = nullptr;
};

// ---- mutation -----------------------------------------------------------------

uint64_t Mix(uint64_t seed, uint64_t index) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull * (index + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

const wchar_t kDefaultDelimiters[] =
    L",;:|/\\ .=#\t\r\n\"'"
    L"\x00FA\x00FB\x00FC\x00FD\x00FE\x00FF\xF0FA\xF0FB\xF0FC\xF0FD\xF0FE\xF0FF";

const wchar_t* const kNumberLimits[] = {L"0",
                                        L"-0",
                                        L"-1",
                                        L"2147483647",
                                        L"2147483648",
                                        L"-2147483648",
                                        L"-2147483649",
                                        L"4294967295",
                                        L"4294967296",
                                        L"9223372036854775807",
                                        L"18446744073709551616",
                                        L"99999999999999999999999999999999",
                                        L"1e308",
                                        L"1e309",
                                        L"-1e-400",
                                        L"0x7FFFFFFF",
                                        L"0xFFFFFFFFFFFFFFFFF",
                                        L".5",
                                        L"1.",
                                        L"NaN",
                                        L"255",
                                        L"256",
                                        L"65535",
                                        L"65536"};

const uint32_t kIntLimits[] = {0,          1,          0x7F,       0x80,       0xFF,
                               0x100,      0x7FFF,     0x8000,     0xFFFF,     0x10000,
                               0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF, 0x40000000};

wchar_t InterestingChar(Mutator& rng, const std::wstring& delimiters) {
  static const wchar_t kSpecial[] = {0,      L' ',   L'\t',  L'\r',  L'\n',  L'"',   L'\'',
                                     L'\\',  L'#',   L'%',   L'&',   L'-',   L'+',   L'.',
                                     L'e',   L'(',   L')',   L',',   0x7F,   0x80,   0xA0,
                                     0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFEFF, 0xFFFE, 0xFFFF};
  switch (rng.Below(5)) {
    case 0:
      return kSpecial[rng.Below(std::size(kSpecial))];
    case 1:
      return delimiters[rng.Below(delimiters.size())];
    case 2:
      return static_cast<wchar_t>(L'0' + rng.Below(10));
    case 3:
      return static_cast<wchar_t>(0x20 + rng.Below(0x5F));
    default:
      return static_cast<wchar_t>(rng.Below(0x10000));
  }
}

// Lengths of inserted runs: mostly short, now and then very long.
size_t RunLength(Mutator& rng) {
  const size_t roll = rng.Below(1000);
  if (roll < 1) return 100000;
  if (roll < 15) return 2048 + rng.Below(4096);
  return 16 + rng.Below(256);
}

template <class Seq>
void EditCommon(Seq& s, const Seq& other, Mutator& rng, unsigned op) {
  const size_t n = s.size();
  switch (op) {
    case 0: {  // delete a range
      if (n == 0) return;
      const size_t at = rng.Below(n);
      const size_t len = 1 + rng.Below(std::min<size_t>(n - at, rng.Below(4) == 0 ? n : 8));
      s.erase(s.begin() + at, s.begin() + at + len);
      return;
    }
    case 1: {  // duplicate a range
      if (n == 0) return;
      const size_t at = rng.Below(n);
      const size_t len = 1 + rng.Below(std::min<size_t>(n - at, 32));
      const Seq part(s.begin() + at, s.begin() + at + len);
      const size_t times = rng.Below(8) == 0 ? 1 + rng.Below(64) : 1;
      const size_t to = rng.Below(n + 1);
      for (size_t t = 0; t < times; ++t) s.insert(s.begin() + to, part.begin(), part.end());
      return;
    }
    case 2: {  // splice: a piece of another sample
      if (other.empty()) return;
      const size_t from = rng.Below(other.size());
      const size_t len = 1 + rng.Below(other.size() - from);
      if (rng.Below(2) == 0) {  // this one's head, the other's tail
        s.erase(s.begin() + rng.Below(n + 1), s.end());
        s.insert(s.end(), other.begin() + from, other.end());
      } else {
        s.insert(s.begin() + rng.Below(n + 1), other.begin() + from, other.begin() + from + len);
      }
      return;
    }
    default: {  // truncate
      if (n == 0) return;
      s.erase(s.begin() + rng.Below(n), s.end());
      return;
    }
  }
}

}  // namespace

uint64_t Mutator::Next() {
  m_state += 0x9E3779B97F4A7C15ull;
  uint64_t z = m_state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Bytes Mutator::MutateBytes(const std::vector<Bytes>& samples) {
  static const Bytes kNone;
  Bytes s = samples.empty() ? Bytes() : samples[Below(samples.size())];
  const Bytes& other = samples.empty() ? kNone : samples[Below(samples.size())];
  const size_t edits = 1 + Below(Below(3) == 0 ? 8 : 2);
  for (size_t e = 0; e < edits; ++e) {
    const size_t n = s.size();
    switch (Below(10)) {
      case 0:  // flip a bit
        if (n) s[Below(n)] ^= static_cast<BYTE>(1u << Below(8));
        break;
      case 1: {  // a byte at a limit, or any
        static const BYTE kBytes[] = {0, 1, 0x7F, 0x80, 0xFF, 0x20, 0x0A, 0x3D, 0x5B, 0x23};
        if (n)
          s[Below(n)] = Below(2) ? kBytes[Below(std::size(kBytes))] : static_cast<BYTE>(Next());
        break;
      }
      case 2:
      case 3: {  // a 16- or 32-bit field at a limit (lengths, counts, offsets)
        if (n < 2) break;
        uint32_t v = kIntLimits[Below(std::size(kIntLimits))];
        if (Below(4) == 0) v = static_cast<uint32_t>(n + Below(3) - 1);
        const size_t width = (n >= 4 && Below(2)) ? 4 : 2;
        const size_t at = Below(n - width + 1);
        for (size_t b = 0; b < width; ++b) s[at + b] = static_cast<BYTE>(v >> (8 * b));
        break;
      }
      case 4: {  // insert bytes
        const size_t at = Below(n + 1);
        if (Below(30) == 0) {
          s.insert(s.begin() + at, RunLength(*this), static_cast<BYTE>(Next()));
        } else {
          const size_t len = 1 + Below(16);
          for (size_t b = 0; b < len; ++b) s.insert(s.begin() + at, static_cast<BYTE>(Next()));
        }
        break;
      }
      case 5:
      case 6:
        EditCommon(s, other, *this, 0);
        break;
      case 7:
        EditCommon(s, other, *this, 1);
        break;
      case 8:
        EditCommon(s, other, *this, 2);
        break;
      default:
        EditCommon(s, other, *this, Below(12) == 0 ? 3 : 0);
        break;
    }
  }
  return s;
}

std::wstring Mutator::MutateText(const std::vector<std::wstring>& samples,
                                 const TextGrammar& grammar) {
  static const std::wstring kNone;
  const std::wstring delimiters =
      grammar.delimiters.empty() ? kDefaultDelimiters : grammar.delimiters;
  std::wstring s = samples.empty() ? std::wstring() : samples[Below(samples.size())];
  const std::wstring& other = samples.empty() ? kNone : samples[Below(samples.size())];
  const size_t edits = 1 + Below(Below(3) == 0 ? 6 : 2);
  for (size_t e = 0; e < edits; ++e) {
    const size_t n = s.size();
    switch (Below(14)) {
      case 0:  // replace a character
        if (n) s[Below(n)] = InterestingChar(*this, delimiters);
        break;
      case 1: {  // insert characters
        const size_t at = Below(n + 1);
        const size_t len = 1 + Below(4);
        for (size_t c = 0; c < len; ++c)
          s.insert(s.begin() + at, InterestingChar(*this, delimiters));
        break;
      }
      case 2:
      case 3: {  // swap a delimiter for another, double it or drop it
        std::vector<size_t> at;
        for (size_t i = 0; i < n; ++i)
          if (delimiters.find(s[i]) != std::wstring::npos) at.push_back(i);
        if (at.empty()) {
          s.insert(s.begin() + Below(n + 1), delimiters[Below(delimiters.size())]);
          break;
        }
        const size_t i = at[Below(at.size())];
        switch (Below(3)) {
          case 0:
            s[i] = delimiters[Below(delimiters.size())];
            break;
          case 1:
            s.insert(s.begin() + i, s[i]);
            break;
          default:
            s.erase(s.begin() + i);
            break;
        }
        break;
      }
      case 4:
      case 5: {  // a number at its limits in place of one of the text's
        const std::wstring limit = kNumberLimits[Below(std::size(kNumberLimits))];
        std::vector<size_t> starts;
        for (size_t i = 0; i < n; ++i)
          if (iswdigit(s[i]) && (i == 0 || !iswdigit(s[i - 1]))) starts.push_back(i);
        if (starts.empty()) {
          s.insert(Below(n + 1), limit);
          break;
        }
        size_t from = starts[Below(starts.size())];
        size_t to = from;
        while (to < n && (iswdigit(s[to]) || s[to] == L'.')) ++to;
        if (from > 0 && s[from - 1] == L'-') --from;
        s.replace(from, to - from, limit);
        break;
      }
      case 6: {  // a very long name
        const size_t len = RunLength(*this);
        std::wstring name(len, static_cast<wchar_t>(L'A' + Below(26)));
        if (!grammar.words.empty() && Below(2)) {
          name = grammar.words[Below(grammar.words.size())];
          while (name.size() < len) name += name;
        }
        s.insert(Below(n + 1), name);
        break;
      }
      case 7: {  // deep nesting, closed or not
        if (grammar.brackets.size() < 2) break;
        const size_t pair = 2 * Below(grammar.brackets.size() / 2);
        const size_t depth = RunLength(*this);
        const size_t at = Below(n + 1);
        const bool closed = Below(2) == 0;
        std::wstring tail = s.substr(at);
        s.erase(at);
        s.append(depth, grammar.brackets[pair]);
        s += tail.substr(0, Below(tail.size() + 1));
        if (closed) s.append(depth, grammar.brackets[pair + 1]);
        break;
      }
      case 8: {  // an unbalanced bracket
        if (grammar.brackets.empty()) break;
        s.insert(s.begin() + Below(n + 1), grammar.brackets[Below(grammar.brackets.size())]);
        break;
      }
      case 9:  // a word of the language
        if (!grammar.words.empty())
          s.insert(Below(n + 1), grammar.words[Below(grammar.words.size())]);
        break;
      case 10:
        EditCommon(s, other, *this, 0);
        break;
      case 11:
        EditCommon(s, other, *this, 1);
        break;
      case 12:
        EditCommon(s, other, *this, 2);
        break;
      default:
        EditCommon(s, other, *this, Below(8) == 0 ? 3 : 0);
        break;
    }
  }
  return s;
}

std::string Literal(const Bytes& bytes) {
  std::string out(bytes.size() * 4 + 256, '\0');
  LiteralWriter writer(&out[0], out.size());
  out.resize(writer.Write(bytes.data(), bytes.size(), false));
  return out;
}

std::string Literal(const std::wstring& text) {
  std::string out(text.size() * 8 + 256, '\0');
  LiteralWriter writer(&out[0], out.size());
  out.resize(writer.Write(text.data(), text.size(), true));
  return out;
}

FuzzOptions FromEnvironment(FuzzOptions options) {
  char value[64];
  if (GetEnvironmentVariableA("ZEL_FUZZ_SEED", value, sizeof(value)) > 0)
    options.seed = std::strtoull(value, nullptr, 0);
  if (GetEnvironmentVariableA("ZEL_FUZZ_COUNT", value, sizeof(value)) > 0)
    options.count = static_cast<size_t>(std::strtoull(value, nullptr, 0));
  if (GetEnvironmentVariableA("ZEL_FUZZ_INDEX", value, sizeof(value)) > 0)
    options.only = static_cast<size_t>(std::strtoull(value, nullptr, 0));
  return options;
}

namespace {

// Every input of one run through the check, the smallest failing one sought.
template <class Input, class Check, class Make>
FuzzResult Run(const std::vector<Input>& samples, const Check& check, const FuzzOptions& given,
               bool report, Make make) {
  const FuzzOptions options = FromEnvironment(given);
  FuzzResult result;
  result.seed = options.seed;
  constexpr bool kWide = std::is_same_v<Input, std::wstring>;

  // The reason an input fails, empty when everything held.
  auto verdict = [&](const Input& input, size_t index) -> std::string {
    g_current.data = input.data();
    g_current.size = input.size();
    g_current.wide = kWide;
    g_current.index = index;
    g_current.startTick = GetTickCount64();
    std::string reason;
    try {
      reason = check(input);
    } catch (const std::exception& e) {
      reason = std::string("threw ") + e.what();
    } catch (...) {
      reason = "threw an exception";
    }
    g_current.startTick = 0;
    return reason;
  };

  const ULONGLONG begun = GetTickCount64();
  RunGuard guard(options.seed, options.count, options.boundMs);
  Input failing;
  // One input alone: the same index gives the same input, whatever the count.
  const size_t first = options.only ? options.only - 1 : 0;
  const size_t end = options.only ? options.only : options.count;
  for (size_t i = first; i < end; ++i) {
    Mutator rng(Mix(options.seed, i));
    const Input input = i < samples.size() ? samples[i] : make(rng);
    ++result.inputs;
    std::string reason = verdict(input, i + 1);
    if (!reason.empty()) {
      result.failedAt = i + 1;
      result.reason = reason;
      failing = input;
      break;
    }
  }
  if (result.failedAt) {
    // Smaller and smaller: drop halves, quarters, ... while the check still fails.
    size_t tries = 0;
    for (size_t chunk = std::max<size_t>(failing.size() / 2, 1); chunk >= 1 && tries < 4000;
         chunk /= 2) {
      for (size_t at = 0; at + chunk <= failing.size() && tries < 4000;) {
        Input smaller = failing;
        smaller.erase(smaller.begin() + at, smaller.begin() + at + chunk);
        ++tries;
        std::string reason = verdict(smaller, result.failedAt);
        if (!reason.empty()) {
          failing = smaller;
          result.reason = reason;
        } else {
          at += chunk;
        }
      }
      if (chunk == 1) break;
    }
    result.smallest = Literal(failing);
  }
  const ULONGLONG took = GetTickCount64() - begun;
  std::printf("[fuzz] seed 0x%llX: %zu inputs in %llu ms%s\n",
              static_cast<unsigned long long>(options.seed), result.inputs,
              static_cast<unsigned long long>(took), result.ok() ? "" : ", one failed");
  std::fflush(stdout);
  if (report && !result.ok()) {
    ADD_FAILURE() << "input " << result.failedAt << " of " << options.count << " (seed 0x"
                  << std::hex << std::uppercase << options.seed << std::dec
                  << ", replay with ZEL_FUZZ_SEED, alone with ZEL_FUZZ_INDEX=" << result.failedAt
                  << ") failed: " << result.reason
                  << "\nsmallest failing input: " << result.smallest;
  }
  return result;
}

}  // namespace

FuzzResult FuzzText(const std::vector<std::wstring>& samples, const TextCheck& check,
                    const FuzzOptions& options, bool report) {
  return Run(samples, check, options, report,
             [&](Mutator& rng) { return rng.MutateText(samples, options.grammar); });
}

FuzzResult FuzzBytes(const std::vector<Bytes>& samples, const BytesCheck& check,
                     const FuzzOptions& options, bool report) {
  return Run(samples, check, options, report,
             [&](Mutator& rng) { return rng.MutateBytes(samples); });
}

// ---- guard pages ------------------------------------------------------------------

namespace {

size_t PageSize() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
}

}  // namespace

GuardedBuffer::GuardedBuffer(size_t capacity) { Reserve(capacity); }

GuardedBuffer::~GuardedBuffer() {
  if (g_current.guardLow == m_base + m_capacity) g_current.guardLow = g_current.guardHigh = nullptr;
  if (m_base) VirtualFree(m_base, 0, MEM_RELEASE);
}

void GuardedBuffer::Reserve(size_t capacity) {
  if (m_base) VirtualFree(m_base, 0, MEM_RELEASE);
  const size_t page = PageSize();
  m_capacity = (std::max<size_t>(capacity, 1) + page - 1) / page * page;
  m_base = static_cast<BYTE*>(
      VirtualAlloc(nullptr, m_capacity + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  DWORD old = 0;
  VirtualProtect(m_base + m_capacity, page, PAGE_NOACCESS, &old);
}

const BYTE* GuardedBuffer::Place(const void* data, size_t size) {
  if (size > m_capacity) Reserve(size * 2);
  BYTE* at = m_base + m_capacity - size;
  if (size) std::memcpy(at, data, size);
  g_current.guardLow = m_base + m_capacity;
  g_current.guardHigh = m_base + m_capacity + PageSize();
  return at;
}

const wchar_t* GuardedBuffer::PlaceText(const std::wstring& text) {
  const size_t size = (text.size() + 1) * sizeof(wchar_t);
  return reinterpret_cast<const wchar_t*>(Place(text.c_str(), size));
}

}  // namespace zel::testing
