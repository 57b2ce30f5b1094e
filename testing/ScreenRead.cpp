#include "zel/testing/ScreenRead.h"

#include "zel/testing/MessagePump.h"

namespace zel::testing {

namespace {

bool OwnsSamples(HWND target) {
  RECT rc;
  if (!::GetWindowRect(target, &rc) || rc.right <= rc.left || rc.bottom <= rc.top) return false;
  const LONG xs[] = {rc.left, (rc.left + rc.right) / 2, rc.right - 1};
  const LONG ys[] = {rc.top, (rc.top + rc.bottom) / 2, rc.bottom - 1};
  for (LONG y : ys)
    for (LONG x : xs) {
      const HWND at = ::WindowFromPoint(POINT{x, y});
      if (at != target && !::IsChild(target, at)) return false;
    }
  return true;
}

}  // namespace

ScreenRead::ScreenRead(HWND top, HWND target, unsigned timeoutMs) : m_hTop(top) {
  const DWORD start = ::GetTickCount();
  do {
    ::SetWindowPos(m_hTop, HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::RedrawWindow(m_hTop, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpFor(50);
    m_bVisible = OwnsSamples(target);
  } while (!m_bVisible && ::GetTickCount() - start < timeoutMs);
}

ScreenRead::~ScreenRead() {
  ::SetWindowPos(m_hTop, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace zel::testing
