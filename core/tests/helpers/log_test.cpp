// CZELLog: the exact bytes of the file (stamp, CR LF, cut lines, truncation
// on open), failures that drop the file, the caller's text never read as a
// pattern, and writers on several threads.
#include <gtest/gtest.h>

#include <stdio.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/helpers/ZELLog.h"
#include "zel/testing/TempDir.h"

namespace {

DWORD g_now = 0;
DWORD WINAPI FakeTick() { return g_now; }

std::vector<std::wstring> g_reports;
int ReportToList(LPCTSTR text, UINT) {
  g_reports.emplace_back(text ? text : L"");
  return IDOK;
}

std::string ReadBytes(const std::wstring& path) {
  std::string bytes;
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return "<missing>";
  char chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof(chunk), f)) > 0) bytes.append(chunk, n);
  fclose(f);
  return bytes;
}

ULONGLONG FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return ~0ull;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class LogTest : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    m_dir = std::wstring(temp) + L"zel_log_test_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
            std::to_wstring(++s_counter);
    ASSERT_TRUE(CreateDirectoryW(m_dir.c_str(), nullptr));
    m_previousTick = CZELLog::SetTickSource(FakeTick);
    m_previousReport = zel::mfc::SetReportErrorFn(ReportToList);
    g_reports.clear();
    g_now = 1000;
  }
  void TearDown() override {
    CZELLog::SetTickSource(m_previousTick);
    zel::mfc::SetReportErrorFn(m_previousReport);
    zel::testing::RemoveTree(m_dir);
  }
  std::wstring Path(const wchar_t* name) const { return m_dir + L"\\" + name; }

  std::wstring m_dir;
  CZELLog::TickSource m_previousTick = nullptr;
  zel::mfc::ReportErrorFn m_previousReport = nullptr;
  static inline int s_counter = 0;
};

TEST_F(LogTest, LinesCarryTheMillisecondsSinceThePreviousLine) {
  const std::wstring path = Path(L"a.log");
  {
    CZELLog log;
    log.Open(path.c_str());  // at 1000
    g_now = 2500;
    log.Write(L"first");
    log.Write(L"n=%d", 42);
    g_now += 100000000;  // more than eight digits
    log.Write(L"late");
    g_now = 0xFFFFFF00;
    log.Write(L"before wrap");
    g_now = 0x100;  // the tick count wrapped
    log.Write(L"after wrap");
  }
  EXPECT_EQ(ReadBytes(path),
            "00001500: first\r\n"
            "00000000: n=42\r\n"
            "100000000: late\r\n" +
                std::to_string(0xFFFFFF00u - 2500u - 100000000u) +
                ": before wrap\r\n"
                "00000512: after wrap\r\n");
  EXPECT_TRUE(g_reports.empty());
}

TEST_F(LogTest, LineFeedsBecomeCarriageReturnLineFeed) {
  const std::wstring path = Path(L"b.log");
  {
    CZELLog log;
    log.Open(path.c_str());
    log.Write(L"ZELDirectConnectValidate Log\t1.0.0\n");
    log.Write(L"<-- START -->");
    log.Write(L"two\nlines");
  }  // the open file admits no reader
  EXPECT_EQ(ReadBytes(path),
            "00000000: ZELDirectConnectValidate Log\t1.0.0\r\n\r\n"
            "00000000: <-- START -->\r\n"
            "00000000: two\r\nlines\r\n");
}

TEST_F(LogTest, LongLinesAreCutAt1023Characters) {
  const std::wstring path = Path(L"c.log");
  {
    CZELLog log;
    log.Open(path.c_str());
    // "00000000: " is 10 characters: 1012 more and the line feed make 1023.
    log.Write(L"%s", CString(L'a', 1012));
    log.Write(L"%s", CString(L'b', 1013));  // 1024: the line feed is lost
    log.Write(L"%s%s", CString(L'c', 3000), L"tail");
    log.Write(L"end");
  }
  const std::string expected = "00000000: " + std::string(1012, 'a') + "\r\n" + "00000000: " +
                               std::string(1013, 'b') + "00000000: " + std::string(1013, 'c') +
                               "00000000: end\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(LogTest, OpenTruncatesAndSwitchesFiles) {
  const std::wstring first = Path(L"d1.log");
  const std::wstring second = Path(L"d2.log");
  CZELLog log;
  log.Open(first.c_str());
  log.Write(L"one");
  EXPECT_EQ(FileSize(first), 15u);  // flushed at once
  log.Write(L"two");
  EXPECT_EQ(FileSize(first), 30u);
  log.Open(second.c_str());  // closes the first
  EXPECT_EQ(ReadBytes(first), "00000000: one\r\n00000000: two\r\n");
  log.Write(L"four");
  g_now = 5000;
  log.Open(first.c_str());  // created afresh
  g_now = 5007;
  log.Write(L"three");
  log.Open(nullptr);  // closes without a new file
  log.Write(L"lost");
  EXPECT_EQ(ReadBytes(first), "00000007: three\r\n");
  EXPECT_EQ(ReadBytes(second), "00000000: four\r\n");
  EXPECT_TRUE(g_reports.empty());
}

TEST_F(LogTest, WithoutFileNothingIsWritten) {
  CZELLog never;
  never.Write(L"before open");
  never.Write(L"%d", 1);
  CZELLog empty;
  empty.Open(L"");
  empty.Write(L"nothing");
  const std::wstring path = Path(L"e.log");
  {
    CZELLog nullFormat;
    nullFormat.Open(path.c_str());
    nullFormat.Write(nullptr);
    nullFormat.Write(nullptr, 3);
  }
  EXPECT_EQ(never.m_pFile, nullptr);
  EXPECT_EQ(empty.m_pFile, nullptr);
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_TRUE(g_reports.empty());
}

TEST_F(LogTest, OpenCreatesOneFolderLevel) {
  const std::wstring path = Path(L"sub\\f.log");
  CZELLog log;
  log.Open(path.c_str());
  log.Write(L"in folder");
  EXPECT_EQ(FileSize(path), 21u);
  EXPECT_TRUE(g_reports.empty());

  // Two missing levels: the open fails, is reported, and the log has no file.
  const std::wstring deep = Path(L"x\\y\\g.log");
  log.Open(deep.c_str());
  EXPECT_EQ(log.m_pFile, nullptr);
  EXPECT_EQ(g_reports.size(), 1u);
  log.Write(L"dropped");
  EXPECT_FALSE(Exists(deep));
  EXPECT_EQ(ReadBytes(path), "00000000: in folder\r\n");
}

TEST_F(LogTest, WriteFailureIsReportedAndClosesTheFile) {
  const std::wstring path = Path(L"h.log");
  {
    FILE* f = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    fputs("kept", f);
    fclose(f);
  }
  CZELLog log;
  // A file the log cannot write to.
  log.m_pFile = new CStdioFile(path.c_str(), CFile::modeRead | CFile::typeText);
  log.Write(L"cannot go in");
  EXPECT_EQ(log.m_pFile, nullptr);
  EXPECT_EQ(g_reports.size(), 1u);
  log.Write(L"after the failure");
  EXPECT_EQ(g_reports.size(), 1u);
  EXPECT_EQ(ReadBytes(path), "kept");
}

TEST_F(LogTest, QuietOpenAnswersByItsResultAndShowsNothing) {
  // A folder cannot be opened as a file: the open fails.
  const std::wstring folder = Path(L"q-folder");
  ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
  CZELLog log;
  EXPECT_FALSE(log.OpenQuiet(folder.c_str()));
  EXPECT_EQ(log.m_pFile, nullptr);
  log.Write(L"nowhere");
  EXPECT_TRUE(g_reports.empty());

  const std::wstring path = Path(L"q.log");
  EXPECT_TRUE(log.OpenQuiet(path.c_str()));
  log.Write(L"in");
  // A later failed write closes the file without a box too.
  delete log.m_pFile;
  log.m_pFile = new CStdioFile(path.c_str(), CFile::modeRead | CFile::typeText);
  log.Write(L"cannot go in");
  EXPECT_EQ(log.m_pFile, nullptr);
  EXPECT_TRUE(g_reports.empty());
  EXPECT_EQ(ReadBytes(path), "00000000: in\r\n");

  // The noisy open reports again.
  log.Open(folder.c_str());
  EXPECT_EQ(g_reports.size(), 1u);
}

TEST_F(LogTest, CallerTextIsNeverAPattern) {
  const std::wstring path = Path(L"i.log");
  {
    CZELLog log;
    log.Open(path.c_str());
    log.Write(L"100% %s%s%n %d %%");  // no arguments: written as it stands
    log.Write(L"%s", L"50% %s %n");    // text arguments are data
    log.Write(L" - Message body received: %s", CStringA("ZEL Sync Server"));
    log.Write(L"%d of %d", 1);  // the second directive has no argument
  }
  EXPECT_EQ(ReadBytes(path),
            "00000000: 100% %s%s%n %d %%\r\n"
            "00000000: 50% %s %n\r\n"
            "00000000:  - Message body received: ZEL Sync Server\r\n"
            "00000000: 1 of %d\r\n");
}

TEST_F(LogTest, TextOutsideAsciiUsesTheAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "expects the Western European ANSI code page";
  const std::wstring path = Path(L"j.log");
  {
    CZELLog log;
    log.Open(path.c_str());
    log.Write(L"Gr\u00F6\u00DFe \u20AC \u4E2D");
  }
  EXPECT_EQ(ReadBytes(path), "00000000: Gr\xF6\xDF" "e \x80 ?\r\n");
}

TEST_F(LogTest, LinesOfConcurrentWritersNeverMix) {
  const std::wstring pathA = Path(L"k1.log");
  const std::wstring pathB = Path(L"k2.log");
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  {
    CZELLog logA;
    CZELLog logB;
    logA.Open(pathA.c_str());
    logB.Open(pathB.c_str());
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        CZELLog& log = t % 2 ? logB : logA;
        for (int i = 0; i < kLines; ++i) log.Write(L"writer %d line %d %s", t, i, CString(L'x', 50 + t * 100));
      });
    }
    for (auto& thread : threads) thread.join();
  }
  for (int file = 0; file < 2; ++file) {
    const std::string bytes = ReadBytes(file ? pathB : pathA);
    const std::regex line("00000000: writer (\\d) line (\\d+) (x+)\r\n");
    int count = 0;
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), line); it != std::sregex_iterator(); ++it) {
      const int writer = std::stoi((*it)[1]);
      EXPECT_EQ(writer % 2, file);
      EXPECT_EQ((*it)[3].length(), static_cast<size_t>(50 + writer * 100));
      ++count;
    }
    EXPECT_EQ(count, kThreads / 2 * kLines);
    // Every byte belongs to a whole line.
    EXPECT_EQ(std::regex_replace(bytes, line, ""), "");
  }
}

struct FormatCase {
  const wchar_t* format;
  std::vector<zel::detail::LogArg> args;
  const wchar_t* text;
};

template <class... A>
std::vector<zel::detail::LogArg> Args(const A&... a) {
  return {zel::detail::MakeLogArg(a)...};
}

TEST(LogFormat, DirectivesTakeTheArgumentsActuallyPassed) {
  // The arguments hold pointers to the texts, which must outlive them.
  const CString wideString = L"cs";
  const CStringA narrowString = "ca";
  const FormatCase cases[] = {
      {L"%d|%i|%u", Args(-5, 6, 7u), L"-5|6|7"},
      {L"%5d|%-5d|%05d|%+d", Args(42, 42, 42, 42), L"   42|42   |00042|+42"},
      {L"%x %X %o %#x", Args(255, 255, 8, 255), L"ff FF 10 0xff"},
      {L"%d", Args(0xFFFFFFFFu), L"-1"},  // 32-bit as printf reads it
      {L"%u", Args(-1), L"4294967295"},
      {L"%I64d %lld %I64u", Args(-1234567890123LL, 9876543210LL, 18446744073709551615ULL),
       L"-1234567890123 9876543210 18446744073709551615"},
      {L"%hd %hhu", Args(70000, 257), L"4464 1"},
      {L"%ld %lu", Args(-3L, 3UL), L"-3 3"},
      {L"%.2f %e %g", Args(3.14159, 1.5, 0.25), L"3.14 1.500000e+000 0.25"},
      {L"%f", Args(2), L"2.000000"},  // an integer for a float directive
      {L"%d", Args(2.5), L"2.5"},     // a float for an integer directive
      {L"%s|%S|%ls|%hs", Args(L"wide", "narrow", wideString, narrowString), L"wide|narrow|cs|ca"},
      {L"[%6s][%-6s][%.2s]", Args(L"ab", L"ab", L"abcdef"), L"[    ab][ab    ][ab]"},
      {L"%s", Args(static_cast<const wchar_t*>(nullptr)), L"(null)"},
      {L"%s", Args(static_cast<const char*>(nullptr)), L"(null)"},
      {L"%s", Args(12), L"12"},  // a number for a text directive
      {L"%d", Args(L"text"), L"text"},  // a text for a number directive
      {L"%c%c%C", Args(L'A', 'b', 'c'), L"Abc"},
      {L"[%c]", Args(0), L"[]"},
      {L"%*d|%-*d|%.*f", Args(4, 1, 3, 2, 2, 1.0), L"   1|2  |1.00"},
      {L"%*d", Args(-4, 1), L"1   "},
      {L"%*d", Args(L"w", 1), L"%*d"},  // the width is not a number
      {L"%d %d %d", Args(1), L"1 %d %d"},
      {L"%d", Args(1, 2, 3), L"1"},  // extra arguments are ignored
      {L"%n%d", Args(5), L"%n5"},  // %n is never honoured
      {L"%q %d", Args(1), L"%q 1"},
      {L"100%", Args(1), L"100%"},
      {L"%%d %d", Args(1), L"%d 1"},
      {L"%5", Args(1), L"%5"},
      {L"%99999999d", Args(1), nullptr},  // width capped: checked below
  };
  for (const auto& c : cases) {
    const CString text = zel::detail::FormatLogText(c.format, c.args.data(), c.args.size());
    const std::string label = testing::PrintToString(std::wstring(c.format));
    if (!c.text) {
      EXPECT_EQ(text.GetLength(), 1024) << label;
      EXPECT_STREQ(text.Right(1), L"1") << label;
      continue;
    }
    EXPECT_STREQ(text, c.text) << label;
  }
}

TEST(LogFormat, PercentNNeverWritesThroughItsArgument) {
  int value = 7;
  const auto args = Args(&value);
  const CString text = zel::detail::FormatLogText(L"%n|%hn|%s", args.data(), args.size());
  EXPECT_EQ(value, 7);
  EXPECT_STREQ(text.Left(7), L"%n|%hn|");
  EXPECT_GT(text.GetLength(), 7);  // the pointer shown by its own form
}

TEST(LogFormat, WithoutArgumentsTheTextStandsAsItIs) {
  EXPECT_STREQ(zel::detail::FormatLogText(L"%s %d %n %%", nullptr, 0), L"%s %d %n %%");
  EXPECT_STREQ(zel::detail::FormatLogText(nullptr, nullptr, 0), L"");
}

}  // namespace
