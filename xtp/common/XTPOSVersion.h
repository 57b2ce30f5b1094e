// The Windows version and the common-controls version, asked once.
#pragma once

#include <windows.h>

class CXTPOSVersion : public OSVERSIONINFOW {
 public:
  // NT platform, 5.1 or later.
  BOOL IsWinXPOrLater() const;
  // NT platform, 6.0 or later.
  BOOL IsVistaOrLater() const;
  // NT platform, 6.1 or later.
  BOOL IsWin7OrLater() const;
  // (major << 16) + minor of COMCTL32.DLL; 4.0 when it cannot tell. Cached
  // after the first call.
  static DWORD GetComCtlVersion();
  // (major << 16) + minor, 0x40000 for 0.0 (nothing found).
  static DWORD ComCtlVersionValue(DWORD dwMajor, DWORD dwMinor);
};

// The record of XTPOsVersionRecord (its test setter changes both).
const CXTPOSVersion& XTPOSVersion();

// Replaces the cached common-controls version (0: ask the library again).
// Wine answers 5.81 even for the version 6 library, so tests of the version 6
// branches set it. Tests only.
void XTPSetComCtlVersionForTesting(DWORD dwVersion);
