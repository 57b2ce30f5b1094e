// CZELConditionEngine: knows the names of one kind of value provider and
// compiles condition texts into CZELCondition programs; Evaluate runs a
// program against a provider.
//
// Language, from the loosest binding to the tightest: OR ("OR", "||"),
// AND ("AND", "&&"), equality ("EQ", "=", "==", "NE", "#", "!=", "<>", and
// any word containing "STARTS", "ENDS" or "CONTAINS", each optionally
// followed by "WITH"), relations ("LT", "<", "GT", ">", "LE", "<=", "GE",
// ">="), "NOT"/"!", and operands: known names, other words (asked of the
// provider by text), numbers, quoted texts and parentheses. Chains group
// from the right. Names and keywords are compared without regard to case.
//
// Not re-entrant: Parse rewrites the engine's token and error lists. For the
// user-interface thread.
#pragma once

#include "core/helpers/ZELStringArray.h"
#include "core/helpers/ZELStringBuffer.h"
#include "mfc/Core.h"
#include "core/values/ZELCondition.h"
#include "core/values/ZELConditionToken.h"
#include "core/values/ZELConditionValueProvider.h"

class CZELConditionEngine : public CObject {
  DECLARE_DYNAMIC(CZELConditionEngine)

 public:
  // Parentheses nest at most this deep; deeper ones do not compile (the
  // parser recurses once per level).
  static constexpr int kMaxNesting = 200;
  // Messages of one Parse past this many are dropped.
  static constexpr INT_PTR kMaxErrors = 1000;

  // names: a comma-separated list, split without trimming; each part is
  // upper-cased and gets its position as id. A name given twice keeps the
  // later id. Null is the empty list.
  explicit CZELConditionEngine(LPCWSTR names);
  ~CZELConditionEngine() override = default;

  // Compiles text into condition; true on success. On failure the condition
  // is left empty and the error list holds the messages; a message may also
  // stay after success, when an operator's right side was dropped.
  bool Parse(LPCWSTR text, CZELCondition& condition);

  // Runs the program; true when it ran to its end, with *result the answer
  // (an empty program answers false). False without a provider or result
  // pointer, or when an instruction finds too few values: *result is then
  // left as it was. Every provider call of the program is made.
  static bool Evaluate(const CZELCondition& condition, bool* result, IZELConditionValueProvider* provider,
                       int context);

  // Every name of the name table in the table's iteration order.
  void WriteNames(CZELStringBuffer& out, WCHAR separator) const;
  // The same text as WriteNames.
  CString GetNames(WCHAR separator) const;
  // The names in ascending id (the constructor's order); of a name given
  // twice only the later place.
  void WriteNamesInOrder(CZELStringBuffer& out, WCHAR separator) const;
  // The messages of the last Parse, in order.
  void WriteErrors(CZELStringBuffer& out, WCHAR separator) const;

  int GetNameCount() const { return m_nNameCount; }
  // Id of a known name (any case); -1 when unknown.
  int GetNameId(LPCWSTR name) const;
  const CZELStringArray& GetErrors() const { return m_errors; }
  // The tokens of the last Parse; past the end the empty token.
  int GetTokenCount() const { return static_cast<int>(m_tokens.GetSize()); }
  const CZELConditionToken& GetToken(int position) const;

 private:
  void Tokenize(LPCWSTR text);
  void AddToken(int type, const wchar_t* begin, const wchar_t* end);

  // The grammar's rules. Each works at m_nPos and leaves it on the last
  // token it used; a rule that fails restores m_nPos and removes what it
  // appended to the condition.
  bool ParseOr();
  bool ParseAnd();
  bool ParseEquality();
  bool ParseRelation();
  bool ParseUnary();
  bool ParsePrimary();

  void Emit(UINT opcode, UINT operand = 0);
  UINT AddValue(const CZELConditionValue& value);
  void AddName(const CString& name, UINT id);
  void Fail(const CZELConditionToken& token);

  int m_nNameCount = 0;
  CZELStringArray m_errors;
  CArray<CZELConditionToken> m_tokens;
  CMap<CString, LPCWSTR, UINT, UINT> m_mapNames;

  // Parse state.
  CZELCondition* m_pCondition = nullptr;
  int m_nPos = 0;
  int m_nDepth = 0;
};
