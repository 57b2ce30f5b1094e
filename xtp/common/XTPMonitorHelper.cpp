#include "xtp/common/XTPMonitorHelper.h"

#include "xtp/common/XTPOSVersion.h"

CXTPMonitorHelper* XTPMonitorHelper() {
  static CXTPMonitorHelper s_helper;
  return &s_helper;
}

CXTPMonitorHelper::CXTPMonitorHelper() : m_modUser32(L"User32.dll") {
  const OSVERSIONINFOW& os = XTPOSVersion();
  const bool bNT4 = os.dwPlatformId >= VER_PLATFORM_WIN32_NT && os.dwMajorVersion >= 4;
  const bool bAll = m_modUser32.GetProcAddress(&m_pfnGetSystemMetrics, "GetSystemMetrics") &&
                    m_modUser32.GetProcAddress(&m_pfnMonitorFromWindow, "MonitorFromWindow") &&
                    m_modUser32.GetProcAddress(&m_pfnMonitorFromRect, "MonitorFromRect") &&
                    m_modUser32.GetProcAddress(&m_pfnMonitorFromPoint, "MonitorFromPoint") &&
                    m_modUser32.GetProcAddress(&m_pfnGetMonitorInfo,
                                               bNT4 ? "GetMonitorInfoW" : "GetMonitorInfoA");
  if (!bAll) {
    m_pfnGetSystemMetrics = nullptr;
    m_pfnMonitorFromWindow = nullptr;
    m_pfnMonitorFromRect = nullptr;
    m_pfnMonitorFromPoint = nullptr;
    m_pfnGetMonitorInfo = nullptr;
  }
}

CRect CXTPMonitorHelper::GetScreenArea(HMONITOR hMonitor) {
  if (hMonitor && m_pfnGetMonitorInfo) {
    MONITORINFO info;
    ZeroMemory(&info, sizeof(info));
    info.cbSize = sizeof(MONITORINFO);
    if (m_pfnGetMonitorInfo(hMonitor, &info)) return info.rcMonitor;
  }
  return CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

CRect CXTPMonitorHelper::WorkAreaOf(HMONITOR hMonitor) {
  if (hMonitor && m_pfnGetMonitorInfo) {
    MONITORINFO info;
    ZeroMemory(&info, sizeof(info));
    info.cbSize = sizeof(MONITORINFO);
    if (m_pfnGetMonitorInfo(hMonitor, &info)) return info.rcWork;
  }
  CRect rcWork;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  return rcWork;
}

CRect CXTPMonitorHelper::GetWorkArea(const POINT& point) {
  return WorkAreaOf(m_pfnMonitorFromPoint ? m_pfnMonitorFromPoint(point, MONITOR_DEFAULTTONULL)
                                          : nullptr);
}

CRect CXTPMonitorHelper::GetWorkArea(LPCRECT lpRect) {
  return WorkAreaOf(m_pfnMonitorFromRect && lpRect
                        ? m_pfnMonitorFromRect(lpRect, MONITOR_DEFAULTTONULL)
                        : nullptr);
}
