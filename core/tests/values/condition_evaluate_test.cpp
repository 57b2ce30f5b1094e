// CZELConditionEngine::Evaluate: compiled conditions run against value
// providers that answer flags, numbers, texts and typed values.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/values/ZELConditionEngine.h"
#include "core/values/ZELData.h"
#include "core/values/ZELDataBool.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"

namespace {

// Known names by id, other words from a map; records every question.
class FakeProvider : public IZELConditionValueProvider {
 public:
  std::vector<CZELConditionValue> known;
  std::map<std::wstring, CZELConditionValue> fields;
  std::vector<int> askedIds;
  std::vector<std::wstring> askedFields;
  std::vector<int> contexts;

  CZELConditionValue GetConditionValue(int id, int context) override {
    askedIds.push_back(id);
    contexts.push_back(context);
    if (id < 0 || id >= static_cast<int>(known.size())) return CZELConditionValue(false);
    return known[id];
  }
  CZELConditionValue GetFieldValue(LPCWSTR name, int context) override {
    askedFields.push_back(name);
    contexts.push_back(context);
    auto it = fields.find(name);
    if (it == fields.end()) return IZELConditionValueProvider::GetFieldValue(name, context);
    return it->second;
  }
};

// Answers only known names; other words get the interface's default.
class ButtonLikeProvider : public IZELConditionValueProvider {
 public:
  bool hot = false;
  CZELConditionValue GetConditionValue(int id, int) override { return CZELConditionValue(id == 1 && hot); }
};

struct Outcome {
  bool ran;
  bool result;
};

Outcome Evaluate(CZELConditionEngine& engine, const wchar_t* text, IZELConditionValueProvider* provider,
            int context = 0) {
  CZELCondition condition;
  engine.Parse(text, condition);
  bool result = false;
  const bool ran = CZELConditionEngine::Evaluate(condition, &result, provider, context);
  return {ran, result};
}

constexpr const wchar_t* kTreeNames =
    L"Checked,Hot,Enabled,Selected,Expanded,HasChildren,HasOnlyBranches,HasOnlyLeaves,Level,Class,"
    L"ParentClass,Key,ParentKey,Text";

class ConditionEvaluate : public testing::Test {
 protected:
  ConditionEvaluate() : engine(kTreeNames) {
    provider.known.assign(14, CZELConditionValue(false));
  }
  void Set(const wchar_t* name, const CZELConditionValue& value) {
    provider.known[engine.GetNameId(name)] = value;
  }
  void Expect(const wchar_t* text, bool expected) {
    const Outcome outcome = Evaluate(engine, text, &provider);
    EXPECT_TRUE(outcome.ran) << text;
    EXPECT_EQ(outcome.result, expected) << text;
  }

  CZELConditionEngine engine;
  FakeProvider provider;
};

TEST_F(ConditionEvaluate, FlagsNumbersAndTexts) {
  Set(L"Hot", true);
  Set(L"Level", 2L);
  Set(L"Text", CZELConditionValue(L"ABC"));
  Set(L"Key", CZELConditionValue(L"42"));
  Set(L"Class", CZELConditionValue(L"No"));
  struct {
    const wchar_t* text;
    bool result;
  } cases[] = {
      {L"Hot", true},
      {L"NOT Hot", false},
      {L"hot AND NOT checked", true},
      {L"Level > 1", true},
      {L"Level >= 2 AND Level <= 2 AND Level < 3 AND NOT (Level GT 2)", true},
      {L"NOT Level GT 2", false},  // (NOT Level) GT 2
      {L"Level = '2'", true},    // numeric text: numbers compared
      {L"Level = '2.0'", false},  // "2" and "2.0" compared as texts
      {L"Level # 3", true},
      {L"Text = 'abc'", true},
      {L"Text STARTS WITH 'a'", true},
      {L"Text ENDS WITH 'bc' AND Text CONTAINS 'B'", true},
      {L"Text STARTS WITH 'b'", false},
      {L"Key = 42", true},  // a numeric text answer is a number
      {L"Key > 5", true},
      {L"Class", true},     // the text "No" is true
      {L"Checked = 1", false},
      {L"Checked = '0'", true},  // the quoted '0' is the flag false
      {L"Checked OR Hot AND Level > 1", true},
      {L"(Checked OR Hot) AND Level > 5", false},
      {L"Selected = Expanded", true},
      // An unfinished group is dropped whole, so its operand cannot decide.
      {L"Checked AND (Hot", false},
      {L"ParentKey = ''", false},  // '' does not compile as an operand; "ParentKey" alone is false
  };
  for (const auto& c : cases) Expect(c.text, c.result);

  Set(L"Checked", true);
  Expect(L"Checked = 1", true);
  Expect(L"Checked = '0'", false);
}

TEST_F(ConditionEvaluate, ProviderSeesIdsWordsAndContext) {
  Set(L"Hot", true);
  provider.fields[L"COLOR"] = CZELConditionValue(L"Red");
  const Outcome outcome = Evaluate(engine, L"Hot OR color = 'red' OR Size", &provider, 7);
  EXPECT_TRUE(outcome.ran);
  EXPECT_TRUE(outcome.result);
  // Every call is made, whatever the result; words arrive upper case.
  EXPECT_EQ(provider.askedIds, std::vector<int>{1});
  EXPECT_EQ(provider.askedFields, (std::vector<std::wstring>{L"COLOR", L"SIZE"}));
  EXPECT_EQ(provider.contexts, (std::vector<int>{7, 7, 7}));
}

TEST(ConditionEvaluateDefaults, UnknownWordsAreFalse) {
  CZELConditionEngine engine(L"Pressed,Hot,Enabled,Focused,Checked,Tristate");
  ButtonLikeProvider button;
  button.hot = true;
  struct {
    const wchar_t* text;
    bool result;
  } cases[] = {
      {L"Color", false},
      {L"NOT Color", true},
      {L"Hot AND Color", false},
      {L"Color = 0", true},  // the default answer is the flag false
      {L"Hot", true},
      {L"Tristate OR Focused", false},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Evaluate(engine, c.text, &button);
    EXPECT_TRUE(outcome.ran) << c.text;
    EXPECT_EQ(outcome.result, c.result) << c.text;
  }
}

TEST(ConditionEvaluateDefaults, EmptyAndFailedConditions) {
  CZELConditionEngine engine(L"Hot");
  ButtonLikeProvider button;
  CZELCondition empty;
  bool result = true;
  EXPECT_TRUE(CZELConditionEngine::Evaluate(empty, &result, &button, 0));
  EXPECT_FALSE(result);

  // A text that does not compile leaves an empty program: false, with success.
  for (const wchar_t* text : {L"", L"(", L"NOT", L"''", L"= 2"}) {
    CZELCondition condition;
    EXPECT_FALSE(engine.Parse(text, condition)) << text;
    result = true;
    EXPECT_TRUE(CZELConditionEngine::Evaluate(condition, &result, &button, 0)) << text;
    EXPECT_FALSE(result) << text;
  }

  // Without a provider (or a place for the answer) nothing runs and the
  // answer keeps its default.
  CZELCondition condition;
  ASSERT_TRUE(engine.Parse(L"NOT Hot", condition));
  result = true;
  EXPECT_FALSE(CZELConditionEngine::Evaluate(condition, &result, nullptr, 0));
  EXPECT_TRUE(result);
  EXPECT_FALSE(CZELConditionEngine::Evaluate(condition, nullptr, &button, 0));
}

// A provider answering from typed values the way a tree item answers its
// fields: the value's internal text, so numeric texts become numbers.
class TypedProvider : public IZELConditionValueProvider {
 public:
  std::map<std::wstring, std::unique_ptr<CZELData>> fields;

  CZELData* Add(const wchar_t* name, int type, const wchar_t* internal) {
    std::unique_ptr<CZELData> data(CZELData::CreateByType(type));
    if (internal) data->SetInternal(internal);
    CZELData* raw = data.get();
    CString key(name);
    key.MakeUpper();
    fields[std::wstring(key.GetString())] = std::move(data);
    return raw;
  }
  CZELConditionValue GetConditionValue(int, int) override { return CZELConditionValue(false); }
  CZELConditionValue GetFieldValue(LPCWSTR name, int context) override {
    auto it = fields.find(name);
    if (it == fields.end()) return IZELConditionValueProvider::GetFieldValue(name, context);
    return CZELConditionValue(it->second->GetInternal().GetString());
  }
};

TEST(ConditionEvaluateTyped, ValuesOfEachKind) {
  CZELConditionEngine engine(L"");
  TypedProvider item;
  item.Add(L"Done", CZELData::typeBool, L"1");
  item.Add(L"Open", CZELData::typeBool, L"0");
  item.Add(L"Amount", CZELData::typeNumber, L"42");
  item.Add(L"Price", CZELData::typeNumber, L"12.50");
  item.Add(L"Owed", CZELData::typeNumber, nullptr);  // a new Number: 0
  item.Add(L"Name", CZELData::typeText, L"Smith");
  item.Add(L"Code", CZELData::typeTextNoCase, L"007");
  item.Add(L"Due", CZELData::typeDate, L"20000");
  item.Add(L"Big", CZELData::typeNumber, L"123456789012345678901234567890");
  struct {
    const wchar_t* text;
    bool result;
  } cases[] = {
      {L"Done AND NOT Open", true},
      {L"Done = 1 AND Open = 0", true},
      {L"Amount > 40 AND Amount < 100 AND Amount = '42'", true},
      {L"Price = '12.50'", true},
      // A decimal text is a text: it compares by its characters.
      {L"Price > 9", false},
      {L"Price STARTS WITH '12.'", true},
      {L"Owed = 0 AND NOT Owed", true},
      {L"name = 'SMITH' AND Name STARTS 'sm' AND Name ENDS 'TH'", true},
      {L"Code = 7", true},  // a numeric text is a number, leading zeros and all
      {L"Code CONTAINS '00'", true},
      {L"Big > '123456789012345678901234567889' AND Big < '123456789012345678901234567891'", true},
      {L"Big = '0123456789012345678901234567890'", true},
      {L"Big = 2147483647", false},  // a number in the text stops at the long's range
      {L"Due > 19999 AND Due < 20001", true},
      {L"Missing", false},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Evaluate(engine, c.text, &item);
    EXPECT_TRUE(outcome.ran) << c.text;
    EXPECT_EQ(outcome.result, c.result) << c.text;
  }
}

}  // namespace
