// CZELConditionValue: kinds made from texts, text forms, truth, order and
// text matching.
#include <gtest/gtest.h>

#include <string>

#include "core/values/ZELConditionValue.h"

namespace {

// Takes the length from the CString, so texts are compared in full, including characters beyond
// ASCII.
std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

using V = CZELConditionValue;

// Just "0" and "1" become flags; "00" is already a number. Minus signs in front of digits still
// count as numeric, while a lone '-', a trailing '-', a '+', a point or an exponent makes a text.
// Words are not interpreted: "No" and "false" are true.
TEST(ConditionValue, KindsMadeFromText) {
  struct {
    const wchar_t* text;
    BYTE type;
    const wchar_t* textForm;
    bool truth;
  } cases[] = {
      {L"1", V::TypeFlag, L"1", true},
      {L"0", V::TypeFlag, L"0", false},
      // The empty text is numeric: the number 0, with an empty kept text.
      {L"", V::TypeNumber, L"0", false},
      {L"12", V::TypeNumber, L"12", true},
      {L"-5", V::TypeNumber, L"-5", true},
      {L"00", V::TypeNumber, L"00", false},
      {L"-0", V::TypeNumber, L"-0", false},
      // Read by the decimal reader, which takes no second sign: 0.
      {L"--5", V::TypeNumber, L"--5", false},
      {L"12345678901234567890", V::TypeNumber, L"12345678901234567890", true},
      {L"1.5", V::TypeText, L"1.5", true},
      {L"+5", V::TypeText, L"+5", true},
      {L"5-", V::TypeText, L"5-", true},
      {L"-", V::TypeText, L"-", true},
      {L"1E3", V::TypeText, L"1E3", true},
      {L"No", V::TypeText, L"No", true},
      {L"false", V::TypeText, L"false", true},
      {L"0abc", V::TypeText, L"0abc", false},
      {L" 1", V::TypeText, L" 1", true},
  };
  for (const auto& c : cases) {
    const V value(c.text);
    EXPECT_EQ(value.GetType(), c.type) << c.text;
    // The text form repeats the source, leading zeros included. The empty text is the exception:
    // it reads "0" here, while GetSourceText below still returns it empty.
    EXPECT_EQ(W(value.GetText()), c.textForm) << c.text;
    EXPECT_EQ(value.IsTrue(), c.truth) << c.text;
    EXPECT_EQ(W(value.GetSourceText()), c.text) << c.text;
    // The CString constructor must reach the same kind and truth as the pointer one.
    const V shared{CString(c.text)};
    EXPECT_EQ(shared.GetType(), c.type) << c.text;
    EXPECT_EQ(shared.IsTrue(), c.truth) << c.text;
  }
  // The cast selects the constructor that takes a text pointer. Null is treated as the empty text,
  // hence a number.
  EXPECT_EQ(V(static_cast<LPCWSTR>(nullptr)).GetType(), V::TypeNumber);
}

TEST(ConditionValue, NumbersFromText) {
  EXPECT_EQ(V(L"-5").GetNumber().Compare(zel::Number(-5L)), 0);
  EXPECT_EQ(V(L"007").GetNumber().Compare(zel::Number(7L)), 0);
  EXPECT_EQ(V(L"").GetNumber().Compare(zel::Number(0L)), 0);
  // This value is beyond a signed 64-bit integer, so it shows that the digits are not forced
  // through a native integer type.
  EXPECT_EQ(V(L"12345678901234567890").GetNumber().ToString(0).str(), "12345678901234567890");
  EXPECT_EQ(V(L"abc").GetNumber().Compare(zel::Number()), 0);
  // "--5" counts as a number by its kind but has no readable value, so it gives the same number as
  // "abc" does.
  EXPECT_EQ(V(L"--5").GetNumber().Compare(zel::Number()), 0);
}

// A bool makes a flag and an int or a long makes a number, so true and 1L have the same text form
// but different types.
TEST(ConditionValue, TextFormsOfMadeValues) {
  EXPECT_EQ(W(V().GetText()), L"");
  EXPECT_EQ(W(V(true).GetText()), L"1");
  EXPECT_EQ(W(V(false).GetText()), L"0");
  EXPECT_EQ(W(V(12L).GetText()), L"12");
  // Written as a subtraction because 2147483648 does not fit a 32-bit long, so the smallest long
  // cannot be written as one negated literal.
  EXPECT_EQ(W(V(-2147483647L - 1).GetText()), L"-2147483648");
  EXPECT_EQ(W(V(0).GetText()), L"0");
  EXPECT_EQ(V().GetType(), V::TypeNone);
  EXPECT_EQ(V(true).GetType(), V::TypeFlag);
  EXPECT_EQ(V(3).GetType(), V::TypeNumber);
  EXPECT_FALSE(V().IsTrue());
  EXPECT_TRUE(V(-1L).IsTrue());
  EXPECT_FALSE(V(0L).IsTrue());
}

// Reduces a comparison result to -1, 0 or 1, so the table depends on the sign and not on the size
// of what Compare returns.
int Sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

// An empty value sorts before everything else. Flags and numbers compare by value, so 2 comes
// before "10". As soon as one side is a text, the text forms decide: 10 comes before "9x" because
// '1' is below '9', and 2 before "2.0" because it is the shorter.
TEST(ConditionValue, Order) {
  struct {
    V a;
    V b;
    int sign;
    // Names the row in a failure message. The text forms would not do, since a flag, a number and
    // a flag made from text can all read "1".
    const char* what;
  } cases[] = {
      {V(), V(), 0, "none, none"},
      {V(), V(false), -1, "none sorts first"},
      {V(), V(L""), -1, "none before number"},
      {V(), V(L"abc"), -1, "none before text"},
      {V(false), V(), 1, "flag after none"},
      {V(L"abc"), V(), 1, "text after none"},
      {V(true), V(false), 1, "flags"},
      {V(true), V(L"1"), 0, "flag and flag from text"},
      {V(true), V(1L), 0, "flag and number"},
      {V(true), V(2L), -1, "flag below number"},
      {V(3L), V(false), 1, "number above flag"},
      {V(2L), V(L"2"), 0, "number and numeric text"},
      {V(2L), V(L"10"), -1, "numbers by value"},
      {V(L"-5"), V(L"-40"), 1, "negative numbers"},
      {V(L"12345678901234567890"), V(L"12345678901234567891"), -1, "long numbers"},
      {V(L"012345678901234567890"), V(L"12345678901234567890"), 0, "long numbers by value"},
      {V(L"99999999999"), V(5L), 1, "long number and small"},
      {V(L"--5"), V(L"--5"), 0, "same odd number"},
      // Anything against a text: text forms, without regard to case.
      {V(2L), V(L"2.0"), -1, "number and decimal text"},
      {V(10L), V(L"9x"), -1, "number and text"},
      {V(L"abc"), V(L"ABC"), 0, "texts ignore case"},
      {V(L"abc"), V(L"abd"), -1, "texts"},
      {V(true), V(L"1x"), -1, "flag and text"},
      {V(L"Yes"), V(true), 1, "text and flag"},
  };
  for (const auto& c : cases) EXPECT_EQ(Sign(c.a.Compare(c.b)), c.sign) << c.what;
}

// Matching works on text forms and ignores case, so numbers and flags take part: 1234 ends with
// 34. A default-made value has an empty text form and is found in every text, unlike a value made
// from the empty text.
TEST(ConditionValue, TextMatching) {
  struct {
    V a;
    V b;
    bool starts;
    bool ends;
    bool contains;
  } cases[] = {
      {V(L"Hello"), V(L"he"), true, false, true},
      {V(L"Hello"), V(L"LO"), false, true, true},
      {V(L"Hello"), V(L"ELL"), false, false, true},
      {V(L"ABAB"), V(L"ab"), true, true, true},
      // The empty text is the number 0, whose text form is "0".
      {V(L"Hello"), V(L""), false, false, false},
      {V(L"10"), V(L""), false, true, true},
      {V(L"Hi"), V(L"Hiya"), false, false, false},
      {V(1234L), V(L"12"), true, false, true},
      {V(1234L), V(34L), false, true, true},
      {V(true), V(L"1"), true, true, true},
      {V(), V(L"x"), false, false, false},
      {V(L"x"), V(), true, true, true},
      // Texts beyond ASCII take the upper-casing copies.
      {V(L"10 \u20ac net"), V(L"10 \u20ac"), true, false, true},
      {V(L"10 \u20ac net"), V(L"\u20ac NET"), false, true, true},
      {V(L"10 \u20ac net"), V(L"\u20ac 10"), false, false, false},
  };
  for (const auto& c : cases) {
    const std::wstring what = W(c.a.GetText()) + L" / " + W(c.b.GetText());
    EXPECT_EQ(c.a.StartsWith(c.b), c.starts) << what;
    EXPECT_EQ(c.a.EndsWith(c.b), c.ends) << what;
    EXPECT_EQ(c.a.Contains(c.b), c.contains) << what;
  }
}

TEST(ConditionValue, CopiesKeepEverything) {
  // Twenty digits, so a copy that kept only a native integer would fail the comparison below.
  const V source(L"12345678901234567890");
  V copy(source);
  V assigned;
  assigned = source;
  // Built from a temporary that is gone after this statement, so moved must hold its text itself.
  V moved(V(L"abc"));
  for (const V* v : {&copy, &assigned}) {
    EXPECT_EQ(v->GetType(), V::TypeNumber);
    EXPECT_EQ(v->Compare(source), 0);
    EXPECT_EQ(W(v->GetText()), L"12345678901234567890");
  }
  EXPECT_EQ(W(moved.GetText()), L"abc");
  EXPECT_EQ(moved.GetType(), V::TypeText);
  // Works only if the class carries its own run-time class information.
  EXPECT_TRUE(source.IsKindOf(RUNTIME_CLASS(CZELConditionValue)));
}

}  // namespace
