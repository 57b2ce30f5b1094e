// The benchmark's peer: the system's month calendar (SysMonthCal32 of the
// common controls) on the same form, sized to show a grid of whole months.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace zel::bench {

class MonthCalendarPeer {
 public:
  explicit MonthCalendarPeer(HWND hParent) : m_hParent(hParent) {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_DATE_CLASSES};
    ::InitCommonControlsEx(&icc);
  }
  ~MonthCalendarPeer() { Destroy(); }
  MonthCalendarPeer(const MonthCalendarPeer&) = delete;
  MonthCalendarPeer& operator=(const MonthCalendarPeer&) = delete;

  bool Create(const RECT& rc) {
    Destroy();
    m_hWnd = ::CreateWindowExW(0, MONTHCAL_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, rc.left, rc.top,
                               rc.right - rc.left, rc.bottom - rc.top, m_hParent, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    return m_hWnd != nullptr;
  }
  void Destroy() {
    if (m_hWnd) ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
  }
  void Resize(int cx, int cy) const {
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The months shown whole.
  int VisibleMonths() const {
    SYSTEMTIME range[2] = {};
    return static_cast<int>(
        ::SendMessageW(m_hWnd, MCM_GETMONTHRANGE, GMR_VISIBLE, reinterpret_cast<LPARAM>(range)));
  }
  HWND hwnd() const { return m_hWnd; }

 private:
  HWND m_hParent;
  HWND m_hWnd = nullptr;
};

}  // namespace zel::bench
