#include "zel/testing/ProcessRunner.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cwctype>
#include <string>

#include "zel/testing/Registry.h"

using zel::testing::ProcessResult;
using zel::testing::RunProcess;
using zel::testing::SystemFile;

namespace {

std::wstring Cmd(const std::wstring& script) {
  return L"\"" + SystemFile(L"cmd.exe") + L"\" /c " + script;
}

TEST(ProcessRunner, AnswersTheExitCodeAndTheCapturedOutput) {
  const ProcessResult r =
      RunProcess(Cmd(L"echo one&& echo two 1>&2&& exit 3"), {.captureOutput = true});
  ASSERT_TRUE(r.bStarted);
  ASSERT_TRUE(r.bFinished);
  EXPECT_EQ(r.ExitCode(), 3);
  EXPECT_EQ(zel::testing::WithoutCarriageReturns(r.output), "one\ntwo \n");
}

TEST(ProcessRunner, RunsInTheFolderGiven) {
  const std::wstring folder = SystemFile(L"");
  const ProcessResult r = RunProcess(Cmd(L"cd"), {.currentDir = folder, .captureOutput = true});
  ASSERT_EQ(r.ExitCode(), 0);
  // The folder without its trailing backslash, then the line end.
  const std::wstring expected = folder.substr(0, folder.size() - 1) + L"\n";
  const std::string out = zel::testing::WithoutCarriageReturns(r.output);
  ASSERT_EQ(out.size(), expected.size()) << out;
  for (size_t i = 0; i < out.size(); ++i)
    EXPECT_EQ(std::towlower(static_cast<wchar_t>(out[i])), std::towlower(expected[i])) << out;
}

TEST(ProcessRunner, AProgramThatCannotStartAndOneThatOutlivesTheBound) {
  const ProcessResult missing = RunProcess(L"\"" + SystemFile(L"no-such-program.exe") + L"\"");
  EXPECT_FALSE(missing.bStarted);
  EXPECT_EQ(missing.ExitCode(), -1);

  zel::testing::StartedProcess child;
  ASSERT_TRUE(child.Start(Cmd(L"ping -n 30 127.0.0.1")));
  const ProcessResult slow =
      RunProcess(Cmd(L"ping -n 30 127.0.0.1"), {.timeoutMs = 200, .captureOutput = true});
  EXPECT_TRUE(slow.bStarted);
  EXPECT_FALSE(slow.bFinished);
  EXPECT_EQ(slow.ExitCode(), -1);
  EXPECT_EQ(::WaitForSingleObject(child.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
  child.Terminate();
  EXPECT_EQ(child.process(), nullptr);
}

TEST(Registry, ReadsKeysValuesAndSnapshots) {
  const std::wstring key = L"Software\\ZelTestingRegistryTest";
  ::RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
  EXPECT_FALSE(zel::testing::RegistryKeyExists(HKEY_CURRENT_USER, key));
  EXPECT_FALSE(zel::testing::RegistryString(HKEY_CURRENT_USER, key).has_value());
  const wchar_t text[] = L"value";
  ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Text", REG_SZ, text, sizeof(text)),
            ERROR_SUCCESS);
  const DWORD number = 0x01020304;
  ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, (key + L"\\Sub").c_str(), L"Number", REG_DWORD,
                              &number, sizeof(number)),
            ERROR_SUCCESS);
  EXPECT_TRUE(zel::testing::RegistryKeyExists(HKEY_CURRENT_USER, key + L"\\Sub"));
  DWORD type = 0, cb = 0;
  EXPECT_EQ(zel::testing::RegistryString(HKEY_CURRENT_USER, key, L"Text", &type, &cb), L"value");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(cb, sizeof(text));
  EXPECT_FALSE(zel::testing::RegistryString(HKEY_CURRENT_USER, key, L"Missing").has_value());

  const zel::testing::RegistrySnapshot expected = {
      {key + L"|", L"<key>"},
      {key + L"|Text", L"1:value" + std::wstring(1, L'\0')},
      {key + L"\\Sub|", L"<key>"},
      {key + L"\\Sub|Number", L"4:4,3,2,1,"},
  };
  EXPECT_EQ(zel::testing::SnapshotRegistry(HKEY_CURRENT_USER, key), expected);
  ::RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
  EXPECT_TRUE(zel::testing::SnapshotRegistry(HKEY_CURRENT_USER, key).empty());
}

}  // namespace
