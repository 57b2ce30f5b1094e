// Argument normalising, the forwarded text and OpenInsight's parameters.
#include <gtest/gtest.h>

#include <vector>

#include "launcher/LauncherParameters.h"

using namespace zel::launcher;

namespace {

// Runs table rows through the argument path in two stages. Raw arguments go into
// CMyCommandLineInfo, which collects them normalised in m_arrArgs; string arrays then go into
// BuildForwardedText and BuildOpenInsightParameters, which turn them into one line of text. The
// stages are tested apart, so the second gets its arguments by hand in the form the first would
// leave them. No process is started and no INI file is read: settings start from a
// default-constructed CLauncherSettings that a row may change.
struct ArgCase {
  const wchar_t* raw;  // as the C run time split it, first character included
  const wchar_t* normalised;
};

// What ParseCommandLine hands over for one raw argument.
void Feed(CMyCommandLineInfo& info, const wchar_t* raw, bool bLast) {
  // MFC removes one leading '/' or '-' and reports it through bFlag, so "-UN=John" arrives as
  // "UN=John" with the flag set, and a lone "-" arrives as an empty string with the flag set.
  const bool bFlag = raw[0] == L'/' || raw[0] == L'-';
  info.ParseParam(bFlag ? raw + 1 : raw, bFlag, bLast);
}

// Fills the caller's array and returns the same one, so a call can stand inside an expression.
// CStringArray cannot be copied, which is why the caller has to own it.
CStringArray& Args(CStringArray& out, const std::vector<const wchar_t*>& items) {
  out.RemoveAll();
  for (const wchar_t* p : items) out.Add(p);
  return out;
}

}  // namespace

class Normalise : public ::testing::TestWithParam<ArgCase> {};

TEST_P(Normalise, KeepsASwitchWithSpacesInOnePiece) {
  CMyCommandLineInfo info;
  Feed(info, GetParam().raw, true);
  ASSERT_EQ(info.m_arrArgs.GetSize(), 1);
  EXPECT_EQ(info.m_arrArgs[0], GetParam().normalised)
      << static_cast<const char*>(CStringA(info.m_arrArgs[0]));
}

// Quotes appear where a switch has a space in its value. A second '=' ends the value, so "/A=b
// c=d" becomes /A="b c"; a tab does not count as a space, and text without a leading switch
// character passes unchanged even with '=' and a space.
INSTANTIATE_TEST_SUITE_P(
    Table, Normalise,
    ::testing::Values(ArgCase{L"-UN=John", L"/UN=John"}, ArgCase{L"/UN=John", L"/UN=John"},
                      ArgCase{L"/CA=My App", L"/CA=\"My App\""}, ArgCase{L"/CA=", L"/CA="},
                      ArgCase{L"/X", L"/X"}, ArgCase{L"/", L"/"}, ArgCase{L"-", L"/"},
                      ArgCase{L"/A=b=c", L"/A=b"}, ArgCase{L"/A=b c=d", L"/A=\"b c\""},
                      ArgCase{L"/T=a\tb", L"/T=a\tb"}, ArgCase{L"/=v", L"/=v"},
                      ArgCase{L"C:\\My Files\\a.txt", L"C:\\My Files\\a.txt"},
                      ArgCase{L"plain=x y", L"plain=x y"}));

// The MFC base class would store "file.txt" as the file name and take "/p" as a print command. The
// two last checks fail if an argument still reaches that parsing.
TEST(CommandLineInfo, KeepsOrderAndLeavesTheShellFieldsAlone) {
  CMyCommandLineInfo info;
  Feed(info, L"file.txt", false);
  Feed(info, L"/p", false);
  Feed(info, L"-DV=1", true);
  ASSERT_EQ(info.m_arrArgs.GetSize(), 3);
  EXPECT_EQ(info.m_arrArgs[0], L"file.txt");
  EXPECT_EQ(info.m_arrArgs[1], L"/p");
  EXPECT_EQ(info.m_arrArgs[2], L"/DV=1");
  EXPECT_TRUE(info.m_strFileName.IsEmpty());
  EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
}

TEST(ForwardedText, JoinsWithSingleSpaces) {
  CStringArray args;
  EXPECT_EQ(BuildForwardedText(Args(args, {})), L"");
  EXPECT_EQ(BuildForwardedText(Args(args, {L"/UN=John", L"/DV=1"})), L"/UN=John /DV=1");
  // An empty argument still gets its separator, so the second item starts after a space.
  EXPECT_EQ(BuildForwardedText(Args(args, {L"", L"a"})), L" a");
  EXPECT_EQ(BuildForwardedText(Args(args, {L"/CA=\"My App\""})), L"/CA=\"My App\"");
}

struct ParamCase {
  const char* name;
  // Null leaves the defaults as they are. A plain function pointer accepts a lambda without
  // captures.
  void (*set)(CLauncherSettings&);
  std::vector<const wchar_t*> args;
  const wchar_t* expected;
};

class Parameters : public ::testing::TestWithParam<ParamCase> {};

TEST_P(Parameters, FollowTheFixedOrder) {
  CLauncherSettings s;  // the defaults of a missing file
  if (GetParam().set) GetParam().set(s);
  CStringArray args;
  const CString strParams = BuildOpenInsightParameters(s, Args(args, GetParam().args));
  EXPECT_EQ(strParams, GetParam().expected) << static_cast<const char*>(CStringA(strParams));
}

// Each switch brings its own leading space, so the text starts with one. The caption is not quoted
// here, the additional parameters keep their double space, and /BN=0 appears in the default rows
// because bHideBanner starts as true.
INSTANTIATE_TEST_SUITE_P(
    Table, Parameters,
    ::testing::Values(
        ParamCase{"defaults", nullptr, {}, L" /BN=0"},
        ParamCase{"defaults and arguments", nullptr, {L"/X", L"y"}, L" /BN=0 /X y"},
        ParamCase{"example",
                  [](CLauncherSettings& s) {
                    s.strApplication = L"INV";
                    s.strUsername = L"SMITH";
                    s.strCustomCaption = L"My App";
                  },
                  {L"/DV=1"},
                  L" /AP=INV /UN=SMITH /BN=0 /CA=My App /DV=1"},
        ParamCase{"every switch",
                  [](CLauncherSettings& s) {
                    s.strApplication = L"A";
                    s.strUsername = L"U";
                    s.strPassword = L"P w";
                    s.bDevelopmentMode = s.bHideOinsight = s.bHideEngine = true;
                    s.strCustomCaption = L"C";
                    s.strAdditionalParameters = L"/ZZ=1  /YY";
                  },
                  {L"last"},
                  L" /AP=A /UN=U /PW=P w /DV=1 /HI=1 /HE=1 /BN=0 /CA=C /ZZ=1  /YY last"},
        ParamCase{"banner shown", [](CLauncherSettings& s) { s.bHideBanner = false; }, {}, L""},
        ParamCase{"empty argument keeps its space",
                  [](CLauncherSettings& s) { s.bHideBanner = false; },
                  {L""},
                  L" "}),
    [](const ::testing::TestParamInfo<ParamCase>& info) {
      // GoogleTest takes letters, digits and underscores in these names and wants them unique:
      // "every switch" becomes every_switch, so two names must differ in more than punctuation.
      std::string name = info.param.name;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });
