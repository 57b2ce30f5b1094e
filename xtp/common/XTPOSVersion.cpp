/*
 * Answers version questions from two sources: the Windows record, copied into one static object,
 * and COMCTL32.DLL, whose packed version stays in a global once it has been read.
 */
#include "xtp/common/XTPOSVersion.h"

#include <shlwapi.h>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPModuleHandle.h"

namespace {
DWORD g_dwComCtlVersion = 0;
}

const CXTPOSVersion& XTPOSVersion() {
  static CXTPOSVersion s_version;
  // Copied on every call, so references handed out earlier see a changed record too.
  static_cast<OSVERSIONINFOW&>(s_version) = XTPOsVersionRecord();
  return s_version;
}

BOOL CXTPOSVersion::IsWinXPOrLater() const {
  return dwPlatformId == VER_PLATFORM_WIN32_NT &&
         (dwMajorVersion > 5 || (dwMajorVersion == 5 && dwMinorVersion >= 1));
}

BOOL CXTPOSVersion::IsVistaOrLater() const {
  return dwPlatformId >= VER_PLATFORM_WIN32_NT && dwMajorVersion >= 6;
}

BOOL CXTPOSVersion::IsWin7OrLater() const {
  return dwPlatformId >= VER_PLATFORM_WIN32_NT &&
         (dwMajorVersion > 6 || (dwMajorVersion == 6 && dwMinorVersion >= 1));
}

// Major goes in the high word, so packed versions compare as numbers: 5.81 gives 0x50051. The
// result is never 0, which GetComCtlVersion takes as not yet asked.
DWORD CXTPOSVersion::ComCtlVersionValue(DWORD dwMajor, DWORD dwMinor) {
  const DWORD dwVersion = MAKELONG(dwMinor, dwMajor);
  return dwVersion ? dwVersion : 0x40000;
}

DWORD CXTPOSVersion::GetComCtlVersion() {
  if (g_dwComCtlVersion) return g_dwComCtlVersion;
  CXTPModuleHandle module(L"COMCTL32.DLL");
  const DLLVERSIONINFO& info = module.GetVersionInfo();
  g_dwComCtlVersion = ComCtlVersionValue(info.dwMajorVersion, info.dwMinorVersion);
  return g_dwComCtlVersion;
}

void XTPSetComCtlVersionForTesting(DWORD dwVersion) { g_dwComCtlVersion = dwVersion; }
