// The bridge to the host's shell library against the stand-in beside the
// program and its variants: what reaches the exports, byte for byte, and
// what the callers get back.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/edittable/RevShell.h"
#include "platform/openinsight/revshell/RevShellStandIn.h"
#include "zel/testing/TempDir.h"

using zel::testing::RevShellCall;
using zel::testing::RevShellStandIn;

namespace {

// Gives the folder of the running program with its trailing backslash kept, since the cut is one
// past the last separator. Callers append a relative path directly: C:\\t\\x.exe gives C:\\t\\.
std::wstring ProgramDir() {
  wchar_t path[MAX_PATH];
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s = path;
  return s.substr(0, s.find_last_of(L'\\') + 1);
}

// Reduces recorded calls to their export names, so one comparison checks both which exports ran
// and their order.
std::vector<std::string> Names(const std::vector<RevShellCall>& calls) {
  std::vector<std::string> names;
  for (const RevShellCall& c : calls) names.push_back(c.name);
  return names;
}

class RevShellBridge : public ::testing::Test {
 protected:
  // The assertions stop a test before its body when the library did not load. The reset drops
  // calls recorded earlier, which the tests that count calls from the start depend on.
  void SetUp() override {
    ASSERT_TRUE(m_shell.IsLoaded()) << "REVSHE32.dll beside the program";
    ASSERT_TRUE(m_standIn.ok());
    m_standIn.Reset();
  }
  CRevShell m_shell;
  RevShellStandIn m_standIn;
};

TEST_F(RevShellBridge, PatternsReachTheShellInParentheses) {
  struct Case {
    const wchar_t* pattern;
    // The pattern is sent as it is when empty or already enclosed. Containing parentheses is not
    // enough: D)( has both, but not around it, so it goes out as ( + D)( + ) = (D)().
    const char* sent;
  } cases[] = {{L"MD2", "(MD2)"}, {L"(MD2)", "(MD2)"}, {L"", ""}, {L"D)(", "(D)()"}};
  for (const Case& c : cases) {
    m_standIn.Reset();
    CString internal;
    BOOL bValid = FALSE;
    EXPECT_EQ(m_shell.Validate(L"v", c.pattern, internal, bValid), 0);
    const auto calls = m_standIn.Calls();
    // A validation is four calls: read the delimiter, set it, validate, set it back. The
    // validation is therefore entry 2, and this assertion keeps the indexing below within the
    // list.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].name, "RevValidate");
    EXPECT_EQ(calls[2].args[0], "v");
    EXPECT_EQ(calls[2].args[1], c.sent) << testing::PrintToString(c.pattern);
    EXPECT_EQ(calls[2].size, 4096);
  }
}

// The delimiter belongs to the library and not to one caller, so a validation has to put back what
// it found. The byte FF is set first because the answer is split into its fields at that byte.
TEST_F(RevShellBridge, ValidateRunsUnderTheByteFFAndRestoresTheRowDelimiter) {
  // A delimiter of several bytes comes back in the same bytes.
  m_standIn.Queue("RevGetRowDelimiter", 0, std::string("\xFD\xFC", 3));
  CString internal;
  BOOL bValid = FALSE;
  EXPECT_EQ(m_shell.Validate(L"D:12", L"D", internal, bValid), 0);
  EXPECT_EQ(internal, L"12");
  EXPECT_TRUE(bValid);
  const auto calls = m_standIn.Calls();
  EXPECT_EQ(Names(calls), (std::vector<std::string>{"RevGetRowDelimiter", "RevSetRowDelimiter",
                                                    "RevValidate", "RevSetRowDelimiter"}));
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1].args[0], "\xFF");
  EXPECT_EQ(calls[2].rowDelimiter, "\xFF");
  // The queued reply is three bytes long, the last one a NUL. The two bytes before the NUL are
  // what is restored.
  EXPECT_EQ(calls[3].args[0], "\xFD\xFC");

  // The default delimiter is back for the next caller.
  m_standIn.Reset();
  std::string d;
  ASSERT_EQ(m_shell.Validate(L"x", L"D", internal, bValid), 0);
  EXPECT_FALSE(bValid);
  EXPECT_EQ(internal, L"x");
  ASSERT_EQ(m_shell.GetRowDelimiter(d), 0);
  EXPECT_EQ(d, "\xFE");
}

TEST_F(RevShellBridge, FieldsAreReadWhateverTheShellAnswers) {
  // Field 1 of the answer becomes the internal value and field 2 the flag. An empty or absent
  // field 2 reads as false, and an answer without any separator is field 1 as a whole.
  struct Case {
    long code;
    std::string result;
    const wchar_t* internal;
    BOOL valid;
  } cases[] = {
      {0,
       "in\xFF"
       "1",
       L"in", TRUE},
      {5,
       "in\xFF"
       "7\xFFmore",
       L"in", TRUE},  // the code passes on, the flag is read
      {0,
       "in\xFF"
       "0",
       L"in", FALSE},
      {0, "in\xFF", L"in", FALSE},
      {0, "no separator", L"no separator", FALSE},
      {0, "", L"", FALSE},
  };
  for (const Case& c : cases) {
    m_standIn.Reset();
    m_standIn.Queue("RevValidate", c.code, c.result);
    // A starting text that no case expects, so the empty answer has to overwrite it to pass.
    CString internal = L"before";
    BOOL bValid = FALSE;
    EXPECT_EQ(m_shell.Validate(L"v", L"P", internal, bValid), c.code);
    EXPECT_EQ(internal, c.internal) << testing::PrintToString(c.result);
    EXPECT_EQ(bValid, c.valid) << testing::PrintToString(c.result);
    // Restored even after a failing validation.
    EXPECT_EQ(m_standIn.Calls().back().name, "RevSetRowDelimiter");
  }
  // An input conversion takes field 1 on success only.
  m_standIn.Reset();
  // Unlike Validate, which hands back field 1 whatever the code, the conversion edits the caller's
  // text in place, so a failure must leave that text alone.
  m_standIn.Queue("RevValidate", 3,
                  "other\xFF"
                  "1");
  CString text = L"kept";
  EXPECT_EQ(m_shell.InputConversion(text, L"MD2"), 3);
  EXPECT_EQ(text, L"kept");
}

TEST_F(RevShellBridge, AFailingDelimiterCallEndsValidationBeforeTheShellValidates) {
  for (const char* failing : {"RevGetRowDelimiter", "RevSetRowDelimiter"}) {
    m_standIn.Reset();
    // Only one failing code is queued, so for RevSetRowDelimiter it meets the first set, the one
    // before the validation. The caller gets that code, and its variables keep their earlier
    // values.
    m_standIn.QueueCode(failing, 7);
    CString internal = L"before";
    BOOL bValid = FALSE;
    EXPECT_EQ(m_shell.Validate(L"v", L"P", internal, bValid), 7) << failing;
    EXPECT_FALSE(bValid);
    EXPECT_EQ(internal, L"before");
    for (const RevShellCall& c : m_standIn.Calls()) EXPECT_NE(c.name, "RevValidate") << failing;
  }
}

TEST_F(RevShellBridge, OutputConversionRunsTheFormatRoutine) {
  CString text = L"5";
  EXPECT_EQ(m_shell.OutputConversion(text, L"MD2"), 0);
  EXPECT_EQ(text, L"MD2:5");
  const auto calls = m_standIn.Calls();
  // One call is enough here: the answer is split at tabs, so the row delimiter is neither read nor
  // changed.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "RevOmniRoutine");
  // Value and conversion travel as quoted arguments inside a command text, the value first.
  EXPECT_EQ(calls[0].args[0], "RUN FMT \"5\", \"MD2\"");
  EXPECT_EQ(calls[0].size, 4096);

  // Field 2 between the tabs is the formatted text. It replaces the caller's text when the code is
  // 0 and the field is not empty; otherwise the text stays.
  struct Case {
    const wchar_t* text;
    long code;
    std::string result;
    const wchar_t* after;
  } cases[] = {
      {L"v", 0, "a\tformatted\tc", L"formatted"},
      {L"v", 0, "a\t", L"v"},  // an empty field 2 keeps a value
      {L"", 0, "a\t", L""},    // and an empty value stays empty
      {L"v", 0, "no tab", L"v"},
      {L"v", 4, "a\tignored", L"v"},
  };
  for (const Case& c : cases) {
    m_standIn.Reset();
    m_standIn.Queue("RevOmniRoutine", c.code, c.result);
    CString t = c.text;
    EXPECT_EQ(m_shell.OutputConversion(t, L"C"), c.code);
    EXPECT_EQ(t, c.after) << testing::PrintToString(c.result);
  }
}

// Both texts are placed between double quotes in the command, so a quote inside one would end its
// argument early. The second pair would even read as a third argument. The refusal comes before
// any export is called.
TEST_F(RevShellBridge, ADoubleQuoteIsNeverSentToTheShell) {
  for (const auto& [value, conversion] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
           {L"a\"b", L"MD2"}, {L"5", L"MD2\", \"x"}}) {
    CString text = value;
    EXPECT_EQ(m_shell.OutputConversion(text, conversion), CRevShell::kQuoteRefused);
    EXPECT_EQ(text, value);
  }
  EXPECT_TRUE(m_standIn.Calls().empty());
}

TEST_F(RevShellBridge, AResultFillingTheWholeBufferIsCutAtItsEnd) {
  // As long as the buffer itself, which leaves no room for a terminating NUL. The reader has to
  // stop at the buffer's size and not look for the end of the text.
  const std::string full(4096, 'a');
  m_standIn.Queue("RevValidate", 0, full);
  CString internal;
  BOOL bValid = FALSE;
  EXPECT_EQ(m_shell.Validate(L"v", L"P", internal, bValid), 0);
  EXPECT_EQ(internal.GetLength(), 4096);
  EXPECT_FALSE(bValid);

  m_standIn.Reset();
  // Two bytes for x and the tab plus 4094 make 4096, so field 2 runs up to the last byte of the
  // buffer.
  m_standIn.Queue("RevOmniRoutine", 0, "x\t" + std::string(4094, 'b'));
  CString text = L"v";
  EXPECT_EQ(m_shell.OutputConversion(text, L"C"), 0);
  EXPECT_EQ(text, CString(std::wstring(4094, L'b').c_str()));

  // The row delimiter is read within the buffer too, and restored whole.
  m_standIn.Reset();
  m_standIn.Queue("RevGetRowDelimiter", 0, std::string(4096, 'd'));
  EXPECT_EQ(m_shell.Validate(L"v", L"P", internal, bValid), 0);
  EXPECT_EQ(m_standIn.Calls().back().args[0], std::string(4096, 'd'));
}

TEST_F(RevShellBridge, TextsCrossInTheAnsiCodePage) {
  // The bytes expected below hold in code page 1252 alone, where E9 is an accented e and 80 the
  // euro sign.
  if (::GetACP() != 1252) GTEST_SKIP() << "expects the Western European ANSI code page";
  m_standIn.Queue("RevValidate", 0,
                  "\xE9t\xE9\xFF"
                  "1");
  CString internal;
  BOOL bValid = FALSE;
  EXPECT_EQ(m_shell.Validate(L"caf\u00E9 \u4E2D", L"\u20AC", internal, bValid), 0);
  EXPECT_EQ(internal, L"\u00E9t\u00E9");
  const auto calls = m_standIn.Calls();
  ASSERT_EQ(calls.size(), 4u);
  // Outside the code page: its default character.
  EXPECT_EQ(calls[2].args[0], "caf\xE9 ?");
  EXPECT_EQ(calls[2].args[1], "(\x80)");
}

TEST(RevShellVariants, WithoutTheLibraryEveryWrapperAnswers99) {
  CRevShell shell;
  EXPECT_FALSE(shell.Load(L"no-such-shell-library.dll"));
  CString text = L"kept", internal;
  BOOL bValid = FALSE;
  std::string d;
  // 99 stands for a library that is not loaded. The delimiter wrappers give it too, and the
  // caller's text is left as it was.
  EXPECT_EQ(shell.Validate(L"v", L"P", internal, bValid), 99);
  EXPECT_FALSE(bValid);
  EXPECT_EQ(shell.InputConversion(text, L"MD2"), 99);
  EXPECT_EQ(shell.OutputConversion(text, L"MD2"), 99);
  EXPECT_EQ(text, L"kept");
  EXPECT_EQ(shell.GetRowDelimiter(d), 99);
  EXPECT_EQ(shell.SetRowDelimiter("x"), 99);
  EXPECT_EQ(shell.ResetRowDelimiter(), 99);
}

TEST(RevShellVariants, ALibraryInTheCurrentDirectoryIsNotTakenForTheShell) {
  zel::testing::TempDir dir;
  const std::wstring planted = dir.Path() + L"\\REVSHE32-planted.dll";
  // A copy of a library that does load, so a refusal by name can only come from where the file
  // lies. Loading the same copy by its full path confirms that.
  ASSERT_TRUE(::CopyFileW((ProgramDir() + L"REVSHE32.dll").c_str(), planted.c_str(), FALSE));
  wchar_t previous[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(::SetCurrentDirectoryW(dir.Path().c_str()));
  CRevShell shell;
  // Both answers are stored and checked after the directory is changed back, because the current
  // directory is shared by the whole process.
  const BOOL bByName = shell.Load(L"REVSHE32-planted.dll");
  const BOOL bByPath = shell.Load(planted.c_str());
  shell.Load(nullptr);
  ::SetCurrentDirectoryW(previous);
  EXPECT_FALSE(bByName);
  EXPECT_TRUE(bByPath);
}

TEST(RevShellVariants, WithoutRevValidateValidationAnswers98) {
  const std::wstring path = ProgramDir() + L"revshell\\novalidate\\REVSHE32.dll";
  CRevShell shell;
  ASSERT_TRUE(shell.Load(path.c_str()));
  // Opened on the same path as the bridge, so that it reports the calls made to this variant and
  // not to the library beside the program.
  RevShellStandIn standIn(path.c_str());
  ASSERT_TRUE(standIn.ok());
  standIn.Reset();
  CString text = L"kept", internal;
  BOOL bValid = FALSE;
  // 98 means the library is loaded but lacks the export, as opposed to 99. The empty call list
  // further down shows that the delimiter is not touched either.
  EXPECT_EQ(shell.Validate(L"v", L"P", internal, bValid), 98);
  EXPECT_FALSE(bValid);
  EXPECT_EQ(shell.InputConversion(text, L"MD2"), 98);
  EXPECT_EQ(text, L"kept");
  EXPECT_TRUE(standIn.Calls().empty());
  // The other exports are there.
  EXPECT_EQ(shell.OutputConversion(text, L"MD2"), 0);
  EXPECT_EQ(text, L"MD2:kept");
}

// On 32-bit x86 a callee may or may not remove its arguments from the stack, and the caller has to
// cope with either kind of export.
TEST(RevShellVariants, ExportsThatLeaveTheirArgumentsOnTheStackWorkToo) {
  const std::wstring path = ProgramDir() + L"revshell\\cdecl\\REVSHE32.dll";
  CRevShell shell;
  ASSERT_TRUE(shell.Load(path.c_str()));
  RevShellStandIn standIn(path.c_str());
  ASSERT_TRUE(standIn.ok());
  standIn.Reset();
  // Many calls in a row: a stack left unbalanced would not survive them.
  for (int i = 0; i < 1000; ++i) {
    CString text;
    text.Format(L"%d", i);
    // The two conversions undo each other: 7 becomes C:7 on the way out and 7 again on the way in.
    // A damaged local variable would show in the comparison.
    ASSERT_EQ(shell.OutputConversion(text, L"C"), 0);
    ASSERT_EQ(shell.InputConversion(text, L"C"), 0);
    CString expected;
    expected.Format(L"%d", i);
    ASSERT_EQ(text, expected);
  }
  std::string d;
  EXPECT_EQ(shell.GetRowDelimiter(d), 0);
  EXPECT_EQ(d, "\xFE");
}

}  // namespace
