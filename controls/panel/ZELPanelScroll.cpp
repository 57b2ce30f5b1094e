// The Panel's virtual size, its scroll bars, scrolling by the user and
// following the keyboard focus into view.
#include "controls/panel/ZELPanelCtrl.h"

#include <algorithm>

// Keeps the Panel's scroll bars in step with the size of its content and moves that content when
// the position changes. The window's own bars hold the positions; no copy is kept here. User
// scrolling enters through OnScroll, and a focus change through the hook, the focus map and
// EnsureVisible. Both end in ScrollTo, and the events are fired after it with the position
// actually reached. UpdateScrollBars has to run again whenever the content or client size changes.
int g_nPanelHookRef = 0;
HHOOK g_hPanelHook = nullptr;

CZELPanelFocusCtrls& ZELPanelFocusCtrls() {
  static CZELPanelFocusCtrls s_focus;
  return s_focus;
}

namespace {
// The active form's record, or false.
bool ActiveFormOf(const CZELPanelCtrl& panel, CZELPanelForm& form) {
  return panel.m_forms.Lookup(panel.m_forms.NormalizeKey(panel.m_strActiveForm), form) != FALSE;
}
}  // namespace

namespace {
// The active form's extent along one axis in named-form mode: 0 when it
// fits the Panel that way or there is none.
int ActiveFormExtent(const CZELPanelCtrl& panel, bool bWidth) {
  CZELPanelForm form;
  // An extent of 0 never exceeds the client area, so UpdateScrollBars takes the bar off that axis.
  if (!ActiveFormOf(panel, form) || (bWidth ? form.m_bFitWidth : form.m_bFitHeight) || !::IsWindow(form.m_hWnd))
    return 0;
  RECT rc;
  ::GetWindowRect(form.m_hWnd, &rc);
  return bWidth ? rc.right - rc.left : rc.bottom - rc.top;
}
}  // namespace

int CZELPanelCtrl::GetVirtualWidth() const { return m_bNamedForms ? ActiveFormExtent(*this, true) : m_nWidth; }
int CZELPanelCtrl::GetVirtualHeight() const { return m_bNamedForms ? ActiveFormExtent(*this, false) : m_nHeight; }

void CZELPanelCtrl::UpdateScrollBars() {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return;
  // Read before apply sets a position to 0; the content is moved back by these amounts at the end.
  const int nOldV = GetScrollPos(SB_VERT);
  const int nOldH = GetScrollPos(SB_HORZ);
  bool bResetV = false, bResetH = false;
  auto apply = [&](int nBar, DWORD dwBarStyle, int nVirtual, int nClient, bool& bReset) {
    const LONG lStyle = ::GetWindowLongW(hWnd, GWL_STYLE);
    if (nVirtual <= nClient) {
      if (lStyle & dwBarStyle) ::SetWindowLongW(hWnd, GWL_STYLE, lStyle & ~static_cast<LONG>(dwBarStyle));
      // Must be read before the next line clears the position.
      bReset = GetScrollPos(nBar) != 0;
      SetScrollPos(nBar, 0, TRUE);
      // A style change alone leaves the bar's range behind.
      SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
      SetScrollInfo(nBar, &si, TRUE);
    } else {
      if (!(lStyle & dwBarStyle)) ::SetWindowLongW(hWnd, GWL_STYLE, lStyle | static_cast<LONG>(dwBarStyle));
      // The maximum is the content size and the page is the client size, so the thumb shows the
      // visible share.
      SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE, 0, nVirtual, static_cast<UINT>(nClient), 0, 0};
      SetScrollInfo(nBar, &si, TRUE);
    }
  };
  CRect rc;
  GetClientRect(&rc);
  apply(SB_VERT, WS_VSCROLL, GetVirtualHeight(), rc.Height(), bResetV);
  // Read again, since the vertical bar may have changed the width left for the content.
  GetClientRect(&rc);
  apply(SB_HORZ, WS_HSCROLL, GetVirtualWidth(), rc.Width(), bResetH);
  ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // Content scrolled by 40 was placed 40 pixels up, so a reset to 0 moves it down by 40. An axis
  // that was not reset stays put.
  if (!bResetV && !bResetH) return;
  if (IsWindowVisible())
    ScrollWindow(bResetH ? nOldH : 0, bResetV ? nOldV : 0);
  else
    PlaceContent();
}

void CZELPanelCtrl::ScrollTo(int nBar, int nPos) {
  if (!GetSafeHwnd()) return;
  const int nOld = GetScrollPos(nBar);
  SetScrollPos(nBar, nPos, TRUE);
  // Read back because Windows limits the position to the bar's range. From 190, a request for 230
  // with a limit of 201 gives 201, and the content moves by -11. Using the requested value would
  // part content and bar.
  const int nNew = GetScrollPos(nBar);
  if (nNew == nOld) return;
  // A window that is not drawn scrolls nothing, its children included:
  // they are placed at the new position instead.
  if (!IsWindowVisible()) {
    PlaceContent();
    return;
  }
  if (nBar == SB_HORZ)
    ScrollWindow(nOld - nNew, 0);
  else
    ScrollWindow(0, nOld - nNew);
}

void CZELPanelCtrl::OnScroll(int nBar, UINT nSBCode) {
  // SIF_ALL also fetches nTrackPos, the full 32-bit drag position; the one in the scroll message
  // has only 16 bits.
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(nBar, &si, SIF_ALL);
  // The highest position the bar can reach: with nMax 500 and a page of 300 it is 500 - 299 = 201.
  // An empty range gives 0.
  const int nLimit = std::max(0, si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0));
  int nPos = si.nPos;
  auto back = [&](int n) {
    if (nPos > 0) nPos = std::max(0, nPos - n);
  };
  auto forward = [&](int n) {
    if (nPos < nLimit) nPos = std::min(nLimit, nPos + n);
  };
  switch (nSBCode) {
    // The horizontal codes have the same values as the vertical ones, such as SB_LINELEFT and
    // SB_LINEUP, so one switch serves both bars.
    case SB_LINEUP:
      back(ZEL_PANEL_SCROLL_LINE);
      break;
    case SB_LINEDOWN:
      forward(ZEL_PANEL_SCROLL_LINE);
      break;
    case SB_PAGEUP:
      back(static_cast<int>(si.nPage));
      break;
    case SB_PAGEDOWN:
      forward(static_cast<int>(si.nPage));
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      nPos = si.nTrackPos;
      break;
    case SB_TOP:
      nPos = 0;
      break;
    case SB_BOTTOM:
      nPos = nLimit;
      break;
    default:  // SB_ENDSCROLL keeps the position
      break;
  }
  ScrollTo(nBar, nPos);
  // Fired for each scroll code, even when the position did not change, unlike in EnsureVisible.
  const long nNow = GetScrollPos(nBar);
  if (nBar == SB_HORZ)
    FireOnHScroll(nNow);
  else
    FireOnVScroll(nNow);
}

void CZELPanelCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*) { OnScroll(SB_HORZ, nSBCode); }
void CZELPanelCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*) { OnScroll(SB_VERT, nSBCode); }

void CZELPanelCtrl::EnsureVisible(HWND hWnd) {
  HWND hSelf = GetSafeHwnd();
  if (!hSelf || !::IsWindow(hWnd)) return;
  // Both rectangles are brought to screen coordinates, so the window may be nested at any depth
  // inside the Panel.
  RECT r;
  ::GetClientRect(hSelf, &r);
  ::MapWindowPoints(hSelf, nullptr, reinterpret_cast<POINT*>(&r), 2);
  RECT c;
  ::GetWindowRect(hWnd, &c);
  const LONG lStyle = ::GetWindowLongW(hSelf, GWL_STYLE);
  // The move along one axis: by the tops (lefts) when the window starts
  // before the view or does not fit; by the bottoms (rights) otherwise.
  auto delta = [](LONG cStart, LONG cEnd, LONG rStart, LONG rEnd) -> int {
    if (cStart < rStart) return cStart - rStart;
    // With a view from 100 to 400, a window from 380 to 420 fits and moves by 420 - 400 = 20. One
    // from 380 to 780 does not fit and moves by 380 - 100 = 280, showing its start.
    if (cEnd > rEnd) return (cEnd - cStart) < (rEnd - rStart) ? cEnd - rEnd : cStart - rStart;
    return 0;
  };
  if (lStyle & WS_VSCROLL) {
    const int d = delta(c.top, c.bottom, r.top, r.bottom);
    const int nOld = GetScrollPos(SB_VERT);
    if (d != 0) {
      ScrollTo(SB_VERT, nOld + d);
      // ScrollTo may stop short at the end of the range, so the event depends on the position read
      // back.
      if (GetScrollPos(SB_VERT) != nOld) FireOnVScroll(GetScrollPos(SB_VERT));
    }
  }
  if (lStyle & WS_HSCROLL) {
    const int d = delta(c.left, c.right, r.left, r.right);
    const int nOld = GetScrollPos(SB_HORZ);
    if (d != 0) {
      ScrollTo(SB_HORZ, nOld + d);
      if (GetScrollPos(SB_HORZ) != nOld) FireOnHScroll(GetScrollPos(SB_HORZ));
    }
  }
}

// Exceptions are stopped here because they must not pass through the Windows code that calls the
// hook. The result is the next hook's, so the Panel itself does not block the focus change.
LRESULT CALLBACK ZELPanelCbtHook(int nCode, WPARAM wParam, LPARAM lParam) {
  try {
    if (nCode == HCBT_SETFOCUS) {
      CZELPanelCtrl* pPanel = nullptr;
      const HWND hWnd = reinterpret_cast<HWND>(wParam);
      if (hWnd && ZELPanelFocusCtrls().m_map.Lookup(hWnd, pPanel) && pPanel) pPanel->EnsureVisible(hWnd);
    }
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return ::CallNextHookEx(g_hPanelHook, nCode, wParam, lParam);
}
