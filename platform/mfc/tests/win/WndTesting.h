// Helpers of the window-engine tests: an event log, a hidden top-level
// window, and an exception hook that records instead of showing a box.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/Win.h"

namespace zel::testing {

// What handlers did, in order.
struct Log {
  std::vector<std::string> events;
  void Add(std::string s) { events.push_back(std::move(s)); }
  void Clear() { events.clear(); }
};

// A top-level window of the default class, never shown.
inline HWND MakeTopLevel(CWnd& wnd, LPCTSTR lpszClass = nullptr) {
  EXPECT_TRUE(wnd.CreateEx(0, lpszClass, L"test", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr,
                           nullptr));
  return wnd.m_hWnd;
}

// Records the exceptions the window procedure's barrier reports, then lets
// the default answer (its message boxes go nowhere).
struct BarrierRecorder {
  static inline std::vector<std::string> s_reports;
  static inline std::vector<UINT> s_messages;
  static inline int s_nBoxes = 0;
  zel::mfc::WndProcExceptionFn m_pfnOld;
  zel::mfc::ReportErrorFn m_pfnOldReport;

  static int NoBox(LPCTSTR, UINT) {
    ++s_nBoxes;
    return IDOK;
  }

  static LRESULT Record(CException* e, const MSG* pMsg) {
    wchar_t sz[256] = L"";
    e->GetErrorMessage(sz, 256);
    std::string text;
    for (const wchar_t* p = sz; *p; ++p) text.push_back(static_cast<char>(*p));
    s_reports.push_back(std::string(e->GetRuntimeClass()->m_lpszClassName) + ":" + text);
    s_messages.push_back(pMsg->message);
    return zel::mfc::DefaultWndProcException(e, pMsg);
  }
  BarrierRecorder()
      : m_pfnOld(zel::mfc::SetWndProcExceptionFn(&Record)),
        m_pfnOldReport(zel::mfc::SetReportErrorFn(&NoBox)) {
    s_reports.clear();
    s_messages.clear();
    s_nBoxes = 0;
  }
  ~BarrierRecorder() {
    zel::mfc::SetWndProcExceptionFn(m_pfnOld);
    zel::mfc::SetReportErrorFn(m_pfnOldReport);
  }
};

}  // namespace zel::testing
