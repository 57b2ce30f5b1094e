// Extension renames and library registration, run in a folder of their own.
#include <gtest/gtest.h>

#include "zel/testing/LauncherRunner.h"
#include "launcher/Registration.h"
#include "launcher/Renames.h"

using namespace zel::launcher;
using namespace zel::testing;

namespace {

// Runs f with dir as the current directory.
template <typename F>
void InFolder(const TempDir& dir, F f) {
  wchar_t saved[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, saved);
  SetCurrentDirectoryW(dir.Path().c_str());
  f();
  SetCurrentDirectoryW(saved);
}

}  // namespace

TEST(LibraryPath, RelativeNamesAreTheLaunchersOwn) {
  struct Case {
    const wchar_t* name;
    const wchar_t* path;
  };
  const Case cases[] = {
      {L"x.dll", L"C:\\app\\x.dll"},
      {L"sub\\x.dll", L"C:\\app\\sub\\x.dll"},
      {L"..\\x.dll", L"C:\\app\\..\\x.dll"},
      {L"D:\\lib\\x.dll", L"D:\\lib\\x.dll"},
      {L"\\\\server\\share\\x.dll", L"\\\\server\\share\\x.dll"},
      {L"", L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResolveLibraryPath(c.name, L"C:\\app"), c.path)
        << static_cast<const char*>(CStringA(c.name));
}

TEST(LibraryRegistration, CallsTheEntryOfLibrariesThatHaveOne) {
  TempDir dir, other;
  ASSERT_TRUE(CopyBesideTest(L"launcher_register_probe.dll", dir));
  ASSERT_TRUE(CopyBesideTest(L"launcher_plain_probe.dll", dir));
  int n = 0;
  // Started from elsewhere: the names still mean the files in dir.
  InFolder(other, [&] {
    n = RegisterLibraries(L"launcher_plain_probe.dll;nothere.dll;;launcher_register_probe.dll",
                          dir.Path().c_str());
  });
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(dir.Exists(L"launcher_register_probe.dll.registered"));
  EXPECT_FALSE(dir.Exists(L"launcher_plain_probe.dll.registered"));
  // Items are not trimmed: " x.dll" names no file.
  DeleteFileW((dir / L"launcher_register_probe.dll.registered").c_str());
  EXPECT_EQ(RegisterLibraries(L" launcher_register_probe.dll", dir.Path().c_str()), 0);
}

TEST(ExtensionRenames, UnequalListsRenameNothing) {
  TempDir dir;
  dir.Write(L"a.txt", "a");
  bool ok = true;
  InFolder(dir, [&] { ok = RenameExtensions(L"txt", L"bak;old"); });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(dir.Exists(L"a.txt"));
  InFolder(dir, [&] { ok = RenameExtensions(L"txt;", L"bak"); });
  EXPECT_FALSE(ok) << "a trailing ';' is an item of its own";
}

TEST(ExtensionRenames, LastDotDecidesAndTargetsAreReplaced) {
  TempDir dir;
  dir.Write(L"a.b.txt", "ab");
  dir.Write(L"c.txt", "new");
  dir.Write(L"c.bak", "old");
  dir.Write(L"d.log", "d");
  bool ok = false;
  InFolder(dir, [&] { ok = RenameExtensions(L" txt ;log", L"bak; old "); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(dir.Read(L"a.b.bak"), "ab");
  EXPECT_EQ(dir.Read(L"c.bak"), "new");
  EXPECT_FALSE(dir.Exists(L"c.txt"));
  EXPECT_EQ(dir.Read(L"d.old"), "d");
}

TEST(ExtensionRenames, LongerExtensionsAreNotRenamed) {
  TempDir dir;
  dir.Write(L"e.txt", "meant");
  dir.Write(L"e.txtx", "other");
  dir.Write(L"f.TXT", "upper");
  bool ok = false;
  InFolder(dir, [&] { ok = RenameExtensions(L"txt", L"bak"); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(dir.Read(L"e.bak"), "meant");
  EXPECT_EQ(dir.Read(L"e.txtx"), "other");
  EXPECT_EQ(dir.Read(L"f.bak"), "upper");
}
