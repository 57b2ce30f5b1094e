/*
 * Compiles condition text into a postfix program and runs such programs on a stack. Parse splits
 * the text into upper-cased tokens, then descends from ParseOr through ParseAnd, ParseEquality,
 * ParseRelation and ParseUnary to ParsePrimary, so OR binds loosest and NOT tightest. Each rule
 * starts with m_nPos on its first token and on success leaves it on its last; on failure it puts
 * m_nPos back and leaves the program as it was. Evaluate uses nothing of the parser's state: it
 * reads the finished condition and asks a provider for field values.
 */
#include "core/values/ZELConditionEngine.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "core/helpers/StringArgs.h"

IMPLEMENT_DYNAMIC(CZELConditionEngine, CObject)

namespace {

bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsOperatorChar(wchar_t c) {
  return c == L'!' || c == L'<' || c == L'>' || c == L'=' || c == L'#' || c == L'&' || c == L'|';
}

bool TextIs(const CZELConditionToken& token, const wchar_t* text) { return token.m_strText == text; }

bool IsOrOperator(const CZELConditionToken& token) { return TextIs(token, L"OR") || TextIs(token, L"||"); }
bool IsAndOperator(const CZELConditionToken& token) { return TextIs(token, L"AND") || TextIs(token, L"&&"); }

// The equality operator's instruction; -1 when the token is none.
int EqualityOpcode(const CZELConditionToken& token) {
  const CString& t = token.m_strText;
  // Searched for inside the token, so "STARTSWITH" written as one word counts too; the other
  // spellings must match whole.
  if (t.Find(L"STARTS") >= 0) return CZELCondition::OpStarts;
  if (t.Find(L"ENDS") >= 0) return CZELCondition::OpEnds;
  if (t.Find(L"CONTAINS") >= 0) return CZELCondition::OpContains;
  if (t == L"EQ" || t == L"=" || t == L"==") return CZELCondition::OpEq;
  if (t == L"NE" || t == L"#" || t == L"!=" || t == L"<>") return CZELCondition::OpNe;
  return -1;
}

int RelationOpcode(const CZELConditionToken& token) {
  const CString& t = token.m_strText;
  if (t == L"LT" || t == L"<") return CZELCondition::OpLt;
  if (t == L"GT" || t == L">") return CZELCondition::OpGt;
  if (t == L"LE" || t == L"<=") return CZELCondition::OpLe;
  if (t == L"GE" || t == L">=") return CZELCondition::OpGe;
  return -1;
}

// The evaluation stack: a few values in place, more on the heap.
class ValueStack {
 public:
  ValueStack() = default;
  ValueStack(const ValueStack&) = delete;
  ValueStack& operator=(const ValueStack&) = delete;
  ~ValueStack() {
    // Inline values were built by placement new in raw bytes, so they need explicit destructor
    // calls; the vector destroys its own.
    for (size_t i = 0; i < m_nInline; ++i) Inline(i).CZELConditionValue::~CZELConditionValue();
  }

  size_t size() const { return m_nInline + m_heap.size(); }
  // The heap is used only once the inline slots are full, and pop empties it first. So whenever
  // m_heap holds anything it holds the top, and the inline values lie below it in order.
  void push(CZELConditionValue&& value) {
    if (m_heap.empty() && m_nInline < kInline) {
      new (m_storage + m_nInline * sizeof(CZELConditionValue)) CZELConditionValue(std::move(value));
      // Counted only after construction: if the constructor throws, the destructor must not touch
      // a slot that holds no object.
      ++m_nInline;
    } else {
      m_heap.push_back(std::move(value));
    }
  }
  void push(const CZELConditionValue& value) { push(CZELConditionValue(value)); }
  // Builds the value that make() returns in its place, without a move.
  template <typename Make>
  void emplace(Make&& make) {
    if (m_heap.empty() && m_nInline < kInline) {
      new (m_storage + m_nInline * sizeof(CZELConditionValue)) CZELConditionValue(make());
      ++m_nInline;
    } else {
      m_heap.push_back(make());
    }
  }
  // The stack must not be empty: with no values the inline index would wrap around.
  CZELConditionValue& top() { return m_heap.empty() ? Inline(m_nInline - 1) : m_heap.back(); }
  // The value under the top; the stack holds at least two.
  CZELConditionValue& below() {
    if (m_heap.size() >= 2) return m_heap[m_heap.size() - 2];
    // The pair straddles the two stores: with 17 values the top is m_heap[0] and the one below is
    // inline slot 15.
    if (m_heap.size() == 1) return Inline(m_nInline - 1);
    return Inline(m_nInline - 2);
  }
  void pop() {
    if (!m_heap.empty()) {
      m_heap.pop_back();
    } else {
      Inline(--m_nInline).CZELConditionValue::~CZELConditionValue();
    }
  }

 private:
  static constexpr size_t kInline = 16;
  CZELConditionValue& Inline(size_t i) {
    return *std::launder(reinterpret_cast<CZELConditionValue*>(m_storage + i * sizeof(CZELConditionValue)));
  }

  alignas(CZELConditionValue) unsigned char m_storage[kInline * sizeof(CZELConditionValue)];
  size_t m_nInline = 0;
  std::vector<CZELConditionValue> m_heap;
};

}  // namespace

// A name's id is its zero-based position in the list, and that id is what a compiled program
// carries and the provider receives. Reordering the list therefore changes the meaning of programs
// compiled before. A repeated name keeps its last position: "a,b,a" gives B the id 1 and A the id
// 2.
CZELConditionEngine::CZELConditionEngine(LPCWSTR names) {
  m_nNameCount = 0;
  m_mapNames.RemoveAll();
  CStringArgs args(CString(names), L',');
  for (int i = 0; i < args.GetCount(); ++i) {
    CString name = args.GetAt(i);
    name.MakeUpper();
    m_mapNames.SetAt(name, static_cast<UINT>(m_nNameCount));
    ++m_nNameCount;
  }
}

// Any position is allowed; outside the list it gives one shared default token, so the rules can
// look ahead without testing for the end.
const CZELConditionToken& CZELConditionEngine::GetToken(int position) const {
  static const CZELConditionToken kEmpty;
  if (position < 0 || position >= m_tokens.GetSize()) return kEmpty;
  return m_tokens.GetData()[position];
}

// Names are stored in upper case, so the lookup ignores case; an unknown name gives -1.
int CZELConditionEngine::GetNameId(LPCWSTR name) const {
  CString key(name);
  key.MakeUpper();
  UINT id = 0;
  return m_mapNames.Lookup(key, id) ? static_cast<int>(id) : -1;
}

// Upper-casing here lets keywords and names match in any case. It applies to quoted text as well;
// only the condition's stored source text keeps its spelling.
void CZELConditionEngine::AddToken(int type, const wchar_t* begin, const wchar_t* end) {
  CString text(begin, static_cast<int>(end - begin));
  text.MakeUpper();
  m_tokens.Add(CZELConditionToken(type, text));
}

// Splits the text in one pass, replacing the tokens of the previous parse. "f1>=10" becomes the
// word F1, the operator >= and the number 10. A word may contain digits but not start with one, so
// "2a" becomes 2 and A.
void CZELConditionEngine::Tokenize(LPCWSTR text) {
  // No more tokens than characters: one step of growth for them all (the
  // array's own steps of at most 1024 copy a long text's tokens again and again).
  m_tokens.SetSize(0, text ? static_cast<INT_PTR>(wcslen(text)) + 1 : 0);
  if (!text) return;
  const wchar_t* p = text;
  while (*p) {
    const wchar_t c = *p;
    const wchar_t* start = p;
    if (c == L'(' || c == L')') {
      AddToken(CZELConditionToken::TokenParenthesis, p, p + 1);
      ++p;
    } else if (c == L'\'' || c == L'"') {
      AddToken(CZELConditionToken::TokenQuote, p, p + 1);
      start = ++p;
      // No escape: the text ends at the next quote of the same kind.
      while (*p && *p != c) ++p;
      // Empty quotes give two quote tokens with no text token between them, a form that
      // ParsePrimary does not accept.
      if (p > start) AddToken(CZELConditionToken::TokenText, start, p);
      if (*p) {
        AddToken(CZELConditionToken::TokenQuote, p, p + 1);
        ++p;
      }
    } else if (IsAsciiLetter(c)) {
      while (IsAsciiLetter(*p) || IsDigit(*p)) ++p;
      AddToken(CZELConditionToken::TokenWord, start, p);
    } else if (IsDigit(c)) {
      while (IsDigit(*p)) ++p;
      AddToken(CZELConditionToken::TokenNumber, start, p);
    } else if (IsOperatorChar(c)) {
      while (IsOperatorChar(*p)) ++p;
      // The whole run is one token, so ">=" is never read as ">" followed by "=".
      AddToken(CZELConditionToken::TokenOperator, start, p);
    } else {
      ++p;  // blanks, '.', ',', '-', '_', other letters: skipped
    }
  }
}

// Appends to the program, so the order of Emit calls is the order of evaluation: operands must be
// emitted before their operator. Valid only while Parse has m_pCondition set, as are AddValue and
// AddName.
void CZELConditionEngine::Emit(UINT opcode, UINT operand) {
  m_pCondition->m_program.Add(CZELCondition::MakeInstruction(opcode, operand));
}

// Equal values are not merged; each use gets its own index.
UINT CZELConditionEngine::AddValue(const CZELConditionValue& value) {
  return static_cast<UINT>(m_pCondition->m_values.Add(value));
}

// Both arrays grow together or not at all, which keeps the id at the same index as its name. One
// text always resolves to the same id within a parse, so skipping a repeat loses nothing.
void CZELConditionEngine::AddName(const CString& name, UINT id) {
  if (m_pCondition->m_names.Find(name, TRUE) >= 0) return;
  m_pCondition->m_names.Add(name);
  m_pCondition->m_nameIds.Add(id);
}

// Messages beyond the limit are dropped silently; parsing itself goes on.
void CZELConditionEngine::Fail(const CZELConditionToken& token) {
  if (m_errors.GetSize() >= kMaxErrors) return;
  CString message;
  message.Format(L"Field %s not supported.", token.m_strText.GetString());
  m_errors.Add(message);
}

// Returns true when a condition was compiled, even if it covers only the start of the text;
// messages about a dropped right side may remain in m_errors then. On failure the condition is
// left empty. An exception while copying or tokenizing leaves it unchanged, one during parsing
// empties it.
bool CZELConditionEngine::Parse(LPCWSTR text, CZELCondition& condition) {
  // A copy first: the text may belong to the condition that is emptied below.
  const CString source(text);
  m_errors.RemoveAll();
  Tokenize(source);
  condition.Empty();
  m_pCondition = &condition;
  m_nPos = 0;
  m_nDepth = 0;
  bool ok = false;
  try {
    ok = ParseOr();
  } catch (...) {
    // The pointer must not outlive the call, since the caller owns the condition.
    m_pCondition = nullptr;
    condition.Empty();
    throw;
  }
  m_pCondition = nullptr;
  // Tokens after the parsed condition are ignored.
  if (ok) {
    condition.m_strText = source;
  } else {
    condition.Empty();
  }
  return ok;
}

// Chains group from the right: "A OR B OR C" is A OR (B OR C), whose postfix
// form is the operands followed by the operators in reverse order, so the
// chains are read in a loop. A right side that does not compile drops its
// operator: the rule succeeds with what it has, on the operator's token.
bool CZELConditionEngine::ParseOr() {
  if (!ParseAnd()) return false;
  int operators = 0;
  // The last token of the left side is at m_nPos, so the operator can only be the next one.
  // ParseAnd takes its own operators first: "A OR B AND C" compiles to A B C AND OR.
  while (IsOrOperator(GetToken(m_nPos + 1))) {
    const int operatorPos = m_nPos + 1;
    m_nPos = operatorPos + 1;
    if (!ParseAnd()) {
      m_nPos = operatorPos;
      break;
    }
    ++operators;
  }
  while (operators-- > 0) Emit(CZELCondition::OpOr);
  return true;
}

bool CZELConditionEngine::ParseAnd() {
  if (!ParseEquality()) return false;
  int operators = 0;
  while (IsAndOperator(GetToken(m_nPos + 1))) {
    const int operatorPos = m_nPos + 1;
    m_nPos = operatorPos + 1;
    if (!ParseEquality()) {
      m_nPos = operatorPos;
      break;
    }
    ++operators;
  }
  while (operators-- > 0) Emit(CZELCondition::OpAnd);
  return true;
}

bool CZELConditionEngine::ParseEquality() {
  if (!ParseRelation()) return false;
  std::vector<UINT> operators;
  for (;;) {
    const int opcode = EqualityOpcode(GetToken(m_nPos + 1));
    if (opcode < 0) break;
    m_nPos += 2;
    // Lets "STARTS WITH" be written as two words. The word is skipped after any equality operator,
    // so it cannot be the first word of a right side.
    if (TextIs(GetToken(m_nPos), L"WITH")) ++m_nPos;
    const int rightStart = m_nPos;
    if (!ParseRelation()) {
      // Rests on the token before the right side, which is "WITH" when that was present and the
      // operator otherwise.
      m_nPos = rightStart - 1;
      break;
    }
    operators.push_back(static_cast<UINT>(opcode));
  }
  // The operators may differ, so they are kept and emitted last to first: "A EQ B NE C" becomes A
  // B C NE EQ, meaning A EQ (B NE C).
  for (auto it = operators.rbegin(); it != operators.rend(); ++it) Emit(*it);
  return true;
}

// Its operands are single unary terms, and its result is an operand of ParseEquality: "A EQ B GT
// C" becomes A B C GT EQ. Since NOT is taken below this level, "NOT A GT B" becomes A NOT B GT.
bool CZELConditionEngine::ParseRelation() {
  if (!ParseUnary()) return false;
  std::vector<UINT> operators;
  for (;;) {
    const int opcode = RelationOpcode(GetToken(m_nPos + 1));
    if (opcode < 0) break;
    const int operatorPos = m_nPos + 1;
    m_nPos = operatorPos + 1;
    if (!ParseUnary()) {
      m_nPos = operatorPos;
      break;
    }
    operators.push_back(static_cast<UINT>(opcode));
  }
  for (auto it = operators.rbegin(); it != operators.rend(); ++it) Emit(*it);
  return true;
}

// "NOT" and "!" negate one Primary. When the Primary after "NOT" fails, the
// "!" test and the last Primary are made at the token after "NOT": "NOT !A"
// is NOT A, and a lone "NOT" does not compile (it never becomes a field).
bool CZELConditionEngine::ParseUnary() {
  const int start = m_nPos;
  // A Primary that failed at a place fails there again, with the same
  // messages: parsing it twice at every level of "NOT (A OR NOT (B OR ..."
  // takes time exponential in the depth, so its messages are repeated instead.
  int failedAt = -1;
  INT_PTR errorsFrom = 0, errorsTo = 0;
  auto primary = [&]() {
    errorsFrom = m_errors.GetSize();
    if (ParsePrimary()) return true;
    failedAt = m_nPos;
    errorsTo = m_errors.GetSize();
    return false;
  };
  if (TextIs(GetToken(m_nPos), L"NOT")) {
    ++m_nPos;
    if (primary()) {
      Emit(CZELCondition::OpNot);
      return true;
    }
  }
  if (TextIs(GetToken(m_nPos), L"!")) {
    ++m_nPos;
    if (primary()) {
      Emit(CZELCondition::OpNot);
      return true;
    }
  }
  // True only when a Primary has already failed at this very token; failedAt stays -1 when neither
  // negation was seen, so the plain case goes on to ParsePrimary.
  if (m_nPos == failedAt) {
    // The bounds were fixed before the loop, so it does not follow its own additions. Each message
    // is copied before Add, which may move the array that holds it.
    for (INT_PTR i = errorsFrom; i < errorsTo && m_errors.GetSize() < kMaxErrors; ++i)
      m_errors.Add(CString(m_errors[i]));
  } else if (ParsePrimary()) {
    return true;
  }
  m_nPos = start;
  return false;
}

bool CZELConditionEngine::ParsePrimary() {
  const int start = m_nPos;
  // References into the token list stay valid through the nested ParseOr below, because tokens are
  // added only by Tokenize, before parsing starts.
  const CZELConditionToken& token = GetToken(start);
  const CString& text = token.m_strText;

  UINT id = 0;
  // Tested before the token's kind, so a listed name wins even when it looks like a number: with
  // "7" in the list, the token 7 is a field.
  if (m_mapNames.Lookup(text, id)) {
    AddName(text, id);
    Emit(CZELCondition::OpFieldById, id);
    return true;
  }
  if (!text.IsEmpty() && IsDigit(text[0])) {
    long long number = 0;
    for (const wchar_t* p = text.GetString(); IsDigit(*p); ++p) {
      number = number * 10 + (*p - L'0');
      // Clamps to the largest 32-bit long and stops, so number cannot overflow however long the
      // digits run: 3000000000 becomes 2147483647.
      if (number > 2147483647LL) {
        number = 2147483647LL;
        break;
      }
    }
    Emit(CZELCondition::OpNumber, AddValue(CZELConditionValue(static_cast<long>(number))));
    return true;
  }
  if (token.m_nType == CZELConditionToken::TokenQuote) {
    const CZELConditionToken& content = GetToken(start + 1);
    if (content.m_nType == CZELConditionToken::TokenText &&
        GetToken(start + 2).m_nType == CZELConditionToken::TokenQuote) {
      Emit(CZELCondition::OpQuoted, AddValue(CZELConditionValue(content.m_strText.GetString())));
      // Rests on the closing quote, the last token of the literal.
      m_nPos = start + 2;
      return true;
    }
  } else if (token.m_nType == CZELConditionToken::TokenParenthesis && text == L"(") {
    // Bounds the recursion, as each group calls ParseOr again. A deeper group is reported like any
    // other unsupported token.
    if (m_nDepth < kMaxNesting) {
      CZELCondition& condition = *m_pCondition;
      // AddName and AddValue only append, so these sizes are enough to undo whatever the group
      // adds.
      const INT_PTR program = condition.m_program.GetSize();
      const INT_PTR values = condition.m_values.GetSize();
      const INT_PTR names = condition.m_names.GetSize();
      ++m_nDepth;
      m_nPos = start + 1;
      bool ok = ParseOr();
      --m_nDepth;
      if (ok) {
        // ParseOr stopped on the last token it could use, so anything but ")" next means the group
        // was not fully understood.
        const CZELConditionToken& close = GetToken(m_nPos + 1);
        ok = close.m_nType == CZELConditionToken::TokenParenthesis && close.m_strText == L")";
      }
      if (ok) {
        ++m_nPos;
        return true;
      }
      // Nothing of an incomplete group stays in the program: it would be
      // left on the stack and change the result.
      condition.m_program.SetSize(program);
      condition.m_values.SetSize(values);
      // Names and ids are cut to the same length to stay parallel. A name already used before the
      // group lies below the cut and is kept.
      condition.m_names.SetSize(names);
      condition.m_nameIds.SetSize(names);
    }
  } else if (token.m_nType == CZELConditionToken::TokenWord) {
    Emit(CZELCondition::OpFieldByWord, AddValue(CZELConditionValue(text.GetString())));
    AddName(text, CZELCondition::kNoId);
    return true;
  }
  m_nPos = start;
  Fail(token);
  return false;
}

// Operands are pushed; an operator replaces its operands with a flag. For "A GT 5" the stack holds
// A, then A and 5, then the answer. Returning false means the program could not be run, and
// *result is then untouched; the answer itself is only in *result.
bool CZELConditionEngine::Evaluate(const CZELCondition& condition, bool* result,
                                   IZELConditionValueProvider* provider, int context) {
  if (!provider || !result) return false;
  const INT_PTR count = condition.m_program.GetSize();
  // An empty condition is no error: the call succeeds with the answer false.
  if (count == 0) {
    *result = false;
    return true;
  }
  const UINT* program = condition.m_program.GetData();
  const CZELConditionValue* values = condition.m_values.GetData();
  const UINT valueCount = static_cast<UINT>(condition.m_values.GetSize());

  ValueStack stack;
  for (INT_PTR i = 0; i < count; ++i) {
    const UINT opcode = CZELCondition::OpcodeOf(program[i]);
    const UINT operand = program[i] & CZELCondition::kOperandMask;
    switch (opcode) {
      case CZELCondition::OpFieldById:
        stack.emplace([&] { return provider->GetConditionValue(static_cast<int>(operand), context); });
        // Instructions that are complete here continue with the next one; binary operators break
        // out of the switch to the shared code below.
        continue;
      case CZELCondition::OpFieldByWord:
        if (operand >= valueCount) return false;
        stack.emplace([&] { return provider->GetFieldValue(values[operand].GetSourceText().GetString(), context); });
        continue;
      case CZELCondition::OpNumber:
      case CZELCondition::OpQuoted:
        if (operand >= valueCount) return false;
        // Pushes a copy, because operators overwrite stack values in place and the condition must
        // stay reusable.
        stack.push(values[operand]);
        continue;
      case CZELCondition::OpNot: {
        if (stack.size() < 1) return false;
        CZELConditionValue& a = stack.top();
        a.AssignFlag(!a.IsTrue());
        continue;
      }
      default:
        break;
    }
    // A binary operator needs two values; top and below do not check this themselves.
    if (stack.size() < 2) return false;
    bool answer = false;
    {
      // The right operand was pushed last and is on top, which matters for the ordered and text
      // operators. The block ends both references before pop destroys b.
      const CZELConditionValue& b = stack.top();
      const CZELConditionValue& a = stack.below();
      switch (opcode) {
        case CZELCondition::OpOr:
          // Both sides have been fetched by now, so the provider is asked for the right field even
          // when the left one already decides; the same holds for AND.
          answer = a.IsTrue() || b.IsTrue();
          break;
        case CZELCondition::OpAnd:
          answer = a.IsTrue() && b.IsTrue();
          break;
        case CZELCondition::OpEq:
          answer = a.Compare(b) == 0;
          break;
        case CZELCondition::OpNe:
          answer = a.Compare(b) != 0;
          break;
        case CZELCondition::OpGt:
          answer = a.Compare(b) > 0;
          break;
        case CZELCondition::OpLt:
          answer = a.Compare(b) < 0;
          break;
        case CZELCondition::OpGe:
          answer = a.Compare(b) >= 0;
          break;
        case CZELCondition::OpLe:
          answer = a.Compare(b) <= 0;
          break;
        case CZELCondition::OpStarts:
          answer = a.StartsWith(b);
          break;
        case CZELCondition::OpEnds:
          answer = a.EndsWith(b);
          break;
        // Opcode 15 is the only one left, since an opcode has 4 bits and the other values are
        // handled above.
        default:  // OpContains
          answer = a.Contains(b);
          break;
      }
    }
    stack.pop();
    // Writes the answer over the left operand, so a binary operator shrinks the stack by exactly
    // one.
    stack.top().AssignFlag(answer);
  }
  if (stack.size() == 0) return false;
  *result = stack.top().IsTrue();
  return true;
}

// Follows the map's internal order, which is not that of the constructor's list; WriteNamesInOrder
// gives the latter.
void CZELConditionEngine::WriteNames(CZELStringBuffer& out, WCHAR separator) const {
  bool first = true;
  POSITION pos = m_mapNames.GetStartPosition();
  while (pos) {
    CString name;
    UINT id = 0;
    m_mapNames.GetNextAssoc(pos, name, id);
    if (!first) out.WriteWChar(separator);
    out.WriteString(name);
    first = false;
  }
}

CString CZELConditionEngine::GetNames(WCHAR separator) const {
  CZELStringBuffer out;
  WriteNames(out, separator);
  return out.GetString();
}

void CZELConditionEngine::WriteNamesInOrder(CZELStringBuffer& out, WCHAR separator) const {
  std::vector<std::pair<UINT, CString>> names;
  POSITION pos = m_mapNames.GetStartPosition();
  while (pos) {
    CString name;
    UINT id = 0;
    m_mapNames.GetNextAssoc(pos, name, id);
    names.emplace_back(id, name);
  }
  // Ids are distinct, so sorting by id alone restores the list order. A name listed twice appears
  // once, at its last position.
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out.WriteWChar(separator);
    out.WriteString(names[i].second);
  }
}

// The messages are those of the latest Parse, which clears the earlier ones when it starts.
void CZELConditionEngine::WriteErrors(CZELStringBuffer& out, WCHAR separator) const {
  for (INT_PTR i = 0; i < m_errors.GetSize(); ++i) {
    if (i > 0) out.WriteWChar(separator);
    out.WriteString(m_errors[i]);
  }
}
