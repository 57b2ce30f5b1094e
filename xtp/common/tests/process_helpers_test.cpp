// The process helpers: version answers through the one injection point,
// the common-controls value, module handles, monitors, metrics and the
// memory file filled from disk.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPModuleHandle.h"
#include "xtp/common/XTPMonitorHelper.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPScreenMetrics.h"
#include "xtp/common/XTPZipMemFile.h"

namespace {

// Puts the system's record back when the test ends.
struct VersionOverride {
  explicit VersionOverride(DWORD dwPlatform, DWORD dwMajor, DWORD dwMinor) {
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof(v);
    v.dwPlatformId = dwPlatform;
    v.dwMajorVersion = dwMajor;
    v.dwMinorVersion = dwMinor;
    XTPSetOsVersionRecordForTesting(&v);
  }
  ~VersionOverride() { XTPSetOsVersionRecordForTesting(nullptr); }
};

TEST(XTPOSVersion, AnswersFollowTheVersionRecord) {
  struct Case {
    DWORD platform, major, minor;
    BOOL xp, vista, win7;
  } cases[] = {
      {2, 5, 0, FALSE, FALSE, FALSE}, {2, 5, 1, TRUE, FALSE, FALSE}, {2, 5, 2, TRUE, FALSE, FALSE},
      {2, 6, 0, TRUE, TRUE, FALSE},   {2, 6, 1, TRUE, TRUE, TRUE},   {2, 6, 2, TRUE, TRUE, TRUE},
      {2, 10, 0, TRUE, TRUE, TRUE},   {1, 6, 1, FALSE, FALSE, FALSE}, {2, 4, 90, FALSE, FALSE, FALSE},
  };
  for (const Case& c : cases) {
    VersionOverride version(c.platform, c.major, c.minor);
    const CXTPOSVersion& os = XTPOSVersion();
    EXPECT_EQ(os.dwMajorVersion, c.major);
    EXPECT_EQ(os.IsWinXPOrLater(), c.xp) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(os.IsVistaOrLater(), c.vista) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(os.IsWin7OrLater(), c.win7) << c.platform << " " << c.major << "." << c.minor;
  }
  EXPECT_EQ(XTPOSVersion().dwMajorVersion, XTPOsVersionRecord().dwMajorVersion);
}

TEST(XTPOSVersion, CommonControlsVersion) {
  EXPECT_EQ(CXTPOSVersion::ComCtlVersionValue(6, 16), 0x60010u);
  EXPECT_EQ(CXTPOSVersion::ComCtlVersionValue(5, 81), 0x50051u);
  EXPECT_EQ(CXTPOSVersion::ComCtlVersionValue(0, 0), 0x40000u);

  XTPSetComCtlVersionForTesting(0);
  const DWORD dwAsked = CXTPOSVersion::GetComCtlVersion();
  EXPECT_GE(dwAsked, 0x40000u);
  XTPSetComCtlVersionForTesting(0x60010);
  EXPECT_EQ(CXTPOSVersion::GetComCtlVersion(), 0x60010u);
  XTPSetComCtlVersionForTesting(0);
  EXPECT_EQ(CXTPOSVersion::GetComCtlVersion(), dwAsked);
}

TEST(XTPModuleHandle, TakesLoadsAndFrees) {
  {
    CXTPModuleHandle kernel(L"kernel32.dll");
    EXPECT_EQ(kernel.GetHandle(), ::GetModuleHandleW(L"kernel32.dll"));
    EXPECT_EQ(kernel.GetState(), CXTPModuleHandle::xtpModMapped);
    FARPROC pfn = nullptr;
    EXPECT_TRUE(kernel.GetProcAddress(&pfn, "GetTickCount"));
    EXPECT_FALSE(kernel.GetProcAddress(&pfn, "NoSuchExport"));
    EXPECT_EQ(pfn, nullptr);
  }
  ASSERT_EQ(::GetModuleHandleW(L"msacm32.dll"), nullptr) << "the test needs a DLL not yet loaded";
  {
    CXTPModuleHandle loaded(L"msacm32.dll");
    EXPECT_EQ(loaded.GetState(), CXTPModuleHandle::xtpModLoaded);
    EXPECT_NE(::GetModuleHandleW(L"msacm32.dll"), nullptr);
    EXPECT_STREQ(loaded.GetName(), L"msacm32.dll");
    EXPECT_TRUE(loaded.GetModuleHandle(L"kernel32.dll"));  // lets go of msacm32 first
    EXPECT_EQ(::GetModuleHandleW(L"msacm32.dll"), nullptr);
  }
  CXTPModuleHandle missing(L"no_such_module_anywhere.dll");
  EXPECT_EQ(missing.GetHandle(), nullptr);
  EXPECT_EQ(missing.GetState(), CXTPModuleHandle::xtpModNone);
  FARPROC pfn = reinterpret_cast<FARPROC>(1);
  EXPECT_FALSE(missing.GetProcAddress(&pfn, "Anything"));
  EXPECT_EQ(missing.GetVersionInfo().dwMajorVersion, 0u);
}

TEST(XTPMonitorHelper, AreasWithAndWithoutAMonitor) {
  CXTPMonitorHelper* pHelper = XTPMonitorHelper();
  ASSERT_NE(pHelper->m_pfnMonitorFromPoint, nullptr);
  RECT rcPrimary{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcPrimary, 0);
  const POINT ptOutside{-30000, -30000};
  EXPECT_EQ(pHelper->GetWorkArea(ptOutside), CRect(rcPrimary));
  const RECT rcOutside{-30000, -30000, -29990, -29990};
  EXPECT_EQ(pHelper->GetWorkArea(&rcOutside), CRect(rcPrimary));
  const POINT ptInside{rcPrimary.left + 1, rcPrimary.top + 1};
  EXPECT_EQ(pHelper->GetWorkArea(ptInside), CRect(rcPrimary));

  const CRect rcScreen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(pHelper->GetScreenArea(nullptr), rcScreen);
  const HMONITOR hPrimary = ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  EXPECT_EQ(pHelper->GetMonitorRect(hPrimary), rcScreen);

  // Without the functions: single-screen answers.
  CXTPMonitorHelper bare;
  bare.m_pfnMonitorFromPoint = nullptr;
  bare.m_pfnMonitorFromRect = nullptr;
  bare.m_pfnGetMonitorInfo = nullptr;
  EXPECT_EQ(bare.GetWorkArea(ptInside), CRect(rcPrimary));
  EXPECT_EQ(bare.GetScreenArea(hPrimary), rcScreen);
}

TEST(XTPScreenMetrics, ReadOnce) {
  const XTP_FRAME_METRICS& m = XTPFrameMetrics();
  EXPECT_EQ(m.cyBorder, ::GetSystemMetrics(SM_CYBORDER));
  EXPECT_EQ(m.cyCaption, ::GetSystemMetrics(SM_CYCAPTION));
  EXPECT_EQ(m.cyFrame, ::GetSystemMetrics(SM_CYFRAME));
  EXPECT_EQ(m.cxSmIcon, ::GetSystemMetrics(SM_CXSMICON));
  EXPECT_EQ(m.cySmIcon, ::GetSystemMetrics(SM_CYSMICON));
  EXPECT_EQ(&m, &XTPFrameMetrics());
  EXPECT_FALSE(XTPScreenDpi().bInitialized);
  EXPECT_EQ(XTPScreenDpi().nDpiX, 96);
  HDC hDC = ::GetDC(nullptr);
  EXPECT_EQ(XTPScreenLogPixels().cxLogPixels, ::GetDeviceCaps(hDC, LOGPIXELSX));
  EXPECT_EQ(XTPScreenLogPixels().cyLogPixels, ::GetDeviceCaps(hDC, LOGPIXELSY));
  ::ReleaseDC(nullptr, hDC);
}

std::wstring TempFile(const wchar_t* name) {
  wchar_t dir[MAX_PATH];
  ::GetTempPathW(MAX_PATH, dir);
  return std::wstring(dir) + name;
}

TEST(XTPZipMemFile, HoldsTheWholeFile) {
  const std::wstring path = TempFile(L"xtp_zip_mem_file_test.bin");
  const char data[] = "PK\x03\x04 zip bytes";
  {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write(data, sizeof(data));
  }
  CXTPZipMemFile mem;
  ASSERT_TRUE(mem.OpenFile(path.c_str()));
  ::DeleteFileW(path.c_str());  // the memory file no longer needs it
  ASSERT_EQ(mem.GetLength(), sizeof(data));
  char back[sizeof(data)] = {};
  EXPECT_EQ(mem.Read(back, sizeof(back)), sizeof(back));
  EXPECT_EQ(memcmp(back, data, sizeof(data)), 0);

  EXPECT_FALSE(mem.OpenFile(TempFile(L"xtp_no_such_file.bin").c_str()));
  EXPECT_EQ(mem.GetLength(), sizeof(data)) << "a failed open leaves the content";

  mem.SetFilePath(L"relative\\name.zip");
  EXPECT_STREQ(mem.GetFilePath(), L"relative\\name.zip");
  bool bThrew = false;
  try {
    mem.SetFilePath(nullptr);
  } catch (CInvalidArgException* e) {
    bThrew = true;
    e->Delete();
  }
  EXPECT_TRUE(bThrew);
}

}  // namespace
