#include "core/graphics/ZELScrollBarPrint.h"

#include <uxtheme.h>

#include <algorithm>

#include "core/graphics/ZELTheme.h"

namespace {

// Visual-style parts and states of the "SCROLLBAR" class.
constexpr int kArrowPart = 1;       // SBP_ARROWBTN
constexpr int kThumbHorz = 2;       // SBP_THUMBBTNHORZ, SBP_THUMBBTNVERT = 3
constexpr int kLowerTrackHorz = 4;  // SBP_LOWERTRACKHORZ, VERT = 6
constexpr int kUpperTrackHorz = 5;  // SBP_UPPERTRACKHORZ, VERT = 7
constexpr int kGripperHorz = 8;     // SBP_GRIPPERHORZ, VERT = 9
constexpr int kNormal = 1;
constexpr int kDisabled = 4;

struct Bar {
  bool bVert;
  RECT rc;           // the whole bar, in the window's coordinates
  RECT rcFirst;      // up or left arrow
  RECT rcLast;       // down or right arrow
  RECT rcThumb;      // empty without a thumb
  RECT rcTrackBefore, rcTrackAfter;
  bool bDisabled;
};

bool ReadBar(HWND hWnd, LONG idObject, const RECT& rcWindow, Bar* pBar) {
  SCROLLBARINFO sbi = {sizeof(sbi)};
  if (!::GetScrollBarInfo(hWnd, idObject, &sbi)) return false;
  if (sbi.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) return false;
  RECT rc = sbi.rcScrollBar;
  ::OffsetRect(&rc, -rcWindow.left, -rcWindow.top);
  if (::IsRectEmpty(&rc)) return false;
  Bar& b = *pBar;
  b.bVert = idObject == OBJID_VSCROLL;
  b.rc = rc;
  b.bDisabled = (sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) != 0;
  // The arrows are as long as the system's scroll-bar arrow, or share a
  // bar too short for two of them.
  const int nLength = b.bVert ? rc.bottom - rc.top : rc.right - rc.left;
  const int n = std::min<int>(::GetSystemMetrics(b.bVert ? SM_CYVSCROLL : SM_CXHSCROLL),
                              nLength / 2);
  b.rcFirst = b.rcLast = b.rcTrackBefore = b.rcTrackAfter = rc;
  ::SetRectEmpty(&b.rcThumb);
  if (b.bVert) {
    b.rcFirst.bottom = rc.top + n;
    b.rcLast.top = rc.bottom - n;
    b.rcTrackBefore.top = b.rcTrackAfter.top = b.rcFirst.bottom;
    b.rcTrackBefore.bottom = b.rcTrackAfter.bottom = b.rcLast.top;
    if (!b.bDisabled && sbi.xyThumbBottom > sbi.xyThumbTop) {
      b.rcThumb = RECT{rc.left, rc.top + sbi.xyThumbTop, rc.right, rc.top + sbi.xyThumbBottom};
      b.rcTrackBefore.bottom = b.rcThumb.top;
      b.rcTrackAfter.top = b.rcThumb.bottom;
    }
  } else {
    b.rcFirst.right = rc.left + n;
    b.rcLast.left = rc.right - n;
    b.rcTrackBefore.left = b.rcTrackAfter.left = b.rcFirst.right;
    b.rcTrackBefore.right = b.rcTrackAfter.right = b.rcLast.left;
    if (!b.bDisabled && sbi.xyThumbBottom > sbi.xyThumbTop) {
      b.rcThumb = RECT{rc.left + sbi.xyThumbTop, rc.top, rc.left + sbi.xyThumbBottom, rc.bottom};
      b.rcTrackBefore.right = b.rcThumb.left;
      b.rcTrackAfter.left = b.rcThumb.right;
    }
  }
  return true;
}

void DrawThemed(CZELTheme& theme, CDC* pDC, const Bar& b) {
  const int v = b.bVert ? 1 : 0;
  // Arrow states: up 1-4, down 5-8, left 9-12, right 13-16.
  const int first = b.bVert ? 1 : 9;
  const int last = b.bVert ? 5 : 13;
  const int off = b.bDisabled ? 3 : 0;
  theme.DrawBackground(pDC, kArrowPart, first + off, b.rcFirst, nullptr);
  theme.DrawBackground(pDC, kArrowPart, last + off, b.rcLast, nullptr);
  const int track = b.bDisabled ? kDisabled : kNormal;
  if (!::IsRectEmpty(&b.rcTrackBefore))
    theme.DrawBackground(pDC, kUpperTrackHorz + 2 * v, track, b.rcTrackBefore, nullptr);
  if (!::IsRectEmpty(&b.rcTrackAfter))
    theme.DrawBackground(pDC, kLowerTrackHorz + 2 * v, track, b.rcTrackAfter, nullptr);
  if (::IsRectEmpty(&b.rcThumb)) return;
  theme.DrawBackground(pDC, kThumbHorz + v, kNormal, b.rcThumb, nullptr);
  // The gripper in the thumb's middle, where it fits.
  const CSize grip = theme.GetPartSize(pDC, kGripperHorz + v, kNormal, nullptr);
  const int cx = b.rcThumb.right - b.rcThumb.left, cy = b.rcThumb.bottom - b.rcThumb.top;
  if (grip.cx <= 0 || grip.cy <= 0 || grip.cx > cx || grip.cy > cy) return;
  const CRect rcGrip(CPoint(b.rcThumb.left + (cx - grip.cx) / 2, b.rcThumb.top + (cy - grip.cy) / 2),
                     grip);
  theme.DrawBackground(pDC, kGripperHorz + v, kNormal, rcGrip, nullptr);
}

void DrawClassic(HWND hWnd, HDC hdc, const Bar& b) {
  const UINT inactive = b.bDisabled ? DFCS_INACTIVE : 0;
  RECT rc = b.rcFirst;
  ::DrawFrameControl(hdc, &rc, DFC_SCROLL, (b.bVert ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
  rc = b.rcLast;
  ::DrawFrameControl(hdc, &rc, DFC_SCROLL,
                     (b.bVert ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);
  // The track's brush and colours as the system gives a window's own bars.
  const int nSaved = ::SaveDC(hdc);
  auto hBrush = reinterpret_cast<HBRUSH>(
      ::DefWindowProcW(hWnd, WM_CTLCOLORSCROLLBAR, reinterpret_cast<WPARAM>(hdc),
                       reinterpret_cast<LPARAM>(hWnd)));
  if (hBrush == nullptr) hBrush = ::GetSysColorBrush(COLOR_SCROLLBAR);
  ::FillRect(hdc, &b.rcTrackBefore, hBrush);
  ::FillRect(hdc, &b.rcTrackAfter, hBrush);
  ::RestoreDC(hdc, nSaved);
  if (!::IsRectEmpty(&b.rcThumb)) {
    rc = b.rcThumb;
    ::DrawEdge(hdc, &rc, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  }
}

}  // namespace

void ZELPrintScrollBars(HWND hWnd, HDC hdc) {
  if (!::IsWindow(hWnd) || hdc == nullptr) return;
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE));
  if (!(dwStyle & (WS_VSCROLL | WS_HSCROLL))) return;
  RECT rcWindow;
  ::GetWindowRect(hWnd, &rcWindow);
  Bar bars[2];
  int n = 0;
  if ((dwStyle & WS_VSCROLL) && ReadBar(hWnd, OBJID_VSCROLL, rcWindow, &bars[n])) ++n;
  if ((dwStyle & WS_HSCROLL) && ReadBar(hWnd, OBJID_HSCROLL, rcWindow, &bars[n])) ++n;
  if (n == 0) return;
  CDC* pDC = CDC::FromHandle(hdc);
  CZELTheme theme(CWnd::FromHandle(hWnd), L"SCROLLBAR");
  const bool bThemed = CZELTheme::IsThemed() && theme.GetHandle() != nullptr;
  for (int i = 0; i < n; ++i) {
    if (bThemed)
      DrawThemed(theme, pDC, bars[i]);
    else
      DrawClassic(hWnd, hdc, bars[i]);
  }
  // The box where a vertical and a horizontal bar meet.
  if (n == 2) {
    const Bar& v = bars[0];
    const Bar& h = bars[1];
    const RECT box = {v.rc.left, h.rc.top, v.rc.right, h.rc.bottom};
    ::FillRect(hdc, &box, ::GetSysColorBrush(COLOR_3DFACE));
  }
}

void ZELPrintWindow(HWND hWnd, HDC hdc, LPARAM lParam,
                    void (*pfnFrame)(void* pContext, HDC hdc, const RECT& rcWindow),
                    void* pContext) {
  if (!::IsWindow(hWnd) || hdc == nullptr) return;
  if ((lParam & PRF_CHECKVISIBLE) && !::IsWindowVisible(hWnd)) return;
  RECT rcWindow;
  ::GetWindowRect(hWnd, &rcWindow);
  RECT rcClient;
  ::GetClientRect(hWnd, &rcClient);
  ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rcClient), 2);
  ::OffsetRect(&rcClient, -rcWindow.left, -rcWindow.top);
  if (lParam & PRF_NONCLIENT) {
    if (pfnFrame != nullptr) {
      const RECT rc = {0, 0, rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top};
      const int nSaved = ::SaveDC(hdc);
      ::ExcludeClipRect(hdc, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
      pfnFrame(pContext, hdc, rc);
      ::RestoreDC(hdc, nSaved);
    }
    ZELPrintScrollBars(hWnd, hdc);
  }
  const auto wParam = reinterpret_cast<WPARAM>(hdc);
  if (lParam & (PRF_CLIENT | PRF_ERASEBKGND)) {
    const int nSaved = ::SaveDC(hdc);
    ::OffsetViewportOrgEx(hdc, rcClient.left, rcClient.top, nullptr);
    ::IntersectClipRect(hdc, 0, 0, rcClient.right - rcClient.left, rcClient.bottom - rcClient.top);
    // A client paint that resets its clipping (SelectClipRgn with none)
    // still stays out of the frame and the bars, as on the screen.
    ::SetMetaRgn(hdc);
    if (lParam & PRF_ERASEBKGND) ::SendMessageW(hWnd, WM_ERASEBKGND, wParam, 0);
    if (lParam & PRF_CLIENT) ::SendMessageW(hWnd, WM_PRINTCLIENT, wParam, lParam);
    ::RestoreDC(hdc, nSaved);
  }
  if (!(lParam & PRF_CHILDREN)) return;
  for (HWND hChild = ::GetWindow(::GetWindow(hWnd, GW_CHILD), GW_HWNDLAST); hChild != nullptr;
       hChild = ::GetWindow(hChild, GW_HWNDPREV)) {
    if (!::IsWindowVisible(hChild)) continue;
    RECT rcChild;
    ::GetWindowRect(hChild, &rcChild);
    ::OffsetRect(&rcChild, -rcWindow.left, -rcWindow.top);
    const int nSaved = ::SaveDC(hdc);
    ::IntersectClipRect(hdc, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    ::OffsetViewportOrgEx(hdc, rcChild.left, rcChild.top, nullptr);
    ::SendMessageW(hChild, WM_PRINT, wParam, lParam | PRF_CHECKVISIBLE);
    ::RestoreDC(hdc, nSaved);
  }
}
