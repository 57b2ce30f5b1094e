// CZELConditionEngine: name table, tokenizer, grammar, error messages and
// the text forms of compiled conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/values/ZELConditionEngine.h"

namespace {

// Copies by pointer and length, so a null character inside the text would count in a comparison
// instead of ending it. The result is a std::wstring, whose == compares contents and which gtest
// can print.
std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

// Gives the program as one string in postfix order, operands before their operator: "NOT (A = B)"
// reads FIELD:A;FIELD:B;EQ;NOT. A field from the name list and an unlisted word both print as
// FIELD, and numbers and quoted texts both print as VALUE, so a test that must tell these apart
// uses Opcodes.
std::wstring Program(const CZELCondition& condition) {
  CZELStringBuffer out;
  condition.WriteProgram(out, L';', L':');
  return W(out.GetString());
}

// Messages are kept by the engine, not by the condition, and belong to its latest Parse. An empty
// result therefore means that this Parse had nothing to report.
std::wstring Errors(const CZELConditionEngine& engine) {
  CZELStringBuffer out;
  engine.WriteErrors(out, L'|');
  return W(out.GetString());
}

// Goes through WriteNames, which leaves out an empty name. A test that must count such a name asks
// GetNames().GetSize() instead.
std::wstring Names(const CZELCondition& condition) {
  CZELStringBuffer out;
  condition.WriteNames(out, L',');
  return W(out.GetString());
}

// An instruction packs its opcode together with an operand, so OpcodeOf has to take the opcode out
// before it can be compared.
std::vector<UINT> Opcodes(const CZELCondition& condition) {
  std::vector<UINT> opcodes;
  for (INT_PTR i = 0; i < condition.GetProgram().GetSize(); ++i)
    opcodes.push_back(CZELCondition::OpcodeOf(condition.GetProgram()[i]));
  return opcodes;
}

// ok and errors are independent expectations: "Hot OR" compiles to FIELD:HOT and still leaves a
// message. When ok is false, the program is expected to be empty.
struct ParseCase {
  const wchar_t* text;
  bool ok;
  const wchar_t* program;
  const wchar_t* errors;
};

// One engine serves the whole table while each case gets a fresh condition, so messages or tokens
// left over from an earlier text would show up in a later row. The checks are EXPECT, so a failing
// row does not hide the rows after it.
void ExpectCases(CZELConditionEngine& engine, const std::vector<ParseCase>& cases) {
  for (const ParseCase& c : cases) {
    CZELCondition condition;
    const bool ok = engine.Parse(c.text, condition);
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(Program(condition), c.program) << c.text;
    EXPECT_EQ(Errors(engine), c.errors) << c.text;
    // A compiled condition keeps its text exactly as given, with its case and any ignored tail, as
    // in "Hot garbage". After a failed Parse the text is empty.
    EXPECT_EQ(W(condition.GetText()), ok ? c.text : L"") << c.text;
  }
}

// The rows fix the binding order from loosest to tightest: OR, AND, equality, comparison, NOT. In
// "A = B < C" the comparison comes out first, so A is compared with the result of B < C. Equal
// operators nest to the right, so "A < B >= C" means A < (B >= C).
TEST(ConditionParse, PrecedenceAndGrouping) {
  // A to D and Level are not in this list. They still compile, because an unlisted word becomes a
  // field looked up by its word.
  CZELConditionEngine engine(L"Pressed,Hot,Enabled");
  ExpectCases(engine, {
      {L"hot and not pressed", true, L"FIELD:HOT;FIELD:PRESSED;NOT;AND", L""},
      {L"Hot && !Pressed", true, L"FIELD:HOT;FIELD:PRESSED;NOT;AND", L""},
      // "&&!" is one operator token, and no operator: the rest is ignored.
      {L"Hot&&!Pressed", true, L"FIELD:HOT", L""},
      {L"A OR B AND C", true, L"FIELD:A;FIELD:B;FIELD:C;AND;OR", L""},
      {L"A = B < C", true, L"FIELD:A;FIELD:B;FIELD:C;LT;EQ", L""},
      {L"A OR B OR C", true, L"FIELD:A;FIELD:B;FIELD:C;OR;OR", L""},
      {L"A AND B OR C AND D", true, L"FIELD:A;FIELD:B;AND;FIELD:C;FIELD:D;AND;OR", L""},
      {L"A || B && C", true, L"FIELD:A;FIELD:B;FIELD:C;AND;OR", L""},
      // Chains group from the right: the operators come out in reverse.
      {L"A = B # C", true, L"FIELD:A;FIELD:B;FIELD:C;NE;EQ", L""},
      {L"A < B >= C", true, L"FIELD:A;FIELD:B;FIELD:C;GE;LT", L""},
      // NOT takes one operand, not a comparison.
      {L"NOT A = B", true, L"FIELD:A;NOT;FIELD:B;EQ", L""},
      {L"NOT (A = B)", true, L"FIELD:A;FIELD:B;EQ;NOT", L""},
      {L"(A OR B) AND C", true, L"FIELD:A;FIELD:B;OR;FIELD:C;AND", L""},
      {L"((Hot))", true, L"FIELD:HOT", L""},
      {L"Enabled AND (Hot OR Pressed) AND NOT (Level > 2 OR Level < 1)", true,
       L"FIELD:ENABLED;FIELD:HOT;FIELD:PRESSED;OR;FIELD:LEVEL;VALUE:2;GT;FIELD:LEVEL;VALUE:1;LT;OR;NOT;AND;AND",
       L""},
  });
}

// Different spellings must end in the same opcode. A run of operator characters is one token, so
// "=>" is looked up whole and not split into '=' and '>'; the condition then ends after A, without
// a message.
TEST(ConditionParse, OperatorSpellings) {
  CZELConditionEngine engine(L"");
  ExpectCases(engine, {
      {L"a EQ b", true, L"FIELD:A;FIELD:B;EQ", L""},
      {L"a == b", true, L"FIELD:A;FIELD:B;EQ", L""},
      {L"a ne b", true, L"FIELD:A;FIELD:B;NE", L""},
      {L"a # b", true, L"FIELD:A;FIELD:B;NE", L""},
      {L"a != b", true, L"FIELD:A;FIELD:B;NE", L""},
      {L"a <> b", true, L"FIELD:A;FIELD:B;NE", L""},
      {L"a lt b", true, L"FIELD:A;FIELD:B;LT", L""},
      {L"a>b", true, L"FIELD:A;FIELD:B;GT", L""},
      {L"a <= b", true, L"FIELD:A;FIELD:B;LE", L""},
      {L"a GE b", true, L"FIELD:A;FIELD:B;GE", L""},
      // Not an operator: the condition ends before it.
      {L"a => b", true, L"FIELD:A", L""},
      {L"a =< b", true, L"FIELD:A", L""},
      {L"Text STARTS WITH 'ab'", true, L"FIELD:TEXT;VALUE:AB;STARTS", L""},
      {L"Text STARTS 'ab'", true, L"FIELD:TEXT;VALUE:AB;STARTS", L""},
      {L"Text STARTSWITH 'ab'", true, L"FIELD:TEXT;VALUE:AB;STARTS", L""},
      {L"Text ends with \"Z\"", true, L"FIELD:TEXT;VALUE:Z;ENDS", L""},
      {L"Text Contains 'b c'", true, L"FIELD:TEXT;VALUE:B C;CONTAINS", L""},
      // WITH is skipped after any equality operator.
      {L"Text = WITH 'x'", true, L"FIELD:TEXT;VALUE:X;EQ", L""},
  });
}

// An unquoted number is a run of digits: the '-' of "-5" is skipped, leading zeros go, and a value
// too large for 32 bits stops at 2147483647. A quoted text keeps its characters, so '1.5' and '-5'
// arrive whole.
TEST(ConditionParse, Operands) {
  CZELConditionEngine engine(L"Level");
  ExpectCases(engine, {
      // '.' is skipped, so the "5" after it is a token the condition ignores.
      {L"Level > 1.5", true, L"FIELD:LEVEL;VALUE:1;GT", L""},
      {L"Level > '1.5'", true, L"FIELD:LEVEL;VALUE:1.5;GT", L""},
      {L"-5", true, L"VALUE:5", L""},
      {L"Level = 99999999999", true, L"FIELD:LEVEL;VALUE:2147483647;EQ", L""},
      {L"Level = 007", true, L"FIELD:LEVEL;VALUE:7;EQ", L""},
      // Quoted texts are upper-cased; no escapes, the other quote is a character.
      {L"x = 'it\"s'", true, L"FIELD:X;VALUE:IT\"S;EQ", L""},
      {L"x = \"don't\"", true, L"FIELD:X;VALUE:DON'T;EQ", L""},
      {L"x = '-5'", true, L"FIELD:X;VALUE:-5;EQ", L""},
      {L"x = '1e3'", true, L"FIELD:X;VALUE:1E3;EQ", L""},
      {L"Is_Hot", true, L"FIELD:IS", L""},
      {L"Hot garbage", true, L"FIELD:HOT", L""},
  });
  // The '_' splits Is_Hot into two words and the condition ends after the first. HOT was read as a
  // token but is not used, so it must not be listed among the names.
  CZELCondition condition;
  ASSERT_TRUE(engine.Parse(L"Is_Hot", condition));
  EXPECT_EQ(Names(condition), L"IS");
}

// The message quotes the token at which an operand was expected. At the end of the text that token
// is empty, which gives the two spaces in "Field  not supported.". A group that is not closed is
// reported at its '('. In "(Hot OR )" only the inner OR fails: it is dropped, the bracket then
// closes normally and FIELD:HOT remains.
TEST(ConditionParse, MalformedTexts) {
  CZELConditionEngine engine(L"Pressed,Hot,Enabled");
  ExpectCases(engine, {
      {L"", false, L"", L"Field  not supported."},
      {L"   ", false, L"", L"Field  not supported."},
      {L"''", false, L"", L"Field ' not supported."},
      {L"'abc", false, L"", L"Field ' not supported."},
      {L"(Hot", false, L"", L"Field ( not supported."},
      {L"=", false, L"", L"Field = not supported."},
      {L")", false, L"", L"Field ) not supported."},
      {L"&& Hot", false, L"", L"Field && not supported."},
      {L"...", false, L"", L"Field  not supported."},
      // A right side that fails drops its operator and leaves its message.
      {L"Hot OR", true, L"FIELD:HOT", L"Field  not supported."},
      {L"Hot AND = 2", true, L"FIELD:HOT", L"Field = not supported."},
      {L"Hot = WITH", true, L"FIELD:HOT", L"Field  not supported."},
      {L"Hot > )", true, L"FIELD:HOT", L"Field ) not supported."},
      {L"(Hot OR )", true, L"FIELD:HOT", L"Field ) not supported."},
      {L"Hot OR Pressed AND", true, L"FIELD:HOT;FIELD:PRESSED;OR", L"Field  not supported."},
  });
}

// An unfinished group leaves nothing behind: its operands would otherwise
// stay on the evaluation stack and decide the result.
TEST(ConditionParse, IncompleteGroupLeavesNothing) {
  // Color is left out of the list on purpose: an unlisted word carries its text as a value
  // operand, so the group could leave a value behind as well as instructions and names.
  CZELConditionEngine engine(L"Pressed,Hot,Enabled");
  CZELCondition condition;
  // Parse succeeds on the left side alone: the group fails for want of its ')', and the AND goes
  // with it.
  ASSERT_TRUE(engine.Parse(L"Hot AND (Pressed OR Color", condition));
  EXPECT_EQ(Program(condition), L"FIELD:HOT");
  EXPECT_EQ(Names(condition), L"HOT");
  EXPECT_EQ(condition.GetValues().GetSize(), 0);
  // A single message names the bracket that was never closed, not the end of the text where the
  // ')' was missed.
  EXPECT_EQ(Errors(engine), L"Field ( not supported.");
}

// After a NOT whose operand fails, the "!" test and the last operand are
// tried at the token after the NOT: the keyword never turns into a field.
TEST(ConditionParse, NotFallBack) {
  // Two messages for one NOT show the two tries at its operand. For "NOT !Hot" the first try fails
  // at '!' and leaves its message, then the '!' test takes that token and Hot becomes the operand,
  // giving a single NOT.
  CZELConditionEngine engine(L"Pressed,Hot,Enabled");
  ExpectCases(engine, {
      {L"NOT", false, L"", L"Field  not supported.|Field  not supported."},
      {L"NOT !Hot", true, L"FIELD:HOT;NOT", L"Field ! not supported."},
      {L"! Hot", true, L"FIELD:HOT;NOT", L""},
      {L"!", false, L"", L"Field  not supported.|Field  not supported."},
      {L"NOT =", false, L"", L"Field = not supported.|Field = not supported."},
      {L"Hot AND NOT", true, L"FIELD:HOT", L"Field  not supported.|Field  not supported."},
      // NOT applies to a Primary, so a second NOT there is a word.
      {L"NOT NOT Hot", true, L"FIELD:NOT;NOT", L""},
  });
}

// A listed name compiles to its id, any other word to the word itself. Both are matched without
// regard to case, so enabled and Enabled give the same id, and color and COLOR count as one name.
TEST(ConditionParse, KnownNamesAndWords) {
  CZELConditionEngine engine(L"Pressed,Hot,Enabled");
  CZELCondition condition;
  ASSERT_TRUE(engine.Parse(L"enabled AND color = 'red' AND Enabled OR COLOR", condition));
  // Grouped from the right, the text reads (enabled AND (color = 'red' AND Enabled)) OR COLOR,
  // which is why the two OpAnd stand together after the second Enabled.
  EXPECT_EQ(Opcodes(condition), (std::vector<UINT>{CZELCondition::OpFieldById, CZELCondition::OpFieldByWord,
                                                   CZELCondition::OpQuoted, CZELCondition::OpEq,
                                                   CZELCondition::OpFieldById, CZELCondition::OpAnd,
                                                   CZELCondition::OpAnd, CZELCondition::OpFieldByWord,
                                                   CZELCondition::OpOr}));
  // The index is that of the instruction. An id is the position in the engine's list counted from
  // 0: Pressed 0, Hot 1, Enabled 2.
  EXPECT_EQ(condition.GetOperand(0), 2);  // Enabled's id
  // Instruction 3 is the OpEq. Its 0 looks the same as the id of the first name, so the opcode has
  // to be known before an operand means anything.
  EXPECT_EQ(condition.GetOperand(3), 0);  // no operand
  // An index outside the program gives -1, which differs from the 0 of an instruction without
  // operand.
  EXPECT_EQ(condition.GetOperand(99), -1);
  EXPECT_EQ(W(condition.GetValueOperand(1).GetText()), L"COLOR");
  EXPECT_EQ(W(condition.GetValueOperand(2).GetText()), L"RED");
  // Instruction 0 holds an id, not a value, so asking for its value gives an empty one of
  // TypeNone.
  EXPECT_EQ(condition.GetValueOperand(0).GetType(), CZELConditionValue::TypeNone);
  // Each name once, in order of first use.
  EXPECT_EQ(Names(condition), L"ENABLED,COLOR");

  // A second text leaves nothing of the first.
  ASSERT_TRUE(engine.Parse(L"Hot", condition));
  EXPECT_EQ(Names(condition), L"HOT");
  EXPECT_EQ(condition.GetValues().GetSize(), 0);
  EXPECT_EQ(W(condition.GetText()), L"Hot");
  // A failed Parse also clears what the last successful one left in the condition, so the program
  // for "Hot" cannot stay in use under a text that did not compile.
  ASSERT_FALSE(engine.Parse(L"(", condition));
  EXPECT_TRUE(condition.IsEmpty());
  EXPECT_EQ(W(condition.GetText()), L"");
  EXPECT_EQ(condition.GetNames().GetSize(), 0);
}

// Looks at the list given to the constructor: which names it makes, which ids they get and in what
// order they can be written.
TEST(ConditionParse, NameTable) {
  // Digit-only names are names, not numbers.
  CZELConditionEngine digits(L"1,2");
  CZELCondition condition;
  // The name list is consulted before a token is taken as a number: 1 and 2 are listed and become
  // fields, 3 is not and stays a value.
  ASSERT_TRUE(digits.Parse(L"1 = 2 OR 3", condition));
  EXPECT_EQ(Program(condition), L"FIELD:1;FIELD:2;EQ;VALUE:3;OR");
  EXPECT_EQ(Opcodes(condition)[0], CZELCondition::OpFieldById);

  // No trimming; upper-cased; a repeated name keeps its later id.
  CZELConditionEngine engine(L"Alpha, Beta,alpha");
  // Counts the ids given out, not the distinct names: "alpha" takes id 2 and replaces the earlier
  // entry, yet id 0 is still counted.
  EXPECT_EQ(engine.GetNameCount(), 3);
  EXPECT_EQ(engine.GetNameId(L"ALPHA"), 2);
  EXPECT_EQ(engine.GetNameId(L"aLpHa"), 2);
  // The space after the comma is part of the name, so " beta" is found and "beta" is not.
  EXPECT_EQ(engine.GetNameId(L" beta"), 1);
  EXPECT_EQ(engine.GetNameId(L"beta"), -1);
  CZELStringBuffer ordered;
  engine.WriteNamesInOrder(ordered, L'|');
  // Names are written by ascending id. Id 0 no longer has a name and leaves neither an empty entry
  // nor a separator.
  EXPECT_EQ(W(ordered.GetString()), L" BETA|ALPHA");
  // GetNames uses the table's own order, which is not fixed here, so only the length is compared:
  // 5 + 1 + 5 characters whichever name comes first.
  EXPECT_EQ(W(engine.GetNames(L'|')).size(), W(ordered.GetString()).size());

  // A null list must be accepted and gives no names at all, not a single empty one.
  CZELConditionEngine none(nullptr);
  EXPECT_EQ(none.GetNameCount(), 0);
  EXPECT_EQ(W(none.GetNames(L',')), L"");
}

TEST(ConditionParse, EngineNamesInTableOrder) {
  CZELConditionEngine engine(L"Checked,Hot,Enabled,Selected,Expanded,HasChildren,Level,Class,Key,Text");
  // The table's own order, every name once.
  CString listed = engine.GetNames(L',');
  CZELStringBuffer written;
  // WriteNames and GetNames must walk the table in the same order, whatever it is, so their
  // outputs are compared directly.
  engine.WriteNames(written, L',');
  EXPECT_EQ(W(written.GetString()), W(listed));
  std::vector<std::wstring> seen;
  int start = 0;
  // Splits at the commas. The piece is stored before the break, so the last name, which has no
  // comma after it, is kept too.
  for (;;) {
    const int comma = listed.Find(L',', start);
    seen.push_back(W(comma < 0 ? listed.Mid(start) : listed.Mid(start, comma - start)));
    if (comma < 0) break;
    start = comma + 1;
  }
  // Sorting takes the table order out of the comparison. A missing or doubled name still fails,
  // because the whole lists must match.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"CHECKED", L"CLASS", L"ENABLED", L"EXPANDED", L"HASCHILDREN",
                                              L"HOT", L"KEY", L"LEVEL", L"SELECTED", L"TEXT"}));
  CZELStringBuffer ordered;
  engine.WriteNamesInOrder(ordered, L',');
  EXPECT_EQ(W(ordered.GetString()), L"CHECKED,HOT,ENABLED,SELECTED,EXPANDED,HASCHILDREN,LEVEL,CLASS,KEY,TEXT");
}

// An empty name (a list with a trailing comma) matches the empty token at
// the end; WriteNames leaves it out.
TEST(ConditionParse, EmptyNameInList) {
  // The comma makes a second name, the empty text, with an id of its own.
  CZELConditionEngine engine(L"Hot,");
  EXPECT_EQ(engine.GetNameCount(), 2);
  CZELCondition condition;
  // In MalformedTexts the same text loses its OR. Here the empty token at the end is a listed
  // name, so the OR gets a right operand and stays.
  ASSERT_TRUE(engine.Parse(L"Hot OR", condition));
  EXPECT_EQ(Program(condition), L"FIELD:HOT;FIELD:;OR");
  EXPECT_EQ(condition.GetNames().GetSize(), 2);
  EXPECT_EQ(Names(condition), L"HOT");
}

TEST(ConditionParse, Tokens) {
  CZELConditionEngine engine(L"");
  CZELCondition condition;
  // The result of Parse does not matter here. The engine keeps the tokens of the whole text,
  // including those after "&&!", where the condition ends. Digits may continue a word but letters
  // end a number: x1 is one token, 9y is two. An unclosed quote gives its text without a closing
  // quote token.
  engine.Parse(L"Level>=2 AND(Text = \"a b\")&&!x1 9y 'open", condition);
  struct {
    int type;
    const wchar_t* text;
  } expected[] = {
      {CZELConditionToken::TokenWord, L"LEVEL"},      {CZELConditionToken::TokenOperator, L">="},
      {CZELConditionToken::TokenNumber, L"2"},        {CZELConditionToken::TokenWord, L"AND"},
      {CZELConditionToken::TokenParenthesis, L"("},   {CZELConditionToken::TokenWord, L"TEXT"},
      {CZELConditionToken::TokenOperator, L"="},      {CZELConditionToken::TokenQuote, L"\""},
      {CZELConditionToken::TokenText, L"A B"},        {CZELConditionToken::TokenQuote, L"\""},
      {CZELConditionToken::TokenParenthesis, L")"},   {CZELConditionToken::TokenOperator, L"&&!"},
      {CZELConditionToken::TokenWord, L"X1"},         {CZELConditionToken::TokenNumber, L"9"},
      {CZELConditionToken::TokenWord, L"Y"},          {CZELConditionToken::TokenQuote, L"'"},
      {CZELConditionToken::TokenText, L"OPEN"},
  };
  // ASSERT, because the loop below indexes expected by the engine's token count.
  ASSERT_EQ(engine.GetTokenCount(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < engine.GetTokenCount(); ++i) {
    EXPECT_EQ(engine.GetToken(i).m_nType, expected[i].type) << i;
    EXPECT_EQ(W(engine.GetToken(i).m_strText), expected[i].text) << i;
  }
  // An index just past the end or below zero gives a token of TokenNone, so a reader may look
  // beyond the last token without checking the count.
  EXPECT_EQ(engine.GetToken(engine.GetTokenCount()).m_nType, CZELConditionToken::TokenNone);
  EXPECT_EQ(engine.GetToken(-1).m_nType, CZELConditionToken::TokenNone);

  // Letters outside A to Z and the other characters separate words.
  engine.Parse(L"Caf\u00e9_au-lait+1", condition);
  // Two separators side by side, such as the accented letter and the '_', make no empty token
  // between them.
  ASSERT_EQ(engine.GetTokenCount(), 4);
  EXPECT_EQ(W(engine.GetToken(0).m_strText), L"CAF");
  EXPECT_EQ(W(engine.GetToken(1).m_strText), L"AU");
  EXPECT_EQ(W(engine.GetToken(2).m_strText), L"LAIT");
  EXPECT_EQ(W(engine.GetToken(3).m_strText), L"1");
}

TEST(ConditionParse, WriteProgramAndNames) {
  CZELConditionEngine engine(L"Pressed,Hot,Enabled");
  CZELCondition condition;
  ASSERT_TRUE(engine.Parse(L"Hot AND NOT Pressed", condition));
  EXPECT_EQ(Program(condition), L"FIELD:HOT;FIELD:PRESSED;NOT;AND");
  CZELStringBuffer out;
  // Both separators are the caller's choice. The first stands between instructions and not after
  // the last; the second appears only where an instruction has an operand, so NOT and AND stand
  // alone.
  condition.WriteProgram(out, L'\n', L'=');
  EXPECT_EQ(W(out.GetString()), L"FIELD=HOT\nFIELD=PRESSED\nNOT\nAND");

  // The four tests each end in their own operator, and the three ORs gather at the end because the
  // chain groups from the right.
  ASSERT_TRUE(engine.Parse(L"x STARTS 'a' OR x ENDS 'b' OR x CONTAINS 12 OR x <= '0'", condition));
  EXPECT_EQ(Program(condition),
            L"FIELD:X;VALUE:A;STARTS;FIELD:X;VALUE:B;ENDS;FIELD:X;VALUE:12;CONTAINS;FIELD:X;VALUE:0;LE;OR;OR;OR");

  CZELStringBuffer errors;
  // Parse fails here, and only its messages are wanted: one for each of the two tries at the
  // missing operand.
  engine.Parse(L"NOT", condition);
  engine.WriteErrors(errors, L'/');
  EXPECT_EQ(W(errors.GetString()), L"Field  not supported./Field  not supported.");
}

TEST(ConditionParse, CopiesAreIndependent) {
  CZELConditionEngine engine(L"Hot");
  CZELCondition a;
  ASSERT_TRUE(engine.Parse(L"Hot AND x = 'y'", a));
  // Covers the copy constructor and, below, the assignment to an existing condition; each has to
  // copy the program, names, values and text.
  CZELCondition b(a);
  CZELCondition c;
  c = a;
  // Compiling a different text into the source would show in b and c if they shared storage with
  // it.
  ASSERT_TRUE(engine.Parse(L"z", a));
  for (const CZELCondition* copy : {&b, &c}) {
    EXPECT_EQ(Program(*copy), L"FIELD:HOT;FIELD:X;VALUE:Y;EQ;AND");
    EXPECT_EQ(Names(*copy), L"HOT,X");
    EXPECT_EQ(W(copy->GetText()), L"Hot AND x = 'y'");
  }
  // The text may come from the condition being compiled.
  ASSERT_TRUE(engine.Parse(b.GetText(), b));
  // Parse replaces the contents of b while reading a text that b owns. Clearing b first without
  // holding on to the text would leave nothing to compile.
  EXPECT_EQ(W(b.GetText()), L"Hot AND x = 'y'");
}

// Hostile texts end in an answer, never in a stack overflow.
TEST(ConditionParse, DeepAndLongTexts) {
  CZELConditionEngine engine(L"Hot");
  CZELCondition condition;
  CString deep;
  // None of these brackets is closed, so a parser that went one call deeper for each would need
  // 100000 levels before it could fail.
  for (int i = 0; i < 100000; ++i) deep += L'(';
  deep += L"Hot";
  EXPECT_FALSE(engine.Parse(deep, condition));
  EXPECT_EQ(W(engine.GetErrors()[0]), L"Field ( not supported.");
  // Long runs of brackets around an unclosed quote, after a condition that compiles.
  const std::wstring brackets = std::wstring(L"Width >= 10 AND Name START6<'ab") +
                                std::wstring(99992, L'(') + L"'" + std::wstring(46307, L')') +
                                std::wstring(79, L'B') + std::wstring(53693, L')');
  // START6 is not the operator STARTS but an ordinary word, so the condition ends after NAME. The
  // quote and the long runs of brackets are only split into tokens and do not reach the program.
  ASSERT_TRUE(engine.Parse(brackets.c_str(), condition));
  EXPECT_EQ(Program(condition), L"FIELD:WIDTH;VALUE:10;GE;FIELD:NAME;AND");
  // An unclosed chain of negated groups is parsed once per level, not twice,
  // and its messages stop at the bound.
  std::wstring negated;
  // Should each level try its operand a second time, as NOT does after a failure, the work would
  // double 60 times over. That the test ends at all is part of the check.
  for (int i = 0; i < 60; ++i) negated += L"NOT (Hot OR ";
  negated += L"((Hot AND x <> \"x\"))";
  EXPECT_FALSE(engine.Parse(negated.c_str(), condition));
  EXPECT_LE(engine.GetErrors().GetSize(), CZELConditionEngine::kMaxErrors);

  CString nested;
  // Exactly kMaxNesting closed brackets must still compile, so the bound itself is an allowed
  // depth.
  for (int i = 0; i < CZELConditionEngine::kMaxNesting; ++i) nested += L'(';
  nested += L"Hot";
  for (int i = 0; i < CZELConditionEngine::kMaxNesting; ++i) nested += L')';
  ASSERT_TRUE(engine.Parse(nested, condition));
  EXPECT_EQ(Program(condition), L"FIELD:HOT");

  CString chain = L"Hot";
  // Each piece adds one operand and one operator, the middle kind also a NOT. With 6667, 6667 and
  // 6666 pieces that is 1 + 13334 + 20001 + 13332 = 46668 instructions, above the 40000 asked for
  // below. A chain this long without brackets must not run into the nesting bound.
  for (int i = 0; i < 20000; ++i) chain += (i % 3 == 0) ? L" OR x" : (i % 3 == 1 ? L" AND NOT Hot" : L" = 5");
  ASSERT_TRUE(engine.Parse(chain, condition));
  EXPECT_GT(condition.GetInstructionCount(), 40000);
  EXPECT_EQ(engine.GetErrors().GetSize(), 0);
}

}  // namespace
