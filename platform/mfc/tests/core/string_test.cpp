// CString (wide): construction, extraction, searching, editing, buffers,
// copy-on-write independence, errors, BSTRs and string resources.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StringTesting.h"

namespace {

TEST(String, Construction) {
  EXPECT_EQ(CString(), L"");
  // The cast picks the wide constructor; a bare nullptr would fit the narrow one as well.
  EXPECT_EQ(CString(static_cast<LPCWSTR>(nullptr)), L"");
  EXPECT_EQ(CString(L"abc"), L"abc");
  EXPECT_EQ(CString("abc"), L"abc");
  EXPECT_EQ(CString(L'x', 3), L"xxx");
  EXPECT_EQ(CString(L'x', 0), L"");
  // A negative repeat count is taken as zero, unlike a negative length given with a text, which
  // throws (see the end of this test).
  EXPECT_EQ(CString(L'x', -2), L"");
  EXPECT_EQ(CString('y', 2), L"yy");
  EXPECT_EQ(CString(L"abcdef", 3), L"abc");
  EXPECT_EQ(CString(L"abc", 0), L"");
  EXPECT_EQ(CString(CStringA("narrow")), L"narrow");

  // The length must be given: read as a plain terminated text, this literal would end at the first
  // NUL and give "a".
  CString withNul(L"a\0b", 3);
  EXPECT_EQ(withNul.GetLength(), 3);
  EXPECT_EQ(withNul.GetAt(1), L'\0');
  EXPECT_EQ(withNul.GetAt(2), L'b');
  EXPECT_EQ(withNul.GetString()[3], L'\0');  // always terminated

  // A null text is accepted as empty when it comes alone, but not with a length that promises
  // characters to read.
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>(
      [] { CString s(static_cast<LPCWSTR>(nullptr), 2); }));
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([] { CString s(L"abc", -1); }));
}

TEST(String, LengthEmptyAndAssignment) {
  CString s(L"abc");
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_FALSE(s.IsEmpty());
  s.Empty();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetString()[0], L'\0');

  s = L"wide";
  EXPECT_EQ(s, L"wide");
  s = "narrow";
  EXPECT_EQ(s, L"narrow");
  s = L'c';
  EXPECT_EQ(s, L"c");
  // Assigning null empties the string, as constructing from null does; here it also has to drop
  // the earlier "c".
  s = static_cast<LPCWSTR>(nullptr);
  EXPECT_EQ(s, L"");
  s = CStringA("from 8-bit");
  EXPECT_EQ(s, L"from 8-bit");
}

TEST(String, MidLeftRightClamp) {
  const CString s(L"abcdef");
  // Out-of-range arguments are clamped and raise no error. A negative start moves to 0 and keeps
  // its count, so Mid(-2,3) gives "abc" and not just "a". In Mid(5,0x7fffffff) the sum of start
  // and count does not fit an int, so the clamp must not rely on adding them.
  struct Case {
    const char* what;
    CString actual;
    const wchar_t* expected;
  } cases[] = {
      {"Mid(0)", s.Mid(0), L"abcdef"},
      {"Mid(2)", s.Mid(2), L"cdef"},
      {"Mid(-3)", s.Mid(-3), L"abcdef"},
      {"Mid(6)", s.Mid(6), L""},
      {"Mid(10)", s.Mid(10), L""},
      {"Mid(2,3)", s.Mid(2, 3), L"cde"},
      {"Mid(2,100)", s.Mid(2, 100), L"cdef"},
      {"Mid(2,-1)", s.Mid(2, -1), L""},
      {"Mid(-2,3)", s.Mid(-2, 3), L"abc"},
      {"Mid(7,2)", s.Mid(7, 2), L""},
      {"Mid(5,0x7fffffff)", s.Mid(5, 0x7fffffff), L"f"},
      {"Left(0)", s.Left(0), L""},
      {"Left(3)", s.Left(3), L"abc"},
      {"Left(-1)", s.Left(-1), L""},
      {"Left(99)", s.Left(99), L"abcdef"},
      {"Right(2)", s.Right(2), L"ef"},
      {"Right(0)", s.Right(0), L""},
      {"Right(-1)", s.Right(-1), L""},
      {"Right(99)", s.Right(99), L"abcdef"},
      {"empty Mid(0,1)", CString().Mid(0, 1), L""},
      {"empty Right(1)", CString().Right(1), L""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
  EXPECT_EQ(s, L"abcdef");
}

TEST(String, FindReverseFindFindOneOf) {
  const CString s(L"abcabc");
  const CString empty;
  // Results count from the beginning of the text, not from the start argument: Find('b',2) answers
  // 4. An empty text is found at the start position itself, even at 6, the length, but not at 7. A
  // negative start answers -1 and does not throw, unlike Tokenize.
  struct Case {
    const char* what;
    int actual;
    int expected;
  } cases[] = {
      {"Find('b')", s.Find(L'b'), 1},
      {"Find('b',2)", s.Find(L'b', 2), 4},
      {"Find('b',5)", s.Find(L'b', 5), -1},
      {"Find('c',5)", s.Find(L'c', 5), 5},
      {"Find('b',6)", s.Find(L'b', 6), -1},
      {"Find('b',-1)", s.Find(L'b', -1), -1},
      {"Find('z')", s.Find(L'z'), -1},
      {"Find(\"bc\")", s.Find(L"bc"), 1},
      {"Find(\"bc\",2)", s.Find(L"bc", 2), 4},
      {"Find(\"abc\",1)", s.Find(L"abc", 1), 3},
      {"Find(\"c\",5)", s.Find(L"c", 5), 5},
      {"Find(\"ca\",5)", s.Find(L"ca", 5), -1},
      {"Find(\"abcabcx\")", s.Find(L"abcabcx"), -1},
      {"Find(\"\")", s.Find(L""), 0},
      {"Find(\"\",6)", s.Find(L"", 6), 6},
      {"Find(\"\",7)", s.Find(L"", 7), -1},
      {"empty Find('a')", empty.Find(L'a'), -1},
      {"empty Find(\"a\")", empty.Find(L"a"), -1},
      {"ReverseFind('b')", s.ReverseFind(L'b'), 4},
      {"ReverseFind('a')", s.ReverseFind(L'a'), 3},
      {"ReverseFind('z')", s.ReverseFind(L'z'), -1},
      {"empty ReverseFind('a')", empty.ReverseFind(L'a'), -1},
      {"FindOneOf(\"xc\")", s.FindOneOf(L"xc"), 2},
      {"FindOneOf(\"xyz\")", s.FindOneOf(L"xyz"), -1},
      {"FindOneOf(\"\")", s.FindOneOf(L""), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Calls Tokenize until it sets the position negative, and returns the tokens found. The positions
// list gets one entry more than the tokens, because the closing call is recorded too.
std::vector<CString> AllTokens(const CString& s, LPCWSTR delimiters, std::vector<int>* positions) {
  std::vector<CString> tokens;
  int pos = 0;
  for (;;) {
    CString token = s.Tokenize(delimiters, pos);
    positions->push_back(pos);
    // The position, not an empty token, ends the loop; the token that comes with it must be empty
    // and is not kept.
    if (pos < 0) {
      EXPECT_EQ(token, L"");
      break;
    }
    tokens.push_back(token);
  }
  return tokens;
}

TEST(String, Tokenize) {
  // Each position is one past the delimiter that ended the token. In "a,b,,c," the token b ends at
  // 3 and leaves 4; the next call skips the comma at 4, takes c at 5, ends at the comma at 6 and
  // leaves 7. A token ended by the end of the text also steps one further: "word" has 4 characters
  // and leaves 5, so the next call must accept a start beyond the terminator.
  struct Case {
    const wchar_t* text;
    const wchar_t* delimiters;
    std::vector<CString> tokens;
    std::vector<int> positions;  // iStart after each call
  } cases[] = {
      {L"a,b,c", L",", {L"a", L"b", L"c"}, {2, 4, 6, -1}},
      {L"a,b,,c,", L",", {L"a", L"b", L"c"}, {2, 4, 7, -1}},
      {L",,a", L",", {L"a"}, {4, -1}},
      {L"one two;three", L" ;", {L"one", L"two", L"three"}, {4, 8, 14, -1}},
      {L",,,", L",", {}, {-1}},
      {L"", L",", {}, {-1}},
      {L"word", L",", {L"word"}, {5, -1}},
  };
  for (const auto& c : cases) {
    std::vector<int> positions;
    EXPECT_EQ(AllTokens(c.text, c.delimiters, &positions), c.tokens)
        << "text: " << CStringA(c.text).GetString();
    EXPECT_EQ(positions, c.positions) << "text: " << CStringA(c.text).GetString();
  }

  // A start beyond the end finishes like an exhausted text, but a negative one is an error. The -1
  // left by a finished loop therefore cannot be passed in again; the caller has to reset it first.
  int past = 10;
  EXPECT_EQ(CString(L"abc").Tokenize(L",", past), L"");
  EXPECT_EQ(past, -1);
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([] {
    // Tokenize writes the position back through its argument, so it needs a variable and not a
    // literal.
    int negative = -1;
    CString(L"abc").Tokenize(L",", negative);
  }));
}

TEST(String, SpanIncludingExcluding) {
  CString s(L"123abc456");
  // Both spans begin at the first character and stop at the first one that breaks the rule. The
  // digits 456 at the end are not reached, and the set "abc" gives an empty text because the
  // string starts with '1'.
  EXPECT_EQ(s.SpanIncluding(L"0123456789"), L"123");
  EXPECT_EQ(s.SpanIncluding(L"abc"), L"");
  EXPECT_EQ(s.SpanExcluding(L"abc"), L"123");
  EXPECT_EQ(s.SpanExcluding(L"xyz"), L"123abc456");
}

TEST(String, Replace) {
  // Matches are taken from left to right without overlap: in "aaa" the pair at 0 becomes b, the
  // search goes on at 2, and one a is left over, giving "ba". Inserted text is not searched again,
  // or "ab" to "abab" would have no end. A null or empty search text replaces nothing, while a
  // null replacement deletes the matches.
  struct Case {
    const wchar_t* text;
    const wchar_t* old;
    const wchar_t* replacement;
    const wchar_t* expected;
    int count;
  } cases[] = {
      {L"abcabc", L"bc", L"X", L"aXaX", 2},
      {L"aaaa", L"aa", L"b", L"bb", 2},
      {L"aaa", L"aa", L"b", L"ba", 1},
      {L"abc", L"", L"x", L"abc", 0},
      {L"abc", nullptr, L"x", L"abc", 0},
      {L"abc", L"b", L"", L"ac", 1},
      {L"abc", L"b", nullptr, L"ac", 1},
      {L"abc", L"abc", L"xyzxyz", L"xyzxyz", 1},
      {L"abab", L"ab", L"abab", L"abababab", 2},
      {L"abc", L"z", L"y", L"abc", 0},
      {L"", L"a", L"b", L"", 0},
      {L"xabcx", L"x", L"--", L"--abc--", 2},
  };
  for (const auto& c : cases) {
    CString s(c.text);
    EXPECT_EQ(s.Replace(c.old, c.replacement), c.count) << CStringA(c.text).GetString();
    EXPECT_EQ(s, c.expected) << CStringA(c.text).GetString();
  }

  CString chars(L"abcabc");
  EXPECT_EQ(chars.Replace(L'b', L'x'), 2);
  EXPECT_EQ(chars, L"axcaxc");
  EXPECT_EQ(chars.Replace(L'z', L'y'), 0);
  // Replacing a character with itself counts as no change, although the text holds two of them.
  EXPECT_EQ(chars.Replace(L'a', L'a'), 0);
  EXPECT_EQ(chars, L"axcaxc");
}

TEST(String, RemoveInsertDelete) {
  CString s(L"banana");
  EXPECT_EQ(s.Remove(L'a'), 3);
  EXPECT_EQ(s, L"bnn");
  EXPECT_EQ(s.Remove(L'z'), 0);

  // The index is clamped to the range from 0 to the length, so -5 inserts at the front and 99 at
  // the end. Insert answers the new length, which the test takes from the expected text.
  struct InsertCase {
    int index;
    const wchar_t* text;
    const wchar_t* expected;
  } inserts[] = {
      {1, L"XY", L"aXYbc"}, {0, L"X", L"Xabc"},  {3, L"X", L"abcX"},
      {-5, L"X", L"Xabc"},  {99, L"X", L"abcX"}, {1, L"", L"abc"},
  };
  for (const auto& c : inserts) {
    CString t(L"abc");
    EXPECT_EQ(t.Insert(c.index, c.text), static_cast<int>(wcslen(c.expected))) << c.index;
    EXPECT_EQ(t, c.expected) << c.index;
  }
  CString t(L"abc");
  EXPECT_EQ(t.Insert(1, L'Z'), 4);
  EXPECT_EQ(t, L"aZbc");

  // A negative index moves to 0 with the count left whole: -1 with 2 removes both a and b. A count
  // reaching past the end stops there, and an index at or past the end, or a count below one,
  // removes nothing. The answer is the length that remains.
  struct DeleteCase {
    int index;
    int count;
    const wchar_t* expected;
  } deletes[] = {
      {1, 2, L"adef"},  {0, 1, L"bcdef"},  {4, 99, L"abcd"},  {-1, 2, L"cdef"},
      {5, 1, L"abcde"}, {6, 1, L"abcdef"}, {2, 0, L"abcdef"}, {2, -1, L"abcdef"},
  };
  for (const auto& c : deletes) {
    CString u(L"abcdef");
    EXPECT_EQ(u.Delete(c.index, c.count), static_cast<int>(wcslen(c.expected)))
        << c.index << "," << c.count;
    EXPECT_EQ(u, c.expected) << c.index << "," << c.count;
  }
  CString v(L"abc");
  // With no count given, one character goes.
  v.Delete(1);
  EXPECT_EQ(v, L"ac");
}

TEST(String, Trim) {
  // The operation is stored as a callable so that the overloads for blanks, one character and a
  // set share one table. A set is a group of characters, not a text to match: TrimRight("xy")
  // takes x, y, y and x off "axyyx". An empty set trims nothing, not even blanks, because it
  // replaces the default.
  struct Case {
    const char* what;
    const wchar_t* text;
    std::function<void(CString&)> op;
    const wchar_t* expected;
  } cases[] = {
      {"Trim", L"  a b \t\r\n", [](CString& s) { s.Trim(); }, L"a b"},
      {"TrimLeft", L"  a b \t\r\n", [](CString& s) { s.TrimLeft(); }, L"a b \t\r\n"},
      {"TrimRight", L"  a b \t\r\n", [](CString& s) { s.TrimRight(); }, L"  a b"},
      {"Trim blanks only", L" \t ", [](CString& s) { s.Trim(); }, L""},
      {"Trim empty", L"", [](CString& s) { s.Trim(); }, L""},
      {"Trim nothing to do", L"a", [](CString& s) { s.Trim(); }, L"a"},
      {"Trim('x')", L"xxaxbxx", [](CString& s) { s.Trim(L'x'); }, L"axb"},
      {"TrimLeft('x')", L"xxaxbxx", [](CString& s) { s.TrimLeft(L'x'); }, L"axbxx"},
      {"TrimRight('x')", L"xxaxbxx", [](CString& s) { s.TrimRight(L'x'); }, L"xxaxb"},
      {"TrimRight(set)", L"axyyx", [](CString& s) { s.TrimRight(L"xy"); }, L"a"},
      {"TrimLeft(set)", L"yxa", [](CString& s) { s.TrimLeft(L"xy"); }, L"a"},
      {"Trim(set) all", L"abba", [](CString& s) { s.Trim(L"ab"); }, L""},
      {"Trim(empty set)", L" a ", [](CString& s) { s.Trim(L""); }, L" a "},
  };
  for (const auto& c : cases) {
    CString s(c.text);
    c.op(s);
    EXPECT_EQ(s, c.expected) << c.what;
  }
  CString chained(L" x ");
  EXPECT_EQ(chained.Trim().MakeUpper(), L"X");
}

TEST(String, CaseAndReverseFollowTheCRunTime) {
  // The C run time maps a-z only: non-ASCII letters keep their case.
  CString s(L"abc xyz \u00e4\u00e9\u0444");
  // The changes are made in place, so the lower-casing below starts from the upper-cased text and
  // has to give back the first one.
  s.MakeUpper();
  EXPECT_EQ(s, L"ABC XYZ \u00e4\u00e9\u0444");
  s.MakeLower();
  EXPECT_EQ(s, L"abc xyz \u00e4\u00e9\u0444");
  CString r(L"abc");
  EXPECT_EQ(r.MakeReverse(), L"cba");
  EXPECT_EQ(CString().MakeReverse(), L"");
}

TEST(String, Compare) {
  CString s(L"abc");
  EXPECT_EQ(s.Compare(L"abc"), 0);
  EXPECT_LT(s.Compare(L"abd"), 0);
  EXPECT_GT(s.Compare(L"ab"), 0);
  // Compare goes by character value: 'A' (0x41) sorts before 'a' (0x61).
  EXPECT_LT(CString(L"ABC").Compare(L"abc"), 0);
  EXPECT_EQ(s.CompareNoCase(L"ABC"), 0);
  EXPECT_LT(s.CompareNoCase(L"ABD"), 0);
  // _wcsicmp compares lower-cased: 'a' (0x61) sorts after '_' (0x5F).
  EXPECT_GT(CString(L"A").CompareNoCase(L"_"), 0);
  EXPECT_EQ(s.Collate(L"abc"), 0);
  EXPECT_LT(s.Collate(L"abd"), 0);
  EXPECT_EQ(s.CollateNoCase(L"AbC"), 0);

  // A null text is the framework's invalid-string error.
  for (auto op : std::vector<std::function<void()>>{
           [&] { s.CompareNoCase(nullptr); }, [&] { s.Compare(nullptr); },
           [&] { s.Collate(nullptr); }, [&] { s.CollateNoCase(nullptr); }}) {
    EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>(op));
  }
}

TEST(String, ComparisonOperators) {
  const CString a(L"apple"), b(L"banana");
  // The raw texts are kept in pointers to try each operator with a CString on both sides, on the
  // left only and on the right only. One side must be a CString, since two plain pointers would
  // compare their addresses.
  const LPCWSTR pa = L"apple", pb = L"banana";
  EXPECT_TRUE(a == CString(L"apple"));
  EXPECT_TRUE(a == pa);
  EXPECT_TRUE(pa == a);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a != pb);
  EXPECT_TRUE(pb != a);
  EXPECT_FALSE(a != pa);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(a < pb);
  EXPECT_TRUE(pa < b);
  EXPECT_FALSE(b < pa);
  EXPECT_TRUE(b > a);
  EXPECT_TRUE(b > pa);
  EXPECT_TRUE(pb > a);
  EXPECT_FALSE(pa > b);
  EXPECT_TRUE(a <= pa);
  EXPECT_TRUE(pa <= a);
  EXPECT_TRUE(a <= b);
  EXPECT_FALSE(b <= pa);
  EXPECT_TRUE(a >= pa);
  EXPECT_TRUE(pb >= a);
  EXPECT_FALSE(a >= b);
  EXPECT_FALSE(pa >= b);
}

TEST(String, Concatenation) {
  const CString a(L"ab"), b(L"cd");
  EXPECT_EQ(a + b, L"abcd");
  EXPECT_EQ(a + L"x", L"abx");
  EXPECT_EQ(L"x" + a, L"xab");
  EXPECT_EQ(a + L'!', L"ab!");
  EXPECT_EQ(L'!' + a, L"!ab");
  // The chain runs from the left, each step joining the next operand to an unnamed result. That is
  // why a and b must still read as before afterwards.
  EXPECT_EQ(a + b + L"-" + a + L'.', L"abcd-ab.");
  EXPECT_EQ(a, L"ab");  // operands are not changed by the chain
  EXPECT_EQ(b, L"cd");

  // Grows by each kind of operand in turn. Append with a count of 2 takes just "xy" from "xyz",
  // and the narrow "n" is widened on the way in.
  CString s;
  s += a;
  s += L"|";
  s += L'w';
  s += "n";
  s.Append(L"xyz", 2);
  s.Append(b);
  s.AppendChar(L'#');
  EXPECT_EQ(s, L"ab|wnxycd#");
}

TEST(String, OperationsOnItsOwnText) {
  CString s(L"abc");
  s += s;
  EXPECT_EQ(s, L"abcabc");
  // The source is the tail of the string's own buffer: from index 4 of "abcabc" that is "bc". Its
  // place has to be worked out before the buffer may move, or the copy would read from freed
  // memory.
  s.Append(s.GetString() + 4);
  EXPECT_EQ(s, L"abcabcbc");
  // Appending its own text past the capacity moves the buffer meanwhile.
  CString big(L'x', 100);
  // Drops the spare room, so that the append cannot fit in place and has to move the text.
  big.FreeExtra();
  big.Append(big.GetString(), 100);
  EXPECT_EQ(big, CString(L'x', 200));
  // Blocks this large are mappings of their own, unmapped when they move.
  CString huge(L'h', 300000);
  huge.FreeExtra();
  // The source starts one character in, so a move that went back to the start of the buffer would
  // show: 300000 + 299999 gives 599999.
  huge.Append(huge.GetString() + 1, 299999);
  EXPECT_EQ(huge.GetLength(), 599999);
  // The span stops at the first character that is not h, so a full length proves that the whole
  // text was copied.
  EXPECT_EQ(huge.SpanIncluding(L"h").GetLength(), 599999);
  // Source and target overlap within one buffer: three characters from index 2 of "abcabcbc" are
  // "cab".
  s.SetString(s.GetString() + 2, 3);
  EXPECT_EQ(s, L"cab");
  // Inserting opens a gap at 1 in the very text being read; the result must hold the old "cab"
  // between c and "ab".
  s.Insert(1, s.GetString());
  EXPECT_EQ(s, L"ccabab");
  // Left and Right return strings of their own, so "cc" and "b" stay valid while s is rewritten.
  s.Replace(s.Left(2), s.Right(1));
  EXPECT_EQ(s, L"babab");
  s = s.Mid(1);
  EXPECT_EQ(s, L"abab");
}

TEST(String, GetBufferAndReleaseBuffer) {
  CString s(L"abc");
  // The argument is a minimum capacity and the present text is kept. Writing through the pointer
  // does not tell the string its new length; ReleaseBuffer has to follow before the string is used
  // again.
  wchar_t* p = s.GetBuffer(10);
  EXPECT_EQ(wcscmp(p, L"abc"), 0);
  EXPECT_GE(s.GetAllocLength(), 10);
  wcscpy(p, L"abcdefgh");
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"abcdefgh");
  EXPECT_EQ(s.GetLength(), 8);

  p = s.GetBuffer();
  p[1] = L'\0';
  s.ReleaseBuffer();  // -1: up to the first NUL
  EXPECT_EQ(s, L"a");
  EXPECT_EQ(s.GetLength(), 1);

  s.GetBuffer(5);
  s.ReleaseBuffer(0);
  EXPECT_EQ(s, L"");

  // The length becomes 4 at once, before anything is written, so the caller has to fill all four
  // characters. The release then keeps the first three.
  p = s.GetBufferSetLength(4);
  EXPECT_EQ(s.GetLength(), 4);
  wmemcpy(p, L"wxyz", 4);
  s.ReleaseBufferSetLength(3);
  EXPECT_EQ(s, L"wxy");

  // A Win32 call filling the buffer, as MFC-style code does.
  CString path;
  // A null module means the running program. The call returns the count without the terminator, so
  // it must equal the length that ReleaseBuffer finds by looking for the first NUL.
  DWORD n = GetModuleFileNameW(nullptr, path.GetBuffer(MAX_PATH), MAX_PATH);
  path.ReleaseBuffer();
  EXPECT_EQ(path.GetLength(), static_cast<int>(n));
  EXPECT_EQ(path.Right(4).MakeLower(), L".exe");

  CString empty;
  p = empty.GetBuffer(0);
  p[0] = L'\0';  // writable even for the empty string
  empty.ReleaseBuffer();
  EXPECT_EQ(empty, L"");

  CString e(L"abc");
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([&] { e.GetBuffer(-1); }));
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([&] {
    // The limit for a new length is the capacity, not the current length, so the test goes one
    // past what GetAllocLength reports. Truncate is stricter and refuses anything longer than the
    // present text.
    e.GetBuffer(4);
    e.ReleaseBufferSetLength(e.GetAllocLength() + 1);
  }));
  EXPECT_TRUE(
      ThrowsFrameworkException<CInvalidArgException>([&] { e.Truncate(e.GetLength() + 1); }));
}

TEST(String, PreallocateKeepsTheBufferWhileAppending) {
  CString s(L"start");
  s.Preallocate(1000);
  EXPECT_EQ(s, L"start");
  EXPECT_GE(s.GetAllocLength(), 1000);
  const wchar_t* before = s.GetString();
  // 5 characters of "start", 99 times 10 and a last 5 make exactly the 1000 reserved, so no append
  // may move the buffer.
  for (int i = 0; i < 99; ++i) s += L"0123456789";
  s.Append(CString(L"12345"));
  EXPECT_EQ(s.GetString(), before);
  EXPECT_EQ(s.GetLength(), 1000);
  CString fresh;
  fresh.Preallocate(100);
  const wchar_t* reserved = fresh.GetString();
  // An empty string could take over the other's shared buffer here instead of copying. That would
  // lose the reserved room, so the address is compared below.
  fresh += CString(L"shared?");
  fresh += L'!';
  EXPECT_EQ(fresh, L"shared?!");
  EXPECT_EQ(fresh.GetString(), reserved);
  s.Truncate(2);
  EXPECT_EQ(s, L"st");
  s.FreeExtra();
  EXPECT_EQ(s, L"st");
  EXPECT_LT(s.GetAllocLength(), 1000);
}

// Every way to write to a string, each changing "  Hello, World  ".
struct Mutation {
  const char* what;
  std::function<void(CString&)> op;
};

// One list, built on first use, serves both the sharing test and the static text test; a new
// method that writes needs an entry here to be covered by them. Each entry must really change the
// text, as the sharing test checks. Fixed indexes count on that text: position 2 is the H.
const std::vector<Mutation>& Mutations() {
  static const std::vector<Mutation> mutations = {
      {"SetAt", [](CString& s) { s.SetAt(2, L'h'); }},
      {"GetBuffer write",
       [](CString& s) {
         // GetBuffer hands out a writable pointer, so it must separate the string from its copies
         // before returning; nothing later can tell that this write happened.
         s.GetBuffer()[2] = L'h';
         s.ReleaseBuffer();
       }},
      {"GetBufferSetLength", [](CString& s) { s.GetBufferSetLength(3)[0] = L'x'; }},
      {"Append", [](CString& s) { s.Append(L"!"); }},
      {"+= char", [](CString& s) { s += L'!'; }},
      {"+= string", [](CString& s) { s += CString(L"!"); }},
      {"Append string", [](CString& s) { s.Append(CString(L"?")); }},
      {"Replace char", [](CString& s) { s.Replace(L'l', L'L'); }},
      {"Replace text", [](CString& s) { s.Replace(L"World", L"There"); }},
      {"Remove", [](CString& s) { s.Remove(L'l'); }},
      {"Insert", [](CString& s) { s.Insert(3, L"++"); }},
      {"Delete", [](CString& s) { s.Delete(3, 2); }},
      {"Trim", [](CString& s) { s.Trim(); }},
      {"TrimRight", [](CString& s) { s.TrimRight(); }},
      {"TrimLeft", [](CString& s) { s.TrimLeft(); }},
      {"MakeUpper", [](CString& s) { s.MakeUpper(); }},
      {"MakeLower", [](CString& s) { s.MakeLower(); }},
      {"MakeReverse", [](CString& s) { s.MakeReverse(); }},
      {"Truncate", [](CString& s) { s.Truncate(4); }},
      {"Empty", [](CString& s) { s.Empty(); }},
      {"Format", [](CString& s) { s.Format(L"%d", 7); }},
      {"AppendFormat", [](CString& s) { s.AppendFormat(L"%d", 7); }},
      {"SetString", [](CString& s) { s.SetString(L"other"); }},
      {"assign", [](CString& s) { s = L"other"; }},
      {"ReleaseBuffer without GetBuffer", [](CString& s) { s.ReleaseBuffer(3); }},
  };
  return mutations;
}

TEST(String, CopiesShareUntilOneIsWritten) {
  const CString original(L"  Hello, World  ");
  CString copy = original;
  EXPECT_EQ(copy.GetString(), original.GetString());  // shared buffer, no copy made

  for (const Mutation& m : Mutations()) {
    // original, a and b all hold one buffer at this point. Writing to b must leave a alone, and
    // then writing to a must leave the new copy c alone, so both directions are tried.
    CString a = original;
    CString b = a;
    m.op(b);
    EXPECT_NE(b, original) << m.what << " changed nothing";
    EXPECT_EQ(a, L"  Hello, World  ") << m.what << " changed the copy's source";
    CString c = a;
    m.op(a);
    EXPECT_EQ(c, L"  Hello, World  ") << m.what << " on the source changed its copy";
  }
  // original shared its buffer with a in each round, so one write in place would show up here.
  EXPECT_EQ(original, L"  Hello, World  ");
}

// Text in static storage reads and writes as an ordinary string of the
// same text: copies share it without a count, every write leaves it as it
// was (it lies in read-only memory: a write there would fault).
TEST(String, StaticTextActsAsAnOrdinaryString) {
  static constexpr auto kText = zel::mfc::MakeStaticString(L"  Hello, World  ");
  const CString fixed(kText);
  EXPECT_EQ(fixed, L"  Hello, World  ");
  // Two blanks, "Hello," with 6, a blank, "World" with 5 and two more blanks make 16; the
  // terminator is not counted.
  EXPECT_EQ(16, fixed.GetLength());
  CString copy = fixed;
  EXPECT_EQ(kText.chars, copy.GetString());
  for (const Mutation& m : Mutations()) {
    CString plain(L"  Hello, World  ");
    CString onStatic(kText);
    // held stays on the static characters while onStatic is written to, and its address is checked
    // after the write.
    CString held = onStatic;
    m.op(plain);
    // The same change runs on a heap string and on static text, so the ordinary string supplies
    // the expected result for each entry.
    m.op(onStatic);
    EXPECT_EQ(plain, onStatic) << m.what;
    EXPECT_EQ(plain.GetLength(), onStatic.GetLength()) << m.what;
    EXPECT_EQ(kText.chars, held.GetString()) << m.what;
  }
  EXPECT_EQ(-1, kText.header.nRefs);
  // Wrapping one side in std::wstring compares characters; two pointers would compare addresses.
  EXPECT_EQ(std::wstring(L"  Hello, World  "), kText.chars);
  EXPECT_EQ(fixed, L"  Hello, World  ");
}

TEST(String, MovedFromStringIsEmptyAndUsable) {
  CString a(L"text");
  // The cast does what std::move does and picks the moving constructor, which takes the text and
  // leaves a empty.
  CString b(static_cast<CString&&>(a));
  EXPECT_EQ(b, L"text");
  EXPECT_EQ(a, L"");  // NOLINT(bugprone-use-after-move): documented state
  a = L"again";
  EXPECT_EQ(a, L"again");
  b = static_cast<CString&&>(a);
  EXPECT_EQ(b, L"again");
}

TEST(String, BadIndexRaisesInvalidArgument) {
  CString s(L"abc");
  CString empty;
  // Valid indexes run from 0 to the length minus one. Index 3 of "abc" is refused although
  // GetString shows a terminator there, so an empty string has no valid index at all.
  struct Case {
    const char* what;
    std::function<void()> op;
  } cases[] = {
      {"GetAt(-1)", [&] { s.GetAt(-1); }},         {"GetAt(3)", [&] { s.GetAt(3); }},
      {"operator[](3)", [&] { (void)s[3]; }},      {"operator[](-1)", [&] { (void)s[-1]; }},
      {"SetAt(3)", [&] { s.SetAt(3, L'x'); }},     {"SetAt(-1)", [&] { s.SetAt(-1, L'x'); }},
      {"empty GetAt(0)", [&] { empty.GetAt(0); }},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>(c.op)) << c.what;
  EXPECT_EQ(s.GetAt(2), L'c');
  EXPECT_EQ(s[0], L'a');
  s.SetAt(2, L'z');
  EXPECT_EQ(s, L"abz");
}

TEST(String, BstrKeepsEmbeddedNul) {
  BSTR bstr = SysAllocStringLen(L"a\0b", 3);
  CString s = zel::mfc::FromBSTR(bstr);
  // Freed before s is looked at, so the string must have its own copy. The BSTR carries its
  // length, which is how the NUL in the middle survives.
  SysFreeString(bstr);
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_EQ(s.GetAt(2), L'b');
  EXPECT_EQ(zel::mfc::FromBSTR(nullptr), L"");

  // The caller owns the returned BSTR and has to free it.
  BSTR out = s.AllocSysString();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(SysStringLen(out), 3u);
  // Four characters are compared: the three of the text and the terminator behind them.
  EXPECT_EQ(wmemcmp(out, L"a\0b", 4), 0);

  CString other(L"longer text");
  // SetSysString may move the BSTR, so it takes the address of the pointer and updates it; an
  // older copy of the pointer must not be used afterwards.
  EXPECT_EQ(other.SetSysString(&out), out);
  EXPECT_EQ(SysStringLen(out), 11u);
  EXPECT_EQ(wcscmp(out, L"longer text"), 0);
  SysFreeString(out);

  BSTR empty = CString().AllocSysString();
  ASSERT_NE(empty, nullptr);  // an empty BSTR, not a null one
  EXPECT_EQ(SysStringLen(empty), 0u);
  SysFreeString(empty);
}

TEST(String, LoadStringFromTheResourceModule) {
  CString s;
  EXPECT_TRUE(s.LoadString(IDS_TEST_HELLO));
  EXPECT_EQ(s, L"Hello");
  EXPECT_TRUE(s.LoadString(IDS_TEST_OTHER_BLOCK));
  EXPECT_EQ(s, L"second block");
  EXPECT_TRUE(s.LoadString(IDS_TEST_CAFE));
  EXPECT_EQ(s, L"caf\u00e9");

  EXPECT_TRUE(s.LoadString(IDS_TEST_LONG));
  // A load through a fixed buffer of 256 characters would cut this text short; the last ten
  // characters show that its end arrived.
  ASSERT_EQ(s.GetLength(), 300);
  EXPECT_EQ(s.Right(10), L"029456789-");

  s = L"unchanged";
  // A load that fails answers false and keeps the old text, so a caller may set a default
  // beforehand.
  EXPECT_FALSE(s.LoadString(IDS_TEST_MISSING));
  EXPECT_FALSE(s.LoadString(60000));
  EXPECT_EQ(s, L"unchanged");

  // MAKEINTRESOURCE packs the number into a pointer that addresses no text. The constructors have
  // to spot such a value and load the string instead of reading through it.
  EXPECT_EQ(CString(MAKEINTRESOURCEW(IDS_TEST_HELLO)), L"Hello");
  EXPECT_EQ(CString(MAKEINTRESOURCEA(IDS_TEST_HELLO)), L"Hello");
  // Holds while no module has been set, so it must come before SetResourceModule below.
  EXPECT_EQ(zel::mfc::GetResourceModule(), GetModuleHandleW(nullptr));

  // The module set by the application is the one read.
  HMODULE other = GetModuleHandleW(L"kernel32.dll");
  zel::mfc::SetResourceModule(other);
  EXPECT_EQ(zel::mfc::GetResourceModule(), other);
  CString fromOther;
  // The answer is not checked, since that module may have a string under the same number; what
  // counts is that the text is not this program's.
  fromOther.LoadString(IDS_TEST_HELLO);
  EXPECT_NE(fromOther, L"Hello");
  // The module setting outlasts this test, so it is cleared for the tests that run later.
  zel::mfc::SetResourceModule(nullptr);
  EXPECT_TRUE(fromOther.LoadString(GetModuleHandleW(nullptr), IDS_TEST_HELLO));
  EXPECT_EQ(fromOther, L"Hello");
}

}  // namespace
