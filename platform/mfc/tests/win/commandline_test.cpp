// ParseCommandLine: one ParseParam per argument of the C run time's split
// (seen in the probe program's own __wargv), and CCommandLineInfo's defaults.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AppProbeRunner.h"
#include "mfc/Win.h"

namespace {

// Checks argument parsing by comparing recorded ParseParam calls with calls worked out from a
// split command line. The first test runs the probe program once per row and reads both the calls
// and the split from its output lines; the second does the same within this process, using
// CommandLineToArgvW for the split. CallsFor turns a split into the expected calls for both. Feed
// works the other way round, passing arguments straight to a CCommandLineInfo so that its default
// handling can be checked without a command line.
struct Call {
  bool bFlag;
  bool bLast;
  std::wstring text;
  bool operator==(const Call&) const = default;
};

// Google Test finds this by argument type and uses it in failure messages. A last flag with text p
// prints as: flag last "p".
void PrintTo(const Call& c, std::ostream* os) {
  *os << (c.bFlag ? "flag" : "arg") << (c.bLast ? " last " : " ") << '"'
      << zel::testing::Narrow(c.text) << '"';
}

// What ParseCommandLine must make of the split arguments.
std::vector<Call> CallsFor(const std::vector<std::wstring>& args) {
  std::vector<Call> calls;
  for (size_t i = 0; i < args.size(); i++) {
    const std::wstring& a = args[i];
    // Only the first character decides. An empty argument, as a pair of quotes gives, is a plain
    // one.
    bool bFlag = !a.empty() && (a[0] == L'/' || a[0] == L'-');
    // Exactly one switch character is removed, so "/UN=John" becomes a flag with "UN=John" and a
    // lone "/" a flag with empty text.
    calls.push_back({bFlag, i + 1 == args.size(), bFlag ? a.substr(1) : a});
  }
  return calls;
}

struct Case {
  const wchar_t* args;  // the command line after the program name
  // The split the run time's documented rules give; none where run-time
  // versions differ (then only the run time's own answer counts).
  std::optional<std::vector<std::wstring>> split;
};

TEST(ParseCommandLine, OneCallPerArgumentOfTheRunTimesSplit) {
  // Backslashes are special only before a quote. In the row that splits to a\b c, two of them
  // become one and the quote then opens a quoted part; in a\\b both stay. An empty vector expects
  // no arguments, whereas nullopt expects nothing in particular.
  const Case cases[] = {
      {L"a b c", std::vector<std::wstring>{L"a", L"b", L"c"}},
      {L"\"a b\" c", std::vector<std::wstring>{L"a b", L"c"}},
      {L"/UN=John -DV=1", std::vector<std::wstring>{L"/UN=John", L"-DV=1"}},
      {L"\"/CA=My App\"", std::vector<std::wstring>{L"/CA=My App"}},
      {L"/", std::vector<std::wstring>{L"/"}},
      {L"-", std::vector<std::wstring>{L"-"}},
      {L"x \"\" y", std::vector<std::wstring>{L"x", L"", L"y"}},
      {L"a\\\\b c\\\\", std::vector<std::wstring>{L"a\\\\b", L"c\\\\"}},
      {L"\"a\\\"b\"", std::vector<std::wstring>{L"a\"b"}},
      {L"a\\\\\"b c\"", std::vector<std::wstring>{L"a\\b c"}},
      {L"\"C:\\My Files\\a.txt\"", std::vector<std::wstring>{L"C:\\My Files\\a.txt"}},
      {L"", std::vector<std::wstring>{}},
      {L"a\tb", std::vector<std::wstring>{L"a", L"b"}},
      {L"  lead   trail  ", std::vector<std::wstring>{L"lead", L"trail"}},
      {L"/p \"x y\" -Embedding", std::vector<std::wstring>{L"/p", L"x y", L"-Embedding"}},
      {L"\"a\"\"b\" c", std::nullopt},
      {L"a\"b\"c \"open", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(zel::testing::Narrow(c.args));
    auto run = zel::testing::RunProbe(L"cmdline", c.args);
    ASSERT_TRUE(run.bFinished);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.front(), L"InitInstance cmdline");
    std::vector<Call> calls;
    std::vector<std::wstring> split;
    for (const std::wstring& line : run.lines) {
      // A call line is "P ", a digit for the flag, a digit for last, a space, then the text from
      // position 5. "P 01 c" is the last plain argument c. A length of exactly 5 means empty text,
      // and the length test keeps substr from throwing on a shorter line.
      if (line.rfind(L"P ", 0) == 0 && line.size() >= 5)
        calls.push_back({line[2] == L'1', line[3] == L'1', line.substr(5)});
      else if (line.rfind(L"A ", 0) == 0)
        split.push_back(line.substr(2));
    }
    if (c.split) {
      EXPECT_EQ(split, *c.split);
    }
    // Uses the split reported by the same run, so the rows without a documented split are checked
    // too.
    EXPECT_EQ(calls, CallsFor(split));
  }
}

// A program with a narrow main() (this one) still gets the wide split.
class CRecordingInfo : public CCommandLineInfo {
 public:
  void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) override {
    // The text is copied into the Call, so the record does not depend on the caller's buffer. The
    // base class is not called and its members keep their defaults.
    m_calls.push_back({bFlag != FALSE, bLast != FALSE, pszParam});
  }
  std::vector<Call> m_calls;
};

TEST(ParseCommandLine, WorksInAProgramWithANarrowMain) {
  CWinApp app;
  CRecordingInfo info;
  app.ParseCommandLine(info);
  // CTest passes plain arguments (see the build file), on which every split agrees.
  int argc = 0;
  LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  ASSERT_NE(argv, nullptr);
  // Skips the program name and copies the strings before LocalFree releases the block that holds
  // them.
  std::vector<std::wstring> args(argv + 1, argv + argc);
  ::LocalFree(argv);
  // Without arguments both lists would be empty and the comparison would prove nothing.
  ASSERT_FALSE(args.empty()) << "run by CTest with arguments";
  EXPECT_EQ(info.m_calls, CallsFor(args));
}

// --- The default ParseParam ---

struct DefaultCase {
  std::vector<std::wstring> args;  // as on the command line
  int nShellCommand;
  const wchar_t* fileName;
  const wchar_t* printer;
  BOOL bShowSplash;
  BOOL bEmbedded;
};

// Applies the same flag rule as CallsFor. An empty list makes no call at all, so the first table
// row checks the values set by construction.
void Feed(CCommandLineInfo& info, const std::vector<std::wstring>& args) {
  for (size_t i = 0; i < args.size(); i++) {
    const std::wstring& a = args[i];
    bool bFlag = !a.empty() && (a[0] == L'/' || a[0] == L'-');
    info.ParseParam(a.c_str() + (bFlag ? 1 : 0), bFlag, i + 1 == args.size());
  }
}

TEST(CommandLineInfo, DefaultParseParamUnderstandsTheShellsArguments) {
  // The "/embedding" row shows that case does not matter, and the last row that an unknown flag is
  // ignored and the first file name is kept over a second.
  const DefaultCase cases[] = {
      {{}, CCommandLineInfo::FileNew, L"", L"", TRUE, FALSE},
      {{L"doc.txt"}, CCommandLineInfo::FileOpen, L"doc.txt", L"", TRUE, FALSE},
      {{L"/p", L"doc.txt"}, CCommandLineInfo::FilePrint, L"doc.txt", L"", TRUE, FALSE},
      {{L"/pt", L"doc.txt", L"Printer", L"Driver", L"Port"},
       CCommandLineInfo::FilePrintTo,
       L"doc.txt",
       L"Printer",
       TRUE,
       FALSE},
      {{L"-Embedding"}, CCommandLineInfo::FileNew, L"", L"", FALSE, TRUE},
      {{L"/embedding", L"doc.txt"}, CCommandLineInfo::FileOpen, L"doc.txt", L"", FALSE, TRUE},
      {{L"/Automation"}, CCommandLineInfo::FileNew, L"", L"", FALSE, FALSE},
      {{L"/RegServer"}, CCommandLineInfo::AppRegister, L"", L"", TRUE, FALSE},
      {{L"-Unregister"}, CCommandLineInfo::AppUnregister, L"", L"", TRUE, FALSE},
      {{L"/dde"}, CCommandLineInfo::FileDDE, L"", L"", TRUE, FALSE},
      {{L"/unknown", L"first", L"second"}, CCommandLineInfo::FileOpen, L"first", L"", TRUE, FALSE},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.args.empty() ? std::string("(none)") : zel::testing::Narrow(c.args[0]));
    // Made anew for each row, because parsing builds up state in the object.
    CCommandLineInfo info;
    Feed(info, c.args);
    EXPECT_EQ(info.m_nShellCommand, c.nShellCommand);
    EXPECT_EQ(info.m_strFileName, c.fileName);
    EXPECT_EQ(info.m_strPrinterName, c.printer);
    EXPECT_EQ(info.m_bShowSplash, c.bShowSplash);
    EXPECT_EQ(info.m_bRunEmbedded, c.bEmbedded);
  }
  // The table has no columns for the driver, the port or the automation flag, so these are checked
  // separately.
  CCommandLineInfo info;
  Feed(info, {L"/pt", L"doc.txt", L"Printer", L"Driver", L"Port"});
  EXPECT_EQ(info.m_strDriverName, L"Driver");
  EXPECT_EQ(info.m_strPortName, L"Port");
  Feed(info, {L"/Automation"});
  EXPECT_TRUE(info.m_bRunAutomated);
  EXPECT_FALSE(info.m_bShowSplash);
}

}  // namespace
