// The launcher's outside input, mutated: its command line, its INI file and
// the coupling's handle block that any process can write.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "launcher/LauncherForward.h"
#include "launcher/LauncherParameters.h"
#include "launcher/LauncherSettings.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

using zel::testing::Bytes;

namespace {

std::string Fail(const char* what) { return what; }

}  // namespace

// The arguments as the framework hands them over (one per tab-separated part),
// normalised, forwarded and made into OpenInsight's parameters.
TEST(LauncherRobustness, CommandLine) {
  zel::testing::FuzzOptions options;
  options.grammar.delimiters = L"\t=\" /-";
  options.grammar.words = {L"/AP=", L"/UN=", L"-PW=", L"\"a b\"", L"=="};
  zel::launcher::CLauncherSettings settings;
  settings.strApplication = L"APP";
  settings.strAdditionalParameters = L"/X=1";
  zel::testing::FuzzText(
      {L"/AP=SYSPROG\t/UN=a user\tfile.txt\t-DV=1=2", L"plain\t/\t-\t/name="},
      [&](const std::wstring& text) {
        CMyCommandLineInfo info;
        size_t at = 0;
        size_t expected = 0;
        while (at <= text.size()) {
          const size_t end = std::min(text.find(L'\t', at), text.size());
          const std::wstring arg = text.substr(at, end - at);
          const bool flag = !arg.empty() && (arg[0] == L'-' || arg[0] == L'/');
          info.ParseParam(arg.c_str() + (flag ? 1 : 0), flag, end == text.size());
          ++expected;
          if (flag && info.m_arrArgs[info.m_arrArgs.GetSize() - 1].Left(1) != L"/")
            return Fail("a switch lost its slash");
          at = end + 1;
        }
        if (static_cast<size_t>(info.m_arrArgs.GetSize()) != expected)
          return Fail("an argument was lost");
        const CString forwarded = zel::launcher::BuildForwardedText(info.m_arrArgs);
        int length = static_cast<int>(info.m_arrArgs.GetSize()) - 1;
        for (INT_PTR i = 0; i < info.m_arrArgs.GetSize(); ++i)
          length += info.m_arrArgs[i].GetLength();
        if (forwarded.GetLength() != std::max(length, 0))
          return Fail("the forwarded text lost characters");
        zel::launcher::BuildOpenInsightParameters(settings, info.m_arrArgs);
        return std::string();
      },
      options);
}

// Every INI file costs a file written and two dozen profile reads (8 ms
// under Wine): fewer inputs here, more in runs by hand (ZEL_FUZZ_COUNT).
TEST(LauncherRobustness, SettingsFile) {
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"ZELLauncher.ini";
  const std::string sample =
      "[Launcher]\r\nSourceExtensions=.a1,.b2\r\nDestinationExtensions=.x1,.y2\r\n"
      "SplashScreenImage=splash.png\r\nSplashScreenDelay=-5\r\nEnableSplashScreen=1\r\n"
      "PreventExecution=0\r\n[OINSIGHT]\r\nOpenInsight=C:\\OI\\oinsight.exe\r\nUsername=me\r\n"
      "HideBanner=0\r\nAdditionalParameters=/"
      "X=1\r\n[Commands]\r\nCommand1=a.exe\r\nCommand2=b.exe\r\n";
  zel::testing::FuzzOptions options;
  options.count = 1000;
  zel::testing::FuzzBytes(
      {Bytes(sample.begin(), sample.end())},
      [&](const Bytes& bytes) {
        dir.Write(L"ZELLauncher.ini", std::string(bytes.begin(), bytes.end()));
        const auto s = zel::launcher::ReadSettings(CString(path.c_str()));
        if (s.nSplashScreenDelay < 0) return Fail("a negative splash delay");
        if (s.bEnableSplashScreen && s.strSplashScreenImage.IsEmpty())
          return Fail("a splash without an image");
        CStringArray commands;
        zel::launcher::ReadPreStartCommands(CString(path.c_str()), commands);
        for (INT_PTR i = 0; i < commands.GetSize(); ++i)
          if (commands[i].IsEmpty()) return Fail("an empty command");
        return std::string();
      },
      options);
}

// Whatever the handle block says, only a control window of this process
// (here none: the published window is a plain one) is named.
TEST(LauncherRobustness, HandleBlock) {
  const HWND plain = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                                       ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(plain, nullptr);
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> map;
  ASSERT_NE(map.Open(FALSE, L"ZelLauncherRobustnessHandleBlock"), 0);
  const DWORD handle = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(plain));
  const Bytes sample(reinterpret_cast<const BYTE*>(&handle),
                     reinterpret_cast<const BYTE*>(&handle) + 4);
  zel::testing::FuzzBytes({sample}, [&](const Bytes& bytes) {
    LAUNCHER_FILEMAP_DATA* data = map.GetData();
    data->hWnd = 0;
    memcpy(&data->hWnd, bytes.data(), std::min<size_t>(bytes.size(), 4));
    const HWND found = zel::launcher::GetPublishedWindow(map);
    if (found == nullptr) return std::string();
    WCHAR szClass[64] = {};
    ::GetClassNameW(found, szClass, 64);
    return wcsncmp(szClass, AFX_WNDOLECONTROL, wcslen(AFX_WNDOLECONTROL)) == 0
               ? std::string()
               : Fail("a window of another class was named");
  });
  ::DestroyWindow(plain);
}
