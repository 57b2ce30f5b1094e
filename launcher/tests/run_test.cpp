// Whole runs of ZelLauncher.exe in a folder of its own, against the stand-in
// oinsight.exe that records its arguments and directory.
#include <gtest/gtest.h>

#include <vector>

#include "zel/testing/LauncherRunner.h"
#include "launcher/SingleInstance.h"

using namespace zel::testing;

namespace {

class LauncherRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CopyBesideTest(L"ZelLauncher.exe", dir));
    ASSERT_TRUE(CopyBesideTest(L"oinsight.exe", dir));
  }
  void Ini(const std::string& text) { dir.Write(L"ZelLauncher.ini", text); }

  // The launcher ran to its end, showed no box and started the stand-in.
  OInsightRecord RunAndRecord(const std::wstring& args, const wchar_t* cwd = nullptr) {
    // The checks here are EXPECTs because an ASSERT cannot be used in a function that returns a
    // value. A run that went wrong therefore still returns a record, and callers look at its
    // present field or its arguments.
    const RunResult run = RunLauncher(dir, args, cwd);
    EXPECT_TRUE(run.ended);
    EXPECT_TRUE(run.boxes.empty())
        << (run.boxes.empty() ? "" : CStringA(run.boxes[0].text.c_str()).GetString());
    return ReadRecord(dir);
  }
  // The launcher showed exactly one box and started nothing.
  BoxSeen RunToOneBox(const std::wstring& args = L"") {
    const RunResult run = RunLauncher(dir, args, other.Path().c_str());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.boxes.size(), 1u);
    EXPECT_FALSE(ReadRecord(dir, 300).present) << "OpenInsight must not be started";
    // With no box seen, an empty BoxSeen is returned, so the caller's text comparison fails
    // instead of reading past the end of the vector.
    return run.boxes.empty() ? BoxSeen{} : run.boxes[0];
  }

  TempDir dir;    // the launcher's folder
  // Kept apart from dir so that files beside the launcher and files in the current directory
  // cannot be confused.
  TempDir other;  // the folder the launcher is started from
};

// Cuts nothing apart: it turns wide literals into strings, so that a comparison with the recorded
// arguments is by characters and not by pointers.
std::vector<std::wstring> Split(std::initializer_list<const wchar_t*> items) {
  return std::vector<std::wstring>(items.begin(), items.end());
}

// An 8 x 6 picture of 24 bits per pixel, or of 32 with half-transparent
// pixels (the layered splash).
std::string SmallBmp(int bits = 24) {
  // BMP rows must be a multiple of four bytes long. A width of 8 gives 24 or 32 bytes, so no
  // padding is needed; another width may need some.
  const int w = 8, h = 6, stride = w * bits / 8;
  // The pixels follow a 14-byte file header and a 40-byte info header: 54 + 24 * 6 = 198 bytes for
  // 24 bits, 54 + 32 * 6 = 246 for 32.
  const int size = 54 + stride * h;
  std::string bmp(static_cast<size_t>(size), '\0');
  // Header fields such as the size at offset 2 are not aligned to four bytes, so the value is
  // copied bytewise; its little-endian layout is the one BMP uses.
  auto put32 = [&](int at, int v) { memcpy(&bmp[static_cast<size_t>(at)], &v, 4); };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  bmp[26] = 1;
  bmp[28] = static_cast<char>(bits);
  // With 32 bits the alpha byte becomes 0x40 as well, which is neither clear nor opaque, so the
  // picture really carries transparency.
  for (int i = 54; i < size; i++) bmp[static_cast<size_t>(i)] = static_cast<char>(0x40);
  return bmp;
}

// Milliseconds of system time (file times are in 100 ns units).
LONGLONG NowMs() {
  // Reads the clock that file times are expressed in, so the result can be subtracted from that of
  // WrittenMs.
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // 10,000 units of 100 ns make one millisecond.
  return static_cast<LONGLONG>(
      (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) / 10000);
}

LONGLONG WrittenMs(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  // An unreadable file gives 0, which would make "end minus written" enormous. Callers therefore
  // assert that the record is present before they use the time.
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  const FILETIME& ft = data.ftLastWriteTime;
  return static_cast<LONGLONG>(
      (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) / 10000);
}

// The splash window as the test saw it while the launcher ran.
struct SplashSeen {
  bool shown = false;
  bool layered = false;
  SIZE size = {};
  // Meant as the callback of a run. When no splash is found the earlier findings stay, so what was
  // seen survives the closing of the window; a later sighting replaces an earlier one.
  void Look(DWORD pid) {
    HWND hWnd = FindSplash(pid);
    if (!hWnd) return;
    RECT rc;
    GetWindowRect(hWnd, &rc);
    shown = true;
    layered = (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
    size = {rc.right - rc.left, rc.bottom - rc.top};
  }
};

}  // namespace

// Stands outside the unnamed namespace because GoogleTest's templates find it through the
// namespace of SIZE, which is the global one. The same holds for the output operator, which makes
// a failed comparison print as 8x6.
bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
std::ostream& operator<<(std::ostream& os, const SIZE& s) { return os << s.cx << "x" << s.cy; }

TEST_F(LauncherRun, WithoutIniStartsOpenInsightWithTheBannerSwitchAndItsOwnArguments) {
  const OInsightRecord r =
      RunAndRecord(L"-UN=John \"/CA=My App\" \"C:\\My Files\\a.txt\"", other.Path().c_str());
  ASSERT_TRUE(r.present);
  // The quoted switch stays one argument; the plain one loses its quotes.
  EXPECT_EQ(r.args, Split({L"/BN=0", L"/UN=John", L"/CA=My App", L"C:\\My", L"Files\\a.txt"}));
  // Compared without regard to case, since two spellings of one Windows path may differ in it.
  EXPECT_EQ(_wcsicmp(r.cwd.c_str(), dir.Path().c_str()), 0)
      << "no WorkingDir: OpenInsight starts in the launcher's folder";
}

TEST_F(LauncherRun, SettingsBecomeSwitchesInTheirOrder) {
  // The folder has to exist before the run, because a process cannot be started in a missing
  // directory.
  CreateDirectoryW((dir / L"work").c_str(), nullptr);
  Ini("[OINSIGHT]\nApplication=INV\nUsername=SMITH\nPassword=pw\nDevelopmentMode=1\n"
      "HideOinsight=1\nHideEngine=1\nHideBanner=0\nCustomCaption=My App\n"
      "AdditionalParameters=/QQ=1\nWorkingDir=" +
      std::string(CStringA((dir / L"work").c_str())) + "\n");
  const OInsightRecord r = RunAndRecord(L"/DV=1", other.Path().c_str());
  ASSERT_TRUE(r.present);
  // /DV=1 comes twice, once from DevelopmentMode and once from the command line: nothing removes
  // duplicates. The unquoted caption splits into two arguments, and HideBanner=0 leaves out /BN=0.
  EXPECT_EQ(r.args, Split({L"/AP=INV", L"/UN=SMITH", L"/PW=pw", L"/DV=1", L"/HI=1", L"/HE=1",
                           L"/CA=My", L"App", L"/QQ=1", L"/DV=1"}));
  EXPECT_EQ(_wcsicmp(r.cwd.c_str(), (dir / L"work").c_str()), 0);
}

TEST_F(LauncherRun, ProgramNamedIniWinsOverTheCommonOne) {
  // The name of the INI file follows the name of the program, so the launcher is copied under a
  // second name to tell its own file from the common one.
  ASSERT_TRUE(CopyFileW((dir / L"ZelLauncher.exe").c_str(), (dir / L"Start.exe").c_str(), FALSE));
  dir.Write(L"ZELLauncher.ini", "[OINSIGHT]\nHideBanner=0\nAdditionalParameters=/FROM=common\n");
  dir.Write(L"Start.ini", "[OINSIGHT]\nHideBanner=0\nAdditionalParameters=/FROM=start\n");
  RunLauncher(dir, L"", other.Path().c_str(), 30000, L"Start.exe");
  ASSERT_TRUE(ReadRecord(dir).present);
  EXPECT_EQ(ReadRecord(dir).args, Split({L"/FROM=start"}));
  // Without this the second read could find the record of the first run.
  DeleteFileW((dir / L"oinsight.record").c_str());
  DeleteFileW((dir / L"Start.ini").c_str());
  RunLauncher(dir, L"", other.Path().c_str(), 30000, L"Start.exe");
  EXPECT_EQ(ReadRecord(dir).args, Split({L"/FROM=common"}));
}

TEST_F(LauncherRun, RelativeExecutableIsFoundFromTheLaunchersFolder) {
  CreateDirectoryW((dir / L"bin").c_str(), nullptr);
  ASSERT_TRUE(
      CopyFileW((dir / L"oinsight.exe").c_str(), (dir / L"bin\\oinsight.exe").c_str(), FALSE));
  Ini("[OINSIGHT]\nOpenInsight=bin\\oinsight.exe\n");
  const RunResult run = RunLauncher(dir, L"", other.Path().c_str());
  EXPECT_TRUE(run.ended);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_TRUE(ReadRecord(dir, 10000, L"bin").present);
}

TEST_F(LauncherRun, EmptyExecutableNameReportsTheStartErrorWithoutThePassword) {
  Ini("[OINSIGHT]\nOpenInsight=\nPassword=Secret42\n");
  const RunResult run = RunLauncher(dir, L"", other.Path().c_str());
  EXPECT_TRUE(run.ended);
  EXPECT_FALSE(ReadRecord(dir, 300).present);
  // The shell may show a box of its own first (the start asks for no
  // quiet mode); the launcher's box carries its program name.
  BoxSeen box;
  int nOwn = 0;
  // Picks out the launcher's own box by its caption and counts such boxes; a system box in between
  // changes neither result.
  for (const BoxSeen& b : run.boxes)
    if (b.caption == L"ZelLauncher") box = b, nOwn++;
  EXPECT_EQ(nOwn, 1);
  EXPECT_EQ(box.caption, L"ZelLauncher");
  // The wording of a start error is left open, so the test asks for some text and for the absence
  // of the password, which would be part of the parameters.
  EXPECT_FALSE(box.text.empty());
  EXPECT_EQ(box.text.find(L"Secret42"), std::wstring::npos);
}

// The first run has no message key and gets the built-in text; the second overrides it. Both must
// end with one box and without a start, which RunToOneBox checks.
TEST_F(LauncherRun, BanShowsItsMessage) {
  Ini("[Launcher]\nPreventExecution=1\n");
  EXPECT_EQ(RunToOneBox().text,
            L"Application launch prohibited. See network administrator for details.");
  Ini("[Launcher]\nPreventExecution=1\nPreventExecutionMessage=Closed for the night\n");
  const BoxSeen box = RunToOneBox();
  EXPECT_EQ(box.text, L"Closed for the night");
  EXPECT_EQ(box.caption, L"ZelLauncher");
}

TEST_F(LauncherRun, RenamesHappenInTheLaunchersFolderOnly) {
  dir.Write(L"a.txt", "new a");
  dir.Write(L"a.bak", "old a");
  dir.Write(L"b.log", "b");
  dir.Write(L"a.b.txt", "ab");
  dir.Write(L"keep.dat", "k");
  other.Write(L"c.txt", "c");
  // The lists pair up by position, txt with bak and log with old, and the spaces around items are
  // dropped. Just the last extension of a name changes, so a.b.txt becomes a.b.bak.
  Ini("[Launcher]\nSourceExtensions=txt; log\nDestinationExtensions= bak;old\n");
  ASSERT_TRUE(RunAndRecord(L"", other.Path().c_str()).present);
  EXPECT_FALSE(dir.Exists(L"a.txt"));
  EXPECT_EQ(dir.Read(L"a.bak"), "new a") << "an existing target is replaced";
  EXPECT_EQ(dir.Read(L"b.old"), "b");
  EXPECT_EQ(dir.Read(L"a.b.bak"), "ab");
  EXPECT_FALSE(dir.Exists(L"a.b.txt"));
  EXPECT_TRUE(dir.Exists(L"keep.dat"));
  // This file has a listed extension but lies in the current directory, so it must be left alone.
  EXPECT_TRUE(other.Exists(L"c.txt"));
  EXPECT_FALSE(other.Exists(L"c.bak"));
}

TEST_F(LauncherRun, UnequalExtensionListsStopTheRunAfterTheSplash) {
  dir.Write(L"splash.bmp", SmallBmp());
  dir.Write(L"a.txt", "a");
  // One source faces two destinations. The picture itself is valid, so the single box expected
  // below is about the lists and not about the image.
  Ini("[Launcher]\nSourceExtensions=txt\nDestinationExtensions=bak;old\n"
      "SplashScreenImage=splash.bmp\nSplashScreenDelay=0\n");
  EXPECT_EQ(RunToOneBox().text,
            L"Source extension list and destination extension list must have the same number "
            L"of elements");
  // The counts are compared before the first rename, so even the pair that would fit is not
  // applied.
  EXPECT_TRUE(dir.Exists(L"a.txt"));
}

// The message repeats the name as the INI file gives it, without a folder, and the run ends there:
// RunToOneBox also checks that nothing was started.
TEST_F(LauncherRun, MissingSplashImageIsReportedByName) {
  Ini("[Launcher]\nSplashScreenImage=nothere.png\n");
  EXPECT_EQ(RunToOneBox().text, L"Image \"nothere.png\" not found or specified.");
}

TEST_F(LauncherRun, SynchronousSplashDelaysTheStart) {
  dir.Write(L"splash.bmp", SmallBmp());
  Ini("[Launcher]\nSplashScreenImage=splash.bmp\nSplashScreenDelay=1500\nSplashSynchOn=1\n");
  // Taken before the launch, so the difference to the record's time covers the launcher's own
  // start as well as the whole delay.
  const LONGLONG start = NowMs();
  SplashSeen seen;
  const RunResult run = RunLauncher(dir, L"", other.Path().c_str(), 30000, L"ZelLauncher.exe",
                                    [&](DWORD pid) { seen.Look(pid); });
  EXPECT_TRUE(seen.shown);
  EXPECT_FALSE(seen.layered) << "a 24-bit picture is painted";
  // The inner parentheses keep the comma between the braces from splitting the macro's argument.
  EXPECT_EQ(seen.size, (SIZE{8, 6}));
  EXPECT_TRUE(run.ended);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_GE(run.elapsedMs, 1500u);
  ASSERT_TRUE(ReadRecord(dir).present);
  // The limit lies 100 ms below the delay because the system clock and file times advance in
  // steps.
  EXPECT_GE(WrittenMs(dir / L"oinsight.record") - start, 1400) << "started before the delay";
}

TEST_F(LauncherRun, LayeredSplashStaysUpWhileOpenInsightStarts) {
  dir.Write(L"splash.bmp", SmallBmp(32));
  Ini("[Launcher]\nSplashScreenImage=splash.bmp\nSplashScreenDelay=2500\n");
  SplashSeen seen;
  const RunResult run = RunLauncher(dir, L"", other.Path().c_str(), 30000, L"ZelLauncher.exe",
                                    [&](DWORD pid) { seen.Look(pid); });
  EXPECT_TRUE(seen.shown);
  EXPECT_TRUE(seen.layered) << "a 32-bit picture is shown through a layered window";
  EXPECT_EQ(seen.size, (SIZE{8, 6}));
  // Read right after the run. If the record is written 400 ms into a delay of 2500, about 2100 ms
  // remain until the end; a start after the delay would leave far less than the 1000 asked for.
  const LONGLONG end = NowMs();
  EXPECT_TRUE(run.ended);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_GE(run.elapsedMs, 2500u) << "the rest of the delay passes after the start";
  ASSERT_TRUE(ReadRecord(dir).present);
  EXPECT_GE(end - WrittenMs(dir / L"oinsight.record"), 1000) << "started only after the delay";
}

// The list names a missing file, a library without the entry and a library with it, in that order.
// The last one is registered just if the two before it do not stop the loop, and RunAndRecord
// checks that no box was shown for them.
TEST_F(LauncherRun, RegistersLibrariesThatExportTheEntryAndSkipsTheRest) {
  ASSERT_TRUE(CopyBesideTest(L"launcher_register_probe.dll", dir));
  ASSERT_TRUE(CopyBesideTest(L"launcher_plain_probe.dll", dir));
  Ini("[Launcher]\nRegisterFiles=missing.dll;launcher_plain_probe.dll;"
      "launcher_register_probe.dll\n");
  ASSERT_TRUE(RunAndRecord(L"", other.Path().c_str()).present);
  EXPECT_TRUE(dir.Exists(L"launcher_register_probe.dll.registered"));
  EXPECT_FALSE(dir.Exists(L"launcher_plain_probe.dll.registered"));
}

TEST_F(LauncherRun, PreStartCommandsRunToTheirEndEvenWhenTheyWriteALot) {
  ASSERT_TRUE(CopyBesideTest(L"launcher_command_probe.exe", dir));
  // 1 MB on output and on errors: far more than a pipe holds.
  Ini("[Commands]\nCommand1=launcher_command_probe.exe quick.marker\n"
      "Command2=launcher_command_probe.exe chatty.marker 1000000\n"
      "Command4=launcher_command_probe.exe skipped.marker\n");
  // A command blocks once a full pipe is not emptied, and a launcher waiting for that command
  // would never end. That is why the end of the run is asserted before the markers are looked at.
  const RunResult run = RunLauncher(dir, L"", other.Path().c_str(), 60000);
  ASSERT_TRUE(run.ended) << "the launcher hung on a command's output";
  EXPECT_TRUE(ReadRecord(dir).present);
  EXPECT_TRUE(dir.Exists(L"quick.marker"));
  EXPECT_TRUE(dir.Exists(L"chatty.marker"));
  EXPECT_FALSE(dir.Exists(L"skipped.marker")) << "numbers after a gap are never read";
  // The commands ran in the launcher's folder.
  const std::string cwd = dir.Read(L"quick.marker");
  EXPECT_EQ(
      _wcsicmp(std::wstring(reinterpret_cast<const wchar_t*>(cwd.data()), cwd.size() / 2).c_str(),
               dir.Path().c_str()),
      0);
}

class SingleInstance : public LauncherRun {
 protected:
  // A stand-in OpenInsight that stays up, started from another folder.
  void StartRunningOpenInsight() {
    // Copied under an upper-case name, so that a search for "oinsight.exe" also shows that case is
    // ignored.
    ASSERT_TRUE(CopyBesideTest(L"oinsight.exe", running, L"OINSIGHT.EXE"));
    SetEnvironmentVariableW(L"ZEL_OINSIGHT_LINGER_MS", L"20000");
    const bool ok = m_running.Start(L"\"" + (running / L"OINSIGHT.EXE") + L"\"", running.Path());
    // Cleared before the result is asserted, because a failed ASSERT leaves the function at once
    // and would keep the variable set for later tests.
    SetEnvironmentVariableW(L"ZEL_OINSIGHT_LINGER_MS", nullptr);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ReadRecord(running).present);
  }
  TempDir running;
  // Declared after the folder, so it is destroyed before the folder it was started from.
  zel::testing::StartedProcess m_running;
};

TEST_F(SingleInstance, SameUsersOpenInsightEndsTheRunSilentlyBeforeTheBan) {
  StartRunningOpenInsight();
  // Both settings are on. The ban would show a box, so a silent end proves that the instance check
  // comes first.
  Ini("[Launcher]\nStrictSingleOIInstance=1\nPreventExecution=1\n");
  const RunResult run = RunLauncher(dir, L"", other.Path().c_str());
  EXPECT_TRUE(run.ended);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_FALSE(ReadRecord(dir, 300).present);
}

TEST_F(SingleInstance, OffLetsASecondOpenInsightStart) {
  StartRunningOpenInsight();
  Ini("[Launcher]\nStrictSingleOIInstance=0\n");
  EXPECT_TRUE(RunAndRecord(L"").present);
}

TEST_F(SingleInstance, OnlyTheSameAccountCounts) {
  StartRunningOpenInsight();
  const CString strMe = zel::launcher::GetCurrentUserName();
  ASSERT_FALSE(strMe.IsEmpty());
  EXPECT_EQ(GetProcessUserName(m_running.id()), strMe);
  EXPECT_TRUE(zel::launcher::IsProcessRunningForUser(L"oinsight.exe", strMe));
  EXPECT_FALSE(zel::launcher::IsProcessRunningForUser(L"OINSIGHT.EXE", L"someone-else"));
  // The last parameter replaces the lookup of a process's owner. The program name matches, yet the
  // foreign owner makes the answer false.
  EXPECT_FALSE(zel::launcher::IsProcessRunningForUser(
      L"OINSIGHT.EXE", strMe, [](DWORD) { return CString(L"someone-else"); }));
  // An owner whose name comes back empty is not counted as the same user.
  EXPECT_FALSE(zel::launcher::IsProcessRunningForUser(L"OINSIGHT.EXE", strMe,
                                                      [](DWORD) { return CString(); }));
  EXPECT_FALSE(zel::launcher::IsProcessRunningForUser(L"nosuchprogram.exe", strMe));
}
