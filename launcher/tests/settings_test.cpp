// The INI file's place and what each key reads as.
#include <gtest/gtest.h>

#include "launcher/LauncherSettings.h"
#include "zel/testing/TempDir.h"

using namespace zel::launcher;
using zel::testing::TempDir;

namespace {

// Checks where the INI file is looked for and what its keys read as, without starting the
// launcher. Tests write INI text into a temporary folder, hand its full path to the reading
// functions and compare the resulting fields. This helper does the write and the read in one step
// under the common file name; tests that need another name or no file at all build the path
// themselves.
CLauncherSettings ReadFrom(const TempDir& dir, const std::string& ini) {
  dir.Write(L"ZELLauncher.ini", ini);
  return ReadSettings(CString((dir / L"ZELLauncher.ini").c_str()));
}

}  // namespace

TEST(LauncherIniPath, ProgramNameWinsOverTheCommonName) {
  TempDir dir;
  // The program need not exist: its path supplies the folder and the name that the INI file takes
  // over.
  const CString strModule = (dir / L"Start.exe").c_str();
  const CString strOwn = (dir / L"Start.ini").c_str();
  const CString strCommon = (dir / L"ZELLauncher.ini").c_str();

  EXPECT_EQ(FindIniPath(strModule), strCommon) << "no file at all: the common name";
  dir.Write(L"ZELLauncher.ini", "");
  EXPECT_EQ(FindIniPath(strModule), strCommon);
  // An empty file is enough to win. Being there decides, not what the file holds.
  dir.Write(L"Start.ini", "");
  EXPECT_EQ(FindIniPath(strModule), strOwn) << "both present: the program's own name wins";
  DeleteFileW(strCommon);
  EXPECT_EQ(FindIniPath(strModule), strOwn);
}

TEST(LauncherSettings, MissingFileGivesEveryDefault) {
  TempDir dir;
  const CLauncherSettings s = ReadSettings(CString((dir / L"absent.ini").c_str()));
  EXPECT_EQ(s.strOpenInsight, L"oinsight.exe");
  EXPECT_EQ(s.strSplashScreenBackColor, L"Window");
  EXPECT_EQ(s.strSplashScreenBorderColor, L"WindowText");
  EXPECT_EQ(s.strTransparentColor, L"Auto");
  EXPECT_EQ(s.nSplashScreenDelay, 4000);
  // The one flag checked here that defaults to on; the six below default to off.
  EXPECT_TRUE(s.bHideBanner);
  EXPECT_FALSE(s.WantsSplash());
  EXPECT_FALSE(s.bSplashSynchOn || s.bPreventExecution || s.bStrictSingleOIInstance ||
               s.bDevelopmentMode || s.bHideOinsight || s.bHideEngine);
  // Pointers let one loop visit the fields that default to empty without copying them; the message
  // shows what a wrong one held.
  for (const CString* p : {&s.strSourceExtensions, &s.strDestinationExtensions, &s.strRegisterFiles,
                           &s.strSplashScreenImage, &s.strWorkingDir, &s.strApplication,
                           &s.strUsername, &s.strPassword, &s.strCustomCaption,
                           &s.strAdditionalParameters, &s.strPreventExecutionMessage})
    EXPECT_TRUE(p->IsEmpty()) << static_cast<const char*>(CStringA(*p));
}

struct IntCase {
  const char* value;
  int delay;
};

class SplashDelay : public ::testing::TestWithParam<IntCase> {};

// "250ms" reads as 250, and "abc" as 0 rather than the default of 4000, since the key is present.
// "-500" is raised to 0.
TEST_P(SplashDelay, ReadsLeadingDigitsAndNeverGoesNegative) {
  TempDir dir;
  const CLauncherSettings s =
      ReadFrom(dir, std::string("[Launcher]\nSplashScreenDelay=") + GetParam().value + "\n");
  EXPECT_EQ(s.nSplashScreenDelay, GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(Values, SplashDelay,
                         ::testing::Values(IntCase{"-500", 0}, IntCase{"abc", 0},
                                           IntCase{"1500", 1500}, IntCase{"250ms", 250}));

struct SplashCase {
  const char* ini;
  bool splash;
};

class SplashSwitch : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashSwitch, NeedsAnImageAndANonZeroSwitch) {
  TempDir dir;
  EXPECT_EQ(ReadFrom(dir, GetParam().ini).WantsSplash(), GetParam().splash) << GetParam().ini;
}

// The switch is read as a number, so "true" counts as 0 and turns the splash off while "2" turns
// it on. A missing switch means on, a missing image means off, and the case of section and key
// names does not matter.
INSTANTIATE_TEST_SUITE_P(
    Values, SplashSwitch,
    ::testing::Values(
        SplashCase{"[Launcher]\nSplashScreenImage=a.png\n", true},
        SplashCase{"[Launcher]\nSplashScreenImage=a.png\nEnableSplashScreen=true\n", false},
        SplashCase{"[Launcher]\nSplashScreenImage=a.png\nEnableSplashScreen=2\n", true},
        SplashCase{"[Launcher]\nSplashScreenImage=a.png\nEnableSplashScreen=0\n", false},
        SplashCase{"[Launcher]\nEnableSplashScreen=1\n", false},
        SplashCase{"[launcher]\nsplashscreenimage=a.png\n", true}));

// The defaults oinsight.exe and Auto stand in for a missing key; a key with nothing after '='
// gives an empty string.
TEST(LauncherSettings, PresentButEmptyIsNotTheDefault) {
  TempDir dir;
  const CLauncherSettings s =
      ReadFrom(dir, "[OINSIGHT]\nOpenInsight=\nHideBanner=0\n[Launcher]\nTransparentColor=\n");
  EXPECT_TRUE(s.strOpenInsight.IsEmpty());
  EXPECT_TRUE(s.strTransparentColor.IsEmpty());
  EXPECT_FALSE(s.bHideBanner);
}

TEST(LauncherSettings, LongStringsAreCutTo259Characters) {
  TempDir dir;
  const std::string value(300, 'p');
  const CLauncherSettings s = ReadFrom(dir, "[OINSIGHT]\nPassword=" + value + "\n");
  // A value that is too long is shortened, not rejected: of 300 characters the first 259 remain.
  // The next check makes sure that nothing else crept in at the cut.
  EXPECT_EQ(s.strPassword.GetLength(), 259);
  EXPECT_EQ(s.strPassword, CString(std::wstring(259, L'p').c_str()));
}

TEST(LauncherSettings, ValuesKeepTheirSpaces) {
  TempDir dir;
  const CLauncherSettings s =
      ReadFrom(dir,
               "[OINSIGHT]\nCustomCaption=My App\nApplication=INV\nDevelopmentMode=1\n"
               "HideOinsight=7\nHideEngine=yes\n");
  EXPECT_EQ(s.strCustomCaption, L"My App");
  EXPECT_EQ(s.strApplication, L"INV");
  EXPECT_TRUE(s.bDevelopmentMode);
  // A number other than 0 counts as on, here 7.
  EXPECT_TRUE(s.bHideOinsight);
  EXPECT_FALSE(s.bHideEngine) << "words read as 0";
}

TEST(LauncherCommands, StopAtTheFirstGap) {
  struct Case {
    const char* ini;
    std::vector<std::wstring> commands;
  };
  // Command2 with an empty value ends the list just as a missing Command2 does, and a list that
  // lacks Command1 is empty whatever follows.
  const Case cases[] = {
      {"", {}},
      {"[Commands]\nCommand1=a\nCommand3=c\n", {L"a"}},
      {"[Commands]\nCommand1=a\nCommand2=b b\nCommand3=c\n", {L"a", L"b b", L"c"}},
      {"[Commands]\nCommand2=b\n", {}},
      {"[Commands]\nCommand1=a\nCommand2=\nCommand3=c\n", {L"a"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write(L"x.ini", c.ini);
    CStringArray commands;
    // ReadPreStartCommands must empty the array first; otherwise the cases that expect no commands
    // would find one.
    commands.Add(L"left over");
    ReadPreStartCommands(CString((dir / L"x.ini").c_str()), commands);
    // Asserted because the loop below indexes the array up to the expected count.
    ASSERT_EQ(commands.GetSize(), static_cast<INT_PTR>(c.commands.size())) << c.ini;
    for (size_t i = 0; i < c.commands.size(); i++)
      EXPECT_EQ(commands[static_cast<INT_PTR>(i)], CString(c.commands[i].c_str())) << c.ini;
  }
}
