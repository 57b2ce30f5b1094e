// CStringA: 8-bit operations, binary content, and conversions to and from the
// wide string with the thread's ANSI code page or a chosen one.
#include <gtest/gtest.h>

#include "StringTesting.h"

namespace {

// Runs the test body with the thread's ANSI code page of a given locale.
class ThreadLocale {
 public:
  // The old locale is read in the initializer, before the body replaces it.
  explicit ThreadLocale(LANGID lang) : m_saved(GetThreadLocale()) {
    SetThreadLocale(MAKELCID(lang, SORT_DEFAULT));
  }
  // Runs also when an ASSERT leaves the test early, so the locale does not leak into later tests
  // on this thread.
  ~ThreadLocale() { SetThreadLocale(m_saved); }

 private:
  LCID m_saved;
};

TEST(StringA, OperationsOn8BitText) {
  CStringA s("  Alpha,beta;gamma  ");
  s.Trim();
  EXPECT_EQ(s, "Alpha,beta;gamma");
  EXPECT_EQ(s.Find(','), 5);
  EXPECT_EQ(s.Find("gam"), 11);
  EXPECT_EQ(s.ReverseFind('a'), 15);
  EXPECT_EQ(s.FindOneOf(";,"), 5);
  EXPECT_EQ(s.Mid(6, 4), "beta");
  EXPECT_EQ(s.Left(5), "Alpha");
  EXPECT_EQ(s.Right(5), "gamma");
  EXPECT_EQ(s.SpanExcluding(",;"), "Alpha");
  int pos = 0;
  EXPECT_EQ(s.Tokenize(",;", pos), "Alpha");
  EXPECT_EQ(s.Tokenize(",;", pos), "beta");
  EXPECT_EQ(s.Tokenize(",;", pos), "gamma");
  EXPECT_EQ(s.Tokenize(",;", pos), "");
  EXPECT_EQ(pos, -1);
  // Four small a's are replaced, one in Alpha, one in beta and two in gamma; the leading capital
  // does not match.
  EXPECT_EQ(s.Replace("a", "A"), 4);
  EXPECT_EQ(s, "AlphA,betA;gAmmA");
  EXPECT_EQ(s.CompareNoCase("alpha,beta;gamma"), 0);
  s.MakeLower();
  EXPECT_EQ(s, "alpha,beta;gamma");
  s.Insert(0, "<");
  s += '>';
  EXPECT_EQ(s, "<alpha,beta;gamma>");
  // Six characters from index 1, "alpha,", leave 12 of the 18.
  EXPECT_EQ(s.Delete(1, 6), 12);
  EXPECT_EQ(s, "<beta;gamma>");

  // The C run time in the C locale maps a-z only.
  CStringA upper("abc\xE9");
  upper.MakeUpper();
  EXPECT_EQ(upper, "ABC\xE9");

  CStringA copy = s;
  copy.SetAt(0, '[');
  EXPECT_EQ(s, "<beta;gamma>");
  EXPECT_EQ(copy, "[beta;gamma>");
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([&] { s.GetAt(s.GetLength()); }));
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([&] { s.CompareNoCase(nullptr); }));
}

TEST(StringA, HoldsBinaryContentWhenBuiltWithALength) {
  // The array has no terminator and holds NULs, so each use of it has to pass a length.
  const char bytes[] = {'a', '\0', 'b', '\0', '\xFF'};
  CStringA bin(bytes, 5);
  EXPECT_EQ(bin.GetLength(), 5);
  EXPECT_EQ(memcmp(bin.GetString(), bytes, 5), 0);

  CStringA copy = bin;
  copy += 'x';
  EXPECT_EQ(copy.GetLength(), 6);
  EXPECT_EQ(bin.GetLength(), 5);
  EXPECT_EQ(copy.Mid(1, 3).GetLength(), 3);
  // Mid(1,3) holds NUL, b, NUL: the copy goes by count and does not stop at the NUL in front.
  EXPECT_EQ(copy.Mid(1, 3).GetAt(1), 'b');
  EXPECT_EQ((bin + bin).GetLength(), 10);

  // A stream's bytes read straight into the buffer keep their size.
  CStringA stream;
  char* p = stream.GetBufferSetLength(5);
  memcpy(p, bytes, 5);
  // Plain ReleaseBuffer would look for the first NUL and leave a length of 1.
  stream.ReleaseBufferSetLength(5);
  EXPECT_EQ(stream.GetLength(), 5);
  EXPECT_EQ(memcmp(stream.GetString(), bytes, 5), 0);

  CStringA assigned;
  assigned.SetString(bytes, 5);
  EXPECT_EQ(assigned.GetLength(), 5);
  assigned.Append(bytes, 3);
  EXPECT_EQ(assigned.GetLength(), 8);
}

TEST(StringA, ConvertsWithTheThreadAnsiCodePage) {
  {
    // The conversions take the code page from the thread's locale, so they must run while this
    // object lives. The inner blocks restore the locale before the next one is set.
    ThreadLocale western(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));  // code page 1252
    CStringW wide(L"caf\u00e9 \u00fc\u00df");
    CStringA narrow(wide);
    EXPECT_EQ(narrow, "caf\xE9 \xFC\xDF");
    EXPECT_EQ(CStringW(narrow), wide);
    CStringW fromBytes("\xE9t\xE9");
    EXPECT_EQ(fromBytes, L"\u00e9t\u00e9");
    EXPECT_EQ(CStringA(L"\u0444"), "?");  // not in the code page
  }
  {
    ThreadLocale russian(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));  // code page 1251
    CStringA narrow(L"\u0444\u0438\u043b");
    EXPECT_EQ(narrow, "\xF4\xE8\xEB");
    CStringW back;
    back = narrow;
    EXPECT_EQ(back, L"\u0444\u0438\u043b");
    // The appended byte is converted too: 0xFF is U+044F in code page 1251, but would be U+00FF in
    // 1252.
    back += "\xFF";
    EXPECT_EQ(back, L"\u0444\u0438\u043b\u044f");
  }
}

TEST(StringA, MixedAssignmentsConvert) {
  CStringA a;
  a = L"wide";
  EXPECT_EQ(a, "wide");
  a = CStringW(L"object");
  EXPECT_EQ(a, "object");
  a += L"+w";
  EXPECT_EQ(a, "object+w");
  // A wide character with a count is narrowed first and then repeated.
  CStringA fromChar(L'z', 3);
  EXPECT_EQ(fromChar, "zzz");
  CStringW nul("a\0b", 3);  // lengths survive the conversion
  EXPECT_EQ(nul.GetLength(), 3);
  EXPECT_EQ(CStringA(nul).GetLength(), 3);
}

TEST(StringA, ExplicitCodePages) {
  // Covers the UTF-8 lengths from one to four bytes: A takes 1, U+00E9 and U+0444 take 2, U+20AC
  // takes 3 and U+1F600 takes 4. In the wide string the last one is a surrogate pair, which has to
  // be converted as one character.
  const CStringW text(L"A \u00e9 \u20ac \u0444 \U0001F600");
  CStringA utf8 = zel::mfc::ToUtf8(text);
  EXPECT_EQ(utf8, "A \xC3\xA9 \xE2\x82\xAC \xD1\x84 \xF0\x9F\x98\x80");
  EXPECT_EQ(zel::mfc::FromUtf8(utf8), text);
  EXPECT_EQ(zel::mfc::FromUtf8(CStringA("x\0y", 3)).GetLength(), 3);
  EXPECT_EQ(zel::mfc::ToUtf8(CStringW()), "");

  // A chosen code page, whatever the thread's locale.
  ThreadLocale western(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  // The thread's own code page, 1252, would give "?" here, so the byte 0xF4 shows that the
  // argument decides.
  EXPECT_EQ(zel::mfc::ToCodePage(L"\u0444", 1251), "\xF4");
  EXPECT_EQ(zel::mfc::FromCodePage("\xF4", 1251), L"\u0444");
  EXPECT_EQ(zel::mfc::FromCodePage("\xF4", 1252), L"\u00f4");
}

TEST(StringA, SysStringAndResourcesAreConverted) {
  ThreadLocale western(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  CStringA s("caf\xE9");
  // A BSTR is wide, so the 8-bit text is converted with the thread's code page; the four bytes
  // become four characters.
  BSTR bstr = s.AllocSysString();
  ASSERT_NE(bstr, nullptr);
  EXPECT_EQ(SysStringLen(bstr), 4u);
  EXPECT_EQ(wcscmp(bstr, L"caf\u00e9"), 0);
  // The new text replaces the old BSTR through its address, and its given length keeps the NUL in
  // the middle.
  CStringA("x\0y", 3).SetSysString(&bstr);
  EXPECT_EQ(SysStringLen(bstr), 3u);
  SysFreeString(bstr);

  CStringA loaded;
  // String resources are stored wide, so loading into 8-bit text depends on the locale set above
  // to get 0xE9.
  EXPECT_TRUE(loaded.LoadString(IDS_TEST_CAFE));
  EXPECT_EQ(loaded, "caf\xE9");
  EXPECT_EQ(CStringA(MAKEINTRESOURCEA(IDS_TEST_HELLO)), "Hello");
}

}  // namespace
