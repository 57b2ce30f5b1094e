#include "zel/testing/ScreenRead.h"

#include <algorithm>
#include <cstdlib>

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

ScreenRead::ScreenRead(HWND top, HWND target, unsigned timeoutMs, bool repaint) : m_hTop(top) {
  const DWORD start = ::GetTickCount();
  do {
    ::SetWindowPos(m_hTop, HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (repaint)
      ::RedrawWindow(m_hTop, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpFor(50);
    m_bVisible = OwnsSamples(target);
  } while (!m_bVisible && ::GetTickCount() - start < timeoutMs);
}

ScreenRead::~ScreenRead() {
  ::SetWindowPos(m_hTop, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::unique_ptr<DibTarget> ReadScreen(HWND top, HWND target, const ScreenReadOptions& options) {
  if (!::IsWindow(top) || !::IsWindow(target)) return nullptr;
  if (!::IsWindowVisible(top)) {
    ::ShowWindow(top, SW_SHOWNOACTIVATE);
    ::UpdateWindow(top);
  }
  const ScreenRead raised(top, target, 5000, options.repaint);
  if (!raised.visible()) return nullptr;
  // Some windows repaint through posted messages after their erase.
  PumpFor(options.settleMs);
  RECT rc;
  if (options.withFrame) {
    ::GetWindowRect(target, &rc);
  } else {
    ::GetClientRect(target, &rc);
    ::MapWindowPoints(target, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  }
  if (rc.right <= rc.left || rc.bottom <= rc.top) return nullptr;
  auto dib = std::make_unique<DibTarget>(rc.right - rc.left, rc.bottom - rc.top);
  HDC screen = ::GetDC(nullptr);
  if (screen == nullptr) return nullptr;
  const BOOL copied =
      ::BitBlt(dib->dc(), 0, 0, dib->width(), dib->height(), screen, rc.left, rc.top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  ::GdiFlush();
  return copied ? std::move(dib) : nullptr;
}

RECT WindowRectIn(HWND window, HWND reference) {
  RECT rc = {};
  ::GetWindowRect(window, &rc);
  ::MapWindowPoints(nullptr, reference, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

RECT ClientRectIn(HWND window, HWND reference) {
  RECT rc = {};
  ::GetClientRect(window, &rc);
  ::MapWindowPoints(window, reference, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

RECT ScrollBarRectIn(HWND window, LONG idObject, HWND reference) {
  SCROLLBARINFO sbi = {sizeof(sbi)};
  if (!::GetScrollBarInfo(window, idObject, &sbi) ||
      (sbi.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)))
    return RECT{};
  RECT rc = sbi.rcScrollBar;
  ::MapWindowPoints(nullptr, reference, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

int CountDifferences(const DibTarget& a, const DibTarget& b, const RECT& area, int tolerance) {
  const int right = std::min<int>({area.right, a.width(), b.width()});
  const int bottom = std::min<int>({area.bottom, a.height(), b.height()});
  int n = 0;
  for (int y = std::max<int>(area.top, 0); y < bottom; ++y)
    for (int x = std::max<int>(area.left, 0); x < right; ++x) {
      const COLORREF p = a.Pixel(x, y);
      const COLORREF q = b.Pixel(x, y);
      if (std::abs(GetRValue(p) - GetRValue(q)) > tolerance ||
          std::abs(GetGValue(p) - GetGValue(q)) > tolerance ||
          std::abs(GetBValue(p) - GetBValue(q)) > tolerance)
        ++n;
    }
  return n;
}

}  // namespace zel::testing
