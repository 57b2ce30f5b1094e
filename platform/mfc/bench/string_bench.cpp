// Operations per second of CString next to std::wstring doing the same work.
// Not a test: run by hand (tools/wine-run --prefix P build/bin/mfc_string_bench.exe).
// The ratio column is CString's time over std::wstring's (below 1 is faster).
#include <stdarg.h>
#include <stdio.h>
#include <windows.h>

#include <string>

#include "mfc/core/String.h"
#include "zel/testing/Bench.h"

// Two levels are needed because # does not expand its argument. ZEL_STR expands
// __USER_LABEL_PREFIX__ first; ZEL_STR2 alone would yield that name as text, and the symbol would
// not be found by the linker.
#define ZEL_STR2(x) #x
#define ZEL_STR(x) ZEL_STR2(x)
// The same msvcrt formatter CString uses, so that only the string layer differs.
extern "C" int __cdecl bench_vsnwprintf(wchar_t*, size_t, const wchar_t*, va_list) __asm__(
    ZEL_STR(__USER_LABEL_PREFIX__) "_vsnwprintf");

namespace {

using zel::testing::BestOpsPerSecond;
using zel::testing::g_sink;

constexpr int kRuns = 5;

void Report(const char* what, double cstring, double wstring) {
  // The arguments are rates, so the ratio of times is their inverse: 2,000,000 CString operations
  // against 1,000,000 for std::wstring print 0.50.
  printf("%-34s %14.0f %14.0f %8.2f\n", what, cstring, wstring, wstring / cstring);
}

// Formats into a stack buffer and replaces the contents of out. _vsnwprintf returns a negative
// number when the text does not fit in 512 characters, and out then becomes empty. At exactly 512
// it writes no terminator, which does no harm as assign is given the length.
void WFormat(std::wstring& out, const wchar_t* format, ...) {
  wchar_t buffer[512];
  va_list args;
  va_start(args, format);
  int n = bench_vsnwprintf(buffer, 512, format, args);
  va_end(args);
  out.assign(buffer, n < 0 ? 0 : n);
}

// As WFormat, but keeps what out already holds; a piece that does not fit adds nothing. The 512
// limit applies to each piece, not to the string built up.
void WAppendFormat(std::wstring& out, const wchar_t* format, ...) {
  wchar_t buffer[512];
  va_list args;
  va_start(args, format);
  int n = bench_vsnwprintf(buffer, 512, format, args);
  va_end(args);
  out.append(buffer, n < 0 ? 0 : n);
}

}  // namespace

int main() {
  // Must be a multiple of 1000: the append loops build kAppends / 1000 = 2000 strings of 1000
  // appends each, and the rate is computed from the full 2,000,000.
  const long kAppends = 2000000;  // per run, into strings reset every 1000
  const long kFormats = 300000;
  printf("%-34s %14s %14s %8s\n", "operation", "CString/s", "wstring/s", "ratio");

  Report("append 8-char literal",
         BestOpsPerSecond(kRuns, kAppends,
                          [&] {
                            for (long i = 0; i < kAppends / 1000; ++i) {
                              // A fresh string each time, so the cost of growing from empty to
                              // 8000 characters is part of the figure, along with the final
                              // release.
                              CString s;
                              for (int j = 0; j < 1000; ++j) s += L"abcdefgh";
                              // Feeding the length to g_sink gives each string a use, so the work
                              // under test is not optimised away as dead code.
                              g_sink = g_sink + s.GetLength();
                            }
                          }),
         BestOpsPerSecond(kRuns, kAppends, [&] {
           for (long i = 0; i < kAppends / 1000; ++i) {
             std::wstring s;
             for (int j = 0; j < 1000; ++j) s += L"abcdefgh";
             g_sink = g_sink + s.size();
           }
         }));

  Report("append character",
         BestOpsPerSecond(kRuns, kAppends,
                          [&] {
                            for (long i = 0; i < kAppends / 1000; ++i) {
                              CString s;
                              // The mask cycles through 16 letters, 'a' to 'p', so the appended
                              // character is not a constant.
                              for (int j = 0; j < 1000; ++j) s += static_cast<wchar_t>(L'a' + (j & 15));
                              g_sink = g_sink + s.GetLength();
                            }
                          }),
         BestOpsPerSecond(kRuns, kAppends, [&] {
           for (long i = 0; i < kAppends / 1000; ++i) {
             std::wstring s;
             for (int j = 0; j < 1000; ++j) s += static_cast<wchar_t>(L'a' + (j & 15));
             g_sink = g_sink + s.size();
           }
         }));

  // Built once outside the timed code, so only the appends are measured. Both hold the same 15
  // characters.
  const CString piece(L"a piece of text");
  const std::wstring wpiece(L"a piece of text");
  Report("append string object",
         BestOpsPerSecond(kRuns, kAppends,
                          [&] {
                            for (long i = 0; i < kAppends / 1000; ++i) {
                              // Starts with one character, so both sides end at 1 + 1000 * 15 =
                              // 15,001 characters.
                              CString s(L"x");
                              for (int j = 0; j < 1000; ++j) s += piece;
                              g_sink = g_sink + s.GetLength();
                            }
                          }),
         BestOpsPerSecond(kRuns, kAppends, [&] {
           for (long i = 0; i < kAppends / 1000; ++i) {
             std::wstring s(L"x");
             for (int j = 0; j < 1000; ++j) s += wpiece;
             g_sink = g_sink + s.size();
           }
         }));

  // Both sides join the same parts: 4 + 1 + 18 + 1 = 24 characters in each result.
  const CString name(L"Name"), value(L"Value of the field");
  const std::wstring wname(L"Name"), wvalue(L"Value of the field");
  Report("a + \"=\" + b + ';' (new string)",
         BestOpsPerSecond(kRuns, kFormats,
                          [&] {
                            for (long i = 0; i < kFormats; ++i) {
                              // Construction, the chained + operators with their temporaries and
                              // the destruction all count as one operation.
                              CString s = name + L"=" + value + L';';
                              g_sink = g_sink + s.GetLength();
                            }
                          }),
         BestOpsPerSecond(kRuns, kFormats, [&] {
           for (long i = 0; i < kFormats; ++i) {
             std::wstring s = wname + L"=" + wvalue + L';';
             g_sink = g_sink + s.size();
           }
         }));

  Report("copy of a 40-char string",
         BestOpsPerSecond(kRuns, kFormats,
                          [&] {
                            // The source is made inside the timed code but once per run, which is
                            // lost among 300,000 copies.
                            CString src(L'c', 40);
                            for (long i = 0; i < kFormats; ++i) {
                              CString s = src;
                              g_sink = g_sink + s.GetLength();
                            }
                          }),
         BestOpsPerSecond(kRuns, kFormats, [&] {
           // The count comes first here and the character first in CString. Swapped, wstring(L'c',
           // 40) would still compile and give 99 copies of '('.
           std::wstring src(40, L'c');
           for (long i = 0; i < kFormats; ++i) {
             std::wstring s = src;
             g_sink = g_sink + s.size();
           }
         }));

  Report("Format \"%d items of %s at %5.2f\"",
         BestOpsPerSecond(kRuns, kFormats,
                          [&] {
                            // One string serves the whole run, so after the first rounds the
                            // figure shows formatting into a string that already exists, unlike
                            // the next test.
                            CString s;
                            for (long i = 0; i < kFormats; ++i) {
                              s.Format(L"%d items of %s at %5.2f", static_cast<int>(i), L"name", 1.5);
                              g_sink = g_sink + s.GetLength();
                            }
                          }),
         BestOpsPerSecond(kRuns, kFormats, [&] {
           std::wstring s;
           for (long i = 0; i < kFormats; ++i) {
             // In the wide msvcrt formatter %s takes a wide string, so L"name" fits both sides.
             WFormat(s, L"%d items of %s at %5.2f", static_cast<int>(i), L"name", 1.5);
             g_sink = g_sink + s.size();
           }
         }));

  Report("Format \"%s=%d\" into a new string",
         BestOpsPerSecond(kRuns, kFormats,
                          [&] {
                            for (long i = 0; i < kFormats; ++i) {
                              // Declared inside the loop, so each format starts from an empty
                              // string and pays for its storage.
                              CString s;
                              s.Format(L"%s=%d", name, static_cast<int>(i));
                              g_sink = g_sink + s.GetLength();
                            }
                          }),
         BestOpsPerSecond(kRuns, kFormats, [&] {
           for (long i = 0; i < kFormats; ++i) {
             std::wstring s;
             // A std::wstring cannot itself stand for a %s argument, so its character pointer is
             // passed.
             WFormat(s, L"%s=%d", wname.c_str(), static_cast<int>(i));
             g_sink = g_sink + s.size();
           }
         }));

  Report("AppendFormat \"%04d,\" x100",
         BestOpsPerSecond(kRuns, kFormats,
                          [&] {
                            // 3000 strings of 100 formats each make up the kFormats operations
                            // given to the timer, so the rate is per AppendFormat call and not per
                            // string.
                            for (long i = 0; i < kFormats / 100; ++i) {
                              CString s;
                              // Every piece is five characters, such as "0042,", so each string
                              // ends at 500.
                              for (int j = 0; j < 100; ++j) s.AppendFormat(L"%04d,", j);
                              g_sink = g_sink + s.GetLength();
                            }
                          }),
         BestOpsPerSecond(kRuns, kFormats, [&] {
           for (long i = 0; i < kFormats / 100; ++i) {
             std::wstring s;
             // The text goes through the stack buffer and is then appended, so this side includes
             // one extra copy per piece.
             for (int j = 0; j < 100; ++j) WAppendFormat(s, L"%04d,", j);
             g_sink = g_sink + s.size();
           }
         }));
  return 0;
}
