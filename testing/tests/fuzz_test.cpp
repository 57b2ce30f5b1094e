#include "zel/testing/Fuzz.h"
#include "zel/testing/ProcessRunner.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <set>

using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
using zel::testing::GuardedBuffer;
using zel::testing::Literal;
using zel::testing::Mutator;

namespace {

FuzzOptions Count(size_t count) {
  FuzzOptions options;
  options.count = count;
  return options;
}

// A record reader that trusts its length field: the broken bound the
// robustness tests are there to catch.
std::string TrustingReader(const Bytes& bytes) {
  if (bytes.size() < 2) return {};
  const size_t length = bytes[0] | (bytes[1] << 8);
  return length > bytes.size() - 2 ? "length field past the end" : "";
}

// The child side of the tests that must end a process: chosen by the parent
// through ZEL_FUZZ_CHILD.
std::string ChildMode() {
  char value[32] = {};
  GetEnvironmentVariableA("ZEL_FUZZ_CHILD", value, sizeof(value));
  return value;
}

zel::testing::ProcessResult RunChild(const char* mode, const wchar_t* test) {
  SetEnvironmentVariableA("ZEL_FUZZ_CHILD", mode);
  SetEnvironmentVariableA("ZEL_FUZZ_SEED", nullptr);
  SetEnvironmentVariableA("ZEL_FUZZ_COUNT", nullptr);
  SetEnvironmentVariableA("ZEL_FUZZ_INDEX", nullptr);
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  zel::testing::ProcessOptions options;
  options.captureOutput = true;
  auto result =
      zel::testing::RunProcess(std::wstring(L"\"") + self + L"\" --gtest_filter=" + test, options);
  SetEnvironmentVariableA("ZEL_FUZZ_CHILD", nullptr);
  return result;
}

}  // namespace

// The run's settings without the overrides of a run by hand, for the length of a test.
class WithoutOverrides {
 public:
  WithoutOverrides() {
    for (int i = 0; i < kCount; ++i) {
      m_had[i] = GetEnvironmentVariableA(kNames[i], m_values[i], sizeof(m_values[i])) > 0;
      SetEnvironmentVariableA(kNames[i], nullptr);
    }
  }
  ~WithoutOverrides() {
    for (int i = 0; i < kCount; ++i)
      if (m_had[i]) SetEnvironmentVariableA(kNames[i], m_values[i]);
  }

 private:
  static constexpr int kCount = 3;
  static constexpr const char* kNames[kCount] = {"ZEL_FUZZ_SEED", "ZEL_FUZZ_COUNT",
                                                 "ZEL_FUZZ_INDEX"};
  bool m_had[kCount] = {};
  char m_values[kCount][64] = {};
};

TEST(Fuzz, InputsDependOnlyOnTheSeedAndTheSamplesComeFirst) {
  WithoutOverrides fixed;
  auto collect = [](uint64_t seed) {
    std::vector<std::wstring> seen;
    FuzzOptions options = Count(300);
    options.seed = seed;
    FuzzText(
        {L"RGB(1,2,3)", L"Red"},
        [&](const std::wstring& t) {
          seen.push_back(t);
          return std::string();
        },
        options);
    return seen;
  };
  const auto first = collect(7);
  ASSERT_GE(first.size(), 300u);
  EXPECT_EQ(first[0], L"RGB(1,2,3)");
  EXPECT_EQ(first[1], L"Red");
  EXPECT_EQ(collect(7), first);
  EXPECT_NE(collect(8), first);
  // Mutated, and varied.
  const std::set<std::wstring> distinct(first.begin(), first.end());
  EXPECT_GT(distinct.size(), 200u);
}

// A run that died is replayed input by input: the index alone gives the
// input the whole run gave at that place, samples and mutated inputs alike.
TEST(Fuzz, OneInputIsReplayedAloneByItsIndex) {
  WithoutOverrides fixed;
  const std::vector<std::wstring> samples = {L"RGB(1,2,3)", L"Red"};
  auto collect = [&](const FuzzOptions& options) {
    std::vector<std::wstring> seen;
    FuzzText(
        samples,
        [&](const std::wstring& t) {
          seen.push_back(t);
          return std::string();
        },
        options);
    return seen;
  };
  const auto all = collect(Count(300));
  ASSERT_EQ(all.size(), 300u);
  for (size_t index : {size_t(1), size_t(2), size_t(46), size_t(300)}) {
    FuzzOptions options = Count(300);
    options.only = index;
    EXPECT_EQ(collect(options), std::vector<std::wstring>{all[index - 1]}) << index;
  }
  // Through the environment, as a replay by hand gives it; beyond the count too.
  SetEnvironmentVariableA("ZEL_FUZZ_INDEX", "200");
  EXPECT_EQ(collect(Count(10)), std::vector<std::wstring>{all[199]});
  SetEnvironmentVariableA("ZEL_FUZZ_INDEX", nullptr);
  // A failure is reported with the index that replays it.
  const size_t firstSame = std::find(all.begin(), all.end(), all[45]) - all.begin() + 1;
  const auto result = FuzzText(
      samples, [&](const std::wstring& t) { return t == all[45] ? "this one" : ""; }, Count(300),
      false);
  EXPECT_EQ(result.failedAt, firstSame);
}

TEST(Fuzz, TextMutationsReachTheGrammarsLimits) {
  zel::testing::TextGrammar grammar;
  grammar.brackets = L"()";
  grammar.words = {L"AND"};
  bool deep = false, longName = false, limit = false, word = false, nul = false;
  Mutator rng(1);
  for (int i = 0; i < 20000; ++i) {
    const std::wstring t = rng.MutateText({L"F(1,2)"}, grammar);
    deep |= t.find(std::wstring(100, L'(')) != std::wstring::npos;
    longName |=
        t.find(std::wstring(100, t.empty() ? L'?' : L'A')) != std::wstring::npos || t.size() > 4000;
    limit |= t.find(L"2147483648") != std::wstring::npos;
    word |= t.find(L"AND") != std::wstring::npos;
    nul |= t.find(L'\0') != std::wstring::npos;
  }
  EXPECT_TRUE(deep && longName && limit && word && nul) << deep << longName << limit << word << nul;
}

TEST(Fuzz, ATrustedLengthFieldIsCaughtAndMadeSmall) {
  WithoutOverrides fixed;
  Bytes sample = {5, 0, 'h', 'e', 'l', 'l', 'o', 3, 0, 'a', 'b', 'c'};
  // The sample is sound; mutated lengths are not.
  ASSERT_EQ(TrustingReader(sample), "");
  const auto result = FuzzBytes({sample}, TrustingReader, Count(100000), false);
  ASSERT_FALSE(result.ok());
  EXPECT_LT(result.failedAt, 1000u);
  EXPECT_EQ(result.reason, "length field past the end");
  // At most the two length bytes and one byte of text are left.
  EXPECT_LE(result.smallest.size(), 20u) << result.smallest;
}

TEST(Fuzz, TheSmallestFailingTextIsReportedAsALiteral) {
  WithoutOverrides fixed;
  auto nested = [](const std::wstring& t) {
    return t.find(L"((") != std::wstring::npos ? "nested" : "";
  };
  const auto result = FuzzText(
      {L"F(1)", L"G((2))x"}, [&](const std::wstring& t) { return std::string(nested(t)); },
      Count(1000), false);
  EXPECT_EQ(result.failedAt, 2u);  // the second sample itself
  EXPECT_EQ(result.smallest, "L\"((\"");
  // A check that throws fails its input too.
  const auto thrown = FuzzText(
      {L"x"}, [](const std::wstring&) -> std::string { throw std::runtime_error("boom"); },
      Count(10), false);
  EXPECT_EQ(thrown.failedAt, 1u);
  EXPECT_EQ(thrown.reason, "threw boom");
}

TEST(Fuzz, LiteralsReplayAsTableRows) {
  struct Case {
    Bytes bytes;
    const char* literal;
  };
  const Case cases[] = {
      {{}, "\"\""},
      {{'A', 0, '1', '"', '\\', 0xFF}, "\"A\\x0\" \"1\\\"\\\\\\xFF\""},
      {Bytes(20, '('), "std::string(20, '(')"},
      {{'a', 'b', '(', '(', '(', '(', '(', '(', '(', '(', '(', '(', '(', '(', '(', '(', '(', '(',
        'z'},
       "std::string(\"ab\") + std::string(16, '(') + \"z\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Literal(c.bytes), c.literal);
  EXPECT_EQ(Literal(std::wstring(L"x\xD800"
                                 L"b\xF0FE")),
            "L\"x\\xD800\" L\"b\\xF0FE\"");
  EXPECT_EQ(Literal(std::wstring(17, L'\'')), "std::wstring(17, L'\\'')");
}

TEST(Fuzz, GuardedBufferEndsAtANoAccessPage) {
  GuardedBuffer buffer(16);
  const char text[] = "abc";
  const BYTE* p = buffer.Place(text, 3);
  EXPECT_EQ(std::memcmp(p, "abc", 3), 0);
  MEMORY_BASIC_INFORMATION info = {};
  ASSERT_NE(VirtualQuery(p + 3, &info, sizeof(info)), 0u);
  EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_NOACCESS));
  ASSERT_NE(VirtualQuery(p, &info, sizeof(info)), 0u);
  EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_READWRITE));
  // Larger inputs grow the buffer; text keeps its NUL as the last character.
  const std::wstring big(10000, L'x');
  const wchar_t* w = buffer.PlaceText(big);
  EXPECT_EQ(std::wstring(w), big);
  ASSERT_NE(VirtualQuery(w + big.size() + 1, &info, sizeof(info)), 0u);
  EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_NOACCESS));
}

TEST(Fuzz, AReadPastTheBufferEndsTheRunWithTheInput) {
  if (ChildMode() == "overread") {
    GuardedBuffer buffer;
    FuzzBytes(
        {{'o', 'k'}},
        [&](const Bytes& b) {
          const BYTE* p = buffer.Place(b);
          volatile BYTE sum = 0;
          // Reads one byte too many once the input ends in 'k'.
          const size_t n = (!b.empty() && b.back() == 'k') ? b.size() + 1 : b.size();
          for (size_t i = 0; i < n; ++i) sum = sum + p[i];
          return std::string();
        },
        Count(10));
    return;
  }
  const auto result = RunChild("overread", L"Fuzz.AReadPastTheBufferEndsTheRunWithTheInput");
  ASSERT_TRUE(result.bFinished);
  EXPECT_NE(result.ExitCode(), 0);
  EXPECT_NE(
      result.output.find("read past the end of the input buffer while checking input 1 of 10"),
      std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("seed 0x5EED2026"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("alone with ZEL_FUZZ_INDEX=1)"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("\"ok\""), std::string::npos) << result.output;
}

TEST(Fuzz, AnInputPastTheTimeBoundEndsTheRunWithTheInput) {
  if (ChildMode() == "hang") {
    FuzzOptions options = Count(10);
    options.boundMs = 300;
    FuzzText(
        {L"fine", L"stuck"},
        [](const std::wstring& t) {
          if (t == L"stuck") Sleep(5000);
          return std::string();
        },
        options);
    return;
  }
  const auto result = RunChild("hang", L"Fuzz.AnInputPastTheTimeBoundEndsTheRunWithTheInput");
  ASSERT_TRUE(result.bFinished);
  EXPECT_LT(result.dwElapsedMs, 4500u);
  EXPECT_NE(result.ExitCode(), 0);
  EXPECT_NE(result.output.find("an input took longer than 300 ms while checking input 2 of 10"),
            std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("L\"stuck\""), std::string::npos) << result.output;
}
