// The condition language over mutated input: what compiles runs, what does
// not compile leaves the condition empty, and a compiled text compiles again
// to the same program.
#include <gtest/gtest.h>

#include <string>

#include "core/helpers/ZELStringBuffer.h"
#include "core/values/ZELConditionEngine.h"
#include "core/values/ZELConditionValueProvider.h"
#include "zel/testing/Fuzz.h"

namespace {

// Known names answer by id; other words read as texts of their own.
class Provider : public IZELConditionValueProvider {
 public:
  CZELConditionValue GetConditionValue(int id, int) override {
    return id % 2 ? CZELConditionValue(true) : CZELConditionValue(static_cast<long>(id));
  }
  CZELConditionValue GetFieldValue(LPCWSTR name, int) override { return CZELConditionValue(name); }
};

std::wstring Program(const CZELCondition& condition) {
  CZELStringBuffer out;
  condition.WriteProgram(out, L';', L':');
  return std::wstring(out.GetString());
}

}  // namespace

TEST(ValuesRobustness, Conditions) {
  CZELConditionEngine engine(L"Pressed,Hot,Enabled,Color");
  Provider provider;
  zel::testing::GuardedBuffer buffer;
  zel::testing::FuzzOptions options;
  options.grammar.brackets = L"()";
  options.grammar.delimiters = L" '\"=<>!";
  options.grammar.words = {L" AND ",    L" OR ",       L"NOT ",  L"<>",  L">=",
                           L" STARTS ", L" CONTAINS ", L"'red'", L"Hot", L"12.5"};
  zel::testing::FuzzText(
      {L"Hot AND NOT Pressed", L"(Enabled OR Hot) AND Color = 'red'",
       L"Width >= 10 AND Name STARTS 'ab'", L"NOT (Hot OR (Pressed AND Color <> \"x\"))"},
      [&](const std::wstring& text) {
        CZELCondition condition;
        const bool ok = engine.Parse(buffer.PlaceText(text), condition);
        if (!ok)
          return std::string(condition.IsEmpty() ? "" : "a failed compilation left a program");
        bool result = false;
        if (!condition.IsEmpty() &&
            !CZELConditionEngine::Evaluate(condition, &result, &provider, 0))
          return std::string("a compiled program did not run");
        CZELCondition again;
        if (!engine.Parse(condition.GetText(), again) || Program(again) != Program(condition))
          return std::string("the compiled text compiles differently");
        return std::string();
      },
      options);
}
