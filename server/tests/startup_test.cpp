// The delimiters and engine version the library chooses when it is loaded
// into a host process, with and without an engine module loaded first. The
// probe DLL is made of the library's own module objects and only adds an
// export that reports what start-up chose.
#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>

#include "zel/testing/ProcessRunner.h"

namespace {

using zel::testing::RunProcess;
using zel::testing::WithoutCarriageReturns;

const char kLow[] = "delimiters=00FF 00FE 00FD 00FC 00FB 00FA";
const char kHigh[] = "delimiters=F0FF F0FE F0FD F0FC F0FB F0FA";

struct StartupCase {
  const char* name;
  const wchar_t* host;    // ZelEngineHost.exe has product version 9.0, the bare one none
  const wchar_t* engine;  // variant folder under oengine\, or null for no engine
  const char* expected;   // the probe's report
};

const StartupCase kCases[] = {
    {"Engine6_5", L"ZelEngineHostBare.exe", L"6.5", "engine=6.5 high=0"},
    {"Engine7_1", L"ZelEngineHostBare.exe", L"7.1", "engine=7.1 high=0"},
    {"Engine7_2", L"ZelEngineHostBare.exe", L"7.2", "engine=7.2 high=1"},
    {"Engine8_0", L"ZelEngineHostBare.exe", L"8.0", "engine=8.0 high=1"},
    {"Engine9_0", L"ZelEngineHostBare.exe", L"9.0", "engine=9.0 high=1"},
    {"Engine10_0", L"ZelEngineHostBare.exe", L"10.0", "engine=10.0 high=1"},
    // The product version decides, never the file version.
    {"ProductSays7_1FileSays8_0", L"ZelEngineHostBare.exe", L"7.1-file8.0", "engine=7.1 high=0"},
    {"ProductSays8_0FileSays7_1", L"ZelEngineHostBare.exe", L"8.0-file7.1", "engine=8.0 high=1"},
    // A loaded engine decides even over a host that has a version.
    {"EngineOverHost", L"ZelEngineHost.exe", L"7.1", "engine=7.1 high=0"},
    {"EngineWithoutVersionCountsAsZero", L"ZelEngineHost.exe", L"none", "engine=0.0 high=0"},
    // Without an engine module the host program's own version decides.
    {"NoEngineHostVersion9_0", L"ZelEngineHost.exe", nullptr, "engine=9.0 high=1"},
    {"NoEngineHostWithoutVersion", L"ZelEngineHostBare.exe", nullptr, "engine=0.0 high=0"},
};

void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

class EngineStartup : public testing::TestWithParam<StartupCase> {};

std::wstring HostCommand(const wchar_t* host, const wchar_t* engine, const wchar_t* library,
                         const wchar_t* call) {
  const std::wstring dir = zel::testing::BesideTest(L"");
  std::wstring cmd = L"\"" + dir + host + L"\"";
  if (engine) cmd += L" --engine \"" + dir + L"oengine\\" + engine + L"\\oengine.dll\"";
  cmd += L" --library \"" + dir + library + L"\"";
  if (call) cmd += L" --call " + std::wstring(call);
  return cmd;
}

TEST_P(EngineStartup, DelimitersFollowTheEngineProductVersion) {
  const StartupCase& c = GetParam();
  const auto result =
      RunProcess(HostCommand(c.host, c.engine, L"ZelStartupProbe.dll", L"ZelStartupProbe"), {.timeoutMs = 30000, .captureOutput = true});
  ASSERT_TRUE(result.bStarted);
  ASSERT_TRUE(result.bFinished);
  const std::string out = WithoutCarriageReturns(result.output);
  ASSERT_EQ(result.dwExitCode, 0u) << out;
  EXPECT_NE(out.find(c.engine ? "engine: loaded\n" : "engine: none\n"), std::string::npos) << out;
  const bool bHigh = std::string(c.expected).find("high=1") != std::string::npos;
  const std::string expected = std::string(c.expected) + " " + (bHigh ? kHigh : kLow) + "\n";
  EXPECT_NE(out.find(expected), std::string::npos) << "expected " << expected << "got " << out;
  // The earlier start-up steps ran too.
  EXPECT_NE(out.find("xtp-module=own layered=1 markup-tips=1 office-xp=1\n"), std::string::npos)
      << out;
}

INSTANTIATE_TEST_SUITE_P(Hosts, EngineStartup, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StartupCase>& info) {
                           return std::string(info.param.name);
                         });

// The library itself loads, starts and unloads in a host with an old engine.
TEST(EngineStartupLibrary, LoadsIntoAHostWithAnEngine) {
  const auto result =
      RunProcess(HostCommand(L"ZelEngineHostBare.exe", L"7.1", L"ZelControls.dll", nullptr), {.timeoutMs = 30000, .captureOutput = true});
  ASSERT_TRUE(result.bStarted);
  ASSERT_TRUE(result.bFinished);
  const std::string out = WithoutCarriageReturns(result.output);
  EXPECT_EQ(result.dwExitCode, 0u) << out;
  EXPECT_NE(out.find("library: loaded\n"), std::string::npos) << out;
}

}  // namespace
