// Evaluations per second of compiled conditions of 10 terms over a provider
// with 20 names, next to hand-written C++ doing the same comparisons on the
// same state (the floor). Not a test: run by hand
// (tools/wine-run --prefix P build/bin/core_condition_bench.exe).
// "x floor" is the engine's time over the hand-written code's (how many
// times slower).
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

#include "core/values/ZELConditionEngine.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::g_sink;

// Best of seven runs of `repeat` calls, in calls per second.
template <typename F>
double PerSecond(int repeat, F&& body) {
  return zel::testing::BestOpsPerSecond(7, repeat, [&] {
    for (int i = 0; i < repeat; ++i) body(i);
  });
}

constexpr const wchar_t* kNames =
    L"Pressed,Hot,Enabled,Focused,Checked,Tristate,Selected,Expanded,HasChildren,Visible,"
    L"Level,Count,Index,Width,Height,State,Name,Class,Key,Caption";

// The state a control would hold; the provider makes values from it on
// request, as the Button and the tree items do.
struct State {
  bool flags[10];
  long numbers[5];
  CString texts[5];
};

class StateProvider : public IZELConditionValueProvider {
 public:
  explicit StateProvider(const State& state) : m_state(state) {}
  CZELConditionValue GetConditionValue(int id, int) override {
    if (id < 10) return CZELConditionValue(m_state.flags[id]);
    if (id < 15) return CZELConditionValue(m_state.numbers[id - 10]);
    if (id < 20) return CZELConditionValue(m_state.texts[id - 15]);
    return CZELConditionValue(false);
  }

 private:
  const State& m_state;
};

void Vary(State& s, int i) {
  for (int f = 0; f < 10; ++f) s.flags[f] = ((i >> f) & 1) != 0;
  s.flags[2] = true;   // Enabled
  s.flags[0] = false;  // Pressed
  s.numbers[0] = i & 15;
  s.numbers[1] = i & 3;
}

bool HandMixed(const State& s) {
  return s.flags[2] && !s.flags[0] && (s.flags[1] || s.flags[3]) && s.numbers[0] > 2 && s.numbers[0] <= 10 &&
         s.numbers[1] != 0 && _wcsicmp(s.texts[0], L"OPEN") == 0 && _wcsnicmp(s.texts[1], L"AB", 2) == 0 &&
         !s.flags[4];
}

bool HandFlags(const State& s) {
  return s.flags[2] && !s.flags[0] && (s.flags[1] || s.flags[3]) && s.numbers[0] > 2 && s.numbers[0] <= 10 &&
         s.numbers[1] != 0 && !s.flags[4] && s.flags[6] == s.flags[7] && s.numbers[2] < s.numbers[3];
}

void Measure(const char* what, CZELConditionEngine& engine, const wchar_t* text, bool (*hand)(const State&)) {
  CZELCondition condition;
  if (!engine.Parse(text, condition)) {
    printf("%s: does not compile\n", what);
    return;
  }
  State state{};
  state.texts[0] = L"Open";
  state.texts[1] = L"abcdef";
  state.texts[2] = L"Item";
  state.texts[3] = L"K42";
  state.texts[4] = L"Caption";
  state.numbers[2] = 3;
  state.numbers[3] = 4;
  StateProvider provider(state);

  // Both must agree before their speeds are compared.
  for (int i = 0; i < 4096; ++i) {
    Vary(state, i);
    bool result = false;
    if (!CZELConditionEngine::Evaluate(condition, &result, &provider, 0) || result != hand(state)) {
      printf("%s: the engine and the hand-written code disagree at %d\n", what, i);
      return;
    }
  }

  const int repeat = 200000;
  const double engineRate = PerSecond(repeat, [&](int i) {
    Vary(state, i);
    bool result = false;
    CZELConditionEngine::Evaluate(condition, &result, &provider, 0);
    g_sink = g_sink + result;
  });
  const double handRate = PerSecond(repeat, [&](int i) {
    Vary(state, i);
    g_sink = g_sink + hand(state);
  });
  printf("%-34s %14.0f %14.0f %10.1f\n", what, engineRate, handRate, handRate / engineRate);
}

}  // namespace

int main() {
  CZELConditionEngine engine(kNames);
  printf("%-34s %14s %14s %10s\n", "condition (10 terms, 20 names)", "engine eval/s", "hand eval/s",
         "x floor");
  Measure("flags, numbers and texts", engine,
          L"Enabled AND NOT Pressed AND (Hot OR Focused) AND Level > 2 AND Level <= 10 AND Count # 0 AND "
          L"State = 'Open' AND Name STARTS WITH 'ab' AND NOT Checked",
          HandMixed);
  Measure("flags and numbers only", engine,
          L"Enabled AND NOT Pressed AND (Hot OR Focused) AND Level > 2 AND Level <= 10 AND Count # 0 AND "
          L"NOT Checked AND Selected = Expanded AND Index < Width",
          HandFlags);

  CZELCondition condition;
  const double parseRate = PerSecond(20000, [&](int) {
    g_sink = g_sink + engine.Parse(L"Enabled AND NOT Pressed AND (Hot OR Focused) AND Level > 2 AND "
                                   L"Level <= 10 AND Count # 0 AND State = 'Open' AND Name STARTS WITH "
                                   L"'ab' AND NOT Checked",
                                   condition);
  });
  printf("%-34s %14.0f\n", "compilations/s of the first", parseRate);
  return 0;
}
