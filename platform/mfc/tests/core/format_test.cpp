// Format, AppendFormat and FormatMessage of both string widths: the Windows
// printf rules (msvcrt), long texts, arguments that alias the target, resources.
#include <gtest/gtest.h>

#include "StringTesting.h"

namespace {

// Formats into a new string, so that a table row can hold the result directly. The arguments go on
// unchanged, which lets a CString object itself reach Format.
template <typename... Args>
CString W(LPCWSTR format, const Args&... args) {
  CString s;
  s.Format(format, args...);
  return s;
}

template <typename... Args>
CStringA A(LPCSTR format, const Args&... args) {
  CStringA s;
  s.Format(format, args...);
  return s;
}

// The texts are formatted while the table is being built; the loop afterwards only compares, and
// what names the row that failed.
struct WideCase {
  const char* what;
  CString actual;
  const wchar_t* expected;
};

// In a wide format %s and %c take wide arguments, while %S and %C take narrow ones. The prefixes h
// and l fix the width whatever the format is.
TEST(Format, WideSpecifiers) {
  const CString object(L"obj");
  const WideCase cases[] = {
      {"%d", W(L"%d", -42), L"-42"},
      {"%i", W(L"%i", 7), L"7"},
      {"%u", W(L"%u", 3000000000u), L"3000000000"},
      {"%x %X", W(L"%x %X", 0xBEEF, 0xBEEF), L"beef BEEF"},
      {"%02d", W(L"%02d", 5), L"05"},
      {"%02d wide value", W(L"%02d", 123), L"123"},
      {"%04d negative", W(L"%04d", -3), L"-003"},
      {"%08u", W(L"%08u", 42u), L"00000042"},
      {"%I64d", W(L"%I64d", -1234567890123LL), L"-1234567890123"},
      {"%I64u", W(L"%I64u", 18446744073709551615ULL), L"18446744073709551615"},
      {"%f", W(L"%f", 3.14159), L"3.141590"},
      {"%f of a float", W(L"%f", 0.5f), L"0.500000"},
      {"%.2f", W(L"%.2f", 2.345), L"2.35"},
      {"%g", W(L"%g", 0.0001), L"0.0001"},
      {"%g large", W(L"%g", 1e20), L"1e+020"},  // msvcrt: three-digit exponent
      {"%e", W(L"%e", 1.0), L"1.000000e+000"},
      {"%.0f", W(L"%.0f", 2.5), L"3"},  // msvcrt rounds halves away from zero
      {"%0.f", W(L"%0.f", 7.4), L"7"},
      {"%2.0f%%", W(L"%2.0f%%", 7.0), L" 7%"},
      {"%2.0f%% three digits", W(L"%2.0f%%", 100.0), L"100%"},
      {"%c", W(L"[%c]", L'\u00e9'), L"[\u00e9]"},
      {"%hc", W(L"[%hc]", 'n'), L"[n]"},
      {"%C", W(L"[%C]", 'n'), L"[n]"},
      {"%s wide", W(L"[%s]", L"wide"), L"[wide]"},
      {"%ls", W(L"[%ls]", L"long"), L"[long]"},
      {"%S narrow", W(L"[%S]", "narrow"), L"[narrow]"},
      {"%hs", W(L"[%hs]", "short"), L"[short]"},
      {"%s CString object", W(L"[%s]", object), L"[obj]"},
      {"%S CStringA object", W(L"[%S]", CStringA("objA")), L"[objA]"},
      {"%s null", W(L"%s", static_cast<LPCWSTR>(nullptr)), L"(null)"},
      {"%5s|%-5s|%.2s", W(L"%5s|%-5s|%.2s", L"ab", L"cd", L"efgh"), L"   ab|cd   |ef"},
      {"%*d", W(L"%*d", 4, 7), L"   7"},
      {"%+d %#x %o", W(L"%+d %#x %o", 5, 255, 8), L"+5 0xff 10"},
      // A pointer prints as many digits as it is wide: 8 or 16.
      {"%p", W(L"%p", reinterpret_cast<void*>(0x12AB)),
       sizeof(void*) == 8 ? L"00000000000012AB" : L"000012AB"},
      {"%%", W(L"100%%"), L"100%"},
      {"no arguments", W(L"plain"), L"plain"},
      {"empty", W(L""), L""},
      {"mixed", W(L"%s=%d (%S)", L"count", 3, "ok"), L"count=3 (ok)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// The capital letters work the other way round here: in a narrow format %S and %C take wide
// arguments. %.0f of 0.5 gives 1, as halves round away from zero in this width too.
TEST(Format, NarrowSpecifiers) {
  struct Case {
    const char* what;
    CStringA actual;
    const char* expected;
  } cases[] = {
      {"%d %i %u", A("%d %i %u", -1, 2, 4000000000u), "-1 2 4000000000"},
      {"%x %X %08u", A("%x %X %08u", 171, 171, 9u), "ab AB 00000009"},
      {"%02d %04d", A("%02d %04d", 7, 42), "07 0042"},
      {"%I64d %I64u", A("%I64d %I64u", -9000000000LL, 9000000000ULL), "-9000000000 9000000000"},
      {"%f %g %e", A("%f %g %e", 1.5, 1e-5, 2.0), "1.500000 1e-005 2.000000e+000"},
      {"%.0f %2.0f%%", A("%.0f %2.0f%%", 0.5, 42.0), "1 42%"},
      {"%c", A("[%c]", 'x'), "[x]"},
      {"%C wide char", A("[%C]", L'w'), "[w]"},
      {"%lc", A("[%lc]", L'l'), "[l]"},
      {"%s narrow", A("[%s]", "narrow"), "[narrow]"},
      {"%hs", A("[%hs]", "short"), "[short]"},
      {"%S wide", A("[%S]", L"wide"), "[wide]"},
      {"%ls", A("[%ls]", L"long"), "[long]"},
      {"%s CStringA object", A("[%s]", CStringA("obj")), "[obj]"},
      {"%S CString object", A("[%S]", CString(L"objW")), "[objW]"},
      {"%p", A("%p", reinterpret_cast<void*>(0xABCDEF)),
       sizeof(void*) == 8 ? "0000000000ABCDEF" : "00ABCDEF"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Byte 0xE9 and U+00E9 are the same letter in code page 1252. The test checks both directions and
// is skipped on other code pages.
TEST(Format, NonAsciiArgumentsAreConvertedWithTheAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "expects code page 1252, the process has " << GetACP();
  EXPECT_EQ(W(L"%S", "caf\xE9"), L"caf\u00e9");
  EXPECT_EQ(A("%S", L"caf\u00e9"), "caf\xE9");
}

TEST(Format, TextsAroundAndBeyondTheStackBuffer) {
  // 512 characters is where formatting moves from the stack to the heap.
  for (int n : {0, 1, 511, 512, 513, 5000}) {
    CString filler(L'w', n);
    CString s;
    // The bar makes the result one longer than the filler, so n = 511 gives exactly 512 characters
    // and n = 512 gives 513. It also shows that the end of the text was not lost.
    s.Format(L"%s|", filler.GetString());
    ASSERT_EQ(s.GetLength(), n + 1) << n;
    EXPECT_EQ(s.Left(n), filler) << n;
    EXPECT_EQ(s.Right(1), L"|") << n;
  }
  // The narrow sizes also step across 4096, one character at a time.
  for (int n : {511, 512, 4095, 4096, 4097, 20000}) {
    CStringA filler('a', n);
    CStringA s;
    s.Format("%s|", filler.GetString());
    ASSERT_EQ(s.GetLength(), n + 1) << n;
    EXPECT_EQ(s.Left(n), filler) << n;
    EXPECT_EQ(s.Right(1), "|") << n;
  }
  CString padded;
  // A one-digit argument grows to 1000 characters, so the space needed cannot be judged from the
  // arguments.
  padded.Format(L"%1000d", 5);
  EXPECT_EQ(padded.GetLength(), 1000);
  EXPECT_EQ(padded.Right(2), L" 5");
}

TEST(Format, ArgumentsMayBeTheTargetItself) {
  CString s(L"abc");
  // The argument points into the buffer that Format is about to replace, so the old text must stay
  // readable until the new one is complete.
  s.Format(L"<%s>", s.GetString());
  EXPECT_EQ(s, L"<abc>");
  s.Format(L"%s%s", s, s);  // the object itself, as MFC-style code passes it
  EXPECT_EQ(s, L"<abc><abc>");
  s.AppendFormat(L"+%s", s.GetString());
  EXPECT_EQ(s, L"<abc><abc>+<abc><abc>");

  // The same aliasing with a long text: 700 + 1 + 700 gives 1401 characters, well past the 512 of
  // the stack buffer.
  CString longText(L'x', 700);
  longText.Format(L"%s-%s", longText.GetString(), longText.GetString());
  EXPECT_EQ(longText, CString(L'x', 700) + L"-" + CString(L'x', 700));
}

TEST(Format, AppendFormat) {
  CString s(L"n=");
  s.AppendFormat(L"%d", 1);
  s.AppendFormat(L", %s", L"two");
  s.AppendFormat(L", %03d", 3);
  EXPECT_EQ(s, L"n=1, two, 003");
  CStringA a("x");
  a.AppendFormat("%d%s", 42, "!");
  EXPECT_EQ(a, "x42!");
}

// Builds the va_list that FormatV expects. The caller starts and ends the list; FormatV only reads
// from it.
void CallFormatV(CString& s, LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  s.FormatV(format, args);
  va_end(args);
}

void CallAppendFormatV(CString& s, LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  s.AppendFormatV(format, args);
  va_end(args);
}

TEST(Format, FormatVTakesAForwardedArgumentList) {
  CString s;
  CallFormatV(s, L"%s/%d", L"a", 1);
  EXPECT_EQ(s, L"a/1");
  // %S in a wide format takes the narrow "b".
  CallAppendFormatV(s, L"/%S", "b");
  EXPECT_EQ(s, L"a/1/b");
  // The temporary lives until the end of the full statement, so its pointer stays valid during the
  // call.
  CallFormatV(s, L"%s", CString(L'q', 800).GetString());
  EXPECT_EQ(s, CString(L'q', 800));
}

// The first argument is a resource number, and its text takes a number and a string. A number
// without a resource raises CInvalidArgException.
TEST(Format, FormatStringFromResources) {
  CString s;
  s.Format(IDS_TEST_FORMAT, 3, L"ten");
  EXPECT_EQ(s, L"3 items of ten");
  s.AppendFormat(IDS_TEST_FORMAT, 1, L"one");
  EXPECT_EQ(s, L"3 items of ten1 items of one");
  CStringA a;
  // The same resource serves the narrow string, and its string argument is then narrow as well.
  a.Format(IDS_TEST_FORMAT, 2, "two");
  EXPECT_EQ(a, "2 items of two");
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([] {
    CString t;
    t.Format(IDS_TEST_MISSING, 1);
  }));
}

TEST(Format, FormatMessageInserts) {
  CString s;
  // Inserts are numbered, so %1 can be used twice with one argument. Without a type between
  // exclamation marks an insert is a string; the number needs !d!.
  s.FormatMessage(L"%1 and %2!d! and %1", L"x", 5);
  EXPECT_EQ(s, L"x and 5 and x");
  // A CString object can be passed directly as a string insert.
  s.FormatMessage(IDS_TEST_MESSAGE, CString(L"part"), 2);
  EXPECT_EQ(s, L"part of 2");
  CStringA a;
  // The part between the exclamation marks takes printf flags too: 7 with 03d becomes 007.
  a.FormatMessage("%1!s!-%2!03d!", "n", 7);
  EXPECT_EQ(a, "n-007");
  s.FormatMessage(L"");
  EXPECT_EQ(s, L"");
}

TEST(Format, NullFormatRaisesInvalidArgument) {
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([] {
    CString s;
    // The cast gives the null pointer a string type, so the call goes to the overload for format
    // texts and not to the one for resource numbers.
    s.Format(static_cast<LPCWSTR>(nullptr));
  }));
  EXPECT_TRUE(ThrowsFrameworkException<CInvalidArgException>([] {
    CStringA s;
    // Appending with a null format fails in the same way, even when there is an argument to
    // format.
    s.AppendFormat(static_cast<LPCSTR>(nullptr), 1);
  }));
}

}  // namespace
