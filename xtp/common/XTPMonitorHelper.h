// The multi-monitor functions of User32, bound at run time, with the
// answers of a single screen where they are missing.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/common/XTPModuleHandle.h"

class CXTPMonitorHelper {
 public:
  using PFNGETSYSTEMMETRICS = int(WINAPI*)(int);
  using PFNMONITORFROMWINDOW = HMONITOR(WINAPI*)(HWND, DWORD);
  using PFNMONITORFROMRECT = HMONITOR(WINAPI*)(LPCRECT, DWORD);
  using PFNMONITORFROMPOINT = HMONITOR(WINAPI*)(POINT, DWORD);
  using PFNGETMONITORINFO = BOOL(WINAPI*)(HMONITOR, LPMONITORINFO);

  // Binds all five functions, or none.
  CXTPMonitorHelper();
  virtual ~CXTPMonitorHelper() = default;
  CXTPMonitorHelper(const CXTPMonitorHelper&) = delete;
  CXTPMonitorHelper& operator=(const CXTPMonitorHelper&) = delete;

  // The monitor's rectangle; the primary screen for null or without the functions.
  CRect GetScreenArea(HMONITOR hMonitor);
  CRect GetMonitorRect(HMONITOR hMonitor) { return GetScreenArea(hMonitor); }
  // The work area of the monitor under the point or rectangle; the primary
  // work area where there is none.
  CRect GetWorkArea(const POINT& point);
  CRect GetWorkArea(LPCRECT lpRect);

  PFNGETSYSTEMMETRICS m_pfnGetSystemMetrics = nullptr;
  PFNMONITORFROMWINDOW m_pfnMonitorFromWindow = nullptr;
  PFNMONITORFROMRECT m_pfnMonitorFromRect = nullptr;
  PFNMONITORFROMPOINT m_pfnMonitorFromPoint = nullptr;
  PFNGETMONITORINFO m_pfnGetMonitorInfo = nullptr;

 protected:
  CRect WorkAreaOf(HMONITOR hMonitor);

  CXTPModuleHandle m_modUser32;
};

// Built on first use; never null.
CXTPMonitorHelper* XTPMonitorHelper();
